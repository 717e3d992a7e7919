#include "game/plugins/PluginProxies.h"

#include "engine/log/Debug.h"
#include "engine/scene/World.h"
#include "game/core/EventUtils.h"
#include "game/plugins/AdEvents.h"
#include "platform/ads/AdNetwork.h"
#include "platform/social/SocialServices.h"

namespace cricket {

using PluginManager::Social::SocialNetworks;

namespace {
void AnnounceUserChange(SocialNetworks network, bool loggedIn) {
    PluginEvents::Base::OnUserDetailsReset e;
    e.altertedNetwork = network;
    e.isLoggedIn_Alert = loggedIn;
    EventAsync(e);
}
}  // namespace

void AdNetworkProxyController::Init() {
    initialised_ = true;
    platform::AdNetwork::Instance().Start();
    RegisterAdNetworkEvents();
}

void AdNetworkProxyController::DeInit() {
    initialised_ = false;
    subscriptions_.Clear();
}

void AdNetworkProxyController::RegisterAdNetworkEvents() {
    using GameEvents::IsRewardVideoAdAvailableEvent;
    using GameEvents::ShowRewardVideoAdsEvent;
    subscriptions_.Clear();  // registered again after every scene load
    subscriptions_.Add(EventManager::EventDelegate<IsRewardVideoAdAvailableEvent>::Bind(
        this, [](IsRewardVideoAdAvailableEvent& e) {
            if (e.callback)
                e.callback(
                    platform::AdNetwork::Instance().IsReady(platform::AdKind::RewardedVideo));
        }));
    subscriptions_.Add(EventManager::EventDelegate<ShowRewardVideoAdsEvent>::Bind(
        this, [](ShowRewardVideoAdsEvent& e) {
            auto cb = e.Callback;
            platform::AdNetwork::Instance().Show(
                platform::AdKind::RewardedVideo, [cb](bool shown, bool completed) {
                    engine::Debug::Log(std::string("Rewarded video ") + (!shown      ? "failed"
                                                                         : completed ? "completed"
                                                                                     : "skipped"));
                    if (cb) cb(shown && completed);
                });
        }));
}

SocialProxyController::~SocialProxyController() = default;

bool SocialProxyController::IsLoggedIn() const { return manager_ && ServiceSignedIn(); }

void SocialProxyController::onGetUserDetails(const PluginEvents::UserDetailsCallback& callback) {
    if (!manager_ || !callback) return;
    const platform::SocialUser* u = ServiceSignedIn() ? ServiceUser() : nullptr;
    if (!u) {
        callback(nullptr);
        return;
    }
    // The front end owns its user's record and hands the same object to every requester.
    if (!user_) user_ = std::make_unique<PluginManager::Social::UserSocialDetails>();
    user_->socialDetailsNetwork = Network();
    user_->SocialID = u->id;
    user_->UserName = u->name;
    if (user_->UserImageUrl != u->pictureUrl) user_->SetUserImageUrl(u->pictureUrl);
    callback(user_.get());
}

void SocialProxyController::CreateManager(const std::string& objectName) {
    if (manager_) return;
    auto* go = engine::GameObject::Create(objectName);
    engine::DontDestroyOnLoad(go);
    manager_ = go;
}

void SocialProxyController::DeInit() {
    UnRegisterEvents();
    if (manager_) engine::Destroy(manager_.get());
    manager_ = nullptr;
}

// ---- Facebook ----

void FacebookProxyController::Init() {
    engine::Debug::Log("Intit Facebook Proxy");
    CreateManager("MorvaneFacebookManager");
    RegisterEvents();
}

bool FacebookProxyController::ServiceSignedIn() const { return platform::Facebook().IsSignedIn(); }

void FacebookProxyController::RegisterEvents() {
    AddQueryListeners<PluginEvents::Social::Facebook::IsLoggedIn,
                      PluginEvents::Social::Facebook::GetUserDetails>();
    subscriptions_.Add(this, &FacebookProxyController::OnLogin);
    subscriptions_.Add(this, &FacebookProxyController::OnLogOut);
}

void FacebookProxyController::OnLogin(PluginEvents::Social::Facebook::Login& e) {
    platform::Facebook().SignIn(false, [cb = e.callback](bool ok) {
        if (cb) cb(ok);
        if (ok) AnnounceUserChange(SocialNetworks::Facebook, true);
    });
}

void FacebookProxyController::OnLogOut(PluginEvents::Social::Facebook::LogOut&) {
    if (platform::Facebook().IsSignedIn()) platform::Facebook().SignOut();
    user_.reset();
    AnnounceUserChange(SocialNetworks::Facebook, false);
}

// ---- Play Games ----

void GPGSProxyController::Init() {
    CreateManager("MorvaneGPGSManager");
    RegisterEvents();
    engine::Debug::Log("2.Attempting Silent Authentication Login");
    platform::PlayGames().SignIn(true, nullptr);
}

bool GPGSProxyController::ServiceSignedIn() const { return platform::PlayGames().IsSignedIn(); }

void GPGSProxyController::RegisterEvents() {
    AddQueryListeners<PluginEvents::Social::GPGS::IsLoggedIn,
                      PluginEvents::Social::GPGS::GetUserDetails>();
    subscriptions_.Add(this, &GPGSProxyController::OnLogin);
}

void GPGSProxyController::OnLogin(PluginEvents::Social::GPGS::Login& e) {
    if (IsLoggedIn()) {
        if (e.callback) e.callback(true);
        return;
    }
    platform::PlayGames().SignIn(e.isSilentAuth, [cb = e.callback](bool ok) {
        if (cb) cb(ok);
        if (ok) AnnounceUserChange(SocialNetworks::GPGS, true);
    });
}

}  // namespace cricket
