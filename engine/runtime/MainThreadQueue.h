#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Hands work from other threads to the main thread; drained at the start of each frame.
class MainThreadQueue {
public:
    static void Post(std::function<void()> fn);
    // Runs everything posted so far (work posted while draining runs next frame).
    static int Drain();
    static int Pending();
};

}  // namespace engine
