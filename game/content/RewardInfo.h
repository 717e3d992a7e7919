#pragma once
// The reward table, the data asset "GameData/Rewards/RewardInfo" (bundle "GameContent"), and
// the records rewards are computed and credited with.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

#include "game/base/GameConsts.h"
#include "game/core/DataAssetBase.h"

namespace cricket {

class RewardData {
public:
    cricket::RewardType RewardType = cricket::RewardType::SoftCurrency;
    RewardMultiplierType MutiplierType = RewardMultiplierType::None;
    float MultiplierValue = 0.0f;
    int RewardValue = 0;
};

class RewardDataContainer {
public:
    cricket::GameMode GameMode = cricket::GameMode::None;
    int NumberOfGames = 0;
    int Experience = 0;
    float GameLossExpDivisor = 0.0f;
    int EnergyCost = 0;
    std::vector<std::shared_ptr<RewardData>> RewardDataList;
};

class RunsBasedRewardSystemValues {
public:
    scoreBasedRewards score = scoreBasedRewards::None;
    int RewardValue = 0;
};

class RunsBasedRewardSystem {
public:
    std::vector<std::shared_ptr<RunsBasedRewardSystemValues>> RunBasedRewards;
};

class OversBasedRewardSystemValues {
public:
    int Over = 0;
    std::vector<std::shared_ptr<RewardData>> RewardDataList;
};

class OversBasedRewardSystem {
public:
    std::vector<std::shared_ptr<OversBasedRewardSystemValues>> OverBasedRewards;
};

class RewardInfo : public DataAssetBase {
public:
    static constexpr const char* kPath = "GameData/Rewards/RewardInfo";
    static constexpr const char* kTypeName = "RewardInfo";
    static constexpr const char* kBundle = "GameContent";

    std::vector<std::shared_ptr<RewardDataContainer>> rewardInfo;
    RunsBasedRewardSystem runsBasedRewardSystem;
    OversBasedRewardSystem oversBasedRewardSystem;

protected:
    bool ReadJson(const nlohmann::json& j, std::string& error) override;
};

// Amounts to credit per reward type, in the order they were added.
class RewardValData {
public:
    std::vector<std::pair<RewardType, int>> rewardValData;

    // Adds the amount under its type (a type already present has its amount replaced).
    void Add(RewardType type, int amount);
    // The amount of a type; 0 when absent.
    int Get(RewardType type) const;
    bool Has(RewardType type) const;
};

class RunsBasedRewardCalculator {
public:
    scoreBasedRewards ScoreType = scoreBasedRewards::None;
    int NumberOfTimesPlayed = 0;
};

}  // namespace cricket
