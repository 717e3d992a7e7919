/*
 * Init supplies the catalogue, and Buy tests a purchase against it, then against ownership and the
 * outcome set. The result goes through Report, which calls the listener before Buy returns.
 */
#include "platform/purchases/Purchases.h"

#include "engine/log/Debug.h"

namespace platform {

Purchases& Purchases::Instance() {
    static Purchases instance;
    return instance;
}

void Purchases::Init(std::vector<Product> catalogue) {
    // Replaces the catalogue but keeps owned_, so products bought earlier stay owned.
    catalogue_ = std::move(catalogue);
    initialized_ = true;
    engine::Debug::Log("Purchases: local store with " + std::to_string(catalogue_.size()) +
                       " products");
}

void Purchases::Reset() {
    initialized_ = false;
    catalogue_.clear();
    owned_.clear();
    listener_ = nullptr;
    outcome_ = Outcome::Complete;
}

void Purchases::Report(const std::string& id, bool ok, const std::string& reason) {
    if (ok)
        engine::Debug::Log("Purchases: " + id + " bought");
    else
        engine::Debug::LogWarning("Purchases: " + id + " not bought: " + reason);
    if (listener_) listener_(id, ok, reason);
}

void Purchases::Buy(const std::string& productId, Kind kind) {
    const Product* product = nullptr;
    // If an id occurs twice, the last entry decides its kind.
    for (const auto& p : catalogue_)
        if (p.id == productId) product = &p;
    if (!initialized_) return Report(productId, false, "the store is not initialised");
    if (!product) return Report(productId, false, "unknown product");
    if (product->kind != kind) return Report(productId, false, "bought as the wrong kind");
    // Consumables skip this test and are never marked as owned, so they can be bought repeatedly.
    if (kind != Kind::Consumable && owned_[productId])
        return Report(productId, false, "already owned");
    switch (outcome_) {
        case Outcome::Refuse:
            return Report(productId, false, "refused");
        case Outcome::Interrupt:
            return Report(productId, false, "interrupted");
        case Outcome::Complete:
            break;
    }
    // Ownership is set before the report, so a listener that calls Products already sees the
    // product as owned.
    if (kind != Kind::Consumable) owned_[productId] = true;
    Report(productId, true, "");
}

std::vector<Purchases::Status> Purchases::Products() const {
    std::vector<Status> out;
    for (const auto& p : catalogue_) {
        auto it = owned_.find(p.id);
        // The value is tested as well as the key, because the lookup in Buy leaves a false entry
        // behind when a purchase is refused.
        out.push_back({p, it != owned_.end() && it->second});
    }
    return out;
}

}  // namespace platform
