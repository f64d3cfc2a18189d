/*
 * Runs HTTP requests on libcurl's multi interface without blocking the caller. Send wraps the
 * options in a request and Start either checks and queues it as a curl transfer in active_ or puts
 * it straight into finished_ as refused. Poll drives the transfers, during which curl calls back
 * into Transfer to fill the request, and moves ended ones to finished_. It then releases their
 * resources, marks them done and runs their callbacks. The two lists have no lock, so a client
 * must be used from one thread at a time.
 */
#include "engine/net/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/log/debug.h"
#include "engine/net/frame_hook.h"
#include "engine/net/url.h"

namespace engine::net {

// Holds what curl needs while one request runs. Curl keeps raw pointers to this object, so it must
// stay at one address until its handle is cleaned up. The owner pointer stays valid because the
// request owns the transfer.
struct HttpRequest::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    // Curl writes its message here during the transfer. It starts empty, so Poll can tell whether
    // there is a message to show.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    std::ofstream file;
    std::int64_t maxBytes = 0;
    // Curl reports a stopped write with one generic code, so OnWrite records the real reason in
    // these two flags for Poll.
    bool tooLarge = false;
    bool fileError = false;
    HttpRequest* owner = nullptr;

    // Nested in HttpRequest, so these may fill its private reply fields.
    static size_t OnWrite(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        HttpRequest& request = *self->owner;
        size_t bytes = size * count;
        // Checked before storing, so the stored body cannot pass the limit, while a body of
        // exactly maxBytes is accepted. With a limit of 65536 and 60000 bytes held, a chunk of
        // 16384 would make 76384 and is rejected. Returning a count other than the chunk's size
        // makes curl end the transfer.
        if (request.downloaded_ + static_cast<std::int64_t>(bytes) > self->maxBytes) {
            self->tooLarge = true;
            return 0;
        }
        if (self->file.is_open()) {
            self->file.write(data, static_cast<std::streamsize>(bytes));
            if (!self->file) {
                self->fileError = true;
                return 0;
            }
        } else {
            request.text_.append(data, bytes);
        }
        request.downloaded_ += static_cast<std::int64_t>(bytes);
        return bytes;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        size_t bytes = size * count;
        std::string_view line(data, bytes);
        // Curl passes one header line per call, status lines included. Clearing at each status
        // line leaves just the last reply's headers.
        if (line.rfind("HTTP/", 0) == 0) {
            self->owner->responseHeaders_.clear();  // a new reply after a redirect
        } else if (size_t colon = line.find(':'); colon != std::string_view::npos) {
            std::string name(line.substr(0, colon));
            // Names are stored in lower case because ResponseHeader looks them up that way. The
            // unsigned char parameter matters: tolower is undefined for negative values other than
            // EOF.
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            std::string_view value = line.substr(colon + 1);
            // Trims the blanks and line ending around the value, so "Content-Type: text/plain\r\n"
            // is stored as "text/plain" under "content-type". A name that comes twice keeps its
            // last value.
            size_t begin = value.find_first_not_of(" \t");
            size_t end = value.find_last_not_of(" \t\r\n");
            self->owner->responseHeaders_[name] = begin == std::string_view::npos
                                                      ? std::string{}
                                                      : std::string(value.substr(begin, end - begin + 1));
        }
        return bytes;
    }

    static int OnProgress(void* user, curl_off_t downloadTotal, curl_off_t, curl_off_t, curl_off_t) {
        auto* self = static_cast<Transfer*>(user);
        // Curl gives 0 while the size is unknown, which DownloadProgress shows as no progress. A
        // non-zero return from this callback would abort the transfer.
        self->owner->expected_ = static_cast<std::int64_t>(downloadTotal);
        return 0;
    }

    // The easy handle goes first because it still refers to the header list. It must already be
    // out of the multi handle, which Finish and the client's destructor see to.
    ~Transfer() {
        if (easy != nullptr) {
            curl_easy_cleanup(easy);
        }
        if (headers != nullptr) {
            curl_slist_free_all(headers);
        }
    }
};

namespace {

// Curl needs its global setup before other use; call_once lets several clients, even on different
// threads, share one setup.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A line break inside a header would end it early and turn the rest into another header, so Start
// refuses such text.
bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

std::string_view HttpMethodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get:
            return "GET";
        case HttpMethod::Post:
            return "POST";
        case HttpMethod::Put:
            return "PUT";
        case HttpMethod::Delete:
            return "DELETE";
        case HttpMethod::Head:
            return "HEAD";
    }
    // Reached only for a value outside the enumerators; the switch has no default, which lets
    // compilers warn when a new method lacks a case.
    return "GET";
}

