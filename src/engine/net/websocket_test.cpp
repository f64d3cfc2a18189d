/*
 * Runs the WebSocket client against a local test server and checks the events it reports. Each
 * test attaches its callbacks, calls Connect and then polls until an expected event has arrived,
 * since nothing is delivered outside a poll. The cases cover echoed text, the different ways a
 * connection ends, timeouts, refused addresses, size limits, destruction inside a callback,
 * reconnecting and certificate checks. Waits are bounded, so a missing event fails the test
 * instead of hanging it.
 */
#include "engine/net/websocket.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/log/debug.h"
#include "engine/testing/poll_until.h"
#include "engine/testing/self_signed_certificate.h"
#include "engine/testing/test_websocket_server.h"

namespace engine::net {
namespace {

using engine::testing::ClientId;
using engine::testing::PollUntil;
using engine::testing::TestWebSocketServer;

// Records what a socket reports, as the game's connection object would.
struct Recorder {
    std::vector<std::string> messages;
    std::vector<std::string> errors;
    std::vector<std::size_t> binaries;
    int opens = 0;
    int closes = 0;
    int pongs = 0;
    std::uint16_t closeCode = 0;
    std::string closeReason;
    bool closeClean = false;

    // The callbacks capture this recorder, so it must stay in place for as long as the socket is
    // polled. The tests declare it before the socket, which also makes it outlive the socket.
    void Attach(WebSocket& socket) {
        socket.OnOpen([this] { ++opens; });
        socket.OnMessage([this](const std::string& text) { messages.push_back(text); });
        socket.OnBinaryMessage([this](std::size_t size) { binaries.push_back(size); });
        socket.OnError([this](const std::string& error) { errors.push_back(error); });
        socket.OnPong([this] { ++pongs; });
        socket.OnClose([this](std::uint16_t code, const std::string& reason, bool clean) {
            ++closes;
            closeCode = code;
            closeReason = reason;
            closeClean = clean;
        });
    }
};

// Polls this one socket directly rather than through PollAll, until done holds or the time limit,
// 5 s by default, has passed.
bool Frames(WebSocket& socket, const std::function<bool()>& done, double seconds = 5.0) {
    return PollUntil(
        done, [&] { socket.Poll(); }, seconds);
}

class WebSocketTest : public ::testing::Test {
protected:
    void StartServer() {
        // Installed before the server starts, so the first client cannot be missed.
        server.OnConnect([this](ClientId id, const std::string&) { lastClient = id; });
        server.EchoMessages();
        ASSERT_TRUE(server.Start());
    }

