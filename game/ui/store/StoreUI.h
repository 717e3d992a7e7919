#pragma once
// The store screen: one tab per catalogue category, the cards of single-kind categories, the
// user's coins, and every store action (equip, unlock for coins, consume a pack, buy for real
// money, use a locked bat or ball for one match by rewarded video). The screen keeps no
// economy state: it asks the profile and store services and changes them by events.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/content/StoreData.h"
#include "game/core/AliveToken.h"
#include "game/events/ProfileEvents.h"
#include "game/ui/framework/UIScreen.h"
#include "game/ui/framework/UIScreenChild.h"

namespace engine {
class Image;
class Text;
class Toggle;
struct SpriteData;
}  // namespace engine

namespace cricket {

using StoreLayout = std::function<void(int)>;

template <class T>
class StoreMenuUI : public UIScreen<T> {
public:
    static constexpr const char* MAIN_BUTTON_SUFFIX = "main";
    static constexpr const char* SUB_BUTTON_SUFFIX = "sub";
    static constexpr const char* ITEM_BUTTON_SUFFIX = "item";
    using CategoryList =
        std::vector<std::pair<std::shared_ptr<StoreCategory>, std::vector<StoreCategoryType>>>;

    void ReadFields(const nlohmann::json& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Init() override;
    void OnClick(engine::Button* button) override;

    virtual void EquipItem(StoreItemData* item, bool isForOneMatch);
    virtual void UnlockItem(StoreItemData* item);
    virtual void ConsumeIAPItem(std::shared_ptr<StoreIAP> storeIAPData);
    virtual void ConsumeItem(StoreItemData* item);
    virtual void EquipNonConsumableItem(StoreItemData* item);

    void RetrieveDataForPopulatingLayout();
    void RefreshStoreData();
    void LoadEquippedItems();
    void GetEquippedItems();
    void UpdateUserResources();
    void CheckForRV();
    void ShowRewardedVideo();
    bool HavingEnoughResources(int currencytypeOne, float currencyOneValue, int currencytypeTwo,
                               float currencyTwoValue) const;
    void ResetContainer();
    void RaiseGetIAPInformationEvent();
    void setLoadingPanel(bool on);
    void HighlightMainTab(int index);
    void HighLightSubTab(int index);
    void onShowRewardedVideo(bool shown);

    engine::Color normalColor{1, 1, 1, 1};
    engine::Color highlightColor{0.7f, 0.7f, 0.7f, 1};
    int currentDisplayingMainTabIndex = 0;
    int currentDisplayingSubTabIndex = 0;
    engine::GameObject* loadingPanel = nullptr;
    float userCoin = 0;
    float userEnergy = 0;
    engine::Text* userCoinText = nullptr;
    std::shared_ptr<StoreData> storeData;
    // The category map in catalogue order.
    CategoryList storeCategoryWithSubCategory;
    bool hasCategories = false;
    std::vector<int> unlockedItemIDList;
    bool hasUnlockedList = false;
    std::vector<int> unlockedStorePlayerIDList;
    int equippedBatID = 0, eqippedBallID = 0, equippedTheme = 0;
    int equippedStadium = 0, equippedOver = 0;
    std::vector<std::shared_ptr<StoreIAP>> storeIAP;
    // The pending card; a card destroyed by a rebuild counts as none.
    engine::Ref<StoreItemData> storeItemData;
    std::shared_ptr<StoreIAP> storeIAPData;
    static std::vector<StoreLayout>& storeLayout();
    // Parts of the layout, let go of when destroyed (the layout callbacks outlive scenes).
    engine::Ref<engine::GameObject> mainStoreTabPrefab;
    engine::Ref<engine::GameObject> storeItemContainerPrefab;
    std::vector<engine::Ref<engine::GameObject>> simpleStoreItemPrefab;
    engine::Ref<engine::GameObject> mainStoreTabsParent;
    engine::Ref<engine::GameObject> simpleStoreItemsParent;
    engine::Ref<engine::GameObject> subStoreTabsParent;
    engine::Button* subscribeBtn = nullptr;
    engine::Button* watchVideoBtn = nullptr;
    bool isVideoAvailable = false;

protected:
    engine::Routine RetrieveData();
    void RunStoreLayout(int index);
    bool retrieved_ = false;
    // The first retrieval ran to its end (the loading panel closed), or its wait was cut short
    // by the screen being hidden.
    bool retrievalDone_ = false;
    bool loadingCut_ = false;
    engine::Routine FinishLoading();
    AliveToken alive_;

    // Names of the layout's parts (fields of the screen's template).
    std::string tabTemplateName_ = "TabTemplate", containerTemplateName_ = "ContainerTemplate";
    std::vector<std::string> cardTemplateNames_;
    std::string tabsParentName_ = "Tabs", containersParentName_ = "Containers";
    std::string subTabsParentName_ = "SubTabs";
};

namespace Pavilo {

class StoreUI : public StoreMenuUI<MenuScreenID> {
public:
    // What a real-money buy shows when the platform has no purchase service.
    static constexpr const char* kNoPurchasesMessage =
        "Purchases are not available on this platform.\nNo money is taken and no coins are "
        "added.";
    // What a greyed video offer reads while no rewarded video can be shown.
    static constexpr const char* kNoVideoText = "NO VIDEOS HERE";

