#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "engine/net/http.h"
#include "engine/scene/scene_manager.h"
#include "engine/testing/poll_until.h"
#include "engine/testing/self_signed_certificate.h"
#include "engine/testing/test_http_server.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "foundation/content/asset_bundle_config_file_manager.h"
#include "foundation/content/asset_bundle_manager.h"
#include "foundation/content/content_paths.h"
#include "foundation/game_manager.h"
#include "foundation/game_scenes.h"
#include "foundation/platform/bundle_version_checker.h"
#include "foundation/platform/server_config.h"
#include "foundation/platform/time_utils.h"
#include "foundation/save/foundation_test_support.h"
#include "foundation/save/save_manager.h"
#include "foundation/splash_scene.h"
#include "platform_services/native_wrapper.h"

namespace {

using engine::testing::TestHttpRequest;
using engine::testing::TestHttpResponse;

const std::string kLoginPath = "/Tembolo/Update/Create/DeviceInformation/";
const std::string kPhoneState = "android.permission.READ_PHONE_STATE";

TestHttpResponse Reply(std::string body) {
    TestHttpResponse r;
    r.body = std::move(body);
    return r;
}

// A provider whose permission dialog answers only when the test says so.
struct FakeProvider : INativeDeviceProvider {
    bool granted = false;
    int requests = 0;
    std::shared_ptr<AndroidPluginCallback> pending;
    bool IsPermissionGranted(const std::string&) override { return granted; }
    void RequestPermission(const std::string&, std::shared_ptr<AndroidPluginCallback> callback, int,
                           const std::string&) override {
        ++requests;
        pending = std::move(callback);
    }
};

std::string Settings(const std::string& host, std::uint16_t port, const std::string& contentServer,
                     float timeout = 5.0f) {
    return R"({"buildType": {"isProductionBuild": false, "isDeveloperBuild": false, "isTesterBuild": true},
      "VersionInfo": {"severInfoTester": {"assetBundleConfigFileURL_LOW_END": "file:config/bundle_config.json",
                                          "assetBundleConfigFileURL_HIGH_END": "file:config/bundle_config.json",
                                          "assetBundleConfigFileTimeOut": 3.0, "vramCapForLowEnd": 512},
                      "contentServer": ")" +
           contentServer +
           R"(", "ANDROID_STORE_LINK": "https://store.invalid/a", "IOS_STORE_LINK": "https://store.invalid/i"},
      "AppGlobals": {"gameId": "Tembolo", "IpHttpDev": ")" +
           host + R"(", "PortHttpDev": ")" + std::to_string(port) +
           R"(", "redirectAllowList": ["localhost"], "requestTimeOutSeconds": )" + std::to_string(timeout) +
           "}}";
}

// The start-up through the splash with this platform installed: its permission pop-up and the
// game-server login.
class SplashLoginTest : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        ASSERT_TRUE(certificate.IsValid()) << certificate.Error();
        app = std::make_unique<engine::Application>();
        engine::Application::SetPersistentDataPath(dir.string());
        engine::Application::SetVersion("1.5");
        ContentPaths::SetCacheRoot(dir / "cache");
        AssetBundleManager::Reset();
        AssetBundleConfigFileManager::Reset();
        BundleVersionInfo::Reset();
        NativeWrapper::Reset();
        provider = std::make_shared<FakeProvider>();
        NativeWrapper::SetProvider(provider);
        NativeWrapper::InstallAtSplash();
        engine::net::HttpSettings http;
        http.caFile = certificate.CertificateFile();
        engine::net::Http::Shared().SetSettings(http);
        GameManager::SetAppControllerFactory([] { return std::vector<std::unique_ptr<IController>>{}; });
        GameScenes::RegisterAll();
        menuLoads = 0;
        engine::SceneManager::AddSceneLoadedListener([this](engine::Scene scene, engine::LoadSceneMode) {
            if (scene.name() == "Menu") {
                ++menuLoads;
            }
        });
    }
    void TearDown() override {
        SplashScene::SetAttemptLimit(0);
        engine::Time::SetClock(nullptr);
        app.reset();
        NativeWrapper::Reset();
        NativeWrapper::SetProvider(nullptr);
        SplashScene::SetPlatform({});
        engine::net::Http::Shared().SetSettings({});
        GameManager::SetAppControllerFactory(nullptr);
        AppGlobals::Reset();
        ServerConfig::SetContentConfigOverride({});
        ContentPaths::SetCacheRoot({});
        FoundationTest::TearDown();
    }

    // Serves the game server's login and starts it.
    void StartServer(engine::testing::TestHttpServer& server, TestHttpResponse loginReply) {
        server.Route("POST", kLoginPath, [loginReply](const TestHttpRequest&) { return loginReply; });
        ASSERT_TRUE(server.StartTls(certificate));
    }
    void Boot(const engine::testing::TestHttpServer& server, const std::string& contentServer = "",
              float timeout = 5.0f) {
        ASSERT_TRUE(ServerConfig::LoadText(Settings("localhost", server.Port(), contentServer, timeout)));
        GameManager::Instance();
        engine::SceneManager::LoadScene("Splash");
    }
    bool Frames(const std::function<bool()>& done, double seconds = 10.0) {
        // While a request is on the wire game time creeps and the loop waits a little for the
        // loopback server, so game-time limits are not spent before the I/O had its chance.
        return engine::testing::PollUntil(
            done,
            [this] {
                const bool waiting = engine::net::Http::Shared().ActiveCount() > 0;
                app->RunFrames(1, waiting ? 0.001f : 0.05f);
                if (waiting) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
            },
            seconds);
    }
    static void Dump(const engine::CapturingLogSink& log) {
        if (::testing::Test::HasFailure()) {
            for (const auto& line : log.Lines()) {
                std::printf("  log: %s\n", line.message.c_str());
            }
        }
    }
    static bool InMenu() { return engine::SceneManager::GetActiveScene().name() == "Menu"; }

    engine::testing::SelfSignedCertificate certificate;
    std::unique_ptr<engine::Application> app;
    std::shared_ptr<FakeProvider> provider;
    int menuLoads = 0;
};

