#pragma once
#include <functional>
#include <string>

namespace engine {

class Component;
class GameObject;

// A component property that clips may animate: up to four float channels, read and written
// through accessors. Modules register their own ("CanvasGroup.alpha", "Graphic.color").
struct AnimatedProperty {
    std::string name;  // qualified: "Component.property"
    int size = 1;      // channels, 1..4
    // The component of an object that carries the property, or null.
    std::function<Component*(GameObject&)> find;
    std::function<void(const Component&, float*)> get;
    std::function<void(Component&, const float*)> set;
};

class AnimatedProperties {
public:
    // Replaces an earlier registration of the same name.
    static void Register(AnimatedProperty property);
    // Null when no property of that qualified name is registered.
    static const AnimatedProperty* Find(const std::string& name);
};

}  // namespace engine
