// Two headless copies of the game, each with its own data folder, play one real-time match
// against each other through a real game server process on a free loopback port, both driven
// by `--autoplay multiplayer`: they are paired in the lobby's first room, play the same balls,
// end with the same scorecard and winner, and the coins move by the room's bet on both; a
// server restart mid-match gives both bets back.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "tests/integration/online/ChildProcess.h"

namespace fs = std::filesystem;

namespace {

using Child = itest::ChildProcess;
using itest::BallLines;
using itest::ReadFile;
using itest::WaitFor;

// What one side printed of its match.
struct Outcome {
    std::string opponent;  // the "paired with" line
    std::vector<std::string> balls;
    std::string first, second;  // "runs/wickets (overs)" of the winner (or first side) and other
    std::string winner;         // "user", "opponent" or "draw"
    int coinsBefore = -1, coinsAfter = -1, bet = -1;
};

Outcome Read(const std::string& out) {
    Outcome o;
    std::smatch m;
    if (std::regex_search(out, m, std::regex("Autoplay: paired with (.*)"))) o.opponent = m[1];
    o.balls = BallLines(out);
    if (std::regex_search(
            out, m,
            std::regex("match over after \\d+ balls: .+? (\\d+/\\d+ \\([0-9.]+ ov\\)), "
                       ".+? (\\d+/\\d+ \\([0-9.]+ ov\\)); ([^\\n]*)"))) {
        o.first = m[1];
        o.second = m[2];
        const std::string end = m[3];
        o.winner = end.find("drawn") != std::string::npos || end.find("tied") != std::string::npos
                       ? "draw"
                   : end.find("user's side") != std::string::npos ? "user"
                                                                  : "opponent";
    }
    if (std::regex_search(out, m,
                          std::regex("Autoplay: coins (-?\\d+) -> (-?\\d+) \\(bet (\\d+)\\)"))) {
        o.coinsBefore = std::stoi(m[1]);
        o.coinsAfter = std::stoi(m[2]);
        o.bet = std::stoi(m[3]);
    }
    return o;
}

class MultiplayerMatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("cricket-mp-match-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "server");
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

TEST_F(MultiplayerMatchTest, TwoGamesArePairedPlayTheSameMatchAndTheBetMovesTheCoins) {
    Child server(GAME_SERVER_EXE, {"--data-dir", (dir / "server").string(), "--port", "0"},
                 dir / "server.out");
    auto url = WaitFor(dir / "server.out", std::regex("(http://127\\.0\\.0\\.1:\\d+)"), 20);
    ASSERT_TRUE(url) << ReadFile(dir / "server.out.err");

    // The game clock runs at a few times the wall clock: both sides at one speed, the packets
    // between them on loopback arriving in a small fraction of a ball.
    auto game = [&](const std::string& name) {
        fs::create_directories(dir / name);
        return std::make_unique<Child>(
            CRICKET_EXE,
            std::vector<std::string>{"--headless", "--autoplay", "multiplayer", "--overs", "1",
                                     "--server", *url, "--data-dir", (dir / name).string(),
                                     "--pace", "4"},
            dir / (name + ".out"));
    };
    auto a = game("a");
    auto b = game("b");
    const int rcA = a->Wait(240), rcB = b->Wait(240);
    const std::string outA = ReadFile(dir / "a.out"), outB = ReadFile(dir / "b.out");
    ASSERT_EQ(rcA, 0) << outA << ReadFile(dir / "a.out.err");
    ASSERT_EQ(rcB, 0) << outB << ReadFile(dir / "b.out.err");

    const Outcome oa = Read(outA), ob = Read(outB);
    EXPECT_FALSE(oa.opponent.empty());
    EXPECT_EQ(oa.opponent.find("the bot"), std::string::npos) << "paired with each other";
    EXPECT_EQ(ob.opponent.find("the bot"), std::string::npos);
    EXPECT_GE(oa.balls.size(), 6u);
    EXPECT_EQ(oa.balls, ob.balls) << "the same deliveries on both devices";
    ASSERT_FALSE(oa.winner.empty()) << outA;
    ASSERT_FALSE(ob.winner.empty()) << outB;
    // Each names the winner's score first: the same two scores, and the same winner seen from
    // both sides.
    EXPECT_EQ(oa.first, ob.first);
    EXPECT_EQ(oa.second, ob.second);
    if (oa.winner == "draw") {
        EXPECT_EQ(ob.winner, "draw");
    } else {
        EXPECT_EQ(ob.winner, oa.winner == "user" ? "opponent" : "user");
    }

    // The room's bet: taken from both, the winner gets the reward of twice the bet (a draw gives
    // half of it back to each).
    for (const Outcome* o : {&oa, &ob}) {
        EXPECT_EQ(o->coinsBefore, 500);
        EXPECT_EQ(o->bet, 50);
    }
    const int deltaA = oa.coinsAfter - oa.coinsBefore, deltaB = ob.coinsAfter - ob.coinsBefore;
    if (oa.winner == "draw") {
        EXPECT_EQ(deltaA, 0);
        EXPECT_EQ(deltaB, 0);
    } else {
        const int bet = oa.bet;
        EXPECT_EQ(deltaA, oa.winner == "user" ? bet : -bet);
        EXPECT_EQ(deltaB, ob.winner == "user" ? bet : -bet);
    }
}

// The server is killed (SIGKILL) at the second ball and started again on the same port with
// the same data: the new one holds no match, both games reconnect and are told it is gone,
// and both end back at the menu with the bet returned: no coins made, none lost.
TEST_F(MultiplayerMatchTest, AServerRestartMidMatchReturnsBothBets) {
    const std::vector<std::string> serverArgs = {"--data-dir", (dir / "server").string(), "--port",
                                                 "0"};
    auto server = std::make_unique<Child>(GAME_SERVER_EXE, serverArgs, dir / "server.out");
    auto url = WaitFor(dir / "server.out", std::regex("(http://127\\.0\\.0\\.1:\\d+)"), 20);
    ASSERT_TRUE(url) << ReadFile(dir / "server.out.err");
    const std::string port = url->substr(url->rfind(':') + 1);
    auto game = [&](const std::string& name) {
        fs::create_directories(dir / name);
        return std::make_unique<Child>(
            CRICKET_EXE,
            std::vector<std::string>{"--headless", "--autoplay", "multiplayer", "--overs", "1",
                                     "--server", *url, "--data-dir", (dir / name).string(),
                                     "--pace", "4"},
            dir / (name + ".out"));
    };
    auto a = game("a");
    auto b = game("b");
    ASSERT_TRUE(WaitFor(dir / "a.out", std::regex("Autoplay: ball 2:"), 180))
        << ReadFile(dir / "a.out");
    server->Stop(SIGKILL);
    server = std::make_unique<Child>(
        GAME_SERVER_EXE,
        std::vector<std::string>{"--data-dir", (dir / "server").string(), "--port", port},
        dir / "server2.out");
    ASSERT_TRUE(WaitFor(dir / "server2.out", std::regex("http://127\\.0\\.0\\.1:"), 20))
        << ReadFile(dir / "server2.out.err");

    const int rcA = a->Wait(180), rcB = b->Wait(180);
    const std::string outA = ReadFile(dir / "a.out"), outB = ReadFile(dir / "b.out");
    ASSERT_EQ(rcA, 0) << outA;
    ASSERT_EQ(rcB, 0) << outB;
    for (const std::string* out : {&outA, &outB}) {
        const Outcome o = Read(*out);
        EXPECT_TRUE(o.winner.empty()) << "nobody won: " << *out;
        EXPECT_NE(out->find("the match was lost on the server"), std::string::npos) << *out;
        EXPECT_EQ(o.bet, 50);
        EXPECT_EQ(o.coinsBefore, 500);
        EXPECT_EQ(o.coinsAfter, 500) << "the bet is returned";
    }
}

}  // namespace
