#pragma once

// Exact first touch of a moving sphere (or, with radius 0, a ray) against a collider's world
// shape. Bullet's casts find which colliders a path meets, within a tolerance that on an edge of
// a thin box is a centimetre or more; these solve the time, point and normal exactly.

#include "engine/math/vector3.h"
#include "engine/physics/collider.h"

namespace engine::detail {

struct ShapeCast {
    float fraction = 0.0f;  // of the way from a to b
    Vector3 point;          // on the shape's surface
    Vector3 normal;         // unit, outward from the shape (towards the moving sphere's centre)
    bool startedInside = false;
};

// The first touch for a sphere of `radius` whose centre moves from a to b; false when it does
// not touch on the way. A start already touching gives fraction 0 and startedInside.
bool CastSphere(const ColliderShape& shape, const Vector3& a, const Vector3& b, float radius, ShapeCast& out);

}  // namespace engine::detail
