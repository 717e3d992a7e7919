// The loading layout: the bar and percentage follow the progress holder, tips are those of the
// stored game mode or of every mode, and change every second.
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/LevelLoadManager.h"
#include "game/ui/menu/LoadingScreen.h"
#include "tests/game/ui_menu/MenuFixture.h"

namespace cricket::uitest {

using Presentation::DefaultLoadingSceneUI;

// Open builds the screen as the loader would. Tests then change the holder's percentages or hand
// over tips, run a frame and read the widgets.
class LoadingScreenTest : public MenuTest {
protected:
    // The layout under a progress holder, as the level loader places it.
    DefaultLoadingSceneUI* Open(bool withHolder = true) {
        engine::Transform* parent = nullptr;
        if (withHolder) {
            auto* holder = engine::GameObject::Create("LoadingSceneProgress");
            // Kept so that tests can move the progress; it stays null after Open(false).
            progress = holder->AddComponent<LoadingSceneProgress>();
            parent = holder->transform();
        }
        auto t = engine::Assets::Load<engine::ObjectTemplate>(LevelLoadManager::kLoadingUITemplate);
        if (!t) return nullptr;
        auto* ui = engine::Instantiate(*t);
        // The screen is placed under the holder before the first frame runs, so the holder is
        // already its parent when it first updates.
        if (parent) ui->transform()->SetParent(parent, false);
        Frame();
        return ui->GetComponent<DefaultLoadingSceneUI>();
    }
    static std::shared_ptr<LoadingTips> Tips(std::vector<std::pair<GameMode, std::string>> rows) {
        auto t = std::make_shared<LoadingTips>();
        for (auto& [m, s] : rows) t->tips.push_back({m, s});
        return t;
    }
    LoadingSceneProgress* progress = nullptr;
};

TEST(LoadingPercent, RoundsToTheNearestWholeNumber) {
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0 %"}, {49.4f, "49 %"}, {49.6f, "50 %"}, {99.5f, "100 %"}, {100.0f, "100 %"}};
    for (auto [v, s] : cases) EXPECT_EQ(DefaultLoadingSceneUI::PercentText(v), s) << v;
}

TEST_F(LoadingScreenTest, BarAndPercentFollowTheMeanProgress) {
    auto* screen = Open();
    ASSERT_NE(screen, nullptr);
    // The mean of 60 and 39.2 is 49.6. The slider keeps the fraction while the text rounds to 50.
    progress->sceneCompletePercentage = 60;
    progress->sceneHandlerInitPercentage = 39.2f;
    Frame();
    ASSERT_NE(screen->loadingBarSlider, nullptr);
    EXPECT_FLOAT_EQ(screen->loadingBarSlider->value(), 49.6f);
    EXPECT_EQ(screen->loadingBarText->text(), "50 %");
}

TEST_F(LoadingScreenTest, WithoutAHolderTheBarStaysAsLaidOut) {
    auto* screen = Open(false);
    ASSERT_NE(screen, nullptr);
    // Several frames pass to show that updating without a holder neither fails nor moves the bar.
    Frame(3);
    EXPECT_EQ(screen->loadingBarText->text(), "0 %");
    EXPECT_FLOAT_EQ(screen->loadingBarSlider->value(), 0.0f);
}

TEST_F(LoadingScreenTest, TipsOfTheModeAndOfEveryModeChangeEverySecond) {
    EventAsync(GameEvents::GameSettingsEvent(GameEvents::GameSettingsEvent::Pairs{
        {GameSettingType::GameMode, static_cast<int>(GameMode::QuickPlay)}}));
    auto* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->gameMode, GameMode::QuickPlay);
    // Two of the four rows survive: the one for the stored mode and the one for None, which fits
    // every mode.
    screen->callbackLoadingTips(Tips({{GameMode::QuickPlay, "quick"},
                                      {GameMode::Exibition, "exhibition"},
                                      {GameMode::None, "any"},
                                      {GameMode::TestMatch, "test"}}));
    ASSERT_EQ(screen->tipsList.size(), 2u);
    std::set<std::string> seen;
    // Half a second per frame makes 80 frames last 40 seconds, enough one-second changes for both
    // tips to turn up. The set also holds the text of the very first frame, so the layout's own
    // text would fail the comparison.
    engine::Engine::Instance().SetClock(std::make_unique<engine::VirtualClock>(0.5));
    for (int s = 0; s < 80; ++s) {
        Frame();
        seen.insert(screen->loadingTipsTxt->text());
    }
    // The engine instance is shared, so the default clock goes back in before the check.
    engine::Engine::Instance().SetClock(std::make_unique<engine::VirtualClock>());
    EXPECT_EQ(seen, (std::set<std::string>{"quick", "any"}));
}

TEST_F(LoadingScreenTest, NoMatchingTipKeepsTheLayoutText) {
    EventAsync(GameEvents::GameSettingsEvent(GameEvents::GameSettingsEvent::Pairs{
        {GameSettingType::GameMode, static_cast<int>(GameMode::CareerMode)}}));
    auto* screen = Open();
    ASSERT_NE(screen, nullptr);
    // The stored mode is CareerMode and the only row is for QuickPlay, so the list stays empty and
    // there is nothing to replace the laid-out text with.
    screen->callbackLoadingTips(Tips({{GameMode::QuickPlay, "quick"}}));
    screen->callbackLoadingTips(nullptr);  // not a tips asset: list unchanged
    Frame(3);
    EXPECT_TRUE(screen->tipsList.empty());
    EXPECT_EQ(screen->loadingTipsTxt->text(), "Get ready: the players are walking out.");
}

}  // namespace cricket::uitest
