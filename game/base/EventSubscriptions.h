#pragma once
#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/base/EventManager.h"

namespace cricket {

// The listeners one owner added to the bus. Clear() removes every one of them, and so does
// the destructor, so an owner that keeps the list as a member leaves no listener behind.
// A copy starts empty (the listeners belong to the original; a copied component subscribes
// itself), and assigning one keeps the list it has, so owners stay copyable.
class EventSubscriptions {
public:
    EventSubscriptions() = default;
    EventSubscriptions(const EventSubscriptions&) {}
    EventSubscriptions& operator=(const EventSubscriptions&) { return *this; }
    ~EventSubscriptions() { Clear(); }

    // Object and member function; the event class is deduced from the member's parameter.
    template <class Obj, class C, class A>
    requires std::is_base_of_v<C, Obj>
    void Add(Obj* obj, void (C::*fn)(A)) {
        Add(EventManager::EventDelegate<std::remove_cvref_t<A>>(static_cast<C*>(obj), fn));
    }
    // Event class named: a listener taking a base of T, or a member of a base class.
    template <class T, class Obj, class MF>
    requires std::is_member_function_pointer_v<MF>
    void Add(Obj* obj, MF fn) { Add(EventManager::EventDelegate<T>(obj, fn)); }
    template <class T>
    void Add(const EventManager::EventDelegate<T>& listener) {
        EventManager::Instance().AddListener(listener);
        // Owners subscribe again after the bus is emptied at a scene change: keep one key each.
        const auto& key = listener.base().key;
        if (std::find(keys_.begin(), keys_.end(), key) == keys_.end()) keys_.push_back(key);
    }

    void Clear() {
        auto keys = std::move(keys_);
        keys_.clear();
        for (const auto& k : keys) EventManager::Instance().RemoveListener(k);
    }
    bool empty() const { return keys_.empty(); }

private:
    std::vector<EventManager::ListenerKey> keys_;
};

}  // namespace cricket
