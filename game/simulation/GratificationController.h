#pragma once
// The visible rewards of a delivery: a burst of particles where the bat meets the ball, a
// trail behind a ball on its way to a six, and the caption of a wicket or a boundary for the
// in-match screens.
#include <memory>
#include <vector>

#include "engine/scene/Object.h"
#include "game/base/EventSubscriptions.h"
#include "game/core/IController.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/FieldEvents.h"
#include "game/events/InMatchEvents.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace cricket {

class CricketBall;
class IActor;

namespace ControlLayer {

class GratificationController : public IController {
public:
    static constexpr const char* kBundle = "uiprefabs";
    static constexpr const char* kHitTemplate = "UI Prefabs/Gratification/Hit_VFX";
    static constexpr const char* kTrailTemplate = "UI Prefabs/Gratification/Trail_Vfx";
    static constexpr float kTrailDelay = 0.5f;

    GratificationController();
    ~GratificationController() override;

    void Initialize() override;
    void Update() override {}
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    void ActivateBallTrail();

    std::shared_ptr<GameEvents::GratificationEvent> gratificationEvent;
    engine::Ref<engine::GameObject> hitVFX_OBJ;
    engine::Ref<engine::ParticleSystem> hitVFX_ParticleSystem;
    engine::Ref<CricketBall> cricketBall;
    engine::Ref<engine::GameObject> ballTrail;
    std::vector<IActor*> players;

private:
    void OnWicketFall(GameEvents::InGameEvents::WicketFallEvent& e);
    void OnBoundary(GameEvents::Ball::BallCrossedBoundary& e);
    void OnRunScored(GameEvents::RunScoredEvent& e);
    void OnGamePlayEnter(GameEvents::GamePlayStateEnter& e);
    void OnFieldingStarted(GameEvents::FieldingStartedEvent& e);
    void OnGameBallLoaded(GameEvents::GameBallLoaded& e);
    void OnBatHit(GameEvents::BatHitEvent& e);
    void OnBallCompleted(GameEvents::InGameEvents::BallCompleted& e);
    void OnPlayersLoaded(GameEvents::PlayersLoaded& e);
    void HideTrail();
    bool registered_ = false;
    std::shared_ptr<int> token_ = std::make_shared<int>(0);
    EventSubscriptions subscriptions_;
};

}  // namespace ControlLayer
}  // namespace cricket
