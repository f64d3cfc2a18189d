#include "engine/content/content_bundle.h"

#include "engine/content/asset_path.h"
#include "engine/content/bundle_archive.h"

namespace engine::content {

ContentBundle::ContentBundle(BundleManifest manifest, std::filesystem::path folder, std::string url)
    : manifest_(std::move(manifest)),
      folder_(std::move(folder)),
      filesFolder_(folder_ / "files"),
      url_(std::move(url)) {}

std::shared_ptr<ContentBundle> ContentBundle::OpenSourceFolder(const std::filesystem::path& folder,
                                                               std::string url, std::string& error) {
    PackOptions options;
    BundleManifest manifest;
    if (!ReadPackOptions(folder, options, error) || !BuildManifest(folder, options, manifest, error)) {
        return nullptr;
    }
    auto bundle = std::make_shared<ContentBundle>(std::move(manifest), folder, std::move(url));
    bundle->filesFolder_ = folder;
    return bundle;
}

std::string ContentBundle::ExtensionOfEntry(const BundleFileEntry& entry) {
    return ExtensionOf(entry.path);
}

const BundleFileEntry* ContentBundle::Find(std::string_view name, bool (*accepts)(std::string_view)) const {
    if (name.empty()) {
        return nullptr;
    }
    auto ok = [&](const BundleFileEntry& entry) {
        return accepts == nullptr || accepts(ExtensionOf(entry.path));
    };
    for (const BundleFileEntry& entry : manifest_.files) {
        if (entry.path == name && ok(entry)) {
            return &entry;
        }
    }
    for (const BundleFileEntry& entry : manifest_.files) {
        if (EqualsIgnoreCase(FileNameOf(entry.path), name) && ok(entry)) {
            return &entry;
        }
    }
    for (const BundleFileEntry& entry : manifest_.files) {
        if (EqualsIgnoreCase(StemOf(entry.path), name) && ok(entry)) {
            return &entry;
        }
    }
    return nullptr;
}

bool ContentBundle::Contains(std::string_view name) const {
    return Find(name) != nullptr;
}

std::vector<std::string> ContentBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const BundleFileEntry& entry : manifest_.files) {
        names.push_back(entry.path);
    }
    return names;
}

std::vector<std::string> ContentBundle::AssetsWithLabel(std::string_view label) const {
    std::vector<std::string> names;
    for (const BundleFileEntry& entry : manifest_.files) {
        for (const std::string& own : entry.labels) {
            if (own == label) {
                names.push_back(entry.path);
                break;
            }
        }
    }
    return names;
}

bool ContentBundle::ReadBytes(const BundleFileEntry& entry, std::string& bytes) const {
    std::optional<std::filesystem::path> path = ResolveUnder(filesFolder_, entry.path);
    return path && ReadWholeFile(*path, bytes, entry.size);
}

std::vector<std::shared_ptr<image::Sprite>> ContentBundle::LoadAllSprites(std::string_view sheetName) const {
    const BundleFileEntry* picture = Find(sheetName, &AssetTraits<image::Texture2D>::Accepts);
    std::string bytes;
    if (picture == nullptr || !ReadBytes(*picture, bytes)) {
        return {};
    }
    std::string sheet;
    const BundleFileEntry* sheetEntry = manifest_.Find(picture->path + std::string(kSpriteSheetSuffix));
    bool haveSheet = sheetEntry != nullptr && ReadBytes(*sheetEntry, sheet);
    return MakeSpriteSheet(picture->path, std::move(bytes), haveSheet ? &sheet : nullptr);
}

}  // namespace engine::content
