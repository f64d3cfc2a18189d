#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::json {
class Value;
}

// Where the content-bundle configuration of one build type lives, and the graphics-memory cap
// that splits devices into the two tiers.
struct SeverInfo {
    std::string assetBundleConfigFileURL_LOW_END;
    std::string assetBundleConfigFileURL_HIGH_END;
    float assetBundleConfigFileTimeOut = 3.0f;
    int vramCapForLowEnd = 512;

    // The address for the current graphics tier (the tier must already be set).
    std::string GetAssetBundleConfigFileURL() const;
};

// The per-build-type records and the version document's settings.
struct VersionInfo {
    SeverInfo severInfoProduction;
    SeverInfo severInfoDeveloper;
    SeverInfo severInfoTester;
    // Base address of the content server that serves the version document (https); empty: none.
    std::string contentServer;
    // The version folder under the edition folder.
    std::string versionFolder;
    std::string TemboloCurrentVersion = "1";
    std::string ANDROID_STORE_LINK;
    std::string IOS_STORE_LINK;

    static VersionInfo& Instance();
};

// The game id and the two switchable address sets: the game server's HTTP base and the
// WebSocket base of online play. Addresses always use TLS (https, wss).
class AppGlobals {
public:
    // The loaded settings; null (logged) when they could not be read.
    static AppGlobals* Instance();
    // Forgets the loaded settings; the next Instance() reads them again.
    static void Reset();

    std::string GetHttpPath() const;
    // The game server's https host and port alone ("https://host:port"), without the production
    // path; empty when no game server is named.
    std::string GetHttpBase() const;
    std::string GetWebSocketPath() const;
    void UpdateIPAddress(const std::string& ipAddress, const std::string& port);

    // Whether an active HTTP host is configured at all.
    bool HasGameServer() const;
    // Redirects are followed only to hosts on the allow-list (exact, case-insensitive).
    bool IsRedirectAllowed(std::string_view host) const;
    // Names the game server by an https URL ("https://host[:port]"); its host and port become the
    // active HTTP pair. False with the reason when the URL is not usable.
    bool NameServer(std::string_view url, std::string& error);

    std::string gameId = "Tembolo";
    bool ConnectToServer = true;
    bool IsHttpProduction = false;
    std::string IpHttpProduction, PortHttpProduction;
    bool IsHttpAct = false;
    std::string IpHttpDevAct, IpHttpDev, PortHttpDev;
    bool IsWebsocketProduction = false;
    std::string IpWebsocketProduction, PortWebsocketProduction;
    bool IsWebsocketAct = false;
    std::string IpWebsocketDevAct, IpWebsocketDev, PortWebsocketDev;
    std::vector<std::string> redirectAllowList;
    float requestTimeOutSeconds = 10.0f;

private:
    std::string ActiveHttpHost() const;
    std::string ActiveHttpPort() const;
};

// The build type of this build and the server settings file (content "settings/servers.json").
namespace ServerConfig {

struct BuildType {
    bool isProductionBuild = false;
    bool isDeveloperBuild = false;
    bool isTesterBuild = false;
};

// Reads the settings file into VersionInfo, AppGlobals and the build type; a missing or
// malformed member keeps its default and is logged. False when the file is unreadable.
bool Load();
// Reads settings from a text (tests); same rules as Load.
bool LoadText(std::string_view text);
BuildType& Build();

// Start-up overrides (the command line): the content configuration link replaces the
// addresses of every build type.
void SetContentConfigOverride(std::string url);
const std::string& ContentConfigOverride();

}  // namespace ServerConfig
