#pragma once
// Staging positions of the actors around the two sets of stumps.
#include "engine/math/Math.h"
#include "game/core/GameConsts.h"

namespace cricket {

class DefaultUtils {
public:
    virtual ~DefaultUtils() = default;
    virtual engine::Vector3 GetStumpsPosition(WicketSide side) const = 0;
    // Batting stumps plus the batsman offset, x mirrored for a left-hander.
    virtual engine::Vector3 GetBatsmanPosition(BattingStyle style) const = 0;
    // Bowling stumps plus the runner offset for the side.
    virtual engine::Vector3 GetRunnerPosition(PlayerSide side) const = 0;
    // Batting stumps plus the keeper offset.
    virtual engine::Vector3 GetKeeperPosition(BattingStyle style) const = 0;
    // Bowling stumps plus the pacer offset, or the spinner offset for spin styles, by side.
    virtual engine::Vector3 GetBowlerPosition(BowlingStyle style, PlayerSide side) const = 0;
};

}  // namespace cricket
