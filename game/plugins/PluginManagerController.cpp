#include "game/plugins/PluginManagerController.h"

#include "engine/log/Debug.h"
#include "game/core/ControllerRegistry.h"
#include "game/core/EventUtils.h"
#include "game/core/base/EventManager.h"

namespace cricket {

using namespace PluginEvents::Base;

PluginManagerController::~PluginManagerController() {
    if (facebookProxyController) facebookProxyController->UnRegisterEvents();
    if (gpgsProxyController) gpgsProxyController->UnRegisterEvents();
    UnRegisterEvents();
}

void PluginManagerController::Initialize() {
    RegisterEvents();
    EventSync(InitFacebookPlugin());
    EventSync(InitGPGSPlugin());
    EventSync(InitAnalytics());
    EventAsync(InitAdNetworkPlugin());
}

void PluginManagerController::RegisterEvents() {
    engine::Debug::Log("REgistering Plugin manager controller");
    auto& bus = EventManager::Instance();
    bus.AddListener(this, &PluginManagerController::onInitAdNetworkPlugin);
    bus.AddListener(this, &PluginManagerController::onDeInitAdNetworkPlugin);
    bus.AddListener(this, &PluginManagerController::onGetUserDetails);
    bus.AddListener(this, &PluginManagerController::onInitFacebookPlugin);
    bus.AddListener(this, &PluginManagerController::onDeInitFacebookPlugin);
    bus.AddListener(this, &PluginManagerController::onInitGPGSPlugin);
    bus.AddListener(this, &PluginManagerController::onDeInitGPGSPlugin);
    bus.AddListener(this, &PluginManagerController::onInitAnalytics);
    bus.AddListener(this, &PluginManagerController::onDeInitAnalytics);
    bus.AddListener(this, &PluginManagerController::onInitIAPPlugin);
    bus.AddListener(this, &PluginManagerController::onDeInitIAPPlugin);
    if (adNetworkProxyController) adNetworkProxyController->RegisterAdNetworkEvents();
    if (facebookProxyController) facebookProxyController->RegisterEvents();
    if (gpgsProxyController) gpgsProxyController->RegisterEvents();
    if (iapController) iapController->RegisterIAPEvents();
    if (analyticsProxyController) analyticsProxyController->RegisterEvents();
}

void PluginManagerController::UnRegisterEvents() {
    auto& bus = EventManager::Instance();
    bus.RemoveListener(this, &PluginManagerController::onInitAdNetworkPlugin);
    bus.RemoveListener(this, &PluginManagerController::onDeInitAdNetworkPlugin);
    bus.RemoveListener(this, &PluginManagerController::onGetUserDetails);
    bus.RemoveListener(this, &PluginManagerController::onInitFacebookPlugin);
    bus.RemoveListener(this, &PluginManagerController::onDeInitFacebookPlugin);
    bus.RemoveListener(this, &PluginManagerController::onInitGPGSPlugin);
    bus.RemoveListener(this, &PluginManagerController::onDeInitGPGSPlugin);
    bus.RemoveListener(this, &PluginManagerController::onInitAnalytics);
    bus.RemoveListener(this, &PluginManagerController::onDeInitAnalytics);
    bus.RemoveListener(this, &PluginManagerController::onInitIAPPlugin);
    bus.RemoveListener(this, &PluginManagerController::onDeInitIAPPlugin);
}

void PluginManagerController::onInitAdNetworkPlugin(InitAdNetworkPlugin&) {
    engine::Debug::Log("onInitAdNetworkPlugin");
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

void RegisterPluginClasses() {
    RegisterController<PluginManagerController>("PluginManagerController");
}

}  // namespace cricket
