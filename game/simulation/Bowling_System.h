#pragma once
// The bowling side's choices for each delivery, whoever bowls: the user's swipe in the
// bowler's swipe window, the computer's marker, speed, spin, field and side, and a remote
// bowler's choices from the other device. Published as in-match settings (0 to 100) and as
// marker and field-preset requests.
#include <cstdint>
#include <memory>

#include "engine/math/Math.h"
#include "game/base/EventSubscriptions.h"
#include "game/base/GameConsts.h"
#include "game/events/FieldEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/NetworkEvents.h"
#include "game/events/SettingsEvent.h"

namespace cricket {

// One delivery's choices as the other device sends them (the fields of its bowling packet,
// before any check).
struct RemoteBowlingInfo {
    float marker_x = 0;
    float marker_z = 0;
    int speed = 0;
    int spin = 0;
    int preset = 0;
    int side = 0;
};

class Bowling_System {
public:
    Bowling_System();
    ~Bowling_System();
    Bowling_System(const Bowling_System&) = delete;
    Bowling_System& operator=(const Bowling_System&) = delete;

    static constexpr int kPresetCount = 10;

    using BowlingInfoPacket = GameEvents::NetworkEvents::BowlingInfoPacket;

    void OnSwipeWindowForBowlerEventListener(GameEvents::SwipeWindowForBowler& e);
    void OnBallReleaseListener(GameEvents::Ball::BallReleaseEvent& e);
    void OnInGameSettingListener(GameEvents::InGameSettingsEvent& e);
    void OnPresetCallback(int preset);

    void Reset() { isBotBowling = false; }
    void EnableMultiplayerMode(bool isUserBatting);
    void EnableBot();
    // The bot's choices as a received packet, 3 to 5 seconds of game time later.
    void AskBotToBowling(BattingStyle opponent_BattingStyle);
    void OnMarkerPlaced(const engine::Vector3& position);
    void RaiseBowlingPacket();
    void Ask_AI_To_PlaceMarker(BattingStyle opponent_BattingStyle);
    void Ask_AI_To_ChangeFielding();
    void Ask_AI_To_Bowl(bool avoidNoBall);
    void Process_UserInput_To_Bowl(const GameEvents::SwipeEvent& swipeEvent,
                                   InputControlsType controlsType);
    void Ask_AI_To_ChangeBowlingSide();
    // A new over is bowled by the other bowler from the other end: the last delivery's release
    // no longer tells where the next one leaves the hand.
    void OnOverCompleted() { hasLastRelease = false; }
    // Applies the other device's choices; a field out of range is clamped or dropped with a
    // log line, so a malformed packet never breaks the match.
    void ProcessRemotePacket(const RemoteBowlingInfo& packet);
    void ProcessRemotePacket(const BowlingInfoPacket& packet);
    void Update();

    engine::Vector3 GetAIMarkerPosition(BattingStyle opponent_BattingStyle) const;
    // The marker x that puts a delivery released at `release` and pitched at `markerZ` on
    // the line `lineX` when it reaches the striker's stumps at `stumpsZ`.
    static float MarkerXForLine(float lineX, float markerZ, const engine::Vector3& release,
                                float stumpsZ);
    int GetAISpeed() const;
    int GetAISpin() const;
    static int SpinForSwipe(SwipeDirection d);

    BowlingStyle bowlingStyle = BowlingStyle::None;
    bool bowlerSwipeWindow = false;
    bool isBotBowling = false;
    // The computer's marker strip: a line up to kLineWidth off the stumps, pitched from good
    // length to short.
    static constexpr float kLineWidth = 0.45f, kShortestZ = 1.87f, kFullestZ = 4.91f;
    static constexpr float kBattingStumpsZ = 10.06f;
    engine::Vector3 minPoint{-kLineWidth, 0, kShortestZ};
    engine::Vector3 maxPoint{kLineWidth, 0, kFullestZ};
    // z of the striker's stumps, where the computer's chosen line is measured.
    float battingStumpsZ = kBattingStumpsZ;
    // Where the last delivery of this over left the bowler's hand (the bowler and his side
    // rarely change within an over); before an over's first delivery the line is the marker's
    // own x, so an over aims the same whether the match ran on or was resumed at its start.
    bool hasLastRelease = false;
    engine::Vector3 lastRelease{0, 0, 0};
    // Where a remote marker may lie: the area a bowler can drag the marker in.
    engine::Vector3 remoteMinPoint{-1.2f, 0, -2.0f};
    engine::Vector3 remoteMaxPoint{1.2f, 0, 9.0f};
    std::shared_ptr<GameEvents::InGameSettingsEvent> inGameSettingEvent;
    std::shared_ptr<GameEvents::PitchMarkerPositionEvent> pitchMarkerPositionEvent;
    std::shared_ptr<GameEvents::FieldPresetChangeEvent> fieldPresetChangeEvent;
    std::shared_ptr<GameEvents::GetCurrentPresetIndexEvent> presetEvent;
    std::shared_ptr<GameEvents::NetworkEvents::SendNetworkPacketEvent> bowlingNetEvent;
    std::shared_ptr<BowlingInfoPacket> bowlingInfoPacket;
    std::shared_ptr<GameEvents::NetworkEvents::ReceiveNetworkPacketEvent> botBowlingPacketEvent;
    std::shared_ptr<BowlingInfoPacket> bowlingPacket;
    // Seconds until the bot's packet is delivered when no game manager keeps the timer; < 0
    // when none is pending.
    float botDelay = -1.0f;

private:
    void SaveBowlingInfoToPacket(const GameEvents::InGameSettingsEvent::Pairs& pairs);
    // Lets a pending timer know the system is gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    bool IsSpinner() const;
    // The reused settings request with these pairs.
    void SetPairs(GameEvents::InGameSettingsEvent::Pairs pairs);
    EventSubscriptions subscriptions_;
};

}  // namespace cricket
