/*
 * Reads and writes two SQLite tables through one connection: a request row per ordered pair of
 * users, and a log of invitations in which a pair may appear many times. Open has to succeed
 * first; until then, and again after Close, queries return empty results and writes do nothing.
 * Friendship has no table of its own but is worked out from accepted request rows in either
 * direction. An invitation starts as pending and is closed by a status change, so its row stays as
 * history until a later Open prunes it.
 */
#include "server/game/FriendStore.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>

#include "server/game/SqlStatement.h"

namespace cricket::server {

namespace {
// Wall-clock seconds, because the stored times are compared again after a restart, when a steady
// clock could have a different starting point.
int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}
constexpr int64_t kInvitationDays = 30;  // closed invitations are kept this long
}  // namespace

FriendStore::FriendStore() = default;
FriendStore::~FriendStore() { Close(); }

bool FriendStore::Open(const std::string& dataDir, std::string* error) {
    // Drops a connection left from an earlier Open, whose handle would otherwise be lost when db_
    // is overwritten.
    Close();
    db_ = OpenSqlFile(dataDir, "game.db", error);
    if (!db_) return false;
    const std::string file = (std::filesystem::path(dataDir) / "game.db").string();
    // IF NOT EXISTS leaves existing tables as they are, so a column added here does not reach a
    // database that already has the table. The primary key serves lookups that start with from_id;
    // friend_requests_to serves those by to_id alone.
    const char* schema =
        "CREATE TABLE IF NOT EXISTS friend_requests(from_id TEXT NOT NULL, to_id TEXT NOT NULL, "
        "status TEXT NOT NULL, updated INTEGER NOT NULL, seq INTEGER NOT NULL DEFAULT 0, "
        "PRIMARY KEY(from_id, to_id));"
        "CREATE INDEX IF NOT EXISTS friend_requests_to ON friend_requests(to_id);"
        "CREATE TABLE IF NOT EXISTS invitations(id INTEGER PRIMARY KEY AUTOINCREMENT, from_id "
        "TEXT NOT NULL, to_id TEXT NOT NULL, bet INTEGER NOT NULL, status TEXT NOT NULL, sent "
        "INTEGER NOT NULL, closed INTEGER NOT NULL DEFAULT 0);"
        "CREATE INDEX IF NOT EXISTS invitations_pair ON invitations(from_id, to_id, status);";
    if (std::string why; !ExecSql(db_, schema, &why)) {
        if (error) *error = "cannot set up " + file + ": " + why;
        Close();
        return false;
    }
    // Must run before the prune: it stamps the closing time on rows whose closed is still 0.
    // Without that stamp they would look older than any cutoff and be deleted at once instead of
    // being kept for the full period.
    SqlStatement expire(db_,
                        "UPDATE invitations SET status='expired', closed=? WHERE "
                        "status='pending'");
    expire.Bind(1, Now()).Step();
    SqlStatement prune(db_, "DELETE FROM invitations WHERE status<>'pending' AND closed<?");
    // The cutoff is 30 * 86400 = 2592000 seconds before now; a row closed exactly at the cutoff
    // stays.
    prune.Bind(1, Now() - kInvitationDays * 86400).Step();
    return true;
}

void FriendStore::Close() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

// Looks in one direction only: a request from `to` to `from` is a separate row and is not seen
// here. A failed query also gives nothing.
std::optional<std::string> FriendStore::RequestStatus(const std::string& from,
                                                      const std::string& to) {
    if (!db_) return std::nullopt;
    SqlStatement q(db_, "SELECT status FROM friend_requests WHERE from_id=? AND to_id=?");
    if (q.Bind(1, from).Bind(2, to).Step() != SQLITE_ROW) return std::nullopt;
    return q.Text(0);
}

// Inserts the pair's row or, if it exists, overwrites its status and time. The conflict branch
// leaves seq alone, so a changed request keeps its place in the lists: with rows 1, 2 and 3,
// updating the first keeps it at 1, and the next new pair gets 4.
bool FriendStore::SetRequest(const std::string& from, const std::string& to,
                             const std::string& status) {
    if (!db_) return false;
    // "seq" orders the rows of one second in the order they were written.
    SqlStatement u(db_,
                   "INSERT INTO friend_requests(from_id, to_id, status, updated, seq) VALUES(?,?,?,"
                   "?,(SELECT IFNULL(MAX(seq),0)+1 FROM friend_requests)) ON CONFLICT(from_id, "
                   "to_id) DO UPDATE SET status=excluded.status, updated=excluded.updated");
    return u.Bind(1, from).Bind(2, to).Bind(3, status).Bind(4, Now()).Step() == SQLITE_DONE;
}

// Counts requests whatever their status, so rejected and accepted ones are included.
int64_t FriendStore::SentCount(const std::string& from) {
    if (!db_) return 0;
    SqlStatement q(db_, "SELECT COUNT(*) FROM friend_requests WHERE from_id=?");
    return q.Bind(1, from).Step() == SQLITE_ROW ? q.Int(0) : 0;
}

