/*
 * Ties a scene object to the flight model in `flight`: a launch places the object, sets the ball
 * state and writes the velocity, then each fixed step advances the model and copies its position
 * back to the transform. The position is therefore held twice, and PlaceAt and SetCurrentBallState
 * bring the two together whenever the object is moved outside a step. Launches out of a hand read
 * the world position, and the direction if they need it, before ResetParent, which clears the
 * local pose and the velocity. A prediction comes after the state is set, because the event
 * carries the current state. LateUpdate moves only the mesh child, so drawing never feeds back
 * into the flight.
 */
#include "play/ball/flying_ball.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/log/debug.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/utils.h"

namespace Ball {

using engine::Vector3;
using GameConsts::BallState;

namespace {

// Keys of the delayed calls: CancelInvoke with the same key drops a pending call before a new one
// is queued.
constexpr const char* kSpeedReport = "BowlingSpeedReport";
constexpr const char* kDropCatch = "ContinueDropCatch";

}  // namespace

// The parent and mesh references stay empty until Awake finds those of the copy's own object. The
// prediction event is not shared either, or two balls would write their paths into one store.
FlyingBall::FlyingBall(const FlyingBall& other)
    : CricketBall(other), flight(other.flight), allowPrediction(other.allowPrediction) {}

void FlyingBall::Awake() {
    // Remembered as the ball's home: ResetParent returns to it, and BringIntoHand uses it to tell
    // a hand from the home parent. It may be null, for a ball at the scene root.
    parentObject = transform()->parent();
    if (engine::GameObject* child = gameObject()->FindChild("BallMesh", true)) {
        mesh = child->transform();
    }
    flight.gravity = flight.tuning.constGravity;
    flight.currentSwingMagnitude = flight.tuning.maxAirResistance;
    flight.upVector = Vector3::up;
    speedEvent.kmph = 1;
    // Waits below the ground until something places it; the flight position is read back so both
    // agree from the start.
    transform()->SetPosition(Vector3(0, -3, 0));
    flight.position = transform()->position();
    if (allowPrediction) {
        InitializePrediction();
    }
}

engine::GameObject* FlyingBall::BowlPoint() const {
    if (!bowlPoint) {
        bowlPoint = engine::GameObject::Find("BowlPoint");
    }
    return bowlPoint.Get();
}

void FlyingBall::Update() {
    // Looked for every frame until the scene has one.
    (void)BowlPoint();
}

// Restarts the frame clock that LateUpdate compares with the flight's own elapsed time. The
// velocity is not given here, so launches write it after this call.
void FlyingBall::SetCurrentBallState(BallState state) {
    flight.SetState(state);
    flight.position = CurrentPosition();
    timeElaspsedInUpdate = 0;
}

Vector3 FlyingBall::CurrentPosition() const {
    return transform()->position();
}

// Takes a world position, so it works under any parent, and the next fixed step starts from it.
void FlyingBall::PlaceAt(const Vector3& position) {
    transform()->SetPosition(position);
    flight.position = position;
    if (auto* sphere = gameObject()->GetComponent<engine::SphereCollider>()) {
        // Put there, not moved there: no sweep along the way.
        sphere->ResetSweep();
    }
}

void FlyingBall::MoveToFlightPosition() {
    transform()->SetPosition(flight.position);
}

void FlyingBall::KeepTrueRadius() {
    auto* sphere = gameObject()->GetComponent<engine::SphereCollider>();
    if (sphere == nullptr) {
        return;
    }
    // The collider scales with the object (the shown ball's scale, a hand's): its own radius is
    // set so that it meets the world at the real ball's size.
    const Vector3 s = transform()->lossyScale();
    const float largest = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    // Written as a negated test so that NaN is refused along with zero; dividing by either would
    // give the collider a useless radius.
    if (!(largest > 0.0f) || !std::isfinite(largest)) {
        return;
    }
    // For example, a ball radius of 0.02 under a scale of 0.5 needs a collider radius of 0.04,
    // which the scale brings back to 0.02 in the world.
    const float radius = flight.tuning.ballRadius / largest;
    if (radius != sphere->radius()) {
        sphere->SetRadius(radius);
    }
}

void FlyingBall::FixedUpdate() {
    KeepTrueRadius();
    // Done before the IsMoving test, so a ball the flight counts as still is nevertheless drawn
    // into the hand.
    BringIntoHand(engine::Time::fixedDeltaTime());
    if (!flight.IsMoving()) {
        return;
    }
    flight.FixedStep(engine::Time::fixedDeltaTime());
    MoveToFlightPosition();
}

void FlyingBall::LateUpdate() {
    engine::Transform* shown = mesh.Get();
    if (!flight.IsMoving()) {
        if (shown != nullptr) {
            // The mesh may have been left ahead of the object by the last moving frame, so it is
            // put back on its centre.
            shown->SetLocalPosition(Vector3::zero);
        }
        return;
    }
    const float dt = engine::Time::deltaTime();
    timeElaspsedInUpdate += dt;
    if (shown == nullptr) {
        return;
    }
    // No spin is shown during the delivery, on the ground, or without an axis.
    if (flight.ballState != BallState::Bowling && flight.isInFlight && rotationAxis.sqrMagnitude() > 0) {
        // Spin follows speed: a rotationSpeed of 100 at 10 units a second over 0.02 s turns the
        // mesh 20 degrees, backwards about the axis.
        const float degrees = -(flight.tuning.rotationSpeed * flight.currentVelocity.magnitude() * dt);
        shown->SetRotation(engine::Quaternion::AngleAxis(degrees, rotationAxis) * shown->rotation());
    }
    // Between fixed steps the ball is shown where it will be; the object itself stays on the steps.
    const float ahead = timeElaspsedInUpdate - flight.timeElapsed;
    // With 0.050 s of frames counted and 0.040 s flown, the mesh is drawn 0.010 s further along
    // the path. At a millisecond or less, or when the steps are ahead, it sits on the object.
    if (ahead > 0.001f) {
        const Vector3 at =
            flight.ApplyVelocity(flight.position, flight.currentVelocity, ahead, flight.isRolling);
        shown->SetPosition(at);
    } else {
        shown->SetLocalPosition(Vector3::zero);
    }
}

void FlyingBall::SetBoundaryParamaters(const Vector3& center, float outerRadius) {
    flight.groundCenter = center;
    float radius = flight.tuning.ballRadius;
    if (auto* sphere = gameObject()->GetComponent<engine::SphereCollider>()) {
        radius = sphere->radius() * transform()->lossyScale().x;
    }
    // Raised by the ball's radius, because the flight tracks the ball's centre, not its underside.
    flight.groundCenter.y += radius + 0.01f;
    // Kept squared, with half a unit of margin: an outerRadius of 22.5 gives 23 * 23 = 529.
    flight.outerSquareRadius = (outerRadius + 0.5f) * (outerRadius + 0.5f);
}

// Passing false still creates the store but stops new predictions; LatestPrediction then keeps the
// last path.
void FlyingBall::AllowPredictionCalculation(bool allow) {
    allowPrediction = allow;
    InitializePrediction();
}

// Creates the store once, at full size. Later calls leave it alone, so a pointer from
// LatestPrediction stays valid for the life of the ball.
void FlyingBall::InitializePrediction() {
    if (predictionEvent) {
        return;
    }
    predictionEvent = std::make_shared<GameEvents::BallPredictionDoneEvent>(
        flight.ballState, GameConsts::BallLengthType::GoodLength,
        std::vector<PredictionPoint>(static_cast<std::size_t>(kPredictionStoreSize)), 0, 0.0f);
}

void FlyingBall::PredictProjectile(const Vector3& from, const Vector3& velocity) {
    if (!allowPrediction || !predictionEvent) {
        return;
    }
    // The points are written straight into the event's own store, over those of the previous
    // launch.
    const BallFlight::Prediction found =
        flight.PredictProjectile(from, velocity, engine::Time::fixedDeltaTime(), predictionEvent->pathInfo);
    GameEvents::BallPredictionDoneEvent& e = *predictionEvent;
    e.ballState = flight.ballState;
    e.maxIndex = found.count;
    e.timeSinceBallReleased = flight.timeElapsed;
    e.ballHeight = found.height;
    e.ballCellLocation = found.cell;
    // The same event object is queued every time, so a later launch changes what an earlier entry
    // shows. A listener that needs a path for longer must copy it.
    EventManager::Instance().QueueEvent(std::static_pointer_cast<EventManager::GameEvent>(predictionEvent));
}

void FlyingBall::StartBowling(const Vector3& initialPosition, const Vector3& targetPosition) {
    // Must come before PlaceAt, since it moves the ball to its parent's origin.
    ResetParent();
    PlaceAt(initialPosition);
    transform()->SetRotation(engine::Quaternion::identity);
    const Vector3 v = flight.StartBowling(initialPosition, targetPosition);
    currentSwingAngle = flight.currentSwingAngle;
    rotationAxis = flight.FindRotationAxis(v);
    // This launch does not go through SetCurrentBallState, so the frame clock is restarted here.
    timeElaspsedInUpdate = 0;
    PredictProjectile(initialPosition, v);
    speedEvent.kmph = flight.Kmph();
    // A new delivery within the delay replaces the waiting report, so the earlier one is not
    // announced with the new speed.
    CancelInvoke(kSpeedReport);
    Invoke(
        kSpeedReport, [this] { Utils::EventAsync(speedEvent); }, flight.tuning.speedReportDelay);
}

void FlyingBall::OnBatsmanHit(const Vector3& firstBouncePosition, float timeToReachInFirstBounce) {
    const engine::GameObject* point = BowlPoint();
    // Without a bowling point the distance is measured from the ground centre, which already
    // includes the small lift in y.
    const Vector3 from = point != nullptr ? point->transform()->position() : flight.groundCenter;
    const float dist = Vector3::Distance(from, firstBouncePosition);
    if (dist > flight.tuning.distanceMeterMin) {
        Utils::EventAsync(GameEvents::ShowDistanceMeter(true, dist));
    }
    engine::Debug::LogDebug(std::to_string(engine::Time::time()) + " FIRST BOUNCE TIMEEE " +
                            firstBouncePosition.ToString() + " Dist " + std::to_string(dist));
    const Vector3 position = CurrentPosition();
    SetCurrentBallState(BallState::BatHit);
    // The velocity is solved from the target and the time, so the ball comes down at the given
    // point after the given seconds.
    flight.currentVelocity =
        flight.CalculateBestThrowSpeed(position, firstBouncePosition, timeToReachInFirstBounce);
    rotationAxis = flight.FindRotationAxis(flight.currentVelocity);
    PredictProjectile(position, flight.currentVelocity);
}

void FlyingBall::OnBatsmanEdge(float factor) {
    SetCurrentBallState(BallState::BatHit);
    // The sideways push comes before the slowing and is scaled with it: (0, 1, 10) with a positive
    // factor becomes (-5.5, 1, 10), then (-0.55, 0.1, 1). A factor of zero pushes towards positive
    // x. No path is predicted here, so the previous one stays.
    flight.currentVelocity.x += factor > 0 ? -5.5f : 5.5f;
    flight.currentVelocity *= 0.1f;
    engine::Debug::LogDebug("BatsmanEdge");
    rotationAxis = flight.FindRotationAxis(flight.currentVelocity);
}

void FlyingBall::FielderThrow(const Vector3& targetPosition, float seconds) {
    const Vector3 position = CurrentPosition();
    ResetParent();
    PlaceAt(position);
    const Vector3 v = flight.CalculateBestThrowSpeed(position, targetPosition, seconds);
    // The cross product with up gives a level axis, at right angles to the one found for the
    // velocity.
    rotationAxis = Vector3::Cross(flight.FindRotationAxis(v), flight.upVector).normalized();
    SetCurrentBallState(BallState::Throw);
    // Written after ResetParent, which zeroed it.
    flight.currentVelocity = v;
    PredictProjectile(position, v);
}

void FlyingBall::FielderCelebrationThrow(float speed) {
    // Read while still in the hand, because ResetParent turns the ball back to its home rotation
    // and the direction would be lost.
    const Vector3 forward = transform()->forward();
    const Vector3 position = CurrentPosition();
    ResetParent();
    PlaceAt(position);
    const Vector3 v = forward * speed;
    rotationAxis = Vector3::Cross(flight.FindRotationAxis(v), flight.upVector).normalized();
    SetCurrentBallState(BallState::CelebrationThrow);
    flight.currentVelocity = v;
    PredictProjectile(position, v);
}

void FlyingBall::FielderAssistThrow(float speed) {
    const Vector3 forward = transform()->forward();
    const Vector3 position = CurrentPosition();
    ResetParent();
    PlaceAt(position);
    // Thrown one unit a second slower than asked: 6 gives 5, while the log shows the 6.
    const Vector3 v = forward * (speed - 1.0f);
    engine::Debug::LogDebug(std::to_string(speed) + " Assist Throw Speed");
    rotationAxis = Vector3::Cross(flight.FindRotationAxis(v), flight.upVector).normalized();
    SetCurrentBallState(BallState::AssistThrow);
    flight.currentVelocity = v;
    PredictProjectile(position, v);
}

void FlyingBall::AttachToPlayer(engine::Transform* player) {
    // The grab is seen at a fixed step: a moving ball met the hand somewhere along that step. Its
    // velocity is per flight second, and a step is ballTimeScale of that.
    const float travel =
        flight.currentVelocity.magnitude() * flight.tuning.ballTimeScale * engine::Time::fixedDeltaTime();
    flight.currentVelocity = Vector3::zero;
    if (player != nullptr) {
        // Taken where the hand met it, the ball is then brought in with the hand; one out of
        // reach is handed over (between balls) and sits in the hand at once.
        const Vector3 at = transform()->position();
        // With a reach of 0.5, a ball at 12 units a second covers 0.24 in a 0.02 s step, so one
        // seen 0.6 away was met and one seen 0.85 away was not.
        const bool met = Vector3::Distance(at, player->position()) <= flight.tuning.handReach + travel;
        // Parenting this way keeps the local pose, which shifts the ball in the world; the lines
        // below then set its place.
        transform()->SetParent(player, false);
        if (met) {
            transform()->SetPosition(at);
        } else {
            transform()->SetLocalPosition(Vector3::zero);
        }
    } else {
        transform()->SetParent(nullptr, true);
        transform()->SetPosition(Vector3(0, -1, 0));
    }
    // The new parent's scale changes the collider's size in the world, so the radius is set again
    // at once instead of at the next step.
    KeepTrueRadius();
    if (auto* sphere = gameObject()->GetComponent<engine::SphereCollider>()) {
        sphere->ResetSweep();
    }
    // Set last, so the flight position is taken from the ball's final place.
    SetCurrentBallState(BallState::PlayerHand);
}

void FlyingBall::BringIntoHand(float deltaTime) {
    engine::Transform* hand = transform()->parent();
    // Nothing to do unless a hand other than the home parent holds the ball off its centre; a
    // local position of exactly zero means it has arrived.
    if (flight.ballState != BallState::PlayerHand || hand == nullptr || hand == parentObject.Get() ||
        transform()->localPosition() == Vector3::zero) {
        return;
    }
    const Vector3 to = hand->position();
    const Vector3 at = Vector3::MoveTowards(transform()->position(), to, flight.tuning.handSpeed * deltaTime);
    if (at == to) {
        // Snapped in local space, so rounding in the hand's transform cannot leave a tiny offset
        // that keeps this running.
        transform()->SetLocalPosition(Vector3::zero);
    } else {
        transform()->SetPosition(at);
    }
}

void FlyingBall::ResetParent() {
    transform()->SetParent(parentObject.Get(), false);
    const float scale = flight.tuning.ballScale;
    transform()->SetLocalScale(Vector3(scale, scale, scale));
    // Follows the scale change, since the collider's radius is worked out from it.
    KeepTrueRadius();
    transform()->SetLocalRotation(engine::Quaternion::identity);
    transform()->SetLocalPosition(Vector3::zero);
    flight.currentVelocity = Vector3::zero;
    Vector3 at = transform()->position();
    // A NaN position is replaced by zero before it reaches the flight, where each later step would
    // carry it on.
    if (std::isnan(at.x)) {
        at = Vector3::zero;
    }
    flight.position = at;
}

void FlyingBall::StartDropCatch(const Vector3& direction) {
    SetCurrentBallState(BallState::DropCatch);
    const float angle = engine::Random::Range(0.5f, 0.9f);
    // Normalized first, so the ball slips out at 0.1 units a second whatever the length of the
    // direction given.
    flight.currentVelocity = BallFlight::TurnAboutUp(direction, angle).normalized() * 0.1f;
    CancelInvoke(kDropCatch);
    Invoke(
        kDropCatch, [this] { ContinueDropCatch(); }, flight.tuning.dropCatchDelay);
}

// Runs after the drop delay and keeps the velocity the ball has by then; only now is a path
// published for the loose ball.
void FlyingBall::ContinueDropCatch() {
    SetCurrentBallState(BallState::PickUpDropCatch);
    PredictProjectile(CurrentPosition(), flight.currentVelocity);
}

void FlyingBall::ApplyVelocityByState(const Vector3& velocity, BallState state) {
    SetCurrentBallState(state);
    flight.currentVelocity = velocity;
    // Only these states publish a new path; with others the velocity changes and the last
    // prediction stands.
    if (state == BallState::BatHit || state == BallState::PlayerCollision || state == BallState::KeeperMiss ||
        state == BallState::PlayerBottomCollision || state == BallState::FielderMiss) {
        PredictProjectile(CurrentPosition(), velocity);
    }
}

Vector3 FlyingBall::OnCollision(const Vector3& normal, float friction, BallState state) {
    const Vector3 n = normal.normalized();
    const Vector3 u = flight.currentVelocity;
    // Mirrors the velocity about the surface, scales it by friction, then adds one unit along the
    // incoming direction. With a normal of (0, 1, 0) and friction 0.5, (0, -3, 4) mirrors to (0,
    // 3, 4), halves to (0, 1.5, 2) and ends as (0, 0.9, 2.8).
    const Vector3 v = (u - n * (2.0f * Vector3::Dot(u, n))) * friction + u.normalized();
    ApplyVelocityByState(v, state);
    return v;
}

void FlyingBall::SimulateBowlingBall(const Vector3& initialPosition, const Vector3& velocity,
                                     const Vector3& swing, float storedSwingAngle) {
    PlaceAt(initialPosition);
    transform()->SetRotation(engine::Quaternion::identity);
    currentSwingAngle = storedSwingAngle;
    flight.currentSwingAngle = storedSwingAngle;
    flight.swingDirection = swing;
    flight.initialPoint = initialPosition;
    // The stored velocity is the one the ball left the hand with, already turned by the swing:
    // turned again the re-run would miss the delivery's line. The aim it swings back to is on
    // the velocity turned back, where that launch meets the pitch (the marker's height, 0).
    const Vector3 line = BallFlight::TurnAboutUp(velocity, -storedSwingAngle);
    const Vector3 along(line.x, 0, line.z);
    const float g = BallTuning::kDeliveryGravity;
    const float drop = -initialPosition.y;
    // The part under the root when solving for the time to reach height 0. It is negative when the
    // ball starts below that height and cannot rise to it.
    const float root = line.y * line.y - 2.0f * g * drop;
    if (along.sqrMagnitude() > 0 && g > 0 && root >= 0) {
        // The later of the two solutions, the one on the way down. From height 0.65 with no upward
        // speed and a gravity of 10, the root is of 13 and the time about 0.36 s.
        const float t = (line.y + std::sqrt(root)) / g;
        flight.targetPoint = initialPosition + along * t + Vector3(0, drop, 0);
    } else {
        // With no usable landing point, the aim is a fixed distance down the pitch at release
        // height.
        flight.targetPoint = initialPosition + Vector3(0, 0, 2.9f);
    }
    rotationAxis = flight.FindRotationAxis(velocity);
    SetCurrentBallState(BallState::Bowling);
    flight.gravity = flight.BaseGravity();
    flight.currentVelocity = velocity;
}

// Publishes no path and leaves the spin axis as it was; the given velocity is used unchanged.
void FlyingBall::SimulateBattingBall(const Vector3& initialPosition, const Vector3& velocity) {
    PlaceAt(initialPosition);
    SetCurrentBallState(BallState::BatHit);
    flight.currentVelocity = velocity;
}

}  // namespace Ball
