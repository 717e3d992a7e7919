#pragma once
// Advert requests to the advert layer, and the adverts it reports as displayed.
#include <functional>
#include <string>
#include <utility>

#include "game/base/EventManager.h"

namespace cricket {

// Placement kinds of the advert networks.
enum class AdPlacementTypes : int { Banner = 0, Interstitial = 1, RewardVideo = 2 };

inline const char* ToString(AdPlacementTypes t) {
    switch (t) {
        case AdPlacementTypes::Banner:
            return "Banner";
        case AdPlacementTypes::Interstitial:
            return "Interstitial";
        case AdPlacementTypes::RewardVideo:
            return "RewardVideo";
    }
    return "Unknown";
}

}  // namespace cricket

namespace cricket::GameEvents {

// Displayed adverts, reported by the advert manager; each manager keeps one object of each
// and raises it again after overwriting its fields.
class AdDisplayStartedEvent : public EventManager::GameEvent {
public:
    std::string adNetworkName;
    AdPlacementTypes adPlacementType = AdPlacementTypes::Banner;
    void SetParameters(std::string network, AdPlacementTypes type) {
        adNetworkName = std::move(network);
        adPlacementType = type;
    }
};

class AdDisplayEndedEvent : public EventManager::GameEvent {
public:
    std::string adNetworkName;
    AdPlacementTypes adPlacementType = AdPlacementTypes::Banner;
    bool IsVideoSuccessfullyShown = false;
    void SetParameters(std::string network, AdPlacementTypes type, bool shown) {
        adNetworkName = std::move(network);
        adPlacementType = type;
        IsVideoSuccessfullyShown = shown;
    }
};

class AdClickedEvent : public EventManager::GameEvent {
public:
    std::string adNetworkName;
    AdPlacementTypes adPlacementType = AdPlacementTypes::Banner;
    void SetParameters(std::string network, AdPlacementTypes type) {
        adNetworkName = std::move(network);
        adPlacementType = type;
    }
};

// Shows the banner on every banner network.
class ShowBannerAdEvent : public EventManager::GameEvent {};

// Hides the banner on every banner network.
class HideBannerAdEvent : public EventManager::GameEvent {};

// Answered with whether an interstitial can be shown now.
class IsInterstisialAdAvailableEvent : public EventManager::GameEvent {
public:
    std::function<void(bool)> callback;
    IsInterstisialAdAvailableEvent() = default;
    explicit IsInterstisialAdAvailableEvent(std::function<void(bool)> cb)
        : callback(std::move(cb)) {}
};

// Answered with whether a rewarded video can be shown now.
class IsRewardVideoAdAvailableEvent : public EventManager::GameEvent {
public:
    std::function<void(bool)> callback;
    IsRewardVideoAdAvailableEvent() = default;
    explicit IsRewardVideoAdAvailableEvent(std::function<void(bool)> cb)
        : callback(std::move(cb)) {}
};

// Shows a rewarded video; the callback gets true when it was watched to the end.
class ShowRewardVideoAdsEvent : public EventManager::GameEvent {
public:
    std::function<void(bool)> Callback;
    ShowRewardVideoAdsEvent() = default;
    explicit ShowRewardVideoAdsEvent(std::function<void(bool)> cb) : Callback(std::move(cb)) {}
};

// Shows an interstitial advert; the callback gets whether one was shown.
class ShowInterstisialAdsEvent : public EventManager::GameEvent {
public:
    std::function<void(bool)> callback;
    ShowInterstisialAdsEvent() = default;
    explicit ShowInterstisialAdsEvent(std::function<void(bool)> cb) : callback(std::move(cb)) {}
};

}  // namespace cricket::GameEvents
