#pragma once
#include <string>

#include "engine/ui/UISystem.h"

namespace engine {

// Drives widgets from tests by object name.
class UITestDriver {
public:
    // First object with this name in the loaded scenes (hierarchy order).
    static GameObject* Find(const std::string& name, bool includeInactive = false);
    // Centre of an object's rect in screen pixels.
    static Vector2 ScreenCenter(const GameObject* go);
    // Presses and releases the pointer on the named control at once (down, up, click to its
    // handlers). False, with a log line, when the object is missing, inactive or handles no
    // click.
    static bool Click(const std::string& name);
    // Taps the centre of the named object through the input queue and runs the frames it
    // takes (press frame, release frame). The tap reaches whatever is topmost there.
    static bool Tap(const std::string& name);
    static void TapAt(Vector2 screenPoint);
    // Touch drag from one point to another over the given number of move frames.
    static void Drag(Vector2 from, Vector2 to, int moveFrames = 5);
    static void Frames(int n);
};

}  // namespace engine
