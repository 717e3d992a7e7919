/*
 * Gives online tests a scripted HTTP peer and a fixture that rebuilds the process-wide state
 * around each test. The scripted server runs on its own thread and shares its script and its
 * record of requests with the test under one mutex. The fixture steps the engine and the event bus
 * on the test's thread, so replies are handled only while a test calls one of the step methods. A
 * test calls StartServer, or PointAt with a scripted server's port, before it sends requests.
 */
#pragma once
// The device bridge against a real game server (in this process, loopback, a free port) or a
// scripted HTTP server that answers each request with the next scripted answer, or not at all.
#include <gtest/gtest.h>
#include <unistd.h>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/net/Http.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneManager.h"
#include "game/base/EventManager.h"
#include "game/core/AppGlobals.h"
#include "game/core/EventUtils.h"
#include "game/events/AssetInfoEvents.h"
#include "game/online/NativeWrapper.h"
#include "platform/device/DeviceLibrary.h"
#include "server/game/GameServer.h"

namespace cricket::testing {

// Answers HTTP requests on a loopback port from a script; records what it received.
class ScriptedHttpServer {
public:
    struct Received {
        std::string method, target, contentType, body;
    };
    // An answer: status and body; nullopt keeps the connection open and silent.
    using Answer = std::optional<std::pair<int, std::string>>;

    // Binding to port 0 lets the system pick a free port, which is then read back from the
    // acceptor. The thread starts in the body because Serve uses members declared after thread_,
    // such as stop_ and m_, which must be constructed first.
    ScriptedHttpServer() : acceptor_(io_, {boost::asio::ip::make_address("127.0.0.1"), 0}) {
        port_ = acceptor_.local_endpoint().port();
        thread_ = std::thread([this] { Serve(); });
    }
    ~ScriptedHttpServer() {
        // Set before the connection below, so that Serve leaves its loop when accept returns
        // instead of waiting for a request on it.
        stop_ = true;
        boost::system::error_code ec;
        // Wakes the accept with a connection of our own.
        boost::asio::ip::tcp::socket s(io_);
        s.connect({boost::asio::ip::make_address("127.0.0.1"), port_}, ec);
        thread_.join();
    }
    uint16_t port() const { return port_; }
    // Answers are used in the order they were queued, one for each request that is read in full.
    void Script(Answer a) {
        std::lock_guard<std::mutex> l(m_);
        script_.push_back(std::move(a));
    }
    // Returns a copy, since the server thread may append while the caller reads.
    std::vector<Received> received() {
        std::lock_guard<std::mutex> l(m_);
        return received_;
    }

private:
    void Serve() {
        namespace http = boost::beast::http;
        // Holds the unanswered sockets until Serve returns. Destroying one would close the
        // connection, and the client would see an error instead of silence.
        std::vector<boost::asio::ip::tcp::socket> silent;
        while (!stop_) {
            boost::asio::ip::tcp::socket socket(io_);
            boost::system::error_code ec;
            acceptor_.accept(socket, ec);
            if (ec || stop_) break;
            boost::beast::flat_buffer buf;
            http::request<http::string_body> req;
            http::read(socket, buf, req, ec);
            // A request that fails to read is not recorded and uses up no scripted answer.
            if (ec) continue;
            // The default when the script is empty, so a test scripts only the answers it cares
            // about.
            Answer a = std::make_pair(200, std::string(R"({"result":1})"));
            {
                // Recorded before the answer is written, so a client that has its reply can
                // already find the request in received(). The lock is released before the write.
                std::lock_guard<std::mutex> l(m_);
                received_.push_back({std::string(req.method_string()), std::string(req.target()),
                                     std::string(req[http::field::content_type]), req.body()});
                if (!script_.empty()) {
                    a = script_.front();
                    script_.pop_front();
                }
            }
            if (!a) {
                silent.push_back(std::move(socket));
                continue;
            }
            http::response<http::string_body> res{static_cast<http::status>(a->first), 11};
            res.set(http::field::content_type, "application/json");
            res.body() = a->second;
            // Sets Content-Length from the body, so it must come after the body is assigned.
            res.prepare_payload();
            http::write(socket, res, ec);
        }
    }

