#pragma once
// Requests to the plug-in layer: life-cycle events of the front ends, the common user query,
// and the Facebook and Play Games requests start-up uses.
#include <functional>
#include <memory>
#include <string>

#include "game/core/base/EventManager.h"
#include "game/events/ProfileEvents.h"  // the purchase plug-in's events

namespace cricket {

namespace PluginManager::Social {

enum class SocialNetworks : int { None = 0, Facebook = 1, GPGS = 2 };

// A user as one social network reports it.
class UserSocialDetails {
public:
    SocialNetworks socialDetailsNetwork = SocialNetworks::None;
    std::string SocialID;
    std::string UserName;
    std::string UserEmail;
    std::string UserImageUrl;
    bool isDownloadingUserImage = false;

    void SetUserImageUrl(const std::string& url) { UserImageUrl = url; }
    const std::string& GetUserImageUrl() const { return UserImageUrl; }
};

}  // namespace PluginManager::Social

namespace PluginEvents {

using UserDetailsCallback = std::function<void(PluginManager::Social::UserSocialDetails*)>;

namespace Base {
class InitAdNetworkPlugin : public EventManager::GameEvent {};
class DeInitAdNetworkPlugin : public EventManager::GameEvent {};
class InitFacebookPlugin : public EventManager::GameEvent {};
class DeInitFacebookPlugin : public EventManager::GameEvent {};
class InitGPGSPlugin : public EventManager::GameEvent {};
class DeInitGPGSPlugin : public EventManager::GameEvent {};
class InitAnalytics : public EventManager::GameEvent {};
class DeInitAnalytics : public EventManager::GameEvent {};
class GetUserDetails : public EventManager::GameEvent {
public:
    UserDetailsCallback callback;
};
}  // namespace Base

namespace Ads {
// Hands the advert priority document (JSON text) to the advert front end.
class InitAdManager : public EventManager::GameEvent {
public:
    std::string adnetworksJson;
    InitAdManager() = default;
    explicit InitAdManager(std::string json) : adnetworksJson(std::move(json)) {}
};
}  // namespace Ads

namespace Social::Facebook {
class IsLoggedIn : public EventManager::GameEvent {
public:
    std::function<void(bool)> callback;
};
class GetUserDetails : public EventManager::GameEvent {
public:
    UserDetailsCallback callback;
    GetUserDetails() = default;
    explicit GetUserDetails(UserDetailsCallback cb) : callback(std::move(cb)) {}
};
class Login : public EventManager::GameEvent {
public:
    std::function<void(bool)> callback;
    Login() = default;
    explicit Login(std::function<void(bool)> cb) : callback(std::move(cb)) {}
};
// Shares a feed link; the callback gets whether the share went through.
class Share : public EventManager::GameEvent {
public:
    std::string feedLink, feedName, feedDescription, feedImage;
    std::function<void(bool)> callback;
    Share() = default;
    Share(std::string link, std::function<void(bool)> cb)
        : feedLink(std::move(link)), callback(std::move(cb)) {}
};
}  // namespace Social::Facebook

namespace Social::GPGS {
class Login : public EventManager::GameEvent {
public:
    bool isSilentAuth = false;
    std::function<void(bool)> callback;
    Login() = default;
    Login(bool silent, std::function<void(bool)> cb)
        : isSilentAuth(silent), callback(std::move(cb)) {}
};
class IsLoggedIn : public EventManager::GameEvent {
public:
    std::function<void(bool)> callback;
};
class GetUserDetails : public EventManager::GameEvent {
public:
    UserDetailsCallback callback;
    GetUserDetails() = default;
    explicit GetUserDetails(UserDetailsCallback cb) : callback(std::move(cb)) {}
};
}  // namespace Social::GPGS

}  // namespace PluginEvents
}  // namespace cricket
