/*
 * Shows adverts from several networks in the order given by a JSON priority document. Init
 * replaces the network wrappers, and the factory makes one per known name, shared by the banner,
 * interstitial and video lists. Showing an interstitial or a video stores the caller's callback
 * and uses the first network that is ready; the wrapper's later dismissed or failed notice returns
 * to the manager, which answers the callback. Failed videos are loaded again after a delay, which
 * passes only while Update is called. Started, clicked and ended notices go out as game events.
 */
#include "game/plugins/ads/AdManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "game/core/EventUtils.h"
#include "game/plugins/AdNetworkNames.h"
#include "game/plugins/ads/AdWrappers.h"
#include "platform/ads/StandInAds.h"

namespace cricket::PluginManager::Ads {

using engine::Debug;

namespace {
std::unique_ptr<AdManager>& Slot() {
    // The networks the manager owns detach from the stand-in SDK when they go: the SDK is made
    // first so that at exit it is destroyed after the manager.
    static const bool sdkFirst = (platform::ads::StandInAds::Instance(), true);
    (void)sdkFirst;
    static std::unique_ptr<AdManager> manager;
    return manager;
}

// Answers a stored callback once: it is cleared before it runs, so a later notice of the
// same kind (or a callback that asks again) never gets a second answer.
void AnswerOnce(AdCallback& stored, bool value) {
    if (!stored) return;
    // Moving alone does not guarantee an empty std::function, hence the explicit null on the next
    // line. Both come before the call, so a callback that stores a new one in the same slot does
    // not have it wiped on return.
    AdCallback cb = std::move(stored);
    stored = nullptr;
    cb(value);
}
}  // namespace

// ---- factory ----

std::unique_ptr<IAdBase> AdNetworksFactory::Create(const std::string& name) {
    // Names are compared exactly and must already be lower case. An unknown name gives null, which
    // the caller logs and skips.
    if (name == "inmobi") return std::make_unique<MorvaneInmobi>();
    if (name == "admob") return std::make_unique<MorvaneAdMob>();
    if (name == "mobvista") return std::make_unique<MorvaneMobvista>();
    if (name == MorvaneEngineAds::kKey) return std::make_unique<MorvaneEngineAds>();
    if (name == "zedo") return std::make_unique<MorvaneZedo>();
    return nullptr;
}

IAdBase* AdNetworksFactory::Find(const std::string& lowerName) const {
    auto it = allAdNetworks.find(lowerName);
    return it == allAdNetworks.end() ? nullptr : it->second.get();
}

void AdNetworksFactory::InitAdNetworks(const std::string& text) {
    allAdNetworks.clear();
    bannerAdNetworks.clear();
    interstitialAdNetworks.clear();
    videoAdNetworks.clear();
    // Parsing with exceptions off turns broken text into a discarded value. That is not an object,
    // so it takes the same way out as a document of the wrong type and leaves all lists empty.
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    Debug::Log("AdNetworksFactory : JsonString, " + text);
    if (!doc.is_object()) {
        Debug::LogWarning(
            "AdNetworksFactory : the priority document is not a JSON object; no advert network");
        return;
    }
    InstantiateAdNetworks(doc, "Banner");
    InstantiateAdNetworks(doc, "Interstitial");
    InstantiateAdNetworks(doc, "VideoAds");
}

void AdNetworksFactory::InstantiateAdNetworks(const nlohmann::json& doc, const std::string& key) {
    auto it = doc.find(key);
    // A placement absent from the document is allowed and simply has no networks.
    if (it == doc.end()) return;
    if (!it->is_array()) {
        Debug::LogWarning("AdNetworksFactory : " + key + " is not an array; no network listed");
        return;
    }
    auto& list = key == "Banner"         ? bannerAdNetworks
                 : key == "Interstitial" ? interstitialAdNetworks
                                         : videoAdNetworks;
    AdManager& manager = AdManager::Instance();
    for (const auto& element : *it) {
        // An element that is not a string is turned into its JSON text, so 5 becomes "5", fails
        // the lookup and is skipped without stopping the rest. Lower-casing makes "AdMob" and
        // "admob" the same network.
        const std::string name = AdNetworkNames::Lower(
            element.is_string() ? element.get<std::string>() : element.dump());
        Debug::Log("Initialising ad network :  " + name);
        // A network listed under several placements has one wrapper. With "admob" under Banner and
        // VideoAds, the second pass finds the first wrapper, so its handlers are attached once and
        // each notice arrives once.
        IAdBase* wrapper = Find(name);
        if (!wrapper) {
            auto made = Create(name);
            if (!made) {
                Debug::LogError("Given Network is not available  :" + name);
                continue;
            }
            // The bare pointer stays good after made is moved into the map, because the move hands
            // over ownership and leaves the wrapper where it is. The handlers are attached before
            // the first request, so a notice raised during that request already reaches the
            // manager.
            wrapper = made.get();
            wrapper->OnAdDismissed.Add(
                [&manager](IAdBase* w, AdPlacementTypes t) { manager.OnAdDismissed(w, t); });
            wrapper->OnAdFailed.Add(
                [&manager](IAdBase* w, const std::string& e, AdPlacementTypes t) {
                    manager.OnAdFailed(w, e, t);
                });
            wrapper->OnAdClicked.Add(
                [&manager](IAdBase* w, AdPlacementTypes t) { manager.OnAdClicked(w, t); });
            wrapper->OnAdStarted.Add(
                [&manager](IAdBase* w, AdPlacementTypes t) { manager.OnAdStarted(w, t); });
            allAdNetworks.emplace(name, std::move(made));
        }
        // Document order becomes list order, which is the priority the show and availability calls
        // follow. The lists own nothing; allAdNetworks does.
        list.push_back(wrapper);
        if (key == "Banner")
            wrapper->RequestBanner();
        else if (key == "Interstitial")
            wrapper->RequestInterstitial();
        else
            wrapper->RequestVideoAd();
    }
}

// ---- manager ----

AdManager& AdManager::Instance() {
    auto& m = Slot();
    // Made on first use, and again on the first use after ResetForTests. References taken before a
    // reset must not be used after it.
    if (!m) m = std::make_unique<AdManager>();
    return *m;
}

void AdManager::ResetForTests() { Slot().reset(); }

void AdManager::Init(const std::string& text) {
    // With adverts stopped, the call changes nothing, and networks made earlier stay in place.
    if (stopShowingAds) return;
    _adids = ADIDS::Load();
    // Both containers hold bare wrapper pointers, so they are emptied before those wrappers are
    // destroyed.
    retries_.clear();
    videoFailures_.clear();
    // The old wrappers go before the new ones are made: a wrapper leaving removes its
    // network's listener from the SDK.
    auto old = std::move(adNetworksHolder);
    if (old) {
        for (auto& [name, w] : old->allAdNetworks) {
            // The handlers are dropped first, so that a wrapper being destroyed cannot call back
            // into a manager that is halfway through the change.
            w->OnAdDismissed.Clear();
            w->OnAdFailed.Clear();
            w->OnAdClicked.Clear();
            w->OnAdStarted.Clear();
        }
        old->allAdNetworks.clear();
    }
    // The holder is in place before the networks are made, since their first requests can bring
    // notices back while InitAdNetworks is still running.
    adNetworksHolder = std::make_unique<AdNetworksFactory>();
    adNetworksHolder->InitAdNetworks(text);
}

void AdManager::ShowBanner() {
    if (stopShowingAds || !adNetworksHolder) return;
    // Every banner network is told to show, unlike interstitials and videos, where the first ready
    // one wins.
    for (IAdBase* w : adNetworksHolder->GetAdNetworksForBanner()) w->ShowBanner();
}

void AdManager::HideBanner() {
    // Does not look at stopShowingAds, so a banner already on screen can still be taken down once
    // adverts are stopped.
    if (!adNetworksHolder) return;
    for (IAdBase* w : adNetworksHolder->GetAdNetworksForBanner()) w->HideBanner();
}

void AdManager::ShowInterstitial(AdCallback callback) {
    if (stopShowingAds || !adNetworksHolder) {
        if (callback) callback(false);
        return;
    }
    // Stored before any network is asked to show, because the closing or failure notice may arrive
    // inside ShowInterstitial. If no network is ready, the callback is answered with false before
    // this method returns.
    OnInterstitialClosed = std::move(callback);
    for (IAdBase* w : adNetworksHolder->GetAdNetworksForInterstitial()) {
        if (w->IsInterstitialAvailable()) {
            w->ShowInterstitial();
            Debug::Log("AdManager - Show Interstitial called for, " + w->ClassName());
            return;
        }
    }
    AnswerOnce(OnInterstitialClosed, false);
}

void AdManager::IsInterstitialAvailable(const AdCallback& callback) {
    bool answer = false;
    if (!stopShowingAds && adNetworksHolder) {
        for (IAdBase* w : adNetworksHolder->GetAdNetworksForInterstitial()) {
            if (w->IsInterstitialAvailable()) {
                answer = true;
                break;
            }
            // A network found empty is asked to load, so asking also prepares a later show. With A
            // empty and B ready, A gets a request, the answer is true and networks after B are
            // left alone.
            w->RequestInterstitial();
        }
    }
    if (callback) callback(answer);
}

void AdManager::ShowVideoAd(AdCallback callback) {
    if (stopShowingAds || !adNetworksHolder) {
        if (callback) callback(false);
        return;
    }
    OnVideoComplete = std::move(callback);
    for (IAdBase* w : adNetworksHolder->GetAdNetworksForVideo()) {
        Debug::Log("Calling ShowVideo for " + w->ClassName());
        if (w->IsVideoAvailable()) {
            Debug::Log("Calling ShowVideo Inside " + w->ClassName());
            // Clears the failure count before the showing, so a failure reported by this video
            // starts again with the immediate retry.
            videoFailures_.erase(w);
            w->ShowVideoAd();
            return;
        }
    }
    AnswerOnce(OnVideoComplete, false);
}

void AdManager::IsVideoAdAvailable(const AdCallback& callback) {
    bool answer = false;
    if (!stopShowingAds && adNetworksHolder) {
        for (IAdBase* w : adNetworksHolder->GetAdNetworksForVideo()) {
            if (w->IsVideoAvailable()) {
                answer = true;
                break;
            }
            // A user asking again starts the retries over.
            videoFailures_.erase(w);
            w->RequestVideoAd();
        }
    }
    if (callback) callback(answer);
}

void AdManager::OnAdDismissed(IAdBase* wrapper, AdPlacementTypes type) {
    if (type == AdPlacementTypes::Interstitial) {
        // The next advert is requested before the caller hears of the close, so loading is under
        // way by the time the callback runs.
        wrapper->RequestInterstitial();
        AnswerOnce(OnInterstitialClosed, true);
    } else if (type == AdPlacementTypes::RewardVideo) {
        wrapper->RequestVideoAd();
        Debug::LogError("onAdDismisssed " + wrapper->NetworkName() + " Type " + ToString(type));
        AnswerOnce(OnVideoComplete, true);
    }
    // Raised for every placement, banners included, although only the other two have a callback to
    // answer. A failure raises no such event.
    RaiseAdDisplayEndedEvent(wrapper->NetworkName(), type, true);
}

void AdManager::OnAdFailed(IAdBase* wrapper, const std::string& error, AdPlacementTypes type) {
    if (type == AdPlacementTypes::Interstitial) {
        AnswerOnce(OnInterstitialClosed, false);
    } else if (type == AdPlacementTypes::RewardVideo) {
        Debug::LogWarning("AdManager - rewarded video failed on " + wrapper->NetworkName() +
                          (error.empty() ? std::string() : ": " + error));
        // Only queues the load, even when the delay is zero: the request is made by a later Update
        // and not inside the wrapper's own failure notice.
        ScheduleVideoRetry(wrapper);
        AnswerOnce(OnVideoComplete, false);
    }
}

void AdManager::ScheduleVideoRetry(IAdBase* wrapper) {
    // A network with no entry starts at 0. The count goes up only when a retry is queued, and with
    // n at 1, 2 and 3 the shift below gives 1, 2 and 4 times kVideoRetryFirstDelay. At the limit
    // the network is left alone until a video is shown on it or IsVideoAdAvailable finds it empty,
    // either of which erases the count.
    int& n = videoFailures_[wrapper];
    if (n >= kVideoRetryLimit) {
        Debug::LogWarning("AdManager - no more video loads on " + wrapper->NetworkName() +
                          " until one is asked for");
        return;
    }
    // A second failure while a retry is waiting changes neither its due time nor the count.
    for (const auto& r : retries_)
        if (r.wrapper == wrapper) return;  // one pending retry per network
    // The first at once (a spent or closed video is replaced), then doubling delays.
    const double delay = n == 0 ? 0.0 : kVideoRetryFirstDelay * static_cast<double>(1 << (n - 1));
    ++n;
    retries_.push_back({wrapper, clock_ + delay});
}

void AdManager::Update(double dt) {
    // Zero or negative steps are ignored, so the clock never runs backwards. Due times are
    // measured on this clock, not on real time.
    if (dt > 0) clock_ += dt;
    if (retries_.empty()) return;
    // Due entries are taken out before any request is made. A request may fail at once and queue a
    // new retry through OnAdFailed, and adding to retries_ during the loop above would invalidate
    // its iterator.
    std::vector<IAdBase*> due;
    for (auto it = retries_.begin(); it != retries_.end();) {
        if (it->due <= clock_) {
            due.push_back(it->wrapper);
            it = retries_.erase(it);
        } else {
            ++it;
        }
    }
    for (IAdBase* w : due) {
        // Only a wrapper of the current networks.
        if (!adNetworksHolder) continue;
        // The pointers are only compared here. A request made earlier in this loop may have led to
        // a new Init, and w must not be used unless it is still among the current wrappers.
        bool known = false;
        for (auto& [name, mine] : adNetworksHolder->allAdNetworks) known |= mine.get() == w;
        if (known) w->RequestVideoAd();
    }
}

void AdManager::OnAdClicked(IAdBase* wrapper, AdPlacementTypes type) {
    RaiseAdClickedEvent(wrapper->NetworkName(), type);
}

void AdManager::OnAdStarted(IAdBase* wrapper, AdPlacementTypes type) {
    RaiseAdDisplayStartedEvent(wrapper->NetworkName(), type);
}

// Each raise queues its own copy, so two raises before the queue drains keep their values.
void AdManager::RaiseAdDisplayStartedEvent(const std::string& network, AdPlacementTypes type) {
    adDisplayStartedEvent.SetParameters(network, type);
    EventSync(std::make_shared<GameEvents::AdDisplayStartedEvent>(adDisplayStartedEvent));
}

void AdManager::RaiseAdDisplayEndedEvent(const std::string& network, AdPlacementTypes type,
                                         bool shown) {
    // The member is overwritten by each raise and only the copy made below is handed on, so later
    // raises leave events already queued unchanged.
    adDisplayEndedEvent.SetParameters(network, type, shown);
    EventSync(std::make_shared<GameEvents::AdDisplayEndedEvent>(adDisplayEndedEvent));
}

void AdManager::RaiseAdClickedEvent(const std::string& network, AdPlacementTypes type) {
    adClickedEvent.SetParameters(network, type);
    EventSync(std::make_shared<GameEvents::AdClickedEvent>(adClickedEvent));
}

}  // namespace cricket::PluginManager::Ads
