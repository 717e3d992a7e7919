// The menu scene handler with a broken copy of the menu layout in a cached bundle: no crash,
// an error line, the bundle discarded and the built-in layout shown.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/Modules.h"
#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "engine/net/BundleCache.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/World.h"
#include "engine/ui/UITestDriver.h"
#include "game/base/EventManager.h"
#include "game/content/AssetDataController.h"
#include "game/core/SceneHandler.h"
#include "game/core/SingleTon.h"

namespace fs = std::filesystem;
using namespace cricket;

namespace {

// Every string value of a document replaced by a number, as a tampered bundle did.
void StringsToNumbers(nlohmann::json& j, int& n) {
    // The counter is shared by the whole recursion, so each string gets a number of its own: ["a",
    // {"k": "b"}] becomes [1, {"k": 2}]. Keys, existing numbers and the nesting are kept, so the
    // result is still valid JSON of the same shape and the trouble shows up when the layout is
    // built, not when it is parsed.
    if (j.is_string()) {
        j = ++n;
    } else if (j.is_structured()) {
        for (auto& v : j) StringsToNumbers(v, n);
    }
}

class BrokenMenu : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        engine::Engine::Instance().Reset();
        SingleTonStatics::ResetAll();
        EventManager::Instance().Release();
        // The process id keeps runs in parallel from sharing a folder, and whatever an earlier run
        // with the same id left there is cleared first.
        base = fs::temp_directory_path() / ("cricket-brokenmenu-" + std::to_string(::getpid()));
        fs::remove_all(base);
        // The resource path is global to the process, so the old value is kept here and put back
        // in TearDown.
        saved = engine::Paths::resources;
        engine::Paths::resources = std::getenv("CRICKET_RESOURCES");
        cricket::app::Options o;
        o.headless = true;
        ASSERT_TRUE(cricket::app::Setup(o));
        // The cache root lies inside the temporary folder, so the bundle copy that gets deleted on
        // a fault is the one this test wrote.
        engine::BundleCache::Instance().SetRoot((base / "bundles").string());
    }
    void TearDown() override {
        cricket::app::Shutdown();
        engine::Engine::Instance().Reset();
        SingleTonStatics::ResetAll();
        engine::Assets::Reset();
        engine::BundleCache::Instance().SetRoot("");
        engine::Paths::resources = saved;
        // The files go last, after the app is shut down and the cache no longer points at them.
        fs::remove_all(base);
    }
    fs::path base;
    std::string saved;
};

TEST_F(BrokenMenu, BrokenBundledMenuFallsBackToTheBuiltInLayout) {
    std::ifstream in(engine::Paths::resources + "/resources/UI Prefabs/MenuUI.json");
    nlohmann::json menu = nlohmann::json::parse(in);
    int n = 0;
    StringsToNumbers(menu, n);
    std::string nested;
    // Every round opens an object and its children array, and the second loop closes them in
    // reverse. Two rounds would give {"name": "n", "children": [{"name": "n", "children": [{}]}]},
    // so the text is well formed and only its depth is extreme.
    for (int i = 0; i < 30000; ++i) nested += R"({"name": "n", "children": [)";
    nested += "{}";
    for (int i = 0; i < 30000; ++i) nested += "]}";
    // A file that does not load is passed over for the built-in one; a template that loads but
    // cannot be built takes its whole bundle (and the cached copy) with it.
    struct Case {
        const char* what;
        std::string text;
        bool discarded;
    };
    for (const auto& c : {Case{"strings replaced by numbers", menu.dump(), true},
                          Case{"30,000 levels of children", nested, false},
                          Case{"an array", "[1, 2, 3]", false}, Case{"null", "null", false}}) {
        SCOPED_TRACE(c.what);
        fs::path folder = base / "bundles" / "uiprefabs" / "7";
        fs::remove_all(folder);
        fs::create_directories(folder / "UI Prefabs");
        std::ofstream(folder / "UI Prefabs" / "MenuUI.json") << c.text;
        // Registered before the handler starts, so that its menu is first looked for in the broken
        // bundle.
        ASSERT_TRUE(engine::Assets::RegisterBundle("uiprefabs", folder.string()));

        AssetDataController assets(nullptr);
        assets.RegisterListners();
        auto* holder = engine::GameObject::Create("MenuHandler");
        auto* handler = holder->AddComponent<MenuSceneHandler>();
        // Capturing starts before Initialize, so errors from loading as well as from building are
        // seen.
        engine::LogCapture log;
        ASSERT_TRUE(handler->Initialize());
        for (int i = 0; i < 5; ++i) engine::Engine::Instance().Step();

        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "MenuUI")) << "the fault is logged";
        auto* shown = engine::UITestDriver::Find("MenuUI(Clone)", true);
        ASSERT_NE(shown, nullptr) << "the built-in menu is shown";
        // Registration and the cached folder must agree: both gone after a failed build, both kept
        // when the file was merely passed over.
        EXPECT_EQ(engine::Assets::IsBundleRegistered("uiprefabs"), !c.discarded);
        EXPECT_EQ(fs::exists(folder), !c.discarded);
        // The menu and its handler are destroyed at once. Otherwise the next case could find this
        // case's menu and pass without showing one of its own.
        engine::World::Instance().DestroyImmediate(shown);
        engine::World::Instance().DestroyImmediate(holder);
        assets.DeRegisterListners();
        // Three of the cases leave the bundle registered, and it must not reach the next round.
        engine::Assets::UnregisterBundle("uiprefabs");
    }
}

}  // namespace
