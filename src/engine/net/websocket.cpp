// The only translation unit of the engine that includes Boost.Beast for the client (it is slow to compile).
#include "engine/net/websocket.h"

#include <algorithm>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <deque>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/net/frame_hook.h"
#include "engine/net/url.h"

namespace engine::net {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

// One report waiting for Dispatch. Which fields carry data depends on kind: text holds a message,
// an error or a close reason, size is filled for Binary, and code and clean are filled for Close.
struct WebSocket::Event {
    enum class Kind { Open, Message, Binary, Error, Close, Pong } kind;
    std::string text;
    std::size_t size = 0;
    std::uint16_t code = 0;
    bool clean = false;
};

namespace {

// Holds every live socket, added by the constructor and removed by the destructor, so PollAll can
// reach them. The list has no lock, so sockets must be created, polled and destroyed on one
// thread.
std::vector<WebSocket*>& Registry() {
    static std::vector<WebSocket*> sockets;
    return sockets;
}

// Converts fractional seconds to the clock's own ticks, so a setting of 0.3 becomes about 300 ms
// instead of being cut to zero.
std::chrono::steady_clock::duration Seconds(double seconds) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(seconds));
}

// Hides whether the stream is plain or TLS, so WebSocket can drive both through one pointer. These
// calls only start or cancel work; completions run when the io_context is polled.
class ConnectionBase {
public:
    virtual ~ConnectionBase() = default;
    virtual void Start() = 0;
    virtual void PumpWrites() = 0;
    virtual void Ping() = 0;
    virtual void Abort() = 0;
};

}  // namespace

// State shared by the public WebSocket and its current Connection. Connection handlers change
// state and queue events here, and Dispatch later turns the events into callbacks. Connection
// keeps a reference to this object and uses ioc and tls, so connection is declared last and is
// therefore destroyed first.
struct WebSocket::Impl {
    asio::io_context ioc;
    WebSocketSettings settings;
    ParsedUrl url;
    WebSocketState state = WebSocketState::None;
    // Texts not yet fully written. The front one stays here during its write, because the write
    // buffer points into it; appending to a deque does not move existing elements.
    std::deque<std::string> outbox;
    std::deque<Event> events;
    bool closeRequested = false;
    std::uint16_t closeCode = kCloseNormal;
    std::string closeReason;
    std::optional<ssl::context> tls;
    std::unique_ptr<ConnectionBase> connection;

    void Push(Event event) { events.push_back(std::move(event)); }

    // Ends the current connection once, with the close report the peer or the link gave.
    void Ended(std::uint16_t code, std::string reason, bool clean) {
        if (state == WebSocketState::Closed) {
            return;
        }
        // Both the read and the close operation can report the end of one connection. Moving to
        // Closed before pushing makes the second report return above, so a connection yields one
        // Close event.
        state = WebSocketState::Closed;
        outbox.clear();
        closeRequested = false;
        Push({Event::Kind::Close, std::move(reason), 0, code, clean});
    }

    // Queues the Error before the Close, so onError_ runs before onClose_. The same text serves as
    // the close reason, with code 1006.
    void Fail(const std::string& error) {
        if (state == WebSocketState::Closed) {
            return;
        }
        Push({Event::Kind::Error, error, 0, 0, false});
        Ended(kCloseAbnormal, error, false);
    }

    // Discards the connection without queuing a Close event, since handlers see aborted_ and
    // return early. A caller that wants the end reported must call Ended itself, as Close does.
    void DropConnection() {
        if (connection) {
            connection->Abort();
            // An io_context that ran out of work stays stopped, and poll would then return at once
            // without running the cancelled handlers.
            ioc.restart();
            ioc.poll();  // lets the cancelled handlers finish while the connection still exists
            connection.reset();
        }
    }
};

