/*
 * Three events and a timer work on one counter. The session start decides whether automatic
 * running applies, the start of fielding fills runsToBeTaken, and Update spends the first run
 * after a delay. From then on each completed run calls the next, until the counter is empty or a
 * boundary clears it. Initialize has to come first, since it creates the event that CallRun sends.
 */
#include "game/simulation/InputController.h"

#include <cmath>

#include "engine/time/Time.h"
#include "game/base/EventManager.h"
#include "game/core/EventUtils.h"
#include "game/core/Globals.h"
#include "game/simulation/CricketBall.h"

namespace cricket {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;

namespace {
constexpr float kFirstCallDelay = 0.5f;
}

void InputController::Initialize() {
    inputManager = std::make_unique<InputControlManager>();
    batsmanStartRunEvent = std::make_shared<BatsmanStartRunEvent>();
    RegisterEvents();
}

void InputController::Release() { UnRegisterEvents(); }

void InputController::RegisterEvents() {
    subscriptions_.Add(this, &InputController::OnTeamSessionStarted);
    subscriptions_.Add(this, &InputController::OnFieldingStarted);
    subscriptions_.Add(this, &InputController::OnRunComplete);
    subscriptions_.Add(this, &InputController::OnBoundary);
}

void InputController::UnRegisterEvents() { subscriptions_.Clear(); }

void InputController::OnTeamSessionStarted(OnTeamSessionStartedEvent& e) {
    if (inputManager) inputManager->isAIEnabled = e.isUserTeamBatting;
    enableAutoRun = e.isMultiplayer || !e.isUserTeamBatting;
}

void InputController::OnFieldingStarted(FieldingStartedEvent& e) {
    if (!enableAutoRun || !e.predictedPoint) return;
    if (e.predictedShotType != ShotPredictionType::InnerCircle &&
        e.predictedShotType != ShotPredictionType::LongShot)
        return;
    auto g = Globals::Instance();
    const float perRun = g ? g->timeTakenForOneRun : 1.5f;
    // The negated test refuses NaN as well as zero and negative values before the division.
    if (!(perRun > 0)) return;
    // Truncation drops a run there is no time to finish: 4.0 seconds at 1.5 per run gives 2.67, so
    // 2 runs are called.
    runsToBeTaken = static_cast<int>(std::trunc(e.predictedPoint->time / perRun));
    if (runsToBeTaken >= 1) {
        raiseAutoRun = true;
        autoRunTimer = 0;
    }
}

void InputController::CallRun() {
    if (runsToBeTaken <= 0 || !batsmanStartRunEvent) return;
    EventAsync(batsmanStartRunEvent);
    --runsToBeTaken;
}

void InputController::Update() {
    if (!raiseAutoRun) return;
    autoRunTimer += engine::Time::deltaTime;
    if (autoRunTimer <= kFirstCallDelay) return;
    CallRun();
    raiseAutoRun = false;
}

void InputController::OnRunComplete(BatsmanRunCompleteEvent& e) {
    if (e.isRunCompleted) CallRun();
}

// This also covers a first call still waiting on the timer, because CallRun does nothing at zero.
void InputController::OnBoundary(Ball::BallCrossedBoundary&) { runsToBeTaken = 0; }

}  // namespace cricket
