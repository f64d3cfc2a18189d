/*
 * Turns the character builder's JSON content into checked runtime objects. A Load reads the text,
 * fills plain spec structs through their Fields visitors, then converts names, colours and paths
 * into part types, colour values, and shared textures and materials. The first failure ends a Load
 * with null and a reason in `error`, and the half-built object is dropped. Two function-local
 * statics hold the shared state: the builder data behind Get, and the textures by path; Reset
 * clears both. Palettes and parts are not cached here, so loading them again reads the content
 * again.
 */
#include "builders/builder_data.h"

#include <map>

#include "engine/core/game_object.h"
#include "engine/json/json.h"
#include "engine/log/debug.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/content/content_reader.h"

namespace Presentation {

namespace {

// The specs mirror the JSON: Fields passes each key with a reference to its member to the visitor,
// so a new member needs a line there as well to be read. Colour and texture stay strings until
// MakeMaterial resolves them.
struct MaterialSpec {
    std::string name;
    std::string color = "FFFFFF";
    std::string texture;
    int queue = 2000;
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("color", color);
        v("texture", texture);
        v("queue", queue);
    }
};

struct PatternSpec {
    std::string patternName;
    std::string primaryPattern;
    std::string secondaryPattern;
    template <class V>
    void Fields(V& v) {
        v("patternName", patternName);
        v("primaryPattern", primaryPattern);
        v("secondaryPattern", secondaryPattern);
    }
};

// Holds paths and material specs only; no texture is opened while this is read.
// CharacterBuilderData::Load resolves the members afterwards, in an order that its size checks
// depend on.
struct BuilderDataSpec {
    std::vector<MaterialSpec> numberMaterials, eyeMaterials, jerseyNameMaterials, tattooMaterials;
    std::vector<PatternSpec> patternTextures;
    std::string jerseyTexture, accessoryTexture;
    PatternSpec accessoryPatternTexPair;
    std::vector<std::string> playerNameLetterTexs;
    MaterialSpec jerseyMaterial, primaryPatternMaterial, secondaryPatternMaterial, accessoryMaterial,
        primaryAccessoryMaterial, secondaryAccessoryMaterial;
    std::vector<PatternSpec> patternTexturesMenu;
    template <class V>
    void Fields(V& v) {
        v("numberMaterials", numberMaterials);
        v("eyeMaterials", eyeMaterials);
        v("jerseyNameMaterials", jerseyNameMaterials);
        v("tattooMaterials", tattooMaterials);
        v("patternTextures", patternTextures);
        v("jerseyTexture", jerseyTexture);
        v("accessoryTexture", accessoryTexture);
        v("accessoryPatternTexPair", accessoryPatternTexPair);
        v("playerNameLetterTexs", playerNameLetterTexs);
        v("jerseyMaterial", jerseyMaterial);
        v("primaryPatternMaterial", primaryPatternMaterial);
        v("secondaryPatternMaterial", secondaryPatternMaterial);
        v("accessoryMaterial", accessoryMaterial);
        v("primaryAccessoryMaterial", primaryAccessoryMaterial);
        v("secondaryAccessoryMaterial", secondaryAccessoryMaterial);
        v("patternTexturesMenu", patternTexturesMenu);
    }
};

struct PaletteItemSpec {
    std::string sprite;
    std::string color;
    template <class V>
    void Fields(V& v) {
        v("sprite", sprite);
        v("color", color);
    }
};

// The part type stays a name here, so that Load can refuse an unknown one with a message that
// quotes it.
struct PaletteSpec {
    std::string partType;
    bool supportsMoreColors = false;
    std::string paletteTags;
    std::vector<PaletteItemSpec> items, secondaryItems;
    template <class V>
    void Fields(V& v) {
        v("partType", partType);
        v("supportsMoreColors", supportsMoreColors);
        v("paletteTags", paletteTags);
        v("items", items);
        v("secondaryItems", secondaryItems);
    }
};

struct PaletteDataSpec {
    std::vector<PaletteSpec> colorPalettes;
    template <class V>
    void Fields(V& v) {
        v("colorPalettes", colorPalettes);
    }
};

struct RecipeSpec {
    std::string kind;
    std::string name;
    std::string color;
    std::string mesh;
    std::string material;
    std::string texture;
    float value = 0;
    // Kept as a plain int so that Load can check its range before casting it to ScaleAxis.
    int axis = 0;
    template <class V>
    void Fields(V& v) {
        v("kind", kind);
        v("name", name);
        v("color", color);
        v("mesh", mesh);
        v("material", material);
        v("texture", texture);
        v("value", value);
        v("axis", axis);
    }
};

struct PartSpec {
    std::string presetID;
    RecipeSpec recipe;
    template <class V>
    void Fields(V& v) {
        v("presetID", presetID);
        v("recipe", recipe);
    }
};

struct ContainerSpec {
    std::string partType;
    std::vector<PartSpec> partsData;
    template <class V>
    void Fields(V& v) {
        v("partType", partType);
        v("partsData", partsData);
    }
};

struct PartDataSpec {
    std::vector<ContainerSpec> partsDataContainer;
    template <class V>
    void Fields(V& v) {
        v("partsDataContainer", partsDataContainer);
    }
};

// Shared first step of the three Load functions: fetch the text, then parse it into `spec`. On
// false the spec may be partly filled and must not be used.
template <class T>
bool ReadSpec(std::string_view path, T& spec, std::string& error) {
    std::string text;
    if (!ReadBuilderText(path, text, error)) {
        return false;
    }
    if (!engine::json::FromJson(text, spec, &error)) {
        // Only parse errors get the path put in front; the message from ReadBuilderText already
        // names it.
        error = std::string(path) + ": " + error;
        return false;
    }
    return true;
}

// Returns a new material on each call, but its texture comes from the cache, so two specs with the
// same path share one texture object. Null means `error` holds the reason.
MaterialPtr MakeMaterial(const MaterialSpec& spec, std::string& error) {
    auto material = std::make_shared<engine::Material>();
    material->name = spec.name;
    auto colour = ParseColour(spec.color);
    if (!colour) {
        error = "material " + spec.name + ": colour '" + spec.color + "' is not RRGGBB";
        return nullptr;
    }
    material->SetColor(*colour);
    material->renderQueue = spec.queue;
    // An empty path is allowed and leaves the main texture unset; a path that fails to load fails
    // the material.
    if (!spec.texture.empty()) {
        TexturePtr texture = LoadBuilderTexture(spec.texture, error);
        if (!texture) {
            return nullptr;
        }
        material->SetMainTexture(texture);
    }
    return material;
}

// Appends in the order of the specs, which matters for lists read by position. On failure `out`
// keeps the materials made so far, so the caller has to discard it, as Load does by dropping its
// whole object.
bool MakeMaterials(const std::vector<MaterialSpec>& specs, std::vector<MaterialPtr>& out,
                   std::string& error) {
    for (const MaterialSpec& spec : specs) {
        MaterialPtr m = MakeMaterial(spec, error);
        if (!m) {
            return false;
        }
        out.push_back(std::move(m));
    }
    return true;
}

// Dereferences both pointers, so call it only with loaded textures.
bool SameSize(const TexturePtr& a, const TexturePtr& b) {
    return a->width() == b->width() && a->height() == b->height();
}

// Fills `out` in place and needs `base` already loaded, because both masks are compared with its
// width and height. On false `out` may be half filled.
bool MakePattern(const PatternSpec& spec, const TexturePtr& base, PatternPair& out, std::string& error) {
    out.patternName = spec.patternName;
    out.primaryPattern = LoadBuilderTexture(spec.primaryPattern, error);
    // The second mask is tried only if the first loaded; otherwise a second failure would
    // overwrite the reason for the first.
    out.secondaryPattern = out.primaryPattern ? LoadBuilderTexture(spec.secondaryPattern, error) : nullptr;
    if (!out.primaryPattern || !out.secondaryPattern) {
        return false;
    }
    if (!SameSize(out.primaryPattern, base) || !SameSize(out.secondaryPattern, base)) {
        error = "pattern " + spec.patternName + ": its masks are not the size of their base texture";
        return false;
    }
    return true;
}

// Returned by reference so that Get fills and Reset empties the same slot. As a function-local
// static it is built on first use, whatever the start-up order of other globals.
std::shared_ptr<const CharacterBuilderData>& Cached() {
    static std::shared_ptr<const CharacterBuilderData> data;
    return data;
}

// The transparent std::less<> lets find take a string_view directly, without building a
// std::string for each lookup.
std::map<std::string, TexturePtr, std::less<>>& TextureCache() {
    static std::map<std::string, TexturePtr, std::less<>> cache;
    return cache;
}

}  // namespace

