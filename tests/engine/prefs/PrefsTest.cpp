#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/ObjectBuilder.h"

namespace fs = std::filesystem;
using engine::Prefs;

namespace {

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        engine::Engine::Instance().Reset();
        Prefs::Close();
        dir = fs::temp_directory_path() /
              ("cricket-prefs-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::Paths::dataDir = dir.string();
        Prefs::InstallHooks();
    }
    void TearDown() override {
        Prefs::Close();
        engine::Engine::Instance().Reset();
        fs::remove_all(dir);
        engine::Debug::SetConsoleEnabled(true);
    }
    void Reopen() {
        Prefs::Close();
        ASSERT_TRUE(Prefs::Open());
    }
    fs::path file() const { return dir / Prefs::kFileName; }

    fs::path dir;
};

// Opens the file with a second connection: row count, or -1 when it fails its check.
int CheckedRowCount(const fs::path& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return -1;
    }
    int rows = -1;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW &&
        std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))) == "ok") {
        sqlite3_finalize(s);
        s = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM prefs", -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            rows = sqlite3_column_int(s, 0);
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return rows;
}

TEST_F(PrefsTest, EveryKindRoundTripsAcrossReopen) {
    // Keys and values with quotes, commas, "@#$", SQL text, non-ASCII and an embedded NUL.
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"@#$MasterVolume", "0.5"},
        {"Z@edX8EgVa:3", "it's \"quoted\", with commas"},
        {"MyTe@m*", "Équipe Ünïcode 打者 🏏"},
        {"'; DROP TABLE prefs; --", "x'); DELETE FROM prefs; --"},
        {"", "empty key"},
        {"nul", std::string("a\0b", 3)},
        {"teamSquadCust13", ""},
    };
    for (auto& [k, v] : texts) Prefs::SetString(k, v);
    Prefs::SetInt("F1r$tL@unch", 1);
    Prefs::SetInt("min", INT32_MIN);
    Prefs::SetInt("max", INT32_MAX);
    Prefs::SetFloat("@#$Speed", 0.1f);
    Prefs::SetFloat("tiny", 1e-38f);
    Prefs::SetFloat("neg", -2.2f);

    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "before reopen" : "after reopen");
        for (auto& [k, v] : texts) {
            EXPECT_TRUE(Prefs::HasKey(k)) << k;
            EXPECT_EQ(Prefs::GetString(k, "default"), v) << k;
        }
        EXPECT_EQ(Prefs::GetInt("F1r$tL@unch"), 1);
        EXPECT_EQ(Prefs::GetInt("min"), INT32_MIN);
        EXPECT_EQ(Prefs::GetInt("max"), INT32_MAX);
        EXPECT_EQ(Prefs::GetFloat("@#$Speed"), 0.1f);
        EXPECT_EQ(Prefs::GetFloat("tiny"), 1e-38f);
        EXPECT_EQ(Prefs::GetFloat("neg"), -2.2f);
        EXPECT_EQ(Prefs::Count(), static_cast<int>(texts.size()) + 6);
        Reopen();
    }
    EXPECT_EQ(CheckedRowCount(file()), static_cast<int>(texts.size()) + 6);
}

