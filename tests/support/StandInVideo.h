#pragma once
// Rewarded videos for the screen tests: one stand-in advert network whose video loads at once
// and ends as the test says ("rewarded", "closed" or "failed"), behind the advert manager.
#include <string>

#include "game/core/EventUtils.h"
#include "game/plugins/PluginEvents.h"
#include "platform/ads/StandInAds.h"

namespace cricket::testing {

inline void UseStandInVideo(const std::string& outcome) {
    platform::ads::StandInAds::Instance().Configure(
        R"({"networks": {"admob": {"video": {"loads": true, "loadSeconds": 0, "playSeconds": 0,
            "outcome": ")" +
        outcome + R"("}}}})");
    EventAsync(PluginEvents::Ads::InitAdManager(R"({"VideoAds": ["AdMob"]})"));
}

}  // namespace cricket::testing
