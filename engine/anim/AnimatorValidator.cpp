#include "engine/anim/AnimatorValidator.h"

#include <deque>

#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

bool ModeFits(AnimatorConditionMode m, AnimatorControllerParameterType t) {
    using M = AnimatorConditionMode;
    using T = AnimatorControllerParameterType;
    switch (m) {
        case M::If:
        case M::IfNot:
            return t == T::Bool || t == T::Trigger;
        case M::Greater:
        case M::Less:
            return t == T::Int || t == T::Float;
        case M::Equals:
        case M::NotEqual:
            return t == T::Int;
    }
    return false;
}

class LayerCheck {
public:
    LayerCheck(const AnimatorController& c, const AnimatorControllerLayer& l,
               std::vector<std::string>& out)
        : ctrl_(c), lay_(l), out_(out) {}

    void Run() {
        for (const auto& m : lay_.machines) {
            Behaviours(m.behaviours, "machine \"" + m.fullPath + "\"");
            for (const auto& t : m.exitTransitions)
                Transition(t, "exit transition of machine \"" + m.fullPath + "\"", true);
        }
        for (const auto& t : lay_.anyStateTransitions) Transition(t, "any-state transition", false);
        for (const auto& s : lay_.states) {
            const std::string where = "state \"" + s.fullPath + "\"";
            Behaviours(s.behaviours, where);
            for (const auto& e : s.events)
                if (!AnimationEvents::Has(e.functionName))
                    out_.push_back(where + ": event method \"" + e.functionName +
                                   "\" is not registered");
            for (const auto& t : s.transitions) Transition(t, "transition of " + where, false);
        }
        Reachability();
    }

private:
    void Behaviours(const std::vector<BehaviourData>& list, const std::string& where) {
        for (const auto& b : list)
            if (!StateBehaviourRegistry::Instance().Has(b.type))
                out_.push_back(where + ": behaviour class \"" + b.type + "\" is not registered");
    }

    void Transition(const AnimatorTransition& t, const std::string& where, bool exitTransition) {
        if (!exitTransition && t.conditions.empty() && !t.hasExitTime)
            out_.push_back(where + ": neither a condition nor an exit time, it never fires");
        for (const auto& c : t.conditions) {
            const auto* p = ctrl_.FindParameter(c.parameterHash);
            if (!p)
                out_.push_back(where + ": condition on undeclared parameter \"" + c.parameter +
                               "\"");
            else if (!ModeFits(c.mode, p->type))
                out_.push_back(where + ": condition " + ToString(c.mode) + " cannot test " +
                               ToString(p->type) + " parameter \"" + c.parameter + "\"");
        }
    }

    int Entry(int machine) const {
        for (int d = 0; d < 64 && machine >= 0; ++d) {
            const auto& m = lay_.machines[machine];
            if (!m.entryIsMachine) return m.entry;
            machine = m.entry;
        }
        return -1;
    }

    // States a transition leaving from `machine` can lead to.
    void Targets(const AnimatorTransition& t, int machine, std::vector<int>& out,
                 int depth = 0) const {
        switch (t.target) {
            case AnimatorTransition::Target::State:
                out.push_back(t.destination);
                return;
            case AnimatorTransition::Target::Machine:
                out.push_back(Entry(t.destination));
                return;
            case AnimatorTransition::Target::Exit:
                break;
        }
        if (machine <= 0 || depth > 16) {
            out.push_back(Entry(0));
            return;
        }
        const int parent = lay_.machines[machine].parent;
        bool unconditional = false;
        for (const auto& et : lay_.machines[machine].exitTransitions) {
            Targets(et, parent, out, depth + 1);
            if (et.conditions.empty()) {
                unconditional = true;
                break;
            }
        }
        if (!unconditional) out.push_back(Entry(parent));
    }

    void Reachability() {
        std::vector<bool> seen(lay_.states.size(), false);
        std::deque<int> queue;
        auto visit = [&](int s) {
            if (s >= 0 && !seen[s]) {
                seen[s] = true;
                queue.push_back(s);
            }
        };
        visit(Entry(0));
        std::vector<int> targets;
        for (const auto& t : lay_.anyStateTransitions) Targets(t, 0, targets);
        for (size_t i = 0; i < lay_.states.size(); ++i)
            if (lay_.states[i].playedFromCode) visit(static_cast<int>(i));
        for (int s : targets) visit(s);
        while (!queue.empty()) {
            int s = queue.front();
            queue.pop_front();
            targets.clear();
            for (const auto& t : lay_.states[s].transitions)
                Targets(t, lay_.states[s].machine, targets);
            for (int d : targets) visit(d);
        }
        for (size_t i = 0; i < lay_.states.size(); ++i)
            if (!seen[i])
                out_.push_back("state \"" + lay_.states[i].fullPath + "\" cannot be reached");
    }

    const AnimatorController& ctrl_;
    const AnimatorControllerLayer& lay_;
    std::vector<std::string>& out_;
};

}  // namespace

std::vector<std::string> AnimatorValidator::Validate(const AnimatorController& controller) {
    std::vector<std::string> out;
    for (const auto& layer : controller.layers) LayerCheck(controller, layer, out).Run();
    return out;
}

std::vector<std::string> AnimatorValidator::ValidateJson(const nlohmann::json& document) {
    std::string error;
    auto c = AnimatorController::FromJson(document, &error);
    if (!c) return {error};
    return Validate(*c);
}

std::vector<std::string> AnimatorValidator::ValidateBindings(const AnimatorController& controller,
                                                             const GameObject& root) {
    std::vector<std::string> out;
    for (const auto& b : controller.bindings) {
        Transform* t = b.path.empty() ? root.transform() : root.transform()->Find(b.path);
        if (!t) {
            out.push_back("clip path \"" + b.path + "\" does not exist under '" + root.name + "'");
            continue;
        }
        if (b.kind == AnimationBinding::Kind::Registered && !b.property->find(*t->gameObject()))
            out.push_back("clip path \"" + b.path + "\": '" + t->gameObject()->name +
                          "' has nothing that carries \"" + b.property->name + "\"");
    }
    return out;
}

std::vector<std::string> AnimatorValidator::ValidateJson(const nlohmann::json& document,
                                                         const GameObject& root) {
    std::string error;
    auto c = AnimatorController::FromJson(document, &error);
    if (!c) return {error};
    auto out = Validate(*c);
    for (auto& line : ValidateBindings(*c, root)) out.push_back(std::move(line));
    return out;
}

}  // namespace engine