HttpRequest::HttpRequest(HttpRequestOptions options) : options_(std::move(options)) {}
// Defined here because destroying the unique_ptr needs the complete Transfer type, which the
// header only declares.
HttpRequest::~HttpRequest() = default;

// The lookup ignores case. A missing header gives an empty string, the same as one sent with no
// value would suggest to a caller.
std::string HttpRequest::ResponseHeader(const std::string& name) const {
    auto it = responseHeaders_.find(Lower(name));
    return it == responseHeaders_.end() ? std::string{} : it->second;
}

// Gives 1 once the request is done, even if it failed, and 0 while the size is unknown. With 25600
// of 102400 bytes it gives 0.25. The division is in double because float would round large byte
// counts.
float HttpRequest::DownloadProgress() const {
    if (done_) {
        return 1.0f;
    }
    if (expected_ <= 0) {
        return 0.0f;
    }
    return std::min(1.0f,
                    static_cast<float>(static_cast<double>(downloaded_) / static_cast<double>(expected_)));
}

Http::Http(HttpSettings settings) : settings_(std::move(settings)) {
    GlobalInit();
    multi_ = curl_multi_init();
}

// Each handle must leave the multi handle before either is cleaned up. A caller may still hold one
// of these requests; it loses its transfer and does not become done.
Http::~Http() {
    for (auto& request : active_) {
        if (request->transfer_ && request->transfer_->easy != nullptr) {
            curl_multi_remove_handle(static_cast<CURLM*>(multi_), request->transfer_->easy);
        }
        request->transfer_.reset();
    }
    if (multi_ != nullptr) {
        curl_multi_cleanup(static_cast<CURLM*>(multi_));
    }
}

Http& Http::Shared() {
    static Http shared;
    HookFrameLoop();
    return shared;
}

// Works byte by byte, so a multi-byte UTF-8 character becomes several escapes. A space is 0x20 and
// gives %20, not a plus sign; "&" is 0x26 and gives %26.
std::string Http::UrlEncode(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::shared_ptr<HttpRequest> Http::Get(const std::string& url, HttpHeaders headers) {
    HttpRequestOptions options;
    options.url = url;
    options.headers = std::move(headers);
    return Send(std::move(options));
}

std::shared_ptr<HttpRequest> Http::PostJson(const std::string& url, std::string json, HttpHeaders headers) {
    return Post(url, std::move(json), "application/json", std::move(headers));
}

std::shared_ptr<HttpRequest> Http::Post(const std::string& url, std::string body,
                                        const std::string& contentType, HttpHeaders headers) {
    HttpRequestOptions options;
    options.method = HttpMethod::Post;
    options.url = url;
    options.body = std::move(body);
    options.headers = std::move(headers);
    // Without this header curl would label the body as a URL-encoded form.
    options.headers.emplace_back("Content-Type", contentType);
    return Send(std::move(options));
}

std::shared_ptr<HttpRequest> Http::PostForm(const std::string& url,
                                            const std::map<std::string, std::string>& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // Every field adds at least "=", so a non-empty body means a separator is due. Names and
        // values are both encoded, so "&" or "=" inside them cannot pass for separators.
        if (!body.empty()) {
            body += '&';
        }
        body += UrlEncode(name) + "=" + UrlEncode(value);
    }
    return Post(url, std::move(body), "application/x-www-form-urlencoded");
}

std::shared_ptr<HttpRequest> Http::Download(const std::string& url, const std::string& filePath) {
    HttpRequestOptions options;
    options.url = url;
    options.downloadPath = filePath;
    return Send(std::move(options));
}

