#pragma once
// Shared constants and enumerations. Enumeration members keep their integer values: they are
// stored and sent as these integers, and several are also stored by name (see EnumTable).
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace cricket {

// Name table of an enumeration: every member with its name, in declaration order.
template <class E>
struct EnumTable;

template <class E>
concept NamedEnum = requires {
    EnumTable<E>::entries;
};

// Name of a member; empty for a value that is no member.
template <NamedEnum E>
constexpr std::string_view ToString(E value) {
    for (const auto& [v, n] : EnumTable<E>::entries)
        if (v == value) return n;
    return {};
}

// Member of the given name (exact, case-sensitive); nothing for an unknown name.
template <NamedEnum E>
constexpr std::optional<E> Parse(std::string_view name) {
    for (const auto& [v, n] : EnumTable<E>::entries)
        if (n == name) return v;
    return std::nullopt;
}

// Member with the given integer value; nothing when no member has it.
template <NamedEnum E>
constexpr std::optional<E> FromInt(int value) {
    for (const auto& [v, n] : EnumTable<E>::entries)
        if (static_cast<int>(v) == value) return v;
    return std::nullopt;
}

template <NamedEnum E>
constexpr std::size_t EnumCount() {
    return EnumTable<E>::entries.size();
}

template <class E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}

enum class ActorCommandType : int {
    Position = 0,
    Orientation = 1,
    LookAt = 2,
    PlayerState = 3,
    PlayerSubState = 4,
    AnimationVariation = 5,
    PlayerData = 6,
    JersyData = 7,
    Run = 8,
};
template <>
struct EnumTable<ActorCommandType> {
    static constexpr std::array<std::pair<ActorCommandType, std::string_view>, 9> entries{{
        {ActorCommandType::Position, "Position"},
        {ActorCommandType::Orientation, "Orientation"},
        {ActorCommandType::LookAt, "LookAt"},
        {ActorCommandType::PlayerState, "PlayerState"},
        {ActorCommandType::PlayerSubState, "PlayerSubState"},
        {ActorCommandType::AnimationVariation, "AnimationVariation"},
        {ActorCommandType::PlayerData, "PlayerData"},
        {ActorCommandType::JersyData, "JersyData"},
        {ActorCommandType::Run, "Run"},
    }};
};

enum class AudioChannelType : int {
    None = 0,
    SFX = 1,
    BGM = 2,
    Commentary = 3,
    CrowdNoise = 4,
};
template <>
struct EnumTable<AudioChannelType> {
    static constexpr std::array<std::pair<AudioChannelType, std::string_view>, 5> entries{{
        {AudioChannelType::None, "None"},
        {AudioChannelType::SFX, "SFX"},
        {AudioChannelType::BGM, "BGM"},
        {AudioChannelType::Commentary, "Commentary"},
        {AudioChannelType::CrowdNoise, "CrowdNoise"},
    }};
};

enum class AudioStates : int {
    Button_Click = 0,
    Ball_Body = 1,
    Ball_Hit_Pad = 2,
    Ball_Pitch = 3,
    Bat_whoosh = 4,
    Bat_Big_Hit = 5,
    Bowled = 6,
    CrowdNoise = 7,
    CaughtOut = 8,
    CrowdApalause = 9,
    CHeering_BigHits = 10,
    Bat_Defence_Shot = 11,
    Bat_Normal_Shot = 12,
    Bat_Edge = 13,
    RunOut = 14,
    missedBall = 15,
    Bowled_CrowdNoise = 16,
    Loft_CrowdSound = 17,
    Appeal = 18,
    BowlingMachineSound = 19,
    Timer_Slow = 20,
    Timer_Fast = 21,
    Timer_Horn = 22,
    BowlerSound = 23,
};
template <>
struct EnumTable<AudioStates> {
    static constexpr std::array<std::pair<AudioStates, std::string_view>, 24> entries{{
        {AudioStates::Button_Click, "Button_Click"},
        {AudioStates::Ball_Body, "Ball_Body"},
        {AudioStates::Ball_Hit_Pad, "Ball_Hit_Pad"},
        {AudioStates::Ball_Pitch, "Ball_Pitch"},
        {AudioStates::Bat_whoosh, "Bat_whoosh"},
        {AudioStates::Bat_Big_Hit, "Bat_Big_Hit"},
        {AudioStates::Bowled, "Bowled"},
        {AudioStates::CrowdNoise, "CrowdNoise"},
        {AudioStates::CaughtOut, "CaughtOut"},
        {AudioStates::CrowdApalause, "CrowdApalause"},
        {AudioStates::CHeering_BigHits, "CHeering_BigHits"},
        {AudioStates::Bat_Defence_Shot, "Bat_Defence_Shot"},
        {AudioStates::Bat_Normal_Shot, "Bat_Normal_Shot"},
        {AudioStates::Bat_Edge, "Bat_Edge"},
        {AudioStates::RunOut, "RunOut"},
        {AudioStates::missedBall, "missedBall"},
        {AudioStates::Bowled_CrowdNoise, "Bowled_CrowdNoise"},
        {AudioStates::Loft_CrowdSound, "Loft_CrowdSound"},
        {AudioStates::Appeal, "Appeal"},
        {AudioStates::BowlingMachineSound, "BowlingMachineSound"},
        {AudioStates::Timer_Slow, "Timer_Slow"},
        {AudioStates::Timer_Fast, "Timer_Fast"},
        {AudioStates::Timer_Horn, "Timer_Horn"},
        {AudioStates::BowlerSound, "BowlerSound"},
    }};
};

enum class BallDeliveryType : int {
    OffSide = 0,
    Straight = 1,
    OnSide = 2,
};
template <>
struct EnumTable<BallDeliveryType> {
    static constexpr std::array<std::pair<BallDeliveryType, std::string_view>, 3> entries{{
        {BallDeliveryType::OffSide, "OffSide"},
        {BallDeliveryType::Straight, "Straight"},
        {BallDeliveryType::OnSide, "OnSide"},
    }};
};

enum class BallDirection : int {
    NONE = -1,
    OFF = 0,
    STRAIGHT = 1,
    LEG = 2,
    WIDE = 3,
};
template <>
struct EnumTable<BallDirection> {
    static constexpr std::array<std::pair<BallDirection, std::string_view>, 5> entries{{
        {BallDirection::NONE, "NONE"},
        {BallDirection::OFF, "OFF"},
        {BallDirection::STRAIGHT, "STRAIGHT"},
        {BallDirection::LEG, "LEG"},
        {BallDirection::WIDE, "WIDE"},
    }};
};

enum class BallHeight : int {
    High = 0,
    Mid = 1,
    Low = 2,
};
template <>
struct EnumTable<BallHeight> {
    static constexpr std::array<std::pair<BallHeight, std::string_view>, 3> entries{{
        {BallHeight::High, "High"},
        {BallHeight::Mid, "Mid"},
        {BallHeight::Low, "Low"},
    }};
};

enum class BallLength : int {
    NONE = -2,
    HEIGHT_WIDE = -1,
    SHORT_LENGTH = 0,
    GOOD_LENGTH = 1,
    FULL_LENGTH = 2,
};
template <>
struct EnumTable<BallLength> {
    static constexpr std::array<std::pair<BallLength, std::string_view>, 5> entries{{
        {BallLength::NONE, "NONE"},
        {BallLength::HEIGHT_WIDE, "HEIGHT_WIDE"},
        {BallLength::SHORT_LENGTH, "SHORT_LENGTH"},
        {BallLength::GOOD_LENGTH, "GOOD_LENGTH"},
        {BallLength::FULL_LENGTH, "FULL_LENGTH"},
    }};
};

enum class BallLengthType : int {
    ShortLength = 0,
    GoodLength = 1,
    FullLength = 2,
};
template <>
struct EnumTable<BallLengthType> {
    static constexpr std::array<std::pair<BallLengthType, std::string_view>, 3> entries{{
        {BallLengthType::ShortLength, "ShortLength"},
        {BallLengthType::GoodLength, "GoodLength"},
        {BallLengthType::FullLength, "FullLength"},
    }};
};

enum class BallState : int {
    None = 0,
    PlayerHand = 1,
    Bowling = 2,
    Stopped = 3,
    BatHit = 4,
    Throw = 5,
    DropCatch = 6,
    BoundaryCollision = 7,
    PlayerCollision = 8,
    StadiumCollision = 9,
    StumpCollision = 10,
    KeeperMiss = 11,
};
template <>
struct EnumTable<BallState> {
    static constexpr std::array<std::pair<BallState, std::string_view>, 12> entries{{
        {BallState::None, "None"},
        {BallState::PlayerHand, "PlayerHand"},
        {BallState::Bowling, "Bowling"},
        {BallState::Stopped, "Stopped"},
        {BallState::BatHit, "BatHit"},
        {BallState::Throw, "Throw"},
        {BallState::DropCatch, "DropCatch"},
        {BallState::BoundaryCollision, "BoundaryCollision"},
        {BallState::PlayerCollision, "PlayerCollision"},
        {BallState::StadiumCollision, "StadiumCollision"},
        {BallState::StumpCollision, "StumpCollision"},
        {BallState::KeeperMiss, "KeeperMiss"},
    }};
};

