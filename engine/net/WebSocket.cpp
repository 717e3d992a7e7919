/*
 * Carries websocket traffic between the main thread and one I/O thread per socket. Calls made on
 * the main thread are posted to the socket's io_context, whose handlers resolve, connect, shake
 * hands, then keep one read pending and write queued frames one at a time. Results travel back as
 * events in a mutex-guarded queue, which Poll() empties to run the callbacks. The two threads
 * share only that queue and the atomic state once the I/O thread runs. A socket goes from Idle to
 * Closed once and cannot be connected again.
 */
#include "engine/net/WebSocket.h"

#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/log/Guarded.h"
#include "engine/runtime/Engine.h"

namespace engine {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

// Holds weak references, so being listed here never keeps a socket alive; PollAll drops the
// entries whose socket is gone.
struct Registry {
    std::mutex mutex;
    std::vector<std::weak_ptr<WebSocket>> sockets;
    int hookId = 0;
};

Registry& R() {
    static Registry r;
    return r;
}

// Zero, negative and NaN inputs become one millisecond, so a time-out of 0 expires almost at once
// instead of meaning no limit.
std::chrono::steady_clock::duration Seconds(float s) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(s > 0 ? s : 0.001));
}

}  // namespace

struct WebSocket::Impl {
    // For Text and Binary, data holds the payload; for Error, the message. Only Close events fill
    // in the close report.
    struct Event {
        enum class Kind { Open, Text, Binary, Error, Close } kind;
        std::string data;
        CloseReport close;
    };

    // Declared first: destroyed last, after the socket that uses it.
    asio::io_context io{1};
    tcp::resolver resolver{io};
    websocket::stream<beast::tcp_stream> ws{io};
    beast::flat_buffer buffer;
    std::thread thread;
    // Written by both threads: Connect() and a Close() on an idle socket change it on the main
    // thread, the handlers on the I/O thread.
    std::atomic<State> state{State::Idle};
    std::string host, port, target;

    std::mutex mutex;
    std::deque<Event> events;

    // I/O thread only.
    std::deque<std::pair<bool, std::string>> outbox;  // (binary, bytes)
    // True while an async_write is pending. Beast allows one at a time per stream, so Write() and
    // DoClose() both hold back while it is set.
    bool writing = false;
    // Set by the first close request. It may wait here for the handshake to end or for the outbox
    // to drain before DoClose() acts on it.
    bool closeAsked = false;
    int closeCode = 0;
    std::string closeReason;

    void Push(Event e) {
        std::lock_guard lock(mutex);
        events.push_back(std::move(e));
    }
    void PushError(const std::string& what) { Push(Event{Event::Kind::Error, what, {}}); }
    // The atomic exchange lets the first caller alone through, so a socket queues at most one
    // Close event even when a read and a close both complete. Callers that also report an error
    // push it first, so that onError precedes onClose.
    void Finish(CloseReport report) {
        if (state.exchange(State::Closed) == State::Closed) return;
        Push(Event{Event::Kind::Close, {}, std::move(report)});
    }
    // The close frame the peer sent: its code, or 1005 when it carried none.
    CloseReport PeerReport() {
        auto reason = ws.reason();
        int code =
            reason.code == websocket::close_code::none ? 1005 : static_cast<int>(reason.code);
        return CloseReport{code, std::string(reason.reason.c_str()), true};
    }
    // Ends a connection attempt that broke before the websocket was open. No close frame can be
    // exchanged yet, so the TCP socket is simply closed and the default report (1006, not clean)
    // goes out.
    void Fail(const std::string& what, beast::error_code ec) {
        PushError(what + ": " + ec.message());
        beast::error_code ignored;
        beast::get_lowest_layer(ws).socket().close(ignored);
        Finish(CloseReport{});
    }

    // Runs on the I/O thread as a chain in which each step starts the next from its handler. The
    // time-out applies to the TCP connect and then afresh to the handshake, so with 10 seconds the
    // two together may take nearly 20.
    void Start(float timeout, size_t maxBytes) {
        resolver.async_resolve(
            host, port,
            [this, timeout, maxBytes](beast::error_code ec, tcp::resolver::results_type r) {
                if (ec) return Fail("resolve", ec);
                beast::get_lowest_layer(ws).expires_after(Seconds(timeout));
                beast::get_lowest_layer(ws).async_connect(
                    r, [this, timeout, maxBytes](beast::error_code ec2, const tcp::endpoint&) {
                        if (ec2) return Fail("connect", ec2);
                        // The websocket stream has time-outs of its own, set just below; the TCP
                        // deadline left running would cut the open connection.
                        beast::get_lowest_layer(ws).expires_never();
                        websocket::stream_base::timeout t{};
                        t.handshake_timeout = Seconds(timeout);
                        // Once open, a silent connection is neither dropped nor pinged.
                        t.idle_timeout = websocket::stream_base::none();
                        t.keep_alive_pings = false;
                        ws.set_option(t);
                        ws.read_message_max(maxBytes);
                        ws.async_handshake(host + ":" + port, target,
                                           [this](beast::error_code ec3) {
                                               if (ec3) return Fail("handshake", ec3);
                                               // Close() was called while connecting: the handshake
                                               // is finished first so that a proper close frame can
                                               // be sent, and no Open event is queued. DoClose()
                                               // moves the state on to Closing.
                                               if (closeAsked) {
                                                   state = State::Open;
                                                   return DoClose();
                                               }
                                               state = State::Open;
                                               Push(Event{Event::Kind::Open, {}, {}});
                                               Read();
                                               if (!outbox.empty()) Write();
                                           });
                    });
            });
    }

