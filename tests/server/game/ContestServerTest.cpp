// Contests on the game server: the contest list and contest logins, the fixtures file with
// votes and vote shares, the contest match search (a player or the bot), the results the
// server accepts, leaderboards, winners and prize claims.
#include <fstream>
#include <map>
#include <regex>
#include <tuple>

#include "GameServerSupport.h"
#include "server/game/Contests.h"

namespace gametest {
namespace {

using cricket::server::ContestRow;
using cricket::server::ContestStore;

int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Sends one GET on a fresh connection and returns the status with the parsed body. A failed
// connection or read gives status 0 and a null JSON. Parsing runs with exceptions off, so a body
// that is not JSON comes back as a discarded value and the status is still usable.
std::pair<int, json> Get(uint16_t port, const std::string& target) {
    asio::io_context io;
    beast::tcp_stream stream(io);
    beast::error_code ec;
    stream.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port), ec);
    if (ec) return {0, nullptr};
    http::request<http::string_body> req{http::verb::get, target, 11};
    req.set(http::field::host, "127.0.0.1");
    http::write(stream, req, ec);
    beast::flat_buffer buf;
    http::response<http::string_body> res;
    http::read(stream, buf, res, ec);
    if (ec) return {0, nullptr};
    return {res.result_int(), json::parse(res.body(), nullptr, false)};
}

// Collects input bytes in val and emits a character whenever six bits are ready; bits is the shift
// to the next group and is negative while too few are held. For "M" (77), bits goes from -6 to 2,
// 77 >> 2 = 19 gives T, and bits ends at -4.
std::string Base64(const std::string& in) {
    static const char* k = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    int val = 0, bits = -6;
    for (unsigned char c : in) {
        val = (val << 8) + c;
        bits += 8;
        while (bits >= 0) {
            out += k[(val >> bits) & 0x3F];
            bits -= 6;
        }
    }
    // One or two bytes past a multiple of three leave bits at -4 or -2, and the rest is padded
    // with zero bits to a full group. For "M" this gives 16, so Q, and the padding makes it
    // "TQ==". A multiple of three ends at -6 and adds nothing.
    if (bits > -6) out += k[((val << 8) >> (bits + 8)) & 0x3F];
    while (out.size() % 4) out += '=';
    return out;
}

// The "matchend" a contest match's client sends, with the score token of the device library.
std::string MatchEnd(int64_t matchId, int result, int score) {
    // The score travels only inside the token, while the match id stands both there and in the
    // plain matchId field. A test can therefore make the two ids disagree by building the message
    // by hand. MatchEnd(12, 1, 300) encodes "Pavilo|12|300" and ends in "matchId=12,result=1".
    return "bet=0,key=" +
           Base64("Pavilo|" + std::to_string(matchId) + "|" + std::to_string(score)) +
           ",matchId=" + std::to_string(matchId) + ",result=" + std::to_string(result);
}

// A complete search request: contestType 2 asks for an opponent, as 3 casts a vote and 4 asks for
// the vote shares. The tests expect the key to be accepted and the players list to arrive
// unchanged at the opponent.
const char* kSearch =
    "key=pvk,contestType=2,bet=0,name=Ana,level=120,url=http://,players=1_2_3,teamName=Gulls";

