#pragma once
// A child process of an online integration test (the game, the game server, a scripted peer),
// with its standard output and error in files, and the waits on those files.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace itest {

// Output goes to `out`, errors to `out` + ".err"; stopped with SIGTERM when the object goes.
class ChildProcess {
public:
    ChildProcess(const char* exe, const std::vector<std::string>& args,
                 const std::filesystem::path& out) {
        pid_ = fork();
        if (pid_ == 0) {
            if (!std::freopen(out.c_str(), "w", stdout) ||
                !std::freopen((out.string() + ".err").c_str(), "w", stderr))
                _exit(126);
            std::vector<char*> argv{const_cast<char*>(exe)};
            for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(exe, argv.data());
            _exit(127);
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { Stop(); }

    // Waits for the process to end by itself: its exit status, or -1 when it was killed after
    // `seconds` or ended by a signal.
    int Wait(double seconds) {
        if (pid_ <= 0) return status_;
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        int st = 0;
        while (waitpid(pid_, &st, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > end) {
                ::kill(pid_, SIGKILL);
                waitpid(pid_, &st, 0);
                pid_ = -1;
                return status_ = -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        pid_ = -1;
        return status_ = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
    // Sends `sig` and waits for the end (killed after `seconds`): the exit status as `Wait`.
    int Stop(int sig = SIGTERM, double seconds = 20.0) {
        if (pid_ <= 0) return status_;
        ::kill(pid_, sig);
        return Wait(seconds);
    }

private:
    pid_t pid_ = -1;
    int status_ = -1;
};

inline std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The autoplay's per-ball lines ("Autoplay: ball N: ...") in a game's output.
inline std::vector<std::string> BallLines(const std::string& text) {
    static const std::regex ball("Autoplay: ball \\d+: [^\\n]*");
    std::vector<std::string> out;
    for (std::sregex_iterator it(text.begin(), text.end(), ball), end; it != end; ++it)
        out.push_back(it->str());
    return out;
}

// Waits until the file holds a match of the pattern: its first group (or the whole match).
inline std::optional<std::string> WaitFor(const std::filesystem::path& file,
                                          const std::regex& pattern, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        std::smatch m;
        const std::string text = ReadFile(file);
        if (std::regex_search(text, m, pattern)) return m.size() > 1 ? m[1].str() : m[0].str();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::nullopt;
}

}  // namespace itest
