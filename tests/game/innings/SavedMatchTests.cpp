// The saved match: exact text, restore at several points of a match, and bad saved texts.
#include <nlohmann/json.hpp>
#include <random>

#include "InningsFixture.h"
#include "engine/math/Random.h"

namespace cricket::test {
namespace {

using Json = nlohmann::ordered_json;

// A match script: overs of runs, extras and wickets over both innings (second innings chases).
std::vector<Ball> MatchScript() {
    // Each of the twenty overs is eight deliveries but six legal balls, since the wide and the
    // no-ball do not count towards the over. It is worth 1 + 4 + 1 + 1 + 6 + 3 + 2 = 18 runs, so
    // the first innings fills entries 0 to 159, makes 360 and sets a target of 361. The tests
    // below cut the script by position, so adding or removing a delivery here moves their cut
    // points.
    std::vector<Ball> balls;
    for (int over = 1; over <= 20; ++over) {
        for (const Ball& b :
             {Runs(1), Runs(4), Byes(1, ByesType::LegBye), Wide(), Runs(6), NoBall(2), Runs(2)})
            balls.push_back(b);
        // Overs 4, 12 and 20 end with a bowled wicket and overs 8 and 16 with a run-out, so five
        // wickets fall and the innings still lasts its twenty overs.
        balls.push_back(over % 4 == 0
                            ? Out(over % 8 == 0 ? WicketType::Runout : WicketType::Bowled, -1)
                            : Runs(0));
    }
    for (int i = 0; i < 6; ++i) balls.push_back(Runs(0));
    // The second over of the chase: two wickets, a three and three dots are its six legal balls,
    // and the wide between them adds one penalty run and two byes. The side is then 6 for 2.
    for (const Ball& b : {Out(WicketType::Bowled), Out(WicketType::Caught, -1, 105), Runs(3),
                          Wide(2), Runs(0), Runs(0), Runs(0)})
        balls.push_back(b);
    // Five of these balls are worth 4 * 6 + 1 = 25 runs. From 6 the chase stands at 356 after
    // seventy of them and at 362 after the next six, which passes 361, so the last nine entries
    // arrive when the match is already decided.
    for (int i = 0; i < 80; ++i) balls.push_back(i % 5 == 4 ? Runs(1) : Runs(6));
    return balls;
}

// What a restore must give back: both sides' figures, the ids and the innings state.
struct Snapshot {
    // Parallel lists: names[i] labels values[i]. Labels repeat (the five ids of a side share one),
    // so an entry is told apart by its position and Take has to add entries in a fixed order.
    std::vector<int> values;
    std::vector<std::string> names;

