#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/callback_scope.h"

namespace engine::net {

enum class WebSocketState { None, Connecting, Open, Closing, Closed };

struct WebSocketSettings {
    double connectTimeoutSeconds = 10.0;  // resolve, TCP, TLS and the WebSocket handshake together
    // Plain ws is allowed to loopback hosts only unless this is set.
    bool allowInsecure = false;
    // A PEM file trusted instead of the system store for wss (tests trust their own certificate).
    std::string caFile;
    std::size_t maxMessageBytes = 1024 * 1024;
    // When above zero, pings are sent after half this idle time and a silent peer is dropped after it.
    double idleTimeoutSeconds = 0.0;
};

// Close codes the client reports itself, besides the peer's own.
inline constexpr std::uint16_t kCloseNormal = 1000;
inline constexpr std::uint16_t kCloseNoStatus = 1005;  // a close frame without a code
inline constexpr std::uint16_t kCloseAbnormal = 1006;  // the connection ended without a close frame

// A WebSocket client (ws and wss) whose I/O advances only inside Poll(), which never blocks.
// Callbacks run inside Poll, on the caller's thread; a callback may destroy the socket.
class WebSocket {
public:
    explicit WebSocket(std::string url, WebSocketSettings settings = {});
    ~WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    const std::string& Url() const { return url_; }
    WebSocketState State() const;
    bool IsOpen() const { return State() == WebSocketState::Open; }

    void Connect();
    // Queues one text frame; frames queued before the connection opens go out once it does.
    void Send(std::string text);
    // Sends the queued frames, then a close frame with the code and reason.
    void Close(std::uint16_t code = kCloseNormal, std::string reason = {});
    void Ping();
    size_t QueuedCount() const;

    void Poll();

    void OnOpen(std::function<void()> callback) { onOpen_ = std::move(callback); }
    void OnMessage(std::function<void(const std::string&)> callback) { onMessage_ = std::move(callback); }
    // Binary frames are not interpreted; only their size is reported.
    void OnBinaryMessage(std::function<void(std::size_t)> callback) { onBinary_ = std::move(callback); }
    void OnError(std::function<void(const std::string&)> callback) { onError_ = std::move(callback); }
    // Reported once per connection: the close code (1005 without one, 1006 when the link dropped),
    // the reason and whether the close handshake completed.
    void OnClose(std::function<void(std::uint16_t, const std::string&, bool)> callback) {
        onClose_ = std::move(callback);
    }
    void OnPong(std::function<void()> callback) { onPong_ = std::move(callback); }

    // Polls every live socket (the frame loop calls this once a frame).
    static void PollAll();

    // Opaque; defined where the transport library is included (its handlers queue Events).
    struct Impl;
    struct Event;

private:
    void Dispatch();

    std::string url_;
    WebSocketSettings settings_;
    std::unique_ptr<Impl> impl_;
    CallbackScope alive_;
    std::function<void()> onOpen_;
    std::function<void(const std::string&)> onMessage_;
    std::function<void(std::size_t)> onBinary_;
    std::function<void(const std::string&)> onError_;
    std::function<void(std::uint16_t, const std::string&, bool)> onClose_;
    std::function<void()> onPong_;
};

}  // namespace engine::net
