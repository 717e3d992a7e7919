/*
 * Carries a delivery from touch to outcome as small value objects. Gestures lead to marker
 * placement or a shot choice, ball contacts and predictions start the fielding, and a grab or a
 * finished fielding step closes it; further groups serve cameras, field presets, tutorials and
 * effects. The types do not enforce that sequence, so it rests with the raisers. Since event
 * objects are reused, a field that is not overwritten keeps its value from the previous raise, and
 * a listener should store values, never the event's address. A few events carry a callback through
 * which the receiver answers.
 */
#pragma once
// What happens on the field: touch gestures, the pitch marker, ball contacts and predictions,
// batting and fielding steps, staging of the players and umpire, field presets, tutorials and
// effects. Most raisers keep one event object and raise it again after updating its fields.
//
// Scene nodes and objects are carried as plain pointers (valid while the scene lives); records
// by shared pointer. The ball's prediction points are declared here and defined with the ball;
// events point into the ball's path buffer.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Math.h"
#include "game/base/EventManager.h"
#include "game/base/GameConsts.h"

namespace engine {
class GameObject;
class Transform;
class RectTransform;
}  // namespace engine

namespace cricket {

class CricketBall;
class BallPredictionPoint;
class GroundData;
class FieldPreset;

namespace GameEvents {

using GameEvent = EventManager::GameEvent;

// ---- Touch input ----------------------------------------------------------------------------

class SwipeEvent : public GameEvent {
public:
    SwipeDirection swipeDirection = SwipeDirection::None;
    // One divisor serves both axes, so the angle is preserved: on a 1000 by 500 pixel screen,
    // moving 200 pixels across and 100 along the height gives magnitudes 0.2 and 0.1, and a
    // full-height swipe reaches only 0.5.
    engine::Vector2 swipeVector{0, 0};  // touch-down to touch-up, over the screen width
    SwipeLength swipeLength = SwipeLength::Short;
    bool isFakeSwipe = false;
    SwipeEvent() = default;
    SwipeEvent(SwipeDirection swipeDirection_, const engine::Vector2& swipeVector_,
               SwipeLength swipeLength_, bool isFakeSwipe_)
        : swipeDirection(swipeDirection_),
          swipeVector(swipeVector_),
          swipeLength(swipeLength_),
          isFakeSwipe(isFakeSwipe_) {}
};

class DragEvent : public GameEvent {
public:
    engine::Vector3 currentPosition{0, 0, 0};
    SwipeDirection swipeDirection = SwipeDirection::None;
    engine::Vector3 dragDirection{0, 0, 0};
    // Marks the closing event of a drag. With a reused object it must go back to false when the
    // next drag begins, or that drag looks finished at once.
    bool dragEnd = false;
};

class DragUIEvent : public GameEvent {
public:
    engine::Vector3 position{0, 0, 0};
    engine::Vector3 direction{0, 0, 0};
    bool isDrag = false;
};

class TAPEvent : public GameEvent {
public:
    // Not divided by the screen width as SwipeEvent's vector is, so the two cannot be compared
    // without scaling.
    engine::Vector3 tapScreenPos{0, 0, 0};  // pixels
    TAPEvent() = default;
    explicit TAPEvent(const engine::Vector3& tapScreenPos_) : tapScreenPos(tapScreenPos_) {}
};

class HoldTapEvent : public GameEvent {
public:
    engine::Vector3 mousePosition{0, 0, 0};
};

class SwipeWindowForBowler : public GameEvent {
public:
    // One event serves both states of the window, so a listener must read this instead of taking
    // the event's arrival as an opening.
    bool value = false;
};

// ---- Bowling and the pitch marker -----------------------------------------------------------

class PitchMarkerPositionEvent : public GameEvent {
public:
    engine::Vector3 position{0, 0, 0};
};

class MarkerPlacementEvent : public GameEvent {
public:
    engine::Vector3 markerPosition{0, 0, 0};
    // Separates the first placement of a drag from the ones that follow; clear it after the first
    // raise when the object is reused.
    bool dragStart = false;
};

class BowlerRunCompletedEvent : public GameEvent {};

// ---- Ball contacts and prediction -----------------------------------------------------------

class BallCollisionEvent : public GameEvent {
public:
    // Null until the raiser sets it, so test it before asking what was hit.
    engine::GameObject* colliderObject = nullptr;
    engine::Vector3 appliedVelocity{0, 0, 0};
    // A copy taken for this contact: it stays correct after the ball has moved on, which reading
    // the ball's transform later would not.
    engine::Vector3 ballPosition{0, 0, 0};
    BallState ballState = BallState::None;
    float previousStateTimeStamp = 0.0f;
};

// The ball's future path; `pathInfo` is the ball's own buffer, valid up to `maxIndex`.
class BallPredictionDoneEvent : public GameEvent {
public:
    using PredictionPoint = BallPredictionPoint;
    BallState ballState = BallState::None;
    BallLengthType lengthType = BallLengthType::ShortLength;
    // Refers to the whole buffer without copying it. A later prediction can overwrite the points,
    // so a listener copies the ones it needs while handling the event.
    const std::vector<PredictionPoint>* pathInfo = nullptr;
    // Bound loops with this, not with the vector's size: if the buffer holds 500 points and this
    // is 120, the points beyond 120 do not belong to the current path.
    int maxIndex = 0;
    float timeSinceBallReleased = 0.0f;
    BallPredictionDoneEvent() = default;
    BallPredictionDoneEvent(BallState ballState_, BallLengthType lengthType_,
                            const std::vector<PredictionPoint>* pathInfo_, int maxIndex_,
                            float timeSinceBallReleased_)
        : ballState(ballState_),
          lengthType(lengthType_),
          pathInfo(pathInfo_),
          maxIndex(maxIndex_),
          timeSinceBallReleased(timeSinceBallReleased_) {}
};

// Request for the ball's state: the ball fills the two fields and calls back with this event.
class BallStateEvent : public GameEvent {
public:
    BallState ballState = BallState::None;
    float timeElapsed = 0.0f;
    // Receives the event itself by reference, so the asker reads ballState and timeElapsed from
    // the argument and needs no captured pointer to the event.
    std::function<void(BallStateEvent&)> callback;
    BallStateEvent() = default;
    explicit BallStateEvent(std::function<void(BallStateEvent&)> callback_)
        : callback(std::move(callback_)) {}
    // For passing on values already known: the callback stays empty, so an event built this way
    // cannot be used as a request.
    BallStateEvent(BallState ballState_, float timeElapsed_)
        : ballState(ballState_), timeElapsed(timeElapsed_) {}
};

class GroundDataEvent : public GameEvent {
public:
    engine::Vector3 groundCenter{0, 0, 0};
    // Shared, not copied, whereas the centre beside it is a plain value fixed at the raise.
    std::shared_ptr<GroundData> data;
    GroundDataEvent() = default;
    GroundDataEvent(const engine::Vector3& groundCenter_, std::shared_ptr<GroundData> data_)
        : groundCenter(groundCenter_), data(std::move(data_)) {}
};

class StumpIntializedEvent : public GameEvent {
public:
    // The three boxes have one type and the constructor takes them in this field order; swapping
    // two of them compiles without complaint.
    engine::Bounds stumpsBounds;
    engine::Bounds bufferBounds;
    engine::Bounds narrowBounds;
    StumpIntializedEvent() = default;
    StumpIntializedEvent(const engine::Bounds& stumpsBounds_, const engine::Bounds& bufferBounds_,
                         const engine::Bounds& narrowBounds_)
        : stumpsBounds(stumpsBounds_), bufferBounds(bufferBounds_), narrowBounds(narrowBounds_) {}
};

// ---- Batting --------------------------------------------------------------------------------

class BatCanHitBallEvent : public GameEvent {};

class BattingParamSetEvent : public GameEvent {
public:
    bool paramSet = false;
    float timeToReachPlayer = 0.0f;
    // Starts at (1, 1, 1), not at the origin, so comparing with zero does not reveal an unset
    // point; go by paramSet.
    engine::Vector3 contactPoint{1, 1, 1};
    BattingParamSetEvent() = default;
    // Sets the flag alone. When passing true, assign timeToReachPlayer and contactPoint as well
    // before raising.
    explicit BattingParamSetEvent(bool paramSet_) : paramSet(paramSet_) {}
};

// The shot the batting system chose for a swipe.
class BatsmanActionEvent : public GameEvent {
public:
    SwipeDirection swipeDirection = SwipeDirection::None;
    ShotType shotType = ShotType::GROUNDED;
    // NONE after default construction or Reset, but GOOD from the two-argument constructor, which
    // would otherwise describe a shot without timing.
    ShotTiming timing = ShotTiming::NONE;
    float timeElapsedSinceBallRelease = 0.0f;
    int randomFactor = 0;
    bool canReach = false;
    BattingAnimation battingAnimation = BattingAnimation::Up_Defence;

