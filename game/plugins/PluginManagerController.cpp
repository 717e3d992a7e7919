/*
 * Turns plug-in start and stop requests from the event bus into the creation and destruction of
 * front-end objects held in unique_ptr members. Initialize subscribes first and then sends the
 * start requests for Facebook, Play Games, analytics and adverts, so start-up takes the same path
 * as a request from elsewhere. A null pointer means that front end is not running. The purchase
 * front end is created only when an InitIAPPlugin event arrives. Requests for user details go to
 * whichever social front end is signed in.
 */
#include "game/plugins/PluginManagerController.h"

#include "engine/log/Debug.h"
#include "engine/scene/Registry.h"
#include "game/base/EventManager.h"
#include "game/core/ControllerRegistry.h"
#include "game/core/EventUtils.h"
#include "game/plugins/AchievementTracker.h"
#include "game/plugins/ads/AdPlacements.h"
#include "game/plugins/ads/PluginManagerTest.h"

namespace cricket {

using namespace PluginEvents::Base;

// The front ends are unsubscribed while they still exist, since the unique_ptr members are
// destroyed only after this body ends.
PluginManagerController::~PluginManagerController() {
    if (facebookProxyController) facebookProxyController->UnRegisterEvents();
    if (gpgsProxyController) gpgsProxyController->UnRegisterEvents();
    UnRegisterEvents();
}

void PluginManagerController::Initialize() {
    // Must come before the requests below, because this object's own handlers answer them.
    RegisterEvents();
    EventSync(InitFacebookPlugin());
    EventSync(InitGPGSPlugin());
    EventSync(InitAnalytics());
    EventAsync(InitAdNetworkPlugin());
}

void PluginManagerController::RegisterEvents() {
    engine::Debug::Log("REgistering Plugin manager controller");
    subscriptions_.Add(this, &PluginManagerController::onInitAdNetworkPlugin);
    subscriptions_.Add(this, &PluginManagerController::onDeInitAdNetworkPlugin);
    subscriptions_.Add(this, &PluginManagerController::onGetUserDetails);
    subscriptions_.Add(this, &PluginManagerController::onInitFacebookPlugin);
    subscriptions_.Add(this, &PluginManagerController::onDeInitFacebookPlugin);
    subscriptions_.Add(this, &PluginManagerController::onInitGPGSPlugin);
    subscriptions_.Add(this, &PluginManagerController::onDeInitGPGSPlugin);
    subscriptions_.Add(this, &PluginManagerController::onInitAnalytics);
    subscriptions_.Add(this, &PluginManagerController::onDeInitAnalytics);
    subscriptions_.Add(this, &PluginManagerController::onInitIAPPlugin);
    subscriptions_.Add(this, &PluginManagerController::onDeInitIAPPlugin);
    // On the first Initialize these pointers are all null and nothing happens; on a later call the
    // front ends already running are subscribed again.
    if (adNetworkProxyController) adNetworkProxyController->RegisterAdNetworkEvents();
    if (facebookProxyController) facebookProxyController->RegisterEvents();
    if (gpgsProxyController) gpgsProxyController->RegisterEvents();
    if (iapController) iapController->RegisterIAPEvents();
    if (analyticsProxyController) analyticsProxyController->RegisterEvents();
}

// Clears this object's subscriptions only. Release ends up here too, so the front ends stay alive
// after it and keep theirs.
void PluginManagerController::UnRegisterEvents() { subscriptions_.Clear(); }

void PluginManagerController::onInitAdNetworkPlugin(InitAdNetworkPlugin&) {
    engine::Debug::Log("onInitAdNetworkPlugin");
    // A repeated request keeps the running instance. Once the matching stop request has reset the
    // pointer, the next start request builds a fresh one.
    if (adNetworkProxyController) return;
    adNetworkProxyController = std::make_unique<AdNetworkProxyController>();
    adNetworkProxyController->Init();
}

void PluginManagerController::onDeInitAdNetworkPlugin(DeInitAdNetworkPlugin&) {
    if (!adNetworkProxyController) return;
    adNetworkProxyController->DeInit();
    adNetworkProxyController.reset();
}

void PluginManagerController::onInitFacebookPlugin(InitFacebookPlugin&) {
    engine::Debug::Log("OnInitFaceBookPlugin");
    if (facebookProxyController) return;
    facebookProxyController = std::make_unique<FacebookProxyController>();
    facebookProxyController->Init();
}

void PluginManagerController::onDeInitFacebookPlugin(DeInitFacebookPlugin&) {
    if (!facebookProxyController) return;
    // DeInit comes first because it destroys the manager's game object, which the front end must
    // still be there to do.
    facebookProxyController->DeInit();
    facebookProxyController.reset();
}

void PluginManagerController::onInitGPGSPlugin(InitGPGSPlugin&) {
    if (gpgsProxyController) return;
    gpgsProxyController = std::make_unique<GPGSProxyController>();
    gpgsProxyController->Init();
}

void PluginManagerController::onDeInitGPGSPlugin(DeInitGPGSPlugin&) {
    if (!gpgsProxyController) return;
    gpgsProxyController->DeInit();
    gpgsProxyController.reset();
}

void PluginManagerController::onInitAnalytics(InitAnalytics&) {
    engine::Debug::Log("OnInitAnalytics");
    if (analyticsProxyController) return;
    analyticsProxyController = std::make_unique<AnalyticsProxyController>();
    analyticsProxyController->Init();
}

void PluginManagerController::onDeInitAnalytics(DeInitAnalytics&) {}

void PluginManagerController::onInitIAPPlugin(InitIAPPlugin&) {
    if (iapController) return;
    iapController = std::make_unique<IAPController>();
    iapController->Init();
}

void PluginManagerController::onDeInitIAPPlugin(DeInitIAPPlugin&) {
    if (!iapController) return;
    iapController->DeInit();
    iapController.reset();
}

// Facebook wins when both networks are signed in; Play Games is asked only if Facebook is stopped
// or signed out. With neither, the callback still runs and gets null, so receivers must be ready
// for a null pointer.
void PluginManagerController::onGetUserDetails(GetUserDetails& e) {
    if (!e.callback) return;
    if (facebookProxyController && facebookProxyController->IsLoggedIn()) {
        facebookProxyController->onGetUserDetails(e.callback);
    } else if (gpgsProxyController && gpgsProxyController->IsLoggedIn()) {
        gpgsProxyController->onGetUserDetails(e.callback);
    } else {
        e.callback(nullptr);
    }
}

void RegisterAdvertClasses() {
    Pavilo::RegisterAdPlacementClasses();
    Pavilo::RegisterAchievementTrackerClasses();
    engine::ComponentRegistry::Register<PluginManager::Ads::PluginManagerTest>(
        "PluginManager.Ads.PluginManagerTest");
}

void RegisterPluginClasses() {
    // The string is the name the controller is registered under, so it has to match the name used
    // to ask for it.
    RegisterController<PluginManagerController>("PluginManagerController");
    RegisterSocialFrontEndClasses();
    RegisterAdvertClasses();
}

}  // namespace cricket
