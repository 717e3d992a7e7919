// The game-mode factory, the saved match of each mode, the game-mode controller and the
// statistics and listeners the modes keep while a match runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Modules.h"
#include "engine/log/Debug.h"
#include "game/base/EventManager.h"
#include "game/base/TypeName.h"
#include "game/core/EventUtils.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveManager.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/UIEvents.h"
#include "game/match/innings/BaseStats.h"
#include "game/match/innings/MatchRecords.h"
#include "game/match/innings/PlayerSession.h"
#include "game/match/rules/BallData.h"
#include "game/modes/ContestConstants.h"
#include "game/modes/GameModeController.h"
#include "game/modes/GameModeFactory.h"
#include "game/modes/QuickPlayModes.h"
#include "tests/game/flow/Resources.h"
#include "tests/support/GameReset.h"

namespace cricket::modestest {
namespace {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;
using GameLogic::GameModeFactory;

// The token identifies the owner of the listener, and one token may serve several event types.
// Callers pass the address of a variable that lives as long as the listener is needed, because the
// lambdas write to captured variables by reference.
template <class E, class F>
void Listen(const void* token, F&& f) {
    EventManager::Instance().AddListener<E>(
        EventManager::EventDelegate<E>::Bind(token, std::forward<F>(f)));
}

class ModesTest : public ::testing::Test {
protected:
    // State is reset before the modules start, so a test begins without what an earlier one saved
    // or registered. A failed ASSERT_TRUE here makes GoogleTest skip the test body but still run
    // TearDown.
    void SetUp() override {
        testing::ResetGameState();
        app::Options o;
        o.headless = true;
        ASSERT_TRUE(app::Setup(o));
        flowtest::UseProjectResources();
    }
    void TearDown() override {
        app::Shutdown();
        testing::ResetGameState();
    }
    // How many listeners answer a saved-match query, and what the last one said.
    std::pair<int, bool> AskSaved() {
        // The locals are read right after the call, so this relies on EventAsync running the
        // callback before it returns. With no listener the result is {0, false}; the count is what
        // tells "nobody answered" from "answered: no saved match".
        int answers = 0;
        bool last = false;
        EventAsync(IsSavedGameAvailable([&](bool available) {
            ++answers;
            last = available;
        }));
        return {answers, last};
    }
};

// One factory is used for the whole table, so each row also replaces the mode the row before it
// made.
TEST_F(ModesTest, EveryModeValueMakesItsClassAndOthersMakeNone) {
    struct Case {
        GameMode mode;
        const char* type;
        int steps;
    };
    // The last column is the loading step count: 9 for the modes that load a full match, 1 for
    // KeeperMode, TriviaMode and PredictionMode.
    const Case cases[] = {
        {GameMode::Exibition, "GameLogic.ExhibitionMode", 9},
        {GameMode::QuickPlay, "GameLogic.QuickPlayMode", 9},
        {GameMode::Tournament, "GameLogic.TournamentMode", 9},
        {GameMode::NetPractice, "GameLogic.NetPracticeMode", 9},
        {GameMode::TestMatch, "GameLogic.TestMatchMode", 9},
        {GameMode::BeachCricket, "GameLogic.BeachCricketMode", 9},
        {GameMode::KeeperMode, "GameLogic.KeeperMode", 1},
        {GameMode::StoryChallenge, "GameLogic.StoryMode", 9},
        {GameMode::ChallengeFriend, "GameLogic.ChallengeFriendMode", 9},
        {GameMode::PlayerChallenges, "GameLogic.PlayerChallengeMode", 9},
        {GameMode::LiveChallenges, "GameLogic.LiveChallengeMode", 9},
        {GameMode::CareerMode, "GameLogic.CareerMode", 9},
        {GameMode::RealTimeMultiplayer, "GameLogic.RealTimeMultiplayerMode", 9},
        {GameMode::Trivia, "GameLogic.TriviaMode", 1},
        {GameMode::Prediction, "GameLogic.PredictionMode", 1},
        {GameMode::ContestRealTime, "GameLogic.ContestRealTimeMode", 9},
    };
    GameModeFactory factory;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        IGameMode* mode = factory.SetGameMode(c.mode);
        ASSERT_TRUE(mode);
        // typeid on the dereferenced pointer gives the class of the object itself, not IGameMode.
        // The null check above must come first, as typeid of a dereferenced null pointer throws.
        EXPECT_EQ(FullTypeName(typeid(*mode)), c.type);
        EXPECT_EQ(mode->GetLoadingMaxIndex(), c.steps);
        auto* base = dynamic_cast<GameLogic::BaseGameMode*>(mode);
        ASSERT_TRUE(base);
        EXPECT_EQ(base->gameMode(), c.mode);
        // The full type name is also the key the match is stored under. Renaming a class or its
        // namespace would therefore leave matches that players have already saved under a key
        // nobody reads.
        EXPECT_EQ(base->SavedMatchKey(), c.type);
    }
    // The table leaves ContestRealTime current, so 0 has to drop a live mode, while 17 and -1
    // arrive when there is none and must leave it so.
    for (int v : {0, 17, -1}) {
        EXPECT_EQ(factory.SetGameMode(static_cast<GameMode>(v)), nullptr);
        EXPECT_EQ(factory.CurrentMode(), nullptr);
    }
    EXPECT_EQ(AskSaved().first, 0) << "no mode listens after the last one was dropped";
}

// The number of answers to the saved-match query serves as a count of registered modes: 2 would
// mean a replaced mode still listens or one mode registered twice, 0 that the current mode does
// not listen.
TEST_F(ModesTest, SameValueKeepsTheObjectAndAReplacedModeStopsListening) {
    GameModeFactory factory;
    IGameMode* quick = factory.SetGameMode(GameMode::QuickPlay);
    EXPECT_EQ(factory.SetGameMode(GameMode::QuickPlay), quick) << "not made again";
    EXPECT_EQ(AskSaved().first, 1) << "registered once";
    IGameMode* exhibition = factory.SetGameMode(GameMode::Exibition);
    ASSERT_NE(exhibition, nullptr);
    EXPECT_EQ(FullTypeName(typeid(*exhibition)), "GameLogic.ExhibitionMode");
    EXPECT_EQ(AskSaved().first, 1) << "the quick-play object was unregistered";
    // The new object is checked by its type and not against the first pointer, since an address
    // can be used again once an object is freed. From the switch to exhibition on, `quick` must
    // not be dereferenced.
    IGameMode* again = factory.SetGameMode(GameMode::QuickPlay);
    EXPECT_EQ(FullTypeName(typeid(*again)), "GameLogic.QuickPlayMode");
    EXPECT_EQ(AskSaved().first, 1);
    // The first call drops the quick-play mode; the second asks for none when there is none, which
    // must also return null.
    EXPECT_EQ(factory.SetGameMode(GameMode::None), nullptr);
    EXPECT_EQ(factory.SetGameMode(GameMode::None), nullptr);
    EXPECT_EQ(AskSaved().first, 0);
}

TEST_F(ModesTest, EachModeAnswersFromItsOwnSavedMatchAndClearingEmptiesIt) {
    // The text is stored before any mode exists, so the exhibition mode has to find it by reading
    // its key and cannot know it from an earlier save.
    SaveManager::SetString("GameLogic.ExhibitionMode", "{\"saved\":1}");
    GameModeFactory factory;
    factory.SetGameMode(GameMode::QuickPlay);
    EXPECT_FALSE(AskSaved().second) << "a quick match reads its own key";
    factory.SetGameMode(GameMode::Exibition);
    EXPECT_TRUE(AskSaved().second);
    auto* mode = dynamic_cast<GameLogic::BaseGameMode*>(factory.CurrentMode());
    ASSERT_TRUE(mode && mode->savedMatch());
    EXPECT_EQ(*mode->savedMatch(), "{\"saved\":1}");
    // Clearing overwrites the text with an empty string and does not delete the key. That is why
    // the read below uses "x" as its default: "x" would mean the key is gone, "" that it is there
    // and empty.
    EventAsync(ClearSavedGame());
    EXPECT_FALSE(AskSaved().second);
    EXPECT_TRUE(SaveManager::HasKey("GameLogic.ExhibitionMode")) << "the key stays";
    EXPECT_EQ(SaveManager::GetString("GameLogic.ExhibitionMode", "x"), "");
    EventAsync(IsSavedGameAvailable());  // no callback: nothing read, nothing breaks

    // A test match goes on from the controller's record: the mode's text alone is not offered,
    // and it is dropped.
    SaveManager::SetString("GameLogic.TestMatchMode", "{\"saved\":1}");
    SaveManager::SetString("TestMacthSaveData", "");
    factory.SetGameMode(GameMode::TestMatch);
    EXPECT_FALSE(AskSaved().second);
    EXPECT_EQ(SaveManager::GetString("GameLogic.TestMatchMode", "x"), "");
}

// A saved match that the innings engine cannot restore is moved aside under the key with
// "-corrupt" added when the match starts, and the match starts new; nothing else changes.
TEST_F(ModesTest, ASavedMatchThatCannotBeRestoredIsMovedAsideAndTheMatchStartsNew) {
    const std::string key = "GameLogic.TestMatchMode";
    // The texts fail at different depths. The first is not JSON; the next two are JSON but not an
    // object; the fourth is well-formed but nested 100,000 levels deep, which would exhaust the
    // stack of a naive recursive reader. The last two are objects with fitting field names but
    // unusable contents: a team number of 999999 with no sessions, and an over count at the top of
    // the 32-bit int range, where adding 1 already overflows.
    const std::vector<std::string> bad = {
        "{garbage",
        "null",
        "[1,2,3]",
        std::string(100000, '[') + std::string(100000, ']'),
        R"({"TeamA": 999999, "TeamB": 2, "numberOfOversInMatch": 3, "teamSessionJsonClass": []})",
        R"({"TeamA": 1, "TeamB": 2, "numberOfOversInMatch": 2147483647,
            "teamSessionJsonClass": ["", ""]})"};
    GameModeFactory factory;
    factory.SetGameMode(GameMode::TestMatch);
    auto* mode = dynamic_cast<GameLogic::CricketMode*>(factory.CurrentMode());
    ASSERT_NE(mode, nullptr);
    for (const auto& text : bad) {
        // The label is cut to 60 characters, otherwise the nested text would put 200,000
        // characters into a failure message.
        SCOPED_TRACE(text.substr(0, 60));
        // An unrelated key is written in each round and compared at the end, to show that moving
        // the bad match aside leaves the player's profile untouched.
        SaveManager::SetString("USERDATA", "Coins:10");
        SaveManager::SetString(key, text);
        // The capture has to exist before the listener runs, and a new one per round keeps the
        // message of an earlier text from satisfying the check for this one.
        engine::LogCapture log;
        GameSettingsEvent::Pairs pairs{{GameSettingType::IsSavedSession, 1}};
        // The listener is called directly, not through the bus, so the mode handles "start from
        // the saved session" without other settings listeners joining in.
        mode->OnSettingsListener(pairs);
        ASSERT_NE(mode->savedMatch(), nullptr);
        EXPECT_EQ(*mode->savedMatch(), "") << "a new match";
        EXPECT_EQ(SaveManager::GetString(key, "x"), "");
        // The copy must equal the whole original text. The key for it is the same in each round,
        // so a later bad match replaces the copy of the one before.
        EXPECT_EQ(SaveManager::GetString(key + "-corrupt", ""), text);
        EXPECT_EQ(SaveManager::GetString("USERDATA", ""), "Coins:10");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "moved to \"" + key + "-corrupt\""));
    }
}

