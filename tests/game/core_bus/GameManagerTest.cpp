/*
 * Checks when the game manager builds its twelve application controllers, in what order they are
 * initialised, updated, subscribed again and released, and how pausing, delayed actions, scene
 * loads and application notices affect it. Fake controllers write to a journal, which is compared
 * with lists built from kAppControllers, so a change of order there changes the expectations too.
 * Frames are stepped by hand on a virtual clock, so waiting times are exact frame counts.
 */
#include "ShellFixture.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/SystemInfo.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/core/EventUtils.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/SettingsEvent.h"

namespace cricket::shelltest {
namespace {

using GameState = GameManager::GameState;
using GameEvents::AssetBundle::AssetBundleManagerInitDone;

// The journal expected from building the controllers. Names passed as missing are left out and the
// rest keep their order.
Journal InitOrder(const std::set<std::string>& missing = {}) {
    Journal out;
    for (const char* n : GameManager::kAppControllers)
        if (!missing.count(n)) out.push_back(std::string(n) + ":Initialize");
    return out;
}

TEST_F(ShellTest, IntroWaitsForContentThenBuildsTheTwelveInOrder) {
    GameManager* gm = StartManager(GameState::Intro);
    Frames(2);
    EXPECT_TRUE(gm->appControllers.empty());
    // Frames alone build nothing in the Intro state. The event is delivered inside this call, so
    // the controllers are there without another frame.
    EventAsync(AssetBundleManagerInitDone{});
    ASSERT_EQ(gm->appControllers.size(), 12u);
    EXPECT_EQ(Only(":Initialize"), InitOrder());
}

TEST_F(ShellTest, OtherStatesBuildAtTheManagersFirstStart) {
    for (GameState s : {GameState::Menu, GameState::InGame, GameState::NullState}) {
        SCOPED_TRACE(static_cast<int>(s));
        // Each state needs a manager that has not started yet, so the fixture is renewed by hand.
        // GoogleTest's own SetUp and TearDown enclose the loop, which keeps the calls balanced.
        TearDown();
        SetUp();
        journal.clear();
        GameManager* gm = StartManager(s);
        EXPECT_EQ(gm->appControllers.size(), 12u);
        EXPECT_EQ(Only(":Initialize"), InitOrder());
        // In these states nothing waits for the event, so its arrival later cannot build a second
        // set.
        EXPECT_FALSE(EventManager::Instance().HasListeners<AssetBundleManagerInitDone>());
    }
}

TEST_F(ShellTest, MissingControllerIsLoggedAndTheOthersAreStillBuilt) {
    std::set<std::string> missing = {"GameModeController", "ChatController"};
    // Must come before the manager starts, as the Menu state builds the controllers at that point.
    // Two of the twelve are left out, giving 10 and two log lines.
    RegisterControllers(missing);
    GameManager* gm = StartManager(GameState::Menu);
    EXPECT_EQ(gm->appControllers.size(), 10u);
    EXPECT_EQ(Only(":Initialize"), InitOrder(missing));
    EXPECT_EQ(log.Count("Controller is null, not able to Initialize"), 2);
}

TEST_F(ShellTest, UpdatePassVisitsAppThenSceneControllersAndOnesAddedDuringIt) {
    GameManager* gm = StartManager(GameState::Menu);
    auto first = std::make_shared<FakeController>("first", &journal);
    auto late = std::make_shared<FakeController>("late", &journal);
    first->onUpdate = [&] {
        // The size test lets the hook add the second controller only once.
        if (gm->sceneControllers.size() == 1) gm->AddController(late);
    };
    gm->AddController(first);
    journal.clear();
    Frames(1);
    Journal expected;
    for (const char* n : GameManager::kAppControllers)
        expected.push_back(std::string(n) + ":Update");
    // The pass also reaches a controller appended while it runs, so late is initialised by
    // AddController and updated within the same frame.
    expected.insert(expected.end(), {"first:Update", "late:Initialize", "late:Update"});
    EXPECT_EQ(journal, expected);

    journal.clear();
    gm->RemoveAllControllers();
    EXPECT_EQ(journal, (Journal{"first:Release", "late:Release"}));
    EXPECT_TRUE(gm->sceneControllers.empty());
}

struct PauseCase {
    const char* name;
    std::vector<bool> calls;  // Pause arguments in order; the time scale is 0.5 before them
    GameState state;
    float timeScale;
};
void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }

class PauseTest : public ShellTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseTest, PausesDoNotStack) {
    GameManager* gm = StartManager(GameState::InGame);
    engine::Time::timeScale = 0.5f;
    for (bool p : GetParam().calls) {
        gm->Pause(p);
        // The value distinguishes the possible results: if a second pause stored the scale again,
        // resuming would bring back 0.25 and not the 0.5 from before the first pause.
        if (p) engine::Time::timeScale = 0.25f;  // a change while paused is not what comes back
    }
    EXPECT_EQ(gm->gameState(), GetParam().state);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, GetParam().timeScale);
}

