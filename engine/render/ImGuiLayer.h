#pragma once
#include <memory>
#include <string>

struct ImDrawData;
struct ImFont;

namespace engine {

class Texture2D;

// Dear ImGui as the 2D drawing layer over the 3D view: a context, a font atlas built from a
// TTF file, and one frame of draw lists at a time. Works without a GPU (headless runs build
// the same draw lists; the null renderer drops them).
class ImGuiLayer {
public:
    // Creates the context and the font atlas. Idempotent.
    static void Init();
    static void Shutdown();
    static bool ready();

    // Pixel size the atlas was built at; drawing at other sizes scales it.
    static constexpr float kFontSize = 32.0f;
    static ImFont* font(bool bold = false);
    static Texture2D* fontTexture();
    // The TTF file in use (empty when the built-in bitmap font serves).
    static const std::string& fontPath();

    static void BeginFrame(int width, int height, float deltaTime);
    static ImDrawData* EndFrame();
};

}  // namespace engine
