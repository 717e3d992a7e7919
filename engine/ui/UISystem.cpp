/*
 * Drives the UI through each frame and turns its object tree into draw lists. Install hooks
 * ProcessInput into the input phase and LateFrame after LateUpdate; both refresh canvas rectangles
 * and dirty layouts, the first so that events meet current positions, the second so that changes
 * made during the frame are laid out. CollectDrawLists sorts the canvases and walks each with
 * DrawWalk, which carries matrix, alpha and clip down the tree. The back-key flag is shared static
 * state, written by ProcessInput and read through backKeyPressed. The last part registers
 * component classes and animatable properties by name.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/anim/AnimatedProperty.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Dropdown.h"

namespace engine {

namespace {
// Keeps its value from one ProcessInput to the next, so code running later in the frame still sees
// the key press.
bool& BackFlag() {
    static bool b = false;
    return b;
}

// An enabled scaler is applied before its canvas updates the screen rectangle, so the update works
// from the new scale settings.
void UpdateCanvases() {
    for (Canvas* c : Canvas::RootCanvases()) {
        if (auto* s = c->GetComponent<CanvasScaler>(); s && s->isActiveAndEnabled()) s->Apply();
        c->UpdateScreenRect();
    }
}

// Only marks groups as dirty. Each caller runs RebuildDirty right after it, so the new layout is
// ready in the same pass.
void CheckLayoutChildren() {
    // Children added, removed, shown or hidden under a group re-run its layout.
    for (LayoutGroup* g : LayoutGroup::Active()) {
        if (!g->isActiveAndEnabled()) continue;
        auto kids = g->CollectChildren();
        // The addresses are compared and never followed, so the stored list may name children that
        // are gone. Order counts too: the same children in another order also differ.
        std::vector<const void*> sig(kids.begin(), kids.end());
        if (sig != g->lastChildren) {
            g->lastChildren = std::move(sig);
            g->SetDirty();
        }
    }
}

void UpdateSelectables() {
    auto all = Selectable::allSelectables();
    for (Selectable* s : all) s->RefreshState(false);
}

// Smallest upright box around the corners. For a rotated shape it is larger than the shape:
// (0,-1), (-1,0), (0,1), (1,0) give x -1, y -1, width 2, height 2. Starting from the first corner
// rather than zero keeps the origin from being pulled into the box.
Rect Bounds(const std::array<Vector2, 4>& c) {
    Vector2 mn = c[0], mx = c[0];
    for (auto& p : c) {
        mn = glm::min(mn, p);
        mx = glm::max(mx, p);
    }
    return Rect::MinMax(mn, mx);
}

// Depth-first walk that appends to out. A parent's items come before those of its children and
// earlier siblings before later ones, which gives the back-to-front order of the list.
struct DrawWalk {
    UIDrawList* out;
    bool world;

    // Fails only for a world-space canvas when no projection function is set. Visit then neither
    // draws nor clips at that object but still goes on to its children. For other canvases the
    // transformed x and y already are screen pixels.
    bool ToScreen(const Matrix4x4& m, const RectTransform* rt,
                  std::array<Vector2, 4>& corners) const {
        auto local = rt->GetLocalCorners();
        auto& proj = Canvas::projection();
        for (int i = 0; i < 4; ++i) {
            Vector3 w = Vector3(m * Vector4(local[i], 1));
            if (world) {
                if (!proj.worldToScreenPoint) return false;
                Vector3 s = proj.worldToScreenPoint(w);
                corners[i] = {s.x, s.y};
            } else {
                corners[i] = {w.x, w.y};
            }
        }
        return true;
    }

    // Alpha and clip are passed by value, so what one subtree changes cannot reach its siblings.
    // root is true just for the canvas the walk starts from.
    void Visit(Transform* t, const Matrix4x4& parentMatrix, bool root, float alpha, bool clipped,
               Rect clip) {
        GameObject* go = t->gameObject();
        if (!go->activeInHierarchy()) return;
        // The root is exempt because it is the very canvas this list belongs to.
        if (!root && SortsSeparately(t)) return;  // drawn in its own list
        // The root takes its full world matrix, which includes any parents above the canvas. Below
        // it each matrix is built from the parent's, which saves climbing the whole chain again
        // for each object.
        Matrix4x4 m =
            root ? t->localToWorldMatrix()
                 : parentMatrix * TRS(t->localPosition(), t->localRotation(), t->localScale());
        auto* rt = RectTransform::Of(t);
        // A plain transform has no rectangle to draw or clip with, so it only passes its matrix
        // on.
        if (!rt) {
            for (Transform* child : t->children()) Visit(child, m, false, alpha, clipped, clip);
            return;
        }
        const UIComponents& ui = rt->ui();
        for (CanvasGroup* g : ui.groups) {
            // The lists in ui are cached raw pointers, so an entry is checked for being destroyed
            // or disabled before it is used.
            if (g->destroyed() || !g->enabled()) continue;
            // With 0.5 coming from above, a group of 0.4 gives 0.2, or 0.4 when it ignores its
            // parent groups.
            alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
        }
        std::array<Vector2, 4> corners{};
        bool haveCorners = ToScreen(m, rt, corners);
        bool hideOwnGraphic = false;
        // A mask narrows the clip of its children only. The object's own graphics are still tested
        // against the clip that came from above.
        Rect childClip = clip;
        bool childClipped = clipped;
        if (haveCorners && ui.Clips()) {
            Rect r = Bounds(corners);
            // The outermost mask sets the rectangle as it is, because clip holds no meaning until
            // clipped is true. Nested masks can only shrink it. A rotated mask clips to its
            // upright bounds.
            childClip = childClipped ? Rect::Intersect(childClip, r) : r;
            childClipped = true;
            // A mask that hides its graphic still clips the children, but suppresses every graphic
            // on its own object.
            for (Mask* mask : ui.stencilMasks)
                if (!mask->destroyed() && mask->enabled() && !mask->showMaskGraphic)
                    hideOwnGraphic = true;
        }
        if (haveCorners && !hideOwnGraphic) {
            for (Graphic* g : ui.graphics) {
                // Kind::Other has no matching draw item, so it is dropped here and its case in the
                // switch below stays empty.
                if (g->destroyed() || !g->enabled() || g->kind() == Graphic::Kind::Other) continue;
                UIDrawItem item;
                item.graphic = g;
                item.object = go;
                item.corners = corners;
                item.screenRect = Bounds(corners);
                // Overlaps is strict, so an item that only touches the clip is dropped: one
                // starting at x = 100 against a clip ending at 100. Items of zero width are kept
                // wherever they lie.
                if (clipped && !item.screenRect.Overlaps(clip) && item.screenRect.width > 0)
                    continue;
                item.color = g->color() * g->canvasRendererColor();
                // Group alpha comes on top of colour and tint: 0.8 x 0.5 with a group alpha of 0.5
                // gives 0.2.
                item.color.a *= alpha;
                item.clipped = clipped;
                item.clipRect = clip;
                switch (g->kind()) {
                    case Graphic::Kind::Image: {
                        // The unchecked cast trusts kind(), so a class that reports Image must
                        // derive from Image. The same holds for the other two kinds.
                        auto* img = static_cast<Image*>(g);
                        item.kind = UIDrawItem::Kind::Image;
                        item.sprite = img->activeSprite();
                        item.imageType = img->type;
                        item.fillMethod = img->fillMethod;
                        item.fillAmount = img->fillAmount();
                        item.fillOrigin = img->fillOrigin;
                        item.fillClockwise = img->fillClockwise;
                        item.preserveAspect = img->preserveAspect;
                        item.fillCenter = img->fillCenter;
                        break;
                    }
                    case Graphic::Kind::RawImage: {
                        auto* raw = static_cast<RawImage*>(g);
                        item.kind = UIDrawItem::Kind::RawImage;
                        item.texture = raw->texture;
                        item.uvRect = raw->uvRect;
                        break;
                    }
                    case Graphic::Kind::Text: {
                        auto* txt = static_cast<Text*>(g);
                        item.kind = UIDrawItem::Kind::Text;
                        item.text = txt->text();
                        // Sizes are in canvas units; the corners are screen pixels.
                        const Rect local = rt->rect();
                        // Corners 0 and 1 are bottom-left and top-left, so their distance is the
                        // height in pixels. A rectangle 50 units high that covers 100 pixels has
                        // scale 2, and a fitted size of 14 is drawn at 28. The fit itself is
                        // computed in canvas units, and a zero height avoids the division by using
                        // 1.
                        const float scale =
                            local.height > 0 ? Vec2::Distance(corners[0], corners[1]) / local.height
                                             : 1.0f;
                        const int size = txt->BestFitSize({local.width, local.height});
                        item.fontSize = static_cast<int>(std::lround(size * scale));
                        item.richText = txt->supportRichText;
                        if (InputField* field = InputField::focused();
                            field && field->textComponent() == txt) {
                            // Tags are shown as plain characters while editing, which keeps the
                            // caret and selection positions in step with the drawn text.
                            item.richText = false;
                            item.caret = field->caretVisible() ? field->caretPosition() : -1;
                            // The anchor may lie on either side of the caret: anchor 7 and caret 3
                            // give the range 3 to 7. Equal positions give an empty selection.
                            item.selectionStart =
                                std::min(field->selectionAnchorPosition(), field->caretPosition());
                            item.selectionEnd =
                                std::max(field->selectionAnchorPosition(), field->caretPosition());
                            item.caretColor = field->caretColor;
                            item.selectionColor = field->selectionColor;
                            // These two colours are not part of item.color, so the group alpha has
                            // to be applied to them separately.
                            item.selectionColor.a *= alpha;
                            item.caretColor.a *= alpha;
                        }
                        item.font = txt->font;
                        item.fontStyle = txt->fontStyle;
                        item.alignment = txt->alignment;
                        item.horizontalOverflow = txt->horizontalOverflow;
                        item.verticalOverflow = txt->verticalOverflow;
                        item.lineSpacing = txt->lineSpacing;
                        break;
                    }
                    case Graphic::Kind::Other:
                        break;
                }
                out->items.push_back(std::move(item));
            }
        }
        // Children are visited even when this object's graphics were hidden or culled, since they
        // may lie outside its rectangle.
        for (Transform* child : t->children())
            Visit(child, m, false, alpha, childClipped, childClip);
    }
};
}  // namespace

bool UISystem::backKeyPressed() { return BackFlag(); }

Signal<>& UISystem::onBackKey() {
    static Signal<> s;
    return s;
}

void UISystem::ProcessInput() {
    UpdateCanvases();
    CheckLayoutChildren();
    LayoutRebuilder::RebuildDirty();
    BackFlag() = Input::GetKeyDown(KeyCode::Escape);
    // The flag is set before the listeners run, so a listener that asks backKeyPressed gets true.
    if (BackFlag()) onBackKey().Invoke();
    if (EventSystem* es = EventSystem::current()) {
        // An exception ends the event processing of this frame but is logged here, so it does not
        // reach the engine's loop.
        try {
            es->Process();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("UI event processing failed: ") + e.what());
        }
    }
}

// Fades and control states run before the layout steps, so anything they mark dirty is laid out in
// this frame.
void UISystem::LateFrame() {
    UpdateCanvases();
    Graphic::AdvanceFades(Time::deltaTime, Time::unscaledDeltaTime);
    UpdateSelectables();
    CheckLayoutChildren();
    LayoutRebuilder::RebuildDirty();
}

// Does the layout part of LateFrame without fades or control states, so calling it in mid-frame
// does not advance any fade.
void Canvas::ForceUpdateCanvases() {
    UpdateCanvases();
    CheckLayoutChildren();
    LayoutRebuilder::RebuildDirty();
}

void UISystem::Install() {
    // The ids outlive the call and 0 means not installed yet. Removing the old hooks first keeps a
    // second Install from running the UI twice per frame.
    static int inputHook = 0, lateHook = 0;
    auto& eng = Engine::Instance();
    if (inputHook) eng.RemoveHook(inputHook);
    if (lateHook) eng.RemoveHook(lateHook);
    inputHook = eng.AddHook(
        FramePhase::Input, [] { ProcessInput(); }, 0);
    lateHook = eng.AddHook(
        FramePhase::AfterLateUpdate, [] { LateFrame(); }, 100);
}

std::vector<UIDrawList> UISystem::CollectDrawLists() {
    std::vector<Canvas*> canvases = Canvas::SortingCanvases();
    // World and camera canvases first, overlays last; higher sorting orders later.
    std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) {
        bool ao = a->effectiveRenderMode() == Canvas::RenderMode::ScreenSpaceOverlay;
        bool bo = b->effectiveRenderMode() == Canvas::RenderMode::ScreenSpaceOverlay;
        // When just one of the two is an overlay, the other goes first whatever the orders: a
        // world canvas of order 10 comes before an overlay of order -5. Full ties keep the order
        // of SortingCanvases.
        if (ao != bo) return bo;
        return a->sortingOrder() < b->sortingOrder();
    });
    std::vector<UIDrawList> lists;
    for (Canvas* c : canvases) {
        UIDrawList list;
        list.canvas = c;
        list.renderMode = c->effectiveRenderMode();
        list.sortingOrder = c->sortingOrder();
        DrawWalk walk{&list, list.renderMode == Canvas::RenderMode::WorldSpace};
        float alpha = 1.0f;
        // The walk starts at the canvas, so groups above it are folded in here. Asking from the
        // parent matters: Visit applies the canvas's own group, which would otherwise count twice.
        if (Transform* p = c->transform()->parent())
            alpha = CanvasGroup::GroupAlpha(p->gameObject());
        walk.Visit(c->transform(), Matrix4x4(1.0f), true, alpha, false, Rect());
        lists.push_back(std::move(list));
    }
    return lists;
}

GameObject* UISystem::Instantiate(const nlohmann::json& layout, Transform* parent) {
    GameObject* go = ObjectBuilder::BuildAndWake(layout, parent, nullptr);
    // A failed build is returned as null, and without a parent the sibling order is left alone.
    if (go && parent) go->transform()->SetAsLastSibling();
    return go;
}

void InstallUIHooks() {
    InstallInputHooks();
    UISystem::Install();
}

namespace {

// Gives GetComponent the plain Component result that the find callback of an animated property
// needs.
template <class T>
Component* FindOn(GameObject& go) {
    return go.GetComponent<T>();
}

// Wraps a getter and setter pair as a two-number property. The casts in get and set are unchecked,
// so they must be given the component that find returned; the properties registered below rely on
// the same rule.
void Vec2Property(const char* name, Vector2 (RectTransform::*get)() const,
                  void (RectTransform::*set)(Vector2)) {
    AnimatedProperty p;
    p.name = name;
    p.size = 2;
    p.find = [](GameObject& go) -> Component* { return RectTransform::Of(go.transform()); };
    p.get = [get](const Component& c, float* v) {
        const Vector2 x = (static_cast<const RectTransform&>(c).*get)();
        v[0] = x.x, v[1] = x.y;
    };
    p.set = [set](Component& c, const float* v) {
        (static_cast<RectTransform&>(c).*set)(Vector2(v[0], v[1]));
    };
    AnimatedProperties::Register(std::move(p));
}

// UI properties that clips can animate.
void RegisterAnimatedUIProperties() {
    Vec2Property("RectTransform.anchoredPosition", &RectTransform::anchoredPosition,
                 &RectTransform::SetAnchoredPosition);
    Vec2Property("RectTransform.sizeDelta", &RectTransform::sizeDelta,
                 &RectTransform::SetSizeDelta);
    Vec2Property("RectTransform.anchorMin", &RectTransform::anchorMin,
                 &RectTransform::SetAnchorMin);
    Vec2Property("RectTransform.anchorMax", &RectTransform::anchorMax,
                 &RectTransform::SetAnchorMax);

    AnimatedProperty alpha;
    alpha.name = "CanvasGroup.alpha";
    alpha.size = 1;
    alpha.find = FindOn<CanvasGroup>;
    alpha.get = [](const Component& c, float* v) {
        v[0] = static_cast<const CanvasGroup&>(c).alpha;
    };
    alpha.set = [](Component& c, const float* v) {
        // alpha is a plain field, so the clamp is done here: a curve that overshoots to 1.2 stores
        // 1.
        static_cast<CanvasGroup&>(c).alpha = Mathf::Clamp01(v[0]);
    };
    AnimatedProperties::Register(std::move(alpha));

    AnimatedProperty color;
    color.name = "Graphic.color";
    color.size = 4;
    // Looking up the base class lets one property colour images, raw images and texts alike.
    color.find = FindOn<Graphic>;
    color.get = [](const Component& c, float* v) {
        const Color k = static_cast<const Graphic&>(c).color();
        v[0] = k.r, v[1] = k.g, v[2] = k.b, v[3] = k.a;
    };
    color.set = [](Component& c, const float* v) {
        static_cast<Graphic&>(c).SetColor(Color(v[0], v[1], v[2], v[3]));
    };
    AnimatedProperties::Register(std::move(color));

    AnimatedProperty fill;
    fill.name = "Image.fillAmount";
    fill.size = 1;
    fill.find = FindOn<Image>;
    fill.get = [](const Component& c, float* v) {
        v[0] = static_cast<const Image&>(c).fillAmount();
    };
    fill.set = [](Component& c, const float* v) { static_cast<Image&>(c).SetFillAmount(v[0]); };
    AnimatedProperties::Register(std::move(fill));
}

}  // namespace

// The strings are the names layouts use, so changing one breaks those layouts even when the C++
// class keeps its name.
void RegisterUIClasses() {
    RegisterAnimatedUIProperties();
    ComponentRegistry::Register<RectTransform>("RectTransform");
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
    ComponentRegistry::Register<GraphicRaycaster>("GraphicRaycaster");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<RawImage>("RawImage");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<RectMask2D>("RectMask2D");
    ComponentRegistry::Register<Mask>("Mask");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<ToggleGroup>("ToggleGroup");
    ComponentRegistry::Register<Slider>("Slider");
    ComponentRegistry::Register<Scrollbar>("Scrollbar");
    ComponentRegistry::Register<Dropdown>("Dropdown");
    ComponentRegistry::Register<InputField>("InputField");
    ComponentRegistry::Register<ScrollRect>("ScrollRect");
    ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
    ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
    ComponentRegistry::Register<LayoutElement>("LayoutElement");
    ComponentRegistry::Register<EventSystem>("EventSystem");
    ComponentRegistry::Register<StandaloneInputModule>("StandaloneInputModule");
}

}  // namespace engine