    void Add(const std::string& name, int v) {
        names.push_back(name);
        values.push_back(v);
    }
};

// A missing record gives -1, so a record that appears or vanishes across a restore shows up as a
// changed value.
int Status(const std::shared_ptr<BaseStats>& s) {
    if (!s) return -1;
    // The players at the crease and the bowler come back available; the next ball starts them.
    return s->sessionStatus == SessionStatus::Active ? static_cast<int>(SessionStatus::Available)
                                                     : static_cast<int>(s->sessionStatus);
}

// Flattens a match into labelled numbers. A null record adds fewer entries, so a record present in
// one snapshot and absent in the other makes the label lists differ, and ExpectSame stops there.
Snapshot Take(SessionManager& m) {
    Snapshot s;
    s.Add("sessions", m.noOfSessionsCompleted);
    // No target object and a target of 0 both read as 0, because the saved text stores 0 while no
    // target is set and a restored match then holds an object with that 0.
    s.Add("target", m.GetTargetScoreInfo() ? m.GetTargetScoreInfo()->targetScore : 0);
    s.Add("userBatting", m.isUserSelectedTeamBatting);
    for (int t = 0; t < 2; ++t) {
        auto& team = *m.sessions[static_cast<size_t>(t)];
        std::string p = "team" + std::to_string(t) + ".";
        for (int id : {team.activeBatsmanID, team.runnerBatsmanID, team.activeBowlerID,
                       team.previousBowlerID, team.activeKeeperID})
            s.Add(p + "id", id);
        if (team.battingInfo) {
            s.Add(p + "runs", team.battingInfo->runsScored);
            s.Add(p + "balls", team.battingInfo->ballsFaced);
            s.Add(p + "fours", team.battingInfo->foursScored);
        }
        if (team.bowlingInfo) {
            s.Add(p + "conceded", team.bowlingInfo->runsGiven);
            s.Add(p + "legal", team.GetOversBowledInBalls());
            s.Add(p + "taken", team.bowlingInfo->_wicketsTaken);
        }
        for (int v : {team.wideBallsFaced, team.noBallsFaced, team.runsScoredByByes,
                      team.runsScoredByLegByes, team.wideBallsBowled, team.noBallsBowled,
                      static_cast<int16_t>(team.wicketsFallen)})
            s.Add(p + "extras", v);
        for (int16_t f : team.fallOfWickets) s.Add(p + "fow", f);
        for (const auto& pl : team.playerSessions) {
            std::string q = p + std::to_string(pl->playerID) + ".";
            s.Add(q + "role", static_cast<int>(pl->activeSession));
            s.Add(q + "batStatus", Status(pl->battingInfo));
            if (pl->battingInfo) {
                s.Add(q + "runs", pl->battingInfo->runsScored);
                s.Add(q + "balls", pl->battingInfo->ballsFaced);
                // A batsman who is not out may have no wicket record at all, or, once read back
                // from text, one whose type is 0. Both count as 0 here.
                s.Add(q + "out", pl->battingInfo->wicketInfo
                                     ? static_cast<int>(pl->battingInfo->wicketInfo->wicketType)
                                     : 0);
            }
            s.Add(q + "bowlStatus", Status(pl->bowlingInfo));
            // Maiden overs are left out of the comparison on purpose: whether the current over has
            // conceded a run is not in the saved text, so a restore in mid-over can change that
            // count.
            if (pl->bowlingInfo) {
                s.Add(q + "overs", pl->bowlingInfo->oversBowled);
                s.Add(q + "ballsInOver", pl->bowlingInfo->noOfBallsBowledInCurrentOver);
                s.Add(q + "conceded", pl->bowlingInfo->runsGiven);
                s.Add(q + "wickets", pl->bowlingInfo->_wicketsTaken);
                s.Add(q + "dots", pl->bowlingInfo->dotBallsBowled);
            }
        }
    }
    return s;
}

// The labels are compared first with an ASSERT, which also guarantees equal lengths before the
// values are read by index. The ASSERT leaves just this helper, so the calling test carries on
// after a mismatch.
void ExpectSame(const Snapshot& a, const Snapshot& b) {
    ASSERT_EQ(a.names, b.names);
    for (size_t i = 0; i < a.values.size(); ++i) EXPECT_EQ(a.values[i], b.values[i]) << a.names[i];
}

class SavedMatchTest : public InningsFixture {
protected:
    // Restores a manager from text the way a resumed match does, with its own controller.
    void Restore(const std::string& text, int overrideOvers = -1) {
        // The controller holds a raw pointer to the manager, so it has to go before the manager it
        // points to is replaced.
        controller.reset();
        manager = std::make_unique<SessionManager>(text, overrideOvers);
        // A fixed seed makes random choices after a restore repeat from run to run.
        engine::Random::InitState(7);
        controller = std::make_unique<FakeController>(manager.get());
        // The first drain delivers the team data, Update then builds the innings from it, and the
        // second drain delivers the events queued by that step. Without the Update in between,
        // isInitSessionsDone would still be false.
        Drain();
        manager->Update();
        Drain();
    }
};

TEST_F(SavedMatchTest, TextHasTheStoredMembersInOrder) {
    MakeMatch(20, true);
    PlayAll({Runs(4), Runs(1), Out(WicketType::Caught, -1, 203)});
    Json j = Json::parse(manager->SerializeData());
    // The ordered JSON type keeps members in the order of the text, so comparing key lists checks
    // order as well as presence. The default nlohmann type would sort them by name.
    std::vector<std::string> keys;
    for (const auto& [k, v] : j.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "TeamA", "TeamB", "numberOfOversInMatch", "isUserBattingInSavingSession",
                        "currentOverBallsData", "noOfSessionsCompleted", "targetScore",
                        "wicketsFallen", "totalOversSetForThisInnings", "teamSessionJsonClass"}));
    EXPECT_EQ(j["targetScore"], 0);
    EXPECT_EQ(j["isUserBattingInSavingSession"], true);
    ASSERT_TRUE(j["teamSessionJsonClass"].is_array());
    ASSERT_EQ(j["teamSessionJsonClass"].size(), 2u);
    ASSERT_TRUE(j["teamSessionJsonClass"][0].is_string());  // nested levels are JSON texts

