#include "ball/bowling/bowler_release_info.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/json/value.h"

namespace {

std::string ReadContent(const std::string& relative) {
    const char* dir = std::getenv("CRICKET_SOURCE_DIR");
    std::ifstream in(std::string(dir != nullptr ? dir : ".") + "/" + relative);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped points: releases above the bowler's end, over the wicket on the bowling arm's
// side and around it on the other, and LBW aim points in line with the stumps on a good-to-full
// length.
TEST(BowlerReleaseInfo, ShippedPointsAreWhereABowlerReleasesAndAims) {
    GameLogic::BowlerReleaseInfo info;
    std::string error;
    ASSERT_TRUE(info.Read(
        engine::json::Parse(ReadContent("content/bundles/CommonResources/BowlerReleaseInfo.json")), error))
        << error;
    for (const auto& p : info.overTheWicket) {
        EXPECT_GT(p.x, 0);
        EXPECT_LT(p.z, -2.3f);
        EXPECT_GT(p.y, 0.5f);
    }
    for (const auto& p : info.aroundTheWicket) {
        EXPECT_LT(p.x, 0);
        EXPECT_LT(p.z, -2.3f);
    }
    for (const auto& aim : {info.bowlPoint, info.bowlPoint2}) {
        EXPECT_LE(std::abs(aim.x), 0.04f);  // inside the wicket lines
        EXPECT_GT(aim.z, 1.54f);            // fuller than a good length
        EXPECT_LT(aim.z, 2.51f);            // short of the crease
    }
}

TEST(BowlerReleaseInfo, RejectsPointsThatAreNotPoints) {
    const char* bad[] = {
        R"({"overTheWicket": [], "aroundTheWicket": [[0,0.6,-2.4]], "BowlPoint": [0,0,1.7], "BowlPoint2": [0,0,1.9]})",
        R"({"overTheWicket": [[0,0.6]], "aroundTheWicket": [[0,0.6,-2.4]], "BowlPoint": [0,0,1.7], "BowlPoint2": [0,0,1.9]})",
        R"({"overTheWicket": [[0,-1,-2.4]], "aroundTheWicket": [[0,0.6,-2.4]], "BowlPoint": [0,0,1.7], "BowlPoint2": [0,0,1.9]})",
        R"({"overTheWicket": [[0,0.6,-2.4]], "aroundTheWicket": [[0,0.6,-2.4]], "BowlPoint": [5,0,1.7], "BowlPoint2": [0,0,1.9]})",
        R"({"overTheWicket": [[0,0.6,-2.4]], "aroundTheWicket": [[0,0.6,-2.4]], "BowlPoint": [0,0,1.7]})",
        R"([1, 2])",
    };
    for (const char* text : bad) {
        GameLogic::BowlerReleaseInfo info;
        std::string error;
        EXPECT_FALSE(info.Read(engine::json::Parse(text), error)) << text;
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(info.overTheWicket.empty());
    }
}

}  // namespace
