// The whole game in a real window, driven with the mouse and the Escape key as a player would:
// the flows that used to end on a blank screen or move on without the player. Screenshots go to
// the build folder's screens/.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "app/Modules.h"
#include "app/autoplay/AutoPlay.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UITestDriver.h"
#include "game/core/Utils.h"
#include "game/online/NativeWrapper.h"
#include "tests/engine/render/Xvfb.h"
#include "tests/support/GameReset.h"

namespace cricket {
namespace {

constexpr double kStep = 1.0 / 30.0;

std::string SceneName() {
    const auto* s = engine::SceneManager::GetActiveScene();
    return s ? s->name() : std::string();
}

bool Shown(const std::string& name) { return engine::UITestDriver::Find(name) != nullptr; }

// The text of the first text element at or below the named object.
std::string TextOf(const std::string& name) {
    auto* go = engine::UITestDriver::Find(name);
    auto* t = go ? go->GetComponentInChildren<engine::Text>() : nullptr;
    return t ? t->text() : std::string();
}

class ScreenFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        if (!testing_support::Xvfb::Ensure(&why)) GTEST_SKIP() << "no X server: " << why;
        dir_ = std::filesystem::temp_directory_path() /
               ("cricket-screenflow-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::Paths::dataDir = dir_.string();
        testing::ResetGameState();
        NativeWrapper::ResetForTests();
        engine::Debug::SetConsoleEnabled(getenv("SCREENFLOW_LOG") != nullptr);
        app::Options o;
        o.headless = false;
        ASSERT_TRUE(app::Setup(o) && !engine::Graphics::headless()) << "the window did not open";
        engine::Engine::Instance().SetClock(std::make_unique<engine::VirtualClock>(kStep));
        engine::Graphics::SetDrawInterval(30);
        engine::Paths::resources = testing::ProjectResources();
        engine::Random::InitState(11);
    }
    void TearDown() override {
        app::Shutdown();
        testing::ResetGameState();
        std::filesystem::remove_all(dir_);
    }
    // A returning player: past the first-launch sign-in and the menu's first hints.
    static void ReturningPlayer() {
        engine::Prefs::SetInt("FirstLaunch", 2);
        for (const char* step :
             {"Tuto_QuickPlayWithEnergy", "Tuto_Exhibition", "Tuto_PlayWithEnergy"})
            engine::Prefs::SetInt(step, 1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Instance().Step();
    }
    bool Until(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            engine::Engine::Instance().Step();
        }
        return done();
    }
    // The named button, once it is shown and interactable.
    static engine::Button* Usable(const std::string& name) {
        auto* go = engine::UITestDriver::Find(name);
        auto* b = go ? go->GetComponent<engine::Button>() : nullptr;
        return b && b->IsInteractable() ? b : nullptr;
    }
    // Waits for the named button and clicks its centre with the mouse; whatever is topmost
    // there takes the click, as for a player.
    bool Click(const std::string& name, int limit = 300) {
        if (!Until([&] { return Usable(name) != nullptr; }, limit)) return false;
        Frames(10);  // the opening animation settles
        auto* b = Usable(name);
        if (!b) return false;
        const auto p = engine::UITestDriver::ScreenCenter(b->gameObject());
        engine::Input::QueueMouseMove(p);
        engine::Input::QueueMouseButton(0, true);
        Frames(1);
        engine::Input::QueueMouseButton(0, false);
        Frames(2);
        return true;
    }
    void Escape() {
        engine::Input::QueueKey(engine::KeyCode::Escape, true);
        Frames(1);
        engine::Input::QueueKey(engine::KeyCode::Escape, false);
        Frames(2);
    }
    void Shot(const std::string& name) {
        std::filesystem::create_directories(CRICKET_SCREENS_DIR);
        engine::Graphics::CaptureScreenshot(std::string(CRICKET_SCREENS_DIR) + "/" + name);
        Frames(1);
    }
    bool ToMenu() {
        if (!engine::SceneManager::LoadSceneNow("Splash")) return false;
        return Until(
            [] {
                if (SceneName() == "Splash")
                    if (auto* ok = Usable("okBtn")) ok->onClick.Invoke();
                return SceneName() == "Menu" && Usable("Exhibition");
            },
            3000);
    }

