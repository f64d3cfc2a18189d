/*
 * Turns the circumstances of a take into the chance that the keeper fumbles it. FumbleChance
 * starts from a base for standing up or back, adds a charge for each difficulty, and caps the sum.
 * Read replaces the whole table or nothing.
 */
#include "cricketers/fielding/keeper_take.h"

#include <algorithm>
#include <cmath>

#include "foundation/content/content_json.h"

namespace Fielding {

namespace {

// The stumps' line at the keeper's end.
constexpr float kStumpsZ = 2.945f;

}  // namespace

bool KeeperTake::StandingUp(const engine::Vector3& stance) const {
    // The difference is signed, so a stance level with or in front of the line also counts as up.
    // With 0.6, a stance at z 3.1 is 0.155 behind and up; one at 5.0 is back.
    return stance.z - kStumpsZ < standUpWithin;
}

float KeeperTake::FumbleChance(const Take& take) const {
    const bool up = StandingUp(take.stance);
    float chance = up ? upChance : backChance;
    const float across = std::fabs(take.ball.x - take.stance.x);
    // Only the excess is charged: from a stance at x -0.11 to a ball at 0.35 is 0.46 across, so
    // with reachFree 0.15 the charge is for 0.31.
    chance += reachChance * std::max(0.0f, across - reachFree);
    // The leg side is +x to a right-hander, -x to a left-hander.
    const float legSide = take.leftHanded ? -take.ball.x : take.ball.x;
    if (legSide > legSideFrom) {
        chance += legSideChance;
    }
    chance += height.ChanceAt(take.ball.y);
    if (up) {
        chance += upPaceChance * std::max(0.0f, take.speed - upPaceFrom);
    }
    return std::clamp(chance, 0.0f, maxChance);
}

bool KeeperTake::Read(const engine::json::Value& json, std::string& error) {
    if (!json.IsObject()) {
        error = "expected an object";
        return false;
    }
    using ContentJson::ReadFloatIn;
    KeeperTake read = *this;
    // The band and the rebound read from the same object, so their keys sit beside the others, not
    // nested.
    const bool ok = ReadFloatIn(json, "backChance", 0, 1, read.backChance, error) &&
                    ReadFloatIn(json, "upChance", 0, 1, read.upChance, error) &&
                    ReadFloatIn(json, "standUpWithin", 0, 10, read.standUpWithin, error) &&
                    ReadFloatIn(json, "reachFree", 0, 5, read.reachFree, error) &&
                    ReadFloatIn(json, "reachChance", 0, 1, read.reachChance, error) &&
                    ReadFloatIn(json, "legSideFrom", 0, 5, read.legSideFrom, error) &&
                    ReadFloatIn(json, "legSideChance", 0, 1, read.legSideChance, error) &&
                    ReadFloatIn(json, "upPaceFrom", 0, 50, read.upPaceFrom, error) &&
                    ReadFloatIn(json, "upPaceChance", 0, 1, read.upPaceChance, error) &&
                    ReadFloatIn(json, "maxChance", 0, 1, read.maxChance, error) &&
                    read.height.Read(json, error) && read.offGloves.Read(json, error);
    if (!ok) {
        return false;
    }
    *this = read;
    return true;
}

}  // namespace Fielding
