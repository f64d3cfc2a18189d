#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "builders/stadium/piece_template.h"
#include "data/records/stadium_slot.h"
#include "engine/core/component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace StadiumBuilder {

using StadiumPreset = Cricket::DataLayer::StadiumPreset;

class StadiumGenerator;

// One assembled stadium: the category parents under the "Stadium" root and the pieces in them.
class StadiumSet {
public:
    explicit StadiumSet(StadiumGenerator* generator) : stadiumGenerator(generator) {}

    // Loads, builds, parents and orients every piece of the preset under `root`.
    void SetUpStadium(const StadiumPreset& preset, engine::GameObject* root);
    // Swaps a single piece (not a stand) for `newPiece`, whose name begins with its category.
    void ReplaceItemsAtSameParent(engine::GameObject* newPiece);
    // Swaps one of the six stands, keeping its angle.
    void ReplaceStands(engine::GameObject* oldStands, engine::GameObject* newStands);

    engine::GameObject *groundParent = nullptr, *lightsParent = nullptr, *skyParent = nullptr,
                       *fenceParent = nullptr, *cameraManSetParent = nullptr, *environmentParent = nullptr,
                       *pitchParent = nullptr, *standsParent = nullptr, *ropesParent = nullptr,
                       *adBannerParent = nullptr, *groundAdParent = nullptr;
    engine::GameObject *ground = nullptr, *lights = nullptr, *sky = nullptr, *fence = nullptr,
                       *cameraManSet = nullptr, *environment = nullptr, *pitch = nullptr, *rope = nullptr,
                       *adBanner = nullptr, *groundAd = nullptr;
    std::array<engine::GameObject*, 6> stands{};
    StadiumGenerator* stadiumGenerator;

    // A single (non-stand) slot: its category, parent name, preset field and set members.
    struct Slot;

private:
    const Slot* FindSlot(std::string_view category) const;
};

// On the "Stadium" root, so scene code finds the set that built it.
class StadiumBaseData : public engine::Component {
public:
    std::shared_ptr<StadiumSet> stadiumSet;
};

// Turns stadium presets into scenes of pieces. Every call answers at once: a stadium is complete
// when the call returns (or absent, logged, when its preset cannot be read).
class StadiumGenerator {
public:
    StadiumGenerator() = default;
    explicit StadiumGenerator(engine::Transform* root) : worldRoot(root) {}

    // A non-empty JSON preset, or the default preset when empty.
    engine::GameObject* LoadStadium(std::string_view presetString);
    engine::GameObject* LoadStadiumByIndex(int index);
    // The stadium of the slot under "CurrentCustomisingStadiumSlot" (default "slot_0"); the
    // default preset when the slot has none that reads.
    engine::GameObject* LoadRandomStadium();
    engine::GameObject* GenerateStadium(std::string_view json);
    engine::GameObject* GenerateStadiumWithPreset(const StadiumPreset& preset);

    // Strict reading of a preset: the record's fields with their types, at most six stands (fewer
    // are padded with empty ones).
    static std::optional<StadiumPreset> ExtractStadiumPreset(std::string_view json,
                                                             std::string* error = nullptr);
    static std::string GenerateStadiumPresetString(const StadiumPreset& preset);
    // Under "CurrentStadium".
    static bool SaveStadiumPreset(const StadiumPreset& preset);

    // The piece template at a code's path from the "StadiumsData" content, or none.
    static std::optional<PieceTemplate> LoadPiece(std::string_view code);

    engine::Transform* worldRoot = nullptr;
    int currentIndex = -1;
    std::optional<Cricket::DataLayer::CustomizableStadiumSlot> stadiumSlot;
};

}  // namespace StadiumBuilder
