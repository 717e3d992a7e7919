#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/log/Debug.h"
#include "engine/scene/JsonParse.h"

namespace engine {

namespace {

std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[i] = c;
    }
    return t;
}

struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& what) { throw ParseError(what); }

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
const nlohmann::json& Arr(const nlohmann::json& j, const char* key, const std::string& where) {
    static const nlohmann::json empty = nlohmann::json::array();
    if (!j.contains(key)) return empty;
    if (!j[key].is_array()) Fail(where + ": \"" + key + "\" is not a list");
    return j[key];
}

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

std::vector<BehaviourData> ParseBehaviours(const nlohmann::json& j, const std::string& where) {
    std::vector<BehaviourData> out;
    for (const auto& b : Arr(j, "behaviours", where)) {
        if (!b.is_object() || !b.contains("type") || !b["type"].is_string())
            Fail(where + ": a behaviour without a \"type\"");
        BehaviourData d;
        d.type = b["type"].get<std::string>();
        d.fields = b;
        d.fields.erase("type");
        out.push_back(std::move(d));
    }
    return out;
}

std::vector<AnimationEventData> ParseEvents(const nlohmann::json& j, const std::string& where) {
    std::vector<AnimationEventData> out;
    for (const auto& e : Arr(j, "events", where)) {
        if (!e.is_object()) Fail(where + ": an event is not an object");
        AnimationEventData d;
        d.functionName = Str(e, "function", "", where);
        if (d.functionName.empty()) Fail(where + ": an event without a \"function\"");
        d.time = Num(e, "time", 0.0f, where);
        if (e.contains("int")) {
            if (!e["int"].is_number_integer()) Fail(where + ": event \"int\" is not an integer");
            d.arg = AnimationEventData::Arg::Int;
            d.intParameter = e["int"].get<int>();
        } else if (e.contains("float")) {
            d.arg = AnimationEventData::Arg::Float;
            d.floatParameter = Num(e, "float", 0.0f, where);
        } else if (e.contains("string")) {
            d.arg = AnimationEventData::Arg::String;
            d.stringParameter = Str(e, "string", "", where);
        }
        out.push_back(std::move(d));
    }
    std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.time < b.time; });
    return out;
}

// Transitions keep their JSON until every state and machine name of the layer is known.
struct PendingTransition {
    nlohmann::json j;
    enum class Owner { State, Machine, Any } owner;
    int ownerIndex;
    size_t index;
    int machine;  // machine whose names are looked up first
    std::string source;
};

class LayerBuilder {
public:
    explicit LayerBuilder(AnimatorControllerLayer& layer) : layer_(layer) {}

    void Build(const nlohmann::json& machineJson) {
        BuildMachine(machineJson, -1, layer_.name);
        for (auto& m : entries_) ResolveEntry(m.first, m.second);
        for (auto& p : pending_) Resolve(p);
        auto byOrder = [](std::vector<AnimatorTransition>& list) {
            std::stable_sort(list.begin(), list.end(),
                             [](auto& a, auto& b) { return a.order < b.order; });
        };
        for (auto& s : layer_.states) byOrder(s.transitions);
        for (auto& m : layer_.machines) byOrder(m.exitTransitions);
        byOrder(layer_.anyStateTransitions);
    }

private:
    void BuildMachine(const nlohmann::json& j, int parent, const std::string& name) {
        if (!j.is_object()) Fail("layer \"" + layer_.name + "\": a state machine is not an object");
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
            for (auto& other : layer_.states)
                if (other.fullPath == s.fullPath) Fail(sw + ": declared twice");
            s.shortNameHash = StringToHash(s.name);
            s.fullPathHash = StringToHash(s.fullPath);
            s.tag = Str(sj, "tag", "", sw);
            s.tagHash = StringToHash(s.tag);
            s.length = Num(sj, "length", 1.0f, sw);
            if (s.length < 0.0f) Fail(sw + ": negative length");
            s.speed = Num(sj, "speed", 1.0f, sw);
            s.loop = Flag(sj, "loop", false, sw);
            s.playedFromCode = Flag(sj, "playedFromCode", false, sw);
            s.machine = index;
            s.behaviours = ParseBehaviours(sj, sw);
            s.events = ParseEvents(sj, sw);
            int si = static_cast<int>(layer_.states.size());
            layer_.states.push_back(std::move(s));
            Defer(Arr(sj, "transitions", sw), PendingTransition::Owner::State, si, index,
                  layer_.states[si].name, sw);
        }
        for (const auto& sm : Arr(j, "stateMachines", where)) {
            std::string sub = Str(sm, "name", "", where);
            if (sub.empty()) Fail(where + ": a nested state machine without a name");
            BuildMachine(sm, index, sub);
        }
        Defer(Arr(j, "anyStateTransitions", where), PendingTransition::Owner::Any, 0, index,
              "AnyState", where);
        if (parent >= 0)
            Defer(Arr(j, "transitions", where), PendingTransition::Owner::Machine, index, parent,
                  layer_.machines[index].name, where);
        std::string entry = Str(j, "entry", "", where);
        if (entry.empty()) Fail(where + ": no \"entry\" state");
        entries_.emplace_back(index, entry);
    }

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

    void Resolve(PendingTransition& p) {
        AnimatorTransition& t = List(p.owner, p.ownerIndex)[p.index];
        const std::string where = "transition from \"" + p.source + "\"";
        const auto& j = p.j;
        t.name = Str(j, "name", "", where);
        t.userNameHash = StringToHash(t.name);
        std::string dest;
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
            dest = isMachine ? layer_.machines[index].name : layer_.states[index].name;
        }
        t.nameHash = StringToHash(p.source + " -> " + dest);
        t.hasExitTime = Flag(j, "hasExitTime", false, where);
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
            cond.parameterHash = StringToHash(cond.parameter);
            cond.mode = ParseMode(Str(c, "mode", "If", where), where);
            cond.threshold = Num(c, "threshold", 0.0f, where);
            t.conditions.push_back(std::move(cond));
        }
    }

    AnimatorControllerLayer& layer_;
    std::vector<PendingTransition> pending_;
    std::vector<std::pair<int, std::string>> entries_;
};

}  // namespace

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
    return "?";
}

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

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& j,
                                                                 std::string* error) {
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
            if (ctrl->FindParameter(p.nameHash)) Fail(where + ": declared twice");
            p.type = ParseParamType(Str(pj, "type", "", where), where);
            if (pj.contains("default")) {
                const auto& d = pj["default"];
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
        const auto& layers = Arr(j, "layers", "controller");
        if (layers.empty()) Fail("no layers");
        for (const auto& lj : layers) {
            if (!lj.is_object()) Fail("a layer is not an object");
            ctrl->layers.emplace_back();
            auto& layer = ctrl->layers.back();
            layer.name = Str(lj, "name", "Base Layer", "layer");
            layer.ikPass = Flag(lj, "ikPass", false, "layer \"" + layer.name + "\"");
            if (!lj.contains("stateMachine"))
                Fail("layer \"" + layer.name + "\": no \"stateMachine\"");
            LayerBuilder(layer).Build(lj["stateMachine"]);
        }
    } catch (const ParseError& e) {
        if (error) *error = e.what();
        return nullptr;
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
        return nullptr;
    }
    return ctrl;
}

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

int AnimatorController::FindState(int layer, int hash) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    const auto& states = layers[layer].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].fullPathHash == hash) return static_cast<int>(i);
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].shortNameHash == hash) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
