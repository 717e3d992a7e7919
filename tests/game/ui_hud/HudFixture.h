/*
 * Loads the real in-match canvas and drives it purely through events, so a test can play a
 * delivery without a match engine behind it. A test calls LoadHud first, then StartInnings, then
 * NewDelivery and Step for each delivery; the HUD's reactions are read back by object name or from
 * the settings writes it raised. The recorded writes and the auto-session counter are shared state
 * that tests inspect and sometimes clear between deliveries. Helpers that raise an event usually
 * run a frame afterwards, so the HUD has updated before the next check.
 */
#pragma once
// The authored match canvas with its UI controller, a match snapshot to feed it, and helpers
// that step a delivery through the GamePlay sub-states.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "game/content/PlayerData.h"
#include "game/core/Globals.h"
#include "game/core/SaveManager.h"
#include "game/events/DataQueryEvents.h"
#include "game/events/FieldEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/events/UIEvents.h"
#include "game/match/innings/BaseStats.h"
#include "game/match/innings/MatchRecords.h"
#include "game/match/innings/PlayerSession.h"
#include "game/match/innings/SessionManager.h"
#include "game/match/states/InGameSettings.h"
#include "game/match/test_match/TestMatchData.h"
#include "game/ui/framework/InGameUIController.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/HudControls.h"
#include "game/ui/hud/HudModule.h"
#include "game/ui/hud/MatchInfoBar.h"
#include "tests/game/ui_framework/UIFrameworkFixture.h"

namespace cricket::uitest {

class HudTest : public UIFrameworkTest {
protected:
    using Pairs = GameEvents::InGameSettingsEvent::Pairs;

    void SetUp() override {
        UIFrameworkTest::SetUp();
        RegisterHudUIClasses();
        // Some tests call TearDown and SetUp again on the same object, so the recordings are reset
        // here and not only by their initialisers.
        writes.clear();
        autoSessions = 0;
        engine::Debug::SetConsoleEnabled(getenv("HUD_LOG") != nullptr);
        using namespace GameEvents;
        // Reads of the settings come through the same event type as writes; they are dropped here,
        // so the list holds only what was written, oldest first.
        Listen<InGameSettingsEvent>([this](InGameSettingsEvent& e) {
            if (e.IsGetEvent() || !e.KeyPairs()) return;
            for (auto& p : *e.KeyPairs()) writes.push_back({p.key, p.val});
        });
        Listen<InGameEvents::AutoSession::StartAutoSessionEvent>(
            [this](InGameEvents::AutoSession::StartAutoSessionEvent&) { ++autoSessions; });
    }

    // The match canvas for a game mode, with the delivery's screen in front.
    void LoadHud(GameMode mode = GameMode::QuickPlay, int overs = 5) {
        // Mode and overs go in before the canvas loads, so widgets that read them while starting
        // find this match's values.
        SetSetting(GameSettingType::GameMode, static_cast<int>(mode));
        SetSetting(GameSettingType::Overs, overs);
        ui = LoadUI("UI Prefabs/InGameUI");
        ASSERT_NE(ui, nullptr);
        EventAsync(GameEvents::GameLoadingCompleted());
        Frame(3);
        hud = ui->GetComponentInChildren<Pavilo::HUD>(true);
        ASSERT_NE(hud, nullptr);
    }
    void SetSetting(GameSettingType key, int value) {
        EventAsync(
            GameEvents::GameSettingsEvent(GameEvents::GameSettingsEvent::Pairs{{key, value}}));
    }
    // The answer arrives through a callback that captures a local by reference, so this relies on
    // EventAsync running its listeners before it returns. A result of -1 means nobody answered.
    int Setting(GameSettingType key) {
        int v = -1;
        EventAsync(GameEvents::GameSettingsEvent(
            [&](GameEvents::GameSettingsEvent::Pairs& p) { v = p[0].val; }, {key}));
        return v;
    }

