#include "game/ui/store/MyTeam.h"

#include "engine/log/Debug.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Selectable.h"
#include "game/core/EventUtils.h"
#include "game/core/Utils.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"

namespace cricket {

using namespace GameEvents;

template <class T>
void MyTeam<T>::Awake() {
    UIScreen<T>::Awake();
    auto* root = this->transform();
    auto* panel = Utils::FindChildGameObject(root, "LoadingPanel", true);
    loadingPanel = panel;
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
            if (!alive.expired() && details) mydetails = std::move(details);
        }));
    EnableMatchInvites(true);
}

template <class T>
void MyTeam<T>::StartLogin() {
    // ONLINE CLIENT SEAM: the fresh websocket login is queued here (login type Fresh) once the
    // online client's websocket controller is in the game. Until then nothing logs in and no
    // login answer arrives; the other places that speak to that client carry the same mark.
    // Queuing the login sets loginRequested.
}

template <class T>
void MyTeam<T>::DisconnectMultiplayer() {
    // ONLINE CLIENT SEAM: the logout of the fresh login is queued here.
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
    // ONLINE CLIENT SEAM: the client's four answers (login, data acknowledgement, online users,
    // a friend's game answer) are subscribed here and led to the handlers below.
}

template <class T>
void MyTeam<T>::UnRegisterEvents() {}

template <class T>
void MyTeam<T>::OnBackKeyPressed() {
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
    // ONLINE CLIENT SEAM: the online users (all online players) are asked here, at once.
}

template <class T>
void MyTeam<T>::OnOnlineUsersResponseEvent(const std::vector<OnlineUser>& activeUsers) {
    globalFriendsReceived = activeUsers;
}

template <class T>
auto MyTeam<T>::GetFriendByGameID(const std::string& gameID) const -> std::shared_ptr<FriendInfo> {
    if (!mydetails) return nullptr;
    auto found = std::make_shared<FriendInfo>();
    for (const auto& u : globalFriendsReceived) {
        if (u.Id != gameID) continue;
        found->fbID = u.Id;
        found->name = u.name;
        found->ImageUrl = u.url;
        found->xp = u.level;
        found->teamIndex = 13;
    }
    for (const auto& f : friendsList)
        if (f.gameId == gameID) return std::make_shared<FriendInfo>(f);
    return found;
}

template <class T>
void MyTeam<T>::OnFriendGameResponseListener(const FriendGameAnswer& answer) {
    if (answer.friendResponse != 1) return;
    auto record = GetFriendByGameID(answer.friendId);
    using Pairs = GameSettingsEvent::Pairs;
    if (record) {
        if (answer.opponentTeam != -1)
            for (const auto& u : globalFriendsReceived)
                if (u.Id == answer.friendId)
                    EventAsync(Store::SavePlayedWithMultiplayerFriendDetails(u.Id, u.name, u.url,
                                                                             u.level));
        if (record->teamIndex != -1)
            EventAsync(GameSettingsEvent(Pairs{{GameSettingType::TeamB, record->teamIndex}}));
    }
    if (answer.opponentTeam != -1)
        EventAsync(GameSettingsEvent(Pairs{{GameSettingType::TeamB, answer.opponentTeam}}));
    EventAsync(GameSettingsEvent(Pairs{{GameSettingType::TeamA, 12}, {GameSettingType::Overs, 3}}));
    if (record && !record->fbID.empty()) ShowFriendLineUps();
}

template <class T>
void MyTeam<T>::ShowFriendLineUps() {
    this->canGoBack = false;
    if (matchBeginsInPanel) matchBeginsInPanel->SetActive(true);
}

template class MyTeam<MenuScreenID>;

}  // namespace cricket
