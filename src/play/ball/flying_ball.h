#pragma once

#include <memory>

#include "ball/records/ball_flight_events.h"
#include "ball/records/ball_physics_events.h"
#include "ball/records/cricket_ball.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "play/ball/ball_flight.h"

namespace engine {
class GameObject;
class SphereCollider;
}  // namespace engine

namespace Ball {

// The match ball: it flies itself at every fixed step (BallFlight), predicts its path at every
// launch and publishes it, reports the delivery speed and long hits, and is carried in hands.
// The object it sits on moves only at fixed steps, so contacts and the rules see the same ball
// at any frame rate; its child "BallMesh" shows the ball between steps and spins it.
class FlyingBall final : public CricketBall {
public:
    FlyingBall() = default;
    // A copy starts with its own events and prediction store.
    FlyingBall(const FlyingBall& other);

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    // ---- CricketBall ----
    GameConsts::BallState CurrentBallState() const override { return flight.ballState; }
    void SetCurrentBallState(GameConsts::BallState state) override;
    bool IsInFlight() const override { return flight.isInFlight; }
    void SetIsInFlight(bool inFlight) override { flight.isInFlight = inFlight; }
    engine::Vector3 CurrentVelocity() const override { return flight.currentVelocity; }
    engine::Vector3 SwingDirection() const override { return flight.swingDirection; }
    float GetTimeElapsed() const override { return flight.timeElapsed; }
    const BallTuning& Tuning() const override { return flight.tuning; }
    BallTuning& Tuning() override { return flight.tuning; }

    void SetSwing(float swing) override { flight.swingDirection.x = swing; }
    void SetAirSwing(float swing) override { flight.currentSwingMagnitude = swing; }
    void SetBowlerType(bool isSpinner) override { flight.isBowlerSpinType = isSpinner; }
    bool IsBowlerSpinType() const override { return flight.isBowlerSpinType; }
    void SetBowlingDuration(float seconds) override { flight.bowlingDuration = seconds; }
    float BowlingDuration() const override { return flight.bowlingDuration; }
    void SetBoundaryParamaters(const engine::Vector3& center, float outerRadius) override;
    void AllowPredictionCalculation(bool allow) override;

    void StartBowling(const engine::Vector3& initialPosition, const engine::Vector3& targetPosition) override;
    void OnBatsmanHit(const engine::Vector3& firstBouncePosition, float timeToReachInFirstBounce) override;
    void OnBatsmanEdge(float factor) override;
    void FielderThrow(const engine::Vector3& targetPosition, float seconds) override;
    void FielderCelebrationThrow(float speed) override;
    void FielderAssistThrow(float speed) override;
    void AttachToPlayer(engine::Transform* player) override;
    void ResetParent() override;
    void StartDropCatch(const engine::Vector3& direction) override;
    void ContinueDropCatch() override;
    void ApplyVelocityByState(const engine::Vector3& velocity, GameConsts::BallState state) override;
    engine::Vector3 OnCollision(const engine::Vector3& normal, float friction,
                                GameConsts::BallState state) override;
    void SimulateBowlingBall(const engine::Vector3& initialPosition, const engine::Vector3& velocity,
                             const engine::Vector3& swing, float storedSwingAngle) override;
    void SimulateBattingBall(const engine::Vector3& initialPosition,
                             const engine::Vector3& velocity) override;
    engine::Vector3 calculateBestThrowSpeed(const engine::Vector3& origin, const engine::Vector3& target,
                                            float seconds) const override {
        return flight.CalculateBestThrowSpeed(origin, target, seconds);
    }

    // Predicts from `from` with `velocity` and queues the prediction event (when allowed).
    void PredictProjectile(const engine::Vector3& from, const engine::Vector3& velocity);
    // The latest prediction: the store and its valid points.
    const GameEvents::BallPredictionDoneEvent* LatestPrediction() const { return predictionEvent.get(); }
    const BallFlight& Flight() const { return flight; }
    BallFlight& Flight() { return flight; }
    // The speed of the delivery as reported (75 to 155 km/h).
    float ReportedKmph() const { return speedEvent.kmph; }

    // The reference point of the hit-distance meter (the scene's "BowlPoint").
    engine::GameObject* BowlPoint() const;

    // The collider's radius in the world is the tuning's ball radius, whatever the object's scale.
    void KeepTrueRadius();

private:
    void InitializePrediction();
    // The world position the next launch starts from.
    engine::Vector3 CurrentPosition() const;
    void PlaceAt(const engine::Vector3& position);
    void MoveToFlightPosition();
    // A ball taken away from the centre of the hand moves in to it with the hand.
    void BringIntoHand(float deltaTime);

    BallFlight flight;
    bool allowPrediction = false;
    std::shared_ptr<GameEvents::BallPredictionDoneEvent> predictionEvent;
    GameEvents::BowlingVelocityEvent speedEvent;
    engine::Ref<engine::Transform> parentObject;
    engine::Ref<engine::Transform> mesh;
    mutable engine::Ref<engine::GameObject> bowlPoint;
    engine::Vector3 rotationAxis;
    float timeElaspsedInUpdate = 0;
};

}  // namespace Ball
