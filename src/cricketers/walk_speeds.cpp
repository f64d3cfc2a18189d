#include "cricketers/walk_speeds.h"

#include "foundation/content/content_json.h"

bool WalkSpeeds::Read(const engine::json::Value& json, std::string& error) {
    if (!json.IsObject()) {
        error = "expected an object";
        return false;
    }
    WalkSpeeds read = *this;
    if (!ContentJson::ReadFloatIn(json, "walkMetresPerSecond", 0.5f, 8.0f, read.walkMetresPerSecond, error) ||
        !ContentJson::ReadFloatIn(json, "fielderMetresPerSecond", 0.5f, 8.0f, read.fielderMetresPerSecond,
                                  error)) {
        return false;
    }
    *this = read;
    return true;
}
