#pragma once
// Contests on the game server: the contest list, the prediction fixtures file with votes and
// vote shares, the contest match search (another contest player, or a bot after a wait), the
// results the server accepts for the matches it made, daily, weekly and whole-contest
// leaderboards, the winners of every period that has ended and their prize claims.
//
// What the server keeps is in SQLite ("contests.db" in the data folder, prepared statements
// only); the searches and running matches live in memory on the I/O thread.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "server/game/Contents.h"

struct sqlite3;

namespace cricket::server {

class GameStore;
class PresenceStore;

// Prize kinds, in the order of the leaderboards and the prize lists.
enum class PrizeKind { Day = 0, Week = 1, Month = 2 };

struct ContestRow {
    int64_t id = 0;
    std::string name;
    int64_t start = 0, end = 0;  // UTC seconds; open while start <= now < end
    int64_t maxPlayers = 0;
    std::string url;
    // Amount per position (rank 1 first) of the daily, weekly and whole-contest prizes: the
    // number of entries is the number of winners of each period.
    std::array<std::vector<int64_t>, 3> prizes;
};

// One real fixture open for prediction, as the fixtures file lists it.
struct ContestFixture {
    int64_t matchId = 0;
    std::string round;
    int64_t date = 0;  // UTC seconds
    std::string home, away;
};

// The fixtures file: a JSON array of objects with "Match ID", "Round Number", "Date"
// ("dd/MM/yyyy HH:mm"), "Home Team" and "Away Team". Entries that do not read are left out
// (each named in `errors`).
std::vector<ContestFixture> ReadContestFixtures(const std::string& text,
                                                std::vector<std::string>* errors = nullptr);

// Reads a contest definition for seeding: {"name", "start", "end" ("yyyy-MM-dd HH:mm:ss"
// UTC), "maxPlayers", "url", "prizes": {"day": [..], "week": [..], "month": [..]}}. Prize
// tables must hold positive whole amounts.
std::optional<ContestRow> ReadContestRow(const nlohmann::json& j, std::string* error);

class ContestStore {
public:
    struct Standing {
        std::string userId;
        int64_t score = 0;
    };
    struct Claim {
        std::string status;  // "clamed" once claimed
        std::string email, phone;
        int64_t amount = 0;
    };

    ContestStore();
    ~ContestStore();
    ContestStore(const ContestStore&) = delete;
    ContestStore& operator=(const ContestStore&) = delete;

    bool Open(const std::string& dataDir, std::string* error);
    void Close();

    std::optional<int64_t> AddContest(const ContestRow& row);
    std::optional<ContestRow> Contest(int64_t id);
    // Contests that have not ended at `now`, the earliest start first.
    std::vector<ContestRow> Current(int64_t now);

    void Join(int64_t contest, const std::string& user);
    int64_t Participants(int64_t contest);

    // 1 stored, 2 the user voted on that fixture already, 0 not stored.
    int Vote(int64_t contest, const std::string& user, int64_t fixture, const std::string& team);
    // Votes per fixture and team name.
    std::map<int64_t, std::map<std::string, int64_t>> VoteCounts(int64_t contest);

    // A new contest match id (unique across restarts).
    std::optional<int64_t> NewMatch(int64_t contest, const std::string& a, const std::string& b);
    bool AddScore(int64_t contest, const std::string& user, int64_t match, bool won, int64_t score,
                  int64_t at);
    // Standings over scores made in [from, to): highest total first; equal totals by who
    // reached it first, then by user id.
    std::vector<Standing> Standings(int64_t contest, int64_t from, int64_t to);

    std::optional<Claim> ClaimOf(int64_t contest, const std::string& user, PrizeKind kind,
                                 const std::string& date);
    bool AddClaim(int64_t contest, const std::string& user, PrizeKind kind, const std::string& date,
                  int64_t amount, const std::string& email, const std::string& phone);

private:
    struct Statement;
    sqlite3* db_ = nullptr;
};

// The contest side of the websocket hub and the contest HTTP routes. Runs on the hub's thread.
class ContestHub {
public:
    struct Options {
        std::string key = "pvk";         // the key every contest match request carries
        double botWait = 10.0;           // seconds a search waits for a player before the bot
        double reportWait = 30.0;        // seconds a result waits for the opponent's report
        int64_t maxMatchScore = 1000;    // the most one contest match can score
        int leaderboardRows = 25;        // rows of each leaderboard besides the asker's own
        std::string fixturesFile;        // the prediction fixtures (none: no voting)
        std::function<int64_t()> clock;  // UTC seconds; the system clock when empty
    };
    // What the hub lends the contests.
    struct Host {
        std::function<void(const std::string& to, const std::string& from, const std::string& mType,
                           const std::string& content)>
            send;
        std::function<void(const std::string& user, const Pairs& p)> takeProfile;
        std::function<PresenceStore&()> presence;
        std::function<uint64_t()> random;
        std::function<void(double seconds, std::function<void()>)> after;
    };
    struct HttpAnswer {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
    };

    ContestHub(Options options, GameStore& accounts, Host host);
    ~ContestHub();

    bool Open(const std::string& dataDir, std::string* error);
    void Close();
    ContestStore& store() { return store_; }
    int64_t Now() const;

    // A route of the contest interface (the path after "/<game id>/"), else nothing.
    std::optional<HttpAnswer> HandleHttp(const std::string& route, bool isPost,
                                         const std::string& body, std::string* routeName);

    // A contest login: the id of the open contest it joins ("2&<id>" names one; a contest
    // reconnection names none and takes the open one), or nothing when none is open.
    std::optional<int64_t> AdmitLogin(const std::string& user, const std::string& contestText);
    void OnMessage(const std::string& user, int64_t contest, const Pairs& p);
    void OnMatchEnd(const std::string& user, const Pairs& p);
    // The user quit its match, or left it for good.
    void OnQuit(const std::string& user);
    void OnGone(const std::string& user);

    // Leaderboards and prizes as the HTTP answers give them (tests read them directly).
    nlohmann::ordered_json Leaderboards(int64_t contest, const std::string& user);
    nlohmann::ordered_json Prizes(const ContestRow& contest, const std::string& askerDevice);

private:
    struct Match;
    struct Winner {
        std::string userId;
        int rank = 0;
        int64_t amount = 0;
    };
    struct Period {
        PrizeKind kind;
        int64_t from, to;
        std::string date;  // the period's last day, "yyyy-MM-dd"
    };

    void Search(const std::string& user, int64_t contest, const Pairs& p);
    void StartBotMatch(const std::string& user, int64_t contest, uint64_t search);
    void StartPlayerMatch(const std::string& a, const std::string& b, int64_t contest);
    void VoteFor(const std::string& user, int64_t contest, const Pairs& p);
    void SendVoteShares(const std::string& user, int64_t contest);
    void Settle(uint64_t matchId);
    void Record(Match& m, int side, bool won, int64_t score);
    std::vector<Period> EndedPeriods(const ContestRow& c, int64_t now) const;
    std::vector<Winner> Winners(const ContestRow& c, const Period& p);

    Options options_;
    GameStore& accounts_;
    Host host_;
    ContestStore store_;
    std::vector<ContestFixture> fixtures_;
    std::string fixturesText_;
    // Searching users: contest and search number (a newer search replaces an older one).
    std::map<std::string, std::pair<int64_t, uint64_t>> searching_;
    uint64_t searchCounter_ = 0;
    std::map<uint64_t, std::unique_ptr<Match>> matches_;
    std::map<std::string, uint64_t> matchOf_;
};

}  // namespace cricket::server
