/*
 * Keeps all preferences in an in-memory map that answers reads, and copies changes to an SQLite
 * table in batches. The free functions of Prefs lock the single Store, open it on first use where
 * they need its contents, and then read or change the map. A change only marks its key as dirty;
 * the frame hook, the quit listener, Save or Close later runs Commit, which writes the marked keys
 * in one transaction. When the file is busy, read-only or damaged the map keeps serving, and
 * changes a busy or refusing store never took are parked in a side file that the next open
 * applies.
 */
#include "engine/prefs/Prefs.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>
#include <mutex>
#include <optional>
#include <set>
#include <unordered_map>
#include <variant>

#include "engine/log/Console.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/ObjectBuilder.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// The numbers are stored in the kind column and must match the order of the alternatives in Value,
// because Bind writes the variant's index as the kind. An int32_t 7 has index 0 and comes back
// through kInt; 0.5f has index 1 and comes back through kFloat. Reordering either list would
// misread existing files.
enum Kind : int { kInt = 0, kFloat = 1, kString = 2 };
using Value = std::variant<int32_t, float, std::string>;

// Finalizes its statement at scope end; a null statement is a no-op. Code that must close the
// connection earlier finalizes by hand and sets s to null, or the destructor would finalize it a
// second time.
struct Statement {
    sqlite3_stmt* s = nullptr;
    ~Statement() { sqlite3_finalize(s); }
};

class Store {
public:
    // The methods below do not lock. The Prefs functions that touch the store take this mutex
    // first and hold it until they have copied their result.
    std::recursive_mutex mutex;

    // Answers true even when the store works in memory only, since OpenAt sets opened_ whatever
    // happens to the file.
    bool EnsureOpen() {
        if (!opened_) OpenAt(Paths::dataDir);
        return opened_;
    }

    // Closes the current store first, which commits it, so opening again loses no changes that can
    // still be written. The result is false only when neither reading nor writing the file worked;
    // a busy or read-only file still gives true.
    bool OpenAt(const std::string& dir) {
        CloseNow();
        opened_ = true;  // from here on the store works, on disk or (failing that) in memory
        // A failure to create the folder is not reported here; it shows up when the file is
        // opened.
        std::error_code ec;
        fs::create_directories(dir.empty() ? "." : dir, ec);
        path_ = (fs::path(dir.empty() ? "." : dir) / Prefs::kFileName).string();
        const bool onDisk = OpenFile();
        // Must follow OpenFile: the parked changes are laid over the values just loaded and would
        // be overwritten by them in the other order.
        ApplyPending();
        return onDisk;
    }

    // Tries the outcomes in order: normal open, busy, readable but not writable, damaged, and
    // finally memory only. In every case but the normal one db_ ends up null, which is what makes
    // Commit leave the disk alone.
    bool OpenFile() {
        std::error_code ec;
        if (fs::is_regular_file(path_, ec) && fs::file_size(path_, ec) == 0 && !ec)
            Debug::LogWarning("Preferences file '" + path_ +
                              "' is empty (0 bytes): nothing saved can be read from it; it is "
                              "used as an empty store");
        std::string why;
        bool corrupt = false, busy = false;
        if (TryOpen(why, corrupt, busy, kOpenBusyMs)) return true;
        // A failed open can leave a live handle in db_. It has to go before OpenReadOnly
        // overwrites the pointer or MoveAside renames the file.
        CloseDb();
        if (busy) {
            // Another process holds the store: read what it holds if that is possible, keep
            // changes in memory and open it again on a later commit (see RetryBusyOpen).
            if (fs::exists(path_) && !OpenReadOnly()) values_.clear();
            busyOpen_ = true;
            lastRetry_ = std::chrono::steady_clock::now();
            Debug::LogWarning("Preferences file '" + path_ + "' is busy (" + why +
                              "): changes are kept in memory and written once it opens");
            return true;
        }
        if (!corrupt && fs::exists(path_) && OpenReadOnly()) {
            Debug::LogWarning("Preferences file '" + path_ + "' cannot be written (" + why +
                              "): it is read as it is, and changes are kept in memory only");
            return true;
        }
        if (corrupt && fs::exists(path_)) {
            // With the damaged file out of the way, the second TryOpen creates a new one. If the
            // rename failed, it meets the same file again and the store falls back to memory.
            std::string aside = MoveAside();
            Debug::LogError("Preferences file '" + path_ + "' is unreadable (" + why +
                            "); moved to '" + aside + "', starting with an empty store");
            if (TryOpen(why, corrupt, busy, kOpenBusyMs)) return true;
            CloseDb();
        }
        Debug::LogError("Preferences file '" + path_ + "' cannot be opened (" + why +
                        "); preferences are kept in memory only");
        return false;
    }

