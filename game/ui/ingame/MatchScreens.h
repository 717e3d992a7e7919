/*
 * Declares the in-match screens, mostly as class templates over a screen id type, with the larger
 * ones written as full specialisations for GameScreenID and thin concrete classes in Pavilo on
 * top. Screens hold pointers to their widgets and react to button, toggle and slider callbacks and
 * to messages and answers from the event bus. Several carry an AliveToken so that late answers can
 * be recognised, and two keep EventSubscriptions. Player staging and the catch mini-game are
 * reached through installable functions and an interface, so this header needs no definitions from
 * those modules.
 */
#pragma once
// The smaller match screens: the pause menu, the revive offer, the default screen with its
// banner and celebration window, the tutorial hint base, the player cards, the fielding
// editor and the catch mini-game test bench.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/base/EventSubscriptions.h"
#include "game/events/SettingsEvent.h"
#include "game/ui/framework/InGameUIController.h"
#include "game/ui/framework/UIScreen.h"
#include "game/ui/ingame/InGameCommon.h"

namespace engine {
class Text;
class Image;
class Toggle;
class Slider;
class Dropdown;
class Camera;
class RectTransform;
class Material;
}  // namespace engine

namespace cricket {

class IActor;
class BatsmanInfo;
namespace GameLogic {
class MatchData;
}
namespace GameEvents {
struct PlayersLoaded;
struct GameLoadingCompleted;
class UpdateCurrentPresetString;
namespace InGameEvents {
class GetLastBatsmanGotOutInfoEvent;
}
namespace UI::InGame {
class UIInGameEvent;
}
}  // namespace GameEvents

// ---- Pause menu -----------------------------------------------------------------------------

template <class T>
class Pause;

// The primary template is declared but not defined, so using Pause with another id type as a base
// or object doesn't compile. A full specialisation is an ordinary class: its members belong in one
// source file, defined without a template prefix.
template <>
class Pause<GameScreenID> : public UIScreen<GameScreenID> {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick(engine::Button* button) override;
    void OnValueChange(engine::Toggle* toggle, bool isOn) override;

    // Takes the slider along with the value, since the value alone doesn't say which of the five
    // sound sliders moved.
    void OnSliderValueChanged(float value, engine::Slider* slider);
    void raiseGetValuesEvent();
    // SettingKeyPairs is nested in GameSettingsEvent, and a nested type can't be forward declared,
    // so the full event header has to be included above.
    void GettingParameters(std::vector<GameEvents::GameSettingsEvent::SettingKeyPairs>& pairs);
    void raiseSetValuesEvent();

    // The widget pointers are null from construction until they are assigned, so code that can run
    // earlier has to test them.
    engine::GameObject *graphicSubPanel = nullptr, *cameraSubPanel = nullptr,
                       *controlsSubPanel = nullptr, *soundsSubPanel = nullptr,
                       *actionReplaySubPanel = nullptr;
    engine::Toggle *lowGraphicToggle = nullptr, *mediumGraphicToggle = nullptr,
                   *highGraphicToggle = nullptr;
    engine::Image* graphicQualityImage = nullptr;
    engine::Toggle *broadCastCameraToggle = nullptr, *keeperCameraToggle = nullptr;
    engine::Toggle *swipeControlToggle = nullptr, *tapControlToggle = nullptr,
                   *joystickControlToggle = nullptr;
    engine::GameObject* controlsTutorialPanel = nullptr;
    engine::Slider *masterSoundSlider = nullptr, *commentarySoundSlider = nullptr,
                   *crowdSoundSlider = nullptr, *musicSoundSlider = nullptr,
                   *sfxSoundSlider = nullptr;
    engine::Image *LowQualityImage = nullptr, *MediumQualityImage = nullptr,
                  *HighQualityImage = nullptr;
    std::shared_ptr<GameEvents::GameSettingsEvent> gameSettingsEvent;

protected:
    // Writes one setting at a time as an int, the form in which the key pairs carry their values,
    // so toggles and choices have to be turned into numbers first.
    void Write(GameSettingType key, int value);
    // Lets a callback hold a weak token that expires with the screen, so an answer that comes too
    // late can be dropped.
    ingame::AliveToken alive_;
};

// ---- Revive offer ---------------------------------------------------------------------------

template <class T>
class Revive;

template <>
class Revive<GameScreenID> : public UIScreen<GameScreenID> {
public:
    void ReadFields(const nlohmann::json& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick(engine::Button* button) override;

    void ReviveWicket();
    void RaiseUIFSMEvent();
    // Just records the answer. A reply that arrives after the buttons were set up doesn't change
    // them by itself; whoever reads isRVAvailable has to do that.
    void onIsVideoAvaliable(bool available) { isRVAvailable = available; }
    void onShowRewardedVideo(bool shown);

    int coinsToRevive = 0;
    int userCoin = 0;
    bool isRVAvailable = false;
    engine::Button *reviveByCoin = nullptr, *reviveByVideo = nullptr;
    std::shared_ptr<GameEvents::UI::InGame::UIInGameEvent> uiFSMEvent;

protected:
    ingame::AliveToken alive_;
};

// ---- Default screen -------------------------------------------------------------------------

template <class T>
class DefaultUI : public UIScreen<T> {
public:
    // Defined here because DefaultUI remains a real template. The base call is qualified because
    // plain lookup doesn't search a dependent base. A derived Awake has to call this one, or
    // tapToCointinue stays null.
    void Awake() override {
        UIScreen<T>::Awake();
        tapToCointinue = ingame::Child(this, "TapToContinue");
    }
    void EnableTapToContinue(bool show) { ingame::SetActive(tapToCointinue, show); }

