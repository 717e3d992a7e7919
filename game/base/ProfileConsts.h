/*
 * Defines the progress and reward enumerations from X(name, value) lists, each turned into a type
 * by the CRICKET_NAMED_ENUM line after it. Several types share a name but not its number, so
 * convert by name and never by cast: Energy is 3 in RewardType, 2 in SoftCurrencyType and 1 in
 * UserStats. An entry's number is not always the quantity it names either: in scoreBasedRewards
 * one to four are 1 to 4, but six is 5 and wicket is 6, so runs scored cannot be cast straight to
 * a reward.
 */
#pragma once
// The player's progress: challenges and tournaments, rewards, the store, friends and
// statistics.
#include "game/base/EnumTable.h"

namespace cricket {

// Values are one below the star count: Primary is 0, TwoStar 1 and ThreeStar 2, with None at -1. A
// zeroed value therefore means the first star, not "no star", and None must be ruled out before
// the value is used as an index. PlayerStarRating counts differently, with None 0 and ThreeStar 3,
// so casting between the two is off by one. SeriesType also puts None at -1, while most of the
// other lists here that have such an entry put it at 0.
#define CRICKET_ENUM_ChallengeStar(X) \
    X(None, -1)                       \
    X(Primary, 0)                     \
    X(TwoStar, 1)                     \
    X(ThreeStar, 2)
// The type exists only from this line on, so code that uses it must come after. Take care with
// comparisons on the types below: in ChallengeStatus, Completed is 2 and Failed is 3, so "at least
// Completed" means finished either way, not won. FriendRequestType keeps the act and the outcome
// apart: AcceptRequest is 3 and Accepted is 5. RewardType has no None, so its zero is
// SoftCurrency.
CRICKET_NAMED_ENUM(ChallengeStar, CRICKET_ENUM_ChallengeStar)

#define CRICKET_ENUM_ChallengeStatus(X) \
    X(None, 0)                          \
    X(InProgress, 1)                    \
    X(Completed, 2)                     \
    X(Failed, 3)
CRICKET_NAMED_ENUM(ChallengeStatus, CRICKET_ENUM_ChallengeStatus)

#define CRICKET_ENUM_ChallengeType(X) \
    X(None, 0)                        \
    X(Batting, 1)                     \
    X(Bowling, 2)                     \
    X(CompleteOvers, 3)               \
    X(CompleteOversOrThreeStars, 4)   \
    X(ScoreRuns, 5)                   \
    X(ScoreBoundaries, 6)             \
    X(ScoreRunsNoBoundaries, 7)       \
    X(HoldToWicket, 8)                \
    X(TakeWickets, 9)                 \
    X(RestrictScore, 10)              \
    X(ScoreSixes, 11)                 \
    X(ScoreFours, 12)                 \
    X(Keeping, 13)                    \
    X(ScoreRunsNoWicket, 14)          \
    X(PlayerScore, 15)                \
    X(ScoreFoursAndSixes, 16)         \
    X(PlayerWickets, 17)
CRICKET_NAMED_ENUM(ChallengeType, CRICKET_ENUM_ChallengeType)

#define CRICKET_ENUM_FriendRequestType(X) \
    X(NONE, 0)                            \
    X(RequestSent, 1)                     \
    X(RequestReceived, 2)                 \
    X(AcceptRequest, 3)                   \
    X(RejectRequest, 4)                   \
    X(Accepted, 5)                        \
    X(Rejected, 6)
CRICKET_NAMED_ENUM(FriendRequestType, CRICKET_ENUM_FriendRequestType)

#define CRICKET_ENUM_OpponentReadyStatus(X) \
    X(TOSS, 0)                              \
    X(ReadyForFirstSession, 1)              \
    X(ReadyForSesondSession, 2)
CRICKET_NAMED_ENUM(OpponentReadyStatus, CRICKET_ENUM_OpponentReadyStatus)

#define CRICKET_ENUM_RewardMultiplierType(X) \
    X(None, 0)                               \
    X(Over, 1)                               \
    X(Chapter, 2)                            \
    X(Bet, 3)
CRICKET_NAMED_ENUM(RewardMultiplierType, CRICKET_ENUM_RewardMultiplierType)

#define CRICKET_ENUM_RewardSytemType(X) \
    X(RunsBasedRewardSystem, 0)         \
    X(GameModeBasedRewardSystem, 1)     \
    X(OversBasedRewardSystem, 2)
CRICKET_NAMED_ENUM(RewardSytemType, CRICKET_ENUM_RewardSytemType)

#define CRICKET_ENUM_RewardType(X) \
    X(SoftCurrency, 0)             \
    X(HardCurrency, 1)             \
    X(GameMode, 2)                 \
    X(Energy, 3)
CRICKET_NAMED_ENUM(RewardType, CRICKET_ENUM_RewardType)

#define CRICKET_ENUM_SeriesType(X) \
    X(None, -1)                    \
    X(Progressive, 0)              \
    X(Non_Progressive, 1)
CRICKET_NAMED_ENUM(SeriesType, CRICKET_ENUM_SeriesType)

#define CRICKET_ENUM_SoftCurrencyType(X) \
    X(none, 0)                           \
    X(Coin, 1)                           \
    X(Energy, 2)
CRICKET_NAMED_ENUM(SoftCurrencyType, CRICKET_ENUM_SoftCurrencyType)

#define CRICKET_ENUM_StoreItemPurchaseMode(X) \
    X(None, 0)                                \
    X(SoftCurrencyPurchaseMode, 1)            \
    X(HardCurrencyPurchaseMode, 2)            \
    X(RealMoneyPurchaseMode, 3)               \
    X(WatchRewardVideo, 4)
CRICKET_NAMED_ENUM(StoreItemPurchaseMode, CRICKET_ENUM_StoreItemPurchaseMode)

#define CRICKET_ENUM_StoreItemType(X) \
    X(None, 0)                        \
    X(ConsumableItem, 1)              \
    X(SubscriptionItem, 2)            \
    X(EquippableItem, 3)              \
    X(NonConsumableItem, 4)
CRICKET_NAMED_ENUM(StoreItemType, CRICKET_ENUM_StoreItemType)

#define CRICKET_ENUM_TournamentStage(X) \
    X(Leagues, 0)                       \
    X(Quarters, 1)                      \
    X(SemiFinals, 2)                    \
    X(Finals, 3)
CRICKET_NAMED_ENUM(TournamentStage, CRICKET_ENUM_TournamentStage)

#define CRICKET_ENUM_UserStats(X) \
    X(Coins, 0)                   \
    X(Energy, 1)                  \
    X(TotalRuns, 2)               \
    X(FoursCount, 3)              \
    X(SixesCount, 4)              \
    X(WicketsTaken, 5)            \
    X(TrophiesWon, 6)             \
    X(HalfCenturiesCount, 7)      \
    X(CenturiesCount, 8)          \
    X(HighestScore, 9)            \
    X(Experience, 10)             \
    X(HattrickCount, 11)          \
    X(Revive, 12)
CRICKET_NAMED_ENUM(UserStats, CRICKET_ENUM_UserStats)

#define CRICKET_ENUM_UserStatsModeSpecific(X) \
    X(TotalMatchesPlayed, 0)                  \
    X(TotalVictories, 1)
CRICKET_NAMED_ENUM(UserStatsModeSpecific, CRICKET_ENUM_UserStatsModeSpecific)

#define CRICKET_ENUM_scoreBasedRewards(X) \
    X(None, 0)                            \
    X(one, 1)                             \
    X(two, 2)                             \
    X(three, 3)                           \
    X(four, 4)                            \
    X(six, 5)                             \
    X(wicket, 6)                          \
    X(dotBall, 7)                         \
    X(maidenOver, 8)                      \
    X(hatTrick, 9)                        \
    X(halfCentury, 10)                    \
    X(century, 11)
CRICKET_NAMED_ENUM(scoreBasedRewards, CRICKET_ENUM_scoreBasedRewards)

}  // namespace cricket
