// The innings engine across a match: loading, strike, overs, innings ends, target and result.
#include <unistd.h>

#include <filesystem>

#include "InningsFixture.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ObjectBuilder.h"
#include "game/core/SaveManager.h"
#include "game/events/NetworkEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/match/innings/MatchResult.h"

namespace cricket::test {
namespace {

using Sessions::SessionCompleteType;

class SessionManagerTest : public InningsFixture {};

// First innings: every over is 1, 4, 0, wide, 6, 2, 0 (14 runs), the last ball of overs 5, 10
// and 15 taking a wicket instead of the dot.
std::vector<Ball> FirstInnings() {
    // An over is seven deliveries and six legal balls, worth 1 + 4 + 0 + 1 + 6 + 2 = 14, so the
    // innings makes 20 * 14 = 280 from 120 legal balls.
    std::vector<Ball> balls;
    for (int over = 1; over <= 20; ++over) {
        for (const Ball& b : {Runs(1), Runs(4), Runs(0), Wide(), Runs(6), Runs(2)})
            balls.push_back(b);
        // Over 20 is excluded although it divides by five, so three wickets fall and the innings
        // closes on a dot ball.
        balls.push_back(over % 5 == 0 && over < 20 ? Out(WicketType::Bowled) : Runs(0));
    }
    return balls;
}

// Second innings: a maiden, then three wickets in the first three balls of the second over,
// then sixes until the target of 281 is passed.
std::vector<Ball> SecondInnings() {
    std::vector<Ball> balls(6, Runs(0));
    for (const Ball& b : {Out(WicketType::Bowled), Out(WicketType::Caught, -1, 105),
                          Out(WicketType::LBW), Runs(0), Runs(0), Runs(0)})
        balls.push_back(b);
    // After two scoreless overs, 46 sixes make 276 and fall short of 281; the 47th makes 282. That
    // is 12 + 47 = 59 legal balls, or 9.5 overs.
    for (int i = 0; i < 47; ++i) balls.push_back(Runs(6));
    return balls;
}

TEST_F(SessionManagerTest, DependenciesArriveOneDrainLater) {
    manager = std::make_unique<SessionManager>(1, 2, 20, false);
    controller = std::make_unique<FakeController>(manager.get());
    // Nothing has answered the queued team queries yet, so this poll cannot build the innings.
    // Until it can, the getters answer with null or -1 rather than failing, and callers have to
    // expect that.
    manager->Update();
    EXPECT_FALSE(manager->isInitSessionsDone);
    EXPECT_EQ(manager->GetBattingTeamInfo(), nullptr);
    EXPECT_EQ(manager->activeBatsmanID(), -1);
    EXPECT_EQ(manager->GetCurrentBattingTeamScore(), -1);
    EXPECT_EQ(manager->GetNumberOfBallsBowled(), -1);
    Drain();
    EXPECT_FALSE(manager->isInitSessionsDone);  // built by the next poll
    manager->Update();
    EXPECT_TRUE(manager->isInitSessionsDone);
    EXPECT_TRUE(manager->isDependenciesLoaded.empty());
    // The notice that the innings exist is queued, not sent at once, so listeners hear of it one
    // drain after the flag is set.
    EXPECT_EQ(controller->initDone, 0);
    Drain();
    EXPECT_EQ(controller->initDone, 1);
    EXPECT_EQ(manager->sessionsInfo[0]->teamName(), "Harbour Gulls");
    EXPECT_EQ(manager->sessionsInfo[1]->teamShortName(), "NOW");
    ASSERT_NE(manager->GetPlayerData(211), nullptr);
    EXPECT_EQ(manager->GetPlayerData(211)->PlayerName, "Vikkor Yarrowin");
    // An id that belongs to neither side gives null and a log line, so the result has to be
    // checked before use.
    EXPECT_EQ(manager->GetPlayerData(5000), nullptr);
    EXPECT_TRUE(log.Contains("SessionManager - PlayerData not found for : 5000"));
}

// Answers the online record the way the social controller does: at once, one shared record.
struct FakeSocialRecord {
    // The record is shared, so a test can fill in its names after this object is built, as long as
    // it does so before the manager asks for them.
    std::shared_ptr<SocialUserDetails> details = std::make_shared<SocialUserDetails>();
    FakeSocialRecord() {
        EventManager::Instance().AddListener<GameEvents::MySocialDetailsEvent>(
            this, &FakeSocialRecord::OnDetails);
    }
    // The event manager is a single instance that outlives this object and keeps a pointer to it,
    // so the listener has to be removed here.
    ~FakeSocialRecord() {
        EventManager::Instance().RemoveListener<GameEvents::MySocialDetailsEvent>(
            this, &FakeSocialRecord::OnDetails);
    }
    void OnDetails(GameEvents::MySocialDetailsEvent& e) {
        if (e.callback) e.callback(details);
    }
};

TEST_F(SessionManagerTest, OnlineSidesCarryTheNamesThePlayersChose) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("cricket-innings-names-" + std::to_string(::getpid()));
    // The process id in the path keeps parallel runs apart, and clearing the directory first
    // removes leftovers of an earlier run with the same id. The preferences are closed before the
    // data directory changes, so that they are opened again at the new place.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::Prefs::Close();
    engine::Paths::dataDir = dir.string();
    // Both ids reuse the fixture players, so these sides load completely and the cases differ by
    // name alone. The expected values show the authored names of the two ids: MyTeam for 12 and
    // Opponent for 13.
    data->teams[12] = data->teams[1];
    data->teams[13] = data->teams[2];

