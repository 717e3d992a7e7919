// The game server as two copies of the game see it: HTTP logins and presence answers with the
// fields the client reads, accounts that survive a restart, websocket logins per login type,
// match-making by room bet with complementary tosses, relays to the peer only, quits, match
// ends and the reconnection grace.
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "server/game/Contents.h"
#include "server/game/GameStore.h"
#include "server/game/RoomTable.h"
#include "tests/server/game/GameServerSupport.h"

namespace gametest {
namespace {

using cricket::server::CleanSquad;
using cricket::server::CleanValue;
using cricket::server::PairValue;
using cricket::server::ParsePairs;

TEST(GameServerContents, PairsAreReadLenientlyAndForwardedValuesCannotAddKeys) {
    auto p = ParsePairs("friendRequestType=2, friendId=X,url=http://a/b?c=d,bare");
    EXPECT_EQ(PairValue(p, "friendRequestType"), "2");
    EXPECT_EQ(PairValue(p, "friendId"), "X");
    EXPECT_EQ(PairValue(p, "url"), "http://a/b?c=d");  // split at the first "=" only
    EXPECT_EQ(PairValue(p, "bare"), "");

    struct Case {
        const char* in;
        const char* out;
    } values[] = {{"x,bot=1", "x%2Cbot%3D1"},
                  {"100%", "100%25"},
                  {"a%2Cb", "a%2Cb"},  // the client's own escape stays
                  {"tab\there", "tabhere"}};
    for (auto& c : values) EXPECT_EQ(CleanValue(c.in), c.out) << c.in;
    EXPECT_EQ(CleanValue(std::string(300, 'n'), 64).size(), 64u);
    EXPECT_EQ(CleanValue("abc%2C", 5), "abc");  // never cut inside an escape
    EXPECT_EQ(CleanValue("\xc3\xa9\xc3\xa9\xc3\xa9", 5), "\xc3\xa9\xc3\xa9");  // nor a character
    EXPECT_EQ(CleanValue("a\xe2\x82\xac", 3), "a");

    struct Squad {
        const char* in;
        const char* out;
    } squads[] = {
        {"1_2_3", "1_2_3"}, {"", ""}, {"1__2", ""}, {"1_x", ""}, {"1_2_3_4_5_6_7_8_9_10_11_12", ""},
        {"07_8", "7_8"}};
    for (auto& s : squads) EXPECT_EQ(CleanSquad(s.in), s.out) << s.in;
}

TEST(GameServerRooms, TheGamesTableGivesTheRoomsAndMalformedTablesAreRefused) {
    const char* resources = std::getenv("CRICKET_RESOURCES");
    ASSERT_TRUE(resources);
    const std::string file = std::string(resources) + "/resources/CommonResources/LobbyInfo.json";
    cricket::server::RoomTable game;
    std::string error;
    ASSERT_TRUE(game.Load(file, &error)) << error;
    std::ifstream in(file);
    json rows = json::parse(in)["roomsData"];
    ASSERT_GE(rows.size(), 2u);
    const int64_t friends = rows[0]["betAmount"];
    for (size_t i = 0; i < rows.size(); ++i) {
        int64_t bet = rows[i]["betAmount"];
        EXPECT_TRUE(game.Exists(bet)) << i;
        if (i > 0) {
            EXPECT_EQ(game.Listed().count(bet), 1u) << i;
        }
    }
    if (rows[1]["betAmount"] != friends) {  // the friends' room is no room of the lobby's list
        EXPECT_EQ(game.Listed().count(friends), 0u);
    }
    EXPECT_FALSE(game.Exists(77));
    EXPECT_FALSE(game.Exists(-100));
    EXPECT_TRUE(cricket::server::RoomTable().Exists(70));  // no table: any bet of 0 or more

    auto dir = std::filesystem::temp_directory_path() / ("rooms-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const char* bad[] = {"not json",
                         "[]",
                         "{\"roomsData\":{}}",
                         "{\"roomsData\":[{\"overs\":1}]}",
                         "{\"roomsData\":[{\"betAmount\":-5}]}",
                         "{\"roomsData\":[{\"betAmount\":\"50\"}]}"};
    for (const char* text : bad) {
        std::ofstream(dir / "rooms.json") << text;
        cricket::server::RoomTable t;
        EXPECT_FALSE(t.Load((dir / "rooms.json").string(), &error)) << text;
        EXPECT_TRUE(t.Exists(70)) << text;  // nothing half read
    }
    EXPECT_FALSE(cricket::server::RoomTable().Load((dir / "missing.json").string(), &error));
    std::filesystem::remove_all(dir);
}

TEST_F(ServerTest, HttpRoutesAnswerWithTheFieldsTheClientReads) {
    std::string g1 = DeviceLogin(port(), "dev-1");
    std::string g2 = DeviceLogin(port(), "dev-2");
    EXPECT_EQ(g1.size(), 11u);
    EXPECT_EQ(g1[0], 'G');
    EXPECT_NE(g1, g2);
    EXPECT_EQ(DeviceLogin(port(), "dev-1"), g1);  // a device keeps its guest id

    // Production prefix and the development form both reach the routes.
    struct Route {
        const char* target;
        json body;
        bool carriesUaId;
    } routes[] = {
        {"/Pavilo/Active/tok",
         {{"userDeviceId", "dev-1"}, {"networkName", ""}, {"mode", "Menu"}},
         true},
        {"/GSGameServer/Pavilo/Inactive/tok",
         {{"uaId", "x"}, {"userDeviceId", "dev-1"}, {"mode", "Menu"}},
         true},
        {"/Pavilo/modeChange/",
         {{"userDeviceId", "dev-1"}, {"networkName", ""}, {"mode", "QuickPlay"}, {"uaId", "x"}},
         true},
        {"/Pavilo/onlineuser/onClose/tok", {{"uaId", "x"}, {"dvId", "dev-1"}}, false},
    };
    for (auto& r : routes) {
        auto [status, j] = Post(port(), r.target, r.body.dump());
        EXPECT_EQ(status, 200) << r.target;
        EXPECT_EQ(j.value("result", 0), 1) << r.target;
        if (r.carriesUaId) {
            EXPECT_FALSE(j.value("uaId", std::string()).empty()) << r.target;
        }
    }
    // An unknown device gets a failure without "uaId", so the client keeps its own.
    auto [st, unknown] = Post(port(), "/Pavilo/Active/tok",
                              json{{"userDeviceId", "nobody"}, {"mode", "Menu"}}.dump());
    EXPECT_EQ(st, 200);
    EXPECT_EQ(unknown.value("result", 1), 0);
    EXPECT_FALSE(unknown.contains("uaId"));
    EXPECT_FALSE(unknown.contains("reason"));  // "reason" 4 would move the client

    // Errors: unknown route, another game id, malformed or incomplete bodies.
    struct Bad {
        const char* target;
        const char* body;
        int status;
    } bad[] = {{"/Pavilo/nothing/tok", "{}", 404},
               {"/Other/Active/tok", "{}", 404},
               {"/Pavilo/Active/tok", "not json", 400},
               {"/Pavilo/Update/Create/DeviceInformation/tok", "{\"userDeviceInfo\":{}}", 400},
               {"/Pavilo/Update/Create/DeviceInformation/tok",
                "{\"userDeviceInfo\":{\"dvId\":\"a/b\"}}", 400}};
    for (auto& b : bad) EXPECT_EQ(Post(port(), b.target, b.body).first, b.status) << b.target;
}

TEST_F(ServerTest, SocialLoginKeepsGuestProgressAndLevelsSurviveARestart) {
    DeviceLogin(port(), "dev-1");
    json body = {{"userSocialinfo",
                  {{"email", "a@b.c"},
                   {"facebookId", "fb100200300"},
                   {"fFirstName", "Ana"},
                   {"fLastName", "Roe"},
                   {"fProfilePic", "http://pic"},
                   {"userLevel", "340"}}},
                 {"userDeviceInfo", {{"dvId", "dev-1"}}}};
    auto [status, j] = Post(port(), "/Pavilo/Update/Create/User/tok", body.dump());
    ASSERT_EQ(status, 200);
    EXPECT_EQ(j.value("result", 0), 1);
    EXPECT_EQ(j.value("userLevel", -1), 340);
    std::string socialId = j.value("SocialId", std::string());
    ASSERT_FALSE(socialId.empty());
    // A known account keeps its own experience.
    body["userSocialinfo"]["userLevel"] = "5";
    EXPECT_EQ(
        Post(port(), "/Pavilo/Update/Create/User/tok", body.dump()).second.value("userLevel", -1),
        340);
    // A social login of a device that never logged in fails.
    body["userDeviceInfo"]["dvId"] = "dev-unknown";
    EXPECT_EQ(Post(port(), "/Pavilo/Update/Create/User/tok", body.dump()).second.value("result", 1),
              0);

    json level = {{"dvId", "dev-1"}, {"usId", socialId}, {"gameLevel", "900"}};
    EXPECT_EQ(Post(port(), "/Pavilo/updateLevel/tok", level.dump()).second.value("result", 0), 1);
    // Another device cannot set this account's level.
    DeviceLogin(port(), "dev-2");
    level["dvId"] = "dev-2";
    level["gameLevel"] = "1";
    EXPECT_EQ(Post(port(), "/Pavilo/updateLevel/tok", level.dump()).second.value("result", 1), 0);

    std::string guest = DeviceLogin(port(), "dev-1");
    Restart();
    EXPECT_EQ(DeviceLogin(port(), "dev-1"), guest);
    server_.reset();
    cricket::server::GameStore store;
    ASSERT_TRUE(store.Open(dir_.string(), nullptr));
    auto user = store.FindUser("fb100200300");
    ASSERT_TRUE(user);
    EXPECT_EQ(user->xp, 900);
    EXPECT_EQ(user->name, "Ana Roe");
    EXPECT_EQ(store.UserCount(), 3);  // two guests and the social account
}

// A known device logs in from what is stored when its new user-active id cannot be written
// (another writer holds the store, as a full disk refuses the write).
TEST_F(ServerTest, AKnownDeviceLogsInWhenTheStoreCannotBeWritten) {
    const std::string guest = DeviceLogin(port(), "dev-1");
    ASSERT_FALSE(guest.empty());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir_ / "game.db").string().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    auto [status, j] = Post(port(), "/Pavilo/Update/Create/DeviceInformation/tok",
                            json{{"userDeviceInfo", {{"dvId", "dev-1"}}}}.dump());
    EXPECT_EQ(status, 200);
    EXPECT_EQ(j.value("result", 0), 1) << j.dump();
    EXPECT_EQ(j.value("userName", ""), guest);
    EXPECT_FALSE(j.value("uaId", "").empty());
    // A new device still needs the write.
    EXPECT_TRUE(DeviceLogin(port(), "dev-new").empty());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

TEST_F(ServerTest, WebsocketLoginEchoesTheTypeAndRefusesPerLoginRules) {
    std::string user;
    auto a = Player("dev-1", &user);
    // A second fresh socket for the same user is refused with "LoggedIn" and closed.
    Client second(port(), "dev-1", user);
    auto err = second.Next("loginError");
    ASSERT_TRUE(err);
    EXPECT_EQ(err->content, "status=3");
    EXPECT_TRUE(second.WaitClosed());

    // A reconnection replaces the old socket instead.
    Client again(port(), "dev-1", user, "?1");
    auto login = again.Next("login");
    ASSERT_TRUE(login);
    EXPECT_EQ(login->from, user);
    EXPECT_EQ(login->content.rfind("connection=1,Connected!,actualplayers=", 0), 0u);
    EXPECT_TRUE(a->WaitClosed());

    DeviceLogin(port(), "dev-2");
    struct Refusal {
        std::string device, user, suffix, status;
    } refusals[] = {
        {"dev-2", user, "", "status=1"},  // another device's user id
        {"dev-2", "Gnobody0000", "", "status=1"},
        {"dev-1", user, "?2&42", "status=5"},  // no contest is open
        {"dev-1", user, "?9", "status=1"},
    };
    for (auto& r : refusals) {
        Client c(port(), r.device, r.user, r.suffix);
        auto e = c.Next("loginError");
        ASSERT_TRUE(e) << r.user << r.suffix;
        EXPECT_EQ(e->content, r.status) << r.user << r.suffix;
        EXPECT_TRUE(c.WaitClosed());
    }
    // The replaced socket's user is still served.
    again.Send("roomsinfo", "");
    EXPECT_TRUE(again.Next("roomsinfo"));
}

TEST_F(ServerTest, TwoPlayersMeetArePairedByBetAndRelayToEachOtherOnly) {
    std::string ua, ub, uc;
    auto a = Player("dev-a", &ua);
    auto b = Player("dev-b", &ub);
    auto c = Player("dev-c", &uc);
    a->Send("userData", "name=x,bot=1,level=150,url=http://p/a");
    auto status = a->Next("userData");
    ASSERT_TRUE(status);
    EXPECT_EQ(status->content, "status=1");

    b->Send("inGameFriends", "friendRequestType=0");
    auto users = b->Next("globalUsers");
    ASSERT_TRUE(users);
    EXPECT_NE(users->content.find("Id=" + ua + ",name=x,level=150,url=http://p/a,status=2"),
              std::string::npos)
        << users->content;
    EXPECT_EQ(users->content.find("Id=" + ub), std::string::npos);  // not the asker

    // "bot=1" came after the name as a key of its own: the name is "x".
    std::string squadA = "1_2_3_4_5_6_7_8_9_10_11";
    a->Send("gamerequest", "bet=100,name=x%2Cbot%3D1,level=150,url=http://p/a,players=" + squadA +
                               ",teamName=Reds");
    b->Send("gamerequest", "bet=250,name=B,level=20,url=,players=,teamName=Blues");
    for (auto* p : {a.get(), b.get()}) {  // both requests are in
        p->Send("roomsinfo", "");
        ASSERT_TRUE(p->Next("roomsinfo"));
    }
    c->Send("roomsinfo", "");
    auto rooms = c->Next("roomsinfo");
    ASSERT_TRUE(rooms);
    EXPECT_EQ(rooms->content, "100=1,250=1,0=3");
    EXPECT_FALSE(a->Next("gameresponse", 0.2));  // different rooms do not pair

    b->Send("gamerequest", "bet=100,name=B,level=20,url=,players=,teamName=Blues");
    auto ra = a->Next("gameresponse"), rb = b->Next("gameresponse");
    ASSERT_TRUE(ra && rb);
    EXPECT_EQ(ra->from, ub);
    EXPECT_EQ(rb->from, ua);
    auto pa = ParsePairs(ra->content), pb = ParsePairs(rb->content);
    EXPECT_EQ(std::stoi(PairValue(pa, "toss")) + std::stoi(PairValue(pb, "toss")), 1);
    EXPECT_EQ(PairValue(pb, "name"), "x%2Cbot%3D1");
    EXPECT_EQ(PairValue(pb, "bot"), "0");
    EXPECT_EQ(PairValue(pb, "players"), squadA);
    EXPECT_EQ(PairValue(pb, "level"), "150");
    EXPECT_EQ(PairValue(pa, "url"), "http://");
    EXPECT_EQ(pa.size(), 6u) << ra->content;  // B sent no squad: no "players" key at all
    c->Send("roomsinfo", "");
    EXPECT_EQ(c->Next("roomsinfo")->content, "100=2,250=0,0=3");

    // Relays go to the peer only, with the sender's own id whatever the envelope says.
    a->Send("ingame", "AAEC", ub);
    auto relayed = b->Next("ingame");
    ASSERT_TRUE(relayed);
    EXPECT_EQ(relayed->from, ua);
    EXPECT_EQ(relayed->content, "AAEC");
    b->Send("ingameAcknowledgement", "AQ==");
    EXPECT_TRUE(a->Next("ingameAcknowledgement"));
    c->Send("ingame", "Zm9v");  // C is in no match
    EXPECT_FALSE(a->Next("ingame", 0.2));
    EXPECT_FALSE(b->Next("ingame", 0.01));

    // A quit reaches the peer; the match is over for both.
    a->Send("quitmatch", "bet=100");
    EXPECT_TRUE(b->Next("quitmatch"));
    a->Send("ingame", "AAEC");
    EXPECT_FALSE(b->Next("ingame", 0.2));

    server_.reset();
    cricket::server::GameStore store;
    ASSERT_TRUE(store.Open(dir_.string(), nullptr));
    EXPECT_EQ(store.PlayedWith(ua), std::vector<std::string>{ub});
    EXPECT_EQ(store.FindUser(ua)->name, "x");
}

TEST_F(ServerTest, ABotRequestWithdrawsTheWaitingRequest) {
    std::string ua;
    auto a = Player("dev-a", &ua);
    auto b = Player("dev-b");
    a->Send("gamerequest", "bet=100,name=A,level=10,url=,players=1_2,teamName=T");
    a->Send("botGameRequest", "");
    auto bot = a->Next("gameresponse");
    ASSERT_TRUE(bot);
    EXPECT_GE(bot->from.size(), 9u);
    EXPECT_EQ(PairValue(ParsePairs(bot->content), "bot"), "1");
    b->Send("gamerequest", "bet=100,name=B,level=10,url=,players=1_2,teamName=T");
    EXPECT_FALSE(b->Next("gameresponse", 0.3));
    EXPECT_FALSE(a->Next("gameresponse", 0.01));  // exactly one match answer
}

TEST_F(ServerTest, AQuitOutsideAMatchWithdrawsTheWaitingRequest) {
    auto a = Player("dev-a");
    auto b = Player("dev-b");
    a->Send("gamerequest", "bet=100,name=A,level=10,url=,players=1_2,teamName=T");
    a->Send("quitmatch", "bet=0");
    a->Send("roomsinfo", "");
    auto rooms = a->Next("roomsinfo");  // answered after the quit
    ASSERT_TRUE(rooms);
    EXPECT_EQ(PairValue(ParsePairs(rooms->content), "100"), "0");
    b->Send("gamerequest", "bet=100,name=B,level=10,url=,players=1_2,teamName=T");
    EXPECT_FALSE(b->Next("gameresponse", 0.3));
    EXPECT_FALSE(a->Next("gameresponse", 0.01));
}

TEST_F(ServerTest, InvitationsAreAnsweredOnlyByTheirTarget) {
    std::string ua, ub, uc;
    auto a = Player("dev-a", &ua);
    auto b = Player("dev-b", &ub);
    auto c = Player("dev-c", &uc);
    a->Send("inGameFriends", "friendRequestType=0");  // B is listed to A
    ASSERT_TRUE(a->Next("globalUsers"));
    a->Send("gamerequest", "friendId=" + ub + ",bet=0,name=A,level=10,url=,players=4_5,teamName=T");
    auto inv = b->Next("gamerequest");
    ASSERT_TRUE(inv);
    EXPECT_EQ(inv->from, ua);
    EXPECT_EQ(PairValue(ParsePairs(inv->content), "players"), "4_5");
    // C answers an invitation that was not made to it: nothing happens.
    c->Send("friendGameResponse",
            "friendId=" + ua + ",accept=1,bet=0,level=1,team=13,teamName=,players=");
    EXPECT_FALSE(a->Next("friendGameResponse", 0.2));
    EXPECT_EQ(c->Next("friendGameResponse")->content, "accept=3");  // C waits for no match
    b->Send("friendGameResponse",
            "friendId=" + ua + ",accept=1,bet=0,level=3,team=13,teamName=Blue,players=7_8");
    auto fa = a->Next("friendGameResponse"), fb = b->Next("friendGameResponse");
    ASSERT_TRUE(fa && fb);
    EXPECT_EQ(fa->from, ub);
    auto pa = ParsePairs(fa->content), pb = ParsePairs(fb->content);
    EXPECT_EQ(PairValue(pa, "accept"), "1");
    EXPECT_EQ(PairValue(pa, "players"), "7_8");
    EXPECT_EQ(PairValue(pb, "players"), "4_5");
    EXPECT_EQ(std::stoi(PairValue(pa, "toss")) + std::stoi(PairValue(pb, "toss")), 1);
    EXPECT_TRUE(a->Next("globalUsers", 0.1));  // a fresh list came before the answer
    // A second accept of the same invitation forms no second match.
    b->Send("friendGameResponse",
            "friendId=" + ua + ",accept=1,bet=0,level=3,team=13,teamName=,players=");
    EXPECT_FALSE(a->Next("friendGameResponse", 0.2));
    // Busy and offline targets.
    c->Send("gamerequest", "friendId=" + ua + ",bet=0,name=C,level=1,url=,players=,teamName=");
    EXPECT_EQ(c->Next("friendGameResponse")->content, "accept=4");
    c->Send("gamerequest", "friendId=Gabsent0000,bet=0,name=C,level=1,url=,players=,teamName=");
    EXPECT_EQ(c->Next("friendGameResponse")->content, "accept=3");
}

TEST_F(ServerTest, ADroppedPlayerMayComeBackWithinTheGraceTime) {
    std::string ua, ub;
    auto a = Player("dev-a", &ua);
    auto b = Player("dev-b", &ub);
    a->Send("gamerequest", "bet=100,name=A,level=1,url=,players=1,teamName=T");
    b->Send("gamerequest", "bet=100,name=B,level=1,url=,players=1,teamName=T");
    ASSERT_TRUE(a->Next("gameresponse") && b->Next("gameresponse"));

    server_->DisconnectUser(ua);  // as a lost connection
    EXPECT_TRUE(a->WaitClosed());
    EXPECT_EQ(b->Next("opponentResponse")->content, "status=2");
    b->Send("ingame", "held");
    Client back(port(), "dev-a", ua, "?1");
    auto login = back.Next("login");
    ASSERT_TRUE(login);
    EXPECT_EQ(login->content.substr(0, 12), "connection=1");
    EXPECT_EQ(back.Next("ingame")->content, "held");
    EXPECT_EQ(b->Next("opponentResponse")->content, "status=3");

    // Gone for longer than the grace time: the peer gets "gameover".
    back.Close();
    EXPECT_EQ(b->Next("opponentResponse")->content, "status=2");
    EXPECT_TRUE(b->Next("gameover", 2.0));
}

// A restart loses the matches: both players reconnecting mid-match are told the match is gone
// (and nothing of theirs is relayed); a reconnect to a match the server holds is not.
TEST_F(ServerTest, AReconnectToAMatchTheServerNoLongerHoldsIsAnsweredGone) {
    std::string ua, ub;
    auto a = Player("dev-a", &ua);
    auto b = Player("dev-b", &ub);
    a->Send("gamerequest", "bet=50,name=A,level=1,url=,players=1,teamName=T");
    b->Send("gamerequest", "bet=50,name=B,level=1,url=,players=1,teamName=T");
    ASSERT_TRUE(a->Next("gameresponse") && b->Next("gameresponse"));
    a.reset();
    b.reset();
    Restart();
    Client backA(port(), "dev-a", ua, "?1");
    Client backB(port(), "dev-b", ub, "?1");
    for (Client* c : {&backA, &backB}) {
        ASSERT_TRUE(c->Next("login"));
        auto over = c->Next("gameover");
        ASSERT_TRUE(over);
        EXPECT_EQ(over->content, "match=gone");
    }
    backA.Send("ingame", "ball 2");
    EXPECT_FALSE(backB.Next("ingame", 0.3));

    // In a match the server holds, a reconnect is no end.
    backA.Close();
    backB.Close();
    std::string uc, ud;
    auto c = Player("dev-c", &uc);
    auto d = Player("dev-d", &ud);
    c->Send("gamerequest", "bet=50,name=C,level=1,url=,players=1,teamName=T");
    d->Send("gamerequest", "bet=50,name=D,level=1,url=,players=1,teamName=T");
    ASSERT_TRUE(c->Next("gameresponse") && d->Next("gameresponse"));
    server_->DisconnectUser(uc);
    EXPECT_TRUE(c->WaitClosed());
    Client backC(port(), "dev-c", uc, "?1");
    ASSERT_TRUE(backC.Next("login"));
    EXPECT_FALSE(backC.Next("gameover", 0.3));
}

TEST_F(ServerTest, NoGameOverAfterTheMatchEnded) {
    auto a = Player("dev-a");
    auto b = Player("dev-b");
    a->Send("gamerequest", "bet=100,name=A,level=1,url=,players=1,teamName=T");
    b->Send("gamerequest", "bet=100,name=B,level=1,url=,players=1,teamName=T");
    ASSERT_TRUE(a->Next("gameresponse") && b->Next("gameresponse"));
    a->Send("matchend", "bet=100");
    b->Send("matchend", "bet=100");
    b->Send("roomsinfo", "");
    ASSERT_TRUE(b->Next("roomsinfo"));  // both ends are in
    a->Close();
    EXPECT_EQ(b->Next("opponentResponse")->content, "status=2");
    EXPECT_FALSE(b->Next("gameover", 0.8));
}

TEST_F(ServerTest, AFreshLoginOfAPlayerInAMatchEndsItAsAQuit) {
    std::string ua;
    auto a = Player("dev-a", &ua);
    auto b = Player("dev-b");
    a->Send("gamerequest", "bet=100,name=A,level=1,url=,players=1,teamName=T");
    b->Send("gamerequest", "bet=100,name=B,level=1,url=,players=1,teamName=T");
    ASSERT_TRUE(a->Next("gameresponse") && b->Next("gameresponse"));
    a->Close();
    ASSERT_TRUE(b->Next("opponentResponse"));
    Client fresh(port(), "dev-a", ua);
    ASSERT_TRUE(fresh.Next("login"));
    EXPECT_TRUE(b->Next("quitmatch"));
    EXPECT_FALSE(b->Next("gameover", 0.8));
}

}  // namespace
}  // namespace gametest
