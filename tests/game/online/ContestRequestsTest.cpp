// The contest and search requests of the device bridge: what each sends, what each answer
// raises, and what a bad answer leaves out; then the same requests against the real server.
#include <nlohmann/json.hpp>

#include "OnlineFixture.h"
#include "game/core/SaveManager.h"
#include "game/events/DataQueryEvents.h"
#include "server/game/Contests.h"

namespace cricket::testing {
namespace {

using json = nlohmann::json;
using namespace GameEvents::NetworkEvents;

// Collects the queued answer events of the bridge.
struct Heard {
    // Events are copied in as they arrive and stay for the whole test, so back() is the latest
    // answer of its kind.
    std::vector<ResponseForContestDetails> details;
    std::vector<ResponseForContestLeaderboardsEvent> boards;
    std::vector<ResponseForContestRewards> rewards;
    std::vector<ResponseForMatchPredictionFixtures> fixtures;
    std::vector<RespondToSearchUserEvent> found;
    // The total over the five lists tells whether an answer raised anything, whatever its kind.
    size_t Count() const {
        return details.size() + boards.size() + rewards.size() + fixtures.size() + found.size();
    }
    // The handlers keep a pointer to this object, so it must not move while they are registered.
    void Listen() {
        auto& bus = EventManager::Instance();
        bus.AddListener(EventManager::EventDelegate<ResponseForContestDetails>::Bind(
            this, [this](ResponseForContestDetails& e) { details.push_back(e); }));
        bus.AddListener(EventManager::EventDelegate<ResponseForContestLeaderboardsEvent>::Bind(
            this, [this](ResponseForContestLeaderboardsEvent& e) { boards.push_back(e); }));
        bus.AddListener(EventManager::EventDelegate<ResponseForContestRewards>::Bind(
            this, [this](ResponseForContestRewards& e) { rewards.push_back(e); }));
        bus.AddListener(EventManager::EventDelegate<ResponseForMatchPredictionFixtures>::Bind(
            this, [this](ResponseForMatchPredictionFixtures& e) { fixtures.push_back(e); }));
        bus.AddListener(EventManager::EventDelegate<RespondToSearchUserEvent>::Bind(
            this, [this](RespondToSearchUserEvent& e) { found.push_back(e); }));
        // Team data: two teams known by name.
        bus.AddListener(
            EventManager::EventDelegate<GameEvents::Data::TeamInfo::GetTeamIndexByName>::Bind(
                this, [](GameEvents::Data::TeamInfo::GetTeamIndexByName& e) {
                    // An unknown name gives -1, which is how the fixture rows with a strange team
                    // come to be left out.
                    int index = e.teamName == "Kestrels" ? 3 : e.teamName == "Marlow" ? 5 : -1;
                    if (e.callBack) e.callBack(index);
                }));
    }
};

class ContestRequestsTest : public OnlineFixture {
protected:
    // Logged in through the scripted server as "G1" (the device login goes first).
    NativeWrapper& LoggedIn(ScriptedHttpServer& fake) {
        // The port, the device id and the scripted answer are all set before any frame runs,
        // because the login goes out while frames are stepped.
        PointAt(fake.port());
        // The device id shows up in the later addresses as the token "tok-d1".
        platform::DeviceLibrary::Instance().SetDeviceIdOverride("d1");
        fake.Script(
            std::make_pair(200, std::string(R"({"result":1,"userName":"G1","uaId":"u9"})")));
        auto& w = NativeWrapper::Instance();
        EXPECT_TRUE(StepUntil([&] { return w.loginStatus() == HttpLoginStatus::LoggedIn; }));
        // Listening starts after the login, so the lists begin empty.
        heard.Listen();
        return w;
    }
    // Runs one request against a scripted answer; true when the answer raised an event.
    bool Answer(ScriptedHttpServer& fake, const std::string& body,
                const std::function<void()>& ask) {
        const size_t before = heard.Count();
        const size_t requests = fake.received().size();
        // The answer is queued before the request is made, so the server has it ready when the
        // request comes in.
        fake.Script(std::make_pair(200, body));
        ask();
        EXPECT_TRUE(StepUntil([&] { return fake.received().size() > requests; }));
        // A request counted as received may still be waiting for its answer. Once no request is
        // running, a few more frames deliver the queued event.
        StepUntil([&] { return engine::Http::Running() == 0; });
        StepFrames(3);
        // False means the answer was dropped as a whole, since no list grew.
        return heard.Count() > before;
    }
    Heard heard;
};

TEST_F(ContestRequestsTest, RequestsGoToTheirAddressesAndEmptyIdsSendNothing) {
    ScriptedHttpServer fake;
    auto& w = LoggedIn(fake);
    // The login has already made requests, so later ones are counted and indexed from here.
    const size_t base = fake.received().size();
    w.OnGetContestLeaderboards("", "4");  // no user: nothing
    w.OnRequestForContestRewards("");     // no contest: nothing
    w.OnSearchUser("", SearchMode::Search);
    StepFrames(3);
    EXPECT_EQ(fake.received().size(), base);

    // The result of Answer is ignored in this test, where the requests matter and not the events.
    Answer(fake, R"({"result":1,"leaderBoards":[]})",
           [&] { w.OnGetContestLeaderboards("u1", "42"); });
    Answer(fake, R"({"result":1})", [&] { w.OnRequestForContestDetails(); });
    Answer(fake, R"({"result":1})", [&] { w.OnRequestForContestRewards("42"); });
    Answer(fake, R"({"result":1,"usersData":[]})",
           [&] { w.OnSearchUser("u1,u2,", SearchMode::OfflineFriend); });
    Answer(fake, R"({"result":1})", [&] {
        w.OnSubmitUserContactDetailsEvent("500", "someone.long@example.org", "9876543210", "week",
                                          "2019-05-30", "G1", "42");
    });
    Answer(fake, "[]", [&] { w.OnRequestForMatchPredictionFixtures(); });
    auto got = fake.received();
    // Six requests were made with usable ids; the three with empty ids added none.
    ASSERT_EQ(got.size(), base + 6);
    struct Want {
        const char* method;
        const char* target;
        const char* contentType;
    };
    // The rows stand in the order the requests were made above, because they are matched by index.
    const Want want[] = {
        {"GET", "/Pavilo/getLeaderBoard/tok-d1/u1/42", ""},
        {"GET", "/Pavilo/getTournaments/tok-d1", ""},
        {"GET", "/Pavilo/getPlayerRewads/tok-d1/42", ""},
        {"POST", "/Pavilo/getUsersData/tok-d1", "text/plain"},
        {"POST", "/Pavilo/claimReward/tok-d1/G1/42", "application/json"},
        {"GET", "/Pavilo/2018.1.2f1/Contest/WorldCupFixturesPrediction.json", ""},
    };
    for (size_t i = 0; i < std::size(want); ++i) {
        EXPECT_EQ(got[base + i].method, want[i].method) << i;
        EXPECT_EQ(got[base + i].target, want[i].target) << i;
        // An empty type in the table means that the header is not checked for that request.
        if (*want[i].contentType) {
            EXPECT_EQ(got[base + i].contentType, want[i].contentType) << i;
        }
    }
    // The id list is sent as it was given, with its last comma.
    EXPECT_EQ(got[base + 3].body, "u1,u2,");
    // The body is compared as text, so the order of the keys counts too.
    EXPECT_EQ(
        got[base + 4].body,
        R"({"reward":"500","emailid":"someone.long@example.org","phonenumber":"9876543210","type":"week","rewarddate":"2019-05-30"})");
    // An empty result still raises an event, and it carries the search mode of the question so
    // that the listener can tell which search it answers.
    ASSERT_EQ(heard.found.size(), 1u);
    EXPECT_TRUE(heard.found[0].FoundUserData.empty());
    EXPECT_EQ(heard.found[0].searchMode, SearchMode::OfflineFriend);
}

TEST_F(ContestRequestsTest, AnswersBecomeRecordsAndBadRowsAreLeftOut) {
    ScriptedHttpServer fake;
    auto& w = LoggedIn(fake);
    // The references taken from back() below point into lists that the next event may move, so
    // each is read before the next answer of its kind arrives.
    auto details = [&] { w.OnRequestForContestDetails(); };
    auto boards = [&] { w.OnGetContestLeaderboards("G1", "42"); };
    auto rewards = [&] { w.OnRequestForContestRewards("42"); };
    auto fixtures = [&] { w.OnRequestForMatchPredictionFixtures(); };

    // Contest details.
    ASSERT_TRUE(Answer(fake, R"({"result":1,"contestDetails":[],"contestId":"42"})", details));
    // An empty list with a contest id beside it becomes one record that holds the id and no name.
    ASSERT_EQ(heard.details.back().contestDetails.size(), 1u);
    EXPECT_EQ(heard.details.back().contestDetails[0].contestId, "42");
    EXPECT_EQ(heard.details.back().contestDetails[0].contestName, "");
    ASSERT_TRUE(Answer(fake, R"({"result":1,"contestDetails":[{"name":"Cup","contestId":"7",
        "endtime":"2018-06-14 18:30:00.0","starttime":"2018-06-14 18:30","maxplayers":"10",
        "actualplayers":"3","url":"http://x"}]})",
                       details));
    const auto& c = heard.details.back().contestDetails.at(0);
    EXPECT_EQ(c.endTime, 1529001000);  // 2018-06-14 18:30:00 UTC
    // The start time lacks the seconds that the end time has, so it is not read and the field
    // stays 0.
    EXPECT_EQ(c.startTime, 0) << "a time in another layout stays at the minimum date";
    EXPECT_EQ(c.actualPlayers, "3");
    // A result other than 1 raises no event, and neither does an object where the name should be
    // text.
    EXPECT_FALSE(Answer(fake, R"({"result":0,"contestDetails":[]})", details));
    EXPECT_FALSE(Answer(fake, R"({"result":1,"contestDetails":[{"name":{}}]})", details));

    // Leaderboards: positions become ranks in order; a huge board keeps its head and the own row.
    ASSERT_TRUE(Answer(fake, R"({"result":1,"leaderBoards":[{"week":{"1":{"score":"5","userid":"b"},
        "0":{"score":9,"userid":"a"}}},{"nothing":{}}]})",
                       boards));
    const auto& groups = heard.boards.back().groupContestLeaderboards;
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].contestRewardType, ContestRewardType::Weekly);
    ASSERT_EQ(groups[0].leaderboardData.size(), 2u);
    // The rows came with position 1 before position 0. Position 0 becomes rank 1, and its score is
    // read although it is a number where the other is text.
    EXPECT_EQ(groups[0].leaderboardData[0].rank, 1);
    EXPECT_EQ(groups[0].leaderboardData[0].score, 9);
    EXPECT_EQ(groups[0].leaderboardData[1].userid, "b");
    EXPECT_TRUE(groups[1].leaderboardData.empty());
    // A group under an unknown key is kept, empty and with the type Daily, so the number of groups
    // matches the answer.
    EXPECT_EQ(groups[1].contestRewardType, ContestRewardType::Daily);
    // The JSON object sorts its keys as text, so "10" comes before "2". Ranks are right only if
    // the positions are ordered as numbers.
    json huge = json::object();
    for (int i = 0; i < 100000; ++i)
        huge[std::to_string(i)] = {{"score", std::to_string(200000 - i)},
                                   {"userid", i == 76543 ? "G1" : "p" + std::to_string(i)}};
    ASSERT_TRUE(
        Answer(fake, json{{"result", 1}, {"leaderBoards", {{{"day", huge}}}}}.dump(), boards));
    const auto& rows = heard.boards.back().groupContestLeaderboards.at(0).leaderboardData;
    // The board is cut at the row limit and the player's own row is added after it. G1 is at
    // position 76543, so its rank is 76544.
    ASSERT_EQ(rows.size(), size_t(NativeWrapper::kMaxLeaderboardRows) + 1);
    EXPECT_EQ(rows.back().userid, "G1");
    EXPECT_EQ(rows.back().rank, 76544);
    // A position that is not a number, or a score with a fraction, drops the whole answer and not
    // just the row.
    EXPECT_FALSE(
        Answer(fake, R"({"result":1,"leaderBoards":[{"day":{"x":{"score":"1"}}}]})", boards));
    EXPECT_FALSE(
        Answer(fake, R"({"result":1,"leaderBoards":[{"day":{"0":{"score":"1.5"}}}]})", boards));

    // Prizes: grouped by date, sorted by rank, bad dates skipped, contact details only in the
    // player's own rows.
    ASSERT_TRUE(Answer(fake, R"({"result":1,"rewardDetails":{"day":[
        {"rewarddate":"2018-06-14","id":"x","rank":3,"emailid":"other@example.org","phonenumber":"1112223334","status":"pending"},
        {"rewarddate":"2018-06-14","id":"G1","rank":1,"emailid":"mine.own@example.org","phonenumber":"9998887776","status":"pending"},
        {"rewarddate":"14/06/2018","id":"y","rank":2}]}})",
                       rewards));
    const auto& r = heard.rewards.back().contestDetails;
    // The list has three entries, daily first and mega last, although the answer named only the
    // day.
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].rewardType, ContestRewardType::Daily);
    EXPECT_EQ(r[2].rewardType, ContestRewardType::Mega);
    // Two rows share a date and form one group; the third has its date in another layout and is
    // skipped.
    ASSERT_EQ(r[0].groupWinners.size(), 1u);
    const auto& winners = r[0].groupWinners[0].second.ListOfContestWinnerDetails;
    ASSERT_EQ(winners.size(), 2u);
    // G1 was sent second but has rank 1, so it comes first.
    EXPECT_EQ(winners[0].id, "G1");
    EXPECT_EQ(winners[0].emailID, "mine.own@example.org");
    EXPECT_EQ(winners[0].phoneNumber, "9998887776");
    EXPECT_EQ(winners[1].id, "x");
    // The server did send contact details for this other player; they are blanked because the row
    // is not the logged-in user's.
    EXPECT_EQ(winners[1].emailID, "");
    EXPECT_EQ(winners[1].phoneNumber, "");
    ASSERT_TRUE(Answer(fake, R"({"result":1,"rewardDetails":{"week":[]}})", rewards));
    EXPECT_EQ(heard.rewards.back().contestDetails.size(), 3u);
    // A rank that is text spoils the whole answer, unlike a bad date, which costs only its row.
    EXPECT_FALSE(Answer(
        fake,
        R"({"result":1,"rewardDetails":{"day":[{"rewarddate":"2018-06-14","rank":"first"}]}})",
        rewards));
    EXPECT_EQ(w.contestRewards().size(), 3u) << "a dropped answer keeps the last list";

    // Fixtures: unknown teams and dates in another layout are left out.
    ASSERT_TRUE(Answer(fake, R"([
        {"Match ID":"7","Round Number":"1","Date":"14/06/2018 18:30","Home Team":"Kestrels","Away Team":"Marlow"},
        {"Match ID":"8","Round Number":"1","Date":"14/06/2018 18:30","Home Team":"Kestrels","Away Team":"Atlantis"},
        {"Match ID":"9","Round Number":"1","Date":"2018-06-14 18:30","Home Team":"Kestrels","Away Team":"Marlow"}])",
                       fixtures));
    const auto& f = heard.fixtures.back().predictionFixture;
    // Match 8 goes because Atlantis has no index, and match 9 because its date is in another
    // layout. Match 7 remains.
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].matchId, 7);
    EXPECT_EQ(f[0].teamId[0], 3);
    EXPECT_EQ(f[0].teamId[1], 5);
    // The fixtures must come as an array, so an object raises nothing; a match id that is not a
    // number also drops the answer.
    EXPECT_FALSE(Answer(fake, R"({"result":1})", fixtures));
    EXPECT_FALSE(Answer(fake, R"([{"Match ID":"x","Date":"14/06/2018 18:30"}])", fixtures));
}

