#pragma once
// Types of the test match: days, breaks, innings ends and the record of one completed innings.
#include <cstdint>
#include <string>
#include <vector>

namespace cricket {

// Named in the event vocabulary before this header; TestMatchData gives them their own names.
enum class TestMatchDayType : int { Day1 = 0, Day2 = 1, Day3 = 2, Day4 = 3, Day5 = 4 };
enum class TestMatchInningsBreakType : int {
    None = 0,
    LunchBreak = 1,
    TeaBreak = 2,
    StumpsCallOff = 3
};
class TestMatchInningsData;

namespace GameLogic::TestMatchData {

enum class SaveDataType : int { TestMatchManager = 0, SessionManager = 1 };
enum class TestMatchModeType : int { None = 0, Classic = 1, Pro = 2 };
using DayType = cricket::TestMatchDayType;
using InningsBreakType = cricket::TestMatchInningsBreakType;
enum class InningsEndType : int { AllOut = 0, Declared = 1, RainStopped = 2 };
enum class WinningCondition : int { NONE = 0, WON = 1, LOST = 2, DRAW = 3 };

struct FollowOnRunsDiff {
    int8_t oversCount = 0;
    int32_t minDiffInRuns = 0;
};

struct BatsmanInfoStruct {
    int32_t playerID = 0;
    int16_t score = 0;
    bool isNotOut = false;
};

struct BowlerInfoStruct {
    int32_t playerID = 0;
    int16_t runsGiven = 0;
    uint8_t wicketsTaken = 0;
};

}  // namespace GameLogic::TestMatchData

class TestMatchInningsData {
public:
    using InningsEndType = GameLogic::TestMatchData::InningsEndType;
    using BatsmanInfoStruct = GameLogic::TestMatchData::BatsmanInfoStruct;
    using BowlerInfoStruct = GameLogic::TestMatchData::BowlerInfoStruct;

    uint8_t inningsCount = 0;  // 0-based innings number
    uint8_t battingTeamIndex = 0;
    int16_t score = 0;
    uint8_t wickets = 0;
    float oversPlayed = 0;  // overs.balls
    InningsEndType inningsEndType = InningsEndType::AllOut;
    bool isFollowOn = false;
    std::vector<BatsmanInfoStruct> topBatsmansInfo;
    std::vector<BowlerInfoStruct> topBowlersInfo;

    std::string ToJson() const;
    std::string SerializeData() const { return ToJson(); }
    // False (nothing read) for an empty or unreadable text.
    bool FromJson(const std::string& text);
    bool DeserializeData(const std::string& text) { return FromJson(text); }
};

namespace GameLogic::TestMatchData {
using TestMatchInningsData = cricket::TestMatchInningsData;
}  // namespace GameLogic::TestMatchData

}  // namespace cricket
