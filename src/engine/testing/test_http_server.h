#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine::testing {

class SelfSignedCertificate;

struct TestHttpRequest {
    std::string method;
    std::string path;
    std::string query;  // the raw query string, without "?"
    std::string body;
    std::multimap<std::string, std::string> headers;  // names as sent
    std::string Header(const std::string& name) const;
};

struct TestHttpResponse {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;
};

// An HTTP(S) server on 127.0.0.1 and a free port, for tests. Routes are added before Start; handlers
// run on the server's threads. Stop (or the destructor) ends it, releasing silent routes first.
class TestHttpServer {
public:
    using Handler = std::function<TestHttpResponse(const TestHttpRequest&)>;

    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    void Route(const std::string& method, const std::string& path, Handler handler);
    // A fixed reply to GET.
    void ServeText(const std::string& path, std::string body, std::string contentType = "application/json",
                   int status = 200);
    // Every file under folder, by its relative path under urlPrefix (e.g. "/bundles").
    void ServeFolder(const std::string& urlPrefix, const std::string& folder);
    // Accepts the request and never answers (until Stop): for time-out tests.
    void ServeSilent(const std::string& path);
    // A reply of totalBytes sent in chunks without a Content-Length: for size-limit tests.
    void ServeStream(const std::string& path, std::size_t totalBytes);
    // Answers with a declared Content-Length but closes after half the body: a truncated download.
    void ServeTruncated(const std::string& path, std::string body);

    bool Start();
    bool StartTls(const SelfSignedCertificate& certificate);
    void Stop();

    std::uint16_t Port() const { return port_; }
    // "http://127.0.0.1:<port>" or "https://localhost:<port>" (the certificate's name).
    std::string BaseUrl() const;
    std::string Url(const std::string& path) const { return BaseUrl() + path; }

    // Requests answered so far, with their bodies, in the order they finished (thread-safe copies).
    std::vector<TestHttpRequest> Requests() const;
    // Requests that arrived for a path, answered or not.
    int RequestCount(const std::string& path) const;

private:
    bool Listen(const SelfSignedCertificate* certificate);

    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::uint16_t port_ = 0;
    bool tls_ = false;
};

}  // namespace engine::testing