bool ReadBuilderText(std::string_view resourcePath, std::string& text, std::string& error) {
    auto asset = ContentReader::LoadAssetType<Content::ScriptableObjectAsset>(resourcePath);
    if (!asset) {
        error = "no character content at " + std::string(resourcePath);
        return false;
    }
    text = asset->text;
    return true;
}

// A failed load is not remembered, so the next call for that path tries again. Callers share the
// cached object: a change made through one pointer is seen by the others.
TexturePtr LoadBuilderTexture(std::string_view resourcePath, std::string& error) {
    auto& cache = TextureCache();
    if (auto it = cache.find(resourcePath); it != cache.end()) {
        return it->second;
    }
    auto asset = ContentReader::LoadAssetType<Content::TextureAsset>(resourcePath);
    if (!asset) {
        error = "no character texture at " + std::string(resourcePath);
        return nullptr;
    }
    auto texture = std::make_shared<engine::image::Texture2D>();
    // The asset's `text` member carries the encoded image bytes here, not readable text.
    if (!texture->LoadImage(asset->text)) {
        error = "character texture " + std::string(resourcePath) + ": " + texture->LastError();
        return nullptr;
    }
    // Keeps what follows the last slash. With no slash, rfind gives npos and adding 1 wraps to 0,
    // so the whole path becomes the name.
    texture->name = std::string(resourcePath.substr(resourcePath.rfind('/') + 1));
    cache.emplace(std::string(resourcePath), texture);
    return texture;
}