TEST_F(ModesTest, TestMatchSavesAfterOversAndInningsAndClearsAtTheEnd) {
    GameModeFactory factory;
    factory.SetGameMode(GameMode::TestMatch);
    int saves = 0;
    // The address of the counter is the token, and the counter is declared first because the
    // lambda holds a reference to it.
    Listen<SaveGameState>(&saves, [&](SaveGameState&) { ++saves; });
    EventAsync(OverCompletedEvent(false, 3, false));
    EventAsync(OverCompletedEvent(true, 4, false));  // the innings end saves instead
    EventAsync(OnTeamSessionComplete());
    // The count is read after Update, so that saves still waiting in the bus are included. Of the
    // three events two lead to a save: the plain over and the end of the innings. The over that
    // also ends the innings adds none, or the result would be 3.
    EventManager::Instance().Update();
    EXPECT_EQ(saves, 2);

    // A save asks the innings engine for its text and stores it under the mode's key.
    Listen<SaveSessionManagerGameState>(&saves, [](SaveSessionManagerGameState& e) {
        if (e.callBack) e.callBack("engine text");
    });
    EventAsync(SaveGameState());
    EXPECT_EQ(SaveManager::GetString("GameLogic.TestMatchMode", ""), "engine text");
    int nextSessions = 0;
    Listen<StartNextSessionInSessionManager>(
        &nextSessions, [&](StartNextSessionInSessionManager&) { ++nextSessions; });
    EventAsync(StartNextSession());
    EXPECT_EQ(nextSessions, 0) << "the test-match controller starts the next innings itself";

    MatchCompletedEvent end;
    // An empty result record is enough, since what is checked here is that the end of the match
    // empties the key that held "engine text" a moment ago.
    end.matchCompletedData = std::make_shared<GameCompletedBase>();
    EventAsync(end);
    EventManager::Instance().Update();
    EXPECT_EQ(SaveManager::GetString("GameLogic.TestMatchMode", "x"), "");

    factory.SetGameMode(GameMode::QuickPlay);
    // The listener added for the test-match part is still registered and its counter still stands
    // at 0, so the 1 expected here comes from quick play alone.
    EventAsync(StartNextSession());
    EXPECT_EQ(nextSessions, 1) << "quick play starts the next innings once";
}

