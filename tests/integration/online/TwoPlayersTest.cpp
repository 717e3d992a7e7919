// Two headless copies of the game, each with its own data folder, meet through a real game
// server process started on a free loopback port: both log in as devices, get guest ids of
// their own, and the server still knows both accounts after a restart; two scripted players
// open the websocket, see each other online and the rooms, are paired by their room's bet with
// complementary tosses, and a quit reaches the other side.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/scene/ObjectBuilder.h"
#include "tests/integration/online/ChildProcess.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

using Process = itest::ChildProcess;
using itest::ReadFile;
using itest::WaitFor;

// The device login over plain HTTP: the guest id the server gives the device.
std::string DeviceLogin(uint16_t port, const std::string& dvId) {
    namespace http = boost::beast::http;
    boost::asio::io_context io;
    boost::beast::tcp_stream stream(io);
    boost::beast::error_code ec;
    stream.connect({boost::asio::ip::make_address("127.0.0.1"), port}, ec);
    if (ec) return {};
    http::request<http::string_body> req{http::verb::post,
                                         "/Pavilo/Update/Create/DeviceInformation/tok-" + dvId, 11};
    req.set(http::field::host, "127.0.0.1");
    req.set(http::field::content_type, "application/json");
    req.body() =
        json{{"userDeviceInfo", {{"dvId", dvId}}}, {"gameInformation", {{"buildVersion", "1"}}}}
            .dump();
    req.prepare_payload();
    http::write(stream, req, ec);
    boost::beast::flat_buffer buf;
    http::response<http::string_body> res;
    http::read(stream, buf, res, ec);
    if (ec) return {};
    json j = json::parse(res.body(), nullptr, false);
    return j.is_object() ? j.value("userName", std::string()) : std::string();
}

class TwoPlayersTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("cricket-two-players-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "server");
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Starts the server on a free port; its port (0 when it did not start).
    uint16_t StartServer(std::unique_ptr<Process>& server) {
        const fs::path out = dir / ("server-" + std::to_string(++starts_) + ".out");
        server = std::make_unique<Process>(
            GAME_SERVER_EXE,
            std::vector<std::string>{"--data-dir", (dir / "server").string(), "--port", "0"}, out);
        auto url = WaitFor(out, std::regex("http://127\\.0\\.0\\.1:(\\d+)"), 20);
        return url ? static_cast<uint16_t>(std::stoi(*url)) : 0;
    }
    // A later launch of the game on its own data folder (the first launch's pop-up answered).
    std::unique_ptr<Process> Game(const std::string& name, uint16_t port) {
        fs::create_directories(dir / name);
        engine::Prefs::Close();
        engine::Paths::dataDir = (dir / name).string();
        engine::Prefs::SetInt("IsFirstTime", 1);
        engine::Prefs::Close();
        return std::make_unique<Process>(
            CRICKET_EXE,
            std::vector<std::string>{"--headless", "--server",
                                     "http://127.0.0.1:" + std::to_string(port), "--data-dir",
                                     (dir / name).string()},
            dir / (name + ".out"));
    }

    fs::path dir;
    int starts_ = 0;
};

