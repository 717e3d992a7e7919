// A headless game plays the running contest against a real game server process started on a
// free loopback port with a contest and today's fixture seeded in its database: it joins as a
// guest, votes, plays one contest match of one over against the bot and prints its new rank,
// which the server's own leaderboard confirms. Without an open contest the run ends clearly.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "tests/integration/online/ChildProcess.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

using Child = itest::ChildProcess;
using itest::ReadFile;

// Runs the server and the game as separate processes and judges them by their output files, the
// game's exit status and one HTTP answer. StartServer writes the seed files, launches the server
// and learns its port from the printed address; PlayContest needs that port, and Get asks the same
// server for its leaderboard afterwards. Everything is written below one directory per test. Times
// are formatted in UTC, so the local time zone does not shift the seeded dates.
std::string Utc(std::time_t t, const char* format) {
    std::tm tm{};
    gmtime_r(&t, &tm);
    char b[40];
    std::strftime(b, sizeof b, format, &tm);
    return b;
}

// A failed connection or read gives a JSON null, while a body that is not JSON gives a discarded
// value, since parsing is told not to throw.
json Get(uint16_t port, const std::string& target) {
    namespace http = boost::beast::http;
    boost::asio::io_context io;
    boost::beast::tcp_stream stream(io);
    boost::beast::error_code ec;
    stream.connect({boost::asio::ip::make_address("127.0.0.1"), port}, ec);
    if (ec) return nullptr;
    http::request<http::string_body> req{http::verb::get, target, 11};
    // HTTP/1.1 requires a Host header.
    req.set(http::field::host, "127.0.0.1");
    http::write(stream, req, ec);
    boost::beast::flat_buffer buf;
    http::response<http::string_body> res;
    http::read(stream, buf, res, ec);
    return ec ? json(nullptr) : json::parse(res.body(), nullptr, false);
}

class ContestAutoplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep parallel runs and the tests of this fixture apart.
        dir = fs::temp_directory_path() /
              ("cricket-contest-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process id can come round again, so leftovers of an earlier run are cleared first; an
        // old database would change the rank.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // With an error code the removal does not throw. The server may still be running here,
        // because `server` is released with the fixture object, after TearDown.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // The server on a free port, with `contest` (when not null) added to its database.
    uint16_t StartServer(const json& contest, const json& fixtures) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the server starts.
        std::ofstream(dir / "fixtures.json") << fixtures.dump();
        // Port 0 lets the system pick a free port; the real number is only known from the server's
        // output.
        std::vector<std::string> args{"--data-dir",
                                      (dir / "server").string(),
                                      "--port",
                                      "0",
                                      "--contest-fixtures",
                                      (dir / "fixtures.json").string(),
                                      "--contest-bot-wait",
                                      "0.5"};
        if (!contest.is_null()) {
            std::ofstream(dir / "contest.json") << contest.dump();
            args.push_back("--add-contest");
            args.push_back((dir / "contest.json").string());
        }
        server = std::make_unique<Child>(GAME_SERVER_EXE, args, dir / "server.out");
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        std::smatch m;
        while (std::chrono::steady_clock::now() < end) {
            const std::string out = ReadFile(dir / "server.out");
            if (std::regex_search(out, m, std::regex("http://127\\.0\\.0\\.1:(\\d+)")))
                return static_cast<uint16_t>(std::stoi(m[1].str()));
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // 0 stands for "no address printed within 20 seconds"; the tests assert against it and
        // show the server's error output.
        return 0;
    }
    // The game's contest autoplay against the server; its exit status.
    int PlayContest(uint16_t port) {
        // The fixed seed is passed on each run. A game still running after 120 seconds is killed
        // and gives -1, which matches neither status the tests expect.
        Child game(
            CRICKET_EXE,
            {"--headless", "--server", "http://127.0.0.1:" + std::to_string(port), "--data-dir",
             (dir / "game").string(), "--autoplay", "contest", "--overs", "1", "--seed", "5"},
            dir / "game.out");
        return game.Wait(120.0);
    }

    fs::path dir;
    std::unique_ptr<Child> server;
};

