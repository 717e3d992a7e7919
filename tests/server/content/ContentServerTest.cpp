// The content server under load and abuse: many short connections, concurrent clients,
// idle and slow clients, large bodies and large files. It stays up, keeps its thread count
// and its memory flat, and logs one line per request.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <boost/asio.hpp>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/log/Debug.h"
#include "server/content/ContentServer.h"

namespace fs = std::filesystem;
namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using cricket::server::ContentServer;

namespace {

// The sanitizers keep freed memory in quarantine, so memory figures mean nothing under them.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryMeasurable = false;
#else
constexpr bool kMemoryMeasurable = true;
#endif

long ResidentBytes() {
    std::ifstream in("/proc/self/statm");
    long size = 0, resident = 0;
    in >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// Address space, which also holds the stacks of threads that ended but were never joined.
long VirtualBytes() {
    std::ifstream in("/proc/self/statm");
    long size = 0;
    in >> size;
    return size * sysconf(_SC_PAGESIZE);
}

int ThreadCount() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("Threads:", 0) == 0) return std::stoi(line.substr(8));
    return -1;
}

// A small blocking client: one request per call, answer read until the server closes or the
// announced length arrives. Returns the status (0 when the connection failed) and counts the
// body bytes.
struct Client {
    asio::io_context io;
    uint16_t port;
    explicit Client(uint16_t p) : port(p) {}

    tcp::socket Connect() {
        tcp::socket s(io);
        s.connect({asio::ip::make_address("127.0.0.1"), port});
        return s;
    }

    static int ReadAnswer(tcp::socket& s, size_t* bodyBytes = nullptr) {
        std::string data;
        char buf[65536];
        boost::system::error_code ec;
        size_t headerEnd = std::string::npos, length = std::string::npos, body = 0;
        for (;;) {
            size_t n = s.read_some(asio::buffer(buf), ec);
            if (headerEnd == std::string::npos) {
                data.append(buf, n);
                headerEnd = data.find("\r\n\r\n");
                if (headerEnd != std::string::npos) {
                    auto cl = data.find("Content-Length: ");
                    if (cl != std::string::npos && cl < headerEnd)
                        length = std::stoul(data.substr(cl + 16));
                    body = data.size() - headerEnd - 4;
                }
            } else {
                body += n;
            }
            if (ec) break;
            if (length != std::string::npos && body >= length) break;
        }
        if (bodyBytes) *bodyBytes = body;
        if (data.rfind("HTTP/1.1 ", 0) != 0) return 0;
        return std::stoi(data.substr(9, 3));
    }

    int Get(const std::string& path, size_t* bodyBytes = nullptr) {
        boost::system::error_code ec;
        tcp::socket s(io);
        s.connect({asio::ip::make_address("127.0.0.1"), port}, ec);
        if (ec) return 0;
        std::string req = "GET " + path + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
        asio::write(s, asio::buffer(req), ec);
        if (ec) return 0;
        return ReadAnswer(s, bodyBytes);
    }

    int Post(const std::string& path, size_t bytes) {
        boost::system::error_code ec;
        tcp::socket s(io);
        s.connect({asio::ip::make_address("127.0.0.1"), port}, ec);
        if (ec) return 0;
        std::string req =
            "POST " + path + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n" +
            "Content-Type: application/json\r\nContent-Length: " + std::to_string(bytes) +
            "\r\n\r\n";
        asio::write(s, asio::buffer(req), ec);
        std::string chunk(64 * 1024, 'p');
        for (size_t sent = 0; sent < bytes && !ec;) {
            size_t n = std::min(chunk.size(), bytes - sent);
            asio::write(s, asio::buffer(chunk.data(), n), ec);
            sent += n;
        }
        return ReadAnswer(s);
    }
};

// Reads until the server closes the connection; true when it did.
bool ClosedByServer(tcp::socket& s) {
    char buf[256];
    boost::system::error_code ec;
    for (int i = 0; i < 100 && !ec; ++i) s.read_some(asio::buffer(buf), ec);
    return ec == asio::error::eof || ec == asio::error::connection_reset;
}

class ContentServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        root = fs::temp_directory_path() / ("cricket-server-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        std::ofstream(root / "small.json") << R"({"a": 1})";
    }
    void TearDown() override {
        if (server) server->Stop();
        fs::remove_all(root);
    }
    void Start(ContentServer::Options o) {
        o.root = root.string();
        server = std::make_unique<ContentServer>(o);
        ASSERT_TRUE(server->Start());
    }
    fs::path root;
    std::unique_ptr<ContentServer> server;
};

TEST_F(ContentServerTest, ThousandsOfRequestsLeaveThreadsAndMemoryFlat) {
    Start({});
    Client c(server->port());
    // Warm up, then measure: the pool threads exist from the start.
    for (int i = 0; i < 200; ++i) ASSERT_EQ(c.Get("/small.json"), 200);
    int threads = ThreadCount();
    long rss = ResidentBytes();
    long vsize = VirtualBytes();

    // Sequential, one connection each.
    for (int i = 0; i < 3000; ++i) ASSERT_EQ(c.Get("/small.json"), 200) << i;
    if (kMemoryMeasurable) {
        EXPECT_LT(VirtualBytes() - vsize, 64l << 20);
    }

    // Concurrent: several clients, some reusing one connection for many requests.
    std::atomic<int> ok{0}, failed{0};
    std::vector<std::thread> clients;
    for (int t = 0; t < 8; ++t) {
        clients.emplace_back([&, t] {
            Client cc(server->port());
            if (t % 2 == 0) {
                for (int i = 0; i < 250; ++i) (cc.Get("/small.json") == 200 ? ok : failed)++;
                return;
            }
            auto s = cc.Connect();
            std::string req = "GET /small.json HTTP/1.1\r\nHost: x\r\n\r\n";
            for (int i = 0; i < 250; ++i) {
                asio::write(s, asio::buffer(req));
                (Client::ReadAnswer(s) == 200 ? ok : failed)++;
            }
        });
    }
    for (auto& t : clients) t.join();
    EXPECT_EQ(ok.load(), 2000);
    EXPECT_EQ(failed.load(), 0);

    EXPECT_EQ(c.Get("/small.json"), 200);
    EXPECT_LE(ThreadCount(), threads + 2);
    if (kMemoryMeasurable) {
        EXPECT_LT(ResidentBytes() - rss, 16l << 20);
    }
    EXPECT_EQ(server->RequestCount("/small.json"), 200 + 3000 + 2000 + 1);
}

TEST_F(ContentServerTest, IdleAndSlowClientsAreDropped) {
    ContentServer::Options o;
    o.idleTimeout = 0.3;
    Start(o);
    Client c(server->port());
    struct Case {
        const char* name;
        std::string sent;  // what the client sends before going quiet
    };
    for (const auto& k :
         {Case{"idle", ""}, Case{"half a request line", "GET /small.js"},
          Case{"headers without their end", "GET /small.json HTTP/1.1\r\nHost: x\r\n"},
          Case{"body shorter than announced",
               "POST /r HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n{"}}) {
        auto s = c.Connect();
        if (!k.sent.empty()) asio::write(s, asio::buffer(k.sent));
        EXPECT_TRUE(ClosedByServer(s)) << k.name;
    }

    EXPECT_EQ(c.Get("/small.json"), 200);
}

