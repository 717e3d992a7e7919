/*
 * Keeps owners in the order they first took the scale and writes the resulting value to
 * engine::Time after each change.
 */
#include "game/core/TimeScaleStack.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace cricket {

std::vector<TimeScaleStack::Entry>& TimeScaleStack::Entries() {
    static std::vector<Entry> entries;
    return entries;
}

float& TimeScaleStack::Base() {
    static float base = 1.0f;
    return base;
}

void TimeScaleStack::Push(TimeScaleOwner owner, float scale) {
    auto& e = Entries();
    // Captured only by the first owner: with the scale at 0.5, Push(Pause, 0) then Pop(Pause)
    // returns to 0.5.
    if (e.empty()) Base() = engine::Time::timeScale;
    auto it =
        std::find_if(e.begin(), e.end(), [owner](const Entry& x) { return x.owner == owner; });
    // A retake keeps the owner's place, so with Pause below SlowMotion a new Pause value shows
    // only once SlowMotion is popped.
    if (it != e.end())
        it->scale = scale;
    else
        e.push_back({owner, scale});
    Apply();
}

void TimeScaleStack::Pop(TimeScaleOwner owner) {
    auto& e = Entries();
    auto it =
        std::find_if(e.begin(), e.end(), [owner](const Entry& x) { return x.owner == owner; });
    if (it == e.end()) return;
    // Owners may leave in any order; removing one below the top leaves the scale unchanged.
    e.erase(it);
    Apply();
}

bool TimeScaleStack::Holds(TimeScaleOwner owner) {
    const auto& e = Entries();
    return std::any_of(e.begin(), e.end(), [owner](const Entry& x) { return x.owner == owner; });
}

bool TimeScaleStack::Empty() { return Entries().empty(); }

void TimeScaleStack::Clear(float scale) {
    Entries().clear();
    Base() = scale;
    engine::Time::timeScale = scale;
}

void TimeScaleStack::Apply() {
    const auto& e = Entries();
    engine::Time::timeScale = e.empty() ? Base() : e.back().scale;
}

}  // namespace cricket
