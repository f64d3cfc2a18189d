#include "engine/core/url.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/log/debug.h"

namespace engine::net {
namespace {

TEST(Url, ParsesTheParts) {
    struct Case {
        const char* url;
        const char* scheme;
        const char* host;
        int port;
        const char* target;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080/a/b?x=1#frag", "http", "127.0.0.1", 8080, "/a/b?x=1"},
        {"HTTPS://Example.com", "https", "example.com", 443, "/"},
        {"ws://user:pw@localhost/Websocket/Game/dev?connection=1", "ws", "localhost", 80,
         "/Websocket/Game/dev?connection=1"},
        {"wss://[::1]:9443/x", "wss", "::1", 9443, "/x"},
        {"http://host?q=1", "http", "host", 80, "/?q=1"},
    };
    for (const Case& c : cases) {
        ParsedUrl parsed;
        std::string error;
        ASSERT_TRUE(ParseUrl(c.url, parsed, error)) << c.url << ": " << error;
        EXPECT_EQ(parsed.scheme, c.scheme) << c.url;
        EXPECT_EQ(parsed.host, c.host) << c.url;
        EXPECT_EQ(parsed.port, c.port) << c.url;
        EXPECT_EQ(parsed.target, c.target) << c.url;
    }
}

TEST(Url, RejectsMalformedUrls) {
    for (const char* url : {"", "no-scheme", "http://", "http://host:0/", "http://host:70000/",
                            "http://host:12a/", "http://[::1/", "http://host/with space", "://host"}) {
        ParsedUrl parsed;
        std::string error;
        EXPECT_FALSE(ParseUrl(url, parsed, error)) << url;
        EXPECT_FALSE(error.empty()) << url;
    }
}

TEST(Url, LoopbackHosts) {
    for (const char* host : {"127.0.0.1", "127.1.2.3", "localhost", "LOCALHOST", "::1"}) {
        EXPECT_TRUE(IsLoopbackHost(host)) << host;
    }
    for (const char* host : {"128.0.0.1", "127.0.0.1.example.com", "127.0.0", "localhost.example.com",
                             "10.0.0.1", "127.0.0.256", ""}) {
        EXPECT_FALSE(IsLoopbackHost(host)) << host;
    }
}

TEST(Url, RedactionDropsCredentials) {
    EXPECT_EQ(RedactUrl("https://user:secret@host:8443/path/x?token=abc&k=v#f"),
              "https://host:8443/path/x?<redacted>");
    EXPECT_EQ(RedactUrl("http://127.0.0.1/plain"), "http://127.0.0.1/plain");
    EXPECT_EQ(RedactUrl("not a url ?token=abc"), "<invalid url>");
}

// What the log may show of a link: never its secrets, the same when redacted again, and a link
// that holds no secret as it is.
TEST(Url, RedactionProperties) {
    struct Case {
        const char* link;
        const char* secret;  // nullptr: the link holds none
    };
    for (const Case c :
         {Case{"https://player:pa55word@store.example/app?token=s3cret#x", "pa55word"},
          Case{"https://player:pa55word@store.example/app?token=s3cret#x", "s3cret"},
          Case{"wss://u:tok3n@[::1]:9000/socket?k=tok3n#tok3n", "tok3n"},
          Case{"http://a@b:hidd3n@host/p", "hidd3n"}, Case{"https://host/p#fragm3nt", "fragm3nt"},
          Case{"http://127.0.0.1:8443/bundles/a.bundle", nullptr},
          Case{"https://cdn.example.com/b/x", nullptr}, Case{"ws://[::1]:9000/socket", nullptr},
          // A bracket inside an IPv6 host is no host: logged as such, not as a
          // host that reads back as another.
          Case{"wss://[[1]?x", nullptr}, Case{"not a url ?token=abc", "abc"}}) {
        const std::string once = RedactUrl(c.link);
        EXPECT_EQ(RedactUrl(once), once) << c.link;
        if (c.secret != nullptr) {
            EXPECT_EQ(once.find(c.secret), std::string::npos) << c.link << " -> " << once;
        } else if (std::string_view(c.link).find('?') == std::string_view::npos) {
            EXPECT_EQ(once, c.link);
        }
    }
}

TEST(Url, OpenedLinksAreLoggedRedacted) {
    CapturingLogSink log;
    Application::OpenURL("https://player:pa55word@store.example/app?token=s3cret#x");
    EXPECT_TRUE(log.Contains("OpenURL: https://store.example/app?<redacted>"));
    for (const auto& line : log.Lines()) {
        for (const char* secret : {"pa55word", "s3cret", "player"}) {
            EXPECT_EQ(line.message.find(secret), std::string::npos) << line.message;
        }
    }
    EXPECT_EQ(Application::lastOpenedURL(), "https://player:pa55word@store.example/app?token=s3cret#x");
}

}  // namespace
}  // namespace engine::net
