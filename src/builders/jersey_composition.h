#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builders/builder_data.h"
#include "data/records/character_preset.h"
#include "engine/math/color.h"

// Per-pixel composition of kit textures (shirt, trousers, accessories) and their run-long caches,
// and the jersey text colour table kept in the preference store.
namespace Presentation {

struct JerseyTextureSet {
    TexturePtr shirtTex;
    TexturePtr pantTex;
};

namespace Jersey {

// The jersey pattern key colour of the global rig constants (red when they are not loaded).
engine::Color PatternKeyColour();

// Shirt and trousers: a primary-mask pixel near blue takes pattern colour 1 flat; else a
// secondary-mask pixel near the pattern key colour is base x pattern colour 2; else base x shirt
// (or trouser) colour. Without a mask, or with masks of another pixel count, both are the base.
JerseyTextureSet CreatePantAndShirtJersey(const TexturePtr& whiteJersy, const TexturePtr& primaryPattern,
                                          const TexturePtr& secondaryPattern, const engine::Color& shirtColor,
                                          const engine::Color& pantColor, const engine::Color& patterColor1,
                                          const engine::Color& patternColor2);
// One flat texture: colour 1, colour 2 or the main colour by the masks. The base without a
// primary mask; null when the pixel counts differ.
TexturePtr CreateJersy(const TexturePtr& whiteJersy, const TexturePtr& primaryPattern,
                       const TexturePtr& secondaryPattern, const engine::Color& mainColor,
                       const engine::Color& patterColor1, const engine::Color& patternColor2);
TexturePtr CreateMainJerseyWithColor(const TexturePtr& whiteJersy, const engine::Color& color);

// The three kit values joined by "_".
std::string GetKeyForJerseySet(std::string_view jerseyColor, std::string_view pattern,
                               std::string_view patternColor);

// The three values of a kit (text after the first "_" of its last JC, JP and JR entries).
struct KitValues {
    std::string jerseyColor;
    std::string pattern;
    std::string patternColor;
};
KitValues ReadKitValues(const Cricket::DataLayer::TeamPreset& preset);
// The colours and pattern name the values give (white shirt and trousers, black pattern colours
// where a colour is missing or does not read).
struct KitColours {
    engine::Color shirt = engine::Color::white;
    engine::Color pant = engine::Color::white;
    engine::Color pattern1 = engine::Color::black;
    engine::Color pattern2 = engine::Color::black;
    std::string patternName;
};
KitColours ReadKitColours(const KitValues& values);

// The CIE 1976 colour distance (ΔE*ab) of two sRGB colours: about 2 is the least a person sees,
// 30 and more reads as another colour at a glance.
float ColourDistance(const engine::Color& a, const engine::Color& b);
// Two sides whose shirts read alike cannot be told apart on the field: as in the game, the away
// side (`away`) changes to a clash shirt, the colour of its own kit (its trousers, its pattern,
// else white or navy) that lies farthest from the home side's shirt and pattern; its cap and
// helmet follow. Kits that differ by kClashDistance or more stay as they are.
inline constexpr float kClashDistance = 40.0f;
void AvoidKitClash(const Cricket::DataLayer::TeamPreset& home, Cricket::DataLayer::TeamPreset& away);

// The run-long cache of composed kits by jersey key.
std::map<std::string, JerseyTextureSet, std::less<>>& SavedTextures();
// Composes a kit's pair and caches it under its key (replacing one of the same key).
void CreateTeamJersey(const Cricket::DataLayer::TeamPreset& teamPreset, const CharacterBuilderData& data);

// Accessories: a base pixel near red becomes the primary colour; then a secondary-mask pixel near
// blue multiplies it by the secondary colour, else a primary-mask pixel near red by the primary.
TexturePtr ComposeAccessory(const TexturePtr& base, const TexturePtr& primaryMask,
                            const TexturePtr& secondaryMask, const engine::Color& primary,
                            const engine::Color& secondary);
std::string GetKeyForAccesoryTex(std::string_view color1, std::string_view color2);
std::map<std::string, TexturePtr, std::less<>>& SavedAccessoryTextures();
// Composes and caches a kit's accessory texture under its colour texts as written (an earlier
// texture of the same key stays).
void CreateAccessoryTexture(const Cricket::DataLayer::TeamPreset& teamPreset,
                            const CharacterBuilderData& data);
// The cached texture under the colours' upper-case digits, else a new composition (not cached).
TexturePtr CreateAccessoryTextureWithColors(const CharacterBuilderData& data, const engine::Color& primary,
                                            const engine::Color& secondary);

// Forgets both caches (tests).
void ClearCaches();

}  // namespace Jersey

// The lettering colour of each kit by its nation entry ("JE_" and the team), saved under
// "PlayerJerseyColor".
struct JerseyTextColorRow {
    std::string CountryId;
    engine::Color32 JerseyTColor{255, 255, 255, 255};
};

class JerseyTextColors {
public:
    static constexpr std::string_view kPrefsKey = "PlayerJerseyColor";
    static constexpr std::string_view kDefaultsPath = "Character/CharacterData/JerseyTextColors";

    // The strict reader of the saved table: {"jtcs":[{"CountryId":"JE_x","JerseyTColor":[r,g,b,a]}]}
    // with channels 0 to 255 and non-empty ids; nullopt with the reason for anything else.
    static std::optional<std::vector<JerseyTextColorRow>> Parse(std::string_view text,
                                                                std::string* error = nullptr);
    static std::string Write(const std::vector<JerseyTextColorRow>& rows);
    // The authored default table (empty, logged, when the content is missing or bad).
    static const std::vector<JerseyTextColorRow>& Defaults();
    static void ResetDefaults();

    // Class-wide lettering colour of the kit last dressed and whether it applies.
    static engine::Color32 jerseyTextColor;
    static bool changeJerseyTextColor;

    // The step the complete dressing runs with a kit's nation entry: a missing or unreadable saved
    // table is (re)written from the defaults; the last row of that nation sets the colour.
    static void ApplyForNation(std::string_view nationEntry);
};

}  // namespace Presentation
