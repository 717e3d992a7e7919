// A seeded autoplay test match, killed (SIGKILL) between random frames again and again and
// continued each time from the menu's saved-test-match offer on the run's own preferences
// file: every resumed run starts from the last completed over that was saved, the match still
// plays to its result and back to the menu, and it ends as the same match played without a stop.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/scene/ObjectBuilder.h"

namespace fs = std::filesystem;

namespace {

constexpr int kKills = 20;

// One run of the game: headless, the computer playing a test match of three overs a day.
pid_t Launch(const fs::path& dataDir, const fs::path& log, const std::string& seed) {
    const pid_t child = fork();
    if (child == 0) {
        FILE* o = std::freopen("/dev/null", "w", stdout);
        FILE* e = std::freopen("/dev/null", "w", stderr);
        (void)o;
        (void)e;
        const std::vector<std::string> args = {
            CRICKET_EXE,  "--headless",     "--autoplay", "test",        "--overs",
            "3",          "--seed",         seed,         "--time-step", "0.1",
            "--data-dir", dataDir.string(), "--log-file", log.string()};
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(CRICKET_EXE, argv.data());
        _exit(127);
    }
    return child;
}

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Whether the process has ended, leaving it to be reaped with its status.
bool Exited(pid_t pid) {
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == pid;
}

// Waits until the log holds a line matching `re` (its first match), the process ends, or the
// time runs out.
std::optional<std::smatch> WaitForLine(pid_t pid, const fs::path& log, const std::regex& re,
                                       std::chrono::seconds limit, std::string* text, bool* ended) {
    const auto until = std::chrono::steady_clock::now() + limit;
    *ended = false;
    while (std::chrono::steady_clock::now() < until) {
        *text = ReadAll(log);
        std::smatch m;
        if (std::regex_search(*text, m, re)) return m;
        if (Exited(pid)) {
            *ended = true;
            *text = ReadAll(log);
            if (std::regex_search(*text, m, re)) return m;
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return std::nullopt;
}

// Waits until the run has completed `balls` deliveries; false when it ended first.
bool WaitForBalls(pid_t pid, const fs::path& log, int balls, std::chrono::seconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        const std::string text = ReadAll(log);
        int seen = 0;
        for (size_t at = text.find("Autoplay: ball "); at != std::string::npos;
             at = text.find("Autoplay: ball ", at + 1))
            ++seen;
        if (seen >= balls) return true;
        if (Exited(pid)) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

int WaitExit(pid_t pid, std::chrono::seconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        int st = 0;
        if (waitpid(pid, &st, WNOHANG) == pid) return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -2;
}

// Where the saved test match stands: the first over a resumed run plays.
struct Position {
    int day = 1, innings = 1, oversLeftToday = 0, score = 0;
    bool operator==(const Position&) const = default;
    std::string Text() const {
        return "day " + std::to_string(day) + ", innings " + std::to_string(innings) +
               ", overs left today " + std::to_string(oversLeftToday) + ", score " +
               std::to_string(score);
    }
};

// The saved test match in the run's preferences file; nothing when none is stored.
std::optional<Position> SavedPosition(const fs::path& dataDir) {
    engine::Paths::dataDir = dataDir.string();
    engine::Prefs::Close();
    const std::string text = engine::Prefs::GetString("TestMacthSaveData", "");
    engine::Prefs::Close();
    if (text.empty()) return std::nullopt;
    auto record = nlohmann::json::parse(text, nullptr, false);
    if (record.is_discarded() || !record.contains("TestMacthManagerSerializeData")) return {};
    auto m = nlohmann::json::parse(record["TestMacthManagerSerializeData"].get<std::string>(),
                                   nullptr, false);
    if (m.is_discarded()) return std::nullopt;
    Position p;
    const int perDay = m["overLimitPerDay"].get<int>();
    const bool dayDone = m["isCurrentDayCompleted"].get<bool>();
    p.day = m["currentDay"].get<int>() + 1 + (dayDone ? 1 : 0);
    p.oversLeftToday = perDay - (dayDone ? 0 : m["oversBowledInCurrentDay"].get<int>());
    p.innings = m["currentInningsCount"].get<int>() + 1;
    p.score = m["isCurrentInngsCompleted"].get<bool>() ? 0 : m["currentScore"].get<int>();
    return p;
}

const std::regex kOverStarts(
    R"(Autoplay: over starts: day (\d+), innings (\d+), overs left today (\d+), score (\d+)/)");
const std::regex kInnings(R"(Autoplay: test innings: ([^\n]*))");
const std::regex kResult(R"(Autoplay: match over after \d+ balls: ([^\n]*))");

class TestMatchResumeTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("cricket-resume-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "whole");
        fs::create_directories(dir / "killed");
    }
    void TearDown() override {
        engine::Prefs::Close();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

TEST_P(TestMatchResumeTest, KilledAndResumedTwentyTimesTheMatchGoesOnFromTheLastSavedOver) {
    const std::string seed = GetParam();
    // The same seeded match played through without a stop, alongside.
    const pid_t whole = Launch(dir / "whole", dir / "whole" / "log.txt", seed);

    std::mt19937 rng(7);
    // Each run plays a few balls past its first over, then stops somewhere inside a frame.
    std::uniform_int_distribution<int> playBalls(2, 10), extraMs(0, 20);
    int kills = 0, resumes = 0;
    pid_t run = Launch(dir / "killed", dir / "killed" / "log0.txt", seed);
    fs::path log = dir / "killed" / "log0.txt";
    std::optional<Position> expected;  // the saved over the running process resumed from
    std::string text;
    bool ended = false;
    for (int n = 0; n < kKills; ++n) {
        // Into the match (the first over of this run), then a random stretch of play.
        auto first = WaitForLine(run, log, kOverStarts, std::chrono::seconds(120), &text, &ended);
        ASSERT_TRUE(first) << "run " << n << " reached no over; log " << log;
        if (expected) {
            const Position seen{std::stoi((*first)[1]), std::stoi((*first)[2]),
                                std::stoi((*first)[3]), std::stoi((*first)[4])};
            EXPECT_EQ(seen, *expected)
                << "run " << n << " resumed at " << seen.Text() << "; saved " << expected->Text();
            ++resumes;
        }
        ended = !WaitForBalls(run, log, playBalls(rng), std::chrono::seconds(90));
        if (ended) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(extraMs(rng)));
        if (ReadAll(log).find("IsMatchCompleted: True") != std::string::npos) break;
        ASSERT_EQ(kill(run, SIGKILL), 0);
        waitpid(run, nullptr, 0);
        ++kills;
        expected = SavedPosition(dir / "killed");
        if (!expected) expected = Position{1, 1, 3, 0};  // nothing saved yet: a new match
        log = dir / "killed" / ("log" + std::to_string(n + 1) + ".txt");
        run = Launch(dir / "killed", log, seed);
    }
    EXPECT_GE(kills, kKills / 2) << "the match ended before most of the stops";

    // The last run plays the match to its end and back to the menu.
    EXPECT_EQ(WaitExit(run, std::chrono::seconds(420)), 0) << "log " << log;
    EXPECT_EQ(WaitExit(whole, std::chrono::seconds(60)), 0);
    const std::string last = ReadAll(log);
    std::smatch innings, result;
    ASSERT_TRUE(std::regex_search(last, innings, kInnings)) << log;
    ASSERT_TRUE(std::regex_search(last, result, kResult)) << log;
    EXPECT_FALSE(SavedPosition(dir / "killed")) << "a decided match leaves no saved match";
    const std::string wholeLog = ReadAll(dir / "whole" / "log.txt");
    std::smatch wholeInnings, wholeResult;
    ASSERT_TRUE(std::regex_search(wholeLog, wholeInnings, kInnings));
    ASSERT_TRUE(std::regex_search(wholeLog, wholeResult, kResult));
    std::cout << "kills " << kills << ", resumes checked " << resumes
              << "\n  stopped: " << innings[1] << "; " << result[1]
              << "\n  whole:   " << wholeInnings[1] << "; " << wholeResult[1] << "\n";
    // Every over starts from the seed and the saved position: the stops change nothing.
    EXPECT_EQ(innings[1], wholeInnings[1]) << "the recorded innings differ";
    EXPECT_EQ(result[1], wholeResult[1]) << "the results differ";
}

// Matches of several seeds, most with an innings change (a stop can fall in a break, and the
// next innings must start as it would have).
INSTANTIATE_TEST_SUITE_P(Seeds, TestMatchResumeTest, ::testing::Values("4", "6", "9"),
                         [](const auto& info) { return std::string("Seed") + info.param; });

}  // namespace
