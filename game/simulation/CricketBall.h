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
#include "game/base/GameConsts.h"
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
    // A copy that only replays a recorded flight predicts nothing: its path buffer is let go.
    void DropPrediction();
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

    // What every step of one length uses, worked out once per flight step or prediction
    // (a local copy, so the prediction's point stores cannot make the loop reload it).
    struct StepConstants {
        float dt = 0;                          // real seconds
        float dtBall = 0;                      // ball seconds
        engine::Vector3 fall{0, 0, 0};         // 0.5 g dtBall^2: the drop over one step
        engine::Vector3 gravityStep{0, 0, 0};  // g dt ballTimeScale: velocity gained
        float rollLoss = 0;                    // speed lost per step while rolling
        float groundY = 0;                     // ball centre height at a ground contact
    };
    StepConstants MakeStepConstants(float dt) const;

    // One fixed step of length dt (real seconds) for a ball in the given state. The flight and
    // the prediction both run this one function.
    void Step(FlightState& s, BallState state, float dt) const {
        Step(s, state, MakeStepConstants(dt));
    }
    void Step(FlightState& s, BallState state, const StepConstants& k) const {
        Advance(s.position, s.velocity, s.isInFlight, s.isRolling, state, k);
    }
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
    float drag = 0.01f;
    float horizontalFriction = 0.95f;
    float verticalFriction = 0.5f;
    float shortPitchZMax = 1.2f;
    float shortPitchVerticalFriction = 0.8f;
    float rollConsiderValue = 2.5f;
    float rollingFriction = 0.99f;
    // Metres per ball second a rolling ball loses each ball second, as on grass (see ApplyDrag).
    float rollingDeceleration = 5.0f;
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
    static engine::Vector3 ApplyVelocity(const engine::Vector3& p, const engine::Vector3& v,
                                         bool rolling, const StepConstants& k) {
        return rolling ? p + v * k.dtBall : p + v * k.dtBall + k.fall;
    }
    // Falling: gravity. Rolling: the same speed lost every step, down to rest.
    static engine::Vector3 ApplyDrag(const engine::Vector3& v, bool rolling,
                                     const StepConstants& k) {
        if (!rolling) return v + k.gravityStep;
        const float m = engine::Vec3::Magnitude(v);
        return m > k.rollLoss ? v * (1.0f - k.rollLoss / m) : engine::Vector3(0, 0, 0);
    }
    // The step itself, on values the caller keeps in registers: the prediction's loop runs it
    // on its own locals, the flight on its FlightState.
    [[gnu::always_inline]] inline void Advance(engine::Vector3& p, engine::Vector3& v,
                                               bool& inFlight, bool& rolling, BallState state,
                                               const StepConstants& k) const;
    struct GroundHit {
        engine::Vector3 position;
        engine::Vector3 velocity;
        bool rolling;
    };
    // The ground contact of a step from start that would end at end below the ground; out of
    // line (it is rare) and on copies, so the step's values never go through memory.
    GroundHit GroundContact(engine::Vector3 start, engine::Vector3 velocity, engine::Vector3 end,
                            bool inFlight, bool rolling, BallState state, StepConstants k) const;
    engine::Vector3 GetReflectedVelocityVector(const engine::Vector3& velocity, float vf,
                                               const StepConstants& k, bool& roll) const;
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

inline void CricketBall::Advance(engine::Vector3& p, engine::Vector3& v, bool& inFlight,
                                 bool& rolling, BallState state, const StepConstants& k) const {
    engine::Vector3 next = ApplyVelocity(p, v, rolling, k);
    engine::Vector3 nv = v;
    if (next.y < k.groundY) {
        const GroundHit hit = GroundContact(p, v, next, inFlight, rolling, state, k);
        next = hit.position;
        nv = hit.velocity;
        rolling = hit.rolling;
        inFlight = false;
    } else if (rolling) {
        next.y = k.groundY;  // a rolling ball stays on the ground
    }
    p = next;
    v = ApplyDrag(nv, rolling, k);
}

}  // namespace cricket
