// Hostile clients of the game server: malformed and huge frames, text that is not UTF-8, a
// thousand idle sockets, floods of logins and of messages, a client that never reads, a socket
// that goes silent mid-match and relays from players who are not the recipient's opponent.
// The server drops only the offender and goes on answering everyone else.
#include <sys/resource.h>

#include <boost/beast/websocket.hpp>

#include "server/game/Contents.h"
#include "tests/server/game/GameServerSupport.h"

namespace gametest {
namespace {

namespace websocket = beast::websocket;

cricket::server::Pairs ParsePairsOf(const std::string& content) {
    return cricket::server::ParsePairs(content);
}

// Answers one rooms request: the client is still served.
bool Served(Client& c) {
    c.Send("roomsinfo", "");
    return c.Next("roomsinfo").has_value();
}

// A websocket of the server's own library that logs in and is then driven by hand.
struct RawClient {
    asio::io_context io;
    websocket::stream<tcp::socket> ws{io};
    RawClient(uint16_t port, const std::string& device) {
        std::string user = DeviceLogin(port, device);
        ws.next_layer().connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
        ws.handshake("127.0.0.1", "/Websocket/Pavilo/" + device + "/" + user + "/tok");
        beast::flat_buffer buf;
        ws.read(buf);  // the login answer
    }
    void Send(const std::string& mType, const std::string& content) {
        ws.text(true);
        ws.write(asio::buffer(json{{"from", ""}, {"mType", mType}, {"content", content}}.dump()));
    }
};

bool WaitDropped(GameServer& server, int64_t n) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (server.GetStats().dropped < n && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return server.GetStats().dropped == n;
}

void Pair(Client& a, Client& b) {
    a.Send("gamerequest", "bet=100,name=A,level=1,url=,players=1,teamName=T");
    b.Send("gamerequest", "bet=100,name=B,level=1,url=,players=1,teamName=T");
    ASSERT_TRUE(a.Next("gameresponse") && b.Next("gameresponse"));
}

TEST_F(ServerTest, MalformedFramesAreLoggedAndIgnored) {
    auto a = Player("dev-a");
    const char* frames[] = {"not json",
                            "[1,2]",
                            "{\"mType\":5}",
                            "{\"content\":\"x\"}",
                            "{\"mType\":\"gamerequest\",\"content\":7}",
                            "{\"mType\":\"gamerequest\",\"content\":\"bet=abc\"}",
                            "{\"mType\":\"nothing\"}",
                            "\"\\u0000\""};
    for (const char* f : frames) a->SendRaw(f);
    a->SendBinary(100);
    EXPECT_TRUE(Served(*a));
    EXPECT_EQ(server_->GetStats().loggedIn, 1);
}

TEST_F(ServerTest, AFrameOverTheLimitDropsOnlyItsSender) {
    options_.maxFrameBytes = 4096;
    Restart();
    auto a = Player("dev-a");
    auto b = Player("dev-b");
    a->Send("roomsinfo", std::string(8192, 'x'));
    EXPECT_TRUE(a->WaitClosed());
    EXPECT_TRUE(Served(*b));
    EXPECT_EQ(server_->GetStats().dropped, 1);
}

TEST_F(ServerTest, AThousandIdleSocketsTimeOutAndOthersAreServedMeanwhile) {
    options_.loginTimeout = 0.5;
    options_.maxConnectionsPerAddress = 2000;  // all of them from this one address
    Restart();
    rlimit lim{};
    getrlimit(RLIMIT_NOFILE, &lim);
    if (lim.rlim_cur < 2300 && lim.rlim_max >= 2300) {
        lim.rlim_cur = 2300;
        setrlimit(RLIMIT_NOFILE, &lim);
    }
    getrlimit(RLIMIT_NOFILE, &lim);
    if (lim.rlim_cur < 2300) GTEST_SKIP() << "too few file descriptors";
    asio::io_context io;
    std::vector<tcp::socket> idle;
    for (int i = 0; i < 1000; ++i) {
        idle.emplace_back(io);
        beast::error_code ec;
        idle.back().connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port()), ec);
        ASSERT_FALSE(ec) << i;
    }
    auto a = Player("dev-a");
    EXPECT_TRUE(Served(*a));
    // The idle ones are closed after the login time-out; the logged-in client stays.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (server_->GetStats().openConnections > 1 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(server_->GetStats().openConnections, 1);
    EXPECT_TRUE(Served(*a));
}

