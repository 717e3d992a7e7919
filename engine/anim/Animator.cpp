#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/AnimModule.h"
#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/log/Debug.h"
#include "engine/log/Guarded.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

enum Call { kEnter = 0, kUpdate = 1, kExit = 2, kIK = 3 };

std::vector<Ref<Animator>>& Live() {
    static std::vector<Ref<Animator>> v;
    return v;
}

double StateLength(const AnimatorState& s) { return std::max(static_cast<double>(s.length), 1e-4); }

// The first layer (of all when `layer` is negative, else that one) holding the state `hash`:
// {layer, state}, or {-1, -1}.
std::pair<int, int> FindStateInLayers(const AnimatorController& c, int layers, int hash,
                                      int layer) {
    const int first = layer < 0 ? 0 : layer, last = layer < 0 ? layers - 1 : layer;
    for (int l = first; l <= last && l < layers; ++l)
        if (const int s = c.FindState(l, hash); s >= 0) return {l, s};
    return {-1, -1};
}

}  // namespace

bool AnimatorStateInfo::IsName(const std::string& name) const {
    int h = StringToHash(name);
    return h == shortNameHash || h == fullPathHash;
}

bool AnimatorStateInfo::IsTag(const std::string& tag) const { return StringToHash(tag) == tagHash; }

bool AnimatorTransitionInfo::IsName(const std::string& name) const {
    int h = StringToHash(name);
    return h == nameHash || (h == userNameHash && !name.empty());
}

bool AnimatorTransitionInfo::IsUserName(const std::string& name) const {
    return StringToHash(name) == userNameHash;
}

Animator::Animator() = default;
Animator::Animator(const Animator& o) : Component(o), speed(o.speed), updateMode(o.updateMode) {
    if (o.controller_) SetController(o.controller_);
}
Animator::~Animator() = default;

void Animator::ReadFields(const nlohmann::json& f) {
    FieldReader r(f, "Animator");
    r("speed", speed).Enum("updateMode", updateMode, {"Normal", "AnimatePhysics", "UnscaledTime"});
    if (const auto* c = r.Find("controller")) {
        std::shared_ptr<const AnimatorController> loaded;
        if (c->is_string())
            loaded = LoadAnimatorController(c->get<std::string>());
        else if (c->is_object() && c->contains("path") && (*c)["path"].is_string())
            loaded = LoadAnimatorController(c->value("bundle", std::string()),
                                            (*c)["path"].get<std::string>());
        else
            r.Bad("controller");
        if (loaded) SetController(loaded);
    }
}

void Animator::OnEnable() {
    InstallAnimatorHooks();
    auto& live = Live();
    live.erase(std::remove_if(live.begin(), live.end(), [](auto& r) { return !r; }), live.end());
    live.push_back(Ref<Animator>(this));
    std::stable_sort(live.begin(), live.end(),
                     [](auto& a, auto& b) { return a->instanceId() < b->instanceId(); });
}

void Animator::OnDisable() {
    auto& live = Live();
    live.erase(
        std::remove_if(live.begin(), live.end(), [&](auto& r) { return !r || r.get() == this; }),
        live.end());
    // Disabling rewinds the machine: the entry state and default values come back on enable.
    for (auto& l : layers_) l = LayerRun{};
    ResetParameters();
}

void Animator::OnDestroy() { DropBehaviours(); }

bool Animator::Alive() const { return !destroyed(); }

void Animator::EvaluateAll(bool fixedStep) {
    std::vector<std::shared_ptr<Animator>> run;
    for (auto& r : Live())
        if (auto* a = r.get())
            run.push_back(std::static_pointer_cast<Animator>(a->shared_from_this()));
    for (auto& a : run) {
        if (!a->Alive() || !a->isActiveAndEnabled()) continue;
        const bool physics = a->updateMode == AnimatorUpdateMode::AnimatePhysics;
        if (physics != fixedStep) continue;
        float dt = a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime
                                                                     : Time::deltaTime;
        a->Evaluate(dt);
    }
}

