#pragma once
// The replay of the last delivery: the bowling runs once more from the recorded marker and
// settings, and the recorded shot and run calls are re-issued at their recorded times. The
// replay ends shortly after the ball crosses the rope, is fielded or is taken by the keeper.
#include <memory>

#include "engine/math/Math.h"
#include "engine/scene/Object.h"
#include "game/events/ApplicationEvents.h"
#include "game/match/states/GameState.h"
#include "game/simulation/replay/MatchRecorder.h"

namespace cricket {

class CricketBall;

class ReplayGameState : public GameState {
public:
    static constexpr float kEndDelay = 0.2f;

    ReplayGameState();
    ~ReplayGameState() override;

    void Initalize(InGameManager* host) override;
    void Release() override;
    void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& info,
                      int layerIndex) override;
    void OnStateUpdate(engine::Animator* animator, const engine::AnimatorStateInfo& info,
                       int layerIndex) override;
    void OnStateExit(engine::Animator* animator, const engine::AnimatorStateInfo& info,
                     int layerIndex) override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    void StartTimer();
    void RaiseBatActionEvent();
    // Schedules the end of this replay; later requests of the same replay change nothing.
    void ScheduleEnd();

    std::shared_ptr<GameLogic::BallProperties> currentBallInfo;
    std::shared_ptr<GameLogic::BatProperties> currentBatActionInfo;
    std::shared_ptr<GameEvents::RecordEvents::GetReplayDataEvent> replayDataEvent;
    engine::Ref<CricketBall> ballObject;
    engine::Vector3 groundCenter{0, 0, 0};
    float fourSquareRadius = 100.0f;
    std::shared_ptr<GameEvents::BatsmanTargetPositionEvent> batsmanMoveEvent;
    std::shared_ptr<GameEvents::InGameEvents::BatsmanStartRunEvent> batsmanStartRunEvent;
    float timer = 0.0f;
    bool startTimer = false;
    bool isJustEnter = false;
    bool batEventRaised = false;
    bool boundaryEventRaised = false;

private:
    void OnGameBallLoaded(GameEvents::GameBallLoaded& e);
    void OnBallRelease(GameEvents::Ball::BallReleaseEvent& e);
    void OnBowlerRunCompleted(GameEvents::BowlerRunCompletedEvent& e);
    void OnFieldingDone(GameEvents::FieldingDoneEvent& e);
    void OnBallCrossedBoundary(GameEvents::Ball::BallCrossedBoundary& e);
    void OnPlayerGrabBall(GameEvents::PlayerGrabBallEvent& e);
    bool BallPastRope() const;

    bool subscribedForMatch_ = false;
    bool active_ = false;
    bool endScheduled_ = false;
    // Tells one replay from the next, so an end scheduled by an earlier one is dropped.
    std::shared_ptr<int> replayToken_ = std::make_shared<int>(0);
};

}  // namespace cricket
