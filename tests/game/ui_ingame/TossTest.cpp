// The toss screen driven through the match UI controller, step by step as the toss state
// announces them.
#include "game/match/states/TossGameState.h"
#include "tests/game/ui_ingame/InGameFixture.h"

namespace cricket::uitest {

namespace {
// Keys of the data pairs sent with a step, cast because the pairs take plain integers.
constexpr int kResult = static_cast<int>(InGameDataPairKeys::TossResult);
constexpr int kAIBats = static_cast<int>(InGameDataPairKeys::TossAIDecision);
constexpr int Step(TossAnimState s) { return static_cast<int>(s); }
}  // namespace

// Plays the part of the toss state: Open() brings up the screen, Announce() sends one step at a
// time, and the tests check what is shown and what the screen sends back. The replies gather in
// answers, so their number and order tell which step or click caused each one.
class TossTest : public InGameTest {
protected:
    // Entering the state comes last and already draws the first reply, so the tests in quick play
    // and real-time multiplayer find one answer before any step is announced.
    void Open(GameMode mode) {
        scope = "Toss";
        SetMode(mode);
        ASSERT_NE(LoadMatchUI(), nullptr);
        EnterState(InGameStateType::Toss);
    }
    void Announce(TossAnimState s, std::vector<UIDataPair> p = {}) {
        SubState(InGameStateType::Toss, Step(s), std::move(p));
    }
};

// Offline, each user action is answered at once: entry 0 starts the toss, entry 1 follows the coin
// call and entry 2 carries the batting choice.
TEST_F(TossTest, SinglePlayerTossFromCallToHandshake) {
    Open(GameMode::QuickPlay);
    ASSERT_EQ(answers.size(), 1u) << "the first showing starts the toss";
    EXPECT_TRUE(answers[0].empty());
    // Until the call is offered a waiting line stands where the panel will be, not the panel.
    Announce(TossAnimState::Begin);
    EXPECT_FALSE(Active("ContentPanel"));
    EXPECT_TRUE(Active("TossComingUp"));
    Announce(TossAnimState::HeadOrTail);
    EXPECT_TRUE(Active("ContentPanel"));
    EXPECT_FALSE(Active("TossComingUp"));
    EXPECT_EQ(TextUnder("Toss", "Description"), "Choose your call !");
    EXPECT_TRUE(Active("ChooseCoinSide"));
    EXPECT_FALSE(Active("SelectMode"));
    ASSERT_TRUE(Click("Tails"));
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(answers[1].empty()) << "the call is not sent anywhere";

    Announce(TossAnimState::Tossing);
    // The text is replaced even though the panel that goes with it is hidden during this step.
    EXPECT_EQ(TextUnder("Toss", "Description"), "Please wait!");
    EXPECT_FALSE(Active("ChooseCoinSide"));
    EXPECT_FALSE(Active("ContentPanel"));

    Announce(TossAnimState::WonOrLoose, {{kResult, true}});
    EXPECT_TRUE(Active("ContentPanel"));
    EXPECT_EQ(TextUnder("Toss", "Description"), "You have won the toss, choose batting or bowling");
    EXPECT_TRUE(Active("SelectMode"));
    ASSERT_TRUE(Click("Batting"));
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_TRUE(ChoseBatting(answers[2]));

    // The handshake raise carries the same choice, 0.1 s later.
    const size_t before = answers.size();
    Announce(TossAnimState::ShakeHand);
    // Twice the 0.1 s delay, so the late answer is certain to have arrived.
    Seconds(0.2f);
    ASSERT_EQ(answers.size(), before + 1);
    EXPECT_TRUE(ChoseBatting(answers.back()));
    // A repeated step is ignored.
    Announce(TossAnimState::ShakeHand);
    // The wait is needed here too: a second answer would come only after its delay, and an
    // immediate check would miss it.
    Seconds(0.2f);
    EXPECT_EQ(answers.size(), before + 1);
}

TEST_F(TossTest, LostTossTextAndChangeButton) {
    struct Case {
        const char* name;
        // Empty means that pair 101 is not sent at all. The change button is then still shown, but
        // the question is added to the text only when the pair is there and true.
        std::optional<bool> mayChange;
        bool aiBats;
        const char* text;
        bool buttonShown;
    };
    const Case cases[] = {
        {"no permission pair", std::nullopt, true,
         "You have lost the toss, Opponent choose Batting.", true},
        {"permission given", true, false,
         "You have lost the toss, Opponent choose Bowling. \n Would you like to change?", true},
        {"permission refused", false, true, "You have lost the toss, Opponent choose Batting.",
         false},
    };
    Open(GameMode::Exibition);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<UIDataPair> p{{kResult, false}, {kAIBats, c.aiBats}};
        if (c.mayChange) p.emplace_back(101, *c.mayChange);
        // Each case starts the result step afresh.
        Announce(TossAnimState::Tossing);
        Announce(TossAnimState::WonOrLoose, p);
        EXPECT_EQ(TextUnder("Toss", "Description"), c.text);
        EXPECT_TRUE(Active("UserLost"));
        EXPECT_EQ(Obj("ChangeDecision")->activeSelf(), c.buttonShown);
    }
    // "Continue" keeps the opponent's choice: no entry.
    const size_t before = answers.size();
    ASSERT_TRUE(Click("Continue"));
    ASSERT_EQ(answers.size(), before + 1);
    // An empty answer differs from one that says bowling, which does carry an entry.
    EXPECT_TRUE(answers.back().empty());
}

