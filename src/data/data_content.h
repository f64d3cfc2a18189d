#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Cricket::DataLayer {

// A loaded content bundle as the data containers see it: the texts of its assets of one kind.
class DataBundle {
public:
    virtual ~DataBundle() = default;
    // Every asset of the kind `typeName` ("GameContent"), in the bundle's order.
    virtual std::vector<std::string> LoadAllAssets(std::string_view typeName) const = 0;
};

// Where the data containers read their built-in content. All reading goes through ReadText, which
// reads through the engine's content reader (the path rules live there).
class DataContent {
public:
    // The folder that holds the data assets; by default "data" in the engine's content folder
    // (engine::content::Resources::Root(), the application's content path).
    static void SetRoot(std::filesystem::path root);
    static std::filesystem::path Root();

    // In the high-definition tier an asset's "HD" variant is tried first.
    static void SetHighDefinition(bool hd);

    // Reads the asset at `resourcePath` ("GameData/GameContent"; ".json" is added). Paths that
    // would leave the root are refused. False with a reason when there is no such asset.
    static bool ReadText(std::string_view resourcePath, std::string& text, std::string& error);

    // The loaded bundle under a key, when the bundle system has one; none until it is connected.
    using BundleLookup = std::function<const DataBundle*(std::string_view key)>;
    static void SetBundleLookup(BundleLookup lookup);
    static const DataBundle* LoadedBundle(std::string_view key);
};

}  // namespace Cricket::DataLayer