TEST_F(ServerTest, ConnectionsOverTheLimitAreRefusedAtOnce) {
    options_.maxConnections = 3;
    Restart();
    auto a = Player("dev-a");
    asio::io_context io;
    std::vector<tcp::socket> extra;
    for (int i = 0; i < 5; ++i) {
        extra.emplace_back(io);
        beast::error_code ec;
        extra.back().connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port()), ec);
    }
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (server_->GetStats().refused < 3 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(server_->GetStats().refused, 3);
    EXPECT_TRUE(Served(*a));
}

// Slow connections from one address hold at most its share; requests from other addresses are
// all answered meanwhile.
TEST_F(ServerTest, SlowConnectionsOfOneAddressLeaveRoomForOthers) {
    options_.maxConnections = 30;
    options_.maxConnectionsPerAddress = 8;
    options_.loginTimeout = 10.0;
    Restart();
    asio::io_context io;
    std::vector<tcp::socket> slow;
    for (int i = 0; i < 40; ++i) {
        slow.emplace_back(io);
        beast::error_code ec;
        slow.back().open(tcp::v4(), ec);
        slow.back().bind(tcp::endpoint(asio::ip::make_address("127.0.0.2"), 0), ec);
        ASSERT_FALSE(ec) << ec.message();
        slow.back().connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port()), ec);
    }
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (server_->GetStats().refused < 32 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(server_->GetStats().refused, 32);
    int answered = 0;
    for (int i = 0; i < 20; ++i)
        answered += DeviceLogin(port(), "dev-" + std::to_string(i)).empty() ? 0 : 1;
    EXPECT_EQ(answered, 20);
}

TEST_F(ServerTest, AFloodOfLoginsLeavesOneSocketPerUser) {
    std::string user;
    auto a = Player("dev-a", &user);
    auto b = Player("dev-b");
    std::vector<std::unique_ptr<Client>> flood;
    for (int i = 0; i < 150; ++i) {
        flood.push_back(std::make_unique<Client>(port(), "dev-a", user));
        flood.push_back(std::make_unique<Client>(port(), "dev-x", "G" + std::to_string(i)));
    }
    int refused = 0;
    for (auto& c : flood)
        if (c->Next("loginError", 5.0)) ++refused;
    EXPECT_EQ(refused, 300);
    EXPECT_TRUE(Served(*a));
    EXPECT_TRUE(Served(*b));
    EXPECT_EQ(server_->GetStats().loggedIn, 2);
}

TEST_F(ServerTest, AClientThatNeverReadsIsDroppedWhenItsQueueFills) {
    options_.maxSendQueue = 16;
    options_.maxFrameBytes = 1 << 20;
    options_.maxRelayBytes = 1 << 20;  // relays big enough to fill the queue quickly
    Restart();
    // A raw client that logs in and then never reads.
    std::string ua = DeviceLogin(port(), "dev-a");
    asio::io_context io;
    websocket::stream<tcp::socket> raw(io);
    raw.next_layer().connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port()));
    raw.next_layer().set_option(asio::socket_base::receive_buffer_size(4096));
    raw.handshake("127.0.0.1", "/Websocket/Pavilo/dev-a/" + ua + "/tok");
    raw.write(asio::buffer(json{{"from", ""},
                                {"mType", "gamerequest"},
                                {"content", "bet=100,name=A,level=1,url=,players=1,teamName=T"}}
                               .dump()));
    auto b = Player("dev-b");
    b->Send("gamerequest", "bet=100,name=B,level=1,url=,players=1,teamName=T");
    ASSERT_TRUE(b->Next("gameresponse"));
    std::string big(200 * 1024, 'Q');
    for (int i = 0; i < 200 && server_->GetStats().dropped == 0; ++i) {
        b->Send("ingame", big);
        if (i % 20 == 19) Served(*b);
    }
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (server_->GetStats().dropped == 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(server_->GetStats().dropped, 1);
    EXPECT_TRUE(Served(*b));
}

TEST_F(ServerTest, TextThatIsNotUtf8DropsItsSender) {
    auto b = Player("dev-b");
    RawClient raw(port(), "dev-a");
    raw.ws.text(true);
    raw.ws.write(asio::buffer(std::string("{\"mType\":\"roomsinfo\",\"content\":\"\xff\xfe\"}")));
    beast::flat_buffer buf;
    beast::error_code ec;
    raw.ws.read(buf, ec);  // the server's close
    EXPECT_TRUE(ec) << beast::buffers_to_string(buf.data());
    EXPECT_TRUE(WaitDropped(*server_, 1));
    EXPECT_TRUE(Served(*b));
}

