/*
 * Takes a guest through an online contest: login, contest details, a vote on the day's fixture,
 * the search for an opponent, the match, and the player's rank on the leaderboard afterwards. All
 * state sits in one static Run, because it must outlive the scene loads between menu and match.
 * Bus listeners only write answers into it, while AtMenu and AfterMatch look at it once per frame
 * and move its step on when the awaited answer is there. The expected order is Reset, AtMenu until
 * it returns true, InMatch, OnMatchOver, then AfterMatch until it returns true, after which
 * ResultLine holds the outcome.
 */
#include "app/autoplay/AutoPlayContest.h"

#include <charconv>
#include <chrono>
#include <memory>

#include "engine/log/Console.h"
#include "engine/log/Debug.h"
#include "game/base/EventManager.h"
#include "game/base/GameConsts.h"
#include "game/content/TimeUtils.h"
#include "game/core/EventUtils.h"
#include "game/core/SaveManager.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/NetworkEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/events/UIEvents.h"
#include "game/modes/ContestConstants.h"

namespace cricket::app {

namespace {

using namespace GameEvents;
using namespace GameEvents::NetworkEvents;

// AtMenu works from WaitLogin up to Play, AfterMatch from Play to Done. The order is a straight
// line except that a day without a fixture jumps from Vote to Search.
enum class Step {
    WaitLogin,
    AskContest,
    WaitContest,
    Connect,
    WaitConnected,
    Vote,
    WaitVote,
    WaitShares,
    Search,
    WaitMatch,
    Play,
    Report,
    WaitBoard,
    Done
};

// Answers start at a value that no real answer leaves behind (false, or -1 for ids and the vote
// status), so a step can tell "not heard yet" from an answer. The flags are never cleared on a
// step change; only boardHeard is taken back, to wait for a newer board.
struct Run {
    Step step = Step::WaitLogin;
    double waited = 0.0;
    // The clock's zero point stands for "not started"; TimedOut fills it in on its first call
    // within a step.
    std::chrono::steady_clock::time_point waitStart{};
    std::string guestId;
    int contestId = -1;
    std::string contestName;
    std::vector<PredictionFixture> fixtures;
    bool fixturesHeard = false;
    bool connected = false;
    int voteStatus = -1;
    // Kept apart from the text, because an answer without any votes leaves shares empty and still
    // has to end the wait.
    bool sharesHeard = false;
    std::string shares;
    bool matched = false, bot = false;
    std::string opponent;
    GameResponse answer;
    int64_t matchId = -1;
    bool userWon = false;
    int userRuns = 0;
    bool reported = false;
    std::string abandoned;
    bool boardHeard = false;
    std::chrono::steady_clock::time_point askAgainAt{};
    std::vector<GroupContestLeaderboards> boards;
    std::string result;
    // Answers the contest-constants query when no contest mode does.
    std::shared_ptr<ContestConstants> constants;
    // Only the address matters: it identifies this run's listeners to the bus, and the number
    // itself is not read.
    std::shared_ptr<int> owner = std::make_shared<int>(0);
};

// The listeners capture nothing and reach the run through here, so they always write to the
// current one, also after Reset.
Run& R() {
    static Run r;
    return r;
}

// Listens again after every scene load (the bus forgets its listeners then).
void Subscribe() {
    // Runs on every menu frame, so the handlers below assign and do not accumulate: hearing one
    // event twice leaves the run as hearing it once would.
    auto& bus = EventManager::Instance();
    int* o = R().owner.get();
    bus.AddListener(EventManager::EventDelegate<ResponseForContestDetails>::Bind(
        o, [](ResponseForContestDetails& e) {
            // An empty list leaves constants unset, so WaitContest keeps waiting and ends with its
            // time-out.
            if (e.contestDetails.empty()) return;
            const auto& d = e.contestDetails[0];
            int id = -1;
            auto [end, ec] =
                std::from_chars(d.contestId.data(), d.contestId.data() + d.contestId.size(), id);
            // The whole text has to be a number: "42" gives 42, while "42a" and an empty id give
            // -1, which WaitContest reports as no contest open.
            if (ec != std::errc() || end != d.contestId.data() + d.contestId.size()) id = -1;
            R().contestId = id;
            R().contestName = d.contestName;
            // Created once and then updated in place, so whoever was handed the shared pointer
            // sees the newer details too.
            if (!R().constants) R().constants = std::make_shared<ContestConstants>();
            R().constants->contestId = id;
            R().constants->contestStartTime = d.startTime;
            R().constants->contestEndTime = d.endTime;
            R().constants->contestName = d.contestName;
        }));
    bus.AddListener(EventManager::EventDelegate<ResponseForMatchPredictionFixtures>::Bind(
        o, [](ResponseForMatchPredictionFixtures& e) {
            R().fixtures = e.predictionFixture;
            R().fixturesHeard = true;
        }));
    bus.AddListener(EventManager::EventDelegate<MultiplayerConnectionResponse>::Bind(
        o, [](MultiplayerConnectionResponse& e) {
            if (e.loginType == LoginType::ContestRealTime && e.success) R().connected = true;
        }));
    bus.AddListener(EventManager::EventDelegate<ResponseForMatchPrediction>::Bind(
        o, [](ResponseForMatchPrediction& e) { R().voteStatus = e.status; }));
    bus.AddListener(EventManager::EventDelegate<MatchPredictionVotesEvent>::Bind(
        o, [](MatchPredictionVotesEvent& e) {
            R().sharesHeard = true;
            // Rebuilt from nothing for each answer, otherwise a repeated event would list the same
            // fixtures twice.
            R().shares.clear();
            for (const auto& v : e.matchPredictionVotes) {
                if (!R().shares.empty()) R().shares += "; ";
                R().shares += v.team1Name + " " + std::to_string(v.team1Count) + " - " +
                              std::to_string(v.team2Count) + " " + v.team2Name;
            }
        }));
    bus.AddListener(EventManager::EventDelegate<GameResponse>::Bind(o, [](GameResponse& e) {
        R().matched = true;
        R().bot = e.isBot;
        R().opponent = e.opponentName;
        R().answer = e;
    }));
    bus.AddListener(EventManager::EventDelegate<InGameEvents::ContestMatchIDEvent>::Bind(
        o, [](InGameEvents::ContestMatchIDEvent& e) { R().matchId = e.contestMatchId; }));
    bus.AddListener(
        EventManager::EventDelegate<MatchAbandonedEvent>::Bind(o, [](MatchAbandonedEvent& e) {
            // The reason is stored first because OnMatchOver prints it. An abandoned match counts
            // as lost with 0 runs, and the result that a normal ending might bring later is then
            // ignored.
            R().abandoned = e.reason;
            ContestRun::OnMatchOver(false, 0);
        }));
    bus.AddListener(EventManager::EventDelegate<ResponseForContestLeaderboardsEvent>::Bind(
        o, [](ResponseForContestLeaderboardsEvent& e) {
            R().boards = e.groupContestLeaderboards;
            R().boardHeard = true;
        }));
}

// True when something else (the contest mode) answers the contest-constants query.
bool ContestModeAnswers() {
    // The local is written by reference, so the reply has to come before EventAsync returns. One
    // non-null reply is enough, and a later null one does not undo it.
    bool answered = false;
    EventAsync(InGameEvents::GetContestConstantsEvent(
        [&answered](std::shared_ptr<ContestConstants> c) { answered = answered || c != nullptr; }));
    return answered;
}

// Waits on the server are measured in wall time: a headless run steps game time faster.
bool TimedOut(double, double limit, const char* what, std::string& failure) {
    const auto now = std::chrono::steady_clock::now();
    // The wait starts at the first check after Next, not at the request. With a limit of 20, a
    // check at 19.9 s returns false and one at 20.0 s sets failure and returns true. The frame
    // time passed in plays no part.
    if (R().waitStart == std::chrono::steady_clock::time_point{}) R().waitStart = now;
    R().waited = std::chrono::duration<double>(now - R().waitStart).count();
    if (R().waited < limit) return false;
    failure = std::string("contest: ") + what;
    return true;
}

// The signed-in player's record, when the social user controller keeps one.
std::shared_ptr<SocialUserDetails> Me() {
    // Null when nobody answers; callers then fall back to guest details.
    std::shared_ptr<SocialUserDetails> me;
    EventAsync(MySocialDetailsEvent([&me](std::shared_ptr<SocialUserDetails> d) { me = d; }));
    return me;
}

// Every step change goes through here, so that each step gets its full time limit. Answers already
// heard are kept, so one that arrives while its request is still being raised is found on the next
// frame.
void Next(Step s) {
    R().step = s;
    R().waited = 0.0;
    R().waitStart = {};
}

// The match found, as the leaderboards screen hands it to the match search panel: the
// opponent recorded (a bot plays team 13), the player's team 12 against it, the match loaded.
void HandOver(int overs) {
    // Works on a copy, as the team and picture address are adjusted for the match. An address of 8
    // characters or fewer is emptied, one of 9 is kept. Opponent and settings are sent before the
    // scene load, so that they are in place when the match scene starts.
    GameResponse e = R().answer;
    if (e.isBot) e.opponentTeam = 13;
    if (e.opponentUrl.size() < 9) e.opponentUrl.clear();
    if (auto me = Me())
        me->SetOpponentDetails(e.opponentID, e.opponentName, e.opponentUrl, e.opponentTeam,
                               e.teamPlayers, e.teamName, e.opponentXP, e.isBot);
    EventAsync(GameSettingsEvent(GameSettingsEvent::Pairs{{GameSettingType::TeamB, e.opponentTeam},
                                                          {GameSettingType::TeamA, 12},
                                                          {GameSettingType::Overs, overs}}));
    EventSync(LoadSceneEvent("Game", true));
}

}  // namespace

// Needed before another run in the same process: the static run would otherwise still stand at its
// last step with the old answers, and its reported flag would swallow the new result.
void ContestRun::Reset() { R() = Run{}; }

// Does at most one step per call. False means either "not yet" or "failed", and only a filled
// failure tells them apart; true means the match scene has been asked for.
bool ContestRun::AtMenu(double dt, int overs, std::string& failure) {
    Subscribe();
    Run& r = R();
    switch (r.step) {
        case Step::WaitLogin:
            // The device login with the game server gives the guest id the contest knows.
            r.guestId = SaveManager::GetString("userGuestId", "");
            if (!r.guestId.empty()) {
                engine::Console::Note("Autoplay: signed in as guest " + r.guestId);
                Next(Step::AskContest);
            } else {
                TimedOut(dt, 60.0, "the device never logged in to the game server", failure);
            }
            return false;
        case Step::AskContest:
            EventAsync(GameSettingsEvent(GameSettingsEvent::Pairs{
                {GameSettingType::GameMode, ToInt(GameMode::ContestRealTime)},
                {GameSettingType::Overs, overs},
                {GameSettingType::IsSavedSession, 0}}));
            EventSync(RequestForContestDetails());
            EventSync(RequestForMatchPredictionFixtures());
            Next(Step::WaitContest);
            return false;
        case Step::WaitContest:
            // Both answers are needed, in whichever order they come: the contest for its id, the
            // fixtures for the vote.
            if (r.constants && r.fixturesHeard) {
                if (r.contestId < 0) {
                    failure = "contest: no contest open";
                    return false;
                }
                engine::Console::Note("Autoplay: joining contest " + std::to_string(r.contestId) +
                                      " \"" + r.contestName + "\" with " +
                                      std::to_string(r.fixtures.size()) + " fixtures");
                Next(Step::Connect);
            } else {
                TimedOut(dt, 20.0, "no contest details from the game server", failure);
            }
            return false;
        case Step::Connect: {
            // Asked first so that the query has a single source: a contest mode that holds the
            // details stays the one to answer, and the run's own listener is added only when there
            // is none.
            if (!ContestModeAnswers()) {
                // No contest mode keeps the details: the run answers the login's query itself.
                auto& bus = EventManager::Instance();
                bus.AddListener(
                    EventManager::EventDelegate<InGameEvents::GetContestConstantsEvent>::Bind(
                        r.owner.get(), [](InGameEvents::GetContestConstantsEvent& e) {
                            if (e.callBack) e.callBack(R().constants);
                        }));
            }
            // A guest takes part: the contest websocket login, through the websocket controller
            // once the signed-in player is ready, else straight to the client.
            auto me = Me();
            // The signed-in record must carry the guest's own id, since the leaderboard is
            // searched for that id after the match.
            if (me && me->loginStatus == RegisterUserStatus::Ready && me->userid == r.guestId)
                EventSync(CreateWebsocketEvent(LoginType::ContestRealTime));
            else
                EventAsync(ConnectMultiplayerEvent(r.guestId, "Guest", "",
                                                   LoginType::ContestRealTime, LoginError::None));
            Next(Step::WaitConnected);
            return false;
        }
        case Step::WaitConnected:
            if (r.connected) {
                engine::Console::Note("Autoplay: logged in to the contest");
                Next(Step::Vote);
            } else {
                TimedOut(dt, 20.0, "the contest login was not answered", failure);
            }
            return false;
        case Step::Vote: {
            auto today = ContestConstants::getCurrentFixture(
                r.fixtures, static_cast<int64_t>(TimeUtils::DeviceUtcSeconds()));
            // No fixture is not a failure: the vote and its shares are skipped and the search
            // starts at once.
            if (today.empty()) {
                engine::Console::Note("Autoplay: no fixture today; no vote");
                Next(Step::Search);
                return false;
            }
            const auto& f = today[0];
            engine::Console::Note("Autoplay: voting " + f.teamNames[0] + " in " + f.teamNames[0] +
                                  " v " + f.teamNames[1]);
            // The last argument is the pick, so the vote goes to the fixture's first team every
            // time.
            EventSync(MatchPredictionEvent(std::to_string(f.matchId), f.teamNames[0],
                                           f.teamNames[1], f.teamNames[0]));
            Next(Step::WaitVote);
            return false;
        }
        case Step::WaitVote:
            // -1 is still unanswered, 0 ends the run as refused, 1 is a stored vote, and any
            // higher value is taken as an earlier vote, with which the run goes on as well.
            if (r.voteStatus >= 0) {
                if (r.voteStatus == 0) {
                    failure = "contest: the vote was not taken";
                    return false;
                }
                engine::Console::Note(r.voteStatus == 1 ? "Autoplay: vote stored"
                                                        : "Autoplay: voted on that fixture before");
                EventSync(RequestForMatchPredictionResults());
                Next(Step::WaitShares);
            } else {
                TimedOut(dt, 15.0, "the vote was not answered", failure);
            }
            return false;
        case Step::WaitShares:
            if (r.sharesHeard) {
                engine::Console::Note("Autoplay: vote shares " + r.shares);
                Next(Step::Search);
            } else {
                TimedOut(dt, 15.0, "no vote shares", failure);
            }
            return false;
        case Step::Search:
            // With no player record, or one without a name, the search goes out as "Guest", so it
            // does not depend on a profile.
            if (auto me = Me())
                EventSync(SendGameRequest("", 0, me->name.empty() ? "Guest" : me->name, me->xp(),
                                          me->url, 0, me->MyTeamName(), me->teamPlayers, true));
            else
                EventSync(SendGameRequest("", 0, "Guest", 0, "", 0, "Guest XI", {}, true));
            engine::Console::Note("Autoplay: searching for a contest match");
            Next(Step::WaitMatch);
            return false;
        case Step::WaitMatch:
            // Opponent and match id come in separate events. Waiting for both matters because
            // OnMatchOver ignores a match without an id, and AfterMatch would then fail for want
            // of a result.
            if (r.matched && r.matchId >= 0) {
                engine::Console::Note("Autoplay: contest match " + std::to_string(r.matchId) +
                                      " against " + (r.bot ? "the bot " : "") + r.opponent);
                HandOver(overs);
                Next(Step::Play);
                return true;
            }
            TimedOut(dt, 60.0, "no contest match found", failure);
            return false;
        default:
            // Once the match has been handed over, further calls keep returning true without
            // loading it again.
            return r.step == Step::Play;
    }
}

// Lets the run hear an abandonment during play, as the listeners made at the menu are gone once
// the match scene has loaded.
void ContestRun::InMatch() { Subscribe(); }

void ContestRun::OnMatchOver(bool userWon, int userRuns) {
    Run& r = R();
    // Only the first result of a match that has an id counts, so an abandonment followed by the
    // usual ending is reported once.
    if (r.reported || r.matchId < 0) return;
    r.reported = true;
    r.userWon = userWon;
    r.userRuns = userRuns;
    if (!r.abandoned.empty())
        engine::Console::Note("Autoplay: contest match abandoned: " + r.abandoned);
    // The contest mode reports the result itself; the server takes the first report of a side,
    // so this one only counts when the mode sent none.
    EventAsync(MatchCompletedEvent(0, userWon ? 1 : 0, r.matchId, userRuns));
}

// Follows the same contract as AtMenu: false with an empty failure means call again next frame,
// true means the rank is known.
bool ContestRun::AfterMatch(double dt, std::string& failure) {
    Subscribe();
    Run& r = R();
    switch (r.step) {
        case Step::Play:
        case Step::Report:
            if (!r.reported) {
                failure = "contest: back at the menu without a match result";
                return false;
            }
            EventSync(GetContestLeaderboardsEvent(r.guestId, std::to_string(r.contestId)));
            Next(Step::WaitBoard);
            return false;
        case Step::WaitBoard: {
            // Sends the repeated request once its half second is over, then clears the time, so
            // that no further one goes out until another board has arrived without the player.
            if (r.askAgainAt != std::chrono::steady_clock::time_point{} &&
                std::chrono::steady_clock::now() >= r.askAgainAt) {
                r.askAgainAt = {};
                EventSync(GetContestLeaderboardsEvent(r.guestId, std::to_string(r.contestId)));
            }
            if (!r.boardHeard) {
                TimedOut(dt, 20.0, "no leaderboard after the match", failure);
                return false;
            }
            for (const auto& g : r.boards) {
                // Other reward types have boards of their own; the rank reported is the one on the
                // Mega board.
                if (g.contestRewardType != ContestRewardType::Mega) continue;
                for (const auto& row : g.leaderboardData)
                    if (row.userid == r.guestId)
                        r.result = "contest rank " + std::to_string(row.rank) + " with score " +
                                   std::to_string(row.score) + " after a " +
                                   (r.userWon ? "won" : "lost") + " contest match" +
                                   (r.abandoned.empty() ? "" : " (abandoned)");
            }
            if (r.result.empty()) {
                // The result may still be settling on the server: ask again shortly.
                if (TimedOut(dt, 20.0, "the player is not on the leaderboard", failure))
                    return false;
                r.boardHeard = false;
                r.askAgainAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
                return false;
            }
            engine::Console::Note("Autoplay: " + r.result);
            Next(Step::Done);
            return true;
        }
        case Step::Done:
            return true;
        default:
            // Reached when the run is still at a step before Play, so there is no match to look
            // up.
            failure = "contest: the match ended before it was found";
            return false;
    }
}

// Empty until AfterMatch has found the player's row.
std::string ContestRun::ResultLine() { return R().result; }

}  // namespace cricket::app
