/*
 * Checks the character builder end to end: that the game's content files agree with each other,
 * that broken templates and part data are refused, and that dressed rigs show the right parts,
 * poses, names and numbers. Most rig tests follow one path: build a CharacterGenerator, generate a
 * character from the Look() preset and the kKit colours, change or re-dress it, then read the
 * scene objects back through CharacterBaseRig. Tests that need a player's name or batting hand
 * first create a Players object, which must be alive while rigs are dressed because it answers the
 * data requests. The lettering and lookup tests at the end mostly need no rig.
 */
#include "builders/character_generator.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "builders/builders_test_support.h"
#include "data/records/character_preset.h"
#include "data/records/data_events.h"
#include "data/records/player_data.h"
#include "engine/anim/animator.h"
#include "engine/anim/pose_rig.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/json/json.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/bus/utils.h"

namespace Presentation {
namespace {

using Cricket::DataLayer::CharacterVisualDataContainer;
using Cricket::DataLayer::GetCharacterPartTypeForPresetID;
using Cricket::DataLayer::TeamVisualDataContainer;
using T = CharacterPartType;

// Each id is a two-letter code, an underscore, a value and, where the part is coloured, an
// exclamation mark with one or two hex colours split by a caret. The third id is the nation plate,
// the same place the content check reads it from in the authored kits.
const Cricket::DataLayer::TeamPreset kKit{{"JC_Team Kit!3F23BC^3D728F", "JP_Stripes!789ECC", "JE_Valdoria",
                                           "JR_Pattern!789ECC^D28030", "SS_Team Socks!3D728F", "BL_White",
                                           "AC_Kit!D28030^789ECC"}};

// The order of the ids matters to the re-dress tests, which overwrite entries by index: 1 is the
// hair, 3 the skin colour and 7 the shoes. Only the jersey number varies between callers. Moving
// an entry would make those tests replace a different part.
Cricket::DataLayer::CharacterPreset Look(std::string number = "JN_30") {
    return {{"FS_Square",
             "HS_Side Part!A0522D",
             "BS_Moustache!A0522D",
             "SK_D9A07A",
             "BH_1",
             "BP_1.1",
             "SH_Half Sleeve!3F23BC",
             "SE_Spikes!FFFFFF",
             "HL_Classic Grille!3F23BC^789ECC",
             "CA_Team Cap!3F23BC",
             "BA_Light Edge",
             "EY_Round!4A6FA5",
             "SU_Wrap",
             "HG_Standard!D28030",
             "HB_Sweat Band!789ECC",
             "ST_Side On",
             "TA_Arm Band",
             "AC_Wristwatch!C0C0C0",
             "SS_Team Socks!3D728F",
             std::move(number),
             "JE_Mabbton"}};
}

// Answers the player requests as the data layer would.
class Players {
public:
    explicit Players(std::map<int, Cricket::DataLayer::PlayerData> players) : players_(std::move(players)) {
        // The handler captures this and hands out pointers into the members, so the object has to
        // stay in place for as long as it is subscribed.
        sub_ = EventManager::Instance().Subscribe<GameEvents::Data::PlayerInfo::GetPlayerData>(
            [this](GameEvents::Data::PlayerInfo::GetPlayerData& e) {
                // The list is rebuilt for each request. An unknown id becomes a null entry instead
                // of being left out, so entry i of the answer still belongs to id i of the
                // request.
                list_.clear();
                for (int id : e.playerIds) {
                    auto it = players_.find(id);
                    list_.push_back(it == players_.end() ? nullptr : &it->second);
                }
                // The callback runs inside the event, and the list it receives is a member that
                // the next request clears, so the pointer is good only until then.
                e.callBack(&list_);
            });
    }

private:
    // Members are destroyed in reverse order, so the subscription goes before the list and the
    // players that its handler reads. Keep it declared last.
    std::map<int, Cricket::DataLayer::PlayerData> players_;
    GameEvents::Data::PlayerInfo::PlayerList list_;
    EventManager::Subscription sub_;
};

Cricket::DataLayer::PlayerData Player(int id, std::string name, GameConsts::BattingStyle batting) {
    Cricket::DataLayer::PlayerData p;
    p.ID = id;
    p.PlayerName = std::move(name);
    p.Batting = batting;
    return p;
}

// Reads the object's own active flag and ignores its parents, so a part under a hidden parent can
// still count as shown. A null transform counts as hidden, which means a false result alone does
// not prove that the part exists.
bool Shown(engine::Transform* t) {
    return t && t->gameObject()->activeSelf();
}

bool Shown(engine::GameObject* o) {
    return o && o->activeSelf();
}

using Generator = BuildersTest;

// Runs against the real content, so it fails when an edit to a look, a kit or a template leaves
// one naming something the others lack.
TEST_F(Generator, TheAuthoredContentReadsAndEveryLookNamesItsParts) {
    CharacterGenerator generator;
    ASSERT_TRUE(generator.playerTemplate && generator.umpireTemplate && generator.cheerleaderTemplate);
    ASSERT_TRUE(generator.partData);
    auto data = CharacterBuilderData::Get();
    ASSERT_TRUE(data);
    // Part ids that choose an object must find it in the rig that wears them.
    const std::set<T> chosen{T::FaceShape,  T::HairStyle, T::BeardStyle, T::Shirt,
                             T::Shoe,       T::Helmet,    T::Cap,        T::BatPattern,
                             T::Sunglasses, T::HandBand,  T::Socks,      T::CheerleaderAccessories};
    // The ASSERT macros return from the lambda only. A look file that cannot be read is reported
    // and ends its own check, while the calls for the other files still run.
    auto check = [&](const std::string& path, const RigTemplate& rig) {
        CharacterVisualDataContainer looks;
        std::string text, error;
        ASSERT_TRUE(ReadBuilderText(path, text, error)) << error;
        ASSERT_TRUE(engine::json::FromJson(text, looks, &error)) << error;
        for (const auto& look : *looks.visualDataSet) {
            for (const std::string& id : look.visualPreset.partIDs) {
                // Ids of the other types are passed over, since they set a colour, size or similar
                // and need no node in the template.
                if (chosen.count(GetCharacterPartTypeForPresetID(id))) {
                    EXPECT_NE(rig.FindNode(ObjectName(id)), nullptr) << path << ": " << id;
                }
            }
        }
    };
    // Each look file is paired with the template its characters are built from; a node present
    // only in another template does not count.
    check("Character/CharacterData/CharacterVisualData", *generator.playerTemplate);
    check("Character/CharacterData/UmpireVisualData", *generator.umpireTemplate);
    check("Character/CharacterData/CheerleaderVisualData", *generator.cheerleaderTemplate);
    // Every kit names a pattern, a nation plate and a text colour row of its own.
    TeamVisualDataContainer kits;
    std::string text, error;
    ASSERT_TRUE(ReadBuilderText("Character/CharacterData/TeamVisualData", text, error));
    ASSERT_TRUE(engine::json::FromJson(text, kits, &error)) << error;
    for (const auto& kit : *kits.visualDataSet) {
        const auto& ids = kit.visualPreset.partIDs;
        // Stops before ids[2] is read below, as a kit with fewer than three ids would be indexed
        // past its end.
        ASSERT_GE(ids.size(), 3u);
        EXPECT_EQ(GetCharacterPartTypeForPresetID(ids[2]), T::JerseyName) << ids[2];
        const auto values = Jersey::ReadKitValues(kit.visualPreset);
        EXPECT_GE(CharacterBuilderData::FindPattern(data->patternTextures,
                                                    Jersey::ReadKitColours(values).patternName),
                  0);
        // The two lookups use different keys: the plate material is matched by the value part of
        // the id, the text colour row by the whole id including its code.
        bool plate = false, row = false;
        for (const auto& m : data->jerseyNameMaterials) {
            plate = plate || m->name == ValueOf(ids[2]);
        }
        for (const auto& r : JerseyTextColors::Defaults()) {
            row = row || r.CountryId == ids[2];
        }
        EXPECT_TRUE(plate && row) << ids[2];
        // A side of players from several sides takes the field in one cap, helmet and band.
        for (T worn : {T::Cap, T::Helmet, T::HandBand}) {
            // Exactly one is required, so both a missing entry and a duplicate fail. An entry
            // without a readable primary colour is not counted, so it fails the kit as if it were
            // absent.
            EXPECT_EQ(std::count_if(ids.begin(), ids.end(),
                                    [&](const std::string& id) {
                                        return GetCharacterPartTypeForPresetID(id) == worn &&
                                               SplitColours(ColourText(id)).primary.has_value();
                                    }),
                      1)
                << ids[2] << " " << static_cast<int>(worn);
        }
    }
    std::string why;
    EXPECT_TRUE(CharacterColorPaletteData::Load(CharacterColorPaletteData::kResourcePath, why)) << why;
}

TEST_F(Generator, TemplateChecksRefuseBrokenRigs) {
    struct Case {
        const char* what;
        const char* json;
    };
    // Each text is well-formed JSON with a fault that only shows once names and sizes are
    // compared. In the missing bone part, for instance, node A exists but has no child B, so the
    // path A/B leads nowhere; in the parent case Body is listed, but after the Arm that refers to
    // it.
    const Case cases[] = {
        {"unknown shape", R"({"root":{"name":"R","shape":"Teapot"}})"},
        {"bad colour", R"({"root":{"name":"R","shape":"Cube","color":"12"}})"},
        {"short pose", R"({"root":{"name":"R","position":[1,2]}})"},
        {"missing parent", R"({"root":{"name":"R"},"partParents":[{"partType":"HairStyle","node":"Hair"}]})"},
        {"unknown type", R"({"root":{"name":"R"},"partParents":[{"partType":"Hat","node":"R"}]})"},
        {"missing reference", R"({"root":{"name":"R"},"references":{"pad":"Pad"}})"},
        {"bad type", R"({"characterType":9,"root":{"name":"R"}})"},
        {"bone part missing", R"({"root":{"name":"R","children":[{"name":"A"}]},
            "bones":[{"name":"Arm","pivot":[0,0,0],"parts":["A/B"]}]})"},
        {"bone before its parent", R"({"root":{"name":"R","children":[{"name":"A"}]},
            "bones":[{"name":"Arm","parent":"Body","pivot":[0,0,0],"parts":["A"]},
                     {"name":"Body","pivot":[0,0,0],"parts":[]}]})"},
        {"short pivot", R"({"root":{"name":"R"},"bones":[{"name":"Arm","pivot":[0,0],"parts":[]}]})"},
        {"bone twice",
         R"({"root":{"name":"R"},"bones":[{"name":"Arm","pivot":[0,0,0]},{"name":"Arm","pivot":[0,0,0]}]})"},
    };
    for (const Case& c : cases) {
        RigTemplate rig;
        std::string error;
        // Parsing has to succeed first. Otherwise a typing slip in a case would leave an empty
        // rig, and the refusal below would say nothing about the rule being tested.
        ASSERT_TRUE(engine::json::FromJson(c.json, rig, &error)) << c.what;
        EXPECT_FALSE(rig.Validate(error)) << c.what;
    }
}

