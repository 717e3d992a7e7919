#pragma once
// Front ends of the outside SDKs. The advert front end drives the advert manager; the Facebook
// and Play Games front ends each keep a manager component on a scene object that survives scene
// loads, which talks to the platform's local social services (platform/social).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/base/EventSubscriptions.h"
#include "game/plugins/PluginEvents.h"

namespace engine {
class GameObject;
class Texture2D;
}  // namespace engine

namespace cricket::PluginManager::Ads {
class AdManager;
}

namespace cricket {

// Turns the advert request events into calls on the advert manager.
class AdNetworkProxyController {
public:
    void Init();
    void DeInit();
    void RegisterAdNetworkEvents();
    void UnRegisterAdNetworkEvents();
    bool initialised() const { return adManager != nullptr; }

    PluginManager::Ads::AdManager* adManager = nullptr;

private:
    EventSubscriptions subscriptions_;
};

namespace PluginManager::Social {

using FriendsCallback = std::function<void(std::vector<FBFriendDetails>*)>;

// Talks to the platform's Facebook service: login, logout, the user record, the friends
// (cached for the manager's life), share, invitation and photo post.
class MorvaneFacebookManager : public engine::Component {
public:
    std::function<void(bool)> onResult;
    std::function<void(bool)> onInvite;
    std::function<void(bool)> onShare;
    std::function<void(bool)> onImageResult;
    FriendsCallback onFriendsList;
    std::shared_ptr<std::vector<FBFriendDetails>> FriendsData;
    std::function<void(const std::string&, const std::string&, const std::string&)>
        onLocalUserDetails;
    std::vector<PluginEvents::UserDetailsCallback> onUserSocialDetails;
    std::shared_ptr<UserSocialDetails> userDetails;

    void Awake() override;
    void CallFBLogin(std::function<void(bool)> callback);
    void LogOut();
    bool IsLoggedIn() const;
    void getUserSocialDetails(const PluginEvents::UserDetailsCallback& callback);
    void GetFBFriendsList(FriendsCallback callback);
    void Share(const std::string& uri, const std::string& feedLink, const std::string& feedLinkName,
               const std::string& feedLinkDescription, const std::string& imageURL,
               std::function<void(bool)> shareCallback);
    engine::Routine Invite(std::string address, std::function<void(bool)> callback);
    void PostImageData(const std::shared_ptr<engine::Texture2D>& texture,
                       const std::string& message, std::function<void(bool)> callback);
    std::string GetImageUrlByID(const std::string& id) const;
    std::string GetFBId() const;
    std::string GetImageURl() const;
    void GetUserDetails(
        std::function<void(const std::string&, const std::string&, const std::string&)> receiver);

private:
    void OnLoginAnswer();
    engine::Routine LoginRoutine();
    engine::Routine ShareRoutine(std::string uri, std::string feedLink, std::string imageURL,
                                 std::function<void(bool)> shareCallback);
    void OnMe(const std::string& name, const std::string& email, const std::string& gender);
    bool loginPending_ = false;
};

// Talks to the platform's Play Games service: sign-in, sign-out, the user record, the friends'
// ids, the achievements and leaderboards screens and the reports.
class MorvaneGPGSManager : public engine::Component {
public:
    std::string userMailid;
    bool isTryingToLoggingIn = false;
    std::shared_ptr<UserSocialDetails> userDetails;

    void Awake() override;
    void Start() override { isTryingToLoggingIn = false; }
    void SignIn(bool isSilentAuth, std::function<void(bool)> callback);
    void SignOut();
    bool isLoggedIn() const;
    bool IsTryingToLogging() const { return isTryingToLoggingIn; }
    void getUserSocialDetails(const PluginEvents::UserDetailsCallback& callback);
    std::string GetUserEmail() const;
    void GetFriendsList(const std::function<void(std::vector<std::string>*)>& callback);
    // Shows what is recorded for the signed-in user, after a sign-in when needed.
    engine::Routine ShowAchievementsRoutine();
    engine::Routine ShowLeaderBoardsRoutine();
    engine::Routine UnlockRoutine(std::string id);
    engine::Routine IncrementRoutine(std::string id, int count);
    engine::Routine ScoreRoutine(std::string id, int64_t score);

private:
    engine::Routine SignInRoutine(bool silent, std::function<void(bool)> callback);
    engine::Routine ShowRoutine(bool achievements);
};

}  // namespace PluginManager::Social

// Turns the Facebook events into calls on its manager.
class FacebookProxyController {
public:
    ~FacebookProxyController();
    void Init();
    void DeInit();
    void RegisterEvents();
    void UnRegisterEvents() { subscriptions_.Clear(); }
    bool IsLoggedIn() const;
    void onGetUserDetails(const PluginEvents::UserDetailsCallback& callback);
    PluginManager::Social::MorvaneFacebookManager* manager() const;
    engine::GameObject* managerObject() const { return object_.get(); }

private:
    engine::Ref<engine::GameObject> object_;
    EventSubscriptions subscriptions_;
};

// Turns the Play Games events into calls on its manager.
class GPGSProxyController {
public:
    ~GPGSProxyController();
    void Init();
    void DeInit();
    void RegisterEvents();
    void UnRegisterEvents() { subscriptions_.Clear(); }
    bool IsLoggedIn() const;
    void onGetUserDetails(const PluginEvents::UserDetailsCallback& callback);
    PluginManager::Social::MorvaneGPGSManager* manager() const;
    engine::GameObject* managerObject() const { return object_.get(); }

private:
    engine::Ref<engine::GameObject> object_;
    EventSubscriptions subscriptions_;
};

// Registers the two manager components.
void RegisterSocialFrontEndClasses();

}  // namespace cricket