    boost::asio::io_context io_;
    boost::asio::ip::tcp::acceptor acceptor_;
    uint16_t port_ = 0;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::mutex m_;
    std::deque<Answer> script_;
    std::vector<Received> received_;
};

// A fresh engine, bus and preferences store, the online configuration pointing at `port`.
class OnlineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        engine::Engine::Instance().Reset();
        EventManager::Instance().Release();
        engine::Prefs::Close();
        NativeWrapper::ResetForTests();
        platform::DeviceLibrary::Instance().Reset();
        // Process id and test name keep test processes that run at the same time in separate
        // directories. Leftovers under the same name are removed first.
        dir = std::filesystem::temp_directory_path() /
              ("cricket-online-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "data");
        engine::Paths::dataDir = (dir / "data").string();
        engine::Prefs::InstallHooks();
        engine::Http::Install();
        // Assigned for each test, so a value changed by one test does not carry over into the
        // next.
        NativeWrapper::requestTimeoutSeconds = 15.0f;
        globals = std::make_shared<AppGlobals>();
        AppGlobals::ResetInstance();
        // Must follow the Release above and the creation of globals, which the listener hands out.
        AnswerConfigRequests();
    }
    void TearDown() override {
        NativeWrapper::ResetForTests();
        platform::DeviceLibrary::Instance().Reset();
        AppGlobals::ResetInstance();
        // The server keeps its data below dir, so it is destroyed before the directory is removed.
        // The bus is released while the fixture still exists, because the configuration listener
        // captures this.
        server.reset();
        EventManager::Instance().Release();
        engine::Prefs::Close();
        engine::Engine::Instance().Reset();
        std::filesystem::remove_all(dir);
    }

    // The bus is emptied at scene changes: the configuration's answer comes back with it.
    void AnswerConfigRequests() {
        // The int serves only as the listener's owner; its value is never read. The lambda reads
        // globals when it is called, so it hands out whatever globals points to at that time.
        configListener_ = std::make_unique<int>(0);
        EventManager::Instance().AddListener(
            EventManager::EventDelegate<GameEvents::Data::AssetInfo::LoadScriptableObjectEvent>::
                Bind(configListener_.get(),
                     [this](GameEvents::Data::AssetInfo::LoadScriptableObjectEvent& e) {
                         if (e.callback) e.callback(globals);
                     }));
    }

    // The development profile at 127.0.0.1:port; `alsoHosts` are further configured hosts.
    void PointAt(uint16_t port, const std::vector<std::string>& alsoHosts = {}) {
        globals->IsHttpProduction = false;
        globals->IsHttpAct = false;
        globals->IpHttpDev = "127.0.0.1";
        globals->PortHttpDev = std::to_string(port);
        // The first extra host goes to IpHttpProduction, the second to IpWebsocketDev, and further
        // ones are ignored. RememberConfiguredHosts runs last so that it sees these values.
        if (!alsoHosts.empty()) globals->IpHttpProduction = alsoHosts[0];
        if (alsoHosts.size() > 1) globals->IpWebsocketDev = alsoHosts[1];
        globals->RememberConfiguredHosts();
    }

    void StartServer() {
        server::GameServer::Options o;
        o.dataDir = (dir / "server").string();
        o.seed = 3;
        server = std::make_unique<server::GameServer>(o);
        // A failed assertion returns from this method only, so the calling test goes on with no
        // port configured.
        ASSERT_TRUE(server->Start());
        PointAt(server->port());
    }

    // Steps frames (the bus queue drained each frame) until `done` or `seconds` of wall time.
    bool StepUntil(const std::function<bool()>& done, double seconds = 5.0) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // The condition is tested before the deadline, so one that already holds returns true
        // without stepping a frame. A timeout only returns false; the caller has to check it. The
        // short sleep leaves time for the server's threads.
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            engine::Engine::Instance().Step();
            EventManager::Instance().Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Runs without pauses, so it suits counting frames; to wait for a network reply use StepUntil.
    void StepFrames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Engine::Instance().Step();
            EventManager::Instance().Update();
        }
    }

    std::filesystem::path dir;
    std::shared_ptr<AppGlobals> globals;
    std::unique_ptr<server::GameServer> server;
    std::unique_ptr<int> configListener_;
};

}  // namespace cricket::testing
