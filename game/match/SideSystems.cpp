/*
 * Provides the default batting and bowling sides and the replaceable makers that create them.
 * Bowling requests pass to one owned Bowling_System, with the current style copied in first where
 * the computer must choose. Batting runs no simulation: an accepted shot moves the owning game
 * state straight to its batting sub-state. Bot turns go out as received-packet events instead, and
 * for bowling Update must run to count down the delay.
 */
#include "game/match/SideSystems.h"

#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "game/core/EventUtils.h"
#include "game/match/GamePlayGameState.h"
#include "game/simulation/Bowling_System.h"

namespace cricket {

LocalBowlingSide::LocalBowlingSide() : system_(std::make_unique<Bowling_System>()) {}
// Defaulted here because the header only forward-declares Bowling_System, and unique_ptr needs the
// complete type to delete it.
LocalBowlingSide::~LocalBowlingSide() = default;

// Drops a bot delivery still waiting and lets the bot bowl again. isBot_ is kept, so EnableBot
// need not be repeated.
void LocalBowlingSide::Reset() {
    system_->Reset();
    botBowled_ = false;
    botPacket_.reset();
}

void LocalBowlingSide::AskBotToBowling(BattingStyle opponent) {
    // One delivery per Reset: botBowled_ stays set after the packet has gone out, so repeated
    // requests are ignored.
    if (!isBot_ || botBowled_) return;
    botBowled_ = true;
    system_->bowlingStyle = bowlingStyle;
    auto p = std::make_shared<GameEvents::NetworkEvents::BowlingInfoPacket>();
    const engine::Vector3 marker = system_->GetAIMarkerPosition(opponent);
    p->marker_x = marker.x;
    p->marker_z = marker.z;
    p->speed = system_->GetAISpeed();
    p->spin = system_->GetAISpin();
    p->preset = engine::Random::Range(0, Bowling_System::kPresetCount);
    p->side = engine::Random::Range(0, 2);
    botPacket_ = std::move(p);
    botDelay_ = engine::Random::Range(3.0f, 5.0f);
}

void LocalBowlingSide::Update() {
    if (!botPacket_) return;
    // Time passes only while Update is called: a 3.2 second delay at 0.016 seconds a step ends
    // after about 200 calls.
    botDelay_ -= engine::Time::deltaTime;
    if (botDelay_ > 0.0f) return;
    EventSync(GameEvents::NetworkEvents::ReceiveNetworkPacketEvent(std::move(botPacket_)));
    botPacket_.reset();
}
void LocalBowlingSide::Ask_AI_To_PlaceMarker(BattingStyle opponent) {
    system_->bowlingStyle = bowlingStyle;
    system_->Ask_AI_To_PlaceMarker(opponent);
}
void LocalBowlingSide::Ask_AI_To_ChangeFielding() { system_->Ask_AI_To_ChangeFielding(); }
void LocalBowlingSide::Ask_AI_To_Bowl(bool avoidNoBall) {
    system_->bowlingStyle = bowlingStyle;
    system_->Ask_AI_To_Bowl(avoidNoBall);
}
void LocalBowlingSide::Ask_AI_To_ChangeBowlingSide() { system_->Ask_AI_To_ChangeBowlingSide(); }
void LocalBowlingSide::ProcessRemotePacket(const GameEvents::NetworkEvents::BowlingInfoPacket& p) {
    RemoteBowlingInfo info;
    info.marker_x = p.marker_x;
    info.marker_z = p.marker_z;
    info.speed = p.speed;
    info.spin = p.spin;
    info.preset = p.preset;
    info.side = p.side;
    system_->ProcessRemotePacket(info);
}
void LocalBowlingSide::Process_UserInput_To_Bowl(const GameEvents::SwipeEvent& swipe,
                                                 InputControlsType controls) {
    system_->Process_UserInput_To_Bowl(swipe, controls);
}

void LocalBattingSide::Process_UserInput_To_Bat(const GameEvents::SwipeEvent&, ShotType,
                                                InputControlsType) {
    owner_.ChangeSubStateToBatting();
}
void LocalBattingSide::Process_Multiplayer_To_Bat(
    const GameEvents::NetworkEvents::BattingInfoPacket&) {
    owner_.ChangeSubStateToBatting();
}
void LocalBattingSide::Ask_AI_To_Bat(const AdaptiveAI* adaptiveAI) {
    if (!adaptiveAI) {
        engine::Debug::LogError("Adaptive AI is null, this should never happen");
        return;
    }
    owner_.ChangeSubStateToBatting();
}

// Sets only the swipe direction and, unlike the bowling bot, sends the packet without delay. It
// makes no sub-state change itself; Process_Multiplayer_To_Bat does that when handed a batting
// packet.
void LocalBattingSide::AskBotToBat(const AdaptiveAI* adaptiveAI, const engine::Vector3&) {
    if (!isBot_ || !adaptiveAI) return;
    auto p = std::make_shared<GameEvents::NetworkEvents::BattingInfoPacket>();
    p->swipeDirection = engine::Random::Range(1, 9);
    EventSync(GameEvents::NetworkEvents::ReceiveNetworkPacketEvent(std::move(p)));
}

// Returns the stored maker by reference, so assigning to the result changes how later sides are
// made. The default is created on first use, whichever code asks first.
SideSystemsFactory::BattingMaker& SideSystemsFactory::Batting() {
    static BattingMaker maker = [](GamePlayGameState& s) -> std::unique_ptr<IBattingSide> {
        return std::make_unique<LocalBattingSide>(s);
    };
    return maker;
}
SideSystemsFactory::BowlingMaker& SideSystemsFactory::Bowling() {
    static BowlingMaker maker = []() -> std::unique_ptr<IBowlingSide> {
        return std::make_unique<LocalBowlingSide>();
    };
    return maker;
}
void SideSystemsFactory::Reset() {
    Batting() = [](GamePlayGameState& s) -> std::unique_ptr<IBattingSide> {
        return std::make_unique<LocalBattingSide>(s);
    };
    Bowling() = []() -> std::unique_ptr<IBowlingSide> {
        return std::make_unique<LocalBowlingSide>();
    };
}

}  // namespace cricket
