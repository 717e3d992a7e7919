#pragma once
// The challenge record as the innings engine reads it: the two teams, the challenge's own
// batsman, the batting order and the situation the innings starts from.
#include <cstdint>
#include <vector>

#include "game/core/base/GameConsts.h"

namespace cricket::Challenges {

struct MatchData {
    int16_t teamScore = 0;
    int16_t wicketsFallen = 0;
    int16_t playerScore = 0;
    int16_t runnerScore = 0;
    int16_t totalOvers = 0;
    int16_t oversBowled = 0;
};

class CricketChallenge {
public:
    virtual ~CricketChallenge() = default;

    uint8_t TeamA = 0;
    uint8_t TeamB = 0;
    int16_t PlayerId = -1;
    std::vector<int16_t> BattingOrder;
    MatchData matchData;
    GameConsts::ChallengeType Type = GameConsts::ChallengeType::None;

    const MatchData& GetMatchData() const { return matchData; }
    bool IsBattingChallenge() const { return Type == GameConsts::ChallengeType::Batting; }
};

}  // namespace cricket::Challenges
