/*
 * Holds the player's counters, per-mode counters, unlocked ids and equipped items in memory and
 * mirrors them to SaveManager as short texts and integers. The constructor sizes the tables from
 * three enums, loads the stored text into them and grants the starting coins on a first run;
 * unlocked and equipped items are loaded by separate calls. Counters are stored beside the names
 * of their statistic or mode, and a value that cannot be read leaves its cell as it was. The load
 * methods for ids and equipment also create missing keys, which the matching save methods require,
 * so loading has to come first.
 */
#include "game/content/UserProfileManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

#include "engine/log/Debug.h"
#include "game/content/StoreData.h"
#include "game/core/EventUtils.h"
#include "game/core/Globals.h"
#include "game/core/SaveManager.h"
#include "game/core/Utils.h"
#include "game/events/DataQueryEvents.h"

namespace cricket {

using engine::Debug;

namespace {

// Stored counters stay strictly inside the 32-bit range: additions stop one short of either
// limit, and a stored limit value is refused at load.
constexpr int32_t kCounterMax = std::numeric_limits<int32_t>::max() - 1;
// The range kept is therefore -2147483647 to 2147483646.
constexpr int32_t kCounterMin = std::numeric_limits<int32_t>::min() + 1;

// Adds in 64 bits and then clamps, so 2147483640 plus 100 gives 2147483646 and does not wrap to a
// negative number.
int32_t SaturatingAdd(int32_t a, int64_t b) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} + b, kCounterMin, kCounterMax));
}

// Text made only of blanks gives an empty string. The casts to unsigned char matter because
// isspace is undefined for negative char values.
std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

// A decimal 32-bit integer with surrounding blanks and a sign allowed.
bool ParseInt32(const std::string& text, int32_t& out, std::string& error) {
    std::string t = Trim(text);
    const char* b = t.data();
    const char* e = t.data() + t.size();
    // from_chars does not accept a leading plus sign.
    if (b != e && *b == '+') ++b;
    // Catches empty text, blanks alone and a lone "+".
    if (b == e) {
        error = "Input string was not in a correct format.";
        return false;
    }
    // Reading into 64 bits tells a number that is too large from text that is no number:
    // "3000000000" parses and fails the range test, while "12x" stops early and counts as badly
    // formed.
    int64_t v = 0;
    auto res = std::from_chars(b, e, v);
    if (res.ec == std::errc::result_out_of_range ||
        (res.ec == std::errc() && res.ptr == e &&
         (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()))) {
        error = "Value was either too large or too small for an Int32.";
        return false;
    }
    if (res.ec != std::errc() || res.ptr != e) {
        error = "Input string was not in a correct format.";
        return false;
    }
    // out is written on success only, so callers keep their old value after an error.
    out = static_cast<int32_t>(v);
    return true;
}

void LogRecordError(const std::string& name, const std::string& error) {
    Debug::LogError("failed to load player profile data for Key: " + name +
                    "\nException: " + error);
}

}  // namespace

// Members are initialised in the order the class declares them, so the three sizes must stay
// declared ahead of playerProfile, which is built from them.
UserProfileManager::UserProfileManager(EnumValue userStats, EnumValue gameModes,
                                       EnumValue modeSpecific)
    : userStatsEnumType(userStats),
      userStatsEnumSize(userStats.count()),
      gameModesEnumType(gameModes),
      gameModesEnumSize(gameModes.count()),
      modeSpecificEnumType(modeSpecific),
      modeSpecificEnumSize(modeSpecific.count()),
      playerProfile(userStatsEnumSize, gameModesEnumSize, modeSpecificEnumSize) {
    // Loaded before the grant, so the starting coins are added to whatever is already stored.
    LoadCurrentProfile();
    if (!SaveManager::HasKey(kPlayedForFirstTime)) {
        // The flag and the granted coins are written together, so they reach the store in the
        // same commit: a run that ends before it keeps neither, and the next run grants again.
        SaveManager::SetString(kPlayedForFirstTime, "No");
        auto globals = Globals::Instance();
        // This does not save by itself, which lets the one call below write the coins right after
        // the flag.
        SetplayerRewardData(RewardType::SoftCurrency, globals ? globals->defaultCoins : 0);
        SaveCurrentProfile();
    }
}

// Both loaders return at once on empty text, so a new player keeps the tables as they were built.
void UserProfileManager::LoadCurrentProfile() {
    LoadPlayerDataFromJsonString(SaveManager::GetString(kUserData, ""));
    LoadModeSpecificDataFromString(SaveManager::GetString(kModeSpecific, ""));
}

