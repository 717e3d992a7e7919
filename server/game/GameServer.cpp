/*
 * Runs the game server: accepts connections, answers HTTP requests and passes websocket messages
 * between the players of a match. A connection starts as an HttpSession; an upgrade moves its
 * socket into a WsSession, which reports logins, frames and departures to the hub,
 * GameServer::Impl. The hub finds a user's session in `sessions` and keeps matches, rooms and
 * invitations in the presence store. Its state has no locks, so while the server runs it belongs
 * to the listener's one I/O thread; DisconnectUser posts to that thread and GetStats reads
 * atomics. Start opens the stores before it listens, and Stop halts the listener before it clears
 * anything.
 */
#include "server/game/GameServer.h"

#include <algorithm>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>

#include "engine/log/Debug.h"
#include "server/game/Contents.h"
#include "server/game/Friends.h"
#include "server/game/GameStore.h"
#include "server/game/Presence.h"
#include "server/game/RoomTable.h"
#include "server/http/Listener.h"

namespace cricket::server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using json = nlohmann::json;

namespace {

// Login types of the websocket address (the query text after "?").
enum LoginType { kFresh = 0, kReconnect = 1, kContest = 2, kContestReconnect = 3 };
// "loginError" statuses.
enum LoginError { kInvalidToken = 1, kLoggedIn = 3, kInvalidContest = 5 };

// The content travels as a JSON string even when it holds JSON itself, so its quotes are escaped
// once more. Sender and content tolerate ill-formed UTF-8; mType is dumped with the default
// handler, which throws on it, and the relay passes one of the three types OnFrame has matched.
std::string Envelope(const std::string& from, const std::string& mType,
                     const std::string& content) {
    return "{\"from\":" + json(from).dump(-1, ' ', false, json::error_handler_t::replace) +
           ",\"mType\":" + json(mType).dump() +
           ",\"content\":" + json(content).dump(-1, ' ', false, json::error_handler_t::replace) +
           "}";
}

// A missing key, a value of another type and a non-object all give an empty string. Numbers are
// not converted: {"gameLevel": 5} reads as empty, {"gameLevel": "5"} as 5.
std::string JsonString(const json& j, const char* key) {
    if (!j.is_object()) return {};
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Open connections of each client address.
struct AddressCounts {
    // Locked although the hub runs on one thread, since the thread that calls Stop can release
    // sessions, and their tokens with them.
    std::mutex mutex;
    std::map<std::string, int> open;
    int Of(const std::string& a) {
        std::lock_guard lock(mutex);
        auto it = open.find(a);
        return it == open.end() ? 0 : it->second;
    }
};

// Counts an open connection, in all and for its address, for as long as one of its sessions
// holds it.
struct ConnectionToken {
    // The HTTP session hands its token on to the websocket session, so an upgraded connection is
    // still counted once. The counters are shared pointers, which lets a token released late still
    // count itself down.
    ConnectionToken(std::shared_ptr<std::atomic<int>> c, std::shared_ptr<AddressCounts> a,
                    std::string addr)
        : count(std::move(c)), addresses(std::move(a)), address(std::move(addr)) {
        count->fetch_add(1);
        std::lock_guard lock(addresses->mutex);
        ++addresses->open[address];
    }
    ~ConnectionToken() {
        count->fetch_sub(1);
        std::lock_guard lock(addresses->mutex);
        // An address without connections loses its entry, or the map would grow with every address
        // ever seen.
        if (--addresses->open[address] <= 0) addresses->open.erase(address);
    }
    std::shared_ptr<std::atomic<int>> count;
    std::shared_ptr<AddressCounts> addresses;
    std::string address;
};

}  // namespace

class WsSession;

// The hub: everything but the sockets' own reading and writing, on the I/O thread.
struct GameServer::Impl {
    // Seed 0 draws a random one; any other value makes tosses and bot names repeat from run to
    // run.
    explicit Impl(const Options& o) : options(o), rng(o.seed ? o.seed : std::random_device{}()) {}

    const Options& options;
    std::shared_ptr<std::atomic<int>> open = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<AddressCounts> perAddress = std::make_shared<AddressCounts>();
    Listener listener;  // one thread: the hub's state needs no locks
    GameStore store;
    std::unique_ptr<PresenceStore> presence = std::make_unique<InProcessPresence>();
    RoomTable rooms;
    // Declared after store and presence because it takes references to both, and members are
    // constructed in the order of declaration.
    Friends friends{store, presence,
                    [this](const std::string& to, const std::string& from, const std::string& type,
                           const std::string& content) { SendTo(to, from, type, content); }};
    std::unique_ptr<ContestHub> contests;
    std::map<std::string, std::shared_ptr<WsSession>> sessions;
    // An entry means that this player is away from a match that was still being played and may yet
    // come back; OnRelay holds frames and OnUpgraded replays them on that condition.
    std::map<std::string, std::unique_ptr<asio::steady_timer>> graceTimers;
    std::map<std::string, std::deque<std::string>> held;  // relays for an absent player
    std::mt19937_64 rng;
    // Changed by the hub and read by GetStats from other threads, hence atomic.
    std::atomic<int> loggedIn{0};
    std::atomic<int64_t> dropped{0};
    std::atomic<int64_t> refused{0};
    std::chrono::steady_clock::time_point lastRefusalLog{};
    int64_t refusalsSinceLog = 0;

    // Serves a new connection, or closes it at once over the limits.
    void OnConnection(tcp::socket socket, const std::string& address);
    // Answers one request; `route` names what was asked (no token or id).
    http::response<http::string_body> ServePicture(const http::request<http::string_body>& req,
                                                   const std::string& id,
                                                   http::response<http::string_body>& res,
                                                   std::string* routeName);
    http::response<http::string_body> HandleHttp(const http::request<http::string_body>& req,
                                                 std::string* route);
    void LogAccess(const std::string& method, const std::string& route, int status) const;

    // Websocket side.
    void OnUpgraded(const std::shared_ptr<WsSession>& s, const std::string& target);
    void OnFrame(const std::shared_ptr<WsSession>& s, const std::string& text);
    void OnGone(const std::shared_ptr<WsSession>& s);
    void SendTo(const std::string& userId, const std::string& from, const std::string& mType,
                const std::string& content);
    void Refuse(const std::shared_ptr<WsSession>& s, int status, const std::string& why);

    void OnUserData(const std::string& user, const Pairs& p);
    void OnRoomsInfo(const std::string& user);
    void OnInGameFriends(const std::string& user, const Pairs& p);
    void OnGameRequest(const std::string& user, const Pairs& p);
    void OnInvitation(const std::string& user, const std::string& target, const Pairs& p);
    void OnFriendGameResponse(const std::string& user, const Pairs& p);
    void OnBotRequest(const std::string& user);
    void OnRelay(const std::string& user, const std::string& mType, const std::string& content);
    void OnQuit(const std::string& user);
    void OnMatchEnd(const std::string& user);
    void OnUpdateLevel(const std::string& user, const Pairs& p);
    void OnFocus(const std::string& user, const Pairs& p);

    void TakeProfile(const std::string& user, const Pairs& p);
    // The user plays a match and has not reported its end.
    bool Running(const std::string& user) const;
    void StartMatch(const std::string& a, const std::string& b, int64_t bet, bool friendly);
    std::string MatchAnswer(const OnlineUser& other, int toss, bool friendly) const;
    void EndGrace(const std::string& user);
};

// One websocket client: reads frames, writes a bounded queue of messages in order.
class WsSession : public std::enable_shared_from_this<WsSession> {
public:
    WsSession(GameServer::Impl& hub, tcp::socket socket, std::shared_ptr<ConnectionToken> token)
        : hub_(hub), ws_(std::move(socket)), token_(std::move(token)) {}

