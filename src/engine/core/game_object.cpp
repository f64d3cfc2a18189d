#include "engine/core/game_object.h"

#include "engine/core/world.h"
#include "engine/log/debug.h"

namespace engine {
namespace {

using A = ObjectAccess;

bool MatchName(GameObject* go, void* ctx) {
    auto* c = static_cast<std::pair<std::string_view, GameObject*>*>(ctx);
    if (go->name() == c->first) {
        c->second = go;
        return false;
    }
    return true;
}

GameObject* FindChildImpl(const GameObject* go, std::string_view name, bool includeInactive) {
    const auto& kids = go->transform()->children();
    for (size_t i = 0; i < kids.size(); ++i) {
        GameObject* child = kids[i]->gameObject();
        if (!includeInactive && !child->activeInHierarchy()) {
            continue;
        }
        if (child->name() == name) {
            return child;
        }
        if (GameObject* found = FindChildImpl(child, name, includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

void GameObject::SetName(std::string name) {
    auto& w = detail::World::Get();
    // Indexed while owned: from its making until it leaves for the dead list.
    const bool indexed =
        A::ownerIndex(this) < w.objects.size() && w.objects[A::ownerIndex(this)].get() == this;
    if (indexed) {
        w.UnindexName(this);
    }
    name_ = std::move(name);
    if (indexed) {
        w.IndexName(this);
    }
}

GameObject::~GameObject() {
    // Components go before the object they point to.
    while (!components_.empty()) {
        components_.pop_back();
    }
}

GameObject* GameObject::Create(std::string name) {
    return detail::World::Get().NewObject(std::move(name), nullptr);
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return detail::World::Get().NewObject(std::move(name), parent);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::LogError(
            "A game object can only be in one layer. The layer needs to be in the range [0...31]");
        return;
    }
    layer_ = layer;
}

void GameObject::SetActive(bool value) {
    if (IsDestroyed() || activeSelf_ == value) {
        return;
    }
    activeSelf_ = value;
    Transform* parent = transform_->parent();
    bool parentActive = parent ? parent->gameObject()->activeInHierarchy() : true;
    bool newState = value && parentActive;
    if (newState != activeInHierarchy_) {
        detail::World::Get().PropagateActive(this, newState);
    }
}

Scene GameObject::scene() const {
    const GameObject* root = transform_->root()->gameObject();
    Scene s;
    if (detail::World::Get().FindScene(root->sceneHandle_)) {
        // Scene's constructor is private to the registry; rebuild through it.
        s = SceneRegistry::FindByHandle(root->sceneHandle_);
    }
    return s;
}

Component* GameObject::Attach(std::unique_ptr<Component> component, const detail::ComponentTypeInfo* info) {
    if (!component) {
        return nullptr;
    }
    if (IsDestroyed()) {
        Debug::LogError("AddComponent on destroyed object '" + name_ + "'");
        return nullptr;
    }
    Component* c = component.get();
    auto& w = detail::World::Get();
    w.AttachQuiet(this, std::move(component), info);
    w.ActivateComponent(this, c);
    return c;
}

Component* GameObject::GetComponentAtIndex(int index) const {
    if (index < 0 || index >= componentCount()) {
        return nullptr;
    }
    return components_[static_cast<size_t>(index)].get();
}

GameObject* GameObject::FindChild(std::string_view name, bool includeInactive) const {
    if (name_ == name) {
        return const_cast<GameObject*>(this);
    }
    return FindChildImpl(this, name, includeInactive);
}

GameObject* GameObject::Find(std::string_view name) {
    size_t slash = name.find('/');
    if (slash == std::string_view::npos) {
        // Every live object is reachable from a scene's roots, so none or one active object of
        // the name is the answer; only several need the walk, which decides which comes first.
        auto& byName = detail::World::Get().byName;
        const auto named = byName.find(name);
        if (named == byName.end()) {
            return nullptr;
        }
        GameObject* only = nullptr;
        int matches = 0;
        for (GameObject* go : named->second) {
            if (!A::destroyed(go) && go->activeInHierarchy()) {
                only = go;
                ++matches;
            }
        }
        if (matches <= 1) {
            return only;
        }
        std::pair<std::string_view, GameObject*> ctx{name, nullptr};
        detail::VisitAllObjects(false, &MatchName, &ctx);
        return ctx.second;
    }
    // A path: leading '/' optional; the first part names a root.
    if (slash == 0) {
        name.remove_prefix(1);
        slash = name.find('/');
    }
    std::string_view rootName = name.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : name.substr(slash + 1);
    auto& w = detail::World::Get();
    std::vector<detail::SceneData*> all;
    for (auto& s : w.scenes) {
        all.push_back(s.get());
    }
    all.push_back(&w.dontDestroyOnLoad);
    for (detail::SceneData* s : all) {
        for (GameObject* root : s->roots) {
            if (root->name() != rootName || !root->activeInHierarchy()) {
                continue;
            }
            Transform* t = rest.empty() ? root->transform() : root->transform()->Find(rest);
            if (t && t->gameObject()->activeInHierarchy()) {
                return t->gameObject();
            }
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    std::pair<std::string_view, GameObject*> ctx{tag, nullptr};
    detail::VisitAllObjects(
        false,
        [](GameObject* go, void* p) {
            auto* c = static_cast<std::pair<std::string_view, GameObject*>*>(p);
            if (go->CompareTag(c->first)) {
                c->second = go;
                return false;
            }
            return true;
        },
        &ctx);
    return ctx.second;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::pair<std::string_view, std::vector<GameObject*>> ctx{tag, {}};
    detail::VisitAllObjects(
        false,
        [](GameObject* go, void* p) {
            auto* c = static_cast<std::pair<std::string_view, std::vector<GameObject*>>*>(p);
            if (go->CompareTag(c->first)) {
                c->second.push_back(go);
            }
            return true;
        },
        &ctx);
    return ctx.second;
}

}  // namespace engine