TEST_F(SplashLoginTest, FirstRunWaitsForThePopUpAndTheAnswerThenLogsInWithTheInstallIdOnly) {
    engine::testing::TestHttpServer server;
    StartServer(server, Reply(R"({"result": 1, "userName": "Guest77", "uaId": "session-secret-1"})"));
    engine::CapturingLogSink log;
    Boot(server);
    app->RunFrames(20, 0.05f);

    engine::GameObject* ok = engine::GameObject::Find("okBtn");
    ASSERT_NE(ok, nullptr) << "the first run shows the pop-up";
    EXPECT_FALSE(AssetBundleConfigFileManager::Instance().IsConfigFileLoaded())
        << "nothing fetched before okBtn";
    EXPECT_FALSE(InMenu());

    ok->GetComponent<engine::ui::Button>()->Press();
    EXPECT_EQ(provider->requests, 1);
    EXPECT_EQ(SaveManager::GetInt("IsFirstTime", 0), 1);
    ASSERT_TRUE(Frames([] { return AssetBundleConfigFileManager::Instance().IsConfigFileLoaded(); }));
    app->RunFrames(20, 0.05f);
    EXPECT_FALSE(InMenu()) << "the permission is not answered yet";

    ASSERT_NE(provider->pending, nullptr);
    provider->pending->onPermissionGranted(kPhoneState, 1);
    EXPECT_EQ(SaveManager::GetInt(kPhoneState, 0), 1);
    ASSERT_TRUE(Frames([] { return InMenu(); }));
    ASSERT_TRUE(Frames([] { return NativeWrapper::Instance().loginStatus == HttpLoginStatus::LoggedIn; }));
    app->RunFrames(10, 0.05f);
    EXPECT_EQ(menuLoads, 1);

    // What was sent: the members the server expects, the install id and nothing that identifies
    // the hardware or the place.
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(requests[0].Header("Authorization"), "");
    auto body = engine::json::Parse(requests[0].body);
    const std::string installId = SaveManager::GetString("installId", "");
    EXPECT_TRUE(std::regex_match(installId, std::regex("[0-9a-f]{32}")));
    EXPECT_EQ(body["dvId"].AsString(), installId);
    EXPECT_EQ(SaveManager::GetString("deviceID", ""), installId);
    ASSERT_EQ(body.Keys().size(), 22u);
    for (const char* member : {"deviceImei", "simSerialNumber", "deviceSerialNumber", "androidId",
                               "longitude", "latitude", "gpId", "userName"}) {
        EXPECT_EQ(body[member].AsString(), "") << member;
    }
    EXPECT_EQ(NativeWrapper::Instance().userData->userActiveId(), "session-secret-1");
    EXPECT_EQ(SaveManager::GetString("userGuestId", ""), "Guest77");
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.message.find(installId), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find("session-secret-1"), std::string::npos) << line.message;
    }
}