// ---- controller and behaviours -------------------------------------------------------------

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    if (evaluating_ > 0) {
        pendingController_ = std::move(controller);
        hasPendingController_ = true;
        return;
    }
    DropBehaviours();
    controller_ = std::move(controller);
    ++generation_;
    bindings_.clear();
    bound_ = false;
    layers_.clear();
    stateBehaviours_.clear();
    machineBehaviours_.clear();
    warnedEvents_.clear();
    ResetParameters();
    if (!controller_) return;
    layers_.resize(controller_->layers.size());
    layerWeights_.clear();
    for (auto& layer : controller_->layers) layerWeights_.push_back(layer.defaultWeight);
    auto make = [&](const std::vector<BehaviourData>& list, const std::string& where) {
        std::vector<std::shared_ptr<StateMachineBehaviour>> out;
        for (auto& d : list) {
            auto b = StateBehaviourRegistry::Instance().Create(d.type);
            if (!b) {
                Debug::LogWarning("Unknown state behaviour class '" + d.type + "' on " + where +
                                  ": skipped");
                continue;
            }
            b->typeName_ = d.type;
            GuardedCall("ReadFields of " + d.type, [&] { b->ReadFields(d.fields); });
            out.push_back(b);
            all_.push_back(b);
        }
        return out;
    };
    for (auto& layer : controller_->layers) {
        stateBehaviours_.emplace_back();
        for (auto& s : layer.states)
            stateBehaviours_.back().push_back(make(s.behaviours, s.fullPath));
        machineBehaviours_.emplace_back();
        for (auto& m : layer.machines)
            machineBehaviours_.back().push_back(make(m.behaviours, m.fullPath));
    }
}

void Animator::DropBehaviours() {
    auto drop = std::move(all_);
    all_.clear();
    stateBehaviours_.clear();
    machineBehaviours_.clear();
    for (auto& b : drop) GuardedCall("OnDestroy of " + b->typeName(), [&] { b->OnDestroy(); });
}

