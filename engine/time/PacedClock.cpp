#include "engine/time/PacedClock.h"

#include <chrono>
#include <thread>

namespace engine {

namespace {
double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

PacedClock::PacedClock(double step, double speed)
    : step_(step), speed_(speed > 0.0 ? speed : 1.0), start_(Seconds()) {}

double PacedClock::Advance() {
    now_ += step_;
    // Behind the wall clock: no wait (the game runs slower than real time, never skips).
    const double ahead = now_ - (Seconds() - start_) * speed_;
    if (ahead > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(ahead / speed_));
    // Far behind (a long frame): go on from here rather than hurry to catch up.
    if (ahead < -step_) start_ = Seconds() - now_ / speed_;
    return step_;
}

}  // namespace engine
