#pragma once
// Entries of the set-up screens' lists: a team flag, an overs count, a stadium.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Text;
class Image;
class GameObject;
struct SpriteData;
}  // namespace engine

namespace cricket {

class UIOversInfo {
public:
    int numberOfOvers = 0;
    bool isPurchased = false;
};

class UIStadiumInfo {
public:
    std::string name;
    bool isPurchased = false;
};

// A team entry: name and flag.
class UICountryButton : public engine::Component {
public:
    void Awake() override;
    // Name and flag, each only when given and the entry has the field.
    void UpdateCountryDetails(const std::string& name,
                              const std::shared_ptr<const engine::SpriteData>& flagSprite);
    engine::Text* countryNameText = nullptr;
    engine::Image* countryFlagSprite = nullptr;
};

// An overs entry: the count, and the purchase buttons shown while the count is not bought.
class UIOversSelectionButton : public engine::Component {
public:
    void Awake() override;
    void UpdateOversData(int overs, bool purchased);
    void TogglePurchaseButtons(bool isEnable);
    void OnPurchaseWithCoins() {}
    void OnPurchaseWithVideo() {}
    engine::Text* numberOfOversText = nullptr;
    std::vector<engine::GameObject*> purchaseButtonsList;
    bool isPurchased = false;
    int numberOfOvers = 0;
    // Store item that unlocks the count; -1 for a free count.
    int productId = -1;
};

class UiStadiumButton : public engine::Component {
public:
    void ReadFields(const nlohmann::json& f) override;
    void Awake() override;
    void UpdateStadiumData(const std::string& name);
    int index = 0;
    engine::Text* stadiumNameText = nullptr;
    engine::Image* stadiumImage = nullptr;
};

}  // namespace cricket
