#pragma once
// Development components: two frame-rate overlays and the key that steps through them and the
// engine's debug panel, an animation-time probe, the log-output switch, a text accumulator,
// a log-message record and two test holders. Game logic references none of them.
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/render/GUI.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace cricket {

// Base of a component that draws in the interface pass while it is enabled.
class GUIComponent : public engine::Component {
public:
    GUIComponent() = default;
    // A copy draws through an overlay of its own once enabled.
    GUIComponent(const GUIComponent& o) : engine::Component(o) {}
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnGUI() = 0;

private:
    int overlay_ = 0;
};

// Smoothed frame time and rate as one line across the top of the screen, as the wall clock
// measures them: a seeded run steps the game's clock by a fixed amount whatever the frame costs.
class FPSDisplay : public GUIComponent {
public:
    float deltaTime = 0;
    // Measures the frames (a wall clock made on the first frame unless set).
    std::shared_ptr<engine::Clock> frameClock;

    FPSDisplay() = default;
    // A copy measures with a clock of its own.
    FPSDisplay(const FPSDisplay& o) : GUIComponent(o), deltaTime(o.deltaTime) {}
    void OnEnable() override;
    void Update() override;
    void OnGUI() override;
    std::string Text() const;
};

// Frame rate counted over a refresh period, as a large red number in the top-left corner.
class DisplayFPS : public GUIComponent {
public:
    int m_frameCounter = 0;
    float m_timeCounter = 0;
    float m_lastFramerate = 0;
    float m_refreshTime = 0.5f;
    engine::GUIStyle style;

    void ReadFields(const nlohmann::json& fields) override;
    void Awake() override;
    void Update() override;
    void OnGUI() override;
    std::string Text() const;
};

// F3 steps through: the frame-time line, the frame-rate counter, the engine's debug panel,
// nothing. Lives across scene loads; the overlays start hidden.
class DiagnosticsOverlays : public engine::Component {
public:
    enum class View : int { None = 0, FrameTime = 1, FrameRate = 2, DebugPanel = 3 };
    engine::KeyCode toggleKey = engine::KeyCode::F3;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    View view() const { return view_; }
    void Show(View view);

private:
    View view_ = View::None;
};

// Reads the time into the current state of layer 0 of the object's animation state machine.
class FrameTimeRecorder : public engine::Component {
public:
    engine::Animator* animator = nullptr;
    float time = 0;
    float timeElapsed = 0;

    void Start() override;
    void Update() override;
};

// Switches the log output on or off at start.
class LogManager : public engine::Component {
public:
    bool EnableLog = true;

    void ReadFields(const nlohmann::json& fields) override;
    void Start() override;
};

class SwitchingDebug : public engine::Component {
public:
    std::string debugString;
    void AddDebug(const std::string& s) { debugString += "\r\n" + s; }
};

struct DebugMSG {
    float timeStamp = 0;
    std::string msg;
    std::string filter;
    engine::Color color = engine::Color::black();

    DebugMSG(float time, std::string message, std::string filterName,
             engine::Color c = engine::Color::black())
        : timeStamp(time), msg(std::move(message)), filter(std::move(filterName)), color(c) {}
};

class CustomDebug {
public:
    static void Log(const std::string& msg, const std::string& filter,
                    engine::Color color = engine::Color::black()) {
        (void)msg;
        (void)filter;
        (void)color;
    }
};

class Test : public engine::Component {
public:
    engine::Vector3 pos{1, 0, 12};

    void ReadFields(const nlohmann::json& fields) override;
    void Start() override;
};

struct TestClass {
    std::string myString;
    engine::GameObject* go = nullptr;
    std::string go_id;
    engine::Vector3 somePosition{0, 0, 0};
    engine::Color color;
    std::vector<int> myArray{2, 43, 12};
};

// Registers the diagnostics components by the names scene data uses.
void RegisterDiagnosticsClasses();

}  // namespace cricket
