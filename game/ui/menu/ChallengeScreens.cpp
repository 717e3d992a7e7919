/*
 * Builds two challenge screens and a story level map from template objects, and turns presses on
 * the challenge screens into match starts. Both challenge screens request series, challenges and
 * saved progress through events whose callbacks hand over the data, then clone and fill one item
 * per challenge. The challenge id travels through the UI itself: it is written into a label and
 * parsed back from there on a press. A start takes two passes: the energy check first, then the
 * same button goes through OnClick again under another name, which raises the challenge event. The
 * level map adds segments as it is scrolled.
 */
#include "game/ui/menu/ChallengeScreens.h"

#include <algorithm>
#include <charconv>

#include "engine/assets/AssetTypes.h"
#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "game/content/TeamData.h"
#include "game/core/EventUtils.h"
#include "game/core/Utils.h"
#include "game/events/AssetInfoEvents.h"
#include "game/events/ChallengeEvents.h"
#include "game/events/DataQueryEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/events/UIEvents.h"
#include "game/match/innings/CricketChallenge.h"
#include "game/modes/challenges/ChallengeSaveSystem.h"
#include "game/modes/challenges/ChallengeSeries.h"
#include "game/ui/framework/SmallWidgets.h"
#include "game/ui/menu/CardWidgets.h"

namespace cricket {

using engine::Debug;
using namespace GameEvents;
using namespace GameEvents::ChallengeEvents;

namespace {

// A null root gives null, so these lookups can be chained over panels and labels that a layout
// lacks.
engine::GameObject* Named(engine::Transform* root, const std::string& name) {
    return root ? Utils::FindChildGameObject(root, name, true) : nullptr;
}
engine::GameObject* Named(engine::GameObject* root, const std::string& name) {
    return root ? Named(root->transform(), name) : nullptr;
}
engine::Text* TextIn(engine::GameObject* go) {
    if (!go) return nullptr;
    if (auto* t = go->GetComponent<engine::Text>()) return t;
    return go->GetComponentInChildren<engine::Text>(true);
}
engine::Text* TextNamed(engine::GameObject* root, const std::string& name) {
    return TextIn(Named(root, name));
}
engine::Image* ImageNamed(engine::GameObject* root, const std::string& name) {
    auto* go = Named(root, name);
    return go ? go->GetComponent<engine::Image>() : nullptr;
}
void SetText(engine::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}
// Accepts the text only when all of it is a number: "12" gives 12, while "", "12a", " 12" and
// values too large for int give none. Labels and object names serve as ids here, so a partial
// match would pick the wrong challenge.
std::optional<int> Int(const std::string& s) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}
// A boss is recognised by "Boss" anywhere in its CH metadata, case included. It gets its own item
// template and closes its ladder page.
bool IsBoss(const ChallengeData& c) {
    return MetaValueOf(c.MetaData, "CH").find("Boss") != std::string::npos;
}
// Missing progress and a challenge without a record both count as 0 stars.
int StarsOf(const std::shared_ptr<SavedChallengeData>& saved, int id) {
    const int* s = saved ? saved->StarsOf(id) : nullptr;
    return s ? *s : 0;
}
// The challenge id in the "ChallengeIndex(DonotDelete)" text under a button.
std::optional<int> ReadChallengeId(engine::Button* button, const std::string& who) {
    if (!button) return std::nullopt;
    const std::string& name = button->gameObject()->name;
    auto* text = TextNamed(button->gameObject(), "ChallengeIndex(DonotDelete)");
    if (!text) {
        Debug::LogError(who + " - Exception in Finding Text Component. Name: " + name +
                        "Exception: no text named ChallengeIndex(DonotDelete)");
        return std::nullopt;
    }
    auto id = Int(text->text());
    if (!id) Debug::LogError(who + " - Button name is not in 'Int'. Name: " + name);
    return id;
}

// Renames a pressed button, runs the screen's click handling with it and gives its name back.
template <class Screen>
void Redispatch(Screen* screen, engine::Button* button, const std::string& as) {
    // A copy, since the name is overwritten on the next line. OnClick branches on the name: if it
    // were not put back, the next press would arrive as the second pass and skip the energy check.
    const std::string old = button->gameObject()->name;
    button->gameObject()->name = as;
    screen->OnClick(button);
    button->gameObject()->name = old;
}

// The object name by which OnValueChange recognises the ladder's own toggles.
constexpr const char* kItemToggle = "ItemToggle";

}  // namespace

// Null only for an empty name. When the resolver is unset or does not know the name, the result is
// a bare sprite carrying just that name, so a caller that needs real art has to look at its
// texture.
std::shared_ptr<engine::Sprite> NamedSprite(const std::string& name) {
    if (name.empty()) return nullptr;
    std::shared_ptr<engine::Sprite> s;
    if (auto& resolve = engine::Image::spriteResolver()) s = resolve(name);
    if (!s) {
        s = std::make_shared<engine::Sprite>();
        s->name = name;
    }
    return s;
}

