/*
 * Runs an httplib server inside the test process, with fixed, computed and deliberately broken
 * replies, and records the requests it gets. Routes and folders are only stored at first; Listen
 * builds a plain or TLS server from them, binds a free local port and runs it on a background
 * thread. Two hooks note the traffic: one counts a request on arrival, the other saves it once it
 * has been answered. Handlers, hooks and test threads share the Impl, whose mutex guards the
 * records and the stop flag.
 */
#include "engine/testing/test_http_server.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/testing/self_signed_certificate.h"

namespace engine::testing {

// Ignores case, so "content-type" finds "Content-Type". If several entries match, the first in the
// map's order wins; a missing name gives an empty string, just like a header with an empty value.
std::string TestHttpRequest::Header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        if (std::equal(key.begin(), key.end(), name.begin(), name.end(),
                       [](char a, char b) { return std::tolower(a) == std::tolower(b); })) {
            return value;
        }
    }
    return {};
}

struct TestHttpServer::Impl {
    struct RouteEntry {
        std::string method;
        std::string path;
        httplib::Server::Handler handler;
    };
    std::vector<RouteEntry> routes;
    std::vector<std::pair<std::string, std::string>> mounts;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;

    // Guards stopping, seen and arrivals, which the server's worker threads share with the test's
    // threads.
    mutable std::mutex mutex;
    std::condition_variable released;
    bool stopping = false;
    std::vector<TestHttpRequest> seen;
    std::map<std::string, int> arrivals;

    // httplib takes a route pattern as a regular expression, so special characters are escaped to
    // match literally: "/a.json" becomes "/a\.json" and does not match "/axjson".
    static std::string RegexFor(const std::string& path) {
        static const std::string special = R"(\^$.|?*+()[]{})";
        std::string out;
        for (char c : path) {
            if (special.find(c) != std::string::npos) {
                out += '\\';
            }
            out += c;
        }
        return out;
    }
};

TestHttpServer::TestHttpServer() : impl_(std::make_unique<Impl>()) {}
TestHttpServer::~TestHttpServer() {
    Stop();
}

void TestHttpServer::Route(const std::string& method, const std::string& path, Handler handler) {
    impl_->routes.push_back({method, path, [handler](const httplib::Request& in, httplib::Response& out) {
                                 TestHttpRequest request;
                                 request.method = in.method;
                                 request.path = in.path;
                                 request.body = in.body;
                                 for (const auto& [name, value] : in.headers) {
                                     request.headers.emplace(name, value);
                                 }
                                 TestHttpResponse response = handler(request);
                                 out.status = response.status;
                                 for (const auto& [name, value] : response.headers) {
                                     out.set_header(name, value);
                                 }
                                 out.set_content(response.body, response.contentType);
                             }});
}

void TestHttpServer::ServeText(const std::string& path, std::string body, std::string contentType,
                               int status) {
    Route("GET", path, [body = std::move(body), contentType = std::move(contentType), status](const auto&) {
        TestHttpResponse response;
        response.status = status;
        response.body = body;
        response.contentType = contentType;
        return response;
    });
}

void TestHttpServer::ServeFolder(const std::string& urlPrefix, const std::string& folder) {
    impl_->mounts.emplace_back(urlPrefix, folder);
}

void TestHttpServer::ServeSilent(const std::string& path) {
    Impl* impl = impl_.get();
    impl_->routes.push_back({"GET", path, [impl](const httplib::Request&, httplib::Response& out) {
                                 std::unique_lock lock(impl->mutex);
                                 // Holds a worker thread until Stop sets stopping. The predicate
                                 // also covers a flag set before the wait began, and wake-ups
                                 // without a cause.
                                 impl->released.wait(lock, [impl] { return impl->stopping; });
                                 out.status = 503;
                             }});
}

void TestHttpServer::ServeStream(const std::string& path, std::size_t totalBytes) {
    impl_->routes.push_back({"GET", path, [totalBytes](const httplib::Request&, httplib::Response& out) {
                                 out.set_chunked_content_provider(
                                     "application/octet-stream",
                                     [totalBytes](size_t offset, httplib::DataSink& sink) {
                                         // The offset counts the body bytes sent so far. With
                                         // totalBytes 40000 the calls write 16384, 16384 and 7232
                                         // bytes, and the fourth, at offset 40000, ends the reply.
                                         if (offset >= totalBytes) {
                                             sink.done();
                                             return true;
                                         }
                                         std::string chunk(std::min<size_t>(16384, totalBytes - offset), 'x');
                                         return sink.write(chunk.data(), chunk.size());
                                     });
                             }});
}

