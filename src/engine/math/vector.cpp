/*
 * Holds the out-of-line maths for the 2D, 3D and 4D vectors: normalising, interpolation, stepping,
 * projection, angles, damping and text. Clamped interpolations limit t to [0, 1] first. The 3D
 * direction blends split a vector into unit direction and length, turn the direction through a
 * quaternion and scale it back. Very short vectors get explicit fallbacks where a division would
 * otherwise blow up.
 */
#include <cstdio>

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {
namespace {

// Length at or below which normalized() gives zero instead of dividing; Slerp and RotateTowards
// use it to decide whether a vector has a usable direction.
constexpr float kNormalizeEpsilon = 1e-5f;

// The values are always passed as four doubles; printf ignores arguments beyond those the format
// uses, so shorter vectors can leave c and d at their defaults.
std::string Format(const char* fmt, float a, float b, float c = 0, float d = 0) {
    char buf[128];
    std::snprintf(buf, sizeof buf, fmt, static_cast<double>(a), static_cast<double>(b),
                  static_cast<double>(c), static_cast<double>(d));
    return buf;
}

}  // namespace

// Vector2

Vector2 Vector2::normalized() const {
    float m = magnitude();
    return m > kNormalizeEpsilon ? *this / m : zero;
}

std::string Vector2::ToString() const {
    return Format("(%.2f, %.2f)", x, y);
}

float Vector2::Distance(const Vector2& a, const Vector2& b) {
    return (a - b).magnitude();
}

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return a + (b - a) * t;
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    Vector2 d = target - current;
    float dist = d.magnitude();
    // The separate zero test matters for a negative step, which moves away from the target:
    // without it, equal points would divide by zero.
    if (dist <= maxDistanceDelta || dist == 0.0f) {
        return target;
    }
    return current + d / dist * maxDistanceDelta;
}

Vector2 Vector2::Reflect(const Vector2& direction, const Vector2& normal) {
    return direction - 2.0f * Dot(direction, normal) * normal;
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    float sq = v.sqrMagnitude();
    // Comparing squares saves the square root for vectors that are already short enough.
    if (sq > maxLength * maxLength) {
        return v / std::sqrt(sq) * maxLength;
    }
    return v;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the cosine of parallel vectors just past 1, and acos would then return
    // NaN.
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    float unsignedAngle = Angle(from, to);
    // The sign comes from the 2D cross product: from (1, 0) to (0, 1) it is 1, giving +90.
    float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
    return unsignedAngle * sign;
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    // The 3D version needs a Vector3 reference for the velocity, so it works on a local that is
    // copied back afterwards.
    Vector3 v = currentVelocity;
    Vector3 r = Vector3::SmoothDamp(current, target, v, smoothTime, maxSpeed, deltaTime);
    currentVelocity = v;
    return r;
}

// Vector3

Vector3 Vector3::normalized() const {
    float m = magnitude();
    return m > kNormalizeEpsilon ? *this / m : zero;
}

std::string Vector3::ToString() const {
    return Format("(%.2f, %.2f, %.2f)", x, y, z);
}

float Vector3::Distance(const Vector3& a, const Vector3& b) {
    return (a - b).magnitude();
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    Vector3 d = target - current;
    float dist = d.magnitude();
    if (dist <= maxDistanceDelta || dist == 0.0f) {
        return target;
    }
    return current + d / dist * maxDistanceDelta;
}

