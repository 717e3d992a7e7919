#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/input/Screen.h"
#include "engine/math/Math.h"

namespace engine {

enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 127,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    Home = 278,
    End = 279,
    F1 = 282,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    RightShift = 303,
    LeftShift = 304,
    RightControl = 305,
    LeftControl = 306,
    Mouse0 = 323,
    Mouse1 = 324,
    Mouse2 = 325,
};

enum class TouchPhase : int { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vector2 position{0, 0};  // pixels, origin bottom-left
    Vector2 deltaPosition{0, 0};
    float deltaTime = 0.0f;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

// Frame-stable view of the devices. Devices (the window layer, tests) queue raw events; the
// engine's input phase applies them once per frame, so "down this frame" holds for one frame.
// When one frame's queue would both press and release the same key, button or finger, the
// release waits for the next frame.
class Input {
public:
    static int touchCount() { return static_cast<int>(State().touches.size()); }
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches() { return State().touches; }

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition() { return Vector3(State().mouse, 0.0f); }
    static Vector2 mouseScrollDelta() { return State().scroll; }
    static bool mousePresent;

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    // Characters typed this frame (UTF-8; "\b" for backspace, "\n" for return).
    static const std::string& inputString() { return State().text; }

    // Device feed.
    static void QueueKey(KeyCode key, bool down);
    static void QueueText(const std::string& utf8);
    static void QueueMouseMove(Vector2 position);
    static void QueueMouseButton(int button, bool down);
    static void QueueScroll(Vector2 delta);
    static void QueueTouch(int fingerId, TouchPhase phase, Vector2 position);

    // Applies the queued events (the engine's input phase calls it).
    static void NewFrame();
    static void Reset();

private:
    enum class Kind { Key, Text, MouseMove, MouseButton, Scroll, Touch };
    struct Event {
        Kind kind = Kind::Key;
        int code = 0;  // key, button, finger
        bool down = false;
        TouchPhase phase = TouchPhase::Began;
        Vector2 v{0, 0};
        std::string text;
    };
    struct Data {
        std::vector<Touch> touches;
        std::vector<int> keysHeld, keysDown, keysUp;
        bool mouseHeld[3] = {false, false, false};
        bool mouseDown[3] = {false, false, false};
        bool mouseUp[3] = {false, false, false};
        Vector2 mouse{0, 0};
        Vector2 scroll{0, 0};
        std::string text;
        std::deque<Event> queue;
        float lastFrameTime = 0.0f;
    };
    static Data& State();
    static bool Apply(const Event& e);
};

// Installs the input phase hook (idempotent; call again after Engine::Reset).
void InstallInputHooks();

}  // namespace engine
