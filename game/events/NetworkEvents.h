#pragma once
// The in-match packets exchanged with the opponent's device and the bus events that carry
// them, with the signed-in player's online record that the match reads.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/core/base/EventManager.h"
#include "game/core/base/GameConsts.h"

namespace cricket {

// The signed-in player's online record, as far as the match reads it.
class SocialUserDetails {
public:
    int batId = 0;
    bool isOpponentBot = false;
    int opponetLevel = 1;
    int opponentBatId = 0;
    // 1: this user won the toss, 0: lost, -1: not known.
    int tossResult = -1;
    // -1: none; else the tossDecision of the opponent's last toss packet (1: the opponent bats).
    int battingDecision = -1;
};

namespace GameEvents::NetworkEvents {

using GameEvent = EventManager::GameEvent;

enum class PacketType : uint8_t {
    None = 0,
    Acknowledgement = 1,
    ReadyToPlay = 2,
    BowlingInfo = 3,
    BattingInfo = 4,
    BatsmanMoveInfo = 5,
    ChatMessage = 6,
    SessionEnd = 7,
    MatchEnd = 8,
    TossDecision = 9,
};

class IPacket {
public:
    explicit IPacket(PacketType type) : packetType(type) {}
    virtual ~IPacket() = default;
    int id = 0;
    PacketType packetType = PacketType::None;
};

class ReadyToPlayPacket : public IPacket {
public:
    explicit ReadyToPlayPacket(int batId = 0)
        : IPacket(PacketType::ReadyToPlay), equippedBatID(batId) {}
    int equippedBatID = 0;
};

class TossDecisionPacket : public IPacket {
public:
    explicit TossDecisionPacket(uint8_t decision = 0)
        : IPacket(PacketType::TossDecision), tossDecision(decision) {}
    uint8_t tossDecision = 0;  // 1: the sender's team bats
};

// One delivery's choices of the remote bowler.
class BowlingInfoPacket : public IPacket {
public:
    BowlingInfoPacket() : IPacket(PacketType::BowlingInfo) {}
    float marker_x = 0;
    float marker_z = 0;
    int speed = 0;
    int spin = 0;
    int preset = 0;
    int side = 0;
};

// One delivery's shot of the batsman. Byte fields of the wire form travel as ints here; the
// receiver checks their ranges.
class BattingInfoPacket : public IPacket {
public:
    BattingInfoPacket() : IPacket(PacketType::BattingInfo) {}
    int swipeDirection = 0;
    int timing = 0;
    float pos_x = 0;
    float playerHitBallVel_x = 0;
    float playerHitBallVel_y = 0;
    float playerHitBallVel_z = 0;
    float playerHitBallPos_x = 0;
    float playerHitBallPos_y = 0;
    float playerHitBallPos_z = 0;
    int isPlayerCollision = 0;
    float elapsedTime = 0;
    int shotType = 0;
    int randomFactor = 0;
    bool canReachBall = false;
    int battingAnimation = 0;

    // Every field back to zero but the batsman's position, the id and the type.
    void Reset() {
        BattingInfoPacket fresh;
        fresh.id = id;
        fresh.pos_x = pos_x;
        *this = fresh;
    }
    std::string Print() const {
        return "BattingInfoPacket swipe " + std::to_string(swipeDirection) + " timing " +
               std::to_string(timing) + " pos " + std::to_string(pos_x) + " shot " +
               std::to_string(shotType) + " random " + std::to_string(randomFactor) + " elapsed " +
               std::to_string(elapsedTime);
    }
};

// The remote striker's sideways position.
class BatsmanMovementPacket : public IPacket {
public:
    BatsmanMovementPacket() : IPacket(PacketType::BatsmanMoveInfo) {}
    float pos_x = 0;
};

class SendNetworkPacketEvent : public GameEvent {
public:
    SendNetworkPacketEvent() = default;
    explicit SendNetworkPacketEvent(std::shared_ptr<IPacket> p) : packet(std::move(p)) {}
    std::shared_ptr<IPacket> packet;
};

class ReceiveNetworkPacketEvent : public GameEvent {
public:
    ReceiveNetworkPacketEvent() = default;
    explicit ReceiveNetworkPacketEvent(std::shared_ptr<IPacket> p) : packet(std::move(p)) {}
    void Reset() { packet.reset(); }
    std::shared_ptr<IPacket> packet;
};

class OpponentSessionStatusEvent : public GameEvent {
public:
    OpponentSessionStatusEvent() = default;
    explicit OpponentSessionStatusEvent(std::function<void(OpponentReadyStatus)> cb)
        : callback(std::move(cb)) {}
    std::function<void(OpponentReadyStatus)> callback;
};

// A multiplayer wait ran out: the match ends as abandoned. `reason` names the wait.
class MatchAbandonedEvent : public GameEvent {
public:
    MatchAbandonedEvent() = default;
    explicit MatchAbandonedEvent(std::string r) : reason(std::move(r)) {}
    std::string reason;
};

}  // namespace GameEvents::NetworkEvents
}  // namespace cricket