    // Keeps exactly one read pending by re-arming itself after each message. An error ends the
    // loop.
    void Read() {
        ws.async_read(buffer, [this](beast::error_code ec, size_t) {
            if (ec) {
                if (ec == websocket::error::closed) return Finish(PeerReport());
                // A close this side asked for is reported when it completes (it may complete
                // first: the read it cut short is then no error either).
                if (closeAsked || state == State::Closing || state == State::Closed) return;
                if (ec == websocket::error::message_too_big) {
                    PushError("frame over the size limit");
                    return Finish(CloseReport{1009, "frame too big", false});
                }
                PushError(ec.message());
                return Finish(CloseReport{});
            }
            bool text = ws.got_text();
            std::string data = beast::buffers_to_string(buffer.data());
            // async_read appends to the buffer, so without this the next message would arrive with
            // the previous one in front of it.
            buffer.consume(buffer.size());
            Push(Event{text ? Event::Kind::Text : Event::Kind::Binary, std::move(data), {}});
            Read();
        });
    }

    // Sends the front frame and calls itself until the outbox is empty. The frame stays in the
    // outbox until its write completes, because the write refers to its bytes; adding frames at
    // the back of a deque does not move it.
    void Write() {
        if (writing || outbox.empty() || state != State::Open) return;
        writing = true;
        ws.binary(outbox.front().first);
        ws.async_write(asio::buffer(outbox.front().second), [this](beast::error_code ec, size_t) {
            writing = false;
            if (ec) {
                outbox.clear();
                return PushError("send: " + ec.message());
            }
            outbox.pop_front();
            if (!outbox.empty()) return Write();
            // A close requested during the write was put off by DoClose(); it goes out now that
            // the queue is empty.
            if (closeAsked) DoClose();
        });
    }

    void DoClose() {
        if (writing) return;  // after the queued frames
        state = State::Closing;
        websocket::close_reason reason;
        // With code 0 the reason text is not sent, since a close frame can carry text only after a
        // code. The cut to 120 bytes keeps within the 123 that a control frame leaves for it.
        if (closeCode != 0)
            reason = websocket::close_reason(static_cast<websocket::close_code>(closeCode),
                                             closeReason.substr(0, 120));
        ws.async_close(reason, [this](beast::error_code ec) {
            // A close this side began reports the code it sent (1005 when it sent none).
            if (!ec || ec == websocket::error::closed)
                return Finish(CloseReport{closeCode == 0 ? 1005 : closeCode, closeReason, true});
            beast::error_code ignored;
            beast::get_lowest_layer(ws).socket().close(ignored);
            Finish(CloseReport{});
        });
    }
};

std::shared_ptr<WebSocket> WebSocket::Create(const std::string& url) {
    // The constructor is private, which rules out make_shared.
    std::shared_ptr<WebSocket> s(new WebSocket(url));
    auto& r = R();
    std::lock_guard lock(r.mutex);
    r.sockets.push_back(s);
    return s;
}

WebSocket::WebSocket(std::string url) : url_(std::move(url)), impl_(std::make_unique<Impl>()) {}

// Handlers capture a raw Impl pointer, so the thread has to be stopped and joined before impl_ is
// freed. A socket that never started its thread skips this.
WebSocket::~WebSocket() {
    if (impl_->thread.joinable()) {
        asio::post(impl_->io, [impl = impl_.get()] {
            beast::error_code ec;
            beast::get_lowest_layer(impl->ws).socket().close(ec);
            impl->resolver.cancel();
        });
        impl_->io.stop();
        impl_->thread.join();
    }
}

WebSocket::State WebSocket::state() const { return impl_->state.load(); }

