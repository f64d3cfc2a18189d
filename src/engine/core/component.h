#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clone_map.h"
#include "engine/core/object.h"

namespace engine {

class Component;

namespace detail {

// What the engine knows of a component's most derived type: made once per type by
// GameObject::AddComponent<T>.
struct ComponentTypeInfo {
    const std::string* name = nullptr;
    // Copy-constructs the most derived type; null when it is not copy-constructible.
    std::unique_ptr<Component> (*clone)(const Component&) = nullptr;
    bool hasUpdate = false;
    bool hasLateUpdate = false;
    bool hasFixedUpdate = false;
};

}  // namespace detail

// A piece of an object's behaviour or data; owned by its GameObject.
//
// Components must be copyable for Instantiate: the default Clone() copy-constructs the type
// given to AddComponent. A component with members that cannot be copied (or that need a
// custom copy) overrides Clone(); one holding pointers or Refs into its own hierarchy overrides
// OnCloned() to rebind them to the copy.
class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    // The object's name.
    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // Lookups on the component's object (see GameObject for the rules); defined in game_object.h.
    template <class T>
    T* GetComponent() const;
    template <class T>
    bool TryGetComponent(T*& component) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    virtual std::unique_ptr<Component> Clone() const;
    virtual void OnCloned(const CloneMap& map) { (void)map; }

    // Name of the most derived type (as given to AddComponent).
    const std::string& typeName() const;
    const detail::ComponentTypeInfo* typeInfo() const { return typeInfo_; }

protected:
    Component() = default;
    // Copies carry the type but no identity: they belong to no object until attached.
    Component(const Component& other) : Object(other), typeInfo_(other.typeInfo_) {}

private:
    friend class GameObject;
    friend struct ObjectAccess;

    GameObject* gameObject_ = nullptr;
    const detail::ComponentTypeInfo* typeInfo_ = nullptr;
};

}  // namespace engine
