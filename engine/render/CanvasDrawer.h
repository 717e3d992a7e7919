#pragma once
#include <string>
#include <vector>

#include "engine/math/Math.h"

struct ImFont;
struct ImDrawList;

namespace engine {

struct UIDrawItem;
struct UIDrawList;

// Draws the UI toolkit's canvases over the 3D view through ImGui draw lists: images (simple,
// sliced, filled, aspect kept), raw images and text with the TTF font atlas, in canvas order,
// clipped by masks. Text measurement for layout uses the same font and line breaking.
class CanvasDrawer {
public:
    // Adds the canvas overlay and the text measurer. Idempotent.
    static void Install();

    // Draws draw lists into an ImGui draw list; screen height flips y to ImGui's top-left origin.
    static void Draw(ImDrawList& dl, const std::vector<UIDrawList>& lists, float screenHeight);

    struct Line {
        std::string text;
        float width = 0;
    };
    // Breaks text into lines at "\n" and, when wrapWidth > 0, at word boundaries.
    static std::vector<Line> BreakLines(const std::string& text, float fontSize, float wrapWidth,
                                        bool bold = false);
    // Rich-text tags (<b>, <i>, <color=..>, <size=..> and their ends) removed.
    static std::string StripTags(const std::string& text);
    static Vector2 Measure(const std::string& text, int fontSize, float lineSpacing,
                           float wrapWidth);

    // Rich text: runs of one style. Tags nest; <color=#RRGGBB[AA]> or a colour name ("red",
    // "green", ...), <size=N> in pixels, <b>, <i>. Malformed or unknown tags stay as text.
    struct Run {
        std::string text;
        bool bold = false;
        bool italic = false;
        bool hasColor = false;
        Color color;
        float size = 0;
    };
    static std::vector<Run> ParseRichText(const std::string& text, float size, bool bold);
    struct Piece {
        std::string text;
        float width = 0;
        float size = 0;
        bool bold = false;
        bool hasColor = false;
        Color color;
    };
    struct RichLine {
        std::vector<Piece> pieces;
        float width = 0;
        float size = 0;  // the largest font size on the line
    };
    // Lays runs out in lines at "\n" and, when wrapWidth > 0, between words.
    static std::vector<RichLine> LayoutRichText(const std::vector<Run>& runs, float wrapWidth);
    static bool HasTags(const std::string& text);
};

}  // namespace engine
