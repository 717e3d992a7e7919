/*
 * Loads the game's configuration assets and checks their values, their failure modes and the
 * behaviour built on them. SetUp points the resource path at the folder named by CRICKET_RESOURCES
 * and drops the configuration singletons, so the first Instance() call in a test reads from
 * whichever folder is current. Tests that need broken or missing files call UseOwnData before that
 * first call and write JSON under the fixture's root. The difficulty test drives Globals through
 * settings events on the shared event bus, while the address tests fill in plain objects and
 * compare the composed strings.
 */
#include <cstdlib>
#include <filesystem>

#include "ContentFixture.h"
#include "engine/runtime/SystemInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/core/AppGlobals.h"
#include "game/core/EventUtils.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettings.h"
#include "game/core/Globals.h"
#include "game/core/LoadingTips.h"
#include "game/core/StatStatesGlobals.h"
#include "game/core/VersionInfo.h"

namespace cricket {
namespace {

using GameEvents::GameSettingsEvent;

// The shipped configuration under the project's data folder, or a folder of the test's own.
class ConfigAssetsTest : public testing::ContentFixture {
protected:
    // The base SetUp must run first: it saves the old resource path and then points it at the
    // test's own folder, which UseProjectData overrides here. An unset or empty variable is a
    // fatal failure, so the test body is skipped.
    void SetUp() override {
        ContentFixture::SetUp();
        const char* data = std::getenv("CRICKET_RESOURCES");
        ASSERT_TRUE(data && *data);
        projectData = data;
        UseProjectData();
        ResetInstances();
    }
    void TearDown() override {
        ResetInstances();
        ContentFixture::TearDown();
    }
    void UseProjectData() {
        engine::Assets::Reset();
        engine::Paths::resources = projectData;
    }
    // Changes the folder but leaves the singletons alone. One that is already loaded keeps its
    // values, so call this before the first Instance().
    void UseOwnData() {
        engine::Assets::Reset();
        engine::Paths::resources = root.string();
    }
    static void ResetInstances() {
        Globals::ResetInstance();
        AppGlobals::ResetInstance();
        VersionInfo::ResetInstance();
        StatStatesGlobals::ResetInstance();
    }
    // EventAsync delivers before it returns, which is why callers can check gameDifficulty on the
    // next line.
    void WriteDifficulty(int value) {
        EventAsync(
            GameSettingsEvent(GameSettingsEvent::Pairs{{GameSettingType::GameDifficulty, value}}));
    }