// The part data is refused whole when a part could never be found: looks find a part by the type
// its id's code names, so a part filed under another type is refused with the reason.
TEST_F(Generator, PartDataRefusesAPartFiledUnderAnotherType) {
    // Points the content root at a folder under the test's own directory, so that Load("Parts")
    // reads the file written below and not the game's part data.
    const std::filesystem::path root = dir / "parts";
    ContentPaths::SetResourcesRoot(root);
    struct Case {
        const char* what;
        const char* hairPart;
        bool reads;
    };
    for (const Case c : {Case{"its own type", "HS_Spiky", true},
                         Case{"another type's code", "FS_Spiky", false}, Case{"no code", "Spiky", false}}) {
        std::filesystem::create_directories(root);
        // The stream is a temporary, destroyed at the end of this statement, so the file is
        // flushed and closed before Load opens it. Truncation matters because all three cases
        // write to the same path.
        std::ofstream(root / "Parts.json", std::ios::trunc)
            << R"({"partsDataContainer": [{"partType": "HairStyle", "partsData": [{"presetID": ")"
            << c.hairPart
            << R"(", "recipe": {"kind": "MeshMaterialColorRecipe", "name": "Hair", "mesh": "Cube",
               "material": "Standard", "color": "FFFFFF"}}]}]})";
        std::string error;
        const std::shared_ptr<const CharacterPartData> parts = CharacterPartData::Load("Parts", error);
        // All three parts are filed under HairStyle. HS_Spiky agrees with that, FS_Spiky carries
        // the face shape code and Spiky has no code at all, so only the first may load.
        EXPECT_EQ(parts != nullptr, c.reads) << c.what << ": " << error;
        if (parts != nullptr) {
            EXPECT_NE(parts->GetCharacterCustomizationPartForPresetID(c.hairPart), nullptr) << c.what;
        } else {
            // The reason has to quote the offending id, so that whoever edits the content can find
            // the entry.
            EXPECT_NE(error.find(c.hairPart), std::string::npos) << c.what << ": " << error;
        }
    }
}

