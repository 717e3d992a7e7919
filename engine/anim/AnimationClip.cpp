#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/anim/AnimatedProperty.h"

namespace engine {

namespace {

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

int ChannelIndex(char c) {
    switch (c) {
        case 'x':
        case 'r':
            return 0;
        case 'y':
        case 'g':
            return 1;
        case 'z':
        case 'b':
            return 2;
        case 'w':
        case 'a':
            return 3;
        default:
            return -1;
    }
}

struct PropertyRef {
    ClipProperty property;
    const AnimatedProperty* registered = nullptr;
    int size;
    int channel = -1;  // -1: the whole property
};

bool LookupWhole(const std::string& name, PropertyRef* out) {
    static const std::pair<const char*, std::pair<ClipProperty, int>> builtIn[] = {
        {"localPosition", {ClipProperty::LocalPosition, 3}},
        {"localRotation", {ClipProperty::LocalRotation, 4}},
        {"localEulerAngles", {ClipProperty::LocalEulerAngles, 3}},
        {"localScale", {ClipProperty::LocalScale, 3}},
        {"active", {ClipProperty::Active, 1}}};
    for (auto& [n, p] : builtIn)
        if (name == n) {
            out->property = p.first;
            out->size = p.second;
            return true;
        }
    if (const auto* reg = AnimatedProperties::Find(name)) {
        out->property = ClipProperty::Registered;
        out->registered = reg;
        out->size = reg->size;
        return true;
    }
    return false;
}

PropertyRef ParseProperty(const std::string& name, const std::string& where) {
    PropertyRef ref{};
    if (LookupWhole(name, &ref)) return ref;
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot + 2 == name.size()) {
        const int channel = ChannelIndex(name.back());
        if (channel >= 0 && LookupWhole(name.substr(0, dot), &ref)) {
            if (ref.property == ClipProperty::LocalRotation)
                Fail(where + ": \"localRotation\" cannot be animated by channel");
            if (channel >= ref.size) Fail(where + ": \"" + name + "\" has no such channel");
            ref.channel = channel;
            return ref;
        }
    }
    Fail(where + ": unknown property \"" + name + "\"");
}

void ReadValue(const nlohmann::json& v, int size, float* out, const std::string& where) {
    if (v.is_number()) {
        if (size != 1) Fail(where + ": a value needs " + std::to_string(size) + " numbers");
        out[0] = v.get<float>();
        return;
    }
    if (!v.is_array() || static_cast<int>(v.size()) != size)
        Fail(where + ": a value needs " + std::to_string(size) + " numbers");
    for (int i = 0; i < size; ++i) {
        if (!v[i].is_number()) Fail(where + ": a value holds something other than numbers");
        out[i] = v[i].get<float>();
        if (!std::isfinite(out[i])) Fail(where + ": a value is not finite");
    }
}

CurveInterpolation ParseInterpolation(const nlohmann::json& c, const std::string& where) {
    if (!c.contains("interpolation")) return CurveInterpolation::Linear;
    if (!c["interpolation"].is_string()) Fail(where + ": \"interpolation\" is not a string");
    const auto s = c["interpolation"].get<std::string>();
    if (s == "Constant") return CurveInterpolation::Constant;
    if (s == "Linear") return CurveInterpolation::Linear;
    if (s == "Cubic") return CurveInterpolation::Cubic;
    Fail(where + ": unknown interpolation \"" + s + "\"");
}

AnimationCurve ParseCurve(const nlohmann::json& c, int size, bool quaternion,
                          const std::string& where) {
    AnimationCurve curve;
    curve.size = size;
    curve.interpolation = ParseInterpolation(c, where);
    if (!c.contains("keys") || !c["keys"].is_array() || c["keys"].empty())
        Fail(where + ": no \"keys\"");
    const auto& keys = c["keys"];
    const size_t n = keys.size();
    curve.times.resize(n);
    curve.values.resize(n * size);
    curve.inTangents.assign(n * size, 0.0f);
    curve.outTangents.assign(n * size, 0.0f);
    std::vector<char> hasIn(n, 0), hasOut(n, 0);
    for (size_t k = 0; k < n; ++k) {
        const auto& key = keys[k];
        const nlohmann::json* t = nullptr;
        const nlohmann::json* v = nullptr;
        if (key.is_array() && key.size() == 2) {
            t = &key[0];
            v = &key[1];
        } else if (key.is_object() && key.contains("t") && key.contains("v")) {
            t = &key["t"];
            v = &key["v"];
            if (key.contains("in")) {
                ReadValue(key["in"], size, &curve.inTangents[k * size], where);
                hasIn[k] = 1;
            }
            if (key.contains("out")) {
                ReadValue(key["out"], size, &curve.outTangents[k * size], where);
                hasOut[k] = 1;
            }
        } else {
            Fail(where + ": a key is neither [t, v] nor {\"t\", \"v\"}");
        }
        if (!t->is_number() || !std::isfinite(t->get<float>()) || t->get<float>() < 0.0f)
            Fail(where + ": a key time is not a number of zero or more");
        curve.times[k] = t->get<float>();
        if (k > 0 && curve.times[k] <= curve.times[k - 1])
            Fail(where + ": key times do not increase");
        ReadValue(*v, size, &curve.values[k * size], where);
    }
    if (quaternion) {
        // Unit length, and each key in the hemisphere of the one before so the curve takes
        // the short way round.
        for (size_t k = 0; k < n; ++k) {
            float* q = &curve.values[k * 4];
            float len = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]);
            if (len < 1e-6f) Fail(where + ": a rotation key has zero length");
            for (int i = 0; i < 4; ++i) q[i] /= len;
            if (k > 0) {
                const float* p = &curve.values[(k - 1) * 4];
                if (p[0] * q[0] + p[1] * q[1] + p[2] * q[2] + p[3] * q[3] < 0.0f)
                    for (int i = 0; i < 4; ++i) q[i] = -q[i];
            }
        }
    }
    // Automatic tangents: flat at the ends, the neighbours' slope inside.
    for (size_t k = 0; k < n; ++k) {
        for (int i = 0; i < size; ++i) {
            float slope = 0.0f;
            if (k > 0 && k + 1 < n)
                slope = (curve.values[(k + 1) * size + i] - curve.values[(k - 1) * size + i]) /
                        (curve.times[k + 1] - curve.times[k - 1]);
            if (!hasIn[k]) curve.inTangents[k * size + i] = slope;
            if (!hasOut[k]) curve.outTangents[k * size + i] = slope;
        }
    }
    return curve;
}

