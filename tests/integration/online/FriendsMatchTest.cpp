// Two headless copies of the game, each with its own data folder, become friends through a real
// game server process on a free loopback port and play a match on an invitation, both driven by
// `--autoplay friends`: A searches B's id and sends a friend request, B accepts it through the
// search, A sees B online in the lobby's friends tab and invites B, B accepts the invitation
// pop-up, both play the match, B quits and A then sees B offline. The server's database keeps
// the friendship and the accepted invitation.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "tests/integration/online/ChildProcess.h"

namespace fs = std::filesystem;

namespace {

using Child = itest::ChildProcess;
using itest::BallLines;
using itest::ReadFile;
using itest::WaitFor;

// The rows of a one-column query of the server's database.
std::vector<std::string> Column(const fs::path& db, const std::string& sql,
                                const std::vector<std::string>& args) {
    std::vector<std::string> out;
    sqlite3* h = nullptr;
    if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(h);
        return {"cannot open " + db.string()};
    }
    sqlite3_busy_timeout(h, 2000);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
        for (size_t i = 0; i < args.size(); ++i)
            sqlite3_bind_text(st, static_cast<int>(i + 1), args[i].c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(st) == SQLITE_ROW)
            out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    } else {
        out.push_back(std::string("bad query: ") + sqlite3_errmsg(h));
    }
    sqlite3_finalize(st);
    sqlite3_close(h);
    return out;
}

// A user id (letters, digits, "." "_" "-") as a pattern of itself.
std::string Literal(const std::string& id) {
    return std::regex_replace(id, std::regex("[.-]"), "\\$&");
}

class FriendsMatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("cricket-friends-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "server");
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::unique_ptr<Child> Game(const std::string& name, const std::string& url,
                                std::vector<std::string> extra = {}) {
        fs::create_directories(dir / name);
        std::vector<std::string> args{
            "--headless", "--autoplay",          "friends", "--overs", "1", "--server", url,
            "--data-dir", (dir / name).string(), "--pace",  "4"};
        args.insert(args.end(), extra.begin(), extra.end());
        return std::make_unique<Child>(CRICKET_EXE, args, dir / (name + ".out"));
    }
    // Waits for one of the run's lines: its first group, else the line; the game's output and
    // log on failure.
    std::string Step(const std::string& name, const std::string& line, double seconds) {
        const auto got = WaitFor(dir / (name + ".out"),
                                 std::regex("Autoplay friends: " + line + "[^\\n]*"), seconds);
        if (!got) {
            ADD_FAILURE() << name << " never printed \"" << line << "\"\n"
                          << ReadFile(dir / (name + ".out")) << ReadFile(dir / (name + ".out.err"))
                          << "---- log tail\n"
                          << Tail(ReadFile(dir / name / "cricket.log"));
            return {};
        }
        return *got;
    }
    static std::string Tail(const std::string& s) {
        return s.size() > 6000 ? s.substr(s.size() - 6000) : s;
    }
    fs::path dir;
};

TEST_F(FriendsMatchTest, AFriendRequestAnInvitationAMatchAndThePresenceOfTheFriend) {
    Child server(GAME_SERVER_EXE, {"--data-dir", (dir / "server").string(), "--port", "0"},
                 dir / "server.out");
    auto url = WaitFor(dir / "server.out", std::regex("(http://127\\.0\\.0\\.1:\\d+)"), 20);
    ASSERT_TRUE(url) << ReadFile(dir / "server.out.err");

    // B logs in first; A is started with B's id, as a player who was told it.
    auto b = Game("b", *url);
    const std::string idB = Step("b", "B logged in as (\\S+)", 90);
    ASSERT_FALSE(idB.empty());
    auto a = Game("a", *url, {"--friend", idB});
    const std::string idA = Step("a", "A logged in as (\\S+)", 90);
    ASSERT_FALSE(idA.empty());
    ASSERT_NE(idA, idB);
    const std::string a_ = Literal(idA), b_ = Literal(idB);

    // The friend request and its acceptance through the search.
    ASSERT_FALSE(Step("a", "A sent a friend request to " + b_, 60).empty());
    ASSERT_FALSE(Step("b", "B has a friend request from " + a_, 60).empty());
    ASSERT_FALSE(Step("b", "B accepted the friend request of " + a_, 60).empty());
    // The friends tab shows B online; the invitation is accepted on B's pop-up.
    ASSERT_FALSE(Step("a", "A sees " + b_ + " online", 90).empty());
    ASSERT_FALSE(Step("a", "A invited " + b_, 30).empty());
    ASSERT_FALSE(Step("b", "B accepted the invitation of " + a_, 60).empty());
    ASSERT_FALSE(Step("a", "A has its invitation accepted by " + b_, 30).empty());

    // Both play the match; B quits at the end, and A sees it offline afterwards.
    const int rcB = b->Wait(240);
    const std::string outB = ReadFile(dir / "b.out");
    ASSERT_EQ(rcB, 0) << outB << ReadFile(dir / "b.out.err");
    EXPECT_NE(outB.find("Autoplay friends: B quits"), std::string::npos) << outB;
    ASSERT_FALSE(Step("a", "A sees " + b_ + " offline", 120).empty());
    const int rcA = a->Wait(60);
    const std::string outA = ReadFile(dir / "a.out");
    ASSERT_EQ(rcA, 0) << outA << ReadFile(dir / "a.out.err");

    // Both played the same match: the same balls, one over a side at least begun by both.
    const auto ballsA = BallLines(outA), ballsB = BallLines(outB);
    EXPECT_GE(ballsA.size(), 6u) << outA;
    EXPECT_EQ(ballsA, ballsB) << "the same deliveries on both devices";
    // Online before the match: B is not offline in A's friends tab until B has gone.
    EXPECT_LT(outA.find("A sees " + idB + " online"), outA.find("A sees " + idB + " offline"));

    // The server keeps the friendship and the accepted invitation.
    const fs::path db = dir / "server" / "game.db";
    const auto requests =
        Column(db,
               "SELECT status FROM friend_requests WHERE (from_id=?1 AND to_id=?2) OR "
               "(from_id=?2 AND to_id=?1)",
               {idA, idB});
    ASSERT_FALSE(requests.empty());
    for (const auto& r : requests) EXPECT_EQ(r, "accept");
    const auto invitations =
        Column(db, "SELECT status FROM invitations WHERE from_id=?1 AND to_id=?2", {idA, idB});
    EXPECT_NE(std::find(invitations.begin(), invitations.end(), "accepted"), invitations.end())
        << ::testing::PrintToString(invitations);
}

}  // namespace
