#pragma once
// What the local servers share beneath their requests: the listening socket, the accept loop
// that hands each connection over with its client's address, the threads that run them, the
// size limits of a request being read, the time-outs as clock durations and the closing of a
// socket.
// clang-format off
#include <utility>  // before Boost.Asio, which uses std::exchange without including it
// clang-format on
#include <boost/asio.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace cricket::server {

// A time-out in seconds as a clock duration: at least a millisecond, at most a year (a larger
// one would overflow the clock).
std::chrono::steady_clock::duration Seconds(double s);

// Shuts a socket down both ways and closes it; errors are of no interest by then. A stream's
// deadline timer is cancelled with it.
void CloseSocket(boost::asio::ip::tcp::socket& socket);
void CloseSocket(boost::beast::tcp_stream& stream);

// Starts reading a new request into `parser`: a body over `bodyBytes` fails the read with
// http::error::body_limit, a request line and headers over `headerBytes` with header_limit.
void NewRequest(
    std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>>& parser,
    size_t bodyBytes, size_t headerBytes);

// The listening socket of a server and the threads that serve its connections.
class Listener {
public:
    // A new connection and its client's address (empty when the socket cannot tell).
    using Handler =
        std::function<void(boost::asio::ip::tcp::socket socket, const std::string& address)>;

    Listener();
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    // Makes a new I/O context, to be run by `threads` threads once listening. Timers and
    // sessions may use it from here on.
    void Prepare(int threads);
    boost::asio::io_context& io() { return *io_; }
    // Binds and listens on host:port (port 0 picks a free one). False, with the reason in
    // `error`, when it cannot; the context is dropped then.
    bool Listen(const std::string& host, uint16_t port, std::string* error);
    uint16_t port() const { return port_; }
    // Accepts connections, each on a strand of its own, until closed, and starts the threads.
    void Run(Handler onConnection);
    // Stops the threads. The context keeps what is queued in it until Close().
    void Halt();
    // Drops the acceptor and the context, closing the sockets of the sessions still queued.
    void Close();

private:
    void Accept();

    std::unique_ptr<boost::asio::io_context> io_;
    std::unique_ptr<boost::asio::ip::tcp::acceptor> acceptor_;
    std::vector<std::thread> threads_;
    int threadCount_ = 1;
    uint16_t port_ = 0;
    Handler onConnection_;
};

}  // namespace cricket::server
