/*
 * Implements the HUD's panels and the lookup and visibility helpers they share. Each panel finds
 * its children by name in Awake and turns clicks, taps and toggle changes into events, while match
 * state reaches it through events or direct calls from the HUD. The bowling meters form one state
 * machine: the HUD starts a meter, Update moves it each frame, and a tap freezes it and publishes
 * its value as 0 to 100. The skip button chooses between a video and coins, and starts the auto
 * session after the video succeeds or the coins are charged.
 */
#include "game/ui/hud/HudControls.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Debug.h"
#include "engine/net/Http.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/base/EventManager.h"
#include "game/content/PlayerData.h"
#include "game/content/RewardInfo.h"
#include "game/core/EventUtils.h"
#include "game/core/Globals.h"
#include "game/core/Utils.h"
#include "game/events/FieldEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/UIEvents.h"
#include "game/match/innings/MatchRecords.h"
#include "game/match/innings/PlayerSession.h"
#include "game/plugins/AdEvents.h"
#include "game/ui/framework/UITypes.h"

namespace cricket::Presentation {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;

engine::GameObject* FindChild(engine::Transform* root, std::string_view name) {
    return root ? Utils::FindChildGameObject(root, name, true) : nullptr;
}

void Show(engine::GameObject* go, bool visible) {
    if (go) go->SetActive(visible);
}

namespace {
// Returns a reference, so the empty name is a static that outlives the call. A null component
// therefore matches none of the names tested by the callers.
const std::string& NameOf(const engine::Component* c) {
    static const std::string empty;
    return c && c->gameObject() ? c->gameObject()->name : empty;
}
// Styles outside these four, None included, count as not spin and keep the front-foot button
// hidden.
bool IsSpinner(BowlingStyle s) {
    return s == BowlingStyle::RightArmOffSpin || s == BowlingStyle::RightArmLegSpin ||
           s == BowlingStyle::LeftArmOffSpin || s == BowlingStyle::LeftArmLegSpin;
}
// A 0..1 meter as a setting value 0..100.
int MeterValue(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 100.0f); }
bool NetworkReachable() {
    return engine::Http::internetReachability() != engine::Http::Reachability::NotReachable;
}
int ReadCoins() {
    int coins = 0;
    GetUserStatsEvent stats;
    stats.GetParamaters(
        [&coins](GetUserStatsEvent::Pairs& p) {
            if (!p.empty()) coins = p[0].val;
        },
        {UserStats::Coins});
    // The callback writes into a local by reference, so the answer has to come before this call
    // returns. With no answer, or an empty one, the result is 0 coins.
    EventAsync(stats);
    return coins;
}
}  // namespace

// ---- Batting controls -----------------------------------------------------------------------

BattingControlsUI::BattingControlsUI(const BattingControlsUI& o)
    : UIScreenChild(o), loftPair(o.loftPair), bowlingStyle(o.bowlingStyle) {}

void BattingControlsUI::Awake() {
    UIScreenChild::Awake();
    auto* root = transform();
    runBtn = FindChild(root, "RUN");
    cancelButton = FindChild(root, "CancelBtn");
    loftBtn = FindChild(root, "LoftGroup");
    // The image on the group shows the loft meter's fill, while the toggle found next is what the
    // player presses; SetLoftMeter needs both.
    UnlockLoft = loftBtn ? loftBtn->GetComponent<engine::Image>() : nullptr;
    auto* loftObj = FindChild(root, "Loft");
    Loft = loftObj ? loftObj->GetComponent<engine::Toggle>() : nullptr;
    frontFootBtn = FindChild(root, "FrontFoot");
    // These three wait for a call to show them; the loft group keeps whatever visibility the
    // layout gave it.
    Show(runBtn, false);
    Show(cancelButton, false);
    Show(frontFootBtn, false);
    loftPair = {InGameSettingType::ShotType, 0};
    // Both events are built once and reused. OnClick and OnValueChange use them without a null
    // check, so they must exist before any input arrives.
    settingEvent = std::make_shared<InGameSettingsEvent>(InGameSettingsEvent::Pairs{});
    runEvent = std::make_shared<BatsmanStartRunEvent>();
    subscriptions_.Add(this, &BattingControlsUI::OnPitchMarkerPosition);
    std::weak_ptr<int> alive = alive_.weak();
    EventSync(std::make_shared<Ball::GetGroundDataEvent>(
        [this, alive](std::shared_ptr<GroundData> d, const engine::Vector3&) {
            // A null answer leaves groundData as it was. While it is empty, OnPitchMarkerPosition
            // keeps the front-foot button hidden.
            if (!alive.expired() && d) groundData = std::move(d);
        }));
    subscriptions_.Add(this, &BattingControlsUI::OnMatchData);
}

