/*
 * Runs the online side of the custom-team screen. Enabling the screen subscribes to the network
 * events, asks for a login and shows the invitation popup. The answers arrive through the
 * subscriptions: they hide the loading panel, fill the list of online users, or start a friend's
 * game. An accepted game writes the match settings and then opens the countdown panel, at once if
 * the screen is shown or after a switch back to it. Nothing is subscribed until Init has set
 * managed_.
 */
#include "game/ui/store/MyTeam.h"

#include "engine/log/Debug.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Selectable.h"
#include "game/core/EventUtils.h"
#include "game/core/Utils.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/events/UIEvents.h"
#include "game/ui/framework/UITypes.h"
#include "game/ui/online/MatchSearchUI.h"

namespace cricket {

using namespace GameEvents;

template <class T>
void MyTeam<T>::Awake() {
    UIScreen<T>::Awake();
    auto* root = this->transform();
    auto* panel = Utils::FindChildGameObject(root, "LoadingPanel", true);
    loadingPanel = panel;
    // A popup or panel that was assigned before is kept; the look-up by name only fills a gap.
    if (!receivedFriendInvitePopup)
        receivedFriendInvitePopup = Utils::FindChildGameObject(root, "FriendInvitePopUp", true);
    if (!matchBeginsInPanel)
        matchBeginsInPanel = Utils::FindChildGameObject(root, "MatchBeginsInPanel", true);
    this->onEscape.push_back([this] { OnBackKeyPressed(); });
}

template <class T>
void MyTeam<T>::Init() {
    UIScreen<T>::Init();
    managed_ = true;
}

template <class T>
void MyTeam<T>::OnEnable() {
    UIScreen<T>::OnEnable();
    if (!managed_) return;
    RegisterEvents();
    StartConnection();
    if (lineUpsPending_) {
        // Cleared before the call, because ShowFriendLineUps may set the flag again if the screen
        // is still not active.
        lineUpsPending_ = false;
        ShowFriendLineUps();
    }
}

template <class T>
void MyTeam<T>::OnDisable() {
    UnRegisterEvents();
    UIScreen<T>::OnDisable();
}

template <class T>
void MyTeam<T>::OnClick(engine::Button* button) {
    UIScreen<T>::OnClick(button);
    if (button && button->gameObject()->name == "Back") OnBackKeyPressed();
}

template <class T>
void MyTeam<T>::StartConnection() {
    engine::Debug::LogError("MYTEAM STARTING CONNECTION!");
    StartLogin();
    auto alive = lobbyAlive_.weak();
    EventSync(std::make_shared<MySocialDetailsEvent>(
        [this, alive](std::shared_ptr<SocialUserDetails> details) {
            // An empty answer keeps the details already held.
            if (!alive.expired() && details) mydetails = std::move(details);
        }));
    EnableMatchInvites(true);
}

template <class T>
void MyTeam<T>::StartLogin() {
    // The websocket controller acts on it in the online modes only.
    // The loading panel does not wait for the login's answer (loginRequested stays clear): a
    // game without its server keeps the editor usable, and the login's own errors are shown by
    // the websocket controller.
    EventSync(std::make_shared<NetworkEvents::CreateWebsocketEvent>(LoginType::Fresh));
}

template <class T>
void MyTeam<T>::DisconnectMultiplayer() {
    EventSync(std::make_shared<NetworkEvents::DisconnectWebsocketEvent>(LoginType::Fresh));
    EnableMatchInvites(false);
}

template <class T>
void MyTeam<T>::EnableMatchInvites(bool on) {
    if (receivedFriendInvitePopup) receivedFriendInvitePopup->SetActive(on);
}

template <class T>
void MyTeam<T>::ShowLoadingPanel(bool on) {
    if (loadingPanel) loadingPanel->SetActive(on);
}

// While loadingStatus is false, OnLoginListener and onResponseUserData leave the panel up, which
// gives it its two seconds. Afterwards it is hidden here, unless this is RealTimeMultiplayer with
// a login requested and no connection yet; in that case the next answer hides it.
template <class T>
engine::Routine MyTeam<T>::LoadPrefabsCountdown() {
    loadingStatus = false;
    co_await engine::WaitForSeconds(2.0f);
    loadingStatus = true;
    if (connectionStatus || gameMode != GameMode::RealTimeMultiplayer || !loginRequested)
        ShowLoadingPanel(false);
}

template <class T>
void MyTeam<T>::RegisterEvents() {
    using namespace NetworkEvents;
    // Clearing first makes a repeated call harmless: a derived screen may keep its subscriptions
    // while hidden and register again when shown, and each event must still be handled once.
    lobbySubscriptions_.Clear();
    lobbySubscriptions_.Add(EventManager::EventDelegate<MultiplayerConnectionResponse>::Bind(
        this, [this](MultiplayerConnectionResponse&) { OnLoginListener(); }));
    lobbySubscriptions_.Add(EventManager::EventDelegate<GameResponseFromFriend>::Bind(
        this, [this](GameResponseFromFriend& e) {
            // The network event is copied into the screen's own struct, so the handler does not
            // depend on the event type.
            FriendGameAnswer a;
            a.friendId = e.friendId;
            a.friendResponse = static_cast<int>(e.friendResponse);
            a.opponentTeam = e.opponentTeam;
            a.teamName = e.teamName;
            a.teamPlayers = e.teamPlayers;
            a.isBot = e.isBot;
            OnFriendGameResponseListener(a);
        }));
    lobbySubscriptions_.Add(EventManager::EventDelegate<ResponseUserData>::Bind(
        this, [this](ResponseUserData& e) { onResponseUserData(e.status); }));
    lobbySubscriptions_.Add(EventManager::EventDelegate<OnlineUsersResponseEvent>::Bind(
        this, [this](OnlineUsersResponseEvent& e) {
            std::vector<OnlineUser> users;
            for (const auto& u : e.activeUsers)
                users.push_back({u.Id, u.name, u.url, u.level, u.status});
            OnOnlineUsersResponseEvent(users);
        }));
}

template <class T>
void MyTeam<T>::UnRegisterEvents() {
    lobbySubscriptions_.Clear();
}

template <class T>
void MyTeam<T>::OnBackKeyPressed() {
    // ShowFriendLineUps clears canGoBack, so once a match is starting Back no longer drops the
    // connection it needs.
    if (this->canGoBack) DisconnectMultiplayer();
}

template <class T>
void MyTeam<T>::OnLoginListener() {
    if (loadingStatus) ShowLoadingPanel(false);
}

template <class T>
void MyTeam<T>::onResponseUserData(int status) {
    if (status == 1) connectionStatus = true;
    if (loadingStatus) ShowLoadingPanel(false);
    // The answer to this request fills globalFriendsReceived, which GetFriendByGameID searches.
    EventAsync(NetworkEvents::GetOnlineUsersRequestEvent(0));
}

template <class T>
void MyTeam<T>::OnOnlineUsersResponseEvent(const std::vector<OnlineUser>& activeUsers) {
    globalFriendsReceived = activeUsers;
}

// Looks among the online users first and then in the friends list, whose record wins when both
// know the id. Null is returned only while mydetails is missing; an unknown id gives an empty
// record with fbID "" and teamIndex -1, so callers must test fbID as well as the pointer.
template <class T>
auto MyTeam<T>::GetFriendByGameID(const std::string& gameID) const -> std::shared_ptr<FriendInfo> {
    if (!mydetails) return nullptr;
    auto found = std::make_shared<FriendInfo>();
    for (const auto& u : globalFriendsReceived) {
        if (u.Id != gameID) continue;
        // An online user has no separate social id here, so the game id fills fbID and marks the
        // record as found.
        found->fbID = u.Id;
        found->name = u.name;
        found->ImageUrl = u.url;
        found->xp = u.level;
        found->teamIndex = 13;
    }
    for (const auto& f : mydetails->friendsList) {
        if (!f || f->gameId != gameID) continue;
        auto friendRecord = std::make_shared<FriendInfo>();
        friendRecord->fbID = f->fbID;
        friendRecord->name = f->name;
        friendRecord->ImageUrl = f->ImageUrl;
        friendRecord->gameId = f->gameId;
        friendRecord->xp = f->xp;
        friendRecord->teamIndex = f->teamIndex;
        return friendRecord;
    }
    return found;
}

// Turns an accepted invitation into settings and starts the line-ups; other answers are ignored.
// Team B may be sent twice, and the order matters: the friend's own teamIndex goes first and the
// team named in the answer second. With teamIndex 4 and opponentTeam 13 the last value sent is 13;
// with opponentTeam -1 it stays 4.
template <class T>
void MyTeam<T>::OnFriendGameResponseListener(const FriendGameAnswer& answer) {
    if (answer.friendResponse != 1) return;
    auto record = GetFriendByGameID(answer.friendId);
    using Pairs = GameSettingsEvent::Pairs;
    if (record) {
        if (answer.opponentTeam != -1)
            for (const auto& u : globalFriendsReceived) {
                if (u.Id != answer.friendId) continue;
                // Opponent details are written only for a bot or when the answer carries a
                // line-up.
                if (mydetails && (answer.isBot || answer.teamPlayers))
                    mydetails->SetOpponentDetails(answer.friendId, u.name, u.url,
                                                  answer.opponentTeam, answer.teamPlayers,
                                                  answer.teamName, u.level, answer.isBot);
                EventAsync(
                    Store::SavePlayedWithMultiplayerFriendDetails(u.Id, u.name, u.url, u.level));
            }
        if (record->teamIndex != -1)
            EventAsync(GameSettingsEvent(Pairs{{GameSettingType::TeamB, record->teamIndex}}));
    }
    if (answer.opponentTeam != -1)
        EventAsync(GameSettingsEvent(Pairs{{GameSettingType::TeamB, answer.opponentTeam}}));
    EventAsync(GameSettingsEvent(Pairs{{GameSettingType::TeamA, 12}, {GameSettingType::Overs, 3}}));
    // An empty fbID means that the id was found in neither list, so no countdown starts.
    if (record && !record->fbID.empty()) ShowFriendLineUps();
}

template <class T>
void MyTeam<T>::ShowFriendLineUps() {
    this->canGoBack = false;
    if (!matchBeginsInPanel) return;
    // Accepted while another screen (the lobby) is shown: the countdown runs once this screen
    // is back.
    if (!this->gameObject()->activeInHierarchy()) {
        // Set before the switch event, because showing the screen runs OnEnable, which reads this
        // flag.
        lineUpsPending_ = true;
        EventSync(UIScreenEvent(this->GetScreenID(), UIScreenEventType::Switch));
        return;
    }
    matchBeginsInPanel->SetActive(true);
    // The panel counts down and then loads the match.
    if (auto* search = matchBeginsInPanel->GetComponent<Presentation::MatchSearchUI>())
        search->Startgame();
}

// The template's members are defined in this source file, so each screen id type that uses the
// class needs its own instantiation here.
template class MyTeam<MenuScreenID>;

}  // namespace cricket