TEST_F(SplashLoginTest, ReturningUserIsNotKeptOnTheSplashAndARefusedLoginIsNoLogin) {
    engine::testing::TestHttpServer server;
    StartServer(server, Reply(R"({"result": 0, "userName": "x", "uaId": "y"})"));
    SaveManager::SetInt("IsFirstTime", 1);
    Boot(server);
    ASSERT_TRUE(Frames([] { return InMenu(); }));
    EXPECT_EQ(provider->requests, 0) << "no pop-up, no permission request";
    EXPECT_EQ(engine::GameObject::Find("okBtn"), nullptr);
    ASSERT_TRUE(Frames([&] { return server.RequestCount(kLoginPath) == 1; }));
    ASSERT_TRUE(Frames([] { return NativeWrapper::Instance().loginStatus != HttpLoginStatus::InProgress; }));
    EXPECT_EQ(NativeWrapper::Instance().loginStatus, HttpLoginStatus::LoggedOut);
    EXPECT_FALSE(NativeWrapper::Instance().userData.has_value());
    app->RunFrames(10, 0.05f);
    EXPECT_EQ(menuLoads, 1);
}

TEST_F(SplashLoginTest, RedirectsAreFollowedOnlyToAllowListedHostsAndNeverKept) {
    engine::testing::TestHttpServer other;
    other.Route("POST", kLoginPath,
                [](const TestHttpRequest&) { return Reply(R"({"result": 1, "uaId": "s2"})"); });
    ASSERT_TRUE(other.StartTls(certificate));
    const std::string port = std::to_string(other.Port());
    struct Case {
        std::string host;
        bool followed;
    };
    const std::vector<Case> cases = {
        {"localhost:" + port, true},         {" localhost:" + port + " ", true},
        {"127.0.0.1:" + port, false},         // not on the allow-list
        {"localhost:" + port + ":1", false},  // two colons: no redirect
        {"localhost:notaport", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host);
        engine::testing::TestHttpServer server;
        engine::json::Value reply = engine::json::Value::MakeObject();
        reply.Set("reason", 4);
        reply.Set("host", c.host);
        StartServer(server, Reply(engine::json::Dump(reply)));
        ASSERT_TRUE(ServerConfig::LoadText(Settings("localhost", server.Port(), "")));
        GameManager::Instance();
        const std::string before = AppGlobals::Instance()->GetHttpPath();
        NativeWrapper::Reset();
        NativeWrapper& wrapper = NativeWrapper::Instance();
        wrapper.RequestHttpLogin();
        ASSERT_TRUE(Frames([&] { return wrapper.loginStatus != HttpLoginStatus::InProgress; }));
        EXPECT_EQ(wrapper.loginStatus, HttpLoginStatus::LoggedOut);
        EXPECT_EQ(AppGlobals::Instance()->GetHttpPath(), c.followed ? "https://localhost:" + port : before);
        const int otherBefore = other.RequestCount(kLoginPath);
        wrapper.RequestHttpLogin();
        ASSERT_TRUE(Frames([&] { return wrapper.loginStatus != HttpLoginStatus::InProgress; }));
        EXPECT_EQ(other.RequestCount(kLoginPath) - otherBefore, c.followed ? 1 : 0);
        EXPECT_EQ(server.RequestCount(kLoginPath), c.followed ? 1 : 2);
        server.Stop();
        // A new start reads the configured address again.
        AppGlobals::Reset();
        ASSERT_TRUE(ServerConfig::LoadText(Settings("localhost", 1, "")));
        EXPECT_EQ(AppGlobals::Instance()->GetHttpPath(), "https://localhost:1");
    }
}

TEST_F(SplashLoginTest, SilentServerTimesOutWhileTheGameGoesOnToTheMenu) {
    // Holds the login until the test ends (the server's own silent routes answer GET only).
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    engine::testing::TestHttpServer server;
    server.Route("POST", kLoginPath, [released](const TestHttpRequest&) {
        released.wait_for(std::chrono::seconds(10));
        return Reply("{}");
    });
    ASSERT_TRUE(server.StartTls(certificate));
    struct Release {
        std::promise<void>& p;
        ~Release() { p.set_value(); }
    } releaseAtEnd{release};
    SaveManager::SetInt("IsFirstTime", 1);
    engine::CapturingLogSink log;
    Boot(server, "", 0.5f);
    ASSERT_TRUE(Frames([] { return InMenu(); }));
    ASSERT_TRUE(Frames([] { return NativeWrapper::Instance().loginStatus == HttpLoginStatus::LoggedOut; }));
    EXPECT_TRUE(log.Contains("NativeDeviceData - Server error: "));
    EXPECT_EQ(server.RequestCount(kLoginPath), 1);
    EXPECT_EQ(menuLoads, 1);
    Dump(log);
}

}  // namespace
