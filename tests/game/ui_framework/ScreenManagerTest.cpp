// Navigation: switches, the back stack, the device back key and pushed values.
#include <gtest/gtest.h>

#include "game/events/ApplicationEvents.h"
#include "game/events/UIEvents.h"
#include "game/ui/framework/UIScreenManager.h"
#include "tests/game/ui_framework/UIFrameworkFixture.h"

namespace cricket::uitest {

using namespace GameEvents;

// Runs a UIScreenManager directly over screens made by the fixture, without the UI controller that
// would normally update it. Build creates the screens, hands them to the manager and announces
// that loading is complete; Switch and Back then send navigation events or a real Escape key and
// let frames pass. Tests compare the current screen with the back stack, whose last entry is
// normally the current screen itself. Because nothing else updates the manager, Back has to do so
// in the very frame in which the key is seen.
class ScreenManagerTest : public UIFrameworkTest {
public:
    void Build(const std::vector<int>& ids, bool animated = false) {
        MakeScreens(ids, animated);
        std::vector<IScreen*> list;
        for (int id : ids) list.push_back(screens[id]);
        manager = std::make_unique<UIScreenManager>();
        manager->Initialize(list);
        // The device back key has no effect until this event, so the test of that rule sets up its
        // manager by hand and leaves it out.
        EventAsync(GameLoadingCompleted());
    }
    // Device back with the manager updated in the key's frame, as the UI controller does.
    void Back() {
        engine::Input::QueueKey(engine::KeyCode::Escape, true);
        // The order matters: the key is queued, pending events are delivered, Step brings the key
        // into the frame, and only then does the manager look at it. The release and the three
        // frames that follow make the next Back a fresh press.
        EventManager::Instance().Update();
        engine::Engine::Instance().Step();
        manager->Update();
        engine::Input::QueueKey(engine::KeyCode::Escape, false);
        Frame(3);
    }
    void Switch(int id, UIScreenEventType op = UIScreenEventType::Switch) {
        EventAsync(UIScreenEvent(id, op));
        Frame(3);
    }
    std::vector<int> Stack() const { return manager->previousScreens(); }
    std::unique_ptr<UIScreenManager> manager;
};

TEST_F(ScreenManagerTest, OnlyTheDefaultScreenIsActiveAtStart) {
    Build({0, 1, 5});
    EXPECT_TRUE(screens[0]->gameObject()->activeSelf());
    EXPECT_FALSE(screens[1]->gameObject()->activeSelf());
    EXPECT_FALSE(screens[5]->gameObject()->activeSelf());
    EXPECT_EQ(manager->currentScreen, 0);
}

TEST_F(ScreenManagerTest, BackStackSequencesFollowTheRules) {
    struct Step {
        const char* what;
        std::function<void(ScreenManagerTest&)> act;
        int current;
        std::vector<int> stack;
    };
    // Each step starts from the state the one before it left, so the order is part of the test.
    // Back drops the last entry and shows the new last one: {0, 1, 5} becomes {0, 1} on screen 1.
    // With only {0} left it changes nothing. The menu operation ends on screen 1 with an empty
    // stack although the event carries 0, and going back from there shows 0 and leaves {1, 0}.
    const std::vector<Step> steps = {
        {"switch to 1", [](auto& t) { t.Switch(1); }, 1, {0, 1}},
        {"switch to 5", [](auto& t) { t.Switch(5); }, 5, {0, 1, 5}},
        {"back key", [](auto& t) { t.Back(); }, 1, {0, 1}},
        {"back key again", [](auto& t) { t.Back(); }, 0, {0}},
        {"third back key", [](auto& t) { t.Back(); }, 0, {0}},
        {"switch to the current screen", [](auto& t) { t.Switch(0); }, 0, {0}},
        {"add 5 over 0", [](auto& t) { t.Switch(5, UIScreenEventType::Add); }, 5, {0, 5}},
        {"menu from 5", [](auto& t) { t.Switch(0, UIScreenEventType::Menu); }, 1, {}},
        {"back with an empty stack",
         [](auto& t) { t.Switch(0, UIScreenEventType::Back); },
         0,
         {1, 0}},
    };
    Build({0, 1, 5});
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.act(*this);
        EXPECT_EQ(manager->currentScreen, s.current);
        EXPECT_EQ(Stack(), s.stack);
    }
    // Switch deactivates a screen without animation; the default screen stays under the others.
    EXPECT_TRUE(screens[0]->gameObject()->activeSelf());
    EXPECT_FALSE(screens[5]->gameObject()->activeSelf());
}

