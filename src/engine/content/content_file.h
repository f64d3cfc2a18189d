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

// Opens the regular file at a safe relative path below a folder for reading, following no link
// at any element of the path (the folder itself may be reached through links), so a file or
// sub-folder swapped for a link after it was checked is never read. The descriptor, or -1 with
// a reason.
int OpenFileBelow(const std::filesystem::path& root, std::string_view path, std::string& error);
// Reads such a file whole when it holds at most maxBytes.
bool ReadFileBelow(const std::filesystem::path& root, std::string_view path, std::string& bytes,
                   std::uint64_t maxBytes, std::string& error);

}  // namespace engine::content
