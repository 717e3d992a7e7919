// A saved test match whose record is damaged, continued from the menu by the seeded autoplay
// as a player would: the damaged save is set aside and dropped whole, so the run plays a new
// match from the toss to its result instead of resuming a broken one.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/scene/ObjectBuilder.h"

namespace fs = std::filesystem;

namespace {

// Plays the game in a child process to get a real saved test match, then plays it again on copies
// of that data directory, with the record damaged in a different way for each copy. Play starts
// the process and waits for it, while Store points the test's own preferences at a run's directory
// and closes them again. The test judges a run by its exit code, its log text and the preferences
// it leaves, so it must close the store before the game starts and read it after Play has
// returned.
constexpr const char* kRecordKey = "TestMacthSaveData";
constexpr const char* kModeKey = "GameLogic.TestMatchMode";

// One headless autoplay test match of one over a day; its exit code, or -1 when it had to be
// stopped after `limit`.
int Play(const fs::path& dataDir, const fs::path& log, const std::vector<std::string>& extra,
         std::chrono::seconds limit) {
    const pid_t child = fork();
    if (child == 0) {
        FILE* o = std::freopen("/dev/null", "w", stdout);
        FILE* e = std::freopen("/dev/null", "w", stderr);
        (void)o;
        (void)e;
        std::vector<std::string> args = {
            CRICKET_EXE,  "--headless",     "--autoplay", "test",        "--overs",
            "1",          "--seed",         "4",          "--time-step", "0.1",
            "--data-dir", dataDir.string(), "--log-file", log.string()};
        // The extra options go in before any pointer is taken, since growing args could move its
        // strings and leave argv dangling.
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(CRICKET_EXE, argv.data());
        // Reached when execv fails. _exit ends the child without running the test process's exit
        // handlers a second time, and 127 matches neither code the test expects.
        _exit(127);
    }
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        int st = 0;
        // WNOHANG makes waitpid return 0 while the child still runs, so the loop polls about every
        // 100 ms. A child ended by a signal gives -1, the same as a timeout.
        if (waitpid(child, &st, WNOHANG) == child) return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(child, SIGKILL);
    // This wait blocks until the killed child is reaped, so it is gone before the caller touches
    // its directory.
    waitpid(child, nullptr, 0);
    return -1;
}

// A file that cannot be opened reads as an empty string.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The run's preferences, opened from the test and closed again before the game runs.
struct Store {
    // The directory set here is static and stays set after the Store is gone, so a later access
    // needs its own Store.
    explicit Store(const fs::path& dir) {
        engine::Paths::dataDir = dir.string();
        engine::Prefs::Close();
    }
    ~Store() { engine::Prefs::Close(); }
};

// The text must be valid JSON, because parse throws here otherwise.
std::string Edited(const std::string& text, const std::function<void(nlohmann::json&)>& edit) {
    auto j = nlohmann::json::parse(text);
    edit(j);
    return j.dump();
}

TEST(DamagedSavedTestMatch, IsDroppedWholeAndANewMatchIsPlayedToItsResult) {
    const fs::path dir =
        fs::temp_directory_path() / ("cricket-damaged-save-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Stopped after some balls of the first over: a saved match both keys hold.
    const fs::path saved = dir / "saved";
    ASSERT_EQ(Play(saved, dir / "saved.log", {"--frames", "3000"}, std::chrono::seconds(120)), 7)
        << "the run stops at its frame limit, before the match is over";
    std::string record, mode;
    {
        // The block ends the Store, and so closes the preferences, before the loop copies this
        // directory.
        Store s(saved);
        record = engine::Prefs::GetString(kRecordKey, "");
        mode = engine::Prefs::GetString(kModeKey, "");
    }
    // The cases are cut or edited from this record, so an empty one would leave nothing to damage.
    ASSERT_FALSE(record.empty());
    ASSERT_FALSE(mode.empty());
    // The engine part is JSON text held as a string inside the record, so it is parsed, edited and
    // written back as a string. The outer record stays well formed and the damage sits one level
    // down.
    auto engineEdited = [&](const std::function<void(nlohmann::json&)>& edit) {
        return Edited(record, [&](nlohmann::json& r) {
            auto e = nlohmann::json::parse(r["SessionManagerSerializeData"].get<std::string>());
            edit(e);
            r["SessionManagerSerializeData"] = e.dump();
        });
    };
    struct Case {
        const char* name;
        std::string record;  // what the store holds under the record's key
    };
    const std::vector<Case> cases = {
        {"cut in half", record.substr(0, record.size() / 2)},
        {"no record beside the mode's text", ""},
        {"not JSON", "{garbage"},
        {"null", "null"},
        {"manager part null",
         Edited(record, [](auto& r) { r["TestMacthManagerSerializeData"] = "null"; })},
        {"engine part cut",
         Edited(record,
                [](auto& r) {
                    // The outer record still parses here, but the inner text stops halfway: 1000
                    // characters would become 500. The template keyword is needed because r has a
                    // deduced type.
                    const auto e = r["SessionManagerSerializeData"].template get<std::string>();
                    r["SessionManagerSerializeData"] = e.substr(0, e.size() / 2);
                })},
        {"team out of range", engineEdited([](auto& e) { e["TeamA"] = 999999; })},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        const fs::path run = dir / ("case" + std::to_string(i));
        // A fresh copy for every case keeps one run's changes to the store out of the next.
        fs::copy(saved, run, fs::copy_options::recursive);
        {
            Store s(run);
            // The record alone is replaced. The mode's text stays as saved, which the later check
            // for its dropped line relies on.
            engine::Prefs::SetString(kRecordKey, c.record);
            engine::Prefs::Save();
        }
        const fs::path log = dir / ("case" + std::to_string(i) + ".log");
        // Without a frame limit the run has to reach its own end, hence 0 here and not the 7 of
        // the stopped run.
        EXPECT_EQ(Play(run, log, {}, std::chrono::seconds(120)), 0);
        const std::string text = ReadAll(log);
        EXPECT_EQ(Count(text, "Autoplay: the saved test match is continued"), 0)
            << "nothing offers the damaged match";
        EXPECT_EQ(Count(text, "Autoplay: starting a test match"), 1);
        EXPECT_EQ(Count(text, "Autoplay: match over after"), 1) << "the new match ends";
        EXPECT_LT(Count(text, "Autoplay: ball "), 200) << "no over goes on for ever";
        EXPECT_NE(text.find("\"GameLogic.TestMatchMode\" cannot be continued"), std::string::npos)
            << "the mode's text is dropped with a line";
        Store s(run);
        // The case with an empty record has nothing to set aside, so it skips this check.
        if (!c.record.empty()) {
            EXPECT_EQ(engine::Prefs::GetString(std::string(kRecordKey) + "-corrupt", ""), c.record)
                << "the damaged record is kept aside";
        }
        // With "" as the default, a removed key and an empty value both pass.
        EXPECT_EQ(engine::Prefs::GetString(kRecordKey, ""), "");
        EXPECT_EQ(engine::Prefs::GetString(kModeKey, ""), "");
    }
    engine::Prefs::Close();
    // The error_code overload keeps a failed cleanup from throwing out of the test.
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
