/*
 * Turns anchors, pivot, size delta and anchored position into a size and a local position within
 * the parent's rect. Most setters store their values and go through Changed, which recalculates
 * the rect, passes the effect down to child rects and marks the layout for rebuild. Moves made
 * directly on the transform arrive in OnTransformChanged, which works the anchored position back
 * out. The applying_ flag separates the two directions: it is raised around the class's own
 * transform writes so they are not read back as outside moves. The rest sorts an object's
 * components by UI role and converts between screen and rect coordinates.
 */
#include "engine/ui/RectTransform.h"

#include <typeinfo>

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine {

// Rects that do not overlap give an empty rect, not a negative size. With spans 0 to 10 and 20 to
// 30, x0 is 20 and x1 is 10, so x1 is raised to 20 and the width is 0.
Rect Rect::Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    if (x1 < x0) x1 = x0;
    if (y1 < y0) y1 = y0;
    return {x0, y0, x1 - x0, y1 - y0};
}

RectTransform::RectTransform() = default;
RectTransform::~RectTransform() = default;

// An exact type match: nothing derives from RectTransform.
RectTransform* RectTransform::Of(Transform* t) {
    // The null test has to come first, because typeid on a dereferenced null pointer throws.
    // Callers get nullptr both for no transform and for a plain one.
    return t && typeid(*t) == typeid(RectTransform) ? static_cast<RectTransform*>(t) : nullptr;
}
const RectTransform* RectTransform::Of(const Transform* t) {
    return t && typeid(*t) == typeid(RectTransform) ? static_cast<const RectTransform*>(t)
                                                    : nullptr;
}

// Returns the object's components sorted by role, rebuilt when the component list differs from the
// snapshot in length, identity or order. The reference points into the cache, so a later call may
// refill it. Enabled state is not part of the snapshot, which is why the queries below test it
// each time.
const UIComponents& RectTransform::ui() const {
    GameObject* go = gameObject();
    if (!go) return ui_;
    const auto& comps = go->components();
    bool same = uiValid_ && comps.size() == ui_.snapshot.size();
    for (size_t i = 0; same && i < comps.size(); ++i) same = comps[i].get() == ui_.snapshot[i];
    if (same) return ui_;
    ui_ = UIComponents{};
    for (const auto& c : comps) {
        Component* p = c.get();
        ui_.snapshot.push_back(p);
        // The casts are independent, so one component can land in several lists: a LayoutGroup is
        // both an element and a controller. The component pointer is kept beside the interface
        // because only it can tell whether the component is live.
        if (auto* e = dynamic_cast<ILayoutElement*>(p)) ui_.elements.push_back({p, e});
        if (auto* lc = dynamic_cast<ILayoutController*>(p))
            ui_.controllers.push_back({p, lc, dynamic_cast<ILayoutSelfController*>(p) != nullptr,
                                       dynamic_cast<ILayoutGroup*>(p) != nullptr});
        if (auto* g = dynamic_cast<Graphic*>(p)) ui_.graphics.push_back(g);
        if (auto* g = dynamic_cast<CanvasGroup*>(p)) ui_.groups.push_back(g);
        if (dynamic_cast<RectMask2D*>(p)) ui_.masks.push_back(p);
        // A Mask goes into both lists: masks answers whether anything clips, stencilMasks keeps
        // the typed pointer.
        if (auto* m = dynamic_cast<Mask*>(p)) {
            ui_.masks.push_back(p);
            ui_.stencilMasks.push_back(m);
        }
        if (auto* cv = dynamic_cast<Canvas*>(p)) ui_.canvases.push_back(cv);
        if (auto* le = dynamic_cast<LayoutElement*>(p)) ui_.layoutElements.push_back(le);
    }
    uiValid_ = true;
    return ui_;
}

namespace {
bool Live(const Component* c) { return !c->destroyed() && c->isActiveAndEnabled(); }
}  // namespace

