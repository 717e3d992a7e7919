// The reliable in-match packets: numbering, the queue of packets waiting for their
// acknowledgement, the resend of the oldest after 5 s of unscaled time, one acknowledgement a
// frame, and repeats dropped (and acknowledged again, so a lost acknowledgement heals).
#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "game/core/EventUtils.h"
#include "game/core/PacketSerializer.h"
#include "game/online/NetworkManager.h"

namespace cricket {

using namespace GameEvents::NetworkEvents;

namespace {

constexpr size_t kMaxInvited = 32;

}  // namespace

double NetworkManager::UnscaledNow() const { return engine::Time::unscaledTime; }

void NetworkManager::ResetPackets() {
    packetId_ = 0;
    packets_.clear();
    ackPackets_.clear();
    receivedPacketIds_.reset();
    lastPacketTime_ = -1;
}

void NetworkManager::SendPacket(const std::shared_ptr<IPacket>& packet) {
    if (!packet || !HasSocket()) return;
    if (playingWithBot_) {
        SendMessage(INGAME_BOT, "", false);
        return;
    }
    std::string why;
    if (packet->packetType == PacketType::ChatMessage ||
        packet->packetType == PacketType::Acknowledgement) {
        const std::string text = PacketSerializer::ToText(*packet, &why);
        if (text.empty()) {
            engine::Debug::LogError("Packet not sent - " + why);
            return;
        }
        SendMessage(packet->packetType == PacketType::ChatMessage ? INGAME_CHAT : INGAME_ACK, text);
        return;
    }
    // A packet of the queue goes again as it was queued, under its number (the resend).
    // Anything else is a new packet: the queue keeps a copy of it as it is now, so a sender that
    // reuses one object for every delivery neither changes what waits nor sends a new delivery
    // under an old number, which the peer would drop as a repeat.
    const bool waiting = std::any_of(packets_.begin(), packets_.end(),
                                     [&](const auto& p) { return p.get() == packet.get(); });
    std::shared_ptr<IPacket> queued = packet;
    if (!waiting) {
        const auto bytes = PacketSerializer::ObjectToByteArray(packet.get(), &why);
        queued = bytes.empty() ? nullptr : PacketSerializer::ByteArrayToObject(bytes, &why);
        if (!queued) {
            engine::Debug::LogError("Packet not sent - " + why);
            return;
        }
    }
    EnqueuePacket(queued);
    if (!waiting) packet->id = queued->id;
    const std::string text = PacketSerializer::ToText(*queued);
    engine::Debug::Log("INGAME PACKET:- " + text);
    SendMessage(INGAME_PACKET, text);
}

void NetworkManager::EnqueuePacket(const std::shared_ptr<IPacket>& packet) {
    if (!packet) return;
    engine::Debug::Log("Enqueuing packets - id: " + std::to_string(packet->id));
    lastPacketTime_ = UnscaledNow();
    for (const auto& p : packets_)
        if (p.get() == packet.get()) return;
    ++packetId_;
    packet->id = packetId_;
    packets_.push_back(packet);
    engine::Debug::Log("Enqueued packets - id: " + std::to_string(packet->id) +
                       " | count: " + std::to_string(packets_.size()));
}

void NetworkManager::CheckQueue() {
    engine::Debug::Log("Checking queue - packet count: " + std::to_string(packets_.size()));
    if (packets_.empty()) {
        lastPacketTime_ = -1;
        EventSync(PeerConnectionStatus(false));
        return;
    }
    EventSync(PeerConnectionStatus(true));
    const auto oldest = packets_.front();
    SendPacket(oldest);
}

void NetworkManager::SendAcknowledgement(const IPacket& packet) {
    ackPackets_.push_back(std::make_shared<AcknowledgementPacket>(packet.id));
}

void NetworkManager::Update() {
    if (!HasSocket()) return;
    if (lastPacketTime_ >= 0 && UnscaledNow() - lastPacketTime_ >= kResendSeconds) CheckQueue();
    if (!ackPackets_.empty()) {
        const auto ack = ackPackets_.front();
        ackPackets_.pop_front();
        SendPacket(ack);
    }
}

void NetworkManager::onReceivePackets(const std::string& ingamePacket, bool acknowledge) {
    std::string why;
    auto packet = PacketSerializer::FromText(ingamePacket, &why);
    if (!packet) {
        engine::Debug::LogError("Received packet refused - " + why + " (" +
                                std::to_string(ingamePacket.size()) + " chars)");
        return;
    }
    engine::Debug::Log("Received Packet - " + PacketSerializer::ToJson(*packet));
    if (packet->packetType == PacketType::Acknowledgement) {
        // Wherever the acknowledged packet stands: a packet whose acknowledgement overtook an
        // older lost one leaves the queue too, so only lost packets are ever resent.
        auto it = std::find_if(packets_.begin(), packets_.end(),
                               [&](const auto& p) { return p->id == packet->id; });
        if (it != packets_.end()) packets_.erase(it);
        return;
    }
    const bool chat = packet->packetType == PacketType::ChatMessage;
    const size_t id = static_cast<uint16_t>(packet->id);
    if (!chat && receivedPacketIds_.test(id)) {
        // A repeat: the peer missed the acknowledgement, so it gets another one.
        if (acknowledge) SendAcknowledgement(*packet);
        return;
    }
    if (!chat) receivedPacketIds_.set(id);
    EventSync(ReceiveNetworkPacketEvent(packet));
    if (acknowledge) SendAcknowledgement(*packet);
}

void NetworkManager::RememberInvited(const std::string& id) {
    if (id.empty() || WasInvited(id)) return;
    if (invitedIds_.size() >= kMaxInvited) invitedIds_.erase(invitedIds_.begin());
    invitedIds_.push_back(id);
}

bool NetworkManager::WasInvited(const std::string& id) const {
    return std::find(invitedIds_.begin(), invitedIds_.end(), id) != invitedIds_.end();
}

}  // namespace cricket