std::vector<FriendStore::Request> FriendStore::Received(const std::string& user, size_t limit) {
    std::vector<Request> out;
    if (!db_) return out;
    SqlStatement q(
        db_, "SELECT from_id, status FROM friend_requests WHERE to_id=? ORDER BY seq LIMIT ?");
    // SQLite reads a negative LIMIT as no limit, so a size_t too large for int64_t would lift the
    // cap rather than fail.
    q.Bind(1, user).Bind(2, static_cast<int64_t>(limit));
    while (q.Step() == SQLITE_ROW) out.push_back(Request{q.Text(0), q.Text(1)});
    return out;
}

std::vector<FriendStore::Request> FriendStore::Sent(const std::string& user, size_t limit) {
    std::vector<Request> out;
    if (!db_) return out;
    SqlStatement q(
        db_, "SELECT to_id, status FROM friend_requests WHERE from_id=? ORDER BY seq LIMIT ?");
    q.Bind(1, user).Bind(2, static_cast<int64_t>(limit));
    while (q.Step() == SQLITE_ROW) out.push_back(Request{q.Text(0), q.Text(1)});
    return out;
}

// Two users may each have an accepted request to the other. UNION ALL then yields that friend
// twice, and GROUP BY folds the rows into one placed by the lower seq: rows with seq 2 and 7 give
// one entry at 2.
std::vector<std::string> FriendStore::Friends(const std::string& user, size_t limit) {
    std::vector<std::string> out;
    if (!db_) return out;
    SqlStatement q(db_,
                   "SELECT other, MIN(seq) AS first FROM (SELECT to_id AS other, seq FROM "
                   "friend_requests WHERE from_id=?1 AND status='accept' UNION ALL SELECT "
                   "from_id, seq FROM friend_requests WHERE to_id=?1 AND status='accept') GROUP "
                   "BY other ORDER BY first LIMIT ?2");
    q.Bind(1, user).Bind(2, static_cast<int64_t>(limit));
    while (q.Step() == SQLITE_ROW) out.push_back(q.Text(0));
    return out;
}

bool FriendStore::AreFriends(const std::string& a, const std::string& b) {
    if (!db_) return false;
    SqlStatement q(db_,
                   "SELECT 1 FROM friend_requests WHERE status='accept' AND ((from_id=?1 AND "
                   "to_id=?2) OR (from_id=?2 AND to_id=?1))");
    return q.Bind(1, a).Bind(2, b).Step() == SQLITE_ROW;
}

// Only the same direction is replaced; a pending invitation from `to` back to `from` stays open.
// Closing must come before the insert, or the new row would be withdrawn too.
void FriendStore::InvitationOpened(const std::string& from, const std::string& to, int64_t bet) {
    if (!db_) return;
    InvitationClosed(from, to, "withdrawn");  // a new invitation replaces the pair's last one
    SqlStatement ins(db_,
                     "INSERT INTO invitations(from_id, to_id, bet, status, sent) VALUES(?,?,?,"
                     "'pending',?)");
    ins.Bind(1, from).Bind(2, to).Bind(3, bet).Bind(4, Now()).Step();
}

bool FriendStore::InvitationClosed(const std::string& from, const std::string& to,
                                   const std::string& status) {
    if (!db_) return false;
    SqlStatement u(db_,
                   "UPDATE invitations SET status=?, closed=? WHERE from_id=? AND to_id=? AND "
                   "status='pending'");
    // An UPDATE that matches no row still ends in SQLITE_DONE, so the change count is what tells a
    // closed invitation from none pending.
    return u.Bind(1, status).Bind(2, Now()).Bind(3, from).Bind(4, to).Step() == SQLITE_DONE &&
           sqlite3_changes(db_) > 0;
}

void FriendStore::InvitationsClosed(const std::string& user, const std::string& status,
                                    bool onlyFrom) {
    if (!db_) return;
    SqlStatement u(db_,
                   "UPDATE invitations SET status=?1, closed=?2 WHERE status='pending' AND "
                   "(from_id=?3 OR (?4=0 AND to_id=?3))");
    // With ?4 = 0 the to_id branch applies and both directions close; with 1 that branch is false
    // and only invitations sent by the user close.
    u.Bind(1, status).Bind(2, Now()).Bind(3, user).Bind(4, int64_t{onlyFrom ? 1 : 0}).Step();
}

std::vector<FriendStore::InvitationRow> FriendStore::Invitations(const std::string& from,
                                                                 const std::string& to) {
    std::vector<InvitationRow> out;
    if (!db_) return out;
    SqlStatement q(db_,
                   "SELECT from_id, to_id, bet, status FROM invitations WHERE from_id=? AND "
                   "to_id=? ORDER BY id");
    q.Bind(1, from).Bind(2, to);
    // The loop stops on any result other than a row, so an error midway returns the rows read so
    // far.
    while (q.Step() == SQLITE_ROW)
        out.push_back(InvitationRow{q.Text(0), q.Text(1), q.Int(2), q.Text(3)});
    return out;
}

}  // namespace cricket::server
