#pragma once
// The match cameras: a cinematic camera driven by its state machine, a free camera that chases
// the ball and frames it per predicted shot, the ortho camera shown while the batsmen run, and
// the switchboard that keeps one of them current.
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/base/EventManager.h"
#include "game/base/EventSubscriptions.h"
#include "game/base/GameConsts.h"
#include "game/core/DataAssetBase.h"
#include "game/events/FieldEvents.h"

namespace engine {
class Animator;
}  // namespace engine

namespace cricket {

class GameCamera : public engine::Component {
public:
    virtual void Initialize();
    virtual void SetParameters(int state, int subState, float variation);

    CameraStates CamType() const { return camType; }
    engine::Camera* AssosiatedCamera() const { return assosiatedCamera.get(); }

protected:
    CameraStates camType = CameraStates::None;
    engine::Ref<engine::Camera> assosiatedCamera;
};

// Shots chosen by the "State", "SubState" and "Variation" parameters of its state machine.
class AutoCamera : public GameCamera {
public:
    void Initialize() override;
    void SetParameters(int state, int subState, float variation) override;

private:
    engine::Animator* StateMachine() const;
    int stateHash_ = 0, subStateHash_ = 0, variationHash_ = 0;
};

class OthroCamera : public GameCamera {
public:
    void Initialize() override;
};

struct CamAtrributes {
    ShotPredictionType preditedType = ShotPredictionType::InnerCircle;
    float fov = 0.0f;
    engine::Vector3 offset{0, 0, 0};
    float zoomSpeed = 0.0f;
    float translateSpeed = 0.0f;
    float lookAtSpeed = 0.0f;
    float freezeTime = 0.0f;
};

// {"_type": "CameraConfig", "atrributes": [{"preditedType", "fov", "offset": [x, y, z],
//  "zoomSpeed", "translateSpeed", "lookAtSpeed", "freezeTime"}]}, one row per predicted shot.
class CameraConfig : public DataAssetBase {
public:
    static constexpr const char* kPath = "CommonResources/CameraConfig";
    static constexpr const char* kBundle = "CommonResources";
    static constexpr const char* kTypeName = "CameraConfig";
    std::vector<CamAtrributes> atrributes;

protected:
    bool ReadJson(const nlohmann::json& j, std::string& error) override;
};

class FreeCamera : public GameCamera {
public:
    void Initialize() override;
    void LateUpdate() override;
    void ReadFields(const nlohmann::json& fields) override;
    void OnDestroy() override;

    void SetFollowObject(engine::Transform* followObject_, const engine::Vector3& movingDir,
                         float maxRadius);
    void OnFieldingStarted(GameEvents::FieldingStartedEvent& e);

    engine::Ref<engine::Transform> followObject;
    engine::Vector3 followObjectDirection{0, 0, 1};
    float maxFollowRadius = 10.0f;
    GameEvents::FieldingStartedEvent fieldingStartEvent;
    engine::Vector3 targetPos{0, 0, 0};
    float delayTimer = -1.0f;
    std::shared_ptr<CameraConfig> configuration;
    CamAtrributes currentAttributes;

private:
    void PlaceCamera();
    // The last non-zero flat direction of travel, kept for a follow request without one.
    engine::Vector3 lastFlatDirection_{0, 0, 1};
    bool subscribed_ = false;
    EventManager::EventDelegate<GameEvents::FieldingStartedEvent> onFielding_{
        this, &FreeCamera::OnFieldingStarted};
    EventSubscriptions subscriptions_;
};

class CameraManager {
public:
    void SetCameras(const std::vector<GameCamera*>* cameras);
    GameCamera* GetCamera(CameraStates type) const;
    void SetCameraState(CameraStates type);
    void SetParameters(int state, int subState, float variation);
    void EnableAdditionalCamera(CameraStates type, bool isEnable);
    void Update() {}

    GameCamera* currentCamera() const { return currentCamera_.get(); }
    const std::vector<engine::Ref<GameCamera>>& sceneCameras() const { return sceneCameras_; }

private:
    std::vector<engine::Ref<GameCamera>> sceneCameras_;
    engine::Ref<GameCamera> currentCamera_;
};

}  // namespace cricket
