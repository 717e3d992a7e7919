#pragma once
// The wire form of the in-match packets: each packet one binary object-graph message of one
// class record ("Network." + the class name) in the form both peers write (the .NET binary
// object format), carried as Base64 text. The reader takes only the packet classes, with
// exactly their members and types; it decodes nothing else.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/events/NetworkEvents.h"

namespace cricket::PacketSerializer {

// The code library the records name; both peers must write and accept the same.
inline constexpr const char* kLibraryName =
    "Cricket, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

using GameEvents::NetworkEvents::IPacket;

// The packet's bytes; empty for no packet, or (with the reason) for a field outside its wire
// range (a byte member above 255, an id above 65535).
std::vector<uint8_t> ObjectToByteArray(const IPacket* packet, std::string* error = nullptr);
// The packet those bytes hold; null (with the reason) for anything else.
std::shared_ptr<IPacket> ByteArrayToObject(const std::vector<uint8_t>& bytes,
                                           std::string* error = nullptr);

// The Base64 text of a packet and back, as the "ingame" messages carry it.
std::string ToText(const IPacket& packet, std::string* error = nullptr);
std::shared_ptr<IPacket> FromText(const std::string& text, std::string* error = nullptr);

// The packet's fields by name as JSON text (for the log).
std::string ToJson(const IPacket& packet);

}  // namespace cricket::PacketSerializer
