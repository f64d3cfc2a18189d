// The test support's only translation unit that includes Boost.Beast (it is slow to compile).
#include "engine/testing/test_websocket_server.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>

#include "engine/testing/self_signed_certificate.h"

namespace engine::testing {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

namespace {

// One queued step for a connection. data is the payload of a message or fragment, or the reason of
// a Close; code is read only for Close.
struct Outgoing {
    enum class Kind { Text, Binary, Close, Drop, Partial } kind;
    std::string data;
    std::uint16_t code = 0;
};

class SessionBase {
public:
    virtual ~SessionBase() = default;
    virtual void Queue(Outgoing out) = 0;
    virtual void Shutdown() = 0;
};

}  // namespace

struct TestWebSocketServer::Impl {
    // Declared first so that it is destroyed last: the acceptor, sockets and sessions below are
    // bound to it.
    asio::io_context ioc;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::optional<tcp::acceptor> acceptor;
    std::optional<ssl::context> tls;
    std::thread thread;
    bool silent = false;
    // Kept here because destroying a socket closes it, and a silent client must go on seeing an
    // open connection.
    std::vector<tcp::socket> silentSockets;
    std::map<ClientId, std::shared_ptr<SessionBase>> sessions;  // server thread only
    ClientId nextId = 1;

    std::function<void(ClientId, const std::string&)> onConnect;
    std::function<void(ClientId, const std::string&)> onMessage;
    std::function<void(ClientId)> onDisconnect;

    // Guards the four fields below, which the server thread writes and test threads read.
    mutable std::mutex mutex;
    std::vector<std::string> received;
    std::vector<std::string> targets;
    std::vector<ClientId> clients;
    int connections = 0;

    void Accept();
    // The handler runs first, so a test that sees the new count also sees what the handler did.
    void Opened(ClientId id, const std::string& target) {
        // Called without the lock, so the handler can use getters that take it, such as
        // Received().
        if (onConnect) {
            onConnect(id, target);
        }
        std::lock_guard lock(mutex);
        targets.push_back(target);
        clients.push_back(id);
        ++connections;
    }
    // Recorded before the handler runs, so a reply sent by the handler cannot reach a test ahead
    // of the entry in Received().
    void Message(ClientId id, const std::string& text) {
        {
            std::lock_guard lock(mutex);
            received.push_back(text);
        }
        if (onMessage) {
            onMessage(id, text);
        }
    }
    void Ended(ClientId id) {
        bool known = sessions.erase(id) > 0;
        {
            std::lock_guard lock(mutex);
            std::erase(clients, id);
        }
        if (known && onDisconnect) {
            onDisconnect(id);
        }
    }
    // Moves the step to the server thread, where sessions may be touched. An id that is unknown or
    // already gone is ignored.
    void Post(ClientId id, Outgoing out) {
        asio::post(ioc, [this, id, out = std::move(out)]() mutable {
            auto it = sessions.find(id);
            if (it != sessions.end()) {
                it->second->Queue(std::move(out));
            }
        });
    }
};

namespace {

// One connection, used only on the server thread. Run leads through the TLS handshake (if Secure)
// and ReadRequest to the open state, where Read and Pump work side by side; failures lead to End.
// Each pending operation holds a shared pointer, so the session outlives its last handler.
template <bool Secure>
class Session final : public SessionBase, public std::enable_shared_from_this<Session<Secure>> {
    using Next = std::conditional_t<Secure, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>;

public:
    Session(TestWebSocketServer::Impl& server, ClientId id, tcp::socket socket) : server_(server), id_(id) {
        if constexpr (Secure) {
            ws_.emplace(std::move(socket), *server.tls);
        } else {
            ws_.emplace(std::move(socket));
        }
    }

    // Separate from the constructor because shared_from_this needs an owning shared_ptr to exist
    // already.
    void Run() {
        auto self = this->shared_from_this();
        if constexpr (Secure) {
            ws_->next_layer().async_handshake(ssl::stream_base::server, [self](beast::error_code ec) {
                if (ec) {
                    self->End();
                    return;
                }
                self->ReadRequest();
            });
        } else {
            ReadRequest();
        }
    }

    void Queue(Outgoing out) override {
        if (ended_) {
            return;
        }
        outbox_.push_back(std::move(out));
        Pump();
    }

    // Closing the socket makes pending operations finish with an error; ended_ is set first so
    // that nothing new is queued or written. The end is not reported here, so sessions stays
    // unchanged while Stop loops over it.
    void Shutdown() override {
        ended_ = true;
        beast::error_code ignored;
        beast::get_lowest_layer(*ws_).socket().close(ignored);
    }

private:
    // Reads the upgrade request itself, so that its target is at hand for Opened. A request that
    // is no WebSocket upgrade is dropped without an HTTP reply.
    void ReadRequest() {
        auto self = this->shared_from_this();
        http::async_read(ws_->next_layer(), buffer_, request_, [self](beast::error_code ec, std::size_t) {
            if (ec || !websocket::is_upgrade(self->request_)) {
                self->End();
                return;
            }
            self->ws_->async_accept(self->request_, [self](beast::error_code error) {
                if (error) {
                    self->End();
                    return;
                }
                self->open_ = true;
                self->server_.Opened(self->id_, std::string(self->request_.target()));
                self->Read();
                // Sends what was queued during the handshake, such as a Broadcast, which also
                // reaches sessions that are not open yet.
                self->Pump();
            });
        });
    }