void BattingControlsUI::OnDestroy() { subscriptions_.Clear(); }

// Run and cancel exclude each other: showing one hides the other, but hiding one does not bring
// the other back. Without a run button the cancel button is left untouched too.
void BattingControlsUI::EnableRunButton(bool enable) {
    if (!runBtn) return;
    runBtn->SetActive(enable);
    if (enable) Show(cancelButton, false);
}

void BattingControlsUI::EnableCancelRunButton(bool enable) {
    Show(cancelButton, enable);
    if (enable) Show(runBtn, false);
}

void BattingControlsUI::EnableFrontFootButton(bool enable) { Show(frontFootBtn, enable); }

void BattingControlsUI::EnableLoftButton(bool enable) { Show(loftBtn, enable); }

void BattingControlsUI::SetLoftMeter(float meter, bool allowLoft) {
    if (!UnlockLoft || !Loft) return;
    // Each meter update switches the toggle off, so loft has to be chosen again after it. The
    // toggle can be pressed only when the caller says the meter is full enough.
    Loft->SetIsOn(false);
    UnlockLoft->SetEnabled(true);
    UnlockLoft->SetFillAmount(meter);
    Loft->SetInteractable(allowLoft);
}

void BattingControlsUI::OnClick(engine::Button* button) {
    UIScreenChild::OnClick(button);
    const std::string& name = NameOf(button);
    if (name == "RUN") {
        // The same event object serves run and cancel, so the flag is written on each press;
        // otherwise a run after a cancel would go out as another cancel.
        runEvent->isCancelRun = false;
        EventAsync(runEvent);
    } else if (name == "CancelBtn") {
        runEvent->isCancelRun = true;
        EventAsync(runEvent);
        // Both buttons go after a cancel. The second call is needed because hiding cancel does not
        // affect the run button.
        EnableCancelRunButton(false);
        EnableRunButton(false);
    } else if (name == "FrontFoot") {
        engine::Debug::Log("<Color=Red> FrontFootCalled </color>");
        // Switched on here; the HUD switches it off again when the next gameplay state is entered.
        EventAsync(FrontFootModeEvent(true));
    }
}

void BattingControlsUI::OnValueChange(engine::Toggle* toggle, bool isOn) {
    UIScreenChild::OnValueChange(toggle, isOn);
    if (NameOf(toggle) != "Loft") return;
    // The key was set in Awake, so only the value changes: 1 for a lofted shot, 0 for the normal
    // one.
    loftPair.val = isOn ? 1 : 0;
    settingEvent->SetKeyPairs(InGameSettingsEvent::Pairs{loftPair});
    EventSync(settingEvent);
}

void BattingControlsUI::OnMatchData(MatchDataAfterBallCompleteEvent& e) {
    // If any link is missing, the last known bowler's style stays in use.
    if (e.matchData && e.matchData->activeBowlerInfo && e.matchData->activeBowlerInfo->playerData)
        bowlingStyle = e.matchData->activeBowlerInfo->playerData->GetBowlingStyle();
}

void BattingControlsUI::OnPitchMarkerPosition(PitchMarkerPositionEvent& e) {
    const float z = e.position.z;
    // The button is offered against spin when the ball pitches strictly between the two lengths.
    // With lengths of 4 and 8, a marker at 6 shows it and one at exactly 8 hides it. Each new
    // marker position decides afresh.
    const bool show = groundData && IsSpinner(bowlingStyle) && z > groundData->goodLength &&
                      z < groundData->fullLength;
    EnableFrontFootButton(show);
}

