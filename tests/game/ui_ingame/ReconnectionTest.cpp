// The in-match connection watchdog: its switch by game mode, the wait for the opponent's packet,
// the auto-bowl countdown, the opponent countdown and its question, the opponent's departure
// before and after the toss, the user's own lost connection and the silence after the match end.
#include "engine/time/Time.h"
#include "game/content/RewardInfo.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/FieldEvents.h"
#include "game/events/NetworkEvents.h"
#include "game/match/innings/MatchRecords.h"
#include "game/ui/ingame/MultiplayerWaitingUI.h"
#include "game/ui/ingame/ReConnectionUI.h"
#include "tests/game/ui_ingame/InGameFixture.h"

namespace cricket::uitest {

using namespace GameEvents;
using namespace GameEvents::NetworkEvents;
using GameEvents::UIPopUP::UIPopUPEvent;

// Drives the connection watchdog from outside: a test loads the match canvas, sends the network,
// toss and game-step events, lets frames or seconds pass, and compares what the listeners
// recorded. The listeners play the rest of the game, answering the requests for the player's
// record and the room and storing pop-ups, credits, scene loads and reconnect requests. Pop-up
// buttons are pressed by calling the stored callbacks. The toss matters to the order of calls,
// because the same departure refunds the bet before TossDone and decides the match after it.
class ReconnectionTest : public InGameTest {
protected:
    // Some tests call TearDown and SetUp again on the same object for each case, so the records
    // are emptied here and not left to construction. roomBet is not restored; a test that changes
    // it keeps the change until it ends.
    void SetUp() override {
        InGameTest::SetUp();
        shown.clear();
        credits.clear();
        loads.clear();
        connects.clear();
        completions.clear();
        autoBowls = taps = stateCompletions = 0;
        // The fixture already records the pop-ups' texts under its own token; this keeps their
        // actions.
        EventManager::Instance().AddListener<UIPopUPEvent>(
            EventManager::EventDelegate<UIPopUPEvent>::Bind(
                popupToken.get(), [this](UIPopUPEvent& e) { shown.push_back(e); }));
        // Reads details when the request arrives, so a test can reset the pointer after SetUp and
        // the request then stays unanswered.
        Listen<MySocialDetailsEvent>([this](MySocialDetailsEvent& e) {
            if (e.callback && details) e.callback(details);
        });
        // A negative roomBet means no answer at all: the callback is not run, which differs from a
        // room whose bet is 0.
        Listen<GetSelectedRoomData>([this](GetSelectedRoomData& e) {
            if (!e.callback || roomBet < 0) return;
            auto room = std::make_shared<LobbyRoomData>();
            room->betAmount = roomBet;
            e.callback(room);
        });
        // An event without reward data is stored as 0, so the size of credits still counts the
        // credit events sent.
        Listen<UserProfileRewardEvent>([this](UserProfileRewardEvent& e) {
            credits.push_back(e.rewardData ? e.rewardData->Get(RewardType::SoftCurrency) : 0);
        });
        Listen<LoadSceneEvent>([this](LoadSceneEvent& e) { loads.push_back(e.sceneName); });
        Listen<ConnectMultiplayerEvent>(
            [this](ConnectMultiplayerEvent& e) { connects.push_back(e); });
        // Stores true for a user win and false otherwise; an event without data counts as false
        // too.
        Listen<InGameEvents::MatchCompletedEvent>([this](InGameEvents::MatchCompletedEvent& e) {
            completions.push_back(e.matchCompletedData && e.matchCompletedData->isUserWon);
        });
        Listen<GameStateCompleted>([this](GameStateCompleted&) { ++stateCompletions; });
        Listen<InGameEvents::AutoBowlingCommand>(
            [this](InGameEvents::AutoBowlingCommand&) { ++autoBowls; });
        Listen<TAPEvent>([this](TAPEvent&) { ++taps; });
        details = std::make_shared<SocialUserDetails>();
        details->userid = "u-17";
        details->name = "Rowan";
        details->url = "http://pic";
    }

