/*
 * Extends the fielder with a delivery. Loaded player data fixes the style, which picks the bowling
 * arm, the idle variation and the release point; the bowling clips then call the hooks, ending in
 * ReleaseBall, which announces the ball's start and returns the bowler to idle. Event objects are
 * members reused for each ball, so listeners should not keep them expecting old values.
 */
#include "game/simulation/actors/Bowler.h"

#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/content/PlayerData.h"
#include "game/core/CricketUtils.h"
#include "game/core/EventUtils.h"
#include "game/core/TimeScaleStack.h"
#include "game/events/AssetInfoEvents.h"

namespace cricket {

using namespace GameEvents;

void Bowler::Initialize() {
    // The base call comes first because it finds the cap hidden on the next line.
    Fielder::Initialize();
    if (cap) cap->SetActive(false);
    ballReleaseEvent = std::make_shared<Ball::BallReleaseEvent>();
    playerSide_ = PlayerSide::Left;
    subscriptions_.Add(this, &Bowler::OnTutorialState);
    EventAsync(Data::AssetInfo::LoadScriptableObjectEvent(
        "CommonResources", BowlerReleaseInfo::kPath, [this](std::shared_ptr<engine::DataAsset> a) {
            // If the asset is missing or of another type, releasePoints stays as it was, and
            // ReleaseBall checks it before use.
            if (auto info = std::dynamic_pointer_cast<BowlerReleaseInfo>(a)) releasePoints = info;
        }));
}

void Bowler::OnDestroy() {
    Fielder::OnDestroy();
    subscriptions_.Clear();
}

void Bowler::ApplyProperties(const std::shared_ptr<PlayerData>& playerData) {
    Fielder::ApplyProperties(playerData);
    if (!playerData) return;
    // A player with no bowling style bowls right-arm pace, so the arm and release lookups have a
    // real style to work with.
    style = playerData->Bowling == BowlingStyle::None ? BowlingStyle::RightArmPace
                                                      : playerData->Bowling;
    if (_playerAnimationSys) _playerAnimationSys->SetStyle(ToInt(style));
}

engine::Transform* Bowler::BowlingHand() const {
    engine::Transform* wrist = CricketUtils::IsLeftArmBowler(style) ? leftWristPos : rightWristPos;
    if (wrist) return wrist;
    return rightWristPos;
}

// Acts only on entering the ready stance: spinners get idle variation 1, others 0, and the ball is
// attached for the bowling arm.
void Bowler::OnStateChanged() {
    Fielder::OnStateChanged();
    if (currentPlayerAction != ToInt(FielderActionType::BowlingIdle)) return;
    if (_playerAnimationSys)
        _playerAnimationSys->SetVariation(CricketUtils::IsSpinner(style) ? 1.0f : 0.0f);
    RaiseAttachBallEvent(false, CricketUtils::IsLeftArmBowler(style));
}

void Bowler::RunCompleted() { EventAsync(bowlerRunCompletedEvent); }

// Paired with DisableSwipeWindow: both send the same event object with the value flipped.
void Bowler::EnableSwipeWindow() {
    swipeWindowForBowler.value = true;
    EventAsync(swipeWindowForBowler);
}

void Bowler::DisableSwipeWindow() {
    swipeWindowForBowler.value = false;
    EventAsync(swipeWindowForBowler);
}

// Acts only while the tutorial waits for this hint. The event raised comes back through
// OnTutorialState and moves the state on, so a later call from the clip does nothing. Time is
// stopped before the hint is announced.
void Bowler::FreezeBowlerForBatsmanPositionTutorial() {
    if (battingTutorialState != BattingTutorialState::WAITING_FOR_POSITION_HINT) return;
    TimeScaleStack::Push(TimeScaleOwner::Tutorial, 0.0f);
    EventSync(std::make_shared<BattingTutorialStateEvent>(
        BattingTutorialState::SHOW_BATSMAN_POSITION_HINT));
}

// Works like the position freeze, but for the loft hint.
void Bowler::FreezeBowlerForBatsmanLoftTutorial() {
    if (battingTutorialState != BattingTutorialState::WAITING_FOR_LOFT_HINT) return;
    TimeScaleStack::Push(TimeScaleOwner::Tutorial, 0.0f);
    EventSync(std::make_shared<BattingTutorialStateEvent>(BattingTutorialState::SHOW_LOFT_HINT));
}

void Bowler::ReleaseBall() {
    engine::Transform* hand = CricketUtils::IsLeftArmBowler(style) ? leftWristPos : rightWristPos;
    if (!rightWristPos || !hand) {
        // Without the wrist the ball would never leave: release from the arm that carries the
        // hand, or from the bowler himself.
        engine::Debug::LogError(
            "Bowler : no bowling wrist in the model; releasing from the hand's parent");
        // The local variable hides the member of the same name, hence the explicit this.
        hand = this->hand && this->hand->transform()->parent() ? this->hand->transform()->parent()
                                                               : transform();
    }
    ballReleaseEvent->position = hand->position();
    ballReleaseEvent->style = style;
    if (releasePoints) {
        // The tables are indexed by the style's numeric value, so their order has to match the
        // BowlingStyle enum. A style past the end leaves the fixed position untouched.
        const auto& points = playerSide_ == PlayerSide::Right ? releasePoints->aroundTheWicket
                                                              : releasePoints->overTheWicket;
        const size_t index = static_cast<size_t>(ToInt(style));
        if (index < points.size()) ballReleaseEvent->preFixedPosition = points[index];
    }
    const engine::Vector3& p = ballReleaseEvent->position;
    engine::Debug::Log("Ball Release : (" + std::to_string(p.x) + "," + std::to_string(p.y) + "," +
                       std::to_string(p.z) + ")");
    // Raised before the state changes, so listeners run while the bowler is still in his delivery.
    EventSync(ballReleaseEvent);
    SetStateTo(FielderActionType::Idle);
}

}  // namespace cricket
