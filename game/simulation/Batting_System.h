#pragma once
// The batsman's stroke for each delivery, whoever bats: the user's swipe timed against the
// ball's arrival, the computer's stroke steered by the rate it still needs, a bot opponent's
// stroke made as a received packet, and a remote batsman's packet replayed. Every path ends in
// BatsmanActionEvent and the delivery's Batting step; online the user's stroke goes out as one
// batting packet per delivery.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "game/base/EventSubscriptions.h"
#include "game/base/GameConsts.h"
#include "game/core/DataAssetBase.h"
#include "game/events/FieldEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/NetworkEvents.h"

namespace engine {
class Transform;
}

namespace cricket {

class AdaptiveAI;

// What one stroke can reach, for a right-hander of scale 1: ball heights and sideways distances
// from the batsman toward his off side.
struct Animdata {
    std::string shotName;
    float ballMinY = 0;
    float ballMaxY = 0;
    float ballMinDistanceX = 0;
    float ballMaxDistanceX = 0;

    // Closed range; the limits may come in either order.
    static bool isInLimit(float value, float a, float b) {
        const float lo = a < b ? a : b;
        const float hi = a < b ? b : a;
        return value >= lo && value <= hi;
    }
};

// The reach data of every stroke, one entry per BattingAnimation in enumeration order.
class BatAnimationValidator : public DataAssetBase {
public:
    static constexpr const char* kTypeName = "BatAnimationValidator";
    static constexpr const char* kPath = "CommonResources/BatAnimationValidator";
    static constexpr const char* kBundle = "CommonResources";

    std::vector<Animdata> animationData;

protected:
    bool ReadJson(const nlohmann::json& j, std::string& error) override;
};

// The delivery state the batting system calls back.
struct BattingStateAccess {
    std::function<void()> ChangeSubStateToBatting;
    std::function<GamePlayStateType()> currentState;
};

class Batting_System {
public:
    using BattingInfoPacket = GameEvents::NetworkEvents::BattingInfoPacket;

    explicit Batting_System(BattingStateAccess gamePlayGameState);
    ~Batting_System();
    Batting_System(const Batting_System&) = delete;
    Batting_System& operator=(const Batting_System&) = delete;

    void Reset();
    void EnableMultiplayerMode(bool isUserBatting);
    void SetBatsmanPosition(float x);
    void SetBatsmanTransform(engine::Transform* batsman);
    void EnableBot();
    void Ask_AI_To_Bat(const AdaptiveAI* adaptiveAI);
    void Process_UserInput_To_Bat(const GameEvents::SwipeEvent& swipeEvent, ShotType shotType,
                                  InputControlsType controlsType);
    void AskBotToBat(const AdaptiveAI* adaptiveAI, const engine::Vector3& markerPosition);
    // Replays the other device's stroke; out-of-range fields are clamped or dropped first.
    void Process_Multiplayer_To_Bat(const BattingInfoPacket& packet);
    void Update();
    void SetLoftMeterValue(bool allowLoft);
    void OnPlayerCollision(const engine::Vector3& ballPosition, float batsmanPos,
                           const engine::Vector3& velocity, float elapsedTime);
    void OnBallCrossedStump(float playerPos, bool isWicket);
    void OnBallCrossedDelayed();

    ShotTiming CalculateTimingByDiff(float diff);
    BattingAnimation SelectAnimation(SwipeDirection swipeDir, bool& canReachball);
    bool CanReachBallforThisAnimation(BattingAnimation animation) const;
    // A peer's packet made safe to replay: every field in its range, each change logged.
    // False when nothing of it can be played.
    static bool CheckRemotePacket(BattingInfoPacket& packet);

    // The computer's timing and shot type for a required rate (runs per ball) and a fresh
    // draw 0 to 99 (read only at rates of 1 or less, the only ones that make it).
    static void ComputerTimingForRate(float requiredRate, int draw, ShotTiming& timing,
                                      ShotType& shotType);
    static void BotTimingForRate(float requiredRate, BattingInfoPacket& p);

    BattingStyle battingStyle = BattingStyle::RightHand;
    GameEvents::BatsmanActionEvent batsmanActionEvent{SwipeDirection::None, ShotType::GROUNDED};
    GameEvents::BatsmanTargetPositionEvent batsmanMoveEvent;
    GameMode gameMode = GameMode::None;
    float timeToReachPlayer = 0;
    bool isCalcuteTime = true;
    bool networkpacketSent = false;
    std::vector<Animdata> battingAnimData;
    engine::Transform* batsmanTransform = nullptr;
    bool loftMeterEnabled = false;
    bool isAllowLoft = true;
    std::shared_ptr<GameEvents::NetworkEvents::SendNetworkPacketEvent> battingNetEvent;
    std::shared_ptr<BattingInfoPacket> batInfoPacket;
    bool waitForBattingState = false;
    std::shared_ptr<GameEvents::NetworkEvents::ReceiveNetworkPacketEvent> botBattingPacketEvent;
    std::shared_ptr<BattingInfoPacket> botBattingPacket;
    engine::Vector3 contactPt{1, 1, 1};
    int skill = 75;
    BattingTutorialState battingTutorialState = BattingTutorialState::NONE;
    float playerPosTempHolder = 0;
    // How far sideways a remote batsman may stand.
    static constexpr float kRemoteMaxBatsmanX = 1.5f;

private:
    void OnBattingTutorialStateEventListener(GameEvents::BattingTutorialStateEvent& e);
    void OnBattingParamSetEventListener(GameEvents::BattingParamSetEvent& e);
    void OnSkillUpdateEventListener(GameEvents::InGameEvents::SkillUpdateEvent& e);
    void OnBallStateCallback(GameEvents::BallStateEvent& ballInfo);
    void RaiseBallStateQuery();
    void SendPacket(const std::string& logLine, bool asError);

    BattingStateAccess gamePlayGameState_;
    GameEvents::BallStateEvent ballStateEvent;
    EventSubscriptions subscriptions_;
};

}  // namespace cricket
