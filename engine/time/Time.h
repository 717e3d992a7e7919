#pragma once
#include <cstdint>

namespace engine {

// Frame clock read by game code. The engine loop advances it; tests drive it through the loop.
class Time {
public:
    static float deltaTime;  // scaled; reads fixedDeltaTime inside FixedUpdate
    static float unscaledDeltaTime;
    // deltaTime smoothed over recent frames (each frame moves it a fifth of the way to the
    // new deltaTime), for movement that should not jitter with uneven frames.
    static float smoothDeltaTime;
    static float fixedDeltaTime;  // default 0.02
    static float timeScale;       // 0 freezes scaled time, fixed steps and scaled waits
    static float time;            // scaled seconds since start (fixed time inside FixedUpdate)
    static float unscaledTime;
    static float fixedTime;
    static float realtimeSinceStartup;
    static float maximumDeltaTime;  // caps the scaled time one frame may feed the fixed steps
    static int64_t frameCount;
    static bool inFixedTimeStep;
    // `time` and `realtimeSinceStartup` as the loop keeps them, in double: waits and delayed
    // calls compare these, so a wait ends on the same frame however long the run has gone on
    // (a float of hundreds of seconds is off by tens of microseconds).
    static double preciseTime;
    static double preciseRealtime;
    // The precise clocks, or the float ones when code has set those itself since.
    static double PreciseTime() {
        return static_cast<float>(preciseTime) == time ? preciseTime : time;
    }
    static double PreciseRealtime() {
        return static_cast<float>(preciseRealtime) == realtimeSinceStartup ? preciseRealtime
                                                                           : realtimeSinceStartup;
    }

    static void Reset();
};

// Source of real time for a frame: the virtual clock steps by a fixed amount, the wall clock
// reads the monotonic clock.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds elapsed since the previous call (first call: the step or 0).
    virtual double Advance() = 0;
    virtual double Now() const = 0;
};

class VirtualClock : public Clock {
public:
    explicit VirtualClock(double step = 1.0 / 60.0) : step_(step) {}
    double Advance() override {
        now_ += step_;
        return step_;
    }
    double Now() const override { return now_; }
    void SetStep(double step) { step_ = step; }
    double step() const { return step_; }

private:
    double step_;
    double now_ = 0.0;
};

class WallClock : public Clock {
public:
    WallClock();
    double Advance() override;
    double Now() const override;

private:
    double start_;
    double last_;
};

}  // namespace engine
