#pragma once
// A challenge as it is played: the situation the innings starts from, the teams and batting
// order the innings engine reads, and up to three objectives (primary, two-star, three-star),
// each a list of tasks. Every task has a tracker that counts it ball by ball. The concrete
// tasks and trackers, and the manager that builds challenges from the series files, live with
// the game modes; the innings engine and the screens see only these bases.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/base/GameConsts.h"

namespace cricket {

class BallData;
class ChallengeTask;
class ChallengeTracker;

enum class ChallengeTaskType : uint8_t {
    None = 0,
    TeamScore = 1,
    PlayerScore = 2,
    BoundaryScore = 3,
    Over = 4,
    DotBall = 5,
    Four = 6,
    Six = 7,
    Boundary = 8,
    Wicket = 9,
};

enum class ChallengeTaskStatus : int { Incomplete = 0, Success = 1, Failed = 2 };

// One objective of a challenge with the tasks its condition string names.
class SubChallenge {
public:
    std::string Objective;
    ChallengeStar star = ChallengeStar::None;
    std::vector<std::shared_ptr<ChallengeTask>> Tasks;
};

class IChallenge {
public:
    virtual ~IChallenge() = default;
    virtual std::vector<std::shared_ptr<SubChallenge>>* GetSubchallenges() = 0;
};

class ChallengeBase : public IChallenge {
public:
    ChallengeBase() = default;
    explicit ChallengeBase(int16_t id) : Id(id) {}

    std::vector<std::shared_ptr<SubChallenge>>* GetSubchallenges() override { return nullptr; }
    // The value of `key` in the "key=value,..." meta list; empty (with a log line) when none.
    std::string GetMetaValue(const std::string& key) const;

    int16_t Id = -1;
    std::string MetaData;
};

// Value of `key` in a "key=value,..." list: the text after the first "=" of the last item
// that contains `key` anywhere (up to a second "=").
std::string MetaValueOf(const std::string& metaData, const std::string& key);

namespace Challenges {

// The situation a challenge innings starts from.
struct MatchData {
    int16_t teamScore = 0;
    int16_t wicketsFallen = 0;
    int16_t playerScore = 0;
    int16_t runnerScore = 0;
    int16_t totalOvers = 0;
    int16_t oversBowled = 0;

    std::string ToString() const;
};

class CricketChallenge : public ChallengeBase {
public:
    CricketChallenge() = default;
    explicit CricketChallenge(int16_t id) : ChallengeBase(id) {}

    std::vector<std::shared_ptr<SubChallenge>>* GetSubchallenges() override {
        return &Subchallenges;
    }

    std::string Title;
    std::string Description;
    GameConsts::ChallengeType Type = GameConsts::ChallengeType::None;
    std::string Objective;
    std::string TwoStarDescription;
    std::string ThreeStarDescription;
    uint8_t TeamA = 0;
    uint8_t TeamB = 0;
    int16_t PlayerId = -1;
    std::vector<int16_t> BattingOrder;
    // Zeros when the row names no starting situation (see hasMatchData).
    MatchData matchData;
    bool hasMatchData = false;
    std::vector<std::shared_ptr<SubChallenge>> Subchallenges;

    const MatchData& GetMatchData() const { return matchData; }
    bool IsBattingChallenge() const { return Type == GameConsts::ChallengeType::Batting; }
};

}  // namespace Challenges

// A task of an objective: a count to reach (ShouldBeAchieved) or a limit to stay below.
class ChallengeTask {
public:
    using TrackerCallback = std::function<void(ChallengeTracker&)>;

    // A condition value v: the target is |v|; v >= 0 must be reached, v < 0 is a limit.
    ChallengeTask(Challenges::CricketChallenge* challenge_, ChallengeTaskType type, int value)
        : challenge(challenge_),
          TaskType(type),
          ShouldBeAchieved(value >= 0),
          targetValue(value < 0 ? -value : value) {}
    virtual ~ChallengeTask() = default;

    virtual std::shared_ptr<ChallengeTracker> CreateTracker(Challenges::CricketChallenge* c,
                                                            TrackerCallback callback) = 0;
    Challenges::CricketChallenge* GetChallenge() const { return challenge; }
    int TargetValue() const { return targetValue; }

    // The challenge that owns the task (the challenge holds its tasks, so a plain pointer).
    Challenges::CricketChallenge* challenge = nullptr;
    ChallengeTaskType TaskType = ChallengeTaskType::None;
    bool ShouldBeAchieved = true;

protected:
    int targetValue = 0;
};

// Counts one task over the scored balls; its status is decided once and then kept.
class ChallengeTracker {
public:
    ChallengeTracker(ChallengeTask* task, ChallengeTask::TrackerCallback callback_)
        : challengeTask(task), callback(std::move(callback_)) {}
    virtual ~ChallengeTracker() = default;

    // True when the ball changed the counter.
    virtual bool UpdateTracker(const BallData& ball) = 0;
    // Reports a decided tracker to its callback.
    virtual void CheckStatus() {
        if (status != ChallengeTaskStatus::Incomplete && callback) callback(*this);
    }
    // Decides the status once the counter reaches the target.
    ChallengeTaskStatus SetStatus(const BallData& ball);

    ChallengeTask* challengeTask = nullptr;
    int counter = 0;
    ChallengeTask::TrackerCallback callback;
    ChallengeTaskStatus status = ChallengeTaskStatus::Incomplete;
};

}  // namespace cricket
