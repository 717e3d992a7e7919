#pragma once
// The trackers of every objective of the running challenge, deciding after each scored ball
// and at the end of the innings which objectives are won or lost.
#include <functional>
#include <memory>
#include <vector>

#include "game/base/GameConsts.h"
#include "game/events/ChallengeEvents.h"
#include "game/match/innings/CricketChallenge.h"

namespace cricket::Challenges {

class ProgressTracker {
public:
    using TrackerLists = GameEvents::ChallengeEvents::TrackerLists;
    using ChallengeCallback = std::function<void(bool success, int stars)>;
    using SubchallengeCallback = std::function<void(bool success, ChallengeStar star)>;

    // Keeps the challenge alive: the trackers count its tasks.
    ProgressTracker(std::shared_ptr<CricketChallenge> challenge, ChallengeCallback onChallenge,
                    SubchallengeCallback onSubchallenge);

    // Counts a scored ball and decides what it settles.
    void OnBallData(const BallData& ball);
    // The end of the innings: decides the objectives still open while the primary one is.
    void OnTeamSessionComplete(CricketChallenge* challenge);
    std::shared_ptr<TrackerLists> GetChallengeTrackers() const { return Trackers; }
    int Stars() const;

    // Entry i: the trackers of objective i (the challenge's Subchallenges order).
    std::shared_ptr<TrackerLists> Trackers = std::make_shared<TrackerLists>();
    std::vector<ChallengeStatus> challengeStatus;
    ChallengeCallback callbackChallengeComplete;
    SubchallengeCallback callbackSubchallengeComplete;

private:
    void CheckChallenges(CricketChallenge* challenge);
    std::shared_ptr<CricketChallenge> challenge_;
};

}  // namespace cricket::Challenges
