// The store screen over the authored menu layout and the real profile and store: tabs and
// cards from the catalogue, the unlock-then-equip flow with its confirmation and refusal, bad
// catalogue rows, real money without and with a purchase store, and rewarded videos greyed
// without an advert network and run through a scripted one.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "engine/log/Debug.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "game/content/RewardInfo.h"
#include "game/core/Utils.h"
#include "game/events/ApplicationEvents.h"
#include "game/plugins/AdEvents.h"
#include "game/plugins/IAPController.h"
#include "game/plugins/PluginProxies.h"
#include "game/plugins/ads/AdManager.h"
#include "game/ui/menu/MainMenuUI.h"
#include "game/ui/menu/TeamSelectionUI.h"
#include "game/ui/store/LockScript.h"
#include "game/ui/store/StoreUI.h"
#include "platform/ads/StandInAds.h"
#include "tests/game/ui_menu/MenuFixture.h"
#include "tests/support/ScriptedPurchaseStore.h"
#include "tests/support/StandInVideo.h"

namespace cricket::uitest {

using namespace GameEvents;
using Pavilo::StoreUI;

// Drives the store screen through game events and its own buttons. Open builds the menu and
// switches to the store, Tap presses a button on a card, and Answer runs a callback of the newest
// pop-up recorded in `last`. The tests then read the result back from the profile, the preferences
// and the card texts. Card, CardText and Tap need a built store, and Answer needs a pop-up already
// recorded.
class StoreScreenTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        engine::Prefs::SetInt("FirstLaunch", 2);
        // A listener of its own: the fixture's pop-up listener has the same owner.
        EventManager::Instance().AddListener<UIPopUP::UIPopUPEvent>(
            EventManager::EventDelegate<UIPopUP::UIPopUPEvent>::Bind(
                &popupOwner_, [this](UIPopUP::UIPopUPEvent& e) { last.push_back(e); }));
    }
    void TearDown() override {
        platform::ads::StandInAds::Instance().Reset();
        PluginManager::Ads::AdManager::ResetForTests();
        PluginManager::IAP::IAPManager::Instance().InstallPurchaseStore(nullptr);
        MenuTest::TearDown();
    }
    // Loads the menu, runs `before` once the profile exists, and opens the store on a tab.
    StoreUI* Open(int tab = 1, const std::function<void()>& before = {}) {
        Frame();
        // The store is made when the game data are announced.
        EventAsync(DataInitializationDoneEvent{});
        Frame();
        ui = LoadUI("UI Prefabs/MenuUI");
        Frame(5);
        // `before` runs ahead of the switch to the store, so the coins or unlocks it sets are in
        // the profile when the screen opens.
        if (before) before();
        // The wanted tab is handed over as a game setting. It is sent before the switch event so
        // that it is in place when the store is shown.
        EventAsync(GameSettingsEvent(
            GameSettingsEvent::Pairs{{GameSettingType::GoToMenuUIScreenDirectly, 3},
                                     {GameSettingType::GoToMenuUIScreenDirectlySubPanel, tab}}));
        EventAsync(UIScreenEvent(static_cast<int>(MenuScreenID::Store), UIScreenEventType::Switch));
        Frame(40);  // past the opening animation: the screen takes presses
        return engine::FindObjectOfType<StoreUI>(true);
    }
    // The live card of an item.
    engine::GameObject* Card(StoreUI* s, int id) {
        // Cards are named by their item id, so the id as text is the search key. The containers of
        // all tabs are searched, which finds a card on a hidden tab too. Null means that no tab
        // has a card for the id.
        for (auto& [tab, container] : s->categoryToggleBtn)
            if (auto* go =
                    Utils::FindChildGameObject(container->transform(), std::to_string(id), true))
                return go;
        return nullptr;
    }
    std::string CardText(StoreUI* s, int id) {
        auto* c = Card(s, id);
        auto* t = c ? Utils::FindChildGameObject(c->transform(), "buyCoin", true) : nullptr;
        return t ? t->GetComponent<engine::Text>()->text() : "<none>";
    }
    // The button has to be active and interactable before it is pressed, so a hidden or greyed
    // button fails here with the item id and button name. A failed ASSERT leaves only this helper;
    // the calling test runs on.
    void Tap(StoreUI* s, int id, const char* button_name = "BuyCoinsBtn") {
        auto* c = Card(s, id);
        ASSERT_NE(c, nullptr) << id;
        auto* b = Utils::FindChildGameObject(c->transform(), button_name, true);
        ASSERT_NE(b, nullptr);
        auto* button = b->GetComponent<engine::Button>();
        ASSERT_TRUE(button->IsActive()) << id << " " << button_name;
        ASSERT_TRUE(button->IsInteractable()) << id << " " << button_name;
        button->Press();
        Frame(4);  // the screen's two frames without input, and the queued pop-up
    }
    // Answers the last pop-up as the player would.
    void Answer(bool yes) {
        ASSERT_FALSE(last.empty());
        // The event is copied, not referenced: its callback may raise another pop-up, and the
        // listener would then grow `last` and could move its elements.
        auto e = last.back();
        // cancelEvent is the fallback when the wanted callback is not set. A yes without a
        // yesEvent therefore ends in cancelEvent and never in noEvent. With no callback set, only
        // the frames pass.
        if (yes && e.yesEvent)
            e.yesEvent();
        else if (!yes && e.noEvent)
            e.noEvent();
        else if (e.cancelEvent)
            e.cancelEvent();
        Frame(3);
    }
    // The id is read as soon as EventAsync returns, so this relies on the profile answering within
    // that call. Without an answer the result is 0.
    int Equipped() {
        int id = 0;
        EventAsync(GetUserEquippedBatEvent([&](int v) { id = v; }));
        return id;
    }
    // Pop-ups in order of arrival. The list is not emptied during a test, so the newest is at the
    // back and earlier ones can still be answered.
    std::vector<UIPopUP::UIPopUPEvent> last;
    // Only the address is used, as the owner of the pop-up listener; the value has no meaning.
    int popupOwner_ = 0;
    engine::GameObject* ui = nullptr;
};

