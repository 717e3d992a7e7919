/*
 * Turns events from the sign-in plugins, the websocket and the match into changes to one shared
 * record, then raises further events that tell other code of the change. Queries go out as events
 * carrying a callback, and the callback finishes the work, so much of the flow here is split
 * between a listener and the method its callback calls. Two small state machines run through it:
 * the record's loginStatus, which moves from None through Device or Facebook to Ready, and
 * isOpponentReady_, which moves from TOSS to the first and then the second session. Initialize has
 * to come first, because the listeners do nothing to the record until it exists.
 */
#include "game/online/SocialUserController.h"

#include <charconv>

#include "engine/log/Debug.h"
#include "game/core/EventUtils.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/DataQueryEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"

namespace cricket {

using namespace GameEvents::NetworkEvents;
using GameEvents::Data::TeamInfo::GetTeamPlayerIDs;
using GameEvents::Data::TeamInfo::RefreshTeamPlayerIDs;
using PluginManager::Social::SocialNetworks;
namespace Facebook = PluginEvents::Social::Facebook;
namespace GPGS = PluginEvents::Social::GPGS;

namespace {
// Index of the one team whose squad is mirrored into the record; refreshes of other teams are
// ignored.
constexpr int kCustomTeamSlot = 12;
// Save key shared by both halves of onUserDetailsReset: written at a Facebook login, read back at
// the logout. Experience already saved under it is lost to players if the text changes.
constexpr const char* kGuestXPKey = "@@GuestXP";
// Bet used for an automatic acceptance when the room query answers with null.
constexpr int kNoRoomBet = 10;
}  // namespace

SocialUserController::SocialUserController() = default;
SocialUserController::~SocialUserController() { subscriptions_.Clear(); }

// Creates the record and the reusable details event before subscribing. Both must exist together,
// since OnLoginListener tests only the record and then writes through userDetailEvent_.
void SocialUserController::Initialize() {
    userDetails_ = std::make_shared<SocialUserDetails>();
    userDetailEvent_ = std::make_shared<SendUserDetailsEvent>();
    RegisterEvents();
    // The callback holds a weak reference to alive_, which expires when the controller is
    // destroyed, so a late answer then touches nothing. Release does not expire it: an answer
    // arriving between Release and destruction is still applied.
    std::weak_ptr<int> alive = alive_;
    EventAsync(GetTeamPlayerIDs(kCustomTeamSlot, true, [this, alive](std::vector<int>* ids) {
        if (!alive.expired()) OnMyTeamPlayers(ids);
    }));
}

void SocialUserController::Release() { UnRegisterEvents(); }

void SocialUserController::RegisterEvents() {
    auto& s = subscriptions_;
    s.Add(this, &SocialUserController::onReceivedLoginInfo);
    s.Add(this, &SocialUserController::onReceivedSocialLoginInfo);
    s.Add(this, &SocialUserController::OnGetSocialDetialsListener);
    s.Add(this, &SocialUserController::OnLoginListener);
    s.Add(this, &SocialUserController::OnReceiveNetPacketListener);
    s.Add(this, &SocialUserController::OnFriendsResponseListener);
    s.Add(this, &SocialUserController::OnSendGameRequestListener);
    s.Add(this, &SocialUserController::OnRequestFromFriendListener);
    s.Add(this, &SocialUserController::OnRespondFriendGameListener);
    s.Add(this, &SocialUserController::OnGameResponseListener);
    s.Add(this, &SocialUserController::OnFriendGameResponseListener);
    s.Add(this, &SocialUserController::OpponentSessionStatusListener);
    s.Add(this, &SocialUserController::OnSendNetworkPacketListener);
    s.Add(this, &SocialUserController::OnQuitToMenu);
    s.Add(this, &SocialUserController::OnRefreshTeamPlayerIDs);
    s.Add(this, &SocialUserController::OnBatsmanEquippedBatListener);
    s.Add(this, &SocialUserController::OnUserProfileEvent);
    s.Add(this, &SocialUserController::onUserDetailsReset);
}

void SocialUserController::UnRegisterEvents() { subscriptions_.Clear(); }

// ---- Sign-in --------------------------------------------------------------------------------

void SocialUserController::OnGetSocialDetialsListener(GameEvents::MySocialDetailsEvent& e) {
    // Without a callback nobody wants the record, so the Facebook check is skipped as well.
    if (!e.callback) return;
    Facebook::IsLoggedIn check;
    check.callback = [this](bool loggedIn) { IsLoginListener(loggedIn); };
    EventAsync(check);
    // Hands out the shared pointer itself and not a snapshot, so a receiver that keeps it sees
    // later changes to the name, friends or toss.
    e.callback(userDetails_);
}

void SocialUserController::IsLoginListener(bool loggedIn) {
    if (!userDetails_) return;
    using Status = RegisterUserStatus;
    if (loggedIn) {
        // Only None moves to Facebook. A record that is already Ready keeps that state when the
        // details are asked for again, as this check runs at every such request.
        if (userDetails_->loginStatus == Status::None) userDetails_->loginStatus = Status::Facebook;
        EventAsync(Facebook::GetFriendsList(
            [this](std::vector<FBFriendDetails>* list) { OnFacebookFriendsReceived(list); }));
        EventAsync(Facebook::GetUserDetails(
            [this](UserSocialDetails* user) { OnUserDetailsListener(user); }));
    } else if (userDetails_->loginStatus == Status::None) {
        userDetails_->loginStatus = Status::Device;
    }
}

// Gives the player a guest identity at once, for example "Guest57" for user id 57, and then asks
// whether Google is signed in. A positive answer leads to OnGetGoogleDetails, which replaces the
// name and picture but leaves the userid alone.
void SocialUserController::onReceivedLoginInfo(DeviceLoginDetailsEvent& e) {
    if (!userDetails_) return;
    userDetails_->name = "Guest" + e.userId;
    userDetails_->userid = e.userId;
    GPGS::IsLoggedIn check;
    check.callback = [this](bool signedIn) { IsGoogleLoggedCallback(signedIn); };
    EventAsync(check);
    using Status = RegisterUserStatus;
    // A Facebook player becomes ready with the social login only.
    if (userDetails_->loginStatus == Status::None || userDetails_->loginStatus == Status::Device)
        userDetails_->loginStatus = Status::Ready;
}

void SocialUserController::onReceivedSocialLoginInfo(SocialLoginDetailsEvent& e) {
    if (!userDetails_) return;
    userDetails_->loginStatus = RegisterUserStatus::Ready;
    userDetails_->userid = e.socialId;
}

void SocialUserController::IsGoogleLoggedCallback(bool signedIn) {
    if (!userDetails_) return;
    if (signedIn) {
        EventAsync(
            GPGS::GetUserDetails([this](UserSocialDetails* user) { OnGetGoogleDetails(user); }));
        return;
    }
    // Rebuilt from the current userid, so a name left by an earlier account does not survive once
    // Google reports signed out.
    userDetails_->name = "Guest" + userDetails_->userid;
    userDetails_->url = "http://";
}

void SocialUserController::OnGetGoogleDetails(UserSocialDetails* user) {
    if (!user || !userDetails_) return;
    userDetails_->name = user->UserName;
    userDetails_->url = user->GetUserImageUrl();
    engine::Debug::LogError("Google User Image URL " + userDetails_->url);
}

// Unlike the Google path, this one replaces the userid too, so the Facebook id becomes the
// player's identity in the record.
void SocialUserController::OnUserDetailsListener(UserSocialDetails* user) {
    if (!user || !userDetails_) return;
    userDetails_->userid = user->SocialID;
    userDetails_->name = user->UserName;
    userDetails_->url = user->GetUserImageUrl();
    engine::Debug::LogError("Facebook User Image URL " + userDetails_->url);
}

void SocialUserController::onUserDetailsReset(PluginEvents::Base::OnUserDetailsReset& e) {
    if (!userDetails_) return;
    auto googleCheck = [this] {
        GPGS::IsLoggedIn check;
        check.callback = [this](bool signedIn) { IsGoogleLoggedCallback(signedIn); };
        EventAsync(check);
    };
    if (e.altertedNetwork == SocialNetworks::Facebook) {
        if (e.isLoggedIn_Alert) {
            EventAsync(Facebook::GetUserDetails(
                [this](UserSocialDetails* user) { OnUserDetailsListener(user); }));
            // Stores the experience at login as text, to be restored by the logout branch below.
            SaveManager::SetString(kGuestXPKey, std::to_string(userDetails_->getUserCurrentXP()));
            return;
        }
        const std::string saved = SaveManager::GetString(kGuestXPKey, "0");
        int guestXP = 0;
        // The number counts only if the whole text is consumed: "120" gives 120, while "12a" stops
        // at the letter and is refused, as is an empty text.
        auto [end, ec] = std::from_chars(saved.data(), saved.data() + saved.size(), guestXP);
        if (ec != std::errc() || end != saved.data() + saved.size()) {
            engine::Debug::LogError(
                "UserProfileController - Can't convert lastSavedGuestXP to int");
            // Needed because from_chars has already written 12 for a text such as "12a".
            guestXP = 0;
        }
        // The Experience key is also what OnUserProfileEvent listens for, so restoring the guest's
        // value leads to a report of the experience as well.
        EventAsync(GameEvents::UserProfileEvent(ToInt(UserStats::Experience), guestXP, true, 0.0f));
        googleCheck();
        return;
    }
    if (e.altertedNetwork == SocialNetworks::GPGS && e.isLoggedIn_Alert &&
        userDetails_->loginStatus != RegisterUserStatus::Facebook)
        googleCheck();
}

// ---- Websocket login ------------------------------------------------------------------------

void SocialUserController::OnLoginListener(MultiplayerConnectionResponse& r) {
    if (!userDetails_) return;
    userDetails_->sessionId = r.userId;
    multiplayerConnected_ = true;
    userDetails_->ResetFriendStatus();
    userDetails_->ResetRequests();

    userDetailEvent_->name = userDetails_->name;
    // The field named level carries total experience, not a level; GameResponse::opponentLevel
    // likewise derives a level from the experience it holds.
    userDetailEvent_->level = userDetails_->xp();
    userDetailEvent_->url = userDetails_->url.empty() ? "http://" : userDetails_->url;

    GameEvents::GameSettingsEvent mode(
        [this](GameEvents::GameSettingsEvent::Pairs& pairs) {
            // The answer is used only if its first pair is the game mode. A number outside the
            // enum becomes GameMode::None.
            if (!pairs.empty() && pairs[0].key == GameSettingType::GameMode)
                currentMode_ = FromInt<GameMode>(pairs[0].val).value_or(GameMode::None);
        },
        {GameSettingType::GameMode});
    EventAsync(mode);

    // The details are held back when the login failed or the mode is ContestRealTime.
    if (r.success && currentMode_ != GameMode::ContestRealTime) EventSync(userDetailEvent_);
}

void SocialUserController::OnQuitToMenu(GameEvents::LoadSceneEvent& e) {
    // A case-sensitive search anywhere in the name: a scene called "GameScene" keeps the
    // connection, one called "Menu" closes it.
    if (e.sceneName.find("Game") != std::string::npos) return;
    auto* gm = GameManager::Instance();
    if (!gm) return;
    std::weak_ptr<int> alive = alive_;
    gm->InvokeCallback(
        [this, alive] {
            if (!alive.expired()) DisconnectMultiplayer();
        },
        0.0f);
}

void SocialUserController::DisconnectMultiplayer() {
    // The flag limits this to one disconnect event per websocket login, however many menu scenes
    // load afterwards.
    if (!multiplayerConnected_) return;
    EventAsync(DisconnectMultiplayerEvent{});
    multiplayerConnected_ = false;
}

// ---- Friends and invitations ----------------------------------------------------------------

void SocialUserController::FriendsUpdated() { EventAsync(GameEvents::SocialFriendsUpdatedEvent{}); }

void SocialUserController::OnFacebookFriendsReceived(std::vector<FBFriendDetails>* list) {
    if (!list || !userDetails_) return;
    for (const auto& f : *list) userDetails_->UpdateFriendDetails(f.fbID, f.name, f.ImageUrl);
    FriendsUpdated();
}

void SocialUserController::OnFriendsResponseListener(FriendsInfoResponse& r) {
    if (!r.friendsInfo || !userDetails_) return;
    // Has to precede the loop, or the reset would undo the states just received.
    userDetails_->ResetFriendStatus();
    for (const auto& info : *r.friendsInfo) {
        auto status = FromInt<FriendStatus>(info.status);
        if (!status) {
            engine::Debug::LogWarning("SocialUserController : unknown friend status " +
                                      std::to_string(info.status) + "; taken as offline");
            // The friend is kept and shown as offline; dereferencing the empty optional below
            // would be undefined behaviour.
            status = FriendStatus::OFFLINE;
        }
        userDetails_->UpdateFriendStatus(info.fbId, *status, info.gameID);
    }
    FriendsUpdated();
}

void SocialUserController::OnSendGameRequestListener(SendGameRequest& r) {
    if (!userDetails_) return;
    // This mark is what OnRequestFromFriendListener later reads to recognise two invitations that
    // crossed.
    userDetails_->UpdateRequestType(r.friendID, FriendRequestType::RequestSent);
    FriendsUpdated();
}

void SocialUserController::OnRequestFromFriendListener(GameRequestFromFriend& r) {
    if (!userDetails_) return;
    auto invited = userDetails_->GetFriendByID(r.friendID);
    // Must be read before UpdateRequestType below overwrites RequestSent with RequestReceived;
    // afterwards a crossing could no longer be told from an ordinary invitation.
    const bool crossing = invited && invited->friendRequestType == FriendRequestType::RequestSent;
    userDetails_->UpdateFriendLevel(r.friendID, r.friendXP, r.friendTeam);
    userDetails_->UpdateRequestType(r.friendID, FriendRequestType::RequestReceived);
    if (crossing) {
        // Carries the friend's id over to OnAutoAcceptOnReceiveRoomData, whose callback receives
        // only the room.
        lastRequestReceivedFromFriend_ = r.friendID;
        std::weak_ptr<int> alive = alive_;
        EventAsync(GetSelectedRoomData([this, alive](std::shared_ptr<LobbyRoomData> room) {
            if (!alive.expired()) OnAutoAcceptOnReceiveRoomData(room);
        }));
    }
    FriendsUpdated();
}

void SocialUserController::OnAutoAcceptOnReceiveRoomData(
    const std::shared_ptr<LobbyRoomData>& room) {
    if (!userDetails_) return;
    const int bet = room ? room->betAmount : kNoRoomBet;
    auto f = userDetails_->GetFriendByID(lastRequestReceivedFromFriend_);
    if (!f) return;
    // Raises the same event type as a player's own answer, so OnRespondFriendGameListener moves
    // the friend on to AcceptRequest.
    EventSync(std::make_shared<RespondFriendGame>(f->fbID, true, bet, userDetails_->xp(),
                                                  f->teamIndex, "team Name", std::vector<int>{}));
}

void SocialUserController::OnRespondFriendGameListener(RespondFriendGame& r) {
    if (!userDetails_) return;
    userDetails_->UpdateRequestType(
        r.friendId, r.accept ? FriendRequestType::AcceptRequest : FriendRequestType::RejectRequest);
    FriendsUpdated();
}

void SocialUserController::OnGameResponseListener(GameResponse& g) {
    isOpponentReady_ = OpponentReadyStatus::TOSS;
    if (userDetails_) userDetails_->tossResult = g.tossResult;
}

void SocialUserController::OnFriendGameResponseListener(GameResponseFromFriend& g) {
    if (!userDetails_) return;
    userDetails_->tossResult = g.tossResult;
    // Clears the decision of an earlier match; a TossDecisionPacket fills it in later.
    userDetails_->battingDecision = -1;
    isOpponentReady_ = OpponentReadyStatus::TOSS;
    userDetails_->UpdateRequestType(g.friendId, g.friendResponse == FriendGameResponse::Accepted
                                                    ? FriendRequestType::Accepted
                                                    : FriendRequestType::Rejected);
    FriendsUpdated();
}

// ---- The match ------------------------------------------------------------------------------

void SocialUserController::OnReceiveNetPacketListener(ReceiveNetworkPacketEvent& e) {
    if (!e.packet || !userDetails_) return;
    if (auto* ready = dynamic_cast<const ReadyToPlayPacket*>(e.packet.get())) {
        userDetails_->opponentBatId = ready->equippedBatID;
        // The first ready packet after the toss means the first session, the next one the second,
        // and further ones change nothing. This counting relies on NetworkManager dropping
        // repeated packets before it raises the event; otherwise a resend would count as the
        // second session.
        if (isOpponentReady_ == OpponentReadyStatus::TOSS)
            isOpponentReady_ = OpponentReadyStatus::ReadyForFirstSession;
        else
            isOpponentReady_ = OpponentReadyStatus::ReadyForSesondSession;
    } else if (auto* toss = dynamic_cast<const TossDecisionPacket*>(e.packet.get())) {
        userDetails_->battingDecision = toss->tossDecision;
        isOpponentReady_ = OpponentReadyStatus::TOSS;
    }
}

void SocialUserController::OpponentSessionStatusListener(OpponentSessionStatusEvent& e) {
    if (e.callback) e.callback(isOpponentReady_);
}

// Against a bot NetworkManager does not deliver the packet to a peer, so no ready packet would
// come back. The reply made here takes the same receive event as a real one, and each ready packet
// the player sends therefore advances isOpponentReady_ by one step.
void SocialUserController::OnSendNetworkPacketListener(SendNetworkPacketEvent& e) {
    if (!e.packet || !userDetails_ || !userDetails_->isOpponentBot) return;
    if (e.packet->packetType != PacketType::ReadyToPlay) return;
    EventSync(
        std::make_shared<ReceiveNetworkPacketEvent>(std::make_shared<ReadyToPlayPacket>(100)));
}

void SocialUserController::OnBatsmanEquippedBatListener(EquippedBatsmanIDEvent& e) {
    if (userDetails_) userDetails_->batId = e.equippedBatID;
}

// ---- Squad and experience -------------------------------------------------------------------

void SocialUserController::OnRefreshTeamPlayerIDs(RefreshTeamPlayerIDs& e) {
    if (e.teamIndex != kCustomTeamSlot) return;
    std::weak_ptr<int> alive = alive_;
    EventSync(std::make_shared<GetTeamPlayerIDs>(kCustomTeamSlot, true,
                                                 [this, alive](std::vector<int>* ids) {
                                                     if (!alive.expired()) OnMyTeamPlayers(ids);
                                                 }));
}

void SocialUserController::OnMyTeamPlayers(std::vector<int>* ids) {
    // Copies the list, so the record does not depend on the sender's vector; a null answer leaves
    // the previous squad in place.
    if (ids && userDetails_) userDetails_->teamPlayers = *ids;
}

void SocialUserController::OnUserProfileEvent(GameEvents::UserProfileEvent& e) {
    if (e.keyIndex != ToInt(UserStats::Experience) || !userDetails_) return;
    // Reports the total read from the record, not the value carried by the event.
    EventSync(std::make_shared<UpdateUserXpEvent>(userDetails_->getUserCurrentXP()));
}

}  // namespace cricket
