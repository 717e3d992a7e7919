/*
 * Drives the tournament from the main menu to the start of each fixture by pressing buttons on
 * whichever screen is active, and keeps the run's state between matches. A call of AtMenu makes at
 * most one press, after which Did sets a pause and clears the stuck timer. AtFixtures hands over
 * to a match by returning true, and OnMatchOver brings the run back, ending it once no fixture is
 * left. The champion comes separately, from the event Subscribe listens for. Queries to the game
 * write into locals by reference, so their callbacks must run before the asking function returns.
 */
#include "app/autoplay/AutoPlayTournament.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/log/Console.h"
#include "engine/log/Debug.h"
#include "engine/net/Http.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/base/EventManager.h"
#include "game/base/GameConsts.h"
#include "game/content/TeamData.h"
#include "game/core/EventUtils.h"
#include "game/core/Utils.h"
#include "game/events/ChallengeEvents.h"
#include "game/events/DataQueryEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/events/UIEvents.h"
#include "game/modes/TournamentRecords.h"
#include "game/ui/menu/TeamSelectionUI.h"

namespace cricket::app {

using namespace GameEvents;
using namespace GameEvents::TournamentEvents;
using GameEvents::Data::TeamInfo::GetTeamName;
using GameEvents::Data::TournamantInfo::GetTournamentSynopsisEvent;

namespace {
// Falls back to the number: team 7 reads "7" when the callback is not run or delivers an empty
// name, so log lines always have something to show.
std::string TeamName(int team) {
    std::string name = std::to_string(team);
    EventAsync(GetTeamName(team, [&name](const std::string& n) {
        if (!n.empty()) name = n;
    }));
    return name;
}

// The interactable active button of that name under `root` (anywhere when null).
engine::Button* ButtonNamed(const std::string& name, engine::GameObject* root = nullptr) {
    for (auto* b : engine::FindObjectsOfType<engine::Button>(false)) {
        if (b->gameObject()->name != name || !b->IsInteractable()) continue;
        if (root && !b->transform()->IsChildOf(root->transform())) continue;
        return b;
    }
    return nullptr;
}

// A screen that exists but is switched off, itself or through a parent, gives null just like a
// missing one, so callers need only one test.
engine::GameObject* ActiveScreen(const char* name) {
    auto* go = engine::GameObject::Find(name);
    return go && go->activeInHierarchy() ? go : nullptr;
}

std::string LabelOf(engine::Button* b) {
    auto* t = b ? b->gameObject()->GetComponentInChildren<engine::Text>(false) : nullptr;
    return t ? t->text() : std::string();
}

// Energy regenerates over real minutes; the player of a long run has waited for it.
void EnsureEnergy() {
    // The -1 survives if the query never answers, and then nothing is added. Otherwise only less
    // than one whole point triggers the grant: 0.4 gains a point, 1.0 is left alone.
    float energy = -1.0f;
    EventAsync(Energy::GetTimeToRegen([&](float left, double) { energy = left; }));
    if (energy < 0.0f || energy >= 1.0f) return;
    engine::Debug::Log("Autoplay: no energy left; the player waits for one point");
    EventAsync(UpdateEnergyEvent(1));
}
}  // namespace

struct TournamentDriver::Impl {
    int overs = 2;
    // Seconds still to pass before the next press. Did and OnMatchOver set it, and Step counts it
    // down.
    double wait = 0.0;
    double stuck = 0.0;  // seconds on the menu without a step forward
    std::string lastStep;
    int16_t id = -1;
    // Stays -1 until NextFixture first runs, which fills it in as a side effect. Finish compares
    // the champion with it.
    int16_t user = -1;
    int matches = 0;
    // Negative means that no final has been recorded, which Finish reports as a tournament without
    // a champion.
    int16_t champion = -1;
    bool done = false;
    std::string failure, championLine;
    // The stage of the fixture last started. It is kept because OnMatchOver reports after the
    // match, when the game's own current stage may have moved on.
    TournamentStage stage = TournamentStage::Leagues;

    TournamentStage CurrentStage() {
        TournamentStage s = TournamentStage::Leagues;
        EventAsync(GetCurrentStage([&s](TournamentStage v) { s = v; }));
        return s;
    }

