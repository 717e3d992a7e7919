#pragma once
// The contest prize claim: per prize kind the dates whose winners were drawn, the prize on
// offer and a coming-soon row; a date's winners in a pop-up with their prizes; the player's own
// prize claimed with an e-mail address and a phone number.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/base/EventSubscriptions.h"
#include "game/events/NetworkEvents.h"
#include "game/ui/contest/ContestCommon.h"
#include "game/ui/framework/UIScreen.h"

namespace engine {
class Button;
class GameObject;
class InputField;
}  // namespace engine

namespace cricket {

namespace PluginManager::Social {
class UserSocialDetails;
}

class Contest;

template <class T>
class ContestRewards : public UIScreen<T> {};

namespace Pavilo {

class ContestRewardsUI : public ContestRewards<MenuScreenID> {
public:
    using ContestWinnerDetails = GameEvents::NetworkEvents::ContestWinnerDetails;

    struct UserContactDetails {
        std::string emailID, phoneNumber;
        int contestId = -1;
        std::string userId;
        std::string rewardAmount;
        int64_t date = 0;
    };

    static constexpr const char* datePattern = "M/d/yyyy";
    static constexpr const char* kInvalidTitle = "OOPS!";
    static constexpr const char* kInvalidMessage = "ENTER VALID DETAILS TO CLAIM REWARDS.";

    ContestRewardsUI() = default;
    ContestRewardsUI(const ContestRewardsUI& o);

    void ReadFields(const nlohmann::json& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick(engine::Button* button) override;

    void OnWinnersBtnClick(engine::Button* button);
    void SubmitClaim();
    // The winners of one prize kind and date; null when the answer has none.
    std::vector<ContestWinnerDetails>* WinnersOf(int rewardType, int64_t date);

    std::array<engine::GameObject*, 3> RewardContent{};
    std::shared_ptr<Contest> contestConfig;
    std::vector<GameEvents::NetworkEvents::ContestRewards> contestRewards;
    engine::GameObject* WinnersListPopUp = nullptr;
    engine::GameObject* winnerTemplate = nullptr;
    std::shared_ptr<SocialUserDetails> mydetails;
    engine::GameObject* userInfoPanel = nullptr;
    engine::InputField* EmailIdIfText = nullptr;
    engine::GameObject* PhoneNumberIfText = nullptr;
    engine::GameObject* userDetailsSubmitPanel = nullptr;
    engine::GameObject* feedBackThankYouPanel = nullptr;
    engine::GameObject* ClaimBtn = nullptr;
    engine::GameObject* ClaimButtonPanel = nullptr;
    UserContactDetails userContactDetails;
    int RewardType = 0;
    int64_t Date = 0;

private:
    void OnRewards(GameEvents::NetworkEvents::ResponseForContestRewards& e);
    void ClearRows();
    void CloseWinners();
    std::string PhoneText() const;
    void SetPhoneText(const std::string& s);

    std::array<std::string, 3> rewardContentNames_;
    std::vector<std::shared_ptr<PluginManager::Social::UserSocialDetails>> pictures_;
    EventSubscriptions subscriptions_;
    std::shared_ptr<int> token_ = std::make_shared<int>(0);
};

}  // namespace Pavilo
}  // namespace cricket
