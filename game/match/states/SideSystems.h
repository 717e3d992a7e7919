/*
 * Each interface mixes required calls, which are pure virtual, with optional ones whose bodies do
 * nothing, so a small implementation overrides only what it needs. Choices reach a side in two
 * ways: through setter calls, and through public fields that the owner writes. The local classes
 * copy those fields into their system when a call is forwarded, so a field write alone has no
 * effect on the system until the next such call. Each local side owns its system, and the system
 * goes with it.
 */
#pragma once
// The batting and bowling systems as side switching drives them: one interface per side, made
// anew at every innings start through a replaceable factory. The bowling default forwards the
// choices to the simulation's Bowling_System, the batting default to its Batting_System. A test
// installs its own factories.
#include <functional>
#include <memory>

#include "engine/math/Math.h"
#include "game/base/GameConsts.h"
#include "game/events/FieldEvents.h"
#include "game/events/NetworkEvents.h"

namespace engine {
class Transform;
}

namespace cricket {

// Declared only, which keeps the simulation headers away from users of this file.
class AdaptiveAI;
class Batting_System;
class Bowling_System;
class GamePlayGameState;

// Only three calls must be implemented, one per source of a stroke: the user's swipe, a remote
// packet and the computer. The rest may be left out.
class IBattingSide {
public:
    // Sides are held and deleted through unique_ptr to the interface, which needs a virtual
    // destructor.
    virtual ~IBattingSide() = default;
    virtual void Reset() {}
    virtual void Update() {}
    // The cast to void marks the parameter as unused on purpose and keeps its name readable; the
    // other empty bodies do the same.
    virtual void EnableMultiplayerMode(bool isUserBatting) { (void)isUserBatting; }
    virtual void EnableBot() {}
    virtual void SetBatsmanTransform(engine::Transform* t) { (void)t; }
    virtual void SetBatsmanPosition(float x) { (void)x; }
    virtual void SetLoftMeterValue(bool allowLoft) { (void)allowLoft; }
    // The striker's skill, announced before this side was made.
    virtual void SetSkill(int skill) { (void)skill; }
    // The one setter here with a default that stores something. An override has to keep the field
    // up to date as well if it relies on it later, as LocalBattingSide does.
    virtual void SetTimeToReachPlayer(float t) { timeToReachPlayer = t; }
    // Where this delivery meets the striker, before the computer's stroke is chosen.
    virtual void SetContactPoint(const engine::Vector3& p) { (void)p; }
    virtual void Process_UserInput_To_Bat(const GameEvents::SwipeEvent& swipe, ShotType shotType,
                                          InputControlsType controls) = 0;
    virtual void Process_Multiplayer_To_Bat(
        const GameEvents::NetworkEvents::BattingInfoPacket& packet) = 0;
    virtual void Ask_AI_To_Bat(const AdaptiveAI* adaptiveAI) = 0;
    // The default does nothing and does not fall back to Ask_AI_To_Bat, so a side that leaves this
    // out plays no stroke when the bot is asked.
    virtual void AskBotToBat(const AdaptiveAI* adaptiveAI, const engine::Vector3& marker) {
        (void)adaptiveAI;
        (void)marker;
    }
    virtual void OnBallCrossedStump(float batsmanX, bool isWicket) {
        (void)batsmanX;
        (void)isWicket;
    }
    virtual void OnPlayerCollision(const engine::Vector3& ballPosition, float batsmanX,
                                   const engine::Vector3& velocity, float elapsedTime) {
        (void)ballPosition;
        (void)batsmanX;
        (void)velocity;
        (void)elapsedTime;
    }
    virtual void OnBallCrossedDelayed() {}

    // Written by the owner at any time; a right-hander is assumed until then.
    BattingStyle battingStyle = BattingStyle::RightHand;
    float timeToReachPlayer = 0.0f;
};

// Six calls are required here: the four requests to the computer, the remote packet and the user's
// swipe.
class IBowlingSide {
public:
    virtual ~IBowlingSide() = default;
    virtual void Reset() {}
    virtual void Update() {}
    virtual void EnableMultiplayerMode(bool isUserBatting) { (void)isUserBatting; }
    virtual void EnableBot() {}
    virtual void Ask_AI_To_PlaceMarker(BattingStyle opponent) = 0;
    virtual void Ask_AI_To_ChangeFielding() = 0;
    virtual void Ask_AI_To_Bowl(bool avoidNoBall) = 0;
    virtual void Ask_AI_To_ChangeBowlingSide() = 0;
    virtual void OnOverCompleted() {}
    // Optional, like EnableBot: a side without a bot can ignore both.
    virtual void AskBotToBowling(BattingStyle opponent) { (void)opponent; }
    virtual void ProcessRemotePacket(const GameEvents::NetworkEvents::BowlingInfoPacket& p) = 0;
    virtual void OnMarkerPlaced(const engine::Vector3& position) { (void)position; }
    virtual void RaiseBowlingPacket() {}
    virtual void Process_UserInput_To_Bowl(const GameEvents::SwipeEvent& swipe,
                                           InputControlsType controls) = 0;

