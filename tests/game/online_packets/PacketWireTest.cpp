// The in-match packets' wire form: every packet class there and back with its fields, the
// record layout a peer reads (class and member names, member types, the enumeration record),
// Base64 text, and hostile bytes refused without decoding anything else.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "game/core/Base64.h"
#include "game/core/PacketSerializer.h"

namespace cricket {
namespace {

using namespace GameEvents::NetworkEvents;
namespace PS = PacketSerializer;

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

TEST(PacketWire, EveryPacketClassGoesThereAndBackWithItsFields) {
    for (int t = 0; t <= 9; ++t) {
        auto p = Sample(static_cast<PacketType>(t));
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
    EXPECT_EQ(b[17], 12);
    for (const char* part : {PS::kLibraryName, "Network.BowlingInfoPacket", "marker_x", "side",
                             "id", "packetType", "Network.PacketType", "value__"})
        EXPECT_NE(s.find(part), std::string::npos) << part;
    // The last bytes: the enumeration's byte value, then the message end.
    ASSERT_GE(b.size(), 2u);
    EXPECT_EQ(b[b.size() - 2], 3);
    EXPECT_EQ(b.back(), 11);
    // The id as an unsigned 16-bit value just before the enumeration record.
    const size_t enumRecord = s.rfind(std::string("\x05\x03\0\0\0", 5));
    ASSERT_NE(enumRecord, std::string::npos);
    EXPECT_EQ(b[enumRecord - 2] | (b[enumRecord - 1] << 8), 101);
}

TEST(PacketWire, FieldsOutsideTheirWireRangeAreNotSent) {
    std::string why;
    BowlingInfoPacket speed;
    speed.speed = 256;
    EXPECT_TRUE(PS::ObjectToByteArray(&speed, &why).empty());
    EXPECT_NE(why.find("speed"), std::string::npos);
    ChatMessagePacket chat(-1);
    EXPECT_TRUE(PS::ObjectToByteArray(&chat).empty());
    ReadyToPlayPacket ready(101);
    ready.id = 70000;
    EXPECT_TRUE(PS::ObjectToByteArray(&ready, &why).empty());
    EXPECT_TRUE(PS::ObjectToByteArray(nullptr).empty());
}

TEST(PacketWire, HostileBytesAreRefused) {
    BattingInfoPacket good;
    good.id = 7;
    const auto bytes = PS::ObjectToByteArray(&good);
    auto with = [&](size_t at, uint8_t v) {
        auto b = bytes;
        b[at] = v;
        return b;
    };
    const std::string s(bytes.begin(), bytes.end());
    const size_t name = s.find("Network.BattingInfoPacket");
    const size_t member = s.find("swipeDirection");
    struct Case {
        const char* what;
        std::vector<uint8_t> b;
    };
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
             const size_t idAt = s.rfind(std::string("\x05\x03\0\0\0", 5)) - 2;
             b[idAt - 2] = 7;
             return b;
         }()},
        {"huge name length",
         [&] {
             auto b = bytes;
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
        for (int k = 0; k < 1 + i % 4; ++k) b[rng() % b.size()] = static_cast<uint8_t>(rng());
        auto p = PS::ByteArrayToObject(b);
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
    for (const auto& c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                          Case{"foob", "Zm9vYg=="}, Case{std::string("\xff\xfe\x00", 3), "//4A"}}) {
        const std::vector<uint8_t> b(c.bytes.begin(), c.bytes.end());
        EXPECT_EQ(Base64::Encode(b), c.text);
        auto back = Base64::Decode(c.text);
        ASSERT_TRUE(back) << c.text;
        EXPECT_EQ(*back, b);
    }
    for (const char* bad : {"Zg=", "Zg", "Z===", "Zm=v", "Zm9v\n", "Zm9v Zg==", "Zg==Zg=="})
        EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

}  // namespace
}  // namespace cricket
