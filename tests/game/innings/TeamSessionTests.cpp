// One side's scoring of deliveries: extras, wickets, the next batsman and the next bowler.
#include "InningsFixture.h"
#include "game/match/innings/TeamSessionInfo.h"

namespace cricket::test {
namespace {

using Sessions::TeamSession;

// Plays deliveries through the fixture and checks what both sides' sessions record for them. One
// ball changes the batting side's totals, the striker's record, the bowler's record and the
// bowling side's totals, and the tests compare these with each other. Wickets and completed overs
// also move the active ids on, so many expectations depend on the exact sequence of balls played
// before them. The bowler selection is tested both through whole overs and by direct calls.
class TeamSessionTest : public InningsFixture {
protected:
    // Both helpers ask the manager on each call, so after a change of innings they return the
    // other side. Tests that follow one side to the end of its innings keep the pointer in a local
    // variable instead.
    std::shared_ptr<TeamSession> bat() { return manager->_currentBattingTeamSession; }
    std::shared_ptr<TeamSession> bowl() { return manager->_currentBowlingTeamSession; }
    std::shared_ptr<Sessions::PlayerSession> player(const std::shared_ptr<TeamSession>& t, int id) {
        return t->GetPlayerSession(id);
    }
    // Copies the bowling order as plain ids, so a test can compare the whole sequence in one
    // check.
    std::vector<int> order(const std::shared_ptr<TeamSession>& t) {
        std::vector<int> ids;
        for (const auto& p : t->bowlersOrderByWeight) ids.push_back(p->playerID);
        return ids;
    }
};

TEST_F(TeamSessionTest, BowlingOrderExtraBowlersAndKeeper) {
    MakeMatch(20, true);
    EXPECT_EQ(order(bowl()), (std::vector<int>{208, 209, 210, 201, 202}));
    EXPECT_EQ(bowl()->activeBowlerID, 208);
    EXPECT_EQ(bowl()->activeKeeperID, 211);  // no keeper: the last batsman in team order
    EXPECT_TRUE(order(bat()).empty());
    EXPECT_EQ(bat()->activeBatsmanID, 101);
    EXPECT_EQ(bat()->runnerBatsmanID, 102);

    // This swaps the sides: team 1 now bowls, with its own order and keeper.
    manager->setBattingTeam(false);
    EXPECT_EQ(order(bowl()), (std::vector<int>{110, 108, 111, 106, 109}));
    EXPECT_EQ(bowl()->activeKeeperID, 105);
    log.Clear();
    // An id from outside the team is reported in the log and leaves the current keeper in place.
    manager->setActiveKeeperID(999);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Bowling team doesn't contain given Keeper ID : 999"));
    EXPECT_EQ(bowl()->activeKeeperID, 105);
}

TEST_F(TeamSessionTest, StrikerOutBringsNextBatsmanAndTenthWicketEnds) {
    MakeMatch(20, true);
    auto side = bat();
    // 101, 103 and 104 are out in turn, which brings in 105. The two is an even number of runs, so
    // 105 keeps the strike for the last ball of the over.
    PlayAll({Runs(4), Out(WicketType::Bowled), Out(WicketType::Bowled), Out(WicketType::Bowled),
             Runs(2)});
    EXPECT_EQ(controller->playerOuts, 3);
    EXPECT_EQ(side->activeBatsmanID, 105);
    Play(Out(WicketType::Caught, -1,
             205));  // the over's last ball: the newcomer goes to the other end
    EXPECT_EQ(side->wicketsFallen, 4);
    // Three wickets fall at 4, and the fourth after the two runs, at 4 + 2 = 6.
    EXPECT_EQ(side->fallOfWickets, (std::vector<int16_t>{4, 4, 4, 6}));
    EXPECT_EQ(side->runnerBatsmanID, 106);
    EXPECT_EQ(side->activeBatsmanID, 102);
    EXPECT_EQ(controller->playerOuts, 4);
    EXPECT_EQ(manager->lastBatsmanGotOutID, 105);
    EXPECT_EQ(manager->lastBatsmanEnteredToCreaseID, 106);
    auto out = player(side, 105)->battingInfo->wicketInfo;
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->wicketType, WicketType::Caught);
    EXPECT_EQ(out->fielderName, "Pimlar Roskeen");
    EXPECT_EQ(out->bowlerName, "Svarn Uldrick");

