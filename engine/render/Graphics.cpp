#include "engine/render/Graphics.h"

#include <imgui.h>

#include <algorithm>
#include <map>

#include "engine/anim/AnimatedProperty.h"
#include "engine/assets/Assets.h"
#include "engine/input/Screen.h"
#include "engine/log/Debug.h"
#include "engine/log/Guarded.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/ImGuiLayer.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/Window.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
struct State {
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer = std::make_unique<NullRenderer>();
    int inputHook = 0, renderHook = 0, shadowHook = 0;
    std::string capturePath;
    bool captureOk = false;
    std::vector<Graphics::CaptureFn> textureCaptures;
    int nextOverlay = 1;
    std::multimap<int, std::pair<int, Graphics::OverlayFn>> overlays;  // order -> (id, fn)
    bool diagnostics = false;
    float smoothedFrame = 0.0f;
    WallClock frameClock;  // the panel's frame time: the wall clock's, whatever steps the game
    int drawInterval = 1;
};
State& S() {
    static State* s = new State();  // outlives components destroyed at exit
    return *s;
}
// A small ImGui window with the frame rate and what the frame held.
void DrawDiagnostics(const FrameData& f) {
    auto& s = S();
    const float dt = static_cast<float>(s.frameClock.Advance());
    s.smoothedFrame = s.smoothedFrame <= 0 ? dt : s.smoothedFrame * 0.95f + dt * 0.05f;
    ImGui::SetNextWindowPos(ImVec2(8, 8));
    ImGui::SetNextWindowBgAlpha(0.6f);
    ImGui::Begin("Diagnostics", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                     ImGuiWindowFlags_NoInputs);
    ImGui::SetWindowFontScale(0.5f);
    ImGui::Text("%.1f ms (%.0f fps)", s.smoothedFrame * 1000.0f,
                s.smoothedFrame > 0 ? 1.0f / s.smoothedFrame : 0.0f);
    ImGui::Text("%d meshes, %d cameras, %s", f.drawItems, static_cast<int>(f.cameras.size()),
                s.renderer->name());
    ImGui::End();
}

}  // namespace

void Graphics::Init(const GraphicsOptions& o) {
    Shutdown();
    auto& s = S();
    Screen::SetResolution(o.width, o.height);
    ImGuiLayer::Init();
    CanvasDrawer::Install();
    if (o.headless) {
        Debug::Log("Graphics : headless, null renderer");
        return;
    }
    if (!DisplayAvailable()) {
        Debug::Log("Graphics : no display, running headless with the null renderer");
        return;
    }
    auto win = Window::Open(o);
    if (!win) {
        Debug::Log("Graphics : running headless with the null renderer");
        return;
    }
    auto gl = GLRenderer::Create();
    if (!gl) {
        Debug::LogError("Graphics : OpenGL renderer unavailable, running headless");
        return;
    }
    s.window = std::move(win);
    s.renderer = std::move(gl);
    Screen::SetResolution(s.window->width(), s.window->height());
    Debug::Log("Graphics : window " + std::to_string(Screen::width) + "x" +
               std::to_string(Screen::height) + ", " + s.renderer->name() + " renderer");
}

void RegisterRenderClasses() {
    // Textures load as assets (PNG or JPEG), one shared texture per file.
    Assets::RegisterKind<Texture2D>({".png", ".jpg", ".jpeg"},
                                    [](const AssetFile& f) -> std::shared_ptr<Texture2D> {
                                        auto bytes = f.ReadBytes();
                                        if (!bytes) return nullptr;
                                        auto t = Texture2D::Create(2, 2);
                                        if (!t->LoadImage(*bytes)) return nullptr;
                                        t->name = f.name;
                                        return t;
                                    });
    AnimatedProperty tint;
    tint.name = "Renderer.color";
    tint.size = 4;
    tint.find = [](GameObject& go) -> Component* { return go.GetComponent<RendererComponent>(); };
    tint.get = [](const Component& c, float* v) {
        const Material* m = static_cast<const RendererComponent&>(c).sharedMaterial();
        const Color k = m ? m->color : Color::white();
        v[0] = k.r, v[1] = k.g, v[2] = k.b, v[3] = k.a;
    };
    tint.set = [](Component& c, const float* v) {
        // The renderer's own material, so shared users keep their colour.
        if (Material* m = static_cast<RendererComponent&>(c).material())
            m->color = Color(v[0], v[1], v[2], v[3]);
    };
    AnimatedProperties::Register(std::move(tint));
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<Light>("Light");
    ComponentRegistry::Register<LineRenderer>("LineRenderer");
    ComponentRegistry::Register<TrailRenderer>("TrailRenderer");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<BlobShadow>("BlobShadow");
    ComponentRegistry::Register<Projector>("Projector");
    ComponentRegistry::Register<ShadowTextureRenderer>("ShadowTextureRenderer");
}

