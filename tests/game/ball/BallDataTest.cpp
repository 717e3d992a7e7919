/*
 * Checks the record of one delivery: what Reset clears and what it leaves, who is named as
 * dismissed, how runs and extras add up, and the exact text of both printed forms. Each test
 * builds its own record, so none depends on another. Several call Reset first, because a newly
 * built record does not yet hold the "nobody" value -1.
 */
#include <gtest/gtest.h>

#include "game/match/rules/BallData.h"

namespace cricket {
namespace {

TEST(BallDataTest, WicketIdsAreZeroUntilFirstResetThenMinusOne) {
    BallData d;
    EXPECT_EQ(d.wicketInfo.batsmanID, 0);
    EXPECT_EQ(d.wicketInfo.caughtByID, 0);
    EXPECT_EQ(d.ballType, BallType::Valid);
    // Until this call both IDs are 0, so code that takes -1 for "nobody" would read a fresh record
    // as naming player 0.
    d.Reset();
    EXPECT_EQ(d.wicketInfo.batsmanID, -1);
    EXPECT_EQ(d.wicketInfo.caughtByID, -1);
    EXPECT_EQ(d.wicketInfo.wicketType, WicketType::None);
}

TEST(BallDataTest, ResetClearsOutcomeAndKeepsPlayersAndBallState) {
    BallData d;
    // Fields are moved off their defaults first, so the checks after Reset show real clearing.
    d.SetBallData(11, BallType::Wide, true);
    d.SetBattingData(22, {1, 2, 3}, {4, 5, 6}, 0.7f);
    d.SetScoreInfo(4, 1, ByesType::LegBye);
    d.SetWicketsInfo(WicketType::Caught, -1, 7);
    d.releaseBallInfo.velocity = {0, 1, 20};
    d.batHitBallInfo.velocity = {3, 4, -5};

    d.Reset();
    EXPECT_EQ(d.bowlingInfo.bowlerId, 11);
    EXPECT_EQ(d.battingInfo.batsmanID, 22);
    EXPECT_FALSE(d.bowlingInfo.isKeeperCaught);
    EXPECT_EQ(d.scoreInfo.TotalScore(), 0);
    EXPECT_EQ(d.scoreInfo.byesType, ByesType::None);
    EXPECT_EQ(d.ballType, BallType::Valid);
    EXPECT_EQ(d.wicketInfo.wicketType, WicketType::None);
    EXPECT_EQ(d.releaseBallInfo.velocity, engine::Vector3(0, 1, 20));
    EXPECT_EQ(d.batHitBallInfo.velocity, engine::Vector3(3, 4, -5));
}

TEST(BallDataTest, SetWicketsInfoTakesStrikerWhenNoBatsmanGiven) {
    struct Case {
        WicketType type;
        int32_t batsman;
        int32_t catcher;
        int32_t dismissed;
    };
    const Case cases[] = {
        {WicketType::Caught, -1, 7, 22},   // striker out, 7 the catcher
        {WicketType::None, -1, -1, -1},    // no wicket: nobody dismissed
        {WicketType::Runout, 33, -1, 33},  // a named batsman stays
        {WicketType::Bowled, -1, -1, 22},
    };
    for (const auto& c : cases) {
        BallData d;
        d.battingInfo.batsmanID = 22;
        // Reset leaves the striker 22 in battingInfo and turns the wicket's batsman from 0 into
        // -1, so in the no-wicket row -1 can stay as the answer.
        d.Reset();
        d.SetWicketsInfo(c.type, c.batsman, c.catcher);
        EXPECT_EQ(d.wicketInfo.wicketType, c.type);
        EXPECT_EQ(d.wicketInfo.batsmanID, c.dismissed) << static_cast<int>(c.type);
        EXPECT_EQ(d.wicketInfo.caughtByID, c.catcher);
    }
}

TEST(BallDataTest, TotalScoreAddsRunsAndExtras) {
    BallData d;
    // The extra run counts though its byes type is None: 4 + 1 = 5.
    d.SetScoreInfo(4, 1, ByesType::None);
    EXPECT_EQ(d.scoreInfo.TotalScore(), 5);
}

TEST(BallDataTest, TextForms) {
    BallData d;
    d.Reset();
    d.SetBallData(3, BallType::Valid, false);
    d.battingInfo.batsmanID = 9;
    d.SetScoreInfo(2, 1, ByesType::Bye);
    EXPECT_EQ(d.ToString(),
              "battingInfo: batsmanID: 9 | bowlingInfo: bowlerId: 3 | scoreInfo: playerScored: 2, "
              "extrasScored: 1, byesType: Bye | wicketInfo: batsmanID: -1, caughtByID: -1, "
              "wicketType: None");
    // The short form has its own separators and prints vectors with two decimals, so the two texts
    // cannot share one expected string.
    MiniBallData m;
    m.scoreInfo = d.scoreInfo;
    m.wicketInfo = d.wicketInfo;
    m.releaseBallInfo.velocity = {0, 1, 2};
    EXPECT_EQ(m.ToString(),
              "scoreInfo:playerScored: 2, extrasScored: 1, byesType: Bye,wicketInfo:batsmanID: -1, "
              "caughtByID: -1, wicketType: None,releaseBallInfo:initialPosition:(0.00, 0.00, "
              "0.00),velocity:(0.00, 1.00, 2.00),swing:(0.00, 0.00, 0.00)");
}

}  // namespace
}  // namespace cricket