void UserProfileManager::SaveCurrentProfile() {
    SaveManager::SetString(kUserData, GetStringFromPlayerData());
    SaveManager::SetString(kModeSpecific, GetStringFromModeSpecificData());
}

// Adds to a statistic or replaces it, then saves the whole profile: with 10 stored and a value of
// 5, the result is 15, or 5 when replace is set. An unknown index is logged, and nothing is
// changed or saved.
void UserProfileManager::SetplayerData(int statIndex, int value, bool replace) {
    if (statIndex < 0 || static_cast<size_t>(statIndex) >= playerProfile.playerData.size()) {
        Debug::LogError("UserProfileManager -- SetplayerData -- no statistic " +
                        std::to_string(statIndex));
        return;
    }
    int32_t& cell = playerProfile.playerData[statIndex];
    cell = replace ? value : SaturatingAdd(cell, value);
    SaveCurrentProfile();
}

// Handles SoftCurrency only and leaves saving to the caller; the controller sends energy rewards
// to the energy manager instead.
void UserProfileManager::SetplayerRewardData(RewardType type, int amount) {
    if (type != RewardType::SoftCurrency) return;
    const size_t coins = static_cast<size_t>(UserStats::Coins);
    // The table is sized by the enum given to the constructor and not by UserStats, so the index
    // of Coins has to be checked.
    if (coins < playerProfile.playerData.size())
        playerProfile.playerData[coins] = SaturatingAdd(playerProfile.playerData[coins], amount);
}

void UserProfileManager::SetGameModeSpecificData(int gameMode, int perModeStat, int value,
                                                 bool replace) {
    // The mode is tested before its row is used to test perModeStat; swapping the two would index
    // outside the table.
    if (gameMode < 0 ||
        static_cast<size_t>(gameMode) >= playerProfile.modeSpecificPlayerData.size() ||
        perModeStat < 0 ||
        static_cast<size_t>(perModeStat) >= playerProfile.modeSpecificPlayerData[gameMode].size()) {
        Debug::LogError("UserProfileManager -- SetGameModeSpecificData -- no cell " +
                        std::to_string(gameMode) + ", " + std::to_string(perModeStat));
        return;
    }
    int32_t& cell = playerProfile.modeSpecificPlayerData[gameMode][perModeStat];
    // Memory only: the caller has to call SaveCurrentProfile.
    cell = replace ? value : SaturatingAdd(cell, value);
}

// An unknown index reads as 0 without a log line, unlike the setter.
int UserProfileManager::GetPlayerDataForKey(int statIndex) const {
    if (statIndex < 0 || static_cast<size_t>(statIndex) >= playerProfile.playerData.size())
        return 0;
    return playerProfile.playerData[statIndex];
}

// The result has the same length and order as keys, with 0 for each unknown key.
std::vector<int> UserProfileManager::GetPlayerDataForKeys(const std::vector<int>& keys) const {
    std::vector<int> out;
    out.reserve(keys.size());
    for (int k : keys) out.push_back(GetPlayerDataForKey(k));
    return out;
}

// Reads one statistic across modes: one value per entry of modes, in that order, or one per mode
// of the enum when modes is null. A cell that does not exist counts as 0, so positions in the
// result still match the request.
std::vector<int> UserProfileManager::GetGameModeDataForKey(int perModeStat,
                                                           const std::vector<int>* modes) const {
    std::vector<int> out;
    auto cell = [&](int m) {
        if (m < 0 || static_cast<size_t>(m) >= playerProfile.modeSpecificPlayerData.size())
            return 0;
        const auto& row = playerProfile.modeSpecificPlayerData[m];
        return perModeStat >= 0 && static_cast<size_t>(perModeStat) < row.size() ? row[perModeStat]
                                                                                 : 0;
    };
    if (modes) {
        for (int m : *modes) out.push_back(cell(m));
    } else {
        for (size_t m = 0; m < gameModesEnumSize; ++m) out.push_back(cell(static_cast<int>(m)));
    }
    return out;
}

// The other direction: several statistics of one mode.
std::vector<int> UserProfileManager::GetGameModeDataForMode(const std::vector<int>& perModeStats,
                                                            int gameMode) const {
    std::vector<int> out;
    for (int s : perModeStats) {
        std::vector<int> one{gameMode};
        // A one-entry list always yields exactly one value, so front() has an element to return.
        out.push_back(GetGameModeDataForKey(s, &one).front());
    }
    return out;
}

