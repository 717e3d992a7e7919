#pragma once
// Bodies of two online requests: the quit report and a contest leaderboard request.
#include <string>

namespace cricket {

struct CloseUrlData {
    std::string uaId;
    std::string dvId;
};

struct ContestLeaderboardUrlData {
    std::string userId;
    std::string contestId;
};

}  // namespace cricket
