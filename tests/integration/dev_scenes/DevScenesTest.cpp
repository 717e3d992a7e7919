// The developer scenes started by themselves, as `--scene NAME` starts them: the challenge test
// scene plays a challenge by hand-made deliveries, the catch bench runs the catch mini game.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/Modules.h"
#include "engine/log/Debug.h"
#include "engine/render/Material.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/EventUtils.h"
#include "game/core/GameManager.h"
#include "game/core/Utils.h"
#include "game/events/FieldEvents.h"
#include "game/events/UIEvents.h"
#include "game/ui/ingame/MatchScreens.h"
#include "game/ui/menu/ChallengeTestScene.h"
#include "game/ui/menu/SetupWidgets.h"
#include "tests/game/ui_framework/WindowShotFixture.h"
#include "tests/support/GameReset.h"

namespace cricket {
namespace {

// Each test boots the whole application headless, loads one developer scene by name and works it
// from outside: it sets toggles, presses buttons or sends events, steps some frames, then compares
// texts, log lines, colours or pixels. Start has to run before a scene is used, and the steps
// after each input give the scene frames in which to react. The screenshot tests reuse the same
// fixture through a wrapper that adds a picture of the window. Game state is process-wide, so it
// is reset both before and after each test.
class DevScenesTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::ResetGameState();
        app::Options o;
        o.headless = true;
        ASSERT_TRUE(app::Setup(o));
        // Reached only when Setup succeeded, because the ASSERT above returns from SetUp on
        // failure.
        engine::Paths::resources = testing::ProjectResources();
    }
    void TearDown() override {
        app::Shutdown();
        testing::ResetGameState();
    }
    // As the command line starts a scene other than the splash screen.
    void Start(const std::string& scene) {
        // The result is dropped; the call is there so that the manager has been asked for before
        // the first frame and the scene load.
        GameManager::Instance();
        engine::Engine::Instance().Step();
        // A failed load returns from Start only, not from the calling test, hence the null checks
        // after the object lookups in the tests.
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene));
        Steps(10);
    }
    void Frame() { engine::Engine::Instance().Step(); }
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Instance().Step();
    }
    static engine::GameObject* Find(engine::Component* root, const std::string& name) {
        return Utils::FindChildGameObject(root->transform(), name, true);
    }
    // Gives "(none)" both for a missing object and for one without a Text, so an equality check
    // fails with a readable value instead of dereferencing null.
    static std::string TextOf(engine::Component* root, const std::string& name) {
        auto* go = Find(root, name);
        auto* t = go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
        return t ? t->text() : "(none)";
    }
    // The chips of the current over, the hidden template left out.
    static std::vector<std::string> Chips(UnitTesting::ChallengeTestUI& ui) {
        std::vector<std::string> out;
        for (int i = 0; i < ui.CurrentOver->childCount(); ++i) {
            auto* go = ui.CurrentOver->GetChild(i)->gameObject();
            // Looks at the child's own flag, not at its parents'. The texts keep child order,
            // which the expected lists rely on.
            if (go->activeSelf())
                out.push_back(go->GetComponentInChildren<engine::Text>(true)->text());
        }
        return out;
    }
};

