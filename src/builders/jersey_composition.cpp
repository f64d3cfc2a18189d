/*
 * Composes kit textures pixel by pixel from a base texture, two mask textures and a few tint
 * colours, and decides which lettering colour goes with a nation. ReadKitValues pulls texts out of
 * a preset's part ids, ReadKitColours turns them into colours, and CreateTeamJersey composes the
 * pair and stores it under those same texts. AvoidKitClash edits the away preset itself, so it has
 * to run before that preset is composed to have any effect on the textures. The two texture maps,
 * the default lettering table and the two lettering fields are static state that outlives each
 * call.
 */
#include "builders/jersey_composition.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "builders/part_ids.h"
#include "engine/json/json.h"
#include "engine/log/debug.h"
#include "foundation/content/globals.h"
#include "foundation/save/save_manager.h"

namespace Presentation {

namespace Jersey {

namespace {

// Blue marks pattern colour 1 in a shirt's primary mask, but the secondary colour in an
// accessory's secondary mask.
const engine::Color kBlue{0, 0, 1, 1};
const engine::Color kRed{1, 0, 0, 1};

engine::Color Opaque(engine::Color c) {
    c.a = 1;
    return c;
}

// Composed pixels go into a new texture of the base's size, so the base stays unchanged for the
// next kit.
TexturePtr NewLike(const TexturePtr& base) {
    auto texture = std::make_shared<engine::image::Texture2D>(base->width(), base->height());
    return texture;
}

void Finish(const TexturePtr& texture, const std::vector<engine::Color>& pixels) {
    texture->SetPixels(pixels);
    texture->Apply();
}

}  // namespace

// Read afresh for each composition, so a Globals instance that appears later is used from then on.
// Textures already cached keep the key they were composed with.
engine::Color PatternKeyColour() {
    if (Globals* globals = Globals::Instance()) {
        return globals->playerAccesories.jersyPatternColor;
    }
    return kRed;
}

JerseyTextureSet CreatePantAndShirtJersey(const TexturePtr& whiteJersy, const TexturePtr& primaryPattern,
                                          const TexturePtr& secondaryPattern, const engine::Color& shirtColor,
                                          const engine::Color& pantColor, const engine::Color& patterColor1,
                                          const engine::Color& patternColor2) {
    if (!whiteJersy || !primaryPattern || !secondaryPattern) {
        // Both fields hold the base pointer itself, not a copy. CreateTeamJersey compares against
        // that pointer to learn that nothing was composed.
        return {whiteJersy, whiteJersy};
    }
    std::vector<engine::Color> shirt = whiteJersy->GetPixels();
    std::vector<engine::Color> pant = shirt;
    std::vector<engine::Color> p = primaryPattern->GetPixels();
    std::vector<engine::Color> s = secondaryPattern->GetPixels();
    // Only pixel counts are compared, not width and height. The check keeps p[i] and s[i] in range
    // in the loop below.
    if (p.size() != shirt.size() || s.size() != shirt.size()) {
        return {whiteJersy, whiteJersy};
    }
    const engine::Color key = PatternKeyColour();
    for (size_t i = 0; i < shirt.size(); ++i) {
        // The base is copied out before shirt[i] is overwritten, because the trousers need the
        // untinted value. A 0.5 grey with a red shirt and blue trousers gives (0.5, 0, 0) and (0,
        // 0, 0.5); tinting the already red value would give black trousers.
        const engine::Color base = shirt[i];
        // The primary mask is tested first, so a pixel marked in both masks takes pattern colour
        // 1, and the base's shading is lost there.
        if (ColourNear(p[i], kBlue)) {
            shirt[i] = patterColor1;
            pant[i] = patterColor1;
        } else if (ColourNear(s[i], key)) {
            shirt[i] = base * patternColor2;
            pant[i] = base * patternColor2;
        } else {
            shirt[i] = base * shirtColor;
            pant[i] = base * pantColor;
        }
        // 24-bit RGB: no alpha is kept.
        shirt[i] = Opaque(shirt[i]);
        pant[i] = Opaque(pant[i]);
    }
    JerseyTextureSet set{NewLike(whiteJersy), NewLike(whiteJersy)};
    Finish(set.shirtTex, shirt);
    Finish(set.pantTex, pant);
    return set;
}

TexturePtr CreateJersy(const TexturePtr& whiteJersy, const TexturePtr& primaryPattern,
                       const TexturePtr& secondaryPattern, const engine::Color& mainColor,
                       const engine::Color& patterColor1, const engine::Color& patternColor2) {
    if (!whiteJersy || !primaryPattern) {
        return whiteJersy;
    }
    // The base gives only its dimensions here; its pixels are not read, so the result carries no
    // shading. The casts come before the multiplication so that the product is formed in size_t
    // rather than int.
    const size_t count = static_cast<size_t>(whiteJersy->width()) * static_cast<size_t>(whiteJersy->height());
    std::vector<engine::Color> p = primaryPattern->GetPixels();
    std::vector<engine::Color> s =
        secondaryPattern ? secondaryPattern->GetPixels() : std::vector<engine::Color>();
    // A null secondary mask has become an empty vector, so for a base that has pixels it ends here
    // with null, just like a mask of another size.
    if (p.size() != count || s.size() != count) {
        return nullptr;
    }
    const engine::Color key = PatternKeyColour();
    std::vector<engine::Color> out(count);
    for (size_t i = 0; i < count; ++i) {
        out[i] = Opaque(ColourNear(p[i], kBlue) ? patterColor1
                        : ColourNear(s[i], key) ? patternColor2
                                                : mainColor);
    }
    TexturePtr texture = NewLike(whiteJersy);
    Finish(texture, out);
    return texture;
}

TexturePtr CreateMainJerseyWithColor(const TexturePtr& whiteJersy, const engine::Color& color) {
    if (!whiteJersy) {
        return nullptr;
    }
    std::vector<engine::Color> pixels = whiteJersy->GetPixels();
    for (engine::Color& c : pixels) {
        c = Opaque(c * color);
    }
    TexturePtr texture = NewLike(whiteJersy);
    Finish(texture, pixels);
    return texture;
}

// The texts go in unchanged, so two kits with equal colours but different spelling get separate
// entries.
std::string GetKeyForJerseySet(std::string_view jerseyColor, std::string_view pattern,
                               std::string_view patternColor) {
    return std::string(jerseyColor) + "_" + std::string(pattern) + "_" + std::string(patternColor);
}

KitValues ReadKitValues(const Cricket::DataLayer::TeamPreset& preset) {
    using Cricket::DataLayer::GetCharacterPartTypeForPresetID;
    KitValues values;
    // There is no early exit, so a later id of the same type replaces an earlier one. A type that
    // does not occur leaves its text empty.
    for (const std::string& id : preset.partIDs) {
        switch (GetCharacterPartTypeForPresetID(id)) {
            case CharacterPartType::JerseyColor:
                values.jerseyColor = std::string(ValueOf(id));
                break;
            case CharacterPartType::JerseyPattern:
                values.pattern = std::string(ValueOf(id));
                break;
            case CharacterPartType::JerseyPatternColor:
                values.patternColor = std::string(ValueOf(id));
                break;
            default:
                break;
        }
    }
    return values;
}

KitColours ReadKitColours(const KitValues& values) {
    KitColours colours;
    // When there is no '!', find returns npos and substr keeps the whole text: both
    // "Stripes!789ECC" and "Stripes" give "Stripes".
    colours.patternName = values.pattern.substr(0, values.pattern.find('!'));
    ColourPair kit = SplitColours(ColourText(values.jerseyColor));
    ColourPair pattern = SplitColours(ColourText(values.patternColor));
    colours.shirt = kit.primary.value_or(engine::Color::white);
    colours.pant = kit.secondary.value_or(engine::Color::white);
    colours.pattern1 = pattern.primary.value_or(engine::Color::black);
    colours.pattern2 = pattern.secondary.value_or(engine::Color::black);
    return colours;
}

// The map is built on the first call and each call returns the same one by reference, so callers
// can change it. std::less<> lets it be searched with a string_view without building a string.
std::map<std::string, JerseyTextureSet, std::less<>>& SavedTextures() {
    static std::map<std::string, JerseyTextureSet, std::less<>> saved;
    return saved;
}

void CreateTeamJersey(const Cricket::DataLayer::TeamPreset& teamPreset, const CharacterBuilderData& data) {
    KitValues values = ReadKitValues(teamPreset);
    KitColours colours = ReadKitColours(values);
    // A negative index means the pattern name was not found. Both masks are then null, and the
    // plain base is stored for shirt and trousers alike.
    int pattern = CharacterBuilderData::FindPattern(data.patternTextures, colours.patternName);
    TexturePtr primary =
        pattern >= 0 ? data.patternTextures[static_cast<size_t>(pattern)].primaryPattern : nullptr;
    TexturePtr secondary =
        pattern >= 0 ? data.patternTextures[static_cast<size_t>(pattern)].secondaryPattern : nullptr;
    const std::string key = GetKeyForJerseySet(values.jerseyColor, values.pattern, values.patternColor);
    JerseyTextureSet set = CreatePantAndShirtJersey(data.jerseyTexture, primary, secondary, colours.shirt,
                                                    colours.pant, colours.pattern1, colours.pattern2);
    // Naming is skipped when the composition fell back to the base, since that would rename the
    // texture all kits share. It also covers a null base, where both sides are null and must not
    // be dereferenced.
    if (set.shirtTex != data.jerseyTexture) {
        set.shirtTex->name = "Shirt " + key;
        set.pantTex->name = "Trousers " + key;
    }
    SavedTextures()[key] = set;
}

TexturePtr ComposeAccessory(const TexturePtr& base, const TexturePtr& primaryMask,
                            const TexturePtr& secondaryMask, const engine::Color& primary,
                            const engine::Color& secondary) {
    if (!base) {
        return nullptr;
    }
    std::vector<engine::Color> pixels = base->GetPixels();
    std::vector<engine::Color> p = primaryMask ? primaryMask->GetPixels() : std::vector<engine::Color>();
    std::vector<engine::Color> s = secondaryMask ? secondaryMask->GetPixels() : std::vector<engine::Color>();
    // Masks of another size tint nothing; the base's red still takes the primary colour.
    const bool masks = p.size() == pixels.size() && s.size() == pixels.size();
    for (size_t i = 0; i < pixels.size(); ++i) {
        engine::Color c = pixels[i];
        // This replacement comes before the mask step, which multiplies whatever c holds by then.
        // With primary (0.4, 0.8, 1), a red base pixel on a red primary-mask pixel becomes (0.4,
        // 0.8, 1) and then (0.16, 0.64, 1).
        if (ColourNear(c, kRed)) {
            c = primary;
        }
        // The secondary mask goes first here, the reverse of the shirt order, so a pixel marked in
        // both masks is multiplied by the secondary colour.
        if (masks && ColourNear(s[i], kBlue)) {
            c = c * secondary;
        } else if (masks && ColourNear(p[i], kRed)) {
            c = c * primary;
        }
        pixels[i] = Opaque(c);
    }
    TexturePtr texture = NewLike(base);
    Finish(texture, pixels);
    return texture;
}

std::string GetKeyForAccesoryTex(std::string_view color1, std::string_view color2) {
    return std::string(color1) + "_" + std::string(color2);
}

std::map<std::string, TexturePtr, std::less<>>& SavedAccessoryTextures() {
    static std::map<std::string, TexturePtr, std::less<>> saved;
    return saved;
}

void CreateAccessoryTexture(const Cricket::DataLayer::TeamPreset& teamPreset,
                            const CharacterBuilderData& data) {
    // The optional tells "no accessory entry", which leaves the cache alone, from an entry whose
    // colours do not read, which is composed with black. With several entries the last one counts.
    std::optional<ColourPair> colours;
    for (const std::string& id : teamPreset.partIDs) {
        if (Cricket::DataLayer::GetCharacterPartTypeForPresetID(id) == CharacterPartType::AccessoryColor) {
            colours = SplitColours(ColourText(id));
        }
    }
    if (!colours) {
        return;
    }
    const std::string key = GetKeyForAccesoryTex(colours->primaryText, colours->secondaryText);
    if (SavedAccessoryTextures().count(key) != 0) {
        return;
    }
    SavedAccessoryTextures()[key] = ComposeAccessory(
        data.accessoryTexture, data.accessoryPatternTexPair.primaryPattern,
        data.accessoryPatternTexPair.secondaryPattern, colours->primary.value_or(engine::Color::black),
        colours->secondary.value_or(engine::Color::black));
}

TexturePtr CreateAccessoryTextureWithColors(const CharacterBuilderData& data, const engine::Color& primary,
                                            const engine::Color& secondary) {
    // The key is made from the colours, not from the kit's text. A kit written "d28030^789ecc" is
    // stored under lower-case digits, so this lookup misses it and composes a new texture on each
    // call.
    const std::string key = GetKeyForAccesoryTex(engine::ColorUtility::ToHtmlStringRGB(primary),
                                                 engine::ColorUtility::ToHtmlStringRGB(secondary));
    // find is used rather than operator[], which would insert a null texture for a key that is not
    // there.
    if (auto it = SavedAccessoryTextures().find(key); it != SavedAccessoryTextures().end()) {
        return it->second;
    }
    TexturePtr texture = ComposeAccessory(data.accessoryTexture, data.accessoryPatternTexPair.primaryPattern,
                                          data.accessoryPatternTexPair.secondaryPattern, primary, secondary);
    if (texture) {
        texture->name = "Accessory " + key;
    }
    return texture;
}

// Only the maps' own references are dropped; a texture that a caller still holds stays alive
// through its shared pointer.
void ClearCaches() {
    SavedTextures().clear();
    SavedAccessoryTextures().clear();
}

// Each colour goes from sRGB to linear light, then to XYZ scaled by the white point, then to Lab,
// and the result is the straight-line distance between the two. Black has L 0 and white L 100,
// both with a and b near 0, so they stand about 100 apart.
float ColourDistance(const engine::Color& a, const engine::Color& b) {
    auto lab = [](const engine::Color& c) {
        auto linear = [](float v) {
            // Undoes the sRGB curve: 0.5 becomes about 0.214. Small values take the straight part
            // of the curve.
            return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
        };
        const float r = linear(c.r), g = linear(c.g), bl = linear(c.b);
        const float x = (0.4124f * r + 0.3576f * g + 0.1805f * bl) / 0.95047f;
        const float y = 0.2126f * r + 0.7152f * g + 0.0722f * bl;
        const float z = (0.0193f * r + 0.1192f * g + 0.9505f * bl) / 1.08883f;
        // The cube root gets infinitely steep at 0, so dark values use a line that meets it at the
        // threshold, where both give about 0.207.
        auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; };
        return std::array<float, 3>{116.0f * f(y) - 16.0f, 500.0f * (f(x) - f(y)), 200.0f * (f(y) - f(z))};
    };
    const auto p = lab(a);
    const auto q = lab(b);
    return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) +
                     (p[2] - q[2]) * (p[2] - q[2]));
}

