#include "server/game/GameStore.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>

#include "engine/log/Debug.h"
#include "server/game/SqlStatement.h"

namespace cricket::server {

struct GameStore::Statement : SqlStatement {
    Statement(sqlite3* d, const char* sql) : SqlStatement(d, sql, "Game store") {}
};

GameStore::GameStore() = default;
GameStore::~GameStore() { Close(); }

bool GameStore::Exec(const char* sql, std::string* error) {
    char* msg = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &msg) != SQLITE_OK) {
        if (error) *error = msg ? msg : "unknown error";
        sqlite3_free(msg);
        return false;
    }
    return true;
}

bool GameStore::Open(const std::string& dataDir, std::string* error) {
    Close();
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        if (error) *error = "cannot create " + dataDir + ": " + ec.message();
        return false;
    }
    std::string file = (std::filesystem::path(dataDir) / "game.db").string();
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        if (error) *error = std::string("cannot open ") + file + ": " + sqlite3_errmsg(db_);
        Close();
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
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
    if (!Exec(schema, &why)) {
        if (error) *error = "cannot set up " + file + ": " + why;
        Close();
        return false;
    }
    return true;
}

void GameStore::Close() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

std::string GameStore::GuestIdOf(const std::string& dvId, int attempt) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : dvId) h = (h ^ c) * 1099511628211ull;
    for (int i = 0; i < attempt; ++i) h = (h ^ 0x5a) * 1099511628211ull;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%010llx", static_cast<unsigned long long>(h & 0xffffffffffull));
    return std::string("G") + buf;
}

std::string GameStore::NewActiveId() {
    static thread_local std::mt19937_64 rng(
        std::random_device{}() ^
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    char buf[40];
    std::snprintf(buf, sizeof buf, "UA%016llx%04llx", static_cast<unsigned long long>(rng()),
                  static_cast<unsigned long long>(++counter_ & 0xffff));
    return buf;
}

std::optional<GameStore::DeviceLogin> GameStore::LoginDevice(const std::string& dvId) {
    if (!db_ || dvId.empty()) return std::nullopt;
    std::string ua = NewActiveId();
    {
        Statement q(db_, "SELECT guest_id FROM devices WHERE dv_id=?");
        if (q.Bind(1, dvId).Step() == SQLITE_ROW) {
            std::string guest = q.Text(0);
            Statement u(db_, "UPDATE devices SET ua_id=? WHERE dv_id=?");
            if (u.Bind(1, ua).Bind(2, dvId).Step() != SQLITE_DONE) return std::nullopt;
            return DeviceLogin{guest, ua};
        }
    }
    // A new device; a hash collision with another device's id takes the next candidate.
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::string guest = GuestIdOf(dvId, attempt);
        Statement ins(db_, "INSERT OR IGNORE INTO devices(dv_id, guest_id, ua_id) VALUES(?,?,?)");
        if (ins.Bind(1, dvId).Bind(2, guest).Bind(3, ua).Step() != SQLITE_DONE) break;
        if (sqlite3_changes(db_) == 0) continue;
        Statement user(db_, "INSERT OR IGNORE INTO users(user_id, name) VALUES(?,?)");
        user.Bind(1, guest).Bind(2, "Guest" + guest).Step();
        return DeviceLogin{guest, ua};
    }
    return std::nullopt;
}

std::optional<GameStore::SocialLogin> GameStore::LoginSocial(const std::string& dvId,
                                                             const std::string& socialUser,
                                                             const std::string& name,
                                                             const std::string& url,
                                                             int64_t reportedXp) {
    if (!db_ || dvId.empty() || socialUser.empty()) return std::nullopt;
    {
        Statement d(db_, "SELECT 1 FROM devices WHERE dv_id=?");
        if (d.Bind(1, dvId).Step() != SQLITE_ROW) return std::nullopt;
    }
    std::string socialId = "S" + GuestIdOf("social:" + socialUser).substr(1);
    Statement ins(db_,
                  "INSERT OR IGNORE INTO users(user_id, social_id, name, xp, url) "
                  "VALUES(?,?,?,?,?)");
    if (ins.Bind(1, socialUser)
            .Bind(2, socialId)
            .Bind(3, name)
            .Bind(4, reportedXp < 0 ? 0 : reportedXp)
            .Bind(5, url)
            .Step() != SQLITE_DONE)
        return std::nullopt;
    Statement link(db_, "UPDATE devices SET social_user=? WHERE dv_id=?");
    if (link.Bind(1, socialUser).Bind(2, dvId).Step() != SQLITE_DONE) return std::nullopt;
    auto user = FindUser(socialUser);
    if (!user) return std::nullopt;
    return SocialLogin{user->socialId, user->xp};
}

bool GameStore::DeviceOwnsUser(const std::string& dvId, const std::string& userId) {
    if (!db_ || dvId.empty() || userId.empty()) return false;
    Statement q(db_, "SELECT 1 FROM devices WHERE dv_id=? AND (guest_id=? OR social_user=?)");
    return q.Bind(1, dvId).Bind(2, userId).Bind(3, userId).Step() == SQLITE_ROW;
}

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

bool GameStore::SetMode(const std::string& dvId, const std::string& mode, bool active) {
    if (!db_) return false;
    Statement u(db_, "UPDATE devices SET mode=?, active=? WHERE dv_id=?");
    return u.Bind(1, mode).Bind(2, active ? 1 : 0).Bind(3, dvId).Step() == SQLITE_DONE &&
           sqlite3_changes(db_) > 0;
}

std::optional<GameStore::User> GameStore::FindUser(const std::string& userId) {
    if (!db_) return std::nullopt;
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

bool GameStore::SetExperience(const std::string& userId, int64_t xp) {
    if (!db_) return false;
    Statement u(db_, "UPDATE users SET xp=? WHERE user_id=?");
    return u.Bind(1, xp < 0 ? 0 : xp).Bind(2, userId).Step() == SQLITE_DONE &&
           sqlite3_changes(db_) > 0;
}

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
    for (auto [x, y] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        Statement u(db_,
                    "INSERT INTO played_with(user_id, other_id) VALUES(?,?) ON "
                    "CONFLICT(user_id, other_id) DO UPDATE SET times=times+1");
        if (u.Bind(1, *x).Bind(2, *y).Step() != SQLITE_DONE) return false;
    }
    return true;
}

std::vector<std::string> GameStore::PlayedWith(const std::string& userId) {
    std::vector<std::string> out;
    if (!db_) return out;
    Statement q(db_, "SELECT other_id FROM played_with WHERE user_id=? ORDER BY other_id");
    q.Bind(1, userId);
    while (q.Step() == SQLITE_ROW) out.push_back(q.Text(0));
    return out;
}

int64_t GameStore::UserCount() {
    if (!db_) return 0;
    Statement q(db_, "SELECT COUNT(*) FROM users");
    return q.Step() == SQLITE_ROW ? q.Int(0) : 0;
}

}  // namespace cricket::server
