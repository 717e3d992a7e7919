#pragma once

namespace engine {

// Size of the drawing surface in pixels. Headless runs keep the size they are given.
class Screen {
public:
    static int width;   // default 1280
    static int height;  // default 720
    static float dpi;
    static void SetResolution(int w, int h);
    static void Reset();
};

}  // namespace engine