    // The match canvas in a mode; the watchdog set up from the queued mode read.
    void Load(GameMode mode = GameMode::RealTimeMultiplayer) {
        // The mode is set before the canvas loads, and the three frames let the queued mode read
        // reach the watchdog. The ASSERTs return from this helper alone, so a test goes on after a
        // failed load.
        SetMode(mode);
        ASSERT_NE(LoadMatchUI(), nullptr);
        Frame(3);
        // The object is inactive in the modes that switch the watchdog off, and the lookup has to
        // find it there as well.
        watchdog =
            engine::UITestDriver::Find("ReConnectionUI", true)->GetComponent<ReConnectionUI>();
        ASSERT_NE(watchdog, nullptr);
    }
    // Marks the toss as over. With userBats true the opponent bowls, so the auto-bowl countdown
    // does not concern the user; with false the user bowls and it can start.
    void TossDone(bool userBats) {
        InGameEvents::OnTeamSessionStartedEvent e;
        e.isUserTeamBatting = userBats;
        EventAsync(e);
        Frame();
    }
    // Runs two frames after the event, so a countdown armed here has already lost a little time
    // when a test reads it. That is why the timer checks allow 0.1 s.
    void Status(OpponentStatus s) {
        EventAsync(OpponentStatusEvent(s));
        Frame(2);
    }
    // Puts the match into one step of play, sent as a sub-state of the GamePlay state.
    void Step(GamePlayStateType s) {
        FSMSubStateEvent e(static_cast<int>(InGameStateType::GamePlay));
        e.subState = static_cast<int>(s);
        EventAsync(e);
        Frame();
    }
    // Returns an empty string for a missing or hidden text object, whatever text it still holds,
    // so "" means that the player sees no message.
    std::string Message() {
        auto* info = Under("ReConnectionUI", "MessageInfo");
        if (!info || !info->activeInHierarchy()) return "";
        return TextUnder("ReConnectionUI", "MessageInfo");
    }
    // Asks for activeInHierarchy, so a layer under a switched-off watchdog counts as hidden.
    bool DarkLayer() {
        auto* bg = Under("ReConnectionUI", "Bg");
        return bg && bg->activeInHierarchy();
    }
    std::string LastTitle() const { return shown.empty() ? "" : shown.back().title; }
    // Counts by title over all pop-ups since the last clear, so a test can prove that a question
    // was not asked a second time.
    int Count(const std::string& title) const {
        int n = 0;
        for (auto& e : shown) n += e.title == title;
        return n;
    }

