/*
 * Simulates drags, wheel input and scrollbar changes on scroll views and checks where the content
 * ends up. The first fixture scrolls vertically: its content is pinned at the top, so the anchored
 * y runs from 0 at the top to 800 at the bottom. The second scrolls sideways with page snapping,
 * where page n rests at x = -200n. Both fixtures record callbacks in a list, so tests can also
 * check which notifications came and in what order.
 */
#include "UIFixture.h"

using namespace engine;

namespace {

// A 200x200 viewport (mask) over 200x1000 content anchored at its top.
struct ScrollTest : UITest {
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    // Shared by the value listener and any DragProbe, so the entries show the order between the
    // two.
    std::vector<std::string> notes;

    void SetUp() override {
        UITest::SetUp();
        MakeEventSystem();
        Canvas* canvas = MakeCanvas();
        Image* view = MakeImage(canvas->transform(), "Scroll View", {0, 0}, {200, 200});
        view->gameObject()->AddComponent<RectMask2D>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        // Anchor and pivot are both the top centre, so an anchored y of 0 lines the tops up and a
        // positive y moves the content upwards.
        content = MakeRect(view->transform(), "Content", {0, 0}, {200, 1000}, {0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        // Fills the top 100 units of the content, on screen y 360 to 460, so the pointer has a
        // graphic to hit there.
        MakeRect(content, "Row", {0, -50}, {200, 100}, {0.5f, 1})
            ->gameObject()
            ->AddComponent<Image>();
        scroll->SetContent(content);
        scroll->horizontal = false;
        scroll->onValueChanged.AddListener(
            [this](Vector2 p) { notes.push_back("value " + std::to_string(p.y)); });
        Frames(1);
        // Drops whatever the first layout reported, so each test starts with an empty log.
        notes.clear();
    }
};

// Receives the drag notifications a scroll view gets, and can refuse the drag.
class DragProbe : public Component,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler,
                  public IScrollHandler {
public:
    // Not owned, and must be set before any event arrives, because the handlers use it unchecked.
    std::vector<std::string>* log = nullptr;
    bool refuse = false;
    void OnBeginDrag(PointerEventData& e) override {
        log->push_back("begin");
        // Clearing pointerDrag during the begin event calls the drag off: neither drag nor end
        // notifications follow.
        if (refuse) e.pointerDrag = nullptr;
    }
    void OnDrag(PointerEventData&) override { log->push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { log->push_back("end"); }
    void OnScroll(PointerEventData&) override { log->push_back("scroll"); }
};

TEST_F(ScrollTest, DragMovesTheContentAndNotifiesTheView) {
    auto* probe = scroll->gameObject()->AddComponent<DragProbe>();
    probe->log = &notes;
    // Without inertia the content stays exactly where the drag left it, which makes the distances
    // exact.
    scroll->inertia = false;
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
    // Up by 200 in four moves from over a row; the drag starts at the first move past the
    // threshold, so the content follows the last 150.
    UITestDriver::Drag({640, 360}, {640, 560}, 4);
    EXPECT_NEAR(content->anchoredPosition().y, 150, 1e-3f);
    // The scrollable range is 1000 - 200 = 800, and 1 is the top, so 150 up gives 0.8125.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 150.0f / 800, 1e-4f);
    ASSERT_GE(notes.size(), 3u);
    EXPECT_EQ(notes.front(), "begin");
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "drag"), 4);  // one with the begin
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "end"), 1);
    // Only the presence of a value note is checked, not how many there are or their exact numbers.
    EXPECT_NE(std::find_if(notes.begin(), notes.end(),
                           [](const std::string& s) { return s.rfind("value", 0) == 0; }),
              notes.end());
}

TEST_F(ScrollTest, InertiaCarriesOnAfterReleaseUntilStopped) {
    UITestDriver::Drag({640, 360}, {640, 460}, 2);
    float released = content->anchoredPosition().y;
    EXPECT_GT(scroll->velocity().y, 0);
    Frames(3);
    EXPECT_GT(content->anchoredPosition().y, released);
    // Must end the glide at once: the position read right after it has to hold for the next three
    // frames.
    scroll->StopMovement();
    float stopped = content->anchoredPosition().y;
    Frames(3);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, stopped);
}

