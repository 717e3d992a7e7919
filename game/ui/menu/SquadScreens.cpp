/*
 * Shows both teams' first eleven players and lets one team's order be changed and stored. Each
 * screen asks for names and squads through events when enabled, keeps its own copy of the squad
 * list, and writes it into rows cloned from a hidden template and reused on later shows.
 * SquadInfoUI passes the team to edit to TeamCustomizationUI through MenuUISharedInfo. There a
 * toggle picks a row on each side, Replace swaps the two players in the local list, and Next sends
 * the new order to be saved.
 */
#include "game/ui/menu/SquadScreens.h"

#include <cmath>
#include <cstdio>

#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/content/PlayerData.h"
#include "game/core/EventUtils.h"
#include "game/core/LevelLoadManager.h"
#include "game/core/Utils.h"
#include "game/events/DataQueryEvents.h"
#include "game/events/SaveManagerBaseEvent.h"
#include "game/events/SettingsEvent.h"

namespace cricket {

using namespace GameEvents;
using Data::TeamInfo::GetTeamName;
using Data::TeamInfo::GetTeamPlayersData;
using Data::TeamInfo::RefreshTeamPlayerIDs;

namespace {
engine::GameObject* Find(engine::GameObject* root, const std::string& name) {
    return root ? Utils::FindChildGameObject(root->transform(), name, true) : nullptr;
}
engine::Transform* TransformOf(engine::GameObject* go) { return go ? go->transform() : nullptr; }
// Prefers a text on the object itself and looks among its children only when it has none, so a
// label may be either the text or a holder around it.
engine::Text* TextAt(engine::GameObject* go) {
    if (!go) return nullptr;
    if (auto* t = go->GetComponent<engine::Text>()) return t;
    return go->GetComponentInChildren<engine::Text>(true);
}
void SetActive(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
// A row cloned into a container from the row template.
engine::GameObject* NewRow(engine::GameObject* prefab, engine::Transform* container) {
    if (!prefab || !container) return nullptr;
    auto* row = engine::Instantiate(prefab, container);
    if (row) row->SetActive(true);
    return row;
}
}  // namespace

// ---- Player row ----------------------------------------------------------------------------

void SquadInfoPlayer::Awake() {
    pName = Find(gameObject(), "pName");
    pRating = Find(gameObject(), "pRating");
    pImage = Find(gameObject(), "pImage");
}

// Six significant digits drop the trailing zeros and also the small error of a float: 72.3 is
// stored slightly off, yet still prints as 72.3.
std::string SquadInfoPlayer::RatingText(float rating) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(rating));
    return buf;
}

void SquadInfoPlayer::UpdatePlayerDetails(const PlayerData& player) {
    // Replace finds the player of a row by this ID, so it has to change together with the shown
    // name.
    playerID = player.ID;
    if (auto* t = TextAt(pName)) t->SetText(player.PlayerName);
    if (auto* t = TextAt(pRating)) t->SetText(RatingText(player.BattingRating));
}

// ---- Squad information ---------------------------------------------------------------------

void SquadInfoUI::Awake() {
    SquadInformation<MenuScreenID>::Awake();
    auto* go = gameObject();
    teamAScrollView = TransformOf(Find(go, "TeamAPlayers"));
    teamBScrollView = TransformOf(Find(go, "TeamBPlayers"));
    squadInfoPlayerPrefab = Find(go, "PlayerRowTemplate");
    // The template sits in the layout itself; hiding it leaves only the clones visible, which
    // NewRow switches on again.
    SetActive(squadInfoPlayerPrefab, false);
    teamAText = TextAt(Find(go, "TeamAName"));
    teamBText = TextAt(Find(go, "TeamBName"));
}

void SquadInfoUI::OnEnable() {
    engine::UIBehaviour::OnEnable();
    // The loop below reads both indices straight after this call, so it counts on the answer
    // having arrived by then.
    EventAsync(GameSettingsEvent(
        [this](GameSettingsEvent::Pairs& pairs) {
            for (auto& p : pairs) {
                if (p.key == GameSettingType::TeamA) indexTeamA = p.val;
                if (p.key == GameSettingType::TeamB) indexTeamB = p.val;
            }
        },
        {GameSettingType::TeamA, GameSettingType::TeamB}));
    // Points at one team's fields so that a single loop body serves both teams. The lambdas copy
    // it, which keeps the pointers usable after the loop variable is gone.
    struct Side {
        int index;
        std::string* name;
        engine::Text* text;
        PlayerDataList* squad;
    };
    for (Side side : {Side{indexTeamA, &nameTeamA, teamAText, &teamASquadData},
                      Side{indexTeamB, &nameTeamB, teamBText, &teamBSquadData}}) {
        EventAsync(GetTeamName(side.index, [side](const std::string& n) {
            *side.name = n;
            if (side.text) side.text->SetText(n);
        }));
        // Emptied before the request, so without an answer the list does not keep the previous
        // team's players.
        side.squad->clear();
        EventAsync(GetTeamPlayersData(side.index, false, [side](PlayerDataList* players) {
            *side.squad = players ? *players : PlayerDataList{};
        }));
    }
    FillRows(teamAScrollView, teamASquadData);
    FillRows(teamBScrollView, teamBSquadData);
}