TEST_F(PrefsTest, DefaultsStoreNothingAndKindsDoNotMix) {
    EXPECT_EQ(Prefs::GetInt("absent", 7), 7);
    EXPECT_EQ(Prefs::GetFloat("absent", 2.5f), 2.5f);
    EXPECT_EQ(Prefs::GetString("absent", "MY TEAM"), "MY TEAM");
    EXPECT_FALSE(Prefs::HasKey("absent"));

    Prefs::SetInt("i", 3);
    Prefs::SetFloat("f", 3.5f);
    Prefs::SetString("s", "3");
    EXPECT_EQ(Prefs::GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(Prefs::GetString("i", "d"), "d");
    EXPECT_EQ(Prefs::GetInt("f", -1), -1);
    EXPECT_EQ(Prefs::GetInt("s", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("s", -1.0f), -1.0f);

    // Writing another kind replaces the key.
    Prefs::SetString("i", "now text");
    EXPECT_EQ(Prefs::GetInt("i", -1), -1);
    Reopen();
    EXPECT_EQ(Prefs::GetString("i"), "now text");
    EXPECT_EQ(Prefs::Count(), 3);
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAllPersist) {
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    Prefs::SetInt("c", 3);
    Prefs::DeleteKey("b");
    Prefs::DeleteKey("never-there");
    EXPECT_FALSE(Prefs::HasKey("b"));
    Reopen();
    EXPECT_TRUE(Prefs::HasKey("a"));
    EXPECT_FALSE(Prefs::HasKey("b"));
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("a"));
    Prefs::SetInt("after", 9);
    Reopen();
    EXPECT_EQ(Prefs::Count(), 1);
    EXPECT_EQ(Prefs::GetInt("after"), 9);
}

// A write is on disk (seen by another connection) after the frame's commit or a Save, and
// not before: the frame holds one open transaction.
TEST_F(PrefsTest, FrameCommitAndSaveMakeWritesDurable) {
    ASSERT_TRUE(Prefs::Open());
    Prefs::SetInt("frame", 1);
    Prefs::SetInt("frame2", 1);
    EXPECT_EQ(CheckedRowCount(file()), 0);
    engine::Engine::Instance().Step();
    EXPECT_EQ(CheckedRowCount(file()), 2);

    Prefs::SetString("saved", "now");
    Prefs::Save();
    EXPECT_EQ(CheckedRowCount(file()), 3);

    // After Engine::Reset the hook is gone until installed again.
    engine::Engine::Instance().Reset();
    Prefs::SetInt("late", 1);
    engine::Engine::Instance().Step();
    EXPECT_EQ(CheckedRowCount(file()), 3);
    Prefs::InstallHooks();
    Prefs::InstallHooks();
    engine::Engine::Instance().Step();
    EXPECT_EQ(CheckedRowCount(file()), 4);
}

TEST_F(PrefsTest, BadFileIsMovedAsideAndStoreStartsEmpty) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // A valid header with a damaged page, and bytes that are no database at all.
    std::string damaged;
    {
        Prefs::Close();
        ASSERT_TRUE(Prefs::Open());
        for (int i = 0; i < 500; ++i)
            Prefs::SetString("key" + std::to_string(i), std::string(200, 'x'));
        Prefs::Close();
        // Fold the write-ahead log into the main file so the damage lands on real pages.
        sqlite3* db = nullptr;
        sqlite3_open(file().c_str(), &db);
        sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        std::ifstream in(file(), std::ios::binary);
        damaged.assign(std::istreambuf_iterator<char>(in), {});
        ASSERT_GT(damaged.size(), 8192u);
        for (size_t i = 4096 + 100; i < 8192; ++i) damaged[i] = static_cast<char>(i * 7);
        fs::remove(file());
    }
    const std::vector<Case> cases = {
        {"not a database", "this is not a database file, just text"},
        {"damaged page", damaged},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs::Close();
        for (auto& e : fs::directory_iterator(dir)) fs::remove(e.path());
        {
            std::ofstream out(file(), std::ios::binary);
            out << c.bytes;
        }
        engine::LogCapture log;
        Prefs::Open();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "moved to"));
        EXPECT_EQ(Prefs::Count(), 0);
        EXPECT_FALSE(Prefs::HasKey("key1"));
        // The bad file is kept beside the new one, byte for byte.
        int aside = 0;
        for (auto& e : fs::directory_iterator(dir)) {
            std::string name = e.path().filename().string();
            if (name.find(".corrupt-") == std::string::npos ||
                name.find("-wal") != std::string::npos || name.find("-shm") != std::string::npos)
                continue;
            ++aside;
            std::ifstream in(e.path(), std::ios::binary);
            std::string kept((std::istreambuf_iterator<char>(in)), {});
            EXPECT_TRUE(kept == c.bytes) << "the file moved aside differs from the bad file";
        }
        EXPECT_EQ(aside, 1);
        // The fresh store works and lasts.
        Prefs::SetInt("fresh", 1);
        Reopen();
        EXPECT_EQ(Prefs::GetInt("fresh"), 1);
    }
}

