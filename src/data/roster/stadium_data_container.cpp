/*
 * Loads the built-in stadium slots, lays the user's saved copies over them, and serves and updates
 * the result through bus events. ReadLocal gathers the asset texts and LoadStadiumSlotData parses
 * them, asking ReadSavedSlot for a replacement for each. The map holds the slots and the order
 * vector their sequence; each insertion of a new key must also extend the vector. The save
 * handlers check first, then update memory, then write the saved record.
 */
#include "data/roster/stadium_data_container.h"

#include "engine/log/debug.h"

namespace Cricket::DataLayer {

namespace SI = GameEvents::Data::StadiumInfo;

namespace {
constexpr const char* kOwner = "StadiumDataContainer";
}

void StadiumDataContainer::ReadLocal() {
    std::vector<std::string> assets;
    for (int n = 0; n < kStadiumSlotCount; ++n) {
        std::string path = "StadiumData/StadiumPresets/StadiumSlots/slot_" + std::to_string(n);
        std::string text;
        std::string error;
        // One unreadable asset marks the load as failed but does not stop it, so the remaining
        // slots are still available.
        if (!DataContent::ReadText(path, text, error)) {
            engine::Debug::LogError(std::string(kOwner) + " - " + error);
            MarkLoadFailed();
            continue;
        }
        assets.push_back(std::move(text));
    }
    LoadStadiumSlotData(assets);
}

// Returns true and fills `out` only when the saved record is accepted; on false `out` is
// untouched, so callers can preload it with a fallback.
bool StadiumDataContainer::ReadSavedSlot(int number, std::string_view slotID,
                                         CustomizableStadiumSlot& out) const {
    CustomizableStadiumSlot saved = out;
    std::string key = SaveKey(number);
    if (!ReadSavedRecord(key, kOwner, saved)) {
        return false;
    }
    // Guards against a record stored under the wrong key: if "StadiumSlotData3" holds slot_4,
    // using it would put slot_4's data in slot_3's place.
    if (saved.slotID != slotID) {
        engine::Debug::LogError(std::string(kOwner) + " - saved data under " + key + " holds " +
                                saved.slotID + ", keeping the built-in slot");
        return false;
    }
    // This has to stay last. LoadStadiumSlotData passes a view of `out`'s own slotID, which this
    // assignment may invalidate.
    out = std::move(saved);
    return true;
}

void StadiumDataContainer::LoadStadiumSlotData(const std::vector<std::string>& assets) {
    for (const std::string& text : assets) {
        CustomizableStadiumSlot slot;
        std::string error;
        if (!ParseRecord(text, slot, error)) {
            engine::Debug::LogError(std::string(kOwner) + " - stadium slot asset is not valid : " + error);
            MarkLoadFailed();
            continue;
        }
        // Dereferenced without a test because ParseRecord has already refused records whose slot
        // id is out of form or range; an empty optional here would be undefined behaviour.
        int number = *StadiumSlotNumber(slot.slotID);
        ReadSavedSlot(number, slot.slotID, slot);
        // Copied before the slot is moved from, as the id is still needed for the order list.
        std::string id = slot.slotID;
        // `second` is true only for a new key. A repeated id replaces the earlier slot but keeps
        // its first place in the order.
        if (stadiumSlotData.insert_or_assign(id, std::move(slot)).second) {
            order.push_back(id);
        }
    }
}

void StadiumDataContainer::RegisterListners() {
    subscriptions = EventManager::Instance()
                        .Subscribe<&StadiumDataContainer::OnSaveStadiumSlotEvent,
                                   &StadiumDataContainer::OnGetStadiumSlotEvent,
                                   &StadiumDataContainer::OnGetAllStadiumSlotsEvent,
                                   &StadiumDataContainer::OnSaveStadiumSlotPitchEvent>(this);
}

void StadiumDataContainer::DeRegisterListners() {
    subscriptions.Reset();
}

const CustomizableStadiumSlot* StadiumDataContainer::GetSlot(std::string_view slotID) const {
    // The map's transparent comparator lets a string_view be looked up without building a
    // std::string.
    auto it = stadiumSlotData.find(slotID);
    return it == stadiumSlotData.end() ? nullptr : &it->second;
}

std::vector<CustomizableStadiumSlot> StadiumDataContainer::GetAllSlots() const {
    std::vector<CustomizableStadiumSlot> out;
    for (const std::string& id : order) {
        // at() would throw for an id the map lacks; that cannot happen while ids are appended only
        // after their insertion.
        out.push_back(stadiumSlotData.at(id));
    }
    return out;
}

void StadiumDataContainer::OnGetStadiumSlotEvent(SI::GetStadiumSlotEvent& e) {
    if (e.callback) {
        // An unknown slot is answered with null rather than with silence.
        e.callback(GetSlot(e.slotID));
    }
}

void StadiumDataContainer::OnGetAllStadiumSlotsEvent(SI::GetAllStadiumSlotsEvent& e) {
    if (e.callback) {
        e.callback(GetAllSlots());
    }
}

void StadiumDataContainer::OnSaveStadiumSlotEvent(SI::SaveStadiumSlotEvent& e) {
    std::optional<int> number = StadiumSlotNumber(e.slotID);
    std::string error;
    if (!number) {
        engine::Debug::LogError(std::string(kOwner) + " - '" + e.slotID +
                                "' is not a slot id, nothing saved");
        return;
    }
    if (e.slotData.slotID != e.slotID || !e.slotData.Validate(error)) {
        // An empty error means the id comparison failed first and Validate never ran, so the
        // message names the id the data holds instead.
        engine::Debug::LogError(std::string(kOwner) + " - slot data for " + e.slotID +
                                " not saved : " + (error.empty() ? "it holds " + e.slotData.slotID : error));
        return;
    }
    if (stadiumSlotData.insert_or_assign(e.slotID, e.slotData).second) {
        order.push_back(e.slotID);
    }
    SaveRecord(SaveKey(*number), e.slotData);
}

// Changes only the pitch of a slot. The base is the slot in memory, replaced by the saved copy
// when that is accepted, so other saved edits survive. The event gives up only when neither source
// has the slot.
void StadiumDataContainer::OnSaveStadiumSlotPitchEvent(SI::SaveStadiumSlotPitchEvent& e) {
    std::optional<int> number = StadiumSlotNumber(e.slotID);
    if (!number) {
        engine::Debug::LogError(std::string(kOwner) + " - '" + e.slotID +
                                "' is not a slot id, pitch not saved");
        return;
    }
    CustomizableStadiumSlot base;
    if (const CustomizableStadiumSlot* held = GetSlot(e.slotID)) {
        base = *held;
    }
    if (!ReadSavedSlot(*number, e.slotID, base) && GetSlot(e.slotID) == nullptr) {
        engine::Debug::LogError(std::string(kOwner) + " - no slot " + e.slotID + ", pitch not saved");
        return;
    }
    StadiumPreset preset;
    std::string error;
    // The preset is stored as text, so one member can be changed only by parsing it, editing it
    // and writing it back whole.
    if (!ParseRecord(base.stadiumPreset, preset, error)) {
        engine::Debug::LogError(std::string(kOwner) + " - preset of " + e.slotID +
                                " is not valid : " + error);
        return;
    }
    preset.Pitch = e.pitch;
    base.stadiumPreset = engine::json::ToJson(preset);
    if (stadiumSlotData.insert_or_assign(e.slotID, base).second) {
        order.push_back(e.slotID);
    }
    SaveRecord(SaveKey(*number), base);
}

}  // namespace Cricket::DataLayer
