/*
 * Turns match events into feedback: a particle burst where bat meets ball, a trail on the ball for
 * a predicted six, and caption events for wickets and boundaries. Initialize subscribes the
 * handlers and creates the hit effect, while the trail is made once a ball has been loaded. The
 * caption handlers share one event object, overwriting its text and type before each send.
 */
#include "game/simulation/GratificationController.h"

#include <cctype>
#include <string>

#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/base/EventManager.h"
#include "game/core/EventUtils.h"
#include "game/core/GameManager.h"
#include "game/events/AssetInfoEvents.h"
#include "game/simulation/CricketBall.h"

namespace cricket::ControlLayer {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;

namespace {

engine::GameObject* Spawn(const char* path, engine::Transform* parent) {
    std::shared_ptr<engine::ObjectTemplate> tpl;
    // The callback fills the local tpl by reference, so it has to run before EventAsync returns.
    // If no template arrives, the result is null and callers go on without the effect.
    EventAsync(Data::AssetInfo::LoadPrefabEvent(
        GratificationController::kBundle, path,
        [&tpl](std::shared_ptr<engine::ObjectTemplate> t) { tpl = std::move(t); }));
    return tpl ? engine::Instantiate(*tpl, parent) : nullptr;
}

}  // namespace

GratificationController::GratificationController() = default;
// Goes through the registered_ flag, so destruction after Release does nothing twice.
GratificationController::~GratificationController() { UnRegisterEvents(); }

void GratificationController::Initialize() {
    RegisterEvents();
    // Created before the early return below, so captions still have their event when the hit
    // effect cannot be loaded.
    gratificationEvent = std::make_shared<GratificationEvent>();
    engine::GameObject* hit = Spawn(kHitTemplate, nullptr);
    if (!hit) {
        engine::Debug::LogError("HitVFX not found... in Resources");
        return;
    }
    hitVFX_OBJ = hit;
    hit->transform()->SetLocalScale(engine::Vector3(20, 20, 20));
    hitVFX_ParticleSystem = hit->GetComponentInChildren<engine::ParticleSystem>(true);
    if (!hitVFX_ParticleSystem)
        engine::Debug::LogError("HitVFX particle system not found on prefab");
}

void GratificationController::Release() { UnRegisterEvents(); }

void GratificationController::RegisterEvents() {
    // Keeps a second call from subscribing the handlers again, which would make them answer each
    // event twice.
    if (registered_) return;
    registered_ = true;
    subscriptions_.Add(this, &GratificationController::OnWicketFall);
    subscriptions_.Add(this, &GratificationController::OnBoundary);
    subscriptions_.Add(this, &GratificationController::OnRunScored);
    subscriptions_.Add(this, &GratificationController::OnGamePlayEnter);
    subscriptions_.Add(this, &GratificationController::OnFieldingStarted);
    subscriptions_.Add(this, &GratificationController::OnGameBallLoaded);
    subscriptions_.Add(this, &GratificationController::OnBatHit);
    subscriptions_.Add(this, &GratificationController::OnBallCompleted);
    subscriptions_.Add(this, &GratificationController::OnPlayersLoaded);
}

void GratificationController::UnRegisterEvents() {
    if (!registered_) return;
    registered_ = false;
    subscriptions_.Clear();
}

void GratificationController::ActivateBallTrail() {
    if (auto* trail = ballTrail.get()) trail->SetActive(true);
}

void GratificationController::HideTrail() {
    if (auto* trail = ballTrail.get()) trail->SetActive(false);
}

void GratificationController::OnGameBallLoaded(GameBallLoaded& e) {
    if (!e.ball) {
        engine::Debug::LogError(
            "Ball is null,this should never happen... please fix this...FLAG_RED");
        return;
    }
    cricketBall = e.ball;
    // Parented to the ball so that it follows the flight, and hidden until a six is predicted.
    if (engine::GameObject* trail = Spawn(kTrailTemplate, e.ball->transform())) {
        ballTrail = trail;
        trail->SetActive(false);
    }
}

void GratificationController::OnBatHit(BatHitEvent&) {
    CricketBall* ball = cricketBall.get();
    engine::GameObject* hit = hitVFX_OBJ.get();
    if (!ball || !hit) return;
    // The effect has no parent, so it stays at the point of contact while the ball flies on. It
    // must be moved before Play.
    hit->transform()->SetPosition(ball->transform()->position());
    if (auto* particles = hitVFX_ParticleSystem.get()) particles->Play();
}

void GratificationController::OnFieldingStarted(FieldingStartedEvent& e) {
    if (e.ballState != BallState::BatHit || e.predictedShotType != ShotPredictionType::Six) return;
    auto* gm = GameManager::Instance();
    if (!gm) return;
    // The delayed callback holds a bare this and may run after the controller is gone. The weak
    // pointer to token_ expires with it, and the check then skips the call.
    std::weak_ptr<int> alive = token_;
    gm->InvokeCallback(
        [this, alive] {
            if (!alive.expired()) ActivateBallTrail();
        },
        kTrailDelay);
}

void GratificationController::OnGamePlayEnter(GamePlayStateEnter&) { HideTrail(); }
void GratificationController::OnBallCompleted(BallCompleted&) { HideTrail(); }

void GratificationController::OnWicketFall(WicketFallEvent& e) {
    const int w = ToInt(e.wicketType);
    // Depends on the order of WicketType: the values from Bowled to Stumped have to stay
    // contiguous for each of them to get its name as the caption.
    if (w >= ToInt(WicketType::Bowled) && w <= ToInt(WicketType::Stumped)) {
        std::string text(ToString(e.wicketType));
        // The cast to unsigned char is required, because toupper is undefined for negative char
        // values.
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        gratificationEvent->text = text;
    }
    gratificationEvent->type = 0;
    EventAsync(gratificationEvent);
}

void GratificationController::OnBoundary(Ball::BallCrossedBoundary& e) {
    gratificationEvent->text = std::to_string(e.score);
    // Type follows the kind of boundary, not the exact score: 4 gives type 4, and 6 or more gives
    // type 6. Wickets use 0.
    gratificationEvent->type = e.score < 6 ? 4 : 6;
    EventAsync(gratificationEvent);
}

void GratificationController::OnRunScored(RunScoredEvent& e) {
    // Ordinary runs get their text ready but no caption.
    if (e.runScored > 0) gratificationEvent->text = std::to_string(e.runScored);
}

void GratificationController::OnPlayersLoaded(PlayersLoaded& e) { players = e.players; }

}  // namespace cricket::ControlLayer
