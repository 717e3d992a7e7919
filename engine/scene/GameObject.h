/*
 * Defines the scene object: a name, tag and layer, a list of components and a link to the
 * Transform that places it in the hierarchy. Typed lookups use dynamic_cast and pass over
 * destroyed components. The child lookups run on HierarchyList, while the parent lookup climbs
 * through parentObject. Component's own lookup templates are defined here too, since they forward
 * to the owning object and need its full type.
 */
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

class Scene;
class Transform;

class GameObject : public Object {
public:
    // Creates an object in the active scene (or the given one), active, with a Transform.
    static GameObject* Create(const std::string& name = "New Game Object", Scene* scene = nullptr);
    // First active object with this name in the loaded scenes.
    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    // Sets only the name; transform_ and scene_ are still null afterwards, whereas Create goes
    // through World.
    GameObject(const std::string& name);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool CompareTag(const std::string& t) const { return tag == t; }

    template <class T>
    T* AddComponent();
    Component* AddComponent(std::shared_ptr<Component> c);
    // Creates a component by its registered class name; logs and returns null when unknown.
    Component* AddComponentByName(const std::string& typeName);

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetOrAddComponent();
    template <class T>
    std::vector<T*> GetComponents() const;
    // Inactive objects are left out by default here, whereas HierarchyList and ForEachInHierarchy
    // include them by default.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    Component* GetComponentByTypeName(const std::string& typeName) const;
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    // Replaces the Transform with a subclass (RectTransform) keeping parent, children and pose.
    template <class T>
    T* UseTransform();
    // The same with a given transform (a copy of another object's), keeping parent, children
    // and local pose.
    Transform* UseTransform(std::shared_ptr<Transform> t);

    // Depth-first over this object and its descendants (this first, children in order).
    template <class F>
    void ForEachInHierarchy(F&& f, bool includeInactive = true) const;
    std::vector<GameObject*> HierarchyList(bool includeInactive = true) const;
    GameObject* parentObject() const;

private:
    friend class World;
    friend class Transform;
    friend class ObjectBuilder;
    void AttachComponent(const std::shared_ptr<Component>& c);
    void ReplaceTransform(std::shared_ptr<Transform> t);

    // Shares ownership of the components, with the Transform among them; a destroyed one can still
    // be in the list, so lookups test destroyed().
    std::vector<std::shared_ptr<Component>> components_;
    // Plain pointer to the entry in components_ that is the Transform; ReplaceTransform updates
    // both together.
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool pendingWake_ = false;  // made inside a batch that has not ended
};

template <class T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_shared<T>();
    return static_cast<T*>(AddComponent(std::static_pointer_cast<Component>(c)));
}

template <class T>
T* GameObject::GetComponent() const {
    // Components are tried in list order, and a T that is a base class matches its subclasses, so
    // asking for Component itself gives the first live entry.
    for (auto& c : components_) {
        if (c->destroyed()) continue;
        if (auto* p = dynamic_cast<T*>(c.get())) return p;
    }
    return nullptr;
}

template <class T>
T* GameObject::GetOrAddComponent() {
    if (auto* c = GetComponent<T>()) return c;
    return AddComponent<T>();
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (!c->destroyed())
            if (auto* p = dynamic_cast<T*>(c.get())) out.push_back(p);
    return out;
}

template <class F>
void GameObject::ForEachInHierarchy(F&& f, bool includeInactive) const {
    // The list is complete before the first call, so objects that f adds or reparents do not
    // change the walk; the pointers in it are plain and do not keep their objects alive.
    for (GameObject* go : HierarchyList(includeInactive)) f(go);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    ForEachInHierarchy(
        [&](GameObject* go) {
            // The walk has no early exit, so once something is found the remaining objects are
            // passed over here.
            if (found) return;
            if (!includeInactive && !go->activeInHierarchy()) return;
            found = go->GetComponent<T>();
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    ForEachInHierarchy(
        [&](GameObject* go) {
            if (!includeInactive && !go->activeInHierarchy()) return;
            for (auto* c : go->GetComponents<T>()) out.push_back(c);
        },
        includeInactive);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    // Starts at this object, so its own component wins over an ancestor's; inactive objects are
    // searched as well.
    for (const GameObject* g = this; g; g = g->parentObject()) {
        if (auto* c = g->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
T* GameObject::UseTransform() {
    static_assert(std::is_base_of_v<Transform, T>);
    // A transform that already is a T, or derives from it, is kept, so repeated calls do not
    // replace it.
    if (auto* t = dynamic_cast<T*>(transform_)) return t;
    auto t = std::make_shared<T>();
    ReplaceTransform(t);
    return t.get();
}

template <class T>
T* Component::GetComponent() const {
    // Needs an owner: gameObject_ is set when the component is attached, so a component's
    // constructor is too early for this call.
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine

#include "engine/scene/Transform.h"
