/*
 * Bounces the match ball off stumps, bodies and the boundary rope, and raises the shared
 * ballCollisionEvent for its contacts. Physics contacts arrive in OnCollisionEnter and rope
 * contacts through a boundary event. When a person bats remotely, OnRemoteBattingInfo stores the
 * reported contact and Update replays it once its time has come. Flags set by the batting events
 * and cleared on a new play state decide which contacts count.
 */
#include "game/simulation/BallCollider.h"

#include <cmath>
#include <string>

#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/base/EventManager.h"
#include "game/core/EventUtils.h"
#include "game/simulation/CricketBall.h"
#include "game/simulation/PhysicsUtils.h"

namespace cricket::Presentation {

using namespace GameEvents;
using engine::Vec3;
using engine::Vector3;

namespace {

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Highest and lowest (below the ground) ball centre a body contact can have.
constexpr float kMaxContactHeight = 10.0f;
constexpr float kMaxContactDepth = 0.5f;

}  // namespace

// Empty until a reader is installed, so callers test it before calling.
std::function<bool(const SocialUserDetails&)>& BallCollider::OpponentIsBotReader() {
    static std::function<bool(const SocialUserDetails&)> reader;
    return reader;
}

// The collider's radius is scaled by the x axis alone, which assumes an evenly scaled ball: radius
// 0.5 at scale 0.1 gives 0.05. Without a sphere collider the default radius stays.
void BallCollider::Start() {
    ball = GetComponent<CricketBall>();
    if (auto* sphere = GetComponent<engine::SphereCollider>())
        ballRadius = sphere->radius * transform()->lossyScale().x;
    ballCollisionEvent = std::make_shared<BallCollisionEvent>();
    subscriptions_.Add(this, &BallCollider::OnResetGameStateListener);
    subscriptions_.Add(this, &BallCollider::OnBallCrossedBoundaryListener);
    subscriptions_.Add(this, &BallCollider::OnBatsmanHitListener);
    subscriptions_.Add(this, &BallCollider::OnTeamSessionStartedListener);
    subscriptions_.Add(this, &BallCollider::OnBatsmanLeaveBallListener);
    subscribed_ = true;
}

void BallCollider::OnDestroy() {
    // Start may not have run, and a repeated call finds nothing left to clear.
    if (!subscribed_) return;
    subscriptions_.Clear();
    subscribed_ = false;
}

// One event object serves every contact, so callers fill in velocity, position or time before
// raising. The state is read here, after any bounce, so listeners get the state the ball has now.
void BallCollider::RaiseCollisionEvent(engine::GameObject* colliderGo) {
    if (!ballCollisionEvent || !ball) return;
    ballCollisionEvent->colliderObject = colliderGo;
    ballCollisionEvent->ballState = ball->CurrentBallState();
    EventAsync(ballCollisionEvent);
}

// Both flags last for one delivery: the rope can act again and the body can be hit again after
// this.
void BallCollider::OnResetGameStateListener(GamePlayStateEnter&) {
    isBallCrossedBoundary = false;
    avoidPlayerCollision = false;
}

// Once the batsman can hit the ball, or has left it, local body contacts are ignored until the
// play state is entered again.
void BallCollider::OnBatsmanHitListener(BatCanHitBallEvent&) { avoidPlayerCollision = true; }

void BallCollider::OnBatsmanLeaveBallListener(InGameEvents::BatsmanLeaveBallEvent&) {
    avoidPlayerCollision = true;
}

void BallCollider::OnCollisionEnter(const engine::Collision& c) {
    if (!enabled() || !ball || !c.gameObject) return;
    engine::GameObject* other = c.gameObject;
    if (other->CompareTag("Stump")) {
        const BallState state = ball->CurrentBallState();
        // Only stumps with "Batting" in their name deflect the ball, and only in these three
        // states. Other stump contacts are still reported, without a bounce. The contact count is
        // checked because contacts[0] is read next.
        if (other->name.find("Batting") != std::string::npos &&
            (state == BallState::BatHit || state == BallState::Bowling ||
             state == BallState::PlayerCollision) &&
            c.contactCount() > 0) {
            ballCollisionEvent->appliedVelocity = ball->OnCollision(
                c.contacts[0].normal, ball->stumpFriction, BallState::StumpCollision);
        }
        // The state is asked for again because the bounce above may have changed it. Contacts of a
        // thrown ball are not reported from here.
        if (ball->CurrentBallState() != BallState::Throw) RaiseCollisionEvent(other);
    } else if (other->CompareTag("Player")) {
        // With enableManualCollsion set, the other device decides body contacts, so a local one
        // must not count as well.
        if (avoidPlayerCollision || enableManualCollsion ||
            ball->CurrentBallState() != BallState::Bowling || c.contactCount() == 0)
            return;
        // Read before the bounce is applied, so the time belongs to the bowling flight that is
        // ending.
        ballCollisionEvent->previousStateTimeStamp = ball->GetTimeElapsed();
        ballCollisionEvent->appliedVelocity = ball->OnCollision(
            c.contacts[0].normal, ball->playerFriction, BallState::PlayerCollision);
        ballCollisionEvent->ballPosition = ball->transform()->position();
        RaiseCollisionEvent(other);
        engine::Debug::Log("Raised Ball Player Collision Event, Time : " +
                           std::to_string(engine::Time::time));
    }
}

void BallCollider::OnBallCrossedBoundaryListener(Ball::BallCrossedBoundary&) {
    if (isBallCrossedBoundary || !ball || !enabled()) return;
    // At radius 0.05 the ball must be below 0.2 to touch the rope. A higher ball leaves the flag
    // unset, so a later crossing can still count. Written as a negation, the test also turns away
    // a height that is not a number.
    if (!(ball->transform()->position().y < 4 * ballRadius)) return;
    isBallCrossedBoundary = true;
    const Vector3 v = ball->CurrentVelocity();
    // Turned back and down by 135 degrees about the axis across the ball's path; a ball
    // dropping straight down has no such axis and is sent back the way it came.
    Vector3 n = v;
    const Vector3 axis = Vec3::Normalize(Vec3::Cross(v, Vec3::up));
    // A ball moving at (10, 0, 0) has the axis (0, 0, 1) and gives about (-7.07, -7.07, 0). The
    // result keeps the ball's speed as its length and is passed on without being normalised.
    if (axis != Vec3::zero) n = engine::Quat::AngleAxis(-135.0f, axis) * v;
    ball->OnCollision(n, ball->boundaryRopeFriction, BallState::BoundaryCollision);
    RaiseCollisionEvent(gameObject());
}

void BallCollider::OnTeamSessionStartedListener(InGameEvents::OnTeamSessionStartedEvent& e) {
    if (e.isMultiplayer && !e.isUserTeamBatting) {
        // Set before asking, so that without details or a reader the remote reports stay in
        // charge. A bot opponent switches back to local contacts.
        enableManualCollsion = true;
        EventSync(MySocialDetailsEvent([this](std::shared_ptr<SocialUserDetails> details) {
            if (details && OpponentIsBotReader())
                enableManualCollsion = !OpponentIsBotReader()(*details);
        }));
    } else {
        enableManualCollsion = false;
    }
}

void BallCollider::OnRemoteBattingInfo(bool isPlayerCollision, float elapsedTime,
                                       const Vector3& velocity, const Vector3& position) {
    if (!ball) return;
    // A report of no contact skips these checks, because Update never uses its values.
    if (isPlayerCollision) {
        // Squared distances are compared, so outerSquareRadius must be a squared length. With the
        // ground at height 0, accepted heights lie strictly between -0.5 and 10.
        const bool onGround = PhysicsUtils::SquareDistanceInXZPlane(ball->groundCenter, position) <
                                  ball->outerSquareRadius &&
                              position.y > ball->groundCenter.y - kMaxContactDepth &&
                              position.y < ball->groundCenter.y + kMaxContactHeight;
        if (!std::isfinite(elapsedTime) || !Finite(velocity) || !Finite(position) || !onGround) {
            engine::Debug::LogError(
                "BallCollider : remote body contact refused, time or ball values out of range");
            // A refused report also cancels one still waiting to be replayed.
            manualPlayerCollision = false;
            return;
        }
    }
    manualPlayerCollision = isPlayerCollision;
    timer = elapsedTime;
    // Turns the reported flight time into the time left here: a contact at 0.60 s, with 0.45 s
    // already flown, waits 0.15 s. If that moment has passed, the timer is negative and the next
    // Update that finds the ball in the bowling state replays it.
    EventAsync(BallStateEvent([this](BallStateEvent& answer) { timer -= answer.timeElapsed; }));
    manualVelocity = velocity;
    ballManualPosition = position;
}

void BallCollider::Update() {
    if (!enableManualCollsion || !manualPlayerCollision || !ball ||
        ball->CurrentBallState() != BallState::Bowling)
        return;
    timer -= engine::Time::deltaTime;
    if (timer > 0) return;
    // The ball is moved to the reported point before it gets its new velocity, so it leaves from
    // where the other device saw the contact.
    ball->transform()->SetPosition(ballManualPosition);
    ball->ApplyVelocityByState(manualVelocity, BallState::PlayerCollision);
    // No local collider was hit, so listeners must accept a null colliderObject.
    RaiseCollisionEvent(nullptr);
    // Cleared so that one report is replayed only once.
    manualPlayerCollision = false;
    engine::Debug::LogError("Manual Player Collision Event.... ");
}

}  // namespace cricket::Presentation