// A folder that cannot hold the file: an error line, and the game runs on a store in memory.
// A store file of 0 bytes holds nothing the game saved: it is used as an empty store, and the
// log says so.
TEST_F(PrefsTest, AnEmptyFileIsNamedInTheLog) {
    std::ofstream(file()).flush();
    ASSERT_EQ(fs::file_size(file()), 0u);
    engine::LogCapture log;
    ASSERT_TRUE(Prefs::Open());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "is empty (0 bytes)"));
    EXPECT_EQ(Prefs::Count(), 0);
    Prefs::SetInt("after", 1);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("after"), 1);
}

TEST_F(PrefsTest, UnreachableFolderKeepsPrefsInMemory) {
    Prefs::Close();
    std::ofstream(dir / "plain-file") << "x";
    engine::Paths::dataDir = (dir / "plain-file" / "sub").string();
    engine::LogCapture log;
    EXPECT_FALSE(Prefs::Open());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "in memory only"));
    Prefs::SetString("MyTe@m*", "MY TEAM");
    Prefs::SetInt("userLevel", 3);
    engine::Engine::Instance().Step();
    Prefs::Save();
    EXPECT_EQ(Prefs::GetString("MyTe@m*"), "MY TEAM");
    EXPECT_EQ(Prefs::GetInt("userLevel"), 3);
    EXPECT_FALSE(fs::exists(dir / "plain-file" / "sub"));
}

// A child writes keys frame after frame and is killed at random moments; every key of every
// frame it reported as finished must be there afterwards, in a file that passes its check.
TEST_F(PrefsTest, SigkillLosesNothingCommitted) {
    Prefs::Close();
    std::mt19937 rng(12345);
    int nextFrame = 0;  // frames continue across rounds, so later rounds add to the same file
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const int first = nextFrame;
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            engine::Engine::Instance().Reset();
            Prefs::InstallHooks();
            if (!Prefs::Open()) _exit(3);
            for (int f = first;; ++f) {
                Prefs::SetInt("frame", f);
                Prefs::SetInt("i" + std::to_string(f), f);
                Prefs::SetFloat("f" + std::to_string(f), f * 0.5f);
                Prefs::SetString("s" + std::to_string(f), std::string(f % 300, 'v'));
                engine::Engine::Instance().Step();  // commits this frame
                if (write(fds[1], &f, sizeof f) != sizeof f) _exit(4);
            }
        }
        close(fds[1]);
        // Let the child finish a random number of frames, then kill it at once.
        int target = std::uniform_int_distribution<int>(1, 60)(rng);
        int last = first - 1, got = 0, v = 0;
        while (got < target && read(fds[0], &v, sizeof v) == sizeof v) {
            last = v;
            ++got;
        }
        kill(pid, SIGKILL);
        while (read(fds[0], &v, sizeof v) == sizeof v) last = v;  // reports sent before the kill
        close(fds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended on its own: " << status;
        ASSERT_GE(last, first);

        ASSERT_GE(CheckedRowCount(file()), 1 + 3 * (last + 1));
        {
            engine::LogCapture log;
            ASSERT_TRUE(Prefs::Open());
            EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Preferences"));
        }
        EXPECT_GE(Prefs::GetInt("frame", -1), last);
        for (int f = 0; f <= last; ++f) {
            ASSERT_EQ(Prefs::GetInt("i" + std::to_string(f), -1), f);
            ASSERT_EQ(Prefs::GetFloat("f" + std::to_string(f), -1.0f), f * 0.5f);
            ASSERT_EQ(Prefs::GetString("s" + std::to_string(f), "missing"),
                      std::string(f % 300, 'v'));
        }
        Prefs::Close();
        nextFrame = Prefs::GetInt("frame", last) + 1;
        Prefs::Close();
    }
}

}  // namespace

