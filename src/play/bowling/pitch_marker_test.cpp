#include "play/bowling/pitch_marker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ball/records/ball_events.h"
#include "ball/records/mechanics_events.h"
#include "ball/records/play_control_types.h"
#include "engine/core/application.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"
#include "foundation/game_manager.h"
#include "foundation/platform/input_manager.h"
#include "foundation/save/save_manager.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/core/match_screen_events.h"
#include "match/core/match_state_types.h"
#include "match/scoring/session_events.h"

namespace {

using GameLogic::MarkerController;
using GameLogic::PitchMarker;
using MS = PitchMarker::MarkerState;

std::string ReadContent(const std::string& relative) {
    const char* dir = std::getenv("CRICKET_SOURCE_DIR");
    std::ifstream in(std::string(dir != nullptr ? dir : ".") + "/" + relative);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The scene around the marker: the template from content and the gesture recogniser the scene root updates
// after the bus drain every frame.
class Scene : public engine::Behaviour {
public:
    void Update() override {
        EventManager::Instance().Update();
        input.Update();
    }
    InputManager input;
};

class PitchMarkerTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventManager::Instance().Release();
        engine::Random::InitState(5);
        engine::InputSource::Clear();
        engine::Screen::SetResolution(1280, 720);
        app = std::make_unique<engine::Application>();
        GameManager::Instance()->gameState(GameManager::GameState::InGame);
        services = EventManager::Instance()
                       .Subscribe<&PitchMarkerTest::OnPrefab, &PitchMarkerTest::OnPlacement,
                                  &PitchMarkerTest::OnTutorial>(this);
        engine::GameObject::Create("SceneRoot")->AddComponent<Scene>();
        controller.Initialize();
        ASSERT_NE(controller.Marker(), nullptr);
        Frames(1);
    }
    void TearDown() override {
        controller.Release();
        services.Reset();
        SaveManager::SetInt("FirstLaunch", 0);
        engine::InputSource::Clear();
        app.reset();
        EventManager::Instance().Release();
    }

    void OnPrefab(GameEvents::AssetEvents::LoadPrefabEvent& e) {
        auto asset = std::make_shared<Content::PrefabAsset>();
        asset->text = ReadContent("content/bundles/CommonResources/pfPitchMarker.json");
        e.callback(asset);
    }
    void OnPlacement(GameEvents::MarkerPlacementEvent& e) {
        if (!e.dragStart) {
            placed.push_back(e.markerPosition);
        }
    }
    void OnTutorial(GameEvents::InGameEvents::TutorialState& e) {
        if (e.Tutorial == GameConsts::BattingTutorialState::Bowling_Tutorial_Speed) {
            ++speedHints;
        }
    }

    void Frames(int n) { app->RunFrames(n, 1.0f / 60.0f); }
    // The play state asks the user to place the marker.
    void MarkerPlacement(bool userBowls = true) {
        GameEvents::InGameEvents::OnTeamSessionStartedEvent session;
        session.isUserTeamBatting = !userBowls;
        Utils::EventAsync(session);
        GameEvents::FSMSubStateEvent sub(static_cast<int>(GameConsts::InGameStateType::GamePlay));
        sub.subState = static_cast<int>(GameConsts::GamePlayStateType::MarkerPlacement);
        Utils::EventAsync(sub);
    }
    // A finger drag through the real input path: down, `steps` moves, up.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 5) {
        engine::InputSource::Play(engine::GestureScript::Swipe(from, to, steps));
        Frames(steps + 4);
    }
    PitchMarker& Marker() { return *controller.Marker(); }

    std::unique_ptr<engine::Application> app;
    MarkerController controller;
    EventManager::Subscriptions services;
    std::vector<engine::Vector3> placed;
    int speedHints = 0;
};

