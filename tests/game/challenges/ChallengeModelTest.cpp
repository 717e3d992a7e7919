// Building a challenge from its series row: condition codes, starting situation, batting
// order, meta values, objective order; the series file and its queries; the saved progress.
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "game/events/AssetInfoEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/modes/challenges/ChallengeTasks.h"
#include "game/modes/challenges/ChallengesModule.h"
#include "tests/game/challenges/ChallengeFixture.h"

namespace cricket::challengetest {
namespace {

// The sign of a value chooses its sense: a plain value is a target to reach, a negative one a
// limit whose size becomes the target. OL is written in overs and kept in balls, so OL=-3 becomes
// a limit of 18 and OL=2 a target of 12. TS=-0 reads as 0, which is not negative, so it is a
// target.
TEST_F(ChallengeTest, ConditionStringsGiveTasksInItemOrder) {
    struct Task {
        ChallengeTaskType type;
        int target;
        bool reach;
    };
    struct Case {
        const char* conditions;
        std::vector<Task> tasks;
    } cases[] = {
        {"TS=30,OL=-3",
         {{ChallengeTaskType::TeamScore, 30, true}, {ChallengeTaskType::Over, 18, false}}},
        {"OL=2", {{ChallengeTaskType::Over, 12, true}}},
        {"TS=0", {{ChallengeTaskType::TeamScore, 0, true}}},
        {"TS=-0", {{ChallengeTaskType::TeamScore, 0, true}}},
        {"PS=25,BS=16,DB=-4,FR=2,SX=1,BD=3,WK=-1",
         {{ChallengeTaskType::PlayerScore, 25, true},
          {ChallengeTaskType::BoundaryScore, 16, true},
          {ChallengeTaskType::DotBall, 4, false},
          {ChallengeTaskType::Four, 2, true},
          {ChallengeTaskType::Six, 1, true},
          {ChallengeTaskType::Boundary, 3, true},
          {ChallengeTaskType::Wicket, 1, false}}},
        // The first code the item contains decides, wherever it stands.
        {"xTSPS=5", {{ChallengeTaskType::TeamScore, 5, true}}},
        {"XX=5", {}},
        {"", {}},
        // Values that are no 16-bit integer, or no "=", skip their item.
        {"TS=40000,FR=abc,SX,BD=2", {{ChallengeTaskType::Boundary, 2, true}}},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        CricketChallenge challenge;
        auto tasks = Challenges::CreateChallengeTasks(&challenge, c.conditions);
        ASSERT_EQ(tasks.size(), c.tasks.size()) << c.conditions;
        for (size_t i = 0; i < tasks.size(); ++i) {
            EXPECT_EQ(tasks[i]->TaskType, c.tasks[i].type) << c.conditions << " #" << i;
            EXPECT_EQ(tasks[i]->TargetValue(), c.tasks[i].target) << c.conditions << " #" << i;
            EXPECT_EQ(tasks[i]->ShouldBeAchieved, c.tasks[i].reach) << c.conditions << " #" << i;
            EXPECT_EQ(tasks[i]->GetChallenge(), &challenge);
        }
        EXPECT_FALSE(log.Contains("Unknown Symbol")) << "condition items are skipped silently";
    }
}

TEST_F(ChallengeTest, StartingSituationBattingOrderAndMetaValues) {
    {
        engine::LogCapture log;
        auto m = Challenges::ParseMatchData("TS=120,WK=4,PS=20,RS=10,TO=20,OB=17,XX=5");
        // The text does not follow the input order: WK came second and stands fourth here.
        EXPECT_EQ(m.ToString(),
                  "Team score: 120 | Player score: 20 | Runner score: 10 | Wickets fallen: 4 | "
                  "Total overs: 20 | Overs bowled: 17");
        // Unlike a condition item, an unknown code here is logged, and the known ones before it
        // still count.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unknown Symbol - XX=5"));
    }
    auto row = Row("TS=30");
    row.BattingOrder = "12_x_7";
    auto c = ChallengeManager::BuildChallenge(row);
    EXPECT_EQ(c->BattingOrder, (std::vector<int16_t>{12, 7}));
    EXPECT_TRUE(c->hasMatchData);
    EXPECT_EQ(c->matchData.oversBowled, 17);
    row.M_DATA.clear();
    row.BattingOrder.clear();
    c = ChallengeManager::BuildChallenge(row);
    EXPECT_FALSE(c->hasMatchData);
    EXPECT_TRUE(c->BattingOrder.empty());

    // EG is found inside MEG because a key is matched by containment; a key found nowhere gives an
    // empty string.
    struct Meta {
        const char* meta;
        const char* key;
        const char* value;
    } metas[] = {
        {"EG=2,CH=Boss", "EG", "2"},
        {"MEG=4,EG=2", "EG", "2"},  // the last item containing the key wins
        {"EG=2,MEG=4", "EG", "4"},
        {"CH=Boss=x,SR=4", "CH", "Boss"},  // up to a second "="
        {"EG=2", "SR", ""},
    };
    // Built challenges and file rows are both asked, so the same cases hold the two lookups to the
    // same answers.
    for (const auto& m : metas) {
        ChallengeBase b;
        b.MetaData = m.meta;
        ChallengeData d;
        d.MetaData = m.meta;
        EXPECT_EQ(b.GetMetaValue(m.key), m.value) << m.meta;
        EXPECT_EQ(d.GetMetaValue(m.key), m.value) << m.meta;
    }
    // With no meta data at all the answer is still an empty string, but an error is logged; two
    // wordings of it exist, so both are looked for.
    engine::LogCapture log;
    ChallengeBase empty;
    ChallengeData emptyRow;
    EXPECT_EQ(empty.GetMetaValue("EG"), "");
    EXPECT_EQ(emptyRow.GetMetaValue("EG"), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Meta data not available"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Meta data not availalbe"));
}

TEST_F(ChallengeTest, ObjectivesKeepStarOrderAndSkipEmptyConditions) {
    // Three slots with the middle one empty give two objectives, so the three-star one moves up to
    // index 1 while its star field stays ThreeStar.
    auto c = ChallengeManager::BuildChallenge(Row("TS=30", "", "SX=1"));
    ASSERT_EQ(c->Subchallenges.size(), 2u);
    EXPECT_EQ(c->Subchallenges[0]->star, ChallengeStar::Primary);
    EXPECT_EQ(c->Subchallenges[1]->star, ChallengeStar::ThreeStar);
    EXPECT_EQ(c->TwoStarDescription, "") << "no description without its condition";
    EXPECT_EQ(c->ThreeStarDescription, "Three");
    EXPECT_TRUE(c->IsBattingChallenge());

    // The won three-star objective is reported by its index: TwoStar.
    Start(Row("TS=30", "", "SX=1"));
    // One six meets SX=1 and leaves TS=30 open at 6, so a single star is raised.
    Play({Runs(6)});
    EXPECT_EQ(stars, (std::vector<ChallengeStar>{ChallengeStar::TwoStar}));
}

// Runs the real controller over the project's own series files, spoken to through bus events. The
// fixture answers the controller's asset requests itself, and at once, so results can be checked
// as soon as TriggerEvent returns.
class SeriesFileTest : public ChallengeTest {
protected:
    // The base goes first because it resets the game state, and the controller starts last, once
    // the resource path, the registered classes and the asset listener are in place.
    void SetUp() override {
        ChallengeTest::SetUp();
        saved = engine::Paths::resources;
        engine::Paths::resources = testing::ProjectResources();
        engine::Assets::Reset();
        RegisterChallengeClasses();
        using Load = GameEvents::Data::AssetInfo::LoadScriptableObjectEvent;
        EventManager::Instance().AddListener<Load>(
            EventManager::EventDelegate<Load>::Bind(this, [this](Load& e) {
                bundles.push_back(e.assetBundleKey);
                if (e.callback)
                    e.callback(engine::Assets::Load<engine::DataAsset>(e.assetRelativePath));
            }));
        controller.Initialize();
    }
    // Undoes SetUp from the other end: the controller is released before the assets and the path
    // change under it, and the base resets last.
    void TearDown() override {
        controller.Release();
        engine::Assets::Reset();
        engine::Paths::resources = saved;
        ChallengeTest::TearDown();
    }
    // Gives an empty list both for a null answer and for a series without rows; the local flag
    // checks that the callback ran. The lambda captures locals by reference, so it must run before
    // TriggerEvent returns.
    std::vector<int> Ids(int series) {
        std::vector<int> ids;
        bool answered = false;
        EventManager::Instance().TriggerEvent(
            GetChallengesEvent(series, [&](std::vector<std::shared_ptr<ChallengeData>>* rows) {
                answered = true;
                if (rows)
                    for (auto& r : *rows) ids.push_back(r->ID);
            }));
        EXPECT_TRUE(answered);
        return ids;
    }
    std::shared_ptr<IChallenge> Set(int id) {
        std::shared_ptr<IChallenge> answer;
        int calls = 0;
        EventManager::Instance().TriggerEvent(
            SetChallengeEvent(id, [&](std::shared_ptr<IChallenge> c) {
                answer = c;
                ++calls;
            }));
        EXPECT_LE(calls, 1);
        return calls ? answer : nullptr;
    }

