/*
 * Drives Bowling_System by direct calls and bus events, and judges it mostly by the events it
 * publishes in return. Heard recorders collect those events. Some arrive before the call returns,
 * while others stay queued until Drain() delivers them, and several tests pin down which is which.
 * The computer's choices are random, so those tests repeat a request many times and check ranges,
 * or fix the seed to compare two runs. The later tests cover the network side: packets coming in,
 * the user's packet going out, and a bot that answers with a packet after a delay.
 */
#include <cmath>
#include <limits>
#include <map>

#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "game/core/EventUtils.h"
#include "game/match/states/InGameSettings.h"
#include "game/simulation/Bowling_System.h"
#include "tests/game/ball/FieldFixture.h"

namespace cricket::testing {
namespace {

using namespace GameEvents;
using engine::Vector3;

class BowlingTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();  // empties the bus: the system subscribes after it
        system = std::make_unique<Bowling_System>();
    }
    void TearDown() override {
        // The system goes first, while the fixture it was built on is still set up, the reverse of
        // the order in SetUp.
        system.reset();
        FieldTest::TearDown();
    }
    // The last value written for each setting.
    std::map<InGameSettingType, int> Written(const Heard<InGameSettingsEvent>& heard) const {
        // Later events overwrite earlier ones, so a setting written twice keeps its second value.
        // A setting that was never written has no entry, and reading it with [] yields 0, so a
        // check for "not written" has to use count().
        std::map<InGameSettingType, int> out;
        for (const auto& e : heard.events)
            if (!e.IsGetEvent() && e.KeyPairs())
                for (const auto& p : *e.KeyPairs()) out[p.key] = p.val;
        return out;
    }
    // Held by pointer so that construction can wait until the base SetUp has run.
    std::unique_ptr<Bowling_System> system;
};

TEST_F(BowlingTest, ComputerMarkerLineByBatsmanAndLengthInItsArea) {
    struct Case {
        BattingStyle style;
        float minX, maxX;
    };
    // A batsman without a style gets the right-hander's line, not x = 1 (a wide every ball).
    const Case cases[] = {{BattingStyle::RightHand, -0.45f, 0},
                          {BattingStyle::LeftHand, 0, 0.45f},
                          {BattingStyle::None, -0.45f, 0}};
    Heard<PitchMarkerPositionEvent> heard;
    for (const auto& c : cases)
        for (int i = 0; i < 200; ++i) {
            // Cleared before each request so that the size check below counts the events of this
            // one call.
            heard.events.clear();
            system->Ask_AI_To_PlaceMarker(c.style);
            ASSERT_EQ(heard.events.size(), 1u);  // at once
            const Vector3 m = heard.events[0].position;
            EXPECT_GE(m.x, c.minX);
            EXPECT_LE(m.x, c.maxX);
            EXPECT_GE(m.z, 1.87f);
            EXPECT_LE(m.z, 4.91f);
            EXPECT_EQ(m.y, 0.0f);
        }
}

// After a delivery the computer knows where the bowler lets go: its marker sits on the line
// from the hand to the chosen point at the striker's stumps, so a bowler wide of the stumps
// does not spray the ball down the leg side.
TEST_F(BowlingTest, ComputerMarkerAimsFromTheReleasePointAtItsLineAtTheStumps) {
    struct Case {
        Vector3 release;
        BattingStyle style;
        float minLine, maxLine;
    };
    // Hands on both sides of the stumps and at two distances, so the line has to hold whatever the
    // starting point. The x bounds now apply at the stumps and not at the marker, which may itself
    // lie outside them.
    const Case cases[] = {{{-0.65f, 2.2f, -11.41f}, BattingStyle::RightHand, -0.45f, 0},
                          {{1.15f, 2.2f, -11.41f}, BattingStyle::RightHand, -0.45f, 0},
                          {{-1.15f, 2.2f, -11.41f}, BattingStyle::LeftHand, 0, 0.45f},
                          {{0.35f, 2.05f, -10.81f}, BattingStyle::LeftHand, 0, 0.45f}};
    Heard<PitchMarkerPositionEvent> heard;
    for (const auto& c : cases) {
        Ball::BallReleaseEvent release;
        release.preFixedPosition = c.release;
        // EventSync leaves the event queued, so Drain() has to run before the system is asked for
        // a marker. EventAsync, used elsewhere in these tests, has taken effect by the time it
        // returns.
        EventSync(std::move(release));
        Drain();
        for (int i = 0; i < 100; ++i) {
            heard.events.clear();
            system->Ask_AI_To_PlaceMarker(c.style);
            ASSERT_EQ(heard.events.size(), 1u);
            const Vector3 m = heard.events[0].position;
            // Straight on from the hand through the marker to the stumps at z 10.06.
            const float line = m.x + (m.x - c.release.x) * (10.06f - m.z) / (m.z - c.release.z);
            // The small tolerance covers float rounding when the line is extended from the marker
            // to the stumps.
            EXPECT_GE(line, c.minLine - 1e-4f) << c.release.x;
            EXPECT_LE(line, c.maxLine + 1e-4f) << c.release.x;
        }
    }
    // A marker at or beyond the stumps has no line to aim along: the point itself.
    EXPECT_FLOAT_EQ(Bowling_System::MarkerXForLine(-0.2f, 10.5f, {-0.65f, 2.2f, -11.41f}, 10.06f),
                    -0.2f);
}

