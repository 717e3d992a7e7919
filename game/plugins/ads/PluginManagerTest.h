#pragma once
// The panel of the plug-in test scene: starts the advert, Facebook, Play Games and analytics
// plug-ins, calls their main operations through the plug-in events and logs every answer.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
class Button;
class Toggle;
}  // namespace engine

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

    engine::Ref<engine::GameObject> Image, SelectPanel, AdsPanel, FacebookPanel, GPGSPanel,
        FlurryPanel;

private:
    std::string image_, select_, ads_, facebook_, gpgs_, flurry_;
};

}  // namespace cricket::PluginManager::Ads
