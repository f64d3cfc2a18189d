/*
 * Reads the server settings from JSON into process-wide records and builds the addresses of the
 * game server from them. Loading parses the text, walks its sections with a small typed reader and
 * installs a new set of globals; the version record and build type live in their own statics. The
 * globals are loaded on first request, so callers need no explicit load, but they must not keep
 * the pointer across a reload or reset. The HTTP and WebSocket addresses are each chosen by their
 * own flags at every call, so a changed flag or host takes effect at once.
 */
#include "foundation/platform/server_config.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/application.h"
#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "engine/net/url.h"
#include "foundation/content/content_json.h"
#include "foundation/content/content_paths.h"
#include "foundation/content/graphics_tier.h"

namespace {

// Owns the loaded globals. It is empty until a load succeeds and again after a reset, and that
// emptiness is what triggers loading.
std::unique_ptr<AppGlobals>& GlobalsSlot() {
    static std::unique_ptr<AppGlobals> slot;
    return slot;
}

// Kept apart from VersionInfo because LoadText resets that record, which would wipe a link given
// at start-up.
std::string& OverrideSlot() {
    static std::string url;
    return url;
}

// Members of settings are read by type; anything else keeps the default and says so.
class Reader {
public:
    // Only a reference to the node is kept, so a Reader must not outlive the parsed document.
    Reader(const engine::json::Value& node, std::string where) : node_(node), where_(std::move(where)) {}

    void Read(std::string_view key, std::string& out) const {
        if (const auto* v = Member(key)) {
            if (const std::string* s = v->TryString()) {
                out = *s;
            } else {
                Bad(key, "a string");
            }
        }
    }
    void Read(std::string_view key, bool& out) const {
        if (const auto* v = Member(key)) {
            if (auto b = v->TryBool()) {
                out = *b;
            } else {
                Bad(key, "true or false");
            }
        }
    }
    void Read(std::string_view key, float& out) const {
        if (const auto* v = Member(key)) {
            if (auto d = v->TryDouble(); d && v->IsNumber()) {
                out = static_cast<float>(*d);
            } else {
                Bad(key, "a number");
            }
        }
    }
    void Read(std::string_view key, int& out) const {
        if (const auto* v = Member(key)) {
            // The range is checked before narrowing: 3000000000 is a whole number but exceeds
            // 2147483647, so it is reported and the default stays instead of a wrapped value.
            if (auto i = v->TryInt(); i && v->IsInt() && *i >= INT32_MIN && *i <= INT32_MAX) {
                out = static_cast<int>(*i);
            } else {
                Bad(key, "a whole number");
            }
        }
    }
    void Read(std::string_view key, std::vector<std::string>& out) const {
        const auto* v = Member(key);
        std::string error;
        // An explicit null is turned down before ReadStrings is asked, so it counts as a wrong
        // type and not as a missing member.
        if (v != nullptr &&
            (v->IsNull() || !ContentJson::ReadStrings(node_, key, out, error, "a list of texts"))) {
            Bad(key, "a list of texts");
        }
    }
    // Returns null both for a missing member (quietly) and for one of the wrong type (logged).
    // Callers then skip the section, which leaves its defaults in place.
    const engine::json::Value* Object(std::string_view key) const {
        const auto* v = Member(key);
        if (v != nullptr && !v->IsObject()) {
            Bad(key, "an object");
            return nullptr;
        }
        return v;
    }

private:
    // A missing member keeps its default quietly: settings files name only what they change.
    const engine::json::Value* Member(std::string_view key) const { return node_.Find(key); }
    // Names the section and member but not the value found, as in "Settings : AppGlobals.gameId
    // must be a string, default kept".
    void Bad(std::string_view key, const char* what) const {
        engine::Debug::LogError("Settings : " + where_ + "." + std::string(key) + " must be " + what +
                                ", default kept");
    }
    const engine::json::Value& node_;
    std::string where_;
};

void ReadSeverInfo(const Reader& parent, std::string_view key, SeverInfo& out) {
    const auto* node = parent.Object(key);
    if (node == nullptr) {
        return;
    }
    // Errors carry this key alone, without the parent's name: "severInfoTester.vramCapForLowEnd".
    Reader r(*node, std::string(key));
    r.Read("assetBundleConfigFileURL_LOW_END", out.assetBundleConfigFileURL_LOW_END);
    r.Read("assetBundleConfigFileURL_HIGH_END", out.assetBundleConfigFileURL_HIGH_END);
    r.Read("assetBundleConfigFileTimeOut", out.assetBundleConfigFileTimeOut);
    r.Read("vramCapForLowEnd", out.vramCapForLowEnd);
}

// The sizes are compared first because std::equal reads as many characters from b as a has. The
// casts matter too: std::tolower is undefined for negative char values.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string Pair(std::string_view scheme, const std::string& host, const std::string& port) {
    if (host.empty()) {
        return {};
    }
    // IPv6 literals need brackets once a port follows.
    const bool v6 = host.find(':') != std::string::npos;
    return std::string(scheme) + (v6 ? "[" + host + "]" : host) + ":" + port;
}

}  // namespace

