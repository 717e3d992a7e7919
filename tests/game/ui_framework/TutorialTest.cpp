// The tutorial overlay: pending steps and stored flags, readiness, delays, taps and the copy.
#include <gtest/gtest.h>

#include "engine/assets/AssetTypes.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "game/core/Utils.h"
#include "game/ui/framework/UIScreenTutorial.h"
#include "tests/game/ui_framework/UIFrameworkFixture.h"

namespace cricket::uitest {

// Runs the tutorial overlay on a screen with two buttons and follows each step from waiting,
// through its panel, to its stored flag. Make attaches the component, Frame lets it start and
// build the panel, and a tap on the copied control or a call to OnClick ends the step. Two things
// tell the state from outside: Panel is null while nothing is shown, and Done reads the flag kept
// in the preferences. Flags outlive the component, so a second Make in one test acts as the next
// start of the screen.
class TutorialTest : public UIFrameworkTest {
protected:
    void SetUp() override {
        UIFrameworkTest::SetUp();
        Frame();  // the application controllers (the save manager among them) start
        screen = engine::GameObject::Create("StoreScreen");
        screen->UseTransform<engine::RectTransform>()->SetSizeDelta({1280, 720});
        screen->AddComponent<engine::Canvas>();
        play = MakeButton(screen->transform(), "Play");
        shop = MakeButton(screen->transform(), "Shop");
    }
    UIScreenTutorial* Make(std::vector<TutorialButtonInfo> steps) {
        auto t = std::make_shared<UIScreenTutorial>();
        t->pointingArrowPrefab = Template("Arrow");
        t->messageBoxPrefab = Template("MessageBox", true);
        // Prefabs and steps are filled in before the component is added, because the screen is
        // already active and nothing holds its start back afterwards.
        t->tutorialGameObjects = std::move(steps);
        screen->AddComponent(t);
        return t.get();
    }
    static std::shared_ptr<engine::ObjectTemplate> Template(const std::string& name,
                                                            bool withText = false) {
        auto t = std::make_shared<engine::ObjectTemplate>();
        t->name = name;
        t->root = {{"name", name},
                   {"components",
                    {{{"type", "RectTransform"}, {"sizeDelta", {40, 60}}}, {{"type", "Image"}}}}};
        // Only the message box gets a Text child; the step's highlight message is shown there.
        if (withText)
            t->root["children"] = {
                {{"name", "Text"},
                 {"components", {{{"type", "RectTransform"}}, {{"type", "Text"}}}}}};
        return t;
    }
    TutorialButtonInfo Step(engine::Button* control, ShowType show = ShowType::InCurrentFlow) {
        TutorialButtonInfo s;
        // The cast holds because the control was created with a RectTransform; a control with a
        // plain transform must not be passed in.
        s.tutorialButton.Set(static_cast<engine::RectTransform*>(control->transform()));
        s.showType = show;
        s.arrowPointingSide = ArrowPointingSide::Bottom;
        s.highlightMessage = "Tap " + control->gameObject()->name;
        return s;
    }
    static bool Done(const std::string& name) {
        // The key is built from the control's name, so two controls with the same name would share
        // a flag. A missing key reads as 0, meaning not done.
        return engine::Prefs::GetInt("Tuto_" + name, 0) == 1;
    }
    engine::GameObject* Panel() const {
        return Utils::FindChildGameObject(screen->transform(), "TutorialPanel", true);
    }
    engine::GameObject* screen = nullptr;
    engine::Button* play = nullptr;
    engine::Button* shop = nullptr;
};

TEST_F(TutorialTest, EveryStepDoneShowsNothingAndStops) {
    // The flag is written before the component exists, as if an earlier run had finished the step.
    engine::Prefs::SetInt("Tuto_Play", 1);
    auto* t = Make({Step(play)});
    Frame(2);
    EXPECT_FALSE(t->enabled());
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(TutorialTest, StepHeldForTheNextLaunchWaitsAfterAStepOfThisRun) {
    // The first step may show at once; the second is held back once a step has been shown in this
    // run.
    auto* t = Make({Step(play), Step(shop, ShowType::OnNextSceneLaunch)});
    Frame(2);
    ASSERT_NE(Panel(), nullptr);
    // The copy carries the "(Clone)" suffix, which tells it from the real button. The press below
    // goes to the copy, since that is what the player sees on the panel.
    auto* copy = Utils::FindChildGameObject(Panel()->transform(), "Play(Clone)", true);
    ASSERT_NE(copy, nullptr) << "the control's copy sits on the panel";
    auto* text = Panel()->GetComponentInChildren<engine::Text>(true);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Tap Play");
    copy->GetComponent<engine::Button>()->Press();
    Frame(2);
    EXPECT_TRUE(Done("Play"));
    EXPECT_FALSE(Done("Shop"));
    // Although Shop is still open, the component switches itself off instead of waiting, as
    // nothing more can be shown in this run.
    EXPECT_FALSE(t->enabled());
    EXPECT_EQ(Panel(), nullptr);

    // The next start of the screen shows the held step first.
    engine::DestroyImmediate(t);
    // Play is skipped by its stored flag, so Shop is now the first step of a new run and the hold
    // no longer applies.
    Make({Step(play), Step(shop, ShowType::OnNextSceneLaunch)});
    Frame(2);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_NE(Utils::FindChildGameObject(Panel()->transform(), "Shop(Clone)", true), nullptr);
}

TEST_F(TutorialTest, StepRefusedByItsReadinessCheckIsStoredUnseen) {
    auto step = Step(play);
    // The check gets a callback to answer with and here answers no within the call. The step then
    // counts as done although no panel was built, so it will not be asked about again.
    step.m_NotifyOnTutorialReady.push_back([](std::function<void(bool)> answer) { answer(false); });
    Make({step});
    Frame(3);
    EXPECT_TRUE(Done("Play"));
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(TutorialTest, DelayedStepIsBuiltOnTheFourthFrameAfterItBecameCurrent) {
    auto step = Step(play);
    step.delayInFrames = 3;
    Make({step});
    std::vector<bool> shown;
    // With a delay of 3, the hooks of frames 1 to 3 use up the wait and the hook of frame 4 builds
    // the panel, giving three false entries and then true.
    for (int i = 0; i < 5; ++i) {
        Frame();
        shown.push_back(Panel() != nullptr);
    }
    // Frame 1 starts the component and runs its first per-frame hook.
    EXPECT_EQ(shown, (std::vector<bool>{false, false, false, true, true}));
}

TEST_F(TutorialTest, CopyWithoutAButtonWaitsForOnClick) {
    auto* label = engine::GameObject::Create("Coins");
    label->UseTransform<engine::RectTransform>()->SetParent(screen->transform(), false);
    // A Text alone has nothing to press, so no tap on the copy can end this step and five frames
    // leave it open.
    label->AddComponent<engine::Text>();
    TutorialButtonInfo s;
    s.tutorialButton.Set(static_cast<engine::RectTransform*>(label->transform()));
    s.arrowPointingSide = ArrowPointingSide::Left;
    auto* t = Make({s});
    Frame(5);
    EXPECT_NE(Panel(), nullptr);
    EXPECT_FALSE(Done("Coins"));
    t->OnClick();
    Frame();
    EXPECT_TRUE(Done("Coins"));
    EXPECT_EQ(Panel(), nullptr);
    t->OnClick();  // nothing current: ignored
}

TEST_F(TutorialTest, ControlInAVerticalListKeepsItsPlaceInTheCopiedList) {
    auto* list = engine::GameObject::Create("List");
    list->UseTransform<engine::RectTransform>()->SetParent(screen->transform(), false);
    list->AddComponent<engine::VerticalLayoutGroup>();
    engine::Button* third = nullptr;
    for (int i = 0; i < 5; ++i) {
        auto* b = MakeButton(list->transform(), "Item" + std::to_string(i));
        if (i == 2) third = b;
    }
    auto step = Step(third);
    // With this tap type the panel itself carries a Button, which the test presses at the end in
    // place of the copy.
    step.tapType = TapType::AnywhereOnScreen;
    Make({step});
    Frame(2);
    ASSERT_NE(Panel(), nullptr);
    auto* mirrorList = Utils::FindChildGameObject(Panel()->transform(), "List", true);
    ASSERT_NE(mirrorList, nullptr);
    EXPECT_NE(mirrorList->GetComponent<engine::VerticalLayoutGroup>(), nullptr);
    ASSERT_EQ(mirrorList->transform()->childCount(), 5);
    EXPECT_EQ(mirrorList->transform()->GetChild(2)->gameObject()->name, "Item2");
    int holders = 0;
    // The comparison adds 1 or 0, so the sum is the number of children with that name.
    for (int i = 0; i < 5; ++i)
        holders += mirrorList->transform()->GetChild(i)->gameObject()->name == "PlaceHolder";
    EXPECT_EQ(holders, 4);
    // A tap anywhere on the panel ends the step.
    Panel()->GetComponent<engine::Button>()->Press();
    Frame();
    EXPECT_TRUE(Done("Item2"));
}

}  // namespace cricket::uitest

namespace cricket::uitest {

TEST_F(TutorialTest, StepDataKeepsOnlyRegisteredActions) {
    // Registration has to come before ReadFields, which drops names it cannot find while reading.
    TutorialActions::RegisterClick("TutorialTest.tap", [](UIScreenTutorial&) {});
    TutorialActions::RegisterReady("TutorialTest.ready",
                                   [](UIScreenTutorial&, std::function<void(bool)> r) { r(true); });
    // No game object is needed, as only the reading of the data is tested.
    UIScreenTutorial t;
    // Each list mixes a valid name with one to drop: "Nobody.tap" is not registered at all, and
    // "TutorialTest.tap" is registered, but as a click action.
    t.ReadFields(nlohmann::json::parse(R"({"tutorialGameObjects": [{"tutorialButton": "Play",
        "m_OnClick": ["TutorialTest.tap", "Nobody.tap"],
        "m_NotifyOnTutorialReady": ["TutorialTest.ready", "TutorialTest.tap"]}]})"));
    ASSERT_EQ(t.tutorialGameObjects.size(), 1u);
    EXPECT_EQ(t.tutorialGameObjects[0].onClickActions,
              std::vector<std::string>{"TutorialTest.tap"});
    EXPECT_EQ(t.tutorialGameObjects[0].onReadyActions,
              std::vector<std::string>{"TutorialTest.ready"})
        << "a click action is no readiness listener";
}

}  // namespace cricket::uitest
