#pragma once
// The UI framework fixture with the menu's classes, records of the pop-ups, clicks and
// scene loads, and the menu controller's delayed scene load run at once.
#include <string>
#include <vector>

#include "game/content/GameDataController.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/events/UIEvents.h"
#include "game/ui/framework/MenuUIController.h"
#include "game/ui/menu/MenuModule.h"
#include "tests/game/ui_framework/UIFrameworkFixture.h"

namespace cricket::uitest {

class MenuTest : public UIFrameworkTest {
protected:
    void SetUp() override {
        UIFrameworkTest::SetUp();
        RegisterMenuUIClasses();
        RegisterGameDataController();  // team data for the set-up screens
        engine::Debug::SetConsoleEnabled(getenv("MENU_LOG") != nullptr);
        saved = ControlLayer::MenuUIController::delayRunner();
        ControlLayer::MenuUIController::delayRunner() = [](float, std::function<void()> fn) {
            fn();
        };
        using namespace GameEvents;
        Listen<UIPopUP::UIPopUPEvent>(
            [this](UIPopUP::UIPopUPEvent& e) { popups.push_back(e.title + "|" + e.message); });
        Listen<UIEvent>([this](UIEvent& e) { clicks.push_back(e); });
        Listen<LoadSceneEvent>([this](LoadSceneEvent& e) { scenes.push_back(e.sceneName); });
    }
    void TearDown() override {
        ControlLayer::MenuUIController::delayRunner() = saved;
        UIFrameworkTest::TearDown();
    }
    // A returning player: every step of the menu tutorial is done.
    static void PastTheTutorial() {
        for (const char* step :
             {"Tuto_QuickPlayWithEnergy", "Tuto_Exhibition", "Tuto_PlayWithEnergy"})
            engine::Prefs::SetInt(step, 1);
    }
    int Setting(GameSettingType key) {
        int v = -1;
        EventAsync(GameEvents::GameSettingsEvent(
            [&](GameEvents::GameSettingsEvent::Pairs& p) { v = p[0].val; }, {key}));
        return v;
    }
    // A statistic of the real profile.
    int Stat(UserStats key) {
        int v = -1;
        GameEvents::GetUserStatsEvent e;
        e.GetParamaters([&](GameEvents::GetUserStatsEvent::Pairs& p) { v = p[0].val; }, {key});
        EventAsync(e);
        return v;
    }
    void SetStat(UserStats key, int value) {
        EventAsync(GameEvents::UserProfileEvent(static_cast<int>(key), value, true));
    }
    template <class C>
    C* Find(const std::string& name) {
        auto* go = engine::UITestDriver::Find(name, true);
        return go ? go->GetComponent<C>() : nullptr;
    }

    std::vector<std::string> popups;
    std::vector<GameEvents::UIEvent> clicks;
    std::vector<std::string> scenes;
    ControlLayer::MenuUIController::DelayRunner saved;
};

}  // namespace cricket::uitest