TEST_F(ContestRequestsTest, ContactDetailsNeverReachTheLog) {
    ScriptedHttpServer fake;
    auto& w = LoggedIn(fake);
    // Three ways that contact details travel are tried under this capture: in a prize answer, in a
    // search answer and in a submitted form.
    engine::LogCapture log;
    Answer(fake,
           R"({"result":1,"rewardDetails":{"day":[{"rewarddate":"2018-06-14","id":"G1","rank":1,
        "emailid":"mine.own@example.org","phonenumber":"9998887776"}]}})",
           [&] { w.OnRequestForContestRewards("4"); });
    Answer(fake, R"({"result":1,"usersData":[{"id":"u","email":"found.user@example.org"}]})",
           [&] { w.OnSearchUser("u", SearchMode::Search); });
    Answer(fake, R"({"result":1})", [&] {
        w.OnSubmitUserContactDetailsEvent("5", "typed.address@example.org", "1234567890", "day",
                                          "2018-06-14", "G1", "4");
    });
    // An empty log would pass the checks below without proving anything.
    ASSERT_FALSE(log.Lines().empty());
    // The three addresses share one domain, so a single text covers them.
    for (const char* secret : {"example.org", "9998887776", "1234567890"})
        EXPECT_FALSE(log.Contains(secret)) << secret;
}