    void Accept(http::request<http::string_body> req) {
        // Time-outs are left to the websocket layer, which gets its own handshake and idle limits
        // below. With keep-alive pings on, a client that is silent but answers pings is not cut
        // off as idle.
        beast::get_lowest_layer(ws_).expires_never();
        websocket::stream_base::timeout t{};
        t.handshake_timeout = Seconds(hub_.options.loginTimeout);
        t.idle_timeout = Seconds(hub_.options.idleTimeout);
        t.keep_alive_pings = true;
        ws_.set_option(t);
        // A longer message ends the read with message_too_big, which Read turns into a drop.
        ws_.read_message_max(hub_.options.maxFrameBytes);
        ws_.set_option(websocket::stream_base::decorator(
            [](websocket::response_type& res) { res.set(http::field::server, "cricket-game"); }));
        std::string target(req.target());
        ws_.async_accept(req, [self = shared_from_this(), target](beast::error_code ec) {
            if (ec) return self->Gone();
            self->hub_.OnUpgraded(self, target);
            // A refused login is still open at this point while its loginError goes out, so it is
            // read from as well; OnFrame ignores its frames because loggedIn is false.
            if (self->open_) self->Read();
        });
    }

    void Send(std::string text) {
        if (!open_ || closing_) return;
        // The message being written still counts, as it stays at the front until done. Drop
        // reaches the hub's OnGone before Send returns and may erase this user from `sessions`, so
        // a caller must not go on using an iterator to that entry.
        if (outbox_.size() >= hub_.options.maxSendQueue) {
            Drop("send queue full (" + std::to_string(outbox_.size()) + " messages)");
            return;
        }
        outbox_.push_back(std::move(text));
        // The stream allows one write at a time; when one is under way, its handler picks up the
        // new message.
        if (!writing_) Write();
    }

    // Sends what is queued, then closes normally.
    void CloseAfterSend() {
        // From here on Send ignores new messages. If a write is running, its handler closes the
        // connection once the queue is empty.
        closing_ = true;
        if (!writing_) DoClose();
    }

    // Closes the socket at once; the hub hears of it through Gone().
    void Drop(const std::string& why) {
        // A second drop does nothing, so a session counts once in `dropped`.
        if (!open_) return;
        engine::Debug::LogWarning("Game server: dropping " + Who() + ": " + why);
        hub_.dropped.fetch_add(1);
        Kill();
    }

    // Closes without the hub hearing of it (the user's socket was replaced).
    void Detach() {
        // Set before Kill, because Kill runs Gone, which would otherwise tell the hub that the
        // user left just as the new socket takes over.
        detached_ = true;
        Kill();
    }

    std::string Who() const { return userId.empty() ? "a client" : "user " + userId; }
    bool IsOpen() const { return open_; }

    std::string userId;
    std::string deviceId;
    int loginType = kFresh;
    int64_t contestId = -1;  // the contest a contest login joined
    bool loggedIn = false;
    // Shared by binary frames, malformed frames and refused relays: three of them in all are
    // logged for a session, so a faulty client cannot flood the log.
    int badFrames = 0;

private:
    // One message's share of the client's rate: a bucket of `messageBurst` refilled at
    // `maxMessagesPerSecond`.
    bool TakeMessageBudget() {
        double rate = hub_.options.maxMessagesPerSecond;
        if (rate <= 0) return true;
        auto now = std::chrono::steady_clock::now();
        // At least 1, because a message costs a whole unit and a smaller bucket could never pay
        // for one. With rate 10 and burst 20, twenty messages at once pass, the next is over the
        // limit, and 0.1 seconds later there is room for one more.
        double burst = std::max(1.0, hub_.options.messageBurst);
        if (budgetAt_ == std::chrono::steady_clock::time_point{}) budget_ = burst;
        // On the first message budgetAt_ is still the clock's zero point and the refill is huge;
        // the min keeps the budget at burst.
        budget_ = std::min(burst,
                           budget_ + rate * std::chrono::duration<double>(now - budgetAt_).count());
        budgetAt_ = now;
        if (budget_ < 1) return false;
        budget_ -= 1;
        return true;
    }

    // Closing the socket makes a pending read or write finish with an error. Their handlers then
    // call Gone again, which does nothing the second time.
    void Kill() {
        open_ = false;
        CloseSocket(beast::get_lowest_layer(ws_).socket());
        Gone();
    }

    void Read() {
        ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code ec, size_t) {
            if (ec) {
                // Broken limits and broken protocol go through Drop, so they are logged and
                // counted. A normal close, an end of stream, a reset or a cancelled read ends
                // quietly, and other errors are logged without being counted as dropped.
                if (ec == websocket::error::message_too_big)
                    self->Drop("frame over " + std::to_string(self->hub_.options.maxFrameBytes) +
                               " bytes");
                else if (ec == beast::error::timeout)
                    self->Drop("idle time-out");
                else if (ec == websocket::error::bad_frame_payload)
                    self->Drop("text frame that is not UTF-8");
                else if (ec == websocket::condition::protocol_violation)
                    self->Drop("protocol violation (" + ec.message() + ")");
                else if (ec != websocket::error::closed && ec != asio::error::eof &&
                         ec != asio::error::operation_aborted &&
                         ec != asio::error::connection_reset)
                    engine::Debug::LogWarning("Game server: connection of " + self->Who() +
                                              " ended: " + ec.message());
                return self->Gone();
            }
            // Charged for each message read, before its type is looked at, so binary and malformed
            // frames use up the budget too.
            if (!self->TakeMessageBudget())
                return self->Drop(
                    "over " +
                    std::to_string(static_cast<int>(self->hub_.options.maxMessagesPerSecond)) +
                    " messages a second");
            bool text = self->ws_.got_text();
            std::string data = beast::buffers_to_string(self->buffer_.data());
            // The next read appends to the buffer, so without this the following message would
            // arrive glued to this one.
            self->buffer_.consume(self->buffer_.size());
            if (text)
                self->hub_.OnFrame(self, data);
            else if (self->badFrames++ < 3)
                engine::Debug::LogWarning("Game server: binary frame of " +
                                          std::to_string(data.size()) + " bytes from " +
                                          self->Who() + " ignored");
            // Handling the frame may have dropped this very session. The next read starts after
            // the frame is done, which keeps a client's messages in order.
            if (self->open_) self->Read();
        });
    }

    void Write() {
        writing_ = true;
        ws_.text(true);
        // The write refers to the string inside the queue, so it stays there until the handler
        // pops it. Appending to a deque does not move its elements, so Send may queue more
        // meanwhile.
        ws_.async_write(asio::buffer(outbox_.front()),
                        [self = shared_from_this()](beast::error_code ec, size_t) {
                            self->writing_ = false;
                            if (ec) return self->Gone();
                            self->outbox_.pop_front();
                            // The session may have been closed while the write was under way;
                            // nothing further may be started on it then.
                            if (!self->open_) return;
                            if (!self->outbox_.empty()) return self->Write();
                            if (self->closing_) self->DoClose();
                        });
    }

    void DoClose() {
        if (!open_) return;
        // The handshake time-out set in Accept also limits the closing handshake, so a client that
        // never answers does not keep the socket. Kill runs whatever the result.
        ws_.async_close(websocket::close_code::normal,
                        [self = shared_from_this()](beast::error_code) { self->Kill(); });
    }

    // Reached from failed reads, failed writes and Kill, often more than once for a session; gone_
    // lets the hub hear of it a single time. open_ is cleared first, so nothing the hub does in
    // OnGone can write to this socket.
    void Gone() {
        open_ = false;
        if (gone_) return;
        gone_ = true;
        if (!detached_) hub_.OnGone(shared_from_this());
    }

    GameServer::Impl& hub_;
    websocket::stream<beast::tcp_stream> ws_;
    std::shared_ptr<ConnectionToken> token_;
    beast::flat_buffer buffer_;
    std::deque<std::string> outbox_;
    bool open_ = true;
    bool writing_ = false;
    bool closing_ = false;
    bool detached_ = false;
    bool gone_ = false;
    double budget_ = 0;
    std::chrono::steady_clock::time_point budgetAt_{};
};

