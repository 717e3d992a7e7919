/*
 * Drives three parts of the game through events, with the engine, the HTTP layer and the clock
 * moved by hand. The plugin tests check when front ends are created and which signed-in user is
 * reported. The session test posts focus periods to a local server and inspects what arrives. The
 * data controller test counts announcements and tries duplicate additions and removals. These
 * parts share process-wide singletons, so the set-up code resets them, and queued events take
 * effect only at EventManager's Update.
 */
#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "engine/net/Http.h"
#include "engine/runtime/Engine.h"
#include "game/base/EventManager.h"
#include "game/core/EventUtils.h"
#include "game/core/SaveManager.h"
#include "game/core/SessionTimeCalculator.h"
#include "game/core/SingleTon.h"
#include "game/plugins/PluginManagerController.h"
#include "platform/social/SocialServices.h"
#include "server/content/ContentServer.h"

using namespace cricket;
using namespace cricket::PluginEvents::Base;

namespace {

class PluginManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        engine::Engine::Instance().Reset();
        EventManager::Instance().Release();
        // The social services are global and outlive a test, so a sign-in left by an earlier one
        // would change the answers here.
        platform::Facebook().SignOut();
        platform::PlayGames().SignOut();
        controller = std::make_unique<PluginManagerController>();
        controller->Initialize();
    }
    void TearDown() override {
        // The controller goes first, while the event manager it registered with still holds its
        // state.
        controller.reset();
        EventManager::Instance().Release();
        engine::Engine::Instance().Reset();
    }
    const PluginManager::Social::UserSocialDetails* AskUser() {
        // Starting from the sentinel's address tells two outcomes apart: null means the callback
        // answered that there is no user, while the sentinel coming back means nobody answered.
        // The answer is read right after EventAsync, so the listener has to reply within the call.
        const PluginManager::Social::UserSocialDetails* answer = &sentinel;
        GetUserDetails e;
        e.callback = [&](PluginManager::Social::UserSocialDetails* u) { answer = u; };
        EventAsync(e);
        return answer;
    }
    std::unique_ptr<PluginManagerController> controller;
    PluginManager::Social::UserSocialDetails sentinel;
};

TEST_F(PluginManagerTest, FrontEndsStartOnceInOrder) {
    ASSERT_NE(controller->adNetworkProxyController, nullptr) << "adverts start inside Initialize";
    EXPECT_EQ(controller->facebookProxyController, nullptr);
    // Initialize creates the advert front end itself and leaves the others to queued events, which
    // this update delivers.
    EventManager::Instance().Update();
    ASSERT_NE(controller->facebookProxyController, nullptr);
    ASSERT_NE(controller->gpgsProxyController, nullptr);
    ASSERT_NE(controller->analyticsProxyController, nullptr);
    auto* fb = controller->facebookProxyController.get();
    // A second Init for a running front end must keep the existing object, hence the comparison
    // with the pointer taken above.
    EventAsync(InitFacebookPlugin());
    EXPECT_EQ(controller->facebookProxyController.get(), fb);
    EventAsync(DeInitIAPPlugin());
    EXPECT_EQ(controller->iapController, nullptr);
    EventAsync(InitIAPPlugin());
    EXPECT_NE(controller->iapController, nullptr);
    EventAsync(DeInitFacebookPlugin());
    EXPECT_EQ(controller->facebookProxyController, nullptr);
}

TEST_F(PluginManagerTest, SignedInUserComesFromFacebookFirst) {
    EventManager::Instance().Update();
    EXPECT_EQ(AskUser(), nullptr) << "nobody signed in: answered at once with nothing";
    platform::PlayGames().SignInLocal({"g1", "Rusty Bails", ""});
    auto* u = AskUser();
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->UserName, "Rusty Bails");
    EXPECT_EQ(u->socialDetailsNetwork, PluginManager::Social::SocialNetworks::GPGS);
    // Play Games is still signed in at this point, so the changed answer shows that Facebook takes
    // precedence and not merely that it was the one available.
    platform::Facebook().SignInLocal({"f1", "Minnie Seam", ""});
    u = AskUser();
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->UserName, "Minnie Seam");
}

class SessionReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        engine::Engine::Instance().Reset();
        SingleTonStatics::ResetAll();
        engine::Http::Install();
        server = std::make_unique<cricket::server::ContentServer>(
            cricket::server::ContentServer::Options{"."});
        ASSERT_TRUE(server->Start());
        // Time moves only when a test changes now, which makes the length of a period exact.
        SessionTimeCalculator::clock = [this] { return now; };
        calc = SessionTimeCalculator::Instance();
        calc->timeUrl = server->BaseUrl() + SessionTimeCalculator::kReportPath;
        SaveManager::SetString("deviceID", "dev-42");
    }
    void TearDown() override {
        // The clock is a static that captured this fixture, so it is cleared before the fixture is
        // destroyed.
        SessionTimeCalculator::clock = nullptr;
        server->Stop();
        SaveManager::DeleteKey("encryptedDeviceToken");
        engine::Engine::Instance().Reset();
    }
    // Pumps HTTP and steps the engine until no request is running, after at least five rounds so
    // that a report still about to start isn't missed. It gives up after 300 rounds.
    void Settle() {
        for (int i = 0; i < 300; ++i) {
            engine::Http::PumpFor(5);
            engine::Engine::Instance().Step();
            if (i > 3 && engine::Http::Running() == 0) break;
        }
    }
    int64_t now = 1'700'000'000'000;
    std::unique_ptr<cricket::server::ContentServer> server;
    SessionTimeCalculator* calc = nullptr;
};

