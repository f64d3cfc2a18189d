/*
 * Works out where content is read from and which links are accepted. LocalPathOf carries the
 * file-link rules, and both IsAllowedLink and LinkForLog rely on its answer. IsAllowedContentLink
 * runs IsAllowedLink first, then checks remote https hosts against Trust(), which loads its
 * settings on demand through ReadFile and ParseTrust. The overrides and the settings live in
 * function-local statics shared by the setters and getters.
 */
#include "foundation/content/content_paths.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "engine/content/asset_path.h"
#include "engine/content/bundle_archive.h"
#include "engine/content/content_file.h"
#include "engine/content/resources.h"
#include "engine/core/application.h"
#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "engine/net/url.h"
#include "foundation/content/content_json.h"

namespace fs = std::filesystem;

namespace ContentPaths {
namespace {

// Built on first use, so an override can be set even while other files' statics are being
// initialised. An empty optional means the default folder applies.
std::optional<fs::path>& ResourcesOverride() {
    static std::optional<fs::path> root;
    return root;
}
std::optional<fs::path>& CacheOverride() {
    static std::optional<fs::path> root;
    return root;
}

struct TrustSlot {
    std::optional<ContentTrust> forced;
    std::optional<fs::path> readFrom;  // the content folder the file was read from
    ContentTrust read;
};
TrustSlot& TrustState() {
    static TrustSlot slot;
    return slot;
}

std::string LowerCopy(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // tolower is undefined for negative values other than EOF, and a byte above 127 is
        // negative where char is signed.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

}  // namespace

fs::path ContentRoot() {
    return engine::content::Resources::Root();
}

fs::path ResourcesRoot() {
    return ResourcesOverride() ? *ResourcesOverride() : ContentRoot() / "data";
}

void SetResourcesRoot(fs::path root) {
    ResourcesOverride() = root.empty() ? std::nullopt : std::optional<fs::path>(std::move(root));
}

fs::path CacheRoot() {
    if (CacheOverride()) {
        return *CacheOverride();
    }
    const std::string& data = engine::Application::persistentDataPath();
    // With no persistent data path the cache goes to data/bundle_cache, relative to the working
    // directory.
    return (data.empty() ? fs::path("data") : fs::path(data)) / "bundle_cache";
}

void SetCacheRoot(fs::path root) {
    CacheOverride() = root.empty() ? std::nullopt : std::optional<fs::path>(std::move(root));
}

bool IsSafeKey(std::string_view key) {
    return engine::content::IsValidBundleKey(key);
}

bool IsSafeRelativePath(std::string_view path) {
    return engine::content::IsSafeAssetPath(path);
}

// After the "file:" prefix, both ///a/b and /a/b give the absolute path /a/b, a/b is joined to the
// content root, and //host/a gives none. Nothing is decoded here: the text is used as it stands.
std::optional<fs::path> LocalPathOf(std::string_view url) {
    if (!url.starts_with("file:")) {
        return std::nullopt;
    }
    std::string_view rest = url.substr(5);
    fs::path path;
    if (rest.starts_with("///")) {
        path = fs::path(std::string(rest.substr(2)));
    } else if (rest.starts_with("//")) {
        return std::nullopt;  // a file link naming a host
    } else if (!rest.empty() && rest.front() == '/') {
        path = fs::path(std::string(rest));
    } else {
        if (!IsSafeRelativePath(rest)) {
            return std::nullopt;
        }
        path = ContentRoot() / std::string(rest);
    }
    // An absolute path has had no check up to here, so this test is what confines it to the
    // content folder; a joined relative path goes through it as well.
    if (!engine::content::StaysUnderRoot(ContentRoot(), path)) {
        return std::nullopt;
    }
    return path;
}

std::string LinkForLog(std::string_view url) {
    if (!url.starts_with("file:")) {
        return engine::net::RedactUrl(url);
    }
    // The query or fragment is cut off before the path is resolved, so neither reaches the log.
    const std::optional<fs::path> path = LocalPathOf(url.substr(0, url.find_first_of("?#")));
    if (!path) {
        return "file:<outside the content folder>";
    }
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(ContentRoot(), ec);
    // Both sides are made canonical so that symbolic links or a relative root do not spoil the
    // comparison; weakly_canonical also accepts a file that does not exist. When no relative form
    // results, the unresolved path is shown.
    const fs::path file = fs::weakly_canonical(*path, ec);
    const fs::path relative = file.lexically_relative(root);
    return "file:" + (ec || relative.empty() ? path->generic_string() : relative.generic_string());
}

bool IsAllowedLink(std::string_view url, std::string& error) {
    if (url.starts_with("file:")) {
        if (!LocalPathOf(url)) {
            error = "a file link outside the content folder";
            return false;
        }
        return true;
    }
    engine::net::ParsedUrl parsed;
    std::string parseError;
    if (!engine::net::ParseUrl(url, parsed, parseError)) {
        error = "not a valid link (" + parseError + ")";
        return false;
    }
    if (parsed.scheme == "https") {
        return true;
    }
    if (parsed.scheme == "http" && engine::net::IsLoopbackHost(parsed.host)) {
        return true;
    }
    error = "only https links (or loopback and content-folder links) are accepted";
    return false;
}

bool ParseTrust(std::string_view text, ContentTrust& out, std::string& error) {
    // Cleared first and filled last: members gather in the local `trust`, so a good key followed
    // by a bad host entry leaves `out` with neither.
    out = ContentTrust{};
    std::string parseError;
    const std::optional<engine::json::Value> root = engine::json::TryParse(text, &parseError);
    if (!root || !root->IsObject()) {
        error = "not a JSON object " + parseError;
        return false;
    }
    ContentTrust trust;
    if (const engine::json::Value* key = root->Find("bundleSigningKey")) {
        const std::string* hex = key->TryString();
        std::string keyError;
        // The order matters: || stops at a null `hex`, so it is dereferenced only when the member
        // is text.
        if (hex == nullptr ||
            !(trust.bundleSigningKey = engine::content::BundlePublicKey::FromHex(*hex, &keyError))) {
            error = "\"bundleSigningKey\": " + (hex == nullptr ? std::string("not a text") : keyError);
            return false;
        }
    }
    if (!ContentJson::ReadEach(*root, "httpsHosts", error, "\"httpsHosts\" is not a list",
                               [&](const engine::json::Value& host, std::size_t) {
                                   const std::string* name = host.TryString();
                                   if (name == nullptr || name->empty()) {
                                       error = "\"httpsHosts\" lists something that is not a host name";
                                       return false;
                                   }
                                   // Kept in lower case because IsAllowedContentLink lowers the
                                   // link's host before comparing.
                                   trust.httpsHosts.push_back(LowerCopy(*name));
                                   return true;
                               })) {
        return false;
    }
    out = std::move(trust);
    return true;
}

const ContentTrust& Trust() {
    TrustSlot& slot = TrustState();
    if (slot.forced) {
        return *slot.forced;
    }
    const fs::path root = ContentRoot();
    // An empty `readFrom` differs from any path, so the first call reads. It is set before the
    // read, so a missing or malformed file is logged once and not retried on each call; equally,
    // an edited file goes unnoticed while the folder stays the same.
    if (slot.readFrom != root) {
        slot.readFrom = root;
        slot.read = ContentTrust{};
        const fs::path file = root / "settings" / "content.json";
        std::string text;
        std::string error;
        if (!ReadFile(file, text, 1u << 16)) {
            engine::Debug::LogWarning("Content : cannot read " + file.string() +
                                      "; no downloaded content is trusted");
        } else if (!ParseTrust(text, slot.read, error)) {
            engine::Debug::LogError("Content : " + file.string() + ": " + error +
                                    "; no downloaded content is trusted");
        }
    }
    return slot.read;
}

void SetTrust(ContentTrust trust) {
    TrustState().forced = std::move(trust);
}

void ResetTrust() {
    // Replaces the whole slot, remembered folder included, so the next Trust() reads the file
    // again.
    TrustState() = TrustSlot{};
}

bool IsAllowedContentLink(std::string_view url, std::string& error) {
    if (!IsAllowedLink(url, error)) {
        return false;
    }
    engine::net::ParsedUrl parsed;
    std::string parseError;
    // File links and loopback hosts, over http or https, skip the host list. The link already
    // parsed in IsAllowedLink; it is parsed again here to get its host.
    if (url.starts_with("file:") || !engine::net::ParseUrl(url, parsed, parseError) ||
        parsed.scheme != "https" || engine::net::IsLoopbackHost(parsed.host)) {
        return true;
    }
    const std::vector<std::string>& hosts = Trust().httpsHosts;
    // Whole names are compared, so a listed host does not admit its subdomains.
    if (std::find(hosts.begin(), hosts.end(), LowerCopy(parsed.host)) == hosts.end()) {
        error = "the host " + parsed.host + " is not on the content hosts list (settings/content.json)";
        return false;
    }
    return true;
}

bool ReadFile(const fs::path& path, std::string& out, std::size_t maxBytes) {
    std::error_code ec;
    return fs::is_regular_file(path, ec) && engine::content::ReadWholeFile(path, out, maxBytes);
}

}  // namespace ContentPaths
