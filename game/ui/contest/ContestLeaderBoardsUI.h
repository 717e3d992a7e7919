/*
 * Splits the screen into two layers that share one object's state. The template base holds what
 * does not depend on the tabs: the player's details, the received boards, the opponent search and
 * the match search panel. The menu subclass adds the tab toggles, the rows, the prize lookup and
 * the countdown. Each layer keeps its own event subscriptions and its own lifetime token, so
 * either can drop its listeners without touching the other's.
 */
#pragma once
// The contest leaderboards: daily, weekly and monthly tabs of ranks with their prizes, the
// player's own row apart when it ranks below the prizes, the countdown, and the contest match
// search handed over to the match search panel.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "game/base/EventSubscriptions.h"
#include "game/events/NetworkEvents.h"
#include "game/ui/contest/ContestCommon.h"
#include "game/ui/framework/UIScreen.h"

namespace engine {
class Button;
class GameObject;
class Toggle;
}  // namespace engine

namespace cricket {

namespace PluginManager::Social {
class UserSocialDetails;
}

// Declared but not defined here, which is enough for the shared_ptr member below; code that reads
// its fields has to include the full type.
class Contest;
namespace GameEvents {
struct ApplicationFocusEvent;
}
namespace Presentation {
class MatchSearchUI;
}

// Member functions are only declared in the class, so each T in use needs an instantiation where
// their definitions are visible, or the link fails.
template <class T>
class ContestLeaderBoards : public UIScreen<T> {
public:
    using GameResponse = GameEvents::NetworkEvents::GameResponse;
    using MultiplayerConnectionResponse = GameEvents::NetworkEvents::MultiplayerConnectionResponse;
    using DisconnectWebsocketEvent = GameEvents::NetworkEvents::DisconnectWebsocketEvent;
    using GroupContestLeaderboards = GameEvents::NetworkEvents::GroupContestLeaderboards;

    // Seconds a contest match search waits for the server before it gives up.
    static constexpr float kSearchTimeoutSeconds = 30.0f;
    static constexpr const char* kNoOpponentTitle = "NO OPPONENT";
    static constexpr const char* kNoOpponentMessage =
        "NO OPPONENT WAS FOUND IN TIME. PLEASE TRY AGAIN.";

    ContestLeaderBoards() = default;
    ContestLeaderBoards(const ContestLeaderBoards& o);

    void ReadFields(const nlohmann::json& f) override;
    void Awake() override;
    void OnEnable() override;
    // Does nothing at this level; the menu subclass overrides it.
    void OnDisable() override {}
    void OnClick(engine::Button* button) override;
    virtual void OnLoginListener(MultiplayerConnectionResponse& e);

    void OnGameResponseListener(GameResponse& e);
    void OnDisconnectWebsocketEvent(DisconnectWebsocketEvent& e);
    void OnMyDetailsListener(std::shared_ptr<SocialUserDetails> d);
    void SearchForOpponent();
    void CancelSearch();
    void Searching(bool idle);
    void LoadingPanel(bool show);
    void RegisterEvents();
    void UnRegisterEvents();
    // The match search panel: both players' cards (no bet, no reward), then its countdown to
    // the match scene.
    void FillMatchSearch(const GameResponse& e);
    void StartMatchSearch();

    std::shared_ptr<SocialUserDetails> mydetails;
    // These raw pointers start null and the class declares no destructor that would free them, so
    // the objects they point to are owned elsewhere.
    Presentation::MatchSearchUI* matchSearchingUI = nullptr;
    engine::GameObject* matchCountDown = nullptr;
    engine::GameObject* rowTemplate = nullptr;
    engine::GameObject* infinitScroll = nullptr;
    engine::GameObject* loadingPanel = nullptr;
    engine::GameObject* emptyPanelText = nullptr;
    std::vector<GroupContestLeaderboards> contestLeaderBoards;
    int64_t contestStartTime = 0;
    // Stays -1 until a contest is known; ContestRealTimeUI likewise treats a record with id -1 as
    // no contest.
    int contestId = -1;
    bool searchingOpponent = false;

protected:
    std::string rowTemplateName_, loadingPanelName_, emptyPanelName_, matchCountDownName_,
        matchSearchName_;
    EventSubscriptions baseSubscriptions_;
    std::shared_ptr<int> baseToken_ = std::make_shared<int>(0);
    int searchSerial_ = 0;
    engine::GameObject* matchSearchPanel_ = nullptr;
};

namespace Pavilo {

// Fixes the screen id type to MenuScreenID and takes over the enable, disable and click hooks of
// the base.
class ContestLeaderBoardsUI : public ContestLeaderBoards<MenuScreenID> {
public:
    using LeaderboardData = GameEvents::NetworkEvents::LeaderboardData;

