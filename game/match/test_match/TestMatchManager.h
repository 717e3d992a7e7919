#pragma once
// Turns the limited-overs innings engine into a test match: four innings over at most five
// days of three sessions each (lunch, tea, stumps), follow-on, declaration and the result.
// The engine is handed one playing session at a time.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/match/innings/MatchRecords.h"
#include "game/match/innings/TeamSession.h"
#include "game/match/test_match/TestMatchData.h"

namespace cricket {
class TeamSessionInfo;
}

namespace cricket::GameLogic {

class TestMatchManager {
public:
    using DayType = TestMatchData::DayType;
    using InningsBreakType = TestMatchData::InningsBreakType;
    using Innings = TestMatchData::TestMatchInningsData;

    static constexpr DayType maxPermittedDays = DayType::Day5;
    static constexpr uint8_t maxInningCount = 4;

    TestMatchManager(uint8_t teamA, uint8_t teamB, uint8_t noOfOvers, bool isSavedSession,
                     TestMatchData::TestMatchModeType mode);
    static TestMatchManager* Instance();

    TestMatchData::TestMatchModeType testMatchModeType = TestMatchData::TestMatchModeType::Pro;
    DayType currentDay = DayType::Day1;
    uint8_t currentInningsCount = 0;
    bool isCurrentDayCompleted = false;
    bool isCurrentInngsCompleted = false;
    InningsBreakType inningsBreakType = InningsBreakType::None;
    int16_t oversBowledInCurrentInnings = 0;
    uint8_t oversBowledInCurrentDay = 0;
    bool isFollowOnInnings = false;
    bool isInningsDeclared = false;
    int16_t currentScore = 0;
    uint8_t teamA = 0, teamB = 0;
    uint8_t battingTeamIndex = 0, bowlingTeamIndex = 0;
    uint8_t oversLimitPerDay = 0;
    bool isItSavedSession = false;
    std::array<std::shared_ptr<Innings>, 4> inningsWiseData;
    // The computer's follow-on draw, 0 to 9 (tests may fix it).
    std::function<int()> followOnDraw;

    // Overs of one playing session: a third of the day in Pro, at least one.
    uint8_t oversLimitPerSessionBreak() const;
    // Lead needed over the margin for the follow-on.
    static int FollowOnMargin(int oversPerDay);

    // Starts the next playing session; the saved texts resume an innings under way.
    void onStartNextSession(const std::string& testMatchManagerSavedData,
                            const std::string& sessionManagerSavedData);
    // Overs the next playing session gives the engine.
    int OversForNextSession() const;
    // Overs still to come today: three sessions of `oversLimitPerSessionBreak` overs at least,
    // so a day shorter than three overs plays its three one-over sessions; never below 0.
    int oversLeftInDay() const;
    void raiseSetBattingTeamEvent();
    void setBattingTeam(bool isUserTeam);
    void onOverCompleted();
    void SetCurrentScore(int16_t score) { currentScore = score; }
    void onDeclareInnings();
    bool IsEligbileForDeclare() const;
    void onFollowonImposeDecision(bool isFollowonImposed);
    // A playing session of the engine ended; true when the match is over.
    bool onCurrentSessionManagerComplete(const std::shared_ptr<TeamSessionInfo>& battingTeam,
                                         const std::shared_ptr<TeamSessionInfo>& bowlingTeam);
    void compareScores(int& scoresA, int& scoresB, bool considerCurrentScore) const;
    const std::array<std::shared_ptr<Innings>, 4>& GetInningsData() const {
        return inningsWiseData;
    }
    int CompletedInnings() const;

    // The saved form: the manager's state and the four innings records as texts.
    std::string ToJson() const;
    std::string SerializeData() const { return ToJson(); }
    // False, and nothing changed, for an empty or unreadable text.
    bool FromJson(const std::string& text);
    bool DeserializeData(const std::string& text) { return FromJson(text); }

private:
    bool checkMatchCompleted(const std::shared_ptr<TeamSessionInfo>& battingTeam,
                             const std::shared_ptr<TeamSessionInfo>& bowlingTeam);
    void onTeamSessionCompleted(const std::shared_ptr<TeamSessionInfo>& battingTeam,
                                const std::shared_ptr<TeamSessionInfo>& bowlingTeam);
    void addTeamSessionEndInfo(const std::shared_ptr<TeamSessionInfo>& battingTeam,
                               const std::shared_ptr<TeamSessionInfo>& bowlingTeam);
    bool CheckForThirdInnngsEnd() const;
    // How the finished match was decided, from the recorded innings and the totals.
    MatchMargin Margin(uint8_t winner, bool drawn, int scoresA, int scoresB) const;
    // Takes the breaks of sessions whose overs an innings end used up; true when one moved.
    bool CatchUpBreaks();
    void RaiseMatchCompleted(const std::shared_ptr<TeamSessionInfo>& battingTeam,
                             const std::shared_ptr<TeamSessionInfo>& bowlingTeam, bool byTotals,
                             bool drawn);
};

}  // namespace cricket::GameLogic
