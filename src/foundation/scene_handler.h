#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "foundation/bus/application_events.h"
#include "foundation/bus/event_manager.h"
#include "foundation/content/content_assets.h"
#include "foundation/game_manager.h"
#include "foundation/platform/input_manager.h"

namespace GameLogic {
class IGameMode;
}

// The root of a scene: drains the bus and updates the touch recogniser every frame, sets the
// application state, initialises the scene once the data layer is ready, and releases the
// scene's controllers and every bus listener when the scene goes.
class SceneHandler : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Scene-specific set-up; true when complete at return, false when it reports its own progress.
    virtual bool Initialize() { return true; }

    // Listeners of the initialisation progress (percent); the level loader attaches the loading
    // screen here.
    void AddInitProgressCallback(std::function<void(float)> callback);
    bool HasInitProgressCallback() const { return !initProgressCallback.empty(); }
    void ReportInitProgress(float percent);

    static void InitializeAppSpecificControllers();

    GameManager::GameState gameState = GameManager::GameState::NullState;
    InputManager* Input() const { return inputManager.get(); }
    bool IsInitialised() const { return initialised; }

protected:
    std::vector<std::function<void(float)>> initProgressCallback;

private:
    void OnDataInitDoneEvent(GameEvents::DataInitializationDoneEvent& e);

    EventManager* eventManager = nullptr;
    std::unique_ptr<InputManager> inputManager;
    bool initialised = false;
    EventManager::Subscription dataReady;
};

// Builds a UI template (a layout asset) under `parent`, or as a root of the scene in place of
// the scene's own canvases when `parent` is null; the result is the last of its siblings. Null
// (logged) when the asset is not a layout.
engine::GameObject* InstantiateUITemplate(const Content::Asset& asset, engine::Transform* parent);

class MenuSceneHandler : public SceneHandler {
public:
    bool Initialize() override;
};

class LoadingSceneHandler : public SceneHandler {
public:
    bool Initialize() override;
};

class IntroSceneHandler : public SceneHandler {};

// The match scene: hands the match controllers to the shell and loads the match in timed steps
// (0.06 s of scaled time apart) through the current game mode.
class CricketSceneHandler : public SceneHandler {
public:
    static constexpr float kStepDelay = 0.06f;
    // Created for every match and released with its scene, so a finished match's controllers
    // never act on a later scene.
    static constexpr const char* kMatchControllers[] = {
        "KVX20::InGameUIController", "KVX20::AchievementTrackerController", "AdPlacementsIngame"};

    bool Initialize() override;
    GameLogic::IGameMode* gameModeObject = nullptr;
    bool IsLoadingDone() const { return loadingDone; }

private:
    engine::Routine StagedLoading();
    bool loadingDone = false;
};