namespace Pavilo {

// ---- Career ------------------------------------------------------------------------------------

int CareerUI::currentPageNumber = -1;

void CareerUI::ReadFields(const nlohmann::json& f) {
    Presentation::Career<MenuScreenID>::ReadFields(f);
    engine::FieldReader r(f, "CareerUI", engine::FieldReader::Style::Layout);
    r("disabledButtonText", disabledButtonText)("parentCounter", parentCounter);
    r("fullStar", fullStarName)("emptyStar", emptyStarName);
    r("inactiveBoss", inactiveBossName)("activeBoss", activeBossName);
}

void CareerUI::Awake() {
    Presentation::Career<MenuScreenID>::Awake();
    auto* go = gameObject();
    seriesTemplate = Named(go, "SeriesTemplate");
    if (seriesTemplate) seriesTemplate->SetActive(false);
    if (auto* p = Named(go, "SeriesParent")) seriesParent = p->transform();
    if (auto* c = Named(go, "SeriesContent")) seriesPanelScrollViewContent = c->transform();
    totalStarsText = TextNamed(go, "TotalStars");
    if (auto* b = Named(go, "PlayChallengeWithEnergy"))
        playChallengeButton = b->GetComponent<engine::Button>();
    // The names come from ReadFields, so the fields have to be read before Awake runs.
    fullStar = NamedSprite(fullStarName);
    emptyStar = NamedSprite(emptyStarName);
    inactiveBoss = NamedSprite(inactiveBossName);
    activeBoss = NamedSprite(activeBossName);
    auto* dock = Named(go, "ObjectivesContent");
    _dock = dock ? dock->transform() : nullptr;
    if (!_dock) Debug::LogError("CareerUI - Dock object not found !!");
    // ButtonEnabling looks this group up later and does nothing without it.
    if (seriesParent) seriesParent->gameObject()->GetOrAddComponent<engine::CanvasGroup>();
}

engine::ScrollRect* CareerUI::Scroll() const {
    return seriesParent ? seriesParent->gameObject()->GetComponent<engine::ScrollRect>() : nullptr;
}

void CareerUI::OnEnable() {
    Presentation::Career<MenuScreenID>::OnEnable();
    if (themeChanged) {
        // The answers may come after the screen is gone; the weak token lets the callbacks notice
        // that before they touch this.
        auto alive = alive_.weak();
        // The series must be requested before the progress: OnProgress builds the ladder straight
        // away and expects the series answer to be there already.
        EventSync(std::make_shared<GetChallengeSeriesEvent>(
            [this, alive](std::vector<std::shared_ptr<SeriesData>>* s) {
                if (!alive.expired()) OnSeries(s);
            }));
        EventSync(std::make_shared<GetCompletedChallengesEvent>(
            1, [this, alive](std::shared_ptr<SavedChallengeData> saved) {
                if (!alive.expired()) OnProgress(std::move(saved));
            }));
        themeChanged = false;
    }
    if (auto* scroll = Scroll()) {
        scroll->snapToPages = true;
        // The page number is static, so it outlives this screen object and brings the player back
        // to the page last played from.
        scroll->GoToPage(std::max(currentPageNumber, 0), false);
    }
}

void CareerUI::RegisterDataPairs() {
    Presentation::Career<MenuScreenID>::RegisterDataPairs();
    auto alive = alive_.weak();
    AddDataPair(static_cast<int>(MainMenuDataPairKeys::ThemeChanged),
                [this, alive](const std::any&) {
                    if (alive.expired()) return;
                    // The pages are only cleared here; the flag makes the next OnEnable request
                    // the data and build them again.
                    themeChanged = true;
                    if (!seriesPanelScrollViewContent) return;
                    // Runs backwards so that removing a page cannot shift the ones still to be
                    // visited.
                    for (int i = seriesPanelScrollViewContent->childCount() - 1; i >= 0; --i) {
                        auto* page = seriesPanelScrollViewContent->GetChild(i)->gameObject();
                        // Only active pages go: the template is kept inactive, and BuildLadder
                        // switches on each page it clones.
                        if (page->activeSelf()) engine::Destroy(page);
                    }
                    // It may point into a page that was just destroyed, and ChooseChallenge would
                    // dereference it.
                    lastSelectedToggle = nullptr;
                });
}

// Locks or frees the whole ladder at once, leaving the interactable state of the single toggles as
// it is.
void CareerUI::ButtonEnabling(bool value) {
    auto* cg =
        seriesParent ? seriesParent->gameObject()->GetComponent<engine::CanvasGroup>() : nullptr;
    if (!cg) return;
    cg->blocksRaycasts = value;
    cg->interactable = value;
}

void CareerUI::OnSeries(std::vector<std::shared_ptr<SeriesData>>* series) {
    // Keeps the sender's pointer and not a copy, so the list has to stay alive until BuildLadder
    // has read it.
    tempSeriesList = series;
    seriesAnswered = true;
}

void CareerUI::OnProgress(std::shared_ptr<SavedChallengeData> progress) {
    tempSavedChallengeData = std::move(progress);
    BuildLadder();
}

void CareerUI::BuildLadder() {
    // The flag is used up on entry, so a progress answer that comes without a new series answer
    // cannot build from an old pointer.
    const bool answered = seriesAnswered;
    auto* series = tempSeriesList;
    seriesAnswered = false;
    if (!answered || !series) {
        Debug::LogError("CareerUI - SeriesList are null!! Can't create UI elements");
        tempSavedChallengeData = nullptr;
        return;
    }
    if (series->empty() || !series->front()) {
        Debug::LogError("CareerUI - SeriesList are empty!!");
        tempSeriesList = nullptr;
        tempSavedChallengeData = nullptr;
        return;
    }
    // The loop below reads tempChallengeList at once, so the answer has to arrive before this call
    // returns. The rows are copied because ShowDetails and EnergyCost need them long after the
    // ladder is built.
    EventAsync(GetChallengesEvent(series->front()->SeriesId,
                                  [this](std::vector<std::shared_ptr<ChallengeData>>* rows) {
                                      if (rows)
                                          tempChallengeList = *rows;
                                      else
                                          Debug::LogError("CareerUI - Challenges are null!!");
                                  }));
    // A running sum: AddItem adds each challenge's stars in ladder order, so a boss is measured
    // against the stars earned up to and including itself, not against the final total.
    totalStarCounter = 0;
    engine::GameObject* page = nullptr;
    for (size_t i = 0; i < tempChallengeList.size(); ++i) {
        const auto& c = tempChallengeList[i];
        if (!c) continue;
        // A page begins with the first challenge and after each boss. With bosses at positions 5
        // and 10, challenges 1 to 5 fill one page and 6 to 10 the next. An empty entry in the list
        // also makes the following challenge open a page.
        const bool newPage =
            i == 0 || !tempChallengeList[i - 1] || IsBoss(*tempChallengeList[i - 1]);
        if ((newPage || !page) && seriesTemplate && seriesPanelScrollViewContent) {
            page = engine::Instantiate(seriesTemplate, seriesPanelScrollViewContent);
            page->SetActive(true);
            // The name has to be a number, because ShowDetails rejects items whose page name does
            // not parse as one. The counter is not reset here, so numbering goes on over rebuilds.
            page->name = std::to_string(++parentCounter);
        }
        if (page) AddItem(page, static_cast<int>(i), *c);
    }
    SetText(totalStarsText, std::to_string(totalStarCounter) + " Stars");
    // Before any challenge was started (page -1) the ladder opens on its first page.
    if (auto* scroll = Scroll()) scroll->GoToPage(std::max(currentPageNumber, 0), false);
    tempSeriesList = nullptr;
    tempSavedChallengeData = nullptr;
}

// Clones one item into the page and sets its stars, colours, lock and listener. i is the 0-based
// place in the list and is compared with lastUnlockedIndex; c.ID is the number shown and the key
// of the saved stars. Must be called in ladder order because of the running star total.
void CareerUI::AddItem(engine::GameObject* page, int i, const ChallengeData& c) {
    const bool boss = IsBoss(c);
    auto* pageT = page->transform();
    // The templates are found by place: the page's first child is the ordinary item, its second
    // the boss. Reordering them in the layout would swap the two looks.
    const int templateIndex = boss ? 1 : 0;
    if (pageT->childCount() <= templateIndex) return;
    auto* item = engine::Instantiate(pageT->GetChild(templateIndex)->gameObject(), pageT);
    if (item->transform()->childCount() == 0) return;
    auto* toggleObject = item->transform()->GetChild(0)->gameObject();
    auto* toggle = toggleObject->GetComponent<engine::Toggle>();
    if (toggle) {
        // The listener can be called when the item is already destroyed; the reference then gives
        // null and the press is ignored.
        engine::Ref<engine::GameObject> ref(toggleObject);
        auto alive = alive_.weak();
        toggle->onValueChanged.AddListener([this, alive, ref](bool) {
            if (!alive.expired() && ref.get()) ChooseChallenge(ref.get());
        });
    }
    const bool hasRecord = tempSavedChallengeData != nullptr;
    // lastUnlockedIndex counts from 0: a value of 3 unlocks the first four challenges.
    const bool unlocked = hasRecord && i <= tempSavedChallengeData->lastUnlockedIndex;
    const int s = StarsOf(tempSavedChallengeData, c.ID);
    totalStarCounter += s;
    int n = 0;
    for (int k = 0; k < toggleObject->transform()->childCount(); ++k) {
        auto* child = toggleObject->transform()->GetChild(k)->gameObject();
        if (child->name != "Star") continue;
        auto* img = child->GetComponent<engine::Image>();
        if (!img) continue;
        // n counts the star images alone, not the other children. With s = 2 and three images, the
        // first two become full and the third empty, tinted by the lock state.
        if (n++ < s) {
            img->SetSprite(fullStar);
        } else {
            img->SetSprite(emptyStar);
            img->SetColor(unlocked ? kUnlockedStar : boss ? kLockedBossStar : kLockedStar);
        }
    }
    if (!boss) {
        if (auto* t = TextNamed(toggleObject, "ChallID"))
            t->SetColor(unlocked ? engine::Color::white() : disabledButtonText);
    } else if (auto* t = TextNamed(toggleObject, "TextHolder")) {
        t->SetColor(unlocked ? engine::Color::white() : disabledButtonText);
    }
    int required = 0;
    if (boss) {
        // With "12" here and 10 stars so far, the label reads "Require 12 Stars to Unlock" and is
        // shown; from 12 stars on it is hidden. An absent or malformed value means 0, a demand
        // that is met from the start.
        const std::string sr = MetaValueOf(c.MetaData, "SR");
        if (!sr.empty()) {
            required = Int(sr).value_or(0);
            if (auto* label = TextNamed(toggleObject, "BossStarText")) {
                label->SetText("Require " + std::to_string(required) + " Stars to Unlock");
                label->gameObject()->SetActive(totalStarCounter < required);
            }
        }
    }
    item->SetActive(true);
    // ShowDetails parses this text back into the challenge number, so it must stay a bare number
    // and be set before the ChooseChallenge calls below.
    SetText(TextNamed(toggleObject, "ChallID"), std::to_string(c.ID));
    lastSelectedToggle = toggleObject;
    if (hasRecord) {
        const bool open = totalStarCounter >= required;
        // Replaces the label colour set above. A boss's look follows the stars alone, whereas
        // pressing it also needs its place in the ladder to be unlocked.
        if (boss) {
            if (auto* t = TextNamed(toggleObject, "TextHolder"))
                t->SetColor(open ? engine::Color::white() : disabledButtonText);
            if (auto* img = ImageNamed(toggleObject, "_Boss"))
                img->SetSprite(open ? activeBoss : inactiveBoss);
        }
        const bool interactable = unlocked && (!boss || open);
        if (toggle) toggle->SetInteractable(interactable);
        if (!interactable) NoteLockedPress(toggleObject, c, unlocked, required);
        // Preselects the furthest unlocked challenge. If that is a boss still short of stars,
        // nothing is preselected by this build.
        if (i == tempSavedChallengeData->lastUnlockedIndex && interactable) {
            ChooseChallenge(toggleObject);
            // ChooseChallenge has already run, and a notifying change would run it again through
            // the listener added above.
            if (toggle) toggle->SetIsOnWithoutNotify(true);
        }
    } else {
        // Without saved progress only the first challenge can be played.
        if (toggle) toggle->SetInteractable(i == 0);
        if (i != 0) NoteLockedPress(toggleObject, c, false, required);
        if (i == 0) {
            ChooseChallenge(toggleObject);
            if (toggle) toggle->SetIsOnWithoutNotify(true);
            // unlocked is false without a record, so the label was painted as disabled above and
            // has to be set white here.
            if (auto* t = TextNamed(toggleObject, "ChallID")) t->SetColor(engine::Color::white());
        }
    }
}

// Words the popup for a press on a locked item. reached means the place in the ladder is unlocked,
// so only stars are missing; otherwise the earlier levels are named as well, with the star count
// added if there is one.
void CareerUI::NoteLockedPress(engine::GameObject* toggleObject, const ChallengeData& c,
                               bool reached, int requiredStars) {
    auto* note = toggleObject->GetOrAddComponent<Presentation::LockedPressNote>();
    const std::string stars = std::to_string(requiredStars);
    const std::string level = std::to_string(c.ID);
    std::string message;
    if (reached)
        message = "Require " + stars + " Stars to Unlock";
    else if (requiredStars > 0)
        message = "Complete the earlier levels and earn " + stars + " stars to unlock level " +
                  level + ".";
    else
        message = "Complete the earlier levels to unlock level " + level + ".";
    // The text is captured by value, as the popup is raised by a later press, when the locals and
    // possibly c are gone.
    note->onLockedPress = [message] {
        EventAsync(UIPopUP::UIPopUPEvent("LOCKED", message, nullptr, false));
    };
}

void CareerUI::ChooseChallenge(engine::GameObject* toggleObject) {
    if (canShowChallengeDetails) ShowDetails(toggleObject);
    if (lastSelectedToggle) {
        // The old line goes off before the new one goes on, so choosing the same item twice leaves
        // its line lit.
        if (auto* line = Named(lastSelectedToggle, "WhiteLine")) {
            line->SetActive(false);
            if (auto* own = Named(toggleObject, "WhiteLine")) own->SetActive(true);
        }
    }
    lastSelectedToggle = toggleObject;
    EventAsync(Energy::GetTimeToRegen([](float, double) {}));
}

void CareerUI::ShowDetails(engine::GameObject* toggleObject) {
    // Climbs from the toggle to its item and on to the page, the nesting that AddItem creates. An
    // extra layer in the template would break this.
    auto* item = toggleObject->transform()->parent();
    auto* page = item ? item->parent() : nullptr;
    if (!page || !Int(page->gameObject()->name)) {
        Debug::LogError("Can't convert SeriesPanel name to index");
        return;
    }
    auto* idText = TextNamed(toggleObject, "ChallID");
    auto k = idText ? Int(idText->text()) : std::nullopt;
    if (!k) {
        Debug::LogError("Not a valid challenge index");
        return;
    }
    // Ids count from 1 and the list from 0, so id 4 reads entry 3. An id outside the list or on an
    // empty entry is logged, and the dock keeps what it showed.
    if (*k < 1 || static_cast<size_t>(*k) > tempChallengeList.size() ||
        !tempChallengeList[static_cast<size_t>(*k - 1)]) {
        Debug::LogError("CareerUI - no challenge " + std::to_string(*k) + " in the ladder");
        return;
    }
    const auto& c = *tempChallengeList[static_cast<size_t>(*k - 1)];
    auto* dock = _dock ? _dock->gameObject() : nullptr;
    SetText(TextNamed(dock, "ObjectivesHolder"),
            "1 - " + c.Objective + "\n\n2 - " + c.TwoStar_Desc + "\n\n3 - " + c.ThreeStar_Desc);
    // ChosenChallenge reads a label of this name below the play button to learn what to start, so
    // the button is expected to sit inside the dock.
    SetText(TextNamed(dock, "ChallengeIndex(DonotDelete)"), std::to_string(c.ID));
    SetText(TextNamed(dock, "Text"), "Play " + std::to_string(EnergyCost(*k)));
}

// k is the 1-based place in the ladder. A place outside the list, an empty entry and an EG value
// that is missing or not a number all cost 1, with an error logged.
int CareerUI::EnergyCost(int k) const {
    std::string value;
    if (k >= 1 && static_cast<size_t>(k) <= tempChallengeList.size() &&
        tempChallengeList[static_cast<size_t>(k - 1)])
        value = MetaValueOf(tempChallengeList[static_cast<size_t>(k - 1)]->MetaData, "EG");
    if (auto v = Int(value)) return *v;
    Debug::LogError("Cannot convert energy value 1");
    return 1;
}

std::optional<int> CareerUI::ChosenChallenge() const {
    return ReadChallengeId(playChallengeButton, "CareerUI");
}

void CareerUI::OnValueChange(engine::Toggle* toggle, bool isOn) {
    // The ladder's items answer to the screen's own listener only.
    if (toggle && toggle->gameObject()->name == kItemToggle) return;
    Presentation::Career<MenuScreenID>::OnValueChange(toggle, isOn);
}

// Runs twice for one successful start: first as PlayChallengeWithEnergy, then from Redispatch as
// PlayChallenge. The base handling therefore sees both names.
void CareerUI::OnClick(engine::Button* button) {
    Presentation::Career<MenuScreenID>::OnClick(button);
    if (!button) return;
    const std::string name = button->gameObject()->name;
    if (name == "PlayChallengeWithEnergy" || name == "PlayChallenge") StartChallenge(button);
}

void CareerUI::StartChallenge(engine::Button* button) {
    auto id = ChosenChallenge();
    if (!id) return;
    // The second pass, after the energy check: raises the challenge event and remembers the page
    // in view for the next time the ladder opens.
    if (button->gameObject()->name == "PlayChallenge") {
        EventAsync(UI::UIChallengeEvent(*id));
        if (auto* scroll = Scroll()) {
            currentPageNumber = scroll->currentPage();
            scroll->GoToPage(currentPageNumber, false);
        }
        return;
    }
    // Challenge ids run 1, 2, 3 ... in ladder order: the id is the position of its cost.
    const int cost = EnergyCost(*id);
    auto alive = alive_.weak();
    // The energy answer can come later, so the button is held by a reference that can be tested
    // instead of a raw pointer.
    engine::Ref<engine::Button> ref(button);
    EventSync(std::make_shared<CheckEnergyBeforeDelegateInvokeEvent>(
        cost, [this, alive, ref, cost](bool ok) {
            if (alive.expired()) return;
            if (!ok) {
                ShowRewardVideoWithAlertPopUp(
                    Get_GainRewardByVideoOrGoToScreen(MenuScreenID::Store, 3));
                return;
            }
            // The cost must be in the settings before the second pass raises the challenge event.
            EventAsync(GameSettingsEvent(
                GameSettingsEvent::Pairs{{GameSettingType::CurrentMatchEnergyRequired, cost}}));
            auto* b = ref.get();
            if (!b) return;
            Redispatch(this, b, "PlayChallenge");
            // Switched off after the start so that another press cannot begin the sequence again.
            b->SetInteractable(false);
        }));
}

// ---- Live challenges ---------------------------------------------------------------------------

namespace {
std::shared_ptr<engine::Sprite> SpriteOf(const std::shared_ptr<const engine::SpriteData>& d) {
    if (!d) return nullptr;
    // A picture that comes with its pixels (from a downloaded bundle too) is drawn from them:
    // the name resolver finds only built-in sprites.
    if (d->image) {
        // Create receives only the size, so the offset, pivot and border are taken over from the
        // data afterwards.
        auto s = engine::Sprite::Create(d->name, d->width, d->height,
                                        engine::Texture2D::FromImage(*d->image));
        s->rect = engine::Rect(d->x, d->y, d->width, d->height);
        s->pivot = d->pivot;
        s->border = d->border;
        return s;
    }
    return NamedSprite(d->name);
}
}  // namespace

void LiveMatchMakingUI::ReadFields(const nlohmann::json& f) {
    Presentation::LiveMatchMaking<MenuScreenID>::ReadFields(f);
    engine::FieldReader r(f, "LiveMatchMakingUI", engine::FieldReader::Style::Layout);
    r("lockSprite", lockSpriteName)("playSprite", playSpriteName)("replaySprite", replaySpriteName);
}

void LiveMatchMakingUI::Awake() {
    Presentation::LiveMatchMaking<MenuScreenID>::Awake();
    auto* go = gameObject();
    seriesPanel = Named(go, "SeriesPanel");
    challengesPanel = Named(go, "ChallengesPanel");
    if (auto* c = Named(seriesPanel, "SeriesContent"))
        seriesPanelScrollViewContent = c->transform();
    if (auto* c = Named(challengesPanel, "MatchesContent"))
        matchesPanelScrollViewContent = c->transform();
    lockSprite = NamedSprite(lockSpriteName);
    playSprite = NamedSprite(playSpriteName);
    replaySprite = NamedSprite(replaySpriteName);
    auto alive = alive_.weak();
    // Escape does the same as the LocalBack button: it closes the challenge list, and does nothing
    // while the series list is showing.
    onEscape.push_back([this, alive] {
        if (!alive.expired()) LocalBack();
    });
    allPanels = {seriesPanel, challengesPanel};
    selectedSeriesIndex = -1;
}

// The first child of each list is its template and stays hidden. This is why cards and rows are
// counted from child 1 everywhere else.
void LiveMatchMakingUI::Start() {
    Presentation::LiveMatchMaking<MenuScreenID>::Start();
    for (auto* holder : {seriesPanelScrollViewContent, matchesPanelScrollViewContent})
        if (holder && holder->childCount() > 0) holder->GetChild(0)->gameObject()->SetActive(false);
}

void LiveMatchMakingUI::OnEnable() {
    Presentation::LiveMatchMaking<MenuScreenID>::OnEnable();
    if (themeChanged) {
        auto alive = alive_.weak();
        EventSync(std::make_shared<GetChallengeSeriesEvent>(
            [this, alive](std::vector<std::shared_ptr<SeriesData>>* s) {
                if (!alive.expired()) OnSeries(s);
            }));
        themeChanged = false;
    }
    // The screen always reopens on the series list, even if it was left with the challenges open.
    if (seriesPanel) seriesPanel->SetActive(true);
    if (challengesPanel) challengesPanel->SetActive(false);
}

void LiveMatchMakingUI::RegisterDataPairs() {
    Presentation::LiveMatchMaking<MenuScreenID>::RegisterDataPairs();
    auto alive = alive_.weak();
    AddDataPair(
        static_cast<int>(MainMenuDataPairKeys::ThemeChanged), [this, alive](const std::any&) {
            if (alive.expired()) return;
            themeChanged = true;
            for (auto* holder : {seriesPanelScrollViewContent, matchesPanelScrollViewContent}) {
                if (!holder) continue;
                // Cards are hidden and not destroyed, because OnSeries and BuildRows reuse them by
                // place. Child 0 is the template.
                for (int i = 1; i < holder->childCount(); ++i)
                    holder->GetChild(i)->gameObject()->SetActive(false);
            }
        });
}

bool LiveMatchMakingUI::ChallengesShown() const {
    return challengesPanel && challengesPanel->activeSelf();
}

void LiveMatchMakingUI::ShowPanel(bool challenges) {
    if (seriesPanel) seriesPanel->SetActive(!challenges);
    if (challengesPanel) challengesPanel->SetActive(challenges);
}

void LiveMatchMakingUI::OnSeries(std::vector<std::shared_ptr<SeriesData>>* series) {
    if (!series) {
        Debug::LogError("LiveMatchMakingUI - SeriesList are null!! Can't create UI elements");
        return;
    }
    if (series->empty()) Debug::LogError("LiveMatchMakingUI - SeriesList are empty!!");
    // Copied, since FillRow looks up the series description here after a card has been opened.
    seriesData = *series;
    auto* holder = seriesPanelScrollViewContent;
    if (!holder || holder->childCount() == 0) return;
    auto* cardTemplate = holder->GetChild(0)->gameObject();
    size_t i = 0;
    for (; i < seriesData.size(); ++i) {
        const auto& s = seriesData[i];
        // Series i belongs to child i + 1, behind the template: the first series uses child 1.
        const int position = static_cast<int>(i) + 1;
        engine::GameObject* card = nullptr;
        if (holder->childCount() > position) {
            card = holder->GetChild(position)->gameObject();
        } else {
            card = engine::Instantiate(cardTemplate, holder);
            engine::Ref<engine::GameObject> ref(card);
            auto alive = alive_.weak();
            // Added only when the card is created. A reused card already has its listener, and a
            // second one would open the series twice per press.
            if (auto* b = card->GetComponent<engine::Button>())
                b->onClick.AddListener([this, alive, ref] {
                    if (!alive.expired() && ref.get()) OpenSeries(ref.get());
                });
        }
        if (!s) {
            // The card of an empty entry stays in its place, hidden, so the later cards keep
            // matching their series.
            card->SetActive(false);
            continue;
        }
        // OpenSeries reads the series id back from this name.
        card->name = std::to_string(s->SeriesId);
        if (auto* timer = Named(card, "ExpireTimer"))
            if (auto* countdown = timer->GetComponent<DateCountDown>()) {
                countdown->SetData(s->StartTime, s->EndTime);
                // SetData only stores the dates; a card that is already active would otherwise
                // show the former series until its next tick.
                countdown->CalculateDateDiff();
            }
        // Filled through a reference by the callback below, so the answer has to come before
        // EventAsync returns.
        std::shared_ptr<engine::Sprite> picture;
        if (!s->ImagePath.empty())
            EventAsync(Data::AssetInfo::LoadSpriteEvent(
                "DailyContent", s->ImagePath,
                [&picture](std::shared_ptr<const engine::SpriteData> d) {
                    picture = SpriteOf(d);
                }));
        if (auto* img = ImageNamed(card, "SeriesImage"); img && picture) {
            // The picture in its own colours, without the placeholder badge.
            img->SetSprite(picture);
            img->SetColor(engine::Color::white());
            if (auto* badge = Named(img->gameObject(), "Badge")) badge->SetActive(false);
        }
        if (!s->Description.empty()) SetText(TextNamed(card, "Description"), s->Description);
        card->SetActive(true);
    }
    // Hides what is left over from a longer list: with five cards from before and three series
    // now, children 4 and 5 go off.
    for (int k = static_cast<int>(i) + 1; k < holder->childCount(); ++k)
        holder->GetChild(k)->gameObject()->SetActive(false);
}

void LiveMatchMakingUI::OpenSeries(engine::GameObject* card) {
    auto id = Int(card->name);
    if (!id) {
        Debug::LogError("LiveMatchMakingUI - Button name is not 'Int'. Name: " + card->name);
        selectedSeriesIndex = -1;
        return;
    }
    auto alive = alive_.weak();
    // The challenges have to be asked for before the progress, since the progress answer is what
    // builds the rows.
    EventSync(std::make_shared<GetChallengesEvent>(
        *id, [this, alive](std::vector<std::shared_ptr<ChallengeData>>* rows) {
            if (alive.expired()) return;
            // Separates a null answer, which BuildRows refuses, from an empty list, which it logs
            // but still shows.
            challengesAnswered = rows != nullptr;
            tempChallengeList = rows ? *rows : decltype(tempChallengeList){};
        }));
    EventSync(std::make_shared<GetCompletedChallengesEvent>(
        *id, [this, alive](std::shared_ptr<SavedChallengeData> saved) {
            if (alive.expired()) return;
            tempCompletedChallengeData = std::move(saved);
            BuildRows();
        }));
    selectedSeriesIndex = *id;
}

void LiveMatchMakingUI::BuildRows() {
    if (!challengesAnswered) {
        Debug::LogError("LiveMatchMakingUI - Challenges are null!! Can't create UI elements");
        return;
    }
    // Used up here, so a progress answer without a new list of challenges does not build the rows
    // again.
    challengesAnswered = false;
    auto* holder = matchesPanelScrollViewContent;
    if (tempChallengeList.empty()) Debug::LogError("LiveMatchMakingUI - Challenges are empty!!");
    if (holder) {
        // Every row goes off first and only the ones filled below come back on, so rows of a
        // longer series do not linger.
        for (int k = 1; k < holder->childCount(); ++k)
            holder->GetChild(k)->gameObject()->SetActive(false);
        for (size_t i = 0; i < tempChallengeList.size() && holder->childCount() > 0; ++i) {
            if (!tempChallengeList[i]) continue;
            const int position = static_cast<int>(i) + 1;
            engine::GameObject* row = nullptr;
            if (holder->childCount() > position) {
                row = holder->GetChild(position)->gameObject();
                row->SetActive(true);
            } else {
                row = engine::Instantiate(holder->GetChild(0)->gameObject(), holder);
                row->SetActive(true);
                // New rows hand over their buttons once, here; reused rows went through this when
                // they were made.
                ReassignListenersToButtons(row->GetComponentsInChildren<engine::Button>(true));
            }
            FillRow(row, *tempChallengeList[i]);
        }
    }
    ShowPanel(true);
    // Undone by LocalBack, so that back closes the challenge list first.
    DisableDefaultDeviceBackBtnFunctionality();
}

void LiveMatchMakingUI::FillRow(engine::GameObject* row, const ChallengeData& c) {
    const SeriesData* series = nullptr;
    for (const auto& s : seriesData)
        if (s && s->SeriesId == selectedSeriesIndex) series = s.get();
    if (series)
        SetText(TextNamed(challengesPanel, "SeriesDescription"), series->Description);
    else
        Debug::LogError("LiveMatchMakingUI - getSeriesData seriesIndex not found, " +
                        std::to_string(selectedSeriesIndex));
    SetText(TextNamed(row, "ChallengeIndex(DonotDelete)"), std::to_string(c.ID));
    // The mere existence of a record counts as completed, whatever the number of stars in it.
    const bool completed =
        tempCompletedChallengeData && tempCompletedChallengeData->StarsOf(c.ID) != nullptr;
    auto* status = TextNamed(row, "StatusText");
    auto* energy = Named(row, "EnergyIcon");
    auto* action = ImageNamed(row, "ActionImage");
    auto buttons = row->GetComponentsInChildren<engine::Button>(true);
    auto* first = buttons.empty() ? nullptr : buttons.front();
    if (c.Locked) {
        SetText(status, "COMING SOON");
        if (status) status->SetColor(kComingSoon);
        if (energy) energy->SetActive(false);
        if (action) action->SetSprite(lockSprite);
        if (first) first->SetInteractable(false);
    } else {
        // Rows are reused between series, so each property changed for a locked row has to be set
        // again here, including the first button's interactable state.
        SetText(status, completed ? "COMPLETED" : "PLAY");
        if (status) status->SetColor(engine::Color::white());
        if (energy) energy->SetActive(!completed);
        if (action) action->SetSprite(completed ? replaySprite : playSprite);
        if (first) first->SetInteractable(true);
    }
    for (auto [team, image] : {std::pair{static_cast<int>(c.TeamA), "TeamAImg"},
                               {static_cast<int>(c.TeamB), "TeamBImg"}}) {
        Data::TeamInfo::GetFlagData flag;
        flag.teamIndex = team;
        // The callback writes to these two locals by reference, so it has to run before EventAsync
        // returns.
        std::shared_ptr<engine::Sprite> sprite;
        std::string teamName;
        flag.callBack = [&sprite, &teamName](std::shared_ptr<TeamFlagData> d) {
            if (!d) return;
            sprite = SpriteOf(d->flagSprite);
            teamName = d->teamName;
        };
        EventAsync(flag);
        auto* img = ImageNamed(row, image);
        // A sprite without a texture is set as well; the team name is then written over it.
        if (img && sprite) img->SetSprite(sprite);
        // Without flag art the team's name stands on the flag.
        if (img && (!sprite || !sprite->texture))
            SetText(TextNamed(img->gameObject(), "TeamName"), teamName);
    }
    if (!c.Description.empty()) SetText(TextNamed(row, "MatchDetails"), c.Description);
    if (!c.Objective.empty()) SetText(TextNamed(row, "Objective"), c.Objective);
}

// Returns whether there was a challenge list to close. The check also keeps the device back
// handling from being re-enabled when BuildRows has not taken it over.
bool LiveMatchMakingUI::LocalBack() {
    if (!ChallengesShown()) return false;
    ReEnableDefaultDeviceBackBtnFunctionality();
    ShowPanel(false);
    return true;
}

std::optional<int> LiveMatchMakingUI::ClickedChallenge(engine::Button* button) const {
    return ReadChallengeId(button, "LiveMatchMakingUI");
}

void LiveMatchMakingUI::OnClick(engine::Button* button) {
    Presentation::LiveMatchMaking<MenuScreenID>::OnClick(button);
    if (!button) return;
    const std::string name = button->gameObject()->name;
    if (name == "LocalBack") {
        LocalBack();
        return;
    }
    if (name != "PlayWithEnergy" && name != "Play") return;
    auto id = ClickedChallenge(button);
    if (!id) return;
    // The second pass, reached through Redispatch once the energy check has succeeded.
    if (name == "Play") {
        EventSync(std::make_shared<UI::UIChallengeEvent>(*id));
        return;
    }
    auto alive = alive_.weak();
    engine::Ref<engine::Button> ref(button);
    // The cost is a fixed 1 here, unlike the ladder, which reads it from each challenge. The check
    // and the setting stored below must use the same number.
    EventSync(
        std::make_shared<CheckEnergyBeforeDelegateInvokeEvent>(1, [this, alive, ref](bool ok) {
            if (alive.expired()) return;
            if (!ok) {
                ShowRewardVideoWithAlertPopUp(
                    Get_GainRewardByVideoOrGoToScreen(MenuScreenID::Store, 3));
                return;
            }
            auto* b = ref.get();
            if (!b) return;
            // Redispatch calls OnClick directly and not through the button, so the second pass can
            // follow although the button is already off.
            b->SetInteractable(false);
            EventAsync(GameSettingsEvent(
                GameSettingsEvent::Pairs{{GameSettingType::CurrentMatchEnergyRequired, 1}}));
            Redispatch(this, b, "Play");
        }));
}

}  // namespace Pavilo

