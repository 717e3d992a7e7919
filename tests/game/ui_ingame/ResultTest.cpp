// The result screen: rewards per mode, one claim per match, the doubling, the store bat offer,
// the panels per mode and the rating prompt.
#include "engine/math/Random.h"
#include "engine/prefs/Prefs.h"
#include "game/content/RewardInfo.h"
#include "game/content/StoreData.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/ChallengeEvents.h"
#include "game/match/innings/BaseStats.h"
#include "game/match/innings/MatchRecords.h"
#include "game/match/innings/TeamSession.h"
#include "game/match/innings/TeamSessionInfo.h"
#include "game/match/test_match/TestMatchData.h"
#include "game/online/MatchQuitEvents.h"
#include "game/ui/ingame/GameOverUI.h"
#include "tests/game/ui_ingame/InGameFixture.h"

namespace cricket::uitest {

using namespace GameEvents;

// Plays finished matches into the result screen and checks what it pays and shows. The listeners
// stand in for the reward tables, the room, the store and the user's statistics; their answers
// come from plain fields that a test changes before calling Finish. Finish loads the canvas,
// announces a result and shows the screen, after which the tests press buttons and compare the
// recorded credits. Hide and Show bring the same screen back for the same match, which is how the
// once-only rules are tried.
class ResultTest : public InGameTest {
protected:
    void SetUp() override {
        InGameTest::SetUp();
        scope = "GameOver";
        queries.clear();
        credits.clear();
        Listen<RewardDataEvent>([this](RewardDataEvent& e) {
            queries.push_back(e.rewardSytemType);
            auto r = std::make_shared<RewardValData>();
            // The enum's value is the index, so rewardBySystem has to keep the enum's order and a
            // type outside 0 to 2 may not be asked for.
            r->Add(RewardType::SoftCurrency, rewardBySystem[static_cast<int>(e.rewardSytemType)]);
            r->Add(RewardType::Energy, 1);
            if (e.callback) e.callback(r, e.gameMode);
        });
        // Stores one entry per credit event, so a test can tell one claim of 200 from two claims
        // of 100.
        Listen<UserProfileRewardEvent>([this](UserProfileRewardEvent& e) {
            credits.push_back(e.rewardData ? e.rewardData->Get(RewardType::SoftCurrency) : 0);
        });
        Listen<GetSelectedRoomData>([this](GetSelectedRoomData& e) {
            auto room = std::make_shared<LobbyRoomData>();
            room->rewardAmount = roomReward;
            if (e.callback) e.callback(room);
        });
        Listen<Store::GetCompleteStoreData>([this](Store::GetCompleteStoreData& e) {
            auto data = std::make_shared<StoreData>();
            // IDs run from 100 and the names carry the same offset: ID 102 is "Bat 2". The offer
            // test turns an ID back into a name this way.
            for (int i = 0; i < bats; ++i) {
                auto bat = std::make_shared<StoreBat>();
                bat->ItemID = 100 + i;
                bat->ItemName = "Bat " + std::to_string(i);
                data->StoreBats.push_back(bat);
            }
            if (e.onStoreDataLoaded) e.onStoreDataLoaded(data);
        });
        Listen<GetUserStatsGameModeEvent>([this](GetUserStatsGameModeEvent& e) {
            std::vector<int> v{totalWins};
            // The callback gets a pointer to a local vector, so the receiver has to read the value
            // during the call and may not keep the pointer.
            if (e.callback) e.callback(&v);
        });
    }
    // A finished match, announced and shown as the UI state does it.
    void Finish(GameMode mode, bool won, bool draw = false, int stars = -1) {
        SetMode(mode);
        ASSERT_NE(LoadMatchUI(), nullptr);
        std::shared_ptr<GameCompletedBase> result;
        if (stars >= 0) {
            auto c = std::make_shared<CricketChallengeCompleted>();
            c->starsAchieved = stars;
            result = c;
        } else {
            result = std::make_shared<CricketMatchCompleted>();
        }
        result->isUserWon = won;
        result->isDraw = draw;
        InGameEvents::MatchCompletedEvent e;
        e.matchCompletedData = result;
        EventAsync(e);
        Frame(2);
        Show();
    }
    void Show() {
        SubState(InGameStateType::UI, 1);
        Frame(3);
    }
    // Leaves the UI state without unloading the canvas, so the screen keeps what it knows about
    // the match.
    void Hide() {
        EnterState(InGameStateType::TeamIntro);
        Frame(2);
    }
    // Looked up on every call, because the tests rebuild the canvas between cases and a stored
    // pointer would outlive its screen.
    Pavilo::GameOverUI* Screen() { return Obj("GameOver")->GetComponent<Pavilo::GameOverUI>(); }
    int Credited() const {
        int sum = 0;
        for (int c : credits) sum += c;
        return sum;
    }
    int rewardBySystem[3] = {40, 0, 60};  // runs, game mode, overs
    // Odd on purpose of the draw case: half of 101 in whole numbers is 50, which shows that the
    // remainder is dropped.
    int roomReward = 101;
    int bats = 3;
    // An odd number of wins, like the 3 that bring no prompt in the rating test, as opposed to 2
    // and 4.
    int totalWins = 1;
    std::vector<RewardSytemType> queries;
    std::vector<int> credits;
};

// Runs pay 40 and overs 60, so a won exhibition gives 100 and a lost one 40. A career match pays
// by stars out of three: 90 * 2 / 3 = 60 and 90 * 1 / 3 = 30. Online the room's reward counts: all
// of it for a win, half for a draw, nothing for a loss.
TEST_F(ResultTest, RewardPerModeAndResult) {
    struct Case {
        const char* name;
        GameMode mode;
        bool won, draw;
        int stars;
        int gameModeReward;
        int expected;
    };
    const Case cases[] = {
        {"exhibition won: runs and overs", GameMode::Exibition, true, false, -1, 0, 100},
        {"exhibition lost: runs only", GameMode::Exibition, false, false, -1, 0, 40},
        {"career, 2 stars of 90", GameMode::CareerMode, true, false, 2, 90, 60},
        {"career, 1 star of 90", GameMode::CareerMode, true, false, 1, 90, 30},
        {"online draw in a room of 101", GameMode::RealTimeMultiplayer, false, true, -1, 0, 50},
        {"online win in a room of 101", GameMode::RealTimeMultiplayer, true, false, -1, 0, 101},
        {"online loss", GameMode::RealTimeMultiplayer, false, false, -1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Set before Finish, because the listener reads it when the screen asks. It is written in
        // each case since SetUp does not restore it.
        rewardBySystem[1] = c.gameModeReward;
        Finish(c.mode, c.won, c.draw, c.stars);
        ASSERT_NE(Screen()->rewardData, nullptr);
        EXPECT_EQ(Screen()->rewardData->Get(RewardType::SoftCurrency),
                  c.mode == GameMode::RealTimeMultiplayer && !c.won && !c.draw ? 0 : c.expected);
        // Whatever is pressed, the match credits its reward once (nothing for an online loss).
        Click("Claim");
        Click("MainMenu");
        ClickIn("GameOver", "Next");
        EventAsync(LoadSceneEvent("Menu", true));
        EXPECT_EQ(Credited(), c.expected);
        // At most one entry and not exactly one, because an online loss may send no credit event
        // at all.
        EXPECT_LE(credits.size(), 1u);
    }
}

// The claim belongs to the match and not to one showing of the screen, so hiding and showing again
// must not renew it.
TEST_F(ResultTest, OneClaimPerMatchAcrossReShows) {
    Finish(GameMode::Exibition, true);
    ASSERT_TRUE(Click("Claim"));
    EXPECT_EQ(TextUnder("GameOver", "ClaimText"), "Claimed 100");
    Hide();
    Show();
    // Shown again: the claim is not offered again and cannot be repeated.
    EXPECT_FALSE(Obj("Claim")->GetComponent<engine::Button>()->interactable());
    // Forces the disabled button on, so the click gets past the button's own guard and meets the
    // screen's record of the claim.
    Obj("Claim")->GetComponent<engine::Button>()->SetInteractable(true);
    Click("Claim");
    Click("Restart");
    EventAsync(LoadSceneEvent("Game", true));
    EXPECT_EQ(credits, (std::vector<int>{100}));
}

// Leaving the screen by a scene load pays what was not claimed. The second load event must find it
// already paid, which leaves a single 40.
TEST_F(ResultTest, LeavingClaimsAnUnclaimedReward) {
    Finish(GameMode::Exibition, false);
    EventAsync(LoadSceneEvent("Game", true));
    EventAsync(LoadSceneEvent("Menu", true));
    EXPECT_EQ(credits, (std::vector<int>{40}));
}

// Both orders end at 200 for a match worth 100. Claiming first pays 100 and the video opens a
// second claim of 100; watching first raises the open claim to 200.
TEST_F(ResultTest, DoublingByVideo) {
    struct Case {
        const char* name;
        bool claimFirst;
        std::vector<int> credits;
    };
    const Case cases[] = {{"claim, then video: the same amount once more", true, {100, 100}},
                          {"video, then claim: one doubled claim", false, {200}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Finish(GameMode::Exibition, true);
        if (c.claimFirst) {
            ASSERT_TRUE(Click("Claim"));
        }
        ASSERT_TRUE(Click("WatchVideo"));
        Frame(3);
        // The claim button is usable again even if it was pressed before the video, while the
        // video button is spent.
        EXPECT_TRUE(Obj("Claim")->GetComponent<engine::Button>()->interactable());
        EXPECT_FALSE(Obj("WatchVideo")->GetComponent<engine::Button>()->interactable());
        ASSERT_TRUE(Click("Claim"));
        // A re-shown screen offers no second doubling.
        Hide();
        Show();
        EXPECT_FALSE(Obj("WatchVideo")->GetComponent<engine::Button>()->interactable());
        // Calls the video and share results directly, past the disabled buttons, to prove that the
        // screen itself refuses another doubling.
        Screen()->OnShowRewardedVideo(true);
        Screen()->OnShare(true);
        Click("Claim");
        EventAsync(LoadSceneEvent("Menu", true));
        EXPECT_EQ(credits, c.credits);
    }
}

// Each refusal gives its own alert and leaves the button usable for another try.
TEST_F(ResultTest, VideoRefusalsLeaveTheReward) {
    Finish(GameMode::Exibition, true);
    videoReady = false;
    ASSERT_TRUE(Click("WatchVideo"));
    Frame(3);
    // The video is still not ready here, yet the alert is the one about the network, so being
    // offline takes precedence.
    Offline(true);
    ASSERT_TRUE(Click("WatchVideo"));
    Frame(3);
    EXPECT_EQ(popups, (std::vector<std::string>{"ALERT|for now video is not avaliable",
                                                "ALERT|No internet connectivity"}));
    EXPECT_EQ(Screen()->rewardData->Get(RewardType::SoftCurrency), 100);
}

// The offer is picked at random from the list without its first bat, so it needs at least two.
// With 2 bats it can be 101 alone, with 5 anything from 101 to 104.
TEST_F(ResultTest, StoreBatOfferNeedsTwoBats) {
    for (int count : {0, 1, 2, 5}) {
        SCOPED_TRACE(count);
        TearDown();
        SetUp();
        bats = count;
        // A fixed seed set before the screen picks, so each run of the test gets the same offer.
        engine::Random::InitState(3);
        Finish(GameMode::QuickPlay, false);
        if (count < 2) {
            // A storeItemID of 0 together with an empty description stands for no offer.
            EXPECT_EQ(Screen()->storeItemID, 0);
            EXPECT_EQ(Text("storeDescription"), "");
            continue;
        }
        // Never the first bat of the list.
        EXPECT_GT(Screen()->storeItemID, 100);
        EXPECT_LT(Screen()->storeItemID, 100 + count);
        const std::string name = "Bat " + std::to_string(Screen()->storeItemID - 100);
        EXPECT_EQ(Text("storeDescription"),
                  "May be Your Bat isn't Good Enough!! \n Why Don't You Try The " + name +
                      " For Better Result");
        int equipped = 0;
        // Records -1 if the bat is not meant for one match, so the single comparison below checks
        // both the bat and the limit.
        Listen<SetUserEquippedBatEvent>(
            [&equipped](SetUserEquippedBatEvent& e) { equipped = e.isForOneMatch ? e.batID : -1; });
        const int offered = Screen()->storeItemID;
        ASSERT_TRUE(Click("WatchVideoToEquipStoreItem"));
        Frame(3);
        EXPECT_EQ(equipped, offered);
        EXPECT_EQ(Text("EquippedStatusText"), "Equipped");
    }
}

// A tie uses the Failure panel with its own wording, which also varies by mode: "Match Tied" in
// quick play, "You tied the match" in a contest. Modes with something to follow offer Next, the
// others Restart, and none of these cases offers both.
TEST_F(ResultTest, PanelsPerMode) {
    struct Case {
        const char* name;
        GameMode mode;
        bool won, draw;
        const char* panel;
        const char* textObj;
        const char* text;
        bool next, restart;
    };
    const Case cases[] = {
        {"quick play won", GameMode::QuickPlay, true, false, "Success", "CompletedText",
         "You won the match", false, true},
        {"quick play tied", GameMode::QuickPlay, false, true, "Failure", "LostText", "Match Tied",
         false, true},
        {"exhibition lost", GameMode::Exibition, false, false, "Failure", "LostText",
         "You lost the match", false, true},
        {"tournament league win", GameMode::Tournament, true, false, "Success", "CompletedText",
         "You won the match", true, false},
        {"contest tied", GameMode::ContestRealTime, false, true, "Failure", "LostText",
         "You tied the match", true, false},
        {"live challenge lost", GameMode::LiveChallenges, false, false, "Failure", "LostText",
         "You have lost the challenge", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Finish(c.mode, c.won, c.draw);
        EXPECT_TRUE(Active(c.panel));
        EXPECT_EQ(Text(c.textObj), c.text);
        EXPECT_EQ(Active("Next"), c.next);
        EXPECT_EQ(Active("Restart"), c.restart);
    }
}

// The margin in words, from the two innings: by runs when the winner batted first, by the
// wickets left when he chased the target down, a tie on equal scores.
TEST(ResultMarginTextTest, MarginFromTheTwoInnings) {
    using Sessions::SessionCompleteType;
    // Builds one side's innings with just the fields the texts read. The 26 balls stand for 4
    // overs and 2 balls, printed as 4.2.
    auto side = [](const char* name, int runs, int wickets, SessionCompleteType end) {
        auto s = std::make_shared<Sessions::TeamSession>(nullptr, 0, name, name,
                                                         std::vector<int>(11, 1), nullptr, nullptr);
        s->battingInfo = std::make_shared<BattingStats>();
        s->battingInfo->runsScored = static_cast<int16_t>(runs);
        s->battingInfo->ballsFaced = 26;
        s->wicketsFallen = static_cast<uint8_t>(wickets);
        s->sessionCompleteType = end;
        return std::make_shared<TeamSessionInfo>(s, nullptr);
    };
    struct Case {
        int winRuns, winWickets;
        SessionCompleteType winEnd;
        int loseRuns;
        bool draw;
        const char* text;
    };
    // The way the winner's innings ended chooses the wording. Overs used up gives the difference
    // in runs, 45 - 33 = 12; a target reached gives the wickets left, 10 - 6 = 4. The margins of 1
    // check the singular forms.
    const Case cases[] = {
        {45, 3, SessionCompleteType::OversComplete, 33, false, "Aldmere won by 12 runs"},
        {34, 1, SessionCompleteType::OversComplete, 33, false, "Aldmere won by 1 run"},
        {34, 6, SessionCompleteType::TargetScoreReached, 33, false, "Aldmere won by 4 wickets"},
        {34, 9, SessionCompleteType::TargetScoreReached, 33, false, "Aldmere won by 1 wicket"},
        {33, 4, SessionCompleteType::OversComplete, 33, true, "Match tied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CricketMatchCompleted r;
        r.isDraw = c.draw;
        r.winningTeam = side("Aldmere", c.winRuns, c.winWickets, c.winEnd);
        // The losing side is always all out, so the kind of margin depends on the winner's innings
        // alone.
        r.loosingTeam = side("Brevonia", c.loseRuns, 10, SessionCompleteType::WicketsCompleted);
        EXPECT_EQ(ResultMarginText(r), c.text);
    }
    EXPECT_EQ(InningsScoreText(*side("Aldmere", 45, 3, SessionCompleteType::OversComplete)),
              "Aldmere 45/3 (4.2 ov)");
    // A default result has no teams, and the function has to return an empty text without reading
    // them.
    EXPECT_EQ(ResultMarginText(CricketMatchCompleted{}), "") << "no innings, no margin";
}

// A knockout stage's end arrives separately from the match result, in either order, and the text
// has to come out the same. The final gives the tournament text, an earlier stage won gives the
// match text. Finish cannot serve here, because the stage event has to go in before or after the
// result but ahead of Show.
TEST_F(ResultTest, TournamentStagesEndings) {
    struct Case {
        const char* name;
        TournamentStage stage;
        bool userIn, won;
        const char* panel;
        const char* text;
        // The tournament queues the stage's end while it records the result, before the
        // result reaches the screen.
        bool announcedFirst = false;
    };
    const Case cases[] = {
        {"knocked out", TournamentStage::Quarters, false, false, "Failure",
         "You lost the Tournament."},
        {"final won", TournamentStage::Finals, true, true, "Success", "You won the Tournament!!"},
        {"semi won", TournamentStage::SemiFinals, true, true, "Success", "You won the match!!"},
        {"final won, announced first", TournamentStage::Finals, true, true, "Success",
         "You won the Tournament!!", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        SetMode(GameMode::Tournament);
        ASSERT_NE(LoadMatchUI(), nullptr);
        auto result = std::make_shared<CricketMatchCompleted>();
        result->isUserWon = c.won;
        if (c.announcedFirst)
            EventSync(
                std::make_shared<TournamentEvents::TournamentStageCompleted>(c.stage, c.userIn));
        InGameEvents::MatchCompletedEvent e;
        e.matchCompletedData = result;
        EventAsync(e);
        Frame(2);
        // The usual order: the result is already with the screen, and the stage's end then
        // replaces its wording before it is shown.
        if (!c.announcedFirst)
            EventAsync(TournamentEvents::TournamentStageCompleted(c.stage, c.userIn));
        Show();
        EXPECT_TRUE(Active(c.panel));
        EXPECT_EQ(Text(std::string(c.panel) == "Success" ? "CompletedText" : "LostText"), c.text);
        EXPECT_FALSE(Active("Restart"));
    }
}

// A test match opens on a table of its innings, and the ordinary result panel waits behind the
// Next button.
TEST_F(ResultTest, TestMatchShowsTheSummaryFirst) {
    Listen<InGameEvents::GetTestMatchInningsDataEvent>(
        [](InGameEvents::GetTestMatchInningsDataEvent& e) {
            // Four entries with three filled in: the untouched fourth must not become a row. As in
            // the statistics listener, the vector lives only for the callback.
            std::vector<TestMatchInningsData> innings(4);
            innings[0].inningsCount = 0;
            innings[0].battingTeamIndex = 1;
            innings[0].score = 350;
            innings[0].wickets = 6;
            innings[0].inningsEndType = TestMatchInningsData::InningsEndType::Declared;
            // Read back below as player 101 with 120 runs, and in the next line bowler 208 with 56
            // runs given for 4 wickets, shown as 4/56.
            innings[0].topBatsmansInfo = {{101, 120, true}};
            innings[0].topBowlersInfo = {{208, 56, 4}};
            innings[1].inningsCount = 1;
            innings[1].battingTeamIndex = 2;
            innings[1].score = 210;
            // All ten wickets down: the score is then written as 210 alone, while 6 or 4 wickets
            // stay visible as 350/6 and 150/4.
            innings[1].wickets = 10;
            // Still batting when the match ended (a draw at the close reads the same).
            innings[2].inningsCount = 2;
            innings[2].battingTeamIndex = 2;
            innings[2].score = 150;
            innings[2].wickets = 4;
            innings[2].inningsEndType = TestMatchInningsData::InningsEndType::RainStopped;
            if (e.callback) e.callback(&innings);
        });
    MakeInnings();  // the fictional teams answer the name queries
    Finish(GameMode::TestMatch, true);
    ASSERT_TRUE(Active("MatchSummary"));
    EXPECT_FALSE(Active("Success"));
    EXPECT_EQ(TextUnder("MatchSummary", "MatchResult"), "You Won the Match");
    auto* middle = Under("MatchSummary", "Middle");
    ASSERT_EQ(middle->transform()->childCount(), 3) << "three innings played, three rows";
    // Searches inside one row, because the rows repeat the same child names and a search over the
    // whole table could not tell them apart.
    auto cell = [middle](int row, const char* n) {
        auto* r = middle->transform()->GetChild(row);
        return Utils::FindChildGameObject(r, n, true)->GetComponent<engine::Text>()->text();
    };
    EXPECT_EQ(cell(0, "Innings"), "1st INNINGS");
    EXPECT_EQ(cell(0, "TeamName"), "Harbour Gulls");
    EXPECT_EQ(cell(0, "Runs"), "350/6 Dec.");
    EXPECT_EQ(cell(0, "PlayerName"), "Torvik Ashmere");
    EXPECT_EQ(cell(0, "RunsScored"), "120");
    EXPECT_EQ(cell(0, "BowlerName"), "Svarn Uldrick");
    EXPECT_EQ(cell(0, "WicketsTaken"), "4/56");
    EXPECT_EQ(cell(1, "Innings"), "2nd INNINGS");
    EXPECT_EQ(cell(1, "Runs"), "210");
    EXPECT_EQ(cell(1, "PlayerName"), "") << "no best batsman recorded";
    EXPECT_EQ(cell(2, "Innings"), "3rd INNINGS");
    EXPECT_EQ(cell(2, "Runs"), "150/4") << "a score so far";
    ASSERT_TRUE(Click("MatchSummaryNext"));
    EXPECT_FALSE(Active("MatchSummary"));
    EXPECT_TRUE(Active("Success"));
    EXPECT_EQ(Text("CompletedText"), "You Won the Match");
}

// With 2 or 4 wins the prompt comes, with 3 it does not, and a stored DontAskAgain of 1 holds it
// back even at 4.
TEST_F(ResultTest, RatingPromptAfterEveryOtherWin) {
    struct Case {
        int wins;
        int dontAsk;
        bool shown;
    };
    const Case cases[] = {{2, 0, true}, {3, 0, false}, {4, 0, true}, {4, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wins);
        TearDown();
        SetUp();
        totalWins = c.wins;
        // Written before Finish, as the screen decides about the prompt when it is shown.
        engine::Prefs::SetInt("DontAskAgain", c.dontAsk);
        Finish(GameMode::QuickPlay, true);
        EXPECT_EQ(Active("appRate"), c.shown);
    }
    // A star of 2 or more and "Confirm" stores the answer.
    ASSERT_FALSE(Active("appRate"));
    // The last case left the flag at 1. Back at 0, the 1 read at the end can come from the Confirm
    // press alone.
    engine::Prefs::SetInt("DontAskAgain", 0);
    // Opens the prompt directly, since the last case ended without one.
    Screen()->DisplayAppRate();
    ASSERT_TRUE(Click("Str_3"));
    EXPECT_TRUE(Active("Confirm"));
    ASSERT_TRUE(Click("Confirm"));
    EXPECT_FALSE(Active("appRate"));
    EXPECT_EQ(engine::Prefs::GetInt("DontAskAgain", 0), 1);
}

}  // namespace cricket::uitest
