#pragma once
// Routines: C++20 coroutines resumed by the engine loop at fixed points of the frame.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool isDone() const = 0;
    virtual float progress() const { return isDone() ? 1.0f : 0.0f; }
};

enum class WaitKind { None, NextFrame, Seconds, Realtime, FixedUpdate, EndOfFrame, Until, Async };

enum class RoutinePhase { Update, FixedUpdate, EndOfFrame };

struct RoutineEntry;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Wait {
        Wait() = default;
        Wait(WaitKind k) : kind(k) {}
        WaitKind kind = WaitKind::None;
        double until = 0.0;
        int64_t frame = 0;
        int64_t fixedStep = 0;
        std::function<bool()> pred;
        std::shared_ptr<AsyncOperation> op;
    };

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        Wait wait;
        RoutineEntry* entry = nullptr;
        std::coroutine_handle<> parent;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(h_); }
    bool done() const { return !h_ || h_.done(); }
    Handle release() {
        Handle h = h_;
        h_ = {};
        return h;
    }

    // Awaiting a routine runs it nested: the caller continues when it ends.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() && { return Awaiter{h_}; }

private:
    Handle h_;
};

// Identifies a started routine.
struct Coroutine {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

namespace detail {
void SetWait(Routine::Handle h, Routine::Wait wait);
}

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Scaled seconds; stands still at time scale 0.
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

namespace detail {
// GCC 12 destroys a closure built inside a co_await operand twice: a second, unconstructed
// copy of its captures is kept in the routine's frame and destroyed with it, whether the
// routine ends or is stopped. A predicate that owns anything (a shared_ptr, a string) is
// therefore named before the co_await and passed as an lvalue; closures that own nothing
// may be written in place.
template <class F>
concept WaitPredicate = std::is_invocable_r_v < bool,
        std::remove_reference_t<F>
& > &&(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>);
}  // namespace detail

// Resumes in the first frame after the wait in which the predicate holds.
struct WaitUntil {
    std::function<bool()> pred;
    template <class F>
    requires detail::WaitPredicate<F>
    explicit WaitUntil(F&& p) : pred(std::forward<F>(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> pred;
    template <class F>
    requires detail::WaitPredicate<F>
    explicit WaitWhile(F&& p) : pred(std::forward<F>(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Waits for an async operation (scene load, HTTP request) to be done.
struct WaitForAsync {
    std::shared_ptr<AsyncOperation> op;
    explicit WaitForAsync(std::shared_ptr<AsyncOperation> o) : op(std::move(o)) {}
    bool await_ready() const noexcept { return !op || op->isDone(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Runs every started routine. Owners are opaque keys (the hosting component).
class RoutineScheduler {
public:
    static RoutineScheduler& Instance();

    Coroutine Start(Routine routine, const void* owner);
    void Stop(Coroutine c);
    void StopAll(const void* owner);
    bool IsRunning(Coroutine c) const;
    int Count() const;
    int CountFor(const void* owner) const;

    // Resumes every routine whose wait is over at this point of the frame.
    void Resume(RoutinePhase phase);
    // Counts fixed steps for WaitForFixedUpdate.
    void BeginFixedStep() { ++fixedStep_; }
    int64_t fixedStep() const { return fixedStep_; }

    void Clear();

private:
    bool Ready(const Routine::Wait& w, RoutinePhase phase) const;
    void Destroy(RoutineEntry& e);

    std::vector<std::shared_ptr<RoutineEntry>> entries_;
    uint64_t nextId_ = 1;
    int64_t fixedStep_ = 0;
};

struct RoutineEntry {
    uint64_t id = 0;
    const void* owner = nullptr;
    Routine::Handle root;
    Routine::Handle current;
    bool done = false;
    bool stopped = false;
    bool running = false;
};

}  // namespace engine
