// The store: the catalogue copy and its indexes, real-money purchases through a scripted
// purchase store (and none without one), the one-match player loans and the record of online
// opponents.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "EconomyFixture.h"
#include "game/content/CustomTeamManager.h"
#include "game/content/StoreController.h"
#include "game/content/StoreManager.h"
#include "game/events/DataQueryEvents.h"
#include "game/plugins/IAPController.h"
#include "game/plugins/PluginEvents.h"
#include "tests/support/ScriptedPurchaseStore.h"

namespace cricket::economytest {
namespace {

using namespace GameEvents;
using namespace GameEvents::Store;

// These ids come from the purchase settings, and each goes with one kind in Buy: the coins with 0,
// the theme and the bats with 1, the season pass with 2. A buy of the wrong kind is refused.
constexpr const char* kCoins500 = "com.pavilo.cricket.coins500";
constexpr const char* kNightTheme = "com.pavilo.cricket.themenight";
constexpr const char* kAllBats = "com.pavilo.cricket.allbats";
constexpr const char* kSeasonPass = "com.pavilo.cricket.seasonpass";

class Store : public Launches {
protected:
    // The pointer belongs to the current launch, so fetch it again after each Launch(). It is null
    // when no store controller was built.
    StoreManager* Manager() {
        auto* c = Controller<StoreController>();
        return c ? c->storeManager.get() : nullptr;
    }
    // A catalogue of our own, served as the loaded "StoreData" bundle.
    void UseCatalogue(const std::string& json) {
        // The hook runs during the launch, before the controllers are built, so UseCatalogue has
        // to be called before Launch(). The text is captured by value because the caller's string
        // may be gone by then.
        beforeControllers = [this, json] {
            auto folder = dir / "bundle-StoreData";
            std::filesystem::create_directories(folder);
            std::ofstream(folder / "StoreData.json") << json;
            ASSERT_TRUE(engine::Assets::RegisterBundle("StoreData", folder.string()));
        };
    }
    // Kind 0 is a consumable, 1 a non-consumable and 2 a subscription; other values send nothing.
    void Buy(const std::string& id, int kind) {
        if (kind == 0) EventAsync(PluginEvents::IAP::BuyConsumableProductEvent(id));
        if (kind == 1) EventAsync(PluginEvents::IAP::BuyNonConsumableProductEvent(id));
        if (kind == 2) EventAsync(PluginEvents::IAP::BuySubscritionProductEvent(id));
    }
    // Asks afresh on each call, so the caller sees the product's present state. Returns null when
    // no list comes back or the id is not in it; with repeated ids the last one wins.
    std::shared_ptr<StoreIAP> Product(const std::string& id) {
        std::shared_ptr<StoreIAP> found;
        EventAsync(GetIAPInformation([&](std::vector<std::shared_ptr<StoreIAP>>* list) {
            if (list)
                for (auto& p : *list)
                    if (p->itemSpecID == id) found = p;
        }));
        return found;
    }
};

// Small rows with one irregularity each. Item 7 appears twice, under different categories and with
// a later name. The combo names a kind that doesn't exist. "coins" has two rows, "oddcoins" is a
// coin product of the wrong item type, "bat7" is a subscription that stands for bat 7, and
// "nokind" has no store category.
const char* kSmallCatalogue = R"({"_type": "StoreData",
  "StoreCategory": [{"Category": "A", "CategoryID": 1}, {"Category": "B", "CategoryID": 2},
                    {"Category": "C", "CategoryID": 3}],
  "StoreBats": [{"ParentCategoryID": 1, "ItemID": 7}, {"ParentCategoryID": 2, "ItemID": 8},
                {"ParentCategoryID": 2, "ItemID": 7, "ItemName": "later"}],
  "StoreCombos": [{"ParentCategoryID": 3, "ItemID": 50, "ItemName": "Pack",
                   "Combo": "StorePlayer=11_12,StoreBat=3,Bogus=4"}],
  "StoreIAPProducts": [
    {"SpecificID": "coins", "StoreCategoryType": "StoreCoin", "ItemType": "ConsumableItem", "Reward": 500},
    {"SpecificID": "coins", "StoreCategoryType": "StoreCoin", "ItemType": "ConsumableItem", "Reward": 20},
    {"SpecificID": "oddcoins", "StoreCategoryType": "StoreCoin", "ItemType": "NonConsumableItem", "Reward": 500},
    {"SpecificID": "bat7", "StoreCategoryType": "StoreBat", "ItemType": "SubscriptionItem", "Reward": 7},
    {"SpecificID": "nokind", "StoreCategoryType": "None", "ItemType": "ConsumableItem", "Reward": 1}]})";

