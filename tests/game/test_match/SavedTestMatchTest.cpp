// The saved test match: the manager's text, the controller's two-part record under
// "TestMacthSaveData" on the real preferences store, resume and clearing.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "game/base/EventManager.h"
#include "game/core/EventUtils.h"
#include "game/core/SaveManager.h"
#include "game/events/InMatchEvents.h"
#include "game/match/innings/TeamSession.h"
#include "game/match/innings/TeamSessionInfo.h"
#include "game/match/states/InGameSettings.h"
#include "game/match/test_match/TestMatchController.h"

namespace {

using namespace cricket;
using namespace cricket::GameEvents::InGameEvents;
using cricket::ControlLayer::TestMatchController;
using cricket::GameLogic::TestMatchManager;
using Mode = GameLogic::TestMatchData::TestMatchModeType;
using Pairs = GameEvents::GameSettingsEvent::Pairs;
using Key = GameSettingType;
using GameEvents::InGameSettingsEvent;

// Plays the innings engine's part: answers save requests and hears resets.
struct FakeEngine {
    // A restorable engine text: teams 12 and 13, three sessions done, the first side's bowler
    // seven overs into his spell.
    static std::string SavedText() {
        // Builds one side with eleven zero entries and both its sessions set up, then parses its
        // text so that single members can be edited.
        auto teamText = [](uint8_t team) {
            Sessions::TeamSession t(nullptr, team, "T", "T", std::vector<int>(11, 0), nullptr,
                                    nullptr);
            t.SetSessionAvailable(SessionType::Batting, false);
            t.SetSessionAvailable(SessionType::Bowling, false);
            return nlohmann::ordered_json::parse(t.ToJson());
        };
        auto first = teamText(12);
        // The bowling record is JSON text held as a string inside the team's JSON, so it is
        // parsed, edited and dumped back into its member.
        auto bowling = nlohmann::ordered_json::parse(first["bowlingInfo"].get<std::string>());
        bowling["oversBowled"] = 7;
        bowling["runsGiven"] = 40;
        first["bowlingInfo"] = bowling.dump();
        nlohmann::ordered_json e;
        e["TeamA"] = 12;
        e["TeamB"] = 13;
        e["numberOfOversInMatch"] = 30;
        e["isUserBattingInSavingSession"] = false;
        e["currentOverBallsData"] = nlohmann::ordered_json::array();
        e["noOfSessionsCompleted"] = 3;
        e["targetScore"] = 0;
        e["wicketsFallen"] = 0;
        e["totalOversSetForThisInnings"] = 0;
        // Two strings in braces make a JSON array, not an object; each side is stored as text, the
        // edited side first.
        e["teamSessionJsonClass"] = {first.dump(), teamText(13).dump()};
        return e.dump();
    }
    std::string text = SavedText();
    std::vector<std::string> resets;  // saved texts the engine was reset with
    int freshResets = 0;
    // Answers at once through the callback with the same fixed text, whatever overs the test has
    // played.
    void OnSave(SaveSessionManagerGameState& e) {
        if (e.callBack) e.callBack(text);
    }
    // Keeps the two kinds of reset apart: the text of a restored innings is recorded for
    // comparison, a fresh start is just counted.
    void OnReset(SessionControllerReset& e) {
        if (e.isSavedSession)
            resets.push_back(e.savedGameData);
        else
            ++freshResets;
    }
};

// Runs a real TestMatchController against the real store, with FakeEngine on the bus in the place
// of the innings engine. Tests start a controller with Start, drive it by events and read the
// result through Stored.
class SavedTestMatch : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        // The bus and the store outlive a single test, so listeners and a saved match left by an
        // earlier one are dropped before the double is registered.
        EventManager::Instance().Release();
        SaveManager::SetString(TestMatchController::kSavedSessionKey, "");
        Listen();
    }
    // The double is on the bus by address and dies with the fixture, so the bus has to be emptied
    // first.
    void TearDown() override { EventManager::Instance().Release(); }
    // Separate from SetUp because a test that empties the bus halfway has to register the double
    // again.
    void Listen() {
        auto& bus = EventManager::Instance();
        bus.AddListener(&engineDouble, &FakeEngine::OnSave);
        bus.AddListener(&engineDouble, &FakeEngine::OnReset);
    }
    // The match settings: teams 12 and 13 unless given (a new run's settings hold 1 and 2).
    std::unique_ptr<TestMatchController> Start(bool resumed, int teamA = 12, int teamB = 13) {
        // Registers the controller before handing it the settings, then runs one bus update so
        // that queued work is done when the caller gets it. The caller owns the controller.
        auto c = std::make_unique<TestMatchController>();
        c->RegisterEvents();
        Pairs pairs{{Key::TeamA, teamA},
                    {Key::TeamB, teamB},
                    {Key::Overs, 30},
                    {Key::IsSavedSession, resumed ? 1 : 0}};
        c->OnUserSelectedMatchData(pairs);
        EventManager::Instance().Update();
        return c;
    }
    // A missing key and an emptied one both read as "", which is how the tests recognise that no
    // match is saved.
    static std::string Stored() {
        return SaveManager::GetString(TestMatchController::kSavedSessionKey, "");
    }
    // Makes a finished or untouched side for the end-of-innings event. The batting session is set
    // up before battingInfo is written to.
    static std::shared_ptr<TeamSessionInfo> Team(uint8_t team, int runs, int wickets) {
        auto s = std::make_shared<Sessions::TeamSession>(nullptr, team, "T", "T",
                                                         std::vector<int>{}, nullptr, nullptr);
        s->SetSessionAvailable(SessionType::Batting, false);
        s->battingInfo->runsScored = static_cast<int16_t>(runs);
        s->wicketsFallen = static_cast<uint8_t>(wickets);
        return std::make_shared<TeamSessionInfo>(s, nullptr);
    }
    // Two overs of `team`'s innings and its all-out for `runs`, each saved as the mode saves.
    static void PlayInnings(uint8_t team, int runs) {
        // The update after each save request matters: the record is written during it, not when
        // SaveGameState is sent.
        for (int over = 0; over < 2; ++over) {
            EventAsync(OverCompletedEvent());
            EventAsync(SaveGameState());
            EventManager::Instance().Update();
        }
        // The batting side goes first and the fielding side second, the latter with no runs or
        // wickets: for team 12 the other side is 13.
        EventAsync(OnTeamSessionComplete(Team(team, runs, 10), Team(team == 12 ? 13 : 12, 0, 0)));
        EventAsync(SaveGameState());
        EventManager::Instance().Update();
    }
    FakeEngine engineDouble;
};

