#pragma once
// Small layout components: scroll-bar step buttons, a spinner and a pulse.
#include <functional>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "game/ui/framework/UIScreenChild.h"

namespace cricket {

namespace Presentation {

// Steps a horizontal scroll bar with a back and a forward button, greying out the button
// that has reached its end.
class ScrollButtonPress : public UIScreenChild {
public:
    void ReadFields(const nlohmann::json& f) override;
    void OnEnable() override;
    void Update() override;
    void OnClick(engine::Button* button) override;
    void Increment();
    void Decrement();

    engine::Ref<engine::Scrollbar> target;
    engine::Ref<engine::Button> backwordButton, forwardButton;
    float stepValue = 0.2f;

private:
    bool Ready() const { return target && backwordButton && forwardButton; }
};

// Answers a press on a control that is not interactable (a locked level, say), so the player
// learns why nothing happened. The control itself still ignores the press.
class LockedPressNote : public engine::UIBehaviour, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& e) override;
    std::function<void()> onLockedPress;
};

}  // namespace Presentation

// Spins its object about the vertical axis at 100 degrees per second of game time.
class Rotate : public engine::Component {
public:
    void Start() override;
    void Update() override;
    engine::Vector3 angle{0, 0, 0};
};

// Pulses its object's size on real time: defaultSize + (sin(t x speed) + 1) x size.
class SizeAnim1 : public engine::Component {
public:
    void ReadFields(const nlohmann::json& f) override;
    void Start() override;
    void Update() override;
    float size = 1.0f;
    float speed = 1.0f;
    float defaultSize = 1.0f;
    engine::Vector3 bufferSize{1, 1, 0};
};

}  // namespace cricket
