/*
 * Turns network packets into a record-based binary message and back, with Base64 text and JSON
 * forms beside it. Fields is the single list of each packet's members: the writer, the reader,
 * Members and ToJson all walk it, and its order is the wire order. A message holds a header, a
 * library record, the class description (names, then types), the values, the packet type as a
 * nested record and an end byte. The reader accepts just that sequence, so both ends must agree on
 * every name, type and position.
 */
#include "game/core/PacketSerializer.h"

#include <cstring>
#include <nlohmann/json.hpp>
#include <string_view>

#include "game/core/Base64.h"

namespace cricket::PacketSerializer {

namespace {

using namespace GameEvents::NetworkEvents;

// Record kinds and member types of the format.
enum : uint8_t {
    kHeader = 0,
    kClassWithMembersAndTypes = 5,
    kMessageEnd = 11,
    kBinaryLibrary = 12,
};
// How a member is described: a primitive is followed later by a Wire byte, a class by its name and
// library id.
enum : uint8_t { kPrimitive = 0, kClass = 4 };
enum class Wire : uint8_t { Bool = 1, Byte = 2, Int32 = 8, Single = 11, UInt16 = 14 };

// Objects are numbered as they are met: the packet 1, its library 2, the enumeration member 3.
// The enumeration is a value type, and a value type's record carries its id negated.
constexpr int32_t kRootId = 1, kLibraryId = 2, kTypeObjectId = -3;
constexpr const char* kTypeClass = "Network.PacketType";
// Longest name In::Str accepts; a larger length prefix marks the input bad.
constexpr size_t kMaxName = 256;

// ---- bytes out ----

struct Out {
    std::vector<uint8_t> b;
    void U8(uint8_t v) { b.push_back(v); }
    // Low byte first, shifted as unsigned: 1 becomes 01 00 00 00 and -3 becomes FD FF FF FF.
    void I32(int32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    }
    void U16(uint16_t v) {
        b.push_back(static_cast<uint8_t>(v));
        b.push_back(static_cast<uint8_t>(v >> 8));
    }
    // Sends the float's bit pattern, not a converted number: 1.0 goes out as 00 00 80 3F.
    void F32(float v) {
        uint32_t u;
        std::memcpy(&u, &v, 4);
        I32(static_cast<int32_t>(u));
    }
    // The length goes first, seven bits per byte with the low group first and the high bit meaning
    // that more follow: 300 becomes AC 02. The do-while makes an empty string still write its one
    // zero length byte.
    void Str(std::string_view s) {
        size_t n = s.size();
        do {
            uint8_t c = n & 0x7f;
            n >>= 7;
            if (n) c |= 0x80;
            b.push_back(c);
        } while (n);
        b.insert(b.end(), s.begin(), s.end());
    }
};

// ---- bytes in ----

struct In {
    // Only a reference: the caller's bytes must outlive this reader and every view that Str
    // returns.
    const std::vector<uint8_t>& b;
    size_t at = 0;
    // Stays set once a read fails. Later reads then return zero or an empty view without
    // advancing, so a chain of reads can be checked once at its end.
    bool bad = false;
    bool Need(size_t n) {
        // Reads advance only after this check, so at never passes the size and the subtraction
        // cannot wrap; at + n could overflow for a huge n.
        if (bad || b.size() - at < n) bad = true;
        return !bad;
    }
    uint8_t U8() { return Need(1) ? b[at++] : 0; }
    int32_t I32() {
        if (!Need(4)) return 0;
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(b[at++]) << (8 * i);
        return static_cast<int32_t>(v);
    }
    uint16_t U16() {
        if (!Need(2)) return 0;
        const uint16_t v = static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
        at += 2;
        return v;
    }
    float F32() {
        const uint32_t u = static_cast<uint32_t>(I32());
        float v;
        std::memcpy(&v, &u, 4);
        return v;
    }
    // A length-prefixed name, viewed in place.
    std::string_view Str() {
        size_t n = 0;
        // At most five length bytes are read, at shifts 0, 7, 14, 21 and 28; a fifth that still
        // announces another marks the input bad.
        for (int shift = 0; shift <= 28; shift += 7) {
            const uint8_t c = U8();
            if (bad) return {};
            n |= static_cast<size_t>(c & 0x7f) << shift;
            if (!(c & 0x80)) break;
            if (shift == 28) bad = true;
        }
        if (n > kMaxName || !Need(n)) {
            bad = true;
            return {};
        }
        std::string_view s(reinterpret_cast<const char*>(b.data()) + at, n);
        at += n;
        return s;
    }
};

// ---- the classes' members, own fields first, then id and packetType ----

struct Member {
    const char* name;
    Wire type;
};

// Visits one packet's own members; V takes (name, wire type, field).
template <class V>
void Fields(IPacket& p, V&& v) {
    // The casts below trust packetType, so it must match the object's real class. Adding, renaming
    // or reordering a member here changes the binary format for both directions.
    switch (p.packetType) {
        case PacketType::ReadyToPlay:
            v("equippedBatID", Wire::Int32, static_cast<ReadyToPlayPacket&>(p).equippedBatID);
            break;
        case PacketType::BowlingInfo: {
            auto& q = static_cast<BowlingInfoPacket&>(p);
            v("marker_x", Wire::Single, q.marker_x);
            v("marker_z", Wire::Single, q.marker_z);
            v("speed", Wire::Byte, q.speed);
            v("spin", Wire::Byte, q.spin);
            v("preset", Wire::Byte, q.preset);
            v("side", Wire::Byte, q.side);
            break;
        }
        case PacketType::BattingInfo: {
            auto& q = static_cast<BattingInfoPacket&>(p);
            v("swipeDirection", Wire::Byte, q.swipeDirection);
            v("timing", Wire::Byte, q.timing);
            v("pos_x", Wire::Single, q.pos_x);
            v("playerHitBallVel_x", Wire::Single, q.playerHitBallVel_x);
            v("playerHitBallVel_y", Wire::Single, q.playerHitBallVel_y);
            v("playerHitBallVel_z", Wire::Single, q.playerHitBallVel_z);
            v("playerHitBallPos_x", Wire::Single, q.playerHitBallPos_x);
            v("playerHitBallPos_y", Wire::Single, q.playerHitBallPos_y);
            v("playerHitBallPos_z", Wire::Single, q.playerHitBallPos_z);
            v("isPlayerCollision", Wire::Byte, q.isPlayerCollision);
            v("elapsedTime", Wire::Single, q.elapsedTime);
            v("shotType", Wire::Byte, q.shotType);
            v("randomFactor", Wire::Byte, q.randomFactor);
            v("canReachBall", Wire::Bool, q.canReachBall);
            v("battingAnimation", Wire::Byte, q.battingAnimation);
            break;
        }
        case PacketType::BatsmanMoveInfo:
            v("pos_x", Wire::Single, static_cast<BatsmanMovementPacket&>(p).pos_x);
            break;
        case PacketType::ChatMessage:
            v("messageType", Wire::Byte, static_cast<ChatMessagePacket&>(p).messageType);
            break;
        case PacketType::TossDecision:
            v("tossDecision", Wire::Byte, static_cast<TossDecisionPacket&>(p).tossDecision);
            break;
        // These packets have no members of their own; just id and packetType travel.
        case PacketType::None:
        case PacketType::Acknowledgement:
        case PacketType::SessionEnd:
        case PacketType::MatchEnd:
            break;
    }
}

// These names are written into the message and are the reader's only key for choosing a class, so
// they must stay distinct and pair up with Make.
const char* ClassName(PacketType t) {
    switch (t) {
        case PacketType::None:
            return "Network.StartMatchPacket";
        case PacketType::Acknowledgement:
            return "Network.AcknowledgementPacket";
        case PacketType::ReadyToPlay:
            return "Network.ReadyToPlayPacket";
        case PacketType::BowlingInfo:
            return "Network.BowlingInfoPacket";
        case PacketType::BattingInfo:
            return "Network.BattingInfoPacket";
        case PacketType::BatsmanMoveInfo:
            return "Network.BatsmanMovementPacket";
        case PacketType::ChatMessage:
            return "Network.ChatMessagePacket";
        case PacketType::SessionEnd:
            return "Network.SessionEndPacket";
        case PacketType::MatchEnd:
            return "Network.MatchEndPacket";
        case PacketType::TossDecision:
            return "Network.TossDecisionPacket";
    }
    return "";
}

// The reader passes the new packet to Fields before setting anything on it, so a
// default-constructed packet must already carry its own packetType.
std::shared_ptr<IPacket> Make(PacketType t) {
    switch (t) {
        case PacketType::None:
            return std::make_shared<StartMatchPacket>();
        case PacketType::Acknowledgement:
            return std::make_shared<AcknowledgementPacket>();
        case PacketType::ReadyToPlay:
            return std::make_shared<ReadyToPlayPacket>();
        case PacketType::BowlingInfo:
            return std::make_shared<BowlingInfoPacket>();
        case PacketType::BattingInfo:
            return std::make_shared<BattingInfoPacket>();
        case PacketType::BatsmanMoveInfo:
            return std::make_shared<BatsmanMovementPacket>();
        case PacketType::ChatMessage:
            return std::make_shared<ChatMessagePacket>();
        case PacketType::SessionEnd:
            return std::make_shared<SessionEndPacket>();
        case PacketType::MatchEnd:
            return std::make_shared<MatchEndPacket>();
        case PacketType::TossDecision:
            return std::make_shared<TossDecisionPacket>();
    }
    return nullptr;
}

// A class has at most 15 own members.
struct MemberList {
    // Members fills this by plain index, so a packet with more than 16 own members needs a larger
    // array; BattingInfo uses 15.
    Member m[16];
    size_t n = 0;
    size_t size() const { return n; }
    const Member* begin() const { return m; }
    const Member* end() const { return m + n; }
};

MemberList Members(IPacket& p) {
    MemberList m;
    // Collects names and wire types only; the field values are ignored, so a newly made packet
    // serves as well as a filled one.
    Fields(p, [&m](const char* name, Wire type, auto&) { m.m[m.n++] = {name, type}; });
    return m;
}

bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

}  // namespace

// Builds the whole message in memory and returns an empty vector on failure. A null packet also
// gives an empty vector, but sets no error text.
std::vector<uint8_t> ObjectToByteArray(const IPacket* packet, std::string* error) {
    auto fail = [error](std::string why) {
        Fail(error, std::move(why));
        return std::vector<uint8_t>{};
    };
    if (!packet) return {};
    IPacket& p = const_cast<IPacket&>(*packet);  // visited for reading only
    if (!*ClassName(p.packetType)) return fail("unknown packet type");
    // The id travels as 16 bits; without this check 70000 would go out as 4464.
    if (p.id < 0 || p.id > 0xffff) return fail("id outside 0..65535");
    Out o;
    o.b.reserve(512);
    // The reader compares this kind byte and the four numbers after it one by one, so a change
    // here must be made there too.
    o.U8(kHeader);
    o.I32(kRootId);
    o.I32(-1);
    o.I32(1);
    o.I32(0);
    o.U8(kBinaryLibrary);
    o.I32(kLibraryId);
    o.Str(kLibraryName);
    const auto members = Members(p);
    o.U8(kClassWithMembersAndTypes);
    o.I32(kRootId);
    o.Str(ClassName(p.packetType));
    // The two extra members are id and packetType: BowlingInfo has 6 of its own and announces 8.
    o.I32(static_cast<int32_t>(members.size() + 2));
    for (const auto& m : members) o.Str(m.name);
    o.Str("id");
    o.Str("packetType");
    // One kind byte per member, in the order of the names: the own members and id are primitive,
    // packetType is a class.
    for (size_t i = 0; i < members.size(); ++i) o.U8(kPrimitive);
    o.U8(kPrimitive);
    o.U8(kClass);
    // Next comes the detail for each kind byte, in the same order: a Wire byte for each primitive,
    // then class name and library id for packetType.
    for (const auto& m : members) o.U8(static_cast<uint8_t>(m.type));
    o.U8(static_cast<uint8_t>(Wire::UInt16));
    o.Str(kTypeClass);
    o.I32(kLibraryId);
    // The id appears twice on purpose: the first belongs to the packetType member's class, this
    // one closes the packet's own class record.
    o.I32(kLibraryId);
    // The visitor cannot stop Fields early, so a failure is noted here and acted on after the
    // walk.
    bool ok = true;
    std::string why;
    Fields(p, [&](const char* name, Wire type, auto& field) {
        using F = std::remove_reference_t<decltype(field)>;
        // Float and bool fields are encoded by their C++ type, the others by the wire type, so the
        // type listed in Fields must agree with the field or the description and the values drift
        // apart.
        if constexpr (std::is_same_v<F, float>) {
            o.F32(field);
        } else if constexpr (std::is_same_v<F, bool>) {
            o.U8(field ? 1 : 0);
        } else {
            const long v = static_cast<long>(field);
            if (type == Wire::Int32) {
                o.I32(static_cast<int32_t>(v));
            } else if (v < 0 || v > 255) {
                ok = false;
                why = std::string(name) + " outside 0..255";
            } else {
                o.U8(static_cast<uint8_t>(v));
            }
        }
    });
    if (!ok) return fail(why);
    // Values keep the order of the names, so id follows the own members and comes before the
    // packet type.
    o.U16(static_cast<uint16_t>(p.id));
    // The enumeration member: an inline value-type record with its one value.
    o.U8(kClassWithMembersAndTypes);
    o.I32(kTypeObjectId);
    o.Str(kTypeClass);
    o.I32(1);
    o.Str("value__");
    o.U8(kPrimitive);
    o.U8(static_cast<uint8_t>(Wire::Byte));
    o.I32(kLibraryId);
    o.U8(static_cast<uint8_t>(p.packetType));
    o.U8(kMessageEnd);
    // The vector is a member of a local, so a plain return would copy it.
    return std::move(o.b);
}

// Reads the message front to back and returns null at the first mismatch, with the reason in error
// when the caller gave one. No partly filled packet is handed out.
std::shared_ptr<IPacket> ByteArrayToObject(const std::vector<uint8_t>& bytes, std::string* error) {
    In in{bytes};
    auto refuse = [error](const std::string& why) {
        if (error) *error = why;
        return std::shared_ptr<IPacket>();
    };
    // The final in.bad test matters because failed reads return 0: a message cut after 13 bytes
    // reads its missing last number as the expected 0.
    if (in.U8() != kHeader || in.I32() != kRootId || in.I32() != -1 || in.I32() != 1 ||
        in.I32() != 0 || in.bad)
        return refuse("not a packet message (header)");
    if (in.U8() != kBinaryLibrary || in.I32() != kLibraryId || in.Str() != kLibraryName || in.bad)
        return refuse("the message names another code library");
    if (in.U8() != kClassWithMembersAndTypes || in.I32() != kRootId || in.bad)
        return refuse("the root is not a class record");
    // A view into bytes, used in the later error texts without a copy.
    const std::string_view name = in.Str();
    std::shared_ptr<IPacket> packet;
    // Tries type values 0 to 9 until a class name matches; a packet type with a higher value needs
    // this bound raised.
    for (int t = 0; t <= 9 && !packet; ++t)
        if (name == ClassName(static_cast<PacketType>(t)))
            packet = Make(static_cast<PacketType>(t));
    // The unknown name comes from the message, so the error text quotes at most 64 characters of
    // it.
    if (in.bad || !packet) return refuse("not a packet class: " + std::string(name.substr(0, 64)));
    // The new packet supplies the expected names and types that the rest of the description is
    // compared with.
    const auto members = Members(*packet);
    const int32_t count = in.I32();
    if (in.bad || count != static_cast<int32_t>(members.size() + 2))
        return refuse(std::string(name) + ": wrong member count");
    for (const auto& m : members)
        if (in.Str() != m.name) return refuse(std::string(name) + ": unexpected member");
    if (in.Str() != "id" || in.Str() != "packetType" || in.bad)
        return refuse(std::string(name) + ": unexpected member");
    // The extra pass covers id. kPrimitive is 0, which U8 also returns when the input has run out,
    // so this loop alone misses a short message; the kClass test after it catches that.
    for (size_t i = 0; i < members.size() + 1; ++i)
        if (in.U8() != kPrimitive) return refuse(std::string(name) + ": unexpected member type");
    if (in.U8() != kClass) return refuse(std::string(name) + ": unexpected member type");
    for (const auto& m : members)
        if (in.U8() != static_cast<uint8_t>(m.type))
            return refuse(std::string(name) + ": unexpected member type");
    if (in.U8() != static_cast<uint8_t>(Wire::UInt16) || in.Str() != kTypeClass ||
        in.I32() != kLibraryId || in.I32() != kLibraryId || in.bad)
        return refuse(std::string(name) + ": unexpected member type");
    Fields(*packet, [&](const char*, Wire type, auto& field) {
        using F = std::remove_reference_t<decltype(field)>;
        if constexpr (std::is_same_v<F, float>) {
            field = in.F32();
        } else if constexpr (std::is_same_v<F, bool>) {
            const uint8_t v = in.U8();
            // Only 0 and 1 are accepted for a bool; another byte makes the whole message fail
            // after the walk.
            if (v > 1) in.bad = true;
            field = v == 1;
        } else {
            field = static_cast<F>(type == Wire::Int32 ? in.I32() : in.U8());
        }
    });
    packet->id = in.U16();
    // One check covers all the values above, since a failed read leaves bad set.
    if (in.bad) return refuse(std::string(name) + ": truncated values");
    const PacketType expected = packet->packetType;
    if (in.U8() != kClassWithMembersAndTypes || in.I32() != kTypeObjectId ||
        in.Str() != kTypeClass || in.I32() != 1 || in.Str() != "value__" || in.U8() != kPrimitive ||
        in.U8() != static_cast<uint8_t>(Wire::Byte) || in.I32() != kLibraryId || in.bad)
        return refuse(std::string(name) + ": bad packet type record");
    // The type is stated twice, by class name and by this byte, and both must agree.
    if (in.U8() != static_cast<uint8_t>(expected) || in.bad)
        return refuse(std::string(name) + ": packet type does not match its class");
    // The position must be exactly at the end, so a valid message with even one byte after it is
    // refused.
    if (in.U8() != kMessageEnd || in.bad || in.at != bytes.size())
        return refuse(std::string(name) + ": no message end, or bytes after it");
    return packet;
}

std::string ToText(const IPacket& packet, std::string* error) {
    const auto bytes = ObjectToByteArray(&packet, error);
    // A written message has at least its header, so empty bytes can only mean failure; the reason
    // is already in error.
    return bytes.empty() ? std::string() : Base64::Encode(bytes);
}

std::shared_ptr<IPacket> FromText(const std::string& text, std::string* error) {
    const auto bytes = Base64::Decode(text);
    // Only a decoding failure is reported here; ByteArrayToObject sets the error for the rest.
    if (!bytes) {
        if (error) *error = "not Base64 text";
        return nullptr;
    }
    return ByteArrayToObject(*bytes, error);
}

std::string ToJson(const IPacket& packet) {
    // The ordered variant keeps insertion order, so keys appear in wire order; the plain json type
    // would sort them by name.
    nlohmann::ordered_json j;
    IPacket& p = const_cast<IPacket&>(packet);
    // Values go in as they are: the limits on id and byte members that ObjectToByteArray enforces
    // are not applied here.
    Fields(p, [&j](const char* name, Wire, auto& field) { j[name] = field; });
    j["id"] = packet.id;
    j["packetType"] = static_cast<int>(packet.packetType);
    return j.dump();
}

}  // namespace cricket::PacketSerializer