// ---- Bowling controls -----------------------------------------------------------------------

BowlingControlsUI::BowlingControlsUI(const BowlingControlsUI& o)
    : UIScreenChild(o),
      swingSpeed(o.swingSpeed),
      ballSpeed(o.ballSpeed),
      minSpeedSwing(o.minSpeedSwing),
      _minVal(o._minVal),
      _maxVal(o._maxVal),
      stopParam(o.stopParam),
      autoStopAtFullSpeed(o.autoStopAtFullSpeed) {}

void BowlingControlsUI::ReadFields(const nlohmann::json& f) {
    UIScreenChild::ReadFields(f);
    engine::FieldReader r(f, "BowlingControlsUI", engine::FieldReader::Style::Layout);
    r("swingSpeed", swingSpeed)("ballSpeed", ballSpeed)("minSpeedSwing", minSpeedSwing);
    // These three are starting values; the Activate calls overwrite them when a meter is started.
    r("minVal", _minVal)("maxVal", _maxVal)("stopParam", stopParam);
    r("autoStopAtFullSpeed", autoStopAtFullSpeed);
}

// Keeps a meter it has already found. The Enable calls use it as well, so they work even before
// Awake.
void BowlingControlsUI::FindMeters() {
    auto* root = transform();
    if (!speedCtrl) speedCtrl = FindChild(root, "speedCtrl");
    if (!swingCtrl) swingCtrl = FindChild(root, "swingCtrl");
}

void BowlingControlsUI::Awake() {
    UIScreenChild::Awake();
    inGameSettingEvent = std::make_shared<InGameSettingsEvent>(InGameSettingsEvent::Pairs{});
    auto* root = transform();
    // Cleared first because FindMeters skips pointers that are set; this makes it look again in
    // this object's own hierarchy.
    speedCtrl = swingCtrl = nullptr;
    FindMeters();
    auto image = [root](const char* n) -> engine::Image* {
        auto* g = FindChild(root, n);
        return g ? g->GetComponent<engine::Image>() : nullptr;
    };
    speedSlider = image("SpeedOverlay");
    swingImage = image("Swinger");
    // The order left, middle, right matches the index that UpdateDirectionLights computes.
    const char* dirs[3] = {"leftDr", "MidDir", "rightDr"};
    for (int i = 0; i < 3; ++i) {
        auto* g = FindChild(root, dirs[i]);
        swingDir[i] = g ? g->GetComponent<engine::Toggle>() : nullptr;
    }
    bowlingSideSelectionPanel = FindChild(root, "SideSelectionToggleGroup");
    bowlingSideToggles.clear();
    if (bowlingSideSelectionPanel)
        bowlingSideToggles =
            bowlingSideSelectionPanel->GetComponentsInChildren<engine::Toggle>(true);
    currentBowlingSide = PlayerSide::Left;
    std::weak_ptr<int> alive = alive_.weak();
    // Asked for after the toggles are collected, since ApplyStoredSide does nothing with fewer
    // than two of them.
    EventAsync(InGameSettingsEvent(
        [this, alive](InGameSettingsEvent::Pairs& p) {
            if (!alive.expired()) ApplyStoredSide(p);
        },
        {InGameSettingType::BowlerSide}));
    subscriptions_.Add(this, &BowlingControlsUI::OnInGameSettings);
    subscriptions_.Add(this, &BowlingControlsUI::OnTutorialState);
}

void BowlingControlsUI::ApplyStoredSide(const InGameSettingsEvent::Pairs& pairs) {
    if (bowlingSideToggles.size() < 2) return;
    for (const auto& p : pairs) {
        if (p.key != InGameSettingType::BowlerSide) continue;
        // The first toggle in the hierarchy stands for stored value 0 and the second for 1, so
        // their order there matters. Other values leave both as they are, and the first BowlerSide
        // pair ends the search.
        if (p.val == 0) {
            bowlingSideToggles[0]->SetIsOn(true);
            bowlingSideToggles[1]->SetIsOn(false);
        } else if (p.val == 1) {
            bowlingSideToggles[0]->SetIsOn(false);
            bowlingSideToggles[1]->SetIsOn(true);
        }
        return;
    }
}

