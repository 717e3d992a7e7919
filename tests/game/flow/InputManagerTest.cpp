// Touch input: swipe directions and lengths, taps and drags at release, the long press and
// presses that begin over the UI.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "game/base/EventManager.h"
#include "game/core/EventUtils.h"
#include "game/simulation/InputManager.h"

namespace cricket {
namespace {

using namespace GameEvents;

// Feeds scripted touches straight to an InputManager and journals the events it raises in the
// order they arrive. Input state, screen width and the event bus are shared by the whole process,
// so they are reset before each test and put back after it.
class InputManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        EventManager::Instance().Release();
        engine::Input::Reset();
        savedWidth = engine::Screen::width;
        // A fixed width makes the swipe vector predictable, because it comes out as a fraction of
        // the width: 200 pixels give 200 / 1080, about 0.185.
        engine::Screen::width = 1080;
        auto& bus = EventManager::Instance();
        bus.AddListener(this, &InputManagerTest::OnTap);
        bus.AddListener(this, &InputManagerTest::OnSwipe);
        bus.AddListener(this, &InputManagerTest::OnDrag);
        bus.AddListener(this, &InputManagerTest::OnDragUI);
        bus.AddListener(this, &InputManagerTest::OnHold);
    }
    void TearDown() override {
        engine::Screen::width = savedWidth;
        engine::Input::Reset();
        EventManager::Instance().Release();
    }
    // Plays one frame with a single finger. The order matters: the touch is queued before
    // NewFrame, Update then reads it together with deltaTime, and the bus is drained last, so the
    // resulting events are already in the journal on return.
    void Touch(engine::TouchPhase phase, engine::Vector2 pos, float dt = 1.0f / 30.0f) {
        engine::Input::QueueTouch(0, phase, pos);
        engine::Input::NewFrame();
        engine::Time::deltaTime = dt;
        input.Update();
        EventManager::Instance().Update();
    }
    // The journal keeps the order across event types, while tapAt and swipe hold just the latest
    // payload.
    void OnTap(TAPEvent& e) { journal.push_back("tap"), tapAt = e.tapScreenPos; }
    void OnSwipe(SwipeEvent& e) { journal.push_back("swipe"), swipe = e; }
    void OnDrag(DragEvent& e) { journal.push_back(e.dragEnd ? "drag-end" : "drag"); }
    void OnDragUI(DragUIEvent& e) { journal.push_back(e.isDrag ? "ui-drag" : "ui-end"); }
    void OnHold(HoldTapEvent&) { journal.push_back("hold"); }

    InputManager input;
    std::vector<std::string> journal;
    engine::Vector3 tapAt{0, 0, 0};
    SwipeEvent swipe;
    int savedWidth = 0;
};

TEST_F(InputManagerTest, SwipeDirectionsFollowTheReferenceCones) {
    struct Case {
        float length, degrees;
        SwipeDirection expected;
    };
    // Angles run anticlockwise from the positive x axis, so 90 degrees is (0, 1) and gives Up. The
    // last two cases bracket the shortest accepted swipe: a length of 15 gives None, 16 gives a
    // direction.
    for (Case c :
         {Case{100, 90, SwipeDirection::Up}, Case{100, 0, SwipeDirection::Right},
          Case{100, 180, SwipeDirection::Left}, Case{100, 270, SwipeDirection::Down},
          Case{100, 40, SwipeDirection::UpRight}, Case{100, 135, SwipeDirection::Upleft},
          Case{100, 300, SwipeDirection::DownRight}, Case{100, 225, SwipeDirection::DownLeft},
          Case{15, 90, SwipeDirection::None}, Case{16, 90, SwipeDirection::Up}}) {
        SCOPED_TRACE(std::to_string(c.length) + " at " + std::to_string(c.degrees));
        const float r = c.degrees * 3.14159265f / 180.0f;
        EXPECT_EQ(input.GetSwipeDir(engine::Vector2(std::cos(r), std::sin(r)) * c.length, false),
                  c.expected);
    }
    EXPECT_EQ(input.GetSwipeDir(engine::Vector2(0, 5), true), SwipeDirection::Up)
        << "magnitude ignored";
}

// The three release events do not exclude one another: even a touch that never moved ends with a
// swipe, carrying no direction and a zero vector, and a drag end.
TEST_F(InputManagerTest, ReleaseQueuesTapSwipeAndDragEndInThatOrder) {
    Touch(engine::TouchPhase::Began, {500, 300});
    Touch(engine::TouchPhase::Ended, {500, 300});
    EXPECT_EQ(journal, (std::vector<std::string>{"tap", "swipe", "drag-end"}));
    EXPECT_EQ(swipe.swipeDirection, SwipeDirection::None);
    EXPECT_EQ(swipe.swipeLength, SwipeLength::Short);
    EXPECT_EQ(swipe.swipeVector, engine::Vector2(0, 0));

    journal.clear();
    // The swipe is measured from the press to the release, not from the last move: 500 - 300 = 200
    // pixels, or 0.185 of the width, where the last 100 pixels alone would give 0.093.
    Touch(engine::TouchPhase::Began, {500, 300});
    Touch(engine::TouchPhase::Moved, {500, 400});
    Touch(engine::TouchPhase::Ended, {500, 500});
    EXPECT_EQ(journal, (std::vector<std::string>{"drag", "tap", "swipe", "drag-end"}));
    EXPECT_EQ(swipe.swipeDirection, SwipeDirection::Up);
    EXPECT_EQ(swipe.swipeLength, SwipeLength::Long);
    EXPECT_NEAR(swipe.swipeVector.y, 0.185f, 1e-3f);
    EXPECT_EQ(tapAt, engine::Vector3(500, 500, 0));
}

TEST_F(InputManagerTest, OneLongPressPerPressWhileMovingNearItsStart) {
    Touch(engine::TouchPhase::Began, {500, 300});
    // Switching between x = 510 and 511 keeps the finger moving yet within 11 pixels of its start.
    // Twenty frames of 1/30 s make about 0.67 s, long enough for a hold.
    for (int i = 0; i < 20; ++i)
        Touch(engine::TouchPhase::Moved, {510.0f + static_cast<float>(i % 2), 300});
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "hold"), 1);
    journal.clear();
    Touch(engine::TouchPhase::Ended, {510, 300});
    // A new press of the same duration, so the missing hold comes from the Stationary phase and
    // not from the hold already given.
    Touch(engine::TouchPhase::Began, {500, 300});
    for (int i = 0; i < 20; ++i) Touch(engine::TouchPhase::Stationary, {500, 300});
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "hold"), 0) << "only moving frames count";
}

}  // namespace
}  // namespace cricket
