// What the render components hand to the renderer, without a GPU.
#include <imgui.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/ImGuiLayer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Registry.h"
#include "engine/time/Time.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

// Eight shapes go in and four come out: the cube at the origin and the three glass spheres. The
// other cubes are each dropped for a different reason: behind the camera, outside the view to the
// side, renderer disabled, object inactive.
TEST_F(RenderTest, FrameKeepsVisibleMeshesAndSortsTransparentOnesBackToFront) {
    MakeCamera({0, 0, -10}, {0, 0, 0});
    MakeShape(PrimitiveType::Cube, {0, 0, 0}, Color::red());
    MakeShape(PrimitiveType::Cube, {0, 0, -20}, Color::red());  // behind the camera
    MakeShape(PrimitiveType::Cube, {500, 0, 0}, Color::red());  // far to the side
    MeshRenderer* hidden = MakeShape(PrimitiveType::Cube, {1, 0, 0}, Color::red());
    hidden->SetEnabled(false);
    MeshRenderer* inactive = MakeShape(PrimitiveType::Cube, {2, 0, 0}, Color::red());
    inactive->gameObject()->SetActive(false);
    // Created in neither rising nor falling order, so the result can't match by luck. From the
    // camera at z = -10 they are 11, 15 and 13 m away and must come out as 15, 13, 11.
    for (float z : {1.0f, 5.0f, 3.0f}) {
        MeshRenderer* glass = MakeShape(PrimitiveType::Sphere, {0, 0, z}, Color::white());
        glass->sharedMaterial()->shader = ShaderKind::Transparent;
    }
    FrameData f = Graphics::BuildFrame();
    ASSERT_EQ(f.cameras.size(), 1u);
    EXPECT_EQ(f.cameras[0].opaque.size(), 1u);
    ASSERT_EQ(f.cameras[0].transparent.size(), 3u);
    EXPECT_GT(f.cameras[0].transparent[0].depth, f.cameras[0].transparent[1].depth);
    EXPECT_GT(f.cameras[0].transparent[1].depth, f.cameras[0].transparent[2].depth);
    EXPECT_EQ(f.drawItems, 4);
    // Layers outside the culling mask are left out.
    Camera* cam = Camera::allCameras().front();
    // Clears the bit of layer 0, where the shapes sit because no layer was set, and leaves the
    // other bits on.
    cam->cullingMask = ~(1 << 0);
    EXPECT_EQ(Graphics::BuildFrame().drawItems, 0);
}

TEST_F(RenderTest, RoundPrimitivesSmallOnScreenDrawTheirCoarseCopies) {
    // 320 x 240 at 60 degrees: a unit shape's bounds cover 24 pixels of radius about 7.5 m out.
    struct Case {
        PrimitiveType type;
        float distance;
        bool coarse;
    } cases[] = {{PrimitiveType::Sphere, 5, false},   {PrimitiveType::Sphere, 40, true},
                 {PrimitiveType::Capsule, 5, false},  {PrimitiveType::Capsule, 40, true},
                 {PrimitiveType::Cylinder, 40, true}, {PrimitiveType::Cube, 40, false}};
    // The focal length is 120 / tan(30°), about 208 pixels. A unit shape's box has a half-diagonal
    // of 0.87 m, so its radius is about 36 pixels at 5 m and 4.5 at 40 m, well to either side of
    // the 24-pixel switch.
    MakeCamera({0, 0, 0}, {0, 0, 1});
    for (const Case& c : cases) {
        MeshRenderer* shape = MakeShape(c.type, {0, 0, c.distance}, Color::red());
        FrameData f = Graphics::BuildFrame();
        ASSERT_EQ(f.cameras[0].opaque.size(), 1u);
        const Mesh* drawn = f.cameras[0].opaque[0].mesh;
        const Mesh* full = shape->mesh.get();
        SCOPED_TRACE(full->name + " at " + std::to_string(c.distance));
        // The coarse copy is a separate Mesh that appears only in the frame data; the renderer's
        // own mesh pointer still names the full one. The cube has no coarse copy and keeps its
        // mesh at 40 m.
        EXPECT_EQ(drawn != full, c.coarse);
        if (c.coarse) {
            // A coarse copy must have at most half the indices, yet fill the same box, so that the
            // shape does not change size when the meshes switch.
            EXPECT_LE(drawn->indices().size() * 2, full->indices().size());
            EXPECT_LT(Vec3::Distance(drawn->bounds().extents, full->bounds().extents), 1e-4f);
        }
        // Takes this shape out of the next frame, so opaque[0] is the next case's shape and the
        // size check of 1 holds.
        shape->gameObject()->SetActive(false);
    }
}

