#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/debug.h"

namespace engine {
namespace {

using A = ObjectAccess;

float SafeDiv(float a, float b) {
    return b != 0.0f ? a / b : 0.0f;
}

std::vector<Transform*>* SiblingsOf(Transform* t, std::vector<GameObject*>** roots) {
    *roots = nullptr;
    if (Transform* p = t->parent()) {
        return &A::children(p);
    }
    auto& w = detail::World::Get();
    if (detail::SceneData* s = w.FindScene(A::sceneHandle(t->gameObject()))) {
        *roots = &s->roots;
    }
    return nullptr;
}

}  // namespace

void Transform::MarkDirty() {
    hasChanged = true;
    ++poseVersion_;
    if (layoutWatched_ && layoutWatcher_ != nullptr) {
        layoutWatcher_();
    }
    if (worldDirty_) {
        return;  // descendants of a dirty transform are dirty already
    }
    worldDirty_ = true;
    for (Transform* c : children_) {
        c->MarkDirty();
    }
}

void Transform::UpdateWorld() const {
    if (!worldDirty_) {
        return;
    }
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        parent_->UpdateWorld();
        localToWorld_ = parent_->localToWorld_ * local;
        worldRotation_ = parent_->worldRotation_ * localRotation_;
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
    }
    worldDirty_ = false;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    UpdateWorld();
    return localToWorld_;
}

Vector3 Transform::position() const {
    UpdateWorld();
    return {localToWorld_.m03, localToWorld_.m13, localToWorld_.m23};
}

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetLocalPosition(const Vector3& position) {
    localPosition_ = position;
    NotePose();
    MarkDirty();
}

Quaternion Transform::rotation() const {
    UpdateWorld();
    return worldRotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    localRotation_ = rotation.normalized();
    NotePose();
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& scale) {
    localScale_ = scale;
    MarkDirty();
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) {
        s = Vector3::Scale(s, p->localScale_);
    }
    return s;
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetRotation(rotation);
    SetPosition(position);
}

void Transform::SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    localPosition_ = position;
    localRotation_ = rotation.normalized();
    NotePose();
    MarkDirty();
}

void Transform::SetLocalPose(const Vector3& position, const Quaternion& unitRotation) {
    localPosition_ = position;
    localRotation_ = unitRotation;
    NotePose();
    MarkDirty();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || IsDestroyed()) {
        return;
    }
    if (parent && parent->IsChildOf(this)) {
        Debug::LogError("SetParent: '" + name() + "' cannot be parented to itself or one of its children");
        return;
    }
    GameObject* go = gameObject();
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();
    auto& w = detail::World::Get();
    int sceneHandle = A::sceneHandle(root()->gameObject());
    w.DetachFromParentOrScene(go);
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(this);
    } else {
        detail::SceneData* s = w.FindScene(sceneHandle);
        w.AddRoot(s ? *s : w.RootSceneForNewObject(), go);
    }
    MarkDirty();
    if (worldPositionStays) {
        Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one;
        localScale_ = Vector3(SafeDiv(worldScale.x, parentScale.x), SafeDiv(worldScale.y, parentScale.y),
                              SafeDiv(worldScale.z, parentScale.z));
        SetPositionAndRotation(worldPosition, worldRotation);
    }
    bool parentActive = parent ? parent->gameObject()->activeInHierarchy() : true;
    bool newState = go->activeSelf() && parentActive;
    if (newState != go->activeInHierarchy()) {
        w.PropagateActive(go, newState);
    }
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) {
        t = t->parent_;
    }
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogError("Transform child out of bounds");
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    std::vector<GameObject*>* roots;
    auto* self = const_cast<Transform*>(this);
    if (auto* sibs = SiblingsOf(self, &roots)) {
        return static_cast<int>(std::find(sibs->begin(), sibs->end(), self) - sibs->begin());
    }
    if (roots) {
        return static_cast<int>(std::find(roots->begin(), roots->end(), gameObject()) - roots->begin());
    }
    return 0;
}

template <class V, class T>
static void MoveWithin(V& list, T item, int index) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) {
        return;
    }
    list.erase(it);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, item);
}

void Transform::SetSiblingIndex(int index) {
    if (layoutWatched_ && layoutWatcher_ != nullptr) {
        layoutWatcher_();
    }
    std::vector<GameObject*>* roots;
    if (auto* sibs = SiblingsOf(this, &roots)) {
        MoveWithin(*sibs, this, index);
    } else if (roots) {
        MoveWithin(*roots, gameObject(), index);
    }
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (Transform* c : current->children_) {
            if (c->name() == part) {
                next = c;
                break;
            }
        }
        if (!next) {
            return nullptr;
        }
        current = next;
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* parent) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == parent) {
            return true;
        }
    }
    return false;
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::World ? translation : TransformDirection(translation)));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    Quaternion q = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * q);
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
    } else {
        SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    Vector3 p = point + q * (position() - point);
    SetPositionAndRotation(p, q * rotation());
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (target) {
        LookAt(target->position(), worldUp);
    }
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 dir = worldPosition - position();
    if (dir.sqrMagnitude() < 1e-12f) {
        return;
    }
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    return localToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return localToWorldMatrix().inverse().MultiplyPoint3x4(point);
}

Vector3 Transform::TransformDirection(const Vector3& direction) const {
    return rotation() * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    return localToWorldMatrix().MultiplyVector(vector);
}

std::unique_ptr<Component> Transform::Clone() const {
    return nullptr;
}

}  // namespace engine
