#pragma once
// The in-match controller of the one match ball. It never flies the ball itself: it turns the
// delivery's speed and spin settings into the ball's speed and swing, launches each delivery
// to the pitch marker, sends a struck ball to the point the shot reaches, hands the ball to
// fielders and throws it for them, answers ball-state queries, dresses the ball, gives it a
// shadow, and flies throw-away copies of it for the statistics views.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Object.h"
#include "game/base/EventSubscriptions.h"
#include "game/base/GameConsts.h"
#include "game/core/IController.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/AssetInfoEvents.h"
#include "game/events/FieldEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/SettingsEvent.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace cricket {

class CricketBall;
class BallShadow;
class GroundData;
class MiniBallData;
struct BatsmanBallData;

namespace ControlLayer {

// Where a struck ball goes: heading (degrees about the vertical from +z), distance and time.
struct ShotTarget {
    float theta = 0;
    float distance = 0;
    float time = 0;
};

// What a statistics copy replays: where the ball started, its velocity and swing, and the
// colour of its trail.
struct StatsReplay {
    engine::Vector3 initialPosition{0, 0, 0};
    engine::Vector3 velocity{0, 0, 0};
    engine::Vector3 swing{0, 0, 0};
    engine::Color trailColor{1, 1, 1, 1};
};

// Readers of the match engine's records, installed by the module that owns them (the ball
// controller sits below it and sees only their names).
struct BallRecordReaders {
    std::function<void(const GroundData&, float& single, float& dbl, float& four)> groundRadii;
    std::function<std::optional<StatsReplay>(const MiniBallData&)> bowlingReplay;
    std::function<std::optional<StatsReplay>(const BatsmanBallData&)> battingReplay;
};

class BallController : public IController {
public:
    BallController();
    ~BallController() override;

    void Initialize() override;
    void Update() override {}
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    static BallRecordReaders& RecordReaders();

    // The shot of a bat hit: steps 1 to 7 of the target rule (no ball needed). The flight
    // times that follow from the stroke's reach are divided by pace (the field's scale against
    // the rule's speeds); the fixed times of a late dab and a block are kept.
    static ShotTarget ComputeShot(const GameEvents::BatHitEvent& e, float singleRadius,
                                  float fourRadius, float pace = 1.0f);
    // Speed of a delivery for a speed setting (0 to 100) and the bowler's skill.
    static float BowlingSpeedFor(int setting, float skill, float minSpeed, float maxSpeed);
    // Trail colours of the statistics views.
    static engine::Color HawkEyeColor(bool wicket, int runs);
    static engine::Color WagonWheelColor(int runs);

    void OnBallGameLoaded(GameEvents::GameBallLoaded& e);
    void OnSessionStartedListener(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnInGameSettingEvent(GameEvents::InGameSettingsEvent& e);
    void OnMarkerPlacedListener(GameEvents::MarkerPlacementEvent& e);
    void OnBallReleaseEvent(GameEvents::Ball::BallReleaseEvent& e);
    void OnBatsmanHitEvent(GameEvents::BatHitEvent& e);
    void OnBallStateEvent(GameEvents::BallStateEvent& e);
    void OnGroundParameterEvent(GameEvents::GroundDataEvent& e);
    void OnPlayerGrabBallEvent(GameEvents::PlayerGrabBallEvent& e);
    void OnFielderThrowEvent(GameEvents::FieldingThrowEvent& e);
    void OnKeeperMissListener(GameEvents::InGameEvents::KeeperMissEvent& e);
    void OnBallCollisionListener(GameEvents::BallCollisionEvent& e);
    void OnSkillUpdateEventListener(GameEvents::InGameEvents::SkillUpdateEvent& e);
    void onInitStatsStateFakeBowlingBallEvent(GameEvents::Ball::StatsStateInitFakeBowlingBall& e);
    void onStatsStateInitFakeBatsmanBall(GameEvents::Ball::StatsStateInitFakeBatsmanBall& e);
    void onStatsStateDestroyFakeBallEvent(GameEvents::Ball::StatsStateDestroyFakeBalls& e);

    engine::Ref<CricketBall> actualBall;
    engine::Vector3 markerPosition{0, 0, 0};
    std::vector<engine::Ref<engine::GameObject>> fakeBallsList;
    std::shared_ptr<GameEvents::FreeCameraFollowObjectEvent> cameraFollowEvent;
    float bowlingSpeed = 10;
    float singleRadius = 12;
    float doubleRadius = 20;
    float fourRadius = 38;
    engine::Vector3 groundCenter{0, 0, 0};
    std::shared_ptr<engine::Material> hawkEyeTrailMaterial;
    float skill = 75;
    bool enableBallShadow = true;
    engine::Ref<BallShadow> ballShadow;

private:
    CricketBall* TheBall() const { return actualBall.get(); }
    void SendFollow(bool followBall, bool withVelocity);
    void OnShadowTemplate(std::shared_ptr<engine::ObjectTemplate> t);
    void OnBallTexture(std::shared_ptr<const engine::ImageData> image);
    engine::GameObject* MakeStatsCopy(const StatsReplay& replay, bool wagonWheel);
    EventSubscriptions subscriptions_;
};

}  // namespace ControlLayer
}  // namespace cricket