    struct Case {
        const char* name;
        bool online, record;
        std::string stored, opponentTeam, opponent;  // stored: the user's team name, "" none
        std::string sideA, sideB;
    } cases[] = {
        {"the default team name", true, true, "", "Copper Kites", "Mira Stone", "MY TEAM",
         "Copper Kites"},
        {"a chosen name; a bot goes by its own name", true, true, "Dune Riders", "", "Mira Stone",
         "Dune Riders", "Mira Stone"},
        {"an offline match keeps the authored sides", false, true, "Dune Riders", "Copper Kites",
         "Mira Stone", "MyTeam", "Opponent"},
        {"no online record", true, false, "Dune Riders", "", "", "MyTeam", "Opponent"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto key = SocialUserDetails{}.myteamKey;
        // The stored name outlives a single case, so a case without one has to delete the key
        // rather than leave it alone.
        if (c.stored.empty()) {
            engine::Prefs::DeleteKey(key);
        } else {
            SaveManager::SetString(key, c.stored);
        }
        std::unique_ptr<FakeSocialRecord> record;
        // Without this object no one answers the request for the online record, and the authored
        // names stay although the match is online. It is rebuilt for each case, so its listener
        // does not reach the next one.
        if (c.record) {
            record = std::make_unique<FakeSocialRecord>();
            // The opponent's team name comes first and the player's own name is used when it is
            // blank, as in the second case. Both are set before the manager is built.
            record->details->opponentTeamName = c.opponentTeam;
            record->details->opponetName = c.opponent;
        }
        controller.reset();
        manager = std::make_unique<SessionManager>(12, 13, 2, c.online);
        controller = std::make_unique<FakeController>(manager.get());
        Drain();
        manager->Update();
        ASSERT_TRUE(manager->isInitSessionsDone);
        EXPECT_EQ(manager->sessionsInfo[0]->teamName(), c.sideA);
        EXPECT_EQ(manager->sessionsInfo[1]->teamName(), c.sideB);
    }
    engine::Prefs::Close();
    std::filesystem::remove_all(dir);
}

TEST_F(SessionManagerTest, TeamIdZeroNeverBuildsInnings) {
    // Zero is tried in each position, because a single missing side is enough to stop the innings
    // from being built, even after the data has been drained.
    for (auto [a, b] : {std::pair{0, 2}, std::pair{1, 0}}) {
        log.Clear();
        manager = std::make_unique<SessionManager>(static_cast<uint8_t>(a), static_cast<uint8_t>(b),
                                                   20, false);
        Drain();
        manager->Update();
        EXPECT_FALSE(manager->isInitSessionsDone);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                                 "Can't Init because atleast one of the teams Index"));
    }
}

