// Simulated deliveries of the innings engine: auto sessions and challenge starts.
#include <algorithm>

#include "engine/log/Debug.h"
#include "game/match/innings/SessionManager.h"

namespace cricket {

using engine::Debug;
using Sessions::SessionCompleteType;

namespace {
// Largest first: MinimumBallsRequiredToScore and GetScoreOnBall both rely on this order, and the
// final 1 lets any positive total come out exactly.
constexpr int kPlanValues[] = {6, 4, 2, 1};
}

void SessionManager::StartAutoSession(float delayPerBallData) {
    Debug::Log("SessionManager - startAutoProgressSessionComplete");
    DelayPerBallData = delayPerBallData;
    if (!isAutoSessionInProgress) CalculateAutoSessionProgress();
}

// Sets the wicket spacing from the whole overs left and the wickets in hand. With 20 overs, 30
// balls bowled and 4 wickets down, 15 overs over 6 wickets give 2; in a test match 15 * 4 / 6
// gives 10.
void SessionManager::CalculateAutoSessionProgress() {
    isAutoSessionInProgress = true;
    int V = 0;
    if (_currentBowlingTeamSession)
        V = (numberOfOversInMatch * 6 - _currentBowlingTeamSession->GetOversBowledInBalls()) / 6;
    int L = _currentBattingTeamSession ? 10 - _currentBattingTeamSession->wicketsFallen : 10;
    numOversPerWicket = 1;
    if (L != 0) {
        if (isTestMatch) {
            int x = V * 4 / L;
            numOversPerWicket = x > 2 ? x : 2;
        } else {
            int x = V / L;
            numOversPerWicket = x > 1 ? x : 1;
        }
    }
    StartRoutine();
}

void SessionManager::StartRoutine() {
    engine::RoutineScheduler::Instance().Start(CompleteSessionByAutoProgress(), this);
}

// Bowls at most one delivery per start, as it holds no loop. Once any innings has a completion
// type it clears the running flag instead, so a later StartAutoSession can plan afresh.
engine::Routine SessionManager::CompleteSessionByAutoProgress() {
    co_await engine::WaitForEndOfFrame{};
    bool ended = false;
    for (const auto& s : sessions)
        if (s && s->sessionCompleteType != SessionCompleteType::NONE) ended = true;
    if (ended) {
        isAutoSessionInProgress = false;
        RaiseQueued(std::make_shared<OnAutoSessionCompleted>());
        co_return;
    }
    co_await engine::WaitForSeconds(DelayPerBallData);
    ++ballFacedFromLastWicket;
    int gap = numOversPerWicket * (isTestMatch ? 3 : 6);
    bool wicket = false;
    if (ballFacedFromLastWicket >= gap) {
        wicket = true;
        ballFacedFromLastWicket = 0;
    }
    RaiseQueued(std::make_shared<BallCompleted>(GetFakeBallData(wicket)));
}

// The batsman out is the striker for every wicket type, run outs included.
std::shared_ptr<BallData> SessionManager::GetFakeBallData(bool isWicket) {
    auto ball = std::make_shared<BallData>();
    ball->Reset();
    ball->SetBallData(activeBowlerID(), BallType::Valid, false);
    ball->SetBattingData(activeBatsmanID(), engine::Vector3(0.0f), engine::Vector3(0.0f), 0.0f);
    if (!isWicket) {
        ball->SetScoreInfo(GetRandomScore(), 0, ByesType::None);
        return ball;
    }
    ball->SetScoreInfo(0, 0, ByesType::None);
    int catcher = -1;
    WicketType type = GetWicketType(catcher);
    ball->SetWicketsInfo(type, activeBatsmanID(), catcher);
    return ball;
}

int SessionManager::GetRandomScore() {
    float chance = isTestMatch ? 0.05f : 0.4f;
    if (Random01() < chance) return RandomRange(0, 2) == 0 ? 4 : 6;
    // Gives 0 to 3: RandomRange has to exclude its upper bound, as the array indexing in
    // GetWicketType also requires.
    return RandomRange(0, 4);
}

WicketType SessionManager::GetWicketType(int& caughtById) {
    caughtById = -1;
    // The limits are cumulative: 0.2 each for LBW and caught, 0.4 for bowled and the last 0.2 for
    // run out, so 0.5 gives Bowled. Outside a catch caughtById stays -1.
    float r = Random01();
    if (r < 0.2f) return WicketType::LBW;
    if (r < 0.4f) {
        auto bowling = _currentBowlingTeamSession;
        if (bowling && !bowling->playerIDs.empty())
            caughtById = bowling->playerIDs[static_cast<size_t>(
                RandomRange(0, static_cast<int>(bowling->playerIDs.size())))];
        return WicketType::Caught;
    }
    if (r < 0.8f) return WicketType::Bowled;
    return WicketType::Runout;
}

// 17 takes two sixes, a four and a single: 4 strokes. Zero or less takes none.
int SessionManager::MinimumBallsRequiredToScore(int score) {
    int strokes = 0;
    for (int v : kPlanValues) {
        if (score <= 0) break;
        strokes += score / v;
        score %= v;
    }
    return strokes;
}

int16_t SessionManager::GetScoreOnBall(int ballsForRuns, int scoreToBeHit) {
    // The last ball takes the whole remainder up to 6, so a 3 or 5 can be finished. For example 12
    // in 3 balls, after a single, leaves 11 in 2, played as a 6 and then a 5.
    if (scoreToBeHit == 0 || (ballsForRuns == 1 && scoreToBeHit <= 6))
        return static_cast<int16_t>(scoreToBeHit);
    size_t first = 0;
    if (scoreToBeHit > 0)
        while (first < 3 && kPlanValues[first] > scoreToBeHit) ++first;
    int a = kPlanValues[first];
    // With a ball to spare, chance picks a dot, a single or any stroke that fits the runs left;
    // otherwise the largest fitting stroke is played.
    if (MinimumBallsRequiredToScore(scoreToBeHit) < ballsForRuns) {
        float r = Random01();
        if (r > 0.6f) return 0;
        if (r > 0.4f) return 1;
        int pick = RandomRange(static_cast<int>(first), 4);
        return static_cast<int16_t>(kPlanValues[pick]);
    }
    return static_cast<int16_t>(a);
}

std::shared_ptr<BallData> SessionManager::CreateBallData(int ballsToBeFaced, int scoreToBeHit, int,
                                                         bool canBeAWicket) {
    auto ball = std::make_shared<BallData>();
    ball->Reset();
    ball->SetBallData(activeBowlerID(), BallType::Valid, false);
    ball->SetBattingData(activeBatsmanID(), engine::Vector3(0.0f), engine::Vector3(0.0f), 0.0f);
    // A batsman who is to be dismissed keeps his last ball for the wicket, so his runs are spread
    // over one ball fewer.
    ball->SetScoreInfo(GetScoreOnBall(ballsToBeFaced - (canBeAWicket ? 1 : 0), scoreToBeHit), 0,
                       ByesType::None);
    if (ballsToBeFaced == 1 && canBeAWicket) {
        int catcher = -1;
        WicketType type = GetWicketType(catcher);
        ball->SetWicketsInfo(type, activeBatsmanID(), catcher);
    }
    return ball;
}

// Replays a planned innings through the normal scoring calls. Every rejection comes before the
// first delivery, so a refused challenge leaves the innings unplayed.
void SessionManager::SetChallengeInitialState(const Challenges::CricketChallenge& challenge) {
    auto batting = _currentBattingTeamSession;
    if (!batting) return;
    const auto& md = challenge.GetMatchData();
    const int T = md.teamScore, W = md.wicketsFallen, P = md.playerScore, R = md.runnerScore;
    const int B = md.oversBowled * 6;
    if (W < 0 || W > 9 || B < MinimumBallsRequiredToScore(T) + W) {
        Debug::LogError("Not enough balls to score");
        return;
    }
    struct Plan {
        int id;
        int runs;
        int balls;
        bool dismissed;
    };
    std::vector<Plan> plan;
    const auto& ids = batting->playerIDs;
    if (ids.size() < static_cast<size_t>(W + 2)) {
        Debug::LogError("Not enough balls to score");
        return;
    }
    for (int i = 0; i < W; ++i) plan.push_back({ids[static_cast<size_t>(i)], 0, 0, true});
    plan.push_back({ids[static_cast<size_t>(W)], P, MinimumBallsRequiredToScore(P), false});
    plan.push_back({ids[static_cast<size_t>(W + 1)], R, MinimumBallsRequiredToScore(R), false});
    if (W >= 1) {
        int rest = T - P - R;
        std::vector<int> stars;
        int S = 0;
        for (int i = 0; i < W; ++i) {
            auto data = GetPlayerData(plan[static_cast<size_t>(i)].id);
            int s = data ? data->GetBattingStarRatting() : 0;
            stars.push_back(s);
            S += s;
        }
        // Runs of the dismissed batsmen follow their stars: 50 runs over stars 3, 2 and 1 give q =
        // 8 and remainder 2, hence 26, 16 and 8. When all stars are 0 the runs are split evenly,
        // the first batsman taking what is left over.
        int q = S == 0 ? 0 : rest / S;
        int remainder = rest - q * S;
        for (int i = 0; i < W; ++i) {
            auto& p = plan[static_cast<size_t>(i)];
            p.runs = q * stars[static_cast<size_t>(i)] + remainder / W;
            if (i == 0) p.runs += remainder % W;
            p.balls = MinimumBallsRequiredToScore(p.runs) + 1;
        }
    }
    int planned = 0;
    for (const auto& p : plan) planned += p.balls;
    // Checked again because the split can cost more strokes than the whole: 6 is one stroke, but 3
    // and 3 take four.
    if (planned > B) {
        Debug::LogError("Not enough balls to score");
        return;
    }
    // Unused balls are shared out so that the plan fills B exactly; 11 spare over 5 batsmen is 2
    // each and one more for the first.
    int spare = B - planned;
    int n = static_cast<int>(plan.size());
    for (int i = 0; i < n; ++i)
        plan[static_cast<size_t>(i)].balls += spare / n + (i < spare % n ? 1 : 0);

    int delivery = 0;
    for (auto& p : plan) {
        // CreateBallData credits the ball to activeBatsmanID(), so the batsman of this plan entry
        // must be on strike before his first ball.
        if (p.id == batting->runnerBatsmanID) swapBatsmen();
        int runsLeft = p.runs;
        for (int left = p.balls; left >= 1; --left) {
            auto ball = CreateBallData(left, runsLeft, 0, p.dismissed);
            ++delivery;
            onBallCompleted(ball);
            onProcessBallData(false);
            bool overEnd = delivery % 6 == 0;
            bool odd = ball->scoreInfo.playerScored % 2 != 0;
            // An odd score and an over's end cancel out: a single off the sixth ball makes no swap
            // here.
            if (overEnd != odd) swapBatsmen();
            runsLeft -= ball->scoreInfo.playerScored;
        }
    }
    if (challenge.PlayerId >= 1 && challenge.PlayerId == batting->runnerBatsmanID) swapBatsmen();
}

}  // namespace cricket