// Runs a server with short waits on a data directory of its own, and opens a second store on the
// same database. Tests write contests and scores through that store and read the outcome through
// the server's HTTP and socket interfaces.
class ContestServerTest : public ServerTest {
protected:
    void SetUp() override {
        // The process id keeps test runs going on at the same time apart, and the counter keeps
        // the tests of one process apart.
        dir_ = std::filesystem::temp_directory_path() /
               ("contest-server-" + std::to_string(::getpid()) + "-" + std::to_string(++counter_));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        const int64_t now = NowSeconds();
        // Formats a time in UTC in the day/month/year layout that the fixtures reader accepts. The
        // result has 16 characters, so it fits the buffer with its terminator.
        auto day = [&](int64_t t) {
            char b[20];
            std::time_t tt = t;
            std::tm tm{};
            gmtime_r(&tt, &tm);
            std::strftime(b, sizeof b, "%d/%m/%Y %H:%M", &tm);
            return std::string(b);
        };
        // One fixture for each voting situation: 7 starts in three hours and takes votes, 8 began
        // three hours ago and is closed, and 9 has a date in another layout and is not read as a
        // fixture. The underscore in Kestrel_Bay lets a vote arrive in escaped form.
        std::ofstream(dir_ / "fixtures.json") << json::array({{{"Match ID", "7"},
                                                               {"Round Number", "1"},
                                                               {"Date", day(now + 3 * 3600)},
                                                               {"Home Team", "Kestrel_Bay"},
                                                               {"Away Team", "Marlow"}},
                                                              {{"Match ID", "8"},
                                                               {"Round Number", "1"},
                                                               {"Date", day(now - 3 * 3600)},
                                                               {"Home Team", "Stonehill"},
                                                               {"Away Team", "Ferrow"}},
                                                              {{"Match ID", "9"},
                                                               {"Round Number", "1"},
                                                               {"Date", "2019-06-01 10:00"},
                                                               {"Home Team", "A"},
                                                               {"Away Team", "B"}}})
                                                     .dump();
        options_.dataDir = (dir_ / "db").string();
        options_.seed = 7;
        options_.reconnectGrace = 0.4;
        options_.loginTimeout = 1.0;
        options_.contests.fixturesFile = (dir_ / "fixtures.json").string();
        // The sleeps and timeouts below are chosen against this wait and the report wait after it.
        // If either is raised, the pauses of 500 and 600 ms and the silent waits must grow too, or
        // the tests look before the server has acted.
        options_.contests.botWait = 0.3;
        options_.contests.reportWait = 0.3;
        // The results test sends 9000 and expects this bound on the board, so the two values
        // belong together.
        options_.contests.maxMatchScore = 500;
        // Two rows are fewer than the four players of the leaderboard test, which lets an asker
        // fall outside the list and get a row of their own.
        options_.contests.leaderboardRows = 2;
        Restart();
        ASSERT_TRUE(seed_.Open(options_.dataDir, nullptr));
    }
    void TearDown() override {
        // Closed before the base class tears down, so this fixture no longer holds the database
        // open by then.
        seed_.Close();
        ServerTest::TearDown();
    }

    // A contest open from `startAgo` seconds ago for `length` seconds.
    int64_t AddContest(int64_t startAgo, int64_t length,
                       std::vector<int64_t> dayPrizes = {500, 200}) {
        ContestRow row;
        row.name = "Summer Cup";
        // A negative startAgo puts the start in the future: AddContest(-86400, 86400) opens in one
        // day and ends in two. AddContest(3 * 86400, 86400) ended two days ago.
        row.start = NowSeconds() - startAgo;
        row.end = row.start + length;
        row.maxPlayers = 1000;
        // The prize lists are indexed by period: 0 is the day, 1 the week and 2 the month. The
        // week is left empty, which the winners test relies on.
        row.prizes[0] = std::move(dayPrizes);
        row.prizes[2] = {5000};
        return *seed_.AddContest(row);
    }
    // Logs the device in first to learn its user id, which is written through user, so that
    // pointer must not be null. It then opens the contest socket with that id. A refused login is
    // only recorded as a failure, and the client is returned either way.
    std::unique_ptr<Client> ContestPlayer(const std::string& device, int64_t contest,
                                          std::string* user) {
        *user = DeviceLogin(port(), device);
        auto c = std::make_unique<Client>(port(), device, *user, "?2&" + std::to_string(contest));
        EXPECT_TRUE(c->LoggedIn()) << device;
        return c;
    }
    // Rows of one leaderboard kind as (user, score, rank), in the answer's order.
    std::vector<std::tuple<std::string, int, int>> Board(int64_t contest, const std::string& user,
                                                         const char* kind) {
        auto [status, j] =
            Get(port(), "/Pavilo/getLeaderBoard/tok-x/" + user + "/" + std::to_string(contest));
        std::vector<std::tuple<std::string, int, int>> rows;
        // The status is tested first because value() throws on the null JSON that Get returns for
        // a failed connection. A refused request and an empty board both come back as no rows.
        if (status != 200 || j.value("result", 0) != 1) return rows;
        // The row key is the zero-based rank, not the position in the answer. An asker in fourth
        // place listed after two rows has key "3" and becomes rank 4.
        for (auto& group : j["leaderBoards"])
            if (group.contains(kind))
                for (auto& [key, row] : group[kind].items())
                    rows.emplace_back(row["userid"].get<std::string>(),
                                      std::stoi(row["score"].get<std::string>()),
                                      std::stoi(key) + 1);
        return rows;
    }

