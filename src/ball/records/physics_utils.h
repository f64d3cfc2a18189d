#pragma once

#include "engine/math/vector3.h"

// Nearest points, distances and a segment-crossing test in the ground plane (x and z; y is
// ignored where the name says XZ or ground plane).
namespace PhysicsUtils {

// The point of the segment start-end nearest to pnt (start itself when start = end).
engine::Vector3 NearestPointOnFiniteLine(const engine::Vector3& start, const engine::Vector3& end,
                                         const engine::Vector3& pnt);
// Distance from point to the line through origin along a unit direction.
float GetDistPointToLine(const engine::Vector3& origin, const engine::Vector3& direction,
                         const engine::Vector3& point);
float SquareDistanceInXZPlane(const engine::Vector3& a, const engine::Vector3& b);
// 0 collinear, 1 clockwise, 2 counter-clockwise (in x and z).
int Orientation(const engine::Vector3& p, const engine::Vector3& q, const engine::Vector3& r);
// q lies within the box spanned by p and r (bounds included).
bool OnSegment(const engine::Vector3& p, const engine::Vector3& q, const engine::Vector3& r);
// The segments p1-q1 and p2-q2 cross or touch in the ground plane.
bool DoIntersect(const engine::Vector3& p1, const engine::Vector3& q1, const engine::Vector3& p2,
                 const engine::Vector3& q2);

}  // namespace PhysicsUtils
