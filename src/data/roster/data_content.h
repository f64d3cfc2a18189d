#pragma once

#include <filesystem>
#include <functional>
#include <memory>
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

// Where the data containers read their content: through the game's content reader, so a
// delivered bundle is used when it is loaded and the high-definition variant of an asset is
// preferred in the HD tier, exactly as for every other asset.
class DataContent {
public:
    // The folder of the built-in resources (the content reader's; "data" in the content folder).
    static void SetRoot(std::filesystem::path root);
    static std::filesystem::path Root();

    // Overrides the graphics tier the content reader reads for (tests and tools).
    static void SetHighDefinition(bool hd);

    // Reads the built-in asset at `resourcePath` ("GameData/GameContent"). Paths that would leave
    // the root are refused. False with a reason when there is no such asset.
    static bool ReadText(std::string_view resourcePath, std::string& text, std::string& error);

    // The loaded bundle under a key: the content system's, or the lookup's when one is set
    // (tests); none when no bundle under that key is loaded.
    using BundleLookup = std::function<const DataBundle*(std::string_view key)>;
    static void SetBundleLookup(BundleLookup lookup);
    static std::shared_ptr<const DataBundle> LoadedBundle(std::string_view key);
};

}  // namespace Cricket::DataLayer
