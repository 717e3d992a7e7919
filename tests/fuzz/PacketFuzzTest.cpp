// The in-match packet reader under hostile bytes: every input goes to the decoder as raw bytes
// and as Base64 text. Nothing may crash, hang or read out of bounds, and whatever is read must be
// one of the packet classes and write back to exactly the bytes it was read from.
//
// Built two ways: as a libFuzzer target (scripts/fuzz-packets.sh, clang, CRICKET_LIBFUZZER) and,
// with any compiler, as a test that feeds seeded mutations of every packet class through the same
// entry point. CRICKET_FUZZ_ROUNDS sets the test's inputs; CI runs the short default.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "game/core/Base64.h"
#include "game/core/PacketSerializer.h"

namespace {

using namespace cricket::GameEvents::NetworkEvents;
namespace PS = cricket::PacketSerializer;

void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "packet fuzz: %s\n", what);
    std::abort();
}

void CheckRead(const std::shared_ptr<IPacket>& p, const std::vector<uint8_t>& bytes) {
    if (!p) return;
    Check(static_cast<int>(p->packetType) <= 9, "a packet type outside the classes");
    Check(p->id >= 0 && p->id <= 0xffff, "an id outside 16 bits");
    Check(PS::ObjectToByteArray(p.get()) == bytes, "a packet that does not write back the same");
}

// One sample of every packet class, with fields away from zero.
std::vector<std::vector<uint8_t>> Seeds() {
    std::vector<std::shared_ptr<IPacket>> packets = {
        std::make_shared<AcknowledgementPacket>(101), std::make_shared<ReadyToPlayPacket>(104),
        std::make_shared<ChatMessagePacket>(5),       std::make_shared<TossDecisionPacket>(1),
        std::make_shared<SessionEndPacket>(),         std::make_shared<MatchEndPacket>(),
        std::make_shared<StartMatchPacket>()};
    auto bowl = std::make_shared<BowlingInfoPacket>();
    bowl->marker_x = -0.25f;
    bowl->speed = 88;
    bowl->side = 1;
    packets.push_back(bowl);
    auto bat = std::make_shared<BattingInfoPacket>();
    bat->swipeDirection = 3;
    bat->pos_x = 0.5f;
    bat->canReachBall = true;
    bat->battingAnimation = 14;
    packets.push_back(bat);
    auto move = std::make_shared<BatsmanMovementPacket>();
    move->pos_x = -0.2f;
    packets.push_back(move);
    std::vector<std::vector<uint8_t>> out;
    for (auto& p : packets) {
        if (p->packetType != PacketType::Acknowledgement) p->id = 102;
        out.push_back(PS::ObjectToByteArray(p.get()));
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    std::string why;
    CheckRead(PS::ByteArrayToObject(bytes, &why), bytes);
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto decoded = cricket::Base64::Decode(text);
    auto fromText = PS::FromText(text, &why);
    Check(!fromText || decoded, "a packet read from text that is not Base64");
    if (decoded) CheckRead(fromText, *decoded);
    return 0;
}

#ifdef CRICKET_LIBFUZZER

// With CRICKET_FUZZ_SEEDS set to a folder, writes the seeds there (raw and as text) first.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* dir = std::getenv("CRICKET_FUZZ_SEEDS");
    if (!dir) return 0;
    int n = 0;
    for (const auto& seed : Seeds()) {
        const std::string text = cricket::Base64::Encode(seed);
        for (int form = 0; form < 2; ++form) {
            const std::string path = std::string(dir) + "/seed" + std::to_string(n++);
            if (FILE* f = std::fopen(path.c_str(), "wb")) {
                if (form == 0)
                    std::fwrite(seed.data(), 1, seed.size(), f);
                else
                    std::fwrite(text.data(), 1, text.size(), f);
                std::fclose(f);
            }
        }
    }
    return 0;
}

#else

#include <gtest/gtest.h>

#include <iostream>
#include <random>

#include "engine/log/Debug.h"

namespace {

int Rounds() {
    if (const char* r = std::getenv("CRICKET_FUZZ_ROUNDS"); r && std::atoi(r) > 0)
        return std::atoi(r);
    return 20000;
}

// One to four edits: a byte changed, inserted or removed, a stretch cut, repeated or moved, a
// length or count byte set to an edge value.
std::vector<uint8_t> Mutate(std::vector<uint8_t> b, std::mt19937& rng) {
    static const uint8_t kEdges[] = {0x00, 0x01, 0x02, 0x05, 0x0B, 0x0C, 0x7F, 0x80, 0xFE, 0xFF};
    const int edits = 1 + static_cast<int>(rng() % 4);
    for (int n = 0; n < edits; ++n) {
        const size_t size = b.size();
        const size_t at = size ? rng() % size : 0;
        const size_t len = size ? 1 + rng() % std::min<size_t>(size - at, 16) : 0;
        switch (rng() % 7) {
            case 0:
                if (size) b[at] = static_cast<uint8_t>(rng());
                break;
            case 1:
                b.insert(b.begin() + static_cast<long>(at), static_cast<uint8_t>(rng()));
                break;
            case 2:
                if (size)
                    b.erase(b.begin() + static_cast<long>(at),
                            b.begin() + static_cast<long>(at + len));
                break;
            case 3:
                if (size && b.size() < 4096) {
                    std::vector<uint8_t> piece(b.begin() + static_cast<long>(at),
                                               b.begin() + static_cast<long>(at + len));
                    b.insert(b.begin() + static_cast<long>(rng() % (b.size() + 1)), piece.begin(),
                             piece.end());
                }
                break;
            case 4:
                b.resize(at);
                break;
            default:
                if (size) b[at] = kEdges[rng() % sizeof kEdges];
                break;
        }
    }
    return b;
}

TEST(PacketFuzz, MutatedMessagesAreReadExactlyOrRefused) {
    engine::Debug::SetConsoleEnabled(false);
    const auto seeds = Seeds();
    for (const auto& s : seeds) {
        LLVMFuzzerTestOneInput(s.data(), s.size());
        ASSERT_TRUE(PS::ByteArrayToObject(s)) << "every seed is a packet";
    }
    std::mt19937 rng(43);
    const int rounds = Rounds();
    int read = 0;
    for (int i = 0; i < rounds; ++i) {
        auto input = Mutate(seeds[rng() % seeds.size()], rng);
        // A quarter of the inputs travel as text, with the text mutated too now and then.
        if (i % 4 == 3) {
            std::string text = cricket::Base64::Encode(input);
            if (rng() % 3 == 0 && !text.empty()) text[rng() % text.size()] = "A=+/"[rng() % 4];
            input.assign(text.begin(), text.end());
        }
        LLVMFuzzerTestOneInput(input.data(), input.size());
        read += PS::ByteArrayToObject(input) != nullptr;
    }
    engine::Debug::SetConsoleEnabled(true);
    std::cout << "[ fuzz     ] " << rounds << " inputs, " << read << " read as packets\n";
}

}  // namespace

#endif
