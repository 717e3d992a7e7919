// Running between the wickets on the virtual clock with the real batsmen and their clips: a
// run, a turn-back, the cancel control, the joint end of a run; run-outs at either end.
#include "tests/game/fielding/FieldingFixture.h"

namespace cricket::testing {
namespace {

using namespace GameEvents::InGameEvents;

// Adds to the fielding fixture what running needs: the staging handed to the manager and two
// frames for the actors to settle. Time then moves only when a test asks for frames.
class RunningTest : public FieldingTest {
protected:
    void SetUp() override {
        FieldingTest::SetUp();
        manager->SetPlayerUtils(staging);
        Frames(2);
        // The cancel control is watched while a ball is being fielded.
        manager->isFieldingStarted = true;
    }
    // Frames, each with the manager's step, until `done` or `limit` seconds.
    template <class Done>
    void RunUntil(Done done, float limit = 10.0f) {
        // Running out of time ends the loop silently, so callers assert on the result afterwards.
        // Update is called by hand after each frame; plain Frames calls in these tests leave that
        // step out.
        const float end = engine::Time::time + limit;
        while (!done() && engine::Time::time < end) {
            Frames(1);
            manager->Update();
        }
    }
    // Stays with the same man after a run: it is his standingSide that changes, not who is
    // returned.
    Batsman* s() const { return manager->striker(); }
    Runner* r() const { return manager->nonStriker(); }
};

TEST_F(RunningTest, OneRunSwapsTheEndsAndSwitchesTheCancelControlOffAtHalfway) {
    Caught<BatsmanRunCompleteEvent> complete;
    Caught<CancelRunEvent> cancel;
    // Taken before anyone moves, as the place the striker should end up level with. Only z, the
    // length of the pitch, is compared later, with 1.5 m allowed.
    const engine::Vector3 runnerStand = r()->transform()->position();
    manager->StartBatsmenRunning();
    ASSERT_EQ(cancel.events.size(), 1u);
    EXPECT_TRUE(cancel.events[0].isEnable);
    RunUntil([&] { return !complete.events.empty(); });
    ASSERT_EQ(complete.events.size(), 1u);
    EXPECT_TRUE(complete.events[0].isRunCompleted);
    EXPECT_FALSE(complete.events[0].enableRun) << "nobody waits at the stumps";
    // One event switched the control on at the start and one switched it off; a third would mean
    // the halfway check fired again.
    ASSERT_EQ(cancel.events.size(), 2u) << "switched off once, when the striker passed halfway";
    EXPECT_FALSE(cancel.events[1].isEnable);
    EXPECT_EQ(s()->standingSide, WicketSide::BowlerEnd);
    EXPECT_EQ(r()->standingSide, WicketSide::KeeperEnd);
    EXPECT_LT(std::fabs(s()->transform()->position().z - runnerStand.z), 1.5f);
    EXPECT_TRUE(s()->IsRunSequenceDone());
    EXPECT_TRUE(r()->IsRunSequenceDone());

    // The second run goes back the other way.
    manager->StartBatsmenRunning();
    // Caught events pile up over the test, so the second run is finished when the count reaches
    // two. Called after a completed run, StartBatsmenRunning begins a new one instead of turning
    // back.
    RunUntil([&] { return complete.events.size() == 2; });
    ASSERT_EQ(complete.events.size(), 2u);
    EXPECT_TRUE(complete.events[1].isRunCompleted);
    EXPECT_EQ(s()->standingSide, WicketSide::KeeperEnd);
}

TEST_F(RunningTest, ASecondCallTurnsBothBackAndTheRunDoesNotCount) {
    Caught<BatsmanRunCompleteEvent> complete;
    Caught<CancelRunEvent> cancel;
    const engine::Vector3 strikerStand = s()->transform()->position();
    manager->StartBatsmenRunning();
    RunUntil([&] { return s()->runState == RunState::Running; }, 2.0f);
    Frames(12);
    // The second call only means a turn-back while the run is under way, so the test stops here if
    // the striker has already arrived.
    ASSERT_EQ(s()->runState, RunState::Running);
    manager->StartBatsmenRunning();
    EXPECT_TRUE(manager->isCancelRunning);
    ASSERT_EQ(cancel.events.size(), 2u);
    EXPECT_FALSE(cancel.events[1].isEnable) << "off at the turn";
    // Turning back still ends in one completion event; isRunCompleted is what marks it as not
    // counting.
    RunUntil([&] { return !complete.events.empty(); });
    ASSERT_EQ(complete.events.size(), 1u);
    EXPECT_FALSE(complete.events[0].isRunCompleted);
    EXPECT_EQ(cancel.events.size(), 2u) << "not switched off again on the way back";
    EXPECT_EQ(s()->standingSide, WicketSide::KeeperEnd) << "back where he started";
    EXPECT_LT(engine::Vec3::Distance(s()->transform()->position(), strikerStand), 1.5f);
}

TEST_F(RunningTest, EnableRunOnlyWhileThePlayerAtTheStumpsStillWaits) {
    Caught<BatsmanRunCompleteEvent> complete;
    Keeper* k = manager->keeper();
    manager->stumpingPlayer = k;
    for (bool waiting : {true, false}) {
        k->SetStateTo(waiting ? FielderActionType::StumpingWait : FielderActionType::Idle);
        manager->OnRunnerRunningComplete(true);
        // The non-striker's callback alone completes nothing: the total is still 0 on the first
        // pass and still 1, from the pass before, on the second. The striker's callback then
        // raises the event.
        EXPECT_TRUE(complete.events.empty() || complete.events.size() == (waiting ? 0u : 1u));
        manager->OnBatsmanRunningComplete(true);
        ASSERT_FALSE(complete.events.empty());
        EXPECT_EQ(complete.events.back().enableRun, waiting);
    }
    EXPECT_EQ(complete.events.size(), 2u) << "one completion per pair of callbacks";
}

// A batsman is out only if he is Running and the broken wicket is the one opposite his
// standingSide. With the striker at the keeper's end, breaking the bowler's end gives 11 when he
// runs. Once he has reached, it gives nobody, even though the non-striker is still running,
// because that man heads the other way.
TEST_F(RunningTest, RunOutIsJudgedAtTheEndTheBatsmanRunsTowards) {
    Caught<RunOutEvent> out;
    Caught<NotOutEvent> notOut;
    s()->playerID = 11;
    r()->playerID = 22;
    struct Case {
        const char* name;
        RunState striker, runner;
        WicketSide broken;
        int expectedOut;  // -1: not out
    };
    // Striker from the keeper's end, non-striker from the bowler's end.
    const Case cases[] = {
        {"striker heading for the bowler's end", RunState::Running, RunState::Running,
         WicketSide::BowlerEnd, 11},
        {"non-striker heading for the keeper's end", RunState::Running, RunState::Running,
         WicketSide::KeeperEnd, 22},
        {"striker has reached", RunState::Reached, RunState::None, WicketSide::BowlerEnd, -1},
        {"only the non-striker still runs, home end broken", RunState::Reached, RunState::Running,
         WicketSide::BowlerEnd, -1},
        {"standing still", RunState::None, RunState::None, WicketSide::KeeperEnd, -1},
        {"non-striker alone running to the keeper's end", RunState::None, RunState::Running,
         WicketSide::KeeperEnd, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        out.events.clear();
        notOut.events.clear();
        // Set again for each case, as the direction of a run is worked out from the side the
        // batsman started on.
        s()->standingSide = WicketSide::KeeperEnd;
        r()->standingSide = WicketSide::BowlerEnd;
        s()->runState = c.striker;
        r()->runState = c.runner;
        manager->CheckForRunout(c.broken);
        // Each judgement raises exactly one of the two events, so the other list is checked to be
        // empty as well.
        if (c.expectedOut < 0) {
            EXPECT_TRUE(out.events.empty());
            EXPECT_EQ(notOut.events.size(), 1u);
        } else {
            ASSERT_EQ(out.events.size(), 1u);
            EXPECT_EQ(out.events[0].batsmanId, c.expectedOut);
            EXPECT_TRUE(notOut.events.empty());
        }
    }
}

}  // namespace
}  // namespace cricket::testing
