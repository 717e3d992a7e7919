#pragma once
// The player profile screen (career totals, sign-out) and the match result's coin tally.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UIBehaviour.h"
#include "game/base/EventSubscriptions.h"
#include "game/core/AliveToken.h"
#include "game/plugins/PluginEvents.h"
#include "game/ui/framework/UIScreen.h"

namespace engine {
class GameObject;
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace cricket {

class RunsBasedRewardCalculator;
class RunsBasedRewardSystemValues;
enum class scoreBasedRewards : int;

template <class T>
class PlayerProfile : public UIScreen<T> {};

namespace Pavilo {

class PlayerProfileUI : public PlayerProfile<MenuScreenID> {
public:
    void Awake() override;
    void OnEnable() override;
    void OnClick(engine::Button* button) override;

    void OnTotalMatchesPlayed(const std::vector<int>* values);
    void OnTotalWins(const std::vector<int>* values);

    engine::Text* totalMatches = nullptr;
    engine::Text* totalMatchesWins = nullptr;
    engine::Text* totalWickets = nullptr;
    engine::Text* totalFours = nullptr;
    engine::Text* totalSixes = nullptr;
    engine::Text* totalMatchesRuns = nullptr;
};

}  // namespace Pavilo

namespace Presentation {

// The profile badge: the signed-in player's name and picture, or the layout's defaults.
class PlayerProfileMiniUI : public engine::Component {
public:
    using UserSocialDetails = PluginManager::Social::UserSocialDetails;
    using SocialNetworks = PluginManager::Social::SocialNetworks;

    // {"selectNetworksToBeConsidered": ["Facebook", "GPGS"]} (or the bit set as an integer)
    void ReadFields(const nlohmann::json& f) override;
    void Start() override;

    void getUserDetails();
    void onUserDetailsReset(PluginEvents::Base::OnUserDetailsReset& e);
    void onUserDetails(UserSocialDetails* details);
    void updateUserName(UserSocialDetails* details);
    void updateUserImage(UserSocialDetails* details);
    bool canConsiderThisNetwork(SocialNetworks network) const;

    // Bit n counts the network of value n (Facebook 1 -> 2, GPGS 2 -> 4).
    int selectNetworksToBeConsidered = 0;
    std::string defaultUserName;
    std::shared_ptr<engine::Sprite> defaultUserImage;

private:
    engine::Text* nameText_ = nullptr;
    engine::GameObject* imageObject_ = nullptr;
    engine::Image* image_ = nullptr;
    EventSubscriptions subscriptions_;
    // A queued answer that arrives after the badge went is dropped.
    AliveToken alive_;
};

}  // namespace Presentation

class DisplayRewardInfo : public engine::UIBehaviour {
public:
    static std::string Label(scoreBasedRewards score);

    void Awake() override;
    void OnEnable() override;

    engine::GameObject* Content = nullptr;
    engine::GameObject* Prefab = nullptr;
    std::vector<std::shared_ptr<RunsBasedRewardCalculator>> runsBasedRewardCalculators;
    std::vector<std::shared_ptr<RunsBasedRewardSystemValues>> runBasedRewardSystemValues;
    int TotalRewards = 0;
    IMatchRewardResult* gameOverUI = nullptr;

private:
    void BuildRows();
};

}  // namespace cricket