TEST_F(SavedTestMatch, ManagerTextRoundTripsWithTheTeamsAndWithEmptySlots) {
    // Members are given distinct values by hand, so that a member lost or swapped on the way shows
    // up in the text comparison.
    TestMatchManager m(12, 13, 30, false, Mode::Pro);
    m.currentDay = GameLogic::TestMatchData::DayType::Day3;
    m.inningsBreakType = GameLogic::TestMatchData::InningsBreakType::TeaBreak;
    m.oversBowledInCurrentDay = 21;
    m.isFollowOnInnings = true;
    m.battingTeamIndex = 13;
    m.currentScore = 145;
    auto first = std::make_shared<TestMatchInningsData>();
    first->battingTeamIndex = 12;
    first->score = 310;
    first->topBatsmansInfo.push_back({4, 120, true});
    m.inningsWiseData[0] = first;
    const std::string text = m.ToJson();
    auto j = nlohmann::json::parse(text);
    EXPECT_EQ(j["teamA"], 12);
    EXPECT_EQ(j["teamB"], 13);
    // An innings not yet played is written as an empty string, and reads back below as a null
    // pointer.
    EXPECT_EQ(j["inningsWiseData"][1], "");

    // A new run's settings hold the default teams: the saved ones are taken.
    TestMatchManager back(1, 2, 30, true, Mode::Pro);
    ASSERT_TRUE(back.FromJson(text));
    // Comparing whole texts covers every member the manager writes, not just the teams checked
    // next.
    EXPECT_EQ(back.ToJson(), text);
    EXPECT_EQ(back.teamA, 12);
    EXPECT_EQ(back.teamB, 13);
    // A record of an older build, teams written as 0, keeps the settings' teams.
    auto old = j;
    // Zero stands for "no team recorded" here; the manager's own teams, 12 and 13, must survive
    // the read.
    old["teamA"] = 0;
    old["teamB"] = 0;
    TestMatchManager older(12, 13, 30, true, Mode::Pro);
    ASSERT_TRUE(older.FromJson(old.dump()));
    EXPECT_EQ(older.teamA, 12);
    EXPECT_EQ(older.teamB, 13);
    ASSERT_NE(back.inningsWiseData[0], nullptr);
    EXPECT_EQ(back.inningsWiseData[0]->topBatsmansInfo.front().score, 120);
    EXPECT_EQ(back.inningsWiseData[1], nullptr);

    // Empty, broken or out-of-range texts change nothing.
    for (const std::string& bad :
         {std::string(), std::string("{oops"), std::string(R"({"currentDay": 9})"),
          text.substr(0, text.size() / 2)}) {
        // The manager still holds the good match from above, so a text that was applied in part
        // before being refused would change ToJson. The third text is valid JSON and fails on its
        // content.
        engine::LogCapture log;
        EXPECT_FALSE(back.FromJson(bad));
        EXPECT_EQ(back.ToJson(), text);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "TestMatchManager"));
    }
}

