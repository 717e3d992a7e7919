/*
 * Turns match events, input and network packets into calls on a batting and a bowling side, and
 * into step changes on the owning gameplay state. OnTeamSessionStarted records who bats and
 * whether the match is networked, then builds both sides; until it has run they are null, so users
 * of the sides test them first. One group of listeners lasts from construction to destruction, the
 * other from OnStateEnter to OnStateExit. OnSubStateChanged starts the opponent's action for a
 * step, and OnStateUpdate delivers a held bowling packet and times the mid-pitch pause.
 */
#include "game/match/states/SwitchingController.h"

#include <string>

#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/base/EventManager.h"
#include "game/content/PlayerData.h"
#include "game/core/EventUtils.h"
#include "game/core/GameManager.h"
#include "game/core/TimeScaleStack.h"
#include "game/events/ProfileEvents.h"
#include "game/match/innings/MatchRecords.h"
#include "game/match/innings/PlayerSession.h"
#include "game/match/states/GamePlayGameState.h"
#include "game/match/states/InGameSettings.h"
#include "game/match/states/MatchAbandon.h"
#include "game/simulation/AdaptiveAI.h"

namespace cricket::GameLogic {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;
using namespace GameEvents::NetworkEvents;
using Step = GamePlayStateType;

namespace {
// Any link of the chain may be null, and then the result is None. ApplyStyles reads None as "not
// known" and keeps the style it already has.
BattingStyle BatsmanStyle(const MatchDataAfterBallCompleteEvent& e) {
    if (e.matchData && e.matchData->activeBatsmanInfo && e.matchData->activeBatsmanInfo->playerData)
        return e.matchData->activeBatsmanInfo->playerData->GetBattingStyle();
    return BattingStyle::None;
}
// Same null handling as BatsmanStyle, for the active bowler.
BowlingStyle BowlerStyle(const MatchDataAfterBallCompleteEvent& e) {
    if (e.matchData && e.matchData->activeBowlerInfo && e.matchData->activeBowlerInfo->playerData)
        return e.matchData->activeBowlerInfo->playerData->GetBowlingStyle();
    return BowlingStyle::None;
}
}  // namespace

// Initialize creates inGameSettingEvent, which OnStateEnter dereferences without a check, so it
// has to run before the state can be entered.
SwitchingController::SwitchingController(GamePlayGameState& owner) : gamePlayGameState(owner) {
    Initialize();
    adaptiveAI = std::make_unique<AdaptiveAI>();
}

// The controller may be destroyed in the middle of a delivery or of the wait for a packet. The
// delivery listeners go first, then the WaitForPeer hold is popped, because otherwise the game
// would stay at time scale 0 with nobody left to release it.
SwitchingController::~SwitchingController() {
    OnStateExit();
    if (pausedForPacket_) TimeScaleStack::Pop(TimeScaleOwner::WaitForPeer);
    subscriptions_.Clear();
}

// Registers the listeners that must hear events between deliveries too, such as the innings start,
// packets and the striker's transform. Listeners that matter during a delivery are added in
// OnStateEnter instead.
void SwitchingController::Initialize() {
    inGameSettingEvent = std::make_shared<InGameSettingsEvent>(InGameSettingsEvent::Pairs{
        {InGameSettingType::BowlingSpin, 0}, {InGameSettingType::BowlingSpeed, 0}});
    engine::Debug::Log("<color=blue> Switching Controll Started </color>");
    subscriptions_.Add(this, &SwitchingController::OnTeamSessionStarted);
    subscriptions_.Add(this, &SwitchingController::OnInGameSettings);
    subscriptions_.Add(this, &SwitchingController::OnMatchData);
    subscriptions_.Add(this, &SwitchingController::OnBattingTutorial);
    subscriptions_.Add(this, &SwitchingController::OnBowlingTutorial);
    subscriptions_.Add(this, &SwitchingController::OnReceivePacket);
    subscriptions_.Add(this, &SwitchingController::OnOverCompleted);
    subscriptions_.Add(this, &SwitchingController::OnBatsmanTransform);
    subscriptions_.Add(this, &SwitchingController::OnLoftMeter);
    subscriptions_.Add(this, &SwitchingController::OnSkillUpdate);
}

// Prepares a new delivery: it adds the delivery listeners and clears what the last ball left
// behind. shotType is not reset, so a loft choice carries over to the next ball until the setting
// changes.
void SwitchingController::OnStateEnter() {
    stateSubscriptions_.Add(this, &SwitchingController::OnMarkerPlacement);
    stateSubscriptions_.Add(this, &SwitchingController::OnBallPrediction);
    stateSubscriptions_.Add(this, &SwitchingController::OnSwipe);
    stateSubscriptions_.Add(this, &SwitchingController::OnTap);
    stateSubscriptions_.Add(this, &SwitchingController::OnBattingParamSet);
    stateSubscriptions_.Add(this, &SwitchingController::OnBallCollision);
    stateSubscriptions_.Add(this, &SwitchingController::OnDrag);
    stateSubscriptions_.Add(this, &SwitchingController::OnBallCrossedWicket);
    stateSubscriptions_.Add(this, &SwitchingController::OnBallCrossesMidPitch);
    stateSubscriptions_.Add(this, &SwitchingController::OnAutoBowling);
    stateSubscriptions_.Add(this, &SwitchingController::OnMatchCompleted);
    stateSubscriptions_.Add(this, &SwitchingController::OnBallCompleted);
    // Remembers that there is something to remove, so that OnStateExit can run a second time from
    // the destructor without effect.
    stepListeners_ = true;
    battingSwipeDone = false;
    // Spin and speed go back to 0 and are announced through the one shared event object. This
    // controller listens to that event type as well, but OnInGameSettings acts on BowlerSide and
    // ShotType alone, so the reset does not touch its own state.
    for (auto& p : *inGameSettingEvent->KeyPairs()) p.val = 0;
    EventSync(inGameSettingEvent);
    if (batting_System) batting_System->Reset();
    if (bowling_System) bowling_System->Reset();
    // The remote shot is awaited anew for each delivery. Left true, this flag would keep
    // OnBallCrossesMidPitch from pausing for the next ball.
    isBattingPacketRecieved = false;
    packetWaitElapsed = 0.0f;
}

void SwitchingController::OnStateExit() {
    if (!stepListeners_) return;
    stepListeners_ = false;
    stateSubscriptions_.Clear();
}

// Updates both sides first, then hands over a bowling packet that came too early, then advances
// the timeout of a running wait.
void SwitchingController::OnStateUpdate() {
    if (batting_System) batting_System->Update();
    if (bowling_System) bowling_System->Update();
    // A packet kept by OnReceivePacket is used on the first update that finds the owner at
    // MarkerPlacement. No step change is needed here, since that step is already the current one.
    if (isMultiplayer && isUserBatting && bowlingPktHolder &&
        gamePlayGameState.currentState == Step::MarkerPlacement) {
        // The packet leaves the holder before it is processed, so it is handed over once and a
        // packet arriving meanwhile finds the holder free.
        auto held = std::move(bowlingPktHolder);
        bowlingPktHolder.reset();
        if (bowling_System) bowling_System->ProcessRemotePacket(*held);
    }
    // The mid-pitch wait runs on unscaled time: the game is paused while it lasts.
    if (pausedForPacket_) {
        packetWaitElapsed += engine::Time::unscaledDeltaTime;
        if (packetWaitElapsed > gamePlayGameState.battingPacketWaitTimeout) {
            // The wait is ended before the match is abandoned: this pops the time scale hold and
            // clears pausedForPacket_, so the next update does not enter this block and abandon
            // again.
            PauseForBattingPacket(false);
            AbandonMatch(gamePlayGameState.host(), "no batting packet from the opponent");
        }
    }
}

// Starts whatever the opponent has to do at the new step. The user's own part comes through the
// input handlers. Steps without a case need no action here.
void SwitchingController::OnSubStateChanged(GamePlayStateType step) {
    currentState = step;
    switch (step) {
        case Step::MarkerPlacement:
            // Without a bowling side there is nothing to place a marker with, and the tutorial
            // hint is left out as well.
            if (!bowling_System) break;
            if (isUserBatting) {
                // The marker is placed with regard to the batsman's handedness, and a right-hander
                // is assumed while there is no batting side.
                const BattingStyle style =
                    batting_System ? batting_System->battingStyle : BattingStyle::RightHand;
                // Every networked opponent takes this path. isBotOpponent is not consulted here;
                // the side was told about a bot through EnableBot.
                if (isMultiplayer)
                    bowling_System->AskBotToBowling(style);
                else
                    bowling_System->Ask_AI_To_PlaceMarker(style);
            } else if (!isMultiplayer &&
                       bowlingTutorialState ==
                           BowlingTutorialState::WAITING_FOR_ROUND_THE_WICKET_HINT) {
                // OnBowlingTutorial hears this event too and stores the new state, so the
                // condition above fails at the next marker step and the hint is not raised again.
                EventSync(
                    BowlingTutorialStateEvent(BowlingTutorialState::SHOW_ROUND_THE_WICKET_HINT));
            }
            break;
        // The computer may change its field while the user, batting, has yet to tap for the next
        // ball.
        case Step::TapToContinue:
            if (isUserBatting && bowling_System) bowling_System->Ask_AI_To_ChangeFielding();
            break;
        case Step::Bowling:
            // In a networked match the delivery comes from the remote bowler's packet, so the
            // computer bowls in solo play alone. It is told whether the batting tutorial is still
            // running.
            if (isUserBatting && !isMultiplayer && bowling_System)
                bowling_System->Ask_AI_To_Bowl(BattingTutorialRunning());
            break;
        case Step::BattingReady:
            // Uses the marker position last stored by OnMarkerPlacement. The solo counterpart,
            // Ask_AI_To_Bat, waits for the contact data in OnBattingParamSet.
            if (!isUserBatting && isMultiplayer && batting_System)
                batting_System->AskBotToBat(adaptiveAI.get(), markerPosition);
            break;
        default:
            break;
    }
}

void SwitchingController::SendBowlingPacket() {
    if (bowling_System) bowling_System->RaiseBowlingPacket();
}

// Starts or ends the wait for the remote shot. Ending is also the way to record that the shot has
// arrived, so it is called for a packet even when no pause is running. Example: a packet that
// lands before mid-pitch just sets isBattingPacketRecieved, and the ball then crosses without
// stopping; one that lands two seconds after the crossing pops the hold as well.
void SwitchingController::PauseForBattingPacket(bool isPaused) {
    // The event object exists in networked matches alone, which makes both directions a no-op in
    // solo play.
    if (!waitingPackEvent) return;
    if (isPaused) {
        // A repeated request must not push a second hold or restart the timeout.
        if (pausedForPacket_) return;
        pausedForPacket_ = true;
        packetWaitElapsed = 0.0f;
        // An owner of its own: the user's pause and resume cannot end this wait.
        TimeScaleStack::Push(TimeScaleOwner::WaitForPeer, 0.0f);
        waitingPackEvent->showPanel = true;
        EventSync(waitingPackEvent);
    } else {
        // Popped only if this controller pushed it, so pushes and pops stay paired.
        if (pausedForPacket_) TimeScaleStack::Pop(TimeScaleOwner::WaitForPeer);
        pausedForPacket_ = false;
        waitingPackEvent->showPanel = false;
        EventAsync(waitingPackEvent);
        // Also set when the wait timed out, which keeps this delivery from being paused a second
        // time.
        isBattingPacketRecieved = true;
    }
}

// ---- Whole-match listeners ------------------------------------------------------------------

void SwitchingController::OnTeamSessionStarted(OnTeamSessionStartedEvent& e) {
    ++sessionCount;
    isMultiplayer = e.isMultiplayer;
    isUserBatting = e.isUserTeamBatting;
    // Assigning replaces the sides of the previous innings and destroys them, so pointers obtained
    // from battingSystem() or bowlingSystem() do not survive an innings change.
    batting_System = SideSystemsFactory::Batting()(gamePlayGameState);
    bowling_System = SideSystemsFactory::Bowling()();
    // The striker and his skill announced before this innings' batting side was made (the
    // skill controller may hear the innings start first).
    if (batsmanTransform) batting_System->SetBatsmanTransform(batsmanTransform);
    if (batsmanSkill_) batting_System->SetSkill(*batsmanSkill_);
    // A bowling packet held over from the previous innings must not be played in this one.
    bowlingPktHolder.reset();
    // Assumed human until the social details say otherwise.
    isBotOpponent = false;
    if (isMultiplayer) {
        waitingPackEvent = std::make_shared<UI::WaitingForPacketEvent>("", false);
        batting_System->EnableMultiplayerMode(isUserBatting);
        bowling_System->EnableMultiplayerMode(isUserBatting);
        if (batsmanTransform) batting_System->SetBatsmanPosition(StrikerX());
    } else {
        // Dropping the event switches off PauseForBattingPacket for a solo match.
        waitingPackEvent.reset();
        if (isUserBatting) {
            // A stored value other than "true" puts the tutorial at START, which
            // BattingTutorialRunning counts as running. With no key at all, the first steps are
            // announced as well and the state goes straight to waiting for the position hint.
            if (engine::Prefs::HasKey("BattingTutorialCompleted")) {
                battingTutorialState =
                    engine::Prefs::GetString("BattingTutorialCompleted") == "true"
                        ? BattingTutorialState::COMPLETED
                        : BattingTutorialState::START;
            } else {
                EventAsync(BattingTutorialStateEvent(BattingTutorialState::START));
                EventAsync(
                    BattingTutorialStateEvent(BattingTutorialState::WAITING_FOR_POSITION_HINT));
                // Set at once rather than when the queued event comes back. OnBattingTutorial then
                // finds an equal step and ignores it.
                battingTutorialState = BattingTutorialState::WAITING_FOR_POSITION_HINT;
            }
        } else {
            // Same choice as for batting, with the bowling key. The difference lies in
            // OnBowlingTutorial, which adopts any step it hears and has no forward-only check, so
            // START has to be sent before the waiting step.
            if (engine::Prefs::HasKey("BowlingTutorialCompleted")) {
                bowlingTutorialState =
                    engine::Prefs::GetString("BowlingTutorialCompleted") == "true"
                        ? BowlingTutorialState::COMPLETED
                        : BowlingTutorialState::START;
            } else {
                EventAsync(BowlingTutorialStateEvent(BowlingTutorialState::START));
                EventAsync(BowlingTutorialStateEvent(
                    BowlingTutorialState::WAITING_FOR_ROUND_THE_WICKET_HINT));
                bowlingTutorialState = BowlingTutorialState::WAITING_FOR_ROUND_THE_WICKET_HINT;
            }
        }
    }
    // Asked for after the sides are built, because the answer may switch one of them to a bot.
    if (isMultiplayer) {
        EventAsync(std::make_shared<MySocialDetailsEvent>(
            [this](std::shared_ptr<SocialUserDetails> details) {
                // Without details there is no batId to send, so neither the ready packet nor the
                // bot setup happens.
                if (!details) return;
                EventSync(
                    SendNetworkPacketEvent(std::make_shared<ReadyToPlayPacket>(details->batId)));
                // The bot takes the side the user does not play: bowling while the user bats,
                // batting while the user bowls.
                if (details->isOpponentBot) {
                    isBotOpponent = true;
                    if (isUserBatting && bowling_System)
                        bowling_System->EnableBot();
                    else if (!isUserBatting && batting_System)
                        batting_System->EnableBot();
                }
            }));
    }
    ApplyStyles(e);
}

// Copies the active players' styles into the sides. It needs the sides to exist, and an unknown
// style leaves the earlier one in place, so incomplete match data cannot wipe a valid style.
void SwitchingController::ApplyStyles(const MatchDataAfterBallCompleteEvent& e) {
    if (bowling_System) {
        const BowlingStyle s = BowlerStyle(e);
        if (s != BowlingStyle::None) bowling_System->bowlingStyle = s;
    }
    if (batting_System) {
        const BattingStyle s = BatsmanStyle(e);
        if (s != BattingStyle::None) batting_System->battingStyle = s;
    }
}

// The active batsman or bowler can differ after a ball, so the styles are read again from the new
// data.
void SwitchingController::OnMatchData(MatchDataAfterBallCompleteEvent& e) { ApplyStyles(e); }

// One event may carry several settings, and keys other than the two below are skipped. A null list
// is ignored.
void SwitchingController::OnInGameSettings(InGameSettingsEvent& e) {
    if (!e.KeyPairs()) return;
    for (const auto& p : *e.KeyPairs()) {
        if (p.key == InGameSettingType::BowlerSide) {
            // The bowler side button counts as a tutorial answer only while its hint is showing;
            // at other times it is an ordinary setting.
            if (bowlingTutorialState == BowlingTutorialState::SHOW_ROUND_THE_WICKET_HINT)
                EventAsync(
                    BowlingTutorialStateEvent(BowlingTutorialState::ROUND_THE_WICKET_HINT_CLICKED));
        } else if (p.key == InGameSettingType::ShotType) {
            // The queued step comes back to OnBattingTutorial, which releases the tutorial's time
            // scale hold and moves on to the timing hint.
            if (battingTutorialState == BattingTutorialState::SHOW_LOFT_HINT)
                EventAsync(BattingTutorialStateEvent(BattingTutorialState::LOFT_HINT_BTN_CLICKED));
            // Any value other than LOFT selects GROUNDED.
            shotType = p.val == ToInt(ShotType::LOFT) ? ShotType::LOFT : ShotType::GROUNDED;
        }
    }
}

void SwitchingController::OnBattingTutorial(BattingTutorialStateEvent& e) {
    // Tutorial steps only go forward: a step heard again (the hints and this controller may
    // both announce it) changes nothing and queues nothing.
    if (ToInt(e.state) <= ToInt(battingTutorialState)) return;
    // Stored before anything is sent, so that a nested event for the same step meets the check
    // above and returns.
    battingTutorialState = e.state;
    if (e.state == BattingTutorialState::BATSMNA_POSITION_CONTINUE_BTN_CLICKED) {
        TimeScaleStack::Pop(TimeScaleOwner::Tutorial);
        // The follow-up step is stored before EventSync because this handler hears its own event.
        // An equal step is ignored, which stops the handler from running the step twice.
        battingTutorialState = BattingTutorialState::WAITING_FOR_LOFT_HINT;
        EventSync(BattingTutorialStateEvent(BattingTutorialState::WAITING_FOR_LOFT_HINT));
    } else if (e.state == BattingTutorialState::LOFT_HINT_BTN_CLICKED) {
        TimeScaleStack::Pop(TimeScaleOwner::Tutorial);
        battingTutorialState = BattingTutorialState::WAITING_FOR_TIMING_HINT;
        EventSync(BattingTutorialStateEvent(BattingTutorialState::WAITING_FOR_TIMING_HINT));
    }
}

void SwitchingController::OnBowlingTutorial(BowlingTutorialStateEvent& e) {
    bowlingTutorialState = e.state;
}

// In this switch, return means the packet was dealt with or is of no interest here, while break
// means its type tag did not match its class and leads to the error log at the end.
void SwitchingController::OnReceivePacket(ReceiveEvent& e) {
    if (!isMultiplayer || !e.packet) return;
    switch (e.packet->packetType) {
        case PacketType::BattingInfo: {
            auto p = std::dynamic_pointer_cast<BattingInfoPacket>(e.packet);
            if (!p) break;
            battingInfoPacket = p;
            if (!isUserBatting) {
                // The wait ends before the shot is handed over, so the batting side works with the
                // WaitForPeer hold already gone and the packet marked as received.
                PauseForBattingPacket(false);
                engine::Debug::Log("Current State : " +
                                   std::string(ToString(gamePlayGameState.currentState)));
                if (batting_System) batting_System->Process_Multiplayer_To_Bat(*p);
            }
            return;
        }
        case PacketType::BowlingInfo: {
            auto p = std::dynamic_pointer_cast<BowlingInfoPacket>(e.packet);
            if (!p) break;
            bowlingInfoPacket = p;
            if (isUserBatting) {
                engine::Debug::Log("Current State : " +
                                   std::string(ToString(gamePlayGameState.currentState)));
                // A remote delivery can be applied only while the marker is being placed. At any
                // other step it is kept for OnStateUpdate.
                if (gamePlayGameState.currentState == Step::MarkerPlacement) {
                    // The packet just received supersedes an older one still on hold.
                    bowlingPktHolder.reset();
                    ProcessBowlingPacket(*p);
                } else {
                    // There is room for one packet, so a later early packet replaces this one.
                    bowlingPktHolder = p;
                    engine::Debug::LogError("Packet Reached So early ... ");
                }
            }
            return;
        }
        case PacketType::ReadyToPlay:
            // The flag is set at every step, so an opponent who is ready before this side waits is
            // still remembered. The step changes only if the owner is already waiting.
            gamePlayGameState.isOpponentReady = true;
            if (gamePlayGameState.currentState == Step::WaitingForOpponent)
                gamePlayGameState.ChangeSubState(ToInt(Step::MarkerPlacement));
            return;
        default:
            return;
    }
    engine::Debug::LogError("SwitchingController - packet does not match its type, dropped");
}

void SwitchingController::ProcessBowlingPacket(const BowlingInfoPacket& p) {
    if (bowling_System) bowling_System->ProcessRemotePacket(p);
    gamePlayGameState.ChangeSubState(ToInt(Step::MarkerPlacement));
}

// The bowling side is told about the over first; after that the computer, when it bowls in solo
// play, picks its side for the next over.
void SwitchingController::OnOverCompleted(OverCompletedEvent&) {
    if (bowling_System) bowling_System->OnOverCompleted();
    if (!isMultiplayer && isUserBatting && bowling_System)
        bowling_System->Ask_AI_To_ChangeBowlingSide();
}

// Kept here as well as passed on, because the transform may arrive before the innings has a
// batting side and StrikerX reads it.
void SwitchingController::OnBatsmanTransform(BatsmanTransformEvent& e) {
    batsmanTransform = e.batsmanTransform;
    if (batting_System) batting_System->SetBatsmanTransform(batsmanTransform);
}

void SwitchingController::OnSkillUpdate(SkillUpdateEvent& e) {
    // Bowler updates are ignored. The kept value is given to the next batting side when
    // OnTeamSessionStarted creates it.
    if (e.cricketerType == CricketerType::Batsman) batsmanSkill_ = e.skillValue;
}

void SwitchingController::OnLoftMeter(LoftMeterValueEvent& e) {
    if (batting_System) batting_System->SetLoftMeterValue(e.EnableLoft());
}

// ---- Per-delivery listeners -----------------------------------------------------------------

void SwitchingController::OnMarkerPlacement(MarkerPlacementEvent& e) {
    // The start of a drag is not yet a placement.
    if (e.dragStart) return;
    // Stored before the step check, so a marker reported outside MarkerPlacement still updates the
    // position, and the remote side is told too, but no step follows.
    markerPosition = e.markerPosition;
    if (isMultiplayer && !isUserBatting && bowling_System)
        bowling_System->OnMarkerPlaced(markerPosition);
    if (gamePlayGameState.currentState != Step::MarkerPlacement) return;
    // A networked user who bats goes straight to BowlerRun, while a solo one gets TapToContinue
    // and starts the run-up with a tap. When the user bowls, Swipe control leads to BowlerRun and
    // the default Tap control to TapToContinue.
    Step next;
    if (isUserBatting)
        next = isMultiplayer ? Step::BowlerRun : Step::TapToContinue;
    else
        next =
            bowlingControlType == InputControlsType::Swipe ? Step::BowlerRun : Step::TapToContinue;
    gamePlayGameState.ChangeSubState(ToInt(next));
}

void SwitchingController::OnBallPrediction(BallPredictionDoneEvent& e) {
    // Contact with the bat or a player opens the fielding step; other ball states leave the step
    // alone.
    if (e.ballState == BallState::BatHit || e.ballState == BallState::PlayerCollision)
        gamePlayGameState.ChangeSubState(ToInt(Step::Fielding));
}

void SwitchingController::OnSwipe(SwipeEvent& e) {
    if (!InGame() || e.swipeDirection == SwipeDirection::None) return;
    if (isUserBatting) {
        // Swipes are swallowed until the timing hint is on screen, so the user cannot play the
        // shot before being taught it.
        if (battingTutorialState == BattingTutorialState::WAITING_FOR_TIMING_HINT) return;
        // The swipe that answers the hint releases the tutorial hold and then falls through to be
        // played as the actual shot.
        if (battingTutorialState == BattingTutorialState::SHOW_TIMING_HINT) {
            TimeScaleStack::Pop(TimeScaleOwner::Tutorial);
            EventAsync(BattingTutorialStateEvent(BattingTutorialState::TIMING_HINT_COMPLETED));
        }
        // One stroke per delivery: battingSwipeDone stays set until the next OnStateEnter.
        if (gamePlayGameState.currentState == Step::BattingReady && !battingSwipeDone)
            HandToBatting(e);
    } else if (gamePlayGameState.currentState == Step::Bowling && bowling_System) {
        bowling_System->Process_UserInput_To_Bowl(e, bowlingControlType);
    }
}

void SwitchingController::HandToBatting(const SwipeEvent& swipe) {
    // Set before the side is called, so a swipe and a drag from the same gesture cannot both be
    // played.
    battingSwipeDone = true;
    if (!batting_System) return;
    // The striker may have moved since the innings began, so a networked shot is preceded by his
    // current x position.
    if (isMultiplayer) batting_System->SetBatsmanPosition(StrikerX());
    batting_System->Process_UserInput_To_Bat(swipe, shotType, battingControlType);
}

void SwitchingController::OnTap(TAPEvent&) {
    if (InGame() && gamePlayGameState.currentState == Step::TapToContinue && isUserBatting &&
        !isMultiplayer)
        gamePlayGameState.ChangeSubStateToBowlerRun();
}

// Lets a finished drag serve as a shot for a batting user. It is turned into a short swipe with
// the drag's direction and takes the same path as a real swipe; if the swipe was heard first,
// battingSwipeDone makes this a no-op.
void SwitchingController::OnDrag(DragEvent& e) {
    if (!isUserBatting || battingSwipeDone) return;
    if (gamePlayGameState.currentState != Step::BattingReady) return;
    if (!e.dragEnd || e.swipeDirection == SwipeDirection::None) return;
    SwipeEvent swipe(e.swipeDirection, engine::Vector2{e.dragDirection.x, e.dragDirection.y},
                     SwipeLength::Short, false);
    HandToBatting(swipe);
}

void SwitchingController::OnBattingParamSet(BattingParamSetEvent& e) {
    if (!batting_System) return;
    // The stroke is chosen against this delivery's contact, whichever listener hears it first.
    batting_System->SetContactPoint(e.contactPoint);
    // In solo play the computer's stroke is requested here, once the contact point is set, rather
    // than at the BattingReady step.
    if (!isUserBatting && !isMultiplayer) batting_System->Ask_AI_To_Bat(adaptiveAI.get());
    batting_System->SetTimeToReachPlayer(e.timeToReachPlayer);
}

// Reports the outcome from the batting user's device in a networked match. The second argument of
// OnBallCrossedStump tells a hit on the stumps (true) from a ball that passed them (false, sent by
// OnBallCrossedWicket).
void SwitchingController::OnBallCollision(BallCollisionEvent& e) {
    if (!isMultiplayer || !isUserBatting || !batting_System) return;
    if (e.ballState == BallState::StumpCollision)
        batting_System->OnBallCrossedStump(StrikerX(), true);
    else if (e.ballState == BallState::PlayerCollision)
        batting_System->OnPlayerCollision(e.ballPosition, StrikerX(), e.appliedVelocity,
                                          e.previousStateTimeStamp);
}

void SwitchingController::OnBallCrossedWicket(Ball::BallCrossedWicket&) {
    if (isMultiplayer && isUserBatting && batting_System)
        batting_System->OnBallCrossedStump(StrikerX(), false);
}

void SwitchingController::OnBallCrossesMidPitch(Ball::BallCrossesMidPitch&) {
    // There is no mode check because PauseForBattingPacket does nothing in solo play. In a
    // networked match the ball stops here unless the remote shot has already come.
    if (!isUserBatting && !isBattingPacketRecieved) PauseForBattingPacket(true);
}

// Lets the computer place the marker on behalf of a networked user who bowls.
void SwitchingController::OnAutoBowling(AutoBowlingCommand&) {
    if (isMultiplayer && !isUserBatting && bowling_System)
        bowling_System->Ask_AI_To_PlaceMarker(batting_System ? batting_System->battingStyle
                                                             : BattingStyle::RightHand);
}

void SwitchingController::OnMatchCompleted(InGameEvents::MatchCompletedEvent&) {
    if (isMultiplayer) TimeScaleStack::Clear(1.0f);
}

void SwitchingController::OnBallCompleted(BallCompleted&) {
    if (isMultiplayer && isUserBatting && batting_System) batting_System->OnBallCrossedDelayed();
}

// Without a striker the centre value 0 is returned, so callers need no null check.
float SwitchingController::StrikerX() const {
    return batsmanTransform ? batsmanTransform->position().x : 0.0f;
}

// A missing GameManager counts as being in the game, so input still works where none has been
// created.
bool SwitchingController::InGame() const {
    auto* gm = GameManager::Existing();
    return !gm || gm->gameState() == GameManager::GameState::InGame;
}

}  // namespace cricket::GameLogic
