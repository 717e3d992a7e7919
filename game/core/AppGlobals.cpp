#include "game/core/AppGlobals.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "game/base/GameConsts.h"
#include "game/core/EventUtils.h"
#include "game/events/AssetInfoEvents.h"

namespace cricket {
namespace {

std::shared_ptr<AppGlobals>& Slot() {
    static std::shared_ptr<AppGlobals> instance;
    return instance;
}

std::pair<std::string, std::string>& ServerOverride() {
    static std::pair<std::string, std::string> hostPort;
    return hostPort;
}

struct Group {
    bool production;
    const std::string& prodIp;
    const std::string& prodPort;
    bool act;
    const std::string& devActIp;
    const std::string& devIp;
    const std::string& devPort;

    std::string Address() const { return production ? prodIp : (act ? devActIp : devIp); }
    std::string Port() const { return production ? prodPort : devPort; }
};

void Update(bool production, std::string& prodIp, std::string& prodPort, bool act,
            std::string& devActIp, std::string& devIp, std::string& devPort,
            const std::string& address, const std::string& port) {
    if (production) {
        prodIp = address;
        prodPort = port;
        return;
    }
    (act ? devActIp : devIp) = address;
    devPort = port;
}

}  // namespace

std::shared_ptr<AppGlobals> AppGlobals::Instance() {
    auto& slot = Slot();
    if (!slot) {
        GameEvents::Data::AssetInfo::LoadScriptableObjectEvent request(
            std::string(GameConsts::DataConsts::AssetDataBundleKeys::CommonResources), kPath,
            [](std::shared_ptr<engine::DataAsset> asset) {
                if (auto a = std::dynamic_pointer_cast<AppGlobals>(asset)) {
                    a->ApplyServerOverride();
                    Slot() = a;
                }
            });
        EventAsync(request);
        if (!slot) engine::Debug::LogError("App Global Config not loaded .... ");
    }
    return slot;
}

void AppGlobals::ResetInstance() { Slot().reset(); }

void AppGlobals::SetServerOverride(const std::string& host, const std::string& port) {
    ServerOverride() = {host, port};
    if (Slot()) Slot()->ApplyServerOverride();
}

bool AppGlobals::HasServerOverride() { return !ServerOverride().first.empty(); }

void AppGlobals::ApplyServerOverride() {
    const auto& [host, port] = ServerOverride();
    if (host.empty()) return;
    // The development profiles, which add no "/GSGameServer" to the address.
    IsHttpProduction = IsHttpAct = false;
    IsWebsocketProduction = IsWebsocketAct = false;
    IpHttpDev = IpWebsocketDev = host;
    PortHttpDev = PortWebsocketDev = port;
    RememberConfiguredHosts();
}

std::string AppGlobals::GetHttpPath() const {
    if (IsHttpProduction)
        return "http://" + IpHttpProduction + ":" + PortHttpProduction + "/GSGameServer";
    return "http://" + (IsHttpAct ? IpHttpDevAct : IpHttpDev) + ":" + PortHttpDev;
}

std::string AppGlobals::GetWebSocketPath() const {
    Group g{IsWebsocketProduction, IpWebsocketProduction, PortWebsocketProduction, IsWebsocketAct,
            IpWebsocketDevAct,     IpWebsocketDev,        PortWebsocketDev};
    return "ws://" + g.Address() + ":" + g.Port();
}

std::string AppGlobals::GetAdsPath() const {
    Group g{IsAdsProduction, IpAdsProduction, PortAdsProduction, IsAdsAct,
            IpAdsDevAct,     IpAdsDev,        PortAdsDev};
    return "http://" + g.Address() + ":" + g.Port();
}

void AppGlobals::UpdateIPAddress(const std::string& address, const std::string& port) {
    Update(IsHttpProduction, IpHttpProduction, PortHttpProduction, IsHttpAct, IpHttpDevAct,
           IpHttpDev, PortHttpDev, address, port);
}

void AppGlobals::UpdateWebSocketIP(const std::string& address, const std::string& port) {
    Update(IsWebsocketProduction, IpWebsocketProduction, PortWebsocketProduction, IsWebsocketAct,
           IpWebsocketDevAct, IpWebsocketDev, PortWebsocketDev, address, port);
}

void AppGlobals::RememberConfiguredHosts() {
    for (const std::string* h : {&IpHttpProduction, &IpHttpDevAct, &IpHttpDev,
                                 &IpWebsocketProduction, &IpWebsocketDevAct, &IpWebsocketDev})
        if (!h->empty() && std::find(configuredHosts_.begin(), configuredHosts_.end(), *h) ==
                               configuredHosts_.end())
            configuredHosts_.push_back(*h);
}

bool AppGlobals::IsConfiguredHost(const std::string& host) const {
    return !host.empty() && std::find(configuredHosts_.begin(), configuredHosts_.end(), host) !=
                                configuredHosts_.end();
}

bool AppGlobals::ReadJson(const nlohmann::json& j, std::string& error) {
    engine::FieldReader r(j);
    r("gameId", gameId)("ConnectToServer", ConnectToServer)("contestKey", contestKey);
    r("IsHttpProduction", IsHttpProduction)("IpHttpProduction", IpHttpProduction);
    r("PortHttpProduction", PortHttpProduction)("IsHttpAct", IsHttpAct)("IpHttpDevAct",
                                                                        IpHttpDevAct);
    r("IpHttpDev", IpHttpDev)("PortHttpDev", PortHttpDev);
    r("IsWebsocketProduction", IsWebsocketProduction)("IpWebsocketProduction",
                                                      IpWebsocketProduction);
    r("PortWebsocketProduction", PortWebsocketProduction)("IsWebsocketAct", IsWebsocketAct);
    r("IpWebsocketDevAct", IpWebsocketDevAct)("IpWebsocketDev", IpWebsocketDev);
    r("PortWebsocketDev", PortWebsocketDev);
    r("IsAdsProduction", IsAdsProduction)("IpAdsProduction", IpAdsProduction);
    r("PortAdsProduction", PortAdsProduction)("IsAdsAct", IsAdsAct)("IpAdsDevAct", IpAdsDevAct);
    r("IpAdsDev", IpAdsDev)("PortAdsDev", PortAdsDev);
    error = r.Errors();
    RememberConfiguredHosts();
    return r.ok();
}

}  // namespace cricket
