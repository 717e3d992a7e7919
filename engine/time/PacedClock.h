#pragma once
#include "engine/time/Time.h"

namespace engine {

// Steps by a fixed amount like the virtual clock, and waits for the wall clock when the frames
// run ahead of it: a window shows the game in real time (slower when frames take longer than
// the step) and the game plays the same frame by frame as on the virtual clock. `speed` game
// seconds pass for each wall-clock second (1: real time).
class PacedClock : public Clock {
public:
    explicit PacedClock(double step, double speed = 1.0);
    double Advance() override;
    double Now() const override { return now_; }

private:
    double step_;
    double speed_;
    double now_ = 0.0;
    double start_;
};

}  // namespace engine
