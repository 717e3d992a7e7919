#include "engine/runtime/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <map>

#include "engine/log/Debug.h"
#include "engine/scene/World.h"

namespace engine {

std::string Application::version = "1.0";
std::string Application::productName = "Cricket";
RuntimePlatform Application::platform = RuntimePlatform::LinuxPlayer;
int Application::targetFrameRate = 60;

namespace {
struct AppState {
    bool quit = false;
    bool quitNotified = false;
    bool focused = true;
    int nextId = 1;
    std::map<int, std::function<void(bool)>> focus;
    std::map<int, std::function<void()>> quitters;
};
AppState& A() {
    static AppState a;
    return a;
}
}  // namespace

void Application::Quit() { A().quit = true; }

std::function<void(const std::string&)>& Application::urlOpener() {
    static std::function<void(const std::string&)> opener;
    return opener;
}

void Application::OpenURL(const std::string& url) {
    if (auto& opener = urlOpener()) {
        opener(url);
        return;
    }
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        Debug::Log("Application : no display to open " + url);
        return;
    }
    // xdg-open hands the address to the desktop's browser and returns.
    std::string program = "xdg-open";
    std::string arg = url;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Debug::LogWarning("Application : cannot open " + url);
        return;
    }
    int status = 0;
    waitpid(pid, &status, WNOHANG);
}
bool Application::quitRequested() { return A().quit; }
bool Application::isFocused() { return A().focused; }

int Application::AddFocusListener(std::function<void(bool)> fn) {
    int id = A().nextId++;
    A().focus[id] = std::move(fn);
    return id;
}
void Application::RemoveFocusListener(int id) { A().focus.erase(id); }
int Application::AddQuitListener(std::function<void()> fn) {
    int id = A().nextId++;
    A().quitters[id] = std::move(fn);
    return id;
}
void Application::RemoveQuitListener(int id) { A().quitters.erase(id); }

void Application::NotifyFocus(bool focus) {
    if (A().focused == focus) return;
    A().focused = focus;
    World::Instance().BroadcastFocus(focus);
    auto copy = A().focus;
    for (auto& [id, fn] : copy) fn(focus);
}

void Application::NotifyPause(bool pause) { World::Instance().BroadcastPause(pause); }

void Application::NotifyQuit() {
    if (A().quitNotified) return;
    A().quitNotified = true;
    World::Instance().BroadcastQuit();
    auto copy = A().quitters;
    for (auto& [id, fn] : copy) fn();
}

void Application::Reset() {
    auto& a = A();
    a.quit = a.quitNotified = false;
    a.focused = true;
    a.focus.clear();
    a.quitters.clear();
}

}  // namespace engine