void Http::Start(const std::shared_ptr<HttpRequest>& request) {
    HttpRequestOptions& options = request->options_;
    // Does not complete the request on the spot. It waits in finished_ for the next Poll, which
    // gives the caller time to attach OnComplete after Send returns.
    auto refuse = [&](HttpFailure failure, std::string error) {
        request->failure_ = failure;
        request->error_ = std::move(error);
        finished_.push_back(request);
    };
    ParsedUrl url;
    std::string error;
    if (!ParseUrl(options.url, url, error)) {
        refuse(HttpFailure::Refused, error);
        return;
    }
    if (url.scheme != "http" && url.scheme != "https") {
        refuse(HttpFailure::Refused, "Unsupported URL scheme \"" + url.scheme + "\"");
        return;
    }
    // Looks at the first URL only; redirects are limited by the protocol option set further down.
    if (url.scheme == "http" && !IsLoopbackHost(url.host) && !settings_.allowInsecureHttp) {
        refuse(HttpFailure::Refused, "Plain http is only allowed to loopback hosts; use https");
        return;
    }
    for (const auto& [name, value] : options.headers) {
        // A colon would end the name early, so it is refused in names; values may contain one.
        if (name.empty() || name.find(':') != std::string::npos || HasLineBreak(name) ||
            HasLineBreak(value)) {
            refuse(HttpFailure::Refused, "Malformed request header");
            return;
        }
    }

    auto transfer = std::make_unique<HttpRequest::Transfer>();
    transfer->owner = request.get();
    // Zero or less means the client's setting. Settings are read as a request starts, so
    // SetSettings does not change the limits of one already running.
    transfer->maxBytes = options.maxResponseBytes > 0 ? options.maxResponseBytes : settings_.maxResponseBytes;
    if (!options.downloadPath.empty()) {
        // An existing file is emptied now, before any reply arrives.
        transfer->file.open(options.downloadPath, std::ios::binary | std::ios::trunc);
        if (!transfer->file) {
            refuse(HttpFailure::File, "Cannot write the download file");
            return;
        }
    }
    CURL* easy = curl_easy_init();
    if (easy == nullptr) {
        refuse(HttpFailure::Connection, "Cannot create a transfer");
        return;
    }
    transfer->easy = easy;
    double timeout = options.timeoutSeconds > 0 ? options.timeoutSeconds : settings_.timeoutSeconds;
    curl_easy_setopt(easy, CURLOPT_URL, options.url.c_str());
    // Keeps curl from using signals for its time-outs, which matters in a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // By default a redirect may lead only to https, so one to plain http fails even on a loopback
    // host.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, settings_.allowInsecureHttp ? "http,https" : "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    // Covers the whole transfer, connecting included; 0.3 seconds becomes 300 milliseconds.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * 1000.0));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(settings_.connectTimeoutSeconds * 1000.0));
    // The first option checks the certificate chain, the second that the certificate names the
    // host.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings_.caFile.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, settings_.caFile.c_str());
    }
    // Lets curl fail early when the reply announces its size; the count in OnWrite covers replies
    // that do not. Poll reports both as TooLarge.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer->maxBytes));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpRequest::Transfer::OnWrite);
    // The raw pointer stays good after the unique_ptr moves into the request below, since a move
    // changes the owner and not the address.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HttpRequest::Transfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &HttpRequest::Transfer::OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
    // Progress calls are off by default; without this OnProgress would not run and expected_ would
    // stay 0.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    // Lets Poll get from a finished handle back to its request.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
    for (const auto& [name, value] : options.headers) {
        std::string line = name + ": " + value;
        // Curl copies each line, but the list itself must live as long as the transfer, so the
        // transfer keeps it.
        transfer->headers = curl_slist_append(transfer->headers, line.c_str());
    }
    if (transfer->headers != nullptr) {
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    }
    switch (options.method) {
        case HttpMethod::Get:
            break;
        case HttpMethod::Head:
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
            break;
        case HttpMethod::Post:
        case HttpMethod::Put:
        case HttpMethod::Delete:
            if (options.method != HttpMethod::Post) {
                // Setting post fields already selects POST, so only PUT and DELETE need their name
                // set. Curl copies the string, so the temporary may go.
                curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST,
                                 std::string(HttpMethodName(options.method)).c_str());
            }
            // The size must come before COPYPOSTFIELDS, which copies that many bytes; otherwise
            // curl would measure the text and stop at a zero byte.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options.body.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, options.body.data());
            break;
    }
    // This only registers the handle; data moves when Poll runs. On failure the local transfer is
    // freed here and the request is left without one, which Finish allows for.
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
        refuse(HttpFailure::Connection, "Cannot start the transfer");
        return;
    }
    request->transfer_ = std::move(transfer);
    active_.push_back(request);
    if (settings_.logRequests) {
        Debug::LogDebug("HTTP " + std::string(HttpMethodName(options.method)) + " " + RedactUrl(options.url));
    }
}