bool UIComponents::HasGroup() const {
    for (auto& c : controllers)
        if (c.group && Live(c.component)) return true;
    return false;
}
// Counts size fitters as well as groups, so an object with just a ContentSizeFitter passes here
// but fails HasGroup.
bool UIComponents::HasController() const {
    for (auto& c : controllers)
        if (Live(c.component)) return true;
    return false;
}
bool UIComponents::IgnoresLayout() const {
    for (auto* le : layoutElements)
        if (Live(le) && le->ignoreLayout()) return true;
    return false;
}
// Tests the component's own switch instead of Live, so whether the object is active plays no part.
bool UIComponents::Clips() const {
    for (auto* m : masks)
        if (!m->destroyed() && m->enabled()) return true;
    return false;
}

RectTransform::RectTransform(const RectTransform& o)
    : Transform(),
      anchorMin_(o.anchorMin_),
      anchorMax_(o.anchorMax_),
      anchoredPosition_(o.anchoredPosition_),
      sizeDelta_(o.sizeDelta_),
      pivot_(o.pivot_),
      size_(o.size_) {
    // The flag stops OnTransformChanged from deriving a new anchored position from these writes;
    // the copied one must stand. The component cache is not copied, since it belongs to the other
    // object.
    applying_ = true;
    SetLocalPosition(o.localPosition());
    SetLocalRotation(o.localRotation());
    SetLocalScale(o.localScale());
    applying_ = false;
}

void RectTransform::ReadFields(const nlohmann::json& f) {
    FieldReader r(f, "RectTransform", FieldReader::Style::Layout);
    // The base class may write the local position, which must not overwrite anchor values that are
    // about to be read.
    applying_ = true;
    Transform::ReadFields(f);
    applying_ = false;
    r("anchorMin", anchorMin_);
    r("anchorMax", anchorMax_);
    r("pivot", pivot_);
    r("sizeDelta", sizeDelta_);
    r("anchoredPosition", anchoredPosition_);
    // Offsets are converted using the current anchors, pivot and size delta, so those have to be
    // read first.
    if (f.contains("offsetMin")) SetOffsetMin(r.Get("offsetMin", offsetMin()));
    if (f.contains("offsetMax")) SetOffsetMax(r.Get("offsetMax", offsetMax()));
    // An explicit size replaces the size delta: with a 400 wide parent, anchors 0 to 1 and size
    // 300, the delta becomes -100.
    if (f.contains("size"))
        sizeDelta_ = r.Get("size", sizeDelta_) - ParentSize() * (anchorMax_ - anchorMin_);
    // Comes last so that stretch overrides the anchors, sizes and offsets read above.
    if (r.Get("stretch", false)) {
        anchorMin_ = {0, 0};
        anchorMax_ = {1, 1};
        sizeDelta_ = {0, 0};
        anchoredPosition_ = {0, 0};
    }
    Changed(true);
}

// Without a rect as parent the size is zero, so the anchors add nothing and the rect's size is its
// size delta alone.
Vector2 RectTransform::ParentSize() const {
    if (auto* p = RectTransform::Of(parent())) return p->size_;
    return {0, 0};
}

Vector2 RectTransform::AnchorReference() const {
    // The point in the parent's local space that anchoredPosition is measured from.
    auto* p = RectTransform::Of(parent());
    if (!p) return {0, 0};
    Rect pr = p->rect();
    // With split anchors the pivot picks the point between them: 0.2 and 0.8 with pivot 0.5 give
    // 0.5. In a parent 200 wide with a centred pivot, whose rect starts at -100, that is x = 0.
    Vector2 a = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return pr.min() + pr.size() * a;
}

