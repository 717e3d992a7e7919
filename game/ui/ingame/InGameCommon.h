#pragma once
// Small helpers shared by the match screens: child look-ups by name, text writes that skip
// missing parts, number texts and a liveness token that a copied component does not share.
#include <charconv>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/core/Utils.h"

namespace cricket::ingame {

// Expires with its owner; a copy starts a token of its own.
class AliveToken {
public:
    AliveToken() = default;
    AliveToken(const AliveToken&) : token_(std::make_shared<int>(0)) {}
    AliveToken& operator=(const AliveToken&) { return *this; }
    std::weak_ptr<int> weak() const { return token_; }

private:
    std::shared_ptr<int> token_ = std::make_shared<int>(0);
};

// First descendant (inactive ones included) with the name; null when absent.
inline engine::GameObject* Child(engine::Component* c, std::string_view name) {
    return c ? Utils::FindChildGameObject(c->transform(), name, true) : nullptr;
}
inline engine::GameObject* Child(engine::GameObject* go, std::string_view name) {
    return go ? Utils::FindChildGameObject(go->transform(), name, true) : nullptr;
}

// The first text on or under an object (inactive ones included).
inline engine::Text* TextIn(engine::GameObject* go) {
    return go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
}
inline void SetText(engine::Text* t, const std::string& value) {
    if (t) t->SetText(value);
}
inline void SetText(engine::GameObject* go, const std::string& value) {
    SetText(TextIn(go), value);
}
inline void SetActive(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// A float in its shortest round-trip text ("12.4", "20").
inline std::string Shortest(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// A value with two decimals ("6.00").
inline std::string TwoDecimals(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    return std::string(buf, r.ptr);
}

}  // namespace cricket::ingame