namespace {

// A file layer over the default one that can fail writes as a full disk would, or refuse to
// open files for writing as a read-only folder would.
struct FaultVfs {
    static inline std::atomic<bool> full{false};
    static inline std::atomic<bool> readOnly{false};
    static inline sqlite3_vfs* base = nullptr;
    static inline sqlite3_vfs vfs{};
    static inline sqlite3_io_methods methods{};

    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };
    static sqlite3_file* R(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

    static void Install() {
        if (base) return;
        base = sqlite3_vfs_find(nullptr);
        vfs = *base;
        vfs.zName = "cricket-fault";
        vfs.szOsFile = sizeof(File);
        vfs.xOpen = Open;
        methods.iVersion = 2;  // no memory-mapped reads: every write goes through xWrite
        methods.xClose = [](sqlite3_file* f) {
            int rc = R(f)->pMethods->xClose(R(f));
            sqlite3_free(R(f));
            return rc;
        };
        methods.xRead = [](sqlite3_file* f, void* p, int n, sqlite3_int64 o) {
            return R(f)->pMethods->xRead(R(f), p, n, o);
        };
        methods.xWrite = [](sqlite3_file* f, const void* p, int n, sqlite3_int64 o) {
            if (full) return SQLITE_FULL;
            return R(f)->pMethods->xWrite(R(f), p, n, o);
        };
        methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 s) {
            return R(f)->pMethods->xTruncate(R(f), s);
        };
        methods.xSync = [](sqlite3_file* f, int fl) { return R(f)->pMethods->xSync(R(f), fl); };
        methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* s) {
            return R(f)->pMethods->xFileSize(R(f), s);
        };
        methods.xLock = [](sqlite3_file* f, int l) { return R(f)->pMethods->xLock(R(f), l); };
        methods.xUnlock = [](sqlite3_file* f, int l) { return R(f)->pMethods->xUnlock(R(f), l); };
        methods.xCheckReservedLock = [](sqlite3_file* f, int* r) {
            return R(f)->pMethods->xCheckReservedLock(R(f), r);
        };
        methods.xFileControl = [](sqlite3_file* f, int op, void* a) {
            return R(f)->pMethods->xFileControl(R(f), op, a);
        };
        methods.xSectorSize = [](sqlite3_file* f) { return R(f)->pMethods->xSectorSize(R(f)); };
        methods.xDeviceCharacteristics = [](sqlite3_file* f) {
            return R(f)->pMethods->xDeviceCharacteristics(R(f));
        };
        methods.xShmMap = [](sqlite3_file* f, int pg, int sz, int ext, void volatile** pp) {
            return R(f)->pMethods->xShmMap(R(f), pg, sz, ext, pp);
        };
        methods.xShmLock = [](sqlite3_file* f, int o, int n, int fl) {
            return R(f)->pMethods->xShmLock(R(f), o, n, fl);
        };
        methods.xShmBarrier = [](sqlite3_file* f) { R(f)->pMethods->xShmBarrier(R(f)); };
        methods.xShmUnmap = [](sqlite3_file* f, int d) {
            return R(f)->pMethods->xShmUnmap(R(f), d);
        };
        sqlite3_vfs_register(&vfs, 1);
    }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* out) {
        f->pMethods = nullptr;
        if (readOnly && (flags & SQLITE_OPEN_READWRITE)) return SQLITE_CANTOPEN;
        auto* real = static_cast<sqlite3_file*>(sqlite3_malloc(base->szOsFile));
        if (!real) return SQLITE_NOMEM;
        std::memset(real, 0, base->szOsFile);
        int rc = base->xOpen(base, name, real, flags, out);
        if (rc != SQLITE_OK || !real->pMethods) {
            sqlite3_free(real);
            return rc != SQLITE_OK ? rc : SQLITE_CANTOPEN;
        }
        reinterpret_cast<File*>(f)->real = real;
        f->pMethods = &methods;
        return SQLITE_OK;
    }
};