TEST_F(SessionManagerTest, MissingTeamKeepsLoading) {
    // Unlike id 0, an unknown id does not block loading. The innings are marked as built, but that
    // side has no player sessions, since they need exactly eleven players.
    manager = std::make_unique<SessionManager>(1, 77, 20, false);
    Drain();
    manager->Update();
    // Names and kits of an unknown team still arrive; its players come back null.
    EXPECT_TRUE(log.Contains("SessionManager - TeamB Players list is null"));
    EXPECT_TRUE(manager->isInitSessionsDone);
    EXPECT_TRUE(log.Contains(
        "Error: Could not create player sessions, players count must be 11. Current Count : 0"));
}

TEST_F(SessionManagerTest, OversAndQuotas) {
    MakeMatch(20, true);
    for (int i = 0; i < 14; ++i) Play(Runs(0));
    // The digit after the point counts balls, not tenths: 14 balls are two overs and two balls,
    // hence 2.2. The remaining balls are 20 * 6 - 14 = 106.
    EXPECT_FLOAT_EQ(manager->GetTotalOversBowled(), 2.2f);
    EXPECT_EQ(manager->GetNumberOfBallsBowled(), 14);
    EXPECT_EQ(manager->GetRemainingBalls(), 106);

    struct Case {
        int overs;
        bool test;
        // In limited overs the quota is a fifth of the overs, rounded up: 6 / 5 gives 2 and 3 / 5
        // gives 1. In a test match it is three times the overs, so 30 gives 90.
        int quota;
    } cases[] = {{20, false, 4}, {10, false, 2},  {6, false, 2}, {5, false, 1},
                 {1, false, 1},  {50, false, 10}, {3, false, 1}, {30, true, 90}};
    for (const auto& c : cases) {
        manager->numberOfOversInMatch = static_cast<uint8_t>(c.overs);
        manager->isTestMatch = c.test;
        EXPECT_EQ(manager->MaxOversPerBowler(), c.quota) << c.overs;
    }
}

