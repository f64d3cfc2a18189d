#include "engine/core/random.h"

#include <cmath>

namespace engine {

void RandomGenerator::InitState(uint32_t seed) {
    state_.s0 = seed;
    state_.s1 = state_.s0 * 1812433253u + 1u;
    state_.s2 = state_.s1 * 1812433253u + 1u;
    state_.s3 = state_.s2 * 1812433253u + 1u;
}

uint32_t RandomGenerator::NextUInt() {
    uint32_t t = state_.s0 ^ (state_.s0 << 11);
    state_.s0 = state_.s1;
    state_.s1 = state_.s2;
    state_.s2 = state_.s3;
    state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t ^ (t >> 8);
    return state_.s3;
}

float RandomGenerator::value() {
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

float RandomGenerator::Range(float min, float max) {
    float t = value();
    float r = min + (max - min) * t;
    // Keep the ends reachable and never step past them through rounding.
    if (min <= max) {
        return r < min ? min : (r > max ? max : r);
    }
    return r > min ? min : (r < max ? max : r);
}

int RandomGenerator::Range(int min, int max) {
    if (min == max) {
        return min;
    }
    if (min < max) {
        auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
        return static_cast<int>(min + static_cast<int64_t>(NextUInt() % span));
    }
    auto span = static_cast<uint32_t>(static_cast<int64_t>(min) - max);
    return static_cast<int>(min - static_cast<int64_t>(NextUInt() % span));
}

Vector3 RandomGenerator::insideUnitSphere() {
    for (;;) {
        // Drawn in a fixed order (z, y, x): compilers order the arguments of one call differently,
        // and a seed must give the same stream whichever built the game.
        const float z = value() * 2.0f - 1.0f;
        const float y = value() * 2.0f - 1.0f;
        const float x = value() * 2.0f - 1.0f;
        Vector3 p(x, y, z);
        if (p.sqrMagnitude() <= 1.0f) {
            return p;
        }
    }
}

Vector3 RandomGenerator::onUnitSphere() {
    for (;;) {
        Vector3 p = insideUnitSphere();
        float m = p.sqrMagnitude();
        if (m > 1e-6f) {
            return p / std::sqrt(m);
        }
    }
}

Vector2 RandomGenerator::insideUnitCircle() {
    for (;;) {
        const float y = value() * 2.0f - 1.0f;
        const float x = value() * 2.0f - 1.0f;
        Vector2 p(x, y);
        if (p.sqrMagnitude() <= 1.0f) {
            return p;
        }
    }
}

// Uniform over rotations (Shoemake).
Quaternion RandomGenerator::rotation() {
    float u1 = value();
    float u2 = value() * 2.0f * Mathf::PI;
    float u3 = value() * 2.0f * Mathf::PI;
    float a = std::sqrt(1.0f - u1);
    float b = std::sqrt(u1);
    return Quaternion(a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)).normalized();
}

RandomGenerator& Random::generator() {
    static RandomGenerator g(0);
    return g;
}

}  // namespace engine
