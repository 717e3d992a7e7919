#pragma once
#include <string>

#include "game/base/GameConsts.h"

namespace cricket {

// How a batsman was dismissed, as the score card shows it.
class WicketLostInfo {
public:
    std::string bowlerName;
    std::string fielderName;
    GameConsts::WicketType wicketType = GameConsts::WicketType::None;
};

}  // namespace cricket
