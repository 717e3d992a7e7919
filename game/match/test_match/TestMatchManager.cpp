/*
 * Carries a test match over its innings, sessions and days, while the innings engine plays the
 * overs. When the engine reports that a session is over, onCurrentSessionManagerComplete moves the
 * breaks on, files a finished innings, settles the follow-on and raises the result if the match is
 * decided. Otherwise onStartNextSession resets the engine for the overs left and turns the day,
 * and raiseSetBattingTeamEvent names the side to bat after a finished innings. These steps share
 * the four innings slots, the over counters and the flags, which ToJson and FromJson save and
 * restore. A batting index of 0 means that no side is in.
 */
#include "game/match/test_match/TestMatchManager.h"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "game/core/EventUtils.h"
#include "game/events/InMatchEvents.h"
#include "game/match/innings/MatchRecords.h"
#include "game/match/innings/TeamSessionInfo.h"

namespace cricket::GameLogic {

namespace {
// The constructor overwrites this pointer, so a manager made later takes over from the one before
// it.
TestMatchManager*& Current() {
    static TestMatchManager* instance = nullptr;
    return instance;
}
using namespace GameEvents::InGameEvents;
}  // namespace

// followOnDraw is a replaceable function, so the draw behind the other side's follow-on decision
// can be given a fixed outcome.
TestMatchManager::TestMatchManager(uint8_t a, uint8_t b, uint8_t noOfOvers, bool isSavedSession,
                                   TestMatchData::TestMatchModeType mode)
    : testMatchModeType(mode),
      teamA(a),
      teamB(b),
      oversLimitPerDay(noOfOvers),
      isItSavedSession(isSavedSession),
      followOnDraw([] { return engine::Random::Range(0, 10); }) {
    Current() = this;
}

TestMatchManager* TestMatchManager::Instance() { return Current(); }

// In Pro mode the day lasts at least three sessions, even when the limit is smaller. With a limit
// of 2, a session is 1 over and the day counts as 3. With 20, the three sessions of 6 make 18, so
// the limit of 20 stands.
int TestMatchManager::oversLeftInDay() const {
    int day = oversLimitPerDay;
    if (testMatchModeType == TestMatchData::TestMatchModeType::Pro)
        day = std::max(day, 3 * static_cast<int>(oversLimitPerSessionBreak()));
    return std::max(0, day - static_cast<int>(oversBowledInCurrentDay));
}

// Outside Pro mode the whole day is one session. In Pro mode it is a third of the day rounded
// down, so 20 overs give sessions of 6.
uint8_t TestMatchManager::oversLimitPerSessionBreak() const {
    if (testMatchModeType != TestMatchData::TestMatchModeType::Pro) return oversLimitPerDay;
    // Fewer than three overs a day would give sessions of no overs that end every ball.
    return static_cast<uint8_t>(std::max(1, oversLimitPerDay / 3));
}

// Gives the lead that must be exceeded, not just reached, before a follow-on is possible. The
// listed lengths are tested first because they would otherwise fall into the last line: 20 gives
// 100 there, while 10 gives 60.
int TestMatchManager::FollowOnMargin(int oversPerDay) {
    if (oversPerDay == 15 || oversPerDay == 20) return 100;
    if (oversPerDay == 30 || oversPerDay == 50) return 200;
    return oversPerDay <= 50 ? 60 : 200;
}

// Counts filled slots instead of using currentInningsCount, which goes up even when a null session
// left no record.
int TestMatchManager::CompletedInnings() const {
    int n = 0;
    for (const auto& i : inningsWiseData) n += i ? 1 : 0;
    return n;
}

// Gives the overs still to bowl in the session under way. With sessions of 10 and 14 overs bowled
// in the day, 4 belong to this session and 6 are left. At exactly 20 the remainder is 0, so a full
// session of 10 follows.
int TestMatchManager::OversForNextSession() const {
    const int perSession = oversLimitPerSessionBreak();
    const int bowled = perSession > 0 ? oversBowledInCurrentDay % perSession : 0;
    return perSession - bowled;
}

// Starts the next stretch of play, either by restoring the engine from its saved text or by
// setting it up for a new innings. The result of FromJson is not looked at: a refused text leaves
// the manager's present state in use.
void TestMatchManager::onStartNextSession(const std::string& testMatchManagerSavedData,
                                          const std::string& sessionManagerSavedData) {
    if (isItSavedSession || battingTeamIndex != 0) FromJson(testMatchManagerSavedData);
    const int perSession = oversLimitPerSessionBreak();
    const int bowled = perSession > 0 ? oversBowledInCurrentDay % perSession : 0;
    engine::Debug::LogError("Over Left in Last Seesion : " + std::to_string(bowled) +
                            ", Overs Bowled in Day :" + std::to_string(oversBowledInCurrentDay));
    const int overs = perSession - bowled;
    // Worked out again after FromJson, which may have changed battingTeamIndex.
    const bool underWay = isItSavedSession || battingTeamIndex != 0;
    // An unfinished innings must go on from the engine's saved state, or its score and players
    // would be lost. A match not yet begun, or one between innings, gets an engine set up from the
    // two teams.
    if (underWay && !isCurrentInngsCompleted) {
        EventAsync(SessionControllerReset(sessionManagerSavedData, overs));
    } else {
        EventSync(std::make_shared<SessionControllerReset>(teamA, teamB,
                                                           static_cast<uint8_t>(overs), false));
    }
    // The day turns after the overs have been worked out from the old day's count. In a
    // one-session day of 15, 15 bowled leaves remainder 0 and so a full 15 for the new day. On the
    // last permitted day the counters are cleared but the day stays.
    if (isCurrentDayCompleted) {
        oversBowledInCurrentDay = 0;
        inningsBreakType = InningsBreakType::None;
        isCurrentDayCompleted = false;
        if (currentDay < maxPermittedDays)
            currentDay = static_cast<DayType>(static_cast<int>(currentDay) + 1);
    }
}

// Names the side for the next innings. Clearing the flag first makes a second call do nothing
// until another innings ends. A follow-on decision has to arrive before this call, since
// onFollowonImposeDecision ignores it once the flag is down.
void TestMatchManager::raiseSetBattingTeamEvent() {
    if (!isCurrentInngsCompleted) return;
    isCurrentInngsCompleted = false;
    // currentInningsCount has already moved on to the next innings, so the one just finished is in
    // the slot before it.
    const int previous = currentInningsCount > 0 ? currentInningsCount - 1 : 0;
    const auto& last = inningsWiseData[previous];
    const bool previousWasA = last && last->battingTeamIndex == teamA;
    // The sides swap unless the follow-on is on. If teamA batted last, true != true gives false
    // and teamB bats; with a follow-on, true != false gives true and teamA bats again.
    const bool isUserTeam = previousWasA != !isFollowOnInnings;
    EventAsync(SetBattingTeam(isUserTeam));
    // Index 3 is the fourth innings, where the target is one more than the deficit. If teamA made
    // 300 and 200 and teamB 350, the target is 151; level totals give a target of 1.
    if (currentInningsCount == 3) {
        int a = 0, b = 0;
        compareScores(a, b, false);
        EventSync(
            std::make_shared<SetUpTestMatch4thInnings>(static_cast<int16_t>(std::abs(a - b) + 1)));
    }
}

// Sets both indices together, filling in the zeros that onTeamSessionCompleted left. True stands
// for teamA.
void TestMatchManager::setBattingTeam(bool isUserTeam) {
    battingTeamIndex = isUserTeam ? teamA : teamB;
    bowlingTeamIndex = isUserTeam ? teamB : teamA;
}

// The two counters part ways when an innings ends: the innings count restarts, while the day's
// count runs on until the day turns, so the next innings takes over a part-bowled session.
void TestMatchManager::onOverCompleted() {
    ++oversBowledInCurrentInnings;
    ++oversBowledInCurrentDay;
}

void TestMatchManager::onDeclareInnings() {
    // The flag goes up before the engine is told to stop, because the completion code reads it to
    // tell a declaration from a plain session break.
    isInningsDeclared = true;
    EventSync(std::make_shared<SessionManagerForceEndSession>());
}

// Only teamA can declare, while it is batting and strictly ahead with the runs of the current
// innings counted. The test against 0 also covers a teamA of 0 between innings.
bool TestMatchManager::IsEligbileForDeclare() const {
    if (battingTeamIndex != teamA || battingTeamIndex == 0) return false;
    int a = 0, b = 0;
    compareScores(a, b, true);
    return b < a;
}

void TestMatchManager::onFollowonImposeDecision(bool isFollowonImposed) {
    if (isCurrentInngsCompleted) isFollowOnInnings = isFollowonImposed;
}

// Adds up the filed innings of each side; any index other than teamA counts for the second total.
// The running score is added only while a side is in, as a score left over from a filed innings
// would otherwise count twice.
void TestMatchManager::compareScores(int& scoresA, int& scoresB, bool considerCurrentScore) const {
    scoresA = scoresB = 0;
    for (const auto& i : inningsWiseData) {
        if (!i) continue;
        (i->battingTeamIndex == teamA ? scoresA : scoresB) += i->score;
    }
    if (considerCurrentScore && battingTeamIndex != 0)
        (battingTeamIndex == teamA ? scoresA : scoresB) += currentScore;
}

// Handles the end of an engine session and returns true when the match is over. In mode None it
// changes nothing.
bool TestMatchManager::onCurrentSessionManagerComplete(
    const std::shared_ptr<TeamSessionInfo>& battingTeam,
    const std::shared_ptr<TeamSessionInfo>& bowlingTeam) {
    using TestMatchData::TestMatchModeType;
    if (testMatchModeType == TestMatchModeType::None) return false;
    const auto how = battingTeam
                         ? static_cast<Sessions::SessionCompleteType>(battingTeam->isSessionEnded())
                         : Sessions::SessionCompleteType::NONE;
    // The engine also reports a session break for an innings that ends in the session's last
    // over; such an innings takes only the breaks whose overs are all bowled, and the next
    // innings plays on in the session.
    const bool inningsEnds =
        battingTeam && (battingTeam->totalWicketsFallen() >= 10 || isInningsDeclared ||
                        (currentInningsCount == 3 && battingTeam->isTargetReached()));
    // A plain break in Pro mode moves the day on by exactly one step, from none to lunch, tea and
    // stumps. Everything else, including an innings that ends on the break, goes by the overs
    // bowled instead.
    if (testMatchModeType == TestMatchModeType::Pro &&
        how == Sessions::SessionCompleteType::SessionBreak && !inningsEnds) {
        switch (inningsBreakType) {
            case InningsBreakType::None:
                inningsBreakType = InningsBreakType::LunchBreak;
                break;
            case InningsBreakType::LunchBreak:
                inningsBreakType = InningsBreakType::TeaBreak;
                break;
            case InningsBreakType::TeaBreak:
                inningsBreakType = InningsBreakType::StumpsCallOff;
                isCurrentDayCompleted = true;
                break;
            // Stumps stays set until onStartNextSession clears it, so a further break before then
            // is logged and changes nothing.
            default:
                engine::Debug::LogError(
                    "TestMatchManager - Unknown TestMatchData.InningsBreakType, " +
                    std::to_string(static_cast<int>(inningsBreakType)));
        }
        engine::Debug::LogError("Innings Break Type : " +
                                std::to_string(static_cast<int>(inningsBreakType)));
    } else {
        // An innings that ended with a session's last over ends that session too: its break
        // is taken first, so the day's last over reaches stumps.
        const bool breakTaken = testMatchModeType == TestMatchModeType::Pro && CatchUpBreaks();
        // This is how a day ends outside Pro mode. In Pro mode CatchUpBreaks may have ended it
        // earlier: with a limit of 20, the third session is complete after 18 overs.
        if (oversBowledInCurrentDay >= oversLimitPerDay) {
            isCurrentDayCompleted = true;
        } else if (!breakTaken) {
            engine::Debug::LogError("Overs Bowled :" + std::to_string(oversBowledInCurrentDay) +
                                    " , Over Limit :" + std::to_string(oversLimitPerDay));
        }
    }
    // Comes after the breaks and the day's end are settled, because the draw on the last day
    // depends on isCurrentDayCompleted.
    return checkMatchCompleted(battingTeam, bowlingTeam);
}

// Brings the break type level with the sessions fully bowled and tells whether it moved. With
// sessions of 10 and 20 overs bowled, two sessions are done, so lunch becomes tea; at 14 overs
// with no break yet, it becomes lunch. The caller uses it in Pro mode, where a session has at
// least one over, so the division has no zero divisor.
bool TestMatchManager::CatchUpBreaks() {
    const int perSession = oversLimitPerSessionBreak();
    // The cap of 3 matches StumpsCallOff, the last break type, so overs beyond the third session
    // cannot push the value past the enum.
    const int sessionsDone = std::min(3, oversBowledInCurrentDay / perSession);
    bool moved = false;
    while (static_cast<int>(inningsBreakType) < sessionsDone) {
        inningsBreakType = static_cast<InningsBreakType>(static_cast<int>(inningsBreakType) + 1);
        moved = true;
    }
    if (inningsBreakType == InningsBreakType::StumpsCallOff) isCurrentDayCompleted = true;
    if (moved)
        engine::Debug::LogError("Innings Break Type : " +
                                std::to_string(static_cast<int>(inningsBreakType)));
    return moved;
}

// Files the innings if it has ended, then looks for a result. Results reached in play are tested
// before the close of the last day, so a match won in its final over is not called a draw.
bool TestMatchManager::checkMatchCompleted(const std::shared_ptr<TeamSessionInfo>& battingTeam,
                                           const std::shared_ptr<TeamSessionInfo>& bowlingTeam) {
    // Both values are copied now because onTeamSessionCompleted resets the follow-on flag and sets
    // the batting index to 0.
    bool followOnBowledOut = isFollowOnInnings;
    const uint8_t followedOn = battingTeamIndex;
    if (battingTeam && battingTeam->totalWicketsFallen() >= 10) {
        onTeamSessionCompleted(battingTeam, bowlingTeam);
        engine::Debug::LogError("10 Wickets Down ... ");
    } else {
        // Only a side that is all out can lose through the follow-on test below; a declaration or
        // a break must not trigger it.
        followOnBowledOut = false;
        if (isInningsDeclared) {
            onTeamSessionCompleted(battingTeam, bowlingTeam);
            engine::Debug::LogError("Innings Declared ... ");
            // Cleared after the innings is filed, since addTeamSessionEndInfo reads it to mark the
            // innings as declared. Left set, it would make the next session end look like a
            // declaration.
            isInningsDeclared = false;
        } else if (currentInningsCount == 3 && battingTeam && battingTeam->isTargetReached()) {
            onTeamSessionCompleted(battingTeam, bowlingTeam);
            engine::Debug::LogError("Target Exceeded in last innings....");
        }
    }
    // Compared after filing, so the innings that has just ended is part of the totals.
    int a = 0, b = 0;
    compareScores(a, b, false);
    if (followOnBowledOut) {
        // With 400 against 150 and 200, the side that followed on has 350 and loses. Level totals
        // are not behind, so the match goes on.
        const bool behind = followedOn == teamA ? a < b : b < a;
        if (behind) {
            RaiseMatchCompleted(battingTeam, bowlingTeam, false, false);
            return true;
        }
        // Still ahead: the match goes on, unless the last day is over.
    }
    const int done = CompletedInnings();
    if (done >= maxInningCount) {
        RaiseMatchCompleted(battingTeam, bowlingTeam, true, false);
        return true;
    }
    // After three innings the match can be over without a follow-on, when the side that has batted
    // twice still trails.
    if (done == 3 && CheckForThirdInnngsEnd()) {
        RaiseMatchCompleted(battingTeam, bowlingTeam, true, false);
        return true;
    }
    if (currentDay == maxPermittedDays && isCurrentDayCompleted) {
        // Stumps on the last day: a draw (the sides still named by totals), never a sixth day.
        RaiseMatchCompleted(battingTeam, bowlingTeam, true, true);
        // The innings in play at the close is kept too, stopped rather than ended, so the
        // match summary lists every innings batted.
        if (!isCurrentInngsCompleted && currentInningsCount < maxInningCount &&
            !inningsWiseData[currentInningsCount]) {
            // Filed after the result is raised, so the totals behind that result hold completed
            // innings only. The record is first marked as all out, which the next lines correct;
            // the slot stays empty if either session is null.
            addTeamSessionEndInfo(battingTeam, bowlingTeam);
            if (const auto& open = inningsWiseData[currentInningsCount])
                open->inningsEndType = TestMatchData::InningsEndType::RainStopped;
        }
        return true;
    }
    return false;
}

// Builds the result and raises it. With byTotals the side with more runs is named the winner,
// otherwise the bowling side is.
void TestMatchManager::RaiseMatchCompleted(const std::shared_ptr<TeamSessionInfo>& battingTeam,
                                           const std::shared_ptr<TeamSessionInfo>& bowlingTeam,
                                           bool byTotals, bool drawn) {
    int a = 0, b = 0;
    compareScores(a, b, false);
    auto result = std::make_shared<CricketMatchCompleted>();
    uint8_t winner = 0;
    if (byTotals) {
        // Level totals pick teamA here, but only as a name: isDraw is then set, so nobody is
        // credited with a win.
        const uint8_t leading = b > a ? teamB : teamA;
        const bool battingLeads = battingTeam && battingTeam->teamIndex() == leading;
        // The sessions are known only as batting and bowling, so the batting side's index decides
        // which of them is the leading side. A null batting session leaves the bowling session as
        // the winner.
        result->winningTeam = battingLeads ? battingTeam : bowlingTeam;
        result->loosingTeam = battingLeads ? bowlingTeam : battingTeam;
        result->isDraw = drawn || a == b;
        winner = leading;
    } else {
        // The side that followed on is bowled out still behind: the bowling side wins.
        result->winningTeam = bowlingTeam;
        result->loosingTeam = battingTeam;
        winner = bowlingTeam ? bowlingTeam->teamIndex() : 0;
    }
    // A draw is no win for anybody.
    result->isUserWon = !result->isDraw && winner == teamA;
    result->margin = Margin(winner, drawn, a, b);
    engine::Debug::LogError(
        std::string("TestMatchManager - IsMatchCompleted: True, canRaiseMatchCompletedEvent: "
                    "True, isMatchDraw: ") +
        (result->isDraw ? "True" : "False"));
    auto e = std::make_shared<MatchCompletedEvent>();
    e->matchCompletedData = result;
    EventSync(e);
}

// Works out how the match was won from the filed innings. The drawn test comes first, so a match
// stopped with level totals is Drawn and not Tied.
MatchMargin TestMatchManager::Margin(uint8_t winner, bool drawn, int scoresA, int scoresB) const {
    MatchMargin m;
    if (drawn) {
        m.kind = MatchMargin::Kind::Drawn;
        return m;
    }
    if (scoresA == scoresB) {
        m.kind = MatchMargin::Kind::Tied;
        return m;
    }
    int winnerInnings = 0, loserInnings = 0;
    const Innings* last = nullptr;
    for (const auto& i : inningsWiseData) {
        if (!i) continue;
        ++(i->battingTeamIndex == winner ? winnerInnings : loserInnings);
        // The last innings is found by its recorded number, not by its slot.
        if (!last || i->inningsCount > last->inningsCount) last = i.get();
    }
    m.runs = std::abs(scoresA - scoresB);
    // The winner batted fewer times: 400 against 150 and 200 is a win by an innings and 50 runs.
    if (winnerInnings < loserInnings) {
        m.kind = MatchMargin::Kind::InningsAndRuns;
    } else if (last && last->battingTeamIndex == winner) {
        // The side batting last got there.
        m.kind = MatchMargin::Kind::Wickets;
        m.runs = 0;
        // A side that passes the target with 6 wickets down wins by 4. The run difference set
        // above is cleared, as it has no meaning for this kind.
        m.wickets = std::max(0, 10 - static_cast<int>(last->wickets));
    } else {
        m.kind = MatchMargin::Kind::Runs;
    }
    return m;
}

// True when the side that has batted twice is still behind the other side's single innings, which
// leaves nothing to chase. Level totals answer false, so a fourth innings is played.
bool TestMatchManager::CheckForThirdInnngsEnd() const {
    int inningsA = 0, inningsB = 0, a = 0, b = 0;
    for (const auto& i : inningsWiseData) {
        if (!i) continue;
        if (i->battingTeamIndex == teamA) {
            ++inningsA;
            a += i->score;
        } else {
            ++inningsB;
            b += i->score;
        }
    }
    if (inningsB == 2) return b < a;
    if (inningsA == 2) return a < b;
    return false;
}

// Closes the innings and prepares the next one. The record is written before the counter and the
// follow-on flag change, because it takes its slot number and follow-on mark from them.
void TestMatchManager::onTeamSessionCompleted(const std::shared_ptr<TeamSessionInfo>& battingTeam,
                                              const std::shared_ptr<TeamSessionInfo>& bowlingTeam) {
    isCurrentInngsCompleted = true;
    addTeamSessionEndInfo(battingTeam, bowlingTeam);
    oversBowledInCurrentInnings = 0;  // the counter is per innings
    if (currentInningsCount < maxInningCount) {
        ++currentInningsCount;
        isFollowOnInnings = false;
    }
    // Checked once, after the second innings: slots 0 and 1 hold the sides in batting order. At 20
    // overs a day, 350 against 250 is a lead of 100 and not enough; 351 is.
    if (currentInningsCount == 2 && inningsWiseData[0] && inningsWiseData[1] &&
        inningsWiseData[0]->score - inningsWiseData[1]->score > FollowOnMargin(oversLimitPerDay)) {
        // When teamB trails, the event offers the choice and the flag stays false until
        // onFollowonImposeDecision answers. When teamA trails, the draw decides at once and the
        // event carries the outcome.
        if (inningsWiseData[1]->battingTeamIndex == teamB) {
            EventSync(std::make_shared<CanShowFollowOnEvent>(true, false));
        } else {
            const bool enforce = followOnDraw() < 4;
            isFollowOnInnings = enforce;
            EventSync(std::make_shared<CanShowFollowOnEvent>(false, enforce));
        }
    }
    if (currentInningsCount >= maxInningCount) isFollowOnInnings = false;
    // No side is in until setBattingTeam is called, which keeps compareScores from adding the
    // running score to an innings already filed.
    battingTeamIndex = 0;
    bowlingTeamIndex = 0;
}

// Copies the two engine sessions into the slot of the current innings. It returns without a record
// if either session is null or all four slots are used.
void TestMatchManager::addTeamSessionEndInfo(const std::shared_ptr<TeamSessionInfo>& battingTeam,
                                             const std::shared_ptr<TeamSessionInfo>& bowlingTeam) {
    if (!battingTeam || !bowlingTeam) {
        engine::Debug::LogError(
            "TestMatchManager - onTeamSessionComplete, atleast one of 'battingTeam' (or) "
            "'bowlingTeam' session is null");
        return;
    }
    if (currentInningsCount >= maxInningCount) return;
    auto record = std::make_shared<Innings>();
    record->inningsCount = currentInningsCount;
    record->battingTeamIndex = battingTeam->teamIndex();
    record->score = battingTeam->totalRunsScored();
    record->wickets = battingTeam->totalWicketsFallen();
    record->oversPlayed = battingTeam->totalOversFaced();
    record->isFollowOn = isFollowOnInnings;
    // AllOut also covers an innings that ended by reaching the target; the caller overwrites it
    // for one stopped at the close.
    record->inningsEndType = isInningsDeclared ? TestMatchData::InningsEndType::Declared
                                               : TestMatchData::InningsEndType::AllOut;
    // Players without batting figures are left out, and the bowlers' loop does the same with
    // bowling figures.
    for (const auto& b : battingTeam->allBatsmansInfoTopOrder(-1, true)) {
        if (!b || !b->battingInfo) continue;
        record->topBatsmansInfo.push_back(
            {b->playerID, b->battingInfo->runsScored, b->battingInfo->isSessionActive()});
    }
    for (const auto& b : bowlingTeam->allBowlersInfoTopOrder(-1, true)) {
        if (!b || !b->bowlingInfo) continue;
        record->topBowlersInfo.push_back(
            {b->playerID, b->bowlingInfo->runsGiven, b->bowlingInfo->wicketsTaken()});
    }
    inningsWiseData[currentInningsCount] = record;
}

// Writes the state under the keys FromJson looks up, odd spellings included; changing one here
// alone would make saved matches unreadable.
std::string TestMatchManager::ToJson() const {
    nlohmann::ordered_json j;
    // The teams go with the match: a new run's settings hold the default teams, and a new
    // innings of a resumed match is set up from these.
    j["teamA"] = teamA;
    j["teamB"] = teamB;
    j["testMatchModeType"] = static_cast<int>(testMatchModeType);
    j["currentDay"] = static_cast<int>(currentDay);
    j["overLimitPerDay"] = oversLimitPerDay;
    j["currentInningsCount"] = currentInningsCount;
    j["isCurrentDayCompleted"] = isCurrentDayCompleted;
    j["oversBolwedInCurrentInnings"] = oversBowledInCurrentInnings;
    j["inningsBreakType"] = static_cast<int>(inningsBreakType);
    j["isCurrentInngsCompleted"] = isCurrentInngsCompleted;
    j["oversBowledInCurrentDay"] = oversBowledInCurrentDay;
    j["isFollowOnInnings"] = isFollowOnInnings;
    j["isInningsDeclared"] = isInningsDeclared;
    j["currentScore"] = currentScore;
    j["battingTeamIndex"] = battingTeamIndex;
    j["bowlingTeamIndex"] = bowlingTeamIndex;
    auto& innings = j["inningsWiseData"] = nlohmann::ordered_json::array();
    // Each innings is stored as JSON text inside a string, with an empty string for a slot not
    // filled. The array keeps its four entries, which FromJson insists on.
    for (const auto& i : inningsWiseData) innings.push_back(i ? i->ToJson() : std::string());
    return j.dump();
}

// Restores the state in two stages: everything is checked and the innings are read into a local
// array, then the members are assigned. A false return therefore leaves the manager unchanged.
bool TestMatchManager::FromJson(const std::string& text) {
    if (text.empty()) {
        engine::Debug::LogError("TestMatchManager - Parsing data is NULL/Empty.");
        return false;
    }
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        engine::Debug::LogError("TestMatchManager - the saved test match is not a JSON object");
        return false;
    }
    auto inRange = [&](const char* key, int lo, int hi) {
        // contains() has to come first, because operator[] on this non-const object would add a
        // missing key.
        if (!j.contains(key) || !j[key].is_number_integer()) return false;
        // A huge unsigned number is refused before it is converted, as the conversion to a signed
        // type could wrap it into the range.
        if (j[key].is_number_unsigned() && j[key].get<uint64_t>() > static_cast<uint64_t>(hi))
            return false;
        const int64_t v = j[key].get<int64_t>();
        return v >= lo && v <= hi;
    };
    // The limits match the types assigned below, so the later narrowing loses nothing. An innings
    // count of 4 is valid and means that all four have been played.
    const bool ok = inRange("testMatchModeType", 0, 2) && inRange("currentDay", 0, 4) &&
                    inRange("overLimitPerDay", 1, 255) && inRange("currentInningsCount", 0, 4) &&
                    inRange("oversBolwedInCurrentInnings", 0, 32767) &&
                    inRange("inningsBreakType", 0, 3) &&
                    inRange("oversBowledInCurrentDay", 0, 255) &&
                    inRange("currentScore", 0, 32767) && inRange("battingTeamIndex", 0, 255) &&
                    inRange("bowlingTeamIndex", 0, 255) && j.contains("inningsWiseData") &&
                    j["inningsWiseData"].is_array() && j["inningsWiseData"].size() == 4;
    auto flag = [&](const char* key) { return j.contains(key) && j[key].is_boolean(); };
    if (!ok || !flag("isCurrentDayCompleted") || !flag("isCurrentInngsCompleted") ||
        !flag("isFollowOnInnings") || !flag("isInningsDeclared")) {
        engine::Debug::LogError("TestMatchManager - the saved test match is incomplete; ignored");
        return false;
    }
    std::array<std::shared_ptr<Innings>, 4> innings;
    for (size_t n = 0; n < 4; ++n) {
        const auto& t = j["inningsWiseData"][n];
        if (!t.is_string() || t.get<std::string>().empty()) continue;
        auto record = std::make_shared<Innings>();
        // One unreadable innings refuses the whole match, since totals with a gap would give a
        // wrong result.
        if (!record->FromJson(t.get<std::string>())) return false;
        innings[n] = record;
    }
    // Records of older builds carry 0 for both: their teams come from the settings.
    if (inRange("teamA", 1, 255) && inRange("teamB", 1, 255)) {
        // The teams are taken as a pair or not at all, so a saved team is not mixed with one from
        // the settings.
        teamA = j["teamA"].get<uint8_t>();
        teamB = j["teamB"].get<uint8_t>();
    }
    testMatchModeType =
        static_cast<TestMatchData::TestMatchModeType>(j["testMatchModeType"].get<int>());
    currentDay = static_cast<DayType>(j["currentDay"].get<int>());
    oversLimitPerDay = j["overLimitPerDay"].get<uint8_t>();
    currentInningsCount = j["currentInningsCount"].get<uint8_t>();
    isCurrentDayCompleted = j["isCurrentDayCompleted"].get<bool>();
    oversBowledInCurrentInnings = j["oversBolwedInCurrentInnings"].get<int16_t>();
    inningsBreakType = static_cast<InningsBreakType>(j["inningsBreakType"].get<int>());
    isCurrentInngsCompleted = j["isCurrentInngsCompleted"].get<bool>();
    oversBowledInCurrentDay = j["oversBowledInCurrentDay"].get<uint8_t>();
    isFollowOnInnings = j["isFollowOnInnings"].get<bool>();
    isInningsDeclared = j["isInningsDeclared"].get<bool>();
    currentScore = j["currentScore"].get<int16_t>();
    battingTeamIndex = j["battingTeamIndex"].get<uint8_t>();
    bowlingTeamIndex = j["bowlingTeamIndex"].get<uint8_t>();
    inningsWiseData = innings;
    return true;
}

}  // namespace cricket::GameLogic
