#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

class CricketBall;

namespace Ball {

// The ball's shadow on the ground: under the ball, shown while the ball is out of hand, parked
// far below the ground while the ball object is inactive.
class BallShadow final : public engine::Behaviour {
public:
    BallShadow() = default;
    BallShadow(const BallShadow& other) = default;

    void LateUpdate() override;

    engine::Ref<CricketBall> cricketBall;
    // Height of the shadow above the ground.
    float height = 0.009f;
    bool shown = false;
    engine::Vector3 TargetPos{1, 1, 1};
};

}  // namespace Ball