// The choice rests on the graphics tier alone; the memory size is read just for the log, and
// vramCapForLowEnd is not consulted here.
std::string SeverInfo::GetAssetBundleConfigFileURL() const {
    const bool hd = GraphicsTier::IsHD();
    const int vram = engine::Application::graphicsMemorySize();
    engine::Debug::LogDebug(std::string("<color=#FF69B4>") +
                            (hd ? "[HIGH-END DEVICE] VRAM:" : "[LOW-END DEVICE] VRAM:") +
                            std::to_string(vram) + "</color>");
    return hd ? assetBundleConfigFileURL_HIGH_END : assetBundleConfigFileURL_LOW_END;
}

VersionInfo& VersionInfo::Instance() {
    static VersionInfo info;
    return info;
}

// A failed load leaves the slot empty, so the next call reads the file again and logs again. The
// pointer stays valid until Reset or the next successful load destroys the object.
AppGlobals* AppGlobals::Instance() {
    if (!GlobalsSlot()) {
        ServerConfig::Load();
    }
    if (!GlobalsSlot()) {
        engine::Debug::LogError("App Global Config not loaded .... ");
    }
    return GlobalsSlot().get();
}

void AppGlobals::Reset() {
    GlobalsSlot().reset();
}

// Production wins over the act flag, which is looked at only when production is off. The two
// development hosts share a single port.
std::string AppGlobals::ActiveHttpHost() const {
    return IsHttpProduction ? IpHttpProduction : (IsHttpAct ? IpHttpDevAct : IpHttpDev);
}

std::string AppGlobals::ActiveHttpPort() const {
    return IsHttpProduction ? PortHttpProduction : PortHttpDev;
}

std::string AppGlobals::GetHttpBase() const {
    return Pair("https://", ActiveHttpHost(), ActiveHttpPort());
}

// Adds the path only to a non-empty base, so an unnamed server still yields an empty string that
// callers can test for.
std::string AppGlobals::GetHttpPath() const {
    std::string base = GetHttpBase();
    if (!base.empty() && IsHttpProduction) {
        base += "/GSGameServer";
    }
    return base;
}

// Follows the WebSocket flags, so naming another game server through the HTTP pair does not move
// this address.
std::string AppGlobals::GetWebSocketPath() const {
    const std::string& host =
        IsWebsocketProduction ? IpWebsocketProduction : (IsWebsocketAct ? IpWebsocketDevAct : IpWebsocketDev);
    return Pair("wss://", host, IsWebsocketProduction ? PortWebsocketProduction : PortWebsocketDev);
}

// Writes to the same fields that ActiveHttpHost and ActiveHttpPort read under the current flags,
// so the new pair is active straight away. Changing a flag afterwards selects another host, and
// outside production the new port applies to both development hosts.
void AppGlobals::UpdateIPAddress(const std::string& ipAddress, const std::string& port) {
    if (IsHttpProduction) {
        IpHttpProduction = ipAddress;
        PortHttpProduction = port;
    } else {
        (IsHttpAct ? IpHttpDevAct : IpHttpDev) = ipAddress;
        PortHttpDev = port;
    }
}

bool AppGlobals::HasGameServer() const {
    return !ActiveHttpHost().empty() && !ActiveHttpPort().empty();
}

// An empty list allows no host. Names must match in full: an entry "example.com" does not admit
// "api.example.com". Empty entries are passed over so that they cannot match an empty host.
bool AppGlobals::IsRedirectAllowed(std::string_view host) const {
    return std::any_of(redirectAllowList.begin(), redirectAllowList.end(), [&](const std::string& allowed) {
        return !allowed.empty() && EqualsNoCase(allowed, host);
    });
}

// Every check comes before the first write, so a refused URL leaves the current server untouched
// and only fills in error.
bool AppGlobals::NameServer(std::string_view url, std::string& error) {
    engine::net::ParsedUrl parsed;
    if (!engine::net::ParseUrl(url, parsed, error)) {
        return false;
    }
    if (parsed.scheme != "https") {
        error = "the game server is reached over https only";
        return false;
    }
    if (parsed.target != "/") {
        error = "name the server without a path (https://host[:port])";
        return false;
    }
    const std::string port = std::to_string(parsed.explicitPort ? parsed.port : 443);
    // The game signs in by its own means: what the link carries besides the server is left out,
    // and said so (never its text, which may be a password).
    std::string dropped;
    if (parsed.hasUserInfo) {
        dropped = "its user name and password";
    }
    if (parsed.hasFragment) {
        dropped += (dropped.empty() ? "" : " and ") + std::string("its fragment");
    }
    if (!dropped.empty()) {
        engine::Debug::Log(
            "Settings : the game server's link is used without " + dropped + ": https://" +
            (parsed.host.find(':') != std::string::npos ? "[" + parsed.host + "]" : parsed.host) + ":" +
            port);
    }
    UpdateIPAddress(parsed.host, port);
    return true;
}

