// The cricket executable: parses options, sets up the engine and runs the main loop.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>

#include "app/Modules.h"
#include "app/autoplay/AutoPlay.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/prefs/DataFolderLock.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneManager.h"
#include "game/core/AppGlobals.h"
#include "game/core/GameManager.h"
#include "game/plugins/ads/AdvertsRunner.h"
#include "game/ui/social/SocialCommon.h"
#include "platform/device/DeviceLibrary.h"
#include "server/CliNumbers.h"

namespace {

// The handler does nothing but set this flag, as little else is allowed inside a signal handler.
// The main loop reads it once a frame and turns it into a normal quit.
volatile std::sig_atomic_t g_signalled = 0;
void OnSignal(int) { g_signalled = 1; }

// A variable that is set but empty counts as unset. With neither variable usable, the folder is
// relative to the current directory.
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

// A frame count: digits only, within range.
std::optional<int64_t> ParseFrames(const std::string& text) {
    // Eighteen digits always fit in int64_t, whose largest value has nineteen, so stoll below
    // cannot overflow. Signs, spaces and fractions fail the digit test.
    if (text.empty() || text.size() > 18 ||
        !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    return std::stoll(text);
}

// "http://HOST:PORT" of a local game server: host and port, or nothing when malformed.
std::optional<std::pair<std::string, std::string>> ParseServer(const std::string& url) {
    const std::string scheme = "http://";
    // rfind with position 0 can match only at the very start, so this is a prefix test.
    if (url.rfind(scheme, 0) != 0) return std::nullopt;
    std::string rest = url.substr(scheme.size());
    if (!rest.empty() && rest.back() == '/') rest.pop_back();
    // The last colon separates the port, so a host may itself contain colons. For
    // "localhost:8080/" the slash is dropped first, leaving host "localhost" and port "8080";
    // ":8080" has no host and is refused.
    size_t colon = rest.rfind(':');
    if (colon == std::string::npos || colon == 0) return std::nullopt;
    std::string host = rest.substr(0, colon), port = rest.substr(colon + 1);
    // ParseFrames must come before the two stoll calls: it rejects an empty or non-numeric port,
    // on which stoll would throw. The range then keeps 1 to 65535.
    if (host.find_first_of("/?#@ ") != std::string::npos || !ParseFrames(port) ||
        std::stoll(port) < 1 || std::stoll(port) > 65535)
        return std::nullopt;
    return std::make_pair(host, port);
}

}  // namespace

// Options are checked first, then the data folder, its lock and the log, then the engine, and last
// the scene, so each stage can rely on the one before. Exit codes tell the failures apart: 2 for
// unusable options, folder or log, 3 for setup, 4 for the scene, 5 for the screenshot, 6 for the
// folder lock and 7 for an autoplay that failed or did not finish. Errors found while parsing
// return the option library's own codes.
int main(int argc, char** argv) {
    CLI::App cli{"Cricket: bat and bowl through limited-overs and test matches."};
    bool headless = false;
    // Kept as text so that ParseFrames decides what a valid count is, both in the validator and
    // when the value is read after parsing.
    std::string framesText = "0";
    double timeStep = 1.0 / 60.0;
    std::string dataDir = DefaultDataDir();
    std::string resources = DefaultResources();
    std::string logFile;
    std::string screenshot;
    cli.add_flag("--headless", headless, "Run without a window (null renderer, virtual clock)");
    cli.add_option("--frames", framesText, "Quit after N frames (0: run until quit)")
        ->check(CLI::Validator(
            [](std::string& v) -> std::string {
                return ParseFrames(v) ? std::string()
                                      : "expects a whole number of frames, 0 or more";
            },
            "N"));
    cli.add_option("--time-step", timeStep,
                   "Frame step in seconds: the virtual clock's headless, and in a window with "
                   "--seed (paced to the wall clock)")
        ->check(cricket::server::Within(0.001, 0.1, false));
    cli.add_option("--data-dir", dataDir, "Folder for saved state");
    cli.add_option("--resources", resources, "Folder of built-in resources")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--log-file", logFile,
                   "Write the game's log to this file (default cricket.log in the data folder)");
    bool verbose = false;
    cli.add_flag("--verbose", verbose, "Also echo the game's log to the console");
    std::string autoplayMode;
    bool autoplay = false;
    int overs = 2;
    // The mode may be left out, so the option's presence and its value are separate questions. The
    // pointer is kept to ask for the count after parsing, and the validator lets an empty mode
    // through for the quickplay fallback.
    auto* autoplayOption =
        cli.add_option("--autoplay", autoplayMode,
                       "The computer plays the user's side too: from the splash screen through "
                       "the menu into a match of MODE (" +
                           cricket::app::AutoPlayModeNames() +
                           "; quickplay when left out), to the result and back to the menu, then "
                           "quits")
            ->expected(0, 1)
            ->default_str("quickplay")
            ->check(CLI::Validator(
                [](std::string& v) -> std::string {
                    return v.empty() || cricket::app::AutoPlayModeFromName(v) >= 0
                               ? std::string()
                               : "unknown mode; one of " + cricket::app::AutoPlayModeNames();
                },
                "MODE"));
    cli.add_option("--overs", overs,
                   "Overs a side of the autoplay match (default 2); in a test match the overs a "
                   "day, played as three sessions of a third of them (at least one over each)")
        ->check(CLI::Range(1, 50));
    std::string friendId;
    cli.add_option("--friend", friendId,
                   "With --autoplay friends: the other player's user id; this player sends the "
                   "friend request and the invitation (without it, it answers them)")
        ->check([](const std::string& v) {
            return cricket::social::IsUserId(v) ? std::string() : std::string("expected a user id");
        });
    float timingSpread = 0.0f;
    cli.add_option("--timing-spread", timingSpread,
                   "With --autoplay: seconds of spread of the user's batsman's swings around "
                   "their mark, early or late, as a player's (default 0: every swing on the mark)")
        ->check(cricket::server::Within(0.0, 1.0, false));
    std::string difficulty;
    cli.add_option("--difficulty", difficulty,
                   "With --autoplay: the level of the match it starts (easy, medium or hard; "
                   "default: the level already set)")
        ->check([](const std::string& v) {
            return cricket::app::AutoPlayDifficultyFromName(v) >= 0
                       ? std::string()
                       : std::string("one of easy, medium, hard");
        });
    // Zero means that no pace was given. The option itself accepts nothing below 0.1, so the two
    // cannot be confused.
    double pace = 0.0;
    cli.add_option("--pace", pace,
                   "Headless: run the game clock at this many game seconds to a wall-clock "
                   "second (default: as fast as the machine allows; 1 for --autoplay "
                   "multiplayer and friends, whose peer plays in real time)")
        ->check(cricket::server::Within(0.1, 20.0, false));
    // Optional rather than a plain number, because 0 is a seed like any other and must differ from
    // giving none.
    std::optional<int32_t> seed;
    cli.add_option("--seed", seed,
                   "Seed of the game's random numbers (default: from the system); with "
                   "--autoplay, each over of the match also starts from a number drawn from this "
                   "seed and the score, so a resumed match plays on as it would have");
    cli.add_option("--screenshot", screenshot,
                   "Write the last frame as PNG before quitting (needs a window: not with "
                   "--headless)");
    std::string server;
    cli.add_option("--server", server,
                   "Game server to play online through, http://HOST:PORT (HTTP and websocket)")
        ->check([](const std::string& v) {
            return ParseServer(v) ? std::string() : std::string("expected http://HOST:PORT");
        });
    std::string adverts = "none";
    cli.add_option("--adverts", adverts,
                   "Advert networks: none (no advert is ever available) or local (stand-in "
                   "networks that load after a delay and play as an on-screen panel)")
        ->check(CLI::IsMember({"none", "local"}));
    std::string firstScene = "Splash";
    cli.add_option("--scene", firstScene,
                   "Start at this scene instead of the splash screen (a scene file's name, e.g. "
                   "the developer scenes ChallengeTest and CatchTestBench)")
        ->check(CLI::Validator(
            [](std::string& v) -> std::string {
                // The name is used to find the scene's file, so separators and dots are refused.
                // The cast matters because isalnum is undefined for negative char values.
                const bool plain = !v.empty() && std::all_of(v.begin(), v.end(), [](char c) {
                    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
                });
                return plain ? std::string() : "expects a scene name (letters, digits, _)";
            },
            "NAME"));
    std::string deviceId;
    cli.add_option("--device-id", deviceId,
                   "Device id to log in to the game server with (default: the one made once in "
                   "the data folder); 1 to 64 of A-Z a-z 0-9 . _ -")
        ->check([](const std::string& v) {
            return platform::DeviceLibrary::IsValidDeviceId(v)
                       ? std::string()
                       : std::string("expected 1 to 64 of A-Z a-z 0-9 . _ -");
        });
    // On a bad option, and also for --help, this macro prints its message and returns from main,
    // so nothing below has run by then.
    CLI11_PARSE(cli, argc, argv);
    // The console carries the program's own messages; the game's log goes to its file.
    engine::Debug::SetConsoleEnabled(verbose);
    autoplay = autoplayOption->count() > 0;
    if (autoplayMode.empty()) autoplayMode = "quickplay";
    // Dereferenced without a test because the default "0" parses and the validator has refused any
    // text that does not.
    const int64_t frames = *ParseFrames(framesText);
    if (headless && !screenshot.empty()) {
        std::cerr << "--screenshot needs a window and cannot be used with --headless\n";
        return 2;
    }

