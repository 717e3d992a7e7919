/*
 * Keeps the innings of one team: it scores deliveries, brings in the next batsman or bowler, tells
 * when the innings is over, and saves and restores its state. activeSession picks the path, so
 * ProcessBallData goes to the batting or the bowling half, and both halves update the team's
 * totals together with the PlayerSession of the player concerned. SetSessionAvailable prepares a
 * new innings and has to come before its first delivery. The active player IDs are shared state:
 * scoring reads them and replaces them after a wicket or a completed over.
 */
#include "game/match/innings/TeamSession.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "game/match/innings/FlatJson.h"
#include "game/match/innings/SessionManager.h"

namespace cricket::Sessions {

using engine::Debug;
using FlatJson::Json;

const char* ToString(SessionCompleteType t) {
    switch (t) {
        case SessionCompleteType::NONE:
            return "NONE";
        case SessionCompleteType::OversComplete:
            return "OversComplete";
        case SessionCompleteType::WicketsCompleted:
            return "WicketsCompleted";
        case SessionCompleteType::TargetScoreReached:
            return "TargetScoreReached";
        case SessionCompleteType::SessionBreak:
            return "SessionBreak";
        case SessionCompleteType::DeclaredInnings:
            return "DeclaredInnings";
    }
    return "NONE";
}

TeamSession::TeamSession(SessionManager* mgr, uint8_t index, std::string teamName,
                         std::string shortName, std::vector<int> ids,
                         std::shared_ptr<TeamFlagData> flag, std::shared_ptr<TeamJerseyData> jersey)
    : GameSession(mgr) {
    teamIndex = index;
    sessionName = std::move(teamName);
    teamShortName = std::move(shortName);
    playerIDs = std::move(ids);
    teamFlagData = std::move(flag);
    jerseyData = std::move(jersey);
    // With fewer than 11 IDs playerSessions stays empty, so later lookups find nobody. Beyond 11,
    // playerIDs keeps them all but the first 11 alone get a session.
    if (playerIDs.size() <= 10) {
        Debug::Log(
            "Error: Could not create player sessions, players count must be 11. Current Count : " +
            std::to_string(playerIDs.size()));
        return;
    }
    for (size_t i = 0; i < 11; ++i)
        playerSessions.push_back(std::make_shared<PlayerSession>(manager, playerIDs[i]));
}

// The steps build on each other: SetDefaultPlayers reads the availability of the player sessions
// and the bowling order, so it has to come last. For a batting side the order is just cleared.
void TeamSession::SetSessionAvailable(SessionType sessionType, bool) {
    GameSession::SetSessionAvailable(sessionType, false);
    StartSession(sessionType);
    for (auto& p : playerSessions) p->SetSessionAvailable(sessionType, true);
    ArrangeBowlersByWeight(sessionType != SessionType::Bowling);
    SetDefaultPlayers();
}

void TeamSession::UpdatePlayer() {
    if (activeSession == SessionType::Batting) {
        if (auto s = GetPlayerSession(activeBatsmanID)) s->StartSession(SessionType::Batting);
        if (auto s = GetPlayerSession(runnerBatsmanID)) s->StartSession(SessionType::Batting);
    } else if (activeSession == SessionType::Bowling) {
        if (auto s = GetPlayerSession(activeBowlerID)) s->StartSession(SessionType::Bowling);
    }
}

// A true result means an over was completed, which the bowling half alone can report; the batting
// half returns false throughout.
bool TeamSession::ProcessBallData(const BallData& ballData, bool raiseEvents) {
    if (activeSession == SessionType::Batting) return ProcessBatting(ballData, raiseEvents);
    if (activeSession == SessionType::Bowling) return ProcessBowling(ballData, raiseEvents);
    return false;
}

bool TeamSession::ProcessBatting(const BallData& ball, bool raiseEvents) {
    auto striker = GetPlayerSession(ball.battingInfo.batsmanID);
    auto runner = GetPlayerSession(runnerBatsmanID);
    // Checked before any counter moves, so a delivery with a missing session leaves the innings
    // unchanged.
    if (!striker || !runner || !striker->battingInfo || !runner->battingInfo || !battingInfo) {
        Debug::Log("Batsman OR runner session is null");
        return false;
    }
    const auto& score = ball.scoreInfo;
    if (ball.ballType == BallType::Valid) ++battingInfo->ballsFaced;
    battingInfo->RunsScored(score.playerScored);
    // Extras go straight to the team total and not to the striker: 1 run off the bat plus 1 extra
    // adds 2 here and 1 to his score.
    battingInfo->runsScored = static_cast<int16_t>(battingInfo->runsScored + score.extrasScored);
    if (ball.ballType == BallType::LegNoBall || ball.ballType == BallType::HighNoBall)
        ++noBallsFaced;
    else if (ball.ballType == BallType::Wide)
        ++wideBallsFaced;
    // Runs of a wide are all wides; a no-ball's own run is a no-ball, the rest run byes.
    const int byes = ByeRuns(ball);
    if (score.byesType == ByesType::LegBye)
        runsScoredByLegByes = static_cast<int16_t>(runsScoredByLegByes + byes);
    else if (score.byesType == ByesType::Bye)
        runsScoredByByes = static_cast<int16_t>(runsScoredByByes + byes);
    if (ball.ballType == BallType::Valid) ++striker->battingInfo->ballsFaced;
    striker->battingInfo->RunsScored(score.playerScored);
    striker->AddBatsmanBallData(&ball);
    if (ball.wicketInfo.wicketType != WicketType::None) {
        // Counted before the dismissal calls, which compare wicketsFallen with 10.
        ++wicketsFallen;
        // Takes the total after this delivery's runs, so a run out on 45 that brought 1 run is
        // entered as 46.
        fallOfWickets.push_back(battingInfo->runsScored);
        int out = ball.wicketInfo.batsmanID;
        if (out == striker->playerID)
            DismissStriker(ball, raiseEvents);
        else if (out == runnerBatsmanID)
            DismissRunner(ball, raiseEvents);
    }
    return false;
}

void TeamSession::DismissStriker(const BallData& ball, bool raiseEvents) {
    auto s = GetPlayerSession(ball.battingInfo.batsmanID);
    s->battingInfo->wicketInfo = getWicketLostInfo(ball);
    // Events are held back for the tenth wicket, as no batsman follows it.
    s->EndPlayerSession(SessionType::Batting, raiseEvents && wicketsFallen < 10);
    // Must be read before activeBatsmanID is replaced below.
    if (manager) manager->lastBatsmanGotOutID = activeBatsmanID;
    // The partner is the one ID excluded, so the batsman just out must have had his session ended
    // first. With nobody left the result is -1 and activeBatsmanID stays as it is.
    int next = GetFirstAvailablePlayer(SessionType::Batting, runnerBatsmanID);
    if (next != -1) activeBatsmanID = next;
    if (manager) manager->lastBatsmanEnteredToCreaseID = activeBatsmanID;
    if (activeBatsmanID == runnerBatsmanID)
        Debug::LogWarning("Runner and Batsman IDS ARE SAME -- Batsman");
}

// Mirrors DismissStriker for the other end: runnerBatsmanID is replaced and the striker is the one
// excluded.
void TeamSession::DismissRunner(const BallData& ball, bool raiseEvents) {
    auto s = GetPlayerSession(runnerBatsmanID);
    s->battingInfo->wicketInfo = getWicketLostInfo(ball);
    s->EndPlayerSession(SessionType::Batting, raiseEvents && wicketsFallen < 10);
    if (manager) manager->lastBatsmanGotOutID = runnerBatsmanID;
    int next = GetFirstAvailablePlayer(SessionType::Batting, activeBatsmanID);
    if (next != -1) runnerBatsmanID = next;
    if (manager) manager->lastBatsmanEnteredToCreaseID = runnerBatsmanID;
    if (activeBatsmanID == runnerBatsmanID)
        Debug::LogWarning("Runner and Batsman IDS ARE SAME -- Runner");
    Debug::Log("Runner OUT");
}

bool TeamSession::ProcessBowling(const BallData& ball, bool raiseEvents) {
    auto bowler = GetPlayerSession(ball.bowlingInfo.bowlerId);
    if (!bowler || !bowler->bowlingInfo || !bowlingInfo) {
        Debug::Log("Active bowler session is null");
        return false;
    }
    auto& team = *bowlingInfo;
    auto& mine = *bowler->bowlingInfo;
    const auto& score = ball.scoreInfo;
    team.RunsGiven(score.playerScored);
    mine.RunsGiven(score.playerScored);
    for (BowlingStats* s : {&team, &mine}) {
        s->runsGiven = static_cast<int16_t>(s->runsGiven + score.extrasScored);
        // Any extra spoils the maiden, whatever its kind.
        if (score.extrasScored > 0) s->isNotMaidenOver = true;
    }
    mine.extraRunsGiven = static_cast<int16_t>(mine.extraRunsGiven + score.extrasScored);
    team.extraRunsGiven = static_cast<int16_t>(team.extraRunsGiven + score.extrasScored);

    bool overCompleted = false;
    if (ball.ballType == BallType::LegNoBall || ball.ballType == BallType::HighNoBall) {
        ++noBallsBowled;
    } else if (ball.ballType == BallType::Wide) {
        ++wideBallsBowled;
    } else {
        // Read before the ball is counted and the over is closed, so neither can change the value
        // given to EndOver.
        bool maiden = !mine.isNotMaidenOver;
        team.numberOfBallsBowled(1);
        mine.numberOfBallsBowled(1);
        if (bowler->IsOverCompleted()) {
            overCompleted = true;
            bowler->EndOver(IsTeamSessionEnded() != SessionCompleteType::NONE, maiden, raiseEvents);
            // The old bowler is noted before activeBowlerID changes, and he is excluded from the
            // search for the next over. If the search gives -1, he carries on.
            previousBowlerID = activeBowlerID;
            int next = GetFirstAvailablePlayer(SessionType::Bowling, activeBowlerID);
            if (next != -1) activeBowlerID = next;
        }
    }

    WicketType wicket = ball.wicketInfo.wicketType;
    if (wicket != WicketType::None) {
        team.wicketsTaken(team.wicketsTaken() + 1);
        // A run out counts for the team but not for the bowler, and it ends his hat-trick count
        // just as a ball without a wicket does: bowled, bowled, run out gives 1, 2, 0.
        if (wicket != WicketType::Runout) {
            mine.wicketsTaken(mine.wicketsTaken() + 1);
            mine.WicketsOnHatTrick(mine.WicketsOnHatTrick() + 1);
        } else {
            mine.WicketsOnHatTrick(0);
        }
    } else {
        mine.WicketsOnHatTrick(0);
    }
    return overCompleted;
}

std::shared_ptr<PlayerSession> TeamSession::GetPlayerSession(int playerID) const {
    for (const auto& p : playerSessions)
        if (p->playerID == playerID) return p;
    Debug::Log("TeamSession - PlayerSession not found for playerID : " + std::to_string(playerID));
    return nullptr;
}

// Batting takes the first available player in squad order. Limited-overs bowling favours the first
// two of the order early and late in the innings and the others in between.
int TeamSession::GetFirstAvailablePlayer(SessionType sessionType, int excludePlayerID) {
    if (sessionType == SessionType::Batting) {
        for (const auto& p : playerSessions)
            if (p->battingInfo && p->battingInfo->isSessionAvailable() &&
                p->playerID != excludePlayerID)
                return p->playerID;
        return -1;
    }
    if (sessionType != SessionType::Bowling) return -1;

    int T = manager ? manager->numberOfOversInMatch : 0;
    bool test = manager && manager->IsTestMatch();
    if (test) T *= 3;
    int D = bowlingInfo ? bowlingInfo->oversBowled : 0;
    std::vector<std::shared_ptr<PlayerSession>> firstTwo, rest;
    for (size_t i = 0; i < bowlersOrderByWeight.size(); ++i)
        (i < 2 ? firstTwo : rest).push_back(bowlersOrderByWeight[i]);

    auto chooseFirstTwo = [&]() {
        int id = GetBestAvailableBowler(firstTwo, excludePlayerID, true);
        // If neither of the two can bowl, a player outside the order is added, so -1 comes back
        // when every player is already in it.
        if (id == -1) id = AddExtraBowler();
        return id;
    };
    float share = manager ? manager->TopBowlersPercentage() : 0.2f;
    // T <= 0 is tested first to avoid dividing by zero. With T = 20 and a share of 0.2 the first
    // two bowl while D is 0 to 3.
    if (T <= 0 || static_cast<float>(D) / static_cast<float>(T) < share) return chooseFirstTwo();

    int Q = manager ? manager->MaxOversPerBowler() : 0;
    int S = 0;
    // S is what the first two may still bowl. With Q = 4 and 2 overs each gone, S is 4: at D = 4
    // there are 16 overs left, so the others bowl; at D = 16 the 4 left go to the first two.
    for (const auto& b : firstTwo) S += Q - (b->bowlingInfo ? b->bowlingInfo->oversBowled : 0);
    if (S == 0 || test || T - D > S) {
        int id = GetBestAvailableBowler(rest, excludePlayerID, false);
        if (id != -1) return id;
    }
    return chooseFirstTwo();
}

int TeamSession::GetBestAvailableBowler(const std::vector<std::shared_ptr<PlayerSession>>& bowlers,
                                        int excludePlayerID, bool) const {
    int T = manager ? manager->numberOfOversInMatch : 0;
    if (manager && manager->IsTestMatch()) T *= 3;
    int best = -1, bestOvers = 0;
    for (const auto& b : bowlers) {
        if (!b->bowlingInfo || !b->bowlingInfo->isSessionAvailable() ||
            b->playerID == excludePlayerID)
            continue;
        int overs = b->bowlingInfo->oversBowled;
        if (overs >= T) continue;
        // Fewest overs wins, and the strict comparison keeps the earlier bowler on a tie: 3, 2, 2
        // picks the second.
        if (best == -1 || overs < bestOvers) {
            best = b->playerID;
            bestOvers = overs;
        }
    }
    return best;
}

// Besides returning an ID it lengthens the order, so the player stays a candidate in later
// choices. IsBowler() is not asked.
int TeamSession::AddExtraBowler() {
    for (const auto& p : playerSessions) {
        if (std::find(bowlersOrderByWeight.begin(), bowlersOrderByWeight.end(), p) ==
            bowlersOrderByWeight.end()) {
            bowlersOrderByWeight.push_back(p);
            return p->playerID;
        }
    }
    return -1;
}

void TeamSession::ArrangeBowlersByWeight(bool restBowlerByWeight) {
    bowlersOrderByWeight.clear();
    if (restBowlerByWeight) return;
    auto style = [this](const std::shared_ptr<PlayerSession>& p) {
        auto data = manager ? manager->GetPlayerData(p->playerID) : nullptr;
        return data ? static_cast<int>(data->Bowling) : 0;
    };
    for (const auto& p : playerSessions) {
        if (!p->IsBowler()) continue;
        int s = style(p);
        // Inserts behind equal values, which keeps squad order among them: styles 2, 1, 2 become
        // 1, 2, 2 with the first 2 still ahead. Missing data counts as 0.
        auto at =
            std::find_if(bowlersOrderByWeight.begin(), bowlersOrderByWeight.end(),
                         [&](const std::shared_ptr<PlayerSession>& q) { return style(q) > s; });
        bowlersOrderByWeight.insert(at, p);
    }
    // Fills up to five bowlers; the break ends the loop when no player is left to add, as with an
    // empty team.
    while (bowlersOrderByWeight.size() < 5)
        if (AddExtraBowler() == -1) break;
}

// With a single available batsman runnerBatsmanID keeps its old value; a bowling side without an
// available bowler ends with -1.
void TeamSession::SetDefaultPlayers() {
    if (activeSession == SessionType::Batting) {
        int found = 0;
        for (const auto& p : playerSessions) {
            if (!p->battingInfo || !p->battingInfo->isSessionAvailable()) continue;
            if (found == 0)
                activeBatsmanID = p->playerID;
            else
                runnerBatsmanID = p->playerID;
            if (++found == 2) break;
        }
    } else if (activeSession == SessionType::Bowling) {
        activeBowlerID = -1;
        for (const auto& p : bowlersOrderByWeight) {
            if (p->bowlingInfo && p->bowlingInfo->isSessionAvailable()) {
                activeBowlerID = p->playerID;
                break;
            }
        }
    }
}

// Each half sees its own endings: batting the wickets and the target, bowling the overs. A caller
// must therefore ask both teams to catch every case.
SessionCompleteType TeamSession::IsTeamSessionEnded() const {
    if (activeSession == SessionType::Batting) {
        if (wicketsFallen >= 10) return SessionCompleteType::WicketsCompleted;
        if (IsTargetCrossedInChasing()) return SessionCompleteType::TargetScoreReached;
        return SessionCompleteType::NONE;
    }
    if (activeSession == SessionType::Bowling) {
        int overs = manager ? manager->numberOfOversInMatch : 0;
        // Compared in balls: the overs.balls float of 19.6 never arises, 20.0 is exact.
        if (GetOversBowledInBalls() >= overs * 6) return SessionCompleteType::OversComplete;
        return SessionCompleteType::NONE;
    }
    return SessionCompleteType::NONE;
}

bool TeamSession::IsTargetCrossedInChasing() const {
    if (!manager || !battingInfo) return false;
    // Before the last innings there is no chase to finish. After that a target of 151 counts as
    // reached at 151, not at 150.
    if (manager->noOfSessionsCompleted < manager->maxSessions - 1) return false;
    auto target = manager->GetTargetScoreInfo();
    return target && battingInfo->runsScored >= target->targetScore;
}

std::shared_ptr<WicketLostInfo> TeamSession::getWicketLostInfo(const BallData& ball) const {
    auto info = std::make_shared<WicketLostInfo>();
    info->wicketType = ball.wicketInfo.wicketType;
    int bowlerId = ball.bowlingInfo.bowlerId;
    if (auto b = manager ? manager->GetPlayerData(bowlerId) : nullptr)
        info->bowlerName = b->PlayerName;
    else
        Debug::Log("TeamSession - processWicketLostInfo. Bolwer playerData not found for ID:" +
                   std::to_string(bowlerId));
    // -1 means no fielder. A name that cannot be found is logged and left unset; bowled and LBW
    // need no fielder, so for them nothing is logged about one.
    int fielder = ball.wicketInfo.caughtByID;
    PlayerDataPtr f;
    if (fielder != -1 && manager) f = manager->GetPlayerData(fielder);
    if (f)
        info->fielderName = f->PlayerName;
    else if (info->wicketType != WicketType::Bowled && info->wicketType != WicketType::LBW)
        Debug::Log("TeamSession - processWicketLostInfo. Fielder playerData not found for ID:" +
                   std::to_string(fielder));
    return info;
}

void TeamSession::ResetAllPlayersSessions() {
    for (auto& p : playerSessions) p->EndPlayerSession(p->activeSession, false);
}

// The keys must match those FromJson reads. The bowling order, the player IDs and the team's
// activeSession are not written, so the text belongs on a TeamSession already set up for the same
// team and role.
std::string TeamSession::ToJson() const {
    Json j = Json::object();
    j["activeBatsmanID"] = activeBatsmanID;
    j["runnerBatsmanID"] = runnerBatsmanID;
    j["activeBowlerID"] = activeBowlerID;
    j["previousBowlerID"] = previousBowlerID;
    j["activeKeeperID"] = activeKeeperID;
    j["battingInfo"] = battingInfo ? battingInfo->ToJson() : std::string();
    j["bowlingInfo"] = bowlingInfo ? bowlingInfo->ToJson() : std::string();
    j["wideBallsFaced"] = wideBallsFaced;
    j["noBallsFaced"] = noBallsFaced;
    j["runsScoredByByes"] = runsScoredByByes;
    j["runsScoredByLegByes"] = runsScoredByLegByes;
    j["fallOfWickets"] = fallOfWickets;
    j["wideBallsBowled"] = wideBallsBowled;
    j["noBallsBowled"] = noBallsBowled;
    j["byesBowled"] = byesBowled;
    j["legByesBowled"] = legByesBowled;
    j["wicketsFallen"] = wicketsFallen;
    Json players = Json::array();
    for (const auto& p : playerSessions) players.push_back(p->ToJson());
    j["playerSessions"] = std::move(players);
    return j.dump();
}

bool TeamSession::FromJson(const std::string& text, std::string* error) {
    Json j;
    std::string err;
    if (text.empty() || !FlatJson::ParseObject(text, j, err)) {
        if (error) *error = "team innings: " + (text.empty() ? std::string("empty text") : err);
        return false;
    }
    FlatJson::Reader r(j, "team innings");
    int ids[5];
    SavedStats saved;
    // Indices 0 to 3 hold the extras faced and 4 to 7 those bowled, in the order of the reads
    // below; the assignments further down must use the same.
    int16_t extras[8];
    std::vector<int16_t> fow;
    uint8_t wickets = 0;
    std::vector<std::string> players;
    r.Int("activeBatsmanID", ids[0]);
    r.Int("runnerBatsmanID", ids[1]);
    r.Int("activeBowlerID", ids[2]);
    r.Int("previousBowlerID", ids[3]);
    r.Int("activeKeeperID", ids[4]);
    r.String("battingInfo", saved.batting);
    r.String("bowlingInfo", saved.bowling);
    r.Int("wideBallsFaced", extras[0]);
    r.Int("noBallsFaced", extras[1]);
    r.Int("runsScoredByByes", extras[2]);
    r.Int("runsScoredByLegByes", extras[3]);
    r.IntArray("fallOfWickets", fow);
    r.Int("wideBallsBowled", extras[4]);
    r.Int("noBallsBowled", extras[5]);
    r.Int("byesBowled", extras[6]);
    r.Int("legByesBowled", extras[7]);
    r.Int("wicketsFallen", wickets);
    r.StringArray("playerSessions", players);
    // The ID and extras arrays have no initial values, so none may be used before this check.
    if (!r.ok()) {
        if (error) *error = r.error();
        return false;
    }
    // Every level is read before anything is assigned, so a bad text changes nothing.
    if (!saved.Parse(error)) return false;
    std::vector<PlayerSession> restored;
    // Players are matched by position, not by ID; with 9 saved texts the last two of 11 sessions
    // keep their state.
    for (size_t i = 0; i < players.size() && i < playerSessions.size(); ++i) {
        PlayerSession copy = *playerSessions[i];
        // Copying a PlayerSession copies just the pointers to its stats, so the stats are cloned;
        // otherwise a parse that fails on a later player would already have changed the live ones.
        if (copy.battingInfo) copy.battingInfo = std::make_shared<BattingStats>(*copy.battingInfo);
        if (copy.bowlingInfo) copy.bowlingInfo = std::make_shared<BowlingStats>(*copy.bowlingInfo);
        if (!copy.DeserializeData(players[i], error)) return false;
        restored.push_back(std::move(copy));
    }

    activeBatsmanID = ids[0];
    runnerBatsmanID = ids[1];
    activeBowlerID = ids[2];
    previousBowlerID = ids[3];
    activeKeeperID = ids[4];
    RestoreStats(saved);
    wideBallsFaced = extras[0];
    noBallsFaced = extras[1];
    runsScoredByByes = extras[2];
    runsScoredByLegByes = extras[3];
    fallOfWickets = std::move(fow);
    wideBallsBowled = extras[4];
    noBallsBowled = extras[5];
    byesBowled = extras[6];
    legByesBowled = extras[7];
    wicketsFallen = wickets;
    // Copies selected fields, so a new saved field of PlayerSession must be added here too. The
    // stats are written into the existing objects, so holders of those pointers see the restored
    // values.
    for (size_t i = 0; i < restored.size(); ++i) {
        auto& p = *playerSessions[i];
        p.activeSession = restored[i].activeSession;
        p._prevOversCount = restored[i]._prevOversCount;
        if (restored[i].battingInfo) {
            if (!p.battingInfo) p.battingInfo = std::make_shared<BattingStats>();
            *p.battingInfo = *restored[i].battingInfo;
        }
        if (restored[i].bowlingInfo) {
            if (!p.bowlingInfo) p.bowlingInfo = std::make_shared<BowlingStats>();
            *p.bowlingInfo = *restored[i].bowlingInfo;
        }
    }
    return true;
}

}  // namespace cricket::Sessions
