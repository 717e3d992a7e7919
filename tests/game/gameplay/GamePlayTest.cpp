// One delivery step by step and whole overs through the state machine, for the user against
// the computer both ways round and against a bot; the remote packets, the mid-pitch wait and
// the multiplayer time-outs; the tutorials' continue and loft steps.
#include "GamePlayFixture.h"
#include "game/core/CricketUtils.h"
#include "game/core/SaveManager.h"
#include "game/match/innings/MatchRecords.h"
#include "game/simulation/AdaptiveAI.h"
#include "game/simulation/Batting_System.h"

namespace cricket::flowtest {
namespace {

// A batting side that records what it is asked and resolves a shot when told to.
class ScriptedBatting : public IBattingSide {
public:
    // Both references must outlive this side. The call log belongs to the test class, so calls
    // made to several sides in one test end up in one list, in order.
    explicit ScriptedBatting(GamePlayGameState& s, std::vector<std::string>& log)
        : owner(s), calls(log) {}
    // The swipe itself is ignored: only LOFT gives "user-loft", and other shot types are logged as
    // "user-shot". The step moves to Batting inside the call, which is why the helpers can check
    // for Batting right after the swipe.
    void Process_UserInput_To_Bat(const GameEvents::SwipeEvent&, ShotType shot,
                                  InputControlsType) override {
        calls.push_back(shot == ShotType::LOFT ? "user-loft" : "user-shot");
        owner.ChangeSubStateToBatting();
    }
    void Process_Multiplayer_To_Bat(const BattingInfoPacket&) override {
        calls.push_back("remote-shot");
        owner.ChangeSubStateToBatting();
    }
    // Moves to Batting at once, as the user's shot does. The target is noted only when an AI
    // object is passed, so targets can be shorter than the list of calls.
    void Ask_AI_To_Bat(const AdaptiveAI* ai) override {
        calls.push_back("ai-shot");
        if (ai) targets.push_back(ai->target);
        owner.ChangeSubStateToBatting();
    }
    // Unlike the other three requests this one leaves the step alone, so a test that uses this
    // side against a bot can check the recorded target but must not expect Step::Batting from it.
    void AskBotToBat(const AdaptiveAI* ai, const engine::Vector3&) override {
        calls.push_back("bot-shot");
        if (ai) targets.push_back(ai->target);
    }
    void OnBallCrossedDelayed() override { calls.push_back("late-packet"); }
    GamePlayGameState& owner;
    std::vector<std::string>& calls;
    std::vector<int> targets;  // the computer's target at each shot it is asked for
};

// The helpers use ASSERT macros, which return from the helper only, not from the test that called
// it. After a failure the caller's loop goes on to the next ball, and the SCOPED_TRACE number
// tells which delivery broke first.
class GamePlayTest : public GamePlayFixture {
protected:
    // Call this before the innings starts, because the factory is consulted when a side is made.
    // The side is handed over as a unique_ptr and its new owner decides its lifetime; batting is a
    // plain pointer to the latest one, and a later innings replaces it.
    void ScriptBatting() {
        SideSystemsFactory::Batting() = [this](GamePlayGameState& s) {
            auto side = std::make_unique<ScriptedBatting>(s, batCalls);
            batting = side.get();
            return side;
        };
    }
    // The whole of one delivery with the user batting against the computer.
    void UserBatsOneBall() {
        // The caller must have brought the delivery this far, since no frames are run here to wait
        // for the marker.
        ASSERT_EQ(step(), Step::TapToContinue) << "the computer's marker has landed";
        EventAsync(GameEvents::TAPEvent());
        ASSERT_EQ(step(), Step::BowlerRun);
        RunUpAndRelease();
        ASSERT_EQ(step(), Step::BattingReady);
        Swipe();
        ASSERT_EQ(step(), Step::Batting);
        Prediction(BallState::BatHit);
        ASSERT_EQ(step(), Step::Fielding);
        CloseDelivery();
        // Leaving the state and returning to it are checked one frame apart. With only the second
        // check, a delivery that had not left the state at all would pass too.
        Frame();
        ASSERT_FALSE(In("G"));
        Frame();
        ASSERT_TRUE(In("G"));
    }
    // The user bowls with tap controls: drag the marker, choose speed, then spin.
    void UserBowlsOneBall() {
        ASSERT_EQ(step(), Step::MarkerPlacement);
        PlaceMarker({0.1f, 0, 2.0f});
        ASSERT_EQ(step(), Step::TapToContinue);
        // The order matters with tap controls: the speed moves the step from TapToContinue to
        // SwingDirection, and only then does the spin start the run-up.
        Settings(InGameSettingType::BowlingSpeed, 60);
        ASSERT_EQ(step(), Step::SwingDirection);
        Settings(InGameSettingType::BowlingSpin, 40);
        ASSERT_EQ(step(), Step::BowlerRun);
        RunUpAndRelease();
        EventAsync(GameEvents::BattingParamSetEvent(true));  // the computer bats
        ASSERT_EQ(step(), Step::Batting);
        Prediction(BallState::BatHit);
        ASSERT_EQ(step(), Step::Fielding);
        CloseDelivery();
        Frames(2);
        ASSERT_TRUE(In("G"));
    }
    // Frames until the delivery has left the start step.
    void StartDelivery() {
        // Gives up quietly after 20 frames and runs none if the step has already changed. It
        // asserts nothing itself, so callers check the step they expect straight afterwards.
        for (int i = 0; i < 20 && step() == Step::None; ++i) Frame();
    }
    std::vector<std::string> batCalls;
    // Null until the factory has made a side, so check it before use.
    ScriptedBatting* batting = nullptr;
};

TEST_F(GamePlayTest, UserBatsAFullOverAgainstTheComputer) {
    ScriptBatting();
    StartGamePlay();
    BeginInnings(true);
    Frame();
    ASSERT_TRUE(In("G"));
    Frame();
    ASSERT_EQ(step(), Step::TapToContinue)
        << "first delivery: marker placed at the state's first update, no start wait";
    for (int ball = 0; ball < 6; ++ball) {
        SCOPED_TRACE(ball);
        if (ball > 0) {
            EXPECT_EQ(step(), Step::None) << "later deliveries wait 0.2 s";
            StartDelivery();
        }
        UserBatsOneBall();
    }
    EXPECT_EQ(markersRequested, 6);
    // Comparing the whole list catches a missing shot, an extra one and one of the wrong kind,
    // which a count of six would not.
    EXPECT_EQ(batCalls, std::vector<std::string>(6, "user-shot"));
}

TEST_F(GamePlayTest, UserBowlsAFullOverAndTheComputerBats) {
    ScriptBatting();
    StartGamePlay();
    BeginInnings(false);
    Frame();
    for (int ball = 0; ball < 6; ++ball) {
        SCOPED_TRACE(ball);
        StartDelivery();
        UserBowlsOneBall();
    }
    EXPECT_EQ(markersRequested, 0) << "the user places every marker";
    EXPECT_EQ(batCalls, std::vector<std::string>(6, "ai-shot"));
}

// Against an online bot the computer bats to a rate drawn from the opponent's level (level 5:
// 11 to 12 an over); in other modes to the user's stored rate.
struct TargetCase {
    GameMode mode;
    int level;
    int lowest, highest;  // the computer's target over two overs
};

class ComputerTargetTest : public GamePlayTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(ComputerTargetTest, TheComputerBatsToTheOnlineOpponentsLevel) {
    const TargetCase c = GetParam();
    // Answers only requests that include the game mode and lets others pass. The value is written
    // into the event's own key pairs, and the callback then receives those same pairs.
    EventManager::Instance().AddListener<GameEvents::GameSettingsEvent>(
        EventManager::EventDelegate<GameEvents::GameSettingsEvent>::Bind(
            token.get(), [&c](GameEvents::GameSettingsEvent& e) {
                if (!e.IsGetEvent()) return;
                bool asked = false;
                for (auto& p : *e.KeyPairs())
                    if (p.key == GameSettingType::GameMode) {
                        p.val = ToInt(c.mode);
                        asked = true;
                    }
                if (asked) e.Callback()(*e.KeyPairs());
            }));
    // Stored in the online cases as well, where it must have no effect: a rate of 6.0 over two
    // overs would give a target of 12, well below the 22 and 30 expected there.
    SaveManager::SetFloat(AdaptiveAI::PP_RECORDED_RUNRATE, 6.0f);
    const bool online = c.mode != GameMode::QuickPlay;
    details->isOpponentBot = online;
    // Raises the XP in steps of 10 until the level is reached. A step could jump past a narrow
    // level, so the assertion after the loop makes sure that the level is exactly the one asked
    // for.
    while (CricketUtils::GetCurrentLevelFromTotalXP(details->opponentXP) < c.level)
        details->opponentXP += 10;
    ASSERT_EQ(CricketUtils::GetCurrentLevelFromTotalXP(details->opponentXP), c.level);
    ScriptBatting();
    StartGamePlay();
    auto start = std::make_shared<OnTeamSessionStartedEvent>();
    start->isMultiplayer = online;
    start->matchData = std::make_shared<GameLogic::MatchData>();
    // The target depends on the length of the innings, so the start event is filled in here with
    // two overs.
    start->matchData->totalOvers = 2;
    host->SetHKIsUserBatting(false);
    EventSync(start);
    Frames(2);
    if (online) Receive(std::make_shared<ReadyToPlayPacket>(3));
    StartDelivery();
    ASSERT_EQ(step(), Step::MarkerPlacement);
    PlaceMarker({0, 0, 2});
    Settings(InGameSettingType::BowlingSpeed, 50);
    Settings(InGameSettingType::BowlingSpin, 50);
    Frames(online ? 70 : 1);  // a bot game waits 2 s after the bowler's packet
    ASSERT_EQ(step(), Step::BowlerRun);
    RunUpAndRelease();
    // Quick play needs this event before the computer is asked for its shot. Online the request
    // must already have been made by the release, so nothing is sent.
    if (!online) EventAsync(GameEvents::BattingParamSetEvent(true));
    // Stops the test before the pointer is followed if no side was made.
    ASSERT_NE(batting, nullptr);
    ASSERT_EQ(batting->targets.size(), 1u) << "the computer is asked for its shot";
    EXPECT_GE(batting->targets[0], c.lowest);
    EXPECT_LE(batting->targets[0], c.highest);
}

// The bounds are the rate times two overs: 11 to 12 an over gives 22 to 24 at level 5, and 15 to
// 16 gives 30 to 32 at level 9. Quick play has a fixed rate, 6.0 x 2 = 12, so its two bounds are
// equal.
INSTANTIATE_TEST_SUITE_P(Modes, ComputerTargetTest,
                         ::testing::Values(TargetCase{GameMode::RealTimeMultiplayer, 5, 22, 24},
                                           TargetCase{GameMode::ContestRealTime, 9, 30, 32},
                                           TargetCase{GameMode::QuickPlay, 5, 12, 12}),
                         [](const ::testing::TestParamInfo<TargetCase>& i) {
                             // The mode becomes part of the test's name. GoogleTest needs these
                             // names to be unique, so a second case with the same mode would need
                             // its level in the name as well.
                             return std::string(ToString(i.param.mode));
                         });

TEST_F(GamePlayTest, ABotMatchOverWithTheUserBatting) {
    details->isOpponentBot = true;
    StartGamePlay();
    BeginInnings(true, true);
    Frames(2);
    ASSERT_EQ(sent, std::vector<PacketType>{PacketType::ReadyToPlay});
    // The opponent's ready status is answered after the first frame's start.
    for (int ball = 0; ball < 6; ++ball) {
        SCOPED_TRACE(ball);
        StartDelivery();
        if (step() == Step::WaitingForOpponent) {
            Receive(std::make_shared<ReadyToPlayPacket>(3));
        }
        ASSERT_EQ(step(), Step::MarkerPlacement);
        // The bot's bowling packet arrives 3 to 5 s later; its marker moves the batsman's
        // side straight to the run-up.
        for (int i = 0; i < 200 && step() == Step::MarkerPlacement; ++i) Frame(0.05f);
        // The loop above covers up to 200 x 0.05 = 10 s, twice the longest delay of the bot's
        // packet, and ends as soon as the step changes. If no packet comes, this fails with the
        // step still at MarkerPlacement.
        ASSERT_EQ(step(), Step::BowlerRun);
        RunUpAndRelease();
        Swipe();
        ASSERT_EQ(step(), Step::Batting);
        Prediction(BallState::BatHit);
        CloseDelivery();
        Frames(2);
        ASSERT_TRUE(In("G"));
    }
    EXPECT_EQ(markersRequested, 6);
}

TEST_F(GamePlayTest, ABotMatchOverWithTheUserBowling) {
    details->isOpponentBot = true;
    StartGamePlay();
    BeginInnings(false, true);
    Frames(2);
    Receive(std::make_shared<ReadyToPlayPacket>(3));
    for (int ball = 0; ball < 6; ++ball) {
        SCOPED_TRACE(ball);
        StartDelivery();
        ASSERT_EQ(step(), Step::MarkerPlacement);
        PlaceMarker({0, 0, 2});
        Settings(InGameSettingType::BowlingSpeed, 50);
        Settings(InGameSettingType::BowlingSpin, 50);
        ASSERT_EQ(step(), Step::SwingDirection) << "multiplayer: waits after its packet";
        Frames(70);  // 2 s of bowler delay
        ASSERT_EQ(step(), Step::BowlerRun);
        RunUpAndRelease();
        // The packet is queued, so it has to be delivered before the ball crosses mid-pitch;
        // otherwise the crossing would find no shot and begin the wait for a packet.
        Drain();  // the bot's batting packet
        ASSERT_EQ(step(), Step::Batting);
        EventAsync(GameEvents::Ball::BallCrossesMidPitch());
        EXPECT_FALSE(gamePlay->switchingController()->pausedForPacket())
            << "the packet came before mid-pitch";
        Prediction(BallState::BatHit);
        CloseDelivery();
        Frames(2);
    }
}

// Each innings gets a batting side of its own; the striker's skill is announced at the same
// innings start, before or after that side is made. Either way the innings' first ball is timed
// with the striker's skill, not the side's starting 75; a runner's announcement is not his.
TEST_F(GamePlayTest, AnInningsBattingSideTakesTheStrikersSkillAnnouncedBeforeItWasMade) {
    // Counts the sides made and gives access to the newest. Only back() is read, because an older
    // pointer may belong to a side that its owner has already destroyed.
    std::vector<Batting_System*> made;
    SideSystemsFactory::Batting() = [&made](GamePlayGameState& s) {
        auto side = std::make_unique<LocalBattingSide>(s);
        made.push_back(&side->system());
        return side;
    };
    auto announce = [](CricketerType type, int value) {
        GameEvents::InGameEvents::SkillUpdateEvent e;
        e.cricketerType = type;
        e.skillValue = value;
        EventAsync(e);
    };
    StartGamePlay();
    BeginInnings(true);
    Frame();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made.back()->skill, 75) << "nothing announced yet";
    announce(CricketerType::Batsman, 40);  // heard by the side already made
    announce(CricketerType::Runner, 90);
    EXPECT_EQ(made.back()->skill, 40);
    // The next innings: the skill controller hears its start first.
    announce(CricketerType::Batsman, 18);
    announce(CricketerType::Runner, 90);
    BeginInnings(false);
    Frame();
    BeginInnings(true);
    Frame();
    ASSERT_EQ(made.size(), 3u);
    // The numbers tell the possible mistakes apart: 75 would mean that the announcement was lost,
    // 40 that the old value was kept, and 90 that the runner's was taken. The 18 was announced
    // while the first side was in place and has to last until the third is made.
    EXPECT_EQ(made.back()->skill, 18);
}

TEST_F(GamePlayTest, SpeedAndSpinNeverMoveTheStepWhileTheUserBats) {
    ScriptBatting();
    StartGamePlay();
    BeginInnings(true);
    Frames(2);
    ASSERT_EQ(step(), Step::TapToContinue);
    Settings(InGameSettingType::BowlingSpeed, 60);
    Settings(InGameSettingType::BowlingSpin, 60);
    // The same two settings would carry a bowling user through SwingDirection to the run-up.
    EXPECT_EQ(step(), Step::TapToContinue);
}

TEST_F(GamePlayTest, CatchChanceOpensTheCatchGameOnlyWhenEnabled) {
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        // GoogleTest has already called SetUp once, so each pass first undoes that and starts
        // afresh; the framework's own TearDown closes the last pass. Members of GamePlayTest
        // itself, such as batCalls, are not cleared between passes.
        TearDown();
        SetUp();
        ScriptBatting();
        StartGamePlay({{"enableMiniCatch", enabled}});
        BeginInnings(true);
        Frames(2);
        ASSERT_EQ(step(), Step::TapToContinue);
        EventAsync(GameEvents::TAPEvent());
        RunUpAndRelease();
        Swipe();
        Prediction(BallState::BatHit);
        EventAsync(GameEvents::FielderAboutToCatch());
        EXPECT_EQ(step(), enabled ? Step::MiniCatch : Step::Fielding);
    }
}

