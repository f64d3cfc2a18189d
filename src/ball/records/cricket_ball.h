#pragma once

#include "ball/records/ball_tuning.h"
#include "ball/records/ball_types.h"
#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

// The match ball. The match reads its state and position every frame; the ball controller (its
// owner), the fielders' events and the statistics screens' re-run balls drive it through the
// operations below. The ball's mechanics implement it: it is no rigid body, it integrates its
// own flight at the fixed step.
class CricketBall : public engine::Behaviour {
public:
    // One point of a predicted path: the ball at the end of one fixed step.
    struct PredictionPoint {
        engine::Vector3 position;
        // Seconds of steps from the launch to this point.
        float time = 0;
        // The ball has not touched the ground yet at this point.
        bool isFlight = false;
        // No fielder needs to consider this point (out of reach, just off the bat, or beyond
        // the boundary).
        bool canIgnore = false;
    };

    // Points of the one prediction store; a path holds at most one fewer.
    static constexpr int kPredictionStoreSize = 4096;

    // ---- what the match reads ----
    virtual GameConsts::BallState CurrentBallState() const = 0;
    // A change of state resets the time, sets the ball in flight and not rolling.
    virtual void SetCurrentBallState(GameConsts::BallState state) = 0;
    // True from every change of state until the ball first touches the ground.
    virtual bool IsInFlight() const = 0;
    virtual void SetIsInFlight(bool inFlight) = 0;
    virtual engine::Vector3 CurrentVelocity() const = 0;
    virtual engine::Vector3 SwingDirection() const = 0;
    // Seconds of fixed steps since the last change of state (since release, for a delivery).
    virtual float GetTimeElapsed() const = 0;
    virtual const BallTuning& Tuning() const = 0;
    virtual BallTuning& Tuning() = 0;

    // ---- set-up of the next delivery ----
    // The spin swing added at the first bounce, world units per flight second.
    virtual void SetSwing(float swing) = 0;
    // The air swing, from -maxAirResistance to +maxAirResistance.
    virtual void SetAirSwing(float swing) = 0;
    virtual void SetBowlerType(bool isSpinner) = 0;
    virtual bool IsBowlerSpinType() const = 0;
    // Flight time of the next delivery from release to its target, seconds.
    virtual void SetBowlingDuration(float seconds) = 0;
    // The game seconds the next or current delivery takes from the hand to its target.
    virtual float BowlingDuration() const { return 0; }
    // The ground centre (its height is the contact height) and the boundary radius.
    virtual void SetBoundaryParamaters(const engine::Vector3& center, float outerRadius) = 0;
    virtual void AllowPredictionCalculation(bool allow) = 0;

    // ---- launches ----
    virtual void StartBowling(const engine::Vector3& initialPosition,
                              const engine::Vector3& targetPosition) = 0;
    // A stroke that first comes down at firstBouncePosition after the given seconds.
    virtual void OnBatsmanHit(const engine::Vector3& firstBouncePosition, float timeToReachInFirstBounce) = 0;
    virtual void OnBatsmanEdge(float factor) = 0;
    virtual void FielderThrow(const engine::Vector3& targetPosition, float seconds) = 0;
    virtual void FielderCelebrationThrow(float speed) = 0;
    virtual void FielderAssistThrow(float speed) = 0;
    // Into a player's hand (state PlayerHand); without one, parked below the ground.
    virtual void AttachToPlayer(engine::Transform* player) = 0;
    virtual void ResetParent() = 0;
    virtual void StartDropCatch(const engine::Vector3& direction) = 0;
    virtual void ContinueDropCatch() = 0;
    virtual void ApplyVelocityByState(const engine::Vector3& velocity, GameConsts::BallState state) = 0;
    // Rebound off a collider: returns the new velocity.
    virtual engine::Vector3 OnCollision(const engine::Vector3& normal, float friction,
                                        GameConsts::BallState state) = 0;
    // The statistics screens' re-runs of a stored delivery or stroke (no prediction).
    virtual void SimulateBowlingBall(const engine::Vector3& initialPosition, const engine::Vector3& velocity,
                                     const engine::Vector3& swing, float storedSwingAngle) = 0;
    virtual void SimulateBattingBall(const engine::Vector3& initialPosition,
                                     const engine::Vector3& velocity) = 0;

    // The velocity that carries the ball from origin to target in `seconds`.
    virtual engine::Vector3 calculateBestThrowSpeed(const engine::Vector3& origin,
                                                    const engine::Vector3& target, float seconds) const = 0;

    // The turn given to the last delivery at release, degrees.
    float currentSwingAngle = 0;
    // The bowler's skill, 0 to 100 (written by the ball controller, read by the replays).
    float skillValue = 0;
    bool shouldStopAtStumps = false;

protected:
    CricketBall() = default;
    CricketBall(const CricketBall& other) = default;
};
