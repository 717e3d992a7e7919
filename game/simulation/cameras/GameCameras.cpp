/*
 * Implements the match cameras and the manager that switches between them. SetCameras collects the
 * scene's cameras and initializes them, which is when the auto, ortho and free cameras set the
 * type that later lookups go by. Parameters sent to the manager reach the current camera, and the
 * auto camera passes them on to an animator. The free camera works from events and LateUpdate
 * instead: the start of fielding picks a row of settings and a freeze time, and once that has run
 * out the camera is placed and then chases its target.
 */
#include "game/simulation/cameras/GameCameras.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/base/GameConsts.h"
#include "game/core/EventUtils.h"
#include "game/events/AssetInfoEvents.h"

namespace cricket {

using engine::Vector3;

// ---- GameCamera -----------------------------------------------------------------------------

void GameCamera::Initialize() { assosiatedCamera = GetComponent<engine::Camera>(); }

// Does nothing, so the manager can send parameters to a camera that has no use for them.
void GameCamera::SetParameters(int, int, float) {}

// ---- AutoCamera -----------------------------------------------------------------------------

void AutoCamera::Initialize() {
    stateHash_ = engine::Animator::StringToHash("State");
    subStateHash_ = engine::Animator::StringToHash("SubState");
    variationHash_ = engine::Animator::StringToHash("Variation");
    camType = CameraStates::AutoCamera;
    GameCamera::Initialize();
}

engine::Animator* AutoCamera::StateMachine() const {
    // Looked up anew on each call; when none is found, SetParameters does nothing.
    return gameObject()->GetComponentInParent<engine::Animator>();
}

void AutoCamera::SetParameters(int state, int subState, float variation) {
    engine::Animator* a = StateMachine();
    if (!a) return;
    a->SetInteger(stateHash_, state);
    a->SetInteger(subStateHash_, subState);
    a->SetFloat(variationHash_, variation);
}

// ---- OthroCamera ----------------------------------------------------------------------------

void OthroCamera::Initialize() {
    camType = CameraStates::OrthoCamera;
    GameCamera::Initialize();
}

// ---- CameraConfig ---------------------------------------------------------------------------

bool CameraConfig::ReadJson(const nlohmann::json& j, std::string& error) {
    // Cleared first, so a second read replaces the rows. A missing key is accepted as an empty
    // table.
    atrributes.clear();
    auto it = j.find("atrributes");
    if (it == j.end()) return true;
    if (!it->is_array()) {
        error = "atrributes";
        return false;
    }
    for (const auto& r : *it) {
        CamAtrributes a;
        engine::FieldReader f(r);
        f("preditedType", a.preditedType)("fov", a.fov)("offset", a.offset)("zoomSpeed",
                                                                            a.zoomSpeed);
        f("translateSpeed", a.translateSpeed)("lookAtSpeed", a.lookAtSpeed);
        f("freezeTime", a.freezeTime);
        // A bad row is left out and reading goes on, but the error it sets makes the final result
        // false.
        if (!f.ok()) {
            error = "atrributes";
            continue;
        }
        atrributes.push_back(a);
    }
    // The caller has to pass in an empty error, as it is written here only on failure.
    return error.empty();
}

// ---- FreeCamera -----------------------------------------------------------------------------

void FreeCamera::ReadFields(const nlohmann::json& f) {
    engine::FieldReader(f, "FreeCamera")("maxFollowRadius", maxFollowRadius)("delayTimer",
                                                                             delayTimer);
}

void FreeCamera::Initialize() {
    camType = CameraStates::Default;
    GameCamera::Initialize();
    using GameEvents::Data::AssetInfo::LoadScriptableObjectEvent;
    // The result is tested right after this call, so the callback has to have filled configuration
    // by then.
    EventAsync(LoadScriptableObjectEvent(
        CameraConfig::kBundle, CameraConfig::kPath, [this](std::shared_ptr<engine::DataAsset> a) {
            configuration = std::dynamic_pointer_cast<CameraConfig>(a);
        }));
    // Row 0 serves until a shot picks its own. An empty table is treated like a missing one and
    // reset, so OnFieldingStarted skips the lookup.
    if (configuration && !configuration->atrributes.empty()) {
        currentAttributes = configuration->atrributes[0];
    } else {
        configuration.reset();
        engine::Debug::LogError("Camera Configuration is missing");
    }
    // SetCameras can initialize the same camera again; the flag keeps one subscription.
    if (!subscribed_) {
        subscriptions_.Add(onFielding_);
        subscribed_ = true;
    }
}

void FreeCamera::OnDestroy() {
    subscriptions_.Clear();
    subscribed_ = false;
}

void FreeCamera::SetFollowObject(engine::Transform* followObject_, const Vector3& movingDir,
                                 float maxRadius) {
    followObject = followObject_;
    followObjectDirection = movingDir;
    // Replaces the radius loaded by ReadFields.
    maxFollowRadius = maxRadius;
}

void FreeCamera::OnFieldingStarted(GameEvents::FieldingStartedEvent& e) {
    // The shot type's numeric value is the row index, so the order of the rows matters and
    // preditedType is not consulted. A value outside the table keeps the current row.
    const auto row = static_cast<size_t>(e.predictedShotType);
    if (configuration && row < configuration->atrributes.size())
        currentAttributes = configuration->atrributes[row];
    fieldingStartEvent = e;
    // The freeze starts only if a target is already set, so the follow request has to come before
    // this event.
    if (followObject) delayTimer = currentAttributes.freezeTime;
}

void FreeCamera::LateUpdate() {
    const float dt = engine::Time::deltaTime;
    // Above -0.01 the timer is counting, and -1 means idle. A freeze of 0.5 with steps of 0.1
    // places the camera on the fifth update, and the chase begins on the next. A freeze of 0 still
    // places it, on the first update.
    if (delayTimer > -0.01f) {
        delayTimer -= dt;
        if (delayTimer < 0.01f) {
            PlaceCamera();
            delayTimer = -1.0f;
        }
        return;
    }
    engine::Transform* target = followObject.get();
    if (!target) return;
    const CamAtrributes& a = currentAttributes;
    if (auto* cam = assosiatedCamera.get()) {
        // The blend factor is dt times speed: at speed 2 and dt 0.02 each update closes 4% of the
        // remaining gap. A speed of 0.01 or less sets the field of view at once.
        if (a.zoomSpeed > 0.01f)
            cam->fieldOfView = engine::Mathf::Lerp(cam->fieldOfView, a.fov, dt * a.zoomSpeed);
        else
            cam->fieldOfView = a.fov;
    }
    if (a.translateSpeed > 0)
        transform()->SetPosition(
            engine::Vec3::Lerp(transform()->position(), targetPos, dt * a.translateSpeed));
    if (a.lookAtSpeed > 0) transform()->LookAt(target->position());
}

void FreeCamera::PlaceCamera() {
    const CamAtrributes& a = currentAttributes;
    if (fieldingStartEvent.predictedShotType == ShotPredictionType::Four) {
        // A zero flat direction keeps the last good one instead of normalising zero.
        Vector3 d{followObjectDirection.x, 0, followObjectDirection.z};
        const float len = std::sqrt(d.x * d.x + d.z * d.z);
        if (len > 1e-6f) {
            d = {d.x / len, 0, d.z / len};
            lastFlatDirection_ = d;
        } else {
            d = lastFlatDirection_;
        }
        followObjectDirection = d;
        const float r = maxFollowRadius;
        // Direction (3, 0, 4) becomes (0.6, 0, 0.8). With radius 70 and offset y 5, z 10, the
        // camera starts at (42, 5, 56), faces the origin, and gets (48, 5, 64) as the goal for
        // LateUpdate.
        targetPos = {d.x * r, a.offset.y, d.z * r};
        transform()->SetPosition(targetPos);
        transform()->LookAt({0, 0, 0});
        targetPos = {d.x * (r + a.offset.z), a.offset.y, d.z * (r + a.offset.z)};
        return;
    }
    const SwipeDirection dir = fieldingStartEvent.predictedShotDirection;
    // For shots played backwards the z offset is negated: (1, 4, 20) becomes (1, 4, -20). The
    // camera glides there if it has a translate speed and jumps otherwise. Other directions leave
    // both the pose and targetPos as they were.
    if (dir == SwipeDirection::Down || dir == SwipeDirection::DownRight ||
        dir == SwipeDirection::DownLeft) {
        const Vector3 p{a.offset.x, a.offset.y, -a.offset.z};
        if (a.translateSpeed > 0)
            targetPos = p;
        else
            transform()->SetPosition(p);
    }
}

// ---- CameraManager --------------------------------------------------------------------------

void CameraManager::SetCameras(const std::vector<GameCamera*>* cameras) {
    if (!cameras) return;
    sceneCameras_.clear();
    for (GameCamera* c : *cameras)
        if (c) sceneCameras_.emplace_back(c);
    for (auto& c : sceneCameras_)
        if (GameCamera* g = c.get()) g->Initialize();
    // An existing current camera is kept. Otherwise the first one is only recorded as current; its
    // object is not activated here.
    if (!currentCamera_ && !sceneCameras_.empty()) currentCamera_ = sceneCameras_.front();
}

GameCamera* CameraManager::GetCamera(CameraStates type) const {
    for (const auto& c : sceneCameras_)
        if (GameCamera* g = c.get(); g && g->CamType() == type) return g;
    return nullptr;
}

void CameraManager::SetCameraState(CameraStates type) {
    GameCamera* cur = currentCamera_.get();
    // Asking for the type already current changes nothing, so its object is not switched off and
    // on again.
    if (cur && cur->CamType() == type) return;
    if (cur) cur->gameObject()->SetActive(false);
    // If no camera has this type, the old one is already off and none is current; SetParameters
    // then has no effect.
    currentCamera_ = GetCamera(type);
    if (GameCamera* next = currentCamera_.get()) next->gameObject()->SetActive(true);
}

void CameraManager::SetParameters(int state, int subState, float variation) {
    if (GameCamera* cur = currentCamera_.get()) cur->SetParameters(state, subState, variation);
}

void CameraManager::EnableAdditionalCamera(CameraStates type, bool isEnable) {
    // Leaves currentCamera_ alone, so this camera is shown beside the current one and has to be
    // turned off through the same call.
    if (GameCamera* c = GetCamera(type)) c->gameObject()->SetActive(isEnable);
}

}  // namespace cricket
