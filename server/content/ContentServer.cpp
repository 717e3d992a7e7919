#include "server/content/ContentServer.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/log/Debug.h"

namespace cricket::server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

struct ContentServer::Impl {
    asio::io_context io;
    std::unique_ptr<tcp::acceptor> acceptor;
    std::thread acceptThread;
    std::mutex connMutex;
    std::vector<std::shared_ptr<tcp::socket>> sockets;
    std::vector<std::thread> threads;
};

namespace {

std::string PercentDecode(const std::string& s, bool* ok) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%') {
            if (i + 2 >= s.size() || !std::isxdigit(static_cast<unsigned char>(s[i + 1])) ||
                !std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
                *ok = false;
                return {};
            }
            out.push_back(static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16)));
            i += 2;
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

std::string MimeOf(const std::string& path) {
    auto ext = std::filesystem::path(path).extension().string();
    if (ext == ".json") return "application/json";
    if (ext == ".png") return "image/png";
    if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
    if (ext == ".txt") return "text/plain";
    if (ext == ".wav") return "audio/wav";
    if (ext == ".zip") return "application/zip";
    return "application/octet-stream";
}

std::string PathOf(const std::string& target) {
    auto q = target.find('?');
    return q == std::string::npos ? target : target.substr(0, q);
}

}  // namespace

ContentServer::ContentServer(Options options)
    : options_(std::move(options)), impl_(std::make_unique<Impl>()) {}

ContentServer::~ContentServer() { Stop(); }

std::string ContentServer::BaseUrl() const {
    return "http://" + options_.host + ":" + std::to_string(port_);
}

std::string ContentServer::ResolveUnderRoot(const std::string& root, const std::string& target) {
    namespace fs = std::filesystem;
    bool ok = true;
    std::string decoded = PercentDecode(PathOf(target), &ok);
    if (!ok || decoded.empty() || decoded[0] != '/' || decoded.find('\0') != std::string::npos)
        return {};
    fs::path rel = fs::path(decoded.substr(1)).lexically_normal();
    for (auto& part : rel)
        if (part == "..") return {};
    std::error_code ec;
    fs::path base = fs::weakly_canonical(fs::path(root), ec);
    if (ec) return {};
    fs::path full = fs::weakly_canonical(base / rel, ec);
    if (ec) return {};
    auto b = base.string(), f = full.string();
    if (f.compare(0, b.size(), b) != 0 || (f.size() > b.size() && f[b.size()] != '/')) return {};
    return f;
}

bool ContentServer::Start() {
    if (running_) return true;
    try {
        auto addr = asio::ip::make_address(options_.host);
        impl_->acceptor =
            std::make_unique<tcp::acceptor>(impl_->io, tcp::endpoint(addr, options_.port));
        port_ = impl_->acceptor->local_endpoint().port();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Content server cannot listen: ") + e.what());
        return false;
    }
    running_ = true;
    impl_->acceptThread = std::thread([this] { AcceptLoop(); });
    return true;
}

void ContentServer::Stop() {
    if (!running_.exchange(false)) return;
    beast::error_code ec;
    impl_->acceptor->close(ec);
    // Wake the blocking accept with a throwaway connection.
    try {
        asio::io_context io;
        tcp::socket s(io);
        s.connect(tcp::endpoint(asio::ip::make_address(options_.host), port_), ec);
    } catch (...) {
    }
    if (impl_->acceptThread.joinable()) impl_->acceptThread.join();
    {
        std::lock_guard lock(impl_->connMutex);
        for (auto& s : impl_->sockets) {
            s->shutdown(tcp::socket::shutdown_both, ec);
            s->close(ec);
        }
    }
    for (auto& t : impl_->threads)
        if (t.joinable()) t.join();
    impl_->threads.clear();
    impl_->sockets.clear();
}

void ContentServer::AcceptLoop() {
    while (running_) {
        auto sock = std::make_shared<tcp::socket>(impl_->io);
        beast::error_code ec;
        impl_->acceptor->accept(*sock, ec);
        if (ec || !running_) break;
        std::lock_guard lock(impl_->connMutex);
        impl_->sockets.push_back(sock);
        int index = static_cast<int>(impl_->sockets.size()) - 1;
        impl_->threads.emplace_back([this, index] { Serve(index); });
    }
}

