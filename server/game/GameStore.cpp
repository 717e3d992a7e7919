/*
 * Keeps devices, accounts and play history behind one SQLite connection, which Open sets up and
 * Close releases. A device's first login goes through LoginDevice, which creates its row and its
 * guest account; LoginSocial, ActiveId and SetMode work on that row and fail for a device without
 * one. Guest and social accounts share the users table, where a NULL social_id marks a guest.
 * While the database is closed, lookups and updates return an empty, false or zero result. No lock
 * guards the connection or the id counter, so calls must not overlap.
 */
#include "server/game/GameStore.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>

#include "engine/log/Debug.h"
#include "server/game/SqlStatement.h"

namespace cricket::server {

// Completes the type that the header only declares, and gives its statements a common label.
// Statements are locals of the method that runs them, because sqlite3_close does not close a
// connection that still has unfinished ones.
struct GameStore::Statement : SqlStatement {
    Statement(sqlite3* d, const char* sql) : SqlStatement(d, sql, "Game store") {}
};

GameStore::GameStore() = default;
GameStore::~GameStore() { Close(); }

// Drops an earlier connection first, so a second call switches to the given folder. Each failure
// path leaves db_ null, and the other methods then answer as for a closed store.
bool GameStore::Open(const std::string& dataDir, std::string* error) {
    Close();
    db_ = OpenSqlFile(dataDir, "game.db", error);
    if (!db_) return false;
    const std::string file = (std::filesystem::path(dataDir) / "game.db").string();
    const char* schema =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=NORMAL;"
        "CREATE TABLE IF NOT EXISTS devices(dv_id TEXT PRIMARY KEY, guest_id TEXT UNIQUE NOT "
        "NULL, ua_id TEXT NOT NULL DEFAULT '', social_user TEXT NOT NULL DEFAULT '', mode TEXT "
        "NOT NULL DEFAULT '', active INTEGER NOT NULL DEFAULT 0);"
        "CREATE TABLE IF NOT EXISTS users(user_id TEXT PRIMARY KEY, social_id TEXT UNIQUE, name "
        "TEXT NOT NULL DEFAULT '', xp INTEGER NOT NULL DEFAULT 0, url TEXT NOT NULL DEFAULT '');"
        "CREATE TABLE IF NOT EXISTS played_with(user_id TEXT NOT NULL, other_id TEXT NOT NULL, "
        "times INTEGER NOT NULL DEFAULT 1, PRIMARY KEY(user_id, other_id));";
    std::string why;
    // The schema can run at each start, since IF NOT EXISTS leaves present tables and their rows
    // alone. For the same reason it cannot add a column to an existing users table, which is why
    // the column check follows.
    if (!ExecSql(db_, schema, &why)) {
        if (error) *error = "cannot set up " + file + ": " + why;
        Close();
        return false;
    }
    // Databases made before social secrets were kept gain the column.
    bool hasSecret = false;
    {
        // table_info gives one row per column, with the column's name at index 1. A users table
        // just created above has no secret_hash either, so a new database takes the same ALTER
        // step as an old one. The inner block ends this reader before the table is changed.
        Statement cols(db_, "PRAGMA table_info(users)");
        while (cols.Step() == SQLITE_ROW)
            if (cols.Text(1) == "secret_hash") hasSecret = true;
    }
    // SQLite adds a NOT NULL column only with a non-null default. Rows already present get the
    // empty string, which LoginSocial treats as an account kept without a secret.
    if (!hasSecret &&
        !ExecSql(db_, "ALTER TABLE users ADD COLUMN secret_hash TEXT NOT NULL DEFAULT ''", &why)) {
        if (error) *error = "cannot set up " + file + ": " + why;
        Close();
        return false;
    }
    return true;
}

// Clearing db_ makes a repeated call harmless, such as the destructor after an explicit Close, and
// lets the other methods see that the store is closed.
void GameStore::Close() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

// The result depends only on the arguments, so a device yields the same candidates in the same
// order each time. Each attempt mixes in one more round: attempt 0 is the plain hash, attempt 2
// adds two rounds. The mask keeps the low 40 bits, padded to ten digits, so a masked value of 0xab
// becomes "G00000000ab".
std::string GameStore::GuestIdOf(const std::string& dvId, int attempt) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : dvId) h = (h ^ c) * 1099511628211ull;
    for (int i = 0; i < attempt; ++i) h = (h ^ 0x5a) * 1099511628211ull;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%010llx", static_cast<unsigned long long>(h & 0xffffffffffull));
    return std::string("G") + buf;
}

