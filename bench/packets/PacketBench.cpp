// The in-match packets: writing and reading each packet class as bytes and as the Base64 text
// of an "ingame" message, against a plain copy of the same fields as the floor; and the reliable
// layer's cost per frame with 100 packets waiting for their acknowledgement.
#include <benchmark/benchmark.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "game/base/EventManager.h"
#include "game/core/PacketSerializer.h"
#include "game/online/INativeWrapper.h"
#include "game/online/NetworkManager.h"

namespace {

using namespace cricket;
using namespace cricket::GameEvents::NetworkEvents;
namespace PS = PacketSerializer;

struct Sample {
    const char* name;
    std::function<std::shared_ptr<IPacket>()> make;
    // Must not exceed 64, the size of the buffers in CopyFields; the largest here is 48.
    size_t fieldBytes;  // the fields' own wire sizes, id and type included
};

const std::vector<Sample>& Samples() {
    // A local static is built on first call. That is needed because kRegistered calls this
    // function during static initialisation, when a global in another file might not be ready.
    static const std::vector<Sample> s = {
        {"Acknowledgement", [] { return std::make_shared<AcknowledgementPacket>(101); }, 3},
        {"ReadyToPlay", [] { return std::make_shared<ReadyToPlayPacket>(104); }, 7},
        {"BowlingInfo",
         [] {
             auto p = std::make_shared<BowlingInfoPacket>();
             p->marker_x = -0.25f;
             p->marker_z = 7.5f;
             p->speed = 88;
             return p;
         },
         15},
        {"BattingInfo",
         [] {
             auto p = std::make_shared<BattingInfoPacket>();
             p->swipeDirection = 3;
             p->pos_x = 0.5f;
             p->elapsedTime = 0.6f;
             p->canReachBall = true;
             return p;
         },
         48},
        {"BatsmanMovement",
         [] {
             auto p = std::make_shared<BatsmanMovementPacket>();
             p->pos_x = 0.1f;
             return p;
         },
         7},
        {"ChatMessage", [] { return std::make_shared<ChatMessagePacket>(5); }, 4},
        {"SessionEnd", [] { return std::make_shared<SessionEndPacket>(); }, 3},
        {"MatchEnd", [] { return std::make_shared<MatchEndPacket>(); }, 3},
        {"TossDecision", [] { return std::make_shared<TossDecisionPacket>(1); }, 4},
        {"StartMatch", [] { return std::make_shared<StartMatchPacket>(); }, 3},
    };
    return s;
}

// The packet is built once with a fixed id, so the loop times the conversion and the release of
// its result, not the packet's construction.
void EncodeBytes(benchmark::State& state, const Sample& s) {
    auto p = s.make();
    p->id = 101;
    for (auto _ : state) benchmark::DoNotOptimize(PS::ObjectToByteArray(p.get()));
}

void DecodeBytes(benchmark::State& state, const Sample& s) {
    auto p = s.make();
    p->id = 101;
    // Encoded once outside the loop, so only reading is timed. The size is reported beside the
    // time, to show how many bytes the packet really takes.
    const auto bytes = PS::ObjectToByteArray(p.get());
    for (auto _ : state) benchmark::DoNotOptimize(PS::ByteArrayToObject(bytes));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

void EncodeText(benchmark::State& state, const Sample& s) {
    auto p = s.make();
    p->id = 101;
    for (auto _ : state) benchmark::DoNotOptimize(PS::ToText(*p));
}

void DecodeText(benchmark::State& state, const Sample& s) {
    auto p = s.make();
    p->id = 101;
    // The text form is prepared up front like the bytes above; set beside the "bytes" counter,
    // "chars" shows what Base64 adds.
    const std::string text = PS::ToText(*p);
    for (auto _ : state) benchmark::DoNotOptimize(PS::FromText(text));
    state.counters["chars"] = static_cast<double>(text.size());
}

// The floor: the same number of field bytes copied into a buffer and back.
void CopyFields(benchmark::State& state, const Sample& s) {
    unsigned char fields[64] = {1, 2, 3}, wire[64], back[64];
    const size_t n = s.fieldBytes;
    for (auto _ : state) {
        // This and the two barriers below make the compiler assume the buffers are read and
        // changed elsewhere. Without them it could drop both copies and the floor would be
        // nothing.
        benchmark::DoNotOptimize(fields);
        std::memcpy(wire, fields, n);
        benchmark::ClobberMemory();
        std::memcpy(back, wire, n);
        benchmark::DoNotOptimize(back);
    }
}

// The lambda runs while globals are initialised, so the benchmarks are registered before main
// starts running them. Ten samples with five benchmarks each make 50 entries.
const bool kRegistered = [] {
    for (const auto& s : Samples()) {
        const std::string n = s.name;
        benchmark::RegisterBenchmark(("Packet/EncodeBytes/" + n).c_str(), EncodeBytes, s);
        benchmark::RegisterBenchmark(("Packet/DecodeBytes/" + n).c_str(), DecodeBytes, s);
        benchmark::RegisterBenchmark(("Packet/EncodeText/" + n).c_str(), EncodeText, s);
        benchmark::RegisterBenchmark(("Packet/DecodeText/" + n).c_str(), DecodeText, s);
        benchmark::RegisterBenchmark(("Packet/CopyFieldsFloor/" + n).c_str(), CopyFields, s);
    }
    return true;
}();

// ---- The reliable layer --------------------------------------------------------------------

class NoBridge : public INativeWrapper {
public:
    std::string getLatestTokenID() override { return {}; }
    std::string GetContestScoreToken(const std::string&, int64_t, int) override { return {}; }
    std::string GetUserActiveId() override { return {}; }
    std::string GetCurrentModeName() override { return {}; }
    void OnApplicationFocus(bool) override {}
    void UpdateLevel(int) override {}
    void OnGameModeChanged(int) override {}
    void onMultiplayerRequest() override {}
    void OnFaceboookLogin(bool) override {}
    void OnSearchUser(const std::string&, SearchMode) override {}
    void OnSubmitUserContactDetailsEvent(const std::string&, const std::string&, const std::string&,
                                         const std::string&, const std::string&, const std::string&,
                                         const std::string&) override {}
    void onGetContestLeaderboards(const std::string&, const std::string&) override {}
    void OnRequestForMatchPredictionFixtures() override {}
    void OnRequestForContestDetails() override {}
    void OnRequestForContestRewards(const std::string&) override {}
};

// A client on a clock of its own whose messages go nowhere.
class Peer : public NetworkManager {
public:
    using NetworkManager::NetworkManager;
    // Moved by hand in the benchmarks, so the resend timing depends on the loop and not on how
    // fast the machine is.
    double now = 1.0;
    size_t sent = 0;
    // Stands in for the network: adding up the lengths is all the sending costs, so the results
    // show the layer's own work.
    void SendMessage(const std::string&, const std::string& content, bool) override {
        sent += content.size();
    }

protected:
    // Reports a connection, so the layer treats the peer as online.
    bool HasSocket() const override { return true; }
    double UnscaledNow() const override { return now; }
};

// Turns logging off for its lifetime, so log output isn't measured. The destructor turns it on
// whatever the state was before.
struct Quiet {
    Quiet() { engine::Debug::SetEnabled(false); }
    ~Quiet() { engine::Debug::SetEnabled(true); }
};

struct Layer {
    // Member order matters: logging is off before the peer is built and comes back after it is
    // destroyed, and the bridge exists before the peer that is constructed with it.
    Quiet quiet;
    NoBridge bridge;
    Peer peer{bridge};
    Layer() {
        // The match answer is delivered before the packets are sent, as it would be in play.
        peer.onReceivedMessage({"gameresponse", "opp", "level=1,toss=1"});
        for (int i = 0; i < 100; ++i) {
            auto p = std::make_shared<BattingInfoPacket>();
            // Cycles through 0 to 4, so the waiting packets aren't all alike.
            p->timing = i % 5;
            peer.SendPacket(p);
        }
    }
    // Delivers the events still queued while the peer exists; members are destroyed only after
    // this body.
    ~Layer() { EventManager::Instance().Update(); }
};

// An ordinary frame: packets wait, the resend is not due, no acknowledgement to send.
void BM_LayerFrameWaiting(benchmark::State& state) {
    Layer l;
    for (auto _ : state) {
        l.peer.now += 1.0 / 60;
        // Winds the clock back after about 270 frames (4.5 seconds at 1/60), so it never gets far
        // enough for a resend and each iteration stays an ordinary frame.
        if (l.peer.now > 5.5) l.peer.now = 1.0;
        l.peer.Update();
    }
    state.counters["waiting"] = static_cast<double>(l.peer.packets().size());
}
BENCHMARK(BM_LayerFrameWaiting);

// A frame whose resend check is due: the oldest of the 100 is written and sent again.
void BM_LayerFrameResend(benchmark::State& state) {
    Layer l;
    int n = 0;
    for (auto _ : state) {
        // Moves the clock a full resend interval, so the check is due on each Update.
        l.peer.now += NetworkManager::kResendSeconds;
        l.peer.Update();
        // The queued events are drained on iterations 256, 512 and so on with the clock stopped;
        // otherwise they would pile up for the whole run.
        if (++n % 256 == 0) {
            state.PauseTiming();
            EventManager::Instance().Update();  // the slow-peer reports
            state.ResumeTiming();
        }
    }
    state.counters["waiting"] = static_cast<double>(l.peer.packets().size());
}
BENCHMARK(BM_LayerFrameResend);

// A frame that receives one packet ("ingame") and sends the acknowledgement of the one before.
void BM_LayerFrameReceiveAndAcknowledge(benchmark::State& state) {
    Layer l;
    std::vector<std::string> texts;
    // The ids run upwards from 1 as they would from a real sender, and the texts are made in
    // advance, so encoding them isn't timed.
    for (int id = 1; id <= 4096; ++id) {
        BowlingInfoPacket p;
        p.id = id;
        texts.push_back(PS::ToText(p));
    }
    size_t i = 0;
    for (auto _ : state) {
        l.peer.onReceivedMessage({"ingame", "opp", texts[i % texts.size()]});
        l.peer.Update();
        // After 4,096 packets the texts start again at id 1, which the layer has already received.
        // So the peer is logged in anew, its packets are reset and 100 are queued again, all with
        // the clock stopped, before the ids repeat.
        if (++i % texts.size() == 0) {
            state.PauseTiming();
            l.peer.onReceivedMessage({"login", "me", "connection=1"});
            EventManager::Instance().Update();
            l.peer.ResetPackets();
            for (int k = 0; k < 100; ++k) l.peer.SendPacket(std::make_shared<BattingInfoPacket>());
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_LayerFrameReceiveAndAcknowledge);

// An acknowledgement of a packet in the middle of the 100 (found, removed, and the packet sent
// anew so the queue stays at 100).
void BM_LayerAcknowledgeMiddleAndSendOne(benchmark::State& state) {
    Layer l;
    for (auto _ : state) {
        // Looked up on each pass, because removing a packet shifts the ones behind it. The queue
        // goes from 100 to 99 and back to 100, so index 50 stays valid.
        const int id = l.peer.packets()[50]->id;
        l.peer.onReceivedMessage(
            {"ingameAcknowledgement", "opp", PS::ToText(AcknowledgementPacket(id))});
        l.peer.SendPacket(std::make_shared<BattingInfoPacket>());
    }
    // Shows whether the queue held its length through the run.
    state.counters["waiting"] = static_cast<double>(l.peer.packets().size());
}
BENCHMARK(BM_LayerAcknowledgeMiddleAndSendOne);

}  // namespace
