/*
 * Adds named values to an in-match screen event and logs a warning when a name is repeated.
 */
#include "game/events/UIEvents.h"

#include "engine/log/Debug.h"

namespace cricket::GameEvents::UI::InGame {

bool UIInGameEvent::AddParamter(const std::string& key, std::any value) {
    // emplace never overwrites an existing entry.
    if (!keyPairs_.emplace(key, std::move(value)).second) {
        engine::Debug::LogWarning("UIInGameEvent : parameter " + key + " already added");
        return false;
    }
    return true;
}

}  // namespace cricket::GameEvents::UI::InGame
