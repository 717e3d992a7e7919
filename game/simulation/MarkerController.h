#pragma once
// Creates the pitch marker and drives it through the match: the user drags it while the
// user's side bowls, it is placed where the other side's bowler chose while the user bats,
// and it is shown only during the GamePlay state.
#include "engine/math/Math.h"
#include "engine/scene/Object.h"
#include "game/base/EventSubscriptions.h"
#include "game/base/GameConsts.h"
#include "game/core/IController.h"
#include "game/events/FieldEvents.h"
#include "game/events/InMatchEvents.h"

namespace cricket {

namespace Presentation {
class PitchMarker;
}

class MarkerController : public IController {
public:
    void Initialize() override;
    void Update() override {}
    void Release() override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    void OnSubState(GameEvents::FSMSubStateEvent& e);
    void OnTap(GameEvents::TAPEvent& e);
    void OnDrag(GameEvents::DragEvent& e);
    void OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnPitchMarkerPosition(GameEvents::PitchMarkerPositionEvent& e);
    void OnBowlingTutorialState(GameEvents::BowlingTutorialStateEvent& e);

    engine::Ref<Presentation::PitchMarker> marker;
    bool isAIPlayer = false;
    engine::Vector3 target{0, 0, 0};
    BowlingTutorialState bowlingTutorialState = BowlingTutorialState::NONE;

private:
    EventSubscriptions subscriptions_;
};

}  // namespace cricket
