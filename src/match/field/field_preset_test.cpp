#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "ball/records/ball_events.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"
#include "foundation/save/save_manager.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/core/match_state_events.h"
#include "match/core/play_events.h"
#include "match/core/scene_events.h"
#include "match/field/field_marker.h"
#include "match/field/field_preset.h"
#include "match/field/field_preset_controller.h"
#include "match/field/field_preset_events.h"
#include "match/flow/flow_events.h"
#include "match/scoring/scoring_events.h"
#include "match/scoring/session_events.h"
#include "match/scoring/statistics_records.h"
#include "match/scoring/test_match_manager.h"
#include "match/states/state_events.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

fs::path SourceDir() {
    const char* dir = std::getenv("CRICKET_SOURCE_DIR");
    return dir != nullptr ? fs::path(dir) : fs::current_path();
}

// A fresh store, the authored presets answered from the source tree, and what the controller
// announces.
class FieldPresetTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir =
            fs::temp_directory_path() /
            ("cricket_field_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::Prefs::ConfigureDefault(dir);
        EventManager::Instance().Release();
        config = ReadFile(SourceDir() / "content/bundles/CommonResources/FieldPresetsConfig.json");
        listen += EventManager::Instance().Subscribe<GameEvents::AssetEvents::LoadScriptableObjectEvent>(
            [this](GameEvents::AssetEvents::LoadScriptableObjectEvent& e) {
                if (e.assetRelativePath == FieldPresetController::kConfigPath && !config.empty()) {
                    auto asset = std::make_shared<Content::ScriptableObjectAsset>();
                    asset->text = config;
                    e.callback(asset);
                } else {
                    e.callback(nullptr);
                }
            });
        listen += EventManager::Instance().Subscribe<GameEvents::UpdateCurrentPresetString>(
            [this](GameEvents::UpdateCurrentPresetString& e) { names.push_back(e.presetName); });
        listen += EventManager::Instance().Subscribe<GameEvents::ApplyFielderPositionsEvent>(
            [this](GameEvents::ApplyFielderPositionsEvent& e) { applied.push_back(e.preset); });
        listen += EventManager::Instance().Subscribe<GameEvents::ManualFieldingErrorDisplay>(
            [this](GameEvents::ManualFieldingErrorDisplay& e) { messages.push_back(e.message); });
        listen += EventManager::Instance().Subscribe<GameEvents::FieldingPresetConfirmedEvent>(
            [this](GameEvents::FieldingPresetConfirmedEvent&) { ++confirmed; });
    }
    void TearDown() override {
        listen.Reset();
        EventManager::Instance().Release();
        engine::Prefs::ConfigureDefault({});
        fs::remove_all(dir);
    }
    std::unique_ptr<FieldPresetController> Start() {
        auto c = std::make_unique<FieldPresetController>();
        c->SetClock([this] { return clock; });
        c->Initialize();
        return c;
    }
    static void Press(bool GameEvents::FieldingPresetUIEvent::*flag) {
        GameEvents::FieldingPresetUIEvent e;
        e.*flag = true;
        Utils::EventAsync(e);
    }

    fs::path dir;
    std::string config;
    std::vector<std::string> names;
    std::vector<FieldPreset> applied;
    std::vector<std::string> messages;
    int confirmed = 0;
    std::chrono::steady_clock::time_point clock{};
    EventManager::Subscriptions listen;
};

