#pragma once

// Engine-internal state of the scene graph: ownership of objects, the per-frame callback lists,
// the loaded scenes. Not for game code.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/guarded.h"
#include "engine/core/ref.h"

namespace engine {

// Private access to the scene-graph classes for the engine's own code.
struct ObjectAccess {
    static Behaviour& B(Behaviour* b) { return *b; }
    static bool& runnable(Behaviour* b) { return b->runnable_; }
    static bool& awoken(Behaviour* b) { return b->awoken_; }
    static bool& enabledState(Behaviour* b) { return b->enabledState_; }
    static bool& started(Behaviour* b) { return b->started_; }
    static bool& startQueued(Behaviour* b) { return b->startQueued_; }
    static int32_t& updateIndex(Behaviour* b) { return b->updateIndex_; }
    static int32_t& lateUpdateIndex(Behaviour* b) { return b->lateUpdateIndex_; }
    static int32_t& fixedUpdateIndex(Behaviour* b) { return b->fixedUpdateIndex_; }
    static int32_t& startIndex(Behaviour* b) { return b->startIndex_; }
    static bool& pendingDestroy(Object* o) { return o->pendingDestroy_; }
    static bool& destroyed(Object* o) { return o->destroyed_; }
    static GameObject*& gameObject(Component* c) { return c->gameObject_; }
    static const detail::ComponentTypeInfo*& typeInfo(Component* c) { return c->typeInfo_; }
    static std::vector<std::unique_ptr<Component>>& components(GameObject* g) { return g->components_; }
    static bool& activeSelf(GameObject* g) { return g->activeSelf_; }
    static bool& activeInHierarchy(GameObject* g) { return g->activeInHierarchy_; }
    static int& sceneHandle(GameObject* g) { return g->sceneHandle_; }
    static size_t& ownerIndex(GameObject* g) { return g->ownerIndex_; }
    static bool& enabledFlag(Behaviour* b) { return b->enabled_; }
    static Transform*& transform(GameObject* g) { return g->transform_; }
    static Transform*& parent(Transform* t) { return t->parent_; }
    static std::vector<Transform*>& children(Transform* t) { return t->children_; }
    static Vector3& localPosition(Transform* t) { return t->localPosition_; }
    static Quaternion& localRotation(Transform* t) { return t->localRotation_; }
    static Vector3& localScale(Transform* t) { return t->localScale_; }
    static void MarkDirty(Transform* t) { t->MarkDirty(); }
    static std::unique_ptr<GameObject> NewGameObject(std::string name) {
        return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    }
    static std::unique_ptr<Transform> NewTransform() { return std::unique_ptr<Transform>(new Transform()); }
};

namespace detail {

struct SceneData {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    std::vector<GameObject*> roots;
};

struct PendingDestroy {
    Ref<Object> target;
    double due = 0.0;
};

class World {
public:
    static World& Get();

    // Ownership.
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<std::unique_ptr<GameObject>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;

    // Live objects by name, so a find by name looks at the few objects of that name instead of
    // the whole scene (a stadium holds thousands).
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::vector<GameObject*>, NameHash, std::equal_to<>> byName;
    void IndexName(GameObject* go);
    void UnindexName(GameObject* go);

    // Per-frame passes, in creation order; destroyed entries are null until compacted. Beside
    // each entry, whether it runs (enabled, started and active).
    struct CallList {
        std::vector<Behaviour*> items;
        std::vector<std::uint8_t> on;
    };
    CallList updateList;
    CallList lateUpdateList;
    CallList fixedUpdateList;
    void SetRunnable(Behaviour* b, bool runnable);
    std::vector<Behaviour*> pendingStart;
    bool listsHaveHoles = false;

    std::vector<PendingDestroy> pendingDestroys;

    // Scenes.
    std::vector<std::unique_ptr<SceneData>> scenes;
    SceneData dontDestroyOnLoad;
    int activeScene = 0;
    int buildTarget = 0;
    int nextSceneHandle = 1;
    // Names of unloaded scenes, so handles given to unloaded notifications still tell theirs.
    std::vector<std::pair<int, std::string>> unloadedNames;

    SceneData* FindScene(int handle);
    // Where a new root goes: the build target, else the active scene (made when none).
    SceneData& RootSceneForNewObject();

    // Lifecycle.
    GameObject* NewObject(std::string name, Transform* parent);
    void AttachQuiet(GameObject* go, std::unique_ptr<Component> component, const ComponentTypeInfo* info);
    void ActivateComponent(GameObject* go, Component* component);
    // Runs the activation / deactivation callbacks of go's subtree after an active change.
    void PropagateActive(GameObject* go, bool active);
    void EnableBehaviour(Behaviour* b);
    void DisableBehaviour(Behaviour* b);
    void QueueStart(Behaviour* b);
    void RunPendingStarts();
    void DestroyGameObjectNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void RemoveFromLists(Behaviour* b);
    void DetachFromParentOrScene(GameObject* go);
    void AddRoot(SceneData& scene, GameObject* go);

    // Frame passes.
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void ProcessPendingDestroys(double now);
    void Compact();
    void FlushDead();

    // Tears everything down: every object destroyed with callbacks, scenes back to one empty
    // active scene.
    void Reset();
};

// Invokes (invoke.cpp) and routines (routine.cpp), driven by the frame loop.
void TickInvokes();
void CancelInvokesOf(const Behaviour* host);
void ResetInvokes();
void TickRoutines();
void TickEndOfFrameRoutines();
void ResetRoutines();

}  // namespace detail
}  // namespace engine
