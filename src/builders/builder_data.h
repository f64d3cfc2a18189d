#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builders/part_ids.h"
#include "engine/image/texture2d.h"
#include "engine/math/color.h"
#include "engine/render/material.h"

namespace engine {
class GameObject;
}

// The character builder's authored data: materials, masks, letters, colour palettes and the
// part recipes, read from content once and checked.
namespace Presentation {

using TexturePtr = std::shared_ptr<engine::image::Texture2D>;
using MaterialPtr = std::shared_ptr<engine::Material>;

// A content file of the builder, read through the game's content path; false with the reason.
bool ReadBuilderText(std::string_view resourcePath, std::string& text, std::string& error);
// A picture of the builder's content (cached by path for the run); null with the reason.
TexturePtr LoadBuilderTexture(std::string_view resourcePath, std::string& error);

struct PatternPair {
    std::string patternName;
    TexturePtr primaryPattern;
    TexturePtr secondaryPattern;
};

class CharacterBuilderData {
public:
    static constexpr std::string_view kResourcePath = "Character/CharacterData/CharacterBuilderData";

    // The asset of the content folder, read and checked on first use; null (logged) when it is
    // missing or breaks its expectations. Reset() forgets it (tests, another content folder).
    static std::shared_ptr<const CharacterBuilderData> Get();
    static void Reset();
    // Reads and checks an asset; null with the reason.
    static std::shared_ptr<const CharacterBuilderData> Load(std::string_view resourcePath,
                                                            std::string& error);

    std::vector<MaterialPtr> numberMaterials;
    std::vector<MaterialPtr> eyeMaterials;
    std::vector<MaterialPtr> jerseyNameMaterials;
    std::vector<MaterialPtr> tattooMaterials;
    std::vector<PatternPair> patternTextures;
    TexturePtr jerseyTexture;
    TexturePtr accessoryTexture;
    PatternPair accessoryPatternTexPair;
    std::vector<TexturePtr> playerNameLetterTexs;
    MaterialPtr jerseyMaterial;
    MaterialPtr primaryPatternMaterial;
    MaterialPtr secondaryPatternMaterial;
    MaterialPtr accessoryMaterial;
    MaterialPtr primaryAccessoryMaterial;
    MaterialPtr secondaryAccessoryMaterial;
    std::vector<PatternPair> patternTexturesMenu;

    // The texture of a letter "A" to "Z" (a code point); null for anything else.
    TexturePtr GetPlayerLetterTex(char32_t letter) const;
    // The last pattern of that name and its position; -1 when none.
    static int FindPattern(const std::vector<PatternPair>& list, std::string_view name);
};

struct ColorPaletteItem {
    std::string sprite;
    engine::Color color;
};

struct ColorPalette {
    CharacterPartType partType = CharacterPartType::None;
    bool supportsMoreColors = false;
    std::string paletteTags;
    std::vector<ColorPaletteItem> items;
    std::vector<ColorPaletteItem> secondaryItems;
};

class CharacterColorPaletteData {
public:
    static constexpr std::string_view kResourcePath = "Character/CharacterData/CharacterColorPaletteData";
    static std::shared_ptr<const CharacterColorPaletteData> Load(std::string_view resourcePath,
                                                                 std::string& error);

    std::vector<ColorPalette> colorPalettes;
    // The first palette of the part type, or null.
    const ColorPalette* GetColorPalette(CharacterPartType partType) const;
    bool hasColorData(CharacterPartType partType) const { return GetColorPalette(partType) != nullptr; }
};

enum class ScaleAxis { None = 0, Horizontal = 1, Vertical = 2 };

// A part variant described for the customisation screens. `kind` is one of ColorRecipe,
// MaterialRecipe, MeshMaterialRecipe, MeshMaterialColorRecipe, ScaleModelRecipe, TextureRecipe,
// TextureColorRecipe.
struct CustomizationPartRecipe {
    std::string kind;
    std::string name;
    std::optional<engine::Color> color;
    std::string mesh;
    std::string material;
    std::string texture;
    float value = 0;
    ScaleAxis axis = ScaleAxis::None;

    // A new object for the mesh kinds (a primitive named by `mesh`), else nothing (logged).
    engine::GameObject* GeneratePartFromRecipe() const;
};

struct CharacterCustomizationPart {
    std::string presetID;
    CustomizationPartRecipe recipe;
};

struct CharacterCustomizationPartContainer {
    CharacterPartType partType = CharacterPartType::None;
    std::vector<CharacterCustomizationPart> partsData;
};

class CharacterPartData {
public:
    static constexpr std::string_view kResourcePath = "Character/CharacterData/CharacterData";
    static std::shared_ptr<const CharacterPartData> Load(std::string_view resourcePath, std::string& error);

    std::vector<CharacterCustomizationPartContainer> partsDataContainer;
    // The part of an id among the containers of its type, else that container's "<code>_DEFAULT".
    const CharacterCustomizationPart* GetCharacterCustomizationPartForPresetID(
        std::string_view presetID) const;
};

}  // namespace Presentation