    engine::GameObject* tapToCointinue = nullptr;
};

// Adds nothing to DefaultUI; the banner and the celebration window belong to the Pavilo class of
// the same name further down.
template <class T>
class DefaultInGameUI : public DefaultUI<T> {};

template <class T>
class SampleTutorialUI : public UIScreen<T> {};

// ---- Player cards ---------------------------------------------------------------------------

// What the cards need of the staged players (installed by the module that stages them).
struct PlayerCardActorReaders {
    // Both functions are empty until installed, and calling an empty std::function throws
    // std::bad_function_call, so test before calling. The type is returned as an int, which keeps
    // the enum out of this header.
    std::function<int(IActor*)> actorType;  // a CricketerType
    std::function<engine::Transform*(IActor*)> head;
};

template <class T>
class PlayerIntroStats;

template <>
class PlayerIntroStats<GameScreenID> : public UIScreen<GameScreenID> {
public:
    // Returns a reference so that the readers can be assigned in place, and is static so that
    // installing them needs no screen instance.
    static PlayerCardActorReaders& ActorReaders();

    PlayerIntroStats();
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void RegisterDataPairs() override;

    void OnPlayersLoaded(GameEvents::PlayersLoaded& e);
    void OnLastIn(std::shared_ptr<BatsmanInfo> batsman, std::shared_ptr<GameLogic::MatchData> data);

    engine::GameObject *BatsmanStats = nullptr, *RunnerStats = nullptr;
    engine::Camera* cam = nullptr;
    engine::Transform *BatsmanPosition = nullptr, *RunnersPosition = nullptr;
    int width = 0, height = 0;

private:
    EventSubscriptions subscriptions_;
    ingame::AliveToken alive_;
};

template <class T>
class PlayerOutStats;

template <>
class PlayerOutStats<GameScreenID> : public UIScreen<GameScreenID> {
public:
    void Awake() override;
    void OnEnable() override;
    void OnLastOut(std::shared_ptr<BatsmanInfo> batsman,
                   std::shared_ptr<GameLogic::MatchData> data);

    engine::Text *PlayerName = nullptr, *RunsScored = nullptr, *FOW = nullptr, *Overs = nullptr;
    std::shared_ptr<GameEvents::InGameEvents::GetLastBatsmanGotOutInfoEvent> OutBatsmenInfo;

private:
    ingame::AliveToken alive_;
};

template <class T>
class PlayerStatsUI : public UIScreen<T> {};

// ---- Fielding editor ------------------------------------------------------------------------

template <class T>
class FieldPresetUI;

template <>
class FieldPresetUI<GameScreenID> : public UIScreen<GameScreenID> {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnClick(engine::Button* button) override;
    void OnValueChange(engine::Toggle* toggle, bool isOn) override;
    void OnDropdown(engine::Dropdown* dropdown);
    void OnPresetName(GameEvents::UpdateCurrentPresetString& e);
    void OnLoadingCompleted(GameEvents::GameLoadingCompleted& e);

