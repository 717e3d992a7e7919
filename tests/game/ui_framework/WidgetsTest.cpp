// The carousel, the scroll step buttons, the pulse and the disabled look of buttons.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/framework/CircularScroll.h"
#include "game/ui/framework/SmallWidgets.h"
#include "game/ui/framework/UIUtil.h"
#include "tests/game/ui_framework/UIFrameworkFixture.h"

namespace cricket::uitest {

using Presentation::CircularItem;
using Presentation::CircularScroll;

// Builds small hierarchies by hand and checks how each widget moves, scales or fades. Widgets are
// driven either by direct calls, where the result is read at once, or through Frame when a
// per-frame hook has to do the work. The clock matters: the carousel and the pulse follow real
// time and go on while timeScale is 0, but the spinner follows game time and stops.
class WidgetsTest : public UIFrameworkTest {
protected:
    engine::RectTransform* Rect(engine::Transform* parent, const std::string& name,
                                engine::Vector2 size) {
        auto* go = engine::GameObject::Create(name);
        auto* rt = go->UseTransform<engine::RectTransform>();
        // A null parent is allowed and leaves the object at the root, which the tests without a
        // canvas use.
        rt->SetParent(parent, false);
        rt->SetSizeDelta(size);
        return rt;
    }
    // A screen holding an 800-wide carousel of items named as given, 150 wide each.
    CircularScroll* Carousel(const std::vector<std::string>& names,
                             const std::string& parent = "TeamA") {
        auto* canvas = engine::GameObject::Create("Canvas");
        canvas->UseTransform<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        auto* screenGo = Rect(canvas->transform(), "Screen", {1280, 720})->gameObject();
        auto screen = std::make_shared<MenuUIScreen>();
        screen->requireAnimations = false;
        screenGo->AddComponent(screen);
        // The name of this parent decides which way the arrows step, so it is a parameter and not
        // a fixed label.
        auto* side = Rect(screenGo->transform(), parent, {800, 200});
        auto* view = Rect(side, "Carousel", {800, 200});
        auto* content = Rect(view, "Content", {800, 200});
        for (auto& n : names)
            Rect(content, n, {150, 150})->gameObject()->AddComponent<CircularItem>();
        auto* sr = view->gameObject()->AddComponent<engine::ScrollRect>();
        // The content and its items are in place before the carousel is added, so it can collect
        // them from the scroll view.
        sr->SetContent(content);
        auto* c = view->gameObject()->AddComponent<CircularScroll>();
        c->SetParent(screen.get());
        return c;
    }
    static std::string Selected(CircularScroll* c) {
        return c->GetHighlightedItem() ? c->GetHighlightedItem()->name : "-";
    }
    static void Select(CircularScroll* c, const std::string& name) {
        // Sets the highlight directly, without scrolling. A name that matches no item leaves the
        // old highlight standing.
        for (auto* i : c->items)
            if (i->gameObject()->name == name) c->currentHighlighted = i;
    }
};

TEST_F(WidgetsTest, CarouselScaleFallsWithDistanceFromTheCentre) {
    // The scale drops by the distance over the width, with the distance cut to whole units: 39.9
    // counts as 39, and 1 - 39/800 = 0.95125, while 40 gives 0.95. It stops at 0.9, reached at 80,
    // and the sign of the distance does not matter.
    const std::pair<float, float> table[] = {{0, 1.0f},  {40, 0.95f}, {39.9f, 0.95125f},
                                             {80, 0.9f}, {500, 0.9f}, {-40, 0.95f}};
    for (auto [d, s] : table) EXPECT_NEAR(CircularScroll::ScaleAt(d, 800, 1), s, 1e-5f) << d;
}

TEST_F(WidgetsTest, ArrowsStepTheSelectionByItemNumber) {
    struct Case {
        const char* parent;
        const char* from;
        int direction;
        const char* to;
    };
    // Under TeamA direction 1 goes up and 0 goes down, and both wrap: 5 goes to 1 and 1 goes to 5.
    // Under TeamB the directions swap, so 3 with 1 gives 2, and 5 with 0 goes up and wraps to 1.
    const Case cases[] = {{"TeamA", "5", 1, "1"},
                          {"TeamA", "1", 0, "5"},
                          {"TeamA", "3", 1, "4"},
                          {"TeamB", "3", 1, "2"},
                          {"TeamB", "5", 0, "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.parent) + " " + c.from + " " + std::to_string(c.direction));
        auto* carousel = Carousel({"1", "2", "3", "4", "5"}, c.parent);
        Select(carousel, c.from);
        carousel->MoveToNextFlag(c.direction);
        EXPECT_EQ(Selected(carousel), c.to);
        // Two parents up from the carousel is the screen object, so the whole screen goes before
        // the next case builds its own. The bare canvas stays.
        engine::DestroyImmediate(carousel->gameObject()->parentObject()->parentObject());
    }
}

TEST_F(WidgetsTest, ItemNamesThatAreNotNumbersAreSkippedWithALogLine) {
    auto* carousel = Carousel({"1", "Two", "3"});
    engine::LogCapture log;
    Select(carousel, "Two");
    // The step starts from the number in the highlighted name, and "Two" has none, so there is no
    // target and the selection stays.
    carousel->MoveToNextFlag(1);
    EXPECT_EQ(Selected(carousel), "Two");  // kept
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Two\" is not a number"));
    Select(carousel, "1");
    carousel->MoveToNextFlag(0);  // wants 3 (previous of 1 among 3 items), skipping "Two"
    EXPECT_EQ(Selected(carousel), "3");
    // The ending "; skipped" separates this line, written while searching the items, from the one
    // logged earlier for the starting item.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Two\" is not a number; skipped"));
}