    // Index 1 is the side in the field. Each nested level is a string holding its own JSON text,
    // so it has to be parsed again before its members can be read.
    Json team = Json::parse(j["teamSessionJsonClass"][1].get<std::string>());
    keys.clear();
    for (const auto& [k, v] : team.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "activeBatsmanID", "runnerBatsmanID", "activeBowlerID", "previousBowlerID",
                        "activeKeeperID", "battingInfo", "bowlingInfo", "wideBallsFaced",
                        "noBallsFaced", "runsScoredByByes", "runsScoredByLegByes", "fallOfWickets",
                        "wideBallsBowled", "noBallsBowled", "byesBowled", "legByesBowled",
                        "wicketsFallen", "playerSessions"}));
    EXPECT_EQ(team["battingInfo"], "");  // the bowling side has no batting record
    EXPECT_EQ(team["byesBowled"], 0);
    EXPECT_EQ(team["legByesBowled"], 0);
    Json bowl = Json::parse(team["bowlingInfo"].get<std::string>());
    keys.clear();
    for (const auto& [k, v] : bowl.items()) keys.push_back(k);
    // The spelling of the keys is part of the format and does not follow the C++ members:
    // runsGiven is stored as RunsGiven and _wicketsTaken as wicketsTaken. Renaming a key would
    // make existing saves unreadable for that value.
    EXPECT_EQ(keys, (std::vector<std::string>{"sessionStatus", "oversBowled", "maidenOversBowled",
                                              "dotBallsBowled", "extraRunsGiven", "RunsGiven",
                                              "foursGiven", "sixesGiven", "wicketsTaken",
                                              "noOfBallsBowledInCurrentOver"}));

    Json batting = Json::parse(j["teamSessionJsonClass"][0].get<std::string>());
    Json striker = Json::parse(batting["playerSessions"][0].get<std::string>());
    keys.clear();
    for (const auto& [k, v] : striker.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"activeSession", "battingInfo", "bowlingInfo"}));
    Json record = Json::parse(striker["battingInfo"].get<std::string>());
    keys.clear();
    for (const auto& [k, v] : record.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"sessionStatus", "ballsFaced", "RunsScored",
                                              "foursScored", "sixesScored", "wicketInfo"}));
    // The opener is still in, yet the text carries a full wicket record with blank names and type
    // 0 in place of a null.
    EXPECT_EQ(record["wicketInfo"],
              (Json{{"bowlerName", ""}, {"fielderName", ""}, {"wicketType", 0}}));
    // The single after the four brought the second player on strike, so the catch is in entry 1.
    // The fielder is stored by name, not by the id 203 given to the delivery.
    Json out =
        Json::parse(Json::parse(batting["playerSessions"][1].get<std::string>())["battingInfo"]
                        .get<std::string>());
    EXPECT_EQ(out["wicketInfo"]["fielderName"], "Nilvo Orrindale");
    EXPECT_EQ(out["wicketInfo"]["wicketType"], 3);
}

