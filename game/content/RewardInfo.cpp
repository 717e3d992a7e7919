/*
 * Reads the reward table from JSON into its records and implements the small list of amounts per
 * reward type. Reading goes on past bad fields: each one is noted by its path in a shared string,
 * and ReadJson fails at the end if that string is not empty. By then the lists already hold what
 * could be read.
 */
#include "game/content/RewardInfo.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Fields.h"
#include "game/base/GameConsts.h"

namespace cricket {
namespace {

// Builds one comma-separated list of names, such as "score, Over".
void Note(std::string& bad, const std::string& name) { bad += (bad.empty() ? "" : ", ") + name; }

// Reads one field and notes a failure, so that the caller can carry on with the next field. If j
// is not an object, the record keeps its default and nothing is noted.
template <class T>
void Field(const nlohmann::json& j, const char* name, T& out, std::string& bad,
           const std::string& at) {
    if (j.is_object() && !engine::FieldReader(j)(name, out).ok()) Note(bad, at + name);
}

void ReadRewardList(const nlohmann::json& j, std::vector<std::shared_ptr<RewardData>>& out,
                    std::string& bad, const std::string& at) {
    auto it = j.is_object() ? j.find("RewardDataList") : j.end();
    // A missing list is allowed and leaves out empty; only a list of the wrong type is noted.
    if (!j.is_object() || it == j.end()) return;
    if (!it->is_array()) return Note(bad, at + "RewardDataList");
    for (size_t i = 0; i < it->size(); ++i) {
        const auto& r = (*it)[i];
        // The prefix grows with the nesting, giving paths like
        // "rewardInfo[2].RewardDataList[0].RewardValue" in the error.
        const std::string here = at + "RewardDataList[" + std::to_string(i) + "].";
        auto d = std::make_shared<RewardData>();
        Field(r, "RewardType", d->RewardType, bad, here);
        Field(r, "MutiplierType", d->MutiplierType, bad, here);
        Field(r, "MultiplierValue", d->MultiplierValue, bad, here);
        Field(r, "RewardValue", d->RewardValue, bad, here);
        out.push_back(std::move(d));
    }
}

// Null covers both a missing array and one of the wrong type, but only the latter is noted as bad.
// The pointer refers into j and is valid as long as j is.
const nlohmann::json* Array(const nlohmann::json& j, const char* name, std::string& bad) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(name);
    if (it == j.end()) return nullptr;
    if (!it->is_array()) {
        Note(bad, name);
        return nullptr;
    }
    return &*it;
}

}  // namespace

bool RewardInfo::ReadJson(const nlohmann::json& j, std::string& error) {
    std::string bad;
    // Each of the three lists is emptied before it is filled, so a repeated read replaces the
    // table instead of appending to it.
    rewardInfo.clear();
    if (const auto* list = Array(j, "rewardInfo", bad)) {
        for (size_t i = 0; i < list->size(); ++i) {
            const auto& e = (*list)[i];
            const std::string at = "rewardInfo[" + std::to_string(i) + "].";
            auto c = std::make_shared<RewardDataContainer>();
            Field(e, "GameMode", c->GameMode, bad, at);
            Field(e, "NumberOfGames", c->NumberOfGames, bad, at);
            Field(e, "Experience", c->Experience, bad, at);
            Field(e, "GameLossExpDivisor", c->GameLossExpDivisor, bad, at);
            Field(e, "EnergyCost", c->EnergyCost, bad, at);
            ReadRewardList(e, c->RewardDataList, bad, at);
            rewardInfo.push_back(std::move(c));
        }
    }
    runsBasedRewardSystem.RunBasedRewards.clear();
    // j is const, and operator[] on a const json object requires the key to exist, so contains has
    // to be checked first.
    if (j.is_object() && j.contains("runsBasedRewardSystem")) {
        if (const auto* list = Array(j["runsBasedRewardSystem"], "RunBasedRewards", bad)) {
            for (size_t i = 0; i < list->size(); ++i) {
                const std::string at = "RunBasedRewards[" + std::to_string(i) + "].";
                auto v = std::make_shared<RunsBasedRewardSystemValues>();
                Field((*list)[i], "score", v->score, bad, at);
                Field((*list)[i], "RewardValue", v->RewardValue, bad, at);
                runsBasedRewardSystem.RunBasedRewards.push_back(std::move(v));
            }
        }
    }
    oversBasedRewardSystem.OverBasedRewards.clear();
    if (j.is_object() && j.contains("oversBasedRewardSystem")) {
        if (const auto* list = Array(j["oversBasedRewardSystem"], "OverBasedRewards", bad)) {
            for (size_t i = 0; i < list->size(); ++i) {
                const std::string at = "OverBasedRewards[" + std::to_string(i) + "].";
                auto v = std::make_shared<OversBasedRewardSystemValues>();
                Field((*list)[i], "Over", v->Over, bad, at);
                ReadRewardList((*list)[i], v->RewardDataList, bad, at);
                oversBasedRewardSystem.OverBasedRewards.push_back(std::move(v));
            }
        }
    }
    // Written on success too, which clears any old text in error.
    error = bad;
    return bad.empty();
}

// A replaced amount keeps its place in the order: adding soft currency 50, energy 1, then soft
// currency 80 leaves 80 first and 1 second.
void RewardValData::Add(RewardType type, int amount) {
    for (auto& [t, a] : rewardValData)
        if (t == type) {
            a = amount;
            return;
        }
    rewardValData.emplace_back(type, amount);
}

int RewardValData::Get(RewardType type) const {
    for (const auto& [t, a] : rewardValData)
        if (t == type) return a;
    return 0;
}

// Tells a stored amount of 0 from an absent type, which Get cannot do.
bool RewardValData::Has(RewardType type) const {
    for (const auto& [t, a] : rewardValData)
        if (t == type) return true;
    return false;
}

}  // namespace cricket
