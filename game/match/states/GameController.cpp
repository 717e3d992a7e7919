/*
 * Passes match events on to an InGameManager, which does the work. Initialize subscribes and then
 * creates the manager, Update drives it, and Release unsubscribes before releasing it, so these
 * handlers bring it no events afterwards. The handlers test the pointer because subscriptions
 * exist before the first manager does. CricketMatchController keeps its own subscriptions between
 * Initialize and Release.
 */
#include "game/match/states/GameController.h"

#include "game/base/EventManager.h"
#include "game/match/states/InGameManager.h"

namespace cricket {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;

void GameController::RegisterEvents() { subscriptions_.Add(this, &GameController::OnTap); }

void GameController::UnRegisterEvents() { subscriptions_.Clear(); }

CricketGameController::CricketGameController() = default;
// A virtual call in a destructor stops at this class. Only the subscriptions are dropped here, so
// call Release first if the manager's own Release is to run.
CricketGameController::~CricketGameController() { UnRegisterEvents(); }

void CricketGameController::Initialize() {
    isIntialized = true;
    RegisterEvents();
    inGameManager_ = std::make_unique<InGameManager>();
}

void CricketGameController::Update() {
    if (inGameManager_) inGameManager_->Update();
}

void CricketGameController::Release() {
    isIntialized = false;
    UnRegisterEvents();
    // The manager object itself stays until Initialize replaces it or the controller is destroyed.
    if (inGameManager_) inGameManager_->Release();
}

void CricketGameController::RegisterEvents() {
    GameController::RegisterEvents();
    subscriptions_.Add(this, &CricketGameController::OnAnimatorLoaded);
    subscriptions_.Add(this, &CricketGameController::OnGameStateCompleted);
    subscriptions_.Add(this, &CricketGameController::OnCommanderUtils);
    subscriptions_.Add(this, &CricketGameController::OnForceEndSession);
    subscriptions_.Add(this, &CricketGameController::OnOverCompleted);
    subscriptions_.Add(this, &CricketGameController::OnMatchCompleted);
    subscriptions_.Add(this, &CricketGameController::OnPlayerOut);
    subscriptions_.Add(this, &CricketGameController::OnTeamSessionComplete);
}

void CricketGameController::UnRegisterEvents() {
    GameController::UnRegisterEvents();
    subscriptions_.Clear();
}

void CricketGameController::OnTapEvent(TAPEvent& e) {
    if (inGameManager_)
        inGameManager_->OnClick(e.tapScreenPos.x, e.tapScreenPos.y, e.tapScreenPos.z);
}

void CricketGameController::OnAnimatorLoaded(GameStateAnimatorLoaded& e) {
    if (!inGameManager_) return;
    // Set before the completion, so that the state change already finds the new animator.
    inGameManager_->SetAnimatorController(e.animator);
    inGameManager_->CompleteCurrentState();
}

void CricketGameController::OnGameStateCompleted(GameStateCompleted&) {
    if (inGameManager_) inGameManager_->CompleteCurrentState();
}

void CricketGameController::OnCommanderUtils(CommanderUtilsEvent& e) {
    // Without a manager the callback is not called, so the asker gets no answer.
    if (inGameManager_ && e.callback) e.callback(inGameManager_->GetDefaultUtils());
}

void CricketGameController::OnForceEndSession(SessionManagerForceEndSession&) {
    // UIGameState::OnStateEnter sets the flag back to false on its host.
    if (inGameManager_) inGameManager_->SetForceMatch(true);
}

// The handlers are bound to this object, so they are dropped here even when Release was never
// called.
CricketMatchController::~CricketMatchController() { Release(); }

void CricketMatchController::Initialize() {
    subscriptions_.Add(this, &CricketMatchController::OnStartNextSession);
    subscriptions_.Add(this, &CricketMatchController::OnSaveGameState);
}

void CricketMatchController::Release() { subscriptions_.Clear(); }

}  // namespace cricket