TEST_F(Store, EveryRowIndexesItsCategoryAndCombosAreParsed) {
    UseCatalogue(kSmallCatalogue);
    Launch();
    auto* m = Manager();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->IsInitialized());
    // The store keys its index by category object, so it is keyed again by id here to be compared.
    std::map<int, std::vector<StoreCategoryType>> kinds;
    for (auto& [cat, list] : m->GetStoreCategoryWithSubCategory()) kinds[cat->CategoryID] = list;
    EXPECT_EQ(kinds[1], (std::vector<StoreCategoryType>{StoreCategoryType::StoreBat}));
    // Category 2 holds two bats but lists the bat kind once.
    EXPECT_EQ(kinds[2], (std::vector<StoreCategoryType>{StoreCategoryType::StoreBat}));
    EXPECT_EQ(kinds[3], (std::vector<StoreCategoryType>{StoreCategoryType::StoreCombo}));

    ASSERT_EQ(m->GetGameCombo().size(), 1u);
    const auto& combo = *m->GetGameCombo().begin()->second;
    EXPECT_EQ(combo.Name, "Pack");
    // A combo is a comma-separated list of kind=ids, with the ids joined by underscores:
    // "StorePlayer=11_12" becomes players 11 and 12.
    EXPECT_EQ(combo.combos.at(StoreCategoryType::StorePlayer),
              (std::vector<std::string>{"11", "12"}));
    EXPECT_EQ(combo.combos.at(StoreCategoryType::StoreBat), (std::vector<std::string>{"3"}));
    // The unknown kind "Bogus" is not dropped; its id 4 is filed under None.
    EXPECT_EQ(combo.combos.at(StoreCategoryType::None), (std::vector<std::string>{"4"}));

    std::shared_ptr<StoreBat> bat;
    EventAsync(GetBatInformation([&](std::shared_ptr<StoreBat> b) { bat = b; }, 7));
    ASSERT_NE(bat, nullptr);
    // Two rows share item 7, and the index keeps the later one.
    EXPECT_EQ(bat->ItemName, "later");
    bool answered = false;
    // An unknown id must still be answered, with null. The flag is set just in that case, so
    // silence and a real bat both fail.
    EventAsync(GetBatInformation([&](std::shared_ptr<StoreBat> b) { answered = !b; }, 99));
    EXPECT_TRUE(answered);

    // The bundle is loaded and lacks the picture: null, without trying the built-in one.
    answered = false;
    EventAsync(Data::StoreInfo::GetItemImage(
        "Inventory/Bat/Bat_7",
        [&](std::shared_ptr<const engine::SpriteData> s) { answered = !s; }));
    EXPECT_TRUE(answered);
}

TEST_F(Store, CoinProductsCreditEveryMatchingConsumableRow) {
    UseCatalogue(kSmallCatalogue);
    Launch();
    const int before = Stat(UserStats::Coins);
    engine::LogCapture log;
    EventAsync(CreditUserWithIAPReward("coins"));
    // Both rows with this id are credited: 500 + 20 = 520.
    EXPECT_EQ(Stat(UserStats::Coins), before + 520);
    EventAsync(CreditUserWithIAPReward("oddcoins"));  // not a consumable: nothing
    EventAsync(CreditUserWithIAPReward("unknown"));
    EXPECT_EQ(Stat(UserStats::Coins), before + 520);
    EventAsync(CreditUserWithIAPReward(""));
    // This row is a consumable, so the item type lets it through; its category None is what the
    // log reports.
    EventAsync(CreditUserWithIAPReward("nokind"));
    EXPECT_TRUE(log.Contains("Purchase itemid is null"));
    EXPECT_TRUE(log.Contains("Purchase itemid has no StoreCategory type"));
}

