// The match cameras from the camera template: switching, the cinematic shots, the chase of a
// hit ball with its freeze and placement, and the controller's state tables.
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/assets/Templates.h"
#include "engine/render/Camera.h"
#include "game/core/StateCommand.h"
#include "game/simulation/cameras/CameraController.h"
#include "game/simulation/cameras/GameCameras.h"
#include "game/simulation/stadium/StadiumModule.h"
#include "tests/game/actors/ActorFixture.h"

namespace cricket::testing {
namespace {

using engine::Vector3;
using GameEvents::FieldingStartedEvent;

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 0.02f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class Cameras : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        RegisterStadiumClasses();
        root = engine::InstantiateTemplate("CommonResources", "CommonResources/pfCameras");
        ASSERT_NE(root, nullptr);
        list = root->GetComponentsInChildren<GameCamera>(true);
        ASSERT_EQ(list.size(), 3u);
        controller.Initialize();
        EventAsync(GameEvents::GameCamerasLoaded(list));
        manager = controller.cameraManager();
        free = dynamic_cast<FreeCamera*>(manager->GetCamera(CameraStates::Default));
        ASSERT_NE(free, nullptr);
        ball = engine::GameObject::Create("Ball");
        ball->transform()->SetPosition({5, 1, 20});
    }
    void TearDown() override {
        controller.Release();
        ActorTest::TearDown();
    }
    GameCamera* Kind(CameraStates k) { return manager->GetCamera(k); }
    void SubState(InGameStateType main, GamePlayStateType sub) {
        GameEvents::FSMSubStateEvent e(static_cast<int>(main));
        e.subState = static_cast<int>(sub);
        EventAsync(e);
    }
    void Fielding(ShotPredictionType type, SwipeDirection dir) {
        FieldingStartedEvent e;
        e.predictedShotType = type;
        e.predictedShotDirection = dir;
        EventAsync(e);
    }
    // A chase framed by one row, so each case controls speeds and freeze.
    void Row(ShotPredictionType type, Vector3 offset, float translate, float freeze) {
        auto cfg = std::make_shared<CameraConfig>();
        cfg->atrributes.resize(4);
        auto& r = cfg->atrributes[static_cast<size_t>(type)];
        r.preditedType = type;
        r.fov = 30;
        r.offset = offset;
        r.translateSpeed = translate;
        r.lookAtSpeed = 1;
        r.freezeTime = freeze;
        free->configuration = cfg;
        manager->SetCameraState(CameraStates::Default);
    }
    engine::GameObject* root = nullptr;
    std::vector<GameCamera*> list;
    ControlLayer::CameraController controller;
    CameraManager* manager = nullptr;
    FreeCamera* free = nullptr;
    engine::GameObject* ball = nullptr;
};

TEST_F(Cameras, TemplateKindsAndSwitching) {
    EXPECT_EQ(manager->currentCamera(), list[0]);
    EXPECT_EQ(list[0]->CamType(), CameraStates::AutoCamera);
    EXPECT_EQ(Kind(CameraStates::OrthoCamera)->CamType(), CameraStates::OrthoCamera);
    EXPECT_EQ(Kind(CameraStates::ThirdPerson), nullptr);
    ASSERT_NE(list[0]->AssosiatedCamera(), nullptr);
    // Already current: nothing is switched.
    manager->SetCameraState(CameraStates::AutoCamera);
    EXPECT_FALSE(free->gameObject()->activeSelf());

    manager->SetCameraState(CameraStates::Default);
    EXPECT_EQ(manager->currentCamera(), free);
    EXPECT_TRUE(free->gameObject()->activeSelf());
    EXPECT_FALSE(list[0]->gameObject()->activeSelf());

    // The ortho camera comes and goes beside the current one.
    EventAsync(GameEvents::InGameEvents::BatsmanStartRunEvent());
    EXPECT_TRUE(Kind(CameraStates::OrthoCamera)->gameObject()->activeSelf());
    EXPECT_EQ(manager->currentCamera(), free);

    // A kind without a camera leaves none current, and parameters are ignored.
    manager->SetCameraState(CameraStates::ThirdPerson);
    EXPECT_EQ(manager->currentCamera(), nullptr);
    EXPECT_FALSE(free->gameObject()->activeSelf());
    manager->SetParameters(6, 3, 0);
    manager->EnableAdditionalCamera(CameraStates::ThirdPerson, true);
}

