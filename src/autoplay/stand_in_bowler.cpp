/*
 * Loads the delivery settings from JSON and turns the ranges, which are stored without regard to
 * hand, into x ranges for a given striker. Read fills a copy and commits it only when every member
 * passes, so LineFor and LegSideFor work from either the old settings or a complete new set.
 */
#include "autoplay/stand_in_bowler.h"

#include <utility>

#include "foundation/content/content_json.h"

namespace GameLogic {

bool StandInBowler::Read(const engine::json::Value& json, std::string& error) {
    if (!json.IsObject()) {
        error = "expected an object";
        return false;
    }
    // Lines and lengths in the ground's units, from the stumps.
    constexpr float kPitch = 6.0f;
    // Starts from the current values, not the built-in ones, so a second content can override a
    // few members and keep the rest.
    StandInBowler read = *this;
    // The chain stops at the first refusal, so error keeps the reason for that member.
    const bool ok =
        ContentJson::ReadFloatIn(json, "lineHalfWidth", 0.0f, 1.0f, read.lineHalfWidth, error) &&
        ContentJson::ReadRangeIn(json, "offLine", -1.0f, 1.0f, read.offLine, error) &&
        ContentJson::ReadRangeIn(json, "paceLength", 0.0f, kPitch, read.paceLength, error) &&
        ContentJson::ReadRangeIn(json, "spinLength", 0.0f, kPitch, read.spinLength, error) &&
        ContentJson::ReadFloatIn(json, "strayChance", 0.0f, 1.0f, read.strayChance, error) &&
        ContentJson::ReadFloatIn(json, "testStrayChance", 0.0f, 1.0f, read.testStrayChance, error) &&
        ContentJson::ReadRangeIn(json, "strayLine", 0.0f, 2.0f, read.strayLine, error) &&
        ContentJson::ReadFloatIn(json, "legSideChance", 0.0f, 1.0f, read.legSideChance, error) &&
        ContentJson::ReadFloatIn(json, "testLegSideChance", 0.0f, 1.0f, read.testLegSideChance, error) &&
        ContentJson::ReadRangeIn(json, "legSideLine", 0.0f, 2.0f, read.legSideLine, error) &&
        ContentJson::ReadRangeIn(json, "swipeSpeed", 0.0f, 100.0f, read.swipeSpeed, error) &&
        ContentJson::ReadFloatIn(json, "overstepChance", 0.0f, 1.0f, read.overstepChance, error) &&
        ContentJson::ReadRangeIn(json, "overstepSpeed", 0.0f, 100.0f, read.overstepSpeed, error);
    if (ok) {
        // A lone strayChance of 0.02 applies to Tests too; with testStrayChance 0.004 beside it, a
        // Test keeps 0.004. With neither key, both stay as they were.
        if (json.Has("strayChance") && !json.Has("testStrayChance")) {
            read.testStrayChance = read.strayChance;
        }
        if (json.Has("legSideChance") && !json.Has("testLegSideChance")) {
            read.testLegSideChance = read.legSideChance;
        }
        *this = read;
    }
    return ok;
}

StandInBowler::Range StandInBowler::LineFor(GameConsts::BattingStyle hand) const {
    switch (hand) {
        case GameConsts::BattingStyle::RightHand:
            // Negating swaps the ends, so max has to come first: -0.04 to 0.19 becomes -0.19 to
            // 0.04.
            return {-offLine.max, -offLine.min};
        case GameConsts::BattingStyle::LeftHand:
            return offLine;
        default:
            return {-lineHalfWidth, lineHalfWidth};
    }
}

StandInBowler::Range StandInBowler::LegSideFor(GameConsts::BattingStyle hand) const {
    switch (hand) {
        case GameConsts::BattingStyle::RightHand:
            return legSideLine;
        case GameConsts::BattingStyle::LeftHand:
            // The leg side lies opposite the off side, so here the left-hander's range is the
            // negated one: 0.05 to 0.3 becomes -0.3 to -0.05.
            return {-legSideLine.max, -legSideLine.min};
        default:
            return {-lineHalfWidth, lineHalfWidth};
    }
}

}  // namespace GameLogic
