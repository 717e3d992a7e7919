/*
 * Resets the engine's global state around each UI test and offers short helpers to build canvases,
 * rects and images and to read back where they are and what is hit. Helpers return plain pointers
 * to objects that live in the engine, so a pointer must not be kept past the next Clean. Tests
 * usually build a tree, call Frames and then compare with ScreenRect, Top or ExpectRect.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/World.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UITestDriver.h"

// An empty engine with the UI hooks, a 1280x720 screen and clean input.
class UITest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        Clean();
    }
    void TearDown() override {
        // Cleaning comes before the console is switched on again, so messages logged during the
        // reset stay quiet, as they do in SetUp.
        Clean();
        engine::Debug::SetConsoleEnabled(true);
    }
    static void Clean() {
        engine::Engine::Instance().Reset();
        engine::Input::Reset();
        engine::Screen::Reset();
        engine::LayoutRebuilder::Clear();
        // Classes and hooks are registered after the resets, so that they are in place on the
        // emptied engine when the test body starts.
        engine::RegisterUIClasses();
        engine::InstallUIHooks();
    }
    void Frames(int n) { engine::UITestDriver::Frames(n); }

    // Overlay canvas with a raycaster (and a scaler at the 1280x720 reference).
    engine::Canvas* MakeCanvas(const std::string& name = "Canvas", bool scaler = false) {
        auto* go = engine::GameObject::Create(name);
        // The rect transform is put in place before the UI components are added, so they find it
        // from the start.
        go->UseTransform<engine::RectTransform>();
        auto* c = go->AddComponent<engine::Canvas>();
        if (scaler) go->AddComponent<engine::CanvasScaler>();
        go->AddComponent<engine::GraphicRaycaster>();
        return c;
    }
    engine::EventSystem* MakeEventSystem() {
        return engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
    // A child rect: anchors at the given point, size and position in canvas units.
    engine::RectTransform* MakeRect(engine::Transform* parent, const std::string& name,
                                    engine::Vector2 pos, engine::Vector2 size,
                                    engine::Vector2 anchor = {0.5f, 0.5f}) {
        auto* go = engine::GameObject::Create(name);
        auto* rt = go->UseTransform<engine::RectTransform>();
        rt->SetParent(parent, false);
        // Both anchors are the same point, so the size delta is the real size and does not add to
        // a stretched span. With the default anchor, position (0, 0) and size 100 x 100 cover x
        // 590 to 690 and y 310 to 410.
        rt->SetAnchors(anchor, anchor);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return rt;
    }
    engine::Image* MakeImage(engine::Transform* parent, const std::string& name,
                             engine::Vector2 pos, engine::Vector2 size) {
        return MakeRect(parent, name, pos, size)->gameObject()->AddComponent<engine::Image>();
    }
    static engine::Rect ScreenRect(const engine::RectTransform* rt) {
        // Corners 0 and 2 are opposite ones, which is enough for a rect that is not rotated. World
        // units count as pixels here, as on an overlay canvas.
        auto c = rt->GetWorldCorners();
        return engine::Rect::MinMax({c[0].x, c[0].y}, {c[2].x, c[2].y});
    }
    static std::string Top(engine::Vector2 p) {
        // RaycastAll is static and needs no EventSystem object in the scene. A miss gives "-", so
        // tests can compare it like a name.
        auto hits = engine::EventSystem::RaycastAll(p);
        return hits.empty() ? std::string("-") : hits.front().gameObject->name;
    }
};

inline void ExpectRect(const engine::Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}
