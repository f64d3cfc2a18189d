#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/bundle_signature.h"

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
// A link as a log line may show it: a file link by its path in the content folder
// ("file:bundles/x"), any other without its query (engine::net::RedactUrl).
std::string LinkForLog(std::string_view url);

// Whom downloaded content is trusted from: "settings/content.json" in the content folder,
//   {"bundleSigningKey": "<64 hex digits>", "httpsHosts": ["cdn.example.com"]}
// A packed bundle is used only when its manifest is signed with bundleSigningKey (the publisher's
// Ed25519 public key; tools/pack-bundles signs with the private half), and https content links
// may name only the hosts listed. Built-in bundles read in place from the content folder need no
// signature. A missing or malformed file trusts nothing (logged).
struct ContentTrust {
    std::optional<engine::content::BundlePublicKey> bundleSigningKey;
    std::vector<std::string> httpsHosts;
};
// The settings of the current content folder, read on first use and again when the folder changes.
const ContentTrust& Trust();
// Reads the settings from a text; false (and nothing trusted) with the reason when it is malformed.
bool ParseTrust(std::string_view text, ContentTrust& out, std::string& error);
// Tests: these settings instead of the file's, until ResetTrust.
void SetTrust(ContentTrust trust);
void ResetTrust();

// IsAllowedLink, and an https link only to a host of Trust().httpsHosts (exact, any case) or this
// machine. The rule for content configuration and bundle links.
bool IsAllowedContentLink(std::string_view url, std::string& error);

// Reads a whole local file; false when it is missing or larger than `maxBytes`.
bool ReadFile(const std::filesystem::path& path, std::string& out, std::size_t maxBytes = 64u << 20);

}  // namespace ContentPaths
