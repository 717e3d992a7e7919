/*
 * Drives toggles, toggle groups, sliders, scrollbars, input fields and dropdowns, both from code
 * and through simulated pointer and key input. Most tests collect the change events in a vector or
 * counter and compare them with the exact sequence expected, so a missing event and an extra one
 * both fail. Input is queued and takes effect when Frames runs, while the UITestDriver calls are
 * checked straight after they return. Positions assume a 1280 x 720 screen, where an object placed
 * at {0, 0} is centred on (640, 360).
 */
#include "UIFixture.h"
#include "engine/scene/Registry.h"

using namespace engine;

namespace {

struct ControlsTest : UITest {
    Canvas* canvas = nullptr;
    void SetUp() override {
        UITest::SetUp();
        canvas = MakeCanvas();
    }
    // The listener keeps the log pointer and its own copy of the name, so the log must outlive the
    // toggle's last notification. Entries read "A+" for on and "A-" for off.
    Toggle* MakeToggle(const std::string& name, std::vector<std::string>* log = nullptr) {
        auto* t = MakeImage(canvas->transform(), name, {0, 0}, {50, 50})
                      ->gameObject()
                      ->AddComponent<Toggle>();
        if (log)
            t->onValueChanged.AddListener(
                [log, name](bool on) { log->push_back(name + (on ? "+" : "-")); });
        return t;
    }
};

TEST_F(ControlsTest, ToggleNotifiesOnlyWhenTheValueChanges) {
    std::vector<std::string> log;
    Toggle* t = MakeToggle("T", &log);
    // The toggle starts off, so the first step changes nothing. The fourth switches it off
    // silently; the fifth then finds it already off, and the sixth reports "T+" again, which shows
    // that the silent change really took effect.
    const struct {
        bool set;
        bool notify;
        const char* expected;  // log entry, or "" for none
    } steps[] = {
        {false, true, ""},  {true, true, "T+"}, {true, true, ""},
        {false, false, ""}, {false, true, ""},  {true, true, "T+"},
    };
    for (const auto& s : steps) {
        log.clear();
        if (s.notify)
            t->SetIsOn(s.set);
        else
            t->SetIsOnWithoutNotify(s.set);
        EXPECT_EQ(t->isOn(), s.set);
        EXPECT_EQ(log.empty() ? std::string() : log.front(), s.expected);
        // The line above sees just the first entry; this one catches a second notification for the
        // same change.
        EXPECT_LE(log.size(), 1u);
    }
    // A click flips it.
    log.clear();
    EXPECT_TRUE(UITestDriver::Click("T"));
    EXPECT_FALSE(t->isOn());
    EXPECT_EQ(log, (std::vector<std::string>{"T-"}));
}

TEST_F(ControlsTest, ToggleGroupKeepsOneOnAndSwitchesThePreviousOffWithNotifications) {
    std::vector<std::string> log;
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("A", &log);
    Toggle* b = MakeToggle("B", &log);
    Toggle* c = MakeToggle("C", &log);
    for (Toggle* t : {a, b, c}) t->SetGroup(group);
    Frames(1);  // the group makes its first toggle the chosen one
    EXPECT_EQ(group->GetFirstActiveToggle(), a);
    log.clear();

    b->SetIsOn(true);
    // The old toggle reports off before the new one reports on.
    EXPECT_EQ(log, (std::vector<std::string>{"A-", "B+"}));
    log.clear();
    b->SetIsOn(false);  // the last one on cannot be switched off
    EXPECT_TRUE(b->isOn());
    EXPECT_TRUE(log.empty());
    UITestDriver::Click("B");
    EXPECT_TRUE(b->isOn());

    // Every entry turned on in list order: the last one stays chosen.
    for (Toggle* t : {a, b, c}) t->SetIsOn(true);
    EXPECT_EQ(group->GetFirstActiveToggle(), c);
    EXPECT_EQ(group->ActiveToggles().size(), 1u);

    group->allowSwitchOff = true;
    log.clear();
    c->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(log, (std::vector<std::string>{"C-"}));

    // On before joining and before its listener: nothing reaches the listener, and joining
    // switches the others off.
    a->SetIsOn(true);
    Toggle* d = MakeToggle("D");
    d->SetIsOn(true);
    // A and D are both on at this moment. The newcomer wins, so A goes off and D keeps its value
    // without an event.
    d->SetGroup(group);
    int dEvents = 0;
    d->onValueChanged.AddListener([&](bool) { ++dEvents; });
    EXPECT_FALSE(a->isOn());
    EXPECT_EQ(group->GetFirstActiveToggle(), d);
    EXPECT_EQ(dEvents, 0);
}

TEST_F(ControlsTest, ToggleGroupNamedInATemplateIsJoinedAtWake) {
    // Both toggles name the group by its object's name and both ask to be on, so joining has to
    // settle the conflict as well as find the group.
    nlohmann::json layout = {
        {"name", "Tabs"},
        {"components", {{{"type", "RectTransform"}}, {{"type", "ToggleGroup"}}}},
        {"children",
         {{{"name", "One"},
           {"components",
            {{{"type", "Image"}}, {{"type", "Toggle"}, {"group", "Tabs"}, {"isOn", true}}}}},
          {{"name", "Two"},
           {"components",
            {{{"type", "Image"}}, {{"type", "Toggle"}, {"group", "Tabs"}, {"isOn", true}}}}}}},
    };
    GameObject* tabs = UISystem::Instantiate(layout, canvas->transform());
    ASSERT_NE(tabs, nullptr);
    Frames(1);
    auto* group = tabs->GetComponent<ToggleGroup>();
    ASSERT_EQ(group->toggles().size(), 2u);
    EXPECT_EQ(group->ActiveToggles().size(), 1u);
}

TEST_F(ControlsTest, SliderClampsRoundsAndNotifiesOnChange) {
    auto* s = MakeImage(canvas->transform(), "S", {0, 0}, {200, 20})
                  ->gameObject()
                  ->AddComponent<Slider>();
    std::vector<float> seen;
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // The value is 0 and stays within the new range, so this sends no event.
    s->SetMaxValue(100);
    s->SetValue(150);
    EXPECT_EQ(s->value(), 100);
    s->SetValue(100);
    s->SetValue(-5);
    EXPECT_EQ(s->value(), 0);
    s->SetWholeNumbers(true);
    s->SetValue(42.6f);
    EXPECT_EQ(s->value(), 43);
    EXPECT_NEAR(s->normalizedValue(), 0.43f, 1e-5f);
    s->SetValueWithoutNotify(10);
    s->SetMaxValue(5);  // narrowing the range clamps and notifies
    EXPECT_EQ(s->value(), 5);
    // One entry per real change: 150 clamped to 100, -5 clamped to 0, 42.6 rounded to 43, and 10
    // cut to 5 by the new maximum. The repeated 100 and the silent 10 leave no entry.
    EXPECT_EQ(seen, (std::vector<float>{100, 0, 43, 5}));

    // The fill follows the value.
    RectTransform* fillArea = MakeRect(s->transform(), "Fill Area", {0, 0}, {200, 20});
    RectTransform* fill = MakeRect(fillArea, "Fill", {0, 0}, {0, 0});
    s->SetFillRect(fill);
    s->SetValue(2);
    // 2 of a maximum of 5 puts the fill's right anchor at 0.4.
    EXPECT_NEAR(fill->anchorMax().x, 0.4f, 1e-5f);

    // Pressing on the bar sets the value from the point.
    MakeEventSystem();
    Frames(1);
    // The bar spans x 540 to 740, so 690 is 150 / 200 = 0.75 of the way, and 0.75 x 5 = 3.75.
    UITestDriver::TapAt({640 + 50, 360});  // three quarters along
    EXPECT_EQ(s->value(), 4);              // 3.75 rounded
}

TEST_F(ControlsTest, ScrollbarStepsAndClamps) {
    auto* bar = MakeImage(canvas->transform(), "Bar", {0, 0}, {20, 200})
                    ->gameObject()
                    ->AddComponent<Scrollbar>();
    RectTransform* area = MakeRect(bar->transform(), "Sliding Area", {0, 0}, {20, 200});
    RectTransform* handle = MakeRect(area, "Handle", {0, 0}, {0, 0});
    bar->direction = Scrollbar::Direction::BottomToTop;
    bar->SetHandleRect(handle);
    bar->SetSize(0.25f);
    int events = 0;
    bar->onValueChanged.AddListener([&](float) { ++events; });
    bar->SetValue(2);
    EXPECT_EQ(bar->value(), 1);
    // The handle takes a quarter of the area and travels over the remaining 0.75, so at value 1
    // its anchors run from 0.75 to 1.
    EXPECT_NEAR(handle->anchorMin().y, 0.75f, 1e-5f);
    EXPECT_NEAR(handle->anchorMax().y, 1.0f, 1e-5f);
    // Three steps allow the values 0, 0.5 and 1. The current 1 is already a step; 0.6 and 0.55
    // both snap to 0.5, so just the first of them raises an event.
    bar->SetNumberOfSteps(3);
    bar->SetValue(0.6f);
    EXPECT_EQ(bar->value(), 0.5f);
    bar->SetValue(0.55f);  // same step: no event
    EXPECT_EQ(events, 2);
}

TEST_F(ControlsTest, InputFieldLimitsTypesAndEndsEdits) {
    auto* go = MakeImage(canvas->transform(), "Name", {0, 0}, {200, 40})->gameObject();
    auto* field = go->AddComponent<InputField>();
    auto* label =
        MakeRect(go->transform(), "Text", {0, 0}, {200, 40})->gameObject()->AddComponent<Text>();
    auto* hint = MakeRect(go->transform(), "Placeholder", {0, 0}, {200, 40})
                     ->gameObject()
                     ->AddComponent<Text>();
    field->SetTextComponent(label);
    field->SetPlaceholder(hint);
    field->SetCharacterLimit(5);
    std::vector<std::string> changed, ended;
    field->onValueChanged.AddListener([&](const std::string& s) { changed.push_back(s); });
    field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });

    // The placeholder shows while the text is empty and is switched off once there is some.
    EXPECT_TRUE(hint->enabled());
    field->SetText("Ösel Quarn");  // cut at five characters, not bytes
    EXPECT_EQ(field->text(), "Ösel ");
    field->SetText("Ösel Quarn");  // same after the cut: no event
    EXPECT_EQ(label->text(), "Ösel ");
    EXPECT_FALSE(hint->enabled());
    EXPECT_EQ(changed, (std::vector<std::string>{"Ösel "}));

    // Typing while focused; Return ends the edit.
    MakeEventSystem();
    field->SetText("");
    Frames(1);
    UITestDriver::TapAt({640, 360});
    EXPECT_TRUE(field->isFocused());
    // The backspace takes away the t before the m arrives: "Kit" becomes "Ki", then "Kim".
    Input::QueueText("Kit\bm");
    Frames(1);
    EXPECT_EQ(field->text(), "Kim");
    Input::QueueKey(KeyCode::Return, true);
    Frames(1);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Kim"}));

    // The new content type filters what is typed from now on and leaves "Kim" in place. Of "-4a2"
    // the minus and the a are dropped, and the two digits fill the field exactly to its limit of
    // five characters.
    field->contentType = InputField::ContentType::IntegerNumber;
    UITestDriver::TapAt({640, 360});
    Input::QueueText("-4a2");
    Frames(1);
    EXPECT_EQ(field->text(), "Kim42");  // the minus only leads an empty field
}