    std::string projectData;
};

TEST_F(ConfigAssetsTest, ShippedAssetsLoadOnFirstUseWithoutWarnings) {
    GameSettings settings;
    // Capturing starts after GameSettings is built, so the loop below, which accepts Info lines
    // only, judges the loads and not the setup.
    engine::LogCapture log;
    auto g = Globals::Instance();
    ASSERT_TRUE(g);
    EXPECT_EQ(Globals::Instance(), g);  // loaded once
    EXPECT_EQ(g->energyLimit, 5);
    EXPECT_EQ(g->noBallLimit, 88);
    EXPECT_EQ(g->playerAccesories.helmet, "korvel_Helmet_geo");
    EXPECT_GT(g->energyRegenTime, 0.0f);
    EXPECT_GT(g->defaultCoins, 0);
    for (const auto& v : g->defaultDifficultyValues) EXPECT_LT(v.batHitTiming1, v.batHitTiming2);

    auto app = AppGlobals::Instance();
    ASSERT_TRUE(app);
    EXPECT_EQ(app->gameId, "Pavilo");
    // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
    // port open.
    EXPECT_EQ(app->GetHttpPath().rfind("http://127.0.0.1:", 0), 0u);
    EXPECT_EQ(app->GetWebSocketPath().rfind("ws://127.0.0.1:", 0), 0u);
    EXPECT_EQ(app->GetAdsPath().rfind("http://127.0.0.1:", 0), 0u);

    auto version = VersionInfo::Instance();
    ASSERT_TRUE(version);
    EXPECT_EQ(version->severInfoProduction.vramCapForLowEnd, 512);
    EXPECT_NE(version->severInfoTester.assetBundleConfigFileURL_HIGH_END.find("127.0.0.1"),
              std::string::npos);

    auto stats = StatStatesGlobals::Instance();
    ASSERT_TRUE(stats);
    EXPECT_TRUE(stats->wagonWheelState);

    auto tips = engine::Assets::Load<LoadingTips>(LoadingTips::kPath);
    ASSERT_TRUE(tips);
    ASSERT_FALSE(tips->tips.empty());
    EXPECT_EQ(tips->tips.front().Mode, GameMode::None);

    for (const auto& l : log.Lines()) EXPECT_EQ(l.level, engine::LogLevel::Info) << l.text;

    // The "CommonResources" bundle is not loaded: read from the built-in resources.
    EXPECT_TRUE(log.Contains("ContentReader - AssetBundle, CommonResources. is not found!!"));
}

TEST_F(ConfigAssetsTest, MissingAssetAndAssetOfAnotherClass) {
    UseOwnData();
    {
        // Nothing has been written under root yet, so these loads find no file. The inner scope
        // ends this capture, so the errors logged here cannot satisfy the check on the second
        // capture further down.
        engine::LogCapture log;
        EXPECT_FALSE(Globals::Instance());
        EXPECT_FALSE(AppGlobals::Instance());
        EXPECT_FALSE(VersionInfo::Instance());
        EXPECT_FALSE(StatStatesGlobals::Instance());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Global Config not loaded .... "));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "App Global Config not loaded .... "));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "VersionInfo Config not loaded .... "));
        EXPECT_TRUE(
            log.Contains(engine::LogLevel::Error, "StatStates Global Config not loaded .... "));
    }
    // The file exists and parses, but its _type names another class. Globals treats that like a
    // missing file: null and the same error.
    WriteFile(root / "resources/CommonResources/GlobalConfig.json",
              R"({"_type": "LoadingTips", "tips": []})");
    WriteFile(root / "resources/CommonResources/GlobalConfigStatStates.json",
              R"({"_type": "StatStatesGlobals", "hawkeyeState": true})");
    engine::LogCapture log;
    EXPECT_FALSE(Globals::Instance());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Global Config not loaded .... "));
    // A failed load is tried again at the next use.
    auto stats = StatStatesGlobals::Instance();
    ASSERT_TRUE(stats);
    // wagonWheelState is true in the shipped asset and absent from this file, so false shows that
    // the values came from the test's folder.
    EXPECT_TRUE(stats->hawkeyeState);
    EXPECT_FALSE(stats->wagonWheelState);
}

TEST_F(ConfigAssetsTest, FieldsOfTheWrongKindKeepInitialValuesWithAWarning) {
    UseOwnData();
    // One field has the wrong kind and one is a number that noBallLimit does not accept; both keep
    // their initial values, 5 and 88. The fields around them are still read, so defaultCoins
    // becomes 42. A single warning names both fields, in an order that is not the file's.
    WriteFile(root / "resources/CommonResources/GlobalConfig.json",
              R"({"_type": "Globals", "energyLimit": "many", "noBallLimit": 300, "defaultCoins": 42,
                  "coinToSkipInnings": [{"Overs": 5, "CoinsValue": 30}]})");
    engine::LogCapture log;
    auto g = Globals::Instance();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->energyLimit, 5);
    EXPECT_EQ(g->noBallLimit, 88);
    EXPECT_EQ(g->defaultCoins, 42);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "fields not read: noBallLimit, energyLimit"));
    EXPECT_EQ(g->GetSkipInningsCoinsBaseOnOvers(5), 30);
    // No entry exists for 7 overs, and the lookup gives 0 instead of the nearest entry's price.
    EXPECT_EQ(g->GetSkipInningsCoinsBaseOnOvers(7), 0);
}

TEST_F(ConfigAssetsTest, DifficultyFollowsTheSettingAcrossSceneLoads) {
    GameSettings settings;
    // Written before Globals exists, so the 2 can reach it only by being read at creation. The
    // later write of 1 arrives through its subscription.
    WriteDifficulty(2);
    auto g = Globals::Instance();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->gameDifficulty, 2);  // read at creation
    // The mode picks the table and gameDifficulty picks the row: TestMatch has its own table,
    // QuickPlay uses the default one.
    EXPECT_FLOAT_EQ(g->GetGameDifficultyValues(GameMode::TestMatch).batHitTiming1,
                    g->testMatchDifficultyValues[2].batHitTiming1);
    EXPECT_FLOAT_EQ(g->GetGameDifficultyValues(GameMode::QuickPlay).batHitTiming2,
                    g->defaultDifficultyValues[2].batHitTiming2);
    WriteDifficulty(1);
    EXPECT_EQ(g->gameDifficulty, 1);

    // The scene end empties the bus; after the load both subscribe again, settings first.
    EventManager::Instance().Release();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Splash"));
    settings.RegisterEvent();
    WriteDifficulty(0);
    EXPECT_EQ(g->gameDifficulty, 0);
    // The tuning asset also takes the values of reads.
    g->gameDifficulty = 2;
    // This event asks for a value and carries none. The direct assignment above bypassed the
    // settings, which still hold 0, and Globals takes that answer over its own 2.
    GameSettingsEvent read([](GameSettingsEvent::Pairs&) {}, {GameSettingType::GameDifficulty});
    EventAsync(read);
    EXPECT_EQ(g->gameDifficulty, 0);
}