TEST_F(Store, MissingCatalogueLeavesTheStoreUninitialised) {
    // The bundle and its file exist and hold valid JSON, so what is tested is the missing type,
    // not a missing file.
    UseCatalogue(R"({"_type": "Other"})");
    // Must exist before the launch, because the message is written while the store loads.
    engine::LogCapture log;
    Launch();
    // Starts as true so that a query left unanswered fails the check below.
    bool ready = true;
    EventAsync(Data::StoreInfo::CheckStoreInitStatusEvent([&](bool v) { ready = v; }));
    EXPECT_FALSE(ready);
    EXPECT_TRUE(log.Contains("Typeof 'StoreData' is not found in asset bundle"));
    // Starts as a real object, so the null checked below can only have come from the callback.
    std::shared_ptr<StoreData> data = std::make_shared<StoreData>();
    EventAsync(
        Data::StoreInfo::GetCompleteStoreData([&](std::shared_ptr<StoreData> d) { data = d; }));
    EXPECT_EQ(data, nullptr);
}

using cricket::testing::ScriptedPurchaseStore;

TEST_F(Store, WithoutAPurchaseStoreEveryBuyWarnsAndCreditsNothing) {
    Launch();
    const int before = Stat(UserStats::Coins);
    for (int kind : {0, 1, 2}) {
        // A new capture for each buy, so the count of one holds for each kind separately.
        engine::LogCapture log;
        Buy(kind == 0 ? kCoins500 : kind == 1 ? kAllBats : kSeasonPass, kind);
        EXPECT_EQ(log.Count("Please Initialize IAP Network"), 1) << kind;
    }
    EXPECT_EQ(Stat(UserStats::Coins), before);
    // Bat 101 is one of the bats the all-bats product would have unlocked.
    EXPECT_FALSE(Unlocked(101));
    bool answered = false, empty = false;
    EventAsync(PluginEvents::IAP::GetIAPStatusEvent([&](auto list) {
        answered = true;
        // The status query is answered even without a purchase store, but with a null list, so
        // callers have to check for it.
        empty = list == nullptr;
    }));
    EXPECT_TRUE(answered);
    EXPECT_TRUE(empty);
}

TEST_F(Store, RealMoneyCoinsArriveOnlyForACompletedPurchase) {
    // The test keeps its own handle so that it can change the outcome between purchases while the
    // game uses the same store.
    auto store = ScriptedPurchaseStore::FromSettings();
    // Set before the launch, which is when the game picks up its purchase store.
    purchaseStore = store;
    Launch();
    const int before = Stat(UserStats::Coins);
    struct Case {
        ScriptedPurchaseStore::Outcome outcome;
        int gained;
    };
    // The failures come first, so the total checked after the loop is the gain of the one
    // completed purchase.
    for (const Case c : {Case{ScriptedPurchaseStore::Outcome::Refuse, 0},
                         Case{ScriptedPurchaseStore::Outcome::Interrupt, 0},
                         Case{ScriptedPurchaseStore::Outcome::Complete, 500}}) {
        engine::LogCapture log;
        store->outcome = c.outcome;
        const int start = Stat(UserStats::Coins);
        Buy(kCoins500, 0);
        EXPECT_EQ(Stat(UserStats::Coins), start + c.gained);
        // Every purchase ends with a report.
        EXPECT_TRUE(log.Contains(c.gained ? "PURCHASE SUCCESS" : "PURCHASE FAILED"));
    }
    EXPECT_EQ(Stat(UserStats::Coins), before + 500);
    // The outcome is still Complete from the last case, so the refusal comes from the kind and not
    // from the scripted store's answer.
    Buy(kCoins500, 1);  // the wrong kind is refused
    EXPECT_EQ(Stat(UserStats::Coins), before + 500);
}

