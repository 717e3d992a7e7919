#include "game/modes/ContestConstants.h"

namespace cricket {

namespace {
// Whole days since 1970 (UTC), also for times before it.
int64_t UtcDay(int64_t seconds) {
    constexpr int64_t kDay = 86400;
    return seconds >= 0 ? seconds / kDay : -((-seconds + kDay - 1) / kDay);
}
}  // namespace

// Compared as calendar days, not as formatted dates: a short date text depends on the device's
// locale and can drop the year.
std::vector<PredictionFixture> ContestConstants::getCurrentFixture(
    const std::vector<PredictionFixture>& predictionFixtures, int64_t nowUtcSeconds) {
    std::vector<PredictionFixture> out;
    const int64_t today = UtcDay(nowUtcSeconds);
    for (const auto& f : predictionFixtures)
        if (UtcDay(f.date) == today) out.push_back(f);
    return out;
}

}  // namespace cricket
