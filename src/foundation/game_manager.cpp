/*
 * Runs the controllers of the application and of the current scene through their whole life:
 * initialise, tick, release, and a delayed free. Start creates the application controllers at
 * once, or waits for the asset bundle event when the state is Intro. From then on Update drives
 * both lists, application controllers first. Controllers removed during play pass through a
 * retired list, which the next Update empties. State changes such as pausing, focus, quitting and
 * scene loads are announced on the event bus, so other code can follow them without holding this
 * object.
 */
#include "foundation/game_manager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/log/debug.h"
#include "foundation/bus/utils.h"
#include "foundation/content/graphics_tier.h"
#include "foundation/save/save_manager_controller.h"

namespace {

// The function-local static is built on first use, so a factory can be installed before any
// GameManager exists. It is read when IntializeAppControllers runs; a factory set after that has
// no effect on controllers already made.
GameManager::AppControllerFactory& Factory() {
    static GameManager::AppControllerFactory factory;
    return factory;
}

}  // namespace

std::string_view EnumName(GameManager::GameGraphicsType type) {
    return type == GameManager::GameGraphicsType::HD ? "HD" : "Lite";
}

void GameManager::SetAppControllerFactory(AppControllerFactory factory) {
    Factory() = std::move(factory);
}

// Scene controllers are released before application controllers, while the objects in both lists
// still exist. The bundle subscription is dropped first, so a late event cannot start controllers
// during teardown.
GameManager::~GameManager() {
    GraphicsTier::Clear(this);
    bundlesReady.Reset();
    // Controllers unregister in Release; anything left is released before it goes.
    for (auto& c : sceneControllers) {
        c->Release();
    }
    for (auto& c : appControllers) {
        c->Release();
    }
}

void GameManager::Awake() {
    SetDoNotDestroyOnLoad(true);
    matchSettings = std::make_unique<GameSettings>();
    // The content and the server's links read the tier this manager measures.
    GraphicsTier::Install(this, [this] { return gameGraphicsType == GameGraphicsType::HD; });
}

void GameManager::Start() {
    // In the Intro state the application controllers wait until the asset bundles are ready. In
    // other states nothing is waited for and they start here.
    if (_currentState == GameState::Intro) {
        bundlesReady = EventManager::Instance().Subscribe<&GameManager::OnAssetBundleManagerInitDone>(this);
    } else {
        IntializeAppControllers();
    }
    // The listener holds a Ref and tests it before use, because the scene manager keeps the
    // callback independently of this object's lifetime.
    sceneLoadedListener = engine::SceneManager::AddSceneLoadedListener(
        [self = engine::Ref<GameManager>(this)](engine::Scene scene, engine::LoadSceneMode mode) {
            if (self) {
                self->OnSceneLoaded(scene, mode);
            }
        });
}

void GameManager::OnDestroy() {
    GraphicsTier::Clear(this);
    // An id of -1 means no listener is held, so a second call, or a call without a prior Start,
    // removes nothing.
    if (sceneLoadedListener >= 0) {
        engine::SceneManager::RemoveListener(sceneLoadedListener);
        sceneLoadedListener = -1;
    }
}

void GameManager::OnAssetBundleManagerInitDone(GameEvents::AssetBundle::AssetBundleManagerInitDone&) {
    IntializeAppControllers();
}

// Retired controllers are freed before any ticking, when no controller's Update from this pass is
// on the stack. One removed during this frame's tick therefore stays alive until the next Update.
void GameManager::Update() {
    FreeRetired();
    TickList(appControllers);
    TickList(sceneControllers);
}

void GameManager::TickList(std::vector<std::unique_ptr<IController>>& list) {
    // By index, re-reading the length: a controller appended during the pass is ticked in it.
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i]->Update();
    }
}

void GameManager::SetGameState(GameState state) {
    _previousState = _currentState;
    _currentState = state;
}

// Ownership passes to the application list only after Initialize returns, so a controller is not
// yet in the list while it initialises. A null pointer is logged and dropped.
void GameManager::InitAppController(std::unique_ptr<IController> controller) {
    if (controller == nullptr) {
        engine::Debug::LogError("Controller is null, not able to Initialize");
        return;
    }
    controller->Initialize();
    appControllers.push_back(std::move(controller));
}

// The returned pointer is not owning: it serves as the handle for RemoveController and must not be
// used after the controller is retired. As with application controllers, Initialize runs before
// the controller joins the list.
IController* GameManager::AddController(std::unique_ptr<IController> controller) {
    if (controller == nullptr) {
        engine::Debug::LogError("Controller is null, not able to Initialize");
        return nullptr;
    }
    IController* raw = controller.get();
    controller->Initialize();
    sceneControllers.push_back(std::move(controller));
    return raw;
}

