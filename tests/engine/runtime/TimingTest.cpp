/*
 * Checks on which frame delayed calls, coroutine waits and fixed steps take place. The fixture
 * starts on a virtual clock of 0.1 s per step, so a stretch of time becomes a number of frames
 * that can be counted exactly. Routines and closures write through pointers or references into
 * locals of the test, which reads them between frames. Ending a routine is checked for what it
 * releases as well as for what it stops. The last two tests use no fixture: one calls a guarded
 * function directly, the other measures a paced clock against real time.
 */
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <thread>
#include <type_traits>

#include "Fixture.h"
#include "engine/log/Guarded.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/MainThreadQueue.h"
#include "engine/time/PacedClock.h"
#include "engine/time/Time.h"

using engine::GameObject;
using engine::Time;

namespace {

// Has no behaviour of its own; it serves as the owner of delayed calls and coroutines.
class Host : public engine::Component {};

class TimingTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The frame numbers expected below follow from this step: a delay of 0.35 s, for example,
        // is reached at 0.4 s, on frame 4.
        engine::Engine::Instance().SetClock(std::make_unique<engine::VirtualClock>(0.1));
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    // Belongs to the engine, not to the fixture. Once a test destroys its object, the pointer must
    // not be used again.
    Host* host = nullptr;
};

struct InvokeCase {
    const char* name;
    float timeScale;
    float delay;
    int framesToFire;  // -1: never within 50 frames
};

void PrintTo(const InvokeCase& c, std::ostream* os) { *os << c.name; }

class InvokeTiming : public TimingTest, public ::testing::WithParamInterface<InvokeCase> {};

TEST_P(InvokeTiming, FiresOnScaledTime) {
    const auto& c = GetParam();
    Time::timeScale = c.timeScale;
    int fired = -1;
    int frame = 0;
    host->Invoke("Go", c.delay, [&] { fired = frame; });
    // The closure reads frame when it runs, so fired holds the number of the step in progress. At
    // half speed a step adds 0.05 s of scaled time, and 0.35 s is reached on frame 7. At scale
    // zero the time never moves, so a delay of 0.1 s runs into the limit of 50, while a delay of
    // zero is already due on frame 1.
    for (frame = 1; frame <= 50 && fired < 0; ++frame) engine::Engine::Instance().Step();
    EXPECT_EQ(fired, c.framesToFire);
}

INSTANTIATE_TEST_SUITE_P(Cases, InvokeTiming,
                         ::testing::Values(InvokeCase{"zero_delay_next_frame", 1, 0, 1},
                                           InvokeCase{"negative_delay_next_frame", 1, -3, 1},
                                           InvokeCase{"after_delay", 1, 0.35f, 4},
                                           InvokeCase{"half_speed", 0.5f, 0.35f, 7},
                                           InvokeCase{"zero_delay_at_scale_zero", 0, 0, 1},
                                           InvokeCase{"frozen_at_scale_zero", 0, 0.1f, -1}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(TimingTest, TwoPendingInvokesOfOneNameAndCancel) {
    std::vector<int> order;
    // Asked for first but due last: the calls run by due time, not by the order of the requests.
    // Sharing a name does not replace the earlier request either.
    host->Invoke("Close", 0.2f, [&] { order.push_back(1); });
    host->Invoke("Close", 0.1f, [&] { order.push_back(2); });
    host->Invoke("Other", 0.1f, [&] { order.push_back(3); });
    EXPECT_TRUE(host->IsInvoking("Close"));
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{2, 3}));
    EXPECT_TRUE(host->IsInvoking("Close")) << "the later one of the two is still pending";
    // Cancels the call due at 0.2 s, so the 1 never reaches the list in the frames that follow.
    host->CancelInvoke("Close");
    EXPECT_FALSE(host->IsInvoking("Close"));
    Frames(5);
    EXPECT_EQ(order, (std::vector<int>{2, 3}));
}

TEST_F(TimingTest, InvokeRepeatingUntilCancelled) {
    int n = 0;
    host->InvokeRepeating("Tick", 0.1f, 0.2f, [&] { ++n; });
    Frames(7);  // t = 0.7: fires at 0.1, 0.3, 0.5, 0.7
    EXPECT_EQ(n, 4);
    // Without a name, the call cancels whatever this component still has pending.
    host->CancelInvoke();
    Frames(5);
    EXPECT_EQ(n, 4);
}

