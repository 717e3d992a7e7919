// The main menu over the authored layout and the real profile: level bar and level-up pop-up,
// first-launch window, mode writes, quick play behind the energy check, quit prompt.
#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Graphic.h"
#include "game/ui/menu/MainMenuUI.h"
#include "tests/game/ui_menu/MenuFixture.h"

namespace cricket::uitest {

using namespace GameEvents;

class MainMenuTest : public MenuTest {
protected:
    engine::GameObject* OpenMenu() {
        ui = LoadUI("UI Prefabs/MenuUI");
        Frame(20);
        return ui;
    }
    Pavilo::MainMenuUI* Menu() { return Find<Pavilo::MainMenuUI>("MainMenu"); }
    std::string TextOf(const std::string& name) {
        auto* t = Find<engine::Text>(name);
        return t ? t->text() : "<missing>";
    }
    engine::GameObject* ui = nullptr;
};

TEST(LevelCurve, ExperienceGivesLevelPointsAndWidth) {
    struct Case {
        int xp, level, inLevel, width;
    } cases[] = {{0, 1, 0, 100},    {99, 1, 99, 100}, {100, 2, 0, 100}, {200, 3, 0, 150},
                 {249, 3, 49, 150}, {350, 4, 0, 200}, {800, 6, 0, 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xp);
        const auto p = LevelProgressFromXP(c.xp);
        EXPECT_EQ(p.level, c.level);
        EXPECT_EQ(p.xpInLevel, c.inLevel);
        EXPECT_EQ(p.width, c.width);
    }
}

TEST_F(MainMenuTest, LevelBarFollowsTheProfileAndLevelUpShowsOncePerLevel) {
    ASSERT_NE(OpenMenu(), nullptr);
    auto* menu = Menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(TextOf("LVL_Txt"), "1");
    EXPECT_EQ(TextOf("XP_txt"), "0/100");
    auto* popUp = engine::UITestDriver::Find("LevelPopUp", true);
    ASSERT_NE(popUp, nullptr);
    EXPECT_FALSE(popUp->activeSelf()) << "level 1 never opens the pop-up";

    SetStat(UserStats::Experience, 249);  // a jump from level 1 to 3
    Frame();
    EXPECT_EQ(TextOf("LVL_Txt"), "3");
    EXPECT_EQ(TextOf("XP_txt"), "49/150");
    EXPECT_NEAR(Find<engine::Image>("LVL_BG")->fillAmount(), 49.0f / 150.0f, 1e-5f);
    EXPECT_TRUE(popUp->activeSelf());
    EXPECT_EQ(TextOf("LevelText"), "3");
    EXPECT_EQ(engine::Prefs::GetInt(Pavilo::MainMenuUI::kCurrentLevelKey), 3);

    ASSERT_TRUE(engine::UITestDriver::Click("OkBtn"));
    EXPECT_FALSE(popUp->activeSelf());
    SetStat(UserStats::Experience, 300);  // still level 3: no second pop-up
    Frame();
    EXPECT_EQ(TextOf("XP_txt"), "100/150");
    EXPECT_FALSE(popUp->activeSelf());
}

TEST_F(MainMenuTest, SignInWindowShowsOnTheFirstStartOnly) {
    struct Step {
        bool guest;        // press "GuestUser" in this start
        bool windowShown;  // at the start
        int keyAfter;
    };
    const Step steps[] = {{true, true, 1}, {false, false, 2}, {false, false, 2}};
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(OpenMenu(), nullptr);
        auto* window = engine::UITestDriver::Find("FirstLoginWindow", true);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->activeSelf(), steps[i].windowShown);
        if (steps[i].guest) {
            ASSERT_TRUE(engine::UITestDriver::Click("GuestUser"));
            Frame(3);
            EXPECT_FALSE(window->activeSelf());
        }
        EXPECT_EQ(engine::Prefs::GetInt(Pavilo::MainMenuUI::kFirstLaunchKey), steps[i].keyAfter);
        engine::Object::DestroyImmediate(ui);
        Frame(2);
    }
}

