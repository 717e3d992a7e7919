#pragma once
// Requests to the plug-in layer: life-cycle events of the front ends, the common user query,
// and the Facebook and Play Games requests start-up uses.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "game/base/EventManager.h"
#include "game/core/AliveToken.h"
#include "game/events/ProfileEvents.h"  // the purchase plug-in's events

namespace engine {
class Image;
class Texture2D;
struct Sprite;
}  // namespace engine

namespace cricket {

namespace PluginManager::Social {

enum class SocialNetworks : int { None = 0, Facebook = 1, GPGS = 2 };

// A user as one social network reports it, and the loader of that user's picture.
class UserSocialDetails {
public:
    // Fetches a picture by address and hands it over (none when it failed), now or later on
    // the main thread. Unset on this platform: no picture is downloaded then.
    using PictureDownloader = std::function<void(
        const std::string& url, std::function<void(std::shared_ptr<engine::Sprite>)> done)>;
    static PictureDownloader& Downloader();

    SocialNetworks socialDetailsNetwork = SocialNetworks::None;
    std::string SocialID;
    std::string UserName;
    std::string UserEmail;
    std::string UserImageUrl;
    bool isDownloadingUserImage = false;
    std::vector<engine::Ref<engine::Image>> imageReferences;
    std::shared_ptr<engine::Sprite> userImage;

    // Stores the address and, when it is not empty, starts the picture's download.
    void SetUserImageUrl(const std::string& url);
    const std::string& GetUserImageUrl() const { return UserImageUrl; }
    // Puts the picture on the image, or fills the image when the running download ends.
    // False when there is no picture to show.
    bool UserImage(engine::Image* image);

private:
    void OnPictureDownloaded(std::shared_ptr<engine::Sprite> picture);
    // A download ending after the record went does nothing.
    AliveToken alive_;
};

// One friend on a social network; its picture address is set after construction.
class FriendDetails {
public:
    std::string fbID;
    std::string name;
    std::string ImageUrl;
    FriendDetails() = default;
    FriendDetails(std::string id, std::string name_)
        : fbID(std::move(id)), name(std::move(name_)) {}
};

// The element of the Facebook friends list.
class FBFriendDetails : public FriendDetails {
public:
    using FriendDetails::FriendDetails;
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
// A social sign-in succeeded or a sign-out happened (raised at once).
class OnUserDetailsReset : public EventManager::GameEvent {
public:
    PluginManager::Social::SocialNetworks altertedNetwork =
        PluginManager::Social::SocialNetworks::None;
    bool isLoggedIn_Alert = false;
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
class LogOut : public EventManager::GameEvent {};
class GetFriendsList : public EventManager::GameEvent {
public:
    std::function<void(std::vector<PluginManager::Social::FBFriendDetails>*)> callback;
    GetFriendsList() = default;
    explicit GetFriendsList(
        std::function<void(std::vector<PluginManager::Social::FBFriendDetails>*)> cb)
        : callback(std::move(cb)) {}
};
// An app invitation carrying `message` (the address sent with it).
class Invite : public EventManager::GameEvent {
public:
    std::string message;
    std::function<void(bool)> callback;
    Invite() = default;
    Invite(std::string m, std::function<void(bool)> cb)
        : message(std::move(m)), callback(std::move(cb)) {}
};
// Shares a feed link: `uri` is the address shared; the callback gets whether it went through.
class Share : public EventManager::GameEvent {
public:
    std::string uri, feedLink, feedLinkName, feedLinkDescription, imageURL;
    std::function<void(bool)> shareCallback;
    Share() = default;
    Share(std::string uri_, std::function<void(bool)> cb)
        : uri(std::move(uri_)), shareCallback(std::move(cb)) {}
    Share(std::string uri_, std::string feedLink_, std::string feedLinkName_,
          std::string feedLinkDescription_, std::string imageURL_, std::function<void(bool)> cb)
        : uri(std::move(uri_)),
          feedLink(std::move(feedLink_)),
          feedLinkName(std::move(feedLinkName_)),
          feedLinkDescription(std::move(feedLinkDescription_)),
          imageURL(std::move(imageURL_)),
          shareCallback(std::move(cb)) {}
};
// Posts a picture with a message.
class PostImageData : public EventManager::GameEvent {
public:
    std::shared_ptr<engine::Texture2D> imageData;
    std::string message;
    std::function<void(bool)> callback;
    PostImageData() = default;
    PostImageData(std::shared_ptr<engine::Texture2D> image, std::string m,
                  std::function<void(bool)> cb)
        : imageData(std::move(image)), message(std::move(m)), callback(std::move(cb)) {}
};
// The picture address of a user id (empty while logged out).
class GetImageURLById : public EventManager::GameEvent {
public:
    std::string id;
    std::function<void(const std::string&)> callback;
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
class LogOut : public EventManager::GameEvent {};
class IsLoggedIn : public EventManager::GameEvent {
public:
    std::function<void(bool)> callback;
};
// Answers (a sign-in is running, signed in).
class IsTryingToLoggedIn : public EventManager::GameEvent {
public:
    std::function<void(bool, bool)> callback;
};
class GetUserDetails : public EventManager::GameEvent {
public:
    UserDetailsCallback callback;
    std::function<void()> onGetGoogleDetails;
    GetUserDetails() = default;
    explicit GetUserDetails(UserDetailsCallback cb) : callback(std::move(cb)) {}
    explicit GetUserDetails(std::function<void()> onDetails)
        : onGetGoogleDetails(std::move(onDetails)) {}
};
// The friends' ids.
class GetFriendsList : public EventManager::GameEvent {
public:
    std::function<void(std::vector<std::string>*)> callback;
    GetFriendsList() = default;
    explicit GetFriendsList(std::function<void(std::vector<std::string>*)> cb)
        : callback(std::move(cb)) {}
};
class ShowAchievements : public EventManager::GameEvent {};
class ShowLeaderBoards : public EventManager::GameEvent {};
class UnlockAchievement : public EventManager::GameEvent {
public:
    std::string achievementId;
    UnlockAchievement() = default;
    explicit UnlockAchievement(std::string id) : achievementId(std::move(id)) {}
};
class IncrementAchievement : public EventManager::GameEvent {
public:
    std::string achievementId;
    int count = 0;
    IncrementAchievement() = default;
    IncrementAchievement(std::string id, int n) : achievementId(std::move(id)), count(n) {}
};
class PostToLeaderBoards : public EventManager::GameEvent {
public:
    std::string leaderboardId;
    int64_t score = 0;
    PostToLeaderBoards() = default;
    PostToLeaderBoards(std::string id, int64_t s) : leaderboardId(std::move(id)), score(s) {}
};
}  // namespace Social::GPGS

}  // namespace PluginEvents
}  // namespace cricket
