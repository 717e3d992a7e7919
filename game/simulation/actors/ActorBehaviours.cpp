/*
 * Turns animator state changes into game events. Each batsman or fielder behaviour reads its
 * action type from the state's fields, then reports it with the object's name when the state is
 * entered; the fielder's also reports the exit. For a keeper's catch, OnStateIK also pulls both
 * hands to the catch position around the moment of the grab, using the keeper found on entry. The
 * umpire's behaviour resets the umpire and announces that he has quit.
 */
#include "game/simulation/actors/ActorBehaviours.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "game/core/EventUtils.h"
#include "game/simulation/actors/Fielder.h"
#include "game/simulation/actors/Umpire.h"

namespace cricket {

void BatsmanBehaviour::ReadFields(const nlohmann::json& fields) {
    engine::FieldReader(fields, "BatsmanBehaviour")("actionType", actionType);
}

void BatsmanBehaviour::OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo&,
                                    int) {
    // The event object is kept between entries, but its name and action type are written afresh
    // each time.
    if (!event_) event_ = std::make_unique<GameEvents::BatsmanBehaviourEvent>();
    event_->fielderName = animator->gameObject()->name;
    event_->actionType = actionType;
    EventAsync(*event_);
}

void FielderBehaviour::ReadFields(const nlohmann::json& fields) {
    engine::FieldReader(fields, "FielderBehaviour")("actionType", actionType);
}

void FielderBehaviour::OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo&,
                                    int) {
    // Name and action type are set once, on the first entry; after that only the operation
    // changes, and the same object serves both enter and exit.
    if (!behaviourEvent) {
        behaviourEvent = std::make_unique<GameEvents::FielderBehaviourEvent>();
        behaviourEvent->fielderName = animator->gameObject()->name;
        behaviourEvent->actionType = actionType;
    }
    // Looked up for catch states alone, and tried again on each entry until a keeper is found.
    if (actionType == FielderActionType::KeeperCatch && !keeper)
        keeper = animator->gameObject()->GetComponent<Keeper>();
    behaviourEvent->operation = StateOperation::Enter;
    EventAsync(*behaviourEvent);
}

void FielderBehaviour::OnStateExit(engine::Animator*, const engine::AnimatorStateInfo&, int) {
    // An exit with no earlier entry has nothing to report.
    if (!behaviourEvent) return;
    behaviourEvent->operation = StateOperation::Exit;
    EventAsync(*behaviourEvent);
}

void FielderBehaviour::OnStateIK(engine::Animator* animator, const engine::AnimatorStateInfo& info,
                                 int) {
    // A clip length of zero must stop here, because the length is the divisor below.
    if (actionType != FielderActionType::KeeperCatch || !keeper || info.length <= 0.0f) return;
    // The grab time as a fraction of the clip. A grab at 0.5 in a clip of length 2 would give
    // 0.25, so the hands are guided from just after 0.20 to just before 0.30.
    const float g = Fielder::frameTimeToGrab / info.length;
    const float d = std::fabs(info.normalizedTime - g);
    using engine::AvatarIKGoal;
    // The weight is 1 at the grab and stays above 0.95 within the window, then drops straight to 0
    // outside it, which hands the arms back to the animation.
    if (d < 0.05f) {
        animator->SetIKPositionWeight(AvatarIKGoal::RightHand, 1.0f - d);
        animator->SetIKPosition(AvatarIKGoal::RightHand,
                                keeper->keeperCatchPos + engine::Vector3{0.05f, 0, 0});
        animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, 1.0f - d);
        animator->SetIKPosition(AvatarIKGoal::LeftHand,
                                keeper->keeperCatchPos + engine::Vector3{-0.05f, 0, 0});
    } else {
        animator->SetIKPositionWeight(AvatarIKGoal::RightHand, 0.0f);
        animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, 0.0f);
    }
}

void UmpireBehaviour::OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo&,
                                   int) {
    if (!umpire) umpire = animator->gameObject()->GetComponent<Umpire>();
    if (!umpire) return;
    // The reset comes first, so the umpire is already back in order when the quit event is raised.
    umpire->ResetUmpire();
    EventAsync(GameEvents::UmpireQuitEvent());
}

}  // namespace cricket