void AvoidKitClash(const Cricket::DataLayer::TeamPreset& home, Cricket::DataLayer::TeamPreset& away) {
    const KitColours ours = ReadKitColours(ReadKitValues(home));
    const KitColours theirs = ReadKitColours(ReadKitValues(away));
    // How far a shirt colour stands from the home side's look (its shirt and its pattern).
    auto apart = [&ours](const engine::Color& c) {
        return std::min(ColourDistance(c, ours.shirt), ColourDistance(c, ours.pattern1));
    };
    if (apart(theirs.shirt) >= kClashDistance) {
        return;
    }
    const engine::Color candidates[] = {theirs.pant, theirs.pattern1, engine::Color(0.957f, 0.957f, 0.957f),
                                        engine::Color(0.11f, 0.11f, 0.227f)};
    // The search starts from the away side's own shirt, so a candidate must beat it. With a red
    // home shirt with a white pattern, and a red away shirt with blue trousers and a black
    // pattern, blue wins: it stands about 150 from the nearer home colour, black about 100.
    engine::Color best = theirs.shirt;
    float bestApart = apart(best);
    for (const engine::Color& c : candidates) {
        // The small margin keeps the earlier colour when two are equal but for rounding, so the
        // order of the candidates settles ties.
        if (const float d = apart(c); d > bestApart + 1e-3f) {
            best = c;
            bestApart = d;
        }
    }
    auto hex = [](float v) {
        // The clamp keeps both digit indexes within 0 to 15 even for a channel outside 0 to 1.
        // 0.957 becomes 244 and "F4"; 0.227 becomes 58 and "3A".
        const int n = std::clamp(static_cast<int>(std::lround(v * 255.0f)), 0, 255);
        constexpr char kDigits[] = "0123456789ABCDEF";
        return std::string{kDigits[n >> 4], kDigits[n & 15]};
    };
    const std::string text = hex(best.r) + hex(best.g) + hex(best.b);
    for (const char* code : {"JC", "CA", "HL"}) {
        away.UpdatePresetPrimaryColor(code, text);
    }
}

}  // namespace Jersey

