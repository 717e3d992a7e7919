// The game clock against the real content server's time endpoint on loopback, and with no
// server at all.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "EconomyFixture.h"
#include "engine/scene/SceneManager.h"
#include "game/content/TimeUtils.h"
#include "game/events/ApplicationEvents.h"
#include "game/ui/menu/CardWidgets.h"
#include "server/content/ContentServer.h"

namespace cricket::economytest {
namespace {

class Clock : public Launches {
protected:
    void SetUp() override {
        Launches::SetUp();
        std::filesystem::create_directories(dir / "www");
        server = std::make_unique<server::ContentServer>(
            server::ContentServer::Options{(dir / "www").string()});
        ASSERT_TRUE(server->Start());
        Launch(false);
        // Whole seconds per frame, so the virtual clock walks minutes quickly.
        engine::Engine::Instance().SetClock(std::make_unique<engine::VirtualClock>(0.25));
        engine::Http::SetReachabilityOverride(2);
    }
    void TearDown() override {
        EndLaunch();
        server->Stop();
        Launches::TearDown();
    }
    TimeUtils* StartClock(const std::string& url) {
        TimeUtils* t = TimeUtils::Instance();
        t->url = url;
        return t;
    }
    std::string Endpoint() const { return server->BaseUrl() + TimeUtils::kTimePath; }
    // Frames until the request in flight (if any) is answered.
    void Settle(TimeUtils* t, int frames = 200) {
        for (int i = 0; i < frames; ++i) {
            engine::Http::PumpFor(5);
            Frames(1);
            if (i > 2 && !t->webReq) return;
        }
    }
    void Seconds(double s) { Frames(static_cast<int>(s / 0.25 + 0.5)); }
    int Requests() const { return server->RequestCount(TimeUtils::kTimePath); }
    std::unique_ptr<server::ContentServer> server;
};

TEST_F(Clock, TakesTheServersTimeAndTicksEverySecond) {
    struct Case {
        const char* body;
        double expected;
    };
    for (const Case c : {Case{"60", 60.0}, Case{"60.5", 60.5}, Case{" 1797748329\n", 1797748329}}) {
        SCOPED_TRACE(c.body);
        server->SetOverride(TimeUtils::kTimePath, 200, c.body);
        TimeUtils* t = TimeUtils::Existing() ? TimeUtils::Existing() : StartClock(Endpoint());
        if (t->isTimeReceived) t->GetTime();
        Settle(t);
        ASSERT_TRUE(t->isTimeReceived);
        EXPECT_DOUBLE_EQ(t->currentUTCTime, c.expected);
        Seconds(1.0);
        EXPECT_DOUBLE_EQ(t->currentUTCTime, c.expected + 1.0);
        Seconds(3.0);
        EXPECT_DOUBLE_EQ(t->currentUTCTime, c.expected + 4.0);  // one tick a second, not two
    }
}

// The live challenges' countdowns: the device clock until the server has answered, the
// server's time after that.
TEST_F(Clock, CountdownsRunOnTheServersTimeOnceItHasAnswered) {
    const auto device = [] {
        return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    };
    EXPECT_LE(std::abs(DateCountDown::Clock()() - device()), 2) << "no clock yet";
    server->SetOverride(TimeUtils::kTimePath, 200, "1797748329");
    TimeUtils* t = TimeUtils::Existing() ? TimeUtils::Existing() : StartClock(Endpoint());
    if (t->isTimeReceived) t->GetTime();
    Settle(t);
    ASSERT_TRUE(t->isTimeReceived);
    EXPECT_EQ(DateCountDown::Clock()(), static_cast<std::time_t>(t->currentUTCTime));
    EXPECT_GE(DateCountDown::Clock()(), 1797748329);
}

// The clock asks the active profile's server (here on a free port, not the built-in 8080);
// an address without a host leaves the built-in setting's server.
TEST_F(Clock, AsksTheActiveProfilesServer) {
    struct Reset {
        ~Reset() { TimeUtils::SetProfileUrl(""); }
    } reset;
    server->SetOverride(TimeUtils::kTimePath, 200, "120");
    TimeUtils::SetProfileUrl(server->BaseUrl() + "/versions/");
    EXPECT_EQ(TimeUtils::DefaultUrl(), Endpoint());
    TimeUtils* t = TimeUtils::Instance();
    Settle(t);
    ASSERT_TRUE(t->isTimeReceived);
    EXPECT_DOUBLE_EQ(t->currentUTCTime, 120.0);
    EXPECT_EQ(Requests(), 1);
    {
        engine::LogCapture log;
        TimeUtils::SetProfileUrl("127.0.0.1:9/");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "names no host"));
    }
    EXPECT_EQ(TimeUtils::DefaultUrl(), std::string("http://127.0.0.1:8080") + TimeUtils::kTimePath);
    EXPECT_EQ(t->url, TimeUtils::DefaultUrl()) << "the existing clock follows the profile";
}