TEST_F(ControlsTest, DropdownOpensAListAndPicksAnOption) {
    MakeEventSystem();
    auto* go = MakeImage(canvas->transform(), "Preset", {0, 0}, {200, 40})->gameObject();
    auto* dd = go->AddComponent<Dropdown>();
    auto* caption =
        MakeRect(go->transform(), "Label", {0, 0}, {200, 40})->gameObject()->AddComponent<Text>();
    dd->SetCaptionText(caption);
    dd->ClearOptions();
    dd->AddOptions(std::vector<std::string>{"Easy", "Medium", "Hard"});
    std::vector<int> seen;
    dd->onValueChanged.AddListener([&](int v) { seen.push_back(v); });
    // An index past the end is clamped to the last option, here 2. Setting 2 again is then no
    // change and sends no event.
    dd->SetValue(7);
    EXPECT_EQ(dd->value(), 2);
    EXPECT_EQ(caption->text(), "Hard");
    dd->SetValue(2);
    EXPECT_EQ(seen, (std::vector<int>{2}));

    // A later sibling covers the place where the list opens; the list sorts over it.
    MakeImage(canvas->transform(), "Footer", {0, -80}, {400, 100});
    Frames(1);
    UITestDriver::TapAt({640, 360});
    ASSERT_TRUE(dd->IsExpanded());
    EXPECT_NE(go->transform()->Find("Dropdown List"), nullptr);
    Frames(1);  // the list's layout
    EXPECT_TRUE(UITestDriver::Tap("Item 1: Medium"));
    EXPECT_FALSE(dd->IsExpanded());
    EXPECT_EQ(dd->value(), 1);
    EXPECT_EQ(caption->text(), "Medium");
    EXPECT_EQ(go->transform()->Find("Dropdown List"), nullptr);

    // A click outside closes it without a change.
    UITestDriver::TapAt({640, 360});
    ASSERT_TRUE(dd->IsExpanded());
    // This point lies outside the dropdown, its list and the footer.
    UITestDriver::TapAt({50, 50});
    EXPECT_FALSE(dd->IsExpanded());
    EXPECT_EQ(seen, (std::vector<int>{2, 1}));
}

}  // namespace