    std::shared_ptr<int> popupToken = std::make_shared<int>(0);
    // Not owned. It points into the canvas of the latest Load and has to be fetched again after
    // the canvas is rebuilt.
    ReConnectionUI* watchdog = nullptr;
    std::shared_ptr<SocialUserDetails> details;
    int roomBet = 250;
    // Copies of the pop-up events with their yes, no and cancel callbacks, which the tests call in
    // place of a button press.
    std::vector<UIPopUPEvent> shown;
    std::vector<int> credits;
    std::vector<std::string> loads;
    std::vector<ConnectMultiplayerEvent> connects;
    std::vector<bool> completions;
    int autoBowls = 0, taps = 0, stateCompletions = 0;
};

// Checks the switch in both directions: the two multiplayer modes leave the object active and
// listening, the other two leave it inactive and deaf to the same event.
TEST_F(ReconnectionTest, WatchesOnlyTheMultiplayerModes) {
    struct Case {
        GameMode mode;
        bool on;
    };
    for (auto c : {Case{GameMode::RealTimeMultiplayer, true}, Case{GameMode::ContestRealTime, true},
                   Case{GameMode::QuickPlay, false}, Case{GameMode::TestMatch, false}}) {
        SCOPED_TRACE(ToString(c.mode));
        // The framework has already run SetUp once, so each case first undoes the previous one;
        // the last SetUp is matched by the framework's own TearDown.
        TearDown();
        SetUp();
        Load(c.mode);
        EXPECT_EQ(watchdog->watching(), c.on);
        EXPECT_EQ(watchdog->gameObject()->activeSelf(), c.on);
        // Off, it hears nothing.
        EventAsync(UI::WaitingForPacketEvent("", true));
        Frame();
        EXPECT_EQ(DarkLayer(), c.on);
    }
}

// The text carried by the event is not what appears: the watchdog shows its fixed message, and
// clears it together with the layer when the wait ends.
TEST_F(ReconnectionTest, DarkLayerAndMessageFollowTheWaitForThePacket) {
    Load();
    EXPECT_FALSE(DarkLayer());
    EXPECT_EQ(Message(), "");
    EventAsync(UI::WaitingForPacketEvent("ignored", true));
    Frame();
    EXPECT_TRUE(DarkLayer());
    EXPECT_EQ(Message(), "WAITING FOR OPPONENT");
    EventAsync(UI::WaitingForPacketEvent("ignored", false));
    Frame();
    EXPECT_FALSE(DarkLayer());
    EXPECT_EQ(Message(), "");
}

// The waiting dots beside the watchdog follow the same wait.
TEST_F(ReconnectionTest, LoadingPanelFollowsTheWaitForThePacket) {
    Load();
    auto* panel = Under("ReConnectionUI", "loadingPanel");
    ASSERT_NE(panel, nullptr);
    // The waiting view sits on the watchdog's own object, so both react to one event without
    // knowing each other.
    auto* view = watchdog->gameObject()->GetComponent<MultiplayerWaitingUI>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->loadingPanel, panel);
    EXPECT_FALSE(panel->activeSelf());
    // The repeated true shows that the panel takes the event's value and does not toggle.
    for (bool wait : {true, true, false, true, false}) {
        EventAsync(UI::WaitingForPacketEvent("", wait));
        Frame();
        EXPECT_EQ(panel->activeSelf(), wait);
    }
    // Puts the panel on first, because the loop ended with it off and a kept state could not be
    // told from a hidden one.
    EventAsync(UI::WaitingForPacketEvent("", true));
    view->OnWaitingListener(nullptr);
    EXPECT_TRUE(panel->activeSelf()) << "no event: the panel keeps its state";

    // A view without its panel hears the wait and does nothing.
    auto* bare = engine::GameObject::Create("BareWaiting");
    // Created by hand, so nothing assigns its panel. The event that follows reaches both views:
    // the bare one must survive it while the real one hides its panel.
    bare->AddComponent<MultiplayerWaitingUI>();
    Frame();
    EventAsync(UI::WaitingForPacketEvent("", false));
    Frame();
    EXPECT_FALSE(panel->activeSelf());
}

// Follows one countdown from arming to the end of the match. A disconnect arms 10 s, an Idle
// status would arm 60 s but may not lengthen it, and the question comes once the time is used up.
TEST_F(ReconnectionTest, OpponentCountdownOnlyShortensAndAsksAfterItsSilence) {
    Load();
    TossDone(true);
    Status(OpponentStatus::Disconnected);
    EXPECT_EQ(Message(), "PLEASE WAIT OPPONENT RECONNECTING...");
    EXPECT_NEAR(watchdog->connectionLostTimer, 10.0f, 0.1f);
    Status(OpponentStatus::Idle);  // a 60 s arming leaves the 10 s running
    EXPECT_NEAR(watchdog->connectionLostTimer, 10.0f, 0.1f);
    // Starts with the opposite of the expected answer, so a request that nobody answers fails the
    // check. No frame is run before the value is read: the answer has to arrive during the call.
    bool available = true;
    EventAsync(UI::GetOpponentAvailableEvent([&](bool v) { available = v; }));
    EXPECT_FALSE(available);
    // 9.5 s plus the few frames already run stays under the 10 s; one more second passes it.
    Seconds(9.5f);
    EXPECT_EQ(Count("OPPONENT NOT RESPONDING"), 0);
    Seconds(1.0f);
    ASSERT_EQ(Count("OPPONENT NOT RESPONDING"), 1);
    EXPECT_EQ(shown.back().message, "WOULD YOU LIKE TO WAIT FOR YOUR OPPONENT?");
    EXPECT_FALSE(shown.back().stopUIScreenManagerOnEscape);
    // Waiting asks again after another 10 s of silence.
    shown.back().yesEvent();
    Seconds(10.5f);
    EXPECT_EQ(Count("OPPONENT NOT RESPONDING"), 2);
    // No ends the match as the user's win.
    shown.back().noEvent();
    // The result is announced once and the game state is completed once, so a second run of either
    // would fail here.
    EXPECT_EQ(completions, std::vector<bool>{true});
    EXPECT_EQ(stateCompletions, 1);
}

