// The game server's command line: every number option refuses NaN, infinities and values out of
// its bounds, and a rooms table that is not a file, with exit 2 and a message naming the option.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct ServerRun {
    int exitCode = -1;
    std::string output;
};

// Runs the server with `args` after a data folder and a free port; a server that accepted
// them would serve until the alarm ends it.
ServerRun RunServer(const std::vector<std::string>& args) {
    int pipeFd[2];
    if (pipe(pipeFd) != 0) return {};
    const std::string data =
        (fs::temp_directory_path() / ("game-server-cli-" + std::to_string(getpid()))).string();
    const pid_t child = fork();
    if (child == 0) {
        alarm(10);
        dup2(pipeFd[1], 2);
        dup2(pipeFd[1], 1);
        close(pipeFd[0]);
        std::vector<std::string> all = {GAME_SERVER_EXE, "--data-dir", data, "--quiet"};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(GAME_SERVER_EXE, argv.data());
        _exit(127);
    }
    close(pipeFd[1]);
    ServerRun r;
    char buf[512];
    for (ssize_t n; (n = read(pipeFd[0], buf, sizeof buf)) > 0;) r.output.append(buf, n);
    close(pipeFd[0]);
    int status = 0;
    waitpid(child, &status, 0);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    fs::remove_all(data);
    return r;
}

TEST(GameServerCommandLine, NumberOptionsOutsideTheirBoundsAndARoomsFolderAreRefused) {
    const std::string folder = fs::temp_directory_path().string();
    const std::vector<std::vector<std::string>> bad = {
        {"--port", "nan"},
        {"--port", "65536"},
        {"--max-connections", "inf"},
        {"--max-connections", "2.5"},
        {"--max-connections-per-address", "nan"},
        {"--max-connections-per-address", "0"},
        {"--login-timeout", "nan"},
        {"--login-timeout", "1e300"},
        {"--idle-timeout", "nan"},
        {"--idle-timeout", "-inf"},
        {"--max-frame-bytes", "nan"},
        {"--max-send-queue", "inf"},
        {"--max-relay-bytes", "nan"},
        {"--max-relay-bytes", "1"},
        {"--reconnect-grace", "nan"},
        {"--room-bets", "0,nan"},
        {"--max-messages-per-second", "nan"},
        {"--max-messages-per-second", "inf"},
        {"--contest-bot-wait", "nan"},
        {"--contest-max-score", "nan"},
        {"--rooms-file", folder},
    };
    for (const auto& args : bad) {
        SCOPED_TRACE(args[0] + " " + args[1]);
        ServerRun r = RunServer(args);
        EXPECT_EQ(r.exitCode, 2) << r.output;
        EXPECT_NE(r.output.find(args[0]), std::string::npos) << r.output;
    }
}

}  // namespace