// What the file holds, read by another connection: key -> value as text.
std::map<std::string, std::string> FileContents(const fs::path& path) {
    std::map<std::string, std::string> out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &s, nullptr) == SQLITE_OK)
            while (sqlite3_step(s) == SQLITE_ROW)
                out[reinterpret_cast<const char*>(sqlite3_column_text(s, 0))] =
                    reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return out;
}

class PrefsFaultTest : public PrefsTest {
protected:
    void SetUp() override {
        FaultVfs::Install();
        FaultVfs::full = FaultVfs::readOnly = false;
        PrefsTest::SetUp();
    }
    void TearDown() override {
        FaultVfs::full = FaultVfs::readOnly = false;
        PrefsTest::TearDown();
    }
};

int Count(const engine::LogCapture& log, engine::LogLevel level, const std::string& text) {
    int n = 0;
    for (auto& l : log.Lines())
        if (l.level == level && l.text.find(text) != std::string::npos) ++n;
    return n;
}

// Frames that fail to commit (disk full), then a frame with space again: the file ends with
// every key of every frame, deletions included, and one error line is logged.
TEST_F(PrefsFaultTest, FailedCommitsAreWrittenAtTheNextOne) {
    auto& eng = engine::Engine::Instance();
    ASSERT_TRUE(Prefs::Open());
    Prefs::SetInt("kept", 1);
    Prefs::SetInt("deleted", 2);
    eng.Step();
    ASSERT_EQ(FileContents(file()).size(), 2u);

    engine::LogCapture log;
    FaultVfs::full = true;
    Prefs::SetString("first failed frame", "a");
    Prefs::DeleteKey("deleted");
    eng.Step();
    Prefs::SetString("second failed frame", "b");
    eng.Step();
    eng.Step();  // a frame that writes nothing
    EXPECT_EQ(Count(log, engine::LogLevel::Error, "Preferences"), 1);
    EXPECT_EQ(Prefs::GetString("first failed frame"), "a");

    FaultVfs::full = false;
    Prefs::SetString("frame with space", "c");
    eng.Step();
    const std::map<std::string, std::string> want = {{"kept", "1"},
                                                     {"first failed frame", "a"},
                                                     {"second failed frame", "b"},
                                                     {"frame with space", "c"}};
    EXPECT_EQ(FileContents(file()), want);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "written again"));

    // Later frames write only what they change, on top of the full file.
    Prefs::SetInt("later", 5);
    eng.Step();
    EXPECT_EQ(FileContents(file()).size(), 5u);
    Reopen();
    EXPECT_EQ(Prefs::GetString("second failed frame"), "b");
    EXPECT_FALSE(Prefs::HasKey("deleted"));
}

// Another process holds the write lock: frames go on with the values in memory, one warning,
// and the next frame after the lock is released writes them.
TEST_F(PrefsFaultTest, LockedStoreIsRetriedOnLaterFrames) {
    auto& eng = engine::Engine::Instance();
    ASSERT_TRUE(Prefs::Open());
    Prefs::SetInt("before", 1);
    eng.Step();

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    engine::LogCapture log;
    for (int f = 0; f < 3; ++f) {
        Prefs::SetInt("while locked " + std::to_string(f), f);
        eng.Step();
        EXPECT_EQ(Prefs::GetInt("while locked " + std::to_string(f), -1), f);
    }
    EXPECT_EQ(Count(log, engine::LogLevel::Warning, "locked by another process"), 1);
    EXPECT_EQ(FileContents(file()).size(), 1u);
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);

    eng.Step();
    EXPECT_EQ(FileContents(file()).size(), 4u);
}