TEST_F(Cameras, TwoOfAKindUseTheFirst) {
    auto* extra = engine::GameObject::Create("Second")->AddComponent<AutoCamera>();
    std::vector<GameCamera*> two = {extra, list[0]};
    CameraManager m;
    EXPECT_EQ(m.GetCamera(CameraStates::AutoCamera), nullptr);  // kinds exist after SetCameras
    m.SetCameras(&two);
    EXPECT_EQ(m.GetCamera(CameraStates::AutoCamera), extra);
    m.SetCameras(nullptr);  // keeps the list
    EXPECT_EQ(m.GetCamera(CameraStates::AutoCamera), extra);
}

TEST_F(Cameras, SubStateTableDrivesTheCinematicShots) {
    auto* anim = root->GetComponent<engine::Animator>();
    ASSERT_NE(anim, nullptr);
    auto* ortho = Kind(CameraStates::OrthoCamera)->gameObject();
    ortho->SetActive(true);
    // Sub-states outside the table change nothing, not even the ortho camera.
    for (auto sub : {GamePlayStateType::None, GamePlayStateType::Bowling,
                     GamePlayStateType::Fielding, GamePlayStateType::Keeping}) {
        SubState(InGameStateType::GamePlay, sub);
        EXPECT_TRUE(ortho->activeSelf());
        EXPECT_EQ(anim->GetInteger("State"), 0);
    }
    SubState(InGameStateType::GamePlay, GamePlayStateType::TapToContinue);
    EXPECT_FALSE(ortho->activeSelf());
    EXPECT_EQ(anim->GetInteger("State"), 6);
    EXPECT_EQ(anim->GetInteger("SubState"), 3);

    // The stroke of the replay is seen from the crane high behind the bowler's end, looking
    // down the pitch.
    ortho->SetActive(true);
    SubState(InGameStateType::Replay, GamePlayStateType::Batting);
    EXPECT_TRUE(ortho->activeSelf());
    Frames(2);
    ExpectNear(list[0]->transform()->position(), {0, 90, -45});
    EXPECT_GT(list[0]->transform()->forward().z, 0.4f);
    EXPECT_LT(list[0]->transform()->forward().y, -0.7f);

    SubState(InGameStateType::UI, GamePlayStateType::None);
    EXPECT_EQ(anim->GetInteger("State"), 16);
    EXPECT_EQ(anim->GetInteger("SubState"), 0);
}

TEST_F(Cameras, StagingCommands) {
    using GameCommands::CameraCommand;
    const float unset = std::numeric_limits<float>::max();
    auto onlySwitch = std::make_shared<CameraCommand>();
    onlySwitch->cameraType = CameraStates::OrthoCamera;
    onlySwitch->position = onlySwitch->orientation = onlySwitch->lookAt = {unset, 0, 0};
    onlySwitch->animState = 6;
    auto* ortho = Kind(CameraStates::OrthoCamera);
    const Vector3 before = ortho->transform()->position();
    GameEvents::GameCommandLists lists;
    lists[2] = {onlySwitch};
    EventAsync(
        GameEvents::InGameStateEvent(InGameStateType::GamePlay, lists, StateOperation::Enter));
    EXPECT_EQ(manager->currentCamera(), ortho);
    ExpectNear(ortho->transform()->position(), before);

    // Position unset, look-at set: turns in place. A command made in code (all infinite)
    // moves nothing either.
    auto turn = std::make_shared<CameraCommand>();
    turn->cameraType = CameraStates::Default;
    turn->lookAt = {0, 0, 50};
    auto fresh = std::make_shared<CameraCommand>();
    fresh->cameraType = CameraStates::Default;
    lists[2] = {turn, fresh};
    const Vector3 at = free->transform()->position();
    EventAsync(
        GameEvents::InGameStateEvent(InGameStateType::GamePlay, lists, StateOperation::Exit));
    ExpectNear(free->transform()->position(), at);
    const Vector3 f = free->transform()->forward();
    const Vector3 want = engine::Vec3::Normalize(Vector3{0, 0, 50} - at);
    ExpectNear(f, want);
}

