#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/records/data_events.h"
#include "data/records/stadium_slot.h"
#include "data/roster/i_data_container.h"
#include "foundation/bus/event_manager.h"

namespace Cricket::DataLayer {

// The twenty stadium slots by slot id, in slot order; a slot the user changed is the saved copy
// under "StadiumSlotData" + slot number.
class StadiumDataContainer : public IDataContainer {
    DATA_CONTAINER(StadiumDataContainer)
public:
    using IDataContainer::IDataContainer;

    std::string AssetBundleKey() const override { return ""; }
    void ReadAssetBundle(const DataBundle&) override {}
    void ReadLocal() override;
    void RegisterListners() override;
    void DeRegisterListners() override;

    // Each text is the JSON of a slot asset.
    void LoadStadiumSlotData(const std::vector<std::string>& assets);

    const CustomizableStadiumSlot* GetSlot(std::string_view slotID) const;
    std::vector<CustomizableStadiumSlot> GetAllSlots() const;

    static std::string SaveKey(int number) { return "StadiumSlotData" + std::to_string(number); }

private:
    // A saved slot is used only when it parses and belongs to its key's slot.
    bool ReadSavedSlot(int number, std::string_view slotID, CustomizableStadiumSlot& out) const;

    void OnSaveStadiumSlotEvent(GameEvents::Data::StadiumInfo::SaveStadiumSlotEvent& e);
    void OnGetStadiumSlotEvent(GameEvents::Data::StadiumInfo::GetStadiumSlotEvent& e);
    void OnGetAllStadiumSlotsEvent(GameEvents::Data::StadiumInfo::GetAllStadiumSlotsEvent& e);
    void OnSaveStadiumSlotPitchEvent(GameEvents::Data::StadiumInfo::SaveStadiumSlotPitchEvent& e);

    std::map<std::string, CustomizableStadiumSlot, std::less<>> stadiumSlotData;
    std::vector<std::string> order;
    EventManager::Subscriptions subscriptions;
};

}  // namespace Cricket::DataLayer