TEST_F(StoreScreenTest, TabsFollowTheCatalogueAndTheEntryTabIsShown) {
    auto* s = Open(static_cast<int>(StoreCategoryType::StoreEnergy),
                   [&] { SetStat(UserStats::Coins, 777); });
    ASSERT_NE(s, nullptr);
    // The loading panel of the first showing closes (the layout's own enabling while it was
    // instantiated is not that showing).
    Frame(100);
    ASSERT_NE(s->loadingPanel, nullptr);
    EXPECT_FALSE(s->loadingPanel->activeSelf());
    // The flag is set only inside the callback, so it shows that somebody answered the category
    // request, whatever the answer held.
    bool answered = false;
    EventAsync(Store::GetStoreCategoryWithSubCategoryType([&](auto*) { answered = true; }));
    EXPECT_TRUE(answered);
    EXPECT_TRUE(s->hasCategories);
    EXPECT_NE(s->mainStoreTabPrefab, nullptr);
    EXPECT_NE(s->storeItemContainerPrefab, nullptr);
    EXPECT_EQ(s->simpleStoreItemPrefab.size(), 9u);
    // Ten categories; the nine that hold one kind have a container, in catalogue order.
    ASSERT_EQ(s->categoryToggleBtn.size(), 9u);
    EXPECT_EQ(s->categoryToggleBtn[0].second->name, "StoreBat_container");
    EXPECT_EQ(s->categoryToggleBtn[7].second->name, "StoreOver_container");
    // Exactly the entry tab's container may be active. The cards read further down sit partly in
    // hidden containers, which Card searches as well.
    for (auto& [tab, container] : s->categoryToggleBtn)
        EXPECT_EQ(container->activeSelf(), container->name == "StoreEnergy_container")
            << container->name;
    // 777 was put into the profile by the callback given to Open, so the screen has taken its
    // figure from there.
    EXPECT_EQ(s->userCoinText->text(), "777");
    // Prices and states: the default bat is equipped, a locked one shows its price.
    EXPECT_EQ(CardText(s, 100), "EQUIPPED");
    EXPECT_EQ(CardText(s, 101), "400");
    EXPECT_EQ(CardText(s, 1000), "DEFAULT");
}

TEST_F(StoreScreenTest, ALockedBatIsBoughtOnceThenEquippedAndTheNextMatchUsesIt) {
    // 500 coins are chosen to fall between two prices: item 102 costs more and is refused, item
    // 101 costs 400 and leaves 100.
    auto* s = Open(1, [&] { SetStat(UserStats::Coins, 500); });
    ASSERT_NE(s, nullptr);
    // Too dear: refused, nothing taken.
    Tap(s, 102);
    EXPECT_EQ(last.back().message, "Insufficient Coins");
    Answer(false);
    EXPECT_EQ(Stat(UserStats::Coins), 500);
    // Two quick taps before either confirmation: the coins go once.
    Tap(s, 101);
    Tap(s, 101);
    // Both pop-ups were raised while the bat was still locked, so each carries a confirmation to
    // buy it. They are copied before either is run, because running one may add to `last`.
    auto first = last[last.size() - 2], second = last.back();
    EXPECT_EQ(second.title, "ASHGROVE STRIKER");
    EXPECT_EQ(second.message, "CONFIRM YOUR PURCHASE !\n400 COINS");
    first.yesEvent();
    Frame(2);
    second.yesEvent();
    Frame(3);
    // 500 - 400 = 100: the first confirmation paid, and the second took nothing.
    EXPECT_EQ(Stat(UserStats::Coins), 100);
    EXPECT_EQ(CardText(s, 101), "EQUIP");
    EXPECT_EQ(Equipped(), 100);  // unlocked, not equipped
    Tap(s, 101);                 // an unlocked card acts at once
    EXPECT_EQ(Equipped(), 101);
    EXPECT_EQ(CardText(s, 101), "EQUIPPED");
    // Equipping from the store is also written to the preferences, unlike a bat lent by a video,
    // which leaves this key alone.
    EXPECT_EQ(engine::Prefs::GetInt("equippedBat", 0), 101);
    // Still 100: the second use of the same button equips the bat and costs nothing.
    EXPECT_EQ(Stat(UserStats::Coins), 100);
}

