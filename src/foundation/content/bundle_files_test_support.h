#pragma once

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "foundation/content/content_assets.h"

// Answers data-asset requests from the source tree's bundle folders, as the loaded bundles would:
// tests read the game's own content without loading its bundles.
struct BundleFiles {
    void OnLoad(GameEvents::AssetEvents::LoadScriptableObjectEvent& e) {
        const char* root = std::getenv("CRICKET_SOURCE_DIR");
        const std::string name = e.assetRelativePath.substr(e.assetRelativePath.rfind('/') + 1);
        std::ifstream in(std::string(root != nullptr ? root : ".") + "/content/bundles/" + e.assetBundleKey +
                         "/" + name + ".json");
        std::stringstream text;
        text << in.rdbuf();
        auto asset = std::make_shared<Content::ScriptableObjectAsset>();
        asset->text = text.str();
        e.callback(asset->text.empty() ? nullptr : asset);
    }
};