TEST_F(GamePlayTest, SecondSwipeAndDirectionlessDragAreNotShots) {
    ScriptBatting();
    StartGamePlay();
    BeginInnings(true);
    Frames(2);
    ASSERT_EQ(step(), Step::TapToContinue);
    EventAsync(GameEvents::TAPEvent());
    RunUpAndRelease();
    GameEvents::DragEvent drag;
    drag.dragEnd = true;
    drag.swipeDirection = SwipeDirection::None;
    EventAsync(drag);
    EXPECT_EQ(step(), Step::BattingReady) << "a drag without a direction is not the shot";
    drag.swipeDirection = SwipeDirection::Left;
    EventAsync(drag);
    EXPECT_EQ(step(), Step::Batting);
    // Puts the step back by hand, so that the step alone cannot be what rejects the second swipe.
    // The delivery itself has to remember that its shot was played.
    gamePlay->ChangeSubState(ToInt(Step::BattingReady));
    Swipe();
    EXPECT_EQ(batCalls.size(), 1u) << "one shot per delivery";
}

TEST_F(GamePlayTest, ComputerBowlsSafelyOnlyWhileTheBattingTutorialRuns) {
    for (bool tutorial : {true, false}) {
        SCOPED_TRACE(tutorial);
        TearDown();
        SetUp();
        // Deleted after SetUp and before StartGamePlay, so the game starts with the tutorial not
        // completed. The other pass keeps the setting as SetUp leaves it.
        if (tutorial) engine::Prefs::DeleteKey("BattingTutorialCompleted");
        // Stays -1 until a speed is set, so the check for more than 0 also proves that the
        // computer chose one.
        int speed = -1;
        EventManager::Instance().AddListener<GameEvents::InGameSettingsEvent>(
            EventManager::EventDelegate<GameEvents::InGameSettingsEvent>::Bind(
                token.get(), [&](GameEvents::InGameSettingsEvent& e) {
                    if (e.IsGetEvent() || !e.KeyPairs()) return;
                    for (auto& p : *e.KeyPairs())
                        if (p.key == InGameSettingType::BowlingSpeed && p.val) speed = p.val;
                }));
        ScriptBatting();
        StartGamePlay();
        BeginInnings(true);
        Frames(2);
        ASSERT_EQ(step(), Step::TapToContinue);
        EventAsync(GameEvents::TAPEvent());
        EventAsync(GameEvents::BowlerRunCompletedEvent());
        if (tutorial)
            EXPECT_EQ(speed, 50);
        else
            EXPECT_GT(speed, 0);
    }
}

