/*
 * Runs the bundle configuration and download code against a loopback HTTP server and a throwaway
 * directory tree. A test writes files under www, builds configuration text whose links point at
 * that server, and either fetches it or hands it straight to the parser. Nothing advances by
 * itself: the frame-stepping helper pumps HTTP and then steps the engine until a condition holds,
 * and the fetch and group helpers are built on it. The managers under test are shared by the whole
 * process, so a test starts by resetting them along with the engine, the event bus and the
 * preference store.
 */
#include <gtest/gtest.h>

#include <boost/asio.hpp>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <utility>  // before Boost.Asio

#include "engine/assets/AssetTypes.h"
#include "engine/assets/Assets.h"
#include "engine/assets/MediaAssets.h"
#include "engine/log/Debug.h"
#include "engine/net/BundleCache.h"
#include "engine/net/Http.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/time/Time.h"
#include "game/base/EventManager.h"
#include "game/content/AssetBundleConfigFileManager.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/AssetDataController.h"
#include "game/content/ContentReader.h"
#include "game/core/SaveManager.h"
#include "game/core/SingleTon.h"
#include "game/modes/challenges/ChallengeManager.h"
#include "game/modes/challenges/ChallengeSeries.h"
#include "game/modes/challenges/ChallengesModule.h"
#include "server/content/ContentServer.h"
#include "tests/support/SourceDir.h"
#include "tests/support/TestZip.h"

namespace fs = std::filesystem;
using cricket::AssetBundleConfigFileManager;
using cricket::AssetBundleManager;
using cricket::server::ContentServer;

