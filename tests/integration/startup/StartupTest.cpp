// Start-up from the splash scene against the real local content server: the permission
// pop-up, the configuration fetch or its saved copy, the start-up bundle group and the
// request for the menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/Modules.h"
#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "engine/net/BundleCache.h"
#include "engine/net/Http.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UITestDriver.h"
#include "game/base/EventManager.h"
#include "game/content/AssetBundleConfigFileManager.h"
#include "game/content/AssetBundleManager.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SingleTon.h"
#include "game/core/VersionInfo.h"
#include "game/events/ApplicationEvents.h"
#include "game/online/NativeWrapper.h"
#include "server/content/ContentServer.h"
#include "tests/support/TestZip.h"

namespace fs = std::filesystem;
using namespace cricket;

namespace {

using testzip::MakeZip;

// Hears the scene requests that reach the bus.
struct SceneRequests {
    // Names in order of arrival. RunUntilMenu stops as soon as this is not empty, so a test that
    // launches more than once clears it before the next launch.
    std::vector<std::string> scenes;
    void OnLoadScene(GameEvents::LoadSceneEvent& e) { scenes.push_back(e.sceneName); }
};

// Builds a content folder, a data folder and a running server for one test. The test calls Launch,
// steps frames through Frames or RunUntilMenu, and reads the outcome from the UI, the server's
// request counts, the log and SaveManager. Preferences and downloaded bundles lie under data, so
// they carry over from one Launch to the next inside a test, while the engine and the managers
// start again.
class Startup : public ::testing::Test {
public:
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        // The process id keeps test programs that run side by side out of each other's folders.
        // The removal that follows clears what an earlier process with the same id may have left.
        base = fs::temp_directory_path() / ("cricket-startup-" + std::to_string(::getpid()));
        fs::remove_all(base);
        fs::create_directories(base / "www" / "bundles");
        fs::create_directories(base / "data");
        MakeZip(base / "www" / "bundles" / "CommonResources.zip", {{"Tips.json", R"({"a": 1})"}});
        // The entry name begins with ../ and so points outside the folder the archive is unpacked
        // into. It is linked only by the broken-content test.
        MakeZip(base / "www" / "bundles" / "evil.zip", {{"../evil.json", "{}"}});
        server = std::make_unique<cricket::server::ContentServer>(
            cricket::server::ContentServer::Options{(base / "www").string()});
        // Started before WriteConfig, which builds the bundle links from BaseUrl().
        ASSERT_TRUE(server->Start());
        WriteConfig("CommonResources");
        // Closed before dataDir changes, so that the next SaveManager call works in this test's
        // folder and not on preferences an earlier test left open.
        engine::Prefs::Close();
        engine::Paths::dataDir = (base / "data").string();
        // A marker that start-up has no reason to touch. Tests read it back to show that saved
        // state came through the launch.
        SaveManager::SetString("SavedByAnEarlierRun", "keep me");
        engine::Prefs::Save();
    }
    void TearDown() override {
        // The game goes down first, while its server and its data folder are still there.
        EndLaunch();
        server->Stop();
        engine::Http::SetReachabilityOverride(-1);
        fs::remove_all(base);
    }
    // The entry is listed under bundle, while the link uses file if one is given.
    // WriteConfig("CommonResources", "evil") therefore lists CommonResources with a link to
    // /bundles/evil.zip, still as version 1.
    void WriteConfig(const std::string& bundle, const std::string& file = "") {
        std::string entry = "\"" + bundle + R"(": {"link": ")" + server->BaseUrl() + "/bundles/" +
                            (file.empty() ? bundle : file) + R"(.zip", "version": 1})";
        std::string doc = R"({"BeforeMainMenuGroupNode": {)" + entry + "}}";
        // Both files get the same text, so a test does not depend on which of the two the
        // machine's graphics memory selects.
        std::ofstream(base / "www" / "AssetBundleConfig_LowEnd.json") << doc;
        std::ofstream(base / "www" / "AssetBundleConfig_HighEnd.json") << doc;
    }
    // One launch of the game: fresh engine and managers over the same saved state.
    void Launch(bool online) {
        // The previous launch has to be shut down before the resets below take its objects away.
        EndLaunch();
        // 2 makes the network look reachable and 0 makes it look absent; the content server itself
        // runs in both cases.
        engine::Http::SetReachabilityOverride(online ? 2 : 0);
        // Static objects outlive a launch because the tests share one process. Resetting them one
        // by one stands in for a restart; one left out would bring its state into the next launch.
        engine::Engine::Instance().Reset();
        SingleTonStatics::ResetAll();
        EventManager::Instance().Release();
        AssetBundleConfigFileManager::Reset();
        AssetBundleManager::Reset();
        NativeWrapper::ResetForTests();
        engine::Assets::Reset();
        VersionInfo::ResetInstance();
        cricket::app::Options opts;
        opts.headless = true;
        ASSERT_TRUE(cricket::app::Setup(opts));
        // Cached bundles go under data, where the next Launch of the same test finds them and
        // TearDown deletes them.
        engine::BundleCache::Instance().SetRoot((base / "data" / "bundles").string());
        auto info = VersionInfo::Instance();
        ASSERT_NE(info, nullptr);
        // The splash scene picks one of the three profiles by its build flags, so they all get the
        // local addresses. This has to happen before the scene is loaded and starts to use them.
        for (auto* p :
             {&info->severInfoProduction, &info->severInfoDeveloper, &info->severInfoTester}) {
            p->versionControlURL = server->BaseUrl() + "/";
            p->assetBundleConfigFileURL_LOW_END =
                server->BaseUrl() + "/AssetBundleConfig_LowEnd.json";
            p->assetBundleConfigFileURL_HIGH_END =
                server->BaseUrl() + "/AssetBundleConfig_HighEnd.json";
        }
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Splash"));
        launched = true;
    }
    void EndLaunch() {
        // Makes a second call harmless: Launch and TearDown both call this, whether or not a
        // launch is running.
        if (!launched) return;
        launched = false;
        cricket::app::Shutdown();
        engine::Engine::Instance().Reset();
        SingleTonStatics::ResetAll();
        EventManager::Instance().Release();
    }
    // Runs frames until the menu is requested (listening from the first frame on).
    bool RunUntilMenu(int frames = 1500) {
        // At about 60 frames to a second of game time, the default of 1500 frames is roughly 25
        // seconds.
        for (int i = 0; i < frames; ++i) {
            if (i == 0)
                EventManager::Instance().AddListener(&requests, &SceneRequests::OnLoadScene);
            engine::Http::PumpFor(20);  // lets transfers progress before virtual time moves on
            engine::Engine::Instance().Step();
            // The bus is emptied when a scene ends; listen again.
            EventManager::Instance().AddListener(&requests, &SceneRequests::OnLoadScene);
            // The tests compare with a list of exactly one name, which relies on the repeated
            // AddListener calls not delivering one event twice.
            if (!requests.scenes.empty()) return true;
        }
        return false;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Http::PumpFor(20);  // lets transfers progress before virtual time moves on
            engine::Engine::Instance().Step();
        }
    }
    bool WarningVisible() {
        // A panel that is not in the scene counts as not visible.
        auto* w = engine::UITestDriver::Find("WarningPanel", true);
        return w && w->activeInHierarchy();
    }

    fs::path base;
    std::unique_ptr<cricket::server::ContentServer> server;
    // The bus is given this object's address. As a fixture member it outlives the launch, which
    // TearDown ends before the fixture is destroyed.
    SceneRequests requests;
    // True from the moment Launch has loaded the splash scene until EndLaunch.
    bool launched = false;
};