void Animator::ResetParameters() {
    params_.clear();
    if (!controller_) return;
    for (auto& p : controller_->parameters)
        params_.push_back({p.nameHash, p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
}

// ---- parameters ----------------------------------------------------------------------------

const Animator::Param* Animator::FindParam(int id, AnimatorControllerParameterType type,
                                           const char* op) const {
    if (!controller_) {
        Debug::LogWarning(std::string("Animator.") + op + " on '" +
                          (gameObject() ? gameObject()->name : std::string()) +
                          "': no state machine is assigned");
        return nullptr;
    }
    for (auto& p : params_)
        if (p.hash == id) {
            if (p.type == type) return &p;
            break;
        }
    Debug::LogWarning(std::string("Animator.") + op + ": parameter " + std::to_string(id) +
                      " of kind " + ToString(type) + " does not exist in '" + controller_->name +
                      "'");
    return nullptr;
}

Animator::Param* Animator::FindParam(int id, AnimatorControllerParameterType type, const char* op) {
    return const_cast<Param*>(static_cast<const Animator*>(this)->FindParam(id, type, op));
}

bool Animator::HasParameter(int id) const {
    for (auto& p : params_)
        if (p.hash == id) return true;
    return false;
}

void Animator::SetBool(int id, bool v) {
    if (auto* p = FindParam(id, AnimatorControllerParameterType::Bool, "SetBool")) p->b = v;
}
bool Animator::GetBool(int id) const {
    auto* p = FindParam(id, AnimatorControllerParameterType::Bool, "GetBool");
    return p && p->b;
}
void Animator::SetInteger(int id, int v) {
    if (auto* p = FindParam(id, AnimatorControllerParameterType::Int, "SetInteger")) p->i = v;
}
int Animator::GetInteger(int id) const {
    auto* p = FindParam(id, AnimatorControllerParameterType::Int, "GetInteger");
    return p ? p->i : 0;
}
void Animator::SetFloat(int id, float v) {
    if (auto* p = FindParam(id, AnimatorControllerParameterType::Float, "SetFloat")) p->f = v;
}
float Animator::GetFloat(int id) const {
    auto* p = FindParam(id, AnimatorControllerParameterType::Float, "GetFloat");
    return p ? p->f : 0.0f;
}
void Animator::SetTrigger(int id) {
    if (auto* p = FindParam(id, AnimatorControllerParameterType::Trigger, "SetTrigger"))
        p->b = true;
}
void Animator::ResetTrigger(int id) {
    if (auto* p = FindParam(id, AnimatorControllerParameterType::Trigger, "ResetTrigger"))
        p->b = false;
}

// ---- queries -------------------------------------------------------------------------------

int Animator::layerCount() const {
    return controller_ ? static_cast<int>(controller_->layers.size()) : 0;
}

int Animator::GetLayerIndex(const std::string& name) const {
    for (int i = 0; i < layerCount(); ++i)
        if (controller_->layers[i].name == name) return i;
    return -1;
}

std::string Animator::GetLayerName(int layer) const {
    return layer >= 0 && layer < layerCount() ? controller_->layers[layer].name : std::string();
}

bool Animator::HasState(int layer, int hash) const {
    return controller_ && controller_->FindState(layer, hash) >= 0;
}

AnimatorStateInfo Animator::Info(int layer, int state, double time) const {
    AnimatorStateInfo info;
    if (state < 0) return info;
    const auto& s = controller_->layers[layer].states[state];
    info.shortNameHash = s.shortNameHash;
    info.fullPathHash = s.fullPathHash;
    info.tagHash = s.tagHash;
    info.length = s.length;
    info.normalizedTime = static_cast<float>(time);
    info.speed = s.speed;
    info.loop = s.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const auto& L = layers_[layer];
    if (L.current < 0) return Info(layer, ResolveMachineEntry(layer, 0, nullptr), 0.0);
    return Info(layer, L.current, L.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const auto& L = layers_[layer];
    return L.next < 0 ? AnimatorStateInfo{} : Info(layer, L.next, L.nextTime);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[layer].next >= 0;
}

AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo(int layer) const {
    AnimatorTransitionInfo info;
    if (!IsInTransition(layer)) return info;
    const auto& L = layers_[layer];
    info.nameHash = L.transition->nameHash;
    info.userNameHash = L.transition->userNameHash;
    info.duration = L.duration;
    info.normalizedTime = L.duration > 0 ? std::min(1.0f, L.elapsed / L.duration) : 1.0f;
    info.anyState = L.transition->fromAnyState;
    return info;
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::Play(int hash, int layer, float normalizedTime) {
    if (!controller_) {
        Debug::LogWarning("Animator.Play: no state machine is assigned");
        return;
    }
    if (const auto [l, s] = FindStateInLayers(*controller_, layerCount(), hash, layer); l >= 0) {
        auto& L = layers_[l];
        L.pendingPlay = true;
        L.pendingFade = false;
        L.playState = s;
        L.playTime = normalizedTime < 0.0f ? 0.0f : normalizedTime;
        return;
    }
    Debug::LogWarning("Animator.Play: state " + std::to_string(hash) + " could not be found in '" +
                      controller_->name + "'");
}

void Animator::CrossFadeInFixedTime(const std::string& stateName, float seconds, int layer) {
    if (!controller_) {
        Debug::LogWarning("Animator.CrossFade: no state machine is assigned");
        return;
    }
    const int hash = StringToHash(stateName);
    if (const auto [l, s] = FindStateInLayers(*controller_, layerCount(), hash, layer); l >= 0) {
        auto& L = layers_[l];
        L.pendingPlay = false;
        L.pendingFade = true;
        L.fadeState = s;
        L.fadeSeconds = std::max(0.0f, seconds);
        return;
    }
    Debug::LogWarning("Animator.CrossFade: state '" + stateName + "' could not be found in '" +
                      controller_->name + "'");
}

// ---- IK ------------------------------------------------------------------------------------

void Animator::SetIKPosition(AvatarIKGoal g, const Vector3& p) {
    ikPosition_[static_cast<int>(g) & 3] = p;
}
void Animator::SetIKPositionWeight(AvatarIKGoal g, float w) {
    ikWeight_[static_cast<int>(g) & 3] = Mathf::Clamp01(w);
}
Vector3 Animator::GetIKPosition(AvatarIKGoal g) const {
    return ikPosition_[static_cast<int>(g) & 3];
}
float Animator::GetIKPositionWeight(AvatarIKGoal g) const {
    return ikWeight_[static_cast<int>(g) & 3];
}

// ---- evaluation ----------------------------------------------------------------------------

void Animator::Evaluate(float deltaTime) {
    if (!controller_ || !Alive()) return;
    auto keepSelf = shared_from_this();
    auto keepController = controller_;
    ++evaluating_;
    const float dt = deltaTime * speed;
    for (int l = 0; l < layerCount() && Alive(); ++l) EvaluateLayer(l, dt);
    if (Alive()) ApplyPose();
    --evaluating_;
    if (evaluating_ == 0 && hasPendingController_) {
        hasPendingController_ = false;
        SetController(std::move(pendingController_));
    }
}

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    if (t.conditions.empty() && !t.hasExitTime) return false;
    for (const auto& c : t.conditions) {
        if (c.parameterIndex < 0 || c.parameterIndex >= static_cast<int>(params_.size()))
            return false;
        const Param* p = &params_[c.parameterIndex];
        const bool isNumber = p->type == AnimatorControllerParameterType::Int ||
                              p->type == AnimatorControllerParameterType::Float;
        const float v =
            p->type == AnimatorControllerParameterType::Int ? static_cast<float>(p->i) : p->f;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = !isNumber && p->b;
                break;
            case AnimatorConditionMode::IfNot:
                ok = !isNumber && !p->b;
                break;
            case AnimatorConditionMode::Greater:
                ok = isNumber && v > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = isNumber && v < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                ok = p->type == AnimatorControllerParameterType::Int
                         ? p->i == static_cast<int>(std::lround(c.threshold))
                         : isNumber && v == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                ok = p->type == AnimatorControllerParameterType::Int
                         ? p->i != static_cast<int>(std::lround(c.threshold))
                         : isNumber && v != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Exit times below 1 on a looping state come round once per loop (the transition waits for the
// next pass when its conditions fail there); otherwise the time holds once reached.
bool Animator::ExitTimeReached(const AnimatorTransition& t, const AnimatorState& s, double prev,
                               double now) const {
    if (!t.hasExitTime) return true;
    const double e = t.exitTime;
    if (s.loop && e < 1.0) {
        double k = std::max(0.0, std::ceil(prev - e));
        return k + e < now;
    }
    return now >= e;
}

const AnimatorTransition* Animator::FindTransition(int layer, double prev, double now) const {
    const auto& lay = controller_->layers[layer];
    const auto& L = layers_[layer];
    const auto& cur = lay.states[L.current];
    for (const auto& t : lay.anyStateTransitions) {
        if (!ConditionsHold(t) || !ExitTimeReached(t, cur, prev, now)) continue;
        if (!t.canTransitionToSelf) {
            int dest = t.target == AnimatorTransition::Target::Machine
                           ? ResolveMachineEntry(layer, t.destination, nullptr)
                           : t.destination;
            if (dest == L.current) continue;
        }
        return &t;
    }
    for (const auto& t : cur.transitions)
        if (ConditionsHold(t) && ExitTimeReached(t, cur, prev, now)) return &t;
    return nullptr;
}

int Animator::ResolveMachineEntry(int layer, int machine, std::vector<int>* entered) const {
    const auto& lay = controller_->layers[layer];
    for (int depth = 0; depth < 64 && machine >= 0; ++depth) {
        const auto& m = lay.machines[machine];
        if (entered && machine != 0) entered->push_back(machine);
        if (!m.entryIsMachine) return m.entry;
        machine = m.entry;
    }
    return -1;
}

void Animator::Consume(const AnimatorTransition& t) {
    for (const auto& c : t.conditions)
        for (auto& p : params_)
            if (p.hash == c.parameterHash && p.type == AnimatorControllerParameterType::Trigger)
                p.b = false;
}

int Animator::Destination(int layer, const AnimatorTransition& t, int machine, int depth) const {
    const auto& lay = controller_->layers[layer];
    switch (t.target) {
        case AnimatorTransition::Target::State:
            return t.destination;
        case AnimatorTransition::Target::Machine:
            return ResolveMachineEntry(layer, t.destination, nullptr);
        case AnimatorTransition::Target::Exit:
            break;
    }
    // Leaving `machine`: its exit transitions (from its node in the parent) decide, else the
    // parent's entry. The root machine's exit leads back to its entry.
    if (machine <= 0 || depth > 16) return ResolveMachineEntry(layer, 0, nullptr);
    const int parent = lay.machines[machine].parent;
    for (const auto& et : lay.machines[machine].exitTransitions)
        if (et.conditions.empty() || ConditionsHold(et))
            return Destination(layer, et, parent, depth + 1);
    return ResolveMachineEntry(layer, parent, nullptr);
}

void Animator::CallState(int layer, int state, double time, int what) {
    const auto& lay = controller_->layers[layer];
    std::vector<std::shared_ptr<StateMachineBehaviour>> list = stateBehaviours_[layer][state];
    for (int m = lay.states[state].machine; m >= 0; m = lay.machines[m].parent)
        for (auto& b : machineBehaviours_[layer][m]) list.push_back(b);
    if (list.empty()) return;
    const AnimatorStateInfo info = Info(layer, state, time);
    static const char* names[] = {"OnStateEnter", "OnStateUpdate", "OnStateExit", "OnStateIK"};
    for (auto& b : list) {
        if (!Alive()) return;
        GuardedCall(std::string(names[what]) + " of " + b->typeName(), [&] {
            switch (what) {
                case kEnter:
                    b->OnStateEnter(this, info, layer);
                    break;
                case kUpdate:
                    b->OnStateUpdate(this, info, layer);
                    break;
                case kExit:
                    b->OnStateExit(this, info, layer);
                    break;
                default:
                    b->OnStateIK(this, info, layer);
                    break;
            }
        });
    }
}

void Animator::CallMachine(int layer, int machine, bool enter) {
    const auto list = machineBehaviours_[layer][machine];
    const int hash = controller_->layers[layer].machines[machine].fullPathHash;
    for (auto& b : list) {
        if (!Alive()) return;
        GuardedCall((enter ? "OnStateMachineEnter of " : "OnStateMachineExit of ") + b->typeName(),
                    [&] {
                        if (enter)
                            b->OnStateMachineEnter(this, hash);
                        else
                            b->OnStateMachineExit(this, hash);
                    });
    }
}

void Animator::FireEvents(int layer, int state, double prev, double now) {
    const auto& s = controller_->layers[layer].states[state];
    if (s.events.empty() || now <= prev) return;
    // Each event fires at most once per evaluation, in the order its time was passed.
    std::vector<std::pair<double, const AnimationEventData*>> due;
    for (const auto& e : s.events) {
        double k = std::max(0.0, std::ceil(prev - e.time));
        if (!s.loop && k > 0.0) continue;
        double at = k + e.time;
        if (at >= prev && at < now) due.emplace_back(at, &e);
    }
    std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [at, e] : due) {
        if (!Alive()) return;
        AnimationEvent ev;
        ev.functionName = e->functionName;
        ev.time = e->time;
        ev.intParameter = e->intParameter;
        ev.floatParameter = e->floatParameter;
        ev.stringParameter = e->stringParameter;
        ev.animator = this;
        ev.stateShortNameHash = s.shortNameHash;
        if (AnimationEvents::Dispatch(gameObject(), ev) == 0 &&
            std::find(warnedEvents_.begin(), warnedEvents_.end(), e->functionName) ==
                warnedEvents_.end()) {
            warnedEvents_.push_back(e->functionName);
            Debug::LogWarning("Animation event '" + e->functionName + "' of state '" + s.fullPath +
                              "' has no receiver on '" + gameObject()->name + "'");
        }
    }
}

namespace {
std::vector<int> Chain(const AnimatorControllerLayer& lay, int state) {
    std::vector<int> c;
    for (int m = lay.states[state].machine; m > 0; m = lay.machines[m].parent) c.push_back(m);
    std::reverse(c.begin(), c.end());  // outermost first
    return c;
}
}  // namespace

void Animator::EvaluateLayer(int layer, float dt) {
    const auto& lay = controller_->layers[layer];
    auto& L = layers_[layer];
    bool enteredCurrent = false, enteredNext = false;

    auto switchMachines = [&](int from, int to) {
        std::vector<int> a = from >= 0 ? Chain(lay, from) : std::vector<int>{};
        std::vector<int> b = Chain(lay, to);
        size_t common = 0;
        while (common < a.size() && common < b.size() && a[common] == b[common]) ++common;
        for (size_t i = a.size(); i > common; --i) CallMachine(layer, a[i - 1], false);
        for (size_t i = common; i < b.size(); ++i) CallMachine(layer, b[i], true);
    };

    if (L.pendingFade && (!L.started || L.current < 0 || L.fadeSeconds <= 0.0f)) {
        L.pendingFade = false;
        L.pendingPlay = true;
        L.playState = L.fadeState;
        L.playTime = 0.0f;
    }
    if (L.pendingPlay) {
        L.pendingPlay = false;
        if (L.started) {
            if (L.next >= 0) CallState(layer, L.next, L.nextTime, kExit);
            if (L.current >= 0 && Alive()) CallState(layer, L.current, L.time, kExit);
        }
        if (!Alive()) return;
        int from = L.started ? L.current : -1;
        L.started = true;
        L.next = -1;
        L.transition = nullptr;
        switchMachines(from, L.playState);
        L.current = L.playState;
        L.time = L.playTime;
        CallState(layer, L.current, L.time, kEnter);
        enteredCurrent = true;
    }
    if (!L.started) {
        L.started = true;
        int s = ResolveMachineEntry(layer, 0, nullptr);
        if (s < 0) return;
        switchMachines(-1, s);
        L.current = s;
        L.time = 0.0;
        CallState(layer, s, 0.0, kEnter);
        enteredCurrent = true;
    }
    if (!Alive() || L.current < 0) return;

    if (L.pendingFade) {
        L.pendingFade = false;
        if (L.next >= 0) {  // the running fade ends where it is headed
            const int old = L.current;
            const double oldTime = L.time;
            L.current = L.next;
            L.time = L.nextTime;
            L.next = -1;
            L.transition = nullptr;
            CallState(layer, old, oldTime, kExit);
            if (!Alive()) return;
        }
        const int dest = L.fadeState;
        if (dest != L.current) {
            if (!L.fade) L.fade = std::make_shared<AnimatorTransition>();
            L.fade->nameHash =
                StringToHash(lay.states[L.current].name + " -> " + lay.states[dest].name);
            L.fade->duration = L.fadeSeconds;
            switchMachines(L.current, dest);
            L.next = dest;
            L.nextTime = 0.0;
            L.transition = L.fade.get();
            L.elapsed = 0.0f;
            L.duration = L.fadeSeconds;
            CallState(layer, dest, 0.0, kEnter);
            enteredNext = true;
            if (!Alive()) return;
        }
    }

    const auto& cur = lay.states[L.current];
    const double prev = L.time;
    L.time += dt * cur.speed / StateLength(cur);
    FireEvents(layer, L.current, prev, L.time);
    if (L.next >= 0 && Alive()) {
        const auto& nx = lay.states[L.next];
        const double prevNext = L.nextTime;
        L.nextTime += dt * nx.speed / StateLength(nx);
        L.elapsed += dt;
        FireEvents(layer, L.next, prevNext, L.nextTime);
    }
    if (!Alive()) return;

    if (L.next >= 0) {
        if (L.elapsed >= L.duration) {
            const int old = L.current;
            const double oldTime = L.time;
            L.current = L.next;
            L.time = L.nextTime;
            L.next = -1;
            L.transition = nullptr;
            CallState(layer, old, oldTime, kExit);
        }
    } else if (const AnimatorTransition* t = FindTransition(layer, prev, L.time)) {
        const int from = L.current;
        int dest = Destination(layer, *t, t->fromAnyState ? 0 : cur.machine);
        Consume(*t);
        if (dest >= 0) {
            float duration = t->hasFixedDuration
                                 ? t->duration
                                 : t->duration * static_cast<float>(StateLength(cur)) /
                                       std::max(std::fabs(cur.speed), 1e-6f);
            if (duration <= 0.0f) {
                CallState(layer, from, L.time, kExit);
                if (!Alive()) return;
                switchMachines(from, dest);
                L.current = dest;
                L.time = t->offset;
                CallState(layer, dest, L.time, kEnter);
                enteredCurrent = true;
            } else {
                switchMachines(from, dest);
                L.next = dest;
                L.nextTime = t->offset;
                L.transition = t;
                L.elapsed = 0.0f;
                L.duration = duration;
                CallState(layer, dest, L.nextTime, kEnter);
                enteredNext = true;
            }
        }
    }
    if (!Alive()) return;

    if (!enteredCurrent) CallState(layer, L.current, L.time, kUpdate);
    if (L.next >= 0 && !enteredNext && Alive()) CallState(layer, L.next, L.nextTime, kUpdate);
    if (lay.ikPass && Alive()) {
        CallState(layer, L.current, L.time, kIK);
        if (L.next >= 0 && Alive()) CallState(layer, L.next, L.nextTime, kIK);
    }
}

}  // namespace engine

// ---- pose ----------------------------------------------------------------------------------

namespace engine {

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer <= 0 || layer >= static_cast<int>(layerWeights_.size())) return;
    layerWeights_[layer] = Mathf::Clamp01(weight);
}

float Animator::GetLayerWeight(int layer) const {
    if (layer == 0) return 1.0f;
    if (layer < 0 || layer >= static_cast<int>(layerWeights_.size())) return 0.0f;
    return layerWeights_[layer];
}

bool Animator::Resolve(size_t i) {
    const auto& b = controller_->bindings[i];
    auto& run = bindings_[i];
    run.resolved = false;
    Transform* t = b.path.empty() ? transform() : transform()->Find(b.path);
    GameObject* go = t ? t->gameObject() : nullptr;
    Component* c = nullptr;
    if (go) c = b.kind == AnimationBinding::Kind::Registered ? b.property->find(*go) : t;
    if (!go || (!c && b.kind != AnimationBinding::Kind::Active)) {
        if (!run.warned) {
            run.warned = true;
            Debug::LogWarning("Animator on '" + gameObject()->name + "': " +
                              (go ? "no " + b.property->name + " on '" + b.path + "'"
                                  : "no child '" + b.path + "'") +
                              " for the clips of '" + controller_->name + "'");
        }
        return false;
    }
    run.object = go;
    run.component = c;
    run.resolved = true;
    return true;
}

void Animator::Rebind() {
    bindings_.clear();
    bound_ = false;
    if (!controller_ || controller_->bindings.empty() || !gameObject()) return;
    const size_t n = controller_->bindings.size();
    bindings_.resize(n);
    pose_.assign(n * 4, 0.0f);
    read_.assign(n * 4, 0.0f);
    acc_.assign(n * 4, 0.0f);
    sample_.assign(n * 4, 0.0f);
    touched_.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        auto& run = bindings_[i];
        if (!Resolve(i)) continue;
        ReadBinding(i, run.rest);
        if (controller_->bindings[i].kind == AnimationBinding::Kind::Rotation) {
            Vector3 e =
                Quat::EulerAngles(Quaternion(run.rest[3], run.rest[0], run.rest[1], run.rest[2]));
            // Rest angles in (-180, 180] so small keyed angles blend the short way.
            for (int k = 0; k < 3; ++k) run.restEuler[k] = e[k] > 180.0f ? e[k] - 360.0f : e[k];
        }
    }
    bound_ = true;
}

bool Animator::ReadBinding(size_t i, float* out) {
    const auto& b = controller_->bindings[i];
    auto& run = bindings_[i];
    GameObject* go = run.object.get();
    Component* c = run.component.get();
    if (!go || (!c && b.kind != AnimationBinding::Kind::Active)) {
        // The object or its transform was replaced: look the path up again once.
        if (!run.resolved || !Resolve(i)) return false;
        go = run.object.get();
        c = run.component.get();
    }
    switch (b.kind) {
        case AnimationBinding::Kind::Position: {
            const Vector3& p = static_cast<Transform*>(c)->localPosition();
            out[0] = p.x, out[1] = p.y, out[2] = p.z;
            break;
        }
        case AnimationBinding::Kind::Rotation: {
            const Quaternion& q = static_cast<Transform*>(c)->localRotation();
            out[0] = q.x, out[1] = q.y, out[2] = q.z, out[3] = q.w;
            break;
        }
        case AnimationBinding::Kind::Scale: {
            const Vector3& s = static_cast<Transform*>(c)->localScale();
            out[0] = s.x, out[1] = s.y, out[2] = s.z;
            break;
        }
        case AnimationBinding::Kind::Active:
            out[0] = go->activeSelf() ? 1.0f : 0.0f;
            break;
        case AnimationBinding::Kind::Registered:
            b.property->get(*c, out);
            break;
    }
    return true;
}

void Animator::WriteBinding(size_t i, const float* v) {
    const auto& b = controller_->bindings[i];
    auto& run = bindings_[i];
    switch (b.kind) {
        case AnimationBinding::Kind::Position:
            static_cast<Transform*>(run.component.get())->SetLocalPosition({v[0], v[1], v[2]});
            break;
        case AnimationBinding::Kind::Rotation:
            static_cast<Transform*>(run.component.get())
                ->SetLocalRotation(Quaternion(v[3], v[0], v[1], v[2]));
            break;
        case AnimationBinding::Kind::Scale:
            static_cast<Transform*>(run.component.get())->SetLocalScale({v[0], v[1], v[2]});
            break;
        case AnimationBinding::Kind::Active:
            if (auto* go = run.object.get()) go->SetActive(v[0] > 0.5f);
            break;
        case AnimationBinding::Kind::Registered:
            b.property->set(*run.component.get(), v);
            break;
    }
}

namespace {

// Adds w * q to acc, turning q into acc's hemisphere first.
void AddRotation(float* acc, const float* q, float w) {
    const float d = acc[0] * q[0] + acc[1] * q[1] + acc[2] * q[2] + acc[3] * q[3];
    const float s = d < 0.0f ? -w : w;
    for (int k = 0; k < 4; ++k) acc[k] += s * q[k];
}

void NormalizeRotation(float* q) {
    const float len = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]);
    if (len < 1e-8f) {
        q[0] = q[1] = q[2] = 0.0f;
        q[3] = 1.0f;
        return;
    }
    for (int k = 0; k < 4; ++k) q[k] /= len;
}

// Mirrors a local value across the x axis: a position's x is negated, a rotation (x, y, z, w)
// becomes (x, -y, -z, w); scales and other values are their own mirror.
void MirrorValue(AnimationBinding::Kind kind, float* v) {
    if (kind == AnimationBinding::Kind::Position) {
        v[0] = -v[0];
    } else if (kind == AnimationBinding::Kind::Rotation) {
        v[1] = -v[1];
        v[2] = -v[2];
    }
}

}  // namespace