    // Ranks up to this one take a prize and go to the list.
    static constexpr int kListedRanks = 25;

    ContestLeaderBoardsUI() = default;
    // Passes on only the base part. All members declared in this class start from their
    // initialisers in the copy: null widgets, no subscriptions, no contest and a token of its own.
    ContestLeaderBoardsUI(const ContestLeaderBoardsUI& o) : ContestLeaderBoards<MenuScreenID>(o) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick(engine::Button* button) override;

    void OnContestDetails(std::shared_ptr<ContestConstants> record);
    void OnCatergoryChange(ContestRewardType type, engine::Toggle* toggle, bool on);
    void PopulateLeaderboards(ContestRewardType type);
    void PopulatePanel(const LeaderboardData& row, engine::GameObject* copy,
                       std::optional<int64_t> prize);
    // An empty optional means no prize for the rank, which a caller can tell apart from a prize of
    // 0. PopulatePanel takes the same type.
    std::optional<int64_t> GetRewardAmount(int rank) const;

    void SetTimerCountdown();
    void TimerCountdown();
    void ShowTimer();

    std::shared_ptr<SocialUserDetails> viewDetails;  // the view's own reference
    engine::Toggle *dailyLeaderboard = nullptr, *weeklyLeaderboard = nullptr,
                   *monthlyLeaderboard = nullptr;
    engine::GameObject* leaderboardContent = nullptr;
    engine::GameObject* UserRankContent = nullptr;
    engine::GameObject* timerText = nullptr;
    std::shared_ptr<Contest> contestConfig;
    // Durations start at zero through the braces; without them their values would be
    // indeterminate.
    contest::Seconds timer{}, endTimeTimer{}, duration{};
    double timerSeconds = 0, endTimerSeconds = 0;
    contest::Seconds timerTimestamp{};
    int64_t contestEndTime = 0;
    // All three start true, so no phase of the contest counts as already entered.
    bool beforeContestStartedFirstTime = true, afterContestStartedFirstTime = true,
         afterContestEndedFirstTime = true;
    engine::Color categoryOn{0.5f, 0.5f, 0.5f, 1.0f};
    // Channels run from 0 to 1: 0.1215686 is 31/255 and the alpha 0.6352941 is 162/255, so this
    // dark grey lets the background through, while categoryOn is opaque.
    engine::Color categoryOff{0.1215686f, 0.1215686f, 0.1215686f, 0.6352941f};
    engine::Color userRowColor{0.1652278f, 0.5314586f, 0.745283f, 0.7843137f};
    bool success = false;
    bool showUserRank = false;
    ContestRewardType selectedToggle = ContestRewardType::Daily;

private:
    void OnContestDetailsAnswer(GameEvents::NetworkEvents::ResponseForContestDetails& e);
    void OnLeaderboards(GameEvents::NetworkEvents::ResponseForContestLeaderboardsEvent& e);
    void OnFocus(GameEvents::ApplicationFocusEvent& e);
    void AskContestRecord();

    EventSubscriptions subscriptions_;
    engine::GameObject* searchButton_ = nullptr;
    engine::GameObject* endsText_ = nullptr;
    std::vector<std::shared_ptr<PluginManager::Social::UserSocialDetails>> pictures_;
    // Made anew for each object. A callback that holds a weak_ptr to it can tell that the screen
    // is gone, because the pointer expires with the last shared_ptr; handing out shared copies
    // would defeat that.
    std::shared_ptr<int> token_ = std::make_shared<int>(0);
};

}  // namespace Pavilo
}  // namespace cricket
