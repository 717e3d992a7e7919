/*
 * Collects callables from several threads under one mutex and runs them, in posting order, on the
 * thread that calls Drain.
 */
#include "engine/runtime/MainThreadQueue.h"

#include "engine/log/Debug.h"
#include "engine/log/Guarded.h"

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
        // Tasks run after the lock is released, so one may call Post without deadlocking on the
        // mutex.
        work.swap(Q());
    }
    for (auto& fn : work) {
        GuardedCall("Main-thread task", fn);
    }
    return static_cast<int>(work.size());
}

int MainThreadQueue::Pending() {
    std::lock_guard lock(M());
    return static_cast<int>(Q().size());
}

}  // namespace engine
