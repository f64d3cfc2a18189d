#pragma once

#include <string>
#include <vector>

namespace engine::json {
class Value;
}

namespace GameLogic {

// The reach of one batting animation: the ball heights and sideways distances from the batsman
// it meets, before player scaling.
struct Animdata {
    std::string shotName;
    float ballMinY = 0;
    float ballMaxY = 0;
    float ballMinDistanceX = 0;
    float ballMaxDistanceX = 0;
};

// The data asset "CommonResources/BatAnimationValidator".
struct BatAnimationValidator {
    static constexpr const char* kBundle = "CommonResources";
    static constexpr const char* kPath = "CommonResources/BatAnimationValidator";

    std::vector<Animdata> animationData;

    // False with the reason for records naming no animation or with an empty or inverted range.
    bool Read(const engine::json::Value& json, std::string& error);
    // Through the content system; null when it cannot be had.
    static const BatAnimationValidator* Loaded();
};

// The data asset "CommonResources/SwipeMissConfig": which swipe directions can reach a delivery
// of each line (off side, straight, on side) and height (high, mid, low).
struct SwipeDirectionMiss {
    static constexpr const char* kBundle = "CommonResources";
    static constexpr const char* kPath = "CommonResources/SwipeMissConfig";

    // Row deliveryType + 3 * ballHeight; cells 0 up-left, 1 up, 2 up-right, 3 left, 4 centre,
    // 5 right, 6 down-left, 7 down, 8 down-right.
    bool data[9][9] = {};
    int ballPosition = 0;

    bool Read(const engine::json::Value& json, std::string& error);
    static const SwipeDirectionMiss* Loaded();
};

}  // namespace GameLogic