TEST_F(Store, BoughtThemeAndBatsStayOwnedAfterARestart) {
    auto store = ScriptedPurchaseStore::FromSettings();
    purchaseStore = store;
    Launch();
    store->outcome = ScriptedPurchaseStore::Outcome::Refuse;
    Buy(kNightTheme, 1);
    EXPECT_FALSE(Unlocked(201));
    // A refused purchase must leave nothing in the save data either, or the theme would turn up as
    // owned in the next run.
    EXPECT_FALSE(SaveManager::HasKey(StoreManager::kOwnedProductsKey));
    store->outcome = ScriptedPurchaseStore::Outcome::Complete;
    Buy(kNightTheme, 1);
    Buy(kAllBats, 1);
    EXPECT_TRUE(Unlocked(201));
    // One product unlocks five bats, 100 to 104.
    for (int bat : {100, 101, 102, 103, 104}) EXPECT_TRUE(Unlocked(bat)) << bat;
    ASSERT_NE(Product(kNightTheme), nullptr);
    // A non-consumable can be bought once, so owning it takes it off sale.
    EXPECT_FALSE(Product(kNightTheme)->isAvailableForPurchasing);
    EventAsync(SetUserEquippedThemeEvent(201));
    // A frame has to end before the restart. In the KilledRun test, a purchase made in a run
    // killed at zero frames is gone.
    Frames(1);

    Launch();
    EXPECT_TRUE(Unlocked(201));
    int theme = -1;
    EventAsync(GetUserEquippedThemeEvent([&](int v) { theme = v; }));
    EXPECT_EQ(theme, 201);
    // The new launch has a new manager; the one from before the restart must not be used.
    auto* m = Manager();
    ASSERT_NE(m, nullptr);
    for (auto& t : m->GetStoreSubCategoryTheme())
        if (t->ItemID == 201) {
            // Ownership is applied to the store's own copy of the rows when the store starts, not
            // just kept in the profile.
            EXPECT_EQ(t->State, StoreItemState::Unlocked);
        }
    // Covers the whole authored catalogue, so a bat added there has to be part of the all-bats
    // product or be unlocked in some other way.
    for (auto& b : m->GetStoreSubCategoryBats()) EXPECT_EQ(b->State, StoreItemState::Unlocked);
    ASSERT_NE(Product(kNightTheme), nullptr);
    EXPECT_FALSE(Product(kNightTheme)->isAvailableForPurchasing);
    // The asset itself is untouched.
    std::shared_ptr<StoreData> asset;
    EventAsync(
        Data::StoreInfo::GetCompleteStoreData([&](std::shared_ptr<StoreData> d) { asset = d; }));
    ASSERT_NE(asset, nullptr);
    for (auto& t : asset->StoreThemes)
        if (t->ItemID == 201) {
            // The same row reads Unlocked in the manager's list above and Locked here, so the two
            // lists must not share row objects.
            EXPECT_EQ(t->State, StoreItemState::Locked);
        }
}

TEST_F(Store, OwnedSubscriptionUnlocksItsRowsWhenTheStatusArrives) {
    UseCatalogue(kSmallCatalogue);
    Launch();
    auto* m = Manager();
    ASSERT_NE(m, nullptr);
    // A subscription owned at the purchase service, reported by the status query.
    auto list = std::make_shared<std::vector<std::shared_ptr<StoreIAP>>>();
    // "bat7" matches a catalogue row of category StoreBat with reward 7, which is how the product
    // leads to the bat.
    list->push_back(
        std::make_shared<StoreIAP>("b", "bat7", "1", false, StoreIAP::ProductType::Subscription));
    // Stands in for the purchase service and answers the status query with the list above.
    struct Answer {
        std::shared_ptr<std::vector<std::shared_ptr<StoreIAP>>> list;
        void On(PluginEvents::IAP::GetIAPStatusEvent& e) { e.callback(list); }
    } answer{list};
    // The game's own listeners are removed first, so that this answer is the only one. From here
    // on events no longer reach the store, which is why the manager is called directly.
    EventManager::Instance().RemoveAll();
    EventManager::Instance().AddListener(&answer, &Answer::On);
    m->RequestIAPStatus();
    for (auto& b : m->GetStoreSubCategoryBats())
        EXPECT_EQ(b->State, b->ItemID == 7 ? StoreItemState::Unlocked : StoreItemState::Locked);
    // The listener is a local object, so it has to be removed before it goes out of scope.
    EventManager::Instance().RemoveListener(&answer, &Answer::On);
}

