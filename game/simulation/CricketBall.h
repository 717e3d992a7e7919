#pragma once
// The match ball. It flies itself one fixed step at a time in ball time (ballTimeScale of real
// time), bounces and rolls on the ground, and forecasts its whole flight at every launch with
// the very same step, so that fielders and rules can read where it will be.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/GameConsts.h"
#include "game/events/FieldEvents.h"
#include "game/events/InMatchEvents.h"

namespace cricket {

// One slot of the predicted path; the buffer's slots are made once and overwritten.
class BallPredictionPoint {
public:
    engine::Vector3 position{0, 0, 0};
    float time = 0;         // real seconds from the launch
    bool isFlight = false;  // not yet touched the ground at this point
};

class CricketBall : public engine::Component {
public:
    using PredictionPoint = BallPredictionPoint;

    static constexpr int kPathLength = 2048;
    // A rolling ball slower than this stops.
    static constexpr float kStopSpeed = 0.5f;

    // Position, velocity and contact flags carried from one step to the next. The flight and
    // the prediction run the same Step on their own copy.
    struct FlightState {
        engine::Vector3 position{0, 0, 0};
        engine::Vector3 velocity{0, 0, 0};
        bool isInFlight = true;
        bool isRolling = false;
    };

    CricketBall() = default;
    // A copy (a template instance, a re-simulated ball) takes the fields but makes its own
    // path buffer and event objects.
    CricketBall(const CricketBall& o);

    std::string GetTypeName() const override { return "CricketBall"; }
    void ReadFields(const nlohmann::json& fields) override;
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    // Writing the state restarts timeElapsed and puts the ball in flight, not rolling.
    BallState CurrentBallState() const { return ballState; }
    void SetCurrentBallState(BallState state);
    const engine::Vector3& SwingDirection() const { return swingDirection; }
    const engine::Vector3& CurrentVelocity() const { return currentVelocity; }
    bool IsInFlight() const { return isInFlight; }
    void SetIsInFlight(bool v) { isInFlight = v; }
    float GetTimeElapsed() const { return timeElapsed; }

    void AllowPredictionCalculation(bool isAllow);
    void SetBoundaryParamaters(const engine::Vector3& center, float outerRadius);
    void SetSwing(float swing) { swingDirection.x = swing; }
    void SetBowlingDuration(float time) { bowlingDuration = time; }

    // Launches. A flight time or a ball time scale of zero or less is refused with a log
    // line; the ball stays as it was. Each launch restarts timeElapsed and predicts the path when
    // that is allowed.
    void StartBowling(const engine::Vector3& intialPosition, const engine::Vector3& targetPosition);
    void OnBatsmanHit(const engine::Vector3& firstBouncePosition, float timeToReachInFirstBounce);
    void FielderThrow(const engine::Vector3& targetPosition, float time);
    void ApplyVelocityByState(const engine::Vector3& velocity, BallState state);
    // Reflects the ball off a surface with the given normal; answers the new velocity.
    engine::Vector3 OnCollision(const engine::Vector3& normal, float friction, BallState state);
    void StartDropCatch(const engine::Vector3& direction);
    void SimulateBowlingBall(const engine::Vector3& initialPosition,
                             const engine::Vector3& velocity, const engine::Vector3& swing);
    void SimulateBattingBall(const engine::Vector3& initialPosition,
                             const engine::Vector3& velocity);

    void AttachToPlayer(engine::Transform* player);
    void ResetParent();

    // Velocity that puts the ball at target exactly timeToTarget real seconds after leaving
    // origin when nothing touches it on the way.
    engine::Vector3 calculateBestThrowSpeed(const engine::Vector3& origin,
                                            const engine::Vector3& target,
                                            float timeToTarget) const;
    engine::Vector3 FindRotationAxis(const engine::Vector3& velocityDir) const;
    void PredictProjectile(const engine::Vector3& position, const engine::Vector3& velocity);
    void ConvertToKMPH();
    // Shown km/h (75 to 155) of a launch velocity.
    float KmphOf(const engine::Vector3& velocity) const;
    void RaiseKmphEvent();
    engine::Vector3 AimAtTarget(const engine::Vector3& pos, const engine::Vector3& target,
                                float angle);

    // One fixed step of length dt (real seconds) for a ball in the given state.
    void Step(FlightState& s, BallState state, float dt) const;
    // Whether the ball moves by itself in this state.
    static bool IsMovingState(BallState state);

    // Fields (defaults; the scene or template may set others).
    bool allowPrediction = false;
    BallState ballState = BallState::None;
    engine::Vector3 swingDirection{0, 0, 0};
    engine::Ref<engine::Transform> parentObject;
    float timeElapsed = 0;
    engine::Vector3 rotationAxis{0, 0, 0};
    engine::Vector3 upVector{0, 1, 0};
    engine::Ref<engine::Transform> target;
    std::shared_ptr<GameEvents::BallPredictionDoneEvent> ballPredictionEvent;
    engine::Vector3 gravity{0, -9.81f, 0};
    float ballTimeScale = 0.5f;
    // Seconds of ball time per rollingFriction factor while rolling (see ApplyDrag).
    float drag = 0.01f;
    float horizontalFriction = 0.95f;
    float verticalFriction = 0.5f;
    float shortPitchZMax = 1.2f;
    float shortPitchVerticalFriction = 0.8f;
    float rollConsiderValue = 2.5f;
    float rollingFriction = 0.99f;
    engine::Vector3 spinOffsetVector{0, 12, 0};
    engine::Vector3 groundCenter{0, 0, 0};
    float outerSquareRadius = 100;
    float playerMaxHeight = 1.2f;
    float rotationSpeed = 2000;
    float bowlingDuration = 0.5f;
    engine::Vector3 currentVelocity{0, 0, 0};
    float stumpFriction = 0.6f;
    float playerFriction = 0.2f;
    float boundaryRopeFriction = 0.6f;
    // Real speed over the ground (m/s) shown at the bottom and at the top of the km/h scale:
    // the slowest and the fastest delivery the bowling controls make (the ball controller sets
    // them from the tuning; these match its defaults).
    float minKMPHMagnitude = 5.0f / 1.4f;
    float maxKMPHMagnitude = 13;
    bool isInFlight = false;
    bool isRolling = false;
    std::shared_ptr<GameEvents::Ball::BowlingVelocityEvent> bowlingVelocityEvent;
    std::vector<PredictionPoint> predictedPath;
    int maxPathIndex = 0;

private:
    engine::Vector3 ApplyVelocity(const engine::Vector3& p, const engine::Vector3& v, bool rolling,
                                  float dtBall) const;
    engine::Vector3 ApplyDrag(const engine::Vector3& v, bool rolling, float dt) const;
    engine::Vector3 GetReflectedVelocityVector(const engine::Vector3& velocity, float vf, float t,
                                               bool& roll) const;
    engine::Vector3 ApplySpin(const engine::Vector3& v, float dt, bool rolling) const;
    // Where a step from p with velocity v first meets the ground (the step's end when it
    // starts at or below it).
    engine::Vector3 GroundContactPoint(const engine::Vector3& p, const engine::Vector3& v,
                                       float dtBall, const engine::Vector3& end) const;
    void InitializePredition();
    void Launch(BallState state, const engine::Vector3& velocity);
    bool CheckFlightTime(float time, const char* what) const;
    void CreatePredictionEvent();
    void RaisePredictionEvent();
    // Radius of the ball's sphere collision volume, when it has one.
    std::optional<float> SphereRadius() const;
    float GlobalBallScale() const;
    float GlobalMediumHeight() const;
    float GlobalLowHeight() const;
};

}  // namespace cricket