// ---- Multiplayer: ready packets, early packets, the mid-pitch wait and the time-outs ----

TEST_F(GamePlayTest, SecondInningsIsReadyOnlyWithTheSecondSessionStatus) {
    struct Case {
        int innings;
        OpponentReadyStatus status;
        bool ready;
    };
    const Case cases[] = {
        {1, OpponentReadyStatus::ReadyForFirstSession, true},
        {1, OpponentReadyStatus::TOSS, false},
        {2, OpponentReadyStatus::ReadyForFirstSession, false},
        {2, OpponentReadyStatus::ReadyForSesondSession, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.innings * 10 + ToInt(c.status));
        TearDown();
        SetUp();
        opponentStatus = c.status;
        StartGamePlay();
        // The opponent's status stays the same through both starts. The case of innings 2 with
        // ReadyForFirstSession therefore shows that a status left over from the first innings does
        // not count for the second.
        for (int i = 0; i < c.innings; ++i) {
            BeginInnings(true, true);
            Frames(2);
        }
        Frame();
        EXPECT_EQ(gamePlay->isOpponentReady, c.ready);
    }
}

TEST_F(GamePlayTest, EarlyBowlingPacketIsHeldUntilTheNextMarkerStep) {
    StartGamePlay();
    opponentStatus = OpponentReadyStatus::ReadyForFirstSession;
    BeginInnings(true, true);
    Frames(2);
    Receive(std::make_shared<ReadyToPlayPacket>(1));
    ASSERT_EQ(step(), Step::MarkerPlacement);
    auto first = std::make_shared<BowlingInfoPacket>();
    first->marker_z = 2.0f;
    Receive(first);
    Drain();  // the marker lands where the packet says
    ASSERT_EQ(step(), Step::BowlerRun);
    RunUpAndRelease();
    ASSERT_EQ(step(), Step::BattingReady);
    auto next = std::make_shared<BowlingInfoPacket>();
    next->marker_z = 3.0f;
    Receive(next);  // the next delivery's packet, during this one
    // Compares the pointers, so it must be the very packet received, held until the next marker
    // step takes it.
    EXPECT_EQ(gamePlay->switchingController()->heldBowlingPacket(), next);
    EXPECT_TRUE(log.Contains("Packet Reached So early ... "));
    Swipe();
    Prediction(BallState::BatHit);
    CloseDelivery();
    Frames(2);
    ASSERT_TRUE(In("G"));
    StartDelivery();
    EXPECT_EQ(gamePlay->switchingController()->heldBowlingPacket(), nullptr);
    Drain();
    EXPECT_EQ(step(), Step::BowlerRun) << "the held packet placed the marker";
}

