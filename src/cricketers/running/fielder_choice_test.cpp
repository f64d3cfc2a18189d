/*
 * Pins down the geometry helpers of FielderChoice with hand-picked points and a straight path,
 * then checks one choice made from an empty path. The helpers are called without an instance, so
 * only the last test builds an object and reads the fields left after its call.
 */
#include "cricketers/running/fielder_choice.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using GameConsts::SwipeDirection;
using Running::FielderChoice;
using Point = CricketBall::PredictionPoint;

// On either side z = 2.93 is inside and 2.94 is outside, while x = -3 itself is already out. A
// height of 5 does not put a point outside.
TEST(FielderChoice, ThePitchAreaIsOpenAtItsEdges) {
    struct Case {
        engine::Vector3 p;
        bool inside;
    };
    for (const Case& c : {Case{{2.99f, 0, 2.93f}, true}, Case{{2.99f, 0, 2.94f}, false},
                          Case{{-3, 0, 0}, false}, Case{{0, 5, -2.93f}, true}, Case{{0, 0, -2.94f}, false}}) {
        // All cases share this line, so the streamed x and z tell which one failed.
        EXPECT_EQ(FielderChoice::IsPredictedPointInPitchArea(c.p), c.inside) << c.p.x << "," << c.p.z;
    }
}

// The last argument is a squared radius: 20 * 20 = 400 is below 506.25, 25 * 25 = 625 is not.
TEST(FielderChoice, TheFarIndexIsTheLastPointInsideTheBoundary) {
    std::vector<Point> path;
    for (int i = 0; i < 10; ++i) {
        // The points run from z = 0 to 45, so a centre at z = 500 leaves even the nearest 455
        // away.
        path.push_back({engine::Vector3(0, 0, static_cast<float>(i) * 5), 0.1f * i, true, false});
    }
    // Boundary radius 22.5: z = 20 (index 4) is the last inside.
    EXPECT_EQ(FielderChoice::FindFarIndexInsideGroundInBallPath(path, 10, {}, 22.5f * 22.5f), 4);
    // Only the first maxIndex points count.
    EXPECT_EQ(FielderChoice::FindFarIndexInsideGroundInBallPath(path, 3, {}, 22.5f * 22.5f), 2);
    // Nothing inside: the last valid index.
    EXPECT_EQ(FielderChoice::FindFarIndexInsideGroundInBallPath(path, 10, {0, 0, 500}, 1), 9);
}

TEST(FielderChoice, TheShotDirectionFollowsThePointOnTheGround) {
    struct Case {
        engine::Vector3 p;
        SwipeDirection dir;
    };
    // The second point is 3 above the ground and still counts as straight Down.
    for (const Case& c :
         {Case{{0, 0, 10}, SwipeDirection::Up}, Case{{0, 3, -10}, SwipeDirection::Down},
          Case{{-10, 0, 0}, SwipeDirection::Left}, Case{{10, 0, 0}, SwipeDirection::Right},
          Case{{5, 0, 5}, SwipeDirection::DownRight}, Case{{-5, 0, 5}, SwipeDirection::Upleft},
          Case{{5, 0, -5}, SwipeDirection::UpRight}, Case{{-5, 0, -5}, SwipeDirection::DownLeft}}) {
        EXPECT_EQ(FielderChoice::ShotDirection(c.p, 0), c.dir) << c.p.x << "," << c.p.z;
    }
}

TEST(FielderChoice, AnEmptyPathAnnouncesAnInnerCircleBallAndChoosesNobody) {
    FielderChoice choice;
    EXPECT_FALSE(choice.ChooseActivePlayers(GameConsts::BallState::BatHit, {}, 0, 0).has_value());
    EXPECT_EQ(choice.announcement.predictedShotType, GameConsts::ShotPredictionType::InnerCircle);
    EXPECT_FALSE(choice.isFieldingStarted);
}

}  // namespace
