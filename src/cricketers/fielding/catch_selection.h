#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ball/records/ball_types.h"
#include "ball/records/cricket_ball.h"
#include "cricketers/fielding/catch_grid.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "match/flow/flow_events.h"

namespace engine {
class RandomGenerator;
}

namespace Fielding {

// Stand point beside a target: offset.z runs along the line from playerPos to targetPos and
// offset.x across it; heights are the ground's (groundY).
engine::Vector3 FindTargetPosition(const engine::Vector3& playerPos, const engine::Vector3& targetPos,
                                   const engine::Vector3& offset, bool outwards, float groundY);
// The keeper's stand: target plus offset in world axes, at ground height.
engine::Vector3 FindKeeperPosition(const engine::Vector3& target, const engine::Vector3& offset,
                                   float groundY);

// A fielder takes the ball only with his feet inside the rope: grounded beyond it he cannot, and
// the ball is a boundary. A stand on or beyond the rope is brought back along the line from the
// centre to `foot` inside it, from where his hands reach for the ball as far as they can; a stand
// inside that is kept.
// How far inside the rope a fielder going for a catch keeps his feet, in metres of the rig (half
// his stance and a boot).
inline constexpr float kFootInsideRope = 0.3f;
engine::Vector3 StandInsideRope(const engine::Vector3& stand, const engine::Vector3& groundCenter,
                                float ropeRadius, float foot);

// The fielder a lookup is made for.
struct CatchPlayer {
    engine::Vector3 position;
    float runningSpeed = 1;
    // The fielder chosen to field the ball (his ball height is jittered).
    bool isSelected = false;
    bool isKeeper = false;
};

// What the player manager knows of the ball and the match when it asks.
struct CatchContext {
    engine::Vector3 groundCenter;
    float outerSquareRadius = 0;
    float maxOffsetToCatch = 0;
    bool assistCatchOngoing = false;
    bool isNoBall = false;
    bool ignoreWicket = false;
    bool isUserBatting = false;
    GameConsts::EdgeType edgeType = GameConsts::EdgeType::None;
    // The selected fielder's predicted point is in flight.
    bool selectedPointInFlight = false;
};

struct CatchChoice {
    // A copy of the chosen entry with its willCatch decided; the grid itself is untouched.
    CatchGrid::CatchInfo info;
    // The entry found by the search; -1 for the back pick and the fallback.
    int bestIndex = -1;
    int entryIndex = -1;
    float bestDiff = 0;
};

struct KeeperChoice {
    CatchGrid::CatchInfo info;
    int entryIndex = -1;
    CricketBall::PredictionPoint point;
};

// The catch-clip half of the player manager: the two grids (shared, read-only), the counter of
// droppable chances and the toggle that alternates the low pick-ups, both kept for a match.
class CatchSelection {
public:
    static constexpr int kPairFirst = 1;
    static constexpr int kPairSecond = 2;
    static constexpr int kAdjustedPair = 4;
    static constexpr int kFallback = 13;
    static constexpr int kBackPick = 34;
    static constexpr int kFixedEntries = 35;

    CatchSelection() = default;
    CatchSelection(std::shared_ptr<const CatchGrid> fielders, std::shared_ptr<const CatchGrid> keeper);

    void SetGrids(std::shared_ptr<const CatchGrid> fielders, std::shared_ptr<const CatchGrid> keeper);
    const CatchGrid* catchesGrid() const { return catchesGrid_.get(); }
    const CatchGrid* keeperCatchesGrid() const { return keeperCatchesGrid_.get(); }
    // The stream the lookups draw from; the game's shared stream when unset.
    void SetRandom(engine::RandomGenerator* random) { random_ = random; }

    // The clip for a fielder (raises WrongCatchEvent for a fumble and CompleteCurrentState when
    // nothing qualifies). None without a grid.
    std::optional<CatchChoice> CalculateNearestCatchFromGrid(
        const CatchPlayer& player, const CatchContext& context, const engine::Vector3& stumperPos,
        const engine::Vector3& target, float durationLeft, float scale, CatchGrid::CatchType catchType,
        bool ignoreDuration, bool isInFlight, bool isDiveCanSelected, bool shouldBeABackPick);

    // The keeper's take at release: the path point and clip whose hands lie nearest.
    std::optional<KeeperChoice> CalculateNearestKeeperCatchNew(const engine::Vector3& keeperPosition,
                                                               const CricketBall::PredictionPoint* path,
                                                               int pathSize, int maxIndex,
                                                               const engine::Vector3& scale) const;

    int CatchCounter = 0;
    bool isToggleForceDive = false;

private:
    float RandomFloat(float min, float max);
    // Both ends included.
    int RandomInt(int min, int max);

    std::shared_ptr<const CatchGrid> catchesGrid_;
    std::shared_ptr<const CatchGrid> keeperCatchesGrid_;
    engine::RandomGenerator* random_ = nullptr;
};

}  // namespace Fielding
