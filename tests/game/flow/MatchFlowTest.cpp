// A whole short match through the "Game" scene, headless: a test game mode sets the scene up,
// a scripted delivery source raises what the field would raise for each ball, scripted screens
// answer the revive offer and the between-ball screens, and the real state machine, state
// host, sessions controller and innings engine play it to the result.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Resources.h"
#include "TeamDataDouble.h"
#include "app/Modules.h"
#include "engine/anim/Animator.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/base/EventManager.h"
#include "game/content/AssetDataController.h"
#include "game/content/PlayerData.h"
#include "game/content/TeamData.h"
#include "game/core/EventUtils.h"
#include "game/core/GameManager.h"
#include "game/core/IGameMode.h"
#include "game/core/SingleTon.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/AssetInfoEvents.h"
#include "game/events/DataQueryEvents.h"
#include "game/events/UIEvents.h"
#include "game/match/innings/MatchRecords.h"
#include "game/match/innings/SessionManager.h"
#include "game/match/innings/SessionsController.h"
#include "game/match/rules/BallData.h"
#include "game/match/states/CricketSceneHandler.h"
#include "game/match/states/GameController.h"
#include "game/match/states/InGameManager.h"
#include "tests/support/GameReset.h"

namespace cricket::flowtest {
namespace {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;
using namespace GameEvents::Data::TeamInfo;
using GameEvents::UI::InGame::UIInGameEvent;

// The mode's set-up: the match controllers, the innings engine reset and the state machine.
class TestGameMode : public IGameMode {
public:
    // Path of the state machine asset, read in loading step 6, so a test has to set it before the
    // frames run.
    std::string machine = "States/QuickPlayModeController";
    std::vector<int> steps;
    engine::Animator* animator = nullptr;

    void Initialize(GameMode) override {}
    void Update() override {}
    void Release() override {}
    void RegisterEvents() override {
        // The scene handler gets its mode through this callback; the mode is passed as a plain
        // pointer, so the fixture that owns it has to outlive the scene's use of it.
        Listen<GetGameModeEvent>(this, [this](GetGameModeEvent& e) {
            if (e.callback) e.callback(this);
        });
        // Passes the innings-end screen's request on to the innings engine. EventAsync calls the
        // listeners before it returns, whereas EventSync queues the event for the next drain of
        // the bus; both meanings are relied on throughout these tests.
        Listen<StartNextSession>(
            this, [](StartNextSession&) { EventAsync(StartNextSessionInSessionManager()); });
    }
    void UnRegisterEvents() override {}
    int GetLoadingMaxIndex() override { return 9; }
    // Called with 0 to 8 in turn, and true reports the step as finished. The controllers go in at
    // steps 1 and 3 because step 6 raises events that they have to be there to hear.
    bool OnLoading(int index) override {
        steps.push_back(index);
        auto* gm = GameManager::Instance();
        if (index == 1) gm->AddController(std::make_shared<CricketGameController>());
        if (index == 3) gm->AddController(std::make_shared<SessionsController>());
        if (index == 6) {
            // Queued, so it is delivered after the rest of this step has run and the machine is
            // already attached.
            EventSync(SessionControllerReset(1, 2, 1, false));
            std::shared_ptr<engine::AnimatorController> asset;
            // The callback writes to a local variable by reference, so it has to run before this
            // call returns. A queued event would leave asset null at SetController and write to a
            // dead variable later.
            EventAsync(Data::AssetInfo::LoadAnimatorControllerEvent(
                std::string(GameConsts::DataConsts::AssetDataBundleKeys::GameModeStateControllers),
                machine, [&](std::shared_ptr<engine::AnimatorController> c) { asset = c; }));
            auto* go = engine::GameObject::Create("GameStatesController");
            animator = go->AddComponent<engine::Animator>();
            animator->SetController(asset);
            // Sent last, once the animator has its controller, because the listener takes the
            // machine over and starts it at once.
            EventAsync(GameStateAnimatorLoaded(animator));
        }
        return true;
    }
};

// One scripted ball: the runs off the bat and the way the batsman is out, or None.
struct Delivery {
    int runs;
    WicketType wicket;
};

class MatchFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::ResetGameState();
        app::Options o;
        o.headless = true;
        ASSERT_TRUE(app::Setup(o));
        UseProjectResources();
    }
    void TearDown() override {
        app::Shutdown();
        testing::ResetGameState();
    }

