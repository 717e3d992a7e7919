/*
 * Serves small zip files from a local ContentServer and checks what BundleCache keeps, reuses and
 * refuses. The fixture writes the archives into a temporary www folder, points the cache at a
 * sibling folder, and takes both down again after the test. Requests move only while the test
 * pumps Http and steps the engine, so the tests drive those two in turn until a request is done.
 * Refusals are checked three ways: the text of the error, the same text in the error log, and
 * nothing left in the cache folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/log/Debug.h"
#include "engine/net/BundleCache.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/ObjectBuilder.h"
#include "server/content/ContentServer.h"
#include "tests/support/TestZip.h"

namespace fs = std::filesystem;
using cricket::server::ContentServer;
using engine::BundleCache;

namespace {

using testzip::MakeZip;

class BundleCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        // The installs come after the reset, so every test starts from an engine that has just
        // been reset.
        engine::Engine::Instance().Reset();
        engine::Http::Install();
        BundleCache::Install();
        // The process id keeps test runs in parallel processes apart. Tests within one process
        // share the path, which is why TearDown removes the whole folder.
        base = fs::temp_directory_path() / ("cricket-bundles-" + std::to_string(::getpid()));
        fs::create_directories(base / "www");
        BundleCache::Instance().SetRoot((base / "cache").string());
        // Holds a nested data file, a top-level one and a script, so one archive shows both what
        // is unpacked and what is left out.
        MakeZip(
            base / "www" / "good.zip",
            {{"teams/GameContent.json", "{\"a\":1}"}, {"logo.png", "PNG"}, {"tool.sh", "echo"}});
        MakeZip(base / "www" / "evil.zip", {{"ok.json", "{}"}, {"../evil.json", "{}"}});
        MakeZip(base / "www" / "abs.zip", {{"/tmp/abs.json", "{}"}});
        // The temporary stream closes at the end of the statement, so the file is complete on disk
        // before the server can serve it.
        std::ofstream(base / "www" / "garbage.zip") << "this is not a zip archive at all";
        // Created before the assertion on Start, so TearDown has a server to stop even when
        // starting it fails.
        server = std::make_unique<ContentServer>(ContentServer::Options{(base / "www").string()});
        ASSERT_TRUE(server->Start());
    }
    void TearDown() override {
        server->Stop();
        fs::remove_all(base);
        engine::Engine::Instance().Reset();
    }
    // Runs one load to its end by alternating transfer and engine steps, for at most 500 rounds.
    // Running out of rounds is recorded as a failure, but the request is still returned so the
    // caller can report its error.
    std::shared_ptr<engine::BundleRequest> Load(const std::string& name, const std::string& file,
                                                const std::string& version) {
        auto r = BundleCache::Instance().Load(name, server->BaseUrl() + "/" + file, version, 5);
        for (int i = 0; i < 500 && !r->isDone(); ++i) {
            engine::Http::PumpFor(10);
            engine::Engine::Instance().Step();
        }
        EXPECT_TRUE(r->isDone());
        return r;
    }
    fs::path base;
    std::unique_ptr<ContentServer> server;
};

TEST_F(BundleCacheTest, UnpacksDataOnlyAndReusesAnUnchangedVersion) {
    auto r = Load("teams", "good.zip", "3");
    ASSERT_TRUE(r->succeeded()) << r->error();
    EXPECT_TRUE(fs::exists(fs::path(r->folder()) / "teams" / "GameContent.json"));
    EXPECT_TRUE(fs::exists(fs::path(r->folder()) / "logo.png"));
    EXPECT_FALSE(fs::exists(fs::path(r->folder()) / "tool.sh")) << "only data files are unpacked";
    // Same name and version as before: the result must come from the cache, and the server must
    // still have counted a single request. The count is read before version 4 is loaded, as that
    // load may add a request of its own.
    auto again = Load("teams", "good.zip", "3");
    EXPECT_TRUE(again->succeeded());
    EXPECT_TRUE(again->fromCache());
    EXPECT_EQ(server->RequestCount("/good.zip"), 1);
    // The archive is the same file; only the version string differs, and that is enough to replace
    // the stored copy.
    auto newer = Load("teams", "good.zip", "4");
    EXPECT_TRUE(newer->succeeded());
    EXPECT_FALSE(BundleCache::Instance().IsCached("teams", "3")) << "older versions are dropped";
}

TEST_F(BundleCacheTest, RejectsBadArchivesWithoutKeepingAnything) {
    // good.zip is valid on disk, but the server breaks it off after 40 bytes, so that case fails
    // in the transfer and not in the archive.
    server->SetCut("/good.zip", 40);
    struct Case {
        const char* file;
        const char* why;
    };
    // evil.zip starts with a harmless entry, ok.json, so the refusal has to cover the entries
    // before the bad one too. All cases share one name and version, so anything kept by one would
    // show up in the next.
    for (const auto& c :
         {Case{"evil.zip", "leaves the bundle folder"}, Case{"abs.zip", "leaves the bundle folder"},
          Case{"garbage.zip", "not a valid archive"}, Case{"good.zip", "download failed"},
          Case{"missing.zip", "download failed"}}) {
        SCOPED_TRACE(c.file);
        // A new capture for each case keeps an error logged by an earlier case from satisfying
        // this one.
        engine::LogCapture log;
        auto r = Load("b", c.file, "1");
        EXPECT_FALSE(r->succeeded());
        EXPECT_NE(r->error().find(c.why), std::string::npos) << r->error();
        EXPECT_FALSE(BundleCache::Instance().IsCached("b", "1"));
        // The entry "../evil.json" would land here if resolved against the cache root, and in
        // cache/b if resolved against a folder inside cache/b.
        EXPECT_FALSE(fs::exists(base / "evil.json"));
        EXPECT_FALSE(fs::exists(base / "cache" / "b" / "evil.json"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.why));
    }
}

TEST_F(BundleCacheTest, RefusesNamesThatAreNotPlain) {
    for (const char* name : {"../up", "a/b", "", ".."}) {
        SCOPED_TRACE(name);
        // Called directly and not through the helper: a bad name must be refused by the time Load
        // returns, with no frame pumped.
        auto r = BundleCache::Instance().Load(name, server->BaseUrl() + "/good.zip", "1");
        EXPECT_TRUE(r->isDone());
        EXPECT_FALSE(r->succeeded());
    }
    // One folder down and two up ends above the start, although the name does not begin with dots.
    EXPECT_FALSE(BundleCache::IsSafeEntryName("a/../../b"));
    EXPECT_FALSE(BundleCache::IsSafeEntryName("C:\\x"));
    EXPECT_TRUE(BundleCache::IsSafeEntryName("a/b/c.json"));
}

}  // namespace

namespace {

// Archives over a limit are refused whole: nothing is cached, no temporary file is left, and
// the error says which limit.
TEST_F(BundleCacheTest, BundlesOverTheLimitsAreRefusedWhole) {
    std::vector<std::pair<std::string, std::string>> many;
    for (int i = 0; i < 60; ++i) many.push_back({"e" + std::to_string(i) + ".json", "{}"});
    MakeZip(base / "www" / "many.zip", many);
    MakeZip(base / "www" / "bomb.zip", {{"zeros.json", std::string(8 << 20, '0')}});
    // Each file is 614400 bytes and fits the 1048576 limit alone; the two together, 1228800, do
    // not. The total has to be counted across entries.
    std::string noisy(600 * 1024, ' ');
    uint32_t x = 12345;
    // Pseudo-random letters compress poorly, so the ratio limit stays out of the way. The fixed
    // seed gives the same bytes on each run, and the unsigned arithmetic wraps by definition.
    for (auto& c : noisy) c = static_cast<char>('a' + ((x = x * 1103515245 + 12345) >> 16) % 26);
    MakeZip(base / "www" / "large.zip", {{"a.json", noisy}, {"b.json", noisy}});
    std::ofstream(base / "www" / "huge.zip", std::ios::binary) << std::string(200000, 'z');

    engine::BundleLimits limits;
    limits.maxEntries = 50;
    limits.maxUnpackedBytes = 1 << 20;
    struct Case {
        const char* file;
        const char* why;
    };
    for (const auto& c :
         {Case{"many.zip", "more than the limit of 50"}, Case{"bomb.zip", "beyond the ratio limit"},
          Case{"large.zip", "unpacks to more than 1048576 bytes"},
          Case{"huge.zip", "download larger than 100000 bytes"}}) {
        SCOPED_TRACE(c.file);
        // The bomb is refused by its ratio before its size counts.
        engine::BundleLimits l = limits;
        // With 64 MiB allowed, the 8 MiB entry fits by size and only its ratio is left to refuse
        // it.
        if (std::string(c.file) == "bomb.zip") l.maxUnpackedBytes = 64 << 20;
        if (std::string(c.file) == "huge.zip") l.maxDownloadBytes = 100000;
        BundleCache::Instance().SetLimits(l);
        engine::LogCapture log;
        auto r = Load("b", c.file, "1");
        EXPECT_FALSE(r->succeeded());
        EXPECT_NE(r->error().find(c.why), std::string::npos) << r->error();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.why));
        EXPECT_FALSE(BundleCache::Instance().IsCached("b", "1"));
        std::error_code ec;
        // With an error code the iterator of a missing folder is simply at its end, so a folder
        // that was never created counts as empty.
        for (auto& e : fs::directory_iterator(base / "cache" / "b", ec))
            ADD_FAILURE() << "left behind: " << e.path();
    }
    // Within the limits the same cache still works.
    auto ok = Load("b", "good.zip", "2");
    // The limits of the last case are still set here: 50 entries, 1 MiB unpacked and 100000 bytes
    // downloaded.
    EXPECT_TRUE(ok->succeeded()) << ok->error();
}

// Defaults come from the built-in resources, and are well above the real bundles.
TEST_F(BundleCacheTest, LimitsComeFromTheResources) {
    // This path is static and shared, so it is put back at the end of the test.
    auto saved = engine::Paths::resources;
    engine::Paths::resources = std::getenv("CRICKET_RESOURCES");
    auto l = engine::BundleLimits::FromResources();
    EXPECT_EQ(l.maxDownloadBytes, 64u << 20);
    EXPECT_EQ(l.maxUnpackedBytes, 256u << 20);
    EXPECT_EQ(l.maxEntries, 10000u);
    EXPECT_EQ(l.maxCompressionRatio, 100.0);
    fs::create_directories(base / "res" / "resources" / "Engine");
    // One bad value and one good one: the negative count falls back to the built-in default with
    // an error naming the key, while the size beside it is still applied.
    std::ofstream(base / "res" / "resources" / "Engine" / "BundleLimits.json")
        << R"({"maxEntries": -3, "maxDownloadBytes": 5000})";
    engine::Paths::resources = (base / "res").string();
    engine::LogCapture log;
    l = engine::BundleLimits::FromResources();
    EXPECT_EQ(l.maxEntries, engine::BundleLimits().maxEntries);
    EXPECT_EQ(l.maxDownloadBytes, 5000u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'maxEntries'"));
    engine::Paths::resources = saved;
}

// The download goes to a file and the unpacking to a worker: frames keep running while a
// large bundle unpacks, and the request completes on the main thread afterwards.
TEST_F(BundleCacheTest, UnpackingRunsOffTheFrameLoop) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (int i = 0; i < 16; ++i)
        entries.push_back({"part" + std::to_string(i) + ".json", std::string(4 << 20, '0')});
    MakeZip(base / "www" / "big.zip", entries);
    engine::BundleLimits l;
    // Long runs of one character compress so well that a normal ratio limit would refuse this
    // archive of 16 times 4 MiB.
    l.maxCompressionRatio = 10000;
    BundleCache::Instance().SetLimits(l);
    auto r = BundleCache::Instance().Load("big", server->BaseUrl() + "/big.zip", "1", 5);
    int framesWhileUnpacking = 0;
    for (int i = 0; i < 5000 && !r->isDone(); ++i) {
        engine::Http::PumpFor(1);
        engine::Engine::Instance().Step();
        // Counts only frames stepped while the request is open and a worker is unpacking. If
        // unpacking blocked the loop, the count would stay at zero.
        if (!r->isDone() && BundleCache::Unpacking() > 0) ++framesWhileUnpacking;
    }
    ASSERT_TRUE(r->succeeded()) << r->error();
    EXPECT_GT(framesWhileUnpacking, 0);
    EXPECT_EQ(fs::file_size(fs::path(r->folder()) / "part15.json"), 4u << 20);
    EXPECT_FALSE(fs::exists(base / "cache" / "big" / ".1.download"));
}

}  // namespace