// Every title bar follows the profile at once: a purchase in the store and a video reward on
// the main menu, the screens shown and the ones hidden alike.
TEST_F(StoreScreenTest, TitleBarsFollowAPurchaseAndAReward) {
    // Both events carry a change, not a total, so the difference to the target is sent. With 120
    // coins in the profile, the credit would be 380 to reach 500.
    auto* s = Open(1, [&] {
        auto credit = std::make_shared<RewardValData>();
        credit->Add(RewardType::SoftCurrency, 500 - Stat(UserStats::Coins));
        EventAsync(UserProfileRewardEvent(credit));
        EventAsync(UpdateEnergyEvent(4 - Stat(UserStats::Energy)));
    });
    ASSERT_NE(s, nullptr);
    // The figures of a screen's title bar, as the player sees them on opening it.
    auto header = [this](MenuScreenID id, const char* figure) {
        EventAsync(UIScreenEvent(static_cast<int>(id), UIScreenEventType::Switch));
        Frame(3);
        engine::GameObject* root = nullptr;
        // The figures have the same object names on each screen, so the search starts at the child
        // of the menu named after this screen. A search from the menu root could return another
        // screen's figure.
        for (int i = 0; i < ui->transform()->childCount(); ++i)
            if (auto* c = ui->transform()->GetChild(i)->gameObject(); c->name == ToString(id))
                root = c;
        auto* go = root ? Utils::FindChildGameObject(root->transform(), figure, true) : nullptr;
        return go ? go->GetComponent<engine::Text>()->text() : std::string("<missing>");
    };
    // MainMenu stands last on purpose: each pass over the list ends there, and the reward step
    // below needs the main menu to be active.
    const MenuScreenID screens[] = {MenuScreenID::OverSelection,   MenuScreenID::StadiumSelection,
                                    MenuScreenID::Settings,        MenuScreenID::Career,
                                    MenuScreenID::LiveMatchMaking, MenuScreenID::TeamSelection,
                                    MenuScreenID::MainMenu};
    auto expectEverywhere = [&](const std::string& coins, const std::string& energy) {
        for (MenuScreenID screen : screens) {
            // The trace adds the screen's name to a failure, which would otherwise not tell which
            // round of the loop it came from.
            SCOPED_TRACE(std::string(ToString(screen)));
            EXPECT_EQ(header(screen, "CoinsValue"), coins);
            EXPECT_EQ(header(screen, "EnergyValue"), energy);
        }
    };
    expectEverywhere("500", "4/5");

    // The pass over the screens ended on the main menu, so the store has to be opened again before
    // a card can be tapped.
    EventAsync(UIScreenEvent(static_cast<int>(MenuScreenID::Store), UIScreenEventType::Switch));
    Frame(40);
    Tap(s, 101);  // a 400-coin bat
    Answer(true);
    ASSERT_EQ(Stat(UserStats::Coins), 100);
    expectEverywhere("100", "4/5");

    auto* menu = engine::FindObjectOfType<Pavilo::MainMenuUI>(true);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->gameObject()->activeInHierarchy());
    // The callback is called directly with true, so this step needs no advert network.
    menu->onVideoAdAddCoins(true);  // a video watched to the end
    // The size of the reward is not fixed here. The new balance is read from the profile, has to
    // be above 100, and is then what the title bars must show.
    const int credited = Stat(UserStats::Coins);
    EXPECT_GT(credited, 100);
    Frame(60);  // the counter counts up
    EXPECT_EQ(header(MenuScreenID::MainMenu, "CoinsValue"), std::to_string(credited));
    expectEverywhere(std::to_string(credited), "4/5");

    // One energy is taken from the 4 set at the start, which gives "3/5" with the limit unchanged.
    EventAsync(UpdateEnergyEvent(-1));
    Frame();
    expectEverywhere(std::to_string(credited), "3/5");
}

