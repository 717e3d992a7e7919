/*
 * Declares the HUD panels a player uses during play, all built on UIScreenChild and driven through
 * its lifecycle and input hooks. Their widget pointers are raw and start null, so each must be
 * bound before it is used. The batting and bowling panels turn input into setting pairs, a key
 * with a value, and hold a shared InGameSettingsEvent beside them. All but the skip button also
 * hold event subscriptions, and all but the mini ground hold a token that tells late callbacks
 * whether the panel still exists.
 */
#pragma once
// The HUD's control panels: batting buttons, the bowling meters and side toggles, the mini
// ground with its field preset, and the skip-innings button.
#include <memory>
#include <string>

#include "game/base/EventSubscriptions.h"
#include "game/base/GameConsts.h"
#include "game/events/SettingsEvent.h"
#include "game/match/rules/GroundData.h"
#include "game/match/states/InGameSettings.h"
#include "game/ui/framework/UIScreenChild.h"
#include "game/ui/hud/HudCommon.h"

namespace engine {
// Forward declarations are enough here because these types appear only as pointers. A source file
// that calls through them needs the engine headers.
class GameObject;
class Image;
class Text;
class Toggle;
class Button;
}  // namespace engine

namespace cricket {
namespace GameEvents {
// These events are used only by reference or through shared_ptr, so their names suffice.
// InGameSettingsEvent is different: its nested pair type is held by value, which needs the full
// SettingsEvent.h.
class TAPEvent;
class PitchMarkerPositionEvent;
class MarkerPlacementEvent;
class UpdateCurrentPresetString;
class BowlingTutorialStateEvent;
namespace InGameEvents {
class MatchDataAfterBallCompleteEvent;
class SkillUpdateEvent;
class BatsmanStartRunEvent;
}  // namespace InGameEvents
}  // namespace GameEvents

namespace Presentation {

// Run, cancel-run, loft (with its charge meter) and front-foot buttons.
class BattingControlsUI : public UIScreenChild {
public:
    BattingControlsUI() = default;
    // Written by hand rather than defaulted, so a field added to this class has to be considered
    // in the constructor's definition as well.
    BattingControlsUI(const BattingControlsUI& o);
    void Awake() override;
    void OnDestroy() override;
    // Only forwards to the base, so this panel adds no data pairs of its own.
    void registerDataPairs(IScreen* screen) override { UIScreenChild::registerDataPairs(screen); }
    void OnClick(engine::Button* button) override;
    void OnValueChange(engine::Toggle* toggle, bool isOn) override;

    void EnableRunButton(bool enable);
    void EnableCancelRunButton(bool enable);
    void EnableFrontFootButton(bool enable);
    // The one enable method here that a derived class can override; the others are bound to this
    // class.
    virtual void EnableLoftButton(bool enable);
    void SetLoftMeter(float meter, bool allowLoft);

    void OnMatchData(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e);
    void OnPitchMarkerPosition(GameEvents::PitchMarkerPositionEvent& e);

    engine::GameObject* runBtn = nullptr;
    engine::GameObject* cancelButton = nullptr;
    engine::GameObject* loftBtn = nullptr;
    engine::Image* UnlockLoft = nullptr;
    engine::Toggle* Loft = nullptr;
    engine::GameObject* frontFootBtn = nullptr;
    // The key stays ShotType and the value starts at 0.
    GameEvents::InGameSettingsEvent::SettingKeyPairs loftPair{InGameSettingType::ShotType, 0};
    std::shared_ptr<GameEvents::InGameSettingsEvent> settingEvent;
    std::shared_ptr<GameEvents::InGameEvents::BatsmanStartRunEvent> runEvent;
    std::shared_ptr<GroundData> groundData;
    BowlingStyle bowlingStyle = BowlingStyle::None;

private:
    // Weak handles taken from this token expire with the panel, so a callback that arrives late
    // can test its handle before touching any member.
    AliveToken alive_;
    EventSubscriptions subscriptions_;
};

// Swing and speed meters that run to and fro until a tap, direction lights, side toggles.
class BowlingControlsUI : public UIScreenChild {
public:
    // One value covers both meters, so the swing and the speed meter cannot be recorded as running
    // at the same time. Each meter has two values, one for each direction of travel.
    enum class ControlState : int {
        No_Action = 0,
        Swing_Forward = 1,
        Swing_Reverse = 2,
        Speed_UpSide = 3,
        Speed_Downside = 4
    };

