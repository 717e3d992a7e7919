/*
 * Builds the tournament's group list, points table and fixture list from copies of hidden template
 * objects. Showing a screen sends request events, and their callbacks hand the data to the methods
 * that create the blocks and rows. Those callbacks hold a weak token beside the raw screen pointer
 * and do nothing once the screen is gone. The group and fixture screens destroy their rows when
 * hidden, while the points table is rebuilt from scratch at each request. The fixtures screen
 * depends on its request order: the tournament has to be known before the stage and the fixtures
 * can be handled.
 */
#include "game/ui/menu/TournamentScreens.h"

#include "engine/assets/Templates.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "game/content/TeamData.h"
#include "game/core/EventUtils.h"
#include "game/core/Utils.h"
#include "game/events/DataQueryEvents.h"
#include "game/ui/framework/UIUtil.h"

namespace cricket {

using namespace GameEvents;
using Data::TeamInfo::GetTeamName;
using Data::TournamantInfo::GetTeamsByGroupEvent;

namespace {
engine::GameObject* Find(engine::GameObject* root, const std::string& name) {
    return root ? Utils::FindChildGameObject(root->transform(), name, true) : nullptr;
}
engine::Text* TextBelow(engine::GameObject* go) {
    return go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
}
// Puts a team's flag on an image, in its own colours; a team without one keeps the image.
void ShowFlag(engine::Image* img, int16_t team, bool keepAspect) {
    if (!img) return;
    GameEvents::Data::TeamInfo::GetFlagData e;
    e.teamIndex = team;
    e.callBack = [img, keepAspect](std::shared_ptr<TeamFlagData> d) {
        auto s = d ? UIUtil::SpriteOf(d->flagSprite) : nullptr;
        if (!s) return;
        img->SetSprite(s);
        img->SetColor(engine::Color{1, 1, 1, 1});
        img->preserveAspect = keepAspect;
    };
    EventAsync(e);
}
}  // namespace

void GroupSelectionUI::Awake() {
    GroupSelection<MenuScreenID>::Awake();
    auto* go = gameObject();
    prefabGroup = Find(go, "GroupTemplate");
    prefabSeries = Find(go, "TeamEntryTemplate");
    parent = Find(go, "Groups");
    // The templates are part of the screen itself, so they are hidden here and Build activates
    // only the copies.
    for (auto* t : {prefabGroup, prefabSeries})
        if (t) t->SetActive(false);
}

void GroupSelectionUI::OnEnable() {
    GroupSelection<MenuScreenID>::OnEnable();
    // The callback holds a raw this. The token is a member and dies with the screen, so an expired
    // token means that this must no longer be touched.
    std::weak_ptr<int> alive = alive_;
    EventSync(std::make_shared<GetTeamsByGroupEvent>(
        [this, alive](std::vector<std::shared_ptr<GroupInfo>>* groups) {
            if (!alive.expired()) Build(groups);
        }));
}

// Only appends blocks. OnDisable is what empties the parent, so a second call during the same show
// would list the groups twice. Without the parent or either template nothing is built.
void GroupSelectionUI::Build(const std::vector<std::shared_ptr<GroupInfo>>* groups) {
    if (!groups || !parent || !prefabGroup || !prefabSeries) return;
    for (const auto& g : *groups) {
        if (!g) continue;
        auto* block = engine::Instantiate(prefabGroup, parent->transform());
        if (!block) continue;
        block->name = g->name;
        block->SetActive(true);
        if (auto* t = TextBelow(Find(block, "GroupName"))) t->SetText(g->name);
        for (int16_t team : g->teamIndices) {
            auto* entry = engine::Instantiate(prefabSeries, block->transform());
            if (!entry) continue;
            entry->name = std::to_string(team);
            entry->SetActive(true);
            auto* flag = Find(entry, "Flag");
            // The fallback to the first image applies only when there is no child named "Flag". A
            // "Flag" child without an Image component yields null, and ShowFlag then does nothing.
            ShowFlag(flag ? flag->GetComponent<engine::Image>()
                          : entry->GetComponentInChildren<engine::Image>(true),
                     team, true);
            EventAsync(GetTeamName(team, [entry](const std::string& n) {
                if (auto* t = TextBelow(entry)) t->SetText(n);
            }));
        }
    }
}

void GroupSelectionUI::OnDisable() {
    if (parent) {
        auto* t = parent->transform();
        // Walks backwards because DestroyImmediate shortens the child list at once; counting up
        // would skip every second child. All children go, so the templates have to live outside
        // this parent.
        for (int i = t->childCount() - 1; i >= 0; --i)
            engine::DestroyImmediate(t->GetChild(i)->gameObject());
    }
    GroupSelection<MenuScreenID>::OnDisable();
}

}  // namespace cricket