TEST_F(RenderTest, ViewConvertsHandednessAndScreenPointsRoundTrip) {
    Camera* cam = MakeCamera({3, 2, -6}, {0, 1, 0});
    cam->fieldOfView = 50;
    for (const Vector3& p : {Vector3(0, 1, 0), Vector3(-2, 0.5f, 4), Vector3(1, 3, -1)}) {
        // The z of a screen point is its distance in front of the camera. That is what lets
        // ScreenToWorldPoint find the one world point again instead of a whole ray.
        const Vector3 s = cam->WorldToScreenPoint(p);
        EXPECT_LT(Vec3::Distance(cam->ScreenToWorldPoint(s), p), 1e-3f);
        // The GL matrices put the point on the same pixel.
        const Vector4 clip = cam->projectionMatrix() * cam->viewMatrix() * Vector4(p, 1);
        // Dividing by w gives -1 to 1 across the screen; halving and adding 0.5 gives 0 to 1, then
        // the size scales it to pixels. A clip x of 0 lands on 160, and y grows upward as it does
        // in screen points.
        EXPECT_NEAR((clip.x / clip.w * 0.5f + 0.5f) * 320, s.x, 1e-2f);
        EXPECT_NEAR((clip.y / clip.w * 0.5f + 0.5f) * 240, s.y, 1e-2f);
        EXPECT_GT(clip.w, 0);  // in front: GL looks along -z of its eye space
    }
    // The looked-at point is the centre of the screen at its distance.
    const Vector3 centre = cam->WorldToScreenPoint({0, 1, 0});
    EXPECT_NEAR(centre.x, 160, 1e-2f);
    EXPECT_NEAR(centre.y, 120, 1e-2f);
    // Depth along the view direction equals the straight distance only because this point lies on
    // the camera's axis: sqrt(9 + 1 + 36), about 6.78.
    EXPECT_NEAR(centre.z, Vec3::Distance({3, 2, -6}, {0, 1, 0}), 1e-3f);
}

TEST_F(RenderTest, MainCameraAndDepthOrder) {
    Camera* a = MakeCamera({0, 0, 0}, {0, 0, 1}, "A");
    Camera* b = MakeCamera({0, 0, 0}, {0, 0, 1}, "B");
    a->depth = 5;
    // Two active cameras exist, but neither has the tag, and main() does not fall back to one of
    // them.
    EXPECT_EQ(Camera::main(), nullptr);
    b->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), b);
    ASSERT_EQ(Camera::allCamerasCount(), 2);
    // B was created second but is listed first: cameras come in rising depth order, and A was
    // raised to 5.
    EXPECT_EQ(Camera::allCameras()[0], b);
    // An inactive object's camera leaves both lookups, though its tag is still set.
    b->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCamerasCount(), 1);
}

