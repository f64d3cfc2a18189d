/*
 * Gives the data containers their text content, either from built-in resources or from a loaded
 * bundle wrapped as a DataBundle. Root, tier and text requests are passed on to the shared content
 * reader and paths, so their settings reach beyond this class. A bundle request goes to the
 * installed lookup if there is one, otherwise to the asset bundle manager.
 */
#include "data/roster/data_content.h"

#include <utility>

#include "engine/content/content_bundle.h"
#include "foundation/content/asset_bundle_manager.h"
#include "foundation/content/content_paths.h"
#include "foundation/content/content_reader.h"

namespace Cricket::DataLayer {

namespace {

DataContent::BundleLookup& Lookup() {
    static DataContent::BundleLookup lookup;
    return lookup;
}

// File name without folder and last extension: "a.b/Kit.v2.json" gives "Kit.v2". The folder is cut
// first so that a dot in it is not taken for the extension.
std::string_view Stem(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? name : name.substr(0, dot);
}

// A bundle of the content system as the containers read it: the assets of a kind are the files
// named after it (its "HD" variant in the HD tier, when the bundle has one), in manifest order.
class LoadedContentBundle : public DataBundle {
public:
    // Shared ownership keeps the bundle alive for as long as someone holds this wrapper.
    explicit LoadedContentBundle(std::shared_ptr<engine::content::ContentBundle> b) : bundle(std::move(b)) {}

    std::vector<std::string> LoadAllAssets(std::string_view typeName) const override {
        const std::string name = ContentReader::GetFileNameBasedOnGraphicType(typeName, bundle.get());
        std::vector<std::string> texts;
        for (const engine::content::BundleFileEntry& entry : bundle->Manifest().files) {
            std::string text;
            // An entry that matches by name but cannot be read is skipped, so the result can be
            // shorter than the number of matches.
            if (Stem(entry.path) == name && bundle->ReadBytes(entry, text)) {
                texts.push_back(std::move(text));
            }
        }
        return texts;
    }

private:
    std::shared_ptr<engine::content::ContentBundle> bundle;
};

}  // namespace

void DataContent::SetRoot(std::filesystem::path root) {
    ContentPaths::SetResourcesRoot(std::move(root));
}

std::filesystem::path DataContent::Root() {
    return ContentPaths::ResourcesRoot();
}

void DataContent::SetHighDefinition(bool hd) {
    ContentReader::SetHighDefinitionOverride(hd ? 1 : 0);
}

bool DataContent::ReadText(std::string_view resourcePath, std::string& text, std::string& error) {
    if (resourcePath.empty()) {
        error = "empty resource path";
        return false;
    }
    const auto asset = ContentReader::LoadAssetType<Content::ScriptableObjectAsset>(resourcePath);
    if (asset == nullptr) {
        error = "no asset at " + std::string(resourcePath) + " under " + Root().string();
        return false;
    }
    text = asset->text;
    return true;
}

void DataContent::SetBundleLookup(BundleLookup lookup) {
    Lookup() = std::move(lookup);
}

std::shared_ptr<const DataBundle> DataContent::LoadedBundle(std::string_view key) {
    if (Lookup()) {
        const DataBundle* given = Lookup()(key);
        // The empty deleter leaves ownership with the lookup's side, so the bundle must outlive
        // the returned pointer. A null from the lookup is final and does not fall back to the
        // manager.
        return given != nullptr ? std::shared_ptr<const DataBundle>(given, [](const DataBundle*) {})
                                : nullptr;
    }
    if (key.empty()) {
        return nullptr;
    }
    std::shared_ptr<engine::content::ContentBundle> bundle = AssetBundleManager::GetAssetBundle(key);
    return bundle != nullptr ? std::make_shared<LoadedContentBundle>(std::move(bundle)) : nullptr;
}

}  // namespace Cricket::DataLayer
