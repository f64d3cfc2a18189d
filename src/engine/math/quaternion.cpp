/*
 * Implements rotations as quaternions, with glm doing the products, slerp and matrix conversions.
 * Angles cross the public interface in degrees and become radians only for the trigonometry. Slerp
 * and Lerp clamp t and defer to their unclamped forms, while RotateTowards uses Angle to turn a
 * step limit into a slerp fraction. Inputs too short to give a direction or a rotation mostly fall
 * back to identity.
 */
#include "engine/math/quaternion.h"

#include <cmath>
#include <cstdio>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/quaternion.hpp>

#include "engine/math/glm_convert.h"

namespace engine {

using detail::FromGlm;
using detail::ToGlm;

namespace {

float Wrap360(float degrees) {
    // fmod keeps the sign of its input, so -450 gives -90 here and 270 after the correction.
    float r = std::fmod(degrees, 360.0f);
    if (r < 0.0f) {
        r += 360.0f;
    }
    // A tiny negative remainder such as -1e-9 rounds to exactly 360 when 360 is added; this brings
    // it to 0 and keeps the range half open.
    if (r >= 360.0f) {
        r -= 360.0f;
    }
    return r;
}

}  // namespace

Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return FromGlm(ToGlm(a) * ToGlm(b));
}

Vector3 operator*(const Quaternion& q, const Vector3& v) {
    return FromGlm(ToGlm(q) * ToGlm(v));
}

bool operator==(const Quaternion& a, const Quaternion& b) {
    // For unit quaternions the dot is the cosine of half the angle between them, so this limit
    // accepts about 0.16 degrees of difference.
    return std::fabs(Quaternion::Dot(a, b)) > 0.999999f;
}

Quaternion Quaternion::normalized() const {
    float m = std::sqrt(Dot(*this, *this));
    if (m < Mathf::Epsilon) {
        return identity;
    }
    return {x / m, y / m, z / m, w / m};
}

std::string Quaternion::ToString() const {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.5f, %.5f, %.5f, %.5f)", static_cast<double>(x), static_cast<double>(y),
                  static_cast<double>(z), static_cast<double>(w));
    return buf;
}

// Rotation = Ry(yaw) * Rx(pitch) * Rz(roll).
Quaternion Quaternion::Euler(float ex, float ey, float ez) {
    glm::quat qx = glm::angleAxis(ex * Mathf::Deg2Rad, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(ey * Mathf::Deg2Rad, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(ez * Mathf::Deg2Rad, glm::vec3(0, 0, 1));
    return FromGlm(qy * qx * qz);
}

Vector3 Quaternion::eulerAngles() const {
    glm::mat3 m = glm::mat3_cast(ToGlm(normalized()));
    // glm is column-major: m[col][row].
    float m00 = m[0][0], m02 = m[2][0], m10 = m[0][1], m11 = m[1][1], m12 = m[2][1], m20 = m[0][2],
          m22 = m[2][2];
    float pitch;
    float yaw;
    float roll;
    // In Ry * Rx * Rz, m12 is -sin(pitch). The four elements read by atan2 below share the factor
    // cos(pitch), which vanishes near the poles and would leave yaw and roll undefined.
    if (m12 < 0.99999f && m12 > -0.99999f) {
        pitch = std::asin(-m12);
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: roll folds into yaw.
        pitch = m12 <= -0.99999f ? Mathf::PI / 2.0f : -Mathf::PI / 2.0f;
        // Only the combined turn can be recovered here: pitch 90, yaw 50, roll 20 comes back as
        // pitch 90, yaw 30, roll 0.
        yaw = std::atan2(-m20, m00);
        roll = 0.0f;
    }
    return {Wrap360(pitch * Mathf::Rad2Deg), Wrap360(yaw * Mathf::Rad2Deg), Wrap360(roll * Mathf::Rad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0.0f) {
        return identity;
    }
    return FromGlm(glm::angleAxis(angle * Mathf::Deg2Rad, ToGlm(n)));
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) {
        return identity;
    }
    // Up cross forward gives the right axis: +y cross +z is +x.
    Vector3 r = Vector3::Cross(upwards, f);
    if (r.sqrMagnitude() < 1e-12f) {
        // Up parallel to forward: turn +z onto forward by the shortest arc.
        return FromToRotation(Vector3::forward, f);
    }
    r = r.normalized();
    // Up is rebuilt because upwards need not be perpendicular to f. Both f and r are unit length
    // and at right angles, so u needs no normalising.
    Vector3 u = Vector3::Cross(f, r);
    glm::mat3 m(ToGlm(r), ToGlm(u), ToGlm(f));
    return FromGlm(glm::normalize(glm::quat_cast(m)));
}

Quaternion Quaternion::FromToRotation(const Vector3& fromDirection, const Vector3& toDirection) {
    Vector3 a = fromDirection.normalized();
    Vector3 b = toDirection.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) {
        return identity;
    }
    return FromGlm(glm::rotation(ToGlm(a), ToGlm(b)));
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    return FromGlm(glm::inverse(ToGlm(q)));
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // glm::slerp flips one end when the dot is negative, so the turn takes the shorter way round.
    return FromGlm(glm::normalize(glm::slerp(ToGlm(a), ToGlm(b), t)));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion c = b;
    // b and -b are the same rotation; picking the one on a's side blends along the shorter way.
    if (Dot(a, b) < 0.0f) {
        c = {-b.x, -b.y, -b.z, -b.w};
    }
    Quaternion r{a.x + (c.x - a.x) * t, a.y + (c.y - a.y) * t, a.z + (c.z - a.z) * t, a.w + (c.w - a.w) * t};
    return r.normalized();
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // Rounding can push the dot above 1, where acos would return NaN.
    float dot = Mathf::Min(std::fabs(Dot(a.normalized(), b.normalized())), 1.0f);
    // Near-equal rotations give exactly 0, which RotateTowards tests for before dividing by the
    // angle.
    return dot > 0.999999f ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.0f) {
        return to;
    }
    // With 90 degrees to go and a limit of 30, the fraction is 1/3; the cap at 1 stops at the
    // target.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

}  // namespace engine