    // Gives the disk a last chance in three steps: open a store that was busy, commit with a
    // waiting lock timeout, and park in the side file what is still unwritten. The fields are
    // reset only after that, because SavePending needs values_, dirty_ and path_.
    void CloseNow() {
        if (busyOpen_) RetryBusyOpen(kOpenBusyMs);
        if (db_) {
            // A lock another process holds for a moment is waited for here, and only here.
            sqlite3_busy_timeout(db_, kOpenBusyMs);
            Commit();
        }
        // Commit empties dirty_ and clearAll_ only on success, so anything left here was not
        // written. A store that is memory only for good has neither flag nor handle and parks
        // nothing.
        const bool unsaved = (busyOpen_ || db_) && (!dirty_.empty() || clearAll_);
        if (unsaved) {
            const std::string why =
                busyOpen_ ? "stayed busy until closing" : "could not be written before closing";
            // After DeleteAll the side file holds the full remaining content rather than single
            // changes, so the count is taken from values_.
            const std::string count = std::to_string(clearAll_ ? values_.size() : dirty_.size());
            if (SavePending())
                Console::Note("Preferences file '" + path_ + "' " + why + ": " + count +
                              " changes are kept in '" + PendingPath() +
                              "' and written at the next start");
            else
                Debug::LogError("Preferences file '" + path_ + "' " + why +
                                ": the latest changes are lost");
        }
        busyOpen_ = false;
        // Forgets only the flag. A side file that was not committed stays on disk and is applied
        // again at the next open.
        pendingOnDisk_ = false;
        CloseDb();
        values_.clear();
        opened_ = false;
        path_.clear();
    }

    bool IsOpen() const { return opened_; }
    const std::string& path() const { return path_; }
    int Count() const { return static_cast<int>(values_.size()); }

    // The pointer goes into the map and lasts only until that entry is erased or the map is
    // cleared, so callers copy the value while they hold the lock.
    const Value* Find(const std::string& key) const {
        auto it = values_.find(key);
        return it == values_.end() ? nullptr : &it->second;
    }

    // Only the key is remembered, so ten writes of one key in a frame cost one row at the commit,
    // with the last value.
    void Put(const std::string& key, Value v) {
        values_[key] = std::move(v);
        dirty_.insert(key);
    }

    // The key stays in dirty_ although it is gone from values_; that combination is how Commit and
    // SavePending recognise a deletion. Removing an absent key causes no transaction.
    void Remove(const std::string& key) {
        if (values_.erase(key) == 0) return;
        dirty_.insert(key);
    }

    // Single changes no longer matter once the whole table is to be rewritten. Keys set afterwards
    // are written as part of values_.
    void RemoveAll() {
        values_.clear();
        dirty_.clear();
        clearAll_ = true;
    }

