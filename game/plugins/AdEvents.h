#pragma once
// Rewarded-video requests to the advert layer.
#include <functional>
#include <utility>

#include "game/core/base/EventManager.h"

namespace cricket::GameEvents {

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