// Another process holds the store (a rollback-journal file, locked exclusively) when it is
// opened: the open waits the busy time-out, then goes on with the values as the file holds
// them; changes stay in memory and are written, over the file's values, once it can be opened,
// on a later frame or at the latest when closing.
TEST_F(PrefsFaultTest, BusyStoreAtOpenIsOpenedLaterAndWritesWhatChangedMeanwhile) {
    ASSERT_TRUE(Prefs::Open());
    Prefs::SetInt("kept", 1);
    Prefs::SetInt("changed", 2);
    Prefs::SetInt("deleted", 3);
    Prefs::Close();
    auto& eng = engine::Engine::Instance();
    for (bool byFrame : {true, false}) {
        SCOPED_TRACE(byFrame ? "opened by a later frame" : "opened when closing");
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        engine::LogCapture log;
        ASSERT_TRUE(Prefs::Open());
        EXPECT_EQ(Count(log, engine::LogLevel::Warning, "is busy"), 1);
        EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Preferences"));
        EXPECT_EQ(Prefs::GetInt("kept"), 1) << "the file's values are read as they stand";
        const std::string key = byFrame ? "frame" : "close";
        Prefs::SetInt("changed", byFrame ? 20 : 21);
        Prefs::DeleteKey("deleted");
        Prefs::SetString(key, "new");
        eng.Step();
        eng.Step();
        EXPECT_EQ(Prefs::GetString(key), "new");
        ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);
        if (byFrame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(600));
            eng.Step();
            EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "changes made meanwhile"));
            const std::map<std::string, std::string> want = {
                {"kept", "1"}, {"changed", "20"}, {"frame", "new"}};
            EXPECT_EQ(FileContents(file()), want);
            Prefs::SetInt("later", 4);
            eng.Step();
            EXPECT_EQ(FileContents(file()).size(), 4u);
            Prefs::DeleteKey("later");
            Prefs::SetInt("deleted", 3);
        }
        Prefs::Close();
        EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Preferences"));
    }
    const std::map<std::string, std::string> want = {
        {"kept", "1"}, {"changed", "21"}, {"frame", "new"}, {"close", "new"}};
    EXPECT_EQ(FileContents(file()), want);
}

// Another process still holds the store when the game closes (from before the open, or a
// write lock taken later): what changed is kept in the pending file beside it, with a console
// line, and the next open writes it over the file's values, exactly, and removes the file.
TEST_F(PrefsFaultTest, ChangesTheBusyStoreRefusedAtCloseAreWrittenAtTheNextOpen) {
    const std::string bytes("a\0b\xff", 4);  // stored as they are, NUL and all
    for (bool fromOpen : {true, false}) {
        SCOPED_TRACE(fromOpen ? "busy from before the open" : "locked after the open");
        Prefs::Close();
        fs::remove_all(dir);
        fs::create_directories(dir);
        ASSERT_TRUE(Prefs::Open());
        Prefs::SetInt("kept", 1);
        Prefs::SetInt("changed", 2);
        Prefs::SetInt("deleted", 3);
        Prefs::Close();
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
        if (fromOpen) {
            ASSERT_EQ(sqlite3_exec(other, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr),
                      SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        }
        ASSERT_TRUE(Prefs::Open());
        if (!fromOpen) {
            ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        }
        Prefs::SetInt("changed", 20);
        Prefs::DeleteKey("deleted");
        Prefs::SetString("bytes", bytes);
        Prefs::SetFloat("float", 0.1f);
        engine::LogCapture log;
        Prefs::Close();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "4 changes are kept in"));
        EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Preferences"));
        const fs::path pending = file().string() + ".pending";
        EXPECT_TRUE(fs::exists(pending));
        ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);

        ASSERT_TRUE(Prefs::Open());
        EXPECT_FALSE(fs::exists(pending)) << "removed once written";
        Reopen();
        EXPECT_EQ(Prefs::GetInt("kept"), 1);
        EXPECT_EQ(Prefs::GetInt("changed"), 20);
        EXPECT_EQ(Prefs::GetString("bytes"), bytes);
        EXPECT_EQ(Prefs::GetFloat("float"), 0.1f);
        EXPECT_FALSE(Prefs::HasKey("deleted"));
        EXPECT_EQ(Prefs::Count(), 4);
    }
}

