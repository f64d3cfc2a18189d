/*
 * Decides which folders content is read from and which names and links are accepted. File links
 * are turned into local paths in one place, LocalPathOf, and IsAllowedLink relies on it, so both
 * agree on what lies inside the content folder. The resource and cache roots can be overridden for
 * the whole process.
 */
#include "foundation/content_paths.h"

#include <system_error>

#include "engine/content/asset_path.h"
#include "engine/content/bundle_archive.h"
#include "engine/content/content_file.h"
#include "engine/content/resources.h"
#include "engine/core/application.h"
#include "engine/net/url.h"

namespace fs = std::filesystem;

namespace ContentPaths {
namespace {

// A function-local static is built on first use, so it is ready even when called during static
// initialization. None means the default folder.
std::optional<fs::path>& ResourcesOverride() {
    static std::optional<fs::path> root;
    return root;
}
std::optional<fs::path>& CacheOverride() {
    static std::optional<fs::path> root;
    return root;
}

}  // namespace

fs::path ContentRoot() {
    return engine::content::Resources::Root();
}

fs::path ResourcesRoot() {
    return ResourcesOverride() ? *ResourcesOverride() : ContentRoot() / "data";
}

void SetResourcesRoot(fs::path root) {
    // An empty path removes the override and brings the default back.
    ResourcesOverride() = root.empty() ? std::nullopt : std::optional<fs::path>(std::move(root));
}

fs::path CacheRoot() {
    if (CacheOverride()) {
        return *CacheOverride();
    }
    const std::string& data = engine::Application::persistentDataPath();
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

std::optional<fs::path> LocalPathOf(std::string_view url) {
    if (!url.starts_with("file:")) {
        return std::nullopt;
    }
    std::string_view rest = url.substr(5);
    fs::path path;
    if (rest.starts_with("///")) {
        // Dropping two of the three slashes leaves one, which keeps the path absolute.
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
    if (!engine::content::StaysUnderRoot(ContentRoot(), path)) {
        return std::nullopt;
    }
    return path;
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
    // Plain http passes for this machine only, which lets a local test server serve bundles.
    if (parsed.scheme == "http" && engine::net::IsLoopbackHost(parsed.host)) {
        return true;
    }
    error = "only https links (or loopback and content-folder links) are accepted";
    return false;
}

bool ReadFile(const fs::path& path, std::string& out, std::size_t maxBytes) {
    std::error_code ec;
    // With the error code form a missing path gives false instead of an exception, and a folder is
    // refused before any read.
    return fs::is_regular_file(path, ec) && engine::content::ReadWholeFile(path, out, maxBytes);
}

}  // namespace ContentPaths
