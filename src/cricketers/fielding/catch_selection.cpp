/*
 * Chooses which clip a player uses to meet the ball, and whether the ball is held. The fielder
 * lookup jitters the height, searches the grid for the clip whose hands come nearest in height and
 * can be reached in time, then decides willCatch on a copy of the entry. CatchCounter and
 * isToggleForceDive carry over from ball to ball, so results depend on the order of the calls. The
 * keeper lookup changes no state: it compares path points with hand positions in space.
 */
#include "cricketers/fielding/catch_selection.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/random.h"
#include "engine/log/debug.h"
#include "foundation/bus/utils.h"
#include "match/core/flag_events.h"
#include "match/core/in_game_events.h"
#include "match/flow/flow_events.h"

namespace Fielding {

namespace {

constexpr float kLowBall = 0.07f;
constexpr float kLowBallJitter = 0.14f;
constexpr float kHighBallLow = 0.67f;
constexpr float kHighBallTop = 2.0f;
constexpr float kHighBallJitter = 0.24f;
// Seconds a clip may come late and still qualify: with 0.5 s left, run, stand and clip together
// must stay under 1.3 s.
constexpr float kRunSlack = 0.8f;
constexpr float kStandTime = 0.1f;

// The numbers are positions in the fielders' grid, so reordering the content would move the
// fumbles to other clips.
bool IsFumble(int index) {
    return index == 5 || index == 10 || index == 12;
}

bool IsDroppedChance(int counter) {
    // Counting from 0: the third, fifth and sixth chances.
    return counter == 2 || counter == 4 || counter == 5;
}

}  // namespace

// Turns the offset with the line from playerPos to targetPos. With the ground at 0, the player at
// the origin, the target at z 10 and offset.z 0.3, outwards gives z 10.3 and inwards 9.7.
engine::Vector3 FindTargetPosition(const engine::Vector3& playerPos, const engine::Vector3& targetPos,
                                   const engine::Vector3& offset, bool outwards, float groundY) {
    const engine::Vector3 from(playerPos.x, groundY, playerPos.z);
    const engine::Vector3 to(targetPos.x, groundY, targetPos.z);
    const engine::Vector3 along = to - from;
    // With one point right above the other there is no direction to normalise, so the offset stays
    // in world axes.
    const engine::Quaternion facing =
        along.sqrMagnitude() > 0 ? engine::Quaternion::LookRotation(along.normalized(), engine::Vector3::up)
                                 : engine::Quaternion::identity;
    const engine::Vector3 v = facing * engine::Vector3(offset.x, groundY, offset.z);
    return outwards ? to + v : to - v;
}

engine::Vector3 FindKeeperPosition(const engine::Vector3& target, const engine::Vector3& offset,
                                   float groundY) {
    return engine::Vector3(target.x, groundY, target.z) + engine::Vector3(offset.x, groundY, offset.z);
}

engine::Vector3 StandInsideRope(const engine::Vector3& stand, const engine::Vector3& groundCenter,
                                float ropeRadius, float foot) {
    const engine::Vector3 out(stand.x - groundCenter.x, 0, stand.z - groundCenter.z);
    // The clamp puts the stand at the centre when foot exceeds the radius; a negative value would
    // throw it to the far side.
    const float inside = std::max(ropeRadius - foot, 0.0f);
    const float r = out.magnitude();
    if (r <= inside || r <= 0) {
        return stand;
    }
    const engine::Vector3 back = out * (inside / r);
    return {groundCenter.x + back.x, stand.y, groundCenter.z + back.z};
}

CatchSelection::CatchSelection(std::shared_ptr<const CatchGrid> fielders,
                               std::shared_ptr<const CatchGrid> keeper) {
    SetGrids(std::move(fielders), std::move(keeper));
}

void CatchSelection::SetGrids(std::shared_ptr<const CatchGrid> fielders,
                              std::shared_ptr<const CatchGrid> keeper) {
    catchesGrid_ = std::move(fielders);
    keeperCatchesGrid_ = std::move(keeper);
}

float CatchSelection::RandomFloat(float min, float max) {
    return random_ != nullptr ? random_->Range(min, max) : engine::Random::Range(min, max);
}

int CatchSelection::RandomInt(int min, int max) {
    return random_ != nullptr ? random_->Range(min, max + 1) : engine::Random::Range(min, max + 1);
}

// The verdict rests on bestDiff, the gap of the entry the search found, even where the alternation
// plays another entry in its place.
std::optional<CatchChoice> CatchSelection::CalculateNearestCatchFromGrid(
    const CatchPlayer& player, const CatchContext& context, const engine::Vector3& stumperPos,
    const engine::Vector3& target, float durationLeft, float scale, CatchGrid::CatchType catchType,
    bool ignoreDuration, [[maybe_unused]] bool isInFlight, bool isDiveCanSelected, bool shouldBeABackPick) {
    if (catchesGrid_ == nullptr || catchesGrid_->catchesInfo.empty()) {
        return std::nullopt;
    }
    const std::vector<CatchGrid::CatchInfo>& entries = catchesGrid_->catchesInfo;
    const int count = static_cast<int>(entries.size());
    // Keeps the fixed positions usable on a short grid: with 10 entries the fallback 13 becomes 9.
    // The grid is known not to be empty here.
    const auto entryOr = [count](int index) { return index < count ? index : count - 1; };
    const float g = context.groundCenter.y;
    float h = target.y;
    int best = entryOr(kFallback);
    int bestIndex = -1;
    // Stays infinite when no gap is measured, as for the back pick and the fallback, so neither
    // counts as within reach.
    float bestDiff = std::numeric_limits<float>::infinity();
    bool adjusted = false;

    if (player.isSelected) {
        if (h < kLowBall) {
            h += RandomFloat(0, kLowBallJitter);
            adjusted = true;
        }
        // The low jitter lifts a ball to less than 0.22, so it cannot fall into this band as well.
        // Both bounds are exclusive.
        if (kHighBallLow < h && h < kHighBallTop) {
            h -= RandomFloat(0, kHighBallJitter);
            adjusted = true;
        }
    }

    // A catch near the rope is found as any other, by the gap between its hands and the ball: a
    // boundary clip drawn at random with no gap measured would put down nearly every one there.
    if (shouldBeABackPick) {
        best = entryOr(kBackPick);
    } else {
        const engine::Vector3 ground(target.x, 0, target.z);
        for (int i = 0; i < count; ++i) {
            if (i == kBackPick) {
                continue;
            }
            const CatchGrid::CatchInfo& e = entries[i];
            // A General clip also serves a FieldThrow request while dives are not allowed; with
            // dives allowed, just the FieldThrow clips compete for it.
            const bool qualifies =
                !e.AssistCatch && (e.CatchType == catchType ||
                                   (e.CatchType == CatchGrid::CatchType::General &&
                                    catchType == CatchGrid::CatchType::FieldThrow && !isDiveCanSelected));
            if (!qualifies) {
                continue;
            }
            engine::Vector3 stand = FindTargetPosition(stumperPos, ground, e.offset, true, g);
            stand.y = g;
            const float runTime =
                engine::Vector3::Distance(player.position, stand) / player.runningSpeed + kStandTime;
            const float d = std::fabs(e.offset.y * scale - h);
            // The strict comparison keeps the earlier of two equal gaps, so the order of the grid
            // matters.
            if (d < bestDiff && (isDiveCanSelected || !e.isDiveType) &&
                (durationLeft + kRunSlack > runTime + e.duration || ignoreDuration)) {
                best = i;
                bestIndex = i;
                bestDiff = d;
            }
        }
        if (bestIndex < 0) {
            engine::Debug::LogError("Grid Info -1");
            Utils::EventAsync(GameEvents::InGameEvents::CompleteCurrentState());
        } else if (bestIndex == kPairFirst || (bestIndex == kAdjustedPair && adjusted)) {
            // The toggle turns only when its clip is taken: if the second one does not fit the
            // time left, the found entry stays and the second is due again next time.
            if (!isToggleForceDive) {
                best = entryOr(kPairFirst);
                isToggleForceDive = true;
            } else if (entries[entryOr(kPairSecond)].duration + kStandTime < durationLeft) {
                best = entryOr(kPairSecond);
                isToggleForceDive = false;
            }
        }
    }

    CatchChoice choice;
    choice.info = entries[best];
    choice.entryIndex = best;
    choice.bestIndex = bestIndex;
    choice.bestDiff = bestDiff;
    CatchGrid::CatchInfo& info = choice.info;
    const bool withinReach = bestDiff < context.maxOffsetToCatch;
    const bool firstSlip = context.edgeType == GameConsts::EdgeType::FirstSlipFielder;
    // A clip that cannot miss skips all the rules below, ignoreWicket included.
    if (!info.CanMiss) {
        info.willCatch = true;
    } else {
        if (context.isUserBatting) {
            if (firstSlip) {
                info.willCatch = context.selectedPointInFlight;
                // Returning here passes over the ignoreWicket rule and the fumble event.
                if (info.willCatch) {
                    return choice;
                }
            } else if (withinReach) {
                // The keeper's chances advance the counter too: if he has the third one it is
                // held, and the next drop is the fifth.
                const int chance = CatchCounter++;
                info.willCatch = !(IsDroppedChance(chance) && !player.isKeeper);
            } else {
                info.willCatch = false;
            }
        } else {
            info.willCatch = withinReach;
        }
        // The three overrides run from weakest to strongest: ignoreWicket undoes a no-ball catch,
        // and a first-slip edge in flight undoes both.
        if (withinReach && context.isNoBall) {
            info.willCatch = true;
        }
        if (context.ignoreWicket && context.selectedPointInFlight) {
            info.willCatch = false;
        }
        if (firstSlip && context.selectedPointInFlight) {
            info.willCatch = true;
        }
    }
    if (IsFumble(bestIndex)) {
        Utils::EventAsync(GameEvents::InGameEvents::WrongCatchEvent(true));
    }
    engine::Debug::LogDebug(std::to_string(bestIndex) + " GRID INFO CATCH");
    return choice;
}

std::optional<KeeperChoice> CatchSelection::CalculateNearestKeeperCatchNew(
    const engine::Vector3& keeperPosition, const CricketBall::PredictionPoint* path, int pathSize,
    int maxIndex, const engine::Vector3& scale) const {
    // maxIndex is a count of points, so it may equal pathSize but not exceed it.
    if (keeperCatchesGrid_ == nullptr || keeperCatchesGrid_->catchesInfo.empty() || path == nullptr ||
        maxIndex <= 0 || pathSize < maxIndex) {
        return std::nullopt;
    }
    const std::vector<CatchGrid::CatchInfo>& entries = keeperCatchesGrid_->catchesInfo;
    int bestPoint = -1;
    int bestEntry = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int i = 0; i < maxIndex; ++i) {
        if (path[i].canIgnore) {
            continue;
        }
        for (size_t j = 0; j < entries.size(); ++j) {
            const engine::Vector3& o = entries[j].offset;
            // The offset runs from the hands to the stand, so x and z are negated to get back to
            // the hands: a keeper at z 3.6 with offset.z 0.5 and scale 0.2922 has them at 3.454.
            const engine::Vector3 hands =
                keeperPosition + engine::Vector3::Scale(engine::Vector3(-o.x, o.y, -o.z), scale);
            const float distance = engine::Vector3::Distance(path[i].position, hands);
            if (distance < bestDistance) {
                bestDistance = distance;
                bestPoint = i;
                bestEntry = static_cast<int>(j);
            }
        }
    }
    // Reached, for one, when every point looked at is marked canIgnore.
    if (bestPoint < 0) {
        return std::nullopt;
    }
    return KeeperChoice{entries[bestEntry], bestEntry, path[bestPoint]};
}

}  // namespace Fielding
