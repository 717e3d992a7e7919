/*
 * Turns match events into what the two batsmen do. A delivery runs from SetBattingParameters,
 * which records the contact point and time, through OnBatsmanAction, which stores the stroke and
 * starts its clock, to CallBatHit, which reports the hit. A bowled ball is timed by UpdateBatHit,
 * polled from UpdateActor; without one a delayed call does it. A run goes from RunToTarget through
 * the behaviour events that move runState, while LateUpdate moves the actor. Animation calls need
 * SetPlayerType first, since it creates the animation object.
 */
#include "game/simulation/actors/Batsman.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/content/PlayerData.h"
#include "game/content/StoreData.h"
#include "game/core/EventUtils.h"
#include "game/core/GameManager.h"
#include "game/core/Globals.h"
#include "game/core/TimeScaleStack.h"
#include "game/events/AssetInfoEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/simulation/SwipeDirectionMiss.h"
#include "game/simulation/actors/ActorEvents.h"

namespace cricket {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;

namespace {
// The result is not null: with no Globals instance a default-built one stands in, so callers read
// it without a check.
const Globals* Tuning() {
    static Globals defaults;
    auto g = Globals::Instance();
    return g ? g.get() : &defaults;
}

// Well under one fixed step: ball times are sums of equal steps.
constexpr float kBatHitTolerance = 1e-4f;
}  // namespace

// ---- Runner ---------------------------------------------------------------------------------

void Runner::Initialize() {
    // The base call comes first because it looks up the cap, helmet, pads, gloves and bat that the
    // next steps use.
    Cricketer::Initialize();
    // The pointer is cleared with the object so that later users of cap, such as SetJersy, skip
    // it.
    if (cap) {
        engine::Destroy(cap);
        cap = nullptr;
    }
    for (auto* go : {helmet, pads, gloves, bat})
        if (go) go->SetActive(true);
    subscriptions_.Add(this, &Runner::OnBatsmanBehaviour);
    // Runs after the base lookup has found the head and knees, which the helmet and pads are
    // attached to.
    EnableHelmetAndPads();
}

void Runner::OnDestroy() { subscriptions_.Clear(); }

// The base call creates the animation object that SetSide then talks to, so it has to stay first.
// Batsman runs this too and afterwards overrides the end and the side.
void Runner::SetPlayerType(int type) {
    Cricketer::SetPlayerType(type);
    standingSide = WicketSide::BowlerEnd;
    SetSide(PlayerSide::Right);
    runState = RunState::None;
}

// Only the non-striker's bat hand and mirroring follow the side. The striker's follow his batting
// style, in Batsman::ApplyProperties.
void Runner::SetSide(PlayerSide side) {
    playerSide_ = side;
    if (_playerAnimationSys) _playerAnimationSys->SetPlayerSide(ToInt(side));
    if (_playerType == CricketerType::Runner) {
        SwitchBat(side);
        if (_playerAnimationSys) _playerAnimationSys->SetMirrorType(side == PlayerSide::Left);
    }
}

// Moves the equipped bat if there is one, else the model's own. The Left side puts it on the right
// wrist with a fixed rotation, the other side on the left wrist with none. Without the wrist the
// bat stays where it is.
void Runner::SwitchBat(PlayerSide side) {
    engine::GameObject* b = batObject ? batObject : bat;
    if (!b) return;
    if (side != PlayerSide::Left) {
        if (!leftWristPos) return;
        b->transform()->SetParent(leftWristPos, false);
        b->transform()->SetLocalPosition({0, 0, 0});
        b->transform()->SetLocalEulerAngles({0, 0, 0});
    } else {
        if (!rightWristPos) return;
        b->transform()->SetParent(rightWristPos, false);
        b->transform()->SetLocalPosition({0, 0, 0});
        b->transform()->SetLocalEulerAngles({188.6f, -43.32f, -24.1f});
    }
}

// The template is read straight after EventAsync, so the load has to answer before that call
// returns; the callback also writes to a local by reference. Id 100 asks for
// "Inventory/Bats/pfBat_100".
bool Runner::EquipBat(int id) {
    std::shared_ptr<engine::ObjectTemplate> tpl;
    EventAsync(Data::AssetInfo::LoadPrefabEvent(
        "InventoryData", "Inventory/Bats/pfBat_" + std::to_string(id),
        [&](std::shared_ptr<engine::ObjectTemplate> t) { tpl = std::move(t); }));
    // Leaving before the destroy keeps the bat in hand when the new one does not load.
    if (!tpl) return false;
    if (batObject) engine::Destroy(batObject);
    batObject = engine::Instantiate(*tpl, leftWristPos ? leftWristPos : transform());
    return batObject != nullptr;
}

void Runner::SetPlayerWithEquipBat() {
    if (batObject) {
        engine::Destroy(batObject);
        batObject = nullptr;
    }
    // The default id stands if nothing answers the event.
    int id = kDefaultBatId;
    EventAsync(GetUserEquippedBatEvent([&](int v) { id = v; }));
    OnBatIDListener(id);
}

// There are two fallbacks: a bat without a prefab is replaced by the default bat and its id, while
// a bat with a prefab but no store record keeps its look and id and gets zero power and timing.
void Runner::OnBatIDListener(int id) {
    if (!EquipBat(id)) {
        engine::Debug::Log("Bat not found...");
        SetPlayerWithDefaultBat();
        return;
    }
    std::shared_ptr<StoreBat> record;
    EventAsync(
        Store::GetBatInformation([&](std::shared_ptr<StoreBat> b) { record = std::move(b); }, id));
    if (record) {
        batStroke = record->ShotPower;
        batTiming = record->ShotTiming;
        engine::Debug::Log("onBatDetailLoaded -- Bat Power : " + std::to_string(batStroke));
    } else {
        // A bat the catalogue does not list plays as the default one.
        batStroke = 0;
        batTiming = 0;
        engine::Debug::LogWarning("Runner : no store record of bat " + std::to_string(id));
    }
    RaiseBatId(id);
}

// The stroke values are zeroed and the default id is raised even when the prefab fails to load.
void Runner::SetPlayerWithDefaultBat() {
    if (!EquipBat(kDefaultBatId)) engine::Debug::LogError("Runner - Default Bat not found");
    batStroke = 0;
    batTiming = 0;
    RaiseBatId(kDefaultBatId);
}

// Only the striker announces his bat; the non-striker shares the equip code but stays silent.
void Runner::RaiseBatId(int id) {
    if (_playerType == CricketerType::Batsman) EventAsync(EquippedBatsmanIDEvent(id));
}

// Affects the equipped instance only, not the model's own bat.
void Runner::ShowBat(bool isShow) {
    if (batObject) batObject->SetActive(isShow);
}

// The base call sets start, destination and duration but ignores its callback, so the callback is
// kept here. Movement does not begin yet: runState turns to Running when the Run behaviour event
// comes back.
void Runner::RunToTarget(const engine::Vector3& targetPosition,
                         std::function<void(bool)> onRunCompleteCallback) {
    Cricketer::RunToTarget(targetPosition, nullptr);
    OnRunningActionComplete = std::move(onRunCompleteCallback);
    SetStateTo(ToInt(BatsmanActionType::Run));
}

void Runner::OnBatsmanBehaviour(BatsmanBehaviourEvent& e) {
    // Events are matched by object name, which SetPlayerType derives from the player type.
    // Renaming the object would cut it off from its own run events.
    if (e.fielderName != gameObject()->name) return;
    switch (e.actionType) {
        case BatsmanActionType::Run:
            runState = RunState::Running;
            // Skips turning when already at the destination, as there is no direction to face.
            if (engine::Vec3::Magnitude(runDestination - transform()->position()) > 0.0f)
                transform()->LookAt(runDestination);
            break;
        case BatsmanActionType::RunToIdle:
            runState = RunState::Reached;
            SetStateTo(ToInt(BatsmanActionType::RunToIdle));
            break;
        case BatsmanActionType::BatIdelStance:
            // The idle stance ends a run only after Reached. At other times it must not swap ends
            // or report a run.
            if (runState != RunState::Reached) break;
            runState = RunState::None;
            standingSide = standingSide == WicketSide::KeeperEnd ? WicketSide::BowlerEnd
                                                                 : WicketSide::KeeperEnd;
            // The callback runs from a copy, with runState already None, so it may call
            // RunToTarget and replace the stored function while it is executing.
            if (auto cb = OnRunningActionComplete) cb(true);
            break;
        default:
            break;
    }
}

// Inside the last unit the actor asks for the slowing clip but keeps moving, also in Reached, so
// that he still arrives at the exact destination. The request repeats each frame until the
// RunToIdle event changes runState.
void Runner::LateUpdate() {
    if (runState == RunState::Running) {
        RunStep();
        if (engine::Vec3::Distance(transform()->position(), runDestination) < 1.0f)
            SetStateTo(ToInt(BatsmanActionType::RunToIdle));
    } else if (runState == RunState::Reached) {
        RunStep();
    }
}

// ---- Batsman --------------------------------------------------------------------------------

void Batsman::Initialize() {
    Runner::Initialize();
    subscriptions_.Add(this, &Batsman::OnBatsmanAction);
    subscriptions_.Add(this, &Batsman::OnTutorialState);
    subscriptions_.Add(this, &Batsman::OnBallComplete);
    subscriptions_.Add(this, &Batsman::OnBallRelease);
    subscriptions_.Add(this, &Batsman::OnTargetPosition);
    subscriptions_.Add(this, &Batsman::OnFrontFoot);
    // Comes after Runner::Initialize so that colliders on the helmet and pads created there are
    // tagged as well.
    for (auto* c : gameObject()->GetComponentsInChildren<engine::BoxCollider>(true))
        c->gameObject()->tag = "Player";
}

// Runner holds its own private subscriptions_, separate from the member of the same name here, so
// both have to be cleared.
void Batsman::OnDestroy() {
    Runner::OnDestroy();
    subscriptions_.Clear();  // the network packets' listener too
    packetListening_ = false;
    RemoveDragListener();
}

// The striker starts at the opposite end and side from the ones the base call has just set.
void Batsman::SetPlayerType(int type) {
    Runner::SetPlayerType(type);
    standingSide = WicketSide::KeeperEnd;
    SetSide(PlayerSide::Left);
}

// The base skips a player it already shows, but style, mirroring and bat hand are set again on
// each call with data. A left-hander is mirrored and holds the bat on the right wrist.
void Batsman::ApplyProperties(const std::shared_ptr<PlayerData>& playerData) {
    Cricketer::ApplyProperties(playerData);
    if (!playerData) return;
    style = playerData->Batting;
    const bool left = style == BattingStyle::LeftHand;
    if (_playerAnimationSys) _playerAnimationSys->SetMirrorType(left);
    SwitchBat(left ? PlayerSide::Left : PlayerSide::Right);
}

// SetAsAIPlayer(true) has to come first, otherwise nothing is subscribed; calling this again
// afterwards then works. The flag keeps a repeated call from subscribing twice.
void Batsman::EnableMultiplayerMode() {
    multiplayerMode_ = true;
    if (!IsAIPlayer() || packetListening_) return;
    subscriptions_.Add(this, &Batsman::OnNetworkPacket);
    packetListening_ = true;
}

void Batsman::OnNetworkPacket(GameEvents::NetworkEvents::ReceiveNetworkPacketEvent& e) {
    using namespace GameEvents::NetworkEvents;
    // Control is checked again here because the AI flag can change after subscribing.
    if (!IsAIPlayer() || !e.packet || e.packet->packetType != PacketType::BatsmanMoveInfo) return;
    // The packet type is only a label, so the cast confirms the actual class before pos_x is read.
    const auto* move = dynamic_cast<const BatsmanMovementPacket*>(e.packet.get());
    if (!move) {
        engine::Debug::LogWarning("Batsman : movement packet of the wrong shape dropped");
        return;
    }
    // Has to come before the range check: NaN compares false with the limit and would pass
    // unclamped, and the glide in UpdateActor would then never reach its target.
    if (!std::isfinite(move->pos_x)) {
        engine::Debug::LogWarning("Batsman : movement packet without a position dropped");
        return;
    }
    float x = move->pos_x;
    if (std::fabs(x) > kMaxRemoteX) {
        // A position of 2.0 becomes 1.32 and -5.0 becomes -1.32.
        x = std::clamp(x, -kMaxRemoteX, kMaxRemoteX);
        engine::Debug::LogWarning("Batsman : movement packet position " +
                                  std::to_string(move->pos_x) + " clamped to " + std::to_string(x));
    }
    batsmanTargetPointX = x;
    moveToTarget = true;
}

// Drags have their own subscription set so they can be switched off without losing the match
// events. The flag keeps it to one subscription.
void Batsman::AddDragListener() {
    if (listening_) return;
    dragSubscriptions_.Add(this, &Batsman::OnDrag);
    listening_ = true;
}

void Batsman::RemoveDragListener() {
    dragSubscriptions_.Clear();
    listening_ = false;
}

// Call this once the striker stands at his crease: OnDrag puts him back on this depth whenever he
// steps.
void Batsman::SetDefaultBatsmanZ() {
    defaultPositionZ = transform()->position().z;
    if (_playerAnimationSys)
        _playerAnimationSys->SetBatsmanMovement(ToInt(BatsmanIdleMovementType::Tapping));
}

void Batsman::Move(float direction) {
    transform()->SetPosition(transform()->position() +
                             transform()->right() * (direction * engine::Time::deltaTime * 2.0f));
}

void Batsman::OnDrag(DragEvent& e) {
    auto* gm = GameManager::Instance();
    if (!gm || gm->gameState() != GameManager::GameState::InGame || IsAIPlayer()) return;
    auto movement = [&](BatsmanIdleMovementType m) {
        if (_playerAnimationSys) _playerAnimationSys->SetBatsmanMovement(ToInt(m));
    };
    // Handled before the length test, so a short final drag still returns him to tapping.
    if (e.dragEnd) {
        movement(BatsmanIdleMovementType::Tapping);
        return;
    }
    if (engine::Vec3::Magnitude(e.dragDirection) < 50.0f) return;
    // Tapping is set first, so a drag that cannot step because he is at the limit does not leave
    // an earlier step playing.
    movement(BatsmanIdleMovementType::Tapping);
    if (battingTutorialState == BattingTutorialState::SHOW_BATSMAN_POSITION_HINT)
        EventAsync(
            BattingTutorialStateEvent(BattingTutorialState::BATSMNA_POSITION_CONTINUE_BTN_CLICKED));
    const bool left = style == BattingStyle::LeftHand;
    engine::Vector3 p = transform()->position();
    bool stepped = false;
    // Steps are allowed only while he is inside the limit on that side: at x = -0.25 a left drag
    // does nothing, while a right drag still works. Which step clip is used depends on the batting
    // hand, since a left-hander's model is mirrored.
    if (e.swipeDirection == SwipeDirection::Left && p.x > -0.2f) {
        movement(left ? BatsmanIdleMovementType::StepLeft : BatsmanIdleMovementType::StepRight);
        stepped = true;
    } else if (e.swipeDirection == SwipeDirection::Right && p.x < 0.2f) {
        movement(left ? BatsmanIdleMovementType::StepRight : BatsmanIdleMovementType::StepLeft);
        stepped = true;
    }
    // Sideways travel is not applied here; this only restores the depth stored by
    // SetDefaultBatsmanZ.
    if (stepped) transform()->SetPosition({p.x, p.y, defaultPositionZ});
}

void Batsman::OnTargetPosition(BatsmanTargetPositionEvent& e) {
    // With slerp set, UpdateActor glides him to the target over several frames; otherwise he is
    // placed there at once, on y = 0.
    if (e.slerp) {
        batsmanTargetPointX = e.targetPointX;
        moveToTarget = true;
        return;
    }
    const engine::Vector3 p = transform()->position();
    transform()->SetPosition({e.targetPointX, 0, p.z});
}

// Call once per delivery, when its contact is predicted. With the contact at 1.2 s and 0.1 s
// already gone, totalTimeToReachPlayer is 1.1 s, and the stroke timing below works from that
// figure.
void Batsman::SetBattingParameters(const CricketBall::PredictionPoint& point,
                                   float timeElapsedSinceBowling) {
    battingParamSet = true;
    contactPt = point.position;
    timeToReachPlayer = point.time;
    totalTimeToReachPlayer = point.time - timeElapsedSinceBowling;
    battingTutorialRemainingTime = totalTimeToReachPlayer;
    battingParamSetEvent.timeToReachPlayer = point.time;
    battingParamSetEvent.contactPoint = contactPt;
    EventAsync(battingParamSetEvent);
    // Anticipation is scheduled to lead into the batting clip: with 1.1 s left, a hit frame of 0.4
    // s and 0.3 s of anticipation it starts after 0.4 s. Front-foot mode schedules none.
    if (!isFrontFootMode) {
        const auto* g = Tuning();
        Invoke("SetAniticipation",
               totalTimeToReachPlayer - g->batsmanHitFrame - g->batsmanAniticipationTime,
               [this] { SetAniticipation(); });
    }
}

// Clearing both flags makes the next ball's stroke wait for its own contact instead of using this
// one's.
void Batsman::OnBallComplete(MatchDataAfterBallCompleteEvent&) {
    battingParamSet = false;
    batHitPending = false;
}

// A stroke still waiting belongs to an earlier ball (a replay cut short).
void Batsman::OnBallRelease(Ball::BallReleaseEvent&) { batHitPending = false; }

void Batsman::OnBatsmanAction(BatsmanActionEvent& e) {
    // One stroke per ball: once a swipe is stored, others are refused until the idle stance clears
    // it in OnStateChanged.
    if (currentSwipe != SwipeDirection::None) return;
    SetStateTo(ToInt(BatsmanActionType::Anticipation));
    currentShotTiming = e.timing;
    currentSwipe = e.swipeDirection;
    currentShotType = e.shotType;
    currentRandom = e.randomFactor;
    if (_playerAnimationSys)
        _playerAnimationSys->SetVariation(static_cast<float>(e.randomFactor % 4));
    BattingAnimation animation = e.battingAnimation;
    // On the front foot, a swipe other than the three downward ones plays the defence clip. The
    // stored swipe is unchanged, so the hit report still carries it.
    if (isFrontFootMode && e.swipeDirection != SwipeDirection::Down &&
        e.swipeDirection != SwipeDirection::DownRight &&
        e.swipeDirection != SwipeDirection::DownLeft)
        animation = BattingAnimation::Up_Defence;
    if (_playerAnimationSys) _playerAnimationSys->SetBattingAnimation(ToInt(animation));
    // With 1.1 s in total and the stroke chosen at 0.5 s, 0.6 s remain.
    const float untilBall = totalTimeToReachPlayer - e.timeElapsedSinceBallRelease;
    if (e.canReach) {
        EventAsync(batCanHitBallEvent);
        // A ball on its way waits to come to the contact on its own clock; otherwise (a replay
        // raising its stroke before its ball is let go, no ball at all) the frame clock times it.
        bool bowling = false;
        EventAsync(BallStateEvent([&bowling](BallStateEvent& answer) {
            bowling = answer.ballState == BallState::Bowling;
        }));
        if (bowling)
            batHitPending = true;
        else
            Invoke("CallBatHit", untilBall, [this] { CallBatHit(); });
        // The clip starts early by the hit frame so that the bat meets the ball: 0.6 s left and a
        // hit frame of 0.4 s start it after 0.2 s. The front foot uses a fixed 0.4 s.
        Invoke("SetStateToBatting", isFrontFootMode ? 0.4f : untilBall - Tuning()->batsmanHitFrame,
               [this] { SetStateToBatting(); });
    } else if (e.swipeDirection != SwipeDirection::None) {
        // Out of reach he still swings, but no hit is scheduled. With no swipe either, he stays in
        // anticipation.
        Invoke("SetStateToBatting", untilBall, [this] { SetStateToBatting(); });
    }
}

// Timed on the ball's fixed steps rather than on frames from the moment the stroke was chosen,
// and against this delivery's contact, which a stroke from a packet can come before: the frame
// a stroke is chosen on differs between the two devices of an online match. A ball that stops
// being bowled first (it struck the stumps or the pads) takes the stroke at once.
void Batsman::UpdateBatHit() {
    if (!batHitPending) return;
    // Stays true if nothing answers the ball state, so a pending stroke cannot wait forever.
    bool due = true;
    EventAsync(BallStateEvent([this, &due](BallStateEvent& answer) {
        // A contact at 1.1 s counts as reached when the summed steps give 1.09999 s; without the
        // tolerance the hit would come one step late.
        due = answer.ballState != BallState::Bowling ||
              (battingParamSet && answer.timeElapsed + kBatHitTolerance >= totalTimeToReachPlayer);
    }));
    if (!due) return;
    // Cleared before the hit is raised, so a listener's reaction cannot set off the same stroke
    // twice.
    batHitPending = false;
    CallBatHit();
}

void Batsman::CallBatHit() {
    // Which swipes can reach this kind of delivery; without the table every swipe can.
    if (!swipeMiss) {
        // Loaded on the first hit and kept. If it fails, the next hit tries again.
        EventAsync(Data::AssetInfo::LoadScriptableObjectEvent(
            SwipeDirectionMiss::kBundle, SwipeDirectionMiss::kPath,
            [this](std::shared_ptr<engine::DataAsset> a) {
                swipeMiss = std::dynamic_pointer_cast<SwipeDirectionMiss>(a);
            }));
        if (!swipeMiss) engine::Debug::LogWarning("Batsman - swipe miss table not found");
    }
    // The event is handed to Reaches as well, so it needs the swipe before the call; it is set
    // again afterwards so that the report carries it in any case.
    batHitEvent.direction = currentSwipe;
    if (swipeMiss &&
        !swipeMiss->Reaches(contactPt, transform()->position().x, style, currentSwipe, batHitEvent))
        return;  // the ball passes the bat
    // One event object serves all hits, so a field left unset here would carry the previous
    // stroke's value.
    batHitEvent.batsmanPosition = transform()->position();
    batHitEvent.direction = currentSwipe;
    batHitEvent.timing = currentShotTiming;
    batHitEvent.shotType = currentShotType;
    batHitEvent.randomFactor = currentRandom;
    batHitEvent.batStroke = batStroke;
    batHitEvent.batTiming = batTiming;
    EventAsync(batHitEvent);
}

void Batsman::OnStateChanged() {
    // The return to the idle stance is what lets OnBatsmanAction accept the next stroke.
    if (currentPlayerAction == ToInt(BatsmanActionType::BatIdelStance)) {
        currentSwipe = SwipeDirection::None;
        currentShotTiming = ShotTiming::NONE;
    }
}

// The flag is read when the contact is set and again when the stroke is chosen, so it should be
// settled before the delivery.
void Batsman::OnFrontFoot(FrontFootModeEvent& e) {
    isFrontFootMode = e.isEnabled;
    if (_playerAnimationSys)
        _playerAnimationSys->SetAnticipationType(ToInt(
            e.isEnabled ? BatsmanAnticipationType::FrontFoot : BatsmanAnticipationType::Idle));
}

void Batsman::OnTutorialState(BattingTutorialStateEvent& e) { battingTutorialState = e.state; }

void Batsman::UpdateActor() {
    Cricketer::UpdateActor();
    UpdateBatHit();
    // Counts down only once this ball's contact is known, then freezes the game 0.2 s before it.
    // The event raised there comes back through OnTutorialState and changes the state, which ends
    // this branch.
    if (battingTutorialState == BattingTutorialState::WAITING_FOR_TIMING_HINT && battingParamSet) {
        battingTutorialRemainingTime -= engine::Time::deltaTime;
        if (battingTutorialRemainingTime <= 0.2f) {
            TimeScaleStack::Push(TimeScaleOwner::Tutorial, 0.0f);
            EventAsync(BattingTutorialStateEvent(BattingTutorialState::SHOW_TIMING_HINT));
        }
    }
    if (moveToTarget) {
        const engine::Vector3 p = transform()->position();
        const engine::Vector3 target{batsmanTargetPointX, 0, p.z};
        // At the default speed of 1.0, half a unit along the ground takes about half a second.
        transform()->SetPosition(
            engine::Vec3::MoveTowards(p, target, batsmanMoveSpeed * engine::Time::deltaTime));
        // The exact comparison relies on MoveTowards landing on the target itself when it is
        // within one step.
        if (transform()->position().x == batsmanTargetPointX) moveToTarget = false;
    }
}

}  // namespace cricket
