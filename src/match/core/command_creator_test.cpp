/*
 * Checks the command table in two ways: against the JSON the game loads, and against small inline
 * JSON whose results can be worked out by hand. The fixture loads and builds a new table for each
 * of its tests, so none of them sees another's changes. The last test covers the constants
 * configuration, which is shared state reached through static calls and so is put back to its
 * defaults at the end.
 */
#include "match/core/command_creator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/json/value.h"
#include "foundation/content/content_paths.h"
#include "foundation/content/game_consts_config.h"

namespace {

using GameConsts::BattingStyle;
using GameConsts::BowlingStyle;
using GameConsts::InGameStateType;
using GameConsts::PlayerSide;
using GameConsts::StateOperation;

// The hand flips the sideways offsets tested below: the batsman stands at x 0.10 for this value
// and at -0.10 for the next.
constexpr BattingStyle kRightHand = static_cast<BattingStyle>(1);
constexpr BattingStyle kLeftHand = static_cast<BattingStyle>(2);

void ExpectAt(engine::Vector3 v, float x, float y, float z) {
    EXPECT_NEAR(v.x, x, 1e-4f);
    EXPECT_NEAR(v.y, y, 1e-4f);
    EXPECT_NEAR(v.z, z, 1e-4f);
}

// The table as the game ships it.
class AuthoredTable : public ::testing::Test {
protected:
    void SetUp() override {
        std::string text;
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a table that
        // was not loaded.
        ASSERT_TRUE(ContentPaths::ReadFile("content/bundles/CommonResources/CommandCreator.json", text));
        std::string error;
        ASSERT_TRUE(table.ReadAsset(engine::json::Parse(text), error)) << error;
        // ReadAsset fills only the editor lists; the lookups the tests call are answered from what
        // is built here.
        table.Initialize();
    }
    CommandCreator table;
};

TEST_F(AuthoredTable, StandsFollowTheGroundGeometry) {
    // The stumps are 5.88 units apart. At 13.7 m for 4 units that is about 20.1 m, the 22 yards of
    // a pitch.
    ExpectAt(table.GetStumpsPosition(GameConsts::WicketSide::KeeperEnd), 0, 0, 2.94f);
    ExpectAt(table.GetStumpsPosition(GameConsts::WicketSide::BowlerEnd), 0, 0, -2.94f);
    ExpectAt(table.GetBatsmanPosition(kRightHand), 0.10f, 0, 2.60f);
    ExpectAt(table.GetBatsmanPosition(kLeftHand), -0.10f, 0, 2.60f);
    // The runner's two sides are not mirror images: x is -0.35 on one and 0.60 on the other, with
    // the same z.
    ExpectAt(table.GetRunnerPosition(PlayerSide::Left), -0.35f, 0, -2.765f);
    ExpectAt(table.GetRunnerPosition(PlayerSide::Right), 0.60f, 0, -2.765f);
    // Keeper: up to the stumps for spin, 4 units (13.7 m) back for pace; mirrored with the
    // striker's hand.
    ExpectAt(table.GetKeeperPosition(static_cast<BowlingStyle>(6), kRightHand), -0.11f, 0, 3.10f);
    ExpectAt(table.GetKeeperPosition(static_cast<BowlingStyle>(3), kRightHand), -0.11f, 0, 6.94f);
    ExpectAt(table.GetKeeperPosition(static_cast<BowlingStyle>(3), kLeftHand), 0.11f, 0, 6.94f);
    // Style 3 starts 5.50 behind the bowler's stumps (-2.94 - 5.50 = -8.44), style 8 only 1.90
    // behind; the side changes just the sign of x.
    ExpectAt(table.GetBowlerPosition(static_cast<BowlingStyle>(3), PlayerSide::Right), 0.30f, 0, -8.44f);
    ExpectAt(table.GetBowlerPosition(static_cast<BowlingStyle>(3), PlayerSide::Left), -0.30f, 0, -8.44f);
    ExpectAt(table.GetBowlerPosition(static_cast<BowlingStyle>(8), PlayerSide::Right), 0.22f, 0, -4.84f);
}

TEST_F(AuthoredTable, EveryStateHasARowAndTheMatchStatesCarryCommands) {
    EXPECT_EQ(table.StateCount(), 73u);
    for (int s = 1; s < GameConsts::InGameStateTypeCount; ++s) {
        const auto* command = table.GetStateCommand(static_cast<InGameStateType>(s));
        ASSERT_NE(command, nullptr) << s;
        // -1 is also the default of StateInfo::Duration; Celebrations alone has a time of its own.
        const float expected =
            static_cast<InGameStateType>(s) == InGameStateType::Celebrations ? 1.0f : -1.0f;
        EXPECT_FLOAT_EQ(command->duration, expected) << GameConsts::EnumName(static_cast<InGameStateType>(s));
    }
    const auto* initial = table.GetStateCommand(InGameStateType::Initial);
    using GameConsts::GameCommandType;
    EXPECT_EQ(initial->commandsWhileEntering[static_cast<int>(GameCommandType::Umpire)].size(), 1u);
    // The umpire has a list to himself, so the fourteen actors split into 1 and 13.
    EXPECT_EQ(initial->commandsWhileEntering[static_cast<int>(GameCommandType::Player)].size(), 13u);
    const auto* play = table.GetStateCommand(InGameStateType::GamePlay);
    ASSERT_EQ(play->commandsWhileEntering[static_cast<int>(GameCommandType::Camera)].size(), 1u);
    // The cast is unchecked at run time: the list's index is what tells the command's type.
    auto camera = std::static_pointer_cast<GameCommands::CameraCommand>(
        play->commandsWhileEntering[static_cast<int>(GameCommandType::Camera)][0]);
    // Play opens on the broadcast camera at the marker's shot; the shot sets the lens.
    EXPECT_EQ(camera->cameraType, GameConsts::CameraStates::AutoCamera);
    EXPECT_EQ(camera->animState, static_cast<int>(InGameStateType::GamePlay));
    EXPECT_EQ(camera->subState, 1);
    EXPECT_EQ(camera->fov, 0);
    // Rows that leave a field out leave it "not given".
    EXPECT_TRUE(std::isinf(camera->orientation.x));
}

TEST_F(AuthoredTable, FieldPresetsKeepInsideOrOutsideTheRing) {
    // With no presets the loops below would pass without checking anything.
    ASSERT_FALSE(table.GetFieldingPresets().empty());
    for (const FieldingPreset& preset : table.GetFieldingPresets()) {
        for (const engine::Vector3& p : preset) {
            const float r = std::hypot(p.x, p.z);
            // The distance is measured along the ground from the origin, ignoring height. A
            // fielder at (5, 0, 5) is about 7.07 out and passes; one at (10, 0, 0) falls in the
            // gap between the rings and fails.
            EXPECT_TRUE(r <= 7.3f || (r >= 17.3f && r < 20.5f)) << p.x << "," << p.z;
        }
    }
}

TEST(CommandCreator, RowsOfUnknownStatesAndFieldsChangeNothing) {
    const char* text = R"({
        "stateInfo": [{"State": "Toss", "Duration": 2.5}, {"State": 7}],
        "defaultInfo": [{"propertyName": "battingStumps", "propertyValue": [0, 0, 3]},
                        {"propertyName": "noSuchField", "propertyValue": [9, 9, 9]}],
        "playersInfo": [{"State": 7, "Operation": 0, "Actor": 0, "Position": [1, 0, 0]},
                        {"State": 7, "Operation": 0, "Actor": 0, "Position": [2, 0, 0]},
                        {"State": 6, "Operation": 0, "Actor": 2, "Position": [3, 0, 0]}],
        "uiInfo": [{"State": "Toss", "Operation": 1, "Key": "k", "Parameter": "p"}]
    })";
    CommandCreator table;
    std::string error;
    ASSERT_TRUE(table.ReadAsset(engine::json::Parse(text), error)) << error;
    table.Initialize();
    table.Initialize();  // a second build starts from empty tables
    // No stateInfo row names this state, so the lookup gives null rather than an empty command.
    EXPECT_EQ(table.GetStateCommand(InGameStateType::GamePlay), nullptr);
    auto* toss = table.GetStateCommand(InGameStateType::Toss);
    ASSERT_NE(toss, nullptr);
    EXPECT_FLOAT_EQ(toss->duration, 2.5f);
    EXPECT_EQ(CommandCreator::GetStateOperationList(toss, StateOperation::Exit)->at(4).size(), 1u);
    const auto& umpire = table.GetStateCommand(InGameStateType::Umpire)->commandsWhileEntering[1];
    // Both rows for the same state and actor are kept, in asset order. Were the tables not emptied
    // by the second build, there would be four.
    ASSERT_EQ(umpire.size(), 2u);
    EXPECT_FLOAT_EQ(std::static_pointer_cast<GameCommands::UmpireCommand>(umpire[0])->position.x, 1);
    EXPECT_FLOAT_EQ(std::static_pointer_cast<GameCommands::UmpireCommand>(umpire[1])->position.x, 2);
    // No batsman or keeper offset is given, so both stand exactly on the batting stumps.
    ExpectAt(table.GetBatsmanPosition(kRightHand), 0, 0, 3);
    ExpectAt(table.GetKeeperPosition(static_cast<BowlingStyle>(1), kRightHand), 0, 0, 3);

    // Each text breaks one rule: a state number out of range, an actor one past Fielder9 (13), a
    // vector of two numbers, an object in place of a list, text in place of a number, and an
    // unknown state name.
    for (const char* bad :
         {R"({"stateInfo": [{"State": 99}]})", R"({"playersInfo": [{"Actor": 14}]})",
          R"({"defaultInfo": [{"propertyValue": [1, 2]}]})", R"({"stateInfo": {"State": 1}})",
          R"({"cameraInfo": [{"Fov": "wide"}]})", R"({"stateInfo": [{"State": "Nowhere"}]})"}) {
        CommandCreator t;
        EXPECT_FALSE(t.ReadAsset(engine::json::Parse(bad), error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

TEST(GameConstsConfig, ContentMayRenameScenesButNotSavedKeys) {
    std::string text;
    ASSERT_TRUE(ContentPaths::ReadFile("content/config/game_consts.json", text));
    std::string error;
    EXPECT_TRUE(GameConstsConfig::LoadFromText(text, error)) << error;
    EXPECT_EQ(GameConstsConfig::Get().consts.MainMenu, "Menu");
    EXPECT_TRUE(GameConstsConfig::LoadFromText(R"({"Consts": {"Game": "Match"}})", error));
    EXPECT_EQ(GameConstsConfig::Get().consts.Game, "Match");
    EXPECT_FALSE(GameConstsConfig::LoadFromText(R"({"PlayerPrefsKeys": {"DeviceID": "otherKey"}})", error));
    // Passes if the load is refused or if the menu name is still not empty; the name is looked at
    // only after a successful load.
    EXPECT_FALSE(GameConstsConfig::LoadFromText(R"({"Consts": {"Menu": ""}, "Consts2": 1})", error) &&
                 GameConstsConfig::Get().consts.MainMenu.empty());
    // Without this, "Match" would stay in force for whatever test runs next in the process.
    GameConstsConfig::ResetToDefaults();
    EXPECT_EQ(GameConstsConfig::Get().consts.Game, "Game");
    // The stored key is spelled differently from the name it is looked up by, so it cannot be
    // worked out from that name.
    EXPECT_EQ(GameConstsConfig::Get().PlayerPrefsKey("EquippedBall"), "equippedBowl");
}

}  // namespace