TEST_F(Startup, FirstLaunchWaitsForThePopUpThenReachesTheMenu) {
    // Created before Launch so that lines logged during set-up and scene loading are counted too.
    engine::LogCapture log;
    Launch(true);
    Frames(30);
    ASSERT_NE(engine::UITestDriver::Find("okBtn"), nullptr) << "the permission pop-up is shown";
    EXPECT_EQ(log.Count("waiting for the permission pop-up"), 1)
        << "the log says what it waits for";
    // Either file could be the one chosen, so the two counts are added: nothing may be fetched
    // before the pop-up is answered.
    EXPECT_EQ(server->RequestCount("/AssetBundleConfig_HighEnd.json") +
                  server->RequestCount("/AssetBundleConfig_LowEnd.json"),
              0);
    ASSERT_TRUE(engine::UITestDriver::Click("okBtn"));
    ASSERT_TRUE(RunUntilMenu());
    EXPECT_EQ(requests.scenes, std::vector<std::string>{"Menu"});
    // Despite its name, 1 means that the first launch is over. The other tests store 1 beforehand
    // to start without the pop-up.
    EXPECT_EQ(SaveManager::GetInt("IsFirstTime", 0), 1);
    EXPECT_EQ(SaveManager::GetInt("IsGPGS_signInAsked", 0), 1) << "first sign-in is interactive";
    EXPECT_TRUE(engine::Assets::IsBundleRegistered("CommonResources"));
    EXPECT_EQ(SaveManager::GetString("SavedByAnEarlierRun", ""), "keep me");
}