enum class BallType : int {
    Valid = 0,
    Wide = 1,
    LegNoBall = 2,
    HighNoBall = 3,
};
template <>
struct EnumTable<BallType> {
    static constexpr std::array<std::pair<BallType, std::string_view>, 4> entries{{
        {BallType::Valid, "Valid"},
        {BallType::Wide, "Wide"},
        {BallType::LegNoBall, "LegNoBall"},
        {BallType::HighNoBall, "HighNoBall"},
    }};
};

enum class Bats : int {
    DefaultBat = 0,
    Bat1 = 1,
    Bat2 = 2,
};
template <>
struct EnumTable<Bats> {
    static constexpr std::array<std::pair<Bats, std::string_view>, 3> entries{{
        {Bats::DefaultBat, "DefaultBat"},
        {Bats::Bat1, "Bat1"},
        {Bats::Bat2, "Bat2"},
    }};
};

enum class BatsmanActionType : int {
    Idle = 0,
    BatIdelStance = 1,
    BatTapping = 2,
    Anticipation = 3,
    Batting = 4,
    Run = 5,
    RunToIdle = 6,
    RunnerIdle = 7,
    BatsmanEnter = 8,
    BatsmanExit = 9,
    Celebration = 10,
    Taunting = 11,
    BouncerHit = 12,
    WalkLeft = 13,
    WalkRight = 14,
    FrontFoot = 15,
    BackFoot = 16,
    Special = 17,
    BatsmanMilestone = 20,
};
template <>
struct EnumTable<BatsmanActionType> {
    static constexpr std::array<std::pair<BatsmanActionType, std::string_view>, 19> entries{{
        {BatsmanActionType::Idle, "Idle"},
        {BatsmanActionType::BatIdelStance, "BatIdelStance"},
        {BatsmanActionType::BatTapping, "BatTapping"},
        {BatsmanActionType::Anticipation, "Anticipation"},
        {BatsmanActionType::Batting, "Batting"},
        {BatsmanActionType::Run, "Run"},
        {BatsmanActionType::RunToIdle, "RunToIdle"},
        {BatsmanActionType::RunnerIdle, "RunnerIdle"},
        {BatsmanActionType::BatsmanEnter, "BatsmanEnter"},
        {BatsmanActionType::BatsmanExit, "BatsmanExit"},
        {BatsmanActionType::Celebration, "Celebration"},
        {BatsmanActionType::Taunting, "Taunting"},
        {BatsmanActionType::BouncerHit, "BouncerHit"},
        {BatsmanActionType::WalkLeft, "WalkLeft"},
        {BatsmanActionType::WalkRight, "WalkRight"},
        {BatsmanActionType::FrontFoot, "FrontFoot"},
        {BatsmanActionType::BackFoot, "BackFoot"},
        {BatsmanActionType::Special, "Special"},
        {BatsmanActionType::BatsmanMilestone, "BatsmanMilestone"},
    }};
};

enum class BatsmanAnticipationType : int {
    Idle = 0,
    FrontFoot = 1,
};
template <>
struct EnumTable<BatsmanAnticipationType> {
    static constexpr std::array<std::pair<BatsmanAnticipationType, std::string_view>, 2> entries{{
        {BatsmanAnticipationType::Idle, "Idle"},
        {BatsmanAnticipationType::FrontFoot, "FrontFoot"},
    }};
};

enum class BatsmanIdleMovementType : int {
    Tapping = 0,
    StepRight = 1,
    StepLeft = 2,
};
template <>
struct EnumTable<BatsmanIdleMovementType> {
    static constexpr std::array<std::pair<BatsmanIdleMovementType, std::string_view>, 3> entries{{
        {BatsmanIdleMovementType::Tapping, "Tapping"},
        {BatsmanIdleMovementType::StepRight, "StepRight"},
        {BatsmanIdleMovementType::StepLeft, "StepLeft"},
    }};
};

enum class BattingAnimation : int {
    Up_Defence = 0,
    Up_Duck = 1,
    Up_Leave = 2,
    Down_StraightDrive = 3,
    Left_SquareCut = 4,
    Right_Pull = 5,
    DownLeft_OffDrive = 6,
    DownRight_OnDrive = 7,
    UpRight_LegGlance = 8,
    UpRight_Sweep = 9,
    UpRight_Hook = 10,
    UpLeft_UpperCut = 11,
    UpLeft_ReverseSweep = 12,
    UpLeft_LowerLateCut = 13,
};
template <>
struct EnumTable<BattingAnimation> {
    static constexpr std::array<std::pair<BattingAnimation, std::string_view>, 14> entries{{
        {BattingAnimation::Up_Defence, "Up_Defence"},
        {BattingAnimation::Up_Duck, "Up_Duck"},
        {BattingAnimation::Up_Leave, "Up_Leave"},
        {BattingAnimation::Down_StraightDrive, "Down_StraightDrive"},
        {BattingAnimation::Left_SquareCut, "Left_SquareCut"},
        {BattingAnimation::Right_Pull, "Right_Pull"},
        {BattingAnimation::DownLeft_OffDrive, "DownLeft_OffDrive"},
        {BattingAnimation::DownRight_OnDrive, "DownRight_OnDrive"},
        {BattingAnimation::UpRight_LegGlance, "UpRight_LegGlance"},
        {BattingAnimation::UpRight_Sweep, "UpRight_Sweep"},
        {BattingAnimation::UpRight_Hook, "UpRight_Hook"},
        {BattingAnimation::UpLeft_UpperCut, "UpLeft_UpperCut"},
        {BattingAnimation::UpLeft_ReverseSweep, "UpLeft_ReverseSweep"},
        {BattingAnimation::UpLeft_LowerLateCut, "UpLeft_LowerLateCut"},
    }};
};

enum class BattingStyle : int {
    None = 0,
    RightHand = 1,
    LeftHand = 2,
};
template <>
struct EnumTable<BattingStyle> {
    static constexpr std::array<std::pair<BattingStyle, std::string_view>, 3> entries{{
        {BattingStyle::None, "None"},
        {BattingStyle::RightHand, "RightHand"},
        {BattingStyle::LeftHand, "LeftHand"},
    }};
};

enum class BattingTutorialState : int {
    NONE = 0,
    START = 1,
    WAITING_FOR_POSITION_HINT = 2,
    SHOW_BATSMAN_POSITION_HINT = 3,
    BATSMNA_POSITION_CONTINUE_BTN_CLICKED = 4,
    WAITING_FOR_LOFT_HINT = 5,
    SHOW_LOFT_HINT = 6,
    LOFT_HINT_BTN_CLICKED = 7,
    WAITING_FOR_TIMING_HINT = 8,
    SHOW_TIMING_HINT = 9,
    TIMING_HINT_COMPLETED = 10,
    COMPLETED = 11,
};
template <>
struct EnumTable<BattingTutorialState> {
    static constexpr std::array<std::pair<BattingTutorialState, std::string_view>, 12> entries{{
        {BattingTutorialState::NONE, "NONE"},
        {BattingTutorialState::START, "START"},
        {BattingTutorialState::WAITING_FOR_POSITION_HINT, "WAITING_FOR_POSITION_HINT"},
        {BattingTutorialState::SHOW_BATSMAN_POSITION_HINT, "SHOW_BATSMAN_POSITION_HINT"},
        {BattingTutorialState::BATSMNA_POSITION_CONTINUE_BTN_CLICKED,
         "BATSMNA_POSITION_CONTINUE_BTN_CLICKED"},
        {BattingTutorialState::WAITING_FOR_LOFT_HINT, "WAITING_FOR_LOFT_HINT"},
        {BattingTutorialState::SHOW_LOFT_HINT, "SHOW_LOFT_HINT"},
        {BattingTutorialState::LOFT_HINT_BTN_CLICKED, "LOFT_HINT_BTN_CLICKED"},
        {BattingTutorialState::WAITING_FOR_TIMING_HINT, "WAITING_FOR_TIMING_HINT"},
        {BattingTutorialState::SHOW_TIMING_HINT, "SHOW_TIMING_HINT"},
        {BattingTutorialState::TIMING_HINT_COMPLETED, "TIMING_HINT_COMPLETED"},
        {BattingTutorialState::COMPLETED, "COMPLETED"},
    }};
};

