#pragma once
// The panel of the plug-in test scene: starts the advert, Facebook, Play Games and analytics
// plug-ins, calls their main operations through the plug-in events and logs every answer.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
class Button;
class Toggle;
}  // namespace engine

namespace cricket::PluginManager::Social {
class UserSocialDetails;
}

namespace cricket::PluginManager::Ads {

class PluginManagerTest : public engine::Component {
public:
    // The store page sent by "FBShare".
    static constexpr const char* kStorePage = "https://store.example.invalid/pavilo-cricket";

    void ReadFields(const nlohmann::json& f) override;
    void Awake() override;

    void OnClick(engine::GameObject* button);
    void OnValueChange(engine::GameObject* toggle, bool on);
    void ActivateAdsPanel(engine::GameObject* panel);
    void GoBack(engine::GameObject* panel);
    // Answers of the social front ends.
    void OnFBUserDetails(Social::UserSocialDetails* details);
    void onFriendDetails(std::vector<std::string>* friends);
    // Downloads the picture over frames and shows it on `Image`.
    void LoadProfilePic(const std::string& url);

    engine::Ref<engine::GameObject> Image, SelectPanel, AdsPanel, FacebookPanel, GPGSPanel,
        FlurryPanel;

private:
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::string image_, select_, ads_, facebook_, gpgs_, flurry_;
};

}  // namespace cricket::PluginManager::Ads