float Num(const nlohmann::json& j, const char* key, float def, const std::string& where) {
    if (!j.contains(key)) return def;
    if (!j[key].is_number()) Fail(where + ": \"" + key + "\" is not a number");
    return j[key].get<float>();
}

}  // namespace

std::vector<AnimationEventData> ParseAnimationEvents(const nlohmann::json& list,
                                                     const std::string& where) {
    std::vector<AnimationEventData> out;
    if (!list.is_array()) Fail(where + ": \"events\" is not a list");
    for (const auto& e : list) {
        if (!e.is_object()) Fail(where + ": an event is not an object");
        AnimationEventData d;
        if (!e.contains("function") || !e["function"].is_string() ||
            e["function"].get<std::string>().empty())
            Fail(where + ": an event without a \"function\"");
        d.functionName = e["function"].get<std::string>();
        d.time = Num(e, "time", 0.0f, where);
        if (e.contains("int")) {
            if (!e["int"].is_number_integer()) Fail(where + ": event \"int\" is not an integer");
            d.arg = AnimationEventData::Arg::Int;
            d.intParameter = e["int"].get<int>();
        } else if (e.contains("float")) {
            d.arg = AnimationEventData::Arg::Float;
            d.floatParameter = Num(e, "float", 0.0f, where);
        } else if (e.contains("string")) {
            if (!e["string"].is_string()) Fail(where + ": event \"string\" is not a string");
            d.arg = AnimationEventData::Arg::String;
            d.stringParameter = e["string"].get<std::string>();
        }
        out.push_back(std::move(d));
    }
    std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.time < b.time; });
    return out;
}