// ---- loans and opponents ----

class StoreRecords : public Store {
protected:
    // The launch happens here, so these tests run on the authored catalogue; a call to
    // UseCatalogue in a test body would come too late for it.
    void SetUp() override {
        Store::SetUp();
        Launch();
    }
    // Writes the saved squad of team 12 and then has the team data read it again. The order
    // matters: refreshing first would pick up the old text.
    void Squad(const std::string& ids) {
        SaveManager::SetString("teamSquadCust12", ids);
        EventAsync(Data::TeamInfo::RefreshTeamPlayerIDs(12));
    }
    // Asks the team data rather than the save, so a test can check the two separately. A null list
    // gives an empty string.
    std::string SquadIds() {
        std::string s;
        EventAsync(Data::TeamInfo::GetTeamPlayerIDs(12, false, [&](std::vector<int>* ids) {
            for (size_t i = 0; ids && i < ids->size(); ++i)
                s += (i ? "-" : "") + std::to_string((*ids)[i]);
        }));
        return s;
    }
    // The flag tells an empty record, which is never answered, from one that was read. It is
    // cleared on each call, whatever the caller passed in.
    std::map<std::string, std::vector<std::string>> Friends(bool& answered) {
        std::map<std::string, std::vector<std::string>> out;
        answered = false;
        EventAsync(GetPlayedWithMultiplayerFriendDetails([&](auto* m) {
            answered = true;
            out = *m;
        }));
        return out;
    }
};

TEST_F(StoreRecords, LoansAreRecordedOnceAndTheSquadIsRestored) {
    SaveManager::SetString("PLAYERUNLOCK_ON_VIDEO", "12-5");
    EventAsync(UnlockPlayerForOneMatch("1", "3"));
    // Ids are compared whole. "12-5" contains the character 1, but player 1 is not yet in it and
    // is added.
    EXPECT_EQ(SaveManager::GetString("PLAYERUNLOCK_ON_VIDEO", ""), "12-5-1");
    EventAsync(UnlockPlayerForOneMatch("5", "3"));
    // Player 5 is already lent, so a second loan changes nothing.
    EXPECT_EQ(SaveManager::GetString("PLAYERUNLOCK_ON_VIDEO", ""), "12-5-1");

    SaveManager::SetString("PLAYERUNLOCK_ON_VIDEO", "");
    Squad("101-102-103");
    // The squad has to be kept before the loan changes it, since this is what gets restored.
    EventAsync(SaveOriginalCustomPlayerList());
    EXPECT_EQ(SaveManager::GetString("ORIGINAL_CUSTOM_TEAM", ""), "101-102-103");
    // The first id is the lent player, the second the one who makes room.
    EventAsync(UnlockPlayerForOneMatch("109", "102"));
    // The squad as it stands during the match, with 109 in the place of 102.
    Squad("101-109-103");
    EventAsync(RefreshUnlockedPlayersForOneMatch());
    EXPECT_EQ(SquadIds(), "101-102-103");
    // The restored squad is written back to the save as well as to the team data, so it also holds
    // after a restart.
    EXPECT_EQ(SaveManager::GetString("teamSquadCust12", ""), "101-102-103");
    // The loans end with the match. The default "?" would show if the key had been removed instead
    // of emptied.
    EXPECT_EQ(SaveManager::GetString("PLAYERUNLOCK_ON_VIDEO", "?"), "");
}

