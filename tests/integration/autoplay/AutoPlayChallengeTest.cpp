// Career and live challenges played headless from the menu by the computer: the innings starts
// from the challenge's own situation (side, score, wickets, overs), the stars are saved, and the
// ladder, opened again, offers the next challenge.
// One run a process (CTest runs each case on its own).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Modules.h"
#include "app/autoplay/AutoPlay.h"
#include "engine/math/Random.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Selectable.h"
#include "game/base/EventManager.h"
#include "game/core/SaveManager.h"
#include "game/events/ChallengeEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/match/innings/CricketChallenge.h"
#include "game/match/innings/MatchRecords.h"
#include "game/ui/menu/ChallengeScreens.h"
#include "tests/support/GameReset.h"

namespace cricket {
namespace {

using GameEvents::ChallengeEvents::ChallengeCompletedEvent;
using GameEvents::InGameEvents::OnTeamSessionStartedEvent;

// One run: the progress saved beforehand, the challenge that should then be offered, and the
// situation its first innings must start from.
struct ChallengeRun {
    const char* name;
    const char* mode;
    const char* saveKey;
    // Empty stands for a player with no saved progress.
    const char* stored;  // progress before the run
    int challengeId;     // the challenge the ladder or the live list offers next
    bool userBats;
    int score, wickets;
    float overs;
};

// The rows of data/resources/Challenges/CareerChallenges.json and the built-in live series.
const ChallengeRun kRuns[] = {
    {"career_first_batting", "career", "S@d74yHp@ke4av5f", "", 1, true, 120, 4, 19.0f},
    {"career_next_bowling", "career", "S@d74yHp@ke4av5f", "1@1-1_1", 2, false, 140, 5, 19.0f},
    {"live_first_batting", "live", "T3u1Zu@gj8vb0i", "", 901, true, 90, 3, 9.0f},
};

class AutoPlayChallengeTest : public ::testing::TestWithParam<ChallengeRun> {
protected:
    void SetUp() override {
        // The game's state outlives a single test object, so it is reset before the run as well as
        // in TearDown.
        testing::ResetGameState();
        app::Options o;
        o.headless = true;
        o.timeStep = 1.0 / 30.0;
        ASSERT_TRUE(app::Setup(o));
        engine::Paths::resources = testing::ProjectResources();
    }
    void TearDown() override {
        app::AutoPlay::Stop();
        app::Shutdown();
        testing::ResetGameState();
    }
};

TEST_P(AutoPlayChallengeTest, TheInningsStartsFromTheChallengeAndTheStarsAreSaved) {
    const ChallengeRun& run = GetParam();
    // Empty progress is not written at all, so the key stays absent as it would be for a new
    // player.
    if (*run.stored) SaveManager::SetString(run.saveKey, run.stored);
    app::AutoPlayOptions options;
    options.mode = run.mode;
    options.seed = 2;  // a won first career challenge
    // The engine's random numbers are seeded separately from the autoplay's own seed; both are
    // fixed so that the run can be repeated.
    engine::Random::InitState(2);
    app::AutoPlay::Start(options);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Splash"));
    std::shared_ptr<GameLogic::MatchData> first;
    bool firstUserBats = false;
    int completed = 0, stars = -1, played = -1;
    auto& eng = engine::Engine::Instance();
    // The frame count is only a bound against a run that never quits: 200000 steps of 1/30 s are
    // about 111 minutes of game time.
    for (int frame = 0; frame < 200000 && !engine::Application::quitRequested(); ++frame) {
        auto& bus = EventManager::Instance();
        // A scene change empties the bus, so the listeners are added again before each step;
        // otherwise nothing after the first change would be heard.
        bus.AddListener<OnTeamSessionStartedEvent>(
            EventManager::EventDelegate<OnTeamSessionStartedEvent>::Bind(
                this, [&](OnTeamSessionStartedEvent& e) {
                    // Only the first innings matters here. Its data is copied because the checks
                    // run after the match, when the live record may have moved on from the
                    // starting score.
                    if (first || !e.matchData) return;
                    first = std::make_shared<GameLogic::MatchData>(*e.matchData);
                    firstUserBats = e.isUserTeamBatting;
                }));
        bus.AddListener<ChallengeCompletedEvent>(
            EventManager::EventDelegate<ChallengeCompletedEvent>::Bind(
                this, [&](ChallengeCompletedEvent& e) {
                    // The first decision is the one kept; later events only raise the count. A
                    // failed challenge counts as 0 stars, whatever the event's `Stars` says.
                    if (completed++ != 0) return;
                    stars = e.Success ? e.Stars : 0;
                    if (e.challengeData) played = e.challengeData->Id;
                }));
        eng.Step();
    }
    // Checked before Finished, so that a run that broke off reports its own reason.
    ASSERT_TRUE(app::AutoPlay::Failure().empty()) << app::AutoPlay::Failure();
    ASSERT_TRUE(app::AutoPlay::Finished());
    ASSERT_TRUE(first) << "no innings started";
    EXPECT_EQ(firstUserBats, run.userBats) << "no toss: the challenge says who bats";
    EXPECT_EQ(first->battingTeamScore, run.score);
    EXPECT_EQ(first->battingTeamWicketsFallenCount, run.wickets);
    EXPECT_FLOAT_EQ(first->oversBowled, run.overs);
    ASSERT_GE(completed, 1) << "the challenge was decided";
    EXPECT_EQ(played, run.challengeId);
    const std::string saved = SaveManager::GetString(run.saveKey, "");
    // A win of challenge 2 with 3 stars is looked for as "-2_3" or ",2_3". The separator in front
    // matters: without it, "12_3" would match too. The stored "1@1-1_1" holds challenge 1 with one
    // star in the same form.
    const std::string mine = std::to_string(run.challengeId) + "_" + std::to_string(stars);
    if (stars > 0)
        EXPECT_TRUE(saved.find("-" + mine) != std::string::npos ||
                    saved.find("," + mine) != std::string::npos)
            << saved;
    else
        EXPECT_EQ(saved, run.stored) << "a lost challenge saves nothing new";

    // Back at the menu, the ladder opens on the next challenge once this one is won.
    if (std::string(run.mode) != "career" || stars <= 0) return;
    // Only a won career run gets this far; live runs and lost challenges have returned.
    engine::Button* career = nullptr;
    // The search leaves out inactive objects and buttons that cannot be pressed, since pressing
    // one of those would not open the ladder.
    for (auto* b : engine::FindObjectsOfType<engine::Button>(false))
        if (b->gameObject()->name == "Career" && b->IsInteractable()) career = b;
    ASSERT_NE(career, nullptr);
    career->Press();
    // 90 steps of 1/30 s give the ladder 3 seconds of game time to open.
    for (int i = 0; i < 90; ++i) eng.Step();
    auto* ladder = engine::FindObjectOfType<Pavilo::CareerUI>(false);
    ASSERT_NE(ladder, nullptr);
    // The choice may be empty, so this has to hold before it is dereferenced below.
    ASSERT_TRUE(ladder->ChosenChallenge());
    // After challenge 1 is won the ladder must stand on 2, and after 2 on 3.
    EXPECT_EQ(*ladder->ChosenChallenge(), run.challengeId + 1);
}

// The row's name becomes part of the test's name, so it has to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Challenges, AutoPlayChallengeTest, ::testing::ValuesIn(kRuns),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace cricket