// The statistics a match turns into profile changes, as (key, value) in order.
class StatsTest : public ModesTest {
protected:
    void SetUp() override {
        // The base set-up must run first because it resets the game state; the recorders are added
        // to the bus that the test will then use. They write to fixture members, which outlive the
        // test body.
        ModesTest::SetUp();
        Listen<UserProfileEvent>(&changes, [this](UserProfileEvent& e) {
            changes.emplace_back(static_cast<UserStats>(e.keyIndex), e.value);
        });
        Listen<UserProfileGameModeEvent>(&changes, [this](UserProfileGameModeEvent& e) {
            // Key and mode are packed into one number so that a plain list of ints can be
            // compared: key 0 in mode 2 gives 2, key 1 in mode 2 gives 102. This stays unambiguous
            // while mode values are between 0 and 99.
            modeChanges.push_back(e.keyIndex * 100 + e.gameMode);
        });
        Listen<GameModeExpEvent>(&changes, [](GameModeExpEvent& e) {
            // This answers the request for experience points with 30 for a win and 10 for a loss,
            // so the amount credited later shows which result the mode passed on.
            if (e.callback) e.callback(e.isGameWon ? 30 : 10);
        });
    }
    void Innings(bool userBats) {
        OnTeamSessionStartedEvent e;
        e.isUserTeamBatting = userBats;
        EventAsync(e);
    }
    // Sends one delivery in the order the modes depend on: BallCompleted hands over the record,
    // then ProcessBallDataEvent makes the statistics count it. Without the first event there is
    // nothing to count. It raises no boundary event, so Ball(4, ...) adds four runs but no four.
    void Ball(int runs, WicketType wicket) {
        auto b = std::make_shared<BallData>();
        b->SetScoreInfo(runs, 0, ByesType::None);
        b->SetWicketsInfo(wicket, -1, -1);
        EventAsync(BallCompleted(b));
        EventAsync(ProcessBallDataEvent());
    }
    void Boundary(int score) {
        Ball::BallCrossedBoundary e;
        e.score = score;
        EventAsync(e);
    }
    // A new record is made per call, so no score carries over from one milestone to the next. The
    // cast narrows to 16 bits, so runs must stay within 32767. Update follows so that a
    // celebration handled through the queue has been dealt with on return.
    void Milestone(int runs) {
        auto info = std::make_shared<BatsmanInfo>();
        info->battingInfo = std::make_shared<BattingStats>();
        info->battingInfo->runsScored = static_cast<int16_t>(runs);
        EventAsync(BatsmanCelebration(info));
        EventManager::Instance().Update();
    }
    std::vector<std::pair<UserStats, int>> changes;
    std::vector<int> modeChanges;
};

