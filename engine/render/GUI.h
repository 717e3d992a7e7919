#pragma once
// Immediate-mode labels for diagnostic overlays: called from an overlay pass
// (Graphics::AddOverlay), positions in pixels from the top-left corner of the screen.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Sprite.h"

namespace engine {

struct GUIStyle {
    int fontSize = 16;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Color textColor = Color::white();
};

class GUI {
public:
    // Multiplies the colour of the labels that follow (white leaves them as styled).
    static Color contentColor;

    // Draws text inside the rect (x, y of its top-left corner, y down).
    static void Label(const Rect& rect, const std::string& text, const GUIStyle& style);

    struct DrawnLabel {
        Rect rect;
        std::string text;
        int fontSize = 0;
        Color color;
    };
    // Labels of the last frame that drew any, and that frame's number.
    static const std::vector<DrawnLabel>& lastLabels();
    static int64_t lastLabelFrame();
};

}  // namespace engine