void BowlingControlsUI::Start() {
    UIScreenChild::Start();
    // Fixes the key of each pair; later code changes only the value before publishing.
    sidePair = {InGameSettingType::BowlerSide, 0};
    spinPair = {InGameSettingType::BowlingSpin, 0};
    speedPair = {InGameSettingType::BowlingSpeed, 0};
    // The meters stay hidden until the HUD shows them at marker placement.
    EnableSpeedControl(false);
    EnableSwingControl(false);
}

void BowlingControlsUI::registerDataPairs(IScreen* screen) {
    UIScreenChild::registerDataPairs(screen);
    subscriptions_.Add(this, &BowlingControlsUI::OnSkillUpdate);
}

// Taps are heard only while the controls are shown.
void BowlingControlsUI::OnEnable() {
    UIScreenChild::OnEnable();
    tapSubscription_.Add(this, &BowlingControlsUI::OnTapListener);
}

void BowlingControlsUI::OnDisable() {
    // Without this a hidden panel could still freeze a meter and publish its value.
    tapSubscription_.Clear();
    UIScreenChild::OnDisable();
}

void BowlingControlsUI::OnDestroy() {
    tapSubscription_.Clear();
    subscriptions_.Clear();
}

// Changes visibility alone. A meter that is running keeps running while hidden, because
// _currentState decides that.
void BowlingControlsUI::EnableSpeedControl(bool enable) {
    FindMeters();
    Show(speedCtrl, enable);
}

void BowlingControlsUI::EnableSwingControl(bool enable) {
    FindMeters();
    Show(swingCtrl, enable);
}

void BowlingControlsUI::ActivateSpeedControl(float, float stopMeter) {
    // A value of 0.05 or less ends up as exactly 0.05, which Update takes to mean a full sweep to
    // 1. With 0.7 the meter turns back at 0.7.
    stopParam = std::clamp(stopMeter, 0.05f, 1.0f);
    _speedValue = 0.0f;
    if (speedSlider) speedSlider->SetFillAmount(0.0f);
    _currentState = ControlState::Speed_UpSide;
}

// Freezes whichever meter is running, since speed and swing share _currentState.
void BowlingControlsUI::DeActivateSpeedControl() { _currentState = ControlState::No_Action; }

void BowlingControlsUI::ActivateSwingDirectionControl(float, float min, float max) {
    _minVal = min;
    _maxVal = max;
    if (swingImage) {
        swingImage->SetFillAmount(max);
        // Reads the fill back from the image, so the value starts from what is actually shown. The
        // sweep begins at the top and moves down.
        _swingValue = swingImage->fillAmount();
    } else {
        _swingValue = max;
    }
    _currentState = ControlState::Swing_Reverse;
}

void BowlingControlsUI::enableBowlingSideSelectionInteraction(bool interactable) {
    for (auto* t : bowlingSideToggles)
        if (t) t->SetInteractable(interactable);
}

void BowlingControlsUI::showBowlingSideSelectionBtns(bool show) {
    Show(bowlingSideSelectionPanel, show);
}

void BowlingControlsUI::UpdateDirectionLights() {
    // Splits the meter into thirds: 0.2 lights the left, 0.5 the middle, and 0.66 already the
    // right. One index is chosen, so at most one light is on.
    const int index = _swingValue < 0.33f ? 0 : (_swingValue < 0.66f ? 1 : 2);
    for (int i = 0; i < 3; ++i)
        if (swingDir[i]) swingDir[i]->SetIsOn(i == index);
}