TEST_F(StatsTest, RunsBoundariesWicketsAndHatTricksCountForTheSideTheUserPlays) {
    GameModeFactory factory;
    factory.SetGameMode(GameMode::NetPractice);
    EventAsync(ProcessBallDataEvent());
    EXPECT_TRUE(changes.empty()) << "no delivery completed yet";
    Innings(true);
    Ball(3, WicketType::None);
    Boundary(4);
    Boundary(6);
    // A boundary worth 5 is neither a four nor a six and must leave both counters alone. The
    // hat-trick and the 120 that follow are also sent while the user bats and add nothing.
    Boundary(5);
    EventAsync(HattrickEvent());
    Milestone(120);
    // From here the user bowls, so the same kinds of event turn round: the wicket and the
    // hat-trick count, while the 2 runs and the four belong to the opponent. The dismissal with 0
    // runs adds a wicket and no run entry.
    Innings(false);
    Ball(0, WicketType::Bowled);
    Ball(2, WicketType::None);
    Boundary(4);
    EventAsync(HattrickEvent());
    using U = UserStats;
    EXPECT_EQ(changes, (std::vector<std::pair<U, int>>{{U::TotalRuns, 3},
                                                       {U::FoursCount, 1},
                                                       {U::SixesCount, 1},
                                                       {U::WicketsTaken, 1},
                                                       {U::HattrickCount, 1}}))
        << "net practice counts no milestones";
}