const PauseCase kPause[] = {
    {"pause", {true}, GameState::Paused, 0.25f},
    {"pause_twice_resume_once", {true, true, false}, GameState::InGame, 0.5f},
    {"resume_while_running", {false}, GameState::InGame, 0.5f},
    {"pause_resume_resume", {true, false, false}, GameState::InGame, 0.5f},
};
INSTANTIATE_TEST_SUITE_P(GameManager, PauseTest, ::testing::ValuesIn(kPause),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellTest, DelayedActionStandsStillWhilePaused) {
    GameManager* gm = StartManager(GameState::InGame);
    int runs = 0;
    gm->Pause(true);
    gm->InvokeCallback([&] { ++runs; }, 0.5f);
    // That is 2 seconds of frames, four times the delay, and the action must still not run.
    Frames(120);
    EXPECT_EQ(runs, 0);
    gm->Pause(false);
    // 28 frames are about 0.47 s, just short of the 0.5 s delay; the 4 after them make about 0.53
    // s.
    Frames(28);  // 60 frames per second on the virtual clock
    EXPECT_EQ(runs, 0);
    Frames(4);
    EXPECT_EQ(runs, 1);
    Frames(60);
    EXPECT_EQ(runs, 1);
}

TEST_F(ShellTest, DelayedActionsAddedByActionsRunInTheSameWalkAndClearDropsThePending) {
    GameManager* gm = StartManager(GameState::InGame);
    Journal order;
    // The first action adds another with no delay. The walk goes on to entries appended during it,
    // so b runs in the same frame as a.
    gm->InvokeCallback(
        [&] {
            order.push_back("a");
            gm->InvokeCallback([&] { order.push_back("b"); }, 0.0f);
        },
        0.0f);
    gm->InvokeCallback([&] { order.push_back("dropped"); }, 1.0f);
    Frames(1);
    EXPECT_EQ(order, (Journal{"a", "b"}));
    gm->ClearAllInvoke();
    // Two seconds, well past the 1 s delay of the cleared action.
    Frames(120);
    EXPECT_EQ(order, (Journal{"a", "b"}));
}

TEST_F(ShellTest, SingleSceneLoadReRegistersControllersThenRaisesLevelLoaded) {
    GameManager* gm = StartManager(GameState::Menu);
    int token = 0;
    // Kept in a variable because it can be subscribed only after the Release below, which would
    // drop it.
    auto record = EventManager::EventDelegate<GameEvents::LevelLoadedEvent>::Bind(
        &token, [&](GameEvents::LevelLoadedEvent& e) {
            journal.push_back(
                "LevelLoaded " + e.scene->name() +
                (e.sceneMode == engine::LoadSceneMode::Single ? " single" : " additive"));
        });

    // A scene's end empties the bus. An additive load subscribes nothing again; a single load
    // has the settings, then the controllers, subscribe before it is announced.
    auto& bus = EventManager::Instance();
    bus.Release();
    bus.AddListener(record);
    ASSERT_NE(gm->matchSettings, nullptr);
    // Tells whether anyone on the bus answers a settings request. The event is delivered inside
    // the call, so the answer is known when the lambda returns.
    auto settingsHeard = [&] {
        bool answered = false;
        EventAsync(GameEvents::GameSettingsEvent(
            [&](GameEvents::GameSettingsEvent::Pairs&) { answered = true; },
            {GameSettingType::Overs}));
        return answered;
    };
    journal.clear();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Extra", engine::LoadSceneMode::Additive));
    EXPECT_EQ(journal, (Journal{"LevelLoaded Extra additive"}));
    EXPECT_FALSE(settingsHeard());

    journal.clear();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Menu", engine::LoadSceneMode::Single));
    EXPECT_TRUE(settingsHeard());
    Journal expected;
    for (const char* n : GameManager::kAppControllers)
        expected.push_back(std::string(n) + ":RegisterEvents");
    // The announcement comes last, so controllers that have just subscribed again can hear it.
    expected.push_back("LevelLoaded Menu single");
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(GameManager::Instance(), gm);  // kept across the load
}

