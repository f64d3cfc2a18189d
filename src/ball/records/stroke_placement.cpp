/*
 * Turns a swipe into an arc of bearings and picks the spot in that arc with the most room.
 * StrokeAngles gives the arc, FieldBearings reads where the fielders stand, and WidestGap weighs
 * one against the other. Nothing is kept between calls, so bearings are as old as the call that
 * gathered them.
 */
#include "ball/records/stroke_placement.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace Placement {

using GameConsts::SwipeDirection;

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr int kGapSteps = 9;
}  // namespace

// False leaves `range` untouched, so use it only after a true result.
bool StrokeAngles(SwipeDirection direction, AngleRange& range) {
    switch (direction) {
        case SwipeDirection::Up:
            range = {135, 225};
            return true;
        case SwipeDirection::Right:
            range = {67, 135};
            return true;
        case SwipeDirection::Down:
            range = {165, 195};
            return true;
        case SwipeDirection::Left:
            range = {225, 293};
            return true;
        case SwipeDirection::UpRight:
            range = {135, 155};
            return true;
        case SwipeDirection::Upleft:
            range = {200, 225};
            return true;
        case SwipeDirection::DownRight:
            range = {22, 50};
            return true;
        case SwipeDirection::DownLeft:
            range = {329, 338};
            return true;
        default:
            return false;
    }
}

std::vector<float> FieldBearings(const engine::Vector3& from, float reach) {
    std::vector<float> bearings;
    for (engine::Transform* t : engine::Object::FindObjectsOfType<engine::Transform>()) {
        const std::string& name = t->gameObject()->name();
        // Needs at least one character after the prefix: "Fielder3" counts, a bare "Fielder" does
        // not.
        const bool fielder = name.size() > 7 && name.compare(0, 7, "Fielder") == 0;
        if (!fielder && name != "Bowler" && name != "Keeper") {
            continue;
        }
        const engine::Vector3 p = t->position() - from;
        const float distance = std::sqrt(p.x * p.x + p.z * p.z);
        if (distance > 0.5f && distance < reach) {
            // Passing x first puts zero on +z; a player at (-3, 0, 0) gives -90, stored as 270.
            const float b = std::atan2(p.x, p.z) * 180.0f / kPi;
            bearings.push_back(b < 0 ? b + 360.0f : b);
        }
    }
    return bearings;
}

float WidestGap(const AngleRange& range, const std::vector<float>& bearings, float& clearance) {
    float best = range.min;
    clearance = -1;
    for (int i = 0; i < kGapSteps; ++i) {
        // Dividing by kGapSteps - 1 includes both ends: {67, 135} is sampled every 8.5 degrees.
        const float a = range.min + (range.max - range.min) * static_cast<float>(i) / (kGapSteps - 1);
        float gap = 180.0f;
        for (float b : bearings) {
            // The remainder measures the short way round: 329 against 2 is 327 apart, which
            // becomes 33.
            gap = std::min(gap, std::fabs(std::remainder(a - b, 360.0f)));
        }
        // A strict comparison keeps the lowest bearing on a tie.
        if (gap > clearance) {
            clearance = gap;
            best = a;
        }
    }
    return best;
}

}  // namespace Placement
