#pragma once
// The menu's settings screen: master volume slider, text-language list and the vibration
// switch, each written into the application settings at once.
#include "game/ui/framework/UIScreen.h"

namespace engine {
class Slider;
class Dropdown;
class Text;
class RectTransform;
class GameObject;
}  // namespace engine

namespace cricket::Pavilo {

class SettingsUI : public UIScreen<MenuScreenID> {
public:
    void ReadFields(const nlohmann::json& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnClick(engine::Button* button) override;

    void OnMasterVolumeChanged();
    void OnLanguageChanged(engine::Dropdown* list);
    void SetDefaultMasterSlider(int stored);
    void Switching() { switching = true; }
    float SmoothMove(float fromX, float toX);
    void StopSwitching();
    // Settings value of a slider position 0..1; positions set from a stored value give it back.
    static int VolumeOf(float sliderValue);

    engine::Slider* masterSoundSlider = nullptr;
    engine::Dropdown* languageDropDown = nullptr;
    engine::Text* onIconText = nullptr;
    engine::Text* offIconText = nullptr;
    engine::RectTransform* vibrationToggle = nullptr;
    engine::RectTransform* handleTransform = nullptr;
    engine::GameObject* vibrationOnIcon = nullptr;
    engine::GameObject* vibrationOffIcon = nullptr;
    float handleOffset = 4.0f;
    float speed = 4.0f;
    float handleSize = 0.0f;
    float onPosX = 0.0f, offPosX = 0.0f;
    // True: vibration is off and the next tap turns it on.
    bool isOn = true;
    bool switching = false;
    static float t;

private:
    void PlaceSwitch();
    // Green while vibration is on, grey while off.
    void ColourKnob();
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace cricket::Pavilo