// Three clicks on the same button: with no video ready a popup appears, with an unfinished video
// the loser's panel stays, and only a watched one opens the choice.
TEST_F(TossTest, ChangeDecisionNeedsAWatchedVideo) {
    Open(GameMode::Exibition);
    Announce(TossAnimState::WonOrLoose, {{kResult, false}, {kAIBats, true}, {101, true}});
    videoReady = false;
    ASSERT_TRUE(Click("ChangeDecision"));
    Frame(2);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0], "|Video not Available");
    EXPECT_TRUE(Active("UserLost"));
    videoReady = true;
    videoWatched = false;
    ASSERT_TRUE(Click("ChangeDecision"));
    Frame(2);
    EXPECT_TRUE(Active("UserLost")) << "an unfinished video changes nothing";
    videoWatched = true;
    ASSERT_TRUE(Click("ChangeDecision"));
    Frame(2);
    EXPECT_TRUE(Active("SelectMode"));
    EXPECT_EQ(TextUnder("Toss", "Description"), "You can choose batting or bowling");
    ASSERT_TRUE(Click("Bowling"));
    EXPECT_FALSE(ChoseBatting(answers.back()));
    // The key has to be present, so that the false above means bowling was picked and not that the
    // answer was empty.
    EXPECT_TRUE(answers.back().count("IsBattingChoosen"));
}

// Online a click only stores the choice, and the countdown sends it. The answers go from 1 on
// opening to 2 with the coin step, stay at 2 after the click and reach 3 once the five seconds are
// over.
TEST_F(TossTest, MultiplayerCountdownCarriesTheLastChoice) {
    Open(GameMode::RealTimeMultiplayer);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(ChoseBatting(answers[0])) << "bowling is the default online choice";
    EXPECT_TRUE(answers[0].count("IsBattingChoosen"));
    // No coin call online: the step is answered at once.
    Announce(TossAnimState::HeadOrTail);
    EXPECT_EQ(answers.size(), 2u);
    Announce(TossAnimState::WonOrLoose, {{kResult, true}});
    // The leading space is part of the text.
    EXPECT_EQ(TextUnder("SelectMode", "Timer"), " 5");
    ASSERT_TRUE(Click("Batting"));
    EXPECT_EQ(answers.size(), 2u) << "online the choice waits for the countdown";
    Seconds(5.2f);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_TRUE(ChoseBatting(answers.back()));
}

TEST_F(TossTest, MultiplayerLoserOnlyWaits) {
    Open(GameMode::ContestRealTime);
    Announce(TossAnimState::WonOrLoose, {{kResult, false}});
    EXPECT_EQ(TextUnder("Toss", "Description"), "You have lost the toss.");
    // The Continue button's own label shows the countdown here.
    EXPECT_EQ(TextUnder("UserLost", "Continue"), "Match Will Begin in 5");
    const size_t before = answers.size();
    ASSERT_TRUE(Click("Continue"));
    EXPECT_EQ(answers.size(), before) << "Continue does nothing online";
    Seconds(5.2f);
    // The loser's screen also answers once when the time is up, although nothing was chosen.
    EXPECT_EQ(answers.size(), before + 1);
}

TEST_F(TossTest, BattingControlPickWritesTheSetting) {
    Open(GameMode::QuickPlay);
    ASSERT_TRUE(Click("Tap"));
    Frame(2);
    // Starts at a value the test does not expect, so a query that is never answered fails the
    // check.
    int v = -1;
    EventAsync(GameEvents::GameSettingsEvent(
        [&](GameEvents::GameSettingsEvent::Pairs& p) { v = p[0].val; },
        {GameSettingType::BattingControl}));
    EXPECT_EQ(v, 1);
}

}  // namespace cricket::uitest
