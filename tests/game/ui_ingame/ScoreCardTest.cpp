// The batting and bowling cards against a scripted innings of the innings engine.
#include "engine/ui/Selectable.h"
#include "game/match/innings/PlayerSession.h"
#include "game/match/test_match/TestMatchData.h"
#include "game/ui/ingame/ScoreCardUI.h"
#include "tests/game/ui_ingame/InGameFixture.h"

namespace cricket::uitest {

using test::Byes;
using test::NoBall;
using test::Out;
using test::Runs;
using test::Wide;

namespace {
// Show() passes these as the sub-state of InGameStateType::UI. Open() also picks the scope from
// them: kBowlerSelection leads to "BowlerSelection", and the other two share "ScoreCard".
constexpr int kBattingSelection = 3, kSessionEnd = 2, kBowlerSelection = 4;
// Compared exactly, component by component. It marks dismissed batsmen and bowlers who may not be
// picked.
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
}  // namespace

// A test runs in three steps. Open() builds the innings and loads the match UI but leaves the card
// unshown. The test then plays its balls and sets forcedEnd or extra listeners. Show() enters the
// sub-state stored in opened, and after that the texts, colours and toggles are read and the
// buttons clicked.
class ScoreCardTest : public InGameTest {
protected:
    // Returns void because ASSERT_NE can only be used in such functions. If the assertion fails,
    // only this helper is left, before the listener is added and opened is set.
    void Open(GameMode mode, int sub = kBattingSelection) {
        scope = sub == kBowlerSelection ? "BowlerSelection" : "ScoreCard";
        SetMode(mode);
        MakeInnings();
        ASSERT_NE(LoadMatchUI(), nullptr);
        Listen<GameEvents::InGameEvents::StartNextSession>(
            [this](GameEvents::InGameEvents::StartNextSession&) { ++nextSessions; });
        opened = sub;
        // Needed where one test opens the card more than once on the same fixture object: after a
        // first round that counted one event, the second would otherwise begin at 1 instead of 0.
        nextSessions = 0;
    }
    // Call it once the balls are played and forcedEnd is set, since the tests read the card
    // straight afterwards. It may be called again after another state was entered, which shows the
    // same sub-state anew.
    void Show() {
        SubState(InGameStateType::UI, opened);
        Frame(2);
    }
    // Row j of the batting card (child j + 1 of the holder).
    engine::GameObject* Row(int j) {
        auto* holder = Under("ScoreCard", "RecordsHolder");
        // The holder's child 0 is not a player row, hence the shift: row 0 is child 1 and row 10
        // is child 11.
        return holder->transform()->GetChild(j + 1)->gameObject();
    }
    // Expects the row to have a child of this name that carries a Text; neither lookup is checked.
    std::string RowText(int j, const char* name) {
        auto* go = Utils::FindChildGameObject(Row(j)->transform(), name, true);
        return go->GetComponent<engine::Text>()->text();
    }
    // Stands for the whole row but reads the colour of its "ScoreAndBalls" text alone.
    engine::Color RowColour(int j) {
        auto* go = Utils::FindChildGameObject(Row(j)->transform(), "ScoreAndBalls", true);
        return go->GetComponent<engine::Text>()->color();
    }
    engine::Toggle* RowToggle(int j) { return Row(j)->GetComponent<engine::Toggle>(); }
    // Finds the row by its object name, which is the player's id in decimal, so the card has to be
    // shown first. The toggle is switched directly instead of through Click(), and the frames let
    // the card react before the test goes on.
    void Pick(int playerId) {
        auto* t = Obj(std::to_string(playerId))->GetComponent<engine::Toggle>();
        t->SetIsOn(true);
        Frame(2);
    }
    int opened = kBattingSelection;
    // StartNextSession events counted since the last Open().
    int nextSessions = 0;
};

// The strike matters here: the three byes take the opener to the other end and the single leg-bye
// brings him back, so he hits the four and is then stumped, which makes row 0 the dismissed one.
TEST_F(ScoreCardTest, CardShowsTheEnginesFigures) {
    Open(GameMode::QuickPlay);
    // Two wides, a no-ball, three byes, a leg-bye, a four, the striker stumped, a two.
    for (const auto& b : {Wide(), Wide(), NoBall(0), Byes(3), Byes(1, ByesType::LegBye), Runs(4),
                          Out(WicketType::Stumped, -1, 211), Runs(2)})
        Play(b);
    Show();
    auto info = innings->manager->GetBattingTeamInfo();
    // Extras are 2 + 1 + 3 + 1 = 7, and the four and the two off the bat bring the total to 13.
    EXPECT_EQ(Text("TotalRuns"), "13/1");
    // Eight deliveries were bowled, but the two wides and the no-ball do not count towards the
    // over, which leaves five balls.
    EXPECT_EQ(Text("TotalOvers"), "0.5");
    EXPECT_EQ(Text("Wides"), "2");
    EXPECT_EQ(Text("NoBalls"), "1");
    EXPECT_EQ(Text("Byes"), "3");
    EXPECT_EQ(Text("LegByes"), "1");
    EXPECT_EQ(Text("TotalExtras"), "7");
    // The wicket fell before the final two runs, so at 13 - 2 = 11. The trailing spaces belong to
    // the text and are compared too.
    EXPECT_EQ(Text("FallOfWickets"), "1-11       ");
    EXPECT_EQ(Text("TeamName"), "Batsmen Selection Screen");

    // Every row is the engine's record, in batting order.
    const auto& batsmen = info->allBatsmansInfo();
    // Eleven player rows plus the child that Row() skips.
    ASSERT_EQ(Under("ScoreCard", "RecordsHolder")->transform()->childCount(), 12);
    for (int j = 0; j < 11; ++j) {
        SCOPED_TRACE(j);
        const auto& b = batsmen[j];
        EXPECT_EQ(RowToggle(j)->gameObject()->name, std::to_string(b->playerID));
        EXPECT_EQ(RowText(j, "BatsmenName"), b->playerData->PlayerName);
        // The cast cuts off the fraction, so a rating of 87.9 has to read "87 %".
        EXPECT_EQ(RowText(j, "Skill"),
                  std::to_string(static_cast<int>(b->playerData->BattingRating)) + " %");
        // A batsman whose session is still available can be chosen and has a blank score. The
        // others show "runs (balls)" and are locked.
        if (b->battingInfo->isSessionAvailable()) {
            EXPECT_EQ(RowText(j, "ScoreAndBalls"), "");
            EXPECT_TRUE(RowToggle(j)->interactable());
        } else {
            EXPECT_EQ(RowText(j, "ScoreAndBalls"),
                      std::to_string(b->battingInfo->runsScored) + " (" +
                          std::to_string(b->battingInfo->ballsFaced) + ")");
            EXPECT_FALSE(RowToggle(j)->interactable());
        }
    }
    // The stumped opener: the tag and the keeper, the bowler beside, a grey row.
    EXPECT_EQ(RowText(0, "WicketInfoORstatus"), "(ST) Vikkor Yarrowin");
    EXPECT_EQ(RowText(0, "BowlerName"), batsmen[0]->battingInfo->wicketInfo->bowlerName);
    // Without this check the comparison above would also pass if the engine's name and the card's
    // text were both empty.
    EXPECT_FALSE(RowText(0, "BowlerName").empty());
    EXPECT_EQ(RowColour(0), kGrey);
    // The two at the crease: "Not Out" in black.
    EXPECT_EQ(RowText(1, "WicketInfoORstatus"), "Not Out");
    EXPECT_EQ(RowColour(1), engine::Color::black());
}

// The list of wickets has to be an empty string, while the total still prints its zero after the
// slash.
TEST_F(ScoreCardTest, NoWicketLeavesTheFallOfWicketsEmpty) {
    Open(GameMode::QuickPlay);
    Play(Runs(1));
    Show();
    EXPECT_EQ(Text("FallOfWickets"), "");
    EXPECT_EQ(Text("TotalRuns"), "1/0");
}

TEST_F(ScoreCardTest, PairAfterAWicketKeepsTheSurvivorAtHisEnd) {
    struct Case {
        const char* name;
        test::Ball wicket;
        int pick;  // 0: keep the engine's newcomer
        // The position in the pair stands for the end: first the end of opener 101, second that of
        // 102. The newcomer takes the place of the man who is out, so 103 comes first when 101 is
        // bowled and second when 102 is run out.
        std::pair<int, int> sent;
    };
    // Opener 101 on strike, 102 at the other end.
    const Case cases[] = {
        {"striker out, newcomer kept", Out(WicketType::Bowled), 0, {103, 102}},
        {"striker out, another newcomer", Out(WicketType::Bowled), 105, {105, 102}},
        {"non-striker run out", Out(WicketType::Runout, 102), 0, {101, 103}},
        {"non-striker run out, another newcomer", Out(WicketType::Runout, 102), 106, {101, 106}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh innings. The framework has already run SetUp() before the body,
        // so TearDown() comes first, and the last SetUp() is matched by the framework's own
        // TearDown() at the end.
        TearDown();
        SetUp();
        Open(GameMode::QuickPlay);
        Play(c.wicket);
        Show();
        if (c.pick) Pick(c.pick);
        // Drops any pair recorded so far, so that the size of 1 below can come only from the
        // click.
        pairs.clear();
        ASSERT_TRUE(Click("SelectedBatsmen"));
        ASSERT_EQ(pairs.size(), 1u);
        EXPECT_EQ(pairs[0], c.sent);
        // Guards the next line, as back() on an empty container is undefined.
        ASSERT_FALSE(answers.empty());
        EXPECT_TRUE(answers.back().empty());
    }
}

// With 101 out, the engine proposes 103 beside the survivor 102. Picking 104 has to release 103,
// and picking 105 has to release 104, so one newcomer at a time stays on and 102 is left alone.
TEST_F(ScoreCardTest, SecondNewcomerReleasesTheFirstNeverTheSurvivor) {
    Open(GameMode::QuickPlay);
    Play(Out(WicketType::Caught, -1, 205));
    Show();
    Pick(104);
    Pick(105);
    auto* first = Obj("104")->GetComponent<engine::Toggle>();
    EXPECT_FALSE(first->isOn());
    // A released newcomer must become choosable again, not just switch off.
    EXPECT_TRUE(first->interactable());
    EXPECT_TRUE(Obj("102")->GetComponent<engine::Toggle>()->isOn());
    EXPECT_FALSE(Obj("103")->GetComponent<engine::Toggle>()->isOn());
    ASSERT_TRUE(Click("SelectedBatsmen"));
    EXPECT_EQ(pairs.back(), (std::pair<int, int>{105, 102}));
    // Hiding empties the choice; showing again never adds rows.
    EnterState(InGameStateType::TeamIntro);
    Show();
    // If the second showing added its rows again, the count would be 12 + 11 = 23.
    EXPECT_EQ(Under("ScoreCard", "RecordsHolder")->transform()->childCount(), 12);
}

TEST_F(ScoreCardTest, InningsEndLocksTheCard) {
    struct Case {
        const char* name;
        // Empty leaves the end of the innings to the ten wickets played below. With a value the
        // same ten wickets fall, but the given type decides the title.
        std::optional<Sessions::SessionCompleteType> forced;
        const char* title;
    };
    const Case cases[] = {
        {"all out", std::nullopt, "Session End Screen"},
        {"declared", Sessions::SessionCompleteType::DeclaredInnings, "Harbour Gulls DECALRED"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Open(GameMode::QuickPlay, kSessionEnd);
        // Ten wickets among eleven batsmen end the innings and leave exactly one man not out.
        for (int i = 0; i < 10; ++i) Play(Out(WicketType::Bowled));
        forcedEnd = c.forced;
        Show();
        EXPECT_EQ(Text("TeamName"), c.title);
        EXPECT_FALSE(Active("SelectedBatsmen"));
        EXPECT_TRUE(Active("SessionEndContinue"));
        EXPECT_EQ(TextUnder("ScoreCard", "SessionEndContinue"), "Continue");
        for (int j = 0; j < 11; ++j) EXPECT_FALSE(RowToggle(j)->interactable());
        // The one never out: white once the innings is over; the dismissed ones grey.
        int notOut = 0;
        for (int j = 0; j < 11; ++j) {
            const std::string status = RowText(j, "WicketInfoORstatus");
            // The tag is followed by a space even though no name comes after it, and the
            // comparison needs that space. The loop does not assume which row holds the survivor;
            // it only counts the rows with another status.
            if (status != "(BOWLED) ") {
                ++notOut;
                EXPECT_EQ(RowColour(j), engine::Color::white());
            } else {
                EXPECT_EQ(RowColour(j), kGrey);
            }
        }
        EXPECT_EQ(notOut, 1);
        ASSERT_TRUE(Click("SessionEndContinue"));
        EXPECT_EQ(nextSessions, 1);
    }
}

// The counterpart of the black "Not Out" in CardShowsTheEnginesFigures: same status, but shown as
// the session end with a forced finish after one ball.
TEST_F(ScoreCardTest, NotOutTurnsWhiteOnceTheInningsIsOver) {
    Open(GameMode::QuickPlay, kSessionEnd);
    Play(Runs(1));
    forcedEnd = Sessions::SessionCompleteType::OversComplete;
    Show();
    EXPECT_EQ(RowText(0, "WicketInfoORstatus"), "Not Out");
    EXPECT_EQ(RowColour(0), engine::Color::white());
}

// Online the button serves only as a label for the countdown: it cannot be pressed, and the next
// innings starts without a click.
TEST_F(ScoreCardTest, MultiplayerCountdownStartsTheNextInnings) {
    Open(GameMode::RealTimeMultiplayer, kSessionEnd);
    forcedEnd = Sessions::SessionCompleteType::OversComplete;
    Show();
    EXPECT_EQ(TextUnder("ScoreCard", "SessionEndContinue"), "Match Begins in 5");
    EXPECT_FALSE(Obj("SessionEndContinue")->GetComponent<engine::Button>()->interactable());
    Seconds(2.0f);
    EXPECT_EQ(TextUnder("ScoreCard", "SessionEndContinue"), "Match Begins in 3");
    EXPECT_EQ(nextSessions, 0);
    // Makes 5.5 s in all, just past the five of the countdown. The count of 1 also shows that it
    // fires once and not again in the remaining half second.
    Seconds(3.5f);
    EXPECT_EQ(nextSessions, 1);
}

TEST_F(ScoreCardTest, ContestCountdownFollowsTheDeviceClock) {
    double offset = 0;
    // The clock is shared beyond this test and the replacement refers to the local offset, so the
    // old one has to be put back before the test returns. The checks in this body are EXPECT_
    // ones, which carry on after a failure and so still reach that last line.
    auto saved = BatsmanSelection<GameScreenID>::DeviceClock();
    BatsmanSelection<GameScreenID>::DeviceClock() = [&offset] {
        return static_cast<double>(engine::Time::unscaledTime) + offset;
    };
    // Simulates time spent in the video: the device clock jumps by 20 s while the game's own time
    // stands still.
    onVideo = [&offset] { offset += 20; };
    Open(GameMode::ContestRealTime, kSessionEnd);
    forcedEnd = Sessions::SessionCompleteType::OversComplete;
    Show();
    EXPECT_EQ(TextUnder("ScoreCard", "SessionEndContinue"), "Match Begins in 45");
    Seconds(20.0f);
    EXPECT_EQ(nextSessions, 0);
    // Twenty seconds went by in the video: the innings starts after about 27 s, not 47.
    Seconds(9.0f);
    // By now 20 + 9 = 29 s of game time have run. With the 20 s of the video the device clock has
    // moved 49 s, past the 45; a countdown on game time alone would still be waiting.
    EXPECT_EQ(nextSessions, 1);
    BatsmanSelection<GameScreenID>::DeviceClock() = saved;
}

// Adds the break type to the fixture. The card's query for it is answered by a listener, which
// therefore has to be in place before Show().
class BreakTest : public ScoreCardTest {
protected:
    void OpenBreak(TestMatchInningsBreakType type) {
        Open(GameMode::TestMatch, kSessionEnd);
        // The type is captured by value because the listener outlives this call.
        Listen<GameEvents::InGameEvents::GetTestMatchBreakType>(
            [type](GameEvents::InGameEvents::GetTestMatchBreakType& e) {
                if (e.callBack) e.callBack(type);
            });
        forcedEnd = Sessions::SessionCompleteType::SessionBreak;
    }
};

TEST_F(BreakTest, TeaBreakCountsDownOnTheTimer) {
    OpenBreak(TestMatchInningsBreakType::TeaBreak);
    Show();
    EXPECT_EQ(Text("TeamName"), "Tea Break");
    EXPECT_TRUE(Active("Timer"));
    EXPECT_TRUE(Active("WatchVideo"));
    EXPECT_FALSE(Active("SessionEndContinue"));
    EXPECT_EQ(Text("Timer"), "Match Begins in 60");
    // Half a second past the full minute, so that the last tick is certainly over. The timer and
    // the video button then give way to Continue.
    Seconds(60.5f);
    EXPECT_FALSE(Active("Timer"));
    EXPECT_FALSE(Active("WatchVideo"));
    EXPECT_TRUE(Active("SessionEndContinue"));
    EXPECT_EQ(TextUnder("ScoreCard", "SessionEndContinue"), "Continue");
}

TEST_F(BreakTest, VideoEndsTheBreakAndStopsItsCountdown) {
    OpenBreak(TestMatchInningsBreakType::LunchBreak);
    Show();
    EXPECT_EQ(Text("TeamName"), "Lunch Break");
    Seconds(3.0f);
    ASSERT_TRUE(Click("WatchVideo"));
    Frame(2);
    EXPECT_TRUE(Active("SessionEndContinue"));
    EXPECT_FALSE(Active("Timer"));
    // Keeps whatever the timer read when the video ended, so the test does not depend on the exact
    // second.
    const std::string shown = Text("Timer");
    // The break's own countdown is gone: nothing writes the timer or ends the break again.
    Seconds(90.0f);
    EXPECT_EQ(Text("Timer"), shown);
    EXPECT_FALSE(Active("Timer"));
    EXPECT_EQ(nextSessions, 0);
}

// Unlike tea and lunch, this break has no countdown to wait for.
TEST_F(BreakTest, StumpsShowContinueAtOnce) {
    OpenBreak(TestMatchInningsBreakType::StumpsCallOff);
    Show();
    EXPECT_EQ(Text("TeamName"), "Stumps");
    EXPECT_TRUE(Active("SessionEndContinue"));
    EXPECT_FALSE(Active("Timer"));
}

TEST_F(ScoreCardTest, FollowOnOfferAndImposition) {
    Open(GameMode::TestMatch, kSessionEnd);
    forcedEnd = Sessions::SessionCompleteType::WicketsCompleted;
    int imposed = 0;
    Listen<GameEvents::InGameEvents::ImposeFollowOnDecisionEvent>(
        [&imposed](GameEvents::InGameEvents::ImposeFollowOnDecisionEvent& e) {
            // Counts only events that impose the follow-on; one that declines it would leave the
            // count at 0.
            imposed += e.isFollowOnImposed ? 1 : 0;
        });
    Show();
    // The same button serves both sides. First it is a plain notice for the side that has to
    // follow on; the second event, with the flags swapped, must change the text and make it
    // clickable again.
    EventAsync(GameEvents::InGameEvents::CanShowFollowOnEvent(false, true));
    EXPECT_EQ(TextUnder("ScoreCard", "FollowOn"), "Opponent enforced the followOn");
    EXPECT_FALSE(Obj("FollowOn")->GetComponent<engine::Button>()->interactable());
    EventAsync(GameEvents::InGameEvents::CanShowFollowOnEvent(true, false));
    EXPECT_EQ(TextUnder("ScoreCard", "FollowOn"), "Follow-On");
    ASSERT_TRUE(Click("FollowOn"));
    EXPECT_EQ(imposed, 1);
    // The decision also moves the match on, so no separate click on Continue is needed.
    EXPECT_EQ(nextSessions, 1);
}

// ---- Bowling card ---------------------------------------------------------------------------

TEST_F(ScoreCardTest, BowlingCardOffersOnlyBowlersWhoMayBowl) {
    Open(GameMode::QuickPlay, kBowlerSelection);
    auto bowling = innings->manager->GetBowlingTeamInfo();
    // Read before the over is bowled, because after six balls activeBowlerID() is already the
    // engine's proposal for the next one.
    const int first = bowling->activeBowlerID();
    for (int i = 0; i < 6; ++i) Play(Runs(1));
    Show();
    auto* holder = Under("BowlerSelection", "RecordsHolder");
    const auto& list = bowling->allBowlersInfo();
    ASSERT_EQ(holder->transform()->childCount(), static_cast<int>(list.size()) + 1);
    for (size_t j = 0; j < list.size(); ++j) {
        SCOPED_TRACE(j);
        auto* row = holder->transform()->GetChild(static_cast<int>(j) + 1)->gameObject();
        auto* t = row->GetComponent<engine::Toggle>();
        EXPECT_EQ(t->gameObject()->name, std::to_string(list[j]->playerID));
        // A bowler who is still available is nevertheless barred if he bowled the previous over.
        const bool may = list[j]->bowlingInfo->sessionStatus == SessionStatus::Available &&
                         list[j]->playerID != bowling->previousBowlerID();
        EXPECT_EQ(t->interactable(), may);
        auto colour = Utils::FindChildGameObject(row->transform(), "Runs", true)
                          ->GetComponent<engine::Text>()
                          ->color();
        EXPECT_EQ(colour, may ? engine::Color::white() : kGrey);
        // Only the engine's proposal starts switched on, so Done works without a pick.
        EXPECT_EQ(t->isOn(), list[j]->playerID == bowling->activeBowlerID());
    }
    // The first over's bowler: one over, six runs, an economy of 6.00; not choosable now.
    auto* firstRow = Obj(std::to_string(first));
    ASSERT_NE(firstRow, nullptr);
    EXPECT_FALSE(firstRow->GetComponent<engine::Toggle>()->interactable());
    auto text = [firstRow](const char* n) {
        return Utils::FindChildGameObject(firstRow->transform(), n, true)
            ->GetComponent<engine::Text>()
            ->text();
    };
    EXPECT_EQ(text("Overs"), "1");
    EXPECT_EQ(text("Runs"), "6");
    // Six singles off one over: 6 / 1, printed with two decimals.
    EXPECT_EQ(text("Economy"), "6.00");
    EXPECT_FALSE(text("Type").empty());

    // Done sends the proposal; another pick sends that one.
    EXPECT_TRUE(Obj("BowlerSelectionDone")->GetComponent<engine::Button>()->interactable());
    ASSERT_TRUE(Click("BowlerSelectionDone"));
    ASSERT_EQ(bowlers.size(), 1u);
    EXPECT_EQ(bowlers[0], bowling->activeBowlerID());
    int other = 0;
    // Ends with the last listed bowler who is neither the proposal nor the bowler of the first
    // over. A result of 0 means there was none.
    for (const auto& b : list)
        if (b->playerID != bowling->activeBowlerID() && b->playerID != first) other = b->playerID;
    ASSERT_NE(other, 0);
    Obj(std::to_string(other))->GetComponent<engine::Toggle>()->SetIsOn(true);
    Frame(2);
    // Picking another bowler has to release the proposal, just as a new batsman releases the
    // earlier newcomer.
    EXPECT_FALSE(
        Obj(std::to_string(bowling->activeBowlerID()))->GetComponent<engine::Toggle>()->isOn());
    ASSERT_TRUE(Click("BowlerSelectionDone"));
    EXPECT_EQ(bowlers.back(), other);
}

}  // namespace cricket::uitest
