#include "game/plugins/PluginProxies.h"

#include "engine/log/Debug.h"
#include "engine/scene/World.h"
#include "platform/ads/AdNetwork.h"
#include "platform/analytics/Analytics.h"
#include "platform/social/SocialServices.h"

namespace cricket {

using PluginManager::Social::SocialNetworks;

void AdNetworkProxyController::Init() {
    initialised_ = true;
    platform::AdNetwork::Instance().Start();
    RegisterAdNetworkEvents();
}

void AdNetworkProxyController::DeInit() { initialised_ = false; }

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
    user_->UserImageUrl = u->pictureUrl;
    callback(user_.get());
}

void SocialProxyController::CreateManager(const std::string& objectName) {
    if (manager_) return;
    auto* go = engine::GameObject::Create(objectName);
    engine::DontDestroyOnLoad(go);
    manager_ = go;
}

void SocialProxyController::DestroyManager() {
    if (manager_) engine::Destroy(manager_.get());
    manager_ = nullptr;
}

// ---- Facebook ----

void FacebookProxyController::Init() {
    engine::Debug::Log("Intit Facebook Proxy");
    CreateManager("MorvaneFacebookManager");
    RegisterEvents();
}

void FacebookProxyController::DeInit() {
    UnRegisterEvents();
    DestroyManager();
}

bool FacebookProxyController::ServiceSignedIn() const { return platform::Facebook().IsSignedIn(); }

void FacebookProxyController::RegisterEvents() {
    auto& bus = EventManager::Instance();
    bus.AddListener(this, &FacebookProxyController::OnIsLoggedIn);
    bus.AddListener(this, &FacebookProxyController::OnGetUserDetails);
    bus.AddListener(this, &FacebookProxyController::OnLogin);
}

void FacebookProxyController::UnRegisterEvents() {
    auto& bus = EventManager::Instance();
    bus.RemoveListener(this, &FacebookProxyController::OnIsLoggedIn);
    bus.RemoveListener(this, &FacebookProxyController::OnGetUserDetails);
    bus.RemoveListener(this, &FacebookProxyController::OnLogin);
}

void FacebookProxyController::OnIsLoggedIn(PluginEvents::Social::Facebook::IsLoggedIn& e) {
    if (e.callback) e.callback(IsLoggedIn());
}

void FacebookProxyController::OnGetUserDetails(PluginEvents::Social::Facebook::GetUserDetails& e) {
    onGetUserDetails(e.callback);
}

void FacebookProxyController::OnLogin(PluginEvents::Social::Facebook::Login& e) {
    platform::Facebook().SignIn(false, [cb = e.callback](bool ok) {
        if (cb) cb(ok);
    });
}

// ---- Play Games ----

void GPGSProxyController::Init() {
    CreateManager("MorvaneGPGSManager");
    RegisterEvents();
    engine::Debug::Log("2.Attempting Silent Authentication Login");
    platform::PlayGames().SignIn(true, nullptr);
}

void GPGSProxyController::DeInit() {
    UnRegisterEvents();
    DestroyManager();
}

bool GPGSProxyController::ServiceSignedIn() const { return platform::PlayGames().IsSignedIn(); }

void GPGSProxyController::RegisterEvents() {
    auto& bus = EventManager::Instance();
    bus.AddListener(this, &GPGSProxyController::OnIsLoggedIn);
    bus.AddListener(this, &GPGSProxyController::OnGetUserDetails);
    bus.AddListener(this, &GPGSProxyController::OnLogin);
}

void GPGSProxyController::UnRegisterEvents() {
    auto& bus = EventManager::Instance();
    bus.RemoveListener(this, &GPGSProxyController::OnIsLoggedIn);
    bus.RemoveListener(this, &GPGSProxyController::OnGetUserDetails);
    bus.RemoveListener(this, &GPGSProxyController::OnLogin);
}

void GPGSProxyController::OnIsLoggedIn(PluginEvents::Social::GPGS::IsLoggedIn& e) {
    if (e.callback) e.callback(IsLoggedIn());
}

void GPGSProxyController::OnGetUserDetails(PluginEvents::Social::GPGS::GetUserDetails& e) {
    onGetUserDetails(e.callback);
}

void GPGSProxyController::OnLogin(PluginEvents::Social::GPGS::Login& e) {
    if (IsLoggedIn()) {
        if (e.callback) e.callback(true);
        return;
    }
    platform::PlayGames().SignIn(e.isSilentAuth, [cb = e.callback](bool ok) {
        if (cb) cb(ok);
    });
}

// ---- Analytics and purchases ----

void AnalyticsProxyController::Init() {
    initialised_ = true;
    platform::Analytics::Instance().Start();
    RegisterEvents();
}

}  // namespace cricket
