#pragma once
// Settings of the running match (bowler side, shot type, replay, spin, speed, joystick and the
// current state), read and written through InGameSettingsEvent.
#include <array>

#include "game/base/EventSubscriptions.h"
#include "game/base/GameConsts.h"
#include "game/events/SettingsEvent.h"

namespace cricket {

enum class InGameSettingType : int {
    BowlerSide = 0,
    ShotType = 1,
    AllowReplay = 2,
    BowlingSpin = 3,
    BowlingSpeed = 4,
    BatsmanJoystick = 5,
    CurrentGameState = 6,
};
template <>
struct EnumTable<InGameSettingType> {
    static constexpr std::array<std::pair<InGameSettingType, std::string_view>, 7> entries{{
        {InGameSettingType::BowlerSide, "BowlerSide"},
        {InGameSettingType::ShotType, "ShotType"},
        {InGameSettingType::AllowReplay, "AllowReplay"},
        {InGameSettingType::BowlingSpin, "BowlingSpin"},
        {InGameSettingType::BowlingSpeed, "BowlingSpeed"},
        {InGameSettingType::BatsmanJoystick, "BatsmanJoystick"},
        {InGameSettingType::CurrentGameState, "CurrentGameState"},
    }};
};

class InGameSettings {
public:
    static constexpr int parameterLength = 7;

    // Subscribes to InGameSettingsEvent for the rest of the scene (the bus is emptied at its end).
    InGameSettings();
    ~InGameSettings();
    InGameSettings(const InGameSettings&) = delete;
    InGameSettings& operator=(const InGameSettings&) = delete;

    // The slot's value; -1 for a key outside the slots.
    int GetParameter(InGameSettingType key) const;

    std::array<int, parameterLength> parameters{};

private:
    void OnInGameSettingsEvent(GameEvents::InGameSettingsEvent& e);
    EventSubscriptions subscriptions_;
};

}  // namespace cricket
