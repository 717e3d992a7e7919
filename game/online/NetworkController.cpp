/*
 * Turns game events into direct calls on one NetworkManager. Initialize brings up the device
 * wrapper and, when the server is enabled, builds the client on the bridge and subscribes the
 * handlers; Update then drives the client, and Release ends the subscriptions. The handlers use
 * networkManager_ without testing it, relying on RegisterEvents to subscribe nothing while it is
 * null. Most of them only unpack the event, while a few choose between two client calls or filter
 * what is passed on.
 */
#include "game/online/NetworkController.h"

#include "game/core/AppGlobals.h"
#include "game/core/CricketUtils.h"
#include "game/events/ApplicationEvents.h"
#include "game/online/NativeWrapper.h"
#include "game/plugins/PluginEvents.h"

namespace cricket {

using namespace GameEvents::NetworkEvents;

// Leaves bridge_ and makeManager_ empty, which Initialize reads as a wish for the device bridge
// and the standard client.
NetworkController::NetworkController() = default;
// Both arguments may be empty on their own: a bridge without a factory gives a standard
// NetworkManager working on that bridge.
NetworkController::NetworkController(std::shared_ptr<INativeWrapper> bridge,
                                     ManagerFactory makeManager)
    : bridge_(std::move(bridge)), makeManager_(std::move(makeManager)) {}
// The handlers are bound to this object, so they are removed before any member is destroyed. This
// also covers a controller that is destroyed without Release.
NetworkController::~NetworkController() { subscriptions_.Clear(); }

// Missing globals count as a disabled server. The flag is read afresh on each call, so Initialize
// and RegisterEvents each see its current value.
bool NetworkController::ServerEnabled() {
    auto globals = AppGlobals::Instance();
    return globals && globals->ConnectToServer;
}

// The device bridge runs whether or not the game server is enabled, so start-up does not
// wait forever for a permission step when the server is switched off.
void NetworkController::Initialize() {
    // The returned reference is dropped; the call is made to have the wrapper in place. It must
    // stay above the early return, or a disabled server would skip it.
    NativeWrapper::Instance();
    if (!ServerEnabled()) return;
    // A bridge handed to the constructor is kept; the device bridge only fills the gap. It has to
    // be set before the next statement dereferences it.
    if (!bridge_) bridge_ = MakeNativeWrapperBridge();
    // The client gets the bridge by reference while bridge_ keeps it alive. If a factory returns
    // null, RegisterEvents subscribes nothing and Update has no effect.
    networkManager_ =
        makeManager_ ? makeManager_(*bridge_) : std::make_unique<NetworkManager>(*bridge_);
    RegisterEvents();
}

void NetworkController::Update() {
    // The client is null before Initialize and stays null when the server is disabled.
    if (networkManager_) networkManager_->Update();
}

// Only the subscriptions end here. The client and its socket stay until the controller is
// destroyed, so networkManager() still returns them.
void NetworkController::Release() { UnRegisterEvents(); }

void NetworkController::RegisterEvents() {
    // This test gives the handlers their precondition: once subscribed, they can count on a client
    // being there.
    if (!ServerEnabled() || !networkManager_) return;
    auto& s = subscriptions_;
    // Add is given no event name, so the handler's parameter type decides what is subscribed.
    // Changing a parameter type changes the event listened to.
    s.Add(this, &NetworkController::OnConnectMultiplayer);
    s.Add(this, &NetworkController::OnDisconnectMultiplayer);
    s.Add(this, &NetworkController::OnFriendsInfoRequest);
    s.Add(this, &NetworkController::OnSendGameRequest);
    s.Add(this, &NetworkController::OnBotGameRequest);
    s.Add(this, &NetworkController::OnRespondFriendGame);
    s.Add(this, &NetworkController::OnQuitMatch);
    s.Add(this, &NetworkController::OnMatchCompleted);
    s.Add(this, &NetworkController::OnSendUserDetails);
    s.Add(this, &NetworkController::OnSendNetworkPacket);
    s.Add(this, &NetworkController::OnRequestForMatchPredictionFixtures);
    s.Add(this, &NetworkController::OnRequestForMatchPredictionResults);
    s.Add(this, &NetworkController::OnUserDetailsReset);
    s.Add(this, &NetworkController::OnUpdateUserXp);
    s.Add(this, &NetworkController::OnApplicationFocus);
    s.Add(this, &NetworkController::OnApplicationQuit);
    // GameSettingsEvent has two handlers, this one and OnGameModeSetting below: one may renew the
    // device login, the other reports the new mode.
    s.Add(this, &NetworkController::OnMultiplayerModeSetting);
    s.Add(this, &NetworkController::OnRequestRoomsInfo);
    s.Add(this, &NetworkController::OnGameModeSetting);
    s.Add(this, &NetworkController::OnGetOnlineUsers);
    s.Add(this, &NetworkController::OnSendFriendRequest);
    s.Add(this, &NetworkController::OnMatchPrediction);
    s.Add(this, &NetworkController::OnGetAllFriendRequests);
    s.Add(this, &NetworkController::OnRespondToFriendRequest);
    s.Add(this, &NetworkController::OnSearchUser);
    s.Add(this, &NetworkController::OnSubmitUserContactDetails);
    s.Add(this, &NetworkController::OnRequestForContestDetails);
    s.Add(this, &NetworkController::OnRequestForContestRewards);
    s.Add(this, &NetworkController::OnGetContestLeaderboards);
}

void NetworkController::UnRegisterEvents() { subscriptions_.Clear(); }

void NetworkController::OnConnectMultiplayer(ConnectMultiplayerEvent& e) {
    networkManager_->ConnectMultiplayerRequest(e);
}
void NetworkController::OnDisconnectMultiplayer(DisconnectMultiplayerEvent&) {
    networkManager_->DisconnectMultiplayer();
}
void NetworkController::OnFriendsInfoRequest(FriendsInfoRequest& e) {
    networkManager_->RequestFriendsInfo(e.friendIds);
}
void NetworkController::OnSendGameRequest(SendGameRequest& e) {
    // The contest request sends no friend id, so e.friendID counts only on the ordinary path.
    if (e.isContest)
        networkManager_->RequestForContestGame(e);
    else
        networkManager_->SendGameRequest(e);
}
void NetworkController::OnBotGameRequest(BotGameRequestEvent&) { networkManager_->RequestForBot(); }
void NetworkController::OnRespondFriendGame(RespondFriendGame& e) {
    networkManager_->RespondFriendGameRequest(e);
}
void NetworkController::OnQuitMatch(QuitMatchEvent& e) { networkManager_->quitMatchRequest(e.bet); }
void NetworkController::OnMatchCompleted(MatchCompletedEvent& e) {
    // A match id of -1 marks a match outside a contest: only the bet is sent, and result and score
    // are ignored. Any other id, 0 included, takes the contest path, so id 57 with score 120 leads
    // to a score token being made for that match.
    if (e.matchID == -1)
        networkManager_->matchCompleted(e.bet);
    else
        networkManager_->ContestMatchCompleted(e.bet, e.result, e.matchID, e.score);
}
void NetworkController::OnSendUserDetails(SendUserDetailsEvent& e) {
    // The client gets a pointer to the event itself, valid only during this call, so it must copy
    // what it needs before returning. The same holds for the other handlers that pass &e.
    networkManager_->SendUserDetails(&e);
}
void NetworkController::OnSendNetworkPacket(SendNetworkPacketEvent& e) {
    networkManager_->SendPacket(e.packet);
}
void NetworkController::OnRequestForMatchPredictionFixtures(RequestForMatchPredictionFixtures&) {
    networkManager_->OnRequestForMatchPredictionFixtures();
}
void NetworkController::OnRequestForMatchPredictionResults(RequestForMatchPredictionResults&) {
    networkManager_->OnRequestForMatchPredictionResults();
}
void NetworkController::OnUserDetailsReset(PluginEvents::Base::OnUserDetailsReset& e) {
    // Changes of other social networks are ignored here.
    if (e.altertedNetwork == PluginManager::Social::SocialNetworks::Facebook)
        networkManager_->OnFaceboookLogin(e.isLoggedIn_Alert);
}
void NetworkController::OnUpdateUserXp(UpdateUserXpEvent& e) { networkManager_->UpdateUserXp(e); }
void NetworkController::OnApplicationFocus(GameEvents::ApplicationFocusEvent& e) {
    // The client picks the receiver: the game server while the socket is open, otherwise the
    // device wrapper.
    networkManager_->OnApplicationFocus(e.focus);
}
void NetworkController::OnApplicationQuit(GameEvents::ApplicationQuitEvent&) {
    networkManager_->OnApplicationQuit();
}

// Every pair that sets a multiplayer mode asks for the device login again when it was lost.
void NetworkController::OnMultiplayerModeSetting(GameEvents::GameSettingsEvent& e) {
    // Get events ask for settings and change nothing, and an event may come without pairs; both
    // are skipped.
    if (e.IsGetEvent() || !e.KeyPairs()) return;
    for (const auto& pair : *e.KeyPairs())
        if (pair.key == GameSettingType::GameMode &&
            CricketUtils::IsMultiplayerMode(static_cast<GameMode>(pair.val)))
            networkManager_->onMultiplayerRequest();
}

void NetworkController::OnRequestRoomsInfo(RequestRoomsInfoEvent&) {
    networkManager_->RequestRoomsInfo();
}

// Only the first game-mode pair is reported.
void NetworkController::OnGameModeSetting(GameEvents::GameSettingsEvent& e) {
    if (e.IsGetEvent() || !e.KeyPairs()) return;
    for (const auto& pair : *e.KeyPairs())
        if (pair.key == GameSettingType::GameMode) {
            // The raw number is passed on, and the device bridge turns an unknown one into
            // GameMode::None. With the pairs GameMode=2 and GameMode=5 in one event, only 2 is
            // reported.
            networkManager_->OnGameModeChanged(pair.val);
            return;
        }
}

void NetworkController::OnGetOnlineUsers(GetOnlineUsersRequestEvent& e) {
    networkManager_->GetOnlineUsers(&e);
}
void NetworkController::OnSendFriendRequest(SendFriendRequestEvent& e) {
    networkManager_->SendFriendRequest(&e);
}
void NetworkController::OnMatchPrediction(MatchPredictionEvent& e) {
    networkManager_->SendMatchPrediction(&e);
}
void NetworkController::OnGetAllFriendRequests(GetAllFriendRequestsEvent&) {
    networkManager_->GetAllFriendRequests();
}
void NetworkController::OnRespondToFriendRequest(RespondToFriendRequestEvent& e) {
    networkManager_->RespondToFriendRequest(e.friendId, e.isAccept);
}
void NetworkController::OnSearchUser(SearchUserEvent& e) {
    networkManager_->OnSearchUser(e.userId, e.searchMode);
}
void NetworkController::OnSubmitUserContactDetails(SubmitUserContactDetailsEvent& e) {
    networkManager_->OnSubmitUserContactDetailsEvent(e);
}
void NetworkController::OnRequestForContestDetails(RequestForContestDetails&) {
    networkManager_->OnRequestForContestDetails();
}
void NetworkController::OnRequestForContestRewards(RequestForContestRewards& e) {
    networkManager_->OnRequestForContestRewards(e.contestId);
}
void NetworkController::OnGetContestLeaderboards(GetContestLeaderboardsEvent& e) {
    networkManager_->onGetContestLeaderboards(e.userId, e.contestId);
}

}  // namespace cricket
