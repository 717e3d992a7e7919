/*
 * Answers HTTP requests over asynchronous sockets, with one Session per connection. A new socket
 * passes Admit, which counts it in, evicting an older one if needed, and then cycles through Read,
 * OnHeader, OnRead, Handle and WriteSome until a step closes it. Pending handlers hold the
 * references that keep a session alive, so a session that starts no further operation is destroyed
 * and takes itself off the admission list through Forget. Recorded requests, overrides, cuts and
 * the set time are guarded by mutex_, the admission list by admitMutex, and neither lock is taken
 * while the other is held.
 */
#include "server/content/ContentServer.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <list>
#include <utility>

#include "engine/log/Debug.h"
#include "server/http/Listener.h"

namespace cricket::server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

struct ContentServer::Impl {
    // One admitted connection, oldest first. `waiting` is set while it waits for a request
    // header: such a connection may be replaced by a newer one.
    struct Entry {
        uint64_t id;
        std::string address;
        std::shared_ptr<std::atomic<bool>> waiting;
        // Weak, because a strong reference here would keep a finished session alive, and its
        // destructor, which removes this entry, would not run.
        std::weak_ptr<Session> session;
    };
    // Declared before the listener: sessions still queued in its context count down and
    // forget themselves on destruction.
    std::shared_ptr<std::atomic<int>> open = std::make_shared<std::atomic<int>>(0);
    // Guards admitted, perAddress and nextId. Do not drop a Session reference while holding it:
    // the destructor may call Forget, which locks it again.
    std::mutex admitMutex;
    std::list<Entry> admitted;
    // Number of entries in `admitted` for each address. A count that falls to zero is erased, so
    // the map holds current clients only.
    std::map<std::string, int> perAddress;
    // Starts at 1 because an id of 0 marks a session that was not admitted.
    uint64_t nextId = 1;
    std::atomic<int> replaced{0};
    Listener listener;
};

namespace {

// Turns each %XX into its byte, so "%41" gives "A"; a plus sign stays a plus sign. `ok` is written
// only on failure, so the caller must set it to true first.
std::string PercentDecode(const std::string& s, bool* ok) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%') {
            // Both digits must exist: in "%4" the index i + 2 equals the size, and the text is
            // refused before anything is read past its end.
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

// The comparison is case-sensitive, so "A.PNG" is served as application/octet-stream.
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

// Drops the query but decodes nothing: "/a.json?v=2" gives "/a.json", while "/a%20b" stays as it
// is. Counts, overrides and cuts are looked up by this undecoded text.
std::string PathOf(const std::string& target) {
    auto q = target.find('?');
    return q == std::string::npos ? target : target.substr(0, q);
}

}  // namespace

namespace {

std::string MethodName(const http::request<http::string_body>& req) {
    return std::string(req.method_string());
}

}  // namespace

// One connection: reads requests with a deadline, answers each, and streams files in pieces
// with a deadline per piece.
class ContentServer::Session : public std::enable_shared_from_this<ContentServer::Session> {
public:
    Session(ContentServer& server, tcp::socket socket, std::shared_ptr<std::atomic<int>> open)
        : server_(server), stream_(std::move(socket)), open_(std::move(open)) {
        // Counts from construction, so a connection about to be refused is included until its
        // session is destroyed.
        open_->fetch_add(1);
    }
    ~Session() {
        // A refused session still has id 0 and has no entry to remove.
        if (id_) server_.Forget(id_);
        open_->fetch_sub(1);
    }

    void Start() { Read(); }
    // Closes the connection from any thread (it is replaced by a newer one).
    void Evict() {
        // Posted to the stream's executor rather than closed here, since the caller runs on
        // another connection's behalf. The captured reference keeps the session alive until the
        // close has run.
        asio::post(stream_.get_executor(), [self = shared_from_this()] { self->Close(); });
    }
    // Closes a connection that was never started.
    void Refuse() { Close(); }

    uint64_t id_ = 0;
    // Shared with the admission entry, so Admit can read it without locking the weak session
    // pointer. It starts true: a connection can be replaced from the moment it is admitted.
    const std::shared_ptr<std::atomic<bool>> waiting_ = std::make_shared<std::atomic<bool>>(true);

private:
    // Keeps a response and its serializer together on the heap for the whole write. The serializer
    // refers to msg, so msg must be declared first and the object must not be moved.
    template <class Body>
    struct Outgoing {
        explicit Outgoing(http::response<Body>&& m) : msg(std::move(m)), sr(msg) {}
        http::response<Body> msg;
        http::response_serializer<Body> sr;
        bool close = false;
    };