// One plain connection: reads HTTP requests with a deadline and answers them, or hands the
// socket to a websocket session on an upgrade.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(GameServer::Impl& hub, tcp::socket socket, std::shared_ptr<ConnectionToken> t)
        : hub_(hub), stream_(std::move(socket)), token_(std::move(t)) {}

    void Read() {
        // A parser serves one message, so a kept-alive connection needs a new one for each
        // request. buffer_ is kept, since it may already hold the start of the next request.
        NewRequest(parser_, 64 * 1024, 8 * 1024);
        stream_.expires_after(Seconds(hub_.options.loginTimeout));
        http::async_read(
            stream_, buffer_, *parser_,
            [self = shared_from_this()](beast::error_code ec, size_t) { self->OnRead(ec); });
    }

private:
    void OnRead(beast::error_code ec) {
        // The rest of the body is still unread on the connection, so it cannot be used for another
        // request: the answer asks for a close, and Write then closes it.
        if (ec == http::error::body_limit) {
            http::response<http::string_body> res{http::status::payload_too_large, 11};
            res.keep_alive(false);
            res.prepare_payload();
            return Write(std::move(res));
        }
        if (ec) return Close();
        auto req = parser_->release();
        if (websocket::is_upgrade(req)) {
            // The socket leaves this session, which ends when its last handler returns. The token
            // is shared with the new session, so the connection stays counted without a gap.
            auto ws = std::make_shared<WsSession>(hub_, stream_.release_socket(), token_);
            ws->Accept(std::move(req));
            return;
        }
        std::string route;
        auto res = hub_.HandleHttp(req, &route);
        hub_.LogAccess(std::string(req.method_string()), route, res.result_int());
        Write(std::move(res));
    }

    void Write(http::response<http::string_body> res) {
        // The asynchronous write refers to the message until it is done, so the handler holds a
        // share of it. Only after that is the next request read, which keeps answers in the order
        // of requests.
        auto msg = std::make_shared<http::response<http::string_body>>(std::move(res));
        stream_.expires_after(Seconds(hub_.options.loginTimeout));
        http::async_write(stream_, *msg,
                          [self = shared_from_this(), msg](beast::error_code ec, size_t) {
                              if (ec || !msg->keep_alive()) return self->Close();
                              self->Read();
                          });
    }

    void Close() { CloseSocket(stream_); }

    GameServer::Impl& hub_;
    beast::tcp_stream stream_;
    std::shared_ptr<ConnectionToken> token_;
    beast::flat_buffer buffer_{8192};
    std::optional<http::request_parser<http::string_body>> parser_;
};

// ---------------------------------------------------------------------------------------------
// Accepting

void GameServer::Impl::OnConnection(tcp::socket socket, const std::string& address) {
    // A limit of 0 or less counts as 1 here. Both limits are tested before this connection's token
    // exists, so the counts are those of the others: with a limit of 4, the fifth connection is
    // refused.
    const bool addressFull =
        perAddress->Of(address) >= std::max(1, options.maxConnectionsPerAddress);
    if (open->load() >= options.maxConnections || addressFull) {
        CloseSocket(socket);
        refused.fetch_add(1);
        ++refusalsSinceLog;
        auto now = std::chrono::steady_clock::now();
        // One line a second at most, carrying the refusals since the last line. If the first is
        // logged as 1 and 39 more follow within the second, the next one after that logs 40.
        if (now - lastRefusalLog > std::chrono::seconds(1)) {
            engine::Debug::LogWarning(
                "Game server: " + std::to_string(refusalsSinceLog) +
                " connection(s) refused, limit of " +
                (addressFull ? std::to_string(options.maxConnectionsPerAddress) + " for one address"
                             : std::to_string(options.maxConnections)) +
                " reached");
            refusalsSinceLog = 0;
            lastRefusalLog = now;
        }
        return;
    }
    // Made after the limits have passed; a refused connection never enters the counts.
    auto token = std::make_shared<ConnectionToken>(open, perAddress, address);
    // Small in-match frames go out at once, not held back to be coalesced.
    beast::error_code ignored;
    socket.set_option(tcp::no_delay(true), ignored);
    // No one else holds the session: the handler of its pending read keeps it alive.
    std::make_shared<HttpSession>(*this, std::move(socket), token)->Read();
}

// ---------------------------------------------------------------------------------------------
// HTTP

