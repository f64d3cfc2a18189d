// The strokes the autoplay plays for the user: the stroke a batter plays to the line and height
// of the ball, for either hand.
#include "autoplay/auto_batter.h"

#include <gtest/gtest.h>

namespace GameLogic {
namespace {

using GameConsts::ShotType;
using GameConsts::SwipeDirection;

// Each row is checked twice, once as written for a right-hander and once reflected for a
// left-hander, so a new row covers both hands.
TEST(AutoBatter, PlaysTheStrokeTheLineAndHeightAskForWithEitherHand) {
    struct Row {
        const char* what;
        float line;  // a right-hander's: off side negative
        float height;
        // Passed in rather than drawn inside the test, so a row has one fixed answer.
        float roll;
        SwipeDirection rightHanded;  // a left-hander's is its mirror
        ShotType shot;
    };
    // Rows sharing a line and height bracket a change of stroke without fixing its exact point: at
    // line -0.3 the ball is left at roll 0.3 and cut at 0.7.
    const Row rows[] = {
        {"at the stumps, blocked", 0.0f, 0.12f, 0.2f, SwipeDirection::Down, ShotType::GROUNDED},
        {"at the stumps, driven straight", 0.02f, 0.12f, 0.6f, SwipeDirection::Up, ShotType::GROUNDED},
        {"at the stumps, lofted straight", 0.0f, 0.12f, 0.95f, SwipeDirection::Up, ShotType::LOFT},
        {"outside off, cover drive", -0.1f, 0.15f, 0.5f, SwipeDirection::Upleft, ShotType::GROUNDED},
        {"on the pads, on drive", 0.1f, 0.1f, 0.5f, SwipeDirection::UpRight, ShotType::GROUNDED},
        {"down leg, glanced", 0.2f, 0.1f, 0.5f, SwipeDirection::DownRight, ShotType::GROUNDED},
        {"wide of off, left", -0.3f, 0.15f, 0.3f, SwipeDirection::None, ShotType::GROUNDED},
        {"wide of off, cut late", -0.3f, 0.15f, 0.7f, SwipeDirection::DownLeft, ShotType::GROUNDED},
        {"short at the body, pulled", 0.0f, 0.4f, 0.5f, SwipeDirection::Right, ShotType::GROUNDED},
        {"short outside off, cut", -0.15f, 0.4f, 0.5f, SwipeDirection::Left, ShotType::GROUNDED},
        {"bouncer, ducked", 0.0f, 0.6f, 0.5f, SwipeDirection::Down, ShotType::GROUNDED},
        {"bouncer, hooked", 0.0f, 0.6f, 0.9f, SwipeDirection::DownRight, ShotType::LOFT},
    };
    const auto mirror = [](SwipeDirection d) {
        switch (d) {
            case SwipeDirection::Left:
                return SwipeDirection::Right;
            case SwipeDirection::Right:
                return SwipeDirection::Left;
            case SwipeDirection::Upleft:
                return SwipeDirection::UpRight;
            case SwipeDirection::UpRight:
                return SwipeDirection::Upleft;
            case SwipeDirection::DownLeft:
                return SwipeDirection::DownRight;
            case SwipeDirection::DownRight:
                return SwipeDirection::DownLeft;
            // Up, Down and None have no side, so they stay as they are. A new sideways direction
            // needs its own case, or it would be expected unmirrored.
            default:
                return d;
        }
    };
    for (const Row& r : rows) {
        // Names the row in a failure message, since the checks below are shared by all rows.
        SCOPED_TRACE(r.what);
        const AutoBatter::Stroke right = AutoBatter::Choose(r.line, r.height, false, r.roll);
        EXPECT_EQ(right.swipe, r.rightHanded);
        EXPECT_EQ(right.shotType, r.shot);
        // The same ball to a left-hander comes from the other side of his stumps.
        const AutoBatter::Stroke left = AutoBatter::Choose(-r.line, r.height, true, r.roll);
        // For the cover drive, line -0.1 becomes 0.1 and Upleft becomes UpRight.
        EXPECT_EQ(left.swipe, mirror(r.rightHanded));
        // Grounded or lofted does not depend on the hand, so this is compared unmirrored.
        EXPECT_EQ(left.shotType, r.shot);
    }
}

}  // namespace
}  // namespace GameLogic