TEST_F(Generator, EachRoleWearsItsOwnParts) {
    Players players({{1, Player(1, "Varen Mabbton", GameConsts::BattingStyle::RightHand)}});
    CharacterGenerator generator;
    struct Case {
        int role;
        bool hair, helmet, cap, pads, gloves, keeperGloves, bat;
    };
    // The helmet, cap, pads, gloves and bat columns refer to the parent objects, not to the
    // variants below them. Fielder1 + 3 is actor 8, a number from the middle of the range 5 to 13,
    // so a rule that handled only the first or last fielder would be caught.
    const Case cases[] = {
        {Role::Bowler, true, false, false, false, false, false, false},
        {Role::Batsman, false, true, false, true, true, false, false},
        {Role::Runner, false, true, false, true, true, false, false},
        {Role::Keeper, false, false, true, true, true, true, false},
        {Role::Fielder1 + 3, false, false, true, false, false, false, false},
        {Role::Umpire, false, true, true, true, true, false, true},
    };
    for (const Case& c : cases) {
        // A fresh rig for each role keeps the visibility set for one role from leaking into the
        // next row.
        engine::GameObject* player = generator.GenerateCharacter(Look(), &kKit, GameState::InGame);
        auto* rig = player->GetComponent<CharacterBaseRig>();
        generator.ResolvePartVisibility(player, c.role);
        SCOPED_TRACE(c.role);
        EXPECT_EQ(Shown(rig->GetPartParentForPartType(T::HairStyle)), c.hair);
        EXPECT_EQ(Shown(rig->GetPartParentForPartType(T::Helmet)), c.helmet);
        EXPECT_EQ(Shown(rig->GetPartParentForPartType(T::Cap)), c.cap);
        EXPECT_EQ(Shown(rig->GetPadParent()), c.pads);
        EXPECT_EQ(Shown(rig->GetGloveParent()), c.gloves);
        EXPECT_EQ(Shown(rig->WicketKeeperGloves), c.keeperGloves);
        // Checked for every role, not just the keeper: the bowler's glove parent is hidden, yet
        // the glove object itself must still have its own flag on, because Shown does not look at
        // parents.
        EXPECT_EQ(Shown(rig->GetPartParentForPartType(T::BatPattern)), c.bat);
        // The keeper wears his big gloves instead of the batting ones.
        EXPECT_EQ(Shown(rig->glove), !c.keeperGloves);
    }
}