// Over the limit, a new connection takes the place of the oldest one still waiting for its
// request; when every connection is in the middle of a request, it is closed at once.
TEST_F(ContentServerTest, ConnectionsOverTheLimitReplaceWaitingOnesOrAreClosedAtOnce) {
    ContentServer::Options o;
    o.maxConnections = 4;
    o.idleTimeout = 60;
    o.headerTimeout = 60;
    Start(o);
    Client c(server->port());
    auto waitFor = [&](int n) {
        for (int i = 0; i < 1000 && server->OpenConnections() != n; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return server->OpenConnections() == n;
    };
    // Four requests whose bodies have not arrived: nothing to replace.
    std::vector<tcp::socket> busy;
    for (int i = 0; i < 4; ++i) {
        busy.push_back(c.Connect());
        asio::write(busy.back(),
                    asio::buffer(std::string("POST /r HTTP/1.1\r\nHost: x\r\nContent-Length: "
                                             "100\r\n\r\n{")));
    }
    ASSERT_TRUE(waitFor(4));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // their headers are read
    auto extra = c.Connect();
    EXPECT_TRUE(ClosedByServer(extra));
    EXPECT_EQ(c.Get("/small.json"), 0);
    EXPECT_EQ(server->ReplacedConnections(), 0);
    for (auto& s : busy) s.close();
    ASSERT_TRUE(waitFor(0));

    // Four connections that sent nothing: each new one replaces the oldest of them.
    std::vector<tcp::socket> idle;
    for (int i = 0; i < 4; ++i) idle.push_back(c.Connect());
    ASSERT_TRUE(waitFor(4));
    idle.push_back(c.Connect());
    EXPECT_TRUE(ClosedByServer(idle[0]));
    EXPECT_EQ(c.Get("/small.json"), 200);
    EXPECT_TRUE(ClosedByServer(idle[1]));
    EXPECT_EQ(server->ReplacedConnections(), 2);
    // The answered request's connection ends just after its answer.
    for (int i = 0; i < 200 && server->OpenConnections() > 4; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_LE(server->OpenConnections(), 4);
}

// A request line without its headers is dropped at the header deadline, well before the
// deadline of the whole request; a body still arriving is read under the longer one.
TEST_F(ContentServerTest, TheHeaderHasADeadlineOfItsOwn) {
    ContentServer::Options o;
    o.headerTimeout = 0.3;
    o.idleTimeout = 30;
    Start(o);
    Client c(server->port());
    auto lineOnly = c.Connect();
    asio::write(lineOnly, asio::buffer(std::string("GET /small.json HTTP/1.1\r\n")));
    auto slowBody = c.Connect();
    asio::write(
        slowBody,
        asio::buffer(std::string("POST /r HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\n{")));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(ClosedByServer(lineOnly));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(400));  // past the header deadline
    asio::write(slowBody, asio::buffer(std::string("}")));
    EXPECT_EQ(Client::ReadAnswer(slowBody), 200);
}

// Slow clients that send only a request line and reconnect whenever they are dropped hold at
// most their address's share of the connections, and ordinary requests (from the same
// loopback address here) are all answered meanwhile.
TEST_F(ContentServerTest, SlowClientsThatReconnectDoNotStarveOrdinaryRequests) {
    ContentServer::Options o;
    o.maxConnectionsPerAddress = 32;
    Start(o);
    std::atomic<bool> stop{false};
    std::atomic<int> reconnects{0}, maxOpen{0};
    asio::io_context io;
    const tcp::endpoint at(asio::ip::make_address("127.0.0.1"), server->port());
    struct Slow {
        tcp::socket socket;
        char byte = 0;
        explicit Slow(asio::io_context& io) : socket(io) {}
    };
    const std::string line = "GET /small.json HTTP/1.1\r\n";
    std::function<void(std::shared_ptr<Slow>)> open = [&](std::shared_ptr<Slow> s) {
        s->socket = tcp::socket(io);
        s->socket.async_connect(at, [&, s](boost::system::error_code ec) {
            if (stop) return;
            if (ec) return open(s);
            asio::async_write(
                s->socket, asio::buffer(line), [&, s](boost::system::error_code, size_t) {
                    s->socket.async_read_some(asio::buffer(&s->byte, 1),
                                              [&, s](boost::system::error_code, size_t) {
                                                  if (stop) return;
                                                  ++reconnects;
                                                  open(s);
                                              });
                });
        });
    };
    for (int i = 0; i < 300; ++i) open(std::make_shared<Slow>(io));
    std::thread slow([&] {
        while (!stop) io.run_for(std::chrono::milliseconds(20));
    });
    std::thread watch([&] {
        while (!stop) {
            maxOpen = std::max(maxOpen.load(), server->OpenConnections());
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the slow ones are in
    Client c(server->port());
    int answered = 0;
    for (int i = 0; i < 50; ++i) answered += c.Get("/small.json") == 200 ? 1 : 0;
    stop = true;
    io.stop();
    slow.join();
    watch.join();
    EXPECT_EQ(answered, 50);
    EXPECT_GT(reconnects.load(), 0) << "the slow clients were dropped and came back";
    // The address's share, plus connections replaced but not yet closed.
    EXPECT_LE(maxOpen.load(), 32 + 8);
}

// Every numeric option of the server's command line is bounded: values outside, not numbers,
// NaN and values that would overflow a clock duration exit with 2 and a message.
TEST(ContentServerCommandLine, NumericOptionsOutsideTheirBoundsAreRefused) {
    const std::vector<std::vector<std::string>> bad = {
        {"--idle-timeout", "1e300"},
        {"--idle-timeout", "0"},
        {"--idle-timeout", "nan"},
        {"--idle-timeout", "-1"},
        {"--header-timeout", "inf"},
        {"--header-timeout", "1e20"},
        {"--max-connections", "0"},
        {"--max-connections", "2147483648"},
        {"--max-connections", "2.5"},
        {"--max-connections-per-address", "-3"},
        {"--port", "65536"},
        {"--port", "-1"},
        {"--port", "x"},
    };
    const std::string root = fs::temp_directory_path().string();
    for (const auto& args : bad) {
        SCOPED_TRACE(args[0] + " " + args[1]);
        int pipeFd[2];
        ASSERT_EQ(pipe(pipeFd), 0);
        const pid_t child = fork();
        if (child == 0) {
            alarm(10);  // a server that accepted the value would serve until killed
            dup2(pipeFd[1], 2);
            dup2(pipeFd[1], 1);
            close(pipeFd[0]);
            std::vector<std::string> all = {CONTENT_SERVER_EXE, "--root", root,
                                            "--port",           "0",      "--quiet"};
            if (args[0] == "--port") all.resize(3);
            all.insert(all.end(), args.begin(), args.end());
            std::vector<char*> argv;
            for (auto& a : all) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(CONTENT_SERVER_EXE, argv.data());
            _exit(127);
        }
        close(pipeFd[1]);
        std::string out;
        char buf[512];
        for (ssize_t n; (n = read(pipeFd[0], buf, sizeof buf)) > 0;) out.append(buf, n);
        close(pipeFd[0]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2) << out;
        EXPECT_NE(out.find(args[0]), std::string::npos) << out;
    }
}

TEST_F(ContentServerTest, BodiesAreCappedAndRecordsBounded) {
    ContentServer::Options o;
    o.maxBodyBytes = 256 * 1024;
    o.maxPostsKept = 50;
    o.maxPostBytesKept = 2 << 20;
    Start(o);
    Client c(server->port());
    long rss = ResidentBytes();
    for (int i = 0; i < 20; ++i) EXPECT_EQ(c.Post("/report", 4 << 20), 413);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(c.Post("/report", 100 * 1024), 200);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(c.Post("/small", 10), 200);
    auto posts = server->Posts();
    EXPECT_EQ(posts.size(), 50u);
    size_t kept = 0;
    for (auto& p : posts) kept += p.body.size();
    EXPECT_LE(kept, size_t(2 << 20));
    EXPECT_EQ(posts.back().body, std::string(10, 'p'));
    if (kMemoryMeasurable) {
        EXPECT_LT(ResidentBytes() - rss, 16l << 20);
    }
    EXPECT_EQ(c.Get("/small.json"), 200);
}

TEST_F(ContentServerTest, LargeFilesAreStreamedNotHeldInMemory) {
    Start({});
    // A sparse file: large to read, cheap on disk.
    { std::ofstream(root / "big.zip", std::ios::binary) << ""; }
    const uintmax_t size = 256ull << 20;
    fs::resize_file(root / "big.zip", size);
    Client c(server->port());
    long rss = ResidentBytes();
    size_t got = 0;
    EXPECT_EQ(c.Get("/big.zip", &got), 200);
    EXPECT_EQ(got, size);
    if (kMemoryMeasurable) {
        EXPECT_LT(ResidentBytes() - rss, 32l << 20);
    }
}

TEST_F(ContentServerTest, AccessLogHasOneLinePerRequest) {
    ContentServer::Options o;
    o.accessLog = true;
    Start(o);
    Client c(server->port());
    testing::internal::CaptureStdout();
    c.Get("/small.json");
    c.Get("/missing.json");
    c.Get("/../secret");
    c.Post("/report", 5);
    c.Get("/a%0aGET%20/forged");
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out,
              "GET /small.json 200 8\n"
              "GET /missing.json 404 0\n"
              "GET /../secret 403 0\n"
              "POST /report 200 15\n"
              "GET /a%0aGET%20/forged 404 0\n");
}

}  // namespace
