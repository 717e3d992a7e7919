/*
 * Plays a whole tournament unattended, one menu visit at a time. While the menu is up, the
 * autoplayer calls AtMenu each frame; the call counts down a pause, then moves through choosing
 * the mode, entering the tournament and starting the user's next fixture, and returns true once a
 * match has been launched. After that match OnMatchOver must run before AtMenu is called again, as
 * it counts the match and restarts the pause. The winner arrives separately, through the listener
 * that Subscribe adds. The run ends when no fixture is left for the user or when a failure text is
 * set.
 */
#include "app/AutoPlayTournament.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/log/Debug.h"
#include "game/content/TeamData.h"
#include "game/core/EventUtils.h"
#include "game/core/base/EventManager.h"
#include "game/core/base/GameConsts.h"
#include "game/events/ChallengeEvents.h"
#include "game/events/DataQueryEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/events/UIEvents.h"
#include "game/modes/TournamentRecords.h"

namespace cricket::app {

using namespace GameEvents;
using namespace GameEvents::TournamentEvents;
using GameEvents::Data::TeamInfo::GetTeamName;
using GameEvents::Data::TournamantInfo::GetTournamentSynopsisEvent;

namespace {
std::string TeamName(int team) {
    // The number stands in as the name when the query gives no answer or an empty one. The
    // callback writes to a local by reference, so this and the other queries here rely on being
    // answered before EventAsync returns.
    std::string name = std::to_string(team);
    EventAsync(GetTeamName(team, [&name](const std::string& n) {
        if (!n.empty()) name = n;
    }));
    return name;
}
}  // namespace

struct TournamentDriver::Impl {
    int overs = 2;
    int step = 0;  // 0 choose the mode, 1 enter the tournament, 2 start the next match
    double wait = 0.0;
    int16_t id = -1;
    // Filled in by NextFixture, so it is known before Finish compares it with the champion.
    int16_t user = -1;
    int matches = 0;
    int16_t champion = -1;
    bool done = false;
    std::string failure, championLine;
    TournamentStage stage = TournamentStage::Leagues;

    TournamentStage CurrentStage() {
        TournamentStage s = TournamentStage::Leagues;
        EventAsync(GetCurrentStage([&s](TournamentStage v) { s = v; }));
        return s;
    }

    void OnMatchRecorded(OnTournamentMatchComplete& e) {
        // A later result recorded in the final stage replaces an earlier one; results from other
        // stages leave the champion unset.
        if (CurrentStage() == TournamentStage::Finals) champion = e.winnerTeam;
    }

