#pragma once

#include "engine/math/bounds.h"
#include "engine/math/vector3.h"

// How a ball comes off the striker's pads and body. His volumes are upright boxes, but a leg in a
// pad (and a thigh, a hip) is round: seen from above, a box's footprint is a stadium whose round
// ends are its narrow side's width. A ball met square on the round drops at his feet; one that
// catches its flank glances off, keeping most of its speed along the pad.
namespace Ball::PersonRebound {

// The contact's normal on the round: from where the ball's centre passes the round's axis across
// its path (the impact parameter), as a vertical cylinder of the footprint's narrow width would
// be met by a ball of `ballRadius`. Horizontal; `fallback` when the ball comes down from above or
// up from below (no horizontal motion, or a contact on the box's top or bottom face).
engine::Vector3 RoundedNormal(const engine::Bounds& volume, const engine::Vector3& ballCentre,
                              const engine::Vector3& velocity, float ballRadius,
                              const engine::Vector3& fallback);

// Whether a ball of `velocity` meets a surface of normal `normal` (towards the ball) at all: a
// path that passes the round only clips its box's corner, and one already leaving is not met.
bool Meets(const engine::Vector3& velocity, const engine::Vector3& normal);

// The velocity after a contact on a fixed surface of normal `normal` (towards the ball): the
// normal speed comes back `restitution` times, the tangential speed loses the friction's impulse
// (`friction` times the normal impulse), never more than a gripping ball loses as it starts to
// roll: 2/7 of it for a solid ball. A ball already leaving the surface is unchanged.
engine::Vector3 Rebound(const engine::Vector3& velocity, const engine::Vector3& normal, float restitution,
                        float friction);

}  // namespace Ball::PersonRebound
