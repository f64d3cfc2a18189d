/*
 * Moves a cricket ball through launch, flight, bounces and roll in fixed steps, and runs the same
 * step arithmetic ahead to predict a path. StartBowling and Launch set position, state and
 * velocity; FixedStep then advances the ball through UpdatePhysics until a slow roll turns the
 * state to Stopped. The gravity member is shared working state: each step falls by the value the
 * step before left in it, and the prediction overwrites it too. Step lengths arrive in game
 * seconds, while velocities are per flight second, so ballTimeScale converts between them.
 */
#include "play/ball/ball_flight.h"

#include <algorithm>
#include <cmath>

#include "ball/records/cricket_utils.h"
#include "ball/records/physics_utils.h"

namespace Ball {

using engine::Vector3;
using GameConsts::BallState;

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
// Points before this far up the pitch are the ball reaching the batsman.
constexpr float kReferenceZ = 2.5f;
// The first bounce of a delivery: factors ramp over this length of pitch.
constexpr float kPitchRampLength = 2.75f;
// Below this speed a bounce may become a roll.
constexpr float kRollSpeed = 10.0f;
// Points this soon after a bat hit are ignored by the fielding.
constexpr float kIgnoreAfterHit = 0.6f;

}  // namespace

BallFlight::BallFlight(const BallTuning& t) : tuning(t) {
    gravity = tuning.constGravity;
    // Starting at the maximum makes StartBowling use the full maxSwingAngle until a caller lowers
    // the magnitude.
    currentSwingMagnitude = tuning.maxAirResistance;
}

void BallFlight::SetState(BallState state) {
    ballState = state;
    // A launch falls by its own state's gravity from its first step, not by a delivery's swing.
    gravity = BaseGravity();
    timeElapsed = 0;
    isInFlight = true;
    isRolling = false;
}

// Relies on the numeric order of the enum: a state added after BatHit counts as moving without any
// change here.
bool BallFlight::IsMovingState(BallState state) {
    return state == BallState::Bowling || static_cast<int>(state) >= static_cast<int>(BallState::BatHit);
}

bool BallFlight::IsMoving() const {
    return IsMovingState(ballState);
}

Vector3 BallFlight::ApplyVelocity(const Vector3& pos, const Vector3& v, float dt, bool rolling) const {
    const float h = dt * tuning.ballTimeScale;
    if (rolling) {
        return pos + v * h;
    }
    // The half-square term pairs with ApplyDrag, which adds gravity to the velocity afterwards, so
    // under constant gravity the steps land exactly on the parabola that CalculateBestThrowSpeed
    // solves for.
    return pos + v * h + gravity * (0.5f * h * h);
}

Vector3 BallFlight::ApplyDrag(const Vector3& v, float dt, bool rolling) const {
    if (rolling) {
        // The factor applies once per call, whatever dt is, so a prediction matches the real roll
        // only when both use the same step length.
        const Vector3 r = v * tuning.rollingFriction;
        // The velocity is the ball's own, whose clock runs at ballTimeScale of the game's.
        const float loss =
            tuning.ballTimeScale > 0.0f ? tuning.rollingDeceleration * dt / tuning.ballTimeScale : 0.0f;
        const float s = r.magnitude();
        const float drag =
            tuning.ballTimeScale > 0.0f ? tuning.rollingDrag * s * s * dt * tuning.ballTimeScale : 0.0f;
        // The clamp at zero keeps a strong loss from reversing the ball, and the test on s avoids
        // dividing by zero for a ball at rest.
        return loss + drag <= 0.0f || s <= 0.0f ? r : r * (std::max(0.0f, s - loss - drag) / s);
    }
    return v + gravity * (dt * tuning.ballTimeScale);
}

Vector3 BallFlight::ApplySwing(const Vector3& v, float swingAngle) const {
    const Vector3 d = Vector3(targetPoint.x - initialPoint.x, 0, targetPoint.z - initialPoint.z).normalized();
    const float length = Vector3::Distance(initialPoint, targetPoint);
    if (length <= 0.0f) {
        return BaseGravity();
    }
    // This is the range formula R = v^2 sin(2a) / g solved for g: a ball launched at angle a off
    // the line is pulled back to it after `length`. With v^2 = 400, a = 5 degrees and length 20, k
    // is about 3.47.
    const float k = v.sqrMagnitude() * std::sin(2.0f * swingAngle * kDegToRad) / length;
    // The sideways part is at right angles to the line and opposes the turn StartBowling gave; the
    // vertical part passes through unchanged, so delivery gravity still acts.
    return {-d.z * k, gravity.y, d.x * k};
}