// Only a successful load sticks. After a failure the slot stays null, so each further call reads
// the content and logs the error again.
std::shared_ptr<const CharacterBuilderData> CharacterBuilderData::Get() {
    auto& data = Cached();
    if (!data) {
        std::string error;
        data = Load(kResourcePath, error);
        if (!data) {
            engine::Debug::LogError("CharacterBuilderData - " + error);
        }
    }
    return data;
}

// Both caches go together, since builder data made later would otherwise pick up textures of the
// old content. Only the cache's own references are dropped: data a caller still holds stays valid.
void CharacterBuilderData::Reset() {
    Cached().reset();
    TextureCache().clear();
}

// Runs from cheap dependencies to dependants: base textures first, then the patterns measured
// against them, then the list sizes, then the materials. `data` is handed out only once the last
// step has passed, so a caller never sees a partial object.
std::shared_ptr<const CharacterBuilderData> CharacterBuilderData::Load(std::string_view resourcePath,
                                                                       std::string& error) {
    BuilderDataSpec spec;
    if (!ReadSpec(resourcePath, spec, error)) {
        return nullptr;
    }
    auto data = std::make_shared<CharacterBuilderData>();
    data->jerseyTexture = LoadBuilderTexture(spec.jerseyTexture, error);
    // Skipped when the jersey texture failed, which keeps that first error message.
    data->accessoryTexture = data->jerseyTexture ? LoadBuilderTexture(spec.accessoryTexture, error) : nullptr;
    if (!data->jerseyTexture || !data->accessoryTexture) {
        return nullptr;
    }
    for (const PatternSpec& p : spec.patternTextures) {
        // The entry is added before it is known to be good; a failure leaves it unfinished, and it
        // disappears with `data`.
        if (!MakePattern(p, data->jerseyTexture, data->patternTextures.emplace_back(), error)) {
            return nullptr;
        }
    }
    for (const PatternSpec& p : spec.patternTexturesMenu) {
        if (!MakePattern(p, data->jerseyTexture, data->patternTexturesMenu.emplace_back(), error)) {
            return nullptr;
        }
    }
    if (!MakePattern(spec.accessoryPatternTexPair, data->accessoryTexture, data->accessoryPatternTexPair,
                     error)) {
        return nullptr;
    }
    // GetPlayerLetterTex finds a letter by its distance from 'A', so a missing or extra entry
    // could shift the letters after it.
    if (spec.playerNameLetterTexs.size() != 26) {
        error = "the builder data needs 26 letter textures, A to Z; it has " +
                std::to_string(spec.playerNameLetterTexs.size());
        return nullptr;
    }
    for (const std::string& path : spec.playerNameLetterTexs) {
        TexturePtr letter = LoadBuilderTexture(path, error);
        if (!letter) {
            return nullptr;
        }
        data->playerNameLetterTexs.push_back(std::move(letter));
    }
    if (spec.numberMaterials.size() != 10) {
        error = "the builder data needs 10 digit materials, 0 to 9; it has " +
                std::to_string(spec.numberMaterials.size());
        return nullptr;
    }
    // Eye materials need at least one entry; the jersey name and tattoo lists may be empty and
    // still load.
    if (spec.eyeMaterials.empty()) {
        error = "the builder data has no eye material";
        return nullptr;
    }
    if (!MakeMaterials(spec.numberMaterials, data->numberMaterials, error) ||
        !MakeMaterials(spec.eyeMaterials, data->eyeMaterials, error) ||
        !MakeMaterials(spec.jerseyNameMaterials, data->jerseyNameMaterials, error) ||
        !MakeMaterials(spec.tattooMaterials, data->tattooMaterials, error)) {
        return nullptr;
    }
    // Pairs each destination with its spec so that one loop body handles all six. The first
    // element spells out std::pair to give the list its type, and the others convert to it. The
    // bindings are copied pointers, so writing through `slot` reaches `data`.
    for (auto [slot, s] : {std::pair{&data->jerseyMaterial, &spec.jerseyMaterial},
                           {&data->primaryPatternMaterial, &spec.primaryPatternMaterial},
                           {&data->secondaryPatternMaterial, &spec.secondaryPatternMaterial},
                           {&data->accessoryMaterial, &spec.accessoryMaterial},
                           {&data->primaryAccessoryMaterial, &spec.primaryAccessoryMaterial},
                           {&data->secondaryAccessoryMaterial, &spec.secondaryAccessoryMaterial}}) {
        *slot = MakeMaterial(*s, error);
        if (!*slot) {
            return nullptr;
        }
    }
    return data;
}

