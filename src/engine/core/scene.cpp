/*
 * Resolves scenes by integer handle against the shared World, which owns their records. A Scene is
 * only that number and is looked up again on each query, so a stale one yields a default instead
 * of a dangling pointer. SceneRegistry adds and removes records and moves the active scene and the
 * build target, both also stored in World as handles.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {
namespace {

detail::SceneData* Data(int handle) {
    return detail::World::Get().FindScene(handle);
}

}  // namespace

bool Scene::IsValid() const {
    return Data(handle_) != nullptr;
}

// A removed scene still answers with its last name while that is among the remembered ones; other
// unknown handles give the empty string. The reference points into World's storage, so copy the
// name before removing scenes.
const std::string& Scene::name() const {
    static const std::string empty;
    const detail::SceneData* d = Data(handle_);
    if (d) {
        return d->name;
    }
    for (const auto& [handle, name] : detail::World::Get().unloadedNames) {
        if (handle == handle_) {
            return name;
        }
    }
    return empty;
}

int Scene::buildIndex() const {
    const detail::SceneData* d = Data(handle_);
    return d ? d->buildIndex : -1;
}

int Scene::rootCount() const {
    const detail::SceneData* d = Data(handle_);
    return d ? static_cast<int>(d->roots.size()) : 0;
}

Scene SceneRegistry::Create(std::string name, int buildIndex) {
    auto& w = detail::World::Get();
    auto s = std::make_unique<detail::SceneData>();
    s->handle = w.nextSceneHandle++;
    s->name = std::move(name);
    s->buildIndex = buildIndex;
    // Read the handle before the record is moved into the list, after which s is null.
    int handle = s->handle;
    w.scenes.push_back(std::move(s));
    return Scene(handle);
}

void SceneRegistry::DestroyObjects(Scene scene) {
    auto& w = detail::World::Get();
    // Destroying an object runs its callbacks, which may change the roots or the scene list, so
    // the scene is looked up afresh on each pass. The loop ends only because each destroyed root
    // leaves the list.
    for (;;) {
        detail::SceneData* d = w.FindScene(scene.handle());
        if (!d || d->roots.empty()) {
            return;
        }
        w.DestroyGameObjectNow(d->roots.front());
    }
}

void SceneRegistry::Remove(Scene scene) {
    auto& w = detail::World::Get();
    if (scene.handle() == w.dontDestroyOnLoad.handle) {
        return;
    }
    DestroyObjects(scene);
    if (detail::SceneData* d = w.FindScene(scene.handle())) {
        w.unloadedNames.emplace_back(d->handle, d->name);
        // Keeps the latest 64 names: the 65th removal drops the oldest.
        if (w.unloadedNames.size() > 64) {
            w.unloadedNames.erase(w.unloadedNames.begin());
        }
    }
    auto& v = w.scenes;
    v.erase(std::remove_if(v.begin(), v.end(), [&](const auto& s) { return s->handle == scene.handle(); }),
            v.end());
    // The active handle must not name a removed scene, so the first remaining one takes over, or 0
    // when none is left.
    if (w.activeScene == scene.handle()) {
        w.activeScene = v.empty() ? 0 : v.front()->handle;
    }
}

Scene SceneRegistry::active() {
    auto& w = detail::World::Get();
    return w.FindScene(w.activeScene) ? Scene(w.activeScene) : Scene();
}

bool SceneRegistry::SetActive(Scene scene) {
    auto& w = detail::World::Get();
    if (!scene.IsValid() || scene.handle() == w.dontDestroyOnLoad.handle) {
        return false;
    }
    w.activeScene = scene.handle();
    return true;
}

int SceneRegistry::count() {
    return static_cast<int>(detail::World::Get().scenes.size());
}

Scene SceneRegistry::At(int index) {
    auto& v = detail::World::Get().scenes;
    if (index < 0 || index >= static_cast<int>(v.size())) {
        return Scene();
    }
    return Scene(v[static_cast<size_t>(index)]->handle);
}

Scene SceneRegistry::FindByName(const std::string& name) {
    // With duplicate names the earliest created scene wins.
    for (auto& s : detail::World::Get().scenes) {
        if (s->name == name) {
            return Scene(s->handle);
        }
    }
    return Scene();
}

Scene SceneRegistry::FindByHandle(int handle) {
    return Data(handle) ? Scene(handle) : Scene();
}

Scene SceneRegistry::dontDestroyOnLoadScene() {
    return Scene(detail::World::Get().dontDestroyOnLoad.handle);
}

// Saves the earlier target so that scopes nest: after an inner scope ends, the outer scope's scene
// is the target again. Scopes must therefore end in reverse order.
SceneRegistry::ScopedBuildTarget::ScopedBuildTarget(Scene scene)
    : previous_(detail::World::Get().buildTarget) {
    detail::World::Get().buildTarget = scene.handle();
}

SceneRegistry::ScopedBuildTarget::~ScopedBuildTarget() {
    detail::World::Get().buildTarget = previous_;
}

}  // namespace engine
