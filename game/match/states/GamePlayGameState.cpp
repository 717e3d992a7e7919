/*
 * Runs a delivery as a sequence of steps. Entry resets to None, and the update loop leaves None
 * after a short delay, either for marker placement or for a wait on the multiplayer opponent; bus
 * events and the switching object then move the step on. Step changes go through ChangeSubState,
 * which publishes the step, stores it and tells the switching object. The session-start handler
 * stays subscribed from Initalize to Release, while the ball, fielding and settings handlers live
 * only between state entry and exit.
 */
#include "game/match/states/GamePlayGameState.h"

#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "engine/time/Time.h"
#include "game/base/EventManager.h"
#include "game/core/EventUtils.h"
#include "game/events/NetworkEvents.h"
#include "game/match/states/InGameManager.h"
#include "game/match/states/InGameSettings.h"
#include "game/match/states/MatchAbandon.h"
#include "game/match/states/SwitchingController.h"

namespace cricket {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;
using Step = GamePlayStateType;

GamePlayGameState::GamePlayGameState() = default;
// Calls Release again even if the state was already released, which is harmless because Release
// checks its flag and resetting an empty pointer does nothing. It sits here, where
// SwitchingController is a complete type.
GamePlayGameState::~GamePlayGameState() { Release(); }

void GamePlayGameState::ReadFields(const nlohmann::json& f) {
    GameState::ReadFields(f);
    engine::FieldReader(f, "GamePlayGameState")("enableMiniCatch", enableMiniCatch)(
        "multiplayerBowlerDelay", multiplayerBowlerDelay)(
        "opponentWaitTimeout", opponentWaitTimeout)("battingPacketWaitTimeout",
                                                    battingPacketWaitTimeout);
}

// Needs the base call first, since that sets the host and creates the sub-state event that
// ChangeSubState depends on.
void GamePlayGameState::Initalize(InGameManager* host) {
    GameState::Initalize(host);
    switching_ = std::make_unique<GameLogic::SwitchingController>(*this);
    std::weak_ptr<bool> alive = alive_;
    settingsEvent = std::make_shared<GameSettingsEvent>();
    settingsEvent->GetParamaters(
        [this, alive](GameSettingsEvent::Pairs& pairs) {
            // Answered once: a later answer to the same request changes nothing. (The callback
            // cannot clear itself from the request while it runs.)
            if (alive.expired() || settingsAnswered_) return;
            settingsAnswered_ = true;
            for (const auto& p : pairs) {
                if (p.key == GameSettingType::BattingControl)
                    battingType = FromInt<InputControlsType>(p.val).value_or(battingType);
                if (p.key == GameSettingType::BowlingControl)
                    bowlingType = FromInt<InputControlsType>(p.val).value_or(bowlingType);
            }
        },
        {GameSettingType::BattingControl, GameSettingType::BowlingControl});
    EventSync(settingsEvent);
    // Kept apart from subscriptions_, which is cleared on every state exit: a session can start
    // while another state is active, and that event must still arrive. The flag prevents a second
    // subscription when Initalize runs again.
    if (!subscribedForMatch_)
        matchSubscriptions_.Add(this, &GamePlayGameState::OnTeamSessionStarted);
    subscribedForMatch_ = true;
}

void GamePlayGameState::Release() {
    if (subscribedForMatch_) matchSubscriptions_.Clear();
    subscribedForMatch_ = false;
    switching_.reset();
}

void GamePlayGameState::OnStateEnter(engine::Animator* a, const engine::AnimatorStateInfo& info,
                                     int layer) {
    GameState::OnStateEnter(a, info, layer);
    if (switching_) switching_->OnStateEnter();
    if (inGameManager) inGameManager->RaiseGamePlayStateEvent();
    // The base entry has already registered the handlers and reported this state to the host. None
    // is set last so that the switching object has handled its own entry before it hears of the
    // step.
    ChangeSubState(ToInt(Step::None));
    timer = 0.0f;
    tapMultiplayerTimer = false;
    opponentWaitElapsed_ = 0.0f;
}

// The checks run in a fixed order within one update, and each reads currentState afresh, so a step
// set by an earlier check is seen by the later ones.
void GamePlayGameState::OnStateUpdate(engine::Animator*, const engine::AnimatorStateInfo&, int) {
    if (currentState == Step::None) {
        timer += engine::Time::deltaTime;
        // The delay counts scaled time and must be exceeded: with frames of 0.03 s the seventh
        // update reaches 0.21, passes 0.2 and picks the first step.
        if (timer > kStartDelay) SetStartState();
    }
    if (tapMultiplayerTimer && currentState == Step::SwingDirection) {
        timer += engine::Time::deltaTime;
        if (timer > multiplayerBowlerDelay) {
            timer = 0.0f;
            tapMultiplayerTimer = false;
            ChangeSubState(ToInt(Step::BowlerRun));
        }
    }
    if (switching_) switching_->OnStateUpdate();
    // The session event only raises a flag, and the step is chosen here, on the next update of
    // this state. If the flag is already up on the first update after entry, the start delay is
    // skipped.
    if (sessionJustStarted) {
        sessionJustStarted = false;
        SetStartState();
    }
    // Waiting for the opponent's ready packet runs on unscaled time and has a limit.
    if (currentState == Step::WaitingForOpponent) {
        opponentWaitElapsed_ += engine::Time::unscaledDeltaTime;
        if (opponentWaitElapsed_ > opponentWaitTimeout) {
            opponentWaitElapsed_ = 0.0f;
            // The last argument is false once a ball has been completed. The counter is zeroed
            // first, so the abandon is not repeated on the next frame but only after another full
            // wait.
            AbandonMatch(inGameManager, "the opponent was not ready in time", !ballCompleted_);
        }
    }
}

void GamePlayGameState::OnStateExit(engine::Animator* a, const engine::AnimatorStateInfo& info,
                                    int layer) {
    GameState::OnStateExit(a, info, layer);
    if (switching_) switching_->OnStateExit();
}

// Single-player matches ignore isOpponentReady, so a value left from an earlier multiplayer
// session has no effect.
void GamePlayGameState::SetStartState() {
    ChangeSubState(ToInt(!isMultiplayer || isOpponentReady ? Step::MarkerPlacement
                                                           : Step::WaitingForOpponent));
}

void GamePlayGameState::ChangeSubState(int subState) {
    // The step is published before currentState changes. A number outside the enum is therefore
    // still published, but currentState keeps its old value and the switching object is not told.
    GameState::ChangeSubState(subState);
    auto s = FromInt<GamePlayStateType>(subState);
    if (!s) return;
    currentState = *s;
    // Each new wait gets the full timeout, even if an earlier one was partly used.
    if (currentState == Step::WaitingForOpponent) opponentWaitElapsed_ = 0.0f;
    if (switching_) switching_->OnSubStateChanged(currentState);
}

void GamePlayGameState::RegisterEvents() {
    subscriptions_.Add(this, &GamePlayGameState::OnBallRelease);
    subscriptions_.Add(this, &GamePlayGameState::OnBowlerRunCompleted);
    subscriptions_.Add(this, &GamePlayGameState::OnBallCompleted);
    subscriptions_.Add(this, &GamePlayGameState::OnStartAutoSession);
    subscriptions_.Add(this, &GamePlayGameState::OnFieldingPresetUI);
    subscriptions_.Add(this, &GamePlayGameState::OnKeeperMiss);
    subscriptions_.Add(this, &GamePlayGameState::OnFielderAboutToCatch);
    subscriptions_.Add(this, &GamePlayGameState::OnGameSettings);
    subscriptions_.Add(this, &GamePlayGameState::OnInGameSettings);
}

void GamePlayGameState::UnRegisterEvents() { subscriptions_.Clear(); }

void GamePlayGameState::OnTeamSessionStarted(OnTeamSessionStartedEvent& e) {
    sessionJustStarted = true;
    isMultiplayer = e.isMultiplayer;
    if (!isMultiplayer) return;
    std::weak_ptr<bool> alive = alive_;
    EventSync(NetworkEvents::OpponentSessionStatusEvent([this, alive](OpponentReadyStatus status) {
        if (alive.expired()) return;
        // The status must match the session being played. With sessionCount 1 only
        // ReadyForFirstSession counts; with 2 that same status is stale and gives false until
        // ReadyForSesondSession arrives. Without a switching object the count is 0 and the
        // opponent is never ready.
        const int sessions = switching_ ? switching_->sessionCount : 0;
        if (status == OpponentReadyStatus::ReadyForFirstSession && sessions == 1)
            isOpponentReady = true;
        else
            isOpponentReady = sessions > 1 && status == OpponentReadyStatus::ReadyForSesondSession;
    }));
}

void GamePlayGameState::OnBallRelease(Ball::BallReleaseEvent&) {
    ChangeSubState(ToInt(Step::BattingReady));
}
void GamePlayGameState::OnBowlerRunCompleted(BowlerRunCompletedEvent&) {
    ChangeSubState(ToInt(Step::Bowling));
}
void GamePlayGameState::OnBallCompleted(BallCompleted&) {
    ballCompleted_ = true;
    CompleteCurrentState();
}
void GamePlayGameState::OnStartAutoSession(AutoSession::StartAutoSessionEvent&) {
    CompleteCurrentState();
}
void GamePlayGameState::OnFieldingPresetUI(FieldingPresetUIEvent& e) {
    // The same event type also carries the done click that ends the fielding preset state; only
    // the mini-map click matters here.
    if (!e.miniMapClicked_GS) return;
    CompleteCurrentState();
    if (inGameManager) inGameManager->SetHKFieldingPreset();
}
void GamePlayGameState::OnKeeperMiss(KeeperMissEvent&) { ChangeSubState(ToInt(Step::Fielding)); }
void GamePlayGameState::OnFielderAboutToCatch(FielderAboutToCatch&) {
    if (enableMiniCatch) ChangeSubState(ToInt(Step::MiniCatch));
}

void GamePlayGameState::OnGameSettings(GameSettingsEvent& e) {
    // Requests to read settings are skipped; only events that carry new values change the control
    // types.
    if (e.IsGetEvent() || !e.KeyPairs()) return;
    for (const auto& p : *e.KeyPairs()) {
        if (p.key == GameSettingType::BattingControl)
            battingType = FromInt<InputControlsType>(p.val).value_or(battingType);
        else if (p.key == GameSettingType::BowlingControl)
            bowlingType = FromInt<InputControlsType>(p.val).value_or(bowlingType);
    }
}

void GamePlayGameState::OnInGameSettings(InGameSettingsEvent& e) {
    // These settings choose the bowler's speed and spin, so they are ignored while the user bats.
    if ((inGameManager && inGameManager->GetHKIsUserBatting()) || !e.KeyPairs()) return;
    for (const auto& p : *e.KeyPairs()) {
        // With tap controls, speed is the first choice and spin the second. currentState is read
        // again for each pair, so one event holding speed and then spin can pass through both
        // steps, while spin alone at TapToContinue does nothing.
        if (p.key == InGameSettingType::BowlingSpeed && currentState == Step::TapToContinue &&
            bowlingType == InputControlsType::Tap) {
            ChangeSubState(ToInt(Step::SwingDirection));
        } else if (p.key == InGameSettingType::BowlingSpin &&
                   currentState == Step::SwingDirection && bowlingType == InputControlsType::Tap) {
            if (!isMultiplayer) {
                ChangeSubState(ToInt(Step::BowlerRun));
            } else if (!tapMultiplayerTimer) {
                // In multiplayer the packet goes out at once and the run-up follows after
                // multiplayerBowlerDelay. The flag keeps further spin changes from sending another
                // packet or restarting the delay.
                tapMultiplayerTimer = true;
                if (switching_) switching_->SendBowlingPacket();
                // The timer is shared with the start delay and still holds its last value, which
                // would shorten the pause.
                timer = 0.0f;
            }
        }
    }
}

}  // namespace cricket
