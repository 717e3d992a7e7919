/*
 * Carries the ball through launch, flight, bounce, roll and rest. A launch solves a velocity for a
 * target and a flight time, stores it, resets the state through SetCurrentBallState and, when
 * allowed, forecasts the path. FixedUpdate then advances the ball one step at a time while its
 * state is a moving one, and LateUpdate adds the visible spin. Flight and forecast share Advance,
 * so a change to the step or the ground contact changes both alike. Velocities are in metres per
 * ball second, which ballTimeScale relates to real seconds.
 */
#include "game/simulation/CricketBall.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/core/EventUtils.h"
#include "game/core/Globals.h"
#include "game/simulation/PhysicsUtils.h"

namespace cricket {

using engine::Vec3;
using engine::Vector3;

namespace {

// "Unit vector times length": a tiny vector normalises to zero, so it comes out as zero.
Vector3 Rescaled(const Vector3& w, float factor) {
    return Vec3::Normalize(w) * Vec3::Magnitude(w) * factor;
}

}  // namespace

CricketBall::CricketBall(const CricketBall& o) : Component(o) {
    allowPrediction = o.allowPrediction;
    ballState = o.ballState;
    swingDirection = o.swingDirection;
    parentObject = o.parentObject;
    timeElapsed = o.timeElapsed;
    rotationAxis = o.rotationAxis;
    upVector = o.upVector;
    target = o.target;
    gravity = o.gravity;
    ballTimeScale = o.ballTimeScale;
    drag = o.drag;
    horizontalFriction = o.horizontalFriction;
    verticalFriction = o.verticalFriction;
    shortPitchZMax = o.shortPitchZMax;
    shortPitchVerticalFriction = o.shortPitchVerticalFriction;
    rollConsiderValue = o.rollConsiderValue;
    rollingFriction = o.rollingFriction;
    rollingDeceleration = o.rollingDeceleration;
    spinOffsetVector = o.spinOffsetVector;
    groundCenter = o.groundCenter;
    outerSquareRadius = o.outerSquareRadius;
    playerMaxHeight = o.playerMaxHeight;
    rotationSpeed = o.rotationSpeed;
    bowlingDuration = o.bowlingDuration;
    currentVelocity = o.currentVelocity;
    stumpFriction = o.stumpFriction;
    playerFriction = o.playerFriction;
    boundaryRopeFriction = o.boundaryRopeFriction;
    minKMPHMagnitude = o.minKMPHMagnitude;
    maxKMPHMagnitude = o.maxKMPHMagnitude;
    isInFlight = o.isInFlight;
    isRolling = o.isRolling;
    // A fresh event object, so that a speed written by the copy does not show up in the source's
    // event.
    if (o.bowlingVelocityEvent)
        bowlingVelocityEvent = std::make_shared<GameEvents::Ball::BowlingVelocityEvent>();
    // The source's points are not taken over: the copy gets blank slots and maxPathIndex stays 0
    // until it predicts for itself. Sharing the event instead would leave it pointing at the
    // source's buffer.
    if (!o.predictedPath.empty()) InitializePredition();
}

void CricketBall::ReadFields(const nlohmann::json& f) {
    engine::FieldReader r(f, "CricketBall");
    r("allowPrediction", allowPrediction)("swingDirection", swingDirection);
    r("ballTimeScale", ballTimeScale)("drag", drag)("horizontalFriction", horizontalFriction);
    r("verticalFriction", verticalFriction)("shortPitchZMax", shortPitchZMax);
    r("shortPitchVerticalFriction", shortPitchVerticalFriction);
    r("rollConsiderValue", rollConsiderValue)("rollingFriction", rollingFriction);
    r("rollingDeceleration", rollingDeceleration);
    r("spinOffsetVector", spinOffsetVector)("groundCenter", groundCenter);
    r("outerSquareRadius", outerSquareRadius)("playerMaxHeight", playerMaxHeight);
    r("rotationSpeed", rotationSpeed)("bowlingDuration", bowlingDuration);
    r("stumpFriction", stumpFriction)("playerFriction", playerFriction);
    r("boundaryRopeFriction", boundaryRopeFriction)("minKMPHMagnitude", minKMPHMagnitude);
    r("maxKMPHMagnitude", maxKMPHMagnitude);
}

void CricketBall::Start() {
    // Remembered because a player's hand becomes the parent later; ResetParent brings the ball
    // back here.
    parentObject = transform()->parent();
    // Goes as far above the medium height as the low height lies below it: with the fallback
    // values, 2 * 0.6 - 0.3 = 0.9. This replaces whatever ReadFields loaded.
    playerMaxHeight = 2 * GlobalMediumHeight() - GlobalLowHeight();
    upVector = Vec3::up;
    bowlingVelocityEvent = std::make_shared<GameEvents::Ball::BowlingVelocityEvent>();
    // Gravity has to stay along y: calculateBestThrowSpeed uses its magnitude and
    // GroundContactPoint its y alone.
    gravity = Vector3(0, -9.81f, 0);
    if (allowPrediction) InitializePredition();
}

// States that fall to the default, such as PlayerHand and Stopped, freeze the ball: neither
// FixedUpdate nor LateUpdate touches it then. A new state in which the ball should fly has to be
// listed here.
bool CricketBall::IsMovingState(BallState state) {
    switch (state) {
        case BallState::Bowling:
        case BallState::BatHit:
        case BallState::Throw:
        case BallState::DropCatch:
        case BallState::BoundaryCollision:
        case BallState::PlayerCollision:
        case BallState::StadiumCollision:
        case BallState::StumpCollision:
        case BallState::KeeperMiss:
            return true;
        default:
            return false;
    }
}

void CricketBall::SetCurrentBallState(BallState state) {
    ballState = state;
    timeElapsed = 0;
    isInFlight = true;
    isRolling = false;
}

void CricketBall::AllowPredictionCalculation(bool isAllow) {
    allowPrediction = isAllow;
    InitializePredition();
}

void CricketBall::DropPrediction() {
    allowPrediction = false;
    // Swapping with an empty temporary gives the memory back, which clear() would not promise. The
    // event goes too, since it refers to this buffer, and a later InitializePredition makes both
    // again.
    std::vector<PredictionPoint>().swap(predictedPath);
    ballPredictionEvent.reset();
}

void CricketBall::InitializePredition() {
    // Buffer and event are made and dropped together, so a filled buffer means the event exists as
    // well.
    if (!predictedPath.empty()) return;
    predictedPath.resize(kPathLength);
    CreatePredictionEvent();
}

void CricketBall::SetBoundaryParamaters(const Vector3& center, float outerRadius) {
    groundCenter = center;
    // Raises the ground to the height of the ball's centre at contact, so later tests compare the
    // transform's position directly. A radius of 0.5 at scale 0.07 lifts it by 0.035, plus the
    // 0.01 below.
    if (auto r = SphereRadius()) groundCenter.y += *r * transform()->lossyScale().x;
    groundCenter.y += 0.01f;
    // Kept squared to match SquareDistanceInXZPlane without a root; a radius of 70 gives 70.5 *
    // 70.5 = 4970.25.
    outerSquareRadius = (outerRadius + 0.5f) * (outerRadius + 0.5f);
}

// ---- launches ----

bool CricketBall::CheckFlightTime(float time, const char* what) const {
    // Written as a negated comparison so that NaN is refused too. Both scale and time end up in a
    // divisor in calculateBestThrowSpeed.
    if (!(ballTimeScale > 0) || !std::isfinite(ballTimeScale)) {
        engine::Debug::LogError(
            std::string("CricketBall : ") + what +
            " refused, ball time scale must be positive: " + std::to_string(ballTimeScale));
        return false;
    }
    if (time > 0 && std::isfinite(time)) return true;
    engine::Debug::LogError(std::string("CricketBall : ") + what +
                            " refused, flight time must be positive: " + std::to_string(time));
    return false;
}

void CricketBall::Launch(BallState state, const Vector3& velocity) {
    currentVelocity = velocity;
    // The state must be set before predicting: PredictProjectile reads ballState for its bounce
    // and storing rules, and the event reports the timeElapsed that is cleared here.
    SetCurrentBallState(state);
    if (allowPrediction) PredictProjectile(transform()->position(), currentVelocity);
}

void CricketBall::StartBowling(const Vector3& intialPosition, const Vector3& targetPosition) {
    // Checked before anything is moved, so a refused launch leaves the ball untouched.
    if (!CheckFlightTime(bowlingDuration, "StartBowling")) return;
    // Has to come before SetPosition, because it puts the ball at its parent's origin and zeroes
    // the velocity.
    ResetParent();
    transform()->SetPosition(intialPosition);
    transform()->SetRotation(engine::Quat::identity);
    // The ball's centre touches the ground at contact height, so that is where it aims.
    Vector3 aim = target ? target->position() : targetPosition;
    aim.y = groundCenter.y;
    const Vector3 v = calculateBestThrowSpeed(intialPosition, aim, bowlingDuration);
    rotationAxis = FindRotationAxis(v);
    Launch(BallState::Bowling, v);
    // Reads currentVelocity, so it must follow Launch.
    ConvertToKMPH();
}

void CricketBall::OnBatsmanHit(const Vector3& firstBouncePosition, float timeToReachInFirstBounce) {
    if (!CheckFlightTime(timeToReachInFirstBounce, "OnBatsmanHit")) return;
    const Vector3 v = calculateBestThrowSpeed(transform()->position(), firstBouncePosition,
                                              timeToReachInFirstBounce);
    rotationAxis = Vec3::Normalize(Vec3::Cross(Vector3(v.x, 0, v.z), upVector));
    Launch(BallState::BatHit, v);
}

void CricketBall::FielderThrow(const Vector3& targetPosition, float time) {
    if (!CheckFlightTime(time, "FielderThrow")) return;
    // Read while the ball is still in the hand; ResetParent moves it, and the throw has to start
    // from where it was held.
    const Vector3 at = transform()->position();
    ResetParent();
    transform()->SetPosition(at);
    const Vector3 v = calculateBestThrowSpeed(at, targetPosition, time);
    // Crossing the sideways axis with up once more gives an axis along the line of travel. For a
    // throw towards +z, the first axis is (-1, 0, 0) and the result (0, 0, -1).
    rotationAxis = Vec3::Normalize(Vec3::Cross(FindRotationAxis(v), upVector));
    Launch(BallState::Throw, v);
}

void CricketBall::ApplyVelocityByState(const Vector3& velocity, BallState state) {
    SetCurrentBallState(state);
    currentVelocity = velocity;
    // In other states the path from the last prediction is kept and no event is raised.
    if (allowPrediction && (state == BallState::KeeperMiss || state == BallState::PlayerCollision))
        PredictProjectile(transform()->position(), currentVelocity);
}

Vector3 CricketBall::OnCollision(const Vector3& normal, float friction, BallState state) {
    const Vector3 n = Vec3::Normalize(normal);
    const Vector3 u = currentVelocity;
    // Mirrors the velocity about the surface; n occurs twice, so it does not matter which way the
    // normal points. With u = (0, 0, 10), n = (0, 0, -1) and friction 0.6, the mirrored -10
    // becomes -6, and the unit vector of u added below makes it -5.
    Vector3 v = u - 2.0f * Vec3::Dot(u, n) * n;
    v = v * friction;
    v = v + Vec3::Normalize(u);
    ApplyVelocityByState(v, state);
    return v;
}

void CricketBall::StartDropCatch(const Vector3& direction) {
    const float degrees = static_cast<float>(engine::Random::Range(45, 75));
    const float speed = static_cast<float>(engine::Random::Range(3, 5));
    // Normalising drops the length of direction, so the random speed alone decides how fast the
    // ball leaves.
    const Vector3 v =
        Vec3::Normalize(engine::Quat::AngleAxis(degrees, Vec3::up) * direction) * speed;
    Launch(BallState::DropCatch, v);
}

// Unlike Launch, this never predicts, and it leaves parent and rotation axis alone.
void CricketBall::SimulateBowlingBall(const Vector3& initialPosition, const Vector3& velocity,
                                      const Vector3& swing) {
    transform()->SetPosition(initialPosition);
    currentVelocity = velocity;
    swingDirection = swing;
    SetCurrentBallState(BallState::Bowling);
}

void CricketBall::SimulateBattingBall(const Vector3& initialPosition, const Vector3& velocity) {
    transform()->SetPosition(initialPosition);
    currentVelocity = velocity;
    SetCurrentBallState(BallState::BatHit);
}

void CricketBall::AttachToPlayer(engine::Transform* player) {
    // Done even without a player, so the ball stops moving by itself in either case.
    SetCurrentBallState(BallState::PlayerHand);
    if (!player) return;
    transform()->SetParent(player, false);
    transform()->SetLocalPosition(Vec3::zero);
}

void CricketBall::ResetParent() {
    transform()->SetParent(parentObject.get(), false);
    const float s = GlobalBallScale();
    transform()->SetLocalScale(Vector3(s, s, s));
    transform()->SetLocalRotation(engine::Quat::identity);
    transform()->SetLocalPosition(Vec3::zero);
    currentVelocity = Vec3::zero;
}

Vector3 CricketBall::calculateBestThrowSpeed(const Vector3& origin, const Vector3& targetPos,
                                             float timeToTarget) const {
    const Vector3 d = targetPos - origin;
    const Vector3 h(d.x, 0, d.z);
    // Flight time in ball seconds: 1 real second at scale 0.5 is 0.5. A target 20 m away on the
    // level then needs 40 horizontally and 0.5 * 9.81 * 0.5 = 2.45 upwards.
    const float tau = ballTimeScale * timeToTarget;
    Vector3 v = Vec3::Normalize(h) * (Vec3::Magnitude(h) / tau);
    // Solves d.y = v.y * tau - g * tau^2 / 2 for v.y. The step adds the same half-gravity term, so
    // the stepped flight agrees with this formula.
    v.y = d.y / tau + tau * Vec3::Magnitude(gravity) * 0.5f;
    return v;
}

Vector3 CricketBall::FindRotationAxis(const Vector3& velocityDir) const {
    // The sideways axis a forward-rolling ball turns about. A purely vertical velocity gives zero,
    // which LateUpdate takes as no spin.
    return Vec3::Normalize(Vec3::Cross(Vector3(velocityDir.x, 0, velocityDir.z), upVector));
}

// ---- the step ----

// While rolling the ball loses rollingDeceleration of its speed each ball second, as a ball
// running over grass (with 5: one that starts rolling at the 6 m/s roll limit comes to rest
// within about 3.6 m, one running at 18 m/s within about 32 m).
CricketBall::StepConstants CricketBall::MakeStepConstants(float dt) const {
    StepConstants k;
    k.dt = dt;
    k.dtBall = ballTimeScale * dt;
    k.fall = 0.5f * gravity * k.dtBall * k.dtBall;
    k.gravityStep = gravity * dt * ballTimeScale;
    // Clamped at zero so that a negative setting cannot speed up a rolling ball. With 5, dt 0.02
    // and scale 0.5, each step costs 0.05.
    k.rollLoss = std::max(rollingDeceleration, 0.0f) * k.dtBall;
    k.groundY = groundCenter.y;
    return k;
}

Vector3 CricketBall::GetReflectedVelocityVector(const Vector3& v, float vf, const StepConstants& k,
                                                bool& roll) const {
    const float m = Vec3::Magnitude(v);
    Vector3 w;
    // Both the whole speed and the vertical part must be low: a fast flat ball still bounces, and
    // so does a slow steep one.
    if (m < 6.0f && std::fabs(v.y) < rollConsiderValue) {
        w = Vector3(v.x, 0, v.z);
        roll = true;
    } else {
        roll = false;
        w = Vec3::Reflect(v + k.gravityStep, upVector);
    }
    // Chosen by speed, not by whether the ball rolls: with the defaults, one starting to roll at 5
    // m/s still gets the 0.95.
    const float factor = m > rollConsiderValue ? horizontalFriction : rollingFriction;
    Vector3 r = Rescaled(w, factor);
    // Comes on top of the factor. Leaving the gravity step aside, (0, -8, 20) with factors 0.95
    // and 0.5 leaves as (0, 3.8, 19).
    r.y *= vf;
    return r;
}

// A ball that starts rolling at its first bounce takes the swing but no kick, and stays flat.
Vector3 CricketBall::ApplySpin(const Vector3& v, float dt, bool rolling) const {
    Vector3 u = v + swingDirection;
    if (rolling) {
        u.y = 0;
        return u;
    }
    // The kick grows with speed: at 20 m/s, dt 0.02 and an offset of 12 upwards it adds 4.8 to the
    // vertical speed.
    return u + spinOffsetVector * Vec3::Magnitude(u) * dt;
}

// Solves y(t) = ground for the first t of the step (gravity along y only), so the bounce
// happens where the ball meets the ground, not where the whole step would have taken it.
Vector3 CricketBall::GroundContactPoint(const Vector3& p, const Vector3& v, float dtBall,
                                        const Vector3& end) const {
    const float c = p.y - groundCenter.y;
    if (!(c > 0)) return end;
    const float disc = v.y * v.y - 2.0f * gravity.y * c;
    // The quadratic's root in the form 2c / (sqrt(disc) - v.y), which avoids subtracting two
    // nearly equal numbers when the ball falls fast. With c = 0.02 and v.y = -4, t is 0.04 /
    // 8.049, about 0.005 ball seconds.
    const float denom = std::sqrt(std::max(disc, 0.0f)) - v.y;
    if (!(denom > 0)) return end;
    const float t = std::min(2.0f * c / denom, dtBall);
    return p + v * t + 0.5f * gravity * t * t;
}

CricketBall::GroundHit CricketBall::GroundContact(Vector3 start, Vector3 v, Vector3 p,
                                                  bool inFlight, bool rolling, BallState state,
                                                  StepConstants k) const {
    if (!rolling && !inFlight && !(start.y > k.groundY)) {
        // On the ground since the last step's contact (its hop is shorter than a step): the
        // ball no longer bounces but runs along the ground.
        v.y = 0;
        rolling = true;
    } else if (!rolling) {
        p = GroundContactPoint(start, v, k.dtBall, p);
        float f = verticalFriction;
        // Tests z at the contact point, so it must come after GroundContactPoint. A delivery
        // pitching below shortPitchZMax keeps more of its height by default, 0.8 against 0.5.
        if (inFlight && state == BallState::Bowling && p.z < shortPitchZMax)
            f = shortPitchVerticalFriction;
        v = GetReflectedVelocityVector(v, f, k, rolling);
    }
    // Applies to the first bounce alone, because Advance clears inFlight after each contact.
    if (inFlight && state == BallState::Bowling) v = ApplySpin(v, k.dt, rolling);
    // Set exactly, since the next step recognises a ball that is still on the ground by comparing
    // its start height with groundY.
    p.y = k.groundY;
    return {p, v, rolling};
}

void CricketBall::FixedUpdate() {
    if (!IsMovingState(ballState)) return;
    const float dt = engine::Time::fixedDeltaTime;
    timeElapsed += dt;
    FlightState s{transform()->position(), currentVelocity, isInFlight, isRolling};
    Step(s, ballState, dt);
    transform()->SetPosition(s.position);
    currentVelocity = s.velocity;
    isInFlight = s.isInFlight;
    isRolling = s.isRolling;
    // Tested while rolling only, as a ball in the air may be just as slow at the top of its arc.
    // The flags are left as SetCurrentBallState would leave them.
    if (isRolling && Vec3::Magnitude(currentVelocity) < kStopSpeed) {
        ballState = BallState::Stopped;
        timeElapsed = 0;
        isInFlight = true;
        isRolling = false;
    }
}

// The same step as the flight, with everything the loop reads held in locals.
void CricketBall::PredictProjectile(const Vector3& position, const Vector3& velocity) {
    InitializePredition();
    const float dt = engine::Time::fixedDeltaTime;
    const StepConstants k = MakeStepConstants(dt);
    const BallState state = ballState;
    const bool batHit = state == BallState::BatHit;
    const float maxHeight = playerMaxHeight;
    const Vector3 center = groundCenter;
    const float outerSquare = outerSquareRadius;
    PredictionPoint* const out = predictedPath.data();
    Vector3 p = position;
    Vector3 v = velocity;
    bool inFlight = true;
    bool rolling = false;
    int n = 0;
    float t = 0;
    bool outside = false;
    // At a fixed step of 0.02 s, 2048 steps look about 41 real seconds ahead.
    for (int i = 0; i < kPathLength; ++i) {
        // Decided from the values before the step. Points starting above playerMaxHeight are left
        // out, as is the first second after a bat hit. The step that crosses the boundary is still
        // stored if it passes those tests, and n == 0 lets one point through for a ball that was
        // too high until it was outside.
        const bool store = !(p.y > maxHeight) && !(batHit && t < 1.0f) && (n == 0 || !outside);
        Advance(p, v, inFlight, rolling, state, k);
        t += dt;
        outside = PhysicsUtils::SquareDistanceInXZPlane(center, p) >= outerSquare;
        if (store) {
            PredictionPoint& pt = out[n];
            pt.position = p;
            pt.time = t;
            pt.isFlight = inFlight;
            ++n;
        }
        if (rolling && Vec3::Magnitude(v) < kStopSpeed) break;
        if (n >= kPathLength) break;
    }
    // A count, one past the last valid slot; the slots from here on may hold points of earlier
    // launches.
    maxPathIndex = n;
    RaisePredictionEvent();
}

// ---- display ----

// The real speed over the ground (the bowling speed of the delivery), spread from the slowest
// to the fastest delivery over 75 to 155.
float CricketBall::KmphOf(const Vector3& velocity) const {
    // Times ballTimeScale to get real metres per second. With the default limits, a velocity of
    // 16.57 at scale 0.5 is 8.29, halfway along the scale, and shows 115.
    const float speed = Vec3::Magnitude(Vector3(velocity.x, 0, velocity.z)) * ballTimeScale;
    const float span = maxKMPHMagnitude - minKMPHMagnitude;
    // Without a positive span there is nothing to divide by, so the result jumps from 75 to 155 at
    // the maximum.
    const float f =
        span > 0 ? (speed - minKMPHMagnitude) / span : (speed >= maxKMPHMagnitude ? 1.0f : 0.0f);
    return engine::Mathf::Clamp01(f) * 80.0f + 75.0f;
}

void CricketBall::ConvertToKMPH() {
    if (!bowlingVelocityEvent) return;
    // Taken now rather than when the event goes out, since a bounce may have changed
    // currentVelocity by then.
    bowlingVelocityEvent->kmph = KmphOf(currentVelocity);
    Invoke("RaiseKmphEvent", 0.5f, [this] { RaiseKmphEvent(); });
}

void CricketBall::LateUpdate() {
    if (!IsMovingState(ballState)) return;
    // The minus sign goes with FindRotationAxis: for travel towards +z the axis is -x, and a
    // negative angle about it carries the top of the ball forwards.
    const float degrees =
        -(rotationSpeed * Vec3::Magnitude(currentVelocity) * engine::Time::deltaTime);
    const Vector3 axis = Vec3::Normalize(rotationAxis);
    if (axis == Vec3::zero) return;
    // Multiplied from the left, so the axis is a world direction and does not tumble with the
    // ball.
    transform()->SetRotation(engine::Quat::AngleAxis(degrees, axis) * transform()->rotation());
}

Vector3 CricketBall::AimAtTarget(const Vector3& pos, const Vector3& aim, float angle) {
    transform()->LookAt(aim);
    const float d = Vec3::Distance(pos, aim);
    const float theta = angle * 0.017453292f;
    // The range formula d = s^2 * g / sin(2 * angle) solved for the speed; the minus cancels the
    // negative gravity.y. The angle must lie strictly between 0 and 90 degrees, and the formula
    // assumes both ends are level. For 20 m at 45 degrees s is about 14.
    const float s = std::sqrt(-d * gravity.y / std::sin(2 * theta));
    // Relies on the LookAt above, which turns the ball itself so that local z points at the aim.
    return transform()->TransformDirection(Vector3(0, s * std::sin(theta), s * std::cos(theta)));
}

// ---- services ----

void CricketBall::CreatePredictionEvent() {
    // The event gets the address of the buffer, so each later raise has to refresh only the state,
    // count and time.
    ballPredictionEvent = std::make_shared<GameEvents::BallPredictionDoneEvent>(
        ballState, BallLengthType::GoodLength, &predictedPath, maxPathIndex, 0.0f);
}

void CricketBall::RaisePredictionEvent() {
    if (!ballPredictionEvent) return;
    ballPredictionEvent->ballState = ballState;
    ballPredictionEvent->maxIndex = maxPathIndex;
    // Zero when a launch predicts. A PredictProjectile call in mid-flight carries the time already
    // flown, while the points' times count from that call.
    ballPredictionEvent->timeSinceBallReleased = timeElapsed;
    EventSync(ballPredictionEvent);
}

void CricketBall::RaiseKmphEvent() {
    if (bowlingVelocityEvent) EventAsync(*bowlingVelocityEvent);
}

std::optional<float> CricketBall::SphereRadius() const {
    if (auto* sphere = GetComponent<engine::SphereCollider>()) return sphere->radius;
    return std::nullopt;
}

float CricketBall::GlobalBallScale() const {
    auto g = Globals::Instance();
    return g ? g->ballScale : 1.0f;
}

float CricketBall::GlobalMediumHeight() const {
    auto g = Globals::Instance();
    return g ? g->mediumHeight : 0.6f;
}

float CricketBall::GlobalLowHeight() const {
    auto g = Globals::Instance();
    return g ? g->lowHeight : 0.3f;
}

}  // namespace cricket