void TestHttpServer::ServeTruncated(const std::string& path, std::string body) {
    impl_->routes.push_back({"GET", path, [body](const httplib::Request&, httplib::Response& out) {
                                 out.set_content_provider(
                                     body.size(), "application/octet-stream",
                                     [body](size_t offset, size_t, httplib::DataSink& sink) {
                                         // For a 10-byte body the header declares 10 bytes, the
                                         // first call sends 5, and the next call, at offset 5,
                                         // fails before the other 5.
                                         size_t half = body.size() / 2;
                                         if (offset >= half) {
                                             return false;  // drop the connection mid-body
                                         }
                                         return sink.write(body.data() + offset, half - offset);
                                     });
                             }});
}

bool TestHttpServer::Start() {
    return Listen(nullptr);
}

bool TestHttpServer::StartTls(const SelfSignedCertificate& certificate) {
    return Listen(&certificate);
}

bool TestHttpServer::Listen(const SelfSignedCertificate* cert) {
    Impl& impl = *impl_;
    impl.server = std::make_unique<httplib::Server>();
    tls_ = false;
    if (cert != nullptr) {
        if (!cert->IsValid()) {
            return false;
        }
        impl.server =
            std::make_unique<httplib::SSLServer>(cert->CertificateFile().c_str(), cert->KeyFile().c_str());
        tls_ = true;
    }
    httplib::Server& server = *impl.server;
    if (!server.is_valid()) {
        return false;
    }
    // In seconds. An idle keep-alive connection occupies a worker for up to this long, and Stop
    // has to wait for the workers.
    server.set_keep_alive_timeout(1);
    // Runs before routing, so silent routes and paths without a route are counted too. Unhandled
    // lets httplib carry on with its normal routing.
    server.set_pre_routing_handler([&impl](const httplib::Request& in, httplib::Response&) {
        std::lock_guard lock(impl.mutex);
        ++impl.arrivals[in.path];
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // httplib calls the logger once the response has been written, so a request still held by a
    // silent route is not in seen yet.
    server.set_logger([&impl](const httplib::Request& in, const httplib::Response&) {
        TestHttpRequest request;
        request.method = in.method;
        request.path = in.path;
        size_t query = in.target.find('?');
        if (query != std::string::npos) {
            request.query = in.target.substr(query + 1);
        }
        request.body = in.body;
        for (const auto& [name, value] : in.headers) {
            request.headers.emplace(name, value);
        }
        std::lock_guard lock(impl.mutex);
        impl.seen.push_back(std::move(request));
    });
    // httplib tries patterns in the order they were added, so the earliest of two routes for the
    // same method and path answers. Methods are compared exactly with these four names; other
    // entries are passed over.
    for (const auto& route : impl.routes) {
        std::string pattern = Impl::RegexFor(route.path);
        if (route.method == "GET") {
            server.Get(pattern, route.handler);
        } else if (route.method == "POST") {
            server.Post(pattern, route.handler);
        } else if (route.method == "PUT") {
            server.Put(pattern, route.handler);
        } else if (route.method == "DELETE") {
            server.Delete(pattern, route.handler);
        }
    }
    for (const auto& [prefix, folder] : impl.mounts) {
        server.set_mount_point(prefix, folder);
    }
    // Bound on the calling thread, so that the port is known, or the failure reported, before the
    // server thread starts.
    int port = server.bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        return false;
    }
    port_ = static_cast<std::uint16_t>(port);
    impl.thread = std::thread([&server] { server.listen_after_bind(); });
    // stop() only works on a running server, so do not return before it runs.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server.is_running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    return server.is_running();
}

// A second call, or one without Start, finds no server and no thread to end. Call it from outside
// the handlers, because the join waits for them to return.
void TestHttpServer::Stop() {
    Impl& impl = *impl_;
    {
        // Set under the mutex so that a silent handler cannot test the flag, miss the notification
        // and then sleep for good.
        std::lock_guard lock(impl.mutex);
        impl.stopping = true;
    }
    impl.released.notify_all();
    if (impl.server) {
        impl.server->stop();
    }
    if (impl.thread.joinable()) {
        impl.thread.join();
    }
    // Only after the join, because the server thread works on this object until it ends.
    impl.server.reset();
}

std::string TestHttpServer::BaseUrl() const {
    return (tls_ ? "https://localhost:" : "http://127.0.0.1:") + std::to_string(port_);
}

std::vector<TestHttpRequest> TestHttpServer::Requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->seen;
}

// Paths are compared without the query string, so a request for "/a?x=1" counts under "/a".
int TestHttpServer::RequestCount(const std::string& path) const {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->arrivals.find(path);
    return it == impl_->arrivals.end() ? 0 : it->second;
}

}  // namespace engine::testing
