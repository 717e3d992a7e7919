/*
 * Converts contest match id text to a number, keeping the default id and logging a warning unless
 * the whole text parses.
 */
#include "game/events/InMatchEvents.h"

#include <charconv>

#include "engine/log/Debug.h"

namespace cricket::GameEvents::InGameEvents {

ContestMatchIDEvent::ContestMatchIDEvent(const std::string& contestMatchIdText) {
    const char* first = contestMatchIdText.data();
    const char* last = first + contestMatchIdText.size();
    int64_t id = 0;
    auto [end, ec] = std::from_chars(first, last, id);
    // Text such as 12a yields 12 but stops early, so end == last turns it away.
    if (ec == std::errc() && end == last && !contestMatchIdText.empty()) {
        contestMatchId = id;
        return;
    }
    engine::Debug::LogWarning("ContestMatchIDEvent : contest match id is not a number: " +
                              contestMatchIdText);
}

}  // namespace cricket::GameEvents::InGameEvents