// A saved innings record with any member out of range, of the wrong kind or missing is refused
// whole (no member is wrapped into a smaller type), and so is the manager text holding it.
TEST_F(SavedTestMatch, InningsRecordsOutOfRangeAreRefusedWhole) {
    TestMatchInningsData good;
    good.inningsCount = 1;
    good.battingTeamIndex = 13;
    good.score = 240;
    good.wickets = 10;
    good.oversPlayed = 61.4f;
    good.topBatsmansInfo.push_back({4, 120, true});
    good.topBowlersInfo.push_back({7, 55, 4});
    // The cases below start from this accepted record and spoil one member each, so a refusal can
    // be put down to that member.
    const nlohmann::json base = nlohmann::json::parse(good.ToJson());
    {
        TestMatchInningsData back;
        ASSERT_TRUE(back.FromJson(base.dump()));
        EXPECT_EQ(back.ToJson(), good.ToJson());
    }
    struct Case {
        const char* pointer;
        nlohmann::json value;
    };
    // Several values would look harmless if narrowed: 256 cut to 8 bits is 0, 999 is 231, and
    // 4294967296 cut to 32 bits is 0. Others have the wrong kind, such as a number for a flag or
    // text for a number, and a billion is tried both as a floating-point and as an integer value.
    const Case cases[] = {
        {"/score", 1e9},
        {"/score", 1000000000},
        {"/score", -1},
        {"/score", 12.5},
        {"/wickets", -3},
        {"/wickets", 11},
        {"/battingTeamIndex", 999},
        {"/battingTeamIndex", 0},
        {"/battingTeamIndex", "13"},
        {"/inningsCount", 4},
        {"/inningsCount", 18446744073709551615ull},
        {"/oversPlayed", -1},
        {"/oversPlayed", "61.4"},
        {"/inningsEndType", 3},
        {"/isFollowOn", 1},
        {"/topBatsmansInfo/0/score", 40000},
        {"/topBowlersInfo/0/wicketsTaken", 256},
        {"/topBowlersInfo/0/runsGiven", -5},
        {"/topBowlersInfo/0/playerID", 4294967296ll},
        {"/topBatsmansInfo", "none"},
    };
    // Gives a manager text with one good innings, into which each spoiled record is then placed.
    TestMatchManager m(12, 13, 30, true, Mode::Pro);
    auto first = std::make_shared<TestMatchInningsData>(good);
    m.inningsWiseData[0] = first;
    const nlohmann::json manager = nlohmann::json::parse(m.ToJson());
    for (const auto& c : cases) {
        nlohmann::json bad = base;
        bad[nlohmann::json::json_pointer(c.pointer)] = c.value;
        SCOPED_TRACE(std::string(c.pointer) + " = " + c.value.dump());
        // Starts as a copy of the good record rather than empty, so any member overwritten before
        // the refusal would be seen.
        TestMatchInningsData back = good;
        engine::LogCapture log;
        EXPECT_FALSE(back.FromJson(bad.dump()));
        EXPECT_EQ(back.ToJson(), good.ToJson());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "TestMatchInningsData"));

        nlohmann::json withBad = manager;
        // The innings sits in the manager's text as a string, so the outer JSON stays valid and
        // the refusal has to come up from the inner record.
        withBad["inningsWiseData"][0] = bad.dump();
        TestMatchManager resumed(12, 13, 30, true, Mode::Pro);
        EXPECT_FALSE(resumed.FromJson(withBad.dump()));
        EXPECT_EQ(resumed.inningsWiseData[0], nullptr);
    }
    // A missing member refuses the record too.
    nlohmann::json missing = base;
    missing.erase("wickets");
    TestMatchInningsData back;
    EXPECT_FALSE(back.FromJson(missing.dump()));
    // Manager members beyond 32 bits are not wrapped into range either.
    nlohmann::json wide = manager;
    // This is 2 to the power 32, which would become 0 if cut to 32 bits.
    wide["currentDay"] = 4294967296ll;
    TestMatchManager resumed(12, 13, 30, true, Mode::Pro);
    EXPECT_FALSE(resumed.FromJson(wide.dump()));
}