// Writes records such as "Coins:500,Energy:5". The separators must match those that
// LoadPlayerDataFromJsonString splits on; the text is not JSON, whatever that name suggests.
std::string UserProfileManager::GetStringFromPlayerData() const {
    std::string s;
    for (size_t i = 0; i < userStatsEnumSize; ++i) {
        s += std::string(userStatsEnumType.MemberName(i)) + ":" +
             std::to_string(playerProfile.playerData[i]);
        if (i + 1 < userStatsEnumSize) s += ",";
    }
    return s;
}

// Gives the bare values of one row, such as "3,1,0", or an empty string for a mode outside the
// table.
std::string UserProfileManager::GetStringForGameModeData(int gameMode) const {
    if (gameMode < 0 ||
        static_cast<size_t>(gameMode) >= playerProfile.modeSpecificPlayerData.size())
        return "";
    std::string s;
    const auto& row = playerProfile.modeSpecificPlayerData[gameMode];
    for (size_t j = 0; j < row.size(); ++j) {
        if (j) s += ",";
        s += std::to_string(row[j]);
    }
    return s;
}

std::string UserProfileManager::GetStringFromModeSpecificData() const {
    std::string s;
    for (size_t m = 0; m < gameModesEnumSize; ++m) {
        // Commas already separate the values of a row, so modes are divided by "|", as in
        // "A:3,1|B:0,2".
        s += std::string(gameModesEnumType.MemberName(m)) + ":" +
             GetStringForGameModeData(static_cast<int>(m));
        if (m + 1 < gameModesEnumSize) s += "|";
    }
    return s;
}

// Finds the table index for a stored name. Because names are tried first, a save still reaches the
// right cell after the enum's members change order.
bool UserProfileManager::ParseMember(const EnumValue& e, const std::string& name, int& value,
                                     std::string& error) {
    for (size_t i = 0; i < e.count(); ++i)
        if (e.MemberName(i) == name) {
            // The result is the member's position, which is what the tables are indexed by.
            value = static_cast<int>(i);
            return true;
        }
    int32_t number = 0;
    std::string ignored;
    // A plain number is taken as an index without a range check, so callers must check it before
    // use. Its parse error is discarded, since the message about the unknown name is the one
    // reported.
    if (ParseInt32(name, number, ignored)) {
        value = number;
        return true;
    }
    error = "Requested value '" + name + "' was not found.";
    return false;
}

// Decides whether a loaded value may replace the current one, and logs its own refusal. The caller
// must have checked stat already, because it indexes the enum and the table here.
bool UserProfileManager::StoredValueInRange(int stat, int32_t value) const {
    const bool coins = stat == static_cast<int>(UserStats::Coins);
    const bool energy = stat == static_cast<int>(UserStats::Energy);
    // 2147483646 passes and 2147483647 is refused.
    if (value > kCounterMax || value < kCounterMin) {
        Debug::LogWarning("UserProfileManager - stored " +
                          std::string(userStatsEnumType.MemberName(stat)) + " " +
                          std::to_string(value) + " is at the 32-bit limit; keeping " +
                          std::to_string(playerProfile.playerData[stat]));
        return false;
    }
    // Only Coins and Energy have further limits; other statistics may be negative.
    if (!coins && !energy) return true;
    auto globals = Globals::Instance();
    // With an energyLimit of 10, a stored 12 is refused and the current value stays. Without a
    // Globals instance there is no upper cap.
    const bool capped = energy && globals && value > globals->energyLimit;
    if (value >= 0 && !capped) return true;
    Debug::LogWarning("UserProfileManager - stored " + std::string(coins ? "Coins" : "Energy") +
                      " " + std::to_string(value) + " is " +
                      (capped ? "above the cap" : "negative") + "; keeping " +
                      std::to_string(playerProfile.playerData[stat]));
    return false;
}

void UserProfileManager::LoadPlayerDataFromJsonString(const std::string& text) {
    if (text.empty()) return;
    for (const std::string& record : Utils::Split(text, ',')) {
        const std::vector<std::string> fields = Utils::Split(record, ':');
        // Needs Split to return at least one field for every record.
        const std::string& name = fields[0];
        // A record without a name, as a doubled comma could leave, is passed over without a log
        // line.
        if (name.empty()) continue;
        std::string error;
        int stat = 0;
        int32_t value = 0;
        // The first test that fails sets error and ends the chain at LogRecordError. The order
        // matters: the field count is checked before fields[1] is read, and the index before
        // StoredValueInRange uses it.
        if (!ParseMember(userStatsEnumType, name, stat, error)) {
        } else if (fields.size() < 2) {
            error = "Index was outside the bounds of the array.";
        } else if (!ParseInt32(fields[1], value, error)) {
        } else if (stat < 0 || static_cast<size_t>(stat) >= playerProfile.playerData.size()) {
            error = "Index was outside the bounds of the array.";
        } else if (!StoredValueInRange(stat, value)) {
            // The refusal has already been logged, so the general error line is skipped.
            continue;
        } else {
            // When a name occurs twice, the later accepted record wins.
            playerProfile.playerData[stat] = value;
            continue;
        }
        LogRecordError(name, error);
    }
}

