#include "modes/cricket_match_mode.h"

#include <memory>

#include "ball/ball_controller.h"
#include "ball/ball_loader.h"
#include "ball/bowling/pitch_marker.h"
#include "ball/hud/hud_components.h"
#include "ball/hud/skill_controller.h"
#include "ball/hud/stats_fake_balls.h"
#include "builders/stadium/match_stadium.h"
#include "cricketers/field/crowd_reactions.h"
#include "cricketers/field/field_preset_controller.h"
#include "cricketers/fielding/fielding_controller.h"
#include "cricketers/match_actors.h"
#include "cricketers/match_dressing.h"
#include "cricketers/player_controller.h"
#include "cricketers/reactions/fielding_reactions.h"
#include "cricketers/running/fielder_choice_controller.h"
#include "cricketers/running/input_controller.h"
#include "cricketers/umpire_signal_player.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "foundation/animator_graphs.h"
#include "foundation/application_events.h"
#include "foundation/content_assets.h"
#include "foundation/game_consts_config.h"
#include "foundation/game_manager.h"
#include "foundation/game_settings.h"
#include "foundation/save_manager.h"
#include "foundation/scene_handler.h"
#include "foundation/utils.h"
#include "match/core/in_game_events.h"
#include "match/core/scene_events.h"
#include "match/flow/cricket_game_controller.h"
#include "match/flow/game_state.h"
#include "match/scoring/sessions_controller.h"
#include "match/scoring/test_match_controller.h"
#include "match/states/cutscene_states.h"
#include "match/states/match_state_behaviours.h"
#include "match/umpiring/game_rules_controller.h"
#include "presentation/cameras/auto_camera.h"
#include "presentation/cameras/camera_controller.h"
#include "presentation/cameras/match_cameras.h"
#include "presentation/match_view_controller.h"

