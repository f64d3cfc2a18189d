#include "foundation/scene_handler.h"

#include <optional>
#include <string>

#include "engine/core/application.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_asset.h"
#include "foundation/bus/application_events.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"
#include "foundation/content/game_consts_config.h"
#include "foundation/controller_registry.h"
#include "foundation/game_mode.h"
#include "foundation/level_load_manager.h"

namespace {

// The scene controllers a root makes by class name; a name nothing registered is an error.
void AddByName(GameManager* gm, const char* name) {
    if (auto controller = ControllerRegistry::Create(name)) {
        gm->AddController(std::move(controller));
    } else {
        engine::Debug::LogError(std::string("SceneHandler : no controller is registered for the class ") +
                                name);
    }
}

bool& AppSpecificControllersMade() {
    static bool made = false;
    static const int reset = engine::Application::AddResetListener([] { made = false; });
    (void)reset;
    return made;
}

}  // namespace

void SceneHandler::InitializeAppSpecificControllers() {
    if (AppSpecificControllersMade()) {
        return;
    }
    GameManager* gm = GameManager::Instance();
    if (gm == nullptr) {
        return;
    }
    AppSpecificControllersMade() = true;
    gm->InitAppController(std::make_unique<ControlLayer::LevelLoadManagerController>());
    gm->InitAppController(std::make_unique<ControlLayer::GameModeController>());
}

void SceneHandler::Awake() {
    eventManager = &EventManager::Instance();
    transform()->SetPosition(engine::Vector3::zero);
    InitializeAppSpecificControllers();
    dataReady = eventManager->Subscribe<&SceneHandler::OnDataInitDoneEvent>(this);
}

void SceneHandler::Start() {
    inputManager = std::make_unique<InputManager>();
    if (GameManager* gm = GameManager::Instance()) {
        gm->SetGameState(gameState);
    }
}

void SceneHandler::Update() {
    if (eventManager != nullptr) {
        eventManager->Update();
    }
    if (inputManager != nullptr) {
        inputManager->Update();
    }
}

void SceneHandler::OnDestroy() {
    // Controllers first, so their UnRegisterEvents still find their listeners.
    if (GameManager::IsInstatiated()) {
        GameManager::Instance()->RemoveAllControllers();
    }
    if (eventManager != nullptr) {
        eventManager->Release();
    }
    eventManager = nullptr;
}

void SceneHandler::AddInitProgressCallback(std::function<void(float)> callback) {
    if (callback) {
        initProgressCallback.push_back(std::move(callback));
    }
}

void SceneHandler::ReportInitProgress(float percent) {
    const auto callbacks = initProgressCallback;
    for (const auto& cb : callbacks) {
        cb(percent);
    }
}

void SceneHandler::OnDataInitDoneEvent(GameEvents::DataInitializationDoneEvent& e) {
    if (!e.success) {
        engine::Debug::LogError(
            "Scene Handler : Not able to initialize controllers as Data Controller failed");
        return;
    }
    initialised = true;
    if (Initialize() && HasInitProgressCallback()) {
        ReportInitProgress(100);
    }
}

bool MenuSceneHandler::Initialize() {
    SceneHandler::Initialize();
    GameManager* gm = GameManager::Instance();
    for (const char* name : {"KVX20::MenuUIController", "MenuAudioController", "WaterFallAdController",
                             "MatchIntroDataControllerUI"}) {
        AddByName(gm, name);
    }
    const GameConstsConfig& names = GameConstsConfig::Get();
    Utils::EventAsync(GameEvents::AssetEvents::LoadPrefabEvent(
        names.bundleKeys.UIPrefabs, names.resourcesFilePath.MenuSceneUIPrefab,
        [](std::shared_ptr<Content::PrefabAsset> prefab) {
            if (prefab == nullptr) {
                engine::Debug::LogError("MainMenu Scene UI prefab is NULL");
                return;
            }
            engine::GameObject* ui = InstantiateUITemplate(*prefab, nullptr);
            if (ui == nullptr) {
                engine::Debug::LogError("MainMenu Scene UI prefab is not a layout");
                return;
            }
            Utils::EventAsync(GameEvents::UIGameObjectLoaded(ui));
        }));
    Utils::EventAsync(GameEvents::GameLoadingCompleted());
    return true;
}

engine::GameObject* InstantiateUITemplate(const Content::Asset& asset, engine::Transform* parent) {
    std::string error;
    std::optional<engine::ui::LayoutAsset> layout = engine::ui::LayoutAsset::FromValue(asset.Json(), &error);
    if (!layout) {
        engine::Debug::LogError("UI template " + asset.path + " : " + error);
        return nullptr;
    }
    if (parent == nullptr) {
        // The template replaces the scene's own canvases (placeholders of the scene data).
        const engine::Scene active = engine::SceneManager::GetActiveScene();
        for (engine::ui::Canvas* canvas : engine::Object::FindObjectsOfType<engine::ui::Canvas>()) {
            engine::GameObject* holder = canvas->gameObject();
            if (holder->transform()->parent() == nullptr && holder->scene() == active) {
                engine::Object::Destroy(holder);
            }
        }
    }
    engine::GameObject* ui = layout->Instantiate(parent);
    if (ui != nullptr) {
        ui->transform()->SetAsLastSibling();
    }
    return ui;
}

bool LoadingSceneHandler::Initialize() {
    SceneHandler::Initialize();
    GameManager::Instance();
    return true;
}

bool CricketSceneHandler::Initialize() {
    SceneHandler::Initialize();
    GameManager* gm = GameManager::Instance();
    for (const char* name : kMatchControllers) {
        AddByName(gm, name);
    }
    GameLogic::IGameMode* answered =
        EventManager::Instance().Ask(GameEvents::GetGameModeEvent{}).value_or(nullptr);
    if (answered == nullptr) {
        return false;
    }
    gameModeObject = answered;
    StartCoroutine("StagedLoading", StagedLoading());
    return false;
}

engine::Routine CricketSceneHandler::StagedLoading() {
    co_await engine::NextFrame();
    const int maxIndex = gameModeObject->GetLoadingMaxIndex();
    for (int i = 0; i <= maxIndex; ++i) {
        gameModeObject->OnLoading(i);
        const float percent =
            maxIndex > 0 ? static_cast<float>(i) * 100.0f / static_cast<float>(maxIndex) : 100.0f;
        engine::Debug::LogDebug("CricketSceneHandler : loading step " + std::to_string(i) + " of " +
                                std::to_string(maxIndex) + ", " + std::to_string(static_cast<int>(percent)) +
                                " %");
        if (HasInitProgressCallback()) {
            ReportInitProgress(percent);
        }
        co_await engine::WaitForSeconds(kStepDelay);
    }
    // The placeholder camera stays only until the match cameras exist.
    for (engine::Transform* child : transform()->children()) {
        if (child->gameObject()->name().find("Camera") != std::string::npos) {
            engine::Object::Destroy(child->gameObject());
            break;
        }
    }
    loadingDone = true;
    Utils::EventSync(GameEvents::GameLoadingCompleted());
    engine::Debug::Log("CricketSceneHandler : match loaded");
    if (HasInitProgressCallback()) {
        ReportInitProgress(100);
    }
}
