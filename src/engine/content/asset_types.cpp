#include "engine/content/asset_types.h"

#include "engine/content/asset_path.h"

namespace engine::content {

void LogAssetReadError(std::string_view name, std::string_view error) {
    Debug::LogError("Content: cannot read \"" + std::string(name) + "\": " + std::string(error));
}

bool AssetTraits<TextAsset>::Accepts(std::string_view extension) {
    for (std::string_view known :
         {".json", ".txt", ".csv", ".xml", ".bytes", ".md", ".yaml", ".yml", ".html"}) {
        if (extension == known) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<TextAsset> AssetTraits<TextAsset>::Decode(std::string_view name, std::string bytes) {
    return std::make_shared<TextAsset>(std::string(StemOf(name)), std::move(bytes));
}

bool AssetTraits<image::Texture2D>::Accepts(std::string_view extension) {
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

std::shared_ptr<image::Texture2D> AssetTraits<image::Texture2D>::Decode(std::string_view name,
                                                                        std::string bytes) {
    auto texture = std::make_shared<image::Texture2D>();
    if (!texture->LoadImage(bytes)) {
        LogAssetReadError(name, texture->LastError());
        return nullptr;
    }
    texture->name = std::string(StemOf(name));
    return texture;
}

bool AssetTraits<image::Sprite>::Accepts(std::string_view extension) {
    return AssetTraits<image::Texture2D>::Accepts(extension);
}

std::shared_ptr<image::Sprite> AssetTraits<image::Sprite>::Decode(std::string_view name, std::string bytes) {
    auto texture = AssetTraits<image::Texture2D>::Decode(name, std::move(bytes));
    if (!texture) {
        return nullptr;
    }
    Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    return image::Sprite::Create(std::move(texture), whole);
}

std::vector<std::shared_ptr<image::Sprite>> MakeSpriteSheet(std::string_view pictureName,
                                                            std::string pictureBytes,
                                                            const std::string* sheetText) {
    auto texture = AssetTraits<image::Texture2D>::Decode(pictureName, std::move(pictureBytes));
    if (!texture) {
        return {};
    }
    std::vector<std::shared_ptr<image::Sprite>> sprites;
    if (sheetText == nullptr) {
        Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
        sprites.push_back(image::Sprite::Create(texture, whole));
        return sprites;
    }
    std::string error;
    std::optional<json::Value> root = json::TryParse(*sheetText, &error);
    const json::Value* list = root && root->IsObject() ? root->Find("sprites") : nullptr;
    if (list == nullptr || !list->IsArray()) {
        LogAssetReadError(std::string(pictureName) + std::string(kSpriteSheetSuffix),
                          "no \"sprites\" list " + error);
        return {};
    }
    for (const json::Value& item : list->Items()) {
        const std::string* name = item.IsObject() ? item["name"].TryString() : nullptr;
        if (name == nullptr) {
            LogAssetReadError(std::string(pictureName) + std::string(kSpriteSheetSuffix),
                              "a sprite has no name");
            return {};
        }
        Rect rect(item["x"].AsFloat(), item["y"].AsFloat(), item["width"].AsFloat(),
                  item["height"].AsFloat());
        Vector2 pivot(item["pivotX"].AsFloat(0.5f), item["pivotY"].AsFloat(0.5f));
        auto sprite = image::Sprite::Create(texture, rect, pivot);
        sprite->name = *name;
        sprites.push_back(std::move(sprite));
    }
    return sprites;
}

}  // namespace engine::content