namespace {

// Runs one connection from resolving to closing as a chain of handlers: Start, ConnectTo, StartTls
// when Secure, StartHandshake, then Read repeating itself while PumpWrites drains the outbox.
// Handlers capture this, so the object must live until DropConnection has run the cancelled ones.
// Each connection is used once; a reconnect builds a new one.
template <bool Secure>
class Connection final : public ConnectionBase {
    using Next = std::conditional_t<Secure, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>;

public:
    explicit Connection(WebSocket::Impl& impl) : impl_(impl), resolver_(impl.ioc), timer_(impl.ioc) {
        // The two stream types take different constructor arguments, hence the optional and
        // emplace. For the secure variant impl.tls must already be set, which Connect does before
        // creating this object.
        if constexpr (Secure) {
            ws_.emplace(impl.ioc, *impl.tls);
        } else {
            ws_.emplace(impl.ioc);
        }
    }

    void Start() override {
        timer_.expires_after(Seconds(impl_.settings.connectTimeoutSeconds));
        timer_.async_wait([this](beast::error_code ec) {
            if (ec || aborted_ || impl_.state != WebSocketState::Connecting) {
                return;
            }
            // Set before the cancel and close, which make the pending step finish with an error.
            // Failed then sees the flag and reports a timeout rather than that secondary error.
            timedOut_ = true;
            resolver_.cancel();
            beast::get_lowest_layer(*ws_).close();
        });
        beast::error_code ec;
        asio::ip::address address = asio::ip::make_address(impl_.url.host, ec);
        if (!ec) {
            std::vector<tcp::endpoint> endpoints{tcp::endpoint(address, impl_.url.port)};
            ConnectTo(endpoints);
            return;
        }
        resolver_.async_resolve(impl_.url.host, std::to_string(impl_.url.port),
                                [this](beast::error_code error, tcp::resolver::results_type results) {
                                    if (aborted_) {
                                        return;
                                    }
                                    if (error) {
                                        Failed(error, "Cannot resolve the host");
                                        return;
                                    }
                                    ConnectTo(results);
                                });
    }

    // Sends the outbox one text at a time, each completed write starting the next. With two texts
    // queued and a close requested, it writes the first, writes the second, finds the outbox empty
    // and then calls SendClose. Calling it at any time is harmless, since the state and the flags
    // decide whether anything starts.
    void PumpWrites() override {
        if (impl_.state != WebSocketState::Open && impl_.state != WebSocketState::Closing) {
            return;
        }
        // Beast allows one pending write per stream, so a text queued meanwhile waits for the
        // running write's handler. After the close frame no more data may be sent.
        if (writing_ || closing_) {
            return;
        }
        if (impl_.outbox.empty()) {
            if (impl_.closeRequested) {
                SendClose();
            }
            return;
        }
        writing_ = true;
        ws_->text(true);
        ws_->async_write(asio::buffer(impl_.outbox.front()), [this](beast::error_code ec, std::size_t) {
            writing_ = false;
            if (aborted_) {
                return;
            }
            if (ec) {
                Failed(ec, "Send failed");
                return;
            }
            // Ended may have cleared the outbox while this write was pending, so there may be no
            // front element left to remove.
            if (!impl_.outbox.empty()) {
                impl_.outbox.pop_front();
            }
            PumpWrites();
        });
    }

    void Ping() override {
        if (impl_.state != WebSocketState::Open || pinging_) {
            return;
        }
        // One ping may be in flight; further calls are ignored until it is written. The answer
        // arrives separately, through the control callback, as a Pong event.
        pinging_ = true;
        ws_->async_ping({}, [this](beast::error_code) { pinging_ = false; });
    }

    void Abort() override {
        // Must come before the cancels, because every handler they release checks it to avoid
        // touching the state of the next connection.
        aborted_ = true;
        timer_.cancel();
        resolver_.cancel();
        beast::get_lowest_layer(*ws_).close();
    }

private:
    template <class Endpoints>
    void ConnectTo(const Endpoints& endpoints) {
        beast::get_lowest_layer(*ws_).async_connect(endpoints, [this](beast::error_code ec, const auto&) {
            if (aborted_) {
                return;
            }
            if (ec) {
                Failed(ec, "Cannot connect");
                return;
            }
            if constexpr (Secure) {
                StartTls();
            } else {
                StartHandshake();
            }
        });
    }

