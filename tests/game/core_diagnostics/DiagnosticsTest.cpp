// Frame-rate overlays, the key that steps through them, and the small debug helpers.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/GUI.h"
#include "engine/render/Graphics.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/Diagnostics.h"
#include "tests/engine/render/Xvfb.h"

namespace {

using namespace cricket;

// Gives each test a freshly reset engine with headless graphics and a virtual clock, so frame
// times come from chosen numbers and not from the speed of the machine. Tests that need another
// step or a real window call Start again.
class DiagnosticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        Start(true);
    }
    void TearDown() override {
        engine::Engine::Instance().Reset();
        engine::Graphics::Shutdown();
    }
    // Begins with a reset, so call it before creating any objects. Graphics, hooks, input and
    // clock are then set up again in that order. `step` is the game time in seconds that one frame
    // advances.
    void Start(bool headless, double step = 1.0 / 60.0) {
        engine::Engine::Instance().Reset();
        engine::GraphicsOptions o;
        o.headless = headless;
        o.vsync = false;
        o.resizable = false;
        engine::Graphics::Init(o);
        engine::Graphics::InstallHooks();
        engine::Input::Reset();
        engine::InstallInputHooks();
        engine::Engine::Instance().SetClock(std::make_unique<engine::VirtualClock>(step));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Instance().Step();
    }
    // Press and release are queued in separate frames, so the game sees the key held for one whole
    // frame. A call therefore advances the game by two frames.
    void Press(engine::KeyCode key) {
        engine::Input::QueueKey(key, true);
        Frames(1);
        engine::Input::QueueKey(key, false);
        Frames(1);
    }
    // Texts of the labels the last drawn frame put on screen.
    static std::vector<std::string> DrawnTexts() {
        std::vector<std::string> out;
        // The label list keeps its contents when a frame draws none. Comparing frame numbers makes
        // a hidden overlay read as empty instead of returning its old texts.
        if (engine::GUI::lastLabelFrame() != engine::Time::frameCount) return out;
        for (const auto& l : engine::GUI::lastLabels()) out.push_back(l.text);
        return out;
    }
};

TEST_F(DiagnosticsTest, FrameTimeLineSettlesOnTheSteadyRate) {
    Start(true, 0.02);
    auto* fps = engine::GameObject::Create("Fps")->AddComponent<FPSDisplay>();
    // The overlay measures with its own clock, separate from the engine's. Both run at 20 ms here,
    // and 1000 / 20 gives the 50 fps expected below.
    fps->frameClock = std::make_shared<engine::VirtualClock>(0.02);  // 20 ms a frame
    // The shown time is smoothed, so it needs many frames to settle on the steady value.
    Frames(300);
    EXPECT_EQ(fps->Text(), "20.0 ms (50 fps)");
    ASSERT_FALSE(engine::GUI::lastLabels().empty());
    const auto& label = engine::GUI::lastLabels().back();
    // Integer arithmetic: 1440 / 100 gives 14.
    EXPECT_EQ(label.fontSize, 720 * 2 / 100) << "as high as 2% of the screen";
    EXPECT_EQ(label.rect.width, 1280.0f);
    EXPECT_EQ(label.color, engine::Color(0, 0, 0.5f, 1));
}

TEST_F(DiagnosticsTest, FrameTimeLineShowsWhatTheFrameCostsUnderAFixedStep) {
    // A seeded run steps the game by 1/60 s a frame while each frame takes 50 ms.
    auto* fps = engine::GameObject::Create("Fps")->AddComponent<FPSDisplay>();
    // The engine still steps by 1/60 s from SetUp while this clock reports 50 ms, so the overlay
    // must show 20 fps and not 60.
    fps->frameClock = std::make_shared<engine::VirtualClock>(0.05);
    Frames(300);
    EXPECT_EQ(fps->Text(), "50.0 ms (20 fps)");
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime, 1.0f / 60.0f) << "the game's step is kept";
}

TEST_F(DiagnosticsTest, FrameRateCounterRefreshesEveryHalfSecond) {
    auto* fps = engine::GameObject::Create("Fps")->AddComponent<DisplayFPS>();
    EXPECT_EQ(fps->style.fontSize, 80);
    std::vector<int64_t> changes;
    std::string shown = fps->Text();
    EXPECT_EQ(shown, "0");
    // 130 frames are a little over two seconds, enough for several refreshes. `changes` records
    // only frames where the text differs, so a steady 60 adds a single entry, the switch from "0".
    for (int i = 0; i < 130; ++i) {
        Frames(1);
        if (fps->Text() != shown) changes.push_back(engine::Time::frameCount);
        shown = fps->Text();
        if (shown != "0") {
            EXPECT_EQ(shown, "60");
        }
    }
    ASSERT_GE(changes.size(), 1u);
    // Half a second of counted frames, then one frame that reads and resets the counters.
    EXPECT_NEAR(static_cast<double>(changes.front()), 31.0, 1.0);
    EXPECT_EQ(engine::GUI::lastLabels().back().color, engine::Color(1, 0, 0, 1));
}

