/*
 * Runs one player's role within an innings, saves and reloads it, and compares players' records.
 * SetSessionAvailable opens a role, EndPlayerSession closes it, and EndOver does one or the other
 * for a bowler. In the saved form the two records are JSON texts held as strings inside the
 * player's own JSON object, so loading parses the outer object first and then hands the inner
 * texts to the base class.
 */
#include "game/match/innings/PlayerSession.h"

#include <cmath>

#include "game/match/innings/FlatJson.h"
#include "game/match/innings/SessionManager.h"

namespace cricket {

using FlatJson::Json;

namespace Sessions {

PlayerSession::PlayerSession(SessionManager* mgr, int id) : GameSession(mgr), playerID(id) {
    if (manager) {
        if (auto data = manager->GetPlayerData(id)) {
            sessionName = data->PlayerName;
            playerType = data->Type;
        }
    }
}

void PlayerSession::SetSessionAvailable(SessionType sessionType, bool) {
    // Passes true whatever the caller gave, so a player who goes on to bowl drops his batting
    // record.
    GameSession::SetSessionAvailable(sessionType, true);
    // The shot list is made only when the wagon wheel is on. AddBatsmanBallData takes a null list
    // as the sign to record nothing.
    if (sessionType == SessionType::Batting && manager && manager->StatStates().wagonWheelState) {
        batsmanBallDataList = std::make_shared<std::vector<BatsmanBallData>>();
        batsmanBallDataList->reserve(16);
    }
}

void PlayerSession::EndPlayerSession(SessionType sessionType, bool raiseEvent) {
    EndSession(sessionType);
    if (sessionType == SessionType::Batting && raiseEvent)
        RaiseQueued(std::make_shared<PlayerOut>());
}

void PlayerSession::EndOver(bool isTeamSessionCompleted, bool isMaidenOver, bool raiseEvents) {
    int quota = manager ? manager->MaxOversPerBowler() : 0;
    // With a quota of 4, a bowler with 3 completed overs is made available again and one with 4 is
    // ended. Without a manager the quota is 0, so his bowling ends at once.
    if (bowlingInfo && bowlingInfo->oversBowled < quota)
        SetSessionAvailable(SessionType::Bowling, true);
    else
        EndSession(SessionType::Bowling);
    if (raiseEvents) {
        // The event carries the team's completed overs and not the bowler's; the cast drops the
        // balls digit.
        int overs = manager ? static_cast<int>(manager->GetTotalOversBowled()) : 0;
        RaiseQueued(
            std::make_shared<OverCompletedEvent>(isTeamSessionCompleted, overs, isMaidenOver));
    }
}

void PlayerSession::AddBatsmanBallData(const BallData* ballData) {
    if (!ballData || !batsmanBallDataList) return;
    batsmanBallDataList->push_back(BatsmanBallData{ballData->batHitBallInfo, ballData->scoreInfo});
}

std::string PlayerSession::ToJson() const {
    Json j = Json::object();
    j["activeSession"] = static_cast<int>(activeSession);
    // A missing record is saved as an empty text, which DeserializeData takes as nothing to
    // restore.
    j["battingInfo"] = battingInfo ? battingInfo->ToJson() : std::string();
    j["bowlingInfo"] = bowlingInfo ? bowlingInfo->ToJson() : std::string();
    return j.dump();
}

bool PlayerSession::DeserializeData(const std::string& text, std::string* error) {
    Json j;
    std::string err;
    if (!FlatJson::ParseObject(text, j, err)) {
        if (error) *error = "player session: " + err;
        return false;
    }
    FlatJson::Reader r(j, "player session");
    SessionType role = SessionType::None;
    SavedStats saved;
    r.Int("activeSession", role);
    r.String("battingInfo", saved.batting);
    r.String("bowlingInfo", saved.bowling);
    if (!r.ok()) {
        if (error) *error = r.error();
        return false;
    }
    // Up to here everything is read into locals, so a bad text returns false with this player
    // unchanged.
    if (!saved.Parse(error)) return false;

    activeSession = role;
    RestoreStats(saved);
    // The striker, the non-striker and the bowler are made active again by the next delivery.
    if (!saved.batting.empty() && battingInfo->sessionStatus == SessionStatus::Active)
        battingInfo->sessionStatus = SessionStatus::Available;
    if (!saved.bowling.empty() && bowlingInfo->sessionStatus == SessionStatus::Active)
        bowlingInfo->sessionStatus = SessionStatus::Available;
    return true;
}

}  // namespace Sessions

namespace {
int CompareFloat(float a, float b) {
    bool an = std::isnan(a), bn = std::isnan(b);
    // Not-a-number is neither less nor greater than a number, so without this test it would
    // compare equal to every strike rate and the ordering would contradict itself.
    if (an || bn) return an == bn ? 0 : (an ? -1 : 1);
    return a < b ? -1 : (a > b ? 1 : 0);
}
int Economy(const BowlingStats* s) {
    // Whole completed overs only, with the fraction dropped: 25 runs and 27 runs from 4 overs both
    // give 6. Before the first completed over the figure is 0.
    return (s && s->oversBowled > 0) ? s->runsGiven / s->oversBowled : 0;
}
}  // namespace

int BatsmanInfo::CompareTo(const BatsmanInfo& other) const {
    int16_t a = battingInfo ? battingInfo->runsScored : 0;
    int16_t b = other.battingInfo ? other.battingInfo->runsScored : 0;
    if (a != b) return a < b ? -1 : 1;
    // A batsman without a record counts as 0 runs and not-a-number, so he ranks below one who has
    // 0 runs and a real strike rate.
    float sa = battingInfo ? battingInfo->strikeRate() : NAN;
    float sb = other.battingInfo ? other.battingInfo->strikeRate() : NAN;
    return CompareFloat(sa, sb);
}

int BowlerInfo::CompareTo(const BowlerInfo& other) const {
    int a = bowlingInfo ? bowlingInfo->_wicketsTaken : 0;
    int b = other.bowlingInfo ? other.bowlingInfo->_wicketsTaken : 0;
    if (a != b) return a < b ? -1 : 1;
    int ea = Economy(bowlingInfo.get()), eb = Economy(other.bowlingInfo.get());
    return ea < eb ? -1 : (ea > eb ? 1 : 0);
}

}  // namespace cricket
