#include "game/ui/framework/UIScreenChild.h"

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "game/ui/framework/UIScreen.h"

namespace cricket {

void UIScreenChild::Awake() {
    engine::UIBehaviour::Awake();
    uiScreenChildTo = nullptr;
    for (auto* g = gameObject()->parentObject(); g; g = g->parentObject())
        if (auto* s = g->GetComponent<UIScreenBase>()) {
            uiScreenChildTo = s;
            break;
        }
    for (auto* b : gameObject()->GetComponentsInChildren<engine::Button>(true))
        b->onClick.AddListener([this, b] { OnClick(b); });
    for (auto* t : gameObject()->GetComponentsInChildren<engine::Toggle>(true))
        t->onValueChanged.AddListener([this, t](bool on) { OnValueChange(t, on); });
    for (auto* s : gameObject()->GetComponentsInChildren<engine::ScrollRect>(true))
        s->onValueChanged.AddListener([this, s](engine::Vector2) { OnScrollValueChanged(s); });
}

int UIScreenChild::GetUIScreenID() const {
    return uiScreenChildTo ? uiScreenChildTo->GetScreenID() : 0;
}

}  // namespace cricket
