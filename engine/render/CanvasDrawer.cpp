/*
 * Paints the collected UI draw lists through ImGui and lays out their text. Install registers an
 * overlay that gathers the lists and passes them to Draw, which goes through the items in order,
 * applies each item's clip and hands it to DrawText or DrawImage. Rich text with tags goes through
 * ParseRichText and LayoutRichText, other text through BreakLines, and Measure calls the same
 * functions to report sizes. Items count y up from the bottom of the screen while ImGui counts it
 * down from the top, so positions are flipped with screenH.
 */
#include "engine/render/CanvasDrawer.h"

#include <imgui.h>

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/render/Graphics.h"
#include "engine/render/ImGuiLayer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

ImU32 ToImColor(const Color& c) {
    auto b = [](float v) { return static_cast<int>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    return IM_COL32(b(c.r), b(c.g), b(c.b), b(c.a));
}

// Corner frame of an item in ImGui pixels: a point from rect-normalised (u, v), v up.
struct Frame {
    // The axes are full edge vectors and not unit vectors, so rotated items need no special case
    // and width() is simply the length of axisU.
    ImVec2 origin, axisU, axisV;  // bottom-left corner, along width, along height
    ImVec2 At(float u, float v) const {
        return {origin.x + axisU.x * u + axisV.x * v, origin.y + axisU.y * u + axisV.y * v};
    }
    float width() const { return std::sqrt(axisU.x * axisU.x + axisU.y * axisU.y); }
    float height() const { return std::sqrt(axisV.x * axisV.x + axisV.y * axisV.y); }
};

Frame MakeFrame(const UIDrawItem& it, float screenH) {
    // Corner 0 is the bottom-left, 1 the top-left and 3 the bottom-right; these three fix the
    // frame. On a screen 600 high, y = 100 becomes 500, so for an upright item axisV points toward
    // smaller y.
    auto p = [&](int i) { return ImVec2(it.corners[i].x, screenH - it.corners[i].y); };
    const ImVec2 bl = p(0), tl = p(1), br = p(3);
    return {bl, {br.x - bl.x, br.y - bl.y}, {tl.x - bl.x, tl.y - bl.y}};
}

// Texture region in uv (v up, as textures store rows from the bottom).
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    ImVec2 At(float u, float v) const { return {u0 + (u1 - u0) * u, v0 + (v1 - v0) * v}; }
};

// A textured quad over the part [a, b] x [c, d] of the frame.
void Quad(ImDrawList& dl, const Frame& f, const UvRect& uv, float a, float c, float b, float d,
          ImU32 col) {
    // Draws with the texture on top of the list's stack, so PushTextureID has to come first. a and
    // b are the horizontal ends, c and d the vertical ones. The same fractions cut the uv, so a
    // partial quad shows part of the picture without squeezing it.
    dl.AddImageQuad(dl._CmdHeader.TextureId, f.At(a, c), f.At(a, d), f.At(b, d), f.At(b, c),
                    uv.At(a, c), uv.At(a, d), uv.At(b, d), uv.At(b, c), col);
}

// A textured fan from a centre through boundary points, all in rect-normalised space.
void Fan(ImDrawList& dl, const Frame& f, const UvRect& uv, Vector2 centre,
         const std::vector<Vector2>& rim, ImU32 col) {
    if (rim.size() < 2) return;
    const int n = static_cast<int>(rim.size());
    // The reserved counts must match what is written below: a rim of 3 points makes 2 triangles, 6
    // indices and 4 vertices.
    dl.PrimReserve((n - 1) * 3, n + 1);
    // Read after PrimReserve, which can start a new vertex range and set this index back to 0.
    const ImDrawIdx base = static_cast<ImDrawIdx>(dl._VtxCurrentIdx);
    dl.PrimWriteVtx(f.At(centre.x, centre.y), uv.At(centre.x, centre.y), col);
    for (const Vector2& p : rim) dl.PrimWriteVtx(f.At(p.x, p.y), uv.At(p.x, p.y), col);
    for (int i = 0; i + 1 < n; ++i) {
        dl.PrimWriteIdx(base);
        dl.PrimWriteIdx(static_cast<ImDrawIdx>(base + 1 + i));
        dl.PrimWriteIdx(static_cast<ImDrawIdx>(base + 2 + i));
    }
}

