#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class Object;
class GameObject;
class Component;
class Transform;

namespace detail {

// Shared by an object and every Ref to it. It outlives the object while Refs remain, and its
// pointer turns null when the object is destroyed. Single-threaded by design, like the engine.
struct ObjectSlot {
    Object* object = nullptr;
    uint32_t refs = 1;
    void Retain() { ++refs; }
    void Release() {
        if (--refs == 0) {
            delete this;
        }
    }
};

}  // namespace detail

// Base of everything that lives in the scene graph: game objects and their components.
//
// Destruction: Destroy() takes effect at the end of the frame (OnDisable, then OnDestroy, then
// the object is gone and every Ref to it reads null); DestroyImmediate() does the same at once.
// Raw pointers to a destroyed object must not be used; hold an engine::Ref<T> when the target
// may go first. Instantiate / FindObjectOfType templates are defined in game_object.h.
class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId_; }
    virtual const std::string& name() const = 0;
    virtual void SetName(std::string name) = 0;
    // Destroy() was called and the object has not gone yet.
    bool IsPendingDestroy() const { return pendingDestroy_; }
    // Its destruction has begun (OnDisable / OnDestroy are running or have run).
    bool IsDestroyed() const { return destroyed_; }

    // Deferred to the end of the frame (or `delay` scaled seconds later, then the end of that
    // frame). Destroying a GameObject destroys its children; destroying its Transform is refused.
    static void Destroy(Object* obj, float delay = 0.0f);
    static void DestroyImmediate(Object* obj);
    // Keeps a root object (or the root object of a component) across single-mode scene loads.
    static void DontDestroyOnLoad(Object* obj);

    // Deep copy of the object and its children, named "<name>(Clone)". The copy's components are
    // made by Component::Clone and then told the original-to-copy map (Component::OnCloned).
    static GameObject* Instantiate(const GameObject* original);
    // Under parent; with instantiateInWorldSpace the copy keeps the original's world pose,
    // else its local pose relative to the new parent.
    static GameObject* Instantiate(const GameObject* original, Transform* parent,
                                   bool instantiateInWorldSpace = false);
    static GameObject* Instantiate(const GameObject* original, const Vector3& position,
                                   const Quaternion& rotation, Transform* parent = nullptr);
    // Copies the component's whole object and returns the matching component of the copy.
    template <class T>
    static T* Instantiate(const T* original, Transform* parent = nullptr,
                          bool instantiateInWorldSpace = false);
    template <class T>
    static T* Instantiate(const T* original, const Vector3& position, const Quaternion& rotation,
                          Transform* parent = nullptr);

    // First component of type T across the loaded scenes (and the kept-across-loads objects),
    // in scene order and hierarchy order.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    detail::ObjectSlot* slot() const { return slot_; }

protected:
    Object();
    // A copy is a new object: fresh id and slot, nothing of the original's state.
    Object(const Object& other);

private:
    friend class GameObject;
    friend class Component;
    friend struct ObjectAccess;

    detail::ObjectSlot* slot_;
    int instanceId_;
    bool pendingDestroy_ = false;
    bool destroyed_ = false;
};

}  // namespace engine
