/*
 * Looks up values in a challenge's meta list, formats its starting situation for display and
 * decides when a task is met or broken. Trackers raise their counter elsewhere; SetStatus only
 * compares it with the task's target.
 */
#include "game/match/innings/CricketChallenge.h"

#include "engine/log/Debug.h"

namespace cricket {

using engine::Debug;

std::string MetaValueOf(const std::string& metaData, const std::string& key) {
    std::string value;
    size_t start = 0;
    while (start <= metaData.size()) {
        size_t end = metaData.find(',', start);
        if (end == std::string::npos) end = metaData.size();
        const std::string item = metaData.substr(start, end - start);
        // Matches part of an item, so key "over" also finds "overs=5". The scan goes on after a
        // match: "a=1,a=2" gives "2", and a later matching item without "=" empties the result.
        if (item.find(key) != std::string::npos) {
            const size_t eq = item.find('=');
            if (eq == std::string::npos) {
                value.clear();
            } else {
                const size_t next = item.find('=', eq + 1);
                value = item.substr(eq + 1,
                                    next == std::string::npos ? std::string::npos : next - eq - 1);
            }
        }
        start = end + 1;
    }
    return value;
}

std::string ChallengeBase::GetMetaValue(const std::string& key) const {
    if (MetaData.empty()) {
        Debug::LogError("Meta data not available");
        return {};
    }
    std::string value = MetaValueOf(MetaData, key);
    if (value.empty()) Debug::LogError("Unknown Symbol - " + key);
    return value;
}

namespace Challenges {

std::string MatchData::ToString() const {
    return "Team score: " + std::to_string(teamScore) +
           " | Player score: " + std::to_string(playerScore) +
           " | Runner score: " + std::to_string(runnerScore) +
           " | Wickets fallen: " + std::to_string(wicketsFallen) +
           " | Total overs: " + std::to_string(totalOvers) +
           " | Overs bowled: " + std::to_string(oversBowled);
}

}  // namespace Challenges

ChallengeTaskStatus ChallengeTracker::SetStatus(const BallData&) {
    // A decided status is not looked at again. With condition value 3 a counter of 3 means
    // Success; with -3 the same counter means Failed. A limit not yet reached stays Incomplete
    // here.
    if (status == ChallengeTaskStatus::Incomplete && challengeTask &&
        counter >= challengeTask->TargetValue())
        status = challengeTask->ShouldBeAchieved ? ChallengeTaskStatus::Success
                                                 : ChallengeTaskStatus::Failed;
    return status;
}

}  // namespace cricket
