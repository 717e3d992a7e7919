/*
 * Fills the list entries of the set-up screens from the data their screens pass in. Awake looks up
 * the child objects by name and the Update methods write into whatever was found. An Update method
 * runs Awake itself when the text field is still null, so Awake may run more than once on an entry
 * and has to give the same result each time.
 */
#include "game/ui/menu/SetupWidgets.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"
#include "game/core/Utils.h"
#include "game/ui/framework/UIUtil.h"

namespace cricket {

namespace {
// Gives null both when the child is missing and when it lacks the component, so callers test the
// result before use.
template <class C>
C* Below(engine::Transform* t, const char* name) {
    auto* go = Utils::FindChildGameObject(t, name, true);
    return go ? go->GetComponent<C>() : nullptr;
}
}  // namespace

void UICountryButton::Awake() {
    countryNameText = Below<engine::Text>(transform(), "Name");
    countryFlagSprite = Below<engine::Image>(transform(), "Flag");
}

void UICountryButton::UpdateCountryDetails(
    const std::string& name, const std::shared_ptr<const engine::SpriteData>& flagSprite) {
    // An entry made while its screen is being shown is filled before its creation step.
    if (!countryNameText) Awake();
    if (countryNameText) countryNameText->SetText(name);
    // The name is already set at this point; without flag data the entry keeps its present
    // picture.
    if (!countryFlagSprite || !flagSprite) return;
    if (auto sprite = UIUtil::SpriteOf(flagSprite)) {
        countryFlagSprite->SetSprite(sprite);
        countryFlagSprite->SetColor(engine::Color{1, 1, 1, 1});
    }
}

void UIOversSelectionButton::Awake() {
    numberOfOversText = Below<engine::Text>(transform(), "Count");
    // Awake can run from UpdateOversData and again as the creation step; without the clear each
    // button would be listed twice.
    purchaseButtonsList.clear();
    for (const char* n : {"BuyButton", "WatchVideo"})
        if (auto* go = Utils::FindChildGameObject(transform(), n, true))
            purchaseButtonsList.push_back(go);
}

void UIOversSelectionButton::UpdateOversData(int overs, bool purchased) {
    if (!numberOfOversText) Awake();
    numberOfOvers = overs;
    isPurchased = purchased;
    if (numberOfOversText) numberOfOversText->SetText(std::to_string(overs));
    // Bought counts hide the buttons, others show them. Awake must have filled the list first, or
    // nothing would be switched.
    TogglePurchaseButtons(!isPurchased);
}

void UIOversSelectionButton::TogglePurchaseButtons(bool isEnable) {
    for (auto* go : purchaseButtonsList)
        if (go) go->SetActive(isEnable);
}

void UiStadiumButton::ReadFields(const nlohmann::json& f) {
    engine::FieldReader r(f, "UiStadiumButton", engine::FieldReader::Style::Layout);
    // Only a starting value for entries built by StadiumSelectionUI, which overwrites it with the
    // place in the list.
    r("index", index);
}

void UiStadiumButton::Awake() {
    stadiumNameText = Below<engine::Text>(transform(), "Name");
    stadiumImage = Below<engine::Image>(transform(), "Picture");
}

void UiStadiumButton::UpdateStadiumData(const std::string& name) {
    // An entry made while its screen is being shown is filled before its creation step.
    if (!stadiumNameText) Awake();
    if (stadiumNameText) stadiumNameText->SetText(name);
}

}  // namespace cricket