    // Opened on the same directory as the server's data, so rows added here are seen by the
    // running server.
    ContestStore seed_;
};

TEST_F(ContestServerTest, ContestListAndContestLogins) {
    // No contest: an empty list naming contest -1, and a contest login ends in status 5.
    auto [st0, none] = Get(port(), "/Pavilo/getTournaments/tok-d1");
    EXPECT_EQ(st0, 200);
    EXPECT_EQ(none["result"], 1);
    EXPECT_TRUE(none["contestDetails"].empty());
    EXPECT_EQ(none["contestId"], "-1");
    std::string user = DeviceLogin(port(), "d1");
    // The store is still empty, so contest 1 does not exist for this login.
    Client refused(port(), "d1", user, "?2&1");
    auto error = refused.Next("loginError");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->content, "status=5");

    const int64_t ended = AddContest(3 * 86400, 86400);
    const int64_t open = AddContest(3600, 7 * 86400);
    // Starts tomorrow: it belongs in the list beside the open contest, but a login to it must be
    // refused.
    const int64_t later = AddContest(-86400, 86400);
    auto [st, list] = Get(port(), "/Pavilo/getTournaments/tok-d1");
    ASSERT_EQ(st, 200);
    ASSERT_EQ(list["contestDetails"].size(), 2u);  // the ended one is not listed
    auto& c = list["contestDetails"][0];
    EXPECT_EQ(c["contestId"], std::to_string(open));
    EXPECT_EQ(c["name"], "Summer Cup");
    EXPECT_EQ(c["maxplayers"], "1000");
    // The time is text with a fixed ".0" at the end, so a plain date and time without that
    // fraction would fail here.
    EXPECT_TRUE(std::regex_match(c["starttime"].get<std::string>(),
                                 std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.0)")));
    EXPECT_EQ(c["actualplayers"], "0");

    struct Case {
        std::string suffix;
        bool admitted;
    };
    const std::vector<Case> cases = {
        {"?2&" + std::to_string(open), true},
        {"?2&" + std::to_string(ended), false},
        {"?2&" + std::to_string(later), false},
        {"?2&x", false},
        {"?3", true},  // a contest reconnection takes the open contest
    };
    for (const Case& k : cases) {
        Client ws(port(), "d1", user, k.suffix);
        if (k.admitted) {
            EXPECT_TRUE(ws.LoggedIn()) << k.suffix;
            ws.Close();
            // The next case logs in with the same device and user, so the closing handshake is
            // waited for to keep two sessions from overlapping.
            ws.WaitClosed();
        } else {
            auto e = ws.Next("loginError");
            ASSERT_TRUE(e) << k.suffix;
            EXPECT_EQ(e->content, "status=5") << k.suffix;
        }
    }
    auto [st2, again] = Get(port(), "/Pavilo/getTournaments/tok-d1");
    // The user was admitted twice, once by contest id and once by the reconnection suffix, yet
    // counts as one player.
    EXPECT_EQ(again["contestDetails"][0]["actualplayers"], "1");
}

