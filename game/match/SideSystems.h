#pragma once
// The batting and bowling systems as side switching drives them: one interface per side, made
// anew at every innings start through a replaceable factory. The bowling default forwards the
// single-player choices to the simulation's Bowling_System; the batting default resolves the
// shot at once. A fuller simulation (or a test) installs its own factories.
#include <functional>
#include <memory>

#include "engine/math/Math.h"
#include "game/core/base/GameConsts.h"
#include "game/events/FieldEvents.h"
#include "game/events/NetworkEvents.h"

namespace engine {
class Transform;
}

namespace cricket {

class AdaptiveAI;
class Bowling_System;
class GamePlayGameState;

class IBattingSide {
public:
    virtual ~IBattingSide() = default;
    virtual void Reset() {}
    virtual void Update() {}
    virtual void EnableMultiplayerMode(bool isUserBatting) { (void)isUserBatting; }
    virtual void EnableBot() {}
    virtual void SetBatsmanTransform(engine::Transform* t) { (void)t; }
    virtual void SetBatsmanPosition(float x) { (void)x; }
    virtual void SetLoftMeterValue(bool allowLoft) { (void)allowLoft; }
    virtual void SetTimeToReachPlayer(float t) { timeToReachPlayer = t; }
    virtual void Process_UserInput_To_Bat(const GameEvents::SwipeEvent& swipe, ShotType shotType,
                                          InputControlsType controls) = 0;
    virtual void Process_Multiplayer_To_Bat(
        const GameEvents::NetworkEvents::BattingInfoPacket& packet) = 0;
    virtual void Ask_AI_To_Bat(const AdaptiveAI* adaptiveAI) = 0;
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

    BattingStyle battingStyle = BattingStyle::RightHand;
    float timeToReachPlayer = 0.0f;
};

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
    virtual void AskBotToBowling(BattingStyle opponent) { (void)opponent; }
    virtual void ProcessRemotePacket(const GameEvents::NetworkEvents::BowlingInfoPacket& p) = 0;
    virtual void OnMarkerPlaced(const engine::Vector3& position) { (void)position; }
    virtual void RaiseBowlingPacket() {}
    virtual void Process_UserInput_To_Bowl(const GameEvents::SwipeEvent& swipe,
                                           InputControlsType controls) = 0;

    BowlingStyle bowlingStyle = BowlingStyle::None;
};

// Forwards to the simulation's bowling system. Against a bot opponent it also makes the bot's
// bowling packet from the computer's choices and delivers it as a received packet after a
// random 3 to 5 seconds of game time.
class LocalBowlingSide : public IBowlingSide {
public:
    LocalBowlingSide();
    ~LocalBowlingSide() override;
    void Reset() override;
    void Update() override;
    void EnableBot() override { isBot_ = true; }
    void AskBotToBowling(BattingStyle opponent) override;
    void Ask_AI_To_PlaceMarker(BattingStyle opponent) override;
    void Ask_AI_To_ChangeFielding() override;
    void Ask_AI_To_Bowl(bool avoidNoBall) override;
    void Ask_AI_To_ChangeBowlingSide() override;
    void ProcessRemotePacket(const GameEvents::NetworkEvents::BowlingInfoPacket& p) override;
    void Process_UserInput_To_Bowl(const GameEvents::SwipeEvent& swipe,
                                   InputControlsType controls) override;

private:
    std::unique_ptr<Bowling_System> system_;
    bool isBot_ = false;
    bool botBowled_ = false;
    std::shared_ptr<GameEvents::NetworkEvents::BowlingInfoPacket> botPacket_;
    float botDelay_ = 0.0f;
};

// Takes the shot as resolved as soon as it is given; a bot opponent's shot is delivered as a
// received batting packet.
class LocalBattingSide : public IBattingSide {
public:
    explicit LocalBattingSide(GamePlayGameState& owner) : owner_(owner) {}
    void EnableBot() override { isBot_ = true; }
    void AskBotToBat(const AdaptiveAI* adaptiveAI, const engine::Vector3& marker) override;
    void Process_UserInput_To_Bat(const GameEvents::SwipeEvent& swipe, ShotType shotType,
                                  InputControlsType controls) override;
    void Process_Multiplayer_To_Bat(
        const GameEvents::NetworkEvents::BattingInfoPacket& packet) override;
    void Ask_AI_To_Bat(const AdaptiveAI* adaptiveAI) override;

private:
    GamePlayGameState& owner_;
    bool isBot_ = false;
};

struct SideSystemsFactory {
    using BattingMaker = std::function<std::unique_ptr<IBattingSide>(GamePlayGameState&)>;
    using BowlingMaker = std::function<std::unique_ptr<IBowlingSide>()>;
    static BattingMaker& Batting();
    static BowlingMaker& Bowling();
    // Back to the local defaults.
    static void Reset();
};

}  // namespace cricket
