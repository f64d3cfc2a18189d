/*
 * Turns a stadium preset, a JSON record of piece codes, into a tree of game objects. LoadStadium,
 * LoadStadiumByIndex and LoadRandomStadium differ in where the JSON comes from and meet in
 * GenerateStadium, which checks it before GenerateStadiumWithPreset builds from it. A StadiumSet
 * loads the templates and hangs the pieces under named parents. The set then stays on the
 * stadium's root object, so that single pieces can be swapped later through the parents it
 * remembers.
 */
#include "builders/stadium/stadium_generator.h"

#include <utility>

#include "builders/stadium/stadium_piece_codes.h"
#include "data/records/data_events.h"
#include "data/records/record_io.h"
#include "engine/core/game_object.h"
#include "engine/json/json.h"
#include "engine/log/debug.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"
#include "foundation/content/globals.h"
#include "foundation/save/save_manager.h"

namespace StadiumBuilder {

namespace {

constexpr const char* kBundle = "StadiumsData";

// Null means that no text was delivered. The callback writes to a local through a reference, so it
// has to run before EventAsync returns.
std::shared_ptr<Content::TextAsset> LoadText(std::string_view path) {
    std::shared_ptr<Content::TextAsset> text;
    Utils::EventAsync(GameEvents::AssetEvents::LoadTextAssetEvent(
        kBundle, std::string(path), [&text](std::shared_ptr<Content::TextAsset> t) { text = std::move(t); }));
    return text;
}

}  // namespace

// The single slots in assembly order.
struct StadiumSet::Slot {
    // The key FindSlot compares with the category taken from a piece's name.
    std::string_view category;
    const char* parentName;
    // Pointers to members let one loop read the code from any preset and store the piece and its
    // parent in any set, without a branch per category.
    std::string StadiumPreset::*code;
    engine::GameObject* StadiumSet::*piece;
    engine::GameObject* StadiumSet::*parent;
};

namespace {
using S = StadiumSet;
// The row order is the build order, and a row's index is also its index in the template array of
// SetUpStadium, so both arrays have to keep the same length. Stands have no row because they share
// one parent.
const std::array<StadiumSet::Slot, 10>& Slots() {
    static const std::array<StadiumSet::Slot, 10> slots = {{
        {StadiumCodes::CAMERAMAN_SET_PRESETCODE, "CMS_Parent", &StadiumPreset::CameraManSet, &S::cameraManSet,
         &S::cameraManSetParent},
        {StadiumCodes::ENVIRONMENT_PRESETCODE, "ENV_Parent", &StadiumPreset::Environment, &S::environment,
         &S::environmentParent},
        {StadiumCodes::FENCE_PRESETCODE, "FEN_Parent", &StadiumPreset::Fence, &S::fence, &S::fenceParent},
        {StadiumCodes::ROPE_PRESETCODE, "ROP_Parent", &StadiumPreset::Rope, &S::rope, &S::ropesParent},
        {StadiumCodes::GROUND_PRESETCODE, "GRO_Parent", &StadiumPreset::Ground, &S::ground, &S::groundParent},
        {StadiumCodes::LIGHT_PRESETCODE, "LIG_Parent", &StadiumPreset::Light, &S::lights, &S::lightsParent},
        {StadiumCodes::SKY_BOX_PRESETCODE, "SKY_Parent", &StadiumPreset::Sky, &S::sky, &S::skyParent},
        {StadiumCodes::PITCH_PRESETCODE, "PIT_Parent", &StadiumPreset::Pitch, &S::pitch, &S::pitchParent},
        {StadiumCodes::ADBANNER_PRESETCODE, "Ad_Parent", &StadiumPreset::AdBanner, &S::adBanner,
         &S::adBannerParent},
        {StadiumCodes::GROUNDAD_PRESETCODE, "GROUNDAD_Parent", &StadiumPreset::GroundAd, &S::groundAd,
         &S::groundAdParent},
    }};
    return slots;
}
}  // namespace

// Returns null for a category without a row, which callers have to check.
const StadiumSet::Slot* StadiumSet::FindSlot(std::string_view category) const {
    for (const Slot& s : Slots()) {
        if (s.category == category) {
            return &s;
        }
    }
    return nullptr;
}

void StadiumSet::SetUpStadium(const StadiumPreset& preset, engine::GameObject* root) {
    // Populate: every template first, so a missing one leaves only its own slot empty.
    std::array<std::optional<PieceTemplate>, 10> singles;
    for (std::size_t i = 0; i < Slots().size(); ++i) {
        singles[i] = StadiumGenerator::LoadPiece(preset.*(Slots()[i].code));
    }
    std::array<std::optional<PieceTemplate>, 6> standTemplates;
    // Bounded by both sizes, so a preset with four stands leaves templates 4 and 5 empty and the
    // loop below skips them.
    for (std::size_t i = 0; i < standTemplates.size() && i < preset.Stands.size(); ++i) {
        standTemplates[i] = StadiumGenerator::LoadPiece(preset.Stands[i]);
    }
    // Instantiate and parent.
    for (std::size_t i = 0; i < Slots().size(); ++i) {
        const Slot& s = Slots()[i];
        if (!singles[i]) {
            continue;
        }
        // The object is named after its preset code, and ReplaceItemsAtSameParent depends on that
        // form of name to find a piece's category.
        engine::GameObject* piece = singles[i]->Build(preset.*(s.code));
        engine::GameObject* parent = engine::GameObject::Create(s.parentName);
        piece->transform()->SetParent(parent->transform());
        parent->transform()->SetParent(root->transform(), false);
        parent->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        // Piece and parent are stored together, so a skipped slot has neither, and a null parent
        // later tells that the slot was never filled.
        this->*(s.piece) = piece;
        this->*(s.parent) = parent;
    }
    // Created even when no stand could be loaded, unlike the parents of the single slots.
    standsParent = engine::GameObject::Create("STANDS_Parent");
    for (std::size_t i = 0; i < stands.size(); ++i) {
        if (!standTemplates[i]) {
            continue;
        }
        // Reading the code at i stays in range, because a template exists here only if the preset
        // had an entry at that index.
        stands[i] = standTemplates[i]->Build(preset.Stands[i], standsParent->transform());
        // Orient: stand i faces the ground from 60 i degrees about the up axis.
        stands[i]->transform()->SetLocalEulerAngles(engine::Vector3(0, 60.0f * static_cast<float>(i), 0));
    }
    standsParent->transform()->SetParent(root->transform(), false);
    standsParent->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
}

// Swaps the piece of the slot that the new piece's name points to. When it returns early, the new
// piece is neither attached nor destroyed and remains the caller's to deal with.
void StadiumSet::ReplaceItemsAtSameParent(engine::GameObject* newPiece) {
    if (newPiece == nullptr) {
        return;
    }
    const Slot* slot = FindSlot(StadiumCodes::CategoryOf(newPiece->name()));
    if (slot == nullptr || this->*(slot->parent) == nullptr) {
        // Stands use ReplaceStands; a category that had no piece has no parent to take it.
        return;
    }
    newPiece->transform()->SetParent((this->*(slot->parent))->transform(), false);
    if (engine::GameObject* old = this->*(slot->piece)) {
        engine::Object::Destroy(old);
    }
    this->*(slot->piece) = newPiece;
}

// Finds the old stand by pointer, not by name, since several stands may carry the same code. If it
// is not one of this set's stands, nothing changes.
void StadiumSet::ReplaceStands(engine::GameObject* oldStands, engine::GameObject* newStands) {
    if (oldStands == nullptr || newStands == nullptr || standsParent == nullptr) {
        return;
    }
    // Taken by reference, so that the assignment below writes into the array itself.
    for (engine::GameObject*& stand : stands) {
        if (stand == oldStands) {
            newStands->transform()->SetParent(standsParent->transform(), false);
            // The angle belongs to the place in the ring, not to the piece: a stand put in place 2
            // has to take over its 120 degrees. It is read before the old stand is destroyed.
            newStands->transform()->SetLocalRotation(oldStands->transform()->localRotation());
            engine::Object::Destroy(oldStands);
            stand = newStands;
            return;
        }
    }
}

// Gives no template in three cases: a code that maps to no path is passed over silently, an
// undelivered asset logs a warning, and a text that does not parse logs an error. Callers treat
// them alike and leave the place empty.
std::optional<PieceTemplate> StadiumGenerator::LoadPiece(std::string_view code) {
    const std::optional<std::string> path = StadiumCodes::GetPrefabFromPresetCode(code);
    if (!path) {
        return std::nullopt;
    }
    std::shared_ptr<Content::PrefabAsset> asset;
    Utils::EventAsync(GameEvents::AssetEvents::LoadPrefabEvent(
        kBundle, *path, [&asset](std::shared_ptr<Content::PrefabAsset> a) { asset = std::move(a); }));
    if (asset == nullptr) {
        engine::Debug::LogWarning("StadiumGenerator : no stadium piece at " + *path);
        return std::nullopt;
    }
    std::string error;
    std::optional<PieceTemplate> piece = PieceTemplate::Parse(asset->text, &error);
    if (!piece) {
        engine::Debug::LogError("StadiumGenerator : stadium piece " + *path + " is unusable : " + error);
    }
    return piece;
}

std::optional<StadiumPreset> StadiumGenerator::ExtractStadiumPreset(std::string_view json,
                                                                    std::string* error) {
    StadiumPreset preset;
    // Emptied before reading, so that entries a new preset may start with cannot count towards the
    // limit of six.
    preset.Stands.clear();
    std::string why;
    const std::optional<engine::json::Value> root = engine::json::TryParse(json, &why);
    // The root is tested separately from the record reading below, which gives a plain message for
    // text that is not an object at all.
    if (!root || !root->IsObject()) {
        if (error != nullptr) {
            *error = "the stadium preset is not a JSON object" + (why.empty() ? std::string() : ": " + why);
        }
        return std::nullopt;
    }
    if (!Cricket::DataLayer::ParseRecord(json, preset, why)) {
        if (error != nullptr) {
            *error = why;
        }
        return std::nullopt;
    }
    if (preset.Stands.size() > 6) {
        if (error != nullptr) {
            *error = "a stadium has six stands, the preset names " + std::to_string(preset.Stands.size());
        }
        return std::nullopt;
    }
    // Pads short lists with empty codes, so a preset naming four stands comes back with six
    // entries, the last two empty. Seven have already been refused above.
    preset.Stands.resize(6);
    return preset;
}

std::string StadiumGenerator::GenerateStadiumPresetString(const StadiumPreset& preset) {
    return engine::json::ToJson(preset);
}

bool StadiumGenerator::SaveStadiumPreset(const StadiumPreset& preset) {
    return SaveManager::SetString(StadiumCodes::CURRENT_STADIUM_KEY, GenerateStadiumPresetString(preset));
}

// Returns null after logging the reason when the preset is unusable, and no object has been
// created by then.
engine::GameObject* StadiumGenerator::GenerateStadium(std::string_view json) {
    std::string error;
    const std::optional<StadiumPreset> preset = ExtractStadiumPreset(json, &error);
    if (!preset) {
        engine::Debug::LogError("StadiumGenerator : the stadium preset is unusable : " + error);
        return nullptr;
    }
    return GenerateStadiumWithPreset(*preset);
}

engine::GameObject* StadiumGenerator::GenerateStadiumWithPreset(const StadiumPreset& preset) {
    // Shared ownership lets the set pass from this call to the component on the root object.
    auto set = std::make_shared<StadiumSet>(this);
    engine::GameObject* root = engine::GameObject::Create("Stadium");
    set->SetUpStadium(preset, root);
    // The stadium is scaled only when it has a world root to go under. The scale is written after
    // the parenting, so it is the final local value, and it falls back to 1 when there is no
    // Globals instance.
    if (worldRoot != nullptr) {
        root->transform()->SetParent(worldRoot, true);
        const float s = Globals::Instance() != nullptr ? Globals::Instance()->stadiumScale : 1.0f;
        root->transform()->SetLocalScale(engine::Vector3(s, s, s));
    }
    // The generator lives for one request; the set outlives it.
    set->stadiumGenerator = nullptr;
    // The move hands over this function's reference, so from here on the component keeps the set
    // alive.
    root->AddComponent<StadiumBaseData>()->stadiumSet = std::move(set);
    return root;
}

// An empty string asks for the default preset. A non-empty string that is unusable gives null and
// does not fall back to the default.
engine::GameObject* StadiumGenerator::LoadStadium(std::string_view presetString) {
    if (!presetString.empty()) {
        return GenerateStadium(presetString);
    }
    const std::shared_ptr<Content::TextAsset> text = LoadText(StadiumCodes::defaultPresetPath);
    return text != nullptr ? GenerateStadium(text->text) : nullptr;
}

engine::GameObject* StadiumGenerator::LoadStadiumByIndex(int index) {
    // Recorded before the checks, so the index changes even when the call goes on to return null.
    currentIndex = index;
    const std::shared_ptr<Content::TextAsset> text = LoadText(StadiumCodes::allStadiumPresetsPath);
    if (text == nullptr) {
        return nullptr;
    }
    const std::optional<engine::json::Value> root = engine::json::TryParse(text->text);
    const engine::json::Value* list = root && root->IsObject() ? root->Find("Presets") : nullptr;
    // The list is tested before it is used, and a negative index is refused before the cast to an
    // unsigned type. With three presets, 0 to 2 are accepted and 3 gives null.
    if (list == nullptr || !list->IsArray() || index < 0 ||
        static_cast<std::size_t>(index) >= list->Count()) {
        return nullptr;
    }
    // The entry is written back to text so that it passes the same checks as a preset from any
    // other source.
    return GenerateStadium(engine::json::Dump((*list)[static_cast<std::size_t>(index)]));
}

// Nothing is drawn at random here: the saved slot id, "slot_0" by default, decides the stadium.
engine::GameObject* StadiumGenerator::LoadRandomStadium() {
    const std::string slotId = SaveManager::GetString("CurrentCustomisingStadiumSlot", "slot_0");
    // Cleared first, so that a request without an answer cannot leave the slot of an earlier call
    // in use.
    stadiumSlot.reset();
    Utils::EventAsync(GameEvents::Data::StadiumInfo::GetStadiumSlotEvent(
        slotId, [this](const Cricket::DataLayer::CustomizableStadiumSlot* slot) {
            if (slot != nullptr) {
                // Copies the slot, so the member does not depend on the pointer once the callback
                // is over.
                stadiumSlot = *slot;
            }
        }));
    // The preset is tried out before building, because GenerateStadium would answer a bad one with
    // null instead of moving on to the default below.
    if (stadiumSlot && ExtractStadiumPreset(stadiumSlot->stadiumPreset)) {
        return GenerateStadium(stadiumSlot->stadiumPreset);
    }
    engine::Debug::LogWarning("StadiumGenerator : stadium slot " + slotId +
                              " gave no preset, building the default");
    return LoadStadium("");
}

}  // namespace StadiumBuilder
