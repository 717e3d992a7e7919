/*
 * Connects the event bus to the match. CricketGameController owns the InGameManager and turns
 * taps, animator loading, state completion and forced session ends into calls on it.
 * CricketMatchController keeps its own, separate pair of subscriptions. Every subscription made
 * here is tied to the listener object, so it has to be removed before that object goes away.
 */
#include "game/match/GameController.h"

#include "game/core/base/EventManager.h"
#include "game/match/InGameManager.h"

namespace cricket {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;

void GameController::RegisterEvents() {
    EventManager::Instance().AddListener(this, &GameController::OnTap);
}

void GameController::UnRegisterEvents() {
    EventManager::Instance().RemoveListener(this, &GameController::OnTap);
}

CricketGameController::CricketGameController() = default;
// Inside a destructor a virtual call resolves to this class's own UnRegisterEvents, which also
// removes the base subscription. After Release the same removals run a second time, so
// RemoveListener has to accept a handler that is already gone.
CricketGameController::~CricketGameController() { UnRegisterEvents(); }

void CricketGameController::Initialize() {
    isIntialized = true;
    // Subscriptions are made before the manager exists. An event arriving in between finds
    // inGameManager_ null, which is why the handlers below test it first.
    RegisterEvents();
    inGameManager_ = std::make_unique<InGameManager>();
}

void CricketGameController::Update() {
    if (inGameManager_) inGameManager_->Update();
}

void CricketGameController::Release() {
    isIntialized = false;
    UnRegisterEvents();
    if (inGameManager_) inGameManager_->Release();
}

// Extends the base subscription instead of replacing it. Each handler added here needs its twin in
// UnRegisterEvents, or the bus would keep calling a destroyed controller.
void CricketGameController::RegisterEvents() {
    GameController::RegisterEvents();
    auto& bus = EventManager::Instance();
    bus.AddListener(this, &CricketGameController::OnAnimatorLoaded);
    bus.AddListener(this, &CricketGameController::OnGameStateCompleted);
    bus.AddListener(this, &CricketGameController::OnCommanderUtils);
    bus.AddListener(this, &CricketGameController::OnForceEndSession);
    bus.AddListener(this, &CricketGameController::OnOverCompleted);
    bus.AddListener(this, &CricketGameController::OnMatchCompleted);
    bus.AddListener(this, &CricketGameController::OnPlayerOut);
    bus.AddListener(this, &CricketGameController::OnTeamSessionComplete);
}

void CricketGameController::UnRegisterEvents() {
    GameController::UnRegisterEvents();
    auto& bus = EventManager::Instance();
    bus.RemoveListener(this, &CricketGameController::OnAnimatorLoaded);
    bus.RemoveListener(this, &CricketGameController::OnGameStateCompleted);
    bus.RemoveListener(this, &CricketGameController::OnCommanderUtils);
    bus.RemoveListener(this, &CricketGameController::OnForceEndSession);
    bus.RemoveListener(this, &CricketGameController::OnOverCompleted);
    bus.RemoveListener(this, &CricketGameController::OnMatchCompleted);
    bus.RemoveListener(this, &CricketGameController::OnPlayerOut);
    bus.RemoveListener(this, &CricketGameController::OnTeamSessionComplete);
}

void CricketGameController::OnTapEvent(TAPEvent& e) {
    if (inGameManager_)
        inGameManager_->OnClick(e.tapScreenPos.x, e.tapScreenPos.y, e.tapScreenPos.z);
}

// The animator is handed over before the current state is completed, so the manager already holds
// it when it moves on.
void CricketGameController::OnAnimatorLoaded(GameStateAnimatorLoaded& e) {
    if (!inGameManager_) return;
    inGameManager_->SetAnimatorController(e.animator);
    inGameManager_->CompleteCurrentState();
}

void CricketGameController::OnGameStateCompleted(GameStateCompleted&) {
    if (inGameManager_) inGameManager_->CompleteCurrentState();
}

// Answers a request through the callback the event carries. With no manager or an empty callback
// nothing is called, so the sender must cope with getting no reply.
void CricketGameController::OnCommanderUtils(CommanderUtilsEvent& e) {
    if (inGameManager_ && e.callback) e.callback(inGameManager_->GetDefaultUtils());
}

// Sets the same force flag that AbandonMatch sets; the state machine itself is not moved here.
void CricketGameController::OnForceEndSession(SessionManagerForceEndSession&) {
    if (inGameManager_) inGameManager_->SetForceMatch(true);
}

CricketMatchController::~CricketMatchController() { Release(); }

void CricketMatchController::Initialize() {
    auto& bus = EventManager::Instance();
    bus.AddListener(this, &CricketMatchController::OnStartNextSession);
    bus.AddListener(this, &CricketMatchController::OnSaveGameState);
}

void CricketMatchController::Release() {
    auto& bus = EventManager::Instance();
    bus.RemoveListener(this, &CricketMatchController::OnStartNextSession);
    bus.RemoveListener(this, &CricketMatchController::OnSaveGameState);
}

}  // namespace cricket
