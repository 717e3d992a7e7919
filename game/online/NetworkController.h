/*
 * Fits the online client into the controller life cycle and keeps its parts in a fixed order of
 * ownership. Events reach the private handlers through subscriptions_, and these call the client,
 * which in turn uses the bridge for whatever belongs to the device. The fields are declared in the
 * order they depend on each other, so destruction runs backwards: subscriptions, client, factory,
 * bridge.
 */
#pragma once
// Tenth application controller: owns the online client of the game server (only when the
// online configuration enables the server) and turns the online request events into calls on
// it. It also starts the device bridge, whose permission step start-up waits for.
#include <functional>
#include <memory>

#include "game/base/EventSubscriptions.h"
#include "game/core/IController.h"
#include "game/events/NetworkEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/online/INativeWrapper.h"
#include "game/online/NetworkManager.h"

namespace cricket {

namespace GameEvents {
// Forward declarations are enough here because the handlers take these events by reference; the
// full types are needed only where the handlers are defined.
struct ApplicationFocusEvent;
struct ApplicationQuitEvent;
}  // namespace GameEvents
namespace PluginEvents::Base {
// The controller has a method of the same name, so inside the class the event must be written with
// its namespace.
class OnUserDetailsReset;
}

class NetworkController : public IController {
public:
    NetworkController();
    using ManagerFactory = std::function<std::unique_ptr<NetworkManager>(INativeWrapper&)>;
    // Tests hand in their own bridge and client; the game uses the device bridge.
    explicit NetworkController(std::shared_ptr<INativeWrapper> bridge,
                               ManagerFactory makeManager = nullptr);
    ~NetworkController() override;

    void Initialize() override;
    void Update() override;
    void Release() override;
    // Initialize calls this itself. Called before a client exists, it does nothing.
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    // Borrowed pointer, owned by the controller. It is null until Initialize has built the client,
    // and stays null with the server disabled, so callers must test it.
    NetworkManager* networkManager() const { return networkManager_.get(); }

private:
    // The handlers from here on run through subscriptions_ and assume that networkManager_ is set.
    void OnConnectMultiplayer(GameEvents::NetworkEvents::ConnectMultiplayerEvent& e);
    void OnDisconnectMultiplayer(GameEvents::NetworkEvents::DisconnectMultiplayerEvent& e);
    void OnFriendsInfoRequest(GameEvents::NetworkEvents::FriendsInfoRequest& e);
    void OnSendGameRequest(GameEvents::NetworkEvents::SendGameRequest& e);
    void OnBotGameRequest(GameEvents::NetworkEvents::BotGameRequestEvent& e);
    void OnRespondFriendGame(GameEvents::NetworkEvents::RespondFriendGame& e);
    void OnQuitMatch(GameEvents::NetworkEvents::QuitMatchEvent& e);
    void OnMatchCompleted(GameEvents::NetworkEvents::MatchCompletedEvent& e);
    void OnSendUserDetails(GameEvents::NetworkEvents::SendUserDetailsEvent& e);
    void OnSendNetworkPacket(GameEvents::NetworkEvents::SendNetworkPacketEvent& e);
    void OnRequestForMatchPredictionFixtures(
        GameEvents::NetworkEvents::RequestForMatchPredictionFixtures& e);
    void OnRequestForMatchPredictionResults(
        GameEvents::NetworkEvents::RequestForMatchPredictionResults& e);
    void OnUserDetailsReset(PluginEvents::Base::OnUserDetailsReset& e);
    void OnUpdateUserXp(GameEvents::NetworkEvents::UpdateUserXpEvent& e);
    void OnApplicationFocus(GameEvents::ApplicationFocusEvent& e);
    void OnApplicationQuit(GameEvents::ApplicationQuitEvent& e);
    // Looks at all pairs of the event, unlike OnGameModeSetting, which stops at the first game
    // mode.
    void OnMultiplayerModeSetting(GameEvents::GameSettingsEvent& e);
    void OnRequestRoomsInfo(GameEvents::NetworkEvents::RequestRoomsInfoEvent& e);
    void OnGameModeSetting(GameEvents::GameSettingsEvent& e);
    void OnGetOnlineUsers(GameEvents::NetworkEvents::GetOnlineUsersRequestEvent& e);
    void OnSendFriendRequest(GameEvents::NetworkEvents::SendFriendRequestEvent& e);
    void OnMatchPrediction(GameEvents::NetworkEvents::MatchPredictionEvent& e);
    void OnGetAllFriendRequests(GameEvents::NetworkEvents::GetAllFriendRequestsEvent& e);
    void OnRespondToFriendRequest(GameEvents::NetworkEvents::RespondToFriendRequestEvent& e);
    void OnSearchUser(GameEvents::NetworkEvents::SearchUserEvent& e);
    void OnSubmitUserContactDetails(GameEvents::NetworkEvents::SubmitUserContactDetailsEvent& e);
    void OnRequestForContestDetails(GameEvents::NetworkEvents::RequestForContestDetails& e);
    void OnRequestForContestRewards(GameEvents::NetworkEvents::RequestForContestRewards& e);
    void OnGetContestLeaderboards(GameEvents::NetworkEvents::GetContestLeaderboardsEvent& e);

    // Static because the answer comes from AppGlobals alone, not from this controller.
    static bool ServerEnabled();

    // Declared before networkManager_ and so destroyed after it, since the client works on a
    // reference to the bridge.
    std::shared_ptr<INativeWrapper> bridge_;
    // Empty means that Initialize builds a standard NetworkManager.
    ManagerFactory makeManager_;
    std::unique_ptr<NetworkManager> networkManager_;
    // Declared last and so destroyed first, before the client that the handlers call.
    EventSubscriptions subscriptions_;
};

// The device bridge as the online client reaches it.
std::shared_ptr<INativeWrapper> MakeNativeWrapperBridge();

}  // namespace cricket
