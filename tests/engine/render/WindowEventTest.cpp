// SDL events through the window's pump: focus and close to Application, input to the sink.
#include <SDL.h>

#include "engine/input/Input.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

TEST(TranslateSdlEvent, MouseAndFingersBecomePointersWithTheOriginBottomLeft) {
    struct Case {
        const char* what;
        SDL_Event e;
        DeviceEvent::Kind kind;
        int pointer;
        Vector2 position;
    };
    // Leaves the `which` field alone, so these events do not count as touch-made.
    auto mouse = [](Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    };
    // SDL gives finger positions as fractions of the window from its top-left, not as pixels like
    // the mouse.
    auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    };
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 10;
    move.motion.y = 0;
    move.motion.state = SDL_BUTTON_LMASK;
    // The order matters, because the finger-to-pointer table lives on between calls. The mouse is
    // pointer 0; finger 9001 takes 1 and 77 takes 2; lifting 9001 frees 1, which finger 5 then
    // gets. Heights are flipped: mouse y 40 becomes 240 - 40 = 200, and finger (0.5, 0.25) becomes
    // (0.5 * 320, 0.75 * 240) = (160, 180).
    const Case cases[] = {
        {"left down",
         mouse(SDL_MOUSEBUTTONDOWN, 100, 40),
         DeviceEvent::Kind::PointerDown,
         0,
         {100, 200}},
        {"left up", mouse(SDL_MOUSEBUTTONUP, 0, 240), DeviceEvent::Kind::PointerUp, 0, {0, 0}},
        {"drag", move, DeviceEvent::Kind::PointerMove, 0, {10, 240}},
        {"finger down",
         finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f),
         DeviceEvent::Kind::PointerDown,
         1,
         {160, 180}},
        {"second finger",
         finger(SDL_FINGERDOWN, 77, 0, 0),
         DeviceEvent::Kind::PointerDown,
         2,
         {0, 240}},
        {"first finger up",
         finger(SDL_FINGERUP, 9001, 1, 1),
         DeviceEvent::Kind::PointerUp,
         1,
         {320, 0}},
        {"new finger reuses 1",
         finger(SDL_FINGERDOWN, 5, 0, 1),
         DeviceEvent::Kind::PointerDown,
         1,
         {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto d = TranslateSdlEvent(c.e, 320, 240);
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(d->kind, c.kind);
        EXPECT_EQ(d->pointerId, c.pointer);
        EXPECT_EQ(d->position, c.position);
    }
    // The right button is mouse button 1; touch-made mouse events are dropped (the finger is
    // already a pointer).
    SDL_Event right = mouse(SDL_MOUSEBUTTONDOWN, 1, 1);
    right.button.button = SDL_BUTTON_RIGHT;
    ASSERT_TRUE(TranslateSdlEvent(right, 320, 240).has_value());
    // SDL numbers the right button 3, so the number is mapped and not passed through.
    EXPECT_EQ(TranslateSdlEvent(right, 320, 240)->button, 1);
    SDL_Event synthetic = mouse(SDL_MOUSEBUTTONDOWN, 1, 1);
    synthetic.button.which = SDL_TOUCH_MOUSEID;
    EXPECT_FALSE(TranslateSdlEvent(synthetic, 320, 240).has_value());
    SDL_Event key{};
    key.type = SDL_KEYUP;
    key.key.keysym.sym = SDLK_ESCAPE;
    auto k = TranslateSdlEvent(key, 320, 240);
    ASSERT_TRUE(k.has_value());
    EXPECT_EQ(k->kind, DeviceEvent::Kind::KeyUp);
    // A key event carries both a name and a numeric code, and the two must agree.
    EXPECT_EQ(k->key, "Escape");
    EXPECT_EQ(k->keycode, static_cast<int>(KeyCode::Escape));
}

namespace {
// Keeps each call in order, so a repeated pause would show up as an extra entry.
class PauseWatcher : public Component {
public:
    void OnApplicationPause(bool pause) override { seen.push_back(pause); }
    std::vector<bool> seen;
};
}  // namespace

TEST_F(GLRenderTest, PumpedEventsReachApplicationAndTheInputSink) {
    Frames(3);  // the window's own mapping and focus events
    std::vector<DeviceEvent> got;
    // The sink refers to a local vector and must be cleared before the test returns. Input still
    // receives the events, as the checks below show.
    Window::SetInputSink([&](const DeviceEvent& e) { got.push_back(e); });
    std::vector<bool> focus;
    Application::AddFocusListener([&](bool f) { focus.push_back(f); });

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 30;
    e.button.y = 40;
    // The event is addressed to the fixture's own window; the later window and key events reuse
    // this id.
    e.button.windowID = SDL_GetWindowID(Graphics::window()->handle());
    // SDL_PushEvent returns 1 when queued, 0 when filtered out and a negative value on error.
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    lost.window.windowID = e.button.windowID;
    ASSERT_EQ(SDL_PushEvent(&lost), 1);
    // A single frame pumps both queued events.
    Frames(1);
    ASSERT_FALSE(got.empty());
    // Searches instead of taking the first entry, since the window system may add events of its
    // own. The pointer leads into `got` and must not be used after the next Frames call, which may
    // grow the vector.
    const DeviceEvent* down = nullptr;
    for (auto& d : got)
        if (d.kind == DeviceEvent::Kind::PointerDown) down = &d;
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->position, Vector2(30, 200));
    // The same frame's input: the left button and touch 0 both began there.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(30, 200));
    // Looks for any loss of focus, not an exact list, as real focus changes may be mixed in.
    EXPECT_NE(std::find(focus.begin(), focus.end(), false), focus.end());

    SDL_Event esc{};
    esc.type = SDL_KEYDOWN;
    esc.key.keysym.sym = SDLK_ESCAPE;
    esc.key.windowID = e.button.windowID;
    ASSERT_EQ(SDL_PushEvent(&esc), 1);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    // The button was never released, and losing focus did not end the touch either.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);  // held, not moved

    // Minimising pauses once; restoring resumes once.
    auto* watcher = GameObject::Create("Watcher")->AddComponent<PauseWatcher>();
    // Each event is queued twice and all four are handled in one frame. Only a change of state
    // calls the component, so four events give two calls.
    for (Uint8 ev : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                     SDL_WINDOWEVENT_RESTORED}) {
        SDL_Event w{};
        w.type = SDL_WINDOWEVENT;
        w.window.event = ev;
        w.window.windowID = e.button.windowID;
        ASSERT_EQ(SDL_PushEvent(&w), 1);
    }
    Frames(1);
    EXPECT_EQ(watcher->seen, (std::vector<bool>{true, false}));

    // Checked first, so that the flag's change can be put down to the quit event. Quitting only
    // sets the flag; the frame returns as usual.
    EXPECT_FALSE(Application::quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    Frames(1);
    EXPECT_TRUE(Application::quitRequested());
    // Detaches the sink while the vector it writes to still exists; TearDown runs after the locals
    // are gone.
    Window::SetInputSink(nullptr);
}
