/*
 * Builds small UI trees, runs frames and compares the resulting rectangles with values worked out
 * by hand. The first tests cover anchors, pivots, canvas scaling and reparenting, and the later
 * ones cover layout groups, size fitters and text. Screen rectangles have their origin at the
 * bottom left with y pointing up. Reading one needs no frame after a direct change to a transform,
 * but canvas scaling and layout results are read after a frame has run.
 */
#include "UIFixture.h"

using namespace engine;

namespace {

// Inputs for one RectTransform directly under the canvas and the rectangle it must cover at two
// screen sizes.
struct PlacementCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // x and y are the lower-left corner. The top-left case hangs 5 below the top and is 30 tall,
    // so y is 720 - 5 - 30 = 685.
    Rect at1280x720;   // screen pixels
    Rect at1600x1200;  // 4:3 screen, canvas scaled by width (1.25)
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

// Size is the anchor span plus sizeDelta, and the pivot point sits at anchoredPosition from the
// anchors. For the stretched case the width is 1280 - 40 = 1240, the pivot is at 640 - 10 = 630,
// and the left edge is at 630 - 620 = 10. At 1600x1200 the canvas is 1280x960 units, so the height
// is (960 - 60) * 1.25 = 1125.
const PlacementCase kPlacements[] = {
    {"centred",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {200, 100},
     {540, 310, 200, 100},
     {675, 537.5f, 250, 125}},
    {"stretched_with_offsets",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {-10, -10},
     {-40, -60},
     {10, 20, 1240, 660},
     {12.5f, 25, 1550, 1125}},
    {"top_left_corner",
     {0, 1},
     {0, 1},
     {0, 1},
     {5, -5},
     {50, 30},
     {5, 685, 50, 30},
     {6.25f, 1156.25f, 62.5f, 37.5f}},
    {"right_edge_full_height",
     {1, 0},
     {1, 1},
     {1, 0.5f},
     {-10, 0},
     {100, -20},
     {1170, 10, 100, 700},
     {1462.5f, 12.5f, 125, 1175}},
    {"bottom_centre_pivot_offset",
     {0.5f, 0},
     {0.5f, 0},
     {0.25f, 0},
     {20, 40},
     {80, 40},
     {640, 40, 80, 40},
     {800, 50, 100, 50}},
};

class Placement : public UITest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(Placement, AnchorsPivotAndOffsetsGiveTheScreenRectAtBothSizes) {
    const auto& c = GetParam();
    Canvas* canvas = MakeCanvas("Canvas", true);
    auto* rt = GameObject::Create("R")->UseTransform<RectTransform>();
    // Passing false keeps the local layout values rather than the world position.
    rt->SetParent(canvas->transform(), false);
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.anchoredPosition);
    Frames(1);
    ExpectRect(ScreenRect(rt), c.at1280x720.x, c.at1280x720.y, c.at1280x720.width,
               c.at1280x720.height);

    // The new size reaches the canvas scale with the next frame; 1600 / 1280 gives 1.25.
    Screen::SetResolution(1600, 1200);
    Frames(1);
    EXPECT_NEAR(canvas->scaleFactor(), 1.25f, 1e-5f);
    ExpectRect(ScreenRect(rt), c.at1600x1200.x, c.at1600x1200.y, c.at1600x1200.width,
               c.at1600x1200.height);
}

INSTANTIATE_TEST_SUITE_P(Rects, Placement, ::testing::ValuesIn(kPlacements),
                         [](const auto& info) { return std::string(info.param.name); });

struct ScaleCase {
    CanvasScaler::ScreenMatchMode mode;
    float match;
    Vector2 screen;
    float expected;
};

