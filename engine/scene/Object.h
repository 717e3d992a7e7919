#pragma once
#include <memory>
#include <string>

namespace engine {

// Base of everything that lives in a scene. Held by shared ownership so that Ref<T> can tell
// when its target is gone.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) : std::enable_shared_from_this<Object>() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

    // True once Destroy has taken effect (or DestroyImmediate ran).
    bool destroyed() const { return destroyed_; }
    uint64_t instanceId() const { return instanceId_; }

protected:
    friend class World;
    bool destroyed_ = false;
    uint64_t instanceId_ = NextId();

private:
    static uint64_t NextId();
};

// Weak handle that reads as null once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Reset(p); }
    template <class U>
    Ref(const Ref<U>& o) {
        Reset(o.get());
    }

    void Reset(T* p = nullptr) {
        ptr_ = p;
        if (p)
            weak_ = static_cast<const Object*>(p)->weak_from_this();
        else
            weak_.reset();
    }
    T* get() const {
        if (!ptr_ || weak_.expired()) return nullptr;
        return static_cast<const Object*>(ptr_)->destroyed() ? nullptr : ptr_;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    Ref& operator=(T* p) {
        Reset(p);
        return *this;
    }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const Object> weak_;
};

}  // namespace engine