TEST_F(TimingTest, InvokeOfDestroyedComponentNeverRuns) {
    bool ran = false;
    host->Invoke("Go", 0.1f, [&] { ran = true; });
    // The call would have been due on the first frame. Destroying its owner before that frame
    // drops it.
    engine::DestroyImmediate(host->gameObject());
    Frames(5);
    EXPECT_FALSE(ran);
}

// Each routine records the frame at which every wait ended.
engine::Routine Waits(std::vector<int64_t>* log, bool* flag) {
    co_await engine::NextFrame{};
    log->push_back(Time::frameCount);
    co_await engine::WaitForSeconds(0.25f);
    log->push_back(Time::frameCount);
    co_await engine::WaitForSecondsRealtime(0.2f);
    log->push_back(Time::frameCount);
    // This closure holds nothing but a raw pointer, so it may be written inside the co_await. One
    // that owns state has to be named first, as in WaitsOnShared.
    co_await engine::WaitUntil([flag] { return *flag; });
    log->push_back(Time::frameCount);
    co_await engine::WaitForEndOfFrame{};
    log->push_back(Time::frameCount);
    co_await engine::WaitForFixedUpdate{};
    log->push_back(Time::frameCount);
}

TEST_F(TimingTest, EveryWaitOnTheVirtualClock) {
    std::vector<int64_t> log;
    bool flag = false;
    Frames(1);  // frame 1
    host->StartCoroutine(Waits(&log, &flag));
    Frames(1);  // frame 2: next frame
    ASSERT_EQ(log, (std::vector<int64_t>{2}));
    // The wait began on frame 2 at 0.2 s and is due at 0.45 s. Frame 4 stands at 0.4 s, which is
    // too early, so it ends on frame 5.
    Frames(3);  // time 0.5 at frame 5 >= 0.2 + 0.25
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(log.back(), 5);
    Frames(2);  // real 0.7 at frame 7 >= 0.5 + 0.2
    EXPECT_EQ(log.back(), 7);
    Frames(3);
    EXPECT_EQ(log.size(), 3u) << "WaitUntil holds while the predicate is false";
    flag = true;
    Frames(1);  // frame 11: predicate true, then end of the same frame
    EXPECT_EQ(log, (std::vector<int64_t>{2, 5, 7, 11, 11}));
    // The routine began this wait at the end of frame 11, after that frame's fixed steps had run,
    // so it resumes on frame 12.
    Frames(1);  // the next fixed step (0.1 s frames, 0.02 s steps)
    EXPECT_EQ(log.size(), 6u);
    EXPECT_EQ(log.back(), 12);
}

engine::Routine WaitThenRecord(float seconds, bool realtime, int64_t* endedAt) {
    if (realtime)
        co_await engine::WaitForSecondsRealtime(seconds);
    else
        co_await engine::WaitForSeconds(seconds);
    *endedAt = Time::frameCount;
}

// A wait or a delayed call takes as many frames ten minutes into a run as at its start: the
// clock it is measured on keeps its precision as the seconds grow.
TEST_F(TimingTest, WaitsTakeTheSameFramesHoweverLongTheRunHasGone) {
    const float delays[] = {0.3f, 0.7f, 2.0f};
    // Frames each kind of wait takes from the frame it starts: scaled, real, delayed call.
    const auto measure = [&](float d) {
        std::array<int64_t, 3> frames{};
        const int64_t start = Time::frameCount;
        int64_t scaled = -1, real = -1, called = -1;
        host->StartCoroutine(WaitThenRecord(d, false, &scaled));
        host->StartCoroutine(WaitThenRecord(d, true, &real));
        host->Invoke("Probe", d, [&] { called = Time::frameCount; });
        // The limit of 40 frames is 4 s, twice the longest delay, so a wait that never ends cannot
        // hang the test.
        for (int i = 0; i < 40 && (scaled < 0 || real < 0 || called < 0); ++i) Frames(1);
        frames = {scaled - start, real - start, called - start};
        return frames;
    };
    std::vector<std::array<int64_t, 3>> atStart;
    // The counts from the start of the run serve as the reference. What matters is that they stay
    // the same, so no literal numbers are written down.
    for (float d : delays) atStart.push_back(measure(d));
    while (Time::time < 600.0f) {
        // The idle frames take 9.7 s and the three measurements about 3 s more, so the probes are
        // spread over the ten minutes at roughly 13 s apart.
        Frames(97);
        for (size_t i = 0; i < std::size(delays); ++i)
            ASSERT_EQ(measure(delays[i]), atStart[i])
                << "a wait of " << delays[i] << " s at " << Time::time << " s";
    }
}