TEST_F(ContestServerTest, VotesAreCheckedAgainstTheFixturesFileAndCountedOncePerUser) {
    const int64_t contest = AddContest(3600, 86400);
    // The file the game reads is served as it is (the entry with a bad date included).
    auto [st, file] = Get(port(), "/Pavilo/2018.1.2f1/Contest/WorldCupFixturesPrediction.json");
    ASSERT_EQ(st, 200);
    EXPECT_EQ(file.size(), 3u);

    std::string ua, ub;
    auto a = ContestPlayer("va", contest, &ua);
    auto b = ContestPlayer("vb", contest, &ub);
    struct Case {
        Client* who;
        std::string vote;
        std::string status;
    };
    // Status 1 is a counted vote, 2 a repeated one and 0 a refused one. The order matters, since
    // the second row is a repeat only after the first was counted. The ids 7x and 70 show that the
    // whole id must match, not just its leading digit.
    const std::vector<Case> cases = {
        {a.get(), "realMatchId=7,prediction=Kestrel%5FBay", "status=1"},  // escaped by the game
        {a.get(), "realMatchId=7,prediction=Marlow", "status=2"},         // voted already
        {b.get(), "realMatchId=7,prediction=Marlow", "status=1"},
        {b.get(), "realMatchId=8,prediction=Stonehill", "status=0"},  // started already
        {b.get(), "realMatchId=9,prediction=A", "status=0"},          // not a fixture that reads
        {b.get(), "realMatchId=7x,prediction=Marlow", "status=0"},
        {b.get(), "realMatchId=70,prediction=Marlow", "status=0"},
        {a.get(), "realMatchId=8,prediction=Nobody", "status=0"},
    };
    for (const Case& c : cases) {
        c.who->Send("contest", "contestType=3," + c.vote);
        auto answer = c.who->Next("prediction");
        ASSERT_TRUE(answer) << c.vote;
        EXPECT_EQ(answer->content, c.status) << c.vote;
    }
    a->Send("contest", "contestType=4");
    auto shares = a->Next("contest");
    ASSERT_TRUE(shares);
    // One vote each for match 7: the repeated vote of the first player for Marlow was not added.
    // Match 8 is listed with zeros although voting is closed, and match 9 is absent because its
    // date does not read.
    EXPECT_EQ(shares->content,
              "[{realMatchId=7,teamA=Kestrel_Bay,teamB=Marlow,teamACount=1,teamBCount=1};, "
              "{realMatchId=8,teamA=Stonehill,teamB=Ferrow,teamACount=0,teamBCount=0}]");

    // Outside a contest login nothing is answered.
    std::string uc = DeviceLogin(port(), "vc");
    Client plain(port(), "vc", uc);
    ASSERT_TRUE(plain.LoggedIn());
    plain.Send("contest", "contestType=3,realMatchId=7,prediction=Marlow");
    // Silence is the expected result, so this line always takes the full 0.3 seconds when it
    // passes.
    EXPECT_FALSE(plain.Next("prediction", 0.3));
}

