/*
 * Declares the layout contract for UI rects: elements offer min, preferred and flexible sizes, and
 * controllers turn sizes into rects. A layout group is both, so nested groups report their own
 * totals upwards while placing the children below them. Width and height are handled by separate
 * calls, which lets a height depend on a width that is already set. Where an axis is passed as a
 * number, 0 is horizontal and 1 is vertical. Changes mark a rect through LayoutRebuilder, and the
 * work itself is done later in one go.
 */
#pragma once
#include <vector>

#include "engine/ui/UIBehaviour.h"

namespace engine {

// The values run row by row with three to a row, so value % 3 gives the column and value / 3 the
// row: LowerCenter is 7, column 1 and row 2. Reordering them breaks that arithmetic and changes
// the meaning of stored numbers.
enum class TextAnchor : int {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// Sizes an object offers to the layout of its parent. Negative values mean "no opinion".
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Empty by default, so an element whose sizes are plain stored values, such as LayoutElement,
    // has nothing to override.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    // LayoutGroup stays at 0 while LayoutElement starts at 1, so a LayoutElement on the same
    // object outranks the group's own sizes.
    virtual int layoutPriority() const { return 0; }
};

// Sets rects: groups place their children, self controllers (size fitters) their own rect.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};
// The two empty types below act as markers: RectTransform::ui() tells groups from self controllers
// by casting to them.
class ILayoutGroup : public ILayoutController {};
class ILayoutSelfController : public ILayoutController {};

// Reads the combined layout sizes of an object's elements (the highest priority wins).
class LayoutUtility {
public:
    // The axis is 0 for width and 1 for height, as the named wrappers below pass it.
    static float GetMinSize(const RectTransform* rt, int axis);
    static float GetPreferredSize(const RectTransform* rt, int axis);
    static float GetFlexibleSize(const RectTransform* rt, int axis);
    static float GetMinWidth(const RectTransform* rt) { return GetMinSize(rt, 0); }
    static float GetPreferredWidth(const RectTransform* rt) { return GetPreferredSize(rt, 0); }
    static float GetMinHeight(const RectTransform* rt) { return GetMinSize(rt, 1); }
    static float GetPreferredHeight(const RectTransform* rt) { return GetPreferredSize(rt, 1); }
};

// Dirty layouts are rebuilt once per frame (and on ForceUpdateCanvases).
class LayoutRebuilder {
public:
    // RectTransform calls this once its own size and position are up to date, so a rebuild starts
    // from current rects.
    static void MarkLayoutForRebuild(RectTransform* rt);
    // Reached from RectTransform::Recalculate when the size really changed, after the child rects
    // have followed; a pure move does not come here.
    static void OnRectResized(RectTransform* rt);
    static void ForceRebuildLayoutImmediate(RectTransform* rt);
    static void RebuildDirty();
    static bool rebuilding();
    static int pendingCount();
    static void Clear();
};

// Overrides the sizes an object offers, or takes it out of its parent's layout.
class LayoutElement : public UIBehaviour, public ILayoutElement {
public:
    void ReadFields(const nlohmann::json& f) override;
    void OnEnable() override;
    void OnDisable() override;

    bool ignoreLayout() const { return ignoreLayout_; }
    // UIComponents::IgnoresLayout honours this flag only while the component is active and
    // enabled.
    void SetIgnoreLayout(bool v);
    void SetMinWidth(float v) { Set(minWidth_, v); }
    void SetMinHeight(float v) { Set(minHeight_, v); }
    void SetPreferredWidth(float v) { Set(preferredWidth_, v); }
    void SetPreferredHeight(float v) { Set(preferredHeight_, v); }
    void SetFlexibleWidth(float v) { Set(flexibleWidth_, v); }
    void SetFlexibleHeight(float v) { Set(flexibleHeight_, v); }
    float minWidth() const override { return minWidth_; }
    float preferredWidth() const override { return preferredWidth_; }
    float flexibleWidth() const override { return flexibleWidth_; }
    float minHeight() const override { return minHeight_; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleHeight() const override { return flexibleHeight_; }
    int layoutPriority() const override { return layoutPriority_; }

private:
    // Takes the field by reference so that the size setters above share one path for storing a
    // value.
    void Set(float& field, float v);
    bool ignoreLayout_ = false;
    // Starting at -1 means a new LayoutElement offers no size until a field is set; 0 would be a
    // real request for zero.
    float minWidth_ = -1, minHeight_ = -1, preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
    int layoutPriority_ = 1;
};

// Padding in whole units per side. The sums are what an axis loses to padding: left 10 and right 5
// take 15 from the width.
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    LayoutGroup() = default;
    // A copy works out its own children.
    LayoutGroup(const LayoutGroup& o)
        : UIBehaviour(o),
          ILayoutElement(),
          ILayoutGroup(),
          padding_(o.padding_),
          childAlignment_(o.childAlignment_) {}
    void ReadFields(const nlohmann::json& f) override;
    void OnEnable() override;
    void OnDisable() override;

