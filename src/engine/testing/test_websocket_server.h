#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::testing {

class SelfSignedCertificate;

using ClientId = int;

// A WebSocket server (ws, or wss with a test certificate) on 127.0.0.1 and a free port, running on a
// thread of its own. Handlers are set before Start and run on the server's thread; the operations
// below are thread-safe and may be called from the test or from a handler. Stop (or the destructor)
// closes every connection.
class TestWebSocketServer {
public:
    TestWebSocketServer();
    ~TestWebSocketServer();
    TestWebSocketServer(const TestWebSocketServer&) = delete;
    TestWebSocketServer& operator=(const TestWebSocketServer&) = delete;

    // A client finished the handshake; target is the request's path and query.
    void OnConnect(std::function<void(ClientId, const std::string& target)> handler);
    void OnMessage(std::function<void(ClientId, const std::string& text)> handler);
    // Sends every text message back to its sender.
    void EchoMessages();
    // Accepts TCP connections but never answers the handshake: for connect time-outs.
    void SetSilent(bool silent);

    bool Start();
    bool StartTls(const SelfSignedCertificate& certificate);
    void Stop();

    std::uint16_t Port() const { return port_; }
    // "ws://127.0.0.1:<port><path>" or "wss://localhost:<port><path>".
    std::string Url(const std::string& path = "/") const;

    void Send(ClientId client, std::string text);
    void SendBinary(ClientId client, std::string bytes);
    void Broadcast(std::string text);
    // A close frame with the code and reason; code 0 sends a close frame without a code.
    void Close(ClientId client, std::uint16_t code, std::string reason = {});
    // Ends the TCP connection without a close frame.
    void Drop(ClientId client);
    // Sends the first fragment of a message, then drops the connection.
    void SendPartialAndDrop(ClientId client, std::string text);

    // What the server saw (thread-safe copies).
    std::vector<std::string> Received() const;
    std::vector<std::string> Targets() const;
    std::vector<ClientId> Clients() const;  // currently connected
    int ConnectionCount() const;            // handshakes completed since Start

    // Opaque; defined where the transport library is included.
    struct Impl;

private:
    bool Listen(const SelfSignedCertificate* certificate);
    std::unique_ptr<Impl> impl_;
    std::uint16_t port_ = 0;
    bool tls_ = false;
};

}  // namespace engine::testing
