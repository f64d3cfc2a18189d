/*
 * Adds up how likely a catch is to go down, and reads the numbers for that sum from JSON.
 * DropChance reads only this table and the catch it is given.
 */
#include "cricketers/fielding/catch_take.h"

#include <algorithm>

#include "foundation/content/content_json.h"

namespace Fielding {

float CatchTake::DropChance(const Catch& c) const {
    float chance = baseChance;
    if (c.dive) {
        chance += diveChance;
    }
    // Pace counts only above paceFrom, so a slow ball never makes a catch easier: with the
    // built-in 8, a ball at 11.7 adds 3.7 times paceChance and one at 5.5 adds nothing.
    chance += paceChance * std::max(0.0f, c.speed - paceFrom);
    chance += height.ChanceAt(c.height);
    chance += runChance * std::max(0.0f, c.run - runFree);
    return std::clamp(chance, 0.0f, maxChance);
}

bool CatchTake::Read(const engine::json::Value& json, std::string& error) {
    if (!json.IsObject()) {
        error = "expected an object";
        return false;
    }
    using ContentJson::ReadFloatIn;
    // All reading goes into a copy, assigned back only when everything was accepted, so a refusal
    // halfway leaves this table unchanged.
    CatchTake read = *this;
    const bool ok = ReadFloatIn(json, "baseChance", 0, 1, read.baseChance, error) &&
                    ReadFloatIn(json, "diveChance", 0, 1, read.diveChance, error) &&
                    ReadFloatIn(json, "paceFrom", 0, 50, read.paceFrom, error) &&
                    ReadFloatIn(json, "paceChance", 0, 1, read.paceChance, error) &&
                    ReadFloatIn(json, "runFree", 0, 30, read.runFree, error) &&
                    ReadFloatIn(json, "runChance", 0, 1, read.runChance, error) &&
                    ReadFloatIn(json, "maxChance", 0, 1, read.maxChance, error) &&
                    ReadFloatIn(json, "catchReaction", 0, 3, read.catchReaction, error) &&
                    ReadFloatIn(json, "keeperCatchReaction", 0, 3, read.keeperCatchReaction, error) &&
                    read.height.Read(json, error) && read.offHands.Read(json, error);
    if (!ok) {
        return false;
    }
    *this = read;
    return true;
}

}  // namespace Fielding