    void StartTls() {
        auto& tlsStream = ws_->next_layer();
        beast::error_code ec;
        // Used as a test only: ec is set when the host is a name rather than an address. The
        // server name extension is sent for names alone, as TLS does not permit literal addresses
        // in it.
        asio::ip::make_address(impl_.url.host, ec);
        if (ec && !SSL_set_tlsext_host_name(tlsStream.native_handle(), impl_.url.host.c_str())) {
            Failed(beast::error_code(static_cast<int>(::ERR_get_error()), asio::error::get_ssl_category()),
                   "TLS setup failed");
            return;
        }
        tlsStream.set_verify_mode(ssl::verify_peer);
        // A trusted chain is not enough; the certificate must also be issued for the host in the
        // URL.
        tlsStream.set_verify_callback(ssl::host_name_verification(impl_.url.host));
        tlsStream.async_handshake(ssl::stream_base::client, [this](beast::error_code error) {
            if (aborted_) {
                return;
            }
            if (error) {
                Failed(error, "TLS handshake failed");
                return;
            }
            StartHandshake();
        });
    }

    void StartHandshake() {
        // The WebSocket layer has its own timeouts from here on, and the timer of the TCP layer
        // below must be off so that the two do not interfere.
        beast::get_lowest_layer(*ws_).expires_never();
        websocket::stream_base::timeout timeouts{};
        // Starts counting later than timer_, which covers all steps. With 10 s allowed and 4 s
        // already spent, timer_ has 6 s left and fires first. Beast also applies this limit to the
        // close handshake.
        timeouts.handshake_timeout = Seconds(impl_.settings.connectTimeoutSeconds);
        if (impl_.settings.idleTimeoutSeconds > 0) {
            timeouts.idle_timeout = Seconds(impl_.settings.idleTimeoutSeconds);
            timeouts.keep_alive_pings = true;
        } else {
            timeouts.idle_timeout = websocket::stream_base::none();
            timeouts.keep_alive_pings = false;
        }
        ws_->set_option(timeouts);
        ws_->read_message_max(impl_.settings.maxMessageBytes);
        // Beast calls this from within a read, so pongs are noticed because Read keeps one
        // pending.
        ws_->control_callback([this](websocket::frame_type kind, beast::string_view) {
            if (kind == websocket::frame_type::pong) {
                impl_.Push({WebSocket::Event::Kind::Pong, {}, 0, 0, false});
            }
        });
        std::string hostHeader = impl_.url.host;
        // A colon in the host means an IPv6 address, which needs brackets to keep it apart from
        // the port: ::1 with explicit port 9000 becomes [::1]:9000.
        if (hostHeader.find(':') != std::string::npos) {
            hostHeader = "[" + hostHeader + "]";
        }
        if (impl_.url.explicitPort) {
            hostHeader += ":" + std::to_string(impl_.url.port);
        }
        ws_->async_handshake(hostHeader, impl_.url.target, [this](beast::error_code ec) {
            if (aborted_) {
                return;
            }
            if (ec) {
                Failed(ec, "WebSocket handshake failed");
                return;
            }
            // The connect limit ends here; left running, the timer would only keep pending work in
            // the io_context.
            timer_.cancel();
            impl_.state = impl_.closeRequested ? WebSocketState::Closing : WebSocketState::Open;
            impl_.Push({WebSocket::Event::Kind::Open, {}, 0, 0, false});
            Read();
            // Texts sent before the connection opened are still in the outbox, and nothing else
            // would start writing them.
            PumpWrites();
        });
    }

    void Read() {
        ws_->async_read(buffer_, [this](beast::error_code ec, std::size_t) {
            if (aborted_) {
                return;
            }
            // Our own close handshake may end the pending read either way.
            if (ec == websocket::error::closed || (closing_ && ec == asio::error::operation_aborted)) {
                ClosedCleanly();
                return;
            }
            if (ec) {
                Failed(ec, "Connection lost");
                return;
            }
            if (ws_->got_text()) {
                impl_.Push(
                    {WebSocket::Event::Kind::Message, beast::buffers_to_string(buffer_.data()), 0, 0, false});
            } else {
                impl_.Push({WebSocket::Event::Kind::Binary, {}, buffer_.size(), 0, false});
            }
            // async_read appends to the buffer, so without this the next message would begin with
            // the bytes of this one.
            buffer_.consume(buffer_.size());
            // Once our close frame is out, the close operation reads (and drops) what is left;
            // a second read beside it would never complete.
            if (!closing_) {
                Read();
            }
        });
    }