    // Writes what changed since the last commit in one transaction. After a failed commit the
    // next one, whatever it holds, writes the whole store again so the file matches what the
    // game reads. A store locked by another process is not waited for: the changes stay in
    // memory and a later frame writes them.
    void Commit() {
        // Tries a busy store at most once per kRetryEvery and without waiting, so a lock held
        // elsewhere does not stall the frame.
        if (busyOpen_ && std::chrono::steady_clock::now() - lastRetry_ >= kRetryEvery)
            RetryBusyOpen(0);
        if (!db_) return;
        // Keeps frames without changes free of transactions.
        if (dirty_.empty() && !clearAll_ && !resync_) return;
        // IMMEDIATE asks for the write lock up front, so a lock held elsewhere is met here, before
        // any row has changed. Returning then leaves all flags and dirty keys as they are for the
        // next call.
        int rc = ExecCode("BEGIN IMMEDIATE");
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
            if (!lockWarned_)
                Debug::LogWarning("Preferences file '" + path_ +
                                  "' is locked by another process: changes are kept in memory "
                                  "and written once it is free");
            lockWarned_ = true;
            return;
        }
        if (rc != SQLITE_OK) return Failed("begin a transaction");
        // A whole rewrite empties the table and inserts all of values_ inside the same
        // transaction, so a failure half way leaves the old rows in the file.
        bool whole = resync_ || clearAll_;
        if (whole) {
            sqlite3_reset(removeAll_.s);
            if (!Step(removeAll_.s)) return Failed("clear the table");
            for (auto& [k, v] : values_)
                if (!Write(k, v)) return Failed("write '" + k + "'");
        } else {
            for (auto& k : dirty_) {
                // A dirty key still in the map is upserted, a missing one is deleted. With dirty
                // keys a and b and only a in values_, a is written and the row of b is removed.
                auto it = values_.find(k);
                if (it != values_.end() ? !Write(k, it->second) : !Delete(k))
                    return Failed("write '" + k + "'");
            }
        }
        if (ExecCode("COMMIT") != SQLITE_OK) return Failed("commit");
        // Nothing is forgotten before COMMIT has succeeded; each earlier return keeps the changes
        // for another try.
        dirty_.clear();
        clearAll_ = resync_ = false;
        // The side file may go only now that its changes are in the store. If the process dies
        // between the commit and this removal, the next open just applies the same values again.
        if (pendingOnDisk_) {
            std::error_code ec;
            fs::remove(PendingPath(), ec);
            pendingOnDisk_ = false;
        }
        if (lockWarned_ || failWarned_)
            Debug::Log("Preferences file '" + path_ + "' is written again");
        lockWarned_ = failWarned_ = false;
    }

