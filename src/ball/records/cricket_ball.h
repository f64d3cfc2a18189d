#pragma once

#include "ball/records/ball_types.h"
#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"

// The match ball as the rest of the match reads it. The ball subsystem implements it; the rules
// watch its state and position every frame.
class CricketBall : public engine::Behaviour {
public:
    // One point of a predicted path.
    struct PredictionPoint {
        engine::Vector3 position;
        float time = 0;
        // The ball has not touched the ground yet at this point.
        bool isFlight = false;
        bool canIgnore = false;
    };

    virtual GameConsts::BallState CurrentBallState() const = 0;
    // True from every change of state until the ball first touches the ground.
    virtual bool IsInFlight() const = 0;
    virtual engine::Vector3 CurrentVelocity() const = 0;
    virtual engine::Vector3 SwingDirection() const = 0;

    float currentSwingAngle = 0;

protected:
    CricketBall() = default;
    CricketBall(const CricketBall& other) = default;
};