TEST_F(StoreRecords, TheKeptSquadFollowsThePlayersOwnEdits) {
    Squad("101-102-103");
    EventAsync(SaveOriginalCustomPlayerList());
    Squad("101-104-103");  // the player swapped 102 for 104 in the squad editor
    // No loan is running, so the changed squad replaces the kept one.
    EventAsync(SaveOriginalCustomPlayerList());
    EXPECT_EQ(SaveManager::GetString("ORIGINAL_CUSTOM_TEAM", ""), "101-104-103");
    EventAsync(UnlockPlayerForOneMatch("109", "101"));
    Squad("109-104-103");
    EventAsync(SaveOriginalCustomPlayerList());  // the loan is not taken as an edit
    EXPECT_EQ(SaveManager::GetString("ORIGINAL_CUSTOM_TEAM", ""), "101-104-103");
    EventAsync(RefreshUnlockedPlayersForOneMatch());
    // The player's own swap to 104 survives, and 101 is back in the place of the lent 109.
    EXPECT_EQ(SquadIds(), "101-104-103");
}

TEST_F(StoreRecords, ALentPlayerNoLongerInTheSquadChangesNothing) {
    Squad("101-102-103");
    EventAsync(SaveOriginalCustomPlayerList());
    EventAsync(UnlockPlayerForOneMatch("109", "102"));
    // The lent player has already been taken out, so there is no place to give back and the squad
    // must stay as it is.
    Squad("101-102-103");
    EventAsync(RefreshUnlockedPlayersForOneMatch());
    EXPECT_EQ(SquadIds(), "101-102-103");
}

TEST_F(StoreRecords, OpponentsAreKeptOnceUpToAHundred) {
    // Starts as true to show that Friends clears it and that no callback sets it again.
    bool answered = true;
    Friends(answered);
    EXPECT_FALSE(answered);  // an empty record never calls back
    // Fills the record to exactly its limit, so that the next new id is the one that overflows it.
    for (int i = 0; i < 100; ++i)
        EventAsync(SavePlayedWithMultiplayerFriendDetails("id" + std::to_string(i), "N", "u", i));
    EventAsync(SavePlayedWithMultiplayerFriendDetails("id5", "Again", "u", 1));
    auto f = Friends(answered);
    ASSERT_TRUE(answered);
    EXPECT_EQ(f.size(), 100u);
    // A known opponent keeps the first entry; the later name "Again" is not taken over.
    EXPECT_EQ(f["id5"][1], "N");
    EventAsync(SavePlayedWithMultiplayerFriendDetails("new", "N", "u", 1));
    f = Friends(answered);
    EXPECT_EQ(f.size(), 100u);
    // The hundred-and-first opponent pushes out the oldest one, so the size stays at 100.
    EXPECT_EQ(f.count("id0"), 0u);
    EXPECT_EQ(f.count("new"), 1u);
}

TEST_F(StoreRecords, PeerTextCannotSplitEntriesAndOldRecordsReadAsBefore) {
    // The old form joins id, name, picture and experience with bare hyphens.
    SaveManager::SetString("MULTIPLAYER_FRIEND_DETAILS", "7-Old Name-http://a/b.png-40");
    EventAsync(
        SavePlayedWithMultiplayerFriendDetails("9", "Ann-Marie, Jr", "http://x/p-1.png", 55));
    bool answered = false;
    auto f = Friends(answered);
    ASSERT_EQ(f.size(), 2u);
    // Saving a new opponent must leave the old entry readable beside it.
    EXPECT_EQ(f["7"], (std::vector<std::string>{"7", "Old Name", "http://a/b.png", "40"}));
    // The name holds both a hyphen and a comma and the picture a hyphen, and all of them come back
    // unchanged.
    EXPECT_EQ(f["9"], (std::vector<std::string>{"9", "Ann-Marie, Jr", "http://x/p-1.png", "55"}));
}