    std::string saved;
    std::vector<std::string> bundles;
    ControlLayer::ChallengeController controller;
};

TEST_F(SeriesFileTest, ShippedFilesLoadFromTheirBundles) {
    struct File {
        bool daily;
        const char* path;
        const char* bundle;
        int firstSeries;
    } files[] = {
        {false, "Challenges/CareerChallenges", "ChallengesData", 1},
        {false, "Challenges/PlayerChallenges", "ChallengesData", 0},
        {true, "DailyContent/LiveChallenges/LiveChallenges", "DailyContent", 1},
    };
    for (const auto& f : files) {
        // Cleared for each file, so the comparison below also proves that a load asks for exactly
        // one bundle.
        bundles.clear();
        EventManager::Instance().TriggerEvent(LoadChallengesEvent(f.daily, f.path, "k"));
        EXPECT_EQ(bundles, (std::vector<std::string>{f.bundle}));
        // Marks a missing answer; 0 would not do, since it is the real first id of the player
        // challenges.
        int series = -99;
        EventManager::Instance().TriggerEvent(
            GetChallengeSeriesEvent([&](std::vector<std::shared_ptr<SeriesData>>* s) {
                if (s && !s->empty()) series = (*s)[0]->SeriesId;
            }));
        EXPECT_EQ(series, f.firstSeries) << f.path;
        for (auto id : Ids(f.firstSeries)) {
            auto c = std::dynamic_pointer_cast<CricketChallenge>(Set(id));
            ASSERT_NE(c, nullptr) << f.path << " " << id;
            // Playable rows decide by their primary objective from a starting situation.
            EXPECT_FALSE(c->Subchallenges.empty());
            EXPECT_GT(c->matchData.totalOvers, 0);
            for (auto& sub : c->Subchallenges) EXPECT_FALSE(sub->Tasks.empty()) << id;
        }
    }
}

TEST_F(SeriesFileTest, QueriesSearchTheWholeFileAndKeepTheChallengeOnUnknownIds) {
    {
        engine::LogCapture log;
        EXPECT_EQ(Set(101), nullptr) << "no answer before the file is loaded";
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Challenges don't exist"));
        EXPECT_TRUE(Ids(1).empty());
        EXPECT_TRUE(log.Contains("Challenge object doesn't exist"));
    }
    EventManager::Instance().TriggerEvent(
        LoadChallengesEvent(false, "Challenges/CareerChallenges", "k"));
    EXPECT_EQ(Ids(2), (std::vector<int>{201}));
    EXPECT_EQ(controller.challengeManager->seriesId, 2);
    auto c = std::dynamic_pointer_cast<CricketChallenge>(Set(201));
    ASSERT_NE(c, nullptr);
    // Row 201 is alone in series 2, yet its index is 10, because the search runs over the rows of
    // the whole file and not of the current series.
    EXPECT_EQ(controller.challengeManager->challengeIndex, 10) << "position in the whole file";
    EXPECT_EQ(Set(9999), c) << "an unknown id keeps the active challenge and still answers";
    // The variable c still holds the first build, so the new object cannot have the same address
    // by reuse.
    EXPECT_NE(Set(201), c) << "re-building a row gives a fresh challenge";
    bool called = false;
    // Id -1 gets no answer at all, unlike the unknown 9999, even though a challenge is active.
    EventManager::Instance().TriggerEvent(
        SetChallengeEvent(-1, [&](std::shared_ptr<IChallenge>) { called = true; }));
    EXPECT_FALSE(called);

    bool trackersAnswered = false;
    EventManager::Instance().TriggerEvent(GetChallengeTrackersEvent([&](auto* t) {
        trackersAnswered = true;
        EXPECT_EQ(t, nullptr) << "no trackers before the first innings start";
    }));
    EXPECT_TRUE(trackersAnswered);
}

// A ball takes two events: BallCompleted hands it over and ProcessBallDataEvent scores it. The
// steps below first process without a ball, then hand over a real ball and a null one before a
// single processing.
TEST_F(SeriesFileTest, MatchEventsReachTheTrackersOnceAChallengeIsSet) {
    using namespace GameEvents::InGameEvents;
    auto& bus = EventManager::Instance();
    EventManager::Instance().TriggerEvent(
        LoadChallengesEvent(false, "Challenges/PlayerChallenges", "Ms2a2cIi@ej9qv8b"));
    // Sent before a challenge is chosen, so no trackers are made; the same event after Set makes
    // them.
    bus.TriggerEvent(OnTeamSessionStartedEvent());
    EXPECT_EQ(controller.challengeManager->GetChallengeTrackers(), nullptr)
        << "the match listeners wait for a chosen challenge";
    ASSERT_NE(Set(5), nullptr);
    bus.TriggerEvent(OnTeamSessionStartedEvent());
    auto trackers = controller.challengeManager->GetChallengeTrackers();
    ASSERT_NE(trackers, nullptr);
    auto& teamScore = *(*trackers)[0][0];

    bus.TriggerEvent(ProcessBallDataEvent());
    EXPECT_EQ(trackerUpdates, 0) << "no ball kept yet";
    auto ball = std::make_shared<BallData>(Runs(4).Data());
    bus.TriggerEvent(BallCompleted(ball));
    bus.TriggerEvent(BallCompleted(nullptr));
    // One scoring pass for the two BallCompleted events, hence a counter of 4.
    bus.TriggerEvent(ProcessBallDataEvent());
    EXPECT_EQ(teamScore.counter, 4) << "a ball event without data keeps the last ball";

    engine::LogCapture log;
    bus.TriggerEvent(OnTeamSessionComplete());
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "ChallengeController - onTeamSessionCompleted"));
    // The pair is success and star count: 4 of the 12 runs needed fails the primary objective, and
    // the one star comes from the other objective.
    EXPECT_EQ(decisions, (std::vector<std::pair<bool, int>>{{false, 1}}))
        << "8 runs short at the innings end; the four won the two-star objective";
}

