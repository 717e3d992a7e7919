#pragma once
// The score the computer's batting aims for and the rate it still needs, ball by ball. The
// target is the user's own last run rate as a batsman (kept between matches) times the overs
// of the computer's innings; the user's consecutive wins are counted beside it.
#include <functional>
#include <memory>

#include "game/base/EventSubscriptions.h"
#include "game/events/InMatchEvents.h"

namespace cricket {

class BallData;
class TeamSessionInfo;
class GameCompletedBase;
class SocialUserDetails;
namespace GameLogic {
class MatchData;
}

// Readers of the match engine's records, installed by the module that owns them.
struct AdaptiveAIReaders {
    std::function<float(const GameLogic::MatchData&)> totalOvers;
    // The batting side's runs and the legal balls bowled so far (a resumed innings has some).
    std::function<int(const GameLogic::MatchData&)> battingScore;
    std::function<int(const GameLogic::MatchData&)> ballsBowled;
    // Runs of the delivery (off the bat and extras) and whether it was a legal ball.
    std::function<void(const BallData&, int& runs, bool& legal)> ballRuns;
    std::function<int(const TeamSessionInfo&)> totalRuns;
    std::function<bool(const GameCompletedBase&)> userWon;
    // The opponent's level in the signed-in player's online record (online module).
    std::function<int(const SocialUserDetails&)> opponentLevel;
};

class AdaptiveAI {
public:
    static constexpr const char* PP_RECORDED_RUNRATE = "RecordedRunrate";
    static constexpr const char* PP_WIN_STREAK = "WinStreak";
    // A streak stops counting one short of the 32-bit limit, which a load refuses.
    static constexpr int kMaxWinStreak = 2147483646;

    AdaptiveAI();
    ~AdaptiveAI();
    AdaptiveAI(const AdaptiveAI&) = delete;
    AdaptiveAI& operator=(const AdaptiveAI&) = delete;

    static AdaptiveAIReaders& Readers();

    void Initialize();
    float GetRequiredRunrate() const { return requiredRunrate; }
    static float GetLevelBasedRunRate(int level);

    void OnMatchData(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e);
    void OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnMatchCompleted(GameEvents::InGameEvents::MatchCompletedEvent& e);
    void OnTeamSessionComplete(GameEvents::InGameEvents::OnTeamSessionComplete& e);
    void OnBallCompleted(GameEvents::InGameEvents::BallCompleted& e);

    float predictedRunrate = 6;
    bool isUserbatting = false;
    int previousSessionOvers = 0;
    float recordedRunrate = 6;
    int winStreak = 0;
    int ai_Score = 0;
    int remaingBalls = 0;
    int target = 0;
    // The rate a session starts from, before its first ball is in.
    static constexpr float kStartRequiredRunrate = 1.6f;
    float requiredRunrate = kStartRequiredRunrate;

private:
    EventSubscriptions subscriptions_;
};

}  // namespace cricket
