// The cricket executable's command line: bad options are refused at start with a clear
// message, and a second copy on the same data folder exits at once.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/prefs/DataFolderLock.h"

namespace fs = std::filesystem;

namespace {

// A status of -1 means no exit code is known: the process was ended by a signal, or it was left
// running and never waited for.
struct Outcome {
    int status = -1;
    std::string err, out;
};

// Runs the executable with the arguments; waits for it unless `pid` is given.
Outcome Exec(const std::vector<std::string>& args, pid_t* pid = nullptr) {
    // The process id keeps test programs running side by side apart, and the address of the
    // argument list separates calls within one program. An address used again does no harm, as the
    // files are removed before the call returns.
    fs::path errFile =
        fs::temp_directory_path() / ("cricket-app-err-" + std::to_string(::getpid()) + "-" +
                                     std::to_string(reinterpret_cast<uintptr_t>(&args)));
    pid_t child = fork();
    if (child == 0) {
        // A run left going is not read back: its output goes nowhere, and no file is left behind.
        FILE* e = std::freopen(pid ? "/dev/null" : errFile.c_str(), "w", stderr);
        FILE* o =
            std::freopen(pid ? "/dev/null" : (errFile.string() + ".out").c_str(), "w", stdout);
        (void)e;
        (void)o;
        // execv wants an array of non-const pointers ending in a null pointer. The strings belong
        // to `args`, which stays alive in the child until the program is replaced.
        std::vector<char*> argv{const_cast<char*>(CRICKET_EXE)};
        for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(CRICKET_EXE, argv.data());
        // Reached only if execv fails. `_exit` leaves without running the exit handlers or
        // flushing the buffers copied from the test program, and the caller sees status 127.
        _exit(127);
    }
    Outcome r;
    // The caller now owns the child and has to end it and wait for it. The outcome returned here
    // still holds its defaults.
    if (pid) {
        *pid = child;
        return r;
    }
    int st = 0;
    // The wait comes before the files are read, so that the child has written all its output by
    // then.
    waitpid(child, &st, 0);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    std::ifstream in(errFile);
    r.err.assign(std::istreambuf_iterator<char>(in), {});
    std::ifstream out(errFile.string() + ".out");
    r.out.assign(std::istreambuf_iterator<char>(out), {});
    fs::remove(errFile);
    fs::remove(errFile.string() + ".out");
    return r;
}

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("cricket-app-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id and test name may have left, so each
        // test starts with an empty data folder.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(AppTest, BadOptionsAreRefusedAtStart) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    // The exit code tells the kinds of refusal apart: 105 for a value the option does not accept,
    // 2 for options that do not go together, 4 for a well-formed scene name with no scene file.
    // Several values sit just past a limit: 65 characters where 64 are allowed, or port 70000
    // where ports end at 65535. The step 1e-300 is a finite number above zero and is still
    // refused.
    const std::vector<Case> cases = {
        {{"--frames", "abc"}, 105, "--frames: expects a whole number of frames, 0 or more"},
        {{"--frames", "-5"}, 105, "--frames: expects a whole number of frames, 0 or more"},
        {{"--frames", "1.5"}, 105, "expects a whole number of frames"},
        {{"--frames", "99999999999999999999999"}, 105, "expects a whole number of frames"},
        {{"--headless", "--screenshot", "shot.png"}, 2, "--screenshot needs a window"},
        {{"--server", "ws://127.0.0.1:8090"}, 105, "expected http://HOST:PORT"},
        {{"--server", "http://127.0.0.1"}, 105, "expected http://HOST:PORT"},
        {{"--server", "http://127.0.0.1:70000"}, 105, "expected http://HOST:PORT"},
        {{"--server", "http://a/b:80"}, 105, "expected http://HOST:PORT"},
        {{"--scene", "../Splash"}, 105, "expects a scene name"},
        {{"--scene", "NoSuchScene"}, 4, "missing scene file"},
        {{"--device-id", "a/b"}, 105, "expected 1 to 64 of A-Z a-z 0-9 . _ -"},
        {{"--device-id", std::string(65, 'd')}, 105, "expected 1 to 64"},
        {{"--time-step", "nan"}, 105, "--time-step: must be a number"},
        {{"--time-step", "1e300"}, 105, "--time-step: must be a number"},
        {{"--time-step", "1e-300"}, 105, "--time-step: must be a number"},
        {{"--time-step", "inf"}, 105, "--time-step: must be a number"},
        {{"--pace", "nan"}, 105, "--pace: must be a number"},
        {{"--pace", "inf"}, 105, "--pace: must be a number"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        // The data folder goes at the end, so c.args[0] and c.args[1] are still the option and
        // value named when a check fails.
        args.insert(args.end(), {"--data-dir", dir.string()});
        Outcome r = Exec(args);
        EXPECT_EQ(r.status, c.status) << c.args[0] << " " << c.args[1];
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("309"), std::string::npos) << r.err;
    }
    // Runs with acceptable values must exit with 0, which shows that the refusals above come from
    // the values. The server address here ends in a slash, which is allowed.
    Outcome ok = Exec({"--headless", "--frames", "3", "--data-dir", dir.string()});
    EXPECT_EQ(ok.status, 0) << ok.err;
    Outcome server = Exec({"--headless", "--frames", "3", "--server", "http://127.0.0.1:8090/",
                           "--data-dir", dir.string()});
    EXPECT_EQ(server.status, 0) << server.err;
    Outcome scene = Exec(
        {"--headless", "--frames", "30", "--scene", "ChallengeTest", "--data-dir", dir.string()});
    EXPECT_EQ(scene.status, 0) << scene.err;
}

TEST_F(AppTest, TheLogGoesToItsFileAndTheConsoleNamesIt) {
    struct Case {
        std::vector<std::string> args;
        fs::path file;
        bool echoed;
    };
    const Case cases[] = {
        {{}, dir / "cricket.log", false},
        {{"--log-file", (dir / "chosen.log").string()}, dir / "chosen.log", false},
        {{"--verbose"}, dir / "cricket.log", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.string() + (c.echoed ? " verbose" : ""));
        std::vector<std::string> args = {"--headless", "--frames", "3", "--data-dir", dir.string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        Outcome r = Exec(args);
        ASSERT_EQ(r.status, 0) << r.err;
        // The console names the log's path in each case, including those where the log's own lines
        // are not echoed.
        EXPECT_NE(r.out.find("Log: " + c.file.string()), std::string::npos) << r.out;
        std::ifstream in(c.file);
        const std::string log(std::istreambuf_iterator<char>(in), {});
        EXPECT_NE(log.find("Starting at scene Splash"), std::string::npos) << log;
        EXPECT_NE(log.find("Quit after 3 frames"), std::string::npos) << log;
        // Comparing with `echoed` checks both directions: with --verbose the line must reach the
        // console, and without it the line must not. The two streams are joined because either may
        // carry it.
        EXPECT_EQ((r.err + r.out).find("Starting at scene Splash") != std::string::npos, c.echoed)
            << r.err << r.out;
    }
}

TEST_F(AppTest, SecondCopyOnOneDataFolderExitsAtOnce) {
    pid_t first = 0;
    // Without --frames this copy has no frame limit, so it keeps the folder until the signal
    // below.
    Exec({"--headless", "--data-dir", dir.string()}, &first);
    // Wait (bounded) until the first copy holds the folder.
    bool held = false;
    for (int i = 0; i < 500 && !held; ++i) {
        // Opened without O_CREAT, so the test never makes the lock file itself; the open fails
        // until the first copy has created it.
        int fd = ::open((dir / engine::DataFolderLock::kFileName).c_str(), O_RDWR);
        if (fd >= 0) {
            // A refused non-blocking lock means the first copy holds it. If the test gets the lock
            // instead, closing the descriptor gives it up again at once. With 500 tries 10 ms
            // apart, the wait lasts about 5 seconds at most.
            held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
            ::close(fd);
        }
        if (!held) usleep(10000);
    }
    ASSERT_TRUE(held) << "the first copy never took the lock";
    Outcome second = Exec({"--headless", "--frames", "1", "--data-dir", dir.string()});
    EXPECT_EQ(second.status, 6);
    EXPECT_NE(second.err.find(dir.string()), std::string::npos) << second.err;
    EXPECT_NE(second.err.find("another copy of the game"), std::string::npos) << second.err;

    // SIGTERM has to lead to an orderly exit with status 0; a process killed by the signal would
    // fail WIFEXITED. Waiting for it also makes sure that its lock is gone before the next copy
    // starts.
    kill(first, SIGTERM);
    int st = 0;
    waitpid(first, &st, 0);
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0);
    Outcome after = Exec({"--headless", "--frames", "1", "--data-dir", dir.string()});
    EXPECT_EQ(after.status, 0) << after.err;
}

}  // namespace
