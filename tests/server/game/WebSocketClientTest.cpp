// The engine's websocket client against the game server and against a listener that never
// answers: arrival order on the main thread, close codes, the connect time-out and sends on a
// socket that is not open.
#include "tests/server/game/GameServerSupport.h"

namespace gametest {
namespace {

TEST_F(ServerTest, ClientDeliversMessagesInArrivalOrderOnPoll) {
    auto a = Player("dev-a");
    std::vector<std::string> seen;
    a->socket().onMessage = [&](const std::string& text) {
        seen.push_back(json::parse(text).value("mType", ""));
    };
    const char* order[] = {"roomsinfo", "userData", "roomsinfo", "userData"};
    for (const char* t : order) a->Send(t, "");
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (seen.size() < 4 && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_TRUE(seen.size() <= 4);
        a->socket().Poll();  // nothing is delivered but here
    }
    ASSERT_EQ(seen.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(seen[i], order[i]);
}

TEST_F(ServerTest, ClientCloseCodesAndSendsOnAClosedSocket) {
    // A close without a code comes back as 1005; a refusal by the server as a normal close.
    auto a = Player("dev-a");
    a->Close();
    ASSERT_TRUE(a->WaitClosed());
    EXPECT_EQ(a->closed()->code, 1005);
    EXPECT_TRUE(a->closed()->wasClean);
    std::vector<std::string> errors;
    a->socket().onError = [&](const std::string& e) { errors.push_back(e); };
    a->Send("roomsinfo", "");
    a->socket().Poll();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("not open"), std::string::npos);

    Client refused(port(), "dev-x", "Gnobody0000");
    ASSERT_TRUE(refused.WaitClosed());
    EXPECT_EQ(refused.closed()->code, 1000);

    // Nothing listening: the close report follows the error at once.
    Client none(1, "dev-a", "x");
    ASSERT_TRUE(none.WaitClosed());
    EXPECT_EQ(none.closed()->code, 1006);
    EXPECT_FALSE(none.closed()->wasClean);
}

// Closing a socket is no error: the read that was waiting ends with the close, and nothing is
// reported but the close itself (in an online match each side closes its socket at the end).
TEST_F(ServerTest, AClosedSocketReportsNoError) {
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        auto a = Player("dev-a");
        std::vector<std::string> errors;
        a->socket().onError = [&](const std::string& e) { errors.push_back(e); };
        a->Send("roomsinfo", "");
        a->Close();
        ASSERT_TRUE(a->WaitClosed());
        for (int k = 0; k < 20; ++k) {
            a->socket().Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
}

TEST(WebSocketClient, ConnectTimesOutAgainstASilentListener) {
    asio::io_context io;
    tcp::acceptor acceptor(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    tcp::socket held(io);
    acceptor.async_accept(held, [](beast::error_code) {});
    std::thread t([&] { io.run_for(std::chrono::seconds(3)); });
    auto s = engine::WebSocket::Create(
        "ws://127.0.0.1:" + std::to_string(acceptor.local_endpoint().port()) + "/x");
    s->SetConnectTimeout(0.3f);
    std::optional<engine::WebSocket::CloseReport> closed;
    s->onClose = [&](const engine::WebSocket::CloseReport& r) { closed = r; };
    auto start = std::chrono::steady_clock::now();
    s->Connect();
    while (!closed && std::chrono::steady_clock::now() - start < std::chrono::seconds(3)) {
        s->Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->code, 1006);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    io.stop();
    t.join();
}

TEST(WebSocketClient, OnlyWsAddressesAreOpened) {
    for (const char* url : {"wss://127.0.0.1:1/x", "http://127.0.0.1/", "ws://:80/x"}) {
        auto s = engine::WebSocket::Create(url);
        std::optional<int> code;
        s->onClose = [&](const engine::WebSocket::CloseReport& r) { code = r.code; };
        s->Connect();
        s->Poll();
        EXPECT_EQ(code, 1006) << url;
    }
}

}  // namespace
}  // namespace gametest
