#include "engine/core/object.h"

#include "engine/core/game_object.h"
#include "engine/core/guarded.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/log/debug.h"

namespace engine {
namespace {

using A = ObjectAccess;

int nextInstanceId = 1;

GameObject* CloneTree(detail::World& w, const GameObject* src, Transform* parent, CloneMap& map,
                      std::vector<Component*>& copies, bool isRoot) {
    GameObject* copy = w.NewObject(isRoot ? src->name() + "(Clone)" : src->name(), parent);
    // No callbacks while the copy is assembled; activation runs once it is complete.
    A::activeInHierarchy(copy) = false;
    A::activeSelf(copy) = src->activeSelf();
    copy->SetTag(src->tag());
    copy->SetLayer(src->layer());
    Transform* st = src->transform();
    Transform* ct = copy->transform();
    A::localPosition(ct) = st->localPosition();
    A::localRotation(ct) = st->localRotation();
    A::localScale(ct) = st->localScale();
    A::MarkDirty(ct);
    map.Add(src, copy);
    map.Add(st, ct);
    for (int i = 1; i < src->componentCount(); ++i) {
        const Component* original = src->GetComponentAtIndex(i);
        std::unique_ptr<Component> c;
        detail::Guarded("Clone", original, [&] { c = original->Clone(); });
        if (!c) {
            Debug::LogError("Instantiate: component " + original->typeName() + " of '" + src->name() +
                            "' cannot be copied and is left out");
            continue;
        }
        Component* raw = c.get();
        w.AttachQuiet(copy, std::move(c), original->typeInfo());
        map.Add(original, raw);
        copies.push_back(raw);
    }
    const auto& kids = st->children();
    for (size_t i = 0; i < kids.size(); ++i) {
        CloneTree(w, kids[i]->gameObject(), ct, map, copies, false);
    }
    return copy;
}

// Shared tail of every Instantiate: rebind references, then bring the copy to life.
GameObject* FinishInstantiate(GameObject* copy, const CloneMap& map, const std::vector<Component*>& copies) {
    for (Component* c : copies) {
        detail::Guarded("OnCloned", c, [&] { c->OnCloned(map); });
    }
    Transform* parent = copy->transform()->parent();
    bool parentActive = parent ? parent->gameObject()->activeInHierarchy() : true;
    if (copy->activeSelf() && parentActive) {
        detail::World::Get().PropagateActive(copy, true);
    }
    return copy;
}

bool CheckOriginal(const GameObject* original) {
    if (!original || original->IsDestroyed()) {
        Debug::LogError("Instantiate: the object to copy is null or destroyed");
        return false;
    }
    return true;
}

}  // namespace

Object::Object() : slot_(new detail::ObjectSlot{this, 1}), instanceId_(nextInstanceId++) {}

Object::Object(const Object&) : Object() {}

Object::~Object() {
    slot_->object = nullptr;
    slot_->Release();
}

void Object::Destroy(Object* obj, float delay) {
    if (!obj || obj->destroyed_) {
        return;
    }
    if (dynamic_cast<Transform*>(obj)) {
        Debug::LogError("Destroying the transform component is not allowed.");
        return;
    }
    obj->pendingDestroy_ = true;
    double due = Time::timeAsDouble() + (delay > 0.0f ? delay : 0.0f);
    detail::World::Get().pendingDestroys.push_back({Ref<Object>(obj), due});
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj || obj->destroyed_) {
        return;
    }
    auto& w = detail::World::Get();
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        w.DestroyGameObjectNow(go);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        w.DestroyComponentNow(c);
    }
}

void Object::DontDestroyOnLoad(Object* obj) {
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(obj)) {
            go = c->gameObject();
        }
    }
    if (!go || go->IsDestroyed()) {
        return;
    }
    if (go->transform()->parent()) {
        Debug::LogWarning(
            "DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    auto& w = detail::World::Get();
    if (A::sceneHandle(go) == w.dontDestroyOnLoad.handle) {
        return;
    }
    w.DetachFromParentOrScene(go);
    w.AddRoot(w.dontDestroyOnLoad, go);
}

GameObject* Object::Instantiate(const GameObject* original) {
    if (!CheckOriginal(original)) {
        return nullptr;
    }
    CloneMap map;
    std::vector<Component*> copies;
    GameObject* copy = CloneTree(detail::World::Get(), original, nullptr, map, copies, true);
    copy->transform()->SetPositionAndRotation(original->transform()->position(),
                                              original->transform()->rotation());
    return FinishInstantiate(copy, map, copies);
}

GameObject* Object::Instantiate(const GameObject* original, Transform* parent, bool instantiateInWorldSpace) {
    if (!CheckOriginal(original)) {
        return nullptr;
    }
    if (!parent) {
        return Instantiate(original);
    }
    CloneMap map;
    std::vector<Component*> copies;
    GameObject* copy = CloneTree(detail::World::Get(), original, parent, map, copies, true);
    if (instantiateInWorldSpace) {
        copy->transform()->SetPositionAndRotation(original->transform()->position(),
                                                  original->transform()->rotation());
    }
    return FinishInstantiate(copy, map, copies);
}

GameObject* Object::Instantiate(const GameObject* original, const Vector3& position,
                                const Quaternion& rotation, Transform* parent) {
    if (!CheckOriginal(original)) {
        return nullptr;
    }
    CloneMap map;
    std::vector<Component*> copies;
    GameObject* copy = CloneTree(detail::World::Get(), original, parent, map, copies, true);
    copy->transform()->SetPositionAndRotation(position, rotation);
    return FinishInstantiate(copy, map, copies);
}

// Component

Component::~Component() = default;

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

const std::string& Component::name() const {
    static const std::string empty;
    return gameObject_ ? gameObject_->name() : empty;
}

void Component::SetName(std::string name) {
    if (gameObject_) {
        gameObject_->SetName(std::move(name));
    }
}

const std::string& Component::tag() const {
    static const std::string untagged = "Untagged";
    return gameObject_ ? gameObject_->tag() : untagged;
}

bool Component::CompareTag(std::string_view tag) const {
    return this->tag() == tag;
}

std::unique_ptr<Component> Component::Clone() const {
    if (typeInfo_ && typeInfo_->clone) {
        return typeInfo_->clone(*this);
    }
    return nullptr;
}

const std::string& Component::typeName() const {
    static const std::string unknown = "Component";
    return typeInfo_ && typeInfo_->name ? *typeInfo_->name : unknown;
}

namespace detail {

int ComponentIndex(const Component* component) {
    const GameObject* go = component ? component->gameObject() : nullptr;
    if (!go) {
        return -1;
    }
    for (int i = 0; i < go->componentCount(); ++i) {
        if (go->GetComponentAtIndex(i) == component) {
            return i;
        }
    }
    return -1;
}

}  // namespace detail
}  // namespace engine