// Follows one save from request to record, then checks that the same stored text is what restores
// the engine.
TEST_F(SavedTestMatch, BothPartsAreStoredTogetherAndTheEngineCountsTheNewSessionFromZero) {
    auto c = Start(false);
    ASSERT_NE(c->testMatchManager, nullptr);
    EXPECT_EQ(engineDouble.freshResets, 1) << "a fresh match starts a new innings";
    c->testMatchManager->setBattingTeam(true);
    c->testMatchManager->onOverCompleted();
    EventAsync(SaveGameState());
    // SaveGameState alone writes nothing; the record appears after the update below, with both
    // parts in it.
    EXPECT_EQ(Stored(), "") << "nothing half-written before the engine answers";
    EventManager::Instance().Update();
    // Parsing without exceptions turns a malformed record into a discarded value, so the test
    // fails at the next assertion instead of throwing.
    auto record = nlohmann::ordered_json::parse(Stored(), nullptr, false);
    ASSERT_TRUE(record.is_object());
    ASSERT_TRUE(record.contains(TestMatchController::kManagerMember));
    ASSERT_TRUE(record.contains(TestMatchController::kEngineMember));
    // An ordered parse keeps the members as written, so the first key shows that the manager's
    // part comes first.
    EXPECT_EQ(record.begin().key(), TestMatchController::kManagerMember);
    auto engineText =
        nlohmann::json::parse(record[TestMatchController::kEngineMember].get<std::string>());
    // The engine answered with 3 sessions done and 7 overs bowled. Both are stored as 0, while the
    // 40 runs given stay as they were.
    EXPECT_EQ(engineText["noOfSessionsCompleted"], 0);
    // Three layers of text are opened here: the record holds the engine's text, that holds the
    // team's, and that holds the bowling record.
    auto team = nlohmann::json::parse(engineText["teamSessionJsonClass"][0].get<std::string>());
    auto bowling = nlohmann::json::parse(team["bowlingInfo"].get<std::string>());
    EXPECT_EQ(bowling["oversBowled"], 0);
    EXPECT_EQ(bowling["runsGiven"], 40);
    EXPECT_EQ(c->getSerializedData(GameLogic::TestMatchData::SaveDataType::TestMatchManager),
              c->testMatchManager->ToJson());

    // The next session of the innings under way restores the engine from the saved text.
    EventAsync(StartNextSession());
    ASSERT_EQ(engineDouble.resets.size(), 1u);
    // Compared with the stored part, whose counts are zeroed, and not with the text the engine
    // gave.
    EXPECT_EQ(engineDouble.resets.front(), record[TestMatchController::kEngineMember]);

    EventAsync(ClearSavedGame());
    EXPECT_EQ(Stored(), "");
}

