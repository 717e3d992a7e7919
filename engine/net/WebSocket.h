#pragma once
// Websocket client (ws://, text and binary frames, close codes) over Boost.Beast. Each socket
// runs its transfers on a thread of its own; everything it reports (open, messages, errors,
// the close) is queued and delivered on the main thread by Poll(), in arrival order. The
// installed frame hook polls every live socket once per frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>  // before Boost.Asio, which uses std::exchange without including it
#include <vector>

namespace engine {

class WebSocket : public std::enable_shared_from_this<WebSocket> {
public:
    enum class State { Idle, Connecting, Open, Closing, Closed };

    struct CloseReport {
        int code = 1006;  // 1005: the close frame carried no code; 1006: no close frame
        std::string reason;
        bool wasClean = false;
    };

    // Address "ws://host:port/path?query" (port 80 when absent).
    static std::shared_ptr<WebSocket> Create(const std::string& url);
    ~WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    std::function<void()> onOpen;
    std::function<void(const std::string&)> onMessage;
    std::function<void(const std::vector<uint8_t>&)> onBinary;
    std::function<void(const std::string&)> onError;
    std::function<void(const CloseReport&)> onClose;

    // Seconds allowed for resolving, connecting and the handshake (default 10).
    void SetConnectTimeout(float seconds) { connectTimeout_ = seconds; }
    // Largest frame accepted from the server (default 1 MiB); a larger one closes with 1009.
    void SetMaxMessageBytes(size_t bytes) { maxMessageBytes_ = bytes; }

    // Starts connecting; the outcome arrives as onOpen, or onError and onClose.
    void Connect();
    // Queued behind earlier sends. On a socket that is not open the frame is lost and onError
    // reports it.
    void Send(const std::string& text);
    void SendBinary(const std::vector<uint8_t>& bytes);
    // Closes with `code`, or with a close frame that carries none when `code` is 0.
    void Close(int code = 0, const std::string& reason = {});

    State state() const;
    bool IsAlive() const { return state() == State::Open; }
    const std::string& url() const { return url_; }

    // Delivers what the socket's thread has queued (main thread).
    void Poll();
    // Installs the per-frame poll of every live socket (idempotent; again after Engine::Reset).
    static void Install();
    static void PollAll();

    struct Impl;

private:
    explicit WebSocket(std::string url);
    std::string url_;
    float connectTimeout_ = 10.0f;
    size_t maxMessageBytes_ = 1 << 20;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
