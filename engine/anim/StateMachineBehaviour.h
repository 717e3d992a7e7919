#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/Registry.h"

namespace engine {

class Animator;
struct AnimatorStateInfo;

// Logic attached to a state (or a state machine) of a state-machine asset. The animator makes
// one instance per entry when its controller is assigned; behaviours on a machine also get the
// state callbacks of every state inside it.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator* animator, const AnimatorStateInfo& info, int layerIndex) {
        (void)animator, (void)info, (void)layerIndex;
    }
    virtual void OnStateUpdate(Animator* animator, const AnimatorStateInfo& info, int layerIndex) {
        (void)animator, (void)info, (void)layerIndex;
    }
    virtual void OnStateExit(Animator* animator, const AnimatorStateInfo& info, int layerIndex) {
        (void)animator, (void)info, (void)layerIndex;
    }
    // After the updates of the frame, on layers whose IK pass is on.
    virtual void OnStateIK(Animator* animator, const AnimatorStateInfo& info, int layerIndex) {
        (void)animator, (void)info, (void)layerIndex;
    }
    virtual void OnStateMachineEnter(Animator* animator, int stateMachinePathHash) {
        (void)animator, (void)stateMachinePathHash;
    }
    virtual void OnStateMachineExit(Animator* animator, int stateMachinePathHash) {
        (void)animator, (void)stateMachinePathHash;
    }
    // The field values stored with the behaviour in the asset.
    virtual void ReadFields(const nlohmann::json& fields) { (void)fields; }
    // The instance is dropped (controller replaced, animator destroyed).
    virtual void OnDestroy() {}

    const std::string& typeName() const { return typeName_; }

private:
    friend class Animator;
    std::string typeName_;
};

// Behaviour classes by the name the assets give them.
using StateBehaviourRegistry = ClassRegistry<StateMachineBehaviour>;

}  // namespace engine
