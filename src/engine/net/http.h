#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine::net {

enum class HttpMethod { Get, Post, Put, Delete, Head };

// Why a request ended without a reply. An HTTP error status (404, 500) is a reply, not a failure.
enum class HttpFailure { None, Refused, Connection, Timeout, TooLarge, File, Aborted };

struct HttpSettings {
    // Plain http is allowed to loopback hosts only unless this is set.
    bool allowInsecureHttp = false;
    // A PEM file trusted instead of the system store (tests trust their own certificate this way).
    std::string caFile;
    double timeoutSeconds = 30.0;
    double connectTimeoutSeconds = 10.0;
    std::int64_t maxResponseBytes = 64ll * 1024 * 1024;
    // Logs "HTTP <method> <url>" as each request starts, with the query string redacted.
    bool logRequests = false;
};

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequestOptions {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpHeaders headers;
    std::string body;
    // When set, the reply body goes to this file instead of memory; a failed request leaves no file.
    std::string downloadPath;
    double timeoutSeconds = 0.0;        // 0: the settings' value
    std::int64_t maxResponseBytes = 0;  // 0: the settings' value
};

class Http;

// One request, advanced by Http::Poll. Read it once IsDone() is true.
class HttpRequest {
public:
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    bool IsDone() const { return done_; }
    // True when the request ended without a reply (refused, no connection, time-out, too large...).
    bool IsError() const { return failure_ != HttpFailure::None; }
    HttpFailure Failure() const { return failure_; }
    const std::string& Error() const { return error_; }
    long Status() const { return status_; }
    bool IsHttpError() const { return status_ >= 400; }
    // The reply body (empty for file downloads).
    const std::string& Text() const { return text_; }
    std::string ResponseHeader(const std::string& name) const;
    float DownloadProgress() const;
    std::int64_t DownloadedBytes() const { return downloaded_; }
    HttpMethod Method() const { return options_.method; }
    const std::string& Url() const { return options_.url; }

    // Called inside Http::Poll when the request ends (also for errors).
    void OnComplete(std::function<void(HttpRequest&)> callback) { onComplete_ = std::move(callback); }
    // Ends the request at the next poll with HttpFailure::Aborted.
    void Abort() { abortRequested_ = true; }

private:
    friend class Http;
    struct Transfer;
    explicit HttpRequest(HttpRequestOptions options);

    HttpRequestOptions options_;
    std::unique_ptr<Transfer> transfer_;
    std::function<void(HttpRequest&)> onComplete_;
    bool done_ = false;
    bool abortRequested_ = false;
    HttpFailure failure_ = HttpFailure::None;
    std::string error_;
    long status_ = 0;
    std::string text_;
    std::map<std::string, std::string> responseHeaders_;  // names in lower case
    std::int64_t downloaded_ = 0;
    std::int64_t expected_ = 0;
};

// The HTTP client: requests run on libcurl's multi interface and advance only inside Poll(),
// which never blocks, so the game thread polls it once a frame.
class Http {
public:
    explicit Http(HttpSettings settings = {});
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    // The client the game's frame loop polls.
    static Http& Shared();

    std::shared_ptr<HttpRequest> Send(HttpRequestOptions options);
    std::shared_ptr<HttpRequest> Get(const std::string& url, HttpHeaders headers = {});
    std::shared_ptr<HttpRequest> PostJson(const std::string& url, std::string json, HttpHeaders headers = {});
    std::shared_ptr<HttpRequest> Post(const std::string& url, std::string body,
                                      const std::string& contentType, HttpHeaders headers = {});
    // A form body, application/x-www-form-urlencoded, fields in map order.
    std::shared_ptr<HttpRequest> PostForm(const std::string& url,
                                          const std::map<std::string, std::string>& fields);
    std::shared_ptr<HttpRequest> Download(const std::string& url, const std::string& filePath);

    void Poll();
    size_t ActiveCount() const { return active_.size(); }

    const HttpSettings& Settings() const { return settings_; }
    void SetSettings(HttpSettings settings) { settings_ = std::move(settings); }

    static std::string UrlEncode(std::string_view text);

private:
    void Start(const std::shared_ptr<HttpRequest>& request);
    void Finish(HttpRequest& request);

    HttpSettings settings_;
    void* multi_ = nullptr;
    std::vector<std::shared_ptr<HttpRequest>> active_;
    std::vector<std::shared_ptr<HttpRequest>> finished_;
};

std::string_view HttpMethodName(HttpMethod method);

}  // namespace engine::net
