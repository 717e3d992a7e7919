// The ball, its shadow, the stumps and the pitch marker drawn from their templates by the
// OpenGL renderer on a private X server. CRICKET_LOOK_SHOT=path keeps a picture of the scene.
#include <cstdlib>
#include <string>

#include "engine/anim/AnimModule.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Templates.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ObjectBuilder.h"
#include "game/base/EventManager.h"
#include "game/simulation/BallClasses.h"
#include "game/simulation/BallShadow.h"
#include "game/simulation/CricketBall.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/SourceDir.h"

namespace {

using namespace engine;

// The resource path is a static shared by the whole process, so SetUp keeps the old value and
// TearDown puts it back for later tests.
class BallLookTest : public GLRenderTest {
protected:
    void SetUp() override {
        GLRenderTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be asked for
        // here. The saved path then stays empty, which tells TearDown to leave the path alone.
        if (IsSkipped()) return;
        saved = Paths::resources;
        const char* data = std::getenv("CRICKET_RESOURCES");
        // A variable that is set but empty counts as unset and falls back to the source tree's
        // data.
        Paths::resources = data && *data ? data : (cricket::testing::SourceDir() + "/data");
        Assets::Reset();
        RegisterRenderClasses();
        RegisterPhysicsClasses();
        RegisterAnimClasses();
        InstallAnimatorHooks();
        cricket::RegisterBallClasses();
    }
    void TearDown() override {
        if (!saved.empty()) Paths::resources = saved;
        Assets::Reset();
        cricket::EventManager::Instance().Release();
        GLRenderTest::TearDown();
    }
    // A failed load is recorded without ending the test and gives null, so the caller must check
    // the result before using it.
    GameObject* Make(const std::string& path, const Vector3& at) {
        auto t = Assets::Load<ObjectTemplate>(path);
        EXPECT_TRUE(t) << path;
        if (!t) return nullptr;
        auto* go = Instantiate(*t);
        go->transform()->SetPosition(at);
        return go;
    }
    std::string saved;
};

TEST_F(BallLookTest, BallShadowStumpsAndMarkerShowFromTheirTemplates) {
    RenderSettings::ambientLight = Color(0.45f, 0.45f, 0.45f, 1);
    auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
    sun->transform()->SetForward(Vec3::Normalize(Vector3(0.3f, -1, 0.4f)));
    // The ground lies just under the shadow's plane (-0.001).
    auto* ground = MakeShape(PrimitiveType::Plane, {0, -0.01f, 5}, {0.33f, 0.55f, 0.25f, 1}, true);
    ground->transform()->SetLocalScale({4, 1, 4});
    Camera* cam = MakeCamera({0.9f, 1.1f, 6.4f}, {0, 0.35f, 9.4f});
    cam->fieldOfView = 40;
    cam->backgroundColor = Color(0.5f, 0.7f, 0.9f, 1);

    auto* stumps = Make("CommonResources/pfWickets", {0, 0, 10.06f});
    auto* ball = Make("CommonResources/pfBall", {0.15f, 0.35f, 9.0f});
    auto* shadowGo = Make("CommonResources/pfShadow", {0, 0, 0});
    auto* marker = Make("CommonResources/pfPitchMarker", {-0.1f, 0.003f, 8.3f});
    ASSERT_TRUE(stumps && ball && shadowGo && marker);
    // The shadow was placed at the origin, yet it is looked for below the ball at x 0.15, z 9. Its
    // ball is therefore set before the frames that have to move it there.
    auto* shadow = shadowGo->AddComponent<cricket::BallShadow>();
    shadow->cricketBall = ball->GetComponent<cricket::CricketBall>();
    ball->GetComponent<cricket::CricketBall>()->ballState = cricket::BallState::Bowling;
    Frames(2);
    Draw();
    if (const char* keep = std::getenv("CRICKET_LOOK_SHOT"); keep && *keep) {
        Graphics::CaptureScreenshot(keep);
        Frames(1);
    }

    // The red ball (the default ball's texture), the pale stumps, the marker's ring, the
    // shadow darker than the grass beside it.
    const Vector3 b = cam->WorldToScreenPoint({0.15f, 0.35f, 9.0f});
    const Color32 ballPx = Pixel(int(b.x), int(b.y));
    // The channels are widened to int before adding, so 230 + 40 is 270 and does not wrap. With
    // green at 80, red must be at least 121.
    EXPECT_GT(ballPx.r, ballPx.g + 40) << ballPx;
    const Vector3 s = cam->WorldToScreenPoint({0, 0.5f, 10.06f});
    const Color32 stumpPx = Pixel(int(s.x), int(s.y));
    EXPECT_GT(stumpPx.r, 150) << stumpPx;
    EXPECT_GT(stumpPx.g, 130) << stumpPx;
    const Vector3 under = cam->WorldToScreenPoint({0.15f, 0, 9.0f});
    // The same depth as the shadow point but 0.45 to the side, so the two samples differ mainly by
    // the shadow.
    const Vector3 beside = cam->WorldToScreenPoint({0.6f, 0, 9.0f});
    const Color32 shade = Pixel(int(under.x), int(under.y));
    const Color32 grass = Pixel(int(beside.x), int(beside.y));
    EXPECT_LT(shade.g + 10, grass.g) << shade << " against " << grass;
    // Aims 0.145 to the side of the marker's centre, on the ring itself, at x 0.045.
    const Vector3 ring = cam->WorldToScreenPoint({-0.1f + 0.145f, 0.003f, 8.3f});
    const Color32 ringPx = Pixel(int(ring.x), int(ring.y));
    EXPECT_GT(ringPx.r, grass.r + 60) << ringPx;

    // Bowled: the stumps are knocked back and the bails fly.
    stumps->GetComponent<Animator>()->SetBool("Bowled", true);
    Frames(50);
    Draw();
    if (const char* keep = std::getenv("CRICKET_LOOK_SHOT"); keep && *keep) {
        // The suffix keeps this picture from overwriting the first one.
        Graphics::CaptureScreenshot(std::string(keep) + ".bowled.png");
        Frames(1);
    }
    // Near the top of the middle stump. Once it has gone the camera sees what lies behind; the
    // sky's red of 0.5 is about 128, under the limit of 150.
    const Vector3 top = cam->WorldToScreenPoint({0, 0.69f, 10.06f});
    const Color32 topPx = Pixel(int(top.x), int(top.y));
    EXPECT_LT(topPx.r, 150) << "the middle stump still stands: " << topPx;
}

}  // namespace
