#pragma once
// The advert network wrappers the mediation creates. Each sits over its network of the
// platform's stand-in SDK (platform/ads), keyed by the network's lower-case name.
#include <string>

#include "game/plugins/ads/IAdBase.h"
#include "platform/ads/StandInAds.h"

namespace cricket::PluginManager::Ads {

// Common SDK plumbing: the network key and the listener the wrapper installs.
class StandInWrapper : public IAdBase {
protected:
    explicit StandInWrapper(std::string key) : key_(std::move(key)) {}
    ~StandInWrapper() override;
    platform::ads::StandInAds& sdk() const { return platform::ads::StandInAds::Instance(); }
    void Listen(platform::ads::Listener listener);
    // How a shown advert's end reaches the manager: a success, or a failure with its reason.
    void InterstitialEnded(platform::ads::Outcome outcome);
    void VideoEnded(platform::ads::Outcome outcome);
    const std::string key_;
};

class MorvaneAdMob : public StandInWrapper {
public:
    MorvaneAdMob();
    std::string NetworkName() const override { return "AdMob"; }
    std::string ClassName() const override { return "PluginManager.Ads.MorvaneAdMob"; }
    void Init() override;
    void RequestBanner() override {}
    void ShowBanner() override;
    void HideBanner() override;
    void RequestInterstitial() override;
    void ShowInterstitial() override;
    void RequestVideoAd() override;
    void ShowVideoAd() override;
    bool IsVideoAvailable() const override;
    using IAdBase::IsVideoAvailable;

private:
    bool bannerView_ = false;    // a banner view exists (made by each show)
    bool interstitial_ = false;  // the interstitial object exists (made by the first request)
};

class MorvaneInmobi : public StandInWrapper {
public:
    MorvaneInmobi();
    std::string NetworkName() const override { return "Inmobi"; }
    std::string ClassName() const override { return "PluginManager.Ads.MorvaneInmobi"; }
    void Init() override;
    void RequestBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    void RequestInterstitial() override;
    void ShowInterstitial() override;
    void RequestVideoAd() override;
    void ShowVideoAd() override;
    bool IsInterstitialAvailable() const override;
    bool IsVideoAvailable() const override;
    using IAdBase::IsInterstitialAvailable;
    using IAdBase::IsVideoAvailable;

private:
    bool banner_ = false;
    bool isBannerDestroyed = false;
    bool interstitial_ = false;
    bool video_ = false;
};

class MorvaneMobvista : public StandInWrapper {
public:
    MorvaneMobvista();
    std::string NetworkName() const override { return "Mobvista"; }
    std::string ClassName() const override { return "PluginManager.Ads.MorvaneMobvista"; }
    void Init() override;
    void RequestBanner() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void RequestInterstitial() override;
    void ShowInterstitial() override;
    void RequestVideoAd() override;
    void ShowVideoAd() override;
    const std::string userId = "morvane";
};

class MorvaneZedo : public StandInWrapper {
public:
    MorvaneZedo();
    std::string NetworkName() const override { return "Zedo"; }
    std::string ClassName() const override { return "PluginManager.Ads.MorvaneZedo"; }
    void Init() override;
    void RequestBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    void RequestInterstitial() override {}
    void ShowInterstitial() override {}
    void RequestVideoAd() override;
    void ShowVideoAd() override;
    bool IsInterstitialAvailable() const override { return false; }
    using IAdBase::IsInterstitialAvailable;
};

// The engine maker's network: an empty wrapper that never serves an advert.
class MorvaneEngineAds : public IAdBase {
public:
    static constexpr const char* kKey = "engineads";
    std::string NetworkName() const override { return "EngineAds"; }
    std::string ClassName() const override { return "PluginManager.Ads.MorvaneEngineAds"; }
    void Init() override {}
    void RequestBanner() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void RequestInterstitial() override {}
    void ShowInterstitial() override {}
    void RequestVideoAd() override {}
    void ShowVideoAd() override {}
    bool IsInterstitialAvailable() const override { return false; }
    bool IsVideoAvailable() const override { return false; }
    using IAdBase::IsInterstitialAvailable;
    using IAdBase::IsVideoAvailable;
};

}  // namespace cricket::PluginManager::Ads
