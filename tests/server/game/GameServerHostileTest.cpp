// Hostile clients of the game server: malformed and huge frames, a thousand idle sockets, a
// flood of logins and a client that never reads. The server drops only the offender and goes
// on answering everyone else.
#include <sys/resource.h>

#include <boost/beast/websocket.hpp>

#include "tests/server/game/GameServerSupport.h"

namespace gametest {
namespace {

namespace websocket = beast::websocket;

// Answers one rooms request: the client is still served.
bool Served(Client& c) {
    c.Send("roomsinfo", "");
    return c.Next("roomsinfo").has_value();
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

}  // namespace
}  // namespace gametest