TEST_F(FieldPresetTest, ButtonsCycleAndRequestsClampTheSlots) {
    auto c = Start();
    ASSERT_TRUE(c->PresetsLoaded());
    using E = GameEvents::FieldingPresetUIEvent;
    struct Step {
        const char* name;
        std::function<void()> act;
        int slot;
        const char* shown;
    };
    const Step steps[] = {
        {"previous on slot 0 is the manual slot", [] { Press(&E::prevClicked_FS); }, 10, "Manual"},
        {"next on slot 10 wraps to 0", [] { Press(&E::nextClicked_FS); }, 0, "Preset 1"},
        {"next", [] { Press(&E::nextClicked_FS); }, 1, "Preset 2"},
        {"a request past the end", [] { Utils::EventAsync(GameEvents::FieldPresetChangeEvent(12)); }, 10,
         "Manual"},
        {"a request below 0", [] { Utils::EventAsync(GameEvents::FieldPresetChangeEvent(-3)); }, 0,
         "Preset 1"},
        {"the in-game button moves on", [] { Press(&E::presetBeingUsed_Btn_GS); }, 1, "Preset 2"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        EXPECT_EQ(c->CurrentSlot(), s.slot);
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(names.back(), s.shown);
        EXPECT_EQ(SaveManager::GetInt(FieldPreset_CONSTANTS::CURRENT_SELECTED_PRESET_INDEX_PP, -1), s.slot);
    }
    // Without manual fielding the cycle stops at 9 and a request past it is slot 0.
    c->manualFieldEnabled = false;
    Utils::EventAsync(GameEvents::FieldPresetChangeEvent(9));
    Press(&E::nextClicked_FS);
    EXPECT_EQ(c->CurrentSlot(), 0);
    Utils::EventAsync(GameEvents::FieldPresetChangeEvent(10));
    EXPECT_EQ(c->CurrentSlot(), 0);
}

TEST_F(FieldPresetTest, PowerPlaySelectsOnlyItsLayouts) {
    auto c = Start();
    const std::size_t before = applied.size();
    Utils::EventAsync(GameEvents::InGameEvents::PowerPlayEvent(true));
    // Slot 2 waits for the next application.
    EXPECT_EQ(c->CurrentSlot(), 2);
    EXPECT_EQ(applied.size(), before);
    for (int i = 0; i < 40; ++i) {
        Press(&GameEvents::FieldingPresetUIEvent::presetBeingUsed_Btn_GS);
        EXPECT_TRUE(c->CurrentSlot() == 1 || c->CurrentSlot() == 4) << c->CurrentSlot();
    }
}

// The computer's captain in a Test sets the field for the bowler and the ball's age, by the
// Test's own count of the innings' overs, and again with the new ball at eighty overs; in twenty
// overs, once the power play is over, for the bowler and the overs left. A field the person chose
// is set as asked.
TEST_F(FieldPresetTest, AComputerCaptainSetsATestsFieldByTheBowlerAndTheBallsAge) {
    bool test = false;
    GameConsts::BowlingStyle style = GameConsts::BowlingStyle::RightArmPace;
    listen += EventManager::Instance().Subscribe<GameEvents::GameSettingsEvent>(
        [&](GameEvents::GameSettingsEvent& e) {
            for (auto& p : e.KeyPairs) {
                if (e.IsGetEvent() && p.key == GameConsts::GameSettingType::GameMode) {
                    p.val = static_cast<int>(test ? GameConsts::GameMode::TestMatch
                                                  : GameConsts::GameMode::QuickPlay);
                }
            }
            if (e.IsGetEvent()) {
                e.Callback(e.KeyPairs);
            }
        });
    listen += EventManager::Instance().Subscribe<GameEvents::Ball::GetCurrentBowlerStyleEvent>(
        [&](GameEvents::Ball::GetCurrentBowlerStyleEvent& e) { e.callback(style); });
    struct Case {
        const char* name;
        bool test;
        bool spinner;
        int overs;  // of the innings: the Test's count, the limited-overs scoring's
        bool computer;
        int slot;
        int orSlot = -1;  // the other layout a quick's field may be drawn from
    };
    const Case cases[] = {
        {"a quick with the new ball", true, false, 3, true, 5},
        {"a quick after twenty overs", true, false, 20, true, 6},
        {"a quick with the old ball", true, false, 64, true, 0},
        {"a quick with the second new ball", true, false, 81, true, 5},
        {"a spinner with the new ball", true, true, 2, true, 7},
        {"the person's own choice in a Test", true, false, 3, false, 9},
        {"the computer in twenty overs, a quick after the power play", false, false, 10, true, 0, 8},
        {"the computer in twenty overs, a spinner after the power play", false, true, 10, true, 7},
        {"the computer in twenty overs, a quick at the death", false, false, 16, true, 9},
        {"the computer in twenty overs, a spinner at the death", false, true, 16, true, 9},
        {"the person's own choice in twenty overs", false, false, 10, false, 9},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        test = k.test;
        style =
            k.spinner ? GameConsts::BowlingStyle::RightArmOffSpin : GameConsts::BowlingStyle::RightArmPace;
        std::optional<GameLogic::TestMatchManager> manager;
        if (k.test) {
            manager.emplace(1, 2, 90, false, GameLogic::TestMatchData::TestMatchModeType::Pro);
            manager->oversBowledInCurrentInnings = static_cast<std::int16_t>(k.overs);
        }
        auto c = Start();
        auto data = std::make_shared<GameLogic::MatchData>();
        // After a Test's break its scoring counts the overs afresh.
        data->oversBowled = k.test ? 0.0f : static_cast<float>(k.overs);
        data->totalOvers = 20;
        GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent after;
        after.matchData = data;
        Utils::EventAsync(after);
        Utils::EventAsync(GameEvents::FieldPresetChangeEvent(9, k.computer));
        EXPECT_TRUE(c->CurrentSlot() == k.slot || c->CurrentSlot() == k.orSlot) << c->CurrentSlot();
        c->Release();
    }
}

// In a one-day innings' middle overs four may stand outside the circle: the computer's captain
// sets no field with five on the rope there, and the person's field with five is mended.
TEST_F(FieldPresetTest, OneDayMiddleOversKeepFiveInsideTheCircle) {
    listen += EventManager::Instance().Subscribe<GameEvents::Ball::GetCurrentBowlerStyleEvent>(
        [](GameEvents::Ball::GetCurrentBowlerStyleEvent& e) {
            e.callback(GameConsts::BowlingStyle::RightArmPace);
        });
    engine::Random::InitState(5);
    const int legSideBoundary = 8;
    const int deathOvers = 9;
    struct Case {
        const char* name;
        float oversBowled;
        float totalOvers;
        bool computer;
        bool fiveOutAllowed;
    };
    const Case cases[] = {
        {"fifty overs, the 21st over, the computer", 20, 50, true, false},
        {"fifty overs, the 21st over, the person's death field", 20, 50, false, false},
        {"twenty overs, the 11th over, the person's death field", 10, 20, false, true},
        {"fifty overs, the 45th over, the person's death field", 44, 50, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto c = Start();
        auto data = std::make_shared<GameLogic::MatchData>();
        data->oversBowled = k.oversBowled;
        data->totalOvers = k.totalOvers;
        GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent after;
        after.matchData = data;
        Utils::EventAsync(after);
        bool fiveOut = false;
        for (int ball = 0; ball < 16; ++ball) {
            Utils::EventAsync(GameEvents::FieldPresetChangeEvent(deathOvers, k.computer));
            fiveOut = fiveOut || c->CurrentSlot() == legSideBoundary || c->CurrentSlot() == deathOvers;
        }
        EXPECT_EQ(fiveOut, k.fiveOutAllowed);
        c->Release();
    }
}

// For a free hit (and one bowled again after a wide or a no-ball) the field stays as it was for
// the no-ball unless the striker changed: the captain's field for it is not set.
TEST_F(FieldPresetTest, TheFieldStaysForAFreeHitUnlessTheStrikerChanged) {
    using GameConsts::BallType;
    struct Delivery {
        BallType type;
        int strikerAfter;  // on strike for the next ball (11 faced this one)
    };
    struct Case {
        const char* name;
        std::vector<Delivery> balls;
        bool fieldChanges;
    };
    const Case cases[] = {
        {"after a fair ball", {{BallType::Valid, 11}}, true},
        {"a no-ball, the same striker", {{BallType::LegNoBall, 11}}, false},
        {"a high no-ball, the same striker", {{BallType::HighNoBall, 11}}, false},
        {"a no-ball and a run: the other striker", {{BallType::LegNoBall, 12}}, true},
        {"a wide bowled as the free hit", {{BallType::LegNoBall, 11}, {BallType::Wide, 11}}, false},
        {"the free hit used up by a fair ball", {{BallType::LegNoBall, 11}, {BallType::Valid, 11}}, true},
    };
    const int noBallField = 5;
    const int captainsField = 6;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto c = Start();
        Utils::EventAsync(GameEvents::FieldPresetChangeEvent(noBallField, true));
        ASSERT_EQ(c->CurrentSlot(), noBallField);
        int striker = 11;
        for (const Delivery& d : k.balls) {
            BallData ball;
            ball.SetBallData(21, d.type, false);
            ball.battingInfo->batsmanID = striker;
            Utils::EventAsync(GameEvents::Ball::BallCompleted(ball));
            auto data = std::make_shared<GameLogic::MatchData>();
            auto on = std::make_shared<GameLogic::BatsmanInfo>();
            on->playerID = d.strikerAfter;
            data->activeBatsmanInfo = on;
            GameEvents::InGameEvents::MatchDataAfterBallCompleteEvent after;
            after.matchData = data;
            Utils::EventAsync(after);
            striker = d.strikerAfter;
        }
        Utils::EventAsync(GameEvents::FieldPresetChangeEvent(captainsField, true));
        EXPECT_EQ(c->CurrentSlot(), k.fieldChanges ? captainsField : noBallField);
        c->Release();
    }
}

engine::json::Value AuthoredConfig() {
    return engine::json::Parse(
        ReadFile(SourceDir() / "content/bundles/CommonResources/FieldPresetsConfig.json"));
}

// Four named layouts for a config written in a test.
constexpr const char* kFourPresets =
    R"("presets": [{"name": "A"}, {"name": "B"}, {"name": "C"}, {"name": "D"}])";

// The Test field names the authored layouts; a name of none, or overs out of order, is refused.
TEST(TestFieldConfig, ReadsTheAuthoredFieldAndRefusesABadOne) {
    FieldPresets::TestField field;
    std::string error;
    ASSERT_TRUE(FieldPresets::ReadTestField(AuthoredConfig(), field, error)) << error;
    EXPECT_TRUE(field.Loaded());
    const std::string presets = kFourPresets;
    const std::string good = R"("newBallOvers": 20, "oldBallOvers": 50, "newBallEvery": 80, "newBall": "A",)"
                             R"( "pace": "B", "oldBall": "C", "spin": "D")";
    struct Case {
        const char* name;
        std::string text;
        const char* why;
    };
    const Case cases[] = {
        {"no Test field", "{" + presets + "}", "no \"testField\""},
        {"a layout named in none of the presets",
         "{" + presets + R"(, "testField": {"newBallOvers": 20, "oldBallOvers": 50, "newBallEvery": 80,)" +
             R"( "newBall": "A", "pace": "B", "oldBall": "Z", "spin": "D"}})",
         "testField.oldBall"},
        {"overs that are not whole",
         "{" + presets + R"(, "testField": {"newBallOvers": 20.5, "oldBallOvers": 50, "newBallEvery": 80,)" +
             R"( "newBall": "A", "pace": "B", "oldBall": "C", "spin": "D"}})",
         "testField.newBallOvers"},
        {"the old ball before the new one is done",
         "{" + presets + R"(, "testField": {"newBallOvers": 60, "oldBallOvers": 50, "newBallEvery": 80,)" +
             R"( "newBall": "A", "pace": "B", "oldBall": "C", "spin": "D"}})",
         "newBallOvers <= oldBallOvers"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        FieldPresets::TestField kept = field;
        error.clear();
        EXPECT_FALSE(FieldPresets::ReadTestField(engine::json::Parse(k.text), kept, error));
        EXPECT_NE(error.find(k.why), std::string::npos) << error;
        EXPECT_EQ(kept.newBall, field.newBall) << "left as it was";
    }
    FieldPresets::TestField small;
    ASSERT_TRUE(FieldPresets::ReadTestField(
        engine::json::Parse("{" + presets + R"(, "testField": {)" + good + "}}"), small, error))
        << error;
    EXPECT_EQ(small.Slot(false, 0), 0);
    EXPECT_EQ(small.Slot(false, 49), 1);
    EXPECT_EQ(small.Slot(false, 50), 2);
    EXPECT_EQ(small.Slot(false, 80), 0);
    EXPECT_EQ(small.Slot(true, 0), 3);
}

// The limited-overs field names the authored layouts; a name of none, no pace layout or a death
// share past the innings is refused, and the last fifth of the overs is the death's.
TEST(LimitedFieldConfig, ReadsTheAuthoredFieldAndRefusesABadOne) {
    FieldPresets::LimitedField field;
    std::string error;
    ASSERT_TRUE(FieldPresets::ReadLimitedField(AuthoredConfig(), field, error)) << error;
    EXPECT_TRUE(field.Loaded());
    const std::string presets = kFourPresets;
    struct Case {
        const char* name;
        std::string limited;
        const char* why;
    };
    const Case cases[] = {
        {"no limited-overs field", "", "no \"limitedField\""},
        {"a pace layout named in none of the presets",
         R"(, "limitedField": {"deathShare": 0.2, "pace": ["A", "Z"], "spin": "C", "death": "D"})",
         "limitedField.pace"},
        {"no pace layout", R"(, "limitedField": {"deathShare": 0.2, "pace": [], "spin": "C", "death": "D"})",
         "limitedField.pace"},
        {"no death field", R"(, "limitedField": {"deathShare": 0.2, "pace": ["A"], "spin": "C"})",
         "limitedField.death"},
        {"a death share past the innings",
         R"(, "limitedField": {"deathShare": 1.5, "pace": ["A"], "spin": "C", "death": "D"})",
         "limitedField.deathShare"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        FieldPresets::LimitedField kept = field;
        error.clear();
        EXPECT_FALSE(FieldPresets::ReadLimitedField(engine::json::Parse("{" + presets + k.limited + "}"),
                                                    kept, error));
        EXPECT_NE(error.find(k.why), std::string::npos) << error;
        EXPECT_EQ(kept.pace, field.pace) << "left as it was";
    }
    FieldPresets::LimitedField small;
    ASSERT_TRUE(FieldPresets::ReadLimitedField(
        engine::json::Parse(
            "{" + presets +
            R"(, "limitedField": {"deathShare": 0.2, "pace": ["A", "B"], "spin": "C", "death": "D"}})"),
        small, error))
        << error;
    EXPECT_EQ(small.Slot(false, 25, 120, 0.0f), 0);
    EXPECT_EQ(small.Slot(false, 25, 120, 0.99f), 1);
    EXPECT_EQ(small.Slot(true, 25, 120, 0.5f), 2);
    EXPECT_EQ(small.Slot(false, 24, 120, 0.5f), 3) << "the last four of twenty overs";
    EXPECT_EQ(small.Slot(true, 60, 300, 0.5f), 3) << "the last ten of fifty";
}

TEST_F(FieldPresetTest, LayoutsThatBreakTheFieldRulesAreMendedBeforeTheyAreApplied) {
    // Nine behind square on the leg side (the leg side is +x, behind the striker +z).
    FieldPreset legTrap;
    for (std::size_t i = 0; i < 9; ++i) {
        legTrap.fielderPosition[i] = engine::Vector2(0.1f + 0.09f * static_cast<float>(i), 0.3f);
    }
    // Otherwise sound, with three saved beyond the rope.
    FieldPreset pastTheRope = legTrap;
    for (std::size_t i = 0; i < 9; ++i) {
        pastTheRope.fielderPosition[i] = engine::Vector2(-0.2f - 0.06f * static_cast<float>(i), -0.3f);
    }
    for (std::size_t i = 6; i < 9; ++i) {
        pastTheRope.fielderPosition[i].y = -1.2f;
    }
    struct Case {
        const char* name;
        std::optional<FieldPreset> savedManual;
        bool powerPlay;
        int asked;
        // The slot whose layout reaches the fielders, and whether a warning says why.
        int placed;
        bool warned;
    };
    const Case cases[] = {
        {"four out asked for in a power play", std::nullopt, true, 0, 2, true},
        {"two out in a power play", std::nullopt, true, 3, 3, false},
        {"five out after the power play", std::nullopt, false, 9, 9, false},
        {"a saved manual field of nine behind square leg", legTrap, false, FieldPresets::kManualSlot, 0,
         true},
        {"a saved manual field beyond the rope", pastTheRope, false, FieldPresets::kManualSlot, -1, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        engine::CapturingLogSink log;
        SaveManager::SetString(FieldPreset_CONSTANTS::MANUAL_FIELD_PRESET_DATA,
                               k.savedManual ? FieldPresets::ToText(*k.savedManual) : std::string());
        auto c = Start();
        Utils::EventAsync(GameEvents::InGameEvents::PowerPlayEvent(k.powerPlay));
        applied.clear();
        Utils::EventAsync(GameEvents::FieldPresetChangeEvent(k.asked));
        ASSERT_EQ(applied.size(), 1u);
        // Refused on reading: the manual slot holds the first preset instead.
        const FieldPreset& expected = c->Slot(k.placed < 0 ? 0 : k.placed);
        for (std::size_t i = 0; i < 9; ++i) {
            EXPECT_FLOAT_EQ(applied[0].fielderPosition[i].x, expected.fielderPosition[i].x) << i;
            EXPECT_FLOAT_EQ(applied[0].fielderPosition[i].y, expected.fielderPosition[i].y) << i;
        }
        if (k.placed >= 0) {
            EXPECT_EQ(c->CurrentSlot(), k.placed);
        }
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "FieldPresetController"), k.warned);
        c->Release();
    }
}

TEST_F(FieldPresetTest, AuthoredPresetsKeepTheFieldingRestrictions) {
    auto c = Start();
    // The ground of the game's rules content: boundary 20.5, inner circle 8, crease line 2.51.
    const FieldRules::Ground ground{20.5f, 8.0f, 2.51f};
    for (int slot = 0; slot < FieldPresets::kPresetCount; ++slot) {
        SCOPED_TRACE(slot);
        FieldRules::Field world{};
        for (std::size_t i = 0; i < 9; ++i) {
            world[i] = engine::Vector2(c->Slot(slot).fielderPosition[i].x * ground.boundaryLength,
                                       c->Slot(slot).fielderPosition[i].y * ground.boundaryLength);
            // A slip cordon stands closer than the editor lets a dragged fielder stand, but no
            // two fielders share a spot.
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_GE(std::hypot(world[i].x - world[j].x, world[i].y - world[j].y), 0.9f);
            }
        }
        EXPECT_TRUE(FieldRules::CheckField(world, ground, {false, false}, false).accepted)
            << FieldRules::CheckField(world, ground, {false, false}, false).message;
        // The layouts a power play picks keep seven inside.
        const bool powerPlayLayout = slot == 1 || slot == 2 || slot == 4;
        if (powerPlayLayout) {
            EXPECT_TRUE(FieldRules::CheckField(world, ground, {false, true}, false).accepted);
        }
    }
}

TEST_F(FieldPresetTest, ManualLayoutTextRoundTripsAndBadTextIsRefused) {
    FieldPreset p;
    for (std::size_t i = 0; i < 9; ++i) {
        p.fielderPosition[i] =
            engine::Vector2(0.1f * static_cast<float>(i) - 0.4f, 1.0f / 3.0f + static_cast<float>(i) * 0.01f);
    }
    const std::string text = FieldPresets::ToText(p);
    EXPECT_EQ(text.find(' '), std::string::npos);
    const std::optional<FieldPreset> back = FieldPresets::FromText(text);
    ASSERT_TRUE(back);
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(back->fielderPosition[i].x, p.fielderPosition[i].x);
        EXPECT_EQ(back->fielderPosition[i].y, p.fielderPosition[i].y);
    }
    const std::string eighteen = "0.1,0.2,0.3,0.4,0.5,0.6,0.7,0.8,0.9,0.1,0.2,0.3,0.4,0.5,0.6,0.7,0.8,0.9";
    EXPECT_TRUE(FieldPresets::FromText(eighteen));
    for (const std::string& bad :
         {std::string(""), eighteen + ",0.1", eighteen.substr(0, eighteen.size() - 4), std::string("0,1;0,2"),
          eighteen.substr(0, eighteen.size() - 3) + "nan", eighteen.substr(0, eighteen.size() - 3) + "inf",
          eighteen.substr(0, eighteen.size() - 3) + "9e9", eighteen + " ", " " + eighteen,
          eighteen.substr(0, eighteen.size() - 3) + "0x1",
          eighteen.substr(0, eighteen.size() - 3) + "0.9,"}) {
        EXPECT_FALSE(FieldPresets::FromText(bad)) << bad;
    }
}

