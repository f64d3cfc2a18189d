#pragma once

#include <string>
#include <vector>

#include "engine/math/vector3.h"

namespace engine::json {
class Value;
}

namespace GameLogic {

// The data asset "CommonResources/BowlerReleaseInfo": where the ball leaves the bowler's hand
// from over and from around the wicket, and the two points the computer aims its LBW set-up
// balls at ("BowlPoint", "BowlPoint2").
struct BowlerReleaseInfo {
    static constexpr const char* kBundle = "CommonResources";
    static constexpr const char* kPath = "CommonResources/BowlerReleaseInfo";

    std::vector<engine::Vector3> overTheWicket;
    std::vector<engine::Vector3> aroundTheWicket;
    engine::Vector3 bowlPoint{-0.02f, 0, 1.75f};
    engine::Vector3 bowlPoint2{0.02f, 0, 1.9f};

    // Reads the asset; false with the reason when a point is missing, not finite or off the
    // ground near the pitch (nothing changed then).
    bool Read(const engine::json::Value& json, std::string& error);

    // The asset through the content system, or the defaults above (logged) when it cannot be read.
    static const BowlerReleaseInfo& Loaded();
    static void SetLoaded(const BowlerReleaseInfo& info);
};

}  // namespace GameLogic
