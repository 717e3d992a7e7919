/*
 * Ties a panel to the nearest screen above it in the object tree and forwards its buttons, toggles
 * and scroll areas to virtual hooks that a subclass overrides. Awake does both, so an overriding
 * Awake must call it.
 */
#include "game/ui/framework/UIScreenChild.h"

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "game/ui/framework/UIScreen.h"

namespace cricket {

namespace {
// The walk starts at the parent, so a screen component on the panel's own object is not found.
IScreen* OwningScreen(const engine::GameObject* go) {
    for (auto* g = go ? go->parentObject() : nullptr; g; g = g->parentObject())
        if (auto* s = g->GetComponent<UIScreenBase>()) return s;
    return nullptr;
}
}  // namespace

void UIScreenChild::Awake() {
    engine::UIBehaviour::Awake();
    uiScreenChildTo = OwningScreen(gameObject());
    for (auto* b : gameObject()->GetComponentsInChildren<engine::Button>(true))
        b->onClick.AddListener([this, b] { OnClick(b); });
    for (auto* t : gameObject()->GetComponentsInChildren<engine::Toggle>(true))
        t->onValueChanged.AddListener([this, t](bool on) { OnValueChange(t, on); });
    for (auto* s : gameObject()->GetComponentsInChildren<engine::ScrollRect>(true))
        s->onValueChanged.AddListener([this, s](engine::Vector2) { OnScrollValueChanged(s); });
}

// The late lookup is not stored, so uiScreenChildTo stays null.
int UIScreenChild::GetUIScreenID() const {
    // A panel woken before its screen's component was added finds the screen now.
    IScreen* s = uiScreenChildTo ? uiScreenChildTo : OwningScreen(gameObject());
    return s ? s->GetScreenID() : 0;
}

}  // namespace cricket