TEST_F(StoreScreenTest, UnknownStoredUnlocksAreKeptButNotShown) {
    auto* s = Open(1, [&] {
        // 9999 stands for an id that is in the stored unlocks but has no card in the store.
        EventAsync(SetUserUnlockedItemEvent(9999));
        SetStat(UserStats::Coins, 1000);
    });
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Card(s, 9999), nullptr);
    // A purchase makes the profile change its list of unlocks. That is the moment at which an id
    // without a card could be dropped.
    Tap(s, 101);
    Answer(true);
    std::vector<int> ids;
    // The callback receives a pointer to the list, so the content is copied inside it and checked
    // afterwards.
    EventAsync(GetUserUnlockedItemEvent([&](std::vector<int>* l) { ids = *l; }));
    // Both ids have to be there: the purchase adds 101 to the stored list and leaves the existing
    // entry in place.
    EXPECT_NE(std::find(ids.begin(), ids.end(), 9999), ids.end());
    EXPECT_NE(std::find(ids.begin(), ids.end(), 101), ids.end());
}

TEST_F(StoreScreenTest, RealMoneyWithoutAPurchaseStoreSaysPurchasesAreUnavailable) {
    std::vector<std::string> buys;
    int owner = 0;
    EventManager::Instance().AddListener<PluginEvents::IAP::BuyConsumableProductEvent>(
        EventManager::EventDelegate<PluginEvents::IAP::BuyConsumableProductEvent>::Bind(
            &owner,
            [&](PluginEvents::IAP::BuyConsumableProductEvent& e) { buys.push_back(e.productID); }));
    auto* s = Open(static_cast<int>(StoreCategoryType::StoreCoin));
    ASSERT_NE(s, nullptr);
    const int coins = Stat(UserStats::Coins);
    // With no purchase store the card shows the price 79; the test with a scripted store sees 0.99
    // on the same card.
    EXPECT_EQ(CardText(s, 400), "INR 79");
    Tap(s, 400);
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last.back().title, "ALERT");
    EXPECT_EQ(last.back().message, StoreUI::kNoPurchasesMessage);
    Answer(false);
    // An empty list shows that no buy request was sent at all, which the unchanged coins alone
    // would not prove.
    EXPECT_TRUE(buys.empty());
    EXPECT_EQ(Stat(UserStats::Coins), coins);
}

TEST_F(StoreScreenTest, RealMoneyWithAPurchaseStoreIsConfirmedAndBought) {
    std::vector<std::string> buys;
    int owner = 0;
    EventManager::Instance().AddListener<PluginEvents::IAP::BuyConsumableProductEvent>(
        EventManager::EventDelegate<PluginEvents::IAP::BuyConsumableProductEvent>::Bind(
            &owner,
            [&](PluginEvents::IAP::BuyConsumableProductEvent& e) { buys.push_back(e.productID); }));
    using Product = cricket::testing::ScriptedPurchaseStore::Product;
    // The scripted store knows a single product. Its id has to match the one the store screen
    // sends for item 400, as the check on `buys` confirms.
    auto store = std::make_shared<cricket::testing::ScriptedPurchaseStore>(
        std::vector<Product>{{"com.pavilo.cricket.coins500", StoreIAP::ProductType::Consumable,
                              "0.99", "Pouch of Coins"}});
    // The scripted store is installed before the controller's Init and the status request inside
    // Open, so that it is there when the products are asked for.
    PluginManager::IAP::IAPManager::Instance().InstallPurchaseStore(store);
    IAPController iap;
    auto* s = Open(static_cast<int>(StoreCategoryType::StoreCoin), [&] {
        iap.Init();
        EventAsync(Store::RequestIAPStatusEvent{});  // the store takes the products now
    });
    ASSERT_NE(s, nullptr);
    // The opening balance is not set by this test, so the credit is checked as a difference of
    // 500.
    const int coins = Stat(UserStats::Coins);
    // The product list came with this showing; the cards follow at the next build.
    s->GenerateStoreCategories(3);
    Frame(2);
    EXPECT_EQ(CardText(s, 400), "INR 0.99");  // the service's own price
    Tap(s, 400);
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last.back().title, "POUCH OF COINS");
    EXPECT_EQ(last.back().message, "CONFIRM YOUR PURCHASE !\nINR 0.99");
    Answer(true);
    // Comparing the whole list also proves that one confirmation sends one buy request, not two.
    EXPECT_EQ(buys, (std::vector<std::string>{"com.pavilo.cricket.coins500"}));
    EXPECT_EQ(Stat(UserStats::Coins), coins + 500);
    // The controller is a local object, so it is shut down before it goes out of scope.
    iap.DeInit();
}

