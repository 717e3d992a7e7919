/*
 * Walks the store through numbered steps, from opening it to leaving it again, with each AtMenu
 * call either waiting, failing or moving on by one step. Waits are differences between the scene
 * time passed in and the time the step began. The bat chosen in step 1 is the one that steps 3 and
 * 4 verify, so a press is judged by its effect on the store and the profile. AtMatchStart has to
 * run before Report, which combines its bat with the coin counts noted at the menu.
 */
#include "app/autoplay/AutoPlayStore.h"

#include <limits>

#include "engine/log/Console.h"
#include "engine/log/Debug.h"
#include "engine/scene/World.h"
#include "engine/ui/Selectable.h"
#include "game/content/StoreData.h"
#include "game/core/EventUtils.h"
#include "game/core/Utils.h"
#include "game/events/ProfileEvents.h"
#include "game/events/UIEvents.h"
#include "game/ui/store/StoreUI.h"

namespace cricket::app::StoreRun {

namespace {

using namespace GameEvents;

struct State {
    // 0 opens the store, 1 picks a bat and presses buy, 2 confirms, 3 checks the unlock and
    // equips, 4 checks the equipping and leaves, 5 waits for the menu.
    int step = 0;
    double stepAt = 0.0;
    int coinsBefore = -1, coinsAfterUnlock = -1;
    int batID = 0;
    std::string batName;
    int matchBat = 0;
    std::string matchBatName;
};
State& S() {
    static State s;
    return s;
}

int Coins() {
    // Stays -1 when no answer arrives before EventAsync returns, since the callback writes to this
    // local.
    int v = -1;
    GetUserStatsEvent e;
    e.GetParamaters([&](GetUserStatsEvent::Pairs& p) { v = p[0].val; }, {UserStats::Coins});
    EventAsync(e);
    return v;
}
int EquippedBat() {
    int id = 0;
    EventAsync(GetUserEquippedBatEvent([&](int v) { id = v; }));
    return id;
}
std::string BatName(int id) {
    // The fallback when the store has no such bat: id 7 gives "bat 7".
    std::string name = "bat " + std::to_string(id);
    EventAsync(Store::GetBatInformation(
        [&](std::shared_ptr<StoreBat> b) {
            if (b) name = b->ItemName;
        },
        id));
    return name;
}
// The card of an item in the open store, or null.
StoreItemData* Card(int id) {
    // Item ids are compared together with the category, so an item of another kind with the same
    // id is not mistaken for the bat.
    for (auto* d : engine::FindObjectsOfType<StoreItemData>())
        if (d->itemID == id && d->gameObject()->activeInHierarchy() &&
            d->itemCategoryType == StoreCategoryType::StoreBat)
            return d;
    return nullptr;
}
bool PressChild(engine::GameObject* root, const std::string& name) {
    auto* go = root ? Utils::FindChildGameObject(root->transform(), name, true) : nullptr;
    auto* b = go ? go->GetComponent<engine::Button>() : nullptr;
    // Reports false instead of pressing a hidden or disabled button, which lets the caller decide
    // whether that is a failure.
    if (!b || !b->IsActive() || !b->IsInteractable()) return false;
    b->Press();
    return true;
}
// The shared pop-up's button of that name, when one is open.
bool PressPopUp(const std::string& name) {
    for (auto* b : engine::FindObjectsOfType<engine::Button>())
        if (b->gameObject()->name == name && b->IsActive() && b->IsInteractable() &&
            b->transform()->root()->gameObject()->name.find("POP_UP") != std::string::npos) {
            b->Press();
            return true;
        }
    return false;
}

}  // namespace

bool Wanted(const std::string& mode) { return mode == "store"; }

void Reset() { S() = State{}; }

bool AtMenu(double t, std::string& failure) {
    auto& s = S();
    // Every change of step goes through here, so that stepAt always matches the step it times.
    auto next = [&](int step) {
        s.step = step;
        s.stepAt = t;
    };
    auto* store = engine::FindObjectOfType<Pavilo::StoreUI>();
    switch (s.step) {
        case 0:
            // Taken before anything is bought, as the starting figure for Report.
            s.coinsBefore = Coins();
            engine::Debug::Log("Autoplay store: coins before " + std::to_string(s.coinsBefore));
            EventSync(UIEvent(1, "Store", true));  // the main menu's store button
            next(1);
            return false;
        case 1: {
            // The store's first data and its loading panel take 1.5 s.
            if (t - s.stepAt < 2.0) return false;
            if (!store) {
                failure = "the store screen did not open";
                return false;
            }
            StoreItemData* cheapest = nullptr;
            // Only locked bats on visible cards compete. The comparison is strict, so with prices
            // 500, 300 and 300 the first card at 300 is kept.
            for (auto* d : engine::FindObjectsOfType<StoreItemData>())
                if (d->itemCategoryType == StoreCategoryType::StoreBat &&
                    d->itemState == StoreItemState::Locked &&
                    d->gameObject()->activeInHierarchy() &&
                    (!cheapest || d->itemPrice < cheapest->itemPrice))
                    cheapest = d;
            if (!cheapest) {
                failure = "the store shows no locked bat";
                return false;
            }
            // The id and name are stored because later calls look the card up afresh instead of
            // holding on to its pointer.
            s.batID = cheapest->itemID;
            s.batName = BatName(s.batID);
            engine::Debug::Log("Autoplay store: unlocking " + s.batName + " for " +
                               std::to_string(static_cast<int>(cheapest->itemPrice)) + " coins");
            if (!PressChild(cheapest->gameObject(), "BuyCoinsBtn")) {
                failure = "the buy button of " + s.batName + " cannot be pressed";
                return false;
            }
            next(2);
            return false;
        }
        case 2:
            if (t - s.stepAt < 0.5) return false;
            // The pop-up is tried on every call from 0.5 s on, and its absence becomes a failure
            // only after 5 s.
            if (!PressPopUp("Yes")) {
                if (t - s.stepAt > 5.0) failure = "no purchase confirmation appeared";
                return false;
            }
            next(3);
            return false;
        case 3: {
            if (t - s.stepAt < 0.5) return false;
            auto* card = Card(s.batID);
            // Checked once, half a second after the confirmation; a card that is no longer shown
            // counts as not unlocked.
            if (!card || card->itemState != StoreItemState::Unlocked) {
                failure = s.batName + " was not unlocked";
                return false;
            }
            s.coinsAfterUnlock = Coins();
            engine::Debug::Log("Autoplay store: " + s.batName + " unlocked; coins " +
                               std::to_string(s.coinsAfterUnlock) + "; equipping it");
            // The button that bought the bat also equips it once it is unlocked. The result is not
            // needed here, because step 4 asks the profile which bat is equipped.
            PressChild(card->gameObject(), "BuyCoinsBtn");
            next(4);
            return false;
        }
        case 4:
            if (t - s.stepAt < 0.5) return false;
            if (EquippedBat() != s.batID) {
                failure = s.batName + " was not equipped";
                return false;
            }
            engine::Debug::Log("Autoplay store: " + s.batName + " equipped");
            if (store) PressChild(store->gameObject(), "Back");
            next(5);
            return false;
        case 5:
            // Leaves a second for the store to close; the step does not change any more, so later
            // calls stay true as the scene time grows.
            return t - s.stepAt >= 1.0;
        default:
            return true;
    }
}

void AtMatchStart() {
    auto& s = S();
    // Noted now so that Report names the bat the match began with, even if another is equipped
    // later.
    s.matchBat = EquippedBat();
    s.matchBatName = BatName(s.matchBat);
}

void Report() {
    auto& s = S();
    // The first two counts were stored at the menu, while the last is read at this moment, so the
    // call has to come after the match's coins are credited.
    engine::Console::Note("Autoplay store: coins before " + std::to_string(s.coinsBefore) +
                          ", after the unlock " + std::to_string(s.coinsAfterUnlock) +
                          ", after the match " + std::to_string(Coins()) + "; bat used " +
                          s.matchBatName + " (" + std::to_string(s.matchBat) + ")");
}

}  // namespace cricket::app::StoreRun
