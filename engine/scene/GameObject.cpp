/*
 * Carries out the parts of a scene object that are not templates: lookup, walking the hierarchy,
 * switching on and off, and attaching components. State such as the component list changes here
 * first, and World is told afterwards so it can react. Creation and searches by name or tag go
 * straight to World. AddComponentByName gets its instance from ComponentRegistry and then takes
 * the same path as AddComponent.
 */
#include "engine/scene/GameObject.h"

#include "engine/log/Debug.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"

namespace engine {

GameObject::GameObject(const std::string& n) : name(n) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Scene* scene) {
    return World::Instance().CreateObject(name, scene);
}

GameObject* GameObject::Find(const std::string& name) {
    return World::Instance().FindObject([&](GameObject* g) { return g->name == name; }, false);
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    return World::Instance().FindObject([&](GameObject* g) { return g->tag == tag; }, false);
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    World::Instance().FindObject(
        [&](GameObject* g) {
            if (g->tag == tag) out.push_back(g);
            // Answers false on a match as well, so the search does not end at the first hit; the
            // matches are gathered in out.
            return false;
        },
        false);
    return out;
}

std::vector<GameObject*> GameObject::HierarchyList(bool includeInactive) const {
    std::vector<GameObject*> out;
    std::vector<const GameObject*> stack{this};
    while (!stack.empty()) {
        const GameObject* g = stack.back();
        stack.pop_back();
        // Children are pushed only further down, so skipping an inactive object drops its whole
        // subtree; an inactive start gives an empty list.
        if (!includeInactive && !g->activeInHierarchy_) continue;
        out.push_back(const_cast<GameObject*>(g));
        const auto& ch = g->transform_->children();
        // Pushed in reverse because the stack pops the last entry first: children A, B go on as B,
        // A and come off as A, B.
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    return out;
}

GameObject* GameObject::parentObject() const {
    Transform* p = transform_->parent();
    return p ? p->gameObject() : nullptr;
}

void GameObject::SetActive(bool active) {
    // Repeating the current state returns early, so World hears only of real changes to this
    // object's own flag.
    if (activeSelf_ == active || destroyed()) return;
    activeSelf_ = active;
    World::Instance().OnActiveChanged(this);
}

void GameObject::AttachComponent(const std::shared_ptr<Component>& c) {
    c->gameObject_ = this;
    components_.push_back(c);
}

Component* GameObject::AddComponent(std::shared_ptr<Component> c) {
    if (!c || destroyed()) return nullptr;
    AttachComponent(c);
    World::Instance().OnComponentAdded(this, c);
    return c.get();
}

Component* GameObject::AddComponentByName(const std::string& typeName) {
    auto c = ComponentRegistry::Create(typeName);
    if (!c) {
        Debug::LogWarning("Unknown component class '" + typeName + "' on object '" + name +
                          "': skipped");
        return nullptr;
    }
    c->typeName_ = typeName;
    return AddComponent(std::move(c));
}

Component* GameObject::GetComponentByTypeName(const std::string& typeName) const {
    for (auto& c : components_)
        if (!c->destroyed() && c->GetTypeName() == typeName) return c.get();
    return nullptr;
}

Transform* GameObject::UseTransform(std::shared_ptr<Transform> t) {
    if (!t || t.get() == transform_) return transform_;
    ReplaceTransform(t);
    return t.get();
}

void GameObject::ReplaceTransform(std::shared_ptr<Transform> t) {
    Transform* old = transform_;
    t->TakeOver(*old);
    t->gameObject_ = this;
    for (auto& c : components_) {
        if (c.get() == old) {
            // The new transform takes the old one's slot, so the order of components_ stays as it
            // was.
            c = t;
            break;
        }
    }
    transform_ = t.get();
    old->destroyed_ = true;
    World::Instance().OnTransformReplaced(old, t);
    // The new transform joins the lifecycle like any added component.
    World::Instance().OnComponentAdded(this, t);
}

}  // namespace engine