// The pivot is the origin of local space: width 200 with pivot 0.25 spans -50 to 150.
Rect RectTransform::rect() const {
    return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

// Reads the parent's stored size, so parents must be recalculated before their children. A parent
// 400 wide, anchors 0.25 to 0.75 and a delta of 20 give 400 * 0.5 + 20 = 220.
void RectTransform::Recalculate() {
    Vector2 newSize = ParentSize() * (anchorMax_ - anchorMin_) + sizeDelta_;
    bool sizeChanged = newSize != size_;
    size_ = newSize;
    Vector2 ref = AnchorReference();
    Vector3 lp = localPosition();
    Vector3 want(ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, lp.z);
    // Writes only a real change, and keeps z, which anchoring does not control.
    if (want != lp) {
        applying_ = true;
        SetLocalPosition(want);
        applying_ = false;
    }
    // Children depend on this rect's size and pivot, not on where it sits, so the descent stops at
    // a rect whose size stays the same.
    if (sizeChanged) {
        for (Transform* c : children())
            if (auto* rc = RectTransform::Of(c)) rc->Recalculate();
        if (gameObject()) LayoutRebuilder::OnRectResized(this);
    }
}

void RectTransform::Changed(bool sizeOrPivot) {
    Vector2 oldSize = size_;
    Recalculate();
    // When the size did change, Recalculate has already visited the children, so this avoids a
    // second pass.
    if (sizeOrPivot && oldSize == size_) {
        // The pivot moves the rect under the children even when the size stays.
        for (Transform* c : children())
            if (auto* rc = RectTransform::Of(c)) rc->Recalculate();
    }
    if (gameObject()) LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::OnTransformChanged() {
    if (applying_ || !gameObject()) return;
    // Moved directly (position, reparenting with world position kept): follow the new spot.
    Vector3 lp = localPosition();
    // The reverse of Recalculate: a local x of 30 with the anchor point at 100 gives an anchored x
    // of -70.
    anchoredPosition_ = Vector2(lp.x, lp.y) - AnchorReference();
    // A new parent may have another size, so the same anchors can now give a different size.
    Vector2 newSize = ParentSize() * (anchorMax_ - anchorMin_) + sizeDelta_;
    if (newSize != size_) {
        size_ = newSize;
        for (Transform* c : children())
            if (auto* rc = RectTransform::Of(c)) rc->Recalculate();
    }
    LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::SetParent(Transform* parent, bool worldPositionStays) {
    if (worldPositionStays) {
        Transform::SetParent(parent, true);
        return;
    }
    // Keeps the anchored layout; the position follows from the new parent's rect.
    auto* oldParent = RectTransform::Of(this->parent());
    // Without the flag, the reparenting could replace the anchored position that this branch is
    // meant to keep. The old parent was fetched beforehand, as parent() changes here.
    applying_ = true;
    Transform::SetParent(parent, false);
    applying_ = false;
    Recalculate();
    // The old parent has lost a child and needs its own rebuild; marking this rect alone would not
    // name it.
    if (oldParent) LayoutRebuilder::MarkLayoutForRebuild(oldParent);
    LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::SetAnchorMin(Vector2 v) {
    anchorMin_ = v;
    Changed(true);
}
void RectTransform::SetAnchorMax(Vector2 v) {
    anchorMax_ = v;
    Changed(true);
}
// Sets both anchors before recalculating, so no layout is worked out from one new and one old
// anchor.
void RectTransform::SetAnchors(Vector2 mn, Vector2 mx) {
    anchorMin_ = mn;
    anchorMax_ = mx;
    Changed(true);
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    anchoredPosition_ = v;
    Changed(false);
}
void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    anchoredPosition_ = {v.x, v.y};
    Vector3 lp = localPosition();
    // Depth is written straight to the transform because Recalculate carries the current z over.
    if (lp.z != v.z) {
        applying_ = true;
        SetLocalPosition({lp.x, lp.y, v.z});
        applying_ = false;
    }
    Changed(false);
}
void RectTransform::SetSizeDelta(Vector2 v) {
    sizeDelta_ = v;
    Changed(true);
}
void RectTransform::SetPivot(Vector2 v) {
    // The pivot stays where anchoredPosition puts it; the rect moves around it.
    pivot_ = v;
    Changed(true);
}
// Moves the lower left corner and leaves the upper right in place. With size 100 and pivot 0.5,
// moving it by 10 makes the size 90 and shifts the pivot by 5, so the right edge stays at 5 + 45 =
// 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += offset * (Vector2(1, 1) - pivot_);
    Changed(true);
}
// The mirror case: the size grows by the offset and the pivot moves by its own share, which holds
// the lower left corner still.
void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += offset * pivot_;
    Changed(true);
}
void RectTransform::Stretch() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    anchoredPosition_ = {0, 0};
    Changed(true);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Vector2 sd = sizeDelta_;
    sd[i] = size - ParentSize()[i] * (anchorMax_[i] - anchorMin_[i]);
    sizeDelta_ = sd;
    Changed(true);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float anchorValue = end ? 1.0f : 0.0f;
    // Both anchors meet on the chosen edge, so the size delta on this axis is the size itself. The
    // other axis is left alone.
    anchorMin_[axis] = anchorValue;
    anchorMax_[axis] = anchorValue;
    sizeDelta_[axis] = size;
    // The inset points inwards, hence the minus at the far edges. On the right, inset 10, size 100
    // and pivot 0.5 give -60, which puts the right edge at -10; on the left the same values give
    // 60.
    anchoredPosition_[axis] =
        end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    Changed(true);
}