TEST_F(FieldPresetTest, SavedManualLayoutIsRestoredOrReplacedByTheFirstPreset) {
    struct Case {
        const char* name;
        std::string saved;
        bool kept;
    };
    const std::string good = "0.1,0.2,0.3,0.4,0.5,0.6,0.7,0.1,0.2,0.9,0.1,0.2,0.3,0.4,0.5,0.6,0.7,0.3";
    // Its last two fielders stand past the rope.
    const std::string beyond = "0.1,0.2,0.3,0.4,0.5,0.6,0.7,0.8,0.9,0.1,0.2,0.3,0.4,0.5,0.6,0.7,0.8,0.9";
    for (const Case& k :
         {Case{"fresh install", "", false}, Case{"saved", good, true},
          Case{"decimal commas", "0,1,0,2", false}, Case{"beyond the boundary", beyond, false}}) {
        SCOPED_TRACE(k.name);
        if (!k.saved.empty()) {
            SaveManager::SetString(FieldPreset_CONSTANTS::MANUAL_FIELD_PRESET_DATA, k.saved);
        } else {
            SaveManager::DeleteKey(FieldPreset_CONSTANTS::MANUAL_FIELD_PRESET_DATA);
        }
        auto c = Start();
        const std::string stored =
            SaveManager::GetString(FieldPreset_CONSTANTS::MANUAL_FIELD_PRESET_DATA, "");
        if (k.kept) {
            EXPECT_EQ(stored, good);
            EXPECT_FLOAT_EQ(c->Slot(10).fielderPosition[0].x, 0.1f);
        } else {
            EXPECT_EQ(stored, FieldPresets::ToText(c->Slot(0)));
            EXPECT_EQ(FieldPresets::ToText(c->Slot(10)), FieldPresets::ToText(c->Slot(0)));
        }
        c->Release();
    }
}