    // Keeps one read pending while the connection is open. This is also how a client's close is
    // noticed: the read fails and End runs.
    void Read() {
        auto self = this->shared_from_this();
        ws_->async_read(message_, [self](beast::error_code ec, std::size_t) {
            if (ec) {
                self->End();
                return;
            }
            // Binary messages are read and discarded; only text is recorded and handed on.
            if (self->ws_->got_text()) {
                self->server_.Message(self->id_, beast::buffers_to_string(self->message_.data()));
            }
            // async_read appends to the buffer, so without this a message "b" after "a" would be
            // recorded as "ab".
            self->message_.consume(self->message_.size());
            self->Read();
        });
    }

    // Starts the step at the front of the outbox unless one is still running, because Beast allows
    // one write at a time. When a write finishes, done removes its step and calls Pump again, so
    // three quick Sends go out one after another.
    void Pump() {
        if (!open_ || writing_ || outbox_.empty() || ended_) {
            return;
        }
        writing_ = true;
        // Drop needs this too: End takes the session out of the map during this call, and this
        // reference keeps the object alive until the switch is left.
        auto self = this->shared_from_this();
        // The write uses this string in place, so the step stays in the outbox until done runs; a
        // push_back on a deque leaves references to its elements valid.
        Outgoing& out = outbox_.front();
        auto done = [self](beast::error_code ec, std::size_t = 0) {
            self->writing_ = false;
            if (ec) {
                self->End();
                return;
            }
            if (!self->outbox_.empty()) {
                self->outbox_.pop_front();
            }
            self->Pump();
        };
        switch (out.kind) {
            case Outgoing::Kind::Text:
            case Outgoing::Kind::Binary:
                ws_->text(out.kind == Outgoing::Kind::Text);
                ws_->async_write(asio::buffer(out.data), done);
                break;
            case Outgoing::Kind::Close:
                // Code 0 sends a close frame without the reason as well; code 4001 with "bye"
                // sends both.
                ws_->async_close(out.code == 0 ? websocket::close_reason{}
                                               : websocket::close_reason(
                                                     static_cast<websocket::close_code>(out.code), out.data),
                                 [done](beast::error_code ec) { done(ec); });
                break;
            case Outgoing::Kind::Drop:
                writing_ = false;
                // Steps queued before a Drop have been sent by now; those queued after it are
                // thrown away.
                outbox_.clear();
                End();
                break;
            case Outgoing::Kind::Partial:
                ws_->text(true);
                // false marks the frame as not final, so the client is left with an unfinished
                // message. The connection ends whether or not the write worked.
                ws_->async_write_some(false, asio::buffer(out.data), [self](beast::error_code, std::size_t) {
                    self->writing_ = false;
                    self->outbox_.clear();
                    self->End();
                });
                break;
        }
    }

    // A pending read and a pending write can both fail on the same closed connection and call this
    // twice; reported_ lets Ended run once.
    void End() {
        if (!ended_) {
            Shutdown();
        }
        if (!reported_) {
            reported_ = true;
            server_.Ended(id_);
        }
    }