TEST_F(SessionReportTest, ReportsEachActivePeriodOnlyWhenItMay) {
    struct Case {
        const char* name;
        bool production;
        const char* token;
        size_t posts;
    };
    // The server keeps the posts of earlier cases, so the expected number is a running total: 0,
    // 0, then 1.
    size_t expected = 0;
    for (const auto& c : {Case{"developer build", false, "tok", 0}, Case{"no token", true, "", 0},
                          Case{"production with token", true, "s3cr3t-token", 1}}) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        SaveManager::SetString("encryptedDeviceToken", c.token);
        calc->SetBuildType(c.production);
        // The start time is cleared because the calculator is a singleton carried from case to
        // case, and the check below expects 0 when reporting is off.
        calc->startTime = 0;
        // Gaining focus opens a period and losing it closes the period and triggers the report.
        // The clock moves 1000 in between, which is the difference looked for in the body.
        calc->OnApplicationFocus(true);
        now += 1000;
        calc->OnApplicationFocus(false);
        Settle();
        expected += c.posts;
        auto posts = server->Posts();
        ASSERT_EQ(posts.size(), expected);
        if (c.posts == 0) {
            EXPECT_EQ(calc->startTime, 0) << "nothing is recorded while reporting is off";
            continue;
        }
        auto body = nlohmann::json::parse(posts.back().body);
        EXPECT_EQ(body["inactiveTime"].get<int64_t>() - body["activeTime"].get<int64_t>(), 1000);
        EXPECT_EQ(body["userDeviceId"], "dev-42");
        // Checked on the raw text, since the parsed object sorts its keys. Position 1 is right
        // after the opening brace, so activeTime has to be the first key.
        EXPECT_EQ(posts.back().body.find("\"activeTime\""), 1u) << "keys keep their order";
        // The token travels as the end of the request path, so a log line quoting the full address
        // would reveal it.
        EXPECT_EQ(posts.back().target, std::string(SessionTimeCalculator::kReportPath) + c.token);
        EXPECT_EQ(posts.back().headers["Content-Type"], "application/json");
        EXPECT_FALSE(log.Contains(c.token)) << "the device token never reaches the log";
        EXPECT_TRUE(log.Contains("Timestamp request object : "));
    }
}

}  // namespace

#include "game/content/GameDataController.h"
#include "game/content/PlayerDataContainer.h"
#include "game/content/StoreDataContainer.h"
#include "game/content/TeamDataContainer.h"
#include "game/events/ApplicationEvents.h"

namespace {

// Counts successful announcements only, so a failed initialisation shows up as a missing count.
struct DataReady {
    int count = 0;
    void On(cricket::GameEvents::DataInitializationDoneEvent& e) { count += e.success ? 1 : 0; }
};

TEST(GameDataControllerTest, MakesTheContainersOnceAndAnnouncesDataEachRegistration) {
    engine::Debug::SetConsoleEnabled(false);
    engine::Engine::Instance().Reset();
    EventManager::Instance().Release();
    DataReady ready;
    EventManager::Instance().AddListener(&ready, &DataReady::On);
    GameDataController c;
    c.Initialize();
    ASSERT_NE(c.GetIDataContainers<TeamDataContainer>(), nullptr);
    ASSERT_NE(c.GetIDataContainers<PlayerDataContainer>(), nullptr);
    ASSERT_NE(c.GetIDataContainers<StoreDataContainer>(), nullptr);
    EventManager::Instance().Update();
    EXPECT_EQ(ready.count, 1);
    // Registering again repeats the announcement without calling Initialize again, so the count
    // goes from 1 to 2 after the update.
    c.RegisterEvents();  // after a scene load
    EventManager::Instance().Update();
    EXPECT_EQ(ready.count, 2);
    engine::LogCapture log;
    auto again = (*c.dataContainers)[0];
    // Adding a container that is already held is refused with a log line and leaves the list at
    // four.
    c.addIDataController(again);
    EXPECT_TRUE(log.Contains("already added !!"));
    EXPECT_EQ(c.dataContainers->size(), 4u);  // teams, players, assets, store catalogue
    c.removeIDataController(again);
    // The first removal takes the container out, so the second finds nothing and only logs that.
    c.removeIDataController(again);
    EXPECT_TRUE(log.Contains("is not present to remove !!"));
    c.Release();
    // The listener points at a local object, so the manager is released before the test returns.
    EventManager::Instance().Release();
}

}  // namespace