// Reads what GetStringFromModeSpecificData writes. A fault in one mode is logged and the next mode
// is still read.
void UserProfileManager::LoadModeSpecificDataFromString(const std::string& text) {
    if (text.empty()) return;
    for (const std::string& record : Utils::Split(text, '|')) {
        const std::vector<std::string> fields = Utils::Split(record, ':');
        const std::string& name = fields[0];
        if (name.empty()) continue;
        std::string error;
        int mode = 0;
        if (fields.size() < 2) {
            LogRecordError(name, "Index was outside the bounds of the array.");
            continue;
        }
        if (!ParseMember(gameModesEnumType, name, mode, error)) {
            LogRecordError(name, error);
            continue;
        }
        if (mode < 0 || static_cast<size_t>(mode) >= playerProfile.modeSpecificPlayerData.size()) {
            LogRecordError(name, "Index was outside the bounds of the array.");
            continue;
        }
        auto& row = playerProfile.modeSpecificPlayerData[mode];
        const std::vector<std::string> values = Utils::Split(fields[1], ',');
        for (size_t j = 0; j < values.size(); ++j) {
            int32_t v = 0;
            // A stored row longer than the table is cut off here; a shorter one leaves the
            // remaining cells untouched.
            if (j >= row.size()) {
                LogRecordError(name, "Index was outside the bounds of the array.");
                break;
            }
            // Values before the bad one stay: "3,x,5" stores 3, logs the error and never reaches
            // 5.
            if (!ParseInt32(values[j], v, error)) {
                LogRecordError(name, error);
                break;
            }
            row[j] = v;
        }
    }
}

// Replaces the list with the ids stored under key, in stored order. "5,x,0,5,7" gives 5 and 7 and
// reports two dropped entries; the repeated 5 is left out without being counted.
void UserProfileManager::LoadIdList(const char* key, std::vector<int>& list,
                                    const char* noDataLine) {
    std::string text;
    if (!SaveManager::HasKey(key)) {
        // SaveIdList writes only to a key that exists, so a missing one is created here.
        SaveManager::SetString(key, "");
    } else {
        text = SaveManager::GetString(key, "");
    }
    // Cleared before the empty check, so a reload from an empty store also empties the list.
    list.clear();
    if (text.empty()) {
        Debug::Log(noDataLine);
        return;
    }
    int dropped = 0;
    for (const std::string& part : Utils::Split(text, ',')) {
        int32_t id = 0;
        std::string error;
        if (!ParseInt32(part, id, error) || id <= 0) {
            ++dropped;
            continue;
        }
        if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
    }
    if (dropped > 0)
        Debug::LogWarning("UserProfileManager - " + std::string(key) + ": " +
                          std::to_string(dropped) + " entries that are not item ids dropped");
}

void UserProfileManager::SaveIdList(const char* key, const std::vector<int>& list,
                                    const char* logPrefix) {
    // An empty list is not written, so the stored text stays as it is.
    if (list.empty()) return;
    std::string text;
    // The comma goes in front of every id but the first, giving "5,7".
    for (size_t i = 0; i < list.size(); ++i) text += (i ? "," : "") + std::to_string(list[i]);
    // The key exists only after LoadIdList has run for it, or an earlier run has stored it.
    if (SaveManager::HasKey(key) && !text.empty()) {
        Debug::Log(std::string(logPrefix) + text);
        SaveManager::SetString(key, text);
    }
}

void UserProfileManager::LoadUserUnlockedItems() {
    LoadIdList(kUnlockedItems, unlockedItemList,
               "UserProfileManager -- LoadPlayerUnlockedItems -- No data");
}

void UserProfileManager::SaveUserUnlockedItem() {
    SaveIdList(kUnlockedItems, unlockedItemList, "UserProfileManager -- SavePlayerUnlockedItem:");
}

// Adds the id in memory only; adding it again changes nothing. SaveUserUnlockedItem makes it last.
void UserProfileManager::SetUserUnlockedItem(int id) {
    if (!IsItemUnlocked(id)) unlockedItemList.push_back(id);
}

bool UserProfileManager::IsItemUnlocked(int id) const {
    return std::find(unlockedItemList.begin(), unlockedItemList.end(), id) !=
           unlockedItemList.end();
}

