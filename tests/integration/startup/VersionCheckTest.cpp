// The remote version check against the real local content server: the update kinds shown by
// the splash screen, advert priorities and switched-off modes, pictures, and broken or
// hostile version files; the download manager's configuration file and its saved copy.
#include <gtest/gtest.h>
#include <unistd.h>

#include <boost/asio.hpp>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/Modules.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/net/BundleCache.h"
#include "engine/net/Http.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UITestDriver.h"
#include "game/base/EventManager.h"
#include "game/base/GameConsts.h"
#include "game/content/AssetBundleConfigFileManager.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/DownloadManager.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SingleTon.h"
#include "game/core/VersionInfo.h"
#include "game/events/ApplicationEvents.h"
#include "game/online/NativeWrapper.h"
#include "game/plugins/PluginEvents.h"
#include "game/startup/BundleVersionChecker.h"
#include "server/content/ContentServer.h"
#include "tests/engine/render/Xvfb.h"
#include "tests/support/TestZip.h"

namespace fs = std::filesystem;
using namespace cricket;
using Checker = BundleVersionChecker;

namespace {

// Hears what start-up hands to the rest of the game.
struct Heard {
    std::vector<std::string> scenes;
    // The JSON text as it was sent, one entry for each event, so a test can check both the content
    // and how often adverts were started.
    std::vector<std::string> adManager;
    // RunUntilChecked waits for this to rise above zero.
    int bundlesReady = 0;
    void OnLoadScene(GameEvents::LoadSceneEvent& e) { scenes.push_back(e.sceneName); }
    void OnInitAdManager(PluginEvents::Ads::InitAdManager& e) {
        adManager.push_back(e.adnetworksJson);
    }
    void OnBundles(GameEvents::AssetBundle::AssetBundleManagerInitDone&) { ++bundlesReady; }
    // Called again after each frame. Tests that expect exactly one InitAdManager event rely on a
    // repeated registration not delivering it twice.
    void Listen() {
        auto& bus = EventManager::Instance();
        bus.AddListener(this, &Heard::OnLoadScene);
        bus.AddListener(this, &Heard::OnInitAdManager);
        bus.AddListener(this, &Heard::OnBundles);
    }
};

// Builds a version file with the update check switched on. extraAndroid is placed inside the
// "android" object and extraDoc after "build" at the top level, so each has to begin with a comma
// when it is not empty. VersionFile("2", "1") gives curVersion "2" and forceUpdateVersion "1",
// both as strings.
std::string VersionFile(const std::string& cur, const std::string& force,
                        const std::string& extraAndroid = "", const std::string& extraDoc = "") {
    return R"({"build": {"android": {"updateCheck": 1, "curVersion": ")" + cur +
           R"(", "forceUpdateVersion": ")" + force +
           R"(", "updateMessage": "Fresh pitches are ready")" + extraAndroid + "}}" + extraDoc +
           "}";
}

