#pragma once
// One player's batting or bowling in one innings, and the records screens read.
#include <memory>
#include <string>
#include <vector>

#include "game/match/innings/GameSession.h"

namespace cricket {

// One scoring shot for the wagon wheel: the ball off the bat and what it scored.
struct BatsmanBallData {
    BallData::BatHitBallInfo BatHitBallInfo;
    BallData::ScoringData ScoringData;
};

namespace Sessions {

class PlayerSession : public GameSession {
public:
    PlayerSession(SessionManager* manager, int playerID);

    int playerID = 0;
    PlayerType playerType = PlayerType::None;
    std::shared_ptr<std::vector<BatsmanBallData>> batsmanBallDataList;

    void SetSessionAvailable(SessionType sessionType, bool isPlayerSession) override;
    bool IsBowler() const {
        return playerType == PlayerType::Bowler || playerType == PlayerType::AllRounder;
    }
    void EndPlayerSession(SessionType sessionType, bool raiseEvent);
    // A bowler's over end: available again below his quota, ended at it.
    void EndOver(bool isTeamSessionCompleted, bool isMaidenOver, bool raiseEvents);
    void AddBatsmanBallData(const BallData* ballData);

    std::string ToJson() const;
    std::string SerializeData() const { return ToJson(); }
    bool DeserializeData(const std::string& text, std::string* error = nullptr);
};

}  // namespace Sessions

class BatsmanInfo {
public:
    int playerID = 0;
    std::shared_ptr<BattingStats> battingInfo;
    PlayerDataPtr playerData;

    // Runs first, then strike rate (not-a-number lowest); negative, zero or positive.
    int CompareTo(const BatsmanInfo& other) const;
};

class BowlerInfo {
public:
    int playerID = 0;
    std::shared_ptr<BowlingStats> bowlingInfo;
    PlayerDataPtr playerData;

    // Wickets first, then the whole-number economy.
    int CompareTo(const BowlerInfo& other) const;
};

}  // namespace cricket