TEST_F(StoreRecords, OldEntriesAreReadFromBothEndsAndExperienceIsAlwaysANumber) {
    struct Case {
        const char* stored;
        std::vector<std::string> read;  // empty: the entry is ignored
    };
    // The id is read from the front and the experience from behind the last hyphen. In between,
    // the name runs up to the part that starts with http, so "Ann-Marie" stays whole; without such
    // a part it ends at its first hyphen, as with "Kai". The text %2D is read back as a hyphen.
    // Experience that is missing, not a number or too large for an int becomes 0. An entry with
    // three fields is ignored.
    const std::vector<Case> cases = {
        {"7-Ann-Marie-http://a/p-1.png-40", {"7", "Ann-Marie", "http://a/p-1.png", "40"}},
        {"8-Bo-https://x-y/z.png-12", {"8", "Bo", "https://x-y/z.png", "12"}},
        {"9-Kai-Lee-no-picture-3", {"9", "Kai", "Lee-no-picture", "3"}},
        {"5-Rue-http://r/q.png-lots", {"5", "Rue", "http://r/q.png", "0"}},
        {"6-Ode%2DPai-http://o/%2D.png-", {"6", "Ode-Pai", "http://o/-.png", "0"}},
        {"4-Ivo-http://i/i.png-99999999999", {"4", "Ivo", "http://i/i.png", "0"}},
        {"3-only-two", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        SaveManager::SetString("MULTIPLAYER_FRIEND_DETAILS", c.stored);
        bool answered = false;
        auto f = Friends(answered);
        if (c.read.empty()) {
            EXPECT_TRUE(f.empty());
            continue;
        }
        ASSERT_EQ(f.size(), 1u);
        EXPECT_EQ(f.begin()->second, c.read);
    }
}

TEST_F(StoreRecords, ProductWordIsCutFromOpponentIds) {
    struct Case {
        const char* in;
        const char* out;
    };
    // An underscore before the word goes with it, and the word is cut at the front as well as at
    // the end. "P1" keeps its P, so the whole word has to match and not just its letters. An id
    // that is nothing but the word becomes empty.
    for (const Case c : {Case{"12345_Pavilo", "12345"}, Case{"Pavilo12", "12"}, Case{"Pavilo", ""},
                         Case{"P1_Pavilo", "P1"}, Case{"777", "777"}})
        EXPECT_EQ(StoreController::CutProductWord(c.in), c.out) << c.in;
    EventAsync(SavePlayedWithMultiplayerFriendDetails("12345_Pavilo", "N", "u", 1));
    bool answered = false;
    // The id is cut before it is stored, so it is looked up by the short form.
    EXPECT_EQ(Friends(answered).count("12345"), 1u);
}

// ---- the custom-team pool ----

TEST_F(Store, CustomTeamPoolStatusesFollowLevelPriceAndUnlocks) {
    // Five rows for four players: 101 and 102 need level 5, 103 is open to all, and 104 appears
    // twice, first at a price of 200 and then free.
    UseCatalogue(R"({"_type": "StoreData",
      "StorePlayers": [
        {"ItemID": 1, "PlayerId": 101, "LevelRequired": 5, "Price": 0},
        {"ItemID": 2, "PlayerId": 102, "LevelRequired": 5, "Price": 0},
        {"ItemID": 3, "PlayerId": 103, "LevelRequired": 1, "Price": 0},
        {"ItemID": 4, "PlayerId": 104, "LevelRequired": 1, "Price": 200},
        {"ItemID": 5, "PlayerId": 104, "LevelRequired": 1, "Price": 0}]})");
    Launch();
    // Level 3 lies between the required levels 1 and 5, so the level test goes both ways.
    EventAsync(UserProfileEvent(static_cast<int>(UserStats::Experience), 220, true));  // level 3
    // Takes the player id, not the item id 2 of the same row.
    EventAsync(SetUnlockedStorePlayerEvent(102));
    // The test owns this controller; it is not one of the launch's own, so the test has to
    // initialise and release it itself.
    CustomTeamController c;
    engine::LogCapture log;
    c.Initialize();
    std::vector<std::shared_ptr<PlayerStat>> all, country;
    // The output keeps its old content when no answer comes, so the size checks below also show
    // that the query was answered.
    auto ask = [&](int team, std::vector<std::shared_ptr<PlayerStat>>& out) {
        EventAsync(Data::CustomTeamEvents::GetAvailableCustomTeamPlayersEvent(
            team, [&](std::vector<std::shared_ptr<PlayerStat>>* l, int) { out = *l; }));
    };
    ask(0, all);
    EXPECT_TRUE(all.empty());  // no manager before the status answer
    EXPECT_EQ(c.customTeamManager, nullptr);
    EventAsync(Data::StoreInfo::StoreInitialized());  // the store reports itself ready
    ASSERT_NE(c.customTeamManager, nullptr);
    ask(0, all);
    ask(1, country);
    EXPECT_TRUE(country.empty());  // player records arrive at the next drain
    ASSERT_EQ(all.size(), 4u);
    // The repeated player is left out of the pool and reported once.
    EXPECT_EQ(log.Count("PlayerID104"), 1);
    EXPECT_EQ(all[0]->playerStatus, PlayerStatus::LOCKED);
    EXPECT_EQ(all[1]->playerStatus, PlayerStatus::FREE);  // unlocked in the store
    EXPECT_EQ(all[2]->playerStatus, PlayerStatus::FREE);
    // The first row of player 104 counts, with its price of 200; had the later free row won, the
    // status would be FREE.
    EXPECT_EQ(all[3]->playerStatus, PlayerStatus::READY_TO_BUY);
    EventManager::Instance().Update();
    ask(1, country);
    EXPECT_EQ(country.size(), 4u);  // all four are cricketers of team 1
    c.Release();
}

