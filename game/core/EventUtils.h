#pragma once
// The two ways of raising an event: EventAsync delivers it at once, inside the call (the
// raiser continues after every listener has run); EventSync queues it for the next drain,
// or drops it when its class has no listener at the moment of the call.
#include <memory>
#include <type_traits>
#include <utility>

#include "game/base/EventManager.h"

namespace cricket {

inline void EventAsync(EventManager::GameEvent& e) { EventManager::Instance().TriggerEvent(e); }
inline void EventAsync(EventManager::GameEvent&& e) { EventManager::Instance().TriggerEvent(e); }
template <class E>
void EventAsync(const std::shared_ptr<E>& e) {
    EventManager::Instance().TriggerEvent(e);
}

// Queued events are shared, not copied: raise a kept object through its shared_ptr.
template <class E>
requires std::is_base_of_v<EventManager::GameEvent, E>
void EventSync(const std::shared_ptr<E>& e) { EventManager::Instance().QueueEvent(e); }
template <class E>
requires(std::is_base_of_v<EventManager::GameEvent, std::remove_cvref_t<E>> &&
         !std::is_lvalue_reference_v<E>) void EventSync(E&& e) {
    EventManager::Instance().QueueEvent(std::forward<E>(e));
}

}  // namespace cricket
