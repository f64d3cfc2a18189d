// The field presets and the stadium in a match started as the executable starts it: the fielders
// are placed from the authored layouts, the field-setting state is confirmed through the field
// presets' own rules, and the ground is the current slot's stadium with its crowd.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "autoplay/auto_play_controller.h"
#include "builders/stadium/crowd_system.h"
#include "builders/stadium/stadium_generator.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/prefs/prefs.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/utils.h"
#include "foundation/game_manager.h"
#include "game_start.h"
#include "headless_match.h"
#include "match/core/match_state_events.h"
#include "match/core/play_events.h"
#include "match/core/scene_events.h"
#include "match/field/field_preset_events.h"
#include "match/flow/flow_events.h"
#include "match/states/state_events.h"

namespace {

namespace fs = std::filesystem;

// Listens every frame (scene changes empty the bus) and, at the first ball, asks for the
// field-setting screen as the mini-ground's button does.
class FieldWitness {
public:
    void Listen() {
        listening = EventManager::Instance()
                        .Subscribe<&FieldWitness::OnApply, &FieldWitness::OnName, &FieldWitness::OnConfirmed,
                                   &FieldWitness::OnState>(this);
    }
    int applied = 0;
    std::set<std::string> names;
    int confirmed = 0;
    bool fieldStateEntered = false;
    int stands = 0;
    int spectators = 0;

private:
    void OnApply(GameEvents::ApplyFielderPositionsEvent& e) {
        ++applied;
        EXPECT_GT(e.boundaryRadius, 20.0f);
    }
    void OnName(GameEvents::UpdateCurrentPresetString& e) { names.insert(e.presetName); }
    void OnConfirmed(GameEvents::FieldingPresetConfirmedEvent&) { ++confirmed; }
    void OnState(GameEvents::InGameStateEvent& e) {
        if (e.operation != GameConsts::StateOperation::Enter) {
            return;
        }
        if (e.stateType == GameConsts::InGameStateType::FieldingPreset) {
            fieldStateEntered = true;
        }
        if (e.stateType == GameConsts::InGameStateType::GamePlay && !askedForField) {
            askedForField = true;
            Look();
            GameEvents::FieldingPresetUIEvent miniMap;
            miniMap.miniMapClicked_GS = true;
            Utils::EventSync(miniMap);
        }
    }
    void Look() {
        if (auto* root = engine::GameObject::Find("Stadium")) {
            if (auto* data = root->GetComponent<StadiumBuilder::StadiumBaseData>()) {
                for (engine::GameObject* s : data->stadiumSet->stands) {
                    stands += s != nullptr ? 1 : 0;
                }
            }
        }
        if (auto* crowd = engine::Object::FindObjectOfType<StadiumBuilder::CrowdSystem>()) {
            spectators = crowd->PlacedCount();
        }
    }
    bool askedForField = false;
    EventManager::Subscriptions listening;
};

TEST(GroundInAMatch, FieldIsSetFromThePresetsAndTheStadiumStandsWithItsCrowd) {
    FieldWitness witness;
    cricket::Options options;
    options.ballByBall = true;
    const game_tests::HeadlessRun run = game_tests::PlayHeadless(
        "ground", 4, options, 400000, [&witness] { witness.Listen(); }, {}, false);
    ASSERT_TRUE(run.started);
    const bool finished = run.finished;
    EXPECT_TRUE(finished);
    EXPECT_GT(witness.applied, 0);
    EXPECT_FALSE(witness.names.empty());
    // The field-setting state opened on the fifth preset and the done button confirmed it.
    EXPECT_TRUE(witness.fieldStateEntered);
    EXPECT_TRUE(witness.names.count("Preset 5"));
    EXPECT_EQ(witness.confirmed, 1);
    EXPECT_EQ(witness.stands, 6);
    EXPECT_GT(witness.spectators, 1000);
}

}  // namespace
