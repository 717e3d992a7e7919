#pragma once
// Leaving an online match: the selected room's stakes and the quit message to the server.
#include <functional>
#include <memory>
#include <utility>

#include "game/core/base/EventManager.h"

namespace cricket {

// The stakes of a multiplayer room.
struct LobbyRoomData {
    int betAmount = 0;
    int rewardAmount = 0;
};

namespace GameEvents {

// Answered by the real-time multiplayer mode with the room chosen in the lobby (null when it
// has none); unanswered outside such a match.
class GetSelectedRoomData : public EventManager::GameEvent {
public:
    std::function<void(std::shared_ptr<LobbyRoomData>)> callback;
    GetSelectedRoomData() = default;
    explicit GetSelectedRoomData(std::function<void(std::shared_ptr<LobbyRoomData>)> cb)
        : callback(std::move(cb)) {}
};

// The player leaves the online match; the client sends "quitmatch" with the bet.
class QuitMatchEvent : public EventManager::GameEvent {
public:
    int bet = 0;
    QuitMatchEvent() = default;
    explicit QuitMatchEvent(int bet_) : bet(bet_) {}
};

}  // namespace GameEvents
}  // namespace cricket