TEST_F(SavedMatchTest, FirstInningsRestoresTotalsIdsAndBowler) {
    MakeMatch(20, true);
    // 37 for 2 after 5.3 overs.
    std::vector<Ball> balls;
    for (int i = 0; i < 33; ++i) balls.push_back(Runs(i % 3 == 0 ? 3 : 0));
    balls[10] = Out(WicketType::Bowled);
    balls[20] = Out(WicketType::LBW);
    balls.push_back(Runs(4));
    balls.push_back(Runs(4));
    balls.push_back(Runs(2));
    balls.resize(33);
    PlayAll(balls);
    int runs = manager->GetCurrentBattingTeamScore();
    // The 33 legal balls are five overs and three balls, which is where the 3 expected of the
    // restored bowler further down comes from.
    ASSERT_EQ(manager->GetNumberOfBallsBowled(), 33);
    Snapshot before = Take(*manager);
    auto text = manager->SerializeData();
    // A copy is needed because Restore destroys the manager these figures belong to.
    auto fow = manager->sessionsInfo[0]->fallOfWickets();
    Restore(text);
    ASSERT_TRUE(manager->isInitSessionsDone);
    EXPECT_TRUE(manager->isItSavedSession);
    EXPECT_EQ(manager->GetCurrentBattingTeamScore(), runs);
    EXPECT_EQ(manager->GetBattingTeamWicketsFallenCount(), 2);
    EXPECT_EQ(manager->sessionsInfo[0]->fallOfWickets(), fow);
    EXPECT_EQ(manager->GetBowlingTeamInfo()
                  ->activeBowlerInfo()
                  ->bowlingInfo->noOfBallsBowledInCurrentOver,
              3);
    EXPECT_EQ(manager->GetTargetScoreInfo()->targetScore, 0);
    ExpectSame(before, Take(*manager));
}

// Plays the script once without a break as the reference, then for several cut points plays up to
// the cut, saves, restores and plays the rest. The state right after the restore and the final
// scorecard must both match.
TEST_F(SavedMatchTest, RestoredMatchesPlayOnToTheSameScorecard) {
    auto script = MatchScript();
    MakeMatch(20, true);
    PlayAll(script);
    ASSERT_TRUE(manager->checkMatchCompleted());
    Snapshot full = Take(*manager);

    // Mid-over, at an over's end, just after the second innings began, and deep in the chase.
    for (size_t at : {45u, 72u, 161u, 170u, 200u}) {
        SCOPED_TRACE(at);
        MakeMatch(20, true);
        PlayAll(std::vector<Ball>(script.begin(), script.begin() + static_cast<long>(at)));
        Snapshot before = Take(*manager);
        Restore(manager->SerializeData());
        ASSERT_TRUE(manager->isInitSessionsDone);
        ExpectSame(before, Take(*manager));
        PlayAll(std::vector<Ball>(script.begin() + static_cast<long>(at), script.end()));
        EXPECT_TRUE(manager->checkMatchCompleted());
        // Only the records the text holds are compared: the first side's batsmen lose their
        // own records when they bowl, whether saved or not.
        ExpectSame(full, Take(*manager));
    }
}

TEST_F(SavedMatchTest, EngineMembersAndOverrides) {
    MakeMatch(20, true);
    PlayAll({Runs(1), Runs(2)});
    Json j = Json::parse(manager->SerializeData());
    // The edited text contradicts itself: a target is set but no innings is counted as done. The
    // target wins, so the count is raised to 1 and the mismatch is logged. The second argument of
    // Restore replaces the 20 overs in the text with 10.
    j["targetScore"] = 120;
    j["noOfSessionsCompleted"] = 0;
    Restore(j.dump(), 10);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No of Sessions mismatch"));
    EXPECT_EQ(manager->noOfSessionsCompleted, 1);
    EXPECT_EQ(manager->numberOfOversInMatch, 10);
    EXPECT_EQ(manager->GetTargetScoreInfo()->targetScore, 120);
    ASSERT_NE(manager->currentOverBallsData, nullptr);
    EXPECT_EQ(manager->currentOverBallsData->size(), 0u);  // hawk-eye off: nothing was listed

    log.Clear();
    manager = std::make_unique<SessionManager>(std::string(), -1);
    EXPECT_TRUE(log.Contains(
        engine::LogLevel::Error,
        "SessionManager - DeserializedData, saved data is Null/Empty !! So returning."));
    EXPECT_FALSE(manager->isItSavedSession);
}