#include <cmath>
#include <cstdio>

#include "game/events/ChallengeEvents.h"
#include "game/modes/TournamentRecords.h"

namespace cricket {

using GameEvents::TournamentEvents::GetPoolTableEvent;
using GameEvents::TournamentEvents::OnTournamentMatchComplete;

// ---- Points table -----------------------------------------------------------------------------

std::string PTGroupSetter::RunRateText(float average) {
    // Rounds to two decimals: 0.456 becomes 45.6, then 46, then 0.46. A value that is not finite,
    // such as the result of dividing by zero, counts as 0.
    const double v = std::isfinite(average) ? std::round(average * 100.0) / 100.0 : 0.0;
    char buf[32];
    // A small negative average such as -0.004 rounds to -0.0. The comparison turns that into plain
    // 0.0, so the table shows "0" and not "-0".
    std::snprintf(buf, sizeof buf, "%g", v == 0.0 ? 0.0 : v);
    return buf;
}

void PTGroupSetter::Awake() {
    groupTeamsPanel = Find(gameObject(), "Rows");
    PTTeamRowPrefab = Find(gameObject(), "PTTeamRowTemplate");
    if (PTTeamRowPrefab) PTTeamRowPrefab->SetActive(false);
}

// Reads teamDetails once, so the list has to be filled before the block is activated, as
// onGetPoolTableEvent does. Later changes to it do not reach the rows; a refresh makes new blocks
// instead.
void PTGroupSetter::Start() {
    if (!groupTeamsPanel || !PTTeamRowPrefab) return;
    for (const auto& [team, stats] : teamDetails) {
        if (!stats) continue;
        // Serves as the serial number in the first column. It is raised after the null check, so a
        // team without stats leaves no gap in the numbering.
        ++numberOfTeams;
        auto* row = engine::Instantiate(PTTeamRowPrefab, groupTeamsPanel->transform());
        if (!row) continue;
        row->name = std::to_string(team);
        row->SetActive(true);
        auto set = [row](const char* column, const std::string& value) {
            if (auto* t = TextBelow(Find(row, column))) t->SetText(value);
        };
        set("S.No.", std::to_string(numberOfTeams));
        set("MatchesPlayed", std::to_string(stats->matchesPlayed));
        set("MatchesWon", std::to_string(stats->matchesWon));
        set("MatchesLost", std::to_string(stats->matchesLost));
        set("MatchesTied", std::to_string(stats->matchesTie));
        set("MatchesN/R", RunRateText(stats->average));
        set("TeamPoints", std::to_string(stats->points));
        if (auto* flag = Find(row, "TeamFlag"))
            ShowFlag(flag->GetComponent<engine::Image>(), team, true);
        EventAsync(GetTeamName(team, [&set](const std::string& n) { set("TeamName", n); }));
    }
}

void TournamentPTPanelUI::Awake() {
    TournamentPointsTable<MenuScreenID>::Awake();
    pointsTableContent = Find(gameObject(), "PointsTableContent");
    PTGroupPrefab = Find(gameObject(), "PTGroupTemplate");
    if (PTGroupPrefab) PTGroupPrefab->SetActive(false);
}

void TournamentPTPanelUI::OnEnable() {
    engine::UIBehaviour::OnEnable();
    SetPTT();
}

void TournamentPTPanelUI::Start() {
    // Subscribing here and not in OnEnable keeps repeated shows from adding the handler again,
    // which would rebuild the table several times per result.
    subscriptions_.Add<OnTournamentMatchComplete>(this, &TournamentPTPanelUI::OnMatchComplete);
}

void TournamentPTPanelUI::OnMatchComplete(OnTournamentMatchComplete&) { SetPTT(); }

void TournamentPTPanelUI::SetPTT() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    std::weak_ptr<int> alive = alive_;
    EventAsync(GetPoolTableEvent([this, alive](std::vector<std::shared_ptr<PoolTableGroup>>* p) {
        if (!alive.expired()) onGetPoolTableEvent(p);
    }));
}

