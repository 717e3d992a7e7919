// The menu tutorial's hooks over the authored menu: waiting for the sign-in window and for
// team selection, and the presses run on the player's behalf.
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "game/ui/menu/MainMenuUI.h"
#include "game/ui/menu/MenuTutorialHelper.h"
#include "game/ui/menu/TeamSelectionUI.h"
#include "tests/game/ui_menu/MenuFixture.h"

namespace cricket::uitest {

using namespace GameEvents;

class TutorialHooksTest : public MenuTest {
protected:
    Pavilo::MenuSceneUITutorialHelper* Start(bool firstLaunch) {
        if (!firstLaunch) engine::Prefs::SetInt("FirstLaunch", 2);
        Frame();
        LoadUI("UI Prefabs/MenuUI");
        Frame(20);
        auto* go = engine::GameObject::Create("TutorialHooks");
        auto* h = go->AddComponent<Pavilo::MenuSceneUITutorialHelper>();
        Frame();
        return h;
    }
};

TEST_F(TutorialHooksTest, QuickPlayStepWaitsForTheSignInWindowAndStartsTheMatch) {
    auto* h = Start(true);
    ASSERT_NE(h->mainMenuUIScript, nullptr);
    ASSERT_TRUE(h->mainMenuUIScript->firstLoginWindow->activeSelf());
    int resumed = 0;
    h->onQuickPlayTutorialReady([&](bool go) { resumed += go ? 1 : 100; });
    Frame(5);
    EXPECT_EQ(resumed, 0) << "the sign-in window is still shown";
    ASSERT_TRUE(engine::UITestDriver::Click("GuestUser"));
    Frame(5);
    EXPECT_EQ(resumed, 1) << "once, in the first frame without the window";

    EventAsync(UpdateEnergyEvent(3 - Stat(UserStats::Energy)));
    h->onQuickPlayEnergyClick();
    Frame(3);
    EXPECT_EQ(Stat(UserStats::Energy), 2);
    EXPECT_EQ(Setting(GameSettingType::GameMode), static_cast<int>(GameMode::QuickPlay));
    EXPECT_EQ(Setting(GameSettingType::Overs), 5);
    EXPECT_EQ(Setting(GameSettingType::CurrentMatchEnergyRequired), 1);
    EXPECT_EQ(scenes, std::vector<std::string>{"Game"});
}

TEST_F(TutorialHooksTest, ExhibitionStepHoldsTheStartButtonUntilTheOverlayTaps) {
    auto* h = Start(false);
    ASSERT_NE(h->teamSelectionUIScript, nullptr);
    h->onExhibitionClick();
    Frame(30);
    EXPECT_EQ(Setting(GameSettingType::GameMode), static_cast<int>(GameMode::Exibition));
    auto* next = h->teamSelectionUIScript->nextButton;
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(next->gameObject()->activeInHierarchy()) << "team selection is open";

    int resumed = 0;
    h->onExhibitionTutorialReady([&](bool) { ++resumed; });
    EXPECT_EQ(next->gameObject()->name, "PlayWithEnergyTutorial");
    EventAsync(UpdateEnergyEvent(3 - Stat(UserStats::Energy)));
    Frame(3);
    EXPECT_EQ(resumed, 0);
    next->Press();  // the overlay's tap on the highlighted copy
    Frame(3);
    EXPECT_EQ(next->gameObject()->name, "PlayWithEnergy");
    EXPECT_EQ(resumed, 1);
    EXPECT_TRUE(scenes.empty()) << "the renamed button started nothing";
    EXPECT_EQ(Stat(UserStats::Energy), 3);

    h->onExhibitionEnergyClick();
    Frame(3);
    EXPECT_EQ(Stat(UserStats::Energy), 2);
    EXPECT_EQ(scenes, std::vector<std::string>{"Game"});
}

}  // namespace cricket::uitest
