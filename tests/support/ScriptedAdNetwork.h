#pragma once
// One stand-in advert network ("admob") for the rewarded-video flows: its video is loaded at
// once (ready) or never, and a shown one ends as the test says. It hands the mediation its
// priority document itself; the video is ready a frame or two after it is made (the advert
// runner steps the stand-in once a frame). Dropping it leaves no network.
#include "game/plugins/ads/AdManager.h"
#include "platform/ads/StandInAds.h"

namespace cricket::testing {

class ScriptedAdNetwork {
public:
    enum class End { Completed, Skipped, Failed };
    explicit ScriptedAdNetwork(bool ready = true) {
        using platform::ads::StandInAds;
        StandInAds::Instance().Configure(
            std::string(R"({"networks": {"admob": {"video": {"loads": )") +
            (ready ? "true" : "false") + R"(, "loadSeconds": 0, "playSeconds": 0}}}})");
        SetEnd(End::Completed);
        PluginManager::Ads::AdManager::Instance().Init(R"({"VideoAds": ["admob"]})");
    }
    ~ScriptedAdNetwork() {
        platform::ads::StandInAds::Instance().Reset();
        PluginManager::Ads::AdManager::ResetForTests();
    }
    ScriptedAdNetwork(const ScriptedAdNetwork&) = delete;
    ScriptedAdNetwork& operator=(const ScriptedAdNetwork&) = delete;

    void SetEnd(End end) {
        using platform::ads::Outcome;
        platform::ads::StandInAds::Instance().behaviour("admob").video.outcome =
            end == End::Completed ? Outcome::Rewarded
            : end == End::Skipped ? Outcome::Closed
                                  : Outcome::Failed;
    }
    int shown() const {
        return platform::ads::StandInAds::Instance().shows("admob",
                                                           platform::ads::AdKind::RewardedVideo);
    }
};

}  // namespace cricket::testing