// Moves the running meter by speed times frame time, so its pace does not depend on the frame
// rate. Each meter bounces between its ends until a tap or DeActivateSpeedControl sets No_Action.
void BowlingControlsUI::Update() {
    UIScreenChild::Update();
    const float dt = engine::Time::deltaTime;
    switch (_currentState) {
        case ControlState::Swing_Forward:
            _swingValue += dt * swingSpeed;
            // Raised on each frame past 0.3 until OnTutorialState has moved the tutorial off the
            // waiting step.
            if (bowlingTutorialState == BowlingTutorialState::WAITING_FOR_SPIN_HINT &&
                _swingValue > 0.3f)
                EventAsync(BowlingTutorialStateEvent(BowlingTutorialState::SHOW_SPIN_HINT));
            // Cuts off the overshoot before turning: with a maximum of 1, a step from 0.98 to 1.03
            // is drawn as 1, and the next frame goes down.
            if (_swingValue > _maxVal) {
                _swingValue = _maxVal;
                _currentState = ControlState::Swing_Reverse;
            }
            if (swingImage) swingImage->SetFillAmount(_swingValue);
            UpdateDirectionLights();
            break;
        case ControlState::Swing_Reverse:
            _swingValue -= dt * swingSpeed;
            if (_swingValue < _minVal) {
                _swingValue = _minVal;
                _currentState = ControlState::Swing_Forward;
            }
            if (swingImage) swingImage->SetFillAmount(_swingValue);
            UpdateDirectionLights();
            break;
        case ControlState::Speed_UpSide:
            _speedValue += dt * ballSpeed;
            if (bowlingTutorialState == BowlingTutorialState::WAITING_FOR_SPEED_HINT &&
                _speedValue >= 0.6f)
                EventSync(std::make_shared<BowlingTutorialStateEvent>(
                    BowlingTutorialState::SHOW_SPEED_HINT));
            // 0.05 is the floor set by ActivateSpeedControl and means no early stop; a larger
            // value is the height at which the meter turns.
            if (stopParam > 0.05f) {
                if (_speedValue > stopParam) {
                    _speedValue = stopParam;
                    _currentState = ControlState::Speed_Downside;
                }
            } else if (_speedValue > 1.0f) {
                _speedValue = 1.0f;
                if (autoStopAtFullSpeed) {
                    TAPEvent tap;
                    OnTapListener(tap);
                }
                _currentState = ControlState::Speed_Downside;
            }
            if (speedSlider) speedSlider->SetFillAmount(_speedValue);
            break;
        case ControlState::Speed_Downside:
            _speedValue -= dt * ballSpeed;
            // The way down ends at 0 whatever the upper stop was, and the climb starts again.
            if (_speedValue < 0.0f) {
                _speedValue = 0.0f;
                _currentState = ControlState::Speed_UpSide;
            }
            if (speedSlider) speedSlider->SetFillAmount(_speedValue);
            break;
        case ControlState::No_Action:
            break;
    }
}

// Turns a tap into a setting. It reads the running meter from _currentState, freezes it and sends
// the matching pair, so a second tap finds No_Action and sends nothing.
void BowlingControlsUI::OnTapListener(TAPEvent&) {
    const int step = static_cast<int>(bowlingTutorialState);
    // Tutorial steps are compared by number, so reordering BowlingTutorialState would change which
    // taps count. Steps 1 to 11 ignore taps on either meter, while 12 to 14 ignore them on the
    // swing meter alone.
    if (step >= 1 && step <= 11) return;
    Pair chosen;
    switch (_currentState) {
        case ControlState::Swing_Forward:
        case ControlState::Swing_Reverse:
            if (step >= 12 && step <= 14) return;
            if (bowlingTutorialState == BowlingTutorialState::SHOW_SPIN_HINT)
                EventAsync(BowlingTutorialStateEvent(BowlingTutorialState::SPIN_HINT_CLICKED));
            _currentState = ControlState::No_Action;
            // The fraction is cut, not rounded: 0.456 is published as 45.
            spinPair.val = MeterValue(_swingValue);
            chosen = spinPair;
            break;
        case ControlState::Speed_UpSide:
        case ControlState::Speed_Downside:
            if (bowlingTutorialState == BowlingTutorialState::SHOW_SPEED_HINT)
                EventAsync(BowlingTutorialStateEvent(BowlingTutorialState::SPEED_HINT_CLICKED));
            _currentState = ControlState::No_Action;
            speedPair.val = MeterValue(_speedValue);
            chosen = speedPair;
            break;
        case ControlState::No_Action:
            return;
    }
    // One event object is reused for spin, speed and side, so its pairs are replaced each time and
    // carry a single setting.
    inGameSettingEvent->SetKeyPairs(InGameSettingsEvent::Pairs{chosen});
    EventAsync(inGameSettingEvent);
}