TEST_F(TimingTest, ScaledWaitStandsStillAtScaleZero) {
    std::vector<int64_t> log;
    bool flag = true;
    host->StartCoroutine(Waits(&log, &flag));
    // Ends the NextFrame wait and begins the scaled wait of 0.25 s. The 20 frames at scale zero
    // would be 2 s of real time, far more than it needs, yet it must not move.
    Frames(1);
    Time::timeScale = 0;
    Frames(20);
    EXPECT_EQ(log.size(), 1u);
    Time::timeScale = 1;
    // Three frames add 0.3 s of scaled time, enough for the 0.25 s wait to end.
    Frames(3);
    EXPECT_GE(log.size(), 2u);
}

engine::Routine Child(std::vector<std::string>* log) {
    log->push_back("child start");
    co_await engine::NextFrame{};
    log->push_back("child end");
}

engine::Routine Instant(std::vector<std::string>* log) {
    log->push_back("instant");
    co_return;
}

engine::Routine Parent(std::vector<std::string>* log) {
    log->push_back("parent start");
    // Awaiting a routine runs it at once up to its own first wait, which is why "child start" is
    // in the log before a frame has passed. The parent goes on in the same frame in which the
    // child ends.
    co_await Child(log);
    // This routine never waits, so the parent continues without losing a frame.
    co_await Instant(log);
    log->push_back("parent end");
}

TEST_F(TimingTest, NestedRoutineResumesCaller) {
    std::vector<std::string> log;
    host->StartCoroutine(Parent(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end", "instant",
                                             "parent end"}));
    // Neither the parent nor the routines it awaited may stay behind in the scheduler once they
    // have finished.
    EXPECT_EQ(engine::RoutineScheduler::Instance().Count(), 0);
}

engine::Routine Counter(int* n) {
    for (;;) {
        // Counts once when started and once on each later frame, so after two frames the value is
        // 3.
        ++*n;
        co_await engine::NextFrame{};
    }
}

