/*
 * Turns condition text into tasks and counts scored balls towards them. CreateChallengeTasks picks
 * a task class for each item, and each task later builds the tracker that belongs to it. For the
 * plain counts, CountingTracker adds what the tracker's Grow returns and then has SetStatus judge
 * the new counter; the batsman's score has an update of its own because a dismissal can fail it.
 * ParseMatchData reads the starting situation by the same item scheme, and its player score is
 * where that batsman's count begins.
 */
#include "game/modes/challenges/ChallengeTasks.h"

#include <charconv>
#include <limits>
#include <optional>

#include "engine/log/Debug.h"
#include "game/core/Utils.h"
#include "game/match/rules/BallData.h"

namespace cricket::Challenges {

using engine::Debug;

namespace {

// The 16-bit value after the item's first "="; nothing (with a log line) when there is none.
std::optional<int> ItemValue(const std::string& item) {
    // The text after "=" must be a number from end to end and fit 16 bits: "TS=30" gives 30, while
    // "TS=30x" and "TS=40000" are logged and give nothing.
    const size_t eq = item.find('=');
    if (eq != std::string::npos) {
        const std::string text = item.substr(eq + 1);
        int v = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (ec == std::errc() && end == text.data() + text.size() && !text.empty() &&
            v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max())
            return v;
    }
    Debug::LogError("ChallengeManager - bad condition value, item skipped - " + item);
    return std::nullopt;
}

}  // namespace

std::vector<std::shared_ptr<ChallengeTask>> CreateChallengeTasks(CricketChallenge* challenge,
                                                                 const std::string& conditions) {
    Debug::LogError("ChallengeManager - CreateChallengeTasks");
    std::vector<std::shared_ptr<ChallengeTask>> tasks;
    if (conditions.empty()) return tasks;
    using Make = std::shared_ptr<ChallengeTask> (*)(CricketChallenge*, int);
    // The lambdas capture nothing and so convert to plain function pointers, which lets one static
    // table serve every challenge; the challenge is passed in at the call.
    static const std::pair<const char*, Make> kCodes[] = {
        {"TS",
         [](CricketChallenge* c, int v) -> std::shared_ptr<ChallengeTask> {
             return std::make_shared<TeamScoreTask>(c, v);
         }},
        {"PS",
         [](CricketChallenge* c, int v) -> std::shared_ptr<ChallengeTask> {
             return std::make_shared<PlayerScoreTask>(c, v);
         }},
        {"BS",
         [](CricketChallenge* c, int v) -> std::shared_ptr<ChallengeTask> {
             return std::make_shared<BoundaryScoreTask>(c, v);
         }},
        {"DB",
         [](CricketChallenge* c, int v) -> std::shared_ptr<ChallengeTask> {
             return std::make_shared<DotBallsTask>(c, v);
         }},
        {"FR",
         [](CricketChallenge* c, int v) -> std::shared_ptr<ChallengeTask> {
             return std::make_shared<HitFourTask>(c, v);
         }},
        {"SX",
         [](CricketChallenge* c, int v) -> std::shared_ptr<ChallengeTask> {
             return std::make_shared<HitSixTask>(c, v);
         }},
        {"BD",
         [](CricketChallenge* c, int v) -> std::shared_ptr<ChallengeTask> {
             return std::make_shared<HitBoundaryTask>(c, v);
         }},
        {"WK",
         [](CricketChallenge* c, int v) -> std::shared_ptr<ChallengeTask> {
             return std::make_shared<TakeWicketTask>(c, v);
         }},
        {"OL",
         [](CricketChallenge* c, int v) -> std::shared_ptr<ChallengeTask> {
             return std::make_shared<OverLimitTask>(c, v);
         }},
    };
    for (const auto& item : Utils::Split(conditions, ',')) {
        for (const auto& [code, make] : kCodes) {
            if (item.find(code) == std::string::npos) continue;
            // A bad value drops the item for good: the break below runs either way, so no later
            // code is tried on it.
            if (auto v = ItemValue(item)) tasks.push_back(make(challenge, *v));
            break;
        }
    }
    return tasks;
}

MatchData ParseMatchData(const std::string& text) {
    MatchData m;
    // Each code maps to a pointer to the member it fills, so "TS=20,WK=2" sets teamScore to 20 and
    // wicketsFallen to 2. When a code is repeated, the last valid value stays.
    static const std::pair<const char*, int16_t MatchData::*> kCodes[] = {
        {"TS", &MatchData::teamScore},   {"WK", &MatchData::wicketsFallen},
        {"TO", &MatchData::totalOvers},  {"OB", &MatchData::oversBowled},
        {"PS", &MatchData::playerScore}, {"RS", &MatchData::runnerScore},
    };
    for (const auto& item : Utils::Split(text, ',')) {
        bool known = false;
        for (const auto& [code, field] : kCodes) {
            if (item.find(code) == std::string::npos) continue;
            known = true;
            // ItemValue has already checked the 16-bit range, so the cast loses nothing. A bad
            // value leaves the field as it was, yet the code still counts as known, which avoids a
            // second log line.
            if (auto v = ItemValue(item)) m.*field = static_cast<int16_t>(*v);
            break;
        }
        if (!known) Debug::LogError("Unknown Symbol - " + item);
    }
    return m;
}

// Returns true only when the counter moved, which ProgressTracker uses to decide whether to
// announce a change. The status is judged only on such balls.
bool CountingTracker::UpdateTracker(const BallData& ball) {
    const int by = Grow(ball);
    if (by <= 0) return false;
    counter += by;
    SetStatus(ball);
    return true;
}

int TrackTeamScore::Grow(const BallData& b) const {
    return b.scoreInfo.TotalScore() > 0 ? b.scoreInfo.TotalScore() : 0;
}
int TrackBoundaryScore::Grow(const BallData& b) const {
    // Adds the runs themselves, not one for each boundary: a four and a six make 10.
    // TrackBoundaries makes 2 of the same balls.
    return b.scoreInfo.playerScored >= 4 ? b.scoreInfo.playerScored : 0;
}
// The comparison converts to 1 or 0. It looks at the total, so a ball with no runs off the bat is
// no dot ball if its total is above zero.
int TrackDotBalls::Grow(const BallData& b) const { return b.scoreInfo.TotalScore() == 0; }
int TrackFours::Grow(const BallData& b) const { return b.scoreInfo.playerScored == 4; }
int TrackSixes::Grow(const BallData& b) const { return b.scoreInfo.playerScored == 6; }
int TrackBoundaries::Grow(const BallData& b) const { return b.scoreInfo.playerScored >= 4; }
int TrackWickets::Grow(const BallData& b) const {
    return b.wicketInfo.wicketType != WicketType::None;
}
// Balls of another type do not use up the limit. OverLimitTask turns overs into the same unit, so
// "OL=3" is measured against 18 of these.
int TrackOvers::Grow(const BallData& b) const { return b.ballType == BallType::Valid; }

TrackPlayerScore::TrackPlayerScore(CricketChallenge* c, ChallengeTask* task,
                                   ChallengeTask::TrackerCallback cb)
    : ChallengeTracker(task, std::move(cb)) {
    // matchData must be filled before the tracker is made, since the score is taken once, here:
    // from 20, a four brings the counter to 24.
    if (c) {
        playerId_ = c->PlayerId;
        counter = c->matchData.playerScore;
    }
}

bool TrackPlayerScore::UpdateTracker(const BallData& ball) {
    if (ball.battingInfo.batsmanID != playerId_) return false;
    // Dismissal is tested before runs, so runs on that ball are not added. The false result only
    // means that the counter stood still; ProgressTracker reads the status separately and still
    // sees the failure.
    if (ball.wicketInfo.batsmanID == playerId_) {
        status = ChallengeTaskStatus::Failed;
        return false;
    }
    if (ball.scoreInfo.playerScored <= 0) return false;
    counter += ball.scoreInfo.playerScored;
    SetStatus(ball);
    return true;
}

}  // namespace cricket::Challenges
