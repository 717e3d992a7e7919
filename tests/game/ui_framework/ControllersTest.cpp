// The UI root's controller list, and the menu and match UI controllers over the authored roots.
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "engine/runtime/Application.h"
#include "game/content/EnergyManager.h"
#include "game/content/TimeUtils.h"
#include "game/core/ControllerRegistry.h"
#include "game/core/Globals.h"
#include "game/events/DataQueryEvents.h"
#include "game/events/FieldEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/UIEvents.h"
#include "game/online/MatchQuitEvents.h"
#include "game/plugins/PluginEvents.h"
#include "game/ui/framework/AudioControllers.h"
#include "game/ui/framework/InGameUIController.h"
#include "game/ui/framework/MenuUIController.h"
#include "game/ui/framework/UIParent.h"
#include "game/ui/framework/UIPopups.h"
#include "game/ui/framework/UIUtil.h"
#include "tests/game/ui_framework/UIFrameworkFixture.h"

namespace cricket::uitest {

using namespace GameEvents;
using GameEvents::UIPopUP::UIPopUPEvent;

namespace {
// A controller that records its life.
class Probe : public IController {
public:
    // One list shared by the probes, which stays filled between uses; a test clears it before
    // creating its controllers.
    static std::vector<std::string>& log() {
        static std::vector<std::string> l;
        return l;
    }
    void Initialize() override { log().push_back("init"); }
    void Update() override {}
    void Release() override {}
    void RegisterEvents() override {}
    void UnRegisterEvents() override {}
};
}  // namespace

// Loads real UI roots and watches what the controllers ask for: pop-ups, scene loads and delays
// are recorded instead of being carried out by hand. Clicks are sent as events, and the result is
// read back from the screen manager.
class ControllersTest : public UIFrameworkTest {
protected:
    void SetUp() override {
        UIFrameworkTest::SetUp();
        // The menu's scene-change requests come back on the main thread's queue at once.
        saved = ControlLayer::MenuUIController::delayRunner();
        // delayRunner() returns a reference, so this replaces the shared runner. The stub notes
        // the delay and runs the action at once, which spares the tests the wait.
        ControlLayer::MenuUIController::delayRunner() = [this](float s, std::function<void()> fn) {
            delays.push_back(s);
            fn();
        };
        // Events are copied, so a test can call a pop-up's yesEvent long after the event itself is
        // gone.
        Listen<UIPopUPEvent>([this](UIPopUPEvent& e) { popups.push_back(e); });
        Listen<LoadSceneEvent>([this](LoadSceneEvent& e) { scenes.push_back(e.sceneName); });
    }
    void TearDown() override {
        // The stub captures this fixture, so it must be gone before the fixture is destroyed.
        ControlLayer::MenuUIController::delayRunner() = saved;
        UIFrameworkTest::TearDown();
    }
    // Returns the first listed controller that is a T or derives from it, or null. Asking for
    // UIController therefore finds either the menu or the match controller. The list keeps
    // ownership: the pointer is good only as long as the controller stays in it.
    template <class T>
    T* Controller() {
        for (auto& c : gm->sceneControllers)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // Raises the event a button press would raise, without looking for a button, so screen need
    // not be the one in front. The three frames let the screen change that follows take effect.
    void Click(int screen, const std::string& button) {
        EventSync(std::make_shared<UIEvent>(screen, button, true));
        Frame(3);
    }
    // Needs a UI controller in the list, so a UI root has to be loaded first.
    int Current() { return Controller<UIController>()->manager()->currentScreen; }

    ControlLayer::MenuUIController::DelayRunner saved;
    std::vector<float> delays;
    std::vector<UIPopUPEvent> popups;
    std::vector<std::string> scenes;
};

TEST_F(ControllersTest, UIRootCreatesTheListedControllersAndRefusesUnknownNames) {
    RegisterController<Probe>("Test.Probe");
    Probe::log().clear();
    engine::LogCapture log;
    auto* root = engine::GameObject::Create("Root");
    auto parent = std::make_shared<UIParent>();
    // Filled in before AddComponent, because the controllers are created during that call. The
    // empty name is passed over without a message, the unknown one logs a single error, and the
    // repeated one yields two controllers.
    parent->controllerClass = {"", "Test.Probe", "System.Diagnostics.Process", "Test.Probe"};
    root->AddComponent(parent);
    EXPECT_EQ(Probe::log(), (std::vector<std::string>{"init", "init"}));
    EXPECT_EQ(gm->sceneControllers.size(), 2u);
    EXPECT_EQ(log.Count("No controller found ... for this UI"), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "System.Diagnostics.Process"));
}

TEST_F(ControllersTest, MenuStartsOnMainMenuOrTheDirectGoScreen) {
    // No energy regenerates during the test (its report would reach the destroyed first menu).
    engine::Prefs::SetString(EnergyManager::kTimeStampKey,
                             EnergyManager::FormatTimeStamp(TimeUtils::DeviceUtcSeconds()));
    // 0 stands for no direct screen and leads to the main menu, screen 1; 11 is the screen the
    // Career button opens.
    for (int direct : {0, 11}) {
        SCOPED_TRACE(direct);
        gm->sceneControllers.clear();
        // Sent before the menu is loaded, since the menu chooses its first screen while starting
        // up.
        EventAsync(GameSettingsEvent(
            GameSettingsEvent::Pairs{{GameSettingType::GoToMenuUIScreenDirectly, direct}}));
        auto* ui = LoadUI("UI Prefabs/MenuUI");
        ASSERT_NE(ui, nullptr);
        ASSERT_NE(Controller<Pavilo::MenuUIController>(), nullptr);
        ASSERT_NE(Controller<Pavilo::MenuAudioController>(), nullptr);
        Frame(3);
        EXPECT_EQ(Current(), direct ? direct : 1);
        // The controllers are released while their UI still exists; the list itself is emptied at
        // the start of the next round.
        for (auto& c : gm->sceneControllers) c->Release();
        engine::DestroyImmediate(ui);
    }
}

TEST_F(ControllersTest, MenuRoutesModesWithTheirChecks) {
    LoadUI("UI Prefabs/MenuUI");
    Frame(3);
    struct Case {
        const char* button;
        bool offline;
        int screen;         // expected current screen after the click
        const char* popup;  // expected pop-up message, or null
    };
    // Tournament appears twice with only the connection changed, so the refusal is pinned to being
    // offline. Career and Exhibition are clicked offline to show that they need no connection.
    // Coins and GPGS refuse with a differently worded message than the modes do.
    const Case cases[] = {
        {"Settings", false, 4, nullptr},
        {"Career", true, 11, nullptr},
        {"Exhibition", true, 5, nullptr},
        {"Multiplayer", true, 1, "No internet connectivity"},
        {"Tournament", true, 1, "No internet connectivity"},
        {"Tournament", false, 17, nullptr},
        {"Coins", true, 1, "NO INTERNET CONNECTIVITY !"},
        {"GPGS", true, 1, "NO INTERNET CONNECTIVITY !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Offline(c.offline);
        // Emptied before the click so that the count below belongs to this row alone.
        popups.clear();
        Click(1, c.button);
        EXPECT_EQ(Current(), c.screen);
        if (c.popup) {
            ASSERT_EQ(popups.size(), 1u);
            EXPECT_EQ(popups[0].message, c.popup);
            EXPECT_EQ(popups[0].title, "ALERT");
        } else {
            EXPECT_TRUE(popups.empty());
        }
        // Brings the main menu back, because the next row's expected screen 1 would otherwise not
        // tell a refused click from a leftover screen.
        EventAsync(UIScreenEvent(1, UIScreenEventType::Menu));
        Frame(3);
    }
}

TEST_F(ControllersTest, SwitchedOffModesShowTheirDescriptionWithTheStoreLink) {
    std::vector<std::string> opened;
    // The opener records addresses instead of starting a browser. It holds a reference to the
    // local opened, so it is taken out again at the end of the test.
    engine::Application::SetURLOpener([&](const std::string& u) {
        opened.push_back(u);
        return true;
    });
    // Set before the menu is loaded, so the modes are already switched off when the first click
    // arrives.
    gm->ignoredModes = {GameMode::QuickPlay, GameMode::CareerMode};
    gm->ignoredModeDescition = "This mode is resting";
    LoadUI("UI Prefabs/MenuUI");
    Frame(3);
    for (const char* b : {"QuickPlay", "Career"}) {
        SCOPED_TRACE(b);
        popups.clear();
        Click(1, b);
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(popups[0].message, "This mode is resting");
        EXPECT_EQ(popups[0].type, UIPopupType::Prompt);
        EXPECT_EQ(Current(), 1);
    }
    // QuickPlay would otherwise have asked for the match scene.
    EXPECT_TRUE(scenes.empty());
    // The link opens only as an https address.
    for (auto [url, ok] :
         {std::pair{"https://store.example/cricket", true}, std::pair{"javascript:alert(1)", false},
          std::pair{"http://store.example/x", false}, std::pair{"https://a b", false}}) {
        SCOPED_TRACE(url);
        EXPECT_EQ(UIUtil::OpenStoreUrl(url), ok);
    }
    // A refused address must not even reach the opener: of the four, the list holds just the one
    // that returned true.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://store.example/cricket"}));
    engine::Application::SetURLOpener(nullptr);
}

TEST_F(ControllersTest, QuickMatchPicksTwoTeamsAndLoadsTheMatch) {
    std::vector<int> indexes;
    // The answer points at the local vector, so assigning to indexes changes what the next click
    // is offered.
    Listen<Data::TeamInfo::GetTeamIndexesOfTeamType>(
        [&](Data::TeamInfo::GetTeamIndexesOfTeamType& e) { e.callBack(&indexes); });
    LoadUI("UI Prefabs/MenuUI");
    Frame(3);
    // Reads the chosen teams back with a settings query. The values come in the order the types
    // are listed, TeamA then TeamB, and the callback has run by the time EventAsync returns, so a
    // and b are filled before the return.
    auto teams = [&] {
        int a = -1, b = -1;
        EventAsync(GameSettingsEvent(
            [&](GameSettingsEvent::Pairs& p) {
                a = p[0].val;
                b = p[1].val;
            },
            {GameSettingType::TeamA, GameSettingType::TeamB}));
        return std::pair{a, b};
    };
    indexes = {3, 5, 9};
    // Repeated twenty times because a single pick could satisfy the checks by luck.
    for (int i = 0; i < 20; ++i) {
        Click(1, "QuickPlay");
        auto [a, b] = teams();
        EXPECT_NE(a, b);
        EXPECT_GE(a, 3);
        EXPECT_LE(b, 9);
    }
    EXPECT_EQ(scenes.front(), "Game");
    // The delay the menu asked for, as noted by the stub; no time passes in the test.
    EXPECT_FLOAT_EQ(delays.front(), 0.3f);

    engine::LogCapture log;
    // With a single team on offer two different ones cannot be picked: both sides become 4 and the
    // case is logged instead of the pick going on.
    indexes = {4};
    Click(1, "QuickPlay");
    EXPECT_EQ(teams(), (std::pair{4, 4}));
    EXPECT_TRUE(log.Contains("QuickPlay Conditions - Both Min & Max team indexes are same !!"));
}

TEST_F(ControllersTest, ProfileOpensOnlyForASignedInPlayer) {
    bool signedIn = false, loginOk = false;
    int logins = 0;
    // Both listeners read the flags by reference at the moment of the call, so the test changes
    // the outcome by setting signedIn or loginOk between clicks.
    Listen<PluginEvents::Social::Facebook::IsLoggedIn>(
        [&](PluginEvents::Social::Facebook::IsLoggedIn& e) { e.callback(signedIn); });
    Listen<PluginEvents::Social::Facebook::Login>([&](PluginEvents::Social::Facebook::Login& e) {
        ++logins;
        e.callback(loginOk);
    });
    LoadUI("UI Prefabs/MenuUI");
    Frame(3);
    Click(1, "PlayerProfile");
    EXPECT_EQ(Current(), 1) << "a failed sign-in leaves the menu";
    EXPECT_EQ(logins, 1);
    loginOk = true;
    Click(1, "PlayerProfile");
    EXPECT_EQ(Current(), 2);
    EventAsync(UIScreenEvent(1, UIScreenEventType::Menu));
    Frame(3);
    signedIn = true;
    Click(1, "PlayerProfile");
    EXPECT_EQ(Current(), 2);
    // The third click found the player signed in and opened the profile without another login, so
    // the count stays at 2.
    EXPECT_EQ(logins, 2);
}

TEST_F(ControllersTest, MenuPushesThemeAndEnergyToScreens) {
    auto* ui = LoadUI("UI Prefabs/MenuUI");
    // true includes inactive screens, so the index does not depend on which screen is showing.
    auto* main = ui->GetComponentsInChildren<MenuUIScreen>(true)[1];
    std::vector<std::string> got;
    main->AddDataPair(0, [&](const std::any&) { got.push_back("theme"); });
    // any_cast throws if the value is not exactly an int, so the type the controller sends is
    // checked along with the number.
    main->AddDataPair(1, [&](const std::any& v) {
        got.push_back("energy " + std::to_string(std::any_cast<int>(v)));
    });
    // The key set is announced before the values are sent, which lets the controller match them to
    // keys 0 and 1.
    EventAsync(UIControllerDataPairsEnumCountEvent(MainMenuDataPairKeys{}));
    EventAsync(SetUserEquippedThemeEvent(201));
    EventAsync(UserProfileEvent(static_cast<int>(UserStats::Energy), 7, true));
    // Coins have no key on this screen and must leave no entry.
    EventAsync(UserProfileEvent(static_cast<int>(UserStats::Coins), 9, true));
    EventAsync(UserProfileEvent(static_cast<int>(UserStats::Energy), 8, true));
    Frame();
    // The two energy values sent within one frame are both delivered, in order; the later one does
    // not replace the earlier.
    EXPECT_EQ(got, (std::vector<std::string>{"theme", "energy 7", "energy 8"}));
}

TEST_F(ControllersTest, BackKeyWithAPopUpOpenClosesThePopUpFirst) {
    Frame();  // the application controllers start, the pop-up controller among them
    LoadUI("UI Prefabs/MenuUI");
    EventAsync(GameLoadingCompleted());
    Frame(3);
    Click(1, "Settings");
    Frame(20);
    ASSERT_EQ(Current(), 4);
    int no = 0;
    // The first callback is yes, the second no. The back key has to answer no, which the counter
    // shows.
    UIPopUPEvent ask(
        "QUIT", "Sure?", [] {}, [&] { ++no; });
    EventAsync(ask);
    Frame(20);
    ASSERT_EQ(engine::FindObjectsOfType<UIPopupPanel>().size(), 1u);
    BackKey();
    Frame(30);
    EXPECT_EQ(no, 1);
    EXPECT_EQ(Current(), 4) << "the press belonged to the pop-up";
    EXPECT_TRUE(engine::FindObjectsOfType<UIPopupPanel>().empty());
    // With the pop-up gone, the same key now acts on the screen and leads from Settings back to
    // the main menu.
    BackKey();
    Frame(20);
    EXPECT_EQ(Current(), 1);
    // Main menu after Menu: the back key never leaves the main menu (its own quit question is
    // covered by the window flow test); the generic quit prompt of an empty stack is not raised.
    EventAsync(UIScreenEvent(1, UIScreenEventType::Menu));
    Frame(20);
    popups.clear();
    BackKey();
    Frame(20);
    EXPECT_EQ(Current(), 1);
    for (const auto& p : popups) EXPECT_NE(p.title, "QUIT");
}

// Starts from a loaded match UI. A missing controller fails the assertion in SetUp, and googletest
// then skips the test body, so ctrl can be used there without a check. ctrl is borrowed from the
// list in gm.
class InGameControllerTest : public ControllersTest {
protected:
    void SetUp() override {
        ControllersTest::SetUp();
        ui = LoadUI("UI Prefabs/InGameUI");
        EventAsync(GameLoadingCompleted());
        Frame(3);
        ctrl = Controller<Pavilo::InGameUIController>();
        ASSERT_NE(ctrl, nullptr);
    }
    // Enters a state and waits 20 frames for the screen change to finish.
    void State(InGameStateType s) {
        EventAsync(InGameStateEvent(s, {}, StateOperation::Enter));
        Frame(20);
    }
    engine::GameObject* ui = nullptr;
    Pavilo::InGameUIController* ctrl = nullptr;
};

TEST_F(InGameControllerTest, StatesBringTheirScreensForward) {
    // The rows run in sequence on one UI, so their order counts: Umpire expects the ScoreCard that
    // AutoSession left in front, and TeamIntro then clears it.
    const std::pair<InGameStateType, GameScreenID> table[] = {
        {InGameStateType::Toss, GameScreenID::Toss},
        {InGameStateType::GamePlay, GameScreenID::HUD},
        {InGameStateType::AutoSession, GameScreenID::ScoreCard},
        {InGameStateType::Umpire, GameScreenID::ScoreCard},  // no change
        {InGameStateType::TeamIntro, GameScreenID::None},
    };
    for (auto [state, screen] : table) {
        SCOPED_TRACE(static_cast<int>(state));
        State(state);
        EXPECT_EQ(Current(), static_cast<int>(screen));
    }
}

TEST_F(InGameControllerTest, BackKeyPausesOnTheHudAndAsksToQuitOnTheToss) {
    State(InGameStateType::GamePlay);
    BackKey();
    Frame(20);
    EXPECT_EQ(Current(), static_cast<int>(GameScreenID::PauseMenu));
    BackKey();  // the pause screen's own Back handling is its screen's; the controller does nothing
    EXPECT_TRUE(popups.empty());

    // The screen is switched directly, without a Toss state, so the answer to the back key depends
    // on the screen in front.
    EventAsync(UIScreenEvent(static_cast<int>(GameScreenID::Toss), UIScreenEventType::Switch));
    Frame(20);
    BackKey();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].title, "QUIT");
    EXPECT_EQ(popups[0].message, "ARE YOU SURE YOU WANT \n TO QUIT TO MAIN MENU?");
    // Time is stopped here as in a paused game; accepting the quit must set it back to 1, or the
    // menu would load with its clock standing still.
    engine::Time::timeScale = 0.0f;
    popups[0].yesEvent();
    Frame();
    EXPECT_EQ(scenes, (std::vector<std::string>{"Menu"}));
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
}