    void SendClose() {
        // Stops new writes and tells Read that an aborted read is now part of a normal close.
        // PumpWrites calls this only with no write pending and the outbox empty.
        closing_ = true;
        impl_.state = WebSocketState::Closing;
        ws_->async_close(
            websocket::close_reason(static_cast<websocket::close_code>(impl_.closeCode), impl_.closeReason),
            [this](beast::error_code ec) {
                if (aborted_) {
                    return;
                }
                if (ec) {
                    Failed(ec, "Close failed");
                    return;
                }
                ClosedCleanly();
            });
    }

    // The peer's close frame gives the code and reason; 1005 when it carried none.
    void ClosedCleanly() {
        const websocket::close_reason& reason = ws_->reason();
        std::uint16_t code = reason.code == websocket::close_code::none ? kCloseNoStatus : reason.code;
        impl_.Ended(code, std::string(reason.reason.data(), reason.reason.size()), true);
    }

    // Turns the first failure into one Error and one Close event. The message depends on the
    // state, so it is chosen before Fail moves to Closed. Closing the socket afterwards ends any
    // other pending operation, whose own report Fail then ignores.
    void Failed(const beast::error_code& ec, const std::string& what) {
        if (timedOut_) {
            impl_.Fail("Connection timed out");
        } else if (ec == beast::error::timeout) {
            impl_.Fail(impl_.state == WebSocketState::Connecting ? "Connection timed out"
                                                                 : "Peer stopped answering");
        } else {
            impl_.Fail(what + ": " + ec.message());
        }
        beast::error_code ignored;
        beast::get_lowest_layer(*ws_).socket().close(ignored);
    }

    WebSocket::Impl& impl_;
    tcp::resolver resolver_;
    asio::steady_timer timer_;
    std::optional<websocket::stream<Next>> ws_;
    beast::flat_buffer buffer_;
    bool aborted_ = false;
    bool timedOut_ = false;
    bool writing_ = false;
    bool pinging_ = false;
    bool closing_ = false;
};

}  // namespace

WebSocket::WebSocket(std::string url, WebSocketSettings settings)
    : url_(std::move(url)), settings_(std::move(settings)), impl_(std::make_unique<Impl>()) {
    impl_->settings = settings_;
    Registry().push_back(this);
    HookFrameLoop();
}

// Leaves the registry before the connection is dropped, so PollAll no longer finds this socket.
// Closing alive_ is what stops a Dispatch loop that is still on the stack when a callback destroys
// the socket.
WebSocket::~WebSocket() {
    alive_.Close();
    auto& registry = Registry();
    registry.erase(std::remove(registry.begin(), registry.end(), this), registry.end());
    impl_->DropConnection();
}

WebSocketState WebSocket::State() const {
    return impl_->state;
}
size_t WebSocket::QueuedCount() const {
    return impl_->outbox.size();
}

// Starts a fresh connection in any state, replacing a current one without a Close event. Failures
// found here are only queued, so the caller hears of them in the next Poll. The outbox is kept,
// which lets texts sent before the first Connect go out.
void WebSocket::Connect() {
    Impl& impl = *impl_;
    impl.DropConnection();
    // Has to precede the checks below: after an earlier connection the state may be Closed, and
    // Fail reports nothing in that state.
    impl.state = WebSocketState::Connecting;
    impl.closeRequested = false;
    std::string error;
    if (!ParseUrl(url_, impl.url, error)) {
        impl.Fail(error);
        return;
    }
    bool secure = impl.url.scheme == "wss";
    if (!secure && impl.url.scheme != "ws") {
        impl.Fail("Unsupported URL scheme \"" + impl.url.scheme + "\"");
        return;
    }
    if (!secure && !IsLoopbackHost(impl.url.host) && !settings_.allowInsecure) {
        impl.Fail("Plain ws is only allowed to loopback hosts; use wss");
        return;
    }
    if (secure) {
        // The context is kept for later reconnects, so the certificates are loaded once. If
        // loading fails it is reset, and the next Connect tries again.
        if (!impl.tls) {
            impl.tls.emplace(ssl::context::tls_client);
            beast::error_code ec;
            if (settings_.caFile.empty()) {
                impl.tls->set_default_verify_paths(ec);
            } else {
                impl.tls->load_verify_file(settings_.caFile, ec);
            }
            if (ec) {
                impl.tls.reset();
                impl.Fail("Cannot load trusted certificates: " + ec.message());
                return;
            }
            impl.tls->set_verify_mode(ssl::verify_peer);
        }
        impl.connection = std::make_unique<Connection<true>>(impl);
    } else {
        impl.connection = std::make_unique<Connection<false>>(impl);
    }
    impl.connection->Start();
}

