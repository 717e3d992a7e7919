// The challenge objectives panel on the authored match canvas, fed by the real challenge
// controller: rows and stars from the objectives, live task labels, stars won, the mode rule.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/ui/Selectable.h"
#include "game/match/rules/BallData.h"
#include "game/modes/challenges/ChallengeController.h"
#include "game/modes/challenges/ChallengeTasks.h"
#include "game/ui/hud/ObjectivesUI.h"
#include "tests/game/ui_hud/HudFixture.h"

namespace cricket::uitest {
namespace {

using namespace GameEvents;
using namespace GameEvents::ChallengeEvents;
using Presentation::ObjectivesUI;

// These helpers follow one path: Choose puts a challenge into the controller, LoadHud and
// StartInnings bring up the panel, Ball raises the delivery events that move the task counters,
// and the lookup helpers read the rows back. The tests that use a challenge call Choose before
// LoadHud, so the controller can already answer when the panel's tracker query goes out.
class ObjectivesTest : public HudTest {
protected:
    // A controller holding one challenge row, chosen as the match's challenge.
    void Choose(const std::string& primary, const std::string& two = "",
                const std::string& three = "") {
        // The description texts are filled in even when a condition is empty, so a row that stays
        // hidden shows that the condition decides, not the text. PlayerId 1 matches the batsmanID
        // that Ball sets.
        auto row = std::make_shared<ChallengeData>();
        row->ID = 7;
        row->SeriesId = 1;
        row->challengeType = ChallengeType::Batting;
        row->PlayerId = 1;
        row->Objective = "Score 30 in 3 overs";
        row->Conditions = primary;
        row->TwoStar_Desc = "Hit a four";
        row->TwoStar_Cond = two;
        row->ThreeStar_Desc = "Hit a six";
        row->ThreeStar_Cond = three;
        row->M_DATA = "TS=100,WK=2,TO=20,OB=17";
        // Initialize runs before challengeManager is dereferenced below, and the event goes last,
        // when the series already holds the row whose ID it names.
        controller.Initialize();
        auto series = std::make_shared<ChallengeSeries>();
        series->Series.emplace();
        series->Series->push_back(row);
        controller.challengeManager->ChallengeSO = series;
        EventAsync(SetChallengeEvent(7, nullptr));
    }
    // The completed ball is raised first, then the request to process it, and one frame passes so
    // that a test can read the labels straight after the call.
    void Ball(int runs, BallType type = BallType::Valid) {
        auto b = std::make_shared<BallData>();
        b->wicketInfo.Reset();
        b->battingInfo.batsmanID = 1;
        b->scoreInfo.playerScored = static_cast<int16_t>(runs);
        b->ballType = type;
        EventAsync(InGameEvents::BallCompleted(b));
        EventAsync(InGameEvents::ProcessBallDataEvent(false));
        Frame();
    }
    // False covers a missing row or toggle as well as an unticked one, so a check for false needs
    // another that finds the row, as the label reads do.
    bool Checked(const std::string& row) {
        auto* go = Obj(row);
        auto* t = go ? ObjectivesUI::FillDataGetComponent<engine::Toggle>(go->transform(),
                                                                          "CheckMarkToggle")
                     : nullptr;
        return t && t->isOn();
    }
    bool On(const std::string& name) {
        auto* t = Find<engine::Toggle>(name);
        return t && t->isOn();
    }
    // The first text under a path of names ("Task1Panel/Lines/Line1"), each found below the last.
    std::string TextOf(const std::string& path) {
        // For "Task1Panel/Lines/Line1" the first slash is at 10, so the search starts from
        // "Task1Panel". The loop then takes "Lines" (next = 16) and "Line1", where next is npos
        // and substr clips the huge count to the end of the string. A name without a slash skips
        // the loop.
        engine::GameObject* go = Obj(path.substr(0, path.find('/')));
        for (size_t at = path.find('/'); go && at != std::string::npos;) {
            const size_t next = path.find('/', at + 1);
            go = Presentation::FindChild(go->transform(), path.substr(at + 1, next - at - 1));
            at = next;
        }
        auto* t = go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
        return t ? t->text() : "<missing>";
    }
    // Walks the path as TextOf does, but asks for activeInHierarchy, so an object under a hidden
    // parent counts as inactive. A path that isn't found also gives false.
    bool Active(const std::string& path) {
        engine::GameObject* go = Obj(path.substr(0, path.find('/')));
        for (size_t at = path.find('/'); go && at != std::string::npos;) {
            const size_t next = path.find('/', at + 1);
            go = Presentation::FindChild(go->transform(), path.substr(at + 1, next - at - 1));
            at = next;
        }
        return go && go->activeInHierarchy();
    }
    ObjectivesUI* Panel() { return ui->GetComponentInChildren<ObjectivesUI>(true); }