TEST_F(SavedMatchTest, BowlerRestoredMidOverStillEndsHisOver) {
    MakeMatch(20, true);
    std::vector<Ball> balls(10, Runs(0));
    balls.push_back(Runs(1));
    PlayAll(balls);  // 1.5 overs: the second bowler has 5 balls of his over
    int bowler = manager->activeBowlerID();
    Restore(manager->SerializeData());
    int striker = manager->activeBatsmanID();
    Play(Runs(0));
    // The count is 1, not 2, because Restore made a new controller that did not see the first over
    // end.
    EXPECT_EQ(controller->oversCompleted, 1);
    EXPECT_NE(manager->activeBowlerID(), bowler);
    EXPECT_NE(manager->activeBatsmanID(), striker);
    auto record = manager->_currentBowlingTeamSession->GetPlayerSession(bowler)->bowlingInfo;
    EXPECT_EQ(record->oversBowled, 1);
    EXPECT_EQ(record->maidenOversBowled, 1);  // the maiden flag is not saved
    // Four dots before the save and one after it. The single in between does not prevent the
    // maiden above, since the runs of the unfinished over are forgotten by the restore.
    EXPECT_EQ(record->dotBallsBowled, 5);
}

TEST_F(SavedMatchTest, BadTextsStartAFreshMatch) {
    MakeMatch(20, true);
    PlayAll({Runs(4), Runs(1), Out(WicketType::Bowled), Runs(6)});
    const std::string good = manager->SerializeData();
    Json j = Json::parse(good);
    // Decodes one innings into a separate value. A case that edits it has to dump it and store it
    // back as a string, as the format expects.
    auto teamText = [&](int i) {
        return Json::parse(j["teamSessionJsonClass"][i].get<std::string>());
    };

    struct Case {
        const char* name;
        std::string text;
        // True when the team ids and the overs can still be read from the text. Then a fresh match
        // is built from them; otherwise the manager has no teams and isInitSessionsDone stays
        // false.
        bool teamsKnown;
    };
    std::vector<Case> cases;
    cases.push_back({"truncated", good.substr(0, good.size() / 2), false});
    cases.push_back({"not an object", "[1, 2, 3]", false});
    {
        Json m = j;
        m.erase("teamSessionJsonClass");
        cases.push_back({"missing innings", m.dump(), true});
    }
    {
        Json m = j;
        m.erase("TeamA");
        cases.push_back({"missing team", m.dump(), false});
    }
    {
        Json m = j;
        m["TeamB"] = "two";
        cases.push_back({"team of the wrong type", m.dump(), false});
    }
    {
        Json m = j;
        m["numberOfOversInMatch"] = 900;
        cases.push_back({"overs out of range", m.dump(), false});
    }
    {
        Json m = j;
        m["teamSessionJsonClass"] = Json::array({j["teamSessionJsonClass"][0]});
        cases.push_back({"one innings", m.dump(), true});
    }
    {
        Json m = j;
        Json t = teamText(0);
        t["fallOfWickets"] = "4";
        m["teamSessionJsonClass"][0] = t.dump();
        cases.push_back({"fall of wickets of the wrong type", m.dump(), true});
    }
    {
        Json m = j;
        Json t = teamText(0);
        // The damage sits three levels down, in a record inside a player inside an innings, so the
        // outer texts still parse and the fault appears once the innermost one is read.
        t["playerSessions"][0] =
            "{\"activeSession\": 1, \"battingInfo\": \"{\\\"RunsScored\\\": \\\"ten\\\"}\"}";
        m["teamSessionJsonClass"][0] = t.dump();
        cases.push_back({"a record of the wrong type", m.dump(), true});
    }
    {
        Json m = j;
        Json t = teamText(1);
        // The outer text is valid JSON here too; just the string inside it is cut short. One bad
        // record is enough to reject the whole save.
        t["bowlingInfo"] = "{\"oversBowled\": 2";
        m["teamSessionJsonClass"][1] = t.dump();
        cases.push_back({"a truncated record", m.dump(), true});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        std::string text = c.text;
        Restore(text);
        EXPECT_EQ(text, c.text);  // the saved text is left as it was
        EXPECT_TRUE(manager->savedSessionRejected());
        EXPECT_FALSE(manager->isItSavedSession);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "saved match cannot be restored"));
        EXPECT_EQ(manager->isInitSessionsDone, c.teamsKnown);
        if (c.teamsKnown) {
            // A fresh match between the same teams, waiting for the toss.
            EXPECT_EQ(manager->GetBattingTeamInfo(), nullptr);
            // The saved innings had 4 + 1 + 0 + 6 = 11 runs, so 0 shows that nothing read before
            // the rejection leaks into the fresh match.
            EXPECT_EQ(manager->sessionsInfo[0]->totalRunsScored(), 0);
            EXPECT_EQ(manager->numberOfOversInMatch, 20);
        }
    }
}

