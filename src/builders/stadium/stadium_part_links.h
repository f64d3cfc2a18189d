#pragma once

#include <string>
#include <vector>

// The stadium customisation menu's offer: per kind of part, a ring of parts, and per part a
// ring of variations, stepped through with previous and next.
namespace StadiumBuilder {

enum class StadiumPartType {
    None = 0,
    Environment = 1,
    Stand = 2,
    Fence = 3,
    Ground = 4,
    Pitch = 5,
    LightSet = 6,
    SkyBox = 7,
    Rope = 8,
    AdBanner = 9,
    GroundAd = 10
};

struct StadiumPart {
    std::string partName;
    // The piece code the part puts into the stadium preset.
    std::string partPresetID;
    int partPrice = 0;
    bool isRewardLocked = false;
};

struct StadiumPartVariationInfo : StadiumPart {
    int variationLevel = 0;
    StadiumPartVariationInfo* previous = nullptr;
    StadiumPartVariationInfo* next = nullptr;
};

struct StadiumPartInfo : StadiumPart {
    std::vector<StadiumPartVariationInfo> partVariationList;
    StadiumPartInfo* previous = nullptr;
    StadiumPartInfo* next = nullptr;
};

struct StadiumClassInfo {
    StadiumPartType mainPartType = StadiumPartType::None;
    std::vector<StadiumPartInfo> partsList;
    bool isCustomizable = false;

    // Links the parts into a circular ring, and each part's variations likewise; a list of fewer
    // than two is left unlinked (and so are the variations of a lone part). The links point into
    // the lists: call again after they change.
    void SetPartLinks();
};

}  // namespace StadiumBuilder
