#pragma once
// The innings engine of a match: two team innings, their views, the scoring of every delivery,
// strike rotation, over ends, innings and match ends, target and result, the saved match and
// simulated deliveries.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "game/match/innings/CricketChallenge.h"
#include "game/match/innings/TeamSessionInfo.h"

namespace cricket {

class TargetScoreInfo {
public:
    int16_t targetScore = 0;
    uint8_t wicketsFallen = 0;
    uint8_t totalOversSetForThisInnings = 0;
};

class OverEconomyData {
public:
    int runsScored = 0;
    int wicketsFallenCount = 0;
};

// Which optional collections the bookkeeping keeps (all off when the configuration is missing).
struct StatStateFlags {
    bool wagonWheelState = false;
    bool hawkeyeState = false;
    bool overEconomyState = false;
};

class SessionManager {
public:
    enum class Dependencies : int {
        TeamA_PlayersData = 0,
        TeamB_PlayersData = 1,
        TeamA_PlayerIds = 2,
        TeamB_PlayerIds = 3,
        TeamA_Name = 4,
        TeamB_Name = 5,
        TeamA_ShortName = 6,
        TeamB_ShortName = 7,
        TeamA_JerseyData = 8,
        TeamB_JerseyData = 9,
        TeamA_Flag = 10,
        TeamB_Flag = 11,
    };
    static constexpr int kDependencyCount = 12;

    // Supplies the optional-collection switches; set by the match flow, empty means all off.
    static std::function<StatStateFlags()>& StatStatesProvider();

    SessionManager(uint8_t teamA, uint8_t teamB, uint8_t noOfOvers, bool isMultiplayer);
    SessionManager(const std::string& savedSession, int overrideOvers);
    explicit SessionManager(std::shared_ptr<Challenges::CricketChallenge> challenge);
    ~SessionManager();
    SessionManager(const SessionManager&) = delete;
    SessionManager& operator=(const SessionManager&) = delete;

    void Update();
    void Release() {}
    // Builds the innings from the stored team ids without waiting for the team data.
    void Init();
    // The over-end move of the over lists, without the strike change.
    void updateStatsHolders();
    void setBattingTeam(bool isUserTeam);
    void onBallCompleted(std::shared_ptr<BallData> ballData);
    void onProcessBallData(bool raiseEvents);
    bool checkSessionCompleted();
    bool checkMatchCompleted() const { return noOfSessionsCompleted == maxSessions; }
    // Returns whether the match is drawn.
    bool FillWinningAndLoosingTeamsInfo(bool& isUserWon,
                                        std::shared_ptr<TeamSessionInfo>& winningTeam,
                                        std::shared_ptr<TeamSessionInfo>& loosingTeam);
    void startNextSession();
    void onForcedEndSession();
    void setUpTestMatch4thInnings(int16_t targetScore);
    void SetActiveBatsmanIDs(int batsmanID, int runnerId);
    void SetActiveBowlerID(int bowlerID);
    void setActiveKeeperID(int keeperID);
    PlayerDataPtr GetPlayerData(int playerID) const;
    uint8_t MaxOversPerBowler() const;
    float TopBowlersPercentage() const { return 0.2f; }
    void swapBatsmen();

    // Simulated deliveries.
    void StartAutoSession(float delayPerBallData);
    void CalculateAutoSessionProgress();
    engine::Routine CompleteSessionByAutoProgress();
    std::shared_ptr<BallData> GetFakeBallData(bool isWicket);
    int GetRandomScore();
    void SetChallengeInitialState(const Challenges::CricketChallenge& challenge);
    static int MinimumBallsRequiredToScore(int score);
    int16_t GetScoreOnBall(int ballsForRuns, int scoreToBeHit);
    std::shared_ptr<BallData> CreateBallData(int ballsToBeFaced, int scoreToBeHit, int playerStar,
                                             bool canBeAWicket);
    WicketType GetWicketType(int& caughtById);

    // Saved match.
    std::string SerializeData() const { return ToJson(); }
    std::string ToJson() const;
    void DeserializedData(const std::string& text);
    bool FromJson(const std::string& text);
    void InitSavedTeamSessions();
    // Whether a saved text can be restored whole, with two teams of the game's range (the
    // reason in `error` when not). Reads only.
    static bool CanRestore(const std::string& text, std::string& error);
    // True when a saved text was given and could not be used: the match starts fresh.
    bool savedSessionRejected() const { return savedSessionRejected_; }

