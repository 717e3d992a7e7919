// Scene changes through the bus, with and without the loading scene: the bus is emptied at
// each scene end and every scene initialises exactly once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/Modules.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/base/EventManager.h"
#include "game/core/EventUtils.h"
#include "game/core/GameManager.h"
#include "game/core/LevelLoadManager.h"
#include "game/core/SceneHandler.h"
#include "game/core/SingleTon.h"
#include "game/events/ApplicationEvents.h"
#include "tests/support/GameReset.h"

namespace fs = std::filesystem;
using namespace cricket;

namespace {

// A scene that never ran a CountingHandler has no key, and operator[] then inserts 0, so a test
// can expect 0 without a lookup first.
std::map<std::string, int>& Inits() {
    static std::map<std::string, int> m;
    return m;
}

// Counts under the name of the scene that holds the handler, so one registered type serves both
// First and Second.
class CountingHandler : public SceneHandler {
public:
    bool Initialize() override {
        Inits()[gameObject()->scene()->name()]++;
        return true;
    }
};

// Gives the tests a headless app whose resources folder is a temporary one holding three small
// scenes: First, Second and Loading.
class SceneChange : public ::testing::Test {
protected:
    void SetUp() override {
        cricket::testing::ResetGameState();
        Inits().clear();
        // The process id keeps test processes running side by side out of one another's folder.
        dir = fs::temp_directory_path() / ("cricket-scenechange-" + std::to_string(::getpid()));
        fs::create_directories(dir / "scenes");
        // The resources path is shared by the whole process, so it is kept here for TearDown to
        // put back.
        saved = engine::Paths::resources;
        engine::Paths::resources = dir.string();
        cricket::app::Options o;
        o.headless = true;
        // A failed assertion here skips the test body, but GoogleTest still runs TearDown.
        ASSERT_TRUE(cricket::app::Setup(o));
        engine::ComponentRegistry::Register<CountingHandler>("CountingHandler");
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before a scene is loaded.
        for (const char* s : {"First", "Second"})
            std::ofstream(dir / "scenes" / (std::string(s) + ".json"))
                << R"({"objects": [{"name": "Handler", "components": [{"type": "CountingHandler", "gameState": 2}]}]})";
        std::ofstream(dir / "scenes" / "Loading.json") << R"({"objects": [
            {"name": "Handler", "components": [{"type": "LoadingSceneHandler", "gameState": 3}]},
            {"name": "Progress", "components": [{"type": "LoadingSceneProgress"}]}]})";
    }
    void TearDown() override {
        cricket::app::Shutdown();
        cricket::testing::ResetGameState();
        engine::Paths::resources = saved;
        fs::remove_all(dir);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Instance().Step();
    }
    fs::path dir;
    std::string saved;
};

struct Listener {
    int heard = 0;
    void OnFocus(GameEvents::ApplicationFocusEvent&) { ++heard; }
};

TEST_F(SceneChange, EachSceneInitialisesOnceAndTheBusIsEmptiedAtItsEnd) {
    for (bool loadingScreen : {false, true}) {
        SCOPED_TRACE(loadingScreen ? "through the loading scene" : "direct");
        Inits().clear();
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("First"));
        Frames(3);
        EXPECT_EQ(Inits()["First"], 1);
        // Registered by address and not removed by the test: it leaves the bus through the scene
        // change alone.
        Listener stale;
        EventManager::Instance().AddListener(&stale, &Listener::OnFocus);
        // Opened after First has loaded, so the lines found below belong to the change to Second.
        engine::LogCapture log;
        EventSync(GameEvents::LoadSceneEvent("Second", loadingScreen));
        Frames(20);
        // Equality checks both rounds: the direct change must not log the Loading scene at all.
        EXPECT_EQ(log.Contains("Loading Other Level named, Loading"), loadingScreen);
        EXPECT_TRUE(log.Contains("Loading Other Level named, Second"));
        EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Second");
        EXPECT_EQ(Inits()["First"], 1);
        EXPECT_EQ(Inits()["Second"], 1);
        EXPECT_EQ(Inits()["Loading"], 0) << "the loading scene's own handler is not a counting one";
        GameEvents::ApplicationFocusEvent focus(true);
        EventAsync(focus);
        EXPECT_EQ(stale.heard, 0) << "listeners of the old scene are gone";
        EXPECT_EQ(engine::FindObjectOfType<LoadingSceneProgress>(true), nullptr)
            << "the loading screen goes once both percentages reach 100";
        // The loading scene's handler carries gameState 3 and Second's carries 2, so the indirect
        // round must not stay in the loading state.
        EXPECT_EQ(GameManager::Instance()->gameState(), GameManager::GameState::Menu);
    }
}

TEST_F(SceneChange, LoadingProgressIsTheMeanOfLoadAndInitialisation) {
    auto* go = engine::GameObject::Create("p");
    auto* p = go->AddComponent<LoadingSceneProgress>();
    // Load progress comes in as a fraction and initialisation progress as a percentage: 0.9 counts
    // as 100, and with 50 initialised the total is (100 + 50) / 2 = 75.
    p->setSceneCompleteProgress(0.9f);
    EXPECT_FLOAT_EQ(p->sceneCompletePercentage, 100.0f)
        << "0.9 is the platform's hold before activation";
    p->setSceneHandlerInitProgress(50.0f);
    EXPECT_FLOAT_EQ(p->totalLoadProgress(), 75.0f);
    LevelLoadManager m;
    m.loadingSceneProgress = p;
    EXPECT_FALSE(m.isLoadingCompleted());
    p->setSceneHandlerInitProgress(100.0f);
    EXPECT_TRUE(m.isLoadingCompleted());
}

}  // namespace

namespace {
TEST_F(SceneChange, EndingASceneCreatesNoGameManager) {
    auto* go = engine::GameObject::Create("Handler");
    go->AddComponent<CountingHandler>();
    // Sets the baseline: adding the handler has made no manager, so one found after the
    // destruction would come from ending the scene.
    ASSERT_EQ(GameManager::Existing(), nullptr);
    engine::DestroyImmediate(go);
    EXPECT_EQ(engine::FindObjectOfType<GameManager>(true), nullptr);
}
}  // namespace
