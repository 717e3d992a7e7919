#pragma once
// The standard positions of a match: the two sets of stumps, the batsmen, the keeper and the
// bowler by style and side, and the field placings.
#include "engine/math/Math.h"
#include "game/base/GameConsts.h"
#include "game/core/FieldingPresets.h"

namespace cricket {

class DefaultUtils {
public:
    virtual ~DefaultUtils() = default;
    virtual engine::Vector3 GetStumpsPosition(WicketSide wicketSide) const = 0;
    // The striker's guard position; the lateral offset flips for a left-hander.
    virtual engine::Vector3 GetBatsmanPosition(BattingStyle style) const = 0;
    // The non-striker beside the bowler's stumps.
    virtual engine::Vector3 GetRunnerPosition(PlayerSide side) const = 0;
    // Behind the striker's stumps, closer for spin.
    virtual engine::Vector3 GetKeeperPosition(BowlingStyle style) const = 0;
    // At the start of the delivery stride.
    virtual engine::Vector3 GetBowlerPosition(BowlingStyle style, PlayerSide side) const = 0;
    virtual const FieldingPresets& GetFieldingPresets() const = 0;
};

}  // namespace cricket
