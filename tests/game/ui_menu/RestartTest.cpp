// A restart on the same preferences file keeps the balance and the chosen match settings.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "game/core/Utils.h"
#include "game/ui/framework/CircularScroll.h"
#include "game/ui/menu/TeamSelectionUI.h"
#include "tests/game/ui_menu/MenuFixture.h"

namespace cricket::uitest {

using namespace GameEvents;

// Plays through a match setup, tears the game down and starts it again over the same data
// directory, then compares what is stored and what the team selection screen shows. Start is kept
// apart from SetUp so that Restart can repeat the whole sequence: TearDown, SetUp, then loading
// the menu. Object pointers from before a restart must be looked up again afterwards.
class RestartTest : public MenuTest {
protected:
    void Start() {
        engine::Prefs::SetInt("FirstLaunch", 2);
        Frame();
        LoadUI("UI Prefabs/MenuUI");
        Frame(20);
    }
    // Ends the game as a quit would and starts it again on the same preferences file.
    void Restart() {
        // Must be set before TearDown so that the preferences file outlives it. It goes back to
        // false after SetUp, so the fixture's closing TearDown no longer keeps the directory.
        keepDataDir = true;
        TearDown();
        // Without the file, the second start would have nothing to restore and the later checks
        // would mean little.
        ASSERT_TRUE(std::filesystem::exists(dir / engine::Prefs::kFileName));
        SetUp();
        keepDataDir = false;
        Start();
    }
    void Press(const std::string& name) {
        auto* go = engine::UITestDriver::Find(name, false);
        ASSERT_NE(go, nullptr) << name;
        go->GetComponent<engine::Button>()->Press();
        Frame(30);
    }
};

TEST_F(RestartTest, BalanceAndMatchSettingsSurviveARestart) {
    Start();
    SetStat(UserStats::Coins, 3210);
    // The event carries a change, not a level: 4 minus the current energy brings it to 4 from any
    // start. Playing then costs one, which gives the 3 expected below.
    EventAsync(UpdateEnergyEvent(4 - Stat(UserStats::Energy)));
    EventAsync(GameSettingsEvent(GameSettingsEvent::Pairs{{GameSettingType::MasterVolume, 53},
                                                          {GameSettingType::Vibration, 1}}));
    EventAsync(SetUserUnlockedItemEvent(701));
    Press("Exhibition");
    auto* s = engine::FindObjectOfType<Pavilo::TeamSelectionUI>(true);
    ASSERT_NE(s, nullptr);
    for (auto* c : {s->teamACircularScroll, s->teamBCircularScroll}) ASSERT_NE(c, nullptr);
    // Sets the highlighted item directly by object name, with no scrolling. If no item has that
    // name, the highlight stays as it was.
    auto select = [](Presentation::CircularScroll* c, const std::string& name) {
        for (auto* i : c->items)
            if (i->gameObject()->name == name) c->currentHighlighted = i;
    };
    select(s->teamACircularScroll, "6");
    select(s->teamBCircularScroll, "2");
    // Called once both highlights are in place, since they were set behind the screen's back.
    s->ToggleNextButton();
    engine::UITestDriver::Find("Hard", false)->GetComponent<engine::Toggle>()->SetIsOn(true);
    engine::UITestDriver::Find("Bat1", false)->GetComponent<engine::Toggle>()->SetIsOn(true);
    engine::UITestDriver::Find("20", false)->GetComponent<engine::Toggle>()->SetIsOn(true);
    Press("PlayWithEnergy");
    ASSERT_EQ(scenes, std::vector<std::string>{"Game"});
    const int energy = Stat(UserStats::Energy);
    EXPECT_EQ(energy, 3);

    Restart();
    EXPECT_EQ(Stat(UserStats::Coins), 3210);
    EXPECT_EQ(Stat(UserStats::Energy), energy);
    EXPECT_EQ(Setting(GameSettingType::MasterVolume), 53);
    EXPECT_EQ(Setting(GameSettingType::Vibration), 1);
    // Teams, overs and mode are per match: every launch starts them at their defaults.
    EXPECT_EQ(Setting(GameSettingType::TeamA), 1);
    EXPECT_EQ(Setting(GameSettingType::Overs), 5);
    // Team selection opens on the stored choices.
    Press("Exhibition");
    s = engine::FindObjectOfType<Pavilo::TeamSelectionUI>(true);
    ASSERT_NE(s, nullptr);
    // 20 overs were chosen before the restart, yet the screen opens with 5, while difficulty and
    // bat come back as chosen.
    EXPECT_EQ(s->numberOfOvers, 5);
    EXPECT_EQ(s->gameDifficulty, Difficulty::Hard);
    EXPECT_EQ(s->currentSelectedBat, Bats::Bat1);
    EXPECT_TRUE(engine::UITestDriver::Find("Hard", false)->GetComponent<engine::Toggle>()->isOn());
    auto* coins = Utils::FindChildGameObject(s->transform(), "CoinsValue", true);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->GetComponent<engine::Text>()->text(), "3210");
}

}  // namespace cricket::uitest
