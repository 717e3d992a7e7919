// The replay state over a recorded delivery: the shot and run calls re-issued at their
// times, and the replay's end.
#include <gtest/gtest.h>

#include "game/match/states/ReplayGameState.h"
#include "tests/game/replay/ReplayFixture.h"

namespace cricket::flowtest {
namespace {

class ReplayStateTest : public ReplayFixture {
protected:
    // "G" plays a delivery, "R" replays it, "N" is the next delivery, which may replay again.
    void StartMatch() {
        Start(Machine(json::array({State("Start", nullptr, "G"),
                                   State("G", Behaviour("GameState", "GamePlay"), "R"),
                                   State("R", Behaviour("ReplayGameState", "Replay"), "N"),
                                   State("N", Behaviour("GameState", "GamePlay"), "R")})),
              Staging());
        ball = MakeBall();
        EventAsync(GameBallLoaded(ball));
        Listen<BatsmanActionEvent>(
            [this](BatsmanActionEvent& e) { shots.push_back(e.timeElapsedSinceBallRelease); });
        Listen<BatsmanStartRunEvent>([this](BatsmanStartRunEvent& e) {
            runCalls.push_back(e.isCancelRun ? "cancel" : "run");
            runCallFrames.push_back(frame);
        });
        Ticks(2);  // entered, and the entry heard
        ASSERT_TRUE(In("G"));
    }
    void T(int n = 1, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) {
            ++frame;
            Tick(dt);
        }
    }
    // A six: released, struck at 0.8 s, a run started at 1.0 s and another at 1.1 s.
    void PlaySix() {
        Release();
        T(16);
        Shot(0.8f);
        T(4);
        RunCall(false);
        T(2);
        RunCall(false);
        T();
        shots.clear();
        runCalls.clear();
        runCallFrames.clear();
    }
    void ToReplay() {
        host->CompleteCurrentState();
        T();
        ASSERT_TRUE(In("R"));
    }
    void BallOver(bool outside) {
        ball->SetCurrentBallState(BallState::BatHit);
        ball->transform()->SetPosition(outside ? engine::Vector3(61, 3, 0)
                                               : engine::Vector3(0, 1, 30));
    }

    CricketBall* ball = nullptr;
    std::vector<float> shots;
    std::vector<std::string> runCalls;
    std::vector<int> runCallFrames;
    int frame = 0;
};

TEST_F(ReplayStateTest, ShotAndRunCallsComeBackAtTheirTimesOnePerFrame) {
    StartMatch();
    PlaySix();
    ToReplay();
    T(3);
    EXPECT_TRUE(shots.empty()) << "nothing before the replayed release";
    Release();
    // Frames of 0.25 s: the timer reads 0, 0.25, 0.5, 0.75, 1.0 before each increment.
    int shotFrame = -1;
    for (int i = 0; i < 8; ++i) {
        T(1, 0.25f);
        if (shotFrame < 0 && !shots.empty()) shotFrame = i;
    }
    EXPECT_EQ(shotFrame, 4) << "the 0.8 s shot waits for the frame whose timer reads 1.0";
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_FLOAT_EQ(shots[0], 0.8f);
    ASSERT_EQ(runCalls, (std::vector<std::string>{"run", "run"}));
    EXPECT_NE(runCallFrames[0], runCallFrames[1]) << "both were due in one frame";
}

TEST_F(ReplayStateTest, ABoundaryReplayEndsOnceAndSparesTheNextDelivery) {
    StartMatch();
    PlaySix();
    ToReplay();
    // The last delivery's ball still lies beyond the rope: that is not the replay's six.
    BallOver(true);
    T(6);
    EXPECT_TRUE(In("R"));
    Release();
    BallOver(false);
    T(10);
    EXPECT_TRUE(In("R"));
    // Every end condition of the six in turn.
    BallOver(true);
    T();
    EventAsync(Ball::BallCrossedBoundary());
    T();
    FieldingDoneEvent fielded;
    EventAsync(fielded);
    PlayerGrabBallEvent keeper;
    keeper.isKeeperGrab = true;
    EventAsync(keeper);
    T(4);  // 0.2 s after the ball first passed the rope
    ASSERT_TRUE(In("N"));
    T(20);  // the later ends come due here
    EXPECT_TRUE(In("N")) << "a late end completed the next delivery";
    EXPECT_EQ(Count("+Replay"), 1);
    // The replay's reset cleared the recording it played.
    RecordEvents::GetReplayDataEvent ask([](std::shared_ptr<GameLogic::BallProperties>,
                                            std::shared_ptr<GameLogic::BatProperties> b) {
        ASSERT_TRUE(b);
        EXPECT_TRUE(b->runActions.empty());
    });
    EventAsync(ask);
}

TEST_F(ReplayStateTest, EachEndConditionAloneEndsTheReplay) {
    struct Case {
        const char* name;
        std::function<void(ReplayStateTest&)> end;
        bool ends;
    };
    const std::vector<Case> cases = {
        {"boundary event", [](ReplayStateTest&) { EventAsync(Ball::BallCrossedBoundary()); }, true},
        {"fielded", [](ReplayStateTest&) { EventAsync(FieldingDoneEvent()); }, true},
        {"fielding without a fielder's point",
         [](ReplayStateTest&) {
             FieldingDoneEvent e;
             e.isFake = true;
             EventAsync(e);
         },
         false},
        {"keeper's take",
         [](ReplayStateTest&) {
             PlayerGrabBallEvent e;
             e.isKeeperGrab = true;
             EventAsync(e);
         },
         true},
        {"a fielder's grab", [](ReplayStateTest&) { EventAsync(PlayerGrabBallEvent()); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        StartMatch();
        Release();  // a bowled ball with no shot
        T(10);
        ToReplay();
        Release();
        T(10);
        c.end(*this);
        T(8);
        EXPECT_EQ(In("N"), c.ends);
        EXPECT_TRUE(shots.empty());
    }
}

TEST_F(ReplayStateTest, ASecondReplayTimesItsOwnDelivery) {
    StartMatch();
    PlaySix();
    ToReplay();
    Release();
    T(30);
    EventAsync(Ball::BallCrossedBoundary());
    T(8);
    ASSERT_TRUE(In("N"));
    // The next delivery: a shot at 0.5 s, then its replay.
    Release();
    T(10);
    Shot(0.5f);
    T(2);
    shots.clear();
    ToReplay();
    T(5);
    EXPECT_TRUE(shots.empty()) << "the first replay's timer carried over";
    Release();
    T(11);
    EXPECT_EQ(shots, (std::vector<float>{0.5f}));
}

}  // namespace
}  // namespace cricket::flowtest