// Joins 64 random bits with the low 16 bits of a counter, giving "UA" and 20 hex digits; the first
// id of a store ends in 0001. The counter part repeats after 65536 ids, so beyond that only the
// random part tells ids apart.
std::string GameStore::NewActiveId() {
    static thread_local std::mt19937_64 rng(
        std::random_device{}() ^
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    char buf[40];
    std::snprintf(buf, sizeof buf, "UA%016llx%04llx", static_cast<unsigned long long>(rng()),
                  static_cast<unsigned long long>(++counter_ & 0xffff));
    return buf;
}

// A known device gets its stored guest id and a new user-active id, which replaces the old one.
// The guest id is read from the row and not hashed again, because a collision may have given the
// device a later candidate.
std::optional<GameStore::DeviceLogin> GameStore::LoginDevice(const std::string& dvId) {
    if (!db_ || dvId.empty()) return std::nullopt;
    std::string ua = NewActiveId();
    {
        Statement q(db_, "SELECT guest_id, ua_id FROM devices WHERE dv_id=?");
        if (q.Bind(1, dvId).Step() == SQLITE_ROW) {
            std::string guest = q.Text(0);
            std::string stored = q.Text(1);
            Statement u(db_, "UPDATE devices SET ua_id=? WHERE dv_id=?");
            if (u.Bind(1, ua).Bind(2, dvId).Step() != SQLITE_DONE) {
                // A known device logs in from what is stored when the store cannot be written
                // (disk full, busy): it keeps its last user-active id.
                if (stored.empty()) return std::nullopt;
                engine::Debug::LogWarning("Game store: device login of " + guest +
                                          " keeps its stored user-active id: the new one was not "
                                          "written");
                // The stored id is returned, not the new one, so that the caller's id still agrees
                // with what ActiveId reads from the row.
                return DeviceLogin{guest, stored};
            }
            return DeviceLogin{guest, ua};
        }
    }
    // A new device; a hash collision with another device's id takes the next candidate.
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::string guest = GuestIdOf(dvId, attempt);
        Statement ins(db_, "INSERT OR IGNORE INTO devices(dv_id, guest_id, ua_id) VALUES(?,?,?)");
        if (ins.Bind(1, dvId).Bind(2, guest).Bind(3, ua).Step() != SQLITE_DONE) break;
        // No row changed means that the guest id is taken, as guest_id is UNIQUE and the insert
        // ignores conflicts. A real error ends the loop instead, since another candidate would not
        // help.
        if (sqlite3_changes(db_) == 0) continue;
        // The guest account starts with a name built from its id, so "G00000000ab" is called
        // "GuestG00000000ab". An account row already there keeps its name and experience.
        Statement user(db_, "INSERT OR IGNORE INTO users(user_id, name) VALUES(?,?)");
        user.Bind(1, guest).Bind(2, "Guest" + guest).Step();
        return DeviceLogin{guest, ua};
    }
    return std::nullopt;
}

// A SHA-256 digest has 32 bytes, so the result has 64 hex digits. The account id is part of the
// hashed text, so changing this format or a user id would make stored hashes stop matching.
std::string GameStore::SecretHash(const std::string& socialUser, const std::string& secret) {
    if (secret.empty()) return {};
    // Salted with the account, so equal secrets of two accounts hash apart.
    const std::string text = "social-secret:" + socialUser + ":" + secret;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr) != 1) return {};
    std::string hex;
    char buf[3];
    for (unsigned int i = 0; i < size; ++i) {
        std::snprintf(buf, sizeof buf, "%02x", digest[i]);
        hex += buf;
    }
    return hex;
}

