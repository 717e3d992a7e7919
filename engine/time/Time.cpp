/*
 * Holds the storage for the shared frame-time values with their defaults, and the wall clock,
 * which measures real elapsed time on the monotonic clock.
 */
#include "engine/time/Time.h"

#include <chrono>

namespace engine {

float Time::deltaTime = 0.0f;
float Time::unscaledDeltaTime = 0.0f;
float Time::smoothDeltaTime = 0.0f;
float Time::fixedDeltaTime = 0.02f;
float Time::timeScale = 1.0f;
float Time::time = 0.0f;
float Time::unscaledTime = 0.0f;
float Time::fixedTime = 0.0f;
float Time::realtimeSinceStartup = 0.0f;
float Time::maximumDeltaTime = 1.0f / 3.0f;
int64_t Time::frameCount = 0;
bool Time::inFixedTimeStep = false;
double Time::preciseTime = 0.0;
double Time::preciseRealtime = 0.0;

// Repeats the initial values above, so a default changed there has to change here as well.
void Time::Reset() {
    deltaTime = unscaledDeltaTime = smoothDeltaTime = 0.0f;
    fixedDeltaTime = 0.02f;
    timeScale = 1.0f;
    time = unscaledTime = fixedTime = realtimeSinceStartup = 0.0f;
    maximumDeltaTime = 1.0f / 3.0f;
    frameCount = 0;
    inFixedTimeStep = false;
    preciseTime = preciseRealtime = 0.0;
}

namespace {
double MonoSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

// last_ copies start_, which relies on start_ being declared first; the first Advance then returns
// the time since construction.
WallClock::WallClock() : start_(MonoSeconds()), last_(start_) {}

double WallClock::Advance() {
    double now = MonoSeconds();
    double d = now - last_;
    last_ = now;
    return d;
}

double WallClock::Now() const { return MonoSeconds() - start_; }

}  // namespace engine
