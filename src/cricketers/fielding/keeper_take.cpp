#include "cricketers/fielding/keeper_take.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "foundation/content_json.h"

namespace Fielding {

namespace {

// The stumps' line at the keeper's end.
constexpr float kStumpsZ = 2.945f;

}  // namespace

bool KeeperTake::StandingUp(const engine::Vector3& stance) const {
    return stance.z - kStumpsZ < standUpWithin;
}

float KeeperTake::FumbleChance(const Take& take) const {
    const bool up = StandingUp(take.stance);
    float chance = up ? upChance : backChance;
    const float across = std::fabs(take.ball.x - take.stance.x);
    chance += reachChance * std::max(0.0f, across - reachFree);
    // The leg side is +x to a right-hander, -x to a left-hander.
    const float legSide = take.leftHanded ? -take.ball.x : take.ball.x;
    if (legSide > legSideFrom) {
        chance += legSideChance;
    }
    if (take.ball.y < lowBelow || take.ball.y > highAbove) {
        chance += heightChance;
    }
    if (up) {
        chance += upPaceChance * std::max(0.0f, take.speed - upPaceFrom);
    }
    return std::clamp(chance, 0.0f, maxChance);
}

engine::Vector3 KeeperTake::OffTheGloves(const engine::Vector3& velocity, float keepDraw, float turnDraw,
                                         float liftDraw) const {
    const float keep = keepMin + (keepMax - keepMin) * std::clamp(keepDraw, 0.0f, 1.0f);
    const float turn = spreadDegrees * (2 * std::clamp(turnDraw, 0.0f, 1.0f) - 1) * engine::Mathf::Deg2Rad;
    const float c = std::cos(turn);
    const float s = std::sin(turn);
    // Turned about the vertical, and checked by the gloves: what came down now goes up a little.
    const engine::Vector3 across(velocity.x * c + velocity.z * s, 0, -velocity.x * s + velocity.z * c);
    const engine::Vector3 out = across * keep;
    return {out.x, liftMax * std::clamp(liftDraw, 0.0f, 1.0f), out.z};
}

bool KeeperTake::Read(const engine::json::Value& json, std::string& error) {
    if (!json.IsObject()) {
        error = "expected an object";
        return false;
    }
    using ContentJson::ReadFloatIn;
    KeeperTake read = *this;
    const bool ok = ReadFloatIn(json, "backChance", 0, 1, read.backChance, error) &&
                    ReadFloatIn(json, "upChance", 0, 1, read.upChance, error) &&
                    ReadFloatIn(json, "standUpWithin", 0, 10, read.standUpWithin, error) &&
                    ReadFloatIn(json, "reachFree", 0, 5, read.reachFree, error) &&
                    ReadFloatIn(json, "reachChance", 0, 1, read.reachChance, error) &&
                    ReadFloatIn(json, "legSideFrom", 0, 5, read.legSideFrom, error) &&
                    ReadFloatIn(json, "legSideChance", 0, 1, read.legSideChance, error) &&
                    ReadFloatIn(json, "lowBelow", 0, 2, read.lowBelow, error) &&
                    ReadFloatIn(json, "highAbove", 0, 5, read.highAbove, error) &&
                    ReadFloatIn(json, "heightChance", 0, 1, read.heightChance, error) &&
                    ReadFloatIn(json, "upPaceFrom", 0, 50, read.upPaceFrom, error) &&
                    ReadFloatIn(json, "upPaceChance", 0, 1, read.upPaceChance, error) &&
                    ReadFloatIn(json, "maxChance", 0, 1, read.maxChance, error) &&
                    ReadFloatIn(json, "keepMin", 0, 1, read.keepMin, error) &&
                    ReadFloatIn(json, "keepMax", 0, 1, read.keepMax, error) &&
                    ReadFloatIn(json, "spreadDegrees", 0, 180, read.spreadDegrees, error) &&
                    ReadFloatIn(json, "liftMax", 0, 10, read.liftMax, error);
    if (!ok) {
        return false;
    }
    if (read.keepMin > read.keepMax || read.lowBelow > read.highAbove) {
        error = "keepMin is above keepMax, or lowBelow above highAbove";
        return false;
    }
    *this = read;
    return true;
}

}  // namespace Fielding
