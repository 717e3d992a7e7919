#pragma once
// What the server's SQLite stores share: opening their file, running statements without
// values, and one prepared statement with bound values, finalised on scope exit. A statement
// that does not prepare logs the reason and then fails every step.
#include <sqlite3.h>

#include <cstdint>
#include <string>

#include "engine/log/Debug.h"

namespace cricket::server {

// Opens the SQLite file `name` of the folder `dataDir` for reading and writing, making the
// folder and the file when missing; a busy database is waited for up to two seconds. Null,
// with the reason in `error`, when it cannot.
sqlite3* OpenSqlFile(const std::string& dataDir, const char* name, std::string* error);

// Runs statements that take no values; false with SQLite's message in `error`.
bool ExecSql(sqlite3* db, const char* sql, std::string* error);

class SqlStatement {
public:
    // `store` names the database in the log lines.
    SqlStatement(sqlite3* db, const char* sql, const char* store = "Game store")
        : db_(db), store_(store) {
        if (!db || sqlite3_prepare_v2(db, sql, -1, &s_, nullptr) != SQLITE_OK) {
            engine::Debug::LogError(std::string(store_) +
                                    ": cannot prepare: " + (db ? sqlite3_errmsg(db) : "not open"));
            s_ = nullptr;
        }
    }
    ~SqlStatement() { sqlite3_finalize(s_); }
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    explicit operator bool() const { return s_ != nullptr; }
    SqlStatement& Bind(int i, const std::string& v) {
        if (s_) sqlite3_bind_text(s_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    SqlStatement& Bind(int i, int64_t v) {
        if (s_) sqlite3_bind_int64(s_, i, v);
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE or an error code (logged).
    int Step() {
        if (!s_) return SQLITE_ERROR;
        int rc = sqlite3_step(s_);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            engine::Debug::LogError(std::string(store_) + ": " + sqlite3_errmsg(db_));
        return rc;
    }
    std::string Text(int col) {
        auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s_, col));
        return t ? std::string(t, static_cast<size_t>(sqlite3_column_bytes(s_, col))) : "";
    }
    int64_t Int(int col) { return sqlite3_column_int64(s_, col); }

private:
    sqlite3* db_;
    const char* store_;
    sqlite3_stmt* s_ = nullptr;
};

}  // namespace cricket::server
