#pragma once

#include <string>

#include "engine/json/value.h"

// How fast the cricketers go back to their places between balls, in metres a second: the
// batsmen and the bowler walk, the fielders jog. Content (CommonResources/WalkSpeeds).
struct WalkSpeeds {
    static constexpr const char* kBundle = "CommonResources";
    static constexpr const char* kPath = "CommonResources/WalkSpeeds";

    float walkMetresPerSecond = 1.4f;
    float fielderMetresPerSecond = 3.0f;

    // Both optional; a speed outside 0.5..8 m/s is refused with the reason, leaving these as they were.
    bool Read(const engine::json::Value& json, std::string& error);
};
