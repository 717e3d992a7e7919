/*
 * Advances the game frame by frame: each Step reads the clock, publishes the Time values, and then
 * drives the World, the routine scheduler and the installed hooks in a fixed order. Scaled time
 * also feeds an accumulator that is paid out in whole fixed steps before the ordinary update. Run
 * repeats Step until a quit request or the frame limit, then sends the quit notice.
 */
#include "engine/runtime/Engine.h"

#include <algorithm>

#include "engine/routine/Routine.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/MainThreadQueue.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace engine {

Engine& Engine::Instance() {
    // Allocated once and never deleted, so hooks and the clock are not torn down during static
    // destruction at exit.
    static Engine* e = new Engine();
    return *e;
}

Engine::Engine() : clock_(std::make_unique<VirtualClock>()) {}

void Engine::SetClock(std::unique_ptr<Clock> clock) { clock_ = std::move(clock); }

int Engine::AddHook(FramePhase phase, Hook hook, int order) {
    int id = nextHook_++;
    hooks_.push_back({id, phase, order, std::move(hook)});
    // The sort is stable, so hooks with equal phase and order run in the order they were added.
    std::stable_sort(hooks_.begin(), hooks_.end(), [](const HookEntry& a, const HookEntry& b) {
        return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
    });
    return id;
}

void Engine::RemoveHook(int id) {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [&](auto& h) { return h.id == id; }),
                 hooks_.end());
}

bool Engine::HasHook(int id) const {
    return std::any_of(hooks_.begin(), hooks_.end(),
                       [&](const HookEntry& h) { return h.id == id; });
}

void Engine::RunHooks(FramePhase phase) {
    // Hooks may add or remove hooks while running: walk a snapshot.
    std::vector<Hook> run;
    // Because of the copy, a hook removed during this pass still runs, and one added waits for the
    // phase's next pass.
    for (auto& h : hooks_)
        if (h.phase == phase) run.push_back(h.hook);
    for (auto& h : run) h();
}

void Engine::Step() {
    auto& world = World::Instance();
    auto& routines = RoutineScheduler::Instance();

    double real = clock_->Advance();
    Time::unscaledDeltaTime = static_cast<float>(real);
    // The cap applies before the scale: with a maximum of 0.1 and a scale of 2, a 0.5 s frame
    // gives 0.2. The unscaled values keep the full 0.5.
    float scaled =
        static_cast<float>(std::min<double>(real, Time::maximumDeltaTime)) * Time::timeScale;
    Time::deltaTime = scaled;
    // Tests frameCount before it is incremented, so the first frame seeds the average instead of
    // blending with an old value.
    Time::smoothDeltaTime = Time::frameCount == 0
                                ? scaled
                                : Time::smoothDeltaTime + (scaled - Time::smoothDeltaTime) * 0.2f;
    Time::frameCount += 1;
    time_ += scaled;
    unscaledTime_ += real;
    Time::time = static_cast<float>(time_);
    Time::preciseTime = time_;
    Time::unscaledTime = static_cast<float>(unscaledTime_);
    Time::preciseRealtime = clock_->Now();
    Time::realtimeSinceStartup = static_cast<float>(Time::preciseRealtime);

    MainThreadQueue::Drain();
    SceneManager::ProcessPending();
    RunHooks(FramePhase::Input);
    world.RunStarts();

    // Fixed steps over scaled time.
    fixedAccumulator_ += scaled;
    int steps = 0;
    const float frameTime = Time::time;
    // The small tolerance keeps rounding from delaying a step that is due. With 0.05 s waiting and
    // steps of 0.02, two steps run and 0.01 carries over.
    while (fixedAccumulator_ + 1e-7 >= Time::fixedDeltaTime && Time::fixedDeltaTime > 0.0f) {
        if (steps >= maxFixedStepsPerFrame) {
            fixedAccumulator_ = 0.0;  // drop the backlog rather than spiral
            break;
        }
        fixedAccumulator_ -= Time::fixedDeltaTime;
        ++steps;
        // Callbacks inside the step read fixed time through the ordinary Time fields; the frame's
        // values are put back before RunStarts and the next pass.
        Time::inFixedTimeStep = true;
        fixedTime_ += Time::fixedDeltaTime;
        Time::fixedTime = static_cast<float>(fixedTime_);
        Time::deltaTime = Time::fixedDeltaTime;
        Time::time = Time::fixedTime;
        Time::preciseTime = fixedTime_;
        routines.BeginFixedStep();
        world.RunFixedUpdate();
        RunHooks(FramePhase::AfterFixedStep);
        routines.Resume(RoutinePhase::FixedUpdate);
        Time::inFixedTimeStep = false;
        Time::deltaTime = scaled;
        Time::time = frameTime;
        Time::preciseTime = time_;
        world.RunStarts();
    }

    world.RunUpdate();
    routines.Resume(RoutinePhase::Update);
    world.RunInvokes();
    RunHooks(FramePhase::Animators);
    world.RunLateUpdate();
    RunHooks(FramePhase::AfterLateUpdate);
    routines.Resume(RoutinePhase::EndOfFrame);
    world.FlushDestroys();
    RunHooks(FramePhase::Commit);
    RunHooks(FramePhase::Render);
}

int Engine::Run(int64_t maxFrames) {
    int64_t frames = 0;
    // Quit is only looked at between frames, so a frame that requests it still runs to its end.
    while (!Application::quitRequested() && (maxFrames <= 0 || frames < maxFrames)) {
        Step();
        ++frames;
    }
    Application::NotifyQuit();
    return 0;
}

void Engine::Reset() {
    World::Instance().Reset();
    SceneManager::Reset();
    RoutineScheduler::Instance().Clear();
    Application::Reset();
    hooks_.clear();
    fixedAccumulator_ = 0.0;
    time_ = fixedTime_ = unscaledTime_ = 0.0;
    Time::Reset();
    clock_ = std::make_unique<VirtualClock>();
}

}  // namespace engine
