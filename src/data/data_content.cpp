#include "data/data_content.h"

#include <optional>
#include <vector>

#include "engine/content/content_file.h"
#include "engine/content/resources.h"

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

}  // namespace

void DataContent::SetRoot(std::filesystem::path root) {
    Get().root = std::move(root);
}

std::filesystem::path DataContent::Root() {
    if (Get().root) {
        return *Get().root;
    }
    return engine::content::Resources::Root() / "data";
}

void DataContent::SetHighDefinition(bool hd) {
    Get().hd = hd;
}

bool DataContent::ReadText(std::string_view resourcePath, std::string& text, std::string& error) {
    if (resourcePath.empty()) {
        error = "empty resource path";
        return false;
    }
    const std::filesystem::path root = Root();
    std::vector<std::string> candidates;
    if (Get().hd) {
        candidates.push_back(std::string(resourcePath) + "HD.json");
    }
    candidates.push_back(std::string(resourcePath) + ".json");
    for (const std::string& path : candidates) {
        std::string why;
        if (engine::content::ReadContentFile(root, path, text, why)) {
            return true;
        }
        if (why.find("resource not found") == std::string::npos) {
            error = why;
            return false;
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