    BatsmanActionEvent() = default;
    // Leaves canReach false and the animation at Up_Defence; a raiser that wants the shot to reach
    // the ball must still set them.
    BatsmanActionEvent(SwipeDirection swipeDirection_, ShotType shotType_)
        : swipeDirection(swipeDirection_), shotType(shotType_), timing(ShotTiming::GOOD) {}

    // Every field back to zero, the animation to leaving the ball.
    void Reset() {
        *this = BatsmanActionEvent();
        // Has to come after the assignment, which puts the default Up_Defence here; in the
        // opposite order the leave would be lost.
        battingAnimation = BattingAnimation::Up_Leave;
    }
};

class BatHitEvent : public GameEvent {
public:
    ShotTiming timing = ShotTiming::NONE;
    SwipeDirection direction = SwipeDirection::None;
    engine::Vector3 batsmanPosition{0, 0, 0};
    ShotType shotType = ShotType::GROUNDED;
    int randomFactor = 0;
    int batStroke = 0;
    // A plain int kept apart from the enum field timing; nothing in this class converts one to the
    // other, so the raiser sets both.
    int batTiming = 0;
    BallDeliveryType deliveryType{};
    BallHeight ballHeight{};
    void Print() const {}
};

// Unlike FielderBehaviourEvent it has no operation field, so a listener cannot tell entering an
// action from leaving it.
class BatsmanBehaviourEvent : public GameEvent {
public:
    std::string fielderName;
    BatsmanActionType actionType{};
};

class BatsmanTargetPositionEvent : public GameEvent {
public:
    // Only the x coordinate is sent; the receiver keeps its own y and z.
    float targetPointX = 0.0f;
    bool slerp = false;
};

class BatsmanTransformEvent : public GameEvent {
public:
    // A live node: its position is whatever it is when read, so copy the position if the value at
    // the time of the raise matters.
    engine::Transform* batsmanTransform = nullptr;
    BatsmanTransformEvent() = default;
    explicit BatsmanTransformEvent(engine::Transform* batsmanTransform_)
        : batsmanTransform(batsmanTransform_) {}
};

// ---- Fielding -------------------------------------------------------------------------------

// `predictedPoint` is the slot of the ball's path buffer where the chosen fielder meets it.
class FieldingStartedEvent : public GameEvent {
public:
    // An address inside a buffer that the next prediction may rewrite, so read the point while
    // handling the event. It is null until a meeting point has been chosen.
    const BallPredictionPoint* predictedPoint = nullptr;
    ShotPredictionType predictedShotType = ShotPredictionType::InnerCircle;
    SwipeDirection predictedShotDirection = SwipeDirection::None;
    BallState ballState = BallState::None;
};

// The chosen fielder is about to take an undecided catch; the catch game answers.
class FielderAboutToCatch : public GameEvent {
public:
    // Returns the verdict to the raiser. A receiver that decides later must keep a copy of this
    // function, because the event object may be reused meanwhile.
    std::function<void(bool)> OnResult;
    // Not covered by the constructor, which leaves it false; assign it before raising when the
    // ball is still in the air.
    bool isFlight = false;
    FielderAboutToCatch() = default;
    explicit FielderAboutToCatch(std::function<void(bool)> onResult)
        : OnResult(std::move(onResult)) {}
};

class FielderBehaviourEvent : public GameEvent {
public:
    std::string fielderName;
    FielderActionType actionType{};
    // Starts as Enter, so an event that reports the end of an action must change it explicitly.
    StateOperation operation = StateOperation::Enter;
};

class FieldingThrowEvent : public GameEvent {
public:
    float duration = 0.0f;
    engine::Vector3 targetPosition{0, 0, 0};
};

class PlayerGrabBallEvent : public GameEvent {
public:
    CricketerType playerType = CricketerType::Umpire;
    int playerId = 0;
    // The wrist's own node, so a ball placed from it each frame follows the hand; a copied
    // position would stay behind.
    engine::Transform* playerWristTransform = nullptr;
    bool allowCatch = false;
    bool isCaughtInFlight = false;
    bool isKeeperGrab = false;
    PlayerGrabBallEvent() = default;
    // Parameters come in the opposite order to the fields. The id and the three flags keep their
    // defaults, so set those that apply before raising.
    PlayerGrabBallEvent(engine::Transform* playerWristTransform_, CricketerType playerType_)
        : playerType(playerType_), playerWristTransform(playerWristTransform_) {}
};

class FieldingDoneEvent : public GameEvent {
public:
    // Read isFake first: false here together with player 0 is also what an untouched event holds,
    // and need not describe real fielding.
    bool isCaught = false;
    int playerId = 0;
    bool isFake = false;  // the chosen fielder had no predicted point
};

// ---- Staging, umpire and cameras ------------------------------------------------------------

class UmpireQuitEvent : public GameEvent {};

class PlayerAnimationEvent : public GameEvent {
public:
    CricketerType playerType = CricketerType::Umpire;
    // Plain ints for state and substate keep the event usable for different cricketers, but
    // swapped arguments compile unnoticed.
    int playerState = 0;
    int subState = 0;
    float variation = 0.0f;
    PlayerAnimationEvent() = default;
    PlayerAnimationEvent(CricketerType playerType_, int playerState_, int subState_,
                         float variation_)
        : playerType(playerType_),
          playerState(playerState_),
          subState(subState_),
          variation(variation_) {}
};

class GameCameraEvent : public GameEvent {
public:
    CameraStates cameraState = CameraStates::None;
    // Like the state numbers of PlayerAnimationEvent, this and substate are untyped and rely on
    // argument order.
    int gameState = 0;
    int substate = 0;
    float variation = 0.0f;
    GameCameraEvent() = default;
    GameCameraEvent(CameraStates cameraState_, int gameState_, int substate_, float variation_)
        : cameraState(cameraState_),
          gameState(gameState_),
          substate(substate_),
          variation(variation_) {}
};

class FreeCameraFollowObjectEvent : public GameEvent {
public:
    engine::Transform* followObject = nullptr;
    engine::Vector3 direction{0, 0, 0};
    float maxRadius = 0.0f;
    FreeCameraFollowObjectEvent() = default;
    // Sets only the target. Direction and radius stay zero, so assign them too where the camera
    // should use them.
    explicit FreeCameraFollowObjectEvent(engine::Transform* followObject_)
        : followObject(followObject_) {}
};

// ---- Field presets and the field editor -----------------------------------------------------

class ApplyFielderPositionsEvent : public GameEvent {
public:
    // Shared with the raiser: an edit to the preset after the raise is visible to a receiver that
    // kept the pointer.
    std::shared_ptr<FieldPreset> preset;
    float boundaryRadius = 0.0f;
    ApplyFielderPositionsEvent() = default;
    ApplyFielderPositionsEvent(std::shared_ptr<FieldPreset> preset_, float boundaryRadius_)
        : preset(std::move(preset_)), boundaryRadius(boundaryRadius_) {}
};

class FieldPresetChangeEvent : public GameEvent {
public:
    // The default 0 looks the same as a deliberate choice of 0, so always pass the index when
    // raising.
    int selectedFieldPreset = 0;
    FieldPresetChangeEvent() = default;
    explicit FieldPresetChangeEvent(int selectedFieldPreset_)
        : selectedFieldPreset(selectedFieldPreset_) {}
};

class FieldPresetStateEvent : public GameEvent {
public:
    FieldPresetEventType eventType = FieldPresetEventType::None;
};

class GetCurrentPresetIndexEvent : public GameEvent {
public:
    // There is no constructor for it; assign it on a default-constructed event before raising.
    std::function<void(int)> callback;
};

// Carries no callback, so the positions have to come back by another route than this object.
class RequestFielderPositions : public GameEvent {};

class UpdateCurrentPresetString : public GameEvent {
public:
    // The fallback applies to default construction only: passing an empty string shows an empty
    // name, not this text.
    std::string presetName = "Preset";
    UpdateCurrentPresetString() = default;
    explicit UpdateCurrentPresetString(std::string presetName_)
        : presetName(std::move(presetName_)) {}
};

class FieldStateUIEvent : public GameEvent {
public:
    FieldStateEventType eventType = FieldStateEventType::OnInitialze;
    engine::RectTransform* minimapRectTrans = nullptr;
    FieldStateUIEvent() = default;
    FieldStateUIEvent(FieldStateEventType eventType_, engine::RectTransform* minimapRectTrans_)
        : eventType(eventType_), minimapRectTrans(minimapRectTrans_) {}
};

class FieldingEditorUIEvent : public GameEvent {
public:
    bool savePresetClicked = false;
    int currentSelectedPresetIndex = -1;
    // Tells whether isPowerplay is news. With this false, a false isPowerplay does not mean that
    // the powerplay was switched off, only that the field was not touched.
    bool powerplayValueChanged = false;
    bool isPowerplay = false;
};

// Each flag stands for one click. Clear the previous flag before reusing the object, or the next
// raise reports two clicks at once.
class FieldingPresetUIEvent : public GameEvent {
public:
    bool miniMapClicked_GS = false;
    bool presetBeingUsed_Btn_GS = false;
    bool doneClicked_FS = false;
    bool manualClicked_FS = false;
    bool presetClicked_FS = false;
    bool prevClicked_FS = false;
    bool nextClicked_FS = false;
};

class MiniMapEvent : public GameEvent {
public:
    MinimapEventType eventType = MinimapEventType::None;
    // Null by default; a listener that lays out the map must test it, since the event type alone
    // can be set without it.
    engine::RectTransform* miniMapTransfrom = nullptr;
};

// ---- Tutorials and effects ------------------------------------------------------------------

class BattingTutorialStateEvent : public GameEvent {
public:
    // Value-initialised to zero, so a default-constructed event already names whichever step has
    // that value.
    BattingTutorialState state{};
    BattingTutorialStateEvent() = default;
    explicit BattingTutorialStateEvent(BattingTutorialState state_) : state(state_) {}
};

class BowlingTutorialStateEvent : public GameEvent {
public:
    BowlingTutorialState state{};
    BowlingTutorialStateEvent() = default;
    explicit BowlingTutorialStateEvent(BowlingTutorialState state_) : state(state_) {}
};

class GratificationEvent : public GameEvent {
public:
    std::string text;
    int type = 0;
};

class ParticleEvent : public GameEvent {
public:
    // The default is a real effect, so a default-constructed event asks for a tap effect at the
    // world origin, not for nothing.
    ParticleType type = ParticleType::TAP;
    engine::Vector3 position{0, 0, 0};
    ParticleEvent() = default;
    ParticleEvent(ParticleType type_, const engine::Vector3& position_)
        : type(type_), position(position_) {}
};

class AudioEvent : public GameEvent {
public:
    // -1 marks that no clip was chosen. The full constructor has no default arguments, so a caller
    // must also decide on channel and looping.
    int audioIndex = -1;
    AudioChannelType channelType = AudioChannelType::None;
    bool shouldLoop = false;
    AudioEvent() = default;
    AudioEvent(int audioIndex_, AudioChannelType channelType_, bool shouldLoop_)
        : audioIndex(audioIndex_), channelType(channelType_), shouldLoop(shouldLoop_) {}
};

}  // namespace GameEvents
}  // namespace cricket
