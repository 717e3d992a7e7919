// The saved profile: its texts written and read as stored, the unlock and equipment records,
// the first-run grant, and every request of the user profile controller.
#include <gtest/gtest.h>

#include <functional>

#include "EconomyFixture.h"
#include "engine/log/Debug.h"
#include "game/content/EnergyManager.h"
#include "game/content/RewardInfo.h"
#include "game/content/StoreData.h"
#include "game/content/TimeUtils.h"
#include "game/content/UserProfileManager.h"
#include "game/events/ApplicationEvents.h"

namespace cricket::economytest {
namespace {

using namespace GameEvents;

// Builds a manager directly, without the controller or its events. The constructor reads the
// stored statistics and mode texts, so a test writes them first; a second call acts like a new
// start over the same preferences. Unlock lists and equipment are not read here and need their own
// Load calls.
std::unique_ptr<UserProfileManager> MakeManager() {
    return std::make_unique<UserProfileManager>(UserStats::Coins, GameMode::None,
                                                UserStatsModeSpecific::TotalMatchesPlayed);
}

// Launches without opening the menu, so the controller gets no profile request and the test's own
// manager is the one that reads and writes the texts.
class Profile : public Launches {
protected:
    void SetUp() override {
        Launches::SetUp();
        Launch(false);
        SaveManager::SetString("playedForFirstTime", "No");  // no grant unless a test asks
    }
};

TEST_F(Profile, UserDataRecordsFollowTheErrorRules) {
    // The counts are the values expected for keys 0, 1 and 3. A null errorFragment means that no
    // particular message is looked for.
    struct Case {
        const char* text;
        int coins, energy, fours;
        int errors;
        const char* errorFragment;
    };
    // In the first text Coins is read, Bogus is an unknown key and Energy has no value, which
    // makes two errors while 250 is kept. Empty records and records with an empty key are skipped
    // without an error, and one bad record does not stop those after it.
    const Case cases[] = {
        {"Coins:250,Bogus:7,Energy", 250, 0, 0, 2, "Key: Bogus"},
        {",,Coins:5", 5, 0, 0, 0, nullptr},
        {":9,Coins:6", 6, 0, 0, 0, nullptr},
        {"Coins: 12 ,Energy:+3", 12, 3, 0, 0, nullptr},
        {"3:8,Energy:x", 0, 0, 8, 1, "Key: Energy"},      // a number names the member
        {"Coins:99999999999", 0, 0, 0, 1, "Key: Coins"},  // no 32-bit integer
        {"coins:4", 0, 0, 0, 1, "Key: coins"},            // exact case
        {"Coins:1:2,FoursCount:4", 1, 0, 4, 0, nullptr},  // further fields ignored
        {"13:1", 0, 0, 0, 1, "Key: 13"},                  // outside the statistics
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SaveManager::SetString("USERDATA", c.text);
        // The capture must start before the manager is made, since the messages come from its
        // constructor.
        engine::LogCapture log;
        auto m = MakeManager();
        EXPECT_EQ(m->GetPlayerDataForKey(0), c.coins);
        EXPECT_EQ(m->GetPlayerDataForKey(1), c.energy);
        EXPECT_EQ(m->GetPlayerDataForKey(3), c.fours);
        EXPECT_EQ(log.Count("failed to load player profile data for Key: "), c.errors);
        if (c.errorFragment) {
            EXPECT_TRUE(log.Contains(c.errorFragment));
        }
    }
}

// Coins below zero, energy outside 0..limit and any counter at a 32-bit limit are refused: the
// value read before (or the new profile's default) is kept, with a warning, and the rest of the
// record still reads.
TEST_F(Profile, CoinsAndEnergyOutOfRangeKeepTheLastGoodValue) {
    ASSERT_NE(Globals::Instance(), nullptr);
    // The table depends on this limit: an energy of 5 is accepted and 6 is refused.
    ASSERT_EQ(Globals::Instance()->energyLimit, 5);
    struct Case {
        const char* text;
        int coins, energy, fours;
        int warnings;
    };
    // A refused record leaves what was there before. In the fourth text 3 and 40 are read first,
    // then 2147483647 and -7 are refused, so both first values stay and two warnings are logged.
    // For coins, 2147483646 is the largest accepted value.
    const Case cases[] = {
        {"Coins:-2147483648,Energy:2,FoursCount:1", 0, 2, 1, 1},
        {"Coins:-1,Energy:-1", 0, 0, 0, 2},
        {"Coins:30,Energy:6", 30, 0, 0, 1},
        {"Energy:3,Energy:2147483647,Coins:40,Coins:-7", 40, 3, 0, 2},
        {"Coins:2147483646,Energy:5", 2147483646, 5, 0, 0},
        {"Coins:2147483647,Energy:5", 0, 5, 0, 1},  // a limit value: refused
        {"FoursCount:2147483647", 0, 0, 0, 1},
        {"FoursCount:-2147483648", 0, 0, 0, 1},
        {"Coins:0,Energy:0", 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SaveManager::SetString("USERDATA", c.text);
        engine::LogCapture log;
        auto m = MakeManager();
        EXPECT_EQ(m->GetPlayerDataForKey(0), c.coins);
        EXPECT_EQ(m->GetPlayerDataForKey(1), c.energy);
        EXPECT_EQ(m->GetPlayerDataForKey(3), c.fours);
        EXPECT_EQ(log.Count("UserProfileManager - stored "), c.warnings);
    }
}

// Additions to a stored counter stop one short of the 32-bit limits instead of wrapping, so
// what is saved reads back at the next start.
TEST_F(Profile, CountersSaturateAndTheSavedValueReadsBack) {
    // The starting values sit just inside the accepted range, so they load unchanged and small
    // additions are enough to reach the limits.
    SaveManager::SetString("USERDATA",
                           "Coins:2147483600,TotalRuns:2147483646,SixesCount:2147483640,"
                           "Experience:-2147483640");
    auto m = MakeManager();
    struct Case {
        UserStats stat;
        int add;
        int32_t expected;
    };
    // The sixes would come to 2147483640 + 2147483647, far beyond 32 bits, and stop at 2147483646.
    // Experience would reach -2147483740 and stops at -2147483647, one above the lowest 32-bit
    // value.
    const Case cases[] = {
        {UserStats::TotalRuns, 6, 2147483646},
        {UserStats::SixesCount, 2147483647, 2147483646},
        {UserStats::Experience, -100, -2147483647},
    };
    for (const auto& c : cases) {
        m->SetplayerData(static_cast<int>(c.stat), c.add, false);
        EXPECT_EQ(m->GetPlayerDataForKey(static_cast<int>(c.stat)), c.expected);
    }
    // The reward path keeps to the same ceiling: 2147483600 + 81 would be 2147483681, which is
    // past the largest 32-bit value.
    m->SetplayerRewardData(RewardType::SoftCurrency, 81);
    EXPECT_EQ(m->GetPlayerDataForKey(static_cast<int>(UserStats::Coins)), 2147483646);
    m->SaveCurrentProfile();
    engine::LogCapture log;
    auto again = MakeManager();
    // No warning may appear on reading back. A counter saved at exactly 2147483647 would be
    // refused by the loader and the player's value lost, which is why additions stop one short.
    EXPECT_EQ(log.Count("UserProfileManager - stored "), 0);
    EXPECT_EQ(again->GetPlayerDataForKey(static_cast<int>(UserStats::Coins)), 2147483646);
    EXPECT_EQ(again->GetPlayerDataForKey(static_cast<int>(UserStats::TotalRuns)), 2147483646);
}

// Modes are separated by bars and the cells of a mode by commas. The list passed to the getter
// picks the cells, and the number after it picks the mode.
TEST_F(Profile, ModeRecordsKeepCellsWrittenBeforeAFailure) {
    SaveManager::SetString("USERDATAMODESPECIFIC",
                           "Exibition:4,2,9||Nope:1,1|QuickPlay:x,3|TestMatch:7");
    engine::LogCapture log;
    auto m = MakeManager();
    // Exibition keeps 4 and 2 although a third value follows them. QuickPlay stays at 0,0 because
    // x fails before the 3 is reached, and TestMatch keeps its 7 with the absent second cell left
    // at 0.
    EXPECT_EQ(m->GetGameModeDataForMode({0, 1}, 1), (std::vector<int>{4, 2}));
    EXPECT_EQ(m->GetGameModeDataForMode({0, 1}, 2), (std::vector<int>{0, 0}));
    EXPECT_EQ(m->GetGameModeDataForMode({0, 1}, 5), (std::vector<int>{7, 0}));
    EXPECT_EQ(log.Count("failed to load player profile data for Key: "), 3);
}

TEST_F(Profile, TextsListEveryMemberAndReadBackIdentically) {
    auto m = MakeManager();
    m->SetplayerData(0, 500, true);
    m->SetplayerData(1, 4, true);
    m->SetplayerData(10, -7, false);
    // The arguments are mode, cell and amount, so this and the next call give the Exibition:3,1
    // expected below.
    m->SetGameModeSpecificData(1, 0, 3, true);
    m->SetGameModeSpecificData(1, 1, 1, true);
    m->SaveCurrentProfile();
    const std::string user = SaveManager::GetString("USERDATA", "");
    const std::string modes = SaveManager::GetString("USERDATAMODESPECIFIC", "");
    // The whole text is compared, so the order of the members and the entries that are zero are
    // part of the stored format.
    EXPECT_EQ(user,
              "Coins:500,Energy:4,TotalRuns:0,FoursCount:0,SixesCount:0,WicketsTaken:0,"
              "TrophiesWon:0,HalfCenturiesCount:0,CenturiesCount:0,HighestScore:0,Experience:-7,"
              "HattrickCount:0,Revive:0");
    // A result of 0 from rfind with start position 0 means that the text begins with this prefix.
    EXPECT_EQ(modes.rfind("None:0,0|Exibition:3,1|QuickPlay:0,0|", 0), 0u);
    // Sixteen separators mean seventeen modes, untouched ones included.
    EXPECT_EQ(std::count(modes.begin(), modes.end(), '|'), 16);
    EXPECT_NE(modes.find("|ContestRealTime:0,0"), std::string::npos);
    auto again = MakeManager();
    EXPECT_EQ(again->GetStringFromPlayerData(), user);
    EXPECT_EQ(again->GetStringFromModeSpecificData(), modes);
}

TEST_F(Profile, UnlockListsDropBadIdsAndAreWrittenOnlyOnceLoaded) {
    SaveManager::SetString("unlockedItems", "5,5,0,-3,x,12");
    auto m = MakeManager();
    engine::LogCapture log;
    m->LoadUserUnlockedItems();
    // The second 5 is dropped as a duplicate and is not counted in the message; the three counted
    // entries are 0, -3 and x.
    EXPECT_EQ(m->GetUserUnlockedItemList(), (std::vector<int>{5, 12}));
    EXPECT_TRUE(log.Contains("unlockedItems: 3 entries that are not item ids dropped"));

    // The player list was never loaded: its key is not written.
    m->SetUnlockedStorePlayer(7);
    m->SaveUnlockedStorePlayer();
    // Saving a list that was not loaded could replace the stored one with an incomplete one, so
    // the save is skipped. Loading then creates the key with an empty text, and the 7 set earlier
    // is not in the loaded list.
    EXPECT_FALSE(SaveManager::HasKey("unlockedStorePlayer"));
    m->LoadUnlockedStorePlayer();
    EXPECT_TRUE(SaveManager::HasKey("unlockedStorePlayer"));
    EXPECT_TRUE(m->GetUnlockedStorePlayerList().empty());
    m->SaveUnlockedStorePlayer();  // empty: the text stays as it was
    EXPECT_EQ(SaveManager::GetString("unlockedStorePlayer", "?"), "");
}

TEST_F(Profile, FirstRunGrantIsStoredWithTheFlag) {
    // Also removes the "No" flag written by SetUp, which makes the next manager a first run.
    engine::Prefs::DeleteAll();
    const int coins = Globals::Instance()->defaultCoins;
    ASSERT_GT(coins, 0);
    auto m = MakeManager();
    EXPECT_EQ(SaveManager::GetString("playedForFirstTime", ""), "No");
    EXPECT_EQ(m->GetPlayerDataForKey(0), coins);
    EXPECT_EQ(
        SaveManager::GetString("USERDATA", "").rfind("Coins:" + std::to_string(coins) + ",", 0),
        0u);
    // The second manager finds the flag and reads the saved coins. The amount stays the same, so
    // the grant is not added twice.
    auto second = MakeManager();
    EXPECT_EQ(second->GetPlayerDataForKey(0), coins);
}

// With no equipment stored, bat, theme and ball take ids 100, 200 and 300, and the load writes the
// bat and ball back. The ball is stored under the key equippedBowl.
TEST_F(Profile, AbsentBallKeyTakesTheCataloguesDefaultBall) {
    auto m = MakeManager();
    m->LoadUserEquippedItems();
    EXPECT_EQ(m->EquippedBatID(), 100);
    EXPECT_EQ(m->EquippedTheme(), 200);
    EXPECT_EQ(m->EquippedBallID(), 300);
    EXPECT_EQ(SaveManager::GetInt("equippedBowl", -1), 300);
    EXPECT_EQ(SaveManager::GetInt("equippedBat", -1), 100);
}

// A stored bat that is not an item id (text, a decimal number, zero or negative) is replaced
// by the default bat with a warning; a good one is kept.
TEST_F(Profile, ASavedBatThatIsNoItemIdTakesTheDefaultWithAWarning) {
    // Each case carries a function because the preference is written with a different type:
    // integer, text or decimal. All of them use the same key, so each replaces what the case
    // before it left.
    const struct {
        const char* name;
        std::function<void()> store;
        int bat;
    } cases[] = {
        {"kept", [] { SaveManager::SetInt("equippedBat", 102); }, 102},
        {"text", [] { SaveManager::SetString("equippedBat", "bat#7"); }, 100},
        {"decimal", [] { SaveManager::SetFloat("equippedBat", 101.5f); }, 100},
        {"negative", [] { SaveManager::SetInt("equippedBat", -5); }, 100},
        {"zero", [] { SaveManager::SetInt("equippedBat", 0); }, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.store();
        engine::LogCapture log;
        auto m = MakeManager();
        m->LoadUserEquippedItems();
        EXPECT_EQ(m->EquippedBatID(), c.bat);
        // Checks both directions: the warning must be there when the default 100 was taken and
        // must be absent when 102 was kept.
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "the saved \"equippedBat\" holds"),
                  c.bat == 100);
    }
}

// ---- the controller ----

// A returning player's energy period started just now: the stored energy is what is left.
void PeriodStartsNow() {
    // Without a stored time stamp the energy manager refills to the limit and would hide the
    // energy a test has stored. Call this before the profile request, which is when the energy
    // manager is made.
    SaveManager::SetString(EnergyManager::kTimeStampKey,
                           EnergyManager::FormatTimeStamp(TimeUtils::DeviceUtcSeconds()));
}

// Has no launch of its own: each test chooses. Launch(false) leaves time to write preferences
// before OpenMenu sends the profile and energy requests, while Launch() sends them at once.
class ProfileController : public Launches {};

TEST_F(ProfileController, EnergyRequestBeforeTheProfileMakesTheManagerFromStoredEnergy) {
    Launch(false);
    SaveManager::SetString("playedForFirstTime", "No");
    PeriodStartsNow();
    SaveManager::SetString("USERDATA", "Coins:10,Energy:3");
    auto* c = Controller<UserProfileController>();
    ASSERT_NE(c, nullptr);
    // The energy request comes first here, the reverse of the menu's order. It makes no manager
    // yet, but the profile request that follows must make one from the stored 3.
    EventAsync(EnergyManagerInitEvent(1));
    EXPECT_EQ(c->energyManager, nullptr);
    EventAsync(UserProfileInitEvent(UserStats::Coins, GameMode::None,
                                    UserStatsModeSpecific::TotalMatchesPlayed));
    ASSERT_NE(c->energyManager, nullptr);
    int energy = -1;
    EventAsync(EnergyManagerCurrentEnergy([&](int v) { energy = v; }));
    EXPECT_EQ(energy, 3);
}

TEST_F(ProfileController, RequestsBeforeTheProfileGetNoAnswer) {
    Launch(false);
    // The fixture's getters start from -1 and change it only in the callback, so -1 shows that no
    // answer came.
    EXPECT_EQ(EquippedBat(), -1);
    EXPECT_EQ(Stat(UserStats::Coins), -1);
    EventAsync(UserProfileEvent(0, 50, true));  // lost, nothing stored
    EXPECT_FALSE(SaveManager::HasKey("USERDATA"));
}

// The check also spends: with 3 energy and a need of 3 it answers true and leaves 0, while with 2
// it answers false and takes nothing.
TEST_F(ProfileController, CheckEnergyConsumesOnlyWhatRemains) {
    struct Case {
        int have, need;
        bool outcome;
        int left;
    };
    for (const Case c : {Case{2, 3, false, 2}, Case{3, 3, true, 0}, Case{5, 1, true, 4}}) {
        SCOPED_TRACE(std::to_string(c.have) + " need " + std::to_string(c.need));
        // Preferences outlast the relaunch, so every case writes its own USERDATA again before
        // OpenMenu reads it.
        Launch(false);
        SaveManager::SetString("playedForFirstTime", "No");
        PeriodStartsNow();
        SaveManager::SetString("USERDATA", "Energy:" + std::to_string(c.have));
        OpenMenu();
        // Optional, so that a missing answer can be told from the answer false.
        std::optional<bool> heard;
        EventAsync(CheckEnergyBeforeDelegateInvokeEvent(c.need, [&](bool ok) { heard = ok; }));
        ASSERT_TRUE(heard.has_value());
        EXPECT_EQ(*heard, c.outcome);
        EXPECT_EQ(Stat(UserStats::Energy), c.left);
    }
}

TEST_F(ProfileController, ANewProfileCanPlayAtOnceWithNoServerClock) {
    Launch(false);
    ASSERT_FALSE(SaveManager::HasKey("USERDATA"));
    OpenMenu();  // no time endpoint has answered
    // With neither a profile nor a period stored, energy starts at the limit, and the device clock
    // stands in while the game clock has no time. The check below then spends one.
    const int limit = Globals::Instance()->energyLimit;
    ASSERT_GT(limit, 0);
    EXPECT_EQ(Stat(UserStats::Energy), limit) << "the first launch's energy";
    std::optional<bool> heard;
    EventAsync(CheckEnergyBeforeDelegateInvokeEvent(1, [&](bool ok) { heard = ok; }));
    EXPECT_EQ(heard, std::optional<bool>(true)) << "a match, not the energy offer";
    EXPECT_EQ(Stat(UserStats::Energy), limit - 1);
}

TEST_F(ProfileController, RewardCreditsCoinsAndCappedEnergyInOneSave) {
    Launch(false);
    SaveManager::SetString("playedForFirstTime", "No");
    PeriodStartsNow();
    SaveManager::SetString("USERDATA", "Coins:40,Energy:4");
    OpenMenu();
    // Coins become 40 + 100 = 140. Energy would be 4 + 2 = 6 but stops at the limit, and the hard
    // currency must change neither of them.
    auto reward = std::make_shared<RewardValData>();
    reward->Add(RewardType::SoftCurrency, 100);
    reward->Add(RewardType::HardCurrency, 9);
    reward->Add(RewardType::Energy, 2);
    EventAsync(UserProfileRewardEvent(reward));
    const int limit = Globals::Instance()->energyLimit;
    EXPECT_EQ(Stat(UserStats::Coins), 140);
    EXPECT_EQ(Stat(UserStats::Energy), std::min(6, limit));
    // Read straight after the event with no frame between, so handling the reward must itself have
    // saved both values in one text.
    EXPECT_EQ(SaveManager::GetString("USERDATA", "")
                  .rfind("Coins:140,Energy:" + std::to_string(std::min(6, limit)), 0),
              0u);
}

TEST_F(ProfileController, ModeCountsAreSavedWhenTheyChange) {
    Launch();
    // The arguments are cell, amount and mode. Neither event is followed by an explicit save, yet
    // both counts must be in the stored text.
    EventAsync(UserProfileGameModeEvent(0, 1, static_cast<int>(GameMode::QuickPlay), false));
    EventAsync(UserProfileGameModeEvent(1, 1, static_cast<int>(GameMode::QuickPlay), false));
    EXPECT_NE(SaveManager::GetString("USERDATAMODESPECIFIC", "").find("QuickPlay:1,1"),
              std::string::npos);
    std::vector<int> got;
    // Here the list names modes, for cell 0. The answer keeps the order asked for: QuickPlay (2)
    // has 1, then Exibition (1) has 0.
    EventAsync(GetUserStatsGameModeEvent(0, {2, 1}, [&](std::vector<int>* v) { got = *v; }));
    EXPECT_EQ(got, (std::vector<int>{1, 0}));
}

TEST_F(ProfileController, OneMatchBatIsNeverSavedAndEndsAtTheSceneChange) {
    Launch();
    // Bat 102 is equipped for good and 104 for one match on top of it. Reads give 104, but 102
    // remains as the bat to save and to go back to.
    EventAsync(SetUserEquippedBatEvent(102, false));
    EventAsync(SetUserEquippedBatEvent(104, true));
    EXPECT_EQ(EquippedBat(), 104);
    EventAsync(SetUserEquippedBallEvent(301, false));  // a permanent equip saves the equipment
    EXPECT_EQ(SaveManager::GetInt("equippedBat", -1), 102);
    EXPECT_EQ(SaveManager::GetInt("equippedBowl", -1), 301);

    EventAsync(EquippedItemForOneMatchEvent(1100, StoreCategoryType::StoreStadium));
    // This event takes no bats; a bat for one match goes through SetUserEquippedBatEvent with
    // true, as above.
    EventAsync(EquippedItemForOneMatchEvent(5, StoreCategoryType::StoreBat));  // ignored
    int stadium = -1, bat = -1;
    EventAsync(GetEquippedItemForOneMatchEvent(StoreCategoryType::StoreStadium,
                                               [&](int v) { stadium = v; }));
    EventAsync(
        GetEquippedItemForOneMatchEvent(StoreCategoryType::StoreBat, [&](int v) { bat = v; }));
    EXPECT_EQ(stadium, 1100);
    EXPECT_EQ(bat, -1);  // no answer

    EventAsync(LoadSceneEvent("Game", false));  // flags not set: the choice stays
    EXPECT_EQ(EquippedBat(), 104);
    // The reset has to be requested before the scene load, because it is the load that carries it
    // out.
    EventAsync(ResetEquippedItemOnNextLevelLoadEvent(true));
    EventAsync(LoadSceneEvent("Menu", false));
    EXPECT_EQ(EquippedBat(), 102);
    // Set back to -1 so that the 0 below can only come from an answer: after the reset the stadium
    // request still replies, with 0 for no choice.
    stadium = -1;
    EventAsync(GetEquippedItemForOneMatchEvent(StoreCategoryType::StoreStadium,
                                               [&](int v) { stadium = v; }));
    EXPECT_EQ(stadium, 0);
}

TEST_F(ProfileController, ASecondInitReloadsNothing) {
    Launch();
    EventAsync(SetUserUnlockedItemEvent(101));
    EventAsync(SetUserEquippedBatEvent(104, true));
    // Empties the stored list behind the controller's back. If the second request read it again,
    // item 101 would be gone, and a reload of the equipment would lose the one-match bat 104 too.
    SaveManager::SetString("unlockedItems", "");
    OpenMenu();
    EXPECT_TRUE(Unlocked(101));
    EXPECT_EQ(EquippedBat(), 104);
}

TEST_F(ProfileController, ProfileSurvivesARestartOfTheRealStore) {
    Launch();
    EventAsync(UserProfileEvent(static_cast<int>(UserStats::TotalRuns), 87, false));
    EventAsync(UserProfileEvent(static_cast<int>(UserStats::Experience), 350, true));
    EventAsync(UserProfileGameModeEvent(0, 2, static_cast<int>(GameMode::TestMatch), true));
    EventAsync(SetUserUnlockedItemEvent(102));
    EventAsync(SetUnlockedStorePlayerEvent(105));
    EventAsync(SetUserEquippedBatEvent(102, false));
    EventAsync(SetUserEquippedThemeEvent(202));
    Frames(1);
    const std::string user = SaveManager::GetString("USERDATA", "");
    const std::string modes = SaveManager::GetString("USERDATAMODESPECIFIC", "");
    // Ends the first launch and starts another over the same preferences file. The controllers and
    // singletons are made anew, so the values checked below must come from what was saved.
    Launch();
    EXPECT_EQ(SaveManager::GetString("USERDATA", ""), user);
    EXPECT_EQ(SaveManager::GetString("USERDATAMODESPECIFIC", ""), modes);
    EXPECT_EQ(Stat(UserStats::TotalRuns), 87);
    EXPECT_EQ(Stat(UserStats::Experience), 350);
    EXPECT_TRUE(Unlocked(102));
    EXPECT_EQ(EquippedBat(), 102);
    int theme = -1;
    EventAsync(GetUserEquippedThemeEvent([&](int v) { theme = v; }));
    EXPECT_EQ(theme, 202);
    std::vector<int> players;
    // The callback receives a pointer to the list, so the test copies the contents while the call
    // is running.
    EventAsync(GetUnlockedStorePlayerEvent([&](std::vector<int>* v) { players = *v; }));
    EXPECT_EQ(players, (std::vector<int>{105}));
}

}  // namespace
}  // namespace cricket::economytest
