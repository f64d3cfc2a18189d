/*
 * Queues scene load and unload requests and carries them out in request order, normally at a frame
 * start, so a request does not touch the scenes while its caller is still running. The public
 * methods put entries into one process-wide state object, and ProcessPendingLoads hands each due
 * entry to Activate or Unload, which change SceneRegistry, call the listeners and complete the
 * operation last. An asynchronous load at the head holds back whatever is queued behind it until
 * it activates. A scene must be registered before its load is requested.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/guarded.h"
#include "engine/core/time.h"
#include "engine/log/debug.h"

namespace engine {
namespace {

struct Registered {
    std::string name;
    SceneBuilder builder;
    int buildIndex;
};

struct Pending {
    bool unload = false;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    std::shared_ptr<AsyncOperation> op;  // null for a plain LoadScene
    // Frames an asynchronous load has spent so far; other requests leave it at 0.
    int framesDone = 0;
};

template <class Fn>
struct Listener {
    int id;
    Fn fn;
};

struct ManagerState {
    std::vector<Registered> registry;
    std::deque<Pending> queue;
    int asyncLoadFrames = 2;
    // One counter serves all listener kinds, so RemoveListener can search every list with a single
    // id.
    int nextId = 1;
    std::vector<Listener<std::function<void(Scene, LoadSceneMode)>>> loaded;
    std::vector<Listener<std::function<void(Scene)>>> unloaded;
    std::vector<Listener<std::function<void(Scene, Scene)>>> activeChanged;
    bool hooked = false;
};

ManagerState& M() {
    static ManagerState state;
    return state;
}

// The frame-start hook and the reset hook, installed once per process.
void Hook() {
    ManagerState& m = M();
    if (m.hooked) {
        return;
    }
    m.hooked = true;
    Application::AddFrameCallback(FramePhase::FrameStart, [] { SceneManager::ProcessPendingLoads(); });
    // A reset leaves hooked set, so the callbacks are not added twice, and lets nextId run on, so
    // an id from before the reset does not match a later listener.
    Application::AddResetListener([] {
        ManagerState& s = M();
        s.registry.clear();
        s.queue.clear();
        s.loaded.clear();
        s.unloaded.clear();
        s.activeChanged.clear();
        s.asyncLoadFrames = 2;
    });
}

// Returns null for an unknown name. The pointer goes into the registry vector, so it must not be
// used after a registration adds an entry or a reset clears the list.
const Registered* Lookup(std::string_view name) {
    for (const auto& r : M().registry) {
        if (r.name == name) {
            return &r;
        }
    }
    return nullptr;
}

void NotifyUnloaded(Scene scene) {
    // Iterates over a copy, because a listener may add or remove listeners and so change the
    // original vector.
    auto listeners = M().unloaded;
    for (auto& l : listeners) {
        detail::Guarded("Scene unloaded listener", nullptr, [&] { l.fn(scene); });
    }
}

// Carries out one load from start to finish. The builder is looked up now and not at the request,
// so one replaced while the load waited is the one that runs.
void Activate(const Pending& p) {
    const Registered* reg = Lookup(p.name);
    if (!reg) {
        Debug::LogError("Scene '" + p.name + "' couldn't be loaded because it is not registered");
        if (p.op) {
            // Completed even though nothing was loaded, so a routine awaiting the operation does
            // not wait for ever.
            p.op->Complete();
        }
        return;
    }
    // Copy: the builder may register scenes and move the registry.
    SceneBuilder builder = reg->builder;
    int buildIndex = reg->buildIndex;
    // Taken before any scene is removed, so the comparison further down spans the whole load.
    Scene previousActive = SceneRegistry::active();
    if (p.mode == LoadSceneMode::Single) {
        // Old objects go first: their OnDestroy runs before anything of the new scene exists.
        std::vector<Scene> old;
        // The handles are gathered first because Remove changes the registry that this loop
        // indexes.
        for (int i = 0; i < SceneRegistry::count(); ++i) {
            old.push_back(SceneRegistry::At(i));
        }
        for (Scene s : old) {
            SceneRegistry::DestroyObjects(s);
        }
        // A separate pass, so DestroyObjects has run for all the old scenes before the first
        // unloaded listener is called.
        for (Scene s : old) {
            SceneRegistry::Remove(s);
            NotifyUnloaded(s);
        }
    }
    Scene scene = SceneRegistry::Create(p.name, buildIndex);
    if (p.mode == LoadSceneMode::Single) {
        SceneRegistry::SetActive(scene);
    }
    {
        // The enclosing braces end the build target's lifetime right after the builder, before any
        // loaded listener runs.
        SceneRegistry::ScopedBuildTarget target(scene);
        detail::Guarded("Scene builder", nullptr, [&] { builder(scene); });
    }
    if (p.mode == LoadSceneMode::Single) {
        detail::timeState.levelLoadTime = detail::timeState.time;
    }
    auto loaded = M().loaded;
    for (auto& l : loaded) {
        detail::Guarded("Scene loaded listener", nullptr, [&] { l.fn(scene, p.mode); });
    }
    Scene nowActive = SceneRegistry::active();
    if (nowActive != previousActive) {
        auto changed = M().activeChanged;
        for (auto& l : changed) {
            detail::Guarded("Active scene changed listener", nullptr,
                            [&] { l.fn(previousActive, nowActive); });
        }
    }
    // Last, so completion listeners run after the loaded and active-scene notifications.
    if (p.op) {
        p.op->Complete();
    }
}

// Repeats the checks made at the request, since earlier queue entries may have changed the scenes.
// With two scenes loaded and an unload queued for each, both requests are accepted; the first
// leaves one scene, so the second removes nothing and only completes its operation.
void Unload(const Pending& p) {
    Scene scene = SceneRegistry::FindByName(p.name);
    if (scene.IsValid() && SceneRegistry::count() > 1) {
        Scene previousActive = SceneRegistry::active();
        SceneRegistry::Remove(scene);
        NotifyUnloaded(scene);
        Scene nowActive = SceneRegistry::active();
        if (nowActive != previousActive) {
            auto changed = M().activeChanged;
            for (auto& l : changed) {
                detail::Guarded("Active scene changed listener", nullptr,
                                [&] { l.fn(previousActive, nowActive); });
            }
        }
    }
    if (p.op) {
        p.op->Complete();
    }
}

}  // namespace

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
    Hook();
    ManagerState& m = M();
    for (auto& r : m.registry) {
        if (r.name == name) {
            // Replacing a builder keeps the entry's place, and with it the build index.
            r.builder = std::move(builder);
            return;
        }
    }
    int index = static_cast<int>(m.registry.size());
    m.registry.push_back({std::move(name), std::move(builder), index});
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    Hook();
    if (!Lookup(name)) {
        Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded because it is not registered");
        return;
    }
    M().queue.push_back(Pending{false, std::string(name), mode, nullptr, 0});
}

// The queue entry shares ownership of the operation with the caller, so the load goes on even if
// the caller drops the result.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    Hook();
    if (!Lookup(name)) {
        Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded because it is not registered");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    M().queue.push_back(Pending{false, std::string(name), mode, op, 0});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    Hook();
    Scene scene = SceneRegistry::FindByName(std::string(name));
    if (!scene.IsValid()) {
        Debug::LogError("Scene '" + std::string(name) + "' is not loaded and cannot be unloaded");
        return nullptr;
    }
    if (SceneRegistry::count() <= 1) {
        Debug::LogError("Unloading the last loaded scene '" + std::string(name) + "' is not supported");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    M().queue.push_back(Pending{true, std::string(name), LoadSceneMode::Single, op, 0});
    return op;
}

void SceneManager::SetAsyncLoadFrames(int frames) {
    // At least 1, because the progress calculation divides by this value.
    M().asyncLoadFrames = std::max(1, frames);
}

// Plain loads and unloads run one after another in a single call, while an asynchronous load takes
// one step per call. With 2 load frames, the first call reports 0.9 * 1 / 2 = 0.45; the second
// reaches 0.9 and, if activation is allowed, activates at once, which sets progress to 1.
void SceneManager::ProcessPendingLoads() {
    ManagerState& m = M();
    // Requests made while these run wait for the next frame start.
    size_t count = m.queue.size();
    // The empty check matters because callbacks can shorten the queue below count, for instance
    // through a reset that clears it.
    for (size_t i = 0; i < count && !m.queue.empty(); ++i) {
        Pending& head = m.queue.front();
        if (head.op && !head.unload) {
            // An asynchronous load advances one step per frame and holds the queue behind it.
            if (head.framesDone < m.asyncLoadFrames) {
                // Stops at the limit, so a load waiting for permission to activate stays at 0.9.
                head.framesDone++;
            }
            float progress =
                0.9f * static_cast<float>(head.framesDone) / static_cast<float>(m.asyncLoadFrames);
            head.op->SetProgress(progress);
            if (head.framesDone < m.asyncLoadFrames || !head.op->allowSceneActivation()) {
                return;
            }
            // Moved out before the pop, which destroys what head refers to. Popping before
            // Activate also means that callbacks no longer find this request in the queue.
            Pending p = std::move(head);
            m.queue.pop_front();
            Activate(p);
            // Ends the call even if more is queued; the entries behind wait for the next one.
            return;
        }
        Pending p = std::move(head);
        m.queue.pop_front();
        if (p.unload) {
            Unload(p);
        } else {
            Activate(p);
        }
    }
}

bool SceneManager::isLoading() {
    return !M().queue.empty();
}

Scene SceneManager::GetActiveScene() {
    return SceneRegistry::active();
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    return SceneRegistry::FindByName(std::string(name));
}

int SceneManager::sceneCount() {
    return SceneRegistry::count();
}

int SceneManager::AddSceneLoadedListener(std::function<void(Scene, LoadSceneMode)> listener) {
    Hook();
    int id = M().nextId++;
    M().loaded.push_back({id, std::move(listener)});
    return id;
}

int SceneManager::AddSceneUnloadedListener(std::function<void(Scene)> listener) {
    Hook();
    int id = M().nextId++;
    M().unloaded.push_back({id, std::move(listener)});
    return id;
}

void SceneManager::RemoveListener(int id) {
    ManagerState& m = M();
    std::erase_if(m.loaded, [id](const auto& l) { return l.id == id; });
    std::erase_if(m.unloaded, [id](const auto& l) { return l.id == id; });
    std::erase_if(m.activeChanged, [id](const auto& l) { return l.id == id; });
}

}  // namespace engine