    RectOffset padding() const { return padding_; }
    void SetPadding(RectOffset p);
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a);

    void CalculateLayoutInputHorizontal() override;
    // These getters return totals stored by an earlier calculation, so they are only as fresh as
    // that pass. Before the first one, and in a new copy, they read 0 rather than the negative "no
    // opinion".
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

    // The pointers are borrowed from the scene, and the reference shows later changes to the list,
    // so copy it before doing anything that may collect children again.
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
    // The children that take part, for the frame check of added or hidden children.
    std::vector<RectTransform*> CollectChildren() const;
    void SetDirty();
    // One list shared by all groups and handed out by mutable reference. It holds raw pointers, so
    // a group has to leave it before it is destroyed.
    static std::vector<LayoutGroup*>& Active();
    // Untyped pointers suit comparing identity, not reading the children. A copied group starts
    // with this list empty.
    std::vector<const void*> lastChildren;

protected:
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    void SetChildAlongAxis(RectTransform* rt, int axis, float pos) const;
    void SetChildAlongAxis(RectTransform* rt, int axis, float pos, float size) const;
    void SetChildAlongAxisWithScale(RectTransform* rt, int axis, float pos, float size,
                                    float scale) const;

    RectOffset padding_;
    // Value initialisation gives 0, which is UpperLeft.
    TextAnchor childAlignment_{};
    std::vector<RectTransform*> rectChildren_;
    // Slot 0 holds the width totals and slot 1 the height totals, matching the axis numbers.
    float totalMin_[2] = {0, 0}, totalPreferred_[2] = {0, 0}, totalFlexible_[2] = {0, 0};
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    void ReadFields(const nlohmann::json& f) override;
    float spacing() const { return spacing_; }
    void SetSpacing(float s);
    // These flags are plain fields, so writing one runs no code of the group. Call SetDirty after
    // changing them on a live group.
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    bool reverseArrangement = false;

protected:
    // The two arguments together tell whether the axis runs along the line of children or across
    // it: (0, false) and (1, true) run along it, (0, true) and (1, false) across it.
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    // Results come back through the three reference parameters. The control and expand flags are
    // passed in, so one body can serve both axes.
    void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand,
                       float& min, float& preferred, float& flexible) const;
    float spacing_ = 0;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    // A row passes false for both axes, so its height pass works across the children.
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    // A column passes true for both axes, so here the height pass runs along the children.
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner : int { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis : int { Horizontal = 0, Vertical = 1 };
    enum class Constraint : int { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    void ReadFields(const nlohmann::json& f) override;

    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    // One size for the whole grid, unlike rows and columns, which ask each child for its sizes.
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount() const { return constraintCount_; }
    // Counts below 1 are stored as 1, since a grid without a column or row has no place for a
    // cell: both 0 and -3 become 1. The layout is marked dirty even when the count stays the same.
    void SetConstraintCount(int n) {
        constraintCount_ = n < 1 ? 1 : n;
        SetDirty();
    }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);
    int constraintCount_ = 2;
};

// Sizes its own rect to the min or preferred size of what it holds.
class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
public:
    enum class FitMode : int { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
    void ReadFields(const nlohmann::json& f) override;
    void OnEnable() override;
    void OnDisable() override;
    // Each axis has its own mode, so a text box can keep a set width while its height follows the
    // content.
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    void SetDirty();

private:
    void Fit(int axis);
};

}  // namespace engine
