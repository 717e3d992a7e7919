/*
 * Runs the in-match HUD from events. Awake looks up the parts by name, hides the panels and asks
 * for the settings; after that the listeners show, hide or refresh pieces of the screen. A team
 * session sets isUserBatting, which decides the panel on show and whether a sub-state goes to
 * BattingHUD or BowlingHUD. Listeners sit in two groups, filled by Awake and by RegisterDataPairs
 * and cleared together on destruction. Several listeners share the run button through
 * runButtonVisibility, which GamePlayStateEnter resets. The derived HUD at the end adds one
 * settings write after the base Awake.
 */
#include "game/ui/hud/HUD.h"

#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/base/EventManager.h"
#include "game/content/PlayerData.h"
#include "game/core/CricketUtils.h"
#include "game/core/EventUtils.h"
#include "game/events/FieldEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/UIEvents.h"
#include "game/match/innings/MatchRecords.h"
#include "game/match/innings/PlayerSession.h"
#include "game/match/rules/BallData.h"
#include "game/match/rules/GameRules.h"
#include "game/ui/hud/HudControls.h"
#include "game/ui/hud/MatchInfoBar.h"

namespace cricket {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;

namespace Presentation {

namespace {
bool InModes(GameMode m, std::initializer_list<GameMode> modes) {
    for (auto x : modes)
        if (x == m) return true;
    return false;
}
// Passes a null object on as null, so a failed FindChild can be handed in directly.
engine::Animator* AnimatorUnder(engine::GameObject* go) {
    return go ? go->GetComponentInChildren<engine::Animator>(true) : nullptr;
}
}  // namespace

// The parameter name is hashed once here; OnClick then addresses the animator by number.
HUD<GameScreenID>::HUD() : AnimationExit_AnimID(engine::StringToHash("AnimationExit")) {}

// Copies the base screen and the hash. The other members start from their defaults, so a copy
// holds no pointers into the source's objects, no listeners and its own alive token until its own
// Awake and RegisterDataPairs run.
HUD<GameScreenID>::HUD(const HUD& o)
    : UIScreen<GameScreenID>(o), AnimationExit_AnimID(o.AnimationExit_AnimID) {}

void HUD<GameScreenID>::Awake() {
    UIScreen<GameScreenID>::Awake();
    auto* go = gameObject();
    auto* root = transform();
    battingControls = go->GetComponentInChildren<BattingControlsUI>(true);
    bowlingControls = go->GetComponentInChildren<BowlingControlsUI>(true);
    scoreStrip = go->GetComponentInChildren<MatchInfoBarUI>(true);
    miniGroundControls = go->GetComponentInChildren<MiniGroundUI>(true);
    skipInningBtn = go->GetComponentInChildren<SkipInningUI>(true);
    joysticPanel = FindChild(root, "JoystickControl");
    miniGround = FindChild(root, "MiniGround");
    freeHitRibbon = FindChild(root, "FreeHitRibbon");
    // RegisterDataPairs may have found the button already, or may look for it later; either order
    // works.
    if (!pauseBtn) pauseBtn = FindChild(root, "Pause");
    ScreenTransition = FindChild(root, "ScreenTransition");
    TapToContinue = FindChild(root, "TapToContinue");
    singlePlayerHUD = FindChild(root, "SinglePlayerHud");
    multiPlayerHUD = FindChild(root, "MultiPlayerHud");
    auto* lead = FindChild(root, "LeadByTrailBy");
    LeadByTrailBy = lead ? lead->GetComponent<engine::Text>() : nullptr;
    // Stays null when the holder is missing, and the arrow click in OnClick then does nothing.
    if (auto* holder = FindChild(root, "LandTbyHolder"))
        _animator = holder->GetComponent<engine::Animator>();
    challengeObjectivesAnimator = AnimatorUnder(FindChild(root, "ObjectiveContent"));
    if (auto* speed = FindChild(root, "BowlerSpeed")) {
        BowlerSpeedAnimator = AnimatorUnder(speed);
        BowlerSpeedTxt = speed->GetComponentInChildren<engine::Text>(true);
    }
    gameRules = engine::FindObjectOfType<GameLogic::GameRules>(true);
    // A session that started before Awake has left its bowler's style here. Afterwards the batting
    // panel follows the bowler through its own match-data listener.
    if (battingControls) battingControls->bowlingStyle = bowlingStyle;

    // Everything starts hidden. This has to come before the SetControls call below, which would
    // otherwise be undone.
    EnableFreeHitRibbon(false);
    EnableJoystick(false);
    EnableScoreStrip(false);
    EnableMiniGround(false);
    EnableBattingControls(false);
    EnableBowlingControls(false);

    // The settings callback may be held by the event after this HUD is gone. An expired token
    // makes it return before it touches any member.
    std::weak_ptr<int> alive = alive_.weak();
    EventAsync(GameSettingsEvent(
        [this, alive](GameSettingsEvent::Pairs& p) {
            if (!alive.expired()) GettingParameters(p);
        },
        {GameSettingType::BowlingControl, GameSettingType::GameMode}));
    Subscribe();
    created_ = true;
    // Picks up a session that started before the panels were found: SetControls could not clear
    // the flag then, so the panels are chosen now.
    if (isSessionStarted) SetControls();
    // The tutorial can also start before Awake, when there was no batting panel whose loft button
    // could be hidden.
    if (isInTutorialState) EnableLoftButton(false);
}

void HUD<GameScreenID>::Subscribe() {
    // Keeps a repeated call from adding the listeners twice, which would handle each event twice.
    if (!subscriptions_.empty()) return;
    subscriptions_.Add(this, &HUD::OnGameSettings);
    subscriptions_.Add(this, &HUD::OnFreeHit);
    subscriptions_.Add(this, &HUD::OnBoundary);
    subscriptions_.Add(this, &HUD::OnWicket);
    subscriptions_.Add(this, &HUD::OnBallCollision);
    subscriptions_.Add(this, &HUD::OnRunButton);
    subscriptions_.Add(this, &HUD::OnCancelRun);
    subscriptions_.Add(this, &HUD::OnAutoSession);
    subscriptions_.Add(this, &HUD::OnFieldingDone);
    subscriptions_.Add(this, &HUD::OnLoftMeter);
}

// Both groups hold listeners bound to this object, so both must be emptied before it goes away.
void HUD<GameScreenID>::Unsubscribe() {
    subscriptions_.Clear();
    pairSubscriptions_.Clear();
}

void HUD<GameScreenID>::OnDestroy() {
    // Runs before the base teardown, so that events raised during it no longer reach these
    // listeners.
    Unsubscribe();
    UIScreen<GameScreenID>::OnDestroy();
}

void HUD<GameScreenID>::RegisterDataPairs() {
    UIScreen<GameScreenID>::RegisterDataPairs();
    // The tutorial listeners added below switch the pause button, so it is looked up here in case
    // Awake has not run yet.
    if (!pauseBtn) pauseBtn = FindChild(transform(), "Pause");
    if (pairSubscriptions_.empty()) {
        pairSubscriptions_.Add(this, &HUD::OnBattingTutorial);
        pairSubscriptions_.Add(this, &HUD::OnBowlingTutorial);
        pairSubscriptions_.Add(this, &HUD::OnGamePlayStateEnter);
        pairSubscriptions_.Add(this, &HUD::OnRunComplete);
        pairSubscriptions_.Add(this, &HUD::OnBowlingVelocity);
        pairSubscriptions_.Add(this, &HUD::OnBallCompleted);
        pairSubscriptions_.Add(this, &HUD::OnDeclare);
    }
    std::weak_ptr<int> alive = alive_.weak();
    AddDataPair(static_cast<int>(InGameDataPairKeys::TeamSessionStarted),
                [this, alive](const std::any& v) {
                    if (!alive.expired()) onTeamSessionStarted(v);
                });
}

void HUD<GameScreenID>::OnEnable() {
    UIScreen<GameScreenID>::OnEnable();
    // Applied again on each enabling, because the tutorial may have begun while this screen was
    // off.
    if (isInTutorialState) DisableDefaultDeviceBackBtnFunctionality();
    EnableSkipInningButton(false);
    // Modes outside the list, such as TestMatch and QuickPlay, leave the holder as it is.
    if (InModes(currentGameMode,
                {GameMode::Exibition, GameMode::Tournament, GameMode::LiveChallenges,
                 GameMode::CareerMode, GameMode::RealTimeMultiplayer, GameMode::ContestRealTime}))
        Show(FindChild(transform(), "LandTbyHolder"), false);
}

void HUD<GameScreenID>::OnClick(engine::Button* button) {
    UIScreen<GameScreenID>::OnClick(button);
    // A null button, or one without an object, gives an empty name and matches nothing below.
    const std::string name = button && button->gameObject() ? button->gameObject()->name : "";
    if (name == "ArrowImage" && _animator)
        _animator->SetBool(AnimationExit_AnimID, !_animator->GetBool(AnimationExit_AnimID));
}

void HUD<GameScreenID>::SubScreenEventListner(UISubScreenEvent& e) {
    UIScreen<GameScreenID>::SubScreenEventListner(e);
    // The flag defaults to false, so sub-states that arrive before the first team session are
    // handled by BowlingHUD.
    if (isUserBatting)
        BattingHUD(e);
    else
        BowlingHUD(e);
}

// Returns the parent of the text object, so that hiding it takes the whole panel and not just the
// words. A gap in the chain gives null, which Show ignores.
engine::GameObject* HUD<GameScreenID>::LeadTrailPanel() const {
    return LeadByTrailBy && LeadByTrailBy->gameObject()
               ? LeadByTrailBy->gameObject()->parentObject()
               : nullptr;
}

// Serves both the first read from Awake and later writes through OnGameSettings. Pairs may come in
// any order or alone, and other keys are passed over.
void HUD<GameScreenID>::GettingParameters(const GameSettingsEvent::Pairs& pairs) {
    for (const auto& p : pairs) {
        if (p.key == GameSettingType::GameMode) {
            currentGameMode = static_cast<GameMode>(p.val);
            const bool multi = CricketUtils::IsMultiplayerMode(currentGameMode);
            if (multi) DisableDefaultDeviceBackBtnFunctionality();
            if (currentGameMode == GameMode::TestMatch) {
                std::weak_ptr<int> alive = alive_.weak();
                // The request is built once and kept. onTeamSessionStarted and
                // OnGamePlayStateEnter raise it again whenever the scores may have changed, and
                // skip it while the pointer is empty.
                testTeamScoreEvent = std::make_shared<GetTestTeamScoresEvent>(
                    [this, alive](bool canDeclare, int a, int b, int innings) {
                        if (!alive.expired()) OnTestTeamScores(canDeclare, a, b, innings);
                    });
            } else {
                Show(LeadTrailPanel(), false);
            }
            Show(multiPlayerHUD, multi);
            Show(singlePlayerHUD, !multi);
        } else if (p.key == GameSettingType::BowlingControl) {
            // A number that is not a valid input type leaves the current one in place.
            inputTypeBowling = FromInt<InputControlsType>(p.val).value_or(inputTypeBowling);
        }
    }
}

void HUD<GameScreenID>::OnGameSettings(GameSettingsEvent& e) {
    // Reads and writes travel on the same event type; a read, such as the one Awake raises,
    // carries no new value to apply.
    if (e.IsGetEvent() || !e.KeyPairs()) return;
    GettingParameters(*e.KeyPairs());
}

void HUD<GameScreenID>::onTeamSessionStarted(const std::any& value) {
    // The pointer form of any_cast gives null for a value of another type instead of throwing. The
    // shared pointer inside can be empty too, hence the second test.
    auto* started = std::any_cast<std::shared_ptr<OnTeamSessionStartedEvent>>(&value);
    if (!started || !*started) return;
    const auto& e = **started;
    isUserBatting = e.isUserTeamBatting;
    isMultiplayer = e.isMultiplayer;
    if (e.matchData) {
        BattingTeamShortName = e.matchData->battingTeamShortName;
        if (e.matchData->activeBowlerInfo && e.matchData->activeBowlerInfo->playerData)
            bowlingStyle = e.matchData->activeBowlerInfo->playerData->GetBowlingStyle();
    }
    // Must follow the assignments above: OnTestTeamScores builds its line from isUserBatting and
    // BattingTeamShortName.
    if (testTeamScoreEvent) EventSync(testTeamScoreEvent);
    EnableFreeHitRibbon(false);
    isSessionStarted = true;
    SetControls();
}

// Shows exactly one of the two control panels, chosen by the side the user is on.
void HUD<GameScreenID>::SetControls() {
    EnableMiniGround(true);
    EnableBattingControls(isUserBatting);
    EnableBowlingControls(!isUserBatting);
    // Without both panels the flag stays set, and Awake repeats this call once it has looked them
    // up.
    if (battingControls && bowlingControls) isSessionStarted = false;
}

// Decides when the skip button may be shown. Hiding it does not go through this test, so it can be
// taken away in any mode.
bool HUD<GameScreenID>::CheckForSkipCondition() const {
    return InModes(currentGameMode, {GameMode::Exibition, GameMode::QuickPlay, GameMode::Tournament,
                                     GameMode::TestMatch}) &&
           !isInTutorialState;
}

void HUD<GameScreenID>::EnableScoreStrip(bool v) {
    if (scoreStrip) scoreStrip->gameObject()->SetActive(v);
}
void HUD<GameScreenID>::EnableMiniGround(bool v) {
    if (miniGroundControls) miniGroundControls->gameObject()->SetActive(v);
}
void HUD<GameScreenID>::EnableBattingControls(bool v) {
    if (battingControls) battingControls->gameObject()->SetActive(v);
}
void HUD<GameScreenID>::EnableBowlingControls(bool v) {
    if (bowlingControls) bowlingControls->gameObject()->SetActive(v);
}
void HUD<GameScreenID>::EnableSkipInningButton(bool v) {
    if (skipInningBtn) skipInningBtn->gameObject()->SetActive(v);
}
void HUD<GameScreenID>::EnableRunButton(bool v) {
    if (battingControls) battingControls->EnableRunButton(v);
}
void HUD<GameScreenID>::EnableLoftButton(bool v) {
    if (battingControls) battingControls->EnableLoftButton(v);
}
void HUD<GameScreenID>::CloseObjectivesUI() {
    if (challengeObjectivesAnimator) challengeObjectivesAnimator->SetBool("IsOpen", false);
}

void HUD<GameScreenID>::BattingHUD(const UISubScreenEvent& e) {
    // Sub-state numbers are meaningful here only under the GamePlay main state; events for other
    // main states are dropped.
    if (e.mainState != static_cast<int>(InGameStateType::GamePlay)) return;
    EnableScoreStrip(true);
    // The field is not the user's to set while batting, so the mini ground is locked again at each
    // sub-state.
    if (miniGroundControls) miniGroundControls->DisableMiniMapClick();
    switch (static_cast<GamePlayStateType>(e.subState)) {
        case GamePlayStateType::MarkerPlacement:
            EnableRunButton(false);
            if (battingControls) battingControls->EnableCancelRunButton(false);
            // During the tutorial the loft button is left to OnBattingTutorial, which shows it at
            // its own step.
            if (!isInTutorialState) EnableLoftButton(true);
            break;
        case GamePlayStateType::TapToContinue:
            Show(TapToContinue, true);
            if (CheckForSkipCondition()) EnableSkipInningButton(true);
            break;
        case GamePlayStateType::BowlerRun:
            EnableSkipInningButton(false);
            Show(TapToContinue, false);
            CloseObjectivesUI();
            break;
        case GamePlayStateType::Fielding:
            // In multiplayer this step hides the run button instead of offering it.
            EnableRunButton(!isMultiplayer);
            EnableLoftButton(false);
            if (battingControls) battingControls->EnableFrontFootButton(false);
            if (CheckForSkipCondition()) EnableSkipInningButton(true);
            CloseObjectivesUI();
            break;
        default:
            // The arrow has no member of its own and is looked up by name each time; only these
            // four modes hide it here.
            if (InModes(currentGameMode, {GameMode::Exibition, GameMode::Tournament,
                                          GameMode::LiveChallenges, GameMode::CareerMode}))
                Show(FindChild(transform(), "ArrowImage"), false);
            break;
    }
}

void HUD<GameScreenID>::BowlingHUD(const UISubScreenEvent& e) {
    if (e.mainState != static_cast<int>(InGameStateType::GamePlay)) return;
    EnableScoreStrip(true);
    auto* b = bowlingControls;
    switch (static_cast<GamePlayStateType>(e.subState)) {
        case GamePlayStateType::MarkerPlacement:
            // Without a bowling panel the whole step is left out, the joystick and mini ground
            // included.
            if (!b) break;
            if (CheckForSkipCondition()) EnableSkipInningButton(true);
            b->enableBowlingSideSelectionInteraction(true);
            b->showBowlingSideSelectionBtns(true);
            b->EnableSpeedControl(true);
            // The swing meter is shown for tap input alone; with any other input type it is
            // hidden.
            b->EnableSwingControl(inputTypeBowling == InputControlsType::Tap);
            EnableJoystick(true);
            if (miniGroundControls) miniGroundControls->EnableMiniMapClick();
            break;
        case GamePlayStateType::SwingDirection:
            if (!b) break;
            // Speed and swing share one state inside the panel, so one meter runs at a time. The
            // swing then sweeps between 0 and 1, starting at 1 and moving down; the first argument
            // is not read.
            b->DeActivateSpeedControl();
            b->ActivateSwingDirectionControl(1, 0, 1);
            break;
        case GamePlayStateType::TapToContinue:
            if (!b) break;
            // The stop value 0 is raised to 0.05 by the panel, which Update there treats as no
            // early stop, so the speed meter climbs to 1 before it turns.
            b->ActivateSpeedControl(1, 0);
            EnableJoystick(false);
            b->enableBowlingSideSelectionInteraction(false);
            b->showBowlingSideSelectionBtns(false);
            break;
        case GamePlayStateType::BowlerRun:
            EnableSkipInningButton(false);
            CloseObjectivesUI();
            if (b) {
                b->enableBowlingSideSelectionInteraction(false);
                b->showBowlingSideSelectionBtns(false);
            }
            break;
        case GamePlayStateType::Fielding:
            if (b) {
                b->EnableSpeedControl(false);
                b->EnableSwingControl(false);
            }
            break;
        default:
            break;
    }
}

void HUD<GameScreenID>::OnTestTeamScores(bool, int teamA, int teamB, int inningsCount) {
    // PreviousSessionCount starts at -1, so the first answer, even for count 0, counts as a change
    // and sets the panel's visibility. At count 0 there is nothing to compare, and the panel is
    // hidden.
    if (inningsCount != PreviousSessionCount) {
        PreviousSessionCount = inningsCount;
        if (inningsCount == 0) {
            Show(LeadTrailPanel(), false);
            return;
        }
        Show(LeadTrailPanel(), true);
    } else if (inningsCount == 0) {
        return;
    }
    // teamA is used as the user's side. After the swap tb is the batting side's total and tf the
    // fielding side's.
    const int tb = isUserBatting ? teamA : teamB;
    const int tf = isUserBatting ? teamB : teamA;
    std::string text = BattingTeamShortName;
    // With 250 against 200 the line reads "LEAD BY 50 RUNS". With 200 against 250 it reads "TRAIL
    // BY 50 RUNS", but at count 3 it reads "NEEDS 51 RUNS TO WIN", since drawing level does not
    // win.
    if (tb > tf)
        text += " LEAD BY " + std::to_string(tb - tf) + " RUNS";
    else if (inningsCount == 3)
        text += " NEEDS " + std::to_string(tf - tb + 1) + " RUNS TO WIN";
    else
        text += " TRAIL BY " + std::to_string(tf - tb) + " RUNS";
    if (LeadByTrailBy) LeadByTrailBy->SetText(text);
}

void HUD<GameScreenID>::OnGamePlayStateEnter(GamePlayStateEnter&) {
    // The match set-up loads the UI before it builds the rules component.
    if (!gameRules) gameRules = engine::FindObjectOfType<GameLogic::GameRules>(true);
    // The free-hit ribbon goes only when the ball data says Valid. Any other ball type, or missing
    // data, leaves it up, so the free hit carries over.
    if (gameRules && gameRules->ballData && gameRules->ballData->ballType == BallType::Valid)
        EnableFreeHitRibbon(false);
    if (scoreStrip) scoreStrip->updateInformation();
    // Lifts the block that a boundary, a wicket or a hit on the stumps put on the run button.
    runButtonVisibility = false;
    if (testTeamScoreEvent) EventSync(testTeamScoreEvent);
    // Takes back the front-foot mode that the batting panel switches on when its button is
    // pressed.
    EventAsync(FrontFootModeEvent(false));
}

void HUD<GameScreenID>::OnFreeHit(FreeHitEvent&) { EnableFreeHitRibbon(true); }

void HUD<GameScreenID>::OnBoundary(Ball::BallCrossedBoundary&) {
    // Despite the name, true means the button is withheld: OnRunComplete reads it as a block, so a
    // run finishing after the boundary cannot bring the button back.
    runButtonVisibility = true;
    EnableRunButton(false);
    EnableSkipInningButton(false);
}

void HUD<GameScreenID>::OnWicket(WicketFallEvent&) {
    runButtonVisibility = true;
    EnableRunButton(false);
    EnableLoftButton(false);
    EnableSkipInningButton(false);
}

void HUD<GameScreenID>::OnBallCollision(BallCollisionEvent& e) {
    // Other collisions leave the run button alone.
    if (e.ballState != BallState::StumpCollision) return;
    runButtonVisibility = true;
    EnableRunButton(false);
}

void HUD<GameScreenID>::OnRunComplete(BatsmanRunCompleteEvent& e) {
    if (isMultiplayer || !isUserBatting) return;
    // The block wins over the event: enableRun is followed only while no boundary, wicket or stump
    // hit has ended the running.
    if (runButtonVisibility)
        EnableRunButton(false);
    else
        EnableRunButton(e.enableRun);
}

// Hidden as soon as a run is called; OnRunComplete may offer it again for the next one.
void HUD<GameScreenID>::OnRunButton(RunButtonEvent&) { EnableRunButton(false); }

void HUD<GameScreenID>::OnCancelRun(CancelRunEvent& e) {
    if (battingControls) battingControls->EnableCancelRunButton(e.isEnable && !isMultiplayer);
}

void HUD<GameScreenID>::OnFieldingDone(FieldingDoneEvent& e) {
    // A fake fielding event does not end the chance to run.
    if (!e.isFake && isUserBatting) EnableRunButton(false);
}

void HUD<GameScreenID>::OnLoftMeter(LoftMeterValueEvent& e) {
    if (isInTutorialState || !isUserBatting || !battingControls) return;
    // Loft unlocks at 0.99 rather than 1, so a meter that stops just short through rounding still
    // counts as full.
    battingControls->SetLoftMeter(e.meter, e.meter >= 0.99f);
}

void HUD<GameScreenID>::OnAutoSession(AutoSession::StartAutoSessionEvent&) {
    Show(TapToContinue, false);
}

void HUD<GameScreenID>::OnDeclare(DeclareCurrentInnings&) { Show(TapToContinue, false); }

void HUD<GameScreenID>::OnBallCompleted(BallCompleted&) {
    if (!ScreenTransition) return;
    // Switching off first makes the next call a real change even if the flash from the previous
    // ball is still up. It is hidden again after 0.3 seconds.
    ScreenTransition->SetActive(false);
    ScreenTransition->SetActive(true);
    std::weak_ptr<int> alive = alive_.weak();
    Invoke("DisableScreenTransaction", 0.3f, [this, alive] {
        if (!alive.expired()) DisableScreenTransaction();
    });
}

void HUD<GameScreenID>::OnBowlingVelocity(Ball::BowlingVelocityEvent& e) {
    if (!BowlerSpeedAnimator) return;
    if (BowlerSpeedTxt) {
        char buf[32];
        // Two decimals, so 142.5 is shown as "142.50 Kmph". snprintf cuts the text to the buffer
        // instead of writing past it.
        std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(e.kmph));
        BowlerSpeedTxt->SetText(std::string(buf) + " Kmph");
    }
    BowlerSpeedAnimator->Play("BowlerSpeed", 0);
}

void HUD<GameScreenID>::OnBattingTutorial(BattingTutorialStateEvent& e) {
    switch (e.state) {
        case BattingTutorialState::START:
            EnablePauseButton(false);
            EnableLoftButton(false);
            // From here CheckForSkipCondition refuses the skip button, so the call below only has
            // to remove one that is already showing.
            isInTutorialState = true;
            EnableSkipInningButton(false);
            break;
        case BattingTutorialState::COMPLETED:
            EnablePauseButton(true);
            // Ending the tutorial gives the device back button back, except in multiplayer, where
            // it stays off as GettingParameters set it.
            if (CricketUtils::IsMultiplayerMode(currentGameMode))
                DisableDefaultDeviceBackBtnFunctionality();
            else
                ReEnableDefaultDeviceBackBtnFunctionality();
            EnableLoftButton(true);
            isInTutorialState = false;
            break;
        case BattingTutorialState::SHOW_LOFT_HINT:
            EnableLoftButton(true);
            break;
        default:
            break;
    }
}

// Follows the same bracket as the batting tutorial but leaves the loft button alone, as that
// belongs to the batting panel.
void HUD<GameScreenID>::OnBowlingTutorial(BowlingTutorialStateEvent& e) {
    switch (e.state) {
        case BowlingTutorialState::START:
            EnablePauseButton(false);
            isInTutorialState = true;
            EnableSkipInningButton(false);
            break;
        case BowlingTutorialState::COMPLETED:
            EnablePauseButton(true);
            if (CricketUtils::IsMultiplayerMode(currentGameMode))
                DisableDefaultDeviceBackBtnFunctionality();
            else
                ReEnableDefaultDeviceBackBtnFunctionality();
            isInTutorialState = false;
            break;
        default:
            break;
    }
}

}  // namespace Presentation

namespace Pavilo {

void HUD::Awake() {
    // The base goes first: it reads the stored settings and adds the OnGameSettings listener, so
    // the write below comes after that read and can reach inputTypeBowling through the listener.
    Presentation::HUD<GameScreenID>::Awake();
    // Tap bowling for this match only: the player's stored choice stays as it is.
    auto write = std::make_shared<GameSettingsEvent>(GameSettingsEvent::Pairs{
        {GameSettingType::BowlingControl, static_cast<int>(InputControlsType::Tap)}});
    write->matchOnly = true;
    EventSync(write);
}

}  // namespace Pavilo
}  // namespace cricket
