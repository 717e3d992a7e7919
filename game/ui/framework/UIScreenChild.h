#pragma once
// Base of a panel inside a screen: finds its owning screen, wires its own controls to its
// hooks and registers data-pair keys on the screen.
#include "engine/ui/UIBehaviour.h"

namespace engine {
class Button;
class Toggle;
class ScrollRect;
}  // namespace engine

namespace cricket {

class IScreen;

class UIScreenChild : public engine::UIBehaviour {
public:
    UIScreenChild() = default;
    UIScreenChild(const UIScreenChild& o) : engine::UIBehaviour(o) {}
    void Awake() override;

    virtual void registerDataPairs(IScreen* uiScreen) { (void)uiScreen; }
    virtual void OnClick(engine::Button* button) { (void)button; }
    virtual void OnValueChange(engine::Toggle* toggle, bool isOn) {
        (void)toggle;
        (void)isOn;
    }
    virtual void OnScrollValueChanged(engine::ScrollRect* scroll) { (void)scroll; }

    // Screen id of the owning screen; 0 without one.
    int GetUIScreenID() const;
    IScreen* uiScreenChildTo = nullptr;
};

}  // namespace cricket
