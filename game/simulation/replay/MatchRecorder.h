#pragma once
// The recording of the last delivery that the replay plays again: how the ball was bowled,
// the batsman's shot and where he stood, and the times of the run calls.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "game/events/FieldEvents.h"

namespace cricket::GameLogic {

// Bowling parameters of one delivery.
class BallProperties {
public:
    int32_t bowlerId = 0;
    int32_t batsmanId = 0;
    int32_t runnerId = 0;
    engine::Vector3 markerPosition{0, 0, 0};
    int32_t speed = 0;
    int32_t spin = 0;
    int32_t bowlingSide = 0;
};

// One run call: seconds after the release, and whether a run was started or cancelled.
class BatRunActionProperty {
public:
    float time = 0.0f;
    bool isRun = false;
    bool isProcessed = false;  // the replay re-issued it
    BatRunActionProperty() = default;
    BatRunActionProperty(float time_, bool isRun_) : time(time_), isRun(isRun_) {}
};

class BatProperties {
public:
    // Our own copy of the batting system's shot; null until a shot is recorded.
    std::shared_ptr<GameEvents::BatsmanActionEvent> actionEvent;
    engine::Vector3 batsmanPosition{0, 0, 0};
    std::vector<BatRunActionProperty> runActions;

    // The recorded shot reads as no shot (leaving the ball); the run calls are dropped.
    void Reset();
};

class MatchRecorder {
public:
    std::shared_ptr<BallProperties> lastBallProperties;
    std::shared_ptr<BatProperties> lastBatProperties;
    bool isInReplaySystem = false;
    std::vector<BallProperties> highlights;

    void Initialize();
    void RecordMarker(const engine::Vector3& position);
    void RecordSpeed(int speed);
    void RecordSpin(int spin);
    void RecordBowlingSide(int side);
    // Keeps a copy: the batting system reuses its event object for every shot.
    void RecordBatsmanAction(const GameEvents::BatsmanActionEvent& e);
    void RecordBatsmanPosistion(const engine::Vector3& position);
    void RecordRunAction(float time, bool isRun);
    // A new delivery was released: the shot and run calls of the earlier one are dropped.
    void StartDelivery();
    std::shared_ptr<BallProperties> GetLastBallInfo() const { return lastBallProperties; }
};

}  // namespace cricket::GameLogic
