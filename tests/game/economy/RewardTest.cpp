// Rewards: the tally of a match ball by ball and the amounts and experience per game mode.
#include <gtest/gtest.h>

#include <set>

#include "EconomyFixture.h"
#include "game/content/RewardController.h"
#include "game/match/innings/PlayerSession.h"
#include "game/match/rules/BallData.h"

namespace cricket::economytest {
namespace {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;

// The multiplier stays zero for rows with a fixed amount. The challenge and career rows pass one
// because their coins grow with the id in the query.
std::shared_ptr<RewardData> Row(RewardType t, int value, float multiplier = 0.0f) {
    auto r = std::make_shared<RewardData>();
    r->RewardType = t;
    r->RewardValue = value;
    r->MultiplierValue = multiplier;
    return r;
}

// The rows are taken by value and moved in, so a braced list can be passed straight from the call.
std::shared_ptr<RewardDataContainer> Mode(GameMode m, int xp, float divisor,
                                          std::vector<std::shared_ptr<RewardData>> rows) {
    auto c = std::make_shared<RewardDataContainer>();
    c->GameMode = m;
    c->Experience = xp;
    c->GameLossExpDivisor = divisor;
    c->RewardDataList = std::move(rows);
    return c;
}

class Rewards : public Launches {
protected:
    // The launch runs first so that the real controller and its authored table exist. That table
    // is then replaced with fixed figures, so the expected amounts below don't move when the asset
    // is retuned. A failed assertion here keeps the test body from running with a null controller.
    void SetUp() override {
        Launches::SetUp();
        Launch(false);
        controller = Controller<RewardController>();
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(controller->rewardManager, nullptr);
        ASSERT_NE(controller->rewardManager->rewardInfoObj, nullptr);  // the authored table
        auto table = std::make_shared<RewardInfo>();
        // Positions matter: ChallengeCoinsAreSinglePrecisionTruncated edits entry 1, the player
        // challenges. Live challenges deliberately list energy without coins, and tournament,
        // quick play and net practice have no entry.
        table->rewardInfo = {
            Mode(GameMode::Exibition, 50, 1.5f, {Row(RewardType::SoftCurrency, 25)}),
            Mode(GameMode::PlayerChallenges, 40, 0.0f, {Row(RewardType::SoftCurrency, 100, 0.5f)}),
            Mode(GameMode::CareerMode, 40, 1.0f,
                 {Row(RewardType::SoftCurrency, 100, 0.5f), Row(RewardType::Energy, 3)}),
            Mode(GameMode::RealTimeMultiplayer, 10, 1.0f, {Row(RewardType::SoftCurrency, 40)}),
            Mode(GameMode::LiveChallenges, 10, 1.0f, {Row(RewardType::Energy, 40)}),
        };
        // Each feat has a different value, so a ball tallied under the wrong feat shows up in the
        // runs-based total.
        for (auto [s, v] : {std::pair{scoreBasedRewards::four, 10},
                            {scoreBasedRewards::six, 20},
                            {scoreBasedRewards::maidenOver, 30},
                            {scoreBasedRewards::dotBall, 1},
                            {scoreBasedRewards::wicket, 5}}) {
            auto row = std::make_shared<RunsBasedRewardSystemValues>();
            row->score = s;
            row->RewardValue = v;
            table->runsBasedRewardSystem.RunBasedRewards.push_back(row);
        }
        auto overs = std::make_shared<OversBasedRewardSystemValues>();
        // Five overs is the single length listed. The energy row stands before the coins, yet the
        // expected answer is the 80 coins alone, so the reply can't simply be the first row.
        overs->Over = 5;
        overs->RewardDataList = {Row(RewardType::Energy, 1), Row(RewardType::SoftCurrency, 80)};
        table->oversBasedRewardSystem.OverBasedRewards.push_back(overs);
        // The manager is changed in place, so each later query in the test reads this table.
        controller->rewardManager->rewardInfoObj = table;
    }
    // The side decides which feats count: fours and sixes while the user bats, dot balls, wickets
    // and maidens while the user fields. Send it before the balls it applies to.
    void Innings(bool userBatting) {
        OnTeamSessionStartedEvent e;
        e.isUserTeamBatting = userBatting;
        EventAsync(e);
    }
    // A ball takes two events, in this order. The first carries the ball's data; the second
    // carries just the simulated flag and so depends on the ball sent before it.
    void Ball(int runs, BallType type = BallType::Valid, WicketType wicket = WicketType::None,
              int byes = 0, bool simulated = false) {
        auto b = std::make_shared<BallData>();
        b->scoreInfo.playerScored = static_cast<int16_t>(runs);
        b->scoreInfo.extrasScored = static_cast<int16_t>(byes);
        b->ballType = type;
        b->wicketInfo.wicketType = wicket;
        EventAsync(BallCompleted(b));
        EventAsync(ProcessBallDataEvent(simulated));
    }
    // The result is returned straight after the event, so this relies on the callback running
    // before EventAsync returns. The list has one entry per feat, at the index of its enum value.
    // A result of -1 means no answer came, which differs from a tally of zero.
    int Tally(scoreBasedRewards s) {
        int n = -1;
        EventAsync(BallBasedRewardData(
            [&](auto* list) { n = (*list)[static_cast<size_t>(s)]->NumberOfTimesPlayed; }));
        return n;
    }
    // An empty optional means the query was never answered; an empty vector means it was answered
    // with no reward. The table of cases below depends on that difference.
    std::optional<std::vector<std::pair<RewardType, int>>> Ask(GameMode m, int id,
                                                               RewardSytemType system) {
        std::optional<std::vector<std::pair<RewardType, int>>> out;
        EventAsync(RewardDataEvent(m, id, system, [&](std::shared_ptr<RewardValData> d, GameMode) {
            out = d->rewardValData;
        }));
        return out;
    }
    // Borrowed from the running launch, which owns the controllers.
    RewardController* controller = nullptr;
};

TEST_F(Rewards, RunsBasedTotalCountsTheUsersFeats) {
    Innings(true);
    Ball(4);
    Ball(4);
    Ball(6);
    Ball(5);                                              // tallies nothing
    Ball(0, BallType::Valid, WicketType::None, 1);        // a bye while batting: nothing
    Ball(6, BallType::Valid, WicketType::None, 0, true);  // simulated
    Innings(false);
    Ball(0, BallType::Valid, WicketType::None, 2);  // bye, no runs off the bat: a dot ball
    OverCompletedEvent maiden(false, 1, true);
    EventAsync(maiden);
    Ball(0, BallType::Wide);                       // not a dot ball
    // The two runs keep this from also passing as a dot ball, so the dot-ball tally stays at 1.
    Ball(2, BallType::Valid, WicketType::Bowled);  // a wicket
    EXPECT_EQ(Tally(scoreBasedRewards::four), 2);
    EXPECT_EQ(Tally(scoreBasedRewards::six), 1);
    EXPECT_EQ(Tally(scoreBasedRewards::dotBall), 1);
    EXPECT_EQ(Tally(scoreBasedRewards::wicket), 1);
    EXPECT_EQ(Tally(scoreBasedRewards::maidenOver), 1);
    auto coins = Ask(GameMode::Exibition, 5, RewardSytemType::RunsBasedRewardSystem);
    ASSERT_TRUE(coins);
    // 20 for two fours, 20 for the six, 30 for the maiden, 1 for the dot ball and 5 for the
    // wicket: 76 coins.
    EXPECT_EQ(*coins, (std::vector<std::pair<RewardType, int>>{
                          {RewardType::SoftCurrency, 2 * 10 + 20 + 30 + 1 + 5}}));
}

TEST_F(Rewards, SimulatedPlayTalliesNoHattrickOrMaidenAndMilestonesFollowRuns) {
    Innings(false);
    // The hat-trick and maiden events below carry no simulated flag of their own, so the tally has
    // to remember the one from this ball.
    Ball(0, BallType::Valid, WicketType::None, 0, true);
    EventAsync(HattrickEvent());
    OverCompletedEvent maiden(false, 1, true);
    EventAsync(maiden);
    EXPECT_EQ(Tally(scoreBasedRewards::hatTrick), 0);
    EXPECT_EQ(Tally(scoreBasedRewards::maidenOver), 0);
    Innings(true);
    // A ball that is really played ends the simulated stretch before the milestones are sent.
    Ball(1);
    // The values sit on both sides of each boundary. 49 counts for nothing, 50 and 99 are
    // half-centuries, 100 and 140 are centuries. A century is not counted as a half-century as
    // well, or the first tally would be 4.
    for (int runs : {49, 50, 99, 100, 140}) {
        auto info = std::make_shared<BatsmanInfo>();
        info->battingInfo = std::make_shared<BattingStats>();
        info->battingInfo->RunsScored(static_cast<int16_t>(runs));
        EventAsync(BatsmanCelebration(info));
    }
    EXPECT_EQ(Tally(scoreBasedRewards::halfCentury), 2);
    EXPECT_EQ(Tally(scoreBasedRewards::century), 2);
}

TEST_F(Rewards, AmountsPerModeAndSystem) {
    using V = std::vector<std::pair<RewardType, int>>;
    struct Case {
        GameMode mode;
        int id;
        RewardSytemType system;
        std::optional<V> expected;
    };
    const auto GM = RewardSytemType::GameModeBasedRewardSystem;
    const auto OV = RewardSytemType::OversBasedRewardSystem;
    const auto SC = RewardType::SoftCurrency;
    // Challenge and career coins are (multiplier * whole tens of the id + 1) * value. Id 35 gives
    // 3 tens, so (0.5 * 3 + 1) * 100 = 250; career ids 20 and 21 both give 2 tens and 200. The
    // career's energy row is still listed at id 20, with amount 0. Multiplayer pays its 40 twice
    // over.
    const Case cases[] = {
        {GameMode::Exibition, 0, GM, V{{SC, 25}}},
        {GameMode::Exibition, 5, OV, V{{SC, 80}}},
        {GameMode::Exibition, 6, OV, std::nullopt},   // no entry for six overs: no answer
        {GameMode::Tournament, 0, GM, std::nullopt},  // no entry for the mode
        {GameMode::PlayerChallenges, 35, GM, V{{SC, 250}}},
        {GameMode::PlayerChallenges, 35, OV, V{}},
        {GameMode::CareerMode, 21, GM, V{{SC, 200}, {RewardType::Energy, 3}}},
        {GameMode::CareerMode, 20, GM, V{{SC, 200}, {RewardType::Energy, 0}}},
        {GameMode::RealTimeMultiplayer, 0, GM, V{{SC, 80}}},
        {GameMode::LiveChallenges, 0, GM, std::nullopt},  // no coin row
        {GameMode::QuickPlay, 0, GM, V{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.mode)) + " " + std::to_string(c.id));
        EXPECT_EQ(Ask(c.mode, c.id, c.system), c.expected);
    }
}

TEST_F(Rewards, ChallengeCoinsAreSinglePrecisionTruncated) {
    // This is the same table the manager reads, not a copy, so the edits below take effect at
    // once.
    auto table = controller->rewardManager->rewardInfoObj;
    table->rewardInfo[1]->RewardDataList[0]->MultiplierValue = 0.1f;
    table->rewardInfo[1]->RewardDataList[0]->RewardValue = 7;
    // (0.1f * 3 + 1) * 7 = 9.1000004 in single precision: 9 coins.
    auto coins = Ask(GameMode::PlayerChallenges, 30, RewardSytemType::GameModeBasedRewardSystem);
    // Id 30 supplies the 3 in the sum above.
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->front().second, 9);
}

