#pragma once
// Eleventh application controller: owns the one record of the signed-in player and the current
// opponent and keeps it current. It follows the logins towards Ready (when the websocket may
// open), answers MySocialDetailsEvent with the shared record, tracks the Facebook friends with
// their online and invitation states (accepting by itself a friend's invitation that crosses
// the player's own), counts the opponent's ready packets (answering them itself for a bot),
// reports the player's details and experience to the server, keeps the guest's experience
// across a Facebook login and closes the websocket when a scene other than the match loads.
#include <memory>
#include <string>
#include <vector>

#include "game/base/EventSubscriptions.h"
#include "game/base/GameConsts.h"
#include "game/core/IController.h"
#include "game/events/NetworkEvents.h"
#include "game/plugins/PluginEvents.h"

namespace cricket {

namespace GameEvents {
class MySocialDetailsEvent;
class UserProfileEvent;
struct LoadSceneEvent;
namespace Data::TeamInfo {
class RefreshTeamPlayerIDs;
}
}  // namespace GameEvents

class SocialUserController : public IController {
public:
    SocialUserController();
    ~SocialUserController() override;

    void Initialize() override;
    void Update() override {}
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    const std::shared_ptr<SocialUserDetails>& userDetails() const { return userDetails_; }
    bool multiplayerConnected() const { return multiplayerConnected_; }
    OpponentReadyStatus isOpponentReady() const { return isOpponentReady_; }
    GameMode currentMode() const { return currentMode_; }

private:
    using UserSocialDetails = PluginManager::Social::UserSocialDetails;
    using FBFriendDetails = PluginManager::Social::FBFriendDetails;

    // Sign-in.
    void onReceivedLoginInfo(GameEvents::NetworkEvents::DeviceLoginDetailsEvent& e);
    void onReceivedSocialLoginInfo(GameEvents::NetworkEvents::SocialLoginDetailsEvent& e);
    void OnGetSocialDetialsListener(GameEvents::MySocialDetailsEvent& e);
    void IsLoginListener(bool loggedIn);
    void IsGoogleLoggedCallback(bool signedIn);
    void OnGetGoogleDetails(UserSocialDetails* user);
    void OnUserDetailsListener(UserSocialDetails* user);
    void onUserDetailsReset(PluginEvents::Base::OnUserDetailsReset& e);
    // Websocket login and leaving the match scene.
    void OnLoginListener(GameEvents::NetworkEvents::MultiplayerConnectionResponse& r);
    void OnQuitToMenu(GameEvents::LoadSceneEvent& e);
    void DisconnectMultiplayer();
    // Friends and invitations.
    void OnFacebookFriendsReceived(std::vector<FBFriendDetails>* list);
    void OnFriendsResponseListener(GameEvents::NetworkEvents::FriendsInfoResponse& r);
    void OnSendGameRequestListener(GameEvents::NetworkEvents::SendGameRequest& r);
    void OnRequestFromFriendListener(GameEvents::NetworkEvents::GameRequestFromFriend& r);
    void OnAutoAcceptOnReceiveRoomData(const std::shared_ptr<LobbyRoomData>& room);
    void OnRespondFriendGameListener(GameEvents::NetworkEvents::RespondFriendGame& r);
    void OnGameResponseListener(GameEvents::NetworkEvents::GameResponse& g);
    void OnFriendGameResponseListener(GameEvents::NetworkEvents::GameResponseFromFriend& g);
    // The match.
    void OnReceiveNetPacketListener(GameEvents::NetworkEvents::ReceiveNetworkPacketEvent& e);
    void OpponentSessionStatusListener(GameEvents::NetworkEvents::OpponentSessionStatusEvent& e);
    void OnSendNetworkPacketListener(GameEvents::NetworkEvents::SendNetworkPacketEvent& e);
    void OnBatsmanEquippedBatListener(GameEvents::NetworkEvents::EquippedBatsmanIDEvent& e);
    // The player's squad and experience.
    void OnRefreshTeamPlayerIDs(GameEvents::Data::TeamInfo::RefreshTeamPlayerIDs& e);
    void OnMyTeamPlayers(std::vector<int>* ids);
    void OnUserProfileEvent(GameEvents::UserProfileEvent& e);

    void FriendsUpdated();

    std::shared_ptr<SocialUserDetails> userDetails_;
    std::shared_ptr<GameEvents::NetworkEvents::SendUserDetailsEvent> userDetailEvent_;
    std::string lastRequestReceivedFromFriend_;
    bool multiplayerConnected_ = false;
    OpponentReadyStatus isOpponentReady_ = OpponentReadyStatus::TOSS;
    GameMode currentMode_ = GameMode::None;
    // Callbacks handed to the game manager and the front ends stop once the controller goes.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    EventSubscriptions subscriptions_;
};

}  // namespace cricket