TEST_F(DevScenesTest, TheChallengeTestSceneScoresHandMadeDeliveriesAgainstTheChallenge) {
    // Created before the scene loads and kept to the end, since the completion line is looked for
    // only after the last ball.
    engine::LogCapture log;
    Start("ChallengeTest");
    auto* ui = engine::FindObjectOfType<UnitTesting::ChallengeTestUI>(true);
    ASSERT_NE(ui, nullptr) << "the scene builds its canvas";
    ASSERT_NE(ui->challengeTest, nullptr);
    // Player challenge 5: 8 to win off the last over from 150 for 6 after 19.
    ASSERT_EQ(ui->Objectives.size(), 3u);
    EXPECT_EQ(ui->Objectives[0]->text(), "Score 8 runs in 1 over");
    int tasks = 0;
    // Adds each flag as 0 or 1, so inactive children do not count.
    for (int i = 0; i < ui->ChallengeTasks->childCount(); ++i)
        tasks += ui->ChallengeTasks->GetChild(i)->gameObject()->activeSelf();
    EXPECT_EQ(tasks, 4) << "team score and over limit, a four, a six";

    // Plays one ball through the widgets. It only switches toggles on, so going from "Wide" to
    // "Valid" relies on the scene to drop the earlier choice.
    auto bowl = [&](const char* ball, const char* runs, const char* out) {
        for (const char* name : {ball, runs, out})
            Find(ui, name)->GetComponent<engine::Toggle>()->SetIsOn(true);
        Find(ui, "Play")->GetComponent<engine::Button>()->Press();
        Steps(3);
    };
    // The expected values describe the whole panel after the ball, not the ball's own share, so
    // the rows depend on their order.
    struct Delivery {
        const char *ball, *runs, *out;
        std::vector<std::string> chips;
        std::string score, overs;
    };
    // From 150-6 after 19 overs: the wide adds 1 run and leaves the overs at 19, the wicket adds
    // none, the caught ball still counts its 2 runs (chip "2W"), and the single makes 154-8. That
    // is 1 + 0 + 2 + 1 = 4 runs.
    const std::vector<Delivery> over = {
        {"Wide", "Runs0", "NotOut", {"1"}, "151-6", "19 / 20"},  // an extra, not a legal ball
        {"Valid", "Runs0", "Bowled", {"1", "W"}, "151-7", "19.1 / 20"},
        {"Valid", "Runs2", "Caught", {"1", "W", "2W"}, "153-8", "19.2 / 20"},
        {"Valid", "Runs1", "NotOut", {"1", "W", "2W", "1"}, "154-8", "19.3 / 20"},
    };
    for (const auto& d : over) {
        SCOPED_TRACE(std::string(d.ball) + " " + d.runs + " " + d.out);
        bowl(d.ball, d.runs, d.out);
        EXPECT_EQ(Chips(*ui), d.chips);
        EXPECT_EQ(TextOf(ui, "Runs"), d.score);
        EXPECT_EQ(TextOf(ui, "Overs"), d.overs);
    }
    EXPECT_NE(TextOf(ui, "Batsman"), " (0)") << "the innings' own players after a ball";
    // The wide did not count, so three legal balls are gone and these three scoreless ones finish
    // the over with the total still at 4.
    for (int ball = 4; ball <= 6; ++ball) bowl("Valid", "Runs0", "NotOut");
    EXPECT_TRUE(Chips(*ui).empty()) << "the over's end clears the chips";
    EXPECT_TRUE(log.Contains("ChallengeTest - onChallengeCompleted: False | stars: 0"))
        << "4 of the 8 runs in the over";
}

TEST_F(DevScenesTest, TheTestMenuControllerAnswersTheExhibitionListsAndPassesOthersOn) {
    Start("ChallengeTest");
    std::vector<std::pair<int, bool>> overs;
    // The list is compared right after the call with no frame stepped between, so the callback
    // must have run before EventAsync returns.
    EventAsync(GameEvents::UI::FetchOvers(GameMode::Exibition, [&](GameEvents::UI::FetchOvers& e) {
        for (auto& o : e.overs) overs.emplace_back(o->numberOfOvers, o->isPurchased);
    }));
    EXPECT_EQ(overs, (std::vector<std::pair<int, bool>>{
                         {3, true}, {10, true}, {20, false}, {30, false}, {50, false}}));
    GameEvents::UI::FetchOvers quick(GameMode::QuickPlay, nullptr);
    quick.overs.push_back(std::make_shared<UIOversInfo>());
    int answered = 0;
    // Adds up instead of assigning: no answer would leave 0, and a second answer with the same
    // list would make 2.
    quick.callBack = [&](GameEvents::UI::FetchOvers& e) { answered += int(e.overs.size()); };
    EventAsync(quick);
    EXPECT_EQ(answered, 1) << "another mode's list comes back as it was";
    std::vector<std::string> stadiums;
    EventAsync(
        GameEvents::UI::FetchStadiums(GameMode::Exibition, [&](GameEvents::UI::FetchStadiums& e) {
            // The "+" folds the purchased flag into the name, so one comparison covers names,
            // flags and order.
            for (auto& s : e.stadiums) stadiums.push_back(s->name + (s->isPurchased ? "+" : ""));
        }));
    EXPECT_EQ(stadiums,
              (std::vector<std::string>{"STADIUM 1+", "STADIUM 2+", "STADIUM 3", "STADIUM 4",
                                        "STADIUM 5", "STADIUM 6", "STADIUM 7"}));
}