void ContentServer::Serve(int index) {
    std::shared_ptr<tcp::socket> sock;
    {
        std::lock_guard lock(impl_->connMutex);
        sock = impl_->sockets[index];
    }
    beast::flat_buffer buffer;
    beast::error_code ec;
    while (running_) {
        http::request_parser<http::string_body> parser;
        parser.body_limit(16 * 1024 * 1024);
        http::read(*sock, buffer, parser, ec);
        if (ec) break;
        auto req = parser.release();
        std::string target(req.target());
        std::string path = PathOf(target);
        http::response<http::string_body> res;
        res.version(req.version());
        res.keep_alive(req.keep_alive());
        res.set(http::field::server, "cricket-content");
        std::optional<size_t> cut;
        {
            std::lock_guard lock(mutex_);
            counts_[path]++;
            if (req.method() == http::verb::post) {
                RecordedPost p{target, req.body(), {}};
                for (auto& h : req)
                    p.headers[std::string(h.name_string())] = std::string(h.value());
                posts_.push_back(std::move(p));
            }
            if (auto it = cuts_.find(path); it != cuts_.end()) cut = it->second;
        }
        std::optional<std::pair<int, std::string>> ov;
        {
            std::lock_guard lock(mutex_);
            if (auto it = overrides_.find(path); it != overrides_.end()) ov = it->second;
        }
        if (ov) {
            res.result(static_cast<http::status>(ov->first));
            res.set(http::field::content_type, "text/plain");
            res.body() = ov->second;
        } else if (path == options_.timePath) {
            int64_t now;
            {
                std::lock_guard lock(mutex_);
                now = time_ ? *time_
                            : std::chrono::duration_cast<std::chrono::seconds>(
                                  std::chrono::system_clock::now().time_since_epoch())
                                  .count();
            }
            res.result(http::status::ok);
            res.set(http::field::content_type, "text/plain");
            res.body() = std::to_string(now);
        } else if (req.method() == http::verb::post) {
            res.result(http::status::ok);
            res.set(http::field::content_type, "application/json");
            res.body() = "{\"status\":\"ok\"}";
        } else if (req.method() != http::verb::get && req.method() != http::verb::head) {
            res.result(http::status::method_not_allowed);
        } else {
            std::string file = ResolveUnderRoot(options_.root, target);
            std::error_code fec;
            if (file.empty()) {
                res.result(http::status::forbidden);
            } else if (!std::filesystem::is_regular_file(file, fec)) {
                res.result(http::status::not_found);
            } else {
                std::ifstream in(file, std::ios::binary);
                std::ostringstream ss;
                ss << in.rdbuf();
                res.result(http::status::ok);
                res.set(http::field::content_type, MimeOf(file));
                res.body() = ss.str();
            }
        }
        if (cut && *cut < res.body().size()) {
            // Announce the whole body, send part of it, then drop the connection.
            size_t full = res.body().size();
            res.content_length(full);
            http::response_serializer<http::string_body> sr(res);
            http::write_header(*sock, sr, ec);
            if (!ec) asio::write(*sock, asio::buffer(res.body().data(), *cut), ec);
            break;
        }
        res.prepare_payload();
        http::write(*sock, res, ec);
        if (ec || !res.keep_alive()) break;
    }
    sock->shutdown(tcp::socket::shutdown_both, ec);
    sock->close(ec);
}

std::vector<ContentServer::RecordedPost> ContentServer::Posts() const {
    std::lock_guard lock(mutex_);
    return posts_;
}

int ContentServer::RequestCount(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = counts_.find(path);
    return it == counts_.end() ? 0 : it->second;
}

void ContentServer::SetOverride(const std::string& path, int status, const std::string& body) {
    std::lock_guard lock(mutex_);
    overrides_[path] = {status, body};
}

void ContentServer::ClearOverride(const std::string& path) {
    std::lock_guard lock(mutex_);
    overrides_.erase(path);
}

void ContentServer::SetCut(const std::string& path, size_t bytes) {
    std::lock_guard lock(mutex_);
    cuts_[path] = bytes;
}

void ContentServer::SetTime(std::optional<int64_t> epochSeconds) {
    std::lock_guard lock(mutex_);
    time_ = epochSeconds;
}

}  // namespace cricket::server
