#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;

// Closed registry of classes that data names: creates instances by name, never by any
// dynamic lookup. Unknown names answer null; callers log and skip.
template <class Base>
class ClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<Base>()>;

    static ClassRegistry& Instance() {
        static ClassRegistry r;
        return r;
    }

    template <class T>
    void Register(const std::string& name) {
        factories_[name] = [] { return std::static_pointer_cast<Base>(std::make_shared<T>()); };
    }
    void Register(const std::string& name, Factory f) { factories_[name] = std::move(f); }
    bool Has(const std::string& name) const { return factories_.count(name) > 0; }
    std::shared_ptr<Base> Create(const std::string& name) const {
        auto it = factories_.find(name);
        if (it == factories_.end()) return nullptr;
        return it->second();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (auto& [k, v] : factories_) out.push_back(k);
        return out;
    }

private:
    std::map<std::string, Factory> factories_;
};

// Components that scene and template files name.
class ComponentRegistry {
public:
    template <class T>
    static void Register(const std::string& name);
    static std::shared_ptr<Component> Create(const std::string& name);
    static bool Has(const std::string& name);
    static std::vector<std::string> Names();
    // Copies a live component of a registered class (templates copy live objects).
    static std::shared_ptr<Component> Clone(const Component& c);

    using Factory = std::function<std::shared_ptr<Component>()>;
    using Cloner = std::function<std::shared_ptr<Component>(const Component&)>;
    static void Add(const std::string& name, const std::type_info& type, Factory f, Cloner c);
};

}  // namespace engine

#include <type_traits>
#include <typeinfo>

#include "engine/scene/Component.h"

namespace engine {
template <class T>
void ComponentRegistry::Register(const std::string& name) {
    Cloner cloner;
    if constexpr (std::is_copy_constructible_v<T>) {
        cloner = [](const Component& c) -> std::shared_ptr<Component> {
            return std::make_shared<T>(static_cast<const T&>(c));
        };
    }
    Add(
        name, typeid(T), [] { return std::static_pointer_cast<Component>(std::make_shared<T>()); },
        cloner);
}
}  // namespace engine
