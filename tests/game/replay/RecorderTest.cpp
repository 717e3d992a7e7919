// The replay recorder: what it keeps of a delivery, when it records, and what it hands over.
#include <gtest/gtest.h>

#include "game/match/states/InGameSettings.h"
#include "tests/game/replay/ReplayFixture.h"

namespace cricket::flowtest {
namespace {

using GameLogic::BallProperties;
using GameLogic::BatProperties;

// Each test drives the recorder through the event bus and reads the result back through
// Recording(), so what counts is what the recorder hands over rather than its internals.
// StartMatch() comes first: it leaves the machine in "G" with recording switched on, the state the
// tests start from.
class RecorderTest : public ReplayFixture {
protected:
    // A delivery state ("G", reported as GamePlay) and a replay-like state ("R", reported as
    // Replay, without the replay's own behaviour).
    void StartMatch() {
        // The two states lead to each other, so completing "G" lands in "R". "R" reports Replay
        // but uses the plain GameState behaviour, so nothing except the test itself sends
        // releases, shots or run calls there.
        Start(Machine(json::array({State("Start", nullptr, "G"),
                                   State("G", Behaviour("GameState", "GamePlay"), "R"),
                                   State("R", Behaviour("GameState", "Replay"), "G")})),
              Staging());
        Ticks(2);  // entered, and the entry heard
        ASSERT_TRUE(In("G"));
        ASSERT_TRUE(recorder.recordEnable);
    }
    // The callback writes into a local by reference, and the pair is returned straight after the
    // event is sent, so this relies on the request being answered inside EventAsync. With no
    // answer both pointers stay null, which is why tests check them before reading.
    std::pair<std::shared_ptr<BallProperties>, std::shared_ptr<BatProperties>> Recording() {
        std::pair<std::shared_ptr<BallProperties>, std::shared_ptr<BatProperties>> out;
        EventAsync(RecordEvents::GetReplayDataEvent(
            [&out](std::shared_ptr<BallProperties> b, std::shared_ptr<BatProperties> p) {
                out = {b, p};
            }));
        return out;
    }
    void Setting(InGameSettingType key, int value) {
        EventAsync(InGameSettingsEvent(InGameSettingsEvent::Pairs{{key, value}}));
    }
    void Marker(engine::Vector3 at, bool dragStart) {
        MarkerPlacementEvent e;
        e.markerPosition = at;
        e.dragStart = dragStart;
        EventAsync(e);
    }
};

TEST_F(RecorderTest, KeepsTheBowlingOfTheDeliveryButNotDragStartsOrReads) {
    StartMatch();
    Marker({0.3f, 0, 2}, false);
    // If drag starts were kept, this later marker would replace the first and the position would
    // read (9, 0, 9).
    Marker({9, 0, 9}, true);  // a new drag starts elsewhere
    Setting(InGameSettingType::BowlingSpeed, 80);
    Setting(InGameSettingType::BowlingSpin, 30);
    Setting(InGameSettingType::BowlerSide, 1);
    // A batting setting sent among the bowling ones must leave speed, spin and side as they were.
    Setting(InGameSettingType::ShotType, 2);
    // This form carries a callback and a list of keys instead of values, so the recorded speed has
    // to stay 80.
    EventAsync(InGameSettingsEvent([](InGameSettingsEvent::Pairs&) {},
                                   {InGameSettingType::BowlingSpeed}));  // a read
    auto [ball, bat] = Recording();
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->markerPosition, engine::Vector3(0.3f, 0, 2));
    EXPECT_EQ(ball->speed, 80);
    EXPECT_EQ(ball->spin, 30);
    EXPECT_EQ(ball->bowlingSide, 1);
}

TEST_F(RecorderTest, RunCallsAreTimedFromTheReleaseOfTheirOwnDelivery) {
    StartMatch();
    // An earlier delivery with a run and a shot.
    Release();
    Ticks(10);
    Shot(0.4f);
    RunCall(false);
    // The next delivery: a run at 1.25 s and a cancel at 1.9 s.
    Release();
    // At 0.05 s a tick, 25 ticks make 1.25 s and the 13 below bring it to 1.9 s. A clock still
    // running from the first release would add its 10 ticks and give 1.75 s for the first call.
    Ticks(25);
    RunCall(false);
    Ticks(13);
    RunCall(true);
    auto [ball, bat] = Recording();
    ASSERT_TRUE(bat);
    // Two and not three: the second release drops the run call of the earlier delivery.
    ASSERT_EQ(bat->runActions.size(), 2u);
    // The time is a sum of many float steps of 0.05, so it is compared with a tolerance.
    EXPECT_NEAR(bat->runActions[0].time, 1.25f, 1e-4f);
    EXPECT_TRUE(bat->runActions[0].isRun);
    EXPECT_NEAR(bat->runActions[1].time, 1.9f, 1e-4f);
    EXPECT_FALSE(bat->runActions[1].isRun);
    EXPECT_FALSE(bat->actionEvent) << "the earlier delivery's shot is not this one's";
}

TEST_F(RecorderTest, KeepsItsOwnCopyOfTheShot) {
    StartMatch();
    Release();
    BatsmanActionEvent live(SwipeDirection::Left, ShotType::LOFT);
    live.timeElapsedSinceBallRelease = 0.7f;
    EventAsync(live);
    auto [ball, bat] = Recording();
    ASSERT_TRUE(bat && bat->actionEvent);
    // Had the recorder kept a reference to the sender's event, this reset would also change
    // `live`.
    bat->Reset();
    // The batting system's own object is untouched by the replay's reset.
    EXPECT_EQ(live.shotType, ShotType::LOFT);
    EXPECT_FLOAT_EQ(live.timeElapsedSinceBallRelease, 0.7f);
    // These two show that the reset really altered the recorded shot; without them an unchanged
    // `live` would prove little.
    EXPECT_EQ(bat->actionEvent->battingAnimation, BattingAnimation::Up_Leave);
    EXPECT_FLOAT_EQ(bat->actionEvent->timeElapsedSinceBallRelease, 0.0f);
}

TEST_F(RecorderTest, RecordsNothingOutsideTheDeliveryState) {
    StartMatch();
    Release();
    // This call falls inside the delivery and is the one entry that must survive the state change.
    RunCall(false);
    host->CompleteCurrentState();
    Ticks(2);
    ASSERT_TRUE(In("R"));
    EXPECT_TRUE(recorder.recorder->isInReplaySystem);
    EXPECT_FALSE(recorder.recordEnable);
    // What a replay re-enacts is not recorded again.
    Release();
    RunCall(true);
    Shot(0.5f);
    Marker({5, 0, 5}, false);
    auto [ball, bat] = Recording();
    // One entry, still a run, shows two things: the cancel sent in "R" was not added, and the
    // release sent there did not clear the list.
    ASSERT_EQ(bat->runActions.size(), 1u);
    EXPECT_TRUE(bat->runActions[0].isRun);
    EXPECT_FALSE(bat->actionEvent);
    // No marker was placed during "G", so the position is still its default, not the (5, 0, 5)
    // sent in "R".
    EXPECT_EQ(ball->markerPosition, engine::Vector3(0, 0, 0));
}

TEST_F(RecorderTest, BatsmanPositionIsTakenWhenTheDeliveryBecomesPlayable) {
    StartMatch();
    auto* batsman = engine::GameObject::Create("Batsman");
    batsman->transform()->SetPosition({0.4f, 0, 9});
    // The event hands over the transform, not a position. The recorder reads the position later,
    // at the sub-state change to BattingReady.
    EventAsync(BatsmanTransformEvent(batsman->transform()));
    FSMSubStateEvent ready(ToInt(InGameStateType::GamePlay));
    ready.subState = ToInt(GamePlayStateType::TapToContinue);
    EventAsync(ready);
    auto [b0, bat0] = Recording();
    // Another GamePlay sub-state is not enough: after TapToContinue the position is still the
    // default.
    EXPECT_EQ(bat0->batsmanPosition, engine::Vector3(0, 0, 0));
    ready.subState = ToInt(GamePlayStateType::BattingReady);
    EventAsync(ready);
    auto [b1, bat1] = Recording();
    EXPECT_EQ(bat1->batsmanPosition, engine::Vector3(0.4f, 0, 9));
    // The object lives in the shared world, so it is removed here rather than left for the next
    // test.
    engine::World::Instance().DestroyImmediate(batsman);
}

}  // namespace
}  // namespace cricket::flowtest
