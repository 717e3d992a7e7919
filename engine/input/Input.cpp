/*
 * Collects input events in a queue and turns them into per-frame state that game code polls. The
 * Queue methods only append, apart from noting that a mouse exists; NewFrame clears the last
 * frame's edges and then feeds events to Apply in order. Apply refuses an event that would hide an
 * earlier one from this frame, and the rest of the queue waits with it. Each press, release or
 * touch start therefore stays visible for a frame, even when several arrive together.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"

namespace engine {

int Screen::width = 1280;
int Screen::height = 720;
float Screen::dpi = 96.0f;

// Sizes stay at 1 or more, so code dividing by width or height does not meet zero.
void Screen::SetResolution(int w, int h) {
    width = std::max(1, w);
    height = std::max(1, h);
}

void Screen::Reset() {
    width = 1280;
    height = 720;
    dpi = 96.0f;
}

// False without a mouse (headless); the first queued mouse event sets it again.
bool Input::mousePresent = true;

Input::Data& Input::State() {
    static Data d;
    return d;
}

// An index out of range gives a default Touch rather than an error, so callers may ask without
// checking the count.
Touch Input::GetTouch(int index) {
    auto& t = State().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) return Touch{};
    return t[index];
}

namespace {
bool Has(const std::vector<int>& v, int k) { return std::find(v.begin(), v.end(), k) != v.end(); }
// The mouse arrays have three entries, and this check guards their use in the getters.
bool ValidButton(int b) { return b >= 0 && b < 3; }
}  // namespace

bool Input::GetMouseButton(int b) { return ValidButton(b) && State().mouseHeld[b]; }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && State().mouseDown[b]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && State().mouseUp[b]; }

bool Input::GetKey(KeyCode k) { return Has(State().keysHeld, static_cast<int>(k)); }
bool Input::GetKeyDown(KeyCode k) { return Has(State().keysDown, static_cast<int>(k)); }
bool Input::GetKeyUp(KeyCode k) { return Has(State().keysUp, static_cast<int>(k)); }
bool Input::anyKey() {
    auto& s = State();
    return !s.keysHeld.empty() || s.mouseHeld[0] || s.mouseHeld[1] || s.mouseHeld[2];
}
bool Input::anyKeyDown() {
    auto& s = State();
    return !s.keysDown.empty() || s.mouseDown[0] || s.mouseDown[1] || s.mouseDown[2];
}

void Input::QueueKey(KeyCode key, bool down) {
    Event e;
    e.kind = Kind::Key;
    e.code = static_cast<int>(key);
    e.down = down;
    State().queue.push_back(e);
}
void Input::QueueText(const std::string& utf8) {
    Event e;
    e.kind = Kind::Text;
    e.text = utf8;
    State().queue.push_back(e);
}
void Input::QueueMouseMove(Vector2 p) {
    mousePresent = true;  // a mouse that reports is there
    Event e;
    e.kind = Kind::MouseMove;
    e.v = p;
    State().queue.push_back(e);
}
void Input::QueueMouseButton(int b, bool down) {
    // Dropped here because Apply uses the code as an array index without checking it again.
    if (!ValidButton(b)) return;
    mousePresent = true;
    Event e;
    e.kind = Kind::MouseButton;
    e.code = b;
    e.down = down;
    State().queue.push_back(e);
}
void Input::QueueScroll(Vector2 d) {
    Event e;
    e.kind = Kind::Scroll;
    e.v = d;
    State().queue.push_back(e);
}
void Input::QueueTouch(int fingerId, TouchPhase phase, Vector2 p) {
    Event e;
    e.kind = Kind::Touch;
    e.code = fingerId;
    e.phase = phase;
    e.v = p;
    State().queue.push_back(e);
}

// Applies one event; false when it must wait for the next frame.
bool Input::Apply(const Event& e) {
    auto& s = State();
    switch (e.kind) {
        case Kind::Key: {
            if (e.down) {
                // The key was released earlier in this frame. Applying the press now would show
                // both edges at once, so it waits.
                if (Has(s.keysUp, e.code)) return false;
                // A repeated press of a held key changes nothing, so key repeat does not raise
                // GetKeyDown again.
                if (!Has(s.keysHeld, e.code)) {
                    s.keysHeld.push_back(e.code);
                    s.keysDown.push_back(e.code);
                }
            } else {
                // A quick tap may queue press and release together. The press shows in this frame
                // with the key held, and the release is applied in the next.
                if (Has(s.keysDown, e.code)) return false;
                auto it = std::find(s.keysHeld.begin(), s.keysHeld.end(), e.code);
                if (it != s.keysHeld.end()) {
                    s.keysHeld.erase(it);
                    s.keysUp.push_back(e.code);
                }
            }
            return true;
        }
        case Kind::Text:
            s.text += e.text;
            return true;
        case Kind::MouseMove:
            s.mouse = e.v;
            return true;
        case Kind::MouseButton:
            if (e.down) {
                if (s.mouseUp[e.code]) return false;
                // As with keys, only a change from up to down raises the edge.
                if (!s.mouseHeld[e.code]) s.mouseDown[e.code] = true;
                s.mouseHeld[e.code] = true;
            } else {
                if (s.mouseDown[e.code]) return false;
                if (s.mouseHeld[e.code]) s.mouseUp[e.code] = true;
                s.mouseHeld[e.code] = false;
            }
            return true;
        case Kind::Scroll:
            s.scroll += e.v;
            return true;
        case Kind::Touch: {
            auto it = std::find_if(s.touches.begin(), s.touches.end(),
                                   [&](const Touch& t) { return t.fingerId == e.code; });
            if (e.phase == TouchPhase::Began) {
                // An ended touch still has to be seen this frame, so a new one with the same
                // finger waits until NewFrame has removed it. A repeated start for a finger
                // already down is dropped.
                if (it != s.touches.end()) return it->phase == TouchPhase::Ended ? false : true;
                Touch t;
                t.fingerId = e.code;
                t.position = e.v;
                t.phase = TouchPhase::Began;
                s.touches.push_back(t);
                return true;
            }
            if (it == s.touches.end()) return true;  // unknown finger: dropped
            if (e.phase == TouchPhase::Moved || e.phase == TouchPhase::Stationary) {
                // The finished touch keeps its final phase for this frame; by the next it is gone
                // and this move is dropped as unknown.
                if (it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled)
                    return false;
                // Several moves in a frame add up: from x 10 to 13 to 18 gives 3 + 5 = 8, the
                // whole distance.
                it->deltaPosition += e.v - it->position;
                it->position = e.v;
                // A touch that began this frame keeps Began even if it moves, so the start is not
                // lost. A move event without any distance leaves the touch Stationary.
                if (it->phase != TouchPhase::Began && it->deltaPosition != Vector2(0, 0))
                    it->phase = TouchPhase::Moved;
                return true;
            }
            // Ended or Canceled.
            if (it->phase == TouchPhase::Began) return false;
            it->deltaPosition += e.v - it->position;
            // A canceled touch stays at its last reported position.
            if (e.phase == TouchPhase::Ended) it->position = e.v;
            it->phase = e.phase;
            return true;
        }
    }
    return true;
}

// Edges, scroll and text last one frame, while held keys, held buttons and the mouse position
// carry over. The clearing must come before the queue is read, because Apply decides from these
// edges whether an event has to wait.
void Input::NewFrame() {
    auto& s = State();
    s.keysDown.clear();
    s.keysUp.clear();
    for (int b = 0; b < 3; ++b) s.mouseDown[b] = s.mouseUp[b] = false;
    s.scroll = {0, 0};
    s.text.clear();
    s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(),
                                   [](const Touch& t) {
                                       return t.phase == TouchPhase::Ended ||
                                              t.phase == TouchPhase::Canceled;
                                   }),
                    s.touches.end());
    float dt = Time::unscaledTime - s.lastFrameTime;
    s.lastFrameTime = Time::unscaledTime;
    // Surviving touches start as Stationary with no movement, and the events below may change
    // that. Touches added below get their deltaTime from the next frame on.
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
        t.deltaTime = dt;
    }
    while (!s.queue.empty()) {
        // The refused event stays at the front, so order is kept. With the edges cleared above,
        // the first event of a frame is accepted, so a waiting queue moves on by at least one
        // event per frame.
        if (!Apply(s.queue.front())) break;
        s.queue.pop_front();
    }
}

// Also drops events still in the queue, but leaves mousePresent and Screen as they are.
void Input::Reset() { State() = Data{}; }

void InstallInputHooks() {
    static int hook = 0;
    // A second hook would run NewFrame twice per frame and clear the edges before game code reads
    // them.
    if (hook) Engine::Instance().RemoveHook(hook);
    hook = Engine::Instance().AddHook(
        FramePhase::Input, [] { Input::NewFrame(); }, -100);
}

}  // namespace engine