TEST_F(SavedMatchTest, MutatedTextsNeverCrash) {
    MakeMatch(20, true);
    auto script = MatchScript();
    PlayAll(std::vector<Ball>(script.begin(), script.begin() + 170));
    const std::string good = manager->SerializeData();
    // The sequence of mt19937 for a given seed is set by the C++ standard, and plain remainders
    // are used in place of the library's distributions, whose results may differ between
    // implementations. A failing round can therefore be replayed.
    std::mt19937 rng(20261227);
    const std::string alphabet = "{}[]\":,0123456789-.eEtrufalsn\\ abcxyz";
    int restored = 0, rejected = 0;
    for (int round = 0; round < 1500; ++round) {
        std::string text = good;
        int edits = 1 + static_cast<int>(rng() % 4);
        // A cut at position 0 empties the text, and the next edit would then take a remainder by
        // zero, so the loop stops on an empty text.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            size_t at = rng() % text.size();
            switch (rng() % 5) {
                case 0:
                    text.resize(at);
                    break;
                case 1:
                    text.erase(at, 1 + rng() % 8);
                    break;
                case 2:
                    text[at] = alphabet[rng() % alphabet.size()];
                    break;
                case 3:
                    text.insert(at, 1, alphabet[rng() % alphabet.size()]);
                    break;
                default:
                    // Putting digits in front of a digit usually leaves valid JSON with a huge
                    // number, for instance 4 becomes 999994, which gets past the parser and
                    // exercises the range checks.
                    if (std::isdigit(static_cast<unsigned char>(text[at])))
                        text.insert(at, "99999");
                    break;
            }
        }
        Restore(text);
        manager->savedSessionRejected() ? ++rejected : ++restored;
        // A rejected text can still give a fresh match, but that one has no batting side until the
        // toss, so deliveries are played just where a side is batting.
        if (manager->isInitSessionsDone && manager->GetBattingTeamInfo()) {
            PlayAll({Runs(1), Out(WicketType::Caught, -1, 203), Wide(1), Runs(6)});
            (void)manager->SerializeData();
            (void)manager->GetBattingTeamInfo()->allBatsmansInfoTopOrder(3, true);
            (void)manager->GetBowlingTeamInfo()->allBowlersInfoTopOrder(3, true);
        }
    }
    // Both counters must move; otherwise the edits would have exercised just one of the two paths.
    EXPECT_GT(rejected, 0);
    EXPECT_GT(restored, 0);
}

}  // namespace
}  // namespace cricket::test
