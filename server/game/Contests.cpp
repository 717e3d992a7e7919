/*
 * Runs timed contests: it stores them in SQLite, pairs logged-in players or gives them a bot,
 * takes both sides' results, and serves leaderboards and prizes over HTTP. ContestHub holds the
 * live state (searches, running matches, fixtures) in memory, while ContestStore keeps contests,
 * votes, scores and claims. A search becomes a match, its reports meet in Settle, and Record
 * writes one score row per side. Leaderboards and prizes are not stored but computed from those
 * rows with Standings over a time window. Open must succeed before the hub is used.
 */
#include "server/game/Contests.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>

#include "engine/log/Debug.h"
#include "server/game/GameStore.h"
#include "server/game/Presence.h"
#include "server/game/SqlStatement.h"

namespace cricket::server {

using json = nlohmann::json;
using ojson = nlohmann::ordered_json;

namespace {

constexpr int64_t kDay = 86400;
constexpr const char* kFixturesRoute = "2018.1.2f1/Contest/WorldCupFixturesPrediction.json";
// Indexed by PrizeKind cast to int, like ContestRow::prizes and kClaimTypes, so the three orders
// must stay the same.
constexpr const char* kKindKeys[] = {"day", "week", "month"};
// The words a claim body uses for the same kinds; index 2 is "mega" here but "month" in the stored
// and sent JSON.
constexpr const char* kClaimTypes[] = {"day", "week", "mega"};

// Reads exactly n digits from position at, with no sign or blank allowed. The size test sits
// inside the loop, so a short text gives false; v then holds only a partial number.
bool Digits(const std::string& t, size_t at, size_t n, int& v) {
    v = 0;
    for (size_t i = at; i < at + n; ++i) {
        if (i >= t.size() || t[i] < '0' || t[i] > '9') return false;
        v = v * 10 + (t[i] - '0');
    }
    return true;
}

std::optional<int64_t> DaysFrom(int y, int m, int d) {
    using namespace std::chrono;
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(m)},
                             day{static_cast<unsigned>(d)}};
    // ok() refuses dates that do not exist, such as 30 February, which the digit checks let
    // through.
    if (!ymd.ok()) return std::nullopt;
    return sys_days{ymd}.time_since_epoch().count();
}

// "yyyy-MM-dd" and "yyyy-MM-dd HH:mm:ss" (UTC).
std::optional<int64_t> ParseIsoDate(const std::string& t) {
    int y, m, d;
    if (t.size() != 10 || t[4] != '-' || t[7] != '-' || !Digits(t, 0, 4, y) ||
        !Digits(t, 5, 2, m) || !Digits(t, 8, 2, d))
        return std::nullopt;
    auto days = DaysFrom(y, m, d);
    if (!days) return std::nullopt;
    return *days * kDay;
}

// Adds the time of day to the date's midnight: "1970-01-02 01:00:05" gives 86400 + 3600 + 5 =
// 90005. A leap second (":60") is refused.
std::optional<int64_t> ParseIsoTime(const std::string& t) {
    int h, mi, s;
    if (t.size() != 19 || t[10] != ' ' || t[13] != ':' || t[16] != ':') return std::nullopt;
    auto day = ParseIsoDate(t.substr(0, 10));
    // The order matters: h, mi and s are compared only after Digits has filled them.
    if (!day || !Digits(t, 11, 2, h) || !Digits(t, 14, 2, mi) || !Digits(t, 17, 2, s) || h > 23 ||
        mi > 59 || s > 59)
        return std::nullopt;
    return *day + h * 3600 + mi * 60 + s;
}

// "dd/MM/yyyy HH:mm" (UTC).
std::optional<int64_t> ParseFixtureDate(const std::string& t) {
    int d, m, y, h, mi;
    if (t.size() != 16 || t[2] != '/' || t[5] != '/' || t[10] != ' ' || t[13] != ':' ||
        !Digits(t, 0, 2, d) || !Digits(t, 3, 2, m) || !Digits(t, 6, 4, y) || !Digits(t, 11, 2, h) ||
        !Digits(t, 14, 2, mi) || h > 23 || mi > 59)
        return std::nullopt;
    auto days = DaysFrom(y, m, d);
    if (!days) return std::nullopt;
    return *days * kDay + h * 3600 + mi * 60;
}

std::string DayText(int64_t t) {
    using namespace std::chrono;
    // floor rather than a plain cast, so a time before 1970 falls on its own day and not on the
    // next one.
    const year_month_day ymd{floor<days>(sys_seconds{seconds{t}})};
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", int(ymd.year()), unsigned(ymd.month()),
                  unsigned(ymd.day()));
    return buf;
}

// The client's contest time layout: "yyyy-MM-dd HH:mm:ss.f".
std::string ContestTimeText(int64_t t) {
    const int64_t day = t - ((t % kDay) + kDay) % kDay;
    const int64_t s = t - day;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s %02d:%02d:%02d.0", DayText(t).c_str(), int(s / 3600),
                  int(s / 60 % 60), int(s % 60));
    return buf;
}

// C++ "%" keeps the sign of t, so the remainder is shifted into 0..86399. For t = -1 it is 86399
// and the day starts at -86400.
int64_t DayStart(int64_t t) { return t - ((t % kDay) + kDay) % kDay; }
// Weeks start on Monday (1970-01-01 was a Thursday).
int64_t WeekStart(int64_t t) {
    const int64_t day = DayStart(t) / kDay;
    // Adding 3 makes Monday the zero of the remainder. Day 0, a Thursday, gives 3 and so the week
    // starting on day -3; day 4, a Monday, gives 0 and stays.
    return (day - ((day + 3) % 7 + 7) % 7) * kDay;
}

// Reads a string or a whole number as text, so ids may be written either way in the JSON. A
// missing key and any other type both give an empty string, which callers treat as absent.
std::string Text(const json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<int64_t>());
    return {};
}