TEST_F(ContestServerTest, SearchPairsTwoPlayersOrGivesTheBotAfterTheWait) {
    const int64_t contest = AddContest(3600, 86400);
    std::string ua, ub, uc;
    auto a = ContestPlayer("sa", contest, &ua);
    auto b = ContestPlayer("sb", contest, &ub);
    a->Send("contest", kSearch);
    b->Send("contest", kSearch);
    auto ma = a->Next("gameresponse"), mb = b->Next("gameresponse");
    ASSERT_TRUE(ma && mb);
    // Each side is told the other's user id as the sender, so the two answers mirror each other.
    EXPECT_EQ(ma->from, ub);
    EXPECT_EQ(mb->from, ua);
    auto pa = cricket::server::ParsePairs(ma->content),
         pb = cricket::server::ParsePairs(mb->content);
    EXPECT_EQ(cricket::server::PairValue(pa, "bot"), "0");
    EXPECT_EQ(cricket::server::PairValue(pa, "matchId"), cricket::server::PairValue(pb, "matchId"));
    EXPECT_FALSE(cricket::server::PairValue(pa, "matchId").empty());
    // Both sides share one match id but must get opposite toss values, or both clients would
    // believe they had won or lost it.
    EXPECT_NE(cricket::server::PairValue(pa, "toss"), cricket::server::PairValue(pb, "toss"));
    EXPECT_EQ(cricket::server::PairValue(pb, "players"), "1_2_3");

    auto c = ContestPlayer("sc", contest, &uc);
    c->Send("contest", "key=abc,contestType=2,bet=0,name=Eve,level=1");
    // The wait is twice the bot wait of 0.3 seconds, so a search wrongly accepted would have been
    // answered with a bot by now.
    EXPECT_FALSE(c->Next("gameresponse", 0.6)) << "a wrong key is not searched for";
    c->Send("contest", kSearch);
    auto bot = c->Next("gameresponse", 3.0);
    ASSERT_TRUE(bot);
    auto pc = cricket::server::ParsePairs(bot->content);
    EXPECT_EQ(cricket::server::PairValue(pc, "bot"), "1");
    EXPECT_FALSE(cricket::server::PairValue(pc, "matchId").empty());
    EXPECT_NE(cricket::server::PairValue(pc, "matchId"), cricket::server::PairValue(pa, "matchId"));

    // A search whose player leaves is withdrawn: no bot match for a socket that is gone.
    std::string ud;
    auto d = ContestPlayer("sd", contest, &ud);
    d->Send("contest", kSearch);
    d->Close();
    d->WaitClosed();
    // Longer than the bot wait, so a search that was not withdrawn would have come due during this
    // pause. The same device then logs in again to see whether an answer still reaches it.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    auto d2 = ContestPlayer("sd", contest, &ud);
    EXPECT_FALSE(d2->Next("gameresponse", 0.3));
}

