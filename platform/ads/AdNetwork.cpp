/*
 * Gives callers one advert network to talk to: the installed one or, without it, a built-in
 * fallback that refuses each request and still answers the callback.
 */
#include "platform/ads/AdNetwork.h"

#include "engine/log/Debug.h"

namespace platform {

namespace {
std::unique_ptr<AdNetwork>& Installed() {
    static std::unique_ptr<AdNetwork> n;
    return n;
}
}  // namespace

AdNetwork& AdNetwork::Instance() {
    static AdNetwork none;
    return Installed() ? *Installed() : none;
}

// The previous network is destroyed here, so a reference from Instance must not be kept across
// this call.
void AdNetwork::Install(std::unique_ptr<AdNetwork> network) { Installed() = std::move(network); }

void AdNetwork::Start() {
    if (started_) return;
    started_ = true;
    if (!IsReady(AdKind::RewardedVideo))
        engine::Debug::Log("Adverts: " + UnavailableReason(AdKind::RewardedVideo));
}

bool AdNetwork::IsReady(AdKind) const { return false; }

std::string AdNetwork::UnavailableReason(AdKind) const {
    return "no advert network on this platform";
}

void AdNetwork::Show(AdKind, const std::function<void(bool, bool)>& done) {
    engine::Debug::Log("Adverts: not available, nothing shown");
    if (done) done(false, false);
}

}  // namespace platform
