/*
 * Steps one delivery from a short pause through marker placement, bowling, batting and fielding,
 * driven mostly by events from the field. OnStateEnter resets the step to None, OnStateUpdate
 * starts the delivery, and the event handlers then change the step or complete the state.
 * ChangeSubState is the one place that writes currentState after construction, so the base class
 * hears of every step as well.
 */
#include "game/match/GamePlayGameState.h"

#include "engine/time/Time.h"
#include "game/core/EventManager.h"
#include "game/match/InGameManager.h"

namespace cricket {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;

// A missing key or a value of the wrong type leaves the member at its default, true and 2.0. Whole
// numbers count as numbers, so 3 is read as 3.0.
void GamePlayGameState::ReadFields(const nlohmann::json& f) {
    GameState::ReadFields(f);
    if (auto it = f.find("enableMiniCatch"); it != f.end() && it->is_boolean())
        enableMiniCatch = it->get<bool>();
    if (auto it = f.find("multiplayerBowlerDelay"); it != f.end() && it->is_number())
        multiplayerBowlerDelay = it->get<float>();
}

// The session-start subscription lasts from here to Release, apart from the list in
// RegisterEvents, so a session that starts outside that list's lifetime is still noticed.
void GamePlayGameState::Initalize(InGameManager* host) {
    GameState::Initalize(host);
    EventManager::Instance().AddListener(this, &GamePlayGameState::OnTeamSessionStarted);
    subscribedForMatch_ = true;
}

// The flag makes a repeated Release, or one without Initalize, do nothing.
void GamePlayGameState::Release() {
    if (subscribedForMatch_)
        EventManager::Instance().RemoveListener(this, &GamePlayGameState::OnTeamSessionStarted);
    subscribedForMatch_ = false;
}

void GamePlayGameState::OnStateEnter(engine::Animator* a, const engine::AnimatorStateInfo& info,
                                     int layer) {
    GameState::OnStateEnter(a, info, layer);
    if (inGameManager) inGameManager->RaiseGamePlayStateEvent();
    // Going back to None is what lets the start delay run again; with the last delivery's step
    // left in place, the timer branch in OnStateUpdate would be skipped.
    ChangeSubState(ToInt(GamePlayStateType::None));
    timer = 0.0f;
}

void GamePlayGameState::OnStateUpdate(engine::Animator*, const engine::AnimatorStateInfo&, int) {
    // Time counts only while the step is None and must exceed kStartDelay. With frames of 0.06 s
    // the sums are 0.06, 0.12, 0.18 and 0.24, so the fourth frame starts marker placement.
    if (currentState == GamePlayStateType::None) {
        timer += engine::Time::deltaTime;
        if (timer > kStartDelay) SetStartState();
    }
    // A new session skips the rest of the delay, and restarts at marker placement from whatever
    // step is current. The flag is cleared first so that it acts once.
    if (sessionJustStarted) {
        sessionJustStarted = false;
        SetStartState();
    }
}

void GamePlayGameState::SetStartState() {
    ChangeSubState(ToInt(GamePlayStateType::MarkerPlacement));
}

void GamePlayGameState::ChangeSubState(int subState) {
    GameState::ChangeSubState(subState);
    // A number that matches no GamePlayStateType leaves currentState as it was, although the base
    // class has already received it.
    if (auto s = FromInt<GamePlayStateType>(subState)) currentState = *s;
}

void GamePlayGameState::RegisterEvents() {
    auto& bus = EventManager::Instance();
    bus.AddListener(this, &GamePlayGameState::OnBallRelease);
    bus.AddListener(this, &GamePlayGameState::OnBowlerRunCompleted);
    bus.AddListener(this, &GamePlayGameState::OnBallCompleted);
    bus.AddListener(this, &GamePlayGameState::OnStartAutoSession);
    bus.AddListener(this, &GamePlayGameState::OnFieldingPresetUI);
    bus.AddListener(this, &GamePlayGameState::OnKeeperMiss);
    bus.AddListener(this, &GamePlayGameState::OnFielderAboutToCatch);
}

void GamePlayGameState::UnRegisterEvents() {
    auto& bus = EventManager::Instance();
    bus.RemoveListener(this, &GamePlayGameState::OnBallRelease);
    bus.RemoveListener(this, &GamePlayGameState::OnBowlerRunCompleted);
    bus.RemoveListener(this, &GamePlayGameState::OnBallCompleted);
    bus.RemoveListener(this, &GamePlayGameState::OnStartAutoSession);
    bus.RemoveListener(this, &GamePlayGameState::OnFieldingPresetUI);
    bus.RemoveListener(this, &GamePlayGameState::OnKeeperMiss);
    bus.RemoveListener(this, &GamePlayGameState::OnFielderAboutToCatch);
}

void GamePlayGameState::OnTeamSessionStarted(OnTeamSessionStartedEvent&) {
    sessionJustStarted = true;
}
void GamePlayGameState::OnBallRelease(Ball::BallReleaseEvent&) {
    ChangeSubState(ToInt(GamePlayStateType::BattingReady));
}
void GamePlayGameState::OnBowlerRunCompleted(BowlerRunCompletedEvent&) {
    ChangeSubState(ToInt(GamePlayStateType::Bowling));
}
void GamePlayGameState::OnBallCompleted(BallCompleted&) { CompleteCurrentState(); }
void GamePlayGameState::OnStartAutoSession(AutoSession::StartAutoSessionEvent&) {
    CompleteCurrentState();
}
// Without miniMapClicked_GS the event changes nothing. With it, the state is completed before the
// preset is set.
void GamePlayGameState::OnFieldingPresetUI(FieldingPresetUIEvent& e) {
    if (!e.miniMapClicked_GS) return;
    CompleteCurrentState();
    if (inGameManager) inGameManager->SetHKFieldingPreset();
}
void GamePlayGameState::OnKeeperMiss(KeeperMissEvent&) {
    ChangeSubState(ToInt(GamePlayStateType::Fielding));
}
// With enableMiniCatch off, the step stays as it is and the catch plays out without the MiniCatch
// step.
void GamePlayGameState::OnFielderAboutToCatch(FielderAboutToCatch&) {
    if (enableMiniCatch) ChangeSubState(ToInt(GamePlayStateType::MiniCatch));
}

}  // namespace cricket
