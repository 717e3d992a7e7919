// The screen base: published clicks, the Back rule, cool-down, direct-go sub-panels, panels and
// rewarded-video offers.
#include <gtest/gtest.h>

#include "game/events/ProfileEvents.h"
#include "game/events/UIEvents.h"
#include "game/plugins/AdEvents.h"
#include "game/ui/framework/UIScreenChild.h"
#include "game/ui/framework/UIScreenManager.h"
#include "tests/game/ui_framework/UIFrameworkFixture.h"

namespace cricket::uitest {

using namespace GameEvents;
using GameEvents::UIPopUP::UIPopUPEvent;

namespace {
// Exercises a MenuUIScreen from outside: the tests press buttons, flip toggles or post events,
// then compare what the bus delivered with an exact list. A press only queues its events, so a
// test must drain the bus with Update or Frame before it counts them, while the effects of
// EventAsync are read straight after the call. Frame drains the bus and then steps the engine, so
// it also moves the click cool-down along. The offer tests take the advert service's place by
// answering its events with fixed callbacks.
class SubPanelScreen : public MenuUIScreen {
public:
    // Records the ID instead of opening anything, so a test sees both which sub-panel was asked
    // for and how many times.
    void checkGoToSubPanelDirectly(int id) override { opened.push_back(id); }
    std::vector<int> opened;
};

// Keeps what the screen passes on, so a test can tell the panel's own handling of a click from the
// event the screen publishes for it.
class Panel : public UIScreenChild {
public:
    void OnClick(engine::Button* b) override { clicks.push_back(b->gameObject()->name); }
    void registerDataPairs(IScreen* s) override {
        // any_cast needs the exact type: a push of 42 holds an int and passes, while a long or a
        // float would throw std::bad_any_cast. The callback captures this, so the panel has to
        // outlive the screen's use of it.
        s->AddDataPair(1, [this](const std::any& v) { values.push_back(std::any_cast<int>(v)); });
    }
    std::vector<std::string> clicks;
    std::vector<int> values;
};
}  // namespace

class ScreenTest : public UIFrameworkTest {
protected:
    // A screen with the given buttons, made after them so it wires them.
    MenuUIScreen* ScreenWith(const std::vector<std::string>& buttons, int id = 4) {
        auto* go = engine::GameObject::Create("Screen");
        go->UseTransform<engine::RectTransform>();
        // The object stays inactive until the ID and the animation flag are set, so the screen's
        // activation work sees their final values and finds the buttons already in place.
        go->SetActive(false);
        for (auto& b : buttons) MakeButton(go->transform(), b);
        auto s = std::make_shared<MenuUIScreen>();
        s->screenIDValue = id;
        s->requireAnimations = false;
        go->AddComponent(s);
        go->SetActive(true);
        // The game object shares ownership of the component, so the raw pointer stays valid after
        // the local shared_ptr goes, for as long as the object lives.
        return s.get();
    }
    engine::Button* ButtonOf(MenuUIScreen* s, const std::string& name) {
        // Inactive children are searched too, and names match by exact case, which lets one screen
        // hold both "Back" and "back". An unknown name gives null.
        for (auto* b : s->gameObject()->GetComponentsInChildren<engine::Button>(true))
            if (b->gameObject()->name == name) return b;
        return nullptr;
    }
};

TEST_F(ScreenTest, BackButtonQueuesBackNavigationBeforeItsClick) {
    std::vector<std::string> seen;
    // Both listeners write to one list, so the final comparison checks the order across the two
    // event types and not just their counts.
    Listen<UIScreenEvent>([&](UIScreenEvent& e) {
        seen.push_back("nav " + std::to_string(static_cast<int>(e.operationType)) + " " +
                       std::to_string(e.screenID));
    });
    Listen<UIEvent>([&](UIEvent& e) {
        seen.push_back("click " + e.buttonName + " " + std::to_string(e.screenID) +
                       (e.isOn ? " on" : " off"));
    });
    auto* s = ScreenWith({"Back", "back"});
    ButtonOf(s, "Back")->Press();
    EventManager::Instance().Update();
    // Lets the cool-down of the first press run out; a press made too early would be refused and
    // "click back" would be missing from the list.
    Frame(3);
    ButtonOf(s, "back")->Press();
    EventManager::Instance().Update();
    // Only the capitalised name adds a navigation event, with operation 3 and screen 0, and it
    // comes ahead of its click. The lower-case button publishes a plain click.
    EXPECT_EQ(seen, (std::vector<std::string>{"nav 3 0", "click Back 4 on", "click back 4 on"}));
}

// Four presses give two clicks: the first is taken, the second falls in the same frame, the third
// comes after one frame and is still refused, and the fourth comes after two frames and is taken.
TEST_F(ScreenTest, ClickCoolDownWithoutAnimationLastsTwoFrames) {
    int clicks = 0;
    Listen<UIEvent>([&](UIEvent&) { ++clicks; });
    auto* s = ScreenWith({"Play"});
    auto* play = ButtonOf(s, "Play");
    play->Press();
    play->Press();  // same frame: the screen takes no input
    EXPECT_FALSE(s->GetCanvasGroup()->interactable);
    Frame();
    play->Press();  // first per-frame hook after the click: still cooling down
    Frame();
    EXPECT_TRUE(s->GetCanvasGroup()->interactable);
    play->Press();
    // Delivers the last accepted click; the first one was already delivered by the drain at the
    // start of the first Frame.
    EventManager::Instance().Update();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ScreenTest, OpenAnimatedScreenTakesInputAgainAtItsNextFrame) {
    auto* root = MakeScreens({0, 1}, true);
    (void)root;
    auto* screen = screens[1];
    // This button is made after the screen was added, so it has to be wired by hand; without the
    // next call its presses would not reach the screen.
    auto* play = MakeButton(screen->transform(), "Play");
    screen->ReassignListenersToButtons(play);
    auto manager = std::make_unique<UIScreenManager>();
    // Screen 0 is part of the set but has no animation, because MakeScreens leaves ID 0 out even
    // when animated screens are asked for.
    manager->Initialize({screens[0], screen});
    manager->GoToScreen(1, true);
    Frame(20);  // open and past half of its animation
    ASSERT_TRUE(screen->GetCanvasGroup()->interactable);
    int clicks = 0;
    Listen<UIEvent>([&](UIEvent&) { ++clicks; });
    play->Press();
    play->Press();  // before the next per-frame hook: refused
    EXPECT_FALSE(screen->GetCanvasGroup()->interactable);
    // One frame is enough here, against two for a screen without animation. Of the three presses
    // the middle one is refused, which leaves two clicks.
    Frame();
    EXPECT_TRUE(screen->GetCanvasGroup()->interactable);
    play->Press();
    EventManager::Instance().Update();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ScreenTest, ToggleChangesArePublishedBothWaysAndOnlyOnIsLogged) {
    auto* go = engine::GameObject::Create("Screen");
    go->UseTransform<engine::RectTransform>();
    auto* tgo = engine::GameObject::Create("Sound");
    // The toggle joins the hierarchy before the screen is added. The screen's object is already
    // active, so there is no later activation to pick the toggle up.
    tgo->UseTransform<engine::RectTransform>()->SetParent(go->transform(), false);
    auto* toggle = tgo->AddComponent<engine::Toggle>();
    auto s = std::make_shared<MenuUIScreen>();
    s->requireAnimations = false;
    go->AddComponent(s);
    std::vector<bool> states;
    Listen<UIEvent>([&](UIEvent& e) { states.push_back(e.isOn); });
    engine::LogCapture log;
    toggle->SetIsOn(true);
    toggle->SetIsOn(false);
    EventManager::Instance().Update();
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    // Two changes were published but one line was logged: switching off sends its event without a
    // log entry.
    EXPECT_EQ(log.Count("OnValueChange"), 1);
}

TEST_F(ScreenTest, DirectGoSettingsAreConsumedOnlyByTheirScreen) {
    // The settings are stored before either screen exists, so each screen meets them when it is
    // first activated: target screen 11, sub-panel 2.
    EventAsync(GameSettingsEvent(
        GameSettingsEvent::Pairs{{GameSettingType::GoToMenuUIScreenDirectly, 11},
                                 {GameSettingType::GoToMenuUIScreenDirectlySubPanel, 2}}));
    auto make = [&](int id) {
        auto* go = engine::GameObject::Create("Screen" + std::to_string(id));
        go->UseTransform<engine::RectTransform>();
        // Both screens are handed back inactive, so the test decides which one sees the stored
        // settings first.
        go->SetActive(false);
        auto s = std::make_shared<SubPanelScreen>();
        s->screenIDValue = id;
        s->requireAnimations = false;
        go->AddComponent(s);
        return s.get();
    };
    auto* store = make(3);
    auto* career = make(11);
    store->gameObject()->SetActive(true);
    Frame(2);
    int stored = -1;
    // This form of the event reads settings back: the callback gets the pairs for the requested
    // types, here a single one at index 0.
    EventAsync(GameSettingsEvent([&](GameSettingsEvent::Pairs& p) { stored = p[0].val; },
                                 {GameSettingType::GoToMenuUIScreenDirectly}));
    EXPECT_EQ(stored, 11);
    EXPECT_TRUE(store->opened.empty());
    career->gameObject()->SetActive(true);
    Frame(3);
    // The second activation finds the settings used up. Had they survived the first, the list of
    // opened sub-panels would read {2, 2}.
    career->gameObject()->SetActive(false);
    career->gameObject()->SetActive(true);
    Frame(3);
    EXPECT_EQ(career->opened, (std::vector<int>{2}));
    EventAsync(GameSettingsEvent([&](GameSettingsEvent::Pairs& p) { stored = p[0].val; },
                                 {GameSettingType::GoToMenuUIScreenDirectly}));
    // The screen with the matching ID resets the stored target to 0 once it has used it.
    EXPECT_EQ(stored, 0);
}

TEST_F(ScreenTest, ScreenWithoutAnimationAnswersEveryStateAndNeverClosesItself) {
    auto* s = ScreenWith({});
    EXPECT_EQ(s->animator(), nullptr);
    // With no animator to ask, any state name counts as running, even one that no animation has,
    // so code waiting for a state does not hang.
    for (const char* name : {"Open", "Close", "Anything"}) EXPECT_TRUE(s->IsAnimatorRunning(name));
    s->IsAnimationOpen(false);
    Frame(30);
    EXPECT_TRUE(s->gameObject()->activeSelf());
}

TEST_F(ScreenTest, PanelClickRunsThePanelAndPublishesTheScreensEvent) {
    auto* go = engine::GameObject::Create("HUD");
    go->UseTransform<engine::RectTransform>();
    auto* panelGo = engine::GameObject::Create("Controls");
    panelGo->UseTransform<engine::RectTransform>()->SetParent(go->transform(), false);
    auto* run = MakeButton(panelGo->transform(), "Run");
    auto* panel = panelGo->AddComponent<Panel>();
    auto s = std::make_shared<MenuUIScreen>();
    s->screenIDValue = 2;
    s->requireAnimations = false;
    // The screen is added last, when the panel and its button are already below it, so one press
    // reaches the panel's OnClick and also goes out as the screen's event.
    go->AddComponent(s);
    std::vector<std::string> events;
    Listen<UIEvent>([&](UIEvent& e) { events.push_back(e.buttonName); });
    run->Press();
    EventManager::Instance().Update();
    EXPECT_EQ(panel->clicks, (std::vector<std::string>{"Run"}));
    EXPECT_EQ(events, (std::vector<std::string>{"Run"}));
    EXPECT_EQ(panel->GetUIScreenID(), 2);

    // An inactive panel still gets the values of the keys it registered.
    panelGo->SetActive(false);
    auto manager = std::make_unique<UIScreenManager>();
    manager->Initialize({s.get()});
    UIControllerDataPairsEnumCountEvent count;
    // The number of keys is announced before a value is pushed; the key used below, 1, lies within
    // a count of 2.
    count.enumsCount = 2;
    EventAsync(count);
    UIScreenUpdateInfoEvent push;
    push.dataPairKey = 1;
    push.dataPairValue = 42;
    EventAsync(push);
    EXPECT_EQ(panel->values, (std::vector<int>{42}));
}

TEST_F(ScreenTest, VideoRequestWithoutNetworkShowsOneNoticeAndAsksNothing) {
    Offline(true);
    int asked = 0;
    std::vector<std::string> popups;
    Listen<IsRewardVideoAdAvailableEvent>([&](IsRewardVideoAdAvailableEvent&) { ++asked; });
    Listen<UIPopUPEvent>([&](UIPopUPEvent& e) { popups.push_back(e.message); });
    auto* s = ScreenWith({});
    // An empty offer is enough, because the request stops at the network check before any part of
    // the offer is used.
    s->ShowRewardVideoWithAlertPopUp(UIScreenBase::DisplayRewardVideoAndInvokeCallback{});
    Frame(2);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(popups, (std::vector<std::string>{"No internet connectivity"}));
    // The request stays stored after the notice: being offline does not discard it.
    EXPECT_TRUE(s->displayRewardVideoAndInvokeCallback.has_value());
}

TEST_F(ScreenTest, EnergyOfferWatchedToTheEndAddsTheEnergyOnce) {
    std::vector<int> energy;
    std::shared_ptr<UIPopUPEvent> prompt;
    Listen<IsRewardVideoAdAvailableEvent>(
        [](IsRewardVideoAdAvailableEvent& e) { e.callback(true); });
    Listen<ShowRewardVideoAdsEvent>([](ShowRewardVideoAdsEvent& e) { e.Callback(true); });
    // The event is copied because the listener's reference is good only during delivery, while
    // yesEvent is called frames later.
    Listen<UIPopUPEvent>([&](UIPopUPEvent& e) { prompt = std::make_shared<UIPopUPEvent>(e); });
    Listen<UpdateEnergyEvent>([&](UpdateEnergyEvent& e) { energy.push_back(e.energy); });
    auto* s = ScreenWith({});
    // The getter builds the offer and the call starts a chain: the availability question is
    // answered true, then comes the prompt, and only its yesEvent asks for the video.
    s->ShowRewardVideoWithAlertPopUp(s->Get_GainRewardByVideoOrGoToScreen(MenuScreenID::Store, 3));
    Frame(2);
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->title, "Not Enough Energy");
    EXPECT_EQ(prompt->type, UIPopupType::Prompt);
    prompt->yesEvent();
    Frame(2);
    EXPECT_EQ(energy.size(), 1u);
    // The stored offer is cleared once the reward is paid. The check above counts the energy
    // events and leaves their amount open.
    EXPECT_FALSE(s->gainRewardByVideoOrGoToScreen.has_value());
}