// Rebuilds the whole table. The old blocks are destroyed before the pools are looked at, so a null
// or empty answer leaves an empty table rather than an outdated one.
void TournamentPTPanelUI::onGetPoolTableEvent(
    const std::vector<std::shared_ptr<PoolTableGroup>>* pools) {
    if (!pointsTableContent || !PTGroupPrefab) return;
    auto* content = pointsTableContent->transform();
    for (int i = content->childCount() - 1; i >= 0; --i)
        engine::DestroyImmediate(content->GetChild(i)->gameObject());
    groups.clear();
    if (!pools || pools->empty()) return;
    // With a single pool the name and its padding are switched off; with two or more they are
    // shown. The template itself is changed, so this has to come before the copies are made.
    const bool named = pools->size() > 1;
    for (const char* part : {"Padding", "GroupName"})
        if (auto* go = Find(PTGroupPrefab, part)) go->SetActive(named);
    for (const auto& pool : *pools) {
        if (!pool) continue;
        auto* block = engine::Instantiate(PTGroupPrefab, content);
        if (!block) continue;
        groups.push_back(block);
        if (auto* setter = block->GetComponent<PTGroupSetter>()) {
            setter->teamDetails.clear();
            // Gives the block its own copy of each team's stats, so its rows do not depend on the
            // pool living on after this callback.
            for (const auto& [team, stats] : pool->pool)
                setter->teamDetails.emplace_back(team, std::make_shared<TeamStats>(stats));
        }
        if (auto* t = TextBelow(Find(block, "GroupName"))) t->SetText(pool->groupName);
        block->name = pool->groupName;
        // Activated last, when teamDetails is complete, because the setter's Start builds the rows
        // from it.
        block->SetActive(true);
    }
}

}  // namespace cricket

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/events/ProfileEvents.h"