// The shorter time wins in this order too: 60 s armed, about 55 s left after the wait, then the
// disconnect brings it down to 10 s.
TEST_F(ReconnectionTest, IdleArmsSixtySecondsAndDisconnectCutsThemToTen) {
    Load();
    Status(OpponentStatus::Idle);
    EXPECT_EQ(Message(), "");
    EXPECT_NEAR(watchdog->connectionLostTimer, 60.0f, 0.1f);
    Seconds(5.0f);
    Status(OpponentStatus::Disconnected);
    EXPECT_NEAR(watchdog->connectionLostTimer, 10.0f, 0.1f);
}

TEST_F(ReconnectionTest, AReturnedOpponentOrAPacketSilencesTheCountdown) {
    Load();
    TossDone(false);
    Status(OpponentStatus::Disconnected);
    Status(OpponentStatus::Reconnected);
    EXPECT_EQ(Message(), "");
    bool available = false;
    EventAsync(UI::GetOpponentAvailableEvent([&](bool v) { available = v; }));
    EXPECT_TRUE(available);
    // 11 s is longer than the 10 s countdown, so a countdown still running would have asked by
    // now.
    Seconds(11.0f);
    EXPECT_EQ(Count("OPPONENT NOT RESPONDING"), 0);
    // Gone again: the flag clears and the question comes back.
    Status(OpponentStatus::Error);
    Seconds(11.0f);
    EXPECT_EQ(Count("OPPONENT NOT RESPONDING"), 1);
    // A packet from the opponent stops a running countdown.
    Status(OpponentStatus::Disconnected);
    EventAsync(ReceiveNetworkPacketEvent(std::make_shared<BatsmanMovementPacket>()));
    Seconds(11.0f);
    // Still the one question from before: the packet stopped the countdown that the second
    // disconnect had armed.
    EXPECT_EQ(Count("OPPONENT NOT RESPONDING"), 1);
}

// The two countdowns use different clocks. A paused game must hold the auto-bowl, while the wait
// for a vanished opponent has to go on.
TEST_F(ReconnectionTest, OpponentCountdownRunsOnUnscaledTimeWhileThePausedAutoBowlStandsStill) {
    Load();
    TossDone(false);
    Step(GamePlayStateType::MarkerPlacement);
    Seconds(4.0f);  // 3 s until the countdown starts, then 1 s of it
    ASSERT_TRUE(watchdog->showTimer);
    Status(OpponentStatus::Disconnected);
    // Read after the frames that Status runs, so the value is the one held at the moment the scale
    // drops to 0.
    const float bowling = watchdog->bowlingTimer;
    engine::Time::timeScale = 0.0f;
    Seconds(11.0f);
    EXPECT_FLOAT_EQ(watchdog->bowlingTimer, bowling);
    EXPECT_EQ(autoBowls, 0);
    EXPECT_EQ(Count("OPPONENT NOT RESPONDING"), 1);
    // The time scale is global and would stay at 0 for later tests. The checks above are EXPECTs,
    // which do not return early, so this line is reached.
    engine::Time::timeScale = 1.0f;
}

