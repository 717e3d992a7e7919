/*
 * Small scene widgets: buttons that step a scrollbar, a click note for locked controls, a steady
 * spin and a pulsing scale. The scrollbar widget finds its parts by child name on enable, while
 * the two animations record their starting transform in Start and write it anew in each Update.
 */
#include "game/ui/framework/SmallWidgets.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/time/Time.h"
#include "game/core/Utils.h"

namespace cricket {

namespace Presentation {

void ScrollButtonPress::ReadFields(const nlohmann::json& f) {
    engine::FieldReader r(f, "ScrollButtonPress", engine::FieldReader::Style::Layout);
    r("stepValue", stepValue);
}

void ScrollButtonPress::OnEnable() {
    auto find = [this](const char* name) {
        // The lookup goes by object name, so renaming one of these children in the scene leaves
        // its pointer unassigned here.
        return Utils::FindChildGameObject(transform(), name, true);
    };
    if (auto* go = find("Scrollbar Horizontal(Dont_Delete)"))
        target = go->GetComponent<engine::Scrollbar>();
    if (auto* go = find("Backward")) backwordButton = go->GetComponent<engine::Button>();
    if (auto* go = find("Forward")) forwardButton = go->GetComponent<engine::Button>();
}

void ScrollButtonPress::Update() {
    if (!Ready()) return;
    const float v = target->value();
    if (v > 0.0f && v < 1.0f) {
        backwordButton->SetInteractable(true);
        forwardButton->SetInteractable(true);
    } else if (v <= 0.0f) {
        backwordButton->SetInteractable(false);
    } else {
        forwardButton->SetInteractable(false);
    }
}

void ScrollButtonPress::OnClick(engine::Button* button) {
    if (!button || !button->gameObject()) return;
    const std::string& name = button->gameObject()->name;
    if (name == "Forward")
        Increment();
    else if (name == "Backward")
        Decrement();
}

void ScrollButtonPress::Increment() {
    // The clamp keeps the value within the bar: 0.9 plus a step of 0.25 gives 1.0, not 1.15.
    if (Ready()) target->SetValue(std::clamp(target->value() + stepValue, 0.0f, 1.0f));
}

void ScrollButtonPress::Decrement() {
    if (Ready()) target->SetValue(std::clamp(target->value() - stepValue, 0.0f, 1.0f));
}

void LockedPressNote::OnPointerClick(engine::PointerEventData& e) {
    if (e.button != engine::PointerEventData::InputButton::Left || !onLockedPress) return;
    auto* control = gameObject()->GetComponent<engine::Selectable>();
    // A control that can be used handles its own click, so the note fires only for a locked one or
    // for an object without a Selectable.
    if (control && control->IsInteractable()) return;
    onLockedPress();
}

}  // namespace Presentation

void Rotate::Start() { angle = transform()->eulerAngles(); }

void Rotate::Update() {
    // Scaling by the frame time makes the speed independent of the frame rate: a frame of 0.02
    // seconds adds 2, which is 100 per second.
    angle.y += engine::Time::deltaTime * 100.0f;
    transform()->SetEulerAngles(angle);
}

void SizeAnim1::ReadFields(const nlohmann::json& f) {
    engine::FieldReader r(f, "SizeAnim1", engine::FieldReader::Style::Layout);
    r("size", size);
    r("speed", speed);
}

void SizeAnim1::Start() { defaultSize = transform()->localScale().x; }

void SizeAnim1::Update() {
    // Sine plus one runs from 0 to 2, so the scale swings between defaultSize and defaultSize + 2
    // * size and never falls below the start for a positive size. With 1 and 0.1 that is 1.0 to
    // 1.2, on all three axes.
    const float s =
        defaultSize + (std::sin(engine::Time::realtimeSinceStartup * speed) + 1.0f) * size;
    bufferSize = {s, s, s};
    transform()->SetLocalScale(bufferSize);
}

}  // namespace cricket
