// Pixels drawn by the OpenGL renderer on a private X server.
#include <imgui.h>
#include <stb_image.h>

#include <filesystem>

#include "engine/render/BlobShadow.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/ImGuiLayer.h"
#include "engine/render/LineRenderer.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

TEST_F(GLRenderTest, CubeShowsItsColourAtTheCentreAndTheBackgroundAround) {
    struct Case {
        const char* what;
        bool lit;
        Color color;
        Color32 expected;
    };
    // Lit: no ambient, a white light travelling from the camera to the cube. Seeing the far
    // face from inside (a winding fault) would give black.
    const Case cases[] = {
        {"unlit", false, {1, 0, 0, 1}, {255, 0, 0}},
        {"lit front face", true, {0.2f, 0.8f, 0.4f, 1}, {51, 204, 102}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Instance().Reset();
        Graphics::InstallHooks();
        RenderSettings::ambientLight = Color::black();
        auto* light = GameObject::Create("Sun")->AddComponent<Light>();
        light->transform()->SetForward(Vec3::forward);
        MakeCamera({0, 0, -5}, {0, 0, 0});
        MakeShape(PrimitiveType::Cube, {0, 0, 0}, c.color, c.lit);
        Draw();
        EXPECT_TRUE(Near(Pixel(160, 120), c.expected)) << Pixel(160, 120);
        EXPECT_TRUE(Near(Pixel(5, 5), {0, 0, 0})) << Pixel(5, 5);
        EXPECT_TRUE(Near(Pixel(314, 234), {0, 0, 0})) << Pixel(314, 234);
    }
}

TEST_F(GLRenderTest, KnownPointsLandOnTheExpectedPixels) {
    // 320 x 240. Orthographic size 2: 60 pixels per metre, so (1, 0.5) lands at (220, 150).
    // Perspective 90 degrees at distance 4: half height 4 m = 120 px, so (2, -1) at
    // (160 + 60, 120 - 30). +x is to the right when looking along +z.
    struct Case {
        const char* what;
        bool ortho;
        Vector3 point;
        int px, py;
    };
    const Case cases[] = {
        {"orthographic", true, {1, 0.5f, 0}, 220, 150},
        {"perspective", false, {2, -1, 0}, 220, 90},
        {"perspective left", false, {-2, 1, 0}, 100, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Instance().Reset();
        Graphics::InstallHooks();
        Camera* cam = MakeCamera({0, 0, -4}, {0, 0, 0});
        cam->orthographic = c.ortho;
        cam->orthographicSize = 2;
        cam->fieldOfView = 90;
        const Vector3 s = cam->WorldToScreenPoint(c.point);
        EXPECT_NEAR(s.x, c.px, 0.01f);
        EXPECT_NEAR(s.y, c.py, 0.01f);
        EXPECT_NEAR(s.z, 4.0f, 1e-4f);
        // A ray through that pixel passes through the point.
        const Ray r = cam->ScreenPointToRay(s);
        const float along = glm::dot(c.point - r.origin, r.direction);
        EXPECT_LT(Vec3::Distance(r.GetPoint(along), c.point), 1e-3f);
        auto* marker = MakeShape(PrimitiveType::Cube, c.point, {1, 1, 0, 1});
        marker->transform()->SetLocalScale(Vector3(0.1f));
        Draw();
        EXPECT_TRUE(Near(Pixel(c.px, c.py), {255, 255, 0})) << Pixel(c.px, c.py);
        EXPECT_TRUE(Near(Pixel(c.px + 12, c.py), {0, 0, 0})) << "marker wider than expected";
        EXPECT_TRUE(Near(Pixel(320 - c.px, c.py), {0, 0, 0})) << "mirrored";
    }
}

TEST_F(GLRenderTest, CamerasDrawInDepthOrderIntoTheirViewports) {
    Camera* back = MakeCamera({0, 0, -5}, {0, 0, 0}, "Back");
    back->backgroundColor = Color::blue();
    Camera* side = MakeCamera({0, 0, -5}, {0, 0, 0}, "Side");
    side->backgroundColor = Color::green();
    side->rect = {0.5f, 0, 0.5f, 1};
    side->depth = 1;
    Draw();
    EXPECT_TRUE(Near(Pixel(40, 120), {0, 0, 255})) << Pixel(40, 120);
    EXPECT_TRUE(Near(Pixel(280, 120), {0, 255, 0})) << Pixel(280, 120);
    // The full-screen camera drawn last covers the other.
    side->depth = -1;
    Draw();
    EXPECT_TRUE(Near(Pixel(280, 120), {0, 0, 255})) << Pixel(280, 120);
    // A depth-only camera keeps what the one before it drew and adds its meshes.
    side->depth = 1;
    side->clearFlags = CameraClearFlags::Depth;
    side->rect = {0, 0, 1, 1};
    MakeShape(PrimitiveType::Cube, {0, 0, 0}, Color::red());
    Draw();
    EXPECT_TRUE(Near(Pixel(5, 5), {0, 0, 255})) << Pixel(5, 5);
    EXPECT_TRUE(Near(Pixel(160, 120), {255, 0, 0})) << Pixel(160, 120);
}

TEST_F(GLRenderTest, TexturesWrittenInCodeReachTheScreenAfterApply) {
    MakeCamera({0, 0, -1}, {0, 0, 0});
    // The quad fills the view: 2 tan(30 deg) = 1.155 m high at 1 m.
    MeshRenderer* quad = MakeShape(PrimitiveType::Quad, {0, 0, 0}, Color::white());
    quad->transform()->SetLocalScale({2, 2, 1});
    auto tex = Texture2D::Create(2, 2);
    tex->filterMode = FilterMode::Point;
    tex->SetPixel(0, 0, Color::red());    // lower left
    tex->SetPixel(1, 0, Color::green());  // lower right
    tex->SetPixel(0, 1, Color::blue());   // upper left
    tex->SetPixel(1, 1, Color::white());
    tex->Apply();
    quad->material()->mainTexture = tex;
    Draw();
    EXPECT_TRUE(Near(Pixel(80, 60), {255, 0, 0})) << Pixel(80, 60);
    EXPECT_TRUE(Near(Pixel(240, 60), {0, 255, 0})) << Pixel(240, 60);
    EXPECT_TRUE(Near(Pixel(80, 180), {0, 0, 255})) << Pixel(80, 180);
    // Recolouring pixel by pixel shows only after Apply.
    tex->SetPixel(0, 0, Color::black());
    Draw();
    EXPECT_TRUE(Near(Pixel(80, 60), {255, 0, 0}));
    tex->Apply();
    Draw();
    EXPECT_TRUE(Near(Pixel(80, 60), {0, 0, 0})) << Pixel(80, 60);
}

TEST_F(GLRenderTest, SharedMaterialChangeReachesEveryUserAndAnInstanceOnlyItsOwn) {
    MakeCamera({0, 0, -6}, {0, 0, 0});
    auto boards = Material::Create(Color::red(), ShaderKind::Unlit);
    MeshRenderer* left = MakeShape(PrimitiveType::Cube, {-1.5f, 0, 0}, Color::white());
    MeshRenderer* right = MakeShape(PrimitiveType::Cube, {1.5f, 0, 0}, Color::white());
    left->SetSharedMaterial(boards);
    right->SetSharedMaterial(boards);
    Camera* cam = Camera::allCameras().front();
    const Vector3 pl = cam->WorldToScreenPoint({-1.5f, 0, 0}),
                  pr = cam->WorldToScreenPoint({1.5f, 0, 0});
    boards->color = Color::green();
    Draw();
    EXPECT_TRUE(Near(Pixel(int(pl.x), int(pl.y)), {0, 255, 0}));
    EXPECT_TRUE(Near(Pixel(int(pr.x), int(pr.y)), {0, 255, 0}));
    right->material()->color = Color::blue();
    Draw();
    EXPECT_TRUE(Near(Pixel(int(pl.x), int(pl.y)), {0, 255, 0})) << Pixel(int(pl.x), int(pl.y));
    EXPECT_TRUE(Near(Pixel(int(pr.x), int(pr.y)), {0, 0, 255})) << Pixel(int(pr.x), int(pr.y));
    EXPECT_EQ(left->sharedMaterial(), boards.get());
    EXPECT_NE(right->sharedMaterial(), boards.get());
}

TEST_F(GLRenderTest, BlobShadowAndLineDrawOverTheGround) {
    Camera* cam = MakeCamera({0, 10, 0}, {0, 0, 0});
    cam->orthographic = true;
    cam->orthographicSize = 2;
    MakeShape(PrimitiveType::Plane, {0, 0, 0}, Color::white());
    auto* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({-1, 0.2f, 0});
    auto* blob = ball->AddComponent<BlobShadow>();
    blob->size = 1;
    blob->opacity = 1;
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetSharedMaterial(Material::Create(Color::white(), ShaderKind::UnlitTransparent));
    line->SetPositions({{1, 0.05f, -1.5f}, {1, 0.05f, 1.5f}});
    line->startColor = line->endColor = Color(0, 1, 0, 1);
    line->startWidth = line->endWidth = 0.3f;
    Draw();
    const Vector3 shadowAt = cam->WorldToScreenPoint({-1, 0, 0});
    const Vector3 lineAt = cam->WorldToScreenPoint({1, 0, 0});
    const Color32 dark = Pixel(int(shadowAt.x), int(shadowAt.y));
    EXPECT_LT(dark.r, 40) << dark;
    EXPECT_TRUE(Near(Pixel(int(lineAt.x), int(lineAt.y)), {0, 255, 0}))
        << Pixel(int(lineAt.x), int(lineAt.y));
    EXPECT_TRUE(Near(Pixel(160, 120), {255, 255, 255})) << Pixel(160, 120);
}

TEST_F(GLRenderTest, ProjectedShadowIsDrawnOnTheGpuAndAgainOnlyWhenACasterMoves) {
    Camera* cam = MakeCamera({0, 10, 0}, {0, 0, 0});
    cam->orthographic = true;
    cam->orthographicSize = 2;
    MakeShape(PrimitiveType::Plane, {0, 0, 0}, Color::white());
    auto* player = GameObject::Create("Player");
    MeshRenderer* body = MakeShape(PrimitiveType::Cube, {0, 1, 0}, Color::white());
    body->transform()->SetParent(player->transform());
    auto* kit = GameObject::Create("ShadowKit");
    kit->transform()->SetPosition({0, 5, 0});
    kit->transform()->SetForward(Vec3::down);
    kit->AddComponent<Projector>()->orthographicSize = 4;
    auto* shadow = kit->AddComponent<ShadowTextureRenderer>();
    shadow->textureWidth = shadow->textureHeight = 128;
    shadow->target = player->transform();
    // At 45 degrees from -x each point falls its height further along +x: the cube at height
    // 0.5 to 1.5 casts onto x 0 to 2, the part right of x 0.5 not hidden under the cube.
    GameObject::Create("Sun")->AddComponent<Light>()->transform()->SetForward(
        Vec3::Normalize({1, -1, 0}));
    auto at = [&](float x) {
        const Vector3 p = cam->WorldToScreenPoint({x, 0, 0.2f});
        return Pixel(int(p.x), int(p.y));
    };
    Draw();
    auto& gl = static_cast<GLRenderer&>(Graphics::renderer());
    const int drawn = gl.drawCalls();
    EXPECT_LT(at(1.5f).r, 140) << "in the shadow " << at(1.5f);
    EXPECT_GT(at(-1.5f).r, 230) << "lit ground " << at(-1.5f);
    EXPECT_GT(at(2.5f).r, 230) << "beyond the shadow " << at(2.5f);
    // Nothing moved: the texture keeps its silhouette and the pass's one draw is skipped.
    Draw();
    EXPECT_EQ(gl.drawCalls(), drawn - 1);
    EXPECT_LT(at(1.5f).r, 140) << at(1.5f);
    // The caster moves 1 m toward -x: drawn again, and the shadow follows it.
    body->transform()->SetPosition({-1, 1, 0});
    Draw();
    EXPECT_EQ(gl.drawCalls(), drawn);
    EXPECT_LT(at(0.75f).r, 140) << at(0.75f);
    EXPECT_GT(at(1.5f).r, 230) << at(1.5f);
    // A caster whose shadow cannot reach the tile is left out of its pass (and out of view).
    body->transform()->SetPosition({-30, 1, 0});
    Draw();
    EXPECT_EQ(gl.drawCalls(), drawn - 2);
    EXPECT_GT(at(0.75f).r, 230) << at(0.75f);
}

TEST_F(GLRenderTest, ScreenshotWritesThePngOfTheFrame) {
    MakeCamera({0, 0, -5}, {0, 0, 0});
    MakeShape(PrimitiveType::Sphere, {0, 0, 0}, {0, 0, 1, 1});
    const std::string path =
        (std::filesystem::temp_directory_path() / ("shot-" + std::to_string(getpid()) + ".png"))
            .string();
    std::filesystem::remove(path);
    Graphics::CaptureScreenshot(path);
    EXPECT_TRUE(Graphics::capturePending());
    Frames(1);
    ASSERT_TRUE(Graphics::lastCaptureSucceeded());
    int w = 0, h = 0, n = 0;
    unsigned char* img = stbi_load(path.c_str(), &w, &h, &n, 4);
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 240);
    const unsigned char* centre = img + (120 * w + 160) * 4;  // rows run top-down in the file
    EXPECT_EQ(centre[2], 255);
    EXPECT_EQ(img[2], 0);
    stbi_image_free(img);
    std::filesystem::remove(path);
}

TEST_F(GLRenderTest, OverlayDrawListsLandOverTheSceneFromTheTopLeft) {
    MakeCamera({0, 0, -5}, {0, 0, 0});
    MakeShape(PrimitiveType::Cube, {0, 0, 0}, Color::blue());
    Graphics::AddOverlay([] {
        ImDrawList* dl = ImGui::GetBackgroundDrawList();
        dl->AddRectFilled(ImVec2(10, 20), ImVec2(60, 50), IM_COL32(255, 0, 0, 255));
        dl->AddRectFilled(ImVec2(140, 100), ImVec2(180, 140),
                          IM_COL32(0, 255, 0, 128));  // over the cube
        dl->AddText(ImGuiLayer::font(), 32, ImVec2(200, 180), IM_COL32(255, 255, 255, 255), "Play");
    });
    Draw();
    EXPECT_TRUE(Near(Pixel(30, 240 - 35), {255, 0, 0})) << Pixel(30, 205);
    EXPECT_TRUE(Near(Pixel(30, 240 - 60), {0, 0, 0})) << Pixel(30, 180);
    EXPECT_TRUE(Near(Pixel(160, 120), {0, 128, 127}, 4))
        << Pixel(160, 120);  // half green over blue
    int lit = 0;
    for (int y = 240 - 212; y < 240 - 180; ++y)
        for (int x = 200; x < 260; ++x) lit += Pixel(x, y).r > 200 ? 1 : 0;
    EXPECT_GT(lit, 40) << "no glyph pixels";
}

TEST_F(GLRenderTest, SharedMeshesAndTexturesDrawAgainInANewContext) {
    MakeCamera({0, 0, -5}, {0, 0, 0});
    MeshRenderer* cube = MakeShape(PrimitiveType::Cube, {0, 0, 0}, Color::white());
    auto tex = Texture2D::Solid({0, 200, 0, 255}, 2);
    cube->material()->mainTexture = tex;
    Draw();
    EXPECT_TRUE(Near(Pixel(160, 120), {0, 200, 0})) << Pixel(160, 120);
    // A second window and context: the built-in cube and the texture upload again.
    GraphicsOptions o;
    o.width = 320;
    o.height = 240;
    o.vsync = false;
    Graphics::Init(o);
    ASSERT_FALSE(Graphics::headless());
    Graphics::InstallHooks();
    // Glyphs come from the font atlas, not solid blocks: the text box holds both.
    Graphics::AddOverlay([] {
        ImGui::GetBackgroundDrawList()->AddText(ImGuiLayer::font(), 16, ImVec2(10, 10),
                                                IM_COL32(255, 255, 255, 255), "Wm");
    });
    Draw();
    EXPECT_TRUE(Near(Pixel(160, 120), {0, 200, 0})) << Pixel(160, 120);
    int litPx = 0, darkPx = 0;
    for (int y = 240 - 42; y < 240 - 10; ++y)
        for (int x = 10; x < 60; ++x) (Pixel(x, y).r > 200 ? litPx : darkPx) += 1;
    EXPECT_GT(litPx, 60);
    EXPECT_GT(darkPx, 300);
}