void Graphics::Shutdown() {
    auto& s = S();
    s.renderer = std::make_unique<NullRenderer>();  // GL objects go while the context lives
    s.window.reset();
    s.capturePath.clear();
    s.textureCaptures.clear();
    s.overlays.clear();
    s.diagnostics = false;
    s.drawInterval = 1;
}

bool Graphics::headless() { return S().window == nullptr; }
Renderer& Graphics::renderer() { return *S().renderer; }
Window* Graphics::window() { return S().window.get(); }
int Graphics::screenWidth() { return Screen::width; }
int Graphics::screenHeight() { return Screen::height; }

void Graphics::SetScreenSize(int width, int height) {
    Screen::SetResolution(std::max(1, width), std::max(1, height));
}

void Graphics::InstallHooks() {
    auto& s = S();
    auto& eng = Engine::Instance();
    eng.RemoveHook(s.inputHook);
    eng.RemoveHook(s.renderHook);
    // Device events first in the input phase, so Input's frame update sees them at once.
    s.inputHook = eng.AddHook(
        FramePhase::Input,
        [] {
            if (Window* w = S().window.get()) w->PumpEvents();
        },
        -200);
    s.renderHook = eng.AddHook(FramePhase::Render, [] {
        if (DrawsThisFrame()) RenderFrame();
    });
    eng.RemoveHook(s.shadowHook);
    // Nobody sees a headless frame or one left undrawn: its shadows are drawn only when asked
    // for. A renderer that draws texture passes draws them from the frame it is given.
    s.shadowHook = eng.AddHook(FramePhase::AfterLateUpdate, [] {
        const bool cpuDrawn =
            !Graphics::headless() && DrawsThisFrame() && !S().renderer->drawsTexturePasses();
        for (ShadowTextureRenderer* r : std::vector(ShadowTextureRenderer::All())) {
            if (cpuDrawn)
                r->Redraw();
            else
                r->MarkStale();
        }
    });
}

FrameData Graphics::BuildFrame() {
    auto& s = S();
    if (s.window && (s.window->width() != Screen::width || s.window->height() != Screen::height))
        Screen::SetResolution(s.window->width(), s.window->height());
    FrameData f;
    f.width = Screen::width;
    f.height = Screen::height;
    if (Light* l = Light::Directional(); l && l->isActiveAndEnabled()) {
        f.light.direction = l->transform()->forward();
        f.light.color = l->color;
        f.light.intensity = l->intensity;
    } else {
        f.light.direction = RenderSettings::defaultLightDirection;
        f.light.intensity = RenderSettings::defaultLightIntensity;
    }
    f.light.ambient = RenderSettings::ambientLight;
    if (s.renderer->drawsTexturePasses())
        for (ShadowTextureRenderer* r : ShadowTextureRenderer::All())
            r->CollectPass(f.texturePasses);

    const auto& renderers = RendererComponent::All();
    for (Camera* cam : Camera::allCameras()) {
        if (!cam->isActiveAndEnabled()) continue;
        f.cameras.emplace_back();
        CameraFrame& cf = f.cameras.back();
        cam->Describe(cf);
        Camera::current = cam;
        for (RendererComponent* r : renderers) {
            if (!(cam->cullingMask & (1 << (r->gameObject()->layer & 31)))) continue;
            r->Collect(cf, *cam);
        }
        std::stable_sort(cf.transparent.begin(), cf.transparent.end(),
                         [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });
        f.drawItems += static_cast<int>(cf.opaque.size() + cf.transparent.size());
    }
    Camera::current = nullptr;
    return f;
}