namespace {

TEST_F(ControlsTest, CopiesOfControlsStartDetachedFromTheOriginalsState) {
    MakeEventSystem();
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("A");
    a->SetGroup(group);
    Frames(1);
    ASSERT_TRUE(a->isOn());

    auto groupCopy = ComponentRegistry::Clone(*group);
    // A copied group does not claim the original's toggles; they still belong to the original.
    EXPECT_TRUE(static_cast<ToggleGroup*>(groupCopy.get())->toggles().empty());

    // A copy of a grouped toggle joins that group once it is on an object.
    GameObject* other = MakeImage(canvas->transform(), "A2", {0, 0}, {10, 10})->gameObject();
    other->AddComponent(ComponentRegistry::Clone(*a));
    auto* a2 = other->GetComponent<Toggle>();
    // The copy carries the group and the on state with it, so its joining switches the original
    // off, as for any toggle that joins while on.
    EXPECT_EQ(group->toggles().size(), 2u);
    EXPECT_TRUE(a2->isOn());
    EXPECT_FALSE(a->isOn());
    // With the group gone, the rule that one toggle stays on must go too, and the toggles must not
    // reach for the destroyed group.
    DestroyImmediate(group);
    a2->SetIsOn(false);  // no group any more
    EXPECT_FALSE(a2->isOn());

    auto* dd = MakeImage(canvas->transform(), "DD", {0, 300}, {100, 30})
                   ->gameObject()
                   ->AddComponent<Dropdown>();
    dd->AddOptions(std::vector<std::string>{"x", "y"});
    dd->Show();
    ASSERT_TRUE(dd->IsExpanded());
    auto ddCopy = ComponentRegistry::Clone(*dd);
    auto* closed = static_cast<Dropdown*>(ddCopy.get());
    EXPECT_FALSE(closed->IsExpanded());
    // The options are copied, but the open state is not.
    EXPECT_EQ(closed->options().size(), 2u);
    closed->Hide();  // must not close the original's list
    EXPECT_TRUE(dd->IsExpanded());
}

}  // namespace

namespace {

TEST_F(ControlsTest, SliderHandleKeepsTheGrabPointWhileDragged) {
    MakeEventSystem();
    auto* s = MakeImage(canvas->transform(), "Volume", {0, 0}, {200, 20})
                  ->gameObject()
                  ->AddComponent<Slider>();
    RectTransform* area = MakeRect(s->transform(), "Handle Slide Area", {0, 0}, {200, 20});
    RectTransform* handle = MakeRect(area, "Handle", {0, 0}, {20, 0});
    handle->gameObject()->AddComponent<Image>();
    s->SetHandleRect(handle);
    s->SetValue(0.5f);
    Frames(1);
    ExpectRect(ScreenRect(handle), 630, 350, 20, 20);
    UITestDriver::Drag({645, 360}, {695, 360}, 5);
    // The grab is 5 px right of the handle's centre at 640. Releasing at 695 leaves the centre at
    // 690, and (690 - 540) / 200 = 0.75. Centring the handle on the pointer would give 0.775
    // instead.
    EXPECT_NEAR(s->value(), 0.75f, 1e-4f);  // the handle's centre went 50 px right
}

}  // namespace
