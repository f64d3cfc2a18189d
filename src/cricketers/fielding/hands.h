#pragma once

#include <string>

#include "engine/math/vector3.h"

namespace engine::json {
class Value;
}

namespace Fielding {

// What the keeper's take and a fielder's catch share: a take outside a band of heights is the
// harder, and a ball put down comes off the hands the same way.

// A take lower than lowBelow or higher than highAbove adds chance.
struct HeightBand {
    float lowBelow = 0.07f;
    float highAbove = 0.55f;
    float chance = 0;

    float ChanceAt(float height) const { return height < lowBelow || height > highAbove ? chance : 0.0f; }
    // Reads lowBelow, highAbove and heightChance from a table's object (each optional); refuses a
    // band whose bottom is above its top.
    bool Read(const engine::json::Value& json, std::string& error);
};

// How a ball put down comes off the hands or the gloves: it keeps between keepMin and keepMax of
// its speed, turned up to spreadDegrees either side of its line, lifted by up to liftMax units a
// second.
struct HandsRebound {
    float keepMin = 0.1f;
    float keepMax = 0.4f;
    float spreadDegrees = 60;
    float liftMax = 1;

    // The ball's velocity off the hands, from its velocity into them and three draws in [0, 1].
    engine::Vector3 Off(const engine::Vector3& velocity, float keepDraw, float turnDraw,
                        float liftDraw) const;
    // The same, its three draws taken from the match's random stream.
    engine::Vector3 Off(const engine::Vector3& velocity) const;
    // Reads the four members from a table's object (each optional); refuses keepMin above keepMax.
    bool Read(const engine::json::Value& json, std::string& error);
};

}  // namespace Fielding
