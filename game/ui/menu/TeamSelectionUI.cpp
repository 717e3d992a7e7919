/*
 * Fills a match setup screen from the game settings and team data, follows what the player picks
 * and writes the picks back when a match starts. Awake resolves the scene objects by name;
 * OnEnable then reads the mode first, because the layout, the team request and the overs list all
 * depend on it. Data arrives through event callbacks that fill members, and currentMode,
 * numberOfOvers and the two carousels are the state most other steps read. Generated entries carry
 * their value in the object name, a team index or an overs count. Presses are told apart by the
 * button's name as well, so a start press renames the button for a moment to raise a follow-up
 * press.
 */
#include "game/ui/menu/TeamSelectionUI.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "game/base/EnumTable.h"
#include "game/base/EventManager.h"
#include "game/content/StoreData.h"
#include "game/content/TeamData.h"
#include "game/core/EventUtils.h"
#include "game/core/Utils.h"
#include "game/events/ChallengeEvents.h"
#include "game/events/DataQueryEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/UIEvents.h"
#include "game/ui/framework/CircularScroll.h"
#include "game/ui/framework/UIUtil.h"
#include "game/ui/menu/SetupScreens.h"

namespace cricket {

using namespace GameEvents;
using namespace GameEvents::TournamentEvents;
using GameEvents::InGameEvents::ClearSavedGame;
using GameEvents::InGameEvents::IsSavedGameAvailable;

namespace Pavilo {

namespace {
// A null root gives null, so nested lookups such as Content below TeamACarousel can be chained
// without a test in between.
engine::GameObject* Find(engine::GameObject* root, const std::string& name) {
    return root ? Utils::FindChildGameObject(root->transform(), name, true) : nullptr;
}
// A component on the object itself wins over one on its children.
template <class C>
C* FirstBelow(engine::GameObject* go) {
    if (!go) return nullptr;
    if (auto* c = go->GetComponent<C>()) return c;
    return go->GetComponentInChildren<C>(true);
}
void SetActive(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
void SetButtonInteractable(engine::GameObject* go, bool on) {
    if (auto* b = go ? go->GetComponent<engine::Button>() : nullptr) b->SetInteractable(on);
}
}  // namespace

// The flag only travels on to UpdateOversData. Whether a count can be picked is decided in
// InitScrollViewContent, through ProductOf and IsUnlocked. The empty list for other modes makes
// InitScrollViewContent return early.
std::vector<TeamSelectionUI::OversOffer> TeamSelectionUI::OversOfMode(GameMode mode) {
    switch (mode) {
        case GameMode::Exibition:
            return {{5, true}, {10, true}, {2, false}, {3, false}, {20, false}, {50, false}};
        case GameMode::TestMatch:
            return {{15, true}, {30, false}, {60, false}, {90, false}};
        case GameMode::Tournament:
            return {{5, true}, {10, true}, {20, false}, {50, false}};
        default:
            return {};
    }
}

// In tournament mode a null tournament gives All, the same as a tournament without the knockout
// playoffs. A mode with no case is logged and treated as International.
TeamType TeamSelectionUI::GetTeamType(GameMode mode, const TournamentData* tournament) {
    switch (mode) {
        case GameMode::Exibition:
        case GameMode::TestMatch:
            return TeamType::International;
        case GameMode::Tournament:
            // Other tournaments offer their own teams of any kind (their list filters them).
            return tournament && tournament->QuarterFinals == TournamentStageType::Playoffs_Knockout
                       ? TeamType::IPL
                       : TeamType::All;
        default:
            engine::Debug::LogError("No TeamType defined for gameMode, " +
                                    std::string(ToString(mode)) +
                                    ". So Returning 'Exhibition' teamType");
            return TeamType::International;
    }
}

// A missing or malformed list leaves oversInfo as it was; an array replaces it entirely, even when
// the array is empty.
void TeamSelectionUI::ReadFields(const nlohmann::json& f) {
    Presentation::TeamSelection<MenuScreenID>::ReadFields(f);
    engine::FieldReader r(f, "TeamSelectionUI", engine::FieldReader::Style::Layout);
    const nlohmann::json* list = r.Find("oversInfo");
    if (!list) return;
    if (!list->is_array()) {
        r.Bad("oversInfo");
        return;
    }
    oversInfo.clear();
    for (const auto& row : *list) {
        // A row that is no object is reported and dropped, and the rows after it are still read.
        if (!row.is_object()) {
            r.Bad("oversInfo (not an object)");
            continue;
        }
        UIOverProperty p;
        engine::FieldReader rowReader(row, engine::FieldReader::Style::Layout);
        rowReader("overs", p.overs)("productId", p.productId);
        // A row with a bad field is reported but still added below.
        if (!rowReader.ok()) r.Bad("oversInfo (" + rowReader.Errors() + ")");
        oversInfo.push_back(p);
    }
}

void TeamSelectionUI::Awake() {
    Presentation::TeamSelection<MenuScreenID>::Awake();
    auto* go = gameObject();
    _countriesToDisplay.clear();
    // The content objects are the parents for the team entries, while the CircularScroll
    // components tell which entry is highlighted. Both are looked up here once and kept as plain
    // pointers.
    teamAScrollViewContent = Find(Find(go, "TeamACarousel"), "Content");
    teamBScrollViewContent = Find(Find(go, "TeamBCarousel"), "Content");
    teamACircularScroll = FirstBelow<Presentation::CircularScroll>(Find(go, "TeamACarousel"));
    teamBCircularScroll = FirstBelow<Presentation::CircularScroll>(Find(go, "TeamBCarousel"));
    UICountryPrefab = Find(go, "CountryTemplate");
    // The template itself must not show up as a team; each copy is switched on when it is made.
    SetActive(UICountryPrefab, false);
    nextButton = FirstBelow<engine::Button>(Find(go, "PlayWithEnergy"));
    sameTeamNote = Find(go, "SameTeamNote");
    if (teamAScrollViewContent)
        teamAToggleGroup = teamAScrollViewContent->GetComponent<engine::ToggleGroup>();
    if (teamBScrollViewContent)
        teamBToggleGroup = teamBScrollViewContent->GetComponent<engine::ToggleGroup>();

    oversDetailsToDisplay.clear();
    oversScrollViewContent = Find(go, "OversContent");
    oversSelectionPrefab = Find(go, "OversTemplate");
    // Hidden like the country template, which also gives the lock overlay of a new copy its fields
    // before the copy becomes active.
    SetActive(oversSelectionPrefab, false);
    if (oversScrollViewContent)
        oversToggleGroup = oversScrollViewContent->GetComponent<engine::ToggleGroup>();
    TestMatchPopUp = Find(go, "TestMatchPopUP");
}

void TeamSelectionUI::OnEnable() {
    // Calls UIBehaviour directly and so passes over the OnEnable of the TeamSelection base.
    engine::UIBehaviour::OnEnable();
    // Gives the start button back to ToggleNextButton after an earlier match start had claimed it.
    matchStarted_ = false;
    std::weak_ptr<int> alive = alive_;
    int mode = 0;
    // One key is requested, so its value is at p[0]. The callback writes to a local that is read
    // right after, so it has to run before EventAsync returns.
    EventAsync(GameSettingsEvent([&mode](GameSettingsEvent::Pairs& p) { mode = p[0].val; },
                                 {GameSettingType::GameMode}));
    currentMode = static_cast<GameMode>(mode);
    LayoutForMode();

    if (currentMode == GameMode::Tournament) {
        // Dropped first so that a tournament from an earlier showing cannot decide the team type.
        // The request has to come before the flags are fetched, because GetTeamType reads
        // Tournament.
        Tournament.reset();
        EventAsync(GetSelectedTournamentEvent(
            [this](std::shared_ptr<TournamentData> t) { Tournament = std::move(t); }));
    }
    // The weak pointer expires together with the screen's alive_ member, so an answer that comes
    // after the screen is gone is ignored.
    EventAsync(Data::TeamInfo::GetFlagsOfTeamType(
        GetTeamType(currentMode, Tournament.get()),
        [this, alive](std::vector<std::shared_ptr<TeamFlagData>>* flags) {
            if (!alive.expired()) callbackFetchTeams(flags);
        }));

    // Children are marked active in the hierarchy only after this step: walk the own flags.
    for (auto* c : gameObject()->GetComponentsInChildren<Presentation::CircularScroll>(true)) {
        // Looks at the carousel and each parent up to, but not including, this screen; one
        // switched-off object on the way is enough to skip it. LayoutForMode must have set the
        // flags by now: in a tournament, a carousel below TeamB is passed over.
        bool shown = true;
        for (auto* t = c->transform(); t && t != transform(); t = t->parent())
            shown = shown && t->gameObject()->activeSelf();
        if (shown) c->SetParent(this);
    }
    // Sets the button's first state, since no scroll has reported a change yet.
    ToggleNextButton();

    GetPreviouslySelectedSettings();

    // Only a test match asks for a saved game; the other modes hide the popup outright.
    if (currentMode == GameMode::TestMatch)
        EventAsync(IsSavedGameAvailable([this, alive](bool saved) {
            if (!alive.expired()) IsSavedListener(saved);
        }));
    else
        SetActive(TestMatchPopUp, false);
}

void TeamSelectionUI::LayoutForMode() {
    auto* go = gameObject();
    const bool versus = currentMode == GameMode::Exibition || currentMode == GameMode::TestMatch;
    const bool tournament = currentMode == GameMode::Tournament;
    // A mode that is neither versus nor tournament leaves the layout untouched.
    if (!versus && !tournament) return;
    SetActive(Find(go, "TeamB"), versus);
    if (teamACircularScroll) teamACircularScroll->gameObject()->SetActive(true);
    if (versus && teamBCircularScroll) teamBCircularScroll->gameObject()->SetActive(true);
    for (const char* n : {"OpponentText", "VsText"}) SetActive(Find(go, n), versus);
    SetActive(Find(go, "YouText"), true);
    for (const char* n : {"LeftArrow", "RightArrow"}) SetButtonInteractable(Find(go, n), versus);
    // A tournament picks one team: its carousel takes the middle instead of the left half.
    if (auto* a = Find(go, "TeamA")) {
        // The home x is read once, before the first move, and kept. With a home of -300, a
        // tournament sets x to 0 and a later exhibition puts it back to -300; reading it again on
        // each call would take the 0 for home.
        if (auto* rt = dynamic_cast<engine::RectTransform*>(a->transform())) {
            if (!teamAHomeX_) teamAHomeX_ = rt->anchoredPosition().x;
            rt->SetAnchoredPosition({tournament ? 0.0f : *teamAHomeX_, rt->anchoredPosition().y});
        }
    }
    // Overs and stadium screens of their own are for exhibition matches.
    SetActive(Find(go, "MatchOptions"), currentMode == GameMode::Exibition);
}

// Null flags leave the list empty, and UpdateScrollViewContent then returns without touching the
// carousels.
void TeamSelectionUI::callbackFetchTeams(std::vector<std::shared_ptr<TeamFlagData>>* flags) {
    _countriesToDisplay.clear();
    if (flags) {
        if (currentMode == GameMode::Tournament) {
            // Emptied before the request, so that teams of an earlier tournament cannot remain if
            // no list comes back.
            TournamentTeams.clear();
            EventAsync(GetTeamsByTournamnet([this](std::vector<int>* teams) {
                if (teams) TournamentTeams = *teams;
            }));
            // The outer loop runs over the tournament's teams, so their order decides, not that of
            // the flags: teams 3, 1 with flags for 1, 2, 3 display as 3, 1. A team without a flag
            // entry is left out.
            for (int index : TournamentTeams)
                for (auto& f : *flags)
                    if (f && f->teamIndex == index) _countriesToDisplay.push_back(f);
        } else {
            for (auto& f : *flags)
                if (f) _countriesToDisplay.push_back(f);
        }
    }
    engine::Debug::Log("Teams to display: " + std::to_string(_countriesToDisplay.size()));
    UpdateScrollViewContent();
}

void TeamSelectionUI::UpdateScrollViewContent() {
    // Returns before clearing, so an empty team list keeps the entries that are already there.
    // Both content objects are needed, even in a tournament, which shows only team A.
    if (_countriesToDisplay.empty() || !teamAScrollViewContent || !teamBScrollViewContent) return;
    ClearCountryObjects();
    if (!UICountryPrefab) return;
    auto make = [this](engine::GameObject* parent, const TeamFlagData& team,
                       engine::ToggleGroup* group) {
        auto* go = engine::Instantiate(UICountryPrefab, parent->transform());
        if (!go) return;
        // The name is the entry's only link to its team: SelectedTeam parses it back to the index
        // and ToggleNextButton compares it between the carousels.
        go->name = std::to_string(team.teamIndex);
        go->SetActive(true);
        if (auto* b = go->GetComponent<UICountryButton>())
            b->UpdateCountryDetails(team.teamName, team.flagSprite);
        if (auto* t = go->GetComponent<engine::Toggle>(); t && group) t->SetGroup(group);
    };
    // Carousel A is filled backwards and B forwards. Teams 1, 2, 3 become 3, 2, 1 in A and 1, 2, 3
    // in B, so the first entries differ once there are two or more distinct teams.
    for (auto it = _countriesToDisplay.rbegin(); it != _countriesToDisplay.rend(); ++it)
        make(teamAScrollViewContent, **it, teamAToggleGroup);
    for (auto& team : _countriesToDisplay) make(teamBScrollViewContent, *team, teamBToggleGroup);
}

void TeamSelectionUI::ClearCountryObjects() {
    for (auto* content : {teamAScrollViewContent, teamBScrollViewContent}) {
        if (!content) continue;
        auto* t = content->transform();
        // Runs from the last child down, because DestroyImmediate removes a child at once and
        // moves the later ones forward.
        for (int i = t->childCount() - 1; i >= 0; --i)
            engine::DestroyImmediate(t->GetChild(i)->gameObject());
    }
}

int TeamSelectionUI::SelectedTeam(Presentation::CircularScroll* carousel) {
    auto* item = carousel ? carousel->GetHighlightedItem() : nullptr;
    if (!item) return -1;
    const std::string& n = item->name;
    int v = -1;
    // The whole name has to be a number: "12" gives 12, while "12a" and an empty name give -1.
    auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), v);
    if (ec != std::errc() || end != n.data() + n.size()) return -1;
    return v;
}

void TeamSelectionUI::OnScrollValueChanged(engine::ScrollRect* scroll) {
    Presentation::TeamSelection<MenuScreenID>::OnScrollValueChanged(scroll);
    // Only scrolls whose object name contains "Team" can change the pairing; scrolling anything
    // else leaves the button alone.
    if (scroll && scroll->gameObject()->name.find("Team") != std::string::npos) ToggleNextButton();
}

void TeamSelectionUI::ToggleNextButton() {
    auto name = [](Presentation::CircularScroll* c) {
        auto* item = c ? c->GetHighlightedItem() : nullptr;
        return item ? item->name : std::string();
    };
    // A started match keeps its button spent until the screen is shown again.
    if (matchStarted_) return;
    if (currentMode == GameMode::Exibition || currentMode == GameMode::TestMatch) {
        // A carousel without a highlighted entry counts as an empty name. Two empty carousels are
        // therefore equal, and the button stays off until two different teams are highlighted.
        const bool differ = name(teamACircularScroll) != name(teamBCircularScroll);
        UIUtil::SetInteractability(nextButton, differ);
        // The dimmed button says nothing by itself.
        SetActive(sameTeamNote, !differ);
    } else if (currentMode == GameMode::Tournament) {
        // There is no opponent to compare with, so the button is on regardless of the highlighted
        // team.
        UIUtil::SetInteractability(nextButton, true);
        SetActive(sameTeamNote, false);
    }
}

// ---- Overs, difficulty, bat --------------------------------------------------------------------

void TeamSelectionUI::GetPreviouslySelectedSettings() {
    // Pairs are matched by key, not by position, and a key that is missing from the answer leaves
    // its member unchanged.
    EventAsync(GameSettingsEvent(
        [this](GameSettingsEvent::Pairs& pairs) {
            for (auto& p : pairs) {
                if (p.key == GameSettingType::GameMode) gameMode = static_cast<GameMode>(p.val);
                if (p.key == GameSettingType::Overs) numberOfOvers = p.val;
                if (p.key == GameSettingType::GameDifficulty)
                    gameDifficulty = static_cast<Difficulty>(p.val);
                if (p.key == GameSettingType::EquippedBat)
                    currentSelectedBat = static_cast<Bats>(p.val);
            }
        },
        {GameSettingType::GameMode, GameSettingType::Overs, GameSettingType::GameDifficulty,
         GameSettingType::EquippedBat}));
    // Both calls read the members filled above, so they have to follow the request: the toggles
    // need difficulty and bat, the overs list needs numberOfOvers.
    ShowStoredToggles();
    GetOversDetailsToDisplay();
}

void TeamSelectionUI::ShowStoredToggles() {
    // The stored difficulty and bat are the ones shown as chosen.
    const char* difficulty = gameDifficulty == Difficulty::Hard     ? "Hard"
                             : gameDifficulty == Difficulty::Medium ? "Medium"
                                                                    : "Easy";
    // Any other stored bat falls back to DefaultBat, as an unlisted difficulty falls back to Easy.
    const char* bat = currentSelectedBat == Bats::Bat1   ? "Bat1"
                      : currentSelectedBat == Bats::Bat2 ? "Bat2"
                                                         : "DefaultBat";
    for (const char* n : {difficulty, bat})
        if (auto* t = FirstBelow<engine::Toggle>(Find(gameObject(), n)))
            t->SetIsOnWithoutNotify(true);
}

// A count without a row gives -1, which IsUnlocked takes as free. If several rows name the same
// count, the last one decides.
int TeamSelectionUI::ProductOf(int overs) const {
    int id = -1;
    for (const auto& row : oversInfo)
        if (row.overs == overs) id = row.productId;
    return id;
}

bool TeamSelectionUI::IsUnlocked(int productId) {
    // Free counts are settled without asking the store.
    if (productId == -1) return true;
    bool unlocked = false;
    // The answer goes into a local used by the return below, so the callback has to run within
    // this call. Without an answer the item counts as not owned.
    EventAsync(GetUserUnlockedItemEventByID(productId, [&unlocked](bool u) { unlocked = u; }));
    // A count a video lent for the next match counts as unlocked until then.
    int lent = 0;
    EventAsync(GetEquippedItemForOneMatchEvent(StoreCategoryType::StoreOver,
                                               [&lent](int id) { lent = id; }));
    return unlocked || lent == productId;
}

void TeamSelectionUI::GetOversDetailsToDisplay() {
    // A testing controller may answer; the screen's own list is the one shown.
    EventAsync(UI::FetchOvers(currentMode, nullptr));
    // Rebuilt on each showing, since the mode may have changed in between.
    oversDetailsToDisplay.clear();
    for (const auto& o : OversOfMode(currentMode)) {
        auto info = std::make_shared<UIOversInfo>();
        info->numberOfOvers = o.overs;
        info->isPurchased = o.purchased;
        oversDetailsToDisplay.push_back(info);
    }
    InitScrollViewContent();
}

// Makes or reuses one entry for each count of the mode, sets its lock state and ends with a single
// chosen count. It needs numberOfOvers to hold the stored setting on entry.
void TeamSelectionUI::InitScrollViewContent() {
    if (oversDetailsToDisplay.empty() || !oversScrollViewContent) return;
    // Copied because switching toggles on below can reach OnValueChange, which overwrites
    // numberOfOvers.
    const int stored = numberOfOvers;
    engine::Toggle* storedEntry = nullptr;
    engine::Toggle* lastUnlocked = nullptr;
    std::vector<engine::Toggle*> shown;
    for (auto& info : oversDetailsToDisplay) {
        const std::string name = std::to_string(info->numberOfOvers);
        // Entries are found again by their count, so a "10" made for an exhibition also serves a
        // tournament. Only a count seen for the first time is created and gets its listeners.
        auto* entry = Find(oversScrollViewContent, name);
        if (!entry) {
            if (!oversSelectionPrefab) return;
            entry = engine::Instantiate(oversSelectionPrefab, oversScrollViewContent->transform());
            if (!entry) return;
            entry->name = name;
            // The store item's lock overlay, set up while the entry is still inactive.
            const int product = ProductOf(info->numberOfOvers);
            if (auto* lock = entry->AddComponentByName("LockScript"))
                lock->ReadFields({{"StoreID", product},
                                  {"ItemType", "StoreOver"},
                                  {"isByDefaultUnLocked", product == -1}});
            entry->SetActive(true);
            if (auto* b = entry->GetComponent<UIOversSelectionButton>()) {
                b->productId = product;
                b->UpdateOversData(info->numberOfOvers, info->isPurchased);
            }
            if (auto* t = entry->GetComponent<engine::Toggle>()) {
                if (oversToggleGroup) t->SetGroup(oversToggleGroup);
                ReassignListenersToToggles(t);
            }
        } else {
            entry->SetActive(true);
        }
        auto* b = entry->GetComponent<UIOversSelectionButton>();
        // Asked again on each showing, also for reused entries, because a purchase or a lent item
        // can change the answer. An entry without a selection button counts as free.
        isOversUnlocked = IsUnlocked(b ? b->productId : -1);
        // A locked count stays out of reach until bought (its purchase buttons show).
        SetActive(Find(entry, "LockImage"), !isOversUnlocked);
        auto* t = entry->GetComponent<engine::Toggle>();
        if (!t) continue;
        t->SetInteractable(isOversUnlocked);
        if (!isOversUnlocked) {
            // Switched off silently, so a locked entry does not run the change handling.
            t->SetIsOnWithoutNotify(false);
            continue;
        }
        // Off first, so that switching on is a real change even for a reused entry that was
        // already on.
        t->SetIsOn(false);
        t->SetIsOn(true);
        shown.push_back(t);
        // Last means last in the mode's list, not the highest count. If 5, 10 and 2 are the
        // unlocked exhibition counts and the stored one is 50, the choice falls on 2.
        lastUnlocked = t;
        if (info->numberOfOvers == stored) storedEntry = t;
    }
    // The stored count is chosen when the mode offers it unlocked; else the last unlocked one.
    // Set here directly: while the screen is being shown its toggle group does not act yet.
    if (auto* chosen = storedEntry ? storedEntry : lastUnlocked) {
        // Leaves exactly one unlocked entry on. The change is silent, so numberOfOvers has to be
        // set by hand below.
        for (auto* t : shown) t->SetIsOnWithoutNotify(t == chosen);
        if (auto* b = chosen->gameObject()->GetComponent<UIOversSelectionButton>())
            numberOfOvers = b->numberOfOvers;
    }
    std::vector<engine::Button*> buttons;
    // Buttons of inactive children are collected too. WatchVideo is left out, so its listeners are
    // not reassigned here.
    for (auto* b : oversScrollViewContent->GetComponentsInChildren<engine::Button>(true))
        if (b->gameObject()->name != "WatchVideo") buttons.push_back(b);
    ReassignListenersToButtons(buttons);
}

void TeamSelectionUI::ClearOversObjects() {
    if (!oversScrollViewContent) return;
    auto* t = oversScrollViewContent->transform();
    // Entries are hidden, not destroyed, so InitScrollViewContent can find them by name with their
    // listeners and lock in place. Counts that the next mode does not offer simply stay hidden.
    for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetActive(false);
}

void TeamSelectionUI::OnValueChange(engine::Toggle* toggle, bool isOn) {
    Presentation::TeamSelection<MenuScreenID>::OnValueChange(toggle, isOn);
    // The toggle that goes off is ignored; the one that goes on carries the new choice.
    if (!toggle || !isOn) return;
    // Overs entries are recognised by their component. Any other toggle is a bat or a difficulty
    // and is told apart by its object name.
    if (auto* b = toggle->gameObject()->GetComponent<UIOversSelectionButton>()) {
        numberOfOvers = b->numberOfOvers;
        return;
    }
    ApplyBatOrDifficulty(toggle->gameObject()->name, currentSelectedBat, gameDifficulty);
}

void TeamSelectionUI::SaveOverSelectionData() {
    // Built from pairs with values, the event stores them; the form with a callback and a list of
    // keys, used above, reads them.
    EventAsync(GameSettingsEvent(GameSettingsEvent::Pairs{
        {GameSettingType::Overs, numberOfOvers},
        {GameSettingType::GameDifficulty, static_cast<int>(gameDifficulty)},
        {GameSettingType::EquippedBat, static_cast<int>(currentSelectedBat)}}));
}

void TeamSelectionUI::SaveSelectedTeams() {
    const int a = SelectedTeam(teamACircularScroll);
    // A tournament has no opponent to pick here, so -1 is sent in its place.
    const int b = currentMode == GameMode::Tournament ? -1 : SelectedTeam(teamBCircularScroll);
    EventAsync(UI::TeamSelectionEvent(a, b));
}

// ---- Saved test match --------------------------------------------------------------------------

void TeamSelectionUI::IsSavedListener(bool isSaved) { SetActive(TestMatchPopUp, isSaved); }

// ContinueSaved stores 1 to play on with the saved match, and the Newgame press stores 0.
void TeamSelectionUI::onSavedSession(int value) {
    EventAsync(
        GameSettingsEvent(GameSettingsEvent::Pairs{{GameSettingType::IsSavedSession, value}}));
}

// ---- Presses -----------------------------------------------------------------------------------

void TeamSelectionUI::Redispatch(engine::Button* button, const std::string& name) {
    // OnClick goes by the object name, so a borrowed name makes one button raise a second,
    // different press. The old name must come back afterwards, or the next press on PlayWithEnergy
    // would no longer be recognised.
    const std::string old = button->gameObject()->name;
    button->gameObject()->name = name;
    OnClick(button);
    button->gameObject()->name = old;
}

// A match costs one energy point: short of it, the energy offer; else `go`, then the energy
// is booked for the match and the button, spent, moves on as "Next".
void TeamSelectionUI::StartWithEnergy(engine::Button* button, std::function<void()> go) {
    std::weak_ptr<int> alive = alive_;
    // The answer may come later, so the button is held by a Ref and tested again before use, just
    // as the screen is tested through alive.
    engine::Ref<engine::Button> ref(button);
    EventSync(std::make_shared<CheckEnergyBeforeDelegateInvokeEvent>(
        1, [this, alive, ref, go = std::move(go)](bool ok) {
            if (alive.expired()) return;
            // When energy is short nothing has been saved or booked yet, so the player can return
            // to an unchanged setup.
            if (!ok) {
                ShowRewardVideoWithAlertPopUp(
                    Get_GainRewardByVideoOrGoToScreen(MenuScreenID::Store, 3));
                return;
            }
            go();
            EventAsync(GameSettingsEvent(
                GameSettingsEvent::Pairs{{GameSettingType::CurrentMatchEnergyRequired, 1}}));
            auto* b = ref.get();
            if (!b) return;
            // Disabled before the follow-up press, so the same button cannot start a second match.
            b->SetInteractable(false);
            Redispatch(b, "Next");
        }));
}

void TeamSelectionUI::Start_(engine::Button* button) {
    StartWithEnergy(button, [this] {
        // Teams and settings are stored here because the "Next" press follows as soon as this
        // function returns. matchStarted_ then keeps a later scroll from enabling the button
        // again.
        SaveSelectedTeams();
        SaveOverSelectionData();
        matchStarted_ = true;
    });
}

// Continuing a saved match plays a match like any other: it costs its energy too.
void TeamSelectionUI::ContinueSaved(engine::Button* button) {
    StartWithEnergy(button, [this] { onSavedSession(1); });
}

void TeamSelectionUI::OnClick(engine::Button* button) {
    // The base sees each press first, under the button's current name. A redispatched name such as
    // "Next" matches no branch below, so it is left to the base and the redispatch does not repeat
    // itself.
    Presentation::TeamSelection<MenuScreenID>::OnClick(button);
    if (!button) return;
    // A copy, since Redispatch changes the name on the object while this call is still running.
    const std::string name = button->gameObject()->name;
    if (name == "PlayWithEnergy") {
        if (currentMode != GameMode::Tournament) {
            Start_(button);
            return;
        }
        // A tournament starts without the energy check: the choices are stored, the start event
        // goes out, and only then does the follow-up press open the next panel.
        SaveSelectedTeams();
        SaveOverSelectionData();
        EventAsync(StartTournamentEvent(static_cast<int16_t>(SelectedTeam(teamACircularScroll)),
                                        static_cast<int16_t>(numberOfOvers)));
        // A tournament with knockout playoffs goes straight to its fixtures; the others, and a
        // missing tournament, go to the group stage.
        const bool playoffs =
            Tournament && Tournament->QuarterFinals == TournamentStageType::Playoffs_Knockout;
        Redispatch(button, playoffs ? "GoToFixturesPanel" : "GoToGroupStage");
    } else if (name == "Continue") {
        ContinueSaved(button);
    } else if (name == "Newgame") {
        // Drops the saved match and closes the popup, leaving the screen open to set up a new one.
        onSavedSession(0);
        EventSync(std::make_shared<ClearSavedGame>());
        SetActive(TestMatchPopUp, false);
    } else if (name == "BuyButton") {
        engine::Debug::Log("BuyButtonPressed");
    }
}

void TeamSelectionUI::OnDisable() {
    // Team entries are destroyed because OnEnable requests and builds them anew; overs entries are
    // only hidden for reuse. The base is called last, after the screen's own cleanup.
    ClearCountryObjects();
    for (auto* c : gameObject()->GetComponentsInChildren<Presentation::CircularScroll>(true))
        c->ClearAll();
    ClearOversObjects();
    SetActive(TestMatchPopUp, false);
    Presentation::TeamSelection<MenuScreenID>::OnDisable();
}

}  // namespace Pavilo
}  // namespace cricket
