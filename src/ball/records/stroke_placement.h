#pragma once

#include <vector>

#include "engine/math/vector3.h"
#include "foundation/bus/game_consts.h"

// Where a stroke can go and where the field leaves room for it: the batsman's and the ball's
// shared reading of a swipe's direction and of the gaps in the field.
namespace Placement {

// Degrees from +z (behind the striker) towards +x. The swipe is the field's for either hand (-x is
// a right-hander's off side), as the shot grid reads it: the up-diagonals drive in front of the
// wicket, the down-diagonals cut and glance behind it.
struct AngleRange {
    float min = 0;
    float max = 0;
};
bool StrokeAngles(GameConsts::SwipeDirection direction, AngleRange& range);

// Fielders farther than this from the bat are past the ring and leave its gaps alone.
constexpr float kGapReach = 12.0f;
// Past every fielder on any ground: a stroke hit for the rope must beat the deep as well.
constexpr float kFieldReach = 200.0f;

// The bearings, in the degrees above, of the fielding side's players (fielders, bowler, keeper)
// standing within reach of `from` on the ground.
std::vector<float> FieldBearings(const engine::Vector3& from, float reach);

// The bearing within `range` furthest from every one of `bearings`, and how far that is
// (clearance: 180 with nobody in reach).
float WidestGap(const AngleRange& range, const std::vector<float>& bearings, float& clearance);

}  // namespace Placement