// A drag moves the marker by the finger's travel (dragSpeed world units per screen width and
// height) and places it where the finger lifts.
TEST_F(PitchMarkerTest, DraggedAndPlaced) {
    MarkerPlacement();
    EXPECT_EQ(Marker().markerState(), MS::MS_ANIMATE);
    EXPECT_EQ(Marker().LastTrigger(), "blink");
    // 5 moves of (16, 9) px: the first starts the drag, the next four move it by (64, 36) px.
    Drag({640, 300}, {720, 345});
    EXPECT_EQ(Marker().markerState(), MS::MS_FREEZE);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_NEAR(placed[0].x, 64.0f * 8 / 1280, 1e-4);
    EXPECT_NEAR(placed[0].z, 1.3f + 36.0f * 8 / 720, 1e-4);
    EXPECT_FALSE(Marker().FullToss());
    // Frozen, a second drag does nothing until the marker is activated again.
    Drag({640, 300}, {700, 360});
    EXPECT_EQ(placed.size(), 1u);
    EXPECT_NEAR(Marker().transform()->position().x, 64.0f * 8 / 1280, 1e-4);
}

// Whatever the pointer does, the marker stays in its area; dragged beyond the far end it becomes
// a full toss reported at the end of the area with its height.
TEST_F(PitchMarkerTest, ClampedAndFullToss) {
    struct Row {
        engine::Vector2 to;
        engine::Vector3 placed;
        bool fullToss;
    };
    const Row rows[] = {
        {{6000, 300}, {0.4f, 0, 1.3f}, false},    // far right: the side bound
        {{-6000, 300}, {-0.4f, 0, 1.3f}, false},  // far left
        {{640, -6000}, {0, 0, 0.2f}, false},      // down past the near end
        {{6000, 6000},
         {0.4f, (3.25f - 2.35f) / 6, 2.35f},
         true},  // up past the far end: the highest full toss
    };
    for (const Row& row : rows) {
        placed.clear();
        MarkerPlacement();
        Drag({640, 300}, {640 + (row.to.x - 640) * 5 / 4, 300 + (row.to.y - 300) * 5 / 4});
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_NEAR(placed[0].x, row.placed.x, 1e-4);
        EXPECT_NEAR(placed[0].y, row.placed.y, 1e-4);
        EXPECT_NEAR(placed[0].z, row.placed.z, 1e-4);
        EXPECT_EQ(Marker().FullToss(), row.fullToss);
        EXPECT_EQ(Marker().PitchMesh()->activeSelf(), !row.fullToss);
        EXPECT_EQ(Marker().VerticalMesh()->activeSelf(), row.fullToss);
    }
    // 0.6 past the full-toss line at the default multiplier is 0.1 high.
    placed.clear();
    MarkerPlacement();
    const float pixels = (2.35f + 0.6f - 1.3f) * 720 / 8 * 5 / 4;
    Drag({640, 100}, {640, 100 + pixels});
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_NEAR(placed[0].y, 0.1f, 1e-3);
    EXPECT_NEAR(placed[0].z, 2.35f, 1e-4);
}

// The computer's, the bot's or the opponent's point: after a start delay of 0.7 to 1.5 s the
// marker glides at 3 units a second and reports itself once, at the point, inside its area.
TEST_F(PitchMarkerTest, GlidesToRequestedPoints) {
    struct Row {
        engine::Vector3 asked;
        engine::Vector3 placed;
    };
    const Row rows[] = {
        {{-0.1f, 0, 1.6f}, {-0.1f, 0, 1.6f}},
        {{5.0f, 0, 9.0f}, {0.4f, 0.15f, 2.35f}},  // beyond the area: kept in it, a full toss
    };
    MarkerPlacement(false);
    for (const Row& row : rows) {
        placed.clear();
        const float distance = engine::Vector3::Distance(Marker().transform()->position(), row.asked);
        GameEvents::PitchMarkerPositionEvent e;
        e.position = row.asked;
        Utils::EventAsync(e);
        EXPECT_EQ(Marker().markerState(), MS::MS_FREEZE);
        Frames(40);  // 0.67 s: still waiting to start
        EXPECT_TRUE(placed.empty());
        EXPECT_NE(Marker().markerState(), MS::MS_TRANSLATE);
        Frames(static_cast<int>((1.5f - 0.67f + distance / 3) * 60) + 3);
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_NEAR(placed[0].x, row.placed.x, 1e-4);
        EXPECT_NEAR(placed[0].y, row.placed.y, 1e-4);
        EXPECT_NEAR(placed[0].z, row.placed.z, 1e-4);
        EXPECT_EQ(Marker().markerState(), MS::MS_FREEZE);
        Frames(120);
        EXPECT_EQ(placed.size(), 1u);
    }
    // Drags while the computer bowls do not move it.
    Drag({640, 300}, {800, 400});
    EXPECT_EQ(placed.size(), 1u);
}

