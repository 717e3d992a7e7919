#pragma once
// The seam between the store and the purchase service: the store screen's buy events and the
// store's status query are handed to the purchase store behind IIAPBase, and a completed
// purchase is reported back to the store as CreditUserWithIAPReward. The game ships without a
// purchase store: every buy then ends with a warning and nothing is credited.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/base/EventSubscriptions.h"
#include "game/events/ProfileEvents.h"

namespace cricket::PluginManager::IAP {

class IIAPBase {
public:
    using PurchaseNotice = std::function<void(IIAPBase*)>;
    virtual ~IIAPBase() = default;
    virtual void Init() = 0;
    virtual void BuyConsumableProduct(const std::string& productId) = 0;
    virtual void BuyNonConsumableProduct(const std::string& productId) = 0;
    virtual void BuySubscriptionProduct(const std::string& productId) = 0;
    virtual std::shared_ptr<std::vector<std::shared_ptr<StoreIAP>>> GetIAPStat() = 0;
    virtual bool IsIAPInitialized() = 0;

    PurchaseNotice OnProductPurchaseSuccess;
    PurchaseNotice OnProductPurchaseFailed;
    std::function<void(const std::string&)> OnProductPurchase;
};

// A product of the purchase settings asset "PluginManagerIAPSettings".
struct ProductIAP {
    int productType = 0;  // consumable 0, non-consumable 1, subscription 2
    std::string storeIndepID;
    std::string storeSpecID;
    std::string price;
};

class IAPNetworksHolder {
public:
    void InitIAPNetwork(std::shared_ptr<IIAPBase> network) { iapNetwork = std::move(network); }
    IIAPBase* GetIAPNetwork() { return iapNetwork.get(); }
    std::shared_ptr<IIAPBase> iapNetwork;
};

class IAPManager {
public:
    static constexpr const char* kSettings = "PluginManagerIAPSettings";
    static IAPManager& Instance();

    // Loads the purchase settings and takes the installed purchase store (none in the game).
    void Init();
    // A purchase store over a platform's purchase service (tests install a scripted one); it
    // is kept for every later Init. Null removes it.
    void InstallPurchaseStore(std::shared_ptr<IIAPBase> store);
    void BuyConsumableProductWithID(const std::string& id);
    void BuyNonConsumableProductWithID(const std::string& id);
    void BuySubscritionProductWithID(const std::string& id);
    std::shared_ptr<std::vector<std::shared_ptr<StoreIAP>>> GetAllIAP();
    bool IsIAPInitialized();
    void HandleProductPurchaseSuccess(IIAPBase* store);
    void HandleProductPurchaseFailed(IIAPBase* store);
    void HandleProductPurchase(const std::string& productId);

    // The products the settings asset lists (empty when it is missing).
    static std::vector<ProductIAP> LoadProducts();

    std::unique_ptr<IAPNetworksHolder> iapHolder;

private:
    void Connect(IIAPBase& store);
    std::shared_ptr<IIAPBase> installed_;
};

class IAPController {
public:
    void Init();
    void DeInit();
    void RegisterIAPEvents();
    void UnRegisterIAPEvents();
    bool initialised() const { return iapManager != nullptr; }

    void OnBuyConsumable(PluginEvents::IAP::BuyConsumableProductEvent& e);
    void OnBuyNonConsumable(PluginEvents::IAP::BuyNonConsumableProductEvent& e);
    void OnBuySubscription(PluginEvents::IAP::BuySubscritionProductEvent& e);
    void OnGetIAPStatus(PluginEvents::IAP::GetIAPStatusEvent& e);

    IAPManager* iapManager = nullptr;

private:
    EventSubscriptions subscriptions_;
};

}  // namespace cricket::PluginManager::IAP

namespace cricket {
using PluginManager::IAP::IAPController;
}
