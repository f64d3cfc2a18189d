#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset_types.h"
#include "engine/content/bundle_manifest.h"

namespace engine::content {

// A verified bundle in the cache. Assets are found by their path in the bundle, by file name,
// or by file name without extension (either case); the first match in manifest order wins.
// Nothing is kept in memory: every load reads the file again, following no link below the
// trusted folder, and checks it against the manifest's size and SHA-256, so a file changed or
// swapped for a link after the bundle was verified is refused (logged), never served.
class ContentBundle {
public:
    // A bundle in the cache: its files under <folder>/files/. No path element below
    // `trustedRoot` (the cache folder; the bundle's folder when empty) may be a link.
    ContentBundle(BundleManifest manifest, std::filesystem::path folder, std::string url,
                  const std::filesystem::path& trustedRoot = {});

    // A bundle read in place from its source folder (as tools/pack-bundles reads it: the files
    // and an optional bundle.json with version and labels). Null with a reason when the folder is
    // not a bundle.
    static std::shared_ptr<ContentBundle> OpenSourceFolder(const std::filesystem::path& folder,
                                                           std::string url, std::string& error);

    const std::string& Key() const { return manifest_.key; }
    int Version() const { return manifest_.version; }
    const std::string& Url() const { return url_; }
    const BundleManifest& Manifest() const { return manifest_; }

    bool Contains(std::string_view name) const;
    std::vector<std::string> AssetsWithLabel(std::string_view label) const;

    // The entry a name means, optionally only among files with an accepted extension.
    const BundleFileEntry* Find(std::string_view name, bool (*accepts)(std::string_view) = nullptr) const;
    bool ReadBytes(const BundleFileEntry& entry, std::string& bytes) const;

    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view name) const {
        const BundleFileEntry* entry = Find(name, &AssetTraits<T>::Accepts);
        std::string bytes;
        if (entry == nullptr || !ReadBytes(*entry, bytes)) {
            return nullptr;
        }
        return AssetTraits<T>::Decode(entry->path, std::move(bytes));
    }

    template <class T>
    std::vector<std::shared_ptr<T>> LoadAllAssets() const {
        std::vector<std::shared_ptr<T>> assets;
        for (const BundleFileEntry& entry : manifest_.files) {
            std::string bytes;
            if (AssetTraits<T>::Accepts(ExtensionOfEntry(entry)) && ReadBytes(entry, bytes)) {
                if (auto asset = AssetTraits<T>::Decode(entry.path, std::move(bytes))) {
                    assets.push_back(std::move(asset));
                }
            }
        }
        return assets;
    }

    // Every sprite of a sheet (see MakeSpriteSheet), in the sheet's order.
    std::vector<std::shared_ptr<image::Sprite>> LoadAllSprites(std::string_view sheetName) const;

private:
    static std::string ExtensionOfEntry(const BundleFileEntry& entry);

    void SetReadRoot(const std::filesystem::path& trustedRoot);

    BundleManifest manifest_;
    std::filesystem::path folder_;
    std::filesystem::path filesFolder_;
    std::string url_;
    // Files are read as readRoot_ / readPrefix_ / path, no element after readRoot_ a link.
    std::filesystem::path readRoot_;
    std::string readPrefix_;
};

}  // namespace engine::content
