#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/log/Debug.h"
#include "engine/net/BundleCache.h"
#include "engine/runtime/Engine.h"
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
        engine::Engine::Instance().Reset();
        engine::Http::Install();
        BundleCache::Install();
        base = fs::temp_directory_path() / ("cricket-bundles-" + std::to_string(::getpid()));
        fs::create_directories(base / "www");
        BundleCache::Instance().SetRoot((base / "cache").string());
        MakeZip(
            base / "www" / "good.zip",
            {{"teams/GameContent.json", "{\"a\":1}"}, {"logo.png", "PNG"}, {"tool.sh", "echo"}});
        MakeZip(base / "www" / "evil.zip", {{"ok.json", "{}"}, {"../evil.json", "{}"}});
        MakeZip(base / "www" / "abs.zip", {{"/tmp/abs.json", "{}"}});
        std::ofstream(base / "www" / "garbage.zip") << "this is not a zip archive at all";
        server = std::make_unique<ContentServer>(ContentServer::Options{(base / "www").string()});
        ASSERT_TRUE(server->Start());
    }
    void TearDown() override {
        server->Stop();
        fs::remove_all(base);
        engine::Engine::Instance().Reset();
    }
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
    auto again = Load("teams", "good.zip", "3");
    EXPECT_TRUE(again->succeeded());
    EXPECT_TRUE(again->fromCache());
    EXPECT_EQ(server->RequestCount("/good.zip"), 1);
    auto newer = Load("teams", "good.zip", "4");
    EXPECT_TRUE(newer->succeeded());
    EXPECT_FALSE(BundleCache::Instance().IsCached("teams", "3")) << "older versions are dropped";
}

TEST_F(BundleCacheTest, RejectsBadArchivesWithoutKeepingAnything) {
    server->SetCut("/good.zip", 40);
    struct Case {
        const char* file;
        const char* why;
    };
    for (const auto& c :
         {Case{"evil.zip", "leaves the bundle folder"}, Case{"abs.zip", "leaves the bundle folder"},
          Case{"garbage.zip", "not a valid archive"}, Case{"good.zip", "download failed"},
          Case{"missing.zip", "download failed"}}) {
        SCOPED_TRACE(c.file);
        engine::LogCapture log;
        auto r = Load("b", c.file, "1");
        EXPECT_FALSE(r->succeeded());
        EXPECT_NE(r->error().find(c.why), std::string::npos) << r->error();
        EXPECT_FALSE(BundleCache::Instance().IsCached("b", "1"));
        EXPECT_FALSE(fs::exists(base / "evil.json"));
        EXPECT_FALSE(fs::exists(base / "cache" / "b" / "evil.json"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.why));
    }
}

TEST_F(BundleCacheTest, RefusesNamesThatAreNotPlain) {
    for (const char* name : {"../up", "a/b", "", ".."}) {
        SCOPED_TRACE(name);
        auto r = BundleCache::Instance().Load(name, server->BaseUrl() + "/good.zip", "1");
        EXPECT_TRUE(r->isDone());
        EXPECT_FALSE(r->succeeded());
    }
    EXPECT_FALSE(BundleCache::IsSafeEntryName("a/../../b"));
    EXPECT_FALSE(BundleCache::IsSafeEntryName("C:\\x"));
    EXPECT_TRUE(BundleCache::IsSafeEntryName("a/b/c.json"));
}

}  // namespace