TEST_F(Startup, LaterLaunchesSkipThePopUpAndReuseTheBundle) {
    SaveManager::SetInt("IsFirstTime", 1);
    engine::Prefs::Save();
    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch);
        // Without this the second pass would find the first pass's "Menu" and return true after a
        // single frame.
        requests.scenes.clear();
        Launch(true);
        EXPECT_EQ(engine::UITestDriver::Find("okBtn"), nullptr);
        ASSERT_TRUE(RunUntilMenu());
        EXPECT_EQ(requests.scenes, std::vector<std::string>{"Menu"});
    }
    // Counted over both launches: the first downloads version 1, the second finds the same version
    // under data/bundles.
    EXPECT_EQ(server->RequestCount("/bundles/CommonResources.zip"), 1)
        << "an unchanged version is not fetched again";
}

TEST_F(Startup, OfflineUsesTheSavedConfigurationOrWaitsForTheNetwork) {
    SaveManager::SetInt("IsFirstTime", 1);
    engine::Prefs::Save();
    // Nothing saved yet: the warning stays until the network returns.
    Launch(false);
    Frames(60);
    EXPECT_TRUE(WarningVisible());
    EXPECT_TRUE(requests.scenes.empty());
    // The network comes back within the same launch; nothing is restarted.
    engine::Http::SetReachabilityOverride(2);
    Frames(1);
    EXPECT_FALSE(WarningVisible()) << "the next frame hides the warning and fetches";
    ASSERT_TRUE(RunUntilMenu());
    // The next launch is offline: the saved configuration and the cached bundle serve.
    requests.scenes.clear();
    Launch(false);
    ASSERT_TRUE(RunUntilMenu());
    // The one request was made after the network returned in the first launch, so the offline
    // launch added none.
    EXPECT_EQ(server->RequestCount("/bundles/CommonResources.zip"), 1);
}