    void Awake() override;
    void OnClick(engine::Button* button) override;
    void checkGoToSubPanelDirectly(int subScreenID) override;
    void OnValueChange(engine::Toggle* toggle, bool isOn) override;
    void EquipItem(StoreItemData* item, bool isForOneMatch) override;
    void UnlockItem(StoreItemData* item) override;
    void ConsumeIAPItem(std::shared_ptr<StoreIAP> storeIAPData) override;
    void EquipNonConsumableItem(StoreItemData* item) override;

    void GenerateStoreCategories(int catIndex);
    void ShowAdditionalButton(int categoryindex);
    void OnEnergyCalculate(const StoreSubCategory& item, StoreItemData* data, int iValue);
    void SetStoreItemData(StoreItemData* data);
    void SetStoreIAPData(std::shared_ptr<StoreIAP> storeIAP, int parentCategoryID);
    void SetStoreItemDataForRewardedVideo(StoreItemData* data, engine::Button* button);
    void onYesButtonPressed();
    void onNoButtonPressed();
    void onGetEnergy(int energy) { UserCurrentEnergy = energy; }

    void CreateStoreItems(StoreCategoryType kind, engine::Transform* parent);
    void RequestForStoreImage(engine::Image* image, const std::string& url);
    void onStoreImageRecived(std::shared_ptr<const engine::SpriteData> sprite);
    void PrepareChatItemPrefab(engine::GameObject* card, int chatPackId);

    // The tabs that have a container, in the order they were added.
    std::vector<std::pair<engine::Toggle*, engine::GameObject*>> categoryToggleBtn;
    engine::Button* popupYesBtn = nullptr;
    engine::Button* popupNoBtn = nullptr;
    int categoryIndex = 0;
    engine::Image* currentImageComponent = nullptr;
    // Quick-chat lines with their pack ids (pack id, line).
    std::vector<std::pair<int, std::string>> chatList;
    int UserCurrentEnergy = 0;

private:
    void Rebuild() { GenerateStoreCategories(categoryIndex); }
    void FillChatList();
    // Leaves out catalogue rows of an unknown kind, with a price that is not a number or is
    // below -1 (not for sale), or with an id an earlier row has, each with a warning.
    void CheckCatalogueRows();
    std::vector<const StoreSubCategory*> leftOut_;
    const StoreData* checked_ = nullptr;
};

}  // namespace Pavilo

// A card view with setters (not driven by the store's code).
class StoreItemUI : public engine::Component {
public:
    void Awake() override;
    void SetItemImage(std::shared_ptr<engine::Sprite> sprite);
    void SetItemName(const std::string& text);
    void SetCurrencyImage(int mode) { (void)mode; }
    void SetCurrencyValue(int value);
    void SetDurationText(float seconds);
    void SetCooldownText(float seconds);
    void SetPriceTagVisibility(bool on);
    void SetEquippedImageVisibility(bool on);
    void SetPurchasedImageVisibility(bool on);
    void SetDurationTextVisibility(bool on);
    void SetCooldownPanelVisibility(bool on);

    engine::Image* itemImage = nullptr;
    engine::Text* itemName = nullptr;
    engine::GameObject* priceTag = nullptr;
    engine::Image* currencyImage = nullptr;
    engine::Text* currencyValueText = nullptr;
    engine::GameObject* equippedImage = nullptr;
    engine::GameObject* purchasedImage = nullptr;
    engine::Text* durationText = nullptr;
    engine::GameObject* cooldownPanel = nullptr;
    engine::Text* cooldownText = nullptr;
};

// A pop-up panel of the store with five buttons; "Close" hides it.
class StorePopupUI : public UIScreenChild {
public:
    void Awake() override;
    void OnClick(engine::Button* button) override;
    void SetPopupHeaderText(const std::string& text);
    void SetPopupDescriptionText(const std::string& text);
    void HideAllButtons();
    void SetBuyButtonVisibility(bool on);
    void SetCloseButtonVisibility(bool on);
    void SetWatchVideoButtonVisibility(bool on);
    void SetEquipButtonVisibility(bool on);
    void SetUseItemButtonVisibility(bool on);

    engine::GameObject* buy = nullptr;
    engine::GameObject* close = nullptr;
    engine::GameObject* watchVideo = nullptr;
    engine::GameObject* equip = nullptr;
    engine::GameObject* useItem = nullptr;
    engine::Text* headerText = nullptr;
    engine::Text* descriptionText = nullptr;
};

// What a store card carries for its buttons besides its StoreItemData: its catalogue row, its
// position in the tab and its product.
class StoreCardInfo : public engine::Component {
public:
    std::shared_ptr<StoreSubCategory> row;
    int position = 0;
    std::shared_ptr<StoreIAP> product = std::make_shared<StoreIAP>();
};

}  // namespace cricket