Vector3 BallFlight::ApplySpin(const Vector3& v, float dt) const {
    // swingDirection is added whole, not scaled by dt, so this must run once per delivery; both
    // callers guard it with the in-flight flag.
    const Vector3 w = v + swingDirection;
    return w + tuning.spinOffsetVector * (w.magnitude() * dt);
}

Vector3 BallFlight::GetReflectedVelocityVector(const Vector3& v, float t, float pitchFriction,
                                               float pitchHorizontalFriction, bool outOfBoundary,
                                               bool& roll) const {
    const float s = v.magnitude();
    // The roll limit is a rebound too low to see; under a lighter gravity the same height needs
    // less vertical speed.
    const float g = tuning.constGravity.magnitude();
    // Rebound height is v^2 / 2g, so the limit scales with the square root of gravity: a quarter
    // of the gravity halves it. Outside a delivery the ratio is 1.
    const float rollLimit = g > 0.0f ? tuning.rollConsiderValue * std::sqrt(BaseGravity().magnitude() / g)
                                     : tuning.rollConsiderValue;
    Vector3 r;
    // Beyond the boundary the ball rolls at its first ground contact, however fast it is.
    if (outOfBoundary || (s < kRollSpeed && std::fabs(v.y) < rollLimit)) {
        r = Vector3(v.x, 0, v.z);
        roll = true;
    } else {
        roll = false;
        // Gravity over the step is added first, so the velocity mirrored is the one at the end of
        // the step.
        r = Vector3::Reflect(v + gravity * (t * tuning.ballTimeScale), upVector);
    }
    r *= s > tuning.rollConsiderValue ? tuning.horizontalFriction : tuning.rollingFriction;
    // Later bounces of a delivery come here too, since the state stays Bowling; PitchFactors then
    // supplies the plain factors.
    if (ballState == BallState::Bowling) {
        r.x *= 0.7f;
        r.y *= pitchFriction * (isBowlerSpinType ? 0.7f : 1.0f);
        r.z *= pitchHorizontalFriction;
    } else {
        r.y *= 1.0f - tuning.verticalFriction;
    }
    return r;
}

void BallFlight::PitchFactors(bool inFlight, float z, float& pitchFriction,
                              float& pitchHorizontalFriction) const {
    if (inFlight && ballState == BallState::Bowling) {
        // At z = 0 or less both factors are at their maximum, at 2.75 or more at their minimum,
        // and at 1.375 halfway between.
        const float c = std::clamp(z / kPitchRampLength, 0.0f, 1.0f);
        pitchFriction =
            tuning.pitchFrictionMin + (1.0f - c) * (tuning.pitchFrictionMax - tuning.pitchFrictionMin);
        pitchHorizontalFriction =
            tuning.pitchFrictionHorizontalMin +
            (1.0f - c) * (tuning.pitchFrictionHorizontalMax - tuning.pitchFrictionHorizontalMin);
    } else {
        pitchFriction = tuning.verticalFriction;
        pitchHorizontalFriction = tuning.pitchFrictionHorizontalMin;
    }
}

Vector3 BallFlight::UpdatePhysics(const Vector3& from, float dt) {
    Vector3 p = ApplyVelocity(from, currentVelocity, dt, isRolling);
    if (p.y < groundCenter.y) {
        float pitchFriction = 0;
        float pitchHorizontalFriction = 0;
        PitchFactors(isInFlight, p.z, pitchFriction, pitchHorizontalFriction);
        const bool outOfBoundary =
            PhysicsUtils::SquareDistanceInXZPlane(groundCenter, from) >= outerSquareRadius;
        if (!isRolling) {
            currentVelocity = GetReflectedVelocityVector(currentVelocity, dt, pitchFriction,
                                                         pitchHorizontalFriction, outOfBoundary, isRolling);
        }
        if (isInFlight && ballState == BallState::Bowling) {
            currentVelocity = ApplySpin(currentVelocity, dt);
        }
        // Cleared after the pitch factors and the spin have read it, so both treat this as the
        // first bounce, and before gravity is chosen below, so the swing ends in this same step.
        isInFlight = false;
        p.y = groundCenter.y;
    }
    currentVelocity = ApplyDrag(currentVelocity, dt, isRolling);
    // Chosen from the updated velocity for the next step to use.
    gravity = isInFlight && ballState == BallState::Bowling && !isBowlerSpinType
                  ? ApplySwing(currentVelocity, currentSwingAngle)
                  : BaseGravity();
    // SetState leaves currentVelocity alone, so a stopped ball keeps its last small velocity.
    if (isRolling && currentVelocity.magnitude() < tuning.magnitudeCap) {
        SetState(BallState::Stopped);
    }
    return p;
}

