/*
 * Runs the store: it gathers the catalogue, ownership, equipped items and balances from the game's
 * services by event, builds tabs and cards from them and carries out purchases. StoreMenuUI holds
 * the data and the buying steps; Pavilo::StoreUI builds the view and adds a callback to a shared
 * layout list, through which the base asks for a rebuild or a refresh of the video offers. A tap
 * leaves either a card or a real-money product pending, and the pop-up's answer presses the
 * screen's own yes or no button, whose click handler acts on it. EventAsync is used where the
 * answer is needed at once; answers to EventSync may come later, so their callbacks check that the
 * screen is still alive.
 */
#include "game/ui/store/StoreUI.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/assets/AssetTypes.h"
#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/content/RewardInfo.h"
#include "game/core/EventUtils.h"
#include "game/core/Globals.h"
#include "game/core/Utils.h"
#include "game/events/AssetInfoEvents.h"
#include "game/events/DataQueryEvents.h"
#include "game/events/UIEvents.h"
#include "game/plugins/AdEvents.h"
#include "game/ui/framework/UIUtil.h"

namespace cricket {

using namespace GameEvents;
using engine::Debug;

namespace {

// A null root gives null, so lookups can be chained: on a card without a buy button, looking for
// its price label below it simply finds nothing.
engine::GameObject* Find(engine::GameObject* root, const std::string& name) {
    return root ? Utils::FindChildGameObject(root->transform(), name, true) : nullptr;
}
// A text on the object itself wins over one on a child. Buttons and tabs carry their label either
// way, so callers need not know which.
engine::Text* TextAt(engine::GameObject* go) {
    if (!go) return nullptr;
    if (auto* t = go->GetComponent<engine::Text>()) return t;
    return go->GetComponentInChildren<engine::Text>(true);
}
// A missing object or one without a text is skipped silently, so a card template may lack labels
// that other templates have.
void SetText(engine::GameObject* go, const std::string& s) {
    if (auto* t = TextAt(go)) t->SetText(s);
}
std::string TextOf(engine::GameObject* go) {
    auto* t = TextAt(go);
    return t ? t->text() : std::string();
}
void SetActive(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
template <class C>
C* ComponentAt(engine::GameObject* go) {
    return go ? go->GetComponent<C>() : nullptr;
}
// Works byte by byte. The cast to unsigned char is needed because toupper is undefined for
// negative values, which a plain char can hold for bytes beyond ASCII.
std::string Upper(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
// Whole numbers without a point; others in the fewest digits that read back the same (2.5).
std::string Number(float v) {
    // 90 gives "90" here, while 2.5 differs from its floor of 2 and goes on to to_chars.
    if (std::floor(v) == v) return std::to_string(static_cast<long long>(v));
    char text[32];
    // to_chars writes no terminating zero, so the string is built from the buffer up to the
    // returned end. 32 characters are enough for the shortest form of a float.
    const auto end = std::to_chars(text, text + sizeof text, v).ptr;
    return std::string(text, end);
}
// An object left by a rebuild: out of reach at once, destroyed at the end of the frame (a
// button of it may be running its click).
void Retire(engine::GameObject* go) {
    if (!go) return;
    // The dying object stays in the scene until the frame ends. The changed name keeps Find from
    // returning it instead of its replacement, and the inactive state makes loops that test
    // activeSelf pass over it.
    go->name += "#old";
    go->SetActive(false);
    engine::Destroy(go);
}
bool Contains(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// The rows of one kind as common rows.
template <class R>
std::vector<std::shared_ptr<StoreSubCategory>> Rows(const StoreData::List<R>& list) {
    // Null entries are dropped here, so the loops over the result can use each row without testing
    // it.
    std::vector<std::shared_ptr<StoreSubCategory>> out;
    for (const auto& r : list)
        if (r) out.push_back(r);
    return out;
}
// Builds a new list of shared pointers at each call. A kind without a list here gives an empty
// one, which leads to a tab with a container but no cards.
std::vector<std::shared_ptr<StoreSubCategory>> RowsOf(const StoreData& d, StoreCategoryType k) {
    switch (k) {
        case StoreCategoryType::StoreBat:
            return Rows(d.StoreBats);
        case StoreCategoryType::StoreTheme:
            return Rows(d.StoreThemes);
        case StoreCategoryType::StoreEnergy:
            return Rows(d.StoreEnergyPacks);
        case StoreCategoryType::StoreCoin:
            return Rows(d.StoreCoins);
        case StoreCategoryType::StoreChat:
            return Rows(d.StoreChat);
        case StoreCategoryType::StoreOver:
            return Rows(d.StoreOvers);
        case StoreCategoryType::StoreLeagues:
            return Rows(d.StoreLeagues);
        case StoreCategoryType::StoreBall:
            return Rows(d.StoreBalls);
        default:
            return {};
    }
}
// Kinds not named here, StoreBall among them, get an empty label.
const char* KindLabel(StoreCategoryType k) {
    switch (k) {
        case StoreCategoryType::StoreBat:
            return "Bat";
        case StoreCategoryType::StoreTheme:
            return "Theme";
        case StoreCategoryType::StoreEnergy:
            return "Energy";
        case StoreCategoryType::StoreCoin:
            return "Coins";
        case StoreCategoryType::StoreChat:
            return "Chat Pack";
        case StoreCategoryType::StoreOver:
            return "Overs";
        case StoreCategoryType::StoreLeagues:
            return "Leagues";
        default:
            return "";
    }
}
// Kinds whose locked cards offer a video whatever their purchase mode; cards of other kinds do so
// only when the row's own mode is WatchRewardVideo. They are the same three kinds that
// StoreMenuUI::EquipItem can report to the profile.
bool OffersVideo(StoreCategoryType k) {
    return k == StoreCategoryType::StoreBat || k == StoreCategoryType::StoreTheme ||
           k == StoreCategoryType::StoreBall;
}
// With atOnce the local event is sent directly. Otherwise it is moved into a shared object, which
// can outlive this call if the pop-up is handled later.
void Info(const std::string& title, const std::string& message, std::function<void()> cancel,
          bool atOnce = false) {
    UIPopUP::UIPopUPEvent e(title, message, std::move(cancel), true);
    if (atOnce)
        EventAsync(e);
    else
        EventSync(std::make_shared<UIPopUP::UIPopUPEvent>(std::move(e)));
}
constexpr const char* kNothingToBuy = "Nothing to buy here yet.";
constexpr const char* kPlayersElsewhere = "Nothing to buy here yet. Players are signed in My Team.";
// The title comes last here so that it can be left out, but first in the event itself.
void Prompt(const std::string& message, std::function<void()> yes, std::function<void()> no,
            const std::string& title = "") {
    EventSync(
        std::make_shared<UIPopUP::UIPopUPEvent>(title, message, std::move(yes), std::move(no)));
}
// The confirmation names what is bought and what it costs.
std::string PriceLine(const StoreSubCategory& row, const std::string& shownPrice) {
    // Game currencies are written from the row's price. For the other modes the text on the card's
    // button is reused, so the question shows the same price the player tapped.
    switch (row.PurchaseMode) {
        case StoreItemPurchaseMode::SoftCurrencyPurchaseMode:
            return std::to_string(row.Price) + " COINS";
        case StoreItemPurchaseMode::HardCurrencyPurchaseMode:
            return std::to_string(row.Price) + " ENERGY";
        default:
            return shownPrice;
    }
}
// Coins are taken by granting a negative reward: a price of 250 adds -250. The cast cuts off a
// fraction, so the price is expected to be whole.
void Charge(float price) {
    auto reward = std::make_shared<RewardValData>();
    reward->Add(RewardType::SoftCurrency, -static_cast<int>(price));
    EventAsync(UserProfileRewardEvent(reward));
}

}  // namespace

// ---- StoreMenuUI ----------------------------------------------------------------------------

template <class T>
std::vector<StoreLayout>& StoreMenuUI<T>::storeLayout() {
    // One list for each template argument, created at first use and shared by the screens of that
    // type. RunStoreLayout on one screen therefore also calls the callbacks that other screens
    // have added.
    static std::vector<StoreLayout> list;
    return list;
}

// Reads names, not objects: Awake looks the named parts up below the screen. The order of the card
// template names matters, since a card's template is chosen by the number of its kind.
template <class T>
void StoreMenuUI<T>::ReadFields(const nlohmann::json& f) {
    UIScreen<T>::ReadFields(f);
    engine::FieldReader r(f, "StoreMenuUI", engine::FieldReader::Style::Layout);
    r("mainStoreTabPrefab", tabTemplateName_)("storeItemContainerPrefab", containerTemplateName_)(
        "simpleStoreItemPrefab", cardTemplateNames_)("mainStoreTabsParent", tabsParentName_)(
        "simpleStoreItemsParent", containersParentName_)("subStoreTabsParent", subTabsParentName_);
}

template <class T>
void StoreMenuUI<T>::Awake() {
    UIScreen<T>::Awake();
    Init();
    auto* go = this->gameObject();
    mainStoreTabPrefab = Find(go, tabTemplateName_);
    storeItemContainerPrefab = Find(go, containerTemplateName_);
    simpleStoreItemPrefab.clear();
    // A name that is not found leaves a null in its place, so the templates after it keep their
    // index. CreateStoreItems tests for the null and logs the row it can't show.
    for (const auto& n : cardTemplateNames_) simpleStoreItemPrefab.push_back(Find(go, n));
    mainStoreTabsParent = Find(go, tabsParentName_);
    simpleStoreItemsParent = Find(go, containersParentName_);
    subStoreTabsParent = Find(go, subTabsParentName_);
    // The templates are part of the screen, so they are hidden and only their copies are shown.
    // GenerateStoreCategories counts on this: it retires the active children of the tab row and
    // would take a visible template with them.
    for (auto* t : {mainStoreTabPrefab.get(), storeItemContainerPrefab.get()}) SetActive(t, false);
    for (auto& t : simpleStoreItemPrefab) SetActive(t.get(), false);
}

template <class T>
void StoreMenuUI<T>::Init() {
    unlockedItemIDList.clear();
    unlockedStorePlayerIDList.clear();
    storeIAP.clear();
    // An empty catalogue instead of null, so code that reads the lists before the service has
    // answered finds nothing in them rather than failing.
    storeData = std::make_shared<StoreData>();
    auto* go = this->gameObject();
    loadingPanel = Find(go, "LoadingPanel");
    subscribeBtn = ComponentAt<engine::Button>(Find(go, "Subscribe"));
    watchVideoBtn = ComponentAt<engine::Button>(Find(go, "WatchVideo"));
    userCoinText = TextAt(Find(go, "CoinsValue"));
}

// The full retrieval behind the loading panel runs once in the screen's life. Each showing, the
// first included, also renews what may have changed meanwhile: ownership, equipped items,
// products, the video offer and the balances.
template <class T>
void StoreMenuUI<T>::OnEnable() {
    UIScreen<T>::OnEnable();
    if (!retrieved_) {
        retrieved_ = true;
        RetrieveDataForPopulatingLayout();
    } else if (loadingCut_) {
        // The layout is enabled once while it is instantiated and hidden at once: the loading
        // panel's wait, cut short then, runs again on the first real showing.
        loadingCut_ = false;
        this->StartCoroutine(FinishLoading());
    }
    RefreshStoreData();
    CheckForRV();
    UpdateUserResources();
}

template <class T>
void StoreMenuUI<T>::OnDisable() {
    // retrievalDone_ is set only after the panel's wait has run out. If the screen is hidden
    // before that, the note made here lets OnEnable run the wait again; otherwise the panel would
    // stay up and the device's back button off.
    if (retrieved_ && !retrievalDone_) loadingCut_ = true;
    UIScreen<T>::OnDisable();
}

// Repeats only the panel part of RetrieveData. The requests need no second run, because they were
// sent before the wait began and their answers come through callbacks.
template <class T>
engine::Routine StoreMenuUI<T>::FinishLoading() {
    setLoadingPanel(true);
    co_await engine::WaitForSecondsRealtime(1.5f);
    setLoadingPanel(false);
    retrievalDone_ = true;
}

template <class T>
void StoreMenuUI<T>::RetrieveDataForPopulatingLayout() {
    this->StartCoroutine(RetrieveData());
}

// The order of the requests matters: the answer about the categories builds the tabs and cards, so
// the catalogue, the unlocked items and the products are asked for before it. Asked first, it
// could lay out cards from empty data.
template <class T>
engine::Routine StoreMenuUI<T>::RetrieveData() {
    setLoadingPanel(true);
    GetEquippedItems();
    auto alive = alive_.weak();
    EventSync(
        std::make_shared<Store::GetCompleteStoreData>([this, alive](std::shared_ptr<StoreData> d) {
            if (!alive.expired() && d) storeData = std::move(d);
        }));
    // The list is copied, so nothing here depends on the service's pointer afterwards.
    // hasUnlockedList tells "nothing unlocked" from "no answer yet"; without the answer the cards
    // keep the state given by the catalogue.
    EventSync(std::make_shared<GetUserUnlockedItemEvent>([this, alive](std::vector<int>* l) {
        if (alive.expired() || !l) return;
        unlockedItemIDList = *l;
        hasUnlockedList = true;
    }));
    RaiseGetIAPInformationEvent();
    EventSync(std::make_shared<Store::GetStoreCategoryWithSubCategoryType>(
        [this, alive](Store::GetStoreCategoryWithSubCategoryType::Map* map) {
            if (alive.expired() || !map) return;
            // The service's map is keyed by record: put it back in catalogue order.
            storeCategoryWithSubCategory.assign(map->begin(), map->end());
            auto pos = [this](const std::shared_ptr<StoreCategory>& c) {
                const auto& list = storeData->StoreCategory;
                auto it = std::find(list.begin(), list.end(), c);
                // A category that the catalogue does not list goes behind the listed ones, ordered
                // by its id: with six listed, one with id 9 gets position 15.
                return it == list.end() ? static_cast<long>(list.size()) + (c ? c->CategoryID : 0)
                                        : static_cast<long>(it - list.begin());
            };
            std::stable_sort(
                storeCategoryWithSubCategory.begin(), storeCategoryWithSubCategory.end(),
                [&](const auto& a, const auto& b) { return pos(a.first) < pos(b.first); });
            // checkGoToSubPanelDirectly does nothing until this is set, as there is no tab to open
            // before. The layout then starts with the first tab.
            hasCategories = true;
            RunStoreLayout(0);
        }));
    EventSync(std::make_shared<GetUnlockedStorePlayerEvent>([this, alive](std::vector<int>* l) {
        if (!alive.expired() && l) unlockedStorePlayerIDList = *l;
    }));
    // The wait runs in real time, so a slowed or paused game does not prolong it. Its length is
    // fixed and does not depend on whether the answers have arrived.
    co_await engine::WaitForSecondsRealtime(1.5f);
    setLoadingPanel(false);
    retrievalDone_ = true;
}

// An index of 0 or more asks for a rebuild that opens that tab. A negative one asks only for the
// video buttons to follow isVideoAvailable, without touching the cards otherwise.
template <class T>
void StoreMenuUI<T>::RunStoreLayout(int index) {
    // Copied: a callback may add to the list.
    auto list = storeLayout();
    for (auto& cb : list)
        if (cb) cb(index);
}

// Renews what the player owns and has equipped and the product information. It keeps the catalogue
// and the categories and does not rebuild the cards itself; the new values show at the next
// layout.
template <class T>
void StoreMenuUI<T>::RefreshStoreData() {
    auto alive = alive_.weak();
    EventSync(std::make_shared<GetUserUnlockedItemEvent>([this, alive](std::vector<int>* l) {
        if (alive.expired() || !l) return;
        unlockedItemIDList = *l;
        hasUnlockedList = true;
    }));
    EventSync(std::make_shared<GetUnlockedStorePlayerEvent>([this, alive](std::vector<int>* l) {
        if (!alive.expired() && l) unlockedStorePlayerIDList = *l;
    }));
    // The load is requested before the equipped ids are read, so that the answers can already
    // reflect it.
    LoadEquippedItems();
    GetEquippedItems();
    RaiseGetIAPInformationEvent();
}

template <class T>
void StoreMenuUI<T>::LoadEquippedItems() {
    EventAsync(GameEvents::LoadEquippedItems{});
}

// The answers write straight into the members that the cards are compared with. These callbacks
// hold a bare this without the alive check, so a service must answer during the call and must not
// keep them.
template <class T>
void StoreMenuUI<T>::GetEquippedItems() {
    EventAsync(GetUserEquippedBatEvent([this](int id) { equippedBatID = id; }));
    EventAsync(GetUserEquippedBallEvent([this](int id) { eqippedBallID = id; }));
    EventAsync(GetUserEquippedThemeEvent([this](int id) { equippedTheme = id; }));
    EventAsync(GetEquippedItemForOneMatchEvent(StoreCategoryType::StoreStadium,
                                               [this](int id) { equippedStadium = id; }));
    EventAsync(GetEquippedItemForOneMatchEvent(StoreCategoryType::StoreOver,
                                               [this](int id) { equippedOver = id; }));
}

template <class T>
void StoreMenuUI<T>::UpdateUserResources() {
    GetUserStatsEvent e;
    // The handler and the wanted keys are put into the event before it is sent. Coins have a label
    // on this screen; energy is only remembered for HavingEnoughResources.
    e.GetParamaters(
        [this](GetUserStatsEvent::Pairs& pairs) {
            for (auto& p : pairs) {
                if (p.key == UserStats::Coins) {
                    userCoin = static_cast<float>(p.val);
                    if (userCoinText) userCoinText->SetText(std::to_string(p.val));
                } else if (p.key == UserStats::Energy) {
                    userEnergy = static_cast<float>(p.val);
                }
            }
        },
        {UserStats::Coins, UserStats::Energy});
    EventAsync(e);
}

template <class T>
void StoreMenuUI<T>::CheckForRV() {
    auto alive = alive_.weak();
    EventSync(std::make_shared<IsRewardVideoAdAvailableEvent>([this, alive](bool available) {
        if (alive.expired()) return;
        isVideoAvailable = available;
        // The offers follow at once: a card built before the answer is greyed or freed.
        RunStoreLayout(-1);
    }));
}

// A null answer empties the list, whereas the other requests keep their old data in that case.
// CreateStoreItems takes an empty list as "not ready" and falls back to the price in the
// catalogue.
template <class T>
void StoreMenuUI<T>::RaiseGetIAPInformationEvent() {
    auto alive = alive_.weak();
    EventSync(std::make_shared<Store::GetIAPInformation>(
        [this, alive](std::vector<std::shared_ptr<StoreIAP>>* l) {
            if (alive.expired()) return;
            storeIAP = l ? *l : std::vector<std::shared_ptr<StoreIAP>>{};
        }));
}

// The device's back button is off exactly while the panel is up, so each call with true must be
// followed by one with false.
template <class T>
void StoreMenuUI<T>::setLoadingPanel(bool on) {
    SetActive(loadingPanel, on);
    if (on)
        this->DisableDefaultDeviceBackBtnFunctionality();
    else
        this->ReEnableDefaultDeviceBackBtnFunctionality();
}

// Compares prices with the balances of the last UpdateUserResources. A value of -1 never passes,
// and the second currency counts only if the pair is coins and energy in either order. Example:
// coins at 100 with none at -1, and 150 coins owned: 100 passes, none is no second currency, so
// the result is true.
template <class T>
bool StoreMenuUI<T>::HavingEnoughResources(int currencytypeOne, float currencyOneValue,
                                           int currencytypeTwo, float currencyTwoValue) const {
    auto passes = [this](int currency, float value) {
        if (value == -1) return false;
        if (currency == static_cast<int>(SoftCurrencyType::Energy)) return value <= userEnergy;
        if (currency == static_cast<int>(SoftCurrencyType::Coin)) return value <= userCoin;
        return false;
    };
    if (!passes(currencytypeOne, currencyOneValue)) return false;
    const bool otherKind = (currencytypeOne == static_cast<int>(SoftCurrencyType::Coin) &&
                            currencytypeTwo == static_cast<int>(SoftCurrencyType::Energy)) ||
                           (currencytypeOne == static_cast<int>(SoftCurrencyType::Energy) &&
                            currencytypeTwo == static_cast<int>(SoftCurrencyType::Coin));
    return !otherKind || passes(currencytypeTwo, currencyTwoValue);
}

// Clears both pending choices, the card and the real-money product. A "yes" that comes afterwards
// finds neither and buys nothing.
template <class T>
void StoreMenuUI<T>::ResetContainer() {
    storeItemData = nullptr;
    storeIAPData = nullptr;
}

template <class T>
void StoreMenuUI<T>::HighlightMainTab(int index) {
    if (!mainStoreTabsParent) return;
    auto* t = mainStoreTabsParent->transform();
    // Tabs are recognised by object name, the fixed part followed by an underscore and the index.
    // Inactive children are passed over, so templates and retired tabs keep their colour.
    const std::string want = std::string(MAIN_BUTTON_SUFFIX) + "_" + std::to_string(index);
    for (int i = 0; i < t->childCount(); ++i) {
        auto* c = t->GetChild(i)->gameObject();
        if (!c->activeSelf()) continue;
        if (auto* img = c->GetComponent<engine::Image>())
            img->SetColor(c->name == want ? highlightColor : normalColor);
    }
}

template <class T>
void StoreMenuUI<T>::HighLightSubTab(int index) {
    if (!subStoreTabsParent) return;
    auto* t = subStoreTabsParent->transform();
    // The name also contains the main tab now shown: sub-tab 2 under main tab 1 ends in "_1_2".
    const std::string want = std::string(SUB_BUTTON_SUFFIX) + "_" +
                             std::to_string(currentDisplayingMainTabIndex) + "_" +
                             std::to_string(index);
    for (int i = 0; i < t->childCount(); ++i) {
        auto* c = t->GetChild(i)->gameObject();
        if (!c->activeSelf()) continue;
        if (auto* img = c->GetComponent<engine::Image>())
            img->SetColor(c->name == want ? highlightColor : normalColor);
    }
}

// Reacts only to the button named "WatchVideo". The cards' buttons are named "WatchVideoBtn" and
// handled by StoreUI, so one tap does not start a video twice.
template <class T>
void StoreMenuUI<T>::OnClick(engine::Button* button) {
    UIScreen<T>::OnClick(button);
    if (!button || button->gameObject()->name != "WatchVideo") return;
    if (!Utils::IsNetReachable()) {
        Info("ALERT", "No internet connectivity", nullptr, true);
        return;
    }
    ShowRewardedVideo();
}

// The card to be rewarded must already be in storeItemData, because it is read only when the
// video's result arrives. Availability is the last answer stored by CheckForRV.
template <class T>
void StoreMenuUI<T>::ShowRewardedVideo() {
    if (!isVideoAvailable) {
        Info("ALERT", "For now video is not available", nullptr, true);
        return;
    }
    auto alive = alive_.weak();
    EventSync(std::make_shared<ShowRewardVideoAdsEvent>([this, alive](bool shown) {
        if (!alive.expired()) onShowRewardedVideo(shown);
    }));
}

// Gives the reward once the video was shown: a consumable is handed out, an equippable item is
// equipped for one match without being unlocked. Other item types get nothing, and neither does a
// result that finds no pending card.
template <class T>
void StoreMenuUI<T>::onShowRewardedVideo(bool shown) {
    StoreItemData* card = storeItemData.get();
    if (!shown || !card) return;
    // Read before the reward is given, since equipping may rebuild the cards and retire this one.
    // Categories count from 1 and tabs from 0, so category 2 leads back to tab 1.
    const int tab = card->ParentCategoryID - 1;
    if (card->itemType == StoreItemType::ConsumableItem)
        ConsumeItem(card);
    else if (card->itemType == StoreItemType::EquippableItem)
        EquipItem(card, true);
    UpdateUserResources();
    GetEquippedItems();
    RunStoreLayout(tab);
}

// Marks the card and tells the profile which item is in use. The one-match flag travels with balls
// and bats, while the theme event carries only the id. For other kinds nothing but the card's
// state changes.
template <class T>
void StoreMenuUI<T>::EquipItem(StoreItemData* item, bool isForOneMatch) {
    if (!item) return;
    item->itemState = StoreItemState::Equipped;
    switch (item->itemCategoryType) {
        case StoreCategoryType::StoreBall:
            EventAsync(SetUserEquippedBallEvent(item->itemID, isForOneMatch));
            break;
        case StoreCategoryType::StoreTheme:
            EventAsync(SetUserEquippedThemeEvent(item->itemID));
            break;
        case StoreCategoryType::StoreBat:
            EventAsync(SetUserEquippedBatEvent(item->itemID, isForOneMatch));
            break;
        default:
            break;
    }
}

template <class T>
void StoreMenuUI<T>::UnlockItem(StoreItemData* item) {
    if (!item) return;
    // The unlock is recorded first and the coins taken only once the profile holds it: a
    // purchase the profile did not keep costs nothing.
    EventAsync(SetUserUnlockedItemEvent(item->itemID));
    // Filled by reference and read right after the event, so it relies on EventAsync calling the
    // handler before it returns. It stays false if nobody answers, which counts as not saved.
    bool kept = false;
    EventAsync(GetUserUnlockedItemEventByID(item->itemID, [&kept](bool u) { kept = u; }));
    if (!kept) {
        Debug::LogError("StoreMenuUI -- UnlockItem -- item " + std::to_string(item->itemID) +
                        " was not saved; no coins taken");
        return;
    }
    Charge(item->itemPrice);
    item->itemState = StoreItemState::Unlocked;
    // The owned ids are fetched again, because the rebuild that follows in StoreUI decides from
    // this list whether the card shows a price or an owned item.
    EventAsync(GetUserUnlockedItemEvent([this](std::vector<int>* l) {
        if (!l) return;
        unlockedItemIDList = *l;
        hasUnlockedList = true;
    }));
    auto alive = alive_.weak();
    EventSync(std::make_shared<GetUnlockedStorePlayerEvent>([this, alive](std::vector<int>* l) {
        if (!alive.expired() && l) unlockedStorePlayerIDList = *l;
    }));
    UpdateUserResources();
}

template <class T>
void StoreMenuUI<T>::EquipNonConsumableItem(StoreItemData* item) {
    if (!item) return;
    // UnlockItem reports success only through the item's state, hence the test after it. Should it
    // rebuild the cards, as StoreUI's version does, the item can still be read: Retire destroys it
    // only at the end of the frame.
    UnlockItem(item);
    if (item->itemState != StoreItemState::Unlocked) return;  // not kept: nothing bought
    if (item->itemCategoryType == StoreCategoryType::StoreChat)
        EventAsync(Chat::SetStoreChatMessagesAvailableEvent(item->itemID));
}

// Coins are charged only for items sold for coins. An item earned by a video has another purchase
// mode and passes the charge, so the same method serves purchases and rewards.
template <class T>
void StoreMenuUI<T>::ConsumeItem(StoreItemData* item) {
    if (!item) return;
    if (item->itemPurchaseMode == StoreItemPurchaseMode::SoftCurrencyPurchaseMode &&
        item->softCurrencytype == SoftCurrencyType::Coin)
        Charge(item->itemPrice);
    if (item->itemCategoryType == StoreCategoryType::StoreEnergy) {
        // The pack is found by the object's name, which CreateStoreItems sets to the item id. The
        // screen's extra video button has no such name, so the amount stays 0 and its itemPrice is
        // used, which holds the energy to be granted.
        int amount = 0;
        const std::string name = item->gameObject()->name;
        for (const auto& row : storeData->StoreEnergyPacks)
            if (row && std::to_string(row->ItemID) == name) amount = row->EnergyValue;
        if (amount == 0) amount = static_cast<int>(item->itemPrice);
        EventAsync(UpdateEnergyEvent(amount));
    }
    UpdateUserResources();
}

// The product type selects the purchase event, and each of these events carries only the product's
// itemSpecID. That is why SetStoreIAPData refuses a product without one.
template <class T>
void StoreMenuUI<T>::ConsumeIAPItem(std::shared_ptr<StoreIAP> product) {
    if (!product) return;
    switch (product->productType) {
        case StoreIAP::ProductType::Subscription:
            EventAsync(PluginEvents::IAP::BuySubscritionProductEvent(product->itemSpecID));
            break;
        case StoreIAP::ProductType::NonConsumable:
            EventAsync(PluginEvents::IAP::BuyNonConsumableProductEvent(product->itemSpecID));
            break;
        case StoreIAP::ProductType::Consumable:
            EventAsync(PluginEvents::IAP::BuyConsumableProductEvent(product->itemSpecID));
            UpdateUserResources();
            break;
    }
}

// The template's members are defined in this source file, so other files can link only against the
// versions instantiated here. A store screen with another screen id type needs a line of its own.
template class StoreMenuUI<MenuScreenID>;

// ---- StoreUI --------------------------------------------------------------------------------

namespace Pavilo {

void StoreUI::Awake() {
    StoreMenuUI<MenuScreenID>::Awake();
    auto* go = gameObject();
    // The pop-up's answers press these two buttons by code, so a confirmation ends in OnClick just
    // like a tap. If one of them is missing, the matching answer has no effect.
    popupYesBtn = ComponentAt<engine::Button>(Find(go, "yes"));
    popupNoBtn = ComponentAt<engine::Button>(Find(go, "no"));
    categoryToggleBtn.clear();
    auto alive = alive_.weak();
    // The list outlives the scene: a callback of a destroyed screen does nothing.
    engine::Ref<StoreUI> self(this);
    storeLayout().push_back([this, alive, self](int index) {
        if (alive.expired() || !self || !mainStoreTabsParent) return;
        if (index < 0) {
            // Only the video offers changed: the cards stay as they are.
            for (auto& [tab, container] : categoryToggleBtn)
                for (auto* data : container->GetComponentsInChildren<StoreCardInfo>(true))
                    if (auto* b = ComponentAt<engine::Button>(
                            Find(data->gameObject(), "WatchVideoBtn"))) {
                        // Works in both directions: when a video becomes available the button is
                        // freed and gets the row's own text back, and when it is gone the button
                        // is greyed and says so.
                        UIUtil::SetInteractability(b, isVideoAvailable);
                        if (data->row)
                            SetText(
                                Find(b->gameObject(), "watchVideo"),
                                isVideoAvailable ? data->row->PurchaseDescription : kNoVideoText);
                    }
            return;
        }
        GenerateStoreCategories(index);
    });
    FillChatList();
}

void StoreUI::FillChatList() {
    // The quick-chat lines of the chat service; until it answers, the catalogue's own lines.
    chatList.clear();
    EventAsync(Chat::GetStoreChatMessagesEvent(nullptr));
    // Asked for separately because storeData is still the empty catalogue from Init while Awake
    // runs. If no catalogue is given, this empty one leaves the list without lines.
    auto data = std::make_shared<StoreData>();
    EventAsync(Store::GetCompleteStoreData([&data](std::shared_ptr<StoreData> d) {
        if (d) data = std::move(d);
    }));
    // Each line is stored with the id of its pack, by which PrepareChatItemPrefab picks it. Pack 7
    // with "Hello,Well played" gives two entries under 7, and empty pieces between commas are
    // dropped.
    for (const auto& pack : data->StoreChat)
        if (pack)
            for (const auto& line : Utils::Split(pack->Chat, ','))
                if (!line.empty()) chatList.emplace_back(pack->ItemID, line);
}

// Opens the tab whose category contains the given kind, passed as its enum number. Nothing happens
// for 0, for a number outside 1 to 15, or before the categories have arrived.
void StoreUI::checkGoToSubPanelDirectly(int subScreenID) {
    if (subScreenID == 0 || !hasCategories) return;
    if (!Parse<StoreCategoryType>(
            std::string(ToString(static_cast<StoreCategoryType>(subScreenID)))))
        return;
    if (subScreenID < 1 || subScreenID > 15) return;
    const auto kind = static_cast<StoreCategoryType>(subScreenID);
    for (const auto& [cat, kinds] : storeCategoryWithSubCategory) {
        if (!cat || std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) continue;
        // Tabs carry the category's name as object name. The test accepts a name that merely
        // contains it, so no category's name should be part of another's.
        for (auto& [tab, container] : categoryToggleBtn)
            if (tab->gameObject()->name.find(cat->Category) != std::string::npos) {
                tab->SetIsOn(true);
                if (!tab->group()) OnValueChange(tab, true);
            }
    }
}

void StoreUI::OnValueChange(engine::Toggle* toggle, bool isOn) {
    StoreMenuUI<MenuScreenID>::OnValueChange(toggle, isOn);
    // The map holds only the tabs that have a container of their own. A toggle outside it is
    // either a category tab with none or several kinds or no category tab at all; the parent test
    // further down tells these apart.
    const bool inMap = std::any_of(categoryToggleBtn.begin(), categoryToggleBtn.end(),
                                   [&](const auto& p) { return p.first == toggle; });
    // The tab group may report the new tab on before the old one off: an old tab's report
    // after the new one is on changes nothing.
    if (inMap && !isOn &&
        std::any_of(categoryToggleBtn.begin(), categoryToggleBtn.end(),
                    [&](const auto& p) { return p.first != toggle && p.first->isOn(); }))
        return;
    static const engine::Color kDark{27 / 255.f, 27 / 255.f, 27 / 255.f, 1};
    static const engine::Color kLight{1, 1, 1, 1};
    // A category tab without cards of its own (none or several kinds): its label shows whether
    // it is chosen like the others', and the panel says there is nothing to buy under it.
    const bool categoryTab = !inMap && toggle && mainStoreTabsParent &&
                             toggle->transform()->parent() == mainStoreTabsParent->transform();
    if (categoryTab) {
        if (auto* label = TextAt(Find(toggle->gameObject(), "categoryName")))
            label->SetColor(isOn ? kDark : kLight);
        if (isOn) {
            for (auto& [tab, container] : categoryToggleBtn)
                if (auto* label = TextAt(Find(tab->gameObject(), "categoryName")))
                    label->SetColor(kLight);
            SetText(Find(gameObject(), "EmptyTabText"), kNothingToBuy);
        }
        SetActive(Find(gameObject(), "EmptyTabText"), isOn);
    }
    for (size_t i = 0; i < categoryToggleBtn.size(); ++i) {
        auto& [tab, container] = categoryToggleBtn[i];
        if (!inMap) {
            SetActive(container, false);
            continue;
        }
        auto* label = TextAt(Find(tab->gameObject(), "categoryName"));
        if (tab == toggle) {
            SetActive(container, isOn);
            if (label) label->SetColor(kDark);
            ShowAdditionalButton(static_cast<int>(i));
            // A tab without cards says so instead of showing an empty panel.
            int cards = 0;
            // Counts the active children only, so a hidden pattern object inside the content is
            // not taken for a card. Each active child adds 1 through the conversion from bool.
            if (auto* content = container ? Find(container, "Content") : nullptr)
                for (int c = 0; c < content->transform()->childCount(); ++c)
                    cards += content->transform()->GetChild(c)->gameObject()->activeSelf();
            auto* empty = Find(gameObject(), "EmptyTabText");
            SetText(empty,
                    tab->gameObject()->name == "Players" ? kPlayersElsewhere : kNothingToBuy);
            SetActive(empty, isOn && cards == 0);
        } else {
            SetActive(container, !isOn);
            if (label) label->SetColor(engine::Color{1, 1, 1, 1});
        }
    }
}

void StoreUI::ShowAdditionalButton(int categoryindex) {
    if (categoryindex < 0 || !subscribeBtn || !watchVideoBtn) return;
    // The button carries item data of its own, so a video started from it goes through the same
    // reward path as one started from a card. The data is reused, since this runs again whenever a
    // tab is chosen.
    auto* data = watchVideoBtn->gameObject()->GetOrAddComponent<StoreItemData>();
    std::string label;
    // The second tab is set up as a free energy consumable. itemPrice holds the energy granted,
    // not a cost, and ConsumeItem falls back on it. Category 2 makes the layout return to tab
    // index 1 after the reward.
    if (categoryindex == 1) {
        data->itemCategoryType = StoreCategoryType::StoreEnergy;
        data->itemType = StoreItemType::ConsumableItem;
        data->itemPurchaseMode = StoreItemPurchaseMode::WatchRewardVideo;
        data->itemPrice = static_cast<float>(EnergyByVideo());
        data->ParentCategoryID = 2;
        label = "GAIN " + Number(data->itemPrice) + " ENERGIES";
    }
    subscribeBtn->gameObject()->SetActive(false);
    SetText(watchVideoBtn->gameObject(), label);
    watchVideoBtn->SetInteractable(true);
    // The previous listener has to go first. Since this method runs at each change of tab,
    // listeners would otherwise pile up and one tap would be handled several times.
    watchVideoBtn->onClick.RemoveAllListeners();
    auto alive = alive_.weak();
    auto* btn = watchVideoBtn;
    watchVideoBtn->onClick.AddListener([this, alive, btn, data] {
        if (alive.expired()) return;
        storeItemData = data;
        OnClick(btn);
    });
    watchVideoBtn->gameObject()->SetActive(false);
}

// Finds the rows that can't be sold properly and logs why. A catalogue is checked once, recognised
// by its address, so one changed in place would not be checked again. leftOut_ holds plain
// pointers that are valid while storeData owns the rows.
void StoreUI::CheckCatalogueRows() {
    if (checked_ == storeData.get()) return;
    checked_ = storeData.get();
    leftOut_.clear();
    // Ids are collected over the kinds together, because ownership, equipped items and card names
    // are compared by id alone. With a duplicate the first row in the order of kKinds stays: a
    // theme sharing a bat's id is left out.
    std::vector<int> ids;
    static const StoreCategoryType kKinds[] = {
        StoreCategoryType::StoreBat,     StoreCategoryType::StoreTheme,
        StoreCategoryType::StoreEnergy,  StoreCategoryType::StoreCoin,
        StoreCategoryType::StoreChat,    StoreCategoryType::StoreOver,
        StoreCategoryType::StoreLeagues, StoreCategoryType::StoreBall};
    for (auto kind : kKinds) {
        int index = 0;
        for (const auto& row : RowsOf(*storeData, kind)) {
            // The tests run in order and only the first reason is logged. A price of -1 is let
            // through, although HavingEnoughResources never finds it affordable; anything below it
            // is refused.
            std::string why;
            if (row->unreadable.find("SubCategoryType") != std::string::npos ||
                row->SubCategoryType != kind)
                why = "its kind is not " + std::string(ToString(kind));
            else if (row->unreadable.find("Price") != std::string::npos)
                why = "its price is not a number";
            else if (row->Price < -1)
                why = "its price is negative";
            else if (Contains(ids, row->ItemID))
                why = "another row has its id";
            if (why.empty()) {
                // Only an accepted row claims its id, so a refused row does not shut out a later,
                // correct one with the same id.
                ids.push_back(row->ItemID);
            } else {
                leftOut_.push_back(row.get());
                Debug::LogWarning("StoreUI -- catalogue row " + std::string(ToString(kind)) + "[" +
                                  std::to_string(index) + "] (item " + std::to_string(row->ItemID) +
                                  " \"" + row->ItemName + "\") left out: " + why);
            }
            ++index;
        }
    }
}

// Replaces the whole view: the old tabs and containers are retired, each category gets a new tab,
// and a category of exactly one kind also gets a container with cards. At the end one tab is
// opened. The equipped ids and owned items must be up to date before this, since the cards read
// them.
void StoreUI::GenerateStoreCategories(int catIndex) {
    if (!mainStoreTabsParent) return;
    CheckCatalogueRows();
    auto* tabs = mainStoreTabsParent->transform();
    // The objects are gathered before any is retired, so the loops over the children are not
    // disturbed. In the tab row only active children are taken, which spares a hidden template.
    std::vector<engine::GameObject*> old;
    for (int i = 0; i < tabs->childCount(); ++i)
        if (tabs->GetChild(i)->gameObject()->activeSelf())
            old.push_back(tabs->GetChild(i)->gameObject());
    // The entries are plain pointers to the tabs and containers about to be retired, so the map is
    // emptied first and filled again only with new ones.
    categoryToggleBtn.clear();
    if (simpleStoreItemsParent) {
        auto* c = simpleStoreItemsParent->transform();
        for (int i = 0; i < c->childCount(); ++i) old.push_back(c->GetChild(i)->gameObject());
    }
    for (auto* go : old) {
        // The old tab leaves its group before it is switched off. Otherwise it would still belong
        // to the group that the new tabs join until it is destroyed.
        if (auto* t = go->GetComponent<engine::Toggle>()) t->SetGroup(nullptr);
        Retire(go);
    }
    if (!mainStoreTabPrefab) return;
    auto* group = mainStoreTabsParent->GetComponent<engine::ToggleGroup>();
    for (const auto& [cat, kinds] : storeCategoryWithSubCategory) {
        if (!cat) continue;
        auto* tab = engine::Instantiate(mainStoreTabPrefab.get(), tabs);
        if (!tab) continue;
        tab->name = cat->Category;
        tab->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        if (auto* label = tab->GetComponentInChildren<engine::Text>(true))
            label->SetText(Upper(cat->Category));
        auto* toggle = tab->GetComponent<engine::Toggle>();
        if (toggle) {
            // Switched off without notice and before a listener is attached, so that building the
            // tabs does not run OnValueChange for each of them.
            toggle->SetIsOnWithoutNotify(false);
            if (group) toggle->SetGroup(group);
            ReassignListenersToToggles(toggle);
        }
        tab->SetActive(true);
        // A category with none or several kinds keeps its tab but gets no container and no entry
        // in categoryToggleBtn. OnValueChange shows the empty-tab text for it, and the tab indexes
        // used by the layout do not count it.
        if (kinds.size() != 1 || !storeItemContainerPrefab || !simpleStoreItemsParent || !toggle)
            continue;
        auto* container = engine::Instantiate(storeItemContainerPrefab.get(),
                                              simpleStoreItemsParent->transform());
        if (!container) continue;
        container->name = std::string(ToString(kinds[0])) + "_container";
        container->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        if (auto* rt = container->GetComponent<engine::RectTransform>()) {
            // Zero offsets put the container's corners on its anchors, whatever offsets the copy
            // brought along from the template.
            rt->SetOffsetMin(engine::Vector2(0, 0));
            rt->SetOffsetMax(engine::Vector2(0, 0));
        }
        container->SetActive(true);
        auto* content = Find(container, "Content");
        // The row starts at the container's top-left corner: the template's row was clamped
        // against the template's own size.
        if (auto* rt = content ? content->GetComponent<engine::RectTransform>() : nullptr) {
            rt->SetAnchoredPosition(engine::Vector2(0, 0));
        }
        // The cards have to exist before the tab is opened below, because OnValueChange counts
        // them to decide whether the tab is empty.
        CreateStoreItems(kinds[0], content ? content->transform() : container->transform());
        categoryToggleBtn.emplace_back(toggle, container);
    }
    if (categoryToggleBtn.empty()) return;
    // An index that names no tab selects the first one.
    if (catIndex < 0 || catIndex >= static_cast<int>(categoryToggleBtn.size())) catIndex = 0;
    auto* chosen = categoryToggleBtn[static_cast<size_t>(catIndex)].first;
    // Set without notice and then reported by hand. This way OnValueChange runs once for the
    // chosen tab, whether or not setting a toggle would have raised it.
    chosen->SetIsOnWithoutNotify(true);
    OnValueChange(chosen, true);
}

// Makes a card for each accepted row. StoreItemData on the card is the changeable state that the
// buying steps work with; StoreCardInfo keeps the catalogue row and the product. Ownership then
// decides the text on the button and whether it can be pressed.
void StoreUI::CreateStoreItems(StoreCategoryType kind, engine::Transform* parent) {
    if (!parent || !storeData) return;
    const auto rows = RowsOf(*storeData, kind);
    int position = 0;
    for (const auto& row : rows) {
        if (std::find(leftOut_.begin(), leftOut_.end(), row.get()) != leftOut_.end()) continue;
        // Kinds count from 1 and the templates from 0, so kind 3 uses template 2. A kind without a
        // template is logged and skipped instead of ending the loop.
        const int slot = static_cast<int>(row->SubCategoryType) - 1;
        if (slot < 0 || slot >= static_cast<int>(simpleStoreItemPrefab.size()) ||
            !simpleStoreItemPrefab[static_cast<size_t>(slot)]) {
            Debug::LogWarning("StoreUI -- no card template for " +
                              std::string(ToString(row->SubCategoryType)) + " (item " +
                              std::to_string(row->ItemID) + ")");
            continue;
        }
        auto* card =
            engine::Instantiate(simpleStoreItemPrefab[static_cast<size_t>(slot)].get(), parent);
        if (!card) continue;
        card->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        card->SetActive(true);
        // The item id as object name is more than a label: ConsumeItem finds the energy pack by
        // it.
        card->name = std::to_string(row->ItemID);
        SetText(Find(card, "itemName"), Upper(row->ItemName));
        if (auto* label = Find(card, "categoryName"))
            SetText(label, KindLabel(row->SubCategoryType));

        std::string price;
        switch (row->PurchaseMode) {
            case StoreItemPurchaseMode::SoftCurrencyPurchaseMode:
                price = std::to_string(row->Price);
                break;
            case StoreItemPurchaseMode::HardCurrencyPurchaseMode:
                price = "Energy " + std::to_string(row->Price);
                break;
            case StoreItemPurchaseMode::RealMoneyPurchaseMode:
                // Products are matched to rows by name. If the list is there but has no such
                // product, the price stays empty; only an empty list makes the card show the
                // catalogue's own price.
                if (!storeIAP.empty()) {
                    for (const auto& p : storeIAP)
                        if (p && p->name == row->ItemName) price = "INR " + p->price;
                } else {
                    price = "INR " + std::to_string(row->Price);
                    Debug::Log("StoreUI -- purchase information is not ready; " + row->ItemName +
                               " shows its local price");
                }
                break;
            default:
                break;
        }
        auto* data = card->AddComponent<StoreItemData>();
        data->itemID = row->ItemID;
        data->itemPrice = static_cast<float>(row->Price);
        data->itemCategoryType = row->SubCategoryType;
        data->itemType = row->ItemType;
        data->itemPurchaseMode = row->PurchaseMode;
        data->softCurrencytype = row->SoftCurrencytype;
        // The catalogue's state is only the starting value. It stays in force if the list of
        // unlocked items has not arrived.
        data->itemState = row->State;
        data->ParentCategoryID = row->ParentCategoryID;
        auto* info = card->AddComponent<StoreCardInfo>();
        info->row = row;
        info->position = position;

        auto* buyGo = Find(card, "BuyCoinsBtn");
        auto* buy = ComponentAt<engine::Button>(buyGo);
        auto* buyText = Find(buyGo, "buyCoin");
        auto* buyImage = Find(buyGo, "buttonImage");
        SetText(buyText, price);
        SetActive(buyImage, true);
        SetText(Find(card, "watchVideo"), row->PurchaseDescription);

        bool fixed = false;
        // Sets state, text and the fixed flag together so they can't disagree. Fixed means that
        // the buy button can't be pressed, while an "EQUIP" card stays open to a tap.
        auto state = [&](StoreItemState s, const char* text, bool isFixed) {
            data->itemState = s;
            SetText(buyText, text);
            fixed = isFixed;
        };
        const int id = row->ItemID;
        // One test serves bats, balls and themes, since CheckCatalogueRows lets an id through only
        // once over the kinds.
        const bool equippedId = id == equippedBatID || id == eqippedBallID || id == equippedTheme;
        bool setState = false;
        if (hasUnlockedList) {
            setState = true;
            // Splits off the items that have to be acquired: those with a price that the catalogue
            // does not already mark as unlocked. Free and default items go to the last branch and
            // never show a price.
            if (row->Price != 0 && row->State != StoreItemState::Unlocked) {
                // An owned item is shown as equipped if its id is in use, as purchased if it can't
                // be equipped, and otherwise offers "EQUIP". In that last case the Unlocked state
                // makes a tap equip it without a question.
                if (Contains(unlockedItemIDList, id)) {
                    if (equippedId)
                        state(StoreItemState::Equipped, "EQUIPPED", true);
                    else if (row->ItemType == StoreItemType::NonConsumableItem)
                        state(StoreItemState::Equipped, "PURCHASED", true);
                    else
                        state(StoreItemState::Unlocked, "EQUIP", false);
                    SetActive(buyImage, false);
                } else if (row->PurchaseMode == StoreItemPurchaseMode::RealMoneyPurchaseMode) {
                    if (!storeIAP.empty()) {
                        // The matching product is copied into the card's own object, so the card
                        // keeps its details when storeIAP is replaced by a later answer.
                        for (const auto& p : storeIAP) {
                            if (!p || p->name != row->ItemName) continue;
                            *info->product = *p;
                            // An owned non-consumable (no longer for sale) reads as bought.
                            if (row->ItemType == StoreItemType::NonConsumableItem &&
                                !p->isAvailableForPurchasing)
                                state(StoreItemState::Consumed, "PURCHASED", true);
                        }
                    } else {
                        *info->product = StoreIAP(row->ItemName, "", std::to_string(row->Price),
                                                  true, StoreIAP::ProductType::Consumable);
                    }
                } else {
                    if (row->PurchaseMode == StoreItemPurchaseMode::WatchRewardVideo)
                        state(StoreItemState::Locked, "LOCKED", true);
                    else if (row->PurchaseMode == StoreItemPurchaseMode::None) {
                        state(StoreItemState::Locked, "COMING SOON", true);
                        SetActive(buyImage, false);
                    }
                    // Comes after the locked cases so that it overrides them: a video can equip an
                    // item for one match without unlocking it, and the card must then read as
                    // equipped.
                    if (equippedId) {
                        state(StoreItemState::Equipped, "EQUIPPED", true);
                        SetActive(buyImage, false);
                    }
                }
            } else {
                if (equippedId)
                    state(StoreItemState::Equipped, "EQUIPPED", true);
                else if (row->ItemType == StoreItemType::NonConsumableItem)
                    state(StoreItemState::Equipped, "DEFAULT", true);
                else
                    SetText(buyText, "EQUIP");
                SetActive(buyImage, false);
            }
        }
        if (buy) {
            if (setState) buy->SetInteractable(!fixed);
            // Needed on its own because setState is false before the unlocked list arrives; an
            // item that is not for sale must not be pressable then either.
            if (row->PurchaseMode == StoreItemPurchaseMode::None &&
                data->itemState == StoreItemState::Locked)
                buy->SetInteractable(false);
            // A locked item that only a video can give has nothing to buy, so its buy button
            // disappears and the video button below takes over.
            if (row->PurchaseMode == StoreItemPurchaseMode::WatchRewardVideo)
                buy->gameObject()->SetActive(data->itemState != StoreItemState::Locked);
            auto alive = alive_.weak();
            // A rebuild may retire the card while its listener still exists. The reference can
            // then be found empty, which a plain pointer could not show; the row itself is kept
            // alive by the shared pointer captured with it.
            engine::Ref<StoreItemData> ref(data);
            const int pos = position;
            auto rowRef = row;
            buy->onClick.RemoveAllListeners();
            buy->onClick.AddListener([this, alive, ref, pos, rowRef] {
                if (alive.expired() || !ref) return;
                auto* d = ref.get();
                // Real-money rows go to the product path. The rest pass OnEnergyCalculate, which
                // holds back only energy packs and hands other kinds straight on.
                if (rowRef->PurchaseMode == StoreItemPurchaseMode::RealMoneyPurchaseMode) {
                    auto* i = d->gameObject()->GetComponent<StoreCardInfo>();
                    SetStoreIAPData(i ? i->product : nullptr, rowRef->ParentCategoryID);
                } else {
                    OnEnergyCalculate(*rowRef, d, pos);
                }
            });
        }
        if (auto* video = ComponentAt<engine::Button>(Find(card, "WatchVideoBtn"))) {
            if (OffersVideo(kind) || row->PurchaseMode == StoreItemPurchaseMode::WatchRewardVideo) {
                UIUtil::SetInteractability(video, isVideoAvailable);
                if (!isVideoAvailable)
                    SetText(Find(video->gameObject(), "watchVideo"), kNoVideoText);
                auto alive = alive_.weak();
                engine::Ref<StoreItemData> ref(data);
                video->onClick.RemoveAllListeners();
                video->onClick.AddListener([this, alive, ref, video] {
                    if (alive.expired() || !ref) return;
                    // Must be set before the click is handled, as the reward goes to whatever card
                    // is pending when the video ends.
                    storeItemData = ref;
                    OnClick(video);
                });
                // Only a locked item offers a video; once it is owned or in use there is nothing
                // to try out.
                video->gameObject()->SetActive(data->itemState == StoreItemState::Locked);
            } else {
                video->gameObject()->SetActive(false);
            }
        }
        // Chat packs show sample lines of their text where other cards show a picture.
        if (kind == StoreCategoryType::StoreChat)
            PrepareChatItemPrefab(card, row->ItemID);
        else
            RequestForStoreImage(ComponentAt<engine::Image>(Find(card, "image")), row->ImageURL);
        if (kind == StoreCategoryType::StoreEnergy) {
            EventAsync(EnergyManagerCurrentEnergy([this](int e) { onGetEnergy(e); }));
            // Overrides what ownership decided above: energy packs are used up and can be bought
            // again, so only a row without a purchase mode is closed.
            if (buy) buy->SetInteractable(row->PurchaseMode != StoreItemPurchaseMode::None);
        }
        if (auto* attr = Find(card, "itemAttribute"); attr && kind == StoreCategoryType::StoreBat) {
            // The rows were reduced to their common type, so the values that only bats have are
            // looked up again by id in the typed list.
            std::shared_ptr<StoreBat> bat;
            for (const auto& b : storeData->StoreBats)
                if (b && b->ItemID == id) bat = b;
            if (bat && (bat->ShotPower != 0 || bat->ShotTiming != 0)) {
                SetText(attr, "POWER +" + std::to_string(bat->ShotPower));
                attr->SetActive(true);
            } else {
                attr->SetActive(false);
            }
        }
        if (auto* tag = Find(card, "ComingSoonTag");
            tag && kind == StoreCategoryType::StoreLeagues) {
            // Found again in the typed list for the same reason as the bat, since only that type
            // knows whether the league is available.
            std::shared_ptr<StoreLeagues> league;
            for (const auto& l : storeData->StoreLeagues)
                if (l && l->ItemID == id) league = l;
            if (league) {
                if (league->IsAvailable) {
                    tag->SetActive(false);
                } else {
                    SetText(tag, "ComingSoon...");
                    tag->SetActive(true);
                }
            }
        }
        ++position;
    }
}

void StoreUI::RequestForStoreImage(engine::Image* image, const std::string& url) {
    if (!image) return;
    // The target is a single member shared by the requests of the cards, so the picture for one
    // card has to be delivered before the next card asks for its own.
    currentImageComponent = image;
    // No empty frame on the card while it has no picture.
    image->SetEnabled(false);
    if (url.empty()) return;
    // Kept pictures are looked up by file name alone: "bats/red.png" asks for "red.png", and a
    // path without a slash is used whole. Loading from the bundle below takes the full path.
    const auto slash = url.find_last_of('/');
    const std::string name = slash == std::string::npos ? url : url.substr(slash + 1);
    std::shared_ptr<const engine::SpriteData> kept;
    EventAsync(Store::GetStoreImage(
        [&kept](std::shared_ptr<const engine::SpriteData> s) { kept = s; }, name));
    if (kept) {
        onStoreImageRecived(kept);
        return;
    }
    EventAsync(Data::AssetInfo::LoadSpriteEvent(
        StoreData::kBundle, url, [this](std::shared_ptr<const engine::SpriteData> s) {
            onStoreImageRecived(std::move(s));
        }));
}

// Without a sprite the image stays disabled, as RequestForStoreImage left it, so a failed load
// shows no empty frame.
void StoreUI::onStoreImageRecived(std::shared_ptr<const engine::SpriteData> sprite) {
    if (!currentImageComponent || !sprite) return;
    auto s = UIUtil::SpriteOf(sprite);
    if (!s) return;
    currentImageComponent->SetSprite(s);
    currentImageComponent->SetEnabled(true);
}

void StoreUI::PrepareChatItemPrefab(engine::GameObject* card, int chatPackId) {
    if (!card) {
        Debug::LogError("StoreUI -- PrepareChatItemPrefab : Unable to prepare chat item");
        return;
    }
    auto* content = Find(card, "content");
    auto* line = content ? Find(content, "chatMsg") : nullptr;
    if (!line) return;
    // The line in the template serves as the pattern for the pack's lines. It is hidden first, so
    // each copy has to be switched on, and a pack without lines shows none.
    line->SetActive(false);
    for (const auto& [pack, text] : chatList) {
        if (pack != chatPackId) continue;
        auto* copy = engine::Instantiate(line, content->transform());
        if (!copy) continue;
        copy->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        SetText(copy, text);
        copy->SetActive(true);
    }
}

// Stands between a tap and the confirmation. Only energy packs are examined, since their benefit
// depends on how much room is left; a refused pack never becomes the pending item.
void StoreUI::OnEnergyCalculate(const StoreSubCategory& item, StoreItemData* data, int iValue) {
    if (!data) return;
    if (item.SubCategoryType == StoreCategoryType::StoreEnergy) {
        if (item.PurchaseMode == StoreItemPurchaseMode::None) return;
        int energy = 0;
        EventAsync(EnergyManagerCurrentEnergy([&energy](int e) { energy = e; }));
        UserCurrentEnergy = energy;
        int value = 0;
        if (iValue >= 0 && iValue < static_cast<int>(storeData->StoreEnergyPacks.size()) &&
            storeData->StoreEnergyPacks[static_cast<size_t>(iValue)])
            value = storeData->StoreEnergyPacks[static_cast<size_t>(iValue)]->EnergyValue;
        // Energy beyond the cap would be thrown away: such a pack is refused.
        const int limit = Globals::Instance() && Globals::Instance()->energyLimit > 0
                              ? Globals::Instance()->energyLimit
                              : 11;
        // Reaching the limit exactly is allowed. With a limit of 11 and 8 energy, a pack of 3
        // makes 11 and passes, while a pack of 5 makes 13 and is refused.
        if (value + energy > limit) {
            auto alive = alive_.weak();
            Info("", "Energy is Full Use Other Option", [this, alive] {
                if (!alive.expired()) onNoButtonPressed();
            });
            return;
        }
    }
    SetStoreItemData(data);
}

void StoreUI::SetStoreItemData(StoreItemData* data) {
    if (!data) return;
    storeItemData = data;
    storeIAPData = nullptr;  // the card is what "yes" acts on now
    categoryIndex = data->ParentCategoryID - 1;
    // The player already owns this item, so the tap means "equip". That costs nothing and is done
    // without asking.
    if (data->itemState == StoreItemState::Unlocked) {
        onYesButtonPressed();
        return;
    }
    auto alive = alive_.weak();
    auto yes = [this, alive] {
        if (!alive.expired()) onYesButtonPressed();
    };
    auto no = [this, alive] {
        if (!alive.expired()) onNoButtonPressed();
    };
    // Passing none and -1 leaves only the item's own currency to be tested. Nothing is charged at
    // this point; that happens after "yes", in the buying steps.
    if (HavingEnoughResources(static_cast<int>(data->softCurrencytype), data->itemPrice,
                              static_cast<int>(SoftCurrencyType::none), -1)) {
        std::string title, message = "CONFIRM YOUR PURCHASE !";
        if (auto* info = data->gameObject()->GetComponent<StoreCardInfo>(); info && info->row) {
            title = Upper(info->row->ItemName);
            message += "\n" + PriceLine(*info->row, TextOf(Find(data->gameObject(), "buyCoin")));
        }
        Prompt(message, yes, no, title);
    } else
        Info("", "Insufficient Coins", no);
}

void StoreUI::SetStoreIAPData(std::shared_ptr<StoreIAP> product, int parentCategoryID) {
    categoryIndex = parentCategoryID - 1;
    storeIAPData = product;
    storeItemData = nullptr;  // the product is what "yes" acts on now
    auto alive = alive_.weak();
    auto no = [this, alive] {
        if (!alive.expired()) onNoButtonPressed();
    };
    // Without a purchase service nothing can be bought: say so rather than "try again".
    bool service = false;
    // Only a null list means that there is no service. An empty list counts as a service that has
    // nothing to report, and so does not lead to this message.
    EventAsync(PluginEvents::IAP::GetIAPStatusEvent(
        [&service](std::shared_ptr<PluginEvents::IAP::GetIAPStatusEvent::List> l) {
            service = l != nullptr;
        }));
    if (!service) {
        Info("ALERT", kNoPurchasesMessage, no);
        return;
    }
    // The purchase events name the product by this id alone, so without it no purchase could be
    // started.
    if (!product || product->itemSpecID.empty()) {
        Info("ERROR",
             "SOMETHING WENT WRONG : UNABLE TO PROCESS YOUR REQUEST !\nPLEASE TRY AGAIN LATER", no);
        return;
    }
    Prompt(
        product->price.empty() ? "CONFIRM YOUR PURCHASE !"
                               : "CONFIRM YOUR PURCHASE !\nINR " + product->price,
        [this, alive] {
            if (!alive.expired()) onYesButtonPressed();
        },
        no, Upper(product->name));
}

// The item is set before the button is pressed, because the click handler reads it to know what
// the video is for.
void StoreUI::SetStoreItemDataForRewardedVideo(StoreItemData* data, engine::Button* button) {
    storeItemData = data;
    if (button) button->Press();
}

// Also used for equipping an owned item without a question, so that path and a confirmed pop-up
// share the handling in OnClick.
void StoreUI::onYesButtonPressed() {
    if (popupYesBtn) popupYesBtn->Press();
}

void StoreUI::onNoButtonPressed() {
    if (popupNoBtn) popupNoBtn->Press();
}

void StoreUI::OnClick(engine::Button* button) {
    StoreMenuUI<MenuScreenID>::OnClick(button);
    if (!button) return;
    const std::string& name = button->gameObject()->name;
    if (name == "WatchVideoBtn") {
        if (!Utils::IsNetReachable()) {
            Info("ALERT", "No internet connectivity", nullptr, true);
            return;
        }
        ShowRewardedVideo();
        return;
    }
    if (name == "no" || name == "close") {
        ResetContainer();
        return;
    }
    if (name != "yes") return;
    // The card is looked at before the product. SetStoreItemData and SetStoreIAPData each clear
    // the other's choice, so normally only one of the two is set.
    StoreItemData* card = storeItemData.get();
    // Unlocking and equipping are two separate taps: a locked item is bought and then offers
    // "EQUIP", and an unlocked one is equipped for good. An item in another state, such as one
    // already equipped, is left alone.
    if (card && card->itemType == StoreItemType::EquippableItem) {
        switch (card->itemState) {
            case StoreItemState::Unlocked:
                EquipItem(card, false);
                break;
            case StoreItemState::Locked:
                UnlockItem(card);
                break;
            default:
                break;
        }
    } else if (card && card->itemType == StoreItemType::ConsumableItem) {
        ConsumeItem(card);
        // ConsumeItem does not rebuild the cards, unlike the buying steps that StoreUI wraps
        // below, so it is done here.
        Rebuild();
    } else if (card && card->itemType == StoreItemType::NonConsumableItem) {
        EquipNonConsumableItem(card);
    } else if (storeIAPData) {
        ConsumeIAPItem(storeIAPData);
    }
    // Comes last because the steps above still need the choice. It runs whether or not something
    // was bought, so pressing "yes" again can't repeat a purchase.
    ResetContainer();
}

// The equipped ids are fetched before the rebuild, because the new cards are compared with them;
// otherwise the old item would still read as equipped.
void StoreUI::EquipItem(StoreItemData* item, bool isForOneMatch) {
    StoreMenuUI<MenuScreenID>::EquipItem(item, isForOneMatch);
    GetEquippedItems();
    Rebuild();
}

// The rebuild also follows when the profile did not keep the item. The card is then drawn from the
// unchanged list and shows its price again.
void StoreUI::UnlockItem(StoreItemData* item) {
    StoreMenuUI<MenuScreenID>::UnlockItem(item);
    Rebuild();
}

// The product information is asked for before the rebuild, so that a non-consumable no longer for
// sale can appear as purchased.
void StoreUI::ConsumeIAPItem(std::shared_ptr<StoreIAP> product) {
    StoreMenuUI<MenuScreenID>::ConsumeIAPItem(std::move(product));
    RaiseGetIAPInformationEvent();
    Rebuild();
}

void StoreUI::EquipNonConsumableItem(StoreItemData* item) {
    StoreMenuUI<MenuScreenID>::EquipNonConsumableItem(item);
    Rebuild();
}

}  // namespace Pavilo

// ---- Card view and pop-up panel -------------------------------------------------------------

void StoreItemUI::Awake() {
    // The parts have different types, and const void* lets them share one table, since only null
    // is tested. A missing part is just logged: the setters test for it again and do nothing.
    const std::pair<const void*, const char*> refs[] = {
        {itemImage, "Store Item image is null"},
        {itemName, "Store Item name is null"},
        {priceTag, "Store Price tag is null"},
        {currencyImage, "Store Currency image is null"},
        {currencyValueText, "Store Currency value text is null"},
        {equippedImage, "Store Equipped image is null"},
        {purchasedImage, "Store Purchased image is null"},
        {durationText, "Store Duration text is null"},
        {cooldownPanel, "Store Cooldown panel is null"},
        {cooldownText, "Store Cooldown text is null"}};
    for (const auto& [ref, line] : refs)
        if (!ref) Debug::Log(line);
}
void StoreItemUI::SetItemImage(std::shared_ptr<engine::Sprite> sprite) {
    if (itemImage) itemImage->SetSprite(std::move(sprite));
}
void StoreItemUI::SetItemName(const std::string& text) {
    if (itemName) itemName->SetText(text);
}
void StoreItemUI::SetCurrencyValue(int value) {
    if (currencyValueText) currencyValueText->SetText(std::to_string(value));
}
// Whole seconds are shown without a point, so 90 reads "90" and 2.5 reads "2.5". The cooldown text
// follows the same rule.
void StoreItemUI::SetDurationText(float seconds) {
    if (durationText) durationText->SetText(Number(seconds));
}
void StoreItemUI::SetCooldownText(float seconds) {
    if (cooldownText) cooldownText->SetText(Number(seconds));
}
void StoreItemUI::SetPriceTagVisibility(bool on) { SetActive(priceTag, on); }
void StoreItemUI::SetEquippedImageVisibility(bool on) { SetActive(equippedImage, on); }
void StoreItemUI::SetPurchasedImageVisibility(bool on) { SetActive(purchasedImage, on); }
// The duration is held as a text component, so its object has to be fetched to be switched; the
// other visibility setters hold the object itself.
void StoreItemUI::SetDurationTextVisibility(bool on) {
    if (durationText) durationText->gameObject()->SetActive(on);
}
void StoreItemUI::SetCooldownPanelVisibility(bool on) { SetActive(cooldownPanel, on); }

void StorePopupUI::Awake() {
    auto* go = gameObject();
    buy = Find(go, "Buy");
    close = Find(go, "Close");
    watchVideo = Find(go, "WatchVideo");
    equip = Find(go, "Equip");
    useItem = Find(go, "Use");
    const std::pair<engine::GameObject*, const char*> refs[] = {
        {buy, "Store popup Buy button is null"},
        {close, "Store popup Close button is null"},
        {watchVideo, "Store popup WatchVideo button is null"},
        {equip, "Store popup Equip button is null"},
        {useItem, "Store popup UseItem button is null"}};
    for (const auto& [ref, line] : refs)
        if (!ref) Debug::Log(line);
    // Must stay before the base's Awake, so that listeners added there are not removed again.
    for (auto* b : go->GetComponentsInChildren<engine::Button>(true))
        b->onClick.RemoveAllListeners();
    UIScreenChild::Awake();
}
// "Close" only hides the pop-up, which can be shown again later. The other buttons have no effect
// in this handler.
void StorePopupUI::OnClick(engine::Button* button) {
    if (button && button->gameObject()->name == "Close") gameObject()->SetActive(false);
}
void StorePopupUI::SetPopupHeaderText(const std::string& text) {
    if (headerText) headerText->SetText(text);
}
void StorePopupUI::SetPopupDescriptionText(const std::string& text) {
    if (descriptionText) descriptionText->SetText(text);
}
// Gives a blank start before the setters below show the buttons an item needs. The close button is
// hidden too, so the caller has to switch it on again.
void StorePopupUI::HideAllButtons() {
    for (auto* b : {buy, close, watchVideo, equip, useItem}) SetActive(b, false);
}
void StorePopupUI::SetBuyButtonVisibility(bool on) { SetActive(buy, on); }
void StorePopupUI::SetCloseButtonVisibility(bool on) { SetActive(close, on); }
void StorePopupUI::SetWatchVideoButtonVisibility(bool on) { SetActive(watchVideo, on); }
void StorePopupUI::SetEquipButtonVisibility(bool on) { SetActive(equip, on); }
void StorePopupUI::SetUseItemButtonVisibility(bool on) { SetActive(useItem, on); }

}  // namespace cricket