TEST_F(StoreScreenTest, VideoOffersAreGreyedWithoutANetworkAndLendTheBatForOneMatch) {
    auto* s = Open();
    ASSERT_NE(s, nullptr);
    auto* video = Utils::FindChildGameObject(Card(s, 101)->transform(), "WatchVideoBtn", true);
    ASSERT_NE(video, nullptr);
    EXPECT_FALSE(video->GetComponent<engine::Button>()->interactable());
    EXPECT_EQ(Utils::FindChildGameObject(video->transform(), "watchVideo", true)
                  ->GetComponent<engine::Text>()
                  ->text(),
              StoreUI::kNoVideoText);

    using platform::ads::StandInAds;
    AdNetworkProxyController proxy;
    proxy.Init();
    // How the video ends, and the id of the bat that must be equipped afterwards.
    struct Case {
        const char* outcome;
        int bat;
    };
    // The rewarded case has to come last. It leaves bat 101 equipped, and the other two cases
    // expect the default bat 100.
    for (const Case c : {Case{"failed", 100}, Case{"closed", 100}, Case{"rewarded", 101}}) {
        // One stand-in network whose video loads at once and ends as the case says.
        StandInAds::Instance().Configure(
            std::string(R"({"networks": {"admob": {"video": {"loads": true, "loadSeconds": 0,
                "playSeconds": 0, "outcome": ")") +
            c.outcome + R"("}}}})");
        EventAsync(PluginEvents::Ads::InitAdManager(R"({"VideoAds": ["AdMob"]})"));
        Frame(2);  // loaded
        // Makes the screen look again for a ready video. The offer was greyed when the store
        // opened without a network, and Tap insists on an interactable button.
        s->CheckForRV();
        Frame(2);
        Tap(s, 101, "WatchVideoBtn");
        Frame(3);  // played and ended
        EXPECT_EQ(Equipped(), c.bat) << c.outcome;
    }
    // Three videos were played in the loop, yet the count is 1, because Configure starts a new
    // count in each round.
    EXPECT_EQ(StandInAds::Instance().shows("admob", platform::ads::AdKind::RewardedVideo), 1)
        << "each configuration counts its own shows";
    EXPECT_EQ(CardText(s, 101), "EQUIPPED");
    // The fallback of 100 lets this pass when the key was never written as well as when it still
    // holds the default bat.
    EXPECT_EQ(engine::Prefs::GetInt("equippedBat", 100), 100);  // lent, not saved
    proxy.DeInit();
}

