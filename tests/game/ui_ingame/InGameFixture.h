/*
 * Lets a test drive the match screens by state changes and presses, then read what they raised.
 * SetUp registers the screen classes and installs listeners that record answers and popups and
 * stand in for the video ads. A test then loads the canvas, enters a state and presses controls
 * found by name under the current scope. MakeInnings adds a session manager whose team infos
 * answer the selection queries, and Play scores deliveries straight into it. The helpers that
 * raise events or press controls also run frames, so the screens have settled when they return.
 */
#pragma once
// The match canvas on a headless engine with its real UI controller, a scripted innings from
// the innings engine answering the card queries, and records of what the screens raise.
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/Utils.h"
#include "game/events/InMatchEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/events/UIEvents.h"
#include "game/match/innings/SessionManager.h"
#include "game/match/innings/TeamSessionInfo.h"
#include "game/plugins/AdEvents.h"
#include "game/ui/ingame/InGameModule.h"
#include "tests/game/innings/InningsFixture.h"
#include "tests/game/ui_framework/UIFrameworkFixture.h"

namespace cricket::uitest {

using GameEvents::UI::InGame::UIInGameEvent;

class InGameTest : public UIFrameworkTest {
protected:
    void SetUp() override {
        UIFrameworkTest::SetUp();
        // Registered before any test can call LoadMatchUI, since the prefab's screens are built
        // from these classes.
        RegisterInGameUIClasses();
        answers.clear();
        popups.clear();
        pairs.clear();
        bowlers.clear();
        forcedEnd.reset();
        videoReady = videoWatched = true;
        videosShown = 0;
        onVideo = nullptr;
        // Setting INGAME_LOG to any value, even an empty one, turns the console on.
        engine::Debug::SetConsoleEnabled(getenv("INGAME_LOG") != nullptr);
        using namespace GameEvents;
        Listen<UIInGameEvent>([this](UIInGameEvent& e) { answers.push_back(e.parmaters()); });
        Listen<UIPopUP::UIPopUPEvent>(
            [this](UIPopUP::UIPopUPEvent& e) { popups.push_back(e.title + "|" + e.message); });
        Listen<IsRewardVideoAdAvailableEvent>([this](IsRewardVideoAdAvailableEvent& e) {
            if (e.callback) e.callback(videoReady);
        });
        // onVideo runs before the callback, so a test can check the state while the video is
        // showing, or change videoWatched and have the new value reported.
        Listen<ShowRewardVideoAdsEvent>([this](ShowRewardVideoAdsEvent& e) {
            ++videosShown;
            if (onVideo) onVideo();
            if (e.Callback) e.Callback(videoWatched);
        });
    }
    void TearDown() override {
        // The innings goes first, while the base fixture is still up.
        innings.reset();
        UIFrameworkTest::TearDown();
    }

    void SetMode(GameMode mode) {
        EventAsync(GameEvents::GameSettingsEvent(GameEvents::GameSettingsEvent::Pairs{
            {GameSettingType::GameMode, static_cast<int>(mode)}}));
    }
    engine::GameObject* LoadMatchUI() {
        auto* ui = LoadUI("UI Prefabs/InGameUI");
        Frame(2);
        return ui;
    }
    void EnterState(InGameStateType state) {
        EventAsync(GameEvents::InGameStateEvent(state, {}, StateOperation::Enter));
        Frame(20);  // the open animation ends before the screen takes presses
    }
    // The pairs are put into the event before it is raised, so the screen sees the sub-state and
    // its data together.
    void SubState(InGameStateType main, int sub, std::vector<UIDataPair> pairs = {}) {
        GameEvents::FSMSubStateEvent e(static_cast<int>(main));
        e.subState = sub;
        for (auto& p : pairs) e.SetKeyPair(p.key, p.value);
        EventAsync(e);
        Frame(20);
    }
    // Advances the virtual clock by about this many scaled seconds.
    void Seconds(float s) {
        // Counts sixty frames to the second, drops the fraction and adds one: 0.5 gives 31 frames,
        // and 0 still runs one.
        const int frames = static_cast<int>(s * 60.0f) + 1;
        Frame(frames);
    }
    // Controls are found under the screen in `scope` (names repeat across screens).
    engine::GameObject* Obj(const std::string& name) {
        // An empty scope searches the whole scene; otherwise only the named screen's children are
        // searched.
        return scope.empty() ? engine::UITestDriver::Find(name, true) : Under(scope, name);
    }
    engine::GameObject* Under(const std::string& parent, const std::string& name) {
        auto* p = engine::UITestDriver::Find(parent, true);
        return p ? Utils::FindChildGameObject(p->transform(), name, true) : nullptr;
    }
    // Presses a button (or flips a toggle) as a tap would, then runs a few frames.
    bool ClickIn(const std::string& parent, const std::string& name) {
        // Returns false, and runs no frames, when the control is missing, hidden, a disabled
        // button, or neither a button nor a toggle. A toggle is flipped by setting its value,
        // without asking whether it is interactable.
        auto* go = parent.empty() ? engine::UITestDriver::Find(name, true) : Under(parent, name);
        if (!go || !go->activeInHierarchy()) return false;
        if (auto* b = go->GetComponent<engine::Button>()) {
            if (!b->IsInteractable()) return false;
            b->Press();
        } else if (auto* t = go->GetComponent<engine::Toggle>()) {
            t->SetIsOn(!t->isOn());
        } else {
            return false;
        }
        Frame(3);
        return true;
    }
    bool Click(const std::string& name) { return ClickIn(scope, name); }
    bool Active(const std::string& name) {
        auto* go = Obj(name);
        return go && go->activeInHierarchy();
    }
    std::string Text(const std::string& name) {
        auto* go = Obj(name);
        auto* t = go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
        // The marker text keeps a missing label apart from one that is present but empty.
        return t ? t->text() : std::string("<none>");
    }
    std::string TextUnder(const std::string& parent, const std::string& name) {
        auto* go = Under(parent, name);
        auto* t = go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
        return t ? t->text() : std::string("<none>");
    }
    std::string scope;

