#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/FrameData.h"

struct ImDrawData;

namespace engine {

// Draws a frame built from the scene. The null renderer (headless) draws nothing; the OpenGL
// renderer draws into the window's back buffer.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual const char* name() const = 0;
    virtual bool isNull() const { return false; }
    // True when Render draws the frame's texture passes (the null renderer leaves them to the
    // CPU).
    virtual bool drawsTexturePasses() const { return false; }
    virtual void Render(const FrameData& frame) = 0;
    // Draws 2D draw lists (screens, overlays) over what Render drew, in pixels from the top-left.
    virtual void RenderDrawData(const ImDrawData& data) = 0;
    // The frame just drawn, RGBA rows from the top; false when there is nothing to read.
    virtual bool ReadPixels(int& width, int& height, std::vector<uint8_t>& rgbaTopDown) = 0;
};

class NullRenderer : public Renderer {
public:
    const char* name() const override { return "null"; }
    bool isNull() const override { return true; }
    void Render(const FrameData& frame) override {
        ++frames;
        lastDrawItems = frame.drawItems;
    }
    void RenderDrawData(const ImDrawData& data) override;
    bool ReadPixels(int&, int&, std::vector<uint8_t>&) override { return false; }
    int64_t frames = 0;
    int lastDrawItems = 0;
    int lastOverlayVertices = 0;
};

}  // namespace engine
