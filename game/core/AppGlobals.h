#pragma once
// Online configuration, the data asset "CommonResources/GlobalConfigApp": the game id, the
// switch that enables the game server, and the addresses of the game server's HTTP interface,
// its websocket and the advert server, each with a production and two development profiles.
#include <memory>
#include <string>
#include <vector>

#include "game/core/DataAssetBase.h"

namespace cricket {

class AppGlobals : public DataAssetBase {
public:
    static constexpr const char* kPath = "CommonResources/GlobalConfigApp";
    static constexpr const char* kTypeName = "AppGlobals";

    std::string gameId = "Pavilo";
    bool ConnectToServer = true;
    // The key every contest match request carries; the game server compares it.
    std::string contestKey = "pvk";

    bool IsHttpProduction = false;
    std::string IpHttpProduction;
    std::string PortHttpProduction;
    bool IsHttpAct = false;
    std::string IpHttpDevAct;
    std::string IpHttpDev;
    std::string PortHttpDev;

    bool IsWebsocketProduction = false;
    std::string IpWebsocketProduction;
    std::string PortWebsocketProduction;
    bool IsWebsocketAct = false;
    std::string IpWebsocketDevAct;
    std::string IpWebsocketDev;
    std::string PortWebsocketDev;

    bool IsAdsProduction = false;
    std::string IpAdsProduction;
    std::string PortAdsProduction;
    bool IsAdsAct = false;
    std::string IpAdsDevAct;
    std::string IpAdsDev;
    std::string PortAdsDev;

    // The loaded asset, loaded through the content request on first use; null (after an
    // error line) when it cannot be loaded.
    static std::shared_ptr<AppGlobals> Instance();
    static void ResetInstance();
    // A game server named on the command line: its host and port replace the development
    // HTTP and websocket profiles, which are selected, in every copy of the asset that loads
    // from now on (empty host: none).
    static void SetServerOverride(const std::string& host, const std::string& port);
    static bool HasServerOverride();
    void ApplyServerOverride();

    std::string GetHttpPath() const;
    std::string GetWebSocketPath() const;
    std::string GetAdsPath() const;
    // Overwrite the active profile's address and port (the server moved the client).
    void UpdateIPAddress(const std::string& address, const std::string& port);
    void UpdateWebSocketIP(const std::string& address, const std::string& port);

    // The hosts of the HTTP and websocket profiles as configured (read from the file, or set by
    // the command line through RememberConfiguredHosts): the only hosts a server may move the
    // client to. Moves themselves do not add to them.
    void RememberConfiguredHosts();
    bool IsConfiguredHost(const std::string& host) const;

protected:
    std::vector<std::string> configuredHosts_;
    bool ReadJson(const nlohmann::json& j, std::string& error) override;
};

}  // namespace cricket
