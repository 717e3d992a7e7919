#pragma once
// The advert network of the platform. This platform has none: no advert is ever ready, and a
// request to show one is answered "not shown". A platform with a network (or a test) installs
// its own in place of it.
#include <functional>
#include <memory>
#include <string>

namespace platform {

enum class AdKind { Banner = 0, Interstitial = 1, RewardedVideo = 2 };

class AdNetwork {
public:
    static AdNetwork& Instance();
    // Replaces the network; null puts back the platform's own.
    static void Install(std::unique_ptr<AdNetwork> network);

    virtual ~AdNetwork() = default;
    void Start();
    bool started() const { return started_; }
    virtual bool IsReady(AdKind kind) const;
    // Why no advert of that kind can be shown (shown beside a greyed offer).
    virtual std::string UnavailableReason(AdKind kind) const;
    // Calls back once: whether the advert started, and whether it ran to its end (a skipped
    // video started but did not complete; a failed one did not start).
    virtual void Show(AdKind kind, const std::function<void(bool shown, bool completed)>& done);

private:
    bool started_ = false;
};

}  // namespace platform
