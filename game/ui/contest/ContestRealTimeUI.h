/*
 * Declares a class template that puts a back-key handler on a screen's escape list, and the
 * contest home screen derived from it. The screen keeps its state as plain members: network
 * answers enter through the private event handlers, and toggles and buttons through the
 * OnValueChange and OnClick overrides. Fixtures pass through SetTodaysFixtures, which filters them
 * by the server clock, and panelFixtures records which fixture stands behind each built panel, so
 * a panel index has a meaning only against that list.
 */
#pragma once
// The contest home: countdown to the contest's start or end on the server clock, the joined
// count, the participation road (Facebook or guest, the choice stored), the websocket login in
// contest mode, today's fixtures to vote on with their vote shares, and a vote withdrawn by a
// rewarded video.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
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

class Contest;
namespace GameEvents {
struct ApplicationFocusEvent;
}

// Base for a screen that leaves multiplayer on the back key. T is handed on to UIScreen as it is,
// and the derived screen picks it, such as MenuScreenID below.
template <class T>
class ContestRealTime : public UIScreen<T> {
public:
    // The base Awake runs first and the escape handler is added after it. Each call adds one more
    // handler, so Awake should run once for a screen.
    void Awake() override {
        UIScreen<T>::Awake();
        std::weak_ptr<int> alive = alive_;
        this->onEscape.push_back([this, alive] {
            // The handler holds a bare this pointer, so it tests the token first. Once the token
            // is gone the key press does nothing instead of reaching a destroyed screen.
            if (!alive.expired()) ContestRealTime<T>::OnBackKeyPressed();
        });
    }
    // While canGoBack is false the key press is dropped, not kept for later.
    void OnBackKeyPressed() {
        if (this->canGoBack) DisconnectMultiplayer();
    }
    void DisconnectMultiplayer();

private:
    // The number inside is never read; the lifetime of the allocation is what the weak pointer in
    // Awake watches.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

namespace Pavilo {

class ContestRealTimeUI : public ContestRealTime<MenuScreenID> {
public:
    using PredictionFixture = GameEvents::NetworkEvents::PredictionFixture;
    using ContestDetails = GameEvents::NetworkEvents::ContestDetails;

    static constexpr const char* kLoginStatusKey = "ContestLoginStatus";
    static constexpr const char* kPredictionKey = "Prediction";
    // Two slots in the matchId_teamId form joined by an ampersand, with zero for both ids in each.
    // Code that splits or joins the stored text has to keep this shape.
    static constexpr const char* kEmptyPrediction = "0_0&0_0";
    static constexpr const char* kStartsIn = "TOURNAMENT STARTS IN";
    static constexpr const char* kEndsIn = "TOURNAMENT ENDS IN";
    static constexpr const char* kNoContest = "NO CONTEST IS OPEN RIGHT NOW";

    ContestRealTimeUI();
    // Declaring a copy constructor means the class gets no implicit move constructor, so building
    // a screen from a temporary also comes here.
    ContestRealTimeUI(const ContestRealTimeUI& o);