std::shared_ptr<HttpRequest> Http::Send(HttpRequestOptions options) {
    // The constructor is private, so make_shared could not call it; this member can as a friend.
    std::shared_ptr<HttpRequest> request(new HttpRequest(std::move(options)));
    Start(request);
    return request;
}

// Closes the file before any removal and takes the handle out of the multi before the transfer
// frees it. Refused requests have no transfer.
void Http::Finish(HttpRequest& request) {
    if (request.transfer_) {
        if (request.transfer_->file.is_open()) {
            request.transfer_->file.close();
        }
        if (request.transfer_->easy != nullptr) {
            curl_multi_remove_handle(static_cast<CURLM*>(multi_), request.transfer_->easy);
        }
        request.transfer_.reset();
    }
    if (request.failure_ != HttpFailure::None && !request.options_.downloadPath.empty()) {
        // The error_code overload keeps a missing file from throwing.
        std::error_code ignored;
        std::filesystem::remove(request.options_.downloadPath, ignored);
    }
    if (request.failure_ != HttpFailure::None && request.failure_ != HttpFailure::Aborted) {
        Debug::LogDebug("HTTP " + std::string(HttpMethodName(request.options_.method)) + " " +
                        RedactUrl(request.options_.url) + " failed: " + request.error_);
    }
}

// Aborts are collected first, then transfers advance, then results are delivered. Refused requests
// are delivered even when nothing is active.
void Http::Poll() {
    auto* multi = static_cast<CURLM*>(multi_);
    for (auto it = active_.begin(); it != active_.end();) {
        if ((*it)->abortRequested_) {
            (*it)->failure_ = HttpFailure::Aborted;
            (*it)->error_ = "Request aborted";
            finished_.push_back(*it);
            it = active_.erase(it);
        } else {
            ++it;
        }
    }
    if (!active_.empty()) {
        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            HttpRequest* raw = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &raw);
            auto it =
                std::find_if(active_.begin(), active_.end(), [&](const auto& r) { return r.get() == raw; });
            // An aborted request has left active_, but its handle stays in the multi until Finish,
            // so its completion can still turn up here and is skipped.
            if (it == active_.end()) {
                continue;
            }
            // Copied before the erase, which drops the list's own reference and could otherwise
            // destroy the request.
            std::shared_ptr<HttpRequest> request = *it;
            active_.erase(it);
            HttpRequest::Transfer& transfer = *request->transfer_;
            CURLcode code = message->data.result;
            // Read while the handle still exists; it stays 0 when no reply came.
            curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &request->status_);
            if (code != CURLE_OK) {
                // The flags come before the general codes because a stop by OnWrite would
                // otherwise end up as a connection failure.
                if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
                    request->failure_ = HttpFailure::TooLarge;
                    request->error_ = "Response is larger than the limit of " +
                                      std::to_string(transfer.maxBytes) + " bytes";
                } else if (transfer.fileError) {
                    request->failure_ = HttpFailure::File;
                    request->error_ = "Cannot write the download file";
                } else if (code == CURLE_OPERATION_TIMEDOUT) {
                    request->failure_ = HttpFailure::Timeout;
                    request->error_ = "Request timeout";
                } else {
                    request->failure_ = HttpFailure::Connection;
                    request->error_ = transfer.errorBuffer[0] != '\0' ? std::string(transfer.errorBuffer)
                                                                      : std::string(curl_easy_strerror(code));
                }
            }
            finished_.push_back(request);
        }
    }
    if (finished_.empty()) {
        return;
    }
    // Callbacks may start new requests; deliver from a private list.
    std::vector<std::shared_ptr<HttpRequest>> finished;
    finished.swap(finished_);
    // Every request in the batch is closed and marked done before the first callback runs, so a
    // callback can read the others and open its own download file.
    for (auto& request : finished) {
        Finish(*request);
        if (request->failure_ != HttpFailure::None) {
            request->text_.clear();
        }
        request->done_ = true;
    }
    for (auto& request : finished) {
        if (request->onComplete_) {
            // Moved out so that it runs once and its captures are released afterwards; a callback
            // that holds its own request would otherwise keep it alive.
            auto callback = std::move(request->onComplete_);
            callback(*request);
        }
    }
}

}  // namespace engine::net
