#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

struct AnimatorStateInfo {
    int shortNameHash = 0;
    int fullPathHash = 0;
    int tagHash = 0;
    float length = 0.0f;          // seconds
    float normalizedTime = 0.0f;  // integer part = completed loops; grows past 1 when not looping
    float speed = 1.0f;
    bool loop = false;

    // Short name or full path ("Base Layer.Sub.State").
    bool IsName(const std::string& name) const;
    bool IsTag(const std::string& tag) const;
};

struct AnimatorTransitionInfo {
    int nameHash = 0;      // hash of "Source -> Destination"
    int userNameHash = 0;  // hash of the transition's own name
    float normalizedTime = 0.0f;
    float duration = 0.0f;
    bool anyState = false;

    // The transition's own name or "Source -> Destination".
    bool IsName(const std::string& name) const;
    bool IsUserName(const std::string& name) const;
};

enum class AnimatorUpdateMode : int { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };
enum class AvatarIKGoal : int { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };

// Runs a state-machine asset: parameters, transitions, cross-fades, state behaviours and clip
// events. Evaluated once per frame from the engine's Animators phase (on fixed steps with
// AnimatePhysics), or by calling Evaluate directly.
class Animator : public Component {
public:
    Animator();
    // A copy (template instantiation) shares the controller and makes its own behaviours.
    Animator(const Animator& other);
    ~Animator() override;

    // {"controller": "States/X" or {"bundle": "B", "path": "States/X"}, "speed": 1,
    //  "updateMode": "Normal" | "AnimatePhysics" | "UnscaledTime"}
    void ReadFields(const nlohmann::json& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static int StringToHash(const std::string& name) { return engine::StringToHash(name); }

    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // Assigning (or replacing) the controller makes fresh behaviours and parameter values; the
    // entry state is entered at the next evaluation.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const {
        return controller_;
    }
    bool hasController() const { return controller_ != nullptr; }

    void SetBool(const std::string& name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    bool GetBool(const std::string& name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    void SetInteger(const std::string& name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int id, int value);
    int GetInteger(const std::string& name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    void SetFloat(const std::string& name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    float GetFloat(const std::string& name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    void SetTrigger(const std::string& name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(const std::string& name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    bool HasParameter(int id) const;

    // Jumps to a state at the next evaluation, without a transition. Layer -1 is the first
    // layer that has the state; a negative normalizedTime starts at 0.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = -1.0f);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = -1.0f);
    // Blends from the current state to the given one over `seconds`, starting at the next
    // evaluation; a fade already running ends first. A layer not yet started, or zero seconds,
    // jumps as Play does; a fade to the state already current does nothing.
    void CrossFadeInFixedTime(const std::string& stateName, float seconds, int layer = -1);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    AnimatorTransitionInfo GetAnimatorTransitionInfo(int layer) const;
    int layerCount() const;
    int GetLayerIndex(const std::string& name) const;
    std::string GetLayerName(int layer) const;
    bool HasState(int layer, int stateHash) const;

    // Every behaviour instance of every state and machine, in asset order.
    const std::vector<std::shared_ptr<StateMachineBehaviour>>& behaviours() const { return all_; }
    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> out;
        for (auto& b : all_)
            if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
        return out;
    }

    // Goals set by behaviours in their IK pass (read by the renderer).
    void SetIKPosition(AvatarIKGoal goal, const Vector3& position);
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    Vector3 GetIKPosition(AvatarIKGoal goal) const;
    float GetIKPositionWeight(AvatarIKGoal goal) const;

    // Layer weights (the first layer always weighs 1); start at the asset's "weight".
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;

    // Finds the clips' objects again and takes their current values as the rest pose. Done
    // by itself at the first sampling after a controller is assigned.
    void Rebind();

    // Advances every layer by deltaTime (before the animator's speed), then writes the pose
    // of the layers' clips to the bound objects.
    void Evaluate(float deltaTime);

    // Evaluates every enabled animator of the given modes, in creation order.
    static void EvaluateAll(bool fixedStep);

private:
    struct Param {
        int hash;
        AnimatorControllerParameterType type;
        float f;
        int i;
        bool b;
    };
    struct LayerRun {
        bool started = false;
        int current = -1;
        double time = 0.0;  // normalised
        int next = -1;
        double nextTime = 0.0;
        const AnimatorTransition* transition = nullptr;
        int transitionSource = -1;
        float elapsed = 0.0f;
        float duration = 0.0f;
        bool pendingPlay = false;
        int playState = -1;
        float playTime = 0.0f;
        bool pendingFade = false;
        int fadeState = -1;
        float fadeSeconds = 0.0f;
        std::shared_ptr<AnimatorTransition> fade;  // the transition a code fade reports
    };

    Param* FindParam(int id, AnimatorControllerParameterType type, const char* op);
    const Param* FindParam(int id, AnimatorControllerParameterType type, const char* op) const;
    void EvaluateLayer(int layer, float dt);
    bool ConditionsHold(const AnimatorTransition& t) const;
    bool ExitTimeReached(const AnimatorTransition& t, const AnimatorState& s, double prev,
                         double now) const;
    const AnimatorTransition* FindTransition(int layer, double prev, double now) const;
    // Follows machine entries down to a state, collecting machines entered.
    int ResolveMachineEntry(int layer, int machine, std::vector<int>* entered) const;
    // Destination state of a transition leaving from `machine` (-1: none).
    int Destination(int layer, const AnimatorTransition& t, int machine, int depth = 0) const;
    void FireEvents(int layer, int state, double prev, double now);
    AnimatorStateInfo Info(int layer, int state, double time) const;
    void CallState(int layer, int state, double time, int what);
    void CallMachine(int layer, int machine, bool enter);
    void Consume(const AnimatorTransition& t);
    void DropBehaviours();
    void ResetParameters();
    struct BindingRun {
        Ref<Component> component;  // Transform or the registered property's component
        Ref<GameObject> object;
        float rest[4] = {0, 0, 0, 0};
        float restEuler[3] = {0, 0, 0};
        bool resolved = false;
        bool warned = false;
    };
    bool Resolve(size_t binding);
    bool ReadBinding(size_t binding, float* out);
    void WriteBinding(size_t binding, const float* value);
    void SampleState(int layer, int state, double time, float weight);
    void ApplyPose();
    bool Alive() const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Param> params_;
    std::vector<LayerRun> layers_;
    // Behaviour instances per [layer][state] and [layer][machine].
    std::vector<std::vector<std::vector<std::shared_ptr<StateMachineBehaviour>>>> stateBehaviours_;
    std::vector<std::vector<std::vector<std::shared_ptr<StateMachineBehaviour>>>>
        machineBehaviours_;
    std::vector<std::shared_ptr<StateMachineBehaviour>> all_;
    std::vector<std::string> warnedEvents_;
    uint64_t generation_ = 0;  // changes with every controller assignment
    int evaluating_ = 0;
    std::shared_ptr<const AnimatorController> pendingController_;
    bool hasPendingController_ = false;
    std::vector<float> layerWeights_;
    std::vector<BindingRun> bindings_;
    bool bound_ = false;
    // Scratch of four floats per binding, kept between frames to avoid allocations.
    std::vector<float> pose_, read_, acc_, sample_;
    std::vector<char> touched_;
    Vector3 ikPosition_[4] = {};
    float ikWeight_[4] = {};
};

}  // namespace engine
