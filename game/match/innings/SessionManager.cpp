/*
 * Runs a match between two teams, from loading their data to finding the winner. Queued queries
 * fill temporary fields, and Update builds the two team sessions once each query has answered.
 * sessions[0] stays TeamA, the user's side, and sessions[1] TeamB; setBattingTeam points the
 * current batting and bowling members at them for each innings. A delivery is stored by
 * onBallCompleted and counted by onProcessBallData. checkSessionCompleted then closes a finished
 * innings, and startNextSession asks for the sides to change over.
 */
#include "game/match/innings/SessionManager.h"

#include <cmath>

#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "game/base/AppConsts.h"
#include "game/core/EventUtils.h"
#include "game/core/SaveManager.h"
#include "game/events/NetworkEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"

namespace cricket {

using engine::Debug;
using Sessions::SessionCompleteType;
using Sessions::TeamSession;
using namespace GameEvents::Data::TeamInfo;
using GameEvents::Data::PlayerDataList;

std::function<StatStateFlags()>& SessionManager::StatStatesProvider() {
    // A local static is created on first use, so the provider can be installed at any point of
    // startup. It is read in initVariables, so a later change reaches only managers made after it.
    static std::function<StatStateFlags()> provider;
    return provider;
}

SessionManager::SessionManager(uint8_t teamA, uint8_t teamB, uint8_t noOfOvers, bool multiplayer) {
    // Index 0 is refused before any state is set or any query queued.
    if (teamA == 0 || teamB == 0) {
        Debug::LogError(
            "SessionManager - Can't Init because atleast one of the teams Index is LessThanOrEqual "
            "to 0. TeamA : " +
            std::to_string(teamA) + ". TeamB : " + std::to_string(teamB));
        return;
    }
    Debug::Log("SessionManager - TeamA : " + std::to_string(teamA) +
               ". TeamB : " + std::to_string(teamB));
    TeamA = teamA;
    TeamB = teamB;
    numberOfOversInMatch = noOfOvers;
    isMultiplayer = multiplayer;
    initVariables();
    LoadDependencies();
}

SessionManager::SessionManager(const std::string& savedSession, int overrideOvers) {
    // Goes first because it resets the player table, the loaded flags and the statistics lists,
    // and would wipe anything the saved text had put there.
    initVariables();
    isItSavedSession = true;
    DeserializedData(savedSession);
    if (savedSessionRejected_) {
        // The saved text is left as it is; the match starts afresh with the teams it names.
        isItSavedSession = false;
        deserializedDataString.clear();
    }
    // -1 keeps the number of overs already set. Another value replaces it and is cut to eight
    // bits, so it has to lie between 0 and 255.
    if (overrideOvers != -1) numberOfOversInMatch = static_cast<uint8_t>(overrideOvers);
    // With a team missing no query is queued, so the loaded flags stay false and Update never gets
    // as far as building the sessions.
    if (TeamA == 0 || TeamB == 0) {
        Debug::LogError(
            "SessionManager - Can't Init because atleast one of the teams Index is LessThanOrEqual "
            "to 0. TeamA : " +
            std::to_string(TeamA) + ". TeamB : " + std::to_string(TeamB));
        return;
    }
    LoadDependencies();
}

SessionManager::SessionManager(std::shared_ptr<Challenges::CricketChallenge> challenge) {
    // Must be set before LoadDependencies, which then leaves out the query for TeamA's players;
    // OnTeamAPlayerIds asks for them by ID instead.
    isItChallengeDataSession = true;
    tempChallengeData = std::move(challenge);
    if (tempChallengeData) {
        TeamA = tempChallengeData->TeamA;
        TeamB = tempChallengeData->TeamB;
        numberOfOversInMatch = static_cast<uint8_t>(tempChallengeData->GetMatchData().totalOvers);
    }
    initVariables();
    LoadDependencies();
}

// Queued queries can be answered after the manager has gone. Their callbacks hold a weak reference
// to alive_ and return once it is false or expired. Routines registered under this object are
// stopped so that none runs on without it.
SessionManager::~SessionManager() {
    *alive_ = false;
    engine::RoutineScheduler::Instance().StopAll(this);
}

void SessionManager::initVariables() {
    bothTeamPlayersData.fill(nullptr);
    isDependenciesLoadingDone = false;
    statStates_ = StatStatesProvider() ? StatStatesProvider()() : StatStateFlags{};
    // These lists are made only when their feature is switched on. Later code tests the pointer
    // for null instead of asking for the flags again.
    if (statStates_.hawkeyeState) {
        currentOverBallsData = std::make_shared<std::vector<MiniBallData>>();
        prevOverBallsData = std::make_shared<std::vector<MiniBallData>>();
    }
    if (statStates_.overEconomyState)
        overEconomyData = std::make_shared<std::vector<OverEconomyData>>();
    // Has to be sized before the first answer arrives, because SetDependencyLoaded ignores an
    // index beyond the end and the answer would be lost.
    isDependenciesLoaded.assign(kDependencyCount, false);
    // The settings answer inside the raise.
    GameEvents::GameSettingsEvent read(
        [this](GameEvents::GameSettingsEvent::Pairs& pairs) {
            for (const auto& p : pairs)
                if (p.key == GameSettingType::GameMode)
                    isTestMatch = p.val == static_cast<int>(GameMode::TestMatch);
        },
        {GameSettingType::GameMode});
    EventAsync(read);
}

void SessionManager::SetDependencyLoaded(Dependencies d) {
    auto i = static_cast<size_t>(d);
    // Setting a flag twice changes nothing, and an answer that comes after Update has emptied the
    // vector is ignored.
    if (i < isDependenciesLoaded.size()) isDependenciesLoaded[i] = true;
}

void SessionManager::StorePlayers(const std::vector<PlayerDataPtr>* players, int firstSlot,
                                  const char* side) {
    // The callers mark the dependency as loaded even for a null list, so a side without players
    // leaves its slots as they were and does not hold up the match.
    if (!players) {
        Debug::Log(std::string("SessionManager - ") + side + " Players list is null");
        return;
    }
    // Each side owns eleven slots, TeamA from 0 and TeamB from 11. A twelfth TeamA player would
    // land in TeamB's first slot, so the rest of a longer list is dropped.
    for (size_t i = 0; i < players->size() && i < 11; ++i) {
        bothTeamPlayersData[static_cast<size_t>(firstSlot) + i] = (*players)[i];
        if ((*players)[i]) Debug::Log(std::string(side) + " Player : " + (*players)[i]->PlayerName);
    }
}

// Queues one query for each thing the sessions are built from, and each answer sets its own flag.
// The queue drops an event whose class has no listener at that moment, so the listeners must be
// registered before this runs; a dropped query leaves its flag false and Update goes on waiting.
void SessionManager::LoadDependencies() {
    std::weak_ptr<bool> alive = alive_;
    // Each callback calls this before it touches a member, since the captured this pointer may no
    // longer be valid when the answer comes.
    auto guard = [alive]() {
        auto a = alive.lock();
        return a && *a;
    };
    auto playersOf = [this, guard](int team, Dependencies dep, int slot, const char* side) {
        RaiseQueued(std::make_shared<GetTeamPlayersData>(
            team, true, [this, guard, dep, slot, side](PlayerDataList* list) {
                if (!guard()) return;
                StorePlayers(list, slot, side);
                SetDependencyLoaded(dep);
            }));
    };
    // A challenge can put players into TeamA who are not in the team's own list, so their data is
    // asked for once the final IDs are known.
    if (!isItChallengeDataSession) playersOf(TeamA, Dependencies::TeamA_PlayersData, 0, "TeamA");
    playersOf(TeamB, Dependencies::TeamB_PlayersData, 11, "TeamB");

    RaiseQueued(
        std::make_shared<GetTeamPlayerIDs>(TeamA, true, [this, guard](std::vector<int>* ids) {
            if (!guard()) return;
            OnTeamAPlayerIds(ids);
        }));
    RaiseQueued(
        std::make_shared<GetTeamPlayerIDs>(TeamB, true, [this, guard](std::vector<int>* ids) {
            if (!guard()) return;
            if (ids) teamBplayerIdsTemp = *ids;
            SetDependencyLoaded(Dependencies::TeamB_PlayerIds);
        }));
    RaiseQueued(std::make_shared<GetTeamName>(TeamA, [this, guard](const std::string& n) {
        if (!guard()) return;
        teamANameTemp = n;
        SetDependencyLoaded(Dependencies::TeamA_Name);
    }));
    RaiseQueued(std::make_shared<GetTeamName>(TeamB, [this, guard](const std::string& n) {
        if (!guard()) return;
        teamBNameTemp = n;
        SetDependencyLoaded(Dependencies::TeamB_Name);
    }));
    RaiseQueued(std::make_shared<GetTeamShortName>(TeamA, [this, guard](const std::string& n) {
        if (!guard()) return;
        teamAShortNameTemp = n;
        SetDependencyLoaded(Dependencies::TeamA_ShortName);
    }));
    RaiseQueued(std::make_shared<GetTeamShortName>(TeamB, [this, guard](const std::string& n) {
        if (!guard()) return;
        teamBShortNameTemp = n;
        SetDependencyLoaded(Dependencies::TeamB_ShortName);
    }));
    auto jersey = [this, guard](int team, bool isA) {
        auto e = std::make_shared<GetTeamJerseyData>();
        e->teamIndex = team;
        e->callBack = [this, guard, isA](std::shared_ptr<TeamJerseyData> j) {
            if (!guard()) return;
            (isA ? teamAJerseyDataTemp : teamBJerseyDataTemp) = std::move(j);
            SetDependencyLoaded(isA ? Dependencies::TeamA_JerseyData
                                    : Dependencies::TeamB_JerseyData);
        };
        RaiseQueued(e);
    };
    jersey(TeamA, true);
    jersey(TeamB, false);
    auto flag = [this, guard](int team, bool isA) {
        auto e = std::make_shared<GetFlagData>();
        e->teamIndex = team;
        e->callBack = [this, guard, isA](std::shared_ptr<TeamFlagData> f) {
            if (!guard()) return;
            (isA ? teamAFlagTemp : teamBFlagTemp) = std::move(f);
            SetDependencyLoaded(isA ? Dependencies::TeamA_Flag : Dependencies::TeamB_Flag);
        };
        RaiseQueued(e);
    };
    flag(TeamA, true);
    flag(TeamB, false);
}

// Stores TeamA's IDs and, for a challenge, rearranges them and sends the player query that
// LoadDependencies left out. Outside a challenge it stops after setting the flag.
void SessionManager::OnTeamAPlayerIds(const std::vector<int>* ids) {
    if (ids) teamAplayerIdsTemp = *ids;
    SetDependencyLoaded(Dependencies::TeamA_PlayerIds);
    if (!isItChallengeDataSession) return;

    if (!tempChallengeData) {
        Debug::Log("SessionManager - ChallengeData is null, cannot get actual players data !!");
    } else {
        // The challenge's batting order starts after the wickets already fallen.
        int w = tempChallengeData->GetMatchData().wicketsFallen;
        auto& order = teamAplayerIdsTemp;
        const auto& wanted = tempChallengeData->BattingOrder;
        // With 2 wickets down and a wanted order of 7, 9, the IDs 1 2 3 7 9 become 1 2 7 3 9 and
        // then 1 2 7 9 3. Wanted players who would fall beyond the end of the list are ignored.
        for (size_t k = 0; k < wanted.size(); ++k) {
            size_t pos = static_cast<size_t>(w) + k;
            if (pos >= order.size()) break;
            int id = wanted[k];
            // The list's size stands for not found. A player already in the side is swapped into
            // place, so no ID is lost or doubled; one from outside overwrites the ID at that
            // position.
            size_t at = order.size();
            for (size_t i = 0; i < order.size(); ++i)
                if (order[i] == id) at = i;
            if (at < order.size())
                std::swap(order[at], order[pos]);
            else
                order[pos] = id;
        }
    }
    std::weak_ptr<bool> alive = alive_;
    // Sent even when the challenge is null, because in this mode it is the query that sets
    // TeamA_PlayersData, and Update waits for that flag.
    RaiseQueued(std::make_shared<GameEvents::Data::PlayerInfo::GetPlayerData>(
        teamAplayerIdsTemp, [this, alive](PlayerDataList* list) {
            auto a = alive.lock();
            if (!a || !*a) return;
            StorePlayers(list, 0, "TeamA");
            SetDependencyLoaded(Dependencies::TeamA_PlayersData);
        }));
}

// Polls the loaded flags and builds the sessions on the first call that finds them all set. The
// done flag is raised before InitSessions, so an Update reached from inside it returns at once.
void SessionManager::Update() {
    if (isDependenciesLoadingDone) return;
    // An empty vector means the flags were never set up. Without this test the loop below would
    // find nothing missing and build the sessions with no data.
    if (isDependenciesLoaded.empty()) return;
    for (bool b : isDependenciesLoaded)
        if (!b) return;
    isDependenciesLoadingDone = true;
    InitSessions(TeamA, TeamB);
    isDependenciesLoaded.clear();
}

// Builds from whatever has arrived so far, without looking at the flags. InitSessions empties the
// temporary fields, so this can't be used to restart a match that has already been built.
void SessionManager::Init() { InitSessions(TeamA, TeamB); }

void SessionManager::updateStatsHolders() {
    // The contents are copied and the pointers stay put, so a holder of either list still has the
    // current or the previous over it asked for.
    if (currentOverBallsData && prevOverBallsData) {
        *prevOverBallsData = *currentOverBallsData;
        currentOverBallsData->clear();
    }
    if (overEconomyData && _currentBattingTeamSession) {
        int runs = _currentBattingTeamSession->battingInfo
                       ? _currentBattingTeamSession->battingInfo->runsScored
                       : 0;
        int wickets = _currentBattingTeamSession->wicketsFallen;
        // Each entry is one over's share: the innings so far less the overs already listed.
        OverEconomyData d;
        // With overs of 6 and 9 runs already listed and the innings at 22, the new entry ends up
        // with 22 - 6 - 9 = 7. Wickets are worked out the same way.
        d.runsScored = runs;
        d.wicketsFallenCount = wickets;
        for (const auto& e : *overEconomyData) {
            d.runsScored -= e.runsScored;
            d.wicketsFallenCount -= e.wicketsFallenCount;
        }
        overEconomyData->push_back(d);
    }
}

// Replaces the queried team names with the ones the two online players chose. It works on the
// temporary names, so it must run before InitSessions hands them to the sessions.
void SessionManager::NameOnlineSides() {
    // The record answers inside the raise.
    EventAsync(GameEvents::MySocialDetailsEvent([this](std::shared_ptr<SocialUserDetails> d) {
        if (!d) return;
        auto rename = [&d](int team, std::string& name) {
            std::string chosen;
            if (team == GameConsts::Consts::myTeamId)
                chosen = SaveManager::GetString(d->myteamKey, "MY TEAM");
            else if (team == GameConsts::Consts::opponentTeamId)
                chosen = d->opponentTeamName.empty() ? d->opponetName : d->opponentTeamName;
            // An empty choice keeps the name from the team query. For the opponent that takes both
            // the team name and the player's own name being empty.
            if (!chosen.empty()) name = chosen;
        };
        rename(TeamA, teamANameTemp);
        rename(TeamB, teamBNameTemp);
    }));
}

void SessionManager::InitSessions(uint8_t teamA, uint8_t teamB) {
    if (isMultiplayer) NameOnlineSides();
    sessions[0] =
        std::make_shared<TeamSession>(this, teamA, teamANameTemp, teamAShortNameTemp,
                                      teamAplayerIdsTemp, teamAFlagTemp, teamAJerseyDataTemp);
    sessions[1] =
        std::make_shared<TeamSession>(this, teamB, teamBNameTemp, teamBShortNameTemp,
                                      teamBplayerIdsTemp, teamBFlagTemp, teamBJerseyDataTemp);
    sessionsInfo[0] = std::make_shared<TeamSessionInfo>(sessions[0], this);
    sessionsInfo[1] = std::make_shared<TeamSessionInfo>(sessions[1], this);
    // Must be set before the calls below, since setBattingTeam returns without doing anything
    // while it is false.
    isInitSessionsDone = true;
    RaiseQueued(std::make_shared<SessionManagerInitDone>());
    // A fresh match matches neither branch, so it has no batting side until setBattingTeam is
    // called from outside.
    if (isItSavedSession) {
        setBattingTeam(isUserBattingInSavedSession);
        InitSavedTeamSessions();
    } else if (isItChallengeDataSession) {
        setBattingTeam(tempChallengeData && tempChallengeData->IsBattingChallenge());
        if (tempChallengeData) SetChallengeInitialState(*tempChallengeData);
    }
    // These fields served only to build the sessions. The challenge goes with them, so its
    // starting state has to be applied before this point.
    teamAplayerIdsTemp.clear();
    teamBplayerIdsTemp.clear();
    teamANameTemp.clear();
    teamBNameTemp.clear();
    teamAShortNameTemp.clear();
    teamBShortNameTemp.clear();
    teamAJerseyDataTemp.reset();
    teamBJerseyDataTemp.reset();
    teamAFlagTemp.reset();
    teamBFlagTemp.reset();
    tempChallengeData.reset();
}

// Starts an innings by giving each side its role and moving the current pointers. The false
// argument marks a team, for which GameSession keeps the batting record when the side goes on to
// bowl. Calls made before InitSessions are ignored.
void SessionManager::setBattingTeam(bool isUserTeam) {
    if (!isInitSessionsDone) return;
    isUserSelectedTeamBatting = isUserTeam;
    if (isUserTeam) {
        sessions[0]->SetSessionAvailable(SessionType::Batting, false);
        sessions[1]->SetSessionAvailable(SessionType::Bowling, false);
        _currentBattingTeamSession = sessions[0];
        _currentBowlingTeamSession = sessions[1];
        _currentBattingTeamSessionInfo = sessionsInfo[0];
        _currentBowlingTeamSessionInfo = sessionsInfo[1];
    } else {
        sessions[0]->SetSessionAvailable(SessionType::Bowling, false);
        sessions[1]->SetSessionAvailable(SessionType::Batting, false);
        _currentBattingTeamSession = sessions[1];
        _currentBowlingTeamSession = sessions[0];
        _currentBattingTeamSessionInfo = sessionsInfo[1];
        _currentBowlingTeamSessionInfo = sessionsInfo[0];
    }
    // Clears the reason the last innings ended; checkSessionCompleted reads it from the bowling
    // side and could otherwise take a leftover OversComplete for a break in the new innings.
    sessions[0]->sessionCompleteType = SessionCompleteType::NONE;
    sessions[1]->sessionCompleteType = SessionCompleteType::NONE;
    // -1 asks for the default keeper. This comes after the pointers have moved because it works on
    // the current bowling side.
    setActiveKeeperID(-1);
}

// Accepts any member of the bowling side by ID, whatever his type. For -1 or an unknown ID it
// takes the first wicketkeeper in the list, failing that the last specialist batsman, and failing
// that leaves -1.
void SessionManager::setActiveKeeperID(int keeperID) {
    auto bowling = _currentBowlingTeamSession;
    if (!bowling) return;
    if (keeperID != -1) {
        for (const auto& p : bowling->playerSessions)
            if (p->playerID == keeperID) {
                bowling->activeKeeperID = keeperID;
                return;
            }
        Debug::LogError("SessionManager - Bowling team doesn't contain given Keeper ID : " +
                        std::to_string(keeperID) + "\n So Assigining default player !!");
    }
    int keeper = -1;
    for (const auto& p : bowling->playerSessions)
        if (p->playerType == PlayerType::WicketKeeper) {
            keeper = p->playerID;
            break;
        }
    if (keeper == -1)
        for (auto it = bowling->playerSessions.rbegin(); it != bowling->playerSessions.rend(); ++it)
            if ((*it)->playerType == PlayerType::Batsman) {
                keeper = (*it)->playerID;
                break;
            }
    bowling->activeKeeperID = keeper;
}

void SessionManager::onBallCompleted(std::shared_ptr<BallData> ballData) {
    if (!ballData) {
        Debug::Log("SessionManager - BallData Received is NULL !!");
        return;
    }
    Debug::Log("SessionManager - BallData Received.");
    // Only stores the delivery, and a second one before processing replaces it. The figures change
    // when onProcessBallData runs; in an auto session the event below asks for that.
    ballDataBeforeProcess = std::move(ballData);
    if (isAutoSessionInProgress) {
        auto e = std::make_shared<ProcessBallDataEvent>();
        e->IsAutoSession = true;
        RaiseQueued(e);
    }
}

// Counts the stored delivery for both sides, then changes the strike and closes the over if
// needed. The stored ball is not cleared here, so this must be called once for each delivery.
void SessionManager::onProcessBallData(bool raiseEvents) {
    // Local shared pointers keep the sessions and the ball in existence even if a call below
    // changes the members.
    auto batting = _currentBattingTeamSession;
    auto bowling = _currentBowlingTeamSession;
    auto ball = ballDataBeforeProcess;
    if (!batting || !bowling || !ball) return;

    batting->UpdatePlayer();
    if (currentOverBallsData) {
        MiniBallData mini;
        mini.scoreInfo = ball->scoreInfo;
        mini.wicketInfo = ball->wicketInfo;
        mini.releaseBallInfo = ball->releaseBallInfo;
        currentOverBallsData->push_back(std::move(mini));
    }
    batting->ProcessBallData(*ball, raiseEvents);
    bool overCompleted = bowling->ProcessBallData(*ball, raiseEvents);

    if (raiseEvents) {
        if (batting->battingInfo && batting->battingInfo->isNextHalfCenturyTargetReached()) {
            auto e = std::make_shared<BattingTeamScoreCelebration>();
            e->batsmanInfo = _currentBattingTeamSessionInfo;
            RaiseQueued(e);
        }
        // Looked up before the strike changes below; afterwards activeBatsmanID could name the
        // other batsman.
        auto striker = _currentBattingTeamSessionInfo->getBatsmanInfo(batting->activeBatsmanID);
        if (striker && striker->battingInfo &&
            striker->battingInfo->isNextHalfCenturyTargetReached()) {
            lastBatsmanCelebratedID = batting->activeBatsmanID;
            auto e = std::make_shared<BatsmanCelebration>();
            e->batsmanInfo = striker;
            RaiseQueued(e);
        }
    }
    // An odd score leaves the batsmen at opposite ends, and the end of the over swaps them again.
    // After a single off the last ball the two swaps cancel out, and the same batsman faces the
    // next over.
    if (ball->scoreInfo.playerScored % 2 != 0) swapBatsmen();
    if (overCompleted) onOverCompleted();
    // Comes last so that an auto session carries on from the new strike and the updated over
    // lists.
    if (isAutoSessionInProgress) StartRoutine();
}

void SessionManager::onOverCompleted() {
    swapBatsmen();
    updateStatsHolders();
}

void SessionManager::CloseBothInnings() {
    for (auto& s : sessions) {
        // The slots are empty until InitSessions has run.
        if (!s) continue;
        s->ResetAllPlayersSessions();
        s->EndSession(s->activeSession);
    }
}

// Asks both sides whether the innings is over, takes the first reason given, sessions[0] before
// sessions[1], and records it on both. Returns false while neither side reports an end.
bool SessionManager::checkSessionCompleted() {
    if (!sessions[0] || !sessions[1]) return false;
    SessionCompleteType answer = sessions[0]->IsTeamSessionEnded();
    if (answer == SessionCompleteType::NONE) answer = sessions[1]->IsTeamSessionEnded();
    if (answer == SessionCompleteType::NONE) return false;
    // Kept for the log, which names the reason a side gave even if it becomes a SessionBreak
    // below.
    SessionCompleteType reported = answer;
    if (isTestMatch) {
        auto bowling = _currentBowlingTeamSession;
        if (!bowling) {
            if (answer == SessionCompleteType::OversComplete)
                answer = SessionCompleteType::SessionBreak;
        } else {
            // In a test match, running out of overs is a break and not the end of an innings. The
            // same goes for any other ending with less than an over left: with 10 overs set and 55
            // balls bowled, 60 - 55 = 5 is below 6, so the answer becomes SessionBreak.
            int left = numberOfOversInMatch * 6 - bowling->GetOversBowledInBalls();
            if (answer == SessionCompleteType::OversComplete ||
                bowling->sessionCompleteType == SessionCompleteType::OversComplete || left < 6)
                answer = SessionCompleteType::SessionBreak;
        }
    }
    sessions[0]->sessionCompleteType = answer;
    sessions[1]->sessionCompleteType = answer;
    // A break leaves the innings open, so the count of completed innings, the target and the
    // sessions stay as they are.
    if (answer != SessionCompleteType::SessionBreak) {
        ++noOfSessionsCompleted;
        targetScoreInfo = std::make_shared<TargetScoreInfo>();
        targetScoreInfo->totalOversSetForThisInnings = numberOfOversInMatch;
        auto bowling = _currentBowlingTeamSession;
        targetScoreInfo->wicketsFallen =
            (bowling && bowling->bowlingInfo) ? bowling->bowlingInfo->_wicketsTaken : 0;
        if (!isTestMatch) {
            auto batting = _currentBattingTeamSession;
            int runs = (batting && batting->battingInfo) ? batting->battingInfo->runsScored : 0;
            // The chasing side needs one run more than the total: 150 sets a target of 151. A test
            // match gets its target from setUpTestMatch4thInnings.
            targetScoreInfo->targetScore = static_cast<int16_t>(runs + 1);
        }
        // Comes after the runs and wickets have been read, since it resets the players and ends
        // both sessions.
        CloseBothInnings();
    }
    Debug::Log(std::string("Session Complete : ") + Sessions::ToString(reported));
    return true;
}

// The return value says whether the scores are level, not whether the call worked. It is also
// false when no sides have been chosen, and then both team pointers are left untouched, so callers
// have to test them.
bool SessionManager::FillWinningAndLoosingTeamsInfo(bool& isUserWon,
                                                    std::shared_ptr<TeamSessionInfo>& winningTeam,
                                                    std::shared_ptr<TeamSessionInfo>& loosingTeam) {
    isUserWon = false;
    auto bat = _currentBattingTeamSessionInfo, bowl = _currentBowlingTeamSessionInfo;
    if (!bat || !bowl) return false;
    int a = bat->totalRunsScored(), b = bowl->totalRunsScored();
    if (a == b) {
        // In a tie the names mean nothing; the batting side is simply put first and isUserWon
        // stays false.
        winningTeam = bat;
        loosingTeam = bowl;
        return true;
    }
    bool battingWon = a > b;
    winningTeam = battingWon ? bat : bowl;
    loosingTeam = battingWon ? bowl : bat;
    // Also true when both are false: the batting side lost and the user was bowling.
    isUserWon = battingWon == isUserSelectedTeamBatting;
    return false;
}

void SessionManager::startNextSession() {
    // updateStatsHolders subtracts the listed overs from the innings total, so entries left from
    // the last innings would push the next one's first over below zero.
    if (overEconomyData) overEconomyData->clear();
    // The count goes up once for each completed innings, so no change of sides is asked for after
    // the second. The change itself waits for the queued event to be handled.
    if (noOfSessionsCompleted < 2) {
        auto e = std::make_shared<SetBattingTeam>();
        e->isUserTeam = !isUserSelectedTeamBatting;
        RaiseQueued(e);
    }
}

// Ends the innings as if the wickets had run out. Unlike checkSessionCompleted it neither counts a
// completed innings nor sets a target.
void SessionManager::onForcedEndSession() {
    CloseBothInnings();
    for (auto& s : sessions)
        if (s) s->sessionCompleteType = SessionCompleteType::WicketsCompleted;
}

void SessionManager::setUpTestMatch4thInnings(int16_t targetScore) {
    // Makes the coming innings the second one counted: its end raises the count to 2, and
    // startNextSession then asks for no further innings.
    noOfSessionsCompleted = 1;
    if (!targetScoreInfo) {
        targetScoreInfo = std::make_shared<TargetScoreInfo>();
        targetScoreInfo->totalOversSetForThisInnings = numberOfOversInMatch;
        targetScoreInfo->wicketsFallen = 0;
    }
    targetScoreInfo->targetScore = targetScore;
    Debug::LogError("Target Set For 4th " + std::to_string(targetScore));
}

void SessionManager::SetActiveBatsmanIDs(int batsmanID, int runnerId) {
    auto batting = _currentBattingTeamSession;
    if (!batting) return;
    batting->activeBatsmanID = batsmanID;
    batting->runnerBatsmanID = runnerId;
    auto s = batting->GetPlayerSession(batsmanID);
    auto r = batting->GetPlayerSession(runnerId);
    // The newcomer is the one whose batting session is not active yet, so this must run before his
    // session is started. When both are new, as at the start of an innings, the striker is taken.
    if (s && s->battingInfo && !s->battingInfo->isSessionActive())
        lastBatsmanEnteredToCreaseID = batsmanID;
    else if (r && r->battingInfo && !r->battingInfo->isSessionActive())
        lastBatsmanEnteredToCreaseID = runnerId;
}

void SessionManager::SetActiveBowlerID(int bowlerID) {
    auto bowling = _currentBowlingTeamSession;
    if (!bowling) return;
    bowling->activeBowlerID = bowlerID;
    bowling->UpdatePlayer();
}

PlayerDataPtr SessionManager::GetPlayerData(int playerID) const {
    // Slots are null until the player queries have answered, and stay null for a side with fewer
    // than eleven.
    for (const auto& p : bothTeamPlayersData)
        if (p && p->ID == playerID) return p;
    Debug::Log("SessionManager - PlayerData not found for : " + std::to_string(playerID));
    return nullptr;
}

uint8_t SessionManager::MaxOversPerBowler() const {
    // Three times the match overs in a test; the eight-bit result holds this up to 85 overs, which
    // gives 255.
    if (isTestMatch) return static_cast<uint8_t>(numberOfOversInMatch * 3);
    // A fifth of the overs, rounded up: 20 overs give 24 / 5 = 4, and 7 overs give 11 / 5 = 2.
    return static_cast<uint8_t>((numberOfOversInMatch + 4) / 5);
}

void SessionManager::swapBatsmen() {
    auto batting = _currentBattingTeamSession;
    if (!batting) return;
    // Only the two IDs change places; the players' sessions and records are untouched.
    std::swap(batting->activeBatsmanID, batting->runnerBatsmanID);
    Debug::Log("Swapped Players");
}

int SessionManager::GetCurrentBattingTeamIndex() const {
    return _currentBattingTeamSession ? _currentBattingTeamSession->teamIndex : -1;
}
int SessionManager::GetCurrentBowlingTeamIndex() const {
    return _currentBowlingTeamSession ? _currentBowlingTeamSession->teamIndex : -1;
}
int SessionManager::activeBatsmanID() const {
    return _currentBattingTeamSession ? _currentBattingTeamSession->activeBatsmanID : -1;
}
void SessionManager::activeBatsmanID(int id) {
    if (_currentBattingTeamSession) _currentBattingTeamSession->activeBatsmanID = id;
}
int SessionManager::activeRunnerID() const {
    return _currentBattingTeamSession ? _currentBattingTeamSession->runnerBatsmanID : -1;
}
void SessionManager::activeRunnerID(int id) {
    if (_currentBattingTeamSession) _currentBattingTeamSession->runnerBatsmanID = id;
}
int SessionManager::activeBowlerID() const {
    return _currentBowlingTeamSession ? _currentBowlingTeamSession->activeBowlerID : -1;
}
int SessionManager::activeKeeperID() const {
    return _currentBowlingTeamSession ? _currentBowlingTeamSession->activeKeeperID : -1;
}
int SessionManager::GetCurrentBattingTeamScore() const {
    auto b = _currentBattingTeamSession;
    // -1 means no batting side has been chosen, while 0 also covers a side without a batting
    // record.
    if (!b) return -1;
    return b->battingInfo ? b->battingInfo->runsScored : 0;
}
int SessionManager::GetBattingTeamWicketsFallenCount() const {
    return _currentBattingTeamSession ? _currentBattingTeamSession->wicketsFallen : 0;
}
bool SessionManager::IsBattingSessionDone() const {
    return _currentBattingTeamSession &&
           _currentBattingTeamSession->IsSessionEnded(SessionType::Batting);
}
bool SessionManager::IsBowlingSessionDone() const {
    return _currentBowlingTeamSession &&
           _currentBowlingTeamSession->IsSessionEnded(SessionType::Bowling);
}
bool SessionManager::IsPlayerBattingSessionDone(int playerID) const {
    if (playerID == -1 || !_currentBattingTeamSession) return false;
    for (const auto& p : _currentBattingTeamSession->playerSessions)
        if (p->playerID == playerID) return p->IsSessionEnded(SessionType::Batting);
    return false;
}
// Not a plain query: a true answer moves the remembered count on, so a second call for the same
// over gets false.
bool SessionManager::IsOverCompleted() {
    return _currentBowlingTeamSession && _currentBowlingTeamSession->IsOverCompleted();
}
float SessionManager::GetTotalOversBowled() const {
    return _currentBowlingTeamSession ? _currentBowlingTeamSession->GetOversBowled() : 0.0f;
}
int SessionManager::GetNumberOfBallsBowled() const {
    return _currentBowlingTeamSession ? _currentBowlingTeamSession->GetOversBowledInBalls() : -1;
}
int SessionManager::GetRemainingBalls() const {
    // With 20 overs set and 14.3 bowled, 120 - 87 leaves 33 balls. -1 means that no bowling side
    // has been chosen.
    return _currentBowlingTeamSession
               ? numberOfOversInMatch * 6 - _currentBowlingTeamSession->GetOversBowledInBalls()
               : -1;
}

// The pointer leads into the session's own list, so it must not be kept once InitSessions has
// built new sessions.
const std::vector<int>* SessionManager::GetPlayerIDsInTeam(int teamIndex) const {
    if (!sessions[0] || !sessions[1]) return nullptr;
    for (const auto& s : sessions)
        if (s->teamIndex == teamIndex) return &s->playerIDs;
    return nullptr;
}

const std::vector<int>* SessionManager::GetPlayerIDsInTeam(SessionType sessionType) const {
    if (sessionType == SessionType::Batting && _currentBattingTeamSession)
        return &_currentBattingTeamSession->playerIDs;
    if (sessionType == SessionType::Bowling && _currentBowlingTeamSession)
        return &_currentBowlingTeamSession->playerIDs;
    return nullptr;
}

bool SessionManager::getLastBatsmanEnteredToCrease(std::shared_ptr<BatsmanInfo>& info) const {
    info = _currentBattingTeamSessionInfo
               ? _currentBattingTeamSessionInfo->getBatsmanInfo(lastBatsmanEnteredToCreaseID)
               : nullptr;
    return info != nullptr;
}

bool SessionManager::getLastBatsmanGotOutInfo(std::shared_ptr<BatsmanInfo>& info) const {
    info = _currentBattingTeamSessionInfo
               ? _currentBattingTeamSessionInfo->getBatsmanInfo(lastBatsmanGotOutID)
               : nullptr;
    return info != nullptr;
}

// A true result speaks for the batsman's info alone. The shot list can still be null, for instance
// with the wagon wheel off, and it is the player's live list and not a copy.
bool SessionManager::getLastCelebratedBatsmanBallData(
    std::shared_ptr<BatsmanInfo>& info, std::shared_ptr<std::vector<BatsmanBallData>>& list) const {
    info = nullptr;
    list = nullptr;
    if (!_currentBattingTeamSessionInfo) return false;
    info = _currentBattingTeamSessionInfo->getBatsmanInfo(lastBatsmanCelebratedID);
    // setBattingTeam sets the session and its info together, so the test of the info above covers
    // the session as well.
    for (const auto& p : _currentBattingTeamSession->playerSessions)
        if (p->playerID == lastBatsmanCelebratedID) list = p->batsmanBallDataList;
    return info != nullptr;
}

float SessionManager::Random01() { return engine::Random::value(); }

int SessionManager::RandomRange(int lo, int hi) {
    // An empty or reversed range gives lo without drawing a number.
    if (hi <= lo) return lo;
    return engine::Random::Range(lo, hi);
}

}  // namespace cricket