// Each step waits its own start time, counts 5 s down, then acts. For MarkerPlacement: nothing at
// 2.8 s, counting at 3.2 s with 4.8 s left and shown as 5, then 2.8 s left shown as 3, and over at
// 8.2 s. Marker placement ends in an auto-bowl command, the other two steps in a tap.
TEST_F(ReconnectionTest, AutoBowlCountdownPerBowlingStep) {
    struct Case {
        GamePlayStateType step;
        float start;  // seconds before the countdown starts
        int autoBowls, taps;
    };
    for (auto c : {Case{GamePlayStateType::MarkerPlacement, 3.0f, 1, 0},
                   Case{GamePlayStateType::SwingDirection, 3.0f, 0, 1},
                   Case{GamePlayStateType::TapToContinue, 2.0f, 0, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.step));
        TearDown();
        SetUp();
        Load();
        // Cleared once more after Load, so that nothing counted during loading mixes with the step
        // under test.
        autoBowls = taps = 0;
        TossDone(false);
        Step(c.step);
        Seconds(c.start - 0.2f);
        EXPECT_FALSE(watchdog->showTimer);
        Seconds(0.4f);
        EXPECT_TRUE(watchdog->showTimer);
        EXPECT_EQ(Message(), "Auto Bowling in 5 secs");
        Seconds(2.0f);
        EXPECT_EQ(Message(), "Auto Bowling in 3 secs");
        Seconds(3.0f);
        EXPECT_FALSE(watchdog->showTimer);
        EXPECT_EQ(Message(), "");
        Seconds(1.6f);  // the tap's random delay
        EXPECT_EQ(autoBowls, c.autoBowls);
        EXPECT_EQ(taps, c.taps);
    }
}

TEST_F(ReconnectionTest, TheUserTouchingTheMarkerStopsTheAutoBowl) {
    Load();
    TossDone(false);
    // Before the countdown starts: a drag start cancels it.
    Step(GamePlayStateType::MarkerPlacement);
    Seconds(1.0f);
    MarkerPlacementEvent drag;
    drag.dragStart = true;
    EventAsync(drag);
    // 10 s outlasts the 3 s wait and the 5 s countdown together, so the missing auto-bowl means
    // cancelled and not merely late.
    Seconds(10.0f);
    EXPECT_FALSE(watchdog->showTimer);
    EXPECT_EQ(autoBowls, 0);
    // During it: any marker event stops it.
    Step(GamePlayStateType::MarkerPlacement);
    Seconds(4.0f);
    ASSERT_TRUE(watchdog->showTimer);
    EventAsync(MarkerPlacementEvent());
    Seconds(10.0f);
    EXPECT_FALSE(watchdog->showTimer);
    EXPECT_EQ(autoBowls, 0);
}

// The same step gives a batting user a message about the opponent and no countdown. The run-up
// then clears the message, or cancels the pending countdown if the user bowls.
TEST_F(ReconnectionTest, NoCountdownWhileTheUserBatsAndBowlerRunEndsIt) {
    Load();
    TossDone(true);
    Step(GamePlayStateType::MarkerPlacement);
    EXPECT_EQ(Message(), "PLEASE WAIT OPPONENT CHOOSING BOWLING");
    Step(GamePlayStateType::BowlerRun);
    EXPECT_EQ(Message(), "");
    Seconds(10.0f);
    // Neither counter ever goes down, so a sum of 0 proves both are 0.
    EXPECT_EQ(autoBowls + taps, 0);
    // Bowling: the run-up cancels a pending countdown.
    TossDone(false);
    Step(GamePlayStateType::SwingDirection);
    Seconds(1.0f);
    Step(GamePlayStateType::BowlerRun);
    Seconds(10.0f);
    EXPECT_EQ(autoBowls + taps, 0);
}

