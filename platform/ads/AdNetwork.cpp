#include "platform/ads/AdNetwork.h"

#include "engine/log/Debug.h"

namespace platform {

AdNetwork& AdNetwork::Instance() {
    static AdNetwork a;
    return a;
}

void AdNetwork::Start() {
    if (started_) return;
    started_ = true;
    engine::Debug::Log("Adverts: not available on this platform");
}

bool AdNetwork::IsReady(AdKind) const { return false; }

void AdNetwork::Show(AdKind, const std::function<void(bool, bool)>& done) {
    engine::Debug::Log("Adverts: not available, nothing shown");
    if (done) done(false, false);
}

}  // namespace platform
