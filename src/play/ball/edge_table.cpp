/*
 * Works out how likely a delivery is to be edged, and loads the table of factors behind that
 * chance. The chance is a base value multiplied by one factor each for length, line and batting
 * skill, then held to 0..1. Reading checks a copy of the table first, so a bad document leaves the
 * one in use as it was.
 */
#include "play/ball/edge_table.h"

#include <algorithm>
#include <cmath>

#include "foundation/content/content_json.h"

// With chance 0.1, a short ball at factor 1.5, an off-side line at 2 and a skill of 0.5 under base
// 1.5 and slope 1, the result is 0.1 * 1.5 * 2 * 1 = 0.3.
float EdgeTable::Chance(const engine::Vector3& pitch, float skill, bool leftHanded) const {
    const float length = kStumpsZ - pitch.z;
    // Length is the distance from the stumps back to the pitch point; a length exactly on either
    // limit counts as good.
    float f = length < fullBelow ? fullFactor : length > shortAbove ? shortFactor : goodFactor;
    // A right-hander's off side is -x.
    const float offSide = leftHanded ? pitch.x : -pitch.x;
    // A ball exactly kLineHalfWidth off the middle is still straight.
    f *= offSide > kLineHalfWidth ? offFactor : offSide < -kLineHalfWidth ? legFactor : straightFactor;
    // A steep slope could take the skill factor below zero; the floor makes it 0 instead.
    f *= std::max(0.0f, skillBase - skillSlope * std::clamp(skill, 0.0f, 1.0f));
    // An infinite or NaN product gives no edge at all, where clamping alone would turn infinity
    // into a certain one.
    return std::isfinite(f) ? std::clamp(chance * f, 0.0f, 1.0f) : 0.0f;
}

bool EdgeTable::CrossBat(GameConsts::BattingAnimation stroke) {
    using A = GameConsts::BattingAnimation;
    // Any stroke not listed here, including one added to the enum later, counts as not
    // cross-batted.
    return stroke == A::Pull || stroke == A::Hook || stroke == A::Sweep;
}

bool EdgeTable::Read(const engine::json::Value& json, std::string& error) {
    if (!json.IsObject()) {
        error = "expected an object";
        return false;
    }
    using ContentJson::ReadFloatIn;
    EdgeTable read = *this;
    // The chain stops at the first value that fails, so `error` tells of that one only.
    const bool ok = ReadFloatIn(json, "chance", 0, 1, read.chance, error) &&
                    ReadFloatIn(json, "fullBelow", 0, 6, read.fullBelow, error) &&
                    ReadFloatIn(json, "shortAbove", 0, 6, read.shortAbove, error) &&
                    ReadFloatIn(json, "fullFactor", 0, 10, read.fullFactor, error) &&
                    ReadFloatIn(json, "goodFactor", 0, 10, read.goodFactor, error) &&
                    ReadFloatIn(json, "shortFactor", 0, 10, read.shortFactor, error) &&
                    ReadFloatIn(json, "offFactor", 0, 10, read.offFactor, error) &&
                    ReadFloatIn(json, "straightFactor", 0, 10, read.straightFactor, error) &&
                    ReadFloatIn(json, "legFactor", 0, 10, read.legFactor, error) &&
                    ReadFloatIn(json, "skillBase", 0, 10, read.skillBase, error) &&
                    ReadFloatIn(json, "skillSlope", 0, 10, read.skillSlope, error) &&
                    ContentJson::ReadRangeIn(json, "x", -6, 6, read.x, error) &&
                    ContentJson::ReadRangeIn(json, "y", 0, 3, read.y, error) &&
                    ContentJson::ReadRangeIn(json, "z", 3, 12, read.z, error) &&
                    ContentJson::ReadRangeIn(json, "seconds", 0.1f, 5, read.seconds, error) &&
                    ContentJson::ReadRangeIn(json, "leftY", 0, 3, read.leftY, error) &&
                    ContentJson::ReadRangeIn(json, "leftSeconds", 0.1f, 5, read.leftSeconds, error) &&
                    ReadFloatIn(json, "topEdgeShare", 0, 1, read.topEdgeShare, error) &&
                    ContentJson::ReadRangeIn(json, "topAngle", 0, 180, read.topAngle, error) &&
                    ContentJson::ReadRangeIn(json, "topReach", 0.5f, 30, read.topReach, error) &&
                    ContentJson::ReadRangeIn(json, "topSeconds", 0.1f, 8, read.topSeconds, error) &&
                    ContentJson::ReadRangeIn(json, "misHitSeconds", 0, 8, read.misHitSeconds, error) &&
                    ReadFloatIn(json, "uppishShare", 0, 1, read.uppishShare, error) &&
                    ContentJson::ReadRangeIn(json, "uppishReach", 0.5f, 20, read.uppishReach, error) &&
                    ContentJson::ReadRangeIn(json, "uppishSeconds", 0.2f, 4, read.uppishSeconds, error);
    if (!ok) {
        return false;
    }
    // Equal limits pass. Reversed ones, say 3 and 2, would make a length of 2.5 both full and
    // short, and Chance, testing full first, would never call it short.
    if (read.fullBelow > read.shortAbove) {
        error = "fullBelow is above shortAbove";
        return false;
    }
    *this = read;
    return true;
}