TEST_F(WidgetsTest, CarouselGlidesTheSelectionToTheCentreOnRealTime) {
    auto* carousel = Carousel({"1", "2", "3"});
    // Gives the carousel time to settle, so that what follows measures only the glide caused by
    // the test.
    Frame(10);
    engine::Time::timeScale = 0.0f;
    auto* content = carousel->contentRect.get();
    ASSERT_NE(content, nullptr);
    auto* sel = carousel->GetSelectedItem();
    ASSERT_NE(sel, nullptr);
    const float before = content->anchoredPosition().x;
    // An item is centred when its own offset and that of the content cancel out, for example an
    // item at 150 with the content at -150.
    const float centreOff = sel->GetRect()->anchoredPosition().x + before;
    EXPECT_NEAR(centreOff, 0.0f, 1.0f) << "settled with the selection centred";
    // Pushes the content 30 units off. Eight frames must bring that below half a unit with
    // timeScale at 0, so a glide on game time would not move at all.
    content->SetAnchoredPosition({before + 30, 0});
    Frame(8);  // 0.13 s of real time, the game paused
    EXPECT_NEAR(sel->GetRect()->anchoredPosition().x + content->anchoredPosition().x, 0.0f, 0.5f);
}

TEST_F(WidgetsTest, ScrollStepButtonsStopAtTheEnds) {
    auto* root = Rect(nullptr, "List", {600, 100});
    auto* barRt = Rect(root, "Scrollbar Horizontal(Dont_Delete)", {600, 20});
    auto* bar = barRt->gameObject()->AddComponent<engine::Scrollbar>();
    auto* back = MakeButton(root, "Backward");
    auto* fwd = MakeButton(root, "Forward");
    // Starts close enough to the end that one step would pass 1, which shows that the value is
    // clamped.
    bar->SetValue(0.9f);
    auto* steps = root->gameObject()->AddComponent<Presentation::ScrollButtonPress>();
    fwd->Press();
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    // The press moves the bar at once, but the buttons' state is refreshed in the per-frame hook,
    // so a frame must pass before it is checked.
    Frame();
    EXPECT_FALSE(fwd->interactable());
    EXPECT_TRUE(back->interactable());
    // Six steps are enough to go from 1 to 0, and any left over must not take the value below 0.
    for (int i = 0; i < 6; ++i) steps->Decrement();
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
    Frame();
    EXPECT_FALSE(back->interactable());
    EXPECT_FALSE(fwd->interactable()) << "the forward button keeps its state at 0";
    // One step off the end puts the bar between its limits, and there both buttons are switched on
    // again.
    steps->Increment();
    Frame();
    EXPECT_TRUE(back->interactable());
    EXPECT_TRUE(fwd->interactable());
}

