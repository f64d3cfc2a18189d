/*
 * Checks the kit textures with tiny bitmaps whose expected bytes can be worked out by hand, then
 * the caches through generated players, then the lettering table through the preference store. Tex
 * and Pixels turn byte lists into textures and back, while Kit and Look supply the presets for the
 * player tests. Texture sharing is tested by comparing pointers, not pixels, because two equal
 * compositions are still two textures. The caches and lettering fields are static, so a test that
 * needs them in a known state has to set that up first.
 */
#include "builders/jersey_composition.h"

#include "builders/builders_test_support.h"
#include "builders/character_generator.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/save/save_manager.h"

namespace Presentation {
namespace {

using engine::Color32;

// The height is the pixel count divided by the width, so four pixels make 2 x 2 and two make 2 x
// 1. The count must be a multiple of the width, or the division drops the remainder.
TexturePtr Tex(std::vector<Color32> pixels, int width = 2) {
    auto t = std::make_shared<engine::image::Texture2D>(width, static_cast<int>(pixels.size()) / width);
    t->SetPixels32(pixels);
    return t;
}

std::vector<Color32> Pixels(const TexturePtr& t) {
    return t->GetPixels32();
}

const Color32 kBlue{0, 0, 255, 255}, kRed{255, 0, 0, 255}, kBlack{0, 0, 0, 255};

using JerseyComposition = BuildersTest;

// Four pixels: on pattern colour 1 (flat), on pattern colour 2 (shaded), and two plain ones.
TEST_F(JerseyComposition, ShirtAndTrouserPixelsFollowTheMasks) {
    // The greys show whether shading survives: 100 under a pure red tint must come out as (100, 0,
    // 0), while the 200 under pattern colour 1 must vanish.
    TexturePtr base =
        Tex({{200, 200, 200, 255}, {255, 255, 255, 255}, {100, 100, 100, 255}, {51, 51, 51, 255}});
    // A near-blue and a near-red pixel count as the key colours; (0.5, 0, 1) would not.
    TexturePtr primary = Tex({{115, 51, 230, 255}, kBlack, {128, 0, 255, 255}, kBlack});
    TexturePtr secondary = Tex({kBlack, {230, 20, 10, 255}, kBlack, kBlack});
    const engine::Color shirt{1, 0, 0, 1}, pant{0, 0, 1, 1}, p1{0, 1, 0, 1}, p2{1, 1, 0, 1};
    JerseyTextureSet set = Jersey::CreatePantAndShirtJersey(base, primary, secondary, shirt, pant, p1, p2);
    // Stops here if the composition fell back to the base, since the pixel checks below would then
    // only compare untinted greys.
    ASSERT_NE(set.shirtTex, base);
    // The third primary-mask pixel, (128, 0, 255), is the near miss: it must fall through to the
    // shirt colour and give (100, 0, 0), not the flat green of the first.
    EXPECT_EQ(
        Pixels(set.shirtTex),
        (std::vector<Color32>{{0, 255, 0, 255}, {255, 255, 0, 255}, {100, 0, 0, 255}, {51, 0, 0, 255}}));
    EXPECT_EQ(
        Pixels(set.pantTex),
        (std::vector<Color32>{{0, 255, 0, 255}, {255, 255, 0, 255}, {0, 0, 100, 255}, {0, 0, 51, 255}}));
}

TEST_F(JerseyComposition, MissingOrMismatchedMasksGiveThePlainBase) {
    TexturePtr base = Tex({kRed, kRed, kRed, kRed});
    // The mask is blue all over, so if any case below used it, the result would be a new texture
    // instead of the base.
    TexturePtr mask = Tex({kBlue, kBlue, kBlue, kBlue});
    TexturePtr small = Tex({kBlue, kBlue});
    const engine::Color c{0.5f, 0.5f, 0.5f, 1};
    // Each pair spoils just one mask, by leaving it out or by giving it two pixels instead of
    // four, so each of the four checks is exercised by itself.
    for (auto [p, s] : {std::pair{TexturePtr(), mask}, {mask, TexturePtr()}, {small, mask}, {mask, small}}) {
        JerseyTextureSet set = Jersey::CreatePantAndShirtJersey(base, p, s, c, c, c, c);
        EXPECT_EQ(set.shirtTex, base);
        EXPECT_EQ(set.pantTex, base);
    }
    EXPECT_EQ(Jersey::CreateJersy(base, nullptr, mask, c, c, c), base);
    // The flat variant tells the two failures apart: no primary mask gives the base, a wrong pixel
    // count gives null.
    EXPECT_EQ(Jersey::CreateJersy(base, small, mask, c, c, c), nullptr);
}

TEST_F(JerseyComposition, AccessoryPixels) {
    // Red base on a red primary-mask pixel: the primary colour times itself; on a blue secondary
    // pixel: times the secondary colour; a white strap off both masks stays.
    TexturePtr base = Tex({kRed, kRed, {255, 255, 255, 255}, kRed});
    // The second pixel is red here and blue in the secondary mask, so it also proves which mask
    // wins: the expected value holds the secondary colour, (0.2, 0.4, 0.5), not the primary
    // squared.
    TexturePtr primaryMask = Tex({kRed, kRed, kBlack, kBlack});
    TexturePtr secondaryMask = Tex({kBlack, kBlue, kBlack, kBlack});
    const engine::Color primary{0.4f, 0.8f, 1, 1}, secondary{0.5f, 0.5f, 0.5f, 1};
    TexturePtr t = Jersey::ComposeAccessory(base, primaryMask, secondaryMask, primary, secondary);
    EXPECT_EQ(Pixels(t), (std::vector<Color32>{Color32(primary * primary),
                                               Color32(primary * secondary),
                                               {255, 255, 255, 255},
                                               Color32(primary)}));
}

TEST_F(JerseyComposition, KeysFromTheKitEntries) {
    // Only the text up to the first "_" is cut off, so the "1!" before the colours stays and
    // becomes part of the key.
    Cricket::DataLayer::TeamPreset kit{{"JC_1!FF0000^000000", "JP_Stripes", "JR_1!FFFFFF^0000FF"}};
    Jersey::KitValues v = Jersey::ReadKitValues(kit);
    EXPECT_EQ(Jersey::GetKeyForJerseySet(v.jerseyColor, v.pattern, v.patternColor),
              "1!FF0000^000000_Stripes_1!FFFFFF^0000FF");
    Jersey::KitColours c = Jersey::ReadKitColours(v);
    EXPECT_EQ(c.patternName, "Stripes");
    EXPECT_EQ(Color32(c.shirt), kRed);
    EXPECT_EQ(Color32(c.pattern2), kBlue);
}

// Only the accessory colours vary; the jersey key is the same for each kit made here.
Cricket::DataLayer::TeamPreset Kit(std::string accessory) {
    return {{"JC_Team Kit!3F23BC^3D728F", "JP_Stripes!789ECC", "JE_Valdoria", "JR_Pattern!789ECC^D28030",
             "AC_Kit!" + std::move(accessory)}};
}

// The nation entry differs from the one in Kit, so the two presets do not agree on it.
Cricket::DataLayer::CharacterPreset Look() {
    return {{"FS_Square", "HS_Side Part!A0522D", "SK_D9A07A", "SH_Half Sleeve!3F23BC", "HL_Classic Grille",
             "CA_Team Cap!3F23BC", "JN_30", "JE_Mabbton"}};
}

TexturePtr MainTexture(engine::GameObject* o) {
    return o->GetComponentInChildren<engine::MeshRenderer>(true)->sharedMaterial()->mainTexture();
}

TEST_F(JerseyComposition, PlayersOfACachedKitShareOneTexturePair) {
    auto data = CharacterBuilderData::Get();
    ASSERT_TRUE(data);
    const auto kit = Kit("D28030^789ECC");
    Jersey::CreateTeamJersey(kit, *data);
    // This must hold before begin() is dereferenced on the next line.
    ASSERT_EQ(Jersey::SavedTextures().size(), 1u);
    const JerseyTextureSet cached = Jersey::SavedTextures().begin()->second;
    CharacterGenerator generator;
    engine::GameObject* a = generator.GenerateCharacter(Look(), &kit, GameState::InGame);
    engine::GameObject* b = generator.GenerateCharacter(Look(), &kit, GameState::InGame);
    // Both players are compared with the cached pair, which proves that they share it with each
    // other as well.
    for (engine::GameObject* player : {a, b}) {
        auto* rig = player->GetComponent<CharacterBaseRig>();
        EXPECT_EQ(MainTexture(rig->activeShirt), cached.shirtTex);
        EXPECT_EQ(MainTexture(rig->pantsMesh), cached.pantTex);
        EXPECT_EQ(rig->activeShirt->GetComponentInChildren<engine::MeshRenderer>()
                      ->sharedMaterial()
                      ->shader->name(),
                  "Cricket/Kit Lit");
        // A cache hit leaves the rig's own colours as they were.
        EXPECT_EQ(rig->currentShirtColor, engine::Color::white);
    }
    // Dressing two players must not have added an entry under some other key.
    EXPECT_EQ(Jersey::SavedTextures().size(), 1u);
}

TEST_F(JerseyComposition, AccessoryCacheIsKeyedByUpperCaseDigits) {
    auto data = CharacterBuilderData::Get();
    ASSERT_TRUE(data);
    CharacterGenerator generator;
    struct Case {
        std::string colours;
        bool reused;
    };
    // Both cases name the same two colours and differ only in letter case, so any difference in
    // the outcome comes from the key.
    for (const Case& c : {Case{"D28030^789ECC", true}, Case{"d28030^789ecc", false}}) {
        // Without this, the upper-case entry of the first case would still be there and the second
        // case would wrongly find it.
        Jersey::ClearCaches();
        const auto kit = Kit(c.colours);
        Jersey::CreateAccessoryTexture(kit, *data);
        // In "D28030^789ECC" the first colour fills positions 0 to 5 and "^" is at 6, so the
        // second starts at 7. at() throws if the kit was not stored under its text as written.
        const TexturePtr cached = Jersey::SavedAccessoryTextures().at(
            Jersey::GetKeyForAccesoryTex(c.colours.substr(0, 6), c.colours.substr(7)));
        auto* rig =
            generator.GenerateCharacter(Look(), &kit, GameState::InGame)->GetComponent<CharacterBaseRig>();
        auto* again =
            generator.GenerateCharacter(Look(), &kit, GameState::InGame)->GetComponent<CharacterBaseRig>();
        EXPECT_EQ(MainTexture(rig->pad) == cached, c.reused) << c.colours;
        // On a miss the new texture is not stored, so the two players must end up with separate
        // ones.
        EXPECT_EQ(MainTexture(rig->pad) == MainTexture(again->pad), c.reused) << c.colours;
    }
}

TEST_F(JerseyComposition, TextColourTableReaderIsStrict) {
    struct Case {
        const char* text;
        bool reads;
    };
    // An empty list must read while an object without "jtcs" must not. The other bad rows each
    // break one rule: range, channel count, empty id or value type.
    const Case cases[] = {
        {R"({"jtcs":[{"CountryId":"JE_Valdoria","JerseyTColor":[255,255,255,255]}]})", true},
        {R"({"jtcs":[]})", true},
        {R"({"jtcs":[{"CountryId":"JE_Valdoria","JerseyTColor":[256,0,0,255]}]})", false},
        {R"({"jtcs":[{"CountryId":"JE_Valdoria","JerseyTColor":[1,2,3]}]})", false},
        {R"({"jtcs":[{"CountryId":"","JerseyTColor":[1,2,3,4]}]})", false},
        {R"({"jtcs":[{"CountryId":"JE_Valdoria","JerseyTColor":["a",0,0,0]}]})", false},
        {R"({"other":1})", false},
        {R"([1,2)", false},
        {"", false},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(JerseyTextColors::Parse(c.text, &error).has_value(), c.reads) << c.text << " " << error;
    }
    // Four different channel values make a swapped order show up in the round trip.
    auto rows = JerseyTextColors::Parse(JerseyTextColors::Write({{"JE_X", {1, 2, 3, 4}}}));
    ASSERT_TRUE(rows);
    EXPECT_EQ((*rows)[0].JerseyTColor, (Color32{1, 2, 3, 4}));
}

TEST_F(JerseyComposition, TextColourOfTheKitsNation) {
    // Every authored kit's nation has a row; a fresh install writes the table and uses it.
    ASSERT_FALSE(JerseyTextColors::Defaults().empty());
    // The steps from here on build on each other: each call starts from the table and colour that
    // the previous one left behind.
    JerseyTextColors::ApplyForNation("JE_Valdoria");
    EXPECT_TRUE(SaveManager::HasKey(JerseyTextColors::kPrefsKey));
    EXPECT_TRUE(JerseyTextColors::changeJerseyTextColor);
    EXPECT_EQ(JerseyTextColors::jerseyTextColor, (Color32{255, 255, 255, 255}));
    // A stored row wins; a nation without a row keeps the colour it had.
    SaveManager::SetString(JerseyTextColors::kPrefsKey,
                           R"({"jtcs":[{"CountryId":"JE_Valdoria","JerseyTColor":[10,20,30,255]}]})");
    JerseyTextColors::ApplyForNation("JE_Valdoria");
    // The stored colour differs from the default white, so this can only pass if the saved table
    // was read.
    EXPECT_EQ(JerseyTextColors::jerseyTextColor, (Color32{10, 20, 30, 255}));
    JerseyTextColors::ApplyForNation("JE_Nowhere");
    EXPECT_EQ(JerseyTextColors::jerseyTextColor, (Color32{10, 20, 30, 255}));
    // A broken stored table is replaced by the defaults.
    SaveManager::SetString(JerseyTextColors::kPrefsKey, R"({"jtcs":[{"CountryId":5}]})");
    JerseyTextColors::ApplyForNation("JE_Valdoria");
    EXPECT_EQ(JerseyTextColors::jerseyTextColor, (Color32{255, 255, 255, 255}));
    // The colour alone would not show that the store was repaired, so the saved text is parsed
    // again.
    EXPECT_TRUE(JerseyTextColors::Parse(SaveManager::GetString(JerseyTextColors::kPrefsKey, "")).has_value());
}

}  // namespace
}  // namespace Presentation
