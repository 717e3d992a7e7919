// The time-scale owner stack: every resume gives back what was there before.
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "game/core/GameManager.h"
#include "game/core/SingleTon.h"
#include "game/core/TimeScaleStack.h"
#include "tests/support/GameReset.h"

namespace cricket {
namespace {

class TimeScaleTest : public ::testing::Test {
protected:
    // The time scale is static and outlives a test, so it is put back to 1.0 both before and after
    // each one.
    void SetUp() override {
        testing::ResetGameState();
        TimeScaleStack::Clear(1.0f);
    }
    void TearDown() override {
        TimeScaleStack::Clear(1.0f);
        testing::ResetGameState();
    }
};

TEST_F(TimeScaleTest, PauseDuringSlowMotionResumesTheSlowMotion) {
    auto* gm = GameManager::Instance();
    gm->SetGameState(GameManager::GameState::InGame);
    // The scale goes 1.0, 0.3, 0.0, 0.3, 1.0: the pause lies on top of the slow motion, and ending
    // it uncovers 0.3 instead of jumping to full speed.
    TimeScaleStack::Push(TimeScaleOwner::SlowMotion, 0.3f);
    gm->Pause(true);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    gm->Pause(false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.3f);
    TimeScaleStack::Pop(TimeScaleOwner::SlowMotion);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

TEST_F(TimeScaleTest, TutorialDuringAPauseKeepsTheGamePausedUntilTheResume) {
    auto* gm = GameManager::Instance();
    gm->SetGameState(GameManager::GameState::InGame);
    gm->Pause(true);
    // Pause and tutorial both ask for 0.0, so the value cannot tell them apart. Popping by owner
    // takes away the tutorial's entry and leaves the pause's.
    TimeScaleStack::Push(TimeScaleOwner::Tutorial, 0.0f);
    TimeScaleStack::Pop(TimeScaleOwner::Tutorial);
    EXPECT_EQ(engine::Time::timeScale, 0.0f) << "the hint closed, the pause still holds";
    gm->Pause(false);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

TEST_F(TimeScaleTest, OwnersEndingOutOfOrderRestoreTheValueBelowThem) {
    struct Case {
        const char* what;
        std::vector<std::pair<TimeScaleOwner, float>> push;
        std::vector<TimeScaleOwner> pop;
        float expected;
    };
    using O = TimeScaleOwner;
    // With 0.3 from slow motion below 0.1 from the catch game, popping the lower owner leaves 0.1
    // and popping the upper one leaves 0.3. A second push by the same owner replaces its value,
    // here 0.3 by 0.5.
    const Case cases[] = {
        {"slow motion ends under the catch game",
         {{O::SlowMotion, 0.3f}, {O::CatchGame, 0.1f}},
         {O::SlowMotion},
         0.1f},
        {"catch game ends, slow motion goes on",
         {{O::SlowMotion, 0.3f}, {O::CatchGame, 0.1f}},
         {O::CatchGame},
         0.3f},
        {"a retake changes the value in place",
         {{O::SlowMotion, 0.3f}, {O::SlowMotion, 0.5f}},
         {},
         0.5f},
        {"giving back what is not held changes nothing", {{O::SlowMotion, 0.3f}}, {O::Pause}, 0.3f},
        {"all given back: the value from before",
         {{O::Toss, 0.0f}, {O::Tutorial, 0.0f}},
         {O::Toss, O::Tutorial},
         0.8f},
    };
    for (const auto& c : cases) {
        // The base is 0.8 and not the usual 1.0, so the last case can tell a restored value from a
        // plain reset to full speed.
        TimeScaleStack::Clear(0.8f);
        for (auto [owner, scale] : c.push) TimeScaleStack::Push(owner, scale);
        // Owners go in the order listed, which in the last case is the order of pushing, not its
        // reverse.
        for (auto owner : c.pop) TimeScaleStack::Pop(owner);
        EXPECT_FLOAT_EQ(engine::Time::timeScale, c.expected) << c.what;
    }
}

}  // namespace
}  // namespace cricket