TEST_F(Rewards, ExperienceIsMultipliedForAWinAndNoneForALoss) {
    struct Case {
        GameMode mode;
        bool won;
        int xp;
    };
    // Exhibition has 50 experience and a factor of 1.5, so a win gives 75. Player challenges have
    // a factor of zero, so 40 becomes 0 even for a win. Net practice has no entry and is still
    // answered, with 0.
    for (const Case c :
         {Case{GameMode::Exibition, true, 75}, Case{GameMode::Exibition, false, 0},
          Case{GameMode::PlayerChallenges, true, 0}, Case{GameMode::NetPractice, true, 0}}) {
        // Starts at a value no case expects, so a missing answer fails too.
        int xp = -1;
        EventAsync(GameModeExpEvent(c.mode, c.won, [&](int v) { xp = v; }));
        EXPECT_EQ(xp, c.xp) << ToString(c.mode) << " " << c.won;
    }
}

TEST_F(Rewards, EachDataInitialisationStartsTheTalliesAgain) {
    Innings(true);
    Ball(4);
    // Shows that the four was counted, so the zero after the event is a real reset.
    EXPECT_EQ(Tally(scoreBasedRewards::four), 1);
    EventAsync(DataInitializationDoneEvent(true));
    EXPECT_EQ(Tally(scoreBasedRewards::four), 0);
}

