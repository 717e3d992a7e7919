#pragma once
// Records, while a delivery is played, what its replay needs: the pitch marker, the bowling
// settings, where the batsman stood, his shot and the times of the run calls. The replay
// state asks for the recording with GetReplayDataEvent.
#include <memory>

#include "engine/scene/Object.h"
#include "game/base/EventSubscriptions.h"
#include "game/core/IController.h"
#include "game/events/FieldEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/simulation/replay/MatchRecorder.h"

namespace engine {
class Transform;
}

namespace cricket::ControlLayer {

class RecorderController : public IController {
public:
    RecorderController();
    ~RecorderController() override;

    void Initialize() override;
    void Update() override;
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    bool recordEnable = false;
    std::unique_ptr<GameLogic::MatchRecorder> recorder;
    bool startTracking = false;
    float timer = 0.0f;
    engine::Ref<engine::Transform> batsmanTransform;

private:
    void OnInGameState(GameEvents::InGameStateEvent& e);
    void OnSubState(GameEvents::FSMSubStateEvent& e);
    void OnMarkerPlacement(GameEvents::MarkerPlacementEvent& e);
    void OnInGameSettings(GameEvents::InGameSettingsEvent& e);
    void OnBallRelease(GameEvents::Ball::BallReleaseEvent& e);
    void OnBatsmanAction(GameEvents::BatsmanActionEvent& e);
    void OnBatsmanTransform(GameEvents::BatsmanTransformEvent& e);
    void OnReplayData(GameEvents::RecordEvents::GetReplayDataEvent& e);
    void OnBatsmanStartRun(GameEvents::InGameEvents::BatsmanStartRunEvent& e);
    bool registered_ = false;
    EventSubscriptions subscriptions_;
};

}  // namespace cricket::ControlLayer