TEST_F(ScrollTest, MovementTypesAtTheEdge) {
    struct Case {
        ScrollRect::MovementType type;
        float afterDrag;  // pulled down past the top (200 after the threshold)
        float settled;    // a second later
    };
    const Case cases[] = {
        {ScrollRect::MovementType::Unrestricted, -200, -200},
        {ScrollRect::MovementType::Clamped, 0, 0},
    };
    for (const auto& c : cases) {
        scroll->movementType = c.type;
        scroll->inertia = false;
        // The cases share one scroll view, so each starts again from the top.
        content->SetAnchoredPosition({0, 0});
        Frames(1);
        // Three moves of 100 down; the first is used up by the threshold, so an unrestricted
        // content follows the other 200.
        UITestDriver::Drag({640, 400}, {640, 100}, 3);
        EXPECT_NEAR(content->anchoredPosition().y, c.afterDrag, 1e-3f) << static_cast<int>(c.type);
        Frames(60);
        EXPECT_NEAR(content->anchoredPosition().y, c.settled, 1e-3f) << static_cast<int>(c.type);
    }
    // Elastic: pulled less than the pointer moved, then springs back.
    scroll->movementType = ScrollRect::MovementType::Elastic;
    content->SetAnchoredPosition({0, 0});
    Frames(1);
    UITestDriver::Drag({640, 400}, {640, 100}, 3);
    float pulled = content->anchoredPosition().y;
    EXPECT_LT(pulled, 0);
    // 300 is the pointer's whole travel, so this is a loose bound that does not fix the strength
    // of the resistance.
    EXPECT_GT(pulled, -300);
    Frames(120);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
}

TEST_F(ScrollTest, RefusedDragLeavesTheContentAndWheelScrolls) {
    // Without the view's own handler the refusing probe sits on the row.
    scroll->SetEnabled(false);
    auto* row = UITestDriver::Find("Row");
    auto* probe = row->AddComponent<DragProbe>();
    probe->log = &notes;
    probe->refuse = true;
    UITestDriver::Drag({640, 400}, {640, 600}, 4);
    // The log also takes value changes, so a lone "begin" shows that the view did not scroll
    // either.
    EXPECT_EQ(notes, (std::vector<std::string>{"begin"}));
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
    // The probe handles scroll events too and sits on the row under the pointer, so it is switched
    // off to let the wheel reach the view.
    probe->SetEnabled(false);

    scroll->SetEnabled(true);
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->scrollSensitivity = 10;
    Input::QueueMouseMove({640, 360});
    Input::QueueScroll({0, 3});  // wheel down
    Frames(1);
    EXPECT_NEAR(content->anchoredPosition().y, -30 + 30, 1e-3f);  // clamped at the top
    Input::QueueScroll({0, -3});
    Frames(1);
    // Wheel delta times sensitivity, with the sign reversed: -3 * 10 moves the content up by 30.
    EXPECT_NEAR(content->anchoredPosition().y, 30, 1e-3f);

    scroll->SetVerticalNormalizedPosition(0);
    // Zero is the bottom, at 1000 - 200 = 800, and is applied without waiting for a frame.
    EXPECT_NEAR(content->anchoredPosition().y, 800, 1e-3f);
}

TEST_F(ScrollTest, ScrollbarAndViewFollowEachOther) {
    auto* barGo = MakeImage(scroll->transform(), "Scrollbar", {110, 0}, {20, 200})->gameObject();
    auto* bar = barGo->AddComponent<Scrollbar>();
    // Puts value 1 at the top of the bar, matching the view's normalized position.
    bar->direction = Scrollbar::Direction::BottomToTop;
    bar->SetHandleRect(MakeRect(barGo->transform(), "Handle", {0, 0}, {0, 0}));
    scroll->SetVerticalScrollbar(bar);
    Frames(1);
    // The handle's share is the visible part of the content, 200 / 1000.
    EXPECT_NEAR(bar->size(), 0.2f, 1e-4f);
    EXPECT_NEAR(bar->value(), 1.0f, 1e-4f);
    bar->SetValue(0.5f);
    // Setting the bar moves the content immediately, to half of 800. In the other direction, the
    // bar picks up a moved content on the next frame.
    EXPECT_NEAR(content->anchoredPosition().y, 400, 1e-3f);
    content->SetAnchoredPosition({0, 800});
    Frames(1);
    EXPECT_NEAR(bar->value(), 0.0f, 1e-4f);
}

}  // namespace