TEST_F(ScreenManagerTest, AScreenOutsideTheStackIsNotAddedAndBackDropsTheLastEntry) {
    Build({0, 1, 7});
    screens[7]->addToPrevStack = false;
    Switch(1);
    Switch(7);
    EXPECT_EQ(Stack(), (std::vector<int>{0, 1}));
    // Screen 7 never entered the stack, so {0, 1} still ends with the screen to return to. Back
    // shows 1 and drops that entry, leaving {0}, so here the current screen is not on the stack.
    Back();
    EXPECT_EQ(manager->currentScreen, 1);
    EXPECT_EQ(Stack(), (std::vector<int>{0}));
}

TEST_F(ScreenManagerTest, SwitchToAMissingScreenChangesNothing) {
    Build({0, 1});
    Switch(1);
    engine::LogCapture log;
    Switch(9);
    EXPECT_EQ(manager->currentScreen, 1);
    EXPECT_EQ(Stack(), (std::vector<int>{0, 1}));
    EXPECT_TRUE(log.Contains("Cannot get the screen 9"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "[UI Framework] - Could not find the screen : 9"));
}

TEST_F(ScreenManagerTest, OnScreenChangedIsToldBeforeNavigation) {
    Build({0, 1});
    std::vector<std::pair<int, bool>> told;
    UIScreenEvent e([&](int id, bool current) { told.emplace_back(id, current); });
    e.screenID = 0;
    e.operationType = UIScreenEventType::Switch;
    EventAsync(e);
    e.screenID = 1;
    EventAsync(e);
    // The second entry proves the order: had the callback run after the switch, screen 1 would
    // already be current and the flag would be true.
    EXPECT_EQ(told, (std::vector<std::pair<int, bool>>{{0, true}, {1, false}}));
    EXPECT_EQ(manager->currentScreen, 1);
}

TEST_F(ScreenManagerTest, DeviceBackOrderAndFlags) {
    Build({0, 1, 5});
    std::vector<std::string> calls;
    manager->uiControllerOnEscape = [&] { calls.push_back("controller"); };
    screens[5]->onEscape.push_back([&] { calls.push_back("screen"); });
    Switch(1);
    Switch(5);

    // A pop-up owns the key: nothing runs, the next press is served.
    manager->considerPopUpDeviceBackBtn = false;
    // This press is used up and sets the flag to true again, so the pop-up block lasts for one
    // press only.
    Back();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(manager->currentScreen, 5);
    EXPECT_TRUE(manager->considerPopUpDeviceBackBtn);

    // The controller's reaction can stop the press it runs in; the screen's action still runs.
    manager->uiControllerOnEscape = [&] {
        calls.push_back("controller");
        manager->considerDeviceBackBtn = false;
    };
    // The controller's reaction runs first and clears the flag during the press. That stops the
    // navigation, so 5 stays current, but not the screen's own action.
    Back();
    EXPECT_EQ(calls, (std::vector<std::string>{"controller", "screen"}));
    EXPECT_EQ(manager->currentScreen, 5);

    // A screen that cannot go back empties the stack and stays.
    manager->uiControllerOnEscape = nullptr;
    // Set by hand, so that the next press is decided by `canGoBack` alone and not by the flag the
    // last reaction cleared.
    manager->considerDeviceBackBtn = true;
    screens[5]->canGoBack = false;
    Back();
    EXPECT_EQ(manager->currentScreen, 5);
    EXPECT_TRUE(Stack().empty());
}

TEST_F(ScreenManagerTest, DeviceBackIsDeadUntilLoadingCompletes) {
    MakeScreens({0, 1});
    manager = std::make_unique<UIScreenManager>();
    manager->Initialize({screens[0], screens[1]});
    Switch(1);
    Back();
    EXPECT_EQ(manager->currentScreen, 1);
    EventAsync(GameLoadingCompleted());
    Back();
    EXPECT_EQ(manager->currentScreen, 0);
}

TEST_F(ScreenManagerTest, DeviceBackOnAnEmptyStackAsksToQuit) {
    Build({0, 1});
    int quitAsked = 0;
    manager->onQuitRequested = [&] { ++quitAsked; };
    // The menu operation is used here because it empties the stack, which is the state in which a
    // back press asks to quit.
    Switch(0, UIScreenEventType::Menu);
    ASSERT_TRUE(Stack().empty());
    engine::LogCapture log;
    Back();
    EXPECT_EQ(quitAsked, 1);
    EXPECT_TRUE(log.Contains("QuitPopup"));
}