// The pop-up is the same in both halves, but its button differs: before the toss it returns the
// bet and loads the menu without a result, after it the user wins and no scene is loaded from
// here.
TEST_F(ReconnectionTest, OpponentQuittingRefundsBeforeTheTossAndWinsAfterIt) {
    Load();
    Status(OpponentStatus::QuitMatch);
    ASSERT_EQ(LastTitle(), "CONNECTION LOST");
    EXPECT_EQ(shown.back().message, "OPPONENT LEFT THE GAME");
    shown.back().cancelEvent();
    Frame();
    EXPECT_EQ(credits, std::vector<int>{250});
    EXPECT_EQ(loads, std::vector<std::string>{"Menu"});
    EXPECT_TRUE(completions.empty());

    // Without a room answer the refund is 0.
    roomBet = -1;
    credits.clear();
    // Called directly to reach the refund without another pop-up. The credit event is still sent,
    // with 0, when the room request gets no answer.
    watchdog->RevertBetOnOpponenetLeftBeforeToss();
    EXPECT_EQ(credits, std::vector<int>{0});

    TossDone(true);
    // Drops the "Menu" recorded in the first half, so the empty list at the end speaks for the
    // second departure.
    loads.clear();
    Status(OpponentStatus::QuitMatch);
    shown.back().cancelEvent();
    Frame();
    EXPECT_EQ(completions, std::vector<bool>{true});
    EXPECT_EQ(stateCompletions, 1);
    EXPECT_TRUE(loads.empty());
}

// The user's own loss differs from the opponent's: yes sends a connect request with the stored
// player record and the login type of the mode, no gives the match away.
TEST_F(ReconnectionTest, OwnLostConnectionOffersAReconnectOfTheModesKind) {
    struct Case {
        GameMode mode;
        LoginType type;
    };
    for (auto c : {Case{GameMode::RealTimeMultiplayer, LoginType::Reconnect},
                   Case{GameMode::ContestRealTime, LoginType::ContestReconnect}}) {
        SCOPED_TRACE(ToString(c.mode));
        TearDown();
        SetUp();
        Load(c.mode);
        connects.clear();
        completions.clear();
        EventSync(std::make_shared<ConnectionLostEvent>());
        Frame(2);
        ASSERT_EQ(LastTitle(), "Your Connection is Lost");
        EXPECT_EQ(shown.back().message, "Would you like to reconnect...?");
        shown.back().yesEvent();
        Frame();
        // Checked before connects[0] is read, since indexing an empty vector is undefined.
        ASSERT_EQ(connects.size(), 1u);
        EXPECT_EQ(connects[0].fbID, "u-17");
        EXPECT_EQ(connects[0].fbName, "Rowan");
        EXPECT_EQ(connects[0].imageUrl, "http://pic");
        EXPECT_EQ(connects[0].loginType, c.type);
        EXPECT_EQ(connects[0].previousError, LoginError::None);
        // A later close asks again; no ends the match as the user's loss.
        TossDone(true);
        EventSync(std::make_shared<ConnectionLostEvent>());
        Frame(2);
        shown.back().noEvent();
        EXPECT_EQ(completions, std::vector<bool>{false});
    }
}

// After the user's own return nobody has reported the opponent missing, so the watchdog starts a
// 10 s silence itself and a packet ends it.
TEST_F(ReconnectionTest, BackFromALostConnectionTheSilenceIsTimed) {
    Load();
    TossDone(true);
    // A fresh login (the lobby's) arms nothing; a reconnection does, whatever came before.
    EventAsync(MultiplayerConnectionResponse("u-17", LoginType::Fresh, true));
    Status(OpponentStatus::Reconnected);
    // The response with false as its last argument is not a finished reconnection and must not
    // start the timer.
    EventAsync(MultiplayerConnectionResponse("u-17", LoginType::Reconnect, false));
    EXPECT_FALSE(watchdog->startConnectionLost);
    EventAsync(MultiplayerConnectionResponse("u-17", LoginType::Reconnect, true));
    EXPECT_TRUE(watchdog->startConnectionLost);
    Seconds(10.5f);
    EXPECT_EQ(Count("OPPONENT NOT RESPONDING"), 1);
    // The opponent's next packet is the sign it is still there.
    EventAsync(MultiplayerConnectionResponse("u-17", LoginType::Reconnect, true));
    Seconds(2.0f);
    EventAsync(ReceiveNetworkPacketEvent(std::make_shared<BatsmanMovementPacket>()));
    // 12 s after arming in total, past the 10 s limit, yet the count stays at 1 because the packet
    // came at 2 s.
    Seconds(10.0f);
    EXPECT_EQ(Count("OPPONENT NOT RESPONDING"), 1);
}