TEST_F(Generator, ANewRigComesFromTheTemplateNotFromTheLastRig) {
    CharacterGenerator generator;
    const Cricket::DataLayer::CharacterPreset umpire{
        {"FS_Oval", "HS_Short Crop!555555", "SH_Umpire Coat!FFFFFF", "CA_Umpire Hat!FFFFFF"}};
    engine::GameObject* first = generator.GenerateUmpire(umpire);
    ASSERT_TRUE(first);
    // The count comes from the template instead of a fixed number, so adding a face to the content
    // does not break the test.
    const int templateFaces = static_cast<int>(generator.umpireTemplate->FindNode("Faces")->children.size());
    // Destruction has to be immediate: the next line expects the generator's reference to read as
    // null already, and the second rig must be built with nothing of the first left to copy.
    engine::Object::DestroyImmediate(first);
    EXPECT_FALSE(generator.umpireRig);
    engine::GameObject* second = generator.GenerateUmpire(umpire);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->name(), "umpireRoot");
    auto* rig = second->GetComponent<CharacterBaseRig>();
    // Menu dressing hides unchosen faces: all the template's variants are there.
    EXPECT_EQ(rig->GetPartParentForPartType(T::FaceShape)->childCount(), templateFaces);
    EXPECT_EQ(rig->activeFace->name(), "FS_Oval");
    // A white coat gives white trousers.
    EXPECT_EQ(rig->pantsMesh->GetComponentInChildren<engine::MeshRenderer>()->sharedMaterial()->color(),
              engine::Color::white);
}

// The same look is dressed in both states and the children left under the hair parent are counted.
// The menu keeps each template variant so it can switch quickly, while a match rig keeps only the
// chosen one.
TEST_F(Generator, MenuHidesAndGameDestroysTheVariantsNotChosen) {
    CharacterGenerator generator;
    for (GameState state : {GameState::Menu, GameState::InGame}) {
        engine::GameObject* player = generator.GenerateCharacter(Look(), &kKit, state);
        auto* rig = player->GetComponent<CharacterBaseRig>();
        engine::Transform* hair = rig->GetPartParentForPartType(T::HairStyle);
        const int variants = static_cast<int>(generator.playerTemplate->FindNode("Hair")->children.size());
        EXPECT_EQ(hair->childCount(), state == GameState::Menu ? variants : 1);
        if (state == GameState::Menu) {
            // The screens switch between the kept variants.
            rig->GeneratePartObject("HS_Wavy!101010", T::HairStyle, state);
            EXPECT_TRUE(Shown(hair->gameObject()->FindChild("HS_Wavy", true)));
            // The earlier style must still be found under the parent but switched off, which tells
            // hiding apart from destroying.
            engine::GameObject* old = hair->gameObject()->FindChild("HS_Side Part", true);
            ASSERT_TRUE(old);
            EXPECT_FALSE(old->activeSelf());
        } else {
            EXPECT_EQ(hair->GetChild(0)->gameObject()->name(), "HS_Side Part");
        }
    }
}