TEST_F(GamePlayTest, MidPitchWaitsForALateBattingPacketThenResumes) {
    StartGamePlay();
    BeginInnings(false, true);
    Frames(2);
    Receive(std::make_shared<ReadyToPlayPacket>(1));
    std::vector<bool> panel;
    EventManager::Instance().AddListener<GameEvents::UI::WaitingForPacketEvent>(
        EventManager::EventDelegate<GameEvents::UI::WaitingForPacketEvent>::Bind(
            token.get(),
            [&](GameEvents::UI::WaitingForPacketEvent& e) { panel.push_back(e.showPanel); }));
    PlaceMarker({0, 0, 2});
    Settings(InGameSettingType::BowlingSpeed, 50);
    Settings(InGameSettingType::BowlingSpin, 50);
    Frames(70);
    RunUpAndRelease();
    // A scale other than 1 is needed here: the check for 0.5 at the end can then tell a restored
    // scale from one merely reset to normal.
    engine::Time::timeScale = 0.5f;  // slow motion before the pause
    EventAsync(GameEvents::Ball::BallCrossesMidPitch());
    Drain();
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_EQ(panel, std::vector<bool>{true});
    // The user's own pause and resume do not end the wait.
    auto* gm = GameManager::Instance();
    gm->SetGameState(GameManager::GameState::InGame);
    gm->Pause(true);
    gm->Pause(false);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    Receive(std::make_shared<BattingInfoPacket>());
    EXPECT_EQ(engine::Time::timeScale, 0.5f) << "back to the scale before the wait";
    EXPECT_EQ(panel, (std::vector<bool>{true, false}));
    EXPECT_EQ(step(), Step::Batting);
    // The game manager was put into InGame by this test, so it is destroyed and the singletons are
    // reset to keep that state out of later tests.
    engine::World::Instance().DestroyImmediate(gm->gameObject());
    SingleTonStatics::ResetAll();
}

