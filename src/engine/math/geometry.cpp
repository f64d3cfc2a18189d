/*
 * Implements the text form of rectangles and boxes, and the ray tests for planes and boxes. Plane
 * keeps the rule that Dot(normal, p) + distance is 0 for points on it, and Raycast solves that
 * equation along the ray. Boxes are stored as centre and half-size, so growing around a point goes
 * through min and max corners and back with SetMinMax.
 */
#include <cmath>
#include <cstdio>

#include "engine/math/bounds.h"
#include "engine/math/plane.h"
#include "engine/math/rect.h"

namespace engine {

// Rect

std::string Rect::ToString() const {
    char buf[128];
    std::snprintf(buf, sizeof buf, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", static_cast<double>(x),
                  static_cast<double>(y), static_cast<double>(width), static_cast<double>(height));
    return buf;
}

// Plane

Plane::Plane(const Vector3& a, const Vector3& b, const Vector3& c) {
    // The order of the points sets the facing: origin, forward, right gives a normal of up.
    normal = Vector3::Cross(b - a, c - a).normalized();
    distance = -Vector3::Dot(normal, a);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    float vdot = Vector3::Dot(ray.direction, normal);
    float ndot = -Vector3::Dot(ray.origin, normal) - distance;
    if (std::fabs(vdot) < 1e-6f) {
        enter = 0.0f;
        return false;
    }
    enter = ndot / vdot;
    // A plane behind the origin leaves a negative enter and returns false.
    return enter > 0.0f;
}

// Bounds

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
    // Extents come first because the centre is built from them.
    extents = (max - min) * 0.5f;
    center = min + extents;
}

bool Bounds::Contains(const Vector3& p) const {
    Vector3 lo = min();
    Vector3 hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& p) const {
    Vector3 lo = min();
    Vector3 hi = max();
    return {Mathf::Clamp(p.x, lo.x, hi.x), Mathf::Clamp(p.y, lo.y, hi.y), Mathf::Clamp(p.z, lo.z, hi.z)};
}

bool Bounds::IntersectRay(const Ray& ray) const {
    float d;
    return IntersectRay(ray, d);
}

// Slab test.
bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // The interval starts as the whole line and shrinks axis by axis. For a box from -1 to 1 in x
    // and a ray from -5 along +x, it becomes 4 to 6, so the distance is 4.
    float tMin = -Mathf::Infinity;
    float tMax = Mathf::Infinity;
    Vector3 lo = min();
    Vector3 hi = max();
    for (int axis = 0; axis < 3; ++axis) {
        float o = ray.origin[axis];
        float d = ray.direction[axis];
        // A ray parallel to this pair of faces never crosses them, so it can hit only if it starts
        // between them.
        if (std::fabs(d) < 1e-9f) {
            if (o < lo[axis] || o > hi[axis]) {
                return false;
            }
            continue;
        }
        float t1 = (lo[axis] - o) / d;
        float t2 = (hi[axis] - o) / d;
        // Moving in the negative direction meets the max face first.
        if (t1 > t2) {
            std::swap(t1, t2);
        }
        tMin = Mathf::Max(tMin, t1);
        tMax = Mathf::Min(tMax, t2);
        // One axis is left before another is entered, so no point of the ray lies in all three
        // slabs.
        if (tMin > tMax) {
            return false;
        }
    }
    if (tMax < 0.0f) {
        return false;
    }
    distance = tMin > 0.0f ? tMin : 0.0f;
    return true;
}

void Bounds::Encapsulate(const Vector3& p) {
    SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p));
}

void Bounds::Encapsulate(const Bounds& o) {
    Encapsulate(o.center - o.extents);
    Encapsulate(o.center + o.extents);
}

void Bounds::Expand(float amount) {
    extents += Vector3(amount, amount, amount) * 0.5f;
}

void Bounds::Expand(const Vector3& amount) {
    extents += amount * 0.5f;
}

std::string Bounds::ToString() const {
    return "Center: " + center.ToString() + ", Extents: " + extents.ToString();
}

}  // namespace engine