TEST_F(ScreenTest, NoVideoForAnEnergyOfferOffersTheStoreAndGoesThere) {
    std::shared_ptr<UIPopUPEvent> prompt;
    std::vector<int> switched;
    Listen<IsRewardVideoAdAvailableEvent>(
        [](IsRewardVideoAdAvailableEvent& e) { e.callback(false); });
    Listen<UIPopUPEvent>([&](UIPopUPEvent& e) { prompt = std::make_shared<UIPopUPEvent>(e); });
    Listen<UIScreenEvent>([&](UIScreenEvent& e) { switched.push_back(e.screenID); });
    auto* s = ScreenWith({});
    s->ShowRewardVideoWithAlertPopUp(s->Get_GainRewardByVideoOrGoToScreen(MenuScreenID::Store, 3));
    Frame(2);
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->message, "Would you like to buy Energy ?");
    prompt->yesEvent();
    // No frame runs between the yes and this check, so the switch is delivered during the call
    // itself. The sub-panel is left in the settings for the target screen to pick up.
    EXPECT_EQ(switched, (std::vector<int>{3}));
    int sub = -1;
    EventAsync(GameSettingsEvent([&](GameSettingsEvent::Pairs& p) { sub = p[0].val; },
                                 {GameSettingType::GoToMenuUIScreenDirectlySubPanel}));
    EXPECT_EQ(sub, 3);
}

}  // namespace cricket::uitest
