#pragma once
#include "game/base/GameConsts.h"

namespace cricket {

// Small pure helpers shared by the match, profile and online code.
class CricketUtils {
public:
    static bool IsMultiplayerMode(GameMode gameMode);
    static bool IsSpinner(BowlingStyle style);
    static bool IsLeftArmBowler(BowlingStyle style);
    // Overs notation: completed overs + 0.1 x balls of the unfinished over (14 -> 2.2).
    static float BallToOver(int balls);

    // Experience curve: level 1 from 0, level 2 from 100, then each level takes 50 more
    // points than the one before (thresholds 0, 100, 200, 350, 550, 800, 1100, ...).
    static int GetCurrentLevelFromTotalXP(int totalExperience);
    // Points of the current level's band.
    static int GetRequiredXPFromTotalXP(int totalExperience);
    // Points earned inside the current level.
    static int GetCurrentXPFromTotalXp(int totalExperience);
};

}  // namespace cricket
