/*
 * Queues touches, mouse buttons and keys, runs single frames and checks the state that Input
 * reports after each. An event takes effect only when a frame runs. A release queued right behind
 * its press is held back a frame, so the press can still be observed.
 */
#include "UIFixture.h"

using namespace engine;

namespace {

TEST_F(UITest, TouchPhasesAdvanceFrameByFrame) {
    struct Step {
        std::function<void()> queue;
        int count;
        TouchPhase phase;
        // Delta is measured from the frame before: moving from {10, 20} to {15, 30} gives {5, 10}.
        Vector2 position, delta;
    };
    const Step steps[] = {
        {[] {
             Input::QueueTouch(1, TouchPhase::Began, {10, 20});
         },
         1,
         TouchPhase::Began,
         {10, 20},
         {0, 0}},
        {[] {}, 1, TouchPhase::Stationary, {10, 20}, {0, 0}},
        {[] {
             Input::QueueTouch(1, TouchPhase::Moved, {15, 30});
         },
         1,
         TouchPhase::Moved,
         {15, 30},
         {5, 10}},
        // Up right after down waits a frame, so both phases are seen.
        {[] {
             Input::QueueTouch(1, TouchPhase::Ended, {15, 30});
             Input::QueueTouch(2, TouchPhase::Began, {1, 1});
         },
         2,
         TouchPhase::Ended,
         {15, 30},
         {0, 0}},
        {[] {}, 1, TouchPhase::Stationary, {1, 1}, {0, 0}},
    };
    // The steps build on each other and must stay in order. An ended touch is reported for one
    // frame and then dropped, which is why touch 2 has moved to index 0 in the last step.
    for (const auto& s : steps) {
        s.queue();
        Frames(1);
        ASSERT_EQ(Input::touchCount(), s.count);
        Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.phase, s.phase);
        EXPECT_EQ(t.position, s.position);
        EXPECT_EQ(t.deltaPosition, s.delta);
    }
}

TEST_F(UITest, MouseAndKeysReportDownHeldAndUp) {
    Input::QueueKey(KeyCode::Space, true);
    Input::QueueMouseButton(0, true);
    Input::QueueMouseButton(0, false);  // waits a frame, and so would anything after it
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    // Nothing new is queued here; this frame delivers the button release held back from the first
    // one.
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    Input::QueueKey(KeyCode::Space, false);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetMouseButton(7));
}

}  // namespace
