#pragma once
// One team's part in one innings: the side's records, extras, fall of wickets, the players at
// the crease or bowling, and the choice of the next batsman and bowler.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/content/TeamData.h"
#include "game/match/innings/PlayerSession.h"

namespace cricket::Sessions {

enum class SessionCompleteType : int {
    NONE = 0,
    OversComplete = 1,
    WicketsCompleted = 2,
    TargetScoreReached = 3,
    SessionBreak = 4,
    DeclaredInnings = 5,
};
const char* ToString(SessionCompleteType t);

class TeamSession : public GameSession {
public:
    TeamSession(SessionManager* manager, uint8_t teamIndex, std::string teamName,
                std::string teamShortName, std::vector<int> playerIDs,
                std::shared_ptr<TeamFlagData> teamFlag, std::shared_ptr<TeamJerseyData> jerseyData);

    SessionCompleteType sessionCompleteType = SessionCompleteType::NONE;
    int activeBatsmanID = -1;
    int runnerBatsmanID = -1;
    int activeBowlerID = -1;
    int previousBowlerID = -1;
    int activeKeeperID = -1;
    int16_t wideBallsFaced = 0;
    int16_t noBallsFaced = 0;
    int16_t runsScoredByByes = 0;
    int16_t runsScoredByLegByes = 0;
    std::vector<int16_t> fallOfWickets;
    int16_t wideBallsBowled = 0;
    int16_t noBallsBowled = 0;
    int16_t byesBowled = 0;
    int16_t legByesBowled = 0;
    std::shared_ptr<TeamFlagData> teamFlagData;
    std::shared_ptr<TeamJerseyData> jerseyData;
    std::vector<std::shared_ptr<PlayerSession>> playerSessions;
    std::vector<std::shared_ptr<PlayerSession>> bowlersOrderByWeight;
    std::vector<int> playerIDs;
    uint8_t teamIndex = 0;
    uint8_t wicketsFallen = 0;

    void SetSessionAvailable(SessionType sessionType, bool isPlayerSession) override;
    void UpdatePlayer();
    // Scores one delivery from this side's point of view; true when it completed an over.
    bool ProcessBallData(const BallData& ballData, bool raiseEvents);
    std::shared_ptr<PlayerSession> GetPlayerSession(int playerID) const;
    int GetFirstAvailablePlayer(SessionType sessionType, int excludePlayerID);
    int GetBestAvailableBowler(const std::vector<std::shared_ptr<PlayerSession>>& topBowlers,
                               int excludePlayerID, bool selectTopBowler) const;
    int AddExtraBowler();
    void ArrangeBowlersByWeight(bool restBowlerByWeight);
    void SetDefaultPlayers();
    SessionCompleteType IsTeamSessionEnded() const;
    bool IsTargetCrossedInChasing() const;
    std::shared_ptr<WicketLostInfo> getWicketLostInfo(const BallData& ballData) const;
    void ResetAllPlayersSessions();
    int maxNumberOfWickets() const { return 10; }
    void UpdateAllPlayerSessions() {}

    std::string ToJson() const;
    std::string SerializeData() const { return ToJson(); }
    // Restores from a saved innings text; false (with a reason) when it cannot be read.
    bool FromJson(const std::string& text, std::string* error = nullptr);
    bool DeserializeData(const std::string& text, std::string* error = nullptr) {
        return FromJson(text, error);
    }

private:
    bool ProcessBatting(const BallData& ballData, bool raiseEvents);
    bool ProcessBowling(const BallData& ballData, bool raiseEvents);
    void DismissStriker(const BallData& ballData, bool raiseEvents);
    void DismissRunner(const BallData& ballData, bool raiseEvents);
};

}  // namespace cricket::Sessions
