/*
 * Passes buy requests and status queries from game events to the installed purchase store, and
 * turns a completed purchase into a credit event. IAPController receives the events and calls the
 * shared IAPManager, which reaches the store through iapHolder. The store answers through
 * callbacks that Connect sets. A store may be installed before or after IAPManager::Init, but
 * until both have happened a buy request ends in a warning.
 */
#include "game/plugins/IAPController.h"

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "game/base/EventManager.h"
#include "game/core/EventUtils.h"
#include "game/plugins/ads/ADIDS.h"

namespace cricket::PluginManager::IAP {

using engine::Debug;

// Built on the first call and kept until the program ends, so an installed store outlives any one
// IAPController.
IAPManager& IAPManager::Instance() {
    static IAPManager instance;
    return instance;
}

// Gives an empty list when the asset or its product list is missing or has the wrong shape. Bad
// entries are dropped singly and the rest kept in order.
std::vector<ProductIAP> IAPManager::LoadProducts() {
    std::vector<ProductIAP> out;
    auto settings = engine::Assets::Load<engine::JsonAsset>(kSettings);
    if (!settings || !settings->json.is_object()) return out;
    auto it = settings->json.find("ProductIAPList");
    if (it == settings->json.end() || !it->is_array()) return out;
    engine::FieldSource source(
        engine::Assets::FindResourceFile(kSettings, {".json"}).value_or(kSettings));
    for (size_t i = 0; i < it->size(); ++i) {
        const auto& p = (*it)[i];
        if (!p.is_object()) continue;
        ProductIAP prod;
        // A new reader for each product, so one entry's errors do not reject the next.
        engine::FieldReader r(p);
        // The position in this list is the number stored, so "NonConsumable" gives 1; reordering
        // the names would change what productType means.
        r.Enum("productType", prod.productType, {"Consumable", "NonConsumable", "Subscription"});
        r("storeIndepID", prod.storeIndepID)("storeSpecID", prod.storeSpecID)("price", prod.price);
        // A product of unknown kind or without its store id cannot be sold: left out.
        if (!r.ok() || prod.storeSpecID.empty()) {
            // The number is the position in the asset, not in the result. If entry 1 is not an
            // object and entry 2 lacks its store id, the warning names product 2.
            Debug::LogWarning(engine::FieldsNotRead("IAPManager product " + std::to_string(i),
                                                    r.ok() ? "storeSpecID" : r.Errors()) +
                              "; left out");
            continue;
        }
        out.push_back(std::move(prod));
    }
    return out;
}

void IAPManager::Init() {
    // Loaded here just to warn; initialisation goes on without the asset.
    if (!engine::Assets::Load<engine::JsonAsset>(kSettings))
        Debug::LogWarning("IAPManager -- " + std::string(kSettings) + " is missing");
    if (auto* ids = PluginManager::IDManager::Instance()) ids->SetIAPIDs(IAPIDs::Load());
    // Each Init makes a new holder, and installed_ puts the same store back into it.
    iapHolder = std::make_unique<IAPNetworksHolder>();
    iapHolder->InitIAPNetwork(installed_);
    if (installed_) Connect(*installed_);
}

void IAPManager::InstallPurchaseStore(std::shared_ptr<IIAPBase> store) {
    installed_ = std::move(store);
    // Before Init there is no holder, so the store is only remembered and Init connects it later.
    if (!iapHolder) return;
    iapHolder->InitIAPNetwork(installed_);
    if (installed_) Connect(*installed_);
}

// The callbacks are set before the store's Init, so a purchase it reports while starting up
// already reaches the manager.
void IAPManager::Connect(IIAPBase& store) {
    store.OnProductPurchaseSuccess = [this](IIAPBase* s) { HandleProductPurchaseSuccess(s); };
    store.OnProductPurchaseFailed = [this](IIAPBase* s) { HandleProductPurchaseFailed(s); };
    store.OnProductPurchase = [this](const std::string& id) { HandleProductPurchase(id); };
    store.Init();
}

void IAPManager::BuyConsumableProductWithID(const std::string& id) {
    // A manager not yet initialised and one without a store both give null here and end in the
    // same warning.
    if (auto* s = iapHolder ? iapHolder->GetIAPNetwork() : nullptr)
        s->BuyConsumableProduct(id);
    else
        Debug::LogWarning("Please Initialize IAP Network");
}

void IAPManager::BuyNonConsumableProductWithID(const std::string& id) {
    if (auto* s = iapHolder ? iapHolder->GetIAPNetwork() : nullptr)
        s->BuyNonConsumableProduct(id);
    else
        Debug::LogWarning("Please Initialize IAP Network");
}

void IAPManager::BuySubscritionProductWithID(const std::string& id) {
    if (auto* s = iapHolder ? iapHolder->GetIAPNetwork() : nullptr)
        s->BuySubscriptionProduct(id);
    else
        Debug::LogWarning("Please Initialize IAP Network");
}

// Null means there is no store to ask, which differs from a store that returns an empty list.
std::shared_ptr<std::vector<std::shared_ptr<StoreIAP>>> IAPManager::GetAllIAP() {
    auto* s = iapHolder ? iapHolder->GetIAPNetwork() : nullptr;
    return s ? s->GetIAPStat() : nullptr;
}

bool IAPManager::IsIAPInitialized() {
    auto* s = iapHolder ? iapHolder->GetIAPNetwork() : nullptr;
    return s && s->IsIAPInitialized();
}

// Logs only. The credit comes from OnProductPurchase, which carries the product id this notice
// lacks.
void IAPManager::HandleProductPurchaseSuccess(IIAPBase*) {
    Debug::Log("IAPMANAGER --> PURCHASE SUCCESS");
}

void IAPManager::HandleProductPurchaseFailed(IIAPBase*) {
    Debug::LogWarning("IAPMANAGER --> PURCHASE FAILED");
}

void IAPManager::HandleProductPurchase(const std::string& productId) {
    Debug::LogError("Store Handle Product Purchase" + productId);
    // Each call raises one credit event for the given product id.
    EventAsync(GameEvents::Store::CreditUserWithIAPReward(productId));
}

void IAPController::Init() {
    iapManager = &IAPManager::Instance();
    // Runs before the subscriptions are made, so the first buy event finds the holder in place.
    iapManager->Init();
    RegisterIAPEvents();
}

void IAPController::DeInit() {
    // Drops this controller's pointer only; the shared manager and its store remain for a later
    // Init.
    iapManager = nullptr;
    UnRegisterIAPEvents();
}

void IAPController::RegisterIAPEvents() {
    subscriptions_.Add(this, &IAPController::OnBuyConsumable);
    subscriptions_.Add(this, &IAPController::OnBuyNonConsumable);
    subscriptions_.Add(this, &IAPController::OnBuySubscription);
    subscriptions_.Add(this, &IAPController::OnGetIAPStatus);
}

void IAPController::UnRegisterIAPEvents() { subscriptions_.Clear(); }

void IAPController::OnBuyConsumable(PluginEvents::IAP::BuyConsumableProductEvent& e) {
    if (iapManager) iapManager->BuyConsumableProductWithID(e.productID);
}

void IAPController::OnBuyNonConsumable(PluginEvents::IAP::BuyNonConsumableProductEvent& e) {
    if (iapManager) iapManager->BuyNonConsumableProductWithID(e.productID);
}

void IAPController::OnBuySubscription(PluginEvents::IAP::BuySubscritionProductEvent& e) {
    if (iapManager) iapManager->BuySubscritionProductWithID(e.productID);
}

void IAPController::OnGetIAPStatus(PluginEvents::IAP::GetIAPStatusEvent& e) {
    // The callback is also called without a store and then receives null, so the asker must handle
    // that.
    if (iapManager && e.callback) e.callback(iapManager->GetAllIAP());
}

}  // namespace cricket::PluginManager::IAP