// A new over is bowled by the other bowler: his first marker is placed as in a match resumed
// at that over, not aimed from the last over's hand.
TEST_F(BowlingTest, AnOversFirstMarkerIsNotAimedFromTheLastOversRelease) {
    Heard<PitchMarkerPositionEvent> heard;
    const auto markerWithSeed = [&](int32_t seed) {
        heard.events.clear();
        // Reseeding before each request repeats the same random draws, so a difference between two
        // markers can come only from what the system remembers.
        engine::Random::InitState(seed);
        system->Ask_AI_To_PlaceMarker(BattingStyle::RightHand);
        // An ASSERT cannot be used in a lambda that returns a value, because it expands to a plain
        // return. The next line therefore guards against an empty list itself.
        EXPECT_EQ(heard.events.size(), 1u);
        return heard.events.empty() ? Vector3{} : heard.events[0].position;
    };
    const Vector3 fresh = markerWithSeed(41);
    Ball::BallReleaseEvent release;
    release.preFixedPosition = {1.15f, 2.2f, -11.41f};
    EventSync(std::move(release));
    Drain();
    EXPECT_NE(markerWithSeed(41).x, fresh.x) << "within the over the release is aimed from";
    system->OnOverCompleted();
    const Vector3 next = markerWithSeed(41);
    // Exact equality is right here: the same seed and no remembered release must repeat the same
    // arithmetic.
    EXPECT_EQ(next.x, fresh.x);
    EXPECT_EQ(next.z, fresh.z);
}

TEST_F(BowlingTest, ComputerSpeedAndSpinByStyle) {
    struct Case {
        BowlingStyle style;
        bool avoidNoBall;
        int speedLo, speedHi, spinLo, spinHi;  // inclusive
    };
    // Spin follows the style in both modes: 25 to 74 for the spinners, 40 to 59 for pace and
    // medium. Speed follows the style only while the flag is false; with it set, a spinner and a
    // medium bowler both get exactly 50.
    const Case cases[] = {{BowlingStyle::RightArmOffSpin, false, 20, 49, 25, 74},
                          {BowlingStyle::LeftArmLegSpin, false, 20, 49, 25, 74},
                          {BowlingStyle::RightArmPace, false, 50, 89, 40, 59},
                          {BowlingStyle::RightArmMedium, true, 50, 50, 40, 59},
                          {BowlingStyle::RightArmOffSpin, true, 50, 50, 25, 74}};
    Heard<InGameSettingsEvent> heard;
    for (const auto& c : cases) {
        system->bowlingStyle = c.style;
        for (int i = 0; i < 200; ++i) {
            heard.events.clear();
            system->Ask_AI_To_Bowl(c.avoidNoBall);
            auto w = Written(heard);
            EXPECT_GE(w[InGameSettingType::BowlingSpeed], c.speedLo);
            EXPECT_LE(w[InGameSettingType::BowlingSpeed], c.speedHi);
            EXPECT_GE(w[InGameSettingType::BowlingSpin], c.spinLo);
            EXPECT_LE(w[InGameSettingType::BowlingSpin], c.spinHi);
        }
    }
}

