#pragma once
// Base of the custom-team screen: while it is open it asks for the fresh websocket login,
// keeps a loading panel up for at least two seconds while the connection comes up, follows the
// online users, and turns a friend's accepted game into the match settings (team B, team A the
// custom squad, three overs) before the match-begins countdown. Back closes the fresh login
// unless the match is already starting.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "game/base/EventSubscriptions.h"
#include "game/base/GameConsts.h"
#include "game/core/AliveToken.h"
#include "game/events/NetworkEvents.h"
#include "game/ui/framework/UIScreen.h"

namespace cricket {

template <class T>
class MyTeam : public UIScreen<T> {
public:
    // An online user as the lobby keeps it.
    struct OnlineUser {
        std::string Id, name, url;
        int level = 0;
        int status = 0;
    };
    // The friend record of a lookup (teamIndex -1 while not set).
    struct FriendInfo {
        std::string fbID, name, ImageUrl, gameId;
        int xp = 0;
        int teamIndex = -1;
    };
    // A friend's answer to a game invitation.
    struct FriendGameAnswer {
        std::string friendId;
        int friendResponse = 0;  // 1: accepted
        int opponentTeam = 13;
        std::string teamName;
        std::optional<std::vector<int>> teamPlayers;
        bool isBot = false;
    };

    void Awake() override;
    void Init() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick(engine::Button* button) override;

    void StartConnection();
    void StartLogin();
    void DisconnectMultiplayer();
    void EnableMatchInvites(bool on);
    void ShowLoadingPanel(bool on);
    void ShowFriendLineUps();
    std::shared_ptr<FriendInfo> GetFriendByGameID(const std::string& gameID) const;
    engine::Routine LoadPrefabsCountdown();
    void RegisterEvents();
    void UnRegisterEvents();
    void OnBackKeyPressed();

    // Answers of the online client.
    virtual void OnLoginListener();
    void onResponseUserData(int status);
    void OnOnlineUsersResponseEvent(const std::vector<OnlineUser>& activeUsers);
    void OnFriendGameResponseListener(const FriendGameAnswer& answer);

    std::shared_ptr<SocialUserDetails> mydetails;
    engine::GameObject* loadingPanel = nullptr;
    engine::GameObject* receivedFriendInvitePopup = nullptr;
    engine::GameObject* matchBeginsInPanel = nullptr;
    GameMode gameMode = GameMode::None;
    bool loadingStatus = false;
    bool connectionStatus = false;
    // Set when a login was actually asked for: without one, no answer can come and the loading
    // panel goes at the end of the countdown in every mode.
    bool loginRequested = false;
    std::vector<OnlineUser> globalFriendsReceived;

protected:
    // Set once the screen manager holds the screen: the enabling while the layout is
    // instantiated is not a showing.
    bool managed_ = false;
    AliveToken lobbyAlive_;
    // A friend's accepted game waits for this screen to be shown again.
    bool lineUpsPending_ = false;
    EventSubscriptions lobbySubscriptions_;
};

}  // namespace cricket