// Compares the striker before and after the balls of a case. Three off a no-ball swaps the ends
// because the three runs that were run decide it; with the penalty run the sum would be 4, an even
// number. A single off the sixth ball swaps twice, once for the run and once for the end of the
// over, so the same batsman keeps the strike.
TEST_F(SessionManagerTest, StrikeRotation) {
    struct Case {
        const char* name;
        std::vector<Ball> balls;
        bool swapped;
    } cases[] = {
        {"a single", {Runs(1)}, true},
        {"two byes", {Byes(2)}, false},
        {"a wide with a bye run", {Wide(1)}, false},
        {"three off a no-ball", {NoBall(3)}, true},
        {"a three", {Runs(3)}, true},
        {"a four", {Runs(4)}, false},
        {"a single off the sixth ball",
         {Runs(0), Runs(0), Runs(0), Runs(0), Runs(0), Runs(1)},
         false},
        {"a dot off the sixth ball", {Runs(0), Runs(0), Runs(0), Runs(0), Runs(0), Runs(0)}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new match for every case, so no strike or ball count carries over from the one before.
        MakeMatch(20, true);
        int striker = manager->activeBatsmanID();
        PlayAll(c.balls);
        EXPECT_EQ(manager->activeBatsmanID() != striker, c.swapped);
    }
}

TEST_F(SessionManagerTest, ScriptedTwentyOverMatch) {
    MakeMatch(20, true);
    auto teamA = manager->sessionsInfo[0];
    auto teamB = manager->sessionsInfo[1];
    // Holds back the second innings, so that the figures of the first can be checked before the
    // sides swap.
    controller->startNextInnings = false;
    PlayAll(FirstInnings());

    // Hand-worked first innings: 14 an over, three wickets after overs 5, 10 and 15.
    EXPECT_EQ(controller->sessionsCompleted, 1);
    EXPECT_EQ(teamA->totalRunsScored(), 280);
    EXPECT_EQ(teamA->totalWicketsFallen(), 3);
    // The 20 wides are counted apart and are not balls faced, so 140 deliveries give 120 balls.
    EXPECT_EQ(teamA->ballsFaced(), 120);
    EXPECT_FLOAT_EQ(teamA->totalOversFaced(), 20.0f);
    EXPECT_EQ(teamA->widesBallsFaced(), 20);
    // The wickets fall on the last ball of overs 5, 10 and 15, after that over's runs, so the
    // scores are 5, 10 and 15 times 14.
    EXPECT_EQ(teamA->fallOfWickets(), (std::vector<int16_t>{70, 140, 210}));
    EXPECT_EQ(teamA->teamBattingStats()->foursScored, 20);
    EXPECT_EQ(teamA->teamBattingStats()->sixesScored, 20);
    auto target = manager->GetTargetScoreInfo();
    ASSERT_NE(target, nullptr);
    // One more than the 280 scored, since level scores are a tie and not a win.
    EXPECT_EQ(target->targetScore, 281);
    EXPECT_EQ(target->wicketsFallen, 3);
    EXPECT_EQ(target->totalOversSetForThisInnings, 20);
    EXPECT_TRUE(log.Contains("Session Complete : OversComplete"));

    // 101 takes the single of every over and keeps the strike for the next; the others score 12
    // an over in five-over stands.
    struct Bat {
        // The partner faces five balls an over (4, 0, 6, 2 and the last one), so five overs give
        // 60 runs from 25 balls with five fours and five sixes. Player 106 did not bat but still
        // has a record, all zeros.
        int id, runs, balls, fours, sixes;
        WicketType out;
    } bats[] = {{101, 20, 20, 0, 0, WicketType::None},   {102, 60, 25, 5, 5, WicketType::Bowled},
                {103, 60, 25, 5, 5, WicketType::Bowled}, {104, 60, 25, 5, 5, WicketType::Bowled},
                {105, 60, 25, 5, 5, WicketType::None},   {106, 0, 0, 0, 0, WicketType::None}};
    for (const auto& b : bats) {
        auto info = teamA->getBatsmanInfo(b.id);
        ASSERT_NE(info, nullptr);
        SCOPED_TRACE(b.id);
        EXPECT_EQ(info->battingInfo->runsScored, b.runs);
        EXPECT_EQ(info->battingInfo->ballsFaced, b.balls);
        EXPECT_EQ(info->battingInfo->foursScored, b.fours);
        EXPECT_EQ(info->battingInfo->sixesScored, b.sixes);
        // A batsman who is not out may have no wicket record, which reads as None here.
        EXPECT_EQ(info->battingInfo->wicketInfo ? info->battingInfo->wicketInfo->wicketType
                                                : WicketType::None,
                  b.out);
    }
    EXPECT_EQ(teamA->getBatsmanInfo(102)->battingInfo->wicketInfo->bowlerName,
              "Ulvek Wrennick");  // 5th over: 210

    // Team 2's bowling order 208, 209, 210, 201, 202 bowls overs 1-4 from the first two,
    // then rotates the rest until the first two close the innings.
    struct Bowl {
        // Five bowlers share the twenty overs, four each, so every one of them concedes 4 * 14 =
        // 56 runs including four wides.
        int id, overs, runs, wickets, extras;
    } bowls[] = {{208, 4, 56, 0, 4},
                 {209, 4, 56, 0, 4},
                 {210, 4, 56, 1, 4},
                 {201, 4, 56, 1, 4},
                 {202, 4, 56, 1, 4}};
    for (const auto& b : bowls) {
        std::shared_ptr<BowlerInfo> info;
        for (const auto& e : teamB->allBowlersInfo())
            if (e->playerID == b.id) info = e;
        ASSERT_NE(info, nullptr) << b.id;
        EXPECT_EQ(info->bowlingInfo->oversBowled, b.overs) << b.id;
        EXPECT_EQ(info->bowlingInfo->runsGiven, b.runs) << b.id;
        EXPECT_EQ(info->bowlingInfo->_wicketsTaken, b.wickets) << b.id;
        EXPECT_EQ(info->bowlingInfo->extraRunsGiven, b.extras) << b.id;
        EXPECT_EQ(info->bowlingInfo->maidenOversBowled, 0) << b.id;
        EXPECT_FLOAT_EQ(info->bowlingInfo->economyRate(), 14.0f) << b.id;
    }

    // The game mode starts the second innings; the sides swap.
    controller->startNextInnings = true;
    // The automatic start was off when the first innings ended, so this one has to be asked for by
    // hand. The drain lets the resulting events arrive before the sides are checked.
    manager->startNextSession();
    Drain();
    EXPECT_TRUE(teamB->allBowlersInfo().empty());  // a side that bats lists no bowlers
    EXPECT_FALSE(manager->isUserSelectedTeamBatting);
    EXPECT_EQ(manager->GetCurrentBattingTeamIndex(), 2);
    EXPECT_TRUE(manager->IsSecondSession());
    PlayAll(SecondInnings());
    EXPECT_EQ(controller->sessionsCompleted, 2);
    EXPECT_TRUE(manager->checkMatchCompleted());
    EXPECT_TRUE(log.Contains("Session Complete : TargetScoreReached"));
    EXPECT_EQ(teamB->totalRunsScored(), 282);
    EXPECT_EQ(teamB->totalWicketsFallen(), 3);
    EXPECT_FLOAT_EQ(teamB->totalOversFaced(), 9.5f);
    // All three wickets fell straight after the opening maiden, before the first run, so each is
    // recorded at 0.
    EXPECT_EQ(teamB->fallOfWickets(), (std::vector<int16_t>{0, 0, 0}));
    // Sixes do not change the strike, so the two batsmen take whole overs in turn. 201 has overs
    // 3, 5, 7 and 9, which is 24 sixes and 144 runs; 205 has overs 4, 6, 8 and five balls of the
    // tenth, which is 23 sixes and 138.
    EXPECT_EQ(teamB->getBatsmanInfo(201)->battingInfo->runsScored, 144);
    EXPECT_EQ(teamB->getBatsmanInfo(205)->battingInfo->runsScored, 138);
    EXPECT_EQ(teamB->getBatsmanInfo(203)->battingInfo->wicketInfo->fielderName, "Ezmer Quillon");

    // Team 1 bowled 110, 108, 110, 108, 111, 106, 109, 111, 106 and five balls of 109.
    struct Bowl2 {
        // The runs add up to the total: 36 + 36 + 72 + 72 + 66 = 282. The over with three wickets
        // is a maiden as well, since no run came from it, and the unfinished tenth over shows as
        // five balls and not as an over.
        int id, overs, balls, runs, wickets, maidens;
    } bowls2[] = {{110, 2, 0, 36, 0, 1},
                  {108, 2, 0, 36, 3, 1},
                  {111, 2, 0, 72, 0, 0},
                  {106, 2, 0, 72, 0, 0},
                  {109, 1, 5, 66, 0, 0}};
    for (const auto& b : bowls2) {
        std::shared_ptr<BowlerInfo> info;
        for (const auto& e : teamA->allBowlersInfo())
            if (e->playerID == b.id) info = e;
        ASSERT_NE(info, nullptr) << b.id;
        EXPECT_EQ(info->bowlingInfo->oversBowled, b.overs) << b.id;
        EXPECT_EQ(info->bowlingInfo->noOfBallsBowledInCurrentOver, b.balls) << b.id;
        EXPECT_EQ(info->bowlingInfo->runsGiven, b.runs) << b.id;
        EXPECT_EQ(info->bowlingInfo->_wicketsTaken, b.wickets) << b.id;
        EXPECT_EQ(info->bowlingInfo->maidenOversBowled, b.maidens) << b.id;
    }
    // The first side's batsmen still read their first-innings figures.
    EXPECT_EQ(teamA->getBatsmanInfo(105)->battingInfo->runsScored, 60);

    EXPECT_EQ(controller->hattricks, 1);
    EXPECT_EQ(controller->playerOuts, 6);
    // Twenty overs and then nine; the tenth over of the chase was cut short by the winning hit and
    // does not count.
    EXPECT_EQ(controller->oversCompleted, 29);
    // Each side passes five fifties (50 to 250), which gives ten. For the batsmen, 102 to 105
    // reach 50 once each, and 201 and 205 reach both 50 and 100, which gives eight.
    EXPECT_EQ(controller->teamCelebrations, 10);
    EXPECT_EQ(controller->batsmanCelebrations, 8);

    bool userWon = true;
    std::shared_ptr<TeamSessionInfo> winner, loser;
    // The return value says whether the match was drawn, and the three arguments are outputs. The
    // flag starts as true so that the false expected next must have been written by the call.
    EXPECT_FALSE(manager->FillWinningAndLoosingTeamsInfo(userWon, winner, loser));
    EXPECT_FALSE(userWon);
    EXPECT_EQ(winner, teamB);
    EXPECT_EQ(loser, teamA);
}

// Plays an innings of `runs` in singles-and-more, then loses every wicket.
std::vector<Ball> AllOutFor(int runs) {
    // Fours first, then the remainder in one ball, then ten wickets. For 150 that is 37 fours and
    // a two, so the runs take 38 balls and the innings ends after 48, well inside fifty overs.
    std::vector<Ball> balls;
    while (runs >= 4) {
        balls.push_back(Runs(4));
        runs -= 4;
    }
    if (runs > 0) balls.push_back(Runs(static_cast<int>(runs)));
    for (int i = 0; i < 10; ++i) balls.push_back(Out(WicketType::Bowled));
    return balls;
}

TEST_F(SessionManagerTest, TargetsAndResults) {
    struct Case {
        int second;
        bool draw;
        bool battingWins;
        const char* end;
        const char* margin;
    } cases[] = {
        {151, false, true, "TargetScoreReached", "won by 10 wickets with 262 balls to spare"},
        {150, true, false, "WicketsCompleted", "match tied"},
        {149, false, false, "WicketsCompleted", "won by 1 run"}};
    for (const auto& c : cases) {
        MakeMatch(50, true);
        PlayAll(AllOutFor(150));
        ASSERT_EQ(controller->sessionsCompleted, 1);
        EXPECT_EQ(manager->GetTargetScoreInfo()->targetScore, 151);
        EXPECT_EQ(manager->GetTargetScoreInfo()->wicketsFallen, 10);
        // The first innings also logged WicketsCompleted, which would satisfy the check below for
        // two of the cases if it were still there.
        log.Clear();
        if (c.second == 151) {
            auto balls = AllOutFor(151);
            // The chase is won on the last scoring ball, so the ten wickets are dropped from the
            // list. It takes 37 fours and a three, 38 balls, which leaves 300 - 38 = 262 to spare.
            balls.resize(balls.size() - 10);
            PlayAll(balls);
        } else {
            PlayAll(AllOutFor(c.second));
        }
        ASSERT_EQ(controller->sessionsCompleted, 2) << c.second;
        EXPECT_TRUE(log.Contains(std::string("Session Complete : ") + c.end)) << c.second;
        bool userWon = true;
        std::shared_ptr<TeamSessionInfo> winner, loser;
        EXPECT_EQ(manager->FillWinningAndLoosingTeamsInfo(userWon, winner, loser), c.draw);
        // In a tie the batting side is still handed back as the winner, so callers have to look at
        // the returned draw flag before they use it.
        EXPECT_EQ(winner == manager->GetBattingTeamInfo(), c.battingWins || c.draw);
        // The user's side (team A) batted first, so it wins when the chase falls short.
        EXPECT_EQ(userWon, !c.battingWins && !c.draw);
        // The order of the arguments matters: the side that defended its total comes first and the
        // chasing side second, as the bowling and batting sides stand at the end of the match.
        const auto margin =
            LimitedOversMargin(*manager->GetBowlingTeamInfo(), *manager->GetBattingTeamInfo(), 50);
        EXPECT_EQ(MatchMarginText(margin), c.margin) << c.second;
    }
}

TEST_F(SessionManagerTest, TenthWicketOnTheLastBallTeamAAnswersFirst) {
    for (bool userBats : {true, false}) {
        MakeMatch(2, userBats);
        controller->startNextInnings = false;
        // Nine wickets, two dots and a run-out make twelve balls, so the tenth wicket and the end
        // of the second over come with the same ball. Both reasons to end the innings hold, and
        // the logged one depends on whether team A bats or bowls. The innings must still complete
        // just once.
        std::vector<Ball> balls(9, Out(WicketType::Bowled));
        balls.insert(balls.end(), {Runs(0), Runs(0), Out(WicketType::Runout)});
        log.Clear();
        PlayAll(balls);
        EXPECT_EQ(controller->sessionsCompleted, 1);
        EXPECT_TRUE(log.Contains(userBats ? "Session Complete : WicketsCompleted"
                                          : "Session Complete : OversComplete"));
    }
}

TEST_F(SessionManagerTest, ScreensChooseBatsmenAndBowler) {
    MakeMatch(20, true);
    // The last batsman to enter is whichever of the two was not at the crease before. The openers
    // are 101 and 102, so here it is 104, and in the next call, where 104 stays, it is 106.
    manager->SetActiveBatsmanIDs(104, 102);
    EXPECT_EQ(manager->lastBatsmanEnteredToCreaseID, 104);
    Play(Runs(0));
    manager->SetActiveBatsmanIDs(104, 106);
    EXPECT_EQ(manager->lastBatsmanEnteredToCreaseID, 106);
    manager->SetActiveBowlerID(210);
    EXPECT_EQ(manager->activeBowlerID(), 210);
    EXPECT_TRUE(
        manager->_currentBowlingTeamSession->GetPlayerSession(210)->bowlingInfo->isSessionActive());
    // The four is charged to 210, which shows that the chosen bowler is the one who is scored and
    // not merely the one displayed.
    Play(Runs(4));
    EXPECT_EQ(manager->_currentBowlingTeamSession->GetPlayerSession(210)->bowlingInfo->runsGiven,
              4);
    std::shared_ptr<BatsmanInfo> info;
    EXPECT_TRUE(manager->getLastBatsmanEnteredToCrease(info));
    EXPECT_EQ(info->playerID, 106);
    // No wicket has fallen, so the lookup reports false and the pointer it was given is not to be
    // relied on.
    EXPECT_FALSE(manager->getLastBatsmanGotOutInfo(info));
}

// Answers the settings read of the game mode.
struct GameModeSetting {
    int mode;
    void On(GameEvents::GameSettingsEvent& e) {
        // Writes of settings are ignored. For a read, the value of the game mode is replaced and
        // other keys go back as they came, through the callback the reader is waiting for.
        if (!e.IsGetEvent()) return;
        for (auto& p : *e.KeyPairs())
            if (p.key == GameSettingType::GameMode) p.val = mode;
        e.Callback()(*e.KeyPairs());
    }
    explicit GameModeSetting(int m) : mode(m) {
        EventManager::Instance().AddListener(this, &GameModeSetting::On);
    }
    ~GameModeSetting() { EventManager::Instance().RemoveListener(this, &GameModeSetting::On); }
};

TEST_F(SessionManagerTest, TestMatchSessionsBreakInsteadOfEnding) {
    // Set up ahead of the match, so that the manager finds an answer when it reads the game mode.
    GameModeSetting testMatch(static_cast<int>(GameMode::TestMatch));
    MakeMatch(2, true);
    EXPECT_TRUE(manager->IsTestMatch());
    EXPECT_EQ(manager->MaxOversPerBowler(), 6);
    controller->startNextInnings = false;
    PlayAll(std::vector<Ball>(12, Runs(1)));
    EXPECT_EQ(controller->sessionsCompleted, 1);
    EXPECT_TRUE(
        log.Contains("Session Complete : OversComplete"));  // logged before the test-match rule
    // In a test match, running out of overs pauses the innings rather than ending it, so no
    // innings is counted and no target is set.
    EXPECT_EQ(manager->sessions[0]->sessionCompleteType, SessionCompleteType::SessionBreak);
    EXPECT_EQ(manager->noOfSessionsCompleted, 0);
    EXPECT_EQ(manager->GetTargetScoreInfo(), nullptr);

    // A declaration closes the innings without a target.
    manager->onForcedEndSession();
    // A declaration is recorded with the same type as losing all wickets, which separates it from
    // the break above, yet the count of completed innings stays at 0.
    EXPECT_EQ(manager->sessions[1]->sessionCompleteType, SessionCompleteType::WicketsCompleted);
    EXPECT_TRUE(manager->IsBattingSessionDone());
    EXPECT_EQ(manager->noOfSessionsCompleted, 0);

    log.Clear();
    // The last innings of a test match gets its target from the caller. The number is taken as it
    // is, with no run added, and the count moves to 1 so that the match is treated as a chase.
    manager->setUpTestMatch4thInnings(212);
    EXPECT_EQ(manager->noOfSessionsCompleted, 1);
    EXPECT_EQ(manager->GetTargetScoreInfo()->targetScore, 212);
    EXPECT_EQ(manager->GetTargetScoreInfo()->wicketsFallen, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Target Set For 4th 212"));
}

TEST_F(SessionManagerTest, OverListsAndEconomy) {
    // The provider is static and shared by all managers. It is set before the match is built and
    // cleared before the first delivery, so the lists fill from flags read during set-up and later
    // tests do not inherit them.
    SessionManager::StatStatesProvider() = [] { return StatStateFlags{true, true, true}; };
    MakeMatch(20, true);
    SessionManager::StatStatesProvider() = nullptr;
    PlayAll({Runs(1), Runs(4), Wide(), Runs(0), Runs(0), Runs(0), Runs(6)});
    // The sixth legal ball closes the over and its list moves to the previous one. That list has
    // seven entries because the wide is a delivery too.
    EXPECT_TRUE(manager->currentOverBallsData->empty());
    EXPECT_EQ(manager->prevOverBallsData->size(), 7u);
    PlayAll({Out(WicketType::Bowled), Runs(2), Runs(0), Runs(0), Runs(0), Runs(0)});
    PlayAll({Runs(4), Runs(2), Runs(0), Runs(0), Runs(0), Runs(0)});
    // Runs and wickets of each over, not of the innings so far.
    ASSERT_EQ(manager->overEconomyData->size(), 3u);
    // The wide counts towards the over: 1 + 4 + 1 + 6 = 12.
    EXPECT_EQ((*manager->overEconomyData)[0].runsScored, 12);
    EXPECT_EQ((*manager->overEconomyData)[1].runsScored, 2);
    EXPECT_EQ((*manager->overEconomyData)[1].wicketsFallenCount, 1);
    EXPECT_EQ((*manager->overEconomyData)[2].runsScored, 6);
    EXPECT_EQ((*manager->overEconomyData)[2].wicketsFallenCount, 0);
    auto shots = manager->sessionsInfo[0]->allBatsmansBallData();
    // Every delivery of the three overs is listed, the wide and the wicket included: 7 + 6 + 6 =
    // 19.
    EXPECT_EQ(shots.size(), 19u);
    manager->startNextSession();
    EXPECT_TRUE(manager->overEconomyData->empty());
}

}  // namespace
}  // namespace cricket::test
