#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/core/type_name.h"

namespace engine {

// A named object in a scene: a Transform, more components, an active flag, a tag and a layer.
// Made with GameObject::Create (or Instantiate); owned by the engine until destroyed.
class GameObject final : public Object {
public:
    // A new active root object in the active scene (or the scene being built by a load).
    static GameObject* Create(std::string name = "New Game Object");
    // Under parent (a root when parent is null), local pose at identity.
    static GameObject* Create(std::string name, Transform* parent);

    ~GameObject() override;

    const std::string& name() const override { return name_; }
    void SetName(std::string name) override;
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activation runs Awake (first time) and OnEnable for behaviours coming alive, parent
    // before children; deactivation runs OnDisable and stops their routines.
    void SetActive(bool value);

    Transform* transform() const { return transform_; }
    Scene scene() const;

    // Constructs T with args and attaches it. Awake and OnEnable run before it returns when
    // the object is active; Start waits for the next update pass.
    template <class T, class... Args>
    requires std::derived_from<T, Component> T* AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    bool TryGetComponent(T*& component) const {
        component = GetComponent<T>();
        return component != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const;
    // Itself, then its parents, nearest first. Inactive objects skipped unless includeInactive.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;
    // Itself, then its descendants depth-first in child order (pre-order). Inactive objects
    // (and everything under them) skipped unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    int componentCount() const { return static_cast<int>(components_.size()); }
    Component* GetComponentAtIndex(int index) const;

    // This object when its name matches, else the first descendant with the name in
    // depth-first pre-order; inactive ones only with includeInactive. Null when none.
    GameObject* FindChild(std::string_view name, bool includeInactive = false) const;

    // First active object with the name across the loaded scenes (scene order, pre-order);
    // a name with '/' is a path from a root ("World/Ball"). Null when none.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static GameObject* FindGameObjectWithTag(std::string_view tag) { return FindWithTag(tag); }
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend struct ObjectAccess;
    explicit GameObject(std::string name);

    Component* Attach(std::unique_ptr<Component> component, const detail::ComponentTypeInfo* info);

    template <class T, class Fn>
    static bool VisitPreOrder(const GameObject* go, bool includeInactive, Fn& fn);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    int sceneHandle_ = 0;
    size_t ownerIndex_ = 0;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

namespace detail {

template <class T>
std::unique_ptr<Component> CloneAs(const Component& original) {
    if constexpr (std::is_copy_constructible_v<T>) {
        return std::make_unique<T>(static_cast<const T&>(original));
    } else {
        (void)original;
        return nullptr;
    }
}

template <class T>
concept UpdateVisible = requires {
    &T::Update;
};
template <class T>
concept LateUpdateVisible = requires {
    &T::LateUpdate;
};
template <class T>
concept FixedUpdateVisible = requires {
    &T::FixedUpdate;
};

template <class T>
const ComponentTypeInfo& ComponentTypeOf() {
    static const ComponentTypeInfo info = [] {
        ComponentTypeInfo i;
        i.name = &TypeName<T>();
        if constexpr (std::is_copy_constructible_v<T>) {
            i.clone = &CloneAs<T>;
        }
        if constexpr (std::derived_from<T, Behaviour>) {
            // Only behaviours that declare a callback (themselves or a base above Behaviour)
            // join that pass, so absent callbacks cost nothing per frame. A callback declared
            // private cannot be seen from here and is assumed present.
            if constexpr (UpdateVisible<T>) {
                i.hasUpdate = !std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
            } else {
                i.hasUpdate = true;
            }
            if constexpr (LateUpdateVisible<T>) {
                i.hasLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>;
            } else {
                i.hasLateUpdate = true;
            }
            if constexpr (FixedUpdateVisible<T>) {
                i.hasFixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>;
            } else {
                i.hasFixedUpdate = true;
            }
        }
        return i;
    }();
    return info;
}

// Every object of the loaded scenes, scene by scene (kept-across-loads scene last), pre-order.
// visit returns false to stop.
void VisitAllObjects(bool includeInactive, bool (*visit)(GameObject*, void*), void* context);

}  // namespace detail

template <class T, class... Args>
requires std::derived_from<T, Component> T* GameObject::AddComponent(Args&&... args) {
    static_assert(!std::is_same_v<T, Transform>, "every GameObject already has its Transform");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    if (!Attach(std::move(component), &detail::ComponentTypeOf<T>())) {
        return nullptr;
    }
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (T* t = dynamic_cast<T*>(c.get())) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (T* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
        }
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy()) {
            continue;
        }
        if (T* found = go->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    for (const Transform* t = transform_; t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy()) {
            continue;
        }
        for (T* found : go->GetComponents<T>()) {
            out.push_back(found);
        }
    }
    return out;
}

template <class T, class Fn>
bool GameObject::VisitPreOrder(const GameObject* go, bool includeInactive, Fn& fn) {
    if (!includeInactive && !go->activeInHierarchy()) {
        return true;
    }
    for (const auto& c : go->components_) {
        if (T* t = dynamic_cast<T*>(c.get())) {
            if (!fn(t)) {
                return false;
            }
        }
    }
    const auto& kids = go->transform_->children();
    for (size_t i = 0; i < kids.size(); ++i) {
        if (!VisitPreOrder<T>(kids[i]->gameObject(), includeInactive, fn)) {
            return false;
        }
    }
    return true;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    auto fn = [&](T* t) {
        found = t;
        return false;
    };
    VisitPreOrder<T>(this, includeInactive, fn);
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    auto fn = [&](T* t) {
        out.push_back(t);
        return true;
    };
    VisitPreOrder<T>(this, includeInactive, fn);
    return out;
}

// Component forwarding.
template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
bool Component::TryGetComponent(T*& component) const {
    component = GetComponent<T>();
    return component != nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_ ? gameObject_->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T>
std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentsInParent<T>(includeInactive) : std::vector<T*>{};
}

// Object templates.
template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    struct Ctx {
        T* found = nullptr;
        bool includeInactive;
    } ctx{nullptr, includeInactive};
    detail::VisitAllObjects(
        includeInactive,
        [](GameObject* go, void* p) {
            auto* c = static_cast<Ctx*>(p);
            c->found = go->GetComponent<T>();
            return c->found == nullptr;
        },
        &ctx);
    return ctx.found;
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    detail::VisitAllObjects(
        includeInactive,
        [](GameObject* go, void* p) {
            auto* v = static_cast<std::vector<T*>*>(p);
            for (T* t : go->GetComponents<T>()) {
                v->push_back(t);
            }
            return true;
        },
        &out);
    return out;
}

namespace detail {
// Index of a component among its object's components, -1 when absent.
int ComponentIndex(const Component* component);
}  // namespace detail

template <class T>
T* Object::Instantiate(const T* original, Transform* parent, bool instantiateInWorldSpace) {
    if (!original) {
        return nullptr;
    }
    if constexpr (std::is_same_v<T, GameObject>) {
        return Instantiate(static_cast<const GameObject*>(original), parent, instantiateInWorldSpace);
    } else {
        int index = detail::ComponentIndex(original);
        GameObject* copy = Instantiate(original->gameObject(), parent, instantiateInWorldSpace);
        return copy && index >= 0 ? dynamic_cast<T*>(copy->GetComponentAtIndex(index)) : nullptr;
    }
}

template <class T>
T* Object::Instantiate(const T* original, const Vector3& position, const Quaternion& rotation,
                       Transform* parent) {
    if (!original) {
        return nullptr;
    }
    if constexpr (std::is_same_v<T, GameObject>) {
        return Instantiate(static_cast<const GameObject*>(original), position, rotation, parent);
    } else {
        int index = detail::ComponentIndex(original);
        GameObject* copy = Instantiate(original->gameObject(), position, rotation, parent);
        return copy && index >= 0 ? dynamic_cast<T*>(copy->GetComponentAtIndex(index)) : nullptr;
    }
}

// Free forms, for code outside components.
inline void Destroy(Object* obj, float delay = 0.0f) {
    Object::Destroy(obj, delay);
}
inline void DestroyImmediate(Object* obj) {
    Object::DestroyImmediate(obj);
}
inline void DontDestroyOnLoad(Object* obj) {
    Object::DontDestroyOnLoad(obj);
}

}  // namespace engine
