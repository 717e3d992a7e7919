/*
 * Checks when the input controller calls runs by itself, judged by the time of a fielded ball's
 * predicted point. Events set up the innings and the fielding, the controller is stepped frame by
 * frame, and the BatsmanStartRunEvents it sends are counted. The first call waits about half a
 * second; a later one needs the run before it completed.
 */
#include "game/core/Globals.h"
#include "game/simulation/InputController.h"
#include "tests/game/ball/FieldFixture.h"

namespace cricket::testing {
namespace {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;

class AutoRunTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        ASSERT_TRUE(Globals::Instance());
        Globals::Instance()->timeTakenForOneRun = 1.2f;
        runs.Initialize();
    }
    void TearDown() override {
        runs.Release();
        FieldTest::TearDown();
    }
    void Innings(bool userBats, bool multiplayer) {
        OnTeamSessionStartedEvent e;
        e.isUserTeamBatting = userBats;
        e.isMultiplayer = multiplayer;
        EventAsync(e);
    }
    void Fielding(float time, ShotPredictionType type) {
        // The event carries only the address, so point is a member that outlives this call.
        point.time = time;
        FieldingStartedEvent e;
        e.predictedPoint = &point;
        e.predictedShotType = type;
        EventAsync(e);
    }
    // Frames of the controller's own clock, as the game manager updates it.
    float Run(float seconds) {
        float t = 0;
        // Stops at the first frame that reaches the target, so it can overshoot by part of a
        // frame.
        while (t < seconds) {
            Frames(1);
            runs.Update();
            t += engine::Time::deltaTime;
        }
        return t;
    }
    void RunCompleted() {
        BatsmanRunCompleteEvent e;
        e.isRunCompleted = true;
        EventAsync(e);
    }
    BallPredictionPoint point;
    InputController runs;
};

TEST_F(AutoRunTest, RunsFromThePredictedTimeFirstAfterHalfASecond) {
    Innings(false, false);
    Heard<BatsmanStartRunEvent> calls;
    // 2.9 / 1.2 is about 2.4, and only whole runs count.
    Fielding(2.9f, ShotPredictionType::InnerCircle);  // two runs
    Run(0.45f);
    EXPECT_TRUE(calls.events.empty());
    Run(0.1f);
    ASSERT_EQ(calls.events.size(), 1u);
    EXPECT_FALSE(calls.events[0].isCancelRun);
    RunCompleted();
    EXPECT_EQ(calls.events.size(), 2u);
    RunCompleted();
    EXPECT_EQ(calls.events.size(), 2u);  // no third
    // Shorter than one run: no call.
    Fielding(1.1f, ShotPredictionType::LongShot);
    Run(1);
    EXPECT_EQ(calls.events.size(), 2u);
}

TEST_F(AutoRunTest, BoundariesNeverRunAndABoundaryCancelsTheRest) {
    Innings(false, false);
    Heard<BatsmanStartRunEvent> calls;
    for (auto type : {ShotPredictionType::Four, ShotPredictionType::Six}) {
        // 5 s would fit four runs, so it is the shot type that prevents a call; the 1 s below
        // outlasts the half-second delay.
        Fielding(5, type);
        Run(1);
    }
    EXPECT_TRUE(calls.events.empty());
    Fielding(4, ShotPredictionType::LongShot);  // three runs
    Run(0.6f);
    ASSERT_EQ(calls.events.size(), 1u);
    // One of the three runs has been called; the boundary drops the other two, so completing the
    // first calls nothing.
    EventAsync(Ball::BallCrossedBoundary());
    RunCompleted();
    EXPECT_EQ(calls.events.size(), 1u);
}

TEST_F(AutoRunTest, OnForTheComputerAndInMultiplayerOffForTheUser) {
    struct Case {
        bool userBats, multiplayer, autoRun;
    };
    const Case cases[] = {
        {true, false, false}, {false, false, true}, {true, true, true}, {false, true, true}};
    for (const auto& c : cases) {
        Innings(c.userBats, c.multiplayer);
        EXPECT_EQ(runs.enableAutoRun, c.autoRun);
        EXPECT_EQ(runs.inputManager->isAIEnabled, c.userBats);
        // Built anew for each case, so the count starts at zero.
        Heard<BatsmanStartRunEvent> calls;
        Fielding(2.5f, ShotPredictionType::InnerCircle);
        Run(0.6f);
        EXPECT_EQ(calls.events.size(), c.autoRun ? 1u : 0u);
        // 2.5 s allows two runs; this drops the uncalled second one before the next case.
        EventAsync(Ball::BallCrossedBoundary());
    }
}

}  // namespace
}  // namespace cricket::testing
