#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale of an object, and its place in the hierarchy. Every
// GameObject has exactly one, made with it. World values are derived from the parents'.
class Transform : public Component {
public:
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& euler) { SetRotation(Quaternion::Euler(euler)); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& euler) { SetLocalRotation(Quaternion::Euler(euler)); }
    // A negative x mirrors.
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale);
    // Product of the scales down the hierarchy.
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    void SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    // For a rotation of unit length already (one read back from a transform, or lerped and
    // normalised): taken as it is, so a pose kept and put back returns bit for bit.
    void SetLocalPose(const Vector3& position, const Quaternion& unitRotation);

    Vector3 forward() const { return rotation() * Vector3::forward; }
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    void SetForward(const Vector3& forward) { SetRotation(Quaternion::LookRotation(forward)); }
    void SetUp(const Vector3& up) { SetRotation(Quaternion::FromToRotation(Vector3::up, up)); }
    void SetRight(const Vector3& right) { SetRotation(Quaternion::FromToRotation(Vector3::right, right)); }

    Transform* parent() const { return parent_; }
    // With worldPositionStays the world pose is kept, else the local values are.
    // Refused (logged) when parent is this transform or one of its descendants.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    // Null (and logged) when out of range.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A direct child by name; "a/b" walks a path of direct children. Inactive ones included.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* parent) const;  // true for itself

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Transform* target, const Vector3& worldUp = Vector3::up);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up);

    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    // Rotation only.
    Vector3 TransformDirection(const Vector3& direction) const;
    // Rotation and scale.
    Vector3 TransformVector(const Vector3& vector) const;
    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    // Set whenever the pose changes; cleared by whoever reads it.
    bool hasChanged = false;
    // Counts pose changes of every transform, so that caches of world poses (the collision
    // world) can tell cheaply whether anything moved since they last looked.
    static uint64_t poseVersion() { return poseVersion_; }

    // A recording that keeps poses only where they changed watches a transform by a number of its
    // own (0: none): the first change of the local position or rotation after the recording last
    // read the journal puts that number in it, once.
    void SetPoseWatch(std::uint32_t number) {
        poseWatch_ = number;
        poseNoted_ = false;
    }
    std::uint32_t poseWatch() const { return poseWatch_; }
    // The recording has read this transform's change: the next one is noted again.
    void ClearPoseNoted() { poseNoted_ = false; }
    static void SetPoseJournal(std::vector<std::uint32_t>* journal) { poseJournal_ = journal; }

    // The UI lays itself out only when something it draws has changed. A widget's transform is
    // watched: a change to its pose, an ancestor's pose or its place among its siblings tells the
    // watcher.
    void SetLayoutWatched(bool watched) { layoutWatched_ = watched; }
    static void SetLayoutWatcher(void (*watcher)()) { layoutWatcher_ = watcher; }

    // Transforms are made by their GameObject and copied by Instantiate's own path.
    std::unique_ptr<Component> Clone() const override;

private:
    friend class GameObject;
    friend struct ObjectAccess;
    Transform() = default;

    void MarkDirty();
    void UpdateWorld() const;
    void NotePose() {
        if (poseWatch_ != 0 && !poseNoted_ && poseJournal_ != nullptr) {
            poseNoted_ = true;
            poseJournal_->push_back(poseWatch_);
        }
    }

    static inline uint64_t poseVersion_ = 0;
    static inline void (*layoutWatcher_)() = nullptr;
    static inline std::vector<std::uint32_t>* poseJournal_ = nullptr;
    bool layoutWatched_ = false;
    bool poseNoted_ = false;
    std::uint32_t poseWatch_ = 0;

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    mutable bool worldDirty_ = true;
    mutable Matrix4x4 localToWorld_ = Matrix4x4::identity;
    mutable Quaternion worldRotation_;
};

}  // namespace engine