// Prepares a content server, a data folder and preferences for one test. The usual order is to set
// Application::version, write a version file, call Launch, and then step with RunUntilMenu when
// start-up should go through or RunUntilChecked when a notice may hold it. Results come from
// heard, opened, BundleVersionInfo, the UI and the log. A test can launch repeatedly over the same
// saved state.
class VersionCheck : public ::testing::Test {
public:
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        base = fs::temp_directory_path() / ("cricket-version-" + std::to_string(::getpid()));
        fs::remove_all(base);
        // The folders have to match the path the version check asks for under its base address;
        // UpdateKindsAsTheSplashScreenShowsThem counts requests for that same path.
        versionDir = base / "www" / "Pavilo" / "2018.1.2f1" / "VersionControl" / "12";
        fs::create_directories(versionDir);
        fs::create_directories(base / "www" / "bundles");
        fs::create_directories(base / "data");
        testzip::MakeZip(base / "www" / "bundles" / "CommonResources.zip",
                         {{"Tips.json", R"({"a": 1})"}});
        server = std::make_unique<cricket::server::ContentServer>(
            cricket::server::ContentServer::Options{(base / "www").string()});
        ASSERT_TRUE(server->Start());
        std::string doc = R"({"BeforeMainMenuGroupNode": {"CommonResources": {"link": ")" +
                          server->BaseUrl() + R"(/bundles/CommonResources.zip", "version": 1}}})";
        std::ofstream(base / "www" / "AssetBundleConfig_LowEnd.json") << doc;
        std::ofstream(base / "www" / "AssetBundleConfig_HighEnd.json") << doc;
        // Closing comes before the new dataDir, so the values below are saved in this test's
        // folder.
        engine::Prefs::Close();
        engine::Paths::dataDir = (base / "data").string();
        // 1 means the first launch is over, so no permission pop-up stands in the way of these
        // tests.
        SaveManager::SetInt("IsFirstTime", 1);
        SaveManager::SetString("SavedByAnEarlierRun", "keep me");
        engine::Prefs::Save();
        // The version is a global that many of the tests overwrite; TearDown puts this value back
        // for whatever runs next.
        savedVersion = engine::Application::version;
    }
    void TearDown() override {
        EndLaunch();
        server->Stop();
        engine::Http::SetReachabilityOverride(-1);
        engine::Application::version = savedVersion;
        // The opener installed by Launch captures this fixture, so it must not stay behind once
        // the fixture is gone.
        engine::Application::SetURLOpener(nullptr);
        fs::remove_all(base);
    }
    void WriteVersionFile(const std::string& text) {
        // Opening the stream empties the old file, so a test can write a new version file for
        // every launch.
        std::ofstream(versionDir / "versionControl.json") << text;
    }
    // Starts the game afresh over the saved state, always with the network reachable. The version
    // file and versionBase have to be in place before the call. Pass false for a real window,
    // which needs a display.
    void Launch(bool headless = true) {
        EndLaunch();
        engine::Http::SetReachabilityOverride(2);
        engine::Engine::Instance().Reset();
        SingleTonStatics::ResetAll();
        EventManager::Instance().Release();
        AssetBundleConfigFileManager::Reset();
        AssetBundleManager::Reset();
        NativeWrapper::ResetForTests();
        engine::Assets::Reset();
        VersionInfo::ResetInstance();
        // Holds the answer of the last version check. Left alone, one case's notice would show up
        // in the next.
        BundleVersionInfo::ResetInstance();
        cricket::app::Options opts;
        opts.headless = headless;
        ASSERT_TRUE(cricket::app::Setup(opts));
        // Set-up installs the headless recorder; the test keeps the links itself.
        engine::Application::SetURLOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        engine::BundleCache::Instance().SetRoot((base / "data" / "bundles").string());
        auto info = VersionInfo::Instance();
        ASSERT_NE(info, nullptr);
        for (auto* p :
             {&info->severInfoProduction, &info->severInfoDeveloper, &info->severInfoTester}) {
            // Only the version check is moved by versionBase. The bundle configuration below still
            // comes from the content server.
            p->versionControlURL = versionBase.empty() ? server->BaseUrl() + "/" : versionBase;
            p->assetBundleConfigFileURL_LOW_END =
                server->BaseUrl() + "/AssetBundleConfig_LowEnd.json";
            p->assetBundleConfigFileURL_HIGH_END =
                server->BaseUrl() + "/AssetBundleConfig_HighEnd.json";
        }
        // Assigning empties the lists but keeps the object and its address. Listening starts
        // before the scene is loaded, so that nothing sent during loading is missed.
        heard = Heard{};
        heard.Listen();
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Splash"));
        launched = true;
    }
    void EndLaunch() {
        // Launch and TearDown both call this, so a call without a running launch has to do
        // nothing.
        if (!launched) return;
        launched = false;
        cricket::app::Shutdown();
        engine::Engine::Instance().Reset();
        SingleTonStatics::ResetAll();
        EventManager::Instance().Release();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Http::PumpFor(5);  // lets transfers progress before virtual time moves on
            engine::Engine::Instance().Step();
            heard.Listen();  // the bus is emptied when a scene ends
        }
    }
    bool RunUntilMenu(int frames = 600) {
        // Runs no frame at all if a scene request has already been heard. Launch empties heard, so
        // a new launch starts counting from zero.
        for (int i = 0; i < frames && heard.scenes.empty(); ++i) Frames(1);
        return !heard.scenes.empty();
    }
    // Frames until the check has its answer (the notice may then hold start-up).
    void RunUntilChecked(int frames = 4000) {  // a loaded machine can take seconds to answer
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            // The checker may not exist yet in the first frames.
            auto* c = Checker::Instance();
            // Waits for the answer and for the bundles, which can finish in either order. Reaching
            // the frame limit is not reported here; the checks that follow in the test show it.
            if (c && !c->isFetching() && heard.bundlesReady > 0) break;
        }
        // A few more frames for the splash screen to act on the answer.
        Frames(3);
    }
    static bool Visible(const char* name) {
        auto* go = engine::UITestDriver::Find(name, true);
        // An object that does not exist counts as not visible, the same as an inactive one.
        return go && go->activeInHierarchy();
    }

    fs::path base, versionDir;
    std::string versionBase;  // where the version check looks (default: the server)
    std::unique_ptr<cricket::server::ContentServer> server;
    std::string savedVersion;
    // Links the game asked to open. They are only recorded here; no browser is started.
    std::vector<std::string> opened;
    Heard heard;
    bool launched = false;
};

