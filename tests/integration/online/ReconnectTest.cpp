// Two scripted headless games play a match of numbered packets through a real game server
// while the connection of one of them breaks: a dropped socket and a network cut of 5 s heal by
// reconnecting, the lost packets are sent again and both sides end with the same rounds; a
// player who never returns leaves the other to the watchdog's end (a refund before the toss, a
// win after it); a restart of the server breaks both connections and ends their match with the
// bets returned, and both play again after it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <boost/asio.hpp>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "tests/integration/online/ChildProcess.h"

namespace fs = std::filesystem;
namespace asio = boost::asio;
using asio::ip::tcp;

namespace {

using Process = itest::ChildProcess;
using itest::BallLines;
using itest::ReadFile;
using itest::WaitFor;

int Count(const fs::path& file, const std::regex& pattern) {
    const std::string text = ReadFile(file);
    return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), pattern),
                                          std::sregex_iterator()));
}

// A loopback relay between a game and the server whose connections the test can break: a
// break closes every relayed connection, and for a while after it new ones are closed at once.
class Relay {
public:
    explicit Relay(uint16_t target)
        : target_(target), acceptor_(io_, {asio::ip::make_address("127.0.0.1"), 0}) {
        Accept();
        thread_ = std::thread([this] { io_.run(); });
    }
    ~Relay() {
        io_.stop();
        thread_.join();
    }
    uint16_t port() const { return acceptor_.local_endpoint().port(); }
    // Closes every relayed connection; refuses new ones for `seconds` (for ever when negative).
    void Break(double seconds) {
        asio::post(io_, [this, seconds] {
            refuseUntil_ = seconds < 0
                               ? std::chrono::steady_clock::time_point::max()
                               : std::chrono::steady_clock::now() +
                                     std::chrono::milliseconds(static_cast<int>(seconds * 1000));
            for (auto& w : pipes_)
                if (auto p = w.lock()) p->Close();
            pipes_.clear();
        });
    }

private:
    struct Pipe : std::enable_shared_from_this<Pipe> {
        tcp::socket a, b;
        std::array<char, 16384> bufA{}, bufB{};
        explicit Pipe(asio::io_context& io) : a(io), b(io) {}
        void Close() {
            boost::system::error_code ec;
            a.close(ec);
            b.close(ec);
        }
        void Pump(tcp::socket& from, tcp::socket& to, std::array<char, 16384>& buf) {
            auto self = shared_from_this();
            from.async_read_some(asio::buffer(buf), [self, &from, &to, &buf](auto ec, size_t n) {
                if (ec) return self->Close();
                asio::async_write(to, asio::buffer(buf.data(), n),
                                  [self, &from, &to, &buf](auto ec2, size_t) {
                                      if (ec2) return self->Close();
                                      self->Pump(from, to, buf);
                                  });
            });
        }
    };
    void Accept() {
        auto pipe = std::make_shared<Pipe>(io_);
        acceptor_.async_accept(pipe->a, [this, pipe](auto ec) {
            if (ec) return;
            if (std::chrono::steady_clock::now() < refuseUntil_) {
                pipe->Close();
            } else {
                boost::system::error_code cec;
                pipe->b.connect({asio::ip::make_address("127.0.0.1"), target_}, cec);
                if (cec) {
                    pipe->Close();
                } else {
                    pipes_.push_back(pipe);
                    pipe->Pump(pipe->a, pipe->b, pipe->bufA);
                    pipe->Pump(pipe->b, pipe->a, pipe->bufB);
                }
            }
            Accept();
        });
    }

    uint16_t target_;
    asio::io_context io_;
    tcp::acceptor acceptor_;
    std::thread thread_;
    std::list<std::weak_ptr<Pipe>> pipes_;
    std::chrono::steady_clock::time_point refuseUntil_{};
};

constexpr int kRounds = 10;

class ReconnectTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder of its own: a parameterised test's name ("Test/Param") is made one name.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        dir = fs::temp_directory_path() /
              ("cricket-reconnect-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(dir);
        fs::create_directories(dir / "server");
    }
    void TearDown() override {
        peers.clear();
        server.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);  // a failure has printed the logs it needs
    }
    uint16_t StartServer(uint16_t port = 0, int grace = 60) {
        const fs::path out = dir / ("server-" + std::to_string(++starts_) + ".out");
        server = std::make_unique<Process>(
            GAME_SERVER_EXE,
            std::vector<std::string>{"--data-dir", (dir / "server").string(), "--port",
                                     std::to_string(port), "--reconnect-grace",
                                     std::to_string(grace), "--quiet"},
            out);
        auto url = WaitFor(out, std::regex("http://127\\.0\\.0\\.1:(\\d+)"), 20);
        return url ? static_cast<uint16_t>(std::stoi(*url)) : 0;
    }
    fs::path Peer(const std::string& name, uint16_t port, const std::string& policy,
                  int rounds = kRounds) {
        fs::create_directories(dir / name);
        peers.push_back(std::make_unique<Process>(
            MATCH_PEER_EXE,
            std::vector<std::string>{CRICKET_DATA, (dir / name).string(), "127.0.0.1",
                                     std::to_string(port), "100", std::to_string(rounds), policy},
            dir / (name + ".out")));
        return dir / (name + ".out");
    }
    static std::string Log(const fs::path& out) {
        return "\n--- " + out.string() + "\n" + ReadFile(out);
    }
    static std::string AllRounds() {
        std::string s;
        for (int i = 1; i <= kRounds; ++i) s += (i > 1 ? "," : "") + std::to_string(i);
        return s;
    }

    fs::path dir;
    std::unique_ptr<Process> server;
    std::vector<std::unique_ptr<Process>> peers;
    int starts_ = 0;
};

