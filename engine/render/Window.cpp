/*
 * Opens the OpenGL window and turns SDL's events into engine input. PumpEvents drains the SDL
 * queue, sends focus, minimise, size and close events to Application and Screen, and passes the
 * rest through TranslateSdlEvent, which yields a DeviceEvent or nothing. Dispatch then feeds that
 * event to engine::Input through FeedInput and hands it to the sink. The finger table and the sink
 * are static, so they are not tied to one Window object. Positions go from window units with y
 * down, to window units with y up, to drawable pixels before PumpEvents dispatches them.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <map>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/log/Debug.h"
#include "engine/render/Graphics.h"
#include "engine/runtime/Application.h"

namespace engine {

namespace {
// The sink is built on first use, so it can be set before a window exists. It starts empty, and
// Dispatch tests for that before calling it.
Window::InputSink& Sink() {
    static Window::InputSink sink;
    return sink;
}

// SDL finger ids are large; pointers get small ids from 1 (0 is the mouse).
int FingerPointer(SDL_FingerID finger, bool release) {
    // The table persists between events so that a finger keeps one id from touch to lift.
    static std::map<SDL_FingerID, int> ids;
    auto it = ids.find(finger);
    int id;
    if (it == ids.end()) {
        auto used = [&](int k) {
            for (auto& [f, i] : ids)
                if (i == k) return true;
            return false;
        };
        // Takes the lowest free id. If fingers A and B hold 1 and 2 and A lifts, the next finger
        // gets 1 while B keeps 2.
        id = 1;
        while (used(id)) ++id;
        ids[finger] = id;
    } else {
        id = it->second;
    }
    // The entry goes only after the id has been read, so the lift event still carries the id its
    // touch began with.
    if (release) ids.erase(finger);
    return id;
}
KeyCode ToKeyCode(SDL_Keycode sym) {
    // Letters, digits and the control characters share their ASCII values with KeyCode.
    if ((sym >= SDLK_a && sym <= SDLK_z) || (sym >= SDLK_0 && sym <= SDLK_9))
        return static_cast<KeyCode>(sym);
    // Works by offset, so F1 to F12 must be consecutive in KeyCode as they are in SDL: F5 is F1
    // plus 4.
    if (sym >= SDLK_F1 && sym <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sym - SDLK_F1));
    switch (sym) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;  // the device back key
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        // Keys without a mapping become None, which FeedInput drops; the sink still receives the
        // event with its SDL key name.
        default:
            return KeyCode::None;
    }
}
}  // namespace

void FeedInput(const DeviceEvent& e) {
    using K = DeviceEvent::Kind;
    switch (e.kind) {
        case K::PointerDown:
        case K::PointerUp:
        case K::PointerCancel: {
            // TranslateSdlEvent produces no PointerCancel, so that phase arises only from events
            // that callers build themselves.
            const TouchPhase phase = e.kind == K::PointerDown ? TouchPhase::Began
                                     : e.kind == K::PointerUp ? TouchPhase::Ended
                                                              : TouchPhase::Canceled;
            if (e.touch) {
                Input::QueueTouch(e.pointerId, phase, e.position);
                break;
            }
            // The move is queued ahead of the button, so the pointer position is up to date when
            // the press or release follows.
            Input::QueueMouseMove(e.position);
            if (e.kind != K::PointerCancel)
                Input::QueueMouseButton(e.button, e.kind == K::PointerDown);
            // Only the left button doubles as touch 0. The right and middle buttons stay mouse
            // input alone.
            if (e.button == 0) Input::QueueTouch(0, phase, e.position);
            break;
        }
        case K::PointerMove:
            if (e.touch) {
                Input::QueueTouch(e.pointerId, TouchPhase::Moved, e.position);
                break;
            }
            Input::QueueMouseMove(e.position);
            // Without a held button a mouse move is mere hovering, which has no touch counterpart,
            // so touch 0 moves only during a drag.
            if (e.pressed) Input::QueueTouch(0, TouchPhase::Moved, e.position);
            break;
        case K::Scroll:
            Input::QueueScroll(e.scroll);
            break;
        case K::KeyDown:
        case K::KeyUp: {
            // Auto-repeat events stop here, so holding a key down queues a single key press.
            if (e.repeat) break;
            const auto code = static_cast<KeyCode>(e.keycode);
            if (code == KeyCode::None) break;
            Input::QueueKey(code, e.kind == K::KeyDown);
            if (e.kind == K::KeyDown && code == KeyCode::Backspace) Input::QueueText("\b");
            if (e.kind == K::KeyDown && code == KeyCode::Return) Input::QueueText("\n");
            break;
        }
        case K::Text:
            Input::QueueText(e.key);
            break;
    }
}

// Looks only at the environment and opens no connection. A variable that is set but empty counts
// as absent.
bool DisplayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

std::optional<DeviceEvent> TranslateSdlEvent(const SDL_Event& e, int width, int height) {
    DeviceEvent d;
    // SDL counts y down from the top edge. In a window 600 high, y 10 becomes 590.
    auto flip = [&](float x, float y) { return Vector2(x, static_cast<float>(height) - y); };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL can synthesise mouse events from touches. They are dropped here, and likewise
            // for motion and wheel, because the finger events already report the same gesture and
            // it would count twice.
            if (e.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            switch (e.button.button) {
                case SDL_BUTTON_LEFT:
                    d.button = 0;
                    break;
                case SDL_BUTTON_RIGHT:
                    d.button = 1;
                    break;
                case SDL_BUTTON_MIDDLE:
                    d.button = 2;
                    break;
                // Extra buttons, such as the side buttons, have no engine number and produce no
                // event.
                default:
                    return std::nullopt;
            }
            d.kind = e.type == SDL_MOUSEBUTTONDOWN ? DeviceEvent::Kind::PointerDown
                                                   : DeviceEvent::Kind::PointerUp;
            d.position = flip(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            d.pressed = e.type == SDL_MOUSEBUTTONDOWN;
            return d;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            d.kind = DeviceEvent::Kind::PointerMove;
            d.position = flip(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            // A motion event names no button, so the held state comes from SDL's button mask, and
            // only the left bit counts.
            d.pressed = (e.motion.state & SDL_BUTTON_LMASK) != 0;
            return d;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            d.kind = DeviceEvent::Kind::Scroll;
            d.scroll = {static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)};
            return d;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            d.touch = true;
            d.kind = e.type == SDL_FINGERDOWN ? DeviceEvent::Kind::PointerDown
                     : e.type == SDL_FINGERUP ? DeviceEvent::Kind::PointerUp
                                              : DeviceEvent::Kind::PointerMove;
            d.pointerId = FingerPointer(e.tfinger.fingerId, e.type == SDL_FINGERUP);
            d.pressed = e.type != SDL_FINGERUP;
            // SDL gives finger positions as fractions of the window, so they are scaled to window
            // units before the flip. At height 600, a y of 0.25 becomes 150 and then 450.
            d.position = flip(e.tfinger.x * static_cast<float>(width),
                              e.tfinger.y * static_cast<float>(height));
            return d;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            d.kind = e.type == SDL_KEYDOWN ? DeviceEvent::Kind::KeyDown : DeviceEvent::Kind::KeyUp;
            d.key = SDL_GetKeyName(e.key.keysym.sym);
            d.keycode = static_cast<int>(ToKeyCode(e.key.keysym.sym));
            d.repeat = e.key.repeat != 0;
            return d;
        case SDL_TEXTINPUT:
            d.kind = DeviceEvent::Kind::Text;
            d.key = e.text.text;
            return d;
        default:
            return std::nullopt;
    }
}

std::unique_ptr<Window> Window::Open(const GraphicsOptions& o) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Debug::LogWarning(std::string("Window : no video device (") + SDL_GetError() + ")");
        return nullptr;
    }
    // These attributes must be set before the window is created, since SDL uses them to choose its
    // pixel format and later the context version.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
    SDL_Window* w = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                     SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!w) {
        Debug::LogWarning(std::string("Window : cannot open a window (") + SDL_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext ctx = SDL_GL_CreateContext(w);
    if (!ctx) {
        Debug::LogWarning(std::string("Window : no OpenGL 3.3 core context (") + SDL_GetError() +
                          ")");
        // The window exists by now but no Window object owns it yet, so this path has to destroy
        // it by hand.
        SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique. From here the destructor owns
    // the cleanup of both handles once they are stored.
    std::unique_ptr<Window> win(new Window());
    win->window_ = w;
    win->context_ = ctx;
    // Swap interval applies to the current context; SDL_GL_CreateContext has just made this one
    // current.
    win->SetVSync(o.vsync);
    return win;
}

Window::~Window() {
    // The context goes before the window it was created for. It is stored as void* so that the
    // header needs no SDL include, hence the cast.
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Asks SDL afresh on each call, so the result follows resizes without any cached size to keep in
// step.
int Window::width() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int Window::height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

void Window::SetVSync(bool on) {
    // A failure is logged only when vsync was asked for; failing to turn it off passes silently.
    if (SDL_GL_SetSwapInterval(on ? 1 : 0) != 0 && on)
        Debug::Log(std::string("Window : vsync unavailable (") + SDL_GetError() + ")");
}

void Window::SetInputSink(InputSink sink) { Sink() = std::move(sink); }

void Window::Dispatch(const DeviceEvent& e) {
    // Input is queued before the sink runs, so a sink sees the event after engine::Input has been
    // fed.
    FeedInput(e);
    if (Sink()) Sink()(e);
}

void Window::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            Application::Quit();
            continue;
        }
        if (e.type == SDL_WINDOWEVENT) {
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    Application::NotifyFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    Application::NotifyFocus(false);
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    Application::Quit();
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    // SDL also sends RESTORED when a maximised window returns to normal size. The
                    // flag pairs each resume with an earlier pause, and keeps a repeated MINIMIZED
                    // from pausing twice.
                    if (!minimized_) Application::NotifyPause(true);
                    minimized_ = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    if (minimized_) Application::NotifyPause(false);
                    minimized_ = false;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // Canvases lay out for the new size in this frame's input phase.
                    Screen::SetResolution(width(), height());
                    break;
                default:
                    break;
            }
            continue;
        }
        // Input uses window coordinates; the drawable can be larger on high-density screens.
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        if (auto d = TranslateSdlEvent(e, ww, wh)) {
            // With an 800x600 window and a 1600x1200 drawable, a click at SDL point (100, 50) is
            // flipped to (100, 550) and scaled to (200, 1100). A window side of zero keeps the
            // factor at 1 and avoids dividing by zero.
            const float sx = ww > 0 ? static_cast<float>(width()) / ww : 1.0f;
            const float sy = wh > 0 ? static_cast<float>(height()) / wh : 1.0f;
            d->position.x *= sx;
            d->position.y *= sy;
            Dispatch(*d);
        }
    }
}

}  // namespace engine
