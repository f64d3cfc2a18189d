/*
 * Drives the start-up from the splash to the menu, mostly against a TLS server on the loopback,
 * and checks what the player, the log and the server see. A test sets its routes, starts the
 * server, points the splash at a configuration if it needs one, boots, and then steps frames until
 * a condition holds. The order matters: the port is known only once the server has started, and
 * both the configuration's address and the boot read it. The last test needs no server and runs
 * SplashScreenScript by itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "engine/net/http.h"
#include "engine/testing/test_http_server.h"
#include "engine/ui/slider.h"
#include "foundation/game_manager.h"
#include "foundation/platform/bundle_version_checker.h"
#include "foundation/platform/server_config.h"
#include "foundation/platform/time_utils.h"
#include "foundation/save/save_manager.h"
#include "foundation/splash_scene.h"
#include "foundation/testing/splash_fixture.h"

namespace {

using StartUpTest = SplashFixture;

// The session-time report outlives the splash, posts each foreground period to the game
// server's session-time address, and sends nothing without a device token.
TEST_F(StartUpTest, SessionTimeIsReportedToTheGameServerAfterTheSplashIsGone) {
    engine::testing::TestHttpServer server;
    server.Route("POST", SessionTimeCalculator::kPath, [](const TestHttpRequest&) { return Reply("ok"); });
    StartServer(server, Reply(R"({"result": 1, "userName": "Guest", "uaId": "s"})"));
    SaveManager::SetInt("IsFirstTime", 1);
    // The clock follows the frames during the boot, so whatever waits on the wall clock there can
    // move on.
    engine::ManualClock clock(1'700'000'000'000, true);
    engine::Time::SetClock(&clock);
    Boot(server);
    ASSERT_TRUE(Frames([] { return InMenu(); }));
    ASSERT_TRUE(SessionTimeCalculator::IsInstatiated()) << "kept across the load of the menu";
    ASSERT_TRUE(TimeUtils::IsInstatiated());
    EXPECT_TRUE(TimeUtils::Instance()->isTimeReceived);
    SessionTimeCalculator* session = SessionTimeCalculator::Instance();
    EXPECT_EQ(session->timeUrl,
              "https://localhost:" + std::to_string(server.Port()) + SessionTimeCalculator::kPath);
    session->shouldSendLog = true;  // as a production build

    // From here the clock moves by Advance alone, so a foreground period is exactly 1.5 s however
    // many frames run, and the posted times differ by exactly 1500 ms.
    clock.SetFollowFrames(false);
    struct Case {
        const char* token;
        int posts;
    };
    // The server's count adds up over both cases, so the empty token has to come first: after the
    // other case it would read 1 instead of 0.
    for (const Case& c : {Case{"", 0}, Case{"device-token-1", 1}}) {
        SaveManager::SetString("encryptedDeviceToken", c.token);
        engine::Application::SetFocus(true);
        clock.Advance(1.5);
        engine::Application::SetFocus(false);
        ASSERT_TRUE(Frames([&] { return engine::net::Http::Shared().ActiveCount() == 0; }));
        app->RunFrames(2, 0.05f);
        EXPECT_EQ(server.RequestCount(SessionTimeCalculator::kPath), c.posts)
            << "token \"" << c.token << "\"";
    }
    // Takes the pointer to the local clock back from the engine before the clock goes out of
    // scope.
    engine::Time::SetClock(nullptr);
    const auto requests = server.Requests();
    // Just the case with a token posts, so the first match is that report.
    const auto posted = std::find_if(requests.begin(), requests.end(), [](const TestHttpRequest& r) {
        return r.path == SessionTimeCalculator::kPath;
    });
    ASSERT_NE(posted, requests.end());
    const engine::json::Value body = engine::json::Parse(posted->body);
    EXPECT_EQ(body["inactiveTime"].AsInt64() - body["activeTime"].AsInt64(), 1500);
    EXPECT_EQ(posted->Header("Authorization"), "Bearer device-token-1");
}

// Mixes good fields with bad ones in a single document, to show that a bad field falls back by
// itself and does not spoil its neighbours.
TEST_F(StartUpTest, VersionDocumentIsReadWithDefaultsForWhatIsMalformed) {
    engine::testing::TestHttpServer server;
    const std::string doc = "/Tembolo/VersionControl/1/versionControl.json";
    // The fixture sets the app's version to 1.5. The current version 1.6 is above it, so an update
    // is offered; the forced version equals it, so the update is not forced. One version comes as
    // a text and the other as a number, and both have to be understood.
    server.ServeText(doc, R"({"build": {"android": {"updateCheck": "1", "curVersion": "1.6",
        "forceUpdateVersion": 1.5, "updateMessage": 7, "comingSoonCheck": 1, "comingSoonVersionNumber": 99999,
        "comingSoonMessage": "Soon", "loadComingSoonImage": 1, "comingSoonImageURL": "http://localhost:1/x.png",
        "offerPeriodStoreItems": [1, 2]}},
        "adNetworksSelectionAndPriority": "drop tables"})");
    StartServer(server, Reply(R"({"result": 1})"));
    SaveManager::SetInt("IsFirstTime", 1);
    engine::CapturingLogSink log;
    // The second argument makes the test server the content server as well, so the version
    // document is asked for there.
    Boot(server, server.BaseUrl());
    ASSERT_TRUE(Frames([] { return InMenu(); }));
    // Arrival in the menu is not taken as proof that the document has been read, so its effect is
    // waited for separately.
    EXPECT_TRUE(Frames([] { return BundleVersionInfo::Instance().canShowComingSoonPopup; }));
    Dump(log);
    const BundleVersionInfo& info = BundleVersionInfo::Instance();
    // Both variables start at the opposite of what is expected, so the checks pass only if
    // GetUpdateInfo writes both.
    bool show = false;
    BundleVersionInfo::UpdateType type = BundleVersionInfo::UpdateType::FORCEUPDATE;
    info.GetUpdateInfo(show, type);
    EXPECT_TRUE(show);
    EXPECT_EQ(type, BundleVersionInfo::UpdateType::UPDATEINFO) << "1.5 is not below 1.5";
    EXPECT_EQ(BundleVersionChecker::_instance->serverUpdateMessage, "NEW VERSION IS AVAILABLE");
    EXPECT_EQ(info.comingSoonVersionNum, -1) << "out of 16-bit range keeps the default";
    EXPECT_EQ(info.comingSoonMessage, "Soon");
    EXPECT_EQ(info.GetOfferItems().Count(), 2u);
    EXPECT_TRUE(log.Contains("'updateMessage' must be a text"));
    EXPECT_TRUE(log.Contains("only https pictures are fetched"));
    // The text given for the ad networks must not reach the store.
    EXPECT_FALSE(SaveManager::HasKey("AdsPriority"));

    // A document that is not JSON at all changes nothing.
    BundleVersionInfo::Reset();
    BundleVersionChecker::_instance->ReadDocument("{\"build\": ");
    // The instance is asked for again, because `info` was bound before the Reset.
    EXPECT_FALSE(BundleVersionInfo::Instance().canShowUpdatePopup);
    EXPECT_TRUE(log.Contains("the version document is not a JSON object"));
}

// One bundle of the group is a file and the other has no route on the server, so the group can
// only partly succeed; the splash must then stay where it is with the warning up.
TEST_F(StartUpTest, BundleErrorBelowFullProgressStopsTheSplashWithAMessage) {
    engine::testing::TestHttpServer server;
    const std::string config = std::string(R"({"BeforeMainMenuGroupNode": {
        "CommonResources": {"link": "file:bundles/CommonResources", "version": 1},
        "Broken": {"link": ")") +
                               "https://localhost:PORT/missing.bundle" + R"(", "version": 1}}})";
    // Routes are set before the server has a port, so the bundle's address is completed when the
    // request arrives. The replacement works on a copy, so a later request finds PORT in the
    // template again.
    server.Route("GET", "/config.json", [&server, config](const TestHttpRequest&) {
        std::string text = config;
        text.replace(text.find("PORT"), 4, std::to_string(server.Port()));
        return Reply(text);
    });
    StartServer(server, Reply(R"({"result": 1})"));
    ServerConfig::SetContentConfigOverride(server.Url("/config.json"));
    SaveManager::SetInt("IsFirstTime", 1);
    engine::CapturingLogSink log;
    Boot(server);
    ASSERT_TRUE(Frames([&] { return log.Contains("Error while DownloadingBundle, keyName: "); }));
    // Another second of game time, so a move to the menu that came late would be caught as well.
    app->RunFrames(20, 0.05f);
    EXPECT_FALSE(InMenu());
    engine::GameObject* warning = engine::GameObject::Find("SplashScene")->FindChild("WarningPanel", true);
    ASSERT_NE(warning, nullptr);
    EXPECT_TRUE(warning->activeSelf());
    auto* splash = engine::Object::FindObjectOfType<SplashScene>();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->downloadProgressStatus, SplashScene::DownloadProgressEnum::Stopped);
    EXPECT_TRUE(splash->canUseUpdateMethod);
}

// A start-up group with nothing to download would leave the splash waiting for ever: it is an
// error with the warning, and the splash tries again later.
TEST_F(StartUpTest, EmptyStartUpGroupIsAnErrorTheSplashRetries) {
    engine::ManualClock clock;  // the wall clock moves with the frames' steps
    engine::Time::SetClock(&clock);
    engine::testing::TestHttpServer server;
    server.ServeText("/config.json", R"({"BeforeMainMenuGroupNode": {}})");
    StartServer(server, Reply(R"({"result": 1})"));
    ServerConfig::SetContentConfigOverride(server.Url("/config.json"));
    SaveManager::SetInt("IsFirstTime", 1);
    engine::CapturingLogSink log;
    Boot(server);
    ASSERT_TRUE(
        Frames([&] { return log.Contains("Error while DownloadingBundle, keyName: BeforeMainMenu"); }));
    auto* splash = engine::Object::FindObjectOfType<SplashScene>();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->canUseUpdateMethod);
    EXPECT_TRUE(splash->gameObject()->FindChild("WarningPanel", true)->activeSelf());
    // A retry starts over from the configuration, so a second request for it proves the new try.
    // The default delay of 5 s is about 100 frames of 0.05 s on this clock.
    ASSERT_TRUE(Frames([&] { return server.RequestCount("/config.json") == 2; })) << "tried again";
    EXPECT_FALSE(InMenu());
    Dump(log);
}

// Frames that run unpaced pass game time fast: the retry waits seconds of the wall clock, and a
// run with nobody to mend the content stops after a few attempts instead of trying for ever.
TEST_F(StartUpTest, RetryWaitsWallClockSecondsAndAnUnattendedRunGivesUp) {
    // With false the frames do not move the clock, so only Advance can bring a retry nearer.
    engine::ManualClock clock(1700000000000, false);
    engine::Time::SetClock(&clock);
    // Set before the boot, this also clears an earlier GaveUp; the fixture's TearDown puts the
    // limit back to 0.
    SplashScene::SetAttemptLimit(3);
    engine::testing::TestHttpServer server;
    server.ServeText("/config.json", R"({"BeforeMainMenuGroupNode": {}})");
    StartServer(server, Reply(R"({"result": 1})"));
    ServerConfig::SetContentConfigOverride(server.Url("/config.json"));
    SaveManager::SetInt("IsFirstTime", 1);
    engine::CapturingLogSink log;
    Boot(server);
    const std::string failure = "Error while DownloadingBundle, keyName: BeforeMainMenu";
    // Counts the failed start-ups by their log lines, relying on one such line for each failure.
    auto failures = [&] {
        const auto lines = log.Lines();
        return std::count_if(lines.begin(), lines.end(), [&](const auto& line) {
            return line.message.find(failure) != std::string::npos;
        });
    };
    ASSERT_TRUE(Frames([&] { return failures() == 1; }));
    app->RunFrames(2000, 0.05f);  // 100 s of game time, no time at all on the wall
    EXPECT_EQ(server.RequestCount("/config.json"), 1) << "tried again before the wall clock moved";
    EXPECT_FALSE(SplashScene::GaveUp());

    // Steps to either side of the 5 s delay. After the first failure, 4.9 s must bring no new
    // request, and 0.2 s more makes 5.1 s and starts attempt 2. That failure sets a new retry time
    // 5 s on, so the same two steps fit attempt 3.
    for (int attempt = 2; attempt <= 3; ++attempt) {
        clock.Advance(4.9);
        app->RunFrames(20, 0.05f);
        EXPECT_EQ(server.RequestCount("/config.json"), attempt - 1);
        clock.Advance(0.2);
        ASSERT_TRUE(Frames([&] { return failures() == attempt; })) << attempt;
    }
    EXPECT_TRUE(SplashScene::GaveUp());
    EXPECT_TRUE(engine::Application::isQuitting());
    EXPECT_TRUE(log.Contains("Splash : the content could not be made ready after 3 attempts: giving up"));
    // A minute is far beyond the retry delay, so a splash that had not really given up would fetch
    // again here.
    clock.Advance(60);
    app->RunFrames(20, 0.05f);
    EXPECT_EQ(server.RequestCount("/config.json"), 3);
    EXPECT_EQ(failures(), 3);
    EXPECT_FALSE(InMenu());
    Dump(log);
}

// A store that cannot be opened keeps nothing this run: the player is told on screen, from the
// splash on, and the shell can read it.
TEST_F(StartUpTest, StoreThatCannotBeOpenedIsShownOnScreenForTheWholeRun) {
    engine::testing::TestHttpServer server;
    StartServer(server, Reply(R"({"result": 1})"));
    const std::filesystem::path store = dir / "store";
    std::filesystem::create_directories(store);
    // The store's file is a link to a file that does not exist. Opening it must be refused rather
    // than followed, which is why the test ends by checking that elsewhere.db was not created.
    std::filesystem::create_symlink(dir / "elsewhere.db", store / "prefs.db");
    engine::Prefs::ConfigureDefault(store);
    SaveManager::SetInt("IsFirstTime", 1);
    // Values can still be set for this run, but the store reports that they will not last.
    EXPECT_FALSE(SaveManager::IsPersistent());
    Boot(server);
    ASSERT_TRUE(Frames([] { return InMenu(); }));
    // Looked up once the menu is active, so the banner must have outlived the splash's scene.
    engine::GameObject* banner = engine::GameObject::Find("SaveWarning");
    ASSERT_NE(banner, nullptr) << "the player is not told";
    EXPECT_TRUE(banner->activeInHierarchy());
    auto* text = banner->GetComponentInChildren<engine::ui::Text>(true);
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->text().find("will not be saved"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir / "elsewhere.db"));
}

// The configuration arrives normally but the bundle's request gets no answer, so the progress
// stays at 0 while the download counts as running.
TEST_F(StartUpTest, StalledDownloadShowsTheWarning) {
    engine::testing::TestHttpServer server;
    server.ServeSilent("/slow.bundle");
    server.Route("GET", "/config.json", [&server](const TestHttpRequest&) {
        return Reply(R"({"BeforeMainMenuGroupNode": {"Slow": {"link": ")" + server.Url("/slow.bundle") +
                     R"(", "version": 1}}})");
    });
    StartServer(server, Reply(R"({"result": 1})"));
    ServerConfig::SetContentConfigOverride(server.Url("/config.json"));
    SaveManager::SetInt("IsFirstTime", 1);
    Boot(server);
    // Waiting for the request to arrive makes sure that the download has begun before its status
    // is checked.
    ASSERT_TRUE(Frames([&] { return server.RequestCount("/slow.bundle") == 1; }));
    auto* splash = engine::Object::FindObjectOfType<SplashScene>();
    ASSERT_NE(splash, nullptr);
    ASSERT_EQ(splash->downloadProgressStatus, SplashScene::DownloadProgressEnum::InProgress);
    engine::GameObject* warning = splash->gameObject()->FindChild("WarningPanel", true);
    ASSERT_NE(warning, nullptr);
    EXPECT_FALSE(warning->activeSelf());
    // The 45 frames make 2.25 s, past the first stall check at 2 s and short of a second at 4 s.
    // They are run directly because Frames would step only 0.001 s at a time while the request is
    // open.
    app->RunFrames(45, 0.05f);  // the first check reads the same figure as before: 0
    EXPECT_TRUE(warning->activeSelf());
    EXPECT_EQ(splash->progressTxt->text(), "0 %");
    EXPECT_FALSE(InMenu());
}

// Builds the component by hand instead of booting, and checks the logo, the bar and the load at
// fixed game times.
TEST_F(StartUpTest, TimedSplashHidesTheLogoFillsTheBarAndLoadsTheMenuOnce) {
    GameManager::Instance();
    engine::GameObject* host = engine::GameObject::Create("Splash");
    engine::GameObject* logo = engine::GameObject::Create("BrennLogo", host->transform());
    engine::GameObject* bar = engine::GameObject::Create("Bar", host->transform());
    // Starts hidden, so that seeing it active later proves the script showed it.
    bar->SetActive(false);
    auto* script = host->AddComponent<SplashScreenScript>();
    // The references are filled in before the first frame runs.
    script->BrennLogo = logo;
    script->slider = bar->AddComponent<engine::ui::Slider>();
    script->sliderObjects = {engine::Ref<engine::GameObject>(bar)};
    script->statusText = host->AddComponent<engine::ui::Text>();
    app->RunFrames(32, 0.05f);  // 1.6 s
    EXPECT_FALSE(logo->activeSelf());
    EXPECT_FALSE(bar->activeSelf());
    app->RunFrames(50, 0.05f);  // 4.1 s
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_EQ(script->statusText->text(), "Loading assets (Do not turn off game) please wait");
    // The bar starts at 4 s, so after 0.1 s at 0.4 a second it stands at 0.04. The tolerance
    // allows for one frame more or less, which is 0.05 * 0.4 = 0.02.
    EXPECT_NEAR(script->slider->value(), 0.04f, 0.021f);
    app->RunFrames(50, 0.05f);  // 6.6 s: 2.5 s of bar
    // At 0.4 a second the bar is full after 2.5 s, and its value has to stop at 1 even when a step
    // would pass it.
    EXPECT_FLOAT_EQ(script->slider->value(), 1.0f);
    ASSERT_TRUE(Frames([] { return InMenu(); }));
    // A second more in the menu, in which a repeated load would raise the count above 1.
    app->RunFrames(20, 0.05f);
    EXPECT_EQ(menuLoads, 1);
}

}  // namespace