    // Looks the innings engine up afresh on each call. It is null until loading step 3 has added
    // the sessions controller, so callers check the result.
    SessionManager* Engine() const {
        for (auto& c : GameManager::Instance()->sceneControllers)
            if (auto* s = dynamic_cast<SessionsController*>(c.get())) return s->sessionManager();
        return nullptr;
    }

    // Loads "Game" and installs the doubles, then queues the game data's readiness. The game
    // manager is made first and held in the start-up state, so no application controller is
    // built: the doubles alone serve the teams and the assets.
    void LoadMatch() {
        // A returning player: the first-time tutorials (whose balls do not count) are done.
        engine::Prefs::SetString("BattingTutorialCompleted", "true");
        engine::Prefs::SetString("BowlingTutorialCompleted", "true");
        GameManager::Instance()->SetGameState(GameManager::GameState::Intro);
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Game"));
        handler = engine::FindObjectOfType<CricketSceneHandler>();
        ASSERT_TRUE(handler);
        // Registered before the readiness event goes out, so that the first progress report is
        // caught as well.
        handler->AddInitProgressCallback([this](float v) { progress.push_back(v); });
        assets = std::make_unique<AssetDataController>(nullptr);
        assets->RegisterListners();
        teams = std::make_unique<TeamDataDouble>();
        mode.RegisterEvents();
        // Records the states in the order they are entered, which the test later compares.
        // Entering the toss also needs the first press; the later ones come from OnSubState.
        Listen<InGameStateEvent>(this, [this](InGameStateEvent& e) {
            if (e.operation != StateOperation::Enter) return;
            entered.push_back(std::string(ToString(e.stateType)));
            if (e.stateType == InGameStateType::Toss) CallToss();
        });
        Listen<OnTeamSessionStartedEvent>(this, [this](OnTeamSessionStartedEvent& e) {
            // Only the first innings counts: the second one raises the event again with the other
            // side batting and would overwrite the answer.
            if (!userBattedFirst) userBattedFirst = e.isUserTeamBatting;
        });
        Listen<FSMSubStateEvent>(this, [this](FSMSubStateEvent& e) { OnSubState(e); });
        Listen<GameLoadingCompleted>(this, [this](GameLoadingCompleted&) { ++loadingCompleted; });
        Listen<MatchDataAfterBallCompleteEvent>(
            this, [this](MatchDataAfterBallCompleteEvent&) { journal.push_back("MatchData"); });
        Listen<InGameEvents::OnTeamSessionComplete>(
            this,
            [this](InGameEvents::OnTeamSessionComplete&) { journal.push_back("SessionComplete"); });
        Listen<PlayerOut>(this, [this](PlayerOut&) { journal.push_back("PlayerOut"); });
        Listen<OverCompletedEvent>(this,
                                   [this](OverCompletedEvent&) { journal.push_back("Over"); });
        Listen<MatchCompletedEvent>(this, [this](MatchCompletedEvent& e) {
            journal.push_back("MatchCompleted");
            // A payload of another type leaves result null, and RunUntilMatchEnds then runs to its
            // frame limit and fails.
            result = std::dynamic_pointer_cast<CricketMatchCompleted>(e.matchCompletedData);
        });
        Listen<DataInitializationDoneEvent>(this,
                                            [this](DataInitializationDoneEvent&) { ++initDone; });
        // Only queued here: nothing is set up until the first engine step drains the bus.
        EventSync(DataInitializationDoneEvent(true));
    }

    // The toss screen: one press per stage, choosing to bat.
    void CallToss() {
        // The same press serves every stage of the toss. Choosing to bat does not settle who bats
        // first, so the test reads that from userBattedFirst.
        UIInGameEvent press;
        press.AddParamter("IsBattingChoosen", true);
        EventSync(std::move(press));
    }

