#pragma once
// Desktop stand-in for the in-app purchase service: a local product catalogue whose purchases
// complete at once on this machine, with no money involved. A purchase can be told to be
// refused or interrupted (tests); every purchase ends with exactly one report, success or
// failure, never silently.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

class Purchases {
public:
    enum class Kind { Consumable = 0, NonConsumable = 1, Subscription = 2 };
    enum class Outcome { Complete, Refuse, Interrupt };

    struct Product {
        std::string id;
        Kind kind = Kind::Consumable;
        std::string price;  // display text
    };
    struct Status {
        Product product;
        bool owned = false;  // a non-consumable or subscription already bought
    };
    // A finished purchase: the product id, and the failure reason when it failed.
    using Listener = std::function<void(const std::string& productId, bool succeeded,
                                        const std::string& reason)>;

    static Purchases& Instance();

    void Init(std::vector<Product> catalogue);
    bool initialized() const { return initialized_; }
    void SetListener(Listener listener) { listener_ = std::move(listener); }

    // Buys the product: reports success, or failure for an unknown product, a product bought
    // as the wrong kind, a non-consumable or subscription already owned, or the outcome set.
    void Buy(const std::string& productId, Kind kind);
    std::vector<Status> Products() const;

    // Outcome of the next purchases (until changed).
    void SetOutcome(Outcome outcome) { outcome_ = outcome; }
    // Forgets the catalogue, the owned products and the listener.
    void Reset();

private:
    void Report(const std::string& id, bool ok, const std::string& reason);

    bool initialized_ = false;
    std::vector<Product> catalogue_;
    std::map<std::string, bool> owned_;
    Listener listener_;
    Outcome outcome_ = Outcome::Complete;
};

}  // namespace platform
