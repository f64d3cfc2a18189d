#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/bus/event_manager.h"
#include "foundation/bus/i_controller.h"
#include "foundation/content/content_assets.h"

namespace engine::content {
class ContentBundle;
}

// Reads content items: from the named bundle when it is loaded, else from the built-in
// resources; in the HD graphics tier the item's "HD" variant is preferred.
class ContentReader {
public:
    template <class T>
    static std::shared_ptr<T> LoadAssetType(std::string_view relativePathWithName,
                                            std::string_view assetBundleKey) {
        auto asset = std::make_shared<T>();
        return Load(relativePathWithName, assetBundleKey, true, *asset) ? asset : nullptr;
    }
    // From the built-in resources only.
    template <class T>
    static std::shared_ptr<T> LoadAssetType(std::string_view relativePathWithName) {
        auto asset = std::make_shared<T>();
        return Load(relativePathWithName, {}, false, *asset) ? asset : nullptr;
    }

    // The name to load: `fileName` + "HD" in the HD tier when the bundle (if any) holds it.
    static std::string GetFileNameBasedOnGraphicType(std::string_view fileName,
                                                     const engine::content::ContentBundle* assetBundle);

    // Overrides the graphics tier for tests and tools; unset reads the installed tier (GraphicsTier).
    static void SetHighDefinitionOverride(int hd);

private:
    static bool Load(std::string_view path, std::string_view key, bool useBundle, Content::Asset& out);
    static bool LoadLocal(std::string_view path, Content::Asset& out);
    static bool IsHD();
};

// Answers the seven asset requests at once through ContentReader.
class AssetDataController : public IController {
public:
    void Initialize() override { RegisterEvents(); }
    void Update() override {}
    void Release() override { UnRegisterEvents(); }
    void RegisterEvents() override;
    void UnRegisterEvents() override;
    // The data-container face: it has no bundle of its own.
    std::string_view AssetBundleKey() const { return {}; }

private:
    template <class E>
    void Answer(E& request);
    void LoadPrefabEventListner(GameEvents::AssetEvents::LoadPrefabEvent& e);
    void LoadSpriteEventListner(GameEvents::AssetEvents::LoadSpriteEvent& e);
    void LoadAnimatorControllerEventListner(GameEvents::AssetEvents::LoadAnimatorControllerEvent& e);
    void LoadTextureEventListner(GameEvents::AssetEvents::LoadTextureEvent& e);
    void LoadTextAssetEventListner(GameEvents::AssetEvents::LoadTextAssetEvent& e);
    void LoadMaterialEventListner(GameEvents::AssetEvents::LoadMaterialEvent& e);
    void LoadScriptableObjectEventListner(GameEvents::AssetEvents::LoadScriptableObjectEvent& e);
    EventManager::Subscriptions subscriptions;
};