TEST_F(Clock, ANumberlessAnswerLeavesTheClockAsItWas) {
    server->SetTime(1000);
    TimeUtils* t = StartClock(Endpoint());
    Settle(t);
    ASSERT_TRUE(t->isTimeReceived);
    server->SetOverride(TimeUtils::kTimePath, 200, "soon");
    const double before = t->currentUTCTime;
    t->GetTime();
    Settle(t);
    EXPECT_NEAR(t->currentUTCTime, before, 1.0);
    EXPECT_FALSE(t->IsRetryPending());
}

TEST_F(Clock, AFailureRetriesOnceAfter120SecondsAndFocusFetchesAtOnce) {
    server->SetOverride(TimeUtils::kTimePath, 500, "");
    TimeUtils* t = StartClock(Endpoint());
    Settle(t);
    EXPECT_FALSE(t->isTimeReceived);
    EXPECT_TRUE(t->IsRetryPending());
    EXPECT_EQ(Requests(), 1);
    Seconds(60);
    EXPECT_EQ(Requests(), 1);
    EventAsync(GameEvents::ApplicationFocusEvent(true));  // a focus gain fetches at once
    Settle(t);
    EXPECT_EQ(Requests(), 2);
    server->ClearOverride(TimeUtils::kTimePath);
    server->SetTime(5000);
    Seconds(121);
    Settle(t);
    EXPECT_EQ(Requests(), 3);  // the second failure replaced the first retry
    EXPECT_TRUE(t->isTimeReceived);
    EXPECT_FALSE(t->IsRetryPending());
}

TEST_F(Clock, WithNoServerTheClockRetriesAndOfflineItUsesTheDevice) {
    const uint16_t port = server->port();
    server->Stop();  // nothing listens on the port any more
    TimeUtils* t = StartClock("http://127.0.0.1:" + std::to_string(port) + TimeUtils::kTimePath);
    Settle(t);
    EXPECT_FALSE(t->isTimeReceived);
    EXPECT_TRUE(t->IsRetryPending());
    engine::Http::SetReachabilityOverride(0);  // the network goes away before the retry
    const int64_t device = TimeUtils::DeviceUtcSeconds();
    Seconds(121);
    ASSERT_TRUE(t->isTimeReceived);
    EXPECT_NEAR(t->currentUTCTime, static_cast<double>(device), 200.0);
    EXPECT_EQ(t->currentUTCTime, std::floor(t->currentUTCTime));
    ASSERT_TRUE(server->Start());  // TearDown stops it
}

TEST_F(Clock, FocusStillReachesTheClockAfterASceneChange) {
    server->SetTime(100);
    TimeUtils* t = StartClock(Endpoint());
    Settle(t);
    ASSERT_EQ(Requests(), 1);
    EventManager::Instance().Release();  // a scene ends: the bus forgets its listeners
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Loading"));
    Frames(2);
    EventAsync(GameEvents::ApplicationFocusEvent(true));
    Settle(t);
    EXPECT_EQ(Requests(), 2);
    EventAsync(GameEvents::ApplicationFocusEvent(false));  // losing focus fetches nothing
    Settle(t);
    EXPECT_EQ(Requests(), 2);
}

}  // namespace
}  // namespace cricket::economytest