void WebSocket::Connect() {
    if (impl_->state != State::Idle) {
        impl_->PushError("connect: the socket was used before");
        return;
    }
    // ws://host[:port][/path][?query]
    const std::string scheme = "ws://";
    if (url_.rfind(scheme, 0) != 0) {
        impl_->PushError("connect: only ws:// addresses are supported");
        impl_->Finish(CloseReport{});
        return;
    }
    std::string rest = url_.substr(scheme.size());
    size_t slash = rest.find_first_of("/?");
    std::string authority = rest.substr(0, slash);
    impl_->target = slash == std::string::npos ? "/" : rest.substr(slash);
    if (impl_->target[0] == '?') impl_->target = "/" + impl_->target;
    size_t colon = authority.rfind(':');
    impl_->host = authority.substr(0, colon);
    impl_->port = colon == std::string::npos ? "80" : authority.substr(colon + 1);
    if (impl_->host.empty() || impl_->port.empty()) {
        impl_->PushError("connect: malformed address");
        impl_->Finish(CloseReport{});
        return;
    }
    // Set before the thread exists, so it cannot overwrite a state the I/O thread has already
    // reached.
    impl_->state = State::Connecting;
    float timeout = connectTimeout_;
    size_t maxBytes = maxMessageBytes_;
    // Posted before the thread starts: run() returns at once when it finds no work. The limits are
    // copied, so later setter calls do not touch what the I/O thread reads.
    asio::post(impl_->io,
               [impl = impl_.get(), timeout, maxBytes] { impl->Start(timeout, maxBytes); });
    impl_->thread = std::thread([impl = impl_.get()] { impl->io.run(); });
}

// The state is checked here, but the outbox is touched only by the posted handler, which is why it
// needs no lock.
void WebSocket::Send(const std::string& text) {
    if (impl_->state != State::Open) {
        impl_->PushError("send: the socket is not open");
        return;
    }
    asio::post(impl_->io, [impl = impl_.get(), text] {
        impl->outbox.emplace_back(false, text);
        impl->Write();
    });
}

void WebSocket::SendBinary(const std::vector<uint8_t>& bytes) {
    if (impl_->state != State::Open) {
        impl_->PushError("send: the socket is not open");
        return;
    }
    asio::post(impl_->io, [impl = impl_.get(), data = std::string(bytes.begin(), bytes.end())] {
        impl->outbox.emplace_back(true, data);
        impl->Write();
    });
}

void WebSocket::Close(int code, const std::string& reason) {
    State s = impl_->state;
    if (s == State::Idle) {
        // Nothing was started, so the close is reported directly as clean, with the given code and
        // reason ignored. The socket is then Closed, and a later Connect() is refused.
        impl_->Finish(CloseReport{1005, {}, true});
        return;
    }
    if (s == State::Closed || s == State::Closing) return;
    asio::post(impl_->io, [impl = impl_.get(), code, reason] {
        // Two calls can both pass the state check before the first is handled; the first one's
        // code and reason stand.
        if (impl->closeAsked) return;
        impl->closeAsked = true;
        impl->closeCode = code;
        impl->closeReason = reason;
        if (impl->state == State::Open) impl->DoClose();
    });
}

void WebSocket::Poll() {
    auto self = shared_from_this();  // a callback may drop the owner's reference
    std::deque<Impl::Event> batch;
    {
        std::lock_guard lock(impl_->mutex);
        // Swapping the queue out lets callbacks run without the lock. A callback may call Send(),
        // which can push an error and lock the same mutex. Events queued meanwhile wait for the
        // next Poll().
        batch.swap(impl_->events);
    }
    for (auto& e : batch) {
        switch (e.kind) {
            case Impl::Event::Kind::Open:
                if (onOpen) GuardedCall("WebSocket open", [&] { onOpen(); });
                break;
            case Impl::Event::Kind::Text:
                if (onMessage) GuardedCall("WebSocket message", [&] { onMessage(e.data); });
                break;
            case Impl::Event::Kind::Binary:
                if (onBinary)
                    GuardedCall("WebSocket message", [&] {
                        onBinary(std::vector<uint8_t>(e.data.begin(), e.data.end()));
                    });
                break;
            case Impl::Event::Kind::Error:
                if (onError) GuardedCall("WebSocket error", [&] { onError(e.data); });
                break;
            case Impl::Event::Kind::Close:
                if (onClose) GuardedCall("WebSocket close", [&] { onClose(e.close); });
                break;
        }
    }
}

void WebSocket::PollAll() {
    // Strong references are gathered under the lock and polled after its release, because a
    // callback may call Create(), which takes the same mutex.
    std::vector<std::shared_ptr<WebSocket>> live;
    {
        auto& r = R();
        std::lock_guard lock(r.mutex);
        auto& v = r.sockets;
        for (auto it = v.begin(); it != v.end();) {
            if (auto s = it->lock()) {
                live.push_back(std::move(s));
                ++it;
            } else {
                it = v.erase(it);
            }
        }
    }
    for (auto& s : live) s->Poll();
}

void WebSocket::Install() {
    auto& r = R();
    auto& eng = Engine::Instance();
    // Removing the earlier hook first keeps repeated calls from polling twice per frame; an id the
    // engine no longer knows is just replaced.
    if (r.hookId && eng.HasHook(r.hookId)) eng.RemoveHook(r.hookId);
    r.hookId = eng.AddHook(
        FramePhase::Input, [] { WebSocket::PollAll(); }, -90);
}

}  // namespace engine