void Graphics::RenderFrame() {
    auto& s = S();
    FrameData frame = BuildFrame();
    s.renderer->Render(frame);
    if (!s.overlays.empty() || s.diagnostics) {
        ImGuiLayer::BeginFrame(frame.width, frame.height, Time::unscaledDeltaTime);
        for (auto& [order, entry] : std::multimap(s.overlays)) {
            GuardedCall("Graphics : overlay", entry.second);
        }
        if (s.diagnostics) DrawDiagnostics(frame);
        if (ImDrawData* d = ImGuiLayer::EndFrame()) s.renderer->RenderDrawData(*d);
    }
    if (!s.capturePath.empty()) {
        const std::string path = std::move(s.capturePath);
        s.capturePath.clear();
        int w = 0, h = 0;
        std::vector<uint8_t> pixels;
        if (!s.renderer->ReadPixels(w, h, pixels)) {
            s.captureOk = false;
            Debug::LogError("Graphics : no frame to capture for " + path + " (" +
                            s.renderer->name() + " renderer)");
        } else if (!WritePng(path, w, h, pixels)) {
            s.captureOk = false;
            Debug::LogError("Graphics : cannot write screenshot " + path);
        } else {
            s.captureOk = true;
            Debug::Log("Graphics : screenshot " + path);
        }
    }
    if (!s.textureCaptures.empty()) {
        auto waiting = std::move(s.textureCaptures);
        s.textureCaptures.clear();
        int w = 0, h = 0;
        std::vector<uint8_t> pixels;
        const bool read = s.renderer->ReadPixels(w, h, pixels) && w > 0 && h > 0 &&
                          pixels.size() == static_cast<size_t>(w) * h * 4;
        if (!read)
            Debug::LogError(std::string("Graphics : no frame to capture into a texture (") +
                            s.renderer->name() + " renderer)");
        std::vector<Color32> rows;
        if (read) {
            rows.resize(static_cast<size_t>(w) * h);
            for (int y = 0; y < h; ++y) {
                const uint8_t* src = &pixels[static_cast<size_t>(h - 1 - y) * w * 4];
                for (int x = 0; x < w; ++x, src += 4)
                    rows[static_cast<size_t>(y) * w + x] = Color32(src[0], src[1], src[2], src[3]);
            }
        }
        for (auto& done : waiting) {
            std::shared_ptr<Texture2D> tex;
            if (read) {
                tex = Texture2D::Create(w, h);
                tex->name = "Screenshot";
                tex->SetPixels32(rows);
                tex->Apply();
            }
            try {
                if (done) done(tex);
            } catch (const std::exception& e) {
                Debug::LogError(std::string("Graphics : capture callback failed: ") + e.what());
            }
        }
    }
    if (s.window) s.window->Present();
}

void Graphics::CaptureScreenshotAsTexture(CaptureFn done) {
    S().textureCaptures.push_back(std::move(done));
}

void Graphics::SetDiagnosticsVisible(bool visible) {
    auto& s = S();
    if (visible && !s.diagnostics) {
        s.frameClock = WallClock();
        s.smoothedFrame = 0.0f;
    }
    s.diagnostics = visible;
}
bool Graphics::diagnosticsVisible() { return S().diagnostics; }

void Graphics::CaptureScreenshot(const std::string& path) {
    S().capturePath = path;
    S().captureOk = false;
}
bool Graphics::lastCaptureSucceeded() { return S().captureOk; }
bool Graphics::capturePending() { return !S().capturePath.empty(); }

void Graphics::SetDrawInterval(int frames) { S().drawInterval = std::max(0, frames); }

bool Graphics::DrawsThisFrame() {
    const auto& s = S();
    if (!s.capturePath.empty() || !s.textureCaptures.empty()) return true;
    return s.drawInterval == 1 || (s.drawInterval > 1 && Time::frameCount % s.drawInterval == 0);
}

int Graphics::AddOverlay(OverlayFn fn, int order) {
    int id = S().nextOverlay++;
    S().overlays.emplace(order, std::make_pair(id, std::move(fn)));
    return id;
}

void Graphics::RemoveOverlay(int id) {
    auto& o = S().overlays;
    for (auto it = o.begin(); it != o.end(); ++it)
        if (it->second.first == id) {
            o.erase(it);
            return;
        }
}

}  // namespace engine