// The stored text is one record per series, split by "|": series id, "@", last unlocked index,
// "-", then id_stars entries split by commas. So 1@3-101_3,102_1 is series 1, unlocked up to index
// 3, with 3 stars for 101 and 1 for 102.
TEST(ChallengeSaveSystemTest, StoredTextRoundTripsAndFirstCompletionUnlocks) {
    const std::string key = "challenge@save@test";
    SaveManager::SetString(key, "");
    ChallengeSaveSystem s;
    // Load also fixes the key: the saves below pass none and are read back from this one.
    s.Load(key);
    // Position 0 is the last unlocked one of a series without a record, so completing it moves the
    // index from 0 to 1.
    s.SaveChallenge(1, 0, 101, 2);
    EXPECT_EQ(SaveManager::GetString(key, ""), "1@1-101_2");
    s.SaveChallenge(1, 0, 101, 1);
    EXPECT_EQ(SaveManager::GetString(key, ""), "1@1-101_2") << "fewer stars keep the best";
    // The better result replaces the 2 stars, but the index stays at 1 because position 0 is
    // already behind it.
    s.SaveChallenge(1, 0, 101, 3);
    EXPECT_EQ(SaveManager::GetString(key, ""), "1@1-101_3") << "a replay never unlocks";
    s.SaveChallenge(12, 0, 7, 1);
    EXPECT_EQ(SaveManager::GetString(key, ""), "1@1-101_3|12@1-7_1");

    // In the last case the series id x is no number, bad has no stars part, 31_x has stars that
    // are no number and 4-1 has no "@", so just 3@2-30_2 remains.
    struct Case {
        const char* stored;
        const char* reread;
    } cases[] = {
        {"1@3-101_3,102_1|2@1-201_2", "1@3-101_3,102_1|2@1-201_2"},
        {"7@2-70_1|12@0-", "7@2-70_1|12@0-"},
        // Unreadable records and entries are skipped; the rest loads.
        {"x@1-5_1|3@2-30_2,bad,31_x|4-1", "3@2-30_2"},
    };
    for (const auto& c : cases) {
        SaveManager::SetString(key, c.stored);
        ChallengeSaveSystem r;
        r.Load(key);
        EXPECT_EQ(r.ToText(), c.reread) << c.stored;
    }
    // Challenge 101 stands in two series here, with 3 stars and with 1, to show which one is
    // found.
    SaveManager::SetString(key, "1@3-101_3|2@1-101_1,201_2");
    s.Load(key);
    EXPECT_EQ(s.GetStarsAchievedByChallengeId(101), 3) << "the first series in stored order";
    EXPECT_EQ(s.GetStarsAchievedByChallengeId(555), 0);
    ASSERT_NE(s.GetCompletedChallenges(2), nullptr);
    EXPECT_EQ(s.GetCompletedChallenges(2)->lastUnlockedIndex, 1);
    EXPECT_EQ(s.GetCompletedChallenges(9), nullptr);
}

}  // namespace
}  // namespace cricket::challengetest

