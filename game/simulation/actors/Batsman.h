#pragma once
// The two batsmen: Runner (the non-striker, and the base of both) carries a bat, stands on a
// side, runs between the wickets and reports the end of a run; Batsman (the striker) adds the
// sideways steps, the timed stroke, the bat-hit report and the glide to a lateral position.
#include <functional>

#include "game/base/EventSubscriptions.h"
#include "game/events/FieldEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/NetworkEvents.h"
#include "game/simulation/CricketBall.h"
#include "game/simulation/actors/ActorAssets.h"
#include "game/simulation/actors/Cricketer.h"

namespace cricket {

class SwipeDirectionMiss;

class Runner : public Cricketer {
public:
    static constexpr int kDefaultBatId = 100;

    void Initialize() override;
    void SetPlayerType(int type) override;
    void OnActionDone() override {}
    void RunToTarget(const engine::Vector3& targetPosition,
                     std::function<void(bool)> onRunCompleteCallback) override;
    void LateUpdate() override;
    void OnDestroy() override;

    void SetSide(PlayerSide side);
    void SwitchBat(PlayerSide side);
    void SetPlayerWithEquipBat();
    void OnBatIDListener(int id);
    void SetPlayerWithDefaultBat();
    void ShowBat(bool isShow);
    bool IsRunSequenceDone() const { return runState == RunState::None; }
    engine::Vector3 GetRunStartPosition() const { return runStartPosition; }
    bool IsCrossedHalfPitchWhileRunning() const {
        return runState == RunState::Running && countDownTimer > 0.5f;
    }
    // Clip hooks of a cancelled run.
    void OnCancelBatsmanRunComplete() { runState = RunState::None; }
    void OnCancelRunnerRunComplete() { runState = RunState::None; }

    PlayerSide playerSide() const { return playerSide_; }
    BattingStyle Style() const { return style; }

    RunState runState = RunState::None;
    WicketSide standingSide = WicketSide::BowlerEnd;
    BattingStyle style = BattingStyle::RightHand;
    engine::GameObject* batObject = nullptr;
    int batStroke = 0;
    int batTiming = 0;
    std::function<void(bool)> OnRunningActionComplete;

protected:
    void OnBatsmanBehaviour(GameEvents::BatsmanBehaviourEvent& e);
    // Replaces the current bat with an instance of the template; false when it does not load.
    bool EquipBat(int id);
    void RaiseBatId(int id);
    PlayerSide playerSide_ = PlayerSide::Right;

private:
    EventSubscriptions subscriptions_;
};

class Batsman : public Runner {
public:
    enum class BehaviourType : int { None = 0, Bat = 1, BatHit = 2 };

    void Initialize() override;
    void SetPlayerType(int type) override;
    void ApplyProperties(const std::shared_ptr<PlayerData>& playerData) override;
    void OnStateChanged() override;
    void UpdateActor() override;
    void OnDestroy() override;

    void SetAsAIPlayer(bool isAI) { _aiController.IsAIEnabled(isAI); }
    bool IsAIPlayer() const { return _aiController.IsAIEnabled(); }
    // Online: a computer- or remote-controlled striker follows the opponent's movement packets.
    void EnableMultiplayerMode();
    void AddDragListener();
    void RemoveDragListener();
    void SetBattingParameters(const CricketBall::PredictionPoint& point,
                              float timeElapsedSinceBowling);
    void SetDefaultBatsmanZ();
    // Clip hook: moves along the striker's right axis.
    void Move(float direction);

    void SetAniticipation() { SetStateTo(ToInt(BatsmanActionType::Anticipation)); }
    void SetStateToBatting() { SetStateTo(ToInt(BatsmanActionType::Batting)); }
    void CallBatHit();

    // A remote striker's sideways position is kept between the return creases.
    static constexpr float kMaxRemoteX = 1.32f;
    float batsmanMoveSpeed = 1.0f;
    float defaultPositionZ = 1.95f;
    bool isFrontFootMode = false;
    float timeToReachPlayer = 0.0f;
    float totalTimeToReachPlayer = 0.0f;
    engine::Vector3 contactPt{0, 0, 0};
    SwipeDirection currentSwipe = SwipeDirection::None;
    ShotTiming currentShotTiming = ShotTiming::NONE;
    ShotType currentShotType = ShotType::GROUNDED;
    int currentRandom = 0;
    BattingTutorialState battingTutorialState{};
    float battingTutorialRemainingTime = 0.0f;
    bool battingParamSet = false;
    float batsmanTargetPointX = 0.0f;
    bool moveToTarget = false;
    // A stroke that reaches, waiting for the bowled ball to come to the contact.
    bool batHitPending = false;

private:
    void OnDrag(GameEvents::DragEvent& e);
    void OnBatsmanAction(GameEvents::BatsmanActionEvent& e);
    void OnTutorialState(GameEvents::BattingTutorialStateEvent& e);
    void OnBallComplete(GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent& e);
    void OnTargetPosition(GameEvents::BatsmanTargetPositionEvent& e);
    void OnFrontFoot(GameEvents::InGameEvents::FrontFootModeEvent& e);
    void OnNetworkPacket(GameEvents::NetworkEvents::ReceiveNetworkPacketEvent& e);
    void UpdateBatHit();
    void OnBallRelease(GameEvents::Ball::BallReleaseEvent& e);

    Presentation::AIController _aiController;
    GameEvents::BatHitEvent batHitEvent;
    std::shared_ptr<SwipeDirectionMiss> swipeMiss;
    GameEvents::BattingParamSetEvent battingParamSetEvent{true};
    GameEvents::BatCanHitBallEvent batCanHitBallEvent;
    bool multiplayerMode_ = false;
    bool packetListening_ = false;
    bool listening_ = false;
    EventSubscriptions subscriptions_;
    EventSubscriptions dragSubscriptions_;
};

}  // namespace cricket