TEST_F(StatsTest, MilestonesTurnAFiftyIntoACenturyInTheQuickPlayFamily) {
    GameModeFactory factory;
    factory.SetGameMode(GameMode::Exibition);
    Innings(true);
    using U = UserStats;
    struct Case {
        int runs;
        std::vector<std::pair<U, int>> expected;
    };
    // At 100 the fifty that was counted on the way is taken back: +1 at 50, then -1 and a century
    // at 100, which leaves no fifty and one century. The rows at 49, 99, 149 and 150 pin the edges
    // of the two bands.
    const Case cases[] = {
        {49, {}},
        {50, {{U::HalfCenturiesCount, 1}}},
        {99, {{U::HalfCenturiesCount, 1}}},
        {100, {{U::HalfCenturiesCount, -1}, {U::CenturiesCount, 1}}},
        {149, {{U::HalfCenturiesCount, -1}, {U::CenturiesCount, 1}}},
        {150, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runs);
        // Cleared per row, so a row shows just its own changes. 149 gives the same pair as 100 did
        // right before it, so the change follows from the runs in the event and not from what was
        // credited earlier.
        changes.clear();
        Milestone(c.runs);
        EXPECT_EQ(changes, c.expected);
    }
    Innings(false);
    changes.clear();
    Milestone(100);
    EXPECT_TRUE(changes.empty()) << "the computer's batsman counts nothing";
}

