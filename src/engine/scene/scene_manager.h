#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/scene.h"
#include "engine/scene/async_operation.h"

namespace engine {

enum class LoadSceneMode { Single = 0, Additive = 1 };

// Builds a scene's objects; called with the new scene as the build target, so every root
// object created inside goes to it.
using SceneBuilder = std::function<void(Scene scene)>;

// Scenes by name. Loads are carried out at the start of the next frame (FramePhase::FrameStart)
// in request order. A single-mode load runs, in this order:
//   1. every object of the loaded scenes, except those kept across loads, is destroyed
//      (OnDisable, then OnDestroy) and those scenes are unloaded (unloaded notifications);
//   2. the new scene is made active and its builder runs (Awake and OnEnable as objects are made);
//   3. time since level load restarts;
//   4. the scene-loaded notification (scene, mode) goes out, then active-scene-changed;
//   5. Start of the new behaviours runs in the same frame's update pass, before their first Update.
// An additive load skips 1 and 3 and leaves the active scene as it was.
class SceneManager {
public:
    // Registers (or replaces) a scene; its build index is its registration order. An engine
    // reset (a new Application) clears the registrations: register after making the Application.
    static void RegisterScene(std::string name, SceneBuilder builder);

    // Logs an error and loads nothing for an unregistered name.
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Null (and logged) for an unregistered name.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads a loaded scene (not the last one) at the next frame's start.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    // Frames an asynchronous load spends before reaching 0.9 (default 2).
    static void SetAsyncLoadFrames(int frames);

    static Scene GetActiveScene();
    static Scene GetSceneByName(std::string_view name);
    static int sceneCount();
    // Loads are waiting for a frame start.
    static bool isLoading();

    // Notifications; ids for RemoveListener. Cleared by an engine reset.
    static int AddSceneLoadedListener(std::function<void(Scene, LoadSceneMode)> listener);
    static int AddSceneUnloadedListener(std::function<void(Scene)> listener);
    static void RemoveListener(int id);

    // Carries out waiting loads now (the frame start does this; tests and start-up may call it
    // outside a frame).
    static void ProcessPendingLoads();
};

}  // namespace engine