// Where a ray from c (inside the unit square) at angle a leaves the square.
Vector2 Exit(Vector2 c, float a) {
    // Takes the shortest distance to a side in the ray's direction. From (0.5, 0.5) at angle 0
    // that is 0.5, ending at (1, 0.5).
    const Vector2 d(std::cos(a), std::sin(a));
    float t = FLT_MAX;
    // Directions within 1e-6 of an axis skip that pair of sides. From (0, 0) straight up, rounding
    // can leave d.x slightly below zero, and without the margin t would be 0 and the point would
    // stay on the corner.
    if (d.x > 1e-6f) t = std::min(t, (1 - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1 - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
    return c + d * t;
}

// Casts rays from the centre to the outline of the unit square and fills between them with Fan.
// The angles are those of the square, before the rect stretches it.
void RadialFill(ImDrawList& dl, const Frame& f, const UvRect& uv, const UIDrawItem& it, ImU32 col) {
    // Centre, clockwise start angle and sweep for each method and origin.
    struct Setup {
        Vector2 centre;
        float start, sweep;
    };
    const float P = Mathf::PI;
    Setup s{};
    const int o = std::clamp(it.fillOrigin, 0, 3);
    switch (it.fillMethod) {
        case Image::FillMethod::Radial90: {
            // The pivot is a corner: origin 0 sits at the bottom-left and sweeps clockwise from
            // straight up to the right.
            const Setup t[4] = {{{0, 0}, P / 2, P / 2},
                                {{0, 1}, 0, P / 2},
                                {{1, 1}, -P / 2, P / 2},
                                {{1, 0}, P, P / 2}};
            s = t[o];
            break;
        }
        case Image::FillMethod::Radial180: {
            const Setup t[4] = {{{0.5f, 0}, P, P},
                                {{0, 0.5f}, P / 2, P},
                                {{0.5f, 1}, 0, P},
                                {{1, 0.5f}, -P / 2, P}};
            s = t[o];
            break;
        }
        default: {
            // A full turn about the centre; the origins start at the bottom, right, top and left.
            const Setup t[4] = {{{0.5f, 0.5f}, -P / 2, 2 * P},
                                {{0.5f, 0.5f}, 0, 2 * P},
                                {{0.5f, 0.5f}, P / 2, 2 * P},
                                {{0.5f, 0.5f}, P, 2 * P}};
            s = t[o];
            break;
        }
    }
    const float amount = s.sweep * Mathf::Clamp01(it.fillAmount);
    if (amount <= 0) return;
    // Clockwise turns toward smaller angles (y up). Counter-clockwise part fills start from the
    // far side of a partial sweep, and from the same origin for a full turn.
    float from = s.start, dir = -1;
    // For the bottom-left corner, a start of 90 and a sweep of 90 degrees become from = 0, turning
    // up. A full circle at a quarter fill from the bottom covers the lower left clockwise and the
    // lower right counter-clockwise.
    if (!it.fillClockwise) {
        dir = 1;
        if (s.sweep < 2 * P) from = s.start - s.sweep;
    }
    // Rays lie at most about 2 degrees apart, so a half turn takes about 90 steps. Straight chords
    // join them, so larger steps would cut more off the corners.
    const int steps = std::max(2, static_cast<int>(std::ceil(amount / (P / 90))));
    std::vector<Vector2> rim;
    rim.reserve(steps + 1);
    for (int i = 0; i <= steps; ++i) rim.push_back(Exit(s.centre, from + dir * amount * i / steps));
    Fan(dl, f, uv, s.centre, rim, col);
}

// Settles texture, uv and colour first, then the frame, then the shape for the image type. The
// texture is popped after the switch, so its cases have to leave with break and not return.
void DrawImage(ImDrawList& dl, const UIDrawItem& it, float screenH) {
    Frame f = MakeFrame(it, screenH);
    const Texture2D* tex = nullptr;
    UvRect uv;
    float spriteW = 0, spriteH = 0;
    Vector4 border{0, 0, 0, 0};
    if (it.kind == UIDrawItem::Kind::RawImage) {
        tex = it.texture.get();
        uv = {it.uvRect.x, it.uvRect.y, it.uvRect.x + it.uvRect.width,
              it.uvRect.y + it.uvRect.height};
        if (tex)
            spriteW = static_cast<float>(tex->width()), spriteH = static_cast<float>(tex->height());
    } else if (it.sprite) {
        tex = it.sprite->texture.get();
        spriteW = it.sprite->rect.width;
        spriteH = it.sprite->rect.height;
        border = it.sprite->border;
        // The sprite's rect is in texture pixels: x = 64 and width 32 in a texture 128 wide give u
        // from 0.5 to 0.75.
        if (tex && tex->width() > 0 && tex->height() > 0) {
            const float tw = static_cast<float>(tex->width()),
                        th = static_cast<float>(tex->height());
            const Rect& r = it.sprite->rect;
            uv = {r.x / tw, r.y / th, (r.x + r.width) / tw, (r.y + r.height) / th};
        }
    }
    // A missing texture draws the colour alone (the font atlas's white pixel).
    const ImTextureID id =
        tex ? static_cast<ImTextureID>(const_cast<Texture2D*>(tex)) : ImGui::GetIO().Fonts->TexID;
    if (!tex) {
        const ImVec2 w = ImGui::GetIO().Fonts->TexUvWhitePixel;
        uv = {w.x, w.y, w.x, w.y};
    }
    const ImU32 col = ToImColor(it.color);
    // ImGui keeps only the texture's address, so the texture has to live until the draw data has
    // been rendered.
    dl.PushTextureID(id);
    if (it.preserveAspect && spriteW > 0 && spriteH > 0 && it.imageType != Image::Type::Sliced) {
        const float fw = f.width(), fh = f.height();
        if (fw > 0 && fh > 0) {
            // A square sprite in a 200 x 100 rect has want = 1 and have = 2, so su = 0.5 and the
            // picture takes the middle 100 x 100.
            const float want = spriteW / spriteH, have = fw / fh;
            float su = 1, sv = 1;
            if (have > want)
                su = want / have;
            else
                sv = have / want;
            const ImVec2 o = f.At((1 - su) / 2, (1 - sv) / 2);
            f = {o, {f.axisU.x * su, f.axisU.y * su}, {f.axisV.x * sv, f.axisV.y * sv}};
        }
    }
    switch (it.imageType) {
        case Image::Type::Filled: {
            // Origin 1 fills from the right, or from the top for vertical fills: at 0.3 it covers
            // 0.7..1 in place of 0..0.3.
            const float a = Mathf::Clamp01(it.fillAmount);
            if (it.fillMethod == Image::FillMethod::Horizontal) {
                if (it.fillOrigin == 1)
                    Quad(dl, f, uv, 1 - a, 0, 1, 1, col);
                else
                    Quad(dl, f, uv, 0, 0, a, 1, col);
            } else if (it.fillMethod == Image::FillMethod::Vertical) {
                if (it.fillOrigin == 1)
                    Quad(dl, f, uv, 0, 1 - a, 1, 1, col);
                else
                    Quad(dl, f, uv, 0, 0, 1, a, col);
            } else {
                RadialFill(dl, f, uv, it, col);
            }
            break;
        }
        case Image::Type::Sliced: {
            const float fw = f.width(), fh = f.height();
            if (fw <= 0 || fh <= 0 || spriteW <= 0 || spriteH <= 0 || border == Vector4(0)) {
                Quad(dl, f, uv, 0, 0, 1, 1, col);
                break;
            }
            // Border widths keep their pixel size, each at most half the rect.
            const float l = std::min(border.x, fw / 2) / fw, r = std::min(border.z, fw / 2) / fw;
            const float b = std::min(border.y, fh / 2) / fh, t = std::min(border.w, fh / 2) / fh;
            // border is left, bottom, right, top. In a rect 100 wide a left border of 20 gives l =
            // 0.2; in one 30 wide it is held to 15, so l = 0.5 and opposite borders meet without
            // crossing.
            const float xs[4] = {0, l, 1 - r, 1}, ys[4] = {0, b, 1 - t, 1};
            const float us[4] = {0, border.x / spriteW, 1 - border.z / spriteW, 1};
            const float vs[4] = {0, border.y / spriteH, 1 - border.w / spriteH, 1};
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) {
                    if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
                    const ImVec2 p0 = f.At(xs[i], ys[j]), p1 = f.At(xs[i], ys[j + 1]);
                    const ImVec2 p2 = f.At(xs[i + 1], ys[j + 1]), p3 = f.At(xs[i + 1], ys[j]);
                    dl.AddImageQuad(id, p0, p1, p2, p3, uv.At(us[i], vs[j]),
                                    uv.At(us[i], vs[j + 1]), uv.At(us[i + 1], vs[j + 1]),
                                    uv.At(us[i + 1], vs[j]), col);
                }
            break;
        }
        default:
            Quad(dl, f, uv, 0, 0, 1, 1, col);
            break;
    }
    dl.PopTextureID();
}

void DrawRichText(ImDrawList& dl, const UIDrawItem& it, float screenH) {
    const float size = static_cast<float>(std::max(1, it.fontSize));
    const bool bold =
        it.fontStyle == Text::FontStyle::Bold || it.fontStyle == Text::FontStyle::BoldAndItalic;
    const Rect& r = it.screenRect;
    // A wrap width of 0 means no limit to LayoutRichText, so overflowing text runs on past the
    // rect.
    const float wrap = it.horizontalOverflow == Text::HorizontalWrapMode::Wrap ? r.width : 0.0f;
    const auto lines =
        CanvasDrawer::LayoutRichText(CanvasDrawer::ParseRichText(it.text, size, bold), wrap);
    if (lines.empty()) return;
    float blockH = 0;
    for (const auto& l : lines) blockH += l.size * it.lineSpacing;
    const int a = static_cast<int>(it.alignment);
    const int row = a / 3, col = a % 3;
    const float top = screenH - r.yMax();
    float y = row == 0 ? top : row == 1 ? top + (r.height - blockH) / 2 : top + r.height - blockH;
    const bool clip = it.verticalOverflow == Text::VerticalWrapMode::Truncate;
    if (clip) dl.PushClipRect(ImVec2(r.x, top), ImVec2(r.xMax(), top + r.height), true);
    for (const auto& line : lines) {
        const float lineH = line.size * it.lineSpacing;
        float x = col == 0   ? r.x
                  : col == 1 ? r.x + (r.width - line.width) / 2
                             : r.xMax() - line.width;
        // Pieces share the line's bottom, centred in the line as plain text is.
        const float bottom = y + (lineH + line.size) / 2;
        // With line size 20 and spacing 1.5, lineH is 30 and the bottom is 25 below y, so a piece
        // of size 10 starts at 15.
        for (const auto& p : line.pieces) {
            Color c = it.color;
            // A tag replaces the colour but the item's alpha still multiplies in, so fading the
            // item fades its coloured words too: 0.5 of 0.8 gives 0.4.
            if (p.hasColor) c = {p.color.r, p.color.g, p.color.b, p.color.a * it.color.a};
            dl.AddText(ImGuiLayer::font(p.bold), p.size,
                       ImVec2(std::round(x), std::round(bottom - p.size)), ToImColor(c),
                       p.text.c_str(), p.text.c_str() + p.text.size());
            x += p.width;
        }
        y += lineH;
    }
    if (clip) dl.PopClipRect();
}

void DrawText(ImDrawList& dl, const UIDrawItem& it, float screenH) {
    if (it.richText && CanvasDrawer::HasTags(it.text)) {
        DrawRichText(dl, it, screenH);
        return;
    }
    const float size = static_cast<float>(std::max(1, it.fontSize));
    const bool bold =
        it.fontStyle == Text::FontStyle::Bold || it.fontStyle == Text::FontStyle::BoldAndItalic;
    ImFont* font = ImGuiLayer::font(bold);
    const Rect& r = it.screenRect;
    const float wrap = it.horizontalOverflow == Text::HorizontalWrapMode::Wrap ? r.width : 0.0f;
    auto lines = CanvasDrawer::BreakLines(it.text, size, wrap, bold);
    if (lines.empty()) {
        if (it.caret < 0) return;
        lines.push_back({"", 0});  // an empty field still shows its caret
    }
    const float lineH = size * it.lineSpacing;
    const float blockH = lineH * static_cast<float>(lines.size());
    const int a = static_cast<int>(it.alignment);  // upper/middle/lower x left/center/right
    const int row = a / 3, col = a % 3;
    const float top = screenH - r.yMax();
    float y = row == 0 ? top : row == 1 ? top + (r.height - blockH) / 2 : top + r.height - blockH;
    const bool clip = it.verticalOverflow == Text::VerticalWrapMode::Truncate;
    if (clip) dl.PushClipRect(ImVec2(r.x, top), ImVec2(r.xMax(), top + r.height), true);
    const ImU32 c = ToImColor(it.color);
    const bool editing = it.caret >= 0 || it.selectionEnd > it.selectionStart;
    for (size_t li = 0; li < lines.size(); ++li) {
        const auto& line = lines[li];
        const float x = col == 0   ? r.x
                        : col == 1 ? r.x + (r.width - line.width) / 2
                                   : r.xMax() - line.width;
        // An input field's selection and caret, on its (single) line.
        if (editing && li == 0) {
            // Turns a count of code points into an x position by measuring the text before it.
            // UTF-8 continuation bytes, those of the form 10xxxxxx, are stepped over, so the caret
            // does not land inside a character; a count past the end stops at the end.
            auto at = [&](int codePoints) {
                const char* s = line.text.c_str();
                const char* e = s + line.text.size();
                const char* p = s;
                for (int n = 0; n < codePoints && p < e; ++n) {
                    ++p;
                    while (p < e && (static_cast<unsigned char>(*p) & 0xC0) == 0x80) ++p;
                }
                return x + font->CalcTextSizeA(size, FLT_MAX, 0, s, p).x;
            };
            // Added before the text so that the glyphs are drawn over the highlight.
            if (it.selectionEnd > it.selectionStart)
                dl.AddRectFilled(ImVec2(at(it.selectionStart), y),
                                 ImVec2(at(it.selectionEnd), y + lineH),
                                 ToImColor(it.selectionColor));
            if (it.caret >= 0) {
                const float cx = std::round(at(it.caret));
                // One sixteenth of the font size but at least a pixel: 1 at size 14, 2 at size 32.
                dl.AddRectFilled(ImVec2(cx, y + (lineH - size) / 2),
                                 ImVec2(cx + std::max(1.0f, size / 16), y + (lineH + size) / 2),
                                 ToImColor(it.caretColor));
            }
        }
        dl.AddText(font, size, ImVec2(std::round(x), std::round(y + (lineH - size) / 2)), c,
                   line.text.c_str(), line.text.c_str() + line.text.size());
        y += lineH;
    }
    if (clip) dl.PopClipRect();
}

// Accepts #rrggbb, #rrggbbaa or a listed name in any letter case, with or without matching quotes;
// #ff8000 gives 1, 0.502, 0 with alpha 1. On failure it returns false and leaves out untouched,
// and ParseRichText then keeps the tag as text.
bool ParseColor(std::string v, Color* out) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    if (!v.empty() && v[0] == '#') {
        const std::string hex = v.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return false;
        for (char ch : hex)
            if (!std::isxdigit(static_cast<unsigned char>(ch))) return false;
        auto byte = [&](size_t i) { return std::stoi(hex.substr(i, 2), nullptr, 16) / 255.0f; };
        *out = {byte(0), byte(2), byte(4), hex.size() == 8 ? byte(6) : 1.0f};
        return true;
    }
    static const std::pair<const char*, Color> names[] = {
        {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},
        {"yellow", {1, 1, 0, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"aqua", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},
        {"fuchsia", {1, 0, 1, 1}},
        {"orange", {1, 0.647f, 0, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"lime", {0, 1, 0, 1}},
        {"pink", {1, 0.753f, 0.796f, 1}},
        {"purple", {0.5f, 0, 0.5f, 1}},
        {"brown", {0.647f, 0.165f, 0.165f, 1}},
        {"navy", {0, 0, 0.5f, 1}},
        {"maroon", {0.5f, 0, 0, 1}},
        {"olive", {0.5f, 0.5f, 0, 1}},
        {"teal", {0, 0.5f, 0.5f, 1}},
        {"silver", {0.753f, 0.753f, 0.753f, 1}},
        {"darkblue", {0, 0, 0.627f, 1}},
        {"lightblue", {0.678f, 0.847f, 0.902f, 1}}};
    std::string lower;
    for (char ch : v) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (auto& [n, c] : names)
        if (lower == n) {
            *out = c;
            return true;
        }
    return false;
}

// Handle of the overlay Install registered last, so that a second Install replaces it and the UI
// is not drawn twice.
int g_overlay = 0;

}  // namespace

// A cheap test that looks at neither the order of the brackets nor the tag names, so 1 < 2 > 0
// passes as well; ParseRichText then keeps it as plain text.
bool CanvasDrawer::HasTags(const std::string& text) {
    return text.find('<') != std::string::npos && text.find('>') != std::string::npos;
}

// Turns tags into runs of one style each. cur collects text in the present style; a known tag
// flushes it and changes the counters or stacks, and style() then loads the new state. Flushing
// has to come before style(), or the text already collected would take the new look.
std::vector<CanvasDrawer::Run> CanvasDrawer::ParseRichText(const std::string& text, float size,
                                                           bool bold) {
    std::vector<Run> runs;
    // Stacks, so closing an inner colour or size brings the outer one back. Bold and italic need
    // only counters, since nested ones add nothing.
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bolds = 0, italics = 0;
    Run cur;
    auto style = [&] {
        cur.bold = bold || bolds > 0;
        cur.italic = italics > 0;
        cur.hasColor = !colors.empty();
        if (cur.hasColor) cur.color = colors.back();
        cur.size = sizes.empty() ? size : sizes.back();
    };
    auto flush = [&] {
        if (!cur.text.empty()) runs.push_back(cur);
        cur.text.clear();
    };
    style();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const size_t end = text.find('>', i + 1);
            if (end != std::string::npos && end - i <= 64) {
                const std::string tag = text.substr(i + 1, end - i - 1);
                bool known = true;
                Color c;
                if (tag == "b") {
                    flush(), ++bolds;
                } else if (tag == "/b") {
                    // A closing tag with nothing open is still removed from the text; clamping at
                    // 0 keeps it from cancelling a later opening one.
                    flush(), bolds = std::max(0, bolds - 1);
                } else if (tag == "i") {
                    flush(), ++italics;
                } else if (tag == "/i") {
                    flush(), italics = std::max(0, italics - 1);
                } else if (tag == "/color") {
                    flush();
                    if (!colors.empty()) colors.pop_back();
                } else if (tag == "/size") {
                    flush();
                    if (!sizes.empty()) sizes.pop_back();
                } else if (tag.rfind("color=", 0) == 0 && ParseColor(tag.substr(6), &c)) {
                    flush();
                    colors.push_back(c);
                } else if (tag.rfind("size=", 0) == 0) {
                    char* stop = nullptr;
                    const std::string v = tag.substr(5);
                    const float px = std::strtof(v.c_str(), &stop);
                    // The whole value has to be a number from 1 to 500: 20 is taken, while 20px is
                    // not and stays visible as text.
                    known = !v.empty() && stop && *stop == '\0' && px >= 1 && px <= 500;
                    if (known) flush(), sizes.push_back(px);
                } else {
                    known = false;
                }
                if (known) {
                    style();
                    i = end;
                    continue;
                }
            }
        }
        cur.text += text[i];
    }
    flush();
    return runs;
}

