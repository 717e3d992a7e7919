/*
 * Fills the objectives panel of a challenge match and keeps its stars, check marks and task
 * counters up to date. Awake collects the counter lines of each row and hides them. Start switches
 * the object off outside the challenge modes; otherwise it loads the objectives, subscribes to
 * completion and tracker events, asks for the current trackers and opens the panel. Events may
 * number objectives by position while rows follow the star, so both the star handler and RowOf
 * translate through the challenge's Subchallenges.
 */
#include "game/ui/hud/ObjectivesUI.h"

#include <charconv>

#include "engine/anim/Animator.h"
#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/CricketUtils.h"
#include "game/core/EventUtils.h"
#include "game/events/SettingsEvent.h"
#include "game/match/innings/CricketChallenge.h"

namespace cricket::Presentation {

using namespace GameEvents::ChallengeEvents;
using engine::Debug;

namespace {

// to_chars writes the shortest form, so a whole number of overs reads "5" without trailing zeros.
std::string Overs(int balls) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, CricketUtils::BallToOver(balls));
    return std::string(buf, res.ptr);
}

const char* Prefix(ChallengeTaskType type) {
    switch (type) {
        case ChallengeTaskType::TeamScore:
            return "TS";
        case ChallengeTaskType::PlayerScore:
            return "PS";
        case ChallengeTaskType::BoundaryScore:
            return "BS";
        case ChallengeTaskType::Over:
            return "OL";
        case ChallengeTaskType::DotBall:
            return "DB";
        case ChallengeTaskType::Four:
            return "FR";
        case ChallengeTaskType::Six:
            return "SX";
        case ChallengeTaskType::Boundary:
            return "BD";
        case ChallengeTaskType::Wicket:
            return "WK";
        // Other types get no prefix, and their label starts with " : ".
        default:
            return "";
    }
}

}  // namespace

ObjectivesUI::ObjectivesUI() : IsOpen_AnimID(engine::Animator::StringToHash("IsOpen")) {}

// Copies the configuration alone. Animator, lines, challenge and subscriptions belong to one
// instance and are set up again by Awake and Start.
ObjectivesUI::ObjectivesUI(const ObjectivesUI& o)
    : UIScreenChild(o), IsOpen_AnimID(o.IsOpen_AnimID), taskPanel(o.taskPanel) {}

void ObjectivesUI::ReadFields(const nlohmann::json& f) {
    std::vector<std::string> paths;
    engine::FieldReader(f, "ObjectivesUI")("taskPanel", paths);
    // Cleared first, so reading the fields again replaces the panels instead of adding to them.
    // The paths are resolved later, in Awake.
    taskPanel.clear();
    for (auto& p : paths) {
        engine::PathRef<engine::Transform> r;
        r.SetPath(p);
        taskPanel.push_back(r);
    }
}

void ObjectivesUI::Awake() {
    UIScreenChild::Awake();
    _animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    // One list per objective, kept in objective order; an objective without lines has none.
    challengeTaskList.assign(taskPanel.size(), {});
    for (size_t i = 0; i < taskPanel.size(); ++i) {
        auto* panel = taskPanel[i].Get(gameObject());
        // A panel that isn't found keeps its empty list, so the later rows keep their index.
        if (!panel) continue;
        for (int c = 0; c < panel->childCount(); ++c) {
            auto* line = panel->GetChild(c)->gameObject();
            // Lines start hidden; FillTasks shows those that have a tracker.
            line->SetActive(false);
            challengeTaskList[i].push_back(line);
        }
    }
    Debug::Log("challengeTaskList : " + std::to_string(taskPanel.size()));
}

void ObjectivesUI::Start() {
    UIScreenChild::Start();
    // Set through a reference capture, so the settings handler must answer before EventAsync
    // returns. Without an answer the panel is switched off.
    bool challengeMode = false;
    using GameEvents::GameSettingsEvent;
    EventAsync(GameSettingsEvent(
        [&challengeMode](GameSettingsEvent::Pairs& pairs) {
            for (const auto& p : pairs) {
                if (p.key != GameSettingType::GameMode) continue;
                const auto mode = static_cast<GameMode>(p.val);
                challengeMode = mode == GameMode::PlayerChallenges ||
                                mode == GameMode::LiveChallenges || mode == GameMode::CareerMode;
            }
        },
        {GameSettingType::GameMode}));
    if (!challengeMode) {
        gameObject()->SetActive(false);
        return;
    }
    // Comes before the subscriptions because OnStarChallengeCompleted needs challenge_ to
    // translate the star, and FillObjectives resets the star toggles.
    EventAsync(GetCurrentChallengeEvent(
        [this](std::shared_ptr<IChallenge> challenge) { FillObjectives(challenge); }));
    // Clearing first keeps a repeated Start from registering the handlers twice.
    subscriptions_.Clear();
    subscriptions_.Add(this, &ObjectivesUI::OnStarChallengeCompleted);
    subscriptions_.Add(this, &ObjectivesUI::OnChallengeTrackerUpdated);
    std::weak_ptr<int> alive = alive_.weak();
    EventSync(GetChallengeTrackersEvent([this, alive](TrackerLists* trackers) {
        if (!alive.expired() && trackers && !trackers->empty()) FillTasks(*trackers);
    }));
    SetOpen(true);
}

void ObjectivesUI::OnClick(engine::Button* button) {
    if (button && button->gameObject()->name == "Objective" && _animator)
        _animator->SetBool(IsOpen_AnimID, !_animator->GetBool(IsOpen_AnimID));
}

void ObjectivesUI::SetOpen(bool open) {
    if (_animator) _animator->SetBool(IsOpen_AnimID, open);
}

