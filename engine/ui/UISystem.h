#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

// One graphic to draw, in screen pixels (origin bottom-left, y up).
struct UIDrawItem {
    enum class Kind : int { Image = 0, RawImage = 1, Text = 2 };
    Kind kind = Kind::Image;
    const Graphic* graphic = nullptr;
    const GameObject* object = nullptr;
    std::array<Vector2, 4> corners{};  // bottom-left, top-left, top-right, bottom-right
    Rect screenRect;                   // bounds of the corners
    Color color;                       // colour x tint, alpha x canvas-group alpha
    bool clipped = false;
    Rect clipRect;  // intersection of the masks above it, when clipped
    // Image
    std::shared_ptr<Sprite> sprite;
    Image::Type imageType = Image::Type::Simple;
    Image::FillMethod fillMethod = Image::FillMethod::Radial360;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    bool fillCenter = true;
    // RawImage
    std::shared_ptr<Texture2D> texture;
    Rect uvRect{0, 0, 1, 1};
    // Text
    std::string text;
    int fontSize = 0;
    std::string font;
    Text::FontStyle fontStyle = Text::FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Text::HorizontalWrapMode horizontalOverflow = Text::HorizontalWrapMode::Wrap;
    Text::VerticalWrapMode verticalOverflow = Text::VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;
    bool richText = true;  // <b>, <i>, <color=..>, <size=..> tags style the text
    // The text of a focused input field: caret (-1: not shown) and selection, in code points.
    int caret = -1;
    int selectionStart = 0, selectionEnd = 0;
    Color caretColor;
    Color selectionColor;
};

struct UIDrawList {
    Canvas* canvas = nullptr;
    Canvas::RenderMode renderMode = Canvas::RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    std::vector<UIDrawItem> items;  // back to front
};

// Runs the UI each frame: canvas sizes, fades, control states, dirty layouts, and the event
// system on the frame's input.
class UISystem {
public:
    // Installs the frame hooks (idempotent; call again after Engine::Reset).
    static void Install();
    // Input phase: layouts up to date, then pointer and key events.
    static void ProcessInput();
    // After LateUpdate: canvases, fades, control states, layouts.
    static void LateFrame();

    // Every enabled root canvas's visible graphics, canvases back to front.
    static std::vector<UIDrawList> CollectDrawLists();

    // The device back key (Escape) went down this frame.
    static bool backKeyPressed();
    // Runs in the input phase of the frame the back key goes down.
    static Signal<>& onBackKey();

    // Builds a layout template under a parent (a canvas or a panel) as its last child.
    static GameObject* Instantiate(const nlohmann::json& layout, Transform* parent);
};

// Registers the UI component classes by the names layouts use.
void RegisterUIClasses();
// Same as UISystem::Install (and the input hooks).
void InstallUIHooks();

}  // namespace engine