// Places runs word by word. Each stretch of spaces or non-spaces is measured as a unit and
// appended to the last line; wrapping happens only before a word, and one wider than wrapWidth
// stays whole. The result has at least one line, even without runs.
std::vector<CanvasDrawer::RichLine> CanvasDrawer::LayoutRichText(const std::vector<Run>& runs,
                                                                 float wrapWidth) {
    ImGuiLayer::Init();
    std::vector<RichLine> lines(1);
    float baseSize = runs.empty() ? 0.0f : runs.front().size;
    auto width = [](const Run& r, const char* s, const char* e) {
        return ImGuiLayer::font(r.bold)->CalcTextSizeA(r.size, FLT_MAX, 0, s, e).x;
    };
    auto add = [&](const Run& r, const std::string& piece, float w) {
        RichLine& line = lines.back();
        line.size = std::max(line.size, r.size);
        if (!line.pieces.empty()) {
            Piece& last = line.pieces.back();
            if (last.bold == r.bold && last.size == r.size && last.hasColor == r.hasColor &&
                (!r.hasColor || (last.color.r == r.color.r && last.color.g == r.color.g &&
                                 last.color.b == r.color.b && last.color.a == r.color.a))) {
                last.text += piece;
                last.width += w;
                line.width += w;
                return;
            }
        }
        line.pieces.push_back({piece, w, r.size, r.bold, r.hasColor, r.color});
        line.width += w;
    };
    auto trimEnd = [](RichLine& line) {
        // Spaces may span several pieces, so pieces that become empty are removed until one with
        // visible text is reached. The widths shrink along, or right-aligned lines would end short
        // of the edge.
        while (!line.pieces.empty()) {
            Piece& p = line.pieces.back();
            size_t n = p.text.size();
            while (n > 0 && p.text[n - 1] == ' ') --n;
            if (n == p.text.size()) break;
            const float cut = p.width - ImGuiLayer::font(p.bold)
                                            ->CalcTextSizeA(p.size, FLT_MAX, 0, p.text.c_str(),
                                                            p.text.c_str() + n)
                                            .x;
            line.width -= cut;
            p.text.resize(n);
            p.width -= cut;
            if (n > 0) break;
            line.pieces.pop_back();
        }
    };
    auto newLine = [&] {
        trimEnd(lines.back());
        // A line with no pieces has no size of its own and takes that of the first run, which
        // keeps blank lines from collapsing.
        if (lines.back().size <= 0) lines.back().size = baseSize;
        lines.emplace_back();
    };
    for (const Run& r : runs) {
        const std::string& t = r.text;
        size_t i = 0;
        while (i < t.size()) {
            if (t[i] == '\n') {
                newLine();
                ++i;
                continue;
            }
            size_t j = i;
            const bool space = t[i] == ' ';
            while (j < t.size() && t[j] != '\n' && (t[j] == ' ') == space) ++j;
            const float w = width(r, t.c_str() + i, t.c_str() + j);
            // Not to be used after newLine, which grows the vector and may move its lines; add
            // looks up the last line again for itself.
            RichLine& line = lines.back();
            if (space) {
                if (!line.pieces.empty()) add(r, t.substr(i, j - i), w);
            } else {
                // With wrapWidth 100, a line at 60 and a word of 50 make 110, so the word moves
                // down and newLine trims the spaces left behind.
                if (wrapWidth > 0 && !line.pieces.empty() && line.width + w > wrapWidth) {
                    newLine();
                }
                add(r, t.substr(i, j - i), w);
            }
            i = j;
        }
    }
    trimEnd(lines.back());
    if (lines.back().size <= 0) lines.back().size = baseSize;
    return lines;
}