TEST_F(ServerTest, AFloodOfMessagesDropsTheFlooderOnly) {
    options_.maxMessagesPerSecond = 50;
    options_.messageBurst = 100;
    Restart();
    auto a = Player("dev-a");
    auto b = Player("dev-b");
    for (int i = 0; i < 80; ++i) b->Send("onFocus", "active=1,uaId=x,mode=Menu");  // in budget
    for (int i = 0; i < 400; ++i) a->Send("roomsinfo", "");
    EXPECT_TRUE(a->WaitClosed());
    EXPECT_TRUE(WaitDropped(*server_, 1));
    EXPECT_TRUE(Served(*b));
}

TEST_F(ServerTest, APeerGoneSilentMidMatchIsDroppedAndTheOtherIsTold) {
    options_.idleTimeout = 0.6;
    Restart();
    auto b = Player("dev-b");
    RawClient raw(port(), "dev-a");  // answers no ping from now on
    raw.Send("gamerequest", "bet=100,name=A,level=1,url=,players=1,teamName=T");
    b->Send("gamerequest", "bet=100,name=B,level=1,url=,players=1,teamName=T");
    ASSERT_TRUE(b->Next("gameresponse"));
    auto status = b->Next("opponentResponse", 4.0);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->content, "status=2");
    EXPECT_EQ(server_->GetStats().dropped, 1);
    EXPECT_TRUE(Served(*b));
}

// Large relays under the rate limit once filled the receiver's queue and dropped it; the sender
// of a relay over the bound is dropped instead.
TEST_F(ServerTest, ARelayOverTheBoundDropsItsSenderNotItsOpponent) {
    options_.maxSendQueue = 16;
    Restart();
    std::string ua, ub;
    auto a = Player("dev-a", &ua);
    auto b = Player("dev-b", &ub);
    Pair(*a, *b);
    const std::string real(300, 'Q');
    a->Send("ingame", real);
    ASSERT_TRUE(b->Next("ingame"));
    const std::string huge(60 * 1024, 'Q');
    for (int i = 0; i < 40; ++i) a->Send("ingame", huge);
    EXPECT_TRUE(a->WaitClosed());
    EXPECT_FALSE(b->closed().has_value());
    EXPECT_TRUE(Served(*b));
    EXPECT_FALSE(b->Next("ingame", 0.2)) << "nothing over the bound is passed on";
    EXPECT_EQ(server_->GetStats().dropped, 1);
}

TEST_F(ServerTest, RelaysPassOnlyBetweenTheTwoPlayersOfOneCurrentMatch) {
    std::string ua, ub, uc;
    auto a = Player("dev-a", &ua);
    auto b = Player("dev-b", &ub);
    auto c = Player("dev-c", &uc);
    Pair(*a, *b);
    for (const char* type : {"ingame", "ingameChat", "ingameAcknowledgement"}) {
        c->Send(type, "Zm9v", ub);  // C names B's opponent as the sender: refused
        a->Send(type, "QUJD", uc);  // A names C as the recipient: goes to B
        auto m = b->Next(type);
        ASSERT_TRUE(m) << type;
        EXPECT_EQ(m->from, ua);
        EXPECT_EQ(m->content, "QUJD");
        EXPECT_FALSE(c->Next(type, 0.05)) << type;
    }
    EXPECT_FALSE(b->Next("ingame", 0.2));  // nothing of C's came through

    // After the match B meets C: A's relays reach nobody.
    a->Send("matchend", "bet=100");
    b->Send("matchend", "bet=100");
    Pair(*b, *c);
    a->Send("ingame", "QUJD");
    a->Send("ingameChat", "QUJD");
    EXPECT_FALSE(b->Next("ingame", 0.2));
    EXPECT_FALSE(b->Next("ingameChat", 0.01));
    c->Send("ingame", "Q0NE");
    EXPECT_EQ(b->Next("ingame")->from, uc);
}

