// Friends on the game server as the lobby, the friend requests screen and the invitation
// pop-up use them: requests with their answers kept in the database, the in-game friends and
// online users lists with their status markers, the social friends' status ping, the user
// search over HTTP, and who may invite whom into which room.
#include "server/game/Contents.h"
#include "server/game/FriendStore.h"
#include "tests/server/game/GameServerSupport.h"

namespace gametest {
namespace {

using cricket::server::FriendStore;
using cricket::server::PairValue;
using cricket::server::ParsePairs;

// The answer of one friends request of the given type.
std::string Ask(Client& c, int type, const char* answer) {
    c.Send("inGameFriends", "friendRequestType=" + std::to_string(type));
    auto m = c.Next(answer);
    return m ? m->content : "(none)";
}
std::string Requests(Client& c) { return Ask(c, 3, "onlineIngameFriends"); }
std::string FriendList(Client& c) { return Ask(c, 1, "inGameFriendList"); }

// A round trip: what the client sent before has been handled.
void Sync(Client& c) {
    c.Send("roomsinfo", "");
    ASSERT_TRUE(c.Next("roomsinfo"));
}

void Request(Client& c, const std::string& to) {
    c.Send("inGameFriends", "friendRequestType=2, friendId=" + to);  // the client's blank
}
void Answer(Client& c, const std::string& to, const char* status) {
    c.Send("inGameFriends", "friendRequestType=4,friendId=" + to + ",status=" + status);
}

// Asks again until the answer is `want` (a departure reaches the server a moment later).
std::string AskUntil(Client& c, int type, const char* answer, const std::string& want) {
    std::string got;
    for (int i = 0; i < 100 && got != want; ++i) {
        if (i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        got = Ask(c, type, answer);
    }
    return got;
}

json Search(uint16_t port, const std::string& body) {
    auto [status, j] = Post(port, "/Pavilo/getUsersData/tok", body);
    EXPECT_EQ(status, 200);
    return j;
}

class FriendsTest : public ServerTest {
protected:
    std::vector<FriendStore::InvitationRow> Invitations(const std::string& from,
                                                        const std::string& to) {
        FriendStore s;
        EXPECT_TRUE(s.Open(dir_.string(), nullptr));
        return s.Invitations(from, to);
    }
};

TEST_F(FriendsTest, RequestsAreAnsweredAndKeptAcrossARestart) {
    std::string ua, ub, uc, ud;
    auto a = Player("dev-a", &ua);
    auto b = Player("dev-b", &ub);
    auto c = Player("dev-c", &uc);
    auto d = Player("dev-d", &ud);
    b->Send("userData", "name=Bee,level=350,url=http://pics/b");
    ASSERT_TRUE(b->Next("userData"));

    Request(*a, ub);
    auto note = b->Next("friendRequest");
    ASSERT_TRUE(note);
    EXPECT_EQ(note->from, ua);
    EXPECT_EQ(Requests(*a), "[Received[],Sent[" + ub + "=pending]]");
    EXPECT_EQ(Requests(*b), "[Received[" + ua + "=pending],Sent[]]");
    EXPECT_EQ(FriendList(*a), "[]");  // not a friend until B says so

    Answer(*b, ua, "accept");
    Sync(*b);
    EXPECT_EQ(Requests(*a), "[Received[],Sent[" + ub + "=accept]]");
    EXPECT_EQ(FriendList(*a), "[Id=" + ub + ",name=Bee,level=350,url=http://pics/b,status=2]");
    EXPECT_EQ(FriendList(*b).rfind("[Id=" + ua + ",", 0), 0u);

    // C asks A, A declines; D's search button "accepts" C, who never asked: that asks C.
    Request(*c, ua);
    ASSERT_TRUE(a->Next("friendRequest"));
    Answer(*a, uc, "reject");
    Sync(*a);
    EXPECT_EQ(Requests(*c), "[Received[],Sent[" + ua + "=reject]]");
    Answer(*d, uc, "accept");
    EXPECT_EQ(c->Next("friendRequest")->from, ud);
    EXPECT_EQ(Requests(*c), "[Received[" + ud + "=pending],Sent[" + ua + "=reject]]");
    EXPECT_EQ(FriendList(*d), "[]");
    // Two users asking each other are friends.
    Request(*c, ud);
    Sync(*c);
    EXPECT_EQ(Requests(*d), "[Received[],Sent[" + uc + "=accept]]");

    // An offline friend is listed without a name (the client looks it up by a search).
    b.reset();
    EXPECT_EQ(AskUntil(*a, 1, "inGameFriendList", "[Id=" + ub + ",status=0]"),
              "[Id=" + ub + ",status=0]");

    a.reset();
    c.reset();
    d.reset();
    Restart();
    auto a2 = Player("dev-a");
    EXPECT_EQ(Requests(*a2), "[Received[" + uc + "=reject],Sent[" + ub + "=accept]]");
    EXPECT_EQ(FriendList(*a2), "[Id=" + ub + ",status=0]");
}

TEST_F(FriendsTest, BadRequestsChangeNothing) {
    std::string ua, ub;
    auto a = Player("dev-a", &ua);
    auto b = Player("dev-b", &ub);
    const std::string bad[] = {
        "friendRequestType=2, friendId=" + ua,                      // own id
        "friendRequestType=2, friendId=Gnobody00000",               // unknown user
        "friendRequestType=2, friendId=",                           // empty
        "friendRequestType=2, friendId=a/b",                        // malformed
        "friendRequestType=2, friendId=" + std::string(5000, '7'),  // huge
        "friendRequestType=4,friendId=" + ub + ",status=maybe",     // unknown answer
        "friendRequestType=4,friendId=" + ub + ",status=reject",    // declines nothing
        "friendRequestType=9",
        "friendRequestType=x"};
    for (auto& content : bad) a->Send("inGameFriends", content);
    EXPECT_FALSE(b->Next("friendRequest", 0.2));
    EXPECT_EQ(Requests(*a), "[Received[],Sent[]]");
    EXPECT_EQ(Requests(*b), "[Received[],Sent[]]");
    // Asking twice tells the target once.
    Request(*a, ub);
    Request(*a, ub);
    EXPECT_TRUE(b->Next("friendRequest"));
    EXPECT_FALSE(b->Next("friendRequest", 0.2));
}

TEST_F(FriendsTest, ListsCarryStatusMarkersAndThePingOnlyKnownUsers) {
    std::string ua, ub, uc, ud;
    auto a = Player("dev-a", &ua);
    auto b = Player("dev-b", &ub);
    auto c = Player("dev-c", &uc);
    auto d = Player("dev-d", &ud);
    // B and C play, D waits in a room, A is idle.
    b->Send("gamerequest", "bet=100,name=B,level=1,url=,players=1,teamName=T");
    c->Send("gamerequest", "bet=100,name=C,level=1,url=,players=1,teamName=T");
    ASSERT_TRUE(b->Next("gameresponse") && c->Next("gameresponse"));
    d->Send("gamerequest", "bet=250,name=D,level=1,url=,players=1,teamName=T");
    d->Send("roomsinfo", "");
    ASSERT_TRUE(d->Next("roomsinfo"));

    std::string list = Ask(*a, 0, "globalUsers");
    EXPECT_NE(list.find("Id=" + ub + ",name=B,level=1,url=http://,status=3"), std::string::npos)
        << list;
    EXPECT_NE(list.find("Id=" + ud + ",name=D,level=1,url=http://,status=1"), std::string::npos)
        << list;

    a->Send("friendlist", ub + "~" + ud + "~Gnobody00000~~a/b~" + ua);
    auto ping = a->Next("friendlist");
    ASSERT_TRUE(ping);
    json j = json::parse(ping->content);
    ASSERT_TRUE(j.is_array());
    ASSERT_EQ(j.size(), 2u) << ping->content;
    EXPECT_EQ(j[0], (json{{"facebookId", ub}, {"status", 3}}));
    EXPECT_EQ(j[1], (json{{"facebookId", ud}, {"status", 1}}));
    // A known user who is offline reads 0; an empty ping gets an empty list.
    d.reset();
    const std::string offline = "[{\"facebookId\":\"" + ud + "\",\"status\":0}]";
    std::string got;
    for (int i = 0; i < 100 && got != offline; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        a->Send("friendlist", ud);
        got = a->Next("friendlist")->content;
    }
    EXPECT_EQ(got, offline);
    a->Send("friendlist", "");
    EXPECT_EQ(a->Next("friendlist")->content, "[]");
}

TEST_F(FriendsTest, UserSearchFindsKnownIdsOnly) {
    std::string ua, ub;
    auto a = Player("dev-a", &ua);
    auto b = Player("dev-b", &ub);
    a->Send("userData", "name=Ana,level=120,url=http://pics/a");
    ASSERT_TRUE(a->Next("userData"));

    struct Case {
        std::string body;
        std::vector<std::string> found;
    } cases[] = {
        {ua, {ua}},
        {ua + "," + ub + ",", {ua, ub}},  // the offline-friend form: each id followed by ","
        {" " + ub + "\n", {ub}},
        {"Gnobody00000,a/b,,", {}},
        {"", {}},
        {ua + "," + ua, {ua}},
    };
    for (auto& c : cases) {
        json j = Search(port(), c.body);
        ASSERT_EQ(j.value("result", 0), 1) << c.body;
        std::vector<std::string> ids;
        for (auto& u : j["usersData"]) ids.push_back(u.value("id", ""));
        EXPECT_EQ(ids, c.found) << c.body;
    }
    json one = Search(port(), ua)["usersData"][0];
    EXPECT_EQ(one, (json{{"id", ua},
                         {"profilePic", "http://pics/a"},
                         {"level", "120"},
                         {"name", "Ana"},
                         {"email", ""}}));
    // A long list is cut.
    std::string many;
    for (int i = 0; i < 150; ++i) many += "G" + std::to_string(1000000000 + i) + ",";
    EXPECT_EQ(Search(port(), many + ua)["usersData"].size(), 0u);
}

TEST_F(FriendsTest, InvitationsGoToListedUsersFriendsAndTheLastOpponentOnly) {
    options_.roomBets = {50, 100};
    Restart();
    std::string ua, ub, uc;
    auto a = Player("dev-a", &ua);
    auto b = Player("dev-b", &ub);
    auto c = Player("dev-c", &uc);
    auto invite = [&](Client& from, const std::string& to, int bet) {
        from.Send("gamerequest", "friendId=" + to + ",bet=" + std::to_string(bet) +
                                     ",name=N,level=1,url=,players=1_2,teamName=T");
    };

    // Not listed to A, not a friend: refused.
    invite(*a, ub, 50);
    EXPECT_EQ(a->Next("friendGameResponse")->content, "accept=0");
    EXPECT_FALSE(b->Next("gamerequest", 0.2));
    // Listed: forwarded once; a repeat while it waits is not.
    Ask(*a, 0, "globalUsers");
    invite(*a, ub, 50);
    invite(*a, ub, 50);
    EXPECT_TRUE(b->Next("gamerequest"));
    EXPECT_FALSE(b->Next("gamerequest", 0.2));
    // A room that does not exist.
    invite(*a, ub, 70);
    EXPECT_EQ(a->Next("friendGameResponse")->content, "accept=0");
    EXPECT_FALSE(b->Next("gamerequest", 0.2));

    // B rejects: A hears it, and the database keeps the verdict.
    b->Send("friendGameResponse",
            "friendId=" + ua + ",accept=0,bet=0,level=0,team=13,teamName=,players=");
    EXPECT_EQ(a->Next("friendGameResponse")->content, "accept=2");
    auto rows = Invitations(ua, ub);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].status, "rejected");
    EXPECT_EQ(rows[0].bet, 50);