enum class BowlingStyle : int {
    None = 0,
    RightArmMedium = 1,
    LeftArmMedium = 2,
    RightArmPace = 3,
    LeftArmPace = 4,
    RightArmOffSpin = 5,
    RightArmLegSpin = 6,
    LeftArmOffSpin = 7,
    LeftArmLegSpin = 8,
};
template <>
struct EnumTable<BowlingStyle> {
    static constexpr std::array<std::pair<BowlingStyle, std::string_view>, 9> entries{{
        {BowlingStyle::None, "None"},
        {BowlingStyle::RightArmMedium, "RightArmMedium"},
        {BowlingStyle::LeftArmMedium, "LeftArmMedium"},
        {BowlingStyle::RightArmPace, "RightArmPace"},
        {BowlingStyle::LeftArmPace, "LeftArmPace"},
        {BowlingStyle::RightArmOffSpin, "RightArmOffSpin"},
        {BowlingStyle::RightArmLegSpin, "RightArmLegSpin"},
        {BowlingStyle::LeftArmOffSpin, "LeftArmOffSpin"},
        {BowlingStyle::LeftArmLegSpin, "LeftArmLegSpin"},
    }};
};

enum class BowlingTutorialState : int {
    NONE = 0,
    START = 1,
    WAITING_FOR_ROUND_THE_WICKET_HINT = 2,
    SHOW_ROUND_THE_WICKET_HINT = 3,
    ROUND_THE_WICKET_HINT_CLICKED = 4,
    WAITING_FOR_FIELDING_PRESET_HINT = 5,
    SHOW_FIELDING_PRESET_HINT = 6,
    FIELDING_PRESET_HINT_CLICKED = 7,
    WAITING_FOR_MARKER_HINT = 8,
    SHOW_MARKER_HINT = 9,
    MARKER_HINT_CLICKED = 10,
    WAITING_FOR_SPEED_HINT = 11,
    SHOW_SPEED_HINT = 12,
    SPEED_HINT_CLICKED = 13,
    WAITING_FOR_SPIN_HINT = 14,
    SHOW_SPIN_HINT = 15,
    SPIN_HINT_CLICKED = 16,
    COMPLETED = 17,
};
template <>
struct EnumTable<BowlingTutorialState> {
    static constexpr std::array<std::pair<BowlingTutorialState, std::string_view>, 18> entries{{
        {BowlingTutorialState::NONE, "NONE"},
        {BowlingTutorialState::START, "START"},
        {BowlingTutorialState::WAITING_FOR_ROUND_THE_WICKET_HINT,
         "WAITING_FOR_ROUND_THE_WICKET_HINT"},
        {BowlingTutorialState::SHOW_ROUND_THE_WICKET_HINT, "SHOW_ROUND_THE_WICKET_HINT"},
        {BowlingTutorialState::ROUND_THE_WICKET_HINT_CLICKED, "ROUND_THE_WICKET_HINT_CLICKED"},
        {BowlingTutorialState::WAITING_FOR_FIELDING_PRESET_HINT,
         "WAITING_FOR_FIELDING_PRESET_HINT"},
        {BowlingTutorialState::SHOW_FIELDING_PRESET_HINT, "SHOW_FIELDING_PRESET_HINT"},
        {BowlingTutorialState::FIELDING_PRESET_HINT_CLICKED, "FIELDING_PRESET_HINT_CLICKED"},
        {BowlingTutorialState::WAITING_FOR_MARKER_HINT, "WAITING_FOR_MARKER_HINT"},
        {BowlingTutorialState::SHOW_MARKER_HINT, "SHOW_MARKER_HINT"},
        {BowlingTutorialState::MARKER_HINT_CLICKED, "MARKER_HINT_CLICKED"},
        {BowlingTutorialState::WAITING_FOR_SPEED_HINT, "WAITING_FOR_SPEED_HINT"},
        {BowlingTutorialState::SHOW_SPEED_HINT, "SHOW_SPEED_HINT"},
        {BowlingTutorialState::SPEED_HINT_CLICKED, "SPEED_HINT_CLICKED"},
        {BowlingTutorialState::WAITING_FOR_SPIN_HINT, "WAITING_FOR_SPIN_HINT"},
        {BowlingTutorialState::SHOW_SPIN_HINT, "SHOW_SPIN_HINT"},
        {BowlingTutorialState::SPIN_HINT_CLICKED, "SPIN_HINT_CLICKED"},
        {BowlingTutorialState::COMPLETED, "COMPLETED"},
    }};
};

enum class ByesType : int {
    None = 0,
    LegBye = 1,
    Bye = 2,
};
template <>
struct EnumTable<ByesType> {
    static constexpr std::array<std::pair<ByesType, std::string_view>, 3> entries{{
        {ByesType::None, "None"},
        {ByesType::LegBye, "LegBye"},
        {ByesType::Bye, "Bye"},
    }};
};

enum class CameraStates : int {
    None = 0,
    Default = 1,
    AutoCamera = 2,
    OrthoCamera = 3,
    ThirdPerson = 4,
};
template <>
struct EnumTable<CameraStates> {
    static constexpr std::array<std::pair<CameraStates, std::string_view>, 5> entries{{
        {CameraStates::None, "None"},
        {CameraStates::Default, "Default"},
        {CameraStates::AutoCamera, "AutoCamera"},
        {CameraStates::OrthoCamera, "OrthoCamera"},
        {CameraStates::ThirdPerson, "ThirdPerson"},
    }};
};

enum class CameraView : int {
    Front = 0,
    Back = 1,
};
template <>
struct EnumTable<CameraView> {
    static constexpr std::array<std::pair<CameraView, std::string_view>, 2> entries{{
        {CameraView::Front, "Front"},
        {CameraView::Back, "Back"},
    }};
};

enum class ChallengeStar : int {
    None = -1,
    Primary = 0,
    TwoStar = 1,
    ThreeStar = 2,
};
template <>
struct EnumTable<ChallengeStar> {
    static constexpr std::array<std::pair<ChallengeStar, std::string_view>, 4> entries{{
        {ChallengeStar::None, "None"},
        {ChallengeStar::Primary, "Primary"},
        {ChallengeStar::TwoStar, "TwoStar"},
        {ChallengeStar::ThreeStar, "ThreeStar"},
    }};
};

enum class ChallengeStatus : int {
    None = 0,
    InProgress = 1,
    Completed = 2,
    Failed = 3,
};
template <>
struct EnumTable<ChallengeStatus> {
    static constexpr std::array<std::pair<ChallengeStatus, std::string_view>, 4> entries{{
        {ChallengeStatus::None, "None"},
        {ChallengeStatus::InProgress, "InProgress"},
        {ChallengeStatus::Completed, "Completed"},
        {ChallengeStatus::Failed, "Failed"},
    }};
};

enum class ChallengeType : int {
    None = 0,
    Batting = 1,
    Bowling = 2,
    CompleteOvers = 3,
    CompleteOversOrThreeStars = 4,
    ScoreRuns = 5,
    ScoreBoundaries = 6,
    ScoreRunsNoBoundaries = 7,
    HoldToWicket = 8,
    TakeWickets = 9,
    RestrictScore = 10,
    ScoreSixes = 11,
    ScoreFours = 12,
    Keeping = 13,
    ScoreRunsNoWicket = 14,
    PlayerScore = 15,
    ScoreFoursAndSixes = 16,
    PlayerWickets = 17,
};
template <>
struct EnumTable<ChallengeType> {
    static constexpr std::array<std::pair<ChallengeType, std::string_view>, 18> entries{{
        {ChallengeType::None, "None"},
        {ChallengeType::Batting, "Batting"},
        {ChallengeType::Bowling, "Bowling"},
        {ChallengeType::CompleteOvers, "CompleteOvers"},
        {ChallengeType::CompleteOversOrThreeStars, "CompleteOversOrThreeStars"},
        {ChallengeType::ScoreRuns, "ScoreRuns"},
        {ChallengeType::ScoreBoundaries, "ScoreBoundaries"},
        {ChallengeType::ScoreRunsNoBoundaries, "ScoreRunsNoBoundaries"},
        {ChallengeType::HoldToWicket, "HoldToWicket"},
        {ChallengeType::TakeWickets, "TakeWickets"},
        {ChallengeType::RestrictScore, "RestrictScore"},
        {ChallengeType::ScoreSixes, "ScoreSixes"},
        {ChallengeType::ScoreFours, "ScoreFours"},
        {ChallengeType::Keeping, "Keeping"},
        {ChallengeType::ScoreRunsNoWicket, "ScoreRunsNoWicket"},
        {ChallengeType::PlayerScore, "PlayerScore"},
        {ChallengeType::ScoreFoursAndSixes, "ScoreFoursAndSixes"},
        {ChallengeType::PlayerWickets, "PlayerWickets"},
    }};
};

enum class ClimateType : int {
    Day = 0,
    Cloudy = 1,
    Night = 2,
};
template <>
struct EnumTable<ClimateType> {
    static constexpr std::array<std::pair<ClimateType, std::string_view>, 3> entries{{
        {ClimateType::Day, "Day"},
        {ClimateType::Cloudy, "Cloudy"},
        {ClimateType::Night, "Night"},
    }};
};

