#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine::content {

inline constexpr std::uint64_t kMaxContentFileBytes = 64ull * 1024 * 1024;

// The real path (links followed) lies under the real root.
bool StaysUnderRoot(const std::filesystem::path& root, const std::filesystem::path& path);

// Reads the file at a relative path ("UI/Layouts/Menu.json", no extension added) under a content
// root. Every reader of built-in content by path comes here, so the path rules live in one place:
// the path must be a safe asset path (see IsSafeAssetPath) and the file it names, links followed,
// must stay under the root. False with a reason ("... leaves the content root", "resource not
// found: ...") otherwise.
bool ReadContentFile(const std::filesystem::path& root, std::string_view path, std::string& bytes,
                     std::string& error, std::uint64_t maxBytes = kMaxContentFileBytes);

}  // namespace engine::content
