#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset_path.h"
#include "engine/content/async_operation.h"
#include "engine/content/content_bundle.h"

namespace engine::content {

// Where a labelled asset lives: its bundle and its path there (the primary key).
struct AssetLocation {
    std::string bundleKey;
    std::string primaryKey;
};

// Labelled assets across the loaded bundles, found and loaded asynchronously (in the next
// content poll), in bundle registration order and then manifest order.
class Addressables {
public:
    static void AddBundle(std::shared_ptr<ContentBundle> bundle);  // replaces one with the same key
    static void Clear();
    static std::shared_ptr<ContentBundle> FindBundle(const std::string& key);

    static std::vector<AssetLocation> LocationsWithLabel(const std::string& label);
    static std::shared_ptr<AsyncOperation<std::vector<AssetLocation>>> LoadResourceLocationsAsync(
        std::string label);

    template <class T>
    static std::shared_ptr<AsyncOperation<std::shared_ptr<T>>> LoadAssetAsync(AssetLocation location) {
        auto operation = std::make_shared<AsyncOperation<std::shared_ptr<T>>>();
        ContentTasks::Post([operation, location = std::move(location)] {
            auto bundle = FindBundle(location.bundleKey);
            if (!bundle) {
                operation->Complete(nullptr, "bundle " + location.bundleKey + " is not loaded");
                return true;
            }
            auto asset = bundle->LoadAsset<T>(location.primaryKey);
            operation->Complete(asset, asset ? std::string{} : "cannot load " + location.primaryKey);
            return true;
        });
        return operation;
    }

    // Every asset of the type carrying the label.
    template <class T>
    static std::shared_ptr<AsyncOperation<std::vector<std::shared_ptr<T>>>> LoadAssetsAsync(
        std::string label) {
        auto operation = std::make_shared<AsyncOperation<std::vector<std::shared_ptr<T>>>>();
        ContentTasks::Post([operation, label = std::move(label)] {
            std::vector<std::shared_ptr<T>> assets;
            for (const AssetLocation& location : LocationsWithLabel(label)) {
                if (auto bundle = FindBundle(location.bundleKey)) {
                    const BundleFileEntry* entry = bundle->Manifest().Find(location.primaryKey);
                    if (entry != nullptr && AssetTraits<T>::Accepts(ExtensionOf(entry->path))) {
                        if (auto asset = bundle->template LoadAsset<T>(entry->path)) {
                            assets.push_back(std::move(asset));
                        }
                    }
                }
            }
            operation->Complete(std::move(assets));
            return true;
        });
        return operation;
    }
};

}  // namespace engine::content