TEST_F(ShellTest, FocusAndQuitNotificationsRaiseTheirEventsAtOnce) {
    GameManager* gm = StartManager(GameState::Menu);
    Journal seen;
    int token = 0;
    auto& bus = EventManager::Instance();
    // One token serves both subscriptions because they belong to different event classes.
    bus.AddListener(EventManager::EventDelegate<GameEvents::ApplicationFocusEvent>::Bind(
        &token,
        [&](GameEvents::ApplicationFocusEvent& e) { seen.push_back(e.focus ? "gain" : "lose"); }));
    bus.AddListener(EventManager::EventDelegate<GameEvents::ApplicationQuitEvent>::Bind(
        &token, [&](GameEvents::ApplicationQuitEvent&) { seen.push_back("quit"); }));
    // No frame is stepped between the notices and the check, so the events must be raised inside
    // these calls.
    engine::Application::NotifyFocus(false);
    engine::Application::NotifyFocus(true);
    EXPECT_EQ(seen, (Journal{"lose", "gain"}));
    EXPECT_EQ(gm->gameState(), GameState::Menu);

    journal.clear();
    gm->QuitApplication();
    Journal released;
    for (const char* n : GameManager::kAppControllers)
        released.push_back(std::string(n) + ":Release");
    EXPECT_EQ(journal, released);
    EXPECT_TRUE(gm->appControllers.empty());
    EXPECT_TRUE(engine::Application::quitRequested());
    engine::Application::NotifyQuit();
    EXPECT_EQ(seen, (Journal{"lose", "gain", "quit", "quit"}));
    EXPECT_EQ(gm->gameState(), GameState::Quitting);
    // The second quit notice does not overwrite the previous state with Quitting.
    EXPECT_EQ(gm->previousState(), GameState::Menu);
}

TEST_F(ShellTest, GraphicsTierAndPermissionCount) {
    GameManager* gm = StartManager(GameState::Intro);
    engine::SystemInfo::graphicsMemorySize = 1024;
    // The argument is a threshold for the memory size set above: 1024 against 1024 gives Lite, and
    // 1024 against 1023 gives HD, so HD needs more than the threshold.
    gm->SetGameGraphicType(1024);
    EXPECT_EQ(gm->GetGameGraphicType(), GameManager::GameGraphicsType::Lite);
    gm->SetGameGraphicType(1023);
    EXPECT_EQ(gm->GetGameGraphicType(), GameManager::GameGraphicsType::HD);
    EXPECT_TRUE(log.Contains("GameManager - Current GameGraphics : HD"));
    // The size is static and would otherwise stay at 1024 for tests that run later.
    engine::SystemInfo::graphicsMemorySize = 2048;

    EXPECT_FALSE(gm->IsPermissionCheckDone());
    gm->permissionCounter = 1;
    EXPECT_TRUE(gm->IsPermissionCheckDone());
}

TEST_F(ShellTest, PictureDownloadWithoutClientNeverCallsBack) {
    GameManager* gm = StartManager(GameState::Menu);
    int calls = 0;
    // Three ways to get no picture: an empty address, no callback, and a proper request without a
    // client. The frames below give a delayed callback time to show itself.
    gm->DownloadImageFromURL("", [&](std::shared_ptr<engine::Texture2D>) { ++calls; });
    gm->DownloadImageFromURL("http://127.0.0.1/p.png", nullptr);
    gm->DownloadImageFromURL("http://127.0.0.1/p.png",
                             [&](std::shared_ptr<engine::Texture2D>) { ++calls; });
    Frames(5);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace cricket::shelltest
