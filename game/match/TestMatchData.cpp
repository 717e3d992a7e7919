/*
 * Saves one innings summary, with its leading batsmen and bowlers, as JSON text and restores it.
 * Both directions use the same member names, so a rename has to be made in both. Reading is all or
 * nothing: a missing member makes the whole read fail and leaves the object as it was.
 */
#include "game/match/TestMatchData.h"

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"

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
    // ordered_json keeps its members in a vector, so adding a key can move the others. The batsmen
    // must be filled in before topBowlersInfo is added, or this reference could dangle.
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

bool TestMatchInningsData::FromJson(const std::string& text) {
    if (text.empty()) {
        engine::Debug::LogError("TestMatchInningsData - Parsing data is NULL/Empty.");
        return false;
    }
    // The false argument turns parse exceptions off; bad text comes back as a discarded value,
    // tested next.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        engine::Debug::LogError("TestMatchInningsData - the saved innings is not a JSON object");
        return false;
    }
    try {
        // Filled separately and moved into this object only after the last read, because at() and
        // get() can throw halfway through.
        TestMatchInningsData d;
        d.inningsCount = j.at("inningsCount").get<uint8_t>();
        d.battingTeamIndex = j.at("battingTeamIndex").get<uint8_t>();
        d.score = j.at("score").get<int16_t>();
        d.wickets = j.at("wickets").get<uint8_t>();
        d.oversPlayed = j.at("oversPlayed").get<float>();
        const int end = j.at("inningsEndType").get<int>();
        // Checked before the cast so that a number outside 0 to 2 never becomes an InningsEndType;
        // this refusal logs nothing.
        if (end < 0 || end > 2) return false;
        d.inningsEndType = static_cast<InningsEndType>(end);
        d.isFollowOn = j.at("isFollowOn").get<bool>();
        for (const auto& b : j.at("topBatsmansInfo"))
            d.topBatsmansInfo.push_back({b.at("playerID").get<int32_t>(),
                                         b.at("score").get<int16_t>(),
                                         b.at("isNotOut").get<bool>()});
        for (const auto& b : j.at("topBowlersInfo"))
            d.topBowlersInfo.push_back({b.at("playerID").get<int32_t>(),
                                        b.at("runsGiven").get<int16_t>(),
                                        b.at("wicketsTaken").get<uint8_t>()});
        *this = std::move(d);
        return true;
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("TestMatchInningsData - bad saved innings: ") +
                                e.what());
        return false;
    }
}

}  // namespace cricket