TEST_F(SavedTestMatch, ResumeReadsTheManagerBackAndTheDecidedMatchClearsTheSave) {
    {
        auto c = Start(false);
        auto& m = *c->testMatchManager;
        // The user's side is 12, so with false it is 13 that bats, as the resumed manager must
        // report.
        m.setBattingTeam(false);
        for (int i = 0; i < 12; ++i) m.onOverCompleted();
        // Set by hand after the overs, so the resumed day and the 12 overs are checked
        // independently of the rules for changing days.
        m.currentDay = GameLogic::TestMatchData::DayType::Day2;
        EventAsync(SaveGameState());
        EventManager::Instance().Update();
        // The first run's controller is released before a second one registers on the same bus.
        c->Release();
    }
    engine::Prefs::Save();
    ASSERT_NE(Stored(), "");
    // Drops the resets of the first run, so the one counted below belongs to the resume.
    engineDouble.resets.clear();
    auto c = Start(true);
    auto& m = *c->testMatchManager;
    EXPECT_EQ(m.currentDay, GameLogic::TestMatchData::DayType::Day2);
    EXPECT_EQ(m.oversBowledInCurrentDay, 12);
    EXPECT_EQ(m.battingTeamIndex, 13);
    ASSERT_EQ(engineDouble.resets.size(), 1u) << "the innings under way is restored";

    // An innings defeat decides the match: the save is emptied.
    m.inningsWiseData[0] = std::make_shared<TestMatchInningsData>();
    m.inningsWiseData[0]->battingTeamIndex = 12;
    m.inningsWiseData[0]->score = 500;
    m.inningsWiseData[1] = std::make_shared<TestMatchInningsData>();
    m.inningsWiseData[1]->battingTeamIndex = 13;
    m.inningsWiseData[1]->score = 100;
    m.currentInningsCount = 2;
    m.isFollowOnInnings = true;
    auto bat = std::make_shared<Sessions::TeamSession>(nullptr, 13, "B", "B", std::vector<int>{},
                                                       nullptr, nullptr);
    // The batting session has to be set up before runs are written to battingInfo.
    bat->SetSessionAvailable(SessionType::Batting, false);
    bat->battingInfo->runsScored = 90;
    bat->wicketsFallen = 10;
    auto bowl = std::make_shared<Sessions::TeamSession>(nullptr, 12, "A", "A", std::vector<int>{},
                                                        nullptr, nullptr);
    bowl->SetSessionAvailable(SessionType::Batting, false);
    EventAsync(OnTeamSessionComplete(std::make_shared<TeamSessionInfo>(bat, nullptr),
                                     std::make_shared<TeamSessionInfo>(bowl, nullptr)));
    // No save request or update comes between the innings' end and this check: the event itself
    // empties the record.
    EXPECT_EQ(Stored(), "");
}

