// The live view of a team innings and its sorted lists.
#include "InningsFixture.h"

namespace cricket::test {
namespace {

// Reads a team innings through the info views that the manager hands out, while the session
// beneath them changes. Each test starts a match with MakeMatch and takes a view, then either
// plays balls or writes figures straight into the player records. The view is not refreshed in
// between, so every later check shows whether it follows the session. The sorted lists are also
// checked for their order and length, and the batsman list for players who have no batting record
// yet.
class TeamSessionInfoTest : public InningsFixture {};

TEST_F(TeamSessionInfoTest, FollowsTheInningsWithoutRefresh) {
    MakeMatch(20, true);
    auto view = manager->GetBattingTeamInfo();
    auto striker = view->activeBatsmanInfo();
    ASSERT_NE(striker, nullptr);
    EXPECT_EQ(striker->playerID, 101);
    PlayAll({Runs(4), Runs(2), Out(WicketType::Bowled)});
    EXPECT_EQ(view->totalRunsScored(), 6);
    EXPECT_EQ(view->totalWicketsFallen(), 1);
    // The wicket falls after 4 + 2 runs, so the entry holds the team total at that moment, 6.
    EXPECT_EQ(view->fallOfWickets(), (std::vector<int16_t>{6}));
    // 102 is already in as the runner, so the player who replaces 101 is 103.
    EXPECT_EQ(view->activeBatsmanInfo()->playerID, 103);
    EXPECT_EQ(striker->battingInfo->runsScored, 6);  // the entry handed out earlier is live too
    EXPECT_NE(striker->battingInfo->wicketInfo, nullptr);
    EXPECT_EQ(view->isSessionEnded(), 0);
    EXPECT_EQ(manager->GetBowlingTeamInfo()->activeBowlerInfo()->bowlingInfo->runsGiven, 6);
}

TEST_F(TeamSessionInfoTest, BowlerListGrowsWithTheBowlingOrder) {
    MakeMatch(20, true);
    auto view = manager->GetBowlingTeamInfo();
    EXPECT_EQ(view->allBowlersInfo().size(), 5u);
    // The address is kept to show later that the list grew in place: a caller holding the
    // reference sees the sixth bowler too.
    const auto* first = &view->allBowlersInfo();
    EXPECT_EQ(manager->_currentBowlingTeamSession->AddExtraBowler(), 203);
    EXPECT_EQ(view->allBowlersInfo().size(), 6u);
    EXPECT_EQ(view->allBowlersInfo().back()->playerID, 203);
    EXPECT_EQ(first, &view->allBowlersInfo());
    EXPECT_TRUE(manager->GetBattingTeamInfo()->allBowlersInfo().empty());
}

TEST_F(TeamSessionInfoTest, TopOrders) {
    MakeMatch(20, true);
    auto bat = manager->GetBattingTeamInfo();
    struct Fig {
        int id, runs, balls;
    } figs[] = {{101, 40, 50}, {102, 12, 20}, {103, 55, 60}, {104, 40, 40}};
    // The figures are written straight into the records, so the order depends on these numbers
    // alone and not on strike changes.
    for (const auto& f : figs) {
        auto b = manager->_currentBattingTeamSession->GetPlayerSession(f.id)->battingInfo;
        b->runsScored = static_cast<int16_t>(f.runs);
        b->ballsFaced = static_cast<int16_t>(f.balls);
    }
    auto top = bat->allBatsmansInfoTopOrder(3, true);
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(top[0]->playerID, 103);
    EXPECT_EQ(top[1]->playerID, 104);  // 40 at a strike rate of 100
    EXPECT_EQ(top[2]->playerID, 101);  // 40 at 80
    // Asking for more players than the side has gives all eleven.
    EXPECT_EQ(bat->allBatsmansInfoTopOrder(20, true).size(), 11u);
    auto low = bat->allBatsmansInfoTopOrder(1, false);
    // Seven batsmen are still on 0, so only the runs are checked and not which of them comes
    // first.
    EXPECT_EQ(low[0]->battingInfo->runsScored, 0);

    auto bowl = manager->GetBowlingTeamInfo();
    auto set = [&](int id, int wickets, int runs, int overs) {
        auto b = manager->_currentBowlingTeamSession->GetPlayerSession(id)->bowlingInfo;
        b->_wicketsTaken = static_cast<uint8_t>(wickets);
        b->runsGiven = static_cast<int16_t>(runs);
        b->oversBowled = static_cast<uint8_t>(overs);
    };
    set(208, 2, 20, 4);
    set(209, 2, 30, 4);
    set(210, 1, 10, 4);
    // 210 gave away the fewest runs but has one wicket, so wickets are compared first and the
    // limit of two leaves it out.
    auto best = bowl->allBowlersInfoTopOrder(2, true);
    ASSERT_EQ(best.size(), 2u);
    EXPECT_EQ(best[0]->playerID, 209);  // equal wickets: the higher whole-number economy first
    EXPECT_EQ(best[1]->playerID, 208);
}

TEST_F(TeamSessionInfoTest, BatsmanListFollowsRecordsReplacedBetweenInnings) {
    MakeMatch(2, true);
    auto second = manager->sessionsInfo[1];
    // Asked while the side bowls: its players have no batting records yet.
    ASSERT_EQ(second->allBatsmansInfo().size(), 11u);
    EXPECT_EQ(second->allBatsmansInfo()[0]->battingInfo, nullptr);
    // Twelve balls are the whole two-over innings, so the side that was bowling now bats.
    PlayAll(std::vector<Ball>(12, Runs(1)));
    ASSERT_EQ(controller->sessionsCompleted, 1);
    ASSERT_EQ(manager->GetBattingTeamInfo(), second);
    PlayAll({Runs(4), Runs(6)});
    auto opener = second->getBatsmanInfo(201);
    ASSERT_NE(opener, nullptr);
    // The list was already read while this record was null, so an entry kept unchanged from then
    // would fail here.
    ASSERT_NE(opener->battingInfo, nullptr);
    EXPECT_EQ(opener->battingInfo->runsScored, 10);
    EXPECT_EQ(second->activeBatsmanInfo()->battingInfo->ballsFaced, 2);
    for (const auto& e : second->allBatsmansInfo())
        EXPECT_NE(e->battingInfo, nullptr) << e->playerID;
    // The side that batted first keeps its batsmen's figures while it bowls.
    EXPECT_EQ(manager->sessionsInfo[0]->getBatsmanInfo(101)->battingInfo->runsScored, 6);
    // Each single changes the ends, so 101 and 102 face six balls each: 6 + 6 = 12.
    EXPECT_EQ(manager->sessionsInfo[0]->totalRunsScored(), 12);
}

}  // namespace
}  // namespace cricket::test
