/*
 * Computes sizes and positions for rects under layout groups and size fitters. A change marks the
 * outermost affected rect as dirty, and RebuildDirty later rebuilds each such root, width first
 * and then height. For each axis, sizes are gathered from the children up and then applied from
 * the parent down. Groups collect their children in the horizontal calculation and reuse that list
 * and the stored totals in the later steps, so the steps must run in this order. Marks made during
 * a rebuild are ignored, which keeps layout from triggering itself.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/scene/Fields.h"

namespace engine {

// ---- LayoutUtility ----

namespace {
// Picks one value from the layout elements on a rect: the highest priority wins, and the largest
// value wins among equals. A negative value means "no opinion" and is skipped before the priority
// is recorded, so an element of priority 1 returning -1 still lets one of priority 0 returning 50
// decide. The default is returned when no element has an opinion.
template <class F>
float GetLayoutProperty(const RectTransform* rt, F getter, float def) {
    if (!rt || !rt->gameObject()) return def;
    float best = def;
    int maxPriority = INT_MIN;
    for (auto& el : rt->ui().elements) {
        if (el.component->destroyed() || !el.component->isActiveAndEnabled()) continue;
        int priority = el.element->layoutPriority();
        if (priority < maxPriority) continue;
        float prop = getter(el.element);
        if (prop < 0) continue;
        if (priority > maxPriority) {
            best = prop;
            maxPriority = priority;
        } else if (prop > best) {
            best = prop;
        }
    }
    return best;
}

bool IgnoresLayout(const RectTransform* rt) { return rt->ui().IgnoresLayout(); }
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rt, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rt, [](ILayoutElement* e) { return e->minWidth(); }, 0)
                     : GetLayoutProperty(
                           rt, [](ILayoutElement* e) { return e->minHeight(); }, 0);
}

// The preferred size is never below the minimum size, even when they come from different elements:
// a minimum of 80 and a preferred width of 50 give 80.
float LayoutUtility::GetPreferredSize(const RectTransform* rt, int axis) {
    if (axis == 0)
        return std::max(GetLayoutProperty(
                            rt, [](ILayoutElement* e) { return e->minWidth(); }, 0),
                        GetLayoutProperty(
                            rt, [](ILayoutElement* e) { return e->preferredWidth(); }, 0));
    return std::max(GetLayoutProperty(
                        rt, [](ILayoutElement* e) { return e->minHeight(); }, 0),
                    GetLayoutProperty(
                        rt, [](ILayoutElement* e) { return e->preferredHeight(); }, 0));
}

// Defaults to 0, meaning the rect claims no share of spare space.
float LayoutUtility::GetFlexibleSize(const RectTransform* rt, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rt, [](ILayoutElement* e) { return e->flexibleWidth(); }, 0)
                     : GetLayoutProperty(
                           rt, [](ILayoutElement* e) { return e->flexibleHeight(); }, 0);
}

// ---- LayoutRebuilder ----

namespace {
// State shared by the functions of the rebuilder: the roots waiting for a rebuild, and a flag that
// is set while one runs. The flag makes marks, resize reports and nested RebuildDirty calls return
// at once.
struct RebuildState {
    std::vector<Ref<RectTransform>> dirty;
    bool rebuilding = false;
};
RebuildState& RS() {
    static RebuildState s;
    return s;
}

// Tests for a group, which arranges children; ValidController below tests for a controller of the
// rect's layout. The climb in MarkLayoutForRebuild goes by groups, while a rect with no group
// above it needs a controller to be worth rebuilding.
bool ValidLayoutGroup(const RectTransform* rt) {
    return rt && rt->gameObject() && rt->gameObject()->activeInHierarchy() && rt->ui().HasGroup();
}
bool ValidController(const RectTransform* rt) {
    return rt && rt->gameObject() && rt->gameObject()->activeInHierarchy() &&
           rt->ui().HasController();
}

// Children are calculated before the rect itself, because a group adds up the sizes its children
// report. The descent stops at a rect without a group, since nothing there depends on the
// children's sizes.
void PerformCalculation(RectTransform* rt, int axis) {
    GameObject* go = rt->gameObject();
    if (!go->activeInHierarchy()) return;
    if (rt->ui().HasGroup()) {
        for (Transform* c : rt->children())
            if (auto* rc = RectTransform::Of(c)) PerformCalculation(rc, axis);
    }
    // By index on the live roles: a callback that adds a component rebuilds them.
    for (size_t i = 0; i < rt->ui().elements.size(); ++i) {
        // Copied, not referenced, because the callback may cause the list to be rebuilt underneath
        // it.
        auto el = rt->ui().elements[i];
        if (el.component->destroyed() || !el.component->isActiveAndEnabled()) continue;
        if (axis == 0)
            el.element->CalculateLayoutInputHorizontal();
        else
            el.element->CalculateLayoutInputVertical();
    }
}

// Runs opposite to PerformCalculation: the rect is set first and then its children, as a nested
// group divides up the size its parent has just given it. A rect without a controller ends the
// descent.
void PerformControl(RectTransform* rt, int axis) {
    GameObject* go = rt->gameObject();
    if (!go->activeInHierarchy()) return;
    if (!rt->ui().HasController()) return;
    for (int pass = 0; pass < 2; ++pass) {
        // Size fitters first, then the groups that place the children.
        for (size_t i = 0; i < rt->ui().controllers.size(); ++i) {
            auto c = rt->ui().controllers[i];
            // Pass 0 takes the controllers flagged self, pass 1 the others.
            if (c.self != (pass == 0)) continue;
            if (c.component->destroyed() || !c.component->isActiveAndEnabled()) continue;
            if (axis == 0)
                c.controller->SetLayoutHorizontal();
            else
                c.controller->SetLayoutVertical();
        }
    }
    for (Transform* c : rt->children())
        if (auto* rc = RectTransform::Of(c)) PerformControl(rc, axis);
}

// Width is finished for the whole tree before any height is calculated, because a height can
// depend on the final width, as with wrapped text. An exception abandons the rest of this root, is
// logged, and lets the remaining roots be rebuilt.
void Rebuild(RectTransform* root) {
    try {
        PerformCalculation(root, 0);
        PerformControl(root, 0);
        PerformCalculation(root, 1);
        PerformControl(root, 1);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Layout rebuild failed: ") + e.what());
    }
}

// Number of transforms from this one up to the top, itself included; a top-level transform gives
// 1.
int Depth(const Transform* t) {
    int d = 0;
    for (; t; t = t->parent()) ++d;
    return d;
}
}  // namespace

// Climbs through the unbroken chain of parent groups and records the topmost, since a size change
// can travel up through each of them. For a text in a vertical group inside a horizontal group,
// the horizontal one is recorded. A parent without an active group ends the climb.
void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rt) {
    auto& s = RS();
    if (s.rebuilding || !rt || !rt->gameObject()) return;
    RectTransform* root = rt;
    while (true) {
        auto* parent = RectTransform::Of(root->parent());
        if (!ValidLayoutGroup(parent)) break;
        root = parent;
    }
    // With no group above it and no controller of its own, the rect has nothing to lay out.
    if (root == rt && !ValidController(root)) return;
    // Each root is held once, so many changes in one frame cost a single rebuild.
    for (auto& d : s.dirty)
        if (d.get() == root) return;
    s.dirty.push_back(root);
}

void LayoutRebuilder::OnRectResized(RectTransform* rt) {
    // Placing children resizes them, so a resize reported during a rebuild is dropped; otherwise
    // the layout would mark itself dirty again.
    if (RS().rebuilding || !rt->gameObject()) return;
    if (ValidController(rt) || ValidLayoutGroup(RectTransform::Of(rt->parent())))
        MarkLayoutForRebuild(rt);
}

// Rebuilds from the given rect downwards at once, without climbing to parent groups. Its entry in
// the dirty list, if there is one, stays and is still handled by the next RebuildDirty.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rt) {
    if (!rt || !rt->gameObject()) return;
    auto& s = RS();
    // The old value is put back instead of false, so a call made from inside another rebuild does
    // not end the outer one's protection.
    bool was = s.rebuilding;
    s.rebuilding = true;
    Rebuild(rt);
    s.rebuilding = was;
}

// Rebuilds the marked roots. Roots that are inactive are dropped and not kept for later, so they
// depend on being marked again, as the components here do in OnEnable.
void LayoutRebuilder::RebuildDirty() {
    auto& s = RS();
    if (s.rebuilding || s.dirty.empty()) return;
    std::vector<RectTransform*> roots;
    for (auto& d : s.dirty)
        if (RectTransform* rt = d.get())
            if (rt->gameObject()->activeInHierarchy()) roots.push_back(rt);
    s.dirty.clear();
    // Shallow roots go first: rebuilding an ancestor may resize a deeper root, which then works
    // with the new size. Roots of equal depth keep the order in which they were marked.
    std::stable_sort(roots.begin(), roots.end(),
                     [](RectTransform* a, RectTransform* b) { return Depth(a) < Depth(b); });
    s.rebuilding = true;
    for (RectTransform* rt : roots) Rebuild(rt);
    s.rebuilding = false;
}

bool LayoutRebuilder::rebuilding() { return RS().rebuilding; }
int LayoutRebuilder::pendingCount() { return static_cast<int>(RS().dirty.size()); }
void LayoutRebuilder::Clear() { RS() = RebuildState{}; }

// ---- LayoutElement ----

void LayoutElement::ReadFields(const nlohmann::json& f) {
    FieldReader r(f, "LayoutElement", FieldReader::Style::Layout);
    r("ignoreLayout", ignoreLayout_);
    r("minWidth", minWidth_);
    r("minHeight", minHeight_);
    r("preferredWidth", preferredWidth_);
    r("preferredHeight", preferredHeight_);
    r("flexibleWidth", flexibleWidth_);
    r("flexibleHeight", flexibleHeight_);
    r("layoutPriority", layoutPriority_);
}
void LayoutElement::OnEnable() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }
void LayoutElement::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }
void LayoutElement::SetIgnoreLayout(bool v) {
    ignoreLayout_ = v;
    if (gameObject()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}
// Shared by setters: field refers to one of the element's own values. An element not yet attached
// to an object just stores the value.
void LayoutElement::Set(float& field, float v) {
    field = v;
    if (gameObject()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// ---- LayoutGroup ----

std::vector<LayoutGroup*>& LayoutGroup::Active() {
    // Enabled groups as raw pointers, so OnDisable has to take a group out again.
    static std::vector<LayoutGroup*> v;
    return v;
}

void LayoutGroup::ReadFields(const nlohmann::json& f) {
    FieldReader r(f, "LayoutGroup", FieldReader::Style::Layout);
    if (const auto* p = r.Find("padding"); p && p->is_object()) {
        FieldReader pr(*p, "LayoutGroup padding", FieldReader::Style::Layout);
        // A padding object replaces all four sides, and a side it leaves out becomes 0. The list
        // form below starts from the current values instead.
        padding_.left = pr.Get("left", 0);
        padding_.right = pr.Get("right", 0);
        padding_.top = pr.Get("top", 0);
        padding_.bottom = pr.Get("bottom", 0);
    } else if (p) {
        // [left, right, top, bottom], or one number for all four.
        Vector4 v(padding_.left, padding_.right, padding_.top, padding_.bottom);
        r("padding", v);
        // Padding is kept in whole units; fractions are cut off, so 2.5 becomes 2.
        padding_ = {static_cast<int>(v.x), static_cast<int>(v.y), static_cast<int>(v.z),
                    static_cast<int>(v.w)};
    }
    r.Enum("childAlignment", childAlignment_,
           {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
            "LowerLeft", "LowerCenter", "LowerRight"});
}

void LayoutGroup::OnEnable() {
    Active().push_back(this);
    lastChildren.clear();
    SetDirty();
}

void LayoutGroup::OnDisable() {
    auto& a = Active();
    a.erase(std::remove(a.begin(), a.end(), this), a.end());
    SetDirty();
}

void LayoutGroup::SetDirty() {
    if (gameObject()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}
void LayoutGroup::SetPadding(RectOffset p) {
    padding_ = p;
    SetDirty();
}
void LayoutGroup::SetChildAlignment(TextAnchor a) {
    childAlignment_ = a;
    SetDirty();
}

// Returns the children that take part, in sibling order: those with a rect transform, active, and
// not marked to ignore layout.
std::vector<RectTransform*> LayoutGroup::CollectChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* c : transform()->children()) {
        auto* rc = RectTransform::Of(c);
        if (!rc || !rc->gameObject()->activeInHierarchy() || IgnoresLayout(rc)) continue;
        out.push_back(rc);
    }
    return out;
}

// This is the one place where rectChildren_ is filled. Overrides call it first, and the vertical
// calculation and both placement steps use the same list.
void LayoutGroup::CalculateLayoutInputHorizontal() { rectChildren_ = CollectChildren(); }

// Stores the totals including padding. The placement step reads them back, so they must come from
// the same rebuild.
void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    // The anchors count row by row from the upper left, so the column is the remainder by 3 and
    // the row the quotient. MiddleRight is 5, which gives 2 * 0.5 = 1 horizontally and 1 * 0.5 =
    // 0.5 vertically.
    int a = static_cast<int>(childAlignment_);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// Takes the content size without padding and returns where the content begins, measured from the
// left or top edge. With a width of 100, padding of 10 on each side, content of 40 and centre
// alignment, the surplus is 40 and the start is 10 + 20 = 30. Content that is too large gives a
// negative surplus, so centred content overflows on both sides.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required =
        requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
    float available = rectTransform()->rect().size()[axis];
    float surplus = available - required;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rt, int axis, float pos) const {
    SetChildAlongAxisWithScale(rt, axis, pos, -1.0f, 1.0f);
}
void LayoutGroup::SetChildAlongAxis(RectTransform* rt, int axis, float pos, float size) const {
    SetChildAlongAxisWithScale(rt, axis, pos, size, 1.0f);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* rt, int axis, float pos, float size,
                                             float scale) const {
    if (!rt) return;
    // A negative size means "keep the child's own size".
    if (size < 0) size = rt->sizeDelta()[axis];
    // The scale is not multiplied into the size, because the transform applies it when drawing;
    // callers reserve the scaled space themselves. Only a scale of exactly 0 matters here, and it
    // collapses the rect to size 0.
    rt->SetInsetAndSizeFromParentEdge(
        axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos,
        size * (scale != 0 ? 1.0f : 0.0f));
}

// ---- Horizontal / vertical ----

void HorizontalOrVerticalLayoutGroup::ReadFields(const nlohmann::json& f) {
    FieldReader r(f, "HorizontalOrVerticalLayoutGroup", FieldReader::Style::Layout);
    LayoutGroup::ReadFields(f);
    r("spacing", spacing_);
    r("childForceExpandWidth", childForceExpandWidth);
    r("childForceExpandHeight", childForceExpandHeight);
    r("childControlWidth", childControlWidth);
    r("childControlHeight", childControlHeight);
    r("childScaleWidth", childScaleWidth);
    r("childScaleHeight", childScaleHeight);
    r("reverseArrangement", reverseArrangement);
}

void HorizontalOrVerticalLayoutGroup::SetSpacing(float s) {
    spacing_ = s;
    SetDirty();
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}

// Gives the three sizes the group works with for one child. When the group does not control the
// size, the child's current size serves as both minimum and preferred. Force expand raises the
// flexible size to at least 1, so even an uncontrolled child receives a share of spare space as a
// wider cell around it.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis,
                                                    bool controlSize, bool forceExpand, float& min,
                                                    float& preferred, float& flexible) const {
    if (!controlSize) {
        min = child->sizeDelta()[axis];
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

// Adds up the children along the group's direction and takes the largest across it. The totals
// include padding.
void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = axis == 0 ? padding_.horizontal() : padding_.vertical();
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when the axis runs across the group: the horizontal axis of a vertical group, or the
    // vertical axis of a horizontal one.
    bool alongOtherAxis = isVertical ^ (axis == 1);
    for (RectTransform* child : rectChildren_) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (useScale) {
            float s = child->localScale()[axis];
            min *= s;
            preferred *= s;
            flexible *= s;
        }
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // The loop adds a gap after each child, one more than there are between them. Three children
    // of 10 with spacing 5 come to 45, and this brings them back to 40.
    if (!alongOtherAxis && !rectChildren_.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

// Places the children from the totals stored by CalcAlongAxis, which must have run for this axis.
// Across the group each child is sized and aligned by itself; along it the children share the
// space in sequence.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = rectTransform()->rect().size()[axis];
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignmentOnAxis = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical ^ (axis == 1);
    int count = static_cast<int>(rectChildren_.size());
    // Reverses the order of placement and leaves rectChildren_ itself untouched.
    auto childAt = [&](int i) { return rectChildren_[reverseArrangement ? count - 1 - i : i]; };
    if (alongOtherAxis) {
        float innerSize = size - (axis == 0 ? padding_.horizontal() : padding_.vertical());
        for (int i = 0; i < count; ++i) {
            RectTransform* child = childAt(i);
            float min, preferred, flexible;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            float scale = useScale ? child->localScale()[axis] : 1.0f;
            // A flexible child fills the inner size, others stop at their preferred size. With an
            // inner size of 80, a minimum of 10 and a preferred size of 50, the result is 50
            // without flexibility and 80 with it.
            float required = Mathf::Clamp(innerSize, min, flexible > 0 ? size : preferred);
            float start = GetStartOffset(axis, required * scale);
            if (controlSize) {
                SetChildAlongAxisWithScale(child, axis, start, required, scale);
            } else {
                // The child keeps its size and is aligned inside the space reserved for it: a
                // child of 30 in a space of 80, centred, moves by 25.
                float offsetInCell = (required - child->sizeDelta()[axis]) * alignmentOnAxis;
                SetChildAlongAxisWithScale(child, axis, start + offsetInCell, -1.0f, scale);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding_.left : padding_.top;
    float itemFlexibleMultiplier = 0;
    // Spare space has two uses: if no child is flexible the whole block is aligned, otherwise it
    // is shared out by flexible size. With size 200, a preferred total of 140 and a flexible total
    // of 3, each unit is worth 20, so a child with flexible 2 grows by 40.
    float surplus = size - totalPreferred_[axis];
    if (surplus > 0) {
        // GetStartOffset adds the padding itself, so it is removed from the stored total here.
        if (totalFlexible_[axis] == 0)
            pos = GetStartOffset(axis, totalPreferred_[axis] - (axis == 0 ? padding_.horizontal()
                                                                          : padding_.vertical()));
        else if (totalFlexible_[axis] > 0)
            itemFlexibleMultiplier = surplus / totalFlexible_[axis];
    }
    // Says how far the children grow from minimum to preferred when there is not room for both. A
    // minimum total of 100, a preferred total of 200 and a size of 150 give 0.5. If the totals are
    // equal the division is skipped.
    float minMaxLerp = 0;
    if (totalMin_[axis] != totalPreferred_[axis])
        minMaxLerp =
            Mathf::Clamp01((size - totalMin_[axis]) / (totalPreferred_[axis] - totalMin_[axis]));
    for (int i = 0; i < count; ++i) {
        RectTransform* child = childAt(i);
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        float scale = useScale ? child->localScale()[axis] : 1.0f;
        float childSize =
            Mathf::LerpUnclamped(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxisWithScale(child, axis, pos, childSize, scale);
        } else {
            float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignmentOnAxis;
            SetChildAlongAxisWithScale(child, axis, pos + offsetInCell, -1.0f, scale);
        }
        // The next child starts after the scaled size, although the rect itself was given the
        // unscaled one.
        pos += childSize * scale + spacing_;
    }
}

// ---- Grid ----

void GridLayoutGroup::ReadFields(const nlohmann::json& f) {
    FieldReader r(f, "GridLayoutGroup", FieldReader::Style::Layout);
    LayoutGroup::ReadFields(f);
    r.Enum("startCorner", startCorner, {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"});
    r.Enum("startAxis", startAxis, {"Horizontal", "Vertical"});
    r("cellSize", cellSize);
    r("spacing", spacing);
    r.Enum("constraint", constraint, {"Flexible", "FixedColumnCount", "FixedRowCount"});
    // Kept at 1 or more because the column and row counts are found by dividing by it.
    constraintCount_ = std::max(1, r.Get("constraintCount", constraintCount_));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(rectChildren_.size());
    int minColumns, preferredColumns;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint == Constraint::FixedRowCount) {
        // Rounds up to whole columns: 7 cells in 2 rows need 4. The small subtraction keeps a
        // quotient that is a hair above a whole number from gaining an extra column.
        minColumns = preferredColumns =
            Mathf::CeilToInt(count / static_cast<float>(constraintCount_) - 0.001f);
    } else {
        // The width is still open at this point, so a flexible grid asks for at least one column
        // and prefers a roughly square shape: 10 cells give a preferred count of 4 columns.
        minColumns = 1;
        preferredColumns = Mathf::CeilToInt(std::sqrt(static_cast<float>(count)));
    }
    // There is one gap fewer than there are columns, hence the spacing taken off again. The
    // flexible size of -1 means "no opinion" to GetLayoutProperty.
    SetLayoutInputForAxis(
        padding_.horizontal() + (cellSize.x + spacing.x) * minColumns - spacing.x,
        padding_.horizontal() + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(rectChildren_.size());
    int minRows;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = Mathf::CeilToInt(count / static_cast<float>(constraintCount_) - 0.001f);
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        // Uses the width set by the horizontal pass that ran before. One spacing is added because
        // the last column has no gap after it: a width of 320 with cells of 100 and spacing 10
        // gives 330 / 110 = 3 columns.
        float width = rectTransform()->rect().width;
        int cellCountX =
            std::max(1, Mathf::FloorToInt((width - padding_.horizontal() + spacing.x + 0.001f) /
                                          (cellSize.x + spacing.x)));
        minRows = Mathf::CeilToInt(count / static_cast<float>(cellCountX));
    }
    float minSpace = padding_.vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

// Unlike the other groups, this places both coordinates in the vertical pass, as the number of
// columns and rows depends on the final width and height.
void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    int count = static_cast<int>(rectChildren_.size());
    if (axis == 0) {
        // Sizes first; positions come with the vertical pass, when both sizes are known.
        for (RectTransform* child : rectChildren_) {
            // Both anchors go to the parent's upper-left corner, so the size delta is the cell's
            // real size.
            child->SetAnchors({0, 1}, {0, 1});
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    // With no children the clamps below would get an upper bound of 0, under their lower bound of
    // 1.
    if (count == 0) return;
    Vector2 size = rectTransform()->rect().size();
    int cellCountX = 1, cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = constraintCount_;
        // Whole rows plus one for a remainder: 7 cells in 3 columns make 2 + 1 = 3 rows.
        if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = constraintCount_;
        if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        // Cells that take up no room fit without limit, and testing for that first avoids dividing
        // by zero or by a negative step. The count is cut to the number of children further down.
        cellCountX =
            cellSize.x + spacing.x <= 0
                ? INT_MAX
                : std::max(1,
                           Mathf::FloorToInt((size.x - padding_.horizontal() + spacing.x + 0.001f) /
                                             (cellSize.x + spacing.x)));
        cellCountY =
            cellSize.y + spacing.y <= 0
                ? INT_MAX
                : std::max(1,
                           Mathf::FloorToInt((size.y - padding_.vertical() + spacing.y + 0.001f) /
                                             (cellSize.y + spacing.y)));
    }
    // Splits the corner into its two sides: the remainder is 1 for a right-hand corner, the
    // quotient is 1 for a lower one.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    // cellsPerMainAxis is where a line wraps, while actualX and actualY are the columns and rows
    // really occupied. The latter set the block's size for alignment, so a grid with room for 5
    // columns but just 3 children is aligned as 3 columns wide.
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        actualX = std::clamp(cellCountX, 1, count);
        actualY = std::clamp(cellCountY, 1,
                             Mathf::CeilToInt(count / static_cast<float>(cellsPerMainAxis)));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, count);
        actualX = std::clamp(cellCountX, 1,
                             Mathf::CeilToInt(count / static_cast<float>(cellsPerMainAxis)));
    }
    // Size of the occupied block without padding, which GetStartOffset adds: 3 columns of 100 with
    // gaps of 10 take 320.
    Vector2 required(actualX * cellSize.x + (actualX - 1) * spacing.x,
                     actualY * cellSize.y + (actualY - 1) * spacing.y);
    Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < count; ++i) {
        int px, py;
        if (startAxis == Axis::Horizontal) {
            // With 3 cells per row, child 4 lands in column 1 of row 1, both counted from 0. The
            // vertical start axis swaps the two roles and fills columns first.
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        } else {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        // Mirrors the position for a right-hand or lower start corner: of 3 columns, column 0
        // becomes column 2. Mirroring within the occupied cells keeps the block where start has
        // put it.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        SetChildAlongAxis(rectChildren_[i], 0, start.x + (cellSize.x + spacing.x) * px, cellSize.x);
        SetChildAlongAxis(rectChildren_[i], 1, start.y + (cellSize.y + spacing.y) * py, cellSize.y);
    }
}

// ---- ContentSizeFitter ----

void ContentSizeFitter::ReadFields(const nlohmann::json& f) {
    FieldReader r(f, "ContentSizeFitter", FieldReader::Style::Layout);
    r.Enum("horizontalFit", horizontalFit, {"Unconstrained", "MinSize", "PreferredSize"});
    r.Enum("verticalFit", verticalFit, {"Unconstrained", "MinSize", "PreferredSize"});
}
void ContentSizeFitter::OnEnable() { SetDirty(); }
void ContentSizeFitter::OnDisable() { SetDirty(); }
void ContentSizeFitter::SetDirty() {
    if (gameObject()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// Sets the rect to the size its own layout elements ask for. Those values are current because
// PerformCalculation has run for this axis before the controllers are called. An unconstrained
// axis keeps the size it has.
void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    RectTransform* rt = rectTransform();
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                          : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

}  // namespace engine