// Results: what each side claims, and what the board counts.
TEST_F(ContestServerTest, ResultsAreTakenOnlyForTheServersOwnMatchesWithinBounds) {
    struct Case {
        const char* what;
        int resultA, scoreA;
        int resultB, scoreB;  // resultB -1: B never reports
        int boardA, boardB;   // daily scores afterwards (-1: no row)
    };
    // Agreed results count both scores, and two claimed wins give both players 0 but still a row.
    // A score of 9000 is cut to the bound of 500. When one side stays silent, the other's 200
    // counts after the report wait and the silent side gets no row.
    const std::vector<Case> cases = {
        {"agreed", 1, 300, 0, 120, 300, 120},
        {"both claim the win", 1, 300, 1, 280, 0, 0},
        {"score past the bound", 0, 9000, 1, 100, 500, 100},
        {"the opponent never reports", 1, 200, -1, 0, 200, -1},
    };
    int n = 0;
    for (const Case& k : cases) {
        // A new contest and new devices in each round keep the scores of one case off the board of
        // the next.
        const int64_t contest = AddContest(3600, 86400);
        std::string ua, ub;
        auto a = ContestPlayer("ra" + std::to_string(n), contest, &ua);
        auto b = ContestPlayer("rb" + std::to_string(n), contest, &ub);
        ++n;
        a->Send("contest", kSearch);
        b->Send("contest", kSearch);
        auto ma = a->Next("gameresponse");
        // The second answer is read here as well, so both sides are known to be in the match
        // before either one reports.
        ASSERT_TRUE(ma && b->Next("gameresponse")) << k.what;
        const int64_t id = std::stoll(
            cricket::server::PairValue(cricket::server::ParsePairs(ma->content), "matchId"));
        // Reports naming another match, or a second report, change nothing.
        a->Send("matchend", MatchEnd(id + 1000, 1, 400));
        a->Send("matchend", MatchEnd(id, k.resultA, k.scoreA));
        // If a second report replaced the first, the board would show 499 instead of the expected
        // score of the case.
        a->Send("matchend", MatchEnd(id, 1, 499));
        if (k.resultB >= 0) b->Send("matchend", MatchEnd(id, k.resultB, k.scoreB));
        // Twice the report wait of 0.3 seconds, so the case with a silent opponent is settled
        // before the board is read.
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        std::map<std::string, int> board;
        for (auto& [u, s, r] : Board(contest, ua, "day")) board[u] = s;
        // A missing row is turned into -1 to keep it apart from a row with score 0, which is what
        // two claimed wins produce.
        EXPECT_EQ(board.count(ua) ? board[ua] : -1, k.boardA) << k.what;
        EXPECT_EQ(board.count(ub) ? board[ub] : -1, k.boardB) << k.what;
    }

    // Against the bot: the one report settles the match; a token for another match counts 0.
    const int64_t contest = AddContest(3600, 86400);
    std::string uc;
    auto c = ContestPlayer("rc", contest, &uc);
    c->Send("contest", kSearch);
    auto bot = c->Next("gameresponse", 3.0);
    ASSERT_TRUE(bot);
    const int64_t id = std::stoll(
        cricket::server::PairValue(cricket::server::ParsePairs(bot->content), "matchId"));
    // The plain match id is right but the token names match 1, so the 450 must not count. The
    // match is still settled, since the player can search again straight away.
    c->Send("matchend",
            "bet=0,key=" + Base64("Pavilo|1|450") + ",matchId=" + std::to_string(id) + ",result=1");
    c->Send("contest", kSearch);
    auto second = c->Next("gameresponse", 3.0);
    ASSERT_TRUE(second);
    const int64_t id2 = std::stoll(
        cricket::server::PairValue(cricket::server::ParsePairs(second->content), "matchId"));
    c->Send("matchend", MatchEnd(id2, 1, 75));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    auto rows = Board(contest, uc, "month");
    ASSERT_EQ(rows.size(), 1u);
    // Only the 75 of the second match is there; had the mismatched token counted, the sum would be
    // 525.
    EXPECT_EQ(std::get<1>(rows[0]), 75);
}

TEST_F(ContestServerTest, LeaderboardsRankByPeriodAndAddTheAskersOwnRow) {
    const int64_t now = NowSeconds();
    // Began 40 days ago and runs for another 20, so the score from 20 days ago falls inside the
    // contest.
    const int64_t contest = AddContest(40 * 86400, 60 * 86400);
    // Midnight UTC of the current day, by dropping the seconds since then: a now of 1000000 leaves
    // a remainder of 49600 and gives 950400.
    const int64_t dayStart = now - now % 86400;
    // Today: u1 30, u2 50, u3 10, u4 20; long ago (this contest, not this week): u3 900.
    seed_.AddScore(contest, "u1", 1, true, 30, dayStart + 1);
    seed_.AddScore(contest, "u2", 2, true, 50, dayStart + 2);
    seed_.AddScore(contest, "u3", 3, true, 10, dayStart + 3);
    seed_.AddScore(contest, "u4", 4, true, 20, dayStart + 4);
    seed_.AddScore(contest, "u3", 5, true, 900, now - 20 * 86400);
    auto day = Board(contest, "u3", "day");
    // The full order today is u2 50, u1 30, u4 20, u3 10. The list stops after two rows, and the
    // asker's row keeps the true rank 4 although it comes third in the answer.
    std::vector<std::tuple<std::string, int, int>> wantDay = {
        {"u2", 50, 1}, {"u1", 30, 2}, {"u3", 10, 4}};  // two rows, then the asker's own
    EXPECT_EQ(day, wantDay);
    auto month = Board(contest, "u9", "month");
    // The older 900 adds to today's 10 for u3, which moves that player from last to first. The
    // asker u9 has no score, so no row is added for them.
    std::vector<std::tuple<std::string, int, int>> wantMonth = {{"u3", 910, 1}, {"u2", 50, 2}};
    EXPECT_EQ(month, wantMonth);
    auto [st, unknown] = Get(port(), "/Pavilo/getLeaderBoard/tok-x/u1/999");
    EXPECT_EQ(unknown["result"], 0);
    EXPECT_FALSE(unknown.contains("reason"));
}