TEST_F(Startup, BrokenContentFallsBackOrRetriesWithoutLosingSavedState) {
    SaveManager::SetInt("IsFirstTime", 1);
    engine::Prefs::Save();
    struct Case {
        const char* name;
        std::function<void(Startup&)> arrange;
        // Also decides the log check below: a case that cannot reach the menu must log the
        // download error, and one that can must not.
        bool reachesMenu;
    };
    const Case cases[] = {
        {"garbage configuration",
         [](Startup& t) {
             // Status 200 makes the transfer itself succeed, so it is the content that has to be
             // recognised as unusable.
             t.server->SetOverride("/AssetBundleConfig_HighEnd.json", 200, "<html>oops</html>");
             t.server->SetOverride("/AssetBundleConfig_LowEnd.json", 200, "<html>oops</html>");
         },
         true},
        {"empty configuration",
         [](Startup& t) {
             t.server->SetOverride("/AssetBundleConfig_HighEnd.json", 200, "");
             t.server->SetOverride("/AssetBundleConfig_LowEnd.json", 200, "");
         },
         true},
        {"zip leaving its folder", [](Startup& t) { t.WriteConfig("CommonResources", "evil"); },
         false},
        {"download cut in the middle",
         [](Startup& t) { t.server->SetCut("/bundles/CommonResources.zip", 30); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Launch sets this folder too, but later. ClearAll needs it now, or the first pass would
        // clear some other folder.
        engine::BundleCache::Instance().SetRoot((base / "data" / "bundles").string());
        // A bundle cached by an earlier pass could otherwise be used in place of the download this
        // case is about.
        engine::BundleCache::Instance().ClearAll();
        requests.scenes.clear();
        c.arrange(*this);
        engine::LogCapture log;
        Launch(true);
        // A case that must not reach the menu uses up its whole limit, so it gets a shorter one:
        // 400 frames, nearly 7 seconds of game time.
        bool menu = RunUntilMenu(c.reachesMenu ? 1500 : 400);
        EXPECT_EQ(menu, c.reachesMenu);
        // A failed download shows the warning and starts the whole fetch again.
        EXPECT_EQ(log.Contains(engine::LogLevel::Error,
                               "Error while DownloadingBundle, keyName: BeforeMainMenu"),
                  !c.reachesMenu);
        // This is where ../evil.json ends up when it is followed from the cache folder
        // data/bundles.
        EXPECT_FALSE(fs::exists(base / "data" / "evil.json"));
        EXPECT_EQ(SaveManager::GetString("SavedByAnEarlierRun", ""), "keep me");
        server->ClearOverride("/AssetBundleConfig_HighEnd.json");
        server->ClearOverride("/AssetBundleConfig_LowEnd.json");
        // Undoes what any of the cases may have arranged. No file is as long as SIZE_MAX, so
        // nothing is cut any more, and WriteConfig puts the normal link back.
        server->SetCut("/bundles/CommonResources.zip", SIZE_MAX);
        WriteConfig("CommonResources");
    }
}

}  // namespace

#include <boost/asio.hpp>

#include "game/startup/SplashScene.h"

namespace {

TEST_F(Startup, TwoBuildFlagsLogAnErrorAndTheLastOneWins) {
    SaveManager::SetInt("IsFirstTime", 1);
    Launch(true);
    auto* splash = engine::FindObjectOfType<SplashScene>(true);
    ASSERT_NE(splash, nullptr);
    // Launch has loaded the scene but has not stepped a frame. The flags are set in between, so
    // the first frame already sees both.
    splash->isDeveloperBuild = true;
    splash->isTesterBuild = true;
    // Marks the tester profile, so that the selected profile can be recognised by this value.
    VersionInfo::Instance()->severInfoTester.vramCapForLowEnd = 4096;
    engine::LogCapture log;
    Frames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "MULTIPLE BUILD TYPES ARE SELECTED !!"));
    ASSERT_NE(splash->selectedProfile(), nullptr);
    EXPECT_EQ(splash->selectedProfile()->vramCapForLowEnd, 4096) << "tester over developer";
    auto* version = engine::UITestDriver::Find("VersionNumber");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->GetComponentInChildren<engine::Text>()->text(),
              engine::Application::version + " D T");
}

TEST_F(Startup, StalledDownloadShowsTheWarningAfterTwoSeconds) {
    // A bundle server that accepts and never answers: the shown percentage stays put.
    boost::asio::io_context io;
    // Port 0 lets the system choose a free port. The constructor already listens, so the system
    // completes incoming connections although nothing here accepts or answers them.
    boost::asio::ip::tcp::acceptor silent(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
    std::string doc =
        R"({"BeforeMainMenuGroupNode": {"CommonResources": {"link": "http://127.0.0.1:)" +
        std::to_string(silent.local_endpoint().port()) + R"(/b.zip", "version": 1}}})";
    // Replaces the files from SetUp and has to come before Launch, which leads to their being
    // fetched.
    std::ofstream(base / "www" / "AssetBundleConfig_LowEnd.json") << doc;
    std::ofstream(base / "www" / "AssetBundleConfig_HighEnd.json") << doc;
    SaveManager::SetInt("IsFirstTime", 1);
    Launch(true);
    Frames(60);  // about one second of game time: configuration fetched, download running
    EXPECT_FALSE(WarningVisible());
    // Together with the 60 frames above this makes 180 frames, about three seconds, enough for two
    // checks 2 s apart to see the same percentage.
    Frames(120);
    EXPECT_TRUE(WarningVisible()) << "no visible progress between two checks 2 s apart";
    EXPECT_TRUE(requests.scenes.empty());
}

}  // namespace