    std::filesystem::path dir_;
};

// Escape at the main menu asks to quit over the menu; "No" leaves the menu as it was, for a
// returning player and for a new one whose first hint is up.
TEST_F(ScreenFlowTest, QuitPromptNoLeavesTheMenuUsable) {
    for (const bool firstHints : {false, true}) {
        SCOPED_TRACE(firstHints ? "first hints up" : "returning player");
        if (firstHints) {
            app::Shutdown();
            testing::ResetGameState();
            std::filesystem::remove_all(dir_);
            std::filesystem::create_directories(dir_);
            app::Options o;
            o.headless = false;
            ASSERT_TRUE(app::Setup(o));
            engine::Engine::Instance().SetClock(std::make_unique<engine::VirtualClock>(kStep));
            engine::Graphics::SetDrawInterval(30);
            engine::Prefs::SetInt("FirstLaunch", 2);  // past the sign-in window only
        } else {
            ReturningPlayer();
        }
        ASSERT_TRUE(ToMenu());
        Frames(30);
        Escape();
        Frames(20);
        Shot(firstHints ? "flow_quit_prompt_first_hints.png" : "flow_quit_prompt.png");
        EXPECT_TRUE(Usable("Yes")) << "the quit prompt";
        EXPECT_TRUE(Shown("QuickPlayWithEnergy")) << "the menu stays behind the prompt";
        ASSERT_TRUE(Click("No"));
        Frames(30);
        Shot(firstHints ? "flow_quit_no_first_hints.png" : "flow_quit_no.png");
        for (const char* b : {"Exhibition", "Store", "Settings", "QuickPlayWithEnergy"})
            EXPECT_TRUE(Shown(b)) << b << " after No";
        if (!firstHints) {
            ASSERT_TRUE(Click("Exhibition")) << "the menu answers the mouse again";
            EXPECT_TRUE(Until([] { return Shown("TeamSelection"); }, 120));
            // A second Escape from there goes back to the menu, a third asks again.
            Frames(30);
            Escape();
            Frames(30);
            Shot("flow_escape_team_selection.png");
            EXPECT_TRUE(Until([] { return Usable("Exhibition") != nullptr; }, 120));
            Frames(20);
            Escape();
            Frames(20);
            EXPECT_TRUE(Usable("No") != nullptr) << "the quit prompt again";
        }
    }
}

// Outside online matches the toss waits for the player's call and for the choice after it.
TEST_F(ScreenFlowTest, TossWaitsForThePlayer) {
    ReturningPlayer();
    ASSERT_TRUE(ToMenu());
    ASSERT_TRUE(Click("QuickPlayWithEnergy"));
    ASSERT_TRUE(Until([] { return SceneName() == "Game"; }, 3000));
    ASSERT_TRUE(Until([] { return Usable("Heads") != nullptr; }, 900)) << "the call is offered";
    Frames(300);  // ten seconds without a press
    ASSERT_TRUE(Usable("Heads")) << "the call waits";
    ASSERT_TRUE(Click("Heads"));
    ASSERT_TRUE(Until([] { return Usable("Batting") || Usable("Continue"); }, 900));
    const bool won = Usable("Batting") != nullptr;
    Frames(20);
    Shot(won ? "flow_toss_won.png" : "flow_toss_lost.png");
    Frames(300);  // ten more seconds: the toss stays on the player's choice
    ASSERT_TRUE(won ? Usable("Batting") : Usable("Continue")) << "the toss moved on by itself";
    ASSERT_TRUE(Click(won ? "Batting" : "Continue"));
    EXPECT_TRUE(
        Until([] { return !Shown("Batting") && !Shown("Continue") && !Shown("Heads"); }, 300));
}

// A test match's first break, reached by the autoplay: the card lists every batsman of the side,
// with how the dismissed one got out and what each who batted made.
TEST_F(ScreenFlowTest, BreakCardListsEveryBatsman) {
    app::AutoPlayOptions ao;
    ao.mode = "test";
    ao.overs = 1;
    ao.seed = 5;
    app::AutoPlay::Start(ao);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Splash"));
    engine::GameObject* card = nullptr;
    ASSERT_TRUE(Until(
        [&] {
            card = engine::UITestDriver::Find("ScoreCard");
            return card && TextOf("TeamName") == "Lunch Break";
        },
        60000))
        << "the first break";
    Shot("flow_break_card.png");
    auto* holder = Utils::FindChildGameObject(card->transform(), "RecordsHolder", false);
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->transform()->childCount(), 12) << "a header and eleven rows";
    int batted = 0;
    for (int j = 1; j < 12; ++j) {
        auto* row = holder->transform()->GetChild(j);
        auto text = [row](const char* n) {
            auto* go = Utils::FindChildGameObject(row, n, false);
            auto* t = go ? go->GetComponent<engine::Text>() : nullptr;
            return t ? t->text() : std::string("(none)");
        };
        SCOPED_TRACE(j);
        EXPECT_FALSE(text("BatsmenName").empty());
        EXPECT_NE(text("BatsmenName"), "(none)");
        batted += text("ScoreAndBalls").empty() ? 0 : 1;
    }
    EXPECT_GE(batted, 2) << "the two at the crease at least";
    app::AutoPlay::Stop();
}

