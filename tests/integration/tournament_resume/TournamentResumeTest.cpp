// A tournament at its final, played by the game in its own process from the menu: the process
// is killed (SIGKILL) in the middle of the final, and a new run of the game continues the
// tournament from the tournament list's "Continue", plays the final again and names the
// champion.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/scene/ObjectBuilder.h"

namespace fs = std::filesystem;

namespace {

// Stores a tournament's progress in a temporary data directory, lets the game continue it, kills
// the process during the match and starts a second one on the same directory. The log files tell
// the test how far a run has got, and the value under kKey shows what progress survived it. The
// preferences are static state shared by SetUp, Stored and TearDown, so they are closed before a
// launch and opened again once the process has been reaped.
constexpr const char* kKey = "Z@edX8EgVa:1";
// The first tournament at its final: the user's team 1 against 6.
constexpr const char* kAtTheFinal =
    "1_0_1_3_2_Group A,1,2,3,4,5_Group B,6,7,8,9,10_1_1,6,0_2_"
    "Group A,1,4@4@0@0@8@0.500,2,4@3@1@0@6@0.200,3,4@2@2@0@4@0.000,4,4@1@3@0@2@-0.200,5,"
    "4@0@4@0@0@-0.500_"
    "Group B,6,4@4@0@0@8@0.400,7,4@3@1@0@6@0.100,8,4@2@2@0@4@0.000,9,4@1@3@0@2@-0.100,10,"
    "4@0@4@0@0@-0.400_"
    "0_8_1_9_2_8_3_7_4_6_4_1_7_2_6_2_1_6";

// Returns as soon as the child is forked. The caller has to reap it, either with waitpid after a
// kill or through WaitExit.
pid_t Launch(const fs::path& dataDir, const fs::path& log) {
    const pid_t child = fork();
    if (child == 0) {
        FILE* o = std::freopen("/dev/null", "w", stdout);
        FILE* e = std::freopen("/dev/null", "w", stderr);
        (void)o;
        (void)e;
        const std::vector<std::string> args = {
            CRICKET_EXE,  "--headless",     "--autoplay", "tournament",  "--overs",
            "1",          "--seed",         "3",          "--time-step", "0.05",
            "--data-dir", dataDir.string(), "--log-file", log.string()};
        std::vector<char*> argv;
        // execv takes pointers to non-const char but does not change the strings, so the cast is
        // harmless. The pointers refer to args, which lives until the process image is replaced.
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

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// WNOWAIT leaves an ended child waitable, so a later waitpid still gets its status. With WNOHANG,
// waitid also returns 0 when nothing has ended, and si_pid then stays 0, so the pid comparison is
// what tells the two apart.
bool Exited(pid_t pid) {
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == pid;
}

// Waits until the log holds `balls` deliveries of the match; false when the run ended first.
bool WaitForBalls(pid_t pid, const fs::path& log, int balls, std::chrono::seconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        // The log is read again from its start at each poll, and several balls may arrive between
        // two polls, hence >= and not an exact match.
        if (Count(ReadAll(log), "Autoplay: ball ") >= balls) return true;
        // Gives up at once when the process has ended, since the log will grow no further.
        if (Exited(pid)) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Running out of time also counts as failure.
    return false;
}

int WaitExit(pid_t pid, std::chrono::seconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        int st = 0;
        if (waitpid(pid, &st, WNOHANG) == pid) return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    // -2 marks a run stopped at the limit, apart from the -1 of one that a signal ended.
    return -2;
}

std::string Stored(const fs::path& dataDir) {
    engine::Paths::dataDir = dataDir.string();
    engine::Prefs::Close();
    // The default "none" separates a missing key from a stored empty string, which the last check
    // of the test depends on.
    const std::string text = engine::Prefs::GetString(kKey, "none");
    engine::Prefs::Close();
    return text;
}

class TournamentResumeTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("cricket-tourn-resume-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::Paths::dataDir = dir.string();
        engine::Prefs::SetString(kKey, kAtTheFinal);
        // Closed here so that the test does not hold the store open when the game starts on it.
        engine::Prefs::Close();
    }
    void TearDown() override {
        engine::Prefs::Close();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

TEST_F(TournamentResumeTest, KilledInTheFinalTheGameContinuesTheTournamentToItsChampion) {
    const fs::path first = dir / "log0.txt";
    const pid_t run = Launch(dir, first);
    // Three balls in the log show that the match is under way, so the kill lands during play and
    // not in the menu.
    ASSERT_TRUE(WaitForBalls(run, first, 3, std::chrono::seconds(90)))
        << "the final did not start; log " << first;
    ASSERT_EQ(kill(run, SIGKILL), 0);
    // Once the process is reaped it can write no more, so the log and the store read below are
    // final.
    waitpid(run, nullptr, 0);
    const std::string killed = ReadAll(first);
    EXPECT_NE(killed.find("is continued from its stored progress"), std::string::npos) << first;
    EXPECT_EQ(killed.find("champion: "), std::string::npos);
    // The text must equal what SetUp stored, character for character: the unfinished match has
    // changed nothing.
    EXPECT_EQ(Stored(dir), kAtTheFinal) << "the progress stands at the final";

    const fs::path second = dir / "log1.txt";
    // The same directory carries the progress over, while a separate log keeps the first run's
    // lines out of the counts below.
    const pid_t again = Launch(dir, second);
    EXPECT_EQ(WaitExit(again, std::chrono::seconds(120)), 0) << "log " << second;
    const std::string text = ReadAll(second);
    EXPECT_NE(text.find("is continued from its stored progress"), std::string::npos);
    EXPECT_EQ(Count(text, "Autoplay: tournament match "), 1) << "the final, played once more";
    EXPECT_NE(text.find("Autoplay: champion: "), std::string::npos) << second;
    // An empty string is expected and not "none", so the key must still be there with its value
    // cleared.
    EXPECT_EQ(Stored(dir), "") << "the tournament is over";
}

}  // namespace
