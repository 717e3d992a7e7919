/*
 * Turns bowling choices from several sources into events the match acts on: in-match settings for
 * side, spin and speed, plus marker and field-preset requests. The computer draws random values,
 * the user's swipe is converted to spin and speed, and a remote packet is range-checked before its
 * values are raised. When the user bowls online, the same events flow back through the listeners
 * into one shared packet, which RaiseBowlingPacket sends. A bot works from the other end: its
 * draws fill a packet that is raised as if received, after a delay. Release positions noted
 * between deliveries let the computer aim at a line at the stumps instead of a spot on the pitch.
 */
#include "game/simulation/Bowling_System.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "game/base/EventManager.h"
#include "game/core/EventUtils.h"
#include "game/core/GameManager.h"

namespace cricket {

using namespace GameEvents;
using namespace GameEvents::NetworkEvents;

namespace {
// Keys of the delivery's settings (the match state host owns the enumeration).
constexpr auto kBowlerSide = static_cast<InGameSettingType>(0);
constexpr auto kBowlingSpin = static_cast<InGameSettingType>(3);
constexpr auto kBowlingSpeed = static_cast<InGameSettingType>(4);

// Values from 0 to 100 pass silently; others are pulled to the nearer limit and logged, so 140
// becomes 100 and -5 becomes 0.
int ClampSetting(int v, const char* what) {
    if (v >= 0 && v <= 100) return v;
    engine::Debug::LogWarning(std::string("Bowling_System : remote ") + what + " " +
                              std::to_string(v) + " out of 0-100, clamped");
    return std::clamp(v, 0, 100);
}
}  // namespace

Bowling_System::Bowling_System()
    : inGameSettingEvent(std::make_shared<InGameSettingsEvent>()),
      pitchMarkerPositionEvent(std::make_shared<PitchMarkerPositionEvent>()),
      fieldPresetChangeEvent(std::make_shared<FieldPresetChangeEvent>()),
      presetEvent(std::make_shared<GetCurrentPresetIndexEvent>()) {
    // The same query object is raised again for each preset request, so its callback is set once
    // here.
    presetEvent->callback = [this](int preset) { OnPresetCallback(preset); };
    subscriptions_.Add(this, &Bowling_System::OnSwipeWindowForBowlerEventListener);
    subscriptions_.Add(this, &Bowling_System::OnInGameSettingListener);
    subscriptions_.Add(this, &Bowling_System::OnBallReleaseListener);
}

Bowling_System::~Bowling_System() { subscriptions_.Clear(); }

void Bowling_System::OnInGameSettingListener(InGameSettingsEvent& e) {
    // Queries carry no new values, so only requests that set something are copied. The packet
    // exists only after EnableMultiplayerMode(false), which keeps offline play and online batting
    // out of here.
    if (e.IsGetEvent() || !bowlingInfoPacket || !e.KeyPairs()) return;
    SaveBowlingInfoToPacket(*e.KeyPairs());
}

// Reached both from the settings listener and from the query answer in EnableMultiplayerMode. Keys
// other than side, spin and speed are ignored, and a pair list may hold just some of them: the
// fields not mentioned keep their earlier values.
void Bowling_System::SaveBowlingInfoToPacket(const InGameSettingsEvent::Pairs& pairs) {
    if (!bowlingInfoPacket) return;
    for (const auto& p : pairs) {
        // The wire form holds each value in a byte.
        const int v = std::clamp(p.val, 0, 255);
        if (p.key == kBowlerSide)
            bowlingInfoPacket->side = v;
        else if (p.key == kBowlingSpin)
            bowlingInfoPacket->spin = v;
        else if (p.key == kBowlingSpeed)
            bowlingInfoPacket->speed = v;
    }
}

void Bowling_System::OnPresetCallback(int preset) {
    if (bowlingInfoPacket) bowlingInfoPacket->preset = preset;
}

// While the user bats there is nothing to send, and the null packet turns the marker, preset and
// settings recorders into no-ops.
void Bowling_System::EnableMultiplayerMode(bool isUserBatting) {
    if (isUserBatting) {
        bowlingInfoPacket.reset();
        bowlingNetEvent.reset();
        return;
    }
    bowlingInfoPacket = std::make_shared<BowlingInfoPacket>();
    // The send event is built on the same packet pointer that the recorders write to, so one event
    // serves each delivery.
    bowlingNetEvent = std::make_shared<SendNetworkPacketEvent>(bowlingInfoPacket);
    // Asks for the current settings so the packet starts out filled even if the user changes
    // nothing before the first ball; later changes arrive through OnInGameSettingListener.
    EventAsync(std::make_shared<InGameSettingsEvent>(
        [this](InGameSettingsEvent::Pairs& pairs) { SaveBowlingInfoToPacket(pairs); },
        std::vector<InGameSettingType>{kBowlerSide, kBowlingSpeed, kBowlingSpin}));
    EventAsync(presetEvent);
}

void Bowling_System::EnableBot() {
    bowlingPacket = std::make_shared<BowlingInfoPacket>();
    botBowlingPacketEvent = std::make_shared<ReceiveNetworkPacketEvent>(bowlingPacket);
}

// Does nothing before EnableBot, and nothing on repeated calls: isBotBowling stays set until
// Reset, so one delivery gets one packet.
void Bowling_System::AskBotToBowling(BattingStyle style) {
    if (!bowlingPacket || isBotBowling) return;
    const engine::Vector3 marker = GetAIMarkerPosition(style);
    bowlingPacket->marker_x = marker.x;
    bowlingPacket->marker_z = marker.z;
    bowlingPacket->speed = GetAISpeed();
    bowlingPacket->spin = GetAISpin();
    bowlingPacket->preset = engine::Random::Range(0, kPresetCount);
    bowlingPacket->side = engine::Random::Range(0, 100) % 2;
    isBotBowling = true;
    const float delay = engine::Random::Range(3.0f, 5.0f);
    if (auto* gm = GameManager::Existing()) {
        // The callback may outlive this object. It therefore holds the event by shared pointer and
        // checks the weak token, which expires with the system, before raising anything.
        std::weak_ptr<int> alive = alive_;
        auto event = botBowlingPacketEvent;
        gm->InvokeCallback(
            [alive, event] {
                if (!alive.expired()) EventSync(event);
            },
            delay);
    } else {
        botDelay = delay;
    }
}

// Counts down only the fallback delay set when no GameManager existed. A negative value means
// idle, and a delay that lands exactly on 0 fires.
void Bowling_System::Update() {
    if (botDelay < 0) return;
    botDelay -= engine::Time::deltaTime;
    if (botDelay > 0) return;
    // Cleared before the event is raised, so a handler that starts another bot delivery does not
    // have its new delay overwritten.
    botDelay = -1.0f;
    if (botBowlingPacketEvent) EventSync(botBowlingPacketEvent);
}

void Bowling_System::OnMarkerPlaced(const engine::Vector3& position) {
    if (!bowlingInfoPacket) return;
    bowlingInfoPacket->marker_x = position.x;
    bowlingInfoPacket->marker_z = position.z;
}

void Bowling_System::RaiseBowlingPacket() {
    // The preset is asked for ahead of the send, since OnPresetCallback writes the answer into the
    // packet being sent.
    EventAsync(presetEvent);
    if (bowlingNetEvent) EventAsync(bowlingNetEvent);
}

void Bowling_System::ProcessRemotePacket(const BowlingInfoPacket& p) {
    // Filled by position, so the order must follow the members of RemoteBowlingInfo; speed and
    // spin are both integers and a swap would compile unnoticed.
    ProcessRemotePacket(
        RemoteBowlingInfo{p.marker_x, p.marker_z, p.speed, p.spin, p.preset, p.side});
}

void Bowling_System::OnSwipeWindowForBowlerEventListener(SwipeWindowForBowler& e) {
    bowlerSwipeWindow = e.value;
}

// Relies on the numeric order of BowlingStyle: the spin styles must occupy 5 to 8, or the speed
// and spin ranges below go to the wrong bowlers.
bool Bowling_System::IsSpinner() const {
    const int s = static_cast<int>(bowlingStyle);
    return s >= 5 && s <= 8;
}

void Bowling_System::SetPairs(InGameSettingsEvent::Pairs pairs) {
    inGameSettingEvent->SetKeyPairs(std::move(pairs));
}

// A batsman without a style is taken as a right-hander (any other line bowls a wide).
void Bowling_System::OnBallReleaseListener(Ball::BallReleaseEvent& e) {
    lastRelease = e.preFixedPosition;
    hasLastRelease = true;
}

float Bowling_System::MarkerXForLine(float lineX, float markerZ, const engine::Vector3& release,
                                     float stumpsZ) {
    const float toMarker = markerZ - release.z;
    const float beyond = stumpsZ - markerZ;
    // The negated tests also catch NaN. A marker not strictly between release and stumps has no
    // usable ratio, so the line itself is returned and no division by zero can occur.
    if (!(toMarker > 0) || !(beyond > 0)) return lineX;
    // Straight over the ground: the marker divides release-to-stumps in the ratio of z.
    const float k = beyond / toMarker;
    // Example: release x 1 at z -8, marker z 2, stumps z 10 and line -0.2 give k = 8 / 10 = 0.8
    // and x = (-0.2 + 0.8) / 1.8, about 0.33. Carrying on from there for 8 more units brings the
    // ball to -0.2.
    return (lineX + release.x * k) / (1 + k);
}

// The drawn x is the line at the striker's stumps (off stump to the middle of the off side);
// the marker goes where the delivery from the bowler's hand meets that line.
engine::Vector3 Bowling_System::GetAIMarkerPosition(BattingStyle style) const {
    const float line = style == BattingStyle::LeftHand ? engine::Random::Range(0.0f, maxPoint.x)
                                                       : engine::Random::Range(minPoint.x, 0.0f);
    // With the default limits z stays at or below 4.91, well short of the stumps at 10.06, as
    // MarkerXForLine needs.
    const float z = engine::Random::Range(minPoint.z, maxPoint.z);
    const float x = hasLastRelease ? MarkerXForLine(line, z, lastRelease, battingStumpsZ) : line;
    return {x, 0, z};
}

int Bowling_System::GetAISpeed() const {
    return IsSpinner() ? engine::Random::Range(20, 50) : engine::Random::Range(50, 90);
}

int Bowling_System::GetAISpin() const {
    return IsSpinner() ? engine::Random::Range(25, 75) : engine::Random::Range(40, 60);
}

int Bowling_System::SpinForSwipe(SwipeDirection d) {
    switch (d) {
        case SwipeDirection::Right:
            return 100;
        case SwipeDirection::UpRight:
            return 75;
        case SwipeDirection::Upleft:
            return 25;
        default:
            return 0;
    }
}

void Bowling_System::Ask_AI_To_PlaceMarker(BattingStyle style) {
    pitchMarkerPositionEvent->position = GetAIMarkerPosition(style);
    EventAsync(pitchMarkerPositionEvent);
}

void Bowling_System::Ask_AI_To_ChangeFielding() {
    fieldPresetChangeEvent->selectedFieldPreset = engine::Random::Range(0, kPresetCount);
    EventAsync(fieldPresetChangeEvent);
}

void Bowling_System::Ask_AI_To_Bowl(bool avoidNoBall) {
    // Avoiding a no-ball fixes the speed at 50 for every style; the spin is still drawn.
    const int speed = avoidNoBall ? 50 : GetAISpeed();
    const int spin = GetAISpin();
    SetPairs({{kBowlingSpin, spin}, {kBowlingSpeed, speed}});
    EventAsync(inGameSettingEvent);
}

void Bowling_System::Process_UserInput_To_Bowl(const SwipeEvent& e, InputControlsType controls) {
    if (controls != InputControlsType::Swipe || !bowlerSwipeWindow) return;
    const int spin = SpinForSwipe(e.swipeDirection);
    // The swipe's length sets the speed, with the fraction cut off: 0.5 gives 50 and 0.257 gives
    // 25.
    const int speed = static_cast<int>(glm::length(e.swipeVector) * 100.0f);
    SetPairs({{kBowlingSpin, spin}, {kBowlingSpeed, speed}});
    EventAsync(inGameSettingEvent);
}

void Bowling_System::Ask_AI_To_ChangeBowlingSide() {
    const int side = engine::Random::Range(0, 100) % 2;
    EventSync(
        std::make_shared<InGameSettingsEvent>(InGameSettingsEvent::Pairs{{kBowlerSide, side}}));
}

// Each field is judged on its own, so one bad value does not discard the rest. A dropped side or
// preset raises no event.
void Bowling_System::ProcessRemotePacket(const RemoteBowlingInfo& p) {
    if (p.side == 0 || p.side == 1) {
        SetPairs({{kBowlerSide, p.side}});
        EventAsync(inGameSettingEvent);
    } else {
        engine::Debug::LogWarning("Bowling_System : remote side " + std::to_string(p.side) +
                                  " unknown, dropped");
    }
    // Tested before clamping because std::clamp hands NaN straight back. Infinite values also take
    // the replacement path instead of landing on a limit.
    if (std::isfinite(p.marker_x) && std::isfinite(p.marker_z)) {
        // A marker x of 3 becomes 1.2; the warning below appears only if a coordinate actually
        // changed.
        const float x = std::clamp(p.marker_x, remoteMinPoint.x, remoteMaxPoint.x);
        const float z = std::clamp(p.marker_z, remoteMinPoint.z, remoteMaxPoint.z);
        if (x != p.marker_x || z != p.marker_z)
            engine::Debug::LogWarning("Bowling_System : remote marker off the pitch, clamped");
        auto marker = std::make_shared<PitchMarkerPositionEvent>();
        marker->position = {x, 0, z};
        EventSync(marker);
    } else {
        // The delivery still needs a target: the computer's own spot for a right-hander.
        engine::Debug::LogWarning("Bowling_System : remote marker not a number, replaced");
        auto marker = std::make_shared<PitchMarkerPositionEvent>();
        marker->position = GetAIMarkerPosition(BattingStyle::RightHand);
        EventSync(marker);
    }
    if (p.preset >= 0 && p.preset < kPresetCount) {
        auto preset = std::make_shared<FieldPresetChangeEvent>(p.preset);
        EventSync(preset);
    } else {
        engine::Debug::LogWarning("Bowling_System : remote preset " + std::to_string(p.preset) +
                                  " unknown, dropped");
    }
    const int spin = ClampSetting(p.spin, "spin");
    const int speed = ClampSetting(p.speed, "speed");
    // Uses a new event because the side request above was raised asynchronously with the shared
    // inGameSettingEvent; setting new pairs on that object could replace the side before it is
    // handled.
    EventSync(std::make_shared<InGameSettingsEvent>(
        InGameSettingsEvent::Pairs{{kBowlingSpin, spin}, {kBowlingSpeed, speed}}));
}

}  // namespace cricket
