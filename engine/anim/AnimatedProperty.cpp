#include "engine/anim/AnimatedProperty.h"

#include <memory>
#include <unordered_map>

namespace engine {

namespace {
// Entries are never freed once registered: parsed clips keep pointers to them.
std::unordered_map<std::string, std::unique_ptr<AnimatedProperty>>& Table() {
    static std::unordered_map<std::string, std::unique_ptr<AnimatedProperty>> t;
    return t;
}
}  // namespace

void AnimatedProperties::Register(AnimatedProperty property) {
    auto& slot = Table()[property.name];
    if (slot)
        *slot = std::move(property);
    else
        slot = std::make_unique<AnimatedProperty>(std::move(property));
}

const AnimatedProperty* AnimatedProperties::Find(const std::string& name) {
    auto& t = Table();
    auto it = t.find(name);
    return it == t.end() ? nullptr : it->second.get();
}

}  // namespace engine