// Recognises tags by their opening characters; entries ending in the bracket must match whole, so
// a tag named bold stays while b goes. The values of color and size are not checked, and a tag
// without a closing bracket is kept.
std::string CanvasDrawer::StripTags(const std::string& text) {
    if (text.find('<') == std::string::npos) return text;
    static const char* tags[] = {"b>", "/b>", "i>", "/i>", "/color>", "/size>", "color=", "size="};
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            bool stripped = false;
            for (const char* t : tags) {
                const size_t n = std::strlen(t);
                if (text.compare(i + 1, n, t) != 0) continue;
                const size_t end = text.find('>', i + 1);
                if (end == std::string::npos) break;
                i = end;
                stripped = true;
                break;
            }
            if (stripped) continue;
        }
        out += text[i];
    }
    return out;
}

// Splits at line feeds first, then wraps each paragraph. Empty text gives one empty line.
std::vector<CanvasDrawer::Line> CanvasDrawer::BreakLines(const std::string& text, float size,
                                                         float wrapWidth, bool bold) {
    ImGuiLayer::Init();
    ImFont* font = ImGuiLayer::font(bold);
    std::vector<Line> out;
    const float scale = size / font->FontSize;
    size_t start = 0;
    // The <= lets text ending in a line feed yield a last empty line; the break below ends the
    // loop when no line feed is left.
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        if (nl == std::string::npos) nl = text.size();
        const char* s = text.c_str() + start;
        const char* e = text.c_str() + nl;
        if (s == e) out.push_back({"", 0});
        while (s < e) {
            const char* cut = e;
            if (wrapWidth > 0) {
                cut = font->CalcWordWrapPositionA(scale, s, e, wrapWidth);
                // Without progress here the loop would never end. The whole UTF-8 character is
                // taken so that the next line does not start with a continuation byte.
                if (cut <= s) {  // a word wider than the line: at least one character
                    cut = s + 1;
                    while (cut < e && (static_cast<unsigned char>(*cut) & 0xC0) == 0x80) ++cut;
                }
            }
            const char* stop = cut;
            while (stop > s && stop[-1] == ' ') --stop;
            // The width is measured after trimming, so centred and right-aligned lines follow the
            // visible text.
            out.push_back({std::string(s, stop), font->CalcTextSizeA(size, FLT_MAX, 0, s, stop).x});
            s = cut;
            while (s < e && *s == ' ') ++s;
        }
        if (nl == text.size()) break;
        start = nl + 1;
    }
    return out;
}

