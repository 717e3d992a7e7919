/*
 * Declares the controller and the state it shares between its handlers. The owning gameplay state
 * must outlive it, since it is held by reference, and copying is disabled because the event
 * subscriptions are bound to this one object. The public methods are driven from outside in the
 * rhythm of a delivery: OnStateEnter, then step changes and updates, then OnStateExit. The private
 * handlers run when events arrive and communicate through the fields below.
 */
#pragma once
// Decides for every delivery who drives each side (the user, the computer, a bot or the remote
// player), hands input to the batting and bowling sides, moves the delivery's steps on, holds
// early remote packets, pauses at mid-pitch until the remote shot arrives and advances the
// first-time tutorials.
#include <memory>
#include <optional>

#include "engine/math/Math.h"
#include "game/base/EventSubscriptions.h"
#include "game/base/GameConsts.h"
#include "game/events/FieldEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/NetworkEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/events/UIEvents.h"
#include "game/match/states/SideSystems.h"

namespace engine {
class Transform;
}

namespace cricket {

class AdaptiveAI;
class GamePlayGameState;

namespace GameLogic {

class SwitchingController {
public:
    explicit SwitchingController(GamePlayGameState& owner);
    ~SwitchingController();
    SwitchingController(const SwitchingController&) = delete;
    SwitchingController& operator=(const SwitchingController&) = delete;

    void Initialize();
    void OnStateEnter();
    // Does nothing when the delivery listeners are not registered, so an extra call is harmless.
    void OnStateExit();
    void OnStateUpdate();
    void OnSubStateChanged(GamePlayStateType step);
    void SendBowlingPacket();
    // True starts the wait for the remote shot; false ends it and also marks the shot as received.
    void PauseForBattingPacket(bool isPaused);

    bool isMultiplayer = false;
    bool isUserBatting = false;
    // The step last passed to OnSubStateChanged. The event handlers read the owner's currentState
    // instead.
    GamePlayStateType currentState = GamePlayStateType::None;
    InputControlsType battingControlType = InputControlsType::Swipe;
    InputControlsType bowlingControlType = InputControlsType::Tap;
    ShotType shotType = ShotType::GROUNDED;
    // True once this delivery no longer has to wait, either because the remote shot came or
    // because the wait timed out.
    bool isBattingPacketRecieved = false;
    BattingTutorialState battingTutorialState = BattingTutorialState::NONE;
    BowlingTutorialState bowlingTutorialState = BowlingTutorialState::NONE;
    // Last marker position reported by a placement that was not a drag start.
    engine::Vector3 markerPosition{0, 0, 0};
    // Goes up by one at each innings start, so the first innings makes it 1.
    int sessionCount = 0;
    bool battingSwipeDone = false;
    bool isBotOpponent = false;
    // Seconds (unscaled) spent paused at mid-pitch for the remote shot.
    float packetWaitElapsed = 0.0f;

    // Null until the first innings starts. The controller keeps ownership and replaces the side at
    // the next innings start.
    IBattingSide* battingSystem() const { return batting_System.get(); }
    IBowlingSide* bowlingSystem() const { return bowling_System.get(); }
    // Null when no early bowling packet is waiting.
    const std::shared_ptr<GameEvents::NetworkEvents::BowlingInfoPacket>& heldBowlingPacket() const {
        return bowlingPktHolder;
    }
    bool pausedForPacket() const { return pausedForPacket_; }

private:
    using ReceiveEvent = GameEvents::NetworkEvents::ReceiveNetworkPacketEvent;

    void OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnInGameSettings(GameEvents::InGameSettingsEvent& e);
    void OnMatchData(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e);
    void OnBattingTutorial(GameEvents::BattingTutorialStateEvent& e);
    void OnBowlingTutorial(GameEvents::BowlingTutorialStateEvent& e);
    void OnReceivePacket(ReceiveEvent& e);
    void OnOverCompleted(GameEvents::InGameEvents::OverCompletedEvent& e);
    void OnBatsmanTransform(GameEvents::BatsmanTransformEvent& e);
    void OnSkillUpdate(GameEvents::InGameEvents::SkillUpdateEvent& e);
    void OnLoftMeter(GameEvents::InGameEvents::LoftMeterValueEvent& e);

    void OnMarkerPlacement(GameEvents::MarkerPlacementEvent& e);
    void OnBallPrediction(GameEvents::BallPredictionDoneEvent& e);
    void OnSwipe(GameEvents::SwipeEvent& e);
    void OnTap(GameEvents::TAPEvent& e);
    void OnBattingParamSet(GameEvents::BattingParamSetEvent& e);
    void OnBallCollision(GameEvents::BallCollisionEvent& e);
    void OnDrag(GameEvents::DragEvent& e);
    void OnBallCrossedWicket(GameEvents::Ball::BallCrossedWicket& e);
    void OnBallCrossesMidPitch(GameEvents::Ball::BallCrossesMidPitch& e);
    void OnAutoBowling(GameEvents::InGameEvents::AutoBowlingCommand& e);
    void OnMatchCompleted(GameEvents::InGameEvents::MatchCompletedEvent& e);
    void OnBallCompleted(GameEvents::InGameEvents::BallCompleted& e);

    void ApplyStyles(const GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e);
    void ProcessBowlingPacket(const GameEvents::NetworkEvents::BowlingInfoPacket& p);
    void HandToBatting(const GameEvents::SwipeEvent& swipe);
    float StrikerX() const;
    bool InGame() const;
    // START and the hint steps count as running. NONE, the initial value, does not, so a match
    // without a tutorial gets normal bowling.
    bool BattingTutorialRunning() const {
        return battingTutorialState != BattingTutorialState::NONE &&
               battingTutorialState != BattingTutorialState::COMPLETED;
    }

    GamePlayGameState& gamePlayGameState;
    std::unique_ptr<IBattingSide> batting_System;
    std::unique_ptr<IBowlingSide> bowling_System;
    std::unique_ptr<AdaptiveAI> adaptiveAI;
    std::shared_ptr<GameEvents::InGameSettingsEvent> inGameSettingEvent;
    // Set for networked innings and null in solo ones; that null is what disables the pause.
    std::shared_ptr<GameEvents::UI::WaitingForPacketEvent> waitingPackEvent;
    std::shared_ptr<GameEvents::NetworkEvents::BowlingInfoPacket> bowlingInfoPacket;
    std::shared_ptr<GameEvents::NetworkEvents::BattingInfoPacket> battingInfoPacket;
    // A bowling packet that arrived outside MarkerPlacement, kept until OnStateUpdate can use it.
    std::shared_ptr<GameEvents::NetworkEvents::BowlingInfoPacket> bowlingPktHolder;
    // Not owned, and null until a striker has been announced.
    engine::Transform* batsmanTransform = nullptr;
    std::optional<int> batsmanSkill_;  // the last skill announced for the striker
    // True while this controller has a WaitForPeer hold on the time scale. Each push must be
    // matched through this flag.
    bool pausedForPacket_ = false;
    // True between OnStateEnter and OnStateExit.
    bool stepListeners_ = false;
    // Filled in Initialize and kept until destruction.
    EventSubscriptions subscriptions_;
    // Filled on entering the state and cleared on leaving it, so input and ball events between
    // deliveries are not heard.
    EventSubscriptions stateSubscriptions_;
};

}  // namespace GameLogic
}  // namespace cricket
