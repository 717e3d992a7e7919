/*
 * Holds the settings in one integer array indexed by GameSettingType and answers GameSettingsEvent
 * for both reads and writes. A normal write changes the array and the store; a match-only write
 * changes the array alone and remembers the earlier value. The next LoadSceneEvent puts the
 * remembered values back.
 */
#include "game/core/GameSettings.h"

#include <algorithm>

#include "game/base/EventManager.h"
#include "game/base/GameConsts.h"
#include "game/core/SaveManager.h"
#include "game/events/ApplicationEvents.h"

namespace cricket {

GameSettings::GameSettings() {
    // Sized before anything else, since the defaults and the loop below write by index.
    parameters.assign(static_cast<size_t>(parameterLength), 0);
    auto set = [&](GameSettingType k, int v) { parameters[static_cast<size_t>(k)] = v; };
    set(GameSettingType::TeamA, 1);
    set(GameSettingType::TeamB, 2);
    set(GameSettingType::Overs, 5);
    set(GameSettingType::GameMode, static_cast<int>(GameMode::Exibition));
    // IsSavedSession .. CurrentMatchEnergyRequired start at 0 on every launch.
    for (int k = static_cast<int>(GameSettingType::Ground); k < parameterLength; ++k) {
        auto key = static_cast<GameSettingType>(k);
        const bool volume = k >= static_cast<int>(GameSettingType::MasterVolume) &&
                            k <= static_cast<int>(GameSettingType::CommentaryVolume);
        // With nothing stored, the keys from MasterVolume to CommentaryVolume start at 100 and the
        // other loaded keys at 0.
        parameters[static_cast<size_t>(k)] = SaveManager::GetInt(StoredKey(key), volume ? 100 : 0);
    }
    RegisterEvent();
}

GameSettings::~GameSettings() { UnRegisterEvent(); }

std::string GameSettings::StoredKey(GameSettingType key) {
    return std::string(kKeyPrefix) + std::string(ToString(key));
}

void GameSettings::RegisterEvent() {
    subscriptions_.Add<GameEvents::GameSettingsEvent>(this, &GameSettings::OnSettingsEvent);
    subscriptions_.Add<GameEvents::LoadSceneEvent>(this, &GameSettings::OnLoadSecneEvent);
}

void GameSettings::UnRegisterEvent() { subscriptions_.Clear(); }

void GameSettings::OnSettingsEvent(GameEvents::GameSettingsEvent& e) {
    const auto& pairs = e.KeyPairs();
    if (!pairs || parameters.empty()) return;
    const bool read = e.IsGetEvent();
    for (auto& p : *pairs) {
        const int k = static_cast<int>(p.key);
        // Keys outside the array are skipped; in a read, such a pair keeps the value it arrived
        // with.
        if (k < 0 || k >= static_cast<int>(parameters.size())) continue;
        if (read) {
            p.val = parameters[static_cast<size_t>(k)];
            continue;
        }
        auto held = std::find_if(matchOnlyOriginals_.begin(), matchOnlyOriginals_.end(),
                                 [k](const auto& o) { return o.first == k; });
        if (e.matchOnly) {
            // Only the first match-only write records the original. With Overs at 5, match-only
            // writes of 10 and then 20 still restore 5.
            if (held == matchOnlyOriginals_.end())
                matchOnlyOriginals_.emplace_back(k, parameters[static_cast<size_t>(k)]);
            parameters[static_cast<size_t>(k)] = p.val;
        } else {
            // A stored write is the player's choice again, also after the match.
            if (held != matchOnlyOriginals_.end()) matchOnlyOriginals_.erase(held);
            parameters[static_cast<size_t>(k)] = p.val;
            SaveSettings(p.key, p.val);
        }
    }
    // Called once, after the whole list has been filled in place.
    if (read) e.Callback()(*pairs);
}

// Writes the store only; the array is updated by the caller.
void GameSettings::SaveSettings(GameSettingType key, int value) {
    SaveManager::SetInt(StoredKey(key), value);
}

void GameSettings::OnLoadSecneEvent(GameEvents::LoadSceneEvent& e) {
    // Restoring comes before the reset below, so on the way to the main menu a restored energy
    // value cannot replace the 0.
    for (const auto& [k, v] : matchOnlyOriginals_) parameters[static_cast<size_t>(k)] = v;
    matchOnlyOriginals_.clear();
    if (e.sceneName == GameConsts::Consts::MainMenu) ResetRequiredParameters();
}

void GameSettings::ResetRequiredParameters() {
    parameters[static_cast<size_t>(GameSettingType::CurrentMatchEnergyRequired)] = 0;
}

}  // namespace cricket
