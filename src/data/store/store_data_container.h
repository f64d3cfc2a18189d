#pragma once

#include <optional>
#include <string>

#include "data/records/store_data.h"
#include "data/records/store_events.h"
#include "data/roster/i_data_container.h"
#include "foundation/bus/event_manager.h"

namespace Cricket::DataLayer {

// Holds the store catalogue asset and answers the data-layer catalogue and item-picture requests.
class StoreDataContainer : public IDataContainer {
    DATA_CONTAINER(StoreDataContainer)
public:
    using IDataContainer::IDataContainer;

    std::string AssetBundleKey() const override { return "StoreData"; }
    void ReadAssetBundle(const DataBundle& bundle) override;
    void ReadLocal() override;
    void RegisterListners() override;
    void DeRegisterListners() override;

    // Keeps the asset, or logs when there is none.
    void LoadData(std::optional<StoreData> store);
    const StoreData* Data() const { return storeData ? &*storeData : nullptr; }

private:
    void OnGetCompleteStoreData(GameEvents::Data::StoreInfo::GetCompleteStoreData& e);
    void OnGetItemImage(GameEvents::Data::StoreInfo::GetItemImage& e);

    std::optional<StoreData> storeData;
    EventManager::Subscriptions subscriptions;
};

}  // namespace Cricket::DataLayer
