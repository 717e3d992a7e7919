#pragma once
// The match ball's contacts: it bounces the ball off the striker's stumps, off a player's body
// and back off the boundary rope when the ball rolls over it, and reports each contact with
// BallCollisionEvent. In an online match where a person bats on the other device, the body
// contact comes from that device's report and is replayed here at the same flight time.
#include <functional>
#include <memory>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "game/base/EventSubscriptions.h"
#include "game/events/FieldEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/ProfileEvents.h"

namespace cricket {

class CricketBall;
class SocialUserDetails;

namespace Presentation {

class BallCollider : public engine::Component {
public:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnCollisionEnter(const engine::Collision& c) override;

    void RaiseCollisionEvent(engine::GameObject* colliderGo);

    void OnResetGameStateListener(GameEvents::GamePlayStateEnter& e);
    void OnBallCrossedBoundaryListener(GameEvents::Ball::BallCrossedBoundary& e);
    void OnBatsmanHitListener(GameEvents::BatCanHitBallEvent& e);
    void OnTeamSessionStartedListener(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnBatsmanLeaveBallListener(GameEvents::InGameEvents::BatsmanLeaveBallEvent& e);
    // The batting report of the opponent's device: whether its batsman's body met the ball,
    // at which flight time, and the ball's position and velocity then. Values that are not
    // finite, or a position off the ground, are refused with a log line.
    void OnRemoteBattingInfo(bool isPlayerCollision, float elapsedTime,
                             const engine::Vector3& velocity, const engine::Vector3& position);

    // Reads the opponent's bot flag from the signed-in player's record (installed by the
    // online module, which owns that record).
    static std::function<bool(const SocialUserDetails&)>& OpponentIsBotReader();

    CricketBall* ball = nullptr;
    float ballRadius = 0.05f;
    std::shared_ptr<GameEvents::BallCollisionEvent> ballCollisionEvent;
    bool isBallCrossedBoundary = false;
    bool avoidPlayerCollision = false;
    bool enableManualCollsion = false;
    bool manualPlayerCollision = false;
    float timer = 0;
    engine::Vector3 manualVelocity{1, 0, 0};
    engine::Vector3 ballManualPosition{0, 0, 0};

private:
    bool subscribed_ = false;
    EventSubscriptions subscriptions_;
};

}  // namespace Presentation
}  // namespace cricket
