#pragma once
// An advert network whose rewarded video is ready or not and ends as the test says, installed
// behind the platform's advert interface for the rewarded-video flows.
#include <functional>

#include "platform/ads/AdNetwork.h"

namespace cricket::testing {

class ScriptedAdNetwork : public platform::AdNetwork {
public:
    enum class End { Completed, Skipped, Failed };
    bool ready = true;
    End end = End::Completed;
    int shown = 0;
    bool IsReady(platform::AdKind) const override { return ready; }
    void Show(platform::AdKind, const std::function<void(bool, bool)>& done) override {
        ++shown;
        done(end != End::Failed, end == End::Completed);
    }
};

}  // namespace cricket::testing
