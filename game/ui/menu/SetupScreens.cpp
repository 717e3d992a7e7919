/*
 * Builds the overs and stadium lists by cloning a hidden template for each offered choice, and
 * turns toggle changes into fields that are sent on as events. Awake finds the parts, OnEnable
 * starts the filling, OnValueChange records picks and OnDisable sends them. The overs screen first
 * asks for the stored settings and makes its entries from the answer, while the stadium screen
 * makes them at once and then re-sends its last values. Both answers check a weak pointer to
 * alive_, so one that outlives its screen is dropped.
 */
#include "game/ui/menu/SetupScreens.h"

#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/EventUtils.h"
#include "game/core/Utils.h"
#include "game/events/UIEvents.h"

namespace cricket {

using namespace GameEvents;

// A missing content holder or template stays null, and MakeEntry then makes no entries; a missing
// group only leaves the toggles ungrouped. The template is hidden here so that only its clones are
// seen.
void ListParts::Find(engine::Transform* screen, const std::string& contentName,
                     const std::string& templateName) {
    content = Utils::FindChildGameObject(screen, contentName, true);
    entryTemplate = Utils::FindChildGameObject(screen, templateName, true);
    if (entryTemplate) entryTemplate->SetActive(false);
    group = content ? content->GetComponent<engine::ToggleGroup>() : nullptr;
}

// A name containing Bat always sets the bat, and anything but Bat1 or Bat2 falls back to
// DefaultBat, so Bat3 gives DefaultBat. Difficulty names must match exactly; other names change
// neither field.
bool ApplyBatOrDifficulty(const std::string& name, Bats& bat, Difficulty& difficulty) {
    if (name.find("Bat") != std::string::npos) {
        bat = name == "Bat1" ? Bats::Bat1 : name == "Bat2" ? Bats::Bat2 : Bats::DefaultBat;
        return true;
    }
    if (name == "Easy")
        difficulty = Difficulty::Easy;
    else if (name == "Medium")
        difficulty = Difficulty::Medium;
    else if (name == "Hard")
        difficulty = Difficulty::Hard;
    else
        return false;
    return true;
}

namespace {
// Destroys every entry under a list's content (the template lives elsewhere).
void ClearChildren(engine::GameObject* content) {
    if (!content) return;
    auto* t = content->transform();
    // Backwards, because a destroyed child leaves the list at once and the ones after it move up;
    // counting forwards would skip entries.
    for (int i = t->childCount() - 1; i >= 0; --i)
        engine::DestroyImmediate(t->GetChild(i)->gameObject());
}
engine::GameObject* MakeEntry(const ListParts& list, const std::string& name) {
    if (!list.entryTemplate || !list.content) return nullptr;
    auto* go = engine::Instantiate(list.entryTemplate, list.content->transform());
    go->name = name;
    // The clone takes over the inactive state that ListParts::Find gave the template, so it has to
    // be switched on.
    go->SetActive(true);
    return go;
}
}  // namespace

namespace Pavilo {

// ---- Overs ----------------------------------------------------------------------------------

const std::vector<int>& OverSelectionUI::OversOffered() {
    // Display order, deliberately unsorted: entries are made in this sequence, with the two counts
    // marked as purchased in front.
    static const std::vector<int> v{5, 10, 2, 3, 20, 30, 50};
    return v;
}

void OverSelectionUI::Awake() {
    Presentation::OversSelection<MenuScreenID>::Awake();
    list.Find(transform(), "OversContent", "OversTemplate");
}

void OverSelectionUI::OnEnable() {
    // Calls the UIBehaviour step directly, which bypasses any OnEnable of the screen classes in
    // between.
    engine::UIBehaviour::OnEnable();
    GetPreviouslySelectedSettings();
}

// The choice lives in the fields, so it can be sent before the entries go. They must go, because
// InitScrollViewContent only adds: the next show would otherwise put a second set of seven below
// the first.
void OverSelectionUI::OnDisable() {
    SaveOverSelectionData();
    ClearOversObjects();
    Presentation::OversSelection<MenuScreenID>::OnDisable();
}

void OverSelectionUI::GetPreviouslySelectedSettings() {
    std::weak_ptr<int> alive = alive_;
    // The list appears only once this answer comes, since OnPreviousSelectedSettings leads on to
    // building it. The lambda holds a bare this, hence the expiry check before it is used.
    EventAsync(GameSettingsEvent(
        [this, alive](GameSettingsEvent::Pairs& p) {
            if (!alive.expired()) OnPreviousSelectedSettings(p);
        },
        {GameSettingType::GameMode, GameSettingType::Overs, GameSettingType::GameDifficulty,
         GameSettingType::EquippedBat}));
}

// Pairs may come in any order, and an absent key leaves its field as it was. The entries are made
// after the loop because InitScrollViewContent needs the final numberOfOvers to mark the right
// one.
void OverSelectionUI::OnPreviousSelectedSettings(GameSettingsEvent::Pairs& pairs) {
    for (auto& p : pairs) {
        if (p.key == GameSettingType::GameMode) gameMode = static_cast<GameMode>(p.val);
        if (p.key == GameSettingType::Overs) numberOfOvers = p.val;
        if (p.key == GameSettingType::GameDifficulty)
            gameDifficulty = static_cast<Difficulty>(p.val);
        if (p.key == GameSettingType::EquippedBat) currentSelectedBat = static_cast<Bats>(p.val);
    }
    GetOversDetailsToDisplay();
}

void OverSelectionUI::GetOversDetailsToDisplay() {
    // A testing controller may answer; the screen's own list is the one shown.
    EventAsync(UI::FetchOvers(GameMode::Exibition, nullptr));
    oversDetailsToDisplay.clear();
    for (int overs : OversOffered()) {
        auto info = std::make_shared<UIOversInfo>();
        info->numberOfOvers = overs;
        // Decides the purchase buttons through UpdateOversData: the entry for 5 hides them, the
        // entry for 20 shows them.
        info->isPurchased = overs == 5 || overs == 10;
        oversDetailsToDisplay.push_back(info);
    }
    InitScrollViewContent();
}

void OverSelectionUI::InitScrollViewContent() {
    if (oversDetailsToDisplay.empty() || !list.content) return;
    for (auto& info : oversDetailsToDisplay) {
        auto* go = MakeEntry(list, std::to_string(info->numberOfOvers) + "Overs");
        // Content was checked above, so a null here means the template is missing and no later
        // entry could be made either.
        if (!go) return;
        if (auto* b = go->GetComponent<UIOversSelectionButton>())
            b->UpdateOversData(info->numberOfOvers, info->isPurchased);
        auto* toggle = go->GetComponent<engine::Toggle>();
        if (!toggle) continue;
        // With a stored count of 10 the entry 10Overs starts switched on; a count outside the
        // list, such as the initial 0, marks none.
        if (info->numberOfOvers == numberOfOvers) toggle->SetIsOnWithoutNotify(true);
        if (list.group) toggle->SetGroup(list.group);
        ReassignListenersToToggles(toggle);
    }
}

void OverSelectionUI::OnValueChange(engine::Toggle* toggle, bool isOn) {
    Presentation::OversSelection<MenuScreenID>::OnValueChange(toggle, isOn);
    // A toggle going off carries no choice; the field keeps its value until another one goes on.
    if (!toggle || !isOn) return;
    if (auto* b = toggle->gameObject()->GetComponent<UIOversSelectionButton>()) {
        numberOfOvers = b->numberOfOvers;
        return;
    }
    // Toggles without the overs component are told apart by object name, and an unknown name
    // changes nothing.
    ApplyBatOrDifficulty(toggle->gameObject()->name, currentSelectedBat, gameDifficulty);
}

void OverSelectionUI::SaveOverSelectionData() {
    // Passes values to store, where GetPreviouslySelectedSettings passes a callback and the keys
    // to ask for. The game mode is left out, as this screen only reads it.
    EventAsync(GameSettingsEvent(GameSettingsEvent::Pairs{
        {GameSettingType::Overs, numberOfOvers},
        {GameSettingType::GameDifficulty, static_cast<int>(gameDifficulty)},
        {GameSettingType::EquippedBat, static_cast<int>(currentSelectedBat)}}));
}

void OverSelectionUI::ClearOversObjects() { ClearChildren(list.content); }

// ---- Stadium --------------------------------------------------------------------------------

const std::vector<std::string>& StadiumSelectionUI::StadiumsOffered() {
    static const std::vector<std::string> v{"STADIUM 1", "STADIUM 2", "STADIUM 3", "STADIUM 4",
                                            "STADIUM 5", "STADIUM 6", "STADIUM 7"};
    return v;
}

void StadiumSelectionUI::Awake() {
    Presentation::StadiumSelection<MenuScreenID>::Awake();
    list.Find(transform(), "StadiumContent", "StadiumTemplate");
}

void StadiumSelectionUI::OnEnable() {
    engine::UIBehaviour::OnEnable();
    EventAsync(UI::FetchStadiums(GameMode::Exibition, nullptr));
    stadiumsToDisplay.clear();
    const auto& names = StadiumsOffered();
    for (size_t i = 0; i < names.size(); ++i) {
        auto info = std::make_shared<UIStadiumInfo>();
        info->name = names[i];
        info->isPurchased = i < 2;
        stadiumsToDisplay.push_back(info);
    }
    UpdateScrollViewContent();
    // The previous choice goes to the running mode again; an answer would copy it back.
    std::weak_ptr<int> alive = alive_;
    EventAsync(UI::StadiumSelectionEvent(sentStadium, sentClimate, sentGround,
                                         [this, alive](UI::StadiumSelectionEvent& e) {
                                             if (alive.expired()) return;
                                             climateType = e.climateType;
                                             groundType = e.groundType;
                                             selectedStadium = e.stadiumIndex;
                                         }));
}

void StadiumSelectionUI::Start() {
    Presentation::StadiumSelection<MenuScreenID>::Start();
    // From here on hiding the screen counts as leaving it, so OnDisable sends the choice. A hide
    // before this point sends nothing.
    started_ = true;
}

void StadiumSelectionUI::OnDisable() {
    // The screen manager hides every screen as the layout loads: nothing was chosen yet.
    if (started_) SaveStadiumSelectionData();
    Presentation::StadiumSelection<MenuScreenID>::OnDisable();
}

void StadiumSelectionUI::UpdateScrollViewContent() {
    if (stadiumsToDisplay.empty() || !list.content) return;
    // Makes the method repeatable: OnEnable calls it on each show and OnDisable leaves the old
    // entries in place.
    ClearChildren(list.content);
    for (size_t i = 0; i < stadiumsToDisplay.size(); ++i) {
        auto* go = MakeEntry(list, stadiumsToDisplay[i]->name);
        if (!go) return;
        // Each entry stands for the stadium preset of its place in the list.
        if (auto* b = go->GetComponent<UiStadiumButton>()) {
            b->index = static_cast<int>(i);
            b->UpdateStadiumData(stadiumsToDisplay[i]->name);
            // Each ground of the list has its picture, by its place in the list.
            auto& resolve = engine::Image::spriteResolver();
            if (b->stadiumImage && resolve) {
                // Places count from 0 and picture names from 1, so place 0 loads Stadium_1.
                // Without a resolver or a sprite the entry keeps the template's picture.
                if (auto s = resolve("UI Prefabs/Stadiums/Stadium_" + std::to_string(i + 1)))
                    b->stadiumImage->SetSprite(s);
            }
        }
        if (auto* toggle = go->GetComponent<engine::Toggle>()) {
            // Sets the state both ways, so a clone of a template that was on does not stay on by
            // mistake.
            toggle->SetIsOnWithoutNotify(static_cast<int>(i) == selectedStadium);
            if (list.group) toggle->SetGroup(list.group);
            ReassignListenersToToggles(toggle);
        }
    }
}

void StadiumSelectionUI::OnValueChange(engine::Toggle* toggle, bool isOn) {
    Presentation::StadiumSelection<MenuScreenID>::OnValueChange(toggle, isOn);
    if (!toggle || !isOn) return;
    if (auto* b = toggle->gameObject()->GetComponent<UiStadiumButton>()) {
        // The place in the list set by UpdateScrollViewContent is what gets sent, not the
        // displayed name.
        selectedStadium = b->index;
        return;
    }
    // Ground and climate share this chain because their names do not overlap. Each pick changes
    // one of the two fields and leaves the other alone.
    const std::string& n = toggle->gameObject()->name;
    if (n == "Green")
        groundType = GroundType::Green;
    else if (n == "Dusty")
        groundType = GroundType::Dusty;
    else if (n == "Dead")
        groundType = GroundType::Dead;
    else if (n == "Day")
        climateType = ClimateType::Day;
    else if (n == "Cloudy")
        climateType = ClimateType::Cloudy;
    else if (n == "Night")
        climateType = ClimateType::Night;
}

void StadiumSelectionUI::SaveStadiumSelectionData() {
    // The sent fields are kept apart from the current ones because OnEnable sends them again at
    // the next show, and its answer may overwrite the current ones. No callback is passed here, as
    // no answer is wanted.
    sentStadium = selectedStadium;
    sentClimate = climateType;
    sentGround = groundType;
    EventAsync(UI::StadiumSelectionEvent(selectedStadium, climateType, groundType, nullptr));
}

}  // namespace Pavilo
}  // namespace cricket
