#pragma once
// The record of one delivery, the compact per-over copy the innings keeps, and the bowling
// parameters kept for the replay.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/Math.h"
#include "game/base/GameConsts.h"
#include "game/simulation/replay/MatchRecorder.h"  // BallProperties

namespace cricket {

class BallData {
public:
    class BowlingData {
    public:
        int32_t bowlerId = 0;
        bool isKeeperCaught = false;

        void Reset() { isKeeperCaught = false; }
        std::string ToString() const;
    };

    class BattingData {
    public:
        int32_t batsmanID = 0;

        void Reset() {}
        std::string ToString() const;
    };

    struct ScoringData {
        int16_t playerScored = 0;
        int16_t extrasScored = 0;
        ByesType byesType = ByesType::None;

        int TotalScore() const { return playerScored + extrasScored; }
        std::string ToString() const;
    };

    class WicketData {
    public:
        int32_t batsmanID = 0;
        int32_t caughtByID = 0;
        WicketType wicketType = WicketType::None;

        void Reset();
        std::string ToString() const;
    };

    struct ReleaseBallInfo {
        engine::Vector3 initialPosition{0, 0, 0};
        engine::Vector3 velocity{0, 0, 0};
        engine::Vector3 swing{0, 0, 0};

        std::string ToString() const;
    };

    struct BatHitBallInfo {
        engine::Vector3 initialPosition{0, 0, 0};
        engine::Vector3 velocity{0, 0, 0};
    };

    // Wicket ids are 0 until the first Reset.
    BallData() = default;

    BowlingData bowlingInfo;
    BattingData battingInfo;
    ScoringData scoreInfo;
    WicketData wicketInfo;
    ReleaseBallInfo releaseBallInfo;
    BatHitBallInfo batHitBallInfo;
    BallType ballType = BallType::Valid;

    // Clears the outcome of the delivery; bowler, striker, release and bat-hit values stay.
    void Reset();
    void SetBallData(int32_t bowlerID, BallType type, bool isKeeperCaught);
    // The shot's start point, force and time are accepted and not kept.
    void SetBattingData(int32_t batsmanID, const engine::Vector3& startPoint,
                        const engine::Vector3& forceFromBat, float shotTime);
    void SetScoreInfo(int playerScore, int extraScore, ByesType byesType);
    // A wicket with batsmanID -1 dismisses the striker.
    void SetWicketsInfo(WicketType wicketType, int32_t batsmanID, int32_t caughtByID);

    std::string ToString() const;
};

class MiniBallData {
public:
    BallData::ScoringData scoreInfo;
    BallData::WicketData wicketInfo;
    BallData::ReleaseBallInfo releaseBallInfo;

    std::string ToString() const;
};

std::string VectorText(const engine::Vector3& v);

// The byes or leg byes of a delivery: every extra of a legal ball, none of a wide (its runs are
// all wides), those of a no-ball beyond its own run.
int ByeRuns(const BallData& ball);

}  // namespace cricket
