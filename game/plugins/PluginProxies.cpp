#include "game/plugins/PluginProxies.h"

#include "engine/log/Debug.h"
#include "engine/scene/World.h"
#include "game/core/EventUtils.h"
#include "game/plugins/AdEvents.h"
#include "game/plugins/ads/AdManager.h"
#include "game/plugins/ads/AdvertsRunner.h"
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
    adManager = &PluginManager::Ads::AdManager::Instance();
    PluginManager::Ads::AdvertsRunner::Ensure();
    RegisterAdNetworkEvents();
}

void AdNetworkProxyController::DeInit() {
    adManager = nullptr;
    UnRegisterAdNetworkEvents();
}

void AdNetworkProxyController::RegisterAdNetworkEvents() {
    using namespace GameEvents;
    using PluginEvents::Ads::InitAdManager;
    // The bus dropped every listener at the scene change; subscribing again is harmless.
    subscriptions_.Clear();
    subscriptions_.Add(
        EventManager::EventDelegate<InitAdManager>::Bind(this, [this](InitAdManager& e) {
            if (!adManager) return;
            engine::Debug::LogError("onInitMager jason " + e.adnetworksJson);
            adManager->Init(e.adnetworksJson);
        }));
    subscriptions_.Add(
        EventManager::EventDelegate<ShowBannerAdEvent>::Bind(this, [this](ShowBannerAdEvent&) {
            if (adManager) adManager->ShowBanner();
        }));
    subscriptions_.Add(
        EventManager::EventDelegate<HideBannerAdEvent>::Bind(this, [this](HideBannerAdEvent&) {
            if (adManager) adManager->HideBanner();
        }));
    subscriptions_.Add(EventManager::EventDelegate<IsInterstisialAdAvailableEvent>::Bind(
        this, [this](IsInterstisialAdAvailableEvent& e) {
            if (adManager) adManager->IsInterstitialAvailable(e.callback);
        }));
    subscriptions_.Add(EventManager::EventDelegate<ShowInterstisialAdsEvent>::Bind(
        this, [this](ShowInterstisialAdsEvent& e) {
            if (adManager) adManager->ShowInterstitial(e.callback);
        }));
    subscriptions_.Add(EventManager::EventDelegate<IsRewardVideoAdAvailableEvent>::Bind(
        this, [this](IsRewardVideoAdAvailableEvent& e) {
            if (adManager) adManager->IsVideoAdAvailable(e.callback);
        }));
    subscriptions_.Add(EventManager::EventDelegate<ShowRewardVideoAdsEvent>::Bind(
        this, [this](ShowRewardVideoAdsEvent& e) {
            if (adManager) adManager->ShowVideoAd(e.Callback);
        }));
}

void AdNetworkProxyController::UnRegisterAdNetworkEvents() { subscriptions_.Clear(); }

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
    using namespace PluginEvents::Social::GPGS;
    // The service has no screens of its own on this platform; what it records is kept in the
    // data folder for the signed-in user, and nothing while signed out.
    subscriptions_.Add(
        EventManager::EventDelegate<ShowAchievements>::Bind(this, [](ShowAchievements&) {
            for (const auto& [id, v] : platform::PlayGames().achievements())
                engine::Debug::Log("GPGS achievement " + id + ": " + std::to_string(v));
        }));
    subscriptions_.Add(
        EventManager::EventDelegate<UnlockAchievement>::Bind(this, [](UnlockAchievement& e) {
            if (platform::PlayGames().UnlockAchievement(e.achievementId))
                engine::Debug::Log("GPGS unlocked " + e.achievementId);
        }));
    subscriptions_.Add(
        EventManager::EventDelegate<IncrementAchievement>::Bind(this, [](IncrementAchievement& e) {
            platform::PlayGames().IncrementAchievement(e.achievementId, e.count);
        }));
    subscriptions_.Add(
        EventManager::EventDelegate<ShowLeaderBoards>::Bind(this, [](ShowLeaderBoards&) {
            for (const auto& [id, v] : platform::PlayGames().scores())
                engine::Debug::Log("GPGS leaderboard " + id + ": " + std::to_string(v));
        }));
    subscriptions_.Add(
        EventManager::EventDelegate<PostToLeaderBoards>::Bind(this, [](PostToLeaderBoards& e) {
            platform::PlayGames().ReportScore(e.leaderboardId, e.score);
        }));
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
