// A keyframed figure drawn by the OpenGL renderer: the pose in the middle of a clip differs
// from the rest pose where the limb moved, and nowhere else.
#include <cstdlib>
#include <fstream>

#include "engine/anim/AnimModule.h"
#include "engine/anim/Animator.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/anim/Humanoid.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

// The figure's joints with a capsule hanging below each limb joint, a torso and a head.
GameObject* MakeFigure() {
    GameObject* root = testing_support::MakeHumanoidJoints("figure");
    auto shirt = Material::Create({0.9f, 0.85f, 0.2f, 1}, ShaderKind::Unlit);
    auto skin = Material::Create({0.85f, 0.6f, 0.45f, 1}, ShaderKind::Unlit);
    for (const auto& j : testing_support::HumanoidJoints()) {
        if (j.limb <= 0) continue;
        auto* limb = Primitives::CreatePrimitive(PrimitiveType::Capsule, "Limb",
                                                 root->transform()->Find(j.path));
        limb->transform()->SetLocalPosition({0, -j.limb * 0.5f, 0});
        limb->transform()->SetLocalScale({0.1f, j.limb * 0.5f, 0.1f});
        limb->GetComponent<MeshRenderer>()->SetSharedMaterial(shirt);
    }
    auto* torso = Primitives::CreatePrimitive(PrimitiveType::Capsule, "Torso",
                                              root->transform()->Find("Hips/Spine"));
    torso->transform()->SetLocalPosition({0, 0.28f, 0});
    torso->transform()->SetLocalScale({0.38f, 0.3f, 0.22f});
    torso->GetComponent<MeshRenderer>()->SetSharedMaterial(shirt);
    auto* head = Primitives::CreatePrimitive(PrimitiveType::Sphere, "Head",
                                             root->transform()->Find("Hips/Spine/Neck"));
    head->transform()->SetLocalPosition({0, 0.12f, 0});
    head->transform()->SetLocalScale({0.24f, 0.26f, 0.24f});
    head->GetComponent<MeshRenderer>()->SetSharedMaterial(skin);
    return root;
}

// Raises the right arm sideways: 0 to 180 degrees about z over two seconds, so the middle of
// the clip holds it level.
const char* kRaise = R"({
  "type": "AnimatorController", "name": "Raise",
  "layers": [{"name": "Base Layer", "stateMachine": {"entry": "Raise", "states": [
    {"name": "Raise", "clip": {"length": 2, "curves": [
      {"path": "Hips/Spine/RightShoulder", "property": "localEulerAngles.z",
       "keys": [[0, 0], [2, 180]]}]}}]}}]})";

std::shared_ptr<Texture2D> Capture(std::function<void(int)> frames) {
    std::shared_ptr<Texture2D> shot;
    bool called = false;
    Graphics::CaptureScreenshotAsTexture([&](std::shared_ptr<Texture2D> t) {
        shot = std::move(t);
        called = true;
    });
    frames(1);
    EXPECT_TRUE(called);
    return shot;
}

int Differing(const Texture2D& a, const Texture2D& b, int x0, int x1) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = x0; x < x1; ++x) {
            const Color32 p = a.GetPixel32(x, y), q = b.GetPixel32(x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30) ++n;
        }
    return n;
}

TEST_F(GLRenderTest, KeyframedPoseMovesOnlyTheAnimatedLimb) {
    RegisterAnimClasses();
    MakeCamera({0, 1.1f, -3.2f}, {0, 1.1f, 0});
    GameObject* figure = MakeFigure();
    // Facing the camera: the figure's right (+x) is on the left of the picture.
    figure->transform()->SetRotation(Quat::Euler(0, 180, 0));
    auto frames = [this](int n) { Frames(n); };
    auto rest = Capture(frames);
    ASSERT_TRUE(rest);

    std::string error;
    auto ctrl = AnimatorController::FromJson(nlohmann::json::parse(kRaise), &error);
    ASSERT_TRUE(ctrl) << error;
    figure->AddComponent<Animator>()->SetController(ctrl);
    Frames(59);
    auto posed = Capture(frames);  // the 60th frame: one second into the clip
    ASSERT_TRUE(posed);
    // CRICKET_SHOT_DIR keeps both pictures for a look.
    if (const char* dir = std::getenv("CRICKET_SHOT_DIR")) {
        for (auto& [name, tex] : {std::pair{"pose-rest.png", rest}, {"pose-mid.png", posed}}) {
            const auto png = tex->EncodeToPNG();
            std::ofstream(std::string(dir) + "/" + name, std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), png.size());
        }
    }
    EXPECT_NEAR(figure->transform()->Find("Hips/Spine/RightShoulder")->localEulerAngles().z, 90,
                0.5f);

    const int w = rest->width();
    // The right arm is in the left half of the picture: it moved there...
    EXPECT_GT(Differing(*rest, *posed, 0, w / 2 - 8), 200);
    // ...and the left half of the figure (right of the picture) did not change.
    EXPECT_EQ(Differing(*rest, *posed, w / 2 + 8, w), 0);
    // A level arm reaches out from the shoulder where there was only background.
    Camera* cam = Camera::main() ? Camera::main() : Camera::allCameras().front();
    const Vector3 hand =
        cam->WorldToScreenPoint(figure->transform()->Find("Hips/Spine/RightShoulder")->position() +
                                figure->transform()->right() * 0.45f);
    const Color32 before = rest->GetPixel32(static_cast<int>(hand.x), static_cast<int>(hand.y));
    const Color32 after = posed->GetPixel32(static_cast<int>(hand.x), static_cast<int>(hand.y));
    EXPECT_TRUE(Near(before, {0, 0, 0})) << before;
    EXPECT_TRUE(Near(after, {230, 217, 51}, 6)) << after;
}

}  // namespace