enum class CricketerType : int {
    Umpire = 0,
    Bowler = 1,
    Batsman = 2,
    Keeper = 3,
    Runner = 4,
    Fielder1 = 5,
    Fielder2 = 6,
    Fielder3 = 7,
    Fielder4 = 8,
    Fielder5 = 9,
    Fielder6 = 10,
    Fielder7 = 11,
    Fielder8 = 12,
    Fielder9 = 13,
};
template <>
struct EnumTable<CricketerType> {
    static constexpr std::array<std::pair<CricketerType, std::string_view>, 14> entries{{
        {CricketerType::Umpire, "Umpire"},
        {CricketerType::Bowler, "Bowler"},
        {CricketerType::Batsman, "Batsman"},
        {CricketerType::Keeper, "Keeper"},
        {CricketerType::Runner, "Runner"},
        {CricketerType::Fielder1, "Fielder1"},
        {CricketerType::Fielder2, "Fielder2"},
        {CricketerType::Fielder3, "Fielder3"},
        {CricketerType::Fielder4, "Fielder4"},
        {CricketerType::Fielder5, "Fielder5"},
        {CricketerType::Fielder6, "Fielder6"},
        {CricketerType::Fielder7, "Fielder7"},
        {CricketerType::Fielder8, "Fielder8"},
        {CricketerType::Fielder9, "Fielder9"},
    }};
};

enum class Difficulty : int {
    Easy = 0,
    Medium = 1,
    Hard = 2,
};
template <>
struct EnumTable<Difficulty> {
    static constexpr std::array<std::pair<Difficulty, std::string_view>, 3> entries{{
        {Difficulty::Easy, "Easy"},
        {Difficulty::Medium, "Medium"},
        {Difficulty::Hard, "Hard"},
    }};
};

enum class FieldPresetEventType : int {
    None = 0,
    OnSateEnter = 1,
    OnStateExit = 2,
};
template <>
struct EnumTable<FieldPresetEventType> {
    static constexpr std::array<std::pair<FieldPresetEventType, std::string_view>, 3> entries{{
        {FieldPresetEventType::None, "None"},
        {FieldPresetEventType::OnSateEnter, "OnSateEnter"},
        {FieldPresetEventType::OnStateExit, "OnStateExit"},
    }};
};

enum class FieldStateEventType : int {
    OnInitialze = 0,
    OnEnalbe = 1,
    OnDisable = 2,
    OnDestroy = 3,
};
template <>
struct EnumTable<FieldStateEventType> {
    static constexpr std::array<std::pair<FieldStateEventType, std::string_view>, 4> entries{{
        {FieldStateEventType::OnInitialze, "OnInitialze"},
        {FieldStateEventType::OnEnalbe, "OnEnalbe"},
        {FieldStateEventType::OnDisable, "OnDisable"},
        {FieldStateEventType::OnDestroy, "OnDestroy"},
    }};
};

enum class FielderActionType : int {
    Idle = 0,
    Walk = 1,
    Run = 2,
    RunToIdle = 3,
    Catch = 4,
    Throw = 5,
    Celebration = 6,
    Appealing = 7,
    Dissapointment = 8,
    BowlingIdle = 9,
    Bowling = 10,
    Stumping = 11,
    KeeperIdle = 12,
    KeeperReady = 13,
    KeeperCatch = 14,
    StumpingWait = 15,
    FielderWait = 16,
    SlipFielder = 17,
    Taunting = 18,
    Tossing = 19,
};
template <>
struct EnumTable<FielderActionType> {
    static constexpr std::array<std::pair<FielderActionType, std::string_view>, 20> entries{{
        {FielderActionType::Idle, "Idle"},
        {FielderActionType::Walk, "Walk"},
        {FielderActionType::Run, "Run"},
        {FielderActionType::RunToIdle, "RunToIdle"},
        {FielderActionType::Catch, "Catch"},
        {FielderActionType::Throw, "Throw"},
        {FielderActionType::Celebration, "Celebration"},
        {FielderActionType::Appealing, "Appealing"},
        {FielderActionType::Dissapointment, "Dissapointment"},
        {FielderActionType::BowlingIdle, "BowlingIdle"},
        {FielderActionType::Bowling, "Bowling"},
        {FielderActionType::Stumping, "Stumping"},
        {FielderActionType::KeeperIdle, "KeeperIdle"},
        {FielderActionType::KeeperReady, "KeeperReady"},
        {FielderActionType::KeeperCatch, "KeeperCatch"},
        {FielderActionType::StumpingWait, "StumpingWait"},
        {FielderActionType::FielderWait, "FielderWait"},
        {FielderActionType::SlipFielder, "SlipFielder"},
        {FielderActionType::Taunting, "Taunting"},
        {FielderActionType::Tossing, "Tossing"},
    }};
};

enum class FriendRequestType : int {
    NONE = 0,
    RequestSent = 1,
    RequestReceived = 2,
    AcceptRequest = 3,
    RejectRequest = 4,
    Accepted = 5,
    Rejected = 6,
};
template <>
struct EnumTable<FriendRequestType> {
    static constexpr std::array<std::pair<FriendRequestType, std::string_view>, 7> entries{{
        {FriendRequestType::NONE, "NONE"},
        {FriendRequestType::RequestSent, "RequestSent"},
        {FriendRequestType::RequestReceived, "RequestReceived"},
        {FriendRequestType::AcceptRequest, "AcceptRequest"},
        {FriendRequestType::RejectRequest, "RejectRequest"},
        {FriendRequestType::Accepted, "Accepted"},
        {FriendRequestType::Rejected, "Rejected"},
    }};
};

enum class GameMode : int {
    None = 0,
    Exibition = 1,
    QuickPlay = 2,
    Tournament = 3,
    NetPractice = 4,
    TestMatch = 5,
    BeachCricket = 6,
    KeeperMode = 7,
    StoryChallenge = 8,
    ChallengeFriend = 9,
    PlayerChallenges = 10,
    LiveChallenges = 11,
    CareerMode = 12,
    RealTimeMultiplayer = 13,
    Trivia = 14,
    Prediction = 15,
    ContestRealTime = 16,
};
template <>
struct EnumTable<GameMode> {
    static constexpr std::array<std::pair<GameMode, std::string_view>, 17> entries{{
        {GameMode::None, "None"},
        {GameMode::Exibition, "Exibition"},
        {GameMode::QuickPlay, "QuickPlay"},
        {GameMode::Tournament, "Tournament"},
        {GameMode::NetPractice, "NetPractice"},
        {GameMode::TestMatch, "TestMatch"},
        {GameMode::BeachCricket, "BeachCricket"},
        {GameMode::KeeperMode, "KeeperMode"},
        {GameMode::StoryChallenge, "StoryChallenge"},
        {GameMode::ChallengeFriend, "ChallengeFriend"},
        {GameMode::PlayerChallenges, "PlayerChallenges"},
        {GameMode::LiveChallenges, "LiveChallenges"},
        {GameMode::CareerMode, "CareerMode"},
        {GameMode::RealTimeMultiplayer, "RealTimeMultiplayer"},
        {GameMode::Trivia, "Trivia"},
        {GameMode::Prediction, "Prediction"},
        {GameMode::ContestRealTime, "ContestRealTime"},
    }};
};

enum class GamePlayStateType : int {
    None = 0,
    MarkerPlacement = 1,
    SwingDirection = 2,
    TapToContinue = 3,
    BowlerRun = 4,
    Bowling = 5,
    BattingIdle = 6,
    BattingReady = 7,
    Batting = 8,
    Fielding = 9,
    Keeping = 10,
    MiniCatch = 11,
    WaitingForOpponent = 12,
};
template <>
struct EnumTable<GamePlayStateType> {
    static constexpr std::array<std::pair<GamePlayStateType, std::string_view>, 13> entries{{
        {GamePlayStateType::None, "None"},
        {GamePlayStateType::MarkerPlacement, "MarkerPlacement"},
        {GamePlayStateType::SwingDirection, "SwingDirection"},
        {GamePlayStateType::TapToContinue, "TapToContinue"},
        {GamePlayStateType::BowlerRun, "BowlerRun"},
        {GamePlayStateType::Bowling, "Bowling"},
        {GamePlayStateType::BattingIdle, "BattingIdle"},
        {GamePlayStateType::BattingReady, "BattingReady"},
        {GamePlayStateType::Batting, "Batting"},
        {GamePlayStateType::Fielding, "Fielding"},
        {GamePlayStateType::Keeping, "Keeping"},
        {GamePlayStateType::MiniCatch, "MiniCatch"},
        {GamePlayStateType::WaitingForOpponent, "WaitingForOpponent"},
    }};
};

enum class Graphics : int {
    Low = 0,
    Medium = 1,
    High = 2,
};
template <>
struct EnumTable<Graphics> {
    static constexpr std::array<std::pair<Graphics, std::string_view>, 3> entries{{
        {Graphics::Low, "Low"},
        {Graphics::Medium, "Medium"},
        {Graphics::High, "High"},
    }};
};

