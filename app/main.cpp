// The cricket executable: parses options, sets up the engine and runs the main loop.
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/Modules.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneManager.h"

namespace {

volatile std::sig_atomic_t g_signalled = 0;
void OnSignal(int) { g_signalled = 1; }

std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/cricket";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/cricket";
    return ".cricket";
}

std::string DefaultResources() {
    if (const char* r = std::getenv("CRICKET_RESOURCES"); r && *r) return r;
    return CRICKET_SOURCE_DIR "/data";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Cricket: bat and bowl through limited-overs and test matches."};
    bool headless = false;
    int64_t frames = 0;
    double timeStep = 1.0 / 60.0;
    std::string dataDir = DefaultDataDir();
    std::string resources = DefaultResources();
    std::string logFile;
    std::string screenshot;
    cli.add_flag("--headless", headless, "Run without a window (null renderer, virtual clock)");
    cli.add_option("--frames", frames, "Quit after N frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--time-step", timeStep, "Virtual frame step in seconds (headless)")
        ->check(CLI::PositiveNumber);
    cli.add_option("--data-dir", dataDir, "Folder for saved state");
    cli.add_option("--resources", resources, "Folder of built-in resources")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--log-file", logFile, "Also write log lines to this file");
    cli.add_option("--screenshot", screenshot, "Write the last frame as PNG before quitting");
    CLI11_PARSE(cli, argc, argv);

    if (!logFile.empty() && !engine::Debug::SetLogFile(logFile)) return 2;

    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        std::cerr << "cannot create data folder " << dataDir << ": " << ec.message() << "\n";
        return 2;
    }
    engine::Paths::resources = resources;
    engine::Paths::dataDir = dataDir;

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    cricket::app::Options opts;
    opts.headless = headless;
    opts.timeStep = timeStep;
    opts.screenshot = screenshot;
    if (!cricket::app::Setup(opts)) return 3;

    const std::string firstScene = "Splash";
    if (!engine::SceneManager::SceneExists(firstScene)) {
        std::cerr << "missing scene file " << engine::SceneManager::ScenePath(firstScene) << "\n";
        return 4;
    }
    engine::Debug::Log("Starting at scene " + firstScene + (headless ? " (headless)" : ""));
    if (!engine::SceneManager::LoadSceneNow(firstScene)) return 4;

    auto& eng = engine::Engine::Instance();
    int64_t n = 0;
    while (!engine::Application::quitRequested() && (frames <= 0 || n < frames)) {
        if (g_signalled) engine::Application::Quit();
        eng.Step();
        ++n;
    }
    int rc = 0;
    if (!screenshot.empty() && !cricket::app::WriteScreenshot(screenshot)) rc = 5;
    engine::Application::NotifyQuit();
    cricket::app::Shutdown();
    engine::Debug::Log("Quit after " + std::to_string(n) + " frames");
    return rc;
}