TEST_F(TimingTest, RoutineStopsWithItsHost) {
    struct Case {
        const char* name;
        std::function<void(Host*)> stop;
    };
    const Case cases[] = {
        {"deactivate", [](Host* h) { h->gameObject()->SetActive(false); }},
        {"destroy", [](Host* h) { engine::DestroyImmediate(h->gameObject()); }},
        {"stop_all", [](Host* h) { h->StopAllCoroutines(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* h = GameObject::Create(c.name)->AddComponent<Host>();
        int n = 0;
        h->StartCoroutine(Counter(&n));
        Frames(2);
        EXPECT_EQ(n, 3);
        c.stop(h);
        Frames(3);
        EXPECT_EQ(n, 3);
    }
    // Reactivating does not revive a stopped routine, and an inactive host cannot start one.
    auto* h = GameObject::Create("inactive")->AddComponent<Host>();
    h->gameObject()->SetActive(false);
    int n = 0;
    // The handle converts to false, and n stays 0 because the body did not run even as far as its
    // first wait.
    EXPECT_FALSE(h->StartCoroutine(Counter(&n)));
    EXPECT_EQ(n, 0);
}

// A routine waiting on a predicate that shares state with the code that will satisfy it,
// as a download routine does with its completion callback.
engine::Routine WaitsOnShared(std::shared_ptr<bool> ready, bool* finished) {
    // While the routine is suspended, its frame holds both the parameter and this closure, and
    // each owns a reference to the flag. They are released when the frame is destroyed.
    auto isReady = [ready] { return *ready; };
    co_await engine::WaitUntil(isReady);
    *finished = true;
}

// A closure that owns state cannot be built inside the co_await: the compiler would destroy
// its captures twice. Named, or owning nothing, it is accepted.
using Owning = decltype([p = std::make_shared<bool>(true)] { return *p; });
using Plain = decltype([] { return true; });
// Temporaries of owning closures are refused at compile time.
static_assert(!std::is_constructible_v<engine::WaitUntil, Owning>);
static_assert(!std::is_constructible_v<engine::WaitWhile, Owning>);
// A std::function is refused as a temporary whatever it holds, since its type can own state.
static_assert(!std::is_constructible_v<engine::WaitUntil, std::function<bool()>>);
// A named closure is accepted, because it is destroyed as an ordinary variable of its scope.
static_assert(std::is_constructible_v<engine::WaitUntil, Owning&>);
static_assert(std::is_constructible_v<engine::WaitWhile, const Owning&>);
static_assert(std::is_constructible_v<engine::WaitUntil, Plain>);
// Something that cannot be called as a predicate is refused too.
static_assert(!std::is_constructible_v<engine::WaitUntil, int>);

TEST_F(TimingTest, AStoppedOrFinishedWaitReleasesExactlyWhatItHeld) {
    struct Case {
        const char* name;
        std::function<void(Host*, engine::Coroutine)> end;
        bool finishes;
    };
    const Case cases[] = {
        {"finishes", [](Host*, engine::Coroutine) {}, true},
        {"stop", [](Host* h, engine::Coroutine c) { h->StopCoroutine(c); }, false},
        {"stop_all", [](Host* h, engine::Coroutine) { h->StopAllCoroutines(); }, false},
        {"destroy_host",
         [](Host* h, engine::Coroutine) { engine::DestroyImmediate(h->gameObject()); }, false},
        {"clear", [](Host*, engine::Coroutine) { engine::RoutineScheduler::Instance().Clear(); },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* h = GameObject::Create(c.name)->AddComponent<Host>();
        auto ready = std::make_shared<bool>(false);
        // Observes the flag without adding to the use count, so it can tell at the end whether the
        // flag was really destroyed.
        std::weak_ptr<bool> watch = ready;
        bool finished = false;
        auto routine = h->StartCoroutine(WaitsOnShared(ready, &finished));
        Frames(2);
        ASSERT_GT(ready.use_count(), 1) << "the routine is waiting";
        *ready = c.finishes;
        // In the "finishes" case this does nothing: the flag was just set to true, and the routine
        // ends by itself in the next frames. In the other cases the flag stays false and the
        // routine is ended from outside.
        c.end(h, routine);
        Frames(2);
        EXPECT_EQ(finished, c.finishes);
        // The one reference left is the test's own. A higher count would mean that the ended
        // routine still holds the flag.
        EXPECT_EQ(ready.use_count(), 1) << "the ended routine released its reference, once";
        ready.reset();
        EXPECT_TRUE(watch.expired());
    }
}

TEST_F(TimingTest, StopCoroutineByHandle) {
    int a = 0, b = 0;
    auto ca = host->StartCoroutine(Counter(&a));
    host->StartCoroutine(Counter(&b));
    // The first counter has already run to its first wait inside StartCoroutine, so it stays at 1.
    // The second, from the same function and on the same host, is not affected and reaches 3.
    host->StopCoroutine(ca);
    Frames(2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
}

TEST_F(TimingTest, FixedStepsFollowScaledTime) {
    struct Fixed : engine::Component {
        int n = 0;
        void FixedUpdate() override { ++n; }
    };
    auto* f = GameObject::Create("f")->AddComponent<Fixed>();
    Frames(1);  // 0.1 s at 0.02 s steps
    EXPECT_EQ(f->n, 5);
    Time::timeScale = 0;
    Frames(3);
    EXPECT_EQ(f->n, 5);
    Time::timeScale = 0.5f;
    // Two frames at half speed give 0.1 s of scaled time, which is 5 more steps on top of the
    // first 5.
    Frames(2);
    EXPECT_EQ(f->n, 10);
}

TEST_F(TimingTest, RestartedFixedStepsFallOnTheSameFramesWhateverRanBefore) {
    struct Fixed : engine::Component {
        int n = 0;
        void FixedUpdate() override { ++n; }
    };
    auto* f = GameObject::Create("f")->AddComponent<Fixed>();
    // A frame of 1/60 s is shorter than a step of 0.02 s, so some frames run no fixed step. Which
    // ones they are depends on the time left over from earlier frames.
    engine::Engine::Instance().SetClock(std::make_unique<engine::VirtualClock>(1.0 / 60.0));
    std::vector<std::vector<int>> patterns;
    for (int before : {0, 1, 2, 4, 5}) {
        Frames(before);
        // Must forget that leftover time. Otherwise the differing numbers of frames run before
        // would shift the pattern.
        engine::Engine::Instance().RestartFixedSteps();
        std::vector<int> steps;
        for (int i = 0; i < 12; ++i) {
            // The component counts over its whole life, so the steps of one frame are the
            // difference across it.
            const int was = f->n;
            Frames(1);
            steps.push_back(f->n - was);
        }
        patterns.push_back(steps);
    }
    for (const auto& p : patterns) EXPECT_EQ(p, patterns[0]);
    EXPECT_EQ(std::accumulate(patterns[0].begin(), patterns[0].end(), 0), 10) << "0.2 s of steps";
}

TEST_F(TimingTest, SmoothDeltaTimeFollowsUnevenFramesPartWay) {
    auto clock = std::make_unique<engine::VirtualClock>(0.1);
    // Taken before the move, because clock is empty afterwards. The engine owns the object from
    // then on, and the pointer is good only while that clock stays installed.
    auto* c = clock.get();
    engine::Engine::Instance().SetClock(std::move(clock));
    Frames(1);
    EXPECT_FLOAT_EQ(Time::smoothDeltaTime, 0.1f) << "the first frame starts it";
    c->SetStep(0.3);  // one slow frame moves it a fifth of the way
    Frames(1);
    // 0.1 plus a fifth of the difference of 0.2 gives 0.14, while deltaTime shows the full 0.3 at
    // once.
    EXPECT_NEAR(Time::smoothDeltaTime, 0.14f, 1e-5f);
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.3f);
    c->SetStep(0.1);
    // Each frame leaves four fifths of the gap, so after 40 frames the 0.04 has shrunk to about
    // 0.000005, well inside the tolerance.
    Frames(40);
    EXPECT_NEAR(Time::smoothDeltaTime, 0.1f, 1e-4f);
    Time::timeScale = 0;  // scaled like deltaTime
    Frames(40);
    EXPECT_NEAR(Time::smoothDeltaTime, 0.0f, 1e-4f);
}

TEST_F(TimingTest, MainThreadQueueRunsWorkFromOtherThreadsAtFrameStart) {
    int ran = 0;
    std::thread t([&] {
        for (int i = 0; i < 100; ++i) engine::MainThreadQueue::Post([&] { ++ran; });
    });
    // After the join all 100 items are queued, and ran is still 0 because posting runs nothing.
    // The plain int needs no lock: the increments happen on the thread that steps the engine.
    t.join();
    EXPECT_EQ(ran, 0);
    Frames(1);
    EXPECT_EQ(ran, 100);
}

}  // namespace

namespace {

// A failure at a callback boundary stops there, is logged once with its reason, and is
// reported to the caller.
TEST(GuardedCall, LogsWhatFailedAndReportsIt) {
    struct Case {
        const char* name;
        std::function<void()> fn;
        bool ok;
        const char* logged;
    };
    const Case cases[] = {
        {"returns", [] {}, true, nullptr},
        {"standard exception", [] { throw std::runtime_error("boom"); }, false,
         "Step of X failed: boom"},
        {"other exception", [] { throw 7; }, false, "Step of X failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        EXPECT_EQ(engine::GuardedCall("Step of X", c.fn), c.ok);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
        } else {
            EXPECT_FALSE(log.Contains("failed"));
        }
    }
}

}  // namespace

// The paced clock steps exactly like the virtual one, never runs ahead of the wall clock, and
// after a long frame goes on from there instead of hurrying to catch up.
TEST(PacedClock, StepsExactlyAndWaitsForTheWallClock) {
    using Wall = std::chrono::steady_clock;
    constexpr double kStep = 0.01;
    engine::PacedClock clock(kStep);
    const auto start = Wall::now();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(clock.Advance(), kStep);
    EXPECT_DOUBLE_EQ(clock.Now(), 5 * kStep);
    // Only a lower bound is checked, with 1 ms of slack, since a busy machine can make the steps
    // take longer but never shorter.
    EXPECT_GE(std::chrono::duration<double>(Wall::now() - start).count(), 5 * kStep - 1e-3)
        << "five steps take at least their time";

    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // a long frame
    // The first step after the pause absorbs the delay, so timing starts after it. A clock that
    // hurried to catch up would run the next three steps without waiting and miss the 0.03 s.
    clock.Advance();
    const auto after = Wall::now();
    for (int i = 0; i < 3; ++i) clock.Advance();
    EXPECT_GE(std::chrono::duration<double>(Wall::now() - after).count(), 3 * kStep - 1e-3)
        << "the steps after a long frame are paced again";
    // Five, one and three steps make nine, so the clock stands at 0.09 s although the pause alone
    // took 0.1 s of real time.
    EXPECT_DOUBLE_EQ(clock.Now(), 9 * kStep) << "and the game time lost nothing";
}
