#pragma once
// Every player of the fielding side. A fielder runs a fielding sequence handed to it by the
// player manager: a run to a target, then a queue of actions advanced as the animation reports
// the end of states or as its own timers run out. Keeper adds the take of the delivery: a side
// step toward the line of the ball, the catch at the predicted moment, or a miss.
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "game/base/EventSubscriptions.h"
#include "game/events/FieldEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/simulation/CricketBall.h"
#include "game/simulation/actors/Cricketer.h"

namespace cricket {

class Fielder : public Cricketer {
public:
    enum class BehaviourType : int { Idle = 0, Catch = 1, Grab = 2, CatchFielderThrow = 3 };
    static constexpr float frameTimeToGrab = 0.36666667f;

    void Initialize() override;
    void SetPlayerType(int type) override;
    void ApplyProperties(const std::shared_ptr<PlayerData>& playerData) override;
    void OnStateChanged() override;
    void OnActionDone() override;
    void UpdateActor() override;
    void RunToTarget(const engine::Vector3& targetPosition,
                     std::function<void(bool)> onRunCompleteCallback) override;
    void OnTimerDone() override;
    void OnDestroy() override;

    void PerformFieldingSequence(bool autoCatch, const engine::Vector3& runTarget, float variation,
                                 float duration, float timeElapsed, bool isSelected,
                                 const std::vector<FielderActionType>& actions);
    void StopFieldingAction();
    void ResetFieldingParameters();
    void IsBatsmanRunning(bool isRunning) { isBatsmanRunning = isRunning; }
    void SetForceStopCallback(std::function<void()> callback) {
        forceStopCallback = std::move(callback);
    }
    void SetStumpingCatchVariation_FielderThrow(float variation);
    void StartStumpingWaitTimer(const std::optional<CricketBall::PredictionPoint>& point,
                                float timeElapsedSinceBallThrow);
    void SetStateTo(FielderActionType state) { Cricketer::SetStateTo(ToInt(state)); }
    using Cricketer::SetStateTo;
    bool IsFieldingDone() const { return !activateFielding; }
    // Clip hook at the throw's release frame.
    void FielderThrow();

    float calcFrameTime = 0.0f;
    bool isSelectedPlayer = false;
    float currentVariation = 0.0f;
    std::deque<FielderActionType> nextActions;
    bool activateFielding = false;
    FielderActionType lastActionType = FielderActionType::Idle;
    bool allowCatch = true;
    bool isBatsmanRunning = false;
    std::function<void()> forceStopCallback;
    float sortingFactor = 0.0f;
    std::optional<CricketBall::PredictionPoint> predictedPoint;
    bool isTargetInsideInnerCircle = false;
    bool CanFieldInTime = false;
    engine::Vector3 fieldingAimPosition{engine::Mathf::Infinity, engine::Mathf::Infinity,
                                        engine::Mathf::Infinity};
    // Where a throw goes when no aim was given: the keeper's end.
    engine::Vector3 keeperEndPosition{0, 0, 10.06f};
    float waitingTime = 0.0f;
    engine::Vector3 LookAtTargetPos{0, 0, 0};

protected:
    void OnFielderBehaviour(GameEvents::FielderBehaviourEvent& e);
    void RaiseAttachBallEvent(bool isCatch, bool isLeftHand);
    void TurnTowardAim(float radiansPerSecondFactor);

    GameEvents::FieldingThrowEvent throwEvent;
    GameEvents::FielderAboutToCatch aboutToCatchEvent;
    std::shared_ptr<GameEvents::PlayerGrabBallEvent> ballGrabEvent;

private:
    EventSubscriptions subscriptions_;
};

class Keeper : public Fielder {
public:
    void Initialize() override;
    void SetPlayerType(int type) override;
    void UpdateActor() override;
    void OnTimerDone() override;

    void SetKeepingParameters(float timeElapsedSinceBowling, const engine::Vector3& playerPos,
                              float timeToReachKeeper, const engine::Vector3& keeperHit,
                              int variation, float duration);
    void IgnoreKeeperCatch() { ignoreCatch = true; }
    void CancelCatchAction();
    void StartSideStep();
    void StopSidestep();
    // Clip hook.
    void RaiseKeeperMiss();

    bool ignoreCatch = false;
    engine::Vector3 keeperCatchPos{0, 0, 0};
    float sidestepStartPosX = 0.0f;
    float sidestepTargetPosX = 0.0f;
    bool sidestepStarted = false;
    float sideStepTimer = 0.0f;

private:
    GameEvents::InGameEvents::KeeperMissEvent keeperMissEvent;
};

}  // namespace cricket