TEST_F(RenderTest, MaterialInstancesAndSharedNamesFromData) {
    // The builder finds components by the type name in the data, so the render classes must be
    // registered before it runs.
    RegisterRenderClasses();
    const auto j = nlohmann::json::parse(R"({"name": "Boards", "children": [
        {"name": "B1", "components": [{"type": "MeshRenderer", "mesh": "Cube", "material": "AdBoard"}]},
        {"name": "B2", "components": [{"type": "MeshRenderer", "mesh": "Cube", "material": "AdBoard"}]},
        {"name": "Own", "components": [{"type": "MeshRenderer", "mesh": "Sphere",
                                         "material": {"color": [0, 0, 1, 1], "shader": "Unlit"}}]}]})");
    GameObject* root = ObjectBuilder::BuildAndWake(j, nullptr, nullptr);
    ASSERT_NE(root, nullptr);
    auto* b1 = root->transform()->Find("B1")->gameObject()->GetComponent<MeshRenderer>();
    auto* b2 = root->transform()->Find("B2")->gameObject()->GetComponent<MeshRenderer>();
    auto* own = root->transform()->Find("Own")->gameObject()->GetComponent<MeshRenderer>();
    ASSERT_TRUE(b1 && b2 && own);
    // Pointers are compared, not colours. A material given as a string names one shared object,
    // the same that Material::Shared returns; one given as an object, as for "Own", is built from
    // its fields.
    EXPECT_EQ(b1->sharedMaterial(), b2->sharedMaterial());
    EXPECT_EQ(b1->sharedMaterial(), Material::Shared("AdBoard").get());
    auto tex = Texture2D::Create(4, 4);
    Material::Shared("AdBoard")->mainTexture = tex;  // one assignment reaches both boards
    EXPECT_EQ(b2->sharedMaterial()->mainTexture, tex);
    EXPECT_EQ(own->sharedMaterial()->shader, ShaderKind::Unlit);
    EXPECT_EQ(own->sharedMaterial()->color, Color(0, 0, 1, 1));
    // material() copies once; the copy keeps the texture and leaves the shared one alone.
    Material* inst = b1->material();
    // From here b1 draws with its own copy while b2 stays on the shared "AdBoard".
    EXPECT_NE(inst, b2->sharedMaterial());
    EXPECT_EQ(b1->material(), inst);
    EXPECT_EQ(inst->mainTexture, tex);
    inst->color = Color::red();
    EXPECT_EQ(b2->sharedMaterial()->color, Color::white());
}

TEST_F(RenderTest, HumanoidPartsShareKitMaterials) {
    auto jersey = Material::Create(Color::blue());
    GameObject* p = Primitives::CreateHumanoid("Batsman", jersey);
    auto parts = p->GetComponentsInChildren<MeshRenderer>();
    EXPECT_EQ(parts.size(), 7u);
    // Comparing with jersey.get() shows the parts hold the very material passed in, so recolouring
    // it later recolours all three.
    for (const char* n : {"Torso", "LeftArm", "RightArm"})
        EXPECT_EQ(
            p->transform()->Find(n)->gameObject()->GetComponent<MeshRenderer>()->sharedMaterial(),
            jersey.get())
            << n;
    Material* trousers = p->transform()
                             ->Find("LeftLeg")
                             ->gameObject()
                             ->GetComponent<MeshRenderer>()
                             ->sharedMaterial();
    EXPECT_EQ(
        p->transform()->Find("Hips")->gameObject()->GetComponent<MeshRenderer>()->sharedMaterial(),
        trousers);
    // Feet on the ground, head near 1.8 m.
    Bounds all = parts[0]->bounds();
    // Merging the world boxes gives the figure's height without knowing where each part sits.
    // parts[0] is added twice, which changes nothing.
    for (auto* r : parts) all.Encapsulate(r->bounds());
    EXPECT_NEAR(all.min().y, 0.0f, 0.01f);
    EXPECT_NEAR(all.max().y, 1.8f, 0.01f);
}

