#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

// Name hash used for parameters, states and tags (CRC-32 of the UTF-8 bytes).
int StringToHash(const std::string& name);

enum class AnimatorControllerParameterType : int { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
const char* ToString(AnimatorControllerParameterType t);

struct AnimatorControllerParameter {
    std::string name;
    int nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode : int {
    If = 1,
    IfNot = 2,
    Greater = 3,
    Less = 4,
    Equals = 6,
    NotEqual = 7
};
const char* ToString(AnimatorConditionMode m);

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    int parameterHash = 0;
    float threshold = 0.0f;
    // The parameter's place in the controller's list (an animator's values follow that
    // order); -1 when the controller has no such parameter.
    int parameterIndex = -1;
};

// A state behaviour as stored: class name and the field values given to its ReadFields.
struct BehaviourData {
    std::string type;
    nlohmann::json fields = nlohmann::json::object();
};

struct AnimatorTransition {
    std::string name;  // optional user name
    int userNameHash = 0;
    int nameHash = 0;  // hash of "Source -> Destination"
    enum class Target { State, Machine, Exit };
    Target target = Target::State;
    int destination = -1;  // state or machine index of the layer
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;  // seconds, or a fraction of the source state without fixedDuration
    bool hasFixedDuration = true;
    float offset = 0.0f;              // normalised start time of the destination
    bool canTransitionToSelf = true;  // any-state transitions only
    int order = 0;
    bool fromAnyState = false;
};

struct AnimatorState {
    std::string name;
    std::string fullPath;  // "Layer.Sub.State"
    int shortNameHash = 0;
    int fullPathHash = 0;
    std::string tag;
    int tagHash = 0;
    float length = 1.0f;  // seconds
    float speed = 1.0f;
    bool loop = false;
    int machine = 0;              // owning machine index
    bool playedFromCode = false;  // entered by Animator::Play, not by a transition
    std::vector<BehaviourData> behaviours;
    std::vector<AnimationEventData> events;  // sorted by time
    std::vector<AnimatorTransition> transitions;
    std::shared_ptr<const AnimationClip> clip;  // null: the state moves nothing
    // Controller binding of each clip track; -1 where the layer's mask leaves it out.
    std::vector<int> trackBindings;
    // Played mirrored across the animator's local x axis: always, or while the Bool parameter
    // named by "mirrorParameter" is true (0: no parameter).
    bool mirror = false;
    int mirrorParameterHash = 0;
    // Binding each track drives when mirrored: the left/right partner of its object, or -1.
    std::vector<int> mirrorTrackBindings;
    bool CanMirror() const { return mirror || mirrorParameterHash != 0; }
};

// The object path a mirrored track drives: "Left" and "Right" (and "left", "right") swapped in
// every name, so that "Hips/LeftLeg" becomes "Hips/RightLeg". Other paths are their own.
std::string MirroredPath(const std::string& path);

// One animated property of one object, shared by every clip of the controller that drives it.
struct AnimationBinding {
    enum class Kind : int { Position = 0, Rotation = 1, Scale = 2, Active = 3, Registered = 4 };
    std::string path;
    Kind kind = Kind::Position;
    const AnimatedProperty* property = nullptr;  // Registered only
    int size = 3;
};

struct AnimatorStateMachine {
    std::string name;
    std::string fullPath;
    int fullPathHash = 0;
    int parent = -1;
    // Entry: a state or a nested machine (whose entry is followed).
    bool entryIsMachine = false;
    int entry = -1;
    std::vector<BehaviourData> behaviours;
    // Taken when a state of this machine goes to its exit, from this machine's node in the
    // parent; none that holds leads to the parent's entry.
    std::vector<AnimatorTransition> exitTransitions;
};

struct AnimatorControllerLayer {
    std::string name;
    bool ikPass = false;
    std::vector<AnimatorStateMachine> machines;  // [0] is the layer's root machine
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;
    float defaultWeight = 1.0f;     // the first layer always weighs 1
    std::vector<std::string> mask;  // child paths the layer may write; empty: all
    std::vector<int> bindings;      // controller bindings the layer's clips drive, ascending
};

// A state-machine asset. The JSON form:
// {"type": "AnimatorController", "name": "...",
//  "parameters": [{"name": "IsCompleted", "type": "Trigger"|"Bool"|"Int"|"Float", "default": v}],
//  "clips": {"Name": Clip},
//  "layers": [{"name": "Base Layer", "ikPass": false, "weight": 1, "blending": "Override",
//              "mask": ["Child/Path"], "stateMachine": Machine}]}
// Clip: {"name", "length", "loop", "events": [{"time": seconds, ...}], "curves": [{"path":
//  "Child/Path", "property": "localPosition" | "localRotation" | "localEulerAngles" |
//  "localScale" | "active" | "Component.property" (registered), optionally + ".x".."w",
//  "interpolation": "Constant"|"Linear"|"Cubic", "keys": [{"t", "v", "in", "out"} | [t, v]]}]}.
// A state with a clip takes the clip's length and loop unless it gives its own.
// Machine: {"entry": "StateOrMachineName", "states": [State], "stateMachines": [Machine + "name"],
//  "anyStateTransitions": [Transition], "behaviours": [Behaviour], "transitions": [Transition]}
//  ("transitions" of a nested machine are its exit transitions).
// State: {"name", "tag", "length", "speed", "loop", "playedFromCode", "clip": Clip | "Name",
//  "mirror": bool, "mirrorParameter": "BoolParameter",
//  "behaviours": [{"type": "Class", ...fields}],
//  "events": [{"time": 0.5, "function": "Name", "int"|"float"|"string": v}],
//  "transitions": [Transition]}
// Transition: {"to": "Name" | "Sub.Name" | "Layer.Sub.Name", or "exit": true, "name",
//  "conditions": [{"parameter", "mode": "If"|"IfNot"|"Greater"|"Less"|"Equals"|"NotEqual",
//  "threshold"}], "hasExitTime", "exitTime", "duration", "fixedDuration", "offset", "order",
//  "canTransitionToSelf"}.
// Names are resolved in the source's machine first, then as paths from the layer root, then as
// a unique state name anywhere in the layer.
class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;
    std::map<std::string, std::shared_ptr<const AnimationClip>> clips;  // the asset's "clips"
    std::vector<AnimationBinding> bindings;

    // Finds a clip file named by a state ("Clips/X"); null with a message when there is none.
    using ClipResolver = std::function<std::shared_ptr<const AnimationClip>(const std::string& path,
                                                                            std::string* error)>;

    // Null with a message in *error when the document is malformed. Clip names that are not in
    // the asset's "clips" go to `resolver` (without one they are errors).
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& j,
                                                        std::string* error = nullptr,
                                                        const ClipResolver& resolver = {});
    // Reads a file; logs and answers null when it is missing or malformed.
    static std::shared_ptr<AnimatorController> LoadFile(const std::string& path);

    const AnimatorControllerParameter* FindParameter(int hash) const;
    int FindState(int layer, int hash) const;  // short-name or full-path hash; -1 when absent
};

}  // namespace engine