// Adds one state's pose, by `weight`, to the layer's accumulator: every binding of the layer
// at its rest value, overwritten by the clip's tracks.
void Animator::SampleState(int layer, int state, double time, float weight) {
    const auto& lay = controller_->layers[layer];
    const auto& s = lay.states[state];
    const AnimationClip& clip = *s.clip;
    for (int bi : lay.bindings) std::copy_n(bindings_[bi].rest, 4, &sample_[bi * 4]);
    const float t = clip.TimeAt(time, s.loop);
    const bool mirrored =
        s.mirror || (s.mirrorParameterHash != 0 && GetBool(s.mirrorParameterHash));
    for (size_t k = 0; k < clip.tracks.size(); ++k) {
        const int bi = mirrored ? s.mirrorTrackBindings[k] : s.trackBindings[k];
        if (bi < 0 || !bindings_[bi].resolved) continue;
        float* out = &sample_[bi * 4];
        const ClipProperty property = clip.tracks[k].property;
        if (mirrored) {
            // The track is sampled over its own object's rest values, then mirrored onto the
            // partner; without its own object, over the partner's rest mirrored back.
            const int src = s.trackBindings[k];
            const bool own = src >= 0 && bindings_[src].resolved;
            const auto kind = controller_->bindings[bi].kind;
            float v[4];
            if (property == ClipProperty::LocalEulerAngles) {
                float e[3];
                if (own) {
                    std::copy_n(bindings_[src].restEuler, 3, e);
                } else {
                    // Mirroring a rotation keeps its x angle and negates its y and z angles.
                    const float* r = bindings_[bi].restEuler;
                    e[0] = r[0], e[1] = -r[1], e[2] = -r[2];
                }
                clip.SampleTrack(static_cast<int>(k), t, e);
                const Quaternion q = Quat::Euler(e[0], e[1], e[2]);
                v[0] = q.x, v[1] = q.y, v[2] = q.z, v[3] = q.w;
            } else {
                std::copy_n(own ? bindings_[src].rest : bindings_[bi].rest, 4, v);
                if (!own) MirrorValue(kind, v);
                clip.SampleTrack(static_cast<int>(k), t, v);
            }
            MirrorValue(kind, v);
            std::copy_n(v, 4, out);
        } else if (property == ClipProperty::LocalEulerAngles) {
            float e[3];
            std::copy_n(bindings_[bi].restEuler, 3, e);
            clip.SampleTrack(static_cast<int>(k), t, e);
            const Quaternion q = Quat::Euler(e[0], e[1], e[2]);
            out[0] = q.x, out[1] = q.y, out[2] = q.z, out[3] = q.w;
        } else {
            clip.SampleTrack(static_cast<int>(k), t, out);
        }
    }
    for (int bi : lay.bindings) {
        float* acc = &acc_[bi * 4];
        const float* v = &sample_[bi * 4];
        if (controller_->bindings[bi].kind == AnimationBinding::Kind::Rotation) {
            if (acc[0] == 0.0f && acc[1] == 0.0f && acc[2] == 0.0f && acc[3] == 0.0f)
                for (int k = 0; k < 4; ++k) acc[k] = weight * v[k];
            else
                AddRotation(acc, v, weight);
        } else {
            for (int k = 0; k < 4; ++k) acc[k] += weight * v[k];
        }
    }
}