namespace cricket::challengetest {

// Rows that cannot be shown or played are left out by name; the rest of the file serves.
TEST(SeriesFileFaults, BadSeriesAndRowsAreLeftOutWithAWarning) {
    // Starts from a row that would be kept and changes just the patched fields, so a left-out row
    // has one cause.
    auto row = [](int id, nlohmann::json patch) {
        nlohmann::json r = {
            {"ID", id},           {"SeriesId", 1},         {"ChallengeType", "Batting"},
            {"Objective", "Win"}, {"Conditions", "TS=10"}, {"TwoStar_Cond", "BD=1"}};
        // A merge_patch with a non-object would replace the whole row, and row(1, {}) passes null.
        // A null inside a patch removes its key, so row 4 has no Conditions at all.
        if (patch.is_object()) r.merge_patch(patch);
        return r;
    };
    struct Case {
        nlohmann::json challenge;
        const char* warning;  // nullptr: kept
    } cases[] = {
        {row(1, {}), nullptr},
        {row(2, {{"ChallengeType", "Juggling"}}), "challenge 2 left out: unknown challenge type"},
        {row(3, {{"Objective", ""}}), "challenge 3 left out: no objective"},
        {row(4, {{"Conditions", nullptr}}), "challenge 4 left out: no objective"},
        {row(5, {{"TwoStar_Cond", "XX=3"}}), "challenge 5 left out: malformed condition"},
        {row(6, {{"Conditions", "TS=ten"}}), "challenge 6 left out: malformed condition"},
        {row(7, {{"Conditions", "TS=10,OL=-2"}}), nullptr},
    };
    nlohmann::json file = {{"SeriesInfo", nlohmann::json::array()},
                           {"Series", nlohmann::json::array()}};
    for (const auto& c : cases) file["Series"].push_back(c.challenge);
    file["SeriesInfo"].push_back({{"SeriesId", 1}, {"SeriesType", "Progressive"}});
    file["SeriesInfo"].push_back({{"SeriesId", 2}, {"SeriesType", "Sideways"}});
    // Has no SeriesType, which does not rule a series out: series 4 lacks it too and is kept. The
    // reversed times are what drop this one.
    file["SeriesInfo"].push_back({{"SeriesId", 3},
                                  {"StartTime", "2026-05-02 00:00:00"},
                                  {"EndTime", "2026-05-01 00:00:00"}});
    file["SeriesInfo"].push_back(
        {{"SeriesId", 4}, {"StartTime", "2026-05-01"}, {"EndTime", "2026-05-02"}});
    engine::LogCapture log;
    ChallengeSeries series;
    series.ReadFields(file);
    std::vector<int> kept, seriesKept;
    for (const auto& r : *series.Series) kept.push_back(r->ID);
    for (const auto& s : *series.SeriesInfo) seriesKept.push_back(s->SeriesId);
    EXPECT_EQ(kept, (std::vector<int>{1, 7}));
    EXPECT_EQ(seriesKept, (std::vector<int>{1, 4}));
    for (const auto& c : cases) {
        if (c.warning) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning)) << c.warning;
        }
    }
    EXPECT_TRUE(log.Contains("series 2 left out: unknown series type"));
    EXPECT_TRUE(log.Contains("series 3 left out: its end time is before its start"));
}

}  // namespace cricket::challengetest