// A clearing the busy store refused stays made: the pending file carries it.
TEST_F(PrefsFaultTest, AClearingTheBusyStoreRefusedIsMadeAtTheNextOpen) {
    ASSERT_TRUE(Prefs::Open());
    Prefs::SetInt("old", 1);
    Prefs::Close();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    ASSERT_TRUE(Prefs::Open());
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    Prefs::DeleteAll();
    Prefs::SetInt("after", 2);
    Prefs::Close();
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    ASSERT_TRUE(Prefs::Open());
    EXPECT_EQ(FileContents(file()), (std::map<std::string, std::string>{{"after", "2"}}));
}

// A pending file that cannot be read is moved aside with an error line; the store opens as
// it is.
TEST_F(PrefsFaultTest, AnUnreadablePendingFileIsMovedAside) {
    ASSERT_TRUE(Prefs::Open());
    Prefs::SetInt("kept", 1);
    Prefs::Close();
    const fs::path pending = file().string() + ".pending";
    std::ofstream(pending) << "not a store";
    engine::LogCapture log;
    ASSERT_TRUE(Prefs::Open());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot be read"));
    EXPECT_FALSE(fs::exists(pending));
    EXPECT_TRUE(fs::exists(pending.string() + ".unreadable"));
    EXPECT_EQ(Prefs::GetInt("kept"), 1);
}

// A store that cannot be written is read as it is: the saved profile shows, changes live in
// memory for the session, and the file is left unchanged.
TEST_F(PrefsFaultTest, ReadOnlyStoreIsReadAndKeptInMemory) {
    ASSERT_TRUE(Prefs::Open());
    Prefs::SetString("MyTe@m*", "MY TEAM");
    Prefs::SetInt("userLevel", 7);
    Prefs::Close();

    FaultVfs::readOnly = true;
    engine::LogCapture log;
    EXPECT_TRUE(Prefs::Open());
    EXPECT_EQ(Count(log, engine::LogLevel::Warning, "changes are kept in memory only"), 1);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Preferences"));
    EXPECT_EQ(Prefs::GetString("MyTe@m*"), "MY TEAM");
    EXPECT_EQ(Prefs::GetInt("userLevel"), 7);
    Prefs::SetInt("userLevel", 8);
    engine::Engine::Instance().Step();
    Prefs::Save();
    EXPECT_EQ(Prefs::GetInt("userLevel"), 8);
    Prefs::Close();

    FaultVfs::readOnly = false;
    ASSERT_TRUE(Prefs::Open());
    EXPECT_EQ(Prefs::GetInt("userLevel"), 7);
    EXPECT_EQ(Prefs::Count(), 2);
}

// The same on a real, small file system: fill it, write frames, free space, write one more.
TEST_F(PrefsTest, FullTmpfsThenSpaceAgainKeepsEveryKey) {
    fs::path mnt = dir / "small";
    fs::create_directories(mnt);
    if (std::system(
            ("mount -t tmpfs -o size=256k tmpfs '" + mnt.string() + "' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here; the fault-injecting tests cover this";
    struct Unmount {
        fs::path p;
        ~Unmount() {
            engine::Prefs::Close();
            [[maybe_unused]] int rc = std::system(("umount '" + p.string() + "'").c_str());
        }
    } unmount{mnt};
    auto& eng = engine::Engine::Instance();
    Prefs::Close();
    engine::Paths::dataDir = mnt.string();
    ASSERT_TRUE(Prefs::Open());
    Prefs::SetInt("start", 1);
    eng.Step();
    {
        std::ofstream fill(mnt / "fill", std::ios::binary);
        std::string block(4096, 'f');
        while (fill.write(block.data(), block.size())) {
        }
    }
    for (int f = 0; f < 5; ++f) {
        Prefs::SetString("k" + std::to_string(f), std::string(20000, 'a' + f));
        eng.Step();
    }
    fs::remove(mnt / "fill");
    Prefs::SetInt("end", 2);
    eng.Step();
    auto got = FileContents(mnt / Prefs::kFileName);
    EXPECT_EQ(got.size(), 7u);
    EXPECT_EQ(got["k4"], std::string(20000, 'e'));
}

}  // namespace
