#pragma once
// Application-wide settings: one integer per GameSettingType member, read and written only
// through GameSettingsEvent. Every write is stored under "@#$" + the member's name; members
// from Ground on are loaded back at start, the others start from their defaults each launch.
#include <string>
#include <vector>

#include "game/base/EventSubscriptions.h"
#include "game/base/GameConsts.h"
#include "game/events/SettingsEvent.h"

namespace cricket {

namespace GameEvents {
struct LoadSceneEvent;
}

class GameSettings {
public:
    static constexpr std::string_view kKeyPrefix = "@#$";

    GameSettings();
    ~GameSettings();
    GameSettings(const GameSettings&) = delete;
    GameSettings& operator=(const GameSettings&) = delete;

    // Subscribes to settings requests and scene requests; called at construction and after
    // every single-mode scene load, before the application controllers subscribe.
    void RegisterEvent();
    void UnRegisterEvent();

    void OnSettingsEvent(GameEvents::GameSettingsEvent& e);
    void OnLoadSecneEvent(GameEvents::LoadSceneEvent& e);
    void SaveSettings(GameSettingType key, int value);
    // CurrentMatchEnergyRequired := 0, not stored.
    void ResetRequiredParameters();

    static std::string StoredKey(GameSettingType key);

    const int parameterLength = static_cast<int>(EnumCount<GameSettingType>());
    std::vector<int> parameters;

private:
    // Values from before a match-only write, by key, restored at the next scene load.
    std::vector<std::pair<int, int>> matchOnlyOriginals_;
    EventSubscriptions subscriptions_;
};

}  // namespace cricket