TEST_F(WidgetsTest, PulseFollowsRealTime) {
    auto* go = engine::GameObject::Create("Star");
    go->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    auto* pulse = go->AddComponent<SizeAnim1>();
    // Start and Update are called by hand, so no frame moves the clock away from the value the
    // test sets.
    pulse->Start();
    // Both points fit 1.5 + sin(t): at 0 the sine is 0 and gives 1.5, at three quarters of a turn
    // it is -1 and gives 0.5.
    for (auto [t, s] : {std::pair{0.0f, 1.5f}, std::pair{3.0f * 3.14159265f / 2.0f, 0.5f}}) {
        engine::Time::realtimeSinceStartup = t;
        pulse->Update();
        EXPECT_NEAR(go->transform()->localScale().x, s, 1e-4f) << t;
    }
}

// 100 degrees a second about the vertical axis in world space, on game time.
TEST_F(WidgetsTest, SpinnerTurnsOnGameTimeInWorldSpace) {
    auto* stand = engine::GameObject::Create("Stand");
    // The stand's quarter turn makes the trophy's world angle differ from its local one, 100
    // against 10 degrees about the vertical, so mixing up the two spaces would show.
    stand->transform()->SetEulerAngles({0, 90, 0});
    auto* trophy = engine::GameObject::Create("Trophy");
    trophy->transform()->SetParent(stand->transform(), false);
    trophy->transform()->SetLocalEulerAngles({20, 10, 0});
    const engine::Vector3 start = trophy->transform()->eulerAngles();
    trophy->AddComponent<Rotate>();
    Frame();  // starts: the world angles are read
    // The starting frame may already turn the trophy a little, so its share is measured here and
    // taken off the later reading.
    const float started = engine::Mathf::DeltaAngle(start.y, trophy->transform()->eulerAngles().y);
    Frame(30);
    const engine::Vector3 now = trophy->transform()->eulerAngles();
    // Thirty frames at 60 a second make half a second, so 50 degrees. DeltaAngle gives the
    // shortest signed difference, which keeps the result right across 360.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(start.y, now.y) - started, 30 * 100.0f / 60.0f, 0.05f);
    EXPECT_NEAR(now.x, start.x, 0.05f) << "only the vertical axis turns";
    EXPECT_NEAR(now.z, start.z, 0.05f);
    engine::Time::timeScale = 0.0f;
    Frame(30);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(now.y, trophy->transform()->eulerAngles().y), 0.0f, 0.01f)
        << "the game paused: it stops";
    engine::Time::timeScale = 1.0f;
}

TEST_F(WidgetsTest, DisabledButtonsShowAtHalfOpacityAtOnce) {
    auto* root = Rect(nullptr, "Row", {400, 100});
    auto* withImage = MakeButton(root, "Play");
    auto* label = Rect(withImage->transform(), "Label", {100, 40})
                      ->gameObject()
                      ->AddComponent<engine::Text>();
    withImage->SetTargetGraphic(withImage->gameObject()->GetComponent<engine::Image>());
    UIUtil::SetInteractability(withImage, false);
    EXPECT_FALSE(withImage->interactable());
    // No frame runs before this check, so the fade must be applied at once and not blended in. The
    // label fades too, though it is not the target graphic.
    EXPECT_FLOAT_EQ(withImage->targetGraphic()->canvasRendererColor().a, 0.5f);
    EXPECT_FLOAT_EQ(label->canvasRendererColor().a, 0.5f);
    UIUtil::SetInteractability(withImage, true);
    EXPECT_FLOAT_EQ(label->canvasRendererColor().a, 1.0f);

    auto* bare = Rect(root, "Bare", {100, 40})->gameObject()->AddComponent<engine::Button>();
    auto* bareLabel =
        Rect(bare->transform(), "Label", {100, 40})->gameObject()->AddComponent<engine::Text>();
    // This button has no image and was given no target graphic, yet the text below it must still
    // fade.
    UIUtil::SetInteractability(bare, false);
    EXPECT_FLOAT_EQ(bareLabel->canvasRendererColor().a, 0.5f);
    UIUtil::SetInteractability(nullptr, false);  // ignored
}

}  // namespace cricket::uitest