TEST_F(UITest, ScalerMatchesWidthHeightOrBetween) {
    // The width and height ratios are taken against 1280x720. For 1600x1200 they are 1.25 and
    // about 1.667: match 0 takes the first, match 1 the second, and 0.5 their geometric mean,
    // about 1.443. Expand takes the smaller ratio and Shrink the larger.
    const ScaleCase cases[] = {
        {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, {1280, 720}, 1.0f},
        {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, {1920, 1080}, 1.5f},
        {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, {1600, 1200}, 1.25f},
        {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1, {1600, 1200}, 1200.0f / 720},
        {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
         0.5f,
         {1600, 1200},
         std::sqrt(1.25f * 1200 / 720)},
        {CanvasScaler::ScreenMatchMode::Expand, 0, {1600, 1200}, 1.25f},
        {CanvasScaler::ScreenMatchMode::Shrink, 0, {1600, 1200}, 1200.0f / 720},
    };
    // The scaler needs no canvas or frame here, since ComputeScale is given the screen size
    // directly.
    CanvasScaler s;
    for (const auto& c : cases) {
        s.screenMatchMode = c.mode;
        s.matchWidthOrHeight = c.match;
        EXPECT_NEAR(s.ComputeScale(c.screen), c.expected, 1e-4f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

TEST_F(UITest, ReparentingKeepsTheAnchoredLayoutAndThePivotMovesTheRect) {
    Canvas* canvas = MakeCanvas();
    // Centred at {740, 410}, the panel covers x 540 to 940 and y 260 to 560. The numbers below
    // follow from that.
    RectTransform* panel = MakeRect(canvas->transform(), "Panel", {100, 50}, {400, 300});
    RectTransform* child = MakeRect(canvas->transform(), "Child", {0, 0}, {40, 20}, {0, 0});
    child->SetPivot({0, 0});
    ExpectRect(ScreenRect(child), 0, 0, 40, 20);
    child->SetParent(panel, false);  // anchored to the panel's bottom-left now
    ExpectRect(ScreenRect(child), 540, 260, 40, 20);
    // The pivot point stays at the panel's corner {540, 260} while the rectangle shifts around it:
    // its top-right corner now lies there, so it starts at 540 - 40 and 260 - 20.
    child->SetPivot({1, 1});
    ExpectRect(ScreenRect(child), 500, 240, 40, 20);

    Vector2 local;
    ASSERT_TRUE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(panel, {740, 410}, &local));
    EXPECT_NEAR(local.x, 0, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(panel, {541, 261}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(panel, {539, 261}));
    // The child ends at {540, 260}, so this point lies just beyond its top-right corner.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(child, {541, 261}));

    // Moving the transform directly moves the anchored position with it.
    panel->SetPosition({640, 360, 0});
    EXPECT_NEAR(panel->anchoredPosition().x, 0, 1e-3f);
    EXPECT_NEAR(panel->anchoredPosition().y, 0, 1e-3f);
    // The panel's lower-left corner is now {440, 210}, and the child moves along with it as its
    // top-right corner stays there.
    ExpectRect(ScreenRect(child), 400, 190, 40, 20);
}

// A group of three children: two with preferred heights, one flexible.
struct LayoutFixture : UITest {
    RectTransform* group;
    RectTransform* kids[3];
    template <class G>
    G* Build(Vector2 size) {
        // The children are created in index order under the group, and the groups place them in
        // that order. Their 10x10 size is only a starting value, which a group that controls sizes
        // replaces.
        Canvas* canvas = MakeCanvas();
        group = MakeRect(canvas->transform(), "Group", {0, 0}, size);
        auto* g = group->gameObject()->AddComponent<G>();
        for (int i = 0; i < 3; ++i)
            kids[i] = MakeRect(group, "Kid" + std::to_string(i), {0, 0}, {10, 10});
        return g;
    }
    // Rect in the group's top-left space: x right, y down.
    Rect InGroup(int i) {
        // Flips y by measuring down from the group's top edge: a child whose top is 45 below it
        // gets y = 45, whatever the child's height.
        Rect g = ScreenRect(group), k = ScreenRect(kids[i]);
        return {k.x - g.x, g.yMax() - k.yMax(), k.width, k.height};
    }
};

TEST_F(LayoutFixture, VerticalGroupStacksPreferredAndSharesTheRestByFlexibility) {
    auto* v = Build<VerticalLayoutGroup>({200, 300});
    // The order is left, right, top, bottom: children start at x 10 and are 200 - 10 - 20 = 170
    // wide.
    v->SetPadding({10, 20, 5, 15});
    v->SetSpacing(10);
    // Turned off so that the spare height goes only to the child with a flexible height.
    v->childForceExpandHeight = false;
    kids[0]->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(30);
    kids[1]->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(50);
    auto* flex = kids[2]->gameObject()->AddComponent<LayoutElement>();
    flex->SetFlexibleHeight(1);
    Frames(1);
    // 300 tall: 5 top + 30 + 10 + 50 + 10 + rest + 15 bottom -> rest 180.
    Rect r0 = InGroup(0), r1 = InGroup(1), r2 = InGroup(2);
    ExpectRect(r0, 10, 5, 170, 30);
    ExpectRect(r1, 10, 45, 170, 50);
    ExpectRect(r2, 10, 105, 170, 180);

    // A hidden child leaves the layout by the next frame.
    kids[1]->gameObject()->SetActive(false);
    Frames(1);
    // The hidden child's spacing goes too: the last child starts at 5 + 30 + 10 = 45 and gets 300
    // - 45 - 15 = 240.
    ExpectRect(InGroup(2), 10, 45, 170, 240);
}

TEST_F(LayoutFixture, HorizontalGroupAlignsUncontrolledChildrenInTheMiddle) {
    auto* h = Build<HorizontalLayoutGroup>({300, 100});
    // With size control off, the group only positions the children and leaves the 40x20 set below
    // alone.
    h->childControlWidth = h->childControlHeight = false;
    h->childForceExpandWidth = h->childForceExpandHeight = false;
    h->SetSpacing(5);
    h->SetChildAlignment(TextAnchor::MiddleCenter);
    for (auto* k : kids) k->SetSizeDelta({40, 20});
    Frames(1);
    // 3x40 + 2x5 = 130 wide, centred in 300: starts at 85; 20 tall, centred in 100: at 40.
    ExpectRect(InGroup(0), 85, 40, 40, 20);
    ExpectRect(InGroup(1), 130, 40, 40, 20);
    ExpectRect(InGroup(2), 175, 40, 40, 20);
}

TEST_F(LayoutFixture, GridPlacesCellsByCornerAxisAndConstraint) {
    struct Case {
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        Vector2 expected[3];  // top-left of each cell in the group's top-left space
    };
    const Case cases[] = {
        {GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Horizontal,
         {{0, 0}, {110, 0}, {0, 60}}},
        {GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Vertical,
         {{0, 0}, {0, 60}, {110, 0}}},
        {GridLayoutGroup::Corner::LowerRight,
         GridLayoutGroup::Axis::Horizontal,
         {{110, 60}, {0, 60}, {110, 0}}},
    };
    // Two 100x50 cells and a 10 gap fill 210x110 exactly, so cells can only start at x 0 or 110
    // and y 0 or 60. From the lower right, the horizontal axis fills {110, 60}, then {0, 60}, then
    // moves up a row.
    auto* g = Build<GridLayoutGroup>({210, 110});
    g->cellSize = {100, 50};
    g->spacing = {10, 10};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->SetConstraintCount(2);
    for (const auto& c : cases) {
        g->startCorner = c.corner;
        g->startAxis = c.axis;
        // The corner and axis are assigned as plain fields, so the group is marked for a new
        // layout by hand.
        g->SetDirty();
        Frames(1);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << "corner " << static_cast<int>(c.corner) << " axis "
                                            << static_cast<int>(c.axis) << " cell " << i);
            ExpectRect(InGroup(i), c.expected[i].x, c.expected[i].y, 100, 50);
        }
    }
}

TEST_F(LayoutFixture, ContentSizeFitterTakesTheGroupsPreferredSizeAndFollowsNewChildren) {
    auto* v = Build<VerticalLayoutGroup>({200, 10});
    v->SetSpacing(4);
    v->SetPadding({0, 0, 6, 6});
    v->childForceExpandHeight = false;
    for (auto* k : kids) k->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(20);
    auto* fit = group->gameObject()->AddComponent<ContentSizeFitter>();
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    fit->SetDirty();
    Frames(1);
    // Top padding, three children, two gaps and bottom padding add up to 80, replacing the initial
    // height of 10.
    EXPECT_NEAR(group->rect().height, 6 + 20 * 3 + 4 * 2 + 6, 1e-3f);
    // A child added later counts from the next frame.
    MakeRect(group, "Late", {0, 0}, {10, 10})
        ->gameObject()
        ->AddComponent<LayoutElement>()
        ->SetPreferredHeight(20);
    Frames(1);
    EXPECT_NEAR(group->rect().height, 6 + 20 * 4 + 4 * 3 + 6, 1e-3f);
}

TEST_F(UITest, CanvasUnderAnotherObjectStillCoversTheScreen) {
    auto* holder = GameObject::Create("Holder");
    holder->transform()->SetPosition({5, 7, 9});
    holder->transform()->SetLocalScale({2, 2, 2});
    Canvas* canvas = MakeCanvas("Nested", true);
    canvas->transform()->SetParent(holder->transform(), false);
    Screen::SetResolution(1920, 1080);
    Frames(1);
    // The holder's offset and doubled scale must not show: a root canvas fits the screen wherever
    // it is parented.
    ExpectRect(ScreenRect(canvas->rectTransform()), 0, 0, 1920, 1080);
    RectTransform* r = MakeRect(canvas->transform(), "R", {0, 0}, {100, 100});
    // The scale is 1920 / 1280 = 1.5, so 100 units become 150 pixels centred on {960, 540}, with
    // the corner at 960 - 75 and 540 - 75.
    ExpectRect(ScreenRect(r), 885, 465, 150, 150);
}

TEST_F(UITest, TextWithSizeFitterGrowsWithItsString) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = MakeRect(canvas->transform(), "Label", {0, 0}, {10, 10});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetFontSize(20);
    // Without wrapping, the preferred width is that of the longest line rather than being bound by
    // the initial width of 10.
    text->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    auto* fit = rt->gameObject()->AddComponent<ContentSizeFitter>();
    fit->horizontalFit = fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    text->SetText("abcd");
    Frames(1);
    EXPECT_NEAR(rt->rect().width, 4 * 10, 1e-3f);
    EXPECT_NEAR(rt->rect().height, 23, 1e-3f);
    text->SetText("abcdefgh\nij");
    EXPECT_NEAR(rt->rect().width, 40, 1e-3f);  // not before the next layout pass
    Frames(1);
    // The longer line has eight characters, hence 80; two lines of 23 make 46.
    EXPECT_NEAR(rt->rect().width, 80, 1e-3f);
    EXPECT_NEAR(rt->rect().height, 46, 1e-3f);
}

}  // namespace