    // A friend is invited without being listed.
    invite(*c, ub, 50);
    EXPECT_EQ(c->Next("friendGameResponse")->content, "accept=0");
    Request(*c, ub);
    ASSERT_TRUE(b->Next("friendRequest"));
    Answer(*b, uc, "accept");
    Sync(*b);
    invite(*c, ub, 50);
    ASSERT_TRUE(b->Next("gamerequest"));
    // C leaves before B accepts: B hears the inviter is gone.
    c.reset();
    for (int i = 0; i < 100 && Ask(*b, 0, "globalUsers").find(uc) != std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    b->Send("friendGameResponse",
            "friendId=" + uc + ",accept=1,bet=50,level=1,team=13,teamName=B,players=3_4");
    EXPECT_EQ(b->Next("friendGameResponse")->content, "accept=3");
    EXPECT_EQ(Invitations(uc, ub).back().status, "withdrawn");
}

TEST_F(FriendsTest, CrossingRematchRequestsFormOneMatch) {
    std::string ua, ub;
    auto a = Player("dev-a", &ua);
    auto b = Player("dev-b", &ub);
    // Met in a room, never listed to each other nor friends.
    a->Send("gamerequest", "bet=50,name=A,level=1,url=,players=1_2,teamName=T");
    b->Send("gamerequest", "bet=50,name=B,level=1,url=,players=3_4,teamName=U");
    ASSERT_TRUE(a->Next("gameresponse") && b->Next("gameresponse"));
    a->Send("matchend", "bet=50");
    b->Send("matchend", "bet=50");
    for (int round = 0; round < 2; ++round) {
        // Both ask for a rematch, both receive the other's request, both accept.
        a->Send("gamerequest",
                "friendId=" + ub + ",bet=50,name=A,level=1,url=,players=1_2,teamName=T");
        b->Send("gamerequest",
                "friendId=" + ua + ",bet=50,name=B,level=1,url=,players=3_4,teamName=U");
        ASSERT_TRUE(a->Next("gamerequest") && b->Next("gamerequest")) << round;
        b->Send("friendGameResponse",
                "friendId=" + ua + ",accept=1,bet=50,level=1,team=13,teamName=U,players=");
        a->Send("friendGameResponse",
                "friendId=" + ub + ",accept=1,bet=50,level=1,team=13,teamName=T,players=1_2");
        auto fa = a->Next("friendGameResponse"), fb = b->Next("friendGameResponse");
        ASSERT_TRUE(fa && fb) << round;
        EXPECT_EQ(PairValue(ParsePairs(fa->content), "accept"), "1");
        // B answered with an empty squad: A gets B's squad from B's own request.
        EXPECT_EQ(PairValue(ParsePairs(fa->content), "players"), "3_4");
        EXPECT_FALSE(a->Next("friendGameResponse", 0.3)) << "one match answer each";
        EXPECT_FALSE(b->Next("friendGameResponse", 0.01));
        a->Send("matchend", "bet=50");
        b->Send("matchend", "bet=50");
    }
}

TEST_F(FriendsTest, AWithdrawnGameRequestIsNeverPaired) {
    auto a = Player("dev-a");
    auto b = Player("dev-b");
    a->Send("gamerequest", "bet=100,name=A,level=1,url=,players=1,teamName=T");
    a->Send("quitmatch", "bet=100");  // the lobby is left
    a->Send("roomsinfo", "");
    ASSERT_TRUE(a->Next("roomsinfo"));
    b->Send("gamerequest", "bet=100,name=B,level=1,url=,players=1,teamName=T");
    EXPECT_FALSE(a->Next("gameresponse", 0.3));
    EXPECT_FALSE(b->Next("gameresponse", 0.01));
    b->Send("roomsinfo", "");
    EXPECT_EQ(b->Next("roomsinfo")->content, "100=1,0=2");
}

}  // namespace
}  // namespace gametest