    // The field and the screens.
    void OnSubState(FSMSubStateEvent& e) {
        const auto main = static_cast<InGameStateType>(e.mainState);
        // Sub-states below 5 still wait for a press; from 5 on the toss goes on without one.
        if (main == InGameStateType::Toss && e.subState < 5) CallToss();
        // Marker placement is the point in GamePlay where the field would take over, so one ball
        // is bowled per visit: 12 visits use up the 12 scripted deliveries.
        if (main == InGameStateType::GamePlay &&
            e.subState == ToInt(GamePlayStateType::MarkerPlacement))
            Bowl();
        if (main == InGameStateType::ProcessBallData && e.subState == 0) {
            ++reviveOffers;
            EventSync(UIInGameEvent());  // declined: the wicket stands
        }
        if (main == InGameStateType::UI) {
            screens.push_back(e.subState);
            // Screen 2 is the innings end. The next session is queued ahead of the press that
            // closes the screen, so it is asked for before the machine moves on.
            if (e.subState == 2) EventSync(StartNextSession());
            EventSync(UIInGameEvent());
        }
    }

    void Bowl() {
        // On failure ASSERT leaves only this method, without raising a ball, so the match stalls
        // and the test ends at its frame limit.
        ASSERT_LT(next, script.size()) << "more deliveries than scripted";
        const Delivery d = script[next++];
        auto* m = Engine();
        ASSERT_TRUE(m);
        auto ball = std::make_shared<BallData>();
        ball->Reset();
        // Bowler and batsman are read from the engine for each ball, since both change during the
        // match.
        ball->SetBallData(m->activeBowlerID(), BallType::Valid, false);
        ball->SetBattingData(m->activeBatsmanID(), engine::Vector3(0.0f), engine::Vector3(0.0f),
                             0.0f);
        ball->SetScoreInfo(d.runs, 0, ByesType::None);
        ball->SetWicketsInfo(d.wicket, -1, -1);
        // The events are queued in the order play would raise them, with the completed ball last.
        // A single gives release and completion; the bowled batsman adds a wicket fall between
        // them; the six adds a boundary with a score of 6.
        EventSync(Ball::BallReleaseEvent());
        if (d.wicket != WicketType::None) {
            WicketFallEvent w;
            w.wicketType = d.wicket;
            EventSync(std::move(w));
        }
        if (d.runs >= 4) {
            Ball::BallCrossedBoundary b;
            b.score = d.runs;
            EventSync(std::move(b));
        }
        EventSync(std::make_shared<BallCompleted>(ball));
    }

    // Steps the engine until both signs of the end are there, the result and the post-match state,
    // because they need not come in the same frame. Returns false when maxFrames runs out, so a
    // stuck machine fails instead of hanging.
    bool RunUntilMatchEnds(int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            engine::Engine::Instance().Step();
            if (result && !entered.empty() && entered.back() == "PostMatchScene") return true;
        }
        return false;
    }

    TestGameMode mode;
    std::unique_ptr<AssetDataController> assets;
    std::unique_ptr<TeamDataDouble> teams;
    // Belongs to the loaded scene; the fixture only points at it.
    CricketSceneHandler* handler = nullptr;
    std::vector<float> progress;
    std::vector<std::string> entered, journal;
    std::vector<int> screens;
    std::vector<Delivery> script;
    // Index of the next delivery in script; it equals the script's size once all balls are bowled.
    size_t next = 0;
    int reviveOffers = 0, loadingCompleted = 0, initDone = 0;
    std::shared_ptr<CricketMatchCompleted> result;
    // Empty until the first innings starts, which tells "not decided yet" apart from "the user
    // bowled first".
    std::optional<bool> userBattedFirst;
};

// The parameter pairs a state machine's asset path with the UI sub-states expected from it, in
// order.
class MatchFlowPerMachine
    : public MatchFlowTest,
      public ::testing::WithParamInterface<std::pair<const char*, std::vector<int>>> {};

