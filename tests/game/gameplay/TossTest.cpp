// The toss: the screen's stage events, the seeded single-player draw, the computer's choice,
// the pause between the call and the toss, and the bot and remote decisions.
#include "GamePlayFixture.h"
#include "engine/math/Random.h"
#include "game/match/states/TossGameState.h"

namespace cricket::flowtest {
namespace {

using GameEvents::UI::InGame::UIInGameEvent;

// Runs a TossGameState inside a small state machine and stands in for what surrounds it: the
// listeners answer the game mode request, store the opponent's decision and record what the toss
// announces. Tests then step the toss with Screen and read its answers through Key, order and
// userBats.
class TossTest : public GamePlayFixture {
protected:
    // Listeners are added before Start so that they are in place for whatever the state asks on
    // entry. Values in details that steer the toss, such as tossResult, have to be set before this
    // call.
    void StartToss(GameMode m, json fields = json::object()) {
        mode = m;
        EventManager::Instance().AddListener<GameEvents::GameSettingsEvent>(
            EventManager::EventDelegate<GameEvents::GameSettingsEvent>::Bind(
                token.get(), [this](GameEvents::GameSettingsEvent& e) {
                    // The same event type also carries writes, which are left alone. For a read,
                    // the game mode pair is filled in place and the callback gets the whole list,
                    // with other keys as they came.
                    if (!e.IsGetEvent()) return;
                    for (auto& p : *e.KeyPairs())
                        if (p.key == GameSettingType::GameMode) p.val = ToInt(mode);
                    e.Callback()(*e.KeyPairs());
                }));
        // The signed-in player's controller keeps the opponent's toss decision.
        EventManager::Instance().AddListener<ReceiveNetworkPacketEvent>(
            EventManager::EventDelegate<ReceiveNetworkPacketEvent>::Bind(
                token.get(), [this](ReceiveNetworkPacketEvent& e) {
                    // Packets of other types give a null cast and are ignored.
                    if (auto t = std::dynamic_pointer_cast<TossDecisionPacket>(e.packet))
                        details->battingDecision = t->tossDecision;
                }));
        EventManager::Instance().AddListener<SetBattingTeam>(
            EventManager::EventDelegate<SetBattingTeam>::Bind(token.get(),
                                                              [this](SetBattingTeam& e) {
                                                                  // Team and stage events go into one list, so a test
                                                                  // can check their order relative to each other.
                                                                  order.push_back("team");
                                                                  userBats = e.isUserTeam;
                                                              }));
        EventManager::Instance().AddListener<FSMSubStateEvent>(
            EventManager::EventDelegate<FSMSubStateEvent>::Bind(
                token.get(), [this](FSMSubStateEvent& e) {
                    if (e.mainState == ToInt(InGameStateType::Toss))
                        order.push_back("stage" + std::to_string(e.subState));
                }));
        // T leads on to E when the toss ends. No state names PostMatchScene as its successor; it
        // is there for the abandoned match.
        Start(Machine(json::array({State("Start", nullptr, "T"),
                                   State("T", Behaviour("TossGameState", "Toss", fields), "E"),
                                   State("E", nullptr, ""), State("PostMatchScene", nullptr, "")})),
              json{{"_type", "CommandCreator"}, {"stateInfo", json::array()}});
        toss = animator->GetBehaviours<TossGameState>().front();
        Drain();  // the game mode
        Drain();  // the online record
        Frame();
        // A failed ASSERT leaves this helper but not the test that called it, so the test body
        // would still run on.
        ASSERT_TRUE(In("T"));
    }
    // Sends one screen event, which moves the toss on by a stage until MAX. Leaving the argument
    // out sends no choice at all, which differs from sending false, the choice to bowl.
    void Screen(std::optional<bool> batting = std::nullopt) {
        UIInGameEvent e;
        if (batting) e.AddParamter("IsBattingChoosen", *batting);
        EventAsync(e);
    }
    // Gives nullopt when the state has not set the key, so tests can tell "not said" from false.
    // The any_cast throws if the stored value is not a bool.
    std::optional<bool> Key(int key) const {
        for (auto& p : *toss->subStateEvent()->keyPairs)
            if (p.key == key) return std::any_cast<bool>(p.value);
        return std::nullopt;
    }
    GameMode mode = GameMode::QuickPlay;
    TossGameState* toss = nullptr;
    std::vector<std::string> order;
    std::optional<bool> userBats;
};

TEST_F(TossTest, SinglePlayerDrawIsSeededAndTheComputerChoosesEvenly) {
    int wins = 0, computerBats = 0;
    for (int seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        // The framework has already called SetUp before the body and will call TearDown after it,
        // so tearing down first keeps the calls paired while each seed gets a fresh match.
        TearDown();
        SetUp();
        engine::Random::InitState(seed);
        // Replays the draws the toss is expected to make, in the same order: below 0.36 the user
        // wins, then 0.5 or more lets the user bat after a loss. For example, 0.50 followed by
        // 0.20 is a lost toss with the computer batting.
        const bool won = engine::Random::value() < 0.36f;
        const bool userBatsIfLost = engine::Random::value() >= 0.5f;
        StartToss(GameMode::QuickPlay);
        // Seeding again puts the sequence back at its first number, whatever was drawn while the
        // toss was starting.
        engine::Random::InitState(seed);
        for (int stage = 0; stage < 4; ++stage) Screen();  // up to WonOrLoose
        ASSERT_EQ(Key(TossGameState::kKeyUserWon), won);
        EXPECT_EQ(Key(TossGameState::kKeyShowChangeDecision), true);
        if (won) {
            // This tests that the optional is empty, not that it holds false.
            EXPECT_FALSE(Key(TossGameState::kKeyOpponentBats)) << "the user must choose";
            Screen(false);  // ShakeHand, the user bowls
            Screen();       // MAX
            EXPECT_EQ(userBats, false);
            ++wins;
        } else {
            EXPECT_EQ(Key(TossGameState::kKeyOpponentBats), !userBatsIfLost);
            Screen();
            Screen();
            EXPECT_EQ(userBats, userBatsIfLost);
            computerBats += !userBatsIfLost;
        }
        Frame();
        EXPECT_TRUE(In("E"));
    }
    // At 0.36 about 14 of the 40 tosses are won, and the computer bats in about half of the other
    // 26. The wide bounds catch a one-sided draw, and fixed seeds keep the counts the same on each
    // run.
    EXPECT_GT(wins, 5);
    EXPECT_LT(wins, 25);
    EXPECT_GT(computerBats, 3);
}

TEST_F(TossTest, SinglePlayerPausesFromTheCallUntilTheToss) {
    StartToss(GameMode::QuickPlay);
    Screen();  // Begin
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    Screen();  // HeadOrTail
    // Zero scale stops scaled time while the call is on screen; the next screen event is what
    // lifts it, so the toss itself runs at 1.0.
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    Screen();  // Tossing
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

TEST_F(TossTest, TeamIsSetBeforeTheLastStageIsAnnouncedAndLaterStagesOnlyLog) {
    StartToss(GameMode::QuickPlay);
    // Five events reach ShakeHand. Draining and clearing afterwards leaves in the list just what
    // the sixth one, MAX, adds.
    for (int stage = 0; stage < 5; ++stage) Screen(true);
    Drain();
    order.clear();
    Screen();  // MAX
    Drain();
    EXPECT_EQ(order, (std::vector<std::string>{"team", "stage5"}));
    // Called directly because 7 lies past MAX, which is announced as stage 5. Such a stage is
    // logged.
    toss->MoveToNextState(7);
    EXPECT_TRUE(log.Contains("TossState - State not defined for, 7"));
}

TEST_F(TossTest, MultiplayerNeverPausesAndTheWinnerSendsTheDecisionOnlyAtShakeHand) {
    details->tossResult = 1;
    StartToss(GameMode::RealTimeMultiplayer);
    for (int stage = 0; stage < 3; ++stage) Screen();
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    // The choice arrives one stage early here. The empty sent list after the drain shows that it
    // is held back until ShakeHand.
    Screen(true);  // WonOrLoose, with a choice already
    EXPECT_EQ(Key(TossGameState::kKeyUserWon), true);
    Drain();
    EXPECT_TRUE(sent.empty());
    Screen(true);  // ShakeHand
    Drain();
    EXPECT_EQ(sent, std::vector<PacketType>{PacketType::TossDecision});
    Screen();
    EXPECT_EQ(userBats, true);
}

// The choice screen's countdown ends the winner's choice without a choice: the standing
// decision (bowl) still goes to the opponent, who would otherwise wait for it in vain.
TEST_F(TossTest, MultiplayerWinnerWhoseChoiceTimedOutStillSendsTheDecision) {
    details->tossResult = 1;
    StartToss(GameMode::RealTimeMultiplayer);
    for (int stage = 0; stage < 4; ++stage) Screen();
    Drain();
    EXPECT_TRUE(sent.empty());
    Screen();  // ShakeHand, no choice made
    Drain();
    EXPECT_EQ(sent, std::vector<PacketType>{PacketType::TossDecision});
    Screen();
    EXPECT_EQ(userBats, false);
}

// In battingDecision, -1 means no decision yet and 1 means the opponent bats. The test follows it
// from -1 to the bot's choice and back to -1 once the toss has used it.
TEST_F(TossTest, BotDecisionIsQueuedAtEntryAndEndsTheTossAtTheFirstFrameAtMax) {
    details->tossResult = 0;
    details->isOpponentBot = true;
    StartToss(GameMode::RealTimeMultiplayer);
    EXPECT_EQ(details->battingDecision, -1) << "queued at entry, not yet delivered";
    Drain();
    ASSERT_NE(details->battingDecision, -1);
    const bool botBats = details->battingDecision == 1;
    for (int stage = 0; stage < 4; ++stage) Screen();
    EXPECT_EQ(Key(TossGameState::kKeyUserWon), false);
    // Expected to be true whatever botBats is, so at this stage the key does not yet reflect the
    // bot's decision.
    EXPECT_EQ(Key(TossGameState::kKeyOpponentBats), true) << "nothing chosen by the user yet";
    Screen();  // ShakeHand
    Screen();  // a screen event at MAX changes nothing for the user who lost
    EXPECT_FALSE(userBats.has_value());
    // The frame update applies the decision, not the screen event: the user bats exactly when the
    // bot does not.
    Frame();
    EXPECT_EQ(userBats, !botBats);
    EXPECT_EQ(details->battingDecision, -1);
}

TEST_F(TossTest, LoserWaitingForTheDecisionIsAbandonedAfterTheWaitingTime) {
    details->tossResult = 0;
    StartToss(GameMode::RealTimeMultiplayer, {{"maxAutoDecisionWaitingTime", 3.0}});
    for (int stage = 0; stage < 5; ++stage) Screen();
    // Each frame now counts as one second of unscaled time. Two frames stay under the limit of
    // 3.0, and three more bring the wait to five seconds, past it.
    engine::Time::unscaledDeltaTime = 1.0f;
    Frames(2);
    EXPECT_TRUE(abandoned.empty());
    Frames(3);
    EXPECT_EQ(abandoned, std::vector<std::string>{"no toss decision from the opponent"});
    EXPECT_EQ(refunded, 50) << "the match ended before the toss: the bet is given back";
    EXPECT_FALSE(userBats.has_value()) << "no side is made to bat";
    EXPECT_TRUE(In("PostMatchScene"));
}

}  // namespace
}  // namespace cricket::flowtest
