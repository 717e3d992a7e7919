/*
 * Checks which UI object a screen point hits and what the event system, buttons and draw lists
 * make of it. The hit tests build overlapping images and ask Top for the name of the uppermost
 * target, with "-" for none. The event tests queue touches, mouse moves or keys, run a frame so
 * they are delivered, and compare the order in which handlers were called. Later tests cover
 * fades, handlers that destroy their own object, and hits that depend on a sprite's alpha. Static
 * state such as the time scale, the back key signal and the alpha sampler is put back by the test
 * that changes it.
 */
#include "UIFixture.h"

using namespace engine;

namespace {

// Records the pointer events an object receives.
class PointerProbe : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    // One shared list, so the order between different kinds of event can be checked as well as
    // their number.
    std::vector<std::string> seen;
    void OnPointerEnter(PointerEventData&) override { seen.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { seen.push_back("exit"); }
    void OnPointerDown(PointerEventData&) override { seen.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { seen.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { seen.push_back("click"); }
};

TEST_F(UITest, TopmostRaycastTargetFollowsSiblingOrderGroupsMasksAndActivity) {
    Canvas* canvas = MakeCanvas();
    Transform* root = canvas->transform();
    Image* back = MakeImage(root, "Back", {0, 0}, {400, 400});
    Image* front = MakeImage(root, "Front", {50, 0}, {200, 200});
    Frames(1);
    // Back covers x 440 to 840 and Front x 590 to 790. So 640 lies in both, 500 in Back alone, and
    // (100, 100) in neither.
    EXPECT_EQ(Top({640, 360}), "Front");
    EXPECT_EQ(Top({500, 360}), "Back");
    EXPECT_EQ(Top({100, 100}), "-");

    // Sibling order is hit order.
    front->transform()->SetAsFirstSibling();
    EXPECT_EQ(Top({640, 360}), "Back");
    front->transform()->SetAsLastSibling();

    // Not a raycast target, or a disabled graphic: the one below is hit.
    front->raycastTarget = false;
    EXPECT_EQ(Top({640, 360}), "Back");
    front->raycastTarget = true;
    front->SetEnabled(false);
    EXPECT_EQ(Top({640, 360}), "Back");
    front->SetEnabled(true);

    // A canvas group that does not block raycasts lets them through, unless a group below
    // ignores its parents.
    RectTransform* panel = MakeRect(root, "Panel", {0, 0}, {1280, 720});
    Image* cover = MakeImage(panel, "Cover", {0, 0}, {300, 300});
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    EXPECT_EQ(Top({640, 360}), "Cover");
    group->blocksRaycasts = false;
    EXPECT_EQ(Top({640, 360}), "Front");
    auto* own = cover->gameObject()->AddComponent<CanvasGroup>();
    // Cover's own group blocks raycasts and now stops the search upwards, so the panel's setting
    // no longer reaches it.
    own->ignoreParentGroups = true;
    EXPECT_EQ(Top({640, 360}), "Cover");
    own->ignoreParentGroups = false;

    // An inactive parent hides its subtree.
    group->blocksRaycasts = true;
    panel->gameObject()->SetActive(false);
    EXPECT_EQ(Top({640, 360}), "Front");
    panel->gameObject()->SetActive(true);

    // A mask clips: the part of a child outside the mask's rect is not hit.
    panel->gameObject()->AddComponent<RectMask2D>();
    // The mask now spans x 590 to 690 while Cover keeps x 490 to 790. At 760 Cover is clipped
    // away, and Front, which is not under the mask, takes the hit.
    panel->SetSizeDelta({100, 100});
    EXPECT_EQ(Top({640, 360}), "Cover");
    EXPECT_EQ(Top({760, 360}), "Front");  // inside Cover, outside the mask
    (void)back;
}

TEST_F(UITest, HigherSortingOrderCanvasAndOverlaysAreOnTop) {
    Canvas* a = MakeCanvas("A");
    Canvas* b = MakeCanvas("B");
    MakeImage(a->transform(), "InA", {0, 0}, {100, 100});
    MakeImage(b->transform(), "InB", {0, 0}, {100, 100});
    // B was made later, so a lower sorting order is needed to show that the order decides and not
    // the time of creation.
    b->SetSortingOrder(-1);
    EXPECT_EQ(Top({640, 360}), "InA");
    b->SetSortingOrder(5);
    EXPECT_EQ(Top({640, 360}), "InB");
    // A canvas without a raycaster is never hit.
    b->gameObject()->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_EQ(Top({640, 360}), "InA");
}

TEST_F(UITest, TouchReachesTheControlUnderItAndReportsOverUI) {
    MakeEventSystem();
    Canvas* canvas = MakeCanvas();
    Image* img = MakeImage(canvas->transform(), "Target", {0, 0}, {100, 100});
    auto* probe = img->gameObject()->AddComponent<PointerProbe>();
    Frames(1);

    Input::QueueTouch(3, TouchPhase::Began, {640, 360});
    Frames(1);
    // The answer is kept per touch id: 3 is over the target, while 4 was never seen.
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(3));
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject(4));
    Input::QueueTouch(3, TouchPhase::Ended, {645, 362});
    Frames(1);
    // Moving by (5, 2) pixels between press and release still counts as a click. The touch leaves
    // the object when it ends, so exit comes last.
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject(3));

