/*
 * Links reach this code through the opener set in engine::Application: one opener starts a child
 * process for each link, the other only records it.
 */
#include "platform/browser/Browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "engine/log/Debug.h"
#include "engine/runtime/Application.h"

extern char** environ;

namespace platform {

bool DesktopBrowser::Open(const std::string& url) {
    // Openers started earlier are reaped here once they have ended.
    static std::vector<pid_t> running;
    // With WNOHANG, waitpid answers 0 while the child still runs; its pid or an error both mean
    // there is nothing left to wait for, so the entry goes.
    std::erase_if(running, [](pid_t p) { return waitpid(p, nullptr, WNOHANG) != 0; });
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        engine::Debug::LogError("Browser : xdg-open could not be started");
        return false;
    }
    running.push_back(pid);
    engine::Debug::Log("Browser : opening a link in the desktop browser");
    return true;
}

void DesktopBrowser::Install() { engine::Application::SetURLOpener(&DesktopBrowser::Open); }

URLRecorder& URLRecorder::Install() {
    static URLRecorder recorder;
    // The recorder is one shared object, so installing it again empties the list a caller already
    // holds by reference.
    recorder.opened.clear();
    engine::Application::SetURLOpener([](const std::string& url) {
        recorder.opened.push_back(url);
        return true;
    });
    return recorder;
}

}  // namespace platform
