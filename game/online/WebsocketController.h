#pragma once
// The menu scene's websocket controller: decides whether and when to connect (only in the two
// multiplayer modes, only once the signed-in player is ready), remembers which login type
// connected so that a disconnect request of the same type closes it, offers a reconnection
// when the connection is lost and turns the server's login errors into pop-ups.
#include <memory>

#include "game/base/EventSubscriptions.h"
#include "game/core/IController.h"
#include "game/events/NetworkEvents.h"

namespace cricket {

class WebsocketManager {
public:
    using LoginType = GameEvents::NetworkEvents::LoginType;

    void StartConnection(LoginType loginType) { StartLogin(loginType); }
    void StartLogin(LoginType loginType);
    void OnMyDetailsListener(std::shared_ptr<SocialUserDetails> details);
    void OnReceivedLoginInfo(GameEvents::NetworkEvents::DeviceLoginDetailsEvent& e);
    void OnReceivedSocialLoginInfo(GameEvents::NetworkEvents::SocialLoginDetailsEvent& e);
    void OnConnectionLostListener(GameEvents::NetworkEvents::ConnectionLostEvent& e);
    void OnYesPopUP();
    void OnNoPopUp();
    void DisconnectMultiplayer(GameEvents::NetworkEvents::DisconnectWebsocketEvent& e);
    void DisconnectMultiplayer(GameEvents::NetworkEvents::DisconnectMultiplayerEvent& e);
    void LoginError(GameEvents::NetworkEvents::MultiplayerConnectionError& e);
    void OnLoginListener(GameEvents::NetworkEvents::MultiplayerConnectionResponse&) {}
    void OnResponseUserData(GameEvents::NetworkEvents::ResponseUserData&) {}

    std::shared_ptr<SocialUserDetails> mydetails;
    LoginType successLoginType = LoginType::None;
    LoginType existingLoginType = LoginType::None;
    bool isWebsocketActive = false;
    bool canReconnect = true;

private:
    void RaiseConnect();
    // Callbacks of pop-ups and queued answers stop once the manager is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class WebsocketController : public IController {
public:
    ~WebsocketController() override;
    void Initialize() override;
    void Update() override {}
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    void OnCreateWebsocketEvent(GameEvents::NetworkEvents::CreateWebsocketEvent& e);

    WebsocketManager* websocketManager() const { return websocketManager_.get(); }
    int gameMode() const { return gameMode_; }

private:
    std::unique_ptr<WebsocketManager> websocketManager_;
    int gameMode_ = 0;
    EventSubscriptions subscriptions_;
};

}  // namespace cricket
