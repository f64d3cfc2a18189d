/*
 * Checks that the content file parses into points in line with the stumps, and that bad input is
 * refused without touching the defaults.
 */
#include "play/bowling/lbw_aim_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/json/value.h"

namespace {

// Paths are relative to CRICKET_SOURCE_DIR, or to the working directory when it is unset. A file
// that cannot be opened gives an empty string.
std::string ReadContent(const std::string& relative) {
    const char* dir = std::getenv("CRICKET_SOURCE_DIR");
    std::ifstream in(std::string(dir != nullptr ? dir : ".") + "/" + relative);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped aim points lie in line with the stumps on a good-to-full length.
TEST(LbwAimPoints, ShippedPointsAreInLineAndPitchedUp) {
    GameLogic::LbwAimPoints points;
    std::string error;
    ASSERT_TRUE(points.Read(
        engine::json::Parse(ReadContent("content/bundles/CommonResources/LbwAimPoints.json")), error))
        << error;
    for (const auto& aim : {points.bowlPoint, points.bowlPoint2}) {
        EXPECT_LE(std::abs(aim.x), 0.04f);  // inside the wicket lines
        EXPECT_GT(aim.z, 1.54f);            // fuller than a good length
        EXPECT_LT(aim.z, 2.51f);            // short of the crease
    }
}

TEST(LbwAimPoints, RejectsPointsOffThePitch) {
    // In order: x beyond 0.4, a missing second point, too few components, a string as a component,
    // and a root that is not an object.
    const char* bad[] = {
        R"({"BowlPoint": [5,0,1.7], "BowlPoint2": [0,0,1.9]})",
        R"({"BowlPoint": [0,0,1.7]})",
        R"({"BowlPoint": [0,0], "BowlPoint2": [0,0,1.9]})",
        R"({"BowlPoint": [0,0,"far"], "BowlPoint2": [0,0,1.9]})",
        R"([1, 2])",
    };
    for (const char* text : bad) {
        GameLogic::LbwAimPoints points;
        std::string error;
        EXPECT_FALSE(points.Read(engine::json::Parse(text), error)) << text;
        EXPECT_FALSE(error.empty());
        // The second text has a valid first point with z 1.7, so 1.75 here shows that nothing is
        // copied until both points pass.
        EXPECT_EQ(points.bowlPoint.z, 1.75f) << "unchanged";
    }
}

}  // namespace
