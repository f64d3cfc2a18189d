#pragma once

#include <span>

#include "ball/records/ball_tuning.h"
#include "ball/records/ball_types.h"
#include "ball/records/cricket_ball.h"
#include "engine/math/vector3.h"

namespace Ball {

// The ball's own flight, without a scene: its state, position and velocity, the integrator of
// one fixed step (gravity in flight time, a pace bowler's air swing until the first bounce, pitch
// friction and spin at the first bounce of a delivery, bounces, rolling, stopping), the launch
// velocities and the path prediction over the same steps. The match ball, the designer's
// command-line tool and the benchmark all fly through this one class.
class BallFlight {
public:
    using PredictionPoint = CricketBall::PredictionPoint;
    using BallState = GameConsts::BallState;

    // What one prediction found.
    struct Prediction {
        // Valid points in the store.
        int count = 0;
        // The last point short of z = 2.5 (the ball reaching the batsman); 0 when none is.
        int reference = 0;
        GameConsts::BallHeightType height = GameConsts::BallHeightType::None;
        int cell = 0;
    };

    explicit BallFlight(const BallTuning& tuning = {});

    BallTuning tuning;

    BallState state() const { return ballState; }
    // Every change of state: time back to 0, in flight, not rolling, the step starts here.
    void SetState(BallState state);
    // Bowling, and every state from BatHit on.
    bool IsMoving() const;
    static bool IsMovingState(BallState state);

    // ---- one fixed step ----
    engine::Vector3 ApplyVelocity(const engine::Vector3& pos, const engine::Vector3& v, float dt,
                                  bool rolling) const;
    engine::Vector3 ApplyDrag(const engine::Vector3& v, float dt, bool rolling) const;
    // The air-swing acceleration, towards the line from release to target.
    engine::Vector3 ApplySwing(const engine::Vector3& v, float swingAngle) const;
    engine::Vector3 ApplySpin(const engine::Vector3& v, float dt) const;
    engine::Vector3 GetReflectedVelocityVector(const engine::Vector3& v, float t, float pitchFriction,
                                               float pitchHorizontalFriction, bool outOfBoundary,
                                               bool& roll) const;
    // The vertical and forward factors of a bounce: ramped along the pitch for a delivery's
    // first bounce, the plain ones otherwise.
    void PitchFactors(bool inFlight, float z, float& pitchFriction, float& pitchHorizontalFriction) const;
    engine::Vector3 UpdatePhysics(const engine::Vector3& from, float dt);
    // One fixed step of a moving ball (nothing in the other states).
    void FixedStep(float dt);

    // ---- launches ----
    engine::Vector3 CalculateBestThrowSpeed(const engine::Vector3& origin, const engine::Vector3& target,
                                            float seconds) const;
    // Turned about the up axis: a positive angle turns +z towards +x.
    static engine::Vector3 TurnAboutUp(const engine::Vector3& v, float degrees);
    engine::Vector3 FindRotationAxis(const engine::Vector3& direction) const;
    // A delivery from the release point to the target in `bowlingDuration` (game seconds),
    // turned away by the air swing; returns the launch velocity.
    engine::Vector3 StartBowling(const engine::Vector3& initialPosition,
                                 const engine::Vector3& targetPosition);
    // Puts the ball at `from` in `state` with `velocity`.
    void Launch(const engine::Vector3& from, const engine::Vector3& velocity, BallState state);
    // The speed shown: the ball's own, km/h (a flight second is a real second).
    float Kmph() const;
    static float KmphOf(float unitsPerFlightSecond);
    // The game seconds a delivery from `from` takes to `to` when it leaves the hand at `kmph`.
    static float DurationForKmph(const BallTuning& tuning, const engine::Vector3& from,
                                 const engine::Vector3& to, float kmph);
    // What the ball falls by in its present state: a delivery by real gravity, the rest by the
    // template's.
    engine::Vector3 BaseGravity() const;

    // ---- prediction ----
    // Runs the integrator ahead from `from` with `launchVelocity` over fixed steps of `step`
    // into `store` until the ball would stop rolling or the store holds one point fewer than its
    // size. Leaves the ball's gravity as the last predicted step's, as the flight would have it.
    Prediction PredictProjectile(const engine::Vector3& from, const engine::Vector3& launchVelocity,
                                 float step, std::span<PredictionPoint> store);

    // ---- state ----
    BallState ballState = BallState::None;
    // Where the last fixed step left the ball; the next step starts here.
    engine::Vector3 position;
    engine::Vector3 currentVelocity;
    engine::Vector3 gravity;
    bool isInFlight = false;
    bool isRolling = false;
    float timeElapsed = 0;
    engine::Vector3 swingDirection;
    float currentSwingMagnitude = 0;
    float currentSwingAngle = 0;
    bool isBowlerSpinType = false;
    float bowlingDuration = 0.5f;
    engine::Vector3 targetPoint;
    engine::Vector3 initialPoint;
    engine::Vector3 groundCenter;
    float outerSquareRadius = 100.0f;
    engine::Vector3 upVector{0.0f, 1.0f, 0.0f};
};

}  // namespace Ball
