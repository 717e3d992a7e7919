#pragma once
// Decides which match camera is current and what it shows, from the staging commands of each
// in-match state, the steps of the play, replay and UI states, and requests to chase a moving
// object. Also shows the ortho camera beside the current one while the batsmen run.
#include <memory>

#include "game/base/EventManager.h"
#include "game/base/EventSubscriptions.h"
#include "game/base/GameConsts.h"
#include "game/core/IController.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/FieldEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/simulation/cameras/GameCameras.h"

namespace cricket::ControlLayer {

class CameraController : public IController {
public:
    void Initialize() override;
    void Update() override;
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    void SetCamera(CameraStates cameraState, int state, int subState, float variation);
    CameraManager* cameraManager() const { return cameraManager_.get(); }

private:
    void OnCamerasLoaded(GameEvents::GameCamerasLoaded& e);
    void OnInGameState(GameEvents::InGameStateEvent& e);
    void OnSubState(GameEvents::FSMSubStateEvent& e);
    void OnFollowObject(GameEvents::FreeCameraFollowObjectEvent& e);
    void OnBatsmanStartRun(GameEvents::InGameEvents::BatsmanStartRunEvent& e);

    std::unique_ptr<CameraManager> cameraManager_;
    bool registered_ = false;
    EventSubscriptions subscriptions_;
};

}  // namespace cricket::ControlLayer
