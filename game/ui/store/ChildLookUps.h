#pragma once
// Look-ups the squad screens share: a named child (inactive ones included) and its text.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/core/Utils.h"

namespace cricket::squad {

inline engine::GameObject* Child(engine::GameObject* root, const std::string& name) {
    return root ? Utils::FindChildGameObject(root->transform(), name, true) : nullptr;
}
// The text on the object itself, else the first one under it.
inline engine::Text* TextAt(engine::GameObject* go) {
    if (!go) return nullptr;
    if (auto* t = go->GetComponent<engine::Text>()) return t;
    return go->GetComponentInChildren<engine::Text>(true);
}
inline void SetText(engine::GameObject* go, const std::string& s) {
    if (auto* t = TextAt(go)) t->SetText(s);
}
inline std::string TextOf(engine::GameObject* go) {
    auto* t = TextAt(go);
    return t ? t->text() : std::string();
}

}  // namespace cricket::squad
