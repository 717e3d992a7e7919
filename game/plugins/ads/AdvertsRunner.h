#pragma once
// Drives the platform's stand-in advert networks once a frame (on real time, unscaled) and
// shows what they "play": a full-screen panel for an interstitial or a rewarded video, a strip
// for a banner. Kept across scene loads; one per run.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace cricket::PluginManager::Ads {

class AdvertsRunner : public engine::Component {
public:
    static constexpr const char* kPanelTemplate = "UI Prefabs/Adverts/StandInAdvert";
    // The run's runner, made on first use.
    static AdvertsRunner* Ensure();
    // Reads the stand-in configuration from the data folder ("Adverts/None" when `name` is
    // "none" or empty, "Adverts/Local" for "local"); false (nothing available) when unreadable.
    static bool Configure(const std::string& name);

    void Update() override;
    void OnDestroy() override;
    // Advances by dt seconds (the frame's unscaled time in Update).
    void Step(double dt);

private:
    void ShowPanel();
    engine::Ref<engine::GameObject> panel_;
    engine::Ref<engine::GameObject> advert_;
    engine::Ref<engine::GameObject> banner_;
    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Text> detail_;
    engine::Ref<engine::Text> countdown_;
    engine::Ref<engine::Text> bannerText_;
    bool panelFailed_ = false;
};

}  // namespace cricket::PluginManager::Ads