TEST_F(FieldPresetTest, MissingConfigLeavesTheSlotsEmptyAndAppliesNothing) {
    config.clear();
    auto c = Start();
    EXPECT_FALSE(c->PresetsLoaded());
    Utils::EventAsync(GameEvents::FieldPresetChangeEvent(3));
    EXPECT_TRUE(applied.empty());
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), "Preset 4");
    // Confirming keeps the saved manual layout and lets the field-setting state end.
    SaveManager::SetString(FieldPreset_CONSTANTS::MANUAL_FIELD_PRESET_DATA, "kept");
    Press(&GameEvents::FieldingPresetUIEvent::doneClicked_FS);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(SaveManager::GetString(FieldPreset_CONSTANTS::MANUAL_FIELD_PRESET_DATA, ""), "kept");
}

TEST_F(FieldPresetTest, EditorCorrectsDragsChecksTheFieldAndSavesIt) {
    // A saved manual layout of the test's own, all on the off side, so that the checks below do
    // not hang on where the authored presets stand.
    FieldPreset offSide;
    for (std::size_t i = 0; i < 9; ++i) {
        offSide.fielderPosition[i] = {-0.3f - 0.06f * static_cast<float>(i % 3),
                                      -0.3f + 0.2f * static_cast<float>(i / 3)};
    }
    SaveManager::SetString(FieldPreset_CONSTANTS::MANUAL_FIELD_PRESET_DATA, FieldPresets::ToText(offSide));
    auto c = Start();
    Utils::EventAsync(GameEvents::GroundDataEvent({}, GroundData{}));
    Utils::EventAsync(GameEvents::FieldPresetStateEvent(GameConsts::FieldPresetEventType::OnSateEnter));
    EXPECT_EQ(c->CurrentSlot(), 4);
    // Dragging needs the manual layout chosen.
    const engine::Vector2 before = c->EditedField()[0];
    c->DragFielder(0, engine::Vector2(5, 5));
    EXPECT_EQ(c->EditedField()[0].x, before.x);
    Press(&GameEvents::FieldingPresetUIEvent::manualClicked_FS);
    ASSERT_TRUE(c->ManualFielding());
    const engine::Vector2 pulled = c->DragFielder(0, engine::Vector2(23, 0));
    EXPECT_NEAR(pulled.x, 21.6f, 1e-4f);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), FieldRules::kOutsideBoundary);
    // The message goes 2 s later, by the wall clock.
    clock += std::chrono::milliseconds(1999);
    c->Update();
    EXPECT_EQ(messages.back(), FieldRules::kOutsideBoundary);
    clock += std::chrono::milliseconds(1);
    c->Update();
    EXPECT_EQ(messages.back(), "");
    // Three behind square on the leg side are refused with the marking.
    c->DragFielder(0, engine::Vector2(4, 6));
    c->DragFielder(1, engine::Vector2(8, 6));
    c->DragFielder(2, engine::Vector2(12, 6));
    Press(&GameEvents::FieldingPresetUIEvent::doneClicked_FS);
    EXPECT_EQ(confirmed, 0);
    EXPECT_EQ(messages.back(), FieldRules::kBodyLine);
    EXPECT_TRUE(c->BodyLineShown());
    c->DragFielder(2, engine::Vector2(-10, -12));
    Press(&GameEvents::FieldingPresetUIEvent::doneClicked_FS);
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(c->ManualFielding());
    const std::optional<FieldPreset> saved =
        FieldPresets::FromText(SaveManager::GetString(FieldPreset_CONSTANTS::MANUAL_FIELD_PRESET_DATA, ""));
    ASSERT_TRUE(saved);
    EXPECT_NEAR(saved->fielderPosition[2].x * 22.5f, -10.0f, 1e-4f);
    EXPECT_NEAR(saved->fielderPosition[0].y * 22.5f, 6.0f, 1e-4f);
    // A left-handed striker mirrors where the markers stand.
    const float x = c->MarkerPosition(2).x;
    Utils::EventAsync(GameEvents::InGameEvents::BattingStyleParameters(GameConsts::BattingStyle::LeftHand));
    EXPECT_FLOAT_EQ(c->MarkerPosition(2).x, -x);
}

