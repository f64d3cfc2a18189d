#include "foundation/content_paths.h"

#include <fstream>
#include <system_error>

#include "engine/core/application.h"
#include "engine/net/url.h"

namespace fs = std::filesystem;

namespace ContentPaths {
namespace {

std::optional<fs::path>& ResourcesOverride() {
    static std::optional<fs::path> root;
    return root;
}
std::optional<fs::path>& CacheOverride() {
    static std::optional<fs::path> root;
    return root;
}

bool IsInside(const fs::path& root, const fs::path& candidate) {
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(root, ec);
    if (ec) {
        return false;
    }
    const fs::path full = fs::weakly_canonical(candidate, ec);
    if (ec) {
        return false;
    }
    auto b = base.begin();
    auto f = full.begin();
    for (; b != base.end(); ++b, ++f) {
        if (f == full.end() || *b != *f) {
            return false;
        }
    }
    return true;
}

}  // namespace

fs::path ContentRoot() {
    const std::string& path = engine::Application::contentPath();
    return path.empty() ? fs::path("content") : fs::path(path);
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
    return (data.empty() ? fs::path("data") : fs::path(data)) / "bundle_cache";
}

void SetCacheRoot(fs::path root) {
    CacheOverride() = root.empty() ? std::nullopt : std::optional<fs::path>(std::move(root));
}

bool IsSafeKey(std::string_view key) {
    if (key.empty() || key.size() > 64) {
        return false;
    }
    bool onlyDots = true;
    for (char c : key) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-' || c == '.';
        if (!ok) {
            return false;
        }
        onlyDots = onlyDots && c == '.';
    }
    return !onlyDots;
}

bool IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos || path.find(':') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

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
    if (!IsInside(ContentRoot(), path)) {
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
    if (parsed.scheme == "http" && engine::net::IsLoopbackHost(parsed.host)) {
        return true;
    }
    error = "only https links (or loopback and content-folder links) are accepted";
    return false;
}

bool ReadFile(const fs::path& path, std::string& out, std::size_t maxBytes) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        return false;
    }
    const auto size = fs::file_size(path, ec);
    if (ec || size > maxBytes) {
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    if (!in) {
        return false;
    }
    out = std::move(text);
    return true;
}

}  // namespace ContentPaths
