#include "engine/content/addressables.h"

#include <algorithm>

namespace engine::content {
namespace {

std::vector<std::shared_ptr<ContentBundle>>& Bundles() {
    static std::vector<std::shared_ptr<ContentBundle>> bundles;
    return bundles;
}

}  // namespace

void Addressables::AddBundle(std::shared_ptr<ContentBundle> bundle) {
    if (!bundle) {
        return;
    }
    auto& bundles = Bundles();
    auto it = std::find_if(bundles.begin(), bundles.end(),
                           [&](const auto& b) { return b->Key() == bundle->Key(); });
    if (it != bundles.end()) {
        *it = std::move(bundle);
    } else {
        bundles.push_back(std::move(bundle));
    }
}

void Addressables::Clear() {
    Bundles().clear();
}

std::shared_ptr<ContentBundle> Addressables::FindBundle(const std::string& key) {
    for (const auto& bundle : Bundles()) {
        if (bundle->Key() == key) {
            return bundle;
        }
    }
    return nullptr;
}

std::vector<AssetLocation> Addressables::LocationsWithLabel(const std::string& label) {
    std::vector<AssetLocation> locations;
    for (const auto& bundle : Bundles()) {
        for (const std::string& path : bundle->AssetsWithLabel(label)) {
            locations.push_back({bundle->Key(), path});
        }
    }
    return locations;
}

std::shared_ptr<AsyncOperation<std::vector<AssetLocation>>> Addressables::LoadResourceLocationsAsync(
    std::string label) {
    auto operation = std::make_shared<AsyncOperation<std::vector<AssetLocation>>>();
    ContentTasks::Post([operation, label = std::move(label)] {
        operation->Complete(LocationsWithLabel(label));
        return true;
    });
    return operation;
}

}  // namespace engine::content
