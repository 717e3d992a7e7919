#pragma once
// Starts a private X server (Xvfb, software GL) for tests that need a window.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/render/Graphics.h"

namespace testing_support {

class Xvfb {
public:
    // Starts once per process; later calls answer the first result.
    static bool Ensure(std::string* why) {
        static Xvfb server;
        if (why) *why = server.why_;
        return server.ok_;
    }

private:
    Xvfb() {
        int fds[2];
        if (pipe(fds) != 0) {
            why_ = "pipe failed";
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            // -displayfd: the server picks a free display number and writes it to the pipe.
            if (int null = open("/dev/null", O_WRONLY); null >= 0) {
                dup2(null, 1);
                dup2(null, 2);
            }
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        if (pid_ < 0) {
            close(fds[0]);
            why_ = "fork failed";
            return;
        }
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        while (poll(&p, 1, 10000) > 0) {
            char c;
            if (read(fds[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        close(fds[0]);
        if (number.empty()) {
            why_ = "Xvfb did not start (is the xvfb package installed?)";
            Stop();
            return;
        }
        setenv("DISPLAY", (":" + number).c_str(), 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        ok_ = true;
    }
    ~Xvfb() { Stop(); }
    void Stop() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
            pid_ = -1;
        }
    }
    pid_t pid_ = -1;
    bool ok_ = false;
    std::string why_;
};

// Opens a fixed-size window on the private X server with the graphics frame hooks installed;
// false when only the null renderer came up.
inline bool OpenTestWindow(int width = 1280, int height = 720) {
    engine::GraphicsOptions o;
    o.width = width;
    o.height = height;
    o.vsync = false;
    o.resizable = false;
    engine::Graphics::Init(o);
    if (engine::Graphics::headless()) return false;
    engine::Graphics::InstallHooks();
    return true;
}

}  // namespace testing_support