TEST_F(InGameControllerTest, OnlineMatchesKeepTheBackKeyAwayFromTheController) {
    // Set directly on the controller before the state is entered, which takes the place of
    // starting an online match.
    ctrl->currentGameMode = GameMode::RealTimeMultiplayer;
    State(InGameStateType::GamePlay);
    BackKey();
    Frame(10);
    EXPECT_NE(Current(), static_cast<int>(GameScreenID::PauseMenu));
    // Starts at -1 so that a bet of 0 proves the event arrived.
    int bet = -1;
    Listen<QuitMatchEvent>([&](QuitMatchEvent& e) { bet = e.bet; });
    // Sent in the name of the pause menu although that screen is not in front.
    Click(static_cast<int>(GameScreenID::PauseMenu), "DirectQuit");
    EXPECT_EQ(bet, 0);
    EXPECT_EQ(scenes, (std::vector<std::string>{"Menu"}));
}

TEST_F(InGameControllerTest, MatchDataAndResultQueuedInOneFrameBothArrive) {
    // The index counts inactive screens as well, so it follows the authored order of the root.
    auto* go = ui->GetComponentsInChildren<GameUIScreen>(true)[3];
    std::vector<int> keys;
    go->AddDataPair(4, [&](const std::any&) { keys.push_back(4); });
    go->AddDataPair(5, [&](const std::any&) { keys.push_back(5); });
    EventAsync(UIControllerDataPairsEnumCountEvent(InGameDataPairKeys{}));
    // Both events go out before the single frame below. If the second replaced the first in the
    // queue, key 4 would be missing from the list.
    EventAsync(InGameEvents::MatchDataAfterBallCompleteEvent());
    EventAsync(InGameEvents::MatchCompletedEvent());
    Frame();
    EXPECT_EQ(keys, (std::vector<int>{4, 5}));
}

