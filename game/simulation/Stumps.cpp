/*
 * Places one set of stumps and drives its animation from match events. Start hashes the animator
 * parameters, subscribes to ball collisions and game state changes, and schedules a request for
 * the staging data, whose answer arrives in OnStagingData. After that the two handlers do the
 * work: a collision sets the bowled flag, and entering play or a replay clears both flags.
 * OnDestroy drops the subscriptions.
 */
#include "game/simulation/Stumps.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/base/EventManager.h"
#include "game/core/DefaultUtils.h"
#include "game/core/EventUtils.h"
#include "game/core/Utils.h"

namespace cricket::Presentation {

using namespace GameEvents;

namespace {

// Gives null both when the child is absent and when it has no box collider, so the "not found"
// errors below cover either case.
engine::BoxCollider* ChildBox(engine::Transform* root, const char* name) {
    engine::GameObject* child = Utils::FindChildGameObject(root, name, true);
    return child ? child->GetComponent<engine::BoxCollider>() : nullptr;
}

}  // namespace

void Stumps::Start() {
    hk_Bowled = engine::Animator::StringToHash("Bowled");
    hk_Stumped = engine::Animator::StringToHash("Stumped");
    subscriptions_.Add(this, &Stumps::OnBallCollisionListener);
    subscriptions_.Add(this, &Stumps::OnInGameStateChangedListener);
    subscribed_ = true;
    // The request waits 1.0 after Start, so the stumps keep their authored position until the
    // answer comes.
    Invoke("QueryStagingData", 1.0f, [this] {
        EventAsync(CommanderUtilsEvent(
            [this](std::shared_ptr<DefaultUtils> utils) { OnStagingData(utils); }));
    });
}

void Stumps::OnDestroy() {
    if (!subscribed_) return;
    subscriptions_.Clear();
    subscribed_ = false;
}

void Stumps::OnStagingData(const std::shared_ptr<DefaultUtils>& utils) {
    if (!utils) return;
    auto* own = GetComponent<engine::BoxCollider>();
    auto* buffer = ChildBox(transform(), "BufferCollider");
    auto* narrow = ChildBox(transform(), "NarrowCollider");
    if (!buffer) engine::Debug::LogError("Buffer Collider not found in stumps.");
    if (!narrow) engine::Debug::LogError("Narrow Collider not found in stumps.");
    // The object's name alone decides the end: any name without "Batting" is placed at the
    // bowler's end.
    const bool batting = gameObject()->name.find("Batting") != std::string::npos;
    // The move comes before the bounds are read for the event below.
    transform()->SetPosition(
        utils->GetStumpsPosition(batting ? WicketSide::KeeperEnd : WicketSide::BowlerEnd));
    // All three boxes are needed to publish, but the stumps have been placed by now even if one is
    // missing.
    if (batting && own && buffer && narrow)
        EventAsync(StumpIntializedEvent(own->bounds(), buffer->bounds(), narrow->bounds()));
}

// Looks on this object first, then among its children. An animator without a controller counts as
// none, so the callers do nothing in that case.
engine::Animator* Stumps::StateMachine() const {
    auto* a = GetComponent<engine::Animator>();
    if (!a) a = gameObject()->GetComponentInChildren<engine::Animator>(true);
    return a && a->hasController() ? a : nullptr;
}

void Stumps::ResetStumps() {
    if (auto* a = StateMachine()) {
        a->SetBool(hk_Bowled, false);
        a->SetBool(hk_Stumped, false);
    }
}

void Stumps::PerformBowled() {
    if (auto* a = StateMachine()) a->SetBool(hk_Bowled, true);
}

void Stumps::PerformStumped() {
    if (auto* a = StateMachine()) a->SetBool(hk_Stumped, true);
}

void Stumps::OnBallCollisionListener(BallCollisionEvent& e) {
    // The hit must be reported for this very object; one reported for the buffer or narrow child
    // does not knock the stumps over.
    if (e.colliderObject == gameObject()) PerformBowled();
}

void Stumps::OnInGameStateChangedListener(InGameStateEvent& e) {
    if (e.operation == StateOperation::Enter &&
        (e.stateType == InGameStateType::GamePlay || e.stateType == InGameStateType::Replay))
        ResetStumps();
}

}  // namespace cricket::Presentation
