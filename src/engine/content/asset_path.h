#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::content {

// A bundle key names a folder in the cache: letters, digits, "_", "-" and "." only (no path
// separators, not "." or ".."), at most 64 characters.
bool IsValidBundleKey(std::string_view key, std::string* error = nullptr);

// An asset path is relative, uses "/" between non-empty parts, and has no "." or ".." parts,
// backslashes, colons or control characters, so joined to a root it stays under that root.
bool IsSafeAssetPath(std::string_view path, std::string* error = nullptr);

// root / path for a safe path; nothing otherwise.
std::optional<std::filesystem::path> ResolveUnder(const std::filesystem::path& root, std::string_view path);

// The last part of a path, that part without its extension, and the extension in lower case with
// its dot ("" when none).
std::string_view FileNameOf(std::string_view path);
std::string_view StemOf(std::string_view path);
std::string ExtensionOf(std::string_view path);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace engine::content
