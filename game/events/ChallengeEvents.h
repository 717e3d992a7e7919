/*
 * Carries requests, commands and notifications as small objects, in one namespace for challenges
 * and one for tournaments. A command or notification is complete in its plain fields. A query also
 * holds a std::function, and the answerer calls it with the result instead of returning anything.
 * Records are only forward-declared, so a listener that reads their members must include the
 * defining header itself. A default-constructed query starts with an empty callback, and calling
 * an empty std::function throws, so the raiser sets it before raising.
 */
#pragma once
// Challenge series and tournaments, driven and read by the menu screens, the in-match
// objectives overlay and analytics; answered by the challenge controller and the tournament
// mode. Records by shared pointer; lists answered to a callback by pointer, valid during the
// callback.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/base/EventManager.h"
#include "game/base/GameConsts.h"

namespace cricket {

// Defined with the challenge tasks.
enum class ChallengeTaskStatus : int;

// Incomplete types are enough for these records: a shared_ptr takes its deleter where the record
// is created, so copying or destroying an event needs no definition.
class SeriesData;
class ChallengeData;
class SavedChallengeData;
class IChallenge;
class ChallengeBase;
class ChallengeTask;
class ChallengeTracker;
class TournamentData;
class LeagueInfo;
class MatchResult;
// A points table; the tournament mode defines it and names it TournamentMode::PoolTableGroup.
class PoolTableGroup;

namespace GameEvents {

using GameEvent = EventManager::GameEvent;

namespace ChallengeEvents {

// One list of trackers per objective group.
using TrackerLists = std::vector<std::vector<std::shared_ptr<ChallengeTracker>>>;

// The constructor asks for all three values, so the raiser must state whether the set is daily.
// Both strings are taken by value and moved, which spares a copy for temporaries.
class LoadChallengesEvent : public GameEvent {
public:
    bool isDailyChallengesType = false;
    std::string fileName;
    std::string saveKey;
    LoadChallengesEvent() = default;
    LoadChallengesEvent(bool isDailyChallengesType_, std::string fileName_, std::string saveKey_)
        : isDailyChallengesType(isDailyChallengesType_),
          fileName(std::move(fileName_)),
          saveKey(std::move(saveKey_)) {}
};

// Names no file or save key, so the answerer must know from its own state which set to drop.
class UnloadChallengesEvent : public GameEvent {};

class GetChallengeSeriesEvent : public GameEvent {
public:
    // Copying the vector copies shared pointers, not series: a kept copy stays alive but still
    // shows later edits made by other holders.
    std::function<void(std::vector<std::shared_ptr<SeriesData>>*)> callback;
    GetChallengeSeriesEvent() = default;
    explicit GetChallengeSeriesEvent(
        std::function<void(std::vector<std::shared_ptr<SeriesData>>*)> callback_)
        : callback(std::move(callback_)) {}
};

class GetChallengesEvent : public GameEvent {
public:
    // Differs from the constructor parameter only in case, so the initialiser must read
    // SeriesId(seriesId), member first.
    int SeriesId = 0;
    std::function<void(std::vector<std::shared_ptr<ChallengeData>>*)> challengeCallback;
    GetChallengesEvent() = default;
    GetChallengesEvent(
        int seriesId,
        std::function<void(std::vector<std::shared_ptr<ChallengeData>>*)> challengeCallback_)
        : SeriesId(seriesId), challengeCallback(std::move(challengeCallback_)) {}
};

// Delivers one saved record for the series instead of a list. It arrives as a shared pointer, so
// it may be kept after the callback returns.
class GetCompletedChallengesEvent : public GameEvent {
public:
    int SeriesId = 0;
    std::function<void(std::shared_ptr<SavedChallengeData>)> callback;
    GetCompletedChallengesEvent() = default;
    GetCompletedChallengesEvent(int seriesId,
                                std::function<void(std::shared_ptr<SavedChallengeData>)> callback_)
        : SeriesId(seriesId), callback(std::move(callback_)) {}
};

// Joins a command and a query: the id goes in and the challenge comes back through the callback,
// so the raiser needs no separate GetCurrentChallengeEvent.
class SetChallengeEvent : public GameEvent {
public:
    int challengeId = 0;
    std::function<void(std::shared_ptr<IChallenge>)> callback;
    SetChallengeEvent() = default;
    SetChallengeEvent(int challengeId_, std::function<void(std::shared_ptr<IChallenge>)> callback_)
        : challengeId(challengeId_), callback(std::move(callback_)) {}
};

class GetCurrentChallengeEvent : public GameEvent {
public:
    std::function<void(std::shared_ptr<IChallenge>)> callback;
    GetCurrentChallengeEvent() = default;
    explicit GetCurrentChallengeEvent(std::function<void(std::shared_ptr<IChallenge>)> callback_)
        : callback(std::move(callback_)) {}
};

// Takes an explicit id despite its name. The default 0 travels like any other id, so fill it in
// when using the default constructor.
class GetCurrentChallegeResult : public GameEvent {
public:
    int challengeID = 0;
    std::function<void(int)> callback;
    GetCurrentChallegeResult() = default;
    GetCurrentChallegeResult(int challengeID_, std::function<void(int)> callback_)
        : challengeID(challengeID_), callback(std::move(callback_)) {}
};

class GetChallengeTrackersEvent : public GameEvent {
public:
    std::function<void(TrackerLists*)> callback;
    GetChallengeTrackersEvent() = default;
    explicit GetChallengeTrackersEvent(std::function<void(TrackerLists*)> callback_)
        : callback(std::move(callback_)) {}
};

class ChallengeTrackerUpdated : public GameEvent {
public:
    // Shared ownership lets a listener keep the lists after the raise, unlike the raw pointer of
    // GetChallengeTrackersEvent. It is no snapshot: changes made through another holder show here
    // too.
    std::shared_ptr<TrackerLists> trackers;
    ChallengeTrackerUpdated() = default;
    explicit ChallengeTrackerUpdated(std::shared_ptr<TrackerLists> trackers_)
        : trackers(std::move(trackers_)) {}
};

// One star condition of the running challenge was met.
class StarChallengeCompletedEvent : public GameEvent {
public:
    bool Success = false;
    // Braces give the zero value of the enum, so a default-constructed event names whatever star
    // has that value until the raiser sets one.
    ChallengeStar Star{};
    StarChallengeCompletedEvent() = default;
    StarChallengeCompletedEvent(bool success, ChallengeStar star) : Success(success), Star(star) {}
};

class ChallengeCompletedEvent : public GameEvent {
public:
    std::shared_ptr<ChallengeBase> challengeData;
    bool Success = false;
    // Nothing ties this to Success: a failure with 3 stars can be constructed, so the raiser keeps
    // the two consistent.
    int Stars = 0;
    ChallengeCompletedEvent() = default;
    ChallengeCompletedEvent(std::shared_ptr<ChallengeBase> challengeData_, bool success, int stars)
        : challengeData(std::move(challengeData_)), Success(success), Stars(stars) {}
};

class ChallengeTaskCompletedEvent : public GameEvent {
public:
    // The qualified name is needed because the field takes the name of its type; inside this
    // class, ChallengeTask then means the field.
    std::shared_ptr<cricket::ChallengeTask> ChallengeTask;
    // A by-value member works with the enum merely declared above, because that declaration fixes
    // its underlying type as int.
    ChallengeTaskStatus Status{};
};

class GameChallengeEvent : public GameEvent {
public:
    std::shared_ptr<IChallenge> currentChallenge;
};

}  // namespace ChallengeEvents

namespace TournamentEvents {

class SetSelectedTournament : public GameEvent {
public:
    // Tournament ids are 16-bit. An int passed in parentheses narrows silently: 40000 would
    // typically arrive as 40000 - 65536 = -25536.
    int16_t tournamentID = 0;
    SetSelectedTournament() = default;
    explicit SetSelectedTournament(int16_t tournamentID_) : tournamentID(tournamentID_) {}
};

class GetSelectedTournamentEvent : public GameEvent {
public:
    std::function<void(std::shared_ptr<TournamentData>)> callback;
    GetSelectedTournamentEvent() = default;
    explicit GetSelectedTournamentEvent(
        std::function<void(std::shared_ptr<TournamentData>)> callback_)
        : callback(std::move(callback_)) {}
};

class IsLastTournamentExistsEvent : public GameEvent {
public:
    int16_t tournamentID = 0;
    std::function<void(bool)> callback;
    IsLastTournamentExistsEvent() = default;
    IsLastTournamentExistsEvent(int16_t tournamentID_, std::function<void(bool)> callback_)
        : tournamentID(tournamentID_), callback(std::move(callback_)) {}
};

// Has no tournament id, unlike ContinueTournamentEvent, so the tournament must already be known to
// the answerer, for example from SetSelectedTournament.
class StartTournamentEvent : public GameEvent {
public:
    int16_t teamIndex = 0;
    int16_t overs = 0;
    StartTournamentEvent() = default;
    StartTournamentEvent(int16_t teamIndex_, int16_t overs_)
        : teamIndex(teamIndex_), overs(overs_) {}
};

class ContinueTournamentEvent : public GameEvent {
public:
    int16_t tournamentID = 0;
    ContinueTournamentEvent() = default;
    explicit ContinueTournamentEvent(int16_t tournamentID_) : tournamentID(tournamentID_) {}
};

class ResetLastSession : public GameEvent {
public:
    int16_t tournamentID = 0;
    ResetLastSession() = default;
    explicit ResetLastSession(int16_t tournamentID_) : tournamentID(tournamentID_) {}
};

class GetTeamsByTournamnet : public GameEvent {
public:
    // Delivers int elements, while the stage lists further down use int16_t. The two vector types
    // do not convert into each other; copy element by element.
    std::function<void(std::vector<int>*)> callback;
    GetTeamsByTournamnet() = default;
    explicit GetTeamsByTournamnet(std::function<void(std::vector<int>*)> callback_)
        : callback(std::move(callback_)) {}
};

class GetCurrentStage : public GameEvent {
public:
    // Holds the callback, not the stage: the value arrives as its argument.
    std::function<void(TournamentStage)> currentStage;
    GetCurrentStage() = default;
    explicit GetCurrentStage(std::function<void(TournamentStage)> currentStage_)
        : currentStage(std::move(currentStage_)) {}
};

// The answer has two parts, the match list and a separate 16-bit number, so a listener's lambda
// must accept both.
class GetLeagueMatchesEvent : public GameEvent {
public:
    using Callback = std::function<void(std::vector<std::shared_ptr<LeagueInfo>>*, int16_t)>;
    Callback callback;
    GetLeagueMatchesEvent() = default;
    explicit GetLeagueMatchesEvent(Callback callback_) : callback(std::move(callback_)) {}
};

// The points tables, in group order.
class GetPoolTableEvent : public GameEvent {
public:
    using Callback = std::function<void(std::vector<std::shared_ptr<PoolTableGroup>>*)>;
    Callback callback;
    GetPoolTableEvent() = default;
    explicit GetPoolTableEvent(Callback callback_) : callback(std::move(callback_)) {}
};

class GetTournamentResults : public GameEvent {
public:
    // Also a callback despite its name; the result list is its argument and may not be kept by
    // address.
    std::function<void(std::vector<std::shared_ptr<MatchResult>>*)> results;
    GetTournamentResults() = default;
    explicit GetTournamentResults(
        std::function<void(std::vector<std::shared_ptr<MatchResult>>*)> results_)
        : results(std::move(results_)) {}
};

// The teams of the quarter-finals, the semi-finals and the final.
class TournamentStageWiseNationsEvent : public GameEvent {
public:
    using Callback =
        std::function<void(std::vector<int16_t>*, std::vector<int16_t>*, std::vector<int16_t>*)>;
    // Three parameters of one type: only their order tells the rounds apart, and a lambda that
    // swaps two of them still compiles.
    Callback callback;
    TournamentStageWiseNationsEvent() = default;
    explicit TournamentStageWiseNationsEvent(Callback callback_) : callback(std::move(callback_)) {}
};

// The raiser supplies the outcome; the event carries no teams or scores from which a listener
// could work it out.
class AutoPlayUserMatchEvent : public GameEvent {
public:
    bool isUserWon = false;
    AutoPlayUserMatchEvent() = default;
    explicit AutoPlayUserMatchEvent(bool isUserWon_) : isUserWon(isUserWon_) {}
};

class OnTournamentMatchComplete : public GameEvent {
public:
    // The default -1 marks an unset match, whereas winnerTeam defaults to 0 and cannot be told
    // from a real 0. Check this field first.
    int leagueID = -1;
    int16_t winnerTeam = 0;
    OnTournamentMatchComplete() = default;
    OnTournamentMatchComplete(int leagueID_, int16_t winnerTeam_)
        : leagueID(leagueID_), winnerTeam(winnerTeam_) {}
};

class TournamentStageCompleted : public GameEvent {
public:
    TournamentStage stage{};
    // Defaults to true in both constructors, so TournamentStageCompleted(stage) reports the user
    // as still present; pass false explicitly when the user is not.
    bool isUserExists = true;
    TournamentStageCompleted() = default;
    explicit TournamentStageCompleted(TournamentStage stage_, bool isUserExists_ = true)
        : stage(stage_), isUserExists(isUserExists_) {}
};

}  // namespace TournamentEvents
}  // namespace GameEvents
}  // namespace cricket
