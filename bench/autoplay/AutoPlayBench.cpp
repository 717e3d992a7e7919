// A whole headless autoplay match, from the splash screen to the menu after the result: its wall
// time, the mean and worst wall time of one frame while the match is on the field, and the
// process's peak resident memory. The argument is the overs a side (2 by default; run with
// --benchmark_filter=/20 for a 20-over match, /50 for a 50-over one); the match is seeded.
//
// BM_WindowMatchFrames: the same autoplay match in a 1280 x 720 window on a private X server
// (software OpenGL), on the wall clock as the game runs there: the mean, 95th percentile and worst
// frame of its first 900 frames on the field.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Modules.h"
#include "app/autoplay/AutoPlay.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Graphics.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/base/EventManager.h"
#include "game/core/Globals.h"
#include "game/core/SingleTon.h"
#include "tests/engine/render/Xvfb.h"

namespace {

// Runs the whole application through automatically played matches and reports frame times, once
// headless and once in a window. Each run clears shared state, points the engine at an empty data
// directory, sets up the application, starts autoplay and loads the first scene, then steps the
// engine until the match or a limit ends the loop. Frame statistics are gathered only while the
// Game scene is active, so menus and loading count towards the total time but not the frame
// figures. Teardown goes in the opposite direction, and setup and teardown are both kept outside
// the timed part.
void Reset() {
    engine::Engine::Instance().Reset();
    cricket::SingleTonStatics::ResetAll();
    cricket::Globals::ResetInstance();
    cricket::EventManager::Instance().Release();
}

void BM_AutoplayMatch(benchmark::State& state) {
    const int overs = static_cast<int>(state.range(0));
    engine::Debug::SetConsoleEnabled(false);
    namespace fs = std::filesystem;
    // The process id keeps two benchmark processes running at once from deleting each other's
    // data.
    const fs::path dir =
        fs::temp_directory_path() / ("cricket-bench-autoplay-" + std::to_string(::getpid()));
    for (auto _ : state) {
        state.PauseTiming();
        // With an error code these calls report failure through ec instead of throwing, and the
        // directory is emptied so that saved data from an earlier run can't change the match.
        std::error_code ec;
        fs::remove_all(dir, ec);
        fs::create_directories(dir, ec);
        // The paths are set before Setup so that the application starts up with this run's
        // directories.
        engine::Paths::dataDir = dir.string();
        engine::Paths::resources = CRICKET_SOURCE_DIR "/data";
        Reset();
        cricket::app::Options o;
        o.headless = true;
        cricket::app::Setup(o);
        // One match ball for ball, run after run: the engine's random numbers start from the
        // seed as the command line's --seed starts them, and the autoplay seeds its overs.
        engine::Random::InitState(5);
        cricket::app::AutoPlayOptions a;
        a.overs = overs;
        a.seed = 5;
        cricket::app::AutoPlay::Start(a);
        engine::SceneManager::LoadSceneNow("Splash");
        state.ResumeTiming();

        using Clock = std::chrono::steady_clock;
        double sum = 0.0, worst = 0.0;
        int64_t matchFrames = 0, frames = 0;
        auto& eng = engine::Engine::Instance();
        // The frame limit ends the loop if the application never asks to quit.
        while (!engine::Application::quitRequested() && frames < 5000000) {
            const auto t0 = Clock::now();
            eng.Step();
            // The clock is read right after Step, so the scene lookup and the sums below are not
            // part of the frame's time.
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            ++frames;
            const auto* scene = engine::SceneManager::GetActiveScene();
            // The scene is looked up after the step, so a step that ends with Game active is
            // counted even if it began in another scene, and the step that leaves Game is not.
            if (scene && scene->name() == "Game") {
                sum += ms;
                worst = std::max(worst, ms);
                ++matchFrames;
            }
        }

        // Reading results and tearing down are kept out of the reported match time.
        state.PauseTiming();
        if (!cricket::app::AutoPlay::Failure().empty())
            state.SkipWithError(cricket::app::AutoPlay::Failure().c_str());
        state.counters["frames"] = static_cast<double>(frames);
        state.counters["match_frames"] = static_cast<double>(matchFrames);
        // The check avoids a division by zero when the match was never reached; the mean is then
        // 0.
        state.counters["frame_mean_ms"] = matchFrames ? sum / static_cast<double>(matchFrames) : 0;
        state.counters["frame_worst_ms"] = worst;
        cricket::app::AutoPlay::Stop();
        cricket::app::Shutdown();
        // Preferences are closed before their directory is deleted below.
        engine::Prefs::Close();
        Reset();
        fs::remove_all(dir, ec);
        state.ResumeTiming();
    }
    // The peak belongs to the process and never falls, so when several match lengths run in one
    // process, a later one reports at least the peak of those before it. Linux gives the value in
    // kilobytes, hence the division by 1024.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
// One iteration is a complete match, so each length is played once instead of being repeated until
// the timing settles.
BENCHMARK(BM_AutoplayMatch)
    ->Arg(2)
    ->Arg(5)
    ->Arg(20)
    ->Arg(50)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

void BM_WindowMatchFrames(benchmark::State& state) {
    constexpr int64_t kMatchFrames = 900;
    engine::Debug::SetConsoleEnabled(false);
    std::string why;
    // Without a display the benchmark is reported as skipped together with the reason, and nothing
    // has been set up yet that would need undoing.
    if (!testing_support::Xvfb::Ensure(&why)) {
        state.SkipWithError(("no X server: " + why).c_str());
        return;
    }
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("cricket-bench-window-" + std::to_string(::getpid()));
    for (auto _ : state) {
        state.PauseTiming();
        std::error_code ec;
        fs::remove_all(dir, ec);
        fs::create_directories(dir, ec);
        engine::Paths::dataDir = dir.string();
        engine::Paths::resources = CRICKET_SOURCE_DIR "/data";
        Reset();
        cricket::app::Options o;
        o.headless = false;
        cricket::app::Setup(o);
        // Setup can end up headless although a window was asked for; frame times from such a run
        // would say nothing about drawing, so it is abandoned.
        if (engine::Graphics::headless()) {
            state.SkipWithError("no OpenGL window");
            cricket::app::Shutdown();
            break;
        }
        cricket::app::AutoPlayOptions a;
        a.overs = 1;
        cricket::app::AutoPlay::Start(a);
        engine::SceneManager::LoadSceneNow("Splash");
        state.ResumeTiming();

        using Clock = std::chrono::steady_clock;
        double sum = 0.0, worst = 0.0;
        int64_t matchFrames = 0;
        std::vector<double> times;
        // Reserving all 900 entries up front avoids reallocations while frames are being
        // collected.
        times.reserve(kMatchFrames);
        int64_t drawCalls = 0;
        // The pointer cast gives null when another kind of renderer is active, and the draw call
        // count then stays at 0.
        auto* gl = dynamic_cast<engine::GLRenderer*>(&engine::Graphics::renderer());
        auto& eng = engine::Engine::Instance();
        const auto start = Clock::now();
        // Three conditions end the loop: the application quits, enough match frames are collected,
        // or five minutes of wall time pass, which covers a match that never starts.
        while (!engine::Application::quitRequested() && matchFrames < kMatchFrames &&
               Clock::now() - start < std::chrono::minutes(5)) {
            const auto t0 = Clock::now();
            eng.Step();
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            const auto* scene = engine::SceneManager::GetActiveScene();
            if (scene && scene->name() == "Game") {
                sum += ms;
                worst = std::max(worst, ms);
                times.push_back(ms);
                drawCalls += gl ? gl->drawCalls() : 0;
                ++matchFrames;
            }
        }

        state.PauseTiming();
        if (!times.empty()) {
            // Nearest-rank percentile, rounded up and made zero-based: 900 samples give (85500 +
            // 99) / 100 - 1 = 854, the 855th smallest, and a single sample gives index 0.
            const size_t k = (times.size() * 95 + 99) / 100 - 1;
            // Only the element at k needs its sorted place, so a full sort is unnecessary. This
            // reorders the samples, which is harmless because the mean and worst come from
            // separate running values.
            std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(k),
                             times.end());
            state.counters["frame_p95_ms"] = times[k];
        }
        // Too few frames mark the run as failed, so that a partial sample isn't taken for a full
        // one.
        if (matchFrames < kMatchFrames)
            state.SkipWithError(("only " + std::to_string(matchFrames) + " match frames").c_str());
        state.counters["match_frames"] = static_cast<double>(matchFrames);
        state.counters["frame_mean_ms"] = matchFrames ? sum / static_cast<double>(matchFrames) : 0;
        state.counters["frame_worst_ms"] = worst;
        state.counters["draw_calls_mean"] =
            matchFrames ? static_cast<double>(drawCalls) / static_cast<double>(matchFrames) : 0;
        cricket::app::AutoPlay::Stop();
        cricket::app::Shutdown();
        engine::Prefs::Close();
        Reset();
        fs::remove_all(dir, ec);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WindowMatchFrames)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