bool ObjectivesUI::IsOpen() const { return _animator && _animator->GetBool(IsOpen_AnimID); }

void ObjectivesUI::OnStarChallengeCompleted(StarChallengeCompletedEvent& e) {
    if (!e.Success) return;
    SetOpen(true);
    // The star comes as the objective's index; a challenge without a two-star objective
    // reports its three-star objective as index 1.
    ChallengeStar star = e.Star;
    // Example: with one-star and three-star objectives only, the three-star one sits at index 1.
    // The event brings 1, Subchallenges[1] says ThreeStar, and Task3Panel is ticked instead of
    // Task2Panel. Without a usable entry the event's own value is kept.
    if (auto* c = dynamic_cast<Challenges::CricketChallenge*>(challenge_.get())) {
        const int i = static_cast<int>(e.Star);
        // The negative check has to come before the cast to size_t, which would turn -1 into a
        // huge index.
        if (i >= 0 && static_cast<size_t>(i) < c->Subchallenges.size() && c->Subchallenges[i])
            star = c->Subchallenges[static_cast<size_t>(i)]->star;
    }
    if (star == ChallengeStar::ThreeStar)
        Tick("Task3Panel", "Star3");
    else if (star == ChallengeStar::TwoStar)
        Tick("Task2Panel", "Star2");
}

void ObjectivesUI::OnChallengeTrackerUpdated(ChallengeTrackerUpdated& e) {
    if (e.trackers) FillTasks(*e.trackers);
}

// Sets two separate toggles, the check mark inside the row and the star found from the panel's
// root. Either may be missing.
void ObjectivesUI::Tick(const std::string& row, const std::string& star) {
    if (auto* r = FindChild(transform(), row))
        if (auto* check = FillDataGetComponent<engine::Toggle>(r->transform(), "CheckMarkToggle"))
            check->SetIsOn(true);
    if (auto* s = FillDataGetComponent<engine::Toggle>(transform(), star)) s->SetIsOn(true);
}

void ObjectivesUI::FillObjectives(const std::shared_ptr<IChallenge>& challenge) {
    if (!challenge) return;
    auto* c = dynamic_cast<Challenges::CricketChallenge*>(challenge.get());
    if (!c) {
        Debug::LogError("ObjectivesUI - Cannot TypeCast to 'CricketChallenge'");
        return;
    }
    // Kept as shared ownership, so the challenge is still there when a star event arrives. A null
    // or differently typed challenge returns above and leaves the earlier one in place.
    challenge_ = challenge;
    const std::string* descriptions[] = {&c->Objective, &c->TwoStarDescription,
                                         &c->ThreeStarDescription};
    // Index 0 fills Task1Panel and Star1, and so on. An empty description hides both the row and
    // its star.
    for (int i = 0; i < 3; ++i) {
        const std::string& d = *descriptions[i];
        const std::string n = std::to_string(i + 1);
        if (auto* row = FindChild(transform(), "Task" + n + "Panel")) {
            row->SetActive(!d.empty());
            if (!d.empty())
                if (auto* t = FillDataGetComponent<engine::Text>(row->transform(), "Task"))
                    t->SetText(d);
        }
        if (auto* star = FindChild(transform(), "Star" + n)) {
            star->SetActive(!d.empty());
            if (auto* toggle = star->GetComponent<engine::Toggle>()) toggle->SetIsOn(false);
        }
    }
}

// The row of tracker list i: its objective's star. A challenge without a two-star objective
// has its three-star trackers in list 1; they belong to the three-star row.
size_t ObjectivesUI::RowOf(const TrackerLists& trackers, size_t i) {
    // The first tracker with a matching subchallenge decides for the whole list; if none has one,
    // the list index is the row. The caller must pass i below trackers.size().
    for (const auto& t : trackers[i]) {
        auto* c = t && t->challengeTask ? t->challengeTask->challenge : nullptr;
        if (!c || i >= c->Subchallenges.size() || !c->Subchallenges[i]) continue;
        const int star = static_cast<int>(c->Subchallenges[i]->star);
        if (star >= 0) return static_cast<size_t>(star);
    }
    return i;
}

void ObjectivesUI::FillTasks(const TrackerLists& trackers) {
    for (size_t i = 0; i < trackers.size(); ++i) {
        const size_t row = RowOf(trackers, i);
        // Trackers without a row, or beyond the lines a row has, are not shown.
        if (row >= challengeTaskList.size()) continue;
        const auto& lines = challengeTaskList[row];
        for (size_t j = 0; j < trackers[i].size() && j < lines.size(); ++j) {
            // A null tracker still takes up its position, so tracker j always belongs to line j.
            if (!trackers[i][j]) continue;
            lines[j]->SetActive(true);
            if (auto* t = lines[j]->GetComponentInChildren<engine::Text>(true))
                t->SetText(TrackerLabel(*trackers[i][j]));
        }
    }
}

std::string ObjectivesUI::TrackerLabel(const ChallengeTracker& tracker) {
    // A tracker without a task gets type None and target 0, so a counter of 3 reads " : 3/0".
    const ChallengeTaskType type =
        tracker.challengeTask ? tracker.challengeTask->TaskType : ChallengeTaskType::None;
    const int target = tracker.challengeTask ? tracker.challengeTask->TargetValue() : 0;
    // Over tasks count in balls, so both counter and target go through Overs; the other types
    // print plain numbers, such as "WK : 2/3".
    if (type == ChallengeTaskType::Over)
        return std::string(Prefix(type)) + " : " + Overs(tracker.counter) + "/" + Overs(target);
    return std::string(Prefix(type)) + " : " + std::to_string(tracker.counter) + "/" +
           std::to_string(target);
}

}  // namespace cricket::Presentation
