/*
 * Tests the path from piece codes and preset JSON to assembled stadiums, then the rings of menu
 * parts, the crowd placed on seats and the strict reading of piece templates. StadiumTest reads
 * the game's real content, so its expectations also depend on the presets and pieces stored there,
 * while CrowdTest builds its own seats and templates. Both fixtures clear the shared event bus
 * before and after each test. Where the code under test asks for data by event, the test
 * subscribes a lambda that replies through the event's callback before the tested call returns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "builders/stadium/crowd_system.h"
#include "builders/stadium/piece_template.h"
#include "builders/stadium/stadium_generator.h"
#include "builders/stadium/stadium_part_links.h"
#include "builders/stadium/stadium_piece_codes.h"
#include "data/records/data_events.h"
#include "data/records/team_data.h"
#include "engine/content/resources.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/log/debug.h"
#include "engine/physics/collider.h"
#include "engine/prefs/prefs.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/game_consts.h"
#include "foundation/bus/settings_events.h"
#include "foundation/content/content_reader.h"
#include "foundation/save/save_manager.h"

namespace StadiumBuilder {
namespace {

namespace fs = std::filesystem;

// Content is looked up below CRICKET_SOURCE_DIR, or below the working directory when that is
// unset, so a run started elsewhere needs the variable.
fs::path SourceDir() {
    const char* dir = std::getenv("CRICKET_SOURCE_DIR");
    return dir != nullptr ? fs::path(dir) : fs::current_path();
}

// The engine, an empty bus and the game's own content answered through the real reader.
class StadiumTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The bus is one instance for the whole process, so a handler left by an earlier test
        // could otherwise answer this one.
        EventManager::Instance().Release();
        engine::content::Resources::SetRoot(SourceDir() / "content");
        engine::Prefs::ConfigureDefault({});
        assets.Initialize();
    }
    void TearDown() override {
        assets.Release();
        EventManager::Instance().Release();
    }
    // Declared before assets, so it is constructed first and destroyed last.
    engine::Application app;
    AssetDataController assets;
};

TEST_F(StadiumTest, PieceCodesBecomePathsOnlyWhenListedAndWellFormed) {
    const std::string stands = "StadiumData/StadiumPrefabs/Stands_1_RST/";
    struct Case {
        const char* code;
        std::optional<std::string> path;
    };
    // The refusals come from different stages: "AD_DEFAULT" is well formed but has no default
    // piece, "RST_" lacks a character after the underscore, "rst_Low" fails on case, and
    // "IST_Tower" and "XYZ_Thing" have no folder.
    const Case cases[] = {
        {"RST_Harbrok_Low", stands + "RST_Harbrok_Low"},
        {"RST_DEFAULT", stands + "RST_Harbrok_Low"},
        {"PIT_DEFAULT", std::string("StadiumData/StadiumPrefabs/Pitches_1_PIT/PIT_Dry")},
        {"GROUNDAD_Logo_1", std::string("StadiumData/StadiumPrefabs/GroundAds/GROUNDAD_Logo_1")},
        {"AD_DEFAULT", std::nullopt},
        {"GROUNDAD_DEFAULT", std::nullopt},
        {"PIT_NONE", std::nullopt},
        {"", std::nullopt},
        {"RST_../../x", std::nullopt},
        {"RST_a/b", std::nullopt},
        {"RST_", std::nullopt},
        {"RST", std::nullopt},
        {"rst_Low", std::nullopt},
        {"IST_Tower", std::nullopt},
        {"XYZ_Thing", std::nullopt},
        {"RST_Low\n", std::nullopt},
    };
    for (const Case& c : cases) {
        // Adds the code to a failure message, since the cases share one expectation.
        SCOPED_TRACE(c.code);
        EXPECT_EQ(StadiumCodes::GetPrefabFromPresetCode(c.code), c.path);
    }
    EXPECT_EQ(StadiumCodes::ReturnFolderPathForPresetCode("XYZ"), "");
}

TEST_F(StadiumTest, PresetJsonRoundTripsAndBadPresetsAreRefused) {
    StadiumPreset preset;
    // The second entry is empty on purpose: the round trip has to keep the gap and not close it
    // up.
    preset.Stands = {"RST_A", "", "RST_C", "RST_D", "RST_E", "RST_F"};
    preset.Ground = "GRO_X";
    preset.GroundAd = "GROUNDAD_Y";
    const std::string json = StadiumGenerator::GenerateStadiumPresetString(preset);
    // Key order is part of the expected output. The closing quote in the search text keeps
    // "Ground" from matching "GroundAd".
    EXPECT_LT(json.find("\"Stands\""), json.find("\"Ground\""));
    EXPECT_LT(json.find("\"AdBanner\""), json.find("\"GroundAd\""));
    const std::optional<StadiumPreset> back = StadiumGenerator::ExtractStadiumPreset(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Stands, preset.Stands);
    EXPECT_EQ(back->GroundAd, "GROUNDAD_Y");
    // Fewer stands are padded; more than six, wrong types and non-objects are refused.
    const std::optional<StadiumPreset> two =
        StadiumGenerator::ExtractStadiumPreset(R"({"Stands":["RST_A","RST_B"]})");
    // An ASSERT stops the test here, before the optional is dereferenced.
    ASSERT_TRUE(two);
    EXPECT_EQ(two->Stands.size(), 6u);
    // In order: no text, an array at the top, text that is not JSON, a string for the stands, a
    // number for a code, seven stands, and a stand that is not a string.
    for (const char* bad : {"", "[]", "not json", R"({"Stands":"RST_A"})", R"({"Ground":3})",
                            R"({"Stands":["1","2","3","4","5","6","7"]})", R"({"Stands":[1]})"}) {
        EXPECT_FALSE(StadiumGenerator::ExtractStadiumPreset(bad)) << bad;
    }
    ASSERT_TRUE(StadiumGenerator::SaveStadiumPreset(preset));
    // Comparing with the earlier string requires that saving stores exactly the text
    // GenerateStadiumPresetString produces.
    EXPECT_EQ(SaveManager::GetString(StadiumCodes::CURRENT_STADIUM_KEY, ""), json);
}

TEST_F(StadiumTest, DefaultPresetBuildsSixStandsAtTheirAngles) {
    StadiumGenerator generator;
    engine::GameObject* root = generator.LoadStadium("");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "Stadium");
    auto* data = root->GetComponent<StadiumBaseData>();
    ASSERT_NE(data, nullptr);
    const StadiumSet& set = *data->stadiumSet;
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(set.stands[static_cast<std::size_t>(i)], nullptr);
        const engine::Vector3 e = set.stands[static_cast<std::size_t>(i)]->transform()->localEulerAngles();
        // Adding 360 before fmod folds a negative angle into range: stand 5 passes whether its
        // angle reads 300 or -60.
        EXPECT_NEAR(std::fmod(e.y + 360.0f, 360.0f), 60.0f * static_cast<float>(i), 1e-3f);
        EXPECT_EQ(set.stands[static_cast<std::size_t>(i)]->transform()->parent(),
                  set.standsParent->transform());
    }
    // The sixth stand is "RST_DEFAULT": the default stand, named by its code.
    EXPECT_EQ(set.stands[5]->name(), "RST_DEFAULT");
    // The name stays the code as written while the parts come from the resolved piece; equal child
    // counts tie the stand to stand 2.
    EXPECT_EQ(set.stands[5]->transform()->childCount(), set.stands[2]->transform()->childCount());
    // The next test expects no parent for a slot without a piece, so finding all of these also
    // means that the default preset fills every category.
    for (const char* parent :
         {"CMS_Parent", "ENV_Parent", "FEN_Parent", "ROP_Parent", "GRO_Parent", "LIG_Parent", "SKY_Parent",
          "PIT_Parent", "Ad_Parent", "GROUNDAD_Parent", "STANDS_Parent"}) {
        EXPECT_NE(root->transform()->Find(parent), nullptr) << parent;
    }
}

TEST_F(StadiumTest, MissingPiecesLeaveOnlyTheirSlotsEmpty) {
    StadiumGenerator generator;
    // Each middle stand is absent for its own reason: an empty code, a code refused by the
    // pattern, a well-formed code with no template behind it, and NONE. The first and last use the
    // same valid code.
    engine::GameObject* root = generator.GenerateStadium(
        R"({"Stands":["RST_Harbrok_Low","","RST_../../etc","RST_Missing","RST_NONE","RST_Harbrok_Low"],)"
        R"("Ground":"GRO_Harbrok","AdBanner":"AD_DEFAULT","Pitch":"PIT_Missing"})");
    ASSERT_NE(root, nullptr);
    const StadiumSet& set = *root->GetComponent<StadiumBaseData>()->stadiumSet;
    EXPECT_NE(set.stands[0], nullptr);
    for (std::size_t i = 1; i < 5; ++i) {
        EXPECT_EQ(set.stands[i], nullptr) << i;
    }
    ASSERT_NE(set.stands[5], nullptr);
    // 300 is 5 * 60, so a stand's angle follows its index in the preset, not the number of stands
    // built before it.
    EXPECT_NEAR(set.stands[5]->transform()->localEulerAngles().y, 300.0f, 1e-3f);
    EXPECT_NE(set.ground, nullptr);
    EXPECT_EQ(set.pitch, nullptr);
    // An empty slot must not leave an empty parent behind, neither in the set nor, as the Find
    // below checks, under the root.
    EXPECT_EQ(set.pitchParent, nullptr);
    EXPECT_EQ(set.adBannerParent, nullptr);
    EXPECT_EQ(root->transform()->Find("PIT_Parent"), nullptr);
}

TEST_F(StadiumTest, PresetsByIndexAndBySlot) {
    StadiumGenerator generator;
    // The content is expected to hold two presets: -1 and 2 lie just outside the range and 1 is
    // the last valid index.
    EXPECT_EQ(generator.LoadStadiumByIndex(-1), nullptr);
    EXPECT_EQ(generator.LoadStadiumByIndex(2), nullptr);
    EXPECT_NE(generator.LoadStadiumByIndex(1), nullptr);
    // No slot answers: the default stadium.
    engine::GameObject* fallback = generator.LoadRandomStadium();
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->GetComponent<StadiumBaseData>()->stadiumSet->stands[0]->name(), "RST_Pavilion");
    // With the key absent the slot asked for is "slot_0".
    std::string asked;
    auto listen = EventManager::Instance().Subscribe<GameEvents::Data::StadiumInfo::GetStadiumSlotEvent>(
        [&asked](GameEvents::Data::StadiumInfo::GetStadiumSlotEvent& e) {
            // Captured by reference and read right after LoadRandomStadium returns, so the test
            // relies on the event being handled within that call.
            asked = e.slotID;
            Cricket::DataLayer::CustomizableStadiumSlot slot;
            slot.slotID = e.slotID;
            slot.stadiumPreset = R"({"Stands":["RST_Grass_Bank","RST_Grass_Bank"]})";
            // The slot is a local of this lambda, so the pointer is good only during the callback
            // and the receiver must copy what it keeps.
            e.callback(&slot);
        });
    engine::GameObject* fromSlot = generator.LoadRandomStadium();
    EXPECT_EQ(asked, "slot_0");
    ASSERT_NE(fromSlot, nullptr);
    const StadiumSet& set = *fromSlot->GetComponent<StadiumBaseData>()->stadiumSet;
    EXPECT_EQ(set.stands[1]->name(), "RST_Grass_Bank");
    // The slot's preset names two stands; padding fills indexes 2 to 5 with empty codes, so no
    // stand is built there.
    EXPECT_EQ(set.stands[2], nullptr);
}

TEST_F(StadiumTest, PiecesAreReplacedInPlace) {
    StadiumGenerator generator;
    engine::GameObject* root = generator.LoadStadium("");
    StadiumSet& set = *root->GetComponent<StadiumBaseData>()->stadiumSet;
    const std::optional<PieceTemplate> green = StadiumGenerator::LoadPiece("PIT_Green");
    ASSERT_TRUE(green);
    // Build takes the object's name separately from the template, and the replacement below picks
    // its slot by that name.
    engine::GameObject* pitch = green->Build("PIT_Green");
    set.ReplaceItemsAtSameParent(pitch);
    EXPECT_EQ(set.pitch, pitch);
    EXPECT_EQ(pitch->transform()->parent(), set.pitchParent->transform());
    // Made from the pitch template, but named as a stand: only the prefix "RST" matters, and as
    // stands are no single slot, the next call must change nothing.
    engine::GameObject* stand = green->Build("RST_Other");
    engine::GameObject* before = set.stands[3];
    set.ReplaceItemsAtSameParent(stand);
    EXPECT_EQ(set.stands[3], before);
    set.ReplaceStands(before, stand);
    EXPECT_EQ(set.stands[3], stand);
    // The new stand takes over the angle of index 3, 3 * 60 = 180.
    EXPECT_NEAR(stand->transform()->localEulerAngles().y, 180.0f, 1e-3f);
    EXPECT_EQ(stand->transform()->parent(), set.standsParent->transform());
}

TEST(StadiumPartLinksTest, RingsLinkBothWays) {
    // Builds n parts named "A", "B" and so on, each with the given number of default variations,
    // and links nothing.
    auto parts = [](int n, int variations) {
        StadiumClassInfo info;
        for (int i = 0; i < n; ++i) {
            StadiumPartInfo part;
            part.partName = std::string(1, static_cast<char>('A' + i));
            part.partVariationList.resize(static_cast<std::size_t>(variations));
            info.partsList.push_back(part);
        }
        return info;
    };
    StadiumClassInfo two = parts(2, 3);
    // Linking waits until the helper has returned, because the links point into this object's own
    // vectors and a copy would still point into the source.
    two.SetPartLinks();
    EXPECT_EQ(two.partsList[0].next, &two.partsList[1]);
    // In a ring of two, the other part is both previous and next.
    EXPECT_EQ(two.partsList[0].previous, &two.partsList[1]);
    EXPECT_EQ(two.partsList[1].next, &two.partsList[0]);
    const auto& v = two.partsList[0].partVariationList;
    EXPECT_EQ(v[0].previous, &v[2]);
    EXPECT_EQ(v[0].next, &v[1]);
    EXPECT_EQ(v[2].next, &v[0]);
    // A second call on unchanged lists writes the same pointers again, so repeating it is
    // harmless.
    two.SetPartLinks();
    EXPECT_EQ(two.partsList[1].previous, &two.partsList[0]);
    StadiumClassInfo one = parts(1, 3);
    // SetPartLinks returns early for a single part, so even its three variations stay unlinked.
    one.SetPartLinks();
    EXPECT_EQ(one.partsList[0].next, nullptr);
    EXPECT_EQ(one.partsList[0].partVariationList[0].next, nullptr);
    StadiumClassInfo lone = parts(3, 1);
    lone.SetPartLinks();
    // Three parts form a ring, while a lone variation is skipped and keeps its null links.
    EXPECT_EQ(lone.partsList[2].next, &lone.partsList[0]);
    EXPECT_EQ(lone.partsList[0].partVariationList[0].next, nullptr);
}

// Seating surfaces at the given radii (flat rings of boxes under one parent) and a crowd of
// one-part figures over them.
class CrowdTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventManager::Instance().Release();
        // A fixed seed makes the engine's random draws repeat from run to run.
        engine::Random::InitState(7);
    }
    void TearDown() override { EventManager::Instance().Release(); }
    // Stores the new parent in seats, replacing the pointer to an earlier one without destroying
    // that object.
    void Seats(std::initializer_list<float> radii) {
        seats = engine::GameObject::Create("Seats");
        for (float r : radii) {
            // One seat every 2 degrees puts neighbours about 0.84 apart at radius 24 and 1.26 at
            // 36, less than the box width of 1.5, so a ring has no gaps.
            for (int a = 0; a < 360; a += 2) {
                engine::GameObject* seat = engine::GameObject::Create("Seat", seats->transform());
                seat->SetLayer(SeatingLayer());
                seat->AddComponent<engine::BoxCollider>(engine::Vector3(), engine::Vector3(1.5f, 0.1f, 1.5f));
                const float rad = static_cast<float>(a) * 3.14159265f / 180.0f;
                seat->transform()->SetPosition(engine::Vector3(r * std::cos(rad), 0.5f, r * std::sin(rad)));
            }
        }
    }
    CrowdSystem* Crowd(float minR, float maxR, int radiusStep, int angleStep) {
        auto* crowd = engine::GameObject::Create("CrowdSystem")->AddComponent<CrowdSystem>();
        // The smallest templates that serve: one part for a figure and one for a board. The part
        // name "Picture" is looked up again when the board colours are checked.
        crowd->crowdPrefab = PieceTemplate::Parse(R"({"parts":[{"name":"Shirt","shape":"Capsule"}]})");
        crowd->boardObj = PieceTemplate::Parse(R"({"parts":[{"name":"Picture","shape":"Cube"}]})");
        // The order matters: the board test expects the first entry for Static and the second for
        // Four.
        crowd->boardTextures = {engine::Color::white, engine::Color::blue};
        crowd->minRadius = minR;
        crowd->maxRadius = maxR;
        crowd->radiusOffset = radiusStep;
        crowd->angleOffset = angleStep;
        return crowd;
    }
    // Degrees from the x axis towards z, between -180 and 180, matching the way Seats lays out its
    // rings.
    static float AngleOf(engine::Transform* t) {
        const engine::Vector3 p = t->position();
        return std::atan2(p.z, p.x) * 180.0f / 3.14159265f;
    }
    engine::Application app;
    engine::GameObject* seats = nullptr;
};

TEST_F(CrowdTest, RingsAreFilledWhereTheRaysMeetSeatsAndStaggered) {
    struct Case {
        const char* name;
        std::initializer_list<float> seatRadii;
        std::vector<float> rings;
    };
    const Case cases[] = {
        {"every ring has seats", {24, 28, 32, 36}, {24, 28, 32}},
        {"a ring without seats keeps the stagger", {24, 32}, {24, 32}},
    };
    // Both cases search radii from 20 to 40 in steps of 4. In the first, 36 has seats but is not
    // among the expected rings.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seats(c.seatRadii);
        CrowdSystem* crowd = Crowd(20, 40, 4, 4);
        crowd->Populate();
        EXPECT_EQ(crowd->FilledRings(), c.rings);
        // Steps of 4 degrees give 360 / 4 = 90 places a ring: 270 in the first case, 180 in the
        // second.
        EXPECT_EQ(crowd->PlacedCount(), 90 * static_cast<int>(c.rings.size()));
        // The second filled ring starts half a step on; spectators face the centre.
        engine::Transform* first = crowd->transform()->Find("0");
        // Figures are named by placement number, so with 90 to a ring "90" is the first of the
        // second filled ring. In the second case that is radius 32, which must still start at 2
        // degrees although 28 was skipped.
        engine::Transform* second = crowd->transform()->Find("90");
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_NEAR(AngleOf(first), 0.0f, 0.6f);
        EXPECT_NEAR(AngleOf(second), 2.0f, 0.6f);
        // A dot product above 0.99 allows about 8 degrees between the facing direction and the
        // line to the centre.
        EXPECT_GT(engine::Vector3::Dot(first->forward(), -first->position().normalized()), 0.99f);
        // The seats are hidden once the crowd stands on them.
        EXPECT_FALSE(seats->activeSelf());
        // Boards at placements 3, 10, 17, ... in the groups in turn.
        EXPECT_EQ(crowd->BoardCount(), (crowd->PlacedCount() - 4) / 7 + 1);
        // 270 placements give (270 - 4) / 7 + 1 = 39 boards, the last at 269; 180 give 26.
        // Successive boards go to successive groups, as 3, 10 and 17 show below.
        ASSERT_EQ(crowd->group.size(), 4u);
        EXPECT_NE(crowd->group[0]->transform()->Find("3"), nullptr);
        EXPECT_NE(crowd->group[1]->transform()->Find("10"), nullptr);
        EXPECT_NE(crowd->group[2]->transform()->Find("17"), nullptr);
        // Destroyed at once, so that the first case's seats, which include a ring at 28, cannot be
        // hit in the second case.
        engine::Object::DestroyImmediate(crowd->gameObject());
        engine::Object::DestroyImmediate(seats);
    }
}

TEST_F(CrowdTest, PlacementIsCappedAndBoardsShowTheirPictures) {
    seats = engine::GameObject::Create("Floor");
    engine::GameObject* floor = engine::GameObject::Create("Seat", seats->transform());
    floor->SetLayer(SeatingLayer());
    floor->AddComponent<engine::BoxCollider>(engine::Vector3(), engine::Vector3(300, 0.1f, 300));
    // The floor reaches 150 from the centre and so covers every radius up to 120. One-unit and
    // one-degree steps offer roughly 43,000 places, which has to exceed kMaxPoints for the cap to
    // show.
    CrowdSystem* crowd = Crowd(0, 120, 1, 1);
    // Populate must also work without a board template.
    crowd->boardObj.reset();
    // Created before Populate so that it is in place when the error is logged.
    engine::CapturingLogSink log;
    crowd->Populate();
    EXPECT_EQ(crowd->PlacedCount(), CrowdSystem::kMaxPoints);
    bool logged = false;
    for (const engine::LogLine& line : log.Lines()) {
        // rfind from position 0 tests for a prefix, leaving the rest of the message free.
        logged = logged || (line.level == engine::LogLevel::Error &&
                            line.message.rfind("Reached Max Points -- ", 0) == 0);
    }
    EXPECT_TRUE(logged);

    // Steps of 30 degrees give 12 places a ring, enough for the board at placement 3 that the
    // lambda looks up.
    CrowdSystem* small = Crowd(20, 30, 4, 30);
    Seats({24});
    small->Populate();
    ASSERT_GT(small->BoardCount(), 0);
    // Reads the colour afresh at each call, so it shows the effect of the latest
    // EnableBoardAnimation.
    auto picture = [small] {
        engine::Transform* board = small->group[0]->transform()->Find("3");
        return board->Find("Picture")->GetComponent<engine::MeshRenderer>()->sharedMaterial()->color();
    };
    small->EnableBoardAnimation(CrowdSystem::BoardType::Four);
    EXPECT_TRUE(small->animateBoard);
    EXPECT_EQ(picture(), engine::Color::blue);
    // No picture for Six: the boards jump with the last one.
    small->EnableBoardAnimation(CrowdSystem::BoardType::Six);
    EXPECT_TRUE(small->animateBoard);
    EXPECT_EQ(picture(), engine::Color::blue);
    // Static has to undo both effects: the animation flag is cleared and the first picture
    // returns.
    small->EnableBoardAnimation(CrowdSystem::BoardType::Static);
    EXPECT_FALSE(small->animateBoard);
    EXPECT_EQ(picture(), engine::Color::white);
}

TEST_F(CrowdTest, TheFirstShirtsAreTheTeamsJerseys) {
    using GameEvents::Data::TeamInfo::GetTeamJerseyData;
    std::vector<int> asked;
    EventManager::Subscriptions answers;
    answers += EventManager::Instance().Subscribe<GameEvents::GameSettingsEvent>(
        [](GameEvents::GameSettingsEvent& e) {
            for (auto& p : e.KeyPairs) {
                // The settings name the teams by index, 7 for TeamA and 9 for the other key, and
                // these must come back as the indexes asked for in the jersey events.
                p.val = p.key == GameConsts::GameSettingType::TeamA ? 7 : 9;
            }
            e.Callback(e.KeyPairs);
        });
    answers += EventManager::Instance().Subscribe<GetTeamJerseyData>([&asked](GetTeamJerseyData& e) {
        asked.push_back(e.teamIndex);
        Cricket::DataLayer::TeamJerseyData jersey;
        // Different colours per team reveal a swap: 7 must reach the first shirt and 9 the second.
        jersey.jerseyMat = e.teamIndex == 7 ? engine::Color::red : engine::Color::green;
        e.callBack(&jersey);
    });
    CrowdSystem* crowd = Crowd(20, 30, 4, 30);
    // Only the first two entries are to be replaced; black in the third shows that the rest of the
    // list is left alone.
    crowd->shirtColors = {engine::Color::white, engine::Color::white, engine::Color::black};
    crowd->TintForTeams();
    EXPECT_EQ(asked, (std::vector<int>{7, 9}));
    EXPECT_EQ(crowd->shirtColors[0], engine::Color::red);
    EXPECT_EQ(crowd->shirtColors[1], engine::Color::green);
    EXPECT_EQ(crowd->shirtColors[2], engine::Color::black);
}

TEST(PieceTemplateTest, StrictReading) {
    // An empty parts list is valid, whereas a missing one, "{}" below, is not.
    EXPECT_TRUE(PieceTemplate::Parse(R"({"parts":[]})"));
    // Each text breaks one rule, such as an unknown shape, a position of two numbers, a scale of
    // 1e9, a colour component of 2 or a number for seats. One bad part refuses the whole template.
    for (const char* bad :
         {"", "{}", R"({"parts":{}})", R"({"parts":[{"shape":"Teapot"}]})",
          R"({"parts":[{"position":[1,2]}]})", R"({"parts":[{"scale":[1,2,1e9]}]})",
          R"({"parts":[{"color":[2,0,0]}]})", R"({"parts":[{"seats":1}]})", R"({"parts":[3]})"}) {
        EXPECT_FALSE(PieceTemplate::Parse(bad)) << bad;
    }
}

}  // namespace
}  // namespace StadiumBuilder