void BallFlight::FixedStep(float dt) {
    if (!IsMoving()) {
        return;
    }
    // Advanced before the physics, so that a stop during this step leaves the time at 0.
    timeElapsed += dt;
    position = UpdatePhysics(position, dt);
}

Vector3 BallFlight::CalculateBestThrowSpeed(const Vector3& origin, const Vector3& target,
                                            float seconds) const {
    const Vector3 d = target - origin;
    const float t = tuning.ballTimeScale * seconds;
    if (t <= 0.0f) {
        return Vector3::zero;
    }
    const Vector3 horizontal = Vector3(d.x, 0, d.z) / t;
    // Solves d.y = vy * t - g * t^2 / 2 for vy: a drop of 2 in 1 flight second under 9.8 needs vy
    // = 2.9. It reads the gravity member, which must already hold what the ball will fall by.
    return {horizontal.x, d.y / t + t * gravity.magnitude() * 0.5f, horizontal.z};
}

Vector3 BallFlight::TurnAboutUp(const Vector3& v, float degrees) {
    const float a = degrees * kDegToRad;
    const float c = std::cos(a);
    const float s = std::sin(a);
    // v cos + (up x v) sin + up (up . v)(1 - cos)
    return {v.x * c + v.z * s, v.y, v.z * c - v.x * s};
}

Vector3 BallFlight::FindRotationAxis(const Vector3& direction) const {
    return Vector3::Cross(Vector3(direction.x, 0, direction.z), upVector).normalized();
}

Vector3 BallFlight::StartBowling(const Vector3& initialPosition, const Vector3& targetPosition) {
    position = initialPosition;
    // Set ahead of the state change because CalculateBestThrowSpeed reads it on the next line.
    gravity = Vector3(0, -BallTuning::kDeliveryGravity, 0);
    Vector3 v = CalculateBestThrowSpeed(initialPosition, targetPosition, bowlingDuration);
    // Half the maximum magnitude with a maxSwingAngle of 6 gives -3 degrees. maxAirResistance
    // divides here, so it must not be zero.
    currentSwingAngle = -(currentSwingMagnitude / tuning.maxAirResistance * tuning.maxSwingAngle);
    v = TurnAboutUp(v, currentSwingAngle);
    targetPoint = targetPosition;
    initialPoint = initialPosition;
    SetState(BallState::Bowling);
    currentVelocity = v;
    return v;
}

void BallFlight::Launch(const Vector3& from, const Vector3& velocity, BallState state) {
    position = from;
    SetState(state);
    currentVelocity = velocity;
}

Vector3 BallFlight::BaseGravity() const {
    return ballState == BallState::Bowling ? Vector3(0, -BallTuning::kDeliveryGravity, 0)
                                           : tuning.constGravity;
}

float BallFlight::KmphOf(float unitsPerFlightSecond) {
    return unitsPerFlightSecond * BallTuning::kMetresPerUnit * 3.6f;
}

float BallFlight::Kmph() const {
    return KmphOf(currentVelocity.magnitude());
}