void Animator::ApplyPose() {
    if (!controller_ || controller_->bindings.empty()) return;
    if (!bound_) Rebind();
    if (!bound_) return;
    const size_t n = bindings_.size();
    std::fill(touched_.begin(), touched_.end(), 0);
    bool any = false;
    for (int l = 0; l < layerCount(); ++l) {
        const auto& lay = controller_->layers[l];
        const auto& L = layers_[l];
        if (lay.bindings.empty() || L.current < 0) continue;
        const float layerWeight = GetLayerWeight(l);
        if (layerWeight <= 0.0f) continue;
        const float progress =
            L.next < 0 ? 0.0f : (L.duration > 0.0f ? std::min(1.0f, L.elapsed / L.duration) : 1.0f);
        const bool curClip = lay.states[L.current].clip != nullptr;
        const bool nextClip = L.next >= 0 && lay.states[L.next].clip != nullptr;
        float total = (curClip ? 1.0f - progress : 0.0f) + (nextClip ? progress : 0.0f);
        if (total <= 0.0f) continue;
        // The current values under this layer: read once, then what lower layers made.
        for (int bi : lay.bindings) {
            if (!touched_[bi]) {
                if (!bindings_[bi].resolved || !ReadBinding(bi, &pose_[bi * 4])) continue;
                std::copy_n(&pose_[bi * 4], 4, &read_[bi * 4]);
                touched_[bi] = 1;
            }
            std::fill_n(&acc_[bi * 4], 4, 0.0f);
        }
        if (curClip && progress < 1.0f) SampleState(l, L.current, L.time, 1.0f - progress);
        if (nextClip && progress > 0.0f) SampleState(l, L.next, L.nextTime, progress);
        for (int bi : lay.bindings) {
            if (!touched_[bi]) continue;
            float* acc = &acc_[bi * 4];
            float* pose = &pose_[bi * 4];
            if (controller_->bindings[bi].kind == AnimationBinding::Kind::Rotation) {
                if (total < 1.0f) AddRotation(acc, pose, 1.0f - total);
                NormalizeRotation(acc);
                if (layerWeight < 1.0f) {
                    float mixed[4] = {0, 0, 0, 0};
                    AddRotation(mixed, pose, 1.0f);
                    for (int k = 0; k < 4; ++k) mixed[k] *= 1.0f - layerWeight;
                    AddRotation(mixed, acc, layerWeight);
                    NormalizeRotation(mixed);
                    std::copy_n(mixed, 4, pose);
                } else {
                    std::copy_n(acc, 4, pose);
                }
            } else {
                for (int k = 0; k < 4; ++k) {
                    const float layerValue = acc[k] + (1.0f - total) * pose[k];
                    pose[k] += (layerValue - pose[k]) * layerWeight;
                }
            }
            any = true;
        }
    }
    if (!any) return;
    for (size_t i = 0; i < n; ++i) {
        if (!touched_[i]) continue;
        const int size = controller_->bindings[i].size;
        if (std::equal(&pose_[i * 4], &pose_[i * 4] + size, &read_[i * 4])) continue;
        if (!Alive()) return;
        WriteBinding(i, &pose_[i * 4]);
    }
}

}  // namespace engine
