#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/image/sprite.h"
#include "engine/image/texture2d.h"
#include "engine/json/json.h"
#include "engine/log/debug.h"

namespace engine::content {

// A text file (JSON, CSV, plain text) as the game reads it: its text and its raw bytes.
class TextAsset {
public:
    TextAsset(std::string name_, std::string bytes) : name(std::move(name_)), bytes_(std::move(bytes)) {}
    std::string name;
    const std::string& text() const { return bytes_; }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// How an asset type is found and decoded. Accepts() says which file extensions (lower case,
// with the dot) hold such assets; Decode() turns bytes into the asset, or null when they do
// not decode. The game may specialise it for types of its own.
template <class T>
struct AssetTraits;

template <>
struct AssetTraits<TextAsset> {
    static bool Accepts(std::string_view extension);
    static std::shared_ptr<TextAsset> Decode(std::string_view name, std::string bytes);
};

template <>
struct AssetTraits<image::Texture2D> {
    static bool Accepts(std::string_view extension);
    static std::shared_ptr<image::Texture2D> Decode(std::string_view name, std::string bytes);
};

// A picture as one sprite covering it, pivot at the centre. Sheets with several sprites are
// read with LoadAllSprites.
template <>
struct AssetTraits<image::Sprite> {
    static bool Accepts(std::string_view extension);
    static std::shared_ptr<image::Sprite> Decode(std::string_view name, std::string bytes);
};

void LogAssetReadError(std::string_view name, std::string_view error);

// Data assets: any record engine::json can read, from a .json file.
template <class T>
requires json::detail::IsRecord<T> || json::detail::HasAdapter<T>
struct AssetTraits<T> {
    static bool Accepts(std::string_view extension) { return extension == ".json"; }
    static std::shared_ptr<T> Decode(std::string_view name, std::string bytes) {
        auto asset = std::make_shared<T>();
        std::string error;
        if (!json::FromJson(bytes, *asset, &error)) {
            LogAssetReadError(name, error);
            return nullptr;
        }
        return asset;
    }
};

// A sprite sheet is a picture plus "<picture>.sheet.json" beside it:
//   {"sprites": [{"name": "ball", "x": 0, "y": 0, "width": 32, "height": 32, "pivotX": 0.5, "pivotY": 0.5}]}
// (rects in pixels from the bottom-left). A picture without one is a sheet of one sprite named
// after the file. Rects are clipped to the picture; a sheet file that does not read gives none.
inline constexpr std::string_view kSpriteSheetSuffix = ".sheet.json";
std::vector<std::shared_ptr<image::Sprite>> MakeSpriteSheet(std::string_view pictureName,
                                                            std::string pictureBytes,
                                                            const std::string* sheetText);

}  // namespace engine::content
