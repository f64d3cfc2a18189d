#pragma once

#include <string>

#include "engine/json/value.h"

namespace GameLogic {

// How long a computer-only match takes between its balls and its innings, in game seconds: what
// a real match spends on the bowler walking back to his mark, the change of ends at the end of an
// over, the incoming batter and the interval. The values are content (CommonResources/MatchPace);
// the defaults are a Twenty20 innings of about 85 minutes, as the playing conditions' over rate asks.
struct MatchPace {
    static constexpr const char* kBundle = "CommonResources";
    static constexpr const char* kPath = "CommonResources/MatchPace";

    float paceWalkBackSeconds = 28.0f;
    float spinWalkBackSeconds = 14.0f;
    float overChangeSeconds = 60.0f;
    float newBatterSeconds = 75.0f;
    // Between the innings of a limited-overs match, and of a Test (Law 11: ten minutes).
    float limitedInningsIntervalSeconds = 1200.0f;
    float testInningsIntervalSeconds = 600.0f;

    // What went before the next ball.
    struct Before {
        bool spinner = false;
        bool overEnded = false;
        bool wicketFell = false;
    };
    // Seconds from the last ball's end to the next ball's marker: the walk back, or the change of
    // ends instead at an over's end, and at least the incoming batter's time after a wicket.
    float SecondsBeforeBall(const Before& before) const;

    // Every member optional; a value that is not a number of seconds from 0 to a day is refused
    // with the reason, leaving this pace as it was.
    bool Read(const engine::json::Value& json, std::string& error);
};

}  // namespace GameLogic
