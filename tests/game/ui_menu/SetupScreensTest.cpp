// Settings, overs and stadium screens over the authored menu layout and the real settings.
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Selectable.h"
#include "game/ui/menu/SettingsUI.h"
#include "game/ui/menu/SetupScreens.h"
#include "tests/game/ui_menu/MenuFixture.h"

namespace cricket::uitest {

using namespace GameEvents;

// Opens the settings, overs and stadium screens in the real menu, works their controls, and checks
// what reaches the stored settings or the stadium event. Open loads the menu on first use, which
// lets a test write settings before any screen exists. The settings screen writes as its controls
// change, whereas the overs and stadium screens are checked after a switch to the main menu has
// hidden them, since that is when they hand over the choice.
class SetupScreensTest : public MenuTest {
protected:
    void Open(MenuScreenID id) {
        // The menu is loaded once per test; later calls reuse it and just switch screens.
        if (!ui) {
            Frame();  // the application controllers start first, as in the game
            ui = LoadUI("UI Prefabs/MenuUI");
            Frame(5);
        }
        EventAsync(UIScreenEvent(static_cast<int>(id), UIScreenEventType::Switch));
        Frame(20);
    }
    void Write(GameSettingType key, int value) {
        EventAsync(GameSettingsEvent(GameSettingsEvent::Pairs{{key, value}}));
    }
    void Toggle(const std::string& name) {
        // Shown controls only: other screens have toggles of the same names.
        auto* go = engine::UITestDriver::Find(name, false);
        auto* t = go ? go->GetComponent<engine::Toggle>() : nullptr;
        ASSERT_NE(t, nullptr) << name;
        // Switches on and never off, so repeating a choice is harmless.
        t->SetIsOn(true);
    }
    engine::GameObject* ui = nullptr;
};

// Pins the conversion between two simple mistakes. 0.57f lies slightly below 0.57, so cutting off
// the exact product would give 56, while rounding to the nearest whole number would turn 99.9 into
// 100, where 99 is expected.
TEST(SettingsVolume, StoredValuesComeBackUnchanged) {
    for (int v = 0; v <= 100; ++v)
        EXPECT_EQ(Pavilo::SettingsUI::VolumeOf(static_cast<float>(v) / 100.0f), v) << v;
    EXPECT_EQ(Pavilo::SettingsUI::VolumeOf(0.999f), 99);
    EXPECT_EQ(Pavilo::SettingsUI::VolumeOf(0.57f), 57);
}

// Both settings are written before the menu is loaded, so the screen has to pick them up when it
// first shows.
TEST_F(SetupScreensTest, SettingsKeepTheStoredVolumeAndVibration) {
    Write(GameSettingType::MasterVolume, 53);
    Write(GameSettingType::Vibration, 1);
    Open(MenuScreenID::Settings);
    auto* screen = engine::FindObjectOfType<Pavilo::SettingsUI>(true);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->masterSoundSlider, nullptr);
    EXPECT_FLOAT_EQ(screen->masterSoundSlider->value(), 0.53f);
    // Filling the slider must not write back a shifted value, such as 52 for 53.
    EXPECT_EQ(Setting(GameSettingType::MasterVolume), 53);
    // isOn runs opposite to the stored setting: false while Vibration is 1, and true once a tap
    // has stored 0.
    EXPECT_FALSE(screen->isOn) << "vibration stored on: the switch starts on";

    // The setting is read with no frame in between, so the slider has to write it at once.
    screen->masterSoundSlider->SetValue(1.0f);
    EXPECT_EQ(Setting(GameSettingType::MasterVolume), 100);
    screen->masterSoundSlider->SetValue(0.0f);
    EXPECT_EQ(Setting(GameSettingType::MasterVolume), 0);

    // Both words show; the one in white names the state and the knob is green only while on.
    auto* knob = engine::UITestDriver::Find("ToggleHandle", true)->GetComponent<engine::Image>();
    // Full opacity marks the word that applies, and the other word must be below it. The knob
    // counts as green when its green channel exceeds red by more than 0.2.
    auto looks = [&](bool vibrating) {
        EXPECT_TRUE(screen->vibrationOnIcon->activeSelf() &&
                    screen->vibrationOffIcon->activeSelf());
        EXPECT_EQ(screen->onIconText->color().a == 1.0f, vibrating);
        EXPECT_EQ(screen->offIconText->color().a == 1.0f, !vibrating);
        EXPECT_EQ(knob->color().g > knob->color().r + 0.2f, vibrating) << "green knob";
    };
    looks(true);
    // One tap slides the handle over a quarter second (speed 4) and turns vibration off.
    ASSERT_TRUE(engine::UITestDriver::Click("TurnOn"));
    // Enough frames for the slide to finish; switching must be false again before the next tap.
    Frame(30);
    EXPECT_FALSE(screen->switching);
    EXPECT_EQ(Setting(GameSettingType::Vibration), 0);
    EXPECT_TRUE(screen->isOn);
    looks(false);
    ASSERT_TRUE(engine::UITestDriver::Click("TurnOn"));
    Frame(30);
    EXPECT_EQ(Setting(GameSettingType::Vibration), 1);
    looks(true);

