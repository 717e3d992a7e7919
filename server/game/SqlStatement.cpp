/*
 * Opens a store's database file and runs plain SQL on it, turning a failure into null or false
 * with its text in an optional error string.
 */
#include "server/game/SqlStatement.h"

#include <filesystem>
#include <system_error>

namespace cricket::server {

sqlite3* OpenSqlFile(const std::string& dataDir, const char* name, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        if (error) *error = "cannot create " + dataDir + ": " + ec.message();
        return nullptr;
    }
    const std::string file = (std::filesystem::path(dataDir) / name).string();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails: it holds the message, so it
        // is read first and closed after.
        if (error) *error = "cannot open " + file + ": " + sqlite3_errmsg(db);
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 2000);
    return db;
}

bool ExecSql(sqlite3* db, const char* sql, std::string* error) {
    char* msg = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &msg) != SQLITE_OK) {
        if (error) *error = msg ? msg : "unknown error";
        // SQLite allocated the message, so it is freed here once copied.
        sqlite3_free(msg);
        return false;
    }
    return true;
}

}  // namespace cricket::server
