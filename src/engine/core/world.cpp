/*
 * Runs the lifecycle of the scene graph: creating objects, attaching and activating components,
 * the per-frame callbacks, and teardown. Live objects are owned by `objects`, while scene roots,
 * parent links, the name index and the call lists hold raw pointers that must be unhooked on
 * destruction. A behaviour goes through Awake, OnEnable and a queued Start before its run flag
 * goes up. Destroying during a pass only leaves null entries and moves the owner to a dead list;
 * Compact later closes the gaps and FlushDead frees the memory, so neither may run inside a pass
 * or callback.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/guarded.h"
#include "engine/core/time.h"
#include "engine/log/debug.h"

namespace engine::detail {
namespace {

using A = ObjectAccess;

// Parents come before their children and siblings keep their order, so out begins with go itself.
void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    const auto& kids = go->transform()->children();
    for (size_t i = 0; i < kids.size(); ++i) {
        CollectSubtree(kids[i]->gameObject(), out);
    }
}

// The stored index is the position in both vectors, so items and on must grow together: with three
// entries present, b gets index 3.
void AddToList(World::CallList& list, int32_t& index, Behaviour* b) {
    index = static_cast<int32_t>(list.items.size());
    list.items.push_back(b);
    list.on.push_back(A::runnable(b) ? 1 : 0);
}

// Nulls the slot instead of erasing it, so the other behaviours' indices and a pass walking the
// list stay valid. The index becomes -1, which makes a second call do nothing.
void NullInList(World::CallList& list, int32_t& index, bool& holes) {
    if (index >= 0 && static_cast<size_t>(index) < list.items.size()) {
        list.items[static_cast<size_t>(index)] = nullptr;
        list.on[static_cast<size_t>(index)] = 0;
        holes = true;
    }
    index = -1;
}

// A negative index falls out at the check, so SetRunnable can try all three lists without asking
// which ones hold the behaviour.
void MarkInList(World::CallList& list, int32_t index, bool on) {
    if (index >= 0 && static_cast<size_t>(index) < list.on.size()) {
        list.on[static_cast<size_t>(index)] = on ? 1 : 0;
    }
}

// Works in place, since out never gets ahead of i. Items {a, null, c} become {a, c}, and the index
// of c goes from 2 to 1; indexOf picks which of the behaviour's index fields is rewritten.
void CompactList(World::CallList& list, int32_t& (*indexOf)(Behaviour*)) {
    size_t out = 0;
    for (size_t i = 0; i < list.items.size(); ++i) {
        if (Behaviour* b = list.items[i]) {
            indexOf(b) = static_cast<int32_t>(out);
            list.on[out] = list.on[i];
            list.items[out++] = b;
        }
    }
    list.items.resize(out);
    list.on.resize(out);
}

}  // namespace

// A null where just leaves the name out, but what and callback are made into strings and must not
// be null.
void LogCallbackException(const char* what, const char* callback, const Object* where) {
    std::string text = std::string(callback) + " threw";
    if (where) {
        text += " on '" + where->name() + "'";
    }
    text += ": ";
    text += what;
    Debug::LogError(text);
}

void World::IndexName(GameObject* go) {
    byName[go->name()].push_back(go);
}

// Looks go up by its current name, so a rename has to unindex before the name changes and index
// again after. A name's entry goes away with its last object.
void World::UnindexName(GameObject* go) {
    auto it = byName.find(std::string_view(go->name()));
    if (it == byName.end()) {
        return;
    }
    auto& named = it->second;
    named.erase(std::remove(named.begin(), named.end(), go), named.end());
    if (named.empty()) {
        byName.erase(it);
    }
}

World& World::Get() {
    static World world;
    return world;
}

// Handle 0 means no scene. It has to be turned away first, because dontDestroyOnLoad itself has
// handle 0 until Reset gives it one.
SceneData* World::FindScene(int handle) {
    if (handle == 0) {
        return nullptr;
    }
    if (handle == dontDestroyOnLoad.handle) {
        return &dontDestroyOnLoad;
    }
    for (auto& s : scenes) {
        if (s->handle == handle) {
            return s.get();
        }
    }
    return nullptr;
}

SceneData& World::RootSceneForNewObject() {
    if (SceneData* s = FindScene(buildTarget)) {
        return *s;
    }
    if (SceneData* s = FindScene(activeScene)) {
        return *s;
    }
    if (!scenes.empty()) {
        // Neither handle matched a scene, so the first loaded one becomes active and later calls
        // find it directly.
        activeScene = scenes.front()->handle;
        return *scenes.front();
    }
    auto scene = std::make_unique<SceneData>();
    scene->handle = nextSceneHandle++;
    scene->name = "Untitled";
    activeScene = scene->handle;
    scenes.push_back(std::move(scene));
    // The local pointer was moved from above, so the scene is reached through the vector. The
    // reference outlives later growth of scenes, since each SceneData has its own allocation.
    return *scenes.back();
}

void World::AddRoot(SceneData& scene, GameObject* go) {
    scene.roots.push_back(go);
    A::sceneHandle(go) = scene.handle;
}

// Builds the object with its transform and links it in, running no callbacks. A destroyed parent
// counts as none, so the object becomes a root. Only roots are given a scene handle here.
GameObject* World::NewObject(std::string name, Transform* parent) {
    if (parent && A::destroyed(parent)) {
        parent = nullptr;
    }
    auto owned = A::NewGameObject(std::move(name));
    GameObject* go = owned.get();
    auto transform = A::NewTransform();
    Transform* t = transform.get();
    A::gameObject(t) = go;
    A::typeInfo(t) = &ComponentTypeOf<Transform>();
    A::components(go).push_back(std::move(transform));
    A::transform(go) = t;
    // Must be taken before the push: it is the slot the object is about to fill, and lets
    // DestroyGameObjectNow find the owner without a search.
    A::ownerIndex(go) = objects.size();
    objects.push_back(std::move(owned));
    IndexName(go);
    if (parent) {
        A::parent(t) = parent;
        A::children(parent).push_back(t);
        A::activeInHierarchy(go) = parent->gameObject()->activeInHierarchy();
    } else {
        AddRoot(RootSceneForNewObject(), go);
        A::activeInHierarchy(go) = true;
    }
    return go;
}

// Attaches without running callbacks; ActivateComponent does that separately. A null info keeps
// whatever type info the component already has.
void World::AttachQuiet(GameObject* go, std::unique_ptr<Component> component, const ComponentTypeInfo* info) {
    Component* c = component.get();
    A::gameObject(c) = go;
    if (info) {
        A::typeInfo(c) = info;
    }
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        const ComponentTypeInfo* ti = A::typeInfo(c);
        // Without type info there is no telling which callbacks the type has, so the behaviour
        // joins all three lists.
        if (!ti || ti->hasUpdate) {
            AddToList(updateList, A::updateIndex(b), b);
        }
        if (!ti || ti->hasLateUpdate) {
            AddToList(lateUpdateList, A::lateUpdateIndex(b), b);
        }
        if (!ti || ti->hasFixedUpdate) {
            AddToList(fixedUpdateList, A::fixedUpdateIndex(b), b);
        }
    }
    A::components(go).push_back(std::move(component));
}

// Runs Awake once, then enables the behaviour. On an inactive object nothing happens, and
// PropagateActive makes this call when the object turns active.
void World::ActivateComponent(GameObject* go, Component* c) {
    auto* b = dynamic_cast<Behaviour*>(c);
    if (!b || !go->activeInHierarchy()) {
        return;
    }
    if (!A::awoken(b)) {
        // Set before the call, so an Awake that leads back here does not run a second time.
        A::awoken(b) = true;
        Guarded("Awake", b, [b] { b->Awake(); });
    }
    // Awake may have disabled or destroyed the behaviour or deactivated its object, so everything
    // is read afresh.
    if (b->enabled() && !A::enabledState(b) && !A::destroyed(b) && go->activeInHierarchy()) {
        EnableBehaviour(b);
    }
}

// The run flag lives both in the behaviour and beside its list entries. RunPass needs both to be
// set, so they have to change together.
void World::SetRunnable(Behaviour* b, bool runnable) {
    A::runnable(b) = runnable;
    MarkInList(updateList, A::updateIndex(b), runnable);
    MarkInList(lateUpdateList, A::lateUpdateIndex(b), runnable);
    MarkInList(fixedUpdateList, A::fixedUpdateIndex(b), runnable);
}

// A behaviour that has already started runs again at once; a new one is only queued and gets its
// run flag after Start.
void World::EnableBehaviour(Behaviour* b) {
    A::enabledState(b) = true;
    if (A::started(b)) {
        SetRunnable(b, true);
    }
    Guarded("OnEnable", b, [b] { b->OnEnable(); });
    // OnEnable may have disabled or destroyed it, in which case no Start is queued.
    if (!A::started(b) && A::enabledState(b) && !A::destroyed(b)) {
        QueueStart(b);
    }
}

// The state goes down before OnDisable is called. A waiting Start stays queued: RunPendingStarts
// drops it if the behaviour is still disabled, and enabling it again before then keeps its place.
void World::DisableBehaviour(Behaviour* b) {
    A::enabledState(b) = false;
    SetRunnable(b, false);
    Guarded("OnDisable", b, [b] { b->OnDisable(); });
}

void World::QueueStart(Behaviour* b) {
    if (A::startQueued(b)) {
        return;
    }
    A::startQueued(b) = true;
    // Lets RemoveFromLists null this slot without searching the queue.
    A::startIndex(b) = static_cast<int32_t>(pendingStart.size());
    pendingStart.push_back(b);
}

void World::RunPendingStarts() {
    // Starts may make new behaviours; those queue behind and start in this same pass.
    for (size_t i = 0; i < pendingStart.size(); ++i) {
        Behaviour* b = pendingStart[i];
        if (!b) {
            continue;
        }
        // The slot and queue marks are cleared before anything else, so a behaviour passed over
        // because it is disabled can be queued again when next enabled.
        pendingStart[i] = nullptr;
        A::startQueued(b) = false;
        A::startIndex(b) = -1;
        if (A::enabledState(b) && !A::started(b) && !A::destroyed(b)) {
            A::started(b) = true;
            Guarded("Start", b, [b] { b->Start(); });
            // Start may have disabled or destroyed its own behaviour, which must then stay out of
            // the passes.
            if (A::enabledState(b) && !A::destroyed(b)) {
                SetRunnable(b, true);
            }
        }
    }
    pendingStart.clear();
}

// Works in two steps: first the flags of the whole affected subtree, then the callbacks, so a
// callback sees the subtree in its new state. Callers deal with activeSelf of go; here only
// children are tested for it.
void World::PropagateActive(GameObject* go, bool active) {
    std::vector<GameObject*> nodes;
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* n = stack.back();
        stack.pop_back();
        // A child switched off by itself stays inactive whatever its parent does, and so does all
        // below it. If A holds B, B is off and B holds C, activating A changes A alone.
        if (n != go && !n->activeSelf()) {
            continue;
        }
        if (A::activeInHierarchy(n) == active) {
            continue;
        }
        A::activeInHierarchy(n) = active;
        nodes.push_back(n);
        const auto& kids = n->transform()->children();
        // Pushed last to first, so the first child is popped first and callbacks run in hierarchy
        // order.
        for (size_t i = kids.size(); i-- > 0;) {
            stack.push_back(kids[i]->gameObject());
        }
    }
    for (GameObject* n : nodes) {
        // An earlier callback may have destroyed this object or switched it back, and then these
        // callbacks no longer apply.
        if (A::destroyed(n) || n->activeInHierarchy() != active) {
            continue;
        }
        auto& comps = A::components(n);
        // Counts by index and rereads the size, because callbacks may add components and
        // reallocate the vector.
        for (size_t i = 0; i < comps.size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(comps[i].get());
            if (!b || A::destroyed(b)) {
                continue;
            }
            if (active) {
                ActivateComponent(n, b);
            } else {
                if (A::enabledState(b)) {
                    DisableBehaviour(b);
                }
                // Also done for behaviours that were not enabled: DisableBehaviour leaves routines
                // alone, but deactivating the object ends them.
                Routines::StopAll(b);
            }
        }
    }
}

void World::RemoveFromLists(Behaviour* b) {
    NullInList(updateList, A::updateIndex(b), listsHaveHoles);
    NullInList(lateUpdateList, A::lateUpdateIndex(b), listsHaveHoles);
    NullInList(fixedUpdateList, A::fixedUpdateIndex(b), listsHaveHoles);
    if (A::startQueued(b)) {
        int32_t i = A::startIndex(b);
        // The slot is nulled only if it still holds b, and never erased, as RunPendingStarts may
        // be walking the queue by index.
        if (i >= 0 && static_cast<size_t>(i) < pendingStart.size() &&
            pendingStart[static_cast<size_t>(i)] == b) {
            pendingStart[static_cast<size_t>(i)] = nullptr;
        }
        A::startQueued(b) = false;
        A::startIndex(b) = -1;
    }
}

// A child is taken from its parent, a root from its scene's list; both erasures keep the order of
// the rest.
void World::DetachFromParentOrScene(GameObject* go) {
    Transform* t = go->transform();
    if (Transform* p = A::parent(t)) {
        auto& kids = A::children(p);
        kids.erase(std::remove(kids.begin(), kids.end(), t), kids.end());
        A::parent(t) = nullptr;
        return;
    }
    if (SceneData* s = FindScene(A::sceneHandle(go))) {
        s->roots.erase(std::remove(s->roots.begin(), s->roots.end(), go), s->roots.end());
    }
    A::sceneHandle(go) = 0;
}

// Destroys go and its subtree: callbacks first, then unlinking, then handing the owners to
// deadObjects. The objects keep their memory until FlushDead.
void World::DestroyGameObjectNow(GameObject* go) {
    if (A::destroyed(go)) {
        return;
    }
    // Callbacks may add children to objects being destroyed; go round until none are new.
    std::vector<GameObject*> nodes;
    for (;;) {
        nodes.clear();
        CollectSubtree(go, nodes);
        std::vector<GameObject*> fresh;
        for (GameObject* n : nodes) {
            if (!A::destroyed(n)) {
                // Marked before any callback runs, so a callback that destroys one of these
                // objects again returns at the top.
                A::destroyed(n) = true;
                fresh.push_back(n);
            }
        }
        if (fresh.empty()) {
            break;
        }
        // OnDisable runs on all the newly found objects before the first OnDestroy among them.
        for (GameObject* n : fresh) {
            auto& comps = A::components(n);
            for (size_t i = 0; i < comps.size(); ++i) {
                auto* b = dynamic_cast<Behaviour*>(comps[i].get());
                if (b && A::enabledState(b)) {
                    DisableBehaviour(b);
                }
            }
        }
        for (GameObject* n : fresh) {
            auto& comps = A::components(n);
            for (size_t i = 0; i < comps.size(); ++i) {
                auto* b = dynamic_cast<Behaviour*>(comps[i].get());
                // OnDestroy is paired with Awake: a behaviour that never awoke, such as one on an
                // object that was never active, gets none.
                if (b && A::awoken(b) && !A::destroyed(b)) {
                    A::destroyed(b) = true;
                    Guarded("OnDestroy", b, [b] { b->OnDestroy(); });
                }
            }
        }
    }
    // Left until the callbacks are over, so they still find the object in its place. Only the top
    // is detached; links inside the subtree stay. The last round collected nodes afresh, so it
    // also holds children added by callbacks.
    DetachFromParentOrScene(go);
    for (GameObject* n : nodes) {
        for (auto& c : A::components(n)) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                Routines::StopAll(b);
                CancelInvokesOf(b);
                RemoveFromLists(b);
                SetRunnable(b, false);
            }
            A::destroyed(c.get()) = true;
            // Cuts off access through the slot now, while the component itself stays in memory
            // until FlushDead.
            c->slot()->object = nullptr;
        }
        n->slot()->object = nullptr;
        size_t index = A::ownerIndex(n);
        if (index < objects.size() && objects[index].get() == n) {
            std::unique_ptr<GameObject> owned = std::move(objects[index]);
            // Fills the gap with the last object to avoid shifting: of five objects, destroying
            // index 1 moves the one at 4 to 1 and updates its ownerIndex. The last slot must be
            // left out, since its pointer was just moved away and would be null when ownerIndex is
            // set.
            if (index + 1 != objects.size()) {
                objects[index] = std::move(objects.back());
                A::ownerIndex(objects[index].get()) = index;
            }
            objects.pop_back();
            UnindexName(n);
            deadObjects.push_back(std::move(owned));
        }
    }
}

// Destroys one component and leaves its object alive. Transforms are refused, because each
// object's hierarchy links run through its transform.
void World::DestroyComponentNow(Component* c) {
    if (A::destroyed(c)) {
        return;
    }
    if (dynamic_cast<Transform*>(c)) {
        Debug::LogError("Destroying the transform component is not allowed.");
        return;
    }
    GameObject* go = c->gameObject();
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        if (A::enabledState(b)) {
            DisableBehaviour(b);
        }
        // Set before OnDestroy, so a destroy request made from that callback returns at the top.
        A::destroyed(b) = true;
        if (A::awoken(b)) {
            Guarded("OnDestroy", b, [b] { b->OnDestroy(); });
        }
        Routines::StopAll(b);
        CancelInvokesOf(b);
        RemoveFromLists(b);
        SetRunnable(b, false);
    }
    A::destroyed(c) = true;
    c->slot()->object = nullptr;
    if (!go) {
        return;
    }
    auto& comps = A::components(go);
    for (size_t i = 0; i < comps.size(); ++i) {
        if (comps[i].get() == c) {
            // The owner is saved before its emptied slot is erased. The component therefore
            // survives the rest of the current callback, and the others keep their order.
            deadComponents.push_back(std::move(comps[i]));
            comps.erase(comps.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
}

namespace {

// One pass over a call list. The run flags sit side by side: a frame skips the idle behaviours
// without touching them.
void RunPass(const World::CallList& list, const char* callback, void (Behaviour::*pass)()) {
    // The size is read each round, so entries added during the pass are reached too if their flag
    // is up by then. Entries nulled meanwhile have flag 0 and are skipped.
    for (size_t i = 0; i < list.items.size(); ++i) {
        if (list.on[i] == 0) {
            continue;
        }
        Behaviour* b = list.items[i];
        if (b && A::runnable(b)) {
            Guarded(callback, b, [b, pass] { (b->*pass)(); });
        }
    }
}

}  // namespace

void World::RunFixedUpdate() {
    RunPass(fixedUpdateList, "FixedUpdate", &Behaviour::FixedUpdate);
}

void World::RunUpdate() {
    RunPass(updateList, "Update", &Behaviour::Update);
}

void World::RunLateUpdate() {
    RunPass(lateUpdateList, "LateUpdate", &Behaviour::LateUpdate);
}

void World::ProcessPendingDestroys(double now) {
    if (pendingDestroys.empty()) {
        return;
    }
    // Destroys requested by OnDestroy callbacks during this pass wait for the next frame.
    std::vector<PendingDestroy> due;
    for (size_t i = 0; i < pendingDestroys.size();) {
        // The small tolerance absorbs rounding: with now at 2.0, a destroy due at 2.000005 goes
        // through and one due at 2.1 waits.
        if (pendingDestroys[i].due <= now + 1e-5) {
            due.push_back(std::move(pendingDestroys[i]));
            pendingDestroys.erase(pendingDestroys.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // Runs on the separate list, because callbacks may push to pendingDestroys and reallocate it.
    // A target that is already gone is passed over.
    for (auto& d : due) {
        if (Object* o = d.target.Get()) {
            Object::DestroyImmediate(o);
        }
    }
}

// Does nothing unless something was removed. It shifts entries and rewrites their indices, so
// running it during a pass would make the pass miss behaviours.
void World::Compact() {
    if (!listsHaveHoles) {
        return;
    }
    CompactList(updateList, A::updateIndex);
    CompactList(lateUpdateList, A::lateUpdateIndex);
    CompactList(fixedUpdateList, A::fixedUpdateIndex);
    listsHaveHoles = false;
}

void World::FlushDead() {
    // Freeing can run destructors that destroy more; take the lists first.
    while (!deadObjects.empty() || !deadComponents.empty()) {
        auto objectsToFree = std::move(deadObjects);
        auto componentsToFree = std::move(deadComponents);
        // A moved-from vector has no promised content; clearing makes sure it is empty before
        // destructors can add to it.
        deadObjects.clear();
        deadComponents.clear();
        componentsToFree.clear();
        objectsToFree.clear();
    }
}

void World::Reset() {
    // Destroy roots scene by scene, then whatever is left (objects made during teardown).
    for (int guard = 0; guard < 8 && !objects.empty(); ++guard) {
        // Pointers are copied out because a callback that creates a root can add a scene and
        // reallocate scenes.
        std::vector<SceneData*> all;
        for (auto& s : scenes) {
            all.push_back(s.get());
        }
        all.push_back(&dontDestroyOnLoad);
        for (SceneData* s : all) {
            // Each call takes its object out of roots, so the front is a new one every time.
            while (!s->roots.empty()) {
                DestroyGameObjectNow(s->roots.front());
            }
        }
        while (!objects.empty()) {
            GameObject* go = objects.back().get();
            // Starts from the topmost ancestor, so a leftover tree goes as a whole.
            Transform* root = go->transform()->root();
            DestroyGameObjectNow(root->gameObject());
        }
    }
    // Follows the destruction, as callbacks may have started more routines or invokes.
    ResetRoutines();
    ResetInvokes();
    pendingDestroys.clear();
    FlushDead();
    updateList = {};
    lateUpdateList = {};
    fixedUpdateList = {};
    pendingStart.clear();
    listsHaveHoles = false;
    scenes.clear();
    unloadedNames.clear();
    dontDestroyOnLoad = SceneData{};
    // The handle counter is not restarted, so handles kept from before the reset do not match a
    // new scene.
    dontDestroyOnLoad.handle = nextSceneHandle++;
    dontDestroyOnLoad.name = "DontDestroyOnLoad";
    buildTarget = 0;
    activeScene = 0;
    // Called for its effect: with no scenes and both handles 0 it creates the empty active scene.
    RootSceneForNewObject();
}

// Visits parents before children, scene by scene, with dontDestroyOnLoad last; a false from visit
// ends the whole walk. The stack holds raw pointers, so visit may destroy objects but must not
// call FlushDead.
void VisitAllObjects(bool includeInactive, bool (*visit)(GameObject*, void*), void* context) {
    World& w = World::Get();
    std::vector<SceneData*> all;
    for (auto& s : w.scenes) {
        all.push_back(s.get());
    }
    all.push_back(&w.dontDestroyOnLoad);
    std::vector<GameObject*> stack;
    for (SceneData* s : all) {
        for (size_t r = 0; r < s->roots.size(); ++r) {
            stack.assign(1, s->roots[r]);
            while (!stack.empty()) {
                GameObject* go = stack.back();
                stack.pop_back();
                // Skipping an object skips its subtree as well, which fits inactive ones since
                // nothing below them is active.
                if (A::destroyed(go) || (!includeInactive && !go->activeInHierarchy())) {
                    continue;
                }
                if (!visit(go, context)) {
                    return;
                }
                // Read after the visit, so children that visit adds to this object are walked too.
                const auto& kids = go->transform()->children();
                for (size_t i = kids.size(); i-- > 0;) {
                    stack.push_back(kids[i]->gameObject());
                }
            }
        }
    }
}

}  // namespace engine::detail
