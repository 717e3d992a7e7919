// Simulated deliveries: auto sessions on the engine clock and challenge starts.
#include <set>

#include "InningsFixture.h"
#include "engine/math/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"

namespace cricket::test {
namespace {

// Plays a SessionManager through deliveries that nobody bowls: the automatic session, the random
// balls it is made of, and the replay that puts a challenge match into its opening situation.
// Tests of the automatic session set the match up with MakeMatch. The one that needs time to pass
// first installs a virtual clock with UseEngineClock and then moves it on with RunFrames.
// Challenge tests build a CricketChallenge with Challenge, hand it to StartChallenge and read the
// resulting team and player records. The manager, the controller and the captured log are shared
// through the fixture, and the engine, event bus and random generator are global.
class SimulationTest : public InningsFixture {
protected:
    // The engine is one shared instance, so it is reset here before the base fixture cleans up.
    // Otherwise a virtual clock and Input hook installed by one test could reach the next.
    void TearDown() override {
        engine::Engine::Instance().Reset();
        InningsFixture::TearDown();
    }
    // Runs engine frames (the bus drained at each frame's start) until `done` or `limit` frames.
    int RunFrames(int limit, const std::function<bool()>& done) {
        auto& eng = engine::Engine::Instance();
        int frames = 0;
        // The condition is tested before each step, so an already true one returns 0 without
        // running a frame. A result equal to the limit normally means that the condition was not
        // met in time.
        while (frames < limit && !done()) {
            eng.Step();
            ++frames;
        }
        return frames;
    }
    // Each frame advances the clock by the same step, whatever the real speed of the machine. The
    // reset comes first because it would undo a clock or hook set before it.
    void UseEngineClock(double step) {
        auto& eng = engine::Engine::Instance();
        eng.Reset();
        eng.SetClock(std::make_unique<engine::VirtualClock>(step));
        eng.AddHook(engine::FramePhase::Input, [] { EventManager::Instance().Update(); });
    }
    // The score is the team total and includes the two batsmen at the crease. With 45, 10 and 7,
    // the batsmen already out made the other 28.
    std::shared_ptr<Challenges::CricketChallenge> Challenge(int score, int wickets, int player,
                                                            int runner, int overs) {
        auto c = std::make_shared<Challenges::CricketChallenge>();
        c->TeamA = 1;
        c->TeamB = 2;
        c->Type = ChallengeType::Batting;
        c->PlayerId = 103;
        c->BattingOrder = {104, 103};
        c->matchData.teamScore = static_cast<int16_t>(score);
        c->matchData.wicketsFallen = static_cast<int16_t>(wickets);
        c->matchData.playerScore = static_cast<int16_t>(player);
        c->matchData.runnerScore = static_cast<int16_t>(runner);
        c->matchData.totalOvers = 20;
        c->matchData.oversBowled = static_cast<int16_t>(overs);
        return c;
    }
    void StartChallenge(std::shared_ptr<Challenges::CricketChallenge> c, uint32_t seed) {
        // The controller goes first because it was given a raw pointer to the manager that the
        // next line replaces.
        controller.reset();
        manager = std::make_unique<SessionManager>(std::move(c));
        // Seeding just before the controller is created makes the replay repeatable for a given
        // seed.
        engine::Random::InitState(seed);
        controller = std::make_unique<FakeController>(manager.get());
        Drain();
        // The drain before this call delivers what the construction queued, and the one after it
        // delivers what the update queued.
        manager->Update();
        Drain();
    }
    // Nothing is checked for null here, so the id must belong to the side now batting.
    std::shared_ptr<BattingStats> Batting(int id) {
        return manager->_currentBattingTeamSession->GetPlayerSession(id)->battingInfo;
    }
};

TEST_F(SimulationTest, AutoSessionPlan) {
    struct Case {
        int legalBalls, wickets;
        bool test;
        int oversPerWicket, gap;
    } cases[] = {
        {48, 4, false, 2, 12}, {48, 4, true, 8, 24}, {117, 9, false, 1, 6}, {0, 0, false, 2, 12}};
    for (const auto& c : cases) {
        MakeMatch(20, true);
        manager->isTestMatch = c.test;
        auto bowling = manager->_currentBowlingTeamSession;
        // Legal balls are split into whole overs and a remainder: 117 becomes 19 overs and 3
        // balls.
        bowling->bowlingInfo->oversBowled = static_cast<uint8_t>(c.legalBalls / 6);
        bowling->bowlingInfo->noOfBallsBowledInCurrentOver = static_cast<uint8_t>(c.legalBalls % 6);
        manager->_currentBattingTeamSession->wicketsFallen = static_cast<uint8_t>(c.wickets);
        manager->StartAutoSession(0.0f);
        EXPECT_TRUE(manager->isAutoSessionInProgress);
        EXPECT_EQ(manager->numOversPerWicket, c.oversPerWicket) << c.legalBalls << " " << c.test;
        EXPECT_TRUE(log.Contains("SessionManager - startAutoProgressSessionComplete"));
        // A second start only changes the delay.
        manager->StartAutoSession(0.25f);
        EXPECT_FLOAT_EQ(manager->DelayPerBallData, 0.25f);
        // A second routine for the same manager would bowl alongside the first, so the count has
        // to stay at one.
        EXPECT_EQ(engine::RoutineScheduler::Instance().CountFor(manager.get()), 1);
        // The routine belongs to this manager, so it is dropped before the next case builds
        // another match.
        engine::RoutineScheduler::Instance().Clear();
    }
}

TEST_F(SimulationTest, AutoSessionPlaysTheInningsOutOnTheEngineClock) {
    UseEngineClock(0.02);
    MakeMatch(20, true);
    controller->startNextInnings = false;
    // Taken before play starts, so the checks after the innings still read this side, whichever
    // one the manager then calls current.
    auto batting = manager->_currentBattingTeamSession;
    manager->StartAutoSession(0.5f);

    // No delivery before the delay has passed on the scaled clock.
    RunFrames(20, [] { return false; });
    EXPECT_EQ(manager->GetNumberOfBallsBowled(), 0);
    RunFrames(10, [&] { return manager->GetNumberOfBallsBowled() > 0; });
    EXPECT_EQ(manager->GetNumberOfBallsBowled(), 1);
    EXPECT_GE(engine::Time::time, 0.5f);

    // With the time scale at 0 the routine waits.
    engine::Time::timeScale = 0.0f;
    int before = manager->GetNumberOfBallsBowled();
    // At normal scale 200 frames would be 4 seconds, time for eight deliveries.
    RunFrames(200, [] { return false; });
    EXPECT_EQ(manager->GetNumberOfBallsBowled(), before);
    engine::Time::timeScale = 1.0f;

    // 120 deliveries half a second apart need about 3000 frames, so reaching 20000 means that the
    // innings never ended.
    int frames = RunFrames(20000, [&] { return controller->autoCompleted > 0; });
    EXPECT_LT(frames, 20000);
    EXPECT_FALSE(manager->isAutoSessionInProgress);
    EXPECT_EQ(controller->sessionsCompleted, 1);
    // A wicket every 12th delivery: the tenth falls with the 120th ball.
    EXPECT_EQ(batting->wicketsFallen, 10);
    EXPECT_EQ(batting->battingInfo->ballsFaced, 120);
    EXPECT_GE(engine::Time::time, 60.0f);
    int runs = 0;
    for (const auto& p : batting->playerSessions)
        runs += p->battingInfo ? p->battingInfo->runsScored : 0;
    EXPECT_EQ(runs, batting->battingInfo->runsScored);  // no extras in simulated deliveries
    EXPECT_EQ(controller->oversCompleted, 20);
}

TEST_F(SimulationTest, MadeUpDeliveries) {
    MakeMatch(20, true);
    std::set<int> scores;
    std::map<WicketType, int> kinds;
    // 2000 rounds are enough for each score and each kind of wicket to turn up, which the set
    // comparisons after the loop depend on.
    for (int i = 0; i < 2000; ++i) {
        scores.insert(manager->GetRandomScore());
        auto w = manager->GetFakeBallData(true);
        EXPECT_EQ(w->wicketInfo.batsmanID, manager->activeBatsmanID());
        EXPECT_EQ(w->bowlingInfo.bowlerId, manager->activeBowlerID());
        EXPECT_EQ(w->scoreInfo.playerScored, 0);
        ++kinds[w->wicketInfo.wicketType];
        // A catch names a fielder from the bowling side, ids 201 to 211. The other kinds leave the
        // catcher at -1.
        if (w->wicketInfo.wicketType == WicketType::Caught) {
            EXPECT_GE(w->wicketInfo.caughtByID, 201);
            EXPECT_LE(w->wicketInfo.caughtByID, 211);
        } else {
            EXPECT_EQ(w->wicketInfo.caughtByID, -1);
        }
    }
    EXPECT_EQ(scores, (std::set<int>{0, 1, 2, 3, 4, 6}));
    EXPECT_EQ(kinds.size(), 4u);
    EXPECT_GT(kinds[WicketType::Bowled], kinds[WicketType::LBW]);  // 0.4 against 0.2

    auto dot = manager->GetFakeBallData(false);
    EXPECT_EQ(dot->wicketInfo.wicketType, WicketType::None);
    EXPECT_EQ(dot->wicketInfo.batsmanID, -1);
    EXPECT_EQ(dot->ballType, BallType::Valid);
}

TEST_F(SimulationTest, PlanningHelpers) {
    struct Min {
        // The expected counts use strokes of 6, 4, 2 and 1. So 13 is 6+6+1, three strokes, while
        // 21 is 6+6+6+2+1, five, because a 3 takes two.
        int score, strokes;
    } mins[] = {{13, 3}, {0, 0}, {28, 5}, {21, 5}, {7, 2}, {10, 2}, {1, 1}};
    for (const auto& m : mins)
        EXPECT_EQ(SessionManager::MinimumBallsRequiredToScore(m.score), m.strokes) << m.score;
    MakeMatch(20, true);
    // The arguments are the balls left and the runs still wanted. One ball for 5 runs gives 5, one
    // ball for 13 stops at 6, and no runs wanted gives 0.
    EXPECT_EQ(manager->GetScoreOnBall(1, 5), 5);
    EXPECT_EQ(manager->GetScoreOnBall(0, 3), 2);
    EXPECT_EQ(manager->GetScoreOnBall(3, 0), 0);
    EXPECT_EQ(manager->GetScoreOnBall(1, 13), 6);
    for (int i = 0; i < 200; ++i) {
        int v = manager->GetScoreOnBall(10, 9);  // balls to spare: 0, 1 or one of 6, 4, 2, 1
        EXPECT_TRUE(v == 0 || v == 1 || v == 2 || v == 4 || v == 6) << v;
    }
}

TEST_F(SimulationTest, ChallengeStartsFromItsSituation) {
    // The replay draws random numbers, yet the situation it ends in must be the same for each
    // seed.
    for (uint32_t seed : {1u, 2u, 3u, 42u, 1234u}) {
        SCOPED_TRACE(seed);
        StartChallenge(Challenge(45, 2, 10, 7, 5), seed);
        ASSERT_TRUE(manager->isInitSessionsDone);
        EXPECT_TRUE(manager->isUserSelectedTeamBatting);
        auto batting = manager->_currentBattingTeamSession;
        // The two batsmen already out open the list, the challenge's own order 104, 103 follows,
        // and the rest of the team comes after them.
        EXPECT_EQ(batting->playerIDs,
                  (std::vector<int>{101, 102, 104, 103, 105, 106, 107, 108, 109, 110, 111}));
        EXPECT_EQ(batting->battingInfo->runsScored, 45);
        EXPECT_EQ(batting->wicketsFallen, 2);
        EXPECT_EQ(manager->GetNumberOfBallsBowled(), 30);
        // 28 runs shared 21 and 7 by star ratings 3 and 1; the 17 spare balls four each and
        // one more for the first.
        struct Planned {
            // The balls add up to 30. For 101 they are five strokes for 21 runs, one for the
            // wicket, four spare and the extra one, 11 in all. For 104 they are two strokes for 10
            // runs and four spare, 6 in all.
            int id, runs, balls;
            bool out;
        } plan[] = {
            {101, 21, 11, true}, {102, 7, 7, true}, {104, 10, 6, false}, {103, 7, 6, false}};
        for (const auto& p : plan) {
            EXPECT_EQ(Batting(p.id)->runsScored, p.runs) << p.id;
            EXPECT_EQ(Batting(p.id)->ballsFaced, p.balls) << p.id;
            EXPECT_EQ(Batting(p.id)->wicketInfo != nullptr, p.out) << p.id;
        }
        EXPECT_EQ(manager->activeBatsmanID(), 103);  // the challenge's own batsman faces
        EXPECT_EQ(manager->activeRunnerID(), 104);
        EXPECT_EQ(controller->playerOuts, 0);  // replayed without events
        EXPECT_EQ(controller->oversCompleted, 0);
    }
}

// The situation after the replay, the batsmen at the crease above all: with and without wickets
// down, odd and even runs, the challenge's batsman planned as the non-striker, no batting order.
TEST_F(SimulationTest, ChallengeCreaseAfterReplay) {
    struct Case {
        // The player and runner scores go by place in the order, not by playerId. In the second
        // case 104 comes first and gets 17, while 103 gets 13 although he is the challenge's
        // batsman and faces.
        int score, wickets, player, runner, overs, playerId;
        // Gaps in the order are filled from the team list: six down with no order brings in 107
        // and 108, and three down with just 104 adds 105.
        std::vector<int16_t> order;
        int striker, strikerRuns, nonStriker, nonStrikerRuns;
    } cases[] = {
        {120, 4, 20, 10, 19, 101, {101, 102}, 101, 20, 102, 10},
        {30, 0, 17, 13, 5, 103, {104, 103}, 103, 13, 104, 17},
        {61, 9, 7, 3, 10, 102, {101, 102}, 102, 3, 101, 7},
        {150, 6, 40, 12, 19, 108, {}, 108, 12, 107, 40},
        {77, 3, 21, 0, 12, 104, {104}, 104, 21, 105, 0},
    };
    for (const auto& c : cases) {
        for (uint32_t seed : {2u, 7u, 99u}) {
            SCOPED_TRACE(std::to_string(c.score) + "/" + std::to_string(c.wickets) + " seed " +
                         std::to_string(seed));
            auto challenge = Challenge(c.score, c.wickets, c.player, c.runner, c.overs);
            // Replaces the player and order that Challenge fills in by default. This must happen
            // before the start, which replays from them.
            challenge->PlayerId = static_cast<int16_t>(c.playerId);
            challenge->BattingOrder = c.order;
            StartChallenge(challenge, seed);
            auto batting = manager->_currentBattingTeamSession;
            ASSERT_TRUE(batting);
            EXPECT_EQ(batting->battingInfo->runsScored, c.score);
            EXPECT_EQ(batting->wicketsFallen, c.wickets);
            EXPECT_EQ(manager->GetNumberOfBallsBowled(), c.overs * 6);
            EXPECT_EQ(manager->activeBatsmanID(), c.striker);
            EXPECT_EQ(manager->activeRunnerID(), c.nonStriker);
            EXPECT_EQ(Batting(c.striker)->runsScored, c.strikerRuns);
            EXPECT_EQ(Batting(c.nonStriker)->runsScored, c.nonStrikerRuns);
            EXPECT_EQ(Batting(c.striker)->wicketInfo, nullptr);
            EXPECT_EQ(Batting(c.nonStriker)->wicketInfo, nullptr);
        }
    }
}

TEST_F(SimulationTest, ChallengeBeyondItsOvers) {
    // Two overs are 12 balls, at most 72 runs in sixes, so 200 cannot be reached. The replay is
    // then given up as a whole, leaving score and balls at 0.
    StartChallenge(Challenge(200, 2, 10, 7, 2), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Not enough balls to score"));
    EXPECT_EQ(manager->GetCurrentBattingTeamScore(), 0);
    EXPECT_EQ(manager->GetNumberOfBallsBowled(), 0);
}

}  // namespace
}  // namespace cricket::test
