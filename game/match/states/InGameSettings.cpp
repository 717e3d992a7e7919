/*
 * Keeps the match settings in a fixed array of ints, read directly by key or read and written in
 * batches through one subscribed event handler.
 */
#include "game/match/states/InGameSettings.h"

#include "game/base/EventManager.h"

namespace cricket {

InGameSettings::InGameSettings() {
    subscriptions_.Add(this, &InGameSettings::OnInGameSettingsEvent);
}

InGameSettings::~InGameSettings() { subscriptions_.Clear(); }

int InGameSettings::GetParameter(InGameSettingType key) const {
    const int i = ToInt(key);
    return (i >= 0 && i < parameterLength) ? parameters[static_cast<size_t>(i)] : -1;
}

// A get fills each pair's val from its slot; a set stores val, so the last of duplicate keys wins.
// A key outside 0 to 6 is skipped and its pair left as it came.
void InGameSettings::OnInGameSettingsEvent(GameEvents::InGameSettingsEvent& e) {
    auto pairs = e.KeyPairs();
    if (!pairs) return;
    const bool read = e.IsGetEvent();
    for (auto& p : *pairs) {
        const int i = ToInt(p.key);
        if (i < 0 || i >= parameterLength) continue;
        if (read)
            p.val = parameters[static_cast<size_t>(i)];
        else
            parameters[static_cast<size_t>(i)] = p.val;
    }
    // Runs after the loop, so the receiver sees the whole batch filled in.
    if (read && e.Callback()) e.Callback()(*pairs);
}

}  // namespace cricket
