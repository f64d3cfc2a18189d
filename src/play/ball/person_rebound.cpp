#include "play/ball/person_rebound.h"

#include <algorithm>
#include <cmath>

namespace Ball::PersonRebound {

using engine::Vector3;

namespace {

// A solid ball (I = 2/5 m r^2) gripping the surface stops sliding once it has lost this share of
// its tangential speed; a cricket ball's cork and leather are near enough uniform.
constexpr float kGripLoss = 2.0f / 7.0f;
constexpr float kTiny = 1e-6f;
// Into the surface at less than this share of its speed, the ball has not met it.
constexpr float kGraze = 1e-3f;

}  // namespace

Vector3 RoundedNormal(const engine::Bounds& volume, const Vector3& ballCentre, const Vector3& velocity,
                      float ballRadius, const Vector3& fallback) {
    const Vector3 along(velocity.x, 0, velocity.z);
    const bool aside = std::fabs(fallback.y) < 0.7f;
    if (along.sqrMagnitude() < kTiny || !aside) {
        return fallback;
    }
    const Vector3 u = along.normalized();
    // The stadium's axis: a segment along the footprint's long side, inset by the round's radius.
    const float radius = std::min(volume.extents.x, volume.extents.z);
    const Vector3 c = volume.center;
    Vector3 axis(c.x, 0, c.z);
    if (volume.extents.x > volume.extents.z) {
        axis.x =
            std::clamp(ballCentre.x, c.x - (volume.extents.x - radius), c.x + (volume.extents.x - radius));
    } else {
        axis.z =
            std::clamp(ballCentre.z, c.z - (volume.extents.z - radius), c.z + (volume.extents.z - radius));
    }
    const Vector3 w(ballCentre.x - axis.x, 0, ballCentre.z - axis.z);
    const Vector3 across = w - u * Vector3::Dot(w, u);
    const float reach = radius + ballRadius;
    const float offset = across.magnitude();
    if (offset < kTiny || reach <= 0.0f) {
        return u * -1.0f;
    }
    const float s = std::min(offset / reach, 1.0f);
    const float k = std::sqrt(1.0f - s * s);
    return across * (s / offset) - u * k;
}

bool Meets(const Vector3& velocity, const Vector3& normal) {
    // A path that just passes the round gives a normal square to it: a dot of rounding's size.
    return Vector3::Dot(velocity, normal.normalized()) < -kGraze * velocity.magnitude();
}

Vector3 Rebound(const Vector3& velocity, const Vector3& normal, float restitution, float friction) {
    const Vector3 n = normal.normalized();
    const float in = Vector3::Dot(velocity, n);
    if (in >= 0.0f) {
        return velocity;
    }
    const Vector3 tangential = velocity - n * in;
    const float slide = tangential.magnitude();
    Vector3 kept = tangential;
    if (slide > kTiny) {
        const float loss = std::min(friction * (1.0f + restitution) * -in, kGripLoss * slide);
        kept = tangential * ((slide - loss) / slide);
    }
    return kept - n * (restitution * in);
}

}  // namespace Ball::PersonRebound