TEST_F(GamePlayTest, MultiplayerWaitsEndTheMatchAsAbandonedAfterTheirTimeOut) {
    // Waiting for the opponent's ready packet.
    StartGamePlay({{"opponentWaitTimeout", 5.0}, {"battingPacketWaitTimeout", 4.0}});
    opponentStatus = OpponentReadyStatus::TOSS;
    BeginInnings(true, true);
    Frames(2);
    ASSERT_EQ(step(), Step::WaitingForOpponent);
    // Each frame now counts as one second of real time. Four frames stay below the limit of 5 s
    // and three more pass it; the single entry in abandoned shows that the frames after the limit
    // do not end the match again.
    engine::Time::unscaledDeltaTime = 1.0f;
    Frames(4);
    EXPECT_TRUE(abandoned.empty());
    Frames(3);
    ASSERT_EQ(abandoned.size(), 1u);
    EXPECT_TRUE(log.Contains("Match abandoned: the opponent was not ready in time"));
    EXPECT_TRUE(In("PostMatchScene"));
    EXPECT_TRUE(host->GetHKForceMatchComplete());
    EXPECT_EQ(refunded, 50) << "no ball was played: the bet is given back";
}

TEST_F(GamePlayTest, MidPitchWaitTimesOutAsAbandoned) {
    StartGamePlay({{"battingPacketWaitTimeout", 4.0}});
    BeginInnings(false, true);
    Frames(2);
    Receive(std::make_shared<ReadyToPlayPacket>(1));
    PlaceMarker({0, 0, 2});
    Settings(InGameSettingType::BowlingSpeed, 50);
    Settings(InGameSettingType::BowlingSpin, 50);
    Frames(70);
    RunUpAndRelease();
    EventAsync(GameEvents::Ball::BallCrossesMidPitch());
    ASSERT_EQ(engine::Time::timeScale, 0.0f);
    // The wait has set the time scale to 0, so it can only run out on unscaled time. Six frames of
    // 1 s pass the limit of 4 s.
    engine::Time::unscaledDeltaTime = 1.0f;
    Frames(6);
    ASSERT_EQ(abandoned, std::vector<std::string>{"no batting packet from the opponent"});
    EXPECT_EQ(refunded, 0) << "a ball was under way: the bet stands";
    EXPECT_EQ(engine::Time::timeScale, 1.0f) << "the game is not left paused";
    EXPECT_TRUE(In("PostMatchScene"));
}

