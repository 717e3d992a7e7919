/*
 * Defines the option enumerations and the list of setting keys, using the same pairing of an
 * X(name, value) list and a CRICKET_NAMED_ENUM line. In GameSettingType the names matter beyond
 * the code: the stored key is built from the name, so renaming an entry makes the setting look
 * under a different key, while its number plays no part in that key.
 */
#pragma once
// Application settings and device options.
#include "game/base/EnumTable.h"

namespace cricket {

// Numbers rise with quality and there is no None, so a zeroed value means Low.
#define CRICKET_ENUM_Graphics(X) \
    X(Low, 0)                    \
    X(Medium, 1)                 \
    X(High, 2)
// Graphics is also an entry of GameSettingType: that one is the key of the setting, this type
// holds the levels. CameraView and GameMode likewise name both a key and a type, so qualify them.
CRICKET_NAMED_ENUM(Graphics, CRICKET_ENUM_Graphics)

#define CRICKET_ENUM_InputControlsType(X) \
    X(Swipe, 0)                           \
    X(Tap, 1)                             \
    X(JoyStick, 2)
CRICKET_NAMED_ENUM(InputControlsType, CRICKET_ENUM_InputControlsType)

#define CRICKET_ENUM_Language(X) \
    X(Default, 0)                \
    X(English, 1)                \
    X(Hindi, 2)
CRICKET_NAMED_ENUM(Language, CRICKET_ENUM_Language)

// Keys of the application settings (GameSettings); the stored key of a setting is "@#$" + its name.
#define CRICKET_ENUM_GameSettingType(X)    \
    X(TeamA, 0)                            \
    X(TeamB, 1)                            \
    X(Overs, 2)                            \
    X(GameMode, 3)                         \
    X(IsSavedSession, 4)                   \
    X(GoToMenuUIScreenDirectly, 5)         \
    X(GoToMenuUIScreenDirectlySubPanel, 6) \
    X(CurrentMatchEnergyRequired, 7)       \
    X(Ground, 8)                           \
    X(Climate, 9)                          \
    X(BattingControl, 10)                  \
    X(BowlingControl, 11)                  \
    X(MasterVolume, 12)                    \
    X(MusicVolume, 13)                     \
    X(SFXVolume, 14)                       \
    X(CrowdVolume, 15)                     \
    X(CommentaryVolume, 16)                \
    X(EquippedBat, 17)                     \
    X(EquippedBall, 18)                    \
    X(GameDifficulty, 19)                  \
    X(CameraView, 20)                      \
    X(Graphics, 21)                        \
    X(Vibration, 22)                       \
    X(AudioLanguage, 23)                   \
    X(TextLanguage, 24)
CRICKET_NAMED_ENUM(GameSettingType, CRICKET_ENUM_GameSettingType)

}  // namespace cricket