// Shows the first 11 players but asks for a squad of at least 12; a shorter one is only logged and
// the rows stay as they were.
void SquadInfoUI::FillRows(engine::Transform* container, const PlayerDataList& squad) {
    if (squad.empty() || !container) return;
    if (squad.size() < 12) {
        engine::Debug::Log(" Not enough players to show squad member details");
        return;
    }
    for (int i = 0; i < 11; ++i) {
        // Adds a row only when the container has run out: an empty one gains 11 on the first show,
        // and later shows reuse them.
        if (container->childCount() == i) NewRow(squadInfoPlayerPrefab, container);
        if (i >= container->childCount() || !squad[static_cast<size_t>(i)]) continue;
        if (auto* row = container->GetChild(i)->gameObject()->GetComponent<SquadInfoPlayer>())
            row->UpdatePlayerDetails(*squad[static_cast<size_t>(i)]);
    }
}

// The index stored here tells TeamCustomizationUI which squad to load when it is enabled; other
// buttons leave it unchanged.
void SquadInfoUI::OnClick(engine::Button* button) {
    SquadInformation<MenuScreenID>::OnClick(button);
    if (!button) return;
    const std::string& name = button->gameObject()->name;
    if (name == "CustomizeTeamA") MenuUISharedInfo::Instance().SquadChangingTeamIndex = indexTeamA;
    if (name == "CustomizeTeamB") MenuUISharedInfo::Instance().SquadChangingTeamIndex = indexTeamB;
}

// ---- Squad selection -----------------------------------------------------------------------

void TeamCustomizationUI::Awake() {
    SquadSelection<MenuScreenID>::Awake();
    auto* go = gameObject();
    selectedPlayersScrollView = TransformOf(Find(go, "SelectedPlayers"));
    reservePlayersScrollView = TransformOf(Find(go, "ReservePlayers"));
    squadInfoPlayerPrefab = Find(go, "SquadRowTemplate");
    SetActive(squadInfoPlayerPrefab, false);
    teamNameText = TextAt(Find(go, "TeamName"));
    selectedPlayersErrorMsg = Find(go, "SelectedPlayersError");
    reservePlayersErrorMsg = Find(go, "ReservePlayersError");
}

void TeamCustomizationUI::OnEnable() {
    engine::UIBehaviour::OnEnable();
    SetActive(selectedPlayersErrorMsg, false);
    SetActive(reservePlayersErrorMsg, false);
    // Picks from the last show are switched off and forgotten, so Replace does nothing until a row
    // has been chosen on each side for the team now shown.
    for (auto* t : {selectedPlayerToggle, reservePlayerToggle})
        if (t) t->SetIsOnWithoutNotify(false);
    selectedPlayerToggle = reservePlayerToggle = nullptr;
    teamIndex = MenuUISharedInfo::Instance().SquadChangingTeamIndex;
    std::weak_ptr<int> alive = alive_;
    EventAsync(GetTeamName(teamIndex, [this, alive](const std::string& n) {
        if (alive.expired()) return;
        teamName = n;
        if (teamNameText) teamNameText->SetText(n);
    }));
    defaultSquadData.clear();
    EventAsync(GetTeamPlayersData(teamIndex, false, [this, alive](PlayerDataList* players) {
        if (alive.expired()) return;
        // Copies the list, so swaps made here do not reorder the sender's list. The player objects
        // themselves stay shared.
        defaultSquadData = players ? *players : PlayerDataList{};
        FillLists();
    }));
}

// The first 11 players are the eleven and the rest the reserves: 15 players give 11 and 4, exactly
// 11 fill the eleven and show the reserve message, and 8 show both messages. The size checks also
// keep begin() + 11 within the list. OnEnable has hidden the messages beforehand.
void TeamCustomizationUI::FillLists() {
    const auto& squad = defaultSquadData;
    if (squad.size() >= 11)
        Fill(selectedPlayersScrollView, squad.begin(), squad.begin() + 11);
    else
        SetActive(selectedPlayersErrorMsg, true);
    if (squad.size() >= 12)
        Fill(reservePlayersScrollView, squad.begin() + 11, squad.end());
    else
        SetActive(reservePlayersErrorMsg, true);
}

