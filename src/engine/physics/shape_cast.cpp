#include "engine/physics/shape_cast.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {
namespace {

// Double precision inside: the inputs are floats, and the answers come back as floats.
struct D3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    D3() = default;
    D3(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
    explicit D3(const Vector3& v) : x(v.x), y(v.y), z(v.z) {}
    double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    double& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    Vector3 ToFloat() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }
};
D3 operator+(const D3& a, const D3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
D3 operator-(const D3& a, const D3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
D3 operator*(const D3& a, double s) {
    return {a.x * s, a.y * s, a.z * s};
}
double Dot(const D3& a, const D3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
double Length(const D3& a) {
    return std::sqrt(Dot(a, a));
}

constexpr double kNone = std::numeric_limits<double>::infinity();

// First t in [0, 1] at which |m + t d| reaches s, m outside; kNone when never.
double EnterSphere(const D3& m, const D3& d, double s) {
    const double a = Dot(d, d);
    const double b = Dot(m, d);
    const double c = Dot(m, m) - s * s;
    if (a <= 0.0 || b >= 0.0) {
        return kNone;  // not moving, or moving away
    }
    const double disc = b * b - a * c;
    if (disc < 0.0) {
        return kNone;
    }
    const double t = (-b - std::sqrt(disc)) / a;
    return t >= 0.0 && t <= 1.0 ? t : kNone;
}

// A capsule from p to q of radius s: the body, then the end spheres.
double EnterCapsule(const D3& o, const D3& d, const D3& p, const D3& q, double s) {
    double best = std::min(EnterSphere(o - p, d, s), EnterSphere(o - q, d, s));
    const D3 e = q - p;
    const double ee = Dot(e, e);
    if (ee > 0.0) {
        const D3 m = o - p;
        const D3 mPerp = m - e * (Dot(m, e) / ee);
        const D3 dPerp = d - e * (Dot(d, e) / ee);
        const double t = EnterSphere(mPerp, dPerp, s);
        if (t != kNone) {
            const double along = Dot(m + d * t, e) / ee;
            if (along >= 0.0 && along <= 1.0) {
                best = std::min(best, t);
            }
        }
    }
    return best;
}

// A box of half size h about the origin; `axis` tells which face was entered.
double EnterBox(const D3& o, const D3& d, const D3& h, int& axis) {
    double enter = 0.0;
    double exit = 1.0;
    axis = -1;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0.0) {
            if (o[i] < -h[i] || o[i] > h[i]) {
                return kNone;
            }
            continue;
        }
        double a = (-h[i] - o[i]) / d[i];
        double b = (h[i] - o[i]) / d[i];
        if (a > b) {
            std::swap(a, b);
        }
        if (a > enter) {
            enter = a;
            axis = i;
        }
        exit = std::min(exit, b);
        if (enter > exit) {
            return kNone;
        }
    }
    return axis >= 0 ? enter : kNone;
}

D3 ClampToBox(const D3& p, const D3& h) {
    return {std::clamp(p.x, -h.x, h.x), std::clamp(p.y, -h.y, h.y), std::clamp(p.z, -h.z, h.z)};
}

D3 ClosestOnSegment(const D3& x, const D3& p, const D3& q) {
    const D3 e = q - p;
    const double ee = Dot(e, e);
    const double t = ee > 0.0 ? std::clamp(Dot(x - p, e) / ee, 0.0, 1.0) : 0.0;
    return p + e * t;
}

D3 Rotate(const Quaternion& q, const D3& v) {
    // The rotation's basis in double, from the engine's own quaternion product.
    const D3 x(q * Vector3::right);
    const D3 y(q * Vector3::up);
    const D3 z(q * Vector3::forward);
    return x * v.x + y * v.y + z * v.z;
}

D3 Unrotate(const Quaternion& q, const D3& v) {
    const D3 x(q * Vector3::right);
    const D3 y(q * Vector3::up);
    const D3 z(q * Vector3::forward);
    return {Dot(x, v), Dot(y, v), Dot(z, v)};
}

Vector3 Unit(const D3& v) {
    const double length = Length(v);
    return length > 0.0 ? (v * (1.0 / length)).ToFloat() : Vector3::zero;
}

bool CastBox(const ColliderShape& shape, const D3& a, const D3& b, double r, ShapeCast& out) {
    const D3 c(shape.center);
    const D3 h(shape.halfExtents);
    const D3 o = Unrotate(shape.rotation, a - c);
    const D3 d = Unrotate(shape.rotation, b - a);
    const D3 startClosest = ClampToBox(o, h);
    double t = kNone;
    int axis = -1;
    if (Length(o - startClosest) <= r) {
        t = 0.0;
        out.startedInside = true;
    } else {
        // The box grown by r: three boxes grown along one axis each, and the twelve edges as
        // capsules of radius r.
        for (int i = 0; i < 3; ++i) {
            D3 grown = h;
            grown[i] += r;
            int entered = -1;
            const double ti = EnterBox(o, d, grown, entered);
            if (ti < t) {
                t = ti;
                axis = entered;
            }
        }
        if (r > 0.0) {
            for (int i = 0; i < 3; ++i) {
                const int j = (i + 1) % 3;
                const int k = (i + 2) % 3;
                for (int sj = -1; sj <= 1; sj += 2) {
                    for (int sk = -1; sk <= 1; sk += 2) {
                        D3 p;
                        p[i] = -h[i];
                        p[j] = sj * h[j];
                        p[k] = sk * h[k];
                        D3 q = p;
                        q[i] = h[i];
                        const double ti = EnterCapsule(o, d, p, q, r);
                        if (ti < t) {
                            t = ti;
                            axis = -1;
                        }
                    }
                }
            }
        }
    }
    if (t == kNone) {
        return false;
    }
    const D3 at = o + d * t;
    const D3 closest = ClampToBox(at, h);
    D3 normal = at - closest;
    if (Length(normal) < 1e-9 * std::max(1.0, Length(h))) {
        // On the surface itself (a ray, or a touch exactly at the start): the face entered.
        normal = D3();
        if (axis >= 0) {
            normal[axis] = d[axis] > 0.0 ? -1.0 : 1.0;
        }
    }
    out.fraction = static_cast<float>(t);
    out.point = (c + Rotate(shape.rotation, closest)).ToFloat();
    out.normal = Unit(Rotate(shape.rotation, normal));
    return out.normal != Vector3::zero || out.startedInside;
}

bool CastRound(const ColliderShape& shape, const D3& a, const D3& b, double r, ShapeCast& out) {
    // A sphere is a capsule whose two ends coincide.
    const D3 c(shape.center);
    D3 p = c;
    D3 q = c;
    if (shape.kind == ColliderShape::Kind::Capsule) {
        D3 axis;
        axis[shape.axis] = shape.halfHeight;
        const D3 half = Rotate(shape.rotation, axis);
        p = c - half;
        q = c + half;
    }
    const double s = static_cast<double>(shape.radius) + r;
    const D3 d = b - a;
    double t = kNone;
    if (Length(a - ClosestOnSegment(a, p, q)) <= s) {
        t = 0.0;
        out.startedInside = true;
    } else {
        t = EnterCapsule(a, d, p, q, s);
    }
    if (t == kNone) {
        return false;
    }
    const D3 at = a + d * t;
    const D3 core = ClosestOnSegment(at, p, q);
    const D3 toward = at - core;
    const double length = Length(toward);
    if (length <= 0.0) {
        out.fraction = static_cast<float>(t);
        out.point = at.ToFloat();
        out.normal = Unit(d * -1.0);
        return out.normal != Vector3::zero;
    }
    out.fraction = static_cast<float>(t);
    out.point = (core + toward * (static_cast<double>(shape.radius) / length)).ToFloat();
    out.normal = (toward * (1.0 / length)).ToFloat();
    return true;
}

}  // namespace

bool CastSphere(const ColliderShape& shape, const Vector3& a, const Vector3& b, float radius,
                ShapeCast& out) {
    out = ShapeCast{};
    if (shape.empty || !(radius >= 0.0f)) {
        return false;
    }
    const D3 from(a);
    const D3 to(b);
    if (shape.kind == ColliderShape::Kind::Box) {
        return CastBox(shape, from, to, radius, out);
    }
    return CastRound(shape, from, to, radius, out);
}

}  // namespace engine::detail
