#include "autoplay/stand_in_bowler.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/json/json.h"

namespace GameLogic {
namespace {

TEST(StandInBowler, ReadsItsRangesAndChancesAndRefusesWhatCannotBeBowled) {
    StandInBowler bowler;
    std::string error;
    ASSERT_TRUE(
        bowler.Read(engine::json::Parse(R"({"strayChance": 0.02, "strayLine": {"min": 0.5, "max": 0.7},
                                                    "overstepChance": 0.01, "swipeSpeed": {"min": 30, "max": 80}})"),
                    error))
        << error;
    EXPECT_FLOAT_EQ(bowler.strayChance, 0.02f);
    // A content without a Test's own chance strays in a Test as in limited overs.
    EXPECT_FLOAT_EQ(bowler.StrayChance(true), 0.02f);
    EXPECT_FLOAT_EQ(bowler.StrayChance(false), 0.02f);
    EXPECT_FLOAT_EQ(bowler.strayLine.max, 0.7f);
    EXPECT_FLOAT_EQ(bowler.swipeSpeed.min, 30.0f);
    EXPECT_FLOAT_EQ(bowler.lineHalfWidth, StandInBowler{}.lineHalfWidth);

    StandInBowler test = bowler;
    ASSERT_TRUE(test.Read(engine::json::Parse(R"({"strayChance": 0.012, "testStrayChance": 0.004})"), error))
        << error;
    EXPECT_FLOAT_EQ(test.StrayChance(false), 0.012f);
    EXPECT_FLOAT_EQ(test.StrayChance(true), 0.004f);
    ASSERT_TRUE(test.Read(engine::json::Parse(R"({"legSideChance": 0.08})"), error)) << error;
    EXPECT_FLOAT_EQ(test.LegSideChance(false), 0.08f);
    EXPECT_FLOAT_EQ(test.LegSideChance(true), 0.08f);
    ASSERT_TRUE(
        test.Read(engine::json::Parse(R"({"legSideChance": 0.08, "testLegSideChance": 0.03})"), error))
        << error;
    EXPECT_FLOAT_EQ(test.LegSideChance(true), 0.03f);

    for (const char* bad :
         {R"({"strayChance": 1.5})", R"({"testStrayChance": -0.1})",
          R"({"swipeSpeed": {"min": 80, "max": 30}})", R"({"overstepSpeed": {"min": 90, "max": 120}})",
          R"({"paceLength": [0.5, 2.2]})", R"({"legSideChance": 2})",
          R"({"legSideLine": {"min": 0.3, "max": 0.05}})", R"({"lineHalfWidth": "wide"})", "7"}) {
        StandInBowler kept = bowler;
        error.clear();
        EXPECT_FALSE(kept.Read(engine::json::Parse(bad), error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
        EXPECT_FLOAT_EQ(kept.strayChance, bowler.strayChance) << bad;
        EXPECT_FLOAT_EQ(kept.swipeSpeed.max, bowler.swipeSpeed.max) << bad;
    }
}

// To a striker of known hand the line runs from middle stump towards his off side, mirrored for a
// left-hander, and strays down his legs outside his leg stump (+x for a right-hander); to one of no
// known hand it is the even line either side, and he has no leg side to stray to.
TEST(StandInBowler, BowlsAtTheOffSideOfTheStrikersHandAndStraysDownHisLegs) {
    StandInBowler bowler;
    std::string error;
    ASSERT_TRUE(
        bowler.Read(engine::json::Parse(R"({"lineHalfWidth": 0.17, "offLine": {"min": -0.04, "max": 0.19},
                                                   "legSideLine": {"min": 0.05, "max": 0.3}})"),
                    error))
        << error;
    using GameConsts::BattingStyle;
    const struct {
        BattingStyle hand;
        StandInBowler::Range line, legs;
    } rows[] = {{BattingStyle::RightHand, {-0.19f, 0.04f}, {0.05f, 0.3f}},
                {BattingStyle::LeftHand, {-0.04f, 0.19f}, {-0.3f, -0.05f}},
                {BattingStyle::None, {-0.17f, 0.17f}, {-0.17f, 0.17f}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.hand));
        const StandInBowler::Range line = bowler.LineFor(row.hand);
        EXPECT_FLOAT_EQ(line.min, row.line.min);
        EXPECT_FLOAT_EQ(line.max, row.line.max);
        const StandInBowler::Range legs = bowler.LegSideFor(row.hand);
        EXPECT_FLOAT_EQ(legs.min, row.legs.min);
        EXPECT_FLOAT_EQ(legs.max, row.legs.max);
    }
    StandInBowler kept = bowler;
    EXPECT_FALSE(kept.Read(engine::json::Parse(R"({"offLine": {"min": 0.2, "max": -0.1}})"), error));
    EXPECT_FLOAT_EQ(kept.offLine.max, 0.19f);
}

}  // namespace
}  // namespace GameLogic