// Only capitals match: U'C' gives index 2, while U'c' gives null. The size test covers an object
// whose letter list was not filled by Load.
TexturePtr CharacterBuilderData::GetPlayerLetterTex(char32_t letter) const {
    if (letter < U'A' || letter > U'Z') {
        return nullptr;
    }
    auto index = static_cast<size_t>(letter - U'A');
    return index < playerNameLetterTexs.size() ? playerNameLetterTexs[index] : nullptr;
}

// Walks backwards so that the last of several equal names wins: in A, B, A the name A gives 2. The
// index is signed because the loop ends by reaching -1, which is also where an empty list starts.
int CharacterBuilderData::FindPattern(const std::vector<PatternPair>& list, std::string_view name) {
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        if (list[static_cast<size_t>(i)].patternName == name) {
            return i;
        }
    }
    return -1;
}

std::shared_ptr<const CharacterColorPaletteData> CharacterColorPaletteData::Load(
    std::string_view resourcePath, std::string& error) {
    PaletteDataSpec spec;
    if (!ReadSpec(resourcePath, spec, error)) {
        return nullptr;
    }
    auto data = std::make_shared<CharacterColorPaletteData>();
    // Returns false at the first bad colour, leaving the reason in the captured `error`; item
    // order is kept.
    auto readItems = [&error](const std::vector<PaletteItemSpec>& in, std::vector<ColorPaletteItem>& out) {
        for (const PaletteItemSpec& item : in) {
            auto colour = ParseColour(item.color);
            if (!colour) {
                error = "palette colour '" + item.color + "' is not RRGGBB";
                return false;
            }
            out.push_back({item.sprite, *colour});
        }
        return true;
    };
    for (const PaletteSpec& p : spec.colorPalettes) {
        // The reference stays valid because the vector does not grow again until the next turn of
        // the loop.
        ColorPalette& palette = data->colorPalettes.emplace_back();
        auto type = PartTypeByName(p.partType);
        if (!type) {
            error = "palette of unknown part type '" + p.partType + "'";
            return nullptr;
        }
        palette.partType = *type;
        palette.supportsMoreColors = p.supportsMoreColors;
        palette.paletteTags = p.paletteTags;
        if (!readItems(p.items, palette.items) || !readItems(p.secondaryItems, palette.secondaryItems)) {
            return nullptr;
        }
    }
    return data;
}

// The pointer leads into this object's own vector, so the caller must keep the palette data alive
// while using it. A second palette of the same type is never returned.
const ColorPalette* CharacterColorPaletteData::GetColorPalette(CharacterPartType partType) const {
    for (const ColorPalette& p : colorPalettes) {
        if (p.partType == partType) {
            return &p;
        }
    }
    return nullptr;
}