void GameServer::Impl::LogAccess(const std::string& method, const std::string& route,
                                 int status) const {
    if (!options.accessLog) return;
    // Written with a single call and flushed, so the line appears whole and at once even when
    // stdout is a file or pipe.
    std::string line = method + " " + route + " " + std::to_string(status) + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

// Profile pictures of the local accounts: "/picture/<id>" answers "<id>.png" of the data
// folder's "pictures" folder. An id names a file there only (letters, digits, "-", "_", ".").
http::response<http::string_body> GameServer::Impl::ServePicture(
    const http::request<http::string_body>& req, const std::string& id,
    http::response<http::string_body>& res, std::string* routeName) {
    constexpr size_t kMaxPictureBytes = 2u * 1024u * 1024u;
    *routeName = "/picture/";
    // There is no slash among the permitted characters and the first may not be a dot, so ids such
    // as ".." get the same 404 as a picture that does not exist.
    const bool plain = !id.empty() && id.size() <= 64 && id[0] != '.' &&
                       std::all_of(id.begin(), id.end(), [](unsigned char c) {
                           // The character is taken as unsigned because isalnum is undefined for
                           // negative values, which bytes above 127 can have as plain char.
                           return std::isalnum(c) || c == '-' || c == '_' || c == '.';
                       });
    std::string bytes;
    if (plain && req.method() == http::verb::get) {
        std::ifstream in(std::filesystem::path(options.dataDir) / "pictures" / (id + ".png"),
                         std::ios::binary);
        if (in) bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // A bad id, another method than GET, a missing or empty file and one over 2 MiB all end here
    // with the same answer.
    if (bytes.empty() || bytes.size() > kMaxPictureBytes) {
        res.result(http::status::not_found);
        res.body() = json{{"result", 0}, {"error", "no picture"}}.dump();
    } else {
        res.set(http::field::content_type, "image/png");
        res.body() = std::move(bytes);
    }
    res.prepare_payload();
    return res;
}

http::response<http::string_body> GameServer::Impl::HandleHttp(
    const http::request<http::string_body>& req, std::string* routeName) {
    *routeName = "(unknown)";
    http::response<http::string_body> res{http::status::ok, req.version()};
    res.set(http::field::server, "cricket-game");
    res.set(http::field::content_type, "application/json");
    res.keep_alive(req.keep_alive());
    // prepare_payload derives the content length from the body, so it has to follow the
    // assignment. The response is returned as a copy of res.
    auto answer = [&](json j) {
        res.body() = j.dump();
        res.prepare_payload();
        return res;
    };
    auto fail = [&](http::status st, const char* why) {
        res.result(st);
        return answer(json{{"result", 0}, {"error", why}});
    };

    std::string path(req.target().substr(0, req.target().find('?')));
    // The prefix is optional. Cutting 13 characters keeps the slash that follows:
    // "/GSGameServer/picture/7" becomes "/picture/7", and the 9 characters of "/picture/" then
    // leave the id "7".
    if (path.rfind("/GSGameServer/", 0) == 0) path = path.substr(13);
    if (path.rfind("/picture/", 0) == 0) return ServePicture(req, path.substr(9), res, routeName);
    std::string prefix = "/" + options.gameId + "/";
    if (path.rfind(prefix, 0) != 0) return fail(http::status::not_found, "unknown path");
    std::string route = path.substr(prefix.size());
    // The contests see the route before the table below does; an empty result means it is not one
    // of theirs.
    if (auto c =
            contests->HandleHttp(route, req.method() == http::verb::post, req.body(), routeName)) {
        res.result(static_cast<http::status>(c->status));
        res.set(http::field::content_type, c->contentType);
        res.body() = std::move(c->body);
        res.prepare_payload();
        return res;
    }
    static const char* kRoutes[] = {"Update/Create/DeviceInformation/",
                                    "Update/Create/User/",
                                    "updateLevel/",
                                    "Active/",
                                    "Inactive/",
                                    "modeChange/",
                                    "onlineuser/onClose/",
                                    "getUsersData/"};
    std::string which;
    // No entry is the beginning of another, so at most one matches and the order does not matter.
    // What follows the prefix in the path is not kept.
    for (const char* r : kRoutes)
        if (route.rfind(r, 0) == 0) which = r;
    if (which.empty()) return fail(http::status::not_found, "unknown path");
    // Only the route is logged: the token and ids after it stay out of the log.
    *routeName = "/" + which;
    if (req.method() != http::verb::post) return fail(http::status::method_not_allowed, "POST");
    // Answered before the JSON parsing, which would reject such a body.
    if (which == "getUsersData/") {  // a plain-text list of ids
        res.body() = friends.SearchUsers(req.body());
        res.prepare_payload();
        return res;
    }
    // With exceptions turned off, unparsable text gives a discarded value; that is no object
    // either, so both cases get the 400.
    json body = json::parse(req.body(), nullptr, false);
    if (!body.is_object()) return fail(http::status::bad_request, "body is not a JSON object");

    if (which == "Update/Create/DeviceInformation/") {
        // value() returns whatever stands under the key, object or not; JsonString turns a wrong
        // type into an empty string, so it needs no check here.
        std::string dv = JsonString(body.value("userDeviceInfo", json::object()), "dvId");
        if (!PlainId(dv)) return fail(http::status::bad_request, "no device id");
        auto login = store.LoginDevice(dv);
        if (!login) return answer(json{{"result", 0}, {"error", "store"}});
        engine::Debug::Log("Game server: device login of " + login->guestId);
        return answer(json{{"result", 1}, {"userName", login->guestId}, {"uaId", login->uaId}});
    }
    if (which == "Update/Create/User/") {
        json social = body.value("userSocialinfo", json::object());
        std::string dv = JsonString(body.value("userDeviceInfo", json::object()), "dvId");
        std::string fb = JsonString(social, "facebookId");
        if (!PlainId(dv) || !PlainId(fb)) return fail(http::status::bad_request, "no ids");
        std::string name = JsonString(social, "fFirstName");
        std::string last = JsonString(social, "fLastName");
        // The blank is added just between two names: "Ann" and "Lee" give "Ann Lee", while a last
        // name alone gives "Lee".
        if (!last.empty()) name += (name.empty() ? "" : " ") + last;
        int64_t xp = StrictInt(JsonString(social, "userLevel")).value_or(0);
        // The social service's secret for the account comes as a header, beside the record.
        std::string secret(req[kSocialTokenHeader]);
        std::string refused;
        auto login =
            store.LoginSocial(dv, fb, secret, CleanValue(name, 64),
                              CleanValue(JsonString(social, "fProfilePic"), 512), xp, &refused);
        if (!login) {
            engine::Debug::LogWarning("Game server: social login of " + fb +
                                      " refused: " + refused);
            // The client learns whether the device is unknown; any other reason is reported as
            // "refused" and told in the log alone.
            return answer(
                json{{"result", 0},
                     {"error", refused == "unknown device" ? "unknown device" : "refused"}});
        }
        engine::Debug::Log("Game server: social login of " + fb);
        return answer(json{{"result", 1}, {"SocialId", login->socialId}, {"userLevel", login->xp}});
    }
    if (which == "updateLevel/") {
        std::string dv = JsonString(body, "dvId");
        auto user = store.FindBySocialId(JsonString(body, "usId"));
        auto xp = StrictInt(JsonString(body, "gameLevel"));
        // The account named by the social id must belong to the device that sends the update.
        if (!user || !xp || !store.DeviceOwnsUser(dv, user->userId))
            return answer(json{{"result", 0}, {"error", "unknown user"}});
        store.SetExperience(user->userId, *xp);
        // The online lists read xp from the presence store, so it needs the new value beside the
        // account. User() hands out a copy that takes effect through SetOnline.
        if (auto online = presence->User(user->userId)) {
            online->xp = *xp;
            presence->SetOnline(*online);
        }
        return answer(json{{"result", 1}});
    }
    if (which == "onlineuser/onClose/") {
        store.SetMode(JsonString(body, "dvId"), "", false);
        return answer(json{{"result", 1}});
    }
    // Presence: every answer for a known device carries its user-active id.
    std::string dv = JsonString(body, "userDeviceId");
    std::string mode = CleanValue(JsonString(body, "mode"), 64);
    // "Active/", "Inactive/" and "modeChange/" are left at this point; a mode change counts as
    // active.
    bool active = which != "Inactive/";
    auto ua = store.ActiveId(dv, which == "Active/");
    if (!ua) return answer(json{{"result", 0}, {"error", "unknown device"}});
    store.SetMode(dv, mode, active);
    return answer(json{{"result", 1}, {"uaId", *ua}});
}

// ---------------------------------------------------------------------------------------------
// Websocket: logins and departures

void GameServer::Impl::Refuse(const std::shared_ptr<WsSession>& s, int status,
                              const std::string& why) {
    // The id is empty when the address itself was at fault. loggedIn stays false for a refused
    // session, so its departure does not touch another session of the same user.
    engine::Debug::LogWarning("Game server: login refused (status " + std::to_string(status) +
                              "): " + why);
    s->Send(Envelope(s->userId, "loginError", "status=" + std::to_string(status)));
    s->CloseAfterSend();
}

void GameServer::Impl::OnUpgraded(const std::shared_ptr<WsSession>& s, const std::string& target) {
    std::string path = target.substr(0, target.find('?'));
    std::string query =
        target.find('?') == std::string::npos ? "" : target.substr(target.find('?') + 1);
    std::vector<std::string> parts;
    // Starts behind the leading slash. A slash after the fifth part adds an empty sixth one, and
    // the count check below then refuses the address.
    for (size_t start = 1; start <= path.size();) {
        size_t slash = path.find('/', start);
        parts.push_back(
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    // "/Websocket/{game}/{device}/{user}/{token}"
    if (parts.size() != 5 || parts[0] != "Websocket" || parts[1] != options.gameId)
        return Refuse(s, kInvalidToken, "malformed address");
    // Decoding follows the split, so decoded text cannot change the number of parts.
    auto dv = DecodeSegment(parts[2]);
    auto user = DecodeSegment(parts[3]);
    if (!dv || !user || !PlainId(*dv) || !PlainId(*user))
        return Refuse(s, kInvalidToken, "malformed ids");
    int type;
    if (query.empty())
        type = kFresh;
    else if (query == "1")
        type = kReconnect;
    else if (query == "3")
        type = kContestReconnect;
    else if (query.rfind("2&", 0) == 0)
        type = kContest;
    else
        return Refuse(s, kInvalidToken, "unknown login type");
    if (!store.DeviceOwnsUser(*dv, *user))
        return Refuse(s, kInvalidToken, "user " + *user + " is not of the connecting device");
    s->userId = *user;
    s->deviceId = *dv;
    s->loginType = type;
    // Asked before an existing session is replaced: a refused contest login leaves the user's
    // current socket alone.
    if (type == kContest || type == kContestReconnect) {
        auto contest = contests->AdmitLogin(*user, type == kContest ? query : std::string());
        if (!contest) return Refuse(s, kInvalidContest, "no contest open");
        s->contestId = *contest;
    }

    if (auto old = sessions.find(*user); old != sessions.end()) {
        if (type == kFresh) return Refuse(s, kLoggedIn, "user " + *user + " already logged in");
        // A reconnection replaces a socket the server has not seen die yet.
        old->second->Detach();
        sessions.erase(old);
        loggedIn.fetch_sub(1);
    }
    s->loggedIn = true;
    // Has to be in place before the "login" message, because SendTo finds the session through this
    // map.
    sessions[*user] = s;
    loggedIn.fetch_add(1);

    OnlineUser online;
    online.userId = *user;
    if (auto row = store.FindUser(*user)) {
        online.name = row->name;
        online.xp = row->xp;
        online.url = row->url;
    }
    // Precedes the login answer so that "actualplayers" includes this user.
    presence->SetOnline(online);
    engine::Debug::Log("Game server: " + *user + " logged in (type " + std::to_string(type) + ")");
    SendTo(*user, *user, "login",
           "connection=" + std::to_string(type) +
               ",Connected!,actualplayers=" + std::to_string(presence->OnlineCount()));

    auto match = presence->MatchOf(*user);
    // Read before the timer is erased, because the replay of held frames further down depends on
    // it.
    bool wasAway = graceTimers.count(*user) > 0;
    if (auto t = graceTimers.find(*user); t != graceTimers.end()) {
        // A cancelled wait ends with an error and skips EndGrace. One that had already expired may
        // still run, and EndGrace then finds the new session and leaves the match alone.
        t->second->cancel();
        graceTimers.erase(t);
    }
    if (!match && type == kReconnect) {
        // Back to a match this server does not know (it was restarted, or the grace ran out):
        // the match is gone for both players, who take their bets back.
        engine::Debug::Log("Game server: " + *user +
                           " reconnected to a match this server does not hold; answered gone");
        SendTo(*user, "server", "gameover", "match=gone");
    }
    // Without a match in play there is nothing to resume, so frames kept for the user are stale.
    if (!match || match->state != MatchRecord::State::Playing) {
        held.erase(*user);
        return;
    }
    std::string peer = match->PeerOf(*user);
    if (type == kFresh) {
        // A fresh login has reset the client's match: the match ends as a quit.
        if (!peer.empty()) SendTo(peer, *user, "quitmatch", "");
        presence->RemoveMatch(match->id);
        held.erase(*user);
        return;
    }
    // A socket replaced before it was seen to die leaves no timer: nothing was held and the peer
    // was never told of an absence. Otherwise the frames go out in the order they came, and then
    // the peer hears of the return.
    if (wasAway) {
        auto queued = std::move(held[*user]);
        held.erase(*user);
        for (auto& frame : queued) s->Send(std::move(frame));
        if (!peer.empty()) SendTo(peer, *user, "opponentResponse", "status=3");
    }
}

void GameServer::Impl::OnGone(const std::shared_ptr<WsSession>& s) {
    if (!s->loggedIn) return;
    auto it = sessions.find(s->userId);
    // Compares the session itself, not just the user, so that a session no longer registered
    // cannot log out the one that took its place.
    if (it == sessions.end() || it->second != s) return;
    const std::string user = s->userId;
    // Done first, so nothing sent during the clean-up below is addressed to the dead socket.
    sessions.erase(it);
    loggedIn.fetch_sub(1);
    presence->LeaveRooms(user);
    presence->DropInvitations(user);
    friends.OnGone(user);
    contests->OnGone(user);
    presence->SetOffline(user);
    engine::Debug::Log("Game server: " + user + " left");
    auto match = presence->MatchOf(user);
    if (!match) return;
    std::string peer = match->PeerOf(user);
    // Once a match has ended there is no grace: the first player to leave removes the record,
    // which also ends the chance to reach the other through it.
    if (match->state != MatchRecord::State::Playing) {
        // After the end: the one still on the result screen learns the other left.
        if (!peer.empty()) SendTo(peer, user, "opponentResponse", "status=2");
        presence->RemoveMatch(match->id);
        return;
    }
    if (!peer.empty()) SendTo(peer, user, "opponentResponse", "status=2");
    // The match stays in the presence store while the timer runs. A login in that time cancels it;
    // otherwise EndGrace gives the match up.
    auto timer =
        std::make_unique<asio::steady_timer>(listener.io(), Seconds(options.reconnectGrace));
    timer->async_wait([this, user](beast::error_code ec) {
        if (!ec) EndGrace(user);
    });
    graceTimers[user] = std::move(timer);
}

void GameServer::Impl::EndGrace(const std::string& user) {
    graceTimers.erase(user);
    held.erase(user);
    // A user who is back keeps the match even if the timer expired at the same moment.
    if (sessions.count(user)) return;
    auto match = presence->MatchOf(user);
    // The match may have been removed or ended during the grace, for instance when the peer quit.
    if (!match || match->state != MatchRecord::State::Playing) return;
    std::string peer = match->PeerOf(user);
    contests->OnQuit(user);
    engine::Debug::Log("Game server: " + user + " did not come back; match " +
                       std::to_string(match->id) + " abandoned");
    if (!peer.empty()) SendTo(peer, user, "gameover", "");
    presence->RemoveMatch(match->id);
}

void GameServer::Impl::SendTo(const std::string& userId, const std::string& from,
                              const std::string& mType, const std::string& content) {
    // A user without a session gets nothing and the message is not kept; just the in-match frames
    // of OnRelay are held for a later return.
    auto it = sessions.find(userId);
    if (it == sessions.end()) return;
    it->second->Send(Envelope(from, mType, content));
}

// ---------------------------------------------------------------------------------------------
// Websocket: messages. The sender is always the socket's own user; the envelope's "from" is
// not read.

void GameServer::Impl::OnFrame(const std::shared_ptr<WsSession>& s, const std::string& text) {
    if (!s->loggedIn) return;
    json j = json::parse(text, nullptr, false);
    // A missing content counts as empty, but a content that is not a string makes the whole frame
    // malformed.
    bool ok = j.is_object() && j.contains("mType") && j["mType"].is_string() &&
              (!j.contains("content") || j["content"].is_string());
    if (!ok) {
        if (s->badFrames++ < 3)
            engine::Debug::LogWarning("Game server: malformed frame of " +
                                      std::to_string(text.size()) + " bytes from " + s->Who());
        return;
    }
    const std::string user = s->userId;
    std::string mType = j["mType"].get<std::string>();
    std::string content = j.value("content", std::string());
    // These go to the opponent as they are, so they branch off before ParsePairs. Too large a
    // content costs the sender the connection, not just the frame.
    if (mType == "ingame" || mType == "ingameChat" || mType == "ingameAcknowledgement") {
        if (content.size() > options.maxRelayBytes)
            return s->Drop(mType + " of " + std::to_string(content.size()) + " bytes, over " +
                           std::to_string(options.maxRelayBytes));
        return OnRelay(user, mType, content);
    }
    if (mType == "ingameBot") return;
    Pairs p = ParsePairs(content);
    if (mType == "userData") return OnUserData(user, p);
    if (mType == "roomsinfo") return OnRoomsInfo(user);
    if (mType == "inGameFriends") return OnInGameFriends(user, p);
    if (mType == "friendlist") return friends.OnFriendList(user, content);
    if (mType == "gamerequest") return OnGameRequest(user, p);
    if (mType == "botGameRequest") return OnBotRequest(user);
    if (mType == "friendGameResponse") return OnFriendGameResponse(user, p);
    if (mType == "quitmatch") return OnQuit(user);
    if (mType == "contest") return contests->OnMessage(user, s->contestId, p);
    if (mType == "matchend") {
        // The contests are told first, while the match record still has the state from before this
        // report.
        contests->OnMatchEnd(user, p);
        return OnMatchEnd(user);
    }
    if (mType == "updateLevel") return OnUpdateLevel(user, p);
    // A type that matches none of these is dropped without an answer.
    if (mType == "onFocus") return OnFocus(user, p);
}

void GameServer::Impl::TakeProfile(const std::string& user, const Pairs& p) {
    // Works on a copy; nothing is visible to others until SetOnline at the end puts it back.
    auto online = presence->User(user);
    if (!online) return;
    // Over-long texts are cut, with a line naming the key.
    auto take = [&](const char* key, std::string& field, size_t max) {
        // An absent key leaves the field as it was, whereas a key that is present replaces it.
        if (!HasPair(p, key)) return;
        const std::string& raw = PairValue(p, key);
        field = CleanValue(raw, max);
        if (raw.size() > max && field.size() < raw.size())
            engine::Debug::LogWarning("Game server: " + std::string(key) + " of " + user +
                                      " cut from " + std::to_string(raw.size()) + " bytes");
    };
    take("name", online->name, 64);
    take("url", online->url, 512);
    // A level that is negative or not a number leaves the old one in place.
    if (auto xp = StrictInt(PairValue(p, "level")); xp && *xp >= 0) online->xp = *xp;
    take("teamName", online->teamName, 64);
    // An empty or malformed squad keeps the last good one.
    if (auto squad = CleanSquad(PairValue(p, "players")); !squad.empty()) online->squad = squad;
    presence->SetOnline(*online);
}

void GameServer::Impl::OnUserData(const std::string& user, const Pairs& p) {
    // TakeProfile changes just the online copy. This message also writes name, xp and picture to
    // the account, so they are there at the next login; OnGameRequest, by contrast, leaves the
    // account as it is.
    TakeProfile(user, p);
    if (auto online = presence->User(user))
        store.SetProfile(user, online->name, online->xp, online->url);
    SendTo(user, user, "userData", "status=1");
}

void GameServer::Impl::OnRoomsInfo(const std::string& user) {
    std::map<int64_t, int> counts;
    // Listed rooms start at 0, so they are reported even when no one waits in them. With rooms 100
    // and 500, one player waiting for 500 and 7 users online, the content is "100=0,500=1,0=7".
    for (int64_t bet : rooms.Listed()) counts[bet] = 0;
    for (auto& [bet, n] : presence->RoomCounts()) counts[bet] += n;
    std::string content;
    for (auto& [bet, n] : counts) {
        if (bet == 0) continue;  // key 0 is the total
        content += std::to_string(bet) + "=" + std::to_string(n) + ",";
    }
    content += "0=" + std::to_string(presence->OnlineCount());
    SendTo(user, user, "roomsinfo", content);
}

void GameServer::Impl::OnInGameFriends(const std::string& user, const Pairs& p) {
    friends.OnInGameFriends(user, p);
}

std::string GameServer::Impl::MatchAnswer(const OnlineUser& other, int toss, bool friendly) const {
    std::string c;
    // An invited match leaves out name and picture and adds the accept mark, so the two kinds
    // differ in their keys: friendly gives "accept=1,team=13,level=...", a room match
    // "level=...,name=...,url=...".
    if (friendly) c = "accept=1,team=13,";
    c += "level=" + std::to_string(other.xp);
    if (!friendly)
        c += ",name=" + other.name + ",url=" + (other.url.empty() ? "http://" : other.url);
    c += ",toss=" + std::to_string(toss) + ",bot=0,teamName=" + other.teamName;
    if (!other.squad.empty()) c += ",players=" + other.squad;
    return c;
}

void GameServer::Impl::StartMatch(const std::string& a, const std::string& b, int64_t bet,
                                  bool friendly) {
    auto ua = presence->User(a), ub = presence->User(b);
    // Both players must be online; otherwise no match is made and neither side gets a message.
    if (!ua || !ub) return;
    // The record exists before either client hears of the match, because the first frames they
    // send are relayed by looking it up.
    presence->CreateMatch(a, b, bet);
    store.AddPlayedWith(a, b);
    // Invitations still open to or from either player end with the match's start.
    for (auto* u : {&a, &b}) {
        presence->DropInvitations(*u);
        friends.store().InvitationsClosed(*u, "expired");
    }
    // The second player gets 1 - toss, so exactly one of the two receives 1.
    int toss = static_cast<int>(rng() & 1);
    const char* type = friendly ? "friendGameResponse" : "gameresponse";
    engine::Debug::Log("Game server: match of " + a + " and " + b + " for " + std::to_string(bet));
    SendTo(a, b, type, MatchAnswer(*ub, toss, friendly));
    SendTo(b, a, type, MatchAnswer(*ua, 1 - toss, friendly));
}

// Judged per player: if a has reported the end and b has not, the match is still Playing, yet
// Running(a) is false and Running(b) is true. That lets a ask for a rematch while b finishes.
bool GameServer::Impl::Running(const std::string& user) const {
    auto m = presence->MatchOf(user);
    return m && m->state == MatchRecord::State::Playing && !(user == m->a ? m->endedA : m->endedB);
}

void GameServer::Impl::OnGameRequest(const std::string& user, const Pairs& p) {
    if (Running(user)) {
        engine::Debug::LogWarning("Game server: game request of " + user +
                                  " ignored: in a running match");
        return;
    }
    TakeProfile(user, p);
    std::string target = PairValue(p, "friendId");
    // A friendId makes this an invitation; without one the player is looking for a random opponent
    // by bet.
    if (!target.empty()) return OnInvitation(user, target, p);
    auto bet = StrictInt(PairValue(p, "bet"));
    // The client gets no answer to a refused bet, just the log line.
    if (!bet || !rooms.Exists(*bet)) {
        engine::Debug::LogWarning("Game server: game request of " + user +
                                  " refused: no room of bet " +
                                  CleanValue(PairValue(p, "bet"), 24));
        return;
    }
    // Without a partner the player stays in the room until someone with the same bet comes, or
    // LeaveRooms takes them out. The one who waited becomes the first player of the match.
    auto partner = presence->JoinRoom(user, *bet);
    if (partner) StartMatch(*partner, user, *bet, false);
}

void GameServer::Impl::OnInvitation(const std::string& user, const std::string& target,
                                    const Pairs& p) {
    if (target == user || !PlainId(target)) {
        engine::Debug::LogWarning("Game server: invitation of " + user +
                                  " refused: malformed or own id");
        return;
    }
    // An inviter gives up a waiting room request, so that no random match can start while the
    // invitation is open.
    presence->LeaveRooms(user);
    auto other = presence->User(target);
    if (!other || !sessions.count(target))
        return SendTo(user, target, "friendGameResponse", "accept=3");
    // A rematch request reaches the last opponent still finishing their side of the match.
    auto theirs = presence->MatchOf(target);
    // A target busy with someone else answers 4. One whose match includes this user is let
    // through.
    if (Running(target) && !(theirs && theirs->Has(user)))
        return SendTo(user, target, "friendGameResponse", "accept=4");
    auto me = presence->User(user);
    if (!me) return;
    auto bet = StrictInt(PairValue(p, "bet"));
    std::string refusal;
    if (!bet || !rooms.Exists(*bet)) refusal = "no room of that bet";
    // MayInvite is asked when the bet is good; a refusal found already passes through as Allowed
    // and is handled after the switch. A pending invitation gets no reply at all, whereas a
    // refusal answers accept=0.
    switch (refusal.empty() ? friends.MayInvite(user, target) : Friends::InviteCheck::Allowed) {
        case Friends::InviteCheck::Pending:
            engine::Debug::LogWarning("Game server: invitation of " + user + " to " + target +
                                      " ignored: the last one still waits");
            return;
        case Friends::InviteCheck::NotListed:
            refusal = "not a friend nor a listed user";
            break;
        case Friends::InviteCheck::Allowed:
            break;
    }
    if (!refusal.empty()) {
        engine::Debug::LogWarning("Game server: invitation of " + user + " to " + target +
                                  " refused: " + refusal);
        return SendTo(user, target, "friendGameResponse", "accept=0");
    }
    // The time comes from the same clock that MayInvite reads. The bet is known to be present
    // here, since a missing one has led to the refusal above.
    presence->AddInvitation(Invitation{user, target, *bet, Friends::Now()});
    friends.store().InvitationOpened(user, target, *bet);
    std::string c =
        "bet=" + std::to_string(*bet) + ",name=" + me->name + ",level=" + std::to_string(me->xp) +
        ",url=" + (me->url.empty() ? "http://" : me->url) + ",team=13,teamName=" + me->teamName;
    if (!me->squad.empty()) c += ",players=" + me->squad;
    SendTo(target, user, "gamerequest", c);
}

void GameServer::Impl::OnFriendGameResponse(const std::string& user, const Pairs& p) {
    std::string inviter = PairValue(p, "friendId");
    // Any other value than "1", a missing one included, counts as a refusal.
    bool accept = PairValue(p, "accept") == "1";
    if (!PlainId(inviter) || inviter == user) {
        engine::Debug::LogWarning("Game server: invitation answer of " + user +
                                  " refused: malformed or own id");
        return;
    }
    // A player in a running match answers nothing: a second accept of the pair (crossing
    // invitations, a double press) would start the match again.
    if (Running(user)) {
        engine::Debug::LogWarning("Game server: invitation answer of " + user +
                                  " ignored: in a running match");
        return;
    }
    // Only an invitation made to this user can be answered.
    auto inv = presence->TakeInvitation(inviter, user);
    if (!inv) {
        engine::Debug::LogWarning("Game server: " + user + " answered no invitation of theirs");
        // An accepting player waits for a verdict: the inviter withdrew or left.
        if (accept) SendTo(user, inviter, "friendGameResponse", "accept=3");
        return;
    }
    if (!accept) {
        friends.store().InvitationClosed(inviter, user, "rejected");
        return SendTo(inviter, user, "friendGameResponse", "accept=2");
    }
    // Crossing invitations form one match.
    if (presence->TakeInvitation(user, inviter))
        friends.store().InvitationClosed(user, inviter, "accepted");
    // The inviter may have gone or started another match since asking. The stored invitation is
    // closed as expired, and the accepting player hears 3 for gone or 4 for busy.
    if (!sessions.count(inviter)) {
        friends.store().InvitationClosed(inviter, user, "expired");
        return SendTo(user, inviter, "friendGameResponse", "accept=3");
    }
    if (Running(inviter)) {
        friends.store().InvitationClosed(inviter, user, "expired");
        return SendTo(user, inviter, "friendGameResponse", "accept=4");
    }
    // Recorded before StartMatch, which closes what is still open for both players as expired.
    friends.store().InvitationClosed(inviter, user, "accepted");
    // Comes before the lists and StartMatch, so that both show the profile sent with this answer.
    TakeProfile(user, p);
    // Both must see each other in their latest online list before the match answer.
    SendTo(user, "server", "globalUsers", friends.GlobalUsers(user));
    SendTo(inviter, "server", "globalUsers", friends.GlobalUsers(inviter));
    // The bet is the one stored with the invitation, not one the answer might name.
    StartMatch(inviter, user, inv->bet, true);
}

void GameServer::Impl::OnBotRequest(const std::string& user) {
    presence->LeaveRooms(user);
    // A match in play is kept. The player has left the waiting rooms by then in either case.
    if (auto m = presence->MatchOf(user); m && m->state == MatchRecord::State::Playing) return;
    auto me = presence->User(user);
    if (!me) return;
    // A bot match has an empty second player and no bet. PeerOf then gives an empty id, which the
    // other handlers take to mean that there is nobody to notify.
    presence->CreateMatch(user, "", 0);
    static const char* kBotNames[] = {"Ravi Kalmeer", "Tom Ashgrove", "Imran Velloor",
                                      "Dan Pettifer", "Kofi Brandt",  "Sam Oakhurst"};
    std::string name = kBotNames[rng() % (sizeof kBotNames / sizeof kBotNames[0])];
    char id[16];
    // Seven digits padded with zeros, so 42 gives "BOT0000042"; that is 10 characters and the
    // terminator in a buffer of 16.
    std::snprintf(id, sizeof id, "BOT%07u", static_cast<unsigned>(rng() % 10000000));
    // The bot is shown at the player's own level.
    int64_t xp = me->xp;
    SendTo(user, id, "gameresponse",
           "level=" + std::to_string(xp) + ",name=" + name +
               ",url=http://,toss=" + std::to_string(rng() & 1) + ",bot=1");
}

void GameServer::Impl::OnRelay(const std::string& user, const std::string& mType,
                               const std::string& content) {
    // Relays pass only between the two players of one current match: the sender's match and
    // the peer's must be the same record.
    auto m = presence->MatchOf(user);
    std::string peer = m ? m->PeerOf(user) : std::string();
    std::optional<MatchRecord> pm;
    if (!peer.empty()) pm = presence->MatchOf(peer);
    // The peer may have moved on to another match while the sender's record still names them; the
    // ids differ then and the frame is refused. A bot match has no peer to compare and passes on
    // to the next test.
    if (!m || (!peer.empty() && (!pm || pm->id != m->id))) {
        auto it = sessions.find(user);
        if (it != sessions.end() && it->second->badFrames++ < 3)
            engine::Debug::LogWarning("Game server: " + mType + " from " + user +
                                      " refused: no current opponent");
        return;
    }
    if (peer.empty()) return;  // bot match: nothing leaves the client
    std::string frame = Envelope(user, mType, content);
    if (auto it = sessions.find(peer); it != sessions.end()) return it->second->Send(frame);
    // Frames are kept just while the absent peer's grace timer runs in a match still being played;
    // otherwise they are discarded.
    if (m->state != MatchRecord::State::Playing || !graceTimers.count(peer)) return;
    auto& q = held[peer];
    // A full queue gives up its oldest frame: with a limit of 3, the frames 1 to 4 leave 2, 3 and
    // 4.
    if (q.size() >= options.maxSendQueue) q.pop_front();
    q.push_back(std::move(frame));
}

void GameServer::Impl::OnQuit(const std::string& user) {
    contests->OnQuit(user);
    auto m = presence->MatchOf(user);
    if (!m) {
        // Outside a match a quit withdraws the player's waiting request and invitations.
        bool waited = presence->LeaveRooms(user);
        presence->DropInvitationsFrom(user);
        friends.store().InvitationsClosed(user, "withdrawn", true);
        if (waited) engine::Debug::Log("Game server: " + user + " withdrew a game request");
        return;
    }
    std::string peer = m->PeerOf(user);
    // Once the match has ended the peer needs no notice, but the record is removed all the same.
    if (!peer.empty() && m->state == MatchRecord::State::Playing)
        SendTo(peer, user, "quitmatch", "");
    if (!peer.empty()) {
        // The peer may be away in their grace time. With the match gone, their held frames and
        // timer have no purpose; if they reconnect later, OnUpgraded answers "match=gone".
        held.erase(peer);
        if (auto t = graceTimers.find(peer); t != graceTimers.end()) {
            t->second->cancel();
            graceTimers.erase(t);
        }
    }
    presence->RemoveMatch(m->id);
}

void GameServer::Impl::OnMatchEnd(const std::string& user) {
    auto m = presence->MatchOf(user);
    if (!m || m->state != MatchRecord::State::Playing) return;
    (user == m->a ? m->endedA : m->endedB) = true;
    // The match is over when both have reported, or at the first report if the opponent is a bot
    // or has no session and so cannot report. If both are connected and just one has reported, it
    // stays Playing and the other can still relay.
    if (m->b.empty() || (m->endedA && m->endedB) || !sessions.count(m->PeerOf(user)))
        m->state = MatchRecord::State::Ended;
    // MatchOf gave a copy, so the changes count once they are written back.
    presence->UpdateMatch(*m);
}

void GameServer::Impl::OnUpdateLevel(const std::string& user, const Pairs& p) {
    auto xp = StrictInt(PairValue(p, "level"));
    // A level that is negative or not a number is ignored without an answer.
    if (!xp || *xp < 0) return;
    store.SetExperience(user, *xp);
    if (auto online = presence->User(user)) {
        online->xp = *xp;
        presence->SetOnline(*online);
    }
}

void GameServer::Impl::OnFocus(const std::string& user, const Pairs& p) {
    auto it = sessions.find(user);
    // The mode is kept per device, so it goes to the device this session logged in with. Anything
    // but "1" is stored as inactive, while the opponent is told only on an explicit "0".
    if (it != sessions.end())
        store.SetMode(it->second->deviceId, CleanValue(PairValue(p, "mode"), 64),
                      PairValue(p, "active") == "1");
    if (PairValue(p, "active") != "0") return;
    auto m = presence->MatchOf(user);
    if (m && m->state == MatchRecord::State::Playing && !m->PeerOf(user).empty())
        SendTo(m->PeerOf(user), user, "opponentResponse", "status=0");
}

// ---------------------------------------------------------------------------------------------

GameServer::GameServer(Options options)
    : options_(std::move(options)), impl_(std::make_unique<Impl>(options_)) {}

// Stop does nothing when the server is not running, so an earlier explicit call does no harm.
GameServer::~GameServer() { Stop(); }

// port_ is taken from the listener in Start, so the address is meaningful after a successful
// start.
std::string GameServer::BaseUrl() const {
    return "http://" + options_.host + ":" + std::to_string(port_);
}

// May be called from other threads. The four values are read one after another, so they need not
// belong to the same instant.
GameServer::Stats GameServer::GetStats() const {
    return Stats{impl_->open->load(), impl_->loggedIn.load(), impl_->dropped.load(),
                 impl_->refused.load()};
}

void GameServer::DisconnectUser(const std::string& userId) {
    if (!running_) return;
    // `sessions` has no lock, so the lookup is posted to the I/O thread; the id is copied because
    // this call returns before the lookup runs. The hub treats it like any lost connection, so a
    // player in a match gets the usual grace.
    asio::post(impl_->listener.io(), [impl = impl_.get(), userId] {
        if (auto it = impl->sessions.find(userId); it != impl->sessions.end())
            it->second->Drop("disconnected by the server");
    });
}

bool GameServer::Start() {
    // A second start while running succeeds without touching anything.
    if (running_) return true;
    std::string error;
    if (!impl_->store.Open(options_.dataDir, &error) ||
        !impl_->friends.Open(options_.dataDir, &error)) {
        engine::Debug::LogError("Game server: " + error);
        impl_->store.Close();
        return false;
    }
    // Rooms of an earlier run must not remain after a restart.
    impl_->rooms.Clear();
    for (int64_t bet : options_.roomBets) impl_->rooms.Add(bet);
    if (!options_.roomsFile.empty() && !impl_->rooms.Load(options_.roomsFile, &error)) {
        engine::Debug::LogError("Game server: " + error);
        impl_->friends.Close();
        impl_->store.Close();
        return false;
    }
    // Precedes the contests, whose timers are built on the listener's I/O context.
    impl_->listener.Prepare(1);
    // The callbacks below hold a plain pointer; the objects that keep them belong to the Impl, so
    // the pointer serves for as long as they do.
    Impl* hub = impl_.get();
    impl_->contests = std::make_unique<ContestHub>(
        options_.contests, impl_->store,
        ContestHub::Host{
            [hub](const std::string& to, const std::string& from, const std::string& mType,
                  const std::string& content) { hub->SendTo(to, from, mType, content); },
            [hub](const std::string& user, const Pairs& p) { hub->TakeProfile(user, p); },
            [hub]() -> PresenceStore& { return *hub->presence; },
            [hub] { return static_cast<uint64_t>(hub->rng()); },
            [hub](double seconds, std::function<void()> f) {
                auto timer =
                    std::make_shared<asio::steady_timer>(hub->listener.io(), Seconds(seconds));
                // The handler owns its timer, which would otherwise be destroyed, and so
                // cancelled, at the end of this lambda.
                timer->async_wait([timer, f = std::move(f)](beast::error_code ec) {
                    if (!ec) f();
                });
            }});
    // From here on a failure has to undo each step that succeeded before it.
    if (!impl_->contests->Open(options_.dataDir, &error)) {
        engine::Debug::LogError("Game server: " + error);
        impl_->friends.Close();
        impl_->store.Close();
        impl_->listener.Close();
        return false;
    }
    if (!impl_->listener.Listen(options_.host, options_.port, &error)) {
        engine::Debug::LogError("Game server cannot listen: " + error);
        impl_->friends.Close();
        impl_->contests->Close();
        impl_->store.Close();
        return false;
    }
    port_ = impl_->listener.port();
    // Set before connections are taken, so DisconnectUser works from the first of them.
    running_ = true;
    impl_->listener.Run([hub](tcp::socket socket, const std::string& address) {
        hub->OnConnection(std::move(socket), address);
    });
    return true;
}

void GameServer::Stop() {
    // The exchange lets one caller through, so a repeated or simultaneous Stop returns at once.
    if (!running_.exchange(false)) return;
    // Comes before the clearing, because the maps below have no locks and belong to the I/O thread
    // while it runs.
    impl_->listener.Halt();
    impl_->graceTimers.clear();
    impl_->sessions.clear();
    impl_->held.clear();
    impl_->listener.Close();  // drops the sessions still queued, closing their sockets
    // A fresh store forgets who was online and their matches, so a later Start begins empty.
    // Friends and the contest callbacks reach it through the hub's pointer and see the new one.
    impl_->presence = std::make_unique<InProcessPresence>();
    impl_->loggedIn = 0;
    impl_->friends.Close();
    impl_->contests->Close();
    // Closed last, since the contests were given a reference to it.
    impl_->store.Close();
}

}  // namespace cricket::server
