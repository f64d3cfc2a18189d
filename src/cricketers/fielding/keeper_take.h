#pragma once

#include <string>

#include "cricketers/fielding/hands.h"
#include "engine/math/vector3.h"

namespace engine::json {
class Value;
}

namespace Fielding {

// How hard a ball is for the keeper to take, and so how often he puts it down, and how a ball he
// fumbles comes off his gloves. The built-in table never fumbles. Content: CommonResources/KeeperTake.
struct KeeperTake {
    static constexpr const char* kBundle = "CommonResources";
    static constexpr const char* kPath = "CommonResources/KeeperTake";

    // The chance of a fumble of a ball taken at his body, standing back and standing up.
    float backChance = 0;
    float upChance = 0;
    // He stands up when his stance at the release is less than this behind the stumps' line.
    float standUpWithin = 0.6f;
    // A take further across than reachFree from where he stood at the release adds reachChance for
    // every unit beyond it.
    float reachFree = 0.15f;
    float reachChance = 0;
    // A ball taken further than legSideFrom on the striker's leg side of the middle stump's line,
    // behind the batsman's legs, adds legSideChance.
    float legSideFrom = 0.15f;
    float legSideChance = 0;
    // A ball taken low or high (a shooter, one over his shoulders).
    HeightBand height{0.07f, 0.55f, 0};
    // Standing up, every unit a second the ball comes faster than upPaceFrom adds upPaceChance.
    float upPaceFrom = 6;
    float upPaceChance = 0;
    // No take is fumbled more often than this.
    float maxChance = 0.5f;
    // How a fumbled ball comes off his gloves.
    HandsRebound offGloves;

    struct Take {
        engine::Vector3 stance;   // his feet at the release
        engine::Vector3 ball;     // the ball at his gloves
        float speed = 0;          // the ball's speed there, units a second
        bool leftHanded = false;  // the striker
    };
    bool StandingUp(const engine::Vector3& stance) const;
    float FumbleChance(const Take& take) const;

    bool Read(const engine::json::Value& json, std::string& error);
};

}  // namespace Fielding
