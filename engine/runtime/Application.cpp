/*
 * Keeps the run state of the application (quit flag, focus, listeners) in one function-local
 * static and passes checked links to an installed opener. Quitting takes two steps: Quit raises a
 * flag that the engine loop polls, and once the loop ends NotifyQuit tells the World first and the
 * listeners second. Focus changes take the same route, World before listeners.
 */
#include "engine/runtime/Application.h"

#include <cctype>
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
// Built on the first call, so static initialisers in other source files can already register
// listeners.
AppState& A() {
    static AppState a;
    return a;
}
Application::URLOpener& Opener() {
    static Application::URLOpener opener;
    return opener;
}
}  // namespace

bool Application::IsOpenableURL(const std::string& url) {
    static const std::string scheme = "https://";
    // Refusing a bare scheme here also guarantees that url[scheme.size()] below is a real
    // character of the link.
    if (url.size() <= scheme.size() || url.size() > 4096) return false;
    for (size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    // A host before any path, query or fragment.
    const char next = url[scheme.size()];
    return next != '/' && next != '?' && next != '#';
}

bool Application::OpenURL(const std::string& url) {
    if (!IsOpenableURL(url)) {
        // The link itself is not logged: it may carry tokens.
        const size_t colon = url.find(':');
        std::string scheme =
            colon == std::string::npos || colon > 16 ? std::string("none") : url.substr(0, colon);
        for (char& c : scheme)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
                c = '?';
        Debug::LogWarning("Application.OpenURL refused a link (scheme \"" + scheme +
                          "\"): only https links are opened");
        return false;
    }
    if (!Opener()) {
        Debug::LogWarning("Application.OpenURL: no browser is available");
        return false;
    }
    return Opener()(url);
}

void Application::SetURLOpener(URLOpener opener) { Opener() = std::move(opener); }

void Application::Quit() { A().quit = true; }
bool Application::quitRequested() { return A().quit; }
bool Application::isFocused() { return A().focused; }

int Application::AddFocusListener(std::function<void(bool)> fn) {
    // Both listener kinds draw from one counter that Reset leaves running, so an id held across a
    // Reset cannot remove a newer listener.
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
    // Iterating over a copy lets listeners add or remove entries; one removed during the pass is
    // still called this time.
    auto copy = A().focus;
    for (auto& [id, fn] : copy) fn(focus);
}

void Application::NotifyPause(bool pause) { World::Instance().BroadcastPause(pause); }

void Application::NotifyQuit() {
    if (A().quitNotified) return;
    // Set before the broadcast, so a nested NotifyQuit returns at once.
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