void BowlingControlsUI::OnInGameSettings(InGameSettingsEvent& e) {
    if (!e.KeyPairs()) return;
    for (const auto& p : *e.KeyPairs()) {
        if (p.key != InGameSettingType::BowlingSpeed) continue;
        // Turns the stored 0 to 100 back into a meter position. It also accepts a speed this panel
        // published itself, so a tap at 0.456 comes back as 45 and the bar shows 0.45.
        _speedValue = static_cast<float>(p.val) / 100.0f;
        if (speedSlider) speedSlider->SetFillAmount(_speedValue);
    }
}

void BowlingControlsUI::OnTutorialState(BowlingTutorialStateEvent& e) {
    bowlingTutorialState = e.state;
}

void BowlingControlsUI::OnSkillUpdate(SkillUpdateEvent& e) {
    // Updates for other kinds of cricketer must not change the meters' pace.
    if (e.cricketerType != CricketerType::Bowler) return;
    // More skill makes both meters slower and so easier to stop. With minSpeedSwing at 0.5, skill
    // 80 gives 0.7 and skill 20 gives 1.3. This replaces the speeds read from the layout.
    ballSpeed = swingSpeed = minSpeedSwing + (1.0f - static_cast<float>(e.skillValue) / 100.0f);
}

void BowlingControlsUI::OnValueChange(engine::Toggle* toggle, bool isOn) {
    // Only the two side toggles are handled. The direction lights are toggles as well, and their
    // changes end at the return below.
    const std::string& name = NameOf(toggle);
    if (name == "LeftSide")
        currentBowlingSide = PlayerSide::Left;
    else if (name == "RightSide")
        currentBowlingSide = PlayerSide::Right;
    else
        return;
    if (!isOn) {
        // The other side was chosen: its own report follows.
        if (std::any_of(bowlingSideToggles.begin(), bowlingSideToggles.end(),
                        [](engine::Toggle* t) { return t && t->isOn(); }))
            return;
        // The chosen side tapped again (the group lets it go so that the tap is heard): it
        // stays chosen, and the choice is made again.
        toggle->SetIsOnWithoutNotify(true);
    }
    // Reached by a new choice and by a repeated tap on the chosen side, so listeners can receive
    // the same side twice running.
    sidePair.val = static_cast<int>(currentBowlingSide);
    inGameSettingEvent->SetKeyPairs(InGameSettingsEvent::Pairs{sidePair});
    EventSync(inGameSettingEvent);
}

// ---- Mini ground ----------------------------------------------------------------------------

void MiniGroundUI::Awake() {
    UIScreenChild::Awake();
    auto* root = transform();
    miniMap = FindChild(root, "MiniMap");
    buttonComponent = miniMap ? miniMap->GetComponent<engine::Button>() : nullptr;
    // A missing part is logged and not fatal; the methods below test each pointer before they use
    // it.
    if (!miniMap) engine::Debug::LogError("Minimap Object not found in hierarchy");
    presetBtnObj = FindChild(root, "PresetType");
    CurrentPresetText = nullptr;
    if (!presetBtnObj) {
        engine::Debug::LogError("Button Object not found in hierarchy");
    } else {
        CurrentPresetText = presetBtnObj->GetComponentInChildren<engine::Text>(true);
        if (!CurrentPresetText) engine::Debug::LogError("Current Preset Text Obj is null");
    }
    subscriptions_.Add(this, &MiniGroundUI::OnMarkerPlacement);
    subscriptions_.Add(this, &MiniGroundUI::OnPresetString);
}

void MiniGroundUI::Start() {
    UIScreenChild::Start();
    MiniMapEvent e;
    e.eventType = MinimapEventType::Initialize;
    // Hands the map's rectangle to the listeners. The cast gives null if the map is missing or its
    // transform is of another kind. Awake has done the lookup by the time Start runs.
    e.miniMapTransfrom =
        miniMap ? dynamic_cast<engine::RectTransform*>(miniMap->transform()) : nullptr;
    EventAsync(e);
}

void MiniGroundUI::OnDestroy() { subscriptions_.Clear(); }

