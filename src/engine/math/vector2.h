/*
 * Defines the 2D float vector, its component-wise operators and an integer companion. Small
 * operations are inline here, while those needing fallbacks or several steps are only declared.
 * Comparison of float vectors is tolerant and that of integer vectors exact, so the choice of type
 * decides what equal means.
 */
#pragma once

#include <cmath>
#include <string>

#include "engine/math/mathf.h"

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    // Declared const here and defined constexpr below the struct, since a constexpr member of the
    // class's own type needs the complete type.
    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;

    // Index 0 is x and any other value gives y; there is no range check.
    float operator[](int i) const { return i == 0 ? x : y; }
    float& operator[](int i) { return i == 0 ? x : y; }
    void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }

    // Avoids the square root, which is enough for comparing lengths against a squared limit.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector2 normalized() const;
    // A vector too short to normalise becomes zero, so the result is not certain to have length 1.
    void Normalize() { *this = normalized(); }
    // "(x.xx, y.yy)"
    std::string ToString() const;

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b);
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    static Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Min(const Vector2& a, const Vector2& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static Vector2 Max(const Vector2& a, const Vector2& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    // Turns v a quarter turn counter-clockwise with y up: (1, 0) becomes (0, 1).
    static Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    static Vector2 Reflect(const Vector2& direction, const Vector2& normal);
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
    // Unsigned angle in degrees.
    static float Angle(const Vector2& from, const Vector2& to);
    // Signed angle in degrees, positive counter-clockwise.
    static float SignedAngle(const Vector2& from, const Vector2& to);
    // currentVelocity is both input and output: the caller keeps it between calls and passes the
    // same variable each step.
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);
};

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator-(const Vector2& a) {
    return {-a.x, -a.y};
}
constexpr Vector2 operator*(const Vector2& a, float d) {
    return {a.x * d, a.y * d};
}
constexpr Vector2 operator*(float d, const Vector2& a) {
    return {a.x * d, a.y * d};
}
// Multiplies per component, giving the same result as Scale; use Dot for the scalar product.
constexpr Vector2 operator*(const Vector2& a, const Vector2& b) {
    return {a.x * b.x, a.y * b.y};
}
// The divisor is not checked, so dividing by zero yields infinities or NaN, which is why
// normalized() tests the length first.
constexpr Vector2 operator/(const Vector2& a, float d) {
    return {a.x / d, a.y / d};
}
constexpr Vector2 operator/(const Vector2& a, const Vector2& b) {
    return {a.x / b.x, a.y / b.y};
}
// The compound operators are free functions built on the binary ones, and return the left operand
// so that calls can be chained.
inline Vector2& operator+=(Vector2& a, const Vector2& b) {
    return a = a + b;
}
inline Vector2& operator-=(Vector2& a, const Vector2& b) {
    return a = a - b;
}
inline Vector2& operator*=(Vector2& a, float d) {
    return a = a * d;
}
inline Vector2& operator/=(Vector2& a, float d) {
    return a = a / d;
}
// Equality within 1e-5 of distance, as the game expects of positions.
constexpr bool operator==(const Vector2& a, const Vector2& b) {
    // The limit is the squared distance, which avoids a square root. Such equality is not
    // transitive: points 0.8e-5 apart in a row match their neighbours, but the first and third
    // differ.
    return (a - b).sqrMagnitude() < 9.99999944e-11f;
}
// Defined as the negation so both operators share one tolerance; a vector holding NaN is unequal
// even to itself.
constexpr bool operator!=(const Vector2& a, const Vector2& b) {
    return !(a == b);
}

struct Vector2Int {
    int x = 0;
    int y = 0;
    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    // The conversion is implicit, so adding two Vector2Int values uses the float operators and
    // yields a Vector2. Beyond 2^24 in size, a float can no longer hold every integer exactly.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    // Compares the integers directly, with no tolerance and no conversion to float.
    friend constexpr bool operator==(const Vector2Int&, const Vector2Int&) = default;
};

}  // namespace engine