TEST_F(ServerTest, AnEmptySquadIsNeverForwarded) {
    std::string ua, ub;
    auto a = Player("dev-a", &ua);
    auto b = Player("dev-b", &ub);
    a->Send("inGameFriends", "friendRequestType=0");
    ASSERT_TRUE(a->Next("globalUsers"));
    for (const char* squad : {"", "1__2", "x_1", "_"}) {
        a->Send("gamerequest", "friendId=" + ub + ",bet=0,name=A,level=1,url=,players=" +
                                   std::string(squad) + ",teamName=T");
        auto inv = b->Next("gamerequest");
        ASSERT_TRUE(inv) << squad;
        EXPECT_FALSE(cricket::server::HasPair(ParsePairsOf(inv->content), "players")) << squad;
        b->Send("friendGameResponse",
                "friendId=" + ua + ",accept=0,bet=0,level=0,team=13,teamName=,players=");
        ASSERT_TRUE(a->Next("friendGameResponse"));
    }
    // The accepted answers carry no empty list either.
    a->Send("gamerequest", "friendId=" + ub + ",bet=0,name=A,level=1,url=,players=,teamName=T");
    ASSERT_TRUE(b->Next("gamerequest"));
    b->Send("friendGameResponse",
            "friendId=" + ua + ",accept=1,bet=0,level=0,team=13,teamName=team Name,players=");
    auto fa = a->Next("friendGameResponse"), fb = b->Next("friendGameResponse");
    ASSERT_TRUE(fa && fb);
    EXPECT_EQ(fa->content.find("players="), std::string::npos) << fa->content;
    EXPECT_EQ(fb->content.find("players="), std::string::npos) << fb->content;
}

// A social login with the header the game sends; the answer's "result".
int SocialLogin(uint16_t port, const std::string& device, const std::string& socialId,
                const std::string& secret) {
    json body = {{"userSocialinfo", {{"facebookId", socialId}, {"fFirstName", "Mal"}}},
                 {"userDeviceInfo", {{"dvId", device}}}};
    std::vector<std::pair<std::string, std::string>> headers;
    if (!secret.empty()) headers.emplace_back(cricket::server::kSocialTokenHeader, secret);
    return Post(port, "/Pavilo/Update/Create/User/tok-" + device, body.dump(), headers)
        .second.value("result", -1);
}

TEST_F(ServerTest, NoSocialLoginTakesOverAnotherPlayersAccount) {
    std::string victimGuest;
    auto victim = Player("dev-victim", &victimGuest);
    ASSERT_EQ(SocialLogin(port(), "dev-victim", "fb-victim", "victim-secret"), 1);
    Client victimSocial(port(), "dev-victim", "fb-victim");
    ASSERT_TRUE(victimSocial.LoggedIn());
    ASSERT_FALSE(DeviceLogin(port(), "attacker1").empty());

    struct Attempt {
        std::string socialId, secret;
    };
    const Attempt attempts[] = {
        {victimGuest, ""},              // guest ids are public
        {victimGuest, "any"},           // a guest id never becomes a social one
        {"fb-victim", ""},              // the social id without its secret
        {"fb-victim", "victim-secre"},  // or with a wrong one
        {"fb-victim", "VICTIM-SECRET"},
    };
    for (const auto& a : attempts) {
        SCOPED_TRACE(a.socialId + " / '" + a.secret + "'");
        EXPECT_EQ(SocialLogin(port(), "attacker1", a.socialId, a.secret), 0);
        // The attacker's device owns neither account: its logins are refused and the victim's
        // sockets stay open.
        Client hijack(port(), "attacker1", a.socialId);
        ASSERT_TRUE(hijack.Next("loginError"));
        EXPECT_TRUE(Served(*victim));
        EXPECT_TRUE(Served(victimSocial));
    }
    // The secret is the proof: the victim's own second device links the account.
    ASSERT_FALSE(DeviceLogin(port(), "dev-victim-2").empty());
    EXPECT_EQ(SocialLogin(port(), "dev-victim-2", "fb-victim", "victim-secret"), 1);
    // The first device of an account kept without a secret holds it alone.
    ASSERT_EQ(SocialLogin(port(), "dev-victim", "fb-old", ""), 1);
    EXPECT_EQ(SocialLogin(port(), "attacker1", "fb-old", ""), 0);
    EXPECT_EQ(SocialLogin(port(), "attacker1", "fb-old", "guess"), 0);
    EXPECT_EQ(SocialLogin(port(), "dev-victim", "fb-old", ""), 1);
}

}  // namespace
}  // namespace gametest
