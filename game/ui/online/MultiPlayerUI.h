#pragma once
// The multiplayer lobby: the rooms of the rooms table with their level locks and players
// online, Play with the coins check (a random opponent for the room's bet, or a bot when the
// server finds nobody within the bot timer), then the opponent on the match-search panel, the
// bet animation and the countdown, after which the bet is taken and the match scene loads.
//
// The generic screen holds the behaviour; the view `Pavilo::MultiPlayerUI` replaces the enable
// and disable steps and adds the tabs. Leaving the screen while a request waits, or before a
// matched countdown has ended, withdraws it ("quitmatch" with no bet: nothing was taken yet).
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/routine/Routine.h"
#include "game/base/EventSubscriptions.h"
#include "game/core/AliveToken.h"
#include "game/events/DataQueryEvents.h"
#include "game/events/NetworkEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/ui/framework/UIScreen.h"

namespace engine {
class Animator;
class Transform;
class Toggle;
class InputField;
}  // namespace engine

namespace cricket {

class TeamFlagData;

namespace Presentation {
class MatchSearchUI;
class RoomInfo;
}  // namespace Presentation
class InfinitScroll;

template <class T>
class MultiPlayerUI : public UIScreen<T> {
public:
    using RoomData = LobbyRoomData;
    enum class CategoryName { roomsPanel = 0, globalPlayers = 1, gameFriends = 2 };

    static constexpr const char* kNotEnoughCoins = "NOT ENOUGH COINS TO PLACE BET";
    static constexpr const char* kLoginErrorTitle = "LOGIN ERROR";
    static constexpr const char* kTryAgain = "WOULD YOU LIKE TO TRY AGAIN..?";
    static constexpr const char* kSameId =
        "SOMEONE ALREADY PLAYING WITH SAME ID. TRY AFTER SOME TIME";

    void ReadFields(const nlohmann::json& f) override;
    void Awake() override;
    void Init() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnClick(engine::Button* button) override;
    void OnValueChange(engine::Toggle* toggle, bool isOn) override;

    virtual void OnLoginListener(GameEvents::NetworkEvents::MultiplayerConnectionResponse& e);
    // Team toggles, the player's level and the room cards.
    virtual void SetUpStep();
    virtual engine::GameObject* GenetateRooms(engine::GameObject* roomTemplate,
                                              engine::Transform* container, int totalRooms,
                                              int index, const std::vector<RoomData>& rows);

    // Start of play.
    void EnterInMultiplayerRoom();
    void RaiseBotRequest();
    void OnGameResponseListener(GameEvents::NetworkEvents::GameResponse& e);
    void PlayClubAnimation();
    void DisplayRewardAmount();
    engine::Routine MatchBeginTimer(int seconds);
    void LoadGame();
    void PlaceBet(int bet);

    // Rooms and teams.
    void OnGetRoomsCallback(const std::vector<RoomData>& rows);
    void CreateTeamsUI(TeamType type);
    void callbackTeamIndexes(std::vector<int>* indexes);
    void callbackTeamFlagEvent(std::shared_ptr<TeamFlagData> flag);
    void CallbackTeamPlayerDetails(std::vector<int>* ids);
    void GetUserExperienceLevelCallback(GameEvents::GetUserStatsEvent::Pairs& pairs);

    // Player data and login.
    void StartLogin();
    void OnMyDetailsListener(std::shared_ptr<SocialUserDetails> details);
    void GetUserCoin();
    void onUserStatsValues(GameEvents::GetUserStatsEvent::Pairs& pairs);
    void onReceivedLoginInfo(GameEvents::NetworkEvents::DeviceLoginDetailsEvent& e);
    void onReceivedSocialLoginInfo(GameEvents::NetworkEvents::SocialLoginDetailsEvent& e);
    void OnRoomInfoResponseListener(GameEvents::NetworkEvents::RoomsInfoResponseEvent& e);
    void OnLoginErrorListener(GameEvents::NetworkEvents::MultiplayerConnectionError& e);
    void OnYesPopUP();
    void OnNoPopUp();
    // The friends list changed (the friends features of the view follow it).
    virtual void OnFriendsListener();
    void RegisterEvents();

    // Panel switches; each skips an object that was not found.
    void EnableRoomSelectionUI(bool on);
    bool EnableSearchResultUI(bool set, bool get);
    bool EnableFriendRequestsUI(bool set, bool get);
    void EnableMatchMakingSearchUI(bool on);
    void EnableFriendsUI(bool on);
    void EnableLoadingPanel(bool on);
    void StartConnection();

