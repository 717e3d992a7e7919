/*
 * Gathers compile-time constants and a few plain records under GameConsts. The constants are
 * inline constexpr, so the source files that include them share one definition, and the
 * string_views point at literals that live as long as the program. The using-declarations make
 * GameConsts::X and cricket::X the same type, so values pass between the two spellings without a
 * cast. SeverInfo is the one record with methods; they are const and return the address as a
 * string of the caller's own.
 */
#pragma once
// Scene names, stored keys, resource paths and server settings; the GameConsts namespace
// also names every enumeration.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "game/base/FieldConsts.h"
#include "game/base/MatchConsts.h"
#include "game/base/ProfileConsts.h"
#include "game/base/SettingsConsts.h"

namespace cricket {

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
// Eleven players less the bowler and the wicketkeeper. It is a literal of its own, so changing
// TeamCount does not change it.
inline constexpr int FielderCount = 9;
inline constexpr int TeamCount = 11;
// Four higher than TeamCount, so an array sized by TeamCount must not be indexed up to this limit.
inline constexpr int MaxTeamCount = 15;
// Must differ from opponentTeamId, or a comparison of ids could not tell the two sides apart.
inline constexpr int myTeamId = 12;
inline constexpr int opponentTeamId = 13;
inline constexpr int defaultEquippedBatId = 100;
}  // namespace Consts

namespace TestMatchMode {
// Day5 of the test-match day type.
inline constexpr int maxPermittedDays = 4;
// Two innings for each of the two sides, as in a Test match. It is a count: numbered from zero,
// the last innings is 3.
inline constexpr int maxInningCount = 4;
inline constexpr int inningsTopPlayersCountForSaving = 1;
}  // namespace TestMatchMode

namespace PreferenceKeys {
// The text of these keys identifies values already stored. A constant can be renamed freely, but
// changing its string leaves the old value unread.
inline constexpr std::string_view TeamCustomSquadPrefix = "teamSquadCust";
// A char, unlike the string_views around it; append it to a std::string with += or push_back.
inline constexpr char TeamCustomSquadSeparator = '-';
inline constexpr std::string_view UnlockedItems = "unlockedItems";
inline constexpr std::string_view EquippedBat = "equippedBat";
// The stored text ends in Bowl although the constant says Ball, so use the constant rather than
// typing the key by hand.
inline constexpr std::string_view EquippedBall = "equippedBowl";
inline constexpr std::string_view EquippedTheme = "equippedTheme";
inline constexpr std::string_view UnlockedStorePlayer = "unlockedStorePlayer";
inline constexpr std::string_view EncryptedURLKey = "encryptedURLKey";
inline constexpr std::string_view EncryptedDeviceToken = "encryptedDeviceToken";
inline constexpr std::string_view DeviceID = "deviceID";
inline constexpr std::string_view UserGuestId = "userGuestId";
inline constexpr std::string_view UserSocialId = "userSocialId";
// This key begins with the whole of the userLevel key, so a search by that prefix would find both.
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
// These paths carry no file extension. The folder is part of the text, so this path does not equal
// the bundle name in GameContentKey.
inline constexpr std::string_view GameContent = "GameData/GameContent";
inline constexpr std::string_view Stores = "StoreData/StoreData";
namespace UI {
inline constexpr std::string_view MenuSceneUIPrefab = "UI Prefabs/MenuUI";
inline constexpr std::string_view IngameSceneUIPrefab = "UI Prefabs/InGameUI";
// Ends in a slash, so a prefab name is appended directly; the two paths above are already
// complete.
inline constexpr std::string_view LoadingSceneUIPrefabRoot = "UI Prefabs/LoadingScene/";
}  // namespace UI
}  // namespace ResourcesFilePath

// Bundle names.
namespace AssetDataBundleKeys {
inline constexpr std::string_view GameContentKey = "GameContent";
// All lower case, unlike the other names here. Comparing string_views is case-sensitive, so
// "UIPrefabs" would not match.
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
// The text differs from the constant's own name, so it cannot be derived from the identifier.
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
    // The values fall in field order from 0.5 to -0.1. A chain of threshold tests from early to
    // veryLate depends on that, so keep a tuned value between its neighbours: good, for example,
    // between 0.5 and 0.2.
    float early = 0.5f;
    float good = 0.3f;
    float perfect = 0.2f;
    float lateButGood = 0.1f;
    float late = 0.0f;
    // Negative, so it lies beyond the zero point that late marks.
    float veryLate = -0.1f;
};

// A content-server profile.
struct SeverInfo {
    // The three addresses start empty and must be filled in for each profile, while the time-out
    // and the memory limit start at 3 and 512.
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
// A record apart from GameInfo, so a build version can be passed without a game id.
struct GameVersionInfo {
    std::string buildVersion;
};

}  // namespace GameConsts
}  // namespace cricket
