#pragma once

#include <string>

#include "data/records/player_enums.h"
#include "engine/json/value.h"
#include "foundation/content/content_json.h"

namespace GameLogic {

// Where the autoplay, standing in for the bowling side's controls, puts a delivery: a marker on a
// line around the stumps at a length the bowler can bowl, now and then a line that strays past the
// wide line, and the swipe's speed, now and then so long that the bowler oversteps (the rules call
// a speed past the no-ball limit a no-ball). Content: CommonResources/StandInBowler.
struct StandInBowler {
    static constexpr const char* kBundle = "CommonResources";
    static constexpr const char* kPath = "CommonResources/StandInBowler";

    using Range = ContentJson::Range;
    // The line to a batsman of no known hand: this far either side of middle stump.
    float lineHalfWidth = 0.15f;
    // The line to a known striker, from middle stump towards his off side (negative: his legs),
    // as a bowler aims at off stump. The built-in one is the even line either side.
    Range offLine{-0.15f, 0.15f};
    Range paceLength{0.5f, 2.2f};
    Range spinLength{1.0f, 2.1f};
    // A chance per ball, and how far from the stumps such a line is (either side). A Test's
    // bowler, aiming at the off stump's channel rather than the wide line's edge, strays at
    // testStrayChance (read as strayChance when the content gives none).
    float strayChance = 0.0f;
    float testStrayChance = 0.0f;
    Range strayLine{0.45f, 0.6f};
    // A chance per ball that the line drifts down the striker's legs, and its line across from middle
    // stump to his leg side (testLegSideChance in a Test, read as legSideChance when the content
    // gives none).
    float legSideChance = 0.0f;
    float testLegSideChance = 0.0f;
    Range legSideLine{0.05f, 0.3f};
    Range swipeSpeed{40.0f, 86.0f};
    float overstepChance = 0.0f;
    Range overstepSpeed{89.0f, 100.0f};

    // The x range (world units) of the line to a striker of `hand`: off side is -x for a
    // right-hander, +x for a left-hander.
    Range LineFor(GameConsts::BattingStyle hand) const;
    float StrayChance(bool testMatch) const { return testMatch ? testStrayChance : strayChance; }
    float LegSideChance(bool testMatch) const { return testMatch ? testLegSideChance : legSideChance; }
    // The x range of a line down the legs of a striker of `hand` (a batsman of no known hand has none).
    Range LegSideFor(GameConsts::BattingStyle hand) const;

    // Every member optional; a range out of order, a chance outside 0 to 1 or a speed outside 0 to
    // 100 is refused with the reason, leaving this as it was.
    bool Read(const engine::json::Value& json, std::string& error);
};

}  // namespace GameLogic
