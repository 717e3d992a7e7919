// The sessions controller: the queued events after each scored delivery in their order, the
// innings announcements and the screens' queries.
#include <gtest/gtest.h>

#include "TeamDataDouble.h"
#include "engine/log/Debug.h"
#include "engine/routine/Routine.h"
#include "game/core/EventUtils.h"
#include "game/events/InMatchEvents.h"
#include "game/events/UIEvents.h"
#include "game/match/innings/MatchResult.h"
#include "game/match/innings/SessionManager.h"
#include "game/match/innings/SessionsController.h"
#include "game/match/rules/BallData.h"

namespace cricket::flowtest {
namespace {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;
using namespace GameEvents::UI::InGame;

// Records what the controller publishes, in delivery order. EventSync only queues an event until
// Drain runs, while EventAsync reaches its listeners before it returns, which is why the queries
// below can be checked on the very next line.
class SessionsControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        // The bus is a singleton shared by all tests, so it is released before the double, the
        // controller and the journal register on it.
        EventManager::Instance().Release();
        teams = std::make_unique<TeamDataDouble>();
        controller.Initialize();
        Listen<PlayerOut>(this, [this](PlayerOut&) { journal.push_back("PlayerOut"); });
        Listen<OverCompletedEvent>(this,
                                   [this](OverCompletedEvent&) { journal.push_back("Over"); });
        Listen<MatchDataAfterBallCompleteEvent>(this, [this](MatchDataAfterBallCompleteEvent& e) {
            journal.push_back("MatchData");
            // Keeps the address, not a copy. A check made after later balls therefore sees the
            // newest values, because the controller reuses one event object.
            lastData = &e;
        });
        Listen<InGameEvents::OnTeamSessionComplete>(
            this,
            [this](InGameEvents::OnTeamSessionComplete&) { journal.push_back("SessionComplete"); });
        Listen<MatchCompletedEvent>(this, [this](MatchCompletedEvent& e) {
            journal.push_back("MatchCompleted");
            result = std::dynamic_pointer_cast<CricketMatchCompleted>(e.matchCompletedData);
        });
        // The checks inside run for every innings that any test here starts: a keeper must be
        // named and the fielding side must be complete.
        Listen<OnTeamSessionStartedEvent>(this, [this](OnTeamSessionStartedEvent& e) {
            journal.push_back(e.isUserTeamBatting ? "Started:user" : "Started:opponent");
            EXPECT_TRUE(e.keeperPlayerData);
            EXPECT_EQ(e.fieldersPlayerData.size(), 11u);
        });
    }
    void TearDown() override {
        controller.Release();
        EventManager::Instance().Release();
        engine::RoutineScheduler::Instance().Clear();
    }
    void Drain() { EventManager::Instance().Update(); }
    // The first drain delivers the reset and the second covers events queued while it was handled.
    // A failed ASSERT here leaves only this helper, not the calling test.
    void Reset(SessionControllerReset e) {
        EventSync(std::move(e));
        Drain();
        Drain();
        controller.Update();
        ASSERT_TRUE(controller.sessionManager());
        ASSERT_TRUE(controller.sessionManager()->isInitSessionsDone);
    }
    // Scores one ball between the currently active bowler and batsman, so Reset must have created
    // the session manager first. The journal is cleared after queueing and before draining, so it
    // ends up holding this ball's events alone.
    void Play(int runs, WicketType w = WicketType::None) {
        auto* m = controller.sessionManager();
        auto ball = std::make_shared<BallData>();
        ball->Reset();
        ball->SetBallData(m->activeBowlerID(), BallType::Valid, false);
        ball->SetBattingData(m->activeBatsmanID(), engine::Vector3(0.0f), engine::Vector3(0.0f),
                             0.0f);
        ball->SetScoreInfo(runs, 0, ByesType::None);
        ball->SetWicketsInfo(w, -1, -1);
        // The ball is queued ahead of the request to process it, so the controller has the data
        // when the request arrives.
        EventSync(std::make_shared<BallCompleted>(ball));
        EventSync(ProcessBallDataEvent());
        journal.clear();
        Drain();
    }

