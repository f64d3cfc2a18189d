#include "ball/records/cricket_utils.h"

#include <gtest/gtest.h>

#include "ball/records/physics_utils.h"

namespace {

using engine::Vector3;
using GameConsts::BallHeightType;
using GameConsts::BowlingStyle;

TEST(CricketUtils, HeightBandsAndCells) {
    struct Case {
        float x, y;
        BallHeightType band;
        int cell;
    };
    const Case cases[] = {
        {0.0f, -0.01f, BallHeightType::None, 3},     {0.0f, 0.0f, BallHeightType::Low, 15},
        {0.0f, 0.145f, BallHeightType::Low, 15},     {0.0f, 0.146f, BallHeightType::MidLow, 11},
        {-0.2f, 0.292f, BallHeightType::MidLow, 10}, {-0.33f, 0.293f, BallHeightType::MidHigh, 5},
        {0.06f, 0.437f, BallHeightType::MidHigh, 8}, {0.19f, 0.438f, BallHeightType::High, 1},
        {-0.07f, 2.0f, BallHeightType::High, 3},     {-0.5f, 0.1f, BallHeightType::Low, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " y " << c.y);
        EXPECT_EQ(CricketUtils::GetBallHeightForWorldHeight(c.y), c.band);
        EXPECT_EQ(CricketUtils::GetBallCellLocation(Vector3(c.x, c.y, 2.4f)), c.cell);
    }
}

TEST(CricketUtils, OversAndBalls) {
    EXPECT_FLOAT_EQ(CricketUtils::BallToOver(14), 2.2f);
    EXPECT_FLOAT_EQ(CricketUtils::BallToOver(6), 1.0f);
    EXPECT_FLOAT_EQ(CricketUtils::BallToOver(0), 0.0f);
    struct Case {
        float overs;
        int balls;
    };
    // One rounding gives both parts: 2.96 is "3.0", three whole overs.
    for (const Case& c : {Case{2.2f, 14}, Case{0.0f, 0}, Case{2.96f, 18}, Case{0.5f, 5}, Case{19.5f, 119},
                          Case{2.6f, 12}, Case{4.94f, 24}, Case{4.46f, 29}}) {
        EXPECT_EQ(CricketUtils::OverToBall(c.overs), c.balls) << c.overs;
    }
    for (int balls = 0; balls < 300; ++balls) {
        ASSERT_EQ(CricketUtils::OverToBall(CricketUtils::BallToOver(balls)), balls);
    }
}

TEST(CricketUtils, ExperienceLevels) {
    struct Case {
        int xp, level, required, current;
    };
    for (const Case& c :
         {Case{0, 1, 100, 0}, Case{99, 1, 100, 99}, Case{100, 2, 100, 0}, Case{200, 3, 150, 0},
          Case{250, 3, 150, 50}, Case{350, 4, 200, 0}, Case{549, 4, 200, 199}, Case{550, 5, 250, 0},
          Case{800, 6, 300, 0}, Case{1100, 7, 350, 0}}) {
        SCOPED_TRACE(c.xp);
        EXPECT_EQ(CricketUtils::GetCurrentLevelFromTotalXP(c.xp), c.level);
        EXPECT_EQ(CricketUtils::GetRequiredXPFromTotalXP(c.xp), c.required);
        EXPECT_EQ(CricketUtils::GetCurrentXPFromTotalXp(c.xp), c.current);
    }
}

TEST(CricketUtils, BowlingStyles) {
    for (int s = 0; s <= 23; ++s) {
        const auto style = static_cast<BowlingStyle>(s);
        const bool spin = (s >= 5 && s <= 10) || s == 19 || s == 23;
        EXPECT_EQ(CricketUtils::IsSpinner(style), spin) << s;
        // Every off- or leg-spinner is a spinner for the ball too.
        if (CricketUtils::IsOffSpinner(style) || CricketUtils::IsLegSpinner(style)) {
            EXPECT_TRUE(CricketUtils::IsSpinner(style)) << s;
        }
        const bool left =
            s == 2 || s == 4 || s == 7 || s == 8 || s == 10 || s == 12 || s == 14 || s == 16 || s == 18;
        EXPECT_EQ(CricketUtils::IsLeftArmBowler(style), left) << s;
    }
    EXPECT_TRUE(CricketUtils::IsOffSpinner(BowlingStyle::RightArmPellizarOffSpin));
    EXPECT_TRUE(CricketUtils::IsLegSpinner(BowlingStyle::RightArmVelmoLegSpin));
}

TEST(CricketUtils, KilometresPerHour) {
    EXPECT_FLOAT_EQ(CricketUtils::SpeedInKmph(0, 15), 75.0f);
    EXPECT_FLOAT_EQ(CricketUtils::SpeedInKmph(15, 15), 155.0f);
    EXPECT_FLOAT_EQ(CricketUtils::SpeedInKmph(30, 15), 155.0f);
    EXPECT_FLOAT_EQ(CricketUtils::SpeedInKmph(3.75f, 15), 95.0f);
}

TEST(PhysicsUtils, SegmentsAndDistances) {
    const Vector3 a(0, 5, 0), b(2, -1, 0), c(1, 0, -1), d(1, 0, 1), e(4, 0, 0);
    EXPECT_TRUE(PhysicsUtils::DoIntersect(a, b, c, d)) << "crossing";
    EXPECT_TRUE(PhysicsUtils::DoIntersect(a, b, b, e)) << "sharing an end point";
    EXPECT_FALSE(
        PhysicsUtils::DoIntersect(Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(0, 0, 1), Vector3(2, 0, 1)))
        << "parallel apart";
    EXPECT_FALSE(PhysicsUtils::DoIntersect(a, b, Vector3(3, 0, 0), e)) << "collinear apart";
    for (const Vector3& q : {a, b, Vector3(1, 7, 0)}) {
        EXPECT_TRUE(PhysicsUtils::OnSegment(a, q, b));
    }
    EXPECT_FLOAT_EQ(PhysicsUtils::SquareDistanceInXZPlane(Vector3(1, 9, 1), Vector3(4, -3, 5)), 25.0f);
    EXPECT_EQ(PhysicsUtils::NearestPointOnFiniteLine(a, a, e), a);
    EXPECT_EQ(PhysicsUtils::NearestPointOnFiniteLine(Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(5, 0, 3)),
              Vector3(2, 0, 0));
    EXPECT_EQ(PhysicsUtils::NearestPointOnFiniteLine(Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(1, 0, 3)),
              Vector3(1, 0, 0));
    EXPECT_FLOAT_EQ(PhysicsUtils::GetDistPointToLine(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(3, 4, 0)),
                    4.0f);
}

}  // namespace
