#pragma once
// Seventh application controller: starts and stops the front ends of the outside SDKs and
// answers the common signed-in-user request.
#include <memory>

#include "game/base/EventSubscriptions.h"
#include "game/core/IController.h"
#include "game/plugins/AnalyticsProxyController.h"
#include "game/plugins/IAPController.h"
#include "game/plugins/PluginEvents.h"
#include "game/plugins/PluginProxies.h"

namespace cricket {

class PluginManagerController : public IController {
public:
    std::unique_ptr<AdNetworkProxyController> adNetworkProxyController;
    std::unique_ptr<FacebookProxyController> facebookProxyController;
    std::unique_ptr<GPGSProxyController> gpgsProxyController;
    std::unique_ptr<AnalyticsProxyController> analyticsProxyController;
    std::unique_ptr<IAPController> iapController;

    ~PluginManagerController() override;
    void Initialize() override;
    void Update() override {}
    void Release() override { UnRegisterEvents(); }
    void RegisterEvents() override;
    void UnRegisterEvents() override;

private:
    void onInitAdNetworkPlugin(PluginEvents::Base::InitAdNetworkPlugin& e);
    void onDeInitAdNetworkPlugin(PluginEvents::Base::DeInitAdNetworkPlugin& e);
    void onGetUserDetails(PluginEvents::Base::GetUserDetails& e);
    void onInitFacebookPlugin(PluginEvents::Base::InitFacebookPlugin& e);
    void onDeInitFacebookPlugin(PluginEvents::Base::DeInitFacebookPlugin& e);
    void onInitGPGSPlugin(PluginEvents::Base::InitGPGSPlugin& e);
    void onDeInitGPGSPlugin(PluginEvents::Base::DeInitGPGSPlugin& e);
    void onInitAnalytics(PluginEvents::Base::InitAnalytics& e);
    void onDeInitAnalytics(PluginEvents::Base::DeInitAnalytics& e);
    void onInitIAPPlugin(PluginEvents::Base::InitIAPPlugin& e);
    void onDeInitIAPPlugin(PluginEvents::Base::DeInitIAPPlugin& e);

private:
    EventSubscriptions subscriptions_;
};

void RegisterPluginClasses();
// The advert placement rules, the achievement tracker and the plug-in test screen (the scenes'
// UI templates name them).
void RegisterAdvertClasses();

}  // namespace cricket
