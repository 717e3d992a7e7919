#pragma once
// The task of each condition code and the tracker that counts it over the scored balls.
#include <memory>
#include <string>
#include <vector>

#include "game/match/innings/CricketChallenge.h"

namespace cricket::Challenges {

// Task lists from a condition string "TS=30,OL=-3": the first code an item contains (in the
// order TS PS BS DB FR SX BD WK OL) decides its task, the value is the text after the first
// "="; items naming no code are skipped.
std::vector<std::shared_ptr<ChallengeTask>> CreateChallengeTasks(CricketChallenge* challenge,
                                                                 const std::string& conditions);
// The starting situation from "TS=20,WK=2,TO=3,..."; fields not named stay 0.
MatchData ParseMatchData(const std::string& text);

template <class Tracker>
class TaskOf : public ChallengeTask {
public:
    using ChallengeTask::ChallengeTask;
    std::shared_ptr<ChallengeTracker> CreateTracker(CricketChallenge* c,
                                                    TrackerCallback callback) override {
        return std::make_shared<Tracker>(c, this, std::move(callback));
    }
};

// A tracker whose ball counts by a rule of its own, growing the counter by `Grow`.
class CountingTracker : public ChallengeTracker {
public:
    CountingTracker(CricketChallenge*, ChallengeTask* task, ChallengeTask::TrackerCallback cb)
        : ChallengeTracker(task, std::move(cb)) {}
    bool UpdateTracker(const BallData& ball) override;

protected:
    // How much the ball adds; 0 when it does not count.
    virtual int Grow(const BallData& ball) const = 0;
};

class TrackTeamScore : public CountingTracker {
public:
    using CountingTracker::CountingTracker;

protected:
    int Grow(const BallData& ball) const override;
};
class TrackBoundaryScore : public CountingTracker {
public:
    using CountingTracker::CountingTracker;

protected:
    int Grow(const BallData& ball) const override;
};
class TrackDotBalls : public CountingTracker {
public:
    using CountingTracker::CountingTracker;

protected:
    int Grow(const BallData& ball) const override;
};
class TrackFours : public CountingTracker {
public:
    using CountingTracker::CountingTracker;

protected:
    int Grow(const BallData& ball) const override;
};
class TrackSixes : public CountingTracker {
public:
    using CountingTracker::CountingTracker;

protected:
    int Grow(const BallData& ball) const override;
};
class TrackBoundaries : public CountingTracker {
public:
    using CountingTracker::CountingTracker;

protected:
    int Grow(const BallData& ball) const override;
};
class TrackWickets : public CountingTracker {
public:
    using CountingTracker::CountingTracker;

protected:
    int Grow(const BallData& ball) const override;
};
// Legal balls bowled.
class TrackOvers : public CountingTracker {
public:
    using CountingTracker::CountingTracker;

protected:
    int Grow(const BallData& ball) const override;
};

// Runs off the bat of the challenge's own batsman, from his score in the starting situation;
// his dismissal on a ball he faces fails the task.
class TrackPlayerScore : public ChallengeTracker {
public:
    TrackPlayerScore(CricketChallenge* c, ChallengeTask* task, ChallengeTask::TrackerCallback cb);
    bool UpdateTracker(const BallData& ball) override;

private:
    int16_t playerId_ = -1;
};

class TeamScoreTask : public TaskOf<TrackTeamScore> {
public:
    TeamScoreTask(CricketChallenge* c, int v) : TaskOf(c, ChallengeTaskType::TeamScore, v) {}
};
class PlayerScoreTask : public TaskOf<TrackPlayerScore> {
public:
    PlayerScoreTask(CricketChallenge* c, int v) : TaskOf(c, ChallengeTaskType::PlayerScore, v) {}
};
class BoundaryScoreTask : public TaskOf<TrackBoundaryScore> {
public:
    BoundaryScoreTask(CricketChallenge* c, int v)
        : TaskOf(c, ChallengeTaskType::BoundaryScore, v) {}
};
class DotBallsTask : public TaskOf<TrackDotBalls> {
public:
    DotBallsTask(CricketChallenge* c, int v) : TaskOf(c, ChallengeTaskType::DotBall, v) {}
};
class HitFourTask : public TaskOf<TrackFours> {
public:
    HitFourTask(CricketChallenge* c, int v) : TaskOf(c, ChallengeTaskType::Four, v) {}
};
class HitSixTask : public TaskOf<TrackSixes> {
public:
    HitSixTask(CricketChallenge* c, int v) : TaskOf(c, ChallengeTaskType::Six, v) {}
};
class HitBoundaryTask : public TaskOf<TrackBoundaries> {
public:
    HitBoundaryTask(CricketChallenge* c, int v) : TaskOf(c, ChallengeTaskType::Boundary, v) {}
};
class TakeWicketTask : public TaskOf<TrackWickets> {
public:
    TakeWicketTask(CricketChallenge* c, int v) : TaskOf(c, ChallengeTaskType::Wicket, v) {}
};
// The condition gives overs; the task counts legal balls.
class OverLimitTask : public TaskOf<TrackOvers> {
public:
    OverLimitTask(CricketChallenge* c, int v) : TaskOf(c, ChallengeTaskType::Over, v) {
        targetValue *= 6;
    }
};

}  // namespace cricket::Challenges