namespace GameLogic {

namespace {

// Loading steps at which the match pieces that exist join the scene.
constexpr int kSettingsStep = 0;
constexpr int kUIStep = 1;
// The actors' controller, the field and the ground.
constexpr int kPlayerControllerStep = 2;
constexpr int kRulesAndSessionsStep = 3;
// The ball and then the actors, who take it in hand.
constexpr int kBallAndActorsStep = 4;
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
    if (index == kSettingsStep) {
        ReadSettings();
        if (StartsNextSession()) {
            // The mode outlives scenes, and a scene change empties the bus: listen again per match.
            nextSession = EventManager::Instance().Subscribe<&CricketMatchMode::OnStartNextSession>(this);
        }
    } else if (index == kUIStep) {
        LoadInGameUI();
        // What the window shows of the match (drawn only when there is a window).
        manager->AddController(std::make_unique<Presentation::MatchViewController>());
    } else if (index == kPlayerControllerStep) {
        // The fielding side's reactions drive the fielding actions installed at step 4.
        manager->AddController(std::make_unique<PlayerController>(Reactions::MakeFieldingReactions));
        manager->AddController(std::make_unique<UmpireSignalPlayer>());
        manager->AddController(std::make_unique<FieldPresetController>());
        manager->AddController(std::make_unique<CrowdReactions>());
        LoadGround();
        manager->AddController(std::make_unique<Fielding::FieldingController>());
        manager->AddController(std::make_unique<Running::FielderChoiceController>());
        manager->AddController(std::make_unique<Running::InputController>());
        manager->AddController(std::make_unique<SkillController>());
        manager->AddController(std::make_unique<StatsFakeBalls>());
    } else if (index == kRulesAndSessionsStep) {
        // The ball's owner hears the release and the bat hit before the rules, which record the
        // ball as it was launched.
        manager->AddController(std::make_unique<ControlLayer::BallController>());
        manager->AddController(std::make_unique<ControlLayer::GameRulesController>());
        manager->AddController(std::make_unique<ControlLayer::SessionsController>());
        // Listening a step before the actors are announced: it dresses them at every innings start.
        manager->AddController(std::make_unique<GameLogic::MatchDressingController>());
        // The cameras' controller waits for the cameras, made at the next step.
        manager->AddController(std::make_unique<Presentation::CameraController>());
        manager->AddController(std::make_unique<Presentation::ReplayJoysticksStandIn>());
    } else if (index == kBallAndActorsStep) {
        // After the rules and the ball's owner, which take the ball from its announcement on.
        Ball::LoadMatchBall();
        Fielding::InstallFieldingActors();
        manager->AddController(std::make_unique<GameLogic::MarkerController>());
        MatchActors::SpawnMatchActors();
        Presentation::LoadMatchCameras();
    } else if (index == kFlowControllersStep) {
        manager->AddController(std::make_unique<ControlLayer::CricketGameController>());
        manager->AddController(std::make_unique<ControlLayer::CricketMatchController>());
        RaiseSessionManagerInitEvent();
        AddStepSixControllers();
    } else if (index == kFlowGraphStep) {
        LoadFlowGraph();
    }
}

void CricketMatchMode::ReadSettings() {
    using GameConsts::GameSettingType;
    bool resume = false;
    Utils::EventAsync(GameEvents::GameSettingsEvent(
        [this, &resume](GameEvents::GameSettingsEvent::Pairs& pairs) {
            for (const auto& p : pairs) {
                if (p.key == GameSettingType::TeamA) {
                    teamA = static_cast<std::uint8_t>(p.val);
                } else if (p.key == GameSettingType::TeamB) {
                    teamB = static_cast<std::uint8_t>(p.val);
                } else if (p.key == GameSettingType::Overs) {
                    oversPerMatch = static_cast<std::uint8_t>(p.val);
                } else if (p.key == GameSettingType::IsSavedSession) {
                    resume = p.val == 1;
                }
            }
        },
        {GameSettingType::TeamA, GameSettingType::TeamB, GameSettingType::Overs,
         GameSettingType::IsSavedSession}));
    savedMatch = resume ? SaveManager::GetString(SavedMatchKeyFor(mode), "") : std::string();
}

void CricketMatchMode::RaiseSessionManagerInitEvent() {
    using GameEvents::InGameEvents::SessionControllerReset;
    if (savedMatch.empty()) {
        Utils::EventSync(SessionControllerReset(teamA, teamB, oversPerMatch, false));
    } else {
        Utils::EventSync(SessionControllerReset(savedMatch));
    }
}

void CricketMatchMode::OnStartNextSession(GameEvents::InGameEvents::StartNextSession&) {
    Utils::EventAsync(GameEvents::InGameEvents::StartNextSessionInSessionManager());
}

void TestMatchMode::AddStepSixControllers() {
    if (GameManager* manager = GameManager::Instance()) {
        manager->AddController(std::make_unique<ControlLayer::TestMatchController>());
    }
}

void CricketMatchMode::LoadInGameUI() {
    const GameConstsConfig& names = GameConstsConfig::Get();
    Utils::EventAsync(GameEvents::AssetEvents::LoadPrefabEvent(
        names.bundleKeys.UIPrefabs, names.resourcesFilePath.IngameSceneUIPrefab,
        [](std::shared_ptr<Content::PrefabAsset> prefab) {
            if (prefab == nullptr) {
                engine::Debug::LogError("InGame Scene UI prefab is NULL");
                return;
            }
            if (engine::GameObject* ui = InstantiateUITemplate(*prefab, nullptr)) {
                Utils::EventAsync(GameEvents::UIGameObjectLoaded(ui));
            }
        }));
}

void CricketMatchMode::LoadGround() {
    engine::GameObject* world = engine::GameObject::Create("World");
    StadiumBuilder::BuildMatchStadium(world->transform());
    // The day's light, which the lit kits of the cricketers need.
    engine::GameObject* sun = engine::GameObject::Create("Sun", world->transform());
    sun->AddComponent<engine::Light>()->type = engine::LightType::Directional;
    sun->transform()->SetRotation(
        engine::Quaternion::LookRotation(engine::Vector3(-0.7f, -0.6f, 0.4f).normalized()));
    // Until the match cameras are made (two steps on), a camera behind the bowler shows the
    // ground; the cameras take its place.
    if (engine::Camera::main() == nullptr) {
        engine::GameObject* view = engine::GameObject::Create("GroundViewCamera", world->transform());
        view->SetTag("MainCamera");
        auto* camera = view->AddComponent<engine::Camera>();
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = engine::Color(0.5f, 0.7f, 0.95f);
        camera->fieldOfView = 55;
        view->transform()->SetPosition(engine::Vector3(0, 3, -19));
        view->transform()->LookAt(engine::Vector3(0, 0.6f, 8));
    }
}

void CricketMatchMode::LoadFlowGraph() {
    engine::GameObject* holder = engine::GameObject::Create("GameStatesController");
    auto* animator = holder->AddComponent<engine::Animator>();
    if (!AnimatorGraphs::Apply(*animator, flowGraphPath)) {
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
        case GameMode::TestMatch:
            return "bundles/GameModeStateControllers/States/TestMatchModeController";
        default:
            return {};
    }
}

std::string SavedMatchKeyFor(GameConsts::GameMode mode) {
    // The scoring saves under the mode's name before every ball.
    return mode == GameConsts::GameMode::None ? std::string("Exibition")
                                              : std::string(GameConsts::EnumName(mode));
}

void RegisterCricketModes() {
    // The batting screen's widgets, named by the match's UI layouts.
    BallHud::RegisterHudComponents();
    // The behaviours the match-flow graphs name, by class name.
    RegisterMatchFlowStates();
    RegisterMatchStateBehaviours();
    MatchActors::RegisterStateBehaviours();
    // After the others: it replaces their placeholders under the same names.
    RegisterCutsceneStateBehaviours();
    Presentation::RegisterCameraStateBehaviours();
    GameModeFactory::SetCreator([](GameConsts::GameMode mode) -> std::unique_ptr<IGameMode> {
        if (mode == GameConsts::GameMode::None) {
            return nullptr;
        }
        std::string path = FlowGraphPathFor(mode);
        if (path.empty()) {
            return std::make_unique<LoggingCricketMode>(mode);
        }
        if (mode == GameConsts::GameMode::TestMatch) {
            return std::make_unique<TestMatchMode>(std::move(path));
        }
        return std::make_unique<CricketMatchMode>(mode, std::move(path));
    });
}

}  // namespace GameLogic
