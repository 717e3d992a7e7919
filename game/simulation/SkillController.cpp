/*
 * Shows skill ratings above the bowler and the two batsmen and announces the same numbers as
 * events. Initialize obtains the label template, OnPlayersLoaded builds a label for each of the
 * three, and UpdateSkills fills them at session start and after each ball. OnSubState decides when
 * they are visible. The labels must exist before ratings arrive for the numbers to appear on them,
 * though the events go out either way.
 */
#include "game/simulation/SkillController.h"

#include <cmath>

#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/base/EventManager.h"
#include "game/content/PlayerData.h"
#include "game/core/EventUtils.h"
#include "game/core/InMatchWidgets.h"
#include "game/events/AssetInfoEvents.h"
#include "game/simulation/PlayerController.h"
#include "game/simulation/actors/Cricketer.h"
#include "game/simulation/actors/IActor.h"

namespace cricket {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;

namespace {

// Gives null both for a missing object and for one without an ISkillLabel, so callers need a
// single test.
ISkillLabel* LabelOf(engine::GameObject* go) {
    return go ? go->GetComponent<ISkillLabel>() : nullptr;
}

}  // namespace

SkillController::SkillController() = default;
SkillController::~SkillController() { UnRegisterEvents(); }

void SkillController::Initialize() {
    EventAsync(Data::AssetInfo::LoadPrefabEvent(
        kBundle, kTemplate,
        [this](std::shared_ptr<engine::ObjectTemplate> t) { skillCanvas_OBJ = std::move(t); }));
    // A template not delivered by this point is reported as missing, but the controller carries
    // on: MakeLabel returns null and ratings are still announced.
    if (!skillCanvas_OBJ) engine::Debug::LogError("Skillcanvas prefab not found...");
    skillUpdateEvent = std::make_shared<SkillUpdateEvent>();
    RegisterEvents();
}

void SkillController::Release() { UnRegisterEvents(); }

void SkillController::RegisterEvents() {
    // Keeps a repeated call from adding the same four handlers again.
    if (registered_) return;
    registered_ = true;
    subscriptions_.Add(this, &SkillController::OnPlayersLoaded);
    subscriptions_.Add(this, &SkillController::OnMatchData);
    subscriptions_.Add(this, &SkillController::OnSessionStarted);
    subscriptions_.Add(this, &SkillController::OnSubState);
}

void SkillController::UnRegisterEvents() {
    if (!registered_) return;
    registered_ = false;
    subscriptions_.Clear();
}

void SkillController::RaiseSkillEvent(CricketerType type, int value) {
    // Covers a call made before Initialize. Afterwards the one event object is refilled for each
    // raise.
    if (!skillUpdateEvent) skillUpdateEvent = std::make_shared<SkillUpdateEvent>();
    skillUpdateEvent->cricketerType = type;
    skillUpdateEvent->skillValue = value;
    if (type == CricketerType::Batsman)
        batsmanSkill = value;
    else
        bowlerSkill = value;
    EventAsync(skillUpdateEvent);
}

engine::GameObject* SkillController::MakeLabel(const char* name, engine::Transform* head,
                                               bool bowling) {
    if (!skillCanvas_OBJ) return nullptr;
    engine::GameObject* go = engine::Instantiate(*skillCanvas_OBJ);
    // Callers must accept null, which means no template or a failed instantiation. An object
    // without an ISkillLabel is still returned, just not set up.
    if (!go) return nullptr;
    go->name = name;
    if (auto* label = LabelOf(go)) {
        label->SetHeadTransform(head);
        if (bowling)
            label->SetBowling();
        else
            label->SetBating();
    }
    return go;
}

void SkillController::OnPlayersLoaded(PlayersLoaded& e) {
    for (IActor* actor : e.players) {
        if (!actor) continue;
        // The actor's own transform is the fallback; a Cricketer with a head set is labelled at
        // the head instead.
        engine::Transform* head = actor->transform();
        if (auto* c = dynamic_cast<Cricketer*>(actor); c && c->head) head = c->head;
        switch (static_cast<CricketerType>(actor->GetActorType())) {
            case CricketerType::Bowler:
                bowlerHead = head;
                bowlerSkillCanvas = MakeLabel("Bowler_Skill_UI", head, true);
                break;
            case CricketerType::Batsman:
                batsmanHead = head;
                batsmanSkillCanvas = MakeLabel("Batsman_Skill_UI", head, false);
                break;
            case CricketerType::Runner:
                runnerHead = head;
                runnerSkillCanvas = MakeLabel("Runner_Skill_UI", head, false);
                break;
            // Other actors, such as fielders and the keeper, get no label.
            default:
                break;
        }
    }
}

void SkillController::OnMatchData(MatchDataAfterBallCompleteEvent& e) {
    UpdateSkills(e.matchData.get());
}

void SkillController::OnSessionStarted(OnTeamSessionStartedEvent& e) {
    UpdateSkills(e.matchData.get());
}

// Does nothing without match data or an installed activePlayers reader, leaving the labels with
// their previous values.
void SkillController::UpdateSkills(const GameLogic::MatchData* data) {
    const auto& reader = PlayerController::Readers().activePlayers;
    if (!data || !reader) return;
    const auto players = reader(*data);
    auto announce = [this](const std::shared_ptr<PlayerData>& p, bool bowling,
                           engine::GameObject* labelObject, CricketerType type) {
        // A place with no player keeps its old number and raises no event.
        if (!p) return;
        // The fraction is cut off, not rounded: a rating of 78.9 becomes 78. Label and event share
        // this value, so they cannot disagree.
        const int value =
            static_cast<int>(std::trunc(bowling ? p->GetBowlingRating() : p->GetBattingRating()));
        if (auto* label = LabelOf(labelObject)) label->UpdateValue(value);
        RaiseSkillEvent(type, value);
    };
    announce(players.striker, false, batsmanSkillCanvas.get(), CricketerType::Batsman);
    announce(players.nonStriker, false, runnerSkillCanvas.get(), CricketerType::Runner);
    announce(players.bowler, true, bowlerSkillCanvas.get(), CricketerType::Bowler);
}

void SkillController::ShowLabels(bool show) {
    // The references are null until the players have loaded, while sub-state events may come
    // earlier.
    for (auto* go : {bowlerSkillCanvas.get(), batsmanSkillCanvas.get(), runnerSkillCanvas.get()})
        if (go) go->SetActive(show);
}

void SkillController::OnSubState(FSMSubStateEvent& e) {
    // Any other main state hides the labels, including Replay, which PlayerController handles like
    // live play.
    if (e.mainState != ToInt(InGameStateType::GamePlay)) {
        ShowLabels(false);
        return;
    }
    switch (static_cast<GamePlayStateType>(e.subState)) {
        case GamePlayStateType::MarkerPlacement:
        case GamePlayStateType::TapToContinue:
            ShowLabels(true);
            break;
        case GamePlayStateType::BowlerRun:
            // Hidden once the bowler starts the run. Later sub-states fall to the default and
            // change nothing, so the labels stay hidden until the next marker placement or
            // tap-to-continue step.
            ShowLabels(false);
            break;
        default:
            break;
    }
}

}  // namespace cricket
