// The in-match packets' wire form: every packet class there and back with its fields, the
// record layout a peer reads (class and member names, member types, the enumeration record),
// Base64 text, and hostile bytes refused without decoding anything else.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <random>
#include <string_view>

#include "game/core/Base64.h"
#include "game/core/PacketSerializer.h"

namespace cricket {
namespace {

using namespace GameEvents::NetworkEvents;
namespace PS = PacketSerializer;

// Gives one packet for each type, with telling values in its fields so that a field lost or
// swapped on the way shows up. Fields not set here keep their defaults. None, like a value without
// a case, falls through to the StartMatchPacket at the end.
std::shared_ptr<IPacket> Sample(PacketType t) {
    switch (t) {
        case PacketType::ReadyToPlay:
            return std::make_shared<ReadyToPlayPacket>(104);
        case PacketType::BowlingInfo: {
            auto p = std::make_shared<BowlingInfoPacket>();
            p->marker_x = -0.35f;
            p->marker_z = 7.25f;
            p->speed = 88;
            p->spin = 12;
            p->preset = 8;
            p->side = 1;
            return p;
        }
        case PacketType::BattingInfo: {
            auto p = std::make_shared<BattingInfoPacket>();
            p->swipeDirection = 3;
            p->timing = 2;
            p->pos_x = 0.4f;
            p->playerHitBallVel_y = -1.5f;
            p->playerHitBallPos_z = 9.75f;
            p->isPlayerCollision = 1;
            p->elapsedTime = 0.61f;
            p->shotType = 7;
            p->randomFactor = 100;
            p->canReachBall = true;
            p->battingAnimation = 14;
            return p;
        }
        case PacketType::BatsmanMoveInfo: {
            auto p = std::make_shared<BatsmanMovementPacket>();
            p->pos_x = -0.8f;
            return p;
        }
        case PacketType::ChatMessage:
            return std::make_shared<ChatMessagePacket>(5);
        case PacketType::TossDecision:
            return std::make_shared<TossDecisionPacket>(1);
        case PacketType::Acknowledgement:
            return std::make_shared<AcknowledgementPacket>(101);
        case PacketType::SessionEnd:
            return std::make_shared<SessionEndPacket>();
        case PacketType::MatchEnd:
            return std::make_shared<MatchEndPacket>();
        case PacketType::None:
            break;
    }
    return std::make_shared<StartMatchPacket>();
}

// Bytes written out by hand: hex pairs (blanks ignored) and length-prefixed names.
struct Bytes {
    std::vector<uint8_t> v;
    // Two digits make one byte, in the order written, so multi-byte numbers must be spelled lowest
    // byte first: "6500" gives 0x65 0x00, which is 101. Letters must be upper case, and the digits
    // must come in pairs, since a single one left at the end is not written.
    Bytes& h(std::string_view hex) {
        // Holds the first digit of a pair, or -1 while none is waiting; 0 cannot serve as the
        // marker because it is a valid digit.
        int half = -1;
        for (char c : hex) {
            if (c == ' ') continue;
            const int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : c - 'A' + 10;
            if (half < 0) {
                half = d;
            } else {
                v.push_back(static_cast<uint8_t>(half * 16 + d));
                half = -1;
            }
        }
        return *this;
    }
    Bytes& s(std::string_view name) {
        // One length byte is enough for names of up to 127 bytes, as the .NET binary format stores
        // seven bits of a length per byte. The library name used by Start takes 62.
        v.push_back(static_cast<uint8_t>(name.size()));
        v.insert(v.end(), name.begin(), name.end());
        return *this;
    }
};

// Header (root object 1, header id -1, version 1.0), then the code library record (id 2).
Bytes Start() {
    // The header is one tag byte and four 4-byte numbers, 17 bytes in all, so the library record's
    // 0C tag sits at offset 17, where other tests look for it.
    return Bytes()
        .h("00 01000000 FFFFFFFF 01000000 00000000")
        .h("0C 02000000")
        .s("Cricket, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
}
// The class record of the root: the name and the member count, then the member names.
Bytes& Class(Bytes& b, std::string_view name, const char* count) {
    // The count must match the names the caller appends next, with id and packetType included:
    // "11000000" for the batting packet is 0x11, or 17.
    return b.h("05 01000000").s(name).h(count);
}
// After the member types: the enumeration member's class and library, the class's library.
Bytes& TypeClass(Bytes& b) { return b.s("Network.PacketType").h("02000000 02000000"); }
// The enumeration's inline record with its byte value, then the message end. The record is the
// third object met and a value type, so its id is written negated: -3.
Bytes& End(Bytes& b, const char* type) {
    // Ends each message, so it must come after the member values. The enumeration is itself
    // written as a class with a single byte member named value__, which is why a one-byte type
    // needs a record of its own.
    return b.h("05 FDFFFFFF")
        .s("Network.PacketType")
        .h("01000000")
        .s("value__")
        .h("00 02 02000000")
        .h(type)
        .h("0B");
}

// Pairs a packet with the exact bytes it must turn into; what names the pair in failure messages.
struct Golden {
    const char* what;
    std::shared_ptr<IPacket> packet;
    std::vector<uint8_t> bytes;
};

std::vector<Golden> Goldens() {
    std::vector<Golden> g;
    // Sets the id after construction, so it replaces whatever the constructor chose, and it must
    // agree with the id spelled in b. The buffer is taken by value, which leaves the caller's own
    // copy alone.
    auto add = [&g](const char* what, std::shared_ptr<IPacket> p, int id, Bytes b) {
        p->id = id;
        g.push_back({what, std::move(p), std::move(b.v)});
    };
    {
        Bytes b = Start();
        Class(b, "Network.AcknowledgementPacket", "02000000").s("id").s("packetType");
        // One kind byte per member comes first, 00 for a primitive and 04 for the enumeration.
        // Then follows one type code for each primitive only, so two members need just the single
        // code 0E, the one for id.
        TypeClass(b.h("00 04").h("0E"));
        End(b.h("6500"), "01");
        add("acknowledgement", std::make_shared<AcknowledgementPacket>(101), 101, b);
    }
    {
        Bytes b = Start();
        Class(b, "Network.ReadyToPlayPacket", "03000000")
            .s("equippedBatID")
            .s("id")
            .s("packetType");
        TypeClass(b.h("00 00 04").h("08 0E"));
        // equippedBatID is a 4-byte integer, so 104 is 68000000, while id takes two bytes.
        End(b.h("68000000").h("6500"), "02");
        add("ready", std::make_shared<ReadyToPlayPacket>(104), 101, b);
    }
    {
        auto p = std::make_shared<BowlingInfoPacket>();
        // The floats are chosen to be exact in binary, so their bytes can be written by hand:
        // -0.25 is 0xBE800000, stored as 000080BE, and 7.5 is 0x40F00000, stored as 0000F040.
        p->marker_x = -0.25f;
        p->marker_z = 7.5f;
        p->speed = 88;
        p->spin = 12;
        p->preset = 3;
        p->side = 1;
        Bytes b = Start();
        Class(b, "Network.BowlingInfoPacket", "08000000");
        for (const char* m :
             {"marker_x", "marker_z", "speed", "spin", "preset", "side", "id", "packetType"})
            b.s(m);
        TypeClass(b.h("00 00 00 00 00 00 00 04").h("0B 0B 02 02 02 02 0E"));
        End(b.h("000080BE 0000F040 58 0C 03 01").h("6600"), "03");
        add("bowling", p, 102, b);
    }
    {
        auto p = std::make_shared<BattingInfoPacket>();
        // Unlike the batting packet from Sample, this one sets each field, so no default can hide
        // two neighbours that changed places.
        p->swipeDirection = 3;
        p->timing = 2;
        p->pos_x = 0.5f;
        p->playerHitBallVel_x = 1.0f;
        p->playerHitBallVel_y = -1.5f;
        p->playerHitBallVel_z = 2.0f;
        p->playerHitBallPos_x = 0.75f;
        p->playerHitBallPos_y = 3.0f;
        p->playerHitBallPos_z = 10.0f;
        p->isPlayerCollision = 1;
        p->elapsedTime = 0.125f;
        p->shotType = 7;
        p->randomFactor = 100;
        p->canReachBall = true;
        p->battingAnimation = 14;
        Bytes b = Start();
        Class(b, "Network.BattingInfoPacket", "11000000");
        for (const char* m :
             {"swipeDirection", "timing", "pos_x", "playerHitBallVel_x", "playerHitBallVel_y",
              "playerHitBallVel_z", "playerHitBallPos_x", "playerHitBallPos_y",
              "playerHitBallPos_z", "isPlayerCollision", "elapsedTime", "shotType", "randomFactor",
              "canReachBall", "battingAnimation", "id", "packetType"})
            b.s(m);
        b.h("00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 04");
        TypeClass(b.h("02 02 0B 0B 0B 0B 0B 0B 0B 02 0B 02 02 01 02 0E"));
        // The values have no separators, so the reader finds a field only through the type codes.
        // The fifteen own fields take 39 bytes: eight floats of four bytes and seven single bytes.
        // The two bytes of id follow.
        b.h("03 02 0000003F 0000803F 0000C0BF 00000040 0000403F 00004040 00002041 01 0000003E")
            .h("07 64 01 0E")
            .h("0100");
        End(b, "04");
        add("batting", p, 1, b);
    }
    {
        auto p = std::make_shared<BatsmanMovementPacket>();
        p->pos_x = -2.0f;
        Bytes b = Start();
        Class(b, "Network.BatsmanMovementPacket", "03000000").s("pos_x").s("id").s("packetType");
        TypeClass(b.h("00 00 04").h("0B 0E"));
        End(b.h("000000C0").h("0200"), "05");
        add("movement", p, 2, b);
    }
    {
        Bytes b = Start();
        Class(b, "Network.ChatMessagePacket", "03000000").s("messageType").s("id").s("packetType");
        TypeClass(b.h("00 00 04").h("02 0E"));
        End(b.h("05").h("0000"), "06");
        add("chat", std::make_shared<ChatMessagePacket>(5), 0, b);
    }
    {
        Bytes b = Start();
        Class(b, "Network.SessionEndPacket", "02000000").s("id").s("packetType");
        TypeClass(b.h("00 04").h("0E"));
        End(b.h("0700"), "07");
        add("session end", std::make_shared<SessionEndPacket>(), 7, b);
    }
    {
        Bytes b = Start();
        Class(b, "Network.MatchEndPacket", "02000000").s("id").s("packetType");
        TypeClass(b.h("00 04").h("0E"));
        // FFFF is 65535, the top of the two-byte id; the chat and start match packets cover the
        // bottom with 0.
        End(b.h("FFFF"), "08");
        add("match end, the highest id", std::make_shared<MatchEndPacket>(), 65535, b);
    }
    {
        Bytes b = Start();
        Class(b, "Network.TossDecisionPacket", "03000000")
            .s("tossDecision")
            .s("id")
            .s("packetType");
        TypeClass(b.h("00 00 04").h("02 0E"));
        End(b.h("01").h("6500"), "09");
        add("toss", std::make_shared<TossDecisionPacket>(1), 101, b);
    }
    {
        Bytes b = Start();
        Class(b, "Network.StartMatchPacket", "02000000").s("id").s("packetType");
        TypeClass(b.h("00 04").h("0E"));
        End(b.h("0000"), "00");
        add("start match", std::make_shared<StartMatchPacket>(), 0, b);
    }
    return g;
}

TEST(PacketWire, EveryClassWritesAndReadsItsHandWrittenBytes) {
    const auto goldens = Goldens();
    // One pair for each packet type from 0 to 9, so a pair dropped from Goldens is noticed.
    ASSERT_EQ(goldens.size(), 10u);
    for (const auto& g : goldens) {
        // Both directions are held against fixed bytes. A round trip alone would still pass if
        // writer and reader shared the same mistake in the layout.
        EXPECT_EQ(PS::ObjectToByteArray(g.packet.get()), g.bytes) << g.what;
        std::string why;
        auto back = PS::ByteArrayToObject(g.bytes, &why);
        ASSERT_NE(back, nullptr) << g.what << ": " << why;
        EXPECT_EQ(back->packetType, g.packet->packetType) << g.what;
        // Comparing the JSON form covers the fields without listing them per class.
        EXPECT_EQ(PS::ToJson(*back), PS::ToJson(*g.packet)) << g.what;
        auto fromText = PS::FromText(Base64::Encode(g.bytes), &why);
        ASSERT_NE(fromText, nullptr) << g.what << ": " << why;
        EXPECT_EQ(PS::ToJson(*fromText), PS::ToJson(*g.packet)) << g.what;
    }
}

TEST(PacketWire, EveryShortenedMessageIsRefused) {
    for (const auto& g : Goldens())
        for (size_t n = 0; n < g.bytes.size(); ++n) {
            // Fresh for each length, so a reason left from an earlier refusal cannot satisfy the
            // check below.
            std::string why;
            EXPECT_EQ(PS::ByteArrayToObject({g.bytes.begin(), g.bytes.begin() + long(n)}, &why),
                      nullptr)
                << g.what << " cut to " << n;
            EXPECT_FALSE(why.empty());
        }
}

// Near misses of the ready packet: well-formed messages of another shape.
TEST(PacketWire, MessagesOfAnotherShapeAreRefused) {
    // Builds a ready message from loose parts so that a case can alter one of them. It writes the
    // header and the enumeration record itself, because Start and End fix the library, the value's
    // type and the record id that some cases change. The two defaults are the correct ones: a byte
    // value and the id -3.
    auto ready = [](std::string_view library, std::string_view cls, const char* count,
                    std::vector<const char*> names, const char* types, const char* infos,
                    const char* values, const char* enumType = "02",
                    const char* enumId = "FDFFFFFF") {
        Bytes b;
        b.h("00 01000000 FFFFFFFF 01000000 00000000").h("0C 02000000").s(library);
        b.h("05 01000000").s(cls).h(count);
        for (const char* n : names) b.s(n);
        b.h(types).h(infos).s("Network.PacketType").h("02000000 02000000").h(values);
        b.h("05")
            .h(enumId)
            .s("Network.PacketType")
            .h("01000000")
            .s("value__")
            .h("00")
            .h(enumType)
            .h("02000000 02")
            .h("0B");
        return b.v;
    };
    const std::string_view lib = PS::kLibraryName;
    const std::vector<const char*> members = {"equippedBatID", "id", "packetType"};
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // The first case must decode; it shows that the builder is right, so a refusal comes from the
    // altered part. The others stay consistent in themselves where they can. With the members
    // reordered, their types and values move too. The float code 0B has the same four-byte size as
    // the integer it replaces, so nothing after it shifts and only the type check can notice. A
    // string member has no type code, hence the lone 0E.
    const std::vector<Case> cases = {
        {"the reference shape (must decode)", ready(lib, "Network.ReadyToPlayPacket", "03000000",
                                                    members, "00 00 04", "08 0E", "68000000 6500")},
        {"another library",
         ready("Pavilo.Cricket, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null",
               "Network.ReadyToPlayPacket", "03000000", members, "00 00 04", "08 0E",
               "68000000 6500")},
        {"another class", ready(lib, "System.Collections.Hashtable", "03000000", members,
                                "00 00 04", "08 0E", "68000000 6500")},
        {"another packet class with these members",
         ready(lib, "Network.TossDecisionPacket", "03000000", members, "00 00 04", "08 0E",
               "68000000 6500")},
        {"a missing member", ready(lib, "Network.ReadyToPlayPacket", "02000000",
                                   {"id", "packetType"}, "00 04", "0E", "6500")},
        {"an extra member", ready(lib, "Network.ReadyToPlayPacket", "04000000",
                                  {"equippedBatID", "extra", "id", "packetType"}, "00 00 00 04",
                                  "08 08 0E", "68000000 00000000 6500")},
        {"a member renamed",
         ready(lib, "Network.ReadyToPlayPacket", "03000000", {"equippedBatId", "id", "packetType"},
               "00 00 04", "08 0E", "68000000 6500")},
        {"members in another order",
         ready(lib, "Network.ReadyToPlayPacket", "03000000", {"id", "equippedBatID", "packetType"},
               "00 00 04", "0E 08", "6500 68000000")},
        {"a wrong primitive type", ready(lib, "Network.ReadyToPlayPacket", "03000000", members,
                                         "00 00 04", "0B 0E", "68000000 6500")},
        {"a string member kind", ready(lib, "Network.ReadyToPlayPacket", "03000000", members,
                                       "01 00 04", "0E", "68000000 6500")},
        {"the enumeration value typed as an integer",
         ready(lib, "Network.ReadyToPlayPacket", "03000000", members, "00 00 04", "08 0E",
               "68000000 6500", "08")},
        {"the enumeration record numbered as a reference object",
         ready(lib, "Network.ReadyToPlayPacket", "03000000", members, "00 00 04", "08 0E",
               "68000000 6500", "02", "03000000")},
        {"the enumeration record numbered as the root",
         ready(lib, "Network.ReadyToPlayPacket", "03000000", members, "00 00 04", "08 0E",
               "68000000 6500", "02", "FFFFFFFF")},
    };
    for (const auto& c : cases) {
        std::string why;
        auto p = PS::ByteArrayToObject(c.bytes, &why);
        // Compares addresses to recognise the first case, so the loop has to go by reference; a
        // copy would never match.
        if (&c == &cases.front()) {
            ASSERT_NE(p, nullptr) << why;
            // The cast is unchecked and relies on the first case being a ready packet.
            EXPECT_EQ(static_cast<ReadyToPlayPacket&>(*p).equippedBatID, 104);
            continue;
        }
        EXPECT_EQ(p, nullptr) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
    const std::string good = Base64::Encode(cases.front().bytes);
    // The Base64 text has a length that is a multiple of four. Cutting a character, adding "=" or
    // a leading blank breaks that, and the fixed text has 23 characters. The "*" keeps the length
    // right, so there only the alphabet check can refuse it.
    for (const std::string& bad :
         {good.substr(0, good.size() - 1), good + "=", " " + good,
          good.substr(0, 20) + "*" + good.substr(21), std::string("AAEAAAD/////AQAAAAAAAAA")}) {
        std::string why;
        EXPECT_EQ(PS::FromText(bad, &why), nullptr) << bad;
        EXPECT_FALSE(why.empty());
    }
}

TEST(PacketWire, EveryPacketClassGoesThereAndBackWithItsFields) {
    for (int t = 0; t <= 9; ++t) {
        auto p = Sample(static_cast<PacketType>(t));
        // The ids 100 to 109 differ by type; the acknowledgement keeps what its constructor gave
        // it.
        if (p->packetType != PacketType::Acknowledgement) p->id = 100 + t;
        std::string why;
        const std::string text = PS::ToText(*p, &why);
        ASSERT_FALSE(text.empty()) << t << ": " << why;
        auto back = PS::FromText(text, &why);
        ASSERT_NE(back, nullptr) << t << ": " << why;
        EXPECT_EQ(back->packetType, p->packetType);
        EXPECT_EQ(PS::ToJson(*back), PS::ToJson(*p)) << "fields of type " << t;
    }
}

TEST(PacketWire, TheRecordNamesItsClassMembersAndTypes) {
    BowlingInfoPacket p;
    p.id = 101;
    p.speed = 200;
    const auto b = PS::ObjectToByteArray(&p);
    const std::string s(b.begin(), b.end());
    // Header, then the code library record, then the class record.
    EXPECT_EQ(b[0], 0);
    // 12 is the library record's tag 0C, directly after the 17 header bytes.
    EXPECT_EQ(b[17], 12);
    for (const char* part : {PS::kLibraryName, "Network.BowlingInfoPacket", "marker_x", "side",
                             "id", "packetType", "Network.PacketType", "value__"})
        EXPECT_NE(s.find(part), std::string::npos) << part;
    // The last bytes: the enumeration's byte value, then the message end.
    ASSERT_GE(b.size(), 2u);
    // The value 3 is BowlingInfo and the 11 after it is the closing 0B.
    EXPECT_EQ(b[b.size() - 2], 3);
    EXPECT_EQ(b.back(), 11);
    // The id as an unsigned 16-bit value just before the enumeration record.
    const size_t enumRecord = s.rfind(std::string("\x05\xFD\xFF\xFF\xFF", 5));
    ASSERT_NE(enumRecord, std::string::npos);
    // The low byte comes first: 0x65 | (0x00 << 8) is 101.
    EXPECT_EQ(b[enumRecord - 2] | (b[enumRecord - 1] << 8), 101);
}

TEST(PacketWire, FieldsOutsideTheirWireRangeAreNotSent) {
    std::string why;
    BowlingInfoPacket speed;
    // One above what a byte holds. The writer gives back no bytes instead of wrapping to 0, and
    // the reason names the field.
    speed.speed = 256;
    EXPECT_TRUE(PS::ObjectToByteArray(&speed, &why).empty());
    EXPECT_NE(why.find("speed"), std::string::npos);
    ChatMessagePacket chat(-1);
    EXPECT_TRUE(PS::ObjectToByteArray(&chat).empty());
    ReadyToPlayPacket ready(101);
    // Above 65535; cut to two bytes it would go out as 4464, a different packet's id.
    ready.id = 70000;
    EXPECT_TRUE(PS::ObjectToByteArray(&ready, &why).empty());
    EXPECT_TRUE(PS::ObjectToByteArray(nullptr).empty());
}

TEST(PacketWire, HostileBytesAreRefused) {
    BattingInfoPacket good;
    good.id = 7;
    const auto bytes = PS::ObjectToByteArray(&good);
    // Returns a changed copy, so each case differs from the valid message in its own way only.
    auto with = [&](size_t at, uint8_t v) {
        auto b = bytes;
        b[at] = v;
        return b;
    };
    const std::string s(bytes.begin(), bytes.end());
    // Offset of the first letter of the class name; the byte before it is the name's length.
    const size_t name = s.find("Network.BattingInfoPacket");
    const size_t member = s.find("swipeDirection");
    struct Case {
        const char* what;
        std::vector<uint8_t> b;
    };
    // name + 8 skips "Network." and hits the first letter of the class's own name. The type value
    // 3 is valid in itself but belongs to the bowling packet, so it contradicts the batting class
    // name.
    std::vector<Case> cases = {
        {"empty", {}},
        {"header only", std::vector<uint8_t>(bytes.begin(), bytes.begin() + 17)},
        {"truncated", std::vector<uint8_t>(bytes.begin(), bytes.end() - 3)},
        {"trailing byte",
         [&] {
             auto b = bytes;
             b.push_back(0);
             return b;
         }()},
        {"another class", with(name + 8, 'X')},
        {"another member name", with(member, 'S')},
        {"wrong packet type value", with(bytes.size() - 2, 3)},
        {"bool above 1",
         [&] {
             // canReachBall sits two bytes before the last byte member of the values.
             auto b = bytes;
             // The id's two bytes end where the enumeration record begins. Before them come
             // battingAnimation at idAt - 1 and canReachBall at idAt - 2.
             const size_t idAt = s.rfind(std::string("\x05\xFD\xFF\xFF\xFF", 5)) - 2;
             b[idAt - 2] = 7;
             return b;
         }()},
        {"huge name length",
         [&] {
             auto b = bytes;
             // In the format's length encoding a set high bit means that another byte follows.
             // 0xff therefore joins with the "N" after it (78) to 127 + 78 * 128 = 10111, far more
             // than the message holds.
             b[name - 1] = 0xff;
             return b;
         }()},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_EQ(PS::ByteArrayToObject(c.b, &why), nullptr) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
    // Random bytes and random mutations never decode into anything but a packet.
    std::mt19937 rng(7);
    for (int i = 0; i < 20000; ++i) {
        auto b = bytes;
        // Changes one to four bytes. A change may hit a field value or write back the same byte,
        // so some mutated messages still decode.
        for (int k = 0; k < 1 + i % 4; ++k) b[rng() % b.size()] = static_cast<uint8_t>(rng());
        auto p = PS::ByteArrayToObject(b);
        // Success is therefore allowed, but the result must still be a batting packet.
        if (p) {
            EXPECT_EQ(p->packetType, PacketType::BattingInfo);
        }
    }
    EXPECT_EQ(PS::FromText("not base64!"), nullptr);
}

TEST(PacketWire, Base64IsStandardWithPadding) {
    struct Case {
        std::string bytes, text;
    };
    // Covers the three padding forms: one byte left over gives "==", two give "=", none gives no
    // padding. The last case needs its explicit length because it contains a zero byte, and its
    // "/" belongs to the standard alphabet.
    for (const auto& c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                          Case{"foob", "Zm9vYg=="}, Case{std::string("\xff\xfe\x00", 3), "//4A"}}) {
        const std::vector<uint8_t> b(c.bytes.begin(), c.bytes.end());
        EXPECT_EQ(Base64::Encode(b), c.text);
        auto back = Base64::Decode(c.text);
        // Empty text must also pass here: it decodes to an empty list of bytes, which is different
        // from a refusal.
        ASSERT_TRUE(back) << c.text;
        EXPECT_EQ(*back, b);
    }
    // "Zm=v" and "Zg==Zg==" have a valid length, so they are refused only because padding stands
    // before the end. Blanks and line breaks are not skipped either.
    for (const char* bad : {"Zg=", "Zg", "Z===", "Zm=v", "Zm9v\n", "Zm9v Zg==", "Zg==Zg=="})
        EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

}  // namespace
}  // namespace cricket