TEST_F(ContestServerTest, WinnersOfEndedDaysClaimTheirPrizeOnceWithTheirOwnDevice) {
    const int64_t now = NowSeconds();
    const int64_t contest = AddContest(3 * 86400, 10 * 86400);
    std::string winner = DeviceLogin(port(), "w1"), second = DeviceLogin(port(), "w2");
    std::string third = DeviceLogin(port(), "w3");
    // Midnight UTC at the start of the previous day, the latest day that has ended and can have
    // winners.
    const int64_t yesterday = now - now % 86400 - 86400;
    seed_.AddScore(contest, winner, 1, true, 90, yesterday + 10);
    seed_.AddScore(contest, second, 2, true, 40, yesterday + 20);
    seed_.AddScore(contest, third, 3, true, 10, yesterday + 30);  // past the two prizes
    seed_.AddScore(contest, third, 4, true, 99, now);             // today has not ended

    // The device in the token decides who is asking, and the answer differs by asker, so the
    // device is a parameter.
    auto prizes = [&](const std::string& device) {
        auto [st, j] =
            Get(port(), "/Pavilo/getPlayerRewads/tok-" + device + "/" + std::to_string(contest));
        EXPECT_EQ(st, 200);
        return j["rewardDetails"];
    };
    auto details = prizes("w2");
    ASSERT_EQ(details["day"].size(), 2u);
    EXPECT_TRUE(details["week"].empty());  // no weekly prizes in this contest
    EXPECT_TRUE(details["month"].empty());
    EXPECT_EQ(details["day"][0]["id"], winner);
    EXPECT_EQ(details["day"][0]["rank"], 1);
    EXPECT_EQ(details["day"][0]["status"], "pending");
    EXPECT_EQ(details["day"][1]["id"], second);
    // Taken from the server's answer so that the claims send back the exact text it uses; the case
    // with another layout shows that a different form is refused.
    const std::string date = details["day"][0]["rewarddate"];

    const std::string claimUrl =
        "/Pavilo/claimReward/tok-w1/" + winner + "/" + std::to_string(contest);
    // The reward field claims 99999 in every body, to show later that the amount comes from the
    // contest's prize list.
    auto body = [&](const std::string& type, const std::string& d, const std::string& email,
                    const std::string& phone) {
        return json{{"reward", "99999"},
                    {"emailid", email},
                    {"phonenumber", phone},
                    {"type", type},
                    {"rewarddate", d}}
            .dump();
    };
    const std::string email = "winner.one@example.org";
    struct Case {
        const char* what;
        std::string url, body;
        int result;
    };
    // The order matters: the refused claims come first and must leave the prize pending, or the
    // good one would fail. The last row repeats the good claim unchanged and is refused only
    // because the prize is taken.
    const std::vector<Case> cases = {
        {"another device", "/Pavilo/claimReward/tok-w2/" + winner + "/" + std::to_string(contest),
         body("day", date, email, "9876543210"), 0},
        {"not a winner", "/Pavilo/claimReward/tok-w3/" + third + "/" + std::to_string(contest),
         body("day", date, "third.player@example.org", "9876543210"), 0},
        {"short e-mail", claimUrl, body("day", date, "a@b.co", "9876543210"), 0},
        {"phone of 9", claimUrl, body("day", date, email, "987654321"), 0},
        {"phone not digits", claimUrl, body("day", date, email, "98765x3210"), 0},
        {"wrong kind", claimUrl, body("week", date, email, "9876543210"), 0},
        {"date in another layout", claimUrl, body("day", "14/06/2018", email, "9876543210"), 0},
        {"good", claimUrl, body("day", date, email, "9876543210"), 1},
        {"twice", claimUrl, body("day", date, email, "9876543210"), 0},
    };
    for (const Case& c : cases) {
        auto [st, j] = Post(port(), c.url, c.body);
        // A refused claim is still answered with HTTP 200; only the result field tells success
        // from refusal, and no reason is given.
        EXPECT_EQ(st, 200) << c.what;
        EXPECT_EQ(j.value("result", -1), c.result) << c.what;
        EXPECT_FALSE(j.contains("reason")) << c.what;
    }
    // The winner's own device sees the claim's contact details; nobody else does.
    auto own = prizes("w1")["day"][0];
    // The spelling is the one the server sends, so the comparison has to keep it.
    EXPECT_EQ(own["status"], "clamed");
    EXPECT_EQ(own["emailid"], email);
    EXPECT_EQ(own["phonenumber"], "9876543210");
    EXPECT_EQ(own["amount"], "500");  // the server's prize, not the amount the client sent
    auto other = prizes("w2")["day"][0];
    EXPECT_EQ(other["status"], "clamed");
    EXPECT_EQ(other["emailid"], "");
    EXPECT_EQ(other["phonenumber"], "");
}

