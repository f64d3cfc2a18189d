/*
 * Dresses a character rig from text preset ids: an id splits into an object name and colours, and
 * its part type decides whether a child variant is chosen, a material swapped or a colour applied.
 * A whole character takes the player's own entries first, then the team's, and the kit last. In
 * game the kit is composed into textures cached by kit, while the menu stacks tinted materials.
 * The face, shirt, colours and pattern chosen so far stay on the rig because later steps build on
 * them. Lettering is folded to Latin capitals, then centred over the letter slots.
 */
#include "builders/character_base_rig.h"

#include <charconv>

#include "data/records/data_events.h"
#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/bus/utils.h"

namespace Presentation {

namespace {

// The lit shader the composed kit textures are drawn with.
constexpr std::string_view kKitShader = "Cricket/Kit Lit";

// A null object gives an empty list, so the tint and texture helpers built on this do nothing for
// a part that the rig lacks.
std::vector<engine::MeshRenderer*> Renderers(engine::GameObject* object) {
    return object ? object->GetComponentsInChildren<engine::MeshRenderer>(true)
                  : std::vector<engine::MeshRenderer*>{};
}

void TintTree(engine::GameObject* object, const engine::Color& colour) {
    for (engine::MeshRenderer* r : Renderers(object)) {
        r->material()->SetColor(colour);
    }
}

// A material of that name, or a renderer's own copy of it ("accent (Instance)").
bool Named(const engine::MeshRenderer* r, std::string_view materialName) {
    // The comparison is by prefix, so "accent" also matches any longer name that starts with it. A
    // renderer without a material never matches.
    return r->sharedMaterial() &&
           std::string_view(r->sharedMaterial()->name).substr(0, materialName.size()) == materialName;
}

// Only the renderers whose material has that name ("accent" parts take the id's colour).
void TintNamed(engine::GameObject* object, std::string_view materialName, const engine::Color& colour) {
    for (engine::MeshRenderer* r : Renderers(object)) {
        if (Named(r, materialName)) {
            r->material()->SetColor(colour);
        }
    }
}

// With no material name given, the whole tree takes the texture; with one, the other renderers
// keep what they have.
void TextureTree(engine::GameObject* object, const TexturePtr& texture, std::string_view materialName = {}) {
    for (engine::MeshRenderer* r : Renderers(object)) {
        if (!materialName.empty() && !Named(r, materialName)) {
            continue;
        }
        auto m = r->material();
        m->SetMainTexture(texture);
        // The composed textures already carry their colours, so a tint left from an earlier
        // dressing is reset to white.
        m->SetColor(engine::Color::white);
        m->shader = engine::Shader::Find(kKitShader);
    }
}

void SetActive(engine::GameObject* object, bool value) {
    if (object) {
        object->SetActive(value);
    }
}

// Callers tint and retexture the result, so they work on a copy and leave the shared builder
// material alone. A null source gives a default material, which spares the callers a null check.
std::shared_ptr<engine::Material> Copy(const MaterialPtr& m) {
    return m ? std::make_shared<engine::Material>(*m) : std::make_shared<engine::Material>();
}

// The next code point of UTF-8 text; a byte that starts no valid sequence counts as one
// character of its own, so broken text cannot run past the end.
char32_t NextCodePoint(std::string_view text, size_t& i) {
    // The lead byte tells how many continuation bytes follow, and the index moves past the whole
    // sequence. For example C3 A9 has one extra byte: C3 & 1F is 3, and (3 << 6) | 29 hex gives
    // E9, the code point of é.
    const auto c = static_cast<unsigned char>(text[i]);
    int extra = c >= 0xF0 && c < 0xF8 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (c >= 0x80 && c < 0xC0) {
        extra = 0;
    }
    // A sequence cut off by the end of the text uses up only its lead byte and yields the
    // replacement character. With no extra bytes the test cannot hold while the index is inside
    // the text.
    if (i + static_cast<size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
        ++i;
        return 0xFFFD;
    }
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k <= extra; ++k) {
        const auto cont = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
        if ((cont & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so the byte that broke the sequence is read again as
            // a start of its own.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (cont & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

}  // namespace

// Centres the letters over a fixed number of slots. Ten slots and six letters start at (10 - 6) /
// 2 = 2 and fill slots 2 to 7; an odd remainder leaves the extra gap on the right. With more
// letters than slots the start is zero or negative, and letters are cut at the ends.
std::vector<NameSlot> LayOutName(std::string_view name, int slotCount) {
    std::vector<char32_t> letters;
    for (size_t i = 0; i < name.size();) {
        char32_t cp = NextCodePoint(name, i);
        if (cp >= U'a' && cp <= U'z') {
            cp = cp - U'a' + U'A';
        }
        letters.push_back(cp);
    }
    // A negative slot count gives an empty result, and the loop below then does not run.
    std::vector<NameSlot> slots(static_cast<size_t>(std::max(slotCount, 0)));
    const int count = static_cast<int>(letters.size());
    const int start = (slotCount - count) / 2;
    for (int i = 0; i < slotCount; ++i) {
        const int j = i - start;
        if (i < start || j < 0 || j >= count) {
            continue;
        }
        const char32_t letter = letters[static_cast<size_t>(j)];
        // Anything but A to Z, such as a hyphen, keeps its place but leaves the slot at its
        // default, so it shows as a gap between the letters.
        if (letter >= U'A' && letter <= U'Z') {
            slots[static_cast<size_t>(i)] = {true, letter};
        }
    }
    return slots;
}

namespace {

// The Latin letters a code point is printed as, or empty when the shirt has none for it.
std::string Fold(char32_t cp) {
    // The result may hold no letter, one or several. Digits, spaces and code points outside the
    // tables below give an empty string and so vanish from the printed name.
    if (cp >= U'a' && cp <= U'z') {
        return std::string(1, static_cast<char>(cp - U'a' + U'A'));
    }
    if (cp >= U'A' && cp <= U'Z') {
        return std::string(1, static_cast<char>(cp));
    }
    if (cp == U'-' || cp == U'\'') {
        return std::string(1, static_cast<char>(cp));
    }
    // U+00C0 to U+017F, two letters a code point; "." where nothing stands.
    static constexpr std::string_view kLatin =
        "A A A A A A AEC E E E E I I I I D N O O O O O . O U U U U Y THSSA A A A A A AEC E E E E I I I I D N "
        "O "
        "O O O O . O U U U U Y THY A A A A A A C C C C C C C C D D D D E E E E E E E E E E G G G G G G G G H "
        "H "
        "H H I I I I I I I I I I IJIJJ J K K K L L L L L L L L L L N N N N N N N N N O O O O O O OEOER R R R "
        "R "
        "R S S S S S S S S T T T T T T U U U U U U U U U U U U W W Y Y Y Z Z Z Z Z Z S ";
    if (cp >= 0xC0 && cp <= 0x17F) {
        // Each code point owns two characters of the table, so the offset is doubled. ß is U+00DF,
        // 31 places after U+00C0, so it reads the pair at offset 62, "SS". Any change to the table
        // must keep each entry exactly two wide, or all later letters shift.
        std::string two(kLatin.substr(static_cast<std::size_t>(cp - 0xC0) * 2, 2));
        // One-letter entries are padded with a space, which must not reach the shirt.
        two.erase(two.find_last_not_of(' ') + 1);
        return two == "." ? std::string() : two;
    }
    // Russian letters U+0410 to U+042F (lower case 0x20 above), as they are commonly spelt.
    static constexpr const char* kCyrillic[32] = {
        "A", "B", "V", "G", "D", "E",  "ZH", "Z",  "I",  "Y",    "K", "L", "M", "N", "O",  "P",
        "R", "S", "T", "U", "F", "KH", "TS", "CH", "SH", "SHCH", "",  "Y", "",  "E", "YU", "YA"};
    if (cp >= 0x410 && cp <= 0x44F) {
        // The remainder folds lower case onto upper case: U+0436 is 38 places after U+0410, and 38
        // % 32 = 6 gives "ZH", the same as U+0416. The two signs with no sound of their own are
        // empty entries.
        return kCyrillic[(cp - 0x410) % 32];
    }
    if (cp == 0x401 || cp == 0x451) {
        return "YO";
    }
    // Greek capitals and small letters U+0391 to U+03C9.
    static constexpr const char* kGreek[25] = {"A", "V", "G", "D", "E",  "Z",  "I", "TH", "I",
                                               "K", "L", "M", "N", "X",  "O",  "P", "R",  "",
                                               "S", "T", "Y", "F", "CH", "PS", "O"};
    if (cp >= 0x391 && cp <= 0x3A9) {
        return kGreek[cp - 0x391];
    }
    if (cp >= 0x3B1 && cp <= 0x3C9) {
        // The final sigma U+03C2 falls on the table's empty entry, because no capital stands at
        // that place, so it is answered here.
        return cp == 0x3C2 ? "S" : kGreek[cp - 0x3B1];
    }
    return {};
}

// Folds a whole word to plain ASCII. The result can be longer or shorter than the input, so any
// limit on length has to be applied afterwards.
std::string Printable(std::string_view word) {
    std::string out;
    for (size_t i = 0; i < word.size();) {
        out += Fold(NextCodePoint(word, i));
    }
    return out;
}

}  // namespace

// Takes the last word of the name, folds it and cuts it to the slots. "Jo Müller " loses its
// trailing space, gives "MULLER", and with four slots becomes "MULL".
std::string ShirtName(std::string_view name, int slotCount) {
    const size_t end = name.find_last_not_of(' ');
    const std::string_view trimmed =
        end == std::string_view::npos ? std::string_view() : name.substr(0, end + 1);
    const size_t space = trimmed.find_last_of(' ');
    std::string printed = Printable(space == std::string_view::npos ? trimmed : trimmed.substr(space + 1));
    // This is also true of an empty result. A last word with nothing to print, such as one in a
    // script without a table, falls back to the whole name, whose other words are then run
    // together without spaces.
    if (printed.find_first_not_of("-'") == std::string::npos) {
        printed = Printable(trimmed);
    }
    // The folded text is ASCII, so cutting by bytes cannot split a letter. A negative slot count
    // yields an empty name.
    printed.resize(std::min(printed.size(), static_cast<size_t>(std::max(slotCount, 0))));
    return printed;
}

// Accepts exactly two ASCII digits, so "07" gives 0 and 7 while "7", "123" and "a1" give nothing.
// The caller handles the single digit itself.
std::optional<std::pair<int, int>> JerseyDigits(std::string_view value) {
    if (value.size() != 2 || value[0] < '0' || value[0] > '9' || value[1] < '0' || value[1] > '9') {
        return std::nullopt;
    }
    return std::pair{value[0] - '0', value[1] - '0'};
}

// Maps a field name to the address of the matching pointer, so that a caller can fill the rig's
// references by name. The match is exact and case-sensitive, and an unknown name gives null. The
// address points into this rig and is good only as long as the rig lives. A new part that is to be
// reached by name needs a row here.
engine::GameObject** CharacterBaseRig::ReferenceSlot(std::string_view field) {
    const std::pair<std::string_view, engine::GameObject**> slots[] = {
        {"faceMesh", &faceMesh},
        {"shirtMesh", &shirtMesh},
        {"handMesh", &handMesh},
        {"pantsMesh", &pantsMesh},
        {"palmMesh", &palmMesh},
        {"leftJerseyNumber", &leftJerseyNumber},
        {"rightJerseyNumber", &rightJerseyNumber},
        {"jerseyName", &jerseyName},
        {"leftHandGuard", &leftHandGuard},
        {"rightHandGuard", &rightHandGuard},
        {"pad", &pad},
        {"glove", &glove},
        {"LtattooMesh", &LtattooMesh},
        {"RtattooMesh", &RtattooMesh},
        {"rightBat", &rightBat},
        {"leftBat", &leftBat},
        {"Rwrist", &Rwrist},
        {"Lwrist", &Lwrist},
        {"CheerleaderAccessories", &CheerleaderAccessories},
        {"NationName", &NationName},
        {"WicketKeeperGloves", &WicketKeeperGloves},
        {"Leg", &Leg},
        {"Socks", &Socks},
        {"Stomach", &Stomach},
        {"beardPrefab", &beardPrefab},
    };
    for (const auto& [name, slot] : slots) {
        if (name == field) {
            return slot;
        }
    }
    return nullptr;
}

// Fills in only what is still null, so calling it before each part is cheap, and data set earlier
// is kept. The builder data can still be null afterwards, which is why the steps that use it test
// for it.
void CharacterBaseRig::SetReferences() {
    if (!colorData) {
        std::string error;
        colorData = CharacterColorPaletteData::Load(CharacterColorPaletteData::kResourcePath, error);
    }
    if (!builderData) {
        builderData = CharacterBuilderData::Get();
    }
}

engine::Transform* CharacterBaseRig::GetPartParentForPartType(CharacterPartType partType) const {
    // Tattoos have no entry among the part parents; the left tattoo mesh stands in for one.
    if (partType == CharacterPartType::Tatoo) {
        return LtattooMesh ? LtattooMesh->transform() : nullptr;
    }
    engine::Transform* found = nullptr;
    for (const CharacterPartParent& p : partParents) {
        if (p.partType == partType) {
            // There is no early exit, so the last entry wins when a part type is listed twice. A
            // type that is not listed gives null, and the choosing steps then do nothing.
            found = p.partParent;
        }
    }
    return found;
}

engine::Transform* CharacterBaseRig::GetPadParent() const {
    return pad ? pad->transform()->parent() : nullptr;
}

engine::Transform* CharacterBaseRig::GetGloveParent() const {
    return glove ? glove->transform()->parent() : nullptr;
}

void CharacterBaseRig::DestoryCharacterMeshes(engine::GameObject* object, GameState gameState) {
    if (!object) {
        return;
    }
    // In the menu the variant stays in the tree, inactive, so a later choice can find it by name
    // and switch it on again. In any other state it is gone for good and must be built anew from
    // the template.
    if (gameState == GameState::Menu) {
        object->SetActive(false);
    } else {
        // At once: later steps of the same dressing look the variants up by name.
        engine::Object::DestroyImmediate(object);
    }
}

// Leaves one child of the parent active, the first with the given name, and hides or destroys the
// rest, including later children of the same name. When no name matches, all of the children go
// and the result is null. It reads the stored game state, which therefore has to be set before the
// call.
engine::GameObject* CharacterBaseRig::Choose(engine::Transform* parent, std::string_view objectName,
                                             bool hideFirst) {
    if (!parent) {
        return nullptr;
    }
    engine::GameObject* chosen = nullptr;
    // The loop walks its own copy of the list, because destroying a child can change the parent's
    // list.
    const std::vector<engine::Transform*> children = parent->children();
    for (engine::Transform* child : children) {
        engine::GameObject* go = child->gameObject();
        if (go->name() == objectName && chosen == nullptr) {
            go->SetActive(true);
            chosen = go;
        } else {
            if (hideFirst) {
                // In the menu this makes no difference, since the call below hides the object too.
                // Elsewhere the object is made inactive before it is destroyed.
                go->SetActive(false);
            }
            DestoryCharacterMeshes(go, currentGameState);
        }
    }
    return chosen;
}

engine::GameObject* CharacterBaseRig::SetUpFaceObject(engine::Transform* parent,
                                                      std::string_view objectName) {
    // With one child or none there is nothing to choose between, so the present face and its
    // materials stay as they are. A rig whose other faces were destroyed in game needs the new
    // face added under the parent before this call.
    if (!parent || parent->childCount() <= 1) {
        return nullptr;
    }
    // The skin material goes from the old face to the new one.
    std::shared_ptr<engine::Material> skin;
    // The second child of a face carries its skin. The material is fetched before the loop, as the
    // loop may destroy the old face, and the shared pointer keeps it alive until the new face
    // takes it.
    if (activeFace && activeFace->transform()->childCount() > 1) {
        if (auto* r =
                activeFace->transform()->GetChild(1)->gameObject()->GetComponent<engine::MeshRenderer>()) {
            skin = r->sharedMaterial();
        }
    }
    engine::GameObject* chosen = nullptr;
    const std::vector<engine::Transform*> children = parent->children();
    for (engine::Transform* child : children) {
        engine::GameObject* go = child->gameObject();
        if (go->name() == objectName && chosen == nullptr) {
            go->SetActive(true);
            chosen = go;
        } else {
            go->SetActive(false);
            DestoryCharacterMeshes(go, currentGameState);
        }
    }
    if (chosen) {
        // The active face must be set before the eye step, which looks for the eye beneath it. The
        // new face then takes the eye colour remembered from the last eye entry.
        activeFace = chosen;
        if (skin && chosen->transform()->childCount() > 1) {
            if (auto* r =
                    chosen->transform()->GetChild(1)->gameObject()->GetComponent<engine::MeshRenderer>()) {
                r->SetMaterial(skin);
            }
        }
        if (characterType != CharacterType::CheerLeader) {
            ApplyEyeMaterial(currentEyeColor, true);
        }
    } else {
        // No face had the name, so the old one is now hidden or destroyed, and a pointer to it
        // must not be kept.
        activeFace = nullptr;
    }
    return chosen;
}

// Gives the active face's eye the named material, or the first in the list when no name matches.
// If a name occurs twice, lastMatch decides which one is used: the last when a face is changed,
// the first when an eye entry is applied. Without a face, an eye object or any eye materials
// nothing happens.
void CharacterBaseRig::ApplyEyeMaterial(std::string_view eyeName, bool lastMatch) {
    if (!activeFace || !builderData || builderData->eyeMaterials.empty()) {
        return;
    }
    engine::GameObject* eye = activeFace->FindChild("Eye", true);
    if (!eye) {
        return;
    }
    MaterialPtr material = builderData->eyeMaterials.front();
    bool found = false;
    for (const MaterialPtr& m : builderData->eyeMaterials) {
        if (m->name == eyeName && (lastMatch || !found)) {
            material = m;
            found = true;
        }
    }
    if (auto* r = eye->GetComponent<engine::MeshRenderer>()) {
        std::vector<std::shared_ptr<engine::Material>> slots = r->sharedMaterials();
        for (auto& slot : slots) {
            // The eye mesh can also carry a face material, known by "face" in its name, which has
            // to stay. Empty slots and all others get their own copy of the eye material.
            if (!slot || slot->name.find("face") == std::string::npos) {
                slot = Copy(material);
            }
        }
        r->SetMaterials(std::move(slots));
    }
}

void CharacterBaseRig::SetUpSkinColor(std::string_view skinText) {
    // Both a missing value and one that cannot be parsed end as black.
    const engine::Color colour =
        ParseColour(skinText.empty() ? "000000" : skinText).value_or(engine::Color::black);
    if (activeFace && activeFace->transform()->childCount() > 1) {
        // The skin sits in several places: the face's second child, the palms, the hands, and
        // whatever else on the rig uses a material named "skin". Each is tinted separately, and a
        // part that is absent is passed over.
        TintTree(activeFace->transform()->GetChild(1)->gameObject(), colour);
    }
    TintTree(palmMesh, colour);
    TintTree(handMesh, colour);
    TintNamed(gameObject(), "skin", colour);
}

void CharacterBaseRig::AssignHandGuardOrientation(int id) {
    playerID = id;
    // Cleared first, so that a request without an answer cannot turn the guards by the previous
    // player's data.
    RetrievedData.reset();
    Utils::EventAsync(GameEvents::Data::PlayerInfo::GetPlayerData(
        {id}, [this](const GameEvents::Data::PlayerInfo::PlayerList* players) {
            if (players && !players->empty() && players->front()) {
                RetrievedData = *players->front();
            }
        }));
    // The answer is read as soon as the request returns, so the guards turn only if the callback
    // has run by then. Otherwise they and the tattoos stay as they were.
    if (!RetrievedData) {
        return;
    }
    using GameConsts::BattingStyle;
    // A left-handed batter shows the right guard and the left tattoo, and a right-handed one the
    // reverse. Guard and tattoo are always on opposite sides here, and any other style leaves all
    // four untouched.
    if (RetrievedData->Batting == BattingStyle::LeftHand) {
        SetActive(rightHandGuard, true);
        SetActive(LtattooMesh, true);
        SetActive(leftHandGuard, false);
        SetActive(RtattooMesh, false);
    } else if (RetrievedData->Batting == BattingStyle::RightHand) {
        SetActive(leftHandGuard, true);
        SetActive(RtattooMesh, true);
        SetActive(rightHandGuard, false);
        SetActive(LtattooMesh, false);
    }
}

// The keeper's gloves and the ordinary glove exclude each other. The flag is kept because the
// accessory colour step switches the ordinary glove on and must not do so for a keeper.
void CharacterBaseRig::SetWicktKeeperHandGlow(bool IsEnable) {
    SetActive(WicketKeeperGloves, IsEnable);
    SetActive(glove, !IsEnable);
    isKeeper = IsEnable;
}

// Applies one preset entry and returns the object it chose, or null when the part has no object of
// its own or none was found. The state and the references are stored first, because the helpers
// called from the switch read them from the rig and not from parameters.
engine::GameObject* CharacterBaseRig::GeneratePartObject(std::string_view presetID,
                                                         CharacterPartType partType, int id,
                                                         GameState gameState) {
    currentGameState = gameState;
    SetReferences();
    engine::Transform* parent = GetPartParentForPartType(partType);
    const std::string_view objectName = ObjectName(presetID);
    const std::string_view colourText = ColourText(presetID);
    const std::optional<engine::Color> colour = SplitColours(colourText).primary;
    const bool inGame = gameState == GameState::InGame;
    const bool menu = gameState == GameState::Menu;
    const bool cheerleader = characterType == CharacterType::CheerLeader;
    engine::GameObject* result = nullptr;
    switch (partType) {
        case CharacterPartType::FaceShape:
            result = SetUpFaceObject(parent, objectName);
            break;
        case CharacterPartType::HairStyle:
        case CharacterPartType::BeardStyle: {
            const bool hair = partType == CharacterPartType::HairStyle;
            // A cheerleader has no beard, so the entry is dropped before any variant is touched.
            if (!hair && cheerleader) {
                break;
            }
            engine::Color& current = hair ? currentHairColor : currentBeardColor;
            result = Choose(parent, objectName, false);
            // An entry without a colour keeps the colour in use. For a cheerleader the entry's own
            // colour is ignored in favour of the current one.
            const engine::Color c = (cheerleader || !colour) ? current : *colour;
            TintTree(result, c);
            // Remembered even if no variant was found, so that the next hair or beard without a
            // colour takes it.
            current = c;
            break;
        }
        case CharacterPartType::Tatoo: {
            if (objectName.find("None") != std::string_view::npos) {
                SetActive(LtattooMesh, false);
                SetActive(RtattooMesh, false);
                break;
            }
            SetActive(RtattooMesh, true);
            if (builderData && !builderData->tattooMaterials.empty()) {
                // The first material is the fallback for a name that is not in the list; otherwise
                // the first match is taken.
                MaterialPtr m = builderData->tattooMaterials.front();
                for (const MaterialPtr& t : builderData->tattooMaterials) {
                    if (t->name == ValueOf(objectName)) {
                        m = t;
                        break;
                    }
                }
                for (engine::GameObject* mesh : {LtattooMesh, RtattooMesh}) {
                    if (auto* r = mesh ? mesh->GetComponent<engine::MeshRenderer>() : nullptr) {
                        // Each mesh gets its own copy, so the tint below does not reach the shared
                        // tattoo material or other rigs that use it.
                        auto copy = Copy(m);
                        if (colour) {
                            copy->SetColor(*colour);
                        }
                        r->SetMaterial(copy);
                    }
                }
            }
            break;
        }
        case CharacterPartType::Shirt: {
            if (cheerleader) {
                const bool bare = presetID.find("SH_Costum03") != std::string_view::npos ||
                                  presetID.find("SH_Costum07") != std::string_view::npos ||
                                  presetID.find("SH_Costum11") != std::string_view::npos;
                SetActive(Leg, !bare);
            } else {
                // Long sleeves cover the arms, so the hand mesh is hidden under them. This is
                // settled before the parent is tested and so applies even to a rig without a shirt
                // parent.
                const bool sleeves = presetID.find("SH_Full hands") != std::string_view::npos ||
                                     presetID.find("SH_Long") != std::string_view::npos;
                SetActive(handMesh, !sleeves);
            }
            if (!parent) {
                break;
            }
            engine::GameObject* previous = activeShirt;
            std::vector<std::shared_ptr<engine::Material>> carried;
            // In the menu the kit lives in the materials of the shirt, so they are carried over to
            // the next shirt. They must be read before the loop below hides the old one.
            if (menu && previous && !cheerleader) {
                if (auto* r = previous->GetComponentInChildren<engine::MeshRenderer>(true)) {
                    carried = r->sharedMaterials();
                }
            }
            engine::GameObject* chosen = nullptr;
            const std::vector<engine::Transform*> children = parent->children();
            for (engine::Transform* child : children) {
                engine::GameObject* go = child->gameObject();
                if (go->name() == objectName && chosen == nullptr) {
                    chosen = go;
                    go->SetActive(true);
                } else if (inGame) {
                    go->SetActive(false);  // in game other shirts are hidden, not destroyed
                } else {
                    DestoryCharacterMeshes(go, currentGameState);
                }
            }
            if (!chosen) {
                break;
            }
            // The other shirts stay in the tree in game, and the newly chosen one takes a copy of
            // the last shirt's material, so that it shows the same kit.
            if (inGame && currentShirtMaterial) {
                for (engine::MeshRenderer* r : Renderers(chosen)) {
                    r->SetMaterial(std::make_shared<engine::Material>(*currentShirtMaterial));
                }
            }
            if (menu && !carried.empty()) {
                for (engine::MeshRenderer* r : Renderers(chosen)) {
                    r->SetMaterials(carried);
                }
            }
            // The umpire's (and a cheerleader's) shirt takes the id's colour; an umpire in white
            // wears white trousers, any other colour black ones.
            if (characterType != CharacterType::Player && colour) {
                // This comes after the materials were carried over, because a tint applied earlier
                // would be replaced with them.
                TintTree(chosen, *colour);
                if (characterType == CharacterType::Umpire) {
                    TintTree(pantsMesh, *colour == engine::Color::white
                                            ? engine::Color::white
                                            : engine::Color(0.08f, 0.08f, 0.08f, 1));
                }
            }
            activeShirt = chosen;
            if (auto* r = chosen->GetComponentInChildren<engine::MeshRenderer>(true)) {
                // Only the first renderer's material is remembered; the next change of shirt in
                // game copies it to all renderers of the new shirt.
                currentShirtMaterial = r->sharedMaterial();
            }
            result = chosen;
            break;
        }
        case CharacterPartType::BodyHeight:
        case CharacterPartType::BodyPhysic: {
            const std::string_view value = ValueOf(objectName);
            float number = 1;
            auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
            // The whole text must be a number: "1.05" is stored, while "1.05m" stops before the
            // end and leaves the earlier value in place. The value is only kept here; no mesh is
            // scaled in this step.
            if (ec == std::errc() && ptr == value.data() + value.size()) {
                (partType == CharacterPartType::BodyHeight ? heightValue : physiqueValue) = number;
            }
            break;
        }
        case CharacterPartType::Shoe:
            result = Choose(parent, objectName, true);
            TintTree(result, colour.value_or(engine::Color::white));
            break;
        case CharacterPartType::AccessoryColor:
            // Accessories are coloured only in the two states that have a way to draw them. The
            // pad is then shown, and the glove too unless the rig is a keeper.
            if (inGame || menu) {
                SetUpAccessoriesColor(colourText, inGame);
                SetActive(pad, true);
                if (!isKeeper) {
                    SetActive(glove, true);
                }
            }
            break;
        case CharacterPartType::Helmet:
        case CharacterPartType::HandBand:
        case CharacterPartType::Socks:
        case CharacterPartType::Cap:
            // The variant is chosen first and only its "accent" parts take the colour; the rest of
            // the model keeps its own materials. Without a colour in the entry nothing is tinted.
            result = Choose(parent, objectName, partType == CharacterPartType::Cap);
            if (colour) {
                TintNamed(result, "accent", *colour);
            }
            break;
        case CharacterPartType::BatPattern:
            // A rig with "Fielder" in its name carries no bat, so its bat variants are left alone.
            if (gameObject()->name().find("Fielder") == std::string::npos) {
                result = Choose(parent, objectName, false);
                if (colour) {
                    TintNamed(result, "accent", *colour);
                }
            }
            break;
        case CharacterPartType::Eye: {
            const std::string_view value = ValueOf(objectName);
            ApplyEyeMaterial(value, false);
            // Kept for the next change of face. An eye entry that comes before the face entry has
            // no face to act on yet, but its value is applied once the face is chosen.
            currentEyeColor = std::string(value);
            result = activeFace ? activeFace->FindChild("Eye", true) : nullptr;
            break;
        }
        case CharacterPartType::Sunglasses:
            if (!cheerleader) {
                result = Choose(parent, objectName, false);
            }
            break;
        case CharacterPartType::JerseyNumber:
            SetUpJerseyNumber(objectName);
            // Both plates hang under one parent, and that parent is what the caller gets.
            result = leftJerseyNumber ? leftJerseyNumber->transform()->parent()->gameObject() : nullptr;
            break;
        case CharacterPartType::JerseyName:
            SetUpJerseyName(objectName);
            break;
        case CharacterPartType::SkinColor:
            // An id without the skin code passes an empty value, which the skin step turns into
            // black.
            SetUpSkinColor(presetID.find("SK") != std::string_view::npos ? ValueOf(presetID)
                                                                         : std::string_view());
            break;
        case CharacterPartType::JerseyPattern:
            // The kit has two forms: in game it is composed into textures, and in the menu it is
            // layered from materials. In any other state the three kit entries do nothing.
            if (inGame) {
                SetUpJerseyPattern(objectName);
            } else if (menu) {
                SetUpJerseyPatternMenu(objectName);
            }
            break;
        case CharacterPartType::JerseyColor:
            if (inGame) {
                SetUpJerseyColor(colourText);
            } else if (menu) {
                SetUpJerseyColorMenu(colourText);
            }
            break;
        case CharacterPartType::JerseyPatternColor:
            if (inGame) {
                SetUpJerseyPatternColor(colourText);
            } else if (menu) {
                SetUpJerseyPatternColorMenu(colourText);
            }
            break;
        case CharacterPartType::HandGuard:
            // The "none" entry hides both guards. Any other one leaves the side to the player's
            // batting style, which is looked up by id.
            if (presetID.find("HG_None") != std::string_view::npos) {
                SetActive(leftHandGuard, false);
                SetActive(rightHandGuard, false);
            } else {
                AssignHandGuardOrientation(id);
            }
            break;
        case CharacterPartType::CheerleaderAccessories:
            result = Choose(parent, objectName, true);
            if (colour) {
                TintNamed(result, "accent", *colour);
            }
            break;
        default:
            break;
    }
    return result;
}

// Dresses the whole rig. The player's own entries come first, then the team's, and the kit last,
// since the kit is put on the shirt that the earlier entries chose. With no team preset the rig
// keeps the look of its own entries. The first-innings flag tells a rig that still has all its
// variants from one that was dressed before.
engine::GameObject* CharacterBaseRig::GenerateCompleteCharacter(const CharacterPreset& characterPreset,
                                                                const TeamPreset* teamPreset, int id,
                                                                GameState gameState, bool isFirstInnings) {
    using Cricket::DataLayer::GetCharacterPartTypeForPresetID;
    // The skin entry is found by its code: the authored looks keep it where they like.
    FaceColorValue.clear();
    // The last skin entry wins if there are several. With none the value stays empty, which gives
    // black if the skin is applied again below.
    for (const std::string& entry : characterPreset.partIDs) {
        if (GetCharacterPartTypeForPresetID(entry) == CharacterPartType::SkinColor) {
            FaceColorValue = std::string(ValueOf(entry));
        }
    }
    if (isFirstInnings) {
        for (const std::string& entry : characterPreset.partIDs) {
            GeneratePartObject(entry, GetCharacterPartTypeForPresetID(entry), id, gameState);
        }
    } else {
        // A rig dressed in game kept only its chosen variants: the variants the new look names
        // come back from the template, for the parts that differ between players.
        static constexpr CharacterPartType kRedressed[] = {
            CharacterPartType::FaceShape, CharacterPartType::HairStyle,  CharacterPartType::BeardStyle,
            CharacterPartType::Helmet,    CharacterPartType::Cap,        CharacterPartType::BatPattern,
            CharacterPartType::Shoe,      CharacterPartType::Sunglasses, CharacterPartType::HandBand};
        for (const std::string& entry : characterPreset.partIDs) {
            const CharacterPartType type = GetCharacterPartTypeForPresetID(entry);
            const bool redressed =
                std::find(std::begin(kRedressed), std::end(kRedressed), type) != std::end(kRedressed);
            // Parts that are not rebuilt are dressed straight away, in the order of the entries.
            if (!redressed) {
                GeneratePartObject(entry, type, id, gameState);
                continue;
            }
            engine::Transform* parent = GetPartParentForPartType(type);
            const std::string name(ObjectName(entry));
            // The node is built only if the parent has no child of that name, so a variant that
            // survived is used again and not doubled. It must be in place before the part is
            // generated, because the choosing step only looks among existing children.
            if (parent && parent->gameObject()->FindChild(name, true) == nullptr && rigTemplate) {
                if (const RigNode* node = rigTemplate->FindNode(name)) {
                    BuildRigNode(*node, parent);
                }
            }
            GeneratePartObject(entry, type, id, gameState);
        }
        if (rigTemplate) {
            // Shoes built back from the template turn with the legs too.
            BindPose(gameObject(), *rigTemplate);
        }
        // The skin entry may have been applied before new parts were built from the template, so
        // the colour is put on once more now that all of them stand.
        SetUpSkinColor(FaceColorValue);
    }
    if (teamPreset) {
        // The nation is looked up before any team entry is applied, because the name step reads
        // the lettering colour that this sets. The last name entry counts, and without one an
        // empty string is passed.
        std::string nation;
        for (const std::string& entry : teamPreset->partIDs) {
            if (GetCharacterPartTypeForPresetID(entry) == CharacterPartType::JerseyName) {
                nation = entry;
            }
        }
        JerseyTextColors::ApplyForNation(nation);
        for (const std::string& entry : teamPreset->partIDs) {
            const CharacterPartType type = GetCharacterPartTypeForPresetID(entry);
            // The three kit values depend on one another, so they are skipped here and applied
            // together after the loop. Applied singly, each would compose the kit again.
            if (type == CharacterPartType::JerseyColor || type == CharacterPartType::JerseyPattern ||
                type == CharacterPartType::JerseyPatternColor) {
                continue;
            }
            if (type == CharacterPartType::Cap || type == CharacterPartType::Helmet ||
                type == CharacterPartType::HandBand) {
                // A side's caps, helmets and bands are its colours on each player's own model,
                // whichever side his look was made for.
                std::optional<std::string> own;
                for (const std::string& mine : characterPreset.partIDs) {
                    if (GetCharacterPartTypeForPresetID(mine) == type) {
                        // The new id joins the player's model to the side's colours. An own entry
                        // "M!1" and a side entry "N!2" give "M!2". A player whose look has no such
                        // part gets none from the side.
                        own = std::string(ObjectName(mine)) + "!" + std::string(ColourText(entry));
                    }
                }
                if (own) {
                    GeneratePartObject(*own, type, id, gameState);
                }
                continue;
            }
            GeneratePartObject(entry, type, id, gameState);
        }
        const Jersey::KitValues values = Jersey::ReadKitValues(*teamPreset);
        if (gameState == GameState::InGame) {
            SetupCompleteJersey(values.jerseyColor, values.pattern, values.patternColor);
        } else if (gameState == GameState::Menu) {
            SetupCompleteJerseyMenu(values.jerseyColor, values.pattern, values.patternColor);
        }
    }
    return gameObject();
}

// ---- jersey ----

void CharacterBaseRig::ApplyJerseyTextures(const JerseyTextureSet& set) {
    // Needs the active shirt to be chosen already; a missing shirt or trousers is passed over.
    TextureTree(activeShirt, set.shirtTex);
    TextureTree(pantsMesh, set.pantTex);
}

// Puts on the complete in-game kit for a player; other characters are left alone. Composing
// textures is the costly part, so the result is stored under a key made of the three texts, and
// later rigs with the same kit share the textures.
void CharacterBaseRig::SetupCompleteJersey(std::string_view jerseyColor, std::string_view pattern,
                                           std::string_view patternColor) {
    if (characterType != CharacterType::Player || !builderData) {
        return;
    }
    const std::string key = Jersey::GetKeyForJerseySet(jerseyColor, pattern, patternColor);
    auto& saved = Jersey::SavedTextures();
    if (auto it = saved.find(key); it != saved.end()) {
        ApplyJerseyTextures(it->second);
        return;
    }
    const Jersey::KitColours colours =
        Jersey::ReadKitColours({std::string(jerseyColor), std::string(pattern), std::string(patternColor)});
    // A pattern name that is not found gives a negative index, and null patterns are then passed
    // on to the composition.
    activePatternIndex = CharacterBuilderData::FindPattern(builderData->patternTextures, colours.patternName);
    const PatternPair* p = activePatternIndex >= 0
                               ? &builderData->patternTextures[static_cast<size_t>(activePatternIndex)]
                               : nullptr;
    JerseyTextureSet set = Jersey::CreatePantAndShirtJersey(
        builderData->jerseyTexture, p ? p->primaryPattern : nullptr, p ? p->secondaryPattern : nullptr,
        colours.shirt, colours.pant, colours.pattern1, colours.pattern2);
    // The composition can hand back the base texture itself. That one is shared by all kits, so
    // only newly made textures are given a name.
    if (set.shirtTex != builderData->jerseyTexture) {
        set.shirtTex->name = "Shirt " + key;
        set.pantTex->name = "Trousers " + key;
    }
    ApplyJerseyTextures(set);
    currentPrimaryPatternColor = colours.pattern1;
    currentSecondaryPatternColor = colours.pattern2;
    currentShirtColor = colours.shirt;
    currentPantColor = colours.pant;
    saved[key] = set;
}

// Builds the menu kit as three materials on each renderer: the jersey in its main colour, then the
// two pattern layers. Shirt and trousers differ only in the main colour. All materials are fresh
// copies for each renderer, so the call may be repeated for any change of colour.
void CharacterBaseRig::ApplyMenuJersey(const engine::Color& shirt, const engine::Color& pant,
                                       const engine::Color& p1, const engine::Color& p2, int patternIndex) {
    if (!builderData) {
        return;
    }
    // The index is checked against the menu's own list. Outside it the pattern layers are still
    // added, but with their plain textures and colours.
    const PatternPair* p =
        patternIndex >= 0 && patternIndex < static_cast<int>(builderData->patternTexturesMenu.size())
            ? &builderData->patternTexturesMenu[static_cast<size_t>(patternIndex)]
            : nullptr;
    auto set = [&](engine::GameObject* object, const engine::Color& main) {
        for (engine::MeshRenderer* r : Renderers(object)) {
            auto jersey = Copy(builderData->jerseyMaterial);
            jersey->SetColor(main);
            auto first = Copy(builderData->primaryPatternMaterial);
            auto second = Copy(builderData->secondaryPatternMaterial);
            if (p) {
                first->SetMainTexture(p->primaryPattern);
                first->SetColor(p1);
                second->SetMainTexture(p->secondaryPattern);
                second->SetColor(p2);
            }
            r->SetMaterials({jersey, first, second});
        }
    };
    set(activeShirt, shirt);
    set(pantsMesh, pant);
}

void CharacterBaseRig::SetupCompleteJerseyMenu(std::string_view jerseyColor, std::string_view pattern,
                                               std::string_view patternColor) {
    if (!builderData) {
        return;
    }
    const Jersey::KitColours colours =
        Jersey::ReadKitColours({std::string(jerseyColor), std::string(pattern), std::string(patternColor)});
    // The index refers to the menu's pattern list, while the in-game steps read the same field
    // against the in-game list. It is therefore meaningful only in the mode that set it, and a
    // change of mode needs a new lookup by name.
    activePatternIndex =
        CharacterBuilderData::FindPattern(builderData->patternTexturesMenu, colours.patternName);
    currentShirtColor = colours.shirt;
    currentPantColor = colours.pant;
    currentPrimaryPatternColor = colours.pattern1;
    currentSecondaryPatternColor = colours.pattern2;
    // The colours and the index must be stored before this, as it takes all its values from the
    // rig.
    ReapplyMenuJersey();
}

// Rebuilds the in-game kit from the values on the rig after one of them has changed. Unlike the
// complete setup it neither reads nor fills the store of saved textures.
void CharacterBaseRig::ComposeInGameJersey() {
    if (!builderData) {
        return;
    }
    const PatternPair* p =
        activePatternIndex >= 0 && activePatternIndex < static_cast<int>(builderData->patternTextures.size())
            ? &builderData->patternTextures[static_cast<size_t>(activePatternIndex)]
            : nullptr;
    // Without a usable pattern the shirt and the trousers are each the base jersey in one colour.
    if (!p) {
        ApplyJerseyTextures(
            {Jersey::CreateMainJerseyWithColor(builderData->jerseyTexture, currentShirtColor),
             Jersey::CreateMainJerseyWithColor(builderData->jerseyTexture, currentPantColor)});
        return;
    }
    ApplyJerseyTextures(Jersey::CreatePantAndShirtJersey(
        builderData->jerseyTexture, p->primaryPattern, p->secondaryPattern, currentShirtColor,
        currentPantColor, currentPrimaryPatternColor, currentSecondaryPatternColor));
}

void CharacterBaseRig::SetUpJerseyPattern(std::string_view objectName) {
    if (characterType == CharacterType::CheerLeader || !builderData) {
        return;
    }
    const std::string_view value = ValueOf(objectName);
    // An unknown name gives a negative index, which takes the pattern off and leaves the plain
    // jersey.
    activePatternIndex = CharacterBuilderData::FindPattern(builderData->patternTextures, value);
    ComposeInGameJersey();
}

void CharacterBaseRig::SetUpJerseyPatternMenu(std::string_view objectName) {
    if (!builderData) {
        return;
    }
    activePatternIndex =
        CharacterBuilderData::FindPattern(builderData->patternTexturesMenu, ValueOf(objectName));
    ReapplyMenuJersey();
}

// A colour missing from the text keeps its present value, so an entry may change the shirt without
// the trousers. The first colour is the shirt's and the second the trousers'.
void CharacterBaseRig::SetUpJerseyColor(std::string_view colourText) {
    ColourPair c = SplitColours(colourText);
    currentShirtColor = c.primary.value_or(currentShirtColor);
    currentPantColor = c.secondary.value_or(currentPantColor);
    ComposeInGameJersey();
}

void CharacterBaseRig::SetUpJerseyColorMenu(std::string_view colourText) {
    ColourPair c = SplitColours(colourText);
    currentShirtColor = c.primary.value_or(currentShirtColor);
    currentPantColor = c.secondary.value_or(currentPantColor);
    ReapplyMenuJersey();
}

// The colours are stored even when no pattern is in use, so a pattern chosen later appears in
// them.
void CharacterBaseRig::SetUpJerseyPatternColor(std::string_view colourText) {
    if (!colourText.empty()) {
        ColourPair c = SplitColours(colourText);
        currentPrimaryPatternColor = c.primary.value_or(currentPrimaryPatternColor);
        currentSecondaryPatternColor = c.secondary.value_or(currentSecondaryPatternColor);
    }
    // Pattern colours need a pattern in use; without one the plain jersey stays.
    if (activePatternIndex >= 0) {
        ComposeInGameJersey();
    }
}

// The menu's jersey with the colours and pattern chosen so far.
void CharacterBaseRig::ReapplyMenuJersey() {
    ApplyMenuJersey(currentShirtColor, currentPantColor, currentPrimaryPatternColor,
                    currentSecondaryPatternColor, activePatternIndex);
}

void CharacterBaseRig::SetUpJerseyPatternColorMenu(std::string_view colourText) {
    ColourPair c = SplitColours(colourText);
    currentPrimaryPatternColor = c.primary.value_or(currentPrimaryPatternColor);
    currentSecondaryPatternColor = c.secondary.value_or(currentSecondaryPatternColor);
    // As in game, the new colours are only stored while no pattern is chosen, since there is
    // nothing on the shirt to show them.
    if (activePatternIndex >= 0) {
        ReapplyMenuJersey();
    }
}

// This and the three setters after it change one stored value and then rebuild the whole menu kit,
// because the materials are made anew from all the stored values together.
void CharacterBaseRig::SetUpShirtColorMenu(const engine::Color& color) {
    currentShirtColor = color;
    ReapplyMenuJersey();
}

void CharacterBaseRig::SetUpPantColorMenu(const engine::Color& color) {
    currentPantColor = color;
    ReapplyMenuJersey();
}

void CharacterBaseRig::SetupPrimaryJerseyPatternColorMenu(const engine::Color& color) {
    currentPrimaryPatternColor = color;
    ReapplyMenuJersey();
}

void CharacterBaseRig::SetupSecondaryJerseyPatternColorMenu(const engine::Color& color) {
    currentSecondaryPatternColor = color;
    ReapplyMenuJersey();
}

// Tints the existing materials in place and does not rebuild the kit. The trousers follow the
// shirt: white goes with exactly white, and black with any other colour.
void CharacterBaseRig::ChangeShirtColor(const engine::Color& color) {
    TintTree(activeShirt, color);
    TintTree(pantsMesh, color == engine::Color::white ? engine::Color::white : engine::Color::black);
    currentShirtColor = color;
}

// ---- accessories ----

void CharacterBaseRig::ApplyAccessoryTexture(const TexturePtr& texture) {
    // Only renderers with an "accessory" material take the texture, so straps or other details
    // with different materials are kept.
    for (engine::GameObject* object : {pad, glove, leftHandGuard, rightHandGuard, WicketKeeperGloves}) {
        TextureTree(object, texture, "accessory");
    }
}

// Gives the accessories three layers for the menu. Unlike the menu jersey, one set of copies is
// shared by all the renderers, and it replaces their materials whatever their names.
void CharacterBaseRig::ApplyAccessoryMenu(const engine::Color& primary, const engine::Color& secondary) {
    if (!builderData) {
        return;
    }
    auto base = Copy(builderData->accessoryMaterial);
    auto first = Copy(builderData->primaryAccessoryMaterial);
    first->SetColor(primary);
    auto second = Copy(builderData->secondaryAccessoryMaterial);
    second->SetColor(secondary);
    for (engine::GameObject* object : {pad, glove, leftHandGuard, rightHandGuard, WicketKeeperGloves}) {
        for (engine::MeshRenderer* r : Renderers(object)) {
            r->SetMaterials({base, first, second});
        }
    }
}

void CharacterBaseRig::SetUpAccessoriesColor(std::string_view colourText, bool inGame) {
    ColourPair c = SplitColours(colourText);
    // A colour that the text does not give is taken from the last one used, so the pair is always
    // complete when it is drawn.
    const engine::Color primary = c.primary.value_or(currentPrimaryAccessoryColor);
    const engine::Color secondary = c.secondary.value_or(currentSecondaryAccessoryColor);
    if (inGame) {
        if (builderData) {
            ApplyAccessoryTexture(Jersey::CreateAccessoryTextureWithColors(*builderData, primary, secondary));
        }
    } else {
        ApplyAccessoryMenu(primary, secondary);
    }
    // Stored in both modes, and even when there was no builder data to draw with, so that a later
    // change of one colour can keep the other.
    currentPrimaryAccessoryColor = primary;
    currentSecondaryAccessoryColor = secondary;
}

// Applies a colour picked from the palette to a part already on the rig, without choosing a new
// variant. The primary flag matters only for parts with two colours: accessories, the jersey and
// its pattern.
void CharacterBaseRig::ChangePartColor(const ColorPaletteItem& data, CharacterPartType partType,
                                       bool isPrimary) {
    currentPaletteColor = data.color;
    const engine::Color c = data.color;
    switch (partType) {
        case CharacterPartType::HairStyle:
        case CharacterPartType::BeardStyle: {
            const bool hair = partType == CharacterPartType::HairStyle;
            if (engine::Transform* parent = GetPartParentForPartType(partType)) {
                // A copy of the list again, because inactive children may be destroyed during the
                // loop when the rig is not in the menu. Only the active variant takes the colour.
                const std::vector<engine::Transform*> children = parent->children();
                for (engine::Transform* child : children) {
                    if (child->gameObject()->activeSelf()) {
                        TintTree(child->gameObject(), c);
                    } else {
                        DestoryCharacterMeshes(child->gameObject(), currentGameState);
                    }
                }
            }
            (hair ? currentHairColor : currentBeardColor) = c;
            break;
        }
        case CharacterPartType::Tatoo:
            TintTree(LtattooMesh, c);
            TintTree(RtattooMesh, c);
            break;
        case CharacterPartType::Shirt:
            ChangeShirtColor(c);
            break;
        case CharacterPartType::AccessoryColor:
            if (isPrimary) {
                // The other colour of the pair is passed from the rig, since the call replaces all
                // three layers at once.
                ApplyAccessoryMenu(c, currentSecondaryAccessoryColor);
                currentPrimaryAccessoryColor = c;
            } else {
                ApplyAccessoryMenu(currentPrimaryAccessoryColor, c);
                currentSecondaryAccessoryColor = c;
            }
            break;
        case CharacterPartType::JerseyName:
            SetUpPlayerNameColorMenu(c);
            break;
        case CharacterPartType::SkinColor:
            if (activeFace && activeFace->transform()->childCount() > 1) {
                TintTree(activeFace->transform()->GetChild(1)->gameObject(), c);
            }
            TintTree(handMesh, c);
            TintTree(palmMesh, c);
            break;
        case CharacterPartType::JerseyColor:
            // For the jersey, primary means the shirt and secondary the trousers.
            isPrimary ? SetUpShirtColorMenu(c) : SetUpPantColorMenu(c);
            break;
        case CharacterPartType::JerseyPatternColor:
            isPrimary ? SetupPrimaryJerseyPatternColorMenu(c) : SetupSecondaryJerseyPatternColorMenu(c);
            break;
        case CharacterPartType::NationName:
            TintTree(NationName, c);
            currentPrimaryAccessoryColor = c;
            break;
        default:
            break;
    }
}

// ---- lettering ----

void CharacterBaseRig::DisplayPlayerNameOnJersey(std::string_view name, bool Ingame) {
    // Writes the name over the letter slots. The name is folded and cut to the number of slots and
    // then centred, so ten slots and "MULLER" use slots 2 to 7. A rig without letter slots returns
    // before any data is loaded.
    if (playerNameLetterObjs.empty()) {
        return;
    }
    SetReferences();
    const int count = static_cast<int>(playerNameLetterObjs.size());
    const std::vector<NameSlot> slots = LayOutName(ShirtName(name, count), count);
    for (size_t i = 0; i < slots.size(); ++i) {
        engine::GameObject* slot = playerNameLetterObjs[i];
        if (!slot) {
            continue;
        }
        TexturePtr letter =
            slots[i].shown && builderData ? builderData->GetPlayerLetterTex(slots[i].letter) : nullptr;
        // An unused slot, a hyphen or apostrophe, and a letter without a texture all end here. The
        // slot is hidden, because it may still show a letter of the previous name.
        if (!letter) {
            slot->SetActive(false);
            continue;
        }
        auto* r = slot->GetComponent<engine::MeshRenderer>();
        if (!r) {
            continue;
        }
        auto m = r->material();
        m->SetMainTexture(letter);
        slot->SetActive(true);
        // In game the letter keeps its material's colour. Elsewhere the nation's text colour is
        // used if one is set, and the rig's own letter colour if not.
        if (!Ingame) {
            m->SetColor(JerseyTextColors::changeJerseyTextColor
                            ? engine::Color(JerseyTextColors::jerseyTextColor)
                            : letterColor);
        }
    }
}

// Shows the number on two plates, on one, or not at all: "07" uses both, "7" only the right one,
// and any other text hides both.
void CharacterBaseRig::SetUpJerseyNumber(std::string_view objectName) {
    if (characterType != CharacterType::Player || !builderData) {
        return;
    }
    // The places are recorded once, before any plate is moved. Reading them again after a single
    // digit had shifted the right plate would make the middle wander to the left plate at each
    // change.
    if (!numberPlateHomes && leftJerseyNumber && rightJerseyNumber) {
        numberPlateHomes = std::pair{leftJerseyNumber->transform()->localPosition(),
                                     rightJerseyNumber->transform()->localPosition()};
    }
    const std::string_view value = ValueOf(objectName);
    const auto digits = JerseyDigits(value);
    const bool single = value.size() == 1 && value[0] >= '0' && value[0] <= '9';
    // Anything else is no number a shirt can print: no plates.
    SetActive(leftJerseyNumber, digits.has_value());
    SetActive(rightJerseyNumber, digits.has_value() || single);
    if (numberPlateHomes) {
        // One digit is printed once, in the middle of the two plates' places.
        leftJerseyNumber->transform()->SetLocalPosition(numberPlateHomes->first);
        rightJerseyNumber->transform()->SetLocalPosition(
            single ? (numberPlateHomes->first + numberPlateHomes->second) * 0.5f : numberPlateHomes->second);
    }
    auto plate = [this](engine::GameObject* object, int digit) {
        if (auto* r = object ? object->GetComponent<engine::MeshRenderer>() : nullptr) {
            // The digit is the index, so the materials must be in the order 0 to 9. The copy keeps
            // the colour off the shared material.
            auto m = Copy(builderData->numberMaterials[static_cast<size_t>(digit)]);
            m->SetColor(letterColor);
            r->SetMaterial(std::move(m));
        }
    };
    if (digits) {
        plate(leftJerseyNumber, digits->first);
        plate(rightJerseyNumber, digits->second);
    } else if (single) {
        plate(rightJerseyNumber, value[0] - '0');
    }
}

// Puts the nation's name plate on the shirt and then applies the text colour. The colour part runs
// even if no plate was found.
void CharacterBaseRig::SetUpJerseyName(std::string_view objectName) {
    if (characterType == CharacterType::Player && builderData && jerseyName) {
        const std::string_view value = ValueOf(objectName);
        MaterialPtr found;
        for (const MaterialPtr& m : builderData->jerseyNameMaterials) {
            if (m->name == value) {
                // With duplicate names the last material in the list is used.
                found = m;
            }
        }
        // A value with no material (a player's own look names no nation) leaves the plate as it is.
        if (found) {
            if (auto* r = jerseyName->GetComponent<engine::MeshRenderer>()) {
                r->SetMaterial(Copy(found));
            }
            jerseyName->SetActive(true);
        }
    }
    // The tint follows the change of material, which would otherwise replace it. It also covers
    // the number plates, so the colour given to them by an earlier number entry gives way to the
    // nation's.
    if (JerseyTextColors::changeJerseyTextColor) {
        const engine::Color c = JerseyTextColors::jerseyTextColor;
        TintTree(jerseyName, c);
        TintTree(leftJerseyNumber, c);
        TintTree(rightJerseyNumber, c);
    }
}

// Recolours the letters and the number plates as they stand, hidden ones included, and leaves the
// nation's plate alone. Null slots are passed over by the tint helper.
void CharacterBaseRig::SetUpPlayerNameColorMenu(const engine::Color& color) {
    for (engine::GameObject* slot : playerNameLetterObjs) {
        TintTree(slot, color);
    }
    TintTree(leftJerseyNumber, color);
    TintTree(rightJerseyNumber, color);
}

}  // namespace Presentation
