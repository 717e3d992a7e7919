/*
 * Keeps the table of component classes that data may name. Add fills two maps, name to factory and
 * cloner, and C++ type to name; Create uses the first, while Clone goes from the object's type to
 * its name and then to the cloner.
 */
#include "engine/scene/Registry.h"

#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {
struct Entry {
    ComponentRegistry::Factory factory;
    ComponentRegistry::Cloner cloner;
};
struct Tables {
    std::map<std::string, Entry> byName;
    std::unordered_map<std::type_index, std::string> nameOf;
};
Tables& T() {
    // Built on first use, so classes can be registered during static initialization in any file
    // order.
    static Tables t;
    return t;
}
}  // namespace

void ComponentRegistry::Add(const std::string& name, const std::type_info& type, Factory f,
                            Cloner c) {
    T().byName[name] = {std::move(f), std::move(c)};
    T().nameOf[std::type_index(type)] = name;
}

std::shared_ptr<Component> ComponentRegistry::Create(const std::string& name) {
    auto it = T().byName.find(name);
    if (it == T().byName.end()) return nullptr;
    auto c = it->second.factory();
    return c;
}

bool ComponentRegistry::Has(const std::string& name) { return T().byName.count(name) > 0; }

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [k, v] : T().byName) out.push_back(k);
    return out;
}

std::shared_ptr<Component> ComponentRegistry::Clone(const Component& c) {
    // typeid on a reference gives the dynamic type, so a subclass that was not registered itself
    // is not copied as its base.
    auto n = T().nameOf.find(std::type_index(typeid(c)));
    if (n == T().nameOf.end()) return nullptr;
    auto& e = T().byName[n->second];
    // Empty for classes that cannot be copy-constructed.
    if (!e.cloner) return nullptr;
    return e.cloner(c);
}

std::string RegisteredName(const std::type_info& type) {
    auto n = T().nameOf.find(std::type_index(type));
    return n == T().nameOf.end() ? std::string() : n->second;
}

}  // namespace engine