// ---- jersey text colours ----

engine::Color32 JerseyTextColors::jerseyTextColor{255, 255, 255, 255};
// ApplyForNation sets this on a match and does not clear it on a miss; ResetDefaults does.
bool JerseyTextColors::changeJerseyTextColor = false;

namespace {

// The strings in Fields are the JSON names, and the one function serves reading and writing.
// Channels stay int in a free-length vector so that Parse can still see a wrong count or a value
// such as 256, which would wrap to 0 in a byte.
struct RowSpec {
    std::string CountryId;
    std::vector<int> JerseyTColor;
    template <class V>
    void Fields(V& v) {
        v("CountryId", CountryId);
        v("JerseyTColor", JerseyTColor);
    }
};

struct TableSpec {
    // Optional, so that a missing list can be refused while an empty one is accepted.
    std::optional<std::vector<RowSpec>> jtcs;
    template <class V>
    void Fields(V& v) {
        v("jtcs", jtcs);
    }
};

// No value means "not loaded yet"; an empty list means loading was tried and gave no rows.
std::optional<std::vector<JerseyTextColorRow>>& DefaultTable() {
    static std::optional<std::vector<JerseyTextColorRow>> table;
    return table;
}

bool Fail(std::string* error, std::string text) {
    if (error) {
        *error = std::move(text);
    }
    return false;
}

}  // namespace