    // The innings engine with two fictional elevens; the cards' queries answered from it.
    void MakeInnings(int overs = 20) {
        // The team data is created before the manager and outlives it. Call this once per test,
        // since the bowler listener below keeps the raw manager pointer.
        innings = std::make_unique<Innings>();
        innings->data = std::make_unique<test::FakeTeamData>();
        innings->manager =
            std::make_unique<SessionManager>(1, 2, static_cast<uint8_t>(overs), false);
        // Queued events are delivered first, then the manager gets its update; the next line
        // requires its sessions to be ready by then. A failed ASSERT returns from this helper
        // only, leaving the listeners below uninstalled while the test body goes on.
        EventManager::Instance().Update();
        innings->manager->Update();
        ASSERT_TRUE(innings->manager->isInitSessionsDone);
        innings->manager->setBattingTeam(true);
        auto* m = innings->manager.get();
        using namespace GameEvents::UI::InGame;
        // Goes through BattingInfo so that forcedEnd applies; the bowler query below reads the
        // manager directly.
        Listen<BatsmanSelectionScreenEvent>([this](BatsmanSelectionScreenEvent& e) {
            if (e.callback) e.callback(BattingInfo());
        });
        Listen<BowlerSelectionScreenEvent>([m](BowlerSelectionScreenEvent& e) {
            if (e.callback) e.callback(m->GetBowlingTeamInfo(), m->GetBattingTeamInfo());
        });
        Listen<GameEvents::InGameEvents::SetBatsmanAndRunnerIDsEvent>(
            [this](GameEvents::InGameEvents::SetBatsmanAndRunnerIDsEvent& e) {
                pairs.push_back({e.batsmanID, e.runnerID});
            });
        Listen<GameEvents::InGameEvents::SetBowlerIDEvent>(
            [this](GameEvents::InGameEvents::SetBowlerIDEvent& e) {
                bowlers.push_back(e.bowlerID);
            });
    }
    std::shared_ptr<TeamSessionInfo> BattingInfo() {
        auto info = innings->manager->GetBattingTeamInfo();
        // Written through the session pointer at each batting query. Clearing forcedEnd later
        // doesn't put the earlier value back.
        if (info && forcedEnd) info->teamSession->sessionCompleteType = *forcedEnd;
        return info;
    }
    // Scores one delivery as the sessions controller does.
    void Play(const test::Ball& b) {
        // Needs MakeInnings first. The active bowler and batsman are read before the manager
        // handles the ball, so the delivery is credited to the players who were on when it was
        // bowled. The three manager calls keep their order: record the ball, process it, then see
        // whether the innings has ended.
        auto* m = innings->manager.get();
        auto ball = std::make_shared<BallData>();
        ball->Reset();
        ball->SetBallData(m->activeBowlerID(), b.type, false);
        ball->SetBattingData(m->activeBatsmanID(), engine::Vector3(0.0f), engine::Vector3(0.0f),
                             0.0f);
        ball->SetScoreInfo(b.runs, b.extras, b.byes);
        ball->SetWicketsInfo(b.wicket, b.out, b.catcher);
        m->onBallCompleted(ball);
        m->onProcessBallData(true);
        m->checkSessionCompleted();
    }

    // The destructor spells out the order, manager before data, so it holds even if the members
    // are rearranged.
    struct Innings {
        std::unique_ptr<test::FakeTeamData> data;
        std::unique_ptr<SessionManager> manager;
        ~Innings() {
            manager.reset();
            data.reset();
        }
    };
    std::unique_ptr<Innings> innings;
    std::optional<Sessions::SessionCompleteType> forcedEnd;

    // Parameters of each UIInGameEvent, in the order raised.
    std::vector<UIInGameEvent::KeyPairs> answers;
    std::vector<std::string> popups;
    // Batsman and runner IDs as raised; this and bowlers stay empty unless MakeInnings has
    // installed their listeners.
    std::vector<std::pair<int, int>> pairs;
    std::vector<int> bowlers;
    bool videoReady = true;
    bool videoWatched = true;
    int videosShown = 0;
    std::function<void()> onVideo;
};

// False means either that bowling was chosen or that the key is absent. A value stored as anything
// but bool makes any_cast throw.
inline bool ChoseBatting(const UIInGameEvent::KeyPairs& p) {
    auto it = p.find("IsBattingChoosen");
    return it != p.end() && std::any_cast<bool>(it->second);
}

}  // namespace cricket::uitest
