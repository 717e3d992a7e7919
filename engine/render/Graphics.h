#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/render/FrameData.h"
#include "engine/render/Renderer.h"

namespace engine {

class Texture2D;

class Window;

// Registers the render components by the names data uses ("MeshRenderer", "Camera", ...).
void RegisterRenderClasses();

struct GraphicsOptions {
    bool headless = false;  // null renderer, no window
    int width = 1280;
    int height = 720;
    bool vsync = true;
    bool resizable = true;
    std::string title = "Cricket";
};

// The rendering service: owns the window and the renderer, builds each frame from the
// enabled cameras, lights and renderers, and writes screenshots.
class Graphics {
public:
    // Opens a window with an OpenGL 3.3 context unless headless or no display is reachable;
    // then the null renderer serves (logged once). Never fails.
    static void Init(const GraphicsOptions& options);
    static void Shutdown();

    static bool headless();
    static Renderer& renderer();
    static Window* window();

    // Size of the screen in pixels (the window's drawable, or the headless size).
    static int screenWidth();
    static int screenHeight();
    static void SetScreenSize(int width, int height);

    // Installs the frame hooks (event pump at Input, drawing at Render). Idempotent; call it
    // again after Engine::Reset.
    static void InstallHooks();

    // Builds the frame the renderer draws (public for tests and benchmarks).
    static FrameData BuildFrame();
    // Builds, draws, captures a requested screenshot, presents.
    static void RenderFrame();

    // Writes the next drawn frame to a PNG file. The result is known after that frame.
    static void CaptureScreenshot(const std::string& path);
    // Result of the last capture: true when the file was written.
    static bool lastCaptureSucceeded();
    static bool capturePending();

    // Draws one frame in `frames` (1, the default: every frame; 0: none); a frame that a capture
    // waits for is always drawn. For long runs in a window whose every frame nobody watches, and
    // headless runs, whose frames nobody sees.
    static void SetDrawInterval(int frames);
    static bool DrawsThisFrame();
    // Hands the next drawn frame to `done` as a texture (pixel (0, 0) at the lower left), or
    // null with a log line when the renderer cannot read its frame (headless). Several
    // requests for one frame each get the same pixels in their own texture.
    using CaptureFn = std::function<void(std::shared_ptr<Texture2D>)>;
    static void CaptureScreenshotAsTexture(CaptureFn done);

    // Drawn after the cameras, on top of the 3D view (screens, diagnostic overlays), inside
    // an ImGui frame: overlays draw with ImGui's draw lists, in pixels from the top-left.
    using OverlayFn = std::function<void()>;
    static int AddOverlay(OverlayFn fn, int order = 0);
    static void RemoveOverlay(int id);
    // Frame time and counts in a corner (an ImGui window).
    static void SetDiagnosticsVisible(bool visible);
    static bool diagnosticsVisible();
};

}  // namespace engine
