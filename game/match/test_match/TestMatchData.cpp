/*
 * Writes the record of one innings as JSON text and reads it back under strict checks. Writing
 * copies the members as they are, while reading holds every number to a range and gives up on the
 * first bad member. The values are gathered in a local record that replaces the object at the end,
 * so a refused text leaves the object as it was. Failures are logged and answered with false; no
 * exception from the checks reaches the caller.
 */
#include "game/match/test_match/TestMatchData.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/log/Debug.h"
#include "game/base/AppConsts.h"

namespace cricket {

std::string TestMatchInningsData::ToJson() const {
    nlohmann::ordered_json j;
    j["inningsCount"] = inningsCount;
    j["battingTeamIndex"] = battingTeamIndex;
    j["score"] = score;
    j["wickets"] = wickets;
    j["oversPlayed"] = oversPlayed;
    j["inningsEndType"] = static_cast<int>(inningsEndType);
    j["isFollowOn"] = isFollowOn;
    // This reference is finished with before the next key is added: ordered_json keeps its members
    // in a vector, and adding one can move the earlier ones.
    auto& bats = j["topBatsmansInfo"] = nlohmann::ordered_json::array();
    for (const auto& b : topBatsmansInfo)
        bats.push_back({{"playerID", b.playerID}, {"score", b.score}, {"isNotOut", b.isNotOut}});
    auto& bowls = j["topBowlersInfo"] = nlohmann::ordered_json::array();
    for (const auto& b : topBowlersInfo)
        bowls.push_back({{"playerID", b.playerID},
                         {"runsGiven", b.runsGiven},
                         {"wicketsTaken", b.wicketsTaken}});
    return j.dump();
}

namespace {

// A whole number within [lo, hi] under `key`; throws otherwise, so one bad member refuses the
// record whole.
template <class T>
T Whole(const nlohmann::json& j, const char* key, int64_t lo, int64_t hi) {
    const auto& v = j.at(key);
    bool ok = false;
    int64_t n = 0;
    // An unsigned value is compared with hi before the cast. Otherwise 18446744073709551615 would
    // turn into -1, which the playerID range accepts. The comparison relies on hi not being
    // negative.
    if (v.is_number_unsigned()) {
        const uint64_t u = v.get<uint64_t>();
        ok = u <= static_cast<uint64_t>(hi);
        n = static_cast<int64_t>(u);
    } else if (v.is_number_integer()) {
        n = v.get<int64_t>();
        ok = true;
    }
    // A fraction, a string or a boolean leaves ok false and is refused here too; a missing key has
    // already thrown in at().
    if (!ok || n < lo || n > hi)
        throw std::out_of_range(std::string("\"") + key + "\" is " + v.dump() + ", not " +
                                std::to_string(lo) + ".." + std::to_string(hi));
    return static_cast<T>(n);
}

float Overs(const nlohmann::json& j, const char* key) {
    const auto& v = j.at(key);
    // Anything but a number becomes -1 and so fails the range test below. Whole numbers are
    // accepted as well, so 12 reads as 12.0.
    const double d = v.is_number() ? v.get<double>() : -1.0;
    if (!(d >= 0.0 && d <= 32767.0))
        throw std::out_of_range(std::string("\"") + key + "\" is " + v.dump());
    return static_cast<float>(d);
}

}  // namespace

bool TestMatchInningsData::FromJson(const std::string& text) {
    if (text.empty()) {
        engine::Debug::LogError("TestMatchInningsData - Parsing data is NULL/Empty.");
        return false;
    }
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // test catches.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        engine::Debug::LogError("TestMatchInningsData - the saved innings is not a JSON object");
        return false;
    }
    constexpr int64_t kRuns = std::numeric_limits<int16_t>::max();
    try {
        TestMatchInningsData d;
        d.inningsCount =
            Whole<uint8_t>(j, "inningsCount", 0, GameConsts::TestMatchMode::maxInningCount - 1);
        // The range starts at 1 because the manager uses index 0 for "no side is batting".
        d.battingTeamIndex =
            Whole<uint8_t>(j, "battingTeamIndex", 1, GameConsts::Consts::MaxTeamCount);
        d.score = Whole<int16_t>(j, "score", 0, kRuns);
        d.wickets = Whole<uint8_t>(j, "wickets", 0, 10);
        d.oversPlayed = Overs(j, "oversPlayed");
        d.inningsEndType = static_cast<InningsEndType>(Whole<int>(j, "inningsEndType", 0, 2));
        d.isFollowOn = j.at("isFollowOn").get<bool>();
        const auto& bats = j.at("topBatsmansInfo");
        const auto& bowls = j.at("topBowlersInfo");
        if (!bats.is_array() || !bowls.is_array() || bats.size() > 11 || bowls.size() > 11)
            throw std::out_of_range("the top players are not two lists of at most 11");
        constexpr int64_t kIdMin = std::numeric_limits<int32_t>::min();
        constexpr int64_t kIdMax = std::numeric_limits<int32_t>::max();
        // An entry that is not an object makes at() throw, so one bad player refuses the whole
        // innings.
        for (const auto& b : bats)
            d.topBatsmansInfo.push_back({Whole<int32_t>(b, "playerID", kIdMin, kIdMax),
                                         Whole<int16_t>(b, "score", 0, kRuns),
                                         b.at("isNotOut").get<bool>()});
        for (const auto& b : bowls)
            d.topBowlersInfo.push_back({Whole<int32_t>(b, "playerID", kIdMin, kIdMax),
                                        Whole<int16_t>(b, "runsGiven", 0, kRuns),
                                        Whole<uint8_t>(b, "wicketsTaken", 0, 10)});
        *this = std::move(d);
        return true;
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("TestMatchInningsData - bad saved innings: ") +
                                e.what());
        return false;
    }
}

}  // namespace cricket
