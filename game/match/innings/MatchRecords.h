#pragma once
// Records the sessions controller publishes: the running match for the screens and the result
// of a completed match.
#include <cstdint>
#include <memory>
#include <string>

namespace cricket {

class BatsmanInfo;
class BowlerInfo;
class TeamSessionInfo;
class TargetScoreInfo;
class ChallengeBase;

namespace GameLogic {

class MatchData {
public:
    std::shared_ptr<BatsmanInfo> activeBatsmanInfo;
    std::shared_ptr<BatsmanInfo> activeRunnerInfo;
    std::shared_ptr<BowlerInfo> activeBowlerInfo;
    std::string battingTeamName;
    std::string battingTeamShortName;
    int16_t battingTeamScore = 0;
    uint8_t battingTeamWicketsFallenCount = 0;
    std::string bowlingTeamName;
    std::string bowlingTeamShortName;
    float oversBowled = 0.0f;
    float totalOvers = 0.0f;
    std::shared_ptr<TargetScoreInfo> targetScoreInfo;
};

}  // namespace GameLogic

// The payload of the in-match MatchCompletedEvent.
class GameCompletedBase {
public:
    virtual ~GameCompletedBase() = default;
    bool isDraw = false;
    bool isUserWon = false;
};

// How a match was decided, as a result line states it.
struct MatchMargin {
    enum class Kind : int {
        Unknown = 0,         // only the winner is known
        Runs = 1,            // the side batting first (last in a test) defended its total
        Wickets = 2,         // the side batting last reached its target
        InningsAndRuns = 3,  // a test won batting once against two innings
        Tied = 4,            // equal scores once every innings is over
        Drawn = 5,           // a test match out of time
    };
    Kind kind = Kind::Unknown;
    int runs = 0;
    int wickets = 0;
    int ballsToSpare = 0;  // of a limited-overs chase
};

class CricketMatchCompleted : public GameCompletedBase {
public:
    std::shared_ptr<TeamSessionInfo> winningTeam;
    std::shared_ptr<TeamSessionInfo> loosingTeam;
    MatchMargin margin;
};

class CricketChallengeCompleted : public GameCompletedBase {
public:
    std::shared_ptr<ChallengeBase> challengeData;
    int starsAchieved = 0;
};

namespace GameLogic {
using cricket::CricketChallengeCompleted;
using cricket::CricketMatchCompleted;
using cricket::GameCompletedBase;
using cricket::MatchMargin;
}  // namespace GameLogic

}  // namespace cricket
