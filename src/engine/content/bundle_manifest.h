#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::content {

struct BundleFileEntry {
    std::string path;  // relative, "/" separated
    std::uint64_t size = 0;
    std::string sha256;  // lower-case hex
    std::vector<std::string> labels;
};

// What a bundle holds. Stored as "manifest.json" inside the archive and beside the cached files.
struct BundleManifest {
    std::string key;
    int version = 0;
    std::vector<BundleFileEntry> files;

    std::string ToJson() const;
    // Checks every field (key, paths, sizes, hashes, labels, duplicates); a manifest that passes
    // names only files under its own folder.
    static bool Parse(std::string_view text, BundleManifest& out, std::string& error);

    const BundleFileEntry* Find(std::string_view path) const;
    std::uint64_t TotalSize() const;
};

inline constexpr const char* kManifestFileName = "manifest.json";
inline constexpr std::size_t kMaxManifestBytes = 8u * 1024 * 1024;
inline constexpr std::size_t kMaxBundleFiles = 20000;
// The labels a file is given at most by the publishing tools.
inline constexpr std::size_t kManifestLabelsPerFile = 12;
// What parsing one manifest may build: room for the most files with a dozen labels each (a file
// is its object, path, size, hash, label list and labels; the manifest its object, key, version
// and list), and no more, so that outside text cannot keep the parser busy building.
inline constexpr std::size_t kMaxManifestValues = 4 + kMaxBundleFiles * (5 + kManifestLabelsPerFile);
inline constexpr std::size_t kMaxManifestDepth = 8;

}  // namespace engine::content
