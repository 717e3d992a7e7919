/*
 * Drives a running GameServer from the test process over loopback HTTP and websocket connections.
 * ServerTest starts the server for each test. Player posts the device login, takes the guest id
 * from the answer and opens a Client with it, because the websocket path carries both ids. Client
 * callbacks fill an inbox and record the close, while Next and WaitClosed poll the socket until a
 * deadline, so a check that nothing arrives costs its full waiting time.
 */
#pragma once
// A game server on a free loopback port with a temporary data folder, plain HTTP posts to it
// and websocket clients (the engine's own) that collect what the server sends.
#include <gtest/gtest.h>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <deque>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/net/WebSocket.h"
#include "server/game/GameServer.h"

namespace gametest {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using json = nlohmann::json;
using cricket::server::GameServer;

// A POST answered by the server: its status and its body read as JSON (null when not JSON).
inline std::pair<int, json> Post(
    uint16_t port, const std::string& target, const std::string& body,
    const std::vector<std::pair<std::string, std::string>>& headers = {}) {
    asio::io_context io;
    beast::tcp_stream stream(io);
    beast::error_code ec;
    stream.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port), ec);
    // Status 0 marks a transport failure. The JSON is then null, and value() throws on it, so
    // check the status or is_object() first.
    if (ec) return {0, nullptr};
    http::request<http::string_body> req{http::verb::post, target, 11};
    req.set(http::field::host, "127.0.0.1");
    req.set(http::field::content_type, "application/json");
    for (const auto& [name, value] : headers) req.set(name, value);
    req.body() = body;
    // Derives Content-Length from the body, so it must follow the body assignment.
    req.prepare_payload();
    http::write(stream, req, ec);
    if (ec) return {0, nullptr};
    beast::flat_buffer buf;
    http::response<http::string_body> res;
    http::read(stream, buf, res, ec);
    if (ec) return {0, nullptr};
    return {res.result_int(), json::parse(res.body(), nullptr, false)};
}

// The device login: the guest id the server gives the device.
inline std::string DeviceLogin(uint16_t port, const std::string& dvId) {
    auto [status, j] = Post(
        port, "/Pavilo/Update/Create/DeviceInformation/tok-" + dvId,
        json{{"userDeviceInfo", {{"dvId", dvId}}}, {"gameInformation", {{"buildVersion", "1"}}}}
            .dump());
    // is_object() has to be tested before value(), which throws on anything else. An answer
    // without "result" counts as a failed login.
    if (status != 200 || !j.is_object() || j.value("result", 0) != 1) return {};
    return j.value("userName", std::string());
}

struct Message {
    std::string from, mType, content;
};

// One websocket client of the server.
class Client {
public:
    // The suffix is appended unescaped after the token: none makes a fresh login, "?1" a
    // reconnection.
    Client(uint16_t port, const std::string& device, const std::string& user,
           const std::string& suffix = "") {
        socket_ = engine::WebSocket::Create("ws://127.0.0.1:" + std::to_string(port) +
                                            "/Websocket/Pavilo/" + device + "/" + user + "/tok-" +
                                            device + suffix);
        socket_->SetConnectTimeout(5);
        // The callbacks capture this, so a Client must not be copied or moved; they are set before
        // Connect so that no early event is missed.
        socket_->onMessage = [this](const std::string& text) {
            json j = json::parse(text, nullptr, false);
            if (j.is_object())
                inbox_.push_back(
                    Message{j.value("from", ""), j.value("mType", ""), j.value("content", "")});
        };
        socket_->onClose = [this](const engine::WebSocket::CloseReport& r) { closed_ = r; };
        socket_->Connect();
    }

    // The next message of this type, waiting up to `seconds`; earlier ones of other types stay.
    std::optional<Message> Next(const std::string& mType, double seconds = 3.0) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (true) {
            socket_->Poll();
            // Scans from the oldest message, so several of one type come out in arrival order, one
            // per call.
            for (auto it = inbox_.begin(); it != inbox_.end(); ++it)
                if (it->mType == mType) {
                    Message m = *it;
                    inbox_.erase(it);
                    return m;
                }
            // Checked after the poll and the scan, so even a wait of 0.01 looks at the inbox once.
            if (std::chrono::steady_clock::now() > end) return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // Waits for the login answer; true when it was "login".
    bool LoggedIn() { return Next("login").has_value(); }

    bool WaitClosed(double seconds = 3.0) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!closed_ && std::chrono::steady_clock::now() < end) {
            socket_->Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return closed_.has_value();
    }

    void Send(const std::string& mType, const std::string& content,
              const std::string& from = "Test1") {
        socket_->Send(json{{"from", from}, {"mType", mType}, {"content", content}}.dump());
    }
    void SendRaw(const std::string& text) { socket_->Send(text); }
    void SendBinary(size_t bytes) { socket_->SendBinary(std::vector<uint8_t>(bytes, 7)); }
    void Close() { socket_->Close(); }
    engine::WebSocket& socket() { return *socket_; }
    const std::optional<engine::WebSocket::CloseReport>& closed() const { return closed_; }

private:
    std::shared_ptr<engine::WebSocket> socket_;
    std::deque<Message> inbox_;
    std::optional<engine::WebSocket::CloseReport> closed_;
};

class ServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id plus counter keeps folders apart between parallel processes and between tests
        // of one process.
        dir_ = std::filesystem::temp_directory_path() /
               ("game-server-" + std::to_string(::getpid()) + "-" + std::to_string(++counter_));
        std::filesystem::remove_all(dir_);
        options_.dataDir = dir_.string();
        options_.seed = 7;
        // Tests of the grace time depend on this value: one waits 0.8, twice as long, to show that
        // no "gameover" comes.
        options_.reconnectGrace = 0.4;
        options_.loginTimeout = 1.0;
        Restart();
    }
    void TearDown() override {
        server_.reset();
        std::filesystem::remove_all(dir_);
    }
    // The data folder is kept, so accounts persist while matches are lost. The old server is
    // destroyed before the new one opens the same folder. Read port() again afterwards.
    void Restart() {
        server_.reset();
        server_ = std::make_unique<GameServer>(options_);
        ASSERT_TRUE(server_->Start());
    }
    uint16_t port() const { return server_->port(); }

    // A device that logged in over HTTP and then over the websocket.
    std::unique_ptr<Client> Player(const std::string& device, std::string* user = nullptr) {
        // Failures here are only recorded, so the caller still gets a non-null Client. LoggedIn
        // consumes the "login" message.
        std::string id = DeviceLogin(port(), device);
        EXPECT_FALSE(id.empty());
        if (user) *user = id;
        auto c = std::make_unique<Client>(port(), device, id);
        EXPECT_TRUE(c->LoggedIn()) << device;
        return c;
    }

    std::filesystem::path dir_;
    GameServer::Options options_;
    std::unique_ptr<GameServer> server_;
    // Static because gtest builds a new fixture object for each test; a plain member would restart
    // at 0.
    static inline int counter_ = 0;
};

}  // namespace gametest
