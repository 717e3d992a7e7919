#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Animator;

// One timed call from a state's clip.
struct AnimationEvent {
    std::string functionName;
    float time = 0.0f;  // normalised time of the state
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
    Animator* animator = nullptr;
    int stateShortNameHash = 0;
};

// Methods that clips may call, registered per component class and method name. An event goes
// to every component of the animator's object whose class registered its name.
class AnimationEvents {
public:
    template <class T>
    static void Register(const std::string& name, void (T::*method)()) {
        Add<T>(name, [method](T* c, const AnimationEvent&) { (c->*method)(); });
    }
    template <class T>
    static void Register(const std::string& name, void (T::*method)(int)) {
        Add<T>(name, [method](T* c, const AnimationEvent& e) { (c->*method)(e.intParameter); });
    }
    template <class T>
    static void Register(const std::string& name, void (T::*method)(float)) {
        Add<T>(name, [method](T* c, const AnimationEvent& e) { (c->*method)(e.floatParameter); });
    }
    template <class T>
    static void Register(const std::string& name, void (T::*method)(const std::string&)) {
        Add<T>(name, [method](T* c, const AnimationEvent& e) { (c->*method)(e.stringParameter); });
    }
    template <class T>
    static void Register(const std::string& name, void (T::*method)(const AnimationEvent&)) {
        Add<T>(name, [method](T* c, const AnimationEvent& e) { (c->*method)(e); });
    }

    static bool Has(const std::string& name);
    // Calls the method on the components of `go`; answers how many received it. A receiver
    // that throws is logged and the others still run.
    static int Dispatch(GameObject* go, const AnimationEvent& e);
    static void Clear();

private:
    using Call = std::function<bool(Component*, const AnimationEvent&)>;
    static void AddCall(const std::string& name, std::type_index type, Call call);

    template <class T, class F>
    static void Add(const std::string& name, F f) {
        static_assert(std::is_base_of_v<Component, T>);
        AddCall(name, std::type_index(typeid(T)), [f](Component* c, const AnimationEvent& e) {
            auto* t = dynamic_cast<T*>(c);
            if (!t) return false;
            f(t, e);
            return true;
        });
    }
};

}  // namespace engine