TEST_F(DiagnosticsTest, KeyStepsThroughTheOverlaysAndOnlyShownOnesDraw) {
    auto* host = engine::GameObject::Create("Diagnostics")->AddComponent<DiagnosticsOverlays>();
    Frames(5);
    EXPECT_TRUE(DrawnTexts().empty()) << "hidden at start";
    EXPECT_FALSE(engine::Graphics::diagnosticsVisible());

    struct Step {
        DiagnosticsOverlays::View view;
        bool frameTime, frameRate, panel;
    };
    // In the order the key goes through them. The host keeps its view between passes, so each row
    // depends on the one before, and the fourth press is back at hidden.
    const Step steps[] = {
        {DiagnosticsOverlays::View::FrameTime, true, false, false},
        {DiagnosticsOverlays::View::FrameRate, false, true, false},
        {DiagnosticsOverlays::View::DebugPanel, false, false, true},
        {DiagnosticsOverlays::View::None, false, false, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(static_cast<int>(s.view));
        Press(engine::KeyCode::F3);
        // Forty frames take the frame-rate counter past its first half-second refresh.
        Frames(40);
        EXPECT_EQ(host->view(), s.view);
        auto texts = DrawnTexts();
        bool timeLine = false, rate = false;
        for (const auto& t : texts) {
            // Tells the overlays apart by their text: "16.7 ms (60 fps)" is the frame-time line,
            // and any other non-empty label counts as the rate. An overlay with a new kind of
            // label would need its own test here.
            timeLine |= t.find(" ms (") != std::string::npos;
            rate |= !t.empty() && t.find(" ms (") == std::string::npos;
        }
        EXPECT_EQ(timeLine, s.frameTime);
        EXPECT_EQ(rate, s.frameRate);
        // The debug panel puts no text in the label list, so its visibility is read from the
        // graphics flag.
        EXPECT_EQ(engine::Graphics::diagnosticsVisible(), s.panel);
    }
    // Other keys do nothing.
    Press(engine::KeyCode::F4);
    EXPECT_EQ(host->view(), DiagnosticsOverlays::View::None);
}

TEST_F(DiagnosticsTest, DebugHelpers) {
    SwitchingDebug debug;
    debug.AddDebug("a");
    debug.AddDebug("b");
    // The line break goes before each entry, so the text starts with one and has none at its end.
    EXPECT_EQ(debug.debugString, "\r\na\r\nb");

    DebugMSG plain(1.5f, "hello", "net");
    EXPECT_EQ(plain.color, engine::Color::black());
    EXPECT_EQ(TestClass{}.myArray, (std::vector<int>{2, 43, 12}));

    for (bool enable : {false, true}) {
        auto* go = engine::GameObject::Create("Log");
        auto* m = go->AddComponent<LogManager>();
        m->EnableLog = enable;
        // EnableLog is set after the component was added, so it takes effect with this frame.
        // Going from false to true checks both directions and leaves logging switched on.
        Frames(1);
        EXPECT_EQ(engine::Debug::enabled(), enable);
    }
}

// Looks at the overlays in a real window: one screenshot per view.
TEST_F(DiagnosticsTest, OverlaysInTheWindow) {
    std::string why;
    // A machine without a display server skips the test instead of failing it.
    if (!testing_support::Xvfb::Ensure(&why)) GTEST_SKIP() << "no X server: " << why;
    // SetUp has already started headless graphics. They are shut down in the same order as in
    // TearDown before the window is opened.
    engine::Engine::Instance().Reset();
    engine::Graphics::Shutdown();
    Start(false);
    // Stops here if graphics came up headless after all, since the screenshots would then not show
    // a window.
    ASSERT_FALSE(engine::Graphics::headless());
    auto* cam = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    cam->clearFlags = engine::CameraClearFlags::SolidColor;
    cam->backgroundColor = engine::Color(0.18f, 0.49f, 0.2f, 1);
    auto* host = engine::GameObject::Create("Diagnostics")->AddComponent<DiagnosticsOverlays>();
    std::filesystem::create_directories(CRICKET_SCREENS_DIR);
    const std::pair<DiagnosticsOverlays::View, const char*> shots[] = {
        {DiagnosticsOverlays::View::FrameTime, "diagnostics_frame_time.png"},
        {DiagnosticsOverlays::View::FrameRate, "diagnostics_frame_rate.png"},
        {DiagnosticsOverlays::View::DebugPanel, "diagnostics_debug_panel.png"},
    };
    for (const auto& [view, file] : shots) {
        host->Show(view);
        Frames(40);
        const std::string path = std::string(CRICKET_SCREENS_DIR) + "/" + file;
        engine::Graphics::CaptureScreenshot(path);
        // The capture is requested above and its result is read only after one more frame.
        Frames(1);
        EXPECT_TRUE(engine::Graphics::lastCaptureSucceeded()) << path;
    }
}

}  // namespace
