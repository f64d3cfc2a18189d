/*
 * Exercises the HTTP client against a local test server, from plain round trips to time-outs, size
 * limits, downloads, refusals, log redaction and certificate checks. Requests advance only when
 * the client is polled, so the tests pump Poll until a request is done and then inspect it. The
 * fixture sets up the shared routes, while the TLS test builds its own server and clients.
 */
#include "engine/net/http.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/log/debug.h"
#include "engine/testing/poll_until.h"
#include "engine/testing/self_signed_certificate.h"
#include "engine/testing/test_http_server.h"

namespace engine::net {
namespace {

using engine::testing::PollUntil;
using engine::testing::TestHttpResponse;
using engine::testing::TestHttpServer;

// Polls the client until the request is done; false means the time ran out. Other requests on the
// same client advance as well.
bool Wait(Http& http, const std::shared_ptr<HttpRequest>& request, double seconds = 5.0) {
    return PollUntil([&] { return request->IsDone(); }, [&] { http.Poll(); }, seconds);
}

std::string TempPath(const std::string& name) {
    // The process id keeps test runs that overlap from sharing a file.
    return (std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))).string();
}

// Members are destroyed in reverse order, so the client goes before the server it talks to, and
// the log sink goes last.
class HttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.ServeText("/hello", R"({"result":1})");
        server.ServeText("/fail", "server trouble", "text/plain", 500);
        // Sends back the body, its content type and the token header, so a test can check from the
        // reply what the server received.
        server.Route("POST", "/echo", [](const engine::testing::TestHttpRequest& request) {
            TestHttpResponse response;
            response.body = request.body;
            response.contentType = request.Header("Content-Type");
            response.headers.emplace_back("X-Seen-Token", request.Header("X-Token"));
            return response;
        });
        server.ServeSilent("/silent");
        server.ServeStream("/stream", 256 * 1024);
        server.ServeText("/big", std::string(100 * 1024, 'b'), "application/octet-stream");
        server.ServeTruncated("/truncated", std::string(64 * 1024, 't'));
        ASSERT_TRUE(server.Start());
    }

    engine::CapturingLogSink logs;
    TestHttpServer server;
    Http http;
};

// Both requests are in flight together on one client, so waiting for the first also moves the
// second along.
TEST_F(HttpTest, GetAndPostJsonRoundTrip) {
    auto get = http.Get(server.Url("/hello"));
    auto post = http.PostJson(server.Url("/echo"), R"({"dvId":"d1"})", {{"X-Token", "abc"}});
    ASSERT_TRUE(Wait(http, get));
    ASSERT_TRUE(Wait(http, post));
    EXPECT_FALSE(get->IsError());
    EXPECT_EQ(get->Status(), 200);
    EXPECT_EQ(get->Text(), R"({"result":1})");
    EXPECT_FLOAT_EQ(get->DownloadProgress(), 1.0f);
    EXPECT_EQ(post->Status(), 200);
    EXPECT_EQ(post->Text(), R"({"dvId":"d1"})");
    EXPECT_EQ(post->ResponseHeader("content-type"), "application/json");
    EXPECT_EQ(post->ResponseHeader("X-Seen-Token"), "abc");
    EXPECT_EQ(http.ActiveCount(), 0u);
}

TEST_F(HttpTest, FormPostIsUrlEncoded) {
    // The fields are given with name first, but the map sorts them, so level leads in the expected
    // body.
    auto post = http.PostForm(server.Url("/echo"), {{"name", "a b&c"}, {"level", "3"}});
    ASSERT_TRUE(Wait(http, post));
    EXPECT_EQ(post->Text(), "level=3&name=a%20b%26c");
    EXPECT_EQ(post->ResponseHeader("Content-Type"), "application/x-www-form-urlencoded");
}

