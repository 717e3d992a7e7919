#include "game/plugins/ads/AdWrappers.h"

#include "engine/log/Debug.h"
#include "game/plugins/ads/AdManager.h"

namespace cricket::PluginManager::Ads {

using engine::Debug;
using platform::ads::AdKind;
using platform::ads::Outcome;

namespace {
// Falls back to a default ADIDS while the manager holds none, so the wrappers can build their log
// lines at any time. The reference may point into the manager's own object: read from it at once
// and do not keep it.
const ADIDS& Ids() {
    static const ADIDS none;
    const ADIDS* ids = AdManager::Instance().adids();
    return ids ? *ids : none;
}
}  // namespace

// The installed handlers hold a raw this; replacing them with an empty listener keeps the SDK from
// calling into a destroyed wrapper.
StandInWrapper::~StandInWrapper() { sdk().SetListener(key_, {}); }

void StandInWrapper::Listen(platform::ads::Listener listener) {
    sdk().SetListener(key_, std::move(listener));
}

// An interstitial has no reward to earn, so every outcome but Failed counts as a dismissal,
// including one closed early.
void StandInWrapper::InterstitialEnded(Outcome outcome) {
    if (outcome == Outcome::Failed)
        OnAdFailed(this, "the interstitial could not be shown", AdPlacementTypes::Interstitial);
    else
        OnAdDismissed(this, AdPlacementTypes::Interstitial);
}

void StandInWrapper::VideoEnded(Outcome outcome) {
    // Only an earned reward is a success; a video closed early or not played is a failure, so
    // the requester is answered either way and a closed video never grants its reward.
    if (outcome == Outcome::Rewarded)
        OnAdDismissed(this, AdPlacementTypes::RewardVideo);
    else
        OnAdFailed(this,
                   outcome == Outcome::Closed ? "closed before the reward"
                                              : "the video could not be shown",
                   AdPlacementTypes::RewardVideo);
}

// ---- AdMob ----

MorvaneAdMob::MorvaneAdMob() : StandInWrapper("admob") { Init(); }

// Called from the constructor, where a virtual call resolves to this class's own version. The
// handlers must be in place before the first Load, or its result would go unheard.
void MorvaneAdMob::Init() {
    Debug::Log("MorvaneAdMob initialized");
    platform::ads::Listener l;
    l.loaded = [this](AdKind kind) {
        if (kind == AdKind::Interstitial) {
            isInterstitialAvailable = true;
            Debug::Log("MorvaneAdMob>>HandleInterstitialLoaded event received.");
        } else if (kind == AdKind::Banner && bannerView_) {
            sdk().ShowBanner(key_);  // the SDK shows a banner once it has loaded
        }
    };
    // Interstitial and video load failures are passed on with the SDK's message, so the manager
    // can react to them; a failed banner load is dropped silently.
    l.loadFailed = [this](AdKind kind, const std::string& message) {
        if (kind == AdKind::Interstitial) {
            isInterstitialAvailable = false;
            OnAdFailed(this, message, AdPlacementTypes::Interstitial);
            Debug::Log(
                "MorvaneAdMob>>HandleInterstitialFailedToLoad event received with message: " +
                message);
        } else if (kind == AdKind::RewardedVideo) {
            OnAdFailed(this, message, AdPlacementTypes::RewardVideo);
        }
    };
    // The interstitial flag is not touched here because ShowInterstitial already cleared it when
    // the show was accepted.
    l.ended = [this](AdKind kind, Outcome outcome) {
        if (kind == AdKind::Interstitial) {
            if (outcome != Outcome::Failed)
                Debug::Log("MorvaneAdMob>>HandleInterstitialClosed event received");
            InterstitialEnded(outcome);
        } else if (kind == AdKind::RewardedVideo) {
            VideoEnded(outcome);
        }
    };
    Listen(std::move(l));
}

void MorvaneAdMob::ShowBanner() {
    if (bannerView_) sdk().HideBanner(key_);  // the old view is destroyed
    Debug::Log("MorvaneAdMob>>RequestBanner:" + Ids().AdmobBannerIdANDROID);
    // Must be set before Load: the loaded handler shows a banner only when this flag is set.
    bannerView_ = true;
    if (sdk().IsLoaded(key_, AdKind::Banner))
        sdk().ShowBanner(key_);
    else
        sdk().Load(key_, AdKind::Banner);
}

void MorvaneAdMob::HideBanner() {
    if (!bannerView_) return;
    sdk().HideBanner(key_);
    Debug::Log("admob Hide Banner");
}

void MorvaneAdMob::RequestInterstitial() {
    Debug::Log("MorvaneAdMob>>RequestInterstitial:" + Ids().AdmobInterstitialIdANDROID);
    interstitial_ = true;
    sdk().Load(key_, AdKind::Interstitial);
}

void MorvaneAdMob::ShowInterstitial() {
    // Nothing is shown until RequestInterstitial has been called at least once; the flag is never
    // reset afterwards.
    if (!interstitial_) return;
    // A shown interstitial is spent until the next load.
    if (sdk().Show(key_, AdKind::Interstitial)) isInterstitialAvailable = false;
}

void MorvaneAdMob::RequestVideoAd() {
    Debug::Log("MorvaneAdMob>>RequestVideo:" + Ids().AdmobRewardedVideoIdANDROID);
    sdk().Load(key_, AdKind::RewardedVideo);
}

void MorvaneAdMob::ShowVideoAd() {
    // Without a loaded video this does nothing and reports nothing, so callers should check
    // IsVideoAvailable first.
    if (sdk().IsLoaded(key_, AdKind::RewardedVideo)) sdk().Show(key_, AdKind::RewardedVideo);
}

// Asks the SDK directly, which is why the listener keeps no flag for AdMob videos.
bool MorvaneAdMob::IsVideoAvailable() const { return sdk().IsLoaded(key_, AdKind::RewardedVideo); }

// ---- InMobi ----

MorvaneInmobi::MorvaneInmobi() : StandInWrapper("inmobi") { Init(); }

void MorvaneInmobi::Init() {
    Debug::Log("Inmobi init done with account ID : " + Ids().inMobiAccountID);
    platform::ads::Listener l;
    l.loaded = [this](AdKind kind) {
        switch (kind) {
            case AdKind::Banner:
                isBannerAvailable = true;
                // A banner hidden while it was still loading has isBannerDestroyed set, so its
                // late arrival only updates the availability flag and does not put it on screen.
                if (banner_ && !isBannerDestroyed) sdk().ShowBanner(key_);
                break;
            case AdKind::Interstitial:
                isInterstitialAvailable = true;
                break;
            case AdKind::RewardedVideo:
                isVideoAvailable = true;
                break;
        }
    };
    // Load failures only clear flags here; unlike AdMob's, they are not reported to the manager.
    l.loadFailed = [this](AdKind kind, const std::string&) {
        if (kind == AdKind::Banner) isBannerAvailable = false;
        if (kind == AdKind::Interstitial) isInterstitialAvailable = false;
        if (kind == AdKind::RewardedVideo) isVideoAvailable = false;
    };
    l.ended = [this](AdKind kind, Outcome outcome) {
        if (kind == AdKind::Interstitial) {
            // Cleared before the report, so a load started by whoever receives the report can set
            // the flag again without this line undoing it.
            isInterstitialAvailable = false;
            InterstitialEnded(outcome);
        } else if (kind == AdKind::RewardedVideo) {
            isVideoAvailable = false;
            if (outcome == Outcome::Rewarded) Debug::Log("InMobi reward video complete");
            VideoEnded(outcome);
        }
    };
    Listen(std::move(l));
}

// Only resets the bookkeeping; the SDK is not contacted until ShowBanner loads or shows the
// banner.
void MorvaneInmobi::RequestBanner() {
    banner_ = true;  // a new banner object, not loaded
    isBannerDestroyed = false;
}

void MorvaneInmobi::ShowBanner() {
    // RequestBanner has to come first: with no banner object the call is ignored.
    if (!banner_) return;
    if (isBannerDestroyed) {
        RequestBanner();
        return;
    }
    Debug::Log("InMobi ShowBanner");
    if (sdk().IsLoaded(key_, AdKind::Banner))
        sdk().ShowBanner(key_);
    else
        sdk().Load(key_, AdKind::Banner);
}

void MorvaneInmobi::HideBanner() {
    // banner_ stays true after a hide and isBannerDestroyed alone marks the banner as gone, so a
    // second hide in a row returns here and the SDK is told once.
    if (!banner_ || isBannerDestroyed) return;
    isBannerDestroyed = true;
    sdk().HideBanner(key_);
}

void MorvaneInmobi::RequestInterstitial() {
    interstitial_ = true;
    sdk().Load(key_, AdKind::Interstitial);
}

void MorvaneInmobi::ShowInterstitial() {
    if (IsInterstitialAvailable())
        sdk().Show(key_, AdKind::Interstitial);
    else
        Debug::Log("Interstitial is not ready yet");
}

void MorvaneInmobi::RequestVideoAd() {
    video_ = true;
    sdk().Load(key_, AdKind::RewardedVideo);
}

void MorvaneInmobi::ShowVideoAd() {
    if (IsVideoAvailable())
        sdk().Show(key_, AdKind::RewardedVideo);
    else
        Debug::Log("Rewarded video ad is not ready yet");
}

// Needs both a request made through this wrapper and an advert loaded in the SDK. The listener's
// flag is not read, so the answer follows the SDK's current state.
bool MorvaneInmobi::IsInterstitialAvailable() const {
    return interstitial_ && sdk().IsLoaded(key_, AdKind::Interstitial);
}

// Same rule as for interstitials: a video the SDK has loaded does not count until RequestVideoAd
// has been called here.
bool MorvaneInmobi::IsVideoAvailable() const {
    return video_ && sdk().IsLoaded(key_, AdKind::RewardedVideo);
}

// ---- Mintegral ----

MorvaneMobvista::MorvaneMobvista() : StandInWrapper("mobvista") {
    Debug::Log("MorvaneMobvista init " + Ids().MobVistaAppID());
    Init();
}

void MorvaneMobvista::Init() {
    platform::ads::Listener l;
    // Banners are ignored because this network's banner methods are all empty.
    l.loaded = [this](AdKind kind) {
        if (kind == AdKind::Interstitial) isInterstitialAvailable = true;
        if (kind == AdKind::RewardedVideo) isVideoAvailable = true;
    };
    // As with InMobi, a failed load lowers the flag and goes no further.
    l.loadFailed = [this](AdKind kind, const std::string&) {
        if (kind == AdKind::Interstitial) isInterstitialAvailable = false;
        if (kind == AdKind::RewardedVideo) isVideoAvailable = false;
    };
    l.ended = [this](AdKind kind, Outcome outcome) {
        if (kind == AdKind::Interstitial) {
            InterstitialEnded(outcome);
            isInterstitialAvailable = false;
        } else if (kind == AdKind::RewardedVideo) {
            isVideoAvailable = false;
            // The reward id is only logged; whether the video counts as a success is decided from
            // the outcome in VideoEnded.
            Debug::Log(outcome == Outcome::Rewarded
                           ? "onRewardedVideoClosedEvent: reward " + Ids().MobVistaVideoRewardId()
                           : std::string("onRewardedVideoClosedEvent: No Reward"));
            VideoEnded(outcome);
        }
    };
    Listen(std::move(l));
}

void MorvaneMobvista::RequestInterstitial() { sdk().Load(key_, AdKind::Interstitial); }

void MorvaneMobvista::ShowInterstitial() { sdk().Show(key_, AdKind::Interstitial); }

void MorvaneMobvista::RequestVideoAd() { sdk().Load(key_, AdKind::RewardedVideo); }

void MorvaneMobvista::ShowVideoAd() {
    if (sdk().IsLoaded(key_, AdKind::RewardedVideo)) sdk().Show(key_, AdKind::RewardedVideo);
}

// ---- Zedo ----

MorvaneZedo::MorvaneZedo() : StandInWrapper("zedo") { Init(); }

// This wrapper serves rewarded videos only, so every handler filters out the other kinds.
void MorvaneZedo::Init() {
    platform::ads::Listener l;
    l.loaded = [this](AdKind kind) {
        if (kind == AdKind::RewardedVideo) isVideoAvailable = true;
    };
    l.loadFailed = [this](AdKind kind, const std::string&) {
        if (kind == AdKind::RewardedVideo) isVideoAvailable = false;
    };
    // Starts and clicks are forwarded to the manager by this wrapper alone; the other listeners
    // leave both handlers unset.
    l.started = [this](AdKind kind) {
        if (kind == AdKind::RewardedVideo) OnAdStarted(this, AdPlacementTypes::RewardVideo);
    };
    l.clicked = [this](AdKind kind) {
        if (kind == AdKind::RewardedVideo) OnAdClicked(this, AdPlacementTypes::RewardVideo);
    };
    l.ended = [this](AdKind kind, Outcome outcome) {
        if (kind != AdKind::RewardedVideo) return;
        // Lowered before VideoEnded, so a new load begun in response to the report keeps the flag
        // it sets.
        isVideoAvailable = false;
        VideoEnded(outcome);
    };
    Listen(std::move(l));
    Debug::Log("Morvane Zedo Initialize");
}

// The banner methods only log: the interface requires them, but nothing is sent to the SDK.
void MorvaneZedo::RequestBanner() { Debug::Log("Morvane Zedo RequestBanner"); }
void MorvaneZedo::ShowBanner() { Debug::Log("Morvane Zedo ShowBanner"); }
void MorvaneZedo::HideBanner() { Debug::Log("Morvane Zedo HideBanner"); }

void MorvaneZedo::RequestVideoAd() { sdk().Load(key_, AdKind::RewardedVideo); }

void MorvaneZedo::ShowVideoAd() {
    // A show without a loaded video is logged and dropped, with no failure report to the manager.
    if (!sdk().IsLoaded(key_, AdKind::RewardedVideo)) {
        Debug::Log("Morvane Zedo -- Ad is not loaded, Display Ad");
        return;
    }
    sdk().Show(key_, AdKind::RewardedVideo);
}

}  // namespace cricket::PluginManager::Ads
