#pragma once

#include <functional>
#include <string>
#include <utility>

#include "foundation/bus/event_manager.h"

namespace engine {
class GameObject;
}
namespace GameLogic {
class IGameMode;
}

// Records of the application's life and of scene changes.
namespace GameEvents {

class ApplicationFocusEvent : public EventManager::GameEvent {
    GAME_EVENT(ApplicationFocusEvent)
public:
    explicit ApplicationFocusEvent(bool f = false) : focus(f) {}
    bool focus;
};

class ApplicationQuitEvent : public EventManager::GameEvent {
    GAME_EVENT(ApplicationQuitEvent)
};

class DataInitializationDoneEvent : public EventManager::GameEvent {
    GAME_EVENT(DataInitializationDoneEvent)
public:
    explicit DataInitializationDoneEvent(bool isSuccess = false) : success(isSuccess) {}
    const bool success;
};

// Command to load `sceneName`, through the loading scene when `isLoadingSceneRequired`.
class LoadSceneEvent : public EventManager::GameEvent {
    GAME_EVENT(LoadSceneEvent)
public:
    LoadSceneEvent(std::string name, bool isLoadingRequired)
        : sceneName(std::move(name)), isLoadingSceneRequired(isLoadingRequired) {}
    const std::string sceneName;
    const bool isLoadingSceneRequired;
};

class GameLoadingCompleted : public EventManager::GameEvent {
    GAME_EVENT(GameLoadingCompleted)
};

// The shell paused the game (its clock stopped) or let it go on: the match's flow holds with it.
class GamePausedEvent : public EventManager::GameEvent {
    GAME_EVENT(GamePausedEvent)
public:
    explicit GamePausedEvent(bool isPaused = false) : paused(isPaused) {}
    const bool paused;
};

// Request for the active game mode (none before one is chosen), answered at once: Ask it.
class GetGameModeEvent : public EventManager::Request<GameLogic::IGameMode*> {
    GAME_EVENT(GetGameModeEvent)
};

// The screen root object of the scene has been loaded and placed.
class UIGameObjectLoaded : public EventManager::GameEvent {
    GAME_EVENT(UIGameObjectLoaded)
public:
    explicit UIGameObjectLoaded(engine::GameObject* obj = nullptr) : uiGameObject(obj) {}
    engine::GameObject* uiGameObject;
};

}  // namespace GameEvents

namespace GameEvents::AssetBundle {

// The content-bundle manager is ready (the bundles needed before the main menu are in place).
class AssetBundleManagerInitDone : public EventManager::GameEvent {
    GAME_EVENT(AssetBundleManagerInitDone)
};

}  // namespace GameEvents::AssetBundle
