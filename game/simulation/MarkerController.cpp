/*
 * Events drive a single PitchMarker, which stays null until its template has loaded, so each
 * handler that uses it checks for null first. The team session records who is bowling, the sub
 * state shows or hides the marker and activates it for the user, and drags or a chosen position
 * then move it. The marker's own state arbitrates between these last two: while it is draggable,
 * positions from events are refused.
 */
#include "game/simulation/MarkerController.h"

#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "game/base/EventManager.h"
#include "game/core/EventUtils.h"
#include "game/core/GameManager.h"
#include "game/events/AssetInfoEvents.h"
#include "game/simulation/PitchMarker.h"

namespace cricket {

using namespace GameEvents;
using Presentation::PitchMarker;
using MarkerState = PitchMarker::MarkerState;

void MarkerController::Initialize() {
    RegisterEvents();
    // The callback holds this controller's pointer, so the controller must still exist when the
    // template is delivered.
    EventAsync(Data::AssetInfo::LoadPrefabEvent(
        "CommonResources", "CommonResources/pfPitchMarker",
        [this](std::shared_ptr<engine::ObjectTemplate> t) {
            engine::GameObject* go = t ? engine::Instantiate(*t) : nullptr;
            if (!go) {
                engine::Debug::LogError("Marker template not found ...");
                return;
            }
            marker = go->GetOrAddComponent<PitchMarker>();
        }));
}

void MarkerController::Release() { UnRegisterEvents(); }

void MarkerController::RegisterEvents() {
    subscriptions_.Add(this, &MarkerController::OnSubState);
    subscriptions_.Add(this, &MarkerController::OnTap);
    subscriptions_.Add(this, &MarkerController::OnDrag);
    subscriptions_.Add(this, &MarkerController::OnTeamSessionStarted);
    subscriptions_.Add(this, &MarkerController::OnPitchMarkerPosition);
    subscriptions_.Add(this, &MarkerController::OnBowlingTutorialState);
}

void MarkerController::UnRegisterEvents() { subscriptions_.Clear(); }

// The marker is frozen at the session change, and isAIPlayer becomes true when the user bats,
// because the other side is then bowling.
void MarkerController::OnTeamSessionStarted(InGameEvents::OnTeamSessionStartedEvent& e) {
    if (auto* m = marker.get()) m->SwitchState(MarkerState::MS_FREEZE);
    isAIPlayer = e.isUserTeamBatting;
}

void MarkerController::OnSubState(FSMSubStateEvent& e) {
    PitchMarker* m = marker.get();
    if (!m) return;
    if (e.mainState != static_cast<int>(InGameStateType::GamePlay)) {
        m->gameObject()->SetActive(false);
        return;
    }
    m->gameObject()->SetActive(true);
    // In other GamePlay sub states, or when the other side bowls, the marker is shown without
    // being activated for the user.
    if (e.subState == static_cast<int>(GamePlayStateType::MarkerPlacement) && !isAIPlayer)
        m->ActivateMarker();
}

void MarkerController::OnTap(TAPEvent&) {}

void MarkerController::OnDrag(DragEvent& e) {
    PitchMarker* m = marker.get();
    if (!m || !m->gameObject()->activeSelf()) return;
    auto gm = GameManager::Instance();
    if (!gm || gm->gameState() != GameManager::GameState::InGame) return;
    // Tutorial steps 1 to 8 block dragging. The test uses the numeric values of the enum, so
    // reordering BowlingTutorialState changes which steps are blocked.
    const int step = static_cast<int>(bowlingTutorialState);
    if (step >= 1 && step <= 8) return;
    if (e.dragEnd) {
        // During the marker hint, the end of a drag is what reports the hint as clicked; the drag
        // is then finished as usual.
        if (bowlingTutorialState == BowlingTutorialState::SHOW_MARKER_HINT)
            EventAsync(BowlingTutorialStateEvent(BowlingTutorialState::MARKER_HINT_CLICKED));
        m->OnDragEnd();
    } else if (m->markerState() == MarkerState::MS_DRAGGABLE) {
        m->OnDragging(e.currentPosition);
    } else {
        // Any drag that finds the marker not draggable is treated as a start, so no separate press
        // event is needed.
        m->OnDragStart(e.currentPosition);
    }
}

void MarkerController::OnPitchMarkerPosition(PitchMarkerPositionEvent& e) {
    PitchMarker* m = marker.get();
    if (!m) return;
    if (m->markerState() == MarkerState::MS_DRAGGABLE) {
        engine::Debug::Log("ERRR Marker : " + PitchMarker::ToString(m->markerState()));
        // Returning before the assignment leaves target at its last accepted value while the user
        // is dragging.
        return;
    }
    target = e.position;
    m->PlaceMarker(target);
}

void MarkerController::OnBowlingTutorialState(BowlingTutorialStateEvent& e) {
    bowlingTutorialState = e.state;
}

}  // namespace cricket
