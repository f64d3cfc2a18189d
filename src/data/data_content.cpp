#include "data/data_content.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

namespace Cricket::DataLayer {

namespace {

struct State {
    std::optional<std::filesystem::path> root;
    bool hd = false;
    DataContent::BundleLookup bundles;
};

State& Get() {
    static State state;
    return state;
}

bool Inside(const std::filesystem::path& root, const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::path realRoot = std::filesystem::weakly_canonical(root, ec);
    if (ec) {
        return false;
    }
    std::filesystem::path realFile = std::filesystem::weakly_canonical(file, ec);
    if (ec) {
        return false;
    }
    auto [rootEnd, fileIt] =
        std::mismatch(realRoot.begin(), realRoot.end(), realFile.begin(), realFile.end());
    return rootEnd == realRoot.end();
}

bool ReadFile(const std::filesystem::path& file, std::string& text) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

}  // namespace

void DataContent::SetRoot(std::filesystem::path root) {
    Get().root = std::move(root);
}

std::filesystem::path DataContent::Root() {
    if (Get().root) {
        return *Get().root;
    }
    const char* source = std::getenv("CRICKET_SOURCE_DIR");
    std::filesystem::path base =
        source != nullptr ? std::filesystem::path(source) : std::filesystem::path(".");
    return base / "content" / "data";
}

void DataContent::SetHighDefinition(bool hd) {
    Get().hd = hd;
}

bool DataContent::ReadText(std::string_view resourcePath, std::string& text, std::string& error) {
    if (resourcePath.empty()) {
        error = "empty resource path";
        return false;
    }
    std::filesystem::path relative(resourcePath);
    if (relative.is_absolute() || relative.has_root_name()) {
        error = "resource path " + std::string(resourcePath) + " is absolute";
        return false;
    }
    for (const auto& part : relative) {
        if (part == "..") {
            error = "resource path " + std::string(resourcePath) + " leaves the content root";
            return false;
        }
    }
    std::filesystem::path root = Root();
    std::vector<std::filesystem::path> candidates;
    if (Get().hd) {
        candidates.push_back(root / (std::string(resourcePath) + "HD.json"));
    }
    candidates.push_back(root / (std::string(resourcePath) + ".json"));
    for (const auto& file : candidates) {
        if (!Inside(root, file)) {
            error = "resource path " + std::string(resourcePath) + " leaves the content root";
            return false;
        }
        if (ReadFile(file, text)) {
            return true;
        }
    }
    error = "no asset at " + std::string(resourcePath) + " under " + root.string();
    return false;
}

void DataContent::SetBundleLookup(BundleLookup lookup) {
    Get().bundles = std::move(lookup);
}

const DataBundle* DataContent::LoadedBundle(std::string_view key) {
    return Get().bundles ? Get().bundles(key) : nullptr;
}

}  // namespace Cricket::DataLayer
