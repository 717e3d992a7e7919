/*
 * Keeps the role and status shared by a team's innings and a single player's part in it.
 * commonStats points at the batting or bowling record of the role made available, so StartSession
 * and EndSession can change the status without knowing which it is. They do nothing to the status
 * until SetSessionAvailable has picked a record. The overs figures are worked out from the ball
 * counts on each call.
 */
#include "game/match/innings/GameSession.h"

namespace cricket {

float BallsToOvers(int balls) {
    // The digit after the point counts balls from 0 to 5 and is no decimal fraction, so two of
    // these figures can't be added or subtracted as overs.
    return static_cast<float>(balls % 6) * 0.1f + static_cast<float>(balls / 6);
}

bool GameSession::SavedStats::Parse(std::string* error) {
    if (!batting.empty() && !battingStats.FromJson(batting, error)) return false;
    return bowling.empty() || bowlingStats.FromJson(bowling, error);
}

void GameSession::RestoreStats(const SavedStats& saved) {
    if (!saved.batting.empty()) {
        // An existing record is assigned into and not replaced, so commonStats and other holders
        // of the pointer see the restored values.
        if (!battingInfo) battingInfo = std::make_shared<BattingStats>();
        *battingInfo = saved.battingStats;
    }
    if (!saved.bowling.empty()) {
        if (!bowlingInfo) bowlingInfo = std::make_shared<BowlingStats>();
        *bowlingInfo = saved.bowlingStats;
        _prevOversCount = bowlingInfo->oversBowled;
    }
}

void GameSession::SetSessionAvailable(SessionType sessionType, bool isPlayerSession) {
    if (sessionType == SessionType::Bowling) {
        // A team keeps its batting record when it goes on to bowl; a player's is dropped.
        if (isPlayerSession) battingInfo.reset();
        if (!bowlingInfo) bowlingInfo = std::make_shared<BowlingStats>();
        commonStats = bowlingInfo;
    } else if (sessionType == SessionType::Batting) {
        bowlingInfo.reset();
        if (!battingInfo) battingInfo = std::make_shared<BattingStats>();
        commonStats = battingInfo;
    } else {
        return;
    }
    commonStats->sessionStatus = SessionStatus::Available;
}

void GameSession::StartSession(SessionType sessionType) {
    if (commonStats) commonStats->sessionStatus = SessionStatus::Active;
    activeSession = sessionType;
}

void GameSession::EndSession(SessionType) {
    if (commonStats) commonStats->sessionStatus = SessionStatus::InActive;
    activeSession = SessionType::None;
}

bool GameSession::IsSessionEnded(SessionType) const {
    return commonStats && commonStats->sessionStatus == SessionStatus::InActive;
}

float GameSession::GetOversFaced() const {
    return battingInfo ? BallsToOvers(battingInfo->ballsFaced) : 0.0f;
}

float GameSession::GetOversBowled() const {
    if (!bowlingInfo) return 0.0f;
    return static_cast<float>(bowlingInfo->noOfBallsBowledInCurrentOver) * 0.1f +
           static_cast<float>(bowlingInfo->oversBowled);
}

int GameSession::GetOversBowledInBalls() const {
    if (!bowlingInfo) return 0;
    return bowlingInfo->oversBowled * 6 + bowlingInfo->noOfBallsBowledInCurrentOver;
}

bool GameSession::IsOverCompleted() {
    if (!bowlingInfo) return false;
    int count = bowlingInfo->oversBowled;
    // -1 means no count has been seen, so the first call takes its baseline here and answers
    // false. From a baseline of 3, a count of 4 gives true once and then false.
    if (_prevOversCount == -1) _prevOversCount = count;
    if (count == _prevOversCount) return false;
    _prevOversCount = count;
    return true;
}

}  // namespace cricket
