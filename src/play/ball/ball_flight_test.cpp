#include "play/ball/ball_flight.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ball/records/ball_tuning.h"
#include "ball/records/ball_tuning_test_support.h"
#include "ball/records/cricket_utils.h"
#include "play/ball/swing_setting.h"

namespace {

using Ball::BallFlight;
using engine::Vector3;
using GameConsts::BallState;

constexpr float kStep = 0.02f;

// A delivery from the bowler's hand to a good length, on a ground whose contact height is 0.
BallFlight Delivery(bool spinner, int spinSetting, float duration = 0.75f) {
    BallFlight flight;
    flight.isBowlerSpinType = spinner;
    const Ball::SwingSetting swing = Ball::SwingFromSpinSetting(flight.tuning, spinner, spinSetting);
    flight.swingDirection.x = swing.swing;
    flight.currentSwingMagnitude = swing.airSwing;
    flight.bowlingDuration = duration;
    flight.outerSquareRadius = 23.0f * 23.0f;
    flight.StartBowling(Vector3(0.05f, 0.65f, -2.4f), Vector3(0, 0, 1.2f));
    return flight;
}

// Flies until the first ground contact; returns the steps taken.
int FlyToPitch(BallFlight& flight) {
    int steps = 0;
    while (flight.isInFlight && steps < 1000) {
        flight.FixedStep(kStep);
        ++steps;
    }
    return steps;
}

TEST(BallFlight, BounceRollsOrReflectsByTheLimitsOfItsTable) {
    struct Case {
        const char* what;
        Vector3 incoming;
        bool outOfBoundary;
        bool rolls;
        float factor;  // the share of the outgoing horizontal speed
    };
    const BallTuning t;
    const Case cases[] = {
        {"speed exactly 10 reflects", Vector3(0, -8.0f, 6.0f), false, false, t.horizontalFriction},
        {"vertical speed exactly the roll limit reflects", Vector3(0, -7.5f, 2.0f), false, false,
         t.horizontalFriction},
        {"slow and flat rolls", Vector3(0, -1.0f, 5.0f), false, true, t.rollingFriction},
        {"speed exactly the roll limit keeps the rolling share", Vector3(0, -6.0f, 4.5f), false, true,
         t.rollingFriction},
        {"fast beyond the boundary rolls", Vector3(0, -9.0f, 20.0f), true, true, t.horizontalFriction},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BallFlight flight;
        flight.SetState(BallState::BatHit);
        bool roll = false;
        const Vector3 out =
            flight.GetReflectedVelocityVector(c.incoming, 0.0f, 0.5f, 0.6f, c.outOfBoundary, roll);
        EXPECT_EQ(roll, c.rolls);
        EXPECT_NEAR(out.z, c.incoming.z * c.factor, 1e-4f);
        if (c.rolls) {
            EXPECT_EQ(out.y, 0.0f);
        } else {
            // Off the ground, keeping half its vertical speed outside a delivery.
            EXPECT_NEAR(out.y, -c.incoming.y * c.factor * (1 - t.verticalFriction), 1e-4f);
        }
    }
}

// A pace delivery swings in the air until it pitches and no more; a spinner's flies straight and
// turns off the pitch with the spin kick.
TEST(BallFlight, PaceSwingsInTheAirAndSpinTurnsOffThePitch) {
    BallFlight pace = Delivery(false, 100);
    pace.FixedStep(kStep);
    EXPECT_NE(pace.gravity.x, 0.0f) << "no air swing after release";
    EXPECT_LT(pace.currentSwingAngle, 0.0f);
    FlyToPitch(pace);
    const Vector3 falling(0, -BallTuning::kDeliveryGravity, 0);
    EXPECT_EQ(pace.gravity, falling) << "the swing goes on after the bounce";

    BallFlight spin = Delivery(true, 100);
    const float before = spin.currentVelocity.x;
    for (int i = 0; i < 5; ++i) {
        spin.FixedStep(kStep);
        EXPECT_EQ(spin.gravity, falling) << "a spinner swings in the air";
    }
    EXPECT_NEAR(spin.currentVelocity.x, before, 1e-5f);
    FlyToPitch(spin);
    EXPECT_GT(spin.currentVelocity.x, spin.tuning.swingMax * 0.5f) << "no turn off the pitch";

    BallFlight straight = Delivery(false, 50);
    FlyToPitch(straight);
    EXPECT_NEAR(straight.position.x, 0.05f - 0.05f * (straight.position.z + 2.4f) / 3.6f, 0.02f);
}

TEST(BallFlight, ADeliveryPitchesAtItsTargetInItsTime) {
    for (float duration : {0.6f, 0.75f, 0.99f}) {
        for (int setting : {0, 50, 100}) {
            SCOPED_TRACE(testing::Message() << duration << " s, setting " << setting);
            BallFlight flight = Delivery(false, setting, duration);
            const int steps = FlyToPitch(flight);
            EXPECT_NEAR(steps * kStep, duration, kStep + 1e-4f);
            EXPECT_NEAR(flight.position.z, 1.2f, 0.12f);
            EXPECT_NEAR(flight.position.x, 0.0f, 0.06f);
        }
    }
}

TEST(BallFlight, ARolledBallStops) {
    BallFlight flight;
    flight.outerSquareRadius = 1e6f;
    flight.Launch(Vector3(0, 0, 0), Vector3(0, 0, 9.0f), BallState::BatHit);
    flight.isRolling = true;
    int steps = 0;
    while (flight.IsMoving() && steps < 4000) {
        flight.FixedStep(kStep);
        ++steps;
    }
    EXPECT_EQ(flight.state(), BallState::Stopped);
    EXPECT_LT(steps, 400);
    // The roll covers v h / (1 - f): about 2.2 units from 9 per flight second.
    EXPECT_NEAR(flight.position.z, 9.0f * kStep * 0.5f / (1 - flight.tuning.rollingFriction), 0.3f);
}

// The game's outfield, as its ball template has it, slows a roll as grass and air do: a drive
// reaches the rope, a firm push dies past the ring's edge and a dab stops within a few yards,
// where a share of the speed a step alone left drives short of the rope and let a slow ball creep.
TEST(BallFlight, TheOutfieldSlowsARollAsGrassAndAirDo) {
    BallTuning tuning;
    std::vector<std::string> refused;
    ASSERT_TRUE(ReadTheGamesBallTuning(tuning, refused));
    constexpr float kMetre = 1.0f / 3.42f;
    struct Case {
        const char* stroke;
        float metresASecond;
        float stopsBeyond;  // metres
        float stopsWithin;
        float ropeWithin;  // seconds to 65 m, or 0 for a ball that stops short of it
    };
    for (const Case& c : {Case{"a drive", 25, 65, 110, 4.2f}, Case{"a firm push", 10, 20, 35, 0},
                          Case{"a dab", 5, 4, 10, 0}}) {
        SCOPED_TRACE(c.stroke);
        BallFlight flight;
        flight.tuning = tuning;
        flight.outerSquareRadius = 1e6f;
        // The ball's own velocity runs on its clock, ballTimeScale of the game's.
        flight.Launch(Vector3(0, 0, 0), Vector3(0, 0, c.metresASecond * kMetre / tuning.ballTimeScale),
                      BallState::BatHit);
        flight.isRolling = true;
        float t = 0;
        float rope = 0;
        while (flight.IsMoving() && t < 60) {
            flight.FixedStep(kStep);
            t += kStep;
            if (rope == 0 && flight.position.z >= 65 * kMetre) {
                rope = t;
            }
        }
        EXPECT_FALSE(flight.IsMoving()) << "it stops";
        const float metres = flight.position.z / kMetre;
        EXPECT_GT(metres, c.stopsBeyond);
        EXPECT_LT(metres, c.stopsWithin);
        if (c.ropeWithin > 0) {
            EXPECT_GT(rope, 0) << "it reaches the rope";
            EXPECT_LT(rope, c.ropeWithin);
        }
    }
}

// The path the batting and fielding decide by is the path the ball then flies.
TEST(BallFlight, ThePredictionIsTheFlight) {
    struct Case {
        const char* what;
        BallState state;
        bool spinner;
        Vector3 from;
        Vector3 velocity;
    };
    const Case cases[] = {
        {"delivery", BallState::Bowling, false, {}, {}},
        {"spinner", BallState::Bowling, true, {}, {}},
        {"stroke", BallState::BatHit, false, Vector3(0, 0.2f, 2.5f), Vector3(4, 6, -14)},
        {"throw", BallState::Throw, false, Vector3(10, 0.5f, 5), Vector3(-8, 3, -4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BallFlight flight = Delivery(c.spinner, 80);
        if (c.state != BallState::Bowling) {
            flight.Launch(c.from, c.velocity, c.state);
        }
        std::vector<CricketBall::PredictionPoint> store(CricketBall::kPredictionStoreSize);
        BallFlight copy = flight;
        const BallFlight::Prediction predicted =
            copy.PredictProjectile(flight.position, flight.currentVelocity, kStep, store);
        ASSERT_GT(predicted.count, 10);
        ASSERT_LT(predicted.count, CricketBall::kPredictionStoreSize - 1) << "the path never ended";
        float t = 0;
        for (int i = 0; i < predicted.count; ++i) {
            flight.FixedStep(kStep);
            t += kStep;
            const CricketBall::PredictionPoint& p = store[static_cast<std::size_t>(i)];
            ASSERT_LT(Vector3::Distance(p.position, flight.position), 1e-3f) << "point " << i;
            ASSERT_NEAR(p.time, t, 1e-3f) << "point " << i;
            if (flight.IsMoving()) {
                ASSERT_EQ(p.isFlight, flight.isInFlight) << "point " << i;
            }
        }
        EXPECT_EQ(flight.state(), BallState::Stopped);
    }
}

TEST(BallFlight, APredictionStopsAtTheEndOfItsStore) {
    BallFlight flight;
    flight.outerSquareRadius = 1e6f;
    flight.Launch(Vector3(0, 0.1f, 0), Vector3(0, 0, 9.0f), BallState::BatHit);
    std::vector<CricketBall::PredictionPoint> store(40);
    store.back().time = -7;
    const BallFlight::Prediction predicted =
        flight.PredictProjectile(flight.position, flight.currentVelocity, kStep, store);
    EXPECT_EQ(predicted.count, 39);
    EXPECT_EQ(store.back().time, -7) << "the last point of the store was written";
}

TEST(BallFlight, PredictionMarksWhatTheFieldingIgnores) {
    BallFlight flight;
    flight.outerSquareRadius = 4.0f;  // a boundary 2 units out
    flight.Launch(Vector3(0, 0.1f, 0), Vector3(0, 4, 10), BallState::BatHit);
    std::vector<CricketBall::PredictionPoint> store(CricketBall::kPredictionStoreSize);
    const BallFlight::Prediction predicted =
        flight.PredictProjectile(flight.position, flight.currentVelocity, kStep, store);
    ASSERT_GT(predicted.count, 80);
    EXPECT_FALSE(store[0].canIgnore && store[0].time > 0.6f);
    for (int i = 0; i < predicted.count; ++i) {
        const CricketBall::PredictionPoint& p = store[static_cast<std::size_t>(i)];
        if (p.time <= 0.6f + 1e-4f) {
            EXPECT_TRUE(p.canIgnore) << "just off the bat, point " << i;
        }
    }
    // Well past the boundary the path is ignored.
    EXPECT_TRUE(store[static_cast<std::size_t>(predicted.count - 1)].canIgnore);
}

TEST(BallFlight, TheReferencePointIsWhereTheBallReachesTheBatsman) {
    BallFlight flight = Delivery(false, 50);
    std::vector<CricketBall::PredictionPoint> store(CricketBall::kPredictionStoreSize);
    const BallFlight::Prediction predicted =
        flight.PredictProjectile(flight.position, flight.currentVelocity, kStep, store);
    const Vector3& at = store[static_cast<std::size_t>(predicted.reference)].position;
    EXPECT_LT(at.z, 2.5f);
    EXPECT_GT(store[static_cast<std::size_t>(predicted.reference + 1)].position.z, 2.5f);
    EXPECT_EQ(predicted.cell, CricketUtils::GetBallCellLocation(at));
    EXPECT_EQ(predicted.height, CricketUtils::GetBallHeightForWorldHeight(at.y));

    // A stroke from beyond z 2.5 keeps the first point.
    flight.Launch(Vector3(0, 0.2f, 2.6f), Vector3(0, 3, 8), BallState::BatHit);
    EXPECT_EQ(flight.PredictProjectile(flight.position, flight.currentVelocity, kStep, store).reference, 0);
}

TEST(BallFlight, ALaunchReachesItsTargetInItsTime) {
    for (const Vector3 target : {Vector3(5, 0.5f, -8), Vector3(-12, 1.0f, 3), Vector3(0, 0.3f, 20)}) {
        BallFlight flight;
        const Vector3 from(1, 1.2f, 2);
        flight.Launch(from, flight.CalculateBestThrowSpeed(from, target, 1.0f), BallState::Throw);
        for (int i = 0; i < 50; ++i) {
            flight.FixedStep(kStep);
        }
        EXPECT_LT(Vector3::Distance(flight.position, target), 1e-3f) << target.ToString();
    }
}

// The speed shown is the ball's own, a flight second being a real one: 10 units (34.2 m) a
// flight second is 123.1 km/h, with no top to the scale.
TEST(BallFlight, TheSpeedShownIsTheBallsOwn) {
    BallFlight flight;
    EXPECT_FLOAT_EQ(flight.Kmph(), 0.0f);
    flight.currentVelocity = Vector3(0, -6, 8);
    EXPECT_NEAR(flight.Kmph(), 123.12f, 0.01f);
    flight.currentVelocity = Vector3(0, 0, 40);
    EXPECT_NEAR(flight.Kmph(), 492.48f, 0.01f);
}

// The time a delivery is given is the one its speed takes: the launch then leaves the hand at the
// speed asked for, whatever the length.
TEST(BallFlight, ADeliveryGivenItsSpeedLeavesTheHandAtIt) {
    const Vector3 from(-0.09f, 0.59f, -2.52f);
    for (float kmph : {70.0f, 95.0f, 120.0f, 150.0f}) {
        for (float z : {-0.2f, 1.0f, 2.0f}) {
            SCOPED_TRACE(testing::Message() << kmph << " km/h to " << z);
            BallFlight flight;
            flight.bowlingDuration = BallFlight::DurationForKmph(flight.tuning, from, Vector3(0, 0, z), kmph);
            flight.StartBowling(from, Vector3(0, 0, z));
            EXPECT_NEAR(flight.Kmph(), kmph, 0.05f);
        }
    }
}

}  // namespace
