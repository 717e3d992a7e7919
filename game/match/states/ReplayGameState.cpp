/*
 * Drives a replay as one state of the match's state machine. Entering it clears the previous
 * replay's data and asks for the recording; the first update starts the bowler's run, and the ball
 * release starts the timer against which the recorded stroke is checked. Several triggers can end
 * the replay, and they meet in ScheduleEnd, which lets only the first through. Callbacks that may
 * come late hold weak pointers, to the state's lifetime and to the current replay, and do nothing
 * once these have expired.
 */
#include "game/match/states/ReplayGameState.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/base/EventManager.h"
#include "game/core/EventUtils.h"
#include "game/core/GameManager.h"
#include "game/match/rules/GroundData.h"
#include "game/match/states/InGameManager.h"
#include "game/simulation/CricketBall.h"

namespace cricket {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;
using Step = GamePlayStateType;

ReplayGameState::ReplayGameState()
    : batsmanMoveEvent(std::make_shared<BatsmanTargetPositionEvent>()) {}

ReplayGameState::~ReplayGameState() { Release(); }

void ReplayGameState::Initalize(InGameManager* host) {
    GameState::Initalize(host);
    batsmanStartRunEvent = std::make_shared<BatsmanStartRunEvent>();
    std::weak_ptr<bool> alive = alive_;
    // Built once here and raised again on each entry, so its callback refills the two recording
    // pointers for every replay. The alive check comes before any member is touched, because the
    // event can outlive this state.
    replayDataEvent = std::make_shared<RecordEvents::GetReplayDataEvent>(
        [this, alive](std::shared_ptr<GameLogic::BallProperties> ball,
                      std::shared_ptr<GameLogic::BatProperties> bat) {
            if (alive.expired()) return;
            currentBallInfo = std::move(ball);
            currentBatActionInfo = std::move(bat);
        });
    // The flag keeps a repeated Initalize from subscribing twice. This subscription is held apart
    // from the per-state ones in subscriptions_, so the ball reference is also updated while no
    // replay is running.
    if (!subscribedForMatch_) matchSubscriptions_.Add(this, &ReplayGameState::OnGameBallLoaded);
    subscribedForMatch_ = true;
    Ball::GetGroundDataEvent ground(
        [this, alive](std::shared_ptr<GroundData> data, const engine::Vector3& center) {
            if (alive.expired() || !data) return;
            groundCenter = center;
            // Stored squared so that BallPastRope can compare without a square root.
            fourSquareRadius = data->fourRadius * data->fourRadius;
        });
    EventAsync(ground);
}

void ReplayGameState::Release() {
    if (subscribedForMatch_) matchSubscriptions_.Clear();
    subscribedForMatch_ = false;
}

void ReplayGameState::OnStateEnter(engine::Animator* a, const engine::AnimatorStateInfo& info,
                                   int layer) {
    GameState::OnStateEnter(a, info, layer);
    active_ = true;
    endScheduled_ = false;
    // Replacing the token expires the weak pointer held by an end scheduled in an earlier replay.
    replayToken_ = std::make_shared<int>(0);
    boundaryEventRaised = false;
    // Each replay times its own delivery from the release.
    startTimer = false;
    timer = 0.0f;
    // Cleared before the request, so if no recording comes back the replay runs without a stroke
    // or run calls instead of repeating old ones.
    currentBallInfo.reset();
    currentBatActionInfo.reset();
    if (replayDataEvent) EventAsync(replayDataEvent);
    ChangeSubState(ToInt(Step::TapToContinue));
    isJustEnter = true;
    batEventRaised = false;
}

void ReplayGameState::OnStateUpdate(engine::Animator*, const engine::AnimatorStateInfo&, int) {
    if (!active_) return;
    // The bowler's run waits for the first update after entry, which leaves TapToContinue in force
    // until then.
    if (isJustEnter) {
        isJustEnter = false;
        ChangeSubState(ToInt(Step::BowlerRun));
        if (currentBatActionInfo) {
            batsmanMoveEvent->targetPointX = currentBatActionInfo->batsmanPosition.x;
            batsmanMoveEvent->slerp = true;
            EventSync(batsmanMoveEvent);
        }
    }
    // Not before the replayed ball is let go, even for a stroke chosen at its release.
    if (!batEventRaised && startTimer && currentBatActionInfo &&
        currentBatActionInfo->actionEvent &&
        timer >= currentBatActionInfo->actionEvent->timeElapsedSinceBallRelease) {
        RaiseBatActionEvent();
        batEventRaised = true;
    }
    if (!boundaryEventRaised && BallPastRope()) {
        boundaryEventRaised = true;
        ScheduleEnd();
    }
    if (startTimer) timer += engine::Time::deltaTime;
    if (currentBatActionInfo) {
        // Sends at most one call per update. Two calls that fall due together go out on successive
        // updates, since both use the same event object; isProcessed keeps a call from being sent
        // again.
        for (auto& call : currentBatActionInfo->runActions) {
            if (call.isProcessed || call.time > timer) continue;
            batsmanStartRunEvent->isCancelRun = !call.isRun;
            call.isProcessed = true;
            EventAsync(batsmanStartRunEvent);
            break;
        }
    }
}

void ReplayGameState::OnStateExit(engine::Animator* a, const engine::AnimatorStateInfo& info,
                                  int layer) {
    GameState::OnStateExit(a, info, layer);
    active_ = false;
    replayToken_ = std::make_shared<int>(0);  // drops any end still pending
    if (currentBatActionInfo) currentBatActionInfo->Reset();
}

// Measures the ball's distance from the ground centre on the flat, ignoring height. With a rope
// radius of 70 the limit is 4900, so a ball 50 out on both axes gives 5000 and is past it.
bool ReplayGameState::BallPastRope() const {
    CricketBall* ball = ballObject.get();
    // Until the replayed delivery is released the ball may still lie where the last one ended.
    if (!ball || !startTimer) return false;
    const BallState s = ball->CurrentBallState();
    // In any other state the ball's position is not taken as a sign that it crossed the rope.
    if (s != BallState::Bowling && s != BallState::BatHit && s != BallState::BoundaryCollision &&
        s != BallState::KeeperMiss)
        return false;
    // A ball held by a player hangs under his hand, not under its own parent.
    if (ball->transform()->parent() != ball->parentObject.get()) return false;
    const engine::Vector3 p = ball->transform()->position();
    const float dx = p.x - groundCenter.x, dz = p.z - groundCenter.z;
    return dx * dx + dz * dz > fourSquareRadius;
}

void ReplayGameState::StartTimer() {
    startTimer = true;
    timer = 0.0f;
}

void ReplayGameState::RaiseBatActionEvent() {
    if (!currentBatActionInfo || !currentBatActionInfo->actionEvent) return;
    // Listeners get a copy; the recording stays as it was.
    BatsmanActionEvent shot = *currentBatActionInfo->actionEvent;
    EventAsync(shot);
}

void ReplayGameState::ScheduleEnd() {
    // Fielding, boundary and keeper events can all arrive for one delivery; the flag keeps them
    // from queuing several ends.
    if (!active_ || endScheduled_) return;
    endScheduled_ = true;
    std::weak_ptr<int> token = replayToken_;
    std::weak_ptr<bool> alive = alive_;
    auto end = [this, token, alive] {
        // The order matters: alive is tested first because reading active_ needs this object to
        // exist. The token then rejects an end left over from an earlier replay, which active_
        // alone would let through once a new replay has begun.
        if (alive.expired() || token.expired() || !active_) return;
        EndState();
    };
    if (auto* gm = GameManager::Instance()) gm->InvokeCallback(end, kEndDelay);
}

void ReplayGameState::RegisterEvents() {
    subscriptions_.Add(this, &ReplayGameState::OnBallRelease);
    subscriptions_.Add(this, &ReplayGameState::OnBowlerRunCompleted);
    subscriptions_.Add(this, &ReplayGameState::OnFieldingDone);
    subscriptions_.Add(this, &ReplayGameState::OnBallCrossedBoundary);
    subscriptions_.Add(this, &ReplayGameState::OnPlayerGrabBall);
}

void ReplayGameState::UnRegisterEvents() { subscriptions_.Clear(); }

void ReplayGameState::OnGameBallLoaded(GameBallLoaded& e) { ballObject = e.ball; }

void ReplayGameState::OnBallRelease(Ball::BallReleaseEvent&) {
    // From here the stroke and rope checks in OnStateUpdate can take effect, as both wait for
    // startTimer.
    ChangeSubState(ToInt(Step::BattingReady));
    StartTimer();
}

void ReplayGameState::OnBowlerRunCompleted(BowlerRunCompletedEvent&) {
    ChangeSubState(ToInt(Step::Bowling));
}

void ReplayGameState::OnFieldingDone(FieldingDoneEvent& e) {
    // A fake completion does not end the replay.
    if (!e.isFake) ScheduleEnd();
}

void ReplayGameState::OnBallCrossedBoundary(Ball::BallCrossedBoundary&) { ScheduleEnd(); }

void ReplayGameState::OnPlayerGrabBall(PlayerGrabBallEvent& e) {
    // Only the keeper's take ends the replay here; a fielder's grab is left to FieldingDoneEvent.
    if (e.isKeeperGrab) ScheduleEnd();
}

}  // namespace cricket
