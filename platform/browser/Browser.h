#pragma once
#include <string>
#include <vector>

namespace platform {

// Opens links in the desktop's browser ("xdg-open", run directly, never through a shell).
class DesktopBrowser {
public:
    // Starts the opener for a link engine::Application::OpenURL has accepted; false when it
    // could not be started.
    static bool Open(const std::string& url);
    // Makes it the opener behind engine::Application::OpenURL.
    static void Install();
};

// Stands in for the browser in tests and headless runs: keeps the links it was given.
class URLRecorder {
public:
    // Installs a recorder behind engine::Application::OpenURL and answers it.
    static URLRecorder& Install();
    std::vector<std::string> opened;
};

}  // namespace platform