namespace {

// Three 200-wide pages in a 200x200 viewport at the centre of the screen.
struct PagingTest : UITest {
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    // Every page reported by onPageChanged, in order, including reports of the page already shown.
    std::vector<int> pages;

    void SetUp() override {
        UITest::SetUp();
        MakeEventSystem();
        Canvas* canvas = MakeCanvas();
        Image* view = MakeImage(canvas->transform(), "Pages", {0, 0}, {200, 200});
        view->gameObject()->AddComponent<RectMask2D>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        // Anchor and pivot are both the left middle, so the anchored x is directly how far the
        // pages have moved.
        content = MakeRect(view->transform(), "Content", {0, 0}, {600, 200}, {0, 0.5f});
        content->SetPivot({0, 0.5f});
        content->SetAnchoredPosition({0, 0});  // the left edge at the viewport's
        scroll->SetContent(content);
        scroll->vertical = false;
        scroll->snapToPages = true;
        scroll->onPageChanged.AddListener([this](int p) { pages.push_back(p); });
        Frames(1);
    }
    float Left() const { return content->anchoredPosition().x; }
};

struct PageCase {
    const char* name;
    float dx;        // drag distance (negative: to the left, towards the next page)
    int moveFrames;  // fewer frames: a faster drag
    int page;
};
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class PageSnap : public PagingTest, public ::testing::WithParamInterface<PageCase> {};

// Drags from the middle of the view, gives the snap 60 frames to finish and expects it to rest
// exactly on a page.
TEST_P(PageSnap, DragEndsOnAPage) {
    const auto& c = GetParam();
    ASSERT_EQ(scroll->pageCount(), 3);
    UITestDriver::Drag({640, 360}, {640 + c.dx, 360}, c.moveFrames);
    Frames(60);
    EXPECT_FALSE(scroll->snapping());
    EXPECT_EQ(scroll->currentPage(), c.page);
    EXPECT_NEAR(Left(), -200.0f * c.page, 0.01f);
    // Exactly one report per drag, even when it snaps back to the page it started on.
    EXPECT_EQ(pages, std::vector<int>{c.page});
}

// A slow drag goes to the nearest page: 60 is under half of the 200 page width and returns, while
// 140 is over half and advances. A fast drag of 80 turns the page although it is under half, but
// at page 0 a flick to the right has nowhere to go.
INSTANTIATE_TEST_SUITE_P(Paging, PageSnap,
                         ::testing::Values(PageCase{"ShortSlowDragSnapsBack", -60, 30, 0},
                                           PageCase{"LongSlowDragSnapsToTheNearest", -140, 30, 1},
                                           PageCase{"ShortFlickTurnsThePage", -80, 2, 1},
                                           PageCase{"FlickBackAtTheFirstPageStays", 80, 2, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PagingTest, GoToPageAnimatesOnUnscaledTimeAndClamps) {
    Time::timeScale = 0;  // a paused match still turns menu pages
    scroll->GoToPage(2);
    Frames(3);
    EXPECT_TRUE(scroll->snapping());
    EXPECT_LT(Left(), 0);
    Frames(60);
    // Time scale is global, so it is put back for the tests that follow. The checks before it are
    // EXPECTs, which never leave the test early.
    Time::timeScale = 1;
    EXPECT_NEAR(Left(), -400, 0.01f);
    EXPECT_EQ(scroll->currentPage(), 2);
    // Passing false jumps without animation, so the position can be read at once. Page 7 is
    // clamped to the last page, 2, and -1 to page 0.
    scroll->GoToPage(7, false);
    EXPECT_NEAR(Left(), -400, 0.01f);
    scroll->GoToPage(-1, false);
    EXPECT_NEAR(Left(), 0, 0.01f);
    // The clamped call to page 7 is reported as well, although page 2 was already showing, hence
    // the repeated 2.
    EXPECT_EQ(pages, (std::vector<int>{2, 2, 0}));
    // Content no wider than the view is one page.
    content->SetSizeDelta({150, 200});
    EXPECT_EQ(scroll->pageCount(), 1);
}

}  // namespace
