/*
 * Presents one side's innings through small getters that read the session at the moment of the
 * call, so scores, counts and ids need no refreshing. Batsman and bowler entries are the
 * exception: they are cached here and brought up to date by allBatsmansInfo and allBowlersInfo,
 * which the lookups of active players also use. Several getters hand out the session's own records
 * or references to its members rather than copies.
 */
#pragma once
// Read-only live view of one team innings for screens, events and the other subsystems.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/match/innings/TeamSession.h"

namespace cricket {

class TeamSessionInfo {
public:
    // Shares ownership of the session, which must not be null because the getters dereference it
    // unchecked. The manager is only a borrowed pointer and may be null; entries then get no
    // player data.
    TeamSessionInfo(std::shared_ptr<Sessions::TeamSession> session, SessionManager* manager)
        : teamSession(std::move(session)), sessionManager(manager) {}

    uint8_t teamIndex() const { return teamSession->teamIndex; }
    const std::string& teamName() const { return teamSession->sessionName; }
    const std::string& teamShortName() const { return teamSession->teamShortName; }
    std::shared_ptr<TeamFlagData> GetTeamFlagData() const { return teamSession->teamFlagData; }
    std::shared_ptr<TeamJerseyData> GetTeamJersyData() const { return teamSession->jerseyData; }
    // Reads 0 while the side has no batting record.
    int16_t totalRunsScored() const {
        return teamSession->battingInfo ? teamSession->battingInfo->runsScored : 0;
    }
    uint8_t totalWicketsFallen() const { return teamSession->wicketsFallen; }
    int16_t ballsFaced() const {
        return teamSession->battingInfo ? teamSession->battingInfo->ballsFaced : 0;
    }
    float totalOversFaced() const { return teamSession->GetOversFaced(); }
    float totalOversBowled() const { return teamSession->GetOversBowled(); }
    int16_t widesBallsFaced() const { return teamSession->wideBallsFaced; }
    int16_t noBallsFaced() const { return teamSession->noBallsFaced; }
    int16_t byesRunsScored() const { return teamSession->runsScoredByByes; }
    int16_t legByesRunsScored() const { return teamSession->runsScoredByLegByes; }
    // Every run not off the bat: the side's total less its batsmen's runs.
    int extrasRunsScored() const;
    // Runs of wides: the extras that are neither byes, leg byes nor a no-ball's own run.
    int widesRunsScored() const {
        // Each no-ball counts as one run here. With 12 extras, 3 byes, 2 leg byes and 1 no-ball, 6
        // runs of wides remain.
        return extrasRunsScored() - byesRunsScored() - legByesRunsScored() - noBallsFaced();
    }
    const std::vector<int16_t>& fallOfWickets() const { return teamSession->fallOfWickets; }
    bool isTargetReached() const { return teamSession->IsTargetCrossedInChasing(); }
    // The SessionCompleteType as a number: 0 is NONE, 2 all wickets, 3 target reached. It is the
    // stored result, whereas isTargetReached calls a session method for its answer.
    int isSessionEnded() const { return static_cast<int>(teamSession->sessionCompleteType); }
    std::shared_ptr<BattingStats> teamBattingStats() const { return teamSession->battingInfo; }
    std::shared_ptr<BowlingStats> teamBowlingStats() const { return teamSession->bowlingInfo; }
    int activeBatsmanID() const { return teamSession->activeBatsmanID; }
    int activeRunnerID() const { return teamSession->runnerBatsmanID; }
    int activeBowlerID() const { return teamSession->activeBowlerID; }
    int previousBowlerID() const { return teamSession->previousBowlerID; }
    // Gives null when no entry has the active id.
    std::shared_ptr<BatsmanInfo> activeBatsmanInfo() { return getBatsmanInfo(activeBatsmanID()); }
    std::shared_ptr<BatsmanInfo> activeRunnerInfo() { return getBatsmanInfo(activeRunnerID()); }
    std::shared_ptr<BowlerInfo> activeBowlerInfo();

    // The side's batsmen in batting order, each with his live batting record.
    const std::vector<std::shared_ptr<BatsmanInfo>>& allBatsmansInfo();
    std::shared_ptr<BatsmanInfo> getBatsmanInfo(int playerID);
    // The bowling order's bowlers with their live records.
    const std::vector<std::shared_ptr<BowlerInfo>>& allBowlersInfo();
    std::vector<std::shared_ptr<BatsmanInfo>> allBatsmansInfoTopOrder(int topOrderCount,
                                                                      bool isDescendingOrder);
    std::vector<std::shared_ptr<BowlerInfo>> allBowlersInfoTopOrder(int topOrderCount,
                                                                    bool isDescendingOrder);
    std::vector<BatsmanBallData> allBatsmansBallData() const;

    std::shared_ptr<Sessions::TeamSession> teamSession;
    SessionManager* sessionManager = nullptr;

private:
    std::vector<std::shared_ptr<BatsmanInfo>> _allBatsmansInfo;
    // Set by the first build and not cleared again, so the number and order of batsmen are fixed
    // from then on; only their batting records are followed.
    bool batsmenBuilt_ = false;
    std::vector<std::shared_ptr<BowlerInfo>> _allBowlersInfo;
    bool bowlersBuilt_ = false;
};

}  // namespace cricket
