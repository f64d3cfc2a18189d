/*
 * Turns an asset name into a manifest entry and that entry into checked bytes. A lookup goes
 * through Find, which yields a pointer into manifest_, so it lives no longer than the bundle.
 * ReadBytes then joins readPrefix_ and the entry's path, opens the result below readRoot_ and
 * compares it with the manifest. SetReadRoot derives both read fields from filesFolder_, so it
 * must run again whenever that field changes.
 */
#include "engine/content/content_bundle.h"

#include "engine/content/asset_path.h"
#include "engine/content/bundle_archive.h"
#include "engine/content/content_file.h"
#include "engine/content/sha256.h"
#include "engine/log/debug.h"

namespace engine::content {

ContentBundle::ContentBundle(BundleManifest manifest, std::filesystem::path folder, std::string url,
                             const std::filesystem::path& trustedRoot)
    : manifest_(std::move(manifest)),
      folder_(std::move(folder)),
      filesFolder_(folder_ / "files"),
      url_(std::move(url)) {
    SetReadRoot(trustedRoot);
}

void ContentBundle::SetReadRoot(const std::filesystem::path& trustedRoot) {
    readRoot_ = trustedRoot.empty() ? filesFolder_ : trustedRoot;
    // Purely textual, so the disk is not touched and links are not resolved. With the root /cache
    // and files in /cache/Common/files the prefix is "Common/files", which puts those two folders
    // under the no-link rule too. The root must contain the files folder, or the prefix would
    // climb with "..".
    const std::string prefix = filesFolder_.lexically_relative(readRoot_).generic_string();
    // Equal folders give ".", which becomes empty so that ReadBytes uses the entry's path alone.
    readPrefix_ = prefix == "." ? std::string() : prefix;
}

std::shared_ptr<ContentBundle> ContentBundle::OpenSourceFolder(const std::filesystem::path& folder,
                                                               std::string url, std::string& error) {
    PackOptions options;
    BundleManifest manifest;
    if (!ReadPackOptions(folder, options, error) || !BuildManifest(folder, options, manifest, error)) {
        return nullptr;
    }
    auto bundle = std::make_shared<ContentBundle>(std::move(manifest), folder, std::move(url));
    // The constructor assumed a "files" sub-folder, which a source folder lacks. The field is
    // replaced first because SetReadRoot computes the prefix from it.
    bundle->filesFolder_ = folder;
    bundle->SetReadRoot(folder);
    return bundle;
}

std::string ContentBundle::ExtensionOfEntry(const BundleFileEntry& entry) {
    return ExtensionOf(entry.path);
}

// Three passes from strict to loose, so a better kind of match beats an earlier place in the
// manifest: with "a/Rules.json" listed before "Rules.json", the name "Rules.json" picks the
// second. The filter applies in each pass, so a file of the wrong type never hides a later one
// that fits.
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

std::vector<std::string> ContentBundle::AssetsWithLabel(std::string_view label) const {
    std::vector<std::string> names;
    for (const BundleFileEntry& entry : manifest_.files) {
        for (const std::string& own : entry.labels) {
            if (own == label) {
                names.push_back(entry.path);
                // A label repeated on one file must not list that file twice.
                break;
            }
        }
    }
    return names;
}

bool ContentBundle::ReadBytes(const BundleFileEntry& entry, std::string& bytes) const {
    const std::string path = readPrefix_.empty() ? entry.path : readPrefix_ + "/" + entry.path;
    std::string error;
    // The manifest's size is the read limit, so a file that has grown is refused before its
    // contents are loaded.
    if (!ReadFileBelow(readRoot_, path, bytes, entry.size, error)) {
        Debug::LogError("Bundle " + Key() + ": " + error + "; not used");
        bytes.clear();
        return false;
    }
    // A shorter file fails on size alone, and the hash is computed only when the sizes agree.
    if (bytes.size() != entry.size || Sha256::Hex(bytes) != entry.sha256) {
        Debug::LogError("Bundle " + Key() + ": \"" + entry.path +
                        "\" no longer matches its manifest; not used");
        bytes.clear();
        return false;
    }
    return true;
}

std::vector<std::shared_ptr<image::Sprite>> ContentBundle::LoadAllSprites(std::string_view sheetName) const {
    const BundleFileEntry* picture = Find(sheetName, &AssetTraits<image::Texture2D>::Accepts);
    std::string bytes;
    if (picture == nullptr || !ReadBytes(*picture, bytes)) {
        return {};
    }
    std::string sheet;
    const BundleFileEntry* sheetEntry = manifest_.Find(picture->path + std::string(kSpriteSheetSuffix));
    // A sheet that is absent or fails its check does not fail the load; the picture goes on
    // without one.
    bool haveSheet = sheetEntry != nullptr && ReadBytes(*sheetEntry, sheet);
    return MakeSpriteSheet(picture->path, std::move(bytes), haveSheet ? &sheet : nullptr);
}

}  // namespace engine::content