// The pointer drags a fielder over the ground plane: a press next to his marker picks him up, the
// drag moves him with the rules' corrections, and nothing moves before the manual layout is chosen.
TEST_F(FieldPresetTest, PointerDragsAFielderByHisMarker) {
    engine::Application app;
    engine::Screen::SetResolution(800, 800);
    engine::GameObject* eye = engine::GameObject::Create("Eye");
    eye->SetTag("MainCamera");
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 25;
    eye->transform()->SetPosition(engine::Vector3(0, 50, 0));
    eye->transform()->LookAt(engine::Vector3(0, 0, 0), engine::Vector3(0, 0, 1));
    auto c = Start();
    Utils::EventAsync(GameEvents::GroundDataEvent({}, GroundData{}));
    Utils::EventAsync(GameEvents::FieldPresetStateEvent(GameConsts::FieldPresetEventType::OnSateEnter));
    ASSERT_EQ(c->fieldMarkers.size(), 9u);
    app.RunFrames(1, 1 / 60.0f);
    auto drag = [&](engine::Vector3 from, engine::Vector3 to) {
        engine::InputSource::MouseMove(
            engine::Vector2(camera->WorldToScreenPoint(from).x, camera->WorldToScreenPoint(from).y));
        app.RunFrames(1, 1 / 60.0f);
        engine::InputSource::MouseButtonDown(0);
        app.RunFrames(1, 1 / 60.0f);
        engine::InputSource::MouseMove(
            engine::Vector2(camera->WorldToScreenPoint(to).x, camera->WorldToScreenPoint(to).y));
        app.RunFrames(2, 1 / 60.0f);
        engine::InputSource::MouseButtonUp(0);
        app.RunFrames(2, 1 / 60.0f);
    };
    const engine::Vector3 before = c->MarkerPosition(3);
    drag(before, engine::Vector3(1.0f, 0, -14));
    EXPECT_NEAR(c->MarkerPosition(3).x, before.x, 1e-4f);
    Press(&GameEvents::FieldingPresetUIEvent::manualClicked_FS);
    const engine::Vector3 start = c->MarkerPosition(3);
    drag(start + engine::Vector3(0.5f, 0, 0), engine::Vector3(1.0f, 0, -14));
    // Off the line of the stumps, at x = 2.
    EXPECT_NEAR(c->MarkerPosition(3).x, 2.0f, 0.05f);
    EXPECT_NEAR(c->MarkerPosition(3).z, -14.0f, 0.05f);
    EXPECT_EQ(messages.back(), FieldRules::kBehindStumps);
    EXPECT_FALSE(c->nonPlaceble->activeSelf());
    EXPECT_NEAR(c->fieldMarkers[3]->transform()->position().x, 2.0f, 0.05f);
    Utils::EventAsync(GameEvents::FieldPresetStateEvent(GameConsts::FieldPresetEventType::OnStateExit));
    EXPECT_TRUE(c->fieldMarkers.empty());
    c->Release();
}

}  // namespace
