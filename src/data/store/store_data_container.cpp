/*
 * Loads the store catalogue from local content or from an asset bundle and keeps it for the bus
 * requests. Both readers end in LoadData, on failure too, so a failed read clears an earlier
 * catalogue. Requests are answered only between RegisterListners and DeRegisterListners, and a
 * missing catalogue or picture is answered with null.
 */
#include "data/store/store_data_container.h"

#include <utility>
#include <vector>

#include "data/store/store_manager.h"
#include "engine/log/debug.h"
#include "foundation/content/content_reader.h"

namespace Cricket::DataLayer {

namespace SI = GameEvents::Data::StoreInfo;

void StoreDataContainer::ReadLocal() {
    StoreData data;
    LoadData(LoadLocalContent("StoreData/StoreData", data) ? std::optional<StoreData>(std::move(data))
                                                           : std::nullopt);
}

void StoreDataContainer::ReadAssetBundle(const DataBundle& bundle) {
    const std::vector<std::string> assets = bundle.LoadAllAssets("StoreData");
    if (assets.empty()) {
        engine::Debug::LogError("StoreDataManager - Typeof 'StoreData' is not found in asset bundle !!");
        MarkLoadFailed();
        LoadData(std::nullopt);
        return;
    }
    if (assets.size() > 1) {
        engine::Debug::LogError(
            "StoreDataManager - Typeof 'StoreData' is having multiple copies in asset bundle !! Loading with "
            "first "
            "copy");
    }
    StoreData data;
    std::string error;
    // Parsing goes into a local, so a record that fails halfway does not reach storeData.
    if (!ParseRecord(assets.front(), data, error)) {
        engine::Debug::LogError("StoreDataManager - the bundle's StoreData is not valid : " + error);
        MarkLoadFailed();
        LoadData(std::nullopt);
        return;
    }
    LoadData(std::move(data));
}

void StoreDataContainer::LoadData(std::optional<StoreData> store) {
    // Replaces the object that Data() points at; whoever needs the catalogue for longer must copy
    // it, as StoreManager does.
    storeData = std::move(store);
    if (!storeData) {
        engine::Debug::LogError("StoreDataManager -- data fail to load !!");
    }
}

void StoreDataContainer::RegisterListners() {
    subscriptions =
        EventManager::Instance()
            .Subscribe<&StoreDataContainer::OnGetCompleteStoreData, &StoreDataContainer::OnGetItemImage>(
                this);
}

void StoreDataContainer::DeRegisterListners() {
    subscriptions.Reset();
}

void StoreDataContainer::OnGetCompleteStoreData(SI::GetCompleteStoreData& e) {
    if (e.callback) {
        // Null is a real answer here: StoreController::Initialize takes it as no catalogue yet.
        e.callback(Data());
    }
}

void StoreDataContainer::OnGetItemImage(SI::GetItemImage& e) {
    if (!e.callback) {
        return;
    }
    // Loaded and decoded anew for each request. Both objects go away when the handler returns, so
    // the texture is valid only during the callback.
    const auto picture = ContentReader::LoadAssetType<Content::SpriteAsset>(e.imageURL, AssetBundleKey());
    const auto texture = GameLogic::DecodeStorePicture(picture.get(), e.imageURL, "StoreDataManager");
    e.callback(texture.get());
}

}  // namespace Cricket::DataLayer