    // The winner counts only if the game still reports the finals stage while this event is
    // handled. Winners of earlier stages are ignored, so the champion stays -1 until then.
    void OnMatchRecorded(OnTournamentMatchComplete& e) {
        if (CurrentStage() == TournamentStage::Finals) champion = e.winnerTeam;
    }

    // The user's next fixture, or null when the user has none left.
    std::shared_ptr<LeagueInfo> NextFixture() {
        std::shared_ptr<LeagueInfo> next;
        EventAsync(GetLeagueMatchesEvent(
            [&](std::vector<std::shared_ptr<LeagueInfo>>* fixtures, int16_t userTeam) {
                // Stored before the list is examined, so the user's team is known even when there
                // are no fixtures or all of them are complete.
                user = userTeam;
                if (!fixtures) return;
                // The first open fixture in list order wins. Matches between two computer sides
                // are passed over because they do not involve the user's team.
                for (const auto& f : *fixtures)
                    if (f && !f->isComplete && f->Involves(userTeam)) {
                        next = f;
                        return;
                    }
            }));
        return next;
    }

    void Finish() {
        done = true;
        if (champion < 0) {
            championLine = "the tournament ended without a champion";
            return;
        }
        championLine = "champion: " + TeamName(champion) +
                       (champion == user ? " (the user's side)" : " (a computer's side)") +
                       " after " + std::to_string(matches) + " matches on the field";
        engine::Debug::Log("Autoplay: " + championLine);
    }

    // A step of the run; `told` ones are the run's own summary and go to the console too.
    void Did(const std::string& what, bool told = false) {
        // Only the logging is skipped for a repeated step. The timers below are reset every time,
        // so pressing the same button again still counts as progress.
        if (what != lastStep) {
            if (told)
                engine::Console::Note("Autoplay: " + what);
            else
                engine::Debug::Log("Autoplay: " + what);
        }
        lastStep = what;
        stuck = 0.0;
        wait = 0.5;  // the screen opens at the next drains
    }

    // One step along the menu path, as a player taps: main menu, tournament list, the
    // continue-or-new offer or the team selection, the group stage, the fixtures.
    bool Step(double dt) {
        // Both clocks run on every call, including those inside the pause. After a press at 1/60 s
        // a frame, about 30 calls go by before the next one, and the stuck timer grows through all
        // of them.
        wait -= dt;
        stuck += dt;
        if (done || !failure.empty()) return false;
        // Counts from the last Did, so a screen whose button never becomes interactable ends here
        // too. Once the failure is set, the test above stops every later step.
        if (stuck > 30.0) {
            failure = "the tournament's menu path is stuck after \"" + lastStep + "\"";
            return false;
        }
        if (wait > 0.0) return false;
        // Asked only after at least one match, since before the tournament is chosen there may be
        // no fixtures to find. The call also refreshes the user's team, which Finish needs for its
        // line.
        if (matches > 0 && !NextFixture()) {
            Finish();
            return false;
        }
        // Screens are tested from the furthest along back to the main menu. If several are active
        // at once, the one nearest to a match gets the press.
        if (auto* screen = ActiveScreen("FixturesPanel")) return AtFixtures(screen);
        if (auto* screen = ActiveScreen("GroupStage")) {
            if (auto* b = ButtonNamed("Next", screen)) {
                Did("the group stage's Next");
                b->Press();
            }
            return false;
        }
        if (auto* screen = ActiveScreen("TeamSelection")) {
            if (auto* b = ButtonNamed("PlayWithEnergy", screen)) {
                // The run's overs stand for the carousel's choice (it offers no short counts).
                if (auto* ts = screen->GetComponent<Pavilo::TeamSelectionUI>())
                    ts->numberOfOvers = overs;
                Did("starting tournament " + std::to_string(id) + " with " + std::to_string(overs) +
                        " overs a side",
                    true);
                b->Press();
            }
            return false;
        }
        if (auto* screen = ActiveScreen("TournamentSelection")) return AtSelection(screen);
        if (ActiveScreen("MainMenu")) {
            // The menu opens the tournament list only with a connection; a machine without
            // one (a test container) counts as connected for the run.
            if (!Utils::IsNetReachable()) {
                engine::Debug::Log("Autoplay: no network interface; the run counts as online");
                engine::Http::SetReachabilityOverride(2);
            }
            if (auto* b = ButtonNamed("Tournament")) {
                Did("the main menu's tournament button");
                b->Press();
            }
        }
        return false;
    }

