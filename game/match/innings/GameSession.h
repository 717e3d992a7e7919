#pragma once
// Common base of a team's innings and of a player's part in it: the role, its records and the
// overs.balls figures.
#include <memory>
#include <string>

#include "game/match/innings/BaseStats.h"

namespace cricket {

class SessionManager;

class GameSession {
public:
    explicit GameSession(SessionManager* manager) : manager(manager) {}
    virtual ~GameSession() = default;

    std::string sessionName;
    std::string teamShortName;
    SessionType activeSession = SessionType::None;
    int _prevOversCount = -1;
    std::shared_ptr<BattingStats> battingInfo;
    std::shared_ptr<BowlingStats> bowlingInfo;
    std::shared_ptr<BaseStats> commonStats;
    SessionManager* manager = nullptr;

    virtual void SetSessionAvailable(SessionType sessionType, bool isPlayerSession);
    virtual void StartSession(SessionType sessionType);
    virtual void EndSession(SessionType sessionType);

    bool IsSessionEnded(SessionType sessionType) const;
    void UpdateSession() {}
    float GetOversFaced() const;
    float GetOversBowled() const;
    int GetOversBowledInBalls() const;
    // True once each time the bowling record's completed-over count moves on.
    bool IsOverCompleted();

    // The two records as saved texts: both parsed before either is assigned, and an empty
    // text leaves its record as it is.
    struct SavedStats {
        std::string batting, bowling;
        BattingStats battingStats;
        BowlingStats bowlingStats;
        bool Parse(std::string* error);
    };
    // Copies the parsed records in; the bowling one also restarts the over check from its
    // restored count, so the next completed over is seen.
    void RestoreStats(const SavedStats& saved);
};

// overs.balls from a count of legal balls: 14 balls are 2.2.
float BallsToOvers(int balls);

}  // namespace cricket
