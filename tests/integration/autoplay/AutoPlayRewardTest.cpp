// The result screen of a match played headless on the field: the reward tally, fed by the
// reward controller from the match's own deliveries, adds up to the coins the screen offers,
// doubles with the reward, and its total is what the claim credits.
#include <gtest/gtest.h>

#include <string>

#include "app/Modules.h"
#include "app/autoplay/AutoPlay.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/EventUtils.h"
#include "game/core/Utils.h"
#include "game/events/ProfileEvents.h"
#include "game/ui/ingame/GameOverUI.h"
#include "tests/support/GameReset.h"

namespace cricket {
namespace {

using GameEvents::GetUserStatsEvent;

int Stat(UserStats key) {
    int v = -1;
    GetUserStatsEvent e;
    e.GetParamaters([&](GetUserStatsEvent::Pairs& p) { v = p[0].val; }, {key});
    EventAsync(e);
    return v;
}
int Coins() { return Stat(UserStats::Coins); }

std::string TextOf(engine::GameObject* root, const std::string& name) {
    auto* go = Utils::FindChildGameObject(root->transform(), name, true);
    auto* t = go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
    return t ? t->text() : "(none)";
}

// The number at the end of a text ("Claim 125" -> 125).
int Trailing(const std::string& s) {
    const size_t at = s.find_last_not_of("0123456789");
    return at + 1 < s.size() ? std::stoi(s.substr(at + 1)) : -1;
}

struct RewardRun {
    const char* mode;
    bool itemised;  // the result screen offers the tally
};

class AutoPlayRewardTest : public ::testing::TestWithParam<RewardRun> {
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
        app::AutoPlay::Stop();
        app::Shutdown();
        testing::ResetGameState();
    }
};

TEST_P(AutoPlayRewardTest, TheTallyAddsUpToTheClaimDoublesWithItAndIsWhatTheClaimCredits) {
    const RewardRun& run = GetParam();
    app::AutoPlayOptions options;
    options.mode = run.mode;
    options.overs = 1;
    options.seed = 7;
    app::AutoPlay::Start(options);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Splash"));
    int shown = -1, offered = -1, tally = -1, doubledOffer = -1, doubledTally = -1;
    int before = -1, after = -1, energy = -1;
    bool tallyOffered = false;
    auto& eng = engine::Engine::Instance();
    for (int frame = 0; frame < 200000 && !engine::Application::quitRequested(); ++frame) {
        eng.Step();
        if (after >= 0) continue;
        auto* screen = engine::FindObjectOfType<Pavilo::GameOverUI>(false);
        if (!screen || !screen->gameObject()->activeInHierarchy()) continue;
        if (shown < 0) shown = frame;
        if (frame - shown < 10) continue;  // the screen's answers and its opening
        auto* panel = Utils::FindChildGameObject(screen->transform(), "RewardInfoPanel", true);
        ASSERT_NE(panel, nullptr);
        offered = Trailing(TextOf(screen->gameObject(), "ClaimText"));
        auto* info = Utils::FindChildGameObject(screen->transform(), "RewardInfo", true);
        tallyOffered = info && info->activeInHierarchy();
        panel->SetActive(true);
        tally = Trailing(TextOf(panel, "TotalCoinsValue"));
        panel->SetActive(false);
        screen->OnShare(true);  // a share doubles the reward once
        doubledOffer = Trailing(TextOf(screen->gameObject(), "ClaimText"));
        panel->SetActive(true);
        doubledTally = Trailing(TextOf(panel, "TotalCoinsValue"));
        panel->SetActive(false);
        before = Coins();
        energy = Stat(UserStats::Energy);
        auto* claim = Utils::FindChildGameObject(screen->transform(), "Claim", true);
        ASSERT_NE(claim, nullptr);
        claim->GetComponent<engine::Button>()->Press();
        after = Coins();
    }
    ASSERT_TRUE(app::AutoPlay::Failure().empty()) << app::AutoPlay::Failure();
    ASSERT_GE(shown, 0) << "no result screen";
    EXPECT_EQ(tallyOffered, run.itemised);
    EXPECT_EQ(energy, 4) << "the match took one point of the full five";
    EXPECT_EQ(after - before, doubledOffer) << "the claim credits what it offers";
    if (!run.itemised) return;
    EXPECT_GT(offered, 0);
    EXPECT_EQ(tally, offered) << "the tally itemises the whole reward";
    EXPECT_EQ(doubledOffer, 2 * offered);
    EXPECT_EQ(doubledTally, doubledOffer);
    EXPECT_EQ(after - before, doubledTally) << "the claim credits the tally's total";
}

// An exhibition match earns runs-based coins (and the overs' reward when won); a quick match
// only its game mode's reward, with nothing to itemise. One run a process.
INSTANTIATE_TEST_SUITE_P(Modes, AutoPlayRewardTest,
                         ::testing::Values(RewardRun{"exhibition", true},
                                           RewardRun{"quickplay", false}),
                         [](const auto& i) { return std::string(i.param.mode); });

}  // namespace
}  // namespace cricket