// Without a game server the lobby says so and offers no room to play in.
// The purchase prompt over the store dims every card alike, the last one of the row too.
TEST_F(ScreenFlowTest, StorePurchasePromptDimsEveryCard) {
    ReturningPlayer();
    ASSERT_TRUE(ToMenu());
    ASSERT_TRUE(Click("Store"));
    ASSERT_TRUE(Until([] { return Shown("101") && !Shown("LoadingPanel"); }, 600));
    Frames(30);
    auto* card = engine::UITestDriver::Find("101");
    auto* buy = card ? Utils::FindChildGameObject(card->transform(), "BuyCoinsBtn", true) : nullptr;
    ASSERT_NE(buy, nullptr);
    const auto p = engine::UITestDriver::ScreenCenter(buy);
    engine::Input::QueueMouseMove(p);
    engine::Input::QueueMouseButton(0, true);
    Frames(1);
    engine::Input::QueueMouseButton(0, false);
    Frames(40);
    Shot("flow_store_prompt.png");
    ASSERT_TRUE(Usable("Yes") != nullptr) << "the prompt";
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(engine::Graphics::renderer().ReadPixels(w, h, px));
    // The brightest pixel of each card's upper face, outside the pop-up's panel.
    auto brightest = [&](const char* id) {
        auto* c = engine::UITestDriver::Find(id);
        if (!c) return -1;
        const auto at = engine::UITestDriver::ScreenCenter(c);
        int best = 0;
        for (int dy = -40; dy <= 40; ++dy)
            for (int dx = -60; dx <= 60; ++dx) {
                const int x = static_cast<int>(at.x) + dx, y = static_cast<int>(at.y) + dy;
                if (x < 0 || y < 0 || x >= w || y >= h || (x >= 320 && x < 960)) continue;
                const size_t i = (static_cast<size_t>(h - 1 - y) * w + x) * 4;
                best = std::max(best, static_cast<int>(px[i]));
            }
        return best;
    };
    const int first = brightest("100"), fifth = brightest("104");
    ASSERT_GT(first, 0);
    ASSERT_GT(fifth, 0);
    EXPECT_LT(std::abs(first - fifth), 12) << "first card " << first << ", fifth " << fifth;
    ASSERT_TRUE(Click("No"));
}

TEST_F(ScreenFlowTest, LobbyWithoutAServerSaysSo) {
    ReturningPlayer();
    ASSERT_TRUE(ToMenu());
    ASSERT_TRUE(Click("Multiplayer"));
    Frames(60);  // the squad screen opens
    ASSERT_TRUE(Click("NextScreen"));
    ASSERT_TRUE(Until([] { return Shown("NoServer"); }, 600)) << "the no-server notice";
    Frames(60);
    Shot("flow_lobby_offline.png");
    EXPECT_FALSE(Shown("RoomsHolder"));
    EXPECT_EQ(Usable("Play"), nullptr) << "no room to play in";
    EXPECT_EQ(TextOf("TotalGP"), "0");
    ASSERT_TRUE(Click("Back")) << "the way out stays";
}

// The result of a quick match played by the autoplay: the margin and both innings under the
// result line, and no claim of nothing.
TEST_F(ScreenFlowTest, QuickMatchResultTellsTheMatch) {
    app::AutoPlayOptions ao;
    ao.mode = "quickplay";
    ao.overs = 1;
    ao.seed = 3;
    app::AutoPlay::Start(ao);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Splash"));
    ASSERT_TRUE(Until([] { return Shown("ResultScores"); }, 60000)) << "the result screen";
    Frames(20);
    Shot("flow_result_quick_match.png");
    const std::string scores = TextOf("ResultScores");
    EXPECT_TRUE(scores.find(" won by ") != std::string::npos ||
                scores.find("tied") != std::string::npos)
        << scores;
    EXPECT_NE(scores.find(" ov)"), std::string::npos) << scores;
    if (auto* claim = engine::UITestDriver::Find("ClaimText")) {
        EXPECT_NE(TextOf("ClaimText"), "Claim 0");
        EXPECT_NE(claim, nullptr);
    }
    app::AutoPlay::Stop();
}

}  // namespace
}  // namespace cricket
