/*
 * Sets up the process-wide state a start-up depends on, and puts it back afterwards so that tests
 * do not affect one another. A test calls StartServer and then Boot, which writes the server's
 * port into the settings, and then steps the app through Frames until its condition holds.
 * Fixtures of higher layers join in through Install and Uninstall.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/log/debug.h"
#include "engine/net/http.h"
#include "engine/scene/scene_manager.h"
#include "engine/testing/poll_until.h"
#include "engine/testing/self_signed_certificate.h"
#include "engine/testing/test_http_server.h"
#include "foundation/content/asset_bundle_config_file_manager.h"
#include "foundation/content/asset_bundle_manager.h"
#include "foundation/content/content_paths.h"
#include "foundation/game_manager.h"
#include "foundation/game_scenes.h"
#include "foundation/platform/bundle_version_checker.h"
#include "foundation/platform/server_config.h"
#include "foundation/save/foundation_test_support.h"
#include "foundation/splash_scene.h"

// The start-up through the splash against a game server on the loopback: a fresh store, the
// server's settings, the boot into the splash and a frame loop that gives the server its turn.
class SplashFixture : public FoundationTest {
protected:
    using TestHttpRequest = engine::testing::TestHttpRequest;
    using TestHttpResponse = engine::testing::TestHttpResponse;

    static inline const std::string kLoginPath = "/Tembolo/Update/Create/DeviceInformation/";
    static inline const std::string kPhoneState = "android.permission.READ_PHONE_STATE";

    // Fills in the body alone; the rest of the response keeps its defaults.
    static TestHttpResponse Reply(std::string body) {
        TestHttpResponse r;
        r.body = std::move(body);
        return r;
    }

    // The server settings document naming the game server at host:port.
    static std::string Settings(const std::string& host, std::uint16_t port, const std::string& contentServer,
                                float timeout = 5.0f) {
        // Only the tester flag is true, since exactly one configuration must resolve. Both quality
        // levels name the same file, so the graphics tier does not change the content. The host
        // and the content server go in unescaped, so they must hold no quotes or backslashes.
        return R"({"buildType": {"isProductionBuild": false, "isDeveloperBuild": false, "isTesterBuild": true},
      "VersionInfo": {"severInfoTester": {"assetBundleConfigFileURL_LOW_END": "file:config/bundle_config.json",
                                          "assetBundleConfigFileURL_HIGH_END": "file:config/bundle_config.json",
                                          "assetBundleConfigFileTimeOut": 3.0, "vramCapForLowEnd": 512},
                      "contentServer": ")" +
               contentServer +
               R"(", "ANDROID_STORE_LINK": "https://store.invalid/a", "IOS_STORE_LINK": "https://store.invalid/i"},
      "AppGlobals": {"gameId": "Tembolo", "IpHttpDev": ")" +
               host + R"(", "PortHttpDev": ")" + std::to_string(port) +
               R"(", "redirectAllowList": ["localhost"], "requestTimeOutSeconds": )" +
               std::to_string(timeout) + "}}";
    }

    void SetUp() override {
        FoundationTest::SetUp();
        // A failure here leaves SetUp before the app exists; TearDown still runs, and its reset of
        // the empty pointer does nothing.
        ASSERT_TRUE(certificate.IsValid()) << certificate.Error();
        app = std::make_unique<engine::Application>();
        engine::Application::SetPersistentDataPath(dir.string());
        engine::Application::SetVersion("1.5");
        ContentPaths::SetCacheRoot(dir / "cache");
        // These objects live as long as the process, so what an earlier test left in them is
        // dropped before the boot.
        AssetBundleManager::Reset();
        AssetBundleConfigFileManager::Reset();
        BundleVersionInfo::Reset();
        Install();
        engine::net::HttpSettings http;
        http.caFile = certificate.CertificateFile();
        engine::net::Http::Shared().SetSettings(http);
        // An empty list keeps app controllers out of the start-up under test.
        GameManager::SetAppControllerFactory([] { return std::vector<std::unique_ptr<IController>>{}; });
        GameScenes::RegisterAll();
        menuLoads = 0;
        // Counts the loads, because InMenu cannot tell one load of the menu from two.
        engine::SceneManager::AddSceneLoadedListener([this](engine::Scene scene, engine::LoadSceneMode) {
            if (scene.name() == "Menu") {
                ++menuLoads;
            }
        });
    }
    void TearDown() override {
        SplashScene::SetAttemptLimit(0);
        // A test's clock is a local that is already gone by now, so the pointer is cleared before
        // the app is taken down.
        engine::Time::SetClock(nullptr);
        // The app goes before Uninstall, so what a higher layer installed is still there while the
        // app shuts down.
        app.reset();
        Uninstall();
        engine::net::Http::Shared().SetSettings({});
        GameManager::SetAppControllerFactory(nullptr);
        AppGlobals::Reset();
        ServerConfig::SetContentConfigOverride({});
        ContentPaths::SetCacheRoot({});
        FoundationTest::TearDown();
    }
    // What a fixture of a layer above installs before the boot and takes away after the app.
    virtual void Install() {}
    virtual void Uninstall() {}

    // Serves the game server's login and starts it.
    void StartServer(engine::testing::TestHttpServer& server, TestHttpResponse loginReply) {
        // The handler holds its own copy of the reply, because it runs after this call has
        // returned.
        server.Route("POST", kLoginPath, [loginReply](const TestHttpRequest&) { return loginReply; });
        // A failed ASSERT leaves only this helper; the test's body goes on with the failure
        // recorded.
        ASSERT_TRUE(server.StartTls(certificate));
    }
    void Boot(const engine::testing::TestHttpServer& server, const std::string& contentServer = "",
              float timeout = 5.0f) {
        // The settings are loaded before the game manager is created and the scene starts, and the
        // server must already be running for its port to be right.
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
                // With a request open, a thousand frames spend just 1 s of game time; with none,
                // twenty do. Tests that need an exact game time call RunFrames themselves.
                app->RunFrames(1, waiting ? 0.001f : 0.05f);
                if (waiting) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
            },
            seconds);
    }
    // Prints only if a check has already failed, so it belongs after the checks it should explain.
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
    int menuLoads = 0;
};