TEST_F(VersionCheck, UpdateKindsAsTheSplashScreenShowsThem) {
    engine::Application::version = "1.5";
    struct Case {
        const char* name;
        std::string file;
        // notice is whether the pop-up appears, skip whether the player may get past it.
        bool notice, skip;
        // Compared only when a notice is expected. The rows without one leave the loop earlier, so
        // their value has no effect.
        Checker::UpdateType type;
    };
    // The game is version 1.5. Against current 2 and oldest allowed 1 it is merely outdated, so
    // the notice can be skipped. An oldest allowed version of 1.6 is above 1.5 and forces the
    // update. Current 1.5 is equal, which gives no notice. With the check off, the two 9s would
    // force an update if they were looked at.
    const Case cases[] = {
        {"newer version", VersionFile("2", "1"), true, true, Checker::UpdateType::UPDATEINFO},
        {"below the oldest allowed", VersionFile("2", "1.6"), true, false,
         Checker::UpdateType::FORCEUPDATE},
        {"the latest version", VersionFile("1.5", "1"), false, false,
         Checker::UpdateType::FORCEUPDATE},
        {"check off on the server",
         R"({"build": {"android": {"updateCheck": 0, "curVersion": 9, "forceUpdateVersion": 9}}})",
         false, false, Checker::UpdateType::FORCEUPDATE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteVersionFile(c.file);
        const char* path = "/Pavilo/2018.1.2f1/VersionControl/12/versionControl.json";
        // The server counts over all passes, so the case looks at the difference: exactly one
        // request for each launch.
        const int before = server->RequestCount(path);
        Launch();
        RunUntilChecked();
        auto* checker = Checker::Instance();
        ASSERT_NE(checker, nullptr);
        EXPECT_EQ(server->RequestCount(path), before + 1);
        EXPECT_EQ(Visible("VersionCheckerPopup"), c.notice);
        auto& info = BundleVersionInfo::Instance();
        EXPECT_EQ(info.canShowUpdatePopup, c.notice);
        if (!c.notice) {
            // With no notice there is no decision to wait for, so the check is done and start-up
            // can go on to the menu.
            EXPECT_TRUE(checker->IsVersionCheckDone);
            EXPECT_TRUE(RunUntilMenu());
            continue;
        }
        EXPECT_EQ(info.updateType, c.type);
        // Skip and Close appear together, and only where the update is optional.
        EXPECT_EQ(Visible("Skip"), c.skip);
        EXPECT_EQ(Visible("Close"), c.skip);
        auto* message = engine::UITestDriver::Find("Message");
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->GetComponentInChildren<engine::Text>()->text(),
                  "Fresh pitches are ready");
        EXPECT_FALSE(checker->IsVersionCheckDone) << "an update decision is pending";
        // About two seconds of game time, in which start-up would move on if the notice did not
        // hold it.
        Frames(120);
        EXPECT_TRUE(heard.scenes.empty()) << "the notice holds the splash screen";
        // Opening the store does not answer the notice: it stays up, which is why Skip can still
        // be clicked afterwards.
        ASSERT_TRUE(engine::UITestDriver::Click("ForceUpdate"));
        EXPECT_EQ(opened,
                  std::vector<std::string>{"https://store.example.com/apps/pavilo-cricket"});
        // The list belongs to the fixture and is not emptied by Launch, so the next case would
        // otherwise see this link as well.
        opened.clear();
        if (c.skip) {
            ASSERT_TRUE(engine::UITestDriver::Click("Skip"));
            EXPECT_TRUE(checker->IsVersionCheckDone);
            EXPECT_FALSE(Visible("VersionCheckerPopup"));
            EXPECT_TRUE(RunUntilMenu());
        } else {
            // A forced update has no way past it, the back key included.
            engine::Input::QueueKey(engine::KeyCode::Escape, true);
            // The key stays down for two frames, so that the game sees the press before the
            // release is queued.
            Frames(2);
            engine::Input::QueueKey(engine::KeyCode::Escape, false);
            Frames(120);
            EXPECT_TRUE(Visible("VersionCheckerPopup"));
            EXPECT_TRUE(heard.scenes.empty());
        }
    }
    EXPECT_EQ(SaveManager::GetString("SavedByAnEarlierRun", ""), "keep me");
}