enum class GridPos : int {
    OUT_OF_RANGE = -1,
    SHORT_LEFT = 0,
    SHORT_STRAIGHT = 1,
    SHORT_RIGHT = 2,
    GOOD_LEFT = 3,
    GOOD_STRAIGHT = 4,
    GOOD_RIGHT = 5,
    FULL_LEFT = 6,
    FULL_STRAIGHT = 7,
    FULL_RIGHT = 8,
    COUNT = 9,
};
template <>
struct EnumTable<GridPos> {
    static constexpr std::array<std::pair<GridPos, std::string_view>, 11> entries{{
        {GridPos::OUT_OF_RANGE, "OUT_OF_RANGE"},
        {GridPos::SHORT_LEFT, "SHORT_LEFT"},
        {GridPos::SHORT_STRAIGHT, "SHORT_STRAIGHT"},
        {GridPos::SHORT_RIGHT, "SHORT_RIGHT"},
        {GridPos::GOOD_LEFT, "GOOD_LEFT"},
        {GridPos::GOOD_STRAIGHT, "GOOD_STRAIGHT"},
        {GridPos::GOOD_RIGHT, "GOOD_RIGHT"},
        {GridPos::FULL_LEFT, "FULL_LEFT"},
        {GridPos::FULL_STRAIGHT, "FULL_STRAIGHT"},
        {GridPos::FULL_RIGHT, "FULL_RIGHT"},
        {GridPos::COUNT, "COUNT"},
    }};
};

enum class GroundType : int {
    Green = 0,
    Dusty = 1,
    Dead = 2,
};
template <>
struct EnumTable<GroundType> {
    static constexpr std::array<std::pair<GroundType, std::string_view>, 3> entries{{
        {GroundType::Green, "Green"},
        {GroundType::Dusty, "Dusty"},
        {GroundType::Dead, "Dead"},
    }};
};

enum class InGameStateType : int {
    None = 0,
    Initial = 1,
    TeamIntro = 2,
    BatsmanIntro = 3,
    BatsmanExit = 4,
    Toss = 5,
    GamePlay = 6,
    Umpire = 7,
    Replay = 8,
    WagonWheel = 9,
    PostMatchScene = 10,
    Cheerleaders = 11,
    ThirdUmpire = 12,
    Celebrations = 13,
    ProcessBallData = 14,
    Hawkeye = 15,
    UI = 16,
    OverEconomyStats = 17,
    BatsmanStats = 18,
    BowlerStats = 19,
    FieldingPreset = 20,
    AutoSession = 21,
    BatsmanTaunting = 22,
    FielderTaunting = 23,
    BatsmanMilestone = 24,
};
template <>
struct EnumTable<InGameStateType> {
    static constexpr std::array<std::pair<InGameStateType, std::string_view>, 25> entries{{
        {InGameStateType::None, "None"},
        {InGameStateType::Initial, "Initial"},
        {InGameStateType::TeamIntro, "TeamIntro"},
        {InGameStateType::BatsmanIntro, "BatsmanIntro"},
        {InGameStateType::BatsmanExit, "BatsmanExit"},
        {InGameStateType::Toss, "Toss"},
        {InGameStateType::GamePlay, "GamePlay"},
        {InGameStateType::Umpire, "Umpire"},
        {InGameStateType::Replay, "Replay"},
        {InGameStateType::WagonWheel, "WagonWheel"},
        {InGameStateType::PostMatchScene, "PostMatchScene"},
        {InGameStateType::Cheerleaders, "Cheerleaders"},
        {InGameStateType::ThirdUmpire, "ThirdUmpire"},
        {InGameStateType::Celebrations, "Celebrations"},
        {InGameStateType::ProcessBallData, "ProcessBallData"},
        {InGameStateType::Hawkeye, "Hawkeye"},
        {InGameStateType::UI, "UI"},
        {InGameStateType::OverEconomyStats, "OverEconomyStats"},
        {InGameStateType::BatsmanStats, "BatsmanStats"},
        {InGameStateType::BowlerStats, "BowlerStats"},
        {InGameStateType::FieldingPreset, "FieldingPreset"},
        {InGameStateType::AutoSession, "AutoSession"},
        {InGameStateType::BatsmanTaunting, "BatsmanTaunting"},
        {InGameStateType::FielderTaunting, "FielderTaunting"},
        {InGameStateType::BatsmanMilestone, "BatsmanMilestone"},
    }};
};

enum class InputControlsType : int {
    Swipe = 0,
    Tap = 1,
    JoyStick = 2,
};
template <>
struct EnumTable<InputControlsType> {
    static constexpr std::array<std::pair<InputControlsType, std::string_view>, 3> entries{{
        {InputControlsType::Swipe, "Swipe"},
        {InputControlsType::Tap, "Tap"},
        {InputControlsType::JoyStick, "JoyStick"},
    }};
};

enum class Language : int {
    Default = 0,
    English = 1,
    Hindi = 2,
};
template <>
struct EnumTable<Language> {
    static constexpr std::array<std::pair<Language, std::string_view>, 3> entries{{
        {Language::Default, "Default"},
        {Language::English, "English"},
        {Language::Hindi, "Hindi"},
    }};
};

enum class MinimapEventType : int {
    None = 0,
    Initialize = 1,
    OnEnable = 2,
    OnDisable = 3,
    OnDestroyed = 4,
};
template <>
struct EnumTable<MinimapEventType> {
    static constexpr std::array<std::pair<MinimapEventType, std::string_view>, 5> entries{{
        {MinimapEventType::None, "None"},
        {MinimapEventType::Initialize, "Initialize"},
        {MinimapEventType::OnEnable, "OnEnable"},
        {MinimapEventType::OnDisable, "OnDisable"},
        {MinimapEventType::OnDestroyed, "OnDestroyed"},
    }};
};

enum class OpponentReadyStatus : int {
    TOSS = 0,
    ReadyForFirstSession = 1,
    ReadyForSesondSession = 2,
};
template <>
struct EnumTable<OpponentReadyStatus> {
    static constexpr std::array<std::pair<OpponentReadyStatus, std::string_view>, 3> entries{{
        {OpponentReadyStatus::TOSS, "TOSS"},
        {OpponentReadyStatus::ReadyForFirstSession, "ReadyForFirstSession"},
        {OpponentReadyStatus::ReadyForSesondSession, "ReadyForSesondSession"},
    }};
};

enum class ParticleType : int {
    TAP = 0,
    BAT_HIT = 1,
    FOUR = 2,
    SIX = 3,
    BOWLED = 4,
    CATCH = 5,
    CENTURY = 6,
    BONUS = 7,
};
template <>
struct EnumTable<ParticleType> {
    static constexpr std::array<std::pair<ParticleType, std::string_view>, 8> entries{{
        {ParticleType::TAP, "TAP"},
        {ParticleType::BAT_HIT, "BAT_HIT"},
        {ParticleType::FOUR, "FOUR"},
        {ParticleType::SIX, "SIX"},
        {ParticleType::BOWLED, "BOWLED"},
        {ParticleType::CATCH, "CATCH"},
        {ParticleType::CENTURY, "CENTURY"},
        {ParticleType::BONUS, "BONUS"},
    }};
};

enum class PlayerHeight : int {
    Short = 0,
    Medium = 1,
    Long = 2,
};
template <>
struct EnumTable<PlayerHeight> {
    static constexpr std::array<std::pair<PlayerHeight, std::string_view>, 3> entries{{
        {PlayerHeight::Short, "Short"},
        {PlayerHeight::Medium, "Medium"},
        {PlayerHeight::Long, "Long"},
    }};
};

enum class PlayerSide : int {
    Left = 0,
    Right = 1,
};
template <>
struct EnumTable<PlayerSide> {
    static constexpr std::array<std::pair<PlayerSide, std::string_view>, 2> entries{{
        {PlayerSide::Left, "Left"},
        {PlayerSide::Right, "Right"},
    }};
};

enum class PlayerStarRating : int {
    None = 0,
    OneStar = 1,
    TwoStar = 2,
    ThreeStar = 3,
};
template <>
struct EnumTable<PlayerStarRating> {
    static constexpr std::array<std::pair<PlayerStarRating, std::string_view>, 4> entries{{
        {PlayerStarRating::None, "None"},
        {PlayerStarRating::OneStar, "OneStar"},
        {PlayerStarRating::TwoStar, "TwoStar"},
        {PlayerStarRating::ThreeStar, "ThreeStar"},
    }};
};

