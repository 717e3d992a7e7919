/*
 * Draws and switches the development overlays and holds a few small scene helpers. GUIComponent
 * ties drawing to being enabled, and both frame-rate displays build on it. DiagnosticsOverlays
 * adds those displays to its own object and shows one view at a time.
 */
#include "game/core/Diagnostics.h"

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/input/Screen.h"
#include "engine/log/Debug.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/base/GameConsts.h"

namespace cricket {

void GUIComponent::OnEnable() {
    // Dropping the old handle first keeps a repeated enable from drawing twice. The callback holds
    // a bare this, so OnDisable has to remove it before the component goes.
    engine::Graphics::RemoveOverlay(overlay_);
    overlay_ = engine::Graphics::AddOverlay([this] { OnGUI(); }, 100);
}

void GUIComponent::OnDisable() {
    engine::Graphics::RemoveOverlay(overlay_);
    overlay_ = 0;
}

void FPSDisplay::OnEnable() {
    GUIComponent::OnEnable();
    // The time it spent hidden is no frame's.
    if (frameClock) frameClock->Advance();
}

void FPSDisplay::Update() {
    if (!frameClock) frameClock = std::make_shared<engine::WallClock>();
    const float dt = static_cast<float>(frameClock->Advance());
    // Moves a tenth of the way to the new frame: from 0.010 s, a 0.020 s frame gives 0.011 s. It
    // starts at 0, so the first readings are too low in time.
    deltaTime += (dt - deltaTime) * 0.1f;
}

std::string FPSDisplay::Text() const {
    return fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000.0f, 1.0f / deltaTime);
}

void FPSDisplay::OnGUI() {
    const int w = engine::Screen::width;
    const int h = engine::Screen::height * 2 / 100;
    engine::GUIStyle s;
    s.alignment = engine::TextAnchor::UpperLeft;
    s.fontSize = h;
    s.textColor = engine::Color(0.0f, 0.0f, 0.5f, 1.0f);
    engine::GUI::Label(engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), Text(), s);
}

void DisplayFPS::ReadFields(const nlohmann::json& f) {
    engine::FieldReader(f, "DisplayFPS")("m_refreshTime", m_refreshTime);
}

void DisplayFPS::Awake() { style.fontSize = 80; }

void DisplayFPS::Update() {
    // The update that finds the period full computes the rate and adds neither its frame nor its
    // time, so the ratio stays consistent: 25 frames in 0.5 s read 50.
    if (m_timeCounter < m_refreshTime) {
        m_timeCounter += engine::Time::deltaTime;
        ++m_frameCounter;
    } else {
        m_lastFramerate = static_cast<float>(m_frameCounter) / m_timeCounter;
        m_frameCounter = 0;
        m_timeCounter = 0.0f;
    }
}

std::string DisplayFPS::Text() const {
    // Truncated, with room for the rounding of summed frame steps (30 steps of 1/60 s sum to
    // a hair over 0.5 s, which would read 59).
    return std::to_string(static_cast<int>(m_lastFramerate * 1.0001f));
}

void DisplayFPS::OnGUI() {
    // The content colour is shared by the interface pass; without restoring it, later labels would
    // turn red.
    const engine::Color saved = engine::GUI::contentColor;
    engine::GUI::contentColor = engine::Color(1, 0, 0, 1);
    engine::GUI::Label(engine::Rect(0, 0, 256, 256), Text(), style);
    engine::GUI::contentColor = saved;
}

void DiagnosticsOverlays::Awake() {
    for (auto* other : engine::FindObjectsOfType<DiagnosticsOverlays>()) {
        if (other != this) {
            // One set of overlays for the whole run (the first scene may load again).
            engine::Destroy(gameObject());
            return;
        }
    }
    engine::DontDestroyOnLoad(gameObject());
    // Displays the object already has are kept rather than doubled.
    if (!GetComponent<FPSDisplay>()) gameObject()->AddComponent<FPSDisplay>();
    if (!GetComponent<DisplayFPS>()) gameObject()->AddComponent<DisplayFPS>();
    Show(View::None);
}

void DiagnosticsOverlays::Update() {
    if (!engine::Input::GetKeyDown(toggleKey)) return;
    // Wraps from DebugPanel (3) to None (0); the 4 must match the number of View values.
    Show(static_cast<View>((static_cast<int>(view_) + 1) % 4));
}

void DiagnosticsOverlays::OnDestroy() {
    // The panel belongs to the engine and would outlive this object. A duplicate destroyed in
    // Awake still has view None, so it leaves the panel alone.
    if (view_ == View::DebugPanel) engine::Graphics::SetDiagnosticsVisible(false);
}

// Sets all three outputs on each call, so the previous view needs no separate hiding.
void DiagnosticsOverlays::Show(View view) {
    view_ = view;
    if (auto* c = GetComponent<FPSDisplay>()) c->SetEnabled(view == View::FrameTime);
    if (auto* c = GetComponent<DisplayFPS>()) c->SetEnabled(view == View::FrameRate);
    engine::Graphics::SetDiagnosticsVisible(view == View::DebugPanel);
}

void FrameTimeRecorder::Start() {
    animator = GetComponent<engine::Animator>();
    timeElapsed = 0;
}

void FrameTimeRecorder::Update() {
    timeElapsed += engine::Time::deltaTime;
    // Elapsed time runs on even without an animator.
    if (!animator) return;
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    // A normalizedTime of 0.25 in a state of 2 s gives 0.5 s.
    time = info.normalizedTime * info.length;
}

void LogManager::ReadFields(const nlohmann::json& f) {
    engine::FieldReader(f, "LogManager")("EnableLog", EnableLog);
}

void LogManager::Start() { engine::Debug::SetEnabled(EnableLog); }

void Test::ReadFields(const nlohmann::json& f) { engine::FieldReader(f, "Test")("pos", pos); }

void Test::Start() {
    engine::Debug::Log(fmt::format("({:.1f}, {:.1f}, {:.1f})", pos.x, pos.y, pos.z));
}

void RegisterDiagnosticsClasses() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<FPSDisplay>("FPSDisplay");
    ComponentRegistry::Register<DisplayFPS>("DisplayFPS");
    ComponentRegistry::Register<DiagnosticsOverlays>("DiagnosticsOverlays");
    ComponentRegistry::Register<FrameTimeRecorder>("FrameTimeRecorder");
    ComponentRegistry::Register<LogManager>("LogManager");
    ComponentRegistry::Register<SwitchingDebug>("SwitchingDebug");
    ComponentRegistry::Register<Test>("Test");
}

}  // namespace cricket
