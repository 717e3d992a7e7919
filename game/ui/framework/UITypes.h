/*
 * Gives the UI its enums with fixed numbers and, for the screen ids and data-pair keys, EnumTable
 * specialisations that pair each value with its name at compile time. Adding a value to one of
 * those enums takes three edits: the enumerator, its table entry and the array size. The file
 * closes with a small interface through which a reward tally reads and changes a result screen's
 * state.
 */
#pragma once
// Screen ids of the two scenes, their data-pair keys, navigation operations and pop-up kinds.
#include <array>
#include <string_view>
#include <utility>

#include "game/base/GameConsts.h"

namespace cricket {

// What a screen event asks for; None is 0, so a zero-initialised value asks for nothing.
enum class UIScreenEventType : int { None = 0, Switch = 1, Add = 2, Back = 3, Menu = 4 };
// Unlike the event type there is no None here: a zero-initialised value is Info.
enum class UIPopupType : int { Info = 0, Prompt = 1, Timed = 2, Static = 3 };

// Numbers run from 0 to 23 without gaps. They overlap with GameScreenID (3 is Store here and
// GameOver there), so a bare int does not tell which scene's screen is meant; the scoped enums
// keep the two apart.
enum class MenuScreenID : int {
    None = 0,
    MainMenu = 1,
    PlayerProfile = 2,
    Store = 3,
    Settings = 4,
    TeamSelection = 5,
    OverSelection = 6,
    StadiumSelection = 7,
    TeamCustomization = 8,
    SquadInfo = 9,
    SquadSelection = 10,
    Career = 11,
    LiveMatchMaking = 12,
    GPGS = 13,
    Multiplayer = 14,
    MyTeam = 15,
    TestMatch = 16,
    TournamentSelection = 17,
    GroupStage = 18,
    FixturesPanel = 19,
    TournamentPTPanel = 20,
    ContestRealTime = 21,
    ContestLeaderBoards = 22,
    ContestRewards = 23,
};
template <>
struct EnumTable<MenuScreenID> {
    // The size must match the number of entries. One entry too many fails to compile, but a size
    // left too large compiles and fills the rest with value 0 and an empty name.
    static constexpr std::array<std::pair<MenuScreenID, std::string_view>, 24> entries{{
        {MenuScreenID::None, "None"},
        {MenuScreenID::MainMenu, "MainMenu"},
        {MenuScreenID::PlayerProfile, "PlayerProfile"},
        {MenuScreenID::Store, "Store"},
        {MenuScreenID::Settings, "Settings"},
        {MenuScreenID::TeamSelection, "TeamSelection"},
        {MenuScreenID::OverSelection, "OverSelection"},
        {MenuScreenID::StadiumSelection, "StadiumSelection"},
        {MenuScreenID::TeamCustomization, "TeamCustomization"},
        {MenuScreenID::SquadInfo, "SquadInfo"},
        {MenuScreenID::SquadSelection, "SquadSelection"},
        {MenuScreenID::Career, "Career"},
        {MenuScreenID::LiveMatchMaking, "LiveMatchMaking"},
        {MenuScreenID::GPGS, "GPGS"},
        {MenuScreenID::Multiplayer, "Multiplayer"},
        {MenuScreenID::MyTeam, "MyTeam"},
        {MenuScreenID::TestMatch, "TestMatch"},
        {MenuScreenID::TournamentSelection, "TournamentSelection"},
        {MenuScreenID::GroupStage, "GroupStage"},
        {MenuScreenID::FixturesPanel, "FixturesPanel"},
        {MenuScreenID::TournamentPTPanel, "TournamentPTPanel"},
        {MenuScreenID::ContestRealTime, "ContestRealTime"},
        {MenuScreenID::ContestLeaderBoards, "ContestLeaderBoards"},
        {MenuScreenID::ContestRewards, "ContestRewards"},
    }};
};

// Screens of the match scene, numbered on their own from 0 to 13.
enum class GameScreenID : int {
    None = 0,
    PauseMenu = 1,
    HUD = 2,
    GameOver = 3,
    ScoreCard = 4,
    BowlerSelection = 5,
    SessionOver = 6,
    Toss = 7,
    CricketerStats = 8,
    ManualFieldingScreen = 9,
    Revive = 10,
    BatsmanIntroStats = 11,
    BatsmanExitStats = 12,
    KnockOutStats = 13,
};
template <>
struct EnumTable<GameScreenID> {
    // 14 entries for the values 0 to 13, None included.
    static constexpr std::array<std::pair<GameScreenID, std::string_view>, 14> entries{{
        {GameScreenID::None, "None"},
        {GameScreenID::PauseMenu, "PauseMenu"},
        {GameScreenID::HUD, "HUD"},
        {GameScreenID::GameOver, "GameOver"},
        {GameScreenID::ScoreCard, "ScoreCard"},
        {GameScreenID::BowlerSelection, "BowlerSelection"},
        {GameScreenID::SessionOver, "SessionOver"},
        {GameScreenID::Toss, "Toss"},
        {GameScreenID::CricketerStats, "CricketerStats"},
        {GameScreenID::ManualFieldingScreen, "ManualFieldingScreen"},
        {GameScreenID::Revive, "Revive"},
        {GameScreenID::BatsmanIntroStats, "BatsmanIntroStats"},
        {GameScreenID::BatsmanExitStats, "BatsmanExitStats"},
        {GameScreenID::KnockOutStats, "KnockOutStats"},
    }};
};

// Zero is a real key here, so a zero-initialised key means ThemeChanged and cannot stand for "no
// key".
enum class MainMenuDataPairKeys : int { ThemeChanged = 0, EnergyUpdated = 1 };
template <>
struct EnumTable<MainMenuDataPairKeys> {
    static constexpr std::array<std::pair<MainMenuDataPairKeys, std::string_view>, 2> entries{{
        {MainMenuDataPairKeys::ThemeChanged, "ThemeChanged"},
        {MainMenuDataPairKeys::EnergyUpdated, "EnergyUpdated"},
    }};
};

// As with the menu keys there is no None: 0 is TapToContinue.
enum class InGameDataPairKeys : int {
    TapToContinue = 0,
    TossResult = 1,
    TossAIDecision = 2,
    TeamSessionStarted = 3,
    MatchData = 4,
    MatchCompleted = 5,
};
template <>
struct EnumTable<InGameDataPairKeys> {
    // A size larger than 6 would add entries that pair TapToContinue, the value 0, with an empty
    // name.
    static constexpr std::array<std::pair<InGameDataPairKeys, std::string_view>, 6> entries{{
        {InGameDataPairKeys::TapToContinue, "TapToContinue"},
        {InGameDataPairKeys::TossResult, "TossResult"},
        {InGameDataPairKeys::TossAIDecision, "TossAIDecision"},
        {InGameDataPairKeys::TeamSessionStarted, "TeamSessionStarted"},
        {InGameDataPairKeys::MatchData, "MatchData"},
        {InGameDataPairKeys::MatchCompleted, "MatchCompleted"},
    }};
};

// Sub-states of the in-match UI state.
enum class UIGameSubState : int {
    None = 0,
    MatchComplete = 1,
    SessionEnd = 2,
    BattingSelection = 3,
    // Not the number of the screen with the same name: GameScreenID::BowlerSelection is 5, so
    // casting between the two enums gives a different meaning.
    BowlerSelection = 4,
    ChallengeInfoScreen = 5,
};

// What the reward tally reads of the result screen it sits on: the coins for winning the match
// and whether the player doubled the reward (the tally clears it once shown).
class IMatchRewardResult {
public:
    // Virtual, so an implementation can be deleted through this interface.
    virtual ~IMatchRewardResult() = default;
    virtual int WinningReward() const = 0;
    // Returns a reference so that the reader can clear the flag in place. An implementation has to
    // return a member or other lasting storage, not a local.
    virtual bool& DoubledReward() = 0;
};

}  // namespace cricket