    Play(Runs(2));
    // The two and these five wickets fill the second over and take the count from 4 to 9, so the
    // last pair is in.
    for (int i = 0; i < 5; ++i) Play(Out(WicketType::LBW));
    EXPECT_EQ(side->wicketsFallen, 9);
    // The ids are kept because nobody is left to come in after the next wicket, and both must then
    // stay as they are.
    int striker = side->activeBatsmanID, runner = side->runnerBatsmanID;
    Play(Out(WicketType::Bowled));
    EXPECT_EQ(side->wicketsFallen, 10);
    EXPECT_EQ(controller->playerOuts, 9);  // no PlayerOut for the tenth wicket
    EXPECT_EQ(side->activeBatsmanID, striker);
    EXPECT_EQ(side->runnerBatsmanID, runner);
    EXPECT_EQ(controller->sessionsCompleted, 1);
    EXPECT_TRUE(log.Contains("Session Complete : WicketsCompleted"));
}

TEST_F(TeamSessionTest, RunOutOfTheRunnerCreditsTheTeamOnly) {
    MakeMatch(20, true);
    Play(Out(WicketType::Bowled));  // 101 out: the bowler's first wicket
    auto bowler = player(bowl(), 208)->bowlingInfo;
    EXPECT_EQ(bowler->_wicketsTaken, 1);
    EXPECT_EQ(bowler->wicketsOnHatTrick, 1);
    // The second argument names who is out. 102 is the runner, so 104 comes in at that end and 103
    // keeps the strike.
    Play(Out(WicketType::Runout, 102));
    EXPECT_EQ(bat()->runnerBatsmanID, 104);
    EXPECT_EQ(bat()->activeBatsmanID, 103);
    EXPECT_EQ(bowler->_wicketsTaken, 1);
    // A run out gives the bowler no wicket and also ends his run of consecutive wickets, while the
    // team's count below still rises to 2.
    EXPECT_EQ(bowler->wicketsOnHatTrick, 0);
    EXPECT_EQ(bowl()->bowlingInfo->_wicketsTaken, 2);
    EXPECT_TRUE(log.Contains("Runner OUT"));
}

TEST_F(TeamSessionTest, HatTricks) {
    struct Case {
        std::vector<Ball> balls;
        // Only three wickets in a row credited to the bowler count. A wide or a dot ball between
        // them breaks the run, and a run out as the third does not complete it. The last row has
        // three wickets in all but only two in a row.
        int hattricks;
    } cases[] = {
        {{Out(WicketType::Bowled), Out(WicketType::Caught, -1, 204), Out(WicketType::LBW)}, 1},
        {{Out(WicketType::Bowled), Out(WicketType::Bowled), Wide(), Out(WicketType::Bowled)}, 0},
        {{Out(WicketType::Bowled), Out(WicketType::Bowled), Out(WicketType::Runout)}, 0},
        {{Out(WicketType::Bowled), Runs(0), Out(WicketType::Bowled), Out(WicketType::Bowled)}, 0},
    };
    for (const auto& c : cases) {
        // Each row needs a new match, or the wickets and the hat-trick count of the row before
        // would carry over.
        MakeMatch(20, true);
        PlayAll(c.balls);
        EXPECT_EQ(controller->hattricks, c.hattricks);
    }
}

TEST_F(TeamSessionTest, ExtrasByKind) {
    struct Case {
        const char* name;
        // The first number is the runs off the bat and the second the extras. Ball{6, 1,
        // HighNoBall} is a six plus one for the no-ball, 7 in all.
        Ball ball;
        // The wide and no-ball figures count deliveries, but the bye and leg-bye figures count
        // runs. A wide worth 5 is one wide, and a no-ball worth 3 with two leg byes is one no-ball
        // and 2 leg byes.
        int total, strikerRuns, strikerBalls, teamBalls, wides, noBalls, byes, legByes;
        int conceded, extrasConceded, bowlerBalls, fours, sixes;
        bool maidenSpoilt;
        int wideRuns;  // the scorecard's wides: every run of a wide
    } cases[] = {
        {"wide to the boundary", Ball{0, 5, BallType::Wide, ByesType::Bye}, 5, 0, 0, 0, 1, 0, 0, 0,
         5, 5, 0, 0, 0, true, 5},
        {"wide with two run", Ball{0, 3, BallType::Wide, ByesType::Bye}, 3, 0, 0, 0, 1, 0, 0, 0, 3,
         3, 0, 0, 0, true, 3},
        {"no-ball with two leg byes run", Ball{0, 3, BallType::LegNoBall, ByesType::LegBye}, 3, 0,
         0, 0, 0, 1, 0, 2, 3, 3, 0, 0, 0, true, 0},
        {"no-ball hit for six", Ball{6, 1, BallType::HighNoBall}, 7, 6, 0, 0, 0, 1, 0, 0, 7, 1, 0,
         0, 1, true, 0},
        {"two leg-byes", Ball{0, 2, BallType::Valid, ByesType::LegBye}, 2, 0, 1, 1, 0, 0, 0, 2, 2,
         2, 1, 0, 0, true, 0},
        {"four byes", Ball{0, 4, BallType::Valid, ByesType::Bye}, 4, 0, 1, 1, 0, 0, 4, 0, 4, 4, 1,
         0, 0, true, 0},
        {"five off the bat", Runs(5), 5, 5, 1, 1, 0, 0, 0, 0, 5, 0, 1, 1, 0, true, 0},
        {"a dot", Runs(0), 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeMatch(20, true);
        // The striker is read before the ball, because an odd number of runs, such as the five,
        // puts the other batsman on strike.
        int striker = bat()->activeBatsmanID;
        Play(c.ball);
        auto s = player(bat(), striker)->battingInfo;
        auto b = player(bowl(), 208)->bowlingInfo;
        EXPECT_EQ(bat()->battingInfo->runsScored, c.total);
        EXPECT_EQ(s->runsScored, c.strikerRuns);
        EXPECT_EQ(s->ballsFaced, c.strikerBalls);
        EXPECT_EQ(bat()->battingInfo->ballsFaced, c.teamBalls);
        EXPECT_EQ(bat()->wideBallsFaced, c.wides);
        EXPECT_EQ(bat()->noBallsFaced, c.noBalls);
        EXPECT_EQ(bat()->runsScoredByByes, c.byes);
        EXPECT_EQ(bat()->runsScoredByLegByes, c.legByes);
        EXPECT_EQ(bowl()->wideBallsBowled, c.wides);
        EXPECT_EQ(bowl()->noBallsBowled, c.noBalls);
        EXPECT_EQ(b->runsGiven, c.conceded);
        EXPECT_EQ(bowl()->bowlingInfo->runsGiven, c.conceded);
        EXPECT_EQ(b->extraRunsGiven, c.extrasConceded);
        // Wides and no-balls do not move the over on, so those rows expect 0 here.
        EXPECT_EQ(b->noOfBallsBowledInCurrentOver, c.bowlerBalls);
        EXPECT_EQ(b->foursGiven, c.fours);
        EXPECT_EQ(b->sixesGiven, c.sixes);
        EXPECT_EQ(bat()->battingInfo->foursScored, c.fours);
        EXPECT_EQ(bat()->battingInfo->sixesScored, c.sixes);
        EXPECT_EQ(b->isNotMaidenOver, c.maidenSpoilt);
        // Byes and leg byes are counted by kind on the batting side; these two counters stay 0 in
        // every row.
        EXPECT_EQ(bowl()->byesBowled, 0);
        EXPECT_EQ(bowl()->legByesBowled, 0);
        const TeamSessionInfo card(bat(), manager.get());
        EXPECT_EQ(card.widesRunsScored(), c.wideRuns);
        // Extras are whatever did not come off the bat: 7 - 6 = 1 for the no-ball hit for six.
        EXPECT_EQ(card.extrasRunsScored(), c.total - c.strikerRuns);
    }
}

TEST_F(TeamSessionTest, BowlerRotationKeepsQuotas) {
    MakeMatch(20, false);  // team 1 bowls: order 110, 108, 111, 106, 109
    controller->startNextInnings = false;
    auto side = bowl();
    std::vector<int> bowlers;
    for (int over = 0; over < 20; ++over) {
        // The bowler is noted before the over is played, since the sixth ball already brings on
        // the next one.
        bowlers.push_back(side->activeBowlerID);
        for (int ball = 0; ball < 6; ++ball) Play(Runs(0));
    }
    // 110 and 108 share the first four overs and the last four, and the other three take turns in
    // the twelve between. That gives each of the five exactly four overs, and nobody bowls two in
    // a row.
    EXPECT_EQ(bowlers, (std::vector<int>{110, 108, 110, 108, 111, 106, 109, 111, 106, 109,
                                         111, 106, 109, 111, 106, 109, 110, 108, 110, 108}));
    for (int id : {110, 108, 111, 106, 109}) {
        auto b = player(side, id)->bowlingInfo;
        EXPECT_EQ(b->oversBowled, 4) << id;
        // Every ball is a dot, so all four overs of each bowler are maidens.
        EXPECT_EQ(b->maidenOversBowled, 4) << id;
        // A bowler whose four overs are used up is no longer active.
        EXPECT_EQ(b->sessionStatus, SessionStatus::InActive) << id;
    }
    EXPECT_EQ(controller->oversCompleted, 20);
    EXPECT_EQ(controller->overMaidens, std::vector<bool>(20, true));
    EXPECT_EQ(controller->sessionsCompleted, 1);
}

TEST_F(TeamSessionTest, FallbackBowlerWhenTheFirstTwoCannotBowl) {
    MakeMatch(20, true);
    auto side = bowl();  // order 208, 209, 210, 201, 202
    for (int id : {208, 209}) player(side, id)->EndSession(SessionType::Bowling);
    EXPECT_EQ(side->GetFirstAvailablePlayer(SessionType::Bowling, -1),
              203);  // the next player in team order
    // 203 was not among the first five, so finding him also added him to the order.
    EXPECT_EQ(order(side).size(), 6u);
    for (const auto& p : side->playerSessions) p->EndSession(SessionType::Bowling);
    int bowler = side->activeBowlerID;
    EXPECT_EQ(side->GetFirstAvailablePlayer(SessionType::Bowling, -1), 204);
    // AddExtraBowler returns -1 once it has nobody left to add. The loop runs it to that point, so
    // the search below has no fallback.
    while (side->AddExtraBowler() != -1) {
    }
    EXPECT_EQ(side->GetFirstAvailablePlayer(SessionType::Bowling, -1), -1);
    // A search that finds nobody leaves the current bowler in place.
    EXPECT_EQ(side->activeBowlerID, bowler);
    EXPECT_EQ(side->GetFirstAvailablePlayer(SessionType::Fielding, -1), -1);
}

TEST_F(TeamSessionTest, UnknownPlayersAreNotScored) {
    MakeMatch(20, true);
    auto ball = MakeBall(Runs(4));
    // The ball is built as a normal four and only then given ids that neither team has, so the ids
    // alone keep it from being scored.
    ball->battingInfo.batsmanID = 999;
    ball->bowlingInfo.bowlerId = 998;
    manager->onBallCompleted(ball);
    manager->onProcessBallData(true);
    EXPECT_TRUE(log.Contains("Batsman OR runner session is null"));
    EXPECT_TRUE(log.Contains("Active bowler session is null"));
    // Neither side's total moves, so the four is not booked to a team without its players.
    EXPECT_EQ(bat()->battingInfo->runsScored, 0);
    EXPECT_EQ(bowl()->bowlingInfo->runsGiven, 0);
    log.Clear();
    // A null ball is logged and goes no further.
    manager->onBallCompleted(nullptr);
    EXPECT_TRUE(log.Contains("SessionManager - BallData Received is NULL !!"));
}

}  // namespace
}  // namespace cricket::test