void MiniGroundUI::OnClick(engine::Button* button) {
    UIScreenChild::OnClick(button);
    const std::string& name = NameOf(button);
    if (name == "MiniMap") {
        // Both clicks use the same event type and are told apart by the flag that is set. A fresh
        // object each time keeps the other flag from carrying over.
        FieldingPresetUIEvent e;
        e.miniMapClicked_GS = true;
        EventAsync(e);
    } else if (name == "PresetType") {
        FieldingPresetUIEvent e;
        e.presetBeingUsed_Btn_GS = true;
        EventAsync(e);
    } else {
        engine::Debug::LogWarning(" Button click on handled in OnClick().... ");
    }
}

// Unlocks the map and the preset button separately, so a missing map does not keep the presets
// locked.
void MiniGroundUI::EnableMiniMapClick() {
    if (miniMap && buttonComponent)
        buttonComponent->SetInteractable(true);
    else
        engine::Debug::Log(
            "<color=red> SAFE : Manual Fielding is Enabled, Ignore this message if it is "
            "Intentional</color>");
    auto* presetButton = presetBtnObj ? presetBtnObj->GetComponent<engine::Button>() : nullptr;
    if (presetButton)
        presetButton->SetInteractable(true);
    else
        engine::Debug::LogError("preset button not found");
}

void MiniGroundUI::DisableMiniMapClick() {
    if (miniMap && buttonComponent)
        buttonComponent->SetInteractable(false);
    else
        engine::Debug::Log(
            "<color=red> SAFE : Manual Fielding is Disabled, Ignore this message if it is "
            "Intentional</color>");
    // A missing preset button is passed over silently here, while enabling logs an error for it.
    if (auto* presetButton = presetBtnObj ? presetBtnObj->GetComponent<engine::Button>() : nullptr)
        presetButton->SetInteractable(false);
}

// Once the marker is placed the field can no longer be changed; the HUD unlocks it at the next
// marker placement while bowling.
void MiniGroundUI::OnMarkerPlacement(MarkerPlacementEvent&) { DisableMiniMapClick(); }

void MiniGroundUI::OnPresetString(UpdateCurrentPresetString& e) {
    if (CurrentPresetText) CurrentPresetText->SetText(e.presetName);
}

// ---- Skip innings ---------------------------------------------------------------------------

void SkipInningUI::ReadFields(const nlohmann::json& f) {
    UIScreenChild::ReadFields(f);
    engine::FieldReader r(f, "SkipInningUI", engine::FieldReader::Style::Layout);
    r.Enum("canSkipInningsBy", canSkipInningsBy, {"Both", "CoinsOnly", "WatchVideoOnly"});
}

void SkipInningUI::Awake() {
    // Its own creation hook: the one button is wired here, the panel's children are not.
    engine::UIBehaviour::Awake();
    skipButton = gameObject()->GetComponent<engine::Button>();
    buttonText = skipButton ? gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
    std::weak_ptr<int> alive = alive_.weak();
    if (skipButton)
        skipButton->onClick.AddListener([this, alive] {
            if (!alive.expired()) SkipInningFunction();
        });
    EventAsync(GameSettingsEvent(
        [this](GameSettingsEvent::Pairs& p) {
            // An empty answer counts as not a test match, which gives the "Skip Innings" wording.
            isTestMatch = !p.empty() && p[0].val == static_cast<int>(GameMode::TestMatch);
            SkipInningsText = isTestMatch ? "Skip Session" : "Skip Innings";
        },
        {GameSettingType::GameMode}));
    EventAsync(GameSettingsEvent(
        [this](GameSettingsEvent::Pairs& p) {
            for (const auto& pair : p)
                if (pair.key == GameSettingType::Overs) NumberOfOvers = pair.val;
        },
        {GameSettingType::Overs}));
    auto g = Globals::Instance();
    // The price depends on the overs read just above, so this lookup must come after that read.
    // Without Globals the price is 0, and CanPayWithCoins then refuses the skip.
    CoinsToUnlock = g ? g->GetSkipInningsCoinsBaseOnOvers(NumberOfOvers) : 0;
    coinImage = FindChild(transform(), "coinImage");
    videoImage = FindChild(transform(), "videoImage");
    // Set last: OnEnable leaves early until the button, text, icons and price are in place.
    awake_ = true;
}

