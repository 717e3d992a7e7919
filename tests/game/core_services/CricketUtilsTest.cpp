/*
 * Exercises the static helpers of CricketUtils with plain values, with no engine or event bus
 * behind them. The experience checks pass one total to three functions that must agree on the same
 * curve: the level, the progress inside it and the size of its band. The remaining checks cover
 * the over notation and the yes-or-no questions about game modes and bowling styles.
 */
#include <gtest/gtest.h>

#include "game/core/CricketUtils.h"

namespace cricket {
namespace {

// One total and the three answers expected for it; inside counts from the start of the level, and
// band is the width of that level.
struct XpCase {
    int total;
    int level;
    int inside;
    int band;
};

TEST(CricketUtilsTest, ExperienceCurve) {
    // The rows sit on both sides of band edges. Levels 1 and 2 are 100 wide, then each band grows
    // by 50, so level 6 runs from 800 to 1099: a total of 1099 is 299 into a band of 300, and 1100
    // opens level 7. A negative total stays on level 1 and keeps its negative progress.
    const XpCase cases[] = {
        {0, 1, 0, 100},      {99, 1, 99, 100},  {100, 2, 0, 100},   {199, 2, 99, 100},
        {200, 3, 0, 150},    {250, 3, 50, 150}, {349, 3, 149, 150}, {350, 4, 0, 200},
        {1099, 6, 299, 300}, {1100, 7, 0, 350}, {-40, 1, -40, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        EXPECT_EQ(CricketUtils::GetCurrentLevelFromTotalXP(c.total), c.level);
        EXPECT_EQ(CricketUtils::GetCurrentXPFromTotalXp(c.total), c.inside);
        EXPECT_EQ(CricketUtils::GetRequiredXPFromTotalXP(c.total), c.band);
    }
}

TEST(CricketUtilsTest, ExperienceCurveSurvivesLargeTotals) {
    // Close to the int limit of 2,147,483,647, so a sum that overflowed on the way would show as a
    // bad level or as progress outside its band.
    const int total = 2'000'000'000;
    const int level = CricketUtils::GetCurrentLevelFromTotalXP(total);
    EXPECT_GT(level, 1);
    EXPECT_GE(CricketUtils::GetCurrentXPFromTotalXp(total), 0);
    EXPECT_LT(CricketUtils::GetCurrentXPFromTotalXp(total),
              CricketUtils::GetRequiredXPFromTotalXP(total));
}

TEST(CricketUtilsTest, BallToOver) {
    EXPECT_EQ(CricketUtils::BallToOver(0), 0.0f);
    EXPECT_EQ(CricketUtils::BallToOver(6), 1.0f);
    // The digit after the point counts balls, not tenths: 14 balls are 2 overs and 2 balls, hence
    // 2.2. The comparison is exact, so the result must be the same float as the literal.
    EXPECT_EQ(CricketUtils::BallToOver(14), 2.2f);
    EXPECT_EQ(CricketUtils::BallToOver(5), 0.5f);
    EXPECT_EQ(CricketUtils::BallToOver(120), 20.0f);
}

TEST(CricketUtilsTest, ModeAndBowlingStyleTests) {
    // Walks the whole name table, so a mode added there is expected to be single player until the
    // condition below names it.
    for (const auto& [mode, name] : EnumTable<GameMode>::entries) {
        SCOPED_TRACE(name);
        EXPECT_EQ(CricketUtils::IsMultiplayerMode(mode),
                  mode == GameMode::RealTimeMultiplayer || mode == GameMode::ContestRealTime);
    }
    struct StyleCase {
        BowlingStyle style;
        bool spinner;
        bool leftArm;
    };
    // None is neither a spinner nor left-armed, and the two answers are independent of each other.
    const StyleCase styles[] = {
        {BowlingStyle::None, false, false},           {BowlingStyle::RightArmMedium, false, false},
        {BowlingStyle::LeftArmMedium, false, true},   {BowlingStyle::RightArmPace, false, false},
        {BowlingStyle::LeftArmPace, false, true},     {BowlingStyle::RightArmOffSpin, true, false},
        {BowlingStyle::RightArmLegSpin, true, false}, {BowlingStyle::LeftArmOffSpin, true, true},
        {BowlingStyle::LeftArmLegSpin, true, true},
    };
    for (const auto& s : styles) {
        SCOPED_TRACE(ToString(s.style));
        EXPECT_EQ(CricketUtils::IsSpinner(s.style), s.spinner);
        EXPECT_EQ(CricketUtils::IsLeftArmBowler(s.style), s.leftArm);
    }
}

}  // namespace
}  // namespace cricket
