/*
 * Places canvases over the screen, scales them, combines group settings and finds the graphics
 * under a pointer. Enabled canvases register in one shared list, from which the root and
 * separately sorted canvases are picked. A scaler turns the screen size into a scale factor and
 * hands it to its canvas, which then resizes its rect. Group queries walk from an object up
 * through its parents, whereas a raycast walks down from the canvas, carrying matrix and blocking
 * state along. World-space raycasts also need the shared projection to be installed first.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"

namespace engine {

// An object with a plain transform is switched to a RectTransform here, so this const getter can
// change the object. It returns null while the component has no object.
RectTransform* UIBehaviour::rectTransform() const {
    if (!gameObject()) return nullptr;
    if (auto* rt = RectTransform::Of(gameObject()->transform())) return rt;
    auto* rt = gameObject()->UseTransform<RectTransform>();
    rt->AdoptPose();
    return rt;
}

// Searches below the owner first, then below each ancestor, so the nearest match wins. An ancestor
// may also be the first path segment itself: from a Button inside Panel, "Panel/Title" is resolved
// at Panel by finding "Title" under it. If the rest is not found there, the climb goes on.
GameObject* ResolveObjectPath(const GameObject* owner, const std::string& path) {
    if (!owner || path.empty()) return nullptr;
    if (path == ".") return const_cast<GameObject*>(owner);
    std::string first = path.substr(0, path.find('/'));
    std::string rest =
        path.find('/') == std::string::npos ? std::string() : path.substr(path.find('/') + 1);
    for (const Transform* t = owner->transform(); t; t = t->parent()) {
        if (Transform* f = t->Find(path)) return f->gameObject();
        if (t->gameObject()->name == first) {
            if (rest.empty()) return t->gameObject();
            if (Transform* f = t->Find(rest)) return f->gameObject();
        }
    }
    return nullptr;
}

// ---- Canvas ----

namespace {
// Kept in enable order. The entries are raw pointers, so OnDisable has to run before a canvas is
// freed. The function-local static exists from its first use, whatever the order of static
// initialization.
std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> v;
    return v;
}
}  // namespace

// Copies the settings only; the copy enters the enabled list through its own OnEnable. A new field
// must be added here too, or copies would start with its default.
Canvas::Canvas(const Canvas& o)
    : UIBehaviour(o),
      overrideSorting(o.overrideSorting),
      referencePixelsPerUnit(o.referencePixelsPerUnit),
      pixelPerfect(o.pixelPerfect),
      renderMode_(o.renderMode_),
      sortingOrder_(o.sortingOrder_),
      scaleFactor_(o.scaleFactor_) {}

Canvas::Projection& Canvas::projection() {
    static Projection p;
    return p;
}

// Fills the fields without placing the rect; OnEnable does that from the finished values.
void Canvas::ReadFields(const nlohmann::json& f) {
    FieldReader r(f, "Canvas", FieldReader::Style::Layout);
    r.Enum("renderMode", renderMode_, {"ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"});
    r("sortingOrder", sortingOrder_);
    r("overrideSorting", overrideSorting);
    r("scaleFactor", scaleFactor_);
    r("referencePixelsPerUnit", referencePixelsPerUnit);
    r("pixelPerfect", pixelPerfect);
}

void Canvas::OnEnable() {
    EnabledCanvases().push_back(this);
    UpdateScreenRect();
}

void Canvas::OnDisable() {
    auto& v = EnabledCanvases();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void Canvas::SetRenderMode(RenderMode m) {
    renderMode_ = m;
    UpdateScreenRect();
}

void Canvas::SetScaleFactor(float s) {
    // UpdateScreenRect divides by this factor, so zero, negative and NaN values become 1.
    scaleFactor_ = s > 0 ? s : 1.0f;
    UpdateScreenRect();
}

namespace {
// Enabled canvases on an object.
template <class F>
void CanvasesOn(const Transform* t, F&& f) {
    // A RectTransform already lists its UI components, which spares a component search, but that
    // list is checked for destroyed entries.
    if (auto* rt = RectTransform::Of(t)) {
        for (Canvas* c : rt->ui().canvases)
            if (!c->destroyed() && c->enabled()) f(c);
        return;
    }
    for (auto* c : t->gameObject()->GetComponents<Canvas>())
        if (c->enabled()) f(c);
}
}  // namespace

// The search starts at the parent, so the canvas itself does not count. Disabled canvases are
// passed over: disabling the only canvas above a nested one makes the nested one a root.
bool Canvas::isRootCanvas() const {
    bool nested = false;
    for (Transform* t = transform()->parent(); t && !nested; t = t->parent())
        CanvasesOn(t, [&](Canvas*) { nested = true; });
    return !nested;
}

Canvas* Canvas::rootCanvas() const { return RootCanvasOf(gameObject()); }

// Each match going up overwrites the last, so the outermost enabled canvas wins, possibly one on
// go itself. Null comes back when go is null or no canvas is enabled on the way.
Canvas* Canvas::RootCanvasOf(const GameObject* go) {
    Canvas* found = nullptr;
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        CanvasesOn(t, [&](Canvas* c) { found = c; });
    return found;
}

// Makes one world unit equal one pixel of the screen. On a 1280x720 screen with scale factor 2 the
// rect is 640x360, centred at (640, 360) and scaled by 2, so it covers the full 1280x720.
// World-space and nested canvases keep their own placement.
void Canvas::UpdateScreenRect() {
    if (!gameObject() || renderMode_ == RenderMode::WorldSpace || !isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    float s = scaleFactor_;
    Vector2 size(Screen::width / s, Screen::height / s);
    Vector2 center(Screen::width * 0.5f, Screen::height * 0.5f);
    // Both anchors sit at one point so that sizeDelta is the whole size. Each setter runs only on
    // a difference, which leaves an already placed rect untouched.
    if (rt->anchorMin() != Vector2(0, 0) || rt->anchorMax() != Vector2(0, 0))
        rt->SetAnchors({0, 0}, {0, 0});
    if (rt->pivot() != Vector2(0.5f, 0.5f)) rt->SetPivot({0.5f, 0.5f});
    if (rt->sizeDelta() != size) rt->SetSizeDelta(size);
    if (Transform* p = rt->parent()) {
        // Under another object: placed over the screen in world space.
        Vector3 want(center, 0.0f);
        if (rt->position() != want) rt->SetPosition(want);
        if (rt->rotation() != Quat::identity) rt->SetRotation(Quat::identity);
        // Divides out the parent's scale so the world scale ends up as s: with s 2 under a parent
        // scaled by 4, the local scale is 0.5. An axis with parent scale 0 takes s itself to avoid
        // the division.
        Vector3 ps = p->lossyScale();
        Vector3 ls(ps.x != 0 ? s / ps.x : s, ps.y != 0 ? s / ps.y : s, ps.z != 0 ? s / ps.z : s);
        if (rt->localScale() != ls) rt->SetLocalScale(ls);
        return;
    }
    if (rt->anchoredPosition() != center) rt->SetAnchoredPosition(center);
    if (rt->localScale() != Vector3(s, s, s)) rt->SetLocalScale({s, s, s});
    if (rt->localRotation() != Quat::identity) rt->SetLocalRotation(Quat::identity);
}

// A nested canvas without overrideSorting is left out because it belongs to its root's drawing.
// The result is in enable order, not yet sorted by sortingOrder.
std::vector<Canvas*> Canvas::SortingCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : EnabledCanvases())
        if (c->isActiveAndEnabled() && (c->overrideSorting || c->isRootCanvas())) out.push_back(c);
    return out;
}

Canvas::RenderMode Canvas::effectiveRenderMode() const {
    Canvas* root = rootCanvas();
    // With no enabled canvas here or above, as when this one is disabled and stands alone, its own
    // mode is used.
    return root ? root->renderMode_ : renderMode_;
}

// Does not ask whether the canvas is a root, so a root with overrideSorting also gives true; the
// raycast walk therefore checks its root flag first.
bool SortsSeparately(const Transform* t) {
    bool separate = false;
    CanvasesOn(t, [&](Canvas* c) {
        if (c->overrideSorting) separate = true;
    });
    return separate;
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : EnabledCanvases())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    return out;
}

// ---- CanvasScaler ----

void CanvasScaler::ReadFields(const nlohmann::json& f) {
    FieldReader r(f, "CanvasScaler", FieldReader::Style::Layout);
    r.Enum("uiScaleMode", uiScaleMode,
           {"ConstantPixelSize", "ScaleWithScreenSize", "ConstantPhysicalSize"});
    r("scaleFactor", scaleFactor);
    r("referenceResolution", referenceResolution);
    r.Enum("screenMatchMode", screenMatchMode, {"MatchWidthOrHeight", "Expand", "Shrink"});
    r("matchWidthOrHeight", matchWidthOrHeight);
}

float CanvasScaler::ComputeScale(Vector2 screen) const {
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize:
            return scaleFactor;
        case ScaleMode::ConstantPhysicalSize:
            // Takes 96 dpi as scale 1, so 144 dpi gives 1.5; an unknown dpi of 0 gives 1.
            return Screen::dpi > 0 ? Screen::dpi / 96.0f : 1.0f;
        case ScaleMode::ScaleWithScreenSize:
            break;
    }
    // Keeps zero and negative sizes out of the divisions and logarithms below.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1.0f;
    float sx = screen.x / referenceResolution.x, sy = screen.y / referenceResolution.y;
    // For a 1280x720 reference on a 1920x1440 screen, sx is 1.5 and sy is 2. Expand takes 1.5, so
    // the whole reference area fits; Shrink takes 2, so the canvas is never larger than the
    // reference on either axis.
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(sx, sy);
        case ScreenMatchMode::Shrink:
            return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    float m = Mathf::Clamp01(matchWidthOrHeight);
    // Blending logarithms lets doubling and halving cancel out: sx 2 and sy 0.5 at match 0.5
    // average to log 0, a scale of 1, where a plain average would give 1.25.
    float logAvg = Mathf::LerpUnclamped(std::log2(sx), std::log2(sy), m);
    return std::pow(2.0f, logAvg);
}

// Uses the screen size at the time of the call, so a later resize takes effect only with another
// call.
void CanvasScaler::Apply() {
    if (!gameObject()) return;
    auto* canvas = GetComponent<Canvas>();
    if (!canvas || canvas->renderMode() == Canvas::RenderMode::WorldSpace) return;
    float s = ComputeScale({static_cast<float>(Screen::width), static_cast<float>(Screen::height)});
    if (s != canvas->scaleFactor()) canvas->SetScaleFactor(s);
}

// ---- CanvasGroup ----

void CanvasGroup::ReadFields(const nlohmann::json& f) {
    FieldReader r(f, "CanvasGroup", FieldReader::Style::Layout);
    r("alpha", alpha);
    r("interactable", interactable);
    r("blocksRaycasts", blocksRaycasts);
    r("ignoreParentGroups", ignoreParentGroups);
}

namespace {
// Calls f for the enabled groups from go upward. The walk ends at once when f returns false; a
// disabled group is skipped along with its ignoreParentGroups flag.
template <class F>
void WalkGroups(const GameObject* go, F&& f) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        auto visit = [&](CanvasGroup* g) {
            if (g->destroyed() || !g->enabled()) return true;
            if (!f(g)) return false;
            // Only noted here, so other groups on the same object still count before the walk
            // ends.
            if (g->ignoreParentGroups) stop = true;
            return true;
        };
        if (auto* rt = RectTransform::Of(t)) {
            for (CanvasGroup* g : rt->ui().groups)
                if (!visit(g)) return;
        } else {
            for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>())
                if (!visit(g)) return;
        }
        if (stop) return;
    }
}
}  // namespace

// Multiplies the alphas: a group at 0.5 inside one at 0.8 gives 0.4. With no groups the result is
// 1.
float CanvasGroup::GroupAlpha(const GameObject* go) {
    float a = 1.0f;
    WalkGroups(go, [&](CanvasGroup* g) {
        a *= g->alpha;
        return true;
    });
    return a;
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject* go) {
    bool ok = true;
    WalkGroups(go, [&](CanvasGroup* g) {
        if (!g->interactable) ok = false;
        // One refusing group settles the answer, so returning false ends the walk early.
        return ok;
    });
    return ok;
}

bool CanvasGroup::GroupsBlockRaycasts(const GameObject* go) {
    bool ok = true;
    WalkGroups(go, [&](CanvasGroup* g) {
        if (!g->blocksRaycasts) ok = false;
        return ok;
    });
    return ok;
}

// ---- GraphicRaycaster ----

void GraphicRaycaster::ReadFields(const nlohmann::json& f) {
    FieldReader r(f, "GraphicRaycaster", FieldReader::Style::Layout);
    r("ignoreReversedGraphics", ignoreReversedGraphics);
}

namespace {
// State of one raycast over one canvas. Raycast fills it by position, so the order of the fields
// matters. The ray is meaningful only when world is true.
struct RaycastWalk {
    Vector2 point;
    Canvas* canvas;
    bool world;
    Ray ray;
    int depth = 0;
    std::vector<RaycastResult>* out;

    // The screen point in a rect's local plane.
    bool Local(const Matrix4x4& m, Vector2& local) const {
        Matrix4x4 inv = glm::inverse(m);
        if (!world) {
            Vector4 p = inv * Vector4(point, 0, 1);
            local = {p.x, p.y};
            return true;
        }
        // The origin is transformed with w 1 and the direction with w 0, so translation moves only
        // the origin. The hit is where local z reaches 0: origin z -10 and direction z 2 give t 5.
        // A ray parallel to the plane or pointing away from it misses.
        Vector3 o = Vector3(inv * Vector4(ray.origin, 1));
        Vector3 d = Vector3(inv * Vector4(ray.direction, 0));
        if (std::abs(d.z) < 1e-9f) return false;
        float t = -o.z / d.z;
        if (t < 0) return false;
        Vector3 hit = o + d * t;
        local = {hit.x, hit.y};
        return true;
    }

    // Visits a parent before its children. The root takes its full world matrix and ignores
    // parentMatrix; below it, matrices are multiplied on the way down. blocks is passed by value,
    // so a group affects its own subtree but not its siblings.
    void Visit(Transform* t, const Matrix4x4& parentMatrix, bool blocks, bool root) {
        GameObject* go = t->gameObject();
        if (!go->activeInHierarchy()) return;
        // A nested canvas that sorts on its own is hit-tested by its own raycaster.
        if (!root && SortsSeparately(t)) return;
        Matrix4x4 m =
            root ? t->localToWorldMatrix()
                 : parentMatrix * TRS(t->localPosition(), t->localRotation(), t->localScale());
        auto* rt = RectTransform::Of(t);
        if (!rt) {
            for (Transform* child : t->children()) Visit(child, m, blocks, false);
            return;
        }
        const UIComponents& ui = rt->ui();
        for (CanvasGroup* g : ui.groups) {
            if (g->destroyed() || !g->enabled()) continue;
            // A group that ignores its parents replaces the inherited value, so it can turn
            // blocking back on under a parent that turned it off; otherwise both must agree.
            blocks = g->ignoreParentGroups ? g->blocksRaycasts : blocks && g->blocksRaycasts;
        }
        bool inside = false, known = false;
        // Computed at most once per object and only on demand, since it needs a matrix inverse.
        auto contains = [&]() {
            if (!known) {
                Vector2 local;
                inside = Local(m, local) && rt->rect().Contains(local);
                known = true;
            }
            return inside;
        };
        // Masks clip their subtree: outside them nothing below can be hit.
        if (ui.Clips() && !contains()) return;
        for (Graphic* g : ui.graphics) {
            if (g->destroyed() || !g->enabled() || !g->raycastTarget || !blocks) continue;
            // Counted before the hit test, so a missed graphic leaves a gap in the numbers, but
            // they still rise in visiting order, with children above their parent.
            ++depth;
            if (contains() && g->Raycast(point)) out->push_back({go, g, canvas, depth, point});
        }
        for (Transform* child : t->children()) Visit(child, m, blocks, false);
    }
};
}  // namespace

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
    auto* canvas = GetComponent<Canvas>();
    if (!canvas || !IsActive()) return;
    // A separate list, so the reversal below turns only this canvas's hits topmost first and
    // leaves earlier entries in results alone.
    std::vector<RaycastResult> hits;
    bool world = canvas->effectiveRenderMode() == Canvas::RenderMode::WorldSpace;
    auto& proj = Canvas::projection();
    // Without an installed projection there is no ray to cast, so a world-space canvas reports no
    // hits.
    if (world && !proj.screenPointToRay) return;
    RaycastWalk walk{screenPoint, canvas, world, world ? proj.screenPointToRay(screenPoint) : Ray(),
                     0,           &hits};
    // The query starts at the parent because Visit applies the canvas's own groups itself,
    // including one that ignores its parents.
    bool blocks = true;
    // Groups above the canvas count too.
    if (Transform* p = transform()->parent())
        blocks = CanvasGroup::GroupsBlockRaycasts(p->gameObject());
    walk.Visit(transform(), Matrix4x4(1.0f), blocks, true);
    std::reverse(hits.begin(), hits.end());
    results.insert(results.end(), hits.begin(), hits.end());
}

}  // namespace engine
