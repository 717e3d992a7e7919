/*
 * Answers questions about game modes, bowling styles, overs and experience without keeping any
 * state. The three experience getters share one walk over the level thresholds, so their answers
 * agree for the same total.
 */
#include "game/core/CricketUtils.h"

#include <cstdint>

namespace cricket {
namespace {

struct LevelInfo {
    int level = 1;
    int band = 100;
    int64_t lastThreshold = 0;  // 0 when no threshold has been passed
};

LevelInfo Walk(int total) {
    LevelInfo info;
    int64_t threshold = 100;
    int64_t step = 100;
    // A total of 250 passes 100 and 200, giving level 3, band 150 and last threshold 200, so 50
    // points inside the level. The 64-bit threshold can pass the largest int, which lets the loop
    // end for any total.
    while (total >= threshold) {
        ++info.level;
        info.band = static_cast<int>(step);
        info.lastThreshold = threshold;
        threshold += step;
        step += 50;
    }
    return info;
}

}  // namespace

bool CricketUtils::IsMultiplayerMode(GameMode gameMode) {
    return gameMode == GameMode::RealTimeMultiplayer || gameMode == GameMode::ContestRealTime;
}

bool CricketUtils::IsSpinner(BowlingStyle style) {
    const int s = static_cast<int>(style);
    // Depends on the enumeration order: the spin styles must stay contiguous between these two.
    return s >= static_cast<int>(BowlingStyle::RightArmOffSpin) &&
           s <= static_cast<int>(BowlingStyle::LeftArmLegSpin);
}

bool CricketUtils::IsLeftArmBowler(BowlingStyle style) {
    switch (style) {
        case BowlingStyle::LeftArmMedium:
        case BowlingStyle::LeftArmPace:
        case BowlingStyle::LeftArmOffSpin:
        case BowlingStyle::LeftArmLegSpin:
            return true;
        default:
            return false;
    }
}

float CricketUtils::BallToOver(int balls) {
    return static_cast<float>(balls / 6) + 0.1f * static_cast<float>(balls % 6);
}

int CricketUtils::GetCurrentLevelFromTotalXP(int totalExperience) {
    return Walk(totalExperience).level;
}

int CricketUtils::GetRequiredXPFromTotalXP(int totalExperience) {
    return Walk(totalExperience).band;
}

int CricketUtils::GetCurrentXPFromTotalXp(int totalExperience) {
    return static_cast<int>(totalExperience - Walk(totalExperience).lastThreshold);
}

}  // namespace cricket