    engine::CapturingLogSink logs;
    TestWebSocketServer server;
    // Written by the server's connect callback and read by the test body, hence atomic. Zero means
    // that no client has connected yet.
    std::atomic<ClientId> lastClient{0};
    Recorder recorder;
};

TEST_F(WebSocketTest, RoundTripsTextInsideTheFrameLoop) {
    StartServer();
    WebSocket socket(server.Url("/Websocket/Game/dev1/fb1/?connection=1"));
    recorder.Attach(socket);
    // Sent in state None, with no connection object yet, so the text can only wait in the outbox.
    // The second text below is queued while connecting; both must come back in this order.
    socket.Send("queued before connect");
    socket.Connect();
    // Holds without any race, because no handler runs before the first poll.
    EXPECT_EQ(socket.State(), WebSocketState::Connecting);
    socket.Send(R"({"from":"Test1","mType":"roomsinfo","content":""})");
    ASSERT_TRUE(Frames(socket, [&] { return recorder.messages.size() == 2; }));
    EXPECT_EQ(recorder.opens, 1);
    EXPECT_TRUE(socket.IsOpen());
    EXPECT_EQ(recorder.messages[0], "queued before connect");
    EXPECT_EQ(recorder.messages[1], R"({"from":"Test1","mType":"roomsinfo","content":""})");
    ASSERT_EQ(server.Targets().size(), 1u);
    EXPECT_EQ(server.Targets()[0], "/Websocket/Game/dev1/fb1/?connection=1");

    socket.Send("last words");
    // The write of the last text has already started, so Close only records the request. When that
    // write completes, the outbox is empty and the close frame follows. The check below asks the
    // server what it received, because the echo may be dropped during closing.
    socket.Close(1000, "bye");
    ASSERT_TRUE(Frames(socket, [&] { return recorder.closes == 1; }));
    EXPECT_EQ(recorder.closeCode, 1000);
    EXPECT_TRUE(recorder.closeClean);
    EXPECT_EQ(socket.State(), WebSocketState::Closed);
    EXPECT_EQ(server.Received().back(), "last words");  // the queue drains before the close frame
    EXPECT_TRUE(recorder.errors.empty());
}

TEST_F(WebSocketTest, ReportsHowTheServerEndedTheConnection) {
    // One way for the server to end the connection and what the client must report. A null reason
    // is not compared, since it then holds an error text from the system; error tells whether
    // OnError must fire as well.
    struct Case {
        const char* name;
        std::function<void(TestWebSocketServer&, ClientId)> end;
        std::uint16_t code;
        const char* reason;
        bool clean;
        bool error;
    };
    const Case cases[] = {
        {"close with a code", [](auto& s, ClientId id) { s.Close(id, 4001, "kicked"); }, 4001, "kicked", true,
         false},
        {"close without a code", [](auto& s, ClientId id) { s.Close(id, 0); }, kCloseNoStatus, "", true,
         false},
        {"dropped link", [](auto& s, ClientId id) { s.Drop(id); }, kCloseAbnormal, nullptr, false, true},
        {"dropped mid-message",
         [](auto& s, ClientId id) { s.SendPartialAndDrop(id, "{\"from\":\"x\",\"mTy"); }, kCloseAbnormal,
         nullptr, false, true},
    };
    StartServer();
    for (const Case& c : cases) {
        Recorder seen;
        WebSocket socket(server.Url("/"));
        seen.Attach(socket);
        int before = server.ConnectionCount();
        socket.Connect();
        // Waits for both sides, because the client's open event and the server's count are updated
        // separately. The server is shared by all cases, so the count is compared with its earlier
        // value.
        ASSERT_TRUE(Frames(socket, [&] { return seen.opens == 1 && server.ConnectionCount() > before; }))
            << c.name;
        c.end(server, lastClient);
        ASSERT_TRUE(Frames(socket, [&] { return seen.closes == 1; })) << c.name;
        EXPECT_EQ(seen.closeCode, c.code) << c.name;
        if (c.reason != nullptr) {
            EXPECT_EQ(seen.closeReason, c.reason) << c.name;
        }
        EXPECT_EQ(seen.closeClean, c.clean) << c.name;
        EXPECT_EQ(seen.errors.empty(), !c.error) << c.name;
        // Also covers the partial message: a read completes only with a whole message, so the
        // fragment must not be delivered.
        EXPECT_TRUE(seen.messages.empty()) << c.name;
        // Another poll would deliver a second Close event if one had been queued.
        socket.Poll();
        EXPECT_EQ(seen.closes, 1) << c.name;  // reported once
    }
}

TEST_F(WebSocketTest, SilentServerTimesOutTheConnect) {
    server.SetSilent(true);
    ASSERT_TRUE(server.Start());
    WebSocketSettings settings;
    // Short enough to keep the test quick, yet longer than the 200 ms allowed below for a single
    // poll. A Poll that blocked until the timeout would therefore fail that check.
    settings.connectTimeoutSeconds = 0.3;
    WebSocket socket(server.Url("/"), settings);
    recorder.Attach(socket);
    socket.Connect();
    int frames = 0;
    auto longest = std::chrono::steady_clock::duration::zero();
    ASSERT_TRUE(PollUntil([&] { return recorder.closes == 1; },
                          [&] {
                              auto before = std::chrono::steady_clock::now();
                              socket.Poll();
                              longest = std::max(longest, std::chrono::steady_clock::now() - before);
                              ++frames;
                          }));
    // More than ten polls within the 0.3 s wait show that the loop kept turning while the
    // connection was pending.
    EXPECT_GT(frames, 10);
    EXPECT_LT(longest, std::chrono::milliseconds(200));
    ASSERT_EQ(recorder.errors.size(), 1u);
    EXPECT_EQ(recorder.errors[0], "Connection timed out");
    EXPECT_EQ(recorder.closeCode, kCloseAbnormal);
    EXPECT_EQ(recorder.opens, 0);
}

TEST_F(WebSocketTest, RefusedConnectionsAndAddresses) {
    StartServer();
    // Taken while the server runs, so it holds a real port; after Stop nothing listens there and
    // the connection is refused.
    std::string url = server.Url("/");
    server.Stop();
    struct Case {
        std::string url;
        std::string errorStart;
    };
    // Only the first case reaches the network. The other three are rejected inside Connect, yet
    // their errors still arrive through a poll like any other.
    const Case cases[] = {
        {url, "Cannot connect: "},
        {"ws://example.com:9000/Websocket/", "Plain ws is only allowed to loopback hosts; use wss"},
        {"http://127.0.0.1:1/", "Unsupported URL scheme \"http\""},
        {"ws://", "URL has no host"},
    };
    for (const Case& c : cases) {
        Recorder seen;
        WebSocket socket(c.url);
        seen.Attach(socket);
        socket.Connect();
        ASSERT_TRUE(Frames(socket, [&] { return seen.closes == 1; })) << c.url;
        ASSERT_EQ(seen.errors.size(), 1u) << c.url;
        // rfind with position 0 tests for a prefix. The refused connection needs this because
        // system text follows the colon.
        EXPECT_EQ(seen.errors[0].rfind(c.errorStart, 0), 0u) << seen.errors[0];
        EXPECT_EQ(seen.closeCode, kCloseAbnormal);
        EXPECT_EQ(seen.opens, 0);
    }
}

TEST_F(WebSocketTest, BinaryFramesPingsAndOversizedMessages) {
    StartServer();
    WebSocketSettings settings;
    settings.maxMessageBytes = 1024;
    WebSocket socket(server.Url("/"), settings);
    recorder.Attach(socket);
    socket.Connect();
    // The open event alone is not enough, as the server calls below need the client's id.
    ASSERT_TRUE(Frames(socket, [&] { return recorder.opens == 1 && lastClient != 0; }));
    server.SendBinary(lastClient, std::string(10, '\x01'));
    socket.Ping();
    ASSERT_TRUE(Frames(socket, [&] { return recorder.binaries.size() == 1 && recorder.pongs == 1; }));
    EXPECT_EQ(recorder.binaries[0], 10u);
    EXPECT_TRUE(recorder.messages.empty());

    // 4096 bytes exceed the limit of 1024, so the read fails before a Message event is queued and
    // the connection ends with an error.
    server.Send(lastClient, std::string(4096, 'x'));
    ASSERT_TRUE(Frames(socket, [&] { return recorder.closes == 1; }));
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_FALSE(recorder.errors.empty());
}

TEST_F(WebSocketTest, CallbackMayDestroyTheSocketAndPollAllSkipsIt) {
    StartServer();
    auto socket = std::make_unique<WebSocket>(server.Url("/"));
    WebSocket* raw = socket.get();
    bool opened = false;
    bool closed = false;
    raw->OnOpen([&] { opened = true; });
    raw->OnClose([&](std::uint16_t code, const std::string&, bool) {
        closed = code == kCloseNoStatus;
        // Destroys the socket from inside its own Dispatch loop, which must then stop without
        // touching it again. From here on raw is dangling, so the test goes on through PollAll.
        socket.reset();  // the game drops the connection object on 1005
    });
    raw->Connect();
    ASSERT_TRUE(
        PollUntil([&] { return opened && server.ConnectionCount() == 1; }, [] { WebSocket::PollAll(); }));
    server.Close(lastClient, 0);
    ASSERT_TRUE(PollUntil([&] { return closed; }, [] { WebSocket::PollAll(); }));
    EXPECT_EQ(socket, nullptr);
    // The destructor removed the socket from the registry, so this pass must not reach it.
    WebSocket::PollAll();
}

TEST_F(WebSocketTest, ReconnectReplacesTheConnection) {
    StartServer();
    WebSocket socket(server.Url("/"));
    recorder.Attach(socket);
    socket.Connect();
    ASSERT_TRUE(Frames(socket, [&] { return recorder.opens == 1; }));
    // Replaces an open connection. The text sent next is queued until the new handshake is done,
    // and its echo shows that it travelled over the second connection.
    socket.Connect();
    socket.Send("again");
    ASSERT_TRUE(Frames(socket, [&] { return recorder.opens == 2 && recorder.messages.size() == 1; }));
    EXPECT_EQ(recorder.messages[0], "again");
    EXPECT_EQ(server.ConnectionCount(), 2);
}

TEST(SecureWebSocketTest, VerifiesTheServerCertificate) {
    engine::CapturingLogSink logs;
    engine::testing::SelfSignedCertificate certificate;
    ASSERT_TRUE(certificate.IsValid()) << certificate.Error();
    TestWebSocketServer server;
    server.EchoMessages();
    ASSERT_TRUE(server.StartTls(certificate));

    WebSocketSettings trusting;
    // The self-signed certificate acts as its own trust anchor. It must also match the host in the
    // server's URL, since the client verifies the name too.
    trusting.caFile = certificate.CertificateFile();
    Recorder good;
    WebSocket trusted(server.Url("/secure"), trusting);
    good.Attach(trusted);
    trusted.Connect();
    trusted.Send("over tls");
    // Stopping on a close as well ends the wait early on failure, so the next check can print the
    // recorded error.
    ASSERT_TRUE(Frames(trusted, [&] { return good.messages.size() == 1 || good.closes > 0; }));
    ASSERT_TRUE(good.errors.empty()) << good.errors[0];
    EXPECT_EQ(good.messages[0], "over tls");

    Recorder bad;
    // Uses the default trust store. Each socket has its own TLS context, so the file trusted above
    // has no effect here and the handshake must fail before the connection opens.
    WebSocket untrusted(server.Url("/secure"));
    bad.Attach(untrusted);
    untrusted.Connect();
    ASSERT_TRUE(Frames(untrusted, [&] { return bad.closes == 1; }));
    ASSERT_EQ(bad.errors.size(), 1u);
    EXPECT_EQ(bad.errors[0].rfind("TLS handshake failed: ", 0), 0u) << bad.errors[0];
    EXPECT_EQ(bad.opens, 0);
}

}  // namespace
}  // namespace engine::net