private:
    static constexpr int kOpenBusyMs = 2000;
    static constexpr int kRemoved = -1;  // a pending change that deletes its key

    // Changes that could not reach the store before closing (another process held it, or it
    // refused the write) wait in a small store of their own beside it: laid over the values at
    // the next open and removed once they are written.
    std::string PendingPath() const { return path_ + ".pending"; }

    // Builds the side file under a temporary name and renames it when complete, so a partly
    // written one never appears under the name ApplyPending looks for. Once ok is false the
    // remaining SQL steps do nothing, and the temporary file is deleted at the end.
    bool SavePending() {
        const std::string pending = PendingPath();
        const std::string tmp = pending + "-new";
        std::error_code ec;
        // A leftover from an interrupted attempt would make CREATE TABLE fail.
        fs::remove(tmp, ec);
        sqlite3* p = nullptr;
        bool ok = sqlite3_open_v2(tmp.c_str(), &p, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                  nullptr) == SQLITE_OK;
        auto exec = [&](const char* sql) {
            return ok && sqlite3_exec(p, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
        };
        ok = exec("PRAGMA synchronous=FULL") &&
             exec(
                 "CREATE TABLE changes (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                 "value)") &&
             exec("CREATE TABLE cleared (whole INTEGER)") && exec("BEGIN");
        // The row in cleared tells ApplyPending to drop the store's values before it applies the
        // changes.
        if (clearAll_) ok = exec("INSERT INTO cleared VALUES (1)");
        Statement ins;
        ok = ok &&
             sqlite3_prepare_v2(p, "INSERT INTO changes (key, kind, value) VALUES (?1, ?2, ?3)", -1,
                                &ins.s, nullptr) == SQLITE_OK;
        auto put = [&](const std::string& key, const Value* v) {
            if (!ok) return;
            sqlite3_reset(ins.s);
            // A reset keeps the old bindings. Without this, a deletion row would carry the value
            // of the row written before it.
            sqlite3_clear_bindings(ins.s);
            if (v) {
                Bind(ins.s, key, *v);
            } else {
                sqlite3_bind_text(ins.s, 1, key.data(), static_cast<int>(key.size()),
                                  SQLITE_TRANSIENT);
                sqlite3_bind_int(ins.s, 2, kRemoved);
            }
            ok = sqlite3_step(ins.s) == SQLITE_DONE;
        };
        // After a clear the complete map is saved. Otherwise only dirty keys are, and Find gives
        // null for a deleted one, which becomes a kRemoved row.
        if (clearAll_) {
            for (const auto& [k, v] : values_) put(k, &v);
        } else {
            for (const auto& k : dirty_) put(k, Find(k));
        }
        // The statement must be gone before the connection closes, and the connection before the
        // file is renamed.
        sqlite3_finalize(ins.s);
        ins.s = nullptr;
        ok = exec("COMMIT");
        if (p) sqlite3_close_v2(p);
        if (ok) {
            // Replaces an older side file. Nothing is lost by that, as its changes were applied at
            // open and, being uncommitted, are still among the ones just saved.
            fs::rename(tmp, pending, ec);
            ok = !ec;
        }
        if (!ok) fs::remove(tmp, ec);
        return ok;
    }

    // Reads the side file completely into local containers before touching values_, so one that
    // fails half way changes nothing and is renamed instead.
    void ApplyPending() {
        const std::string pending = PendingPath();
        std::error_code ec;
        if (!fs::exists(pending, ec)) return;
        std::unordered_map<std::string, Value> set;
        std::set<std::string> removed;
        bool cleared = false;
        sqlite3* p = nullptr;
        bool ok = sqlite3_open_v2(pending.c_str(), &p, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
        Statement sel, whole;
        ok = ok &&
             sqlite3_prepare_v2(p, "SELECT key, kind, value FROM changes", -1, &sel.s, nullptr) ==
                 SQLITE_OK &&
             sqlite3_prepare_v2(p, "SELECT count(*) FROM cleared", -1, &whole.s, nullptr) ==
                 SQLITE_OK;
        if (ok) {
            ok = sqlite3_step(whole.s) == SQLITE_ROW;
            cleared = ok && sqlite3_column_int(whole.s, 0) > 0;
        }
        int rc = SQLITE_DONE;
        while (ok && (rc = sqlite3_step(sel.s)) == SQLITE_ROW) {
            auto* k = static_cast<const char*>(sqlite3_column_blob(sel.s, 0));
            // Built from pointer and byte count, so a key with embedded zero bytes survives; an
            // empty key may come back as a null pointer.
            std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(sel.s, 0)));
            const int kind = sqlite3_column_int(sel.s, 1);
            if (kind == kRemoved) {
                removed.insert(key);
            } else if (auto v = Column(sel.s, 2, kind, key)) {
                set[key] = std::move(*v);
            }
        }
        // The loop also ends on a read error; only SQLITE_DONE means that all rows were seen.
        ok = ok && rc == SQLITE_DONE;
        sqlite3_finalize(sel.s);
        sqlite3_finalize(whole.s);
        sel.s = whole.s = nullptr;
        if (p) sqlite3_close_v2(p);
        if (!ok) {
            const std::string aside = pending + ".unreadable";
            fs::rename(pending, aside, ec);
            Debug::LogError("Preferences: the changes kept from the last run in '" + pending +
                            "' cannot be read; moved to '" + aside + "'");
            return;
        }
        // The clear has to come first, or it would wipe the changes being applied.
        if (cleared) {
            values_.clear();
            dirty_.clear();
            clearAll_ = true;
        }
        for (const auto& k : removed) {
            values_.erase(k);
            dirty_.insert(k);
        }
        for (auto& [k, v] : set) {
            values_[k] = std::move(v);
            dirty_.insert(k);
        }
        // Set before Commit, which deletes the side file if it succeeds. If the store is busy or
        // not writable, the file stays for the next start.
        pendingOnDisk_ = true;
        Debug::LogWarning("Preferences: " + std::to_string(set.size() + removed.size()) +
                          " changes kept from the last run in '" + pending + "' are applied");
        Commit();
    }
    static constexpr std::chrono::milliseconds kRetryEvery{500};

    // Opens a store that was busy at start-up, without waiting longer than `busyMs`. The file's
    // values are read again and what was changed meanwhile is laid over them, to be written
    // at the next commit. A store that is still busy is tried again later; one that cannot
    // be opened for another reason stays in memory.
    void RetryBusyOpen(int busyMs) {
        lastRetry_ = std::chrono::steady_clock::now();
        // CloseDb empties dirty_ and clearAll_, and a successful TryOpen fills values_ from the
        // file, so all three are taken aside first and put back on either path.
        std::unordered_map<std::string, Value> kept = std::move(values_);
        std::set<std::string> changed = std::move(dirty_);
        const bool cleared = clearAll_;
        values_.clear();
        std::string why;
        bool corrupt = false, busy = false;
        if (!TryOpen(why, corrupt, busy, busyMs)) {
            CloseDb();
            values_ = std::move(kept);
            dirty_ = std::move(changed);
            clearAll_ = cleared;
            if (busy) return;
            // With busyOpen_ off and db_ null, Commit returns early from now on.
            busyOpen_ = false;
            Debug::LogError("Preferences file '" + path_ + "' cannot be opened (" + why +
                            "); preferences are kept in memory only");
            return;
        }
        busyOpen_ = false;
        if (cleared) values_.clear();
        // Only keys changed here override the file. Say the file holds a=1, b=2 and c=3, and
        // meanwhile a was set to 5 and b deleted: the result is a=5, no b, and c=3 as just read.
        for (const auto& k : changed) {
            auto it = kept.find(k);
            if (it != kept.end())
                values_[k] = it->second;
            else
                values_.erase(k);
        }
        dirty_ = std::move(changed);
        clearAll_ = cleared;
        Debug::Log("Preferences file '" + path_ + "' is open; " + std::to_string(dirty_.size()) +
                   " changes made meanwhile are written");
    }

    // False with corrupt set when the file is not a usable store (not a database, damaged, or
    // of another layout); false with busy set when another process holds it; false alone when
    // it could not be reached (rights, disk).
    bool TryOpen(std::string& why, bool& corrupt, bool& busy, int busyMs) {
        corrupt = busy = false;
        bool ok = TryOpenSteps(why, corrupt, busyMs);
        if (!ok && db_) {
            // The low byte is the primary code. Extended codes add detail above it: 517, a busy
            // variant, gives 517 & 0xff = 5, which is SQLITE_BUSY.
            int code = sqlite3_errcode(db_) & 0xff;
            if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) corrupt = true;
            if (code == SQLITE_BUSY || code == SQLITE_LOCKED) {
                busy = true;
                // TryOpenSteps sets corrupt in advance for its last steps. A lock met there says
                // nothing about the file, and leaving the flag on would get a good store moved
                // aside.
                corrupt = false;
            }
        }
        return ok;
    }

    bool TryOpenSteps(std::string& why, bool& corrupt, int busyMs) {
        int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                 nullptr);
        if (rc != SQLITE_OK) {
            why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
            return false;
        }
        // SQLite may open a write-protected file read-only and still report success, so this is
        // asked separately.
        if (sqlite3_db_readonly(db_, "main") == 1) {
            why = "the file or its folder is read-only";
            return false;
        }
        sqlite3_busy_timeout(db_, busyMs);
        // The check reads only, so a bad file is moved aside unchanged.
        std::string check;
        if (!Query("PRAGMA integrity_check", check, why)) return false;
        if (check != "ok") {
            why = "integrity check: " + check;
            corrupt = true;
            return false;
        }
        // WAL with full sync: a commit is on disk when COMMIT returns, and a killed process
        // leaves either the whole transaction or none of it.
        std::string mode;
        if (!Query("PRAGMA journal_mode=WAL", mode, why)) return false;
        if (mode != "wal" && !Exec("PRAGMA journal_mode=DELETE", &why)) return false;
        if (!Exec("PRAGMA synchronous=FULL", &why)) return false;
        if (!Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER "
                  "NOT NULL, value)",
                  &why))
            return false;
        // From here a failure means a table of another layout.
        corrupt = true;
        // CREATE TABLE IF NOT EXISTS accepts an existing table whatever its columns are. Compiling
        // these statements is what reveals a missing one.
        if (!Prepare("INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", upsert_,
                     why) ||
            !Prepare("DELETE FROM prefs WHERE key = ?1", remove_, why) ||
            !Prepare("DELETE FROM prefs", removeAll_, why))
            return false;
        if (!Load(why)) return false;
        corrupt = false;
        // From here a lock held by another process is never waited for (see Commit).
        sqlite3_busy_timeout(db_, 0);
        return true;
    }

    // Reads a store that cannot be written (read-only file or folder); the values stay in
    // memory and nothing is written back. Without write access to the folder the journal
    // files cannot be made, so the file is then read as immutable.
    bool OpenReadOnly() {
        std::string uri = "file:";
        for (unsigned char c : path_) {
            // These characters have a meaning in a URI and must be escaped to stay part of the
            // path: "a#1" becomes "a%231".
            if (c == '%' || c == '?' || c == '#') {
                char buf[4];
                std::snprintf(buf, sizeof buf, "%%%02X", c);
                uri += buf;
            } else {
                uri.push_back(static_cast<char>(c));
            }
        }
        for (const std::string& u : {uri + "?mode=ro", uri + "?immutable=1"}) {
            std::string why;
            if (sqlite3_open_v2(u.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
                SQLITE_OK) {
                std::string check;
                values_.clear();
                if (Query("PRAGMA quick_check", check, why) && check == "ok" && Load(why)) {
                    // The loaded values outlive the connection, since CloseDb does not touch
                    // values_.
                    CloseDb();
                    return true;
                }
            }
            CloseDb();
        }
        values_.clear();
        return false;
    }

    // Adds rows to values_ without clearing it first, and empties it if reading breaks off, so no
    // partial store is served. A row that Column rejects is skipped but stays in the table until
    // its key is rewritten or deleted, or the whole table is rewritten.
    bool Load(std::string& why) {
        Statement sel;
        if (!Prepare("SELECT key, kind, value FROM prefs", sel, why)) return false;
        int rc;
        while ((rc = sqlite3_step(sel.s)) == SQLITE_ROW) {
            auto* k = static_cast<const char*>(sqlite3_column_blob(sel.s, 0));
            std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(sel.s, 0)));
            if (auto v = Column(sel.s, 2, sqlite3_column_int(sel.s, 1), key))
                values_[key] = std::move(*v);
        }
        if (rc != SQLITE_DONE) {
            why = sqlite3_errmsg(db_);
            values_.clear();
            return false;
        }
        return true;
    }

    // The value of column `col` stored with `kind`; none (with a warning) when it cannot be.
    static std::optional<Value> Column(sqlite3_stmt* s, int col, int kind, const std::string& key) {
        switch (kind) {
            case kInt: {
                // Read as 64 bits so that a number too large is noticed rather than cut:
                // 3000000000 exceeds 2147483647 and is ignored.
                int64_t v = sqlite3_column_int64(s, col);
                if (v < std::numeric_limits<int32_t>::min() ||
                    v > std::numeric_limits<int32_t>::max()) {
                    Debug::LogWarning("Preference '" + key +
                                      "' holds an out-of-range integer: ignored");
                    return std::nullopt;
                }
                return Value(static_cast<int32_t>(v));
            }
            case kFloat:
                return Value(static_cast<float>(sqlite3_column_double(s, col)));
            case kString: {
                auto* t = static_cast<const char*>(sqlite3_column_blob(s, col));
                return Value(
                    std::string(t ? t : "", static_cast<size_t>(sqlite3_column_bytes(s, col))));
            }
            default:
                Debug::LogWarning("Preference '" + key + "' has an unknown kind: ignored");
                return std::nullopt;
        }
    }

    // Shared by the prefs and changes inserts, which both number their parameters key, kind,
    // value. A float widens to double exactly, so narrowing it in Column gives the same number
    // back.
    static void Bind(sqlite3_stmt* s, const std::string& key, const Value& v) {
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(s, 2, static_cast<int>(v.index()));
        if (auto* i = std::get_if<int32_t>(&v))
            sqlite3_bind_int(s, 3, *i);
        else if (auto* f = std::get_if<float>(&v))
            sqlite3_bind_double(s, 3, *f);
        else {
            auto& str = std::get<std::string>(v);
            sqlite3_bind_text(s, 3, str.data(), static_cast<int>(str.size()), SQLITE_TRANSIENT);
        }
    }

    // Statements are finalized before their connection closes, and the pointers nulled so that a
    // repeated call is harmless. Unwritten changes are dropped too, so callers that need them must
    // save them first; values_, path_ and busyOpen_ stay.
    void CloseDb() {
        sqlite3_finalize(upsert_.s);
        sqlite3_finalize(remove_.s);
        sqlite3_finalize(removeAll_.s);
        upsert_.s = remove_.s = removeAll_.s = nullptr;
        if (db_) sqlite3_close_v2(db_);
        db_ = nullptr;
        resync_ = clearAll_ = lockWarned_ = failWarned_ = false;
        dirty_.clear();
    }

    // Renames the bad file (and its journal files) beside itself; never deletes it.
    std::string MoveAside() {
        std::time_t now = std::time(nullptr);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::gmtime(&now));
        std::string base = path_ + ".corrupt-" + stamp;
        std::string target = base;
        // The stamp has a resolution of one second, so a name already taken gets -1, then -2 and
        // so on.
        for (int n = 1; fs::exists(target); ++n) target = base + "-" + std::to_string(n);
        std::error_code ec;
        fs::rename(path_, target, ec);
        if (ec) {
            Debug::LogError("Could not move '" + path_ + "' aside: " + ec.message());
            return path_;
        }
        // The journal files follow the database under its new name. Left behind, they would sit
        // beside the new store created at path_.
        for (const char* suffix : {"-wal", "-shm", "-journal"}) {
            if (fs::exists(path_ + suffix)) fs::rename(path_ + suffix, target + suffix, ec);
        }
        return target;
    }

    bool Write(const std::string& key, const Value& v) {
        sqlite3_stmt* s = upsert_.s;
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        Bind(s, key, v);
        return Step(s);
    }

    bool Delete(const std::string& key) {
        sqlite3_stmt* s = remove_.s;
        sqlite3_reset(s);
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        return Step(s);
    }

    // Runs a statement that returns no rows. The reset makes it ready for the next key, but its
    // bindings remain.
    bool Step(sqlite3_stmt* s) {
        int rc = sqlite3_step(s);
        sqlite3_reset(s);
        return rc == SQLITE_DONE;
    }

    // Rolls the transaction back and marks the store for a whole rewrite; logged once until a
    // commit succeeds again.
    void Failed(const std::string& what) {
        // Taken before ROLLBACK, which would replace the message.
        std::string msg = sqlite3_errmsg(db_);
        // SQLite ends the transaction itself after some errors, and a failed BEGIN never started
        // one; a ROLLBACK is only valid while autocommit is off.
        if (!sqlite3_get_autocommit(db_)) ExecCode("ROLLBACK");
        resync_ = true;
        if (!failWarned_)
            Debug::LogError("Preferences: could not " + what + " (" + msg +
                            "); changes are kept in memory and written again at the next commit");
        failWarned_ = true;
    }

    int ExecCode(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

    bool Exec(const char* sql, std::string* why = nullptr) {
        char* err = nullptr;
        int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &err);
        if (rc != SQLITE_OK) {
            std::string msg = err ? err : sqlite3_errstr(rc);
            if (why)
                *why = msg;
            else
                Debug::LogError(std::string("Preferences: ") + sql + " failed: " + msg);
        }
        sqlite3_free(err);
        return rc == SQLITE_OK;
    }

    // Returns the first column of the first row only. That is enough for the integrity checks,
    // which answer with the single row "ok" when they find no problem.
    bool Query(const char* sql, std::string& out, std::string& why) {
        Statement st;
        if (!Prepare(sql, st, why)) return false;
        int rc = sqlite3_step(st.s);
        if (rc == SQLITE_ROW) {
            auto* t = sqlite3_column_text(st.s, 0);
            out = t ? reinterpret_cast<const char*>(t) : "";
            return true;
        }
        why = sqlite3_errmsg(db_);
        return false;
    }

    bool Prepare(const char* sql, Statement& st, std::string& why) {
        if (sqlite3_prepare_v2(db_, sql, -1, &st.s, nullptr) != SQLITE_OK) {
            why = sqlite3_errmsg(db_);
            return false;
        }
        return true;
    }

    // Null while the store is closed, busy or kept in memory only.
    sqlite3* db_ = nullptr;
    Statement upsert_, remove_, removeAll_;
    bool opened_ = false;
    // Set after a failed commit: the next one rewrites the whole table instead of the dirty keys.
    bool resync_ = false;
    bool clearAll_ = false;
    bool lockWarned_ = false;
    bool failWarned_ = false;
    bool busyOpen_ = false;       // held by another process since it was opened: not open yet
    bool pendingOnDisk_ = false;  // the pending file's changes are not in the store yet
    std::chrono::steady_clock::time_point lastRetry_;
    std::string path_;
    // The full content of the store, not a cache: a key missing here counts as absent.
    std::unordered_map<std::string, Value> values_;
    std::set<std::string> dirty_;  // keys written or deleted since the last commit
};

