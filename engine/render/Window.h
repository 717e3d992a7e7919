#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Math.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct GraphicsOptions;

// A device input event in engine terms: positions in pixels, origin bottom-left, y up. The
// mouse's left button stands in for touch pointer 0; fingers are pointers from 1.
struct DeviceEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        PointerCancel,
        KeyDown,
        KeyUp,
        Scroll,
        Text
    };
    Kind kind = Kind::PointerMove;
    int pointerId = 0;
    int button = 0;        // mouse: 0 left, 1 right, 2 middle
    int keycode = 0;       // engine KeyCode value (0 for keys it has no code for)
    bool touch = false;    // a finger rather than the mouse
    bool pressed = false;  // for mouse moves: the left button is held
    Vector2 position{0, 0};
    Vector2 scroll{0, 0};
    std::string key;  // SDL key name ("Escape", "Space", "A"); typed UTF-8 for Text
    bool repeat = false;
};

// Turns one SDL event into a device event; nothing for events that are not input. The
// window height flips y to the engine's bottom-left origin.
std::optional<DeviceEvent> TranslateSdlEvent(const SDL_Event& e, int windowWidth, int windowHeight);

// The SDL window with its OpenGL 3.3 core context.
class Window {
public:
    // Null (with a log line) when SDL video or the context cannot start.
    static std::unique_ptr<Window> Open(const GraphicsOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* handle() const { return window_; }
    int width() const;  // drawable pixels
    int height() const;
    void Present();
    void SetVSync(bool on);

    // Handles pending SDL events: focus, minimise (pause) and close go to Application, size
    // changes to Screen, input to engine::Input
    // (and to the sink, when one is set).
    void PumpEvents();
    using InputSink = std::function<void(const DeviceEvent&)>;
    static void SetInputSink(InputSink sink);
    // Delivers one event as if it came from SDL: to engine::Input, then the sink.
    static void Dispatch(const DeviceEvent& e);

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool minimized_ = false;
};

// Queues a device event on engine::Input: the mouse as mouse buttons and as touch 0, fingers
// as touches, keys with their codes (Backspace and Return also as typed "\b" and "\n").
void FeedInput(const DeviceEvent& e);

// True when an X11 or Wayland display is named in the environment.
bool DisplayAvailable();

}  // namespace engine
