#include "ball/records/physics_utils.h"

#include <algorithm>
#include <cmath>

namespace PhysicsUtils {

using engine::Vector3;

Vector3 NearestPointOnFiniteLine(const Vector3& start, const Vector3& end, const Vector3& pnt) {
    const Vector3 line = end - start;
    const float length = line.magnitude();
    if (length <= 0.0f) {
        return start;
    }
    const Vector3 u = line / length;
    return start + u * std::clamp(Vector3::Dot(pnt - start, u), 0.0f, length);
}

float GetDistPointToLine(const Vector3& origin, const Vector3& direction, const Vector3& point) {
    const Vector3 v = origin - point;
    return (v - direction * Vector3::Dot(v, direction)).magnitude();
}

float SquareDistanceInXZPlane(const Vector3& a, const Vector3& b) {
    const float dx = b.x - a.x;
    const float dz = b.z - a.z;
    return dx * dx + dz * dz;
}

int Orientation(const Vector3& p, const Vector3& q, const Vector3& r) {
    const float w = (q.z - p.z) * (r.x - q.x) - (q.x - p.x) * (r.z - q.z);
    if (w == 0.0f) {
        return 0;
    }
    return w > 0.0f ? 1 : 2;
}

bool OnSegment(const Vector3& p, const Vector3& q, const Vector3& r) {
    return q.x <= std::max(p.x, r.x) && q.x >= std::min(p.x, r.x) && q.z <= std::max(p.z, r.z) &&
           q.z >= std::min(p.z, r.z);
}

bool DoIntersect(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2) {
    const int o1 = Orientation(p1, q1, p2);
    const int o2 = Orientation(p1, q1, q2);
    const int o3 = Orientation(p2, q2, p1);
    const int o4 = Orientation(p2, q2, q1);
    if (o1 != o2 && o3 != o4) {
        return true;
    }
    return (o1 == 0 && OnSegment(p1, p2, q1)) || (o2 == 0 && OnSegment(p1, q2, q1)) ||
           (o3 == 0 && OnSegment(p2, p1, q2)) || (o4 == 0 && OnSegment(p2, q1, q2));
}

}  // namespace PhysicsUtils
