/*
 * Runs the start-up from the splash to the menu against a local server and checks when the login
 * is sent, what it carries and what its outcome changes. Boot() starts the run, Frames() advances
 * it until a condition holds, and the fake provider lets a test hold back the permission answer.
 * On a first run the menu waits for the pop-up and that answer; on later runs it is reached
 * without them, even if the login fails. Wrapper, provider and splash platform are static state,
 * so Install() and Uninstall() set and clear them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "engine/testing/test_http_server.h"
#include "engine/ui/button.h"
#include "foundation/content/asset_bundle_config_file_manager.h"
#include "foundation/game_manager.h"
#include "foundation/platform/server_config.h"
#include "foundation/save/save_manager.h"
#include "foundation/splash_scene.h"
#include "foundation/testing/splash_fixture.h"
#include "platform_services/native_wrapper.h"

namespace {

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

// The start-up through the splash with this platform installed: its permission pop-up and the
// game-server login.
class SplashLoginTest : public SplashFixture {
protected:
    // The provider is in place before InstallAtSplash(), so the splash's permission request
    // reaches the fake.
    void Install() override {
        NativeWrapper::Reset();
        provider = std::make_shared<FakeProvider>();
        NativeWrapper::SetProvider(provider);
        NativeWrapper::InstallAtSplash();
    }
    void Uninstall() override {
        NativeWrapper::Reset();
        NativeWrapper::SetProvider(nullptr);
        SplashScene::SetPlatform({});
    }

    std::shared_ptr<FakeProvider> provider;
};

TEST_F(SplashLoginTest, FirstRunWaitsForThePopUpAndTheAnswerThenLogsInWithTheInstallIdOnly) {
    engine::testing::TestHttpServer server;
    StartServer(server, Reply(R"({"result": 1, "userName": "Guest77", "uaId": "session-secret-1"})"));
    // Created before Boot() so that the lines logged during the login are captured for the checks
    // at the end.
    engine::CapturingLogSink log;
    Boot(server);
    app->RunFrames(20, 0.05f);

    engine::GameObject* ok = engine::GameObject::Find("okBtn");
    ASSERT_NE(ok, nullptr) << "the first run shows the pop-up";
    EXPECT_FALSE(AssetBundleConfigFileManager::Instance().IsConfigFileLoaded())
        << "nothing fetched before okBtn";
    EXPECT_FALSE(InMenu());

    // One press does three things: it asks for the permission, stores IsFirstTime as 1 and lets
    // the configuration download start.
    ok->GetComponent<engine::ui::Button>()->Press();
    EXPECT_EQ(provider->requests, 1);
    EXPECT_EQ(SaveManager::GetInt("IsFirstTime", 0), 1);
    ASSERT_TRUE(Frames([] { return AssetBundleConfigFileManager::Instance().IsConfigFileLoaded(); }));
    // The configuration is in, so after one more second of frames (20 of 0.05 s) it is the open
    // permission request that holds the menu back.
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
    // The fixed count makes an added or dropped member fail here, even one not named in the list
    // below.
    ASSERT_EQ(body.Keys().size(), 22u);
    for (const char* member : {"deviceImei", "simSerialNumber", "deviceSerialNumber", "androidId",
                               "longitude", "latitude", "gpId", "userName"}) {
        EXPECT_EQ(body[member].AsString(), "") << member;
    }
    EXPECT_EQ(NativeWrapper::Instance().userData->userActiveId(), "session-secret-1");
    EXPECT_EQ(SaveManager::GetString("userGuestId", ""), "Guest77");
    // Neither the install id nor the session id may appear in a captured log line.
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.message.find(installId), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find("session-secret-1"), std::string::npos) << line.message;
    }
}

TEST_F(SplashLoginTest, ReturningUserIsNotKeptOnTheSplashAndARefusedLoginIsNoLogin) {
    engine::testing::TestHttpServer server;
    StartServer(server, Reply(R"({"result": 0, "userName": "x", "uaId": "y"})"));
    // Despite the name, 1 means the pop-up has already been confirmed, as the first-run test
    // shows.
    SaveManager::SetInt("IsFirstTime", 1);
    Boot(server);
    ASSERT_TRUE(Frames([] { return InMenu(); }));
    EXPECT_EQ(provider->requests, 0) << "no pop-up, no permission request";
    EXPECT_EQ(engine::GameObject::Find("okBtn"), nullptr);
    ASSERT_TRUE(Frames([&] { return server.RequestCount(kLoginPath) == 1; }));
    // The request is awaited first, since the status can also differ from InProgress before the
    // login begins, and this wait would then end too early.
    ASSERT_TRUE(Frames([] { return NativeWrapper::Instance().loginStatus != HttpLoginStatus::InProgress; }));
    EXPECT_EQ(NativeWrapper::Instance().loginStatus, HttpLoginStatus::LoggedOut);
    // The reply carries a uaId, but with result 0 it must not become user data.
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
    // Blanks around the host are trimmed; a host off the allow-list, a second colon or a port that
    // is not a number leaves the address alone.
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
        // The redirect reply itself is no login: it changes at most the address, and the login has
        // to be requested again.
        EXPECT_EQ(wrapper.loginStatus, HttpLoginStatus::LoggedOut);
        EXPECT_EQ(AppGlobals::Instance()->GetHttpPath(), c.followed ? "https://localhost:" + port : before);
        const int otherBefore = other.RequestCount(kLoginPath);
        // The second login shows where the address now points: when the redirect was followed, the
        // other server gains one request and this one stays at 1; otherwise this one reaches 2.
        // The other server lives through all the cases, so its count is compared as a difference.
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
        // The 10-second limit ends the handler even if the release does not come.
        released.wait_for(std::chrono::seconds(10));
        return Reply("{}");
    });
    ASSERT_TRUE(server.StartTls(certificate));
    // Locals are destroyed in reverse order, so this guard releases the handler before the server
    // is destroyed, also when a failed ASSERT returns early. Declared above the server, it would
    // run too late.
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
    // One request in all: the login that timed out was not tried again.
    EXPECT_EQ(server.RequestCount(kLoginPath), 1);
    EXPECT_EQ(menuLoads, 1);
    Dump(log);
}

}  // namespace
