/*
 * Provides two gtest fixtures for render tests: one runs the engine on a headless renderer, the
 * other draws in a real OpenGL window and reads the pixels back. SetUp clears the engine and the
 * shared render state before graphics start; a test then fills the scene through the static
 * helpers and steps frames. The GL fixture replaces SetUp but inherits TearDown and the helpers.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Window.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/render/Xvfb.h"

namespace engine {
// The int casts make gtest print channel numbers; byte channels would stream as characters.
inline std::ostream& operator<<(std::ostream& os, const Color32& c) {
    return os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace engine

// An empty engine; the headless fixture draws with the null renderer at 320 x 240.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        engine::Engine::Instance().Reset();
        engine::RenderSettings::Reset();
        // Shared materials outlive a scene, so a texture set on one by name would reach the next
        // test.
        engine::Material::ClearShared();
        engine::GraphicsOptions o;
        o.headless = true;
        o.width = 320;
        o.height = 240;
        engine::Graphics::Init(o);
        engine::Graphics::InstallHooks();
        engine::Input::Reset();
        engine::RegisterUIClasses();
        engine::InstallUIHooks();
    }
    // gtest also calls this after SetUp was skipped or failed, so Reset and Shutdown may run with
    // no Init before them.
    void TearDown() override {
        engine::Engine::Instance().Reset();
        engine::Graphics::Shutdown();
        engine::Debug::SetConsoleEnabled(true);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Instance().Step();
    }

    static engine::Camera* MakeCamera(const engine::Vector3& pos, const engine::Vector3& lookAt,
                                      const char* name = "Camera") {
        auto* go = engine::GameObject::Create(name);
        // The position comes first because LookAt works out its direction from it.
        go->transform()->SetPosition(pos);
        go->transform()->LookAt(lookAt);
        auto* cam = go->AddComponent<engine::Camera>();
        cam->clearFlags = engine::CameraClearFlags::SolidColor;
        cam->backgroundColor = engine::Color::black();
        return cam;
    }
    // Each shape gets a material of its own, so a test may change one shape's shader without
    // touching another's.
    static engine::MeshRenderer* MakeShape(engine::PrimitiveType type, const engine::Vector3& pos,
                                           const engine::Color& color, bool lit = false) {
        auto* go = engine::Primitives::CreatePrimitive(type);
        go->transform()->SetPosition(pos);
        auto* mr = go->GetComponent<engine::MeshRenderer>();
        mr->SetSharedMaterial(engine::Material::Create(
            color, lit ? engine::ShaderKind::Standard : engine::ShaderKind::Unlit));
        return mr;
    }
};

// Draws with OpenGL in a window on a private X server; skipped when none can start.
class GLRenderTest : public RenderTest {
protected:
    void SetUp() override {
        std::string why;
        if (!testing_support::Xvfb::Ensure(&why))
            GTEST_SKIP() << "no X server for GL tests: " << why;
        engine::Debug::SetConsoleEnabled(false);
        engine::Engine::Instance().Reset();
        engine::RenderSettings::Reset();
        engine::Material::ClearShared();
        engine::GraphicsOptions o;
        o.width = 320;
        o.height = 240;
        o.vsync = false;
        o.resizable = false;
        engine::Graphics::Init(o);
        // Init falls back to headless when no window opens, which would leave no pixels to read.
        ASSERT_FALSE(engine::Graphics::headless())
            << "the window did not open on the private X server";
        engine::Graphics::InstallHooks();
        engine::Input::Reset();
        engine::RegisterUIClasses();
        engine::InstallUIHooks();
    }

    // Draws one frame and reads it back.
    void Draw() {
        // A failed read ends only Draw, not the calling test.
        Frames(1);
        ASSERT_TRUE(engine::Graphics::renderer().ReadPixels(w_, h_, pixels_));
    }
    // Pixel at (x, y) with the origin at the bottom-left, as screen points are.
    engine::Color32 Pixel(int x, int y) const {
        // Rows are stored top first, four bytes a pixel: at 320 x 240, Pixel(10, 0) reads from
        // (239 * 320 + 10) * 4 = 305960. Draw must have run, and x and y must lie inside the
        // frame.
        const size_t i = (static_cast<size_t>(h_ - 1 - y) * w_ + x) * 4;
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
    }
    // Alpha is not compared.
    static bool Near(engine::Color32 a, engine::Color32 b, int tol = 3) {
        return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol &&
               std::abs(a.b - b.b) <= tol;
    }
    int w_ = 0, h_ = 0;
    std::vector<uint8_t> pixels_;
};