// Accepts text before and during connecting, when PumpWrites leaves it queued, and silently drops
// it once closing has begun.
void WebSocket::Send(std::string text) {
    Impl& impl = *impl_;
    if (impl.state == WebSocketState::Closing || impl.state == WebSocketState::Closed ||
        impl.closeRequested) {
        return;
    }
    impl.outbox.push_back(std::move(text));
    if (impl.connection) {
        impl.connection->PumpWrites();
    }
}

void WebSocket::Close(std::uint16_t code, std::string reason) {
    Impl& impl = *impl_;
    switch (impl.state) {
        case WebSocketState::None:
        case WebSocketState::Closed:
        case WebSocketState::Closing:
            return;
        case WebSocketState::Connecting:
            // No close frame can be sent before the handshake, so the attempt is dropped and the
            // end reported directly, as 1006 and without an Error event.
            impl.DropConnection();
            impl.Ended(kCloseAbnormal, "Closed before the connection opened", false);
            return;
        case WebSocketState::Open:
            impl.closeRequested = true;
            impl.closeCode = code;
            impl.closeReason = std::move(reason);
            // Set at once so that later Send calls are refused, even though the close frame waits
            // for the queue to drain.
            impl.state = WebSocketState::Closing;
            impl.connection->PumpWrites();
            return;
    }
}

void WebSocket::Ping() {
    if (impl_->connection) {
        impl_->connection->Ping();
    }
}

// Callbacks run after ioc.poll has returned, never inside a stream handler. That is why a callback
// may call Connect or destroy the socket, both of which run the io_context themselves.
void WebSocket::Poll() {
    impl_->ioc.restart();
    impl_->ioc.poll();
    Dispatch();
}

void WebSocket::Dispatch() {
    // A handler may destroy the socket: the loop then stops at once.
    const CallbackScope::Watch alive = alive_.Watching();
    // alive is tested first because impl_ no longer exists once a callback has destroyed the
    // socket.
    while (alive.Alive() && !impl_->events.empty()) {
        // Moved to a local so the text passed by reference stays valid even if the callback
        // destroys the socket and its queue.
        Event event = std::move(impl_->events.front());
        impl_->events.pop_front();
        switch (event.kind) {
            case Event::Kind::Open:
                if (onOpen_) {
                    onOpen_();
                }
                break;
            case Event::Kind::Message:
                if (onMessage_) {
                    onMessage_(event.text);
                }
                break;
            case Event::Kind::Binary:
                if (onBinary_) {
                    onBinary_(event.size);
                }
                break;
            case Event::Kind::Error:
                if (onError_) {
                    onError_(event.text);
                }
                break;
            case Event::Kind::Close:
                if (onClose_) {
                    onClose_(event.code, event.text, event.clean);
                }
                break;
            case Event::Kind::Pong:
                if (onPong_) {
                    onPong_();
                }
                break;
        }
    }
}

void WebSocket::PollAll() {
    // Iterates over a copy because callbacks may create or destroy sockets, changing the registry.
    // Each pointer is looked up again before use; a socket added during the pass is polled in the
    // next one.
    std::vector<WebSocket*> sockets = Registry();
    for (WebSocket* socket : sockets) {
        const auto& live = Registry();
        if (std::find(live.begin(), live.end(), socket) != live.end()) {
            socket->Poll();
        }
    }
}

}  // namespace engine::net