// Percent-decoding of a received value (the client encodes "%", ",", "=" and a few others);
// a "%" not followed by two hex digits stays.
std::string Decode(const std::string& s) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size() && hex(s[i + 1]) >= 0 && hex(s[i + 2]) >= 0) {
            out += static_cast<char>(hex(s[i + 1]) * 16 + hex(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Gathers 6 bits per character and emits a byte whenever 8 are there; bits is the count held minus
// 8. "TWE=" gives "M" after the second character and "a" after the third. Characters outside the
// alphabet, line breaks included, make the whole text fail.
std::optional<std::string> Base64Decode(const std::string& in) {
    static const std::string kAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    int val = 0, bits = -8;
    size_t i = 0;
    for (; i < in.size() && in[i] != '='; ++i) {
        size_t c = kAlphabet.find(in[i]);
        if (c == std::string::npos) return std::nullopt;
        // Older bits run off the top of val, which does no harm: a byte is taken from the lowest
        // 12 bits at most.
        val = (val << 6) + static_cast<int>(c);
        bits += 6;
        if (bits >= 0) {
            out += static_cast<char>((val >> bits) & 0xFF);
            bits -= 8;
        }
    }
    // After the first "=" nothing but more "=" may follow; their number is not checked.
    for (; i < in.size(); ++i)
        if (in[i] != '=') return std::nullopt;
    return out;
}

// Keeps empty parts, so n separators give n + 1 parts and an empty text gives one empty part.
// Checks on the number of parts rely on this.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t at = s.find(sep, start);
        out.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Reading definitions

std::vector<ContestFixture> ReadContestFixtures(const std::string& text,
                                                std::vector<std::string>* errors) {
    std::vector<ContestFixture> out;
    // With exceptions off, broken JSON comes back as a discarded value, which is not an array and
    // ends in the error below.
    json j = json::parse(text, nullptr, false);
    if (!j.is_array()) {
        if (errors) errors->push_back("the fixtures file is not a JSON list");
        return out;
    }
    // Match ids already taken; of two fixtures with the same id the first one in the list stays.
    std::set<int64_t> seen;
    for (const json& f : j) {
        if (!f.is_object()) {
            if (errors) errors->push_back("a fixture is not an object");
            continue;
        }
        ContestFixture fx;
        auto id = StrictInt(Text(f, "Match ID"));
        auto date = ParseFixtureDate(Text(f, "Date"));
        fx.round = Text(f, "Round Number");
        fx.home = Text(f, "Home Team");
        fx.away = Text(f, "Away Team");
        // The insert into seen comes last, so a fixture refused for another reason does not use up
        // its id and a later correct entry with that id is still taken.
        if (!id || !date || fx.home.empty() || fx.away.empty() || fx.home == fx.away ||
            !seen.insert(*id).second) {
            if (errors) errors->push_back("fixture \"" + Text(f, "Match ID") + "\" left out");
            continue;
        }
        fx.matchId = *id;
        fx.date = *date;
        out.push_back(std::move(fx));
    }
    return out;
}

// Checks a contest definition and stops at the first problem, whose text goes to error when that
// is given. The row's id is not read here; ids come from the database in AddContest.
std::optional<ContestRow> ReadContestRow(const json& j, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<ContestRow> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (!j.is_object()) return fail("a contest is not a JSON object");
    ContestRow row;
    row.name = Text(j, "name");
    row.url = Text(j, "url");
    auto start = ParseIsoTime(Text(j, "start"));
    auto end = ParseIsoTime(Text(j, "end"));
    // An end after the start is relied on later: Leaderboards clamps the time to start..end - 1,
    // which needs a range that is not empty.
    if (!start || !end || *end <= *start)
        return fail("start and end must be yyyy-MM-dd HH:mm:ss, the end after the start");
    row.start = *start;
    row.end = *end;
    // A missing or unreadable limit becomes 0 and does not make the contest fail.
    row.maxPlayers = StrictInt(Text(j, "maxPlayers")).value_or(0);
    if (auto p = j.find("prizes"); p != j.end()) {
        if (!p->is_object()) return fail("\"prizes\" is not an object");
        // The place in a list is the rank: with "day": [500, 200] the day's first gets 500 and the
        // second 200. A kind left out has no prizes.
        for (int k = 0; k < 3; ++k) {
            auto list = p->find(kKindKeys[k]);
            if (list == p->end()) continue;
            if (!list->is_array()) return fail(std::string("prizes.") + kKindKeys[k]);
            for (const json& a : *list) {
                if (!a.is_number_integer() || a.get<int64_t>() <= 0)
                    return fail(std::string("prizes.") + kKindKeys[k] +
                                " must hold positive whole amounts");
                row.prizes[k].push_back(a.get<int64_t>());
            }
        }
    }
    return row;
}

// ---------------------------------------------------------------------------------------------
// Store

struct ContestStore::Statement : SqlStatement {
    Statement(sqlite3* d, const char* sql) : SqlStatement(d, sql, "Contest store") {}
};

ContestStore::ContestStore() = default;
ContestStore::~ContestStore() { Close(); }

// Closes any database opened before, then creates the tables that do not exist yet, so it can run
// on a new or a filled directory. On failure the store is left closed.
bool ContestStore::Open(const std::string& dataDir, std::string* error) {
    Close();
    db_ = OpenSqlFile(dataDir, "contests.db", error);
    if (!db_) return false;
    // The primary keys carry the once-only rules: one vote per user and fixture, one score per
    // match and user, one claim per user, kind and day. The INSERT OR IGNORE statements below
    // depend on them.
    const char* schema =
        "PRAGMA journal_mode=WAL;"
        "CREATE TABLE IF NOT EXISTS contests(id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT,"
        " start INTEGER, end INTEGER, max_players INTEGER, url TEXT, prizes TEXT);"
        "CREATE TABLE IF NOT EXISTS participants(contest INTEGER, user TEXT,"
        " PRIMARY KEY(contest, user));"
        "CREATE TABLE IF NOT EXISTS votes(contest INTEGER, user TEXT, fixture INTEGER, team TEXT,"
        " PRIMARY KEY(contest, user, fixture));"
        "CREATE TABLE IF NOT EXISTS matches(id INTEGER PRIMARY KEY AUTOINCREMENT,"
        " contest INTEGER, a TEXT, b TEXT);"
        "CREATE TABLE IF NOT EXISTS scores(contest INTEGER, user TEXT, match INTEGER,"
        " won INTEGER, score INTEGER, at INTEGER, PRIMARY KEY(match, user));"
        "CREATE INDEX IF NOT EXISTS scores_by_time ON scores(contest, at);"
        "CREATE TABLE IF NOT EXISTS claims(contest INTEGER, user TEXT, kind INTEGER, day TEXT,"
        " amount INTEGER, email TEXT, phone TEXT, at INTEGER,"
        " PRIMARY KEY(contest, user, kind, day));";
    if (!ExecSql(db_, schema, error)) {
        Close();
        return false;
    }
    return true;
}

void ContestStore::Close() {
    if (db_) sqlite3_close_v2(db_);
    // A cleared pointer lets Close run again, as it does from Open and from the destructor.
    db_ = nullptr;
}

std::optional<int64_t> ContestStore::AddContest(const ContestRow& row) {
    json prizes = json::object();
    // The three lists go into one JSON text column under their kind names, which RowOf reads back.
    for (int k = 0; k < 3; ++k) prizes[kKindKeys[k]] = row.prizes[k];
    Statement st(db_,
                 "INSERT INTO contests(name, start, end, max_players, url, prizes)"
                 " VALUES(?,?,?,?,?,?)");
    st.Bind(1, row.name).Bind(2, row.start).Bind(3, row.end).Bind(4, row.maxPlayers);
    st.Bind(5, row.url).Bind(6, prizes.dump());
    if (st.Step() != SQLITE_DONE) return std::nullopt;
    return sqlite3_last_insert_rowid(db_);
}

namespace {
// Reads columns by position, so the SELECT lists in Contest and Current must both keep this order.
ContestRow RowOf(SqlStatement& s) {
    ContestRow r;
    r.id = s.Int(0);
    r.name = s.Text(1);
    r.start = s.Int(2);
    r.end = s.Int(3);
    r.maxPlayers = s.Int(4);
    r.url = s.Text(5);
    // A prizes text that does not parse leaves the lists empty, and the rest of the contest stays
    // usable.
    json prizes = json::parse(s.Text(6), nullptr, false);
    for (int k = 0; k < 3; ++k)
        if (prizes.is_object() && prizes.contains(kKindKeys[k]) && prizes[kKindKeys[k]].is_array())
            for (const json& a : prizes[kKindKeys[k]])
                if (a.is_number_integer()) r.prizes[k].push_back(a.get<int64_t>());
    return r;
}
}  // namespace

std::optional<ContestRow> ContestStore::Contest(int64_t id) {
    Statement st(db_,
                 "SELECT id, name, start, end, max_players, url, prizes FROM contests WHERE id=?");
    st.Bind(1, id);
    if (st.Step() != SQLITE_ROW) return std::nullopt;
    return RowOf(st);
}

// Contests that have not ended, including those still to start; callers that want running ones
// must test start themselves, as AdmitLogin does. The order by start, then id, decides which
// contest a login without a choice gets.
std::vector<ContestRow> ContestStore::Current(int64_t now) {
    Statement st(db_,
                 "SELECT id, name, start, end, max_players, url, prizes FROM contests WHERE end>?"
                 " ORDER BY start, id");
    st.Bind(1, now);
    std::vector<ContestRow> out;
    while (st.Step() == SQLITE_ROW) out.push_back(RowOf(st));
    return out;
}

void ContestStore::Join(int64_t contest, const std::string& user) {
    // A player who logs in again stays one participant, since the existing row makes the insert do
    // nothing.
    Statement st(db_, "INSERT OR IGNORE INTO participants(contest, user) VALUES(?,?)");
    st.Bind(1, contest).Bind(2, user).Step();
}

int64_t ContestStore::Participants(int64_t contest) {
    Statement st(db_, "SELECT COUNT(*) FROM participants WHERE contest=?");
    st.Bind(1, contest);
    return st.Step() == SQLITE_ROW ? st.Int(0) : 0;
}

// Returns 1 for a new vote, 2 when this user already voted on the fixture, and 0 when the database
// fails. VoteFor sends the number on as the status. The first vote stands; a later one does not
// replace it.
int ContestStore::Vote(int64_t contest, const std::string& user, int64_t fixture,
                       const std::string& team) {
    Statement st(db_, "INSERT OR IGNORE INTO votes(contest, user, fixture, team) VALUES(?,?,?,?)");
    st.Bind(1, contest).Bind(2, user).Bind(3, fixture).Bind(4, team);
    if (st.Step() != SQLITE_DONE) return 0;
    // An ignored insert also ends in SQLITE_DONE, so the count of changed rows is what tells a new
    // vote from a repeated one.
    return sqlite3_changes(db_) == 1 ? 1 : 2;
}

// Counts per fixture and team name. Teams without votes have no entry, so a reader must take
// absence as 0.
std::map<int64_t, std::map<std::string, int64_t>> ContestStore::VoteCounts(int64_t contest) {
    Statement st(
        db_, "SELECT fixture, team, COUNT(*) FROM votes WHERE contest=? GROUP BY fixture, team");
    st.Bind(1, contest);
    std::map<int64_t, std::map<std::string, int64_t>> out;
    while (st.Step() == SQLITE_ROW) out[st.Int(0)][st.Text(1)] = st.Int(2);
    return out;
}

std::optional<int64_t> ContestStore::NewMatch(int64_t contest, const std::string& a,
                                              const std::string& b) {
    // The row id becomes the match id that both clients must send back with their result. For a
    // match against the bot, b is empty.
    Statement st(db_, "INSERT INTO matches(contest, a, b) VALUES(?,?,?)");
    st.Bind(1, contest).Bind(2, a).Bind(3, b);
    if (st.Step() != SQLITE_DONE) return std::nullopt;
    return sqlite3_last_insert_rowid(db_);
}

// True only when a row was added; a second score for the same match and user is ignored and gives
// false.
bool ContestStore::AddScore(int64_t contest, const std::string& user, int64_t match, bool won,
                            int64_t score, int64_t at) {
    Statement st(db_,
                 "INSERT OR IGNORE INTO scores(contest, user, match, won, score, at)"
                 " VALUES(?,?,?,?,?,?)");
    st.Bind(1, contest).Bind(2, user).Bind(3, match).Bind(4, int64_t(won ? 1 : 0));
    st.Bind(5, score).Bind(6, at);
    return st.Step() == SQLITE_DONE && sqlite3_changes(db_) == 1;
}

std::vector<ContestStore::Standing> ContestStore::Standings(int64_t contest, int64_t from,
                                                            int64_t to) {
    // The window takes from and leaves out to, so neighbouring days do not share a score. On equal
    // totals the player who reached theirs earlier leads: 80 points completed at 150 stand before
    // 50 + 30 completed at 200. The user id settles what is still equal.
    Statement st(db_,
                 "SELECT user, SUM(score) AS total, MAX(at) AS last FROM scores"
                 " WHERE contest=? AND at>=? AND at<? GROUP BY user"
                 " ORDER BY total DESC, last ASC, user ASC");
    st.Bind(1, contest).Bind(2, from).Bind(3, to);
    std::vector<Standing> out;
    while (st.Step() == SQLITE_ROW) out.push_back({st.Text(0), st.Int(1)});
    return out;
}

std::optional<ContestStore::Claim> ContestStore::ClaimOf(int64_t contest, const std::string& user,
                                                         PrizeKind kind, const std::string& date) {
    // The key is the same contest, user, kind and date text that AddClaim writes, so the date must
    // be spelled as EndedPeriods spells it.
    Statement st(db_,
                 "SELECT email, phone, amount FROM claims WHERE contest=? AND user=? AND kind=?"
                 " AND day=?");
    st.Bind(1, contest).Bind(2, user).Bind(3, int64_t(kind)).Bind(4, date);
    if (st.Step() != SQLITE_ROW) return std::nullopt;
    return Claim{"clamed", st.Text(0), st.Text(1), st.Int(2)};
}

// False means the claim was not stored, either because the prize is already claimed or because the
// database failed. The first claim's contact details stay.
bool ContestStore::AddClaim(int64_t contest, const std::string& user, PrizeKind kind,
                            const std::string& date, int64_t amount, const std::string& email,
                            const std::string& phone) {
    Statement st(db_,
                 "INSERT OR IGNORE INTO claims(contest, user, kind, day, amount, email, phone, at)"
                 " VALUES(?,?,?,?,?,?,?,strftime('%s','now'))");
    st.Bind(1, contest).Bind(2, user).Bind(3, int64_t(kind)).Bind(4, date).Bind(5, amount);
    st.Bind(6, email).Bind(7, phone);
    return st.Step() == SQLITE_DONE && sqlite3_changes(db_) == 1;
}

// ---------------------------------------------------------------------------------------------
// Hub

// A contest match the server made: its sides' reports and how each was settled.
struct ContestHub::Match {
    // Equal to the row id in the matches table, and the key of this match in matches_.
    uint64_t id = 0;
    int64_t contest = 0;
    std::array<std::string, 2> side;  // side[1] is empty against the bot
    struct Report {
        // reported means a result arrived, quit that the player left, and settled that Record has
        // handled this side. A side can have both reported and quit set.
        bool reported = false;
        bool won = false;
        int64_t score = 0;
        bool quit = false;
        bool settled = false;
    };
    // Same index as side; against the bot only entry 0 is used.
    std::array<Report, 2> report;
    // Set when the wait for the other side's report begins, so one timer is started per match.
    // Settle drops the match when this is set, even with a side still open.
    bool timerSet = false;
    bool Bot() const { return side[1].empty(); }
    // Any name other than side[0] counts as side 1, so the caller must know the user belongs to
    // the match; the callers get here through matchOf_.
    int SideOf(const std::string& user) const { return user == side[0] ? 0 : 1; }
};

ContestHub::ContestHub(Options options, GameStore& accounts, Host host)
    : options_(std::move(options)), accounts_(accounts), host_(std::move(host)) {}

ContestHub::~ContestHub() = default;

int64_t ContestHub::Now() const {
    // A clock given in the options replaces the system time everywhere in the hub, which moves
    // contest starts, vote deadlines and prize periods together.
    if (options_.clock) return options_.clock();
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

bool ContestHub::Open(const std::string& dataDir, std::string* error) {
    if (!store_.Open(dataDir, error)) return false;
    // Emptied first, so opening again does not append a second copy of the file.
    fixtures_.clear();
    fixturesText_.clear();
    if (!options_.fixturesFile.empty()) {
        FILE* f = std::fopen(options_.fixturesFile.c_str(), "rb");
        if (!f) {
            if (error) *error = "cannot read the fixtures file " + options_.fixturesFile;
            // The store is already open at this point and is closed again, so a failed Open leaves
            // nothing half started.
            store_.Close();
            return false;
        }
        char buf[8192];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) fixturesText_.append(buf, n);
        std::fclose(f);
        std::vector<std::string> errors;
        // Faulty fixtures are logged and left out but do not stop the opening. The raw text is
        // kept beside the list, because the fixtures route sends the file as it was read.
        fixtures_ = ReadContestFixtures(fixturesText_, &errors);
        for (const auto& e : errors) engine::Debug::LogWarning("Contest fixtures: " + e);
        engine::Debug::Log("Contest fixtures: " + std::to_string(fixtures_.size()) + " read");
    }
    return true;
}

void ContestHub::Close() {
    // Running matches are dropped without a score. Timers look up a match id or a search again
    // when they fire, so with these maps empty they find nothing to do.
    matches_.clear();
    matchOf_.clear();
    searching_.clear();
    store_.Close();
}

// ---- Logins and messages -------------------------------------------------------------------

std::optional<int64_t> ContestHub::AdmitLogin(const std::string& user,
                                              const std::string& contestText) {
    // Joins the login to a running contest. An empty text takes the first one in Current's order;
    // "2&7" takes contest 7 and no other. Nothing comes back when the text is malformed or the
    // contest is not running.
    const int64_t now = Now();
    std::optional<int64_t> asked;
    if (!contestText.empty()) {
        // "2&<id>"
        if (contestText.rfind("2&", 0) != 0) return std::nullopt;
        asked = StrictInt(contestText.substr(2));
        if (!asked) return std::nullopt;
    }
    for (const ContestRow& c : store_.Current(now)) {
        // Current also lists contests yet to start.
        if (c.start > now) continue;
        if (asked && *asked != c.id) continue;
        store_.Join(c.id, user);
        return c.id;
    }
    return std::nullopt;
}

void ContestHub::OnMessage(const std::string& user, int64_t contest, const Pairs& p) {
    // A negative contest marks a connection that did not log in to one; its messages are logged
    // and dropped.
    if (contest < 0) {
        engine::Debug::LogWarning("Game server: contest message from " + user +
                                  " outside a contest login");
        return;
    }
    // Types other than these three get no answer.
    const std::string type = PairValue(p, "contestType");
    if (type == "2") return Search(user, contest, p);
    if (type == "3") return VoteFor(user, contest, p);
    if (type == "4") return SendVoteShares(user, contest);
}

void ContestHub::VoteFor(const std::string& user, int64_t contest, const Pairs& p) {
    auto answer = [&](int status) {
        host_.send(user, user, "prediction", "status=" + std::to_string(status));
    };
    // An unreadable id makes the search below match no fixture, so it ends in status 0 like an
    // unknown one.
    auto id = StrictInt(PairValue(p, "realMatchId"));
    // The name must be decoded before the comparison, since the client sends it percent-encoded
    // and the fixtures hold plain text.
    const std::string team = Decode(PairValue(p, "prediction"));
    auto fx = std::find_if(fixtures_.begin(), fixtures_.end(),
                           [&](const ContestFixture& f) { return id && f.matchId == *id; });
    // Only a fixture of the file, for one of its two teams, before it starts.
    if (fx == fixtures_.end() || (team != fx->home && team != fx->away) || Now() >= fx->date)
        return answer(0);
    answer(store_.Vote(contest, user, fx->matchId, team));
}

void ContestHub::SendVoteShares(const std::string& user, int64_t contest) {
    auto counts = store_.VoteCounts(contest);
    std::string content = "[";
    bool first = true;
    for (const ContestFixture& f : fixtures_) {
        // operator[] creates empty entries in this local copy, so a fixture or team without votes
        // is sent with a count of 0. Every fixture appears, in file order.
        auto& c = counts[f.matchId];
        if (!first) content += ";, ";
        first = false;
        content += "{realMatchId=" + std::to_string(f.matchId) +
                   ",teamA=" + CleanValue(f.home, 64) + ",teamB=" + CleanValue(f.away, 64) +
                   ",teamACount=" + std::to_string(c[f.home]) +
                   ",teamBCount=" + std::to_string(c[f.away]) + "}";
    }
    host_.send(user, user, "contest", content + "]");
}

// ---- Contest match search ------------------------------------------------------------------

void ContestHub::Search(const std::string& user, int64_t contest, const Pairs& p) {
    if (PairValue(p, "key") != options_.key) {
        engine::Debug::LogWarning("Game server: contest match request of " + user +
                                  " with a wrong key");
        return;
    }
    // A repeated request during a match is dropped without an answer, so one user cannot be in two
    // contest matches.
    if (matchOf_.count(user)) return;  // a contest match of theirs is still running
    if (auto m = host_.presence().MatchOf(user); m && m->state == MatchRecord::State::Playing)
        return;
    // Done before the pairing, because the match answers are built from the players' presence
    // records.
    host_.takeProfile(user, p);
    host_.presence().LeaveRooms(user);
    for (auto it = searching_.begin(); it != searching_.end(); ++it) {
        // The user's own older search is passed over, and players are paired only within the same
        // contest.
        if (it->first == user || it->second.first != contest) continue;
        // Copied before the erase, which destroys the map entry that holds the name.
        const std::string partner = it->first;
        searching_.erase(it);
        // Takes out an older search of this user too; otherwise its timer would still find it and
        // start a bot match beside this one.
        searching_.erase(user);
        return StartPlayerMatch(partner, user, contest);
    }
    // Each search has its own number. If a user searches as 4 and again as 5, the timer of 4 finds
    // 5 in the entry and stops, so the bot comes only after the full wait of the latest search.
    const uint64_t search = ++searchCounter_;
    searching_[user] = {contest, search};
    host_.after(options_.botWait, [this, user, contest, search] {
        auto it = searching_.find(user);
        if (it == searching_.end() || it->second.second != search) return;
        // Removed before the match starts, so nobody can be paired with this user any more.
        searching_.erase(it);
        StartBotMatch(user, contest, search);
    });
}

void ContestHub::StartPlayerMatch(const std::string& a, const std::string& b, int64_t contest) {
    auto ua = host_.presence().User(a), ub = host_.presence().User(b);
    auto id = store_.NewMatch(contest, a, b);
    if (!ua || !ub || !id) return;
    host_.presence().CreateMatch(a, b, 0);
    auto m = std::make_unique<Match>();
    m->id = static_cast<uint64_t>(*id);
    m->contest = contest;
    m->side = {a, b};
    // Both names lead to the one match; the id has to be read before m is moved into the map
    // below.
    matchOf_[a] = m->id;
    matchOf_[b] = m->id;
    matches_[m->id] = std::move(m);
    // One random bit for both: a gets toss and b gets 1 - toss, so the two clients cannot both
    // believe they won it.
    const int toss = static_cast<int>(host_.random() & 1);
    // Describes the other player to the receiver, which is why a is sent ub's data and b is sent
    // ua's.
    auto answer = [&](const OnlineUser& other, int t) {
        std::string c = "level=" + std::to_string(other.xp) + ",name=" + other.name +
                        ",url=" + (other.url.empty() ? "http://" : other.url) +
                        ",toss=" + std::to_string(t) + ",bot=0,teamName=" + other.teamName;
        // The key is left out altogether when no squad is known.
        if (!other.squad.empty()) c += ",players=" + other.squad;
        return c + ",matchId=" + std::to_string(*id);
    };
    engine::Debug::Log("Game server: contest match " + std::to_string(*id) + " of " + a + " and " +
                       b);
    host_.send(a, b, "gameresponse", answer(*ub, toss));
    host_.send(b, a, "gameresponse", answer(*ua, 1 - toss));
}

void ContestHub::StartBotMatch(const std::string& user, int64_t contest, uint64_t) {
    auto me = host_.presence().User(user);
    if (!me) return;  // gone meanwhile
    auto id = store_.NewMatch(contest, user, "");
    if (!id) return;
    host_.presence().CreateMatch(user, "", 0);
    auto m = std::make_unique<Match>();
    m->id = static_cast<uint64_t>(*id);
    m->contest = contest;
    // The empty second side is what Bot() tests. The made-up bot name and id below go to the
    // client only and are not stored.
    m->side = {user, ""};
    matchOf_[user] = m->id;
    matches_[m->id] = std::move(m);
    static const char* kBotNames[] = {"Arjun Pellacott", "Neil Varadkar", "Omar Fennick",
                                      "Lewis Chandran",  "Pieter Ohlsen", "Ravi Hambleton"};
    const std::string name = kBotNames[host_.random() % (sizeof kBotNames / sizeof kBotNames[0])];
    char botId[16];
    // "BOT" and seven digits need 11 bytes with the ending zero; the modulo keeps the number
    // within seven digits.
    std::snprintf(botId, sizeof botId, "BOT%07u", static_cast<unsigned>(host_.random() % 10000000));
    engine::Debug::Log("Game server: contest match " + std::to_string(*id) + " of " + user +
                       " against the bot");
    host_.send(user, botId, "gameresponse",
               "level=" + std::to_string(me->xp) + ",name=" + name + ",url=http://,toss=" +
                   std::to_string(host_.random() & 1) + ",bot=1,matchId=" + std::to_string(*id));
}

// ---- Results -------------------------------------------------------------------------------

void ContestHub::OnMatchEnd(const std::string& user, const Pairs& p) {
    // Takes one side's result. It is checked against the running match, kept in that side's
    // report, and settled at once when the other side has nothing more to add; otherwise a timer
    // bounds the wait.
    auto own = matchOf_.find(user);
    if (own == matchOf_.end()) return;  // not a contest match: the room match end applies
    Match& m = *matches_[own->second];
    const int side = m.SideOf(user);
    auto& r = m.report[side];
    auto id = StrictInt(PairValue(p, "matchId"));
    auto result = StrictInt(PairValue(p, "result"));
    // The result must name the match the user is in now, so a late message from an earlier match
    // cannot count for this one. result is 1 for a win and 0 otherwise.
    if (!id || static_cast<uint64_t>(*id) != m.id || !result || (*result != 0 && *result != 1)) {
        engine::Debug::LogWarning("Game server: contest match end of " + user +
                                  " does not name their match " + std::to_string(m.id));
        return;
    }
    // The first report of a side stands; repeats are ignored.
    if (r.reported || r.settled) return;
    // The score travels in the device library's score token, "gameId|matchId|score" in
    // base64: an encoding, not a protection. What protects the board is that the server only
    // takes a result for a match it made, once per side, within the score a match can make,
    // and a win only when the opponent does not claim it too.
    int64_t score = 0;
    auto token = Base64Decode(PairValue(p, "key"));
    auto parts = token ? Split(*token, '|') : std::vector<std::string>{};
    auto tokenScore = parts.size() == 3 ? StrictInt(parts[2]) : std::nullopt;
    // An unreadable second part compares unequal to the id as well. A token that fails still
    // leaves the report valid, with its win or loss, but with a score of 0.
    if (parts.size() != 3 || StrictInt(parts[1]) != *id || !tokenScore) {
        engine::Debug::LogWarning("Game server: contest match " + std::to_string(m.id) + " of " +
                                  user + ": the score does not read; counted as 0");
    } else {
        // A negative score becomes 0 and one above maxMatchScore becomes that maximum; the log
        // keeps the number sent.
        score = std::clamp<int64_t>(*tokenScore, 0, options_.maxMatchScore);
        if (score != *tokenScore)
            engine::Debug::LogWarning("Game server: contest match " + std::to_string(m.id) +
                                      " of " + user + ": score " + std::to_string(*tokenScore) +
                                      " out of range, counted as " + std::to_string(score));
    }
    r.reported = true;
    r.won = *result == 1;
    r.score = score;
    // Against the bot there is nobody to wait for, and an opponent who reported or quit has
    // already given their part. Settle may destroy m, so the method returns right after it.
    if (m.Bot() || m.report[1 - side].reported || m.report[1 - side].quit) return Settle(m.id);
    if (!m.timerSet) {
        m.timerSet = true;
        // The timer keeps the id rather than a reference, because the match may be settled and
        // erased before it fires.
        const uint64_t mid = m.id;
        host_.after(options_.reportWait, [this, mid] {
            if (matches_.count(mid)) Settle(mid);
        });
    }
}

// Writes the final outcome of one side. The settled flag makes a second call do nothing, so Settle
// can run several times over the same match.
void ContestHub::Record(Match& m, int side, bool won, int64_t score) {
    auto& r = m.report[side];
    if (r.settled) return;
    r.settled = true;
    auto c = store_.Contest(m.contest);
    int64_t at = Now();
    // A match made inside the contest counts in it even when it ends after the close.
    if (c && at >= c->end) at = c->end - 1;
    store_.AddScore(m.contest, m.side[side], static_cast<int64_t>(m.id), won, score, at);
    engine::Debug::Log("Game server: contest match " + std::to_string(m.id) + ": " + m.side[side] +
                       (won ? " won" : " did not win") + ", score " + std::to_string(score));
}

// Records each side whose outcome is known and removes the match once both are done or the wait
// has begun. It runs after a report, after a quit and from the timer, so a match already gone is
// normal and returns early.
void ContestHub::Settle(uint64_t matchId) {
    auto it = matches_.find(matchId);
    if (it == matches_.end()) return;
    Match& m = *it->second;
    for (int s = 0; s < (m.Bot() ? 1 : 2); ++s) {
        const auto& mine = m.report[s];
        if (mine.settled) continue;
        // Quitting without a result is a loss with score 0. A side that reported first and quit
        // afterwards keeps its report.
        if (mine.quit && !mine.reported) {
            Record(m, s, false, 0);
            continue;
        }
        if (!mine.reported) continue;  // may still come while the match is kept
        // Copies, so the report itself stays unchanged. When both claim the win, the second pass
        // must still see the first side's claim to cancel its own.
        bool won = mine.won;
        int64_t score = mine.score;
        if (!m.Bot() && won) {
            const auto& peer = m.report[1 - s];
            // A win stands when the opponent conceded it: reported a loss, quit, or never
            // answered. Two claims of one win cancel: neither is counted as won.
            if (peer.reported && peer.won) {
                engine::Debug::LogWarning("Game server: contest match " + std::to_string(m.id) +
                                          ": both sides claim the win; neither is counted");
                // Only a contested win loses its score; a reported loss keeps the points made in
                // the match.
                won = false;
                score = 0;
            }
        }
        Record(m, s, won, score);
    }
    const bool done = m.Bot() ? m.report[0].settled : m.report[0].settled && m.report[1].settled;
    // A side that neither reported nor quit has lost its chance once the wait is over.
    if (done || m.timerSet) {
        // Frees both players for a new search; an entry that names another match is left alone.
        for (const auto& user : m.side)
            if (!user.empty() && matchOf_[user] == m.id) matchOf_.erase(user);
        // Destroys m, so nothing here may use it afterwards, and callers must look the match up
        // again by id.
        matches_.erase(it);
    }
}

// Ends the player's search and marks their side as quit. Against the bot this closes the match at
// once. Against a player the quitter's side is recorded and the opponent gets reportWait to send a
// result.
void ContestHub::OnQuit(const std::string& user) {
    searching_.erase(user);
    auto own = matchOf_.find(user);
    if (own == matchOf_.end()) return;
    Match& m = *matches_[own->second];
    m.report[m.SideOf(user)].quit = true;
    // Kept apart from m, which Settle may erase.
    const uint64_t id = m.id;
    if (m.Bot()) return Settle(id);
    Settle(id);
    // count comes first: m may be read only while the match still exists.
    if (matches_.count(id) && !m.timerSet) {
        m.timerSet = true;
        host_.after(options_.reportWait, [this, id] {
            if (matches_.count(id)) Settle(id);
        });
    }
}

// Ends only the search. A running match stays, to be settled by a report, a quit or the timer.
void ContestHub::OnGone(const std::string& user) { searching_.erase(user); }

// ---- Leaderboards and prizes ---------------------------------------------------------------

ojson ContestHub::Leaderboards(int64_t contest, const std::string& user) {
    auto c = store_.Contest(contest);
    const int64_t now = Now();
    ojson boards = ojson::array();
    if (!c) return boards;
    // Before the contest this shows its first day and week, and after it the last ones, so the
    // boards do not turn empty once the contest closes.
    const int64_t clamp = std::clamp(now, c->start, c->end - 1);
    // In the order of kKindKeys. The third window is the whole contest, whatever its length,
    // although it is sent as "month".
    const std::array<std::pair<int64_t, int64_t>, 3> windows = {
        std::pair{DayStart(clamp), DayStart(clamp) + kDay},
        std::pair{WeekStart(clamp), WeekStart(clamp) + 7 * kDay}, std::pair{c->start, c->end}};
    for (int k = 0; k < 3; ++k) {
        ojson rows = ojson::object();
        auto standings = store_.Standings(contest, windows[k].first, windows[k].second);
        for (size_t i = 0; i < standings.size(); ++i) {
            const auto& s = standings[i];
            // Past the limit only the asking user's row is kept. The key is the place counted from
            // 0, so with 10 rows and the user in place 41 the keys are "0" to "9" and "41".
            if (static_cast<int>(i) >= options_.leaderboardRows && s.userId != user) continue;
            // A score can outlive its account; the row then has an empty name and address.
            auto account = accounts_.FindUser(s.userId);
            rows[std::to_string(i)] = ojson{{"score", std::to_string(s.score)},
                                            {"name", account ? account->name : ""},
                                            {"userid", s.userId},
                                            {"url", account ? account->url : ""}};
        }
        boards.push_back(ojson{{kKindKeys[k], rows}});
    }
    return boards;
}

std::vector<ContestHub::Period> ContestHub::EndedPeriods(const ContestRow& c, int64_t now) const {
    // Lists the periods whose prizes are decided. Each carries the window for Standings and the
    // date that names it in claims. A day or week cut by the contest's start counts from the
    // start: starting at 10:00, the first day runs from 10:00 to midnight.
    std::vector<Period> out;
    // A day or week is listed once it lies wholly before both now and the contest's end.
    const int64_t last = std::min(now, c.end);
    // At most a year of days and weeks: a contest row cannot make the answer grow without end.
    for (int64_t d = DayStart(c.start); d + kDay <= last && out.size() < 366; d += kDay)
        out.push_back(
            {PrizeKind::Day, std::max(d, c.start), std::min(d + kDay, c.end), DayText(d)});
    // A week is named by its Sunday, six days after the Monday it starts on: the week of
    // 1970-01-05 is dated 1970-01-11.
    for (int64_t w = WeekStart(c.start), n = 0; w + 7 * kDay <= last && n < 53; w += 7 * kDay, ++n)
        out.push_back({PrizeKind::Week, std::max(w, c.start), std::min(w + 7 * kDay, c.end),
                       DayText(w + 6 * kDay)});
    // One period for the whole contest, dated by its last second, so a contest that ends at
    // midnight on 1 March carries the last day of February.
    if (c.end <= now) out.push_back({PrizeKind::Month, c.start, c.end, DayText(c.end - 1)});
    return out;
}

std::vector<ContestHub::Winner> ContestHub::Winners(const ContestRow& c, const Period& p) {
    // Pairs the ranking of a period with its prize table. The shorter of the two sets the number
    // of winners, so spare prizes are not given out.
    std::vector<Winner> out;
    const auto& table = c.prizes[static_cast<int>(p.kind)];
    auto standings = store_.Standings(c.id, p.from, p.to);
    for (size_t i = 0; i < standings.size() && i < table.size(); ++i) {
        // Totals are sorted downwards, so the first one of 0 ends the list: joining in without
        // points wins nothing.
        if (standings[i].score <= 0) break;
        out.push_back({standings[i].userId, static_cast<int>(i) + 1, table[i]});
    }
    return out;
}

ojson ContestHub::Prizes(const ContestRow& c, const std::string& askerDevice) {
    ojson details = ojson::object();
    // Each kind gets a list even when it stays empty, so all three keys are present in the answer.
    for (const char* k : kKindKeys) details[k] = ojson::array();
    for (const Period& p : EndedPeriods(c, Now())) {
        for (const Winner& w : Winners(c, p)) {
            auto account = accounts_.FindUser(w.userId);
            // Looked up by the same kind and date that the claim was stored under; without a row
            // the prize shows as "pending".
            auto claim = store_.ClaimOf(c.id, w.userId, p.kind, p.date);
            // Contact details go only to their owner's own device.
            const bool own =
                !askerDevice.empty() && accounts_.DeviceOwnsUser(askerDevice, w.userId);
            details[kKindKeys[static_cast<int>(p.kind)]].push_back(
                ojson{{"rewarddate", p.date},
                      {"id", w.userId},
                      {"name", account ? account->name : ""},
                      {"url", account ? account->url : ""},
                      {"status", claim ? "clamed" : "pending"},
                      {"rank", w.rank},
                      {"amount", std::to_string(w.amount)},
                      {"emailid", own && claim ? claim->email : ""},
                      {"phonenumber", own && claim ? claim->phone : ""}});
        }
    }
    return details;
}

std::optional<ContestHub::HttpAnswer> ContestHub::HandleHttp(const std::string& route, bool isPost,
                                                             const std::string& body,
                                                             std::string* routeName) {
    // Answers the contest routes. Nothing is returned for a route that is not listed, which tells
    // the caller that it is not one of these.
    static const char* kRoutes[] = {"getTournaments/", "getLeaderBoard/", "getPlayerRewads/",
                                    "claimReward/", kFixturesRoute};
    std::string which;
    for (const char* r : kRoutes)
        if (route.rfind(r, 0) == 0) which = r;
    // Past this point routeName gets the matched route alone, without the token and ids that
    // follow it in the address.
    if (which.empty()) return std::nullopt;
    *routeName = "/" + which;
    auto answer = [](const ojson& j, int status = 200) {
        // The replace handler swaps invalid UTF-8 for a substitute character; the default one
        // would throw on a name with broken bytes.
        return HttpAnswer{status, j.dump(-1, ' ', false, ojson::error_handler_t::replace),
                          "application/json"};
    };
    // Failures never carry "reason": the client would read it as a move to another server.
    auto fail = [&](int status, const char* why) {
        return answer(ojson{{"result", 0}, {"error", why}}, status);
    };
    const bool wantsPost = which == "claimReward/";
    // claimReward changes data and takes POST only; the other routes are the reverse.
    if (isPost != wantsPost) return fail(405, wantsPost ? "POST" : "GET");
    if (which == kFixturesRoute) {
        if (fixturesText_.empty()) return fail(404, "no fixtures");
        return HttpAnswer{200, fixturesText_, "application/json"};
    }
    // token / ids after the route, each a percent-encoded segment
    std::vector<std::string> segments;
    // Split before decoding, so a "%2F" inside an id becomes a slash within its segment and does
    // not add a segment.
    for (const std::string& s : Split(route.substr(which.size()), '/')) {
        auto d = DecodeSegment(s);
        if (!d) return fail(400, "malformed address");
        segments.push_back(*d);
    }
    // The first segment is the token. One without the "tok-" prefix gives an empty device, which
    // reads rewards without contact details and cannot claim.
    const std::string token = segments.empty() ? "" : segments[0];
    // The desktop device library's address token names the device ("tok-" + device id).
    const std::string device = token.rfind("tok-", 0) == 0 ? token.substr(4) : "";
    const int64_t now = Now();

    if (which == "getTournaments/") {
        ojson list = ojson::array();
        // Upcoming contests are listed too. Ids, limits and counts are sent as strings.
        for (const ContestRow& c : store_.Current(now))
            list.push_back(ojson{{"name", c.name},
                                 {"endtime", ContestTimeText(c.end)},
                                 {"starttime", ContestTimeText(c.start)},
                                 {"contestId", std::to_string(c.id)},
                                 {"maxplayers", std::to_string(c.maxPlayers)},
                                 {"url", c.url},
                                 {"actualplayers", std::to_string(store_.Participants(c.id))}});
        ojson j{{"result", 1}, {"contestDetails", list}};
        if (list.empty()) j["contestId"] = "-1";
        return answer(j);
    }
    if (which == "getLeaderBoard/") {
        if (segments.size() != 3) return fail(400, "expected token, user and contest");
        auto id = StrictInt(segments[2]);
        // An unknown contest is answered with status 200 and result 0; the 400 answers are for
        // addresses of the wrong shape.
        if (!id || !store_.Contest(*id))
            return answer(ojson{{"result", 0}, {"error", "no contest"}});
        // The user segment lets Leaderboards add that player's own row when it is below the limit.
        return answer(ojson{{"result", 1}, {"leaderBoards", Leaderboards(*id, segments[1])}});
    }
    if (which == "getPlayerRewads/") {
        if (segments.size() != 2) return fail(400, "expected token and contest");
        auto id = StrictInt(segments[1]);
        auto c = id ? store_.Contest(*id) : std::nullopt;
        if (!c) return answer(ojson{{"result", 0}, {"error", "no contest"}});
        return answer(ojson{{"result", 1}, {"rewardDetails", Prizes(*c, device)}});
    }
    // claimReward/<token>/<user>/<contest>
    if (segments.size() != 3) return fail(400, "expected token, user and contest");
    const std::string user = segments[1];
    auto id = StrictInt(segments[2]);
    auto c = id ? store_.Contest(*id) : std::nullopt;
    // A body that does not parse becomes a discarded value and is refused by the is_object test
    // further down.
    json b = json::parse(body, nullptr, false);
    // Refusals are logged and sent with status 200 and result 0; the reason is in "error".
    auto refuse = [&](const char* why) {
        engine::Debug::LogWarning(std::string("Game server: prize claim refused: ") + why);
        return answer(ojson{{"result", 0}, {"error", why}});
    };
    if (!c) return refuse("no contest");
    // Ownership is tested before the body is looked at, so a device can claim only for its own
    // users.
    if (device.empty() || !accounts_.DeviceOwnsUser(device, user))
        return refuse("the user is not of the asking device");
    if (!b.is_object()) return refuse("body is not a JSON object");
    const std::string type = Text(b, "type"), date = Text(b, "rewarddate");
    const std::string email = Text(b, "emailid"), phone = Text(b, "phonenumber");
    int kind = -1;
    // The index found is the PrizeKind value: "mega" gives 2, the prize for the whole contest.
    for (int k = 0; k < 3; ++k)
        if (type == kClaimTypes[k]) kind = k;
    // The date has to be a real one here, and below it must equal a period's date text exactly.
    if (kind < 0 || !ParseIsoDate(date)) return refuse("unknown prize");
    // Between 17 and 254 bytes with an "@" and no blanks or control characters. The phone number
    // must be exactly ten digits.
    const bool emailOk = email.size() > 16 && email.size() <= 254 &&
                         email.find('@') != std::string::npos &&
                         std::none_of(email.begin(), email.end(),
                                      [](unsigned char ch) { return ch <= 0x20 || ch == 0x7f; });
    const bool phoneOk = phone.size() == 10 && std::all_of(phone.begin(), phone.end(), ::isdigit);
    if (!emailOk || !phoneOk) return refuse("contact details");
    // Periods and winners are worked out anew for each claim, so a prize cannot be claimed before
    // its period has ended, and what the client believes it won plays no part.
    for (const Period& p : EndedPeriods(*c, now)) {
        if (static_cast<int>(p.kind) != kind || p.date != date) continue;
        for (const Winner& w : Winners(*c, p)) {
            if (w.userId != user) continue;
            // The amount is the server's own, from the contest's prize table.
            if (!store_.AddClaim(c->id, user, p.kind, date, w.amount, email, phone))
                return refuse("already claimed");
            engine::Debug::Log("Game server: prize claim of " + user + " for " + type + " " + date);
            return answer(ojson{{"result", 1}});
        }
    }
    // Reached when no ended period has this kind and date, or when the user is not among its
    // winners.
    return refuse("not a winner of that prize");
}

}  // namespace cricket::server