TEST_F(ConfigAssetsTest, DifficultyOutsideTheTablesGivesZeroWindows) {
    auto g = Globals::Instance();
    ASSERT_TRUE(g);
    // Rows 0 to 2 are valid, so 3 is the first index past the end. Each value gets a fresh capture
    // and must log its own warning.
    for (int bad : {-1, 3, 1000}) {
        g->gameDifficulty = bad;
        engine::LogCapture log;
        auto v = g->GetGameDifficultyValues(GameMode::QuickPlay);
        EXPECT_EQ(v.batHitTiming1, 0.0f);
        EXPECT_EQ(v.batHitTiming2, 0.0f);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has no timing values"));
    }
}

TEST_F(ConfigAssetsTest, AddressProfiles) {
    AppGlobals a;
    a.IpHttpProduction = "prod.example";
    a.PortHttpProduction = "80";
    a.IpHttpDevAct = "act.example";
    a.IpHttpDev = "dev.example";
    a.PortHttpDev = "9000";
    a.IpWebsocketProduction = "wsprod";
    a.PortWebsocketProduction = "1";
    a.IpWebsocketDevAct = "wsact";
    a.IpWebsocketDev = "wsdev";
    a.PortWebsocketDev = "2";
    a.IpAdsProduction = "adprod";
    a.PortAdsProduction = "3";
    a.IpAdsDevAct = "adact";
    a.IpAdsDev = "addev";
    a.PortAdsDev = "4";

    struct Case {
        bool production, act;
        const char *http, *ws, *ads;
    };
    // Production wins over act when both are set. The act rows take their own host but the
    // development port, as in act.example:9000, and only the production HTTP address gets a path
    // suffix.
    const Case cases[] = {
        {true, true, "http://prod.example:80/GSGameServer", "ws://wsprod:1", "http://adprod:3"},
        {false, true, "http://act.example:9000", "ws://wsact:2", "http://adact:4"},
        {false, false, "http://dev.example:9000", "ws://wsdev:2", "http://addev:4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.http);
        a.IsHttpProduction = a.IsWebsocketProduction = a.IsAdsProduction = c.production;
        a.IsHttpAct = a.IsWebsocketAct = a.IsAdsAct = c.act;
        EXPECT_EQ(a.GetHttpPath(), c.http);
        EXPECT_EQ(a.GetWebSocketPath(), c.ws);
        EXPECT_EQ(a.GetAdsPath(), c.ads);
    }

    a.IsHttpProduction = false;
    a.IsHttpAct = false;
    // The update goes to the pair that the current flags select, here development, and leaves the
    // other hosts as they were.
    a.UpdateIPAddress("moved", "7000");
    EXPECT_EQ(a.IpHttpDev, "moved");
    EXPECT_EQ(a.PortHttpDev, "7000");
    EXPECT_EQ(a.IpHttpDevAct, "act.example");
    EXPECT_EQ(a.IpHttpProduction, "prod.example");

    a.IsWebsocketProduction = true;
    // IsWebsocketAct is still false from the last table row; with production on, only the
    // production pair changes.
    a.UpdateWebSocketIP("wsmoved", "7001");
    EXPECT_EQ(a.IpWebsocketProduction, "wsmoved");
    EXPECT_EQ(a.PortWebsocketProduction, "7001");
    EXPECT_EQ(a.IpWebsocketDev, "wsdev");
    EXPECT_EQ(a.GetWebSocketPath(), "ws://wsmoved:7001");
}

TEST_F(ConfigAssetsTest, ConfigurationAddressFollowsTheGraphicsTier) {
    auto version = VersionInfo::Instance();
    ASSERT_TRUE(version);
    // A copy, so the placeholder addresses do not reach the shared VersionInfo.
    GameConsts::SeverInfo info = version->severInfoProduction;
    info.assetBundleConfigFileURL_LOW_END = "low";
    info.assetBundleConfigFileURL_HIGH_END = "high";
    auto* gm = engine::GameObject::Create("gm")->AddComponent<GameManager>();
    const int saved = engine::SystemInfo::graphicsMemorySize;

    // The cap itself counts as low-end: 512 gives "low", and 513 below gives "high".
    engine::SystemInfo::graphicsMemorySize = info.vramCapForLowEnd;
    gm->SetGameGraphicType(info.vramCapForLowEnd);
    {
        engine::LogCapture log;
        EXPECT_EQ(info.GetAssetBundleConfigFileURL(), "low");
        EXPECT_TRUE(log.Contains("<color=pink>[LOW-END DEVICE] VRAM:512</color>"));
    }
    engine::SystemInfo::graphicsMemorySize = info.vramCapForLowEnd + 1;
    gm->SetGameGraphicType(info.vramCapForLowEnd);
    {
        engine::LogCapture log;
        EXPECT_EQ(info.GetAssetBundleConfigFileURL(), "high");
        EXPECT_TRUE(log.Contains("<color=pink>[HIGH-END DEVICE] VRAM:513</color>"));
    }
    // The memory size is static and outlives the test, so it is put back for whatever runs next.
    engine::SystemInfo::graphicsMemorySize = saved;
}

}  // namespace
}  // namespace cricket
