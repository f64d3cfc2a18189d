#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/math/bounds.h"
#include "engine/math/quaternion.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"

namespace engine {

struct RaycastHit;

namespace detail {
struct ColliderBody;
class CollisionWorld;
}  // namespace detail

// A collider's shape in world space, derived from its own settings and its transform's world
// position, rotation and scale.
struct ColliderShape {
    enum class Kind { Sphere, Box, Capsule };
    Kind kind = Kind::Sphere;
    Vector3 center;
    Quaternion rotation;
    Vector3 halfExtents;      // box
    float radius = 0.0f;      // sphere and capsule
    float halfHeight = 0.0f;  // capsule: half the distance between the centres of its end caps
    int axis = 1;             // capsule: its length runs along local x (0), y (1) or z (2)
    // Nothing to collide with (a zero size, or a pose that is not finite): queries pass it by.
    bool empty = false;
};

// A shape that ray casts and the contact pass of swept spheres test against. Colliders follow
// their transform: position, rotation and scale (the lossy scale, so a negative x mirrors, and
// sizes stay positive so that normals point outward). Only enabled colliders on active objects
// are in the collision world; the engine never moves anything itself.
class Collider : public Behaviour {
public:
    ~Collider() override;
    Collider& operator=(const Collider&) = delete;

    // A trigger reports OnTriggerEnter/Exit to a swept sphere that passes through it, and no contacts.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value);

    // World axis-aligned box around the collider; an empty box at the origin while the collider
    // is disabled or its object inactive.
    Bounds bounds() const;
    // The point of the collider nearest to position: position itself when it lies inside (and
    // while the collider is disabled).
    Vector3 ClosestPoint(const Vector3& position) const;
    // This collider alone against a ray; false when it is not in the collision world. A ray that
    // starts inside hits nothing.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    virtual ColliderShape worldShape() const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider();
    // Copies the settings; the copy joins the collision world on its own.
    Collider(const Collider& other);
    // Sizes changed: the collision world reshapes it before the next query.
    void MarkShapeChanged();

private:
    friend class detail::CollisionWorld;

    bool isTrigger_ = false;
    std::unique_ptr<detail::ColliderBody> body_;
};

class SphereCollider final : public Collider {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius, const Vector3& center = Vector3::zero);
    SphereCollider(const SphereCollider& other) = default;

    // Scaled by the largest of the transform's world scales.
    float radius() const { return radius_; }
    void SetRadius(float radius);
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center);

    // A swept sphere (the ball): at every contact pass it is swept from where the previous pass
    // left it to where it is now, so it cannot pass through a collider thinner than its step.
    bool swept() const { return swept_; }
    void SetSwept(bool swept);
    // The next pass starts from the current position instead of sweeping the way to it (for a
    // ball put somewhere else rather than moved there).
    void ResetSweep();

    ColliderShape worldShape() const override;

private:
    float radius_ = 0.5f;
    Vector3 center_;
    bool swept_ = false;
};

class BoxCollider final : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(const Vector3& center, const Vector3& size = Vector3::one);
    BoxCollider(const BoxCollider& other) = default;

    // Local size, scaled per axis by the transform's world scale. A box of size zero on every
    // axis is nothing at all; one flat on some axes is a face or an edge.
    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& size);
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center);

    ColliderShape worldShape() const override;

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one;
};

class CapsuleCollider final : public Collider {
public:
    CapsuleCollider() = default;
    // height is the whole length, end caps included; direction 0 (x), 1 (y) or 2 (z).
    CapsuleCollider(const Vector3& center, float radius, float height, int direction = 1);
    CapsuleCollider(const CapsuleCollider& other) = default;

    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center);
    // Scaled by the larger world scale across the length.
    float radius() const { return radius_; }
    void SetRadius(float radius);
    // Scaled by the world scale along the length; never shorter than the two end caps.
    float height() const { return height_; }
    void SetHeight(float height);
    int direction() const { return direction_; }
    // Out of range (logged): unchanged.
    void SetDirection(int direction);

    ColliderShape worldShape() const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