TEST_F(InGameControllerTest, RestartWithoutEnergyOffersAVideo) {
    // Answers the energy check with a refusal, so the restart stops at the offer and no scene is
    // requested.
    Listen<CheckEnergyBeforeDelegateInvokeEvent>(
        [](CheckEnergyBeforeDelegateInvokeEvent& e) { e.actionToInvoke(false); });
    Click(static_cast<int>(GameScreenID::PauseMenu), "Restart");
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].title, "RESTART");
    // The restart question comes first and the energy check runs after the yes, which is why the
    // second pop-up appears only now.
    popups[0].yesEvent();
    Frame(2);
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[1].title, "Not Enough Energy");
    EXPECT_TRUE(scenes.empty());
}

TEST_F(InGameControllerTest, RestartWithEnoughEnergyReloadsTheMatch) {
    int cleared = 0;
    Listen<CheckEnergyBeforeDelegateInvokeEvent>(
        [](CheckEnergyBeforeDelegateInvokeEvent& e) { e.actionToInvoke(true); });
    Listen<InGameEvents::ClearSavedGame>([&](InGameEvents::ClearSavedGame&) { ++cleared; });
    Click(static_cast<int>(GameScreenID::PauseMenu), "Restart");
    ASSERT_EQ(popups.size(), 1u);
    popups[0].yesEvent();
    Frame(3);
    // The saved game is cleared exactly once, so the reloaded match does not resume the old one.
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(scenes, (std::vector<std::string>{"Game"}));
}