    void ReadFields(const nlohmann::json& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnValueChange(engine::Toggle* toggle, bool isOn) override;
    void OnClick(engine::Button* button) override;
    // Has the name of the base method but is not an override. The handler added by
    // ContestRealTime::Awake names the base version explicitly, so that handler does not arrive
    // here.
    void OnBackKeyPressed();

    // Steps of the participation road.
    void ContestDetailsCallback(std::shared_ptr<ContestConstants> record);
    void OnFromGuestToFacebook(bool loggedIn);
    void OnPreviouslyLoggedWithFB(bool loggedIn);
    void OnFirstTimeLoginStatus(bool loggedIn);
    void isUserLoggedIn(bool flag);

    // Countdown.
    void SetTimerCountdown();
    void TimerCountdown();
    void ShowTimer();
    void onChangeInContestState(bool started);

    void BuildFixturePanels();
    void OnVoteConfirmed(int teamId);
    void OnVotePanel(int panel, int teamId);
    void OnVideoWatched(int panel, bool success);

    // The two stored vote slots ("matchId_teamId").
    std::array<std::string, 2> PredictionSlots() const;
    static std::pair<int, int> ReadSlot(const std::string& slot);

    int playerCountBuffer = 473;
    int Status = 0;
    std::string teamName;
    std::string predictedTeam;
    contest::Seconds timer{}, endTimeTimer{}, duration{};
    double timerSeconds = 0, endTimerSeconds = 0;
    contest::Seconds timerTimestamp{};
    std::string ContestDetailsText, TermsAndConditionsText, TournamentDescription;
    std::shared_ptr<ContestDetails> previousContestDetails;
    bool contestRunning = false;
    bool beforeContestStartedFirstTime = true, afterContestStartedFirstTime = true,
         afterContestEndedFirstTime = true;
    std::shared_ptr<SocialUserDetails> mydetails;
    bool isPlayerLoggedIn = false;
    // An unset optional and an empty list are separate states, although HaveTodaysFixtures answers
    // false for both.
    std::optional<std::vector<PredictionFixture>> currentDayFixtures;
    int MatchId1 = 0, MatchId2 = 0;
    bool panelsBuilt = false;
    bool isWebsocketActive = false;

    // The fixtures behind the built panels, in panel order.
    std::vector<PredictionFixture> panelFixtures;

private:
    void Register();
    void Unregister();
    void OnContestDetails(GameEvents::NetworkEvents::ResponseForContestDetails& e);
    void OnVotes(GameEvents::NetworkEvents::MatchPredictionVotesEvent& e);
    void OnFixtures(GameEvents::NetworkEvents::ResponseForMatchPredictionFixtures& e);
    void OnVoteAnswer(GameEvents::NetworkEvents::ResponseForMatchPrediction& e);
    void OnFocus(GameEvents::ApplicationFocusEvent& e);
    void OnLogin(GameEvents::NetworkEvents::MultiplayerConnectionResponse& e);
    void OnDeviceLogin(GameEvents::NetworkEvents::DeviceLoginEvent& e);

    void StartWebsocketLogin();
    void ShowTab(engine::Toggle* tab);
    void SwitchTabsOff();
    void ShowPredictionTab();
    // The optional is tested before it is dereferenced; swapping the two tests would read an unset
    // value.
    bool HaveTodaysFixtures() const { return currentDayFixtures && !currentDayFixtures->empty(); }
    void StorePrediction(const std::array<std::string, 2>& slots);
    void ClearStaleSlots();
    // Today's fixtures by the server clock: those naming an unknown team are left out, and
    // two at most are kept (the two vote slots).
    void SetTodaysFixtures(const std::vector<PredictionFixture>& all);
    engine::GameObject* Panel(int index) const;
    void ShowShares(engine::GameObject* panel, float p1, float p2);
    void WithdrawShares(engine::GameObject* panel);
    void RequestVoteCounts();
    engine::Routine PopulateActiveContestData();
    void AskChangeDecision(int panel);

    // These pointers start null and have no owning type, so code that can run before they are
    // assigned must test them.
    engine::GameObject *loginPanel_ = nullptr, *loggedInPanel_ = nullptr, *loggedInAsBtn_ = nullptr,
                       *rewardsImage_ = nullptr, *contestOrTCText_ = nullptr,
                       *toggleHeader_ = nullptr, *noOfPeopleJoined_ = nullptr,
                       *timerText_ = nullptr, *loggedInTimerText_ = nullptr,
                       *loggedInText_ = nullptr, *notifyMe_ = nullptr,
                       *footerLoggedInText_ = nullptr, *noteText_ = nullptr,
                       *predictionParent_ = nullptr, *goToLeaderBoards_ = nullptr;
    engine::Toggle *fbToggle_ = nullptr, *guestToggle_ = nullptr, *detailsToggle_ = nullptr,
                   *tandcToggle_ = nullptr, *rewardsToggle_ = nullptr, *predictionToggle_ = nullptr;
    bool firstEnableDone_ = false;
    EventSubscriptions subscriptions_;
    engine::Coroutine populate_;
    // The token in the base class is private, so callbacks that watch this class's lifetime need a
    // token of its own.
    std::shared_ptr<int> token_ = std::make_shared<int>(0);
};

}  // namespace Pavilo
}  // namespace cricket