// Corners run lower left, upper left, upper right, lower right; callers that index the array rely
// on this order.
std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3(r.x, r.y, 0), Vector3(r.x, r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
            Vector3(r.xMax(), r.y, 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto c = GetLocalCorners();
    Matrix4x4 m = localToWorldMatrix();
    // The w of 1 makes the matrix apply its translation as well as rotation and scale.
    for (auto& v : c) v = Vector3(m * Vector4(v, 1.0f));
    return c;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rt,
                                                              Vector2 screen, Vector2* local) {
    if (!rt) return false;
    Canvas* canvas = rt->gameObject() ? Canvas::RootCanvasOf(rt->gameObject()) : nullptr;
    // Outside a world space canvas, screen coordinates serve directly as world coordinates, with z
    // at 0.
    Vector3 world(screen, 0.0f);
    if (canvas && canvas->renderMode() == Canvas::RenderMode::WorldSpace) {
        auto& proj = Canvas::projection();
        if (!proj.screenPointToRay) return false;
        Ray ray = proj.screenPointToRay(screen);
        Vector3 n = rt->forward();
        float denom = Vec3::Dot(n, ray.direction);
        // A ray almost parallel to the rect's plane has no usable hit, and the division below
        // would blow up.
        if (std::abs(denom) < 1e-6f) return false;
        float t = Vec3::Dot(rt->position() - ray.origin, n) / denom;
        // A negative distance means the plane lies behind the ray's origin.
        if (t < 0) return false;
        world = ray.GetPoint(t);
    }
    Vector3 p = rt->InverseTransformPoint(world);
    // The output may be null when a caller needs just the yes or no. On failure it is left
    // unwritten, so check the result before reading it.
    if (local) *local = {p.x, p.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rt, Vector2 screen) {
    Vector2 local;
    // A null rect also fails here, which is what allows rt to be used on the next line.
    if (!ScreenPointToLocalPointInRectangle(rt, screen, &local)) return false;
    return rt->rect().Contains(local);
}

// Takes any transform under the canvas, or null. Unless the root canvas is in world space and a
// projection callback is set, the world x and y are returned as the screen point.
Vector2 RectTransformUtility::WorldToScreenPoint(const Transform* under, Vector3 world) {
    Canvas* canvas =
        under && under->gameObject() ? Canvas::RootCanvasOf(under->gameObject()) : nullptr;
    if (canvas && canvas->renderMode() == Canvas::RenderMode::WorldSpace) {
        auto& proj = Canvas::projection();
        if (proj.worldToScreenPoint) {
            Vector3 s = proj.worldToScreenPoint(world);
            return {s.x, s.y};
        }
    }
    return {world.x, world.y};
}

}  // namespace engine