TEST_F(ScreenManagerTest, PushedValuesReachRegisteredScreensActiveOrNot) {
    Build({0, 1, 5});
    std::vector<std::string> got;
    // The cast throws unless the pushed value holds exactly a std::string, which is why the events
    // below wrap their literals in one.
    screens[1]->AddDataPair(
        0, [&](const std::any& v) { got.push_back("1:" + std::any_cast<std::string>(v)); });
    screens[5]->AddDataPair(
        0, [&](const std::any& v) { got.push_back("5:" + std::any_cast<std::string>(v)); });
    screens[5]->AddDataPair(1, [&](const std::any&) { got.push_back("5:key1"); });

    UIScreenUpdateInfoEvent early;
    early.dataPairKey = 0;
    early.dataPairValue = std::string("early");
    EventAsync(early);  // before the key count: ignored
    EXPECT_TRUE(got.empty());

    UIControllerDataPairsEnumCountEvent count;
    count.enumsCount = 2;
    EventAsync(count);
    // With a count of 2 the valid keys are 0 and 1, so 2 and -1 probe both ends. Key 0 reaches
    // screens 1 and 5 although neither is current, in the order in which they were given to the
    // manager.
    for (int key : {0, 1, 2, -1}) {
        UIScreenUpdateInfoEvent e;
        e.dataPairKey = key;
        e.dataPairValue = std::string("v");
        EventAsync(e);
    }
    EXPECT_EQ(got, (std::vector<std::string>{"1:v", "5:v", "5:key1"}));
}

TEST_F(ScreenManagerTest, SubScreenEventSwitchesPushesAndTellsTheScreens) {
    Build({0, 2});
    UIControllerDataPairsEnumCountEvent count;
    count.enumsCount = 6;
    int pushed = 0;
    screens[0]->AddDataPair(3, [&](const std::any& v) { pushed += std::any_cast<int>(v); });
    EventAsync(count);
    // The count of 6 allows keys 0 to 5, so 3 delivers its 7 and 9 is skipped. The list is shared
    // with the event, and the test expects it emptied afterwards, so a sender cannot reuse its
    // pairs.
    auto pairs = std::make_shared<std::vector<UIDataPair>>();
    pairs->emplace_back(3, 7);
    pairs->emplace_back(9, 1);  // beyond the table: ignored
    UISubScreenEvent e(2, 6, 1, pairs);
    EventAsync(e);
    EXPECT_EQ(manager->currentScreen, 2);
    EXPECT_EQ(pushed, 7);
    EXPECT_TRUE(pairs->empty());
}

TEST_F(ScreenManagerTest, SubScreenEventForTheDefaultScreenTellsItOnce) {
    // The target here is both the default screen and the current one, so it could be told once in
    // each role. The counter makes sure that it hears the event a single time.
    struct Counting : MenuUIScreen {
        void SubScreenEventListner(UISubScreenEvent&) override { ++told; }
        int told = 0;
    };
    auto* go = engine::GameObject::Create("Default");
    go->UseTransform<engine::RectTransform>();
    auto def = std::make_shared<Counting>();
    def->requireAnimations = false;
    go->AddComponent(def);
    manager = std::make_unique<UIScreenManager>();
    manager->Initialize({def.get()});
    UISubScreenEvent e(0, 6, 1, std::make_shared<std::vector<UIDataPair>>());
    EventAsync(e);
    EXPECT_EQ(def->told, 1);
}

TEST_F(ScreenManagerTest, AnimatedScreenOpensThenTakesInputAndDeactivatesAfterClosing) {
    Build({0, 1, 5}, true);
    ASSERT_NE(screens[1]->animator(), nullptr) << "the authored screen animator did not load";
    Switch(1);
    Frame(10);
    auto* cg = screens[1]->GetCanvasGroup();
    ASSERT_NE(cg, nullptr);
    EXPECT_TRUE(cg->interactable);
    EXPECT_TRUE(cg->blocksRaycasts);
    // Switch steps only three frames, enough for screen 1 to stop taking input but not relied on
    // for its closing to finish. Deactivation is checked 30 frames later, when screen 5 must also
    // have finished opening and take input.
    Switch(5);
    EXPECT_FALSE(cg->interactable);
    Frame(30);
    EXPECT_FALSE(screens[1]->gameObject()->activeSelf()) << "closed screen stays active";
    EXPECT_TRUE(screens[5]->GetCanvasGroup()->interactable);
}

}  // namespace cricket::uitest
