/*
 * Declares the shared object through which scenes, game objects and components are created, run
 * and destroyed. Scenes and components are held here by owning pointers, while the active scene
 * and the per-callback lists are plain pointers into that storage. Starts, delayed destroys and
 * invokes wait in queues that the frame passes work through. The type searches are templates built
 * on one predicate walk, FindObject, and the free functions at the end forward to the shared
 * instance.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

// Owns the loaded scenes and runs the component lifecycle passes of a frame.
class World {
public:
    static World& Instance();

    // Destroys every object and scene (tests start clean with it).
    void Reset();

    // The World keeps its scenes in unique_ptrs, so the returned pointer is borrowed and must not
    // be deleted by the caller.
    Scene* CreateScene(const std::string& name);
    Scene* activeScene();
    void SetActiveScene(Scene* s) { active_ = s; }
    Scene* persistentScene();
    // Loaded scenes in load order, the persistent scene not included.
    std::vector<Scene*> scenes() const;
    Scene* FindScene(const std::string& name) const;
    void UnloadScene(Scene* scene);

    GameObject* CreateObject(const std::string& name, Scene* scene);
    void DontDestroyOnLoad(GameObject* go);

    // Inside a batch (template instantiation, scene load) Awake and OnEnable wait until the
    // batch ends, so every object and field exists before any of them wakes.
    void BeginBatch();
    void EndBatch();
    // Batches are counted rather than flagged, so with two nested BeginBatch calls this stays true
    // until both have ended.
    bool batching() const { return batchDepth_ > 0; }

    void Destroy(Object* obj, float delay = 0.0f);
    void DestroyImmediate(Object* obj);

    // Frame passes.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RunInvokes();
    void FlushDestroys();
    void BroadcastFocus(bool focus);
    void BroadcastPause(bool pause);
    void BroadcastQuit();

    // Invokes.
    void AddInvoke(Component* c, const std::string& name, float delay, float rate, bool repeating,
                   std::function<void()> fn);
    void CancelInvoke(const Component* c, const std::string* name);
    bool IsInvoking(const Component* c, const std::string* name) const;
    int pendingInvokes() const { return static_cast<int>(invokes_.size()); }

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // The predicate doubles as the visitor: the searches below return true to stop at a match and
    // false to see the next object.
    GameObject* FindObject(const std::function<bool(GameObject*)>& pred,
                           bool includeInactive) const;

    int componentCount() const { return static_cast<int>(all_.size()); }

    // Hooks used by Transform and GameObject.
    void OnComponentAdded(GameObject* go, const std::shared_ptr<Component>& c);
    void OnReparented(GameObject* go);
    void OnActiveChanged(GameObject* go);
    void OnEnabledChanged(Component* c);
    int RootIndex(const GameObject* go) const;
    void SetRootIndex(GameObject* go, int index);
    void OnTransformReplaced(Transform* oldT, const std::shared_ptr<Transform>& newT);

private:
    World();
    struct Invoke;
    // The weak reference does not keep the object alive, so raw may dangle by the time the entry
    // is handled; only locking target tells whether the object still exists.
    struct PendingDestroy {
        std::weak_ptr<Object> target;
        Object* raw;
        double at;
    };

    void Activate(Component* c);
    void Deactivate(Component* c);
    void RefreshActive(GameObject* go, bool parentActive);
    void DestroyObjectNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void MoveToScene(GameObject* go, Scene* scene);
    void CompactIfNeeded();
    // Call and RunPass have no body here, so they can be instantiated only where their definitions
    // are visible.
    template <class F>
    void Call(Component* c, const char* what, F&& f);
    template <class F>
    void RunPass(const std::vector<Component*>& list, const char* what, F&& call);

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    int nextSceneHandle_ = 1;

    // These shared pointers keep the components alive for the raw pointer lists below, so a
    // component that leaves all_ must leave those lists too.
    std::vector<std::shared_ptr<Component>> all_;
    // The components of all_ (in its order) whose class overrides each frame callback.
    std::vector<Component*> fixedUpdates_, updates_, lateUpdates_;
    bool compact_ = false;
    // Held weakly, so a component destroyed before its start leaves an expired entry instead of
    // being kept alive by the queue.
    std::vector<std::weak_ptr<Component>> pendingStarts_;
    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<std::weak_ptr<Object>> batchObjects_;
    int batchDepth_ = 0;

    // Invoke is only declared in this header, and shared_ptr can hold such an incomplete type.
    std::vector<std::shared_ptr<Invoke>> invokes_;
    uint64_t invokeSeq_ = 0;
};

// Free functions on scene objects.
void Destroy(Object* obj, float delay = 0.0f);
void DestroyImmediate(Object* obj);
void DontDestroyOnLoad(GameObject* go);

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Instance().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return World::Instance().FindObjectsOfType<T>(includeInactive);
}

// Stops at the first object that has a T and returns that component, or null when the walk ends
// without one.
template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    FindObject(
        [&](GameObject* go) {
            if (auto* c = go->GetComponent<T>()) {
                found = c;
                return true;
            }
            return false;
        },
        includeInactive);
    return found;
}

// The predicate returns false even after a match, so the walk covers all objects it can reach, and
// an object with two T components adds both. The pointers do not own their components.
template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    FindObject(
        [&](GameObject* go) {
            for (auto* c : go->GetComponents<T>()) out.push_back(c);
            return false;
        },
        includeInactive);
    return out;
}

}  // namespace engine