namespace {

// The preference that holds the raw configuration text. Tests write it directly to act as an
// earlier run, and delete it so that the loaded check starts out false.
const char* kSavedKey = "AssetBundleConfigFileRawData";

using testzip::MakeZip;

// What a configuration callback reported. Calls are counted rather than flagged, so a second
// callback for the same request would show up as 2.
struct Status {
    int calls = 0;
    bool success = false;
    std::vector<std::string> comments;
};

class ContentBundles : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        engine::Engine::Instance().Reset();
        cricket::SingleTonStatics::ResetAll();
        cricket::EventManager::Instance().Release();
        // The process id keeps test processes running side by side apart. Removing the tree first
        // clears what an aborted run with the same id left behind.
        base = fs::temp_directory_path() / ("cricket-content-" + std::to_string(::getpid()));
        fs::remove_all(base);
        fs::create_directories(base / "www" / "bundles");
        fs::create_directories(base / "data");
        // The store is closed before the data directory moves and opened after it, so that values
        // saved by one test do not carry over into the next.
        engine::Prefs::Close();
        engine::Paths::dataDir = (base / "data").string();
        engine::Prefs::Open();
        engine::Prefs::InstallHooks();
        engine::Http::Install();
        engine::BundleCache::Install();
        engine::BundleCache::Instance().SetRoot((base / "data" / "bundles").string());
        AssetBundleConfigFileManager::Reset();
        AssetBundleManager::Reset();
        // The two archives differ in layout on purpose: this one has its entry in a folder named
        // after the bundle, the next has its entry at the root. The registration test relies on
        // both forms.
        MakeZip(base / "www" / "bundles" / "CommonResources.zip",
                {{"CommonResources/Tips.json", R"({"a": 1})"}});
        MakeZip(base / "www" / "bundles" / "uiprefabs.zip",
                {{"MenuUI.json", R"({"name": "MenuUI"})"}});
        // The server is assigned before the assertion because a fatal failure in SetUp skips the
        // test body but still runs TearDown, which uses the pointer. It must be running before
        // links are built, as they take their base from it.
        server = std::make_unique<ContentServer>(ContentServer::Options{(base / "www").string()});
        ASSERT_TRUE(server->Start());
    }
    void TearDown() override {
        // The server stops and the preferences close before the directory tree that both work in
        // is deleted.
        server->Stop();
        engine::Assets::Reset();
        engine::Prefs::Close();
        engine::Engine::Instance().Reset();
        fs::remove_all(base);
    }
    std::string Url(const std::string& path) const { return server->BaseUrl() + path; }
    void WriteConfig(const std::string& name, const std::string& text) {
        // The stream is a temporary, so the file is written and closed by the end of this
        // statement, before a request can read it. Empty text still creates a file, which is how a
        // zero-length answer is made.
        std::ofstream(base / "www" / name) << text;
    }
    // Builds a configuration with one group. The first argument goes inside the group, the second
    // after it at the top level: Config(Entry("A", 1), Entry("B", 2)) puts A in BeforeMainMenu and
    // leaves B in no group. Several entries for one place are joined by the caller with ", ".
    std::string Config(const std::string& groupBody, const std::string& rest = "") const {
        std::string s = R"({"BeforeMainMenuGroupNode": {)" + groupBody + "}";
        if (!rest.empty()) s += ", " + rest;
        return s + "}";
    }
    // Gives one member of the form "name": {"link": ..., "version": n}. The link normally ends in
    // the bundle's own name plus .zip; passing a file name makes it point elsewhere, for instance
    // at an archive that does not exist.
    std::string Entry(const std::string& name, int version, const std::string& file = "") const {
        return "\"" + name + R"(": {"link": ")" +
               Url("/bundles/" + (file.empty() ? name : file) + ".zip") + R"(", "version": )" +
               std::to_string(version) + "}";
    }
    // Steps frames (pumping the network) until the predicate holds or the budget runs out.
    template <class F>
    void RunUntil(F done, int frames = 1500) {
        // The predicate is tested before a frame, so one that already holds costs nothing. The
        // loop does not tell whether it ended by success or by running out of frames, so callers
        // check the result themselves. A predicate that is constantly false simply runs the given
        // number of frames.
        for (int i = 0; i < frames && !done(); ++i) {
            engine::Http::PumpFor(20);  // lets transfers progress before virtual time moves on
            engine::Engine::Instance().Step();
        }
    }
    Status Fetch(const std::string& url, float timeout = 5) {
        Status st;
        AssetBundleConfigFileManager::Instance()->DownloadConfigFile(
            url, timeout, [&st](bool ok, const std::vector<std::string>& c) {
                ++st.calls;
                st.success = ok;
                st.comments = c;
            });
        // Waiting for the callback alone is not enough: after a time-out the transfer is still
        // open. Waiting until no transfer runs lets a late answer arrive, and keeps the status
        // alive while a callback could still write to it.
        RunUntil([&] { return st.calls > 0 && engine::Http::Running() == 0; });
        return st;
    }

    // Root of the tree: www is what the server hands out, data is the engine's data directory.
    fs::path base;
    std::unique_ptr<ContentServer> server;
};

