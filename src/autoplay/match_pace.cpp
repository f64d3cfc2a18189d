#include "autoplay/match_pace.h"

#include <algorithm>
#include <utility>

#include "foundation/content/content_json.h"

namespace GameLogic {

float MatchPace::SecondsBeforeBall(const Before& before) const {
    float seconds =
        before.overEnded ? overChangeSeconds : (before.spinner ? spinWalkBackSeconds : paceWalkBackSeconds);
    if (before.wicketFell) {
        seconds = std::max(seconds, newBatterSeconds);
    }
    return seconds;
}

bool MatchPace::Read(const engine::json::Value& json, std::string& error) {
    if (!json.IsObject()) {
        error = "expected an object";
        return false;
    }
    constexpr float kDay = 86400.0f;
    MatchPace read = *this;
    const std::pair<const char*, float*> members[] = {
        {"paceWalkBackSeconds", &read.paceWalkBackSeconds},
        {"spinWalkBackSeconds", &read.spinWalkBackSeconds},
        {"overChangeSeconds", &read.overChangeSeconds},
        {"newBatterSeconds", &read.newBatterSeconds},
        {"limitedInningsIntervalSeconds", &read.limitedInningsIntervalSeconds},
        {"testInningsIntervalSeconds", &read.testInningsIntervalSeconds},
    };
    for (const auto& [name, target] : members) {
        if (!ContentJson::ReadFloatIn(json, name, 0.0f, kDay, *target, error)) {
            return false;
        }
    }
    *this = read;
    return true;
}

}  // namespace GameLogic