// ---- Story level map ---------------------------------------------------------------------------

void StoryModePannel::ReadFields(const nlohmann::json& f) {
    engine::UIBehaviour::ReadFields(f);
    engine::FieldReader r(f, "StoryModePannel", engine::FieldReader::Style::Layout);
    r("NoOfLevelsToLoad", NoOfLevelsToLoad)("LevelsPrefab", prefabName_)("Slider", sliderName_);
}

void StoryModePannel::Awake() {
    engine::UIBehaviour::Awake();
    // A prefab that is already set wins; the lookup by name is the fallback. The object itself is
    // hidden, and each clone is switched on in AddBatch.
    if (!LevelsPrefab) LevelsPrefab = Named(gameObject(), prefabName_);
    if (LevelsPrefab) LevelsPrefab->SetActive(false);
    // The scroll bar sits beside the map: the nearest one of that name up the hierarchy.
    for (auto* t = transform(); t && !Slider; t = t->parent()) Slider = Named(t, sliderName_);
    Storagebar = Slider ? Slider->GetComponent<engine::Scrollbar>() : nullptr;
    if (Storagebar) {
        // The listener sits on the scroll bar, a separate object that can outlive this one, so it
        // checks the reference before using this.
        engine::Ref<engine::Component> self(this);
        Storagebar->onValueChanged.AddListener([self, this](float v) {
            if (self.get()) OnScroll(v);
        });
    }
}