    // Starts the wait for one request, both the first and each later one on a kept-alive
    // connection. The parser is renewed but buffer_ is kept, because it may already hold the first
    // bytes of the next request.
    void Read() {
        NewRequest(parser_, server_.options_.maxBodyBytes, 16 * 1024);
        // The header has a short deadline of its own; the whole request the longer one.
        const auto now = std::chrono::steady_clock::now();
        requestDeadline_ = now + Seconds(server_.options_.idleTimeout);
        // With the default options the header must arrive within 5 seconds and the whole request
        // within 10, both counted from here. The min keeps a header time-out longer than the idle
        // one from extending the total.
        stream_.expires_at(
            std::min(requestDeadline_, now + Seconds(server_.options_.headerTimeout)));
        // An idle kept-alive connection becomes replaceable again here, although it has been
        // served before.
        waiting_->store(true);
        http::async_read_header(
            stream_, buffer_, *parser_,
            [self = shared_from_this()](beast::error_code ec, size_t) { self->OnHeader(ec); });
    }

    // From here on the connection can no longer be chosen for replacement. Errors and requests
    // without a body go straight to OnRead; otherwise the body is read against the deadline set in
    // Read, not a fresh one.
    void OnHeader(beast::error_code ec) {
        waiting_->store(false);
        if (ec || parser_->is_done()) return OnRead(ec);
        stream_.expires_at(requestDeadline_);
        http::async_read(
            stream_, buffer_, *parser_,
            [self = shared_from_this()](beast::error_code ec2, size_t) { self->OnRead(ec2); });
    }

    // Reached from OnHeader as well as from the body read. Time-outs, disconnects and malformed
    // requests close the connection without an answer; only an oversized body gets one, and that
    // request is not passed to Record.
    void OnRead(beast::error_code ec) {
        if (ec == http::error::body_limit) {
            // Answer once, then drop the connection: the rest of the body is not read.
            http::response<http::string_body> res{http::status::payload_too_large, 11};
            res.set(http::field::server, "cricket-content");
            res.set(http::field::content_type, "text/plain");
            res.body() = "request body too large";
            res.keep_alive(false);
            res.prepare_payload();
            std::string target(parser_->get().target());
            server_.LogAccess(std::string(parser_->get().method_string()), target, 413,
                              res.body().size());
            Send(std::move(res), true);
            return;
        }
        if (ec) return Close();
        Handle(parser_->release());
    }