TEST_F(Generator, ASecondInningsRedressBringsVariantsBackFromTheTemplate) {
    CharacterGenerator generator;
    engine::GameObject* player = generator.GenerateCharacter(Look(), &kKit, GameState::InGame);
    auto* rig = player->GetComponent<CharacterBaseRig>();
    // Confirms that only the first style is left on the rig, so the HS_Buzz found later can only
    // have been brought in by the re-dress.
    ASSERT_EQ(rig->GetPartParentForPartType(T::HairStyle)->childCount(), 1);
    auto other = Look();
    other.partIDs[1] = "HS_Buzz!111111";
    other.partIDs[3] = "SK_8D5A3B";
    // The false says this is not the first innings. The preset differs from the first in hair and
    // skin only, and both changes are checked below.
    generator.EditCharacter(player, other, &kKit, GameState::InGame, false);
    engine::GameObject* buzz = player->FindChild("HS_Buzz", true);
    ASSERT_TRUE(buzz);
    EXPECT_TRUE(buzz->activeSelf());
    // The skin colour is kept as the hex text from the id and also painted on the hands: 8D5A3B
    // becomes red 0x8D, green 0x5A and blue 0x3B with full alpha. Comparing as Color32 avoids
    // exact comparison of floats.
    EXPECT_EQ(rig->FaceColorValue, "8D5A3B");
    EXPECT_EQ(engine::Color32(
                  rig->handMesh->GetComponentInChildren<engine::MeshRenderer>()->sharedMaterial()->color()),
              (engine::Color32{0x8D, 0x5A, 0x3B, 255}));
}

// The rig's bones turn its parts as a clip poses them, shoes a second-innings re-dress brought
// back from the template among them.
TEST_F(Generator, TheBonesTurnTheRigsPartsAndThoseARedressBringsBack) {
    engine::Application app;  // the animator goes with the test's objects, not at exit
    CharacterGenerator generator;
    engine::GameObject* player = generator.GenerateCharacter(Look(), &kKit, GameState::InGame);
    auto other = Look();
    other.partIDs[7] = "SE_Trainers!F0F0F0";
    // The trainers replace the spikes after the rig and its bones were made, so the leg bone has
    // to pick up objects that did not exist when it was first set up.
    generator.EditCharacter(player, other, &kKit, GameState::InGame, false);
    ASSERT_NE(player->transform()->Find("Shoes/SE_Trainers/L"), nullptr);
    engine::GameObject* actor = engine::GameObject::Create("Actor");
    auto* animator = actor->AddComponent<engine::Animator>();
    std::string error;
    // The left leg swung forward to the level, the right arm straight up.
    animator->SetController(
        engine::ParseAnimatorController(R"({"clips": [{"name": "Kick", "length": 1, "pose": [
        {"bone": "LegL", "keys": [{"time": 0, "rotation": [90, 0, 0]}]},
        {"bone": "ArmR", "keys": [{"time": 0, "rotation": [180, 0, 0]}]}]}],
        "layers": [{"states": [{"name": "Kick", "clip": "Kick"}]}]})",
                                        error));
    ASSERT_TRUE(animator->HasController()) << error;
    // The animator sits on the actor and the pose component on the rig, so the rig is placed under
    // the actor before anything is evaluated.
    player->transform()->SetParent(actor->transform(), false);
    // Each curve has a single key at time 0, so the moment chosen does not affect the pose.
    animator->Evaluate(0.1f);
    auto* pose = player->GetComponent<engine::PoseRig>();
    ASSERT_NE(pose, nullptr);
    // Called by hand because no frame loop runs here. Evaluate has to come first, as it works out
    // the bone rotations that this step carries over to the parts.
    pose->ApplyPose();
    auto at = [player](const char* path) { return player->transform()->Find(path)->localPosition(); };
    // About the left hip (0.1, 0.86, 0): the shoe, 0.82 below it, now 0.82 in front (-z).
    const engine::Vector3 shoe = at("Shoes/SE_Trainers/L");
    // At rest the shoe is 0.82 below the hip and 0.04 in front of it. A quarter turn about x swaps
    // these: the 0.04 forward becomes 0.04 up, giving y = 0.86 + 0.04 = 0.90, and the 0.82 down
    // becomes 0.82 forward, giving z = -0.82.
    EXPECT_NEAR(shoe.y, 0.90f, 1e-3f);
    EXPECT_NEAR(shoe.z, -0.82f, 1e-3f);
    // Only the left leg has a key, so the right one serves as the resting reference; the
    // difference is how far the leg part hangs below the hip, now pointing forward.
    EXPECT_NEAR(at("Pants/LegL").z - at("Pants/LegR").z, -0.4f, 1e-3f);
    // The bat in the right hand goes up with the arm; the figure's right is its -x.
    EXPECT_LT(at("Palms/PalmR").x, 0.0f);
    EXPECT_GT(player->transform()->Find("R_Wrist")->localPosition().y, 1.8f);
    // The right shoe belongs to the same variant but must follow its own leg, which has no key, so
    // it stays at its resting -0.04.
    EXPECT_NEAR(at("Shoes/SE_Trainers/R").z, -0.04f, 1e-4f);
}