TEST_F(RenderTest, TrailKeepsPointsForItsTimeAndFollowsTheObject) {
    auto* go = GameObject::Create("Ball");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.05f;
    // Each step of 0.1 m is longer than minVertexDistance, so each frame adds a point. The last
    // lies at x = 0.1 * 59 = 5.9.
    for (int i = 0; i < 60; ++i) {
        go->transform()->SetPosition({0.1f * i, 0, 0});
        Frames(1);
    }
    // 60 frames a second: 0.5 s keeps about 30 points.
    EXPECT_GE(trail->positionCount(), 30);
    EXPECT_LE(trail->positionCount(), 31);
    EXPECT_NEAR(trail->GetPosition(trail->positionCount() - 1).x, 5.9f, 1e-4f);
    // With 30 points left the oldest is at x = 3.0, with 31 at 2.9; index 0 is the tail and the
    // last index the head.
    EXPECT_GT(trail->GetPosition(0).x, 2.8f);
    // Standing still adds nothing; old points expire.
    Frames(40);
    // 40 frames are about 0.67 s, longer than the 0.5 s a point lives; one point may remain at the
    // object itself.
    EXPECT_LE(trail->positionCount(), 1);
    // Width curve and colours: the head is at the start values.
    trail->widthCurve.keys = {{0, 2}, {1, 0}};
    EXPECT_FLOAT_EQ(trail->widthCurve.Evaluate(0), 2);
    // Linear between the keys: 2 - 0.25 * 2 = 1.5. Past the last key the curve holds that key's
    // value, so 3 gives 0.
    EXPECT_FLOAT_EQ(trail->widthCurve.Evaluate(0.25f), 1.5f);
    EXPECT_FLOAT_EQ(trail->widthCurve.Evaluate(3), 0);
}