// The lock overlay of the overs entries: locked behind its store item, bought with coins in the
// store that the entry's buy button opens, or lent for one match by a completed video.
TEST_F(StoreScreenTest, LockOverlayUnlocksByCoinsInTheStoreOrForOneMatchByVideo) {
    // Item ids lent for one match. The listener keeps only those of the overs category, so loans
    // of other kinds do not count.
    std::vector<int> lent;
    Listen<EquippedItemForOneMatchEvent>([&](EquippedItemForOneMatchEvent& e) {
        if (e.categoryType == StoreCategoryType::StoreOver) lent.push_back(e.itemID);
    });
    Frame();
    EventAsync(DataInitializationDoneEvent{});  // the store is made
    Frame();
    ui = LoadUI("UI Prefabs/MenuUI");
    Frame(5);
    SetStat(UserStats::Coins, 1000);
    // The game mode is set before the switch, so it is known when the team selection opens. The
    // helper is called again later, to show the screen afresh.
    auto open = [&] {
        EventAsync(GameSettingsEvent(GameSettingsEvent::Pairs{
            {GameSettingType::GameMode, static_cast<int>(GameMode::Exibition)}}));
        EventAsync(UIScreenEvent(static_cast<int>(MenuScreenID::TeamSelection),
                                 UIScreenEventType::Switch));
        Frame(20);
        return engine::FindObjectOfType<Pavilo::TeamSelectionUI>(true);
    };
    // The overs entries are named by their number, such as "20" or "2". The search is confined to
    // the overs list, because such short names could occur elsewhere in the screen.
    auto entry = [](Pavilo::TeamSelectionUI* s, const char* n) {
        auto* go = Utils::FindChildGameObject(s->oversScrollViewContent->transform(), n, true);
        return go ? go->GetComponent<engine::Toggle>() : nullptr;
    };
    auto part = [](engine::Toggle* t, const char* n) {
        return Utils::FindChildGameObject(t->transform(), n, true);
    };
    auto label = [&](engine::Toggle* t) {
        return part(t, "WatchVideo")->GetComponentInChildren<engine::Text>(true)->text();
    };
    auto* s = open();
    ASSERT_NE(s, nullptr);
    auto* twenty = entry(s, "20");  // behind item 701, 300 coins
    ASSERT_NE(twenty, nullptr);
    // The entry's own toggle is what the lock blocks. The buy and video buttons are separate
    // children with a state of their own.
    EXPECT_FALSE(twenty->interactable());
    for (const char* n : {"LockImage", "BuyButton", "WatchVideo"})
        EXPECT_TRUE(part(twenty, n)->activeSelf()) << n;
    EXPECT_FALSE(part(twenty, "WatchVideo")->GetComponent<engine::Button>()->interactable())
        << "no advert network: the video offer is greyed";
    EXPECT_EQ(label(twenty), LockScript::kNoVideoText);

    part(twenty, "BuyButton")->GetComponent<engine::Button>()->Press();
    Frame(120);  // past the store's loading panel
    auto* store = engine::FindObjectOfType<Pavilo::StoreUI>(false);
    ASSERT_NE(store, nullptr) << "the buy button opens the store";
    auto* card = Card(store, 701);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->activeInHierarchy()) << "on the overs tab";
    Utils::FindChildGameObject(card->transform(), "BuyCoinsBtn", true)
        ->GetComponent<engine::Button>()
        ->Press();
    Frame(4);
    ASSERT_FALSE(last.empty());
    // A pop-up that offers no purchase fails here and shows its own text, before the callback is
    // called.
    ASSERT_TRUE(last.back().yesEvent) << last.back().message;
    last.back().yesEvent();
    Frame(4);
    // 1000 - 300 = 700, the price of item 701 taken once.
    EXPECT_EQ(Stat(UserStats::Coins), 700);
    // Back returns to the team selection, where the lock overlay is expected to follow the
    // purchase.
    Utils::FindChildGameObject(store->transform(), "Back", true)
        ->GetComponent<engine::Button>()
        ->Press();
    Frame(40);

    // `twenty` was fetched before the purchase, so the same entry must have been refreshed in
    // place.
    EXPECT_TRUE(twenty->interactable()) << "unlocked for good";
    EXPECT_FALSE(part(twenty, "LockImage")->activeSelf());

    // Item 700 is offered by video only: a skipped video leaves it locked, a completed one
    // lends it for one match.
    AdNetworkProxyController proxy;
    proxy.Init();
    testing::UseStandInVideo("closed");
    Frame(2);  // loaded
    // The screen is left for the main menu and opened again, so that its entries are shown anew
    // with a video loaded.
    EventAsync(UIScreenEvent(static_cast<int>(MenuScreenID::MainMenu), UIScreenEventType::Switch));
    Frame(20);
    s = open();
    auto* two = entry(s, "2");
    ASSERT_NE(two, nullptr);
    EXPECT_FALSE(two->interactable());
    EXPECT_EQ(label(two), "WATCH VIDEO");
    auto* video = part(two, "WatchVideo")->GetComponent<engine::Button>();
    // The entry is still locked while its video button takes presses: the offer depends on a ready
    // video, not on the lock.
    EXPECT_TRUE(video->interactable());
    video->Press();
    Frame(3);  // played and closed before its end
    EXPECT_FALSE(two->interactable());
    EXPECT_TRUE(lent.empty());
    testing::UseStandInVideo("rewarded");
    Frame(2);
    video->Press();
    Frame(3);
    EXPECT_TRUE(two->interactable());
    EXPECT_FALSE(part(two, "LockImage")->activeSelf());
    // One loan for two videos: the skipped one added nothing.
    EXPECT_EQ(lent, std::vector<int>{700});
    proxy.DeInit();
}

}  // namespace cricket::uitest

namespace cricket::uitest {

TEST_F(StoreScreenTest, FreeCoinsOfferIsGreyedUntilAVideoIsReady) {
    using platform::ads::StandInAds;
    // The proxy is initialised before the InitAdManager event is sent, so that it is listening
    // when the event comes.
    AdNetworkProxyController proxy;
    proxy.Init();
    // A network whose video takes two seconds to load.
    StandInAds::Instance().Configure(
        R"({"networks": {"admob": {"video": {"loads": true, "loadSeconds": 2}}}})");
    EventAsync(PluginEvents::Ads::InitAdManager(R"({"VideoAds": ["AdMob"]})"));
    Frame();
    EventAsync(DataInitializationDoneEvent{});
    ui = LoadUI("UI Prefabs/MenuUI");
    Frame(5);
    auto* offer = engine::UITestDriver::Find("VideoRewards");
    ASSERT_NE(offer, nullptr);
    auto* button = offer->GetComponent<engine::Button>();
    EXPECT_FALSE(button->interactable()) << "no video loaded yet";
    // Waits frame by frame and stops as soon as the button is freed. The limit of 400 frames has
    // to cover the two seconds of loading, and it ends the test if the button stays greyed.
    for (int i = 0; i < 400 && !button->interactable(); ++i) Frame();
    EXPECT_TRUE(button->interactable()) << "freed once the video has loaded";
    proxy.DeInit();
}

}  // namespace cricket::uitest