// The bridge and the real server agree: contest details, leaderboards and prizes.
TEST_F(ContestRequestsTest, AgainstTheGameServer) {
    StartServer();
    platform::DeviceLibrary::Instance().SetDeviceIdOverride("desk-c");
    auto& w = NativeWrapper::Instance();
    ASSERT_TRUE(StepUntil([&] { return w.loginStatus() == HttpLoginStatus::LoggedIn; }));
    heard.Listen();
    // The real server chooses the id at login, so the test reads it from the saved data.
    const std::string me = SaveManager::GetString("userGuestId", "");
    server::ContestStore seed;
    // A second store is opened on the running server's own directory, so the rows added here are
    // the ones the server reads.
    ASSERT_TRUE(seed.Open((dir / "server").string(), nullptr));
    const int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    server::ContestRow row;
    row.name = "Winter Cup";
    // The contest began two days ago and ends in five, so yesterday is a finished day inside a
    // contest that is still open.
    row.start = now - 2 * 86400;
    row.end = now + 5 * 86400;
    // One entry at index 0 gives the daily board a single prize, so only the top player of a day
    // wins.
    row.prizes[0] = {300};
    const int64_t id = *seed.AddContest(row);
    // Taking off the remainder gives midnight UTC today, and one more day gives midnight
    // yesterday. For 1529001000 the remainder is 66600, which leads to 1528934400 and then
    // 1528848000.
    const int64_t yesterday = now - now % 86400 - 86400;
    // 80 against 20 puts the logged-in player first for yesterday.
    seed.AddScore(id, me, 1, true, 80, yesterday + 5);
    seed.AddScore(id, "someone", 2, true, 20, yesterday + 6);

    w.OnRequestForContestDetails();
    ASSERT_TRUE(StepUntil([&] { return !heard.details.empty(); }));
    const auto& c = heard.details[0].contestDetails.at(0);
    EXPECT_EQ(c.contestId, std::to_string(id));
    EXPECT_EQ(c.startTime, row.start);
    EXPECT_EQ(c.endTime, row.end);

    w.OnGetContestLeaderboards(me, std::to_string(id));
    ASSERT_TRUE(StepUntil([&] { return !heard.boards.empty(); }));
    const auto& groups = heard.boards[0].groupContestLeaderboards;
    // The server sends three groups and the mega group is the last, where both of yesterday's
    // scores appear.
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[2].contestRewardType, ContestRewardType::Mega);
    ASSERT_EQ(groups[2].leaderboardData.size(), 2u);
    EXPECT_EQ(groups[2].leaderboardData[0].userid, me);
    EXPECT_EQ(groups[2].leaderboardData[0].score, 80);

    // The claim is sent before the prizes are asked for, so that the prize list can show its
    // status and contact details.
    w.OnSubmitUserContactDetailsEvent(
        "1", "winner.person@example.org", "9876543210", "day",
        [&] {
            char b[16];
            // The date must name the same day as the score, so it is formatted in UTC like the
            // midnight above. The text takes 10 characters and its end mark, which fit in 16
            // bytes.
            std::time_t t = yesterday;
            std::tm tm{};
            gmtime_r(&t, &tm);
            std::strftime(b, sizeof b, "%Y-%m-%d", &tm);
            return std::string(b);
        }(),
        me, std::to_string(id));
    // This request raises no event that the test could wait for. Two frames let it start, because
    // without them "nothing is running" could be true before it was sent.
    StepFrames(2);
    ASSERT_TRUE(StepUntil([&] { return engine::Http::Running() == 0; }));
    w.OnRequestForContestRewards(std::to_string(id));
    ASSERT_TRUE(StepUntil([&] { return !heard.rewards.empty(); }));
    const auto& day = heard.rewards[0].contestDetails.at(0);
    ASSERT_EQ(day.groupWinners.size(), 1u);
    const auto& wins = day.groupWinners[0].second.ListOfContestWinnerDetails;
    ASSERT_EQ(wins.size(), 1u);  // one daily prize
    EXPECT_EQ(wins[0].id, me);
    // The status is compared with the exact text the server writes.
    EXPECT_EQ(wins[0].status, "clamed");
    // The address comes back in full because the row belongs to the player who asks.
    EXPECT_EQ(wins[0].emailID, "winner.person@example.org");
    // The test's own store is closed before the fixture is torn down.
    seed.Close();
}

}  // namespace
}  // namespace cricket::testing