void GameManager::RemoveController(IController* controller) {
    const auto it = std::find_if(sceneControllers.begin(), sceneControllers.end(),
                                 [controller](const auto& c) { return c.get() == controller; });
    if (it == sceneControllers.end()) {
        return;
    }
    // The controller leaves the list before Release runs, so a Release that adds or removes
    // controllers works on a consistent list. A nested request to remove the same pointer finds
    // nothing and returns.
    std::unique_ptr<IController> owned = std::move(*it);
    sceneControllers.erase(it);
    owned->Release();
    Retire(std::move(owned));
}

void GameManager::RemoveAllControllers() {
    // Released in list order; a controller added by a Release is released too.
    for (std::size_t i = 0; i < sceneControllers.size(); ++i) {
        sceneControllers[i]->Release();
    }
    for (auto& c : sceneControllers) {
        Retire(std::move(c));
    }
    sceneControllers.clear();
}

void GameManager::Retire(std::unique_ptr<IController> controller) {
    retired.push_back(std::move(controller));
}

// The list is moved to a local first, and its controllers are destroyed when that local goes out
// of scope. If a destructor retires another controller, that one lands in the emptied member and
// waits for the next frame.
void GameManager::FreeRetired() {
    std::vector<std::unique_ptr<IController>> done = std::move(retired);
    retired.clear();
}

// The factory builds the whole set before the first controller is initialised; they are then
// initialised in the order returned, each after its predecessors have joined the list.
void GameManager::IntializeAppControllers() {
    if (Factory()) {
        for (auto& controller : Factory()()) {
            InitAppController(std::move(controller));
        }
        return;
    }
    // With no full list installed, the controllers this layer owns.
    InitAppController(std::make_unique<ControlLayer::SaveManagerController>());
}

void GameManager::SetGameGraphicType(int vRamCapForLowEnd) {
    // The comparison is strict: with a cap of 2048, a memory size of 2048 gives Lite and 2049
    // gives HD.
    gameGraphicsType = engine::Application::graphicsMemorySize() > vRamCapForLowEnd ? GameGraphicsType::HD
                                                                                    : GameGraphicsType::Lite;
    engine::Debug::LogDebug("GameManager - Current GameGraphics : " +
                            std::string(EnumName(gameGraphicsType)));
}

// Only real transitions act. Pausing in InGame at time scale 1 stores InGame and 1, then sets the
// scale to 0. A second Pause(true) is ignored, which keeps the stored scale from being overwritten
// with 0. Pause(false) brings back InGame and scale 1, leaving Paused as the previous state.
void GameManager::Pause(bool pause) {
    if (pause && _currentState != GameState::Paused) {
        _previousState = _currentState;
        _currentState = GameState::Paused;
        timeScaleBeforePause = engine::Time::timeScale();
        engine::Time::SetTimeScale(0);
        Utils::EventAsync(GameEvents::GamePausedEvent(true));
    } else if (!pause && _currentState == GameState::Paused) {
        _currentState = _previousState;
        _previousState = GameState::Paused;
        engine::Time::SetTimeScale(timeScaleBeforePause);
        Utils::EventAsync(GameEvents::GamePausedEvent(false));
    }
}

void GameManager::InvokeCallback(std::function<void()> action, float duration) {
    // One ActionCallback component serves all calls. It is looked up on the game object first,
    // added only if absent, and kept for later calls.
    if (!actinCallbackTimer) {
        ActionCallback* existing = gameObject()->GetComponent<ActionCallback>();
        actinCallbackTimer = existing != nullptr ? existing : gameObject()->AddComponent<ActionCallback>();
    }
    actinCallbackTimer->InvokeAction(std::move(action), duration);
}

// Only a Single load registers the settings and application controllers again; an additive load
// just raises the event. Registration comes first so that these listeners are in place when
// LevelLoadedEvent is raised.
void GameManager::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode) {
    if (mode == engine::LoadSceneMode::Single) {
        // The previous scene root emptied the bus; listeners still registered are not doubled.
        matchSettings->RegisterEvent();
        for (std::size_t i = 0; i < appControllers.size(); ++i) {
            appControllers[i]->RegisterEvents();
        }
    }
    Utils::EventAsync(GameEvents::LevelLoadedEvent(scene, mode));
}

void GameManager::OnApplicationFocus(bool hasFocus) {
    Utils::EventAsync(GameEvents::ApplicationFocusEvent(hasFocus));
}

void GameManager::OnApplicationQuit() {
    Utils::EventAsync(GameEvents::ApplicationQuitEvent());
    _previousState = _currentState;
    _currentState = GameState::Quitting;
}

void GameManager::QuitApplication() {
    quitAsked = true;
    Utils::EventAsync(GameEvents::ApplicationQuitEvent());
    // All controllers are released before any is retired, so a Release can still reach the others.
    // Clearing the list afterwards keeps the destructor from releasing them a second time.
    for (auto& c : appControllers) {
        c->Release();
    }
    for (auto& c : appControllers) {
        Retire(std::move(c));
    }
    appControllers.clear();
    engine::Application::Quit();
}