namespace cricket::uitest {

// The card view and the store's pop-up panel on small objects of their own.
class StoreViewsTest : public MenuTest {
protected:
    // Creates an object with a RectTransform, under `parent` or, when that is null, without one.
    // The transform is chosen before the parent is set, so the object joins the tree with its
    // final transform.
    engine::GameObject* Node(engine::GameObject* parent, const std::string& name) {
        auto* go = engine::GameObject::Create(name);
        go->UseTransform<engine::RectTransform>();
        if (parent) go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    template <class C>
    C* Part(engine::GameObject* parent, const std::string& name) {
        // Returns the new component, not its object, so it can be assigned straight to a field of
        // the view under test.
        return Node(parent, name)->AddComponent<C>();
    }
    // The log lines of the given texts, in the order they were written.
    static std::vector<std::string> Written(const engine::LogCapture& log,
                                            const std::vector<std::string>& of) {
        // Lines with other texts are skipped, while order and repeats are kept. Equality with a
        // list of messages therefore means that each was logged once and in that order.
        std::vector<std::string> out;
        for (const auto& l : log.Lines())
            if (std::find(of.begin(), of.end(), l.text) != of.end()) out.push_back(l.text);
        return out;
    }
};

TEST_F(StoreViewsTest, CardViewNamesEachMissingPartAndFillsThePartsItHas) {
    // The order matters: it is the order in which the view must report its missing parts.
    const std::vector<std::string> missing = {
        "Store Item image is null",          "Store Item name is null",
        "Store Price tag is null",           "Store Currency image is null",
        "Store Currency value text is null", "Store Equipped image is null",
        "Store Purchased image is null",     "Store Duration text is null",
        "Store Cooldown panel is null",      "Store Cooldown text is null"};
    {
        // The inner block gives the bare card a log capture of its own, apart from the one used
        // for the complete card.
        engine::LogCapture log;
        Node(nullptr, "BareCard")->AddComponent<StoreItemUI>();
        EXPECT_EQ(Written(log, missing), missing);
    }

    auto* card = Node(nullptr, "Card");
    // The card is inactive while its parts are made and assigned. The view checks them when the
    // card is switched on; on an active card, adding the component would already report them
    // missing.
    card->SetActive(false);
    auto* view = card->AddComponent<StoreItemUI>();
    view->itemImage = Part<engine::Image>(card, "Picture");
    view->itemName = Part<engine::Text>(card, "Name");
    view->priceTag = Node(card, "PriceTag");
    view->currencyImage = Part<engine::Image>(card, "Currency");
    view->currencyValueText = Part<engine::Text>(card, "Price");
    view->equippedImage = Node(card, "Equipped");
    view->purchasedImage = Node(card, "Purchased");
    view->durationText = Part<engine::Text>(card, "Duration");
    view->cooldownPanel = Node(card, "Cooldown");
    view->cooldownText = Part<engine::Text>(view->cooldownPanel, "CooldownText");
    engine::LogCapture log;
    card->SetActive(true);
    EXPECT_TRUE(Written(log, missing).empty());

    auto bat = engine::Sprite::Create("Bat_Ironwood", 64, 64);
    view->SetItemImage(bat);
    EXPECT_EQ(view->itemImage->sprite(), bat);
    view->SetItemName("Ironwood");
    EXPECT_EQ(view->itemName->text(), "Ironwood");
    view->SetCurrencyValue(1250);
    EXPECT_EQ(view->currencyValueText->text(), "1250");
    // Whole seconds lose their decimals and fractions keep what they need: 30.0 is shown as "30"
    // and 2.5 as "2.5".
    const std::pair<float, const char*> numbers[] = {{30.0f, "30"}, {2.5f, "2.5"}, {0.0f, "0"}};
    for (auto [seconds, shown] : numbers) {
        view->SetDurationText(seconds);
        view->SetCooldownText(seconds);
        EXPECT_EQ(view->durationText->text(), shown);
        EXPECT_EQ(view->cooldownText->text(), shown);
    }
    // A known sprite is set first, so that the next call could be seen to replace it.
    view->currencyImage->SetSprite(bat);
    view->SetCurrencyImage(2);
    EXPECT_EQ(view->currencyImage->sprite(), bat) << "the currency picture is left alone";

    // Pairs a visibility setter with the object it must show or hide, so one loop covers all five.
    struct Switch {
        void (StoreItemUI::*set)(bool);
        engine::GameObject* shown;
    };
    const Switch switches[] = {
        {&StoreItemUI::SetPriceTagVisibility, view->priceTag},
        {&StoreItemUI::SetEquippedImageVisibility, view->equippedImage},
        {&StoreItemUI::SetPurchasedImageVisibility, view->purchasedImage},
        {&StoreItemUI::SetDurationTextVisibility, view->durationText->gameObject()},
        {&StoreItemUI::SetCooldownPanelVisibility, view->cooldownPanel}};
    for (const auto& s : switches) {
        SCOPED_TRACE(s.shown->name);
        // Going off, on and off again tests both directions, whatever state the part was in at the
        // start.
        for (bool on : {false, true, false}) {
            (view->*s.set)(on);
            EXPECT_EQ(s.shown->activeSelf(), on);
        }
    }
}

TEST_F(StoreViewsTest, PopUpPanelTakesOverItsButtonsAndOnlyCloseActs) {
    const std::vector<std::string> missing = {
        "Store popup Buy button is null", "Store popup Close button is null",
        "Store popup WatchVideo button is null", "Store popup Equip button is null",
        "Store popup UseItem button is null"};
    {
        engine::LogCapture log;
        Node(nullptr, "BarePopup")->AddComponent<StorePopupUI>();
        EXPECT_EQ(Written(log, missing), missing);
    }

    auto* panel = Node(nullptr, "StorePopup");
    // As with the card, the panel must sleep until its buttons exist, because it looks for them
    // when it wakes.
    panel->SetActive(false);
    std::map<std::string, engine::Button*> buttons;
    int earlier = 0;
    for (const char* name : {"Buy", "Close", "WatchVideo", "Equip", "Use"}) {
        auto* go = Node(panel, name);
        go->AddComponent<engine::Image>();
        buttons[name] = go->AddComponent<engine::Button>();
        // Counts presses that reach a listener set before the panel wakes. The count must stay 0
        // to the end.
        buttons[name]->onClick.AddListener([&earlier] { ++earlier; });
    }
    auto* popup = panel->AddComponent<StorePopupUI>();
    popup->headerText = Part<engine::Text>(panel, "Header");
    popup->descriptionText = Part<engine::Text>(panel, "Description");
    engine::LogCapture log;
    panel->SetActive(true);
    EXPECT_TRUE(Written(log, missing).empty());
    // The test did not assign these fields. The panel found the buttons among its children by
    // name, and the child "Use" went to `useItem`.
    EXPECT_EQ(popup->buy, buttons["Buy"]->gameObject());
    EXPECT_EQ(popup->useItem, buttons["Use"]->gameObject());

    popup->SetPopupHeaderText("IRONWOOD");
    popup->SetPopupDescriptionText("Power +2");
    EXPECT_EQ(popup->headerText->text(), "IRONWOOD");
    EXPECT_EQ(popup->descriptionText->text(), "Power +2");

    // Close is left out of this list because it hides the panel; it is pressed at the end.
    for (const char* name : {"Buy", "WatchVideo", "Equip", "Use"}) {
        buttons[name]->Press();
        EXPECT_TRUE(panel->activeSelf()) << name << " does nothing";
    }
    EXPECT_EQ(earlier, 0) << "the listeners set before the panel woke are gone";

    struct Switch {
        void (StorePopupUI::*set)(bool);
        const char* button;
    };
    const Switch switches[] = {{&StorePopupUI::SetBuyButtonVisibility, "Buy"},
                               {&StorePopupUI::SetCloseButtonVisibility, "Close"},
                               {&StorePopupUI::SetWatchVideoButtonVisibility, "WatchVideo"},
                               {&StorePopupUI::SetEquipButtonVisibility, "Equip"},
                               {&StorePopupUI::SetUseItemButtonVisibility, "Use"}};
    for (const auto& s : switches) {
        SCOPED_TRACE(s.button);
        // Each round starts with all buttons hidden, so the check after the setter finds exactly
        // one shown and catches a setter wired to the wrong button.
        popup->HideAllButtons();
        for (auto& [name, b] : buttons) EXPECT_FALSE(b->gameObject()->activeSelf()) << name;
        (popup->*s.set)(true);
        for (auto& [name, b] : buttons)
            EXPECT_EQ(b->gameObject()->activeSelf(), name == s.button) << name;
        (popup->*s.set)(false);
        EXPECT_FALSE(buttons[s.button]->gameObject()->activeSelf());
    }

    // The loop ended with all buttons hidden, so Close is shown again before it is pressed.
    popup->SetCloseButtonVisibility(true);
    buttons["Close"]->Press();
    EXPECT_FALSE(panel->activeSelf());
    // Checked again because Close had not been pressed at the first check; its earlier listener
    // must be gone too.
    EXPECT_EQ(earlier, 0);
}

}  // namespace cricket::uitest
