/*
 * Builds the enumerations as pairs: a list macro holds X(name, value) entries, and the
 * CRICKET_NAMED_ENUM line after it takes the type name and that list. Each name and number is thus
 * written once, and the list can be expanded with whatever X is passed in. Numbers are explicit
 * and not always dense: BatsmanActionType goes from Special 17 to BatsmanMilestone 20, and
 * BallLength starts at -2, so test a value before using it as an array index. GridPos is row * 3 +
 * column: FULL_STRAIGHT is 2 * 3 + 1 = 7, and COUNT, 9, is the number of cells, not a cell.
 */
#pragma once
// On the field: actors, ball, bat and batsman, bowling, fielding, shots, gestures,
// cameras, effects and the tutorials.
#include "game/base/EnumTable.h"

namespace cricket {

// Defining the list creates no type yet; the entries are only text until X is supplied. The
// backslash must be the last character of every line but the final one, and a // comment inside
// the list would swallow the entries after it, because lines are joined before comments are
// removed. Zero is Position here, a real command, so a zeroed value does not mean "no command".
// That differs from lists such as AudioChannelType and BallState, where 0 is None, and from
// BallDirection, where NONE is -1 and 0 already means OFF.
#define CRICKET_ENUM_ActorCommandType(X) \
    X(Position, 0)                       \
    X(Orientation, 1)                    \
    X(LookAt, 2)                         \
    X(PlayerState, 3)                    \
    X(PlayerSubState, 4)                 \
    X(AnimationVariation, 5)             \
    X(PlayerData, 6)                     \
    X(JersyData, 7)                      \
    X(Run, 8)
// The list is passed by its bare name, without parentheses, so it is not expanded until it is
// given an X. The two arguments must name the same enumeration, since nothing on this line ties
// them together. List macros ignore the namespace, hence their long prefix, while None recurs
// among the types below, so enumerators must stay scoped by their type. Do not read numeric order
// as a ranking: in ShotTiming, LATE_BUT_GOOD is 4 and PERFECT is 3, so "at least GOOD" would also
// accept LATE and MISS. BallHeight runs downwards, from High 0 to Low 2.
CRICKET_NAMED_ENUM(ActorCommandType, CRICKET_ENUM_ActorCommandType)

#define CRICKET_ENUM_AudioChannelType(X) \
    X(None, 0)                           \
    X(SFX, 1)                            \
    X(BGM, 2)                            \
    X(Commentary, 3)                     \
    X(CrowdNoise, 4)
CRICKET_NAMED_ENUM(AudioChannelType, CRICKET_ENUM_AudioChannelType)

#define CRICKET_ENUM_AudioStates(X) \
    X(Button_Click, 0)              \
    X(Ball_Body, 1)                 \
    X(Ball_Hit_Pad, 2)              \
    X(Ball_Pitch, 3)                \
    X(Bat_whoosh, 4)                \
    X(Bat_Big_Hit, 5)               \
    X(Bowled, 6)                    \
    X(CrowdNoise, 7)                \
    X(CaughtOut, 8)                 \
    X(CrowdApalause, 9)             \
    X(CHeering_BigHits, 10)         \
    X(Bat_Defence_Shot, 11)         \
    X(Bat_Normal_Shot, 12)          \
    X(Bat_Edge, 13)                 \
    X(RunOut, 14)                   \
    X(missedBall, 15)               \
    X(Bowled_CrowdNoise, 16)        \
    X(Loft_CrowdSound, 17)          \
    X(Appeal, 18)                   \
    X(BowlingMachineSound, 19)      \
    X(Timer_Slow, 20)               \
    X(Timer_Fast, 21)               \
    X(Timer_Horn, 22)               \
    X(BowlerSound, 23)
CRICKET_NAMED_ENUM(AudioStates, CRICKET_ENUM_AudioStates)

#define CRICKET_ENUM_BallDeliveryType(X) \
    X(OffSide, 0)                        \
    X(Straight, 1)                       \
    X(OnSide, 2)
CRICKET_NAMED_ENUM(BallDeliveryType, CRICKET_ENUM_BallDeliveryType)

#define CRICKET_ENUM_BallDirection(X) \
    X(NONE, -1)                       \
    X(OFF, 0)                         \
    X(STRAIGHT, 1)                    \
    X(LEG, 2)                         \
    X(WIDE, 3)
CRICKET_NAMED_ENUM(BallDirection, CRICKET_ENUM_BallDirection)

#define CRICKET_ENUM_BallHeight(X) \
    X(High, 0)                     \
    X(Mid, 1)                      \
    X(Low, 2)
CRICKET_NAMED_ENUM(BallHeight, CRICKET_ENUM_BallHeight)

#define CRICKET_ENUM_BallLength(X) \
    X(NONE, -2)                    \
    X(HEIGHT_WIDE, -1)             \
    X(SHORT_LENGTH, 0)             \
    X(GOOD_LENGTH, 1)              \
    X(FULL_LENGTH, 2)
CRICKET_NAMED_ENUM(BallLength, CRICKET_ENUM_BallLength)

#define CRICKET_ENUM_BallLengthType(X) \
    X(ShortLength, 0)                  \
    X(GoodLength, 1)                   \
    X(FullLength, 2)
CRICKET_NAMED_ENUM(BallLengthType, CRICKET_ENUM_BallLengthType)

#define CRICKET_ENUM_BallState(X) \
    X(None, 0)                    \
    X(PlayerHand, 1)              \
    X(Bowling, 2)                 \
    X(Stopped, 3)                 \
    X(BatHit, 4)                  \
    X(Throw, 5)                   \
    X(DropCatch, 6)               \
    X(BoundaryCollision, 7)       \
    X(PlayerCollision, 8)         \
    X(StadiumCollision, 9)        \
    X(StumpCollision, 10)         \
    X(KeeperMiss, 11)
CRICKET_NAMED_ENUM(BallState, CRICKET_ENUM_BallState)

#define CRICKET_ENUM_BallType(X) \
    X(Valid, 0)                  \
    X(Wide, 1)                   \
    X(LegNoBall, 2)              \
    X(HighNoBall, 3)
CRICKET_NAMED_ENUM(BallType, CRICKET_ENUM_BallType)

#define CRICKET_ENUM_Bats(X) \
    X(DefaultBat, 0)         \
    X(Bat1, 1)               \
    X(Bat2, 2)
CRICKET_NAMED_ENUM(Bats, CRICKET_ENUM_Bats)

#define CRICKET_ENUM_BatsmanActionType(X) \
    X(Idle, 0)                            \
    X(BatIdelStance, 1)                   \
    X(BatTapping, 2)                      \
    X(Anticipation, 3)                    \
    X(Batting, 4)                         \
    X(Run, 5)                             \
    X(RunToIdle, 6)                       \
    X(RunnerIdle, 7)                      \
    X(BatsmanEnter, 8)                    \
    X(BatsmanExit, 9)                     \
    X(Celebration, 10)                    \
    X(Taunting, 11)                       \
    X(BouncerHit, 12)                     \
    X(WalkLeft, 13)                       \
    X(WalkRight, 14)                      \
    X(FrontFoot, 15)                      \
    X(BackFoot, 16)                       \
    X(Special, 17)                        \
    X(BatsmanMilestone, 20)
CRICKET_NAMED_ENUM(BatsmanActionType, CRICKET_ENUM_BatsmanActionType)

#define CRICKET_ENUM_BatsmanAnticipationType(X) \
    X(Idle, 0)                                  \
    X(FrontFoot, 1)
CRICKET_NAMED_ENUM(BatsmanAnticipationType, CRICKET_ENUM_BatsmanAnticipationType)

#define CRICKET_ENUM_BatsmanIdleMovementType(X) \
    X(Tapping, 0)                               \
    X(StepRight, 1)                             \
    X(StepLeft, 2)
CRICKET_NAMED_ENUM(BatsmanIdleMovementType, CRICKET_ENUM_BatsmanIdleMovementType)

#define CRICKET_ENUM_BattingAnimation(X) \
    X(Up_Defence, 0)                     \
    X(Up_Duck, 1)                        \
    X(Up_Leave, 2)                       \
    X(Down_StraightDrive, 3)             \
    X(Left_SquareCut, 4)                 \
    X(Right_Pull, 5)                     \
    X(DownLeft_OffDrive, 6)              \
    X(DownRight_OnDrive, 7)              \
    X(UpRight_LegGlance, 8)              \
    X(UpRight_Sweep, 9)                  \
    X(UpRight_Hook, 10)                  \
    X(UpLeft_UpperCut, 11)               \
    X(UpLeft_ReverseSweep, 12)           \
    X(UpLeft_LowerLateCut, 13)
CRICKET_NAMED_ENUM(BattingAnimation, CRICKET_ENUM_BattingAnimation)

#define CRICKET_ENUM_BattingStyle(X) \
    X(None, 0)                       \
    X(RightHand, 1)                  \
    X(LeftHand, 2)
CRICKET_NAMED_ENUM(BattingStyle, CRICKET_ENUM_BattingStyle)

#define CRICKET_ENUM_BattingTutorialState(X)    \
    X(NONE, 0)                                  \
    X(START, 1)                                 \
    X(WAITING_FOR_POSITION_HINT, 2)             \
    X(SHOW_BATSMAN_POSITION_HINT, 3)            \
    X(BATSMNA_POSITION_CONTINUE_BTN_CLICKED, 4) \
    X(WAITING_FOR_LOFT_HINT, 5)                 \
    X(SHOW_LOFT_HINT, 6)                        \
    X(LOFT_HINT_BTN_CLICKED, 7)                 \
    X(WAITING_FOR_TIMING_HINT, 8)               \
    X(SHOW_TIMING_HINT, 9)                      \
    X(TIMING_HINT_COMPLETED, 10)                \
    X(COMPLETED, 11)
CRICKET_NAMED_ENUM(BattingTutorialState, CRICKET_ENUM_BattingTutorialState)

#define CRICKET_ENUM_BowlingStyle(X) \
    X(None, 0)                       \
    X(RightArmMedium, 1)             \
    X(LeftArmMedium, 2)              \
    X(RightArmPace, 3)               \
    X(LeftArmPace, 4)                \
    X(RightArmOffSpin, 5)            \
    X(RightArmLegSpin, 6)            \
    X(LeftArmOffSpin, 7)             \
    X(LeftArmLegSpin, 8)
CRICKET_NAMED_ENUM(BowlingStyle, CRICKET_ENUM_BowlingStyle)

#define CRICKET_ENUM_BowlingTutorialState(X) \
    X(NONE, 0)                               \
    X(START, 1)                              \
    X(WAITING_FOR_ROUND_THE_WICKET_HINT, 2)  \
    X(SHOW_ROUND_THE_WICKET_HINT, 3)         \
    X(ROUND_THE_WICKET_HINT_CLICKED, 4)      \
    X(WAITING_FOR_FIELDING_PRESET_HINT, 5)   \
    X(SHOW_FIELDING_PRESET_HINT, 6)          \
    X(FIELDING_PRESET_HINT_CLICKED, 7)       \
    X(WAITING_FOR_MARKER_HINT, 8)            \
    X(SHOW_MARKER_HINT, 9)                   \
    X(MARKER_HINT_CLICKED, 10)               \
    X(WAITING_FOR_SPEED_HINT, 11)            \
    X(SHOW_SPEED_HINT, 12)                   \
    X(SPEED_HINT_CLICKED, 13)                \
    X(WAITING_FOR_SPIN_HINT, 14)             \
    X(SHOW_SPIN_HINT, 15)                    \
    X(SPIN_HINT_CLICKED, 16)                 \
    X(COMPLETED, 17)
CRICKET_NAMED_ENUM(BowlingTutorialState, CRICKET_ENUM_BowlingTutorialState)

#define CRICKET_ENUM_CameraStates(X) \
    X(None, 0)                       \
    X(Default, 1)                    \
    X(AutoCamera, 2)                 \
    X(OrthoCamera, 3)                \
    X(ThirdPerson, 4)
CRICKET_NAMED_ENUM(CameraStates, CRICKET_ENUM_CameraStates)

#define CRICKET_ENUM_CameraView(X) \
    X(Front, 0)                    \
    X(Back, 1)
CRICKET_NAMED_ENUM(CameraView, CRICKET_ENUM_CameraView)

#define CRICKET_ENUM_FieldPresetEventType(X) \
    X(None, 0)                               \
    X(OnSateEnter, 1)                        \
    X(OnStateExit, 2)
CRICKET_NAMED_ENUM(FieldPresetEventType, CRICKET_ENUM_FieldPresetEventType)

#define CRICKET_ENUM_FieldStateEventType(X) \
    X(OnInitialze, 0)                       \
    X(OnEnalbe, 1)                          \
    X(OnDisable, 2)                         \
    X(OnDestroy, 3)
CRICKET_NAMED_ENUM(FieldStateEventType, CRICKET_ENUM_FieldStateEventType)

#define CRICKET_ENUM_FielderActionType(X) \
    X(Idle, 0)                            \
    X(Walk, 1)                            \
    X(Run, 2)                             \
    X(RunToIdle, 3)                       \
    X(Catch, 4)                           \
    X(Throw, 5)                           \
    X(Celebration, 6)                     \
    X(Appealing, 7)                       \
    X(Dissapointment, 8)                  \
    X(BowlingIdle, 9)                     \
    X(Bowling, 10)                        \
    X(Stumping, 11)                       \
    X(KeeperIdle, 12)                     \
    X(KeeperReady, 13)                    \
    X(KeeperCatch, 14)                    \
    X(StumpingWait, 15)                   \
    X(FielderWait, 16)                    \
    X(SlipFielder, 17)                    \
    X(Taunting, 18)                       \
    X(Tossing, 19)
CRICKET_NAMED_ENUM(FielderActionType, CRICKET_ENUM_FielderActionType)

#define CRICKET_ENUM_GridPos(X) \
    X(OUT_OF_RANGE, -1)         \
    X(SHORT_LEFT, 0)            \
    X(SHORT_STRAIGHT, 1)        \
    X(SHORT_RIGHT, 2)           \
    X(GOOD_LEFT, 3)             \
    X(GOOD_STRAIGHT, 4)         \
    X(GOOD_RIGHT, 5)            \
    X(FULL_LEFT, 6)             \
    X(FULL_STRAIGHT, 7)         \
    X(FULL_RIGHT, 8)            \
    X(COUNT, 9)
CRICKET_NAMED_ENUM(GridPos, CRICKET_ENUM_GridPos)

#define CRICKET_ENUM_MinimapEventType(X) \
    X(None, 0)                           \
    X(Initialize, 1)                     \
    X(OnEnable, 2)                       \
    X(OnDisable, 3)                      \
    X(OnDestroyed, 4)
CRICKET_NAMED_ENUM(MinimapEventType, CRICKET_ENUM_MinimapEventType)

#define CRICKET_ENUM_ParticleType(X) \
    X(TAP, 0)                        \
    X(BAT_HIT, 1)                    \
    X(FOUR, 2)                       \
    X(SIX, 3)                        \
    X(BOWLED, 4)                     \
    X(CATCH, 5)                      \
    X(CENTURY, 6)                    \
    X(BONUS, 7)
CRICKET_NAMED_ENUM(ParticleType, CRICKET_ENUM_ParticleType)

#define CRICKET_ENUM_PlayerHeight(X) \
    X(Short, 0)                      \
    X(Medium, 1)                     \
    X(Long, 2)
CRICKET_NAMED_ENUM(PlayerHeight, CRICKET_ENUM_PlayerHeight)

#define CRICKET_ENUM_PlayerSide(X) \
    X(Left, 0)                     \
    X(Right, 1)
CRICKET_NAMED_ENUM(PlayerSide, CRICKET_ENUM_PlayerSide)

#define CRICKET_ENUM_RunState(X) \
    X(None, 0)                   \
    X(Running, 1)                \
    X(Reached, 2)
CRICKET_NAMED_ENUM(RunState, CRICKET_ENUM_RunState)

#define CRICKET_ENUM_ShotPredictionDirection(X) \
    X(Left, 0)                                  \
    X(Right, 1)                                 \
    X(Back, 2)                                  \
    X(Straight, 3)
CRICKET_NAMED_ENUM(ShotPredictionDirection, CRICKET_ENUM_ShotPredictionDirection)

#define CRICKET_ENUM_ShotPredictionType(X) \
    X(InnerCircle, 0)                      \
    X(Four, 1)                             \
    X(Six, 2)                              \
    X(LongShot, 3)
CRICKET_NAMED_ENUM(ShotPredictionType, CRICKET_ENUM_ShotPredictionType)

#define CRICKET_ENUM_ShotTiming(X) \
    X(NONE, 0)                     \
    X(EARLY, 1)                    \
    X(GOOD, 2)                     \
    X(PERFECT, 3)                  \
    X(LATE_BUT_GOOD, 4)            \
    X(LATE, 5)                     \
    X(MISS, 6)
CRICKET_NAMED_ENUM(ShotTiming, CRICKET_ENUM_ShotTiming)

#define CRICKET_ENUM_ShotType(X) \
    X(GROUNDED, 0)               \
    X(LOFT, 1)
CRICKET_NAMED_ENUM(ShotType, CRICKET_ENUM_ShotType)

#define CRICKET_ENUM_StateOperation(X) \
    X(Enter, 0)                        \
    X(Exit, 1)
CRICKET_NAMED_ENUM(StateOperation, CRICKET_ENUM_StateOperation)

#define CRICKET_ENUM_SwipeDirection(X) \
    X(None, 0)                         \
    X(Up, 1)                           \
    X(Right, 2)                        \
    X(Down, 3)                         \
    X(Left, 4)                         \
    X(UpRight, 5)                      \
    X(Upleft, 6)                       \
    X(DownRight, 7)                    \
    X(DownLeft, 8)
CRICKET_NAMED_ENUM(SwipeDirection, CRICKET_ENUM_SwipeDirection)

#define CRICKET_ENUM_SwipeLength(X) \
    X(Short, 0)                     \
    X(Long, 1)
CRICKET_NAMED_ENUM(SwipeLength, CRICKET_ENUM_SwipeLength)

#define CRICKET_ENUM_TutorialStatus(X) \
    X(None, 0)                         \
    X(InProgress, 1)                   \
    X(Finished, 2)
CRICKET_NAMED_ENUM(TutorialStatus, CRICKET_ENUM_TutorialStatus)

#define CRICKET_ENUM_TutorialType(X) \
    X(BattingSwipe, 0)               \
    X(BattingTap, 1)                 \
    X(Bowling, 2)                    \
    X(MAX, 3)
CRICKET_NAMED_ENUM(TutorialType, CRICKET_ENUM_TutorialType)

#define CRICKET_ENUM_WicketSide(X) \
    X(KeeperEnd, 0)                \
    X(BowlerEnd, 1)
CRICKET_NAMED_ENUM(WicketSide, CRICKET_ENUM_WicketSide)

}  // namespace cricket