// Checks run before writes: the device must exist, the id must not be a guest's, and a known
// account must pass its secret or device check. Only then is the account created or given its
// hash, and the device linked. `name`, `url` and `reportedXp` count only for a new account; a
// known one keeps its stored values.
std::optional<GameStore::SocialLogin> GameStore::LoginSocial(
    const std::string& dvId, const std::string& socialUser, const std::string& secret,
    const std::string& name, const std::string& url, int64_t reportedXp, std::string* refused) {
    auto refuse = [&](const char* why) -> std::optional<SocialLogin> {
        if (refused) *refused = why;
        return std::nullopt;
    };
    if (!db_ || dvId.empty() || socialUser.empty()) return refuse("no ids");
    std::string linked;
    {
        Statement d(db_, "SELECT social_user FROM devices WHERE dv_id=?");
        if (d.Bind(1, dvId).Step() != SQLITE_ROW) return refuse("unknown device");
        linked = d.Text(0);
    }
    // Guest ids are public; a social login never names one.
    {
        // Both tables are searched, so an id counts as a guest's if either a device or an account
        // without social_id carries it. The numbered parameter ?1 lets one bound value serve both
        // halves.
        Statement g(db_,
                    "SELECT 1 FROM devices WHERE guest_id=?1 UNION ALL SELECT 1 FROM users "
                    "WHERE user_id=?1 AND social_id IS NULL");
        if (g.Bind(1, socialUser).Step() == SQLITE_ROW) return refuse("names a guest account");
    }
    const std::string hash = SecretHash(socialUser, secret);
    bool known = false;
    std::string storedHash;
    {
        Statement u(db_, "SELECT secret_hash FROM users WHERE user_id=?");
        if (u.Bind(1, socialUser).Step() == SQLITE_ROW) {
            known = true;
            storedHash = u.Text(0);
        }
    }
    if (known) {
        if (!storedHash.empty()) {
            // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes
            // from both sides. A missing secret hashes to the empty string and is refused here, as
            // 0 differs from the stored 64. The comparison takes the same time wherever the bytes
            // differ.
            if (hash.size() != storedHash.size() ||
                CRYPTO_memcmp(hash.data(), storedHash.data(), hash.size()) != 0)
                return refuse("the social secret does not match");
        } else if (linked != socialUser) {
            // An account kept before secrets were: only while no other device holds it.
            Statement other(db_, "SELECT 1 FROM devices WHERE social_user=? AND dv_id<>?");
            if (other.Bind(1, socialUser).Bind(2, dvId).Step() == SQLITE_ROW)
                return refuse("the account is linked to another device");
        }
        // The first accepted login that brings a secret fixes it for the account; later logins
        // then take the comparison above, from a linked device too.
        if (storedHash.empty() && !hash.empty()) {
            Statement keep(db_, "UPDATE users SET secret_hash=? WHERE user_id=?");
            if (keep.Bind(1, hash).Bind(2, socialUser).Step() != SQLITE_DONE)
                return refuse("store");
        }
    } else {
        // The public social id is the hash of the prefixed user id with its leading "G" replaced
        // by "S". The prefix keeps it apart from the guest id that the same text would give as a
        // device id.
        std::string socialId = "S" + GuestIdOf("social:" + socialUser).substr(1);
        Statement ins(db_,
                      "INSERT INTO users(user_id, social_id, name, xp, url, secret_hash) "
                      "VALUES(?,?,?,?,?,?)");
        if (ins.Bind(1, socialUser)
                .Bind(2, socialId)
                .Bind(3, name)
                .Bind(4, reportedXp < 0 ? 0 : reportedXp)
                .Bind(5, url)
                .Bind(6, hash)
                .Step() != SQLITE_DONE)
            return refuse("store");
    }
    // A device holds one social account at a time, so this replaces an earlier link, and
    // DeviceOwnsUser no longer accepts the former account for it.
    Statement link(db_, "UPDATE devices SET social_user=? WHERE dv_id=?");
    if (link.Bind(1, socialUser).Bind(2, dvId).Step() != SQLITE_DONE) return refuse("store");
    auto user = FindUser(socialUser);
    if (!user) return refuse("store");
    return SocialLogin{user->socialId, user->xp};
}

bool GameStore::DeviceOwnsUser(const std::string& dvId, const std::string& userId) {
    if (!db_ || dvId.empty() || userId.empty()) return false;
    Statement q(db_, "SELECT 1 FROM devices WHERE dv_id=? AND (guest_id=? OR social_user=?)");
    return q.Bind(1, dvId).Bind(2, userId).Bind(3, userId).Step() == SQLITE_ROW;
}

// The stored id is returned unless a renewal is asked for or it is empty. A new id is handed out
// only after it was written, so the caller never holds one that the row lacks.
std::optional<std::string> GameStore::ActiveId(const std::string& dvId, bool renew) {
    if (!db_ || dvId.empty()) return std::nullopt;
    Statement q(db_, "SELECT ua_id FROM devices WHERE dv_id=?");
    if (q.Bind(1, dvId).Step() != SQLITE_ROW) return std::nullopt;
    std::string ua = q.Text(0);
    if (!renew && !ua.empty()) return ua;
    ua = NewActiveId();
    Statement u(db_, "UPDATE devices SET ua_id=? WHERE dv_id=?");
    if (u.Bind(1, ua).Bind(2, dvId).Step() != SQLITE_DONE) return std::nullopt;
    return ua;
}

