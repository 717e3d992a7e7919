#pragma once
// Events raised by the actors that the shared vocabulary does not carry yet.
#include "game/core/base/EventManager.h"

namespace cricket::GameEvents {

// The striker's bat id (the online services keep it as the signed-in player's bat).
class EquippedBatsmanIDEvent : public EventManager::GameEvent {
public:
    int batID = 0;
    EquippedBatsmanIDEvent() = default;
    explicit EquippedBatsmanIDEvent(int batID_) : batID(batID_) {}
};

}  // namespace cricket::GameEvents