TEST_F(BowlingTest, UserSwipeInTheWindowSetsSpinAndSpeed) {
    Heard<InGameSettingsEvent> heard;
    SwipeEvent swipe(SwipeDirection::Right, {0.5f, 0}, SwipeLength::Long, false);
    system->Process_UserInput_To_Bowl(swipe, InputControlsType::Swipe);
    EXPECT_TRUE(heard.events.empty());  // window closed
    SwipeWindowForBowler open;
    open.value = true;
    // Opened once for the rest of the test. The ignored Tap call and the accepted swipes leave the
    // window open, otherwise the later cases would write nothing.
    EventAsync(open);
    system->Process_UserInput_To_Bowl(swipe, InputControlsType::Tap);
    EXPECT_TRUE(heard.events.empty());  // not the swipe controls
    struct Case {
        SwipeDirection d;
        int spin;
    };
    // Spin is looked up by direction and is not a smooth scale: Up lies between UpRight at 75 and
    // Upleft at 25, yet gives 0. The swipe's length stays the same throughout, so speed must stay
    // at 50 whichever way it points.
    const Case cases[] = {{SwipeDirection::Right, 100},  {SwipeDirection::UpRight, 75},
                          {SwipeDirection::Upleft, 25},  {SwipeDirection::Up, 0},
                          {SwipeDirection::DownLeft, 0}, {SwipeDirection::Left, 0}};
    for (const auto& c : cases) {
        heard.events.clear();
        swipe.swipeDirection = c.d;
        system->Process_UserInput_To_Bowl(swipe, InputControlsType::Swipe);
        auto w = Written(heard);
        EXPECT_EQ(w[InGameSettingType::BowlingSpin], c.spin);
        EXPECT_EQ(w[InGameSettingType::BowlingSpeed], 50);  // 540 px of a 1080 px screen
    }
}

TEST_F(BowlingTest, FieldingAndSideChanges) {
    Heard<FieldPresetChangeEvent> presets;
    for (int i = 0; i < 100; ++i) system->Ask_AI_To_ChangeFielding();
    // The presets are counted without a Drain(), so they must be published during the call, unlike
    // the side change below, which is queued.
    ASSERT_EQ(presets.events.size(), 100u);
    for (const auto& p : presets.events) {
        EXPECT_GE(p.selectedFieldPreset, 0);
        EXPECT_LE(p.selectedFieldPreset, 9);
    }
    Heard<InGameSettingsEvent> heard;
    system->Ask_AI_To_ChangeBowlingSide();
    EXPECT_TRUE(heard.events.empty());  // queued
    Drain();
    const int side = Written(heard)[InGameSettingType::BowlerSide];
    EXPECT_TRUE(side == 0 || side == 1);
}

TEST_F(BowlingTest, RemotePacketBecomesTheSameSettingsAndRequests) {
    Heard<InGameSettingsEvent> settings;
    Heard<PitchMarkerPositionEvent> marker;
    Heard<FieldPresetChangeEvent> preset;
    // The fields are marker x, marker z, speed, spin, preset and side, in that order, as the
    // checks below show.
    RemoteBowlingInfo p{0.1f, 1.5f, 70, 30, 4, 1};
    system->ProcessRemotePacket(p);
    // The side has to be written before ProcessRemotePacket returns, while the marker waits in the
    // queue.
    EXPECT_EQ(Written(settings)[InGameSettingType::BowlerSide], 1);  // at once
    EXPECT_TRUE(marker.events.empty());
    Drain();
    ASSERT_EQ(marker.events.size(), 1u);
    EXPECT_EQ(marker.events[0].position, Vector3(0.1f, 0, 1.5f));
    ASSERT_EQ(preset.events.size(), 1u);
    EXPECT_EQ(preset.events[0].selectedFieldPreset, 4);
    auto w = Written(settings);
    EXPECT_EQ(w[InGameSettingType::BowlingSpin], 30);
    EXPECT_EQ(w[InGameSettingType::BowlingSpeed], 70);
}