    std::unique_ptr<TeamDataDouble> teams;
    SessionsController controller;
    std::vector<std::string> journal;
    MatchDataAfterBallCompleteEvent* lastData = nullptr;
    std::shared_ptr<CricketMatchCompleted> result;
};

TEST_F(SessionsControllerTest, FirstGamePlayEntryStartsTheUsersInningsOnce) {
    Reset(SessionControllerReset(1, 2, 2, false));
    EventSync(GamePlayStateEnter());
    journal.clear();
    Drain();
    EXPECT_EQ(journal, (std::vector<std::string>{"Started:user"}));
    EventSync(GamePlayStateEnter());
    journal.clear();
    Drain();
    EXPECT_TRUE(journal.empty()) << "a second GamePlay entry announces nothing";
}

TEST_F(SessionsControllerTest, EventsAfterAScoredBallComeInTheirOrder) {
    Reset(SessionControllerReset(1, 2, 1, false));
    EventAsync(SetBattingTeam(true));
    Drain();
    struct Step {
        int runs;
        WicketType wicket;
        std::vector<std::string> expected;
    };
    // Six valid balls make the single over: 1 + 0 + 0 + 2 + 4 + 0 = 7 runs, with three wickets.
    // Only the sixth ball completes the over, and with it the innings.
    const std::vector<Step> innings = {
        {1, WicketType::None, {"MatchData"}},
        {0, WicketType::Bowled, {"PlayerOut", "MatchData"}},
        {0, WicketType::Caught, {"PlayerOut", "MatchData"}},
        {2, WicketType::None, {"MatchData"}},
        {4, WicketType::None, {"MatchData"}},
        {0, WicketType::Stumped, {"PlayerOut", "Over", "MatchData", "SessionComplete"}},
    };
    for (size_t i = 0; i < innings.size(); ++i) {
        SCOPED_TRACE(i);
        Play(innings[i].runs, innings[i].wicket);
        EXPECT_EQ(journal, innings[i].expected);
    }
    ASSERT_TRUE(lastData && lastData->matchData);
    EXPECT_EQ(lastData->matchData->battingTeamScore, 7);
    EXPECT_EQ(lastData->matchData->battingTeamWicketsFallenCount, 3);
    EXPECT_FLOAT_EQ(lastData->matchData->oversBowled, 1.0f);
    EXPECT_FLOAT_EQ(lastData->matchData->totalOvers, 1.0f);
    EXPECT_FALSE(lastData->matchData->targetScoreInfo)
        << "published before the innings end is checked";

    EventAsync(StartNextSessionInSessionManager());
    journal.clear();
    Drain();
    EXPECT_EQ(journal, (std::vector<std::string>{"Started:opponent"}));
    Play(1);
    ASSERT_TRUE(lastData->matchData->targetScoreInfo);
    // One more than the first side's 7.
    EXPECT_EQ(lastData->matchData->targetScoreInfo->targetScore, 8);
    // With the ball above, this makes five balls. The next one is the sixth and ends the chase on
    // 6, short of 8, so over, innings and match all finish on it.
    for (int i = 0; i < 4; ++i) Play(1);
    Play(1);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Over", "MatchData", "SessionComplete", "MatchCompleted"}));
}

