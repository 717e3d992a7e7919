#pragma once
// Front ends of the outside SDKs. On this platform the SDKs are stand-ins (platform/): the
// front ends start, log, and answer "not available" or "not signed in".
#include <memory>
#include <string>

#include "engine/scene/Object.h"
#include "game/core/base/EventSubscriptions.h"
#include "game/plugins/PluginEvents.h"
#include "platform/social/SocialServices.h"

namespace engine {
class GameObject;
}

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

// Common part of the Facebook and Play Games front ends: a manager object kept across scene
// loads, the signed-in state of the platform's service and the queries both answer alike.
class SocialProxyController {
public:
    virtual ~SocialProxyController();
    bool IsLoggedIn() const;
    // Answers the request's callback with the signed-in user, or nothing.
    void onGetUserDetails(const PluginEvents::UserDetailsCallback& callback);
    engine::GameObject* managerObject() const { return manager_.get(); }
    virtual void RegisterEvents() = 0;
    void UnRegisterEvents() { subscriptions_.Clear(); }
    void DeInit();

protected:
    void CreateManager(const std::string& objectName);
    // Listens to the service's own "is logged in" and "user details" requests.
    template <class IsLoggedInEvent, class UserDetailsEvent>
    void AddQueryListeners() {
        subscriptions_.Add(
            EventManager::EventDelegate<IsLoggedInEvent>::Bind(this, [this](IsLoggedInEvent& e) {
                if (e.callback) e.callback(IsLoggedIn());
            }));
        subscriptions_.Add(EventManager::EventDelegate<UserDetailsEvent>::Bind(
            this, [this](UserDetailsEvent& e) { onGetUserDetails(e.callback); }));
    }
    virtual bool ServiceSignedIn() const = 0;
    virtual const platform::SocialUser* ServiceUser() const = 0;
    virtual PluginManager::Social::SocialNetworks Network() const = 0;
    engine::Ref<engine::GameObject> manager_;
    std::unique_ptr<PluginManager::Social::UserSocialDetails> user_;
    EventSubscriptions subscriptions_;
};

class FacebookProxyController : public SocialProxyController {
public:
    void Init();
    void RegisterEvents() override;

private:
    bool ServiceSignedIn() const override;
    const platform::SocialUser* ServiceUser() const override { return platform::Facebook().user(); }
    PluginManager::Social::SocialNetworks Network() const override {
        return PluginManager::Social::SocialNetworks::Facebook;
    }
    void OnLogin(PluginEvents::Social::Facebook::Login& e);
    void OnLogOut(PluginEvents::Social::Facebook::LogOut& e);
};

class GPGSProxyController : public SocialProxyController {
public:
    void Init();
    void RegisterEvents() override;

private:
    bool ServiceSignedIn() const override;
    const platform::SocialUser* ServiceUser() const override {
        return platform::PlayGames().user();
    }
    PluginManager::Social::SocialNetworks Network() const override {
        return PluginManager::Social::SocialNetworks::GPGS;
    }
    void OnLogin(PluginEvents::Social::GPGS::Login& e);
};

}  // namespace cricket
