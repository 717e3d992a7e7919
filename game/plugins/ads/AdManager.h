#pragma once
// Advert mediation: one ordered list of network wrappers per placement, built from the
// priority document; an interstitial or a rewarded video is shown by the first network of its
// list that has one loaded, and banners are shown and hidden on every banner network.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "game/plugins/AdEvents.h"
#include "game/plugins/ads/ADIDS.h"
#include "game/plugins/ads/IAdBase.h"

namespace cricket::PluginManager::Ads {

using AdCallback = std::function<void(bool)>;

class AdNetworksFactory {
public:
    void InitAdNetworks(const std::string& adNetworksJsonString);
    const std::vector<IAdBase*>& GetAdNetworksForBanner() const { return bannerAdNetworks; }
    const std::vector<IAdBase*>& GetAdNetworksForInterstitial() const {
        return interstitialAdNetworks;
    }
    const std::vector<IAdBase*>& GetAdNetworksForVideo() const { return videoAdNetworks; }
    IAdBase* Find(const std::string& lowerName) const;

    std::map<std::string, std::unique_ptr<IAdBase>> allAdNetworks;
    std::vector<IAdBase*> bannerAdNetworks, interstitialAdNetworks, videoAdNetworks;

    // A wrapper for an accepted name, or null.
    static std::unique_ptr<IAdBase> Create(const std::string& lowerName);

private:
    void InstantiateAdNetworks(const nlohmann::json& document, const std::string& placementKey);
};

class AdManager {
public:
    static AdManager& Instance();
    // A fresh manager, for tests (the wrappers of the old one are dropped).
    static void ResetForTests();

    void Init(const std::string& adNetworksJsonString);
    bool StopShowingAds() const { return stopShowingAds; }
    void StopShowingAds(bool v) { stopShowingAds = v; }

    void ShowBanner();
    void HideBanner();
    void ShowInterstitial(AdCallback callback);
    void IsInterstitialAvailable(const AdCallback& callback);
    void ShowVideoAd(AdCallback callback);
    void IsVideoAdAvailable(const AdCallback& callback);

    void OnAdDismissed(IAdBase* wrapper, AdPlacementTypes type);
    void OnAdFailed(IAdBase* wrapper, const std::string& error, AdPlacementTypes type);
    void OnAdClicked(IAdBase* wrapper, AdPlacementTypes type);
    void OnAdStarted(IAdBase* wrapper, AdPlacementTypes type);

    void RaiseAdDisplayStartedEvent(const std::string& network, AdPlacementTypes type);
    void RaiseAdDisplayEndedEvent(const std::string& network, AdPlacementTypes type, bool shown);
    void RaiseAdClickedEvent(const std::string& network, AdPlacementTypes type);

    // Advances the re-request timers of failed rewarded videos (main thread, once a frame).
    void Update(double dt);

    const ADIDS* adids() const { return _adids.get(); }
    AdNetworksFactory* holder() const { return adNetworksHolder.get(); }

    std::shared_ptr<ADIDS> _adids;
    AdCallback OnVideoComplete;
    AdCallback OnInterstitialClosed;
    GameEvents::AdDisplayStartedEvent adDisplayStartedEvent;
    GameEvents::AdDisplayEndedEvent adDisplayEndedEvent;
    GameEvents::AdClickedEvent adClickedEvent;
    std::unique_ptr<AdNetworksFactory> adNetworksHolder;
    bool stopShowingAds = false;

    // A failed rewarded video is loaded again at once, then after delays doubling from the
    // first delay, at most this many times in a row (a shown or newly asked-for video starts
    // over).
    static constexpr double kVideoRetryFirstDelay = 2.0;
    static constexpr int kVideoRetryLimit = 5;

private:
    struct Retry {
        IAdBase* wrapper;
        double due;
    };
    void ScheduleVideoRetry(IAdBase* wrapper);
    std::vector<Retry> retries_;
    std::map<IAdBase*, int> videoFailures_;
    double clock_ = 0.0;
};

}  // namespace cricket::PluginManager::Ads
