/*
 * Defines the match enumerations from X(name, value) lists, each turned into a type by the
 * CRICKET_NAMED_ENUM line below it. The numbers belong to one type and must not be carried to
 * another: Bowler is 1 and Batsman 2 in CricketerType, but Batsman is 1 and Bowler 2 in
 * PlayerType. CricketerType numbers its fielders in one run, so FielderN is N + 4: Fielder3 is 7
 * and Fielder9 is 13. TeamType has gaps, from AsiaCup 2 to IPL 50 and from BigBash 51 to
 * StarEleven 100, so counting upwards from 0 meets numbers that name no team type.
 */
#pragma once
// The match: modes, the in-match flow, sessions and scoring, teams and grounds.
#include "game/base/EnumTable.h"

namespace cricket {

// None is 0, so a zeroed value means that no byes apply. The same holds for WicketType,
// SessionType and GameMode, but not throughout this header: TeamType has None at -1 and All at 0,
// and ClimateType, GroundType, Difficulty and TestMatchType have no None, so their zero is a real
// choice (Day, Green, Easy, Classic). Code that resets one of those to 0 selects that entry
// instead of clearing it.
#define CRICKET_ENUM_ByesType(X) \
    X(None, 0)                   \
    X(LegBye, 1)                 \
    X(Bye, 2)
// To add a kind, add an X entry to the list above and leave this line alone; it picks up whatever
// the list holds. Give the new entry an unused number and keep the existing ones, since a number
// held as a plain integer would otherwise come to mean another entry. An object-like macro that
// shares an entry's name and is defined before this line would replace the enumerator during
// expansion, so include order matters for short names such as None or UI.
CRICKET_NAMED_ENUM(ByesType, CRICKET_ENUM_ByesType)

#define CRICKET_ENUM_ClimateType(X) \
    X(Day, 0)                       \
    X(Cloudy, 1)                    \
    X(Night, 2)
CRICKET_NAMED_ENUM(ClimateType, CRICKET_ENUM_ClimateType)

#define CRICKET_ENUM_CricketerType(X) \
    X(Umpire, 0)                      \
    X(Bowler, 1)                      \
    X(Batsman, 2)                     \
    X(Keeper, 3)                      \
    X(Runner, 4)                      \
    X(Fielder1, 5)                    \
    X(Fielder2, 6)                    \
    X(Fielder3, 7)                    \
    X(Fielder4, 8)                    \
    X(Fielder5, 9)                    \
    X(Fielder6, 10)                   \
    X(Fielder7, 11)                   \
    X(Fielder8, 12)                   \
    X(Fielder9, 13)
CRICKET_NAMED_ENUM(CricketerType, CRICKET_ENUM_CricketerType)

#define CRICKET_ENUM_Difficulty(X) \
    X(Easy, 0)                     \
    X(Medium, 1)                   \
    X(Hard, 2)
CRICKET_NAMED_ENUM(Difficulty, CRICKET_ENUM_Difficulty)

#define CRICKET_ENUM_GameMode(X) \
    X(None, 0)                   \
    X(Exibition, 1)              \
    X(QuickPlay, 2)              \
    X(Tournament, 3)             \
    X(NetPractice, 4)            \
    X(TestMatch, 5)              \
    X(BeachCricket, 6)           \
    X(KeeperMode, 7)             \
    X(StoryChallenge, 8)         \
    X(ChallengeFriend, 9)        \
    X(PlayerChallenges, 10)      \
    X(LiveChallenges, 11)        \
    X(CareerMode, 12)            \
    X(RealTimeMultiplayer, 13)   \
    X(Trivia, 14)                \
    X(Prediction, 15)            \
    X(ContestRealTime, 16)
CRICKET_NAMED_ENUM(GameMode, CRICKET_ENUM_GameMode)

#define CRICKET_ENUM_GamePlayStateType(X) \
    X(None, 0)                            \
    X(MarkerPlacement, 1)                 \
    X(SwingDirection, 2)                  \
    X(TapToContinue, 3)                   \
    X(BowlerRun, 4)                       \
    X(Bowling, 5)                         \
    X(BattingIdle, 6)                     \
    X(BattingReady, 7)                    \
    X(Batting, 8)                         \
    X(Fielding, 9)                        \
    X(Keeping, 10)                        \
    X(MiniCatch, 11)                      \
    X(WaitingForOpponent, 12)
CRICKET_NAMED_ENUM(GamePlayStateType, CRICKET_ENUM_GamePlayStateType)

#define CRICKET_ENUM_GroundType(X) \
    X(Green, 0)                    \
    X(Dusty, 1)                    \
    X(Dead, 2)
CRICKET_NAMED_ENUM(GroundType, CRICKET_ENUM_GroundType)

#define CRICKET_ENUM_InGameStateType(X) \
    X(None, 0)                          \
    X(Initial, 1)                       \
    X(TeamIntro, 2)                     \
    X(BatsmanIntro, 3)                  \
    X(BatsmanExit, 4)                   \
    X(Toss, 5)                          \
    X(GamePlay, 6)                      \
    X(Umpire, 7)                        \
    X(Replay, 8)                        \
    X(WagonWheel, 9)                    \
    X(PostMatchScene, 10)               \
    X(Cheerleaders, 11)                 \
    X(ThirdUmpire, 12)                  \
    X(Celebrations, 13)                 \
    X(ProcessBallData, 14)              \
    X(Hawkeye, 15)                      \
    X(UI, 16)                           \
    X(OverEconomyStats, 17)             \
    X(BatsmanStats, 18)                 \
    X(BowlerStats, 19)                  \
    X(FieldingPreset, 20)               \
    X(AutoSession, 21)                  \
    X(BatsmanTaunting, 22)              \
    X(FielderTaunting, 23)              \
    X(BatsmanMilestone, 24)
CRICKET_NAMED_ENUM(InGameStateType, CRICKET_ENUM_InGameStateType)

#define CRICKET_ENUM_PlayerStarRating(X) \
    X(None, 0)                           \
    X(OneStar, 1)                        \
    X(TwoStar, 2)                        \
    X(ThreeStar, 3)
CRICKET_NAMED_ENUM(PlayerStarRating, CRICKET_ENUM_PlayerStarRating)

#define CRICKET_ENUM_PlayerType(X) \
    X(None, 0)                     \
    X(Batsman, 1)                  \
    X(Bowler, 2)                   \
    X(AllRounder, 3)               \
    X(WicketKeeper, 4)
CRICKET_NAMED_ENUM(PlayerType, CRICKET_ENUM_PlayerType)

#define CRICKET_ENUM_SessionStatus(X) \
    X(None, 0)                        \
    X(Available, 1)                   \
    X(Active, 2)                      \
    X(InActive, 3)
CRICKET_NAMED_ENUM(SessionStatus, CRICKET_ENUM_SessionStatus)

#define CRICKET_ENUM_SessionType(X) \
    X(None, 0)                      \
    X(Batting, 1)                   \
    X(Bowling, 2)                   \
    X(Fielding, 3)                  \
    X(TeamBatting, 4)               \
    X(TeamBowling, 5)               \
    X(Extras, 6)
CRICKET_NAMED_ENUM(SessionType, CRICKET_ENUM_SessionType)

#define CRICKET_ENUM_TeamType(X) \
    X(None, -1)                  \
    X(All, 0)                    \
    X(International, 1)          \
    X(AsiaCup, 2)                \
    X(IPL, 50)                   \
    X(BigBash, 51)               \
    X(StarEleven, 100)
CRICKET_NAMED_ENUM(TeamType, CRICKET_ENUM_TeamType)

#define CRICKET_ENUM_TestMatchType(X) \
    X(Classic, 0)                     \
    X(Pro, 1)
CRICKET_NAMED_ENUM(TestMatchType, CRICKET_ENUM_TestMatchType)

#define CRICKET_ENUM_WicketType(X) \
    X(None, 0)                     \
    X(Bowled, 1)                   \
    X(LBW, 2)                      \
    X(Caught, 3)                   \
    X(Runout, 4)                   \
    X(Stumped, 5)
CRICKET_NAMED_ENUM(WicketType, CRICKET_ENUM_WicketType)

}  // namespace cricket
