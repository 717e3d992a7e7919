/*
 * Connects the side interfaces to the simulation's batting and bowling systems. Most calls pass
 * through Synced, which first copies the owner's public choices into the system and then hands it
 * over, so a choice changed between two calls is in place before the system acts on it. A few
 * batting setters write to the system directly. The factory at the end holds the functions that
 * make the sides and can put the defaults back.
 */
#include "game/match/states/SideSystems.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "game/match/states/GamePlayGameState.h"
#include "game/simulation/Batting_System.h"
#include "game/simulation/Bowling_System.h"

namespace cricket {

LocalBowlingSide::LocalBowlingSide() : system_(std::make_unique<Bowling_System>()) {}
// Defined here, where Bowling_System is complete; the header only declares it, and unique_ptr
// needs the full type to delete it.
LocalBowlingSide::~LocalBowlingSide() = default;

// The wrapper's field is the one that counts: a style set straight on the system is overwritten by
// the next forwarded call. Route any new forwarding method through here, or it may act on an older
// style.
Bowling_System& LocalBowlingSide::Synced() {
    system_->bowlingStyle = bowlingStyle;
    return *system_;
}

void LocalBowlingSide::Reset() { Synced().Reset(); }
void LocalBowlingSide::Update() { Synced().Update(); }
void LocalBowlingSide::EnableMultiplayerMode(bool isUserBatting) {
    Synced().EnableMultiplayerMode(isUserBatting);
}
void LocalBowlingSide::EnableBot() { Synced().EnableBot(); }
void LocalBowlingSide::AskBotToBowling(BattingStyle opponent) {
    Synced().AskBotToBowling(opponent);
}
void LocalBowlingSide::Ask_AI_To_PlaceMarker(BattingStyle opponent) {
    Synced().Ask_AI_To_PlaceMarker(opponent);
}
void LocalBowlingSide::Ask_AI_To_ChangeFielding() { Synced().Ask_AI_To_ChangeFielding(); }
void LocalBowlingSide::Ask_AI_To_Bowl(bool avoidNoBall) { Synced().Ask_AI_To_Bowl(avoidNoBall); }
void LocalBowlingSide::Ask_AI_To_ChangeBowlingSide() { Synced().Ask_AI_To_ChangeBowlingSide(); }
void LocalBowlingSide::OnOverCompleted() { Synced().OnOverCompleted(); }
void LocalBowlingSide::ProcessRemotePacket(const GameEvents::NetworkEvents::BowlingInfoPacket& p) {
    Synced().ProcessRemotePacket(p);
}
void LocalBowlingSide::OnMarkerPlaced(const engine::Vector3& position) {
    Synced().OnMarkerPlaced(position);
}
void LocalBowlingSide::RaiseBowlingPacket() { Synced().RaiseBowlingPacket(); }
void LocalBowlingSide::Process_UserInput_To_Bowl(const GameEvents::SwipeEvent& swipe,
                                                 InputControlsType controls) {
    Synced().Process_UserInput_To_Bowl(swipe, controls);
}

// Both callbacks hold the owner by reference, so the owner must outlive this side. They let the
// batting system switch the sub-state to batting and read the current state without holding the
// whole game state.
LocalBattingSide::LocalBattingSide(GamePlayGameState& owner)
    : system_(std::make_unique<Batting_System>(
          BattingStateAccess{[&owner] { owner.ChangeSubStateToBatting(); },
                             [&owner] { return owner.currentState; }})) {}
LocalBattingSide::~LocalBattingSide() = default;

// Copies two values, the style and the time to reach the player. A time written only to the system
// would be lost at the next forwarded call.
Batting_System& LocalBattingSide::Synced() {
    system_->battingStyle = battingStyle;
    system_->timeToReachPlayer = timeToReachPlayer;
    return *system_;
}

void LocalBattingSide::Reset() { Synced().Reset(); }
void LocalBattingSide::Update() { Synced().Update(); }
void LocalBattingSide::EnableMultiplayerMode(bool isUserBatting) {
    Synced().EnableMultiplayerMode(isUserBatting);
}
void LocalBattingSide::EnableBot() { Synced().EnableBot(); }
void LocalBattingSide::SetBatsmanTransform(engine::Transform* t) {
    Synced().SetBatsmanTransform(t);
}
void LocalBattingSide::SetBatsmanPosition(float x) { Synced().SetBatsmanPosition(x); }
void LocalBattingSide::SetLoftMeterValue(bool allowLoft) { Synced().SetLoftMeterValue(allowLoft); }
// Goes straight to the system, as no field of the wrapper mirrors the skill. Values outside the
// range are pulled in: 130 becomes 100 and -5 becomes 0.
void LocalBattingSide::SetSkill(int skill) { system_->skill = std::clamp(skill, 0, 100); }
void LocalBattingSide::SetTimeToReachPlayer(float t) {
    // Both copies are written: the field so that the next Synced does not bring back the old time,
    // the system's so that the new one counts at once.
    timeToReachPlayer = t;
    system_->timeToReachPlayer = t;
}
// Like the skill, the contact point has no copy in the wrapper, so Synced leaves it alone.
void LocalBattingSide::SetContactPoint(const engine::Vector3& p) { system_->contactPt = p; }
void LocalBattingSide::Process_UserInput_To_Bat(const GameEvents::SwipeEvent& swipe,
                                                ShotType shotType, InputControlsType controls) {
    Synced().Process_UserInput_To_Bat(swipe, shotType, controls);
}
void LocalBattingSide::Process_Multiplayer_To_Bat(
    const GameEvents::NetworkEvents::BattingInfoPacket& packet) {
    Synced().Process_Multiplayer_To_Bat(packet);
}
void LocalBattingSide::Ask_AI_To_Bat(const AdaptiveAI* adaptiveAI) {
    Synced().Ask_AI_To_Bat(adaptiveAI);
}
void LocalBattingSide::AskBotToBat(const AdaptiveAI* adaptiveAI, const engine::Vector3& marker) {
    Synced().AskBotToBat(adaptiveAI, marker);
}
void LocalBattingSide::OnBallCrossedStump(float batsmanX, bool isWicket) {
    Synced().OnBallCrossedStump(batsmanX, isWicket);
}
void LocalBattingSide::OnPlayerCollision(const engine::Vector3& ballPosition, float batsmanX,
                                         const engine::Vector3& velocity, float elapsedTime) {
    Synced().OnPlayerCollision(ballPosition, batsmanX, velocity, elapsedTime);
}
void LocalBattingSide::OnBallCrossedDelayed() { Synced().OnBallCrossedDelayed(); }

// The maker is a function-local static, created with the default on the first call. Returning it
// by reference is what lets a caller assign a replacement, which then stays for the rest of the
// program or until Reset.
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
// Assigns fresh defaults over whatever was installed. Sides already made are not touched; only the
// next call of a maker sees the change. These lambdas repeat the initial ones above, so a changed
// default has to be changed in both places.
void SideSystemsFactory::Reset() {
    Batting() = [](GamePlayGameState& s) -> std::unique_ptr<IBattingSide> {
        return std::make_unique<LocalBattingSide>(s);
    };
    Bowling() = []() -> std::unique_ptr<IBowlingSide> {
        return std::make_unique<LocalBowlingSide>();
    };
}

}  // namespace cricket