    // Where the lobby stands: searching after Play, matched on a game response, loading the
    // match at the end of the countdown.
    bool IsSearching() const { return requestPending_; }
    bool IsMatched() const { return matched_; }

    // Fields (names as the scene data gives them).
    std::shared_ptr<SocialUserDetails> mydetails;
    int teamIndex = 12;
    int minLimitOfUserIDs = 9;
    int currentUserLevel = 0;
    int countDownTimer = 0;
    engine::GameObject* roomSelectionButtons = nullptr;
    engine::GameObject* roomsContent = nullptr;
    engine::Component* friendsUI = nullptr;
    Presentation::MatchSearchUI* matchSearchingUI = nullptr;
    InfinitScroll* infinitScroll = nullptr;
    engine::GameObject* leftPanel = nullptr;
    engine::GameObject* rightPanel = nullptr;
    engine::GameObject* opponentSelctionScreen = nullptr;
    engine::GameObject* friendRequestsScreen = nullptr;
    engine::GameObject* searchResultUIPanel = nullptr;
    engine::GameObject* roomSelection = nullptr;
    engine::GameObject* matchBeginsInPanel = nullptr;
    engine::InputField* searchBar = nullptr;
    engine::Animator* coinClubAnimator = nullptr;
    float botTimer = 10.0f;
    int activeWebsockets = 0;
    engine::GameObject* teamButton = nullptr;
    engine::GameObject* teamContent = nullptr;
    engine::GameObject* loadingPanel = nullptr;
    std::shared_ptr<GameEvents::Data::TeamInfo::GetFlagData> teamFlagEvent;
    engine::Button* friendsBtn = nullptr;
    float friendsPingTime = 5.0f;
    float pingTimer = 0.0f;
    std::vector<GameEvents::NetworkEvents::ActiveUserInfo> globalFriendsReceived;
    engine::Animator* _animator = nullptr;
    engine::GameObject* fbFriendsBG = nullptr;
    float userCoin = -1.0f;
    Presentation::RoomInfo* roomInfo = nullptr;
    std::shared_ptr<GameEvents::GetUserStatsEvent> getUserStats;
    bool activateBot = false;
    engine::GameObject* matchCountDown = nullptr;

protected:
    engine::GameObject* Find(const char* name) const;
    static bool ServerUnreachable();
    void ShowServerReachable(bool reachable);
    // What the lobby last showed: -1 nothing yet, 0 the no-server notice, 1 the rooms.
    int serverShown_ = -1;
    // Withdraws a request that waits or a match whose countdown has not ended.
    void WithdrawRequest();
    EventSubscriptions subscriptions_;
    AliveToken alive_;
    bool managed_ = false;
    bool teamsBuilt_ = false;
    // Set by Play, cleared by the game response that answers it.
    bool requestPending_ = false;
    // Set by the first game response after Play: a second one is ignored.
    bool matched_ = false;
    // Set once the bet is taken and the match scene is asked for.
    bool loading_ = false;
    std::string searchedUserId_;
    engine::Coroutine countdown_;
};

namespace Pavilo {

// The lobby as the menu shows it: the generic screen's enable and disable steps, the tab
// toggles and the loading panel's minimum display time.
class MultiPlayerUI : public cricket::MultiPlayerUI<MenuScreenID> {
public:
    void ReadFields(const nlohmann::json& f) override;
    void OnEnable() override;
    void OnDisable() override;

    // Asks the online users (0) or the in-game friends (1).
    virtual void InitializeCategories(int kind);
    void ResetCategories();
    void PanelSetter(bool roomsPanel, bool listholder, bool clear);
    static void ClearList(engine::Transform* container);
    void OnCatergoryChange(CategoryName tab, engine::Toggle* toggle, bool on);

    float loadingScreenDisplayTime = 2.0f;
    engine::Toggle* roomReference = nullptr;
    engine::Toggle* globalPlayersLoadReference = nullptr;
    engine::Toggle* gameFriendsLoadReference = nullptr;
    engine::Color categoryOn{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Color categoryOff{0.1215686f, 0.1215686f, 0.1215686f, 0.6352941f};

protected:
    // Hooks of the friends features; nothing by themselves.
    virtual void OnViewEnabled() {}
    virtual void OnViewDisabled() {}

private:
    void InitAllServerCalls();
    engine::Routine CloseLoading();
    bool tabsWired_ = false;
};

}  // namespace Pavilo

}  // namespace cricket
