// The game server on loopback: the round trip of an in-match relay between two players
// (median and 99th percentile), the in-match packets one server relays a second between 100
// pairs playing at once, and how many logged-in idle clients one process holds with the
// memory each costs.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/Debug.h"
#include "server/game/GameServer.h"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using json = nlohmann::json;
using Socket = websocket::stream<tcp::socket>;

// The first two numbers in statm are total and resident size in pages, hence the multiplication:
// 1,000 resident pages of 4,096 bytes give 4,096,000. If the file can't be read, the result is 0.
long ResidentBytes() {
    std::ifstream in("/proc/self/statm");
    long size = 0, resident = 0;
    in >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// User and system time summed over all threads of the process, so with several busy threads it can
// grow faster than the wall clock.
double ProcessCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Runs a real server inside the benchmark process, with the io_context its clients use. Sockets
// from Login refer to `io`, so they have to be destroyed before the fixture; the benchmarks get
// this by declaring them after it.
struct Fixture {
    std::filesystem::path dir;
    std::unique_ptr<cricket::server::GameServer> server;
    asio::io_context io;

    // A maxMessagesPerSecond of 0 turns the flood limit off.
    explicit Fixture(int maxConnections, double maxMessagesPerSecond = 400) {
        dir = std::filesystem::temp_directory_path() /
              ("game-server-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        cricket::server::GameServer::Options o;
        o.dataDir = dir.string();
        o.maxConnections = maxConnections;
        o.idleTimeout = 600;
        o.maxMessagesPerSecond = maxMessagesPerSecond;
        server = std::make_unique<cricket::server::GameServer>(o);
        server->Start();
    }
    ~Fixture() {
        // The server goes first, so its data folder isn't deleted while it is still running.
        server.reset();
        std::filesystem::remove_all(dir);
    }
    tcp::endpoint Endpoint() const { return {asio::ip::make_address("127.0.0.1"), server->port()}; }

    // Registers a device over a blocking HTTP request and returns the user name the server gave
    // it, or an empty string if the answer has no "userName". A body that isn't JSON makes parse
    // throw.
    std::string DeviceLogin(const std::string& dv) {
        beast::tcp_stream stream(io);
        stream.connect(Endpoint());
        http::request<http::string_body> req{http::verb::post,
                                             "/Pavilo/Update/Create/DeviceInformation/tok", 11};
        req.set(http::field::host, "127.0.0.1");
        req.body() = json{{"userDeviceInfo", {{"dvId", dv}}}}.dump();
        // Sets the Content-Length from the body, so it has to come after the body is assigned.
        req.prepare_payload();
        http::write(stream, req);
        beast::flat_buffer buf;
        http::response<http::string_body> res;
        http::read(stream, buf, res);
        return json::parse(res.body()).value("userName", "");
    }

    // A logged-in websocket client; the login answer has been read.
    std::unique_ptr<Socket> Login(const std::string& dv, std::string* userOut = nullptr) {
        // The HTTP login comes first because the websocket path below contains the user name it
        // returns.
        std::string user = DeviceLogin(dv);
        if (userOut) *userOut = user;
        auto ws = std::make_unique<Socket>(io);
        ws->next_layer().connect(Endpoint());
        // Without this, Nagle's algorithm could hold back small frames, and the round trip would
        // measure that delay.
        ws->next_layer().set_option(tcp::no_delay(true));
        ws->handshake("127.0.0.1", "/Websocket/Pavilo/" + dv + "/" + user + "/tok");
        beast::flat_buffer buf;
        // Takes the login answer off the socket, so the caller's next read gets the reply to its
        // own message.
        ws->read(buf);
        return ws;
    }
};

void Send(Socket& ws, const std::string& mType, const std::string& content) {
    ws.text(true);
    // The buffer points into the temporary string from dump(). That works because the write is
    // synchronous and finishes before the statement ends; an asynchronous write would need a
    // string that lives longer.
    ws.write(asio::buffer(json{{"from", ""}, {"mType", mType}, {"content", content}}.dump()));
}

// Blocks until one whole message arrives and returns its type only; the content is dropped. A
// message without "mType" gives an empty string.
std::string ReadType(Socket& ws) {
    beast::flat_buffer buf;
    ws.read(buf);
    return json::parse(beast::buffers_to_string(buf.data())).value("mType", "");
}

void BM_RelayRoundTrip(benchmark::State& state) {
    engine::Debug::SetConsoleEnabled(false);
    Fixture f(64, 0);
    auto a = f.Login("bench-a");
    auto b = f.Login("bench-b");
    const std::string join = "bet=100,name=A,level=1,url=,players=1_2_3,teamName=T";
    Send(*a, "gamerequest", join);
    // The same join text, and so the same bet, pairs the two players. Each then reads one answer;
    // left unread, it would be taken for the first relayed packet in the loop.
    Send(*b, "gamerequest", join);
    ReadType(*a);
    ReadType(*b);
    const std::string packet(96, 'A');  // about the size of a shot packet in Base64
    std::vector<double> us;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        // One sample covers two passes through the server: the packet from a to b, then the
        // acknowledgement from b to a.
        Send(*a, "ingame", packet);
        ReadType(*b);
        Send(*b, "ingameAcknowledgement", "AQ==");
        ReadType(*a);
        us.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    // The percentiles are picked by position, so the samples must be sorted: with 5,000 of them
    // the median is at index 2,500 and the 99th percentile at 4,950.
    std::sort(us.begin(), us.end());
    if (!us.empty()) {
        state.counters["median_us"] = us[us.size() / 2];
        state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
    }
}
BENCHMARK(BM_RelayRoundTrip)->Iterations(5000)->Unit(benchmark::kMicrosecond);

// One player of a pair in the relay benchmark: every packet that arrives from the peer is
// answered with one more, so each pair keeps `kWindow` packets under way in each direction.
struct Relayer {
    static constexpr int kWindow = 8;
    // The socket and the counter are held by reference and must outlive the Relayer, as must the
    // Relayer itself outlive its pending handlers, which capture `this`.
    explicit Relayer(Socket& s, std::atomic<int64_t>& counter) : ws(s), received(counter) {}
    Socket& ws;
    std::atomic<int64_t>& received;
    // Kept as a member because an asynchronous write reads from it until its handler runs. It has
    // to be filled before Start and left alone afterwards.
    std::string frame;
    beast::flat_buffer buffer;
    // Sends still owed. All frames are identical, so a count is enough in place of a queue of
    // messages.
    int queued = 0;
    bool writing = false;
    bool stopping = false;

    // Called before the client thread exists, so nothing else touches these fields yet. After that
    // they are used from handlers on that one thread, which is why they need no lock.
    void Start() {
        ws.text(true);
        queued = kWindow;
        Write();
        Read();
    }
    void Read() {
        ws.async_read(buffer, [this](beast::error_code ec, size_t) {
            if (ec || stopping) return;
            // Empties the buffer; otherwise each message would be appended to the ones before it
            // and memory would keep growing.
            buffer.consume(buffer.size());
            // Relaxed order is enough, as the main thread reads only the number and no other data
            // depends on it.
            received.fetch_add(1, std::memory_order_relaxed);
            ++queued;
            Write();
            Read();
        });
    }
    // A websocket stream allows one outstanding write, so `writing` holds back the rest and the
    // completion handler calls again. From Start with queued at 8, the first call leaves 7 and
    // each completion takes one more until none are owed. A write error ends the chain.
    void Write() {
        if (writing || queued == 0 || stopping) return;
        writing = true;
        --queued;
        ws.async_write(asio::buffer(frame), [this](beast::error_code ec, size_t) {
            writing = false;
            if (!ec) Write();
        });
    }
};

void BM_RelayBetweenPairs(benchmark::State& state) {
    engine::Debug::SetConsoleEnabled(false);
    const int pairs = static_cast<int>(state.range(0));
    rlimit lim{};
    getrlimit(RLIMIT_NOFILE, &lim);
    // Both ends of each connection live in this process, so 2 * pairs clients need 4 * pairs
    // descriptors, plus 200 for everything else: 600 for 100 pairs. The soft limit is never
    // lowered and never raised past the hard one.
    lim.rlim_cur = std::max<rlim_t>(lim.rlim_cur, std::min<rlim_t>(lim.rlim_max, 4 * pairs + 200));
    setrlimit(RLIMIT_NOFILE, &lim);
    // The flood limit is off: every client here sends far faster than a game does.
    Fixture f(2 * pairs + 16, 0);
    std::vector<std::unique_ptr<Socket>> sockets;
    for (int i = 0; i < 2 * pairs; ++i) sockets.push_back(f.Login("pair-" + std::to_string(i)));
    for (int i = 0; i < pairs; ++i) {
        // One bet per pair pairs exactly these two.
        const std::string join =
            "bet=" + std::to_string(i + 1) + ",name=P,level=1,url=,players=1_2,teamName=T";
        Send(*sockets[2 * i], "gamerequest", join);
        Send(*sockets[2 * i + 1], "gamerequest", join);
        // Both answers are read before the next pair joins, which also leaves the sockets with
        // nothing pending before the asynchronous reads begin.
        ReadType(*sockets[2 * i]);
        ReadType(*sockets[2 * i + 1]);
    }
    std::atomic<int64_t> received{0};
    const std::string frame =
        json{{"from", ""}, {"mType", "ingame"}, {"content", std::string(96, 'A')}}.dump();
    std::vector<std::unique_ptr<Relayer>> players;
    for (auto& s : sockets) {
        players.push_back(std::make_unique<Relayer>(*s, received));
        players.back()->frame = frame;
    }
    // The first reads and writes are started before io.run(), which would return at once if it had
    // no work.
    for (auto& p : players) p->Start();
    // The clients run on their own thread; the server on its own.
    std::thread clients([&f] { f.io.run(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // warm up
    int64_t total = 0;
    double seconds = 0;
    double cpu0 = ProcessCpuSeconds();
    auto wall0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        int64_t before = received.load();
        auto t0 = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        // The measured interval is used, not the nominal 500 ms, because a sleep can overrun.
        // Packets and seconds are summed over the iterations, so the final rate is an average over
        // the whole run.
        double dt = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        total += received.load() - before;
        seconds += dt;
        state.SetIterationTime(dt);
    }
    // Cores busy meanwhile, the server's I/O thread and the clients' together.
    state.counters["cores"] =
        (ProcessCpuSeconds() - cpu0) /
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    asio::post(f.io, [&] {
        for (auto& p : players) p->stopping = true;
    });
    f.io.stop();
    // The thread has to end before `players` and `received` go out of scope, since its handlers
    // use both.
    clients.join();
    state.counters["pairs"] = pairs;
    state.counters["relayed_per_s"] = seconds > 0 ? double(total) / seconds : 0;
    state.counters["dropped"] = static_cast<double>(f.server->GetStats().dropped);
}
BENCHMARK(BM_RelayBetweenPairs)
    ->Arg(100)
    ->Iterations(6)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_IdleClients(benchmark::State& state) {
    engine::Debug::SetConsoleEnabled(false);
    const int n = static_cast<int>(state.range(0));
    rlimit lim{};
    getrlimit(RLIMIT_NOFILE, &lim);
    // Two descriptors per client, one for each end, plus 200: 10,200 for 5,000 clients, if the
    // hard limit allows it.
    lim.rlim_cur = std::max<rlim_t>(lim.rlim_cur, std::min<rlim_t>(lim.rlim_max, 2 * n + 200));
    setrlimit(RLIMIT_NOFILE, &lim);
    for (auto _ : state) {
        Fixture f(n + 16);
        std::vector<std::unique_ptr<Socket>> clients;
        clients.reserve(static_cast<size_t>(n));
        // Taken with the server already running, so its fixed cost is left out. The growth from
        // here includes the client ends too, as they share the process.
        long before = ResidentBytes();
        long half = 0;
        for (int i = 0; i < n; ++i) {
            clients.push_back(f.Login("idle-" + std::to_string(i)));
            // With n = 1000 this is read after the 501st login, splitting the run into two nearly
            // equal halves for the ratio below.
            if (i == n / 2) half = ResidentBytes();
        }
        long after = ResidentBytes();
        // Still answering with everyone logged in.
        Send(*clients.front(), "roomsinfo", "");
        bool answered = ReadType(*clients.front()) == "roomsinfo";
        state.counters["clients"] = f.server->GetStats().loggedIn;
        state.counters["answered"] = answered ? 1 : 0;
        state.counters["kB_per_client"] = (after - before) / 1024.0 / n;
        // Memory per client over the second half against the first: near 1 when flat.
        state.counters["second_half_ratio"] =
            half > before ? double(after - half) / double(half - before) : 0;
    }
}
BENCHMARK(BM_IdleClients)->Arg(1000)->Arg(5000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