void StoryModePannel::Start() {
    if (NoOfLevelsToLoad >= 2) AddBatch();
}

// Checked on each change of the bar, so every movement within the last fifth of the range adds
// another batch.
void StoryModePannel::OnScroll(float value) {
    if (value > 0.8f && NoOfLevelsToLoad > 1) AddBatch();
}

// A batch is one segment fewer than NoOfLevelsToLoad: 4 adds three segments, and 1 or less adds
// none, which is why both callers test for at least 2.
void StoryModePannel::AddBatch() {
    if (!LevelsPrefab) return;
    for (int n = 0; n < NoOfLevelsToLoad - 1; ++n) {
        auto* segment = engine::Instantiate(LevelsPrefab, transform());
        segment->SetActive(true);
        // Level runs on over all texts of all segments and batches. At a multiple of 11 the text
        // keeps what the prefab says but the number is still used up: after 10 comes an untouched
        // text, then 12.
        for (auto* t : segment->GetComponentsInChildren<engine::Text>(true)) {
            if (Level % 11 != 0) t->SetText(std::to_string(Level));
            ++Level;
        }
        auto* st = segment->transform();
        // The turn is added to the prefab's own rotation, and opp changes sign after each segment.
        // Starting from 1, the segments turn by +45, -45 and +45 degrees; the sign carries over
        // into the next batch, so the zigzag continues unbroken.
        st->SetLocalRotation(st->localRotation() * engine::Quat::Euler(engine::Vector3{
                                                       0, 0, static_cast<float>(opp) * 45.0f}));
        opp = -opp;
    }
}

}  // namespace cricket