// A test match is saved after each over and a match cut off mid-over resumes at that over's
// start: its balls reach the profile with the save, so a replayed ball is counted once.
TEST_F(StatsTest, ATestMatchCreditsAnOversStatisticsWithItsSave) {
    GameModeFactory factory;
    factory.SetGameMode(GameMode::TestMatch);
    using U = UserStats;
    Innings(true);
    Ball(3, WicketType::None);
    Boundary(4);
    Milestone(50);
    EXPECT_TRUE(changes.empty()) << "held until the over is saved";
    // The save releases the held changes in the order they happened, which the exact list below
    // checks.
    EventAsync(SaveGameState());
    EXPECT_EQ(changes, (std::vector<std::pair<U, int>>{
                           {U::TotalRuns, 3}, {U::FoursCount, 1}, {U::HalfCenturiesCount, 1}}));

    // Two balls, then the game is killed: the next start loads a scene afresh and replays them.
    changes.clear();
    Ball(2, WicketType::None);
    Ball(1, WicketType::None);
    // Unregistering and registering the same mode imitates the restart. The two unsaved balls must
    // be forgotten in this step; if they were kept, the save after the replay would credit 2, 1,
    // 2, 1.
    factory.UnRegisterEvents();  // the scene of the next start registers the mode again
    factory.RegisterEvents();
    // The batting side is announced again, as a new scene would do, before the replayed balls
    // arrive.
    Innings(true);
    Ball(2, WicketType::None);
    Ball(1, WicketType::None);
    EventAsync(SaveGameState());
    EXPECT_EQ(changes, (std::vector<std::pair<U, int>>{{U::TotalRuns, 2}, {U::TotalRuns, 1}}));

    // The match's end credits the balls since the last save, then its experience at once.
    changes.clear();
    // This ball is followed by no save, so it would be lost if the match end did not release what
    // is still held. Its 6 runs must come before the experience.
    Ball(6, WicketType::None);
    MatchCompletedEvent won;
    won.matchCompletedData = std::make_shared<GameCompletedBase>();
    won.matchCompletedData->isUserWon = true;
    EventAsync(won);
    EXPECT_EQ(changes, (std::vector<std::pair<U, int>>{{U::TotalRuns, 6}, {U::Experience, 30}}));

    // Quick play saves nothing and credits each ball as it is scored.
    factory.SetGameMode(GameMode::QuickPlay);
    // Cleared after the switch of mode, so that the list holds nothing but what the quick-play
    // ball adds.
    changes.clear();
    Innings(true);
    Ball(4, WicketType::None);
    EXPECT_EQ(changes, (std::vector<std::pair<U, int>>{{U::TotalRuns, 4}}));
}

TEST_F(StatsTest, MatchEndAddsExperienceAndThePerModeCounts) {
    GameModeFactory factory;
    factory.SetGameMode(GameMode::QuickPlay);
    MatchCompletedEvent won;
    won.matchCompletedData = std::make_shared<GameCompletedBase>();
    won.matchCompletedData->isUserWon = true;
    EventAsync(won);
    EXPECT_EQ(changes, (std::vector<std::pair<UserStats, int>>{{UserStats::Experience, 30}}));
    EXPECT_EQ(modeChanges, (std::vector<int>{2, 102})) << "played and won, in quick play";
    changes.clear();
    modeChanges.clear();
    // isUserWon is left at its default here. The 10 points and the single mode entry show that it
    // counts as a loss: played is recorded, won is not.
    MatchCompletedEvent lost;
    lost.matchCompletedData = std::make_shared<GameCompletedBase>();
    EventAsync(lost);
    EXPECT_EQ(changes, (std::vector<std::pair<UserStats, int>>{{UserStats::Experience, 10}}));
    EXPECT_EQ(modeChanges, (std::vector<int>{2}));
}