TEST_F(DevScenesTest, TheCatchBenchRunsTheMiniGameAndColoursItsMarkerByItsState) {
    Start("CatchTestBench");
    auto* bench = engine::FindObjectOfType<MiniCatchTest>(true);
    ASSERT_NE(bench, nullptr);
    ASSERT_NE(bench->controller, nullptr) << "the bench's controller factory is installed";
    ASSERT_NE(engine::GameObject::Find("MiniCatchGame"), nullptr) << "the mini game is placed";
    ASSERT_NE(bench->rotatableObject, nullptr);
    ASSERT_NE(bench->rotateMaterial, nullptr);
    // Both values are copies taken before the steps; the later checks need the old rotation and
    // colour, not the live ones.
    const auto before = bench->rotatableObject->rotation();
    const auto cream = bench->rotateMaterial->color;
    Steps(5);
    EXPECT_NE(bench->rotatableObject->rotation(), before) << "the marker turns";
    EXPECT_EQ(bench->controller->State(), 0);
    EXPECT_EQ(bench->rotateMaterial->color, cream) << "no game: the colour stays";

    bool result = false;
    // This event is what starts the game: the state was 0 before it and must be at least 1 two
    // frames later.
    EventAsync(GameEvents::FielderAboutToCatch([&](bool r) { result = r; }));
    Steps(2);
    const int state = bench->controller->State();
    ASSERT_GE(state, 1) << "the catch game started";
    // Indexed by the controller's state, so the test accepts whichever state the game has reached;
    // state 2, for example, expects blue.
    const engine::Color byState[] = {cream, engine::Color::green(), engine::Color(0, 0, 1, 1),
                                     engine::Color::red(), engine::Color(0, 1, 1, 1)};
    EXPECT_EQ(bench->rotateMaterial->color, byState[state]);
    (void)result;
}

// ---- Screenshots ----------------------------------------------------------------------------

class DevSceneShots : public uitest::WindowShot<DevScenesTest> {
protected:
    // Pixels within `tol` of colour c in a rectangle (screen pixels, rows from the top).
    int Count(int x0, int y0, int w, int h, engine::Color32 c, int tol = 24) const {
        int n = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                // Stored rows run from the bottom up with four bytes per pixel, so y is flipped:
                // in a picture 720 high, y = 328 reads stored row 391. The rectangle must lie
                // inside the picture, as nothing clips it.
                const size_t i = (static_cast<size_t>(h_ - 1 - y) * w_ + x) * 4;
                // Each channel must be within the tolerance by itself, and alpha is ignored. With
                // 24, a red of 244 accepts 220 and above.
                n += std::abs(pixels_[i] - c.r) <= tol && std::abs(pixels_[i + 1] - c.g) <= tol &&
                     std::abs(pixels_[i + 2] - c.b) <= tol;
            }
        return n;
    }
};

TEST_F(DevSceneShots, ChallengeTestSceneAfterAFewBalls) {
    Start("ChallengeTest");
    auto* ui = engine::FindObjectOfType<UnitTesting::ChallengeTestUI>(true);
    ASSERT_NE(ui, nullptr);
    // Only the runs are chosen; the kind of ball and the dismissal stay as the scene sets them up.
    for (const char* runs : {"Runs4", "Runs1", "Runs0"}) {
        Find(ui, runs)->GetComponent<engine::Toggle>()->SetIsOn(true);
        Find(ui, "Play")->GetComponent<engine::Button>()->Press();
        Steps(3);
    }
    Shot("dev_challenge_test.png");
    // 150 + 4 + 1 + 0 runs, with no wicket added to the 6.
    EXPECT_EQ(TextOf(ui, "Runs"), "155-6");
    // Three cream chips in the over strip of the match panel (y 328..376).
    EXPECT_GT(Count(56, 328, 200, 48, {244, 243, 230, 255}), 3 * 40 * 30);
}

TEST_F(DevSceneShots, CatchBenchShowsItsMarker) {
    Start("CatchTestBench");
    Shot("dev_catch_bench.png");
    // The lit cube in the middle, the dark green background round it.
    EXPECT_GT(Count(590, 310, 100, 100, {240, 240, 235, 255}, 40), 100 * 100 * 9 / 10);
    // More than half of the full frame must be background, that is over 460,800 pixels.
    EXPECT_GT(Count(0, 0, 1280, 720, {6, 23, 15, 255}, 16), 1280 * 720 / 2);
}

}  // namespace
}  // namespace cricket
