/*
 * Runs the network side of a server: an I/O context, an acceptor on it and the threads that drive
 * both. The calls go Prepare, Listen, Run, then Halt and Close, which the destructor also makes.
 * Accepting is a chain in which one completed accept starts the next.
 */
#include "server/http/Listener.h"

#include <algorithm>

namespace cricket::server {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;

std::chrono::steady_clock::duration Seconds(double s) {
    constexpr double kYear = 365.0 * 86400.0;
    // Written so that NaN fails the first comparison and becomes a millisecond, as do zero and
    // negative values.
    const double bounded = s >= 0.001 ? (s <= kYear ? s : kYear) : 0.001;
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(bounded));
}

void CloseSocket(tcp::socket& socket) {
    boost::system::error_code ignored;
    socket.shutdown(tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
}

void CloseSocket(boost::beast::tcp_stream& stream) {
    boost::system::error_code ignored;
    stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
    stream.close();
}

void NewRequest(std::optional<http::request_parser<http::string_body>>& parser, size_t bodyBytes,
                size_t headerBytes) {
    // A parser serves one message only, so a fresh one is built in place before the limits are
    // set.
    parser.emplace();
    parser->body_limit(bodyBytes);
    parser->header_limit(static_cast<uint32_t>(headerBytes));
}

Listener::Listener() = default;

Listener::~Listener() {
    Halt();
    Close();
}

void Listener::Prepare(int threads) {
    threadCount_ = std::max(1, threads);
    // One thread tells the context it needs no locking between threads of its own.
    io_ = threadCount_ == 1 ? std::make_unique<asio::io_context>(1)
                            : std::make_unique<asio::io_context>();
}

bool Listener::Listen(const std::string& host, uint16_t port, std::string* error) {
    try {
        auto addr = asio::ip::make_address(host);
        acceptor_ = std::make_unique<tcp::acceptor>(*io_);
        tcp::endpoint ep(addr, port);
        acceptor_->open(ep.protocol());
        acceptor_->set_option(asio::socket_base::reuse_address(true));
        acceptor_->bind(ep);
        acceptor_->listen(asio::socket_base::max_listen_connections);
        port_ = acceptor_->local_endpoint().port();
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        // The acceptor refers to the context, so it goes first.
        acceptor_.reset();
        io_.reset();
        return false;
    }
    return true;
}

void Listener::Run(Handler onConnection) {
    onConnection_ = std::move(onConnection);
    // The first accept is queued before the threads start; a context without work would let run()
    // return at once.
    Accept();
    for (int i = 0; i < threadCount_; ++i) threads_.emplace_back([io = io_.get()] { io->run(); });
}

void Listener::Accept() {
    acceptor_->async_accept(
        asio::make_strand(*io_), [this](boost::system::error_code ec, tcp::socket socket) {
            // Ends the chain once the acceptor is closed.
            if (!acceptor_ || !acceptor_->is_open()) return;
            if (!ec) {
                boost::system::error_code aec;
                // The peer may already be gone; this overload reports that in a code instead of
                // throwing out of the handler.
                const auto peer = socket.remote_endpoint(aec);
                onConnection_(std::move(socket), aec ? std::string() : peer.address().to_string());
            }
            // Also reached after a failed accept, so one bad connection does not end the
            // accepting.
            Accept();
        });
}

void Listener::Halt() {
    if (io_) io_->stop();
    // The threads hold a bare pointer to the context and must have ended before Close destroys it.
    for (auto& t : threads_)
        if (t.joinable()) t.join();
    threads_.clear();
}

void Listener::Close() {
    acceptor_.reset();
    io_.reset();
    onConnection_ = nullptr;
}

}  // namespace cricket::server
