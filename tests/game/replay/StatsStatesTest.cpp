// The hawk-eye and wagon-wheel views: which stored balls fly again, in which views, and when
// the state ends.
#include <gtest/gtest.h>

#include "game/match/innings/TeamSession.h"
#include "game/match/innings/TeamSessionInfo.h"
#include "game/match/states/HawkeyeGameState.h"
#include "game/match/states/WagonWheelGameState.h"
#include "tests/game/replay/ReplayFixture.h"

namespace cricket::flowtest {
namespace {

// The fixture plays the rest of the match: it answers the states' requests for stored balls from
// its own fields and records the launch and destroy events they send. No ball flies here, so a
// ball's arrival is imitated by calling the trigger by hand. Tests fill the fields before
// StartState(), then step time and compare the counts.
class StatsStatesTest : public ReplayFixture {
protected:
    void SetUp() override {
        // The base comes first because it resets the game state, which would otherwise happen
        // after the listeners below were added.
        ReplayFixture::SetUp();
        Listen<Ball::StatsStateInitFakeBowlingBall>(
            [this](Ball::StatsStateInitFakeBowlingBall&) { ++launched; });
        Listen<Ball::StatsStateInitFakeBatsmanBall>([this](Ball::StatsStateInitFakeBatsmanBall& e) {
            if (e.batsmanBallData) shotRuns.push_back(e.batsmanBallData->ScoringData.playerScored);
        });
        Listen<Ball::StatsStateDestroyFakeBalls>(
            [this](Ball::StatsStateDestroyFakeBalls&) { ++destroyed; });
        Listen<Ball::GetAllBallsDataInPreviousOver>([this](Ball::GetAllBallsDataInPreviousOver& e) {
            // A null list and an empty one are separate cases for the state, so the flag chooses
            // null while `over` can be resized to nothing.
            if (e.callback) e.callback(overMissing ? nullptr : &over);
        });
        Listen<Ball::GetLastCelebratedBatsmanBallDataEvent>(
            [this](Ball::GetLastCelebratedBatsmanBallDataEvent& e) {
                if (e.callback) e.callback(nullptr, &batsmanBalls);
            });
        Listen<Ball::GetBattingTeamAllBatsmanBallDataEvent>(
            [this](Ball::GetBattingTeamAllBatsmanBallDataEvent& e) {
                // Stays null unless a test builds an innings.
                if (e.callback) e.callback(team);
            });
    }

    // The state under test sits in "S", and its one way out leads to "Done", so being in "Done"
    // means that the state ended itself.
    void StartState(const json& behaviour) {
        Start(Machine(json::array({State("Start", nullptr, "S"), State("S", behaviour, "Done"),
                                   State("Done", Behaviour("GameState", "UI"), "")})),
              Staging());
    }
    // Valid after StartState(), which creates the machine and its behaviours.
    HawkeyeGameState* Hawkeye() { return animator->GetBehaviours<HawkeyeGameState>().front(); }

    // Whether the bat touched the ball shows in the stored start position, not in the runs.
    // Shot(0, true) is a dot ball that was hit and flies again, while Shot(0, false) is skipped.
    static BatsmanBallData Shot(int runs, bool hit) {
        BatsmanBallData b;
        b.ScoringData.playerScored = static_cast<int16_t>(runs);
        if (hit) b.BatHitBallInfo.initialPosition = engine::Vector3(0, 1, 9);
        return b;
    }
    // The two flags say for which celebration the view is shown. The keys are spelled exactly as
    // the state reads them, "timeIntervelEachBall" included.
    static json View(const char* sub, bool batsman, bool team, float interval = 0.5f,
                     float wait = 1.0f) {
        return {{"subState", sub},
                {"timeIntervelEachBall", interval},
                {"waitTimeAfterBallsCompleted", wait},
                {"StatsTypeSelection",
                 {{"BatsmanCelebration", batsman}, {"BattingTeamScoreCelebration", team}}}};
    }

