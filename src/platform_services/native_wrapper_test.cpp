/*
 * Checks which reports the wrapper posts to the game server, in what order, and what it does with
 * the replies. Each test talks to a local TLS server that records requests, so most expectations
 * compare a list of paths and then look into headers and bodies. A test triggers something on the
 * wrapper, lets Settle() run frames until the traffic has ended, and only then compares. Wrapper,
 * HTTP client and server settings are process-wide, so TearDown() puts them back.
 */
#include "platform_services/native_wrapper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/application.h"
#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "engine/net/http.h"
#include "engine/testing/poll_until.h"
#include "engine/testing/self_signed_certificate.h"
#include "engine/testing/test_http_server.h"
#include "foundation/game_manager.h"
#include "foundation/platform/server_config.h"
#include "foundation/save/foundation_test_support.h"
#include "foundation/save/save_manager.h"

namespace {

using engine::testing::TestHttpRequest;
using engine::testing::TestHttpResponse;

TestHttpResponse Reply(std::string body) {
    TestHttpResponse r;
    r.body = std::move(body);
    return r;
}

// A game server that logs every device in and hands out numbered session ids.
class ReportsTest : public FoundationTest {
protected:
    // The order matters: the port is read only once the server has started, so the settings text
    // is loaded after StartTls(), and the client needs the certificate file as its CA to accept
    // this server.
    void SetUp() override {
        FoundationTest::SetUp();
        ASSERT_TRUE(certificate.IsValid());
        for (const char* path : {"/Tembolo/Active/", "/Tembolo/Inactive/", "/Tembolo/modeChange/",
                                 "/Tembolo/onlineuser/onClose/", "/Tembolo/updateLevel/"}) {
            server.Route("POST", path, [this](const TestHttpRequest&) {
                // The raw string ends inside the uaId value, which the number and the closing
                // quote complete: the first report gets s1, the next s2.
                return Reply(R"({"result": 1, "uaId": "s)" + std::to_string(++sessions) + "\"}");
            });
        }
        server.Route("POST", "/Tembolo/Update/Create/DeviceInformation/", [](const TestHttpRequest&) {
            return Reply(R"({"result": 1, "userName": "G", "uaId": "s0"})");
        });
        server.Route("POST", "/Tembolo/Update/Create/User/", [](const TestHttpRequest&) {
            return Reply(R"({"result": 0, "SocialId": "x", "userLevel": 3})");
        });
        ASSERT_TRUE(server.StartTls(certificate));
        engine::net::HttpSettings http;
        http.caFile = certificate.CertificateFile();
        engine::net::Http::Shared().SetSettings(http);
        ASSERT_TRUE(ServerConfig::LoadText(R"({"AppGlobals": {"IpHttpDev": "localhost", "PortHttpDev": ")" +
                                           std::to_string(server.Port()) + "\"}}"));
        NativeWrapper::Reset();
        GameManager::Instance();
    }
    void TearDown() override {
        NativeWrapper::Reset();
        // The shared client outlives the fixture, so its CA file setting is replaced by the
        // defaults before the next test.
        engine::net::Http::Shared().SetSettings({});
        AppGlobals::Reset();
        FoundationTest::TearDown();
    }
    // Waits in two steps, because the server can have a request on record before the client has
    // handled the reply. The count is a lower bound: surplus requests pass here and show up when
    // Paths() is compared. A timeout returns only from this helper, not from the test.
    void Settle(std::size_t requests) {
        ASSERT_TRUE(engine::testing::PollUntil([&] { return server.Requests().size() >= requests; },
                                               [this] { app.RunFrames(1, 0.02f); }));
        ASSERT_TRUE(engine::testing::PollUntil([] { return engine::net::Http::Shared().ActiveCount() == 0; },
                                               [this] { app.RunFrames(1, 0.02f); }));
    }
    std::vector<std::string> Paths() {
        std::vector<std::string> out;
        for (const auto& r : server.Requests()) {
            out.push_back(r.path);
        }
        return out;
    }

    engine::Application app;
    engine::testing::SelfSignedCertificate certificate;
    engine::testing::TestHttpServer server;
    int sessions = 0;
};