TEST_F(ContentBundles, ParsesBundlesAndGroupsInDocumentOrder) {
    auto* m = AssetBundleConfigFileManager::Instance();
    // This text is never parsed here; the parser gets its input as the argument below.
    cricket::SaveManager::SetString(kSavedKey, "x");
    // The input mixes accepted and refused shapes. A key ending in GroupNode opens a group named
    // by the part before it, so OuterGroupNode becomes Outer. Versions may be numbers or numeric
    // strings, "7" giving 7, but "7a" is refused, and so is an entry without a version.
    m->ConvertRawDataToObject(
        R"({"BeforeMainMenuGroupNode": {"CommonResources": {"link": "http://h/c", "version": 3}},
        "PlayerModel": {"link": "http://h/p", "version": "7"},
        "OuterGroupNode": {"A": {"link": 1, "version": 1}, "InnerGroupNode": {"B": {"link": "b", "version": 2}},
                           "C": {"link": "c", "version": 3}},
        "TextGroupNode": "not an object",
        "Broken": {"link": "x"}, "BadVersion": {"link": "x", "version": "7a"}})");
    // The list is flat and ignores nesting: C follows B although it sits one level further out,
    // and the refused entries do not appear.
    EXPECT_EQ(m->GetAllBundlesNames(),
              (std::vector<std::string>{"CommonResources", "PlayerModel", "A", "B", "C"}));
    ASSERT_NE(m->GetBundleData("CommonResources"), nullptr);
    EXPECT_EQ(m->GetBundleData("CommonResources")->version, 3);
    EXPECT_EQ(m->GetBundleData("PlayerModel")->version, 7);
    EXPECT_EQ(m->GetBundleData("A")->url, "1") << "the link is the value's text form";
    EXPECT_EQ(*m->GetBundleNamesInGroup("BeforeMainMenu"),
              std::vector<std::string>{"CommonResources"});
    // After a nested group ends the parser is outside every group.
    EXPECT_EQ(*m->GetBundleNamesInGroup("Outer"), std::vector<std::string>{"A"});
    EXPECT_EQ(*m->GetBundleNamesInGroup("Inner"), std::vector<std::string>{"B"});
    // A group whose value is not an object still exists and is merely empty, unlike an unknown
    // group, which gives null and an error in the log.
    EXPECT_TRUE(m->GetBundleNamesInGroup("Text")->empty());
    EXPECT_EQ(m->GetBundleData("Broken"), nullptr);
    EXPECT_EQ(m->GetBundleData("BadVersion"), nullptr);
    engine::LogCapture log;
    EXPECT_EQ(m->GetBundleNamesInGroup("Nowhere"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Key not found !!. Key : Nowhere"));
}

TEST_F(ContentBundles, FetchOutcomes) {
    WriteConfig("good.json", Config(Entry("CommonResources", 1)));
    WriteConfig("empty.json", "");
    WriteConfig("notjson.json", "[1, 2]");
    struct Case {
        const char* path;
        bool success;
        const char* comment;
        bool saved;
    };
    // Success means that a non-empty body arrived and was saved, not that it describes bundles,
    // hence the array in notjson.json counts as a success. The good file must stay last, because
    // the check after the loop reads the names it leaves behind.
    const Case cases[] = {
        {"", false, "ConfigFileManager : File URL is empty !!", false},
        {"/missing.json", false, "ConfigFileManager : Failed to get file. Error, HTTP/1.1 404",
         false},
        {"/empty.json", false, "ConfigFileManager : File is Empty !! ", false},
        {"/notjson.json", true, "ConfigFileManager : File Download successfull", true},
        {"/good.json", true, "ConfigFileManager : File Download successfull", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Without dropping the saved copy and the manager, a success in one row would make the
        // loaded check true for the rows after it.
        cricket::SaveManager::DeleteKey(kSavedKey);
        AssetBundleConfigFileManager::Reset();
        // An empty path has to stay empty; passed through Url it would turn into the server's base
        // address and no longer test the empty case.
        auto st = Fetch(*c.path ? Url(c.path) : "");
        EXPECT_EQ(st.calls, 1);
        EXPECT_EQ(st.success, c.success);
        ASSERT_EQ(st.comments.size(), 1u);
        EXPECT_EQ(st.comments[0], c.comment);
        EXPECT_EQ(AssetBundleConfigFileManager::Instance()->IsConfigFileLoaded(), c.saved);
    }
    EXPECT_EQ(AssetBundleConfigFileManager::Instance()->GetAllBundlesNames(),
              std::vector<std::string>{"CommonResources"});
}

// One HTTP answer on loopback, sent `delayMs` of real time after the request arrives.
class LateServer {
public:
    // Port 0 lets the system pick a free one. The acceptor listens as soon as it is constructed,
    // so Url() works and a client can connect even before the thread reaches accept.
    LateServer(std::string body, int delayMs)
        : acceptor_(io_, {boost::asio::ip::make_address("127.0.0.1"), 0}) {
        // The body is moved into the lambda because the thread goes on using it after the
        // constructor has returned.
        thread_ = std::thread([this, body = std::move(body), delayMs] {
            boost::system::error_code ec;
            boost::asio::ip::tcp::socket s(io_);
            acceptor_.accept(s, ec);
            if (ec) return;
            boost::asio::streambuf in;
            // Reads up to the blank line that ends the request headers; the delay starts only
            // then. The calls take an error code because an exception leaving a thread function
            // would end the process, for example when the client has already gone.
            boost::asio::read_until(s, in, "\r\n\r\n", ec);
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            const std::string answer =
                "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                "\r\nConnection: close\r\n\r\n" + body;
            boost::asio::write(s, boost::asio::buffer(answer), ec);
        });
    }
    ~LateServer() {
        boost::system::error_code ec;
        acceptor_.close(ec);
        // A std::thread that is still joinable when destroyed terminates the process, and this one
        // uses the members below.
        thread_.join();
    }
    std::string Url() const {
        return "http://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port()) + "/c.json";
    }

private:
    // Declared before the acceptor, which is constructed from it; members are initialised in
    // declaration order and destroyed in reverse.
    boost::asio::io_context io_;
    boost::asio::ip::tcp::acceptor acceptor_;
    std::thread thread_;
};

TEST_F(ContentBundles, LateAnswerAfterTimeOutIsStillSaved) {
    // The time-out of 0.1 s passes long before the 400 ms answer. The callback therefore reports
    // failure once, and the answer that follows is saved and parsed without a second callback.
    LateServer late(Config(Entry("CommonResources", 1)), 400);
    auto st = Fetch(late.Url(), 0.1f);
    EXPECT_EQ(st.calls, 1);
    EXPECT_FALSE(st.success);
    EXPECT_EQ(st.comments.at(0), "ConfigFileManager : FectingFile Timeout!");
    EXPECT_TRUE(AssetBundleConfigFileManager::Instance()->IsConfigFileLoaded());
    EXPECT_NE(AssetBundleConfigFileManager::Instance()->GetBundleData("CommonResources"), nullptr);
}

// The time-out is real time: frames whose virtual step is far longer than the time-out do not
// time out an answer that arrives within it.
TEST_F(ContentBundles, TheTimeOutRunsOnRealTimeNotTheVirtualClock) {
    // With 10 virtual seconds to a frame, a time-out of 3 counted on that clock would expire at
    // the first frame, while the answer needs only 150 ms of real time.
    engine::Engine::Instance().SetClock(std::make_unique<engine::VirtualClock>(10.0));
    LateServer late(Config(Entry("CommonResources", 1)), 150);
    auto st = Fetch(late.Url(), 3);
    EXPECT_EQ(st.calls, 1);
    EXPECT_TRUE(st.success) << (st.comments.empty() ? "" : st.comments[0]);
}

TEST_F(ContentBundles, OfflineLoadUsesTheSavedCopy) {
    auto* m = AssetBundleConfigFileManager::Instance();
    Status st;
    auto cb = [&st](bool ok, const std::vector<std::string>& c) {
        ++st.calls;
        st.success = ok;
        st.comments = c;
    };
    // The callback runs inside the call; no frame is stepped before the results are checked.
    m->LoadOfflineConfigData(cb);
    EXPECT_EQ(st.calls, 1);
    EXPECT_FALSE(st.success);
    EXPECT_EQ(st.comments.at(0), "Offline Config file is not Available or Empty");
    // A previous run saved a configuration: loaded before anything is parsed.
    cricket::SaveManager::SetString(kSavedKey, Config(Entry("CommonResources", 4)));
    EXPECT_TRUE(m->IsConfigFileLoaded());
    // Being loaded depends on the saved text, not on parsed data, so it can be true while no
    // bundle is known yet. The offline load is what parses the text.
    EXPECT_TRUE(m->GetAllBundlesNames().empty());
    m->LoadOfflineConfigData(cb);
    EXPECT_EQ(st.calls, 2);
    EXPECT_TRUE(st.success);
    EXPECT_EQ(m->GetBundleData("CommonResources")->version, 4);
}

// One progress callback of a group download. An empty comment means no error; progress alone does
// not tell, since a failed group also reaches 1.
struct Report {
    std::string key;
    float progress;
    std::string comments;
};

class BundleLoader : public ContentBundles {
protected:
    // Saves the text and parses it at once, leaving the managers as they would be after a
    // successful fetch, without a request.
    void Configure(const std::string& text) {
        cricket::SaveManager::SetString(kSavedKey, text);
        AssetBundleConfigFileManager::Instance()->ConvertRawDataToObject(text);
    }
    std::vector<Report> Group(const std::string& group) {
        std::vector<Report> reports;
        AssetBundleManager::DownloadAssetBundleGroup(
            group, [&reports](const std::string& k, float p, const std::string& c) {
                reports.push_back({k, p, c});
            });
        // A group that never reports 1 uses up the whole frame budget here and returns what it has
        // collected so far.
        RunUntil([&] { return !reports.empty() && reports.back().progress >= 1.0f; });
        // Three more frames give a surplus report the chance to appear, so that tests counting the
        // reports mean something.
        RunUntil([] { return false; }, 3);
        return reports;
    }
};

TEST_F(BundleLoader, GroupDownloadCompletesAndRegistersBundles) {
    Configure(Config(Entry("CommonResources", 1) + ", " + Entry("uiprefabs", 2)));
    auto reports = Group("BeforeMainMenu");
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().key, "BeforeMainMenu");
    EXPECT_FLOAT_EQ(reports.back().progress, 1.0f);
    EXPECT_EQ(reports.back().comments, "");
    ASSERT_NE(AssetBundleManager::GetAssetBundle("uiprefabs"), nullptr);
    // Asset names differ from archive entries: MenuUI.json is found as "UI Prefabs/MenuUI", and
    // CommonResources/Tips.json as plain "Tips". The extension is dropped in both.
    EXPECT_TRUE(engine::Assets::BundleContains("uiprefabs", "UI Prefabs/MenuUI"));
    EXPECT_TRUE(engine::Assets::BundleContains("CommonResources", "Tips"));
    AssetBundleManager::Reset();
    EXPECT_EQ(AssetBundleManager::GetAssetBundle("uiprefabs"), nullptr);
}

TEST_F(BundleLoader, GroupProgressIsTheMeanOfItsBundles) {
    Configure(Config(Entry("CommonResources", 1) + ", " + Entry("uiprefabs", 2)));
    AssetBundleManager::DownloadAssetBundle("CommonResources", "", nullptr);
    // The single bundle must be in place before the group starts, or the group would see its
    // progress as well.
    RunUntil([] { return AssetBundleManager::IsAssetBundleExits("CommonResources"); });
    // An already loaded bundle reports nothing, so the group sees (0 + 1) / 2.
    auto reports = Group("BeforeMainMenu");
    ASSERT_FALSE(reports.empty());
    EXPECT_FLOAT_EQ(reports.back().progress, 0.5f);
    // Still one request: the group did not fetch the loaded bundle again.
    EXPECT_EQ(server->RequestCount("/bundles/CommonResources.zip"), 1);
}

TEST_F(BundleLoader, FailedBundleEndsTheGroupWithTheErrorMarker) {
    // The link of uiprefabs names gone.zip, which was never written, so the server has nothing to
    // give.
    Configure(Config(Entry("CommonResources", 1) + ", " + Entry("uiprefabs", 2, "gone")));
    engine::LogCapture log;
    auto reports = Group("BeforeMainMenu");
    ASSERT_FALSE(reports.empty());
    EXPECT_FLOAT_EQ(reports.back().progress, 1.0f);
    // Searching backwards from position 0 can match only at the start, so this checks a prefix.
    // The prefix is the only sign of failure in the report, as progress is 1 either way.
    EXPECT_EQ(reports.back().comments.rfind("ErrorDownloadingWWW download:", 0), 0u)
        << reports.back().comments;
    EXPECT_NE(reports.back().comments.find(" URL: " + Url("/bundles/gone.zip")), std::string::npos);
    EXPECT_FALSE(AssetBundleManager::IsAssetBundleExits("uiprefabs"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "WWW download:"));
}

TEST_F(BundleLoader, GroupsWithNothingToDownloadStillReportOnce) {
    Configure(R"({"EmptyGroupNode": {}, "OddGroupNode": {}})");
    // One group exists without members, the other is absent from the configuration. Both must end
    // with a single report of 1, or a caller waiting for completion would wait for ever.
    for (const char* group : {"Empty", "Unknown"}) {
        SCOPED_TRACE(group);
        auto reports = Group(group);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_FLOAT_EQ(reports[0].progress, 1.0f);
        EXPECT_EQ(reports[0].comments, "");
    }
}

TEST_F(BundleLoader, PendingDownloadsFetchOnlyMissingBundles) {
    // The second bundle sits outside the group, so the group download leaves it for the pending
    // pass.
    Configure(Config(Entry("CommonResources", 1), Entry("uiprefabs", 2)));
    Group("BeforeMainMenu");
    AssetBundleManager::DownloadPendingBundles();
    RunUntil([] { return AssetBundleManager::IsAssetBundleExits("uiprefabs"); });
    EXPECT_TRUE(AssetBundleManager::IsAssetBundleExits("uiprefabs"));
    // A count of 1 after both passes shows that the pending pass skipped the bundle the group had
    // fetched.
    EXPECT_EQ(server->RequestCount("/bundles/CommonResources.zip"), 1);
    EXPECT_EQ(server->RequestCount("/bundles/uiprefabs.zip"), 1);
}

// The daily content as the repository authors it (data/bundles/DailyContent), zipped as
// scripts/pack-bundles.sh zips it: the live challenges come from the download, not the built-in
// copy, and so does a series picture.
TEST_F(BundleLoader, DownloadedDailyContentServesTheLiveChallengesAndTheirPictures) {
    const fs::path src =
        fs::path(cricket::testing::SourceDir()) / "data" / "bundles" / "DailyContent";
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& e : fs::recursive_directory_iterator(src)) {
        if (!e.is_regular_file()) continue;
        // Binary mode keeps pictures byte for byte on platforms that translate line ends.
        std::ifstream in(e.path(), std::ios::binary);
        // The path relative to the source folder, with forward slashes on any platform, becomes
        // the entry name in the archive.
        files.emplace_back(fs::relative(e.path(), src).generic_string(),
                           std::string(std::istreambuf_iterator<char>(in), {}));
    }
    ASSERT_FALSE(files.empty());
    MakeZip(base / "www" / "bundles" / "DailyContent.zip", files);
    // Points resources at the repository's data, where the built-in copy used before the download
    // is found.
    engine::Paths::resources = cricket::testing::SourceDir() + "/data";
    engine::RegisterMediaAssetKinds();
    cricket::RegisterChallengeClasses();
    cricket::AssetDataController assets(nullptr);
    assets.RegisterListners();
    const std::string path = "DailyContent/LiveChallenges/LiveChallenges";
    // A new manager is made for each call, so the result shows where content comes from at that
    // moment and not what an earlier load kept. A missing series list gives an empty result.
    auto descriptions = [&] {
        cricket::Challenges::ChallengeManager manager;
        manager.LoadChallenges(true, path, "T3u1Zu@gj8vb0i");
        std::vector<std::string> out;
        if (auto* series = manager.GetChallengeSeries())
            for (const auto& s : *series) out.push_back(s->Description);
        return out;
    };
    EXPECT_EQ(descriptions(), std::vector<std::string>{"Today's Chase"})
        << "before the download: the built-in copy";

    Configure(Config(Entry("CommonResources", 1), Entry("DailyContent", 3)));
    Group("BeforeMainMenu");
    AssetBundleManager::DownloadPendingBundles();
    RunUntil([] { return AssetBundleManager::IsAssetBundleExits("DailyContent"); });
    ASSERT_TRUE(AssetBundleManager::IsAssetBundleExits("DailyContent"));
    EXPECT_EQ(descriptions(), (std::vector<std::string>{"Weekend Chase", "Floodlit Finish"}));
    // Here the bundle is named by a separate argument and the path is relative to it, whereas the
    // challenge path above starts with the bundle's name.
    EXPECT_NE(cricket::ContentReader::LoadAssetType<engine::SpriteSheetData>(
                  "LiveChallenges/WeekendChase", "DailyContent"),
              nullptr);
    // The controller is a local object and the event bus outlives it, so it has to unsubscribe
    // before the test returns.
    assets.DeRegisterListners();
}

}  // namespace
