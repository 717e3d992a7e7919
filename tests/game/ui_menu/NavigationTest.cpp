// The menu's navigation over the authored layout: every routed button of every menu screen
// opens the screen the routing says, and back returns to the screen it came from.
#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/ui/framework/UIScreenManager.h"
#include "tests/game/ui_menu/MenuFixture.h"

namespace cricket::uitest {

using namespace GameEvents;

// Loads the real menu prefab and drives it through named buttons and screen-switch events, then
// reads the current screen from the UI controller. SetUp prepares the preference and loads the
// layout; Press and Open each run frames afterwards, so Current is read once the change has had
// time to happen. One test checks each route on its own from a table, the other walks a whole
// chain so that back has several screens to unwind.
class NavigationTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // Set before the first frame and before the menu loads, so both run with this value in
        // place.
        engine::Prefs::SetInt("FirstLaunch", 2);
        Frame();
        LoadUI("UI Prefabs/MenuUI");
        Frame(20);
    }
    // Takes the first scene controller that is a UIController with a manager; -1 means none was
    // found.
    int Current() {
        for (auto& c : gm->sceneControllers)
            if (auto* u = dynamic_cast<UIController*>(c.get()); u && u->manager())
                return u->manager()->currentScreen;
        return -1;
    }
    // Presses a shown button by name as a player would.
    void Press(const std::string& name) {
        // A failed ASSERT in this helper returns from the helper alone; the calling test carries
        // on to its own check of Current.
        auto* go = engine::UITestDriver::Find(name, false);
        ASSERT_NE(go, nullptr) << name;
        auto* b = go->GetComponent<engine::Button>();
        ASSERT_NE(b, nullptr) << name;
        ASSERT_TRUE(b->IsInteractable()) << name;
        b->Press();
        Frame(30);
    }
    void Open(MenuScreenID id) {
        EventAsync(UIScreenEvent(static_cast<int>(id), UIScreenEventType::Switch));
        Frame(30);
    }
};

TEST_F(NavigationTest, EveryRoutedButtonOpensItsScreenAndBackReturns) {
    using S = MenuScreenID;
    struct Route {
        S from;
        const char* button;
        S to;
        GameMode mode = GameMode::None;  // written before the screen is opened
    };
    const Route routes[] = {
        {S::MainMenu, "Exhibition", S::TeamSelection},
        {S::MainMenu, "TestMatch", S::TeamSelection},
        {S::MainMenu, "Tournament", S::TournamentSelection},
        {S::MainMenu, "Career", S::Career},
        {S::MainMenu, "Settings", S::Settings},
        {S::MainMenu, "Store", S::Store},
        {S::TeamSelection, "MatchSettings", S::OverSelection, GameMode::Exibition},
        {S::TeamSelection, "Stadium", S::StadiumSelection, GameMode::Exibition},
        {S::OverSelection, "Next", S::StadiumSelection},
        {S::StadiumSelection, "Next", S::SquadInfo},
        {S::SquadInfo, "CustomizeTeamA", S::SquadSelection},
        {S::SquadInfo, "CustomizeTeamB", S::SquadSelection},
        {S::SquadSelection, "Next", S::SquadInfo},
    };
    for (const auto& r : routes) {
        SCOPED_TRACE(std::string(ToString(r.from)) + " " + r.button);
        // Starting over here keeps a row from depending on the screen where the previous one
        // ended.
        Open(S::MainMenu);
        // Sent before TeamSelection opens, so the screen is shown with the mode already set. Rows
        // with None send nothing and run under whatever mode is current.
        if (r.mode != GameMode::None)
            EventAsync(GameSettingsEvent(
                GameSettingsEvent::Pairs{{GameSettingType::GameMode, static_cast<int>(r.mode)}}));
        if (r.from != S::MainMenu) Open(r.from);
        // An ASSERT, because pressing from the wrong screen would prove nothing; it ends the
        // remaining rows too.
        ASSERT_EQ(Current(), static_cast<int>(r.from));
        Press(r.button);
        EXPECT_EQ(Current(), static_cast<int>(r.to));
        if (r.to == S::SquadInfo && r.from == S::SquadSelection) continue;  // Next, not Back
        Press("Back");
        EXPECT_EQ(Current(), static_cast<int>(r.from)) << "back returns";
    }
}

TEST_F(NavigationTest, ExhibitionWalkFromTheMainMenuToTheSquadsAndBack) {
    Press("Exhibition");
    ASSERT_EQ(Current(), static_cast<int>(MenuScreenID::TeamSelection));
    Press("MatchSettings");
    Press("Next");
    ASSERT_EQ(Current(), static_cast<int>(MenuScreenID::StadiumSelection));
    Press("Next");
    ASSERT_EQ(Current(), static_cast<int>(MenuScreenID::SquadInfo));
    // MatchSettings led through OverSelection, which the way forward does not check, so it is
    // checked here. Each press starts where the last one landed, so one wrong step makes the later
    // ones fail as well.
    for (auto expected : {MenuScreenID::StadiumSelection, MenuScreenID::OverSelection,
                          MenuScreenID::TeamSelection, MenuScreenID::MainMenu}) {
        Press("Back");
        EXPECT_EQ(Current(), static_cast<int>(expected));
    }
}

}  // namespace cricket::uitest