// With Both, an available video is preferred and coins are the fallback. WatchVideoOnly answers
// true even with no video ready, and OnEnable then shows the button but makes it unpressable.
bool SkipInningUI::PaysWithVideo() const {
    switch (canSkipInningsBy) {
        case SkipInningBy::WatchVideoOnly:
            return true;
        case SkipInningBy::Both:
            return isRVAvailable;
        default:
            return false;
    }
}

bool SkipInningUI::CanPayWithCoins() const {
    // No skip without a price: an overs value missing from the price table is not free.
    return CoinsToUnlock > 0 && userCoin >= CoinsToUnlock;
}

void SkipInningUI::OnEnable() {
    UIScreenChild::OnEnable();
    if (!awake_) return;
    // Both icons are cleared first, because the means of payment may differ from the last time the
    // button was shown.
    Show(coinImage, false);
    Show(videoImage, false);
    userCoin = ReadCoins();
    // Offline the question is not asked, and the last known availability stays in use.
    if (NetworkReachable()) {
        engine::Debug::Log("skipInning -- OnEnable -- Raising event for RV");
        EventAsync(IsRewardVideoAdAvailableEvent([this](bool available) {
            engine::Debug::Log(std::string("skipInning -- onIsVideoAvaliable:") +
                               (available ? "True" : "False"));
            isRVAvailable = available;
        }));
    }
    engine::Debug::Log(std::string("skipInning -- OnEnable -- isRVAvailable:") +
                       (isRVAvailable ? "True" : "False"));
    if (PaysWithVideo()) {
        // A video-only skip with no video to show cannot be pressed.
        if (skipButton) skipButton->SetInteractable(isRVAvailable);
        if (buttonText) buttonText->SetText(SkipInningsText);
        Show(videoImage, true);
    } else {
        if (skipButton) skipButton->SetInteractable(CanPayWithCoins());
        // The price is part of the label, so a price of 500 reads "Skip Innings 500". The button
        // can be pressed only if the balance covers it.
        if (buttonText) buttonText->SetText(SkipInningsText + " " + std::to_string(CoinsToUnlock));
        Show(coinImage, true);
    }
}

// Checks connection or balance again at the press, since either may have changed after OnEnable
// drew the button.
void SkipInningUI::SkipInningFunction() {
    if (PaysWithVideo()) {
        if (!NetworkReachable()) {
            auto popup = std::make_shared<UIPopUP::UIPopUPEvent>();
            popup->title = "ALERT";
            popup->message = "No internet connectivity";
            popup->type = UIPopupType::Info;
            popup->stopUIScreenManagerOnEscape = true;
            EventSync(popup);
            return;
        }
        EventSync(std::make_shared<ShowRewardVideoAdsEvent>([](bool result) {
            engine::Debug::Log(std::string("skipInning -- onShowRewardedVideo:") +
                               (result ? "True" : "False"));
            // The session starts only if the video reports success; a failed or abandoned one
            // leaves the innings as it is.
            if (result) EventSync(std::make_shared<AutoSession::StartAutoSessionEvent>());
        }));
        return;
    }
    // Coins may have been earned or spent while the button was showing, so the balance is read
    // afresh before charging.
    userCoin = ReadCoins();
    if (!CanPayWithCoins()) {
        engine::Debug::LogWarning("skipInning -- not enough coins to skip");
        return;
    }
    auto reward = std::make_shared<RewardValData>();
    // The charge is sent as a reward with a negative amount: a price of 500 adds -500.
    reward->Add(RewardType::SoftCurrency, -CoinsToUnlock);
    EventAsync(UserProfileRewardEvent(reward));
    // Keeps the local copy in step with the charge just sent, without another read.
    userCoin -= CoinsToUnlock;
    // Raised after the charge, so the skip does not begin before the coins are taken. The HUD
    // listens for this event too and hides its tap-to-continue prompt.
    EventSync(std::make_shared<AutoSession::StartAutoSessionEvent>());
}

}  // namespace cricket::Presentation
