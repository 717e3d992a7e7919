#pragma once
// State behaviours of the players' and the umpire's state machines: the batsman's run phases,
// the fielders' state reports (and the keeper's hands at the grab), the umpire's closing state.
#include <memory>

#include "engine/anim/StateMachineBehaviour.h"
#include "game/events/FieldEvents.h"

namespace cricket {

class Keeper;
class Umpire;

class BatsmanBehaviour : public engine::StateMachineBehaviour {
public:
    BatsmanActionType actionType = BatsmanActionType::Idle;
    void ReadFields(const nlohmann::json& fields) override;
    void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& info,
                      int layerIndex) override;

private:
    std::unique_ptr<GameEvents::BatsmanBehaviourEvent> event_;
};

// Attached to the batting strokes; enter and exit do nothing.
class BattingAnimStateBehaviour : public engine::StateMachineBehaviour {};

class FielderBehaviour : public engine::StateMachineBehaviour {
public:
    FielderActionType actionType = FielderActionType::Idle;
    void ReadFields(const nlohmann::json& fields) override;
    void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& info,
                      int layerIndex) override;
    void OnStateExit(engine::Animator* animator, const engine::AnimatorStateInfo& info,
                     int layerIndex) override;
    void OnStateIK(engine::Animator* animator, const engine::AnimatorStateInfo& info,
                   int layerIndex) override;

private:
    std::unique_ptr<GameEvents::FielderBehaviourEvent> behaviourEvent;
    Keeper* keeper = nullptr;
};

class UmpireBehaviour : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& info,
                      int layerIndex) override;

private:
    Umpire* umpire = nullptr;
};

}  // namespace cricket