enum class PlayerType : int {
    None = 0,
    Batsman = 1,
    Bowler = 2,
    AllRounder = 3,
    WicketKeeper = 4,
};
template <>
struct EnumTable<PlayerType> {
    static constexpr std::array<std::pair<PlayerType, std::string_view>, 5> entries{{
        {PlayerType::None, "None"},
        {PlayerType::Batsman, "Batsman"},
        {PlayerType::Bowler, "Bowler"},
        {PlayerType::AllRounder, "AllRounder"},
        {PlayerType::WicketKeeper, "WicketKeeper"},
    }};
};

enum class RewardMultiplierType : int {
    None = 0,
    Over = 1,
    Chapter = 2,
    Bet = 3,
};
template <>
struct EnumTable<RewardMultiplierType> {
    static constexpr std::array<std::pair<RewardMultiplierType, std::string_view>, 4> entries{{
        {RewardMultiplierType::None, "None"},
        {RewardMultiplierType::Over, "Over"},
        {RewardMultiplierType::Chapter, "Chapter"},
        {RewardMultiplierType::Bet, "Bet"},
    }};
};

enum class RewardSytemType : int {
    RunsBasedRewardSystem = 0,
    GameModeBasedRewardSystem = 1,
    OversBasedRewardSystem = 2,
};
template <>
struct EnumTable<RewardSytemType> {
    static constexpr std::array<std::pair<RewardSytemType, std::string_view>, 3> entries{{
        {RewardSytemType::RunsBasedRewardSystem, "RunsBasedRewardSystem"},
        {RewardSytemType::GameModeBasedRewardSystem, "GameModeBasedRewardSystem"},
        {RewardSytemType::OversBasedRewardSystem, "OversBasedRewardSystem"},
    }};
};

enum class RewardType : int {
    SoftCurrency = 0,
    HardCurrency = 1,
    GameMode = 2,
    Energy = 3,
};
template <>
struct EnumTable<RewardType> {
    static constexpr std::array<std::pair<RewardType, std::string_view>, 4> entries{{
        {RewardType::SoftCurrency, "SoftCurrency"},
        {RewardType::HardCurrency, "HardCurrency"},
        {RewardType::GameMode, "GameMode"},
        {RewardType::Energy, "Energy"},
    }};
};

enum class RunState : int {
    None = 0,
    Running = 1,
    Reached = 2,
};
template <>
struct EnumTable<RunState> {
    static constexpr std::array<std::pair<RunState, std::string_view>, 3> entries{{
        {RunState::None, "None"},
        {RunState::Running, "Running"},
        {RunState::Reached, "Reached"},
    }};
};

enum class SeriesType : int {
    None = -1,
    Progressive = 0,
    Non_Progressive = 1,
};
template <>
struct EnumTable<SeriesType> {
    static constexpr std::array<std::pair<SeriesType, std::string_view>, 3> entries{{
        {SeriesType::None, "None"},
        {SeriesType::Progressive, "Progressive"},
        {SeriesType::Non_Progressive, "Non_Progressive"},
    }};
};

enum class SessionStatus : int {
    None = 0,
    Available = 1,
    Active = 2,
    InActive = 3,
};
template <>
struct EnumTable<SessionStatus> {
    static constexpr std::array<std::pair<SessionStatus, std::string_view>, 4> entries{{
        {SessionStatus::None, "None"},
        {SessionStatus::Available, "Available"},
        {SessionStatus::Active, "Active"},
        {SessionStatus::InActive, "InActive"},
    }};
};

enum class SessionType : int {
    None = 0,
    Batting = 1,
    Bowling = 2,
    Fielding = 3,
    TeamBatting = 4,
    TeamBowling = 5,
    Extras = 6,
};
template <>
struct EnumTable<SessionType> {
    static constexpr std::array<std::pair<SessionType, std::string_view>, 7> entries{{
        {SessionType::None, "None"},
        {SessionType::Batting, "Batting"},
        {SessionType::Bowling, "Bowling"},
        {SessionType::Fielding, "Fielding"},
        {SessionType::TeamBatting, "TeamBatting"},
        {SessionType::TeamBowling, "TeamBowling"},
        {SessionType::Extras, "Extras"},
    }};
};

enum class ShotPredictionDirection : int {
    Left = 0,
    Right = 1,
    Back = 2,
    Straight = 3,
};
template <>
struct EnumTable<ShotPredictionDirection> {
    static constexpr std::array<std::pair<ShotPredictionDirection, std::string_view>, 4> entries{{
        {ShotPredictionDirection::Left, "Left"},
        {ShotPredictionDirection::Right, "Right"},
        {ShotPredictionDirection::Back, "Back"},
        {ShotPredictionDirection::Straight, "Straight"},
    }};
};

enum class ShotPredictionType : int {
    InnerCircle = 0,
    Four = 1,
    Six = 2,
    LongShot = 3,
};
template <>
struct EnumTable<ShotPredictionType> {
    static constexpr std::array<std::pair<ShotPredictionType, std::string_view>, 4> entries{{
        {ShotPredictionType::InnerCircle, "InnerCircle"},
        {ShotPredictionType::Four, "Four"},
        {ShotPredictionType::Six, "Six"},
        {ShotPredictionType::LongShot, "LongShot"},
    }};
};

enum class ShotTiming : int {
    NONE = 0,
    EARLY = 1,
    GOOD = 2,
    PERFECT = 3,
    LATE_BUT_GOOD = 4,
    LATE = 5,
    MISS = 6,
};
template <>
struct EnumTable<ShotTiming> {
    static constexpr std::array<std::pair<ShotTiming, std::string_view>, 7> entries{{
        {ShotTiming::NONE, "NONE"},
        {ShotTiming::EARLY, "EARLY"},
        {ShotTiming::GOOD, "GOOD"},
        {ShotTiming::PERFECT, "PERFECT"},
        {ShotTiming::LATE_BUT_GOOD, "LATE_BUT_GOOD"},
        {ShotTiming::LATE, "LATE"},
        {ShotTiming::MISS, "MISS"},
    }};
};

enum class ShotType : int {
    GROUNDED = 0,
    LOFT = 1,
};
template <>
struct EnumTable<ShotType> {
    static constexpr std::array<std::pair<ShotType, std::string_view>, 2> entries{{
        {ShotType::GROUNDED, "GROUNDED"},
        {ShotType::LOFT, "LOFT"},
    }};
};

enum class SoftCurrencyType : int {
    none = 0,
    Coin = 1,
    Energy = 2,
};
template <>
struct EnumTable<SoftCurrencyType> {
    static constexpr std::array<std::pair<SoftCurrencyType, std::string_view>, 3> entries{{
        {SoftCurrencyType::none, "none"},
        {SoftCurrencyType::Coin, "Coin"},
        {SoftCurrencyType::Energy, "Energy"},
    }};
};

enum class StateOperation : int {
    Enter = 0,
    Exit = 1,
};
template <>
struct EnumTable<StateOperation> {
    static constexpr std::array<std::pair<StateOperation, std::string_view>, 2> entries{{
        {StateOperation::Enter, "Enter"},
        {StateOperation::Exit, "Exit"},
    }};
};

enum class StoreItemPurchaseMode : int {
    None = 0,
    SoftCurrencyPurchaseMode = 1,
    HardCurrencyPurchaseMode = 2,
    RealMoneyPurchaseMode = 3,
    WatchRewardVideo = 4,
};
template <>
struct EnumTable<StoreItemPurchaseMode> {
    static constexpr std::array<std::pair<StoreItemPurchaseMode, std::string_view>, 5> entries{{
        {StoreItemPurchaseMode::None, "None"},
        {StoreItemPurchaseMode::SoftCurrencyPurchaseMode, "SoftCurrencyPurchaseMode"},
        {StoreItemPurchaseMode::HardCurrencyPurchaseMode, "HardCurrencyPurchaseMode"},
        {StoreItemPurchaseMode::RealMoneyPurchaseMode, "RealMoneyPurchaseMode"},
        {StoreItemPurchaseMode::WatchRewardVideo, "WatchRewardVideo"},
    }};
};

enum class StoreItemType : int {
    None = 0,
    ConsumableItem = 1,
    SubscriptionItem = 2,
    EquippableItem = 3,
    NonConsumableItem = 4,
};
template <>
struct EnumTable<StoreItemType> {
    static constexpr std::array<std::pair<StoreItemType, std::string_view>, 5> entries{{
        {StoreItemType::None, "None"},
        {StoreItemType::ConsumableItem, "ConsumableItem"},
        {StoreItemType::SubscriptionItem, "SubscriptionItem"},
        {StoreItemType::EquippableItem, "EquippableItem"},
        {StoreItemType::NonConsumableItem, "NonConsumableItem"},
    }};
};