// A match resumed in a new run, whose settings hold the default teams, plays on with its own:
// those of the test-match part, or, in a record that writes them as 0, the innings engine's.
TEST_F(SavedTestMatch, AResumedMatchKeepsItsTeamsWhetherTheRecordNamesThemOrWritesZeros) {
    {
        auto c = Start(false);
        c->testMatchManager->setBattingTeam(false);
        for (int i = 0; i < 3; ++i) c->testMatchManager->onOverCompleted();
        EventAsync(SaveGameState());
        EventManager::Instance().Update();
        c->Release();
    }
    // Both rounds are made from this one record, so they differ in nothing but how the teams are
    // written.
    const auto saved = nlohmann::ordered_json::parse(Stored());
    for (bool zeros : {false, true}) {
        SCOPED_TRACE(zeros ? "teams written as 0" : "teams named");
        auto record = saved;
        auto manager = nlohmann::ordered_json::parse(
            record[TestMatchController::kManagerMember].get<std::string>());
        // The engine's part is left alone and still names 12 and 13, which is where the teams can
        // come from in this round.
        if (zeros) manager["teamA"] = manager["teamB"] = 0;
        record[TestMatchController::kManagerMember] = manager.dump();
        SaveManager::SetString(TestMatchController::kSavedSessionKey, record.dump());
        engineDouble.resets.clear();
        // The settings name 1 and 2, so finding 12 and 13 afterwards proves that they were read
        // from the record.
        auto c = Start(true, 1, 2);
        auto& m = *c->testMatchManager;
        EXPECT_EQ(m.teamA, 12);
        EXPECT_EQ(m.teamB, 13);
        EXPECT_EQ(m.battingTeamIndex, 13);
        EXPECT_EQ(m.oversBowledInCurrentDay, 3);
        EXPECT_EQ(engineDouble.resets.size(), 1u) << "the innings under way is restored";
        c->Release();
    }
}

// A stored test match that cannot be continued (not JSON, not a record, a part that does not
// read, teams or overs out of range, nesting deep enough to exhaust a recursive reader) is
// moved aside under "TestMacthSaveData-corrupt" with an error line, and a new match starts;
// nothing else stored changes.
TEST_F(SavedTestMatch, ASaveThatCannotBeContinuedIsMovedAsideAndANewMatchStarts) {
    {
        auto c = Start(false);
        c->testMatchManager->setBattingTeam(true);
        c->testMatchManager->onOverCompleted();
        EventAsync(SaveGameState());
        EventManager::Instance().Update();
        c->Release();
    }
    const std::string good = Stored();
    const auto record = nlohmann::ordered_json::parse(good);
    // Changes a value inside the engine's part and packs the text up again, so the record stays
    // valid JSON and fails on that value alone.
    auto withEngine = [&](const std::function<void(nlohmann::ordered_json&)>& edit) {
        auto r = record;
        auto e =
            nlohmann::ordered_json::parse(r[TestMatchController::kEngineMember].get<std::string>());
        edit(e);
        r[TestMatchController::kEngineMember] = e.dump();
        return r.dump();
    };
    // Replaces a whole part with raw text, leaving the outer record readable.
    auto withPart = [&](const char* member, const std::string& text) {
        auto r = record;
        r[member] = text;
        return r.dump();
    };
    // The brackets balance, so this is well-formed JSON: what has to be refused is its depth of
    // 100000.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The first five spoil the whole record, the next three one of its parts, and the last four a
    // value in the engine's part. Team 200 would fit in 8 bits and the overs fit in 32, so a check
    // of the type's width would not catch them.
    const std::vector<std::string> bad = {
        "{garbage",
        "null",
        "[1,2,3]",
        good.substr(0, good.size() / 2),
        deep,
        withPart(TestMatchController::kEngineMember, "{garbage"),
        withPart(TestMatchController::kEngineMember, deep),
        withPart(TestMatchController::kManagerMember, "null"),
        withEngine([](auto& e) { e["TeamA"] = 999999; }),
        withEngine([](auto& e) { e["TeamA"] = -1; }),
        withEngine([](auto& e) { e["TeamB"] = 200; }),
        withEngine([](auto& e) { e["numberOfOversInMatch"] = 2147483647; }),
    };
    const std::string aside = std::string(TestMatchController::kSavedSessionKey) + "-corrupt";
    // The mode's half of the saved match hears the discard too.
    struct ModeDouble {
        int clears = 0;
        void OnClear(ClearSavedGame&) { ++clears; }
    } modeDouble;
    EventManager::Instance().AddListener(&modeDouble, &ModeDouble::OnClear);
    for (size_t i = 0; i < bad.size(); ++i) {
        // The text is cut to 60 characters because the nested cases are 200000 or more long.
        SCOPED_TRACE("case " + std::to_string(i) + ": " + bad[i].substr(0, 60));
        // An unrelated entry is written before each round to show that discarding the match leaves
        // the rest of the store alone.
        SaveManager::SetString("USERDATA", "Coins:10");
        SaveManager::SetString(TestMatchController::kSavedSessionKey, bad[i]);
        // The counts start again for every case, so each refused save must give exactly one fresh
        // start and no restore by itself.
        engineDouble.resets.clear();
        engineDouble.freshResets = 0;
        engine::LogCapture log;
        modeDouble.clears = 0;
        // A resume is asked for, yet the controller must come out with a new match and its
        // saved-session flag off.
        auto c = Start(true);
        EXPECT_EQ(modeDouble.clears, 1) << "the whole saved match is dropped";
        EXPECT_EQ(engineDouble.freshResets, 1) << "a new match starts";
        EXPECT_TRUE(engineDouble.resets.empty());
        EXPECT_FALSE(c->testMatchManager->isItSavedSession);
        EXPECT_EQ(Stored(), "");
        // The text is kept character for character, even where it could not be parsed.
        EXPECT_EQ(SaveManager::GetString(aside, ""), bad[i]);
        EXPECT_EQ(SaveManager::GetString("USERDATA", ""), "Coins:10");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "moved to \"" + aside + "\""));
        c->Release();
    }
    // The good record still resumes.
    SaveManager::SetString(TestMatchController::kSavedSessionKey, good);
    // Resuming after all the refused saves shows that none of them left anything behind that
    // blocks a good one.
    engineDouble.resets.clear();
    auto c = Start(true);
    EXPECT_TRUE(c->testMatchManager->isItSavedSession);
    EXPECT_EQ(engineDouble.resets.size(), 1u);
}

