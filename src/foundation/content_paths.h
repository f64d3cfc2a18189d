#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Where content comes from and the rules every outside name and link must pass before use.
namespace ContentPaths {

// The content folder: the engine's (engine::content::Resources::Root(), the application's content
// path, "content" when unset).
std::filesystem::path ContentRoot();
// Built-in resources: "<content>/data" unless set.
std::filesystem::path ResourcesRoot();
void SetResourcesRoot(std::filesystem::path root);
// The bundle cache: "<persistent data>/bundle_cache" unless set.
std::filesystem::path CacheRoot();
void SetCacheRoot(std::filesystem::path root);

// A bundle key usable as a folder name (the engine's rule, engine::content::IsValidBundleKey).
// Keys come from downloaded configuration, so anything else is refused.
bool IsSafeKey(std::string_view key);
// A relative path inside a bundle or the resources (engine::content::IsSafeAssetPath): no
// absolute path, no "..", no backslash or colon, no empty or "." elements.
bool IsSafeRelativePath(std::string_view path);

// Links content may be fetched from: https anywhere, http only to a loopback host, and file
// links inside the content folder (a relative file link "file:bundles/x" is read from there).
// Anything else is refused with the reason in `error`.
bool IsAllowedLink(std::string_view url, std::string& error);
// The local folder or file of an allowed file link, or none for other links.
std::optional<std::filesystem::path> LocalPathOf(std::string_view url);

// Reads a whole local file; false when it is missing or larger than `maxBytes`.
bool ReadFile(const std::filesystem::path& path, std::string& out, std::size_t maxBytes = 64u << 20);

}  // namespace ContentPaths
