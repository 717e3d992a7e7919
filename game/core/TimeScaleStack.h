#pragma once
// One owner stack over the global time scale. Each owner (pause, toss, tutorial hints, slow
// motion, the catch game, quitting) takes the scale with Push and gives it back with Pop; the
// scale is always that of the newest owner still holding it, or the value from before the
// first owner took it, so a resume restores what was there before and never a fixed 1.
#include <vector>

namespace cricket {

enum class TimeScaleOwner : int { Pause, Toss, Tutorial, SlowMotion, CatchGame, Quit, WaitForPeer };

class TimeScaleStack {
public:
    // Takes (or retakes, with a new value) the scale for `owner`.
    static void Push(TimeScaleOwner owner, float scale);
    // Gives the scale back; nothing when `owner` does not hold it.
    static void Pop(TimeScaleOwner owner);
    static bool Holds(TimeScaleOwner owner);
    static bool Empty();
    // Drops every owner and sets `scale` (a match end or a scene change).
    static void Clear(float scale = 1.0f);

private:
    struct Entry {
        TimeScaleOwner owner;
        float scale;
    };
    static void Apply();
    static std::vector<Entry>& Entries();
    static float& Base();
};

}  // namespace cricket