TEST_F(SavedTestMatch, TheBowlersSideGoesWithTheSavedOverAndOldRecordsStillResume) {
    InGameSettings settings;
    // Reads the settings as they stand at the call, so each check shows what the events before it
    // have left there.
    const auto side = [&] { return settings.GetParameter(InGameSettingType::BowlerSide); };
    {
        auto c = Start(false);
        c->testMatchManager->setBattingTeam(true);
        // The side is chosen before the over ends and the save is requested, so the record must
        // hold 1.
        EventAsync(
            InGameSettingsEvent(InGameSettingsEvent::Pairs{{InGameSettingType::BowlerSide, 1}}));
        c->testMatchManager->onOverCompleted();
        EventAsync(SaveGameState());
        EventManager::Instance().Update();
        c->Release();
    }
    const std::string saved = Stored();
    auto record = nlohmann::ordered_json::parse(saved, nullptr, false);
    ASSERT_TRUE(record.is_object());
    EXPECT_EQ(record[TestMatchController::kBowlerSideMember], 1);

    // A record as older builds wrote it, and one whose side is out of range or not a number:
    // each still resumes, from the side a new match starts with.
    struct Case {
        const char* name;
        std::optional<nlohmann::ordered_json> sideValue;  // nothing: the member is left out
        int expected;
        bool logsError;
    };
    const Case cases[] = {
        {"saved side", 1, 1, false},
        {"old record without a side", std::nullopt, 0, false},
        {"side out of range", 7, 0, true},
        {"side not a number", "round", 0, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        auto r = record;
        // The member is taken out first and put back if the case has a value, so the old-record
        // case really lacks it.
        r.erase(TestMatchController::kBowlerSideMember);
        if (k.sideValue) r[TestMatchController::kBowlerSideMember] = *k.sideValue;
        SaveManager::SetString(TestMatchController::kSavedSessionKey, r.dump());
        // Starting from 0 means that a 1 read later can have come from nothing but the saved
        // record.
        settings.parameters.fill(0);
        engine::LogCapture log;
        engineDouble.resets.clear();
        auto c = Start(true);
        // A bad side must not cost the player the match: the record is still accepted and the side
        // falls back to 0.
        ASSERT_EQ(engineDouble.resets.size(), 1u) << "the innings under way is restored";
        // Equality also demands silence: a record without a side is normal and must not log an
        // error.
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "bowler side"), k.logsError);
        // The saved side is checked after this event, since it is the start of a team session that
        // brings it into the settings.
        EventAsync(OnTeamSessionStartedEvent());
        EventManager::Instance().Update();
        EXPECT_EQ(side(), k.expected);

        // Later sessions of the same run keep the side the bowler has.
        EventAsync(
            InGameSettingsEvent(InGameSettingsEvent::Pairs{{InGameSettingType::BowlerSide, 0}}));
        EventAsync(StartNextSession());
        EventAsync(OnTeamSessionStartedEvent());
        EventManager::Instance().Update();
        // In the first case the record still says 1, so a 0 here shows that the saved side is
        // applied once and not again at the next session.
        EXPECT_EQ(side(), 0);
        c->Release();
    }
}