namespace {
// A default match view that records what the controller feeds its banner.
class BannerView : public GameUIScreen, public IDefaultInGameView {
public:
    // Prefixes the entry and adds the type, so one list keeps banner effects and plain texts apart
    // and in call order: an empty text with type 0 reads "grat::0".
    void EnableGratification(const std::string& text, int type) override {
        shown.push_back("grat:" + text + ":" + std::to_string(type));
    }
    void SetTextInfo(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};
}  // namespace

// Builds a small root by hand instead of loading the authored one, so that a recording view can
// take the place of the real banner.
TEST_F(ControllersTest, BannerShowsExtrasAlwaysAndShotTimingsOnlyForTheUsersInnings) {
    auto ctrl = std::make_shared<Pavilo::InGameUIController>();
    gm->AddController(ctrl);
    auto* root = engine::GameObject::Create("InGameUI");
    root->UseTransform<engine::RectTransform>();
    auto* viewGo = engine::GameObject::Create("DefaultInGameUI");
    viewGo->UseTransform<engine::RectTransform>()->SetParent(root->transform(), false);
    auto view = std::make_shared<BannerView>();
    // Switched off before the component is added, since this bare object has no animations to run.
    view->requireAnimations = false;
    viewGo->AddComponent(view);
    // The controller looks for its view when it hears that a root was loaded, so the view must
    // already be attached under that root.
    EventAsync(UIGameObjectLoaded(root));
    ASSERT_EQ(ctrl->defaultUI, view.get());

    auto session = [](bool userBats) {
        InGameEvents::OnTeamSessionStartedEvent e;
        e.isUserTeamBatting = userBats;
        EventAsync(e);
    };
    auto hit = [](ShotTiming t) {
        BatHitEvent e;
        e.timing = t;
        EventAsync(e);
    };
    auto extra = [](BallType t) {
        InGameEvents::ExtraBallEvent e;
        e.ballType = t;
        EventAsync(e);
    };
    // While the other side bats, the PERFECT timing adds nothing and the wide still shows. A valid
    // ball is no extra and adds nothing either.
    session(false);
    hit(ShotTiming::PERFECT);
    extra(BallType::Wide);
    extra(BallType::Valid);
    session(true);
    hit(ShotTiming::LATE_BUT_GOOD);
    // A leg no-ball is shown as plain NO BALL, while the high one has its own text.
    extra(BallType::LegNoBall);
    extra(BallType::HighNoBall);
    GratificationEvent g;
    g.text = "SUPER SHOT";
    g.type = 2;
    EventAsync(g);
    // Leaving the state clears the banner, seen as the closing entry with empty text and type 0.
    EventAsync(InGameStateEvent(InGameStateType::GamePlay, {}, StateOperation::Exit));
    EXPECT_EQ(view->shown,
              (std::vector<std::string>{"WIDE", "LATE_BUT_GOOD", "NO BALL", "HIGH NO BALL",
                                        "grat:SUPER SHOT:2", "grat::0"}));
}

}  // namespace cricket::uitest