    // Picks the answer in a fixed order: override, time endpoint, any POST, refusal of methods
    // other than GET and HEAD, then a file. An override therefore wins even for the time path, and
    // a POST does not need an existing file.
    void Handle(http::request<http::string_body> req) {
        const Options& o = server_.options_;
        std::string target(req.target());
        std::string path = PathOf(target);
        std::string method = MethodName(req);
        bool keep = req.keep_alive();
        std::optional<size_t> cut;
        std::optional<std::pair<int, std::string>> ov;
        {
            std::map<std::string, std::string> headers;
            // Headers are copied for POST only, as Record keeps nothing else of other requests.
            // When a header name repeats, the last value stays.
            if (req.method() == http::verb::post)
                for (auto& h : req) headers[std::string(h.name_string())] = std::string(h.value());
            server_.Record(method, target, path,
                           req.method() == http::verb::post ? std::move(req.body()) : std::string(),
                           std::move(headers));
            // Taken only after Record has returned, because Record locks the same non-recursive
            // mutex. The cut and override are copied, so a test control changing them later does
            // not affect this answer.
            std::lock_guard lock(server_.mutex_);
            if (auto it = server_.cuts_.find(path); it != server_.cuts_.end()) cut = it->second;
            if (auto it = server_.overrides_.find(path); it != server_.overrides_.end())
                ov = it->second;
        }
        http::response<http::string_body> res;
        res.version(req.version());
        res.keep_alive(keep);
        res.set(http::field::server, "cricket-content");
        if (ov) {
            res.result(static_cast<http::status>(ov->first));
            res.set(http::field::content_type, "text/plain");
            res.body() = ov->second;
        } else if (path == o.timePath) {
            int64_t now;
            {
                std::lock_guard lock(server_.mutex_);
                now = server_.time_ ? *server_.time_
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
            // An empty result, meaning a malformed target or one outside the root, becomes 403; a
            // folder or missing file becomes 404.
            std::string file = ResolveUnderRoot(o.root, target);
            std::error_code fec;
            if (file.empty()) {
                res.result(http::status::forbidden);
            } else if (!std::filesystem::is_regular_file(file, fec)) {
                res.result(http::status::not_found);
            } else {
                SendFile(file, req, cut, method, target);
                return;
            }
        }
        // A cut of 4 on the 15-byte POST answer announces a Content-Length of 15, sends 4 bytes
        // and closes. prepare_payload is skipped on this path because it would announce the
        // shortened length.
        if (cut && *cut < res.body().size()) {
            size_t full = res.body().size();
            res.body().resize(*cut);
            res.content_length(full);
            server_.LogAccess(method, target, res.result_int(), *cut);
            Send(std::move(res), true);
            return;
        }
        res.prepare_payload();
        server_.LogAccess(method, target, res.result_int(), res.body().size());
        bool close = !res.keep_alive();
        Send(std::move(res), close);
    }

    // Answers 200 with the file, its first part, or its headers alone. The access line is logged
    // before sending, so its byte count is what is about to be sent, not what arrived.
    void SendFile(const std::string& file, const http::request<http::string_body>& req,
                  std::optional<size_t> cut, const std::string& method, const std::string& target) {
        beast::error_code ec;
        http::file_body::value_type body;
        body.open(file.c_str(), beast::file_mode::scan, ec);
        // The file can vanish or be unreadable even though Handle has just found it, so a failed
        // open also answers 404.
        if (ec) {
            http::response<http::string_body> res{http::status::not_found, req.version()};
            res.set(http::field::server, "cricket-content");
            res.keep_alive(req.keep_alive());
            res.prepare_payload();
            server_.LogAccess(method, target, 404, 0);
            bool close = !res.keep_alive();
            Send(std::move(res), close);
            return;
        }
        uint64_t size = body.size();
        if (cut && *cut < size) {
            // Announce the whole body, send part of it, then drop the connection.
            http::response<http::string_body> res{http::status::ok, req.version()};
            res.set(http::field::server, "cricket-content");
            res.set(http::field::content_type, MimeOf(file));
            std::string part(*cut, '\0');
            std::ifstream in(file, std::ios::binary);
            in.read(part.data(), static_cast<std::streamsize>(part.size()));
            // Keeps only the bytes really read, in case the file has become shorter since its size
            // was taken.
            part.resize(static_cast<size_t>(in.gcount()));
            res.body() = std::move(part);
            res.content_length(size);
            server_.LogAccess(method, target, 200, res.body().size());
            Send(std::move(res), true);
            return;
        }
        // HEAD announces the length a GET would have, with an empty body type so that no file
        // bytes follow.
        if (req.method() == http::verb::head) {
            http::response<http::empty_body> res{http::status::ok, req.version()};
            res.set(http::field::server, "cricket-content");
            res.set(http::field::content_type, MimeOf(file));
            res.content_length(size);
            res.keep_alive(req.keep_alive());
            server_.LogAccess(method, target, 200, 0);
            bool close = !res.keep_alive();
            Send(std::move(res), close);
            return;
        }
        // The open file moves into the response, and the serializer reads it piece by piece
        // instead of loading it whole.
        http::response<http::file_body> res{std::piecewise_construct,
                                            std::make_tuple(std::move(body)),
                                            std::make_tuple(http::status::ok, req.version())};
        res.set(http::field::server, "cricket-content");
        res.set(http::field::content_type, MimeOf(file));
        res.content_length(size);
        res.keep_alive(req.keep_alive());
        server_.LogAccess(method, target, 200, size);
        bool close = !res.keep_alive();
        Send(std::move(res), close);
    }

    // Moves the message into shared storage that outlives the caller. `close` decides whether the
    // connection ends or reads another request once the write is done.
    template <class Body>
    void Send(http::response<Body>&& msg, bool close) {
        auto out = std::make_shared<Outgoing<Body>>(std::move(msg));
        out->close = close;
        WriteSome(out);
    }

    template <class Body>
    void WriteSome(std::shared_ptr<Outgoing<Body>> out) {
        // The deadline is renewed for each piece, so a large file may take far longer than
        // writeTimeout in total as long as every piece gets through in time.
        stream_.expires_after(Seconds(server_.options_.writeTimeout));
        http::async_write_some(stream_, out->sr,
                               [self = shared_from_this(), out](beast::error_code ec, size_t) {
                                   // The handler holds both the session and the response, which
                                   // keeps them alive between pieces. Read is called only after
                                   // the last piece, so requests on a connection are answered one
                                   // at a time and in order.
                                   if (ec) return self->Close();
                                   if (!out->sr.is_done()) return self->WriteSome(out);
                                   if (out->close) return self->Close();
                                   self->Read();
                               });
    }

    void Close() { CloseSocket(stream_); }

    ContentServer& server_;
    beast::tcp_stream stream_;
    beast::flat_buffer buffer_{8192};
    std::optional<http::request_parser<http::string_body>> parser_;
    std::shared_ptr<std::atomic<int>> open_;
    std::chrono::steady_clock::time_point requestDeadline_;
};

ContentServer::ContentServer(Options options)
    : options_(std::move(options)), impl_(std::make_unique<Impl>()) {}

ContentServer::~ContentServer() { Stop(); }

// Meaningful only after a successful Start: before that port_ is 0.
std::string ContentServer::BaseUrl() const {
    return "http://" + options_.host + ":" + std::to_string(port_);
}

// Decodes before checking, so "/%2e%2e/x" is treated like "/../x" and refused, while
// "/a/../b.json" normalizes to "b.json" and is allowed. Any failure gives an empty string.
std::string ContentServer::ResolveUnderRoot(const std::string& root, const std::string& target) {
    namespace fs = std::filesystem;
    bool ok = true;
    std::string decoded = PercentDecode(PathOf(target), &ok);
    // An embedded zero byte is refused because the file is later opened through a C string, which
    // would end there and name a different file.
    if (!ok || decoded.empty() || decoded[0] != '/' || decoded.find('\0') != std::string::npos)
        return {};
    fs::path rel = fs::path(decoded.substr(1)).lexically_normal();
    for (auto& part : rel)
        if (part == "..") return {};
    std::error_code ec;
    fs::path base = fs::weakly_canonical(fs::path(root), ec);
    if (ec) return {};
    // Resolves symbolic links, so a link leading out of the root fails the comparison below. So
    // does "//etc/x": its remainder is absolute and replaces the base when joined.
    fs::path full = fs::weakly_canonical(base / rel, ec);
    if (ec) return {};
    auto b = base.string(), f = full.string();
    // The slash test stops sibling folders that share a prefix: with base "/srv/data", the path
    // "/srv/data2/x" matches the first 9 characters but has '2' where '/' is required.
    if (f.compare(0, b.size(), b) != 0 || (f.size() > b.size() && f[b.size()] != '/')) return {};
    return f;
}

// Returns true at once when already running, and false with a logged error when the address cannot
// be listened on. The port is stored before connections are accepted, so BaseUrl is right as soon
// as this returns.
bool ContentServer::Start() {
    if (running_) return true;
    Listener& listener = impl_->listener;
    listener.Prepare(options_.threads);
    std::string error;
    if (!listener.Listen(options_.host, options_.port, &error)) {
        engine::Debug::LogError("Content server cannot listen: " + error);
        return false;
    }
    port_ = listener.port();
    running_ = true;
    // The callback and the sessions refer to this server by address, so it must outlive them; the
    // destructor calls Stop for that reason.
    listener.Run([this](tcp::socket socket, const std::string& address) {
        auto session = std::make_shared<Session>(*this, std::move(socket), impl_->open);
        if (Admit(session, address))
            session->Start();
        else
            session->Refuse();  // over the limits: refused rather than queued
    });
    return true;
}

void ContentServer::Stop() {
    // The exchange lets one caller through, so the destructor after an explicit Stop, or after a
    // failed Start, does nothing here.
    if (!running_.exchange(false)) return;
    impl_->listener.Halt();
    impl_->listener.Close();  // drops the sessions still queued, closing their sockets
}

// Keeps both limits by taking an old entry out before adding the new one. The victim's entry goes
// at once, not when its socket closes, so its later Forget finds nothing and the address is not
// counted down twice.
bool ContentServer::Admit(const std::shared_ptr<Session>& session, const std::string& address) {
    std::weak_ptr<Session> victim;
    {
        std::lock_guard lock(impl_->admitMutex);
        auto& list = impl_->admitted;
        auto count = [&](const std::string& a) {
            auto it = impl_->perAddress.find(a);
            return it == impl_->perAddress.end() ? 0 : it->second;
        };
        // Takes out the oldest connection still waiting for its header (of `address` only
        // when given); false when none waits.
        auto replace = [&](const std::string* of) {
            for (auto it = list.begin(); it != list.end(); ++it) {
                if ((of && it->address != *of) || !it->waiting->load()) continue;
                victim = it->session;
                if (--impl_->perAddress[it->address] <= 0) impl_->perAddress.erase(it->address);
                list.erase(it);
                return true;
            }
            return false;
        };
        // The address limit is tested first, so a client at its own limit can displace only its
        // own connections. A limit of zero or less counts as 1.
        if (count(address) >= std::max(1, options_.maxConnectionsPerAddress)) {
            if (!replace(&address)) return false;
        } else if (static_cast<int>(list.size()) >= std::max(1, options_.maxConnections)) {
            if (!replace(nullptr)) return false;
        }
        session->id_ = impl_->nextId++;
        list.push_back({session->id_, address, session->waiting_, session});
        ++impl_->perAddress[address];
    }
    // Done after the lock is released: if this turns out to be the last reference, the session's
    // destructor locks admitMutex. A victim that has already ended is neither evicted nor counted
    // as replaced.
    if (auto old = victim.lock()) {
        impl_->replaced.fetch_add(1);
        old->Evict();
    }
    return true;
}

// An id that is no longer listed is ignored, which is the normal case for a replaced session.
void ContentServer::Forget(uint64_t id) {
    std::lock_guard lock(impl_->admitMutex);
    for (auto it = impl_->admitted.begin(); it != impl_->admitted.end(); ++it) {
        if (it->id != id) continue;
        if (--impl_->perAddress[it->address] <= 0) impl_->perAddress.erase(it->address);
        impl_->admitted.erase(it);
        return;
    }
}

int ContentServer::OpenConnections() const { return impl_->open->load(); }

int ContentServer::ReplacedConnections() const { return impl_->replaced.load(); }

// Locks mutex_ itself, so callers must not hold it. Once maxCountedPaths paths are known, new ones
// are not counted, but the known ones still go up.
void ContentServer::Record(const std::string& method, const std::string& target,
                           const std::string& path, std::string body,
                           std::map<std::string, std::string> headers) {
    std::lock_guard lock(mutex_);
    if (auto it = counts_.find(path); it != counts_.end())
        it->second++;
    else if (counts_.size() < options_.maxCountedPaths)
        counts_[path] = 1;
    if (method != "POST") return;
    // The size must be added before the body is moved away on the next line.
    postBytes_ += body.size();
    posts_.push_back(RecordedPost{target, std::move(body), std::move(headers)});
    // Drops from the oldest end until both limits hold. At the default of 16 MiB, sixteen posts of
    // 1 MiB fit exactly and a seventeenth pushes out the first; a post larger than the limit alone
    // is dropped too. Targets and headers do not count towards the bytes.
    while (!posts_.empty() &&
           (posts_.size() > options_.maxPostsKept || postBytes_ > options_.maxPostBytesKept)) {
        postBytes_ -= posts_.front().body.size();
        posts_.pop_front();
    }
}

void ContentServer::LogAccess(const std::string& method, const std::string& target, int status,
                              uint64_t bytes) const {
    if (!options_.accessLog) return;
    // Control characters of the target would forge log lines: show them escaped.
    std::string shown;
    // The unsigned type matters: bytes from 0x80 up would be negative as signed char and be
    // escaped as control characters. A line feed is shown as \x0a.
    for (unsigned char c : target) {
        if (c < 0x20 || c == 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            shown += buf;
        } else {
            shown.push_back(static_cast<char>(c));
        }
    }
    std::string line =
        method + " " + shown + " " + std::to_string(status) + " " + std::to_string(bytes) + "\n";
    // Static, so all servers in the process share it and their lines do not mix. The flush makes
    // each line visible at once when stdout is a pipe.
    static std::mutex outMutex;
    std::lock_guard lock(outMutex);
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

// Returns a copy, oldest first, which later requests do not change.
std::vector<ContentServer::RecordedPost> ContentServer::Posts() const {
    std::lock_guard lock(mutex_);
    return {posts_.begin(), posts_.end()};
}

// Expects the path without its query, spelled as the client sent it. Gives 0 for a path not
// requested or not counted because the table was full.
int ContentServer::RequestCount(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = counts_.find(path);
    return it == counts_.end() ? 0 : it->second;
}

// Applies to every method on this path from the next request on, replacing any earlier override.
// Requests are still recorded and counted.
void ContentServer::SetOverride(const std::string& path, int status, const std::string& body) {
    std::lock_guard lock(mutex_);
    overrides_[path] = {status, body};
}

void ContentServer::ClearOverride(const std::string& path) {
    std::lock_guard lock(mutex_);
    overrides_.erase(path);
}

// A cut of 0 sends the headers alone; one at or above the body size has no effect. It applies to
// overridden answers as well as files.
void ContentServer::SetCut(const std::string& path, size_t bytes) {
    std::lock_guard lock(mutex_);
    cuts_[path] = bytes;
}

// Zero is a set time like any other; only an empty optional returns to the wall clock.
void ContentServer::SetTime(std::optional<int64_t> epochSeconds) {
    std::lock_guard lock(mutex_);
    time_ = epochSeconds;
}

}  // namespace cricket::server
