#include "engine/content/bundle_manifest.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <numeric>
#include <optional>
#include <vector>

#include "engine/content/asset_path.h"
#include "engine/json/value.h"

namespace engine::content {
namespace {

bool IsSha256Hex(std::string_view text) {
    if (text.size() != 64) {
        return false;
    }
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

bool LessIgnoreCase(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::string BundleManifest::ToJson() const {
    json::Value root = json::Value::MakeObject();
    root.Set("key", key);
    root.Set("version", version);
    json::Value list = json::Value::MakeArray();
    for (const BundleFileEntry& file : files) {
        json::Value entry = json::Value::MakeObject();
        entry.Set("path", file.path);
        entry.Set("size", file.size);
        entry.Set("sha256", file.sha256);
        json::Value labels = json::Value::MakeArray();
        for (const std::string& label : file.labels) {
            labels.Append(label);
        }
        entry.Set("labels", std::move(labels));
        list.Append(std::move(entry));
    }
    root.Set("files", std::move(list));
    return json::Dump(root, 2);
}

bool BundleManifest::Parse(std::string_view text, BundleManifest& out, std::string& error) {
    if (text.size() > kMaxManifestBytes) {
        error = "manifest is too large";
        return false;
    }
    // The files are read one by one as the text is parsed, so the list never stands twice in
    // memory (as a tree and as entries).
    BundleManifest manifest;
    std::string entryError;
    auto readEntry = [&](json::Value&& item) {
        if (manifest.files.size() >= kMaxBundleFiles) {
            entryError = "manifest lists too many files";
            return false;
        }
        BundleFileEntry entry;
        const json::Value* path = item.IsObject() ? item.Find("path") : nullptr;
        if (path == nullptr || path->TryString() == nullptr) {
            entryError = "manifest file entry has no \"path\"";
            return false;
        }
        entry.path = *path->TryString();
        std::string pathError;
        if (!IsSafeAssetPath(entry.path, &pathError) || entry.path == kManifestFileName) {
            entryError = "manifest path \"" + entry.path +
                         "\" refused: " + (pathError.empty() ? "reserved name" : pathError);
            return false;
        }
        const json::Value* size = item.Find("size");
        std::optional<std::int64_t> sizeNumber = size ? size->TryInt() : std::nullopt;
        if (!sizeNumber || *sizeNumber < 0) {
            entryError = "manifest size of \"" + entry.path + "\" is not a whole number";
            return false;
        }
        entry.size = static_cast<std::uint64_t>(*sizeNumber);
        const json::Value* hash = item.Find("sha256");
        if (hash == nullptr || hash->TryString() == nullptr || !IsSha256Hex(*hash->TryString())) {
            entryError = "manifest sha256 of \"" + entry.path + "\" is not 64 lower-case hex digits";
            return false;
        }
        entry.sha256 = *hash->TryString();
        if (const json::Value* labels = item.Find("labels")) {
            if (!labels->IsArray()) {
                entryError = "manifest labels of \"" + entry.path + "\" are not a list";
                return false;
            }
            entry.labels.reserve(labels->Count());
            for (const json::Value& label : labels->Items()) {
                const std::string* text = label.TryString();
                if (text == nullptr || text->empty() || text->size() > 128) {
                    entryError = "manifest label of \"" + entry.path + "\" is not a short text";
                    return false;
                }
                entry.labels.push_back(*text);
            }
        }
        manifest.files.push_back(std::move(entry));
        return true;
    };
    std::string parseError;
    json::ParseLimits limits;
    limits.maxDepth = kMaxManifestDepth;
    limits.maxValues = kMaxManifestValues;
    std::optional<json::Value> root =
        json::TryParseStreamingItems(text, "files", readEntry, &parseError, limits);
    if (!entryError.empty()) {
        error = entryError;
        return false;
    }
    if (!root || !root->IsObject()) {
        error = "manifest is not a JSON object" + (parseError.empty() ? std::string{} : ": " + parseError);
        return false;
    }
    const json::Value* key = root->Find("key");
    if (key == nullptr || key->TryString() == nullptr) {
        error = "manifest has no \"key\"";
        return false;
    }
    manifest.key = *key->TryString();
    std::string keyError;
    if (!IsValidBundleKey(manifest.key, &keyError)) {
        error = "manifest " + keyError;
        return false;
    }
    const json::Value* version = root->Find("version");
    std::optional<std::int64_t> versionNumber = version ? version->TryInt() : std::nullopt;
    if (!versionNumber || *versionNumber < 0 || *versionNumber > INT32_MAX) {
        error = "manifest \"version\" is not a whole number from 0 to 2147483647";
        return false;
    }
    manifest.version = static_cast<int>(*versionNumber);
    const json::Value* files = root->Find("files");
    if (files == nullptr || !files->IsArray()) {
        error = "manifest has no \"files\" list";
        return false;
    }
    manifest.files.shrink_to_fit();
    // Paths differing only in case would be one file on some systems. Found by sorting indices,
    // so no second copy of every path is made.
    std::vector<std::uint32_t> order(manifest.files.size());
    std::iota(order.begin(), order.end(), 0u);
    auto pathOf = [&](std::uint32_t i) { return std::string_view(manifest.files[i].path); };
    auto less = [&](std::uint32_t a, std::uint32_t b) { return LessIgnoreCase(pathOf(a), pathOf(b)); };
    std::sort(order.begin(), order.end(), less);
    for (size_t i = 1; i < order.size(); ++i) {
        if (EqualsIgnoreCase(pathOf(order[i - 1]), pathOf(order[i]))) {
            error = "manifest lists \"" + manifest.files[std::max(order[i - 1], order[i])].path + "\" twice";
            return false;
        }
    }
    out = std::move(manifest);
    return true;
}

const BundleFileEntry* BundleManifest::Find(std::string_view path) const {
    for (const BundleFileEntry& file : files) {
        if (file.path == path) {
            return &file;
        }
    }
    return nullptr;
}

std::uint64_t BundleManifest::TotalSize() const {
    std::uint64_t total = 0;
    for (const BundleFileEntry& file : files) {
        total += file.size;
    }
    return total;
}

}  // namespace engine::content
