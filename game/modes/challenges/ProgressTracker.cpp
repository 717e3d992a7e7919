/*
 * Decides after each scored ball, and again at the end of the innings, which objectives of a
 * challenge are won or lost. The constructor builds one tracker list per objective, parallel to
 * challengeStatus, and OnBallData feeds the ball to the trackers before it judges them. An
 * objective is judged only while it is in progress, so its result stands once reached. Objective 0
 * is the primary one: its result is the result of the challenge, while the others only add stars.
 */
#include "game/modes/challenges/ProgressTracker.h"

#include "engine/log/Debug.h"
#include "game/core/EventUtils.h"

namespace cricket::Challenges {

using engine::Debug;

ProgressTracker::ProgressTracker(std::shared_ptr<CricketChallenge> challenge,
                                 ChallengeCallback onChallenge, SubchallengeCallback onSubchallenge)
    : callbackChallengeComplete(std::move(onChallenge)),
      callbackSubchallengeComplete(std::move(onSubchallenge)),
      challenge_(std::move(challenge)) {
    CricketChallenge* c = challenge_.get();
    if (!c) return;
    // The trackers' own callback only logs; results are taken from their status after each ball.
    auto logOnly = [](ChallengeTracker&) { Debug::LogError("ProgressTracker - onTaskCompleted"); };
    for (const auto& sub : c->Subchallenges) {
        std::vector<std::shared_ptr<ChallengeTracker>> list;
        // A null objective still gets an empty list, which keeps index i the same here, in
        // challengeStatus and in Subchallenges.
        if (sub)
            for (const auto& task : sub->Tasks)
                if (task) list.push_back(task->CreateTracker(c, logOnly));
        Trackers->push_back(std::move(list));
    }
    challengeStatus.assign(Trackers->size(), ChallengeStatus::InProgress);
}

int ProgressTracker::Stars() const {
    int stars = 0;
    for (auto s : challengeStatus) stars += s == ChallengeStatus::Completed;
    return stars;
}

void ProgressTracker::OnBallData(const BallData& ball) {
    const size_t n = Trackers->size();
    std::vector<int> open(n, 0);
    std::vector<ChallengeTaskStatus> oversState(n, ChallengeTaskStatus::Incomplete);
    for (size_t i = 0; i < n; ++i) {
        bool changed = false;
        // Each tracker must see the ball, so the loop does not stop at the first change.
        // Objectives already settled go on counting too; only their judgement is skipped below.
        for (const auto& t : (*Trackers)[i])
            if (t->UpdateTracker(ball)) changed = true;
        if (changed) EventAsync(GameEvents::ChallengeEvents::ChallengeTrackerUpdated(Trackers));
        if (challengeStatus[i] != ChallengeStatus::InProgress) continue;
        for (const auto& t : (*Trackers)[i]) {
            const bool overs = t->challengeTask->TaskType == ChallengeTaskType::Over;
            // An over task never fails its objective here. Its status is kept in oversState and
            // weighed in the second loop, once the open tasks are counted.
            if (t->status == ChallengeTaskStatus::Failed && !overs) {
                challengeStatus[i] = ChallengeStatus::Failed;
                break;
            }
            if (t->status == ChallengeTaskStatus::Incomplete && t->challengeTask->ShouldBeAchieved)
                ++open[i];
            if (overs) oversState[i] = t->status;
        }
    }
    for (size_t i = 0; i < n; ++i) {
        if (challengeStatus[i] != ChallengeStatus::InProgress) continue;
        const auto star = static_cast<ChallengeStar>(static_cast<int>(i));
        // Completion is tested before the over limit, so a target reached on the very ball that
        // uses up the overs still wins.
        if (open[i] == 0) {
            challengeStatus[i] = ChallengeStatus::Completed;
            if (callbackSubchallengeComplete) callbackSubchallengeComplete(true, star);
        } else if (oversState[i] != ChallengeTaskStatus::Incomplete) {
            challengeStatus[i] = ChallengeStatus::Failed;
            if (callbackSubchallengeComplete) callbackSubchallengeComplete(false, star);
        }
    }
    // Once the primary objective is settled this reports after every further ball, with the stars
    // of that moment, so the receiver must expect repeated calls.
    if (n == 0 || !callbackChallengeComplete) return;
    if (challengeStatus[0] == ChallengeStatus::Completed)
        callbackChallengeComplete(true, Stars());
    else if (challengeStatus[0] == ChallengeStatus::Failed)
        callbackChallengeComplete(false, Stars());
}

void ProgressTracker::OnTeamSessionComplete(CricketChallenge* challenge) {
    // Also guards the access to entry 0 in CheckChallenges when there are no objectives.
    if (challengeStatus.empty() || challengeStatus[0] != ChallengeStatus::InProgress) return;
    CheckChallenges(challenge);
}

void ProgressTracker::CheckChallenges(CricketChallenge* challenge) {
    const bool bowling = challenge && challenge->Type == ChallengeType::Bowling;
    for (size_t i = 0; i < Trackers->size(); ++i) {
        if (challengeStatus[i] != ChallengeStatus::InProgress) continue;
        // Success is assumed and the first required task still incomplete turns it into failure.
        challengeStatus[i] = ChallengeStatus::Completed;
        for (const auto& t : (*Trackers)[i]) {
            if (t->status != ChallengeTaskStatus::Incomplete || !t->challengeTask->ShouldBeAchieved)
                continue;
            // A bowling side can end the innings before its overs are used up, so overs left over
            // do not count against it.
            if (bowling && t->challengeTask->TaskType == ChallengeTaskType::Over) continue;
            challengeStatus[i] = ChallengeStatus::Failed;
            break;
        }
    }
    if (callbackChallengeComplete)
        callbackChallengeComplete(challengeStatus[0] == ChallengeStatus::Completed, Stars());
}

}  // namespace cricket::Challenges
