#pragma once
#include <string>

namespace cricket::app {

struct Options {
    bool headless = true;
    double timeStep = 1.0 / 60.0;
    // In a window: frames step by `timeStep`, paced to the wall clock, so a seeded run plays as
    // it does headless (otherwise the window runs on the wall clock).
    bool fixedStep = false;
    // Headless: above 0, the virtual clock waits for the wall clock, `pace` game seconds to a
    // wall second (a match against a peer on another device runs on both at one speed).
    double pace = 0.0;
    std::string screenshot;
};

// Registers every module's classes and installs the engine services the game uses.
bool Setup(const Options& options);
// Draws the current frame once more into a PNG file; false (logged) when nothing was drawn.
bool WriteScreenshot(const std::string& path);
void Shutdown();

}  // namespace cricket::app