// With the batter's-end view the drag is reversed, with no jump at its start.
TEST_F(PitchMarkerTest, BatterEndViewReversesTheDrag) {
    Utils::EventAsync(GameEvents::InGameEvents::BatterEndEvent(true));
    MarkerPlacement();
    Drag({640, 300}, {720, 345});
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_NEAR(placed[0].x, -64.0f * 8 / 1280, 1e-4);
    EXPECT_NEAR(placed[0].z, 1.3f - 36.0f * 8 / 720, 1e-4);
}

// On the first launch the speed hint follows the first placed marker, once.
TEST_F(PitchMarkerTest, FirstLaunchHintShowsOnce) {
    SaveManager::SetInt("FirstLaunch", 1);
    for (int i = 0; i < 3; ++i) {
        MarkerPlacement();
        Drag({640, 300}, {700, 330});
    }
    EXPECT_EQ(placed.size(), 3u);
    EXPECT_EQ(speedHints, 1);
}

// The bowling tutorial's first drag end leaves the marker draggable; the second places it.
TEST_F(PitchMarkerTest, TutorialKeepsTheFirstDragOpen) {
    Utils::EventAsync(GameEvents::InGameEvents::TutorialState(
        true, GameConsts::BattingTutorialState::Bowling_Tutorial_Start));
    MarkerPlacement();
    Drag({640, 300}, {700, 330});
    EXPECT_TRUE(placed.empty());
    EXPECT_EQ(Marker().markerState(), MS::MS_DRAGGABLE);
    Drag({640, 300}, {700, 330});
    EXPECT_EQ(placed.size(), 1u);
}

TEST(PitchMarkerSettings, ShippedTemplateReadsAndBadOnesDoNot) {
    PitchMarker::Settings s;
    std::string error;
    ASSERT_TRUE(
        s.Read(engine::json::Parse(ReadContent("content/bundles/CommonResources/pfPitchMarker.json")), error))
        << error;
    EXPECT_LT(s.maxPoint.z, 2.51f) << "a ball pitched beyond the crease is a full toss";
    const char* bad[] = {
        R"({"minPoint": [0,0,0], "maxPoint": [0,0,2], "excessPoint": [0.4,0,1], "startPosition": [0,0,1],
            "verticalMultiplier": 6, "dragSpeed": 8, "translateSpeed": 3})",
        R"({"minPoint": [0,0,0], "maxPoint": [0,0,2], "excessPoint": [0.4,0,3], "startPosition": [0,0,1],
            "verticalMultiplier": 0, "dragSpeed": 8, "translateSpeed": 3})",
        R"({"minPoint": [0,0,0], "maxPoint": [0,0,2], "excessPoint": [0.4,0,3],
            "verticalMultiplier": 6, "dragSpeed": 8, "translateSpeed": 3})",
    };
    for (const char* text : bad) {
        PitchMarker::Settings read;
        EXPECT_FALSE(read.Read(engine::json::Parse(text), error)) << text;
    }
}

}  // namespace
