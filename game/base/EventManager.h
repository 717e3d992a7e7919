#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace cricket {

// Process-wide publish/subscribe bus. Listeners subscribe per exact run-time class of the
// event; an event is delivered at once (TriggerEvent) or queued for the next drain (Update).
// Main thread only: other threads hand their events over through engine::MainThreadQueue.
class EventManager {
public:
    // Base of every event class. Polymorphic only so that the exact class is known at run time.
    class GameEvent {
    public:
        GameEvent() = default;
        GameEvent(const GameEvent&) = default;
        GameEvent& operator=(const GameEvent&) = default;
        virtual ~GameEvent() = default;
    };

    // What makes two listeners the same: the bound object and the function.
    struct ListenerKey {
        const void* object = nullptr;
        const std::type_info* fnType = nullptr;
        std::array<unsigned char, 16> fn{};
        bool operator<(const ListenerKey& o) const;
        bool operator==(const ListenerKey& o) const;
    };

    // Internal listener: converts the event to its class and calls the listener.
    struct EventDelegateBase {
        using Call = void (*)(const EventDelegateBase&, GameEvent&);
        ListenerKey key;
        Call call = nullptr;
        void* object = nullptr;
        std::function<void(GameEvent&)> callable;  // listeners that are not member functions
    };

    // A listener of event class T. Made from an object and one of its member functions (the
    // usual form), from a free function, or from any callable with an identity token chosen
    // by the caller (the same token and class make the same listener).
    template <class T>
    class EventDelegate {
    public:
        static_assert(std::is_base_of_v<GameEvent, T>, "listeners take a GameEvent subclass");

        template <class C, class MF>
        requires std::is_member_function_pointer_v<MF> && std::is_invocable_v<MF, C*, T&>
        EventDelegate(C* obj, MF fn);
        explicit EventDelegate(void (*fn)(T&));
        template <class F>
        requires std::is_invocable_v<F, T&>
        static EventDelegate Bind(const void* token, F&& f);

        const EventDelegateBase& base() const { return d_; }

    private:
        EventDelegate() = default;
        EventDelegateBase d_;
    };

    static EventManager& Instance();

    template <class T>
    void AddListener(const EventDelegate<T>& listener) {
        Add(typeid(T), listener.base(), false);
    }
    template <class T>
    void AddListenerOnce(const EventDelegate<T>& listener) {
        Add(typeid(T), listener.base(), true);
    }
    template <class T>
    void RemoveListener(const EventDelegate<T>& listener) {
        Remove(listener.base().key);
    }
    void RemoveListener(const ListenerKey& key) { Remove(key); }
    template <class T>
    bool HasListener(const EventDelegate<T>& listener) const {
        return Has(listener.base().key);
    }

    // Object-and-member forms; the event class is named (AddListener<T>(this, &C::OnX)) or
    // deduced from the member's parameter (AddListener(this, &C::OnX)).
    template <class T, class C, class MF>
    requires std::is_member_function_pointer_v<MF>
    void AddListener(C* obj, MF fn) { AddListener<T>(EventDelegate<T>(obj, fn)); }
    template <class C, class A>
    void AddListener(C* obj, void (C::*fn)(A)) {
        AddListener<std::remove_cvref_t<A>>(EventDelegate<std::remove_cvref_t<A>>(obj, fn));
    }
    template <class T, class C, class MF>
    requires std::is_member_function_pointer_v<MF>
    void AddListenerOnce(C* obj, MF fn) { AddListenerOnce<T>(EventDelegate<T>(obj, fn)); }
    template <class C, class A>
    void AddListenerOnce(C* obj, void (C::*fn)(A)) {
        AddListenerOnce<std::remove_cvref_t<A>>(EventDelegate<std::remove_cvref_t<A>>(obj, fn));
    }
    template <class T, class C, class MF>
    requires std::is_member_function_pointer_v<MF>
    void RemoveListener(C* obj, MF fn) { RemoveListener<T>(EventDelegate<T>(obj, fn)); }
    template <class C, class A>
    void RemoveListener(C* obj, void (C::*fn)(A)) {
        RemoveListener<std::remove_cvref_t<A>>(EventDelegate<std::remove_cvref_t<A>>(obj, fn));
    }
    template <class T, class C, class MF>
    requires std::is_member_function_pointer_v<MF>
    bool HasListener(C* obj, MF fn) const { return HasListener<T>(EventDelegate<T>(obj, fn)); }
    template <class C, class A>
    bool HasListener(C* obj, void (C::*fn)(A)) const {
        return HasListener<std::remove_cvref_t<A>>(EventDelegate<std::remove_cvref_t<A>>(obj, fn));
    }