TEST_F(RenderTest, ParticleBurstFallsAndRunsOut) {
    auto* go = GameObject::Create("Sparks");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->burstCount = 25;
    ps->startLifetime = 0.5f;
    ps->duration = 0.2f;
    // Shows that the system waits for Play rather than starting with its first frame.
    Frames(1);
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    // The burst is emitted inside Play itself, with no frame stepped in between.
    EXPECT_EQ(ps->particleCount(), 25);
    MakeCamera({0, 0, -5}, {0, 0, 0});
    FrameData f = Graphics::BuildFrame();
    ASSERT_EQ(f.cameras[0].effects.size(), 1u);
    // Each particle is a quad of two triangles, six vertices without an index list: 25 * 6 = 150.
    EXPECT_EQ(f.cameras[0].effects[0].vertices.size(), 25u * 6);
    // 20 frames are about 0.33 s: past the 0.2 s of emission but short of the 0.5 s lifetime, so
    // the system still plays for its living particles.
    Frames(20);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    // 35 frames in all, about 0.58 s, outlast every particle of the burst.
    Frames(15);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(RenderTest, HeadlessRunsTheNullRendererWithoutADisplay) {
    const char* saved = std::getenv("DISPLAY");
    // Copied because the pointer from getenv may no longer be valid once the environment is
    // changed.
    const std::string keep = saved ? saved : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    GraphicsOptions o;  // a window is asked for, but there is no display
    // Replaces the fixture's graphics with a second start, this time without the headless flag.
    Graphics::Init(o);
    EXPECT_TRUE(Graphics::headless());
    EXPECT_EQ(Graphics::window(), nullptr);
    EXPECT_TRUE(Graphics::renderer().isNull());
    // The default width, as these options set none; the fixture's 320 is gone.
    EXPECT_EQ(Graphics::screenWidth(), 1280);
    MakeCamera({0, 0, -5}, {0, 0, 0});
    MakeShape(PrimitiveType::Cube, {0, 0, 0}, Color::red());
    Frames(3);
    // The cast is valid only for the null renderer, which the isNull() check above establishes.
    EXPECT_EQ(static_cast<NullRenderer&>(Graphics::renderer()).frames, 3);
    EXPECT_EQ(static_cast<NullRenderer&>(Graphics::renderer()).lastDrawItems, 1);
    // A screenshot without pixels is a reported failure, not a silent success.
    LogCapture log;
    // This only files the request. The next frame serves it and finds no pixels, so the result and
    // the log are read after Frames(1).
    Graphics::CaptureScreenshot("/tmp/never-written.png");
    Frames(1);
    EXPECT_FALSE(Graphics::lastCaptureSucceeded());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no frame to capture"));
    // The environment belongs to the whole process, and GL tests running later in it need their
    // display back.
    if (!keep.empty()) setenv("DISPLAY", keep.c_str(), 1);
}

TEST_F(RenderTest, DrawIntervalSkipsFramesButNeverOneACaptureWaitsFor) {
    Graphics::Init(GraphicsOptions{.headless = true});
    MakeCamera({0, 0, -5}, {0, 0, 0});
    // Fetched after Init, which sets up the renderer anew, and not used after Shutdown below.
    auto& null = static_cast<NullRenderer&>(Graphics::renderer());
    Graphics::SetDrawInterval(4);
    Frames(12);
    EXPECT_EQ(null.frames, 3) << "one frame in four";
    // The 13th frame falls between drawn ones, so the count stays at 3 and the rise to 4 below
    // comes with the capture.
    Frames(1);
    EXPECT_EQ(null.frames, 3);
    Graphics::CaptureScreenshot("/tmp/never-written.png");
    Frames(1);
    EXPECT_EQ(null.frames, 4) << "the frame a capture waits for is drawn";
    // An interval of 0 stops regular drawing altogether; the engine itself still steps.
    Graphics::SetDrawInterval(0);
    Frames(5);
    EXPECT_EQ(null.frames, 4) << "none drawn";
    // The callback ignores its texture, since only the frame count matters. Of the two frames that
    // follow, just the one serving the request is drawn: 4 becomes 5.
    Graphics::CaptureScreenshotAsTexture([](std::shared_ptr<Texture2D>) {});
    Frames(2);
    EXPECT_EQ(null.frames, 5) << "but the one a capture waits for";
    Graphics::Shutdown();
    // The interval was 0 before Shutdown, so this shows the setting is not carried into a later
    // Init.
    EXPECT_TRUE(Graphics::DrawsThisFrame()) << "every frame again after shut-down";
}

TEST_F(RenderTest, OverlaysBuildDrawListsWithTheTtfFontHeadless) {
    int calls = 0;
    // The lambda holds a reference to the local counter, so the overlay must be removed before the
    // test returns.
    const int id = Graphics::AddOverlay([&] {
        ++calls;
        ImGui::GetBackgroundDrawList()->AddText(ImGuiLayer::font(), 20, ImVec2(4, 4),
                                                IM_COL32_WHITE, "Score 120/3");
    });
    Graphics::SetDiagnosticsVisible(true);
    Frames(2);
    EXPECT_EQ(calls, 2);
    EXPECT_NE(ImGuiLayer::fontPath().find("DejaVuSans.ttf"), std::string::npos)
        << ImGuiLayer::fontPath();
    // The text has 11 characters at four vertices each, 44 at most. Going above that takes the
    // diagnostics' vertices as well.
    EXPECT_GT(static_cast<NullRenderer&>(Graphics::renderer()).lastOverlayVertices, 11 * 4);
    Graphics::RemoveOverlay(id);
    Graphics::SetDiagnosticsVisible(false);
    Frames(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(RenderTest, TexturesNamedByDataLoadAsSharedAssetsAndUnsafePathsAreRefused) {
    namespace fs = std::filesystem;
    RegisterRenderClasses();
    // The process id keeps test processes that run side by side out of each other's directory.
    const fs::path root = fs::temp_directory_path() / ("render-res-" + std::to_string(getpid()));
    fs::create_directories(root / "resources" / "Textures");
    auto img = Texture2D::Create(4, 2);
    img->Fill(Color::green());
    const auto png = img->EncodeToPNG();
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // assets code reads it.
    std::ofstream(root / "resources" / "Textures" / "Board.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    const std::string savedRoot = Paths::resources;
    Paths::resources = root.string();
    // Drops what was loaded under the old root. The root is changed first, and both steps are
    // repeated at the end to put things back.
    Assets::Reset();
    LogCapture log;
    // Names are relative to the resources folder and carry no extension: "Textures/Board" finds
    // Textures/Board.png. A and B name the same picture, while C climbs out of the folder.
    const auto j = nlohmann::json::parse(R"({"name": "Boards", "children": [
        {"name": "A", "components": [{"type": "MeshRenderer", "mesh": "Quad", "material": {"texture": "Textures/Board"}}]},
        {"name": "B", "components": [{"type": "MeshRenderer", "mesh": "Quad", "material": {"texture": "Textures/Board"}}]},
        {"name": "C", "components": [{"type": "MeshRenderer", "mesh": "Quad", "material": {"texture": "../../etc/passwd"}}]}]})");
    GameObject* rootObj = ObjectBuilder::BuildAndWake(j, nullptr, nullptr);
    auto tex = [&](const char* n) {
        return rootObj->transform()
            ->Find(n)
            ->gameObject()
            ->GetComponent<MeshRenderer>()
            ->sharedMaterial()
            ->mainTexture;
    };
    ASSERT_NE(tex("A"), nullptr);
    // The same pointer means the file became one texture, not one for each material.
    EXPECT_EQ(tex("A"), tex("B"));
    EXPECT_EQ(tex("A")->width(), 4);
    EXPECT_EQ(tex("A")->GetPixel32(3, 1), Color32(0, 255, 0, 255));
    // A refused path costs only the texture: the object and its material are still built, and the
    // warning quotes the path.
    EXPECT_EQ(tex("C"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "../../etc/passwd"));
    Paths::resources = savedRoot;
    Assets::Reset();
    fs::remove_all(root);
}

TEST_F(RenderTest, ShadowTextureHoldsTheTargetsSilhouetteWhereTheLightCastsIt) {
    // The player has no renderer of its own; the silhouette comes from the cube parented below it.
    auto* player = GameObject::Create("Player");
    MakeShape(PrimitiveType::Cube, {0, 1, 0}, Color::white())
        ->transform()
        ->SetParent(player->transform());
    auto* kit = GameObject::Create("ShadowKit");
    kit->transform()->SetPosition({0, 5, 0});
    kit->transform()->SetForward(Vec3::down);
    auto* projector = kit->AddComponent<Projector>();
    projector->orthographicSize = 2;  // 4 m square, 16 px per metre at 64 px
    auto* shadow = kit->AddComponent<ShadowTextureRenderer>();
    shadow->textureWidth = shadow->textureHeight = 64;
    shadow->target = player->transform();
    // Straight down: the 1 m cube covers the middle 16 x 16 pixels.
    auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
    sun->transform()->SetForward(Vec3::down);
    Frames(1);
    auto tex = shadow->texture();
    ASSERT_NE(tex, nullptr);
    // The cube spans pixels 24 to 40 on both axes. (32, 32) is its middle and (25, 38) lies just
    // inside a corner, while (20, 32) is four pixels outside.
    EXPECT_GT(tex->GetPixel32(32, 32).a, 100);
    EXPECT_GT(tex->GetPixel32(25, 38).a, 100);
    EXPECT_EQ(tex->GetPixel32(20, 32).a, 0);
    EXPECT_EQ(tex->GetPixel32(2, 2).a, 0);
    // The projector lays that texture on the ground.
    MakeCamera({0, 10, -1}, {0, 0, 0});
    FrameData f = Graphics::BuildFrame();
    bool found = false;
    for (auto& b : f.cameras[0].decals) found |= b.texture == tex.get();
    EXPECT_TRUE(found);
    // A low light from -x pushes the silhouette toward +x (right in the texture).
    sun->transform()->SetForward(Vec3::Normalize({1, -1, 0}));
    Frames(1);
    // Headless frames draw the shadows when the texture is asked for: the same texture.
    ASSERT_EQ(shadow->texture(), tex);
    // At 45 degrees a point y metres up lands y metres further toward +x. The cube's heights run
    // from 0.5 to 1.5, so at y = 0 its shadow spans x = 0 to 2, pixels 32 to 64. Pixel 26, covered
    // before, is now clear, and 50 is covered.
    EXPECT_EQ(tex->GetPixel32(26, 32).a, 0);
    EXPECT_GT(tex->GetPixel32(50, 32).a, 100);
    // Without a target the texture clears.
    shadow->target = nullptr;
    Frames(1);
    // The texture is redrawn in place, so whoever holds the pointer sees the change; pixel 50,
    // dark a moment ago, shows it was wiped.
    ASSERT_EQ(shadow->texture(), tex);
    EXPECT_EQ(tex->GetPixel32(50, 32).a, 0);
}