// The product kinds of the purchase settings: by name, by the number of older files, and
// unknown ones, which cannot be sold and are left out with a warning naming file and field.
TEST(IAPProducts, KindsReadByNameOrOldNumber) {
    // The resources path is global, so it is saved here and put back before any check is made.
    const auto saved = engine::Paths::resources;
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto root =
        std::filesystem::temp_directory_path() / ("iap-products-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "resources");
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(root / "resources/PluginManagerIAPSettings.json") << R"({"ProductIAPList": [
        {"productType": "Subscription", "storeSpecID": "a"},
        {"productType": "NonConsumable", "storeSpecID": "b"},
        {"productType": 1, "storeSpecID": "c"},
        {"storeSpecID": "d"},
        {"productType": "Lifetime", "storeSpecID": "e"},
        {"productType": 7, "storeSpecID": "f"},
        {"productType": "Consumable"}]})";
    engine::Paths::resources = root.string();
    // Reset on each change of the path, so that nothing loaded under one root is used under the
    // other.
    engine::Assets::Reset();
    engine::LogCapture log;
    const auto products = PluginManager::IAP::IAPManager::LoadProducts();
    engine::Paths::resources = saved;
    engine::Assets::Reset();
    std::filesystem::remove_all(root);

    std::map<std::string, int> kinds;
    for (const auto& p : products) kinds[p.storeSpecID] = p.productType;
    // The name and the old number 1 give the same kind, and a product without a type counts as
    // kind 0, a consumable. "e" and "f" are missing because their types are unknown.
    const std::map<std::string, int> expected = {{"a", 2}, {"b", 1}, {"c", 1}, {"d", 0}};
    EXPECT_EQ(kinds, expected);
    // Products are numbered from zero, so 4 is "Lifetime", 5 is the number 7 and 6 is the one
    // without a store id.
    for (const char* line :
         {"product 4 - fields not read: productType", "product 5 - fields not read: productType",
          "product 6 - fields not read: storeSpecID"})
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, line)) << line;
    // Three warnings for seven products: the missing type of "d" is accepted without one.
    EXPECT_EQ(log.Count("PluginManagerIAPSettings.json"), 3);
}

}  // namespace
}  // namespace cricket::economytest
