#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"
#include "engine/scene/scene_manager.h"
#include "foundation/action_callback.h"
#include "foundation/bus/application_events.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/i_controller.h"
#include "foundation/bus/single_ton.h"
#include "foundation/game_settings.h"

namespace GameEvents {

// A scene finished loading.
class LevelLoadedEvent : public EventManager::GameEvent {
    GAME_EVENT(LevelLoadedEvent)
public:
    LevelLoadedEvent(engine::Scene s, engine::LoadSceneMode mode) : scene(s), sceneMode(mode) {}
    const engine::Scene scene;
    const engine::LoadSceneMode sceneMode;
};

}  // namespace GameEvents

// The one component that lives for the whole run: owns the application and scene controller
// lists and ticks them every frame, keeps the application state and graphics tier, owns the
// settings, pauses by time scale and hosts delayed invocations and routines for plain objects.
class GameManager : public SingleTon<GameManager> {
public:
    enum class GameState : std::int32_t {
        NullState = 0,
        Intro = 1,
        Menu = 2,
        Loading = 3,
        InGame = 4,
        Paused = 5,
        EndGame = 6,
        Quitting = 7,
    };
    enum class GameGraphicsType : std::int32_t { Lite = 0, HD = 1 };

    // Makes the application controllers, in order (GameDataController, SaveManagerController,
    // UserProfileController, UIPopUpController). Layers above this one install the full list.
    using AppControllerFactory = std::function<std::vector<std::unique_ptr<IController>>()>;
    static void SetAppControllerFactory(AppControllerFactory factory);

    GameManager() = default;
    GameManager(const GameManager&) = delete;
    ~GameManager() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

    GameState gameState() const { return _currentState; }
    void gameState(GameState state) { _currentState = state; }
    GameState previousState() const { return _previousState; }
    void SetGameState(GameState state);

    void InitAppController(std::unique_ptr<IController> controller);
    IController* AddController(std::unique_ptr<IController> controller);
    void RemoveController(IController* controller);
    void RemoveAllControllers();
    void IntializeAppControllers();
    const std::vector<std::unique_ptr<IController>>& AppControllers() const { return appControllers; }
    const std::vector<std::unique_ptr<IController>>& SceneControllers() const { return sceneControllers; }

    void SetGameGraphicType(int vRamCapForLowEnd);
    GameGraphicsType GetGameGraphicType() const { return gameGraphicsType; }

    void Pause(bool pause);
    void InvokeCallback(std::function<void()> action, float duration);

    bool IsPermissionCheckDone() const { return permissionCounter >= permissionCountAtSpalsh; }
    void QuitApplication();
    // Whether the game itself asked to quit in this run (the person answered its quit question);
    // kept past the shell's own end, for the process's exit status.
    static bool QuitAsked() { return quitAsked; }

    GameSettings* MatchSettings() { return matchSettings.get(); }

    int permissionCountAtSpalsh = 1;
    int permissionCounter = 0;

private:
    static inline bool quitAsked = false;
    void OnAssetBundleManagerInitDone(GameEvents::AssetBundle::AssetBundleManagerInitDone& e);
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
    void TickList(std::vector<std::unique_ptr<IController>>& list);
    void Retire(std::unique_ptr<IController> controller);
    void FreeRetired();

    GameGraphicsType gameGraphicsType = GameGraphicsType::Lite;
    std::vector<std::unique_ptr<IController>> appControllers;
    std::vector<std::unique_ptr<IController>> sceneControllers;
    // Controllers taken out of a list are freed at the next frame step, never inside a delivery
    // or a tick that may still reach them.
    std::vector<std::unique_ptr<IController>> retired;
    GameState _previousState = GameState::NullState;
    GameState _currentState = GameState::NullState;
    std::unique_ptr<GameSettings> matchSettings;
    float timeScaleBeforePause = 0;
    engine::Ref<ActionCallback> actinCallbackTimer;
    int sceneLoadedListener = -1;
    EventManager::Subscription bundlesReady;
};

std::string_view EnumName(GameManager::GameGraphicsType type);