TEST_F(ModesTest, ExhibitionHearsTheStadiumChoiceAgainAfterASceneChange) {
    GameModeFactory factory;
    auto* mode = dynamic_cast<GameLogic::ExhibitionMode*>(factory.SetGameMode(GameMode::Exibition));
    ASSERT_TRUE(mode);
    EXPECT_EQ(mode->stadiumSelected, 0);
    // The choice is sent as an index, and a value other than the initial 0 is used so that a
    // missed event would show.
    EventAsync(UI::StadiumSelectionEvent(2, ClimateType::Day, GroundType{}, nullptr));
    EXPECT_EQ(mode->stadiumSelected, 2);
    // A scene change empties the bus; the application controllers then register again and the
    // same mode value is written again, which does not initialise the object anew.
    EventManager::Instance().Release();
    factory.RegisterEvents();
    EXPECT_EQ(factory.SetGameMode(GameMode::Exibition), mode);
    EventAsync(UI::StadiumSelectionEvent(3, ClimateType::Day, GroundType{}, nullptr));
    EXPECT_EQ(mode->stadiumSelected, 3) << "the later visit's choice is kept";
}

// The settings object is made before the controller, because Initialize reads the stored mode from
// it. Locals are destroyed in reverse order, so the controller also goes first at the end.
TEST_F(ModesTest, ControllerFollowsTheGameModeSettingAndAnswersTheModeQuery) {
    GameSettings settings;  // answers the start-up read with the stored mode
    GameModeController controller;
    controller.Initialize();
    // If nobody answers, the pointer stays null and the text is "none", so a missing listener can
    // be told from a wrong mode.
    auto current = [] {
        IGameMode* m = nullptr;
        EventAsync(GetGameModeEvent([&](IGameMode* g) { m = g; }));
        return m ? FullTypeName(typeid(*m)) : std::string("none");
    };
    EXPECT_EQ(current(), "GameLogic.ExhibitionMode") << "the settings' default mode";
    EventAsync(GameSettingsEvent(GameSettingsEvent::Pairs{{GameSettingType::GameMode, 5}}));
    EXPECT_EQ(current(), "GameLogic.TestMatchMode");
    // A read passes a callback and a list of keys without a chosen value. The controller hears it
    // like a write and must not take the pair's value for a new mode.
    GameSettingsEvent read([](GameSettingsEvent::Pairs&) {}, {GameSettingType::GameMode});
    EventAsync(read);
    EXPECT_EQ(current(), "GameLogic.TestMatchMode") << "a read changes nothing";
    EventAsync(GameSettingsEvent(GameSettingsEvent::Pairs{{GameSettingType::Overs, 5}}));
    EXPECT_EQ(current(), "GameLogic.TestMatchMode");
    controller.Release();
    EXPECT_EQ(current(), "none") << "released: nobody answers";
}

// The current time is passed in as an argument, so this needs neither the fixture nor a clock, and
// gives the same result on any day and in any time zone.
TEST(ContestFixtures, TodaysFixturesAreThoseOnTheSameUtcCalendarDay) {
    const int64_t noon = 1798372800;  // 2026-12-27 12:00 UTC
    auto fixture = [](int id, int64_t date) {
        PredictionFixture f;
        f.matchId = id;
        f.date = date;
        return f;
    };
    // The day runs from midnight, included, to the next midnight, excluded. With noon at
    // 1798372800 it starts at 1798329600, which fixture 1 hits exactly, and ends before
    // 1798416000, the date of fixture 4. Fixture 5 shows that the year is compared as well.
    const std::vector<PredictionFixture> list = {
        fixture(1, noon - 12 * 3600),      // midnight at the start of the day
        fixture(2, noon - 12 * 3600 - 1),  // the last second of yesterday
        fixture(3, noon + 12 * 3600 - 1),  // the last second of today
        fixture(4, noon + 12 * 3600),      // tomorrow
        fixture(5, noon - 365 * 86400),    // the same day and month a year ago
        fixture(6, noon),
    };
    std::vector<int> ids;
    for (const auto& f : ContestConstants::getCurrentFixture(list, noon)) ids.push_back(f.matchId);
    // The matching fixtures keep the order they have in the list, so the ids are compared without
    // sorting.
    EXPECT_EQ(ids, (std::vector<int>{1, 3, 6}));
    EXPECT_TRUE(ContestConstants::getCurrentFixture({}, noon).empty());
}

}  // namespace
}  // namespace cricket::modestest