    // Only Choose initialises it, so the mode test runs with a controller that holds no challenge.
    ControlLayer::ChallengeController controller;
};

TEST_F(ObjectivesTest, OnlyTheChallengeModesKeepThePanel) {
    struct Case {
        GameMode mode;
        bool kept;
    } cases[] = {
        {GameMode::QuickPlay, false},       {GameMode::TestMatch, false},
        {GameMode::StoryChallenge, false},  {GameMode::ChallengeFriend, false},
        {GameMode::PlayerChallenges, true}, {GameMode::LiveChallenges, true},
        {GameMode::CareerMode, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // The framework has already called SetUp once and will call TearDown at the end, so this
        // order keeps the pairs balanced while each mode gets a fresh HUD.
        TearDown();
        SetUp();
        LoadHud(c.mode);
        StartInnings(true);
        EXPECT_EQ(Active("ObjectiveContent"), c.kept);
        // No challenge answers here: no objective row or star shows.
        for (const char* n : {"Task1Panel", "Task2Panel", "Task3Panel", "Star1", "Star2", "Star3"})
            EXPECT_FALSE(Active(n)) << n;
    }
}

TEST_F(ObjectivesTest, RowsStarsAndLiveTaskLines) {
    // The minus sign in OL=-3 doesn't reach the label, which reads "/3". The third condition is
    // left empty to keep row 3 and its star hidden.
    Choose("TS=30,OL=-3", "FR=1");
    LoadHud(GameMode::CareerMode);
    StartInnings(true);
    Frame(15);  // the queued tracker query, then the slide-in
    ASSERT_TRUE(Active("ObjectiveContent"));
    EXPECT_TRUE(Panel()->IsOpen()) << "opens itself at its first frame";
    EXPECT_TRUE(Active("Task1Panel"));
    EXPECT_TRUE(Active("Task2Panel"));
    EXPECT_FALSE(Active("Task3Panel")) << "no three-star objective";
    EXPECT_TRUE(Active("Star1"));
    EXPECT_TRUE(Active("Star2"));
    EXPECT_FALSE(Active("Star3"));
    EXPECT_FALSE(On("Star1"));
    EXPECT_EQ(TextOf("Task1Panel/Task"), "Score 30 in 3 overs");
    EXPECT_EQ(TextOf("Task2Panel/Task"), "Hit a four");
    // One line per task; the spare lines stay hidden.
    EXPECT_EQ(TextOf("Task1Panel/Lines/Line1"), "TS : 0/30");
    EXPECT_EQ(TextOf("Task1Panel/Lines/Line2"), "OL : 0/3");
    EXPECT_FALSE(Active("Task1Panel/Lines/Line3"));
    EXPECT_EQ(TextOf("Task2Panel/Lines/Line1"), "FR : 0/1");
    EXPECT_FALSE(Active("Task2Panel/Lines/Line2"));

    // Runs add up to 6 + 0 + 2 = 8. Two of the three balls are legal, which the overs label writes
    // as 0.2.
    Ball(6);
    Ball(0, BallType::Wide);
    Ball(2);
    EXPECT_EQ(TextOf("Task1Panel/Lines/Line1"), "TS : 8/30");
    EXPECT_EQ(TextOf("Task1Panel/Lines/Line2"), "OL : 0.2/3") << "wides bowl no legal ball";

    // The panel closed by the button; the two-star objective won opens it and ticks row 2.
    engine::UITestDriver::Click("Objective");
    Frame(15);
    EXPECT_FALSE(Panel()->IsOpen());
    auto* slide = Obj("ObjectivesSlide");
    ASSERT_NE(slide, nullptr);
    EXPECT_LT(slide->transform()->localPosition().x, -400.0f) << "slid out, its tab in view";
    // One four meets FR=1 and also takes TS from 8 to 12. The panel was closed just before, so
    // finding it open afterwards is the work of the won objective.
    Ball(4);
    Frame(15);
    EXPECT_FLOAT_EQ(slide->transform()->localPosition().x, 0.0f) << "slid back in";
    EXPECT_TRUE(Panel()->IsOpen());
    EXPECT_TRUE(Checked("Task2Panel"));
    EXPECT_TRUE(On("Star2"));
    EXPECT_EQ(TextOf("Task2Panel/Lines/Line1"), "FR : 1/1");

    // The primary objective won ticks nothing (the panel only opens).
    engine::UITestDriver::Click("Objective");
    // The four had opened the panel, so this click closes it again; without that, the open check
    // below would prove nothing about the primary objective.
    Frame(15);
    // Three sixes add 18 to the 12 already scored and land exactly on the target of 30.
    for (int i = 0; i < 3; ++i) Ball(6);
    EXPECT_EQ(TextOf("Task1Panel/Lines/Line1"), "TS : 30/30");
    EXPECT_FALSE(Checked("Task1Panel"));
    EXPECT_FALSE(On("Star1"));
    EXPECT_TRUE(Panel()->IsOpen());

    // The bowler's run-up closes it.
    NewDelivery();
    Step(GamePlayStateType::BowlerRun);
    EXPECT_FALSE(Panel()->IsOpen());
}

TEST_F(ObjectivesTest, ThreeStarTicksRowThreeAndOtherAnswersAreIgnored) {
    // With the two-star condition empty, the three-star tracker list comes second in order but
    // belongs to row 3, so filling rows by list position would put its line in row 2.
    Choose("TS=50", "", "SX=1");
    LoadHud(GameMode::PlayerChallenges);
    StartInnings(true);
    Frame(15);
    // The three-star objective is the second tracker list; its lines go to its own row.
    EXPECT_FALSE(Active("Task2Panel"));
    EXPECT_TRUE(Active("Task3Panel"));
    EXPECT_EQ(TextOf("Task1Panel/Lines/Line1"), "TS : 0/50");
    EXPECT_EQ(TextOf("Task3Panel/Lines/Line1"), "SX : 0/1");
    EXPECT_FALSE(Active("Task2Panel/Lines/Line1"));
    // One six meets SX=1 but leaves TS at 6 of 50, so only the three-star objective is won.
    Ball(6);
    EXPECT_TRUE(Checked("Task3Panel"));
    EXPECT_TRUE(On("Star3"));

    // A valid challenge object of another type, used to make the cast to CricketChallenge fail.
    class Other : public IChallenge {
        std::vector<std::shared_ptr<SubChallenge>>* GetSubchallenges() override { return nullptr; }
    };
    // The capture has to exist before FillObjectives runs, or the error it logs would be missed.
    engine::LogCapture log;
    Panel()->FillObjectives(std::make_shared<Other>());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "ObjectivesUI - Cannot TypeCast to 'CricketChallenge'"));
    EXPECT_TRUE(Active("Task3Panel")) << "rows keep their state";
}

// Needs no HUD: each condition string becomes a task, the task a tracker, and the counter is set
// by hand before the label is read.
TEST(ObjectivesLabelTest, LabelsByTaskType) {
    Challenges::CricketChallenge c;
    c.PlayerId = 1;
    struct Case {
        const char* condition;
        int counter;
        const char* label;
    } cases[] = {
        {"TS=50", 23, "TS : 23/50"}, {"PS=30", 12, "PS : 12/30"}, {"BS=20", 8, "BS : 8/20"},
        {"OL=5", 14, "OL : 2.2/5"},  {"OL=-2", 6, "OL : 1/2"},    {"DB=-4", 1, "DB : 1/4"},
        {"FR=2", 0, "FR : 0/2"},     {"SX=1", 1, "SX : 1/1"},     {"BD=3", 2, "BD : 2/3"},
        {"WK=2", 1, "WK : 1/2"},
    };
    // OL counters hold balls, six to the over: 14 balls give 2.2, and 6 balls give 1 with no
    // decimal part. A negative target loses its sign, so DB=-4 with a counter of 1 reads 1/4.
    for (const auto& k : cases) {
        auto tasks = Challenges::CreateChallengeTasks(&c, k.condition);
        // Stops before tasks[0] is read if the condition gave no task.
        ASSERT_EQ(tasks.size(), 1u);
        auto tracker = tasks[0]->CreateTracker(&c, nullptr);
        tracker->counter = k.counter;
        EXPECT_EQ(ObjectivesUI::TrackerLabel(*tracker), k.label);
    }
}

}  // namespace
}  // namespace cricket::uitest