enum class SwipeDirection : int {
    None = 0,
    Up = 1,
    Right = 2,
    Down = 3,
    Left = 4,
    UpRight = 5,
    Upleft = 6,
    DownRight = 7,
    DownLeft = 8,
};
template <>
struct EnumTable<SwipeDirection> {
    static constexpr std::array<std::pair<SwipeDirection, std::string_view>, 9> entries{{
        {SwipeDirection::None, "None"},
        {SwipeDirection::Up, "Up"},
        {SwipeDirection::Right, "Right"},
        {SwipeDirection::Down, "Down"},
        {SwipeDirection::Left, "Left"},
        {SwipeDirection::UpRight, "UpRight"},
        {SwipeDirection::Upleft, "Upleft"},
        {SwipeDirection::DownRight, "DownRight"},
        {SwipeDirection::DownLeft, "DownLeft"},
    }};
};

enum class SwipeLength : int {
    Short = 0,
    Long = 1,
};
template <>
struct EnumTable<SwipeLength> {
    static constexpr std::array<std::pair<SwipeLength, std::string_view>, 2> entries{{
        {SwipeLength::Short, "Short"},
        {SwipeLength::Long, "Long"},
    }};
};

enum class TeamType : int {
    None = -1,
    All = 0,
    International = 1,
    AsiaCup = 2,
    IPL = 50,
    BigBash = 51,
    StarEleven = 100,
};
template <>
struct EnumTable<TeamType> {
    static constexpr std::array<std::pair<TeamType, std::string_view>, 7> entries{{
        {TeamType::None, "None"},
        {TeamType::All, "All"},
        {TeamType::International, "International"},
        {TeamType::AsiaCup, "AsiaCup"},
        {TeamType::IPL, "IPL"},
        {TeamType::BigBash, "BigBash"},
        {TeamType::StarEleven, "StarEleven"},
    }};
};

enum class TestMatchType : int {
    Classic = 0,
    Pro = 1,
};
template <>
struct EnumTable<TestMatchType> {
    static constexpr std::array<std::pair<TestMatchType, std::string_view>, 2> entries{{
        {TestMatchType::Classic, "Classic"},
        {TestMatchType::Pro, "Pro"},
    }};
};

enum class TournamentStage : int {
    Leagues = 0,
    Quarters = 1,
    SemiFinals = 2,
    Finals = 3,
};
template <>
struct EnumTable<TournamentStage> {
    static constexpr std::array<std::pair<TournamentStage, std::string_view>, 4> entries{{
        {TournamentStage::Leagues, "Leagues"},
        {TournamentStage::Quarters, "Quarters"},
        {TournamentStage::SemiFinals, "SemiFinals"},
        {TournamentStage::Finals, "Finals"},
    }};
};

enum class TutorialStatus : int {
    None = 0,
    InProgress = 1,
    Finished = 2,
};
template <>
struct EnumTable<TutorialStatus> {
    static constexpr std::array<std::pair<TutorialStatus, std::string_view>, 3> entries{{
        {TutorialStatus::None, "None"},
        {TutorialStatus::InProgress, "InProgress"},
        {TutorialStatus::Finished, "Finished"},
    }};
};

enum class TutorialType : int {
    BattingSwipe = 0,
    BattingTap = 1,
    Bowling = 2,
    MAX = 3,
};
template <>
struct EnumTable<TutorialType> {
    static constexpr std::array<std::pair<TutorialType, std::string_view>, 4> entries{{
        {TutorialType::BattingSwipe, "BattingSwipe"},
        {TutorialType::BattingTap, "BattingTap"},
        {TutorialType::Bowling, "Bowling"},
        {TutorialType::MAX, "MAX"},
    }};
};

enum class UserStats : int {
    Coins = 0,
    Energy = 1,
    TotalRuns = 2,
    FoursCount = 3,
    SixesCount = 4,
    WicketsTaken = 5,
    TrophiesWon = 6,
    HalfCenturiesCount = 7,
    CenturiesCount = 8,
    HighestScore = 9,
    Experience = 10,
    HattrickCount = 11,
    Revive = 12,
};
template <>
struct EnumTable<UserStats> {
    static constexpr std::array<std::pair<UserStats, std::string_view>, 13> entries{{
        {UserStats::Coins, "Coins"},
        {UserStats::Energy, "Energy"},
        {UserStats::TotalRuns, "TotalRuns"},
        {UserStats::FoursCount, "FoursCount"},
        {UserStats::SixesCount, "SixesCount"},
        {UserStats::WicketsTaken, "WicketsTaken"},
        {UserStats::TrophiesWon, "TrophiesWon"},
        {UserStats::HalfCenturiesCount, "HalfCenturiesCount"},
        {UserStats::CenturiesCount, "CenturiesCount"},
        {UserStats::HighestScore, "HighestScore"},
        {UserStats::Experience, "Experience"},
        {UserStats::HattrickCount, "HattrickCount"},
        {UserStats::Revive, "Revive"},
    }};
};

enum class UserStatsModeSpecific : int {
    TotalMatchesPlayed = 0,
    TotalVictories = 1,
};
template <>
struct EnumTable<UserStatsModeSpecific> {
    static constexpr std::array<std::pair<UserStatsModeSpecific, std::string_view>, 2> entries{{
        {UserStatsModeSpecific::TotalMatchesPlayed, "TotalMatchesPlayed"},
        {UserStatsModeSpecific::TotalVictories, "TotalVictories"},
    }};
};

enum class WicketSide : int {
    KeeperEnd = 0,
    BowlerEnd = 1,
};
template <>
struct EnumTable<WicketSide> {
    static constexpr std::array<std::pair<WicketSide, std::string_view>, 2> entries{{
        {WicketSide::KeeperEnd, "KeeperEnd"},
        {WicketSide::BowlerEnd, "BowlerEnd"},
    }};
};

enum class WicketType : int {
    None = 0,
    Bowled = 1,
    LBW = 2,
    Caught = 3,
    Runout = 4,
    Stumped = 5,
};
template <>
struct EnumTable<WicketType> {
    static constexpr std::array<std::pair<WicketType, std::string_view>, 6> entries{{
        {WicketType::None, "None"},
        {WicketType::Bowled, "Bowled"},
        {WicketType::LBW, "LBW"},
        {WicketType::Caught, "Caught"},
        {WicketType::Runout, "Runout"},
        {WicketType::Stumped, "Stumped"},
    }};
};

enum class scoreBasedRewards : int {
    None = 0,
    one = 1,
    two = 2,
    three = 3,
    four = 4,
    six = 5,
    wicket = 6,
    dotBall = 7,
    maidenOver = 8,
    hatTrick = 9,
    halfCentury = 10,
    century = 11,
};
template <>
struct EnumTable<scoreBasedRewards> {
    static constexpr std::array<std::pair<scoreBasedRewards, std::string_view>, 12> entries{{
        {scoreBasedRewards::None, "None"},
        {scoreBasedRewards::one, "one"},
        {scoreBasedRewards::two, "two"},
        {scoreBasedRewards::three, "three"},
        {scoreBasedRewards::four, "four"},
        {scoreBasedRewards::six, "six"},
        {scoreBasedRewards::wicket, "wicket"},
        {scoreBasedRewards::dotBall, "dotBall"},
        {scoreBasedRewards::maidenOver, "maidenOver"},
        {scoreBasedRewards::hatTrick, "hatTrick"},
        {scoreBasedRewards::halfCentury, "halfCentury"},
        {scoreBasedRewards::century, "century"},
    }};
};

// Keys of the application settings (GameSettings); the stored key of a setting is "@#$" + its name.
enum class GameSettingType : int {
    TeamA = 0,
    TeamB = 1,
    Overs = 2,
    GameMode = 3,
    IsSavedSession = 4,
    GoToMenuUIScreenDirectly = 5,
    GoToMenuUIScreenDirectlySubPanel = 6,
    CurrentMatchEnergyRequired = 7,
    Ground = 8,
    Climate = 9,
    BattingControl = 10,
    BowlingControl = 11,
    MasterVolume = 12,
    MusicVolume = 13,
    SFXVolume = 14,
    CrowdVolume = 15,
    CommentaryVolume = 16,
    EquippedBat = 17,
    EquippedBall = 18,
    GameDifficulty = 19,
    CameraView = 20,
    Graphics = 21,
    Vibration = 22,
    AudioLanguage = 23,
    TextLanguage = 24,
};
template <>
struct EnumTable<GameSettingType> {
    static constexpr std::array<std::pair<GameSettingType, std::string_view>, 25> entries{{
        {GameSettingType::TeamA, "TeamA"},
        {GameSettingType::TeamB, "TeamB"},
        {GameSettingType::Overs, "Overs"},
        {GameSettingType::GameMode, "GameMode"},
        {GameSettingType::IsSavedSession, "IsSavedSession"},
        {GameSettingType::GoToMenuUIScreenDirectly, "GoToMenuUIScreenDirectly"},
        {GameSettingType::GoToMenuUIScreenDirectlySubPanel, "GoToMenuUIScreenDirectlySubPanel"},
        {GameSettingType::CurrentMatchEnergyRequired, "CurrentMatchEnergyRequired"},
        {GameSettingType::Ground, "Ground"},
        {GameSettingType::Climate, "Climate"},
        {GameSettingType::BattingControl, "BattingControl"},
        {GameSettingType::BowlingControl, "BowlingControl"},
        {GameSettingType::MasterVolume, "MasterVolume"},
        {GameSettingType::MusicVolume, "MusicVolume"},
        {GameSettingType::SFXVolume, "SFXVolume"},
        {GameSettingType::CrowdVolume, "CrowdVolume"},
        {GameSettingType::CommentaryVolume, "CommentaryVolume"},
        {GameSettingType::EquippedBat, "EquippedBat"},
        {GameSettingType::EquippedBall, "EquippedBall"},
        {GameSettingType::GameDifficulty, "GameDifficulty"},
        {GameSettingType::CameraView, "CameraView"},
        {GameSettingType::Graphics, "Graphics"},
        {GameSettingType::Vibration, "Vibration"},
        {GameSettingType::AudioLanguage, "AudioLanguage"},
        {GameSettingType::TextLanguage, "TextLanguage"},
    }};
};