TEST_F(Cameras, ChaseStartsFromTheViewersShot) {
    auto* autoCam = list[0];
    autoCam->transform()->SetPosition({1, 7, -30});
    autoCam->AssosiatedCamera()->fieldOfView = 27;
    // Without an object the pose is copied but the free camera is not made current.
    EventAsync(GameEvents::FreeCameraFollowObjectEvent(nullptr));
    EXPECT_EQ(manager->currentCamera(), autoCam);
    ExpectNear(free->transform()->position(), {1, 7, -30});
    EXPECT_FLOAT_EQ(free->AssosiatedCamera()->fieldOfView, 27);

    GameEvents::FreeCameraFollowObjectEvent e(ball->transform());
    e.direction = {3, 5, 4};
    e.maxRadius = 40;
    EventAsync(e);
    EXPECT_EQ(manager->currentCamera(), free);
    EXPECT_EQ(free->followObject.get(), ball->transform());
    Frames(1);
    EXPECT_GT(free->transform()->forward().z, 0.5f);  // turned toward the ball
}

TEST_F(Cameras, FourIsFramedFromTheBoundaryLine) {
    Row(ShotPredictionType::Four, {0, 10, 14}, 0.6f, 0.4f);
    free->SetFollowObject(ball->transform(), {3, 5, 4}, 40);
    Fielding(ShotPredictionType::Four, SwipeDirection::Up);
    EXPECT_NEAR(free->delayTimer, 0.4f, 1e-5f);
    const Vector3 held = free->transform()->position();
    Frames(12);  // 0.2 s: still frozen
    ExpectNear(free->transform()->position(), held);
    Frames(12);  // the freeze ends: jump to radius 40 on the shot's line, aimed at the origin
    EXPECT_FLOAT_EQ(free->delayTimer, -1.0f);
    ExpectNear(free->transform()->position(), {24, 10, 32}, 0.05f);
    ExpectNear(free->targetPos, {0.6f * 54, 10, 0.8f * 54});
    Frames(30);  // glides outward along the same line
    const Vector3 p = free->transform()->position();
    EXPECT_GT(p.x, 24.5f);
    EXPECT_NEAR(p.z / p.x, 4.0f / 3.0f, 0.01f);
}

TEST_F(Cameras, PlacementCases) {
    // A six going Down with no glide: jump and stay.
    Row(ShotPredictionType::Six, {2, 20, 30}, 0, 0.1f);
    free->SetFollowObject(ball->transform(), {0, 0, -1}, 40);
    Fielding(ShotPredictionType::Six, SwipeDirection::Down);
    Frames(10);
    ExpectNear(free->transform()->position(), {2, 20, -30});
    Frames(10);
    ExpectNear(free->transform()->position(), {2, 20, -30});

    // A freeze of 0 places in the next late update.
    Row(ShotPredictionType::Four, {0, 8, 10}, 0, 0);
    free->SetFollowObject(ball->transform(), {1, 0, 0}, 50);
    Fielding(ShotPredictionType::Four, SwipeDirection::Right);
    Frames(1);
    ExpectNear(free->transform()->position(), {50, 8, 0});

    // A zero direction keeps the last good one.
    free->SetFollowObject(ball->transform(), {0, 3, 0}, 30);
    Fielding(ShotPredictionType::Four, SwipeDirection::Right);
    Frames(1);
    ExpectNear(free->transform()->position(), {30, 8, 0});

    // Following nothing: the attributes change, no freeze, no placement.
    Row(ShotPredictionType::LongShot, {0, 50, 50}, 0, 0.2f);
    free->SetFollowObject(nullptr, {1, 0, 0}, 50);
    const Vector3 at = free->transform()->position();
    Fielding(ShotPredictionType::LongShot, SwipeDirection::Down);
    EXPECT_FLOAT_EQ(free->delayTimer, -1.0f);
    EXPECT_FLOAT_EQ(free->currentAttributes.offset.y, 50);
    Frames(20);
    ExpectNear(free->transform()->position(), at);
}

TEST_F(Cameras, AuthoredConfigurationHasARowPerPredictedShot) {
    ASSERT_NE(free->configuration, nullptr);
    ASSERT_EQ(free->configuration->atrributes.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(static_cast<size_t>(free->configuration->atrributes[i].preditedType), i);
    EXPECT_FLOAT_EQ(free->currentAttributes.fov, free->configuration->atrributes[0].fov);
}

}  // namespace
}  // namespace cricket::testing
