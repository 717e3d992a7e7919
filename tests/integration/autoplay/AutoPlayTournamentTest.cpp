// A tournament continued from its stored progress at the final, played headless by the
// computer on both sides from the splash screen: the final is played on the field, the
// champion named, and the stored progress emptied.
#include <gtest/gtest.h>

#include <string>

#include "app/Modules.h"
#include "app/autoplay/AutoPlay.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/base/EventManager.h"
#include "game/core/SaveManager.h"
#include "game/events/ChallengeEvents.h"
#include "game/events/InMatchEvents.h"
#include "tests/support/GameReset.h"

namespace cricket {
namespace {

// The first tournament at its final: user team 1 against 6, one-over matches.
constexpr const char* kAtTheFinal =
    "1_0_1_3_2_Group A,1,2,3,4,5_Group B,6,7,8,9,10_1_1,6,0_2_"
    "Group A,1,4@4@0@0@8@0.500,2,4@3@1@0@6@0.200,3,4@2@2@0@4@0.000,4,4@1@3@0@2@-0.200,5,"
    "4@0@4@0@0@-0.500_"
    "Group B,6,4@4@0@0@8@0.400,7,4@3@1@0@6@0.100,8,4@2@2@0@4@0.000,9,4@1@3@0@2@-0.100,10,"
    "4@0@4@0@0@-0.400_"
    "0_8_1_9_2_8_3_7_4_6_4_1_7_2_6_2_1_6";

// Each test gets its own app: state is reset before setup and again after shutdown, so the
// tournament stored by the test does not reach the next one.
class AutoPlayTournamentTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::ResetGameState();
        app::Options o;
        o.headless = true;
        o.timeStep = 1.0 / 30.0;
        ASSERT_TRUE(app::Setup(o));
        engine::Paths::resources = testing::ProjectResources();
    }
    void TearDown() override {
        // The autoplay is stopped while the app is still up; the shutdown and the reset follow in
        // that order.
        app::AutoPlay::Stop();
        app::Shutdown();
        testing::ResetGameState();
    }
};

TEST_F(AutoPlayTournamentTest, AStoredTournamentIsContinuedAtItsFinalAndEndsWithItsChampion) {
    // Stored before the autoplay starts and the splash scene loads, so the progress is already
    // there when the tournament mode comes to look for it.
    SaveManager::SetString("Z@edX8EgVa:1", kAtTheFinal);
    app::AutoPlayOptions options;
    options.mode = "tournament";
    options.overs = 1;
    app::AutoPlay::Start(options);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Splash"));
    int matches = 0, finals = 0;
    auto& eng = engine::Engine::Instance();
    // Ends when the app asks to quit; the cap only keeps a stalled run from looping forever. At
    // 1/30 s a frame, 300000 frames are 10000 s of game time.
    for (int frame = 0; frame < 300000 && !engine::Application::quitRequested(); ++frame) {
        auto& bus = EventManager::Instance();
        using GameEvents::InGameEvents::MatchCompletedEvent;
        using GameEvents::TournamentEvents::TournamentStageCompleted;
        // Added again before every step because a scene change empties the bus. The expected count
        // of 1 relies on repeated adds under the same owner not stacking up.
        bus.AddListener<MatchCompletedEvent>(EventManager::EventDelegate<MatchCompletedEvent>::Bind(
            this, [&](MatchCompletedEvent&) { ++matches; }));
        bus.AddListener<TournamentStageCompleted>(
            EventManager::EventDelegate<TournamentStageCompleted>::Bind(
                this, [&](TournamentStageCompleted& e) {
                    if (e.stage == TournamentStage::Finals) ++finals;
                }));
        eng.Step();
    }
    // Checked before the counts, so a failed run reports its own reason first.
    ASSERT_TRUE(app::AutoPlay::Failure().empty()) << app::AutoPlay::Failure();
    ASSERT_TRUE(app::AutoPlay::Finished());
    EXPECT_EQ(matches, 1) << "only the final is left to play";
    EXPECT_EQ(finals, 1);
    const std::string& line = app::AutoPlay::ResultLine();
    EXPECT_NE(line.find("champion: "), std::string::npos) << line;
    // The fallback "x" differs from the expected value, so a missing key fails the check too.
    EXPECT_EQ(SaveManager::GetString("Z@edX8EgVa:1", "x"), "");
}

}  // namespace
}  // namespace cricket