    // Clears every listener; queued events stay.
    void RemoveAll();

    // Delivers the event now to the listeners of its exact class, in subscription order.
    void TriggerEvent(GameEvent& e) { Deliver(e); }
    void TriggerEvent(GameEvent&& e) { TriggerEvent(static_cast<GameEvent&>(e)); }
    template <class E>
    void TriggerEvent(const std::shared_ptr<E>& e) {
        if (e) TriggerEvent(static_cast<GameEvent&>(*e));
    }

    // Queues the event for the next drain when its exact class has a listener now; otherwise
    // drops it and answers false. The queue shares the object, so a raiser that keeps it and
    // changes it before the drain is heard with the values it holds then.
    bool QueueEvent(std::shared_ptr<GameEvent> e);
    template <class E>
    requires std::is_base_of_v<GameEvent, E>
    bool QueueEvent(const std::shared_ptr<E>& e) {
        return QueueEvent(std::static_pointer_cast<GameEvent>(e));
    }
    template <class E>
    requires(std::is_base_of_v<GameEvent, std::remove_cvref_t<E>> &&
             !std::is_lvalue_reference_v<E>) bool QueueEvent(E&& e) {
        return QueueEvent(std::make_shared<std::remove_cvref_t<E>>(std::move(e)));
    }

    // Drains the queue, events queued meanwhile included.
    void Update();

    // Drops every listener and every queued event; the bus stays usable.
    void Release();

    // True when the exact class T has at least one listener.
    template <class T>
    bool HasListeners() const {
        return HasChain(typeid(T));
    }
    size_t queuedCount() const { return queue_.size(); }

private:
    EventManager();

    // Immutable listener chain with a plain (main-thread) reference count.
    struct ClassEntry;
    // A subscribed listener. `once` marks a subscription made by AddListenerOnce; `spent` is
    // set when such a subscription has been delivered to.
    struct Wrapper : EventDelegateBase {
        ClassEntry* entry = nullptr;
        bool once = false;
        bool spent = false;
    };
    struct Call {
        EventDelegateBase::Call fn;
        const Wrapper* wrapper;
    };
    struct Chain {
        int refs = 0;
        bool hasOnce = false;
        std::vector<Wrapper*> items;  // owned through `owners`
        std::vector<Call> calls;      // the same listeners, flat for the delivery walk
        std::vector<std::shared_ptr<Wrapper>> owners;
    };
    class ChainRef {
    public:
        ChainRef() = default;
        explicit ChainRef(Chain* c) : c_(c) {
            if (c_) ++c_->refs;
        }
        ChainRef(const ChainRef& o) : ChainRef(o.c_) {}
        ChainRef& operator=(const ChainRef& o) {
            ChainRef tmp(o);
            std::swap(c_, tmp.c_);
            return *this;
        }
        ~ChainRef() {
            if (c_ && --c_->refs == 0) delete c_;
        }
        Chain* get() const { return c_; }
        Chain* operator->() const { return c_; }
        explicit operator bool() const { return c_ != nullptr; }

    private:
        Chain* c_ = nullptr;
    };
    // One per event class ever subscribed; never freed, so lookups may hold the pointer.
    struct ClassEntry {
        const std::type_info* type;
        ChainRef chain;
    };
    struct Slot {
        const std::type_info* type = nullptr;
        ClassEntry* entry = nullptr;
        Chain* chain = nullptr;  // mirrors entry->chain
    };