TEST_F(BowlingTest, MalformedRemotePacketsAreClampedOrDroppedWithALogLine) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        RemoteBowlingInfo p;
        Vector3 marker;                 // x NaN: any spot in the computer's area
        int speed, spin, preset, side;  // -1: not published
    };
    // Values on a scale are clamped: x 9 becomes 1.2, z -40 becomes -2, and speed and spin stay
    // within 0 to 100. Preset and side are choices with no nearest value, so an unknown one is
    // dropped and the rest of the packet still applies. A marker that is not a number is replaced
    // by a spot the computer picks, so exactly one marker is published in every case.
    const Case cases[] = {
        {"marker off the pitch", {9, -40, 70, 30, 4, 1}, {1.2f, 0, -2}, 70, 30, 4, 1},
        {"NaN marker", {nan, 1.5f, 70, 30, 4, 1}, {nan, 0, 0}, 70, 30, 4, 1},
        {"speed and spin beyond 100", {0, 1, 255, 101, 4, 0}, {0, 0, 1}, 100, 100, 4, 0},
        {"negative speed and spin", {0, 1, -3, -90, 4, 0}, {0, 0, 1}, 0, 0, 4, 0},
        {"unknown preset", {0, 1, 70, 30, 12, 0}, {0, 0, 1}, 70, 30, -1, 0},
        {"unknown side", {0, 1, 70, 30, 2, 7}, {0, 0, 1}, 70, 30, 2, -1},
    };
    for (const auto& c : cases) {
        // The recorders and the log capture are made anew for each case, so a warning or event
        // from an earlier packet cannot satisfy a later check.
        Heard<InGameSettingsEvent> settings;
        Heard<PitchMarkerPositionEvent> marker;
        Heard<FieldPresetChangeEvent> preset;
        engine::LogCapture log;
        system->ProcessRemotePacket(c.p);
        Drain();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Bowling_System : remote")) << c.what;
        ASSERT_EQ(marker.events.size(), 1u) << c.what;
        const Vector3 m = marker.events[0].position;
        // NaN compares unequal to everything, itself included, so this case cannot go through the
        // equality check below.
        if (std::isnan(c.marker.x)) {
            EXPECT_GE(m.x, -0.45f) << c.what;
            EXPECT_LE(m.x, 0.0f) << c.what;
            EXPECT_GE(m.z, 0.8f) << c.what;
        } else {
            EXPECT_EQ(m, c.marker) << c.what;
        }
        auto w = Written(settings);
        EXPECT_EQ(w[InGameSettingType::BowlingSpeed], c.speed) << c.what;
        EXPECT_EQ(w[InGameSettingType::BowlingSpin], c.spin) << c.what;
        // An absent side is checked with count() because [] would return 0, which is a valid side.
        if (c.side < 0)
            EXPECT_EQ(w.count(InGameSettingType::BowlerSide), 0u) << c.what;
        else
            EXPECT_EQ(w[InGameSettingType::BowlerSide], c.side) << c.what;
        if (c.preset < 0) {
            EXPECT_TRUE(preset.events.empty()) << c.what;
        } else {
            ASSERT_EQ(preset.events.size(), 1u) << c.what;
            EXPECT_EQ(preset.events[0].selectedFieldPreset, c.preset) << c.what;
        }
    }
}

