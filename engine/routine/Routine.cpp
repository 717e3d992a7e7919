/*
 * Runs coroutines that suspend on waits and are resumed by phase of the frame. Start takes over a
 * routine's frame and runs it to its first wait; each wait type records its condition through
 * SetWait, and Resume later checks that condition with Ready. The entry's current handle points to
 * the innermost nested routine, while root owns the outermost frame. A routine that is executing
 * is never destroyed by Stop or StopAll, only marked, and its frame goes once control is back in
 * the scheduler.
 */
#include "engine/routine/Routine.h"

#include <algorithm>
#include <string>

#include "engine/log/Debug.h"
#include "engine/time/Time.h"

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

// After this the coroutine goes to its final suspend as usual. A parent awaiting it therefore
// continues, since the error is logged and stored but not rethrown there.
void Routine::promise_type::unhandled_exception() {
    error = std::current_exception();
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Routine failed: ") + e.what());
    } catch (...) {
        Debug::LogError("Routine failed with an unknown error");
    }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    // The parent is checked first so that a nested routine's end does not mark the whole entry
    // done.
    if (p.parent) return p.parent;
    if (p.entry) p.entry->done = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) {
    // Symmetric transfer: the parent is fully suspended before the child runs, and the
    // child's end hands control straight back to it.
    auto& cp = child.promise();
    cp.parent = parent;
    // The child inherits the entry so that its own waits, and those of routines nested deeper,
    // update the same current handle.
    cp.entry = parent.promise().entry;
    if (cp.entry) cp.entry->current = child;
    return child;
}

namespace detail {
void SetWait(Routine::Handle h, Routine::Wait wait) {
    auto& p = h.promise();
    // Stamping the frame and step lets Ready demand a later one: a fixed wait begun at step 7 is
    // over at step 8.
    wait.frame = Time::frameCount;
    wait.fixedStep = RoutineScheduler::Instance().fixedStep();
    p.wait = std::move(wait);
    if (p.entry) p.entry->current = h;
}
}  // namespace detail

void NextFrame::await_suspend(Routine::Handle h) const {
    detail::SetWait(h, {WaitKind::NextFrame});
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    Routine::Wait w{WaitKind::Seconds};
    w.until = Time::PreciseTime() + seconds;
    detail::SetWait(h, std::move(w));
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    Routine::Wait w{WaitKind::Realtime};
    w.until = Time::PreciseRealtime() + seconds;
    detail::SetWait(h, std::move(w));
}

void WaitForFixedUpdate::await_suspend(Routine::Handle h) const {
    detail::SetWait(h, {WaitKind::FixedUpdate});
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
    detail::SetWait(h, {WaitKind::EndOfFrame});
}

void WaitUntil::await_suspend(Routine::Handle h) {
    Routine::Wait w{WaitKind::Until};
    w.pred = std::move(pred);
    detail::SetWait(h, std::move(w));
}

void WaitWhile::await_suspend(Routine::Handle h) {
    Routine::Wait w{WaitKind::Until};
    auto p = std::move(pred);
    // Inverting the predicate lets this share the Until kind. The lambda holds its own copy, so it
    // does not depend on the awaiter.
    w.pred = [p] { return !p(); };
    detail::SetWait(h, std::move(w));
}

void WaitForAsync::await_suspend(Routine::Handle h) {
    Routine::Wait w{WaitKind::Async};
    w.op = op;
    detail::SetWait(h, std::move(w));
}

RoutineScheduler& RoutineScheduler::Instance() {
    static RoutineScheduler s;
    return s;
}

Coroutine RoutineScheduler::Start(Routine routine, const void* owner) {
    if (!routine.valid() || routine.done()) return {};
    auto e = std::make_shared<RoutineEntry>();
    e->id = nextId_++;
    e->owner = owner;
    e->root = routine.release();
    e->current = e->root;
    // Must be set before the first resume, because SetWait and the final awaiter reach the entry
    // through the promise.
    e->root.promise().entry = e.get();
    entries_.push_back(e);
    e->running = true;
    e->root.resume();  // runs to its first wait, as a started routine does
    e->running = false;
    Coroutine c{e->id};
    if (e->done || e->stopped) Destroy(*e);
    return c;
}