    static std::shared_ptr<BatsmanInfo> Batsman(const std::string& name, int runs) {
        auto b = std::make_shared<BatsmanInfo>();
        b->playerData = std::make_shared<PlayerData>();
        b->playerData->PlayerName = name;
        b->battingInfo = std::make_shared<BattingStats>();
        b->battingInfo->RunsScored(static_cast<int16_t>(runs));
        return b;
    }
    static std::shared_ptr<GameLogic::MatchData> Snapshot(
        int score, int wickets, float overs, float total,
        BowlingStyle style = BowlingStyle::RightArmPace) {
        // No target is filled in, which stands for a side batting first; a test that needs a chase
        // adds targetScoreInfo itself. The batting side is NRD unless the test renames it.
        auto m = std::make_shared<GameLogic::MatchData>();
        m->activeBatsmanInfo = Batsman("Arlo Penn", 45);
        m->activeRunnerInfo = Batsman("Ivo Marsh", 12);
        m->activeBowlerInfo = std::make_shared<BowlerInfo>();
        m->activeBowlerInfo->playerData = std::make_shared<PlayerData>();
        m->activeBowlerInfo->playerData->PlayerName = "Tobin Reyes";
        m->activeBowlerInfo->playerData->Bowling = style;
        m->battingTeamShortName = "NRD";
        m->battingTeamScore = static_cast<int16_t>(score);
        m->battingTeamWicketsFallenCount = static_cast<uint8_t>(wickets);
        m->oversBowled = overs;
        m->totalOvers = total;
        return m;
    }
    // An innings starts: the controller forwards it to the screens as data pair 3.
    void StartInnings(bool userBats, std::shared_ptr<GameLogic::MatchData> m = nullptr,
                      bool multiplayer = false) {
        GameEvents::InGameEvents::OnTeamSessionStartedEvent e;
        e.isUserTeamBatting = userBats;
        e.isMultiplayer = multiplayer;
        // The default snapshot has 5 overs in total whatever was passed to LoadHud, so a test that
        // checks overs passes its own.
        e.matchData = m ? m : Snapshot(0, 0, 0, 5);
        e.battingTeamShortName = e.matchData->battingTeamShortName;
        EventAsync(e);
        Frame();
        EventAsync(
            GameEvents::InGameStateEvent(InGameStateType::GamePlay, {}, StateOperation::Enter));
        Frame(20);  // the screen's open animation: controls take presses from its middle on
    }
    // A new delivery: the GamePlay state is entered again.
    void NewDelivery() {
        EventAsync(GameEvents::GamePlayStateEnter());
        Frame();
    }
    // The sub-state number only has meaning together with its parent state, so the event names
    // GamePlay as the parent.
    void Step(GamePlayStateType s) {
        GameEvents::FSMSubStateEvent e(static_cast<int>(InGameStateType::GamePlay));
        e.subState = static_cast<int>(s);
        EventAsync(e);
        Frame();
    }
    // A name that isn't found also counts as inactive, so a false result alone does not show that
    // the object exists.
    bool Active(const std::string& name) {
        auto* go = Obj(name);
        return go && go->activeInHierarchy();
    }
    // Names are looked up under the HUD first: other screens of the match canvas reuse some
    // of them ("TapToContinue" on the default screen).
    engine::GameObject* Obj(const std::string& name) {
        // The HUD is searched for on each call and not taken from the member of the same name, so
        // this also works when that member is null.
        if (auto* hud = engine::UITestDriver::Find("HUD", true))
            if (auto* t = hud->transform()->FindDeep(name)) return t->gameObject();
        return engine::UITestDriver::Find(name, true);
    }
    template <class C>
    C* Find(const std::string& name) {
        auto* go = Obj(name);
        return go ? go->GetComponent<C>() : nullptr;
    }
    // An absent object or one without a text gives "<missing>", which keeps it apart from a text
    // that is present but empty.
    std::string TextOf(const std::string& name) {
        auto* go = Obj(name);
        auto* t = go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
        return t ? t->text() : "<missing>";
    }
    // The last value written for a key of the match settings; -1 when none.
    int LastWrite(InGameSettingType key) const {
        // Walks back from the newest write, so with speed written as 30 and then 45 the result is
        // 45. Clear the list first to ask about one delivery only.
        for (auto it = writes.rbegin(); it != writes.rend(); ++it)
            if (it->first == key) return it->second;
        return -1;
    }

    engine::GameObject* ui = nullptr;
    Pavilo::HUD* hud = nullptr;
    std::vector<std::pair<InGameSettingType, int>> writes;
    int autoSessions = 0;
};

}  // namespace cricket::uitest