    // The user's next fixture, or null when the user has none left.
    std::shared_ptr<LeagueInfo> NextFixture() {
        std::shared_ptr<LeagueInfo> next;
        EventAsync(GetLeagueMatchesEvent(
            [&](std::vector<std::shared_ptr<LeagueInfo>>* fixtures, int16_t userTeam) {
                user = userTeam;
                if (!fixtures) return;
                // List order decides: the first unfinished fixture with the user's team is taken,
                // and fixtures between other teams are passed over.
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
        // Ending without a champion still counts as done, not as a failure.
        if (champion < 0) {
            championLine = "the tournament ended without a champion";
            return;
        }
        championLine = "champion: " + TeamName(champion) +
                       (champion == user ? " (the user's side)" : " (a computer's side)") +
                       " after " + std::to_string(matches) + " matches on the field";
        engine::Debug::Log("Autoplay: " + championLine);
    }

    bool Step(double dt) {
        wait -= dt;
        // The pause runs down even on calls that do nothing else. With wait at 1.0 and a dt of
        // 0.25, three calls return here and the fourth goes on.
        if (wait > 0.0 || done || !failure.empty()) return false;
        switch (step) {
            case 0:
                engine::Debug::Log("Autoplay: the main menu's tournament button");
                EventAsync(GameSettingsEvent(GameSettingsEvent::Pairs{
                    {GameSettingType::GameMode, ToInt(GameMode::Tournament)}}));
                EventSync(UIEvent(1, "Tournament", false));
                step = 1;
                wait = 1.0;  // the tournament definitions arrive at the next drain
                return false;
            case 1:
                return Enter();
            default:
                return StartNext();
        }
    }

    bool Enter() {
        EventAsync(GetTournamentSynopsisEvent(
            [this](std::vector<std::shared_ptr<TournamentSynopsis>>* list) {
                // With a null or empty list, or a null first entry, id stays -1 and the run fails
                // below.
                if (list && !list->empty() && list->front()) id = list->front()->ID;
            }));
        if (id < 0) {
            failure = "the tournament mode offers no tournament";
            return false;
        }
        EventAsync(SetSelectedTournament(id));
        bool saved = false;
        EventAsync(IsLastTournamentExistsEvent(id, [&saved](bool e) { saved = e; }));
        if (saved) {
            engine::Debug::Log("Autoplay: tournament " + std::to_string(id) +
                               " is continued from its stored progress");
            EventAsync(ContinueTournamentEvent(id));
        } else {
            int16_t team = -1;
            EventAsync(GetTeamsByTournamnet([&team](std::vector<int>* teams) {
                if (teams && !teams->empty()) team = static_cast<int16_t>(teams->front());
            }));
            engine::Debug::Log("Autoplay: tournament " + std::to_string(id) + " starts with " +
                               TeamName(team) + ", " + std::to_string(overs) + " overs a side");
            EventAsync(StartTournamentEvent(team, static_cast<int16_t>(overs)));
        }
        // Set before the first match starts, so later menu visits skip Enter and neither select
        // nor start the tournament again.
        step = 2;
        return StartNext();
    }

    // As the fixtures screen's start: the next fixture's teams are in the match settings.
    bool StartNext() {
        // Continuing reloads the stored progress, as the fixtures screen does when it opens.
        bool saved = false;
        EventAsync(IsLastTournamentExistsEvent(id, [&saved](bool e) { saved = e; }));
        // Skipped before the first match, because Enter has just started or continued the
        // tournament. Later it must come before NextFixture, which reads the fixtures.
        if (matches > 0 && saved) EventAsync(ContinueTournamentEvent(id));
        auto next = NextFixture();
        if (!next) {
            Finish();
            return false;
        }
        // Kept from before the match, so OnMatchOver logs the stage it was played in.
        stage = CurrentStage();
        engine::Debug::Log("Autoplay: " + std::string(ToString(stage)) + " fixture " +
                           TeamName(next->team1) + " v " + TeamName(next->team2));
        EventAsync(
            GameSettingsEvent(GameSettingsEvent::Pairs{{GameSettingType::IsSavedSession, 0}}));
        EventSync(UIEvent(19, "HasEnergy", true));
        return true;
    }
};

TournamentDriver::TournamentDriver(int overs) : impl_(std::make_unique<Impl>()) {
    impl_->overs = overs;
}
// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
TournamentDriver::~TournamentDriver() = default;

bool TournamentDriver::AtMenu(double dt) { return impl_->Step(dt); }

void TournamentDriver::OnMatchOver(const std::string& result) {
    ++impl_->matches;
    engine::Debug::Log("Autoplay: tournament match " + std::to_string(impl_->matches) + " (" +
                       std::string(ToString(impl_->stage)) + "): " + result);
    impl_->wait = 1.0;
}

void TournamentDriver::Subscribe() {
    auto* impl = impl_.get();
    // The autoplayer calls this every frame, since listeners are dropped with their scene. The
    // handler only assigns the winner, so handling one event twice gives the same champion.
    EventManager::Instance().AddListener<OnTournamentMatchComplete>(
        EventManager::EventDelegate<OnTournamentMatchComplete>::Bind(
            impl, [impl](OnTournamentMatchComplete& e) { impl->OnMatchRecorded(e); }));
}

bool TournamentDriver::Done() const { return impl_->done; }
const std::string& TournamentDriver::Failure() const { return impl_->failure; }
const std::string& TournamentDriver::ChampionLine() const { return impl_->championLine; }

}  // namespace cricket::app