// Uses the same text format as the unlocked items, under its own key and into its own list.
void UserProfileManager::LoadUnlockedStorePlayer() {
    LoadIdList(kUnlockedStorePlayer, unlockedStorePlayerList,
               "UserProfileManager -- LoadUnlockedStorePlayer -- No data");
}

void UserProfileManager::SaveUnlockedStorePlayer() {
    SaveIdList(kUnlockedStorePlayer, unlockedStorePlayerList,
               "UserProfileManager -- SaveUnlockedStorePlayer:");
}

void UserProfileManager::SetUnlockedStorePlayer(int id) {
    if (std::find(unlockedStorePlayerList.begin(), unlockedStorePlayerList.end(), id) ==
        unlockedStorePlayerList.end())
        unlockedStorePlayerList.push_back(id);
}

// Picks the default ball from the store catalogue: first one marked Equipped, then one with a
// price of 0, then the first in the list. Null entries are skipped, and kFallbackBall is used when
// there is no catalogue, no ball in it or a null first entry.
int UserProfileManager::DefaultBallID() {
    std::shared_ptr<StoreData> catalogue;
    // The callback writes to a local that is read right after this call, so it must have run by
    // the time EventAsync returns.
    EventAsync(GameEvents::Data::StoreInfo::GetCompleteStoreData(
        [&](std::shared_ptr<StoreData> d) { catalogue = std::move(d); }));
    if (!catalogue || catalogue->StoreBalls.empty()) return kFallbackBall;
    for (const auto& b : catalogue->StoreBalls)
        if (b && b->State == StoreItemState::Equipped) return b->ItemID;
    for (const auto& b : catalogue->StoreBalls)
        if (b && b->Price == 0) return b->ItemID;
    return catalogue->StoreBalls.front() ? catalogue->StoreBalls.front()->ItemID : kFallbackBall;
}

// Loads the three stored ids and writes a default for each missing key, which
// SaveUserEquippedItems depends on because it updates existing keys only. Calling it again
// discards one-match choices.
void UserProfileManager::LoadUserEquippedItems() {
    if (SaveManager::HasKey(kEquippedBat)) {
        // Item ids are positive.
        equippedBatID =
            SaveManager::GetIntInRange(kEquippedBat, 1, std::numeric_limits<int32_t>::max(),
                                       kDefaultBat, "UserProfileManager");
    } else {
        SaveManager::SetInt(kEquippedBat, kDefaultBat);
        equippedBatID = kDefaultBat;
    }
    if (SaveManager::HasKey(kEquippedBall)) {
        equippedBallID = SaveManager::GetInt(kEquippedBall, kFallbackBall);
    } else {
        // An absent key takes the catalogue's default ball, stored so later loads agree.
        equippedBallID = DefaultBallID();
        SaveManager::SetInt(kEquippedBall, equippedBallID);
    }
    if (SaveManager::HasKey(kEquippedTheme)) {
        equippedTheme = SaveManager::GetInt(kEquippedTheme, kDefaultTheme);
    } else {
        SaveManager::SetInt(kEquippedTheme, kDefaultTheme);
        equippedTheme = kDefaultTheme;
    }
    // What was just loaded is the permanent choice, so both copies start out equal.
    permanentBatID = equippedBatID;
    permanentBallID = equippedBallID;
    // Stadium and over are never stored, so each load sets them back to 0.
    equippedStadium = 0;
    equippedOver = 0;
}

// Writes the permanent ids and not the ones in use. With permanent bat 3 and one-match bat 7,
// saving a new theme still stores bat 3.
void UserProfileManager::SaveUserEquippedItems() {
    if (SaveManager::HasKey(kEquippedBat)) SaveManager::SetInt(kEquippedBat, permanentBatID);
    if (SaveManager::HasKey(kEquippedBall)) SaveManager::SetInt(kEquippedBall, permanentBallID);
    if (SaveManager::HasKey(kEquippedTheme)) SaveManager::SetInt(kEquippedTheme, equippedTheme);
}

// A permanent choice changes both ids; a one-match choice changes only the one in use, leaving
// permanentBatID for the next save.
void UserProfileManager::EquipBat(int id, bool forOneMatch) {
    equippedBatID = id;
    if (!forOneMatch) permanentBatID = id;
}

// Follows the same rule as EquipBat, with permanentBallID as the id that gets saved.
void UserProfileManager::EquipBall(int id, bool forOneMatch) {
    equippedBallID = id;
    if (!forOneMatch) permanentBallID = id;
}

}  // namespace cricket