TEST_F(VersionCheck, AdvertsAndSwitchedOffModesTakeOnlyKnownNames) {
    // Mixes accepted entries with ones of the wrong name or type: an unknown network, a path, a
    // number, an object, a plain string where a list belongs, an unknown advert kind and an
    // unknown game mode.
    WriteVersionFile(VersionFile("1.0", "1.0", "", R"(,
        "adNetworksSelectionAndPriority": {
            "Banner": ["AdMob", "chartboost", "../../evil"],
            "Interstitial": ["inmobi", 5, {"name": "admob"}],
            "VideoAds": "admob",
            "Script": ["run-me"]},
        "LatestVersion": {
            "IgonreModes": ["Test Match", "testmatch", "QuickPlay", "QuickPlay",
                            "DeleteEverything", 3],
            "Description": "Resting for a while"})"));
    engine::LogCapture log;
    Launch();
    ASSERT_TRUE(RunUntilMenu());
    // Banner keeps the first of its three names and Interstitial the one string among its three
    // entries. VideoAds is not a list and ends up empty, and Script is missing because it is not a
    // known kind. The text is compared exactly, key order included.
    const std::string accepted = R"({"Banner":["AdMob"],"Interstitial":["inmobi"],"VideoAds":[]})";
    EXPECT_EQ(SaveManager::GetString("AdsPriority", ""), accepted);
    // Fetched during the splash screen: the adverts start once the bundles are ready.
    EXPECT_EQ(heard.adManager, std::vector<std::string>{accepted});
    for (const char* name : {"chartboost", "../../evil", "Script", "DeleteEverything"})
        EXPECT_TRUE(log.Contains(name)) << name << " is logged";
    auto* gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    // Repeats are kept, yet TestMatch appears once, so only one of "Test Match" and "testmatch"
    // was accepted: with its space turned into _ the first no longer spells TestMatch. The number
    // 3 and the unknown name add nothing.
    EXPECT_EQ(gm->ignoredModes, (std::vector<GameMode>{GameMode::TestMatch, GameMode::QuickPlay,
                                                       GameMode::QuickPlay}))
        << "a space becomes _, case is ignored, repeats are kept";
    EXPECT_EQ(gm->ignoredModeDescition, "Resting for a while");
}

TEST_F(VersionCheck, AdvertsStartAtOnceOutsideTheSplashScreenOnly) {
    WriteVersionFile(VersionFile("1.0", "1.0", "",
                                 R"(, "adNetworksSelectionAndPriority": {"Banner": ["zedo"]})"));
    Launch();
    ASSERT_TRUE(RunUntilMenu());
    // The normal start sends the event once. The passes below clear the list and count only what
    // their own checker adds.
    ASSERT_EQ(heard.adManager.size(), 1u);
    Frames(5);
    struct Case {
        GameManager::GameState state;
        size_t adverts;  // InitAdManager events heard by the end
    };
    // In the Intro state the check waits for the bundles, which were ready long ago.
    for (const auto& c :
         {Case{GameManager::GameState::Menu, 1}, Case{GameManager::GameState::Intro, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        heard.adManager.clear();
        // Set before the checker exists, because the state decides whether it sends the adverts at
        // once or waits for the bundles.
        GameManager::Instance()->SetGameState(c.state);
        auto* go = engine::GameObject::Create("LateChecker");
        // The object stays inactive until DomainName is set, so the component cannot begin its
        // check with another address.
        go->SetActive(false);
        auto* checker = go->AddComponent<Checker>();
        checker->DomainName = server->BaseUrl() + "/";
        go->SetActive(true);
        for (int i = 0; i < 300 && checker->isFetching(); ++i) Frames(1);
        // Leaves room for an event sent just after the fetch ends, which matters most for the case
        // that expects none.
        Frames(3);
        // In the Menu state the event goes out directly. In the Intro state it waits for a
        // bundles-ready event that has already passed, so none is heard.
        EXPECT_EQ(heard.adManager.size(), c.adverts);
        engine::Destroy(go);
        // Gives the destroyed checker a frame to go before the next pass creates its own.
        Frames(1);
    }
}

TEST_F(VersionCheck, PicturesForTheNoticeAndTheComingSoonNews) {
    // Width and height differ, so the checks below can tell them apart: the sprite must be 4 wide
    // and the texture 2 high.
    auto picture = engine::Texture2D::Create(4, 2);
    auto png = picture->EncodeToPNG();
    // The notice's picture lies beside the version file under this name, while the coming-soon
    // picture is found through the address given in the file.
    std::ofstream(versionDir / "versionControl_Image.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), png.size());
    std::ofstream(base / "www" / "soon.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), png.size());
    engine::Application::version = "1.0";
    // loadImage is a number and comingSoonCheck a string here; both spellings of 1 have to count
    // as on. Version 1.0 against current 2 and oldest allowed 1 gives the optional notice.
    WriteVersionFile(VersionFile("2", "1",
                                 R"(, "loadImage": 1, "comingSoonCheck": "1",
        "comingSoonVersionNumber": 7, "comingSoonMessage": "Night matches",
        "loadComingSoonImage": 1, "comingSoonImageURL": ")" +
                                     server->BaseUrl() + R"(/soon.png")"));
    // Stands for coming-soon news number 6 having been shown; the file announces number 7.
    SaveManager::SetInt(BundleVersionInfo::kComingSoonKey, 6);
    Launch();
    RunUntilChecked();
    // RunUntilChecked does not wait for pictures, so these frames give the two downloads time to
    // arrive.
    Frames(30);
    auto* checker = Checker::Instance();
    ASSERT_NE(checker, nullptr);
    ASSERT_NE(checker->popUpBg_sprite, nullptr);
    EXPECT_EQ(checker->popUpBg_sprite->rect.width, 4.0f);
    EXPECT_EQ(checker->popUpBg_sprite->pivot, engine::Vector2(0, 0));
    ASSERT_NE(checker->comingsoon_popUpBg_sprite, nullptr);
    auto& info = BundleVersionInfo::Instance();
    ASSERT_NE(info.versionInfotexture, nullptr);
    EXPECT_EQ(info.versionInfotexture->height(), 2);
    EXPECT_NE(info.comingSoonInfotexture, nullptr);
    EXPECT_EQ(info.comingSoonMessage, "Night matches");
    EXPECT_EQ(info.comingSoonVersionNum, 7);
    // 7 is announced and 6 is stored, so the news is due. Once 7 is stored as well, the next check
    // must say no.
    EXPECT_TRUE(info.ComingSoonPopupRequired());
    SaveManager::SetInt(BundleVersionInfo::kComingSoonKey, 7);
    EXPECT_FALSE(info.ComingSoonPopupRequired()) << "already shown";
    EXPECT_TRUE(Visible("VersionCheckerPopup"));
    EXPECT_TRUE(Visible("Picture"));
}

// In every case the launch must still reach the menu, log the matching error, show no notice,
// start the adverts once with the built-in priority and leave saved state alone.
TEST_F(VersionCheck, BrokenOrHostileFilesNeverStallStartUp) {
    engine::Application::version = "1.0";
    struct Case {
        const char* name;
        std::string body;
        // Part of the expected message. It has to be logged as an error; the same text at a lower
        // level does not pass.
        const char* logged;
    };
    // The damage moves inwards, from a body that is not JSON to single values. "two" is no number
    // and 1e999 is far beyond the range of a double, so neither may lead to a notice. 99999999
    // does not fit into 16 bits. A file without "build" has its advert list ignored too, although
    // that list is well formed.
    const Case cases[] = {
        {"not JSON", "<html>busy</html>", "not a JSON object"},
        {"an array", "[1, 2]", "not a JSON object"},
        {"no build", R"({"adNetworksSelectionAndPriority": {"Banner": ["admob"]}})",
         "'build' Key not found"},
        {"build not an object", R"({"build": 5})", "'build' is not an object"},
        {"platform not an object", R"({"build": {"android": "yes"}})", "is not an object"},
        {"versions that are no numbers", VersionFile("two", "1e999"), "is not a number"},
        {"adverts not an object",
         VersionFile("1", "1", "", R"(, "adNetworksSelectionAndPriority": "admob")"),
         "no adverts started"},
        {"ignored modes not an array",
         VersionFile("1", "1", "", R"(, "LatestVersion": {"IgonreModes": "QuickPlay"})"),
         "IgonreModes is not an array"},
        {"local file as a picture",
         VersionFile(
             "1", "1",
             R"(, "comingSoonCheck": 1, "loadComingSoonImage": 1, "comingSoonImageURL": "file:///etc/passwd")"),
         "not a web address"},
        {"coming-soon number too large",
         VersionFile("1", "1", R"(, "comingSoonCheck": 1, "comingSoonVersionNumber": 99999999)"),
         "not a 16-bit integer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteVersionFile(c.body);
        // Has to be there before Launch, because the file is read during start-up.
        engine::LogCapture log;
        Launch();
        EXPECT_TRUE(RunUntilMenu());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
        EXPECT_FALSE(Visible("VersionCheckerPopup"));
        // No priority from the server: the built-in one.
        ASSERT_EQ(heard.adManager.size(), 1u);
        // Both sides are parsed first, so spacing and key order do not matter, while the order of
        // the networks inside a list does.
        EXPECT_EQ(nlohmann::json::parse(heard.adManager[0]),
                  nlohmann::json::parse(R"({"Banner": ["AdMob"],
                      "Interstitial": ["AdMob", "Inmobi", "Mobvista"],
                      "VideoAds": ["AdMob", "Inmobi", "Mobvista", "Zedo"]})"));
        heard.adManager.clear();
        EXPECT_TRUE(GameManager::Instance()->ignoredModes.empty());
        EXPECT_EQ(SaveManager::GetString("SavedByAnEarlierRun", ""), "keep me");
    }
}

TEST_F(VersionCheck, MissingOrSilentServerMarksTheCheckDone) {
    // No version file at all.
    fs::remove(versionDir / "versionControl.json");
    // The server is running but has no file to give, so the check ends with a failed request and
    // not with a time-out.
    Launch();
    ASSERT_TRUE(RunUntilMenu());
    EXPECT_TRUE(BundleVersionInfo::Instance().IsFilesVersionCheckDone);

    // A server that accepts and never answers: the time-out (real time, shortened here), then
    // start-up goes on however fast the virtual clock runs.
    struct Restore {
        // timeOutSeconds is static, so the short value would reach later tests. A destructor also
        // runs when a failed ASSERT leaves the test early.
        ~Restore() { Checker::timeOutSeconds = Checker::kTimeOut; }
    } restore;
    // Half a second of real time, set before Launch so that the check uses it from the start.
    Checker::timeOutSeconds = 0.5f;
    boost::asio::io_context io;
    // The system completes the connection to this port, but nothing reads the request or answers
    // it, so the check can end only by its time-out.
    boost::asio::ip::tcp::acceptor silent(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
    // Launch copies this address into the profiles, so it has to be set first. Configuration and
    // bundles still come from the content server, which leaves the version check as the one thing
    // missing.
    versionBase = "http://127.0.0.1:" + std::to_string(silent.local_endpoint().port()) + "/";
    engine::LogCapture log;
    heard.scenes.clear();
    Launch();
    const auto start = std::chrono::steady_clock::now();
    // These two frames also pump the network, so the transfers get going before the loop below
    // steps virtual time alone.
    Frames(2);
    int frames = 2;
    // The limit ends a check that never gives up: 5000 frames of at least 2 ms each are ten
    // seconds or more, beyond the five allowed below.
    while (Checker::Instance() && Checker::Instance()->isFetching() && frames < 5000) {
        engine::Engine::Instance().Step();  // virtual time only: the silent server never wakes us
        heard.Listen();
        ++frames;
        // Lets real time pass between frames. If the time-out ran on game time, half a second
        // would be about 30 frames and over after some 60 ms, which the lower bound below would
        // catch.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(500)) << frames << " frames";
    EXPECT_LT(waited, std::chrono::seconds(5)) << frames << " frames";
    EXPECT_TRUE(heard.scenes.empty()) << "start-up waits for the check";
    EXPECT_TRUE(log.Contains("BundleVersionChecker : Version Check Timeout!"));
    // A time-out counts as a finished check, which is what lets start-up go on to the menu.
    EXPECT_TRUE(BundleVersionInfo::Instance().IsFilesVersionCheckDone);
    EXPECT_TRUE(RunUntilMenu());
}

TEST_F(VersionCheck, StoreLinksMustBeHttps) {
    EXPECT_TRUE(IsAcceptedStoreLink("https://store.example.com/apps/pavilo-cricket"));
    // Covers an empty link, other schemes, https with no host after it, and a space inside the
    // address.
    for (const char* bad :
         {"", "http://store.example.com/x", "file:///etc/passwd", "javascript:alert(1)", "https://",
          "https://a.example/ b", "market://details?id=x"})
        EXPECT_FALSE(IsAcceptedStoreLink(bad)) << bad;

    engine::Application::version = "1.0";
    WriteVersionFile(VersionFile("2", "1"));
    Launch();
    // As soon as the checker is there: on a quick machine its answer is read a frame later.
    for (int i = 0; i < 10 && !Checker::Instance(); ++i) Frames(1);
    auto* checker = Checker::Instance();
    ASSERT_NE(checker, nullptr);
    // The same address as the normal one except for http, so the scheme alone is the reason for
    // the refusal.
    checker->ANDROID_STORE_LINK = "http://store.example.com/apps/pavilo-cricket";
    RunUntilChecked();
    // Started after the check has finished, so the message has to come from the click.
    engine::LogCapture log;
    ASSERT_TRUE(engine::UITestDriver::Click("ForceUpdate"));
    // The opener was never called, so the refused link did not leave the game.
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not an https address"));
    EXPECT_EQ(BundleVersionInfo::Instance().ANDROID_STORE_LINK, "") << "not handed on either";
}

// The notice in a real window, for a person to look at.
TEST_F(VersionCheck, NoticeScreenshots) {
    std::string why;
    // On a machine without a display the test is skipped and does not count as failed.
    if (!testing_support::Xvfb::Ensure(&why)) GTEST_SKIP() << "no X server: " << why;
    engine::Application::version = "1.5";
    fs::create_directories(CRICKET_SCREENS_DIR);
    // For a game at version 1.5, an oldest allowed version of 1 gives the optional notice and 1.6
    // the forced one.
    for (const auto& [force, file] : {std::pair{"1", "version_notice_optional.png"},
                                      std::pair{"1.6", "version_notice_forced.png"}}) {
        WriteVersionFile(VersionFile("2", force));
        Launch(false);
        // Makes sure a real window was opened; without one there would be no picture worth
        // keeping.
        ASSERT_FALSE(engine::Graphics::headless());
        RunUntilChecked();
        Frames(10);
        const std::string path = std::string(CRICKET_SCREENS_DIR) + "/" + file;
        engine::Graphics::CaptureScreenshot(path);
        // The result of the capture is read only after one more frame has run. The test checks
        // that the capture succeeded and not what the picture shows.
        Frames(1);
        EXPECT_TRUE(engine::Graphics::lastCaptureSucceeded()) << path;
    }
}

// The download manager's configuration file against the same server.
TEST_F(VersionCheck, DownloadManagerKeepsAGoodSavedCopy) {
    // The two copies carry different values, so the tests can tell from "commentary" which of them
    // was read.
    std::ofstream(base / "www" / "config.json") << R"({"commentary": "on"})";
    fs::create_directories(base / "www" / "Testing");
    std::ofstream(base / "www" / "Testing" / "config.json") << R"({"commentary": "test"})";
    WriteVersionFile(VersionFile("1.0", "1.0"));
    Launch();
    ASSERT_TRUE(RunUntilMenu());
    auto* dm = DownloadManager::Instance();
    ASSERT_NE(dm, nullptr);
    EXPECT_EQ(dm->_configURL, server->BaseUrl() + "/config.json") << "set up by the version check";
    auto fetch = [&] {
        // Starts one download and steps until it ends, for at most 300 frames. One frame is run
        // before the first look at isDownloading().
        dm->StartDownloadConfigFile();
        for (int i = 0; i < 300; ++i) {
            Frames(1);
            if (!dm->isDownloading()) break;
        }
    };
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* commentary;  // what configText says afterwards
        // Null means that no particular error is expected.
        const char* logged;
    };
    // The order matters. The first case stores the good copy, the next three fail and have to
    // leave it as it was, and the testing copy comes last because it switches the address for
    // good.
    const Case cases[] = {
        {"fresh copy", [] {}, "on", nullptr},
        {"server error", [&] { server->SetOverride("/config.json", 500, "oops"); }, "on",
         "CONFIG FILE FAILED TO DOWNLOAD"},
        {"garbage answer", [&] { server->SetOverride("/config.json", 200, "<html>"); }, "on",
         "CONFIG FILE FAILED TO DOWNLOAD"},
        {"empty answer", [&] { server->SetOverride("/config.json", 200, ""); }, "on",
         "CONFIG FILE IS EMPTY."},
        {"testing copy",
         [&] {
             dm->IsTestJson(true);
             dm->AssignConfigURL();
         },
         "test", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes away the answer set up by the previous case before this one arranges its own.
        server->ClearOverride("/config.json");
        c.arrange();
        // Dropped so that whatever is found afterwards was put there by this fetch, from the
        // server or from the saved copy.
        dm->configText = nullptr;
        engine::LogCapture log;
        fetch();
        // Progress ends at 1 after a failure too, so anything waiting on it is released.
        EXPECT_FLOAT_EQ(dm->progress(), 1.0f);
        // A case without an expected error must have loaded a configuration.
        ASSERT_TRUE(dm->configLoaded() || c.logged) << "nothing read";
        // For an empty answer only the log and the saved copy are checked, not configText.
        if (std::string(c.name) != "empty answer") {
            ASSERT_TRUE(dm->configLoaded());
            EXPECT_EQ(dm->configText.value("commentary", ""), c.commentary);
        }
        if (c.logged) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
        }
        // The saved copy is the last good answer.
        auto saved = nlohmann::json::parse(
            SaveManager::GetString(DownloadManager::kConfigDataPrefKey, ""), nullptr, false);
        // The parse above is told not to throw: damaged text gives a discarded value, which is no
        // object and fails here.
        ASSERT_TRUE(saved.is_object());
        // After the three failed cases this is still "on" from the first one. The testing copy
        // then replaces it with "test".
        EXPECT_EQ(saved.value("commentary", ""), c.commentary);
    }
    // With no address there is nothing to fetch. The call must report that as an error.
    dm->_configURL.clear();
    engine::LogCapture log;
    fetch();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ConfigFile URL IS EMPTY !!"));
}

}  // namespace
