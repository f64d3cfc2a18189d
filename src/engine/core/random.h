#pragma once

#include <cstdint>

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

// Seedable pseudo-random stream (xorshift128): the same seed gives the same numbers on every
// machine.
class RandomGenerator {
public:
    struct State {
        uint32_t s0, s1, s2, s3;
        friend bool operator==(const State&, const State&) = default;
    };

    explicit RandomGenerator(uint32_t seed = 0) { InitState(seed); }
    void InitState(uint32_t seed);
    State state() const { return state_; }
    void SetState(State state) { state_ = state; }

    uint32_t NextUInt();
    // [0, 1], both ends included.
    float value();
    // [min, max], both ends included.
    float Range(float min, float max);
    // [min, max): the top is excluded; min when max == min.
    int Range(int min, int max);
    Vector3 insideUnitSphere();
    Vector3 onUnitSphere();
    Vector2 insideUnitCircle();
    Quaternion rotation();

private:
    State state_{};
};

// The game's shared random stream.
class Random {
public:
    static void InitState(uint32_t seed) { generator().InitState(seed); }
    static RandomGenerator::State state() { return generator().state(); }
    static void SetState(RandomGenerator::State state) { generator().SetState(state); }
    static float value() { return generator().value(); }
    static float Range(float min, float max) { return generator().Range(min, max); }
    static int Range(int min, int max) { return generator().Range(min, max); }
    static Vector3 insideUnitSphere() { return generator().insideUnitSphere(); }
    static Vector3 onUnitSphere() { return generator().onUnitSphere(); }
    static Vector2 insideUnitCircle() { return generator().insideUnitCircle(); }
    static Quaternion rotation() { return generator().rotation(); }
    static RandomGenerator& generator();
};

}  // namespace engine