void AnimationCurve::Evaluate(float t, float* out) const {
    const size_t n = times.size();
    if (n == 0) return;
    if (t <= times[0] || n == 1) {
        std::copy_n(values.begin(), size, out);
        return;
    }
    if (t >= times[n - 1]) {
        std::copy_n(values.begin() + (n - 1) * size, size, out);
        return;
    }
    const size_t k =
        static_cast<size_t>(std::upper_bound(times.begin(), times.end(), t) - times.begin()) - 1;
    const float* a = &values[k * size];
    const float* b = &values[(k + 1) * size];
    switch (interpolation) {
        case CurveInterpolation::Constant:
            std::copy_n(a, size, out);
            return;
        case CurveInterpolation::Linear: {
            const float s = (t - times[k]) / (times[k + 1] - times[k]);
            for (int i = 0; i < size; ++i) out[i] = a[i] + (b[i] - a[i]) * s;
            return;
        }
        case CurveInterpolation::Cubic: {
            const float dt = times[k + 1] - times[k];
            const float s = (t - times[k]) / dt;
            const float s2 = s * s, s3 = s2 * s;
            const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s;
            const float h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
            const float* m0 = &outTangents[k * size];
            const float* m1 = &inTangents[(k + 1) * size];
            for (int i = 0; i < size; ++i)
                out[i] = h00 * a[i] + h10 * dt * m0[i] + h01 * b[i] + h11 * dt * m1[i];
            return;
        }
    }
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& j,
                                                       std::string* error) {
    auto clip = std::make_shared<AnimationClip>();
    try {
        if (!j.is_object()) Fail("a clip is not an object");
        if (j.contains("name")) {
            if (!j["name"].is_string()) Fail("clip: \"name\" is not a string");
            clip->name = j["name"].get<std::string>();
        }
        const std::string where = "clip \"" + clip->name + "\"";
        if (j.contains("loop")) {
            if (!j["loop"].is_boolean()) Fail(where + ": \"loop\" is not true or false");
            clip->loop = j["loop"].get<bool>();
        }
        float lastKey = 0.0f;
        if (j.contains("curves")) {
            if (!j["curves"].is_array()) Fail(where + ": \"curves\" is not a list");
            for (const auto& c : j["curves"]) {
                if (!c.is_object()) Fail(where + ": a curve is not an object");
                std::string path;
                if (c.contains("path")) {
                    if (!c["path"].is_string())
                        Fail(where + ": a curve's \"path\" is not a string");
                    path = c["path"].get<std::string>();
                }
                if (!c.contains("property") || !c["property"].is_string())
                    Fail(where + ": a curve without a \"property\"");
                const std::string propName = c["property"].get<std::string>();
                const std::string cw = where + " curve \"" + path + "\" " + propName;
                PropertyRef ref = ParseProperty(propName, cw);
                const int curveSize = ref.channel < 0 ? ref.size : 1;
                AnimationCurve curve =
                    ParseCurve(c, curveSize, ref.property == ClipProperty::LocalRotation, cw);
                if (ref.property == ClipProperty::Active)
                    curve.interpolation = CurveInterpolation::Constant;
                lastKey = std::max(lastKey, curve.times.back());
                // Euler and quaternion curves drive one rotation: a clip uses one of them.
                auto sameTarget = [&](const ClipTrack& t) {
                    auto rot = [](ClipProperty p) {
                        return p == ClipProperty::LocalRotation ||
                               p == ClipProperty::LocalEulerAngles;
                    };
                    if (t.path != path) return false;
                    if (rot(t.property) && rot(ref.property)) return true;
                    return t.property == ref.property && t.registered == ref.registered;
                };
                auto it = std::find_if(clip->tracks.begin(), clip->tracks.end(), sameTarget);
                if (it != clip->tracks.end() && it->property != ref.property)
                    Fail(cw +
                         ": the rotation is animated both as a quaternion and as Euler angles");
                if (it == clip->tracks.end()) {
                    ClipTrack track;
                    track.path = path;
                    track.property = ref.property;
                    track.registered = ref.registered;
                    track.size = ref.size;
                    clip->tracks.push_back(std::move(track));
                    it = clip->tracks.end() - 1;
                }
                const int first = ref.channel < 0 ? 0 : ref.channel;
                for (const auto& p : it->parts) {
                    const int size = clip->curves[p.curve].size;
                    if (first < p.channel + size && p.channel < first + curveSize)
                        Fail(cw + ": a channel is animated twice");
                }
                it->parts.push_back({static_cast<int>(clip->curves.size()), first});
                clip->curves.push_back(std::move(curve));
            }
        }
        clip->length = Num(j, "length", lastKey, where);
        if (!(clip->length >= 0.0f) || !std::isfinite(clip->length))
            Fail(where + ": \"length\" is negative");
        if (j.contains("events")) clip->events = ParseAnimationEvents(j["events"], where);
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return nullptr;
    }
    return clip;
}

float AnimationClip::TimeAt(double normalizedTime, bool looping) const {
    double n = normalizedTime;
    if (looping)
        n -= std::floor(n);
    else
        n = std::clamp(n, 0.0, 1.0);
    return static_cast<float>(n * length);
}

void AnimationClip::SampleTrack(int track, float t, float* out) const {
    for (const auto& p : tracks[track].parts) curves[p.curve].Evaluate(t, out + p.channel);
}

}  // namespace engine