namespace {

// Some unit vector perpendicular to v (v normalised).
Vector3 AnyPerpendicular(const Vector3& v) {
    // Up fails as a helper when v is nearly vertical, because the cross product vanishes; right is
    // then far from parallel to v.
    Vector3 axis = Vector3::Cross(v, Vector3::up);
    if (axis.sqrMagnitude() < 1e-8f) {
        axis = Vector3::Cross(v, Vector3::right);
    }
    return axis.normalized();
}

// Turns unit vector a towards unit vector b by `radians` (any amount).
Vector3 TurnTowards(const Vector3& a, const Vector3& b, float radians) {
    Vector3 axis = Vector3::Cross(a, b);
    // Parallel or opposite vectors span no plane. For opposite ones any perpendicular axis gives a
    // valid half turn.
    if (axis.sqrMagnitude() < 1e-12f) {
        axis = AnyPerpendicular(a);
    }
    return Quaternion::AngleAxis(radians * Mathf::Rad2Deg, axis) * a;
}

}  // namespace

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    t = Mathf::Clamp01(t);
    float ma = a.magnitude();
    float mb = b.magnitude();
    // A vector this short has no direction to turn, so the blend becomes a straight line.
    if (ma < kNormalizeEpsilon || mb < kNormalizeEpsilon) {
        return LerpUnclamped(a, b, t);
    }
    Vector3 na = a / ma;
    Vector3 nb = b / mb;
    float angle = std::acos(Mathf::Clamp(Dot(na, nb), -1.0f, 1.0f));
    // Direction and length blend separately: halfway from (1, 0, 0) to (0, 3, 0) is a 45 degree
    // turn with length 2, about (1.41, 1.41, 0).
    return TurnTowards(na, nb, angle * t) * Mathf::LerpUnclamped(ma, mb, t);
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    float mc = current.magnitude();
    float mt = target.magnitude();
    if (mc > kNormalizeEpsilon && mt > kNormalizeEpsilon) {
        Vector3 nc = current / mc;
        Vector3 nt = target / mt;
        float angle = std::acos(Mathf::Clamp(Dot(nc, nt), -1.0f, 1.0f));
        float newMagnitude = Mathf::MoveTowards(mc, mt, maxMagnitudeDelta);
        // Returning the target's own direction lands on it exactly instead of turning past it.
        if (angle <= maxRadiansDelta || angle < 1e-6f) {
            return nt * newMagnitude;
        }
        // The two limits act independently: from length 1 towards length 3, with limits of 0.5
        // radians and 1 unit, the result has turned 0.5 radians and has length 2.
        return TurnTowards(nc, nt, maxRadiansDelta) * newMagnitude;
    }
    return MoveTowards(current, target, maxMagnitudeDelta);
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    float sq = v.sqrMagnitude();
    if (sq > maxLength * maxLength) {
        return v / std::sqrt(sq) * maxLength;
    }
    return v;
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    float sq = onNormal.sqrMagnitude();
    if (sq < Mathf::Epsilon) {
        return zero;
    }
    // Dividing by the squared length means onNormal need not be unit length: (3, 4, 0) onto (2, 0,
    // 0) is (2, 0, 0) * 6 / 4 = (3, 0, 0).
    return onNormal * Dot(v, onNormal) / sq;
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    // For a near-zero normal Project returns zero, so v comes back unchanged.
    return v - Project(v, planeNormal);
}

Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& normal) {
    // The normal must be unit length: (1, -1, 0) off (0, 1, 0) has dot -1 and becomes (1, 1, 0).
    return direction - 2.0f * Dot(direction, normal) * normal;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    float unsignedAngle = Angle(from, to);
    // The axis only decides the sign; the size remains the full angle between the vectors, not the
    // angle seen around the axis.
    float sign = Mathf::Sign(Dot(axis, Cross(from, to)));
    return unsignedAngle * sign;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates e^-x for a critically damped spring. With smoothTime 0.5 and deltaTime 0.1,
    // omega is 4, x is 0.4 and the result is about 0.670.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    Vector3 originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    // Limits speed by shortening the gap the spring sees. The goal is then rebuilt from current,
    // so it may lie short of the real target, which originalTo keeps for the overshoot test.
    change = ClampMagnitude(change, maxChange);
    Vector3 to = current - change;
    Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    // From rest, 10 units away with the factors above, temp is 4 and the remaining gap is 14 *
    // 0.670, about 9.38. A deltaTime of 0 leaves position and velocity unchanged.
    Vector3 output = to + (change + temp) * exp;
    // Never overshoot the target.
    if (Dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        // output already equals the target, so the velocity becomes zero; the guard avoids 0 / 0.
        currentVelocity = deltaTime > 0.0f ? (output - originalTo) / deltaTime : zero;
    }
    return output;
}

// Vector4

Vector4 Vector4::normalized() const {
    float m = magnitude();
    return m > kNormalizeEpsilon ? *this / m : zero;
}

std::string Vector4::ToString() const {
    return Format("(%.2f, %.2f, %.2f, %.2f)", x, y, z, w);
}

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}

}  // namespace engine