Vector2 CanvasDrawer::Measure(const std::string& text, int fontSize, float lineSpacing,
                              float wrapWidth) {
    const float size = static_cast<float>(std::max(1, fontSize));
    if (HasTags(text)) {
        const auto rich = LayoutRichText(ParseRichText(text, size, false), wrapWidth);
        float w = 0, h = 0;
        for (auto& l : rich) {
            w = std::max(w, l.width);
            h += l.size * lineSpacing;
        }
        // The width rounds up so that a rect of this width is not narrower than the text; the
        // height adds up the lines, each scaled by lineSpacing.
        return {std::ceil(w), h};
    }
    const auto lines = BreakLines(text, size, wrapWidth);
    float w = 0;
    for (auto& l : lines) w = std::max(w, l.width);
    return {std::ceil(w), size * lineSpacing * static_cast<float>(lines.size())};
}

void CanvasDrawer::Draw(ImDrawList& dl, const std::vector<UIDrawList>& lists, float screenH) {
    for (const UIDrawList& list : lists) {
        for (const UIDrawItem& it : list.items) {
            if (it.color.a <= 0.0f) continue;
            if (it.clipped) {
                const Rect& c = it.clipRect;
                // Both skips come before the push, so pushes and pops stay paired.
                if (c.width <= 0 || c.height <= 0) continue;
                dl.PushClipRect(ImVec2(c.x, screenH - c.yMax()), ImVec2(c.xMax(), screenH - c.y),
                                true);
            }
            if (it.kind == UIDrawItem::Kind::Text)
                DrawText(dl, it, screenH);
            else
                DrawImage(dl, it, screenH);
            if (it.clipped) dl.PopClipRect();
        }
    }
}

void CanvasDrawer::Install() {
    ImGuiLayer::Init();
    // A sprite without a texture counts as opaque. Flooring, unlike a cast alone, sends -0.5 to
    // pixel -1 and not to 0.
    Image::alphaSampler() = [](const Sprite& sprite, Vector2 px) {
        if (!sprite.texture) return 1.0f;
        return sprite.texture
            ->GetPixel(static_cast<int>(std::floor(px.x)), static_cast<int>(std::floor(px.y)))
            .a;
    };
    Text::measurer() = [](const std::string& text, int fontSize, float lineSpacing,
                          float wrapWidth) {
        return Measure(text, fontSize, lineSpacing, wrapWidth);
    };
    Graphics::RemoveOverlay(g_overlay);
    g_overlay = Graphics::AddOverlay([] {
        auto lists = UISystem::CollectDrawLists();
        if (lists.empty()) return;
        Draw(*ImGui::GetBackgroundDrawList(), lists, static_cast<float>(Graphics::screenHeight()));
    });
}

}  // namespace engine