// The guard goes on the arm that faces the bowler: left for a right-hander, right for a
// left-hander. With no batting hand known both are shown, and the HG_None id hides both whatever
// the hand.
TEST_F(Generator, HandGuardsFollowTheBattingHand) {
    Players players({{1, Player(1, "A", GameConsts::BattingStyle::RightHand)},
                     {2, Player(2, "B", GameConsts::BattingStyle::LeftHand)},
                     {3, Player(3, "C", GameConsts::BattingStyle::None)}});
    CharacterGenerator generator;
    struct Case {
        int id;
        const char* guard;
        bool left, right;
    };
    for (const Case& c : {Case{1, "HG_Standard", true, false}, Case{2, "HG_Standard", false, true},
                          Case{3, "HG_Standard", true, true}, Case{2, "HG_None", false, false}}) {
        // Built straight from the template, so no earlier dressing has set the guards and the
        // result comes from the one call below.
        engine::GameObject* player = BuildRig(generator.playerTemplate);
        auto* rig = player->GetComponent<CharacterBaseRig>();
        rig->GeneratePartObject(c.guard, T::HandGuard, c.id, GameState::InGame);
        EXPECT_EQ(Shown(rig->leftHandGuard), c.left) << c.id << c.guard;
        EXPECT_EQ(Shown(rig->rightHandGuard), c.right) << c.id << c.guard;
    }
}

// ---- lettering ----

std::string Layout(std::string_view name, int slots) {
    std::string out;
    for (const NameSlot& s : LayOutName(name, slots)) {
        // Hidden slots print as a dash, so a dash in an expected string means an empty slot and
        // never a printed hyphen. The cast to char is enough because the shown letters in these
        // tests are plain ASCII.
        out += s.shown ? static_cast<char>(s.letter) : '-';
    }
    return out;
}

TEST(NameLayout, CentresCutsAndHidesWhatHasNoLetter) {
    struct Case {
        const char* name;
        int slots;
        const char* shown;
    };
    // Spare slots are halved and rounded down at the front: Rao leaves 7, so 3 go before it and 4
    // after. Too long a name is cut the same way: 13 letters in 10 slots lose 1 in front and 2
    // behind. The broken byte's literal is split in two because a hex escape would otherwise
    // swallow the C that follows.
    const Case cases[] = {
        {"Rao", 10, "---RAO----"},
        {"Abcd", 10, "---ABCD---"},
        {"ABCDEFGHIJKLM", 10, "BCDEFGHIJK"},
        {"J. Smith", 10, "-J--SMITH-"},
        {"O'Neil", 10, "--O-NEIL--"},
        {"Zo\xC3\xAB", 10, "---ZO-----"},  // three code points, the last one has no letter
        {"\xC3\xA9\xC3\xA9", 4, "----"},
        {"AB\xFF"
         "C",
         4, "AB-C"},  // a broken byte is one hidden letter
        {"", 10, "----------"},
        {"ABC", 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Layout(c.name, c.slots), c.shown) << c.name;
    }
}

