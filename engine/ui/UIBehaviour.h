#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/log/Guarded.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Listener list of a widget (click, value changed). Listeners run in the order they were
// added; one that throws is logged and the rest still run. Copies start without listeners:
// listeners belong to the live object that code hooked.
template <class... Args>
class Signal {
public:
    using Fn = std::function<void(Args...)>;
    Signal() = default;
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) { return *this; }

    int AddListener(Fn fn) {
        int id = ++nextId_;
        listeners_.push_back({id, std::move(fn)});
        return id;
    }
    void RemoveListener(int id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if (it->first == id) {
                listeners_.erase(it);
                return;
            }
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }
    void Invoke(Args... args) const {
        auto snapshot = listeners_;
        for (auto& [id, fn] : snapshot) {
            if (fn) GuardedCall("UI listener", [&] { fn(args...); });
        }
    }

private:
    std::vector<std::pair<int, Fn>> listeners_;
    int nextId_ = 0;
};

// Finds an object from a template's reference text: "." is the owner itself; otherwise a
// path ("Viewport/Content") below the owner, or below the nearest ancestor that has it, or
// starting at an ancestor's own name.
GameObject* ResolveObjectPath(const GameObject* owner, const std::string& path);

// A reference to a component on another object, set from code or named by path in a
// template. A copy keeps the path and looks it up again from its own place.
template <class T>
class PathRef {
public:
    PathRef() = default;
    PathRef(const PathRef& o) : path_(o.path_) {
        if (path_.empty()) ref_ = o.ref_;
    }
    PathRef& operator=(const PathRef& o) {
        path_ = o.path_;
        ref_ = path_.empty() ? o.ref_ : Ref<T>();
        return *this;
    }
    void Set(T* t) {
        ref_ = t;
        path_.clear();
    }
    void SetPath(std::string path) {
        path_ = std::move(path);
        ref_ = nullptr;
    }
    const std::string& path() const { return path_; }
    T* Get(const GameObject* owner) const {
        if (T* t = ref_.get()) return t;
        if (path_.empty() || !owner) return nullptr;
        GameObject* go = ResolveObjectPath(owner, path_);
        T* found = nullptr;
        if (go) {
            if constexpr (std::is_base_of_v<Transform, T>)
                found = dynamic_cast<T*>(go->transform());
            else
                found = go->GetComponent<T>();
        }
        ref_ = found;
        return found;
    }

private:
    std::string path_;
    mutable Ref<T> ref_;
};

// Base of the UI components: the object gets a RectTransform when it has a plain one.
class UIBehaviour : public Component {
public:
    void Awake() override { rectTransform(); }
    RectTransform* rectTransform() const;
    // Active in the hierarchy and enabled.
    bool IsActive() const { return gameObject() && isActiveAndEnabled(); }

protected:
    template <class T>
    void ReadRef(const nlohmann::json& f, const char* key, PathRef<T>& ref) {
        auto it = f.find(key);
        if (it != f.end() && it->is_string()) ref.SetPath(it->template get<std::string>());
    }
};

}  // namespace engine