// Round 4 reached on one side: the match is well under way.
const std::regex kMidMatch("(SENT|RECV) 4\\b");

class DroppedConnection : public ReconnectTest, public ::testing::WithParamInterface<double> {};

TEST_P(DroppedConnection, TheGameReconnectsAndBothEndWithTheSameRounds) {
    const uint16_t port = StartServer();
    ASSERT_NE(port, 0);
    Relay relay(port);
    const auto a = Peer("a", relay.port(), "reconnect,toss");
    const auto b = Peer("b", port, "reconnect,toss");
    ASSERT_TRUE(WaitFor(a, std::regex("MATCHED"), 60)) << Log(a) << Log(b);
    ASSERT_TRUE(WaitFor(a, kMidMatch, 30)) << Log(a) << Log(b);
    relay.Break(GetParam());
    // The dropped side is asked, reconnects and says so; the other sees it go and come back.
    EXPECT_TRUE(WaitFor(a, std::regex("LOST"), 10)) << Log(a);
    EXPECT_TRUE(WaitFor(a, std::regex("POPUP Your Connection is Lost"), 10)) << Log(a);
    EXPECT_TRUE(WaitFor(a, std::regex("RECONNECTED"), 20)) << Log(a);
    EXPECT_TRUE(WaitFor(b, std::regex("OPPONENT 2"), 10)) << Log(b);
    EXPECT_TRUE(WaitFor(b, std::regex("OPPONENT 3"), 20)) << Log(b);
    // Every round arrives once, in order, on both sides.
    const auto doneA = WaitFor(a, std::regex("DONE (\\S+)"), 40);
    const auto doneB = WaitFor(b, std::regex("DONE (\\S+)"), 40);
    ASSERT_TRUE(doneA && doneB) << Log(a) << Log(b);
    EXPECT_EQ(*doneA, AllRounds());
    EXPECT_EQ(*doneB, AllRounds());
    EXPECT_EQ(Count(a, std::regex("BAD")) + Count(b, std::regex("BAD")), 0) << Log(a) << Log(b);
    EXPECT_EQ(Count(a, std::regex("RESULT")) + Count(b, std::regex("RESULT")), 0);
}

// A socket closed once, and a network gone for 5 s.
INSTANTIATE_TEST_SUITE_P(Breaks, DroppedConnection, ::testing::Values(0.0, 5.0),
                         [](const auto& info) { return info.param > 0 ? "Cut5s" : "Closed"; });

struct Departure {
    const char* name;
    const char* policy;  // of the player who stays
    const char* outcome;
};

class PeerNeverReturns : public ReconnectTest, public ::testing::WithParamInterface<Departure> {};