TEST_F(ContestAutoplayTest, GuestVotesPlaysAContestMatchAndSeesItsNewRank) {
    const std::time_t now = std::time(nullptr);
    const std::time_t kickOff = now + 120;  // still open for votes while the run lasts
    // Started an hour ago and ending in three days, so the contest is open throughout the run.
    const json contest = {{"name", "Harbour Cup"},
                          {"start", Utc(now - 3600, "%Y-%m-%d %H:%M:%S")},
                          {"end", Utc(now + 3 * 86400, "%Y-%m-%d %H:%M:%S")},
                          {"maxPlayers", "500"},
                          {"prizes", {{"day", {500, 200}}, {"month", {5000}}}}};
    // The date format has no seconds, so the kick-off sent can be up to 59 seconds early: 12:02:45
    // becomes 12:02. The 120 second lead still leaves at least 61.
    const json fixtures = json::array({{{"Match ID", "101"},
                                        {"Round Number", "1"},
                                        {"Date", Utc(kickOff, "%d/%m/%Y %H:%M")},
                                        {"Home Team", "Aldmere"},
                                        {"Away Team", "Brevonia"}}});
    const uint16_t port = StartServer(contest, fixtures);
    ASSERT_NE(port, 0) << ReadFile(dir / "server.out.err");

    const int rc = PlayContest(port);
    const std::string out = ReadFile(dir / "game.out");
    ASSERT_EQ(rc, 0) << out << ReadFile(dir / "game.out.err");
    std::smatch guest, match, rank;
    // The captured guest id is needed again below, to ask for and recognise the leaderboard row.
    ASSERT_TRUE(std::regex_search(out, guest, std::regex("signed in as guest (G[0-9a-f]{10})")));
    EXPECT_NE(out.find("joining contest 1 \"Harbour Cup\""), std::string::npos) << out;
    // Close to midnight UTC the fixture falls on the next day: a run at 23:59 has its kick-off at
    // 00:01, and the vote is then not checked.
    if (Utc(kickOff, "%d") == Utc(now, "%d")) {
        EXPECT_NE(out.find("vote stored"), std::string::npos) << out;
        EXPECT_NE(out.find("vote shares Aldmere 1 - 0 Brevonia"), std::string::npos) << out;
    }
    EXPECT_TRUE(std::regex_search(out, match, std::regex("contest match (\\d+) against the bot")))
        << out;
    // The match is played on the field against the bot, ball by ball, to its result.
    EXPECT_NE(out.find("Autoplay: ball 1:"), std::string::npos) << out;
    EXPECT_EQ(out.find("abandoned"), std::string::npos) << out;
    ASSERT_TRUE(
        std::regex_search(out, rank, std::regex("contest rank (\\d+) with score (\\d+) after a")))
        << out;
    // The database is new for this test, so the guest has no scores of earlier runs above it.
    EXPECT_EQ(rank[1].str(), "1");

    // The server's own leaderboard holds the same row.
    json board = Get(port, "/Pavilo/getLeaderBoard/tok-x/" + guest[1].str() + "/1");
    ASSERT_EQ(board.value("result", 0), 1) << board.dump();
    // Without this flag an answer holding no monthly group would skip the loop's checks and pass.
    bool found = false;
    for (auto& group : board["leaderBoards"])
        if (group.contains("month") && group["month"].contains("0")) {
            EXPECT_EQ(group["month"]["0"]["userid"], guest[1].str());
            // Both sides are text: the score the game printed and the one the server returns.
            EXPECT_EQ(group["month"]["0"]["score"], rank[2].str());
            found = true;
        }
    EXPECT_TRUE(found) << board.dump();
}

TEST_F(ContestAutoplayTest, WithoutAnOpenContestTheRunEndsWithAClearMessage) {
    // The null contest leaves out `--add-contest`, while the empty fixture list is still written
    // and passed.
    const uint16_t port = StartServer(nullptr, json::array());
    ASSERT_NE(port, 0) << ReadFile(dir / "server.out.err");
    // 7 has to come from the game itself: Wait gives -1 for a killed process, and a failed launch
    // exits with 126 or 127.
    EXPECT_EQ(PlayContest(port), 7);
    EXPECT_NE(ReadFile(dir / "game.out.err").find("contest: no contest open"), std::string::npos)
        << ReadFile(dir / "game.out.err");
}

}  // namespace
