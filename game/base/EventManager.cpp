/*
 * Keeps one entry per event class, whose listener chain is replaced rather than edited, so a
 * delivery under way keeps walking the chain it began with. Add and Remove build the new list and
 * SetChain installs it. Lookups use a hash table keyed by type_info address, with a map by type
 * behind it. The slots mirror each entry's chain for the inline delivery in the header, so a chain
 * change must reach them too.
 */
#include "game/base/EventManager.h"

#include <algorithm>
#include <exception>
#include <string>
#include <tuple>

#include "engine/log/Debug.h"
#include "game/base/TypeName.h"

namespace cricket {

// Orders by object, then function type, then the raw bytes of the function pointer. std::less
// gives unrelated pointers a total order, which the built-in < does not promise. A null fnType
// counts as void.
bool EventManager::ListenerKey::operator<(const ListenerKey& o) const {
    if (object != o.object) return std::less<const void*>()(object, o.object);
    std::type_index a = fnType ? std::type_index(*fnType) : std::type_index(typeid(void));
    std::type_index b = o.fnType ? std::type_index(*o.fnType) : std::type_index(typeid(void));
    if (a != b) return a < b;
    return fn < o.fn;
}

bool EventManager::ListenerKey::operator==(const ListenerKey& o) const {
    return !(*this < o) && !(o < *this);
}

EventManager& EventManager::Instance() {
    // Never destroyed: components may unsubscribe while the process shuts down.
    static EventManager* bus = new EventManager();
    return *bus;
}

EventManager::EventManager() {
    // The size must be a power of two because size - 1 serves as the mask: 64 slots give mask 63.
    // Doubling in InsertSlot keeps it so.
    slots_.resize(64);
    slotData_ = slots_.data();
    slotMask_ = slots_.size() - 1;
}

void EventManager::InsertSlot(const std::type_info* type, ClassEntry* entry) const {
    // Keeps the table at most half full, so a probe always meets an empty slot and ends. With 64
    // slots the 33rd address makes it grow, as (32 + 1) * 2 = 66 exceeds 64.
    if ((slotsUsed_ + 1) * 2 > slots_.size()) {
        std::vector<Slot> old;
        old.swap(slots_);
        slots_.resize(old.size() * 2);
        slotData_ = slots_.data();
        slotMask_ = slots_.size() - 1;
        slotsUsed_ = 0;
        for (auto& s : old)
            if (s.type) InsertSlot(s.type, s.entry);
    }
    size_t mask = slots_.size() - 1;
    size_t i = HashType(type) & mask;
    while (slots_[i].type && slots_[i].type != type) i = (i + 1) & mask;
    if (!slots_[i].type) ++slotsUsed_;
    slots_[i] = {type, entry, entry->chain.get()};
}

EventManager::ClassEntry* EventManager::Find(const std::type_info& type) const {
    size_t mask = slots_.size() - 1;
    for (size_t i = HashType(&type) & mask;; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (s.type == &type) return s.entry;
        if (!s.type) break;
    }
    // The same class can have more than one type_info object; match it by name and remember
    // this address too.
    auto it = byName_.find(std::type_index(type));
    if (it == byName_.end()) return nullptr;
    InsertSlot(&type, it->second);
    return it->second;
}

EventManager::ClassEntry& EventManager::FindOrCreate(const std::type_info& type) {
    if (ClassEntry* e = Find(type)) return *e;
    // push_back on a deque leaves existing elements in place, so the pointers held by slots,
    // wrappers and byName_ stay valid.
    classes_.push_back(ClassEntry{&type, ChainRef()});
    ClassEntry* e = &classes_.back();
    byName_[std::type_index(type)] = e;
    InsertSlot(&type, e);
    return *e;
}

// Scans the whole table because one entry can sit under several type_info addresses.
void EventManager::MirrorChain(const ClassEntry& entry) {
    for (auto& s : slots_)
        if (s.entry == &entry) s.chain = entry.chain.get();
}

void EventManager::SetChain(ClassEntry& entry, std::vector<std::shared_ptr<Wrapper>> items) {
    if (items.empty()) {
        entry.chain = ChainRef();
        MirrorChain(entry);
        return;
    }
    auto* c = new Chain();
    for (auto& w : items) {
        c->items.push_back(w.get());
        c->calls.push_back(Call{w->call, w.get()});
        c->hasOnce = c->hasOnce || w->once;
    }
    c->owners = std::move(items);
    // The old chain is freed here unless a delivery still holds it, so the raw pointers in the
    // slots must be refreshed right after.
    entry.chain = ChainRef(c);
    MirrorChain(entry);
}

void EventManager::Add(const std::type_info& type, const EventDelegateBase& d, bool once) {
    // A key already subscribed is ignored, whatever the once flag: a lasting listener added again
    // as once-only stays lasting.
    if (delegateLookup_.count(d.key)) return;
    ClassEntry& entry = FindOrCreate(type);
    auto w = std::make_shared<Wrapper>();
    static_cast<EventDelegateBase&>(*w) = d;
    w->entry = &entry;
    w->once = once;
    delegateLookup_.emplace(d.key, w);
    std::vector<std::shared_ptr<Wrapper>> items;
    if (entry.chain) items = entry.chain->owners;
    items.push_back(std::move(w));
    SetChain(entry, std::move(items));
}

void EventManager::Remove(const ListenerKey& key) {
    auto it = delegateLookup_.find(key);
    if (it == delegateLookup_.end()) return;
    std::shared_ptr<Wrapper> w = it->second;
    delegateLookup_.erase(it);
    ClassEntry& entry = *w->entry;
    if (!entry.chain) return;
    std::vector<std::shared_ptr<Wrapper>> items;
    items.reserve(entry.chain->owners.size());
    for (auto& x : entry.chain->owners)
        if (x != w) items.push_back(x);
    SetChain(entry, std::move(items));
}

bool EventManager::Has(const ListenerKey& key) const { return delegateLookup_.count(key) > 0; }

bool EventManager::HasChain(const std::type_info& type) const {
    const ClassEntry* e = Find(type);
    return e && e->chain;
}

void EventManager::RemoveAll() {
    for (auto& c : classes_) c.chain = ChainRef();
    for (auto& s : slots_) s.chain = nullptr;
    delegateLookup_.clear();
}

void EventManager::Release() {
    RemoveAll();
    queue_.clear();
}

// Reached when the fast path finds no chain or does not know this type_info address. For a known
// class Find stores the address, so later events find it directly.
void EventManager::DeliverSlow(GameEvent& e) {
    const std::type_info& type = typeid(e);
    ClassEntry* entry = Find(type);
    if (!entry || !entry->chain) {
        engine::Debug::LogWarning("Event: " + FullTypeName(type) + " has no listeners");
        return;
    }
    Run(*entry, entry->chain.get(), e);
}

void EventManager::ListenerFailed(GameEvent& e) {
    std::string what;
    try {
        // Rethrows the exception being handled to learn its type, so this must run inside a catch
        // block; elsewhere a bare throw terminates the program.
        throw;
    } catch (const std::exception& ex) {
        what = std::string(": ") + ex.what();
    } catch (...) {
    }
    engine::Debug::LogError("Event: " + FullTypeName(typeid(e)) + " listener failed" + what);
}

void EventManager::RunWithOnce(ClassEntry& entry, const Chain& chain, GameEvent& e) {
    bool spentOnce = false;
    for (Wrapper* w : chain.items) {
        if (w->once) {
            if (w->spent) continue;
            // Set before the call, so a listener that triggers the same class again is not reached
            // twice. One that throws is spent too.
            w->spent = true;
            spentOnce = true;
        }
        try {
            w->call(*w, e);
        } catch (...) {
            ListenerFailed(e);
        }
    }
    if (spentOnce) DropSpentOnce(entry);
}

// A once-only subscription ends after the delivery that reached it.
void EventManager::DropSpentOnce(ClassEntry& entry) {
    if (!entry.chain) return;
    // Keys are copied first, since Remove replaces the chain being walked and can free its
    // wrappers.
    std::vector<ListenerKey> spent;
    for (auto* w : entry.chain->items)
        if (w->once && w->spent) spent.push_back(w->key);
    for (auto& k : spent) Remove(k);
}

bool EventManager::QueueEvent(std::shared_ptr<GameEvent> e) {
    if (!e || !HasChain(typeid(*e))) return false;
    queue_.push_back(std::move(e));
    return true;
}

void EventManager::Update() {
    while (!queue_.empty()) {
        // Taken off the queue before delivery, so listeners can queue more events; this same loop
        // delivers those as well and ends once the queue is empty.
        std::shared_ptr<GameEvent> e = std::move(queue_.front());
        queue_.pop_front();
        Deliver(*e);
    }
}

}  // namespace cricket