// The first bad row rejects the whole table, so a caller never gets part of one. On success the
// error text is left as it was.
std::optional<std::vector<JerseyTextColorRow>> JerseyTextColors::Parse(std::string_view text,
                                                                       std::string* error) {
    TableSpec spec;
    std::string why;
    if (!engine::json::FromJson(text, spec, &why)) {
        Fail(error, "jersey text colours: " + why);
        return std::nullopt;
    }
    if (!spec.jtcs) {
        Fail(error, "jersey text colours: no 'jtcs' list");
        return std::nullopt;
    }
    std::vector<JerseyTextColorRow> rows;
    for (size_t i = 0; i < spec.jtcs->size(); ++i) {
        const RowSpec& r = (*spec.jtcs)[i];
        const std::string where = "jersey text colours: row " + std::to_string(i);
        if (r.CountryId.empty()) {
            Fail(error, where + " has no CountryId");
            return std::nullopt;
        }
        if (r.JerseyTColor.size() != 4) {
            Fail(error, where + " needs four channels");
            return std::nullopt;
        }
        for (int channel : r.JerseyTColor) {
            if (channel < 0 || channel > 255) {
                Fail(error, where + " has a channel outside 0 to 255");
                return std::nullopt;
            }
        }
        // The casts lose nothing, because the size and range checks above have already passed.
        auto c = [&r](size_t k) { return static_cast<uint8_t>(r.JerseyTColor[k]); };
        rows.push_back({r.CountryId, engine::Color32(c(0), c(1), c(2), c(3))});
    }
    return rows;
}

