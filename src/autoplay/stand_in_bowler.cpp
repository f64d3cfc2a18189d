#include "autoplay/stand_in_bowler.h"

#include <utility>

#include "foundation/content_json.h"

namespace GameLogic {

namespace {

bool ReadRange(const engine::json::Value& json, const char* name, StandInBowler::Range& out, float lo,
               float hi, std::string& error) {
    const engine::json::Value* member = json.Find(name);
    if (member == nullptr || member->IsNull()) {
        return true;
    }
    StandInBowler::Range read = out;
    if (!member->IsObject() || !ContentJson::ReadFloat(*member, "min", read.min, error) ||
        !ContentJson::ReadFloat(*member, "max", read.max, error)) {
        error = std::string(name) + ": expected {\"min\": .., \"max\": ..}" +
                (error.empty() ? "" : " (" + error + ")");
        return false;
    }
    if (!(read.min >= lo && read.max <= hi && read.min <= read.max)) {
        error = std::string(name) + ": expected " + std::to_string(lo) +
                " <= min <= max <= " + std::to_string(hi);
        return false;
    }
    out = read;
    return true;
}

}  // namespace

bool StandInBowler::Read(const engine::json::Value& json, std::string& error) {
    if (!json.IsObject()) {
        error = "expected an object";
        return false;
    }
    // Lines and lengths in the ground's units, from the stumps.
    constexpr float kPitch = 6.0f;
    StandInBowler read = *this;
    const bool ok =
        ContentJson::ReadFloatIn(json, "lineHalfWidth", 0.0f, 1.0f, read.lineHalfWidth, error) &&
        ReadRange(json, "paceLength", read.paceLength, 0.0f, kPitch, error) &&
        ReadRange(json, "spinLength", read.spinLength, 0.0f, kPitch, error) &&
        ContentJson::ReadFloatIn(json, "strayChance", 0.0f, 1.0f, read.strayChance, error) &&
        ReadRange(json, "strayLine", read.strayLine, 0.0f, 2.0f, error) &&
        ReadRange(json, "swipeSpeed", read.swipeSpeed, 0.0f, 100.0f, error) &&
        ContentJson::ReadFloatIn(json, "overstepChance", 0.0f, 1.0f, read.overstepChance, error) &&
        ReadRange(json, "overstepSpeed", read.overstepSpeed, 0.0f, 100.0f, error);
    if (ok) {
        *this = read;
    }
    return ok;
}

}  // namespace GameLogic
