#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/base/TypeName.h"

namespace cricket {

// Start values of every singleton class, restored between tests (a destroyed singleton
// otherwise refuses to come back for the rest of the process).
class SingleTonStatics {
public:
    static void ResetAll();
    static void Add(void (*reset)());
};

// Base of a component that exists once: Instance finds the live component of class T in the
// loaded scenes or creates an object "(singleton) <T>" holding one. Once the component has
// been destroyed, Instance answers null while CheckForAppQuitting is set (the default).
template <class T>
class SingleTon : public engine::Component {
public:
    static T* Instance();

    static bool DoNotDestroyOnLoad() { return State().doNotDestroyOnLoad; }
    // Setting it also keeps the object of Instance (created if needed) across scene loads.
    static void DoNotDestroyOnLoad(bool value);
    static bool CheckForAppQuitting() { return State().checkForAppQuitting; }
    static void CheckForAppQuitting(bool value) { State().checkForAppQuitting = value; }
    static bool IsApplicationQuitting() { return State().isApplicationQuitting; }
    // The live instance, or null; never creates one.
    static T* Existing() { return State().instance.get(); }

    void OnDestroy() final {
        State().isApplicationQuitting = true;
        if (State().instance.get() == this) State().instance = nullptr;
        OnSingletonDestroy();
    }

protected:
    // Subclasses' destruction step (OnDestroy itself belongs to this base).
    virtual void OnSingletonDestroy() {}

private:
    struct Statics {
        engine::Ref<T> instance;
        std::recursive_mutex lock;  // creation may ask for Instance again from Awake
        bool isApplicationQuitting = false;
        bool doNotDestroyOnLoad = false;
        bool checkForAppQuitting = true;
    };
    // Never destroyed, so components destroyed at process exit still find it.
    static Statics& State() {
        static Statics* s = [] {
            SingleTonStatics::Add(&Reset);
            return new Statics();
        }();
        return *s;
    }
    static void Reset() {
        Statics& s = State();
        s.instance = nullptr;
        s.isApplicationQuitting = false;
        s.doNotDestroyOnLoad = false;
        s.checkForAppQuitting = true;
    }
};

template <class T>
T* SingleTon<T>::Instance() {
    Statics& s = State();
    if (s.isApplicationQuitting && s.checkForAppQuitting) {
        engine::Debug::LogWarning("[Singleton] Instance '" + FullTypeName<T>() +
                                  "' already destroyed on application quit. Won't create "
                                  "again - returning null.");
        return nullptr;
    }
    std::lock_guard<std::recursive_mutex> guard(s.lock);
    if (!s.instance) {
        std::vector<T*> found = engine::FindObjectsOfType<T>();
        if (!found.empty()) {
            s.instance = found.front();
            if (found.size() > 1) {
                engine::Debug::LogWarning(
                    "[Singleton] Something went really wrong  - there should never be more "
                    "than 1 singleton! Reopenning the scene might fix it." +
                    found.front()->gameObject()->name);
                return found.front();
            }
        }
        if (!s.instance) {
            engine::GameObject* go = engine::GameObject::Create();
            T* made = go->AddComponent<T>();
            s.instance = made;
            go->name = "(singleton) " + FullTypeName<T>();
            if (s.doNotDestroyOnLoad) engine::DontDestroyOnLoad(go);
        }
    }
    return s.instance.get();
}

template <class T>
void SingleTon<T>::DoNotDestroyOnLoad(bool value) {
    State().doNotDestroyOnLoad = value;
    if (!value) return;
    if (T* t = Instance()) engine::DontDestroyOnLoad(t->gameObject());
}

}  // namespace cricket
