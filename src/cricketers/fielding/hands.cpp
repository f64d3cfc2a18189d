/*
 * Works out the velocity of a ball put down by the hands, and reads the tables for that and for
 * the band of easy heights. The random overload of Off only makes the draws and passes them to the
 * other, which gives the same result for the same draws. Both Read methods work on a copy and
 * assign it last, so a refused table leaves the object as it was.
 */
#include "cricketers/fielding/hands.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/math/mathf.h"
#include "foundation/content/content_json.h"

namespace Fielding {

engine::Vector3 HandsRebound::Off(const engine::Vector3& velocity, float keepDraw, float turnDraw,
                                  float liftDraw) const {
    const float keep = keepMin + (keepMax - keepMin) * std::clamp(keepDraw, 0.0f, 1.0f);
    // Maps a draw of 0 to 1 onto minus to plus spreadDegrees: with 60, a draw of 0.5 gives no turn
    // and 0.75 gives 30 degrees. A positive turn swings a ball travelling along +z towards +x.
    const float turn = spreadDegrees * (2 * std::clamp(turnDraw, 0.0f, 1.0f) - 1) * engine::Mathf::Deg2Rad;
    const float c = std::cos(turn);
    const float s = std::sin(turn);
    // Turned about the vertical, and checked by the hands: what came down now goes up a little.
    const engine::Vector3 across(velocity.x * c + velocity.z * s, 0, -velocity.x * s + velocity.z * c);
    const engine::Vector3 out = across * keep;
    // The incoming vertical speed is dropped, so the lift draw alone sets the height speed.
    return {out.x, liftMax * std::clamp(liftDraw, 0.0f, 1.0f), out.z};
}

engine::Vector3 HandsRebound::Off(const engine::Vector3& velocity) const {
    // Drawn in this order, one after the other: the seeded match depends on it.
    const float keep = engine::Random::Range(0.0f, 1.0f);
    const float turn = engine::Random::Range(0.0f, 1.0f);
    const float lift = engine::Random::Range(0.0f, 1.0f);
    return Off(velocity, keep, turn, lift);
}

bool HeightBand::Read(const engine::json::Value& json, std::string& error) {
    using ContentJson::ReadFloatIn;
    HeightBand read = *this;
    const bool ok = ReadFloatIn(json, "lowBelow", 0, 2, read.lowBelow, error) &&
                    ReadFloatIn(json, "highAbove", 0, 5, read.highAbove, error) &&
                    ReadFloatIn(json, "heightChance", 0, 1, read.chance, error);
    if (!ok) {
        return false;
    }
    // Checked on the merged values, since a table may give just one bound: highAbove 0.05 alone is
    // refused against the built-in lowBelow of 0.07. Equal bounds pass.
    if (read.lowBelow > read.highAbove) {
        error = "lowBelow is above highAbove";
        return false;
    }
    *this = read;
    return true;
}

bool HandsRebound::Read(const engine::json::Value& json, std::string& error) {
    using ContentJson::ReadFloatIn;
    HandsRebound read = *this;
    const bool ok = ReadFloatIn(json, "keepMin", 0, 1, read.keepMin, error) &&
                    ReadFloatIn(json, "keepMax", 0, 1, read.keepMax, error) &&
                    ReadFloatIn(json, "spreadDegrees", 0, 180, read.spreadDegrees, error) &&
                    ReadFloatIn(json, "liftMax", 0, 10, read.liftMax, error);
    if (!ok) {
        return false;
    }
    if (read.keepMin > read.keepMax) {
        error = "keepMin is above keepMax";
        return false;
    }
    *this = read;
    return true;
}

}  // namespace Fielding
