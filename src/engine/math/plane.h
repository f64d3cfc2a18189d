#pragma once

#include "engine/math/ray.h"
#include "engine/math/vector3.h"

namespace engine {

// Points p with Dot(normal, p) + distance == 0.
struct Plane {
    Vector3 normal = Vector3::up;
    float distance = 0.0f;

    Plane() = default;
    Plane(const Vector3& inNormal, float d) : normal(inNormal.normalized()), distance(d) {}
    Plane(const Vector3& inNormal, const Vector3& inPoint)
        : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}
    // Through three points, facing by the left-hand rule of a, b, c.
    Plane(const Vector3& a, const Vector3& b, const Vector3& c);

    float GetDistanceToPoint(const Vector3& point) const { return Vector3::Dot(normal, point) + distance; }
    bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
    bool SameSide(const Vector3& a, const Vector3& b) const { return GetSide(a) == GetSide(b); }
    Vector3 ClosestPointOnPlane(const Vector3& point) const {
        return point - normal * GetDistanceToPoint(point);
    }
    Plane flipped() const { return Plane(-normal, -distance); }
    void Flip() { *this = flipped(); }
    // True when the ray hits the plane ahead of its origin; enter is the distance along the ray
    // (0 for a ray parallel to the plane, negative when the plane is behind).
    bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