    int launched = 0, destroyed = 0;
    std::vector<int> shotRuns;
    // Six default deliveries; the tests count launches and do not look at the contents.
    std::vector<MiniBallData> over = std::vector<MiniBallData>(6);
    bool overMissing = false;
    std::vector<BatsmanBallData> batsmanBalls;
    std::shared_ptr<TeamSessionInfo> team;
};

TEST_F(StatsStatesTest, HawkeyeFliesTheOverOneByOneThenTogether) {
    StartState(Behaviour("HawkeyeGameState", "Hawkeye"));
    EventAsync(StumpIntializedEvent({{0, 0.35f, 10}, {0.2f, 0.7f, 0.1f}}, {}, {}));
    Ticks(3);
    ASSERT_TRUE(In("S"));
    auto* plane = engine::GameObject::Find("wicketPlane");
    ASSERT_TRUE(plane);
    // The plane stands 0.6 behind the stumps, whose centre was announced at z = 10.
    EXPECT_EQ(plane->transform()->position(), engine::Vector3(0, 0.25f, 10.6f));
    // The first ball goes on entry, without waiting for a trigger.
    EXPECT_EQ(launched, 1);
    auto* h = Hawkeye();
    // Balls 2 to 5 by reaching the plane, ball 6 after ball 5 times out.
    for (int i = 0; i < 4; ++i) h->onTriggerEnterUtil(nullptr);
    EXPECT_EQ(launched, 5);
    // 61 ticks are 3.05 s, just past the 3 s after which a ball that has not reached the plane is
    // given up.
    Ticks(61);  // 3 s
    EXPECT_EQ(launched, 6);
    EXPECT_EQ(destroyed, 0);
    // The last single ball arrives: the old copies are cleared, then the over is launched again
    // together, so 6 + 6 = 12.
    h->onTriggerEnterUtil(nullptr);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(launched, 12) << "all six at once";
    // Five arrivals out of six must not end the state; the sixth does. The tick after it lets the
    // machine make the transition.
    for (int i = 0; i < 5; ++i) h->onTriggerEnterUtil(nullptr);
    EXPECT_TRUE(In("S"));
    h->onTriggerEnterUtil(nullptr);
    Tick();
    EXPECT_TRUE(In("Done"));
    EXPECT_GE(destroyed, 2);
    EXPECT_FALSE(plane->activeSelf());
}

TEST_F(StatsStatesTest, HawkeyeEndsAtOnceWhenOffOrWithoutBalls) {
    struct Case {
        json fields;
        bool missing;
        size_t balls;
        const char* line;
    };
    // Each case ends in the same state, so the log line is what tells the reasons apart.
    const std::vector<Case> cases = {
        {{{"userBatting", false}}, false, 6, "userBatting boolen is off"},
        {{{"userBowling", false}}, false, 6, "userBowling boolen is off"},
        {json::object(), false, 0, "Received empty balls list !! Ending this state !!"},
        {json::object(), true, 6, "Received empty balls list !! Ending this state !!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Run by hand to give each case a fresh machine. The calls stay paired, as GoogleTest has
        // already run SetUp and will run TearDown after the last case.
        TearDown();
        SetUp();
        // SetUp does not restore these fields, so both are set for every case, after SetUp and
        // before the state asks for them.
        over.resize(c.balls);
        overMissing = c.missing;
        StartState(Behaviour("HawkeyeGameState", "Hawkeye", c.fields));
        Ticks(3);
        EXPECT_TRUE(In("Done"));
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_EQ(launched, 0);
    }
}

TEST_F(StatsStatesTest, WagonWheelViewsFollowTheCelebration) {
    batsmanBalls = {Shot(4, true), Shot(0, false), Shot(1, true), Shot(0, true), Shot(6, true)};
    // The middle view belongs to the team's celebration alone and must be passed over, since only
    // the batsman's flag is set below.
    const json views = json::array({View("EachBall", true, false), View("AllBalls", false, true),
                                    View("AllBalls", true, true)});
    StartState(Behaviour("WagonWheelGameState", "WagonWheel", {{"subStatesInfo", views}}));
    // Set before the first tick, so the flag is there when the state is entered and picks its
    // views.
    host->SetHKBatsmanCelebration(true);
    Ticks(2);
    ASSERT_TRUE(In("S"));
    // The first shot flies at once, and the interval counts from there.
    EXPECT_EQ(shotRuns, (std::vector<int>{4}));
    Ticks(11);  // 0.5 s apart; the dot ball without a hit is skipped
    EXPECT_EQ(shotRuns, (std::vector<int>{4, 1}));
    // 1.1 s holds two more intervals. The 0 in the list is the dot ball that was hit.
    Ticks(22);
    EXPECT_EQ(shotRuns, (std::vector<int>{4, 1, 0, 6}));
    // 1 s after the last shot the team-only view is skipped and the last view shows every
    // shot at once.
    Ticks(25);
    // Four shots one by one plus the same four together.
    EXPECT_EQ(shotRuns.size(), 8u);
    EXPECT_TRUE(In("S")) << "the all-balls view waits its time after launching";
    Ticks(25);
    EXPECT_TRUE(In("Done"));
}

TEST_F(StatsStatesTest, WagonWheelOfALongInningsFliesEveryShotWithinItsLongestTime) {
    // 41 shots 0.5 s apart would take 20 s: they come 0.25 s apart to fit in 10 s.
    batsmanBalls.assign(41, Shot(1, true));
    json each = View("EachBall", true, false, 0.5f, 1.0f);
    // View() leaves this field out, so the other tests run with the plain interval.
    each["longestTimeEachBall"] = 10.0f;
    StartState(
        Behaviour("WagonWheelGameState", "WagonWheel", {{"subStatesInfo", json::array({each})}}));
    host->SetHKBatsmanCelebration(true);
    Ticks(2);
    ASSERT_TRUE(In("S"));
    Ticks(100);  // 5 s
    // Shots at 0.25 s apart give 20 in 5 s plus the one on entry, 21, with two either way for
    // frame timing. At the plain 0.5 s there would be 11.
    EXPECT_GE(shotRuns.size(), 19u);
    EXPECT_LE(shotRuns.size(), 23u);
    Ticks(110);  // 10.5 s
    // 41 shots have 40 gaps, so the last flies at 40 x 0.25 = 10 s. The 1 s wait then runs to 11
    // s, and at 10.5 s the state is still there.
    EXPECT_EQ(shotRuns.size(), 41u);
    EXPECT_TRUE(In("S")) << "the view waits its time after the last shot";
    Ticks(30);
    EXPECT_TRUE(In("Done"));
}

TEST_F(StatsStatesTest, WagonWheelEndsWithoutShotsOrCelebration) {
    struct Case {
        const char* name;
        std::vector<BatsmanBallData> balls;
        bool celebration;
    };
    const std::vector<Case> cases = {
        {"dot balls only", {Shot(0, false), Shot(0, false)}, true},
        {"no balls", {}, true},
        {"no celebration flag", {Shot(4, true)}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        batsmanBalls = c.balls;
        // Both views accept either celebration, so an early end can come only from the balls or
        // the missing flag, not from the choice of views.
        const json views =
            json::array({View("EachBall", true, true), View("AllBalls", true, true)});
        StartState(Behaviour("WagonWheelGameState", "WagonWheel", {{"subStatesInfo", views}}));
        host->SetHKBatsmanCelebration(c.celebration);
        Ticks(3);
        EXPECT_TRUE(In("Done"));
        // SetUp does not clear the list, so this holds for every case up to this one.
        EXPECT_TRUE(shotRuns.empty());
    }
}

TEST_F(StatsStatesTest, WagonWheelOfAnInningsDrawsOneLinePerScoringShot) {
    // A recorded innings of two batsmen: ten balls, six of them scoring shots.
    auto session = std::make_shared<Sessions::TeamSession>(
        nullptr, 0, "Northgate", "NGT", std::vector<int>{7, 8}, nullptr, nullptr);
    auto first = std::make_shared<Sessions::PlayerSession>(nullptr, 7);
    first->batsmanBallDataList =
        std::make_shared<std::vector<BatsmanBallData>>(std::vector<BatsmanBallData>{
            Shot(1, true), Shot(0, false), Shot(4, true), Shot(0, false), Shot(2, true)});
    auto second = std::make_shared<Sessions::PlayerSession>(nullptr, 8);
    second->batsmanBallDataList =
        std::make_shared<std::vector<BatsmanBallData>>(std::vector<BatsmanBallData>{
            Shot(6, true), Shot(0, false), Shot(1, true), Shot(0, false), Shot(3, true)});
    session->playerSessions = {first, second};
    // Built before StartState(), because the listener hands over whatever `team` holds when the
    // state asks.
    team = std::make_shared<TeamSessionInfo>(session, nullptr);
    const json views = json::array({View("AllBalls", false, true, 0.5f, 2.0f)});
    StartState(Behaviour("WagonWheelGameState", "WagonWheel", {{"subStatesInfo", views}}));
    host->SetHKBattingTeamScoreCelebration(true);
    Ticks(3);
    // The batsmen come in session order and each one's shots in the order played: 1, 4, 2 and then
    // 6, 1, 3. The four balls without a hit are left out.
    EXPECT_EQ(shotRuns, (std::vector<int>{1, 4, 2, 6, 1, 3}));
    EXPECT_TRUE(In("S"));
    // 2.25 s, past the view's 2 s wait. The count afterwards shows that nothing more was launched
    // while it waited.
    Ticks(45);
    EXPECT_TRUE(In("Done"));
    EXPECT_EQ(shotRuns.size(), 6u);
}

}  // namespace
}  // namespace cricket::flowtest
