#include "foundation/platform/server_config.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/log/debug.h"
#include "foundation/game_manager.h"
#include "foundation/save/foundation_test_support.h"
#include "foundation/splash_scene.h"

namespace {

class ServerConfigTest : public FoundationTest {
protected:
    void TearDown() override {
        AppGlobals::Reset();
        FoundationTest::TearDown();
    }
    engine::Application app;
};

TEST_F(ServerConfigTest, ActivePairFollowsTheFlagsAndRedirectsOverwriteOnlyIt) {
    ASSERT_TRUE(ServerConfig::LoadText(
        R"({"AppGlobals": {"IpHttpProduction": "prod.example", "PortHttpProduction": "443",
        "IpHttpDevAct": "act.example", "IpHttpDev": "dev.example", "PortHttpDev": "8443",
        "IpWebsocketDev": "ws.example", "PortWebsocketDev": "9443"}})"));
    AppGlobals& g = *AppGlobals::Instance();
    EXPECT_EQ(g.gameId, "Tembolo");
    EXPECT_EQ(g.GetHttpPath(), "https://dev.example:8443");
    EXPECT_EQ(g.GetWebSocketPath(), "wss://ws.example:9443");
    g.IsHttpAct = true;
    EXPECT_EQ(g.GetHttpPath(), "https://act.example:8443") << "no suffix for a development pair";
    g.IsHttpProduction = true;
    EXPECT_EQ(g.GetHttpPath(), "https://prod.example:443/GSGameServer");
    g.UpdateIPAddress("moved.example", "444");
    EXPECT_EQ(g.GetHttpPath(), "https://moved.example:444/GSGameServer");
    EXPECT_EQ(g.IpHttpDevAct, "act.example");
    EXPECT_EQ(g.PortHttpDev, "8443");
}

TEST_F(ServerConfigTest, NamingAServerTakesHttpsWithoutPathOnly) {
    ASSERT_TRUE(ServerConfig::LoadText("{}"));
    AppGlobals& g = *AppGlobals::Instance();
    EXPECT_FALSE(g.HasGameServer());
    std::string why;
    for (const char* bad :
         {"http://game.example:80", "https://game.example/api", "game.example", "https://"}) {
        EXPECT_FALSE(g.NameServer(bad, why)) << bad;
        EXPECT_FALSE(why.empty());
    }
    EXPECT_FALSE(g.HasGameServer());
    ASSERT_TRUE(g.NameServer("https://game.example", why)) << why;
    EXPECT_EQ(g.GetHttpPath(), "https://game.example:443");
    ASSERT_TRUE(g.NameServer("https://127.0.0.1:8443/", why)) << why;
    EXPECT_EQ(g.GetHttpPath(), "https://127.0.0.1:8443");
}

// What the link carries besides the server is not used: the run says what it left out, as news,
// and never the secret itself.
TEST_F(ServerConfigTest, NamingAServerSaysWhatOfTheLinkIsLeftOut) {
    ASSERT_TRUE(ServerConfig::LoadText("{}"));
    AppGlobals& g = *AppGlobals::Instance();
    struct Case {
        const char* url;
        const char* said;  // empty: nothing left out, nothing said
    };
    const Case cases[] = {
        {"https://game.example:8443", ""},
        {"https://player:s3cret@game.example:8443",
         "without its user name and password: https://game.example:8443"},
        {"https://game.example:8443/#top", "without its fragment: https://game.example:8443"},
        {"https://player@game.example:8443#top", "without its user name and password and its fragment"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        engine::CapturingLogSink log;
        std::string why;
        ASSERT_TRUE(g.NameServer(c.url, why)) << why;
        EXPECT_EQ(g.GetHttpPath(), "https://game.example:8443");
        EXPECT_EQ(log.Contains(engine::LogLevel::Info, "the game server's link is used without"),
                  *c.said != 0);
        if (*c.said != 0) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Info, c.said));
        }
        EXPECT_FALSE(log.Contains("s3cret"));
        EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u);
    }
}

TEST_F(ServerConfigTest, MalformedMembersKeepDefaultsAndSayWhich) {
    engine::CapturingLogSink log;
    ASSERT_TRUE(ServerConfig::LoadText(R"({"VersionInfo": {"severInfoTester": {"vramCapForLowEnd": "big",
        "assetBundleConfigFileTimeOut": 2.5}}, "AppGlobals": {"gameId": 5, "redirectAllowList": ["a", 1]}})"));
    EXPECT_EQ(VersionInfo::Instance().severInfoTester.vramCapForLowEnd, 512);
    EXPECT_FLOAT_EQ(VersionInfo::Instance().severInfoTester.assetBundleConfigFileTimeOut, 2.5f);
    EXPECT_EQ(AppGlobals::Instance()->gameId, "Tembolo");
    EXPECT_TRUE(AppGlobals::Instance()->redirectAllowList.empty());
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "severInfoTester.vramCapForLowEnd must be a whole number"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "AppGlobals.gameId must be a string"));
    EXPECT_FALSE(ServerConfig::LoadText("[1]"));
}

TEST_F(ServerConfigTest, BuildTypeAndGraphicsTierPickTheConfigurationAddress) {
    ASSERT_TRUE(ServerConfig::LoadText(R"({"VersionInfo": {
        "severInfoProduction": {"assetBundleConfigFileURL_LOW_END": "p-low", "assetBundleConfigFileURL_HIGH_END": "p-high"},
        "severInfoDeveloper": {"assetBundleConfigFileURL_LOW_END": "d-low", "assetBundleConfigFileURL_HIGH_END": "d-high"},
        "severInfoTester": {"assetBundleConfigFileURL_LOW_END": "t-low", "assetBundleConfigFileURL_HIGH_END": "t-high"}}})"));
    SplashScene splash;
    engine::CapturingLogSink log;
    EXPECT_FALSE(splash.SelectServerConfig().has_value());
    EXPECT_TRUE(log.Contains("SplashSceneSELECT ATLEAST ONE BUILD TYPE"));
    EXPECT_TRUE(log.Contains("No Build type is selected !! ServerConfig is not set properly !!"));
    splash.isDeveloperBuild = splash.isTesterBuild = true;
    auto chosen = splash.SelectServerConfig();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_TRUE(log.Contains("SplashSceneMULTIPLE BUILD TYPES ARE SELECTED !!"));
    EXPECT_EQ(chosen->assetBundleConfigFileURL_LOW_END, "t-low") << "the later flag wins";

    GameManager* gm = GameManager::Instance();
    engine::Application::SetGraphicsMemorySize(512);
    gm->SetGameGraphicType(chosen->vramCapForLowEnd);
    EXPECT_EQ(chosen->GetAssetBundleConfigFileURL(), "t-low") << "equal to the cap is low-end";
    engine::Application::SetGraphicsMemorySize(513);
    gm->SetGameGraphicType(chosen->vramCapForLowEnd);
    EXPECT_EQ(chosen->GetAssetBundleConfigFileURL(), "t-high");
    EXPECT_TRUE(log.Contains("[HIGH-END DEVICE] VRAM:513"));
}

}  // namespace