// Three runs share one saved match: the first stops in the second innings, the second makes the
// follow-on choice, and the third resumes after it.
TEST_F(SavedTestMatch, TheUsersFollowOnChoiceIsSavedWithTheMatch) {
    // Keeps what was announced in order, so the tests can compare whole sequences and would notice
    // an extra event.
    struct Heard {
        std::vector<bool> userBats;
        std::vector<bool> userChooses;
        void OnBatting(SetBattingTeam& e) { userBats.push_back(e.isUserTeam); }
        void OnOffer(CanShowFollowOnEvent& e) { userChooses.push_back(e.canShowFollowOnOptions); }
    } heard;
    // Called again for each run, since emptying the bus takes these listeners off as well.
    const auto listen = [&] {
        EventManager::Instance().AddListener(&heard, &Heard::OnBatting);
        EventManager::Instance().AddListener(&heard, &Heard::OnOffer);
    };
    // The user's side bats first and makes 400, then the run stops inside the second innings.
    {
        auto c = Start(false);
        listen();
        EventAsync(SetBattingTeam(true));
        PlayInnings(12, 400);
        EventAsync(StartNextSession());
        // The next batting side is announced after this event: first true for the user's innings,
        // then false once the computer's side goes in.
        EventAsync(SessionManagerInitDone());
        EventManager::Instance().Update();
        ASSERT_EQ(heard.userBats, (std::vector<bool>{true, false}));
        // One over of the second innings is saved, so the next run resumes inside it and not at
        // its start.
        EventAsync(OverCompletedEvent());
        EventAsync(SaveGameState());
        EventManager::Instance().Update();
        c->Release();
    }
    // Resumed from that save: the computer's side is all out 250 behind, more than the margin
    // of 200, and the user makes it follow on; the screen sends the session start with it.
    {
        // A new run starts from an empty bus; the engine's double must be back on it before the
        // controller starts and asks for the restore.
        EventManager::Instance().Release();
        Listen();
        auto c = Start(true);
        listen();
        heard.userBats.clear();
        // 400 against 150 leaves the lead at 250, which brings the offer to the user.
        PlayInnings(13, 150);
        // This list was not cleared, so it also shows that no offer was made in the first run.
        ASSERT_EQ(heard.userChooses, std::vector<bool>{true});
        // The choice goes out before the session start, as the next innings depends on it: without
        // the follow-on the user's side would bat third.
        EventAsync(ImposeFollowOnDecisionEvent(true));
        EventAsync(StartNextSession());
        EventAsync(SessionManagerInitDone());
        EventManager::Instance().Update();
        EXPECT_EQ(heard.userBats, std::vector<bool>{false}) << "the computer's side bats third";
        c->Release();
    }
    // A run stopped after the choice, before the third innings began, resumes with it too.
    EventManager::Instance().Release();
    Listen();
    auto c = Start(true);
    listen();
    heard.userBats.clear();
    // The test sends no SaveGameState after the choice, so the flag must have reached the store
    // without one from here.
    EXPECT_TRUE(c->testMatchManager->isFollowOnInnings);
    // No session start is sent this time: the resumed match has to name the batting side from its
    // record.
    EventAsync(SessionManagerInitDone());
    EventManager::Instance().Update();
    EXPECT_EQ(heard.userBats, std::vector<bool>{false});
}

}  // namespace
