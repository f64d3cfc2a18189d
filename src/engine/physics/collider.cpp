/*
 * Turns each collider's local settings and its transform into a world-space ColliderShape, and
 * answers bounds and nearest-point queries straight from that shape. The shape is computed afresh
 * on every call, so these two see a moved transform at once. Ray casts go to the collision world
 * instead, which keeps its own copy of the shape; the size, center and direction setters mark that
 * copy stale so that the next query reads worldShape again. Enabling registers a collider with
 * that world, and disabling or destroying it takes it out.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/physics/collision_world.h"

namespace engine {
namespace {

// Boxes flat on an axis keep this much of it, so that Bullet never meets a degenerate box.
constexpr float kMinHalfExtent = 1e-6f;

float MaxAbs(float a, float b) {
    return std::max(std::fabs(a), std::fabs(b));
}

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// An index other than 0 or 1 gives forward; capsule directions are held to 0..2 by SetDirection.
Vector3 Axis(int axis) {
    return axis == 0 ? Vector3::right : (axis == 1 ? Vector3::up : Vector3::forward);
}

// Inverse rotation of a unit quaternion.
Vector3 Unrotate(const Quaternion& q, const Vector3& v) {
    return Quaternion::Inverse(q) * v;
}

// Points inside come back unchanged. That test also catches p == center for a radius of zero or
// more, so the division below never sees a zero length. With the center at the origin, radius 2
// and p at x = 5, the offset is scaled by 2/5 and the result is x = 2.
Vector3 ClosestOnSphere(const Vector3& center, float radius, const Vector3& p) {
    const Vector3 d = p - center;
    const float length = d.magnitude();
    if (length <= radius) {
        return p;
    }
    return center + d * (radius / length);
}

}  // namespace

Collider::Collider() : body_(std::make_unique<detail::ColliderBody>()) {}

// The copy gets a body of its own, so it shares neither registration nor remembered contacts with
// the original.
Collider::Collider(const Collider& other)
    : Behaviour(other), isTrigger_(other.isTrigger_), body_(std::make_unique<detail::ColliderBody>()) {}

// Must run while body_ still exists, because the collision world holds pointers into it. A
// collider that is already disabled is no longer registered, and the call then does nothing.
Collider::~Collider() {
    detail::CollisionWorld::Get().Unregister(this);
}

// Needs no MarkShapeChanged: ray casts and contact passes read the flag from the collider itself
// each time.
void Collider::SetIsTrigger(bool value) {
    isTrigger_ = value;
}

void Collider::OnEnable() {
    detail::CollisionWorld::Get().Register(this);
}

void Collider::OnDisable() {
    detail::CollisionWorld::Get().Unregister(this);
}

void Collider::MarkShapeChanged() {
    detail::CollisionWorld::Get().MarkDirty(this);
}

Bounds Collider::bounds() const {
    if (!isActiveAndEnabled()) {
        return Bounds();
    }
    const ColliderShape s = worldShape();
    // An empty shape still has a place, so the result is a box of no size at its center, or at the
    // origin when the center is not finite.
    if (s.empty) {
        return Bounds(Finite(s.center) ? s.center : Vector3::zero, Vector3::zero);
    }
    Vector3 extents;
    switch (s.kind) {
        case ColliderShape::Kind::Sphere:
            extents = Vector3(s.radius, s.radius, s.radius);
            break;
        // Each world axis gets the sum of what the three rotated half edges reach along it. Half
        // extents (2, 1, 0.5) turned 90 degrees about y give (0.5, 1, 2).
        case ColliderShape::Kind::Box: {
            const Vector3 ax = s.rotation * Vector3::right;
            const Vector3 ay = s.rotation * Vector3::up;
            const Vector3 az = s.rotation * Vector3::forward;
            const Vector3& h = s.halfExtents;
            extents = Vector3(std::fabs(ax.x) * h.x + std::fabs(ay.x) * h.y + std::fabs(az.x) * h.z,
                              std::fabs(ax.y) * h.x + std::fabs(ay.y) * h.y + std::fabs(az.y) * h.z,
                              std::fabs(ax.z) * h.x + std::fabs(ay.z) * h.y + std::fabs(az.z) * h.z);
            break;
        }
        // The centres of the end caps lie at plus and minus half from the center, and each cap
        // reaches one radius further on every axis.
        case ColliderShape::Kind::Capsule: {
            const Vector3 half = s.rotation * Axis(s.axis) * s.halfHeight;
            extents = Vector3(std::fabs(half.x) + s.radius, std::fabs(half.y) + s.radius,
                              std::fabs(half.z) + s.radius);
            break;
        }
    }
    Bounds b;
    b.center = s.center;
    b.extents = extents;
    return b;
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
    if (!isActiveAndEnabled()) {
        return position;
    }
    const ColliderShape s = worldShape();
    if (!Finite(position) || !Finite(s.center)) {
        return position;
    }
    switch (s.kind) {
        case ColliderShape::Kind::Sphere:
            // An empty sphere shrinks to its center point.
            return ClosestOnSphere(s.center, s.empty ? 0.0f : s.radius, position);
        case ColliderShape::Kind::Box: {
            if (s.empty) {
                return s.center;
            }
            // Clamping works per axis only in the box's own frame, so the point is turned into
            // that frame, clamped and turned back.
            const Vector3 local = Unrotate(s.rotation, position - s.center);
            const Vector3 clamped(std::clamp(local.x, -s.halfExtents.x, s.halfExtents.x),
                                  std::clamp(local.y, -s.halfExtents.y, s.halfExtents.y),
                                  std::clamp(local.z, -s.halfExtents.z, s.halfExtents.z));
            // Nothing was clamped, so the point is inside. Returning position itself avoids the
            // rounding of a trip through the rotation and back.
            if (clamped.x == local.x && clamped.y == local.y && clamped.z == local.z) {
                return position;
            }
            return s.center + s.rotation * clamped;
        }
        case ColliderShape::Kind::Capsule: {
            const Vector3 axis = s.rotation * Axis(s.axis);
            // Projects the point onto the segment between the cap centres; the nearest point then
            // lies on a sphere of the capsule's radius around that spot.
            const float t = std::clamp(Vector3::Dot(position - s.center, axis), -s.halfHeight, s.halfHeight);
            return ClosestOnSphere(s.center + axis * t, s.empty ? 0.0f : s.radius, position);
        }
    }
    return position;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    if (!isActiveAndEnabled()) {
        return false;
    }
    // All layers and triggers are let in, so a collider asked by itself answers whatever its layer
    // or trigger flag.
    return detail::CollisionWorld::Get().Raycast(ray, maxDistance, Physics::AllLayers, true, this, hit);
}

// ---- sphere ----

SphereCollider::SphereCollider(float radius, const Vector3& center) : radius_(radius), center_(center) {}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeChanged();
}

void SphereCollider::SetCenter(const Vector3& center) {
    center_ = center;
    MarkShapeChanged();
}

// The field is set first because SweptChanged reads it back to decide whether the sphere joins the
// swept list.
void SphereCollider::SetSwept(bool swept) {
    swept_ = swept;
    detail::CollisionWorld::Get().SweptChanged(this);
}

void SphereCollider::ResetSweep() {
    detail::CollisionWorld::Get().ResetSweep(this);
}

ColliderShape SphereCollider::worldShape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    const Transform* t = transform();
    if (!t) {
        s.empty = true;
        return s;
    }
    const Vector3 scale = t->lossyScale();
    s.center = t->TransformPoint(center_);
    s.rotation = t->rotation();
    s.radius = std::fabs(radius_) * std::max(MaxAbs(scale.x, scale.y), std::fabs(scale.z));
    // Written as a negated comparison so that a NaN radius counts as empty too.
    s.empty = !(s.radius > 0.0f) || !std::isfinite(s.radius) || !Finite(s.center);
    return s;
}

// ---- box ----

BoxCollider::BoxCollider(const Vector3& center, const Vector3& size) : center_(center), size_(size) {}

void BoxCollider::SetSize(const Vector3& size) {
    size_ = size;
    MarkShapeChanged();
}

void BoxCollider::SetCenter(const Vector3& center) {
    center_ = center;
    MarkShapeChanged();
}

ColliderShape BoxCollider::worldShape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    const Transform* t = transform();
    if (!t) {
        s.empty = true;
        return s;
    }
    const Vector3 scale = t->lossyScale();
    s.center = t->TransformPoint(center_);
    s.rotation = t->rotation();
    s.halfExtents =
        Vector3(std::fabs(size_.x * scale.x), std::fabs(size_.y * scale.y), std::fabs(size_.z * scale.z)) *
        0.5f;
    const Vector3& h = s.halfExtents;
    // Only a box with zero size on all three axes is empty. Size (100, 0, 100) at scale 1 stays,
    // with half extents (50, 1e-6, 50) after the step below.
    s.empty = (h.x == 0.0f && h.y == 0.0f && h.z == 0.0f) || !Finite(h) || !Finite(s.center);
    if (!s.empty) {
        // h refers to s.halfExtents, but the new vector is complete before the assignment
        // overwrites it.
        s.halfExtents = Vector3(std::max(h.x, kMinHalfExtent), std::max(h.y, kMinHalfExtent),
                                std::max(h.z, kMinHalfExtent));
    }
    return s;
}

// ---- capsule ----

CapsuleCollider::CapsuleCollider(const Vector3& center, float radius, float height, int direction)
    : center_(center), radius_(radius), height_(height) {
    // Goes through the setter for its range check: a bad direction is logged and leaves the
    // default of 1 in place.
    SetDirection(direction);
}

void CapsuleCollider::SetCenter(const Vector3& center) {
    center_ = center;
    MarkShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    MarkShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    if (direction < 0 || direction > 2) {
        Debug::LogError("CapsuleCollider: direction " + std::to_string(direction) + " is not 0, 1 or 2");
        return;
    }
    direction_ = direction;
    MarkShapeChanged();
}

ColliderShape CapsuleCollider::worldShape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.axis = direction_;
    const Transform* t = transform();
    if (!t) {
        s.empty = true;
        return s;
    }
    const Vector3 scale = t->lossyScale();
    s.center = t->TransformPoint(center_);
    s.rotation = t->rotation();
    const float along = std::fabs(scale[direction_]);
    // The modulo picks the two axes across the length: direction 2 reads scales 0 and 1.
    const float across = MaxAbs(scale[(direction_ + 1) % 3], scale[(direction_ + 2) % 3]);
    s.radius = std::fabs(radius_) * across;
    // The height includes both caps, so one radius comes off each half. Radius 0.25, height 2 and
    // direction 2 under scale (2, 1, 3) give radius 0.5 and half height 2 * 3 * 0.5 - 0.5 = 2.5. A
    // height too short for its caps stops at 0, which leaves a sphere.
    s.halfHeight = std::max(0.0f, std::fabs(height_) * along * 0.5f - s.radius);
    s.empty =
        !(s.radius > 0.0f) || !std::isfinite(s.radius) || !std::isfinite(s.halfHeight) || !Finite(s.center);
    return s;
}

}  // namespace engine
