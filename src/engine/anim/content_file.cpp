#include "engine/anim/content_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

bool ReadContentFile(std::string_view contentRoot, std::string_view resourcePath, std::string& text,
                     std::string& error) {
    fs::path relative = fs::path(std::string(resourcePath)).lexically_normal();
    if (resourcePath.empty() || relative.is_absolute() || relative.has_root_name() || relative.empty() ||
        *relative.begin() == "..") {
        error = "resource path leaves the content root: " + std::string(resourcePath);
        return false;
    }
    if (!relative.has_extension()) {
        relative += ".json";
    }
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(fs::path(std::string(contentRoot)), ec);
    if (ec) {
        error = "content root not found: " + std::string(contentRoot);
        return false;
    }
    const fs::path full = fs::weakly_canonical(root / relative, ec);
    if (ec) {
        error = "resource not found: " + std::string(resourcePath);
        return false;
    }
    // A symlink inside the content folder must not lead out of it either.
    auto [rootEnd, fullIt] = std::mismatch(root.begin(), root.end(), full.begin(), full.end());
    if (rootEnd != root.end()) {
        error = "resource path leaves the content root: " + std::string(resourcePath);
        return false;
    }
    std::ifstream in(full, std::ios::binary);
    if (!in) {
        error = "resource not found: " + std::string(resourcePath);
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

}  // namespace engine
