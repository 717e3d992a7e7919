// The menu tutorial's hooks over the authored menu: waiting for the sign-in window and for
// team selection, and the presses run on the player's behalf.
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "game/core/Utils.h"
#include "game/ui/framework/UIScreenTutorial.h"
#include "game/ui/menu/MainMenuUI.h"
#include "game/ui/menu/MenuTutorialHelper.h"
#include "game/ui/menu/TeamSelectionUI.h"
#include "tests/game/ui_menu/MenuFixture.h"

namespace cricket::uitest {

using namespace GameEvents;

class TutorialHooksTest : public MenuTest {
protected:
    // With firstLaunch the preference is left alone and the test expects the sign-in window;
    // otherwise 2 is stored before the menu loads, so the menu's scripts start with it. The helper
    // is added only after the menu has run for 20 frames and gets one frame of its own, because
    // the tests read its script pointers as soon as this returns.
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
    // The sum checks the number of calls and their argument together: one call with true gives 1,
    // two give 2, and a call with false adds 100.
    h->onQuickPlayTutorialReady([&](bool go) { resumed += go ? 1 : 100; });
    Frame(5);
    EXPECT_EQ(resumed, 0) << "the sign-in window is still shown";
    ASSERT_TRUE(engine::UITestDriver::Click("GuestUser"));
    Frame(5);
    EXPECT_EQ(resumed, 1) << "once, in the first frame without the window";

    // The event carries a difference, not a level: from 5 the amount sent is -2, from 0 it is 3.
    // Energy is 3 afterwards whatever the profile started with, so the 2 expected below means that
    // one unit was spent.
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
    // While the hook waits, the button's object carries another name, and the press that ends the
    // wait gives the old one back. Code that finds the button by name has to reckon with both.
    h->onExhibitionTutorialReady([&](bool) { ++resumed; });
    EXPECT_EQ(next->gameObject()->name, "PlayWithEnergyTutorial");
    EventAsync(UpdateEnergyEvent(3 - Stat(UserStats::Energy)));
    Frame(3);
    EXPECT_EQ(resumed, 0);
    // This press is used up by the hook: it resumes the callback once, but loads no scene and
    // leaves the energy at 3.
    next->Press();  // the overlay's tap on the highlighted copy
    Frame(3);
    EXPECT_EQ(next->gameObject()->name, "PlayWithEnergy");
    EXPECT_EQ(resumed, 1);
    EXPECT_TRUE(scenes.empty()) << "the renamed button started nothing";
    EXPECT_EQ(Stat(UserStats::Energy), 3);