TEST(ContestDefinitionsTest, ContestRowsAndFixturesThatDoNotReadAreRefused) {
    struct Case {
        const char* what;
        json row;
        bool ok;
    };
    const json good = {{"name", "Cup"},
                       {"start", "2026-12-01 00:00:00"},
                       {"end", "2026-12-31 00:00:00"},
                       {"prizes", {{"day", {100, 50}}, {"month", {1000}}}}};
    // Copies the good row and replaces a single key, so each refused row differs from an accepted
    // one in just that value.
    auto with = [&](const char* key, json v) {
        json j = good;
        j[key] = std::move(v);
        return j;
    };
    const std::vector<Case> cases = {
        {"good", good, true},
        {"end before start", with("end", "2026-11-01 00:00:00"), false},
        {"date layout", with("start", "01/12/2026 00:00"), false},
        {"negative prize", with("prizes", {{"day", {100, -5}}}), false},
        {"zero prize", with("prizes", {{"week", {0}}}), false},
        {"prize not a number", with("prizes", {{"day", {"100"}}}), false},
        {"not an object", json::array(), false},
    };
    for (const Case& c : cases) {
        std::string error;
        auto row = cricket::server::ReadContestRow(c.row, &error);
        EXPECT_EQ(row.has_value(), c.ok) << c.what << ": " << error;
    }
    std::vector<std::string> errors;
    // Of the six entries only the first reads. The others have a date in another layout, an id
    // already used, a day that does not exist (31 February), an id that is not a number, and a
    // team playing itself, which makes the five errors expected below.
    auto fixtures = cricket::server::ReadContestFixtures(
        R"([{"Match ID":"1","Date":"14/06/2018 18:30","Home Team":"A","Away Team":"B"},
            {"Match ID":"2","Date":"2018-06-14 18:30","Home Team":"A","Away Team":"B"},
            {"Match ID":"1","Date":"15/06/2018 18:30","Home Team":"C","Away Team":"D"},
            {"Match ID":"3","Date":"31/02/2018 18:30","Home Team":"C","Away Team":"D"},
            {"Match ID":"x","Date":"15/06/2018 18:30","Home Team":"C","Away Team":"D"},
            {"Match ID":"4","Date":"15/06/2018 18:30","Home Team":"C","Away Team":"C"}])",
        &errors);
    // Stops the test on a wrong count, because the next line indexes the first element.
    ASSERT_EQ(fixtures.size(), 1u);
    EXPECT_EQ(fixtures[0].matchId, 1);
    EXPECT_EQ(errors.size(), 5u);
    // Valid JSON that is an object instead of a list gives no fixtures, and the error list can be
    // left out.
    EXPECT_TRUE(cricket::server::ReadContestFixtures("{}").empty());
}

}  // namespace
}  // namespace gametest
