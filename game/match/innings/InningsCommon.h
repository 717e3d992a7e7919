#pragma once
// Names the innings engine takes from the shared constants, the delivery record, the player
// catalogue and the event bus, gathered in one place.
#include <memory>

#include "game/base/EventManager.h"
#include "game/base/GameConsts.h"
#include "game/content/PlayerData.h"
#include "game/events/DataQueryEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/match/rules/BallData.h"

namespace cricket {

using PlayerDataPtr = std::shared_ptr<PlayerData>;

using GameEvents::InGameEvents::BallCompleted;
using GameEvents::InGameEvents::BatsmanCelebration;
using GameEvents::InGameEvents::BattingTeamScoreCelebration;
using GameEvents::InGameEvents::HattrickEvent;
using GameEvents::InGameEvents::OverCompletedEvent;
using GameEvents::InGameEvents::PlayerOut;
using GameEvents::InGameEvents::ProcessBallDataEvent;
using GameEvents::InGameEvents::SessionManagerInitDone;
using GameEvents::InGameEvents::SetBattingTeam;
using GameEvents::InGameEvents::AutoSession::OnAutoSessionCompleted;

// Delivers an event inside the call.
inline void RaiseNow(EventManager::GameEvent& e) { EventManager::Instance().TriggerEvent(e); }
// Queues an event for the next drain (dropped when its class has no listener now).
inline void RaiseQueued(std::shared_ptr<EventManager::GameEvent> e) {
    EventManager::Instance().QueueEvent(std::move(e));
}

}  // namespace cricket