void RoutineScheduler::Destroy(RoutineEntry& e) {
    if (e.root) {
        e.root.destroy();
        e.root = {};
        e.current = {};
    }
    e.done = true;
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const auto& p) { return p.get() == &e; });
    if (it != entries_.end()) entries_.erase(it);
}

void RoutineScheduler::Stop(Coroutine c) {
    for (auto& e : entries_) {
        if (e->id == c.id) {
            e->stopped = true;
            // Destroy erases from entries_, which invalidates this loop's iterator, hence the
            // immediate return.
            if (!e->running) Destroy(*e);
            return;
        }
    }
}

void RoutineScheduler::StopAll(const void* owner) {
    // Matches are copied first because Destroy changes entries_.
    std::vector<std::shared_ptr<RoutineEntry>> hit;
    for (auto& e : entries_)
        if (e->owner == owner) hit.push_back(e);
    for (auto& e : hit) {
        e->stopped = true;
        if (!e->running) Destroy(*e);
    }
}

bool RoutineScheduler::IsRunning(Coroutine c) const {
    for (auto& e : entries_)
        if (e->id == c.id) return !e->done && !e->stopped;
    return false;
}

int RoutineScheduler::Count() const { return static_cast<int>(entries_.size()); }

// Leaves out entries marked stopped but still executing, which Count includes.
int RoutineScheduler::CountFor(const void* owner) const {
    int n = 0;
    for (auto& e : entries_)
        if (e->owner == owner && !e->stopped) ++n;
    return n;
}

bool RoutineScheduler::Ready(const Routine::Wait& w, RoutinePhase phase) const {
    switch (w.kind) {
        case WaitKind::None:
            return phase == RoutinePhase::Update;
        case WaitKind::NextFrame:
            return phase == RoutinePhase::Update && Time::frameCount > w.frame;
        case WaitKind::Seconds:
            // The small tolerance absorbs rounding: a wait until 2.5 is over from 2.49999.
            return phase == RoutinePhase::Update && Time::frameCount > w.frame &&
                   Time::PreciseTime() >= w.until - 1e-5;
        case WaitKind::Realtime:
            return phase == RoutinePhase::Update && Time::frameCount > w.frame &&
                   Time::PreciseRealtime() >= w.until - 1e-5;
        case WaitKind::FixedUpdate:
            return phase == RoutinePhase::FixedUpdate && fixedStep_ > w.fixedStep;
        case WaitKind::EndOfFrame:
            return phase == RoutinePhase::EndOfFrame;
        case WaitKind::Until:
            return phase == RoutinePhase::Update && Time::frameCount > w.frame && w.pred &&
                   w.pred();
        case WaitKind::Async:
            return phase == RoutinePhase::Update && (!w.op || w.op->isDone());
    }
    return false;
}

void RoutineScheduler::Resume(RoutinePhase phase) {
    // Routines started while resuming wait for their own first wait to be over.
    auto snapshot = entries_;
    for (auto& e : snapshot) {
        if (e->done || e->stopped || !e->current) continue;
        if (!Ready(e->current.promise().wait, phase)) continue;
        auto h = e->current;
        // Cleared before resuming, because the routine may record its next wait during the call,
        // and h may be a nested frame that no longer exists afterwards.
        h.promise().wait = {};
        e->running = true;
        h.resume();
        e->running = false;
        if (e->done || e->stopped) Destroy(*e);
    }
}

// nextId_ is left alone, so a Coroutine kept from before cannot match a routine started later.
void RoutineScheduler::Clear() {
    auto all = entries_;
    for (auto& e : all) Destroy(*e);
    entries_.clear();
    fixedStep_ = 0;
}

}  // namespace engine