    BowlingControlsUI() = default;
    BowlingControlsUI(const BowlingControlsUI& o);
    void ReadFields(const nlohmann::json& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void registerDataPairs(IScreen* screen) override;
    void OnValueChange(engine::Toggle* toggle, bool isOn) override;

    void EnableSpeedControl(bool enable);
    void EnableSwingControl(bool enable);
    void ActivateSpeedControl(float speed, float stopMeter);
    void DeActivateSpeedControl();
    void ActivateSwingDirectionControl(float speed, float min, float max);
    void enableBowlingSideSelectionInteraction(bool interactable);
    void showBowlingSideSelectionBtns(bool show);

    void OnTapListener(GameEvents::TAPEvent& e);
    void OnInGameSettings(GameEvents::InGameSettingsEvent& e);
    void OnTutorialState(GameEvents::BowlingTutorialStateEvent& e);
    void OnSkillUpdate(GameEvents::InGameEvents::SkillUpdateEvent& e);

    ControlState currentState() const { return _currentState; }
    float swingValue() const { return _swingValue; }
    float speedValue() const { return _speedValue; }

    engine::GameObject* speedCtrl = nullptr;
    engine::GameObject* swingCtrl = nullptr;
    engine::Image* speedSlider = nullptr;
    engine::Image* swingImage = nullptr;
    engine::Toggle* swingDir[3] = {nullptr, nullptr, nullptr};
    engine::GameObject* bowlingSideSelectionPanel = nullptr;
    std::vector<engine::Toggle*> bowlingSideToggles;
    ControlState _currentState = ControlState::No_Action;
    float _swingValue = 0.0f;
    float _speedValue = 0.0f;
    float swingSpeed = 1.0f;
    float ballSpeed = 1.5f;
    float minSpeedSwing = 0.5f;
    // The limits start as the span from 0 to 1.
    float _minVal = 0.0f;
    float _maxVal = 1.0f;
    float stopParam = 0.0f;
    bool autoStopAtFullSpeed = false;
    PlayerSide currentBowlingSide = PlayerSide::Left;
    using Pair = GameEvents::InGameSettingsEvent::SettingKeyPairs;
    // Each setting has its own pair and key, so spin, speed and side can be changed without
    // overwriting one another.
    Pair spinPair{InGameSettingType::BowlingSpin, 0};
    Pair speedPair{InGameSettingType::BowlingSpeed, 0};
    Pair sidePair{InGameSettingType::BowlerSide, 0};
    std::shared_ptr<GameEvents::InGameSettingsEvent> inGameSettingEvent;
    BowlingTutorialState bowlingTutorialState = BowlingTutorialState::NONE;

private:
    void FindMeters();
    void UpdateDirectionLights();
    void ApplyStoredSide(const GameEvents::InGameSettingsEvent::Pairs& pairs);
    AliveToken alive_;
    EventSubscriptions subscriptions_;
    // Kept apart from subscriptions_ so that listening for taps can start and stop without
    // dropping the other handlers.
    EventSubscriptions tapSubscription_;
};

// The small map of the ground and the name of the field placing in use.
class MiniGroundUI : public UIScreenChild {
public:
    MiniGroundUI() = default;
    // Copies only the base part. The widget pointers return to null and the subscriptions start
    // empty, so a copy has to find its own objects and subscribe for itself.
    MiniGroundUI(const MiniGroundUI& o) : UIScreenChild(o) {}
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnClick(engine::Button* button) override;

    void EnableMiniMapClick();
    void DisableMiniMapClick();
    void OnMarkerPlacement(GameEvents::MarkerPlacementEvent& e);
    void OnPresetString(GameEvents::UpdateCurrentPresetString& e);

    engine::GameObject* miniMap = nullptr;
    engine::Button* buttonComponent = nullptr;
    engine::GameObject* presetBtnObj = nullptr;
    engine::Text* CurrentPresetText = nullptr;

private:
    EventSubscriptions subscriptions_;
};

// Lets the computer play out the innings (or the test session) for coins or a video.
class SkipInningUI : public UIScreenChild {
public:
    // The numbers are written out, so reordering the names does not change their values.
    enum class SkipInningBy : int { Both = 0, CoinsOnly = 1, WatchVideoOnly = 2 };

    SkipInningUI() = default;
    // Besides the base, only the payment choice is carried over. The rest takes its defaults: a
    // source with NumberOfOvers at 20 yields a copy with 0, null widgets, awake_ false and a token
    // of its own.
    SkipInningUI(const SkipInningUI& o) : UIScreenChild(o), canSkipInningsBy(o.canSkipInningsBy) {}
    void ReadFields(const nlohmann::json& f) override;
    void Awake() override;
    void OnEnable() override;

    void SkipInningFunction();
    // Whether a press would pay with a video (else with coins).
    bool PaysWithVideo() const;

    SkipInningBy canSkipInningsBy = SkipInningBy::Both;
    engine::Button* skipButton = nullptr;
    engine::Text* buttonText = nullptr;
    engine::GameObject* coinImage = nullptr;
    engine::GameObject* videoImage = nullptr;
    bool isTestMatch = false;
    std::string SkipInningsText = "Skip Innings";
    int NumberOfOvers = 0;
    int CoinsToUnlock = 0;
    int userCoin = 0;
    bool isRVAvailable = false;

private:
    bool CanPayWithCoins() const;
    AliveToken alive_;
    bool awake_ = false;
};

}  // namespace Presentation
}  // namespace cricket