    // Released somewhere else: up but no click.
    probe->seen.clear();
    Input::QueueTouch(0, TouchPhase::Began, {640, 360});
    Frames(1);
    Input::QueueTouch(0, TouchPhase::Moved, {900, 600});
    Frames(1);
    Input::QueueTouch(0, TouchPhase::Ended, {900, 600});
    Frames(1);
    // The move out of the target sends exit first. The object that was pressed still gets the up,
    // since it took the down.
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"enter", "down", "exit", "up"}));
}

TEST_F(UITest, MouseHoverEntersAndExitsAlongTheHierarchy) {
    MakeEventSystem();
    Canvas* canvas = MakeCanvas();
    Image* outer = MakeImage(canvas->transform(), "Outer", {0, 0}, {400, 400});
    Image* inner = MakeImage(outer->transform(), "Inner", {0, 0}, {100, 100});
    auto* po = outer->gameObject()->AddComponent<PointerProbe>();
    auto* pi = inner->gameObject()->AddComponent<PointerProbe>();
    Frames(1);
    // This point is inside Outer but 10 px beyond Inner's right edge at 690, so at first Outer
    // alone is entered.
    Input::QueueMouseMove({700, 300});
    Frames(1);
    Input::QueueMouseMove({640, 360});
    Frames(1);
    Input::QueueMouseMove({10, 10});
    Frames(1);
    // Moving on to the child does not count as leaving the parent, so Outer has a single enter and
    // a single exit.
    EXPECT_EQ(po->seen, (std::vector<std::string>{"enter", "exit"}));
    EXPECT_EQ(pi->seen, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(UITest, ButtonClicksOnlyWhileInteractableAndTintsByState) {
    MakeEventSystem();
    Canvas* canvas = MakeCanvas();
    Image* img = MakeImage(canvas->transform(), "Play", {0, 0}, {100, 50});
    auto* button = img->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Frames(1);

    UITestDriver::TapAt({640, 360});
    EXPECT_EQ(clicks, 1);

    // Pressed tint while held, disabled tint when a canvas group above says no.
    Input::QueueMouseMove({640, 360});
    Input::QueueMouseButton(0, true);
    Frames(1);
    // Checked while the button is still held; the click is counted on release.
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
    Input::QueueMouseButton(0, false);
    Frames(1);
    EXPECT_EQ(clicks, 2);

    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    // The group sits on the canvas, above the button, whose own interactable flag stays true. Both
    // must allow a click.
    group->interactable = false;
    Frames(1);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
    Frames(10);  // the fade finishes
    Color disabled = button->colors().disabledColor;
    // The state tint goes into the renderer colour, which is separate from the image's own colour.
    EXPECT_NEAR(img->canvasRendererColor().a, disabled.a, 1e-4f);
    UITestDriver::TapAt({640, 360});
    EXPECT_EQ(clicks, 2);
    group->interactable = true;
    // The group allows clicks again here, so the refusal below comes from the button's own flag.
    button->SetInteractable(false);
    EXPECT_TRUE(UITestDriver::Click("Play"));  // reaches the handler, which refuses
    EXPECT_EQ(clicks, 2);

    // Remove all, then invoke from code.
    button->SetInteractable(true);
    button->onClick.RemoveAllListeners();
    int other = 0;
    button->onClick.AddListener([&] { ++other; });
    button->onClick.Invoke();
    EXPECT_EQ(other, 1);
    // Invoke reached the new listener, and the removed one did not count again.
    EXPECT_EQ(clicks, 2);
}

TEST_F(UITest, ListenerThatThrowsIsLoggedAndTheOthersStillRun) {
    LogCapture log;
    Signal<int> s;
    int seen = 0;
    // Added first, so its exception is thrown before the second listener has had its turn.
    s.AddListener([](int) { throw std::runtime_error("boom"); });
    s.AddListener([&](int v) { seen = v; });
    s.Invoke(7);
    EXPECT_EQ(seen, 7);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
}

TEST_F(UITest, BackKeyIsSeenOnceInTheFrameItGoesDown) {
    int backs = 0;
    UISystem::onBackKey().AddListener([&] { ++backs; });
    Input::QueueKey(KeyCode::Escape, true);
    // Press and release are queued for the same frame, yet neither is lost: the first frame shows
    // the key going down and the next shows it going up. One press gives one back event.
    Input::QueueKey(KeyCode::Escape, false);
    Frames(1);
    EXPECT_TRUE(UISystem::backKeyPressed());
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    Frames(1);
    EXPECT_FALSE(UISystem::backKeyPressed());
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    Frames(1);
    EXPECT_EQ(backs, 1);
    // The signal outlives this test and its listener holds a reference to the local counter, so it
    // must be removed before returning.
    UISystem::onBackKey().RemoveAllListeners();
}

TEST_F(UITest, DrawListsCarryRectsColoursAndClips) {
    Canvas* canvas = MakeCanvas();
    RectTransform* view = MakeRect(canvas->transform(), "View", {0, 0}, {200, 100});
    view->gameObject()->AddComponent<RectMask2D>();
    auto* group = view->gameObject()->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    Image* bar = MakeImage(view, "Bar", {0, 0}, {100, 20});
    bar->SetColor({1, 0, 0, 0.8f});
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    // Amounts above 1 are clamped, so the draw item carries 1.
    bar->SetFillAmount(1.5f);
    auto* label = MakeRect(canvas->transform(), "Label", {0, 200}, {300, 40})
                      ->gameObject()
                      ->AddComponent<Text>();
    label->SetText("Hello");
    label->alignment = TextAnchor::MiddleCenter;
    MakeImage(view, "Hidden", {0, 0}, {10, 10})->gameObject()->SetActive(false);
    Frames(1);

    auto lists = UISystem::CollectDrawLists();
    ASSERT_EQ(lists.size(), 1u);
    // The inactive image adds no item, and the plain View rect has nothing to draw. Bar and Label
    // are left, in hierarchy order.
    ASSERT_EQ(lists[0].items.size(), 2u);
    const UIDrawItem& b = lists[0].items[0];
    EXPECT_EQ(b.object->name, "Bar");
    ExpectRect(b.screenRect, 590, 350, 100, 20);
    // The image's alpha 0.8 times the group's 0.5.
    EXPECT_NEAR(b.color.a, 0.4f, 1e-5f);
    EXPECT_TRUE(b.clipped);
    // The mask's rect: 200 x 100 around (640, 360) starts at (540, 310).
    ExpectRect(b.clipRect, 540, 310, 200, 100);
    EXPECT_EQ(b.fillAmount, 1.0f);
    EXPECT_EQ(b.fillMethod, Image::FillMethod::Horizontal);
    const UIDrawItem& t = lists[0].items[1];
    EXPECT_EQ(t.kind, UIDrawItem::Kind::Text);
    EXPECT_EQ(t.text, "Hello");
    EXPECT_EQ(t.alignment, TextAnchor::MiddleCenter);
    EXPECT_FALSE(t.clipped);
}

TEST_F(UITest, AlphaFadeRunsOnScaledOrUnscaledTime) {
    Canvas* canvas = MakeCanvas();
    Image* scaled = MakeImage(canvas->transform(), "Scaled", {0, 0}, {10, 10});
    Image* unscaled = MakeImage(canvas->transform(), "Unscaled", {0, 0}, {10, 10});
    Time::timeScale = 0.0f;
    scaled->CrossFadeAlpha(0.0f, 0.5f, false);
    unscaled->CrossFadeAlpha(0.0f, 0.5f, true);
    // Half of the 0.5 s fade for the unscaled image, which takes it from 1 to 0.5. With the time
    // scale at 0 the other has not moved.
    Frames(15);  // a quarter second
    EXPECT_FLOAT_EQ(scaled->GetAlpha(), 1.0f);
    EXPECT_NEAR(unscaled->GetAlpha(), 0.5f, 0.02f);
    Time::timeScale = 1.0f;
    // Slightly more than 0.5 s, so the scaled fade, which starts to advance only now, has room to
    // finish.
    Frames(31);
    EXPECT_NEAR(scaled->GetAlpha(), 0.0f, 1e-5f);
    EXPECT_NEAR(unscaled->GetAlpha(), 0.0f, 1e-5f);
    EXPECT_FALSE(scaled->fading());
}

}  // namespace

namespace {

// Destroys its own object when the pointer leaves or clicks.
class SelfDestroyer : public Component, public IPointerExitHandler, public IPointerClickHandler {
public:
    // The call destroys this component along with its object, so nothing may follow it here, and
    // the event system must cope with the target being gone when the handler returns.
    void OnPointerExit(PointerEventData&) override { DestroyImmediate(gameObject()); }
    void OnPointerClick(PointerEventData&) override { DestroyImmediate(gameObject()); }
};

TEST_F(UITest, HandlersThatDestroyTheirObjectMidEventAreSafe) {
    MakeEventSystem();
    Canvas* canvas = MakeCanvas();
    Image* outer = MakeImage(canvas->transform(), "Outer", {0, 0}, {400, 400});
    Image* inner = MakeImage(outer->transform(), "Inner", {0, 0}, {100, 100});
    inner->gameObject()->AddComponent<SelfDestroyer>();
    outer->gameObject()->AddComponent<SelfDestroyer>();
    Frames(1);
    Input::QueueMouseMove({640, 360});
    Frames(1);
    // Both objects get an exit from the same move. Outer is Inner's parent, so destroying Outer
    // also takes away anything still below it while the exits are being sent.
    Input::QueueMouseMove({10, 10});  // both leave and both go
    Frames(2);
    EXPECT_EQ(UITestDriver::Find("Outer"), nullptr);

    Image* button = MakeImage(canvas->transform(), "Once", {0, 0}, {100, 100});
    button->gameObject()->AddComponent<SelfDestroyer>();
    Frames(1);
    UITestDriver::TapAt({640, 360});
    // One more frame lets the event system run on after the object it had pressed and clicked is
    // gone.
    Frames(1);
    EXPECT_EQ(UITestDriver::Find("Once"), nullptr);
}

}  // namespace

namespace {

// A 30 x 30 sprite with 10-pixel borders: the borders are opaque; of the middle, columns 10 to
// 14 are opaque and 15 to 19 transparent.
float FrameAlpha(const engine::Sprite&, engine::Vector2 px) {
    const bool border = px.x < 10 || px.x >= 20 || px.y < 10 || px.y >= 20;
    // The || binds tighter than the ?:, so this reads (border || px.x < 15) ? 1 : 0.
    return border || px.x < 15 ? 1.0f : 0.0f;
}

struct SpriteHitCase {
    const char* name;
    engine::Image::Type type;
    float width;    // rect width (height 100)
    float x;        // point from the rect's left edge, at mid height
    float spriteX;  // sprite pixel it maps to
    bool hit;
    // Placed last with a default so that most cases can leave it out; the tiled ones give 10.
    float spriteY = 15;  // of the rect's mid height
};
// GoogleTest calls this to print the parameter, so a failure shows the case's name.
void PrintTo(const SpriteHitCase& c, std::ostream* os) { *os << c.name; }

class SpriteHitTest : public UITest, public ::testing::WithParamInterface<SpriteHitCase> {};

TEST_P(SpriteHitTest, AlphaAtTheMappedPixel) {
    const auto& c = GetParam();
    // The sampler is static and shared by all images, so it is cleared again at the end of the
    // test.
    engine::Image::alphaSampler() = FrameAlpha;
    auto* canvas = MakeCanvas();
    auto* img = MakeImage(canvas->transform(), "Frame", {0, 0}, {c.width, 100});
    auto sprite = engine::Sprite::Create("frame", 30, 30);
    sprite->border = {10, 10, 10, 10};
    img->SetSprite(sprite);
    img->type = c.type;
    img->alphaHitTestMinimumThreshold = 0.5f;
    Frames(1);
    EXPECT_NEAR(img->SpritePixelAt({c.x, 50}).x, c.spriteX, 0.01f);
    EXPECT_NEAR(img->SpritePixelAt({c.x, 50}).y, c.spriteY, 0.01f);
    // The rect is centred on x 640, so its left edge is at 640 - width / 2. With width 200, x = 40
    // lands on screen x 580.
    const engine::Vector2 screen{640 - c.width / 2 + c.x, 360};
    EXPECT_EQ(Top(screen), c.hit ? "Frame" : "-");
    // Without a threshold the whole rect hits.
    img->alphaHitTestMinimumThreshold = 0.0f;
    EXPECT_EQ(Top(screen), "Frame");
    engine::Image::alphaSampler() = nullptr;
}

using T = engine::Image::Type;
// Worked values for x: simple, 40 x 30 / 200 = 6. Sliced, 195 is 5 from the right edge, so 30 - 5
// = 25, and 46 is 36 into the middle, so 10 + 36 x 10 / 180 = 12. In a rect 10 wide the two
// borders need 20, so they shrink by half and 2 maps to 4. Tiled, 22 is 12 into the middle, 2 into
// the second tile, so 10 + 2 = 12, and 27 gives 17 the same way.
INSTANTIATE_TEST_SUITE_P(
    Images, SpriteHitTest,
    ::testing::Values(SpriteHitCase{"SimpleStretchesTheWholeSprite", T::Simple, 200, 40, 6, true},
                      SpriteHitCase{"SimpleCentre", T::Simple, 200, 100, 15, false},
                      SpriteHitCase{"SlicedBorderKeepsItsPixels", T::Sliced, 200, 5, 5, true},
                      SpriteHitCase{"SlicedRightBorder", T::Sliced, 200, 195, 25, true},
                      // The middle 180 units stretch the sprite's middle 10 pixels.
                      SpriteHitCase{"SlicedMiddleStretches", T::Sliced, 200, 100, 15, false},
                      SpriteHitCase{"SlicedMiddleOpaqueColumns", T::Sliced, 200, 46, 12, true},
                      SpriteHitCase{"SlicedBordersSqueezeInASmallRect", T::Sliced, 10, 2, 4, true},
                      // The middle repeats every 10 units (mid height is 40 into the middle).
                      SpriteHitCase{"TiledFirstTile", T::Tiled, 200, 12, 12, true, 10},
                      SpriteHitCase{"TiledRepeats", T::Tiled, 200, 22, 12, true, 10},
                      SpriteHitCase{"TiledTransparentColumns", T::Tiled, 200, 27, 17, false, 10}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