TEST_P(PeerNeverReturns, TheWatchdogEndsTheMatch) {
    const uint16_t port = StartServer();
    ASSERT_NE(port, 0);
    const auto a = Peer("a", port, "reconnect");
    const auto b = Peer("b", port, GetParam().policy);
    ASSERT_TRUE(WaitFor(b, kMidMatch, 60)) << Log(a) << Log(b);
    const auto before = WaitFor(b, std::regex("COINS (-?\\d+)"), 5);
    ASSERT_TRUE(before);
    peers[0]->Stop(SIGKILL);
    EXPECT_TRUE(WaitFor(b, std::regex("OPPONENT 2"), 10)) << Log(b);
    // Ten seconds of silence bring the question; the answer gives up.
    EXPECT_TRUE(WaitFor(b, std::regex("POPUP OPPONENT NOT RESPONDING"), 20)) << Log(b);
    ASSERT_TRUE(WaitFor(b, std::regex(GetParam().outcome), 10)) << Log(b);
    // Before the toss the bet comes back: the coins are those the match started with.
    const auto after = WaitFor(b, std::regex("(?:MENU|RESULT \\w+)\\s+COINS (-?\\d+)"), 5);
    ASSERT_TRUE(after) << Log(b);
    if (std::string(GetParam().outcome) == "MENU") {
        EXPECT_EQ(*after, *before);
    }
    EXPECT_EQ(peers[1]->Stop(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ends, PeerNeverReturns,
                         ::testing::Values(Departure{"BeforeTheTossRefunds", "giveup", "MENU"},
                                           Departure{"AfterTheTossWins", "giveup,toss",
                                                     "RESULT won"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReconnectTest, AServerRestartBreaksBothAndTheyPlayAgain) {
    const uint16_t port = StartServer();
    ASSERT_NE(port, 0);
    const auto a = Peer("a", port, "giveup,toss,again");
    const auto b = Peer("b", port, "giveup,toss,again");
    ASSERT_TRUE(WaitFor(a, kMidMatch, 60)) << Log(a) << Log(b);
    ASSERT_EQ(server->Stop(), 0);
    EXPECT_TRUE(WaitFor(a, std::regex("POPUP Your Connection is Lost"), 10)) << Log(a);
    EXPECT_TRUE(WaitFor(b, std::regex("POPUP Your Connection is Lost"), 10)) << Log(b);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    ASSERT_EQ(StartServer(port), port);
    EXPECT_TRUE(WaitFor(a, std::regex("RECONNECTED"), 20)) << Log(a);
    EXPECT_TRUE(WaitFor(b, std::regex("RECONNECTED"), 20)) << Log(b);
    // The old match is gone with the server: both are told so at the reconnect, get their bets
    // back at the menu with nobody winning, and play a new match from the lobby.
    for (const auto& peer : {a, b}) {
        EXPECT_TRUE(WaitFor(peer, std::regex("POPUP CONNECTION LOST\nMENU\nCOINS 500"), 30))
            << Log(peer);
        EXPECT_EQ(Count(peer, std::regex("RESULT")), 0) << Log(peer);
    }
    const auto doneA = WaitFor(a, std::regex("DONE (\\S+)"), 60);
    const auto doneB = WaitFor(b, std::regex("DONE (\\S+)"), 60);
    ASSERT_TRUE(doneA && doneB) << Log(a) << Log(b);
    EXPECT_EQ(Count(a, std::regex("MATCHED")), 2);
    EXPECT_EQ(*doneA, AllRounds());
    EXPECT_EQ(*doneB, AllRounds());
    EXPECT_EQ(peers[0]->Stop(), 0);
    EXPECT_EQ(peers[1]->Stop(), 0);
}

// Two `--autoplay multiplayer` games, one of them through the relay, whose socket is closed (or
// whose network is gone for 5 s of the games' time) in the middle of the match: the game answers
// the reconnect question, the match goes on, and both end with the same deliveries, the same two
// scores and one winner. The games run at four game seconds to a wall second.
constexpr int kGamePace = 4;

class AutoplayMatch : public ReconnectTest, public ::testing::WithParamInterface<double> {};

TEST_P(AutoplayMatch, GoesOnOverADroppedConnectionAndBothEndWithTheSameScorecard) {
    const uint16_t port = StartServer();
    ASSERT_NE(port, 0);
    Relay relay(port);
    auto game = [&](const std::string& name, uint16_t to) {
        fs::create_directories(dir / name);
        peers.push_back(std::make_unique<Process>(
            CRICKET_EXE,
            std::vector<std::string>{"--headless", "--autoplay", "multiplayer", "--overs", "1",
                                     "--server", "http://127.0.0.1:" + std::to_string(to),
                                     "--data-dir", (dir / name).string(), "--pace",
                                     std::to_string(kGamePace)},
            dir / (name + ".out")));
        return dir / (name + ".out");
    };
    const auto a = game("a", relay.port());
    const auto b = game("b", port);
    ASSERT_TRUE(WaitFor(a, std::regex("Autoplay: ball 3:"), 180)) << Log(a) << Log(b);
    relay.Break(GetParam() / kGamePace);
    const std::regex over("match over after \\d+ balls: ([^\\n]*)");
    const auto endA = WaitFor(a, over, 180);
    const auto endB = WaitFor(b, over, 180);
    ASSERT_TRUE(endA && endB) << Log(a) << Log(b);
    EXPECT_TRUE(
        WaitFor(dir / "a" / "cricket.log", std::regex("Your Connection is Lost\" with yes"), 1))
        << "the dropped game reconnected through the question";
    EXPECT_EQ(BallLines(ReadFile(a)), BallLines(ReadFile(b)))
        << "the same deliveries on both devices";
    // Both name the winner's score first; the result line differs only by whose side won.
    const std::regex scores("(\\d+/\\d+ \\([0-9.]+ ov\\)), .+? (\\d+/\\d+ \\([0-9.]+ ov\\))");
    std::smatch ma, mb;
    ASSERT_TRUE(std::regex_search(*endA, ma, scores)) << *endA;
    ASSERT_TRUE(std::regex_search(*endB, mb, scores)) << *endB;
    EXPECT_EQ(ma[1].str(), mb[1].str());
    EXPECT_EQ(ma[2].str(), mb[2].str());
}

INSTANTIATE_TEST_SUITE_P(Breaks, AutoplayMatch, ::testing::Values(0.0, 5.0),
                         [](const auto& info) { return info.param > 0 ? "Cut5s" : "Closed"; });

}  // namespace