// Never deleted, so it stays usable during static destruction. No destructor commits either:
// pending changes reach the disk only through Commit or CloseNow.
Store& S() {
    static Store* s = new Store();
    return *s;
}

// Zero means that no hook or listener is installed.
struct HookIds {
    int commit = 0;
    int quit = 0;
};
HookIds& Hooks() {
    static HookIds h;
    return h;
}

// Types are not converted: a key stored as int 3 and read as float gives the default.
template <class T>
T Get(const std::string& key, const T& def) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    if (!s.EnsureOpen()) return def;
    const Value* v = s.Find(key);
    if (!v) return def;
    if (auto* t = std::get_if<T>(v)) return *t;
    return def;
}

template <class T>
void Set(const std::string& key, T value) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.EnsureOpen();
    s.Put(key, Value(std::move(value)));
}

}  // namespace

// Looks at the key only, so it can be true while a getter of another type still answers its
// default.
bool Prefs::HasKey(const std::string& key) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.EnsureOpen();
    return s.Find(key) != nullptr;
}

int32_t Prefs::GetInt(const std::string& key, int32_t defaultValue) {
    return Get<int32_t>(key, defaultValue);
}
void Prefs::SetInt(const std::string& key, int32_t value) { Set<int32_t>(key, value); }
float Prefs::GetFloat(const std::string& key, float defaultValue) {
    return Get<float>(key, defaultValue);
}
void Prefs::SetFloat(const std::string& key, float value) { Set<float>(key, value); }
std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get<std::string>(key, defaultValue);
}
void Prefs::SetString(const std::string& key, const std::string& value) {
    Set<std::string>(key, value);
}

void Prefs::DeleteKey(const std::string& key) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.EnsureOpen();
    s.Remove(key);
}

void Prefs::DeleteAll() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.EnsureOpen();
    s.RemoveAll();
}

// Does not open the store, so the frame hook creates no file in a run that never uses preferences.
void Prefs::Save() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    if (s.IsOpen()) s.Commit();
}

void Prefs::InstallHooks() {
    auto& h = Hooks();
    auto& eng = Engine::Instance();
    // The previous registration is removed first, so a second call does not commit twice per
    // frame.
    if (h.commit) eng.RemoveHook(h.commit);
    h.commit = eng.AddHook(FramePhase::Commit, [] { Prefs::Save(); });
    if (h.quit) Application::RemoveQuitListener(h.quit);
    h.quit = Application::AddQuitListener([] { Prefs::Save(); });
}

bool Prefs::Open() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    return s.OpenAt(Paths::dataDir);
}

void Prefs::Close() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.CloseNow();
}

bool Prefs::IsOpen() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    return s.IsOpen();
}

std::string Prefs::FilePath() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    return s.path();
}

int Prefs::Count() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.EnsureOpen();
    return s.Count();
}

}  // namespace engine