TEST_F(ReportsTest, FocusAndModeReportsNeedASessionAndPairInactiveWithActive) {
    NativeWrapper& w = NativeWrapper::Instance();
    w.onApplicationFocus(false);
    w.onApplicationFocus(true);
    w.OnGameModeChanged(GameConsts::GameMode::QuickPlay);
    EXPECT_EQ(w.currentGameMode, "QuickPlay");
    w.OnGameModeChanged(GameConsts::GameMode::None);
    EXPECT_EQ(w.currentGameMode, "Menu");
    app.RunFrames(5, 0.02f);
    EXPECT_TRUE(server.Requests().empty()) << "nothing is sent before a login";

    SaveManager::SetString("deviceID", "dev-1");
    w.nativeDeviceData = NativeDeviceData{};
    w.nativeDeviceData->dvId = "dev-1";
    w.RequestHttpLogin();
    Settle(1);
    ASSERT_EQ(w.loginStatus, HttpLoginStatus::LoggedIn);
    // Set after the login, so the login request went out without it; the header loop below
    // therefore starts at index 1.
    w.urlEncryptedID = "tok-123";
    // Both losses of focus are reported, as requests 2 and 3, but of the two gains only the first
    // is, as request 4: an Active report needs an Inactive one before it.
    w.onApplicationFocus(false);
    w.onApplicationFocus(false);
    Settle(3);
    w.onApplicationFocus(true);
    w.onApplicationFocus(true);
    Settle(4);
    w.OnGameModeChanged(GameConsts::GameMode::QuickPlay);
    Settle(5);
    EXPECT_EQ(Paths(),
              (std::vector<std::string>{"/Tembolo/Update/Create/DeviceInformation/", "/Tembolo/Inactive/",
                                        "/Tembolo/Inactive/", "/Tembolo/Active/", "/Tembolo/modeChange/"}));
    const auto requests = server.Requests();
    for (std::size_t i = 1; i < requests.size(); ++i) {
        EXPECT_EQ(requests[i].Header("Authorization"), "Bearer tok-123");
        EXPECT_EQ(requests[i].query, "") << "the token never goes into the address";
    }
    auto mode = engine::json::Parse(requests.back().body);
    EXPECT_EQ(mode.Keys(), (std::vector<std::string>{"userDeviceId", "networkName", "mode", "uaId"}));
    EXPECT_EQ(mode["mode"].AsString(), "QuickPlay");
    EXPECT_EQ(mode["userDeviceId"].AsString(), "dev-1");
    // The login gave s0, the two Inactive reports s1 and s2, Active s3 and modeChange s4.
    EXPECT_EQ(w.userData->userActiveId(), "s4") << "each reply's uaId replaces the session id";
}

TEST_F(ReportsTest, SocialReplyWithoutResultOneSavesNothingAndLevelNeedsASocialId) {
    NativeWrapper& w = NativeWrapper::Instance();
    int socialLevel = -1;
    w.onSocialLevel = [&](int level) { socialLevel = level; };
    // No social id is saved yet, so this sends nothing; the path list below holds only the User
    // request.
    w.UpdateUserXp(4);
    w.OnFacebookUserDetails("fb-1", "Ann", "a@example.org", "https://pics.example/a.png");
    Settle(1);
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/Tembolo/Update/Create/User/"}));
    auto body = engine::json::Parse(server.Requests()[0].body);
    EXPECT_EQ(body["userSocialinfo"]["facebookId"].AsString(), "fb-1");
    EXPECT_EQ(body["userSocialinfo"]["userLevel"].AsString(), "1");
    EXPECT_FALSE(SaveManager::HasKey("userSocialId"));
    EXPECT_FALSE(SaveManager::HasKey("userLevelSocialId"));
    // Still the starting value: with result 0 the callback is not run, although the reply carries
    // level 3.
    EXPECT_EQ(socialLevel, -1);
}

}  // namespace