namespace GameConsts {

using cricket::ActorCommandType;
using cricket::AudioChannelType;
using cricket::AudioStates;
using cricket::BallDeliveryType;
using cricket::BallDirection;
using cricket::BallHeight;
using cricket::BallLength;
using cricket::BallLengthType;
using cricket::BallState;
using cricket::BallType;
using cricket::Bats;
using cricket::BatsmanActionType;
using cricket::BatsmanAnticipationType;
using cricket::BatsmanIdleMovementType;
using cricket::BattingAnimation;
using cricket::BattingStyle;
using cricket::BattingTutorialState;
using cricket::BowlingStyle;
using cricket::BowlingTutorialState;
using cricket::ByesType;
using cricket::CameraStates;
using cricket::CameraView;
using cricket::ChallengeStar;
using cricket::ChallengeStatus;
using cricket::ChallengeType;
using cricket::ClimateType;
using cricket::CricketerType;
using cricket::Difficulty;
using cricket::FielderActionType;
using cricket::FieldPresetEventType;
using cricket::FieldStateEventType;
using cricket::FriendRequestType;
using cricket::GameMode;
using cricket::GamePlayStateType;
using cricket::Graphics;
using cricket::GridPos;
using cricket::GroundType;
using cricket::InGameStateType;
using cricket::InputControlsType;
using cricket::Language;
using cricket::MinimapEventType;
using cricket::OpponentReadyStatus;
using cricket::ParticleType;
using cricket::PlayerHeight;
using cricket::PlayerSide;
using cricket::PlayerStarRating;
using cricket::PlayerType;
using cricket::RewardMultiplierType;
using cricket::RewardSytemType;
using cricket::RewardType;
using cricket::RunState;
using cricket::scoreBasedRewards;
using cricket::SeriesType;
using cricket::SessionStatus;
using cricket::SessionType;
using cricket::ShotPredictionDirection;
using cricket::ShotPredictionType;
using cricket::ShotTiming;
using cricket::ShotType;
using cricket::SoftCurrencyType;
using cricket::StateOperation;
using cricket::StoreItemPurchaseMode;
using cricket::StoreItemType;
using cricket::SwipeDirection;
using cricket::SwipeLength;
using cricket::TeamType;
using cricket::TestMatchType;
using cricket::TournamentStage;
using cricket::TutorialStatus;
using cricket::TutorialType;
using cricket::UserStats;
using cricket::UserStatsModeSpecific;
using cricket::WicketSide;
using cricket::WicketType;

namespace Consts {
inline constexpr std::string_view MainMenu = "Menu";
inline constexpr std::string_view Loading = "Loading";
inline constexpr std::string_view Game = "Game";
inline constexpr std::string_view Splash = "Splash";
inline constexpr int FielderCount = 9;
inline constexpr int TeamCount = 11;
inline constexpr int MaxTeamCount = 15;
inline constexpr int myTeamId = 12;
inline constexpr int opponentTeamId = 13;
inline constexpr int defaultEquippedBatId = 100;
}  // namespace Consts

namespace TestMatchMode {
// Day5 of the test-match day type.
inline constexpr int maxPermittedDays = 4;
inline constexpr int maxInningCount = 4;
inline constexpr int inningsTopPlayersCountForSaving = 1;
}  // namespace TestMatchMode

namespace PreferenceKeys {
inline constexpr std::string_view TeamCustomSquadPrefix = "teamSquadCust";
inline constexpr char TeamCustomSquadSeparator = '-';
inline constexpr std::string_view UnlockedItems = "unlockedItems";
inline constexpr std::string_view EquippedBat = "equippedBat";
inline constexpr std::string_view EquippedBall = "equippedBowl";
inline constexpr std::string_view EquippedTheme = "equippedTheme";
inline constexpr std::string_view UnlockedStorePlayer = "unlockedStorePlayer";
inline constexpr std::string_view EncryptedURLKey = "encryptedURLKey";
inline constexpr std::string_view EncryptedDeviceToken = "encryptedDeviceToken";
inline constexpr std::string_view DeviceID = "deviceID";
inline constexpr std::string_view UserGuestId = "userGuestId";
inline constexpr std::string_view UserSocialId = "userSocialId";
inline constexpr std::string_view UserLevelSocialId = "userLevelSocialId";
inline constexpr std::string_view UserLevel = "userLevel";
inline constexpr std::string_view PlayedForFirstTime = "playedForFirstTime";
}  // namespace PreferenceKeys

namespace DataConsts {
namespace ConfigFileKeys {
inline constexpr std::string_view offlineConfigFileKey = "AssetBundleConfigFileRawData";
inline constexpr std::string_view BundleLink = "link";
inline constexpr std::string_view BundleVersion = "version";
inline constexpr std::string_view GroupNodeSuffix = "GroupNode";
inline constexpr std::string_view BeforeMainMenu = "BeforeMainMenu";
inline constexpr std::string_view BeforeInGame = "BeforeInGame";
}  // namespace ConfigFileKeys

namespace ResourcesFilePath {
inline constexpr std::string_view GameContent = "GameData/GameContent";
inline constexpr std::string_view Stores = "StoreData/StoreData";
namespace UI {
inline constexpr std::string_view MenuSceneUIPrefab = "UI Prefabs/MenuUI";
inline constexpr std::string_view IngameSceneUIPrefab = "UI Prefabs/InGameUI";
inline constexpr std::string_view LoadingSceneUIPrefabRoot = "UI Prefabs/LoadingScene/";
}  // namespace UI
}  // namespace ResourcesFilePath

// Bundle names.
namespace AssetDataBundleKeys {
inline constexpr std::string_view GameContentKey = "GameContent";
inline constexpr std::string_view UIPrefabs = "uiprefabs";
inline constexpr std::string_view GameModeStateControllers = "GameModeStateControllers";
inline constexpr std::string_view PlayerModel = "PlayerModel";
inline constexpr std::string_view StadiumsData = "StadiumsData";
inline constexpr std::string_view AudioData = "AudioData";
inline constexpr std::string_view MiniGames = "MiniGames";
inline constexpr std::string_view ChallengesData = "ChallengesData";
inline constexpr std::string_view CommonResources = "CommonResources";
inline constexpr std::string_view DailyContent = "DailyContent";
inline constexpr std::string_view InventoryData = "InventoryData";
inline constexpr std::string_view StoreData = "StoreData";
inline constexpr std::string_view ContestData = "Contest";
}  // namespace AssetDataBundleKeys

namespace ErrorMessages {
inline constexpr std::string_view ErrorDownloadingBundle = "ErrorDownloading";
}  // namespace ErrorMessages

namespace PlayerRigNames {
inline constexpr std::string_view face = "Face_01";
inline constexpr std::string_view gloves = "Gloves";
inline constexpr std::string_view helmet = "Helmet_01";
inline constexpr std::string_view pads = "";
}  // namespace PlayerRigNames
}  // namespace DataConsts

// Swipe timing windows (seconds).
struct SwipeTimings {
    float early = 0.5f;
    float good = 0.3f;
    float perfect = 0.2f;
    float lateButGood = 0.1f;
    float late = 0.0f;
    float veryLate = -0.1f;
};

// A content-server profile.
struct SeverInfo {
    std::string versionControlURL;
    std::string assetBundleConfigFileURL_LOW_END;
    std::string assetBundleConfigFileURL_HIGH_END;
    float assetBundleConfigFileTimeOut = 3.0f;
    int vramCapForLowEnd = 512;

    // The configuration address for this device's graphics tier (logs the tier and memory).
    std::string GetAssetBundleConfigFileURL() const;
    // Same, for an explicit tier and memory.
    std::string GetAssetBundleConfigFileURL(bool highEnd, int graphicsMemoryMb) const;
};

// Records the online client sends to the game server.
struct GameInfo {
    std::string gameId;
};
struct GameVersionInfo {
    std::string buildVersion;
};

}  // namespace GameConsts
}  // namespace cricket
