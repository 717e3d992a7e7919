/*
 * Turns the JSON form of a state-machine asset into an AnimatorController whose names have become
 * hashes and indices, and looks up its parameters and states by hash. FromJson drives the work:
 * parameters and clips come first, because layers refer to them, then one LayerBuilder per layer,
 * then two passes over the finished controller that number the animated properties and tie
 * conditions to parameters. A malformed value throws ParseError through Fail from whatever depth
 * it is found; FromJson catches it and returns null with the message. LoadFile adds the file
 * reading and logs what went wrong.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/log/Debug.h"
#include "engine/scene/JsonParse.h"

namespace engine {

namespace {

// Builds the lookup table of the reflected CRC-32 (polynomial 0xEDB88320), which lets StringToHash
// take a byte per step instead of a bit. Entry i is the remainder of the byte i alone; entry 1,
// for example, is 0x77073096.
std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[i] = c;
    }
    return t;
}

// Thrown by the parsing helpers and caught in FromJson, so it does not leave this translation
// unit.
struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Being noreturn, it lets functions such as ParseParamType end on a failure without a dummy return
// value.
[[noreturn]] void Fail(const std::string& what) { throw ParseError(what); }

// Reads an optional string. Only a missing key gives the default; a key that is there with another
// type, null included, fails the load. When j is not an object, contains is false, so the default
// comes back as well.
std::string Str(const nlohmann::json& j, const char* key, const std::string& def,
                const std::string& where) {
    if (!j.contains(key)) return def;
    if (!j[key].is_string()) Fail(where + ": \"" + key + "\" is not a string");
    return j[key].get<std::string>();
}
float Num(const nlohmann::json& j, const char* key, float def, const std::string& where) {
    if (!j.contains(key)) return def;
    if (!j[key].is_number()) Fail(where + ": \"" + key + "\" is not a number");
    return j[key].get<float>();
}
bool Flag(const nlohmann::json& j, const char* key, bool def, const std::string& where) {
    if (!j.contains(key)) return def;
    if (!j[key].is_boolean()) Fail(where + ": \"" + key + "\" is not true or false");
    return j[key].get<bool>();
}
// Returns a reference into j, or to a shared empty list when the key is absent, so callers can
// loop without a check. The reference is valid only as long as j is.
const nlohmann::json& Arr(const nlohmann::json& j, const char* key, const std::string& where) {
    static const nlohmann::json empty = nlohmann::json::array();
    if (!j.contains(key)) return empty;
    if (!j[key].is_array()) Fail(where + ": \"" + key + "\" is not a list");
    return j[key];
}

// The names accepted here match those ToString gives back; a new type has to be added to both.
AnimatorControllerParameterType ParseParamType(const std::string& s, const std::string& where) {
    if (s == "Float") return AnimatorControllerParameterType::Float;
    if (s == "Int") return AnimatorControllerParameterType::Int;
    if (s == "Bool") return AnimatorControllerParameterType::Bool;
    if (s == "Trigger") return AnimatorControllerParameterType::Trigger;
    Fail(where + ": unknown parameter type \"" + s + "\"");
}

AnimatorConditionMode ParseMode(const std::string& s, const std::string& where) {
    static const std::pair<const char*, AnimatorConditionMode> modes[] = {
        {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
        {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};
    for (auto& [n, m] : modes)
        if (s == n) return m;
    Fail(where + ": unknown condition mode \"" + s + "\"");
}

// Keeps each behaviour as its type name plus the remaining JSON fields. Nothing here checks that
// the type exists or that its fields make sense.
std::vector<BehaviourData> ParseBehaviours(const nlohmann::json& j, const std::string& where) {
    std::vector<BehaviourData> out;
    for (const auto& b : Arr(j, "behaviours", where)) {
        if (!b.is_object() || !b.contains("type") || !b["type"].is_string())
            Fail(where + ": a behaviour without a \"type\"");
        BehaviourData d;
        d.type = b["type"].get<std::string>();
        d.fields = b;
        // The type is held separately, so the fields carry only the behaviour's own settings.
        d.fields.erase("type");
        out.push_back(std::move(d));
    }
    return out;
}

// Transitions keep their JSON until every state and machine name of the layer is known.
struct PendingTransition {
    nlohmann::json j;
    // Selects, with ownerIndex, the list that holds the transition; ownerIndex is not used for
    // Any.
    enum class Owner { State, Machine, Any } owner;
    int ownerIndex;
    // Position in the owner's list. A pointer would dangle when the list or the vector of states
    // grows during the build.
    size_t index;
    int machine;  // machine whose names are looked up first
    // Name shown as the left side of "Source -> Destination", and used in error messages.
    std::string source;
};

// Fills one layer in two phases: BuildMachine creates all machines and states and reserves a slot
// for each transition, then the names in entries and transitions are resolved. This lets a state
// point to one declared later. The builder holds references only, so it must not outlive the
// layer, the controller or the resolver.
class LayerBuilder {
public:
    LayerBuilder(AnimatorControllerLayer& layer, const AnimatorController& ctrl,
                 const AnimatorController::ClipResolver& resolver)
        : layer_(layer), ctrl_(ctrl), resolver_(resolver) {}

    void Build(const nlohmann::json& machineJson) {
        // The root machine takes the layer's name, which is why full paths begin with it, as in
        // "Base Layer.Sub.State".
        BuildMachine(machineJson, -1, layer_.name);
        for (auto& m : entries_) ResolveEntry(m.first, m.second);
        for (auto& p : pending_) Resolve(p);
        // Sorting has to wait until every transition is resolved: the order value is read only
        // then, and pending transitions find their slot by position. The sort is stable, so orders
        // 2, 0, 0 become 0, 0, 2 with the two zeros still as written.
        auto byOrder = [](std::vector<AnimatorTransition>& list) {
            std::stable_sort(list.begin(), list.end(),
                             [](auto& a, auto& b) { return a.order < b.order; });
        };
        for (auto& s : layer_.states) byOrder(s.transitions);
        for (auto& m : layer_.machines) byOrder(m.exitTransitions);
        byOrder(layer_.anyStateTransitions);
    }

private:
    // Accepts an inline clip object or a name. A name is looked up among the controller's own
    // clips first, so these hide a clip of the same name that the resolver could supply.
    std::shared_ptr<const AnimationClip> ResolveClip(const nlohmann::json& c,
                                                     const std::string& where) {
        std::string error;
        if (c.is_object()) {
            auto clip = AnimationClip::FromJson(c, &error);
            if (!clip) Fail(where + ": " + error);
            return clip;
        }
        if (!c.is_string()) Fail(where + ": \"clip\" is neither a clip nor a name");
        const std::string name = c.get<std::string>();
        if (auto it = ctrl_.clips.find(name); it != ctrl_.clips.end()) return it->second;
        if (resolver_) {
            if (auto clip = resolver_(name, &error)) return clip;
            // The resolver's own message is preferred; "not found" stands in when it gave none.
            Fail(where + ": clip \"" + name + "\" " + (error.empty() ? "not found" : error));
        }
        Fail(where + ": clip \"" + name + "\" does not exist");
    }

    // Adds a machine with its states, then its nested machines, depth first. A parent therefore
    // has a lower index than its children, and a machine's own states precede those of its nested
    // machines.
    void BuildMachine(const nlohmann::json& j, int parent, const std::string& name) {
        if (!j.is_object()) Fail("layer \"" + layer_.name + "\": a state machine is not an object");
        // Kept as an index because the recursion below adds machines, which can reallocate the
        // vector and invalidate references into it.
        int index = static_cast<int>(layer_.machines.size());
        layer_.machines.emplace_back();
        {
            auto& m = layer_.machines.back();
            m.name = name;
            m.parent = parent;
            m.fullPath = parent < 0 ? name : layer_.machines[parent].fullPath + "." + name;
            m.fullPathHash = StringToHash(m.fullPath);
            m.behaviours = ParseBehaviours(j, "machine \"" + m.fullPath + "\"");
        }
        const std::string where = "machine \"" + layer_.machines[index].fullPath + "\"";
        for (const auto& sj : Arr(j, "states", where)) {
            if (!sj.is_object()) Fail(where + ": a state is not an object");
            AnimatorState s;
            s.name = Str(sj, "name", "", where);
            if (s.name.empty()) Fail(where + ": a state without a name");
            s.fullPath = layer_.machines[index].fullPath + "." + s.name;
            const std::string sw = "state \"" + s.fullPath + "\"";
            // Compares full paths, so the same short name may appear in different machines of the
            // layer.
            for (auto& other : layer_.states)
                if (other.fullPath == s.fullPath) Fail(sw + ": declared twice");
            s.shortNameHash = StringToHash(s.name);
            s.fullPathHash = StringToHash(s.fullPath);
            s.tag = Str(sj, "tag", "", sw);
            s.tagHash = StringToHash(s.tag);
            // Provisional when there is a clip: a missing "length" or "loop" is then taken from
            // the clip below, while a value written in the JSON stays.
            s.length = Num(sj, "length", 1.0f, sw);
            if (s.length < 0.0f) Fail(sw + ": negative length");
            s.speed = Num(sj, "speed", 1.0f, sw);
            s.loop = Flag(sj, "loop", false, sw);
            s.playedFromCode = Flag(sj, "playedFromCode", false, sw);
            s.mirror = Flag(sj, "mirror", false, sw);
            const std::string mirrorParameter = Str(sj, "mirrorParameter", "", sw);
            if (!mirrorParameter.empty()) {
                // Works only because FromJson has read all parameters before it builds a layer.
                const auto* p = ctrl_.FindParameter(StringToHash(mirrorParameter));
                if (!p || p->type != AnimatorControllerParameterType::Bool)
                    Fail(sw + ": \"mirrorParameter\" " + mirrorParameter +
                         " is not a Bool parameter");
                s.mirrorParameterHash = StringToHash(mirrorParameter);
            }
            s.machine = index;
            s.behaviours = ParseBehaviours(sj, sw);
            s.events = ParseAnimationEvents(Arr(sj, "events", sw), sw);
            if (sj.contains("clip")) {
                s.clip = ResolveClip(sj["clip"], sw);
                if (!sj.contains("length")) s.length = s.clip->length;
                if (!sj.contains("loop")) s.loop = s.clip->loop;
                // Clip events are timed in seconds of the clip.
                const float len = std::max(s.clip->length, 1e-4f);
                // Converts to fractions of the clip: an event at 0.5 s in a 2 s clip gets time
                // 0.25. The divisor is the clip's length even if the state declares another, and
                // is at least 0.0001 so that an empty clip does not divide by zero. The loop
                // copies each event because the clip is shared and const.
                for (auto e : s.clip->events) {
                    e.time /= len;
                    s.events.push_back(std::move(e));
                }
                // Merges the state's events with the clip's by time. At equal times the state's
                // own come first, since they were in the list before.
                std::stable_sort(s.events.begin(), s.events.end(),
                                 [](auto& x, auto& y) { return x.time < y.time; });
            }
            int si = static_cast<int>(layer_.states.size());
            // The state must be in the layer before Defer runs, which reaches its transition list
            // by index. s is moved from here, hence the name is read back from the layer.
            layer_.states.push_back(std::move(s));
            Defer(Arr(sj, "transitions", sw), PendingTransition::Owner::State, si, index,
                  layer_.states[si].name, sw);
        }
        for (const auto& sm : Arr(j, "stateMachines", where)) {
            // An entry that is not an object also ends up here with an empty name and is reported
            // as unnamed.
            std::string sub = Str(sm, "name", "", where);
            if (sub.empty()) Fail(where + ": a nested state machine without a name");
            BuildMachine(sm, index, sub);
        }
        // All machines of the layer share one any-state list. As nested machines are built above,
        // their transitions precede this machine's in the list when the orders are equal.
        Defer(Arr(j, "anyStateTransitions", where), PendingTransition::Owner::Any, 0, index,
              "AnyState", where);
        // A nested machine's transitions describe where to go after leaving it, so their names are
        // looked up in the parent first. The root has no parent, and the key is not read there.
        if (parent >= 0)
            Defer(Arr(j, "transitions", where), PendingTransition::Owner::Machine, index, parent,
                  layer_.machines[index].name, where);
        std::string entry = Str(j, "entry", "", where);
        if (entry.empty()) Fail(where + ": no \"entry\" state");
        entries_.emplace_back(index, entry);
    }

    // Used both when a slot is reserved and when it is filled, so the two steps agree on where a
    // transition lives.
    std::vector<AnimatorTransition>& List(PendingTransition::Owner owner, int index) {
        switch (owner) {
            case PendingTransition::Owner::State:
                return layer_.states[index].transitions;
            case PendingTransition::Owner::Machine:
                return layer_.machines[index].exitTransitions;
            case PendingTransition::Owner::Any:
                break;
        }
        return layer_.anyStateTransitions;
    }

    // Reserves an empty transition in its final list and queues a copy of the JSON for Resolve.
    // Slot and queue entry stay paired because nothing is removed or reordered before Resolve has
    // run.
    void Defer(const nlohmann::json& arr, PendingTransition::Owner owner, int ownerIndex,
               int machine, const std::string& source, const std::string& where) {
        auto& list = List(owner, ownerIndex);
        for (const auto& t : arr) {
            if (!t.is_object()) Fail(where + ": a transition is not an object");
            list.emplace_back();
            list.back().fromAnyState = owner == PendingTransition::Owner::Any;
            pending_.push_back({t, owner, ownerIndex, list.size() - 1, machine, source});
        }
    }

    // Finds a state or machine by name: in `machine` first, then as a path from the layer root
    // (with or without the layer name), then a unique state name anywhere.
    bool Lookup(const std::string& name, int machine, bool* isMachine, int* index) const {
        auto findState = [&](const std::string& full) {
            for (size_t i = 0; i < layer_.states.size(); ++i)
                if (layer_.states[i].fullPath == full) return static_cast<int>(i);
            return -1;
        };
        auto findMachine = [&](const std::string& full) {
            for (size_t i = 0; i < layer_.machines.size(); ++i)
                if (layer_.machines[i].fullPath == full) return static_cast<int>(i);
            return -1;
        };
        // For the name "Sub.Run" used in machine "Base Layer.Sub", the paths tried are "Base
        // Layer.Sub.Sub.Run", "Base Layer.Sub.Run" and "Sub.Run", in that order. For each path a
        // state wins over a machine.
        const std::string local = layer_.machines[machine].fullPath + "." + name;
        const std::string root = layer_.name + "." + name;
        for (const std::string& full : {local, root, name}) {
            if (int s = findState(full); s >= 0) {
                *isMachine = false;
                *index = s;
                return true;
            }
            if (int m = findMachine(full); m >= 0) {
                *isMachine = true;
                *index = m;
                return true;
            }
        }
        // Last resort by short name, for states only. Two states sharing the name make it
        // ambiguous, and the lookup fails rather than picking one.
        int found = -1, count = 0;
        for (size_t i = 0; i < layer_.states.size(); ++i)
            if (layer_.states[i].name == name) {
                found = static_cast<int>(i);
                ++count;
            }
        if (count == 1) {
            *isMachine = false;
            *index = found;
            return true;
        }
        return false;
    }

    // Lookup may find a name anywhere in the layer, but an entry has to be a direct child: a state
    // of this machine or a machine nested right below it. Following entries thus goes down one
    // level at a time and ends at a state.
    void ResolveEntry(int machine, const std::string& name) {
        auto& m = layer_.machines[machine];
        bool isMachine = false;
        int index = -1;
        if (!Lookup(name, machine, &isMachine, &index) ||
            (!isMachine && layer_.states[index].machine != machine) ||
            (isMachine && (index == machine || layer_.machines[index].parent != machine)))
            Fail("machine \"" + m.fullPath + "\": entry state \"" + name + "\" does not exist");
        m.entryIsMachine = isMachine;
        m.entry = index;
    }

    // Fills the reserved slot from its JSON. It adds nothing to the lists, so the reference t
    // stays valid throughout.
    void Resolve(PendingTransition& p) {
        AnimatorTransition& t = List(p.owner, p.ownerIndex)[p.index];
        const std::string where = "transition from \"" + p.source + "\"";
        const auto& j = p.j;
        t.name = Str(j, "name", "", where);
        t.userNameHash = StringToHash(t.name);
        std::string dest;
        // An exit wins over "to", which is then not read, and the destination index keeps its
        // default.
        if (Flag(j, "exit", false, where)) {
            t.target = AnimatorTransition::Target::Exit;
            dest = "Exit";
        } else {
            dest = Str(j, "to", "", where);
            if (dest.empty()) Fail(where + ": no \"to\" and not an exit");
            bool isMachine = false;
            int index = -1;
            if (!Lookup(dest, p.machine, &isMachine, &index))
                Fail(where + ": destination \"" + dest + "\" does not exist");
            t.target =
                isMachine ? AnimatorTransition::Target::Machine : AnimatorTransition::Target::State;
            t.destination = index;
            // Replaced by the short name, so a path such as "Sub.Run" still yields the hash of
            // "Idle -> Run" in nameHash. An exit gives "Idle -> Exit", and an any-state transition
            // "AnyState -> Run".
            dest = isMachine ? layer_.machines[index].name : layer_.states[index].name;
        }
        t.nameHash = StringToHash(p.source + " -> " + dest);
        t.hasExitTime = Flag(j, "hasExitTime", false, where);
        // The default depends on the flag just read: 1 if the transition waits for an exit time,
        // otherwise 0.
        t.exitTime = Num(j, "exitTime", t.hasExitTime ? 1.0f : 0.0f, where);
        t.duration = Num(j, "duration", 0.0f, where);
        if (t.duration < 0.0f) Fail(where + ": negative duration");
        t.hasFixedDuration = Flag(j, "fixedDuration", true, where);
        t.offset = Num(j, "offset", 0.0f, where);
        t.canTransitionToSelf = Flag(j, "canTransitionToSelf", true, where);
        if (j.contains("order")) {
            if (!j["order"].is_number_integer()) Fail(where + ": \"order\" is not an integer");
            t.order = j["order"].get<int>();
        }
        for (const auto& c : Arr(j, "conditions", where)) {
            if (!c.is_object()) Fail(where + ": a condition is not an object");
            AnimatorCondition cond;
            cond.parameter = Str(c, "parameter", "", where);
            if (cond.parameter.empty()) Fail(where + ": a condition without a \"parameter\"");
            // Only the hash is stored here; CompileConditions finds the parameter once all layers
            // are built.
            cond.parameterHash = StringToHash(cond.parameter);
            // A condition without a mode counts as "If".
            cond.mode = ParseMode(Str(c, "mode", "If", where), where);
            cond.threshold = Num(c, "threshold", 0.0f, where);
            t.conditions.push_back(std::move(cond));
        }
    }

    AnimatorControllerLayer& layer_;
    const AnimatorController& ctrl_;
    const AnimatorController::ClipResolver& resolver_;
    std::vector<PendingTransition> pending_;
    // Machine index and entry name, held back until every state and machine exists.
    std::vector<std::pair<int, std::string>> entries_;
};

// Tells whether a layer animates the object at path. An empty mask, or an empty entry in it,
// admits everything; otherwise an entry covers its object and all below it. The check for '/'
// keeps whole names apart: "Hips/Arm" admits "Hips/Arm/Hand" but not "Hips/Armor".
bool InMask(const std::vector<std::string>& mask, const std::string& path) {
    if (mask.empty()) return true;
    for (const auto& m : mask)
        if (m.empty() || path == m ||
            (path.size() > m.size() && path.compare(0, m.size(), m) == 0 && path[m.size()] == '/'))
            return true;
    return false;
}

// Describes what a track drives, independent of the clip, so that tracks of different clips on the
// same property can share a binding.
AnimationBinding BindingOf(const ClipTrack& t) {
    AnimationBinding b;
    b.path = t.path;
    switch (t.property) {
        case ClipProperty::LocalPosition:
            b.kind = AnimationBinding::Kind::Position;
            break;
        case ClipProperty::LocalRotation:
        case ClipProperty::LocalEulerAngles:
            b.kind = AnimationBinding::Kind::Rotation;
            break;
        case ClipProperty::LocalScale:
            b.kind = AnimationBinding::Kind::Scale;
            break;
        case ClipProperty::Active:
            b.kind = AnimationBinding::Kind::Active;
            break;
        case ClipProperty::Registered:
            b.kind = AnimationBinding::Kind::Registered;
            b.property = t.registered;
            break;
    }
    // Both rotation forms use the same kind and four floats, so an Euler track and a quaternion
    // track on one object meet in one binding.
    b.size = b.kind == AnimationBinding::Kind::Rotation ? 4 : t.size;
    return b;
}

// The controller binding of `key`, added when new, and listed for the layer.
int BindingIndex(AnimatorController& ctrl, AnimatorControllerLayer& layer,
                 const AnimationBinding& key) {
    int index = -1;
    for (size_t i = 0; i < ctrl.bindings.size(); ++i) {
        const auto& b = ctrl.bindings[i];
        // Path, kind and property together identify a binding; the property name is set only for
        // registered ones.
        if (b.path == key.path && b.kind == key.kind && b.property == key.property) {
            index = static_cast<int>(i);
            break;
        }
    }
    if (index < 0) {
        index = static_cast<int>(ctrl.bindings.size());
        ctrl.bindings.push_back(key);
    }
    // Several tracks of a layer may share a binding, but the layer lists it once.
    if (std::find(layer.bindings.begin(), layer.bindings.end(), index) == layer.bindings.end())
        layer.bindings.push_back(index);
    return index;
}

// Gives every transition condition the place of its parameter (the last of that name).
void CompileConditions(AnimatorController& ctrl) {
    auto resolve = [&](std::vector<AnimatorTransition>& list) {
        for (auto& t : list)
            for (auto& c : t.conditions) {
                // Stays -1 when no parameter has this hash; the load does not fail for it.
                // FromJson rejects repeated hashes, so at most one parameter can match.
                c.parameterIndex = -1;
                for (size_t i = 0; i < ctrl.parameters.size(); ++i)
                    if (ctrl.parameters[i].nameHash == c.parameterHash)
                        c.parameterIndex = static_cast<int>(i);
            }
    };
    for (auto& layer : ctrl.layers) {
        resolve(layer.anyStateTransitions);
        for (auto& s : layer.states) resolve(s.transitions);
        for (auto& m : layer.machines) resolve(m.exitTransitions);
    }
}

// Gives every clip track of every state its controller binding (and, for a state that can
// play mirrored, its partner's), and each layer its list.
void CompileBindings(AnimatorController& ctrl) {
    for (auto& layer : ctrl.layers) {
        for (auto& s : layer.states) {
            if (!s.clip) continue;
            s.trackBindings.clear();
            s.mirrorTrackBindings.clear();
            for (const auto& track : s.clip->tracks) {
                const AnimationBinding key = BindingOf(track);
                // One entry per track, in track order. A masked track gets -1 instead of being
                // left out, otherwise later entries would no longer line up with the clip's
                // tracks.
                s.trackBindings.push_back(
                    InMask(layer.mask, track.path) ? BindingIndex(ctrl, layer, key) : -1);
                if (!s.CanMirror()) continue;
                AnimationBinding partner = key;
                partner.path = MirroredPath(track.path);
                // The mask is tested on the partner's path, where the mirrored value goes. With
                // the mask "LeftArm", the track "RightArm" has -1 in trackBindings, but its
                // mirrored entry is the binding of "LeftArm".
                s.mirrorTrackBindings.push_back(
                    InMask(layer.mask, partner.path) ? BindingIndex(ctrl, layer, partner) : -1);
            }
        }
        // A layer can meet a new binding before one that an earlier layer made, giving 2, 1 for
        // example; sorting leaves the list in ascending order.
        std::sort(layer.bindings.begin(), layer.bindings.end());
    }
}

}  // namespace

// Standard CRC-32 over the bytes of the name, so it is case-sensitive. The unsigned result is
// reinterpreted as int and may be negative: "123456789" gives 0xCBF43926, which is -873187034. A
// sign test therefore cannot tell a valid hash from a missing one.
int StringToHash(const std::string& name) {
    static const auto table = MakeCrcTable();
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char ch : name) c = table[(c ^ ch) & 0xFF] ^ (c >> 8);
    return static_cast<int>(c ^ 0xFFFFFFFFu);
}

const char* ToString(AnimatorControllerParameterType t) {
    switch (t) {
        case AnimatorControllerParameterType::Float:
            return "Float";
        case AnimatorControllerParameterType::Int:
            return "Int";
        case AnimatorControllerParameterType::Bool:
            return "Bool";
        case AnimatorControllerParameterType::Trigger:
            return "Trigger";
    }
    // Reached only by a value outside the enumeration.
    return "?";
}

// Gives the spellings that ParseMode reads; keep the two in step.
const char* ToString(AnimatorConditionMode m) {
    switch (m) {
        case AnimatorConditionMode::If:
            return "If";
        case AnimatorConditionMode::IfNot:
            return "IfNot";
        case AnimatorConditionMode::Greater:
            return "Greater";
        case AnimatorConditionMode::Less:
            return "Less";
        case AnimatorConditionMode::Equals:
            return "Equals";
        case AnimatorConditionMode::NotEqual:
            return "NotEqual";
    }
    return "?";
}

// Swaps left and right in an object path to name its mirror partner: "LeftArm/LeftHand" becomes
// "RightArm/RightHand". It matches the letters wherever they occur, not whole words, and only in
// the two spellings listed; a path without them comes back unchanged, so such an object is its own
// partner.
std::string MirroredPath(const std::string& path) {
    static const std::pair<std::string_view, std::string_view> kSwaps[] = {
        {"Left", "Right"}, {"Right", "Left"}, {"left", "right"}, {"right", "left"}};
    std::string out;
    out.reserve(path.size() + 4);
    // A single pass that writes to a separate string and steps past each match, so a word just
    // swapped is not swapped back.
    for (size_t i = 0; i < path.size();) {
        bool swapped = false;
        for (const auto& [from, to] : kSwaps) {
            if (path.compare(i, from.size(), from) == 0) {
                out.append(to);
                i += from.size();
                swapped = true;
                break;
            }
        }
        if (!swapped) out.push_back(path[i++]);
    }
    return out;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& j,
                                                                 std::string* error,
                                                                 const ClipResolver& resolver) {
    auto ctrl = std::make_shared<AnimatorController>();
    try {
        if (!j.is_object()) Fail("the document is not an object");
        ctrl->name = Str(j, "name", "", "controller");
        for (const auto& pj : Arr(j, "parameters", "controller")) {
            if (!pj.is_object()) Fail("a parameter is not an object");
            AnimatorControllerParameter p;
            p.name = Str(pj, "name", "", "parameter");
            if (p.name.empty()) Fail("a parameter without a name");
            const std::string where = "parameter \"" + p.name + "\"";
            p.nameHash = StringToHash(p.name);
            // Compared by hash, since that is how parameters are found later; two different names
            // with the same hash are refused too.
            if (ctrl->FindParameter(p.nameHash)) Fail(where + ": declared twice");
            p.type = ParseParamType(Str(pj, "type", "", where), where);
            if (pj.contains("default")) {
                const auto& d = pj["default"];
                // The default must fit the type: an Int refuses 3.0, while a Float accepts 3. A
                // Trigger may start out set.
                switch (p.type) {
                    case AnimatorControllerParameterType::Float:
                        if (!d.is_number()) Fail(where + ": default is not a number");
                        p.defaultFloat = d.get<float>();
                        break;
                    case AnimatorControllerParameterType::Int:
                        if (!d.is_number_integer()) Fail(where + ": default is not an integer");
                        p.defaultInt = d.get<int>();
                        break;
                    case AnimatorControllerParameterType::Bool:
                    case AnimatorControllerParameterType::Trigger:
                        if (!d.is_boolean()) Fail(where + ": default is not true or false");
                        p.defaultBool = d.get<bool>();
                        break;
                }
            }
            ctrl->parameters.push_back(std::move(p));
        }
        if (j.contains("clips")) {
            if (!j["clips"].is_object()) Fail("\"clips\" is not an object of named clips");
            for (const auto& [clipName, cj] : j["clips"].items()) {
                std::string clipError;
                auto clip = AnimationClip::FromJson(cj, &clipError);
                if (!clip) Fail("clip \"" + clipName + "\": " + clipError);
                // The clip's own name is kept if it has one, but states still refer to the clip by
                // its key in this object.
                if (clip->name.empty()) clip->name = clipName;
                ctrl->clips[clipName] = std::move(clip);
            }
        }
        const auto& layers = Arr(j, "layers", "controller");
        if (layers.empty()) Fail("no layers");
        for (const auto& lj : layers) {
            if (!lj.is_object()) Fail("a layer is not an object");
            ctrl->layers.emplace_back();
            // Stays valid for the whole iteration, as building a layer adds no further layers to
            // the controller.
            auto& layer = ctrl->layers.back();
            layer.name = Str(lj, "name", "Base Layer", "layer");
            const std::string lw = "layer \"" + layer.name + "\"";
            layer.ikPass = Flag(lj, "ikPass", false, lw);
            // The first layer always weighs 1, and a "weight" given for it is not read.
            layer.defaultWeight = ctrl->layers.size() == 1 ? 1.0f : Num(lj, "weight", 1.0f, lw);
            // Written as a negated range so that NaN, for which both comparisons are false, is
            // refused as well.
            if (!(layer.defaultWeight >= 0.0f && layer.defaultWeight <= 1.0f))
                Fail(lw + ": \"weight\" is not between 0 and 1");
            if (Str(lj, "blending", "Override", lw) != "Override")
                Fail(lw + ": unknown \"blending\" (only \"Override\" is supported)");
            for (const auto& m : Arr(lj, "mask", lw)) {
                if (!m.is_string()) Fail(lw + ": a \"mask\" entry is not a path");
                layer.mask.push_back(m.get<std::string>());
            }
            if (!lj.contains("stateMachine"))
                Fail("layer \"" + layer.name + "\": no \"stateMachine\"");
            LayerBuilder(layer, *ctrl, resolver).Build(lj["stateMachine"]);
        }
        // Runs after all layers exist because the bindings are numbered across the whole
        // controller, and layers that animate the same property share an index.
        CompileBindings(*ctrl);
        CompileConditions(*ctrl);
    } catch (const ParseError& e) {
        if (error) *error = e.what();
        return nullptr;
    } catch (const std::exception& e) {
        // Covers exceptions from the JSON library and the standard library, so callers see them as
        // a failed load too. The half-built controller is released when its only shared_ptr goes
        // out of scope.
        if (error) *error = e.what();
        return nullptr;
    }
    return ctrl;
}

// Returns null after logging an error if the file cannot be opened, is not valid JSON or does not
// describe a controller; the caller need not log it again.
std::shared_ptr<AnimatorController> AnimatorController::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError("State machine \"" + path + "\" not found");
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    auto j = ParseJson(ss.str());
    if (j.is_discarded()) {
        Debug::LogError("State machine \"" + path + "\" is not valid JSON");
        return nullptr;
    }
    std::string error;
    auto ctrl = FromJson(j, &error);
    if (!ctrl) Debug::LogError("State machine \"" + path + "\": " + error);
    return ctrl;
}

const AnimatorControllerParameter* AnimatorController::FindParameter(int hash) const {
    for (auto& p : parameters)
        if (p.nameHash == hash) return &p;
    return nullptr;
}

// Accepts the hash of a full path or of a short name and returns the state's index in the layer,
// or -1 if there is none or the layer is out of range.
int AnimatorController::FindState(int layer, int hash) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    const auto& states = layers[layer].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].fullPathHash == hash) return static_cast<int>(i);
    // A separate second pass, so that a full-path match anywhere in the layer beats a short name.
    // If several states share the short name, the first in asset order is returned.
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].shortNameHash == hash) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