    void Add(const std::type_info& type, const EventDelegateBase& d, bool once);
    void Remove(const ListenerKey& key);
    bool Has(const ListenerKey& key) const;
    bool HasChain(const std::type_info& type) const;
    // Delivery fast path: the chain by type_info address, then a plain walk.
    void Deliver(GameEvent& e) {
        const std::type_info* type = &typeid(e);
        for (size_t i = HashType(type) & slotMask_;; i = (i + 1) & slotMask_) {
            const Slot& s = slotData_[i];
            if (s.type == type) {
                if (!s.chain) break;
                Run(*s.entry, s.chain, e);
                return;
            }
            if (!s.type) break;
        }
        DeliverSlow(e);
    }
    void Run(ClassEntry& entry, Chain* c, GameEvent& e) {
        ChainRef chain(c);  // this delivery keeps the chain it started with
        if (c->hasOnce) {
            RunWithOnce(entry, *c, e);
            return;
        }
        for (const Call& call : c->calls) {
            try {
                call.fn(*call.wrapper, e);
            } catch (...) {
                ListenerFailed(e);
            }
        }
    }
    static size_t HashType(const std::type_info* t) {
        auto v = reinterpret_cast<uintptr_t>(t);
        return static_cast<size_t>((v >> 3) * 0x9E3779B97F4A7C15ull);
    }
    void DeliverSlow(GameEvent& e);
    void RunWithOnce(ClassEntry& entry, const Chain& chain, GameEvent& e);
    static void ListenerFailed(GameEvent& e);
    void DropSpentOnce(ClassEntry& entry);
    ClassEntry* Find(const std::type_info& type) const;
    ClassEntry& FindOrCreate(const std::type_info& type);
    void InsertSlot(const std::type_info* type, ClassEntry* entry) const;
    void SetChain(ClassEntry& entry, std::vector<std::shared_ptr<Wrapper>> items);
    void MirrorChain(const ClassEntry& entry);

    std::deque<ClassEntry> classes_;
    std::map<std::type_index, ClassEntry*> byName_;
    mutable std::vector<Slot> slots_;  // open addressing by type_info address
    mutable size_t slotsUsed_ = 0;
    mutable const Slot* slotData_ = nullptr;
    mutable size_t slotMask_ = 0;
    std::map<ListenerKey, std::shared_ptr<Wrapper>> delegateLookup_;
    std::deque<std::shared_ptr<GameEvent>> queue_;
};

template <class T>
template <class C, class MF>
requires std::is_member_function_pointer_v<MF> && std::is_invocable_v<MF, C*, T&>
EventManager::EventDelegate<T>::EventDelegate(C* obj, MF fn) {
    static_assert(sizeof(MF) <= sizeof(ListenerKey::fn), "member function pointer too large");
    d_.key.object = static_cast<const void*>(obj);
    d_.key.fnType = &typeid(MF);
    std::memcpy(d_.key.fn.data(), &fn, sizeof(MF));
    d_.object = const_cast<void*>(static_cast<const void*>(obj));
    d_.call = [](const EventDelegateBase& d, GameEvent& e) {
        MF f;
        std::memcpy(&f, d.key.fn.data(), sizeof(MF));
        (static_cast<C*>(d.object)->*f)(static_cast<T&>(e));
    };
}

template <class T>
EventManager::EventDelegate<T>::EventDelegate(void (*fn)(T&)) {
    using FP = void (*)(T&);
    d_.key.fnType = &typeid(FP);
    std::memcpy(d_.key.fn.data(), &fn, sizeof(FP));
    d_.call = [](const EventDelegateBase& d, GameEvent& e) {
        FP f;
        std::memcpy(&f, d.key.fn.data(), sizeof(FP));
        f(static_cast<T&>(e));
    };
}

template <class T>
template <class F>
requires std::is_invocable_v<F, T&> EventManager::EventDelegate<T>
EventManager::EventDelegate<T>::Bind(const void* token, F&& f) {
    EventDelegate d;
    d.d_.key.object = token;
    d.d_.key.fnType = &typeid(T);
    d.d_.callable = [fn = std::forward<F>(f)](GameEvent& e) mutable { fn(static_cast<T&>(e)); };
    d.d_.call = [](const EventDelegateBase& b, GameEvent& e) { b.callable(e); };
    return d;
}

}  // namespace cricket
