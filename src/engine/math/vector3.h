/*
 * Provides a three-float vector as a plain value type, with component arithmetic, products,
 * tolerant equality and a whole-number companion that converts to it. Short calculations are
 * defined inline here, while the longer ones, such as the interpolations and angles, are only
 * declared. The static forms of length and normalization forward to the instance members, so both
 * give the same result. Nothing is shared or cached: lengths are worked out again from the
 * components at each call.
 */
#pragma once

#include <cmath>
#include <limits>
#include <string>

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"

namespace engine {

// Left-handed, y up, z along the pitch: forward is +z, right is +x.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Vector2 (1, 2) becomes (1, 2, 0). The conversion back drops z, so (1, 2, 3) comes out of a
    // round trip through Vector2 as (1, 2, 0).
    constexpr Vector3(const Vector2& v)
        : x(v.x), y(v.y), z(0.0f) {}                       // NOLINT: implicit like the game expects
    constexpr operator Vector2() const { return {x, y}; }  // NOLINT

    // The constants are only declared here because the struct is still incomplete at this point;
    // their values follow below the class.
    static const Vector3 zero;
    static const Vector3 one;
    static const Vector3 up;
    static const Vector3 down;
    static const Vector3 left;
    static const Vector3 right;
    static const Vector3 forward;
    static const Vector3 back;
    static const Vector3 positiveInfinity;
    static const Vector3 negativeInfinity;

    // There is no range check: 0 gives x, 1 gives y and any other index gives z.
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    void Set(float newX, float newY, float newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }

    // Comparing squared lengths avoids the square root, but the limit must then be squared too:
    // (3, 4, 0) gives 25 here and 5 from magnitude().
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Zero for vectors shorter than 1e-5.
    Vector3 normalized() const;
    // Changes this vector in place, unlike the static Normalize(v), which leaves its argument
    // alone and returns the result.
    void Normalize() { *this = normalized(); }
    // "(x.xx, y.yy, z.zz)"
    std::string ToString() const;
    // Its fields for a record written as JSON (engine/json/record.h): {"x":..,"y":..,"z":..}.
    template <class V>
    void Fields(V& v) {
        // The members are passed as lvalues, so a visitor that takes references can fill them as
        // well as read them.
        v("x", x);
        v("y", y);
        v("z", z);
    }

    static constexpr float Dot(const Vector3& a, const Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    // The order of the arguments sets the sign: Cross(right, up) is (0, 0, 1), forward, and
    // Cross(up, right) is back. Parallel vectors give zero.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b);
    static float Magnitude(const Vector3& v) { return v.magnitude(); }
    static constexpr float SqrMagnitude(const Vector3& v) { return v.sqrMagnitude(); }
    static Vector3 Normalize(const Vector3& v) { return v.normalized(); }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
    // Spherical interpolation of direction with linear interpolation of length.
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    // Turns current towards target by at most maxRadiansDelta and changes its length by at most
    // maxMagnitudeDelta.
    static Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                                 float maxMagnitudeDelta);
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    // Works on each component alone, so the result may equal neither input: (1, 5, 0) and (3, 2,
    // 0) give (1, 2, 0).
    static Vector3 Min(const Vector3& a, const Vector3& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static Vector3 Max(const Vector3& a, const Vector3& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    static Vector3 Reflect(const Vector3& direction, const Vector3& normal);
    // Unsigned angle in degrees, 0 to 180.
    static float Angle(const Vector3& from, const Vector3& to);
    // Angle in degrees, signed by the turn's direction about axis.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);
    // The fifth argument is deltaTime here but maxSpeed in the six-argument form. Speed is left
    // unlimited by passing infinity. currentVelocity is passed by reference, so the caller owns
    // that state.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                              float smoothTime, float deltaTime) {
        return SmoothDamp(current, target, currentVelocity, smoothTime, Mathf::Infinity, deltaTime);
    }
};

// Being inline, these definitions may be included by many source files and still name one object
// each.
inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};
inline constexpr Vector3 Vector3::positiveInfinity{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector3 Vector3::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity};

constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator-(const Vector3& a) {
    return {-a.x, -a.y, -a.z};
}
constexpr Vector3 operator*(const Vector3& a, float d) {
    return {a.x * d, a.y * d, a.z * d};
}
constexpr Vector3 operator*(float d, const Vector3& a) {
    return {a.x * d, a.y * d, a.z * d};
}
// A zero divisor is not checked; under IEEE arithmetic the components become infinities or NaN.
constexpr Vector3 operator/(const Vector3& a, float d) {
    return {a.x / d, a.y / d, a.z / d};
}
inline Vector3& operator+=(Vector3& a, const Vector3& b) {
    return a = a + b;
}
inline Vector3& operator-=(Vector3& a, const Vector3& b) {
    return a = a - b;
}
inline Vector3& operator*=(Vector3& a, float d) {
    return a = a * d;
}
inline Vector3& operator/=(Vector3& a, float d) {
    return a = a / d;
}
// Equality within 1e-5 of distance, as the game expects of positions.
constexpr bool operator==(const Vector3& a, const Vector3& b) {
    // The limit is 1e-5 squared, which saves a square root. A gap of 0.000005 squares to 2.5e-11
    // and counts as equal; 0.00002 squares to 4e-10 and does not. Equality is therefore not
    // transitive, so it does not suit hash keys.
    return (a - b).sqrMagnitude() < 9.99999944e-11f;
}
constexpr bool operator!=(const Vector3& a, const Vector3& b) {
    return !(a == b);
}

// Equality is exact here, unlike Vector3's. The conversion to Vector3 is implicit and there is
// none back; integers beyond 2^24 in size may be rounded by it.
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;
    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x_, int y_, int z_) : x(x_), y(y_), z(z_) {}
    constexpr operator Vector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
    friend constexpr bool operator==(const Vector3Int&, const Vector3Int&) = default;
};

}  // namespace engine
