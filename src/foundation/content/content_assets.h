#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/json/value.h"
#include "foundation/bus/event_manager.h"

// Items read from content: a bundle asset or a built-in resource, as its bytes; JSON items are
// parsed on first use. The kinds keep the request events apart.
namespace Content {

class Asset {
public:
    virtual ~Asset() = default;
    std::string name;
    std::string path;
    // The bundle it came from; empty for a built-in resource.
    std::string bundleKey;
    std::string text;

    // The parsed JSON, or null (logged once) when the text is not JSON.
    const engine::json::Value& Json() const;

private:
    mutable std::optional<engine::json::Value> json_;
};

class PrefabAsset : public Asset {};
class SpriteAsset : public Asset {};
class AnimatorControllerAsset : public Asset {};
class TextureAsset : public Asset {};
class MaterialAsset : public Asset {};
class TextAsset : public Asset {};
// A data asset (tuning, tables, lists).
class ScriptableObjectAsset : public Asset {};

}  // namespace Content

// The seven asset requests: a bundle key, a path (its last element names the item in the bundle)
// and a callback that receives the item or null, during delivery.
namespace GameEvents::AssetEvents {

template <class T>
class AssetBaseClass : public EventManager::GameEvent {
public:
    using Item = T;
    using CallbackFn = std::function<void(std::shared_ptr<T>)>;
    AssetBaseClass(std::string bundleKey, std::string relativePath, CallbackFn cb)
        : assetBundleKey(std::move(bundleKey)),
          assetRelativePath(std::move(relativePath)),
          callback(std::move(cb)) {}
    std::string assetBundleKey;
    std::string assetRelativePath;
    CallbackFn callback;
};

#define FOUNDATION_ASSET_EVENT(Name, Item)              \
    class Name : public AssetBaseClass<Content::Item> { \
        GAME_EVENT(Name)                                \
    public:                                             \
        using AssetBaseClass::AssetBaseClass;           \
    };

FOUNDATION_ASSET_EVENT(LoadPrefabEvent, PrefabAsset)
FOUNDATION_ASSET_EVENT(LoadSpriteEvent, SpriteAsset)
FOUNDATION_ASSET_EVENT(LoadAnimatorControllerEvent, AnimatorControllerAsset)
FOUNDATION_ASSET_EVENT(LoadTextureEvent, TextureAsset)
FOUNDATION_ASSET_EVENT(LoadMaterialEvent, MaterialAsset)
FOUNDATION_ASSET_EVENT(LoadTextAssetEvent, TextAsset)
FOUNDATION_ASSET_EVENT(LoadScriptableObjectEvent, ScriptableObjectAsset)

#undef FOUNDATION_ASSET_EVENT

}  // namespace GameEvents::AssetEvents