    std::error_code ec;
    // The error_code form reports failure instead of throwing, and a folder that already exists is
    // not an error.
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        std::cerr << "cannot create data folder " << dataDir << ": " << ec.message() << "\n";
        return 2;
    }
    std::string why;
    // Taken before the log is opened, which by default lies in this same folder, so a run that is
    // refused here does not touch the log.
    if (!engine::DataFolderLock::Acquire(dataDir, &why)) {
        std::cerr << "cannot use the data folder " << dataDir << ": " << why << "\n";
        return 6;
    }
    if (logFile.empty()) logFile = (std::filesystem::path(dataDir) / "cricket.log").string();
    if (!engine::Debug::SetLogFile(logFile)) return 2;  // the reason is on the console
    std::cout << "Log: " << logFile << std::endl;
    engine::Paths::resources = resources;
    engine::Paths::dataDir = dataDir;

    // Installed before the engine is set up, so an interrupt during setup is remembered and acted
    // on in the first pass of the main loop.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    cricket::app::Options opts;
    opts.headless = headless;
    opts.timeStep = timeStep;
    // A seeded run plays frame by frame the same in a window as headless.
    opts.fixedStep = seed.has_value();
    opts.screenshot = screenshot;
    const bool peerInRealTime =
        autoplay && (autoplayMode == "multiplayer" || autoplayMode == "friends");
    // An explicit pace always wins. Without one, "friends" gets 1.0 and "quickplay" gets 0.0,
    // which stands for no limit; --pace 4 gives 4.0 in both.
    opts.pace = pace > 0.0 ? pace : (peerInRealTime ? 1.0 : 0.0);
    if (!cricket::app::Setup(opts)) return 3;
    cricket::PluginManager::Ads::AdvertsRunner::Configure(adverts);
    if (!server.empty()) {
        auto [host, port] = *ParseServer(server);
        cricket::AppGlobals::SetServerOverride(host, port);
    }
    if (!deviceId.empty()) platform::DeviceLibrary::Instance().SetDeviceIdOverride(deviceId);
    // Seeding comes after Setup and before autoplay and the first scene start, so whatever they
    // draw follows from the seed.
    if (seed) engine::Random::InitState(*seed);

    if (autoplay) {
        cricket::app::AutoPlayOptions ap;
        ap.mode = autoplayMode;
        ap.overs = overs;
        ap.seed = seed;
        ap.friendId = friendId;
        ap.timingSpread = timingSpread;
        // Left at the option struct's own default when no level is given, as the lookup gives a
        // negative number for an unknown name.
        if (!difficulty.empty())
            ap.difficulty = cricket::app::AutoPlayDifficultyFromName(difficulty);
        cricket::app::AutoPlay::Start(ap);
    }

    if (!engine::SceneManager::SceneExists(firstScene)) {
        std::cerr << "missing scene file " << engine::SceneManager::ScenePath(firstScene) << "\n";
        return 4;
    }
    engine::Debug::Log("Starting at scene " + firstScene + (headless ? " (headless)" : ""));
    auto& eng = engine::Engine::Instance();
    // Counts every engine step, including the start-up step below. With --frames 10 and a scene
    // other than Splash, one step is spent there and the loop runs nine.
    int64_t n = 0;
    if (firstScene != "Splash") {
        // A scene started by itself skips the start-up: the application controllers start
        // first, on the built-in resources, as the splash screen starts them without a network.
        cricket::GameManager::Instance();
        eng.Step();
        ++n;
    }
    if (!engine::SceneManager::LoadSceneNow(firstScene)) return 4;

    // A frame count of 0 makes the second condition always true, so only a quit request ends the
    // loop.
    while (!engine::Application::quitRequested() && (frames <= 0 || n < frames)) {
        // The step below still runs after a signal, so the frame is completed and the quit is seen
        // at the next test of the loop.
        if (g_signalled) engine::Application::Quit();
        eng.Step();
        ++n;
    }
    int rc = 0;
    // A failure takes precedence over an unfinished run, and only a finished one prints its
    // result. The texts are read before Stop ends the run.
    if (autoplay) {
        if (!cricket::app::AutoPlay::Failure().empty()) {
            std::cerr << "autoplay failed: " << cricket::app::AutoPlay::Failure() << "\n";
            rc = 7;
        } else if (!cricket::app::AutoPlay::Finished()) {
            std::cerr << "autoplay did not finish"
                      << (g_signalled ? " (interrupted)" : " within the frame limit") << "\n";
            rc = 7;
        } else {
            std::cout << cricket::app::AutoPlay::ResultLine() << "\n";
        }
        cricket::app::AutoPlay::Stop();
    }
    // Written before Shutdown, while the engine and its window are still there. A failed write
    // replaces the autoplay's exit code, so 5 can hide a 7.
    if (!screenshot.empty() && !cricket::app::WriteScreenshot(screenshot)) rc = 5;
    engine::Application::NotifyQuit();
    cricket::app::Shutdown();
    engine::Debug::Log("Quit after " + std::to_string(n) + " frames");
    return rc;
}
