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
#include "cricketers/field/field_preset_events.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/prefs/prefs.h"
#include "foundation/event_manager.h"
#include "foundation/game_manager.h"
#include "foundation/utils.h"
#include "game_start.h"
#include "match/core/match_state_events.h"
#include "match/core/play_events.h"
#include "match/core/scene_events.h"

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
    const fs::path dataDir = fs::temp_directory_path() / ("cricket-ground-" + std::to_string(::getpid()));
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    EventManager::Instance().Release();
    FieldWitness witness;
    bool finished = false;
    {
        engine::Application app;
        engine::Application::SetPersistentDataPath(dataDir.string());
        engine::Application::SetContentPath("content");
        engine::Random::InitState(4);
        engine::Prefs::ConfigureDefault(dataDir);
        GameManager::Instance();
        const int listen = engine::Application::AddFrameCallback(engine::FramePhase::FrameStart,
                                                                 [&witness] { witness.Listen(); });
        cricket::Options options;
        options.headless = true;
        options.autoplay = true;
        options.ballByBall = true;
        ASSERT_TRUE(cricket::StartGame(options));
        app.Run(40000, false);
        for (const auto& c : GameManager::Instance()->AppControllers()) {
            if (auto* autoplay = dynamic_cast<GameLogic::AutoPlayController*>(c.get())) {
                finished = autoplay->Finished();
            }
        }
        engine::Application::RemoveFrameCallback(listen);
        cricket::StopGame();
    }
    EventManager::Instance().Release();
    fs::remove_all(dataDir);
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
