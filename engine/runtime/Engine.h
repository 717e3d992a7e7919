#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/time/Time.h"

namespace engine {

// Points of the frame where modules (input, physics, animators, prefs, renderer) run.
enum class FramePhase {
    Input,           // collect input events
    AfterFixedStep,  // contacts and triggers of the step just run
    Animators,       // after routines and invokes
    AfterLateUpdate,
    Commit,  // after deferred destroys (prefs commit)
    Render,
};

// The main loop: one Step() is one frame in the engine's fixed order.
class Engine {
public:
    static Engine& Instance();

    // Headless runs use the virtual clock; windowed runs the wall clock.
    void SetClock(std::unique_ptr<Clock> clock);
    Clock& clock() { return *clock_; }
    int maxFixedStepsPerFrame = 8;

    using Hook = std::function<void()>;
    int AddHook(FramePhase phase, Hook hook, int order = 0);
    void RemoveHook(int id);
    // True while the hook is installed (Reset removes every hook).
    bool HasHook(int id) const;

    void Step();
    // Drops the part step waiting in the fixed-step accumulator: the next fixed step comes a
    // whole step of scaled time from now, so a simulation started here (a ball let go) steps
    // on the same frames after it however far the frame clock had run before.
    void RestartFixedSteps() { fixedAccumulator_ = 0.0; }
    // Runs until Application::Quit or maxFrames (0 = no limit) frames.
    int Run(int64_t maxFrames);

    // Clears scenes, objects, routines, hooks and time (tests).
    void Reset();

private:
    Engine();
    void RunHooks(FramePhase phase);

    struct HookEntry {
        int id;
        FramePhase phase;
        int order;
        Hook hook;
    };
    std::unique_ptr<Clock> clock_;
    std::vector<HookEntry> hooks_;
    int nextHook_ = 1;
    double fixedAccumulator_ = 0.0;
    double time_ = 0.0;  // scaled time kept in double so long runs do not drift
    double fixedTime_ = 0.0;
    double unscaledTime_ = 0.0;
};

}  // namespace engine
