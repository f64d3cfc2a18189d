#pragma once

#include <string>

#include "engine/math/vector3.h"

namespace engine::json {
class Value;
}

namespace GameLogic {

// The data asset "CommonResources/LbwAimPoints": the two points on the pitch ("BowlPoint",
// "BowlPoint2") the computer aims its LBW set-up balls at.
struct LbwAimPoints {
    static constexpr const char* kBundle = "CommonResources";
    static constexpr const char* kPath = "CommonResources/LbwAimPoints";

    engine::Vector3 bowlPoint{-0.02f, 0, 1.75f};
    engine::Vector3 bowlPoint2{0.02f, 0, 1.9f};

    // Reads the asset; false with the reason when a point is missing, not finite or off the
    // pitch (nothing changed then).
    bool Read(const engine::json::Value& json, std::string& error);

    // The asset through the content system, or the defaults above (logged once) when it cannot
    // be read.
    static const LbwAimPoints& Loaded();
    static void SetLoaded(const LbwAimPoints& points);
};

}  // namespace GameLogic
