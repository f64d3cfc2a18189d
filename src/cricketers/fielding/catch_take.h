#pragma once

#include <string>

#include "cricketers/fielding/hands.h"

namespace engine::json {
class Value;
}

namespace Fielding {

// How hard a catch is for a fielder who gets his hands to it, and so how often he puts it down.
// The catch mini-game decides the person's own catches; this decides the rest. The built-in table
// never drops one. Content: CommonResources/CatchTake.
struct CatchTake {
    static constexpr const char* kBundle = "CommonResources";
    static constexpr const char* kPath = "CommonResources/CatchTake";

    // The chance a catch at his body, taken standing, goes down.
    float baseChance = 0;
    // Taken with a dive.
    float diveChance = 0;
    // Every unit a second the ball comes faster than paceFrom adds paceChance.
    float paceFrom = 8;
    float paceChance = 0;
    // A catch at his boots or above his head.
    HeightBand height{0.15f, 0.75f, 0};
    // A catch he ran further than runFree to take adds runChance for every unit beyond it.
    float runFree = 3;
    float runChance = 0;
    // No catch goes down more often than this.
    float maxChance = 0.6f;
    // Seconds after the stroke from which a fielder, and the keeper, can take a ball in the air:
    // the chase's own reaction unless the content says otherwise.
    float catchReaction = 1.3f;
    float keeperCatchReaction = 1.4f;
    // How a catch put down comes off his hands.
    HandsRebound offHands;

    struct Catch {
        float speed = 0;   // the ball's speed at his hands, units a second
        float height = 0;  // the ball's height there
        float run = 0;     // how far he ran for it
        bool dive = false;
    };
    float DropChance(const Catch& c) const;

    bool Read(const engine::json::Value& json, std::string& error);
};

}  // namespace Fielding