    bool AtSelection(engine::GameObject* screen) {
        // The two pop-ups are handled before the list, so while either is open no league button is
        // pressed behind it.
        if (auto* offer = ActiveScreen("TornamentMatchPopUP")) {
            if (auto* b = ButtonNamed("Continue", offer)) {
                // The run's own start is told; continuing between its matches is a step.
                Did("tournament " + std::to_string(id) + " is continued from its stored progress",
                    matches == 0);
                b->Press();
            }
            return false;
        }
        if (auto* fee = ActiveScreen("EntryFeePopUP")) {
            // Without an interactable button to buy coins there is no way past the fee, so the run
            // fails at once instead of waiting for the stuck timer.
            auto* b = ButtonNamed("BuyCoins", fee);
            if (!b) {
                failure = "the entry fee of tournament " + std::to_string(id) + " cannot be paid";
                return false;
            }
            Did("the entry fee is paid in coins");
            b->Press();
            return false;
        }
        // The first league button of the list: the first tournament offered.
        auto* parent =
            Utils::FindChildGameObject(screen->transform(), "TournamentLeaguesParent", false);
        // A list with no rows yet is not an error: the next calls look again, until the stuck
        // limit is reached.
        if (!parent || parent->transform()->childCount() == 0) return false;
        auto* row = parent->transform()->GetChild(0);
        if (row->childCount() == 0) return false;
        auto* slot = row->GetChild(0)->gameObject();
        auto* b = slot->GetComponent<engine::Button>();
        if (!b || !b->IsInteractable()) {
            failure = "the first tournament cannot be chosen";
            return false;
        }
        // The slot's object name carries the tournament's number. atoi gives 0 for a name that
        // does not start with one.
        id = static_cast<int16_t>(std::atoi(slot->name.c_str()));
        Did("tournament " + std::to_string(id) + " (" + LabelOf(b) + ") is chosen");
        b->Press();
        return false;
    }

    // The row to play in the league stage, the screen's start button in a knock-out stage.
    bool AtFixtures(engine::GameObject* screen) {
        engine::Button* start = nullptr;
        // The name alone is not enough to pick the button: it must also lie under this screen and
        // be labelled as playable, so a row with any other label is skipped.
        for (auto* b : engine::FindObjectsOfType<engine::Button>(false))
            if (b->gameObject()->name == "StartTournamentMatchButton" && b->IsInteractable() &&
                b->transform()->IsChildOf(screen->transform()) &&
                (LabelOf(b) == "PLAY" || LabelOf(b) == "START MATCH")) {
                start = b;
                break;
            }
        auto next = NextFixture();
        if (!start || !next) return false;
        // Stage, energy and the session setting are all settled before the press, because the
        // press starts the match and the caller is then told that it is on its way.
        stage = CurrentStage();
        EnsureEnergy();
        EventAsync(
            GameSettingsEvent(GameSettingsEvent::Pairs{{GameSettingType::IsSavedSession, 0}}));
        Did(std::string(ToString(stage)) + " fixture " + TeamName(next->team1) + " v " +
            TeamName(next->team2));
        start->Press();
        return true;
    }
};

TournamentDriver::TournamentDriver(int overs) : impl_(std::make_unique<Impl>()) {
    impl_->overs = overs;
}
// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares that type.
TournamentDriver::~TournamentDriver() = default;

bool TournamentDriver::AtMenu(double dt) { return impl_->Step(dt); }

void TournamentDriver::OnMatchOver(const std::string& result) {
    ++impl_->matches;
    engine::Console::Note("Autoplay: tournament match " + std::to_string(impl_->matches) + " (" +
                          std::string(ToString(impl_->stage)) + "): " + result);
    // Replaces whatever pause was left, giving the menu a full second before the first step after
    // a match.
    impl_->wait = 1.0;
}

void TournamentDriver::Subscribe() {
    auto* impl = impl_.get();
    EventManager::Instance().AddListener<OnTournamentMatchComplete>(
        EventManager::EventDelegate<OnTournamentMatchComplete>::Bind(
            impl, [impl](OnTournamentMatchComplete& e) { impl->OnMatchRecorded(e); }));
}

bool TournamentDriver::Done() const { return impl_->done; }
const std::string& TournamentDriver::Failure() const { return impl_->failure; }
const std::string& TournamentDriver::ChampionLine() const { return impl_->championLine; }

}  // namespace cricket::app