    engine::GameObject *editorOnlyPanel = nullptr, *selectionPanel = nullptr;
    engine::Text* presetText = nullptr;
    engine::RectTransform* minimapTransform = nullptr;
    engine::Toggle *manualToggleBtn = nullptr, *presetToggleBtn = nullptr;

private:
    EventSubscriptions subscriptions_;
    ingame::AliveToken alive_;
};

// ---- Catch mini-game test bench -------------------------------------------------------------

// What the bench needs of a catch mini-game controller (made by the module that owns it).
class IMiniCatchController {
public:
    // The bench owns its controller through a unique_ptr to this interface, so deletion goes
    // through the base type; without a virtual destructor that would be undefined behaviour.
    virtual ~IMiniCatchController() = default;
    virtual void Initialize() = 0;
    virtual void Update() = 0;
    virtual void Release() = 0;
    virtual int State() const = 0;  // MiniCatch.MiniStateType
};

class MiniCatchTest : public engine::Component {
public:
    // The installed function hands over a unique_ptr, so its caller becomes the owner of the new
    // controller.
    static std::function<std::unique_ptr<IMiniCatchController>()>& ControllerFactory();

    void ReadFields(const nlohmann::json& f) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    engine::Transform* rotatableObject = nullptr;
    std::string rotatableObjectName;
    engine::Material* rotateMaterial = nullptr;
    float rotationSpeed = 100.0f;
    std::unique_ptr<IMiniCatchController> controller;

    // Declaring the copy constructor below suppresses the implicit default constructor, so it has
    // to be requested.
    MiniCatchTest() = default;
    // Copies the object name and the speed only. The controller can't be copied, and
    // rotatableObject and rotateMaterial fall back to null, so a clone starts without the source's
    // scene object or running mini-game. A new configured field must be added to this list, or
    // clones lose it.
    MiniCatchTest(const MiniCatchTest& o)
        : engine::Component(o),
          rotatableObjectName(o.rotatableObjectName),
          rotationSpeed(o.rotationSpeed) {}
};

namespace Pavilo {

class PauseUI : public cricket::Pause<GameScreenID> {
public:
    void OnEnable() override;
    void OnClick(engine::Button* button) override;
};

class ReviveUI : public cricket::Revive<GameScreenID> {};

// The cricket:: qualifier is required: inside Pavilo the plain name already means this class and
// not the template. IDefaultInGameView lets other code drive the banner and the window without
// knowing the screen class.
class DefaultInGameUI : public cricket::DefaultInGameUI<GameScreenID>, public IDefaultInGameView {
public:
    void Awake() override;
    // Shows the text for 2 s of game time; an empty text hides the banner at once.
    void SetTextInfo(const std::string& text) override;
    // Separate from HideGratificationWindow because the banner's 2 s and the window's 3 s run out
    // independently.
    void HideTextInfo();
    // Shows the window for 3 s of game time: the four or six effect for 4 or 6, else the
    // "out" style with the text; an empty text hides it at once.
    void EnableGratification(const std::string& text, int starsCount) override;
    void HideGratificationWindow();

    engine::Text* textInfo = nullptr;
    engine::GameObject* textInfoObj = nullptr;
    engine::GameObject* gratification = nullptr;
    engine::GameObject *fourFX = nullptr, *sixFX = nullptr, *outFX = nullptr;
    std::vector<engine::Text*> texts;
};

class SampleTutorialUI : public cricket::SampleTutorialUI<GameScreenID> {};
class PlayerIntroStats : public cricket::PlayerIntroStats<GameScreenID> {};
class PlayerOutStats : public cricket::PlayerOutStats<GameScreenID> {};
class PlayerStatsUI : public cricket::PlayerStatsUI<GameScreenID> {};
class FieldingPresetUI : public cricket::FieldPresetUI<GameScreenID> {};

}  // namespace Pavilo
}  // namespace cricket