std::string JerseyTextColors::Write(const std::vector<JerseyTextColorRow>& rows) {
    TableSpec spec;
    spec.jtcs.emplace();
    for (const JerseyTextColorRow& row : rows) {
        const engine::Color32& c = row.JerseyTColor;
        spec.jtcs->push_back({row.CountryId, {c.r, c.g, c.b, c.a}});
    }
    return engine::json::ToJson(spec);
}

// The table is loaded on the first call and kept. A failed load is kept too, as an empty table, so
// the error is logged once rather than on each call. The returned reference is valid until
// ResetDefaults.
const std::vector<JerseyTextColorRow>& JerseyTextColors::Defaults() {
    auto& table = DefaultTable();
    if (!table) {
        std::string text;
        std::string error;
        std::optional<std::vector<JerseyTextColorRow>> rows;
        if (ReadBuilderText(kDefaultsPath, text, error)) {
            rows = Parse(text, &error);
        }
        if (!rows) {
            engine::Debug::LogError("JerseyTextColors - default table not read : " + error);
            rows.emplace();
        }
        table = std::move(rows);
    }
    return *table;
}

// The preference store is not touched, so a saved table is still used by the next ApplyForNation.
void JerseyTextColors::ResetDefaults() {
    DefaultTable().reset();
    jerseyTextColor = engine::Color32(255, 255, 255, 255);
    changeJerseyTextColor = false;
}

void JerseyTextColors::ApplyForNation(std::string_view nationEntry) {
    std::optional<std::vector<JerseyTextColorRow>> rows;
    if (SaveManager::HasKey(kPrefsKey)) {
        std::string error;
        rows = Parse(SaveManager::GetString(kPrefsKey, ""), &error);
        if (!rows) {
            engine::Debug::LogWarning("JerseyTextColors - saved table unreadable, using the defaults : " +
                                      error);
        }
    }
    if (!rows) {
        rows = Defaults();
        // Writing the defaults back means the next call finds a readable table, and the warning
        // for a bad one does not repeat.
        SaveManager::SetString(kPrefsKey, Write(*rows));
    }
    // The loop runs to the end, so the last matching row wins. Without a match, the colour and
    // flag of the previous call stay.
    for (const JerseyTextColorRow& row : *rows) {
        if (row.CountryId == nationEntry) {
            jerseyTextColor = row.JerseyTColor;
            changeJerseyTextColor = true;
        }
    }
}

}  // namespace Presentation