TEST_F(ReconnectionTest, LostConnectionWithoutThePlayersRecordIsANotice) {
    // After SetUp, which fills the record, and before the loss, when the watchdog asks for it.
    // Without an answer there is nothing to reconnect with, so no yes or no is offered.
    details.reset();
    Load();
    EventSync(std::make_shared<ConnectionLostEvent>());
    Frame(2);
    ASSERT_EQ(LastTitle(), "Your Connection is Lost");
    EXPECT_EQ(shown.back().message, "Network Error...?");
    EXPECT_FALSE(shown.back().cancelEvent == nullptr);
    shown.back().cancelEvent();  // before the toss: refund and leave
    Frame();
    EXPECT_EQ(credits, std::vector<int>{250});
    EXPECT_EQ(loads, std::vector<std::string>{"Menu"});
}

// The server holds the match no more (a restart): before or after the toss the bet comes back
// once, nobody wins, and the player leaves to the menu; after the match end it changes nothing.
TEST_F(ReconnectionTest, AMatchTheServerLostRefundsTheBetOnceAndNobodyWins) {
    for (bool afterToss : {false, true}) {
        SCOPED_TRACE(afterToss ? "after the toss" : "before the toss");
        shown.clear();
        credits.clear();
        loads.clear();
        completions.clear();
        Load();
        if (afterToss) TossDone(true);
        // Arms the 10 s countdown, which the server's message must then stop.
        Status(OpponentStatus::Disconnected);
        EventAsync(MultiplayerGameOverEvent(true));
        // The repeat must add neither a second credit nor a second pop-up.
        EventAsync(MultiplayerGameOverEvent(true));
        Frame();
        // Credited before the pop-up is answered, unlike the opponent's departure, where the
        // refund waits for the button.
        EXPECT_EQ(credits, std::vector<int>{250});
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].title, "CONNECTION LOST");
        EXPECT_EQ(shown[0].message, "THE MATCH WAS LOST ON THE SERVER. YOUR BET IS RETURNED");
        Seconds(12.0f);
        EXPECT_EQ(Count("OPPONENT NOT RESPONDING"), 0) << "nothing more is waited for";
        shown[0].cancelEvent();
        Frame();
        EXPECT_EQ(loads, std::vector<std::string>{"Menu"});
        EXPECT_TRUE(completions.empty()) << "no side wins";
    }
    credits.clear();
    Load();
    TossDone(true);
    // This is the network event, a different type from the in-game one of the same name that fills
    // completions.
    EventAsync(NetworkEvents::MatchCompletedEvent(100));
    EventAsync(MultiplayerGameOverEvent(true));
    Frame();
    EXPECT_TRUE(credits.empty());
}

TEST_F(ReconnectionTest, AfterTheMatchEndOnlyTheServersEndIsShown) {
    Load();
    TossDone(true);
    // Turns the layer on first, so the check below proves that the match end takes it down.
    EventAsync(UI::WaitingForPacketEvent("", true));
    EventAsync(NetworkEvents::MatchCompletedEvent(100));
    Frame();
    EXPECT_FALSE(DarkLayer());
    EXPECT_TRUE(watchdog->isMatchComplted);
    for (auto s : {OpponentStatus::Error, OpponentStatus::Disconnected, OpponentStatus::QuitMatch})
        Status(s);
    EventSync(std::make_shared<ConnectionLostEvent>());
    EventAsync(UI::WaitingForPacketEvent("", true));
    // Longer than the 10 s that a disconnect would have armed before the match end.
    Seconds(12.0f);
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(DarkLayer());
    EXPECT_EQ(Message(), "");
    // Without the true argument the event still shows the pop-up and leads to the menu, but
    // returns no bet, as the empty credits confirm.
    EventAsync(MultiplayerGameOverEvent());
    Frame();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "CONNECTION LOST");
    shown[0].cancelEvent();
    Frame();
    EXPECT_EQ(loads, std::vector<std::string>{"Menu"});
    EXPECT_TRUE(credits.empty());
}

}  // namespace cricket::uitest
