#pragma once

#include <string>
#include <vector>

#include "engine/math/vector3.h"

namespace engine::json {
class Value;
}

// The ball's tuning table, read once from the ball's template (CommonResources/pfBall) and
// checked. A record made without content holds the defaults below. World units throughout;
// velocities are per flight second (`ballTimeScale` flight seconds pass per game second). A
// flight second is a real second: a delivery is a real one, drawn on the slowed clock.
struct BallTuning {
    // A rolling ball keeps this share of its velocity at every fixed step: it must be below 1
    // or a rolling ball never stops and every prediction fills its whole store.
    static constexpr float kDefaultRollingFriction = 0.98f;
    static constexpr float kMetresPerUnit = 3.42f;
    // A delivery falls as a real ball does: 9.81 m/s² in units per flight second squared.
    static constexpr float kDeliveryGravity = 9.81f / kMetresPerUnit;

    float dropCatchDelay = 0.5f;
    float maxAirResistance = 0.1f;
    float maxSwingAngle = 10.0f;
    float minPacerSpeed = 3.5f;
    float maxPacerSpeed = 4.5f;
    float minSpinnerSpeed = 3.0f;
    float maxSpinnerSpeed = 4.0f;
    // The release speeds a delivery is bowled at, km/h: the slowest and fastest of each kind.
    float minPacerKmph = 120.0f;
    float maxPacerKmph = 150.0f;
    float minSpinnerKmph = 70.0f;
    float maxSpinnerKmph = 95.0f;
    float swingMax = 2.0f;
    engine::Vector3 constGravity{0.0f, -9.81f, 0.0f};
    float ballTimeScale = 0.5f;
    float drag = 0.01f;
    float horizontalFriction = 0.95f;
    float verticalFriction = 0.5f;
    float pitchFrictionMax = 0.8f;
    float pitchFrictionMin = 0.7f;
    float pitchFrictionHorizontalMax = 0.7f;
    float pitchFrictionHorizontalMin = 0.6f;
    float rollConsiderValue = 7.5f;
    float rollingFriction = kDefaultRollingFriction;
    // What the grass takes off a rolling ball's speed whatever its pace, units a second each
    // second of game time, beside the share rollingFriction takes at every step.
    float rollingDeceleration = 0.0f;
    float rollingDrag = 0.0f;
    engine::Vector3 spinOffsetVector{0.0f, 12.0f, 0.0f};
    float magnitudeCap = 0.5f;
    float rotationSpeed = 2000.0f;
    float stumpFriction = 0.6f;
    // The striker's pads and body as the ball meets them (PersonRebound): the share of its
    // speed into them that comes back, and the friction of leather on the pad along them.
    float padRestitution = 0.2f;
    float padFriction = 0.4f;
    float boundaryRopeFriction = 0.6f;
    // Read but unused: the speed shown is the delivery's own (BallFlight::KmphOf).
    float maxKMPHMagnitude = 15.0f;
    // Seconds from release until the delivery's speed is reported.
    float speedReportDelay = 0.5f;
    // A real ball: 3.6 cm radius (1 unit = 3.42 m).
    float ballRadius = 0.0105f;
    float ballScale = 1.0f;
    // A ball taken within this of the hand (units) stays where the hand met it and is brought
    // in at handSpeed (units a second); one farther away is put in the hand (handed over
    // between balls).
    float handReach = 0.5f;
    float handSpeed = 1.5f;
    // Height out of the players' reach: points above it are ignored by the fielding.
    float playerMaxHeight = 1.2f;
    // A stroke whose first bounce lies further than this from the bowling point shows the meter.
    float distanceMeterMin = 24.0f;

    // Sets the fields a content object names (others keep their values). A member of the wrong
    // kind fails the read with the reason in `error` and leaves the record unchanged. A value
    // that would break the flight (a rolling factor of 1 or more, a non-positive time scale,
    // stop speed or radius) is refused: the field keeps its value and the reason is added to
    // `refused`.
    bool Read(const engine::json::Value& fields, std::string& error, std::vector<std::string>& refused);
};