TEST_F(BowlingTest, OnlineTheUsersBowlingPacketHoldsTheLastPublishedChoices) {
    using namespace GameEvents::NetworkEvents;
    auto token = std::make_shared<int>(0);
    auto& bus = EventManager::Instance();
    int presetAnswer = 3;
    // The match's settings owner and the field-preset controller.
    bus.AddListener<InGameSettingsEvent>(EventManager::EventDelegate<InGameSettingsEvent>::Bind(
        token.get(), [](InGameSettingsEvent& e) {
            // This listener also hears plain writes, including the system's own. Only a request
            // for values carries pairs to fill in and a callback to answer.
            if (!e.IsGetEvent()) return;
            for (auto& p : *e.KeyPairs())
                p.val = p.key == InGameSettingType::BowlerSide     ? 1
                        : p.key == InGameSettingType::BowlingSpeed ? 60
                                                                   : 20;
            e.Callback()(*e.KeyPairs());
        }));
    bus.AddListener<GetCurrentPresetIndexEvent>(
        EventManager::EventDelegate<GetCurrentPresetIndexEvent>::Bind(
            token.get(), [&presetAnswer](GetCurrentPresetIndexEvent& e) {
                // The answer is captured by reference, so changing presetAnswer later shows when
                // the system asks again.
                if (e.callback) e.callback(presetAnswer);
            }));
    std::vector<BowlingInfoPacket> sent;
    bus.AddListener<SendNetworkPacketEvent>(
        EventManager::EventDelegate<SendNetworkPacketEvent>::Bind(
            token.get(), [&sent](SendNetworkPacketEvent& e) {
                // Other packet types are ignored. The packet is copied, so later changes to the
                // system's own packet cannot alter what was recorded as sent.
                if (auto p = std::dynamic_pointer_cast<BowlingInfoPacket>(e.packet))
                    sent.push_back(*p);
            }));

    system->RaiseBowlingPacket();  // offline: nothing to send
    system->OnMarkerPlaced({0.2f, 0, 3.0f});
    EXPECT_TRUE(sent.empty());

    // False means the user bowls, which is when an outgoing packet exists. Its side, speed, spin
    // and preset are filled from the two listeners during this call.
    system->EnableMultiplayerMode(false);
    ASSERT_TRUE(system->bowlingInfoPacket);
    EXPECT_EQ(system->bowlingInfoPacket->side, 1);  // read at once
    EXPECT_EQ(system->bowlingInfoPacket->speed, 60);
    EXPECT_EQ(system->bowlingInfoPacket->spin, 20);
    EXPECT_EQ(system->bowlingInfoPacket->preset, 3);

    // Anyone's later writes land in the packet; the swipe's speed is kept within a byte.
    SwipeWindowForBowler open;
    open.value = true;
    EventAsync(open);
    // In the window test a swipe of 0.5 gave speed 50. At that rate this swipe of 3.0 would come
    // to 300, more than a byte holds, so the packet carries 255.
    system->Process_UserInput_To_Bowl(
        SwipeEvent(SwipeDirection::UpRight, {3.0f, 0}, SwipeLength::Long, false),
        InputControlsType::Swipe);
    EventAsync(InGameSettingsEvent(InGameSettingsEvent::Pairs{{InGameSettingType::BowlerSide, 0}}));
    system->OnMarkerPlaced({0.2f, 0, 3.0f});
    // Changed after the marker is placed and just before sending, so the 8 below proves that the
    // preset is asked for again when the packet is raised, not kept from the 3 read earlier.
    presetAnswer = 8;
    system->RaiseBowlingPacket();
    ASSERT_EQ(sent.size(), 1u);  // at once
    EXPECT_EQ(sent[0].packetType, PacketType::BowlingInfo);
    EXPECT_FLOAT_EQ(sent[0].marker_x, 0.2f);
    EXPECT_FLOAT_EQ(sent[0].marker_z, 3.0f);
    EXPECT_EQ(sent[0].spin, 75);
    EXPECT_EQ(sent[0].speed, 255);
    EXPECT_EQ(sent[0].side, 0);
    EXPECT_EQ(sent[0].preset, 8);

    system->EnableMultiplayerMode(true);  // the user bats: no outgoing packet
    EXPECT_FALSE(system->bowlingInfoPacket);
    system->RaiseBowlingPacket();
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(BowlingTest, BotBowlsOncePerDeliveryAfterThreeToFiveSeconds) {
    using namespace GameEvents::NetworkEvents;
    Heard<ReceiveNetworkPacketEvent> received;
    system->AskBotToBowling(BattingStyle::RightHand);  // no bot enabled
    EXPECT_FALSE(system->isBotBowling);
    system->EnableBot();
    system->bowlingStyle = BowlingStyle::RightArmPace;
    for (int delivery = 0; delivery < 20; ++delivery) {
        // Makes the bot ready for another delivery; without it the bot would count as having
        // bowled already.
        system->Reset();
        system->AskBotToBowling(BattingStyle::LeftHand);
        system->AskBotToBowling(BattingStyle::LeftHand);  // asked twice: one packet
        engine::Time::deltaTime = 0.1f;
        float waited = 0;
        // The loop ends when the packet arrives or after about 6 seconds of game time, so a bot
        // that never bowls fails the test instead of hanging it.
        while (received.events.size() == static_cast<size_t>(delivery) && waited < 6.0f) {
            system->Update();
            Drain();
            waited += 0.1f;
        }
        ASSERT_EQ(received.events.size(), static_cast<size_t>(delivery + 1));
        // The margin is half a 0.1 s step. It absorbs rounding in the summed time, yet a packet
        // one step early (2.9) or one step late (5.1) still fails.
        EXPECT_GE(waited, 2.95f);
        EXPECT_LE(waited, 5.05f);
        // Another 6 seconds, longer than the longest wait, so a second packet caused by the
        // repeated request would have arrived by now.
        for (int i = 0; i < 60; ++i) system->Update();
        Drain();
        EXPECT_EQ(received.events.size(), static_cast<size_t>(delivery + 1));
        auto p = std::dynamic_pointer_cast<BowlingInfoPacket>(received.events.back().packet);
        ASSERT_TRUE(p);
        // The left-hander's line, 0 to 0.45, shows that the bot aims for the style it was asked
        // with.
        EXPECT_GE(p->marker_x, 0.0f);
        EXPECT_LE(p->marker_x, 0.45f);
        EXPECT_GE(p->speed, 50);
        EXPECT_LT(p->speed, 90);
        EXPECT_GE(p->preset, 0);
        EXPECT_LT(p->preset, 10);
        EXPECT_TRUE(p->side == 0 || p->side == 1);
    }
    // The step is global state, so it is set back to zero for the tests that run afterwards.
    engine::Time::deltaTime = 0;
}

}  // namespace
}  // namespace cricket::testing