    // The language list reads like the closed control: the options in its lettering.
    auto* list = screen->languageDropDown;
    ASSERT_NE(list, nullptr);
    list->Show();
    ASSERT_NE(list->list(), nullptr);
    const auto labels = list->list()->GetComponentsInChildren<engine::Text>();
    // Stops here if an option has no label, since the loop below would pass on an empty list.
    ASSERT_EQ(labels.size(), list->options().size());
    for (auto* t : labels) {
        EXPECT_EQ(t->color(), list->captionText()->color()) << t->text();
        EXPECT_EQ(t->fontSize(), list->captionText()->fontSize());
    }
    // The list's background must differ from the lettering, or the options could not be read.
    EXPECT_NE(list->list()->GetComponent<engine::Image>()->color(), list->captionText()->color());
    list->Hide();
}

TEST_F(SetupScreensTest, OversPreselectTheStoredCountAndWriteTheChoiceOnHide) {
    // 20 matches an entry and must switch on that one alone. 15 matches none, so no entry is on,
    // and hiding the screen must still leave 15 stored.
    struct Case {
        int stored;
        const char* entryOn;  // nullptr: none
    } cases[] = {{20, "20Overs"}, {15, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Write(GameSettingType::Overs, c.stored);
        Open(MenuScreenID::OverSelection);
        auto* screen = engine::FindObjectOfType<Pavilo::OverSelectionUI>(true);
        ASSERT_NE(screen, nullptr);
        auto* content = screen->list.content;
        ASSERT_NE(content, nullptr);
        // Checked in both rounds, so showing the screen a second time must not add entries.
        EXPECT_EQ(content->transform()->childCount(), 7);
        for (int i = 0; i < content->transform()->childCount(); ++i) {
            auto* entry = content->transform()->GetChild(i)->gameObject();
            const bool on = entry->GetComponent<engine::Toggle>()->isOn();
            EXPECT_EQ(on, c.entryOn && entry->name == c.entryOn) << entry->name;
        }
        // Leaving for the main menu hides the overs screen, which is the moment it writes its
        // choice.
        EventAsync(
            UIScreenEvent(static_cast<int>(MenuScreenID::MainMenu), UIScreenEventType::Switch));
        Frame(20);
        EXPECT_EQ(Setting(GameSettingType::Overs), c.stored);
    }
    Open(MenuScreenID::OverSelection);
    // The three choices are made on the open screen, and the settings are read after it is hidden.
    // The stored count is 15 from the last round, so 50 can come only from the toggle.
    Toggle("Hard");
    Toggle("Bat2");
    Toggle("50Overs");
    EventAsync(UIScreenEvent(static_cast<int>(MenuScreenID::MainMenu), UIScreenEventType::Switch));
    Frame(20);
    EXPECT_EQ(Setting(GameSettingType::GameDifficulty), 2);
    EXPECT_EQ(Setting(GameSettingType::EquippedBat), 2);
    EXPECT_EQ(Setting(GameSettingType::Overs), 50);
}

TEST_F(SetupScreensTest, StadiumChoiceReachesTheModeOnHide) {
    // Records every event in order, so back() is the latest one. The last field tells whether a
    // callback came with it: true for the event sent on show, false for the one sent on hide.
    std::vector<std::tuple<int, int, int, bool>> sent;  // stadium, climate, ground, asks back
    Listen<UI::StadiumSelectionEvent>([&](UI::StadiumSelectionEvent& e) {
        sent.emplace_back(e.stadiumIndex, static_cast<int>(e.climateType),
                          static_cast<int>(e.groundType), static_cast<bool>(e.callBack));
    });
    auto hide = [&] {
        EventAsync(
            UIScreenEvent(static_cast<int>(MenuScreenID::MainMenu), UIScreenEventType::Switch));
        Frame(20);
    };
    Open(MenuScreenID::StadiumSelection);
    // Calling back() on an empty vector is undefined, so at least one event must have arrived.
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), std::make_tuple(0, 1, 2, true)) << "the show asks with the defaults";
    hide();
    // Hiding without touching a toggle sends 0 for all three values, not the 1 and 2 that the show
    // sent for climate and ground.
    EXPECT_EQ(sent.back(), std::make_tuple(0, 0, 0, false));

    Open(MenuScreenID::StadiumSelection);
    auto* screen = engine::FindObjectOfType<Pavilo::StadiumSelectionUI>(true);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->list.content->transform()->childCount(), 7);
    // The index counts from zero, so "STADIUM 4" arrives as 3; Night arrives as 2 and Dusty as 1.
    Toggle("STADIUM 4");
    Toggle("Night");
    Toggle("Dusty");
    hide();
    EXPECT_EQ(sent.back(), std::make_tuple(3, 2, 1, false));
    Open(MenuScreenID::StadiumSelection);
    // Still seven entries after another show: the list is not filled a second time.
    EXPECT_EQ(screen->list.content->transform()->childCount(), 7);
    EXPECT_EQ(sent.back(), std::make_tuple(3, 2, 1, true)) << "each show re-sends the choice";
}

}  // namespace cricket::uitest
