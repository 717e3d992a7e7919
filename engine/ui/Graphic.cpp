/*
 * Holds the tint, fade, hit-test and text-measuring logic of the drawable UI components, and loads
 * their settings from JSON. A cross-fade puts its graphic in one shared list, and AdvanceFades
 * steps the entries and drops finished ones, so a fade moves only when that is called. Image maps
 * a point of its rect back to a sprite pixel so that transparent areas can let a hit through. Text
 * estimates its size by counting characters unless a measurer is installed, and best fit searches
 * font sizes with the same measurement. Setters that change a preferred size mark the layout for
 * rebuild.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
// Graphics with a fade in progress. CrossFadeColor adds to the list and AdvanceFades prunes it;
// the entries are Refs, which are tested for null before use.
std::vector<Ref<Graphic>>& Fading() {
    static std::vector<Ref<Graphic>> v;
    return v;
}

const std::initializer_list<std::string_view> kAnchors = {
    "UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
    "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};

// Code points in a UTF-8 string.
int CodePoints(const std::string& s, size_t from, size_t to) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte "é" counts
    // once. The range is half open and is cut at the end of the string.
    int n = 0;
    for (size_t i = from; i < to && i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

// ---- Graphic ----

Graphic::Graphic(const Graphic& o)
    : UIBehaviour(o),
      raycastTarget(o.raycastTarget),
      color_(o.color_),
      rendererColor_(o.rendererColor_) {}

void Graphic::ReadFields(const nlohmann::json& f) {
    FieldReader r(f, "Graphic", FieldReader::Style::Layout);
    r("color", color_);
    r("raycastTarget", raycastTarget);
}

void Graphic::OnEnable() { SetLayoutDirty(); }
void Graphic::OnDisable() { SetLayoutDirty(); }
// Clearing the flag makes the next AdvanceFades drop this graphic from the shared list.
void Graphic::OnDestroy() { tween_.active = false; }

void Graphic::SetLayoutDirty() {
    // Setters may run before the component is attached to an object; there is no rect to mark
    // then.
    if (gameObject()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::SetCanvasRendererColor(const Color& c) {
    // A running fade would overwrite the new tint on its next step, so it is cancelled first.
    tween_.active = false;
    rendererColor_ = c;
}

void Graphic::SetAlpha(float a) {
    // This stops a colour fade as well, leaving red, green and blue at the values they had
    // reached.
    tween_.active = false;
    rendererColor_.a = a;
}

// A graphic has a single tween, so a new fade replaces the running one and starts from the tint
// reached so far. Channels that are switched off get their current value as target and therefore
// stay still.
void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale,
                             bool useAlpha, bool useRGB) {
    if (!useRGB && !useAlpha) return;
    Color to = target;
    if (!useRGB) to = Color(rendererColor_.r, rendererColor_.g, rendererColor_.b, target.a);
    if (!useAlpha) to.a = rendererColor_.a;
    // Besides applying instant fades, this keeps the duration of an active tween above zero, which
    // Step relies on when it divides by it.
    if (duration <= 0 || to == rendererColor_) {
        tween_.active = false;
        rendererColor_ = to;
        return;
    }
    tween_ = Tween{true, rendererColor_, to, duration, 0, ignoreTimeScale, useRGB, useAlpha};
    auto& v = Fading();
    // A second entry would step the same fade twice per frame.
    if (std::none_of(v.begin(), v.end(), [&](const Ref<Graphic>& r) { return r.get() == this; }))
        v.push_back(this);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // The white passed here has no effect, because useRGB is false and the current RGB is kept.
    CrossFadeColor(Color(1, 1, 1, alpha), duration, ignoreTimeScale, true, false);
}

void Graphic::Step(float dt) {
    if (!tween_.active) return;
    tween_.elapsed += dt;
    // With a duration of 2 and 0.5 elapsed, t is 0.25. The clamp makes a long last frame land
    // exactly on the target instead of passing it.
    float t = Mathf::Clamp01(tween_.elapsed / tween_.duration);
    rendererColor_ = Color::Lerp(tween_.from, tween_.to, t);
    if (t >= 1.0f) tween_.active = false;
}

// A fade on an inactive graphic is paused, not lost: its elapsed time stands still and it stays in
// the list until it can finish.
void Graphic::AdvanceFades(float deltaTime, float unscaledDeltaTime) {
    auto& v = Fading();
    auto snapshot = v;
    for (auto& r : snapshot) {
        Graphic* g = r.get();
        // A fade runs while its object is active, like a routine on it.
        if (g && g->IsActive() && g->tween_.active)
            g->Step(g->tween_.unscaled ? unscaledDeltaTime : deltaTime);
    }
    v.erase(std::remove_if(v.begin(), v.end(),
                           [](const Ref<Graphic>& r) { return !r || !r->tween_.active; }),
            v.end());
}

Color Graphic::DrawColor() const {
    Color c = color_ * rendererColor_;
    // The group alpha is looked up on each call and scales alpha alone, so the stored colours
    // never include it.
    c.a *= CanvasGroup::GroupAlpha(gameObject());
    return c;
}

// ---- Image ----

SpriteResolver& Image::spriteResolver() {
    // Returned by reference so that another layer can assign it; until then the function is empty
    // and has to be tested before a call.
    static SpriteResolver r;
    return r;
}

void Image::ReadFields(const nlohmann::json& f) {
    FieldReader r(f, "Image", FieldReader::Style::Layout);
    Graphic::ReadFields(f);
    if (auto it = f.find("sprite"); it != f.end() && it->is_string()) {
        spriteName_ = it->get<std::string>();
        // Without a resolver the name is still recorded, but sprite_ keeps its previous value.
        if (spriteResolver()) sprite_ = spriteResolver()(spriteName_);
    }
    // "type" names the component class in templates, so the image kind is "imageType".
    r.Enum("imageType", type, {"Simple", "Sliced", "Tiled", "Filled"});
    r.Enum("fillMethod", fillMethod,
           {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"});
    r("fillOrigin", fillOrigin);
    r("fillClockwise", fillClockwise);
    r("fillCenter", fillCenter);
    fillAmount_ = Mathf::Clamp01(r.Get("fillAmount", fillAmount_));
    r("preserveAspect", preserveAspect);
    alphaHitTestMinimumThreshold =
        Mathf::Clamp01(r.Get("alphaHitTestMinimumThreshold", alphaHitTestMinimumThreshold));
}

Image::AlphaSampler& Image::alphaSampler() {
    static AlphaSampler s;
    return s;
}

namespace {

// One axis of a sliced or tiled image: a point `p` of a rect `size` long to a sprite
// coordinate of a sprite `sprite` long with borders `a` (start) and `b` (end).
float MapAxis(float p, float size, float sprite, float a, float b, bool tiled) {
    // Example: size 100, sprite 30, borders 10 and 10. Point 5 maps to 5, and point 95 to 30 - 5 =
    // 25. Point 53 lies 43 into the middle: stretched it gives 10 + 43 / 80 * 10 = 15.375, tiled
    // it gives 10 + 43 mod 10 = 13.
    const float borders = a + b;
    // With size 10 and two borders of 10, k is 0.5 and each border is drawn 5 long, so point 4
    // maps to 8. There is no middle left in this case.
    if (borders > size && borders > 0) {
        // Borders squeezed to fit a small rect, as they are drawn.
        const float k = size / borders;
        a *= k;
        b *= k;
        return p < a ? p / k : sprite - (size - p) / k;
    }
    if (p < a) return p;
    if (p > size - b) return sprite - (size - p);
    const float middle = sprite - borders;
    // A sprite made up of borders alone has no middle to sample, and fmod by zero would give NaN.
    if (middle <= 0) return a;
    if (tiled) return a + std::fmod(p - a, middle);
    const float inner = size - borders;
    return inner > 0 ? a + (p - a) / inner * middle : a;
}

}  // namespace

Vector2 Image::SpritePixelAt(Vector2 p) const {
    const auto& sp = activeSprite();
    if (!sp || !gameObject()) return {0, 0};
    const Rect r = rectTransform()->rect();
    const Vector2 size = sp->rect.size();
    Vector2 out;
    // Borders are stored as x and z for the horizontal axis, y and w for the vertical one. The
    // other image types are treated as the whole sprite stretched over the rect.
    if (type == Type::Sliced || type == Type::Tiled) {
        const bool tiled = type == Type::Tiled;
        out.x = MapAxis(p.x, r.width, size.x, sp->border.x, sp->border.z, tiled);
        out.y = MapAxis(p.y, r.height, size.y, sp->border.y, sp->border.w, tiled);
    } else {
        out.x = r.width > 0 ? p.x / r.width * size.x : 0;
        out.y = r.height > 0 ? p.y / r.height * size.y : 0;
    }
    // A point on the far edge would map to the sprite's full size, one past the last pixel; a
    // width of 30 is held to 29.999.
    out.x = std::clamp(out.x, 0.0f, std::max(0.0f, size.x - 1e-3f));
    out.y = std::clamp(out.y, 0.0f, std::max(0.0f, size.y - 1e-3f));
    return out;
}

bool Image::Raycast(Vector2 screenPoint) const {
    // Hit by default: with no threshold, sprite or sampler there is no alpha to test, and the
    // whole rect counts.
    if (alphaHitTestMinimumThreshold <= 0.0f) return true;
    const auto& sp = activeSprite();
    if (!sp || !alphaSampler()) return true;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint,
                                                                  &local))
        return false;
    const Rect r = rectTransform()->rect();
    // SpritePixelAt expects an offset from the lower-left corner, so the rect's minimum is taken
    // off. The sampler wants texture pixels, so the sprite's own origin is added afterwards.
    const Vector2 px = SpritePixelAt(local - r.min());
    return alphaSampler()(*sp, sp->rect.min() + px) >= alphaHitTestMinimumThreshold;
}

void Image::SetSprite(std::shared_ptr<Sprite> s) {
    sprite_ = std::move(s);
    spriteName_ = sprite_ ? sprite_->name : std::string();
    SetLayoutDirty();
}

Vector2 Image::PreferredSize() const {
    // Uses sprite_ and not overrideSprite, so a sprite swap leaves the layout size alone.
    if (!sprite_) return {0, 0};
    return sprite_->rect.size();
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    RectTransform* rt = rectTransform();
    // Size delta is added to the span between the anchors, so the anchors are brought together
    // first to make it the actual size.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(sprite_->rect.size());
}

// ---- RawImage ----

void RawImage::ReadFields(const nlohmann::json& f) {
    FieldReader r(f, "RawImage", FieldReader::Style::Layout);
    Graphic::ReadFields(f);
    r("texture", textureName);
    Vector4 uv{uvRect.x, uvRect.y, uvRect.width, uvRect.height};
    r("uvRect", uv);
    uvRect = Rect(uv.x, uv.y, uv.z, uv.w);
}

// ---- Text ----

Text::Measurer& Text::measurer() {
    static Measurer m;
    return m;
}

// Changes whenever a measurer may have been installed, so cached fits are redone.
int Text::measurer_version() { return measurer() ? 1 : 0; }

void Text::ReadFields(const nlohmann::json& f) {
    FieldReader r(f, "Text", FieldReader::Style::Layout);
    Graphic::ReadFields(f);
    r("text", text_);
    fontSize_ = std::max(0, r.Get("fontSize", fontSize_));
    r("font", font);
    r.Enum("fontStyle", fontStyle, {"Normal", "Bold", "Italic", "BoldAndItalic"});
    r.Enum("alignment", alignment, kAnchors);
    r.Enum("horizontalOverflow", horizontalOverflow, {"Wrap", "Overflow"});
    r.Enum("verticalOverflow", verticalOverflow, {"Truncate", "Overflow"});
    r("lineSpacing", lineSpacing);
    r("supportRichText", supportRichText);
    r("resizeTextForBestFit", resizeTextForBestFit);
    r("resizeTextMinSize", resizeTextMinSize);
    r("resizeTextMaxSize", resizeTextMaxSize);
}

void Text::SetText(const std::string& t) {
    // Setting the same text again, as per-frame code may do, costs no layout rebuild.
    if (t == text_) return;
    text_ = t;
    SetLayoutDirty();
}

void Text::SetFontSize(int s) {
    s = std::max(0, s);
    if (s == fontSize_) return;
    fontSize_ = s;
    SetLayoutDirty();
}

Vector2 Text::Measure(float wrapWidth) const { return MeasureAt(fontSize_, wrapWidth); }

Vector2 Text::MeasureAt(int fontSize, float wrapWidth) const {
    return MeasureString(text_, fontSize, lineSpacing, wrapWidth);
}

Vector2 Text::MeasureString(const std::string& text_, int fontSize, float lineSpacing,
                            float wrapWidth) {
    if (measurer()) return measurer()(text_, fontSize, lineSpacing, wrapWidth);
    float charW = fontSize * 0.5f;
    float lineH = fontSize * 1.15f * lineSpacing;
    if (text_.empty()) return {0, 0};
    float widest = 0;
    int lines = 0;
    size_t start = 0;
    // The test includes the end position so that a trailing newline adds an empty line: "a\n"
    // counts as two lines.
    while (start <= text_.size()) {
        size_t nl = text_.find('\n', start);
        size_t end = nl == std::string::npos ? text_.size() : nl;
        float w = CodePoints(text_, start, end) * charW;
        if (wrapWidth > 0 && charW > 0 && w > wrapWidth) {
            // At least one character per line, since a wrap width below one character would
            // otherwise lead to a division by zero.
            int perLine = std::max(1, static_cast<int>(wrapWidth / charW));
            int n = CodePoints(text_, start, end);
            lines += (n + perLine - 1) / perLine;
            widest = std::max(widest, perLine * charW);
        } else {
            lines += 1;
            widest = std::max(widest, w);
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return {widest, lines * lineH};
}

int Text::BestFitSize(Vector2 size) const {
    if (!resizeTextForBestFit) return fontSize_;
    // A minimum above the maximum collapses the range to the maximum; sizes below 1 are not tried.
    const int lo = std::max(1, std::min(resizeTextMinSize, resizeTextMaxSize));
    const int hi = std::max(lo, resizeTextMaxSize);
    const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    if (fit_.valid && fit_.text == text_ && fit_.size == size && fit_.lo == lo && fit_.hi == hi &&
        fit_.wrap == wrap && fit_.lineSpacing == lineSpacing && fit_.measurer == measurer_version())
        return fit_.result;
    // The half-unit slack absorbs rounding in the measurement. A wrap width of 0 turns wrapping
    // off.
    auto fits = [&](int s) {
        const Vector2 m = MeasureAt(s, wrap ? size.x : 0.0f);
        return m.x <= size.x + 0.5f && m.y <= size.y + 0.5f;
    };
    // The largest size in [lo, hi] that fits; the smallest when none does.
    int a = lo, b = hi, best = lo;
    // The binary search relies on text that fits at one size also fitting at smaller ones. From 10
    // to 40 it tries 25 first, then 33 if that fits or 17 if it does not.
    while (a <= b) {
        const int mid = (a + b) / 2;
        if (fits(mid)) {
            best = mid;
            a = mid + 1;
        } else {
            b = mid - 1;
        }
    }
    fit_ = {true, text_, size, lo, hi, wrap, lineSpacing, measurer_version(), best};
    return best;
}

Vector2 Text::PreferredSize() const { return {preferredWidth(), preferredHeight()}; }
float Text::preferredWidth() const { return Measure(0).x; }
// When wrapping, the height depends on the rect's current width, so the width has to be settled
// before this is asked.
float Text::preferredHeight() const {
    float wrap = horizontalOverflow == HorizontalWrapMode::Wrap && gameObject()
                     ? rectTransform()->rect().width
                     : 0;
    return Measure(wrap).y;
}

// ---- Masks ----

void RectMask2D::OnEnable() {}
void RectMask2D::OnDisable() {}

void Mask::ReadFields(const nlohmann::json& f) {
    FieldReader r(f, "Mask", FieldReader::Style::Layout);
    r("showMaskGraphic", showMaskGraphic);
}

}  // namespace engine