TEST_F(HttpTest, ErrorStatusCountsAsAReplyWithItsBody) {
    int calls = 0;
    auto request = http.Get(server.Url("/fail"));
    // Attaching the callback after Get is early enough, because results are delivered only inside
    // Poll.
    request->OnComplete([&](HttpRequest& done) {
        ++calls;
        EXPECT_TRUE(done.IsDone());
    });
    ASSERT_TRUE(Wait(http, request));
    EXPECT_FALSE(request->IsError());
    EXPECT_TRUE(request->IsHttpError());
    EXPECT_EQ(request->Status(), 500);
    EXPECT_EQ(request->Text(), "server trouble");
    // One more poll shows that the callback is not run again.
    http.Poll();
    EXPECT_EQ(calls, 1);
}

// The request may take 0.3 seconds, but a single Poll must stay under 200 milliseconds. A Poll
// that waited for the server until the time-out would break that limit and leave too few frames.
TEST_F(HttpTest, SilentServerTimesOutWithoutFreezingFrames) {
    HttpRequestOptions options;
    options.url = server.Url("/silent");
    options.timeoutSeconds = 0.3;
    auto request = http.Send(options);
    int frames = 0;
    auto longestFrame = std::chrono::steady_clock::duration::zero();
    auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(PollUntil([&] { return request->IsDone(); },
                          [&] {
                              auto before = std::chrono::steady_clock::now();
                              http.Poll();
                              longestFrame =
                                  std::max(longestFrame, std::chrono::steady_clock::now() - before);
                              ++frames;
                          }));
    // The bound sits 10 milliseconds below the time-out to allow for timer rounding.
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(290));
    EXPECT_LT(longestFrame, std::chrono::milliseconds(200));
    EXPECT_GT(frames, 10);
    EXPECT_EQ(request->Failure(), HttpFailure::Timeout);
    EXPECT_EQ(request->Error(), "Request timeout");
    EXPECT_EQ(server.RequestCount("/silent"), 1);
}

TEST_F(HttpTest, ReplyOverTheSizeLimitFails) {
    for (const char* path : {"/stream", "/big"}) {  // without and with a Content-Length
        HttpRequestOptions options;
        options.url = server.Url(path);
        // 64 * 1024 is the 65536 in the expected message. The routes are set up with 256 KiB and
        // 100 KiB, so both go over it.
        options.maxResponseBytes = 64 * 1024;
        auto request = http.Send(options);
        ASSERT_TRUE(Wait(http, request)) << path;
        EXPECT_EQ(request->Failure(), HttpFailure::TooLarge) << path;
        EXPECT_EQ(request->Error(), "Response is larger than the limit of 65536 bytes") << path;
        EXPECT_TRUE(request->Text().empty()) << path;
    }
}

// The complete download must have the full 102400 bytes on disk and none in Text(). The one cut
// short counts as a connection failure, and Finish removes its partial file.
TEST_F(HttpTest, DownloadToFileAndNoFileLeftOnFailure) {
    std::string good = TempPath("http-download-good");
    std::string bad = TempPath("http-download-bad");
    auto ok = http.Download(server.Url("/big"), good);
    auto truncated = http.Download(server.Url("/truncated"), bad);
    ASSERT_TRUE(Wait(http, ok));
    ASSERT_TRUE(Wait(http, truncated));
    EXPECT_FALSE(ok->IsError());
    EXPECT_EQ(std::filesystem::file_size(good), 100u * 1024);
    EXPECT_TRUE(ok->Text().empty());
    EXPECT_EQ(truncated->Failure(), HttpFailure::Connection);
    EXPECT_FALSE(std::filesystem::exists(bad));
    std::filesystem::remove(good);
}