    // Stays None until the owner sets it, and LocalBowlingSide passes on whatever is here, None
    // included.
    BowlingStyle bowlingStyle = BowlingStyle::None;
};

// The simulation's bowling system behind the interface side switching calls.
class LocalBowlingSide : public IBowlingSide {
public:
    LocalBowlingSide();
    // Declared here and defined in the source file, because the owned system is an incomplete type
    // at this point.
    ~LocalBowlingSide() override;
    void Reset() override;
    void Update() override;
    void EnableMultiplayerMode(bool isUserBatting) override;
    void EnableBot() override;
    void AskBotToBowling(BattingStyle opponent) override;
    void Ask_AI_To_PlaceMarker(BattingStyle opponent) override;
    void Ask_AI_To_ChangeFielding() override;
    void Ask_AI_To_Bowl(bool avoidNoBall) override;
    void Ask_AI_To_ChangeBowlingSide() override;
    void OnOverCompleted() override;
    void ProcessRemotePacket(const GameEvents::NetworkEvents::BowlingInfoPacket& p) override;
    void OnMarkerPlaced(const engine::Vector3& position) override;
    void RaiseBowlingPacket() override;
    void Process_UserInput_To_Bowl(const GameEvents::SwipeEvent& swipe,
                                   InputControlsType controls) override;

    // Gives the system as it stands, without copying the style first. After a change of
    // bowlingStyle it still shows the old one until a forwarded call is made. The reference is
    // valid only as long as this side.
    Bowling_System& system() { return *system_; }

private:
    // The bowler's style as the owner last set it.
    Bowling_System& Synced();
    std::unique_ptr<Bowling_System> system_;
};

// The simulation's batting system behind the interface side switching calls.
class LocalBattingSide : public IBattingSide {
public:
    // Keeps referring to the owner through callbacks, so this side must not outlive it.
    explicit LocalBattingSide(GamePlayGameState& owner);
    ~LocalBattingSide() override;
    void Reset() override;
    void Update() override;
    void EnableMultiplayerMode(bool isUserBatting) override;
    void EnableBot() override;
    void SetBatsmanTransform(engine::Transform* t) override;
    void SetBatsmanPosition(float x) override;
    void SetLoftMeterValue(bool allowLoft) override;
    // Limits the skill to 0 to 100.
    void SetSkill(int skill) override;
    // Updates the inherited field and the system together, unlike a plain write to the field,
    // which waits for the next forwarded call.
    void SetTimeToReachPlayer(float t) override;
    void SetContactPoint(const engine::Vector3& p) override;
    void Process_UserInput_To_Bat(const GameEvents::SwipeEvent& swipe, ShotType shotType,
                                  InputControlsType controls) override;
    void Process_Multiplayer_To_Bat(
        const GameEvents::NetworkEvents::BattingInfoPacket& packet) override;
    void Ask_AI_To_Bat(const AdaptiveAI* adaptiveAI) override;
    void AskBotToBat(const AdaptiveAI* adaptiveAI, const engine::Vector3& marker) override;
    void OnBallCrossedStump(float batsmanX, bool isWicket) override;
    void OnPlayerCollision(const engine::Vector3& ballPosition, float batsmanX,
                           const engine::Vector3& velocity, float elapsedTime) override;
    void OnBallCrossedDelayed() override;

    // As with the bowling side, no copying takes place here: battingStyle may be newer than what
    // the system holds.
    Batting_System& system() { return *system_; }

private:
    // The striker's style as the owner last set it.
    Batting_System& Synced();
    std::unique_ptr<Batting_System> system_;
};

// Holds one replaceable function per side for the whole program. A test that installs its own
// should call Reset afterwards, or later users get its sides too.
struct SideSystemsFactory {
    using BattingMaker = std::function<std::unique_ptr<IBattingSide>(GamePlayGameState&)>;
    using BowlingMaker = std::function<std::unique_ptr<IBowlingSide>()>;
    // Returns the stored function itself: call it to make a side, assign to it to replace the
    // maker. The game state passed in must outlive the side made by the default.
    static BattingMaker& Batting();
    static BowlingMaker& Bowling();
    // Back to the local defaults.
    static void Reset();
};

}  // namespace cricket
