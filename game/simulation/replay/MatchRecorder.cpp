/*
 * Holds the data of the latest delivery in two shared records, one for the ball and one for the
 * bat. Initialize must run first, because until then both pointers are null and the Record methods
 * quietly store nothing.
 */
#include "game/simulation/replay/MatchRecorder.h"

namespace cricket::GameLogic {

// Resets the shot object in place, so other holders of the pointer see the change too;
// StartDelivery instead lets go of the object.
void BatProperties::Reset() {
    if (actionEvent) actionEvent->Reset();
    runActions.clear();
}

void MatchRecorder::Initialize() {
    lastBallProperties = std::make_shared<BallProperties>();
    lastBatProperties = std::make_shared<BatProperties>();
    highlights.clear();
}

void MatchRecorder::RecordMarker(const engine::Vector3& position) {
    if (lastBallProperties) lastBallProperties->markerPosition = position;
}
void MatchRecorder::RecordSpeed(int speed) {
    if (lastBallProperties) lastBallProperties->speed = speed;
}
void MatchRecorder::RecordSpin(int spin) {
    if (lastBallProperties) lastBallProperties->spin = spin;
}
void MatchRecorder::RecordBowlingSide(int side) {
    if (lastBallProperties) lastBallProperties->bowlingSide = side;
}

void MatchRecorder::RecordBatsmanAction(const GameEvents::BatsmanActionEvent& e) {
    if (lastBatProperties)
        lastBatProperties->actionEvent = std::make_shared<GameEvents::BatsmanActionEvent>(e);
}

void MatchRecorder::RecordBatsmanPosistion(const engine::Vector3& position) {
    if (lastBatProperties) lastBatProperties->batsmanPosition = position;
}

void MatchRecorder::RecordRunAction(float time, bool isRun) {
    if (lastBatProperties) lastBatProperties->runActions.emplace_back(time, isRun);
}

void MatchRecorder::StartDelivery() {
    if (!lastBatProperties) return;
    // batsmanPosition is left alone, so a stance recorded before the release survives into the new
    // delivery.
    lastBatProperties->actionEvent.reset();
    lastBatProperties->runActions.clear();
}

}  // namespace cricket::GameLogic
