#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Cricket::DataLayer {

// The pieces a stadium is assembled from; each names a piece of the stadium builder.
struct StadiumPreset {
    std::vector<std::string> Stands = std::vector<std::string>(6);
    std::string Ground;
    std::string Light;
    std::string Sky;
    std::string Fence;
    std::string CameraManSet;
    std::string Environment;
    std::string Pitch;
    std::string Rope;
    std::string AdBanner;
    std::string GroundAd;

    template <class V>
    void Fields(V& v) {
        v("Stands", Stands);
        v("Ground", Ground);
        v("Light", Light);
        v("Sky", Sky);
        v("Fence", Fence);
        v("CameraManSet", CameraManSet);
        v("Environment", Environment);
        v("Pitch", Pitch);
        v("Rope", Rope);
        v("AdBanner", AdBanner);
        v("GroundAd", GroundAd);
    }
};

// One of the twenty stadium slots. `stadiumPreset` holds the JSON text of a StadiumPreset.
struct StadiumSlot {
    std::string slotID;
    std::string slotName;
    std::string stadiumPreset;
    bool isLocked = false;
    bool isCustomizable = false;

    bool IsCustomizable() const { return isCustomizable; }

    template <class V>
    void Fields(V& v) {
        v("slotID", slotID);
        v("slotName", slotName);
        v("stadiumPreset", stadiumPreset);
        v("isLocked", isLocked);
        v("isCustomizable", isCustomizable);
    }
};

struct CustomizableStadiumSlot : StadiumSlot {
    CustomizableStadiumSlot() { isCustomizable = true; }
    // Stadium pieces the user owns in this slot.
    std::vector<std::string> ownedParts;

    // Exact, case-sensitive match.
    bool IsPartOwned(std::string_view partID) const;

    // slotID is "slot_" + 0..19 and stadiumPreset holds a valid preset.
    bool Validate(std::string& error) const;

    template <class V>
    void Fields(V& v) {
        StadiumSlot::Fields(v);
        v("ownedParts", ownedParts);
    }
};

struct IconicStadiumSlot : StadiumSlot {
    IconicStadiumSlot() { isCustomizable = false; }
};

// The reward pass's stadium unlock list.
struct StadiumListItemPack {
    std::string slot_0, slot_1, slot_2, slot_3, slot_4, slot_5, slot_6, slot_7;
    int SPAmount = 0;
    template <class V>
    void Fields(V& v) {
        v("slot_0", slot_0);
        v("slot_1", slot_1);
        v("slot_2", slot_2);
        v("slot_3", slot_3);
        v("slot_4", slot_4);
        v("slot_5", slot_5);
        v("slot_6", slot_6);
        v("slot_7", slot_7);
        v("SPAmount", SPAmount);
    }
};

inline constexpr int kStadiumSlotCount = 20;

// The number of a slot id ("slot_3" gives 3); nullopt when the id is not "slot_" and a number of
// a slot.
std::optional<int> StadiumSlotNumber(std::string_view slotID);

}  // namespace Cricket::DataLayer