float BallFlight::DurationForKmph(const BallTuning& tuning, const Vector3& from, const Vector3& to,
                                  float kmph) {
    const float speed = kmph / (BallTuning::kMetresPerUnit * 3.6f);
    const float across = Vector3(to.x - from.x, 0, to.z - from.z).magnitude();
    const float drop = to.y - from.y;
    const float g = BallTuning::kDeliveryGravity;
    // Over a delivery's times (under 1.5 flight seconds) the release speed falls as the flight
    // time grows: the time is halved in on.
    auto speedIn = [&](float t) {
        // The same vertical launch speed as CalculateBestThrowSpeed gives. The swing turn keeps
        // the vector's length, so the release speed found here holds for a turned delivery too.
        const float up = drop / t + 0.5f * g * t;
        return std::sqrt(across * across / (t * t) + up * up);
    };
    if (!(speed > 0.0f) || across <= 0.0f) {
        return 0.5f;
    }
    float lo = 0.01f;
    float hi = 1.5f;
    // Even the longest flight needs more speed than asked for, so the time is capped at 1.5 flight
    // seconds.
    if (speedIn(hi) > speed) {
        return hi / tuning.ballTimeScale;
    }
    // Too fast at mid means a longer flight is needed, so lo moves up. Forty halvings shrink the
    // interval below float precision.
    for (int i = 0; i < 40; ++i) {
        const float mid = 0.5f * (lo + hi);
        (speedIn(mid) > speed ? lo : hi) = mid;
    }
    return 0.5f * (lo + hi) / tuning.ballTimeScale;
}

// Reads the ball's state, swing and gravity but tracks flight and rolling in locals, as for a
// fresh launch. The first step falls by whatever gravity holds, so set the state before calling.
BallFlight::Prediction BallFlight::PredictProjectile(const Vector3& from, const Vector3& launchVelocity,
                                                     float step, std::span<PredictionPoint> store) {
    Prediction result;
    if (store.size() < 2 || !(step > 0.0f)) {
        return result;
    }
    const int limit = static_cast<int>(store.size()) - 1;
    Vector3 p = from;
    Vector3 v = launchVelocity;
    bool inFlight = true;
    bool rolling = false;
    bool wasBeyond = false;
    float t = 0;
    float best = 1000.0f;
    int n = 0;
    while (true) {
        // Judged at the start of the step, before t and p advance: the first point beyond the
        // boundary still counts, and those following a point beyond it are ignored.
        const bool canIgnore = p.y > tuning.playerMaxHeight ||
                               (t < kIgnoreAfterHit && ballState == BallState::BatHit) ||
                               (n >= 1 && wasBeyond);
        Vector3 q = ApplyVelocity(p, v, step, rolling);
        const bool beyond = PhysicsUtils::SquareDistanceInXZPlane(groundCenter, q) >= outerSquareRadius;
        if (q.y < groundCenter.y) {
            float pitchFriction = 0;
            float pitchHorizontalFriction = 0;
            PitchFactors(inFlight, q.z, pitchFriction, pitchHorizontalFriction);
            if (!rolling) {
                v = GetReflectedVelocityVector(v, step, pitchFriction, pitchHorizontalFriction, beyond,
                                               rolling);
            }
            if (inFlight && ballState == BallState::Bowling) {
                v = ApplySpin(v, step);
            }
            inFlight = false;
            q.y = groundCenter.y;
        }
        t += step;
        PredictionPoint& point = store[static_cast<std::size_t>(n)];
        point.position = q;
        point.time = t;
        point.isFlight = inFlight;
        point.canIgnore = canIgnore;
        ++n;
        v = ApplyDrag(v, step, rolling);
        gravity = inFlight && ballState == BallState::Bowling && !isBowlerSpinType
                      ? ApplySwing(v, currentSwingAngle)
                      : BaseGravity();
        // For z values of -1, 1, 2.4 and 3 this settles on index 2; the 3 is past the mark and not
        // considered.
        if (q.z < kReferenceZ && std::fabs(kReferenceZ - q.z) < best) {
            best = std::fabs(kReferenceZ - q.z);
            result.reference = n - 1;
        }
        if ((rolling && v.magnitude() < tuning.magnitudeCap) || n >= limit) {
            break;
        }
        p = q;
        wasBeyond = beyond;
    }
    result.count = n;
    // The loop stores at least one point before it can end, so index 0 is valid even when no point
    // lay short of the mark.
    const Vector3& reference = store[static_cast<std::size_t>(result.reference)].position;
    result.height = CricketUtils::GetBallHeightForWorldHeight(reference.y);
    result.cell = CricketUtils::GetBallCellLocation(reference);
    return result;
}

}  // namespace Ball
