#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene, by handle. Copies refer to the same scene; a handle to an unloaded scene
// is no longer valid. Scenes are made and loaded by SceneManager (engine/scene).
class Scene {
public:
    Scene() = default;

    bool IsValid() const;
    int handle() const { return handle_; }
    // Empty for an invalid handle.
    const std::string& name() const;
    // Registration index of the scene's builder; -1 for scenes made otherwise.
    int buildIndex() const;
    int rootCount() const;

    friend bool operator==(const Scene&, const Scene&) = default;

private:
    friend class SceneRegistry;
    explicit Scene(int handle) : handle_(handle) {}
    int handle_ = 0;
};

// The engine's list of loaded scenes. Engine-facing: game code uses SceneManager, which is
// built on this. One scene is active (new root objects go there unless a load is building
// another); the scene of kept-across-loads objects is separate and not counted.
class SceneRegistry {
public:
    static Scene Create(std::string name, int buildIndex);
    // Destroys every object of the scene at once (OnDisable, then OnDestroy, root by root).
    static void DestroyObjects(Scene scene);
    // Forgets the scene (destroying what is left in it).
    static void Remove(Scene scene);
    static Scene active();
    static bool SetActive(Scene scene);
    static int count();
    static Scene At(int index);
    static Scene FindByName(const std::string& name);
    // Invalid when no loaded scene has the handle.
    static Scene FindByHandle(int handle);
    static Scene dontDestroyOnLoadScene();

    // While one lives, new root objects go to `scene` (a load building its scene).
    class ScopedBuildTarget {
    public:
        explicit ScopedBuildTarget(Scene scene);
        ~ScopedBuildTarget();
        ScopedBuildTarget(const ScopedBuildTarget&) = delete;
        ScopedBuildTarget& operator=(const ScopedBuildTarget&) = delete;

    private:
        int previous_;
    };
};

}  // namespace engine
