/*
 * Finds an asset in a bundle or in the resources folder, preferring the "HD" variant of its name
 * when high definition is on, and answers asset events. Load picks the source: the named bundle
 * when there is one, otherwise LoadLocal. AssetDataController subscribes one listener per event
 * type, and each passes its request to Answer, which hands the result to the request's callback.
 */
#include "foundation/content/content_reader.h"

#include "engine/content/content_bundle.h"
#include "engine/content/content_file.h"
#include "engine/log/debug.h"
#include "foundation/content/asset_bundle_manager.h"
#include "foundation/content/content_paths.h"
#include "foundation/content/graphics_tier.h"

namespace {

// -1 leaves the choice to GraphicsTier. Any value from 0 up overrides it, and of those only 1
// means high definition.
int& HdOverride() {
    static int value = -1;
    return value;
}

std::string_view LastElement(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

void ContentReader::SetHighDefinitionOverride(int hd) {
    HdOverride() = hd;
}

bool ContentReader::IsHD() {
    if (HdOverride() >= 0) {
        return HdOverride() == 1;
    }
    return GraphicsTier::IsHD();
}

std::string ContentReader::GetFileNameBasedOnGraphicType(std::string_view fileName,
                                                         const engine::content::ContentBundle* bundle) {
    if (!IsHD()) {
        return std::string(fileName);
    }
    std::string hd = std::string(fileName) + "HD";
    // With a bundle the variant is checked here: "coin" becomes "coinHD" only if the bundle
    // contains it. Without one, "coinHD" is returned unchecked, and LoadLocal tries both names
    // itself.
    if (bundle != nullptr && !bundle->Contains(hd)) {
        return std::string(fileName);
    }
    return hd;
}

bool ContentReader::Load(std::string_view path, std::string_view key, bool useBundle, Content::Asset& out) {
    std::shared_ptr<engine::content::ContentBundle> bundle =
        useBundle ? AssetBundleManager::GetAssetBundle(key) : nullptr;
    if (useBundle && bundle == nullptr) {
        engine::Debug::LogDebug("ContentReader - AssetBundle, " + std::string(key) + ". is not found!!");
        engine::Debug::LogDebug("ContentReader - Reading from resources folder !!");
    }
    if (path.empty()) {
        engine::Debug::LogDebug("ContentReader - RelativeFilePath is NULL/Empty");
        return false;
    }
    if (bundle == nullptr) {
        return LoadLocal(path, out);
    }
    const std::string name = GetFileNameBasedOnGraphicType(LastElement(path), bundle.get());
    const engine::content::BundleFileEntry* entry = bundle->Find(name);
    // Once a bundle is found there is no fallback to the resources folder: an asset it lacks is a
    // failed load. `bundle` is held to the end of the call, which keeps it alive while `entry` is
    // in use.
    if (entry == nullptr || !bundle->ReadBytes(*entry, out.text)) {
        return false;
    }
    out.name = name;
    out.path = std::string(path);
    out.bundleKey = bundle->Key();
    return true;
}

bool ContentReader::LoadLocal(std::string_view path, Content::Asset& out) {
    if (!ContentPaths::IsSafeRelativePath(path)) {
        engine::Debug::LogError("ContentReader - refused resource path : " + std::string(path));
        return false;
    }
    const std::string_view file = LastElement(path);
    // Keeps the trailing slash: "ui/icons/coin" has 13 characters and "coin" 4, so the first 9,
    // "ui/icons/", remain.
    const std::string folder(path.substr(0, path.size() - file.size()));
    const std::string variant = GetFileNameBasedOnGraphicType(file, nullptr);
    const std::filesystem::path root = ContentPaths::ResourcesRoot();
    // The name is the outer loop, so a variant with any extension beats the plain file:
    // coinHD.json, .txt, .png, .jpg and bare coinHD are tried before coin.json. The empty
    // extension lets a path that already carries its own be read as given. `error` is dropped
    // because a failed candidate just leads to the next.
    for (const std::string& name : {variant, std::string(file)}) {
        for (const char* ext : {".json", ".txt", ".png", ".jpg", ""}) {
            std::string error;
            if (engine::content::ReadContentFile(root, folder + name + ext, out.text, error)) {
                out.name = name;
                out.path = std::string(path);
                // `out` may hold a key from an earlier bundle load, and an empty key marks a local
                // file.
                out.bundleKey.clear();
                return true;
            }
        }
    }
    return false;
}

void AssetDataController::RegisterEvents() {
    // A listener must be named here to receive its event. The subscriptions are bound to this
    // object and last until UnRegisterEvents resets them.
    subscriptions = EventManager::Instance()
                        .Subscribe<&AssetDataController::LoadPrefabEventListner,
                                   &AssetDataController::LoadSpriteEventListner,
                                   &AssetDataController::LoadAnimatorControllerEventListner,
                                   &AssetDataController::LoadTextureEventListner,
                                   &AssetDataController::LoadTextAssetEventListner,
                                   &AssetDataController::LoadMaterialEventListner,
                                   &AssetDataController::LoadScriptableObjectEventListner>(this);
}

void AssetDataController::UnRegisterEvents() {
    subscriptions.Reset();
}

template <class E>
void AssetDataController::Answer(E& request) {
    // With no callback there is nobody to take the asset, so nothing is loaded. Otherwise the
    // callback runs before the listener returns.
    if (!request.callback) {
        return;
    }
    request.callback(
        ContentReader::LoadAssetType<typename E::Item>(request.assetRelativePath, request.assetBundleKey));
}

// The listeners differ only in the event type, whose Item tells Answer which kind of asset to
// load.
void AssetDataController::LoadPrefabEventListner(GameEvents::AssetEvents::LoadPrefabEvent& e) {
    Answer(e);
}
void AssetDataController::LoadSpriteEventListner(GameEvents::AssetEvents::LoadSpriteEvent& e) {
    Answer(e);
}
void AssetDataController::LoadAnimatorControllerEventListner(
    GameEvents::AssetEvents::LoadAnimatorControllerEvent& e) {
    Answer(e);
}
void AssetDataController::LoadTextureEventListner(GameEvents::AssetEvents::LoadTextureEvent& e) {
    Answer(e);
}
void AssetDataController::LoadTextAssetEventListner(GameEvents::AssetEvents::LoadTextAssetEvent& e) {
    Answer(e);
}
void AssetDataController::LoadMaterialEventListner(GameEvents::AssetEvents::LoadMaterialEvent& e) {
    Answer(e);
}
void AssetDataController::LoadScriptableObjectEventListner(
    GameEvents::AssetEvents::LoadScriptableObjectEvent& e) {
    Answer(e);
}