TEST_P(MatchFlowPerMachine, OneOverMatchIsPlayedThroughTheStateMachineToTheResult) {
    using W = WicketType;
    mode.machine = GetParam().first;
    // The first six balls are the first innings: 4 + 1 + 0 + 6 + 0 + 2 = 13 for one wicket. The
    // other six are the reply: 1 + 1 + 4 + 0 + 0 + 1 = 7 for one wicket. Changing a ball changes
    // the totals and state counts checked below.
    script = {{4, W::None}, {1, W::None},   {0, W::Bowled}, {6, W::None},
              {0, W::None}, {2, W::None},   {1, W::None},   {1, W::None},
              {4, W::None}, {0, W::Caught}, {0, W::None},   {1, W::None}};
    LoadMatch();
    ASSERT_TRUE(RunUntilMatchEnds(20000)) << "entered so far: " << entered.size();

    // Set-up: nine steps reported stepwise, the placeholder camera gone, loading completed.
    EXPECT_EQ(initDone, 1);
    EXPECT_EQ(mode.steps, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    // One report before the first step and one after each of the nine, so the second value is 100
    // / 9, about 11.1.
    ASSERT_EQ(progress.size(), 10u);
    EXPECT_FLOAT_EQ(progress[1], 100.0f / 9.0f);
    EXPECT_FLOAT_EQ(progress.back(), 100.0f);
    EXPECT_EQ(loadingCompleted, 1);
    EXPECT_EQ(handler->GetComponentInChildren<engine::Camera>(true), nullptr);

    // Every delivery went through GamePlay and the scoring step.
    EXPECT_EQ(next, script.size());
    EXPECT_EQ(std::count(entered.begin(), entered.end(), "GamePlay"), 12);
    EXPECT_EQ(std::count(entered.begin(), entered.end(), "ProcessBallData"), 12);
    ASSERT_GE(entered.size(), 5u);
    EXPECT_EQ(entered[4], "GamePlay");
    EXPECT_EQ(std::vector<std::string>(entered.begin(), entered.begin() + 4),
              (std::vector<std::string>{"Initial", "Toss", "TeamIntro", "BatsmanIntro"}));
    EXPECT_EQ(entered.back(), "PostMatchScene");
    // One exit for each wicket in the script, the bowled and the caught.
    EXPECT_EQ(std::count(entered.begin(), entered.end(), "BatsmanExit"), 2);
    // The script also holds two fours, so a count of one shows that fours do not bring this state.
    EXPECT_EQ(std::count(entered.begin(), entered.end(), "Cheerleaders"), 1) << "one six";
    // Nothing here re-bowls the six, so its replay ends by its staged time.
    EXPECT_EQ(std::count(entered.begin(), entered.end(), "Replay"), 1) << "the six replayed";
    EXPECT_EQ(reviveOffers, 1) << "only the user's own batsman is offered a revive";
    EXPECT_EQ(screens, GetParam().second)
        << "the batsman choice where the machine has it, the innings end, the result";

    // The last ball: its match data, the innings end, then the result.
    ASSERT_GE(journal.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(journal.end() - 3, journal.end()),
              (std::vector<std::string>{"MatchData", "SessionComplete", "MatchCompleted"}));

    // Scorecard: the side that batted first (the toss decides) wins 13 for 1 against 7 for 1.
    ASSERT_TRUE(result);
    ASSERT_TRUE(userBattedFirst.has_value()) << "the toss gave the first innings to a side";
    // The higher score always belongs to the first innings, so the user wins exactly when the
    // user's side, Harbour Gulls, batted first.
    EXPECT_EQ(result->isUserWon, *userBattedFirst);
    EXPECT_FALSE(result->isDraw);
    ASSERT_TRUE(result->winningTeam && result->loosingTeam);
    EXPECT_EQ(result->winningTeam->teamName(),
              *userBattedFirst ? "Harbour Gulls" : "Northgate Owls");
    EXPECT_EQ(result->winningTeam->totalRunsScored(), 13);
    EXPECT_EQ(result->winningTeam->totalWicketsFallen(), 1);
    EXPECT_EQ(result->loosingTeam->teamName(),
              *userBattedFirst ? "Northgate Owls" : "Harbour Gulls");
    EXPECT_EQ(result->loosingTeam->totalRunsScored(), 7);
    EXPECT_EQ(result->loosingTeam->totalWicketsFallen(), 1);
    // LoadMatch left the state at Intro, so the scene's own set-up has moved it on.
    EXPECT_EQ(GameManager::Instance()->gameState(), GameManager::GameState::InGame);
    ASSERT_TRUE(Engine());
    EXPECT_TRUE(Engine()->StatStates().overEconomyState) << "as the shipped configuration says";
}

// The second machine shows screen 3, the batsman choice, before the two screens that both machines
// share.
INSTANTIATE_TEST_SUITE_P(
    ShippedMachines, MatchFlowPerMachine,
    ::testing::Values(std::make_pair("States/QuickPlayModeController", std::vector<int>{2, 1}),
                      std::make_pair("States/GameStatesController", std::vector<int>{3, 2, 1})));

}  // namespace
}  // namespace cricket::flowtest
