/*
 * Holds the reward tables per contest type, the switches that control their display and the
 * contest texts, all filled by ReadJson from one JSON asset.
 */
#pragma once
// Contest rewards and texts, the data asset "Contest/ContestAsset".
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/base/GameConsts.h"
#include "game/core/DataAssetBase.h"
#include "game/events/NetworkEvents.h"

namespace cricket {

class Contest : public DataAssetBase {
public:
    static constexpr const char* kPath = "Contest/ContestAsset";
    static constexpr const char* kTypeName = "Contest";

    struct UserPriceDetails {
        // Kept as text. In the tables ReadJson keeps, it is a whole number of at most 12 digits.
        std::string amountPerPerson;
    };
    struct RewardTypeAndPrizes {
        std::string RewardChangedOnDay;
        std::string totalAmount;
        std::vector<UserPriceDetails> WinnersPrize;
    };
    struct showRewardsAndText {
        ContestRewardType rewardType = ContestRewardType::Daily;
        bool showReward = false;
        bool showCommingSoon = false;
    };

    // The lists keep the order of the asset but can be shorter than it, because tables with an
    // unusable prize are left out.
    std::vector<RewardTypeAndPrizes> DailyRewards;
    std::vector<RewardTypeAndPrizes> WeeklyRewards;
    std::vector<RewardTypeAndPrizes> MegaRewards;
    std::vector<showRewardsAndText> showRewardsAndTexts;  // "showRewardsAndText" in the data
    std::string TermsAndConditions;
    std::string ContestDetails;
    std::string Note;
    std::string TournamentDescription;

protected:
    // On false, error holds the collected messages, and sections that could be read have already
    // been stored.
    bool ReadJson(const nlohmann::json& j, std::string& error) override;
};

}  // namespace cricket