    // The hook does what the held press did not: it takes one energy, from 3 to 2, and loads the
    // match.
    h->onExhibitionEnergyClick();
    Frame(3);
    EXPECT_EQ(Stat(UserStats::Energy), 2);
    EXPECT_EQ(scenes, std::vector<std::string>{"Game"});
}

// The authored step data over the real menu: what a new player is walked through.
class MenuTutorialDataTest : public MenuTest {
protected:
    // Preferences that choose the tutorial step have to be written before this call, since the
    // menu starts here. Energy is brought to 3 at the end, so a test that expects 2 is checking
    // for a single charge.
    void Load() {
        Frame();
        LoadUI("UI Prefabs/MenuUI");
        Frame(20);
        EventAsync(UpdateEnergyEvent(3 - Stat(UserStats::Energy)));
        Frame();
    }
    // Looked up again on each call, because the panel comes and goes between steps; the tests read
    // null as no step on show.
    engine::GameObject* Panel() { return engine::UITestDriver::Find("TutorialPanel", true); }
    std::string Message() {
        auto* box = Panel() ? Utils::FindChildGameObject(Panel()->transform(), "MessageBox", true)
                            : nullptr;
        if (!box && Panel())
            box = Utils::FindChildGameObject(Panel()->transform(), "MessageBox(Clone)", true);
        auto* t = box ? box->GetComponentInChildren<engine::Text>(true) : nullptr;
        return t ? t->text() : "<none>";
    }
    // The copy of a control above the panel.
    engine::GameObject* Copy(const std::string& name) {
        return Panel() ? Utils::FindChildGameObject(Panel()->transform(), name, true) : nullptr;
    }
    // A step is stored as the prefix plus its control's name, for example Tuto_Exhibition, with 1
    // for finished. A key that was never written reads as 0, so the step counts as not done.
    static bool Done(const char* control) {
        return engine::Prefs::GetInt(std::string("Tuto_") + control, 0) == 1;
    }
};

TEST_F(MenuTutorialDataTest, FirstLaunchPointsAtQuickMatchOnceTheSignInWindowCloses) {
    Load();
    EXPECT_EQ(Panel(), nullptr) << "the sign-in window comes first";
    ASSERT_TRUE(engine::UITestDriver::Click("GuestUser"));
    Frame(5);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_NE(Copy("QuickPlayWithEnergy"), nullptr);
    EXPECT_EQ(Message(), "Tap Quick Match to play");

    // The player's tap lands on the copy: the hook spends the energy and starts the match.
    ASSERT_TRUE(engine::UITestDriver::Tap("QuickPlayWithEnergy"));
    Frame(5);
    EXPECT_EQ(scenes, std::vector<std::string>{"Game"});
    // Load left 3, so 2 is one charge; 1 would mean that both the copy and the button under it had
    // spent energy.
    EXPECT_EQ(Stat(UserStats::Energy), 2) << "charged once";
    EXPECT_EQ(Setting(GameSettingType::GameMode), static_cast<int>(GameMode::QuickPlay));
    EXPECT_TRUE(Done("QuickPlayWithEnergy"));
    EXPECT_EQ(Panel(), nullptr) << "the exhibition step waits for the next visit";
    EXPECT_FALSE(Done("Exhibition"));
}

TEST_F(MenuTutorialDataTest, NextVisitWalksThroughAnExhibitionStart) {
    engine::Prefs::SetInt("FirstLaunch", 2);
    // With the quick match step already stored as done, the exhibition step is the first one left.
    // Both preferences must be there before Load.
    engine::Prefs::SetInt("Tuto_QuickPlayWithEnergy", 1);
    Load();
    ASSERT_NE(Copy("Exhibition"), nullptr);
    EXPECT_EQ(Message(), "Pick your own teams");
    ASSERT_TRUE(engine::UITestDriver::Tap("Exhibition"));
    Frame(30);
    EXPECT_TRUE(Done("Exhibition"));
    EXPECT_EQ(Setting(GameSettingType::GameMode), static_cast<int>(GameMode::Exibition));
    auto* team = engine::FindObjectOfType<Pavilo::TeamSelectionUI>(true);
    ASSERT_NE(team, nullptr);
    EXPECT_TRUE(team->gameObject()->activeInHierarchy()) << "team selection is open";
    EXPECT_EQ(Panel(), nullptr) << "the start step waits for the player's first Play";

    // The first Play is held; the overlay then points at Play, and its tap starts the match.
    ASSERT_TRUE(engine::UITestDriver::Tap("PlayWithEnergyTutorial"));
    Frame(5);
    // The tap found the button under its waiting name. It costs nothing and loads nothing, and
    // from here on the button answers to PlayWithEnergy again, which is the name the second tap
    // uses.
    EXPECT_TRUE(scenes.empty());
    EXPECT_EQ(Stat(UserStats::Energy), 3);
    ASSERT_NE(Copy("PlayWithEnergy"), nullptr);
    EXPECT_EQ(Message(), "Play: 1 energy a match");
    ASSERT_TRUE(engine::UITestDriver::Tap("PlayWithEnergy"));
    Frame(5);
    EXPECT_EQ(scenes, std::vector<std::string>{"Game"});
    EXPECT_EQ(Stat(UserStats::Energy), 2);
    EXPECT_TRUE(Done("PlayWithEnergy"));
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(MenuTutorialDataTest, ReturningPlayerSeesNoStep) {
    engine::Prefs::SetInt("FirstLaunch", 2);
    PastTheTutorial();
    Load();
    EXPECT_EQ(Panel(), nullptr);
    // A menu without the tutorial component would show no panel either, so the test also checks
    // that the component is there and switched off.
    auto* t = engine::FindObjectOfType<UIScreenTutorial>(true);
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->enabled());
    ASSERT_TRUE(engine::UITestDriver::Tap("QuickPlayWithEnergy"));
    Frame(5);
    EXPECT_EQ(Stat(UserStats::Energy), 2) << "the main menu's own energy check";
}

}  // namespace cricket::uitest
