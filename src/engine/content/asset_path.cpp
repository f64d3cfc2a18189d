#include "engine/content/asset_path.h"

#include <algorithm>
#include <cctype>

namespace engine::content {
namespace {

bool Fail(std::string* error, const char* text) {
    if (error != nullptr) {
        *error = text;
    }
    return false;
}

}  // namespace

bool IsValidBundleKey(std::string_view key, std::string* error) {
    if (key.empty() || key.size() > 64) {
        return Fail(error, "bundle key must have 1 to 64 characters");
    }
    if (key == "." || key == "..") {
        return Fail(error, "bundle key may not be \".\" or \"..\"");
    }
    for (char c : key) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') {
            return Fail(error, "bundle key may hold only letters, digits, \"_\", \"-\" and \".\"");
        }
    }
    return true;
}

bool IsSafeAssetPath(std::string_view path, std::string* error) {
    if (path.empty() || path.size() > 512) {
        return Fail(error, "asset path must have 1 to 512 characters");
    }
    if (path.front() == '/') {
        return Fail(error, "asset path may not be absolute");
    }
    for (char c : path) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == '\\' || c == ':') {
            return Fail(error, "asset path may not hold backslashes, colons or control characters");
        }
    }
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view part =
            path.substr(start, slash == std::string_view::npos ? path.size() - start : slash - start);
        if (part.empty()) {
            return Fail(error, "asset path may not have empty parts");
        }
        if (part == "." || part == "..") {
            return Fail(error, "asset path may not have \".\" or \"..\" parts");
        }
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    return true;
}

std::optional<std::filesystem::path> ResolveUnder(const std::filesystem::path& root, std::string_view path) {
    if (!IsSafeAssetPath(path)) {
        return std::nullopt;
    }
    return root / std::filesystem::path(std::string(path));
}

std::string_view FileNameOf(std::string_view path) {
    size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view StemOf(std::string_view path) {
    std::string_view name = FileNameOf(path);
    size_t dot = name.rfind('.');
    return dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot);
}

std::string ExtensionOf(std::string_view path) {
    std::string_view name = FileNameOf(path);
    size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) {
        return {};
    }
    std::string extension(name.substr(dot));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace engine::content