// SQLite counts matched rows even when the values stay the same, so repeating a mode is still true
// and an unknown device is false. The count is read only after SQLITE_DONE, since a failed update
// would leave the count of an earlier statement.
bool GameStore::SetMode(const std::string& dvId, const std::string& mode, bool active) {
    if (!db_) return false;
    Statement u(db_, "UPDATE devices SET mode=?, active=? WHERE dv_id=?");
    return u.Bind(1, mode).Bind(2, active ? 1 : 0).Bind(3, dvId).Step() == SQLITE_DONE &&
           sqlite3_changes(db_) > 0;
}

std::optional<GameStore::User> GameStore::FindUser(const std::string& userId) {
    if (!db_) return std::nullopt;
    // Guests have a NULL social_id, which IFNULL turns into an empty string.
    Statement q(db_,
                "SELECT user_id, IFNULL(social_id,''), name, xp, url FROM users WHERE "
                "user_id=?");
    if (q.Bind(1, userId).Step() != SQLITE_ROW) return std::nullopt;
    return User{q.Text(0), q.Text(1), q.Text(2), q.Int(3), q.Text(4)};
}

std::optional<GameStore::User> GameStore::FindBySocialId(const std::string& socialId) {
    if (!db_ || socialId.empty()) return std::nullopt;
    Statement q(db_, "SELECT user_id FROM users WHERE social_id=?");
    if (q.Bind(1, socialId).Step() != SQLITE_ROW) return std::nullopt;
    return FindUser(q.Text(0));
}

// A negative value is stored as 0. False means a closed store, a failed write or an unknown user.
bool GameStore::SetExperience(const std::string& userId, int64_t xp) {
    if (!db_) return false;
    Statement u(db_, "UPDATE users SET xp=? WHERE user_id=?");
    return u.Bind(1, xp < 0 ? 0 : xp).Bind(2, userId).Step() == SQLITE_DONE &&
           sqlite3_changes(db_) > 0;
}

// Overwrites all three fields, so a caller that changes one must pass the current values of the
// others.
bool GameStore::SetProfile(const std::string& userId, const std::string& name, int64_t xp,
                           const std::string& url) {
    if (!db_) return false;
    Statement u(db_, "UPDATE users SET name=?, xp=?, url=? WHERE user_id=?");
    return u.Bind(1, name).Bind(2, xp < 0 ? 0 : xp).Bind(3, url).Bind(4, userId).Step() ==
               SQLITE_DONE &&
           sqlite3_changes(db_) > 0;
}

bool GameStore::AddPlayedWith(const std::string& a, const std::string& b) {
    if (!db_ || a.empty() || b.empty() || a == b) return false;
    // The pair is stored in both directions so that PlayedWith can look up either player by
    // user_id alone. Two matches of G1 and G2 leave the rows (G1, G2) and (G2, G1), each with
    // times 2.
    for (auto [x, y] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        Statement u(db_,
                    "INSERT INTO played_with(user_id, other_id) VALUES(?,?) ON "
                    "CONFLICT(user_id, other_id) DO UPDATE SET times=times+1");
        if (u.Bind(1, *x).Bind(2, *y).Step() != SQLITE_DONE) return false;
    }
    return true;
}

// Sorted by the other player's id, not by how often they met. An unknown user and a closed store
// both give an empty list.
std::vector<std::string> GameStore::PlayedWith(const std::string& userId) {
    std::vector<std::string> out;
    if (!db_) return out;
    Statement q(db_, "SELECT other_id FROM played_with WHERE user_id=? ORDER BY other_id");
    q.Bind(1, userId);
    while (q.Step() == SQLITE_ROW) out.push_back(q.Text(0));
    return out;
}

// Counts guest and social accounts alike, so a device that used both can add two.
int64_t GameStore::UserCount() {
    if (!db_) return 0;
    Statement q(db_, "SELECT COUNT(*) FROM users");
    return q.Step() == SQLITE_ROW ? q.Int(0) : 0;
}

}  // namespace cricket::server
