/*
 * Translates match events into entries of a MatchRecorder. State events open and close recording
 * through recordEnable, and a ball release restarts the clock that stamps the run calls. The
 * replay request gets both records back through its callback. Initialize creates the recorder
 * before it subscribes, so the handlers have somewhere to write from the first event on.
 */
#include "game/simulation/replay/RecorderController.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/base/EventManager.h"

namespace cricket::ControlLayer {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;

namespace {
// The in-match setting keys the recording keeps (the match engine names them).
constexpr auto kBowlerSide = static_cast<InGameSettingType>(0);
constexpr auto kBowlingSpin = static_cast<InGameSettingType>(3);
constexpr auto kBowlingSpeed = static_cast<InGameSettingType>(4);
}  // namespace

RecorderController::RecorderController() = default;
// Safe to repeat after Release, since registered_ turns the second call into a no-op.
RecorderController::~RecorderController() { UnRegisterEvents(); }

void RecorderController::Initialize() {
    recorder = std::make_unique<GameLogic::MatchRecorder>();
    recorder->Initialize();
    RegisterEvents();
}

void RecorderController::Update() {
    // Run calls are stamped with this sum of frame times: three frames of 0.02 after a release
    // give 0.06.
    if (startTracking) timer += engine::Time::deltaTime;
}

void RecorderController::Release() { UnRegisterEvents(); }

void RecorderController::RegisterEvents() {
    // Without this guard a second call would add every handler again, and each run call would be
    // recorded twice.
    if (registered_) return;
    registered_ = true;
    subscriptions_.Add(this, &RecorderController::OnInGameState);
    subscriptions_.Add(this, &RecorderController::OnSubState);
    subscriptions_.Add(this, &RecorderController::OnMarkerPlacement);
    subscriptions_.Add(this, &RecorderController::OnInGameSettings);
    subscriptions_.Add(this, &RecorderController::OnBallRelease);
    subscriptions_.Add(this, &RecorderController::OnBatsmanAction);
    subscriptions_.Add(this, &RecorderController::OnBatsmanTransform);
    subscriptions_.Add(this, &RecorderController::OnReplayData);
    subscriptions_.Add(this, &RecorderController::OnBatsmanStartRun);
}

void RecorderController::UnRegisterEvents() {
    if (!registered_) return;
    registered_ = false;
    subscriptions_.Clear();
}

void RecorderController::OnInGameState(InGameStateEvent& e) {
    const bool enter = e.operation == StateOperation::Enter;
    if (recorder) recorder->isInReplaySystem = enter && e.stateType == InGameStateType::Replay;
    // Any state event other than entering GamePlay closes recording, including the exit from
    // another state. The exit of the old state therefore has to arrive before the enter of
    // GamePlay.
    recordEnable = enter && e.stateType == InGameStateType::GamePlay;
    startTracking = false;
}

void RecorderController::OnSubState(FSMSubStateEvent& e) {
    if (e.mainState != ToInt(InGameStateType::GamePlay) ||
        e.subState != ToInt(GamePlayStateType::BattingReady))
        return;
    // The stance is taken as batting becomes ready, whatever recordEnable says, and skipped if the
    // transform is not set or no longer exists.
    if (auto* t = batsmanTransform.get(); t && recorder)
        recorder->RecordBatsmanPosistion(t->position());
}

void RecorderController::OnMarkerPlacement(MarkerPlacementEvent& e) {
    if (recordEnable && !e.dragStart && recorder) recorder->RecordMarker(e.markerPosition);
}

void RecorderController::OnInGameSettings(InGameSettingsEvent& e) {
    if (!recordEnable || e.IsGetEvent() || !e.KeyPairs() || !recorder) return;
    // Pairs with other keys are ignored, and if a key occurs twice the later value wins.
    for (const auto& p : *e.KeyPairs()) {
        if (p.key == kBowlerSide)
            recorder->RecordBowlingSide(p.val);
        else if (p.key == kBowlingSpeed)
            recorder->RecordSpeed(p.val);
        else if (p.key == kBowlingSpin)
            recorder->RecordSpin(p.val);
    }
}

void RecorderController::OnBallRelease(Ball::BallReleaseEvent&) {
    if (!recordEnable) return;
    startTracking = true;
    timer = 0.0f;
    // Shots and run calls from before the release are dropped here, while the marker and bowling
    // settings chosen for this ball stay.
    if (recorder) recorder->StartDelivery();
}

void RecorderController::OnBatsmanAction(BatsmanActionEvent& e) {
    if (recordEnable && recorder) recorder->RecordBatsmanAction(e);
}

void RecorderController::OnBatsmanTransform(BatsmanTransformEvent& e) {
    batsmanTransform = e.batsmanTransform;
}

void RecorderController::OnReplayData(RecordEvents::GetReplayDataEvent& e) {
    // The callback receives the live records, not copies, so whoever keeps them sees later
    // recording into the same objects.
    if (e.callback && recorder)
        e.callback(recorder->lastBallProperties, recorder->lastBatProperties);
}

void RecorderController::OnBatsmanStartRun(BatsmanStartRunEvent& e) {
    // A cancel 2.5 seconds after the release is stored as (2.5, false), a run call at that moment
    // as (2.5, true).
    if (recordEnable && recorder) recorder->RecordRunAction(timer, !e.isCancelRun);
}

}  // namespace cricket::ControlLayer