namespace ServerConfig {

BuildType& Build() {
    static BuildType build;
    return build;
}

bool LoadText(std::string_view text) {
    std::string error;
    auto root = engine::json::TryParse(text, &error);
    // Nothing has been changed yet at this point, so a text that does not parse leaves earlier
    // settings as they were.
    if (!root || !root->IsObject()) {
        engine::Debug::LogError("Settings : servers file is not a JSON object " + error);
        return false;
    }
    Reader top(*root, "servers");
    if (const auto* build = top.Object("buildType")) {
        Reader r(*build, "buildType");
        BuildType& b = Build();
        r.Read("isProductionBuild", b.isProductionBuild);
        r.Read("isDeveloperBuild", b.isDeveloperBuild);
        r.Read("isTesterBuild", b.isTesterBuild);
    }
    VersionInfo& info = VersionInfo::Instance();
    // Starts again from the defaults, so members absent from this text do not keep values from an
    // earlier load. Assigning in place keeps references from Instance() valid.
    info = VersionInfo{};
    if (const auto* node = top.Object("VersionInfo")) {
        Reader r(*node, "VersionInfo");
        ReadSeverInfo(r, "severInfoProduction", info.severInfoProduction);
        ReadSeverInfo(r, "severInfoDeveloper", info.severInfoDeveloper);
        ReadSeverInfo(r, "severInfoTester", info.severInfoTester);
        r.Read("contentServer", info.contentServer);
        r.Read("versionFolder", info.versionFolder);
        r.Read("TemboloCurrentVersion", info.TemboloCurrentVersion);
        r.Read("ANDROID_STORE_LINK", info.ANDROID_STORE_LINK);
        r.Read("IOS_STORE_LINK", info.IOS_STORE_LINK);
    }
    // Filled aside rather than through AppGlobals::Instance(), which would call Load again while
    // the slot is still empty.
    auto globals = std::make_unique<AppGlobals>();
    if (const auto* node = top.Object("AppGlobals")) {
        Reader r(*node, "AppGlobals");
        AppGlobals& g = *globals;
        r.Read("gameId", g.gameId);
        r.Read("ConnectToServer", g.ConnectToServer);
        r.Read("IsHttpProduction", g.IsHttpProduction);
        r.Read("IpHttpProduction", g.IpHttpProduction);
        r.Read("PortHttpProduction", g.PortHttpProduction);
        r.Read("IsHttpAct", g.IsHttpAct);
        r.Read("IpHttpDevAct", g.IpHttpDevAct);
        r.Read("IpHttpDev", g.IpHttpDev);
        r.Read("PortHttpDev", g.PortHttpDev);
        r.Read("IsWebsocketProduction", g.IsWebsocketProduction);
        r.Read("IpWebsocketProduction", g.IpWebsocketProduction);
        r.Read("PortWebsocketProduction", g.PortWebsocketProduction);
        r.Read("IsWebsocketAct", g.IsWebsocketAct);
        r.Read("IpWebsocketDevAct", g.IpWebsocketDevAct);
        r.Read("IpWebsocketDev", g.IpWebsocketDev);
        r.Read("PortWebsocketDev", g.PortWebsocketDev);
        r.Read("redirectAllowList", g.redirectAllowList);
        r.Read("requestTimeOutSeconds", g.requestTimeOutSeconds);
    }
    // Installed even when the text has no AppGlobals section, so Instance() finds the defaults and
    // stops trying to load. The previous object is destroyed here.
    GlobalsSlot() = std::move(globals);
    return true;
}

bool Load() {
    std::string text;
    const auto path = ContentPaths::ContentRoot() / "settings" / "servers.json";
    if (!ContentPaths::ReadFile(path, text, 1u << 20)) {
        engine::Debug::LogError("Settings : cannot read " + path.string());
        return false;
    }
    return LoadText(text);
}

// Only stores the link; the records in VersionInfo are not rewritten, so code choosing a
// configuration address has to ask ContentConfigOverride() as well.
void SetContentConfigOverride(std::string url) {
    OverrideSlot() = std::move(url);
}

const std::string& ContentConfigOverride() {
    return OverrideSlot();
}

}  // namespace ServerConfig
