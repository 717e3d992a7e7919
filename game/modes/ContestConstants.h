#pragma once
// The running contest's details as the contest mode keeps them, and today's prediction fixtures.
#include <cstdint>
#include <string>
#include <vector>

namespace cricket {

struct PredictionFixture {
    int matchId = 0;
    std::vector<int> teamId;
    int roundNumber = 0;
    int64_t date = 0;  // UTC seconds since 1970
    std::vector<std::string> teamNames;
};

class ContestConstants {
public:
    int contestId = -1;
    int64_t contestStartTime = 0, contestEndTime = 0;
    std::string url, maxPlayers, actualPlayers, contestName;
    std::vector<PredictionFixture> predictionFixtures;

    // The fixtures dated on the UTC calendar day of `nowUtcSeconds`, in list order.
    static std::vector<PredictionFixture> getCurrentFixture(
        const std::vector<PredictionFixture>& predictionFixtures, int64_t nowUtcSeconds);
};

}  // namespace cricket