TEST(NameLayout, ShirtsPrintTheStartOfTheSurname) {
    struct Case {
        const char* name;
        const char* printed;
    };
    // The last word is taken, upper-cased, turned into plain letters and cut at ten characters.
    // Apostrophes and hyphens count towards the ten, so O'Rourke-Smythe ends after its first S.
    // Trailing spaces must not yield an empty last word.
    const Case cases[] = {
        {"Varen Mabbton", "MABBTON"},
        {"Norell Prattington", "PRATTINGTO"},
        {"Jos\xC3\xA9 N\xC3\xBA\xC3\xB1\xC3\xA9z", "NUNEZ"},
        {"Zo\xC3\xAB \xC3\x98"
         "degaard",
         "ODEGAARD"},
        {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD \xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2", "PETROV"},
        {"\xCE\x9D\xCE\xAF\xCE\xBA\xCE\xBF\xCF\x82 \xCE\x9A\xCE\xB1\xCF\x81\xCE\xAC\xCF\x82", "KARS"},
        {"Amon O'Rourke-Smythe", "O'ROURKE-S"},
        {"Rao", "RAO"},
        {"Rao  ", "RAO"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShirtName(c.name, 10), c.printed) << c.name;
    }
    // Every authored player: the shirt shows the start of his surname, within the ten slots.
    const char* source = std::getenv("CRICKET_SOURCE_DIR");
    // Without the environment variable the path is taken from the working directory. A file that
    // cannot be opened gives an empty text and no players, which the count at the end reports.
    std::ifstream in(std::filesystem::path(source ? source : ".") / "content/data/GameData/GameContent.json");
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    const std::string key = "\"PlayerName\"";
    int players = 0;
    // A plain text scan rather than a JSON parse: each name runs from the first quote after the
    // colon to the next quote, so it relies on names that contain no escaped quotes.
    for (size_t at = all.find(key); at != std::string::npos; at = all.find(key, at + 1)) {
        const size_t open = all.find('"', all.find(':', at) + 1);
        const std::string name = all.substr(open + 1, all.find('"', open + 1) - open - 1);
        // For a name without a space find_last_of returns npos, and adding 1 wraps to 0, so the
        // whole name is taken as the surname.
        std::string surname = name.substr(name.find_last_of(' ') + 1);
        for (char& ch : surname) {
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        }
        const std::string shown = Layout(ShirtName(name, 10), 10);
        // Dropping the dashes removes the centring, but also any slot hidden inside the name. An
        // authored surname with an apostrophe, hyphen or accent would therefore not match here.
        std::string letters = shown;
        letters.erase(std::remove(letters.begin(), letters.end(), '-'), letters.end());
        EXPECT_EQ(letters, surname.substr(0, 10)) << name << " shows " << shown;
        ++players;
    }
    // Keeps the loop from passing without having found anything. Adding or removing a player in
    // the content means changing this number.
    EXPECT_EQ(players, 222);
}

// A leading zero is kept as a digit of its own, so 07 gives 0 and 7. A lone digit is refused here,
// although the rig still prints one for ids such as JN_7, as the next test shows.
TEST(NameLayout, JerseyNumbersNeedTwoDigits) {
    EXPECT_EQ(JerseyDigits("07"), (std::pair{0, 7}));
    EXPECT_EQ(JerseyDigits("30"), (std::pair{3, 0}));
    for (const char* bad : {"7", "123", "", "a7", "Block"}) {
        EXPECT_FALSE(JerseyDigits(bad)) << bad;
    }
}

TEST_F(Generator, NameAndNumberOnTheShirt) {
    Players players({{1, Player(1, "Zo\xC3\xAB O'Neil-Smithson", GameConsts::BattingStyle::RightHand)}});
    CharacterGenerator generator;
    auto data = CharacterBuilderData::Get();
    engine::GameObject* player = generator.GenerateCharacter(Look("JN_07"), &kKit, GameState::InGame);
    auto* rig = player->GetComponent<CharacterBaseRig>();
    // Makes sure that each index of the ten-character string below has a slot to look at.
    ASSERT_EQ(rig->playerNameLetterObjs.size(), 10u);
    // "ZOË O'NEIL-SMITHSON" is 19 code points: slots show letters 5 to 14 (from 1).
    const std::string expected = "O-NEIL-SMI";
    // The first ten characters of the surname alone, O'NEIL-SMI, give the same slots. Slots 1 and
    // 6 are hidden, where the apostrophe and the hyphen fall.
    for (size_t i = 0; i < expected.size(); ++i) {
        engine::GameObject* slot = rig->playerNameLetterObjs[i];
        ASSERT_EQ(slot->activeSelf(), expected[i] != '-') << i;
        if (expected[i] != '-') {
            auto m = slot->GetComponent<engine::MeshRenderer>()->sharedMaterial();
            EXPECT_EQ(m->mainTexture(), data->GetPlayerLetterTex(static_cast<char32_t>(expected[i]))) << i;
            // The Valdoria kit letters in white.
            EXPECT_EQ(engine::Color32(m->color()), (engine::Color32{255, 255, 255, 255}));
        }
    }
    auto digit = [](engine::GameObject* plate) {
        return plate->GetComponent<engine::MeshRenderer>()->sharedMaterial()->mainTexture();
    };
    EXPECT_EQ(digit(rig->leftJerseyNumber), data->numberMaterials[0]->mainTexture());
    EXPECT_EQ(digit(rig->rightJerseyNumber), data->numberMaterials[7]->mainTexture());
    // Read while a two-digit number is on the shirt, so these are the plates' home places, before
    // any single digit moves the right one.
    const engine::Vector3 left = rig->leftJerseyNumber->transform()->localPosition();
    const engine::Vector3 right = rig->rightJerseyNumber->transform()->localPosition();
    // One digit is printed once, centred between the two plates' places; the next two-digit
    // number (the rig dresses another player) has both plates back where they were.
    struct Number {
        const char* id;
        int tens, units;  // -1: that plate hidden
        engine::Vector3 at;
    };
    // The order is part of the test, as one rig takes each number in turn. With the plates at 0
    // and 1, JN_7 moves the right one to 0.5; were the middle worked out from its current place,
    // JN_0 would then land at 0.25. JN_45 checks the way back home.
    const Number numbers[] = {
        {"JN_7", -1, 7, (left + right) * 0.5f},
        {"JN_0", -1, 0, (left + right) * 0.5f},
        {"JN_45", 4, 5, right},
        {"JN_123", -1, -1, right},
    };
    for (const Number& n : numbers) {
        rig->GeneratePartObject(n.id, T::JerseyNumber, GameState::InGame);
        EXPECT_EQ(rig->leftJerseyNumber->activeSelf(), n.tens >= 0) << n.id;
        EXPECT_EQ(rig->rightJerseyNumber->activeSelf(), n.units >= 0) << n.id;
        // The guard also protects the index: -1 converted to size_t would be a huge number. A
        // hidden plate's texture and place are not checked.
        if (n.tens >= 0) {
            EXPECT_EQ(digit(rig->leftJerseyNumber), data->numberMaterials[size_t(n.tens)]->mainTexture())
                << n.id;
            EXPECT_EQ(rig->leftJerseyNumber->transform()->localPosition(), left) << n.id;
        }
        if (n.units >= 0) {
            EXPECT_EQ(digit(rig->rightJerseyNumber), data->numberMaterials[size_t(n.units)]->mainTexture())
                << n.id;
            EXPECT_EQ(rig->rightJerseyNumber->transform()->localPosition(), n.at) << n.id;
        }
    }
    // The nation plate is the kit's.
    EXPECT_EQ(
        rig->jerseyName->GetComponent<engine::MeshRenderer>()->sharedMaterial()->name.rfind("Valdoria", 0),
        0u);
}

// Covers the fallbacks. When a part id is listed twice the later entry wins, an unknown hair id
// such as HS_B falls back to HS_DEFAULT, and an id whose type has no list at all gives null, so
// callers have to check the result.
TEST(BuilderDataLookups, PalettesAndParts) {
    CharacterColorPaletteData palettes;
    palettes.colorPalettes = {{T::HairStyle, false, "a", {}, {}}, {T::HairStyle, true, "b", {}, {}}};
    ASSERT_TRUE(palettes.GetColorPalette(T::HairStyle));
    EXPECT_EQ(palettes.GetColorPalette(T::HairStyle)->paletteTags, "a");
    EXPECT_FALSE(palettes.hasColorData(T::Cap));
    CharacterPartData parts;
    CustomizationPartRecipe last;
    last.name = "last";
    parts.partsDataContainer = {{T::HairStyle, {{"HS_A", {}}, {"HS_DEFAULT", {}}, {"HS_A", last}}}};
    EXPECT_EQ(parts.GetCharacterCustomizationPartForPresetID("HS_A")->recipe.name, "last");
    EXPECT_EQ(parts.GetCharacterCustomizationPartForPresetID("HS_B")->presetID, "HS_DEFAULT");
    EXPECT_EQ(parts.GetCharacterCustomizationPartForPresetID("CA_B"), nullptr);
}

}  // namespace
}  // namespace Presentation
