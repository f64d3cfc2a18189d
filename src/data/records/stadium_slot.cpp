/*
 * Turns slot ids into numbers and checks a customizable slot, whose preset is itself JSON text
 * inside a string field.
 */
#include "data/records/stadium_slot.h"

#include <algorithm>
#include <charconv>

#include "data/records/record_io.h"

namespace Cricket::DataLayer {

std::optional<int> StadiumSlotNumber(std::string_view slotID) {
    constexpr std::string_view prefix = "slot_";
    if (slotID.substr(0, prefix.size()) != prefix) {
        return std::nullopt;
    }
    std::string_view digits = slotID.substr(prefix.size());
    int number = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // from_chars stops at the first non-digit and accepts a minus sign, so the end and sign are
    // tested here: "slot_3a", "slot_-1" and "slot_20" are refused, while "slot_03" gives 3.
    if (digits.empty() || ec != std::errc() || ptr != digits.data() + digits.size() || number < 0 ||
        number >= kStadiumSlotCount) {
        return std::nullopt;
    }
    return number;
}

bool CustomizableStadiumSlot::IsPartOwned(std::string_view partID) const {
    return std::find(ownedParts.begin(), ownedParts.end(), partID) != ownedParts.end();
}

bool CustomizableStadiumSlot::Validate(std::string& error) const {
    if (!StadiumSlotNumber(slotID)) {
        error = "slotID '" + slotID + "' is not a slot id";
        return false;
    }
    // Parsed only to prove that the text is readable; the result is dropped and stadiumPreset
    // stays text.
    StadiumPreset preset;
    std::string why;
    if (!ParseRecord(stadiumPreset, preset, why)) {
        error = "stadiumPreset: " + why;
        return false;
    }
    return true;
}

}  // namespace Cricket::DataLayer