// The authored table as the game reads it: every mode a player plays to a result earns
// experience for a win, and a mode lists coins only where the result screen's reward query is
// answered from them (the game-mode rule of the challenges, the career, live challenges,
// multiplayer and a won contest match); the other matches pay the runs-based table and the
// overs' reward, or nothing.
TEST_F(Launches, TheAuthoredTableAgreesWithWhatEachModePays) {
    // The plain launch fixture is used here because Rewards would swap the authored table for its
    // own.
    Launch(false);
    auto* controller = Controller<RewardController>();
    ASSERT_TRUE(controller && controller->rewardManager);
    const auto& manager = *controller->rewardManager;
    ASSERT_NE(manager.rewardInfoObj, nullptr);
    for (GameMode m :
         {GameMode::QuickPlay, GameMode::Exibition, GameMode::BeachCricket, GameMode::TestMatch,
          GameMode::Tournament, GameMode::CareerMode, GameMode::LiveChallenges,
          GameMode::RealTimeMultiplayer, GameMode::ContestRealTime}) {
        SCOPED_TRACE(ToString(m));
        // A mode without an entry earns 0, so this also requires each of these modes to be listed.
        EXPECT_GT(manager.GetExpForGameMode(m, true), 0) << "a win earns experience";
        EXPECT_EQ(manager.GetExpForGameMode(m, false), 0);
    }
    const std::set<GameMode> paidByMode = {GameMode::ContestRealTime, GameMode::PlayerChallenges,
                                           GameMode::LiveChallenges, GameMode::CareerMode,
                                           GameMode::RealTimeMultiplayer};
    for (const auto& e : manager.rewardInfoObj->rewardInfo) {
        SCOPED_TRACE(ToString(e->GameMode));
        const bool coins = RewardManager::SearchRewardDataForRewardType(
                               &e->RewardDataList, RewardType::SoftCurrency) != nullptr;
        // Checked both ways for each entry: coins listed for a mode outside the set fail, and so
        // does a mode in the set without a coin row.
        EXPECT_EQ(coins, paidByMode.count(e->GameMode) == 1) << "coins listed and paid";
    }
}

}  // namespace
}  // namespace cricket::economytest