TEST_F(HttpTest, RefusedBeforeAnyTraffic) {
    struct Case {
        const char* url;
        const char* error;
    };
    const Case cases[] = {
        {"http://example.com/report", "Plain http is only allowed to loopback hosts; use https"},
        {"ftp://127.0.0.1/file", "Unsupported URL scheme \"ftp\""},
        {"file:///etc/passwd", "Unsupported URL scheme \"file\""},
        {"nonsense", "URL has no scheme"},
    };
    for (const Case& c : cases) {
        bool called = false;
        auto request = http.Get(c.url);
        request->OnComplete([&](HttpRequest&) { called = true; });
        EXPECT_FALSE(request->IsDone());  // reported in the next poll, like any other outcome
        // One poll is enough: a refused request already waits in finished_ and needs no network.
        http.Poll();
        EXPECT_TRUE(called) << c.url;
        EXPECT_EQ(request->Failure(), HttpFailure::Refused) << c.url;
        EXPECT_EQ(request->Error(), c.error) << c.url;
    }
}

TEST_F(HttpTest, UnreachableServerReportsTheTransportError) {
    // Starting and stopping a server gives a local URL where nothing should be listening any more.
    TestHttpServer closed;
    ASSERT_TRUE(closed.Start());
    std::string url = closed.Url("/x");
    closed.Stop();
    auto request = http.Get(url);
    ASSERT_TRUE(Wait(http, request));
    EXPECT_EQ(request->Failure(), HttpFailure::Connection);
    EXPECT_FALSE(request->Error().empty());
    // No reply arrived, so the status keeps its initial 0.
    EXPECT_EQ(request->Status(), 0);
}

// Covers both places that log a URL, the line written at the start and the one for a failure. One
// request succeeds and the other goes to a stopped server, and each carries a marked text in its
// query and its header.
TEST_F(HttpTest, LogsNeverCarryQueryOrHeaderCredentials) {
    HttpSettings settings;
    settings.logRequests = true;
    http.SetSettings(settings);
    auto ok = http.Get(server.Url("/hello?token=s3cret-query"), {{"Authorization", "Bearer s3cret-header"}});
    TestHttpServer closed;
    ASSERT_TRUE(closed.Start());
    std::string url = closed.Url("/gone?session=s3cret-failed");
    closed.Stop();
    auto failed = http.Get(url, {{"Authorization", "Bearer s3cret-header"}});
    ASSERT_TRUE(Wait(http, ok));
    ASSERT_TRUE(Wait(http, failed));
    ASSERT_TRUE(failed->IsError());
    EXPECT_TRUE(logs.Contains("HTTP GET " + server.Url("/hello") + "?<redacted>"));
    EXPECT_TRUE(logs.Contains(" failed: "));
    for (const auto& line : logs.Lines()) {
        EXPECT_EQ(line.message.find("s3cret"), std::string::npos) << line.message;
    }
    // Only the successful request reached this server; the other went to the closed one.
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].query, "token=s3cret-query");  // the credentials did reach the server
}

TEST(HttpsTest, VerifiesTheServerCertificate) {
    engine::CapturingLogSink logs;
    engine::testing::SelfSignedCertificate certificate;
    ASSERT_TRUE(certificate.IsValid()) << certificate.Error();
    TestHttpServer server;
    server.ServeText("/secure", R"({"ok":true})");
    ASSERT_TRUE(server.StartTls(certificate));

    HttpSettings trusting;
    // The server's own certificate serves as the trusted CA file, so the same server passes for
    // this client and fails for the one with default settings below.
    trusting.caFile = certificate.CertificateFile();
    Http trusted(trusting);
    auto good = trusted.Get(server.Url("/secure"));
    ASSERT_TRUE(Wait(trusted, good));
    EXPECT_FALSE(good->IsError()) << good->Error();
    EXPECT_EQ(good->Text(), R"({"ok":true})");

    Http untrusted;  // the system store does not know the test certificate
    auto bad = untrusted.Get(server.Url("/secure"));
    ASSERT_TRUE(Wait(untrusted, bad));
    // A failed certificate check has no failure kind of its own. It arrives as a connection
    // failure, and curl's message tells the cause.
    EXPECT_EQ(bad->Failure(), HttpFailure::Connection);
    EXPECT_NE(bad->Error().find("certificate"), std::string::npos) << bad->Error();
}

}  // namespace
}  // namespace engine::net
