#include "modes/cricket_match_mode.h"

#include <memory>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "foundation/game_manager.h"
#include "foundation/utils.h"
#include "match/cricket_game_controller.h"
#include "match/cutscene_states.h"
#include "match/game_state.h"
#include "match/match_state_behaviours.h"
#include "match/rules_controller.h"
#include "match/scene_events.h"
#include "match/sessions_controller.h"

namespace GameLogic {

namespace {

// Loading steps at which the match pieces that exist join the scene.
constexpr int kRulesAndSessionsStep = 3;
constexpr int kFlowControllersStep = 6;
constexpr int kFlowGraphStep = 7;

}  // namespace

CricketMatchMode::CricketMatchMode(GameConsts::GameMode m, std::string graphPath)
    : mode(m), flowGraphPath(std::move(graphPath)) {}

void CricketMatchMode::OnLoading(int index) {
    if (index >= GetLoadingMaxIndex()) {
        return;
    }
    engine::Debug::Log("GameMode " + std::string(GameConsts::EnumName(mode)) + " : loading step " +
                       std::to_string(index));
    GameManager* manager = GameManager::Instance();
    if (manager == nullptr) {
        engine::Debug::LogError("GameMode : no GameManager to add the match controllers to");
        return;
    }
    // Scene controllers: released with the match scene, so nothing of this match acts on the next.
    if (index == kRulesAndSessionsStep) {
        manager->AddController(std::make_unique<ControlLayer::GameRulesController>());
        manager->AddController(std::make_unique<ControlLayer::SessionsController>());
    } else if (index == kFlowControllersStep) {
        manager->AddController(std::make_unique<ControlLayer::CricketGameController>());
        manager->AddController(std::make_unique<ControlLayer::CricketMatchController>());
    } else if (index == kFlowGraphStep) {
        LoadFlowGraph();
    }
}

void CricketMatchMode::LoadFlowGraph() {
    engine::GameObject* holder = engine::GameObject::Create("GameStatesController");
    auto* animator = holder->AddComponent<engine::Animator>();
    if (!animator->SetControllerFromPath(flowGraphPath)) {
        engine::Debug::LogError("GameMode : match-flow graph " + flowGraphPath + " could not be loaded");
        return;
    }
    Utils::EventAsync(GameEvents::GameStateAnimatorLoaded(animator));
}

std::string FlowGraphPathFor(GameConsts::GameMode mode) {
    using GameConsts::GameMode;
    switch (mode) {
        case GameMode::QuickPlay:
        case GameMode::BeachCricket:
        case GameMode::Tournament:
            return "bundles/GameModeStateControllers/States/QuickPlayModeController";
        case GameMode::Exibition:
            return "bundles/GameModeStateControllers/States/ExhibitionModeControllerNew";
        default:
            return {};
    }
}

void RegisterCricketModes() {
    // The behaviours the match-flow graphs name, by class name.
    RegisterMatchFlowStates();
    RegisterMatchStateBehaviours();
    // After the others: it replaces their placeholders under the same names.
    RegisterCutsceneStateBehaviours();
    GameModeFactory::SetCreator([](GameConsts::GameMode mode) -> std::unique_ptr<IGameMode> {
        if (mode == GameConsts::GameMode::None) {
            return nullptr;
        }
        std::string path = FlowGraphPathFor(mode);
        if (path.empty()) {
            return std::make_unique<LoggingCricketMode>(mode);
        }
        return std::make_unique<CricketMatchMode>(mode, std::move(path));
    });
}

}  // namespace GameLogic
