#pragma once
// Desktop stand-in for the advert networks: no advert is ever ready, and a request to show
// one is answered "not available".
#include <functional>
#include <string>

namespace platform {

enum class AdKind { Banner = 0, Interstitial = 1, RewardedVideo = 2 };

class AdNetwork {
public:
    static AdNetwork& Instance();
    void Start();
    bool started() const { return started_; }
    bool IsReady(AdKind kind) const;
    // Calls back (shown, completed) at once with false, false.
    void Show(AdKind kind, const std::function<void(bool shown, bool completed)>& done);

private:
    bool started_ = false;
};

}  // namespace platform
