/*
 * Holds the scenes and drives component life cycles: Awake and OnEnable when an object becomes
 * active, Start from a queue, the per-frame callbacks, then OnDisable and OnDestroy. Scenes hold
 * owning pointers to their objects, while all_ holds registered components until they are
 * destroyed and compacted away. CreateObject and OnComponentAdded lead to Activate, which queues
 * Start; RunPass skips components that have not started or are not enabled. Destroy only queues,
 * and FlushDestroys later destroys what is due and cleans the lists. Callbacks may change the
 * lists, hence the copies and index loops.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <exception>

#include "engine/log/Debug.h"
#include "engine/log/Guarded.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"

namespace engine {

// A timed call. component is compared as a plain address, and RunInvokes uses it only after
// locking owner; seq settles ties between equal due times, and frame holds the frame it was added
// in so that it waits for a later one.
struct World::Invoke {
    std::weak_ptr<Object> owner;
    const Component* component;
    std::string name;
    double due;
    float rate;
    bool repeating;
    std::function<void()> fn;
    uint64_t seq;
    int64_t frame;
    bool cancelled = false;
};

std::vector<GameObject*> Scene::AllObjects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    for (auto& o : objects_)
        if (!o->destroyed()) out.push_back(o.get());
    return out;
}

World& World::Instance() {
    static World* w = new World();
    return *w;
}

World::World() {
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
    // persistent_ stays out of scenes_, so scenes() and FindScene do not return it and UnloadScene
    // does not pick it as the next active scene.
    persistent_->handle_ = -1;
}

template <class F>
void World::Call(Component* c, const char* what, F&& f) {
    // The name is built only for the log line of a call that failed.
    GuardedCallNamed([&] { return std::string(what) + " of " + c->GetTypeName(); },
                     std::forward<F>(f));
}

namespace {

enum Callback : unsigned { kFixedUpdate = 1u, kUpdate = 2u, kLateUpdate = 4u };

// The frame callbacks a component's class overrides; the frame loops skip the empty defaults.
// With GCC the callee of each virtual is compared with the default; elsewhere every component
// counts as overriding all three.
unsigned OverriddenCallbacks(Component* c) {
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
#pragma GCC diagnostic ignored "-Wpedantic"
    using Fn = void (*)(Component*);
    static Component* defaults = new Component();
    // Binding a member pointer to an object resolves the virtual through that object's class, so a
    // differing address means an override.
    auto differs = [&](void (Component::*m)()) { return (Fn)(c->*m) != (Fn)(defaults->*m); };
    return (differs(&Component::FixedUpdate) ? kFixedUpdate : 0u) |
           (differs(&Component::Update) ? kUpdate : 0u) |
           (differs(&Component::LateUpdate) ? kLateUpdate : 0u);
#pragma GCC diagnostic pop
#else
    (void)c;
    return kFixedUpdate | kUpdate | kLateUpdate;
#endif
}

}  // namespace

void World::Reset() {
    batchDepth_ = 0;
    batchObjects_.clear();
    for (auto& s : scenes_) UnloadScene(s.get());
    scenes_.clear();
    {
        auto roots = persistent_->roots_;
        for (auto* r : roots) DestroyObjectNow(r);
        persistent_->objects_.clear();
        persistent_->roots_.clear();
    }
    active_ = nullptr;
    all_.clear();
    fixedUpdates_.clear();
    updates_.clear();
    lateUpdates_.clear();
    pendingStarts_.clear();
    pendingDestroys_.clear();
    invokes_.clear();
    compact_ = false;
    RoutineScheduler::Instance().Clear();
}

Scene* World::CreateScene(const std::string& name) {
    auto s = std::make_unique<Scene>(name);
    s->handle_ = nextSceneHandle_++;
    Scene* raw = s.get();
    scenes_.push_back(std::move(s));
    if (!active_) active_ = raw;
    return raw;
}

Scene* World::activeScene() {
    if (!active_) active_ = CreateScene("Untitled");
    return active_;
}

Scene* World::persistentScene() { return persistent_.get(); }

std::vector<Scene*> World::scenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    return out;
}

Scene* World::FindScene(const std::string& name) const {
    for (auto& s : scenes_)
        if (s->name() == name) return s.get();
    return nullptr;
}

// Destroys the scene's objects, then drops the scene itself. A scene from scenes_ is freed by the
// time this returns, so pointers to it must not be used afterwards; persistent_ would only be
// emptied.
void World::UnloadScene(Scene* scene) {
    if (!scene) return;
    auto roots = scene->roots_;
    for (auto* r : roots) DestroyObjectNow(r);
    scene->objects_.clear();
    scene->roots_.clear();
    scene->loaded_ = false;
    auto it =
        std::find_if(scenes_.begin(), scenes_.end(), [&](auto& p) { return p.get() == scene; });
    if (it != scenes_.end()) {
        std::unique_ptr<Scene> keep = std::move(*it);
        scenes_.erase(it);
        // If the active scene goes, the first remaining one takes over, or none when the list is
        // empty; activeScene then makes one on demand.
        if (active_ == scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
    }
}

GameObject* World::CreateObject(const std::string& name, Scene* scene) {
    if (!scene) scene = activeScene();
    auto go = std::make_shared<GameObject>(name);
    go->scene_ = scene;
    scene->objects_.push_back(go);
    scene->roots_.push_back(go.get());
    auto t = std::make_shared<Transform>();
    go->AttachComponent(t);
    go->transform_ = t.get();
    if (batching()) {
        // Must be set before OnComponentAdded, or the Transform would wake inside the batch.
        go->pendingWake_ = true;
        batchObjects_.push_back(go);
    }
    OnComponentAdded(go.get(), t);
    return go.get();
}

// Moves go and its whole subtree, so that parent and children share one scene. Only an object
// without a parent joins the new roots_.
void World::MoveToScene(GameObject* go, Scene* scene) {
    Scene* from = go->scene_;
    if (from == scene) return;
    std::shared_ptr<GameObject> keep;
    if (from) {
        auto it = std::find_if(from->objects_.begin(), from->objects_.end(),
                               [&](auto& p) { return p.get() == go; });
        if (it != from->objects_.end()) {
            // The scene's list may hold the last owning pointer, so it is taken over before the
            // erase.
            keep = *it;
            from->objects_.erase(it);
        }
        from->roots_.erase(std::remove(from->roots_.begin(), from->roots_.end(), go),
                           from->roots_.end());
    }
    if (!keep) keep = std::static_pointer_cast<GameObject>(go->shared_from_this());
    go->scene_ = scene;
    scene->objects_.push_back(keep);
    if (!go->transform()->parent()) scene->roots_.push_back(go);
    for (Transform* c : go->transform()->children()) MoveToScene(c->gameObject(), scene);
}

void World::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    GameObject* root = go->transform()->root()->gameObject();
    MoveToScene(root, persistent_.get());
}

// SetParent calls this after the links have changed. It keeps roots_ to objects without a parent,
// follows the new parent into its scene and recomputes the active state, which can run Awake,
// OnEnable or OnDisable.
void World::OnReparented(GameObject* go) {
    Scene* s = go->scene_;
    Transform* parent = go->transform()->parent();
    if (s) s->roots_.erase(std::remove(s->roots_.begin(), s->roots_.end(), go), s->roots_.end());
    if (parent) {
        if (parent->gameObject()->scene_ != s) {
            MoveToScene(go, parent->gameObject()->scene_);
            Scene* ns = go->scene_;
            ns->roots_.erase(std::remove(ns->roots_.begin(), ns->roots_.end(), go),
                             ns->roots_.end());
        }
        RefreshActive(go, parent->gameObject()->activeInHierarchy());
    } else {
        if (s) s->roots_.push_back(go);
        RefreshActive(go, true);
    }
}

int World::RootIndex(const GameObject* go) const {
    Scene* s = go->scene_;
    if (!s) return 0;
    auto it = std::find(s->roots_.begin(), s->roots_.end(), go);
    return static_cast<int>(it - s->roots_.begin());
}

void World::SetRootIndex(GameObject* go, int index) {
    Scene* s = go->scene_;
    if (!s) return;
    auto it = std::find(s->roots_.begin(), s->roots_.end(), go);
    if (it == s->roots_.end()) return;
    s->roots_.erase(it);
    index = std::clamp(index, 0, static_cast<int>(s->roots_.size()));
    s->roots_.insert(s->roots_.begin() + index, go);
}

void World::BeginBatch() { ++batchDepth_; }

// Only the outermost EndBatch wakes the objects; one without a matching BeginBatch does nothing.
void World::EndBatch() {
    if (batchDepth_ == 0) return;
    if (--batchDepth_ > 0) return;
    auto objects = std::move(batchObjects_);
    batchObjects_.clear();
    for (auto& w : objects) {
        auto o = w.lock();
        if (!o || o->destroyed()) continue;
        auto* go = static_cast<GameObject*>(o.get());
        go->pendingWake_ = false;
        if (!go->activeInHierarchy()) continue;
        auto comps = go->components_;
        for (auto& c : comps) {
            // Checked again for each component, since an earlier callback may have destroyed it or
            // switched the object off.
            if (c->destroyed() || !go->activeInHierarchy()) continue;
            Activate(c.get());
        }
    }
}

void World::OnComponentAdded(GameObject* go, const std::shared_ptr<Component>& c) {
    all_.push_back(c);
    const unsigned overridden = OverriddenCallbacks(c.get());
    if (overridden & kFixedUpdate) fixedUpdates_.push_back(c.get());
    if (overridden & kUpdate) updates_.push_back(c.get());
    if (overridden & kLateUpdate) lateUpdates_.push_back(c.get());
    // Objects made inside a batch wake at its end; a component added to an older object
    // wakes at once.
    if (go->pendingWake_) return;
    if (go->activeInHierarchy()) Activate(c.get());
}

// Brings a component as far as its state allows and can be called again without repeating steps:
// Awake runs once, even when the component is disabled, OnEnable once per enabling, and Start is
// left to RunStarts.
void World::Activate(Component* c) {
    if (c->destroyed()) return;
    if (!c->awoken_) {
        // Set before the call, so that a nested Activate from inside Awake does not run it twice.
        c->awoken_ = true;
        Call(c, "Awake", [&] { c->Awake(); });
        if (c->destroyed() || !c->gameObject_->activeInHierarchy()) return;
    }
    if (c->enabled_ && !c->enableCalled_) {
        c->enableCalled_ = true;
        Call(c, "OnEnable", [&] { c->OnEnable(); });
    }
    // OnEnable may have disabled the component again, so the flags are read afresh; startQueued_
    // prevents a second entry when it is switched off and on before Start.
    if (c->enabled_ && !c->started_ && !c->startQueued_ && c->enableCalled_) {
        c->startQueued_ = true;
        pendingStarts_.push_back(std::static_pointer_cast<Component>(c->shared_from_this()));
    }
}

void World::Deactivate(Component* c) {
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        Call(c, "OnDisable", [&] { c->OnDisable(); });
    }
}

// An object is active only when it and all its ancestors are switched on. The flag is updated
// before the callbacks, so they see the new state, and the walk goes on to the children with the
// result.
void World::RefreshActive(GameObject* go, bool parentActive) {
    bool now = parentActive && go->activeSelf_;
    bool was = go->activeInHierarchy_;
    go->activeInHierarchy_ = now;
    if (now != was) {
        // Objects still in a batch only get the flag; EndBatch reads it to decide whether to wake
        // them.
        if (!go->pendingWake_) {
            auto comps = go->components_;
            for (auto& c : comps) {
                if (c->destroyed()) continue;
                if (now)
                    Activate(c.get());
                else
                    Deactivate(c.get());
            }
            // Runs after the OnDisable calls, so routines started there are stopped too. Disabling
            // a single component through OnEnabledChanged makes no such call.
            if (!now)
                for (auto& c : comps) RoutineScheduler::Instance().StopAll(c.get());
        }
    }
    auto children = go->transform()->children();
    for (Transform* t : children) RefreshActive(t->gameObject(), now);
}

void World::OnActiveChanged(GameObject* go) {
    Transform* p = go->transform()->parent();
    RefreshActive(go, p ? p->gameObject()->activeInHierarchy() : true);
}

void World::OnEnabledChanged(Component* c) {
    if (!c->gameObject_ || !c->gameObject_->activeInHierarchy() || !c->awoken_) return;
    if (c->enabled_)
        Activate(c);
    else
        Deactivate(c);
}

void World::OnTransformReplaced(Transform* oldT, const std::shared_ptr<Transform>& newT) {
    oldT->destroyed_ = true;
    compact_ = true;
    (void)newT;
}

// Queues only: the object keeps running and can still be found until FlushDestroys reaches its
// time. The weak pointer lets it go away earlier by other means.
void World::Destroy(Object* obj, float delay) {
    if (!obj || obj->destroyed()) return;
    pendingDestroys_.push_back(
        {obj->weak_from_this(), obj, Time::PreciseTime() + static_cast<double>(delay)});
}

void World::DestroyImmediate(Object* obj) {
    if (!obj || obj->destroyed()) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        DestroyObjectNow(go);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (dynamic_cast<Transform*>(c) && c->gameObject_ && c->gameObject_->transform() == c) {
            Debug::LogWarning("A Transform cannot be destroyed; destroy its GameObject instead");
            return;
        }
        DestroyComponentNow(c);
    }
}

// The order is OnDisable, then OnDestroy only if Awake ran, then the flag, then routines and
// invokes. Entries in the frame lists stay until compaction because a pass may be walking them.
void World::DestroyComponentNow(Component* c) {
    auto keep = c->shared_from_this();
    Deactivate(c);
    if (c->awoken_) Call(c, "OnDestroy", [&] { c->OnDestroy(); });
    c->destroyed_ = true;
    RoutineScheduler::Instance().StopAll(c);
    CancelInvoke(c, nullptr);
    compact_ = true;
    if (auto* go = c->gameObject_) {
        auto& v = go->components_;
        v.erase(std::remove_if(v.begin(), v.end(), [&](auto& p) { return p.get() == c; }), v.end());
    }
}

void World::DestroyObjectNow(GameObject* go) {
    if (go->destroyed()) return;
    auto keep = std::static_pointer_cast<GameObject>(go->shared_from_this());
    // Callbacks first (this object, then its children), then the links.
    auto comps = go->components_;
    for (auto& c : comps) Deactivate(c.get());
    for (auto& c : comps) {
        if (c->awoken_ && !c->destroyed()) Call(c.get(), "OnDestroy", [&] { c->OnDestroy(); });
        c->destroyed_ = true;
        RoutineScheduler::Instance().StopAll(c.get());
        CancelInvoke(c.get(), nullptr);
    }
    go->destroyed_ = true;
    compact_ = true;
    // Each child removes itself from this transform's children_, so a copy is walked.
    auto children = go->transform()->children();
    for (Transform* t : children) DestroyObjectNow(t->gameObject());
    if (Transform* p = go->transform()->parent()) p->RemoveChild(go->transform());
    go->transform()->parent_ = nullptr;
    go->transform()->MarkWorldDirty();
    if (Scene* s = go->scene_) {
        s->roots_.erase(std::remove(s->roots_.begin(), s->roots_.end(), go), s->roots_.end());
        s->objects_.erase(std::remove_if(s->objects_.begin(), s->objects_.end(),
                                         [&](auto& p) { return p.get() == go; }),
                          s->objects_.end());
    }
    go->scene_ = nullptr;
}

// Splits the queue first, so a Destroy made from a callback lands in the new queue and waits for
// the next flush. The 1e-5 margin absorbs rounding: with delay 2 at time 10, the entry is due at
// 12 and goes once the clock reaches 11.99999.
void World::FlushDestroys() {
    if (!pendingDestroys_.empty()) {
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        for (auto& p : pendingDestroys_) {
            if (p.at <= Time::PreciseTime() + 1e-5)
                due.push_back(p);
            else
                later.push_back(p);
        }
        pendingDestroys_ = std::move(later);
        for (auto& p : due) {
            auto o = p.target.lock();
            if (o) DestroyImmediate(o.get());
        }
    }
    CompactIfNeeded();
}

void World::CompactIfNeeded() {
    if (!compact_) return;
    compact_ = false;
    // The frame lists go first: all_ keeps their components alive.
    for (auto* list : {&fixedUpdates_, &updates_, &lateUpdates_})
        list->erase(
            std::remove_if(list->begin(), list->end(), [](Component* c) { return c->destroyed(); }),
            list->end());
    all_.erase(std::remove_if(all_.begin(), all_.end(), [](auto& c) { return c->destroyed(); }),
               all_.end());
}

void World::RunStarts() {
    // Repeats until the queue is empty, so a component whose Start is queued by another Start
    // still runs in this call.
    while (!pendingStarts_.empty()) {
        auto batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (auto& w : batch) {
            auto c = w.lock();
            if (!c || c->destroyed()) continue;
            c->startQueued_ = false;
            // A component disabled before its Start is dropped here, and the next Activate queues
            // it again.
            if (c->started_ || !c->enableCalled_) continue;
            c->started_ = true;
            Call(c.get(), "Start", [&] { c->Start(); });
        }
    }
}

// Components added during a pass wait for the next one; destroyed ones stay in the lists (and
// are skipped) until the end of the frame.
template <class F>
void World::RunPass(const std::vector<Component*>& list, const char* what, F&& call) {
    // Uses an index rather than iterators, since a callback may add components and make the vector
    // reallocate; the second bound covers a list cleared during the pass.
    const size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        Component* c = list[i];
        if (c->destroyed_ || !c->started_ || !c->enableCalled_) continue;
        Call(c, what, [&] { call(c); });
    }
}

void World::RunFixedUpdate() {
    RunPass(fixedUpdates_, "FixedUpdate", [](Component* c) { c->FixedUpdate(); });
}

void World::RunUpdate() {
    RunPass(updates_, "Update", [](Component* c) { c->Update(); });
}

void World::RunLateUpdate() {
    RunPass(lateUpdates_, "LateUpdate", [](Component* c) { c->LateUpdate(); });
}

// Walks a copy whose shared pointers keep the components alive. Components that are enabled but
// have not had Start are told too, unlike in RunPass.
void World::BroadcastFocus(bool focus) {
    auto all = all_;
    for (auto& c : all)
        if (!c->destroyed_ && c->enableCalled_)
            Call(c.get(), "OnApplicationFocus", [&] { c->OnApplicationFocus(focus); });
}

void World::BroadcastPause(bool pause) {
    auto all = all_;
    for (auto& c : all)
        if (!c->destroyed_ && c->enableCalled_)
            Call(c.get(), "OnApplicationPause", [&] { c->OnApplicationPause(pause); });
}

void World::BroadcastQuit() {
    auto all = all_;
    for (auto& c : all)
        if (!c->destroyed_ && c->enableCalled_)
            Call(c.get(), "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
}

// A negative delay counts as 0. A repeating call with a rate of 0 or less logs an error and runs
// once.
void World::AddInvoke(Component* c, const std::string& name, float delay, float rate,
                      bool repeating, std::function<void()> fn) {
    auto inv = std::make_shared<Invoke>();
    inv->owner = c->weak_from_this();
    inv->component = c;
    inv->name = name;
    inv->due = Time::PreciseTime() + std::max(0.0f, delay);
    inv->rate = rate;
    inv->repeating = repeating && rate > 0.0f;
    if (repeating && rate <= 0.0f)
        Debug::LogError("InvokeRepeating '" + name + "' needs a positive repeat rate");
    inv->fn = std::move(fn);
    inv->seq = invokeSeq_++;
    inv->frame = Time::frameCount;
    invokes_.push_back(std::move(inv));
}

// A null name matches all invokes of the component. Entries are flagged as well as erased, because
// RunInvokes may hold the same entry in its own list and checks the flag before calling.
void World::CancelInvoke(const Component* c, const std::string* name) {
    for (auto& inv : invokes_)
        if (inv->component == c && (!name || inv->name == *name)) inv->cancelled = true;
    invokes_.erase(
        std::remove_if(invokes_.begin(), invokes_.end(), [](auto& i) { return i->cancelled; }),
        invokes_.end());
}

bool World::IsInvoking(const Component* c, const std::string* name) const {
    for (auto& inv : invokes_)
        if (!inv->cancelled && inv->component == c && (!name || inv->name == *name)) return true;
    return false;
}

// Runs each due entry at most once per call. With due 11, rate 0.5 and the clock at 12, it runs
// once and moves to 11.5; later calls catch up one step at a time.
void World::RunInvokes() {
    if (invokes_.empty()) return;
    double now = Time::PreciseTime();
    std::vector<std::shared_ptr<Invoke>> due;
    // An entry waits for a frame after the one it was added in, so a zero-delay invoke that adds
    // itself again runs once per frame.
    for (auto& inv : invokes_)
        if (!inv->cancelled && inv->frame < Time::frameCount && inv->due <= now + 1e-5)
            due.push_back(inv);
    if (due.empty()) return;
    std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) {
        return a->due != b->due ? a->due < b->due : a->seq < b->seq;
    });
    for (auto& inv : due) {
        if (inv->cancelled) continue;
        auto owner = inv->owner.lock();
        if (!owner || owner->destroyed()) {
            inv->cancelled = true;
            continue;
        }
        // Rescheduled or cancelled before the call, so IsInvoking and CancelInvoke inside fn see
        // the state after this run. The step adds to the old due time, not to the clock, so late
        // frames cause no drift.
        if (inv->repeating)
            inv->due += inv->rate;
        else
            inv->cancelled = true;
        auto* c = const_cast<Component*>(inv->component);
        auto fn = inv->fn;
        GuardedCallNamed([&] { return "Invoke '" + inv->name + "' of " + c->GetTypeName(); },
                         [&] { fn(); });
    }
    invokes_.erase(
        std::remove_if(invokes_.begin(), invokes_.end(), [](auto& i) { return i->cancelled; }),
        invokes_.end());
}

// Searches scenes_ in order and the persistent scene last; the first match wins. pred must not
// create or destroy objects, as the lists are walked directly.
GameObject* World::FindObject(const std::function<bool(GameObject*)>& pred,
                              bool includeInactive) const {
    auto visit = [&](const Scene* s) -> GameObject* {
        for (auto& o : s->objects_) {
            if (o->destroyed()) continue;
            if (!includeInactive && !o->activeInHierarchy()) continue;
            if (pred(o.get())) return o.get();
        }
        return nullptr;
    };
    for (auto& s : scenes_)
        if (auto* g = visit(s.get())) return g;
    return visit(persistent_.get());
}

void Destroy(Object* obj, float delay) { World::Instance().Destroy(obj, delay); }
void DestroyImmediate(Object* obj) { World::Instance().DestroyImmediate(obj); }
void DontDestroyOnLoad(GameObject* go) { World::Instance().DontDestroyOnLoad(go); }

}  // namespace engine
