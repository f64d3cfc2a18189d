/*
 * Stands in for the match ball without any flight: a test writes the public fields, and the code
 * under test reads them back through the CricketBall interface. Launches and set-up calls leave
 * the fields as they are, so nothing moves or changes state unless the test, or a call to one of
 * the state, flight or tuning accessors, does it.
 */
#pragma once

#include "ball/records/ball_tuning.h"
#include "ball/records/ball_types.h"
#include "ball/records/cricket_ball.h"
#include "engine/math/vector3.h"

// A ball for tests of what reads the ball: it reports the state, flight and velocity a test sets,
// and the operations of the real ball do nothing.
class CricketBallStub : public CricketBall {
public:
    GameConsts::BallState CurrentBallState() const override { return state; }
    bool IsInFlight() const override { return inFlight; }
    engine::Vector3 CurrentVelocity() const override { return velocity; }
    engine::Vector3 SwingDirection() const override { return swing; }
    // Stores the state alone. The interface's rule that a change of state also puts the ball in
    // flight is not followed, so set inFlight as well where it matters.
    void SetCurrentBallState(GameConsts::BallState s) override { state = s; }
    void SetIsInFlight(bool f) override { inFlight = f; }
    float GetTimeElapsed() const override { return 0; }
    const BallTuning& Tuning() const override { return tuning; }
    // Hands out the same record as the const overload, so a change made through it is seen by
    // later readers.
    BallTuning& Tuning() override { return tuning; }
    void SetSwing(float) override {}
    void SetAirSwing(float) override {}
    void SetBowlerType(bool) override {}
    bool IsBowlerSpinType() const override { return false; }
    // The duration is dropped, and BowlingDuration() keeps the base class's answer of 0.
    void SetBowlingDuration(float) override {}
    void SetBoundaryParamaters(const engine::Vector3&, float) override {}
    void AllowPredictionCalculation(bool) override {}
    void StartBowling(const engine::Vector3&, const engine::Vector3&) override {}
    void OnBatsmanHit(const engine::Vector3&, float) override {}
    void OnBatsmanEdge(float) override {}
    void FielderThrow(const engine::Vector3&, float) override {}
    void FielderCelebrationThrow(float) override {}
    void FielderAssistThrow(float) override {}
    void AttachToPlayer(engine::Transform*) override {}
    void ResetParent() override {}
    void StartDropCatch(const engine::Vector3&) override {}
    void ContinueDropCatch() override {}
    void ApplyVelocityByState(const engine::Vector3&, GameConsts::BallState) override {}
    // Returns the set velocity without a rebound, and the state passed in is not stored.
    engine::Vector3 OnCollision(const engine::Vector3&, float, GameConsts::BallState) override {
        return velocity;
    }
    void SimulateBowlingBall(const engine::Vector3&, const engine::Vector3&, const engine::Vector3&,
                             float) override {}
    void SimulateBattingBall(const engine::Vector3&, const engine::Vector3&) override {}
    engine::Vector3 calculateBestThrowSpeed(const engine::Vector3&, const engine::Vector3&,
                                            float) const override {
        // The same velocity for any origin, target or time.
        return velocity;
    }
    BallTuning tuning;

    // The ball starts in the hand and out of flight, yet with a velocity of 10 along z.
    GameConsts::BallState state = GameConsts::BallState::PlayerHand;
    bool inFlight = false;
    engine::Vector3 velocity{0, 0, 10};
    engine::Vector3 swing{0, 0, 1};
};