    TestWebSocketServer::Impl& server_;
    ClientId id_;
    std::optional<websocket::stream<Next>> ws_;
    beast::flat_buffer buffer_;
    beast::flat_buffer message_;
    http::request<http::string_body> request_;
    std::deque<Outgoing> outbox_;
    bool open_ = false;
    bool writing_ = false;
    bool ended_ = false;
    bool reported_ = false;
};

}  // namespace

void TestWebSocketServer::Impl::Accept() {
    acceptor->async_accept([this](beast::error_code ec, tcp::socket socket) {
        if (ec) {
            return;  // closed by Stop
        }
        if (silent) {
            silentSockets.push_back(std::move(socket));
        } else {
            ClientId id = nextId++;
            std::shared_ptr<SessionBase> session;
            if (tls) {
                auto s = std::make_shared<Session<true>>(*this, id, std::move(socket));
                session = s;
                // Entered before Run, so that Post and Ended find the session as soon as its
                // handlers can run.
                sessions[id] = session;
                s->Run();
            } else {
                auto s = std::make_shared<Session<false>>(*this, id, std::move(socket));
                session = s;
                sessions[id] = session;
                s->Run();
            }
        }
        Accept();
    });
}

TestWebSocketServer::TestWebSocketServer() : impl_(std::make_unique<Impl>()) {}
TestWebSocketServer::~TestWebSocketServer() {
    Stop();
}

void TestWebSocketServer::OnConnect(std::function<void(ClientId, const std::string&)> handler) {
    impl_->onConnect = std::move(handler);
}
void TestWebSocketServer::OnMessage(std::function<void(ClientId, const std::string&)> handler) {
    impl_->onMessage = std::move(handler);
}
// Takes the only message handler slot, so it replaces a handler set earlier and is itself replaced
// by a later OnMessage.
void TestWebSocketServer::EchoMessages() {
    OnMessage([this](ClientId client, const std::string& text) { Send(client, text); });
}
void TestWebSocketServer::SetSilent(bool silent) {
    impl_->silent = silent;
}

bool TestWebSocketServer::Start() {
    return Listen(nullptr);
}
bool TestWebSocketServer::StartTls(const SelfSignedCertificate& certificate) {
    return Listen(&certificate);
}

bool TestWebSocketServer::Listen(const SelfSignedCertificate* certificate) {
    Impl& impl = *impl_;
    if (certificate != nullptr) {
        if (!certificate->IsValid()) {
            return false;
        }
        impl.tls.emplace(ssl::context::tls_server);
        beast::error_code ec;
        impl.tls->use_certificate_chain_file(certificate->CertificateFile(), ec);
        if (!ec) {
            impl.tls->use_private_key_file(certificate->KeyFile(), ssl::context::pem, ec);
        }
        if (ec) {
            return false;
        }
        tls_ = true;
    }
    beast::error_code ec;
    impl.acceptor.emplace(impl.ioc);
    // Port 0 lets the system pick a free port, which is read back once the acceptor is listening.
    tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    impl.acceptor->open(endpoint.protocol(), ec);
    if (!ec) {
        impl.acceptor->bind(endpoint, ec);
    }
    if (!ec) {
        impl.acceptor->listen(asio::socket_base::max_listen_connections, ec);
    }
    if (ec) {
        return false;
    }
    port_ = impl.acceptor->local_endpoint().port();
    impl.work.emplace(impl.ioc.get_executor());
    impl.Accept();
    impl.thread = std::thread([&impl] { impl.ioc.run(); });
    return true;
}

// Returns at once if the server is not running. Call it from a thread other than the server's, as
// a thread cannot join itself.
void TestWebSocketServer::Stop() {
    Impl& impl = *impl_;
    if (!impl.thread.joinable()) {
        return;
    }
    // The acceptor and sessions belong to the server thread, so they are closed there. Stopping
    // ioc in the same step keeps the handlers of the closed sockets from running, so OnDisconnect
    // is not called for them.
    asio::post(impl.ioc, [&impl] {
        beast::error_code ignored;
        impl.acceptor->close(ignored);
        for (auto& socket : impl.silentSockets) {
            socket.close(ignored);
        }
        for (auto& [id, session] : impl.sessions) {
            session->Shutdown();
        }
        impl.work.reset();
        impl.ioc.stop();
    });
    impl.thread.join();
    // With the thread joined, the calling thread may touch these.
    impl.sessions.clear();
    impl.silentSockets.clear();
}

std::string TestWebSocketServer::Url(const std::string& path) const {
    return (tls_ ? "wss://localhost:" : "ws://127.0.0.1:") + std::to_string(port_) + path;
}

void TestWebSocketServer::Send(ClientId client, std::string text) {
    impl_->Post(client, {Outgoing::Kind::Text, std::move(text)});
}
void TestWebSocketServer::SendBinary(ClientId client, std::string bytes) {
    impl_->Post(client, {Outgoing::Kind::Binary, std::move(bytes)});
}
void TestWebSocketServer::Broadcast(std::string text) {
    // Each session gets its own copy of the text, since its write goes on after this step.
    asio::post(impl_->ioc, [impl = impl_.get(), text = std::move(text)] {
        for (auto& [id, session] : impl->sessions) {
            session->Queue({Outgoing::Kind::Text, text});
        }
    });
}
void TestWebSocketServer::Close(ClientId client, std::uint16_t code, std::string reason) {
    impl_->Post(client, {Outgoing::Kind::Close, std::move(reason), code});
}
void TestWebSocketServer::Drop(ClientId client) {
    impl_->Post(client, {Outgoing::Kind::Drop, {}});
}
void TestWebSocketServer::SendPartialAndDrop(ClientId client, std::string text) {
    impl_->Post(client, {Outgoing::Kind::Partial, std::move(text)});
}

std::vector<std::string> TestWebSocketServer::Received() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->received;
}
std::vector<std::string> TestWebSocketServer::Targets() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->targets;
}
std::vector<ClientId> TestWebSocketServer::Clients() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->clients;
}
int TestWebSocketServer::ConnectionCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->connections;
}

}  // namespace engine::testing
