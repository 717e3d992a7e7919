#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

struct AnimatedProperty;

// One timed call of a clip: the method named `functionName` on the components of the
// animator's object. In a state, `time` is normalised; in a clip it is in seconds.
struct AnimationEventData {
    enum class Arg { None, Int, Float, String };
    float time = 0.0f;
    std::string functionName;
    Arg arg = Arg::None;
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
};

// Reads a list of events ({"time", "function", "int"|"float"|"string"}), sorted by time.
// Throws std::runtime_error naming `where` when an entry is malformed.
std::vector<AnimationEventData> ParseAnimationEvents(const nlohmann::json& list,
                                                     const std::string& where);

enum class CurveInterpolation : int { Constant = 0, Linear = 1, Cubic = 2 };

// Keyframes of `size` float channels.
struct AnimationCurve {
    CurveInterpolation interpolation = CurveInterpolation::Linear;
    int size = 1;
    std::vector<float> times;
    std::vector<float> values;  // size per key
    std::vector<float> inTangents;
    std::vector<float> outTangents;

    // Writes `size` channels at time t (seconds); holds the first and last keys outside.
    void Evaluate(float t, float* out) const;
};

// What a track drives on its object.
enum class ClipProperty : int {
    LocalPosition = 0,
    LocalRotation = 1,     // quaternion x, y, z, w
    LocalEulerAngles = 2,  // degrees; drives the same rotation as LocalRotation
    LocalScale = 3,
    Active = 4,
    Registered = 5  // an AnimatedProperty
};

// The curves of one property of one object in a clip.
struct ClipTrack {
    std::string path;  // child names from the animator's object, "/"-joined
    ClipProperty property = ClipProperty::LocalPosition;
    const AnimatedProperty* registered = nullptr;
    int size = 3;  // channels of the property
    struct Part {
        int curve;
        int channel;  // first channel the curve fills
    };
    std::vector<Part> parts;
};

// Keyframed curves bound to child paths and properties, with events. JSON form in
// AnimatorController.h.
class AnimationClip {
public:
    std::string name;
    float length = 0.0f;  // seconds
    bool loop = false;
    std::vector<AnimationCurve> curves;
    std::vector<ClipTrack> tracks;
    std::vector<AnimationEventData> events;  // times in seconds

    // Null with a message in *error when the document is malformed or names a property
    // that is not known.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& j,
                                                   std::string* error = nullptr);

    // Clip time in seconds for a state's normalised time: wrapped when looping, else clamped.
    float TimeAt(double normalizedTime, bool looping) const;
    // Overwrites the animated channels of `out` (holding the track's rest values; Euler
    // degrees for LocalEulerAngles) with the track's values at time t.
    void SampleTrack(int track, float t, float* out) const;
};

}  // namespace engine