void TeamCustomizationUI::Fill(engine::Transform* container, PlayerDataList::const_iterator begin,
                               PlayerDataList::const_iterator end) {
    if (begin == end || !container) return;
    auto* group = container->gameObject()->GetComponent<engine::ToggleGroup>();
    std::weak_ptr<int> alive = alive_;
    int i = 0;
    for (auto it = begin; it != end; ++it, ++i) {
        if (!*it) continue;
        engine::GameObject* row = nullptr;
        if (container->childCount() > i) {
            row = container->GetChild(i)->gameObject();
        } else {
            row = NewRow(squadInfoPlayerPrefab, container);
            if (!row) return;
            if (auto* t = row->GetComponent<engine::Toggle>()) {
                if (group) t->SetGroup(group);
                // Added only when a row is created, as a second listener on a reused row would
                // report each change twice. The listener receives just the new state, so it
                // carries its own toggle along.
                t->onValueChanged.AddListener([this, alive, t](bool on) {
                    if (!alive.expired()) OnRowToggle(t, on);
                });
            }
        }
        // A reused row may have been hidden below: going from 4 reserves to 2 hides rows 2 and 3,
        // and a later squad with 4 needs them back.
        row->SetActive(true);
        if (auto* p = row->GetComponent<SquadInfoPlayer>()) p->UpdatePlayerDetails(**it);
    }
    // Rows left from a longer squad shown earlier are hidden, not shown with old players.
    for (int k = i; k < container->childCount(); ++k) {
        auto* row = container->GetChild(k)->gameObject();
        if (auto* t = row->GetComponent<engine::Toggle>()) t->SetIsOnWithoutNotify(false);
        row->SetActive(false);
    }
}

// The group sits on the list container, so the container's name tells the side: SelectedPlayers or
// ReservePlayers. A row without a group is not recorded, and switching a row off keeps the last
// pick.
void TeamCustomizationUI::OnRowToggle(engine::Toggle* toggle, bool isOn) {
    if (!toggle || !isOn) return;
    auto* holder = toggle->group() ? toggle->group()->gameObject() : nullptr;
    const std::string name = holder ? holder->name : std::string();
    if (name.find("Selected") != std::string::npos)
        selectedPlayerToggle = toggle;
    else if (name.find("Reserve") != std::string::npos)
        reservePlayerToggle = toggle;
}

// Swaps the picked players in defaultSquadData and then refills both rows from their unchanged
// positions. With picks at positions 3 and 12, the row for 3 now shows the former reserve. The row
// IDs change too, so pressing Replace again with the same picks swaps them back.
void TeamCustomizationUI::Replace() {
    if (!selectedPlayerToggle || !reservePlayerToggle) return;
    auto* a = selectedPlayerToggle->gameObject()->GetComponent<SquadInfoPlayer>();
    auto* b = reservePlayerToggle->gameObject()->GetComponent<SquadInfoPlayer>();
    if (!a || !b) return;
    // Gives the first position with this ID, or -1, so IDs need to be unique within a squad.
    auto pos = [this](int id) {
        for (size_t i = 0; i < defaultSquadData.size(); ++i)
            if (defaultSquadData[i] && defaultSquadData[i]->ID == id) return static_cast<int>(i);
        return -1;
    };
    const int i = pos(a->playerID), j = pos(b->playerID);
    // Both positions are checked before the swap, so a failed lookup leaves the list and the rows
    // untouched.
    if (i < 0 || j < 0) return;
    std::swap(defaultSquadData[static_cast<size_t>(i)], defaultSquadData[static_cast<size_t>(j)]);
    a->UpdatePlayerDetails(*defaultSquadData[static_cast<size_t>(i)]);
    b->UpdatePlayerDetails(*defaultSquadData[static_cast<size_t>(j)]);
}

// Joins the IDs in list order, the eleven first: 4, 17 and 9 become 4-17-9. Null entries are left
// out without a doubled dash, and an empty squad gives an empty string.
std::string TeamCustomizationUI::getCurrentOrderPlayerIDs() const {
    std::string out;
    for (const auto& p : defaultSquadData) {
        if (!p) continue;
        if (!out.empty()) out += "-";
        out += std::to_string(p->ID);
    }
    return out;
}

void TeamCustomizationUI::OnClick(engine::Button* button) {
    SquadSelection<MenuScreenID>::OnClick(button);
    if (!button) return;
    const std::string& name = button->gameObject()->name;
    if (name == "Replace") {
        Replace();
    } else if (name == "Next") {
        // Swaps live only in defaultSquadData until this point; leaving without Next loses them,
        // as OnEnable loads the squad anew. The key carries the team index, such as teamSquadCust2
        // for team 2, so teams do not overwrite each other. The refresh is requested after the
        // save, for the same team.
        EventAsync(SaveManagerEventString("teamSquadCust" + std::to_string(teamIndex),
                                          getCurrentOrderPlayerIDs()));
        EventAsync(RefreshTeamPlayerIDs(teamIndex));
    }
}

}  // namespace cricket
