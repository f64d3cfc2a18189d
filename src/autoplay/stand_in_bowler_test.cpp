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
    EXPECT_FLOAT_EQ(bowler.strayLine.max, 0.7f);
    EXPECT_FLOAT_EQ(bowler.swipeSpeed.min, 30.0f);
    EXPECT_FLOAT_EQ(bowler.lineHalfWidth, StandInBowler{}.lineHalfWidth);

    for (const char* bad : {R"({"strayChance": 1.5})", R"({"swipeSpeed": {"min": 80, "max": 30}})",
                            R"({"overstepSpeed": {"min": 90, "max": 120}})", R"({"paceLength": [0.5, 2.2]})",
                            R"({"lineHalfWidth": "wide"})", "7"}) {
        StandInBowler kept = bowler;
        error.clear();
        EXPECT_FALSE(kept.Read(engine::json::Parse(bad), error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
        EXPECT_FLOAT_EQ(kept.strayChance, bowler.strayChance) << bad;
        EXPECT_FLOAT_EQ(kept.swipeSpeed.max, bowler.swipeSpeed.max) << bad;
    }
}

}  // namespace
}  // namespace GameLogic
