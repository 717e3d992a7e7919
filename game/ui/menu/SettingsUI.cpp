/*
 * Connects the settings screen's volume slider, language list and vibration switch to the stored
 * settings. Awake finds the controls and works out the two resting places of the knob; Start adds
 * the listeners and requests the stored values. Changes to the slider and the list are written at
 * once, whereas the switch is written when its slide ends. During a slide Update moves the knob
 * through SmoothMove until StopSwitching saves the choice and flips isOn. That flag has an
 * inverted sense, true meaning vibration off, and the positions, colours and stored value all
 * depend on it.
 */
#include "game/ui/menu/SettingsUI.h"

#include <cmath>

#include "engine/log/Debug.h"
#include "engine/math/Math.h"
#include "engine/scene/Fields.h"
#include "engine/time/Time.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/core/EventUtils.h"
#include "game/core/Utils.h"
#include "game/events/SettingsEvent.h"

namespace cricket::Pavilo {

using namespace GameEvents;

// Progress of the knob's slide, from 0 to just past 1. It is static and therefore shared by all
// instances, and StopSwitching sets it back to 0 so that the next slide starts from the beginning.
float SettingsUI::t = 0.0f;

namespace {
void Write(GameSettingType key, int value) {
    EventAsync(GameSettingsEvent(GameSettingsEvent::Pairs{{key, value}}));
}
}  // namespace

void SettingsUI::ReadFields(const nlohmann::json& f) {
    engine::FieldReader r(f, "SettingsUI", engine::FieldReader::Style::Layout);
    UIScreen<MenuScreenID>::ReadFields(f);
    r("handleOffset", handleOffset);
    r("speed", speed);
}

int SettingsUI::VolumeOf(float sliderValue) {
    // A single-precision 0.53 is 0.52999997: the small bias keeps stored values exact while
    // 0.999 still gives 99.
    return static_cast<int>(static_cast<double>(sliderValue) * 100.0 + 1e-4);
}

void SettingsUI::Awake() {
    UIScreen<MenuScreenID>::Awake();
    auto* root = transform();
    auto find = [root](const char* n) { return Utils::FindChildGameObject(root, n, true); };
    if (auto* g = find("MasterVolume")) masterSoundSlider = g->GetComponent<engine::Slider>();
    if (auto* g = find("Language")) languageDropDown = g->GetComponent<engine::Dropdown>();
    if (auto* g = find("VibrationToggle"))
        vibrationToggle = dynamic_cast<engine::RectTransform*>(g->transform());
    auto* handle = find("ToggleHandle");
    vibrationOnIcon = find("On");
    vibrationOffIcon = find("Off");
    if (vibrationOnIcon) onIconText = vibrationOnIcon->GetComponentInChildren<engine::Text>(true);
    if (vibrationOffIcon)
        offIconText = vibrationOffIcon->GetComponentInChildren<engine::Text>(true);
    if (handle && vibrationToggle) {
        handleTransform = dynamic_cast<engine::RectTransform*>(handle->transform());
        if (handleTransform) {
            handleSize = handleTransform->rect().width;
            // Distance from the centre at which the knob touches the toggle's inner edge, less the
            // offset. A toggle 100 wide, a knob 40 wide and an offset of 5 give 50 - 20 - 5 = 25,
            // so the knob rests at 25 or -25. It is computed once, so handleOffset has to be set
            // by now.
            const float x = vibrationToggle->rect().width * 0.5f - handleSize * 0.5f - handleOffset;
            onPosX = x;
            offPosX = -x;
        }
    }
}

void SettingsUI::Start() {
    UIScreen<MenuScreenID>::Start();
    std::weak_ptr<int> alive = alive_;
    if (masterSoundSlider) {
        masterSoundSlider->onValueChanged.AddListener([this, alive](float) {
            if (!alive.expired()) OnMasterVolumeChanged();
        });
        EventAsync(GameSettingsEvent(
            [this, alive](GameSettingsEvent::Pairs& p) {
                if (!alive.expired() && !p.empty()) SetDefaultMasterSlider(p[0].val);
            },
            {GameSettingType::MasterVolume}));
    }
    if (languageDropDown)
        languageDropDown->onValueChanged.AddListener([this, alive](int) {
            if (!alive.expired()) OnLanguageChanged(languageDropDown);
        });
    // The switch starts from the stored choice (isOn true: vibration off).
    EventAsync(GameSettingsEvent(
        [this, alive](GameSettingsEvent::Pairs& p) {
            // A stored 1 (vibration on) makes isOn false and other values make it true; an empty
            // answer leaves it unchanged.
            if (!alive.expired() && !p.empty()) isOn = p[0].val != 1;
        },
        {GameSettingType::Vibration}));
    PlaceSwitch();
}

namespace {
const engine::Color kLabelChosen{1, 1, 1, 1};
// The alpha is 116 / 255 too, about 0.45, so the label that is not chosen is partly transparent as
// well as grey.
const engine::Color kLabelOther{116 / 255.0f, 116 / 255.0f, 116 / 255.0f, 116 / 255.0f};
const engine::Color kKnobOn{32 / 255.0f, 112 / 255.0f, 60 / 255.0f, 1};
const engine::Color kKnobOff{90 / 255.0f, 96 / 255.0f, 93 / 255.0f, 1};
}  // namespace

void SettingsUI::PlaceSwitch() {
    if (!handleTransform || !vibrationOnIcon || !vibrationOffIcon) return;
    // isOn (vibration off): the knob rests under "OFF", ready to be slid over. Both words
    // stay readable; the one under the knob names the state.
    handleTransform->SetLocalPosition({isOn ? onPosX : offPosX, 0, 0});
    vibrationOnIcon->SetActive(true);
    vibrationOffIcon->SetActive(true);
    if (onIconText) onIconText->SetColor(isOn ? kLabelOther : kLabelChosen);
    if (offIconText) offIconText->SetColor(isOn ? kLabelChosen : kLabelOther);
    ColourKnob();
}

// Reads isOn as the settled state, so it has to run after the flag has its final value.
void SettingsUI::ColourKnob() {
    auto* knob =
        handleTransform ? handleTransform->gameObject()->GetComponent<engine::Image>() : nullptr;
    if (knob) knob->SetColor(isOn ? kKnobOff : kKnobOn);
}

// The reverse of VolumeOf: a stored 53 sets the slider to 0.53, which VolumeOf turns back into 53.
void SettingsUI::SetDefaultMasterSlider(int stored) {
    if (masterSoundSlider) masterSoundSlider->SetValue(static_cast<float>(stored) / 100.0f);
}

void SettingsUI::OnMasterVolumeChanged() {
    if (!masterSoundSlider) return;
    const float v = masterSoundSlider->value();
    engine::Debug::Log("Master volume : " + std::to_string(v));
    Write(GameSettingType::MasterVolume, VolumeOf(v));
}

void SettingsUI::OnLanguageChanged(engine::Dropdown* list) {
    if (!list) return;
    engine::Debug::Log("Option : " + std::to_string(list->value()) + " is selected");
    // What is stored is the option's position in the list, not its text, so reordering the options
    // changes what a saved value selects.
    Write(GameSettingType::TextLanguage, list->value());
}

void SettingsUI::OnClick(engine::Button* button) {
    UIScreen<MenuScreenID>::OnClick(button);
    if (button && button->gameObject()->name == "TurnOn") Switching();
}

// Advances t as a side effect, so it may be called only once per frame. At speed 5 and a frame of
// 0.02 s each call adds 0.1; halfway from 25 to -25 the result is 0. The speed must be positive or
// the slide never ends.
float SettingsUI::SmoothMove(float fromX, float toX) {
    t += speed * engine::Time::deltaTime;
    return engine::Mathf::Lerp(fromX, toX, engine::Mathf::Clamp01(t));
}

void SettingsUI::Update() {
    UIScreen<MenuScreenID>::Update();
    if (!switching) return;
    if (vibrationOnIcon && vibrationOffIcon &&
        (!vibrationOnIcon->activeSelf() || !vibrationOffIcon->activeSelf())) {
        vibrationOnIcon->SetActive(true);
        vibrationOffIcon->SetActive(true);
    }
    const float x = isOn ? SmoothMove(onPosX, offPosX) : SmoothMove(offPosX, onPosX);
    if (handleTransform) handleTransform->SetLocalPosition({x, 0, 0});
    // The clamp in SmoothMove has already put the knob exactly on its target in the frame where t
    // passes 1, so the slide can stop here without a correction.
    if (t > 1.0f) StopSwitching();
}

void SettingsUI::StopSwitching() {
    switching = false;
    t = 0.0f;
    // isOn still holds the state from before the slide: true means vibration was off and has just
    // been turned on, hence 1. The label colours below rely on the old value too, so the flip has
    // to come after them.
    Write(GameSettingType::Vibration, isOn ? 1 : 0);
    if (onIconText) onIconText->SetColor(isOn ? kLabelChosen : kLabelOther);
    if (offIconText) offIconText->SetColor(isOn ? kLabelOther : kLabelChosen);
    isOn = !isOn;
    // Called after the flip, so the knob takes the colour of the new state.
    ColourKnob();
}

}  // namespace cricket::Pavilo