TEST_F(TwoPlayersTest, TwoGamesLogInAsTwoDevicesKeptAcrossAServerRestart) {
    std::unique_ptr<Process> server;
    const uint16_t port = StartServer(server);
    ASSERT_NE(port, 0) << ReadFile(dir / "server-1.out.err");

    auto a = Game("a", port);
    auto b = Game("b", port);
    const std::regex loggedIn("DeviceInfo - logged in as (G[0-9a-f]{10})");
    auto guestA = WaitFor(dir / "a" / "cricket.log", loggedIn, 60);
    auto guestB = WaitFor(dir / "b" / "cricket.log", loggedIn, 60);
    ASSERT_TRUE(guestA) << ReadFile(dir / "a" / "cricket.log").substr(0, 4000);
    ASSERT_TRUE(guestB) << ReadFile(dir / "b" / "cricket.log").substr(0, 4000);
    EXPECT_NE(*guestA, *guestB) << "two data folders are two players";

    // A normal quit reports the close to the server.
    EXPECT_EQ(a->Stop(), 0);
    EXPECT_EQ(b->Stop(), 0);
    EXPECT_TRUE(WaitFor(dir / "a" / "cricket.log", std::regex("onApplicationQuit"), 1));

    // Both accounts survive a restart of the server: each device gets its own guest id back.
    std::string idA, idB;
    std::getline(std::ifstream(dir / "a" / "device-id"), idA);
    std::getline(std::ifstream(dir / "b" / "device-id"), idB);
    ASSERT_FALSE(idA.empty());
    ASSERT_FALSE(idB.empty());
    EXPECT_EQ(server->Stop(), 0);
    const uint16_t again = StartServer(server);
    ASSERT_NE(again, 0);
    EXPECT_EQ(DeviceLogin(again, idA), *guestA);
    EXPECT_EQ(DeviceLogin(again, idB), *guestB);
}

TEST_F(TwoPlayersTest, TwoPlayersMeetArePairedWithComplementaryTossesAndAQuitEndsIt) {
    std::unique_ptr<Process> server;
    const uint16_t port = StartServer(server);
    ASSERT_NE(port, 0) << ReadFile(dir / "server-1.out.err");
    auto peer = [&](const std::string& name) {
        fs::create_directories(dir / name);
        return std::make_unique<Process>(
            ONLINE_PEER_EXE,
            std::vector<std::string>{CRICKET_DATA, (dir / name).string(), "127.0.0.1",
                                     std::to_string(port), "250"},
            dir / (name + ".out"));
    };
    auto a = peer("pa");
    auto b = peer("pb");
    const fs::path outA = dir / "pa.out", outB = dir / "pb.out";
    auto guestA = WaitFor(outA, std::regex("GUEST (\\S+)"), 60);
    auto guestB = WaitFor(outB, std::regex("GUEST (\\S+)"), 60);
    ASSERT_TRUE(guestA && guestB) << ReadFile(outA) << ReadFile(outB);
    ASSERT_TRUE(WaitFor(outA, std::regex("CONNECTED"), 30)) << ReadFile(outA);
    ASSERT_TRUE(WaitFor(outB, std::regex("CONNECTED"), 30)) << ReadFile(outB);
    // Each sees the other among the online users.
    EXPECT_EQ(WaitFor(outA, std::regex("ONLINE (\\S+)"), 30).value_or(""), *guestB);
    EXPECT_EQ(WaitFor(outB, std::regex("ONLINE (\\S+)"), 30).value_or(""), *guestA);
    EXPECT_TRUE(WaitFor(outA, std::regex("ROOMS 0=\\d+"), 30)) << ReadFile(outA);
    // One game request each, the same room: paired with each other, one toss each way.
    auto matchA = WaitFor(outA, std::regex("MATCHED (\\S+ \\d)"), 30);
    auto matchB = WaitFor(outB, std::regex("MATCHED (\\S+ \\d)"), 30);
    ASSERT_TRUE(matchA && matchB) << ReadFile(outA) << ReadFile(outB);
    EXPECT_EQ(matchA->substr(0, matchA->find(' ')), *guestB);
    EXPECT_EQ(matchB->substr(0, matchB->find(' ')), *guestA);
    const char tossA = matchA->back(), tossB = matchB->back();
    EXPECT_NE(tossA, tossB) << "complementary tosses";
    // The toss winner quits; the other side hears it.
    const fs::path winner = tossA == '1' ? outA : outB, loser = tossA == '1' ? outB : outA;
    EXPECT_TRUE(WaitFor(winner, std::regex("QUIT SENT"), 30)) << ReadFile(winner);
    EXPECT_TRUE(WaitFor(loser, std::regex("OPPONENT QUIT"), 30)) << ReadFile(loser);
    EXPECT_EQ(a->Stop(), 0);
    EXPECT_EQ(b->Stop(), 0);
}

}  // namespace