TEST_F(SessionsControllerTest, TheResultStatesItsMargin) {
    struct Case {
        std::vector<int> chase;  // runs of each ball after the first side's 7/3 in one over
        // Against 7, a chase of 6 loses by 7 - 6 = 1 run and a chase of 7 ties. 4 + 0 + 4 = 8 wins
        // after three of six balls, leaving 3 to spare; reaching 8 on the last ball drops that
        // clause. No chasing wicket falls, hence 10 wickets.
        const char* text;
    } cases[] = {
        {{1, 1, 1, 1, 1, 1}, "Harbour Gulls won by 1 run"},
        {{1, 1, 1, 1, 1, 2}, "match tied"},
        {{4, 0, 4}, "Northgate Owls won by 10 wickets with 3 balls to spare"},
        {{1, 1, 1, 1, 1, 3}, "Northgate Owls won by 10 wickets"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The framework runs these once per test, so each case calls them itself to get a new
        // double, newly registered listeners and a newly initialised controller.
        TearDown();
        SetUp();
        Reset(SessionControllerReset(1, 2, 1, false));
        EventAsync(SetBattingTeam(true));
        Drain();
        // Every scoreless ball is also a wicket, which gives the 7/3.
        for (int r : {1, 0, 0, 2, 4, 0}) Play(r, r == 0 ? WicketType::Bowled : WicketType::None);
        EventAsync(StartNextSessionInSessionManager());
        Drain();
        // SetUp does not clear this, so without the reset a chase that never finished could pass
        // on the previous case's result.
        result.reset();
        for (int r : c.chase) Play(r);
        ASSERT_TRUE(result);
        EXPECT_EQ(MatchResultText(*result), c.text);
    }
}

TEST_F(SessionsControllerTest, ChosenPlayersRepublishTheSameMatchData) {
    Reset(SessionControllerReset(1, 2, 2, false));
    EventAsync(SetBattingTeam(true));
    Play(1);
    auto* first = lastData;
    // 210 is the tenth player of the second side (201 + 9), which is bowling because the user's
    // side bats.
    EventSync(SetBowlerIDEvent(210));
    journal.clear();
    Drain();
    EXPECT_EQ(journal, (std::vector<std::string>{"MatchData"}));
    EXPECT_EQ(lastData, first) << "one event object for every update";
    EXPECT_EQ(controller.sessionManager()->activeBowlerID(), 210);
}

TEST_F(SessionsControllerTest, ScreenQueriesGetTheInningsViews) {
    std::shared_ptr<TeamSessionInfo> a, b;
    BowlerSelectionScreenEvent none([&](auto x, auto y) { a = x, b = y; });
    // Before any Reset there is no session manager, so the callback must not fill in either side.
    EventAsync(none);
    EXPECT_FALSE(a || b) << "no answer without an engine";
    Reset(SessionControllerReset(1, 2, 2, false));
    EventAsync(SetBattingTeam(false));
    auto* m = controller.sessionManager();
    // The two screens get the same pair in opposite order: bowling side first here, batting side
    // first for the completed innings.
    EventAsync(BowlerSelectionScreenEvent([&](auto x, auto y) { a = x, b = y; }));
    EXPECT_EQ(a, m->GetBowlingTeamInfo());
    EXPECT_EQ(b, m->GetBattingTeamInfo());
    EventAsync(SessionCompletedScreenEvent([&](auto x, auto y) { a = x, b = y; }));
    EXPECT_EQ(a, m->GetBattingTeamInfo());
    EXPECT_EQ(b, m->GetBowlingTeamInfo());
    // Starts non-null so that the null answer expected below can be told apart from a callback
    // that never ran.
    std::shared_ptr<BatsmanInfo> last = std::make_shared<BatsmanInfo>();
    EventAsync(GetLastBatsmanGotOutInfoEvent([&](auto info, auto data) {
        last = info;
        EXPECT_TRUE(data);
    }));
    EXPECT_FALSE(last) << "nobody out yet";
}

TEST_F(SessionsControllerTest, SavedMatchResumesWithItsOwnOversUnlessOverridden) {
    Reset(SessionControllerReset(1, 2, 3, false));
    EventAsync(SetBattingTeam(true));
    Play(4);
    std::string saved;
    EventAsync(SaveSessionManagerGameState([&](const std::string& s) { saved = s; }));
    ASSERT_FALSE(saved.empty());
    // -1 keeps the 3 overs stored in the save, while 5 replaces them. The score of 4 has to
    // survive both ways.
    for (int override : {-1, 5}) {
        SCOPED_TRACE(override);
        Reset(SessionControllerReset(saved, override));
        EXPECT_EQ(controller.sessionManager()->numberOfOversInMatch, override == -1 ? 3 : 5);
        EXPECT_EQ(controller.sessionManager()->GetCurrentBattingTeamScore(), 4);
    }
}

}  // namespace
}  // namespace cricket::flowtest
