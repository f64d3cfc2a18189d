#include "engine/content/content_file.h"

#include <algorithm>
#include <system_error>

#include "engine/content/asset_path.h"
#include "engine/content/bundle_archive.h"

namespace engine::content {
namespace fs = std::filesystem;

bool StaysUnderRoot(const fs::path& root, const fs::path& path) {
    std::error_code ec;
    fs::path realRoot = fs::weakly_canonical(root, ec);
    if (ec) {
        return false;
    }
    fs::path real = fs::weakly_canonical(path, ec);
    if (ec) {
        return false;
    }
    auto mismatch = std::mismatch(realRoot.begin(), realRoot.end(), real.begin(), real.end());
    return mismatch.first == realRoot.end();
}

bool ReadContentFile(const fs::path& root, std::string_view path, std::string& bytes, std::string& error,
                     std::uint64_t maxBytes) {
    std::string why;
    if (!IsSafeAssetPath(path, &why)) {
        error = "resource path leaves the content root: " + std::string(path) + " (" + why + ")";
        return false;
    }
    std::error_code ec;
    if (root.empty() || !fs::is_directory(root, ec)) {
        error = "content root not found: " + root.string();
        return false;
    }
    const fs::path file = root / std::string(path);
    if (!fs::is_regular_file(file, ec)) {
        error = "resource not found: " + std::string(path);
        return false;
    }
    if (!StaysUnderRoot(root, file)) {
        error = "resource path leaves the content root: " + std::string(path);
        return false;
    }
    if (!ReadWholeFile(file, bytes, maxBytes)) {
        error = "cannot read " + std::string(path) + " (unreadable or larger than " +
                std::to_string(maxBytes) + " bytes)";
        return false;
    }
    return true;
}

}  // namespace engine::content
