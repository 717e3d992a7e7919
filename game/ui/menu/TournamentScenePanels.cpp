/*
 * Builds a tournament scene's lists of tournaments, groups and fixtures by copying templates for
 * the data that events deliver, and wires the copies to panel switches. Each list reads its object
 * names in ReadFields and resolves them in Awake, so the names have to be loaded before that; the
 * data is requested in Start or OnEnable. The lists do not call each other: a press sends
 * tournament events and switches the panel, and the next list asks for its own data. The fixtures
 * list also listens for finished matches and stages, and finds its rows by their number.
 */
#include "game/ui/menu/TournamentScenePanels.h"

#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/content/TeamData.h"
#include "game/core/EventUtils.h"
#include "game/core/SceneHandler.h"
#include "game/core/Utils.h"
#include "game/events/ChallengeEvents.h"
#include "game/events/DataQueryEvents.h"
#include "game/modes/TournamentRecords.h"

namespace cricket {

using namespace GameEvents::TournamentEvents;
using GameEvents::Data::TeamInfo::GetTeamName;
using GameEvents::Data::TournamantInfo::GetTeamsByGroupEvent;
using GameEvents::Data::TournamantInfo::GetTournamentSynopsisEvent;

namespace {

// A template or container of the scene by its object name, inactive ones included; logged
// when the scene names one that is not there.
engine::GameObject* SceneObject(const std::string& name, const char* owner) {
    // An empty name means that nothing was configured, so it gives null without a warning.
    if (name.empty()) return nullptr;
    auto* go = engine::World::Instance().FindObject(
        [&name](engine::GameObject* g) { return g->name == name; }, true);
    if (!go) engine::Debug::LogWarning(std::string(owner) + ": no object \"" + name + "\"");
    return go;
}

engine::GameObject* Child(engine::GameObject* root, const std::string& name) {
    return root ? Utils::FindChildGameObject(root->transform(), name, true) : nullptr;
}

engine::Text* TextBelow(engine::GameObject* go) {
    return go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
}

void SetTextBelow(engine::GameObject* go, const std::string& value) {
    if (auto* t = TextBelow(go)) t->SetText(value);
}

void ShowTeamName(engine::GameObject* go, int16_t team) {
    // The callback keeps a plain pointer to the object, so the answer has to come while that
    // object still exists.
    EventAsync(GetTeamName(team, [go](const std::string& n) { SetTextBelow(go, n); }));
}

void DestroyChildren(engine::GameObject* go) {
    if (!go) return;
    auto* t = go->transform();
    // Counts down because each removal shifts the later children. Going up through children 0, 1,
    // 2, removing 0 would move 1 into its slot, and the next step would hit the former 2.
    for (int i = t->childCount() - 1; i >= 0; --i)
        engine::DestroyImmediate(t->GetChild(i)->gameObject());
}

// A copy of a template under a parent, active and named.
engine::GameObject* Make(engine::GameObject* prefab, engine::GameObject* parent,
                         const std::string& name) {
    // A null result tells the callers that the template or parent is missing, and they stop
    // building.
    if (!prefab || !parent) return nullptr;
    auto* go = engine::Instantiate(prefab, parent->transform());
    if (!go) return nullptr;
    go->name = name;
    go->SetActive(true);
    return go;
}

template <class Owner, class F>
void OnClick(engine::GameObject* go, Owner* owner, F&& action) {
    // An object without a button simply gets no listener.
    auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    // The listener belongs to the button and may outlast the owner, so it holds a Ref and does
    // nothing once the owner is gone.
    engine::Ref<Owner> self(owner);
    button->onClick.AddListener([self, action] {
        if (auto* s = self.get()) action(*s);
    });
}

}  // namespace

void ShowTourneScenePanel(TourneScenePanel panel) {
    // The handler is looked up on each call, inactive ones included, and without one the call does
    // nothing. The panel is passed on as a plain number, so the enum values have to match the
    // handler's panel numbers.
    if (auto* handler = engine::FindObjectOfType<TournamentSceneHandler>(true))
        handler->SwitchPanel(static_cast<int>(panel));
}

// ---- Tournaments ------------------------------------------------------------------------------

void TourneSeriesList::ReadFields(const nlohmann::json& f) {
    engine::FieldReader(f, "TourneSeriesList")("prefabSeries", prefabSeriesName_);
}

void TourneSeriesList::Awake() {
    prefabSeries = SceneObject(prefabSeriesName_, "TourneSeriesList");
}

void TourneSeriesList::Start() {
    // Expires with the list, so a late answer does not build into a destroyed object.
    std::weak_ptr<int> alive = alive_;
    EventSync(std::make_shared<GetTournamentSynopsisEvent>(
        [this, alive](std::vector<std::shared_ptr<TournamentSynopsis>>* list) {
            if (!alive.expired()) Build(list);
        }));
}

void TourneSeriesList::Build(const std::vector<std::shared_ptr<TournamentSynopsis>>* list) {
    if (!list) return;
    for (const auto& s : *list) {
        if (!s) continue;
        auto* go = Make(prefabSeries, gameObject(), std::to_string(s->ID));
        // Without a template or parent no later entry could be made either, so the whole build
        // ends here, while an empty list item is merely skipped.
        if (!go) return;
        SetTextBelow(go, s->Title);
        // Copied by value, because the listener runs long after this loop and its synopsis pointer
        // are gone.
        const int16_t id = s->ID;
        OnClick(go, this, [id](TourneSeriesList& l) { l.OnClickTournament(id); });
    }
}

void TourneSeriesList::OnClickTournament(int16_t id) {
    recentTournament = id;
    // The selection goes first: the start event below carries no tournament id, only a team and
    // the overs.
    EventAsync(SetSelectedTournament(id));
    // Read directly after the request, so the callback has to run within that call. Without an
    // answer the tournament is started afresh.
    bool saved = false;
    EventAsync(IsLastTournamentExistsEvent(id, [&saved](bool exists) { saved = exists; }));
    if (saved) {
        // A saved tournament resumes at its fixtures; a new one starts with its groups.
        EventAsync(ContinueTournamentEvent(id));
        ShowTourneScenePanel(TourneScenePanel::Fixtures);
    } else {
        EventAsync(StartTournamentEvent(kUserTeam, kOvers));
        ShowTourneScenePanel(TourneScenePanel::Groups);
    }
}

// ---- Groups -----------------------------------------------------------------------------------

void TourneContriesList::ReadFields(const nlohmann::json& f) {
    engine::FieldReader(f, "TourneContriesList")("prefabGroup", prefabGroupName_)(
        "prefabSeries", prefabSeriesName_);
}

void TourneContriesList::Awake() {
    prefabGroup = SceneObject(prefabGroupName_, "TourneContriesList");
    prefabSeries = SceneObject(prefabSeriesName_, "TourneContriesList");
}

void TourneContriesList::OnEnable() {
    std::weak_ptr<int> alive = alive_;
    // Runs on each showing and only adds blocks; it relies on OnDisable having removed the earlier
    // ones, or the groups would appear twice.
    EventSync(std::make_shared<GetTeamsByGroupEvent>(
        [this, alive](std::vector<std::shared_ptr<GroupInfo>>* groups) {
            if (!alive.expired()) Build(groups);
        }));
}

void TourneContriesList::Build(const std::vector<std::shared_ptr<GroupInfo>>* groups) {
    if (!groups) return;
    for (const auto& g : *groups) {
        if (!g) continue;
        auto* block = Make(prefabGroup, gameObject(), g->name);
        if (!block) return;
        // Looks for the GroupName child explicitly, as the first text below the block could be a
        // different one. Without that child the title is left unset.
        SetTextBelow(Child(block, "GroupName"), g->name);
        for (int16_t team : g->teamIndices) {
            auto* entry = Make(prefabSeries, block, std::to_string(team));
            if (!entry) return;
            ShowTeamName(entry, team);
            // Each team opens the same fixtures panel; the pressed team is not passed on.
            OnClick(entry, this,
                    [](TourneContriesList&) { ShowTourneScenePanel(TourneScenePanel::Fixtures); });
        }
    }
}

// The counterpart of the build in OnEnable. It removes every child of this object, so nothing
// permanent may be placed below it.
void TourneContriesList::OnDisable() { DestroyChildren(gameObject()); }

// ---- Fixtures ---------------------------------------------------------------------------------

void TourneLeaguesList::ReadFields(const nlohmann::json& f) {
    engine::FieldReader(f, "TourneLeaguesList", engine::FieldReader::Style::Layout)(
        "prefabLegue", prefabLegueName_)("leaguesContent", leaguesContentName_)("completedColor",
                                                                                completedColor);
}

void TourneLeaguesList::Awake() {
    prefabLegue = SceneObject(prefabLegueName_, "TourneLeaguesList");
    leaguesContent = SceneObject(leaguesContentName_, "TourneLeaguesList");
}

void TourneLeaguesList::Start() {
    // Wired in Start and not in OnEnable, because a listener added on each showing would run
    // several times for one press.
    OnClick(Child(gameObject(), "Won"), this, [](TourneLeaguesList& l) { l.OnClickResult(true); });
    OnClick(Child(gameObject(), "Lost"), this,
            [](TourneLeaguesList& l) { l.OnClickResult(false); });
    OnClick(Child(gameObject(), "BackBtn"), this,
            [](TourneLeaguesList&) { ShowTourneScenePanel(TourneScenePanel::Tournaments); });
}

void TourneLeaguesList::OnEnable() {
    RequestFixtures();
    // Needed only while rows exist to recolour, so it ends when the list is hidden; the next
    // showing gets the current state from the fresh request.
    matchSubscriptions_.Add(this, &TourneLeaguesList::OnMatchComplete);
    stageSubscriptions_.Add(this, &TourneLeaguesList::OnStageCompleted);
}

// The stage listening stays: a stage that ends while the list is hidden still empties it.
void TourneLeaguesList::OnDisable() {
    matchSubscriptions_.Clear();
    DestroyRows();
}

void TourneLeaguesList::RequestFixtures() {
    std::weak_ptr<int> alive = alive_;
    EventSync(std::make_shared<GetLeagueMatchesEvent>(
        [this, alive](std::vector<std::shared_ptr<LeagueInfo>>* fixtures, int16_t user) {
            if (!alive.expired()) Build(fixtures, user);
        }));
}

void TourneLeaguesList::Build(std::vector<std::shared_ptr<LeagueInfo>>* fixtures, int16_t user) {
    // Stored even when there are no fixtures, and used below to mark the user's own matches.
    userTeam = user;
    if (!fixtures) return;
    for (size_t i = 0; i < fixtures->size(); ++i) {
        const auto& f = (*fixtures)[i];
        if (!f) continue;
        // The row is named after its position in the fixture list, and OnMatchComplete looks it up
        // by leagueID, so the two numberings have to agree. An empty item still uses up its
        // number: with item 1 empty, the rows are "0" and "2".
        auto* row = Make(prefabLegue, leaguesContent, std::to_string(i));
        if (!row) return;
        ShowTeamName(Child(row, "Team1"), f->team1);
        ShowTeamName(Child(row, "Team2"), f->team2);
        auto* image = row->GetComponent<engine::Image>();
        // Without an image the row keeps its team names and only misses the colour.
        if (!image) continue;
        // Completion is tested first, so a finished match of the user gets the completed colour,
        // not the pending one. Open matches between other teams keep the template's colour.
        if (f->isComplete)
            image->SetColor(completedColor);
        else if (f->Involves(userTeam))
            image->SetColor(kPendingColor);
    }
}

void TourneLeaguesList::DestroyRows() { DestroyChildren(leaguesContent); }

void TourneLeaguesList::OnClickResult(bool isUserWon) {
    // Changes no row itself; the rows follow the match and stage events.
    EventAsync(AutoPlayUserMatchEvent(isUserWon));
}

void TourneLeaguesList::OnMatchComplete(OnTournamentMatchComplete& e) {
    // A match without a row, for example after the rows were destroyed, is ignored.
    auto* row = Child(leaguesContent, std::to_string(e.leagueID));
    if (auto* image = row ? row->GetComponent<engine::Image>() : nullptr)
        image->SetColor(completedColor);
}

void TourneLeaguesList::OnStageCompleted(TournamentStageCompleted& e) {
    // The old rows have to go first, since Build only appends and numbers from 0 again; leftover
    // rows would share names with the new ones. After the finals nothing is requested and the
    // tournament panel is shown.
    DestroyRows();
    if (e.stage == TournamentStage::Finals)
        ShowTourneScenePanel(TourneScenePanel::Tournaments);
    else
        RequestFixtures();
}

}  // namespace cricket