// Only the two mesh kinds build an object; other kinds log the recipe's name and return null, so
// callers must check the result.
engine::GameObject* CustomizationPartRecipe::GeneratePartFromRecipe() const {
    if (kind != "MeshMaterialRecipe" && kind != "MeshMaterialColorRecipe") {
        engine::Debug::LogDebug(name);
        return nullptr;
    }
    static const std::map<std::string, engine::PrimitiveType, std::less<>> kShapes{
        {"Cube", engine::PrimitiveType::Cube},       {"Sphere", engine::PrimitiveType::Sphere},
        {"Capsule", engine::PrimitiveType::Capsule}, {"Cylinder", engine::PrimitiveType::Cylinder},
        {"Quad", engine::PrimitiveType::Quad},       {"Plane", engine::PrimitiveType::Plane}};
    // An unknown or empty mesh name falls back to a cube.
    auto shape = kShapes.find(mesh);
    engine::GameObject* object =
        engine::CreatePrimitive(shape == kShapes.end() ? engine::PrimitiveType::Cube : shape->second, name);
    auto* renderer = object->GetComponent<engine::MeshRenderer>();
    // `material` is used as a shader name here, not as a content path. A fresh material is made
    // per call, so recolouring one part leaves others alone.
    auto m =
        std::make_shared<engine::Material>(engine::Shader::Find(material.empty() ? "Standard" : material));
    // Both conditions matter: a colour on a plain MeshMaterialRecipe is ignored, and a colour
    // recipe without one keeps the material's own colour.
    if (kind == "MeshMaterialColorRecipe" && color) {
        m->SetColor(*color);
    }
    renderer->SetMaterial(std::move(m));
    return object;
}

std::shared_ptr<const CharacterPartData> CharacterPartData::Load(std::string_view resourcePath,
                                                                 std::string& error) {
    PartDataSpec spec;
    if (!ReadSpec(resourcePath, spec, error)) {
        return nullptr;
    }
    auto data = std::make_shared<CharacterPartData>();
    for (const ContainerSpec& c : spec.partsDataContainer) {
        auto type = PartTypeByName(c.partType);
        if (!type) {
            error = "part container of unknown part type '" + c.partType + "'";
            return nullptr;
        }
        // Containers are not merged: two of the same type stay separate, in content order, and the
        // lookup below relies on that order.
        CharacterCustomizationPartContainer& container = data->partsDataContainer.emplace_back();
        container.partType = *type;
        for (const PartSpec& p : c.partsData) {
            // Looks find a part under the type its id's code names: one filed elsewhere is never found.
            if (Cricket::DataLayer::GetCharacterPartTypeForPresetID(p.presetID) != *type) {
                error =
                    "part '" + p.presetID + "' is not a " + c.partType + " part (its id names another type)";
                return nullptr;
            }
            CharacterCustomizationPart& part = container.partsData.emplace_back();
            part.presetID = p.presetID;
            part.recipe.kind = p.recipe.kind;
            part.recipe.name = p.recipe.name;
            // An empty colour means none was given and leaves the optional unset; a colour that is
            // present but malformed fails the whole load.
            if (!p.recipe.color.empty()) {
                part.recipe.color = ParseColour(p.recipe.color);
                if (!part.recipe.color) {
                    error = "recipe " + p.recipe.name + ": colour '" + p.recipe.color + "' is not RRGGBB";
                    return nullptr;
                }
            }
            part.recipe.mesh = p.recipe.mesh;
            part.recipe.material = p.recipe.material;
            part.recipe.texture = p.recipe.texture;
            part.recipe.value = p.recipe.value;
            // An axis outside 0 to 2 does not stop the load: 1 becomes Horizontal, while 5 or -1
            // becomes None.
            part.recipe.axis = p.recipe.axis >= 0 && p.recipe.axis <= 2
                                   ? static_cast<ScaleAxis>(p.recipe.axis)
                                   : ScaleAxis::None;
        }
    }
    return data;
}

// The id selects the part type, and only containers of that type are searched. The search ends at
// the first one that holds the id or the default, and moves on if it holds neither. The result
// points into this object, so it lives no longer than the data.
const CharacterCustomizationPart* CharacterPartData::GetCharacterCustomizationPartForPresetID(
    std::string_view presetID) const {
    const CharacterPartType type = Cricket::DataLayer::GetCharacterPartTypeForPresetID(presetID);
    const std::string fallback =
        std::string(Cricket::DataLayer::GetPresetCodeForPartType(static_cast<int>(type))) + "_DEFAULT";
    for (const CharacterCustomizationPartContainer& container : partsDataContainer) {
        if (container.partType != type) {
            continue;
        }
        const CharacterCustomizationPart* found = nullptr;
        const CharacterCustomizationPart* byDefault = nullptr;
        // Runs to the end on purpose: for a repeated id the last entry wins, whereas for the
        // default the first one is kept.
        for (const CharacterCustomizationPart& part : container.partsData) {
            if (part.presetID == presetID) {
                found = &part;
            }
            if (part.presetID == fallback && byDefault == nullptr) {
                byDefault = &part;
            }
        }
        if (found) {
            return found;
        }
        if (byDefault) {
            return byDefault;
        }
    }
    return nullptr;
}

}  // namespace Presentation
