#pragma once
// The advert network wrapper interface: loads, shows and hides adverts through a network's SDK
// and turns the SDK's notices into four notifications the advert manager hears.
#include <functional>
#include <string>
#include <vector>

#include "game/plugins/AdEvents.h"

namespace cricket::PluginManager::Ads {

class IAdBase;
using OnAdDisplayed = std::function<void(IAdBase*, AdPlacementTypes)>;
using OnAdError = std::function<void(IAdBase*, const std::string&, AdPlacementTypes)>;

// A multicast notification: handlers run in the order they were added.
template <class Fn>
class Notification {
public:
    void Add(Fn fn) { handlers_.push_back(std::move(fn)); }
    void Clear() { handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }
    template <class... A>
    void operator()(A&&... args) const {
        const auto copy = handlers_;  // a handler may add more
        for (const auto& h : copy)
            if (h) h(args...);
    }

private:
    std::vector<Fn> handlers_;
};

class IAdBase {
public:
    virtual ~IAdBase() = default;

    Notification<OnAdDisplayed> OnAdDismissed;
    Notification<OnAdError> OnAdFailed;
    Notification<OnAdDisplayed> OnAdStarted;
    Notification<OnAdDisplayed> OnAdClicked;

    virtual std::string NetworkName() const = 0;
    // The full class name, for log lines.
    virtual std::string ClassName() const = 0;
    virtual void Init() = 0;
    virtual void RequestBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void RequestInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void RequestVideoAd() = 0;
    virtual void ShowVideoAd() = 0;

    virtual bool IsBannerAvailable() const { return isBannerAvailable; }
    virtual void IsBannerAvailable(bool v) { isBannerAvailable = v; }
    virtual bool IsInterstitialAvailable() const { return isInterstitialAvailable; }
    virtual void IsInterstitialAvailable(bool v) { isInterstitialAvailable = v; }
    virtual bool IsVideoAvailable() const { return isVideoAvailable; }
    virtual void IsVideoAvailable(bool v) { isVideoAvailable = v; }

protected:
    bool isBannerAvailable = false;
    bool isInterstitialAvailable = false;
    bool isVideoAvailable = false;
};

}  // namespace cricket::PluginManager::Ads