TEST_F(MainMenuTest, BackKeyAsksToQuitExceptOverTheSignInWindow) {
    engine::Prefs::SetInt(Pavilo::MainMenuUI::kFirstLaunchKey, 0);
    ASSERT_NE(OpenMenu(), nullptr);
    BackKey();
    EXPECT_TRUE(popups.empty()) << "the sign-in window is shown";
    ASSERT_TRUE(engine::UITestDriver::Click("GuestUser"));
    Frame(3);
    BackKey();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0], "Quit Game|Are You Sure You Want To Quit?");
}

TEST_F(MainMenuTest, ModeButtonsWriteTheirModeBeforeTheControllerRoutes) {
    engine::Prefs::SetInt(Pavilo::MainMenuUI::kFirstLaunchKey, 2);
    ASSERT_NE(OpenMenu(), nullptr);
    struct Case {
        const char* button;
        GameMode mode;
    } cases[] = {{"Exhibition", GameMode::Exibition},
                 {"TestMatch", GameMode::TestMatch},
                 {"Career", GameMode::CareerMode},
                 {"Tournament", GameMode::Tournament}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(engine::UITestDriver::Click(c.button));
        EXPECT_EQ(Setting(GameSettingType::GameMode), static_cast<int>(c.mode))
            << "written at the press, before the queued event";
        Frame(3);
        BackKey();
        Frame(10);
    }
}

TEST_F(MainMenuTest, QuickPlayTakesEnergyOrOffersIt) {
    engine::Prefs::SetInt(Pavilo::MainMenuUI::kFirstLaunchKey, 2);
    ASSERT_NE(OpenMenu(), nullptr);
    const int before = Stat(UserStats::Energy);
    ASSERT_GT(before, 0);
    ASSERT_TRUE(engine::UITestDriver::Click("QuickPlayWithEnergy"));
    Frame(3);
    EXPECT_EQ(Stat(UserStats::Energy), before - 1);
    EXPECT_EQ(Setting(GameSettingType::GameMode), static_cast<int>(GameMode::QuickPlay));
    EXPECT_EQ(Setting(GameSettingType::Overs), 5);
    EXPECT_EQ(Setting(GameSettingType::CurrentMatchEnergyRequired), 1);
    bool sawQuickPlay = false;
    for (auto& c : clicks) sawQuickPlay |= c.screenID == 1 && c.buttonName == "QuickPlay";
    EXPECT_TRUE(sawQuickPlay) << "the press reaches the controller as QuickPlay";
    auto* button = Find<engine::Button>("QuickPlayWithEnergy");
    ASSERT_NE(button, nullptr) << "the button keeps its name";
    EXPECT_FALSE(button->interactable());
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes.back(), "Game");
}

TEST_F(MainMenuTest, QuickPlayWithoutEnergyConsumesNothing) {
    engine::Prefs::SetInt(Pavilo::MainMenuUI::kFirstLaunchKey, 2);
    ASSERT_NE(OpenMenu(), nullptr);
    SetStat(UserStats::Energy, 0);
    EventAsync(UpdateEnergyEvent(-Stat(UserStats::Energy)));
    Frame();
    ASSERT_EQ(Stat(UserStats::Energy), 0);
    ASSERT_TRUE(engine::UITestDriver::Click("QuickPlayWithEnergy"));
    Frame(5);
    EXPECT_EQ(Stat(UserStats::Energy), 0);
    EXPECT_TRUE(scenes.empty());
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups.back().rfind("Not Enough Energy|", 0), 0u) << popups.back();
}

TEST(QuickPlayTeams, DrawnFromTheAnsweredIndexesOnly) {
    engine::Debug::SetConsoleEnabled(false);
    const std::vector<std::vector<int>> lists = {{1, 2, 50, 51}, {3, 9}, {7, 7, 100}};
    for (const auto& list : lists)
        for (int i = 0; i < 50; ++i) {
            auto [a, b] = ControlLayer::MenuUIController::setRandomTeams(list);
            EXPECT_NE(a, b);
            EXPECT_NE(std::find(list.begin(), list.end(), a), list.end()) << a;
            EXPECT_NE(std::find(list.begin(), list.end(), b), list.end()) << b;
        }
    EXPECT_EQ(ControlLayer::MenuUIController::setRandomTeams({4}), (std::pair{4, 4}));
}

}  // namespace cricket::uitest
