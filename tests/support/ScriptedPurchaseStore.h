#pragma once
// A purchase store for tests behind the purchase interface: a product catalogue whose
// purchases complete, are refused or are interrupted as the test says. Every purchase ends
// with exactly one report, success or failure; non-consumables and subscriptions are owned
// once bought.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/plugins/IAPController.h"

namespace cricket::testing {

class ScriptedPurchaseStore : public PluginManager::IAP::IIAPBase {
public:
    enum class Outcome { Complete, Refuse, Interrupt };
    struct Product {
        std::string id;
        StoreIAP::ProductType kind = StoreIAP::ProductType::Consumable;
        std::string price;
        std::string name;  // the title the service reports (the id when empty)
    };

    explicit ScriptedPurchaseStore(std::vector<Product> products)
        : products_(std::move(products)) {}
    // The products of the purchase settings asset.
    static std::shared_ptr<ScriptedPurchaseStore> FromSettings() {
        std::vector<Product> list;
        for (const auto& p : PluginManager::IAP::IAPManager::LoadProducts())
            list.push_back(
                {p.storeSpecID, static_cast<StoreIAP::ProductType>(p.productType), p.price, ""});
        return std::make_shared<ScriptedPurchaseStore>(std::move(list));
    }

    void Init() override { initialised_ = true; }
    void BuyConsumableProduct(const std::string& id) override {
        Buy(id, StoreIAP::ProductType::Consumable);
    }
    void BuyNonConsumableProduct(const std::string& id) override {
        Buy(id, StoreIAP::ProductType::NonConsumable);
    }
    void BuySubscriptionProduct(const std::string& id) override {
        Buy(id, StoreIAP::ProductType::Subscription);
    }
    std::shared_ptr<std::vector<std::shared_ptr<StoreIAP>>> GetIAPStat() override {
        auto list = std::make_shared<std::vector<std::shared_ptr<StoreIAP>>>();
        for (const auto& p : products_)
            list->push_back(std::make_shared<StoreIAP>(p.name.empty() ? p.id : p.name, p.id,
                                                       p.price, !owned_[p.id], p.kind));
        return list;
    }
    bool IsIAPInitialized() override { return initialised_; }

    Outcome outcome = Outcome::Complete;
    std::vector<std::string> bought;  // every purchase asked for, in order

private:
    void Buy(const std::string& id, StoreIAP::ProductType kind) {
        bought.push_back(id);
        const Product* product = nullptr;
        for (const auto& p : products_)
            if (p.id == id) product = &p;
        const bool ok = initialised_ && product && product->kind == kind &&
                        (kind == StoreIAP::ProductType::Consumable || !owned_[id]) &&
                        outcome == Outcome::Complete;
        if (!ok) {
            if (OnProductPurchaseFailed) OnProductPurchaseFailed(this);
            return;
        }
        if (kind != StoreIAP::ProductType::Consumable) owned_[id] = true;
        if (OnProductPurchaseSuccess) OnProductPurchaseSuccess(this);
        if (OnProductPurchase) OnProductPurchase(id);
    }

    bool initialised_ = false;
    std::vector<Product> products_;
    std::map<std::string, bool> owned_;
};

}  // namespace cricket::testing
