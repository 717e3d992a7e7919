#include "engine/runtime/MainThreadQueue.h"

#include "engine/log/Debug.h"

namespace engine {
namespace {
std::mutex& M() {
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& Q() {
    static std::vector<std::function<void()>> q;
    return q;
}
}  // namespace

void MainThreadQueue::Post(std::function<void()> fn) {
    std::lock_guard lock(M());
    Q().push_back(std::move(fn));
}

int MainThreadQueue::Drain() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(M());
        work.swap(Q());
    }
    for (auto& fn : work) {
        try {
            fn();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Main-thread task failed: ") + e.what());
        }
    }
    return static_cast<int>(work.size());
}

int MainThreadQueue::Pending() {
    std::lock_guard lock(M());
    return static_cast<int>(Q().size());
}

}  // namespace engine