// ---- Tutorials ----

TEST_F(GamePlayTest, TutorialContinueAndLoftStepsHeardTwiceQueueOnce) {
    engine::Prefs::DeleteKey("BattingTutorialCompleted");
    std::vector<BattingTutorialState> heard;
    EventManager::Instance().AddListener<GameEvents::BattingTutorialStateEvent>(
        EventManager::EventDelegate<GameEvents::BattingTutorialStateEvent>::Bind(
            token.get(),
            [&](GameEvents::BattingTutorialStateEvent& e) { heard.push_back(e.state); }));
    ScriptBatting();
    StartGamePlay();
    BeginInnings(true);
    Frame();
    auto* sw = gamePlay->switchingController();
    ASSERT_EQ(sw->battingTutorialState, BattingTutorialState::WAITING_FOR_POSITION_HINT);
    // The hint freezes the bowler; continue is clicked, and the hint screen also announces it.
    TimeScaleStack::Push(TimeScaleOwner::Tutorial, 0.0f);
    // Cleared so that the count below covers only what the two clicks cause.
    heard.clear();
    EventSync(GameEvents::BattingTutorialStateEvent(
        BattingTutorialState::BATSMNA_POSITION_CONTINUE_BTN_CLICKED));
    EventSync(GameEvents::BattingTutorialStateEvent(
        BattingTutorialState::BATSMNA_POSITION_CONTINUE_BTN_CLICKED));
    Drain();
    Drain();
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), BattingTutorialState::WAITING_FOR_LOFT_HINT),
              1);
    EXPECT_EQ(sw->battingTutorialState, BattingTutorialState::WAITING_FOR_LOFT_HINT);
    // The loft hint: the shot-type button is the click; the hint also sends the click.
    TimeScaleStack::Push(TimeScaleOwner::Tutorial, 0.0f);
    // The loft hint has to be showing before the shot type is set, since that is what makes the
    // button count as the click.
    EventAsync(GameEvents::BattingTutorialStateEvent(BattingTutorialState::SHOW_LOFT_HINT));
    heard.clear();
    Settings(InGameSettingType::ShotType, ToInt(ShotType::LOFT));
    EventAsync(GameEvents::BattingTutorialStateEvent(BattingTutorialState::LOFT_HINT_BTN_CLICKED));
    Drain();
    Drain();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), BattingTutorialState::WAITING_FOR_TIMING_HINT),
              1);
    EXPECT_EQ(sw->battingTutorialState, BattingTutorialState::WAITING_FOR_TIMING_HINT);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    // Serving as the tutorial's click does not replace the button's normal work: the loft is still
    // selected.
    EXPECT_EQ(sw->shotType, ShotType::LOFT);
}

}  // namespace
}  // namespace cricket::flowtest
