/*
 * Routes game events to a CameraManager that it owns. The scene's cameras arrive in one event and
 * are handed to the manager; until then there is no current camera to pose. After that, staging
 * commands switch and pose cameras, sub-state changes drive the auto camera, and follow requests
 * start the free camera from the view shown at that moment. Initialize creates the manager before
 * subscribing, and Release drops the subscriptions but keeps the manager.
 */
#include "game/simulation/cameras/CameraController.h"

#include <cmath>
#include <limits>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/StateCommand.h"

namespace cricket::ControlLayer {

using engine::Vector3;

namespace {
// Staging data marks an unset vector by the largest float in x; vectors made in code start at
// infinity, which is never a pose either.
bool IsSet(const Vector3& v) {
    // The origin counts as a real pose; an infinity or NaN in one component is enough to make the
    // whole vector unset.
    return v.x != std::numeric_limits<float>::max() && std::isfinite(v.x) && std::isfinite(v.y) &&
           std::isfinite(v.z);
}

// The sub-states that may drive the auto camera; OnSubState leaves the cameras alone for the
// others.
bool InCameraTable(int sub) {
    switch (static_cast<GamePlayStateType>(sub)) {
        case GamePlayStateType::MarkerPlacement:
        case GamePlayStateType::TapToContinue:
        case GamePlayStateType::BowlerRun:
        case GamePlayStateType::BattingReady:
        case GamePlayStateType::Batting:
            return true;
        default:
            return false;
    }
}
}  // namespace

void CameraController::Initialize() {
    cameraManager_ = std::make_unique<CameraManager>();
    RegisterEvents();
}

void CameraController::Update() {
    if (cameraManager_) cameraManager_->Update();
}

void CameraController::Release() { UnRegisterEvents(); }

void CameraController::RegisterEvents() {
    // The flag keeps a repeated call from adding the handlers twice, and is cleared on
    // unregistering so that they can be added again.
    if (registered_) return;
    subscriptions_.Add(this, &CameraController::OnCamerasLoaded);
    subscriptions_.Add(this, &CameraController::OnInGameState);
    subscriptions_.Add(this, &CameraController::OnSubState);
    subscriptions_.Add(this, &CameraController::OnFollowObject);
    subscriptions_.Add(this, &CameraController::OnBatsmanStartRun);
    registered_ = true;
}

void CameraController::UnRegisterEvents() {
    if (!registered_) return;
    subscriptions_.Clear();
    registered_ = false;
}

void CameraController::SetCamera(CameraStates cameraState, int state, int subState,
                                 float variation) {
    if (!cameraManager_) return;
    // The switch comes first because SetParameters goes to whichever camera is current.
    cameraManager_->SetCameraState(cameraState);
    cameraManager_->SetParameters(state, subState, variation);
}

void CameraController::OnCamerasLoaded(GameEvents::GameCamerasLoaded& e) {
    if (cameraManager_) cameraManager_->SetCameras(&e.cameras);
}

void CameraController::OnInGameState(GameEvents::InGameStateEvent& e) {
    if (!cameraManager_) return;
    // Commands of other types in this list are skipped. With several camera commands, the last one
    // decides which camera stays current.
    for (const auto& command : e.commands[2]) {
        auto* c = dynamic_cast<GameCommands::CameraCommand*>(command.get());
        if (!c) continue;
        cameraManager_->SetCameraState(c->cameraType);
        GameCamera* cur = cameraManager_->currentCamera();
        // Null when the manager holds no camera of the requested type.
        if (!cur) continue;
        engine::Transform* t = cur->transform();
        if (IsSet(c->position)) t->SetLocalPosition(c->position);
        if (IsSet(c->orientation)) t->SetLocalEulerAngles(c->orientation);
        if (IsSet(c->lookAt)) t->LookAt(c->lookAt);
        cur->SetParameters(c->animState, c->subState, c->variation);
    }
}

void CameraController::OnSubState(GameEvents::FSMSubStateEvent& e) {
    const auto main = static_cast<InGameStateType>(e.mainState);
    if (main == InGameStateType::UI) {
        SetCamera(CameraStates::AutoCamera, e.mainState, 0, 0);
        return;
    }
    if (main != InGameStateType::Replay && main != InGameStateType::GamePlay) return;
    if (!InCameraTable(e.subState)) return;
    const auto sub = static_cast<GamePlayStateType>(e.subState);
    // In live play these steps hide the ortho camera that OnBatsmanStartRun turned on; a replay
    // passing through them leaves it as it is.
    if (main == InGameStateType::GamePlay && cameraManager_ &&
        (sub == GamePlayStateType::MarkerPlacement || sub == GamePlayStateType::TapToContinue))
        cameraManager_->EnableAdditionalCamera(CameraStates::OrthoCamera, false);
    SetCamera(CameraStates::AutoCamera, e.mainState, e.subState, 0);
}

void CameraController::OnBatsmanStartRun(GameEvents::InGameEvents::BatsmanStartRunEvent&) {
    if (cameraManager_) cameraManager_->EnableAdditionalCamera(CameraStates::OrthoCamera, true);
}

void CameraController::OnFollowObject(GameEvents::FreeCameraFollowObjectEvent& e) {
    if (!cameraManager_) return;
    auto* free = dynamic_cast<FreeCamera*>(cameraManager_->GetCamera(CameraStates::Default));
    Vector3 position{0, 0, 0}, forward{0, 0, 1};
    float fov = 15.0f;
    // Read before the switch below, because afterwards the current camera may already be the free
    // one. The free camera thus takes over the outgoing place, heading and field of view.
    if (GameCamera* cur = cameraManager_->currentCamera()) {
        position = cur->transform()->position();
        forward = cur->transform()->forward();
        if (auto* cam = cur->AssosiatedCamera()) fov = cam->fieldOfView;
    }
    // A request without an object does not switch cameras, but still moves the free camera and
    // clears its target.
    if (e.followObject) cameraManager_->SetCameraState(CameraStates::Default);
    if (!free) return;
    free->transform()->SetPosition(position);
    // LookAt takes a point, not a direction: from (0, 5, 0) with forward (0, 0, 1) it aims at (0,
    // 5, 1).
    free->transform()->LookAt(position + forward);
    if (auto* cam = free->AssosiatedCamera()) cam->fieldOfView = fov;
    free->SetFollowObject(e.followObject, e.direction, e.maxRadius);
}

}  // namespace cricket::ControlLayer
