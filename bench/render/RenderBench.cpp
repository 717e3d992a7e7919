// One drawn frame at 1280 x 720: 2,000 primitive meshes in view, lit by the sun, under a
// 300-widget screen (150 buttons, each an image with a text label), with the OpenGL renderer
// under the software rasteriser (on a private X server), and the same frame's CPU cost with
// the null renderer.
#include <benchmark/benchmark.h>

#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/render/Xvfb.h"

namespace {

using namespace engine;

// The engine is reset before the hooks, the UI classes and the objects go in, so each benchmark
// starts from the same scene whatever ran before it. Both callers run Graphics::Init first.
void BuildScene() {
    Engine::Instance().Reset();
    Graphics::InstallHooks();
    RegisterUIClasses();
    InstallUIHooks();
    auto* camGo = GameObject::Create("Camera");
    camGo->transform()->SetPosition({0, 30, -45});
    camGo->transform()->LookAt(Vector3(0, 0, 0));
    camGo->AddComponent<Camera>();
    auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
    sun->transform()->SetEulerAngles({50, 30, 0});
    const PrimitiveType kinds[] = {PrimitiveType::Cube, PrimitiveType::Sphere,
                                   PrimitiveType::Cylinder, PrimitiveType::Capsule};
    std::vector<std::shared_ptr<Material>> materials;
    // The eight tints run from (0.2, 0.8, 0.5) at i = 0 to (0.9, 0.24, 0.5) at i = 7.
    for (int i = 0; i < 8; ++i)
        materials.push_back(Material::Create(Color(0.2f + 0.1f * i, 0.8f - 0.08f * i, 0.5f)));
    for (int i = 0; i < 2000; ++i) {
        GameObject* go = Primitives::CreatePrimitive(kinds[i % 4]);
        // The meshes fill a grid of 50 columns by 40 rows at a spacing of 1.2, about centred on
        // the origin the camera looks at. Mesh 137 has column 37 and row 2, so it stands at x =
        // 14.4, z = -21.6.
        go->transform()->SetPosition({(i % 50 - 25) * 1.2f, 0.5f, (i / 50 - 20) * 1.2f});
        go->transform()->SetLocalScale(Vector3(0.8f));
        // Because 4 divides 8, a kind meets just two of the materials: cubes, for instance, get 0
        // and 4. The scene therefore holds 8 kind and material pairs, not 32; changing either
        // count changes that mix.
        go->GetComponent<MeshRenderer>()->SetSharedMaterial(materials[i % 8]);
    }
}

void BuildScreen() {
    auto* canvasGo = GameObject::Create("Canvas");
    canvasGo->UseTransform<RectTransform>();
    canvasGo->AddComponent<Canvas>();
    for (int i = 0; i < 150; ++i) {
        auto* b = GameObject::Create("Button" + std::to_string(i));
        auto* rt = b->UseTransform<RectTransform>();
        rt->SetParent(canvasGo->transform(), false);
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetSizeDelta({76, 40});
        // Fifteen buttons to a row give ten rows. The step of 80 by 46 exceeds the size of 76 by
        // 40, so neighbours never overlap. Button 149 is column 14, row 9, at (1165, 454).
        rt->SetAnchoredPosition({45.0f + (i % 15) * 80.0f, 40.0f + (i / 15) * 46.0f});
        b->AddComponent<Image>()->SetColor(Color(0.1f, 0.3f, 0.6f, 0.8f));
        auto* label = GameObject::Create("Label");
        auto* lt = label->UseTransform<RectTransform>();
        lt->SetParent(rt, false);
        // Anchors on opposite corners with a zero size delta make the label as large as its
        // button.
        lt->SetAnchors({0, 0}, {1, 1});
        lt->SetSizeDelta({0, 0});
        auto* text = label->AddComponent<Text>();
        text->SetText("Item " + std::to_string(i));
        text->SetFontSize(16);
        text->alignment = TextAnchor::MiddleCenter;
    }
}

// Builds the frame and the draw lists once more just to count them. It is called after the timed
// loop, so the counting is not measured, and before the reset that clears the scene.
void Report(benchmark::State& state) {
    state.counters["meshes_drawn"] = Graphics::BuildFrame().drawItems;
    int widgets = 0;
    for (auto& list : UISystem::CollectDrawLists()) widgets += static_cast<int>(list.items.size());
    state.counters["widgets_drawn"] = widgets;
}

void BM_FrameOpenGL(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    std::string why;
    // The X server has to be up before Graphics::Init tries to open a window on it.
    if (!testing_support::Xvfb::Ensure(&why)) {
        state.SkipWithError(("no X server: " + why).c_str());
        return;
    }
    GraphicsOptions o;
    o.vsync = false;
    Graphics::Init(o);
    if (Graphics::headless()) {
        state.SkipWithError("no OpenGL window");
        return;
    }
    BuildScene();
    BuildScreen();
    // One step outside the loop lets the new objects go through a frame before timing starts. The
    // loop itself calls only RenderFrame, so game updates are not part of the figure.
    Engine::Instance().Step();
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    for (auto _ : state) {
        Graphics::RenderFrame();
        // Waits for the rasteriser so the figure is the whole frame, not the queued commands.
        Graphics::renderer().ReadPixels(w, h, px);
    }
    Report(state);
    Engine::Instance().Reset();
    Graphics::Shutdown();
}
// Wall time is used because CPU time of this thread would miss work done by the rasteriser
// elsewhere.
BENCHMARK(BM_FrameOpenGL)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FrameNullRenderer(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    GraphicsOptions o;
    o.headless = true;
    Graphics::Init(o);
    BuildScene();
    BuildScreen();
    Engine::Instance().Step();
    for (auto _ : state) Graphics::RenderFrame();
    Report(state);
    Engine::Instance().Reset();
    Graphics::Shutdown();
}
BENCHMARK(BM_FrameNullRenderer)->Unit(benchmark::kMillisecond);

}  // namespace