    // Queries.
    std::shared_ptr<TeamSessionInfo> GetBattingTeamInfo() const {
        return _currentBattingTeamSessionInfo;
    }
    std::shared_ptr<TeamSessionInfo> GetBowlingTeamInfo() const {
        return _currentBowlingTeamSessionInfo;
    }
    int GetCurrentBattingTeamIndex() const;
    int GetCurrentBowlingTeamIndex() const;
    int activeBatsmanID() const;
    void activeBatsmanID(int id);
    int activeRunnerID() const;
    void activeRunnerID(int id);
    int activeBowlerID() const;
    int activeKeeperID() const;
    int GetCurrentBattingTeamScore() const;
    int GetBattingTeamWicketsFallenCount() const;
    bool IsBattingSessionDone() const;
    bool IsBowlingSessionDone() const;
    bool IsPlayerBattingSessionDone(int playerID) const;
    bool IsOverCompleted();
    float GetTotalOversBowled() const;
    int GetNumberOfBallsBowled() const;
    int GetRemainingBalls() const;
    bool IsSecondSession() const { return noOfSessionsCompleted >= maxSessions - 1; }
    bool isInitialSession() const { return noOfSessionsCompleted == 0; }
    std::shared_ptr<TargetScoreInfo> GetTargetScoreInfo() const { return targetScoreInfo; }
    bool IsTestMatch() const { return isTestMatch; }
    const std::vector<int>* GetPlayerIDsInTeam(int teamIndex) const;
    const std::vector<int>* GetPlayerIDsInTeam(SessionType sessionType) const;
    bool getLastBatsmanEnteredToCrease(std::shared_ptr<BatsmanInfo>& info) const;
    bool getLastBatsmanGotOutInfo(std::shared_ptr<BatsmanInfo>& info) const;
    bool getLastCelebratedBatsmanBallData(
        std::shared_ptr<BatsmanInfo>& info,
        std::shared_ptr<std::vector<BatsmanBallData>>& list) const;
    const StatStateFlags& StatStates() const { return statStates_; }
    std::shared_ptr<Sessions::TeamSession> GetTeamSession(int index) const {
        return sessions[index];
    }

    // Fields, in declaration order.
    std::array<std::shared_ptr<Sessions::TeamSession>, 2> sessions;
    std::shared_ptr<Sessions::TeamSession> _currentBattingTeamSession, _currentBowlingTeamSession;
    std::array<std::shared_ptr<TeamSessionInfo>, 2> sessionsInfo;
    std::shared_ptr<TeamSessionInfo> _currentBattingTeamSessionInfo, _currentBowlingTeamSessionInfo;
    bool isUserSelectedTeamBatting = false;
    std::shared_ptr<std::vector<MiniBallData>> currentOverBallsData, prevOverBallsData;
    std::shared_ptr<std::vector<OverEconomyData>> overEconomyData;
    std::shared_ptr<BallData> ballDataBeforeProcess;
    uint8_t noOfSessionsCompleted = 0;
    std::shared_ptr<TargetScoreInfo> targetScoreInfo;
    bool isAutoSessionInProgress = false;
    std::array<uint8_t, 6> _availableScores{0, 1, 2, 3, 4, 6};
    uint8_t TeamA = 0, TeamB = 0;
    uint8_t numberOfOversInMatch = 0;
    bool isMultiplayer = false;
    int maxSessions = 2;
    std::vector<bool> isDependenciesLoaded;  // empty once every answer arrived
    bool isDependenciesLoadingDone = false;
    bool isInitSessionsDone = false;
    bool isItChallengeDataSession = false;
    std::shared_ptr<Challenges::CricketChallenge> tempChallengeData;
    bool isItSavedSession = false;
    bool isUserBattingInSavedSession = false;
    int lastBatsmanEnteredToCreaseID = -1, lastBatsmanGotOutID = -1, lastBatsmanCelebratedID = -1;
    std::array<PlayerDataPtr, 22> bothTeamPlayersData;
    std::string deserializedDataString;
    bool isTestMatch = false;
    std::vector<int> teamAplayerIdsTemp, teamBplayerIdsTemp;
    std::string teamANameTemp, teamBNameTemp, teamAShortNameTemp, teamBShortNameTemp;
    std::shared_ptr<TeamJerseyData> teamAJerseyDataTemp, teamBJerseyDataTemp;
    std::shared_ptr<TeamFlagData> teamAFlagTemp, teamBFlagTemp;
    float DelayPerBallData = 0.0f;
    int ballFacedFromLastWicket = 0;
    int numOversPerWicket = 0;

private:
    void initVariables();
    void LoadDependencies();
    void InitSessions(uint8_t teamA, uint8_t teamB);
    // Online, the two sides carry the names the players chose instead of the authored ones.
    void NameOnlineSides();
    void SetDependencyLoaded(Dependencies d);
    void StorePlayers(const std::vector<PlayerDataPtr>* players, int firstSlot, const char* side);
    void OnTeamAPlayerIds(const std::vector<int>* ids);
    void onOverCompleted();
    void CloseBothInnings();
    void StartRoutine();

    // Draws from the process-wide engine::Random, so its seed reproduces a whole match.
    float Random01();
    int RandomRange(int lo, int hi);  // [lo, hi)
    StatStateFlags statStates_;
    bool savedSessionRejected_ = false;
    // Answers of queued queries check this, so a manager destroyed before the drain is left alone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace cricket
