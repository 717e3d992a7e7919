/*
 * Shows the tournaments as cards in rows of three, each with its entry fee, and leads from a click
 * to a continued or a new run. The synopsis list, the store catalogue and the unlock state are
 * merged into one record per tournament when the cards are made. A click stores the chosen ID; a
 * saved run then opens the choice between continuing and a new game, and a new run is either free
 * or goes through the fee pop-up. The pop-up works on a copy of the chosen record, so that copy
 * must be set before its texts and buttons are used. Starting a run selects the tournament first
 * and then moves on to the team selection.
 */
#include "game/ui/menu/TournamentSelectionUI.h"

#include <charconv>

#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/content/RewardInfo.h"
#include "game/content/StoreData.h"
#include "game/content/TeamData.h"
#include "game/core/EventUtils.h"
#include "game/core/Utils.h"
#include "game/events/ChallengeEvents.h"
#include "game/events/DataQueryEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/events/UIEvents.h"
#include "game/plugins/AdEvents.h"
#include "game/ui/framework/UIUtil.h"

namespace cricket {

using namespace GameEvents;
using namespace GameEvents::TournamentEvents;
using GameEvents::Data::TournamantInfo::GetTournamentSynopsisEvent;

namespace {
engine::GameObject* Find(engine::GameObject* root, const std::string& name) {
    return root ? Utils::FindChildGameObject(root->transform(), name, true) : nullptr;
}
engine::Button* ButtonIn(engine::GameObject* go) {
    return go ? go->GetComponentInChildren<engine::Button>(true) : nullptr;
}
engine::Text* TextIn(engine::GameObject* go) {
    return go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
}
// Leaves an object alone that is already in the wanted state, and accepts null for parts the scene
// does not have.
void Show(engine::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}
// Succeeds only if the whole text is a number that fits 16 bits: "12" passes, while "", "12a" and
// "40000" fail. For "12a" the output has already been set to 12, so callers must go by the return
// value.
bool ParseShort(const std::string& s, int16_t& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end && !s.empty();
}
constexpr const char* kEnoughCoins =
    "To play this tournament, \nUse either 500 coins or watch a video.";
}  // namespace

template <class T>
void TournamentSelection<T>::Awake() {
    UIScreen<T>::Awake();
}

// Made when the screen is first shown: the tournament mode, chosen on the way here, answers
// the tournament list.
template <class T>
void TournamentSelection<T>::Create() {
    // Lets OnEnable build the screen only once; later shows merely refresh it.
    created_ = true;
    auto* go = this->gameObject();
    TournamentLeaguesParent = Find(go, "TournamentLeaguesParent");
    TournamentLeaguePrefab = Find(go, "TournamentLeaguePrefab");
    EntryFeePopUP = Find(go, "EntryFeePopUP");
    TournamentMatchPopUp = Find(go, "TornamentMatchPopUP");
    Show(TournamentLeaguePrefab, false);
    std::weak_ptr<int> alive = alive_;
    // Requested before the tournaments, because OnTourneCallback looks up each card's availability
    // in storeData while it builds the cards.
    EventAsync(Store::GetCompleteStoreData([this, alive](std::shared_ptr<StoreData> d) {
        if (!alive.expired() && d) storeData = std::move(d);
    }));
    AskForTournaments();
    UserWarningText = TextIn(Find(EntryFeePopUP, "UserWarningText"));
    BuyCoins = ButtonIn(Find(EntryFeePopUP, "BuyCoins"));
    WatchVideo = ButtonIn(Find(EntryFeePopUP, "WatchVideo"));
    CloseButton = ButtonIn(Find(go, "CloseButton"));
    // Kept as a member so that ReadCoins can send the same request again; its callback updates
    // both UserCoins and the label.
    getUserStats = std::make_shared<GetUserStatsEvent>();
    getUserStats->GetParamaters(
        [this, alive](GetUserStatsEvent::Pairs& p) {
            if (alive.expired() || p.empty()) return;
            // Coins is the only stat asked for, so the first pair is the coin balance.
            UserCoins = p[0].val;
            if (auto* t = TextIn(Find(this->gameObject(), "Coins")))
                t->SetText(std::to_string(UserCoins));
        },
        {UserStats::Coins});
    subscriptions_.Add<UserProfileRewardEvent>(this, &TournamentSelection::OnUserProfileEvent);
}

template <class T>
void TournamentSelection<T>::AskForTournaments() {
    std::weak_ptr<int> alive = alive_;
    EventSync(std::make_shared<GetTournamentSynopsisEvent>(
        [this, alive](std::vector<std::shared_ptr<TournamentSynopsis>>* list) {
            // An answer that comes when the cards already exist is dropped; otherwise every
            // tournament would be listed twice.
            if (!alive.expired() && leaguesdata.empty()) OnTourneCallback(list);
        }));
}

template <class T>
void TournamentSelection<T>::ReadCoins() {
    if (getUserStats) EventAsync(*getUserStats);
}

// Splits the text at commas and writes what it finds into TemporaryData. AlreadyBought is only
// ever raised here, so the caller has to set it from the stored unlock state beforehand.
template <class T>
void TournamentSelection<T>::ReadMetaData(const std::string& metaData) {
    size_t start = 0;
    while (true) {
        const size_t comma = metaData.find(',', start);
        // Without a further comma the length is computed from npos and is larger than the rest of
        // the text, so substr simply takes everything up to the end.
        const std::string token = metaData.substr(start, comma - start);
        if (token.find("COINS") != std::string::npos) {
            const size_t eq = token.find('=');
            int16_t fee = 0;
            if (eq != std::string::npos) {
                // The fee ends at a second equals sign or at the end of the token. "COINS=500" has
                // its sign at index 5, so the text from index 6 on is read as 500.
                const size_t next = token.find('=', eq + 1);
                if (ParseShort(token.substr(eq + 1, next - eq - 1), fee))
                    TemporaryData.CoinsRequired = fee;
                else
                    engine::Debug::LogWarning("TournamentSelection: unreadable fee \"" + token +
                                              "\"");
            }
        }
        if (token.find("Unlocked") != std::string::npos) TemporaryData.AlreadyBought = true;
        TemporaryData.CanUnLockWithVideo = token.find("VIDEO") != std::string::npos;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

template <class T>
void TournamentSelection<T>::OnTourneCallback(
    const std::vector<std::shared_ptr<TournamentSynopsis>>* list) {
    if (!list || !TournamentLeaguesParent || !TournamentLeaguePrefab) return;
    engine::GameObject* row = nullptr;
    for (size_t i = 0; i < list->size(); ++i) {
        const auto& s = (*list)[i];
        if (!s) continue;
        // Every third entry opens a new row and the remainder picks the slot in it. Seven
        // tournaments make three rows, and index 4 lands in the second row's middle slot.
        if (i % 3 == 0) {
            row = engine::Instantiate(TournamentLeaguePrefab, TournamentLeaguesParent->transform());
            if (row) row->SetActive(true);
        }
        // Skips the entry if the row could not be made or the template has fewer slots than
        // needed, since GetChild would be asked for a child that is not there.
        if (!row || row->transform()->childCount() <= static_cast<int>(i % 3)) continue;
        auto* slot = row->transform()->GetChild(static_cast<int>(i % 3))->gameObject();
        auto* button = slot->GetComponent<engine::Button>();
        // A tournament without a league item in the catalogue is offered as available.
        storeLeagues = nullptr;
        if (storeData)
            for (const auto& l : storeData->StoreLeagues)
                if (l && l->ItemID == s->ID) {
                    storeLeagues = l;
                    break;
                }
        const bool available = !storeLeagues || storeLeagues->IsAvailable;
        if (available) {
            Show(Find(slot, "ComingSoon"), false);
            slot->SetActive(true);
        } else {
            Show(Find(slot, "ComingSoon"), true);
            UIUtil::SetInteractability(button, false);
        }
        // The name carries the tournament's ID. OnEnable, OnClick and Choose turn it back into a
        // number, so renaming a card cuts it off from its record.
        slot->name = std::to_string(s->ID);
        EventAsync(GetUserUnlockedItemEventByID(s->ID, [this](bool u) { UnLocked = u; }));
        TemporaryData.AlreadyBought = UnLocked;
        ReadMetaData(s->metaData);
        TemporaryData.ID = s->ID;
        leaguesdata.push_back(TemporaryData);
        if (auto* t = slot->GetComponentInChildren<engine::Text>(true)) t->SetText(s->Title);
        // Both the synopsis image and the resolver function can be absent; the card then keeps the
        // template's picture.
        if (s->Image && engine::Image::spriteResolver())
            if (auto* img = slot->GetComponentInChildren<engine::Image>(true))
                if (auto sprite = engine::Image::spriteResolver()(s->Image->name))
                    img->SetSprite(sprite);
        ShowFee(slot, TemporaryData);
        slots_.push_back(slot);
        if (button) this->ReassignListenersToButtons(button);
    }
}

// The card's fee line: what a new start of the tournament costs.
template <class T>
void TournamentSelection<T>::ShowFee(engine::GameObject* slot, const LeaguesData& d) {
    // A fee of 500 with the video option reads "ENTRY 500 COINS OR A VIDEO"; a tournament that is
    // already bought shows no price.
    auto* t = TextIn(Find(slot, "EntryFee"));
    if (!t) return;
    if (d.AlreadyBought)
        t->SetText("FREE ENTRY");
    else
        t->SetText("ENTRY " + std::to_string(d.CoinsRequired) + " COINS" +
                   (d.CanUnLockWithVideo ? " OR A VIDEO" : ""));
}

template <class T>
void TournamentSelection<T>::OnEnable() {
    UIScreen<T>::OnEnable();
    if (!created_) {
        Create();
    } else if (leaguesdata.empty()) {
        // The screen was first made before a tournament mode could answer (the menu builds
        // its screens at load): ask again.
        AskForTournaments();
    }
    ReadCoins();
    for (auto& d : leaguesdata) {
        // A bought tournament stays bought, so only the others are asked about again.
        if (d.AlreadyBought) continue;
        EventAsync(GetUserUnlockedItemEventByID(d.ID, [&d](bool u) { d.AlreadyBought = u; }));
    }
    // Runs after the records are updated, so a tournament unlocked since the last show now reads
    // "FREE ENTRY".
    for (auto* slot : slots_)
        if (auto* d = Record(std::atoi(slot->name.c_str()))) ShowFee(slot, *d);
}

template <class T>
void TournamentSelection<T>::OnDisable() {
    // Closed here so that the next show starts with the cards and not with a pop-up for an earlier
    // choice.
    Show(TournamentMatchPopUp, false);
    Show(EntryFeePopUP, false);
    UIScreen<T>::OnDisable();
}

// Returns a pointer into leaguesdata, valid only until the list grows, so it should not be stored.
// An unknown ID gives null.
template <class T>
LeaguesData* TournamentSelection<T>::Record(int id) {
    for (auto& d : leaguesdata)
        if (d.ID == id) return &d;
    return nullptr;
}

template <class T>
void TournamentSelection<T>::OnClick(engine::Button* button) {
    UIScreen<T>::OnClick(button);
    if (!button) return;
    const std::string name = button->gameObject()->name;
    std::weak_ptr<int> alive = alive_;
    // The pop-up buttons carry no ID of their own. They act on TournamentID, which Choose set when
    // the card was clicked.
    if (name == "Continue") {
        EventSync(std::make_shared<SetSelectedTournament>(TournamentID));
        EventSync(std::make_shared<ContinueTournamentEvent>(TournamentID));
    } else if (name == "Newgame") {
        Show(TournamentMatchPopUp, false);
        NewTournamentStep();
    } else if (name == "BuyCoins") {
        auto reward = std::make_shared<RewardValData>();
        // The fee is booked as a reward with a negative amount, taken from the copy that
        // EntryPopUpPanel made.
        reward->Add(RewardType::SoftCurrency, -TemporaryData.CoinsRequired);
        EventAsync(UserProfileRewardEvent(reward));
        startNewTournament();
        Show(EntryFeePopUP, false);
    } else if (name == "WatchVideo") {
        // Without a connection the fee pop-up stays open behind the alert, so the user can still
        // pay with coins.
        if (!Utils::IsNetReachable()) {
            EventSync(std::make_shared<UIPopUP::UIPopUPEvent>("ALERT", "No internet connectivity",
                                                              nullptr, true));
            return;
        }
        EventSync(std::make_shared<ShowRewardVideoAdsEvent>([this, alive](bool watched) {
            // Only a video watched to the end starts the tournament; otherwise the pop-up stays
            // and nothing is charged.
            if (alive.expired() || !watched) return;
            startNewTournament();
            Show(EntryFeePopUP, false);
        }));
    } else if (name == "CloseButton") {
        Show(EntryFeePopUP, false);
        // A name that is not a number becomes 0 here and finds no record, unless a tournament has
        // the ID 0. Choose parses the name again strictly.
        Show(TournamentMatchPopUp, false);
    } else if (Record(std::atoi(name.c_str()))) {
        Choose(button);
    }
}

template <class T>
void TournamentSelection<T>::Choose(engine::Button* button) {
    int16_t id = 0;
    if (!ParseShort(button->gameObject()->name, id)) return;
    TournamentID = id;
    // Stays false if nobody answers, so a tournament without a known saved run goes on as a new
    // one.
    bool saved = false;
    EventAsync(IsLastTournamentExistsEvent(id, [&saved](bool e) { saved = e; }));
    if (saved) {
        TournamentMatchPopUp = Find(this->gameObject(), "TornamentMatchPopUP");
        Show(TournamentMatchPopUp, true);
    } else {
        NewTournamentStep();
    }
}

template <class T>
void TournamentSelection<T>::NewTournamentStep() {
    auto* d = Record(TournamentID);
    if (!d) return;
    if (d->AlreadyBought)
        startNewTournament();
    else
        EntryPopUpPanel();
    EventSync(std::make_shared<ResetLastSession>(TournamentID));
}

template <class T>
void TournamentSelection<T>::startNewTournament() {
    // Marks the record as bought, so another start from this screen skips the fee pop-up.
    if (auto* d = Record(TournamentID)) d->AlreadyBought = true;
    // Selected before the screen change, so that the tournament is already set when the team
    // selection opens.
    EventAsync(SetSelectedTournament(TournamentID));
    EventSync(
        UIEvent(static_cast<int>(MenuScreenID::TournamentSelection), "GoToTeamSelection", true));
}

template <class T>
void TournamentSelection<T>::EntryPopUpPanel() {
    EventAsync(IsRewardVideoAdAvailableEvent([this](bool a) { isVideoAvailable = a; }));
    Show(EntryFeePopUP, true);
    auto* d = Record(TournamentID);
    if (!d) return;
    auto* video = Find(EntryFeePopUP, "WatchVideo");
    // The video button depends on two things: the tournament's metadata decides whether it is
    // shown, and an available ad decides whether it can be pressed.
    Show(video, d->CanUnLockWithVideo);
    if (WatchVideo) WatchVideo->SetInteractable(isVideoAvailable);
    if (auto* t = TextIn(Find(EntryFeePopUP, "BuyCoins")))
        t->SetText(std::to_string(d->CoinsRequired));
    // ShowCoinWarning and the "BuyCoins" click both read the fee from this copy, so it has to be
    // made before either of them runs.
    TemporaryData = *d;
    ShowCoinWarning(true);
}

// The fee against the coins: "BuyCoins" only when they suffice, and the warning with the
// amount still missing (the text after a change of coins lacks the word "coins").
template <class T>
void TournamentSelection<T>::ShowCoinWarning(bool withCoinsWord) {
    // With a fee of 500 and 320 coins, 180 are missing and the button is disabled. Exactly 500
    // coins leave 0 missing, which counts as enough.
    const int missing = TemporaryData.CoinsRequired - UserCoins;
    if (missing > 0) {
        if (BuyCoins) BuyCoins->SetInteractable(false);
        if (UserWarningText)
            UserWarningText->SetText(
                "Not Enough Coins. \n You still require " + std::to_string(missing) +
                (withCoinsWord ? " coins to start the tournament, or watch a video."
                               : " to start the tournament, or watch a video."));
    } else {
        if (withCoinsWord) {
            if (BuyCoins) BuyCoins->SetInteractable(true);
        } else {
            UIUtil::SetInteractability(BuyCoins, true);
        }
        if (UserWarningText) UserWarningText->SetText(kEnoughCoins);
    }
}

template <class T>
void TournamentSelection<T>::OnUserProfileEvent(UserProfileRewardEvent& e) {
    if (!e.rewardData) return;
    for (const auto& [type, amount] : e.rewardData->rewardValData) {
        (void)amount;
        if (type != RewardType::SoftCurrency) continue;
        // The balance is read again first, because ShowCoinWarning compares the fee with
        // UserCoins. Rewards of other types leave the coins as they are and are passed over.
        ReadCoins();
        ShowCoinWarning(false);
    }
}

// The member definitions live in this source file, so other files can link only against the
// instantiation made here. Another screen ID type would need a line of its own.
template class TournamentSelection<MenuScreenID>;

}  // namespace cricket