namespace cricket {

using namespace GameEvents::TournamentEvents;

// ---- Fixtures -------------------------------------------------------------------------------

namespace {
// Accepts null, so callers can pass a container that Awake did not find. Goes from the last child
// to the first because the list shrinks with every DestroyImmediate.
void DestroyChildren(engine::GameObject* go) {
    if (!go) return;
    auto* t = go->transform();
    for (int i = t->childCount() - 1; i >= 0; --i)
        engine::DestroyImmediate(t->GetChild(i)->gameObject());
}
void SetFlag(engine::GameObject* row, const char* part, int16_t team, bool keepAspect) {
    auto* go = Find(row, part);
    ShowFlag(go ? go->GetComponent<engine::Image>() : nullptr, team, keepAspect);
}
}  // namespace

void TournamentFixturesUI::Awake() {
    cricket::FixturesPanel<MenuScreenID>::Awake();
    auto* go = gameObject();
    prefabLeague = Find(go, "FixtureTemplate");
    prefabIPLLeague = Find(go, "IPLFixtureTemplate");
    panelHeader = TextBelow(Find(go, "Heading"));
    FixturesPanel = Find(go, "TournamentFixturesPanel");
    KnockOutPanel = Find(go, "KnockOutStage");
    IPLFixturesPanel = Find(go, "IPLFixturesPanel");
    AllSubPanels = {FixturesPanel, KnockOutPanel, IPLFixturesPanel};
    // The plain layout puts its rows straight into the panel. OnGetLeagues and OnDisable destroy
    // every child of this object, so nothing permanent may be placed under it.
    leaguesContent = FixturesPanel;
    prefabIPLContent = Find(IPLFixturesPanel, "IPLFixturesContent");
    for (auto* t : {prefabLeague, prefabIPLLeague})
        if (t) t->SetActive(false);
}

// The layout is decided by the type of the quarter-final stage alone. Without a selected
// tournament the answer is false.
bool TournamentFixturesUI::IsPlayOffs() const {
    return currentSelectedTournament &&
           currentSelectedTournament->QuarterFinals == TournamentStageType::Playoffs_Knockout;
}

void TournamentFixturesUI::OnEnable() {
    cricket::FixturesPanel<MenuScreenID>::OnEnable();
    // Marks the next unfinished fixture as the one to play. SetStatus clears it at the first such
    // row and OnGetLeagues does not set it again, so it must be set before the list is built.
    isPresentMatch = true;
    std::weak_ptr<int> alive = alive_;
    // Comes before the stage and fixture requests because OnStage and OnGetLeagues return at once
    // while no tournament is set. The tournament is also continued here before its stage is asked
    // for.
    EventSync(std::make_shared<GetSelectedTournamentEvent>(
        [this, alive](std::shared_ptr<TournamentData> t) {
            if (alive.expired() || !t) return;
            currentSelectedTournament = t;
            EventSync(std::make_shared<ContinueTournamentEvent>(t->ID));
        }));
    EventSync(std::make_shared<GetCurrentStage>([this, alive](TournamentStage s) {
        if (!alive.expired()) OnStage(s);
    }));
    EventSync(std::make_shared<GetLeagueMatchesEvent>(
        [this, alive](std::vector<std::shared_ptr<LeagueInfo>>* f, int16_t user) {
            if (!alive.expired()) OnGetLeagues(f, user);
        }));
    StartCoroutine(MoveToCurrentFixture());
}

// The wanted panel is left out of the hiding loop, so a panel that is already showing is not
// switched off and on again. A null panel just hides the others.
void TournamentFixturesUI::ShowSubPanel(engine::GameObject* panel) {
    for (auto* p : AllSubPanels)
        if (p && p != panel) p->SetActive(false);
    if (panel) panel->SetActive(true);
}

void TournamentFixturesUI::OnStage(TournamentStage stage) {
    if (!currentSelectedTournament) return;
    currentStage = stage;
    const bool playOffs = IsPlayOffs();
    const bool league = stage == TournamentStage::Leagues;
    // The play-off layout matters only in the league stage; any other stage uses the bracket panel
    // for both kinds of tournament.
    ShowSubPanel(league ? (playOffs ? IPLFixturesPanel : FixturesPanel) : KnockOutPanel);
    if (panelHeader)
        panelHeader->SetText(league ? (playOffs ? "ZIV FIXTURES" : "TOURNAMENT FIXTURES")
                                    : (playOffs ? "ZIV PLAYOFFS" : "KNOCKOUTS"));
    if (!league) KnockOutButtonSetUp();
}

// In a knock-out stage the screen's own button starts the match; the points table goes.
void TournamentFixturesUI::KnockOutButtonSetUp() {
    auto* go = gameObject();
    // The new name is what OnClick compares against, so it turns the button into the match
    // starter. On a later show no "Next" is found any more and the block is skipped, the button
    // being set up already.
    if (auto* next = Utils::FindChildGameObject(go->transform(), "Next", true)) {
        next->SetActive(true);
        next->name = "StartTournamentMatchButton";
        if (auto* t = TextBelow(next)) t->SetText("START MATCH");
    }
    if (auto* points = Find(go, "PointsTable")) points->SetActive(false);
}

std::string TournamentFixturesUI::setMatchStatus(int n) {
    const char* suffix = n == 1 ? "st" : n == 2 ? "nd" : n == 3 ? "rd" : "th";
    return std::to_string(n) + suffix + " Match";
}

// Tells the result from the user's side, so it is meaningful only for fixtures of userTeam;
// OnGetLeagues filters the others out beforehand.
std::string TournamentFixturesUI::CalculateWinLoss(const LeagueInfo& fixture) {
    // Cleared first so that a request without an answer ends in "No Data" and not in results from
    // an earlier call. The list is read right after the request, so the answer has to arrive
    // within it.
    resultsString.clear();
    EventAsync(GetTournamentResults([&](std::vector<std::shared_ptr<MatchResult>>* results) {
        if (results) resultsString = *results;
    }));
    for (const auto& r : resultsString) {
        if (!r || !fixture.Involves(r->winnerTeam.teamId) ||
            !fixture.Involves(r->looserTeam.teamId))
            continue;
        // The tie is tested first, since the winner's id says nothing then. With userTeam 12, a
        // winner 12 gives "WON" and a winner 7 gives "LOST".
        return r->IsTie() ? "DRAW" : r->winnerTeam.teamId == userTeam ? "WON" : "LOST";
    }
    return "No Data";
}

// Relies on being called in fixture order. For one finished fixture followed by two open ones, the
// rows read the result, "PLAY" and "UPCOMING", because the first open row uses up isPresentMatch.
void TournamentFixturesUI::SetStatus(engine::GameObject* row, const LeagueInfo& f) {
    auto* go = Find(row, "StartTournamentMatchButton");
    auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
    std::string status;
    bool toPlay = false;
    if (!f.isComplete) {
        if (button) button->SetEnabled(true);
        status = isPresentMatch ? "PLAY" : "UPCOMING";
        toPlay = isPresentMatch;
        isPresentMatch = false;
    } else {
        status = CalculateWinLoss(f);
        if (auto* img = go ? go->GetComponent<engine::Image>() : nullptr)
            img->SetColor({35 / 255.0f, 59 / 255.0f, 103 / 255.0f, 1.0f});
    }
    auto* label = TextBelow(go);
    if (label) label->SetText(status);
    if (!button) return;
    // Finished and upcoming rows keep their button as a status label that cannot be pressed. Only
    // the row to play goes on to get its click listener.
    button->SetInteractable(toPlay);
    if (!toPlay) return;
    ReassignListenersToButtons(button);
    if (label) label->SetColor(engine::Color::black());
    // Remembered only with play-offs, since MoveToCurrent works on that layout alone.
    if (IsPlayOffs()) currentFixture = row;
}

void TournamentFixturesUI::OnGetLeagues(std::vector<std::shared_ptr<LeagueInfo>>* fixtures,
                                        int16_t user) {
    if (!currentSelectedTournament) return;
    // Stored before the rows are made, because CalculateWinLoss compares winners with it.
    userTeam = user;
    const bool playOffs = IsPlayOffs();
    auto* container = playOffs ? prefabIPLContent : leaguesContent;
    auto* prefab = playOffs ? prefabIPLLeague : prefabLeague;
    if (!container || !prefab || !fixtures) return;
    DestroyChildren(container);
    // The row it pointed to has just been destroyed. It stays null if the user has no fixture left
    // to play.
    currentFixture = nullptr;
    int n = 0;
    for (const auto& f : *fixtures) {
        // Counts the fixtures of all teams, even the skipped ones, so the label gives the match's
        // place in the stage. A user who plays in the first and fourth fixtures sees "1st Match"
        // and "4th Match".
        ++n;
        if (!f || !f->Involves(user)) continue;
        auto* row = engine::Instantiate(prefab, container->transform());
        if (!row) continue;
        row->name = std::to_string(n);
        row->SetActive(true);
        SetFlag(row, "TeamImage1", f->team1, playOffs);
        SetFlag(row, "TeamImage2", f->team2, playOffs);
        for (auto [part, team] :
             {std::pair{"TeamName1", f->team1}, std::pair{"TeamName2", f->team2}})
            EventAsync(GetTeamName(team, [row, part = part](const std::string& name) {
                if (auto* t = TextBelow(Find(row, part))) t->SetText(name);
            }));
        SetStatus(row, *f);
        if (playOffs)
            if (auto* t = TextBelow(Find(row, "MatchStatus"))) t->SetText(setMatchStatus(n));
    }
}

engine::Routine TournamentFixturesUI::MoveToCurrentFixture() {
    // MoveToCurrent reads the position and height of a row that was created only just before, so
    // it runs a moment later and not in the same call.
    co_await engine::WaitForSeconds(0.1f);
    MoveToCurrent();
}

void TournamentFixturesUI::MoveToCurrent() {
    if (!IPLFixturesPanel || !IPLFixturesPanel->activeInHierarchy() || !currentFixture ||
        !prefabIPLContent)
        return;
    auto* row = dynamic_cast<engine::RectTransform*>(currentFixture->transform());
    if (!row) return;
    moveScrollToCurrent = row->localPosition().y;
    const float h = row->rect().height;
    // Shifts the list by the row's offset less one and a half row heights. A row at y -300 with
    // height 100 gives -(100 + 50 - 300), so the content moves to y 150.
    prefabIPLContent->transform()->SetLocalPosition(
        {0.0f, -(h + 0.5f * h + moveScrollToCurrent), 0.0f});
}

void TournamentFixturesUI::OnClick(engine::Button* button) {
    cricket::FixturesPanel<MenuScreenID>::OnClick(button);
    if (!button || button->gameObject()->name != "StartTournamentMatchButton") return;
    std::weak_ptr<int> alive = alive_;
    // The row can be destroyed while the energy check is pending, so the button is held through a
    // Ref and tested again in the callback.
    engine::Ref<engine::Button> ref(button);
    EventSync(std::make_shared<GameEvents::CheckEnergyBeforeDelegateInvokeEvent>(
        1, [this, alive, ref](bool ok) {
            if (alive.expired()) return;
            if (!ok) {
                ShowRewardVideoWithAlertPopUp(
                    Get_GainRewardByVideoOrGoToScreen(MenuScreenID::Store, 3));
                return;
            }
            auto* b = ref.get();
            if (!b) return;
            // The base handler goes by the button's name, so this second call, made once the
            // energy check has passed, runs under a different one. The old name has to be put
            // back, because this method and SetStatus look for it.
            b->gameObject()->name = "HasEnergy";
            cricket::FixturesPanel<MenuScreenID>::OnClick(b);
            b->gameObject()->name = "StartTournamentMatchButton";
            b->SetInteractable(false);
        }));
}

void TournamentFixturesUI::OnDisable() {
    // Stopped before the rows are destroyed, so that a pending scroll cannot reach for a row that
    // no longer exists.
    StopAllCoroutines();
    DestroyChildren(leaguesContent);
    DestroyChildren(prefabIPLContent);
    currentFixture = nullptr;
    cricket::FixturesPanel<MenuScreenID>::OnDisable();
}

}  // namespace cricket
