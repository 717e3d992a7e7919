#pragma once
// The player's saved profile: the statistics, two statistics per game mode, unlocked store
// items and players, and the equipped bat, ball and theme, kept in memory and written to the
// preferences store as delimited text under fixed keys.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/base/EnumValue.h"
#include "game/base/GameConsts.h"

namespace cricket {

class UserProfile {
public:
    UserProfile(size_t statsCount, size_t modesCount, size_t perModeCount)
        : playerData(statsCount, 0),
          modeSpecificPlayerData(modesCount, std::vector<int32_t>(perModeCount, 0)) {}
    std::vector<int32_t> playerData;
    std::vector<std::vector<int32_t>> modeSpecificPlayerData;
};

// A class with no fields and no behaviour.
class UserProgressTracker {};

class UserProfileManager {
public:
    static constexpr const char* kUserData = "USERDATA";
    static constexpr const char* kModeSpecific = "USERDATAMODESPECIFIC";
    static constexpr const char* kUnlockedItems = "unlockedItems";
    static constexpr const char* kUnlockedStorePlayer = "unlockedStorePlayer";
    static constexpr const char* kEquippedBat = "equippedBat";
    static constexpr const char* kEquippedBall = "equippedBowl";
    static constexpr const char* kEquippedTheme = "equippedTheme";
    static constexpr const char* kPlayedForFirstTime = "playedForFirstTime";
    static constexpr int kDefaultBat = 100;
    static constexpr int kDefaultTheme = 200;
    // The ball used when the catalogue names none.
    static constexpr int kFallbackBall = 300;

    UserProfileManager(EnumValue userStats, EnumValue gameModes, EnumValue modeSpecific);

    void LoadCurrentProfile();
    void SaveCurrentProfile();
    void SetplayerData(int statIndex, int value, bool replace);
    void SetplayerRewardData(RewardType type, int amount);
    void SetGameModeSpecificData(int gameMode, int perModeStat, int value, bool replace);
    int GetPlayerDataForKey(int statIndex) const;
    std::vector<int> GetPlayerDataForKeys(const std::vector<int>& statIndexes) const;
    // For each listed mode (every mode when null) in order.
    std::vector<int> GetGameModeDataForKey(int perModeStat, const std::vector<int>* modes) const;
    std::vector<int> GetGameModeDataForMode(const std::vector<int>& perModeStats,
                                            int gameMode) const;

    std::string GetStringFromPlayerData() const;
    void LoadPlayerDataFromJsonString(const std::string& text);
    // Coins below 0, energy below 0 or above the limit and any statistic at a 32-bit limit are
    // refused with a warning; the value in memory (the default for a new profile) is kept.
    // Additions to a statistic saturate one short of those limits.
    bool StoredValueInRange(int stat, int32_t value) const;
    std::string GetStringFromModeSpecificData() const;
    std::string GetStringForGameModeData(int gameMode) const;
    void LoadModeSpecificDataFromString(const std::string& text);

    void LoadUserUnlockedItems();
    void SaveUserUnlockedItem();
    void SetUserUnlockedItem(int id);
    std::vector<int>& GetUserUnlockedItemList() { return unlockedItemList; }
    bool IsItemUnlocked(int id) const;

    void LoadUnlockedStorePlayer();
    void SaveUnlockedStorePlayer();
    void SetUnlockedStorePlayer(int id);
    std::vector<int>& GetUnlockedStorePlayerList() { return unlockedStorePlayerList; }

    void LoadUserEquippedItems();
    // Writes the last permanent bat and ball (never a one-match choice) and the theme.
    void SaveUserEquippedItems();
    // Equips a bat or ball; a permanent choice also becomes the one saved.
    void EquipBat(int id, bool forOneMatch);
    void EquipBall(int id, bool forOneMatch);

    void LoadAnExistingPlayerProfile(const UserProfile& profile) { playerProfile = profile; }
    const UserProfile& profile() const { return playerProfile; }

    int EquippedBatID() const { return equippedBatID; }
    void EquippedBatID(int v) { equippedBatID = v; }
    int EquippedBallID() const { return equippedBallID; }
    void EquippedBallID(int v) { equippedBallID = v; }
    int EquippedTheme() const { return equippedTheme; }
    void EquippedTheme(int v) { equippedTheme = v; }
    int EquippedPlayer() const { return equippedPlayer; }
    void EquippedPlayer(int v) { equippedPlayer = v; }
    int EquippedStadium() const { return equippedStadium; }
    void EquippedStadium(int v) { equippedStadium = v; }
    int EquippedOver() const { return equippedOver; }
    void EquippedOver(int v) { equippedOver = v; }
    bool ResetEquippedBatOnLevelLoad() const { return resetEquippedBatOnLevelLoad; }
    void ResetEquippedBatOnLevelLoad(bool v) { resetEquippedBatOnLevelLoad = v; }
    bool ResetEquippedBallOnLevelLoad() const { return resetEquippedBallOnLevelLoad; }
    void ResetEquippedBallOnLevelLoad(bool v) { resetEquippedBallOnLevelLoad = v; }
    bool ResetEquippedThemeOnLevelLoad() const { return resetEquippedThemeOnLevelLoad; }
    void ResetEquippedThemeOnLevelLoad(bool v) { resetEquippedThemeOnLevelLoad = v; }
    bool ResetEquippedplayerOnLevelLoad() const { return resetEquippedplayerOnLevelLoad; }
    void ResetEquippedplayerOnLevelLoad(bool v) { resetEquippedplayerOnLevelLoad = v; }
    bool ResetEquippedStadiumOnLevelLoad() const { return resetEquippedStadiumOnLevelLoad; }
    void ResetEquippedStadiumOnLevelLoad(bool v) { resetEquippedStadiumOnLevelLoad = v; }
    bool ResetEquippedOverOnLevelLoad() const { return resetEquippedOverOnLevelLoad; }
    void ResetEquippedOverOnLevelLoad(bool v) { resetEquippedOverOnLevelLoad = v; }

    // The catalogue's default ball: the first ball row shipped equipped, else the first one
    // that costs nothing, else the first; kFallbackBall without a catalogue.
    static int DefaultBallID();

private:
    // The member of a stored name: exact name, or a decimal number taken as the value.
    static bool ParseMember(const EnumValue& e, const std::string& name, int& value,
                            std::string& error);
    static void LoadIdList(const char* key, std::vector<int>& list, const char* noDataLine);
    static void SaveIdList(const char* key, const std::vector<int>& list, const char* logPrefix);

    EnumValue userStatsEnumType;
    size_t userStatsEnumSize;
    EnumValue gameModesEnumType;
    size_t gameModesEnumSize;
    EnumValue modeSpecificEnumType;
    size_t modeSpecificEnumSize;
    UserProfile playerProfile;
    std::vector<int> unlockedItemList;
    std::vector<int> unlockedStorePlayerList;
    int equippedBatID = kDefaultBat;
    int equippedBallID = kFallbackBall;
    int equippedTheme = kDefaultTheme;
    int equippedPlayer = 0;
    int equippedStadium = 0;
    int equippedOver = 0;
    bool resetEquippedBatOnLevelLoad = false;
    bool resetEquippedBallOnLevelLoad = false;
    bool resetEquippedThemeOnLevelLoad = false;
    bool resetEquippedplayerOnLevelLoad = false;
    bool resetEquippedStadiumOnLevelLoad = false;
    bool resetEquippedOverOnLevelLoad = false;
    // The bat and ball last equipped for good: what the equipment save writes.
    int permanentBatID = kDefaultBat;
    int permanentBallID = kFallbackBall;
};

}  // namespace cricket
